#include "securitydialogs.h"

#include "multilistctrl.h"
#include "securityoperations.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>

namespace {

const char *bypassContext = "BypassCommandDlg";
const char *vacationContext = "VacationCommandDlg";

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

void copyToOtherRows(MultiListCtrl *table, int editedRow, int column, const QString &value)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (row == editedRow)
            continue;
        if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
            cell->setText(value);
        else
            table->setItem(row, column, new QTableWidgetItem(value));
        // The user's choice, copied: those rows are changed too.
        table->setCellEdited(row, column, true);
    }
}

quint8 byteOf(const QString &text)
{
    return quint8(TextNumbers::leadingInt(text) & 0xFF);
}

} // namespace

// --- bypass ---------------------------------------------------------------

BypassCommandDlg::BypassCommandDlg(QWidget *parent)
    : TableDialogFrame(bypassContext, text(bypassContext, "Modify Bypass"),
                       {text(bypassContext, "NO."), text(bypassContext, "Status"), text(bypassContext, "SubID"),
                        text(bypassContext, "DevID"), text(bypassContext, "Prm1")},
                       parent)
{
    modifyBox->setTitle(text(bypassContext, "Modify Bypass"));
    syncStatus = addSyncBox(text(bypassContext, "Synchronously Modify Status"), 0, 0);
    syncPrm1 = addSyncBox(text(bypassContext, "Synchronously Modify Prm1"), 0, 1);
    syncSubnet = addSyncBox(text(bypassContext, "Synchronously Modify Subnet Id"), 1, 0);
    syncDevice = addSyncBox(text(bypassContext, "Synchronously Modify Device Id"), 2, 0);
    setColumnWidths({80, 150, 150, 150});
    setStrategy(Strategy::EachChangedRow, RowWrite{SecurityOps::writeBypassRecord, 0, true});
}

void BypassCommandDlg::initDevice()
{
    showDevice();
    addGeneralRow(text(context, "Current Area NO:"), areaText);
    copySourceRows();
}

void BypassCommandDlg::openRowEditors(int row)
{
    commandTableWidget->setColumnEditor(1, 0, 0, 0, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, 0);
    commandTableWidget->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    commandTableWidget->addComboItems(1, {text(context, "Disable"), text(context, "Enable")});
    commandTableWidget->selectComboItemByText(row, 1);
    for (int column = 2; column <= 4; ++column) {
        commandTableWidget->setColumnEditor(column, 0, 0, 255, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, 0);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
    }
}

void BypassCommandDlg::comboPicked(int column, int index)
{
    if (column == 1 && syncStatus->isChecked() && commandTableWidget->comboCurrentIndex(1) >= 0)
        copyToOtherRows(commandTableWidget, editedRow(), 1,
                        index == 1 ? text(context, "Enable") : text(context, "Disable"));
}

void BypassCommandDlg::textEdited(int column, const QString &value)
{
    if ((column == 2 && syncSubnet->isChecked()) || (column == 3 && syncDevice->isChecked())
        || (column == 4 && syncPrm1->isChecked()))
        copyToOtherRows(commandTableWidget, editedRow(), column, value);
}

QByteArray BypassCommandDlg::rowContent(int row)
{
    QByteArray content;
    content += char(byteOf(areaText));
    content += char(byteOf(cellText(row, 0)));
    content += char(cellText(row, 1) == text(context, "Enable") ? 1 : 0);
    for (int column = 2; column <= 4; ++column)
        content += char(byteOf(cellText(row, column)));
    // The fields the user left alone go back as the record held (a status
    // other than 1 shows as "Enable" too); an edited one, also back to what
    // it showed, as the cell shows it.
    const QByteArray held = heldRecord(row);
    for (int column = 1; column <= 4; ++column) {
        if (held.size() == content.size() && held.left(2) == content.left(2) && !cellChanged(row, column))
            content[column + 1] = held.at(column + 1);
    }
    return content;
}

ZigbeeBypassCommandDlg::ZigbeeBypassCommandDlg(QWidget *parent)
    : BypassCommandDlg(parent)
{
    setObjectName(QStringLiteral("ZigbeeBypassCommandDlg"));
}

void ZigbeeBypassCommandDlg::loadCommands()
{
    initDevice();
    // The rows are the entries from the first row's number on.
    const int first = commandTableWidget->rowCount() > 0 ? TextNumbers::leadingInt(cellText(0, 0)) : 1;
    BlockSave save;
    save.recordSize = ZigbeeSecurityOps::bypassEntryLength;
    save.blockOffset = first >= 1 ? (first - 1) * ZigbeeSecurityOps::bypassEntryLength : -1;
    save.knownBlock = bypassEntries;
    save.write = ZigbeeSecurityOps::saveBypass;
    save.writePrefix = QByteArray(1, char(byteOf(areaText))) + char(autoBypass);
    save.failedText = save.write.failedFormat;
    setBlockSave(save);
    setStrategy(Strategy::BlockReadModifyWrite);
}

QByteArray ZigbeeBypassCommandDlg::rowContent(int row)
{
    QByteArray content;
    content += char(cellText(row, 1) == text(context, "Enable") ? 1 : 0);
    for (int column = 2; column <= 4; ++column)
        content += char(byteOf(cellText(row, column)));
    // The cells the user left alone go back as the device holds them (a
    // status other than 1 shows as "Enable" too): as handed over, or as
    // this dialog saved them last.
    const int entry = TextNumbers::leadingInt(cellText(row, 0)) - 1;
    const QByteArray &entries = savedBlock.isEmpty() ? bypassEntries : savedBlock;
    const QByteArray held = entries.mid(entry * ZigbeeSecurityOps::bypassEntryLength, content.size());
    for (int column = 1; column <= 4; ++column) {
        if (entry >= 0 && held.size() == content.size() && !cellChanged(row, column))
            content[column - 1] = held.at(column - 1);
    }
    return content;
}

// --- vacation -------------------------------------------------------------

VacationCommandDlg::VacationCommandDlg(QWidget *parent)
    : TableDialogFrame(vacationContext, text(vacationContext, "Modify Vacation"),
                       {QStringLiteral("NO."), text(vacationContext, "Start Time"), text(vacationContext, "End Time"),
                        text(vacationContext, "Status")},
                       parent)
{
    modifyBox->setTitle(text(vacationContext, "Modify Vacation"));
    syncStart = addSyncBox(text(vacationContext, "Synchronously Modify Start Time"), 0, 0);
    syncEnd = addSyncBox(text(vacationContext, "Synchronously Modify End Time"), 1, 0);
    syncStatus = addSyncBox(text(vacationContext, "Synchronously Modify Status"), 2, 0);
    setColumnWidths({80, 150, 150});
    setStrategy(Strategy::EachChangedRow, RowWrite{SecurityOps::writeVacationPeriod, 0, true});
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTimeCtrlExValueChanged, this,
            &VacationCommandDlg::cellWidgetTimeCtrlExValueChanged);
}

void VacationCommandDlg::initDevice()
{
    showDevice();
    addGeneralRow(text(context, "Current Area NO:"), areaText);
    copySourceRows();
}

void VacationCommandDlg::openRowEditors(int row)
{
    for (int column : {1, 2}) {
        commandTableWidget->setColumnEditor(column, 0, 0, 0, QString(), 0, QStringLiteral(":"), 0, 23, 0, 59, 0, 59, 0);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::TimeCtrlExEditor);
    }
    commandTableWidget->setColumnEditor(3, 0, 0, 0, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, 0);
    commandTableWidget->createCellEditor(row, 3, MultiListCtrl::ComboBoxEditor);
    commandTableWidget->addComboItems(3, {text(context, "Disable"), text(context, "Enable")});
    commandTableWidget->selectComboItemByText(row, 3);
}

void VacationCommandDlg::cellWidgetTimeCtrlExValueChanged(int column, QString value)
{
    if ((column == 1 && syncStart->isChecked()) || (column == 2 && syncEnd->isChecked()))
        copyToOtherRows(commandTableWidget, editedRow(), column, value);
    markChanged();
}

void VacationCommandDlg::comboPicked(int column, int index)
{
    if (column == 3 && syncStatus->isChecked() && commandTableWidget->comboCurrentIndex(3) >= 0)
        copyToOtherRows(commandTableWidget, editedRow(), 3,
                        index == 1 ? text(context, "Enable") : text(context, "Disable"));
}

bool VacationCommandDlg::rowLeftAsRead(int row) const
{
    return !commandTableWidget->rowEdited(row);
}

QByteArray VacationCommandDlg::rowContent(int row)
{
    // Area, number, status, start and end (h, m, s): a field the user did
    // not set goes back as the module holds it (a time past 23:59:59), where
    // the tab kept the period's record.
    QByteArray content(9, '\0');
    const QByteArray held = heldRecord(row);
    const bool fromTexts = held.size() != content.size();
    if (!fromTexts)
        content = held;
    content[0] = char(byteOf(areaText));
    content[1] = char(byteOf(cellText(row, 0)));
    // An edited field, also one set back to what it showed, as its cell shows it.
    if (fromTexts || commandTableWidget->cellEdited(row, 3))
        content[2] = char(cellText(row, 3) == text(context, "Enable") ? 1 : 0);
    for (int column : {1, 2}) {
        if (!fromTexts && !commandTableWidget->cellEdited(row, column))
            continue;
        const QStringList parts = cellText(row, column).split(QLatin1Char(':'));
        for (int i = 0; i < 3; ++i)
            content[3 * column + i] = char(i < parts.size() ? byteOf(parts.at(i)) : 0);
    }
    return content;
}
