#include "editwhitelistdlg.h"

#include "multilistctrl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>

namespace WhitelistOps {
// The whole list after the sub-command 0x68 0x03, whose reply echoes the two.
const RowWrite saveList{0x2024, 2, true, QStringLiteral("Save Whitelist Address Information (Time Out)!"),
                        QStringLiteral("Failed To Save Whitelist Address Information!")};
} // namespace WhitelistOps

EditWhitelistDlg::EditWhitelistDlg(QWidget *parent)
    : TableDialogFrame("EditWhitelistDlg",
                       QCoreApplication::translate("EditWhitelistDlg", "Edit Whitelist Address Information"),
                       {QCoreApplication::translate("EditWhitelistDlg", "SN"),
                        QCoreApplication::translate("EditWhitelistDlg", "Status"),
                        QCoreApplication::translate("EditWhitelistDlg", "Subnet ID"),
                        QCoreApplication::translate("EditWhitelistDlg", "Device ID")},
                       parent)
{
    modifyBox->setTitle(QCoreApplication::translate(context, "Modify Whitelist Address Information"));
    syncBoxes << addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Status"), 0, 0)
              << addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Subnet ID"), 1, 0)
              << addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Device ID"), 2, 0);
    setColumnWidths({80, 150, 150});
    BlockSave save;
    save.recordSize = 3;
    save.write = WhitelistOps::saveList;
    save.writePrefix = QByteArray::fromHex("6803");
    setBlockSave(save);
    setStrategy(Strategy::WholeList);
}

QStringList EditWhitelistDlg::statuses() const
{
    return {QCoreApplication::translate(context, "Disable"), QCoreApplication::translate(context, "Enable")};
}

void EditWhitelistDlg::initDevice()
{
    showDevice();
    copySourceRows();
}

void EditWhitelistDlg::openRowEditors(int row)
{
    MultiListCtrl *t = table();
    openComboEditor(row, 1, statuses());
    for (int column = 2; column <= 3; ++column) {
        t->setColumnEditor(column, 0, 1, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        t->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
    }
}

void EditWhitelistDlg::copyToOtherRows(int column, const QString &text)
{
    if (!syncBox(column) || !syncBox(column)->isChecked())
        return;
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (row != editedRow()) {
            setCellText(row, column, text);
            table()->setCellEdited(row, column, true);
        }
    }
}

void EditWhitelistDlg::comboPicked(int column, int index)
{
    if (column == 1 && index >= 0 && index < statuses().size() && table()->comboCurrentIndex(1) >= 0)
        copyToOtherRows(1, statuses().at(index));
}

void EditWhitelistDlg::textEdited(int column, const QString &value)
{
    if (column == 2 || column == 3)
        copyToOtherRows(column, value);
}

QByteArray EditWhitelistDlg::rowContent(int row)
{
    // The list goes out whole: what the user left alone goes back as held
    // (a status byte of 2), only the fields edited are encoded.
    QByteArray entry = heldRecord(row);
    const bool held = entry.size() == 3;
    if (!held)
        entry = QByteArray(3, '\0');
    const auto edited = [&](int column) { return !held || table()->cellEdited(row, column); };
    if (edited(1))
        entry[0] = char(cellText(row, 1) == statuses().at(0) ? 0 : 1);
    // A text that is not a whole decimal number ("12x") goes out as 0.
    if (edited(2))
        entry[1] = char(cellText(row, 2).toInt(nullptr, 10) & 0xFF);
    if (edited(3))
        entry[2] = char(cellText(row, 3).toInt(nullptr, 10) & 0xFF);
    return entry;
}

QByteArray EditWhitelistDlg::blockTrailer(const QByteArray &rows) const
{
    uchar sum = 0;
    for (const char byte : rows)
        sum = uchar(sum + uchar(byte));
    return QByteArray(1, char(~sum));
}
