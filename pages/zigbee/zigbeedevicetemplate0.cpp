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
constexpr int kindCount = 5;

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
    : DevicePage(parent)
    , kindLoaded(kindCount, false)
{
    nameTabPage("ZigbeeDeviceTemplate0");
    tables = new CategoryTables({specOf(tr("Lighting"), ConverterKind::light),
                                 specOf(tr("Curtain"), ConverterKind::curtain),
                                 specOf(tr("Security Sensor"), ConverterKind::sensor),
                                 specOf(tr("Remote Key"), ConverterKind::remoteKey),
                                 specOf(tr("Unknown Devices"), ConverterKind::other)},
                                this);

    const ZigbeePageFrame frame = ZigbeePageFrame::build(this, buildDeviceSelector(), tables);
    join = frame.join;
    disband = frame.disband;
    readStatus = frame.readStatus;
    channelLinking = frame.channelLinking;
    clearNew = frame.clearNew;
    clearChanging = frame.clearChanging;
    auto *picture = new ThreadLabel(this);
    picture->setFixedSize(96, 96);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/myImages/png/zigbee/remoteKey.png")));
    picture->hide();
    tables->radioRow()->addWidget(picture);
    remoteKey = picture;

    addReadStep([this] {
        readSelectedKindRecords();
        return true;
    });
    addJob(ReadKind, [this] { readSelectedKindRecords(); });
    addJob(OpenCloseJoinWindow, [this] { openCloseJoinWindow(); });
    addJob(DeleteSelected, [this] { deleteSelected(); });
    addJob(ReadStatus, [this] { readSelectedKindStatus(); });

    frame.connectTo(this, tables, OpenCloseJoinWindow, &ZigbeeDeviceTemplate0::joinInfo);
    connect(tables, &CategoryTables::categoryClicked, this, &ZigbeeDeviceTemplate0::kindSelected);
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

// The join window counts on the page for a converter.
GatewayInfo ZigbeeDeviceTemplate0::joinInfo() const
{
    return GatewayInfo::of(*this);
}

void ZigbeeDeviceTemplate0::queryJoinWindowState()
{
    const uchar content[] = {0xF3};
    busSocket.sendPacket(12, 0x2024, uchar(subnetId), uchar(deviceId), content, 1);
}

void ZigbeeDeviceTemplate0::refresh()
{
    const int checked = tables->checked();
    if (checked < 0 || kindLoaded.at(checked)) {
        queryJoinWindowState();
        emit signalsUpdateList();
        return;
    }
    if (isThreadRunning())
        return;
    queryJoinWindowState();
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
    // Cleared even when a running job keeps the read from starting: the next refresh reads.
    const int checked = tables->checked();
    if (checked >= 0)
        kindLoaded[checked] = false;
    startJob(ReadKind);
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

void ZigbeeDeviceTemplate0::captureInputs(int job)
{
    Q_UNUSED(job)
    jobKind = tables->checked();
    jobRows = jobKind >= 0 ? tables->selectedRows(jobKind) : QVector<SelectedRow>();
    jobJoinOpen = join->isOpen();
}

void ZigbeeDeviceTemplate0::setDlgChanged()
{
}

void ZigbeeDeviceTemplate0::setResetDlgResource()
{
    kindLoaded.fill(false);
    zigbeeConverterLists().clear(busAddressOf(converter()));
}

// Lights and curtains share the channel numbers: either is read with the other, lights first.
void ZigbeeDeviceTemplate0::readSelectedKindRecords()
{
    if (jobKind < 0)
        return;
    const ConverterKind selected = kindAt(jobKind);
    QVector<int> indexes{jobKind};
    if (selected == ConverterKind::light || selected == ConverterKind::curtain)
        indexes = {indexOf(ConverterKind::light), indexOf(ConverterKind::curtain)};
    ZigbeeConverterReader reader(jobConverter(), [this](const QString &message) { report(message); });
    for (int index : qAsConst(indexes)) {
        if (BroadcastSocket::stopRequested() || !reader.readKind(kindAt(index)))
            return;
        // The flags change on the GUI thread only.
        QMetaObject::invokeMethod(this, [this, index] { kindLoaded[index] = true; }, Qt::QueuedConnection);
    }
    emit signalsUpdateList();
}

void ZigbeeDeviceTemplate0::readSelectedKindStatus()
{
    if (jobKind < 0)
        return;
    ZigbeeConverterReader reader(jobConverter(), [this](const QString &message) { report(message); });
    if (reader.readStatus(kindAt(jobKind)))
        emit signalsUpdateList();
}

void ZigbeeDeviceTemplate0::openCloseJoinWindow()
{
    const bool closing = jobJoinOpen;
    const BusOperation &operation = closing ? ZigbeeConverterOps::closeJoinWindow : ZigbeeConverterOps::openJoinWindow;
    if (!check(call(operation), operation))
        return;
    emit signalsOpenCloseJoinWindow(!closing);
}

void ZigbeeDeviceTemplate0::deleteSelected()
{
    if (jobKind < 0)
        return;
    const ConverterKind kind = kindAt(jobKind);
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
                true, [&projectRows](const Record &record) {
                    if constexpr (std::is_same<Record, ConverterLightRecord>::value)
                        projectRows.add(ZigbeeProjectRows::Deletes::Light, record.channelNo);
                    else if constexpr (std::is_same<Record, ConverterCurtainRecord>::value)
                        projectRows.add(ZigbeeProjectRows::Deletes::Curtain, record.curtainNo);
                    else if constexpr (std::is_same<Record, ConverterSensorRecord>::value)
                        projectRows.add(ZigbeeProjectRows::Deletes::Sensor, record.zoneNo);
                    else
                        Q_UNUSED(record)
                });
        });
    };
    job.listsChanged = [this] { emit signalsUpdateList(); };
    job.run(*this, converterAddress, jobRows);
}

void ZigbeeDeviceTemplate0::dataIsComming(QByteArray data, QHostAddress addr)
{
    ZigbeeReply reply;
    if (!ZigbeeReply::take(data, addr, subnetId, deviceId, reply))
        return;
    const QByteArray &content = reply.content;
    const auto at = [&reply](int i) { return reply.at(i); };
    const uchar targetSubnet = uchar(reply.targetSubnet);
    const uchar targetDevice = uchar(reply.targetDevice);
    if (reply.isReport()) {
        ConverterReportOutcome outcome;
        if (at(0) == 0x73 && at(6) > 0)
            outcome = applyConverterStatusReport(converter(), content);
        else if (at(0) == 0x7B && at(3) == 0xF8)
            outcome = applyConverterDetailReport(converter(), content);
        if (!outcome.taken)
            return;
        updateDeviceRow(outcome.kind, outcome.recordNo, outcome.changing);
        if (!outcome.changing)
            tables->showNewCount(indexOf(outcome.kind), outcome.newCount);
        return;
    }
    // The join-window state comes to the tool's own address.
    if (targetSubnet == uchar(subId.trimmed().toInt()) && targetDevice == uchar(devId.trimmed().toInt()) && at(0) == 0xF3
        && content.size() >= 3)
        join->takeState(at(1) << 8 | at(2), joinInfo());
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

void ZigbeeDeviceTemplate0::pushButtonClearNewDevicesColor_clicked()
{
    const int index = tables->checked();
    if (index < 0)
        return;
    const BusAddress address = busAddressOf(converter());
    zigbeeConverterLists().visit(kindAt(index), [&](auto &store) { tables->clearNewMarks(index, store, address); });
}

void ZigbeeDeviceTemplate0::pushButtonClearChangingDevicesColor_clicked()
{
    const int index = tables->checked();
    if (index < 0 || kindAt(index) == ConverterKind::other)
        return;
    const BusAddress address = busAddressOf(converter());
    zigbeeConverterLists().visit(kindAt(index), [&](auto &store) { tables->clearChangingMarks(index, store, address); });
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
    const int index = tables->checked();
    if (index < 0 || tables->selectedRows(index).isEmpty()) {
        emit signalsMessage(tr("Please select one item you want to delete!"), InfoFailure);
        return;
    }
    startJob(DeleteSelected);
}

ZigbeeDialogContext ZigbeeDeviceTemplate0::dialogContext() const
{
    return ZigbeeDialogContext{joinInfo(), info, model, description, {}, converter().restoreCapable()};
}

void ZigbeeDeviceTemplate0::pushButtonDisbindZigbeeNetwork_clicked()
{
    const auto &disbandDialog = ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter).disband;
    if (disbandDialog)
        disbandDialog(this, dialogContext());
}

void ZigbeeDeviceTemplate0::pushButtonChannelLinking_clicked()
{
    if (const auto &linking = ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter).channelLinking)
        linking(this, dialogContext());
}

void ZigbeeDeviceTemplate0::openRow(int index, int recordNo)
{
    if (isThreadRunning())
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
    const bool edited = handRecordToDialog(
        store, address, recordNo, [](const Record &listed) { return ZigbeeDialogs<Record>::find(listed.deviceType); },
        [this](const auto &open, Record &copy) { return open(this, dialogContext(), copy); });
    if (!edited)
        return;
    if (const auto stored = store.byNumber(address, recordNo))
        tables->refreshRow(index, rowFor(*stored, info), true);
}
