#include "vrflistpage.h"

#include "airconditioner.h"
#include "broadcastsocket.h"
#include "devicecommon.h"
#include "editlistctrl.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

constexpr int commentColumn = 1;
constexpr int commentBytes = 20;

// The comment of a unit: after the echo in a read, after the number in a save.
Field commentRead()
{
    return Field::text(0, commentBytes);
}

Field commentWrite()
{
    return Field::text(1, commentBytes);
}

const BusOperation resetTableOperation{BusOperation::Writes, QStringLiteral("Reset Table"), 0x2024, QByteArray("\x8E\x01", 2), 2, 0};
const BusOperation resetGatewayOperation{BusOperation::Writes, QStringLiteral("Reset VRF"), 0xA158,
                                         QByteArray(reinterpret_cast<const char *>(deviceResetGuardBytes), 3) + char(2),
                                         4, 0};

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

VrfListPage::VrfListPage(const VrfListSpec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
{
    nameTabPage(spec.className);
    QGroupBox *select = buildDeviceSelector();

    auto *list = new QGroupBox(tr("AC List Information"), this);
    unitTable = new EditListCtrl(EditListCtrl::maxColumns);
    unitTable->setParent(list);
    unitTable->setSortable(false);
    QStringList headers{tr("AC NO."), tr("Comment")};
    if (spec.gatewayColumns)
        headers << tr("ASCII AC NO.") << tr("VRF Gateway Address") << tr("MODBUS Status Address")
                << tr("MODBUS Control Address");
    unitTable->setColumnCount(headers.size());
    unitTable->setHorizontalHeaderLabels(headers);
    unitTable->setColumnWidth(0, spec.numberColumnWidth);
    unitTable->setColumnWidth(commentColumn, 200);
    if (spec.gatewayColumns) {
        const int widths[] = {100, 180, 180};
        for (int column = 2; column < 5; ++column)
            unitTable->setColumnWidth(column, widths[column - 2]);
    }
    unitTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    unitTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing stops at the gateway's 20 bytes, at a whole character.
    unitTable->setColumnEditor(commentColumn, 0, 0, 255, commentBytes, 0, 0);
    addSelector(unitTable);

    auto *save = new QPushButton(spec.saveText, list);
    save->setFixedWidth(150);
    auto *buttons = new QGridLayout;
    int jobNumber = SaveComments;
    if (spec.gatewayColumns) {
        auto *resets = new QGridLayout;
        resets->setSpacing(20);
        auto *resetTableButton = new QPushButton(tr("Reset Table"), list);
        auto *resetGatewayButton = new QPushButton(tr("Reset VRF"), list);
        for (QPushButton *button : {resetTableButton, resetGatewayButton})
            button->setFixedWidth(150);
        resets->addWidget(resetTableButton, 0, 0);
        resets->addWidget(resetGatewayButton, 0, 1);
        resets->setColumnStretch(2, 1);
        resets->setRowStretch(1, 1);
        buttons->addLayout(resets, 0, 0);
        connect(resetTableButton, &QPushButton::clicked, this, &VrfListPage::pushButtonResetTable_clicked);
        connect(resetGatewayButton, &QPushButton::clicked, this, &VrfListPage::pushButtonResetVRF_clicked);
        resetTableJob = ++jobNumber;
        resetGatewayJob = ++jobNumber;
    }
    controlJob = ++jobNumber;
    buttons->addWidget(save, 0, 1, Qt::AlignRight);
    buttons->setColumnStretch(0, 1);
    auto *listGrid = new QGridLayout(list);
    listGrid->addLayout(buttons, 0, 0);
    listGrid->addWidget(unitTable, 1, 0);
    listGrid->setRowStretch(1, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(list, 1, 0);
    left->setRowStretch(1, 1);

    auto *status = new QGroupBox(tr("AC Status"), this);
    auto *statusBox = new QVBoxLayout(status);
    acWidget = new AirConditioner;
    statusBox->addWidget(acWidget);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addWidget(status, 1);

    addReadStep([this] { return readUnitList() && readWidgetStatus(); });
    addJob(ReadStatus, [this] { readWidgetStatus(); });
    addJob(SaveComments, [this] { saveComments(); });
    if (resetTableJob)
        addJob(resetTableJob, [this] { reset(resetTableOperation); });
    if (resetGatewayJob)
        addJob(resetGatewayJob, [this] { reset(resetGatewayOperation); });
    addJob(controlJob, [this] { sendControl(); });

    connect(this, &MyDialog::dlgChanged, this, &VrfListPage::setDlgChanged);
    // A unit picked while another's status is read is read next: the status
    // shown is always the chosen row's. The row read well is the one whose
    // status came last.
    declareSelector(
        unitTable, [this] { return chosenRow; }, [this] { return statusRow == chosenRow; },
        [this](int row) { readUnitStatus(row); });
    connect(save, &QPushButton::clicked, this, &VrfListPage::pushButtonComment_clicked);
    connect(acWidget, &AirConditioner::signalSetACStatus, this, &VrfListPage::slotSetACStatus);
}

VrfListPage::~VrfListPage()
{
    threadStop();
}

void VrfListPage::clearFields()
{
    numbers.clear();
    storedComments.clear();
    statusRow = -1;
    unitTable->setRowCount(0);
    // No unit's status is shown or controlled until one is read.
    acWidget->showUnread();
    acWidget->setTarget(subnetId, deviceId, 0, deviceType, 1);
}

void VrfListPage::captureInputs(int job)
{
    if (job == 1 || job == ReadStatus) {
        statusRow = -1;
        jobRow = chosenRow;
    }
    if (job != SaveComments)
        return;
    typedComments.clear();
    typedMarks.clear();
    for (int row = 0; row < unitTable->QTableWidget::rowCount(); ++row) {
        const QTableWidgetItem *item = unitTable->QTableWidget::item(row, commentColumn);
        typedComments << (item ? item->text() : QString());
        typedMarks << unitTable->cellEdited(row, commentColumn);
    }
}

void VrfListPage::setDlgChanged()
{
}

bool VrfListPage::refuseWithoutRows()
{
    if (unitTable->QTableWidget::rowCount() > 0 && !numbers.isEmpty())
        return false;
    emit signalsMessage(notReadYet, InfoFailure);
    return true;
}

void VrfListPage::aimWidget(int row)
{
    const int number = row >= 0 && row < numbers.size() ? numbers.at(row) : 0;
    acWidget->setTarget(subnetId, deviceId, number, deviceType, 1);
}

void VrfListPage::readUnitStatus(int row)
{
    if (row < 0 || row >= unitTable->QTableWidget::rowCount())
        return;
    chosenRow = row;
    aimWidget(chosenRow);
    // Only the buttons wait for a status read: the list keeps taking the
    // user's comments, which the next Save sends.
    if (startJob(ReadStatus))
        unitTable->setEnabled(true);
}

bool VrfListPage::jobSaves(int number) const
{
    if (number == SaveComments || number == controlJob || number == resetTableJob || number == resetGatewayJob)
        return number != 0;
    return DevicePage::jobSaves(number);
}

void VrfListPage::slotSetACStatus()
{
    // A control stepped during a job is not sent later over what the job
    // reads: it is told why not.
    if (pressWaitsForJob(sender()) || refuseWithoutRows())
        return;
    startJob(controlJob);
}

void VrfListPage::pushButtonComment_clicked()
{
    if (pressWaitsForJob(sender()) || refuseWithoutRows())
        return;
    startJob(SaveComments);
}

void VrfListPage::pushButtonResetTable_clicked()
{
    if (pressWaitsForJob(sender()) || refuseWithoutRows())
        return;
    if (UserPrompt::warning(this, tr("warning"),
                            tr("Are you sure you want to clear the current mapping table and search again?"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    startJob(resetTableJob);
}

void VrfListPage::pushButtonResetVRF_clicked()
{
    if (pressWaitsForJob(sender()) || refuseWithoutRows())
        return;
    if (UserPrompt::warning(this, tr("warning"), tr("You are trying to reset the device,are you sure?"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    startJob(resetGatewayJob);
}

// ---------------------------------------------------------------- jobs

void VrfListPage::appendRow(int number, const QByteArray &record, const QString &comment)
{
    const int row = unitTable->rowCount();
    if (row < 0)
        return;
    unitTable->insertRow(row);
    auto *first = cell(QString::number(number + 1));
    if (spec.gatewayColumns) {
        const bool online = unitState().decode(record).toInt() == 1;
        first->setIcon(QIcon(online ? QStringLiteral(":/myImages/icons/ok.ico")
                                    : QStringLiteral(":/myImages/icons/cancel.ico")));
    }
    unitTable->setItem(row, 0, first);
    // Device text is shown as it is, never as markup.
    auto *text = new QTableWidgetItem(comment);
    unitTable->setItem(row, commentColumn, text);
    if (spec.gatewayColumns) {
        const int gateway = gatewayAddress().decode(record).toInt();
        const int indoor = indoorAddress().decode(record).toInt();
        unitTable->setItem(row, 2, cell(QString::number(number + 1)));
        unitTable->setItem(row, 3, cell(QStringLiteral("%1-%2").arg(gateway).arg(indoor)));
        unitTable->setItem(row, 4, cell(QString::number(statusRegister(gateway, indoor))));
        unitTable->setItem(row, 5, cell(QString::number(controlRegister(gateway, indoor))));
    }
}

bool VrfListPage::readUnitList()
{
    numbers.clear();
    storedComments.clear();
    unitTable->setRowCount(0);
    // A list shorter than its own count is no list.
    const int first = spec.countOffset + 1;
    const BusReply list = call(spec.readList.countingItems(spec.countOffset, first, spec.recordSize));
    if (!check(list, spec.readList))
        return false;
    const int units = Field::u8(spec.countOffset).decode(list.content()).toInt();
    for (int unit = 0; unit < units; ++unit) {
        const QByteArray record = list.content().mid(first + unit * spec.recordSize, spec.recordSize);
        const int number = unitNumber().decode(record).toInt();
        const BusOperation operation = spec.readComment.numbered(number + 1);
        // A comment is no text that may come short: all its bytes go back.
        const BusReply reply = call(operation.replying(commentRead().end()), QByteArray(1, char(number)));
        if (!check(reply, operation)) {
            // A unit missing fails the whole list: no row is left to save.
            numbers.clear();
            storedComments.clear();
            unitTable->setRowCount(0);
            return false;
        }
        const QString comment = commentRead().decode(reply.content()).toString();
        appendRow(number, record, comment);
        numbers << number;
        storedComments << comment;
    }
    if (numbers.isEmpty())
        return true;
    const int row = chosenRow >= 0 && chosenRow < numbers.size() ? chosenRow : 0;
    jobRow = row;
    const Target &device = target();
    acWidget->setTarget(device.subnetId, device.deviceId, numbers.at(row), device.deviceType, 1);
    QMetaObject::invokeMethod(
        this,
        [this, row] {
            chosenRow = row;
            unitTable->selectRow(row);
        },
        Qt::QueuedConnection);
    return true;
}

bool VrfListPage::readWidgetStatus()
{
    if (acWidget->readStatus()) {
        whenShown([this, row = jobRow] {
            statusRow = row;
            acWidget->setEnabled(true);
        });
        return true;
    }
    // The unit shown before stays neither shown nor controlled over the one
    // whose status failed.
    whenShown([this] { acWidget->showUnread(); });
    report(QStringLiteral("Failed To Get AC Status!"));
    return false;
}

void VrfListPage::saveComments()
{
    int sent = 0;
    for (int row = 0; row < typedComments.size() && row < storedComments.size() && row < numbers.size(); ++row) {
        // A comment the user typed goes out, also typed back to what it
        // showed; one left alone stays as the gateway holds it.
        const QString &text = typedComments.at(row);
        if (!typedMarks.value(row))
            continue;
        QByteArray content(1, char(numbers.at(row)));
        const Field written = commentWrite();
        // Touched, it goes as the code of what its cell holds, whatever the
        // unit held before.
        written.encode(content, text);
        const BusOperation operation = spec.saveComment.numbered(numbers.at(row) + 1);
        if (!check(call(operation, content), operation))
            return;
        storedComments[row] = text;
        QMetaObject::invokeMethod(this, [this, row] { unitTable->setCellEdited(row, commentColumn, false); },
                                  Qt::QueuedConnection);
        ++sent;
    }
    if (sent == 0)
        report(nothingToSave(), InfoTip);
    else
        report(QStringLiteral("Success!"), InfoSuccess);
}

void VrfListPage::reset(const BusOperation &operation)
{
    if (!check(call(operation), operation))
        return;
    // The gateway searches again: the list is read anew by the next refresh.
    QMetaObject::invokeMethod(this, [this] { clearFields(); }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void VrfListPage::sendControl()
{
    if (!acWidget->sendControl())
        report(QStringLiteral("Failed To Save AC Status!"));
}

// ---------------------------------------------------------------- members

VrfListSpec AirConditionerTemplate7::spec()
{
    VrfListSpec spec;
    spec.className = "AirConditionerTemplate7";
    // [0x8E] -> [0x8E, unused, count, numbers...].
    spec.readList = {BusOperation::Reads, QStringLiteral("Get Indoor AC Number"), 0x2024, QByteArray(1, char(0x8E)), 1};
    spec.countOffset = 1;
    spec.recordSize = 1;
    spec.readComment = {BusOperation::Reads, QStringLiteral("Get %1th Indoor AC Comment"), 0x2024, QByteArray(1, char(0x90)), 2};
    spec.saveComment = {BusOperation::Writes, QStringLiteral("Save %1th Comment"), 0x2024, QByteArray(1, char(0x91)), 2, 0};
    spec.numberColumnWidth = 150;
    spec.saveText = tr("Save");
    return spec;
}

VrfListSpec AirConditionerTemplate10::spec()
{
    VrfListSpec spec;
    spec.className = "AirConditionerTemplate10";
    // [0x8E, 0x00] -> echoed, count, records of number, gateway, indoor, state.
    spec.readList = {BusOperation::Reads, QStringLiteral("Get AC List Information"), 0x2024, QByteArray("\x8E\x00", 2), 2};
    spec.countOffset = 0;
    spec.recordSize = 4;
    spec.readComment = {BusOperation::Reads, QStringLiteral("Get %1th AC Comment"), 0x2024, QByteArray(1, char(0x90)), 2};
    spec.saveComment = {BusOperation::Writes, QStringLiteral("Save %1th Comment"), 0x2024, QByteArray(1, char(0x91)), 2, 0};
    spec.gatewayColumns = true;
    spec.numberColumnWidth = 80;
    spec.saveText = tr("Save Comment");
    return spec;
}

AirConditionerTemplate7::AirConditionerTemplate7(QWidget *parent)
    : VrfListPage(spec(), parent)
{
}

AirConditionerTemplate10::AirConditionerTemplate10(QWidget *parent)
    : VrfListPage(spec(), parent)
{
}
