// Header readers of the image kinds: packed application images, factory
// images, SD images and the MCU codes of boot-loader images.
#include "halvic_common.h"

#include <cstring>

using namespace halvic;

namespace {

constexpr const char *textType = "Failed To Get MCU Type";
constexpr const char *textSize = "Failed To Get MCU Size";
constexpr const char *textBootloader = "Failed To Get Bootloader Firmware Version";
constexpr const char *textDeviceType = "Failed To Get Device Type";
constexpr const char *textVersion = "Failed To Get Device Firmware Version";
constexpr const char *textEncrypt = "Failed To Get App Encrypt Version";

bool fail(const HalvicWindow *window, const char *text)
{
    post(window, text);
    return false;
}

// Where a factory image keeps its fields.
struct FactoryLayout
{
    uint32_t mcuType, mcuSize, bootloaderVersion;
    uint32_t deviceType, firmwareVersion, encryptVersion;
};

constexpr FactoryLayout stm8Factory{7512, 7516, 7524, 10248, 10252, 10276};
constexpr FactoryLayout f103Factory{7512, 7516, 7524, 26632, 26636, 26660};
constexpr FactoryLayout f401Factory{47472, 47476, 47484, 51208, 51212, 51236};

// Marks the STM32F401 factory layout at bytes 6144 to 6151.
constexpr uint8_t f401Mark[8] = {0xAE, 0x29, 0x57, 0x02, 0xF2, 0x89, 0xC6, 0xB4};

struct BootFields
{
    uint32_t *mcuType, *mcuSize, *bootloaderVersion;
};

bool readBootWords(const HalvicWindow *window, const Data &data, const FactoryLayout &layout,
                   const BootFields &out, uint32_t *type, uint32_t *size)
{
    if (!data.reaches(layout.mcuType))
        return fail(window, textType);
    *type = data.word(layout.mcuType);
    put(out.mcuType, *type);
    if (!data.reaches(layout.mcuSize))
        return fail(window, textSize);
    *size = data.word(layout.mcuSize);
    put(out.mcuSize, *size);
    if (!data.reaches(layout.bootloaderVersion))
        return fail(window, textBootloader);
    put(out.bootloaderVersion, data.word(layout.bootloaderVersion));
    return true;
}

struct AppFields
{
    uint32_t *deviceType, *firmwareVersion, *encryptVersion;
};

bool readAppFields(const HalvicWindow *window, const Data &data, uint64_t deviceTypeAt,
                   uint64_t versionAt, uint64_t encryptAt, const AppFields &out)
{
    if (!data.reaches(deviceTypeAt))
        return fail(window, textDeviceType);
    put(out.deviceType, data.word(deviceTypeAt));
    if (!data.reaches(versionAt))
        return fail(window, textVersion);
    data.version(versionAt, out.firmwareVersion);
    if (!data.reaches(encryptAt))
        return fail(window, textEncrypt);
    put(out.encryptVersion, data.word(encryptAt));
    return true;
}

bool readFactoryMemory(const HalvicWindow *window, const Data &data, const FactoryLayout &layout,
                       uint32_t *firmwareVersion, uint32_t *bootloaderVersion, uint32_t *mcuType,
                       uint32_t *mcuSize, uint32_t *deviceType, uint32_t *encryptVersion)
{
    uint32_t type = 0, size = 0;
    if (!readBootWords(window, data, layout, {mcuType, mcuSize, bootloaderVersion}, &type, &size))
        return false;
    return readAppFields(window, data, layout.deviceType, layout.firmwareVersion,
                         layout.encryptVersion, {deviceType, firmwareVersion, encryptVersion});
}

const char *unknownChipText(uint32_t type)
{
    switch (type) {
    case mcuStm8:
        return "Unknown STM8 Size";
    case mcuF103:
        return "Unknown STM32F103 Size";
    case mcuF401:
        return "Unknown STM32F401 Size";
    default:
        return "Unknown MCU Type";
    }
}

} // namespace

extern "C" {

HALVIC_API bool Decrypt_IAP_STM_Agent(const HalvicWindow *window, const char *path,
                                      uint32_t *imageStartAddress, uint32_t *appStartAddress,
                                      uint32_t *fileSize, uint32_t *appAreaSizeKb,
                                      uint32_t *mcuType, uint32_t *mcuSize, uint32_t *deviceType,
                                      uint32_t *encryptVersion, unsigned char *buffer,
                                      uint32_t bufferSize, uint32_t firmwareVersion[6])
{
    uint32_t length = 0;
    if (!readImageFile(window, path, buffer, bufferSize, fileSize, &length))
        return false;
    const Data data(buffer, length);
    if (!data.reaches(2048))
        return fail(window, textType);
    const uint32_t type = data.word(2048);
    put(mcuType, type);
    if (!data.reaches(2052))
        return fail(window, textSize);
    const uint32_t size = data.word(2052);
    put(mcuSize, size);
    const Chip *chip = findChip(type, size);
    if (!chip)
        return fail(window, unknownChipText(type));
    // The packed image begins at the application start.
    put(imageStartAddress, chip->appStart);
    put(appStartAddress, chip->appStart);
    put(appAreaSizeKb, chip->appAreaKb);
    // The encryption version is reported here; only the packer tests it.
    return readAppFields(window, data, 2056, 2060, 2084,
                         {deviceType, firmwareVersion, encryptVersion});
}

HALVIC_API bool GetMCUInfo(const HalvicWindow *window, const unsigned char *data, uint32_t dataSize,
                           uint32_t *mcuType, uint32_t *mcuSize)
{
    const Data image(data, dataSize);
    if (!image.reaches(7512))
        return fail(window, "Get mcu type error");
    put(mcuType, image.word(7512));
    if (!image.reaches(7516))
        return fail(window, "Get mcu size error");
    put(mcuSize, image.word(7516));
    return true;
}

HALVIC_API bool Decrypt_IAP_STM8_Factroy(const HalvicWindow *window, const char *path,
                                         uint32_t *imageStartAddress, uint32_t *appStartAddress,
                                         uint32_t *fileSize, uint32_t *appAreaSizeKb,
                                         uint32_t *mcuType, uint32_t *mcuSize,
                                         uint32_t *deviceType, uint32_t *encryptVersion,
                                         unsigned char *buffer, uint32_t bufferSize,
                                         uint32_t firmwareVersion[6],
                                         uint32_t *bootloaderVersion)
{
    uint32_t length = 0;
    if (!readImageFile(window, path, buffer, bufferSize, fileSize, &length))
        return false;
    const Data data(buffer, length);
    uint32_t type = 0, size = 0;
    if (!readBootWords(window, data, stm8Factory, {mcuType, mcuSize, bootloaderVersion}, &type,
                       &size))
        return false;
    if (type != mcuStm8)
        return fail(window, "Unknown MCU Type");
    const Chip *chip = findChip(mcuStm8, size32K);
    put(imageStartAddress, chip->flashStart);
    if (size != size32K)
        return fail(window, "Unknown STM8 Size");
    put(appStartAddress, chip->appStart);
    put(appAreaSizeKb, chip->appAreaKb);
    return readAppFields(window, data, stm8Factory.deviceType, stm8Factory.firmwareVersion,
                         stm8Factory.encryptVersion, {deviceType, firmwareVersion, encryptVersion});
}

HALVIC_API bool Decrypt_STVP_STM8_Factroy(const HalvicWindow *window, const unsigned char *data,
                                          uint32_t dataSize, uint32_t firmwareVersion[6],
                                          uint32_t *bootloaderVersion, uint32_t *mcuType,
                                          uint32_t *mcuSize, uint32_t *deviceType,
                                          uint32_t *encryptVersion)
{
    return readFactoryMemory(window, Data(data, dataSize), stm8Factory, firmwareVersion,
                             bootloaderVersion, mcuType, mcuSize, deviceType, encryptVersion);
}

HALVIC_API bool Decrypt_STLINK_STM32_Factroy(const HalvicWindow *window, const unsigned char *data,
                                             uint32_t dataSize, uint32_t firmwareVersion[6],
                                             uint32_t *bootloaderVersion, uint32_t *mcuType,
                                             uint32_t *mcuSize, uint32_t *deviceType,
                                             uint32_t *encryptVersion)
{
    const Data image(data, dataSize);
    if (!image.reaches(6152))
        return fail(window, "Failed To Get MCU Model");
    const bool f401 = std::memcmp(data + 6144, f401Mark, sizeof f401Mark) == 0;
    return readFactoryMemory(window, image, f401 ? f401Factory : f103Factory, firmwareVersion,
                             bootloaderVersion, mcuType, mcuSize, deviceType, encryptVersion);
}

HALVIC_API bool Decrypt_STLINK_STM32SD_Agent(const HalvicWindow *window, const unsigned char *data,
                                             uint32_t dataSize, uint32_t firmwareVersion[6],
                                             uint32_t words[8], uint32_t *mcuType,
                                             uint32_t *mcuSize, uint32_t *deviceType,
                                             uint32_t *encryptVersion)
{
    const Data image(data, dataSize);
    if (!image.reaches(2640))
        return fail(window, textType);
    put(mcuType, image.word(2640));
    if (!image.reaches(2644))
        return fail(window, textSize);
    put(mcuSize, image.word(2644));
    if (words)
        for (uint32_t i = 0; i < 8; ++i)
            words[i] = image.word(2608 + 4 * i);
    if (!image.reaches(2648))
        return fail(window, "Failed To Get IAP Size");
    // 64-bit offsets: a boot-loader size read from the file must not wrap.
    const uint64_t appAt = uint64_t(image.word(2648)) * 1024;
    return readAppFields(window, image, appAt + 2056, appAt + 2060, appAt + 2092,
                         {deviceType, firmwareVersion, encryptVersion});
}

} // extern "C"
