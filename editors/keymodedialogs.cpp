#include "keymodedialogs.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

// ---- KeyModes -------------------------------------------------------------

QStringList KeyModes::items(Kind kind)
{
    QStringList list;
    queryStringList(QStringLiteral("select item from tbl_mode_data where type=? order by [index] asc"),
                    QStringLiteral("item"), list, {int(kind)});
    return list;
}

int KeyModes::code(Kind kind, const QString &text)
{
    return queryInt(QStringLiteral("select value from tbl_mode_data where type=? and item=?"), QStringLiteral("value"),
                    {int(kind), text});
}

bool KeyModes::isCombination(int code)
{
    // Combination On, Combination Off, Combination On/Off and the
    // double-click form of the last.
    return code == 4 || code == 5 || code == 7 || code == 11;
}

namespace {

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

QStringList keyHeaders(const char *context)
{
    return {translated(context, "Key NO."), translated(context, "Comment"), translated(context, "Mode")};
}

// Panels whose keys know the combination service.
bool offersCombinationService(int type)
{
    static const QSet<int> types = {32789, 32791, 32792, 32793, 32794, 32795, 32796, 32799, 32800, 32801, 32875, 32876,
                                    32894, 32895, 32896, 32907, 32908, 32909, 32915, 32976, 32977, 32978, 33057, 33074,
                                    33075, 33088, 33089, 33090, 33091, 33096, 33103, 33104, 33106, 33107, 33108};
    return types.contains(type);
}

// A block of one byte per key, read whole and written back whole with the
// listed keys' bytes in place from the offset on.
TableDialogFrame::BlockSave keyBlock(quint16 readCode, int offset, const RowWrite &write, const QString &readTimeout,
                                     const QString &readFailed)
{
    TableDialogFrame::BlockSave save;
    save.readCode = readCode;
    save.recordSize = 1;
    save.blockOffset = offset;
    save.everyRow = true;
    save.write = write;
    save.readTimeoutText = readTimeout;
    save.failedText = readFailed;
    return save;
}

} // namespace

// ---- ModeDialog -----------------------------------------------------------

ModeDialog::ModeDialog(const char *context, KeyModes::Kind kind, QWidget *parent)
    : TableDialogFrame(context, translated(context, "Mode"), keyHeaders(context), parent)
    , kind(kind)
{
    modifyBox->setTitle(translated(context, "Modify Mode"));
    syncModeBox = addSyncBox(translated(context, "Synchronously Modify Mode"), 0, 0);
    setColumnWidths({150, 250});
}

void ModeDialog::initDevice()
{
    showDevice();
    srcTable = keyTable;
    // A key whose mode the opener never read is never written.
    copySourceRows(modeColumn);
    picked = QVector<bool>(table()->rowCount(), false);
}

void ModeDialog::openRowEditors(int row)
{
    openComboEditor(row, modeColumn, offeredModes());
}

void ModeDialog::comboPicked(int column, int index)
{
    if (column != modeColumn)
        return;
    if (editedRow() >= 0 && editedRow() < picked.size())
        picked[editedRow()] = true;
    if (!syncModeBox->isChecked() || table()->comboCurrentIndex(modeColumn) < 0)
        return;
    const QStringList modes = offeredModes();
    if (index < 0 || index >= modes.size())
        return;
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (row != editedRow())
            pickMode(row, modes.at(index));
    }
}

void ModeDialog::pickMode(int row, const QString &mode)
{
    setCellText(row, modeColumn, mode);
    if (row < picked.size())
        picked[row] = true;
}

bool ModeDialog::rowLeftAsRead(int row) const
{
    return !picked.value(row, false);
}

QByteArray ModeDialog::rowContent(int row)
{
    return QByteArray(1, char(KeyModes::code(kind, cellText(row, modeColumn))));
}

// ---- EditModeDlg ----------------------------------------------------------

EditModeDlg::EditModeDlg(QWidget *parent)
    : ModeDialog("EditModeDlg", KeyModes::PanelKey, parent)
{
}

void EditModeDlg::initDevice()
{
    setBlockSave(keyBlock(0xE008, keyOffset,
                          RowWrite{0xE00A, 0, true, QStringLiteral("Save Mode (Time Out)!"),
                                   QStringLiteral("Failed To Save Mode!")},
                          translated(context, "Get Key Mode (Time Out)!"), translated(context, "Failed To Get Key Mode!")));
    setStrategy(Strategy::BlockReadModifyWrite);
    ModeDialog::initDevice();
}

QStringList EditModeDlg::offeredModes() const
{
    QStringList modes = KeyModes::items(kind);
    if (!offersCombinationService(deviceType))
        modes.removeOne(translated(context, "Combination Service"));
    if (deviceType == 32831 || deviceType == 32824) {
        for (const char *mode : {"Pressing On/Release Off", "Dblclick And Single On/Off", "Dblclick And Combination On/Off"})
            modes.removeOne(translated(context, mode));
    }
    return modes;
}

// ---- EditSensorModeDlg ----------------------------------------------------

EditSensorModeDlg::EditSensorModeDlg(QWidget *parent)
    : ModeDialog("EditSensorModeDlg", KeyModes::SensorKey, parent)
{
    // Each key's reply repeats its index before the status.
    setStrategy(Strategy::EachChangedRow,
                RowWrite{0xD942, 1, true, QStringLiteral("Save the %1th Mode (Time Out)!"),
                         QStringLiteral("Failed To Save the %1th Mode!")});
    savedOnEachRow = true;
}

QByteArray EditSensorModeDlg::rowContent(int row)
{
    const int key = TextNumbers::leadingInt(cellText(row, 0));
    QByteArray content(1, char((key - 1) & 0xFF));
    return content + ModeDialog::rowContent(row);
}

// ---- EditModeLinkingDlg ---------------------------------------------------

EditModeLinkingDlg::EditModeLinkingDlg(QWidget *parent)
    : TableDialogFrame("EditModeLinkingDlg", translated("EditModeLinkingDlg", "Mode Linking"),
                       keyHeaders("EditModeLinkingDlg") << translated("EditModeLinkingDlg", "Status"), parent)
{
    modifyBox->setTitle(translated(context,
                                   "Modify Mode Linking(Only Support Combination On,Combination Off,Combination On/Off,"
                                   "Dblclick And Combination On/Off)"));
    syncStatusBox = addSyncBox(translated(context, "Synchronously Modify Status"), 0, 0);
    setColumnWidths({150, 250, 200});
    saveJob = writeJob;
}

// Nothing goes out without a good read.
bool EditModeLinkingDlg::tableRead() const
{
    return statusRead || job == readJob;
}

QStringList EditModeLinkingDlg::statuses() const
{
    return {translated(context, "NO"), translated(context, "YES")};
}

void EditModeLinkingDlg::initDevice()
{
    setBlockSave(keyBlock(0xE320, keyOffset,
                          RowWrite{0xE322, 0, true, QStringLiteral("Save Mode Linking Status (Time Out)!"),
                                   QStringLiteral("Failed To Save Mode Linking Status!")},
                          translated(context, "Get Mode Linking Status (Time Out)!"),
                          translated(context, "Failed To Get Mode Linking Status!")));
    setStrategy(Strategy::BlockReadModifyWrite);
    showDevice();
    refresh();
}

void EditModeLinkingDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    clearRows();
    markUnchanged();
    statusRead = false;
    // The keys and their modes are taken here: the job reads no widget and
    // no table of the database.
    keys.clear();
    for (int row = 0; keyTable && row < keyTable->rowCount(); ++row) {
        Key key;
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem *item = keyTable->item(row, column);
            key.texts << (item ? item->text() : QString());
        }
        key.combination = KeyModes::isCombination(KeyModes::code(KeyModes::PanelKey, key.texts.at(2)));
        keys.append(key);
    }
    setBusy(true);
    job = readJob;
    startThread(true);
}

void EditModeLinkingDlg::run()
{
    if (job == readJob)
        readStatus();
    else
        TableDialogFrame::run();
}

void EditModeLinkingDlg::readStatus()
{
    switch (sendRead(0xE320)) {
    case WriteResult::Cancelled: return;
    case WriteResult::NoReply: emit signalsMessage(translated(context, "Get Mode Linking Status (Time Out)!"), InfoFailure); return;
    default: break;
    }
    const QByteArray block = busSocket.replyContent();
    // A key the device sent no byte for has no status to show or keep.
    if (keyOffset < 0 || block.size() < keyOffset + keys.size()) {
        emit signalsMessage(translated(context, "Failed To Get Mode Linking Status!"), InfoFailure);
        return;
    }
    QVector<QStringList> rows;
    for (int r = 0; r < keys.size(); ++r) {
        const QString status = !keys.at(r).combination ? translated(context, "N/A")
                                                        : statuses().at(block.at(keyOffset + r) != 0 ? 1 : 0);
        rows.append(keys.at(r).texts + QStringList{status});
    }
    QMetaObject::invokeMethod(
        this,
        [this, rows] {
            clearRows();
            for (const QStringList &row : rows)
                appendReadRow(row);
            statusRead = true;
        },
        Qt::QueuedConnection);
}

void EditModeLinkingDlg::openRowEditors(int row)
{
    if (!KeyModes::isCombination(KeyModes::code(KeyModes::PanelKey, cellText(row, 2)))) {
        setCellText(row, statusColumn, translated(context, "N/A"));
        return;
    }
    openComboEditor(row, statusColumn, statuses());
}

void EditModeLinkingDlg::comboPicked(int column, int index)
{
    if (column != statusColumn || !syncStatusBox->isChecked() || table()->comboCurrentIndex(statusColumn) < 0
        || index < 0 || index >= statuses().size())
        return;
    // Only keys of the same mode follow.
    const QString mode = cellText(editedRow(), 2);
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (row != editedRow() && cellText(row, 2) == mode) {
            setCellText(row, statusColumn, statuses().at(index));
            table()->setCellEdited(row, statusColumn, true);
        }
    }
}

bool EditModeLinkingDlg::rowLeftAsRead(int row) const
{
    return !table()->cellEdited(row, statusColumn);
}

QByteArray EditModeLinkingDlg::rowContent(int row)
{
    return QByteArray(1, cellText(row, statusColumn) == statuses().at(1) ? 1 : 0);
}
