// Halvic's readers of firmware images, from a file and from memory, and the
// packer run on what the packed-image reader accepted. The first input byte
// chooses the reader; the rest is the image.
#include "fuzzsupport.h"
#include "halvic.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void readFiles(const uint8_t *data, size_t size, bool stm8)
{
    const QByteArray path = QFile::encodeName(
        FuzzSupport::writeScratch(FuzzSupport::bytes(data, size), QStringLiteral(".bin")));
    std::vector<unsigned char> buffer(HALVIC_MAX_FILE_SIZE, 0xFF);
    uint32_t imageStart = 0, appStart = 0, fileSize = 0, areaKb = 0, mcuType = 0, mcuSize = 0;
    uint32_t deviceType = 0, encrypt = 0, bootloader = 0;
    uint32_t version[6] = {};
    if (stm8) {
        Decrypt_IAP_STM8_Factroy(nullptr, path.constData(), &imageStart, &appStart, &fileSize, &areaKb,
                                 &mcuType, &mcuSize, &deviceType, &encrypt, buffer.data(),
                                 uint32_t(buffer.size()), version, &bootloader);
        return;
    }
    if (!Decrypt_IAP_STM_Agent(nullptr, path.constData(), &imageStart, &appStart, &fileSize, &areaKb,
                               &mcuType, &mcuSize, &deviceType, &encrypt, buffer.data(),
                               uint32_t(buffer.size()), version))
        return;
    // What the transfer tool does next with an accepted image.
    std::vector<unsigned char> packages(HALVIC_PACKAGE_AREA_SIZE);
    uint32_t lengths[3] = {};
    if (!Encrypt_IAP_STM_Agent(nullptr, packages.data(), uint32_t(packages.size()), lengths, encrypt, deviceType,
                               HALVIC_LAYOUT_PACKAGE, imageStart, mcuType, mcuSize, buffer.data(),
                               uint32_t(buffer.size()), 1))
        return;
    char text[HALVIC_DISPLAY_TEXT_SIZE];
    Debug_IAP_STM_Agent(nullptr, packages.data() + 2 * HALVIC_PACKAGE_SLOT_SIZE, HALVIC_PACKAGE_SLOT_SIZE,
                        HALVIC_LAYOUT_PACKAGE, text, sizeof text);
}

} // namespace

KEZ_FUZZ_TARGET(halvic)
{
    if (size < 1 || size > HALVIC_MAX_FILE_SIZE)
        return 0;
    const uint8_t choice = data[0];
    ++data;
    --size;
    // Memory readers get a heap copy of exactly the data's size.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[size ? size : 1]);
    std::memcpy(copy.get(), data, size);
    const uint32_t n = uint32_t(size);
    uint32_t version[6] = {};
    uint32_t words[8] = {};
    uint32_t bootloader = 0, mcuType = 0, mcuSize = 0, deviceType = 0, encrypt = 0;
    switch (choice % 8) {
    case 0:
        readFiles(data, size, false);
        break;
    case 1:
        readFiles(data, size, true);
        break;
    case 2:
        GetMCUInfo(nullptr, copy.get(), n, &mcuType, &mcuSize);
        break;
    case 3:
        Decrypt_STVP_STM8_Factroy(nullptr, copy.get(), n, version, &bootloader, &mcuType, &mcuSize, &deviceType,
                                  &encrypt);
        break;
    case 4:
        Decrypt_STLINK_STM32_Factroy(nullptr, copy.get(), n, version, &bootloader, &mcuType, &mcuSize,
                                     &deviceType, &encrypt);
        break;
    case 5:
        Decrypt_STLINK_STM32SD_Agent(nullptr, copy.get(), n, version, words, &mcuType, &mcuSize, &deviceType,
                                     &encrypt);
        break;
    case 6: {
        // A package C as a reply holds it, in any of the three layouts.
        char text[HALVIC_DISPLAY_TEXT_SIZE];
        Debug_IAP_STM_Agent(nullptr, copy.get(), n, uint32_t(choice / 8 % 4), text, sizeof text);
        break;
    }
    case 7: {
        // The packages A, B and C a device sent, packed with an image: the
        // chip codes, then the package area.
        if (size < 8)
            break;
        std::vector<unsigned char> packages(HALVIC_PACKAGE_AREA_SIZE);
        std::memcpy(packages.data(), data + 8, std::min<size_t>(size - 8, packages.size()));
        std::vector<unsigned char> image(HALVIC_MAX_FILE_SIZE, 0xFF);
        uint32_t lengths[3] = {};
        Encrypt_IAP_STM_Agent(nullptr, packages.data(), uint32_t(packages.size()), lengths, 1, 0,
                              uint32_t(choice / 8 % 3), 0x08000000u - (data[3] & 0x0F) * 0x1000u, data[1],
                              data[2], image.data(), uint32_t(image.size()), 1);
        break;
    }
    }
    return 0;
}
