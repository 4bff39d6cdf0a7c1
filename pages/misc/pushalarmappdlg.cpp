/*
 * Edits a table of app address slots row by row on top of TableDialogFrame, which drives the
 * dialog through the overrides. Opening a row builds a combo box and three line editors, and a
 * pick or typed text is copied to the other rows when the matching sync box is ticked. Edited
 * marks on the cells are the shared state: they decide whether a row counts as changed and which
 * bytes rowContent rebuilds for the write.
 */
#include "pushalarmappdlg.h"

#include "field.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pushalarmoperations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTableWidget>

namespace {

// Not named "context": inside the class that name is the frame's member,
// which the frame's constructor has not set yet when this file hands it over.
const char *const dialogContext = "PushAlarmAppDlg";

// A free function, so the texts can be looked up for the base class arguments, before any member
// of the dialog exists.
QString translated(const char *text)
{
    return QCoreApplication::translate(dialogContext, text);
}

} // namespace

PushAlarmAppDlg::PushAlarmAppDlg(QWidget *parent)
    : TableDialogFrame(dialogContext, translated("Edit External App Address Information"),
                       {translated("SN"), translated("Status"), translated("Subnet ID"), translated("Device ID"),
                        translated("Comment")},
                       parent)
{
    modifyBox->setTitle(translated("Modify External App Address Information"));
    checkBoxSyncStatus = addSyncBox(translated("Synchronously Modify Status"), 0, 0);
    checkBoxSyncSubnet = addSyncBox(translated("Synchronously Modify Subnet ID"), 1, 0);
    checkBoxSyncDevice = addSyncBox(translated("Synchronously Modify Device ID"), 2, 0);
    setColumnWidths({80, 150, 150, 150});
    setStrategy(Strategy::EachChangedRow, PushAlarmOperations::writeSlot);
    // A screen size of 0 or less counts as unknown and gives the full 1280 by 728; a screen 1024
    // wide lowers the minimum width to 1024.
    const int width = availableScreenWidth > 0 ? qMin(availableScreenWidth, 1280) : 1280;
    const int height = availableScreenHeight > 0 ? qMin(availableScreenHeight, 728) : 728;
    setMinimumSize(width, height);
}

void PushAlarmAppDlg::initDevice()
{
    showDevice();
    copySourceRows();
}

bool PushAlarmAppDlg::rowChanged(int row) const
{
    return commandTableWidget->rowEdited(row);
}

bool PushAlarmAppDlg::rowLeftAsRead(int row) const
{
    return !rowChanged(row);
}

void PushAlarmAppDlg::openRowEditors(int row)
{
    MultiListCtrl *table = commandTableWidget;
    table->setColumnEditor(StatusColumn, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, StatusColumn, MultiListCtrl::ComboBoxEditor);
    table->addComboItems(StatusColumn, {translated("Disable"), translated("Enable")});
    // Selecting by the cell's text needs both items to be in the list already.
    table->selectComboItemByText(row, StatusColumn);
    for (int column : {SubnetColumn, DeviceColumn}) {
        table->setColumnEditor(column, 0, 1, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
    }
    table->setColumnEditor(CommentColumn, 0, 0, 255, QString(), PushAlarmOperations::commentWidth, QString(), 0, 59, 0,
                           59, 0, 9, 0);
    table->createCellEditor(row, CommentColumn, MultiListCtrl::LineEditEditor);
}

void PushAlarmAppDlg::copyToOtherRows(int column, const QString &text)
{
    for (int row = 0; row < commandTableWidget->QTableWidget::rowCount(); ++row) {
        if (row == editedRow())
            continue;
        // The user's choice, copied: those rows are changed too.
        setCellText(row, column, text);
        // rowContent takes a cell's text only when the cell is marked edited; otherwise the row's
        // held byte goes out.
        commandTableWidget->setCellEdited(row, column, true);
    }
}

void PushAlarmAppDlg::comboPicked(int column, int index)
{
    // Index 0 is Disable, matching the item order in openRowEditors; a negative index means no
    // selection and copies nothing.
    if (column == StatusColumn && checkBoxSyncStatus->isChecked() && index >= 0)
        copyToOtherRows(column, index == 0 ? translated("Disable") : translated("Enable"));
}

void PushAlarmAppDlg::textEdited(int column, const QString &value)
{
    if ((column == SubnetColumn && checkBoxSyncSubnet->isChecked())
        || (column == DeviceColumn && checkBoxSyncDevice->isChecked()))
        copyToOtherRows(column, value);
}

QByteArray PushAlarmAppDlg::rowContent(int row)
{
    // [0x11, slot, status, subnet, device, comment]: a field the user did
    // not set goes back as the device holds it (a status of 2, a subnet of 0),
    // where the page kept the slot's record.
    QByteArray content = heldRecord(row);
    // A full record is 5 + 20 = 25 bytes. With any other length there is nothing to preserve, so
    // all fields are built from the cell texts over zeros. With a full one only edited fields
    // change: if status is held as 2 and the user edits just the device to 7, byte 2 stays 2 and
    // byte 4 becomes 7.
    const bool fromTexts = content.size() != 5 + PushAlarmOperations::commentWidth;
    if (fromTexts)
        content = QByteArray(5 + PushAlarmOperations::commentWidth, '\0');
    content[0] = char(0x11);
    content[1] = char(row);
    const auto set = [&](int column) { return fromTexts || commandTableWidget->cellEdited(row, column); };
    if (set(StatusColumn))
        content[2] = char(cellText(row, StatusColumn) == translated("Disable") ? 0 : 1);
    if (set(SubnetColumn))
        content[3] = char(cellText(row, SubnetColumn).toInt() & 0xFF);
    if (set(DeviceColumn))
        content[4] = char(cellText(row, DeviceColumn).toInt() & 0xFF);
    if (set(CommentColumn)) {
        // The held comment is cut off before the new text is encoded at offset 5, so no tail of a
        // longer old comment stays behind a shorter one.
        content.truncate(5);
        Field::text(5, PushAlarmOperations::commentWidth).encode(content, cellText(row, CommentColumn));
    }
    return content;
}
