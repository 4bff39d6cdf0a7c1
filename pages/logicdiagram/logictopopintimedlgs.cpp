/*
 * Lets the user edit a pin's date, weekday, time or year condition, with a row of mode buttons
 * above the fields of the ticked mode. The shared base lays out the buttons, keeps each mode's
 * widgets in a list and shows one list at a time; the mode number is also the pin's source byte.
 * Loading a pin fills the fields first and ticks the mode last, since ticking decides what is
 * visible from what the fields hold. Reading back writes only the bytes the mode uses into the pin
 * it is given, so that pin must already hold the bytes as read for the untouched ones to survive.
 */
#include "logictopopintimedlgs.h"

#include "choicereach.h"
#include "spinreach.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The order is the code: the index in this list is what the pin stores, from 0 for Sunday to 6 for
// Saturday. Reordering it would change the meaning of stored pins.
QStringList weekdays()
{
    return {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
            QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
}

// A year code c is the year 2000 + c.
QString yearText(int code)
{
    return QString::number(2000 + code);
}

} // namespace

// ---------------------------------------------------------------- modes

LogicTopoPinModeDlg::LogicTopoPinModeDlg(const QStringList &modes, QWidget *parent)
    : LogicTopoPinPanel(parent)
    , modeGroup(new QButtonGroup(this))
    , modeWidgets(modes.size())
{
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    auto *buttons = new QGridLayout;
    for (int mode = 0; mode < modes.size(); ++mode) {
        auto *button = new QRadioButton(modes.at(mode), this);
        // The button's id is its place in the list, which lets checkedId() be used directly as
        // source byte and as index into modeWidgets.
        modeGroup->addButton(button, mode);
        buttons->addWidget(button, 0, mode);
        // clicked comes from the user's click and not from setChecked(), so ticking a button in
        // code has to be followed by updateVisibility().
        connect(button, &QRadioButton::clicked, this, &LogicTopoPinModeDlg::radioButtonType_clicked);
    }
    // Takes the text for a mode number that has no button; it sits in the column after the last
    // button.
    modeSaid = new QLabel(this);
    modeSaid->hide();
    buttons->addWidget(modeSaid, 0, modes.size());
    buttons->setRowStretch(1, 1);
    // Needs at least one mode in the list, as button(0) is used without a check.
    modeGroup->button(0)->setChecked(true);
    // Empty at this point: the derived constructors fill it and then call finishLayout().
    fieldGrid = new QGridLayout;
    outer->addLayout(buttons, 0, 0);
    outer->addLayout(fieldGrid, 1, 0);
    outer->setRowStretch(2, 1);
}

// Gives the spare space to the first row and column past the fields, which keeps the fields
// together at the top left. Both counts start at 0, so for fields in rows 0 and 1 the value to
// pass is 2.
void LogicTopoPinModeDlg::finishLayout(int rows, int columns)
{
    fieldGrid->setRowStretch(rows, 1);
    fieldGrid->setColumnStretch(columns, 1);
}

// Widgets of different modes may share a grid cell, such as the month boxes at row 0, column 1 of
// the date panel. That works only while no more than one mode is visible, so each widget starts
// hidden and is listed under its mode.
void LogicTopoPinModeDlg::place(int mode, QWidget *widget, int row, int column)
{
    fieldGrid->addWidget(widget, row, column);
    modeWidgets[mode] << widget;
    widget->hide();
}

QLabel *LogicTopoPinModeDlg::label(int mode, const QString &text, int row, int column)
{
    return add(mode, new QLabel(text, this), row, column);
}

QSpinBox *LogicTopoPinModeDlg::spin(int mode, int minimum, int maximum, int row, int column)
{
    auto *box = new QSpinBox(this);
    box->setRange(minimum, maximum);
    return add(mode, box, row, column);
}

QComboBox *LogicTopoPinModeDlg::combo(int mode, const QStringList &items, int row, int column)
{
    auto *box = new QComboBox(this);
    box->setEditable(false);
    box->addItems(items);
    return add(mode, box, row, column);
}

int LogicTopoPinModeDlg::checkedMode() const
{
    // With no button ticked checkedId() is -1, which is lifted to 0 so that it can serve as an
    // index. The result alone can't tell that case from mode 0, so callers also ask
    // modeSaysAsRead().
    return qMax(0, modeGroup->checkedId());
}

bool LogicTopoPinModeDlg::modeSaysAsRead() const
{
    return ChoiceReach::saysAsRead(modeGroup);
}

// A mode no button names is said as read, no button ticked and no fields
// shown: the pin goes as read until the user ticks a mode.
void LogicTopoPinModeDlg::checkMode(int mode)
{
    // button() gives null for an id it doesn't know: a source of 7 in the date panel, whose ids
    // run from 0 to 3, is passed on as -1 with the text "7".
    ChoiceReach::showRead(modeGroup, modeGroup->button(mode) ? mode : -1, QString::number(mode), modeSaid);
    updateVisibility();
}

void LogicTopoPinModeDlg::updateVisibility()
{
    const int shown = checkedMode();
    for (int mode = 0; mode < modeWidgets.size(); ++mode) {
        // The other modes are hidden before the chosen one is shown, so that widgets sharing a
        // cell are never visible together.
        if (mode != shown) {
            for (QWidget *widget : qAsConst(modeWidgets[mode]))
                widget->hide();
        }
    }
    if (modeSaysAsRead())
        return;
    for (QWidget *widget : qAsConst(modeWidgets[shown]))
        widget->show();
    // Comes after the loop because that shows every widget of the mode; a panel can then hide the
    // ones its current choices don't need.
    showModeFields(shown);
}

void LogicTopoPinModeDlg::radioButtonType_clicked()
{
    updateVisibility();
}

// ---------------------------------------------------------------- date

LogicTopoPinDateDlg::LogicTopoPinDateDlg(QWidget *parent)
    : LogicTopoPinModeDlg({tr("Invalid"), tr("At Date Point"), tr("Date Period"), tr("Every Month")}, parent)
{
    label(1, tr("Specific Date Point(M/D):"), 0, 0);
    pointMonth = spin(1, 1, 12, 0, 1);
    label(1, QStringLiteral("/"), 0, 2);
    pointDay = spin(1, 1, 31, 0, 3);
    for (int mode : {2, 3}) {
        // The period and the monthly form have the same layout. Each array runs start month, start
        // day, end month, end day, in the order of parameter bytes 0 to 3, so loading and reading
        // back can copy by index.
        QSpinBox **into = mode == 2 ? periodFields : monthFields;
        for (int row = 0; row < 2; ++row) {
            label(mode, row == 0 ? tr("Start Date(M/D):") : tr("End Date(M/D):"), row, 0);
            into[row * 2] = spin(mode, 1, 12, row, 1);
            label(mode, QStringLiteral("/"), row, 2);
            into[row * 2 + 1] = spin(mode, 1, 31, row, 3);
        }
    }
    // A monthly span depends on the days only, so its months can't be edited. The boxes still load
    // and return their bytes.
    monthFields[0]->setEnabled(false);
    monthFields[2]->setEnabled(false);
    finishLayout(2, 4);
}

void LogicTopoPinDateDlg::setPinParameters(const LogicTopoPin &pin, const QString &)
{
    const quint8 *p = pin.parameter;
    if (pin.source == 1) {
        // A month or day past its box is shown as read and goes as read
        // until the user touches the box.
        SpinReach::showRead(pointMonth, p[0]);
        SpinReach::showRead(pointDay, p[1]);
    } else if (pin.source == 2 || pin.source == 3) {
        QSpinBox **fields = pin.source == 2 ? periodFields : monthFields;
        for (int i = 0; i < 4; ++i)
            SpinReach::showRead(fields[i], p[i]);
    }
    checkMode(pin.source);
}

void LogicTopoPinDateDlg::getPinParameters(LogicTopoPin &pin, QString &) const
{
    if (modeSaysAsRead())
        return;
    const int mode = checkedMode();
    // For mode 0 only the source changes; the parameter bytes stay as they were in the pin.
    pin.source = quint8(mode);
    if (mode == 1) {
        pin.parameter[0] = quint8(pointMonth->value());
        pin.parameter[1] = quint8(pointDay->value());
    } else if (mode == 2 || mode == 3) {
        QSpinBox *const *fields = mode == 2 ? periodFields : monthFields;
        for (int i = 0; i < 4; ++i)
            pin.parameter[i] = quint8(fields[i]->value());
    }
}

// ---------------------------------------------------------------- week

LogicTopoPinWeekDlg::LogicTopoPinWeekDlg(QWidget *parent)
    : LogicTopoPinModeDlg({tr("Invalid"), tr("Specific Weekday"), tr("Betw Weekdays")}, parent)
{
    QStringList days;
    for (const QString &day : weekdays())
        days << tr(qPrintable(day));
    label(1, tr("Specific Weekday:"), 0, 0);
    weekday = combo(1, days, 0, 1);
    label(2, tr("Start Weekday:"), 0, 0);
    startWeekday = combo(2, days, 0, 1);
    label(2, tr("End Weekday:"), 1, 0);
    endWeekday = combo(2, days, 1, 1);
    finishLayout(2, 2);
}

void LogicTopoPinWeekDlg::setPinParameters(const LogicTopoPin &pin, const QString &)
{
    // A weekday code no day names is said as read and goes as read.
    const auto day = [](QComboBox *box, int value) {
        // The box has seven items, so 0 to 6 select a day, while 7 is passed on as -1 with the
        // text "7".
        ChoiceReach::showRead(box, value < box->count() ? value : -1, QString::number(value));
    };
    if (pin.source == 1) {
        day(weekday, pin.parameter[0]);
    } else if (pin.source == 2) {
        day(startWeekday, pin.parameter[0]);
        day(endWeekday, pin.parameter[1]);
    }
    checkMode(pin.source);
}

void LogicTopoPinWeekDlg::getPinParameters(LogicTopoPin &pin, QString &) const
{
    if (modeSaysAsRead())
        return;
    const int mode = checkedMode();
    pin.source = quint8(mode);
    const auto day = [](const QComboBox *box, quint8 &code) {
        // Leaves the byte alone while the box stands on a code it can't name. Without this test an
        // index of -1 would be stored as 255.
        if (!ChoiceReach::saysAsRead(box))
            code = quint8(box->currentIndex());
    };
    if (mode == 1) {
        day(weekday, pin.parameter[0]);
    } else if (mode == 2) {
        day(startWeekday, pin.parameter[0]);
        day(endWeekday, pin.parameter[1]);
    }
}

// ---------------------------------------------------------------- time

LogicTopoPinTimeDlg::LogicTopoPinTimeDlg(QWidget *parent)
    : LogicTopoPinModeDlg({tr("Invalid"), tr("Specific Time(HH:MM)"), tr("Betw Time(HH:MM)")}, parent)
{
    label(1, tr("Select Mode:"), 0, 0);
    // The item order follows the event codes less one: Time is code 1, Sunrise 2, and so on to
    // Isha at 9.
    eventCombo = combo(1,
                       {tr("Time"), tr("Sunrise"), tr("Sunset"), tr("Fajr"), tr("Pray-Sunrise"), tr("Dhuhr"), tr("Asr"),
                        tr("Maghrib"), tr("Isha")},
                       0, 1);
    offsetCombo = combo(1, {tr("At Point"), tr("Before"), tr("After")}, 0, 3);
    // An offset makes sense only for an event, and the event box starts at Time.
    offsetCombo->setEnabled(false);
    timeLabel = label(1, tr("Time"), 1, 0);
    timeLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    hour = spin(1, 0, 23, 1, 1);
    colon = label(1, QStringLiteral(":"), 1, 2);
    minute = spin(1, 0, 59, 1, 3);
    for (int row = 0; row < 2; ++row) {
        label(2, row == 0 ? tr("Start Time:") : tr("End Time:"), row, 0);
        kindCombos[row] = combo(2, {tr("Time"), tr("Sunrise"), tr("Sunset")}, row, 1);
        kindHours[row] = spin(2, 0, 23, row, 2);
        kindColons[row] = label(2, QStringLiteral(":"), row, 3);
        kindMinutes[row] = spin(2, 0, 59, row, 4);
    }
    // currentIndexChanged also fires when code sets an index, so loading a pin runs through
    // comboBoxChange() as well; setPinParameters() relies on an order of calls that allows for
    // this.
    for (QComboBox *box : {eventCombo, offsetCombo, kindCombos[0], kindCombos[1]})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogicTopoPinTimeDlg::comboBoxChange);
    finishLayout(2, 5);
}

void LogicTopoPinTimeDlg::comboBoxChange(int index)
{
    // Index -1 means that no item is selected. Nothing is adapted here then, so the code that
    // clears a box must set what is enabled and visible itself.
    if (index < 0)
        return;
    if (sender() == eventCombo) {
        // A newly picked event starts without an offset. If this changes the index, the slot is
        // entered again for the offset box before the lines below run.
        offsetCombo->setCurrentIndex(0);
        offsetCombo->setEnabled(index != 0);
        // Takes back a label such as "Sunset Before" that showOffset() may have left.
        timeLabel->setText(eventCombo->itemText(0));
        showTime(index == 0);
    } else if (sender() == offsetCombo) {
        showOffset();
    } else {
        for (int row = 0; row < 2; ++row) {
            if (sender() == kindCombos[row])
                showKindTime(row, index == 0);
        }
    }
}

// Only the times the event, offset and kinds shown name.
void LogicTopoPinTimeDlg::showModeFields(int mode)
{
    // Clock time is handled here because showOffset() returns at once for it and would leave the
    // fields as they are.
    if (mode == 1 && eventCombo->currentIndex() == 0)
        showTime(true);
    else if (mode == 1)
        showOffset();
    for (int row = 0; mode == 2 && row < 2; ++row)
        showKindTime(row, kindCombos[row]->currentIndex() == 0);
}

void LogicTopoPinTimeDlg::showKindTime(int row, bool shown)
{
    // The casts give the list one element type, which it can't deduce from spin boxes and labels
    // mixed.
    for (QWidget *widget : {static_cast<QWidget *>(kindHours[row]), static_cast<QWidget *>(kindColons[row]),
                            static_cast<QWidget *>(kindMinutes[row])})
        widget->setVisible(shown);
}

void LogicTopoPinTimeDlg::showTime(bool shown)
{
    for (QWidget *widget : {static_cast<QWidget *>(timeLabel), static_cast<QWidget *>(hour),
                            static_cast<QWidget *>(colon), static_cast<QWidget *>(minute)})
        widget->setVisible(shown);
}

// An event's offset: the time before or after it, none at the event itself
// or for an offset code no item names (its time goes as read).
void LogicTopoPinTimeDlg::showOffset()
{
    const int event = eventCombo->currentIndex();
    // An event the box can't name still counts as an event, so its offset and time can be shown
    // and edited.
    const bool eventSaid = event < 0 && ChoiceReach::saysAsRead(eventCombo);
    if (event == 0 || (event < 0 && !eventSaid))
        return;
    // Covers At Point (0) as well as an offset code that no item names (-1); neither has a time to
    // show.
    if (offsetCombo->currentIndex() <= 0) {
        showTime(false);
        return;
    }
    // With no item selected currentText() has nothing to give, so the event's code is taken from
    // the placeholder. The label then reads, for instance, "Sunset Before".
    const QString eventText = eventSaid ? eventCombo->placeholderText() : eventCombo->currentText();
    timeLabel->setText(eventText + tr(" ") + offsetCombo->currentText());
    showTime(true);
}

void LogicTopoPinTimeDlg::setPinParameters(const LogicTopoPin &pin, const QString &)
{
    const quint8 *p = pin.parameter;
    if (pin.source == 1) {
        // 0 and 1 both load as clock time, and getPinParameters() gives either back as 1.
        if (p[0] <= 1) {
            eventCombo->setCurrentIndex(0);
            offsetCombo->setCurrentIndex(0);
            SpinReach::showRead({hour, minute}, {p[1], p[2]});
        } else {
            // An event or an offset code no item names is said as read and
            // goes as read (with its time) until the user picks.
            if (p[0] <= eventCombo->count()) {
                // Code 3 selects index 2, Sunset. The event has to be set before the offset: a
                // changed index runs comboBoxChange(), which puts the offset back to At Point.
                eventCombo->setCurrentIndex(p[0] - 1);
            } else {
                ChoiceReach::showRead(eventCombo, -1, QString::number(p[0]));
                // Done by hand, since comboBoxChange() ignores the index -1.
                offsetCombo->setEnabled(true);
            }
            // The hour byte holds direction and hour: 64 to 87 is before the event, 128 to 151
            // after it. With bytes {3, 65, 30} the boxes show Sunset, Before, 1 and 30.
            if (p[1] >= 64 && p[1] <= 87) {
                offsetCombo->setCurrentIndex(1);
                SpinReach::showRead({hour, minute}, {p[1] - 64, p[2]});
            } else if (p[1] >= 128 && p[1] <= 151) {
                offsetCombo->setCurrentIndex(2);
                SpinReach::showRead({hour, minute}, {p[1] - 128, p[2]});
            } else if (p[1] == 0) {
                offsetCombo->setCurrentIndex(0);
            } else {
                ChoiceReach::showRead(offsetCombo, -1, QString::number(p[1]));
            }
            // Called outright because the boxes signal only when their index changes; loading a
            // pin with the same event and offset as the last would otherwise not refresh label and
            // time.
            showOffset();
        }
    } else if (pin.source == 2) {
        for (int row = 0; row < 2; ++row) {
            // Each end takes three bytes, kind, hour and minute, so the start begins at p[0] and
            // the end at p[3].
            const quint8 *at = p + row * 3;
            if (at[0] >= 1 && at[0] <= 3) {
                kindCombos[row]->setCurrentIndex(at[0] - 1);
                // Sunrise and sunset have no time of their own, so the hidden boxes are not filled
                // for them.
                if (at[0] == 1) {
                    SpinReach::showRead({kindHours[row], kindMinutes[row]}, {at[1], at[2]});
                }
                continue;
            }
            // A kind no item names is said as read; its time is not shown
            // and goes as read with it.
            ChoiceReach::showRead(kindCombos[row], -1, QString::number(at[0]));
            SpinReach::showRead({kindHours[row], kindMinutes[row]}, {0, 0});
            showKindTime(row, false);
        }
    }
    // Stays last: showModeFields() decides by the combo boxes which times are visible, so they
    // must already hold this pin's values.
    checkMode(pin.source);
}

void LogicTopoPinTimeDlg::getPinParameters(LogicTopoPin &pin, QString &) const
{
    if (modeSaysAsRead())
        return;
    const int mode = checkedMode();
    pin.source = quint8(mode);
    quint8 *p = pin.parameter;
    if (mode == 1) {
        // An unnamed event keeps its byte, yet the offset below can still be changed on its own.
        if (!ChoiceReach::saysAsRead(eventCombo))
            p[0] = quint8(eventCombo->currentIndex() + 1);
        if (eventCombo->currentIndex() == 0) {
            p[1] = quint8(hour->value());
            p[2] = quint8(minute->value());
        } else if (ChoiceReach::saysAsRead(offsetCombo)) {
            // The offset and its time go as read.
        } else if (offsetCombo->currentIndex() == 0) {
            // Only the hour byte is cleared to mark the event itself; the minute byte keeps what
            // it held.
            p[1] = 0;
        } else {
            // The reverse of loading: Before with 1 hour gives 64 + 1 = 65, and After with 23
            // gives 128 + 23 = 151, the top of its range.
            p[1] = quint8((offsetCombo->currentIndex() == 1 ? 64 : 128) + hour->value());
            p[2] = quint8(minute->value());
        }
    } else if (mode == 2) {
        for (int row = 0; row < 2; ++row) {
            if (ChoiceReach::saysAsRead(kindCombos[row]))
                continue;
            p[row * 3] = quint8(kindCombos[row]->currentIndex() + 1);
            // For sunrise and sunset just the kind is written, and the hour and minute bytes
            // remain as they came in.
            if (kindCombos[row]->currentIndex() == 0) {
                p[row * 3 + 1] = quint8(kindHours[row]->value());
                p[row * 3 + 2] = quint8(kindMinutes[row]->value());
            }
        }
    }
}

// ---------------------------------------------------------------- year

namespace {

// The date a year pin's date edit starts at.
const QDate firstDate(2014, 1, 1);

// A date said as read stands at the edit's minimum under its special text,
// until the user's first touch.
bool saysDateAsRead(const QDateEdit *edit)
{
    // Both tests are needed: a date at the minimum is an ordinary date when no special text is
    // set, and the special text alone says nothing once the user has moved on from the minimum.
    return !edit->specialValueText().isEmpty() && edit->date() == edit->minimumDate();
}

} // namespace

LogicTopoPinYearDlg::LogicTopoPinYearDlg(QWidget *parent)
    : LogicTopoPinModeDlg({tr("Invalid"), tr("Designate Year"), tr("Specific Date"), tr("Betw Years"), tr("Betw Dates")},
                          parent)
{
    const QPalette hint = textPaletteForBackground(palette().color(QPalette::Base), 0);
    const auto yearEditAt = [this, &hint](int mode, const QString &text, const QString &example, int row) {
        label(mode, text, row, 0);
        auto *edit = add(mode, new QLineEdit(this), row, 1);
        label(mode, example, row, 2)->setPalette(hint);
        // The upper limit is applied at every change and the lower one only when editing ends,
        // because a half-typed year such as "20" is below the lower limit.
        connect(edit, &QLineEdit::textChanged, this, &LogicTopoPinYearDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &LogicTopoPinYearDlg::editingFinished);
        return edit;
    };
    const auto dateAt = [this](int mode, const QString &text, int row) {
        label(mode, text, row, 0);
        auto *edit = add(mode, new QDateEdit(firstDate, this), row, 1);
        edit->setCalendarPopup(true);
        return edit;
    };
    yearEdit = yearEditAt(1, tr("Designate Year:"), tr("Ex:2015"), 0);
    dateEdit = dateAt(2, tr("Specific Date:"), 0);
    startYearEdit = yearEditAt(3, tr("Start Year:"), tr("Ex:2015"), 0);
    endYearEdit = yearEditAt(3, tr("End Year:"), tr("Ex:2020"), 1);
    startDate = dateAt(4, tr("Start Date:"), 0);
    endDate = dateAt(4, tr("End Date:"), 1);
    finishLayout(2, 3);
}

void LogicTopoPinYearDlg::setPinParameters(const LogicTopoPin &pin, const QString &)
{
    const quint8 *p = pin.parameter;
    // A date no calendar has is said as read and goes as read until the
    // user touches its edit, which then steps from the edit's first date.
    const auto setDate = [](QDateEdit *edit, int code, int month, int day) {
        // Code 15 with month 2 and day 30 makes an invalid QDate, so the text passed along for it
        // is "2015/2/30".
        SpinReach::showRead(edit, QDate(2000 + code, month, day),
                            QString::asprintf("%d/%d/%d", 2000 + code, month, day), firstDate);
    };
    switch (pin.source) {
    case 1: yearEdit->setText(yearText(p[0])); break;
    case 2: setDate(dateEdit, p[0], p[1], p[2]); break;
    case 3:
        startYearEdit->setText(yearText(p[0]));
        // The end year is byte 3, not byte 1: it has the same place as the year of the end date in
        // mode 4.
        endYearEdit->setText(yearText(p[3]));
        break;
    case 4:
        setDate(startDate, p[0], p[1], p[2]);
        setDate(endDate, p[3], p[4], p[5]);
        break;
    default: break;
    }
    checkMode(pin.source);
}

void LogicTopoPinYearDlg::getPinParameters(LogicTopoPin &pin, QString &) const
{
    if (modeSaysAsRead())
        return;
    const int mode = checkedMode();
    pin.source = quint8(mode);
    quint8 *p = pin.parameter;
    const auto fromDate = [p](const QDateEdit *edit, int at) {
        // Returns before any of the three bytes is written, so a date that is no calendar date
        // goes back unchanged.
        if (saysDateAsRead(edit))
            return;
        const QDate date = edit->date();
        // Turns the year back into its code: 2015 % 1000 is 15.
        p[at] = quint8(date.year() % 1000);
        p[at + 1] = quint8(date.month());
        p[at + 2] = quint8(date.day());
    };
    switch (mode) {
    // 2255, the highest year textChanged() lets stand, gives 255 and so just fits the byte.
    case 1: p[0] = quint8(number(yearEdit->text()) % 1000); break;
    case 2: fromDate(dateEdit, 0); break;
    case 3:
        // Bytes 1 and 2 between the two years are not touched.
        p[0] = quint8(number(startYearEdit->text()) % 1000);
        p[3] = quint8(number(endYearEdit->text()) % 1000);
        break;
    case 4:
        fromDate(startDate, 0);
        fromDate(endDate, 3);
        break;
    default: break;
    }
}

// setText() emits textChanged again, so this slot is entered a second time with 2255; that is not
// above the limit, which ends the recursion. Typing "22556" therefore leaves "2255".
void LogicTopoPinYearDlg::textChanged(const QString &text)
{
    if (number(text) > 2255)
        qobject_cast<QLineEdit *>(sender())->setText(QStringLiteral("2255"));
}

// Raises a year up to 2013 to 2014, the year the date edits start in. Loading a pin does not
// trigger this by itself, as setText() emits no editingFinished, so a stored code of 10 first
// shows as 2010.
void LogicTopoPinYearDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && number(edit->text()) <= 2013)
        edit->setText(QStringLiteral("2014"));
}
