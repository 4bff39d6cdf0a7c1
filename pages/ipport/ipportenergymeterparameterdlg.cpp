#include "ipportenergymeterparameterdlg.h"

#include "threadwidgets.h"

#include <QGridLayout>
#include <QLabel>

IPPortEnergyMeterParameterDlg::IPPortEnergyMeterParameterDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("IPPortEnergyMeterParameterDlg"));
    setWindowTitle(tr("Energy Meter Parameters"));
    auto *grid = new QGridLayout(this);
    comboBoxEnergyMeter = new ThreadComboBox(this);
    comboBoxEnergyMeter->addItems({tr("Energy Meter 1"), tr("Energy Meter 2")});
    grid->addWidget(new QLabel(tr("Energy Meter CH NO:"), this), 0, 0);
    grid->addWidget(comboBoxEnergyMeter, 0, 1);
    grid->setRowStretch(1, 1);
}

void IPPortEnergyMeterParameterDlg::initDevice()
{
    comboBoxEnergyMeter->setCurrentIndex(qBound(0, meterIndex, 1));
    refresh();
}
