// Constants that the boot loaders share with this library: check regions,
// summed areas, filler words, the time record's mask and the SD filler.
// Each lives here once; the packing code only refers to them.
#ifndef HALVIC_CHOICES_H
#define HALVIC_CHOICES_H

#include <cstdint>

namespace halvic {

// A stretch of an image: offset (from the application start for packed
// images, from the flash start for boot-loader images) and length in bytes.
struct Span
{
    uint32_t offset;
    uint32_t length;
};

// A region list given by rule: region i is the span at first + i * stride.
struct RegionRule
{
    uint32_t count;
    uint32_t first;
    uint32_t stride;
    uint32_t length;

    constexpr Span at(uint32_t i) const { return {first + i * stride, length}; }
    constexpr uint32_t end() const { return count == 0 ? 0 : first + (count - 1) * stride + length; }
};

// --- Packed application images (the packer) -------------------------------

// Region CRC lists in package B, inside each chip's application area.
constexpr RegionRule packRegionsStm8{16, 0x0100, 1536, 512};
constexpr RegionRule packRegionsF103Small{31, 0x0200, 3072, 1024};
constexpr RegionRule packRegionsF103Large{84, 0x0400, 5120, 2048};
constexpr RegionRule packRegionsF401{84, 0x0400, 5120, 2048};

// Areas whose 32-bit words are summed into package C bytes 192-207.
constexpr Span packAreasStm8[4] = {{0x0000, 4096}, {0x1800, 4096}, {0x3000, 4096}, {0x4800, 4096}};
constexpr Span packAreasF103[4] = {{0x00000, 16384}, {0x05000, 16384}, {0x0A000, 16384}, {0x0F000, 16384}};
constexpr Span packAreasF103Large[4] = {{0x00000, 16384}, {0x20000, 16384}, {0x40000, 16384}, {0x60000, 16384}};
// STM32F401: three areas into C 196-207; C 192-195 stays as the device reported it.
constexpr Span packAreasF401[3] = {{0x00000, 8192}, {0x10000, 16384}, {0x40000, 16384}};

// Package C bytes 32-39 hold these twice while C's body CRC and sum are taken.
constexpr uint32_t bodyCrcFiller = 0x5AA5A55Au;
constexpr uint32_t bodySumFiller = 0xC33C3CC3u;

// Mask byte of the upgrade time record; its bytes 8 to 11 hold zero, masked.
constexpr uint8_t upgradeTimeMask = 0xA7;

// --- Boot-loader images (TransformNewIAP) ---------------------------------

constexpr RegionRule bootRegionsStm8{8, 0x0000, 1024, 256};
constexpr Span bootExtraRegionStm8{0x1F00, 256};
constexpr RegionRule bootRegionsF103Small{32, 0x0000, 768, 256};
constexpr RegionRule bootRegionsF103Large{32, 0x0080, 760, 512};
// The two word sums at third-block bytes 168-175.
constexpr Span bootAreasStm8[2] = {{0x0000, 4096}, {0x1000, 4096}};
constexpr Span bootAreasF103[2] = {{0x0000, 6144}, {0x2000, 16384}};

// --- SD images -------------------------------------------------------------

// The run-time library's generator, kept portable: the classic C library
// linear congruential step, 15-bit results.
constexpr uint32_t randomStep(uint32_t state) { return state * 214013u + 2531011u; }
constexpr uint32_t randomValue(uint32_t state) { return (state >> 16) & 0x7FFFu; }

// Filler byte k of the information block comes from r + k; the value is
// mixed (MurmurHash3's finaliser) so that neighbouring bytes look unrelated.
constexpr uint8_t sdFillerByte(uint32_t value)
{
    value ^= value >> 16;
    value *= 0x85EBCA6Bu;
    value ^= value >> 13;
    value *= 0xC2B2AE35u;
    value ^= value >> 16;
    return static_cast<uint8_t>(value);
}

// --- Texts for the checks this library adds --------------------------------

constexpr const char *textFileTooLarge = "File Too Large";
constexpr const char *textBufferTooSmall = "Buffer Too Small";
constexpr const char *textFailedToRead = "Failed To Read File";

} // namespace halvic

#endif // HALVIC_CHOICES_H
