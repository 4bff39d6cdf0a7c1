// The commands on the device list (its context menu) and the propagation of
// a changed device address through the list, the device windows and the
// project tables.
#include "kezquarnet.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "deviceaddressrows.h"
#include "devicecommon.h"
#include "devicerows.h"
#include "dnsunlockpassworddlg.h"
#include "globals.h"
#include "workerthread.h"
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
    afterDeviceSaves([this] {
        closeAllDeviceWindows();
        deviceTable->setRowCount(0);
        announcementStamps.clear();
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        totalLabel->setText(tr("Total Devices: %1").arg(deviceTable->rowCount()));
    });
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
    if (pressWaitsForJob())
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
    if (pressWaitsForJob())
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
    const Bus::DeclaredKind writes(Bus::Kind::Write);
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
    const DeviceAddressRows::Address from(oldSubnetId, oldDevId);
    const DeviceAddressRows::Address to(newSubnetId, newDevId);
    const bool changed = from != to;
    bool ofSave = false;
    // One transaction: the list and the project never disagree about where the device is.
    receiveDatabase.transaction([&] {
        // A device of a save that moves several takes the rows it had when
        // the save began, so that devices swapping or chaining their
        // addresses each keep their own.
        DeviceAddressRows rows;
        ofSave = DeviceAddressRows::takeHeld(from, rows);
        if (!ofSave)
            rows = DeviceAddressRows::take(receiveDatabase, from);
        for (const qint64 id : rows.onlineIds())
            receiveDatabase.execDML(QStringLiteral("delete from tbl_online where id=?"), {id});
        if (changed) {
            // A device that held the new address leaves the list, unless the
            // save is still to move it away.
            const QVector<qint64> staying = DeviceAddressRows::heldOnlineIds();
            QSqlQuery there = receiveDatabase.execQuery(
                QStringLiteral("select id from tbl_online where subnet_id=? and dev_id=?"), {newSubnetId, newDevId});
            QVector<qint64> leaving;
            while (there.next()) {
                if (!staying.contains(there.value(0).toLongLong()))
                    leaving << there.value(0).toLongLong();
            }
            for (const qint64 id : qAsConst(leaving))
                receiveDatabase.execDML(QStringLiteral("delete from tbl_online where id=?"), {id});
        }
        QString model;
        QString description;
        DeviceRows::describeType(device_type, receiveDatabase, model, description);
        const QString info = QString::asprintf("%d-%d-", newSubnetId, newDevId) + model;
        receiveDatabase.execDML(
            QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                           "values(?,?,?,?,?,?,?,?)"),
            {1, newSubnetId, newDevId, int(device_type), info, model, QString(""), description});
        if (changed)
            rows.moveProjectRows(receiveDatabase, to);
        return true;
    });
    if (ofSave) {
        // Devices of one save may trade addresses: a window found by its
        // address could be handed to another device, so both windows close.
        closeDeviceWindow(oldSubnetId, oldDevId);
        if (changed)
            closeDeviceWindow(newSubnetId, newDevId);
    } else {
        if (changed)
            closeDeviceWindow(newSubnetId, newDevId);
        updateDeviceWindowAddress(newSubnetId, newDevId, oldSubnetId, oldDevId);
    }
    reloadDeviceList();
}
