#include "keyoptiondialogs.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "multilistctrl.h"
#include "textcut.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTableWidget>

namespace {

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// ---- EditCommentDlg -------------------------------------------------------

EditCommentDlg::EditCommentDlg(QWidget *parent)
    : TableDialogFrame("EditCommentDlg", translated("EditCommentDlg", "Comment"),
                       {translated("EditCommentDlg", "Key NO."), translated("EditCommentDlg", "Comment")}, parent)
{
    modifyBox->setTitle(translated("EditCommentDlg", "Modify Comment"));
    setColumnWidths({150});
}

void EditCommentDlg::initDevice()
{
    // The failure texts carry the key number as the opener shows it, without
    // the base.
    setStrategy(Strategy::EachChangedRow,
                RowWrite{writeOpcode, 0, checkReplyStatus, QStringLiteral("Save the %1th Comment (Time Out)!"),
                         QStringLiteral("Failed To Save the %1th Comment!"), false, checkReplyStatus});
    showDevice();
    srcTable = keyTable;
    // An empty name is a name too: every key may be renamed.
    copySourceRows(-1);
}

QByteArray EditCommentDlg::heldComment(int row) const
{
    const QTableWidgetItem *comment = keyTable ? keyTable->item(row, 1) : nullptr;
    return comment ? comment->data(heldCommentRole).toByteArray() : QByteArray();
}

void EditCommentDlg::openRowEditors(int row)
{
    table()->setColumnEditor(1, 0, 0, 255, QString(), commentBytes, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    table()->createCellEditor(row, 1, MultiListCtrl::LineEditEditor);
}

QByteArray EditCommentDlg::rowContent(int row)
{
    QByteArray content(1, char((TextNumbers::leadingInt(cellText(row, 0)) + keyIndexBase) & 0xFF));
    // Left alone, the comment goes back as the bytes the device holds;
    // touched, as the code of what its cell holds, also typed back to what
    // the read showed.
    const QByteArray held = heldComment(row);
    if (!cellChanged(row, 1) && !held.isEmpty())
        content += held.left(commentBytes);
    else
        content += TextCut::withinUtf8Bytes(cellText(row, 1), commentBytes).toUtf8();
    content.append(1 + commentBytes - content.size(), '\0');
    return content;
}

void EditCommentDlg::rowSaved(int row)
{
    // The opener's comment is now the text saved, held as the bytes sent.
    const QByteArray saved = rowContent(row).mid(1);
    QTableWidgetItem *comment = keyTable ? keyTable->item(row, 1) : nullptr;
    if (comment)
        comment->setData(heldCommentRole, saved);
}

// ---- EditDimmingAndLedDlg -------------------------------------------------

const EditDimmingAndLedDlg::KeyList EditDimmingAndLedDlg::ledList{
    0xE130, QStringLiteral("Get LED Status (Time Out)!"), QStringLiteral("Failed To Get LED Status!"),
    QStringLiteral("Save LED Status (Time Out)!"), QStringLiteral("Failed To Save LED Status!")};
const EditDimmingAndLedDlg::KeyList EditDimmingAndLedDlg::dimmingList{
    0xE134, QStringLiteral("Get Dimming Status (Time Out)!"), QStringLiteral("Failed To Get Dimming Status!"),
    QStringLiteral("Save Dimming Status (Time Out)!"), QStringLiteral("Failed To Save Dimming Status!")};

EditDimmingAndLedDlg::EditDimmingAndLedDlg(QWidget *parent)
    : TableDialogFrame("EditDimmingAndLedDlg", translated("EditDimmingAndLedDlg", "Dimming And LED"),
                       {translated("EditDimmingAndLedDlg", "Key NO."), translated("EditDimmingAndLedDlg", "Dimming Status"),
                        translated("EditDimmingAndLedDlg", "Dimming Value"), translated("EditDimmingAndLedDlg", "LED Status")},
                       parent)
    , listsRead(this, QString())
{
    modifyBox->setTitle(translated("EditDimmingAndLedDlg",
                           "Modify Mode Linking(Only Support Combination On,Combination Off,Combination On/Off,"
                           "Dblclick And Combination On/Off)"));
    syncBoxes << addSyncBox(translated(context, "Synchronously Modify Dimming Status"), 0, 0)
              << addSyncBox(translated(context, "Synchronously Modify Dimming Value"), 1, 0)
              << addSyncBox(translated(context, "Synchronously Modify LED Status"), 2, 0);
    setColumnWidths({150, 200, 200});
    setStrategy(Strategy::Own);
    saveJob = writeJob;
    listsRead.showIn(QVector<QWidget *>(syncBoxes.cbegin(), syncBoxes.cend()));
}

QStringList EditDimmingAndLedDlg::choices(int column) const
{
    switch (column) {
    case 1:
    case 3: return {translated(context, "Disable"), translated(context, "Enable")};
    case 2: return {translated(context, "Don't Save"), translated(context, "Save")};
    default: return {};
    }
}

void EditDimmingAndLedDlg::initDevice()
{
    showDevice();
    srcTable = keyTable;
    refresh();
}

void EditDimmingAndLedDlg::clearTable()
{
    readBytes.clear();
    closeEditedRow();
    table()->setRowCount(0);
    markUnchanged();
    listsRead.forget();
}

void EditDimmingAndLedDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    clearTable();
    keyNumbers.clear();
    for (int row = 0; keyTable && row < keyTable->rowCount(); ++row) {
        const QTableWidgetItem *key = keyTable->item(row, 0);
        keyNumbers << (key ? key->text() : QString());
    }
    setBusy(true);
    job = readJob;
    startThread(true);
}

void EditDimmingAndLedDlg::run()
{
    if (job == readJob)
        readStatus();
    else
        TableDialogFrame::run();
}

bool EditDimmingAndLedDlg::readList(const KeyList &list, int keys, QByteArray &bytes)
{
    bytes.clear();
    switch (sendRead(list.readCode)) {
    case WriteResult::Cancelled: return false;
    case WriteResult::NoReply: emit signalsMessage(list.readTimeout, InfoFailure); return false;
    default: break;
    }
    const QByteArray reply = busSocket.replyContent();
    // A key the device did not send has no value to show or keep: the list
    // is not used at all.
    if (keyIndexBase < 0 || reply.size() < keyIndexBase + keys) {
        emit signalsMessage(list.readFailed, InfoFailure);
        return false;
    }
    bytes = reply;
    return true;
}

void EditDimmingAndLedDlg::readStatus()
{
    const QStringList keys = keyNumbers;
    QByteArray led;
    QByteArray dimming;
    if (!readList(ledList, keys.size(), led) || !readList(dimmingList, keys.size(), dimming))
        return;
    listsRead.landed();
    QStringList rows;
    QByteArray asRead;
    for (int r = 0; r < keys.size(); ++r) {
        const uchar dim = uchar(dimming.at(keyIndexBase + r));
        asRead += led.at(keyIndexBase + r);
        asRead += char(dim);
        rows << keys.at(r) << choices(1).at((dim & 0xF0) ? 1 : 0) << choices(2).at((dim & 0x0F) ? 1 : 0)
             << choices(3).at(led.at(keyIndexBase + r) == 0 ? 1 : 0);
    }
    QMetaObject::invokeMethod(
        this,
        [this, rows, asRead] {
            readBytes = asRead;
            const int columns = table()->columnCount();
            table()->setRowCount(0);
            for (int r = 0; r * columns < rows.size(); ++r) {
                table()->insertRow(r);
                for (int c = 0; c < columns; ++c)
                    table()->setItem(r, c, new QTableWidgetItem(rows.at(r * columns + c)));
            }
        },
        Qt::QueuedConnection);
}

void EditDimmingAndLedDlg::openRowEditors(int row)
{
    for (int column = 1; column <= 3; ++column)
        openComboEditor(row, column, choices(column));
}

void EditDimmingAndLedDlg::comboPicked(int column, int index)
{
    const QStringList items = choices(column);
    QCheckBox *box = syncBox(column);
    if (!box || !box->isChecked() || index < 0 || index >= items.size()
        || table()->comboCurrentIndex(column) < 0)
        return;
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (row != editedRow())
            setCellText(row, column, items.at(index));
    }
}

QByteArray EditDimmingAndLedDlg::rowContent(int row)
{
    // Byte 0 the LED (1 off), byte 1 the dimming status and value nibbles.
    char led = cellText(row, 3) == choices(3).at(0) ? 1 : 0;
    char status = cellText(row, 1) == choices(1).at(1) ? 0x10 : 0;
    char value = cellText(row, 2) == choices(2).at(1) ? 0x01 : 0;
    // A cell the user left alone keeps the bits read, also those its two
    // choices cannot tell apart; one picked (also back to what it showed)
    // goes out as the code of its choice.
    if (2 * row + 1 < readBytes.size()) {
        const char readLed = readBytes.at(2 * row);
        const uchar readDimming = uchar(readBytes.at(2 * row + 1));
        if (!cellChanged(row, 3))
            led = readLed;
        if (!cellChanged(row, 1))
            status = char(readDimming & 0xF0);
        if (!cellChanged(row, 2))
            value = char(readDimming & 0x0F);
    }
    return QByteArray(1, led) + QByteArray(1, char(status | value));
}

void EditDimmingAndLedDlg::saveOwn(const QVector<QByteArray> &rows)
{
    // A Stop names the list cut and the one never written.
    const auto notSentFrom = [this](int part) {
        for (; part < 2; ++part)
            noteNotSent(requestOf((part == 0 ? ledList : dimmingList).saveTimeout));
    };
    for (int part = 0; part < 2; ++part) {
        const KeyList &list = part == 0 ? ledList : dimmingList;
        QByteArray bytes;
        if (!readList(list, rows.size(), bytes)) {
            if (BroadcastSocket::stopRequested())
                notSentFrom(part);
            return;
        }
        for (int r = 0; r < rows.size(); ++r)
            bytes[keyIndexBase + r] = rows.at(r).at(part);
        switch (sendWrite(RowWrite{quint16(list.readCode + 2), 0, true}, bytes)) {
        case WriteResult::Cancelled: notSentFrom(part); return;
        case WriteResult::NoReply: emit signalsMessage(list.saveTimeout, InfoFailure); return;
        case WriteResult::Refused: emit signalsMessage(list.saveFailed, InfoFailure); return;
        case WriteResult::Ok: break;
        }
    }
    finishSave();
}
