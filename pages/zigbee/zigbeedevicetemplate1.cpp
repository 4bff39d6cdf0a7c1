#include "zigbeedevicetemplate1.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "bytelist.h"
#include "gatewaylists.h"
#include "gatewayreader.h"
#include "gatewaystatetexts.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "pagebase.h"
#include "otaupgradedlg.h"
#include "queryhelpers.h"
#include "rotdeviceaddressconflictdlg.h"
#include "rotupgradedlg.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "zigbeedeletejob.h"
#include "zigbeeprojectrows.h"
#include "zigbeepageframe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>
#include <type_traits>

namespace {

const DeviceCategory categoryOrder[] = {
    DeviceCategory::powerManagement, DeviceCategory::lighting,    DeviceCategory::security,
    DeviceCategory::curtain,         DeviceCategory::fanTemperature, DeviceCategory::sceneSwitch,
    DeviceCategory::rot,             DeviceCategory::environment, DeviceCategory::unknown,
};

// The gateway's page operations: 0x2024 with a sub-command, the status after its echo.
BusOperation gatewayOperation(BusOperation::Access access, const char *name, uchar sub)
{
    return BusOperation{access, QString::fromLatin1(name), 0x2024, QByteArray(1, char(sub)), 1, 0};
}
const BusOperation openJoinWindow = gatewayOperation(BusOperation::Writes, "Open Join Window", 0x78);
const BusOperation closeJoinWindow = gatewayOperation(BusOperation::Writes, "Close Join Window", 0x77);
const BusOperation deleteDevice = gatewayOperation(BusOperation::Writes, "Delete Selected Device", 0x74);
// Its reply carries the status alone.
const BusOperation refreshBatteryInfo = gatewayOperation(BusOperation::Reads, "Refresh Device Battery Info", 0x79).replying(0);

// The first 16 bytes of an address cell, zero-padded.
QByteArray addressBytes(const QString &address)
{
    QByteArray bytes = address.toUtf8().left(16);
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    return bytes;
}

QString deviceTypeText(int code)
{
    const QString sql = QStringLiteral("select model from tbl_zigbee_gateway where type=?");
    const QVariantList values{code};
    if (!queryExistsIn(sql, receiveDatabase, values))
        return QStringLiteral("Unknown(%1)").arg(code);
    QString model;
    queryStringIn(sql, QStringLiteral("model"), model, receiveDatabase, values);
    return QStringLiteral("%1(%2)").arg(model).arg(code);
}

QString sensorTypeText(int code, const QString &model)
{
    if ((code == 1303 && model == QLatin1String("RIZ300-OZE-DOV-UZA"))
        || (code == 1319 && (model == QLatin1String("ZE2RA-DI-3.0") || model == QLatin1String("HS3AQ-EFA-3.0"))))
        return QStringLiteral("Air Quality Detector(%1)").arg(code);
    if (code == 1206 && model == QLatin1String("SM0212"))
        return QStringLiteral("Gas Detector(%1)").arg(code);
    if (code == 1206 && model == QLatin1String("COSensor-EF-3.0"))
        return QStringLiteral("CO Detector(%1)").arg(code);
    return deviceTypeText(code);
}

template <class Record>
constexpr bool hasNumber = !std::is_same<Record, RotRecord>::value && !std::is_same<Record, UnknownRecord>::value;
template <class Record>
constexpr bool isSensor = std::is_same<Record, SecurityRecord>::value || std::is_same<Record, EnvironmentRecord>::value;

bool rotConflict(const RotRecord &record, const QVector<RotRecord> &list)
{
    for (const RotRecord &other : list) {
        if (other.recordNo != record.recordNo && other.busSubnetId == record.busSubnetId
            && other.busDeviceId == record.busDeviceId)
            return true;
    }
    return false;
}

// A record's row; rot rows look at the whole list for address conflicts.
template <class Record>
CategoryRow rowFor(const Record &record, const GatewayInfo &gateway, const QVector<Record> &list)
{
    CategoryRow row;
    row.recordNo = record.recordNo;
    row.online = record.online == 1;
    row.comment = record.commentText();
    row.model = record.modelText();
    row.typeText = isSensor<Record> ? sensorTypeText(record.typeNumber(), row.model) : deviceTypeText(record.typeNumber());
    row.address = record.addressText();
    row.endpoint = record.endpointId;
    if constexpr (std::is_same<Record, RotRecord>::value) {
        Q_UNUSED(gateway)
        row.stateText = GatewayStateTexts::rot(record, rotConflict(record, list));
    } else {
        Q_UNUSED(list)
        row.stateText = GatewayStateTexts::of(record, gateway);
    }
    if constexpr (hasNumber<Record>)
        row.number = record.number();
    return row;
}

template <class Record>
void appendUsed(QList<UsedNumberEntry> &used, const QVector<Record> &records)
{
    for (const Record &record : records)
        used << UsedNumberEntry{record.recordNo, record.number()};
}

} // namespace

DeviceCategory ZigbeeDeviceTemplate1::categoryAt(int index)
{
    return kindAtIndex(categoryOrder, index, DeviceCategory::unknown);
}

int ZigbeeDeviceTemplate1::indexOf(DeviceCategory category)
{
    return indexOfKind(categoryOrder, category);
}

ZigbeeDeviceTemplate1::ZigbeeDeviceTemplate1(QWidget *parent)
    : ZigbeeDevicePage("ZigbeeDeviceTemplate1",
                       {{tr("Power Management Device"), tr("Channel NO.")},
                        {tr("Lighting Device"), tr("Channel NO.")},
                        {tr("Security Device"), tr("Zone NO.")},
                        {tr("Curtain Device"), tr("Curtain NO.")},
                        {tr("Fan Temperature Device"), tr("AC NO.")},
                        {tr("Scene Switch Device"), tr("Key NO.")},
                        {tr("ROT Device"), QString()},
                        {tr("Environment Device"), tr("Environment NO."), 150},
                        {tr("Unknown Device"), QString()}},
                       openJoinWindow, closeJoinWindow, parent)
{
    registerGatewayRecordTypes();

    addReadStep([this] {
        // Read afresh, rows whose device could not be told are the listed one's.
        ZigbeeProjectRows::forgetUntoldRows(BusAddress{target().subnetId, target().deviceId});
        readAllStep();
        return true;
    });
    addJob(ReadCategory, [this] { readSelectedCategory(); });
    addJob(DeleteSelectedByAddress, [this] { deleteSelected(true); });
    addJob(DeleteSelectedByRecordNO, [this] { deleteSelected(false); });
    addJob(RefreshDeviceBatteryInfo, [this] { refreshBattery(); });

    connect(tables, &CategoryTables::contextMenuWanted, this, &ZigbeeDeviceTemplate1::showTableMenu);
    connect(readStatus, &QPushButton::clicked, this, &ZigbeeDeviceTemplate1::rereadCategory);
}

void ZigbeeDeviceTemplate1::refresh()
{
    if (!showLoaded())
        startJob(ReadAll);
}

void ZigbeeDeviceTemplate1::rereadCategory()
{
    rereadChecked();
}

void ZigbeeDeviceTemplate1::contextMenuEvent(QContextMenuEvent *event)
{
    if (PageBase::execRefreshMenu(this, event, "ZigbeeDeviceTemplate1"))
        rereadCategory();
}

void ZigbeeDeviceTemplate1::setDlgChanged()
{
    const GatewayInfo info = gateway();
    for (int i = 0; i < int(std::size(categoryOrder)); ++i)
        tables->setCategoryVisible(i, info.hasCategory(categoryAt(i)));
}

void ZigbeeDeviceTemplate1::setResetDlgResource()
{
    ZigbeeDevicePage::setResetDlgResource();
    zigbeeGatewayLists().clear(busAddressOf(gateway()));
}

// Job 1 after the firmware: the join-window state is asked for, then the checked category read.
void ZigbeeDeviceTemplate1::readAllStep()
{
    askJoinWindowState(target().subnetId, target().deviceId);
    readSelectedCategory();
}

bool ZigbeeDeviceTemplate1::readSelectedCategory()
{
    if (jobIndex < 0)
        return true;
    GatewayInfo info;
    info.subnetId = target().subnetId;
    info.deviceId = target().deviceId;
    info.deviceType = target().deviceType;
    info.firmwareVersion = target().firmwareVersion;
    ZigbeeGatewayReader reader(info, [this](const QString &message) { report(message); });
    QVector<int> indexes{jobIndex};
    const DeviceCategory checked = categoryAt(jobIndex);
    // Power management, lighting and curtain devices share the channel numbers: read together.
    if (checked == DeviceCategory::powerManagement || checked == DeviceCategory::lighting
        || checked == DeviceCategory::curtain)
        indexes = {indexOf(DeviceCategory::powerManagement), indexOf(DeviceCategory::lighting),
                   indexOf(DeviceCategory::curtain)};
    return readCategories(indexes, [&reader](int index) { return reader.readCategory(categoryAt(index)); });
}

void ZigbeeDeviceTemplate1::deleteSelected(bool byAddress)
{
    // Only rows the gateway's own lists hold go out, with what they list.
    QVector<SelectedRow> rows;
    if (!listedJobRows(rows, QStringLiteral("Please select device you want to delete!")))
        return;
    const DeviceCategory category = categoryAt(jobIndex);
    const BusAddress gatewayAddress{target().subnetId, target().deviceId};
    ZigbeeDeleteJob job;
    job.operation = deleteDevice;
    job.request = [byAddress](const SelectedRow &row) {
        return byAddress ? addressBytes(row.address) : byteList({row.recordNo >> 8, row.recordNo & 0xFF});
    };
    job.deleted = [this, byAddress, category, gatewayAddress](const SelectedRow &row, ZigbeeProjectRows::Deletes &projectRows) {
        zigbeeGatewayLists().visit(category, [&](auto &store) {
            using Record = typename std::decay_t<decltype(store)>::RecordType;
            // By address every endpoint goes; by record NO. that record only.
            const auto matches = [byAddress, row](const Record &record) {
                return byAddress ? record.addressText() == row.address : record.recordNumber() == row.recordNo;
            };
            takeOutDeleted(this, store, gatewayAddress, matches, !byAddress, [&](const Record &record) {
                const QString device = projectDeviceKey(record);
                QStringList sharing;
                if constexpr (std::is_same<Record, PowerManagementRecord>::value || std::is_same<Record, LightingRecord>::value) {
                    // Power management and lights both have rows of lights.
                    appendSharing(sharing, zigbeeGatewayLists().powerManagement, gatewayAddress, deviceNumberOf(record), device);
                    appendSharing(sharing, zigbeeGatewayLists().lighting, gatewayAddress, deviceNumberOf(record), device);
                } else {
                    appendSharing(sharing, store, gatewayAddress, deviceNumberOf(record), device);
                }
                if constexpr (std::is_same<Record, PowerManagementRecord>::value || std::is_same<Record, LightingRecord>::value)
                    projectRows.add(ZigbeeProjectRows::RowKind::Light, record.number(), device, sharing);
                else if constexpr (std::is_same<Record, SecurityRecord>::value)
                    projectRows.add(ZigbeeProjectRows::RowKind::Sensor, record.number(), device, sharing);
                else if constexpr (std::is_same<Record, CurtainRecord>::value)
                    projectRows.add(ZigbeeProjectRows::RowKind::Curtain, record.number(), device, sharing);
                else if constexpr (std::is_same<Record, FanTemperatureRecord>::value)
                    projectRows.add(ZigbeeProjectRows::RowKind::AirConditioner, record.number(), device, sharing);
                else if constexpr (std::is_same<Record, RotRecord>::value) {
                    // The panel leaves the main window's list too, but only when deleted by address.
                    if (byAddress)
                        emit busSocket.signalsClose(record.busSubnetId, record.busDeviceId);
                }
            });
        });
    };
    job.listsChanged = [this] { emit signalsUpdateList(); };
    job.run(*this, gatewayAddress, rows);
}

void ZigbeeDeviceTemplate1::refreshBattery()
{
    const DeviceCategory category = categoryAt(jobIndex);
    if (category != DeviceCategory::security && category != DeviceCategory::environment)
        return;
    QVector<SelectedRow> rows;
    if (!listedJobRows(rows, QStringLiteral("Please select device you want to refresh!")))
        return;
    for (const SelectedRow &row : qAsConst(rows)) {
        if (!check(call(refreshBatteryInfo, addressBytes(row.address)), refreshBatteryInfo))
            return;
    }
    report(tr("Success!"), InfoSuccess);
}

void ZigbeeDeviceTemplate1::takeReply(const ZigbeeReply &reply)
{
    if (reply.targetSubnet == reply.sourceSubnet) {
        // Reports only: the join window's state (F3) or a device's (applyGatewayReport looks at its head).
        if (!reply.isReport() || takeJoinState(reply))
            return;
        const GatewayReportOutcome outcome = applyGatewayReport(gateway(), reply.content);
        if (!outcome.taken)
            return;
        moveRenumberedRow(outcome);
        if (outcome.rowInCurrentList)
            rowUpdated(outcome.category, outcome.listedNo, outcome.recordNo, outcome.changing);
        if (!outcome.changing)
            tables->showNewCount(indexOf(outcome.category), outcome.newCount);
        return;
    }
    // A broadcast that the window opened (78) or closed (77).
    const int sub = reply.subCommand();
    if (reply.targetSubnet == 0xFF && reply.targetDevice == 0xFF && (sub == 0x78 || sub == 0x77) && reply.status() == 0xF8)
        emit signalsOpenCloseJoinWindow(sub == 0x78);
}

void ZigbeeDeviceTemplate1::moveRenumberedRow(const GatewayReportOutcome &outcome)
{
    using ZigbeeProjectRows::RowKind;
    RowKind kind;
    switch (outcome.category) {
    case DeviceCategory::powerManagement:
    case DeviceCategory::lighting: kind = RowKind::Light; break;
    case DeviceCategory::security: kind = RowKind::Sensor; break;
    case DeviceCategory::curtain: kind = RowKind::Curtain; break;
    case DeviceCategory::fanTemperature: kind = RowKind::AirConditioner; break;
    default: return;
    }
    const BusAddress owner = busAddressOf(gateway());
    QHash<QString, int> listed;
    const auto share = [&](const auto &store) { appendListed(listed, store, owner); };
    // Power management and lights both have rows of lights.
    if (kind == RowKind::Light) {
        share(zigbeeGatewayLists().powerManagement);
        share(zigbeeGatewayLists().lighting);
    } else {
        zigbeeGatewayLists().visit(outcome.category, share);
    }
    moveProjectRow(owner, kind, outcome.device, listed, outcome.listedNumber, outcome.reportedNumber);
}

void ZigbeeDeviceTemplate1::rowUpdated(DeviceCategory category, int listedNo, int recordNo, bool changing)
{
    const int index = indexOf(category);
    const GatewayInfo info = gateway();
    zigbeeGatewayLists().visit(category, [&](auto &store) {
        const auto list = store.records(busAddressOf(info));
        for (const auto &record : list) {
            if (record.recordNo == recordNo) {
                tables->updateRow(index, rowFor(record, info, list), changing, listedNo);
                break;
            }
        }
    });
    if (category == DeviceCategory::rot)
        refreshRotStates();
}

void ZigbeeDeviceTemplate1::refreshRotStates()
{
    const int index = indexOf(DeviceCategory::rot);
    const auto list = zigbeeGatewayLists().rot.records(busAddressOf(gateway()));
    for (const RotRecord &record : list)
        tables->setStateText(index, record.recordNo, GatewayStateTexts::rot(record, rotConflict(record, list)));
}

void ZigbeeDeviceTemplate1::slotsUpdateList()
{
    const int index = tables->checked();
    if (index < 0)
        return;
    const GatewayInfo info = gateway();
    const BusAddress address = busAddressOf(info);
    zigbeeGatewayLists().visit(categoryAt(index), [&](auto &store) {
        const auto list = store.records(address);
        QVector<CategoryRow> rows;
        for (const auto &record : list)
            rows << rowFor(record, info, list);
        const auto announced = store.newRecords(address);
        tables->rebuild(index, rows, recordNumbersOf(announced), store.changingNumbers(address), announced.size());
    });
}

std::optional<SelectedRow> ZigbeeDeviceTemplate1::listedRow(int index, const BusAddress &owner, int recordNo) const
{
    std::optional<SelectedRow> row;
    zigbeeGatewayLists().visit(categoryAt(index), [&](const auto &store) {
        if (const auto record = store.byNumber(owner, recordNo))
            row = SelectedRow{recordNo, record->addressText()};
    });
    return row;
}

void ZigbeeDeviceTemplate1::clearMarks(bool changing)
{
    const int index = tables->checked();
    if (index >= 0)
        clearMarksOf(zigbeeGatewayLists(), categoryAt(index), tables, index, busAddressOf(gateway()), changing);
}

QStringList ZigbeeDeviceTemplate1::tableMenuTexts() const
{
    const DeviceCategory category = categoryAt(tables->checked());
    QStringList texts{tr("&Delete Selected Devices By Address")};
    if (gateway().hasFirmware(1.06f))
        texts << tr("&Delete Selected Devices By Record NO");
    if (category == DeviceCategory::security || category == DeviceCategory::environment)
        texts << tr("&Refresh Device Battery Info");
    texts << (category == DeviceCategory::rot ? tr("&ROT Upgrade") : tr("&OTA Upgrade"));
    return texts;
}

void ZigbeeDeviceTemplate1::showTableMenu(int index)
{
    if (index != tables->checked())
        return;
    ZigbeeMenuItems items;
    for (const QString &text : tableMenuTexts()) {
        void (ZigbeeDeviceTemplate1::*action)() = &ZigbeeDeviceTemplate1::onRefreshDeviceBatteryInfo;
        if (text == tr("&Delete Selected Devices By Address"))
            action = &ZigbeeDeviceTemplate1::onDeleteSelectedByAddress;
        else if (text == tr("&Delete Selected Devices By Record NO"))
            action = &ZigbeeDeviceTemplate1::onDeleteSelectedByRecordNO;
        else if (text == tr("&ROT Upgrade"))
            action = &ZigbeeDeviceTemplate1::onRotUpgrade;
        else if (text == tr("&OTA Upgrade"))
            action = &ZigbeeDeviceTemplate1::onOtaUpgrade;
        items.append({text, [this, action] { (this->*action)(); }});
    }
    showZigbeeTableMenu(tables->table(index), items);
}

void ZigbeeDeviceTemplate1::onDeleteSelectedByAddress()
{
    if (!hasSelectedRows(QStringLiteral("Please select device you want to delete!")))
        return;
    const int index = tables->checked();
    QStringList addresses;
    for (const SelectedRow &selected : tables->selectedRows(index)) {
        const auto row = listedRow(index, BusAddress{subnetId, deviceId}, selected.recordNo);
        if (row && !addresses.contains(row->address))
            addresses << row->address;
    }
    const QString question = categoryAt(index) == DeviceCategory::security
                                 ? tr("You try to delete the address(%1),are you sure?")
                                 : tr("You try to delete the address(%1),there may be many items,are you sure?");
    QMessageBox box(QMessageBox::Warning, tr("warning"), question.arg(addresses.join(QLatin1Char(','))),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    if (UserPrompt::exec(box) == QMessageBox::Yes)
        startJob(DeleteSelectedByAddress);
}

void ZigbeeDeviceTemplate1::onDeleteSelectedByRecordNO()
{
    if (hasSelectedRows(QStringLiteral("Please select device you want to delete!")))
        startJob(DeleteSelectedByRecordNO);
}

void ZigbeeDeviceTemplate1::onRefreshDeviceBatteryInfo()
{
    const int index = tables->checked();
    const DeviceCategory category = categoryAt(index);
    if (category != DeviceCategory::security && category != DeviceCategory::environment)
        return;
    if (hasSelectedRows(QStringLiteral("Please select device you want to refresh!")))
        startJob(RefreshDeviceBatteryInfo);
}

void ZigbeeDeviceTemplate1::onOtaUpgrade()
{
    const int index = tables->checked();
    if (index < 0 || categoryAt(index) == DeviceCategory::rot)
        return;
    ThreadTableWidget *table = tables->table(index);
    const QList<int> rows = table->selectedRows();
    if (rows.size() != 1) {
        emit signalsMessage(QStringLiteral("Please select device to upgrade one by one!"), InfoFailure);
        return;
    }
    // The device as the gateway shown lists it, never a row left from another.
    const int recordNo = tables->recordNoAt(index, rows.first());
    QStringList device;
    zigbeeGatewayLists().visit(categoryAt(index), [&](const auto &store) {
        if (const auto record = store.byNumber(BusAddress{subnetId, deviceId}, recordNo))
            device = QStringList{record->commentText(), record->modelText(), record->addressText(),
                                 QString::number(record->endpointId)};
    });
    if (device.isEmpty()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    OTAUpgradeDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.firmwareVersion = firmwareVersion;
    dialog.deviceComment = device.at(0);
    dialog.deviceModelId = device.at(1);
    dialog.deviceAddress = device.at(2);
    dialog.deviceEndpointId = device.at(3);
    dialog.showDeviceInfo();
    UserPrompt::exec(dialog);
}

void ZigbeeDeviceTemplate1::onRotUpgrade()
{
    const int index = indexOf(DeviceCategory::rot);
    if (tables->checked() != index)
        return;
    ROTUpgradeDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    // The panel's own bus address; 254/254 when no one panel is chosen.
    dialog.targetSubnetId = 254;
    dialog.targetDeviceId = 254;
    const QVector<SelectedRow> rows = tables->selectedRows(index);
    if (rows.size() == 1) {
        if (const auto panel = zigbeeGatewayLists().rot.byNumber(busAddressOf(gateway()), rows.first().recordNo)) {
            dialog.targetSubnetId = panel->busSubnetId;
            dialog.targetDeviceId = panel->busDeviceId;
        }
    }
    dialog.initDialog();
    UserPrompt::exec(dialog);
}

ZigbeeDialogContext ZigbeeDeviceTemplate1::dialogContext(DeviceCategory category) const
{
    const GatewayInfo info = gateway();
    return ZigbeeDialogContext{info, this->info, model, description, usedNumbers(category), info.hasFirmware(1.05f)};
}

void ZigbeeDeviceTemplate1::pushButtonDisbindZigbeeNetwork_clicked()
{
    const auto &disbandDialog = ZigbeeNetworkDialogs::instance().disband;
    if (!disbandDialog || !disbandDialog(this, dialogContext(DeviceCategory::unknown)))
        return;
    // The gateway has no devices any more: nothing of them is kept or shown.
    setResetDlgResource();
    tables->clearAll();
}

void ZigbeeDeviceTemplate1::pushButtonChannelLinking_clicked()
{
    if (const auto &linking = ZigbeeNetworkDialogs::instance().channelLinking)
        linking(this, dialogContext(DeviceCategory::unknown));
}

QList<UsedNumberEntry> ZigbeeDeviceTemplate1::usedNumbers(DeviceCategory category) const
{
    const BusAddress address = busAddressOf(gateway());
    ZigbeeGatewayLists &lists = zigbeeGatewayLists();
    QList<UsedNumberEntry> used;
    switch (category) {
    case DeviceCategory::powerManagement:
    case DeviceCategory::lighting:
    case DeviceCategory::curtain:
        appendUsed(used, lists.powerManagement.records(address));
        appendUsed(used, lists.lighting.records(address));
        appendUsed(used, lists.curtain.records(address));
        break;
    case DeviceCategory::security: appendUsed(used, lists.security.records(address)); break;
    case DeviceCategory::fanTemperature: appendUsed(used, lists.fanTemperature.records(address)); break;
    case DeviceCategory::sceneSwitch: appendUsed(used, lists.sceneSwitch.records(address)); break;
    case DeviceCategory::environment: appendUsed(used, lists.environment.records(address)); break;
    default: break;
    }
    return used;
}

void ZigbeeDeviceTemplate1::openRow(int index, int recordNo)
{
    if (pressWaitsForJob(sender()) || !rowOpens(index))
        return;
    switch (categoryAt(index)) {
    case DeviceCategory::powerManagement: openRecordDialog<PowerManagementRecord>(index, recordNo); break;
    case DeviceCategory::lighting: openRecordDialog<LightingRecord>(index, recordNo); break;
    case DeviceCategory::security: openRecordDialog<SecurityRecord>(index, recordNo); break;
    case DeviceCategory::curtain: openRecordDialog<CurtainRecord>(index, recordNo); break;
    case DeviceCategory::fanTemperature: openRecordDialog<FanTemperatureRecord>(index, recordNo); break;
    case DeviceCategory::sceneSwitch: openRecordDialog<SceneSwitchRecord>(index, recordNo); break;
    case DeviceCategory::environment: openRecordDialog<EnvironmentRecord>(index, recordNo); break;
    case DeviceCategory::rot: openRot(recordNo); break;
    case DeviceCategory::unknown: break;   // unknown devices have no dialog
    }
}

template <class Record>
void ZigbeeDeviceTemplate1::openRecordDialog(int index, int recordNo)
{
    const GatewayInfo info = gateway();
    const BusAddress address = busAddressOf(info);
    DeviceListStore<Record> &store = *storeOf<Record>(zigbeeGatewayLists(), Record::category);
    const ZigbeeDialogContext context = dialogContext(Record::category);
    // The record goes back to the device it was opened for, under the number
    // it has now (a report may have renumbered it meanwhile).
    const auto stored = handRecordToDialog(
        store, address, recordNo, [](const Record &listed) { return ZigbeeDialogs<Record>::find(listed.typeNumber()); },
        [this, &context](const auto &open, Record &copy) { return open(this, context, copy); });
    if (stored)
        tables->refreshRow(index, rowFor(*stored, info, store.records(address)), true);
}

void ZigbeeDeviceTemplate1::openRot(int recordNo)
{
    const GatewayInfo info = gateway();
    const BusAddress address = busAddressOf(info);
    DeviceListStore<RotRecord> &store = zigbeeGatewayLists().rot;
    auto listed = store.byNumber(address, recordNo);
    if (!listed)
        return;
    if (info.hasFirmware(1.06f)) {
        auto resolve = ZigbeeDialogs<RotRecord>::find(ZigbeeDialogs<RotRecord>::anyModel);
        if (!resolve)
            resolve = &ROTDeviceAddressConflictDlg::resolve;
        while (listed && rotConflict(*listed, store.records(address))) {
            const ZigbeeDialogContext context = dialogContext(DeviceCategory::rot);
            RotRecord copy = *listed;
            const unsigned saved = resolve(this, context, copy);
            // Back to the panel it was opened for, whatever its number is now.
            listed = store.updateWhere(
                address, [&copy](const RotRecord &record) { return isRecordOf(record, copy); },
                [&copy](RotRecord &record) {
                    record.busSubnetId = copy.busSubnetId;
                    record.busDeviceId = copy.busDeviceId;
                });
            refreshRotStates();
            if (!saved)
                return;
        }
        if (!listed)
            return;
    }
    emit busSocket.signalsOpen(listed->busSubnetId, listed->busDeviceId, listed->busDeviceType);
}
