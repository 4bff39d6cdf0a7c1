// What every image function shares: the error channel, CRC, little-endian
// words, bounded field reads, the package mask, the chip table and the clock.
#ifndef HALVIC_COMMON_H
#define HALVIC_COMMON_H

#include "halvic.h"

#include <cstddef>
#include <cstdint>

namespace halvic {

void post(const HalvicWindow *window, const char *text);

uint16_t crc16(const uint8_t *data, size_t count);

inline uint32_t readLe32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint16_t readLe16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }

inline uint16_t readBe16(const uint8_t *p) { return uint16_t(p[0] << 8 | p[1]); }

inline void writeLe32(uint8_t *p, uint32_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
    p[2] = uint8_t(value >> 16);
    p[3] = uint8_t(value >> 24);
}

inline void writeBe16(uint8_t *p, uint16_t value)
{
    p[0] = uint8_t(value >> 8);
    p[1] = uint8_t(value);
}

inline void put(uint32_t *out, uint32_t value)
{
    if (out)
        *out = value;
}

// A header field is taken once the data is longer than its offset. A field
// that the end of the data cuts short is read as far as the data goes and
// the missing bytes count as zero, so no read passes the end.
class Data
{
public:
    Data(const uint8_t *bytes, uint64_t size) : bytes_(bytes), size_(bytes ? size : 0) {}

    bool reaches(uint64_t offset) const { return size_ > offset; }
    void copy(uint64_t offset, uint8_t *out, size_t width) const;
    uint32_t word(uint64_t offset) const;
    void version(uint64_t offset, uint32_t *out) const; // the 24-byte firmware version

private:
    const uint8_t *bytes_;
    uint64_t size_;
};

// Reads the whole file at path into buffer. Writes the file size once the
// file is open; posts its own failure texts.
bool readImageFile(const HalvicWindow *window, const char *path, uint8_t *buffer,
                   uint32_t bufferSize, uint32_t *fileSize, uint32_t *length);

// The package mask: even positions XOR byte 0, odd positions XOR byte 1 and
// complemented, from position 2; its own inverse.
void applyMask(uint8_t *package, size_t length);

// Takes a package out of its reply form into a zeroed work buffer of
// HALVIC_PACKAGE_MAX_LENGTH bytes. False when the length field is above
// that or the form does not fit in the available bytes.
bool takePackage(const uint8_t *source, uint64_t available, uint32_t layout, uint8_t *work,
                 uint32_t *length);
// Where the package lies in its source form (0 for unknown layouts).
uint32_t packageOffset(uint32_t layout);

// One known (MCU type, MCU size) pair.
struct Chip
{
    uint32_t mcuType;
    uint32_t mcuSize;
    uint32_t flashStart;
    uint32_t appStart;
    uint32_t bootloaderSize; // bytes
    uint32_t appAreaKb;
};

const Chip *findChip(uint32_t mcuType, uint32_t mcuSize);

constexpr uint32_t mcuStm8 = 1;
constexpr uint32_t mcuF103 = 2;
constexpr uint32_t mcuF401 = 3;
constexpr uint32_t size128K = 1;
constexpr uint32_t size512K = 2;
constexpr uint32_t size32K = 3;

struct LocalTime
{
    int year, month, day, hour, minute, second;
};

LocalTime localNow();

// Sum modulo 2^32 of the little-endian 32-bit words of count bytes.
uint32_t sumWords32(const uint8_t *data, size_t count);
uint32_t sumWords16(const uint8_t *data, size_t count);
uint32_t sumBytes(const uint8_t *data, size_t count);

// Big-endian CRC-16 of each block of blockSize bytes, blocks back to back.
void blockCrcTable(const uint8_t *data, uint32_t blockCount, uint32_t blockSize, uint8_t *out);

} // namespace halvic

#endif // HALVIC_COMMON_H
