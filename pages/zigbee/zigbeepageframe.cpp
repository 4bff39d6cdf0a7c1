#include "zigbeepageframe.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "categorytables.h"
#include "globals.h"
#include "joinwindowblock.h"

#include <QCursor>
#include <QGridLayout>
#include <QMenu>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ZigbeePageFrame ZigbeePageFrame::build(QWidget *page, QGroupBox *selector, CategoryTables *tables)
{
    ZigbeePageFrame frame;
    auto *grid = new QGridLayout(page);
    grid->setSpacing(20);
    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(selector, 1);
    frame.join = new JoinWindowBlock(page);
    frame.disband = new QPushButton(QObject::tr("Disbind Zigbee Network"), frame.join);
    frame.join->addButton(frame.disband);
    top->addWidget(frame.join, 1);
    grid->addLayout(top, 0, 0);

    auto *devices = new QGroupBox(QObject::tr("Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)"), page);
    auto *devicesGrid = new QGridLayout(devices);
    auto *inner = new QGridLayout;
    inner->addLayout(tables->radioRow(), 0, 0, Qt::AlignTop);
    auto *buttons = new QVBoxLayout;
    frame.readStatus = new QPushButton(QObject::tr("Read Status From Converter"), devices);
    frame.channelLinking = new QPushButton(QObject::tr("Channel Linking"), devices);
    frame.clearNew = new QPushButton(QObject::tr("Clear New Devices Color"), devices);
    frame.clearChanging = new QPushButton(QObject::tr("Clear Changing Devices Color"), devices);
    for (QPushButton *button : {frame.readStatus, frame.channelLinking, frame.clearNew, frame.clearChanging}) {
        button->setMinimumWidth(200);
        buttons->addWidget(button);
    }
    inner->addLayout(buttons, 0, 1, Qt::AlignRight);
    inner->setRowStretch(1, 1);
    devicesGrid->addLayout(inner, 0, 0);
    tables->placeTables(devicesGrid, 1, 0);
    devicesGrid->setRowStretch(1, 1);
    grid->addWidget(devices, 1, 0);
    grid->setRowStretch(1, 1);
    return frame;
}

bool ZigbeeReply::take(QByteArray data, const QHostAddress &sender, int subnetId, int deviceId, ZigbeeReply &reply)
{
    data.truncate(8192);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (!busSocket.acceptsSender(sender) || !Bus::isBusPacket(bytes, data.size()))
        return false;
    if (bytes[17] != uchar(subnetId) || bytes[18] != uchar(deviceId))
        return false;
    if ((bytes[21] << 8 | bytes[22]) != 0x2025)
        return false;
    reply.content = data.mid(25, qMax(0, int(bytes[16]) - 11));
    reply.sourceSubnet = bytes[17];
    reply.targetSubnet = bytes[23];
    reply.targetDevice = bytes[24];
    return !reply.content.isEmpty();
}

void showZigbeeTableMenu(QWidget *table, const ZigbeeMenuItems &items)
{
    auto *menu = new QMenu(table);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto &item : items)
        QObject::connect(menu->addAction(item.first), &QAction::triggered, table, item.second);
    menu->move(QCursor::pos());
    menu->show();
}
