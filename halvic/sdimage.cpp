// Renews the information block of an SD image: CRC table of the first
// 64 KB, filler, the time of preparation and a sum.
#include "halvic_choices.h"
#include "halvic_common.h"

#include <cstdio>
#include <cstring>
#include <ctime>

using namespace halvic;

namespace {

constexpr uint32_t blockAt = 2048;
constexpr uint32_t blockSize = 1024;

} // namespace

extern "C" HALVIC_API bool Encrypt_STLINK_STM32SD_Agent(const HalvicWindow *window, uint32_t second,
                                                        uint32_t encryptVersion, unsigned char *image,
                                                        uint32_t imageSize, void *fifth,
                                                        const uint32_t *seed)
{
    (void)second;
    (void)fifth;
    if (encryptVersion != 1) {
        post(window, "File Not Support");
        return false;
    }
    if (!image || imageSize < HALVIC_SD_IMAGE_MIN_SIZE) {
        post(window, textBufferTooSmall);
        return false;
    }
    uint8_t work[blockSize];
    std::memcpy(work, image + blockAt, blockSize);

    // Taken over the image as it came, the old block included.
    blockCrcTable(image, 64, 1024, work);

    uint32_t state = seed ? *seed : uint32_t(std::time(nullptr));
    state = randomStep(state);
    const uint32_t r = randomValue(state);
    for (uint32_t k = 0; k < 384; ++k)
        work[128 + k] = sdFillerByte(r + k);

    const LocalTime now = localNow();
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    std::memcpy(work + 524, text, sizeof text);

    writeLe32(work + 556, sumWords32(work, 512));
    std::memcpy(image + blockAt, work, blockSize);
    return true;
}
