#include "halvic_common.h"
#include "halvic_choices.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvic {

namespace {

constexpr std::array<uint16_t, 256> makeCrcTable()
{
    std::array<uint16_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        table[i] = uint16_t(crc);
    }
    return table;
}

constexpr std::array<uint16_t, 256> crcTable = makeCrcTable();

// The four chips the boot loaders know.
constexpr Chip chips[] = {
    {mcuStm8, size32K, 0x8000, 0xA000, 8 * 1024, 24},
    {mcuF103, size128K, 0x08000000, 0x08006000, 24 * 1024, 104},
    {mcuF103, size512K, 0x08000000, 0x08006000, 24 * 1024, 488},
    {mcuF401, size512K, 0x08000000, 0x0800C000, 48 * 1024, 464},
};

} // namespace

void post(const HalvicWindow *window, const char *text)
{
    if (window && window->post)
        window->post(window->context, text);
}

uint16_t crc16(const uint8_t *data, size_t count)
{
    uint16_t crc = 0;
    if (!data)
        return 0;
    for (size_t i = 0; i < count; ++i)
        crc = uint16_t((crc << 8) ^ crcTable[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

void Data::copy(uint64_t offset, uint8_t *out, size_t width) const
{
    std::memset(out, 0, width);
    if (offset >= size_)
        return;
    const uint64_t available = size_ - offset;
    std::memcpy(out, bytes_ + offset, available < width ? size_t(available) : width);
}

uint32_t Data::word(uint64_t offset) const
{
    uint8_t bytes[4];
    copy(offset, bytes, sizeof bytes);
    return readLe32(bytes);
}

void Data::version(uint64_t offset, uint32_t *out) const
{
    if (!out)
        return;
    uint8_t text[24];
    copy(offset, text, sizeof text);
    // Kept byte for byte: callers read it as text.
    std::memcpy(out, text, sizeof text);
}

bool readImageFile(const HalvicWindow *window, const char *path, uint8_t *buffer,
                   uint32_t bufferSize, uint32_t *fileSize, uint32_t *length)
{
    // Only a regular file is opened: opening a named pipe or a device could
    // wait for ever. The file is opened without waiting and checked again, in
    // case the name was replaced in between.
    struct stat info;
    if (!path || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) {
        post(window, "Failed To Open File");
        return false;
    }
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::FILE *file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        if (fd >= 0)
            close(fd);
        post(window, "Failed To Open File");
        return false;
    }
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        post(window, "Failed To Open File");
        return false;
    }
    const uint64_t size = uint64_t(info.st_size);
    put(fileSize, size > UINT32_MAX ? UINT32_MAX : uint32_t(size));
    if (size > HALVIC_MAX_FILE_SIZE) {
        std::fclose(file);
        post(window, textFileTooLarge);
        return false;
    }
    if (!buffer || size > bufferSize) {
        std::fclose(file);
        post(window, textBufferTooSmall);
        return false;
    }
    size_t done = 0;
    while (done < size) {
        const size_t got = std::fread(buffer + done, 1, size_t(size) - done, file);
        if (got == 0)
            break;
        done += got;
    }
    // A file that shrank under us or failed to read is not an image.
    const bool complete = done == size && std::fgetc(file) == EOF;
    std::fclose(file);
    if (!complete) {
        post(window, textFailedToRead);
        return false;
    }
    *length = uint32_t(size);
    return true;
}

void applyMask(uint8_t *package, size_t length)
{
    if (length <= 2)
        return;
    const uint8_t even = package[0];
    const uint8_t odd = package[1];
    for (size_t i = 2; i < length; ++i)
        package[i] = (i % 2 == 0) ? uint8_t(package[i] ^ even) : uint8_t(~(package[i] ^ odd));
}

uint32_t packageOffset(uint32_t layout)
{
    switch (layout) {
    case HALVIC_LAYOUT_LONG_FRAME:
        return 20;
    case HALVIC_LAYOUT_DATAGRAM:
        return 34;
    default:
        return 0;
    }
}

bool takePackage(const uint8_t *source, uint64_t available, uint32_t layout, uint8_t *work,
                 uint32_t *length)
{
    std::memset(work, 0, HALVIC_PACKAGE_MAX_LENGTH);
    *length = 0;
    if (!source)
        available = 0;
    uint32_t packageLength = 0;
    switch (layout) {
    case HALVIC_LAYOUT_LONG_FRAME:
    case HALVIC_LAYOUT_DATAGRAM: {
        const uint32_t lengthAt = layout == HALVIC_LAYOUT_LONG_FRAME ? 18 : 32;
        if (available < lengthAt + 2)
            return false;
        packageLength = readBe16(source + lengthAt);
        break;
    }
    case HALVIC_LAYOUT_PACKAGE:
        packageLength = 528;
        break;
    default:
        return true; // nothing to take: an empty package
    }
    const uint32_t offset = packageOffset(layout);
    if (packageLength > HALVIC_PACKAGE_MAX_LENGTH || offset + uint64_t(packageLength) > available)
        return false;
    std::memcpy(work, source + offset, packageLength);
    *length = packageLength;
    return true;
}

const Chip *findChip(uint32_t mcuType, uint32_t mcuSize)
{
    for (const Chip &chip : chips)
        if (chip.mcuType == mcuType && chip.mcuSize == mcuSize)
            return &chip;
    return nullptr;
}

LocalTime localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

uint32_t sumWords32(const uint8_t *data, size_t count)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 4 <= count; i += 4)
        sum += readLe32(data + i);
    return sum;
}

uint32_t sumWords16(const uint8_t *data, size_t count)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 2 <= count; i += 2)
        sum += readLe16(data + i);
    return sum;
}

uint32_t sumBytes(const uint8_t *data, size_t count)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += data[i];
    return sum;
}

void blockCrcTable(const uint8_t *data, uint32_t blockCount, uint32_t blockSize, uint8_t *out)
{
    for (uint32_t i = 0; i < blockCount; ++i)
        writeBe16(out + 2 * i, crc16(data + size_t(i) * blockSize, blockSize));
}

} // namespace halvic

extern "C" HALVIC_API uint32_t Crc(const void *data, uint32_t count)
{
    return halvic::crc16(static_cast<const uint8_t *>(data), count);
}
