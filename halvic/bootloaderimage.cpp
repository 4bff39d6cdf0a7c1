// Fills the check data of a new boot-loader image into its three
// information blocks and erases the device record's factory fields.
#include "halvic_choices.h"
#include "halvic_common.h"

#include <cstring>

using namespace halvic;

namespace {

constexpr uint32_t blockSize = 512;
constexpr uint32_t blockOffsets[3] = {6224, 6896, 7440};

static_assert(bootRegionsStm8.count == 8 && bootRegionsF103Small.count == 32
                  && bootRegionsF103Large.count == 32,
              "region counts are fixed by the boot loaders");
static_assert(bootRegionsStm8.end() <= 8192 && bootExtraRegionStm8.offset + bootExtraRegionStm8.length <= 8192
                  && bootAreasStm8[1].offset + bootAreasStm8[1].length <= 8192,
              "STM8 checks lie in its 8 KB boot loader");
static_assert(bootRegionsF103Small.end() <= 24576 && bootRegionsF103Large.end() <= 24576
                  && bootAreasF103[0].offset + bootAreasF103[0].length <= 24576
                  && bootAreasF103[1].offset + bootAreasF103[1].length <= 24576,
              "STM32F103 checks lie in its 24 KB boot loader");

void regionCrcs(const uint8_t *image, const RegionRule &rule, uint8_t *out)
{
    for (uint32_t i = 0; i < rule.count; ++i) {
        const Span region = rule.at(i);
        writeBe16(out + 2 * i, crc16(image + region.offset, region.length));
    }
}

void areaSums(const uint8_t *image, const Span (&areas)[2], uint8_t *out)
{
    writeLe32(out, sumWords32(image + areas[0].offset, areas[0].length));
    writeLe32(out + 4, sumWords32(image + areas[1].offset, areas[1].length));
}

} // namespace

extern "C" HALVIC_API bool TransformNewIAP(const HalvicWindow *window, uint32_t mcuType, uint32_t mcuSize,
                                           uint32_t formatVersion, unsigned char *image,
                                           uint32_t imageSize)
{
    if (formatVersion != 1) {
        post(window, "File not support");
        return false;
    }
    const bool stm8 = mcuType == mcuStm8 && mcuSize == size32K;
    const bool f103 = mcuType == mcuF103 && (mcuSize == size128K || mcuSize == size512K);
    if (!stm8 && !f103)
        return true; // no check data for other chips
    const Chip *chip = findChip(mcuType, mcuSize);
    if (!image || imageSize < chip->bootloaderSize) {
        post(window, textBufferTooSmall);
        return false;
    }

    uint8_t blocks[3][blockSize];
    for (int i = 0; i < 3; ++i)
        std::memcpy(blocks[i], image + blockOffsets[i], blockSize);
    uint8_t *first = blocks[0];
    uint8_t *second = blocks[1];
    uint8_t *third = blocks[2];

    // Everything is taken over the image as it came in.
    if (stm8) {
        regionCrcs(image, bootRegionsStm8, first);
        blockCrcTable(image + 16, 5, 1024, first + 64);
        writeBe16(first + 74, crc16(image + bootExtraRegionStm8.offset, bootExtraRegionStm8.length));
        blockCrcTable(image, 8, 1024, second);
        blockCrcTable(image, 4, 2048, second + 16);
        areaSums(image, bootAreasStm8, third + 168);
    } else {
        regionCrcs(image, mcuSize == size128K ? bootRegionsF103Small : bootRegionsF103Large, first);
        blockCrcTable(image, 6, 4096, second);
        blockCrcTable(image, 12, 2048, second + 12);
        areaSums(image, bootAreasF103, third + 168);
    }
    // The device record's factory fields start erased.
    std::memset(third + 24, 0xFF, 48);
    std::memset(third + 100, 0xFF, 12);
    std::memset(third + 124, 0xFF, 32);

    for (int i = 0; i < 3; ++i)
        std::memcpy(image + blockOffsets[i], blocks[i], blockSize);
    return true;
}
