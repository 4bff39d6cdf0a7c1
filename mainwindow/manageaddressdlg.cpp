#include "manageaddressdlg.h"

#include "broadcastsocket.h"
#include "bytefield.h"
#include "deviceaddressrows.h"
#include "devicerows.h"
#include "editlistctrl.h"
#include "globals.h"
#include "mymainwindow.h"
#include "replysender.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr ushort macRead = 0xF003;
constexpr ushort addressByMac = 0xF005;
constexpr ushort detectRequest = 0xE5F5;
constexpr ushort detectAnswer = 0xE5F6;
constexpr ushort detectedAddress = 0xE5F7;

constexpr int markRole = Qt::UserRole;          // column 0: 1 while painted as a duplicate
constexpr int keyRole = Qt::UserRole + 1;       // column 0: the row's own key, stable over sorting
constexpr int oldAddressRole = Qt::UserRole + 1; // columns 1 and 2: the address known on the bus

const QString okIcon = QStringLiteral(":/myImages/icons/ok.ico");
const QString cancelIcon = QStringLiteral(":/myImages/icons/cancel.ico");

QString macText(const QByteArray &mac)
{
    QStringList groups;
    for (const char byte : mac)
        groups << QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return groups.join(QLatin1Char('.'));
}

// The 8 bytes of a Mac cell; empty unless every group is a hexadecimal byte.
QByteArray macBytes(const QString &text)
{
    const QStringList groups = text.split(QLatin1Char('.'));
    if (groups.size() != 8)
        return QByteArray();
    QByteArray bytes;
    for (const QString &group : groups) {
        bool ok = false;
        const int value = group.toInt(&ok, 16);
        if (!ok || group.size() > 2 || value < 0 || value > 255)
            return QByteArray();
        bytes.append(char(value));
    }
    return bytes;
}

bool isUnicastId(int id)
{
    return id >= 1 && id <= 254;
}

} // namespace

ManageAddressDlg::ManageAddressDlg(QWidget *parent)
    : MyDialog(parent)
    , subnets(new ThreadComboBox(this))
    , total(new ThreadLabel(QStringLiteral("Total Devices:0"), this))
    , list(new EditListCtrl(6))
    , stop(new QPushButton(tr("Stop"), this))
{
    setObjectName(QStringLiteral("ManageAddressDlg"));
    setWindowTitle(tr("Manage Device Address"));
    setMinimumSize(qMin(availableScreenWidth, 1280), qMin(availableScreenHeight, 728));
    subnets->setEditable(false);

    auto *search = new QPushButton(tr("Search"), this);
    auto *subnetButton = new QPushButton(tr("Subnet..."), this);
    auto *detect = new QPushButton(tr("Detect Address"), this);
    auto *save = new QPushButton(tr("Save"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    search->setObjectName(QStringLiteral("pushButtonSearch"));
    stop->setObjectName(QStringLiteral("pushButtonStop"));
    subnetButton->setObjectName(QStringLiteral("pushButtonSubnet"));
    detect->setObjectName(QStringLiteral("pushButtonDetectAddress"));
    save->setObjectName(QStringLiteral("pushButtonSave"));
    exit->setObjectName(QStringLiteral("pushButtonExit"));

    auto *searchBox = new QGroupBox(tr("Search Online Devices By Subnet ID"), this);
    auto *searchRow = new QHBoxLayout(searchBox);
    searchRow->addWidget(subnets);
    searchRow->addWidget(search);
    searchRow->addWidget(stop);
    searchRow->addWidget(subnetButton);
    searchRow->addWidget(detect);
    auto *side = new QVBoxLayout;
    side->addWidget(save);
    side->addWidget(exit);
    auto *top = new QHBoxLayout;
    top->addWidget(searchBox, 8);
    top->addLayout(side, 2);

    total->setPalette(textPaletteRed);
    auto *resultBox = new QGroupBox(tr("Search Result"), this);
    auto *resultLayout = new QVBoxLayout(resultBox);
    resultLayout->addWidget(list);
    createAddressList();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(total);
    layout->addWidget(resultBox, 1);

    connect(search, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonSearch_clicked);
    connect(stop, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonStop_clicked);
    connect(subnetButton, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonSubnet_clicked);
    connect(detect, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonDetectAddress_clicked);
    connect(save, &QPushButton::clicked, this, &ManageAddressDlg::pushButtonSave_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    fillSubnetCombo();
    // Queued behind the address changes the job announced, which the main
    // window takes with the rows held for them.
    connect(this, &MyDialog::jobFinished, this, [this] {
        const int save = heldRows;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [save] { DeviceAddressRows::releaseHeld(save); }, Qt::QueuedConnection);
        const AfterSave then = std::exchange(afterSave, AfterSave());
        if ((then.listing || then.close) && savedWhole && !closeAfterSave)
            QMetaObject::invokeMethod(
                this, [this, then] {
                    if (job >= 1 || !isVisible())
                        return;
                    // Saved as the user chose: the close is not asked about
                    // again (a move declined keeps its edit, as answered).
                    if (then.close)
                        QDialog::reject();
                    else
                        listRows(then.listing);
                },
                Qt::QueuedConnection);
    });
}

void ManageAddressDlg::createAddressList()
{
    const QStringList headers = {tr("Status"), tr("SubNetID"), tr("DeviceID"), tr("Model"), tr("Description"),
                                 tr("Mac")};
    DeviceRows::setColumns(list, headers);
    // The editors take every byte and keep what is typed: a "0" raised to 1
    // behind the user's back would move the device to an address never
    // shown. The Save refuses what is no address.
    list->setColumnEditor(ColumnSubnet, 1, 0, 255, 0, 0, 0);
    list->setColumnEditor(ColumnDevice, 1, 0, 255, 0, 0, 0);
    list->setTextSelectedOnOpen(true);
    list->setSortable(true);
    connect(list, &SortTableWidget::listSectionClicked, this, &ManageAddressDlg::listSectionClicked);
    connect(list, &EditListCtrl::listCtrlDataChanged, this, &ManageAddressDlg::listCtrlDataChanged);
}

void ManageAddressDlg::fillSubnetCombo()
{
    DeviceRows::fillSubnetCombo(subnets);
}

int ManageAddressDlg::oldSubnet(int row) const
{
    const QTableWidgetItem *cell = list->QTableWidget::item(row, ColumnSubnet);
    return cell ? cell->data(oldAddressRole).toInt() : -1;
}

int ManageAddressDlg::oldDevice(int row) const
{
    const QTableWidgetItem *cell = list->QTableWidget::item(row, ColumnDevice);
    return cell ? cell->data(oldAddressRole).toInt() : -1;
}

bool ManageAddressDlg::isDuplicateMarked(const EditListCtrl *list, int row)
{
    const QTableWidgetItem *cell = list->QTableWidget::item(row, ColumnStatus);
    return cell && cell->data(markRole).toInt() == 1;
}

void ManageAddressDlg::startListing(int jobNumber)
{
    // A new listing replaces the rows: edits not yet saved are asked about;
    // saved as the user chose, the listing follows once the save has ended
    // whole (a failed or stopped save keeps the rows it left to be read).
    if (savesUnsavedEdits()) {
        if (isSaving())
            afterSave.listing = jobNumber;
        return;
    }
    listRows(jobNumber);
}

void ManageAddressDlg::listRows(int jobNumber)
{
    list->QTableWidget::setRowCount(0);
    total->setText(QStringLiteral("Total Devices:0"));
    seenDevices.clear();
    setBusy(true);
    listEdited = false;
    detectMode = jobNumber == JobDetect;
    ++listing;
    job = jobNumber;
    startThread(true);
}

void ManageAddressDlg::pushButtonSearch_clicked()
{
    if (job >= 1) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoFailure);
        return;
    }
    if (subnets->count() == 0) {
        emit signalsMessage(tr("Please add subnet id firstly!"), InfoFailure);
        return;
    }
    listingSubnet = int(ByteField::decimalValue(subnets->currentText()));
    startListing(JobSearch);
}

void ManageAddressDlg::pushButtonDetectAddress_clicked()
{
    if (job >= 1) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoFailure);
        return;
    }
    startListing(JobDetect);
}

void ManageAddressDlg::run()
{
    switch (job) {
    case JobSearch:
        DeviceRows::collectBroadcast(
            macRead, 6000, [this]() { return job == JobSearch; }, [this]() { parseMacReply(); });
        break;
    case JobDetect:
        DeviceRows::collectBroadcast(
            detectRequest, 2000, [this]() { return job == JobDetect; }, [this]() { parseDetectReply(); });
        break;
    case JobSaveByMac:
    case JobSaveDetected:
        saveChanges();
        break;
    default:
        break;
    }
}

void ManageAddressDlg::parseMacReply()
{
    const DeviceRows::ReplyAddress from = DeviceRows::replyAddress();
    const uchar subnet = from.subnet;
    const uchar device = from.device;
    const ushort type = from.type;
    if (listingSubnet != 255 && subnet != listingSubnet)
        return;
    if (from.isNone())
        return;
    // A reply too short to hold the MAC lists the device without one; its
    // address cannot be written by MAC.
    const QByteArray content = busSocket.replyContent();
    const QString mac = content.size() >= 8 ? macText(content.left(8)) : QString();
    if (seenBefore(subnet, device, mac))
        return;
    const int forListing = listing;
    QMetaObject::invokeMethod(
        this,
        [this, forListing, type, subnet, device, mac]() {
            if (forListing == listing)
                addItem(type, subnet, device, mac);
        },
        Qt::QueuedConnection);
}

void ManageAddressDlg::parseDetectReply()
{
    const uchar *reply = busSocket.reply();
    if (((reply[21] << 8) | reply[22]) != detectAnswer)
        return;
    const DeviceRows::ReplyAddress from = DeviceRows::replyAddress();
    const uchar subnet = from.subnet;
    const uchar device = from.device;
    const ushort type = from.type;
    if (from.isNone() || seenBefore(subnet, device, QString()))
        return;
    const int forListing = listing;
    QMetaObject::invokeMethod(
        this,
        [this, forListing, type, subnet, device]() {
            if (forListing == listing)
                addItem(type, subnet, device, QString());
        },
        Qt::QueuedConnection);
}

bool ManageAddressDlg::seenBefore(uchar subnetId, uchar devId, const QString &mac)
{
    for (const SeenDevice &seen : qAsConst(seenDevices)) {
        if (seen.subnet == subnetId && seen.device == devId && seen.mac == mac)
            return true;
    }
    seenDevices << SeenDevice{subnetId, devId, mac};
    return false;
}

void ManageAddressDlg::addItem(ushort type, uchar subnetId, uchar devId, QString mac)
{
    QString model;
    QString description;
    DeviceRows::lookUpType(type, model, description);

    const auto readOnly = [](QTableWidgetItem *item) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        return item;
    };
    const int row = list->QTableWidget::rowCount();
    list->QTableWidget::insertRow(row);
    auto *status = readOnly(new QTableWidgetItem(QIcon(okIcon), QString()));
    status->setData(markRole, 0);
    status->setData(keyRole, ++nextRowKey);
    auto *subnetCell = new QTableWidgetItem(QString::number(subnetId));
    subnetCell->setData(oldAddressRole, int(subnetId));
    auto *deviceCell = new QTableWidgetItem(QString::number(devId));
    deviceCell->setData(oldAddressRole, int(devId));
    list->QTableWidget::setItem(row, ColumnStatus, status);
    list->QTableWidget::setItem(row, ColumnSubnet, subnetCell);
    list->QTableWidget::setItem(row, ColumnDevice, deviceCell);
    list->QTableWidget::setItem(row, ColumnModel, readOnly(new QTableWidgetItem(model)));
    list->QTableWidget::setItem(row, ColumnDescription, readOnly(new QTableWidgetItem(description)));
    list->QTableWidget::setItem(row, ColumnMac, readOnly(new QTableWidgetItem(mac)));
    total->setText(QStringLiteral("%1: %2").arg(tr("Total Devices")).arg(list->QTableWidget::rowCount()));
    sortList();
}

void ManageAddressDlg::sortList()
{
    const int rows = list->QTableWidget::rowCount();
    const int columns = list->columnCount();
    const auto paint = [this, columns](int row, const QColor &background, const QColor &foreground) {
        for (int column = 0; column < columns; ++column) {
            if (QTableWidgetItem *cell = list->QTableWidget::item(row, column)) {
                cell->setBackground(QBrush(background));
                cell->setForeground(QBrush(foreground));
            }
        }
    };
    const QColor base = palette().color(QPalette::Base);
    const QColor normalText = isDarkColor(base) ? Qt::white : Qt::black;
    for (int row = 0; row < rows; ++row) {
        QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus);
        if (status && status->data(markRole).toInt() == 1) {
            paint(row, base, normalText);
            status->setData(markRole, 0);
        }
    }
    const auto addressOf = [this](int row) {
        const QTableWidgetItem *s = list->QTableWidget::item(row, ColumnSubnet);
        const QTableWidgetItem *d = list->QTableWidget::item(row, ColumnDevice);
        return qMakePair(ByteField::decimalValue(s ? s->text() : QString()),
                         ByteField::decimalValue(d ? d->text() : QString()));
    };
    const auto mark = [this, &paint](int row) {
        if (QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus))
            status->setData(markRole, 1);
        paint(row, Qt::yellow, Qt::black);
    };
    for (int i = 0; i < rows; ++i) {
        bool shared = false;
        for (int j = i + 1; j < rows; ++j) {
            if (addressOf(i) == addressOf(j)) {
                mark(j);
                shared = true;
            }
        }
        if (shared)
            mark(i);
    }
}

void ManageAddressDlg::listCtrlDataChanged(QString, int)
{
    listEdited = true;
}

void ManageAddressDlg::listSectionClicked(int)
{
    // Each row carries its own old address, so a sort keeps both the
    // edits and the addresses the devices really have.
}

bool ManageAddressDlg::collectChanges(QString &refusal)
{
    changes.clear();
    const int rows = list->QTableWidget::rowCount();
    // An editor still open holds the cell's text: the cell gets it first.
    for (int row = 0; row < rows; ++row)
        list->closeRowEditors(row);
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus);
        const QTableWidgetItem *subnetCell = list->QTableWidget::item(row, ColumnSubnet);
        const QTableWidgetItem *deviceCell = list->QTableWidget::item(row, ColumnDevice);
        const QTableWidgetItem *macCell = list->QTableWidget::item(row, ColumnMac);
        if (!status || !subnetCell || !deviceCell)
            continue;
        AddressChange change;
        change.rowKey = status->data(keyRole).toInt();
        change.oldSubnet = oldSubnet(row);
        change.oldDevice = oldDevice(row);
        change.newSubnet = int(ByteField::decimalValue(subnetCell->text()));
        change.newDevice = int(ByteField::decimalValue(deviceCell->text()));
        if (change.newSubnet == change.oldSubnet && change.newDevice == change.oldDevice)
            continue;
        // 255 is the broadcast address and 0 no address: a device moved there is lost.
        if (!isUnicastId(change.newSubnet) || !isUnicastId(change.newDevice)) {
            list->setCurrentCell(row, isUnicastId(change.newSubnet) ? ColumnDevice : ColumnSubnet);
            refusal = tr("Invalid Device Address %1-%2, Subnet ID And Device ID Must Be 1 To 254!")
                          .arg(change.newSubnet)
                          .arg(change.newDevice);
            return false;
        }
        if (!detectMode) {
            change.mac = macBytes(macCell ? macCell->text() : QString());
            if (change.mac.size() != 8) {
                refusal = tr("The MAC Address Of Device %1-%2 Has Not Been Read!")
                              .arg(change.oldSubnet)
                              .arg(change.oldDevice);
                return false;
            }
        }
        changes << change;
    }
    return true;
}

bool ManageAddressDlg::sharedAddressesAgreed()
{
    // A move merges project rows only where its device would end on an
    // address another device keeps: a listed device that stays (or whose
    // move was declined), a device moved there earlier in the list, or one
    // the device list or the project names that the list does not show (a
    // device of another subnet, one not answering). An address another
    // listed device leaves in the same save merges nothing: the moves are
    // ordered, through a free address where they trade places.
    declined.clear();
    QHash<int, Address> standing;
    QSet<Address> listedAddresses;
    const int rows = list->QTableWidget::rowCount();
    for (int row = 0; row < rows; ++row) {
        if (const QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus)) {
            standing.insert(status->data(keyRole).toInt(), Address(oldSubnet(row), oldDevice(row)));
            listedAddresses.insert(Address(oldSubnet(row), oldDevice(row)));
        }
    }
    QSet<int> moving;
    for (const AddressChange &change : qAsConst(changes))
        moving.insert(change.rowKey);
    QSet<int> refused;
    QSet<int> asked;
    for (bool again = true; again;) {
        again = false;
        for (int i = 0; i < changes.size() && !again; ++i) {
            const AddressChange &change = changes.at(i);
            if (asked.contains(change.rowKey))
                continue;
            const Address target(change.newSubnet, change.newDevice);
            bool listedThere = false;
            for (auto it = standing.cbegin(); it != standing.cend() && !listedThere; ++it)
                listedThere = it.key() != change.rowKey && it.value() == target
                              && (!moving.contains(it.key()) || refused.contains(it.key()));
            for (int j = 0; j < i && !listedThere; ++j)
                listedThere = !refused.contains(changes.at(j).rowKey)
                              && Address(changes.at(j).newSubnet, changes.at(j).newDevice) == target;
            const bool unlisted =
                !listedThere && !listedAddresses.contains(target) && DeviceAddressRows::named(workDatabase, target);
            if (!listedThere && !unlisted)
                continue;
            asked.insert(change.rowKey);
            const QString question =
                unlisted ? tr("Device %1-%2 would take the address %3-%4, which another device uses: the project rows "
                              "of both devices would then be merged. Do you want to change it?")
                         : tr("Device %1-%2 would take the address %3-%4, which another device of the list uses: the "
                              "project rows of both devices would then be merged. Do you want to change it?");
            if (UserPrompt::warning(this, tr("warning"),
                                    question.arg(change.oldSubnet)
                                        .arg(change.oldDevice)
                                        .arg(change.newSubnet)
                                        .arg(change.newDevice),
                                    QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes)
                continue;
            // No: this device stays, which may make another move a merge.
            refused.insert(change.rowKey);
            declined << moveText(change);
            again = true;
        }
    }
    // Declined moves keep their edits, to be given another address.
    for (int i = changes.size() - 1; i >= 0; --i) {
        if (refused.contains(changes.at(i).rowKey))
            changes.removeAt(i);
    }
    if (changes.isEmpty()) {
        emit signalsMessage(declinedNote(), InfoFailure);
        return false;
    }
    QString refusal;
    if (!planMoves(standing, refusal)) {
        emit signalsMessage(refusal, InfoFailure);
        return false;
    }
    return true;
}

bool ManageAddressDlg::planMoves(QHash<int, Address> standing, QString &refusal)
{
    // The moves go in list order, except that a move waits while a device
    // still to move stands on its address; devices that trade addresses (a
    // swap, a ring) wait for each other, and one of them first goes to a
    // free address of its subnet. So no two listed devices ever answer at
    // one address, unless the user agreed to put them there.
    startAt.clear();
    for (const AddressChange &change : qAsConst(changes))
        startAt.insert(change.rowKey, Address(change.oldSubnet, change.oldDevice));
    // Listed devices the save leaves where they are, by address: a device
    // moving away from one of them cannot have its rows told from theirs.
    stayingAt.clear();
    for (auto it = standing.cbegin(); it != standing.cend(); ++it) {
        if (!startAt.contains(it.key()))
            ++stayingAt[it.value()];
    }
    QSet<Address> avoided;
    for (auto it = standing.cbegin(); it != standing.cend(); ++it)
        avoided.insert(it.value());
    for (const AddressChange &change : qAsConst(changes))
        avoided.insert(Address(change.newSubnet, change.newDevice));
    QVector<AddressChange> pending = changes;
    QVector<AddressChange> steps;
    const auto pendingAt = [&pending, &standing](const Address &address, int except) {
        for (const AddressChange &change : qAsConst(pending)) {
            if (change.rowKey != except && standing.value(change.rowKey) == address)
                return true;
        }
        return false;
    };
    while (!pending.isEmpty()) {
        int next = -1;
        for (int i = 0; i < pending.size() && next < 0; ++i) {
            if (!pendingAt(Address(pending.at(i).newSubnet, pending.at(i).newDevice), pending.at(i).rowKey))
                next = i;
        }
        if (next >= 0) {
            AddressChange step = pending.takeAt(next);
            const Address from = standing.value(step.rowKey);
            step.oldSubnet = from.first;
            step.oldDevice = from.second;
            standing[step.rowKey] = Address(step.newSubnet, step.newDevice);
            steps << step;
            continue;
        }
        // Every move waits for another: the first device another waits for
        // steps aside, freeing its address.
        int aside = 0;
        for (int i = 0; i < pending.size(); ++i) {
            bool awaited = false;
            for (const AddressChange &other : qAsConst(pending))
                awaited = awaited
                          || (other.rowKey != pending.at(i).rowKey
                              && Address(other.newSubnet, other.newDevice) == standing.value(pending.at(i).rowKey));
            if (awaited) {
                aside = i;
                break;
            }
        }
        const Address from = standing.value(pending.at(aside).rowKey);
        const Address free = freeAddress(from.first, avoided);
        if (free.second == 0) {
            refusal = tr("No free address on subnet %1 for device %2-%3 to pass through: nothing was sent!")
                          .arg(from.first)
                          .arg(from.first)
                          .arg(from.second);
            return false;
        }
        avoided.insert(free);
        AddressChange step = pending.at(aside);
        step.oldSubnet = from.first;
        step.oldDevice = from.second;
        step.newSubnet = free.first;
        step.newDevice = free.second;
        step.passing = true;
        standing[step.rowKey] = free;
        steps << step;
    }
    changes = steps;
    return true;
}

ManageAddressDlg::Address ManageAddressDlg::freeAddress(int subnet, const QSet<Address> &avoided) const
{
    // The highest device ID of the subnet that no listed device holds or is
    // to take, that neither the device list nor the project names, and that
    // is not this program's own.
    for (int device = 254; device >= 1; --device) {
        const Address address(subnet, device);
        if (avoided.contains(address)
            || (subnet == busSocket.ownSubnetId() && device == busSocket.ownDeviceId())
            || DeviceAddressRows::named(workDatabase, address))
            continue;
        return address;
    }
    return Address(subnet, 0);
}

bool ManageAddressDlg::sharedRowsPlaced()
{
    rowsTaker.clear();
    QHash<Address, int> leaving;
    for (auto it = startAt.cbegin(); it != startAt.cend(); ++it)
        ++leaving[it.value()];
    // Where each device goes in the end: a free address on its way is no
    // answer to give.
    QHash<int, Address> typed;
    for (const AddressChange &step : qAsConst(changes)) {
        if (!step.passing)
            typed[step.rowKey] = Address(step.newSubnet, step.newDevice);
    }
    // The devices in the order the list shows them; the first Yes of an
    // address ends its questions.
    QHash<Address, int> asked;
    const int rows = list->QTableWidget::rowCount();
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus);
        const int key = status ? status->data(keyRole).toInt() : -1;
        if (!startAt.contains(key))
            continue;
        const Address from = startAt.value(key);
        const int sharing = leaving.value(from) + stayingAt.value(from);
        if (sharing < 2 || rowsTaker.value(from, -1) >= 0)
            continue;
        rowsTaker[from] = -1;
        const bool last = ++asked[from] == leaving.value(from);
        const QTableWidgetItem *model = list->QTableWidget::item(row, ColumnModel);
        const QTableWidgetItem *mac = list->QTableWidget::item(row, ColumnMac);
        // Told apart by model and MAC, as the list shows them.
        QString device = mac ? mac->text() : QString();
        if (model && !model->text().isEmpty())
            device.prepend(model->text() + QLatin1Char(' '));
        // Every device of the address leaving, and none arriving: rows left
        // there name an address no device will answer at.
        const bool emptied =
            stayingAt.value(from) == 0 && std::find(typed.cbegin(), typed.cend(), from) == typed.cend();
        const QString question =
            last && emptied
                ? tr("%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to "
                     "cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: "
                     "they stay at %2-%3, where no device will answer. Cancel: nothing is sent.")
            : last ? tr("%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to "
                      "cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: "
                      "they stay at %2-%3. Cancel: nothing is sent.")
                 : tr("%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to "
                      "cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: "
                      "the next device of %2-%3 is asked. Cancel: nothing is sent.");
        const QMessageBox::StandardButton answer =
            UserPrompt::warning(this, tr("warning"),
                                question.arg(sharing)
                                    .arg(from.first)
                                    .arg(from.second)
                                    .arg(device)
                                    .arg(typed.value(key).first)
                                    .arg(typed.value(key).second),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            rowsTaker.clear();
            return false;
        }
        if (answer == QMessageBox::Yes)
            rowsTaker[from] = key;
    }
    return true;
}

QStringList ManageAddressDlg::sharedRowsNotes(const QHash<int, Address> &standing) const
{
    QList<Address> addresses = rowsTaker.keys();
    std::sort(addresses.begin(), addresses.end());
    QStringList notes;
    for (const Address &from : qAsConst(addresses)) {
        const int taker = rowsTaker.value(from);
        const Address now = taker >= 0 ? standing.value(taker, from) : from;
        notes << (now == from ? tr("The project rows of %1-%2 stayed at %1-%2.").arg(from.first).arg(from.second)
                              : tr("The project rows of %1-%2 went with their device to %3-%4.")
                                    .arg(from.first)
                                    .arg(from.second)
                                    .arg(now.first)
                                    .arg(now.second));
    }
    return notes;
}

QString ManageAddressDlg::moveText(const AddressChange &change)
{
    return QStringLiteral("%1-%2 To %3-%4")
        .arg(change.oldSubnet)
        .arg(change.oldDevice)
        .arg(change.newSubnet)
        .arg(change.newDevice);
}

QStringList ManageAddressDlg::movesFrom(int index) const
{
    QStringList moves;
    for (int rest = index; rest < changes.size(); ++rest) {
        AddressChange left = changes.at(rest);
        if (left.passing)
            continue;
        left.oldSubnet = startAt.value(left.rowKey).first;
        left.oldDevice = startAt.value(left.rowKey).second;
        moves << moveText(left);
    }
    return moves;
}

QString ManageAddressDlg::declinedNote() const
{
    return declined.isEmpty() ? QString()
                              : tr("Not changed, as answered No: %1").arg(declined.join(QStringLiteral(", ")));
}

void ManageAddressDlg::startSave()
{
    // Whose rows are whose is taken before any device moves, in the order
    // the devices first move.
    QVector<DeviceAddressRows::Address> moving;
    QHash<DeviceAddressRows::Address, int> takerPlace;
    QSet<int> listed;
    for (const AddressChange &step : qAsConst(changes)) {
        if (listed.contains(step.rowKey))
            continue;
        listed.insert(step.rowKey);
        const Address from = startAt.value(step.rowKey);
        if (rowsTaker.value(from, -1) == step.rowKey)
            takerPlace.insert(from, moving.size());
        moving << from;
    }
    heldRows = DeviceAddressRows::holdForSave(workDatabase, moving, stayingAt, takerPlace);
    savedWhole = false;
    setBusy(true);
    stopAfterRow = false;
    job = detectMode ? JobSaveDetected : JobSaveByMac;
    MyDialog::startSave(true);
}

bool ManageAddressDlg::isSaving() const
{
    return isThreadRunning() && (job == JobSaveByMac || job == JobSaveDetected);
}

void ManageAddressDlg::restoreOldAddresses()
{
    const int rows = list->QTableWidget::rowCount();
    for (int row = 0; row < rows; ++row) {
        list->closeRowEditors(row);
        if (QTableWidgetItem *s = list->QTableWidget::item(row, ColumnSubnet))
            s->setText(QString::number(oldSubnet(row)));
        if (QTableWidgetItem *d = list->QTableWidget::item(row, ColumnDevice))
            d->setText(QString::number(oldDevice(row)));
    }
}

void ManageAddressDlg::pushButtonSave_clicked()
{
    if (job >= 1) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoFailure);
        return;
    }
    if (!listEdited)
        return;
    if (list->QTableWidget::rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoFailure);
        return;
    }
    QString refusal;
    if (!collectChanges(refusal)) {
        emit signalsMessage(refusal, InfoFailure);
        return;
    }
    // Every address typed back to what the device has: nothing to send.
    if (changes.isEmpty()) {
        listEdited = false;
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    // Declined or cancelled: nothing is sent and the edits stay, to be given another address.
    if (!sharedAddressesAgreed() || !sharedRowsPlaced())
        return;
    if (detectMode) {
        if (UserPrompt::warning(
                this, tr("warning"),
                tr("This will modify the Subnet ID/Device ID address of the device,do you want to save it?"),
                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
            restoreOldAddresses();
            listEdited = false;
            return;
        }
    }
    startSave();
}

void ManageAddressDlg::saveChanges()
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const bool detected = job == JobSaveDetected;
    // Where each device of the save answers as the steps go, and those
    // standing on a free address on their way.
    QHash<int, Address> standing = startAt;
    QSet<int> passing;
    // How a save ended names where a device on its way answers, where the
    // rows of a shared address went, and the moves declined.
    const auto withNotes = [this, &standing, &passing](const QString &message) {
        QStringList parts{message};
        for (const AddressChange &step : qAsConst(changes)) {
            if (!step.passing || !passing.contains(step.rowKey))
                continue;
            const Address start = startAt.value(step.rowKey);
            const Address now = standing.value(step.rowKey);
            parts << tr("Device %1-%2 now answers at %3-%4.")
                         .arg(start.first)
                         .arg(start.second)
                         .arg(now.first)
                         .arg(now.second);
        }
        parts << sharedRowsNotes(standing);
        if (!declined.isEmpty())
            parts << declinedNote();
        return parts.join(QLatin1Char(' '));
    };
    for (int index = 0; index < changes.size(); ++index) {
        // Stop or a close ends the save between rows: the rows written stay
        // written, the rest keep their edits and are named. A device on its
        // way through a free address goes on to its own first.
        if (index > 0 && stopAfterRow && passing.isEmpty()) {
            QMetaObject::invokeMethod(this, [this]() { sortList(); }, Qt::QueuedConnection);
            tellSaveEnd(withNotes(interruptedSave() + QLatin1Char(' ')
                                  + tr("Not Sent: %1").arg(movesFrom(index).join(QStringLiteral(", ")))),
                        InfoFailure);
            return;
        }
        const AddressChange &change = changes.at(index);
        bool answered = false;
        if (detected) {
            const uchar content[2] = {uchar(change.newSubnet), uchar(change.newDevice)};
            answered = busSocket.sendAndWait(13, detectedAddress, 255, 255, content, 2, 0, 1, 1000, -9);
        } else {
            uchar content[10];
            std::memcpy(content, change.mac.constData(), 8);
            content[8] = uchar(change.newSubnet);
            content[9] = uchar(change.newDevice);
            // The reply comes from the new address: its source is not compared.
            answered = busSocket.sendAndWait(21, addressByMac, uchar(change.oldSubnet), uchar(change.oldDevice),
                                             content, 10, 0, 3, 1000, -9);
        }
        // Cut off waiting (the dialog is going): what the device did is not
        // known, the row keeps its edit and the end of the job says so.
        if (!answered && BroadcastSocket::stopRequested()) {
            noteCallCancelled();
            return;
        }
        const bool written = answered && busSocket.replyStatus(25) == 1;
        const int key = change.rowKey;
        const int newSubnet = change.newSubnet;
        const int newDevice = change.newDevice;
        const bool onTheWay = change.passing;
        QMetaObject::invokeMethod(
            this,
            [this, key, written, newSubnet, newDevice, onTheWay]() {
                finishRow(key, written, newSubnet, newDevice, onTheWay);
            },
            Qt::QueuedConnection);
        if (!written) {
            const QString format =
                detected ? (answered ? tr("Failed To Change Detect Address %1-%2 To %3-%4!")
                                     : tr("Change Detect Address %1-%2 To %3-%4 (Time Out)!"))
                         : (answered ? tr("Failed To Change Device Address %1-%2 To %3-%4")
                                     : tr("Change Device Address %1-%2 To %3-%4 (Time Out)!"));
            tellSaveEnd(withNotes(format.arg(change.oldSubnet).arg(change.oldDevice).arg(newSubnet).arg(newDevice)),
                        InfoFailure);
            return;
        }
        standing[key] = Address(newSubnet, newDevice);
        if (onTheWay)
            passing.insert(key);
        else
            passing.remove(key);
        const ushort type = ushort(ReplySender::ofLastReply().type);
        // The device now answers at the address that was sent.
        emit busSocket.signalsUpdateAddress(newSubnet, newDevice, type, change.oldSubnet, change.oldDevice);
    }
    QMetaObject::invokeMethod(this, [this]() { finishSave(); }, Qt::QueuedConnection);
    tellSaveEnd(withNotes(declined.isEmpty() ? tr("Success!") : tr("The other addresses were changed.")),
                InfoSuccess);
}

void ManageAddressDlg::tellSaveEnd(const QString &text, InfoAudioType type)
{
    // Queued, so that the GUI thread decides where, after the rows' updates.
    QMetaObject::invokeMethod(
        this,
        [this, text, type]() {
            // A dialog closed during its save goes as the save ends: the user
            // reads how it ended, and what was not sent, in the main window.
            // So does one that closes once its save has ended whole.
            const bool going = closeAfterSave || (afterSave.close && savedWhole);
            auto *opener = going && parentWidget() ? qobject_cast<MyMainWindow *>(parentWidget()->window()) : nullptr;
            if (opener)
                emit opener->signalsMessage(text, type);
            else
                emit signalsMessage(text, type);
        },
        Qt::QueuedConnection);
}

int ManageAddressDlg::rowOfKey(int key) const
{
    const int rows = list->QTableWidget::rowCount();
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus);
        if (status && status->data(keyRole).toInt() == key)
            return row;
    }
    return -1;
}

void ManageAddressDlg::finishRow(int key, bool written, int newSubnet, int newDevice, bool onTheWay)
{
    const int row = rowOfKey(key);
    if (row < 0)
        return;
    QTableWidgetItem *status = list->QTableWidget::item(row, ColumnStatus);
    QTableWidgetItem *subnetCell = list->QTableWidget::item(row, ColumnSubnet);
    QTableWidgetItem *deviceCell = list->QTableWidget::item(row, ColumnDevice);
    status->setIcon(QIcon(written ? okIcon : cancelIcon));
    if (written) {
        subnetCell->setData(oldAddressRole, newSubnet);
        deviceCell->setData(oldAddressRole, newDevice);
        // On its way through a free address the row keeps the address typed.
        if (!onTheWay) {
            subnetCell->setText(QString::number(newSubnet));
            deviceCell->setText(QString::number(newDevice));
        }
    } else {
        subnetCell->setText(QString::number(subnetCell->data(oldAddressRole).toInt()));
        deviceCell->setText(QString::number(deviceCell->data(oldAddressRole).toInt()));
    }
}

void ManageAddressDlg::finishSave()
{
    addressesChanged = true;
    savedWhole = true;
    // A move declined keeps its edit.
    listEdited = !declined.isEmpty();
    sortList();
}

void ManageAddressDlg::pushButtonStop_clicked()
{
    // A save is not cut while it waits for a device: the device may take
    // the address with its answer still on the way, and only the answer
    // lets the list, tbl_online and the project follow it.
    if (isSaving() && !jobWaitsItsTurn()) {
        stopAfterRow = true;
        return;
    }
    // A save still waiting its turn has sent nothing: it is dropped whole
    // and names every move it would have sent.
    if (isSaving()) {
        for (const QString &move : movesFrom(0))
            noteNotSent(move);
    }
    threadStop();
}

void ManageAddressDlg::pushButtonSubnet_clicked()
{
    DeviceRows::editSubnets(this, subnets);
}

void ManageAddressDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    stop->setEnabled(true);
}

void ManageAddressDlg::reject()
{
    close();
}

bool ManageAddressDlg::savesUnsavedEdits()
{
    if (!listEdited
        || UserPrompt::warning(this, tr("warning"), tr("The data has been changed, do you want to save it\uFF1F"),
                               QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    if (list->QTableWidget::rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoFailure);
        return false;
    }
    QString refusal;
    if (!collectChanges(refusal))
        emit signalsMessage(refusal, InfoFailure);
    else if (sharedAddressesAgreed() && sharedRowsPlaced())
        startSave();
    return true;
}

void ManageAddressDlg::closeEvent(QCloseEvent *event)
{
    // A running save ends as on Stop, after the row in flight (it is not
    // cut, see Stop); the close comes when it has. One still waiting its
    // turn has sent nothing: it goes whole, as the user pressed it.
    if (isSaving()) {
        if (!jobWaitsItsTurn())
            stopAfterRow = true;
        closeAfterSave = true;
        MyDialog::reject();
        event->ignore();
        return;
    }
    threadStop();
    // The close asked during the save is not asked about again: the rows it
    // left untried were named, and are not sent.
    const bool asked = closeAfterSave;
    closeAfterSave = false;
    if (!asked && savesUnsavedEdits()) {
        // Stays open while the save runs, and closes once it has ended
        // whole; a refusal, a failure or a Stop is to be read here.
        afterSave.close = isSaving();
        event->ignore();
        return;
    }
    if (isVisible())
        QDialog::reject();
    event->accept();
}
