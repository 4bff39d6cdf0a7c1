#pragma once

#include <QtGlobal>

// Dravic's Intel HEX reader: turns a HEX file into a contiguous image that
// starts at the file's lowest data address. Bytes no data record covers keep
// what the caller put into the buffer beforehand (its fill byte).
namespace dravic {

enum HexResult {
    HexLoaded = 0,
    HexNoRecord = 1,    // no ':' where a record starts, or nothing to load
    HexBadType = 2,     // a record type above 5, or a record outside the image
    HexCannotOpen = 3,
    HexNoMemory = 4,
    HexBadChecksum = 5,
    HexTooLarge = 6,    // the image does not fit the caller's buffer
    HexMalformed = 8,   // a character that is no hex digit, or a wrong line length
};

// Every Dravic caller passes a buffer of this size.
constexpr quint32 hexImageBufferSize = 1024 * 1024;

// path in the system's 8-bit code page; image holds capacity bytes; size
// receives the image's length (meaningful with HexLoaded only). Nothing is
// ever written past capacity.
int loadHexFile(const char *path, uchar *image, quint32 &size, quint32 capacity = hexImageBufferSize);

// The passes on a file's text, for callers that have it in memory.
int checkHexText(const char *text, qint64 length);
int findHexRange(const char *text, qint64 length, quint32 &lowest, quint32 &size);
int fillHexImage(const char *text, qint64 length, quint32 lowest, quint32 size, uchar *image);

} // namespace dravic
