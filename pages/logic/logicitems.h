#pragma once

#include "field.h"
#include "logicfields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSpinBox;

class QComboBox;
class QLineEdit;

// A combo of an item over a code read: the item at index, or, where no item
// names it, the code said as read (its number) and taken as read until the
// user picks an item (or the page puts one there); then the item shown goes.
namespace LogicChoice {
void show(QComboBox *combo, int index, int code);
// No item and nothing said (a cleared page).
void clear(QComboBox *combo);
int take(const QComboBox *combo);
// An item current or a code said as read: something the combo sends (a
// refusal to save without a choice must let an untouched code through).
bool chosen(const QComboBox *combo);
// A state's byte as taken: the item's index or the code said as read; nothing
// chosen goes as 0.
int stateByte(int taken);
} // namespace LogicChoice

// The condition record of a logic block as a save sends it: a head of six
// bytes, the item mask (big-endian; 0x8000 = block valid), the relation, the
// delay and the items' bytes. A read's reply carries the same from the mask
// on, two bytes later (after its status byte and five bytes of its own).
namespace LogicRecord {
constexpr int maskOffset = 6;
constexpr quint16 validBit = 0x8000;
int byteAt(const QByteArray &record, int offset);
int wordAt(const QByteArray &record, int offset);
void putByte(QByteArray &record, int offset, int value);
void putWord(QByteArray &record, int offset, int value);
// Four bytes, big-endian (an IEEE single travels as its bits).
int longAt(const QByteArray &record, int offset);
void putLong(QByteArray &record, int offset, int value);
// A code summed in unsigned arithmetic, as the record keeps its low bytes:
// a value far out of its range wraps instead of overflowing.
inline int wrapped(quint32 code)
{
    return int(code & 0xFFFFu);
}
int floatBits(float value);
float bitsFloat(int bits);
// Whether a zone's float state says "on": its whole part is 1 or more (a
// device may send any bits, NaN and values no integer holds among them).
bool floatStateOn(int bits);
// The whole part of a float a device sent, within an int (NaN is 0).
int wholePart(float value);
// The head of a save for the block with this index.
QByteArray head(int index, int length);
} // namespace LogicRecord

// What a member's gates and forms see of the device: its type and the
// firmware job 1 read (GUI thread; the text is emptied when the page is cleared).
struct LogicFirmware
{
    int deviceType = 0;
    float version = 0.0f;
    QString text;
};

// The values of a block's condition as plain numbers: each item owns a slice
// of them, its check state first. The widgets are turned into them on the
// GUI thread, so a job encodes, decodes and compares numbers only.
using LogicValues = QVector<int>;

// One item of a block's condition: its check box, its bit of the mask, its
// bytes in the record, its widgets and the tip that names it when it changed.
class LogicItem
{
public:
    enum class Kind { Plain, FlagA, FlagB, Input, TimeWindow, Relation };

    virtual ~LogicItem();

    Kind kind() const { return itemKind; }
    quint16 bit() const { return maskBit; }
    const QString &changedText() const { return changed; }
    // The slice: the check state, then the item's own values.
    int valueCount() const { return 1 + ownValues; }
    ThreadCheckBox *checkBox() const { return check; }
    QGroupBox *groupBox() const { return box; }

    // Whether the device has the item (a firmware rule); without a gate, always.
    void setGate(Gate rule) { gate = std::move(rule); }
    // While offered() says no, the item is shown but its check box and
    // widgets stay disabled (its bit and bytes are still read and saved).
    void setOffered(std::function<bool()> offered) { offeredNow = std::move(offered); }
    // The firmware was read: an item whose form depends on it follows (GUI thread).
    virtual void firmwareChanged() {}
    bool present(const DeviceState &state) const { return !gate || gate(state); }
    // A text the device keeps beside the record (a flag's or an input's
    // comment): compared with the condition, not part of the record.
    virtual ThreadLineEdit *commentField() const { return nullptr; }
    // Captions that follow the device (volts or milliamperes).
    void setCheckText(const QString &text);
    virtual void setHint(const QString &text) { Q_UNUSED(text) }

    // The record side (any thread).
    void encode(const int *values, QByteArray &record, quint16 &mask) const;
    void decode(const QByteArray &record, quint16 mask, int *values) const;
    // After encode: the values the user left untouched since held was
    // read or saved go back as its bytes, also where their editors cannot
    // show them; a touched one goes out as the code of what its editor
    // holds. The check box changes the mask bit only.
    void keepUntouched(const QByteArray &held, const int *now, QByteArray &record) const;
    // The user's marks (UserMark) on the item's editors: its check box,
    // its values and its comment (cleared apart, when its own read lands).
    bool valueTouched(int index) const;
    bool touched() const;
    QVector<QWidget *> editors() const;
    void clearMarks();
    // The first record byte the item writes (-1: none within length).
    int firstByte(int length) const;

    // The widget side (GUI thread).
    QGroupBox *build(QWidget *page);
    void show(const int *values);
    void take(int *values) const;
    void reset();
    // The item's check box usable or not; its value widgets follow it when
    // the condition is usable, are all usable when not by check, else not.
    void setUsable(bool usable, bool followCheck);
    // The value widgets as their check box now says (a toggle).
    void followCheckBox();
    // Widgets a job may have left visible or not (the time window's rows).
    virtual void afterShow() {}

    // The kinds of item the logic pages have.
    // A state: its byte names its item; a byte no item names is said as read
    // (onlyOne is kept for the callers and no longer reads anything).
    static std::unique_ptr<LogicItem> state(const QString &text, quint16 bit, int offset, const QStringList &choices,
                                            const QString &changedText, bool onlyOne = false);
    // A flag by its number (a byte, kept within low..high) and its state
    // (Off or On, 0 or 1; another byte said as read), without a comment of its own.
    static std::unique_ptr<LogicItem> numberedFlag(const QString &text, quint16 bit, int numberOffset,
                                                   int stateOffset, int low, int high, const QString &changedText);
    // How a number of a range sits in the record.
    enum class Number {
        Byte, SignedByte, Word,
        Hundredths, // word; shown with two decimals
        Scaled,     // byte; shown with one decimal as the byte over the scale
        Float,      // IEEE single in four bytes; shown with one decimal
        Long        // four bytes, big-endian
    };
    using Scale = std::function<int()>;
    // Two numbers, From and To, kept within min..max.
    static std::unique_ptr<LogicItem> range(const QString &text, quint16 bit, int fromOffset, int toOffset,
                                            Number number, double min, double max, const QString &hint,
                                            const QString &changedText);
    static std::unique_ptr<LogicItem> range(const QString &text, quint16 bit, int fromOffset, int toOffset,
                                            Number number, const LogicFields::Limits &limits,
                                            const QString &hint, const QString &changedText,
                                            Scale scale = Scale());
    // Channel A more than channel B by a difference: three bytes from offset
    // (the channels' indexes, then the difference, scaled when a scale is given).
    static std::unique_ptr<LogicItem> compare(const QString &text, quint16 bit, int offset,
                                              const QStringList &channels, const QString &unit,
                                              const LogicFields::Limits &limits, const QString &changedText,
                                              Scale scale = Scale());
    // One time point: a mode (a clock time, a sun or prayer event), an offset
    // before or after the event, and hh:mm (four bytes from offset).
    static std::unique_ptr<LogicItem> timePoint(const QString &text, quint16 bit, int offset,
                                                const QString &changedText);
    // A daily window of hh:mm fields (two words of minutes) or a date window
    // of mm:dd fields (four bytes).
    static std::unique_ptr<LogicItem> clockWindow(quint16 bit, int offset);
    static std::unique_ptr<LogicItem> dateWindow(quint16 bit, int offset);
    static std::unique_ptr<LogicItem> week(quint16 bit, int offset);
    // The relation byte (non-zero AND) and the delay word in seconds.
    static std::unique_ptr<LogicItem> relation(int relationAt = 8, int delayAt = 9);

protected:
    LogicItem(Kind kind, quint16 bit, int ownValues, QString changedText);

    virtual void encodeOwn(const int *values, QByteArray &record) const = 0;
    virtual void decodeOwn(const QByteArray &record, int *values) const = 0;
    // Puts back the bytes read that the code of no edited own value reaches
    // (now: the own values the editors hold).
    void keepOwn(const QByteArray &read, const QVector<bool> &unedited, const int *now, QByteArray &record) const;
    // Marks in reached the record bytes own value index codes into.
    void reachedBy(int index, const int *now, QVector<bool> &reached) const;
    // The editors whose input changes own value index (call in buildOwn); a
    // value without any (one the record carries and no widget shows) is
    // never touched.
    void editsValue(int index, std::initializer_list<QWidget *> widgets);
    // A flag's row under its check box: "Status:" Off or On, "Flag NO:"
    // kept within low..high, and the range as a hint.
    void buildFlagRow(QGridLayout *grid, ThreadComboBox *&state, ThreadLineEdit *&number, int low, int high);
    // Per record byte, the bits encodeOwn writes.
    QByteArray writtenBits(const int *values, int length) const;
    virtual void buildOwn(QGridLayout *grid) = 0;
    virtual void showOwn(const int *values) = 0;
    virtual void takeOwn(int *values) const = 0;
    virtual void resetOwn() = 0;
    virtual void enableOwn(bool enabled, bool byMode) = 0;
    // False: values the record carries that have no widgets (no box is built).
    virtual bool hasBox() const { return true; }

    QString checkText;
    ThreadCheckBox *check = nullptr;
    QGroupBox *box = nullptr;
    QWidget *page = nullptr;

private:
    Kind itemKind;
    quint16 maskBit;
    int ownValues;
    QString changed;
    Gate gate;
    std::function<bool()> offeredNow;
    QVector<QVector<QWidget *>> valueEditors;
};

// Flag A or B: number (200 to 240), state, and beside the record its comment
// on the device and its room in the project.
class LogicFlagItem : public LogicItem
{
public:
    LogicFlagItem(bool flagB, quint16 bit, int numberOffset, int stateOffset);

    ThreadLineEdit *number = nullptr;
    ThreadComboBox *state = nullptr;
    ThreadLineEdit *comment = nullptr;
    QPushButton *saveComment = nullptr;
    ThreadComboBox *room = nullptr;

    static constexpr int lowest = 200;
    static constexpr int highest = 240;

    ThreadLineEdit *commentField() const override { return comment; }
    // The flag a record names: its number byte as it stands, also one
    // outside the field's 200 to 240.
    int numberIn(const QByteArray &record) const;

protected:
    void encodeOwn(const int *values, QByteArray &record) const override;
    void decodeOwn(const QByteArray &record, int *values) const override;
    void buildOwn(QGridLayout *grid) override;
    void showOwn(const int *values) override;
    void takeOwn(int *values) const override;
    void resetOwn() override;
    void enableOwn(bool enabled, bool byMode) override;

private:
    bool isB;
    int numberAt;
    int stateAt;
};

// A digital input: its state, and beside the record its comment on the
// device (index 0 is input 1), saved with its own button.
class LogicInputItem : public LogicItem
{
public:
    LogicInputItem(int index, quint16 bit, int offset);

    int index() const { return inputIndex; }
    ThreadLineEdit *commentField() const override { return comment; }

    ThreadComboBox *state = nullptr;
    ThreadLineEdit *comment = nullptr;
    QPushButton *saveComment = nullptr;

protected:
    void encodeOwn(const int *values, QByteArray &record) const override;
    void decodeOwn(const QByteArray &record, int *values) const override;
    void buildOwn(QGridLayout *grid) override;
    void showOwn(const int *values) override;
    void takeOwn(int *values) const override;
    void resetOwn() override;
    void enableOwn(bool enabled, bool byMode) override;

private:
    int inputIndex;
    int at;
};

// The time window: start and end, each a mode (a clock time, sunrise, sunset
// or a prayer time), an offset before or after the event, and hh:mm.
// One row of them is a time point.
class LogicTimeWindowItem : public LogicItem
{
public:
    LogicTimeWindowItem(quint16 bit, int offset);
    LogicTimeWindowItem(const QString &text, quint16 bit, int offset, int rowCount, const QString &changedText);

    void afterShow() override;
    // What a change of a mode or offset combo shows (the user's change also
    // resets the offset).
    void modeChanged(int row, bool byUser);
    void offsetChanged(int row);

    struct Row
    {
        ThreadComboBox *mode = nullptr;
        ThreadComboBox *offset = nullptr;
        ThreadLabel *label = nullptr;
        ThreadSpinBox *hour = nullptr;
        ThreadLabel *colon = nullptr;
        ThreadSpinBox *minute = nullptr;
    };
    Row rows[2];

protected:
    void encodeOwn(const int *values, QByteArray &record) const override;
    void decodeOwn(const QByteArray &record, int *values) const override;
    void buildOwn(QGridLayout *grid) override;
    void showOwn(const int *values) override;
    void takeOwn(int *values) const override;
    void resetOwn() override;
    void enableOwn(bool enabled, bool byMode) override;

private:
    void showClock(int row, bool visible);
    int at;
    int count;
    bool showing = false;
    bool offsetReset[2] = {false, false};
};

// The live state of a block's condition: one line per entry, each worded
// from the status reply (bytes counted from its sub-command byte) and, where
// it needs them, the values last read of the item with a mask bit.
using LogicBaseline = std::function<LogicValues(quint16 bit)>;
using LogicStatusLine = std::function<QString(const QByteArray &reply, const LogicBaseline &baseline)>;

namespace LogicStatus {
LogicStatusLine runningTime(int offset);
// "<text> %s" with on (non-zero) or off.
LogicStatusLine state(const char *format, int offset, const char *on, const char *off);
LogicStatusLine signedValue(const char *format, int offset);
LogicStatusLine flag(const char *format, int offset);
// The device's clock; with the weekday byte after it when weekday is set.
LogicStatusLine currentTime(int offset, bool weekday = true);
// The clock after a caption of the member's own ("Current Time:").
LogicStatusLine clock(const char *caption, int offset);
// The name of the weekday byte: 1 Monday to 6 Saturday, any other Sunday.
LogicStatusLine weekday(int offset);
// "Room brightness ..." against the window of the item with bit.
LogicStatusLine brightness(int offset, quint16 bit);
// A gas reading by the kind of its sensor (the byte before the reading).
LogicStatusLine gas(int number, int offset);
} // namespace LogicStatus
