#include "zigbeedevicetemplate0.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "bytelist.h"
#include "converterlists.h"
#include "converteroperations.h"
#include "converterreader.h"
#include "converterrowtexts.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "pagebase.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "zigbeedeletejob.h"
#include "zigbeeprojectrows.h"
#include "zigbeepageframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <type_traits>

namespace {

const ConverterKind kindOrder[] = {ConverterKind::light, ConverterKind::curtain, ConverterKind::sensor,
                                   ConverterKind::remoteKey, ConverterKind::other};

template <class Record>
CategoryRow rowFor(const Record &record, const ConverterInfo &converter)
{
    CategoryRow row;
    row.recordNo = record.recordNumber();
    if constexpr (std::is_same<Record, ConverterLightRecord>::value)
        row.online = record.online != 0;
    row.cells = ConverterRowTexts::cells(record, converter);
    return row;
}

CategoryTables::Spec specOf(const QString &radioText, ConverterKind kind)
{
    CategoryTables::Spec spec{radioText, QString()};
    spec.columns = ConverterRowTexts::headers(kind);
    spec.widths = ConverterRowTexts::widths(kind);
    if (kind == ConverterKind::light) {
        spec.onlineIcon = QStringLiteral(":/myImages/icons/ok.ico");
        spec.offlineIcon = QStringLiteral(":/myImages/icons/cancel.ico");
    }
    return spec;
}

} // namespace

ConverterKind ZigbeeDeviceTemplate0::kindAt(int index)
{
    return kindAtIndex(kindOrder, index, ConverterKind::other);
}

int ZigbeeDeviceTemplate0::indexOf(ConverterKind kind)
{
    return indexOfKind(kindOrder, kind);
}

ZigbeeDeviceTemplate0::ZigbeeDeviceTemplate0(QWidget *parent)
    : ZigbeeDevicePage("ZigbeeDeviceTemplate0",
                       {specOf(tr("Lighting"), ConverterKind::light), specOf(tr("Curtain"), ConverterKind::curtain),
                        specOf(tr("Security Sensor"), ConverterKind::sensor),
                        specOf(tr("Remote Key"), ConverterKind::remoteKey),
                        specOf(tr("Unknown Devices"), ConverterKind::other)},
                       ZigbeeConverterOps::openJoinWindow, ZigbeeConverterOps::closeJoinWindow, parent)
{
    auto *picture = new ThreadLabel(this);
    picture->setFixedSize(96, 96);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/myImages/png/zigbee/remoteKey.png")));
    picture->hide();
    tables->radioRow()->addWidget(picture);
    remoteKey = picture;

    addReadStep([this] {
        // Read afresh, rows whose device could not be told are the listed one's.
        ZigbeeProjectRows::forgetUntoldRows(busAddressOf(jobConverter()));
        readSelectedKindRecords();
        return true;
    });
    addJob(ReadKind, [this] { readSelectedKindRecords(); });
    addJob(DeleteSelected, [this] { deleteSelected(); });
    addJob(ReadStatus, [this] { readSelectedKindStatus(); });

    connect(tables, &CategoryTables::contextMenuWanted, this, &ZigbeeDeviceTemplate0::showTableMenu);
    connect(readStatus, &QPushButton::clicked, this, &ZigbeeDeviceTemplate0::pushButtonReadStatusFromConverter_clicked);
}

ConverterInfo ZigbeeDeviceTemplate0::converter() const
{
    return ConverterInfo::of(*this);
}

ConverterInfo ZigbeeDeviceTemplate0::jobConverter() const
{
    return ConverterInfo::of(target());
}

void ZigbeeDeviceTemplate0::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (showLoaded() || isThreadRunning())
        return;
    askJoinWindowState(subnetId, deviceId);
    startJob(ReadAll);
}

void ZigbeeDeviceTemplate0::kindSelected()
{
    const ConverterKind kind = kindAt(tables->checked());
    readStatus->setVisible(kind != ConverterKind::other);
    channelLinking->setVisible(kind == ConverterKind::light);
    remoteKey->setVisible(kind == ConverterKind::remoteKey);
    refresh();
}

void ZigbeeDeviceTemplate0::pushButtonReadStatusFromConverter_clicked()
{
    rereadChecked();
}

void ZigbeeDeviceTemplate0::onRefresh()
{
    if (kindAt(tables->checked()) == ConverterKind::other)
        pushButtonReadStatusFromConverter_clicked();
    else
        startJob(ReadStatus);
}

void ZigbeeDeviceTemplate0::contextMenuEvent(QContextMenuEvent *event)
{
    if (PageBase::execRefreshMenu(this, event, "ZigbeeDeviceTemplate0"))
        onRefresh();
}

void ZigbeeDeviceTemplate0::setResetDlgResource()
{
    ZigbeeDevicePage::setResetDlgResource();
    zigbeeConverterLists().clear(busAddressOf(converter()));
}

// Lights and curtains share the channel numbers: either is read with the other, lights first.
void ZigbeeDeviceTemplate0::readSelectedKindRecords()
{
    if (jobIndex < 0)
        return;
    const ConverterKind selected = kindAt(jobIndex);
    QVector<int> indexes{jobIndex};
    if (selected == ConverterKind::light || selected == ConverterKind::curtain)
        indexes = {indexOf(ConverterKind::light), indexOf(ConverterKind::curtain)};
    ZigbeeConverterReader reader(jobConverter(), [this](const QString &message) { report(message); });
    readCategories(indexes, [&reader](int index) { return reader.readKind(kindAt(index)); });
}

void ZigbeeDeviceTemplate0::readSelectedKindStatus()
{
    if (jobIndex < 0)
        return;
    ZigbeeConverterReader reader(jobConverter(), [this](const QString &message) { report(message); });
    if (reader.readStatus(kindAt(jobIndex)))
        emit signalsUpdateList();
    else
        listsNotRead({jobIndex});
}

void ZigbeeDeviceTemplate0::deleteSelected()
{
    // Only rows the converter's own lists hold go out.
    QVector<SelectedRow> rows;
    if (!listedJobRows(rows, tr("Please select one item you want to delete!")))
        return;
    const ConverterKind kind = kindAt(jobIndex);
    const BusAddress converterAddress{target().subnetId, target().deviceId};
    ZigbeeDeleteJob job;
    job.operation = ZigbeeConverterOps::deleteDevice;
    job.request = [](const SelectedRow &row) { return byteList({row.recordNo >> 8, row.recordNo & 0xFF}); };
    job.deleted = [this, kind, converterAddress](const SelectedRow &row, ZigbeeProjectRows::Deletes &projectRows) {
        zigbeeConverterLists().visit(kind, [&](auto &store) {
            using Record = typename std::decay_t<decltype(store)>::RecordType;
            const int recordNo = row.recordNo;
            takeOutDeleted(
                this, store, converterAddress, [recordNo](const Record &r) { return r.recordNumber() == recordNo; },
                true, [&](const Record &record) {
                    const QString device = projectDeviceKey(record);
                    QStringList sharing;
                    appendSharing(sharing, store, converterAddress, deviceNumberOf(record), device);
                    if constexpr (std::is_same<Record, ConverterLightRecord>::value)
                        projectRows.add(ZigbeeProjectRows::RowKind::Light, record.channelNo, device, sharing);
                    else if constexpr (std::is_same<Record, ConverterCurtainRecord>::value)
                        projectRows.add(ZigbeeProjectRows::RowKind::Curtain, record.curtainNo, device, sharing);
                    else if constexpr (std::is_same<Record, ConverterSensorRecord>::value)
                        projectRows.add(ZigbeeProjectRows::RowKind::Sensor, record.zoneNo, device, sharing);
                    else
                        Q_UNUSED(record)
                });
        });
    };
    job.listsChanged = [this] { emit signalsUpdateList(); };
    job.run(*this, converterAddress, rows);
}

void ZigbeeDeviceTemplate0::takeReply(const ZigbeeReply &reply)
{
    if (reply.isReport()) {
        // A status report (73) or a device's details (7B); each looks at its own head.
        ConverterReportOutcome outcome = applyConverterStatusReport(converter(), reply.content);
        if (!outcome.taken)
            outcome = applyConverterDetailReport(converter(), reply.content);
        if (!outcome.taken)
            return;
        moveRenumberedRow(outcome);
        updateDeviceRow(outcome.kind, outcome.recordNo, outcome.changing);
        if (!outcome.changing)
            tables->showNewCount(indexOf(outcome.kind), outcome.newCount);
        return;
    }
    // The join-window state comes to the tool's own address.
    if (reply.targetSubnet == uchar(subId.trimmed().toInt()) && reply.targetDevice == uchar(devId.trimmed().toInt()))
        takeJoinState(reply);
}

void ZigbeeDeviceTemplate0::moveRenumberedRow(const ConverterReportOutcome &outcome)
{
    using ZigbeeProjectRows::RowKind;
    RowKind kind;
    switch (outcome.kind) {
    case ConverterKind::light: kind = RowKind::Light; break;
    case ConverterKind::sensor: kind = RowKind::Sensor; break;
    case ConverterKind::curtain: kind = RowKind::Curtain; break;
    default: return;
    }
    const BusAddress owner = busAddressOf(converter());
    // A converter's device is its record NO.
    const QString device = QString::number(outcome.recordNo);
    QHash<QString, int> listed;
    zigbeeConverterLists().visit(outcome.kind, [&](const auto &store) { appendListed(listed, store, owner); });
    moveProjectRow(owner, kind, device, listed, outcome.listedNumber, outcome.reportedNumber);
}

void ZigbeeDeviceTemplate0::updateDeviceRow(ConverterKind kind, int recordNo, bool changed)
{
    if (changed && kind == ConverterKind::other)
        return;
    const int index = indexOf(kind);
    const ConverterInfo info = converter();
    zigbeeConverterLists().visit(kind, [&](auto &store) {
        if (const auto record = store.byNumber(busAddressOf(info), recordNo))
            tables->updateRow(index, rowFor(*record, info), changed);
    });
}

void ZigbeeDeviceTemplate0::slotsUpdateList()
{
    const int index = tables->checked();
    if (index < 0)
        return;
    const ConverterInfo info = converter();
    const BusAddress address = busAddressOf(info);
    const ConverterKind kind = kindAt(index);
    zigbeeConverterLists().visit(kind, [&](auto &store) {
        QVector<CategoryRow> rows;
        for (const auto &record : store.records(address))
            rows << rowFor(record, info);
        const QVector<int> changing = kind == ConverterKind::other ? QVector<int>() : store.changingNumbers(address);
        // The radio button's "(n)" comes from reports only.
        tables->rebuild(index, rows, recordNumbersOf(store.newRecords(address)), changing, 0);
    });
}

std::optional<SelectedRow> ZigbeeDeviceTemplate0::listedRow(int index, const BusAddress &owner, int recordNo) const
{
    std::optional<SelectedRow> row;
    zigbeeConverterLists().visit(kindAt(index), [&](const auto &store) {
        if (store.byNumber(owner, recordNo))
            row = SelectedRow{recordNo, QString()};
    });
    return row;
}

void ZigbeeDeviceTemplate0::clearMarks(bool changing)
{
    const int index = tables->checked();
    // Other devices have no changing marks.
    if (index < 0 || (changing && kindAt(index) == ConverterKind::other))
        return;
    clearMarksOf(zigbeeConverterLists(), kindAt(index), tables, index, busAddressOf(converter()), changing);
}

void ZigbeeDeviceTemplate0::showTableMenu(int index)
{
    if (index != tables->checked())
        return;
    showZigbeeTableMenu(tables->table(index),
                        {{tr("&Delete Selected Devices"), [this] { onDeleteSelected(); }}});
}

void ZigbeeDeviceTemplate0::onDeleteSelected()
{
    if (hasSelectedRows(tr("Please select one item you want to delete!")))
        startJob(DeleteSelected);
}

ZigbeeDialogContext ZigbeeDeviceTemplate0::dialogContext() const
{
    return ZigbeeDialogContext{joinInfo(), info, model, description, {}, converter().restoreCapable()};
}

void ZigbeeDeviceTemplate0::pushButtonDisbindZigbeeNetwork_clicked()
{
    const auto &disbandDialog = ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter).disband;
    // The converter has no devices any more: nothing of them is kept or shown.
    if (disbandDialog && disbandDialog(this, dialogContext()))
        setResetDlgResource();
}

void ZigbeeDeviceTemplate0::pushButtonChannelLinking_clicked()
{
    if (const auto &linking = ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter).channelLinking)
        linking(this, dialogContext());
}

void ZigbeeDeviceTemplate0::openRow(int index, int recordNo)
{
    if (pressWaitsForJob(sender()) || !rowOpens(index))
        return;
    switch (kindAt(index)) {
    case ConverterKind::light: openRecordDialog<ConverterLightRecord>(index, recordNo); break;
    case ConverterKind::curtain: openRecordDialog<ConverterCurtainRecord>(index, recordNo); break;
    case ConverterKind::sensor: openRecordDialog<ConverterSensorRecord>(index, recordNo); break;
    case ConverterKind::remoteKey: openRecordDialog<ConverterKeyRecord>(index, recordNo); break;
    case ConverterKind::other: break;   // other devices have no dialog
    }
}

template <class Record>
void ZigbeeDeviceTemplate0::openRecordDialog(int index, int recordNo)
{
    const ConverterInfo info = converter();
    const BusAddress address = busAddressOf(info);
    DeviceListStore<Record> &store = *storeOf<Record>(zigbeeConverterLists(), Record::kind);
    const auto stored = handRecordToDialog(
        store, address, recordNo, [](const Record &listed) { return ZigbeeDialogs<Record>::find(listed.deviceType); },
        [this](const auto &open, Record &copy) { return open(this, dialogContext(), copy); });
    if (stored)
        tables->refreshRow(index, rowFor(*stored, info), true);
}
