/*
 * Turns each logic condition between three forms: bytes in a record, an array of ints, and a group
 * of widgets. LogicItem::decode fills the array from a record and show puts it on screen; take and
 * encode go the other way, and keepUntouched then restores from the held record what the user's
 * edits did not reach. Slot 0 of the array is the check box and the item's own values follow, so
 * the Own overrides count theirs from 0. build creates the widgets and has to run before show,
 * take, reset or setUsable. LogicStatus makes functions that turn a status reply into a line of
 * text.
 */
#include "logicitems.h"

#include "choicereach.h"
#include "logicfields.h"
#include "spinreach.h"
#include "spintime.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <cstring>
#include <limits>

namespace LogicChoice {

namespace {
// Dynamic property on the combo box itself, holding the index last shown. It keeps an index that
// the box cannot select because its list has no such entry.
const char *const heldIndex = "logicChoiceHeld";
}

// The index is what take gives back, the code is what the user reads when no entry fits. With two
// entries and index 7 the box gets -1 and the text of the code, while the property remembers 7.
void show(QComboBox *combo, int index, int code)
{
    const bool named = index >= 0 && index < combo->count();
    combo->setProperty(heldIndex, index);
    ChoiceReach::showRead(combo, named ? index : -1, QString::number(code));
}

// The property goes back to -1 along with the selection, so that a code held from an earlier read
// cannot return through take.
void clear(QComboBox *combo)
{
    combo->setProperty(heldIndex, -1);
    ChoiceReach::showRead(combo, -1, QString());
}

// A selected entry wins; the held index counts only while nothing is selected and the box still
// says its as-read code. The result can be negative when nothing was chosen.
int take(const QComboBox *combo)
{
    if (combo->currentIndex() < 0 && ChoiceReach::saysAsRead(combo))
        return combo->property(heldIndex).toInt();
    return combo->currentIndex();
}

// A code without an entry counts as a choice too, so a box that shows one is not taken for an
// empty one.
bool chosen(const QComboBox *combo)
{
    return combo->currentIndex() >= 0 || ChoiceReach::saysAsRead(combo);
}

// Written straight into a byte, -1 would become 0xFF; nothing chosen is stored as 0 instead. Codes
// past the end of the list go through unchanged, so a held 7 is written as 7.
int stateByte(int taken)
{
    return taken < 0 ? 0 : taken;
}

} // namespace LogicChoice

namespace {

// Looks texts up in the "LogicPage" context, so a translation has to be filed there. A text
// without a translation comes back as it was passed in.
QString tr(const char *text)
{
    return QCoreApplication::translate("LogicPage", text);
}

using Number = LogicItem::Number;
using Scale = LogicItem::Scale;

// A typed number and its record value.
namespace LogicNumbers {

// The scale is called for Scaled only, so the other kinds may come with an empty one. Hundredths
// show 65535 as "655.35"; Scaled with a scale of 10 shows 25 as "2.5".
QString show(Number number, int value, const Scale &scale)
{
    switch (number) {
    case Number::Hundredths: return QString::number(value / 100.0, 'f', 2);
    case Number::Scaled: return QString::number(value / double(scale()), 'f', 1);
    // The int carries the bits of a float, not a rounded number. One decimal is shown, so a held
    // 21.37 reads as 21.4; it is keepUntouched that returns the full 21.37 when the field was not
    // edited.
    case Number::Float: return QString::asprintf("%.1f", double(LogicRecord::bitsFloat(value)));
    default: return QString::number(value);
    }
}

// The way back from show, as exact as the digits on screen. An empty text converts to 0 in each
// kind.
int take(Number number, const QString &text, const Scale &scale)
{
    // A product can land just below the whole number meant: 0.29 * 100 is 28.999999999999996 as a
    // double, which a plain cast would cut to 28, while lround gives 29.
    switch (number) {
    // Halves away from zero.
    case Number::Hundredths: return int(std::lround(text.toDouble() * 100));
    // Halves upwards; the record keeps the low byte.
    case Number::Scaled: return int(std::floor(double(text.toFloat()) * scale() + 0.5)) & 0xFF;
    // Gives the bit pattern as an int, which RangeItem then writes as four bytes without
    // converting it again.
    case Number::Float: return LogicRecord::floatBits(text.toFloat());
    default: return text.toInt();
    }
}

} // namespace LogicNumbers

// One byte picked from a list, where the index of the entry is the value of the byte. Entries may
// therefore be added at the end, but moving one changes what is written.
class StateItem : public LogicItem
{
public:
    StateItem(const QString &text, quint16 bit, int offset, QStringList choices, const QString &changedText)
        : LogicItem(Kind::Plain, bit, 1, changedText)
        , at(offset)
        , texts(std::move(choices))
    {
        // Only kept here: build makes the check box later and gives it this text.
        checkText = text;
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, at, LogicChoice::stateByte(values[0]));
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = LogicRecord::byteAt(record, at);
    }
    void buildOwn(QGridLayout *grid) override
    {
        combo = new ThreadComboBox(page);
        combo->addItems(texts);
        grid->addWidget(combo, 0, 1);
        grid->setColumnStretch(2, 1);
        editsValue(0, {combo});
    }
    // The byte and the index are the same number here, so the code shown for an unnamed value is
    // the value itself. A time window row passes index + 1 instead.
    void showOwn(const int *values) override { LogicChoice::show(combo, values[0], values[0]); }
    void takeOwn(int *values) const override { values[0] = LogicChoice::take(combo); }
    void resetOwn() override { LogicChoice::clear(combo); }
    void enableOwn(bool enabled, bool) override { combo->setEnabled(enabled); }

private:
    int at;
    QStringList texts;
    ThreadComboBox *combo = nullptr;
};

// A flag number and its state, each a byte; the number is typed.
class NumberedFlagItem : public LogicItem
{
public:
    // low and high bound what is typed and appear in the hint beside the field. decodeOwn does not
    // apply them, so a stored number outside them still reaches the array as it is.
    NumberedFlagItem(const QString &text, quint16 bit, int numberOffset, int stateOffset, int low, int high,
                     const QString &changedText)
        : LogicItem(Kind::Plain, bit, 2, changedText)
        , numberAt(numberOffset)
        , stateAt(stateOffset)
        , lowest(low)
        , highest(high)
    {
        checkText = text;
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, numberAt, values[0]);
        LogicRecord::putByte(record, stateAt, LogicChoice::stateByte(values[1]));
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = LogicRecord::byteAt(record, numberAt);
        values[1] = LogicRecord::byteAt(record, stateAt);
    }
    void buildOwn(QGridLayout *grid) override
    {
        buildFlagRow(grid, state, number, lowest, highest);
        grid->setRowStretch(2, 1);
        editsValue(0, {number});
        editsValue(1, {state});
    }
    void showOwn(const int *values) override
    {
        // Filled through SpinReach rather than with setText, because keepWithin asks
        // SpinReach::showsRead before it caps a text. A stored number beyond the limits can so
        // stay visible.
        SpinReach::showRead(number, QString::number(values[0]));
        LogicChoice::show(state, values[1], values[1]);
    }
    void takeOwn(int *values) const override
    {
        values[0] = number->text().toInt();
        values[1] = LogicChoice::take(state);
    }
    void resetOwn() override
    {
        // An emptied number is taken as 0 by takeOwn.
        number->setText(QString());
        LogicChoice::clear(state);
    }
    void enableOwn(bool enabled, bool) override
    {
        number->setEnabled(enabled);
        state->setEnabled(enabled);
    }

private:
    int numberAt;
    int stateAt;
    int lowest;
    int highest;
    ThreadLineEdit *number = nullptr;
    ThreadComboBox *state = nullptr;
};

// An item whose values are typed into line edits.
class EditsItem : public LogicItem
{
protected:
    // The list has its full length from the start but holds null pointers. The buildOwn of a
    // subclass must fill each entry before resetOwn or enableOwn walks over them.
    EditsItem(Kind kind, quint16 bit, int count, QString changedText)
        : LogicItem(kind, bit, count, std::move(changedText))
        , edits(count, nullptr)
    {
    }
    void resetOwn() override
    {
        // qAsConst keeps the loop from detaching, and so copying, the implicitly shared vector.
        for (ThreadLineEdit *edit : qAsConst(edits))
            edit->setText(QString());
    }
    void enableOwn(bool enabled, bool) override
    {
        for (ThreadLineEdit *edit : qAsConst(edits))
            edit->setEnabled(enabled);
    }

    // One edit for each own value, at the same index as that value.
    QVector<ThreadLineEdit *> edits;
};

// A From and a To value at two independent offsets. Both have the same Number kind, which decides
// the width in the record, the sign and the form on screen.
class RangeItem : public EditsItem
{
public:
    // A Scaled kind needs a scale that can be called, since both showing and taking a value call
    // it.
    RangeItem(const QString &text, quint16 bit, int fromOffset, int toOffset, Number kind,
              const LogicFields::Limits &limits, const QString &hint, const QString &changedText, Scale scale)
        : EditsItem(Kind::Plain, bit, 2, changedText)
        , at{fromOffset, toOffset}
        , number(kind)
        , limits(limits)
        , hintText(hint)
        , scale(std::move(scale))
    {
        checkText = text;
    }

    // Usable before and after build: the text is kept for buildOwn, and the label is changed only
    // if it exists.
    void setHint(const QString &text) override
    {
        hintText = text;
        if (hint)
            hint->setText(text);
    }

protected:
    // Float and Long take four bytes, Word and Hundredths two, the rest one. The widths have to
    // agree with the switch in decodeOwn, or the bytes of a neighbour are overwritten or misread.
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        for (int i = 0; i < 2; ++i) {
            if (number == Number::Float || number == Number::Long)
                LogicRecord::putLong(record, at[i], values[i]);
            else if (number == Number::Word || number == Number::Hundredths)
                LogicRecord::putWord(record, at[i], values[i]);
            else
                LogicRecord::putByte(record, at[i], values[i]);
        }
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        for (int i = 0; i < 2; ++i) {
            switch (number) {
            case Number::Byte:
            case Number::Scaled: values[i] = LogicRecord::byteAt(record, at[i]); break;
            // byteAt gives 0..255, so the sign has to be restored: 0xFB is 251 until qint8 makes
            // it -5. On the way out putByte keeps the low byte of -5, which is 0xFB again.
            case Number::SignedByte: values[i] = qint8(LogicRecord::byteAt(record, at[i])); break;
            case Number::Float:
            // A float stays in its bit form in the array, and only LogicNumbers turns it into text
            // and back.
            case Number::Long: values[i] = LogicRecord::longAt(record, at[i]); break;
            default: values[i] = LogicRecord::wordAt(record, at[i]); break;
            }
        }
    }
    void buildOwn(QGridLayout *grid) override
    {
        for (int i = 0; i < 2; ++i)
            edits[i] = new ThreadLineEdit(page);
        grid->addWidget(edits[0], 0, 1);
        grid->addWidget(new QLabel(tr("To"), page), 0, 2);
        grid->addWidget(edits[1], 0, 3);
        if (!hintText.isEmpty()) {
            hint = new ThreadLabel(hintText, page);
            LogicFields::contrast(hint);
            grid->addWidget(hint, 0, 4);
        }
        // Connected before keepOrdered, as slots run in the order of connection. Leaving an
        // emptied To first gives it the lower limit, then compares: with a minimum of 0, no text
        // for empty fields and From at 5, To becomes 0 and From follows to 0. The other way round
        // From would be compared with an empty text.
        LogicFields::keepWithin(edits[0], limits);
        LogicFields::keepWithin(edits[1], limits);
        LogicFields::keepOrdered(edits[0], edits[1]);
        editsValue(0, {edits[0]});
        editsValue(1, {edits[1]});
    }
    void showOwn(const int *values) override
    {
        // A plain setText, so the cap in keepWithin can act on a read value as well. Limits with
        // onlyTyped set leave it as it came.
        for (int i = 0; i < 2; ++i)
            edits[i]->setText(LogicNumbers::show(number, values[i], scale));
    }
    void takeOwn(int *values) const override
    {
        for (int i = 0; i < 2; ++i)
            values[i] = LogicNumbers::take(number, edits[i]->text(), scale);
    }

private:
    int at[2];
    Number number;
    LogicFields::Limits limits;
    QString hintText;
    Scale scale;
    ThreadLabel *hint = nullptr;
};

// Channel A more than channel B by a difference.
class CompareItem : public LogicItem
{
public:
    // Three bytes in a row from the offset: the first channel, the second channel and the
    // difference between them.
    CompareItem(const QString &text, quint16 bit, int offset, QStringList channels, const QString &unit,
                const LogicFields::Limits &limits, const QString &changedText, Scale scale)
        : LogicItem(Kind::Plain, bit, 3, changedText)
        , at(offset)
        , channelTexts(std::move(channels))
        , unitText(unit)
        , limits(limits)
        , scale(std::move(scale))
    {
        checkText = text;
    }

    // What other items show as a hint is the unit behind the difference here. It may be changed
    // before or after build.
    void setHint(const QString &text) override
    {
        unitText = text;
        if (unit)
            unit->setText(text);
    }

protected:
    // Having a scale is what makes the difference a scaled one. With a scale of 10 the byte 25
    // shows as "2.5"; without any scale it shows as "25".
    Number number() const { return scale ? Number::Scaled : Number::Byte; }

    void encodeOwn(const int *values, QByteArray &record) const override
    {
        for (int i = 0; i < 3; ++i)
            LogicRecord::putByte(record, at + i, values[i]);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        for (int i = 0; i < 2; ++i)
            values[i] = LogicRecord::byteAt(record, at + i);
        values[2] = LogicRecord::byteAt(record, at + 2);
    }
    void buildOwn(QGridLayout *grid) override
    {
        // The loop variable is a reference to the pointer, so each new box lands in the member
        // array and not in a copy.
        for (ThreadComboBox *&combo : channels) {
            combo = new ThreadComboBox(page);
            combo->addItems(channelTexts);
        }
        difference = new ThreadLineEdit(page);
        unit = new ThreadLabel(unitText, page);
        grid->addWidget(channels[0], 0, 1);
        grid->addWidget(new QLabel(tr("more than"), page), 0, 2);
        grid->addWidget(channels[1], 0, 3);
        grid->addWidget(difference, 0, 4);
        grid->addWidget(unit, 0, 5);
        LogicFields::keepWithin(difference, limits);
        editsValue(0, {channels[0]});
        editsValue(1, {channels[1]});
        editsValue(2, {difference});
    }
    void showOwn(const int *values) override
    {
        LogicChoice::show(channels[0], values[0], values[0]);
        LogicChoice::show(channels[1], values[1], values[1]);
        difference->setText(LogicNumbers::show(number(), values[2], scale));
    }
    void takeOwn(int *values) const override
    {
        values[0] = LogicChoice::take(channels[0]);
        values[1] = LogicChoice::take(channels[1]);
        values[2] = LogicNumbers::take(number(), difference->text(), scale);
    }
    void resetOwn() override
    {
        LogicChoice::clear(channels[0]);
        LogicChoice::clear(channels[1]);
        difference->setText(QString());
    }
    void enableOwn(bool enabled, bool) override
    {
        channels[0]->setEnabled(enabled);
        channels[1]->setEnabled(enabled);
        difference->setEnabled(enabled);
    }

private:
    int at;
    QStringList channelTexts;
    QString unitText;
    LogicFields::Limits limits;
    Scale scale;
    ThreadComboBox *channels[2] = {};
    ThreadLineEdit *difference = nullptr;
    ThreadLabel *unit = nullptr;
};

// Two rows of two number fields: a daily window (hh:mm, each row a word of
// minutes) or a date window (mm:dd, a byte each).
class WindowFieldsItem : public EditsItem
{
public:
    // The four values are the start row's two fields, then the end row's. Both forms fill four
    // bytes from the offset, so row r begins at offset + 2 * r in either case.
    WindowFieldsItem(bool clock, quint16 bit, int offset)
        : EditsItem(Kind::Plain, bit, 4, clock ? tr("The time has been changed!") : tr("The date has been changed!"))
        , isClock(clock)
        , at(offset)
    {
        checkText = clock ? tr("Time") : tr("Date");
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        for (int row = 0; row < 2; ++row) {
            if (isClock) {
                // 18:30 becomes 18 * 60 + 30 = 1110, stored as 0x04 0x56. The sum is made unsigned
                // because reachedBy also encodes extreme ints such as the smallest one, whose
                // signed product would overflow.
                LogicRecord::putWord(record, at + 2 * row, LogicRecord::wrapped(quint32(values[2 * row]) * 60u + quint32(values[2 * row + 1])));
            } else {
                LogicRecord::putByte(record, at + 2 * row, values[2 * row]);
                LogicRecord::putByte(record, at + 2 * row + 1, values[2 * row + 1]);
            }
        }
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        for (int row = 0; row < 2; ++row) {
            if (isClock) {
                // No limit is applied while decoding: a word of 1500 gives 25 hours and 0 minutes,
                // which encodeOwn turns into 1500 again.
                const int minutes = LogicRecord::wordAt(record, at + 2 * row);
                values[2 * row] = minutes / 60;
                values[2 * row + 1] = minutes % 60;
            } else {
                values[2 * row] = LogicRecord::byteAt(record, at + 2 * row);
                values[2 * row + 1] = LogicRecord::byteAt(record, at + 2 * row + 1);
            }
        }
    }
    void buildOwn(QGridLayout *grid) override
    {
        const char *const captions[2][2] = {{"Start Time:", "End Time:"}, {"Start Date:", "End Date:"}};
        // Grid row 0 belongs to the check box, so the windows use rows 1 and 2. The fields go into
        // columns 1 and 3, leaving column 2 for the colon.
        for (int row = 0; row < 2; ++row) {
            grid->addWidget(new QLabel(tr(captions[isClock ? 0 : 1][row]), page), 1 + row, 0);
            for (int i = 0; i < 2; ++i) {
                ThreadLineEdit *&edit = edits[2 * row + i];
                edit = new ThreadLineEdit(page);
                // hours 0..23 and minutes 0..59, or months 1..12 and days 1..31
                const int low = isClock ? 0 : 1;
                const int high = isClock ? (i == 0 ? 23 : 59) : (i == 0 ? 12 : 31);
                LogicFields::keepWithin(edit, low, high);
                grid->addWidget(edit, 1 + row, 1 + 2 * i);
                editsValue(2 * row + i, {edit});
            }
            grid->addWidget(new QLabel(QStringLiteral(":"), page), 1 + row, 2);
            grid->addWidget(new QLabel(isClock ? QStringLiteral("(hh:mm)") : QStringLiteral("(mm:dd)"), page),
                            1 + row, 4);
        }
        // build gave the spare height to row 1 for the sake of simpler items. Here that row holds
        // fields, so the stretch moves to row 3, below both windows.
        grid->setRowStretch(1, 0);
        grid->setRowStretch(3, 1);
    }
    void showOwn(const int *values) override
    {
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(QString::number(values[i]));
    }
    void takeOwn(int *values) const override
    {
        for (int i = 0; i < 4; ++i)
            values[i] = edits[i]->text().toInt();
    }

private:
    bool isClock;
    int at;
};

// Monday first on screen; the byte counts from Sunday (bit 0).
class WeekItem : public LogicItem
{
public:
    // Seven values of 0 or 1, Monday first, packed into the single byte at the offset.
    WeekItem(quint16 bit, int offset)
        : LogicItem(Kind::Plain, bit, 7, tr("The week has been changed!"))
        , at(offset)
    {
        checkText = tr("Week");
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        int byte = 0;
        for (int day = 0; day < 7; ++day) {
            // The shift turns the screen order into the bit order: Monday (0) gives bit 1,
            // Saturday (5) bit 6, and Sunday (6) wraps round to bit 0. Monday and Sunday together
            // make 0x03.
            if (values[day])
                byte |= 1 << ((day + 1) % 7);
        }
        LogicRecord::putByte(record, at, byte);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        const int byte = LogicRecord::byteAt(record, at);
        // Bit 7 belongs to no day and is not decoded. If no day was touched, keepUntouched brings
        // it back with the rest of the byte.
        for (int day = 0; day < 7; ++day)
            values[day] = (byte >> ((day + 1) % 7)) & 1;
    }
    void buildOwn(QGridLayout *grid) override
    {
        static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                            "Sunday"};
        for (int day = 0; day < 7; ++day) {
            days[day] = new ThreadCheckBox(tr(names[day]), page);
            grid->addWidget(days[day], 1, day);
            editsValue(day, {days[day]});
        }
        grid->setRowStretch(2, 1);
    }
    void showOwn(const int *values) override
    {
        for (int day = 0; day < 7; ++day)
            days[day]->setChecked(values[day]);
    }
    void takeOwn(int *values) const override
    {
        for (int day = 0; day < 7; ++day)
            values[day] = days[day]->isChecked() ? 1 : 0;
    }
    void resetOwn() override
    {
        for (ThreadCheckBox *day : days)
            day->setChecked(false);
    }
    void enableOwn(bool enabled, bool) override
    {
        for (ThreadCheckBox *day : days)
            day->setEnabled(enabled);
    }

private:
    int at;
    ThreadCheckBox *days[7] = {};
};

// AND or OR, and the delay; always part of the condition (no box, no bit).
class RelationItem : public LogicItem
{
public:
    // A mask bit of 0 means no check box, and slot 0 of the array then counts as on. The four own
    // values are 1 for AND or 0 for OR, then the hours, minutes and seconds of the delay.
    RelationItem(int relationOffset, int delayOffset)
        : LogicItem(Kind::Relation, 0, 4, tr("The relation has been changed!"))
        , relationAt(relationOffset)
        , delayAt(delayOffset)
    {
    }

protected:
    const int relationAt;
    const int delayAt;

    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, relationAt, values[0] ? 1 : 0);
        // 1:02:03 becomes 3600 + 120 + 3 = 3723, stored as 0x0E 0x8B. As with the minutes of a
        // clock window, unsigned arithmetic lets the probing in reachedBy pass huge values without
        // signed overflow.
        LogicRecord::putWord(record, delayAt,
                             LogicRecord::wrapped(quint32(values[1]) * 3600u + quint32(values[2]) * 60u + quint32(values[3])));
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        // Any byte other than 0 means AND, so a stored 5 is shown like 1. It still goes back as 5
        // as long as neither button is touched.
        values[0] = LogicRecord::byteAt(record, relationAt) != 0 ? 1 : 0;
        const int seconds = LogicRecord::wordAt(record, delayAt);
        values[1] = seconds / 3600;
        values[2] = (seconds - values[1] * 3600) / 60;
        // The hours need no subtracting here, since 3600 is a multiple of 60: 3723 % 60 is 3.
        values[3] = seconds % 60;
    }
    void buildOwn(QGridLayout *grid) override
    {
        andButton = new ThreadRadioButton(tr("AND"), page);
        orButton = new ThreadRadioButton(tr("OR"), page);
        andButton->setChecked(true);
        auto *choice = new QHBoxLayout;
        choice->addWidget(andButton);
        choice->addWidget(orButton);
        choice->addStretch(1);
        grid->addLayout(choice, 0, 0);
        auto *delay = new QGridLayout;
        delay->addWidget(new QLabel(tr("Delay Time(hh:mm:ss):"), page), 0, 0);
        for (int i = 0; i < 3; ++i) {
            spins[i] = new ThreadSpinBox(page);
            // The delay is a 16-bit count of seconds. 17:59:59 is 64799 and fits, whereas 65535 is
            // 18:12:15, so an hour of 18 would fit only in part.
            spins[i]->setRange(0, i == 0 ? 17 : 59);
            delay->addWidget(spins[i], 0, 1 + 2 * i);
            if (i < 2)
                delay->addWidget(new QLabel(QStringLiteral(":"), page), 0, 2 + 2 * i);
        }
        delay->setColumnStretch(6, 1);
        grid->addLayout(delay, 1, 0);
        grid->setRowStretch(2, 1);
        // Both buttons stand for one value: a mark on either makes it count as touched.
        editsValue(0, {andButton, orButton});
        for (int i = 0; i < 3; ++i)
            editsValue(1 + i, {spins[i]});
        // A delay past 17:59:59 is shown as read until a box is touched.
        SpinTime::join({spins[0], spins[1], spins[2]});
    }
    void showOwn(const int *values) override
    {
        (values[0] ? andButton : orButton)->setChecked(true);
        for (int i = 0; i < 3; ++i)
            spins[i]->setValue(values[1 + i]);
    }
    void takeOwn(int *values) const override
    {
        values[0] = orButton->isChecked() ? 0 : 1;
        // A read delay such as 18:12:15 lies past the range of the hours box, so the shown number
        // is asked for, not the plain value of the spin box.
        for (int i = 0; i < 3; ++i)
            values[1 + i] = spins[i]->shownValue();
    }
    void resetOwn() override
    {
        andButton->setChecked(true);
        for (ThreadSpinBox *spin : spins)
            spin->setValue(0);
    }
    void enableOwn(bool enabled, bool) override
    {
        andButton->setEnabled(enabled);
        orButton->setEnabled(enabled);
        for (ThreadSpinBox *spin : spins)
            spin->setEnabled(enabled);
    }

private:
    ThreadRadioButton *andButton = nullptr;
    ThreadRadioButton *orButton = nullptr;
    ThreadSpinBox *spins[3] = {};
};

} // namespace

namespace LogicRecord {

// An offset outside the record reads as 0, so a short reply decodes to zeros instead of reading
// past its end. The cast to uchar keeps the result in 0..255, where a signed char would turn 0xFF
// into -1.
int byteAt(const QByteArray &record, int offset)
{
    return offset >= 0 && offset < record.size() ? uchar(record.at(offset)) : 0;
}

int wordAt(const QByteArray &record, int offset)
{
    // High byte first: 0x01 0x2C is 300. If the record ends between the two bytes, the missing low
    // byte counts as 0.
    return byteAt(record, offset) << 8 | byteAt(record, offset + 1);
}

// A write outside the record is dropped and the record never grows. Only the low eight bits are
// kept, so 300 is stored as 0x2C; putWord and the signed values depend on that.
void putByte(QByteArray &record, int offset, int value)
{
    if (offset >= 0 && offset < record.size())
        record[offset] = char(value);
}

// High byte first, matching wordAt: 300 is written as 0x01 0x2C. Bits above the sixteenth fall
// away in putByte.
void putWord(QByteArray &record, int offset, int value)
{
    putByte(record, offset, value >> 8);
    putByte(record, offset + 1, value);
}

// The high word is shifted as an unsigned number, since with its top bit set it would not fit a
// signed int.
int longAt(const QByteArray &record, int offset)
{
    return int(quint32(wordAt(record, offset)) << 16 | quint32(wordAt(record, offset + 2)));
}

// Two words, the high one first, so longAt gives back the same int, negative ones included.
void putLong(QByteArray &record, int offset, int value)
{
    putWord(record, offset, int(quint32(value) >> 16));
    putWord(record, offset + 2, value & 0xFFFF);
}

int floatBits(float value)
{
    quint32 bits;
    // Copying the bytes is the defined way to see a float's bits; reading it through an int
    // pointer would break the aliasing rules. 1.0f gives 0x3F800000.
    std::memcpy(&bits, &value, sizeof bits);
    return int(bits);
}

float bitsFloat(int bits)
{
    float value;
    const quint32 raw = quint32(bits);
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// Cuts towards zero, so -2.7 becomes -2. NaN gives 0 and values beyond an int are clamped, because
// converting either directly is undefined.
int wholePart(float value)
{
    if (std::isnan(value))
        return 0;
    // The bound is 2 to the power 31, which a float holds exactly. The largest int has no float of
    // its own and would round up to this number, so the test is made against the power itself.
    if (value >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return int(value);
}

// 0.5 is off and 1.0 is on. The bits of a NaN count as off, because a comparison with NaN is
// false.
bool floatStateOn(int bits)
{
    // Compared as a float: converting one out of an int's range is undefined.
    return bitsFloat(bits) >= 1.0f;
}

// A record of zeros with six starting bytes, the index standing in both byte 1 and byte 5. A
// length under six cuts the start short: index 3 and length 4 give 13 03 00 01 in hex.
QByteArray head(int index, int length)
{
    QByteArray record(length, '\0');
    const char start[] = {char(0x13), char(index), 0x00, 0x01, 0x01, char(index)};
    for (int i = 0; i < 6 && i < length; ++i)
        record[i] = start[i];
    return record;
}

} // namespace LogicRecord

// own counts the item's values without the check box, so the arrays passed to encode, decode, show
// and take need room for own + 1 ints.
LogicItem::LogicItem(Kind kind, quint16 bit, int own, QString changedText)
    : itemKind(kind)
    , maskBit(bit)
    , ownValues(own)
    , changed(std::move(changedText))
{
}

LogicItem::~LogicItem() = default;

// The own values are written even when the item is off; the mask alone tells whether it counts.
// The bit is only ever added here, so the caller has to start from a mask without it, and several
// items can share one mask.
void LogicItem::encode(const int *values, QByteArray &record, quint16 &mask) const
{
    if (maskBit && values[0])
        mask |= maskBit;
    encodeOwn(values + 1, record);
}

void LogicItem::decode(const QByteArray &record, quint16 mask, int *values) const
{
    // An item without a mask bit is reported as on, as it cannot be switched off.
    values[0] = maskBit ? ((mask & maskBit) ? 1 : 0) : 1;
    decodeOwn(record, values + 1);
}

// Each value the user left untouched goes back as held; switching the item
// on or off changes its mask bit only.
void LogicItem::keepUntouched(const QByteArray &held, const int *now, QByteArray &record) const
{
    QVector<bool> unedited(ownValues);
    bool any = false;
    for (int i = 0; i < ownValues; ++i) {
        unedited[i] = !valueTouched(i);
        any = any || unedited.at(i);
    }
    // Works on a record that encode has already filled from the same values. When the user touched
    // each value, nothing is taken from the held record.
    if (any)
        keepOwn(held, unedited, now + 1, record);
}

// Ties widgets to an own value, counted without the check box. Null widgets and indexes out of
// range are passed over, and calling it again for the same index adds to its list.
void LogicItem::editsValue(int index, std::initializer_list<QWidget *> widgets)
{
    if (valueEditors.size() < ownValues)
        valueEditors.resize(ownValues);
    if (index < 0 || index >= ownValues)
        return;
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        UserMark::watch(widget);
        valueEditors[index] << widget;
    }
}

// A value with no widgets registered counts as untouched, and the held bytes may then replace what
// was taken from the screen. Each buildOwn therefore has to register each of its values.
bool LogicItem::valueTouched(int index) const
{
    for (const QWidget *widget : valueEditors.value(index)) {
        if (UserMark::isMarked(widget))
            return true;
    }
    return false;
}

// Wider than valueTouched: the check box and the comment field count here too.
bool LogicItem::touched() const
{
    for (const QWidget *widget : editors()) {
        if (UserMark::isMarked(widget))
            return true;
    }
    return false;
}

// The check box comes first and the comment field last. A widget registered for several values is
// listed once, so that callers do not handle it twice.
QVector<QWidget *> LogicItem::editors() const
{
    QVector<QWidget *> all;
    if (check)
        all << check;
    for (const QVector<QWidget *> &widgets : valueEditors) {
        for (QWidget *widget : widgets) {
            if (!all.contains(widget))
                all << widget;
        }
    }
    if (commentField())
        all << commentField();
    return all;
}

// The comment beside the record is read on its own: its mark is left.
void LogicItem::clearMarks()
{
    for (QWidget *widget : editors()) {
        if (widget != commentField())
            UserMark::clear(widget);
    }
}

// A byte the code of no touched value reaches goes back as read (the bits
// the item writes there): hour and minute sharing a word of minutes keep it
// only both untouched, while the other row's word stays as read.
void LogicItem::keepOwn(const QByteArray &read, const QVector<bool> &unedited, const int *now,
                        QByteArray &record) const
{
    // Starts with no byte reached, then each touched value adds the bytes it can alter. A value
    // missing from the list counts as untouched.
    QVector<bool> reached(record.size(), false);
    for (int i = 0; i < ownValues; ++i) {
        if (!unedited.value(i, true))
            reachedBy(i, now, reached);
    }
    // Other items write into the same record, so only the bits this item writes may be put back;
    // the rest must stay as the others left them.
    const QByteArray written = writtenBits(now, record.size());
    // The two records may differ in length; bytes past the shorter one are left as encoded.
    for (int i = 0; i < record.size() && i < read.size(); ++i) {
        if (reached.at(i))
            continue;
        const uchar bits = uchar(written.at(i));
        // With 0x0F as the item's bits, 0x35 in the record and 0xA2 as read, the high half stays
        // and the low half returns: 0x30 | 0x02 gives 0x32.
        record[i] = char((uchar(record.at(i)) & ~bits) | (uchar(read.at(i)) & bits));
    }
}

// The bytes that change as value index takes other values, the others as
// now: codes of a byte, a word, a float's bits, a sum of hours and minutes.
void LogicItem::reachedBy(int index, const int *now, QVector<bool> &reached) const
{
    // Probe values tried in place of the real one; a byte whose code differs for any of them
    // depends on this value. An encodeOwn must therefore accept any int without overflow, and a
    // new encoding needs probes here that move each byte it uses.
    static const int others[] = {0, 1, 2, 0x55, 0x7F, 0x80, 0xAA, 0xFF, 0x100, 0x5555, 0x7FFF, 0x8000, 0xFFFF,
                                 0x10000, 0xFFFFFF, 0x1000000, 0x7FFFFFFF, -1, std::numeric_limits<int>::min()};
    const int length = reached.size();
    QVector<int> values(now, now + ownValues);
    QByteArray code(length, '\0');
    // The code of the present values over zeros is the yardstick for the probes. Both sides start
    // from zeros, so bytes the item does not write compare equal.
    encodeOwn(values.constData(), code);
    for (const int other : others) {
        values[index] = other;
        QByteArray moved(length, '\0');
        encodeOwn(values.constData(), moved);
        for (int i = 0; i < length; ++i)
            reached[i] = reached.at(i) || moved.at(i) != code.at(i);
    }
}

// Encoded once over zeros and once over ones: a bit the encoding writes
// differs from one of them, whatever its value.
QByteArray LogicItem::writtenBits(const int *values, int length) const
{
    // For a written 0x5A both runs hold 0x5A, and 0x5A | ~0x5A is 0xFF: all eight bits. An
    // unwritten byte is 0x00 in one run and 0xFF in the other, which gives 0x00.
    QByteArray zeros(length, '\0');
    QByteArray ones(length, char(0xFF));
    encodeOwn(values, zeros);
    encodeOwn(values, ones);
    QByteArray bits(length, '\0');
    for (int i = 0; i < length; ++i)
        bits[i] = char(uchar(zeros.at(i)) | uchar(~uchar(ones.at(i))));
    return bits;
}

// Shared by the two flag items. It creates the widgets into the caller's pointers and limits the
// number, but registers no values: the caller has to call editsValue itself.
void LogicItem::buildFlagRow(QGridLayout *grid, ThreadComboBox *&state, ThreadLineEdit *&number, int low, int high)
{
    state = new ThreadComboBox(page);
    state->addItems({tr("Off"), tr("On")});
    number = new ThreadLineEdit(page);
    auto *hint = new QLabel(QStringLiteral("(%1~%2)").arg(low).arg(high), page);
    LogicFields::contrast(hint);
    grid->addWidget(new QLabel(tr("Status:"), page), 1, 0);
    grid->addWidget(state, 1, 1);
    grid->addWidget(new QLabel(tr("Flag NO:"), page), 1, 2);
    grid->addWidget(number, 1, 3);
    grid->addWidget(hint, 1, 4);
    LogicFields::keepWithin(number, low, high);
}

// Finds the lowest offset the item writes, so a flag with its number at 12 and its state at 10
// gives 10. It works before build, as encoding uses no widgets. -1 means the item writes nothing
// within the length.
int LogicItem::firstByte(int length) const
{
    const QVector<int> none(ownValues, 0);
    const QByteArray written = writtenBits(none.constData(), length);
    for (int i = 0; i < length; ++i) {
        if (written.at(i) != '\0')
            return i;
    }
    return -1;
}

QGroupBox *LogicItem::build(QWidget *owner)
{
    // Set before anything else, because buildOwn and buildFlagRow create their widgets on this
    // page.
    page = owner;
    if (!hasBox())
        return nullptr;
    box = new QGroupBox(itemKind == Kind::Relation ? tr("Relation") : QString(), owner);
    auto *grid = new QGridLayout(box);
    if (maskBit) {
        check = new ThreadCheckBox(checkText, owner);
        grid->addWidget(check, 0, 0);
        // Suits items that have a single row beside the check box; those with more rows move the
        // stretch further down in buildOwn.
        grid->setRowStretch(1, 1);
    }
    buildOwn(grid);
    if (check)
        UserMark::watch(check);
    // Asked only after buildOwn, which is where the flag and input items create their comment
    // edit.
    if (commentField())
        UserMark::watch(commentField());
    return box;
}

void LogicItem::show(const int *values)
{
    if (check)
        check->setChecked(values[0]);
    showOwn(values + 1);
}

// Without a check box slot 0 is 1, the same as decode gives for an item without a mask bit.
void LogicItem::take(int *values) const
{
    values[0] = check ? (check->isChecked() ? 1 : 0) : 1;
    takeOwn(values + 1);
}

void LogicItem::reset()
{
    if (check)
        check->setChecked(false);
    resetOwn();
}

// offeredNow can only take usability away, not grant it. With followCheck the own widgets also
// need the box ticked, while the check box itself stays usable so that it can be ticked.
void LogicItem::setUsable(bool usable, bool followCheck)
{
    if (offeredNow && !offeredNow())
        usable = false;
    if (check)
        check->setEnabled(usable);
    if (!followCheck || !check)
        enableOwn(usable, followCheck);
    else
        enableOwn(usable && check->isChecked(), true);
}

// For a change of the check box alone. An item without one keeps its widgets as they are.
void LogicItem::followCheckBox()
{
    if (check)
        enableOwn(check->isChecked(), true);
}

std::unique_ptr<LogicItem> LogicItem::state(const QString &text, quint16 bit, int offset, const QStringList &choices,
                                            const QString &changedText, bool onlyOne)
{
    // The byte goes as the item it names (or as read): which one means on is the device's.
    Q_UNUSED(onlyOne)
    return std::make_unique<StateItem>(text, bit, offset, choices, changedText);
}

std::unique_ptr<LogicItem> LogicItem::numberedFlag(const QString &text, quint16 bit, int numberOffset,
                                                   int stateOffset, int low, int high, const QString &changedText)
{
    return std::make_unique<NumberedFlagItem>(text, bit, numberOffset, stateOffset, low, high, changedText);
}

std::unique_ptr<LogicItem> LogicItem::range(const QString &text, quint16 bit, int fromOffset, int toOffset,
                                            Number number, double min, double max, const QString &hint,
                                            const QString &changedText)
{
    return range(text, bit, fromOffset, toOffset, number, LogicFields::Limits::fixed(min, max), hint, changedText);
}

std::unique_ptr<LogicItem> LogicItem::range(const QString &text, quint16 bit, int fromOffset, int toOffset,
                                            Number number, const LogicFields::Limits &limits,
                                            const QString &hint, const QString &changedText, Scale scale)
{
    return std::make_unique<RangeItem>(text, bit, fromOffset, toOffset, number, limits, hint, changedText,
                                       std::move(scale));
}

std::unique_ptr<LogicItem> LogicItem::compare(const QString &text, quint16 bit, int offset,
                                              const QStringList &channels, const QString &unit,
                                              const LogicFields::Limits &limits, const QString &changedText,
                                              Scale scale)
{
    return std::make_unique<CompareItem>(text, bit, offset, channels, unit, limits, changedText, std::move(scale));
}

// A time window with a single row, so it has four own values and the caption without start or end.
std::unique_ptr<LogicItem> LogicItem::timePoint(const QString &text, quint16 bit, int offset,
                                                const QString &changedText)
{
    return std::make_unique<LogicTimeWindowItem>(text, bit, offset, 1, changedText);
}

void LogicItem::setCheckText(const QString &text)
{
    checkText = text;
    if (check)
        check->setText(text);
}

std::unique_ptr<LogicItem> LogicItem::clockWindow(quint16 bit, int offset)
{
    return std::make_unique<WindowFieldsItem>(true, bit, offset);
}

std::unique_ptr<LogicItem> LogicItem::dateWindow(quint16 bit, int offset)
{
    return std::make_unique<WindowFieldsItem>(false, bit, offset);
}

std::unique_ptr<LogicItem> LogicItem::week(quint16 bit, int offset)
{
    return std::make_unique<WeekItem>(bit, offset);
}

std::unique_ptr<LogicItem> LogicItem::relation(int relationAt, int delayAt)
{
    return std::make_unique<RelationItem>(relationAt, delayAt);
}

// Flags

LogicFlagItem::LogicFlagItem(bool flagB, quint16 bit, int numberOffset, int stateOffset)
    : LogicItem(flagB ? Kind::FlagB : Kind::FlagA, bit, 2,
                flagB ? tr("The flag B has been changed!") : tr("The flag A has been changed!"))
    , isB(flagB)
    , numberAt(numberOffset)
    , stateAt(stateOffset)
{
    checkText = flagB ? tr("Flag B") : tr("Flag A");
}

void LogicFlagItem::encodeOwn(const int *values, QByteArray &record) const
{
    LogicRecord::putByte(record, numberAt, values[0]);
    LogicRecord::putByte(record, stateAt, LogicChoice::stateByte(values[1]));
}

void LogicFlagItem::decodeOwn(const QByteArray &record, int *values) const
{
    values[0] = LogicRecord::byteAt(record, numberAt);
    values[1] = LogicRecord::byteAt(record, stateAt);
}

// Reads the flag number straight from a record, without decoding the rest or touching the widgets.
int LogicFlagItem::numberIn(const QByteArray &record) const
{
    return LogicRecord::byteAt(record, numberAt);
}

void LogicFlagItem::buildOwn(QGridLayout *grid)
{
    buildFlagRow(grid, state, number, lowest, highest);
    comment = new ThreadLineEdit(page);
    TextCut::capUtf8Bytes(comment, 20);
    saveComment = new QPushButton(tr("Save Comment"), page);
    room = new ThreadComboBox(page);
    grid->addWidget(new QLabel(tr("Comment:"), page), 2, 0);
    grid->addWidget(comment, 2, 1, 1, 3);
    grid->addWidget(saveComment, 2, 4);
    grid->addWidget(new QLabel(tr("Room:"), page), 3, 0);
    grid->addWidget(room, 3, 1);
    // Row 1 holds the status line here, so the stretch that build put on it goes to row 4, under
    // the room.
    grid->setRowStretch(1, 0);
    grid->setRowStretch(4, 1);
    Q_UNUSED(isB)
    editsValue(0, {number});
    // Comment and room are not own values of the item, so encode and keepUntouched do not see
    // them.
    editsValue(1, {state});
}

void LogicFlagItem::showOwn(const int *values)
{
    SpinReach::showRead(number, QString::number(values[0]));
    LogicChoice::show(state, values[1], values[1]);
}

void LogicFlagItem::takeOwn(int *values) const
{
    values[0] = number->text().toInt();
    values[1] = LogicChoice::take(state);
}

void LogicFlagItem::resetOwn()
{
    number->setText(QString());
    comment->setText(QString());
    LogicChoice::clear(state);
}

void LogicFlagItem::enableOwn(bool enabled, bool)
{
    // The casts give the braced list one element type, as the widgets are of different classes.
    // The save button is not in the list and keeps its state.
    for (QWidget *widget : {static_cast<QWidget *>(state), static_cast<QWidget *>(number),
                            static_cast<QWidget *>(comment), static_cast<QWidget *>(room)})
        widget->setEnabled(enabled);
}

// Digital inputs

LogicInputItem::LogicInputItem(int index, quint16 bit, int offset)
    : LogicItem(Kind::Input, bit, 1, tr("The digital input %1 has been changed!").arg(index + 1))
    , inputIndex(index)
    , at(offset)
{
    // The index counts from 0 and the caption from 1, so index 0 is "Digital Input 1".
    checkText = tr("Digital Input %1").arg(index + 1);
}

void LogicInputItem::encodeOwn(const int *values, QByteArray &record) const
{
    LogicRecord::putByte(record, at, LogicChoice::stateByte(values[0]));
}

void LogicInputItem::decodeOwn(const QByteArray &record, int *values) const
{
    values[0] = LogicRecord::byteAt(record, at);
}

void LogicInputItem::buildOwn(QGridLayout *grid)
{
    state = new ThreadComboBox(page);
    state->addItems({tr("Disconnect"), tr("Connect")});
    comment = new ThreadLineEdit(page);
    TextCut::capUtf8Bytes(comment, 20);
    saveComment = new QPushButton(tr("Save Comment"), page);
    grid->addWidget(state, 0, 1);
    grid->addWidget(new QLabel(tr("Comment:"), page), 0, 2);
    grid->addWidget(comment, 0, 3);
    grid->addWidget(saveComment, 0, 4, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
    editsValue(0, {state});
}

void LogicInputItem::showOwn(const int *values)
{
    LogicChoice::show(state, values[0], values[0]);
}

void LogicInputItem::takeOwn(int *values) const
{
    values[0] = LogicChoice::take(state);
}

void LogicInputItem::resetOwn()
{
    LogicChoice::clear(state);
    comment->setText(QString());
}

// Its "Save Comment" stays usable.
void LogicInputItem::enableOwn(bool enabled, bool)
{
    state->setEnabled(enabled);
    comment->setEnabled(enabled);
}

// Time window

LogicTimeWindowItem::LogicTimeWindowItem(quint16 bit, int offset)
    : LogicTimeWindowItem(tr("Time"), bit, offset, 2, tr("The time has been changed!"))
{
}

// Each row has four values (mode, offset, hour, minute) and also four bytes (mode, offset, a word
// of minutes). That is why values and record both advance by 4 per row.
LogicTimeWindowItem::LogicTimeWindowItem(const QString &text, quint16 bit, int offset, int rowCount,
                                         const QString &changedText)
    : LogicItem(Kind::TimeWindow, bit, 4 * rowCount, changedText)
    , at(offset)
    , count(rowCount)
{
    checkText = text;
}

void LogicTimeWindowItem::encodeOwn(const int *values, QByteArray &record) const
{
    for (int row = 0; row < count; ++row) {
        const int *v = values + 4 * row;
        const int base = at + 4 * row;
        // The byte is the index + 1, so the second mode is stored as 2. Nothing chosen is -1, and
        // the unsigned addition wraps it to 0.
        LogicRecord::putByte(record, base, LogicRecord::wrapped(quint32(v[0]) + 1u));
        LogicRecord::putByte(record, base + 1, LogicRecord::wrapped(quint32(v[1]) + 1u));
        // 06:45 becomes 6 * 60 + 45 = 405, stored as 0x01 0x95.
        LogicRecord::putWord(record, base + 2, LogicRecord::wrapped(quint32(v[2]) * 60u + quint32(v[3])));
    }
}

void LogicTimeWindowItem::decodeOwn(const QByteArray &record, int *values) const
{
    // A mode or offset byte is its item's index + 1 (one no item names too).
    for (int row = 0; row < count; ++row) {
        int *v = values + 4 * row;
        const int base = at + 4 * row;
        // A stored 0 gives -1, nothing chosen. A stored 12 gives 11, past the nine modes; it is
        // kept in the array all the same, and showOwn displays it as code 12.
        v[0] = LogicRecord::byteAt(record, base) - 1;
        v[1] = LogicRecord::byteAt(record, base + 1) - 1;
        const int minutes = LogicRecord::wordAt(record, base + 2);
        v[2] = minutes / 60;
        v[3] = minutes % 60;
    }
}

void LogicTimeWindowItem::buildOwn(QGridLayout *grid)
{
    // The order of both lists is part of the record format, because index + 1 is what gets stored.
    // Index 0 is also special in the code: the first mode is a plain clock time, and the first
    // offset needs no clock.
    const QStringList modeTexts{tr("Time"), tr("Sunrise"), tr("Sunset"), tr("Fajr"), tr("Pray-Sunrise"),
                                tr("Dhuhr"), tr("Asr"), tr("Maghrib"), tr("Isha")};
    const QStringList offsetTexts{tr("At Point"), tr("Before"), tr("After")};
    for (int r = 0; r < count; ++r) {
        Row &row = rows[r];
        row.mode = new ThreadComboBox(page);
        row.mode->addItems(modeTexts);
        row.offset = new ThreadComboBox(page);
        row.offset->addItems(offsetTexts);
        row.label = new ThreadLabel(page);
        LogicFields::contrast(row.label);
        row.hour = new ThreadSpinBox(page);
        row.hour->setRange(0, 23);
        row.colon = new ThreadLabel(QStringLiteral(":"), page);
        row.minute = new ThreadSpinBox(page);
        row.minute->setRange(0, 59);
        const QString caption = count == 1 ? tr("Select Mode:") : r == 0 ? tr("Start Select Mode:")
                                                                         : tr("End Select Mode:");
        grid->addWidget(new QLabel(caption, page), 1 + r, 0);
        int column = 1;
        for (QWidget *widget : std::initializer_list<QWidget *>{row.mode, row.offset, row.label, row.hour,
                                                                 row.colon, row.minute})
            grid->addWidget(widget, 1 + r, column++);
        // This signal also comes when the program changes the index, so the handler passes true
        // even during a fill; modeChanged checks showing to tell the two apart.
        QObject::connect(row.mode, QOverload<int>::of(&QComboBox::currentIndexChanged), row.mode,
                         [this, r] { modeChanged(r, true); });
        QObject::connect(row.offset, QOverload<int>::of(&QComboBox::currentIndexChanged), row.offset,
                         [this, r] { offsetChanged(r); });
        // A mode the user picks that puts another offset back changed the
        // offset too (activated comes after the index change).
        QObject::connect(row.mode, QOverload<int>::of(&QComboBox::activated), row.mode, [this, r] {
            if (offsetReset[r])
                UserMark::mark(rows[r].offset);
            // Used up by this pick, so that a later one that leaves the offset alone does not mark
            // it.
            offsetReset[r] = false;
        });
        editsValue(4 * r, {row.mode});
        editsValue(4 * r + 1, {row.offset});
        editsValue(4 * r + 2, {row.hour});
        editsValue(4 * r + 3, {row.minute});
        // A time past 23:59 is shown as read until a box is touched.
        SpinTime::join({row.hour, row.minute});
    }
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(1, 0);
    grid->setRowStretch(3, 1);
}

// Label, hour, colon and minute appear and vanish together. Hiding them changes no value.
void LogicTimeWindowItem::showClock(int r, bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{rows[r].label, rows[r].hour, rows[r].colon,
                                                             rows[r].minute})
        widget->setVisible(visible);
}

void LogicTimeWindowItem::modeChanged(int r, bool byUser)
{
    const Row &row = rows[r];
    const int index = row.mode->currentIndex();
    if (index < 0) {
        // A mode no item names: its time goes as read, and is shown.
        if (ChoiceReach::saysAsRead(row.mode) && !row.mode->placeholderText().isEmpty()) {
            row.label->setText(QString());
            showClock(r, true);
        }
        return;
    }
    // A stored condition being shown keeps its offset.
    offsetReset[r] = false;
    if (byUser && !showing) {
        // Noted before the offset is set back, since afterwards the old index is gone. An offset
        // with nothing chosen (-1) counts as changed too.
        offsetReset[r] = row.offset->currentIndex() != 0;
        row.offset->setCurrentIndex(0);
        // A plain clock time has nothing to be before or after, so its offset box is locked at the
        // first entry.
        row.offset->setEnabled(index != 0);
    }
    row.label->setText(row.mode->itemText(0));
    // Setting the offset above signals only if its index really changes, so the clock's visibility
    // is settled here and does not rely on offsetChanged.
    showClock(r, index == 0);
}

void LogicTimeWindowItem::offsetChanged(int r)
{
    const Row &row = rows[r];
    const int index = row.offset->currentIndex();
    // With the plain time mode, or none, the clock belongs to the mode and modeChanged has already
    // dealt with it.
    if (index < 0 || row.mode->currentIndex() < 1)
        return;
    if (index == 0) {
        showClock(r, false);
        return;
    }
    // The clock now gives the distance from the event, and the label says so: mode "Sunset" with
    // offset "Before" reads "Sunset Before".
    row.label->setText(row.mode->currentText() + QLatin1Char(' ') + row.offset->currentText());
    showClock(r, true);
}

void LogicTimeWindowItem::showOwn(const int *values)
{
    // Keeps modeChanged from putting the offsets back while the boxes are being filled from stored
    // values.
    showing = true;
    for (int r = 0; r < count; ++r) {
        const int *v = values + 4 * r;
        // The index is the stored byte less 1, so the code given for an unnamed entry adds the 1
        // again and the user sees the byte itself.
        LogicChoice::show(rows[r].mode, v[0], v[0] + 1);
        LogicChoice::show(rows[r].offset, v[1], v[1] + 1);
        rows[r].hour->setValue(v[2]);
        rows[r].minute->setValue(v[3]);
    }
    showing = false;
    afterShow();
}

void LogicTimeWindowItem::afterShow()
{
    // The order matters: for "Sunset" with "After", modeChanged hides the clock and offsetChanged
    // then shows it with its label. Run here, it also covers a fill that changed no index and so
    // sent no signal.
    for (int r = 0; r < count; ++r) {
        modeChanged(r, false);
        offsetChanged(r);
    }
}

// Hour and minute are taken while hidden too, so a condition at sunrise itself still writes its
// word of minutes.
void LogicTimeWindowItem::takeOwn(int *values) const
{
    for (int r = 0; r < count; ++r) {
        int *v = values + 4 * r;
        v[0] = LogicChoice::take(rows[r].mode);
        v[1] = LogicChoice::take(rows[r].offset);
        v[2] = rows[r].hour->shownValue();
        v[3] = rows[r].minute->shownValue();
    }
}

void LogicTimeWindowItem::resetOwn()
{
    for (int r = 0; r < count; ++r) {
        const Row &row = rows[r];
        LogicChoice::clear(row.mode);
        LogicChoice::clear(row.offset);
        row.hour->setValue(0);
        row.minute->setValue(0);
        row.label->setText(QString());
    }
}

void LogicTimeWindowItem::enableOwn(bool enabled, bool byMode)
{
    for (int r = 0; r < count; ++r) {
        const Row &row = rows[r];
        row.mode->setEnabled(enabled);
        // When the item follows its check box, the offset is usable only with a mode that has one,
        // the same rule that modeChanged applies to a pick.
        row.offset->setEnabled(enabled && (!byMode || row.mode->currentIndex() > 0));
        row.hour->setEnabled(enabled);
        row.minute->setEnabled(enabled);
    }
}

// Status lines

namespace LogicStatus {

// Like the other makers here, returns a function that reads its offset anew from each reply it is
// given. A reply too short for the offset counts as 0 seconds.
LogicStatusLine runningTime(int offset)
{
    return [offset](const QByteArray &reply, const LogicBaseline &) {
        return tr("Running time is %1 seconds").arg(LogicRecord::wordAt(reply, offset));
    };
}

LogicStatusLine state(const char *format, int offset, const char *on, const char *off)
{
    // Only the pointers are captured, not the texts, so the format and both words must outlive the
    // returned function, as string literals do.
    return [=](const QByteArray &reply, const LogicBaseline &) {
        return tr(format).arg(QLatin1String(LogicRecord::byteAt(reply, offset) ? on : off));
    };
}

LogicStatusLine signedValue(const char *format, int offset)
{
    // The byte is signed, so 0xF6 is shown as -10 and not as 246.
    return [=](const QByteArray &reply, const LogicBaseline &) { return tr(format).arg(int(qint8(LogicRecord::byteAt(reply, offset)))); };
}

// Reads the flag number at the offset and its state in the byte after it, any non-zero state being
// "On".
LogicStatusLine flag(const char *format, int offset)
{
    return [=](const QByteArray &reply, const LogicBaseline &) {
        return tr(format)
            .arg(LogicRecord::byteAt(reply, offset))
            .arg(QLatin1String(LogicRecord::byteAt(reply, offset + 1) ? "On" : "Off"));
    };
}

namespace {

// Six bytes in a row, the year counted from 2000: 24 3 5 7 8 9 gives "2024-03-05 07:08:09". The
// bytes are printed without a check that they form a real date.
QString dateTime(const QByteArray &reply, int offset)
{
    auto b = [&reply, offset](int i) { return LogicRecord::byteAt(reply, offset + i); };
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", b(0) + 2000, b(1), b(2), b(3), b(4), b(5));
}

QString dayName(int day)
{
    static const char *const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                       "Saturday"};
    // 1 to 6 are Monday to Saturday. 0 and anything above 6 give Sunday, so a device that counts
    // Sunday as 7 is covered and the index stays within the table.
    return tr(days[day >= 1 && day <= 6 ? day : 0]);
}

} // namespace

LogicStatusLine currentTime(int offset, bool weekday)
{
    return [offset, weekday](const QByteArray &reply, const LogicBaseline &) {
        const QString when = dateTime(reply, offset);
        if (!weekday)
            return QStringLiteral("Current time:") + when;
        // The weekday is the seventh byte, right after the six that dateTime reads.
        return tr("Current time:%1,%2").arg(when, dayName(LogicRecord::byteAt(reply, offset + 6)));
    };
}

LogicStatusLine clock(const char *caption, int offset)
{
    return [caption, offset](const QByteArray &reply, const LogicBaseline &) {
        return QLatin1String(caption) + dateTime(reply, offset);
    };
}

LogicStatusLine weekday(int offset)
{
    return [offset](const QByteArray &reply, const LogicBaseline &) {
        return dayName(LogicRecord::byteAt(reply, offset));
    };
}

LogicStatusLine brightness(int offset, quint16 bit)
{
    return [offset, bit](const QByteArray &reply, const LogicBaseline &baseline) {
        const int lux = LogicRecord::wordAt(reply, offset);
        const LogicValues window = baseline(bit);
        // Slot 0 of the window is the check box, so the limits are at 1 and 2. Both belong to the
        // range: with 100 and 500, a lux of 100 or 500 is inside. A baseline with fewer than three
        // values counts as outside.
        const bool inside = window.size() >= 3 && lux >= window.at(1) && lux <= window.at(2);
        return QStringLiteral("Room brightness %1,%2")
            .arg(lux)
            .arg(QLatin1String(inside ? "In brightness range" : "Beyond the brightness range"));
    };
}

LogicStatusLine gas(int number, int offset)
{
    return [number, offset](const QByteArray &reply, const LogicBaseline &) {
        struct Sensor
        {
            int kind;
            const char *name;
            const char *range;
        };
        // The names contain subscript digits of several bytes each, which is why they are read
        // with fromUtf8 below, while the plain ASCII ranges can go through QLatin1String.
        static const Sensor sensors[] = {{0x1C, "H\u2082S", "0~2ppm"}, {0x20, "NH\u2083", "0~100ppm"},
                                         {0x32, "Smell", "0~5ppm"}};
        const int kind = LogicRecord::byteAt(reply, offset);
        // The byte at the offset names the sensor and the word after it is the reading in
        // hundredths, so 150 shows as "1.50".
        const QString reading = QString::number(LogicRecord::wordAt(reply, offset + 1) / 100.0, 'f', 2);
        for (const Sensor &sensor : sensors) {
            if (sensor.kind == kind) {
                // The text carries HTML tags and needs a label that renders rich text. The first
                // arg fills %1, the second fills the other three in one pass.
                return QStringLiteral("Gas %1:<font size=\"10\">%2</font> %3ppm <font color=\"red\">(Range:%4)</font>")
                    .arg(number)
                    .arg(QString::fromUtf8(sensor.name), reading, QLatin1String(sensor.range));
            }
        }
        // A kind that is not in the table is reported as unused, whatever its reading says.
        return tr("Gas %1:Unused").arg(number);
    };
}

} // namespace LogicStatus
