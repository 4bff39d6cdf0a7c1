#include "hexreader.h"

#include <cstdio>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dravic {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte written as two digits at text; the digits have been checked.
uint hexByte(const char *text)
{
    return uint(hexDigit(text[0]) * 16 + hexDigit(text[1]));
}

// One record of a text that passed the check.
struct Record
{
    uint count;
    uint address;
    uint type;
    const char *data;
};

Record recordAt(const char *text, qint64 position)
{
    const char *p = text + position + 1;
    return {hexByte(p), hexByte(p + 2) * 256 + hexByte(p + 4), hexByte(p + 6), p + 8};
}

// Extended segment and linear records carry a 16-bit value in their first
// two data bytes; a shorter record gives what it has.
quint32 baseOf(const Record &record)
{
    quint32 value = 0;
    for (uint i = 0; i < record.count && i < 2; ++i)
        value = (value << 8) | hexByte(record.data + 2 * i);
    return record.type == 2 ? value * 16u : value << 16;
}

qint64 nextRecord(qint64 position, const Record &record)
{
    return position + 2 * qint64(record.count) + 13;
}

} // namespace

int checkHexText(const char *text, qint64 length)
{
    qint64 position = 0;
    while (position < length) {
        if (text[position] != ':')
            return HexNoRecord;
        // From ':' up to the line feed, less one for the CR before it; the
        // last record may end with the text. Held in 8 bits, so a record of
        // more than 122 data bytes fails the length test.
        qint64 lineFeed = position;
        while (lineFeed < length && text[lineFeed] != '\n')
            ++lineFeed;
        const qint64 fullLength = lineFeed < length ? lineFeed - position - 1 : length - position;
        const int lineLength = int(fullLength & 0xFF);
        for (int i = 1; i < lineLength; ++i) {
            if (hexDigit(text[position + i]) < 0)
                return HexMalformed;
        }
        if (lineLength < 11)
            return HexMalformed;
        const uint count = hexByte(text + position + 1);
        if (int(count * 2 + 11) != lineLength)
            return HexMalformed;
        const Record record = recordAt(text, position);
        if (record.type > 5)
            return HexBadType;
        uint sum = 0;
        for (uint i = 0; i < count + 5; ++i)
            sum += hexByte(text + position + 1 + 2 * i);
        if ((sum & 0xFF) != 0)
            return HexBadChecksum;
        position += lineLength + 2;
    }
    return HexLoaded;
}

int findHexRange(const char *text, qint64 length, quint32 &lowest, quint32 &size)
{
    if (length <= 0)
        return HexNoRecord;
    quint32 low = 0xFFFFFFFFu;
    quint64 highEnd = 0;
    quint32 base = 0;
    for (qint64 position = 0; position < length;) {
        const Record record = recordAt(text, position);
        if (record.type == 0) {
            const quint32 absolute = base + record.address;
            low = qMin(low, absolute);
            highEnd = qMax(highEnd, quint64(absolute) + record.count);
        } else if (record.type == 2 || record.type == 4) {
            base = baseOf(record);
        }
        position = nextRecord(position, record);
    }
    lowest = low;
    // An image reaching past the 32-bit address space is no image.
    size = highEnd > low ? quint32(qMin<quint64>(highEnd - low, 0xFFFFFFFFu)) : 0;
    return HexLoaded;
}

int fillHexImage(const char *text, qint64 length, quint32 lowest, quint32 size, uchar *image)
{
    bool anyData = false;
    quint32 base = 0;
    for (qint64 position = 0; position < length;) {
        const Record record = recordAt(text, position);
        if (record.type == 0) {
            if (record.count == 0)
                return HexNoRecord;
            const quint32 offset = base + record.address - lowest;
            if (quint64(offset) + record.count > size)
                return HexBadType;
            for (uint i = 0; i < record.count; ++i)
                image[offset + i] = uchar(hexByte(record.data + 2 * i));
            anyData = true;
        } else if (record.type == 2 || record.type == 4) {
            base = baseOf(record);
        }
        position = nextRecord(position, record);
    }
    return anyData ? HexLoaded : HexNoRecord;
}

int loadHexFile(const char *path, uchar *image, quint32 &size, quint32 capacity)
{
    if (!path || !*path)
        return HexCannotOpen;
    // Opened without waiting and read only when it is a regular file: the
    // open of a named pipe would wait for a writer.
    const int handle = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return HexCannotOpen;
    struct stat info;
    FILE *file = nullptr;
    if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || !(file = fdopen(handle, "rb"))) {
        ::close(handle);
        return HexCannotOpen;
    }
    std::vector<char> text;
    try {
        text.resize(size_t(info.st_size) + 1);
    } catch (const std::bad_alloc &) {
        std::fclose(file);
        return HexNoMemory;
    }
    const qint64 length = qint64(info.st_size);
    const size_t read = length > 0 ? std::fread(text.data(), 1, size_t(length), file) : 0;
    std::fclose(file);
    if (read != size_t(length))
        return HexCannotOpen;

    int result = checkHexText(text.data(), length);
    if (result != HexLoaded)
        return result;
    quint32 lowest = 0;
    result = findHexRange(text.data(), length, lowest, size);
    if (result != HexLoaded)
        return result;
    // Refused before anything is written.
    if (size > capacity || !image)
        return HexTooLarge;
    return fillHexImage(text.data(), length, lowest, size, image);
}

} // namespace dravic
