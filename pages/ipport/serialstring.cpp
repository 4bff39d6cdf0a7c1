/*
 * Translates the gateway's serial-string records into what a table shows and back into bytes. The
 * differences in record form between the two tables and the two device generations sit in four
 * constant layouts, and the coding functions branch on a layout's flags, not on the device type.
 * serialToBus or busToSerial picks the layout, decode turns a record into a Shown, and encode
 * builds a fresh record from its fields. For a row changed only in part, asWritten, withFirstField
 * and withFormat edit a copy of the record that was read, so its string bytes and length stay as
 * they came.
 */
#include "serialstring.h"

#include "devicetext.h"
#include "textcut.h"

namespace SerialString {

namespace {

// The limit of 51 leaves room for a two-byte ending in the newer 53-byte data field. The older
// field has 50 bytes for string and ending together, so encode shortens the limit further when an
// ending is sent.
Layout makeLayout(int keyBytes, int dataOffset, int dataWidth, bool older)
{
    Layout layout;
    layout.keyBytes = keyBytes;
    layout.dataOffset = dataOffset;
    layout.dataWidth = dataWidth;
    layout.emptyMark = older;
    layout.hexTakesEnding = !older;
    layout.stringLimit = older ? 50 : 51;
    return layout;
}

// Serial-to-bus, 1201: N, enable (1), format (1 = HEX), 50 data, length.
const Layout olderSerialToBus = [] {
    // The length byte follows the data here: the data fills bytes 3 to 52, the length is byte 53,
    // and the record is 54 bytes long.
    Layout layout = makeLayout(1, 3, 50, true);
    layout.enable = Field::u8(1);
    layout.hex = Field::u8(2);
    layout.length = Field::u8(53);
    layout.recordLength = 54;
    return layout;
}();

// Serial-to-bus, other types: N, flags (bit 0 valid, bit 1 HEX), length, 53 data.
const Layout newerSerialToBus = [] {
    Layout layout = makeLayout(1, 3, 53, false);
    layout.enable = Field::bit(1, 0);
    layout.hex = Field::bit(1, 1);
    layout.length = Field::u8(2);
    layout.recordLength = 56;
    return layout;
}();

// Bus-to-serial, 1201: key, string index, delay, format (1 = HEX), 50 data, length.
const Layout olderBusToSerial = [] {
    Layout layout = makeLayout(2, 4, 50, true);
    layout.hasDelay = true;
    layout.delay = Field::u8(2);
    layout.hex = Field::u8(3);
    layout.length = Field::u8(54);
    layout.recordLength = 55;
    return layout;
}();

// Bus-to-serial, other types: key, string index, HEX in bit 7 with the delay
// in bits 0 to 3, length, 53 data.
const Layout newerBusToSerial = [] {
    Layout layout = makeLayout(2, 4, 53, false);
    layout.hasDelay = true;
    layout.delayInLowNibble = true;
    layout.delay = Field::u8(2);
    layout.hex = Field::bit(2, 7);
    layout.length = Field::u8(3);
    layout.recordLength = 57;
    return layout;
}();

// A one-byte flag of the older layouts is set by 1 only; a bit by itself.
bool isSet(const Field &field, const QByteArray &record)
{
    const QVariant value = field.decode(record);
    return field.codec() == Field::Codec::Bit ? value.toBool() : value.toInt() == 1;
}

// Counterpart of isSet: a byte flag is written as exactly 0 or 1, because isSet takes no other
// value than 1 as set.
void setFlag(const Field &field, QByteArray &record, bool on)
{
    if (field.codec() == Field::Codec::Bit)
        field.encode(record, on);
    else
        field.encode(record, on ? 1 : 0);
}

const char *const delayNames[] = {"Invalid", "100ms", "300ms", "500ms", "1000ms",
                                  "2000ms",  "3000ms", "4000ms", "5000ms"};

} // namespace

QString formatText(Format format)
{
    return format == Format::Hex ? QStringLiteral("HEX") : QStringLiteral("ASCII");
}

Format formatOf(const QString &text)
{
    return text == QLatin1String("HEX") ? Format::Hex : Format::Ascii;
}

QString endingText(Ending ending)
{
    switch (ending) {
    case Ending::Cr: return QStringLiteral("<CR>");
    case Ending::CrLf: return QStringLiteral("<CR+LF>");
    default: return QStringLiteral("NONE");
    }
}

Ending endingOf(const QString &text)
{
    if (text == QLatin1String("<CR>"))
        return Ending::Cr;
    if (text == QLatin1String("<CR+LF>"))
        return Ending::CrLf;
    return Ending::None;
}

QByteArray endingBytes(Ending ending)
{
    switch (ending) {
    case Ending::Cr: return QByteArray("\r");
    case Ending::CrLf: return QByteArray("\r\n");
    default: return QByteArray();
    }
}

// Takes off one ending at most: "A\r\r" becomes "A\r" with Cr. A lone LF is no ending and stays in
// the data.
Ending splitEnding(QByteArray &data)
{
    if (data.endsWith("\r\n")) {
        data.chop(2);
        return Ending::CrLf;
    }
    if (data.endsWith('\r')) {
        data.chop(1);
        return Ending::Cr;
    }
    return Ending::None;
}

QString hexText(const QByteArray &bytes)
{
    QStringList pieces;
    // The cast to uchar keeps bytes from 0x80 up from being sign-extended where char is signed.
    // Bytes 0x0A and 0xFF give "0A,FF".
    for (char byte : bytes)
        pieces << QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return pieces.join(QLatin1Char(','));
}

// For example "1F, 2g,,123" gives 0x1F, 0x02 and 0x23: the blank is skipped, "g" ends its piece,
// the empty piece gives nothing, and 0x123 keeps its low byte.
QByteArray parseHex(const QString &text)
{
    QByteArray bytes;
    const QStringList pieces = text.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        int at = 0;
        while (at < piece.size() && piece.at(at).isSpace())
            ++at;
        uint value = 0;
        bool any = false;
        for (; at < piece.size(); ++at) {
            const int digit = QStringLiteral("0123456789abcdef").indexOf(piece.at(at).toLower());
            if (digit < 0)
                break;
            value = (value << 4) | uint(digit);
            any = true;
        }
        if (any)
            bytes.append(char(value & 0xFF));
    }
    return bytes;
}

QString deviceText(const QByteArray &bytes)
{
    char text[256] = {};
    // The count is capped at 255 so that the copy is not asked to fill the last byte of the zeroed
    // buffer, which fromUtf8 needs as a terminator.
    copyDeviceText(text, reinterpret_cast<const uchar *>(bytes.constData()), qMin(bytes.size(), 255), false);
    return QString::fromUtf8(text);
}

// The reference is to a constant of this file that lives as long as the program, so callers may
// hold it.
const Layout &serialToBus(int deviceType)
{
    return deviceType == 1201 ? olderSerialToBus : newerSerialToBus;
}

const Layout &busToSerial(int deviceType)
{
    return deviceType == 1201 ? olderBusToSerial : newerBusToSerial;
}

int wireIndex(int deviceType, int number)
{
    return deviceType == 1201 ? number : number - 1;
}

// *shown is assigned only on success; after false it still holds what the caller put there.
bool decode(const Layout &layout, const QByteArray &record, Shown *shown)
{
    // Checked before the length is decoded. In the older layouts the length is the last byte, so
    // this asks for the whole record; in the newer ones it stands before the data, and a record
    // cut short after its string still passes. A newer serial-to-bus record with length 5 needs 8
    // bytes, not 56.
    if (record.size() < layout.length.end())
        return false;
    int count = layout.length.decode(record).toInt();
    if (layout.emptyMark && count == 0xFF)
        count = 0;
    // A length past its field or past what arrived is no record of this kind.
    if ((layout.emptyMark && count > layout.dataWidth) || layout.dataOffset + count > record.size())
        return false;
    Shown result;
    if (layout.hasDelay) {
        result.delayCode = layout.delay.decode(record).toInt();
        // The byte also carries the HEX flag: 0x83 is HEX with delay code 3, which is "500ms".
        if (layout.delayInLowNibble)
            result.delayCode &= 0x0F;
    } else {
        result.valid = isSet(layout.enable, record);
    }
    result.format = isSet(layout.hex, record) ? Format::Hex : Format::Ascii;
    QByteArray data = record.mid(layout.dataOffset, count);
    // Where HEX takes no ending, a trailing 0x0D is data. Bytes 41 0D in HEX show as "41,0D" with
    // no ending on the older layouts, and as "41" with <CR> on the newer ones.
    if (result.format == Format::Ascii || layout.hexTakesEnding)
        result.ending = splitEnding(data);
    result.text = result.format == Format::Hex ? hexText(data) : deviceText(data);
    result.bytes = data;
    *shown = result;
    return true;
}

QString delayText(int code)
{
    return QString::fromLatin1(delayNames[code >= 1 && code <= 8 ? code : 0]);
}

// A text outside the list gives 0, the code of "Invalid". A code such as 9 is therefore not
// restored by way of its text: it shows as "Invalid" and comes back as 0.
int delayCode(const QString &text)
{
    for (int code = 1; code <= 8; ++code) {
        if (text == QLatin1String(delayNames[code]))
            return code;
    }
    return 0;
}

QStringList delayTexts()
{
    QStringList texts;
    for (const char *name : delayNames)
        texts << QString::fromLatin1(name);
    return texts;
}

QByteArray stringBytes(Format format, const QString &text)
{
    if (format == Format::Hex)
        return parseHex(text);
    // The ending is a field of its own and is added by encode, so line breaks inside typed text
    // are dropped here.
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    plain.remove(QLatin1Char('\n'));
    return plain.toUtf8();
}

// Layouts with whole-byte flags come back unchanged. With bit flags, a newer bus-to-serial byte of
// 0xF3 becomes 0x83: HEX and delay 3 stay, the bits between are cleared.
QByteArray asWritten(const Layout &layout, const QByteArray &record)
{
    QByteArray out = record;
    const auto bits = [](const Field &field) { return field.width() > 0 && field.codec() == Field::Codec::Bit; };
    const bool enableBit = !layout.hasDelay && bits(layout.enable);
    const bool hexBit = bits(layout.hex);
    // Both flag bytes are cleared before either flag is set again. In the newer serial-to-bus
    // layout they are the same byte, so clearing one later would wipe the other. The values set
    // come from record, not from out.
    if (enableBit && out.size() > layout.enable.offset())
        out[layout.enable.offset()] = 0;
    if (hexBit && out.size() > layout.hex.offset())
        out[layout.hex.offset()] = 0;
    if (enableBit)
        setFlag(layout.enable, out, isSet(layout.enable, record));
    if (hexBit) {
        setFlag(layout.hex, out, isSet(layout.hex, record));
        // The delay code shares the HEX flag's byte.
        if (layout.hasDelay && layout.delayInLowNibble)
            layout.delay.encode(out, (layout.delay.decode(out).toInt() & 0xF0)
                                         | (layout.delay.decode(record).toInt() & 0x0F));
    }
    return out;
}

QByteArray withFirstField(const Layout &layout, const QByteArray &record, bool valid, int delayCode)
{
    QByteArray out = asWritten(layout, record);
    if (!layout.hasDelay)
        setFlag(layout.enable, out, valid);
    else if (layout.delayInLowNibble)
        layout.delay.encode(out, (layout.delay.decode(out).toInt() & 0xF0) | (delayCode & 0x0F));
    else
        layout.delay.encode(out, delayCode & 0xFF);
    return out;
}

QByteArray withFormat(const Layout &layout, const QByteArray &record, Format format)
{
    // Starts from the record as given; clearing spare flag bits is left to asWritten.
    QByteArray out = record;
    setFlag(layout.hex, out, format == Format::Hex);
    return out;
}

QByteArray encode(const Layout &layout, const QByteArray &keys, bool valid, int delayCode, Format format,
                  const QByteArray &string, Ending ending, bool fitByCutting)
{
    // The zero fill covers the unused data bytes and any key the caller did not supply.
    QByteArray record(layout.recordLength, '\0');
    record.replace(0, qMin(keys.size(), layout.keyBytes), keys.left(layout.keyBytes));
    // The delay goes in before the HEX flag because it writes a whole byte, which in the newer
    // layout holds that flag too.
    if (layout.hasDelay)
        layout.delay.encode(record, delayCode & (layout.delayInLowNibble ? 0x0F : 0xFF));
    else
        setFlag(layout.enable, record, valid);
    setFlag(layout.hex, record, format == Format::Hex);

    const QByteArray end = format == Format::Hex && !layout.hexTakesEnding ? QByteArray() : endingBytes(ending);
    // With <CR+LF> this is 48 bytes in the older layouts and 51 in the newer ones.
    const int room = layout.dataWidth - end.size();
    QByteArray fitted = string;
    if (fitByCutting) {
        const int limit = qMin(layout.stringLimit, room);
        fitted = format == Format::Hex ? string.left(limit)
                                       : TextCut::withinUtf8Bytes(QString::fromUtf8(string), limit).toUtf8();
    }
    // A string kept as it was read is never shortened behind the user's back.
    if (fitted.size() > room)
        return QByteArray();
    const QByteArray data = fitted + end;
    // As many bytes are replaced as are put in, so the record keeps its length and fields behind
    // the data do not move.
    record.replace(layout.dataOffset, data.size(), data);
    layout.length.encode(record, data.size());
    return record;
}

} // namespace SerialString
