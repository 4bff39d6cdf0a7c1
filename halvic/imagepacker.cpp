// Packs one application image for one device: packages A, B and C get the
// check data by which the device's boot loader verifies what it receives.
#include "halvic_choices.h"
#include "halvic_common.h"

#include <cstring>

using namespace halvic;

namespace {

constexpr uint32_t bodyAt = 16;
constexpr uint32_t bodySize = 512;

// The check data of one chip: where it goes in packages A, B and C.
struct PackRow
{
    uint32_t mcuType, mcuSize;
    uint32_t aBlockCount, aBlockSize, aBlockAt; // block CRC table in A (count 0: none)
    RegionRule bRegions;
    uint32_t bRegionAt;                         // region CRC list in B
    uint32_t bBlockCount, bBlockSize, bBlockAt; // block CRC table in B
    const Span *areas;
    uint32_t areaCount, areaSumAt;              // word sums in C
};

constexpr PackRow rows[] = {
    {mcuStm8, size32K, 24, 1024, 32, packRegionsStm8, 64, 12, 2048, 40, packAreasStm8, 4, 192},
    {mcuF103, size128K, 26, 4096, 80, packRegionsF103Small, 52, 52, 2048, 114, packAreasF103, 4, 192},
    {mcuF103, size512K, 122, 4096, 80, packRegionsF103Large, 52, 56, 8192, 220, packAreasF103Large, 4, 192},
    {mcuF401, size512K, 0, 0, 0, packRegionsF401, 64, 58, 8192, 232, packAreasF401, 3, 196},
};

constexpr uint32_t appAreaBytes(uint32_t type, uint32_t size)
{
    return type == mcuStm8 ? 24 * 1024 : type == mcuF401 ? 464 * 1024 : size == size128K ? 104 * 1024 : 488 * 1024;
}

// Every table stays inside its package body and every check inside the application area.
constexpr bool rowFits(const PackRow &row)
{
    const uint32_t area = appAreaBytes(row.mcuType, row.mcuSize);
    if (row.aBlockCount * row.aBlockSize > area || row.bBlockCount * row.bBlockSize > area)
        return false;
    if (row.aBlockAt + 2 * row.aBlockCount > bodyAt + bodySize
        || row.bRegionAt + 2 * row.bRegions.count > bodyAt + bodySize
        || row.bBlockAt + 2 * row.bBlockCount > bodyAt + bodySize
        || (row.bRegionAt < row.bBlockAt + 2 * row.bBlockCount
            && row.bBlockAt < row.bRegionAt + 2 * row.bRegions.count))
        return false;
    if (row.bRegions.end() > area || row.areaSumAt + 4 * row.areaCount != 208)
        return false;
    for (uint32_t i = 0; i < row.areaCount; ++i)
        if (row.areas[i].offset + row.areas[i].length > area)
            return false;
    return true;
}

static_assert(rowFits(rows[0]) && rowFits(rows[1]) && rowFits(rows[2]) && rowFits(rows[3]),
              "check data of a chip row does not fit");
static_assert(packRegionsStm8.count == 16 && packRegionsF103Small.count == 31
                  && packRegionsF103Large.count == 84 && packRegionsF401.count == 84,
              "region counts are fixed by the boot loaders");

const PackRow *findRow(uint32_t type, uint32_t size)
{
    for (const PackRow &row : rows)
        if (row.mcuType == type && row.mcuSize == size)
            return &row;
    return nullptr;
}

bool fail(const HalvicWindow *window, const char *text)
{
    post(window, text);
    return false;
}

void writeTimeRecord(uint8_t *record, const LocalTime &now)
{
    const uint8_t m = upgradeTimeMask;
    const uint8_t plain[12] = {0, uint8_t(now.year >> 8), uint8_t(now.year), uint8_t(now.month),
                               uint8_t(now.day), uint8_t(now.hour), uint8_t(now.minute),
                               uint8_t(now.second), 0, 0, 0, 0};
    record[0] = m;
    for (int i = 1; i < 12; ++i)
        record[i] = uint8_t(plain[i] ^ m);
}

void writeChecks(const PackRow &row, const uint8_t *app, uint8_t *a, uint8_t *b, uint8_t *c)
{
    if (row.aBlockCount)
        blockCrcTable(app, row.aBlockCount, row.aBlockSize, a + row.aBlockAt);
    for (uint32_t i = 0; i < row.bRegions.count; ++i) {
        const Span region = row.bRegions.at(i);
        writeBe16(b + row.bRegionAt + 2 * i, crc16(app + region.offset, region.length));
    }
    blockCrcTable(app, row.bBlockCount, row.bBlockSize, b + row.bBlockAt);

    uint8_t combined[2 * bodySize];
    std::memcpy(combined, a + bodyAt, bodySize);
    std::memcpy(combined + bodySize, b + bodyAt, bodySize);
    writeLe32(c + 16, crc16(a + bodyAt, bodySize));
    writeLe32(c + 20, crc16(b + bodyAt, bodySize));
    writeLe32(c + 24, sumBytes(combined, sizeof combined));
    writeLe32(c + 28, crc16(combined, sizeof combined));
    writeLe32(c + 172, sumWords16(a + bodyAt, bodySize));
    writeLe32(c + 176, sumWords16(b + bodyAt, bodySize));
    writeLe32(c + 180, sumWords32(combined, sizeof combined));
    for (uint32_t i = 0; i < row.areaCount; ++i)
        writeLe32(c + row.areaSumAt + 4 * i, sumWords32(app + row.areas[i].offset, row.areas[i].length));
    uint32_t total = 0;
    for (uint32_t at = 172; at < 208; at += 4)
        total += readLe32(c + at);
    writeLe32(c + 208, total);

    // C's own CRC and sum are taken with the filler words in their place.
    writeLe32(c + 32, bodyCrcFiller);
    writeLe32(c + 36, bodyCrcFiller);
    const uint16_t crc = crc16(c + bodyAt, bodySize);
    writeLe32(c + 32, bodySumFiller);
    writeLe32(c + 36, bodySumFiller);
    const uint32_t sum = sumBytes(c + bodyAt, bodySize);
    writeLe32(c + 32, crc);
    writeLe32(c + 36, sum);
}

} // namespace

extern "C" HALVIC_API bool Encrypt_IAP_STM_Agent(const HalvicWindow *window, unsigned char *packages,
                                                 uint32_t packageAreaSize, uint32_t lengths[3],
                                                 uint32_t encryptVersion, uint32_t deviceType,
                                                 uint32_t layout, uint32_t imageStartAddress,
                                                 uint32_t mcuType, uint32_t mcuSize,
                                                 unsigned char *image, uint32_t imageSize,
                                                 unsigned char finalFlag)
{
    (void)deviceType; // neither changes the packages
    (void)finalFlag;
    if (encryptVersion != 1)
        return fail(window, "File Not Support");
    if (!packages || packageAreaSize < HALVIC_PACKAGE_AREA_SIZE || !lengths)
        return fail(window, textBufferTooSmall);

    static const char *const takeTexts[3] = {"Failed To Get The Package A", "Failed To Get The Package B",
                                             "Failed To Get The Package C"};
    uint8_t work[3][HALVIC_PACKAGE_MAX_LENGTH];
    uint32_t length[3];
    for (uint32_t i = 0; i < 3; ++i) {
        if (!takePackage(packages + i * HALVIC_PACKAGE_SLOT_SIZE, HALVIC_PACKAGE_SLOT_SIZE, layout,
                         work[i], &length[i]))
            return fail(window, takeTexts[i]);
    }
    for (uint32_t i = 0; i < 3; ++i)
        applyMask(work[i], length[i]);

    uint8_t *a = work[0];
    uint8_t *b = work[1];
    uint8_t *c = work[2];
    const bool f401 = mcuType == mcuF401 && mcuSize == size512K;
    const uint8_t *record = f401 ? a + 336 : c + 40;
    const uint32_t recordType = readLe32(record + 48);
    const uint32_t recordSize = readLe32(record + 52);
    if (a[2] != 0)
        return fail(window, "IAP Not Support");
    if (recordType != mcuType)
        return fail(window, "MCU Type Not Match");
    if (recordSize != mcuSize)
        return fail(window, "MCU Size Not Match");
    if (a[3] != 0xFF)
        return fail(window, "CRC of A Wrong");

    const PackRow *row = findRow(recordType, recordSize);
    if (!row)
        return true; // codes no image reports: nothing to pack
    const Chip *chip = findChip(row->mcuType, row->mcuSize);
    // The buffer must hold the whole application area, addressed from the image start.
    const uint64_t appOffset = uint64_t(chip->appStart) - imageStartAddress;
    if (!image || imageStartAddress > chip->appStart
        || appOffset + uint64_t(chip->appAreaKb) * 1024 > imageSize)
        return fail(window, textBufferTooSmall);
    uint8_t *app = image + appOffset;

    writeTimeRecord(c + 128, localNow());
    writeChecks(*row, app, a, b, c);

    if (row->mcuType == mcuF401) {
        // The F401 boot loader finds B's and C's bodies inside the application.
        std::memcpy(app + (0x0800E000 - chip->appStart), b + bodyAt, bodySize);
        std::memcpy(app + (0x0800E200 - chip->appStart), c + bodyAt, bodySize);
    }

    for (uint32_t i = 0; i < 3; ++i) {
        applyMask(work[i], length[i]);
        std::memcpy(packages + i * HALVIC_PACKAGE_SLOT_SIZE, work[i], length[i]);
        lengths[i] = length[i];
    }
    return true;
}
