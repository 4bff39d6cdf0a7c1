#include "easycommandtimectrl.h"

#include "spintime.h"
#include "timectrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>

EasyCommandTimeCtrl::EasyCommandTimeCtrl(QWidget *parent)
    : QWidget(parent)
    , minutesField(new TimeField(nullptr, [this] { touched(); }))
    , secondsField(new TimeField(nullptr, [this] { touched(); }))
{
    spinBoxMinutes = minutesField;
    spinBoxSeconds = secondsField;
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(row);
    outer->addStretch(1);
    for (QSpinBox *box : {spinBoxMinutes, spinBoxSeconds}) {
        box->setRange(0, 59);
        box->setValue(0);
        // A step of one field is a change of the whole time.
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &EasyCommandTimeCtrl::touched);
    }
    // A step of either field while the time shows beyond them lands it on
    // the nearest time they hold (60:00 on 59:59), both fields at once.
    for (TimeField *field : {minutesField, secondsField}) {
        field->setLanding([this] {
            const QVector<int> shown{minutesField->shownNumber(), secondsField->shownNumber()};
            if (shown.at(0) == spinBoxMinutes->value() && shown.at(1) == spinBoxSeconds->value())
                return false;
            const QVector<int> held = SpinTime::nearestHeld(shown, {spinBoxMinutes->minimum(), spinBoxSeconds->minimum()},
                                                            {spinBoxMinutes->maximum(), spinBoxSeconds->maximum()});
            setValue(held.at(0), held.at(1));
            touched();
            return true;
        });
    }
    row->addWidget(spinBoxMinutes);
    row->addWidget(new QLabel(tr("(Minutes)")));
    row->addWidget(spinBoxSeconds);
    row->addWidget(new QLabel(tr("(Seconds)")));
}

void EasyCommandTimeCtrl::value(int &minutes, int &seconds) const
{
    minutes = minutesField->shownNumber();
    seconds = secondsField->shownNumber();
}

void EasyCommandTimeCtrl::setValue(int minutes, int seconds)
{
    const QScopedValueRollback<bool> quiet(setting, true);
    minutesField->showNumber(minutes);
    secondsField->showNumber(seconds);
}

void EasyCommandTimeCtrl::touched()
{
    if (setting)
        return;
    minutesField->showValue();
    secondsField->showValue();
}
