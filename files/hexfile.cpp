#include "hexfile.h"

#include <QTextCodec>

#include <climits>
#include <cstdio>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The byte written as two digits at text, or -1.
int hexByte(const char *text)
{
    const int high = hexDigit(text[0]);
    const int low = hexDigit(text[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The data bytes an address record must carry; -1 for any count.
int addressRecordSize(uint type)
{
    switch (type) {
    case 2:
    case 4:
        return 2;
    case 3:
    case 5:
        return 4;
    default:
        return -1;
    }
}

// Where the record after the one at position starts.
int nextRecord(int position, const HexRecord &record)
{
    return position + record.length;
}

} // namespace

int parseHexRecord(const char *text, int length, int position, HexRecord &record)
{
    if (position < 0 || position >= length || text[position] != ':')
        return HexBadStructure;
    // Count, address and type come first; the rest needs the count.
    if (length - position < 9)
        return HexMalformed;
    const char *fields = text + position + 1;
    const int count = hexByte(fields);
    const int addressHigh = hexByte(fields + 2);
    const int addressLow = hexByte(fields + 4);
    const int type = hexByte(fields + 6);
    if (count < 0 || addressHigh < 0 || addressLow < 0 || type < 0)
        return HexMalformed;
    // ":" + count, address, type, data, checksum.
    if (length - position < 11 + 2 * count)
        return HexMalformed;
    uint value = 0;
    const int valueBytes = qMin(count, 4);
    for (int i = 0; i < valueBytes && (type == 2 || type == 3 || type == 4 || type == 5); ++i) {
        const int byte = hexByte(fields + 8 + 2 * i);
        if (byte < 0)
            return HexMalformed;
        value = (value << 8) | uint(byte);
    }
    const int checksum = hexByte(fields + 8 + 2 * count);
    if (checksum < 0)
        return HexMalformed;
    record.count = uint(count);
    record.address = uint(addressHigh * 256 + addressLow);
    record.type = uint(type);
    record.value = value;
    record.checksum = uint(checksum);
    record.length = 2 * count + 13;
    return HexLoaded;
}

int checkHexText(const char *text, int length)
{
    if (length <= 0)
        return HexLoaded;
    if (text[0] != ':')
        return HexBadStructure;
    int position = 0;
    for (;;) {
        // The line runs from ":" up to its CR; without a line feed it is the
        // rest of the text.
        int lineFeed = -1;
        for (int i = position + 1; i < length; ++i) {
            if (text[i] == '\n') {
                lineFeed = i;
                break;
            }
        }
        const int lineEnd = lineFeed < 0 ? length : lineFeed - 1;
        const int lineLength = lineEnd - position;
        // A line feed alone would otherwise hide the checksum's last digit.
        if (lineFeed >= 0 && text[lineFeed - 1] != '\r')
            return HexMalformed;
        // The longest line a record may have (122 data bytes).
        if (lineLength > 255 || lineLength < 3)
            return HexMalformed;
        for (int i = position + 1; i < lineEnd; ++i) {
            if (hexDigit(text[i]) < 0)
                return HexMalformed;
        }
        const int count = hexByte(text + position + 1);
        if (lineLength != 2 * count + 11)
            return HexMalformed;
        HexRecord record;
        const int parsed = parseHexRecord(text, length, position, record);
        if (parsed != HexLoaded)
            return parsed;
        if (record.type > 5)
            return HexBadRecord;
        // An address record of the wrong size would give a meaningless base.
        const int expected = addressRecordSize(record.type);
        if (expected >= 0 && int(record.count) != expected)
            return HexMalformed;
        uint sum = 0;
        for (int i = 0; i < count + 5; ++i)
            sum += uint(hexByte(text + position + 1 + 2 * i));
        if ((sum & 0xFF) != 0)
            return HexBadChecksum;
        position = nextRecord(position, record);
        if (position >= length)
            return HexLoaded;
        if (text[position] != ':')
            return HexBadStructure;
    }
}

int findHexRange(const char *text, int length, uint &lowest, uint &size, uint &start)
{
    quint64 low = ~quint64(0);
    quint64 highEnd = 0;
    quint64 base = 0;
    uint startAddress = 0;
    bool anyData = false;
    int position = 0;
    while (position < length) {
        HexRecord record;
        const int parsed = parseHexRecord(text, length, position, record);
        if (parsed != HexLoaded)
            return parsed;
        switch (record.type) {
        case 0: {
            if (record.count == 0)
                return HexBadStructure;
            const quint64 first = base + record.address;
            low = qMin(low, first);
            highEnd = qMax(highEnd, first + record.count);
            anyData = true;
            break;
        }
        case 2:
            base = quint64(record.value) * 16;
            break;
        case 4:
            base = quint64(record.value) << 16;
            break;
        case 5:
            startAddress = record.value;
            break;
        default:
            if (record.type > 5)
                return HexBadRecord;
            break;
        }
        position = nextRecord(position, record);
    }
    if (!anyData)
        return HexBadStructure;
    // Data that runs past the 32-bit address space has no image.
    if (highEnd - low > UINT_MAX)
        return HexTooLarge;
    lowest = uint(low);
    size = uint(highEnd - low);
    start = startAddress;
    return HexLoaded;
}

int fillHexImage(const char *text, int length, uchar *image, uint size, uint lowest)
{
    quint64 base = 0;
    int position = 0;
    while (position < length) {
        HexRecord record;
        const int parsed = parseHexRecord(text, length, position, record);
        if (parsed == HexBadStructure)
            return HexBadRecord;
        if (parsed != HexLoaded)
            return parsed;
        switch (record.type) {
        case 0: {
            if (record.count == 0)
                return HexBadStructure;
            const quint64 first = base + record.address;
            if (first < lowest || first - lowest + record.count > size)
                return HexBadRecord;
            uchar *target = image + (first - lowest);
            const char *digits = text + position + 9;
            for (uint i = 0; i < record.count; ++i) {
                const int byte = hexByte(digits + 2 * i);
                if (byte < 0)
                    return HexMalformed;
                target[i] = uchar(byte);
            }
            break;
        }
        case 2:
            base = quint64(record.value) * 16;
            break;
        case 4:
            base = quint64(record.value) << 16;
            break;
        default:
            if (record.type > 5)
                return HexBadRecord;
            break;
        }
        position = nextRecord(position, record);
    }
    return HexLoaded;
}

int loadHexFile(const char *path, uchar *image, uint &size, uint capacity)
{
    size = 0;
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
    if (info.st_size > INT_MAX) {
        std::fclose(file);
        return HexNoMemory;
    }
    const int length = int(info.st_size);
    std::vector<char> text;
    try {
        text.resize(size_t(length) + 1);
    } catch (const std::bad_alloc &) {
        std::fclose(file);
        return HexNoMemory;
    }
    const size_t read = length > 0 ? std::fread(text.data(), 1, size_t(length), file) : 0;
    std::fclose(file);
    if (read != size_t(length))
        return HexCannotOpen;
    if (length == 0)
        return HexBadStructure;

    int result = checkHexText(text.data(), length);
    if (result != HexLoaded)
        return result;
    uint lowest = 0;
    uint imageSize = 0;
    uint start = 0;
    result = findHexRange(text.data(), length, lowest, imageSize, start);
    if (result != HexLoaded)
        return result;
    size = imageSize;
    if (!image || imageSize > capacity)
        return HexTooLarge;
    return fillHexImage(text.data(), length, image, imageSize, lowest);
}

std::string toAnsiString(const QString &text)
{
    // A NUL would cut the path short for the C functions.
    if (text.contains(QChar(0)))
        return std::string();
    QTextCodec *codec = QTextCodec::codecForLocale();
    if (!codec)
        return std::string();
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull | QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return std::string();
    return std::string(bytes.constData(), size_t(bytes.size()));
}
