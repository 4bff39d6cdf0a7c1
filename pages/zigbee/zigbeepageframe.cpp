#include "zigbeepageframe.h"

#include "broadcastsocket.h"
#include "categorytables.h"
#include "field.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "projectrowwriter.h"
#include "zigbeeprojectrows.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGridLayout>
#include <QMenu>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// After the sub-command F3: the join window's remaining seconds.
const Field joinStateSeconds = Field::u16be(1);

} // namespace

ZigbeeDevicePage::ZigbeeDevicePage(const char *className, const QVector<CategoryTables::Spec> &categories,
                                   const BusOperation &openJoin, const BusOperation &closeJoin, QWidget *parent)
    : DevicePage(parent)
    , loaded(categories.size(), false)
{
    nameTabPage(className);
    tables = new CategoryTables(categories, this);
    buildFrame();
    addJob(OpenCloseJoinWindow, [this, openJoin, closeJoin] { openCloseJoinWindow(openJoin, closeJoin); });

    JoinWindowBlock *block = join;
    // A category clicked is read unless it was read whole; its "(n)" goes
    // once it is shown (a click during a job shows it when the job ends).
    declareSelector(
        tables->buttons(), [this] { return isLoaded(tables->checked()); },
        [this](int index) {
            tables->resetRadio(index);
            categoryPicked();
        });
    connect(tables->buttons(), &QButtonGroup::idClicked, this, [this](int index) {
        if (!isThreadRunning() && index == tables->checked())
            tables->resetRadio(index);
        applyKeptEditors();
    });
    // The buttons beside the list act on what it shows: over a list not read
    // whole (its read failed, or never came) they take no input, as its rows
    // open no window. Its read stays at hand.
    keepEditorsUntilRead({channelLinking, clearNew, clearChanging}, [this] { return isLoaded(tables->checked()); });
    connect(tables, &CategoryTables::rowDoubleClicked, this, &ZigbeeDevicePage::openRow);
    connect(join->joinButton(), &QPushButton::clicked, this, [this, block] {
        block->pressed();
        startJob(OpenCloseJoinWindow);
    });
    connect(clearNew, &QPushButton::clicked, this, &ZigbeeDevicePage::pushButtonClearNewDevicesColor_clicked);
    connect(clearChanging, &QPushButton::clicked, this, &ZigbeeDevicePage::pushButtonClearChangingDevicesColor_clicked);
    connect(disband, &QPushButton::clicked, this, &ZigbeeDevicePage::pushButtonDisbindZigbeeNetwork_clicked);
    connect(channelLinking, &QPushButton::clicked, this, &ZigbeeDevicePage::pushButtonChannelLinking_clicked);
    connect(this, &MyDialog::dlgChanged, this, &ZigbeeDevicePage::setDlgChanged);
    connect(this, &MyDialog::resetDlgResource, this, &ZigbeeDevicePage::setResetDlgResource);
    // Another device: its lists are empty and its join window shown closed before it is read.
    connect(this, &MyDialog::deviceChanged, this, [this, block] {
        setResetDlgResource();
        block->reset();
    });
    connect(this, &ZigbeeDevicePage::signalsUpdateList, this, &ZigbeeDevicePage::slotsUpdateList);
    connect(this, &ZigbeeDevicePage::signalsOpenCloseJoinWindow, this,
            [this, block](bool open) { block->setOpen(open, joinInfo()); });
    takeDatagrams([this](const QByteArray &data, const QHostAddress &addr, ushort) { dataIsComming(data, addr); });
}

void ZigbeeDevicePage::buildFrame()
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(buildDeviceSelector(), 1);
    join = new JoinWindowBlock(this);
    disband = new QPushButton(QObject::tr("Disbind Zigbee Network"), join);
    join->addButton(disband);
    top->addWidget(join, 1);
    grid->addLayout(top, 0, 0);

    auto *devices = new QGroupBox(QObject::tr("Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)"), this);
    auto *devicesGrid = new QGridLayout(devices);
    auto *inner = new QGridLayout;
    inner->addLayout(tables->radioRow(), 0, 0, Qt::AlignTop);
    auto *buttons = new QVBoxLayout;
    readStatus = new QPushButton(QObject::tr("Read Status From Converter"), devices);
    channelLinking = new QPushButton(QObject::tr("Channel Linking"), devices);
    clearNew = new QPushButton(QObject::tr("Clear New Devices Color"), devices);
    clearChanging = new QPushButton(QObject::tr("Clear Changing Devices Color"), devices);
    for (QPushButton *button : {readStatus, channelLinking, clearNew, clearChanging}) {
        button->setMinimumWidth(200);
        buttons->addWidget(button);
    }
    inner->addLayout(buttons, 0, 1, Qt::AlignRight);
    inner->setRowStretch(1, 1);
    devicesGrid->addLayout(inner, 0, 0);
    tables->placeTables(devicesGrid, 1, 0);
    devicesGrid->setRowStretch(1, 1);
    grid->addWidget(devices, 1, 0);
    grid->setRowStretch(1, 1);
}

GatewayInfo ZigbeeDevicePage::joinInfo() const
{
    return GatewayInfo::of(*this);
}

void ZigbeeDevicePage::dataIsComming(QByteArray data, QHostAddress addr)
{
    ZigbeeReply reply;
    if (ZigbeeReply::take(data, addr, subnetId, deviceId, reply))
        takeReply(reply);
}

void ZigbeeDevicePage::setResetDlgResource()
{
    loaded.fill(false);
    // No row of the lists that went stays to be picked or acted on.
    tables->clearAll();
    applyKeptEditors();
}

void ZigbeeDevicePage::captureInputs(int job)
{
    Q_UNUSED(job)
    jobIndex = tables->checked();
    jobRows = jobIndex >= 0 ? tables->selectedRows(jobIndex) : QVector<SelectedRow>();
    jobJoinOpen = join->isOpen();
}

void ZigbeeDevicePage::rereadChecked()
{
    const int checked = tables->checked();
    if (checked >= 0)
        loaded[checked] = false;
    startJob(ReadChecked);
}

bool ZigbeeDevicePage::showLoaded()
{
    const int checked = tables->checked();
    if (checked >= 0 && !loaded.at(checked))
        return false;
    askJoinWindowState(subnetId, deviceId);
    emit signalsUpdateList();
    return true;
}

void ZigbeeDevicePage::askJoinWindowState(int subnetId, int deviceId)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    const uchar content[] = {0xF3};
    busSocket.sendPacket(12, 0x2024, uchar(subnetId), uchar(deviceId), content, 1);
}

bool ZigbeeDevicePage::readCategories(const QVector<int> &indexes, const std::function<bool(int)> &readOne)
{
    for (const int index : indexes) {
        if (BroadcastSocket::stopRequested())
            return false;
        if (!readOne(index)) {
            // The categories read together share their numbers: one failing
            // leaves none of them read, those read before it included.
            listsNotRead(indexes);
            return false;
        }
        // The flags change on the GUI thread only.
        QMetaObject::invokeMethod(this, [this, index] { loaded[index] = true; }, Qt::QueuedConnection);
    }
    emit signalsUpdateList();
    return true;
}

void ZigbeeDevicePage::listsNotRead(const QVector<int> &indexes)
{
    // Queued behind the flags of the reads that came before the failure.
    QMetaObject::invokeMethod(this, [this, indexes] {
        for (int index : indexes) {
            loaded[index] = false;
            tables->empty(index);
        }
    }, Qt::QueuedConnection);
}

bool ZigbeeDevicePage::rowOpens(int index)
{
    if (isLoaded(index))
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void ZigbeeDevicePage::openCloseJoinWindow(const BusOperation &open, const BusOperation &close)
{
    const bool closing = jobJoinOpen;
    const BusOperation &operation = closing ? close : open;
    if (!check(call(operation), operation))
        return;
    emit signalsOpenCloseJoinWindow(!closing);
}

bool ZigbeeDevicePage::takeJoinState(const ZigbeeReply &reply)
{
    const QVariant seconds = joinStateSeconds.decode(reply.content);
    if (reply.subCommand() != 0xF3 || !seconds.isValid())
        return false;
    join->takeState(seconds.toInt(), joinInfo());
    return true;
}

bool ZigbeeDevicePage::hasSelectedRows(const QString &message)
{
    const int index = tables->checked();
    const QVector<SelectedRow> rows = index >= 0 ? tables->selectedRows(index) : QVector<SelectedRow>();
    if (rows.isEmpty()) {
        emit signalsMessage(message, InfoFailure);
        return false;
    }
    const BusAddress shown{subnetId, deviceId};
    for (const SelectedRow &row : rows) {
        if (!listedRow(index, shown, row.recordNo)) {
            emit signalsMessage(notReadYet, InfoFailure);
            return false;
        }
    }
    return true;
}

bool ZigbeeDevicePage::listedJobRows(QVector<SelectedRow> &rows, const QString &message)
{
    rows.clear();
    if (jobIndex < 0 || jobRows.isEmpty()) {
        report(message);
        return false;
    }
    const BusAddress owner{target().subnetId, target().deviceId};
    for (const SelectedRow &selected : qAsConst(jobRows)) {
        const std::optional<SelectedRow> listed = listedRow(jobIndex, owner, selected.recordNo);
        if (!listed) {
            rows.clear();
            report(notReadYet);
            return false;
        }
        rows << *listed;
    }
    return true;
}

void showZigbeeTableMenu(QWidget *table, const ZigbeeMenuItems &items)
{
    auto *menu = new QMenu(table);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto &item : items)
        QObject::connect(menu->addAction(item.first), &QAction::triggered, table, item.second);
    menu->move(QCursor::pos());
    menu->show();
}

void ZigbeeDevicePage::moveProjectRow(const BusAddress &owner, ZigbeeProjectRows::RowKind kind, const QString &device,
                                      const QHash<QString, int> &listed, int listedNumber, int reportedNumber)
{
    if (listedNumber < 0 || listedNumber == reportedNumber)
        return;
    // The device took another number: its project rows name it by that one.
    if (!ZigbeeProjectRows::renumbered(owner, kind, device, listed, listedNumber, reportedNumber))
        report(ProjectRowWriter::failureText(tr("The device took a new number, but its project row could not be moved!")),
               InfoFailure);
}
