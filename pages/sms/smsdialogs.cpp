#include "smsdialogs.h"

#include "multilistctrl.h"
#include "smstosbusdlg.h"
#include "textcut.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTableWidget>

#include <numeric>

SmsTableDialog::SmsTableDialog(const Layout &declared, QWidget *parent)
    : TableDialogFrame(declared.context, QCoreApplication::translate(declared.context, declared.title), declared.headers,
                       parent)
    , layout(declared)
{
    modifyBox->setTitle(QCoreApplication::translate(context, layout.modifyTitle));
    syncStatusBox = addSyncBox(QCoreApplication::translate(context, layout.syncStatus), 0, 0);
    if (layout.syncText)
        syncTextBox = addSyncBox(QCoreApplication::translate(context, layout.syncText), 1, 0);
    setColumnWidths(layout.widths);
    setStrategy(Strategy::EachChangedRow,
                RowWrite{0x2024, 2, true, layout.timeoutFormat, layout.failedFormat});
}

void SmsTableDialog::loadTable()
{
    showDevice();
    // Every row of the opener was read, also one with an empty text.
    copySourceRows(-1);
    markUnchanged();
}

void SmsTableDialog::openRowEditors(int row)
{
    MultiListCtrl *table = commandTableWidget;
    table->setColumnEditor(1, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    table->addComboItems(1, {QCoreApplication::translate(context, "Disable"), QCoreApplication::translate(context, "Enable")});
    table->selectComboItemByText(row, 1);
    for (int i = 0; i < layout.textBytes.size(); ++i) {
        table->setColumnEditor(2 + i, 0, 0, 255, QString(), layout.textBytes.at(i), QStringLiteral(":"), 0, 59, 0, 59, 0,
                               9, 0);
        table->createCellEditor(row, 2 + i, MultiListCtrl::LineEditEditor);
    }
}

void SmsTableDialog::copyToOtherRows(int column, const QString &text)
{
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (row != editedRow())
            setCellText(row, column, text);
    }
}

void SmsTableDialog::comboPicked(int column, int index)
{
    Q_UNUSED(index)
    if (column == 1 && syncStatusBox->isChecked())
        copyToOtherRows(1, commandTableWidget->comboCurrentText(1));
}

void SmsTableDialog::textEdited(int column, const QString &value)
{
    if (column == 2 && syncTextBox && syncTextBox->isChecked())
        copyToOtherRows(2, value);
}

QByteArray SmsTableDialog::rowContent(int row)
{
    const QString status = cellText(row, 1);
    const bool on = layout.onlyEnableIsOn ? status == QCoreApplication::translate(context, "Enable")
                                          : status != QCoreApplication::translate(context, "Disable");
    const int index = layout.indexFromNumber ? TextNumbers::leadingInt(cellText(row, 0)) - 1 : row;
    QByteArray content = QByteArray(1, char(layout.subCommand)) + char(index & 0xFF) + char(on ? 1 : 0);
    // The record held, when it is this row's: the status left alone goes
    // back as held (a status other than 1), each text left alone as held
    // (a text no editor could show, the bytes after its end: textField) and
    // one touched as the code of what its cell holds.
    const QByteArray held = recordAsRead(row);
    const int length = 3 + std::accumulate(layout.textBytes.cbegin(), layout.textBytes.cend(), 0);
    const bool own = held.size() == length && held.left(2) == content.left(2);
    if (own && cellShowsRead(row, 1))
        content[2] = held.at(2);
    for (int i = 0; i < layout.textBytes.size(); ++i) {
        // Cut at a character boundary, zero-filled.
        QByteArray text = TextCut::withinUtf8Bytes(cellText(row, 2 + i), layout.textBytes.at(i)).toUtf8();
        text.append(QByteArray(layout.textBytes.at(i) - text.size(), '\0'));
        content += own ? textField(row, 2 + i, content.size(), text) : text;
    }
    return content;
}

SMSCommandDlg::SMSCommandDlg(QWidget *parent)
    : SmsTableDialog({"SMSCommandDlg", "Command", "Modify Command", {tr("NO."), tr("Status"), tr("Character String")},
                      {80, 150}, SmsOps::writeSubCommand, true, true, {32}, "Synchronously Modify Status String",
                      "Synchronously Modify Character String", QStringLiteral("Save the %1th Command (Time Out)!"),
                      QStringLiteral("Failed To Save the %1th Command!")},
                     parent)
{
}

SMSContentDlg::SMSContentDlg(QWidget *parent)
    : SmsTableDialog({"SMSContentDlg", "Edit SMS Content", "Modify SMS Cotent", {tr("SN"), tr("Status"), tr("Comment")},
                      {80, 150}, 0xAD, false, false, {32}, "Synchronously Modify Status", nullptr,
                      QStringLiteral("Save %1th SMS Content Information (Time Out)!"),
                      QStringLiteral("Failed To Save %1th SMS Content Information!")},
                     parent)
{
}

SMSPhoneNODlg::SMSPhoneNODlg(QWidget *parent)
    : SmsTableDialog({"SMSPhoneNODlg", "Edit SMS Phone NO", "Modify SMS Phone NO",
                      {tr("SN"), tr("Status"), tr("Phone NO"), tr("Comment")}, {80, 150, 200}, 0xA9, false, false,
                      {16, 32}, "Synchronously Modify Status", "Synchronously Modify Phone NO",
                      QStringLiteral("Save %1th SMS Phone NO Information (Time Out)!"),
                      QStringLiteral("Failed To Save %1th SMS Phone NO Information!")},
                     parent)
{
}
