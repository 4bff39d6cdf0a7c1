#pragma once

#include "broadcastsocket.h"
#include "categorytables.h"
#include "gatewayrecords.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "mydialog.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPushButton>

class QGroupBox;
class QWidget;

// The frame the Zigbee device pages share: the device selector and the join
// window (with the disband button) above, the devices group with the radio
// row, the four buttons and the tables below.
struct ZigbeePageFrame
{
    JoinWindowBlock *join = nullptr;
    QPushButton *disband = nullptr;
    QPushButton *readStatus = nullptr;
    QPushButton *channelLinking = nullptr;
    QPushButton *clearNew = nullptr;
    QPushButton *clearChanging = nullptr;

    static ZigbeePageFrame build(QWidget *page, QGroupBox *selector, CategoryTables *tables);

    // The connections every Zigbee page makes the same way: the buttons, the
    // table signals, the base's signals, the bus; joinInfo says how the join
    // window counts.
    template <class Page>
    void connectTo(Page *page, CategoryTables *tables, int joinJob, GatewayInfo (Page::*joinInfo)() const) const;
};

template <class Page>
void ZigbeePageFrame::connectTo(Page *page, CategoryTables *tables, int joinJob,
                                GatewayInfo (Page::*joinInfo)() const) const
{
    JoinWindowBlock *block = join;
    QObject::connect(tables, &CategoryTables::rowDoubleClicked, page, &Page::openRow);
    QObject::connect(join->joinButton(), &QPushButton::clicked, page, [page, block, joinJob] {
        block->pressed();
        page->startJob(joinJob);
    });
    QObject::connect(clearNew, &QPushButton::clicked, page, &Page::pushButtonClearNewDevicesColor_clicked);
    QObject::connect(clearChanging, &QPushButton::clicked, page, &Page::pushButtonClearChangingDevicesColor_clicked);
    QObject::connect(disband, &QPushButton::clicked, page, &Page::pushButtonDisbindZigbeeNetwork_clicked);
    QObject::connect(channelLinking, &QPushButton::clicked, page, &Page::pushButtonChannelLinking_clicked);
    QObject::connect(page, &MyDialog::dlgChanged, page, &Page::setDlgChanged);
    QObject::connect(page, &MyDialog::resetDlgResource, page, &Page::setResetDlgResource);
    // Another device: its lists are empty and its join window shown closed before it is read.
    QObject::connect(page, &MyDialog::deviceChanged, page, [page, block] {
        page->setResetDlgResource();
        block->reset();
    });
    QObject::connect(page, &Page::signalsUpdateList, page, &Page::slotsUpdateList);
    QObject::connect(page, &Page::signalsOpenCloseJoinWindow, page,
                     [page, block, joinInfo](bool open) { block->setOpen(open, (page->*joinInfo)()); });
    QObject::connect(&busSocket, &BroadcastSocket::dataIsComming, page,
                     [page](QByteArray data, QHostAddress addr, ushort) { page->dataIsComming(data, addr); });
}

// A 0x2025 datagram of the page's own device, as the pages look at it.
struct ZigbeeReply
{
    QByteArray content;
    int sourceSubnet = 0;
    int targetSubnet = 0;
    int targetDevice = 0;

    int at(int i) const { return i >= 0 && i < content.size() ? int(uchar(content.at(i))) : -1; }
    // Sent to the device's own subnet, device 0xFF: a report.
    bool isReport() const { return targetSubnet == sourceSubnet && targetDevice == 0xFF; }

    // False for a datagram from another sender or device, another operation, or no content.
    static bool take(QByteArray data, const QHostAddress &sender, int subnetId, int deviceId, ZigbeeReply &reply);
};
