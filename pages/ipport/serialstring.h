#pragma once

#include "field.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The serial strings of the IP-port gateway's translation tables: one record
// layout per table and generation, the same for what a read returns (after
// its status byte) and for what a write sends. A string travels as its bytes
// followed by its ending bytes, and the length counts both.
namespace SerialString {

enum class Format { Ascii = 0, Hex = 1 };
enum class Ending { None = 0, Cr = 1, CrLf = 2 };

QString formatText(Format format);
Format formatOf(const QString &text);
QString endingText(Ending ending);
Ending endingOf(const QString &text);
QByteArray endingBytes(Ending ending);
// The ending split off the end of data (which keeps the rest).
Ending splitEnding(QByteArray &data);

// Each byte as two upper-case hex digits, joined by ",".
QString hexText(const QByteArray &bytes);
// Pieces between commas read as "%x" does (leading blanks skipped, hex
// digits up to the first other character), the low 8 bits kept. A piece
// without digits gives no byte.
QByteArray parseHex(const QString &text);
// A device's text: trailing 0xFF dropped, cut at the first NUL, UTF-8.
QString deviceText(const QByteArray &bytes);

// One record layout. The data field holds the string and its ending; the
// length byte counts both.
struct Layout
{
    int keyBytes = 1;       // the indices that lead the record
    Field enable;           // serial-to-bus: "Valid" when set
    Field delay;            // bus-to-serial: the delay code
    Field hex;              // the HEX format when set
    Field length;
    int dataOffset = 0;
    int dataWidth = 0;
    int recordLength = 0;
    // The older generation marks a missing string with 0xFF; a length above
    // its data field is a broken record.
    bool emptyMark = false;
    // The older generation sends a HEX string without ending bytes.
    bool hexTakesEnding = true;
    // Bus-to-serial records carry a delay code, the newer ones in the low
    // four bits of the byte whose bit 7 is the HEX flag.
    bool hasDelay = false;
    bool delayInLowNibble = false;
    // The longest string an editor takes.
    int stringLimit = 51;
};

// The layouts of the two tables, for device type 1201 and for the others.
const Layout &serialToBus(int deviceType);
const Layout &busToSerial(int deviceType);
// 1201 numbers its tables from 1 on the wire, the others from 0.
int wireIndex(int deviceType, int number);

// What a record shows.
struct Shown
{
    bool valid = false;
    int delayCode = 0;
    Format format = Format::Ascii;
    QString text;
    QByteArray bytes;     // the string as it arrived, without its ending
    Ending ending = Ending::None;
};

// Where a table keeps a string's bytes as read, on the cell that shows it:
// a string the user left alone goes back as these bytes where no record is
// held.
constexpr int rawBytesRole = Qt::UserRole + 0x53;
// On a comment's cell, that comment's record as read in the form its write
// sends: a comment the user left alone goes back as it.
constexpr int readRecordRole = Qt::UserRole + 0x55;

// The bytes a string text stands for: ASCII without its CR and LF, or hex.
QByteArray stringBytes(Format format, const QString &text);

// Decodes a record; false when it is broken (a length past what arrived or
// past its field).
bool decode(const Layout &layout, const QByteArray &record, Shown *shown);

// The delay texts by code (0 and 9 or more are "Invalid").
QString delayText(int code);
int delayCode(const QString &text);
QStringList delayTexts();

// The bytes a row sends: keys, then the fields, then the string and its
// ending in the data field. With fitByCutting (a string typed) the string
// is cut, at a character boundary for ASCII, to the editor's limit and to
// leave room for its ending; without (a string as read) one that does not
// fit with its ending is refused (an empty result).
// A record as read, as a write sends it back: a byte of flag bits keeps only
// its flags (and a delay code beside them), the rest goes as read.
QByteArray asWritten(const Layout &layout, const QByteArray &record);
// The same with the first field (the enable flag, or the delay code) set
// anew: a row whose string the user left alone changes only there.
QByteArray withFirstField(const Layout &layout, const QByteArray &record, bool valid, int delayCode);
// The same with the format flag set to the format picked.
QByteArray withFormat(const Layout &layout, const QByteArray &record, Format format);

QByteArray encode(const Layout &layout, const QByteArray &keys, bool valid, int delayCode, Format format,
                  const QByteArray &string, Ending ending, bool fitByCutting);

} // namespace SerialString
