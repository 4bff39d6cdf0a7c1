#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

// Intel HEX firmware files read into a memory image. Byte i of the image holds
// the byte of address lowest + i; bytes that no data record covers keep what
// the caller put there (the upgrade page fills its buffer with 0xFF).
//
// Result codes (callers mostly test zero against non-zero):
//   0 loaded
//   1 broken structure: no ":" where a record must start, an empty file, no
//     data record, or a data record of 0 bytes
//   2 a record type above 5, or a data record outside the image
//   3 the file cannot be opened or read
//   4 no memory for the file's text
//   5 a wrong checksum
//   6 the image does not fit the caller's buffer
//   8 a malformed record: a character that is no hexadecimal digit, a line
//     whose length does not match its byte count, a line not ended by CR LF,
//     or an address record of the wrong size
enum HexResult {
    HexLoaded = 0,
    HexBadStructure = 1,
    HexBadRecord = 2,
    HexCannotOpen = 3,
    HexNoMemory = 4,
    HexBadChecksum = 5,
    HexTooLarge = 6,
    HexMalformed = 8,
};

// The buffer the firmware upgrade page prepares.
constexpr uint hexImageBufferSize = 1024 * 1024;

struct HexRecord
{
    uint count = 0;    // data bytes
    uint address = 0;  // 16-bit offset
    uint type = 0;
    uint value = 0;    // segment (2), upper address bits (4), start address (3, 5)
    uint checksum = 0;
    int length = 0;    // characters from ":" through the line end, 2n + 13
};

// Reads, checks and loads path (in the code page of toAnsiString) into image,
// which holds capacity bytes; size receives the image size. An image larger
// than capacity is refused with 6 before anything is written.
int loadHexFile(const char *path, uchar *image, uint &size, uint capacity);

// The whole-text check: 0, 1, 2, 5 or 8. An empty text passes.
int checkHexText(const char *text, int length);

// lowest and size of the data, and the start address of the last type 5
// record (0 without one).
int findHexRange(const char *text, int length, uint &lowest, uint &size, uint &start);

// Writes each data record at its address - lowest; a record that would reach
// beyond size is refused with 2.
int fillHexImage(const char *text, int length, uchar *image, uint size, uint lowest);

// The fields of the record that starts at position: 0, 1 (no ":" there) or 8
// (too short, or no hexadecimal digits where the fields are).
int parseHexRecord(const char *text, int length, int position, HexRecord &record);

// The text in the system's 8-bit code page for the C file functions; empty
// when a character cannot be converted.
std::string toAnsiString(const QString &text);
