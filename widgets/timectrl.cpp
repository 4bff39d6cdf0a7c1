/*
 * Builds time editors from two or three number fields with separators between them, read and
 * written as one text. A field given a number outside its range shows and returns it as it came,
 * while its spin box value stands at the nearest end. setTimeText() scans the text and passes each
 * number to its field; timeText() joins the shown numbers again. The first touch or value change
 * in any field makes the control call showValue() on all of them, except while settingText is up.
 */
#include "timectrl.h"

#include "textnumbers.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The range goes first, so the starting 0 is clamped into it. The control connects its signals
// later, so none of this reaches its listeners.
TimeField *makeField(QWidget *owner, int height, int min, int max, const std::function<void()> &touched)
{
    auto *field = new TimeField(owner, touched);
    field->setRange(min, max);
    field->setValue(0);
    field->setMinimumHeight(height);
    return field;
}

QLineEdit *makeSeparator(QWidget *owner, int height, const QString &text)
{
    auto *separator = new QLineEdit(text, owner);
    separator->setReadOnly(true);
    separator->setMinimumWidth(20);
    separator->setMinimumHeight(height);
    separator->setAlignment(Qt::AlignCenter);
    return separator;
}

QHBoxLayout *makeLayout(QWidget *owner)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The separators are matched literally, never read as a format.
void readFields(const QString &text, const QStringList &literals, TimeField *const *fields, int count)
{
    // The scan fills this array, so count must not exceed 3. A number it does not write stays 0.
    int values[3] = {0, 0, 0};
    TextNumbers::scanIntegers(text, literals, values, count);
    for (int i = 0; i < count; ++i)
        fields[i]->showNumber(values[i]);
}

} // namespace

// touched must hold a function, as it is called without a test; landing may be empty.
TimeField::TimeField(QWidget *owner, std::function<void()> touched) : QSpinBox(owner), touched(std::move(touched))
{
    // Typing over a number shown beyond the range is the user's touch, also
    // when what is typed leaves the value where it stood.
    // Any new value, also one set by code, is shown as it is.
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { beyond = false; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!beyond)
            return;
        // Cleared before touched(), which leads the control to call showValue() on this field as
        // well: that then returns early and leaves the typed text alone.
        beyond = false;
        this->touched();
    });
}

// With 75 under 0-59 the value becomes 59, beyond is raised and the text is rewritten as 75.
void TimeField::showNumber(int number)
{
    // Stored before setValue(): if beyond is still up from an earlier number and the value does
    // not move, the text is written from read.
    read = number;
    setValue(number);
    // Set only now, because a change of value in the line above clears it through the
    // constructor's handler.
    beyond = number < minimum() || number > maximum();
    // Rewrites the text, the value staying.
    if (beyond)
        setValue(value());
}

void TimeField::showValue()
{
    if (!beyond)
        return;
    beyond = false;
    // Setting the same value rewrites the text but emits no valueChanged, so the control's
    // valueChanged() can call this without looping.
    setValue(value());
}

int TimeField::shownNumber() const
{
    return beyond ? read : value();
}

QString TimeField::textFromValue(int value) const
{
    return beyond ? QString::number(read) : QSpinBox::textFromValue(value);
}

// At 59 of 0-59 the base class offers no step up, and without one stepBy() would not be reached to
// end the showing of 75.
QAbstractSpinBox::StepEnabled TimeField::stepEnabled() const
{
    // A step from a number beyond the range is taken, to the range's end.
    return beyond ? StepUpEnabled | StepDownEnabled : QSpinBox::stepEnabled();
}

void TimeField::setLanding(std::function<bool()> land)
{
    landing = std::move(land);
}

void TimeField::stepBy(int steps)
{
    // When landing answers true it has used up the step, and the field moves no further.
    if (landing && landing())
        return;
    if (!beyond) {
        QSpinBox::stepBy(steps);
        return;
    }
    // A key or wheel turn at the range's end moves no value, yet from here
    // the field shows its own value and that is what goes.
    const int before = value();
    beyond = false;
    QSpinBox::stepBy(steps);
    // With 75 shown over 59, a step up leaves 59. No change of value tells the control, so the
    // text is rewritten and touched() called here.
    if (value() == before) {
        setValue(before);
        touched();
    }
}

TimeCtrl::TimeCtrl(int height) : QWidget(nullptr)
{
    for (int i = 0; i < fieldCount; ++i)
        fields[i] = makeField(this, height, initialRange[i][0], initialRange[i][1], [this] { valueChanged(); });
    separator = makeSeparator(this, height, tr(":"));

    QHBoxLayout *layout = makeLayout(this);
    layout->addWidget(fields[0], 4);
    layout->addWidget(separator, 2);
    layout->addWidget(fields[1], 4);

    // Connected once all fields exist, as valueChanged() walks through the whole array.
    for (TimeField *field : fields)
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeCtrl::valueChanged);
}

TimeCtrl::~TimeCtrl() = default;

void TimeCtrl::setFieldRange(int field, int min, int max)
{
    if (field >= 0 && field < fieldCount)
        fields[field]->setRange(min, max);
}

// An index outside the fields leaves min and max as the caller set them.
void TimeCtrl::fieldRange(int field, int &min, int &max) const
{
    if (field < 0 || field >= fieldCount)
        return;
    min = fields[field]->minimum();
    max = fields[field]->maximum();
}

// The text is both what timeText() writes and what setTimeText() matches, so set it before passing
// in a text that uses it.
void TimeCtrl::setSeparator(const QString &text)
{
    separator->setText(text);
}

// Numbers are written without leading zeros: 5 and 7 give 5:7. One beyond its range comes out as
// it was read.
QString TimeCtrl::timeText() const
{
    return QString::number(fields[0]->shownNumber()) + separator->text() + QString::number(fields[1]->shownNumber());
}

void TimeCtrl::setTimeText(const QString &text)
{
    // With 75:30 under 0-59, the second field's change would otherwise turn the first one's 75
    // into 59.
    settingText = true;
    readFields(text, {QString(), separator->text()}, fields, fieldCount);
    settingText = false;
}

// Runs for each field whose value moves, so one setTimeText() may emit several signals or none.
void TimeCtrl::valueChanged()
{
    // The control is one value: touched anywhere, it shows its own.
    if (!settingText) {
        for (TimeField *field : fields)
            field->showValue();
    }
    emit timeCtrlValueChanged();
}

TimeCtrlEx::TimeCtrlEx(int height) : QWidget(nullptr)
{
    for (int i = 0; i < fieldCount; ++i)
        fields[i] = makeField(this, height, initialRange[i][0], initialRange[i][1], [this] { valueChanged(); });
    // Taken by reference, so the new separator is stored in the array.
    for (QLineEdit *&separator : separators)
        separator = makeSeparator(this, height, tr(":"));

    QHBoxLayout *layout = makeLayout(this);
    layout->addWidget(fields[0], 3);
    layout->addWidget(separators[0], 1);
    layout->addWidget(fields[1], 3);
    layout->addWidget(separators[1], 1);
    layout->addWidget(fields[2], 3);

    for (TimeField *field : fields)
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeCtrlEx::valueChanged);
}

TimeCtrlEx::~TimeCtrlEx() = default;

void TimeCtrlEx::setFieldRange(int field, int min, int max)
{
    if (field >= 0 && field < fieldCount)
        fields[field]->setRange(min, max);
}

void TimeCtrlEx::fieldRange(int field, int &min, int &max) const
{
    if (field < 0 || field >= fieldCount)
        return;
    min = fields[field]->minimum();
    max = fields[field]->maximum();
}

// Both separators get the same text.
void TimeCtrlEx::setSeparator(const QString &text)
{
    for (QLineEdit *separator : separators)
        separator->setText(text);
}

QString TimeCtrlEx::timeText() const
{
    return QString::number(fields[0]->shownNumber()) + separators[0]->text()
           + QString::number(fields[1]->shownNumber()) + separators[1]->text()
           + QString::number(fields[2]->shownNumber());
}

void TimeCtrlEx::setTimeText(const QString &text)
{
    // Keeps numbers beyond their range on show while the remaining fields are being set.
    settingText = true;
    readFields(text, {QString(), separators[0]->text(), separators[1]->text()}, fields, fieldCount);
    settingText = false;
}

void TimeCtrlEx::valueChanged()
{
    if (!settingText) {
        for (TimeField *field : fields)
            field->showValue();
    }
    emit timeCtrlExValueChanged();
}
