#include "ipportcbus.h"

#include "commandrows.h"
#include "commandtexts.h"
#include "easycommandctrl.h"
#include "ipportoperations.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace CBusCommandRecord {

QByteArray asCommandRow(const QByteArray &record)
{
    return record.mid(groupOffset, 1) + record.left(groupOffset);
}

QByteArray deleted(int group)
{
    return QByteArray(1, '\0') + QByteArray(6, char(0xFF)) + char(group & 0xFF);
}

} // namespace CBusCommandRecord

namespace {

const QStringList columnHeaders{QStringLiteral("C-BUS Group NO."), QStringLiteral("Type"), QStringLiteral("SubID"),
                                QStringLiteral("DevID"), QStringLiteral("Prm1"), QStringLiteral("Prm2"),
                                QStringLiteral("Prm3"), QStringLiteral("Prm4")};

int groupOf(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->text().toInt() : -1;
}

// The row that holds group (-1: none).
int rowOfGroup(const QTableWidget *table, int group)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (groupOf(table, row) == group)
            return row;
    }
    return -1;
}

} // namespace

// --- the editor -----------------------------------------------------------

IPPortCBUSCommandDlg::IPPortCBUSCommandDlg(QWidget *parent)
    : CommandTableDialog({"IPPortCBUSCommandDlg", "Edit Command", Vocabularies::cbus,
                          {Byte::Type, Byte::Subnet, Byte::Device, Byte::P1, Byte::P2, Byte::P3, Byte::P4,
                           Byte::Number}},
                         parent)
{
    commandTableWidget->setHorizontalHeaderLabels(columnHeaders);
    setColumnWidths({150, 200, 120, 120, 150, 150, 150});
    // One command has nothing to repeat on other rows.
    for (QCheckBox *box : {checkBoxSyncSubnet, checkBoxSyncDevice, checkBoxSyncType, checkBoxSyncIntensity,
                           checkBoxSyncPrm3})
        box->hide();
    setStrategy(Strategy::Own);
    loadTimer.setSingleShot(true);
    connect(&loadTimer, &QTimer::timeout, this, &IPPortCBUSCommandDlg::loadCommand);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTextEditingFinished, this,
            &IPPortCBUSCommandDlg::cellWidgetTextEditingFinished);
    // Nothing changed: Save has nothing to write and the dialog is done.
    connect(pushButtonOk, &QPushButton::clicked, this, [this] {
        if (!isChanged())
            close();
    });
}

QStringList IPPortCBUSCommandDlg::commandTypeNames() const
{
    QStringList types;
    queryStringList(QStringLiteral("select item from tbl_fnt_type where policy=1 order by [index] asc"),
                    QStringLiteral("item"), types);
    return types;
}

int IPPortCBUSCommandDlg::firstFreeGroupNumber() const
{
    if (!pageTable)
        return 1;
    for (int group = 1; group <= IPPortOps::cbusMaxCommands; ++group) {
        if (rowOfGroup(pageTable, group) < 0)
            return group;
    }
    return 1;
}

void IPPortCBUSCommandDlg::initCommand()
{
    showDevice();
    clearRows();
    if (addMode) {
        QString type = QStringLiteral("Invalid Switch");
        queryString(QStringLiteral("select item from tbl_fnt_type where policy=1 and value=0"),
                    QStringLiteral("item"), type);
        // A new command targets the highest device address, never the
        // broadcast one (255).
        appendReadRow({QString::number(firstFreeGroupNumber()), type, QStringLiteral("254"), QStringLiteral("254"),
                       QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("N/A"), QStringLiteral("N/A")});
    } else if (pageTable && pageRow >= 0 && pageRow < pageTable->rowCount()) {
        QStringList texts;
        for (int column = 0; column < columnHeaders.size(); ++column) {
            const QTableWidgetItem *cell = pageTable->QTableWidget::item(pageRow, column);
            texts << (cell ? cell->text() : QString());
        }
        appendReadRow(texts);
        RawCommand::copy(pageTable->QTableWidget::item(pageRow, 1), commandTableWidget->QTableWidget::item(0, 1));
    }
    QStringList numbers;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row)
        numbers << cellText(row, 0);
    easyCommandCtrl->setCommandNumbers(numbers);
    easyCommandCtrl->setCommandTypes(vocabulary.policy, deviceType, commandTypeNames(), true);
    if (commandTableWidget->rowCount() > 0)
        emit easyCommandCtrl->initEasyCommand(easyCommandOf(0));
    markUnchanged();
}

void IPPortCBUSCommandDlg::openNumberEditor(int row)
{
    commandTableWidget->setColumnEditor(0, 0, 1, IPPortOps::cbusMaxCommands, QString(), 0, QStringLiteral(":"), 0, 59,
                                        0, 59, 0, 9, 0);
    commandTableWidget->createCellEditor(row, 0, MultiListCtrl::LineEditEditor);
}

void IPPortCBUSCommandDlg::cellWidgetTextEditingFinished(int column, QString value)
{
    // A number only focused and left is no choice of the user's: it asks
    // nothing and changes nothing.
    if (column != 0 || !pageTable || !commandTableWidget->cellEdited(editedRow(), column))
        return;
    const int group = value.toInt();
    for (int row = 0; row < pageTable->rowCount(); ++row) {
        if (groupOf(pageTable, row) != group || (!addMode && row == pageRow))
            continue;
        const QString text =
            QCoreApplication::translate(context,
                                        "<font color='#0000ff'>The C-BUS Group NO.%1 has been used,do you want to "
                                        "load the original command configuration?\r\nClick 'Yes' to load the "
                                        "original command configuration.\r\nCilck 'No' to use the existing command "
                                        "configuration,the original command configuration will be replaced after "
                                        "saving\r\n</font>")
                .arg(group);
        if (UserPrompt::warning(this, QCoreApplication::translate(context, "warning"), text,
                                QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            pageRow = row;
            loadTimer.start(100);
        }
    }
    markChanged();
}

void IPPortCBUSCommandDlg::loadCommand()
{
    loadTimer.stop();
    closeEditedRow();
    if (!pageTable || pageRow < 0 || pageRow >= pageTable->rowCount() || commandTableWidget->rowCount() == 0)
        return;
    for (int column = 1; column < columnHeaders.size(); ++column) {
        const QTableWidgetItem *cell = pageTable->QTableWidget::item(pageRow, column);
        setCellText(0, column, cell ? cell->text() : QString());
    }
    RawCommand::copy(pageTable->QTableWidget::item(pageRow, 1), commandTableWidget->QTableWidget::item(0, 1));
    // The group's command as the device holds it, field for field.
    clearChanges(0);
}

void IPPortCBUSCommandDlg::saveOwn(const QVector<QByteArray> &rows)
{
    if (rows.isEmpty())
        return;
    const QByteArray record = rows.first();
    const RowWrite write{IPPortOps::saveCBusCommand.code, IPPortOps::saveCBusCommand.echoLength, true};
    switch (sendWrite(write, IPPortOps::saveCBusCommand.subCommand + record,
                      QStringList{IPPortOps::saveCBusCommand.timeoutText()})) {
    case WriteResult::Cancelled:
        return;
    case WriteResult::NoReply:
        emit signalsMessage(IPPortOps::saveCBusCommand.timeoutText(), InfoFailure);
        return;
    case WriteResult::Refused:
        emit signalsMessage(IPPortOps::saveCBusCommand.failedText(), InfoFailure);
        return;
    case WriteResult::Ok:
        break;
    }
    // The page shows the gateway's list: the row of the saved group takes
    // the command, or a row is added for a new group.
    QPointer<ThreadTableWidget> table = pageTable;
    QMetaObject::invokeMethod(
        this,
        [this, table, record] {
            if (table) {
                const QByteArray row = CBusCommandRecord::asCommandRow(record);
                const auto *bytes = reinterpret_cast<const uchar *>(row.constData());
                const int at = rowOfGroup(table, uchar(row.at(0)));
                if (at < 0) {
                    appendCommandRow(table, bytes, 0, false, QString());
                } else {
                    const QStringList texts = commandRowCells(bytes, 0, false, QString());
                    for (int column = 0; column < texts.size(); ++column) {
                        if (QTableWidgetItem *cell = table->QTableWidget::item(at, column))
                            cell->setText(texts.at(column));
                        else
                            table->setItem(at, column, new QTableWidgetItem(texts.at(column)));
                    }
                    RawCommand::keep(table->QTableWidget::item(at, 1), bytes[4], bytes[5], bytes[6], bytes[7],
                                     bytes[1], bytes[2], bytes[3]);
                }
            }
            // The dialog's row too shows the command as the page reads it.
            showSaved(0, record);
            markUnchanged();
            saved = true;
            close();
        },
        Qt::QueuedConnection);
}

// --- the page -------------------------------------------------------------

IPPortCBUSDlg::IPPortCBUSDlg(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("IPPortCBUSDlg");
    QGroupBox *select = buildDeviceSelector();
    auto *commandGroup = new QGroupBox(tr("Command"), this);
    commandTable = new ThreadTableWidget(0, columnHeaders.size(), commandGroup);
    commandTable->setHorizontalHeaderLabels(columnHeaders);
    const int widths[] = {150, 200, 150, 150, 180, 180, 180};
    for (int column = 0; column < 7; ++column)
        commandTable->setColumnWidth(column, widths[column]);
    commandTable->horizontalHeader()->setStretchLastSection(true);
    commandTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several commands may be deleted at once.
    commandTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    (new QVBoxLayout(commandGroup))->addWidget(commandTable);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(commandGroup, 1, 0);
    left->setRowStretch(1, 1);

    auto *buttons = new QGroupBox(tr("C-BUS"), this);
    auto *buttonGrid = new QGridLayout(buttons);
    addButton = new QPushButton(tr("Add"), buttons);
    editButton = new QPushButton(tr("Edit"), buttons);
    deleteButton = new QPushButton(tr("Delete"), buttons);
    deleteAllButton = new QPushButton(tr("Delete All"), buttons);
    int row = 0;
    for (QPushButton *button : {addButton, editButton, deleteButton, deleteAllButton})
        buttonGrid->addWidget(button, row++, 0);
    buttonGrid->setRowStretch(row, 1);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(buttons, 0, 0);
    right->setRowStretch(1, 1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 9);
    outer->addLayout(right, 1);

    addReadStep([this] { return readCommands(); });
    addJob(2, [this] { deleteSelected(); });
    addJob(3, [this] { deleteAll(); });

    connect(this, &MyDialog::dlgChanged, this, &IPPortCBUSDlg::setDlgChanged);
    connect(commandTable, &QTableWidget::itemDoubleClicked, this, &IPPortCBUSDlg::commandTableWidgetItemDoubleClicked);
    connect(addButton, &QPushButton::clicked, this, &IPPortCBUSDlg::pushButtonAdd_clicked);
    connect(editButton, &QPushButton::clicked, this, &IPPortCBUSDlg::pushButtonEdit_clicked);
    connect(deleteButton, &QPushButton::clicked, this, &IPPortCBUSDlg::pushButtonDelete_clicked);
    connect(deleteAllButton, &QPushButton::clicked, this, &IPPortCBUSDlg::pushButtonDeleteAll_clicked);
}

void IPPortCBUSDlg::clearFields()
{
    commandTable->setRowCount(0);
    commandsRead = false;
}

bool IPPortCBUSDlg::refusedBeforeRead()
{
    if (commandsRead)
        return false;
    emit signalsMessage(notReadYet, InfoFailure);
    return true;
}

void IPPortCBUSDlg::captureInputs(int job)
{
    if (job != 2)
        return;
    selectedGroups.clear();
    for (int row : commandTable->selectedRows())
        selectedGroups << groupOf(commandTable, row);
}

void IPPortCBUSDlg::prepareEditor(IPPortCBUSCommandDlg &dialog, bool add)
{
    handDeviceTo(dialog);
    dialog.pageTable = commandTable;
    dialog.addMode = add;
    const QList<int> rows = commandTable->selectedRows();
    dialog.pageRow = add || rows.isEmpty() ? -1 : rows.first();
    dialog.initCommand();
}

void IPPortCBUSDlg::pushButtonAdd_clicked()
{
    if (pressWaitsForJob(sender()) || refusedBeforeRead())
        return;
    if (commandTable->rowCount() >= IPPortOps::cbusMaxCommands) {
        emit signalsMessage(tr("The number of command can not be more than 255!"), InfoFailure);
        return;
    }
    IPPortCBUSCommandDlg dialog(this);
    prepareEditor(dialog, true);
    UserPrompt::exec(dialog);
}

void IPPortCBUSDlg::pushButtonEdit_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    const QList<int> rows = commandTable->selectedRows();
    if (commandTable->rowCount() == 0)
        emit signalsMessage(tr("No commands,please add command in the first!"), InfoFailure);
    else if (rows.isEmpty())
        emit signalsMessage(tr("Please select the command you want to edit!"), InfoFailure);
    else if (rows.size() > 1)
        emit signalsMessage(tr("Select up to one item!"), InfoFailure);
    else {
        IPPortCBUSCommandDlg dialog(this);
        prepareEditor(dialog, false);
        UserPrompt::exec(dialog);
    }
}

void IPPortCBUSDlg::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->tableWidget() && item->row() >= 0)
        pushButtonEdit_clicked();
}

void IPPortCBUSDlg::pushButtonDelete_clicked()
{
    if (pressWaitsForJob(sender()) || refusedBeforeRead())
        return;
    if (commandTable->rowCount() == 0)
        emit signalsMessage(tr("No commands,please add command in the first!"), InfoFailure);
    else if (commandTable->selectedRows().isEmpty())
        emit signalsMessage(tr("Please select the command you want to delete!"), InfoFailure);
    else
        startSaveJob(2);
}

void IPPortCBUSDlg::pushButtonDeleteAll_clicked()
{
    if (pressWaitsForJob(sender()) || refusedBeforeRead())
        return;
    if (commandTable->rowCount() == 0) {
        emit signalsMessage(tr("No commands,please add command in the first!"), InfoFailure);
        return;
    }
    if (UserPrompt::warning(this, tr("warning"), tr("You try to delete all commands,are you sure to continue?"),
                            QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        startSaveJob(3);
}

bool IPPortCBUSDlg::readCommands()
{
    commandTable->setRowCount(0);
    QVector<QByteArray> records;
    int pages = 1;
    for (int page = 0; page < pages; ++page) {
        const BusReply reply = call(IPPortOps::readCBusPage, QByteArray(1, char(page)) + char(pages));
        const QByteArray content = reply.content();   // page count, n, records
        if (!check(reply, IPPortOps::readCBusPage))
            return false;
        pages = uchar(content.at(0));
        for (int k = 0; k < uchar(content.at(1)); ++k)
            records << content.mid(2 + IPPortOps::cbusRecordWidth * k, IPPortOps::cbusRecordWidth);
    }
    std::stable_sort(records.begin(), records.end(), [](const QByteArray &a, const QByteArray &b) {
        return uchar(a.at(CBusCommandRecord::groupOffset)) < uchar(b.at(CBusCommandRecord::groupOffset));
    });
    for (const QByteArray &record : qAsConst(records)) {
        const QByteArray row = CBusCommandRecord::asCommandRow(record);
        appendCommandRow(commandTable, reinterpret_cast<const uchar *>(row.constData()), 0, false, QString());
    }
    QMetaObject::invokeMethod(this, [this] { commandsRead = true; }, Qt::QueuedConnection);
    return true;
}

void IPPortCBUSDlg::removeGroups(const QVector<int> &groups)
{
    QMetaObject::invokeMethod(
        this,
        [this, groups] {
            for (int group : groups) {
                const int row = rowOfGroup(commandTable, group);
                if (row >= 0)
                    commandTable->removeRow(row);
            }
        },
        Qt::QueuedConnection);
}

void IPPortCBUSDlg::deleteSelected()
{
    QVector<int> deleted;
    for (int group : qAsConst(selectedGroups)) {
        const BusOperation operation = IPPortOps::deleteCBusCommand.numbered(group);
        const BusReply reply = call(operation, CBusCommandRecord::deleted(group));
        if (!check(reply, operation)) {
            // The gateway has dropped the groups it confirmed: so does the table.
            removeGroups(deleted);
            return;
        }
        deleted << group;
    }
    removeGroups(deleted);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void IPPortCBUSDlg::deleteAll()
{
    if (!check(call(IPPortOps::deleteAllCBusCommands), IPPortOps::deleteAllCBusCommands))
        return;
    QMetaObject::invokeMethod(this, [this] { commandTable->setRowCount(0); }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}
