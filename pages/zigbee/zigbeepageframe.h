#pragma once

#include "broadcastsocket.h"
#include "busoperation.h"
#include "categorytables.h"
#include "deviceliststore.h"
#include "devicepage.h"
#include "gatewayrecords.h"
#include "joinwindowblock.h"
#include "projectdevicekey.h"
#include "zigbeereply.h"

#include <QByteArray>
#include <QHostAddress>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>

class QPushButton;

namespace ZigbeeProjectRows {
enum class RowKind;
}

// What the Zigbee device pages share: the device selector and the join
// window (with the disband button) above, the devices group with the radio
// row, the four buttons and the category tables below; the read flags of the
// categories, the inputs a job takes when it starts, the join window's job
// and state, and the connections every page makes the same way. A page
// states its categories, its lists and what its reports mean.
class ZigbeeDevicePage : public DevicePage
{
    Q_OBJECT

public:
    // The jobs every Zigbee page has, by number: the first read, the checked
    // category's read again, the join window's open or close.
    enum ZigbeePageJob { ReadAll = 1, ReadChecked = 2, OpenCloseJoinWindow = 3 };
    // The join window's open or close writes the gateway.
    bool jobSaves(int number) const override { return number == OpenCloseJoinWindow || DevicePage::jobSaves(number); }

    CategoryTables *categoryTables() const { return tables; }
    JoinWindowBlock *joinWindow() const { return join; }
    // The device as the join window takes it (the page counts its window).
    GatewayInfo joinInfo() const;

signals:
    void signalsUpdateList();
    void signalsOpenCloseJoinWindow(bool open);

public slots:
    // A datagram of the bus: the page's own 0x2025 replies go to takeReply.
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    virtual void setDlgChanged() {}
    // Another device, or its lists gone: nothing of them is read or kept.
    virtual void setResetDlgResource();
    // The checked category's table, built again from its list.
    virtual void slotsUpdateList() = 0;
    void pushButtonClearNewDevicesColor_clicked() { clearMarks(false); }
    void pushButtonClearChangingDevicesColor_clicked() { clearMarks(true); }
    virtual void pushButtonDisbindZigbeeNetwork_clicked() = 0;
    virtual void pushButtonChannelLinking_clicked() = 0;
    // A double-clicked row: its record's dialog, unless a job runs.
    virtual void openRow(int index, int recordNo) = 0;

protected:
    // The page named className, its categories in the order of its radio
    // buttons, and the operations that open and close its join window.
    ZigbeeDevicePage(const char *className, const QVector<CategoryTables::Spec> &categories,
                     const BusOperation &openJoin, const BusOperation &closeJoin, QWidget *parent);

    void captureInputs(int job) override;
    // One of the page's 0x2025 datagrams.
    virtual void takeReply(const ZigbeeReply &reply) = 0;
    // A report gave the owner's listed device (named device, see
    // projectDeviceKey) another number (-1: it was not listed): its own
    // project rows of kind follow it, or the page says so. listed: every
    // device of the kind the owner lists, with its number now.
    void moveProjectRow(const BusAddress &owner, ZigbeeProjectRows::RowKind kind, const QString &device,
                        const QHash<QString, int> &listed, int listedNumber, int reportedNumber);
    // The checked category's new (or changing) marks go.
    virtual void clearMarks(bool changing) = 0;

    // The category the user picked (its table shown): the page reads it or shows it.
    virtual void categoryPicked() { refresh(); }
    bool isLoaded(int index) const { return loaded.value(index); }
    // The checked category is read again (its flag cleared even when a
    // running job keeps the read from starting: the next refresh reads).
    void rereadChecked();
    // A refresh of a category already read (or of none): the join window's
    // state is asked for and the table shown again. False when it must be read.
    bool showLoaded();
    // Asks the device for its join window's state (its F3 report answers).
    static void askJoinWindowState(int subnetId, int deviceId);
    // A job's reads of the categories at indexes, in turn, each marked read on
    // the GUI thread; stops at a cancel or at the first that fails (false),
    // which leaves every one of them unread (listsNotRead).
    bool readCategories(const QVector<int> &indexes, const std::function<bool(int)> &readOne);
    // A read of the categories at indexes failed (any thread): what their
    // tables showed is no longer what the device confirmed, so they show no
    // row and count as not read until a read of them comes whole.
    void listsNotRead(const QVector<int> &indexes);
    // A double-clicked row of the category at index opens its window only
    // while that category stands read; else the page says it must be read again.
    bool rowOpens(int index);
    // A join-window state report (F3): its remaining seconds go to the join
    // window. False for any other reply.
    bool takeJoinState(const ZigbeeReply &reply);
    // Rows of the checked category are selected, each listed for the device
    // shown; else message is said (or, for a row its lists do not hold, that
    // they must be read again).
    bool hasSelectedRows(const QString &message);
    // The record recordNo of the category at index as owner's lists hold it,
    // as a row (any thread); none when they do not list it.
    virtual std::optional<SelectedRow> listedRow(int index, const BusAddress &owner, int recordNo) const = 0;
    // The running job's selected rows as the target's lists hold them
    // (worker thread). False, and said, when none is selected (message) or
    // one is not listed there: the job then sends nothing.
    bool listedJobRows(QVector<SelectedRow> &rows, const QString &message);

    CategoryTables *tables;
    JoinWindowBlock *join = nullptr;
    QPushButton *disband = nullptr;
    QPushButton *readStatus = nullptr;
    QPushButton *channelLinking = nullptr;
    QPushButton *clearNew = nullptr;
    QPushButton *clearChanging = nullptr;

    // Taken when a job starts (GUI thread): the checked category, its selected rows, the window's state.
    int jobIndex = -1;
    QVector<SelectedRow> jobRows;
    bool jobJoinOpen = false;

private:
    void buildFrame();
    // The join-window job: closes an open window, else opens it.
    void openCloseJoinWindow(const BusOperation &open, const BusOperation &close);

    QVector<bool> loaded;
};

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

// The new (or changing) marks of the category of kind at index go, in its
// table and in its store.
template <class Lists, class Kind>
void clearMarksOf(Lists &lists, Kind kind, CategoryTables *tables, int index, const BusAddress &address, bool changing)
{
    lists.visit(kind, [&](auto &store) {
        if (changing)
            tables->clearChangingMarks(index, store, address);
        else
            tables->clearNewMarks(index, store, address);
    });
}

// The devices of store listed for owner under number, device aside (their
// projectDeviceKey): those whose project rows may stand under it too.
template <class Store>
void appendSharing(QStringList &sharing, const Store &store, const BusAddress &owner, int number, const QString &device)
{
    for (const auto &record : store.records(owner)) {
        const QString key = projectDeviceKey(record);
        if (deviceNumberOf(record) == number && key != device)
            sharing << key;
    }
}

// Every device of store the owner lists, by projectDeviceKey, with its number.
template <class Store>
void appendListed(QHash<QString, int> &listed, const Store &store, const BusAddress &owner)
{
    for (const auto &record : store.records(owner))
        listed.insert(projectDeviceKey(record), deviceNumberOf(record));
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
// dialog open() finds for it, and the fields it edited go back into the
// record it was copied from (unless the record went meanwhile). The listed
// record afterwards when something went back.
template <class Record, class Find, class Open>
std::optional<Record> handRecordToDialog(DeviceListStore<Record> &store, const BusAddress &owner, int recordNo,
                                         Find find, Open open)
{
    const auto listed = store.byNumber(owner, recordNo);
    if (!listed)
        return std::nullopt;
    const auto dialog = find(*listed);
    if (!dialog)
        return std::nullopt;
    Record copy = *listed;
    const unsigned edited = open(dialog, copy);
    if (!edited)
        return std::nullopt;
    return writeBackRecord(store, owner, copy, edited);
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
