#include "easycommandtimectrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

EasyCommandTimeCtrl::EasyCommandTimeCtrl(QWidget *parent)
    : QWidget(parent), spinBoxMinutes(new QSpinBox), spinBoxSeconds(new QSpinBox)
{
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
    }
    row->addWidget(spinBoxMinutes);
    row->addWidget(new QLabel(tr("(Minutes)")));
    row->addWidget(spinBoxSeconds);
    row->addWidget(new QLabel(tr("(Seconds)")));
}

void EasyCommandTimeCtrl::value(int &minutes, int &seconds) const
{
    minutes = spinBoxMinutes->value();
    seconds = spinBoxSeconds->value();
}

void EasyCommandTimeCtrl::setValue(int minutes, int seconds)
{
    spinBoxMinutes->setValue(minutes);
    spinBoxSeconds->setValue(seconds);
}
