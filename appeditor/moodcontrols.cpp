/*
 * Two input widgets for mood commands: a slider wrapper that relays the inner slider's changes,
 * and a minutes and seconds pair that converts to and from "m:s" text. In the time widget both
 * fields share the same two slots, which find the field concerned through sender(). Typed text
 * goes through holdTo59, while a time set by code is handed to SpinReach, whose mark on the field
 * suspends that limit.
 */
#include "moodcontrols.h"

#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialslider.h"
#include "spinreach.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>

MoodSliderCtrl::MoodSliderCtrl(QWidget *parent) : QWidget(parent), slider(new QtMaterialSlider(this))
{
    connect(slider, &QAbstractSlider::valueChanged, this, &MoodSliderCtrl::slotsValueChanged);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(slider);
}

void MoodSliderCtrl::slotsValueChanged(int value)
{
    // Both a drag and setValue arrive here through the inner slider's signal, so setValue does not
    // emit by itself; doing so would report a change twice.
    emit valueChanged(value);
}

void MoodSliderCtrl::setValue(int value)
{
    // The slider clamps to its range and stays silent when the value does not change, so value()
    // can differ from the number passed in.
    slider->setValue(value);
    update();
}

int MoodSliderCtrl::value() const
{
    return slider->value();
}

void MoodSliderCtrl::setRange(int minimum, int maximum)
{
    // Narrowing the range can move the current value and so emit valueChanged: 80 under a new
    // maximum of 50 becomes 50.
    slider->setRange(minimum, maximum);
}

QAbstractSlider *MoodSliderCtrl::sliderWidget() const
{
    return slider;
}

void MoodSliderCtrl::setOrientation(Qt::Orientation orientation)
{
    slider->setOrientation(orientation);
}

MoodTimeCtrl::MoodTimeCtrl(QWidget *parent) : QWidget(parent)
{
    minutes = makeField();
    auto *colon = new QtMaterialLabel(this);
    colon->setText(QStringLiteral(":"));
    seconds = makeField();
    auto *grid = new QGridLayout(this);
    grid->addWidget(minutes, 0, 0);
    grid->addWidget(colon, 0, 1);
    grid->addWidget(seconds, 0, 2);
    grid->setRowStretch(1, 1);
}

QtMaterialLineEdit *MoodTimeCtrl::makeField()
{
    auto *field = new QtMaterialLineEdit(this);
    field->setValidator(new QIntValidator(field));
    connect(field, &QLineEdit::textChanged, this, &MoodTimeCtrl::textChanged);
    connect(field, &QLineEdit::editingFinished, this, &MoodTimeCtrl::editingFinished);
    return field;
}

QString MoodTimeCtrl::timeText() const
{
    // An empty field converts to 0, so minutes "07" with empty seconds gives "7:0".
    return QStringLiteral("%1:%2").arg(minutes->text().toInt()).arg(seconds->text().toInt());
}

void MoodTimeCtrl::setTimeText(const QString &text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    // A number is read from the start of each part, as far as its digits go.
    // When the first number cannot be read, the second is not read either.
    auto leadingNumber = [](const QString &part, bool *read) {
        const QString trimmed = part.trimmed();
        int end = 0;
        if (end < trimmed.size() && (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+')))
            ++end;
        const int digits = end;
        while (end < trimmed.size() && trimmed[end].isDigit())
            ++end;
        *read = end > digits;
        // Only the leading sign and digits are converted: " 12abc" gives 12, while "abc" or a lone
        // "-" counts as not read and gives 0.
        return *read ? trimmed.left(end).toInt() : 0;
    };
    bool firstRead = false;
    bool secondRead = false;
    const int first = leadingNumber(colon < 0 ? text : text.left(colon), &firstRead);
    // Text without a colon is minutes alone: "5" shows 5 and 0. "x:30" shows 0 and 0, because the
    // unread first part also drops the 30.
    const int second = firstRead && colon >= 0 ? leadingNumber(text.mid(colon + 1), &secondRead) : 0;
    // Not held to 59 until the user changes the field: what it shows goes.
    SpinReach::showRead(minutes, QString::number(first), [this] { holdTo59(minutes); });
    SpinReach::showRead(seconds, QString::number(second), [this] { holdTo59(seconds); });
}

void MoodTimeCtrl::holdTo59(QLineEdit *field)
{
    // Writing 59 fires textChanged and enters this function again; 59 is not above the limit, so
    // the second pass ends it. A typed 75 becomes 59 this way.
    if (field && !SpinReach::showsRead(field) && field->text().toInt() > 59)
        field->setText(QStringLiteral("59"));
}

void MoodTimeCtrl::textChanged(QString)
{
    // sender() is the field that changed; when the slot is called directly there is none, and
    // holdTo59 ignores the null.
    holdTo59(qobject_cast<QLineEdit *>(sender()));
}

void MoodTimeCtrl::editingFinished()
{
    auto *field = qobject_cast<QtMaterialLineEdit *>(sender());
    if (field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}
