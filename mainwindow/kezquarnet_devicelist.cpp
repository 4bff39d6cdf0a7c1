// The device list of the main window: rows mirrored from tbl_online, device
// announcements with their hold-off, status and comment reports, and the
// device windows opened from the list.
#include "kezquarnet.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "cppsqlite3db.h"
#include "devicerows.h"
#include "globals.h"
#include "mainplatform.h"
#include "queryhelpers.h"
#include "sorttablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QPixmap>
#include <QSqlQuery>

#include <utility>

namespace {

constexpr quint16 announcementOperation = 0x0284;

// Rows are set by position; while a header click has sorting switched on,
// setting a cell could move the row under the next one.
class SortingPause
{
public:
    explicit SortingPause(QTableWidget *table)
        : table(table)
        , wasSorting(table->isSortingEnabled())
    {
        table->setSortingEnabled(false);
    }
    ~SortingPause() { table->setSortingEnabled(wasSorting); }

private:
    QTableWidget *table;
    bool wasSorting;
};

} // namespace

QString KezQuarnet::statusIcon(ushort type, bool online)
{
    if (isZigbeeDeviceType(type))
        return online ? tr(":/myImages/png/zigbee/zigbee_online.png") : tr(":/myImages/png/zigbee/zigbee_offline.png");
    return online ? tr(":/myImages/icons/ok.ico") : tr(":/myImages/icons/cancel.ico");
}

void KezQuarnet::setDeviceRow(int row, int status, int mark, ushort type, const QString &subnet,
                              const QString &device, const QString &model, const QString &comment,
                              const QString &description)
{
    auto *statusItem = new QTableWidgetItem(QIcon(statusIcon(type, status != 0)), QString());
    statusItem->setData(StatusRole, status);
    statusItem->setData(MarkRole, mark);
    deviceTable->setItem(row, ColumnStatus, statusItem);
    deviceTable->setItem(row, ColumnSubnet, new QTableWidgetItem(subnet));
    deviceTable->setItem(row, ColumnDevice, new QTableWidgetItem(device));
    deviceTable->setItem(row, ColumnModel, new QTableWidgetItem(model));
    deviceTable->setItem(row, ColumnComment, new QTableWidgetItem(comment));
    deviceTable->setItem(row, ColumnDescription, new QTableWidgetItem(description));
}

void KezQuarnet::paintRow(int row, const QColor &background, const QColor &text)
{
    for (int column = 0; column < deviceTable->columnCount(); ++column) {
        if (QTableWidgetItem *cell = deviceTable->item(row, column)) {
            cell->setBackground(QBrush(background));
            cell->setForeground(QBrush(text));
        }
    }
}

void KezQuarnet::setTotalDevices()
{
    totalLabel->setText(QStringLiteral("%1: %2").arg(tr("Total Devices")).arg(deviceTable->rowCount()));
}

void KezQuarnet::reloadDeviceList()
{
    deviceTable->setRowCount(0);
    announcementStamps.clear();
    {
        SortingPause pause(deviceTable);
        QSqlQuery query =
            receiveDatabase.execQuery(QStringLiteral("select * from tbl_online order by subnet_id asc,dev_id asc"));
        while (query.next()) {
            const int row = deviceTable->rowCount();
            deviceTable->insertRow(row);
            setDeviceRow(row, query.value(QStringLiteral("status")).toInt(), Unmarked,
                         ushort(query.value(QStringLiteral("type")).toInt()),
                         QString::number(query.value(QStringLiteral("subnet_id")).toInt()),
                         QString::number(query.value(QStringLiteral("dev_id")).toInt()),
                         query.value(QStringLiteral("model")).toString(),
                         query.value(QStringLiteral("remark")).toString(),
                         query.value(QStringLiteral("desc")).toString());
        }
        query.finish();
    }
    setTotalDevices();
}

int KezQuarnet::findDeviceRow(uchar subnetId, uchar devId) const
{
    for (int row = 0; row < deviceTable->rowCount(); ++row) {
        const QTableWidgetItem *subnet = deviceTable->item(row, ColumnSubnet);
        if (!subnet || subnet->text().toInt(nullptr, 10) != subnetId)
            continue;
        const QTableWidgetItem *device = deviceTable->item(row, ColumnDevice);
        if (device && device->text().toInt(nullptr, 10) == devId)
            return row;
    }
    return -1;
}

void KezQuarnet::slotUpdateStatus(uchar subnetId, uchar devId, ushort type, bool status)
{
    const int row = findDeviceRow(subnetId, devId);
    if (row < 0)
        return;
    QTableWidgetItem *cell = deviceTable->item(row, ColumnStatus);
    if (!cell)
        return;
    const bool online = cell->data(StatusRole).toInt() != 0;
    if (online == status)
        return;
    cell->setData(StatusRole, status ? 1 : 0);
    cell->setIcon(QIcon(statusIcon(type, status)));
}

void KezQuarnet::slotUpdateComment(int subnetId, int devId, QString comment)
{
    for (int row = 0; row < deviceTable->rowCount(); ++row) {
        const QTableWidgetItem *subnet = deviceTable->item(row, ColumnSubnet);
        const QTableWidgetItem *device = deviceTable->item(row, ColumnDevice);
        if (!subnet || !device || subnet->text().toInt(nullptr, 10) != subnetId
            || device->text().toInt(nullptr, 10) != devId)
            continue;
        QTableWidgetItem *cell = deviceTable->item(row, ColumnComment);
        if (!cell)
            deviceTable->setItem(row, ColumnComment, new QTableWidgetItem(comment));
        else if (cell->text() != comment)
            cell->setText(comment);
        return;
    }
}

void KezQuarnet::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    if (!busSocket.acceptsSender(addr))
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data.left(Bus::maxDatagram));
    if (!heard.valid || heard.operation != announcementOperation)
        return;
    const uchar subnet = uchar(heard.subnet);
    const uchar device = uchar(heard.device);
    // No device has a broadcast or empty part in its address (0 or 255 in
    // the subnet or the device), nor this tool's own: a window on such a row
    // would address a whole subnet, every device, or none.
    const auto reserved = [](uchar part) { return part == 0 || part == 255; };
    if (reserved(subnet) || reserved(device)
        || (subnet == busSocket.ownSubnetId() && device == busSocket.ownDeviceId()))
        return;
    const ushort type = heard.deviceType;
    if (!admitAnnouncement(subnet, device, calendarClock()))
        return;
    if (findDeviceRow(subnet, device) >= 0)
        refreshKnownDevice(subnet, device, type, receiveDatabase);
    else
        appendNewDevice(subnet, device, type, receiveDatabase);
}

bool KezQuarnet::admitAnnouncement(uchar subnetId, uchar devId, qint32 stamp)
{
    const qint32 now = calendarClock();
    for (AnnouncementStamp &record : announcementStamps) {
        if (record.subnetId != subnetId || record.devId != devId)
            continue;
        // A clock set back gives a negative difference: held off until it has caught up.
        if (qint64(now) - qint64(record.time) < 8)
            return false;
        record = {subnetId, devId, stamp};
        return true;
    }
    announcementStamps.append({subnetId, devId, stamp});
    return true;
}

void KezQuarnet::refreshKnownDevice(uchar subnet, uchar device, ushort type, CppSQLite3DB &connection)
{
    slotUpdateStatus(subnet, device, type, true);
    const int row = findDeviceRow(subnet, device);
    if (row < 0)
        return;
    SortingPause pause(deviceTable);
    if (QTableWidgetItem *cell = deviceTable->item(row, ColumnStatus))
        cell->setData(MarkRole, ChangingDevice);

    const int stored = queryIntIn(QStringLiteral("select type from tbl_online where subnet_id=? and dev_id=?"),
                                  QStringLiteral("type"), connection, {int(subnet), int(device)});
    if (stored != int(type)) {
        QString model;
        QString description;
        DeviceRows::describeType(type, connection, model, description);
        const QString info = QString::asprintf("%d-%d-", int(subnet), int(device)) + model;
        deviceTable->setItem(row, ColumnModel, new QTableWidgetItem(model));
        deviceTable->setItem(row, ColumnComment, new QTableWidgetItem(QString()));
        deviceTable->setItem(row, ColumnDescription, new QTableWidgetItem(description));
        connection.execDML(QStringLiteral("update tbl_online set type=?,info=?,model=?,remark=?,desc=? "
                                          "where subnet_id=? and dev_id=?"),
                           {int(type), info, model, QString(""), description, int(subnet), int(device)});
    }
    paintRow(row, QColor(0xFF, 0xFF, 0x00), Qt::black);
}

void KezQuarnet::appendNewDevice(uchar subnet, uchar device, ushort type, CppSQLite3DB &connection)
{
    QString model;
    QString description;
    DeviceRows::describeType(type, connection, model, description);
    const QString info = QString::asprintf("%d-%d-", int(subnet), int(device)) + model;
    {
        SortingPause pause(deviceTable);
        const int row = deviceTable->rowCount();
        deviceTable->insertRow(row);
        setDeviceRow(row, 1, NewDevice, type, QString::number(subnet), QString::number(device), model, QString(),
                     description);
        paintRow(row, QColor(0x00, 0xFF, 0x00), Qt::black);
    }
    connection.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                                      "values(?,?,?,?,?,?,?,?)"),
                       {1, int(subnet), int(device), int(type), info, model, QString(""), description});
    setTotalDevices();
}

void KezQuarnet::slotOpen(uchar subnetId, uchar devId, ushort type)
{
    closeDeviceWindow(subnetId, devId);
    if (findDeviceRow(subnetId, devId) >= 0)
        refreshKnownDevice(subnetId, devId, type, workDatabase);
    else
        appendNewDevice(subnetId, devId, type, workDatabase);
    openDeviceWindow(subnetId, devId);
}

void KezQuarnet::slotClose(uchar subnetId, uchar devId)
{
    workDatabase.execDML(QStringLiteral("delete from tbl_online where subnet_id=? and dev_id=?"),
                         {int(subnetId), int(devId)});
    closeDeviceWindow(subnetId, devId);
    reloadDeviceList();
}

void KezQuarnet::itemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0)
        return;
    const int row = item->row();
    const QTableWidgetItem *subnetCell = deviceTable->item(row, ColumnSubnet);
    const QTableWidgetItem *deviceCell = deviceTable->item(row, ColumnDevice);
    const int subnet = subnetCell ? subnetCell->text().toInt(nullptr, 10) : 0;
    const int device = deviceCell ? deviceCell->text().toInt(nullptr, 10) : 0;
    QString picture;
    const QString typeQuery = QStringLiteral("select type from tbl_online where subnet_id=? and dev_id=?");
    if (queryExists(typeQuery, {subnet, device})) {
        const int type = queryInt(typeQuery, QStringLiteral("type"), {subnet, device});
        queryString(QStringLiteral("select picture from tbl_map_type where type=?"), QStringLiteral("picture"),
                    picture, {type});
    }
    QPixmap pixmap;
    if (!pixmap.load(tr(":/myImages/jpg/model/") + picture))
        pixmap.load(tr(":/myImages/jpg/model/unknown.jpg"));
    pictureLabel->setPixmap(pixmap);
}

// ---------------------------------------------------------------- device windows

void KezQuarnet::itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    const int row = item->row();
    const QTableWidgetItem *subnetCell = deviceTable->item(row, ColumnSubnet);
    const QTableWidgetItem *deviceCell = deviceTable->item(row, ColumnDevice);
    const int subnet = subnetCell ? subnetCell->text().toInt(nullptr, 10) : 0;
    const int device = deviceCell ? deviceCell->text().toInt(nullptr, 10) : 0;
    // The device's window, open or waiting for a Save to close, comes
    // forward: never a second window of one device.
    openDeviceWindow(subnet, device);
}

void KezQuarnet::openDeviceWindow(int subnetId, int devId)
{
    // A window opened while the project is replaced would stand over the
    // next one; the device's open window still comes forward.
    if (isThreadRunning() && (job == JobNewProject || job == JobLoadProject)
        && !MainPlatform::windowFor(subnetId, devId)) {
        emit signalsMessage(tr("The project is being changed: open the device window once it has!"), InfoFailure);
        return;
    }
    const QString sql = QStringLiteral("select *from tbl_online where subnet_id=? and dev_id=?");
    const QVariantList address = {subnetId, devId};
    if (!queryExists(sql, address))
        return;
    const int type = queryInt(sql, QStringLiteral("type"), address);
    QString info;
    QString model;
    QString description;
    queryString(sql, QStringLiteral("info"), info, address);
    queryString(sql, QStringLiteral("model"), model, address);
    queryString(sql, QStringLiteral("desc"), description, address);

    MainPlatform::openFor(subnetId, devId, type, info, model, description, this);
}

// The device window's registry is the one list of open windows.
void KezQuarnet::closeDeviceWindow(int subnetId, int devId)
{
    MainPlatform::closeFor(subnetId, devId);
}

void KezQuarnet::closeAllDeviceWindows()
{
    MainPlatform::closeAll();
}

void KezQuarnet::afterDeviceSaves(std::function<void()> then)
{
    if (noDeviceSaves(then))
        then();
}

bool KezQuarnet::noDeviceSaves(std::function<void()> later)
{
    // A held window gone without a word waits for nothing.
    heldDeviceWindows.removeAll(nullptr);
    const QList<MainPlatform *> windows = MainPlatform::openWindows();
    for (MainPlatform *window : windows) {
        if (!window->isSaving())
            continue;
        connect(window, &MainPlatform::closeWaitEnded, this, &KezQuarnet::deviceSaveCloseEnded, Qt::UniqueConnection);
        if (!heldDeviceWindows.contains(window))
            heldDeviceWindows << window;
        window->close();
    }
    if (heldDeviceWindows.isEmpty())
        return true;
    afterHeldSaves = std::move(later);
    emit signalsMessage(tr("Waiting for the device windows' saves to end!"), InfoTip);
    return false;
}

void KezQuarnet::deviceSaveCloseEnded(bool closed)
{
    auto *window = qobject_cast<MainPlatform *>(sender());
    if (!heldDeviceWindows.removeOne(window))
        return;
    if (!closed)
        keptDeviceWindows << window;
    heldDeviceWindows.removeAll(nullptr);
    if (!heldDeviceWindows.isEmpty())
        return;
    std::function<void()> then = std::exchange(afterHeldSaves, nullptr);
    QStringList kept;
    MainPlatform *front = nullptr;
    for (const QPointer<MainPlatform> &stayed : std::exchange(keptDeviceWindows, {})) {
        if (stayed && MainPlatform::openWindows().contains(stayed)) {
            kept << stayed->info;
            front = stayed;
        }
    }
    if (!kept.isEmpty()) {
        // Said over the window that stayed, which its failure brought forward.
        UserPrompt::warning(front, QStringLiteral("warning"),
                            tr("The window of %1 stays open after its save failed: close it, then try again!")
                                .arg(kept.join(QStringLiteral(", "))));
        return;
    }
    // Queued: the window's close ends first; a window that began to save
    // meanwhile is waited for in turn.
    if (then)
        QMetaObject::invokeMethod(this, [this, then] { afterDeviceSaves(then); }, Qt::QueuedConnection);
}

void KezQuarnet::updateDeviceWindowAddress(int newSubnetId, int newDevId, int oldSubnetId, int oldDevId)
{
    MainPlatform::updateAddress(newSubnetId, newDevId, oldSubnetId, oldDevId);
}

QList<MainPlatform *> KezQuarnet::openDeviceWindows() const
{
    return MainPlatform::openWindows();
}
