#include "configiddlg.h"

#include "broadcastsocket.h"
#include "bytefield.h"
#include "globals.h"
#include "settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ConfigIdDlg::ConfigIdDlg(QWidget *parent)
    : MyDialog(parent)
    , subnet(new QLineEdit(subId, this))
    , device(new QLineEdit(devId, this))
{
    setObjectName(QStringLiteral("ConfigIdDlg"));
    auto *ok = new QPushButton(tr("Ok"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(new QLabel(tr("Subnet ID:"), this), 0, 0);
    grid->addWidget(subnet, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), this), 1, 0);
    grid->addWidget(device, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSizeConstraint(QLayout::SetNoConstraint);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    for (QLineEdit *field : {subnet, device}) {
        connect(field, &QLineEdit::textChanged, this, &ConfigIdDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &ConfigIdDlg::editingFinished);
    }
    connect(ok, &QPushButton::clicked, this, &ConfigIdDlg::pushButtonOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    setFixedSizeScaled(300, 110);
    setWindowTitle(tr("Edit Subnet ID And Device ID"));
}

void ConfigIdDlg::textChanged(QString)
{
    ByteField::capAt255(qobject_cast<QLineEdit *>(sender()));
}

void ConfigIdDlg::editingFinished()
{
    ByteField::fillEmpty(qobject_cast<QLineEdit *>(sender()));
}

void ConfigIdDlg::pushButtonOk_clicked()
{
    subId = subnet->text();
    devId = device->text();
    writeIniSetting(QStringLiteral("address"), QStringLiteral("subId"), subId);
    writeIniSetting(QStringLiteral("address"), QStringLiteral("devId"), devId);
    busSocket.setOwnAddress(uchar(ByteField::decimalValue(subId)), uchar(ByteField::decimalValue(devId)));
    accept();
}
