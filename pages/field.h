#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

// The device as a gate sees it: its type and the firmware version last read,
// as a number and as the text the device sent.
struct DeviceState
{
    int type = 0;
    float version = 0.0f;
    QString versionText;
};

// Whether a block or field exists on a device. Versions are compared as
// single-precision floats, so 2.05 means the float nearest to 2.05.
using Gate = std::function<bool(const DeviceState &)>;

namespace Gates {
Gate firmwareAtLeast(float version);
// Only the listed types need the version; every other type passes.
Gate firmwareAtLeastFor(const QVector<int> &types, float version);
} // namespace Gates

// One item of a table of wire values: the byte the device keeps and the text shown.
struct Choice
{
    int wire;
    QString text;
};

// How a field is edited on the page. FlagChecks: a check box per choice, the
// value the sum of the wire values of the boxes ticked (a set of mode bits).
// Date: a calendar day, blank while the editor holds none.
enum class EditorKind { Automatic, LineEdit, Combo, Radio, Check, Spin, Label, FlagChecks, Slider, Date };

// One value in a record: where its bytes lie, how they become what the page
// shows (and back), the range that also caps the editor, the widget it binds
// to and an optional gate. Shown values are int for numbers and choices, bool
// for flags, double for floats and QString for texts and addresses.
class Field
{
public:
    enum class Codec { Unsigned, Signed, BigEndianFloat, Flag, InvertedFlag, Ipv4, Text, Hex, Bit, DaySet, MinuteOfDay, Bcd, Date, BcdDate };

    Field() = default;

    static Field u8(int offset) { return Field(Codec::Unsigned, offset, 1); }
    static Field s8(int offset) { return Field(Codec::Signed, offset, 1).range(-128, 127); }
    static Field u16be(int offset) { return Field(Codec::Unsigned, offset, 2).range(0, 65535); }
    static Field u16le(int offset) { return Field(Codec::Unsigned, offset, 2).range(0, 65535).littleEndian(); }
    static Field s16be(int offset) { return Field(Codec::Signed, offset, 2).range(-32768, 32767); }
    static Field u32be(int offset) { return Field(Codec::Unsigned, offset, 4).range(0, 2147483647); }
    static Field f32be(int offset) { return Field(Codec::BigEndianFloat, offset, 4); }
    // Non-zero is on; written as 1 or 0.
    static Field flag(int offset) { return Field(Codec::Flag, offset, 1); }
    // Zero is on; written as 0 for on and 1 for off.
    static Field invertedFlag(int offset) { return Field(Codec::InvertedFlag, offset, 1); }
    // One bit of a byte (0 lowest); the byte's other bits go back as they were.
    static Field bit(int offset, int bit);
    // The days of a week: shown Monday in bit 0 to Sunday in bit 6, stored
    // Sunday in bit 0, Monday to Saturday in bits 1 to 6; bit 7 stays 0.
    static Field daySet(int offset) { return Field(Codec::DaySet, offset, 1); }
    // Hour and minute (a two-item list) as hour x 60 + minute, high byte first.
    // The hour is not capped: 1500 minutes read as 25:00.
    static Field minuteOfDay(int offset) { return Field(Codec::MinuteOfDay, offset, 2); }
    // Two decimal digits in one byte, the tens in the high half (0x59 is
    // 59); a byte with a half above 9 reads as 0.
    static Field bcd(int offset) { return Field(Codec::Bcd, offset, 1).range(0, 99); }
    // A calendar day in three bytes: the year after 2000, the month, the day
    // (years 2000 to 2255). Bytes that name no day (31 February, month 0)
    // show as shownForNone; left alone they go back as they came.
    static Field date(int offset, const QDate &shownForNone);
    // The same as three BCD bytes: day, month, year after 2000 (to 2099).
    static Field bcdDate(int offset, const QDate &shownForNone);
    // A date whose bytes name no day is said in its edit as they came
    // ("31/02/2024") until the user touches it, in place of shownForNone
    // (which decode still gives).
    Field &noDaySaidAsRead();
    static Field ipv4(int offset) { return Field(Codec::Ipv4, offset, 4); }
    // UTF-8 of at most width bytes, cut at a character boundary, zero-filled.
    static Field text(int offset, int width) { return Field(Codec::Text, offset, width); }
    // Upper-case hex pairs joined by separator (a MAC).
    static Field hex(int offset, int width, const QString &separator = QStringLiteral("-"));

    Field &range(int minimum, int maximum);
    Field &choices(QVector<Choice> items);
    // Shown as the wire value plus amount (a wire 0 shown as 10 is plus(10)).
    Field &plus(int amount);
    // Seconds on the wire, minutes on the page.
    Field &secondsAsMinutes();
    // A text of the whole width that, when shorter, ends in one NUL; the
    // bytes after that NUL go back as they were read.
    Field &endsWithNul();
    // A text whose reply may end before it: no bytes are an empty text.
    Field &mayBeEmpty();
    // A text read one character per byte (Latin-1) up to its first zero
    // byte; written as UTF-8 like any text.
    Field &latin1();
    Field &gate(Gate condition);
    // While condition holds, the field is read and written as encoding (its
    // own offset, width, codec, range and choices) in the same editor; the
    // first of these whose condition holds counts, else the field as
    // declared. The declared field's gate still decides whether it exists.
    Field &encodedAs(Gate condition, Field encoding);
    // The field stays in the record (read and written) but its editor and
    // label are shown only while condition holds.
    Field &visibleWhen(Gate condition);
    // A value must be given: a save while the editor holds none (no choice,
    // an empty text) stops with message.
    Field &required(const QString &message);
    // A float that may go out without a number (left empty it is 0): a text
    // typed that is no number ("-", past a float's range) stops a save with
    // message.
    Field &numberOrEmpty(const QString &message);
    // A subnet or device number: one given above 254 (255 reaches every
    // device) stops a save with message; one left as read goes back as read.
    Field &busNumber(const QString &message);
    Field &shownAs(EditorKind kind);
    // printf form of a label's value, such as "%.2f(V)" (and of a float in a line edit).
    Field &format(const QString &text);

    Codec codec() const { return kind; }
    int offset() const { return start; }
    int width() const { return size; }
    int end() const { return start + size; }
    int minimum() const { return low; }
    int maximum() const { return high; }
    // The days a date field can hold.
    QDate firstDay() const { return QDate(2000, 1, 1); }
    QDate lastDay() const { return kind == Codec::BcdDate ? QDate(2099, 12, 31) : QDate(2255, 12, 31); }
    // The day decode gives for bytes that name none (shownForNone).
    QDate dayForNone() const { return noDay; }
    const QVector<Choice> &choiceList() const { return items; }
    EditorKind editor() const;
    const QString &labelFormat() const { return printfFormat; }
    bool isPresent(const DeviceState &device) const { return !condition || condition(device); }
    bool isVisible(const DeviceState &device) const { return isPresent(device) && (!shownWhen || shownWhen(device)); }
    // The field as this device reads and writes it (see encodedAs).
    Field encodingFor(const DeviceState &device) const;
    bool hasEncodings() const { return !encodings.empty(); }
    bool isRequired() const { return !requiredText.isEmpty(); }
    const QString &requiredMessage() const { return requiredText; }
    // The message of a value the field cannot go out with: none given
    // (required), or a text that is no number; empty: every value goes.
    const QString &refusalMessage() const { return requiredText.isEmpty() ? notNumberText : requiredText; }
    bool isBusNumber() const { return !busNumberText.isEmpty(); }
    const QString &busNumberMessage() const { return busNumberText; }
    // Whether a gate decides the field's presence or visibility.
    bool isGated() const { return bool(condition) || bool(shownWhen); }
    bool isNumber() const { return kind == Codec::Unsigned || kind == Codec::Signed || kind == Codec::Bcd; }

    // The bytes a read needs before this field can be shown: a text may
    // arrive shorter than its width, but not empty unless mayBeEmpty.
    int needed() const;
    // The shown value; invalid when the record does not reach the field.
    QVariant decode(const QByteArray &record) const;
    // The field as read where its editor cannot show it (date bytes that
    // name no day: 31 February, a month 0, a digit pair BCD has not, of a
    // date said so; a BCD byte that is no digit pair), as the bytes came
    // ("31/02/2024", "5A"); empty where decode shows it.
    QString unshownText(const QByteArray &record) const;
    // Writes value into record, which grows to reach the field; bytes the
    // codec does not own are left as they are.
    void encode(QByteArray &record, const QVariant &value) const;
    // The shown value an empty editor stands for.
    QVariant emptyValue() const;
    // Puts the field's bytes of read into record as they came (a value left
    // as read). record grows to reach the field; bytes read does not reach
    // stay as they are.
    void copyRaw(QByteArray &record, const QByteArray &read) const;

private:
    // The day a date's bytes name; invalid where they name none.
    QDate dayNamed(const QByteArray &record) const;
    Field(Codec codec, int offset, int width)
        : kind(codec)
        , start(offset)
        , size(width)
    {
    }
    Field &littleEndian()
    {
        bigEndian = false;
        return *this;
    }
    qint64 wireNumber(const QByteArray &record) const;

    Codec kind = Codec::Unsigned;
    int start = 0;
    int size = 1;
    bool bigEndian = true;
    int low = 0;
    int high = 255;
    bool ranged = false;
    QVector<Choice> items;
    int shift = 0;
    int divisor = 1;
    bool nulEnded = false;
    bool emptyAllowed = false;
    bool byteChars = false;
    Gate condition;
    Gate shownWhen;
    struct Encoding
    {
        Gate when;
        std::shared_ptr<const Field> as;
    };
    std::vector<Encoding> encodings;
    QString requiredText;
    QString notNumberText;
    QString busNumberText;
    EditorKind shown = EditorKind::Automatic;
    QString printfFormat;
    QString joiner;
    int bitIndex = 0;
    QDate noDay;
    bool noDaySaid = false;
};

// A list led by a count byte: how many items of itemWidth bytes, starting at
// first, really arrived (never more than the count says).
int countedItems(const QByteArray &record, int countOffset, int first, int itemWidth);
