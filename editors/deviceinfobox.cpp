#include "deviceinfobox.h"

#include "devicecontext.h"
#include "utilities.h"
#include "queryhelpers.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

DeviceInfoBox::DeviceInfoBox(const char *context, QWidget *parent)
    : QGroupBox(QCoreApplication::translate(context, "General"), parent)
    , subnetValue(new QLabel(this))
    , deviceValue(new QLabel(this))
    , modelValue(new QLabel(this))
    , commentValue(new QLabel(this))
{
    auto *grid = new QGridLayout(this);
    const QPalette contrast = textPaletteForBackground(parent ? parent->palette().color(QPalette::Base)
                                                              : palette().color(QPalette::Base),
                                                       0);
    const struct
    {
        const char *label;
        QLabel *value;
        int row, column;
    } cells[] = {{"Subnet ID:", subnetValue, 0, 0},
                 {"Device ID:", deviceValue, 0, 2},
                 {"Model:", modelValue, 0, 4},
                 {"Comment:", commentValue, 1, 0}};
    for (const auto &cell : cells) {
        grid->addWidget(new QLabel(QCoreApplication::translate(context, cell.label), this), cell.row, cell.column);
        // Device texts are shown as they are, never as markup.
        cell.value->setTextFormat(Qt::PlainText);
        cell.value->setPalette(contrast);
        grid->addWidget(cell.value, cell.row, cell.column + 1, 1, cell.row == 1 ? 5 : 1);
    }
    grid->setColumnStretch(5, 1);
}

void DeviceInfoBox::showDevice(const DeviceContext &device)
{
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {device.subnetId, device.deviceId});
    subnetValue->setText(QString::number(device.subnetId));
    deviceValue->setText(QString::number(device.deviceId));
    modelValue->setText(device.model);
    commentValue->setText(remark);
}
