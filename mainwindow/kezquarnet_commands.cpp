// The commands on the device list (its context menu) and the propagation of
// a changed device address through the list, the device windows and the
// project tables.
#include "kezquarnet.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "devicerows.h"
#include "dnsunlockpassworddlg.h"
#include "globals.h"
#include "queryhelpers.h"
#include "sorttablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCursor>
#include <QMenu>
#include <QSqlQuery>

namespace {

constexpr ushort deviceResetOperation = 0xA158;
constexpr uchar formatAction = 0x01;
constexpr uchar resetAction = 0x02;
constexpr uchar formatScope = 0x03;

// The project tables that name a device by an address column pair, in the
// order they follow an address change; the meter rows (the homepage's and
// the rooms') sit at their place.
struct AddressColumns
{
    const char *table;
    const char *subnetColumn;
    const char *deviceColumn;
};

const AddressColumns projectAddressColumns[] = {
    {"tbl_project_air_conditioner", "subnet_id", "device_id"},
    {"tbl_project_appliance", "subnet_id", "device_id"},
    {"tbl_project_area", "subnet_id", "device_id"},
    {"tbl_project_audio", "subnet_id", "device_id"},
    {"tbl_project_bms", "subnet_id", "device_id"},
    {"tbl_project_curtain", "subnet_id", "device_id"},
    {"tbl_project_health_sensor", "subnet_id", "device_id"},
    {"tbl_project_light", "subnet_id", "device_id"},
    {"tbl_project_mood_air_conditioner_status", "subnet_id", "device_id"},
    {"tbl_project_mood_audio_status", "subnet_id", "device_id"},
    {"tbl_project_mood_command", "subnet_id", "device_id"},
    {"tbl_project_mood_curtain_status", "subnet_id", "device_id"},
    {"tbl_project_mood_light_status", "subnet_id", "device_id"},
    {"tbl_project_network", "subnet_id", "device_id"},
    {"tbl_project_power_meter", nullptr, nullptr},
    {"tbl_project_relay_shutters", "subnet_id", "device_id"},
    {"tbl_project_remote_control", "subnet_id", "device_id"},
    {"tbl_project_scene", "subnet_id", "device_id"},
    {"tbl_project_security", "subnet_id", "device_id"},
    {"tbl_project_security_easy_command", "subnet_id", "device_id"},
    {"tbl_project_sensor", "subnet_id", "device_id"},
    {"tbl_project_tv", "subnet_id", "device_id"},
    {"tbl_project_universal_switch", "subnet_id", "device_id"},
    {"tbl_project_water_manager", "water_meter_subnet_id", "water_meter_device_id"},
    {"tbl_project_water_manager", "water_temp_subnet_id", "water_temp_device_id"},
    {"tbl_project_water_manager", "water_tank_subnet_id", "water_tank_device_id"},
    {"tbl_project_water_manager", "water_pump_subnet_id", "water_pump_device_id"},
    {"tbl_project_weather", "subnet_id", "device_id"},
    {"tbl_project_weather", "server_subnet_id", "server_device_id"},
};

// A decimal number at the start of text, the way "%d" reads it; false when there is none.
bool scanInt(const QString &text, int &pos, int &value)
{
    int i = pos;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    int sign = 1;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        sign = text.at(i) == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    const int digits = i;
    qint64 number = 0;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        number = qMin<qint64>(number * 10 + (text.at(i).unicode() - '0'), 0x7FFFFFFF);
        ++i;
    }
    if (i == digits)
        return false;
    value = int(sign * number);
    pos = i;
    return true;
}

// Up to count numbers separated by "_" ("%d_%d_%d"); how many were read.
int scanMeterNumbers(const QString &text, int count, int *values)
{
    int pos = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != QLatin1Char('_'))
                return i;
            ++pos;
        }
        if (!scanInt(text, pos, values[i]))
            return i;
    }
    return count;
}

QString joinMeterNumbers(const int *values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(values[i]);
    return parts.join(QLatin1Char('_'));
}

} // namespace

// Fixed bytes the devices check before they act on a format or reset.
const uchar KezQuarnet::deviceResetGuard[3] = {deviceResetGuardBytes[0], deviceResetGuardBytes[1],
                                               deviceResetGuardBytes[2]};

// ---------------------------------------------------------------- context menu

void KezQuarnet::customContextMenuRequested(QPoint)
{
    auto *menu = new QMenu(deviceTable);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const char *text, const char *shortcut, void (KezQuarnet::*slot)()) {
        QAction *action = menu->addAction(tr(text));
        if (shortcut)
            action->setShortcut(QKeySequence(tr(shortcut)));
        connect(action, &QAction::triggered, this, slot);
    };
    add("&Delete All", "Ctrl+Shift+D", &KezQuarnet::onDeleteAll);
    add("&Delete Selected Devices", "Ctrl+D", &KezQuarnet::onDeleteSelected);
    add("&Clear New Devices Color", nullptr, &KezQuarnet::onContextMenuClearNewDevicesColor);
    add("&Clear Changing Devices Color", nullptr, &KezQuarnet::onContextMenuClearChangingDevicesColor);
    add("&Format To Factory Settings", nullptr, &KezQuarnet::onContextMenuFormatToFactorySettings);
    add("&Reset Device", nullptr, &KezQuarnet::onContextMenuResetDevice);
    menu->popup(QCursor::pos());
}

void KezQuarnet::clearRowMarks(int mark)
{
    const QColor base = palette().color(QPalette::Current, QPalette::Base);
    const QColor text = isDarkColor(base) ? QColor(Qt::white) : QColor(Qt::black);
    for (int row = 0; row < deviceTable->rowCount(); ++row) {
        QTableWidgetItem *status = deviceTable->item(row, ColumnStatus);
        if (!status || status->data(MarkRole).toInt() != mark)
            continue;
        paintRow(row, base, text);
        status->setData(MarkRole, Unmarked);
    }
}

void KezQuarnet::onContextMenuClearNewDevicesColor()
{
    clearRowMarks(NewDevice);
}

void KezQuarnet::onContextMenuClearChangingDevicesColor()
{
    clearRowMarks(ChangingDevice);
}

void KezQuarnet::onDeleteAll()
{
    if (deviceTable->rowCount() == 0) {
        emit signalsMessage(tr("No devices to be deleted!"), InfoFailure);
        return;
    }
    if (UserPrompt::warning(this, tr("Warning"), tr("You try to delete all devices,are you sure?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    closeAllDeviceWindows();
    deviceTable->setRowCount(0);
    announcementStamps.clear();
    workDatabase.execDML(QStringLiteral("delete from tbl_online"));
    totalLabel->setText(tr("Total Devices: %1").arg(deviceTable->rowCount()));
}

void KezQuarnet::onDeleteSelected()
{
    const QList<int> rows = deviceTable->selectedRows();
    if (rows.isEmpty()) {
        emit signalsMessage(tr("Please select devices firstly!"), InfoFailure);
        return;
    }
    if (UserPrompt::warning(this, tr("Warning"), tr("You try to delete the selected devices,are you sure?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    for (const int row : rows) {
        const QTableWidgetItem *subnetCell = deviceTable->item(row, ColumnSubnet);
        const QTableWidgetItem *deviceCell = deviceTable->item(row, ColumnDevice);
        const int subnet = subnetCell ? subnetCell->text().toInt(nullptr, 10) : 0;
        const int device = deviceCell ? deviceCell->text().toInt(nullptr, 10) : 0;
        workDatabase.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                             {subnet, device});
        closeDeviceWindow(subnet, device);
    }
    reloadDeviceList();
}

// ---------------------------------------------------------------- format and reset

bool KezQuarnet::takeSingleSelection(const char *question)
{
    const QList<int> rows = deviceTable->selectedRows();
    if (rows.isEmpty()) {
        emit signalsMessage(tr("Please select devices firstly!"), InfoFailure);
        return false;
    }
    if (rows.size() > 1) {
        emit signalsMessage(tr("Please operate the device one by one!"), InfoFailure);
        return false;
    }
    return UserPrompt::warning(this, tr("warning"), tr(question), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void KezQuarnet::onContextMenuFormatToFactorySettings()
{
    if (!takeSingleSelection("You are trying to format the device to factory settings,it will take tens of "
                             "seconds,are you sure?"))
        return;
    DNSUnlockPasswordDlg unlock(this);
    runToolDialog(unlock);
    if (unlock.result() != QDialog::Accepted)
        return;
    if (isThreadRunning())
        return;
    const int row = deviceTable->selectedRows().value(0, -1);
    if (row < 0)
        return;
    // The job works on the address taken here; the window is disabled meanwhile.
    jobSubnetId = deviceTable->item(row, ColumnSubnet)->text().toInt(nullptr, 10);
    jobDeviceId = deviceTable->item(row, ColumnDevice)->text().toInt(nullptr, 10);
    startJob(JobFormat);
}

void KezQuarnet::onContextMenuResetDevice()
{
    if (!takeSingleSelection("You are trying to reset the device,are you sure?"))
        return;
    if (isThreadRunning())
        return;
    const int row = deviceTable->selectedRows().value(0, -1);
    if (row < 0)
        return;
    jobSubnetId = deviceTable->item(row, ColumnSubnet)->text().toInt(nullptr, 10);
    jobDeviceId = deviceTable->item(row, ColumnDevice)->text().toInt(nullptr, 10);
    startJob(JobReset);
}

void KezQuarnet::runDeviceAction()
{
    const bool format = job == JobFormat;
    const uchar content[5] = {deviceResetGuard[0], deviceResetGuard[1], deviceResetGuard[2],
                              format ? formatAction : resetAction, formatScope};
    const uchar subnet = uchar(jobSubnetId);
    const uchar device = uchar(jobDeviceId);
    const bool answered = format
                              ? busSocket.sendAndWait(16, deviceResetOperation, subnet, device, content, 5, 5, 1,
                                                      70000, -1)
                              : busSocket.sendAndWait(15, deviceResetOperation, subnet, device, content, 4, 4, 3,
                                                      2000, -1);
    // A cancelled job reports nothing.
    if (BroadcastSocket::stopRequested())
        return;
    if (!answered) {
        emit signalsMessage(format ? tr("Format To Factory Settings (Time Out)!") : tr("Reset Device (Time Out)!"),
                            InfoFailure);
        return;
    }
    if (busSocket.replyByte(25 + (format ? 5 : 4)) == 0xF8)
        emit signalsMessage(tr("Success!"), InfoSuccess);
    else
        emit signalsMessage(format ? tr("Failed To Format To Factory Settings!") : tr("Failed To Reset Device!"),
                            InfoFailure);
}

// ---------------------------------------------------------------- address change

void KezQuarnet::slotUpdateAddress(int newSubnetId, int newDevId, ushort device_type, int oldSubnetId,
                                   int oldDevId)
{
    const bool changed = newSubnetId != oldSubnetId || newDevId != oldDevId;
    const QString deleteRow = QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?");
    // One transaction: the list and the project never disagree about where the device is.
    receiveDatabase.transaction([&] {
        receiveDatabase.execDML(deleteRow, {oldSubnetId, oldDevId});
        if (changed)
            receiveDatabase.execDML(deleteRow, {newSubnetId, newDevId});
        QString model;
        QString description;
        DeviceRows::describeType(device_type, receiveDatabase, model, description);
        const QString info = QString::asprintf("%d-%d-", newSubnetId, newDevId) + model;
        receiveDatabase.execDML(
            QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                           "values(?,?,?,?,?,?,?,?)"),
            {1, newSubnetId, newDevId, int(device_type), info, model, QString(""), description});
        if (changed)
            moveProjectAddresses(newSubnetId, newDevId, oldSubnetId, oldDevId);
        return true;
    });
    if (changed)
        closeDeviceWindow(newSubnetId, newDevId);
    updateDeviceWindowAddress(newSubnetId, newDevId, oldSubnetId, oldDevId);
    reloadDeviceList();
}

void KezQuarnet::moveProjectAddresses(int newSubnetId, int newDevId, int oldSubnetId, int oldDevId)
{
    for (const AddressColumns &pair : projectAddressColumns) {
        if (!pair.subnetColumn) {
            moveMeterRows(newSubnetId, newDevId, oldSubnetId, oldDevId);
            continue;
        }
        const QString sql = QStringLiteral("update %1 set %2=?,%3=? where %2=? and %3=?")
                                .arg(QLatin1String(pair.table), QLatin1String(pair.subnetColumn),
                                     QLatin1String(pair.deviceColumn));
        receiveDatabase.execDML(sql, {newSubnetId, newDevId, oldSubnetId, oldDevId});
    }
}

void KezQuarnet::moveMeterRows(int newSubnetId, int newDevId, int oldSubnetId, int oldDevId)
{
    // The homepage's row and every room's: each names its meters by its own
    // type and texts, and is moved by its id, so one row's numbers never
    // land in another.
    QSqlQuery query = receiveDatabase.execQuery(
        QStringLiteral("select id,type,subnet_id,device_id from tbl_project_power_meter order by id"));
    struct Moved
    {
        QVariant id;
        QString subnets;
        QString devices;
    };
    QVector<Moved> moved;
    while (query.next()) {
        const int type = query.value(1).toInt();
        const QString oldSubnets = query.value(2).toString();
        const QString oldDevices = query.value(3).toString();
        QString subnets = oldSubnets;
        QString devices = oldDevices;
        const int meters = type == 1 ? 3 : type == 2 ? 2 : 1;
        const bool listed = meters > 1 && subnets.contains(QLatin1Char('_')) && devices.contains(QLatin1Char('_'));
        if (listed) {
            int subnetIds[3] = {0, 0, 0};
            int deviceIds[3] = {0, 0, 0};
            // A text that does not hold all its numbers is left as it is.
            if (scanMeterNumbers(subnets, meters, subnetIds) == meters
                && scanMeterNumbers(devices, meters, deviceIds) == meters) {
                for (int i = 0; i < meters; ++i) {
                    if (subnetIds[i] == oldSubnetId && deviceIds[i] == oldDevId) {
                        subnetIds[i] = newSubnetId;
                        deviceIds[i] = newDevId;
                    }
                }
                subnets = joinMeterNumbers(subnetIds, meters);
                devices = joinMeterNumbers(deviceIds, meters);
            }
        } else {
            int pos = 0;
            int subnet = 0;
            int device = 0;
            const bool readSubnet = scanInt(subnets, pos, subnet);
            pos = 0;
            const bool readDevice = scanInt(devices, pos, device);
            if (readSubnet && readDevice && subnet == oldSubnetId && device == oldDevId) {
                subnets = QString::number(newSubnetId);
                devices = QString::number(newDevId);
            }
        }
        if (subnets != oldSubnets || devices != oldDevices)
            moved << Moved{query.value(0), subnets, devices};
    }
    for (const Moved &row : qAsConst(moved)) {
        receiveDatabase.execDML(QStringLiteral("update tbl_project_power_meter set subnet_id=?,device_id=? where id=?"),
                                {row.subnets, row.devices, row.id});
    }
}
