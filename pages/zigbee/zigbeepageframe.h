#pragma once

#include "broadcastsocket.h"
#include "categorytables.h"
#include "deviceliststore.h"
#include "gatewayrecords.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "mydialog.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPair>
#include <QPushButton>
#include <QVector>

#include <cstddef>
#include <functional>
#include <type_traits>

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

// A page's kinds in the order of its radio buttons: the kind at a position
// (none past the end) and the position of a kind (-1 when it has none).
template <class Kind, std::size_t N>
Kind kindAtIndex(const Kind (&order)[N], int index, Kind none)
{
    return index >= 0 && index < int(N) ? order[index] : none;
}

template <class Kind, std::size_t N>
int indexOfKind(const Kind (&order)[N], Kind kind)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (order[i] == kind)
            return int(i);
    }
    return -1;
}

// The record numbers of records, in their order (the rows to mark).
template <class Record>
QVector<int> recordNumbersOf(const QVector<Record> &records)
{
    QVector<int> numbers;
    for (const Record &record : records)
        numbers << record.recordNumber();
    return numbers;
}

// A table's context menu, opened at the cursor: its items and what each does.
using ZigbeeMenuItems = QVector<QPair<QString, std::function<void()>>>;
void showZigbeeTableMenu(QWidget *table, const ZigbeeMenuItems &items);

// The store of one record type among a family's lists (visited by kind).
template <class Record, class Lists, class Kind>
DeviceListStore<Record> *storeOf(Lists &lists, Kind kind)
{
    DeviceListStore<Record> *store = nullptr;
    lists.visit(kind, [&store](auto &found) {
        if constexpr (std::is_same<std::decay_t<decltype(found)>, DeviceListStore<Record>>::value)
            store = &found;
    });
    return store;
}

// The hand-over of a double-clicked row: the listed record's copy goes to the
// dialog open() finds for it, and the fields it edited go back into the list
// (unless the record went meanwhile). True when something went back.
template <class Record, class Find, class Open>
bool handRecordToDialog(DeviceListStore<Record> &store, const BusAddress &owner, int recordNo, Find find, Open open)
{
    const auto listed = store.byNumber(owner, recordNo);
    if (!listed)
        return false;
    const auto dialog = find(*listed);
    if (!dialog)
        return false;
    Record copy = *listed;
    const unsigned edited = open(dialog, copy);
    return edited && writeBackRecord(store, owner, copy, edited);
}

// A delete job's deleted(): the records of store that match the deleted row
// (the first, or all of them) name their project rows through each(); all
// that match leave the store on the GUI thread (queued on page), ahead of
// the rebuild.
template <class Record, class Match, class Each>
void takeOutDeleted(QObject *page, DeviceListStore<Record> &store, const BusAddress &owner, Match matches,
                    bool firstOnly, Each each)
{
    for (const Record &record : store.records(owner)) {
        if (!matches(record))
            continue;
        each(record);
        if (firstOnly)
            break;
    }
    auto *lists = &store;
    QMetaObject::invokeMethod(
        page, [lists, owner, matches] { lists->remove(owner, matches); }, Qt::QueuedConnection);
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
