/*
 * Shows the ready-made infrared codes of a device as a table with one row per kind (type, comment,
 * status, room) and lets the user save, edit or delete them. Button handlers check the input on
 * the GUI thread and start a job; captureInputs copies the cells into codeInputs, and the save and
 * delete jobs work from that copy and queue their table changes back. A save or delete goes to the
 * device first and to the project's rows after it. readyCodesRead gates both: it is set once a
 * whole table has been read. irCodeCommentList and irCodeRooms are indexed by kind, not by table
 * row.
 */
#include "autoiremitterpage.h"

#include "globals.h"
#include "ircodelibrary.h"
#include "iremitterautodlg.h"
#include "irpackets.h"
#include "irreadycodes.h"
#include "multilistctrl.h"
#include "projectids.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using IrReadyCodes::kinds;
using Row = IrReadyCodeProject::Row;

namespace {

enum Jobs { SaveTableJob = 9, DeleteCodeJob, ReadTableJob };
// The order must match the header labels and the column count set in the constructor.
enum Columns { TypeColumn, CommentColumn, StatusColumn, RoomColumn };

constexpr int commentBytes = 20;

// The text is for display only. The room's id travels in Qt::UserRole, with -1 for no room, and
// captureInputs and the save checks read it from there.
QTableWidgetItem *roomItem(const QString &text, int roomId)
{
    auto *item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, roomId);
    return item;
}

} // namespace

AutoIREmitterPage::AutoIREmitterPage(const char *className, QWidget *parent)
    : IREmitterPageBase(className, IrCodeLibrary::LearnerLibrary, parent, Frame::AutoEmitter)
{
    auto *group = new QGroupBox(tr("Infrared Library-Ready Integration"), this);
    auto *layout = new QVBoxLayout(group);
    labelAirConditionerWarning = new QLabel(
        tr("Warning for airconditioner:don't select room if there is kez panels installed and linked to this device."),
        group);
    labelAirConditionerWarning->setTextFormat(Qt::PlainText);
    labelAirConditionerWarning->setWordWrap(true);
    labelAirConditionerWarning->setPalette(textPaletteRed);
    irCodeTableWidget = new MultiListCtrl(MultiListCtrl::maxColumns);
    irCodeTableWidget->setColumnCount(4);
    irCodeTableWidget->setHorizontalHeaderLabels({tr("Type"), tr("Comment"), tr("Status"), tr("Room")});
    irCodeTableWidget->setColumnWidth(TypeColumn, 150);
    irCodeTableWidget->setColumnWidth(CommentColumn, 250);
    irCodeTableWidget->setColumnWidth(StatusColumn, 150);
    irCodeTableWidget->horizontalHeader()->setStretchLastSection(true);
    irCodeTableWidget->setSortable(true);
    pushButtonIRCodeComment = new QPushButton(tr("Save"), group);
    pushButtonIRCodeEdit = new QPushButton(tr("Edit"), group);
    pushButtonIRCodeDelete = new QPushButton(tr("Delete"), group);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {pushButtonIRCodeComment, pushButtonIRCodeEdit, pushButtonIRCodeDelete})
        buttons->addWidget(button);
    layout->addWidget(labelAirConditionerWarning);
    layout->addWidget(irCodeTableWidget, 1);
    layout->addLayout(buttons);
    rightColumn->addWidget(group, 1);

    // The same function runs as a step of the page's read and alone as ReadTableJob, which the
    // Edit button starts after its dialog has saved a code.
    addReadStep([this] { return readReadyCodeTable(); });
    addJob(SaveTableJob, [this] { saveTable(); });
    // This picks the rows a complete save would rewrite in the project. The condition is the one
    // saveTable uses to fill its list, so the two must be changed together.
    addProjectKeys(SaveTableJob, [this] {
        QVector<Row> done;
        for (const Row &row : qAsConst(codeInputs.rows)) {
            if (row.enabled && (row.commentEdited || row.roomPicked))
                done << row;
        }
        return IrReadyCodeProject(subnetId, deviceId).keys(done);
    }, [this] { showProjectRooms(); });
    addJob(DeleteCodeJob, [this] { deleteCode(); });
    addJob(ReadTableJob, [this] { readReadyCodeTable(); });

    connect(irCodeTableWidget, &QTableWidget::itemClicked, this, &AutoIREmitterPage::irCodeTableWidgetItemClicked);
    connect(irCodeTableWidget, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &AutoIREmitterPage::cellWidgetComboBoxCurrentIndexChanged);
    connect(pushButtonIRCodeComment, &QPushButton::clicked, this, &AutoIREmitterPage::pushButtonIRCodeComment_clicked);
    connect(pushButtonIRCodeEdit, &QPushButton::clicked, this, &AutoIREmitterPage::pushButtonIRCodeEdit_clicked);
    connect(pushButtonIRCodeDelete, &QPushButton::clicked, this, &AutoIREmitterPage::pushButtonIRCodeDelete_clicked);
}

AutoIREmitterPage::~AutoIREmitterPage()
{
    // The jobs call into this class and use its members, which are already destroyed when a base
    // class destructor runs, so the thread is stopped here.
    threadStop();
}

bool AutoIREmitterPage::uploadCode(IrSlotOps &ops, int slot, const QString &code)
{
    // The packet size depends on the type of the device the job is aimed at.
    return ops.uploadPackets(slot, code, IrPackets::packetSize(target().deviceType));
}

// ---------------------------------------------------------------- GUI thread

void AutoIREmitterPage::clearFields()
{
    IREmitterPageBase::clearFields();
    // Done before the rows go, so that currentIRCodeRow returns to -1. Otherwise a click on the
    // same row number in the next table would count as already open and create no editors.
    closeCodeEditors();
    irCodeTableWidget->setRowCount(0);
    irCodeCommentList.clear();
    irCodeRooms.clear();
    readyCodesRead = false;
}

// currentIRCodeRow is the row whose editors are open, or -1 for none. Calling this with nothing
// open does no harm.
void AutoIREmitterPage::closeCodeEditors()
{
    if (currentIRCodeRow != -1)
        irCodeTableWidget->closeOpenEditors();
    currentIRCodeRow = -1;
}

QString AutoIREmitterPage::cellText(int row, int column) const
{
    // The qualified call goes straight to QTableWidget's own function, past any member of that
    // name in MultiListCtrl. A cell without an item reads as empty text.
    const QTableWidgetItem *item = irCodeTableWidget->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

// The status is known only by its translated text, so the read and the delete must write the cell
// with the same tr("Enable") and tr("Disable") words.
bool AutoIREmitterPage::rowEnabled(int row) const
{
    return cellText(row, StatusColumn) == tr("Enable");
}

// Takes the snapshot the jobs work from. The editors are closed before any cell is read.
void AutoIREmitterPage::captureInputs(int job)
{
    IREmitterPageBase::captureInputs(job);
    closeCodeEditors();
    codeInputs = Inputs();
    const QList<int> selected = irCodeTableWidget->selectedRows();
    for (int row = 0; row < irCodeTableWidget->QTableWidget::rowCount(); ++row) {
        // Rows of an unknown type are left out, so an index into codeInputs.rows can differ from
        // the table row.
        const int kind = IrReadyCodes::kindIndex(cellText(row, TypeColumn));
        if (kind < 0)
            continue;
        const QTableWidgetItem *room = irCodeTableWidget->QTableWidget::item(row, RoomColumn);
        const QVariant roomId = room ? room->data(Qt::UserRole) : QVariant();
        // Taken before the row is appended, so the size is the index it will get. With table row 3
        // selected and row 1 left out, rows 0 and 2 are already in and selected becomes 2.
        if (!selected.isEmpty() && selected.first() == row)
            codeInputs.selected = codeInputs.rows.size();
        codeInputs.rows << Row{kind, rowEnabled(row), roomId.isValid() ? roomId.toInt() : -1,
                               cellText(row, CommentColumn)};
        codeInputs.rows.last().commentEdited = irCodeTableWidget->cellEdited(row, CommentColumn);
        codeInputs.rows.last().roomPicked = irCodeTableWidget->cellEdited(row, RoomColumn);
    }
}

// GUI thread: what went out is what the device and the project hold now.
void AutoIREmitterPage::unmarkSaved(int kind, bool comment, bool room)
{
    // Found by type text because the table can be sorted, so a kind's number does not tell its
    // row.
    const QString type = kinds().at(kind).type;
    for (int at = 0; at < irCodeTableWidget->QTableWidget::rowCount(); ++at) {
        if (cellText(at, TypeColumn) != type)
            continue;
        if (comment)
            irCodeTableWidget->setCellEdited(at, CommentColumn, false);
        if (room)
            irCodeTableWidget->setCellEdited(at, RoomColumn, false);
    }
}

// Puts the rooms held in irCodeRooms back into the table, replacing whatever was picked there, and
// so clears the edit mark of each room it shows.
void AutoIREmitterPage::showProjectRooms()
{
    for (int at = 0; at < irCodeTableWidget->QTableWidget::rowCount(); ++at) {
        const int kind = IrReadyCodes::kindIndex(cellText(at, TypeColumn));
        // irCodeRooms is empty after clearFields and while a read has not filled it, so the index
        // is checked first.
        if (kind < 0 || kind >= irCodeRooms.size())
            continue;
        const int roomId = irCodeRooms.at(kind);
        // A room id without a name shows as "N/A" but keeps its id in the cell, so the room is not
        // lost by being shown.
        const QString name = roomId >= 0 ? IrReadyCodeProject::roomName(roomId) : QString();
        irCodeTableWidget->QTableWidget::setItem(at, RoomColumn, roomItem(name.isEmpty() ? tr("N/A") : name, roomId));
        irCodeTableWidget->setCellEdited(at, RoomColumn, false);
    }
}

void AutoIREmitterPage::irCodeTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    // A second click in the open row must leave its editors alone. A null item counts as row -1,
    // which closes an open row and opens none.
    if (row == currentIRCodeRow)
        return;
    closeCodeEditors();
    currentIRCodeRow = row;
    if (row < 0)
        return;
    const QString separator = tr(":");
    irCodeTableWidget->setColumnEditor(CommentColumn, 0, 0, 255, QString(), commentBytes, separator, 0, 59, 0, 59, 0,
                                       9, 0);
    irCodeTableWidget->createCellEditor(row, CommentColumn, MultiListCtrl::LineEditEditor);
    irCodeTableWidget->setColumnEditor(RoomColumn, 0, 0, 255, QString(), 0, separator, 0, 59, 0, 59, 0, 9, 0);
    // A disabled kind has no room to pick: the cell is reset to "N/A" with id -1 and gets no combo
    // box, while its comment stays editable.
    if (!rowEnabled(row)) {
        irCodeTableWidget->QTableWidget::setItem(row, RoomColumn, roomItem(tr("N/A"), -1));
        return;
    }
    QStringList names;
    QStringList ids;
    projectRoomChoices(tr("N/A"), names, ids);
    irCodeTableWidget->createCellEditor(row, RoomColumn, MultiListCtrl::ComboBoxEditor);
    // The ids go in as item data beside the names; cellWidgetComboBoxCurrentIndexChanged reads the
    // picked id from there.
    irCodeTableWidget->addComboItemsWithData(RoomColumn, names, ids);
    irCodeTableWidget->selectComboItemByData(row, RoomColumn);
}

void AutoIREmitterPage::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    // The signal names only the column, so the row is the one whose editors are open.
    const int row = currentIRCodeRow;
    if (column != RoomColumn || row < 0 || index < 0 || !rowEnabled(row))
        return;
    const auto *rooms = qobject_cast<QComboBox *>(irCodeTableWidget->cellWidget(row, RoomColumn));
    QTableWidgetItem *room = irCodeTableWidget->QTableWidget::item(row, RoomColumn);
    // Stores the id in the item under the combo box, where the save looks for it. The ids were
    // added as strings, so toInt turns "5" into 5.
    if (rooms && room)
        room->setData(Qt::UserRole, rooms->itemData(index).toInt());
}

void AutoIREmitterPage::pushButtonIRCodeComment_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (irCodeTableWidget->QTableWidget::rowCount() == 0 || !readyCodesRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Every air conditioner row is checked before the job starts, edited or not, so a refusal
    // leaves device and project untouched.
    closeCodeEditors();
    for (int row = 0; row < irCodeTableWidget->QTableWidget::rowCount(); ++row) {
        // Kind code 1 is the air conditioner; other kinds have no room limit and may have an empty
        // comment.
        if (IrReadyCodes::kindCode(cellText(row, TypeColumn)) != 1 || !rowEnabled(row))
            continue;
        const QTableWidgetItem *room = irCodeTableWidget->QTableWidget::item(row, RoomColumn);
        const int roomId = room && room->data(Qt::UserRole).isValid() ? room->data(Qt::UserRole).toInt() : -1;
        if (!canAddAirConditionerToRoom(subnetId, deviceId, 1, roomId)) {
            emit signalsMessage(
                tr("The number of air conditioners in the %1 exceeds the limit(2)!").arg(cellText(row, RoomColumn)),
                InfoFailure);
            return;
        }
        // The comment is required only once a room is chosen; with id -1 an empty one passes.
        if (roomId >= 0 && cellText(row, CommentColumn).isEmpty()) {
            emit signalsMessage(tr("The comment of air conditioners can not be empty!"), InfoFailure);
            return;
        }
    }
    startSaveJob(SaveTableJob);
}

// Returns the row only when exactly one is selected. Otherwise the message has already been sent
// and the caller just returns on -1.
int AutoIREmitterPage::selectedCodeRow(const QString &noneText)
{
    const QList<int> selected = irCodeTableWidget->selectedRows();
    if (selected.size() == 1)
        return selected.first();
    emit signalsMessage(selected.isEmpty() ? noneText : tr("Select up to one item!"), InfoFailure);
    return -1;
}

void AutoIREmitterPage::pushButtonIRCodeEdit_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // Unlike Delete, this accepts a disabled row.
    const int row = selectedCodeRow(tr("Please select item you want to edit!"));
    if (row < 0)
        return;
    closeCodeEditors();
    IREmitterAutoDlg dialog(this);
    handDeviceTo(dialog);
    dialog.setDeviceKind(IrReadyCodes::kindCode(cellText(row, TypeColumn)));
    UserPrompt::exec(dialog);
    // The table read again after the dialog's save, no press of the user's.
    if (dialog.codeSaved && !isThreadRunning())
        startJob(ReadTableJob);
}

void AutoIREmitterPage::pushButtonIRCodeDelete_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // A row left from a read that failed part way may not be the device's.
    if (!readyCodesRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    const int row = selectedCodeRow(tr("Please select item you want to delete!"));
    if (row < 0)
        return;
    // A disabled kind has no code to delete.
    if (!rowEnabled(row)) {
        emit signalsMessage(tr("The status of current code is not available!"), InfoFailure);
        return;
    }
    closeCodeEditors();
    // The job takes its row from codeInputs.selected, the first selected row. The check for a
    // single selection above makes that the row tested here.
    startSaveJob(DeleteCodeJob);
}

// ---------------------------------------------------------------- jobs

void AutoIREmitterPage::reportProject(bool written)
{
    if (!written)
        report(ProjectRowWriter::failureText(IrReadyCodeProject::updateFailed));
    // Fetched on both outcomes, but shown only when the write succeeded, so a failure gives one
    // message.
    const QString gaveUp = ProjectRowWriter::takeGivenUp();
    if (written && !gaveUp.isEmpty())
        report(gaveUp, InfoTip);
}

bool AutoIREmitterPage::readReadyCodeTable()
{
    // Cleared first, so that any early return below leaves Save and Delete refused.
    readyCodesRead = false;
    irCodeTableWidget->setRowCount(0);
    irCodeCommentList.clear();
    irCodeRooms.clear();
    IrReadyCodeOps ops(IrSlotOps::forPage(this));
    QVector<bool> enabled;
    // The status of all kinds comes in one read before any row is built; the loop then asks for
    // each comment separately.
    if (!ops.readStatus(enabled))
        return false;
    const IrReadyCodeProject project(target().subnetId, target().deviceId);
    // The kinds stand only as a whole list: a comment that does not come
    // leaves none of the rows read before it, and the Save unread.
    WholeListRows whole(irCodeTableWidget);
    for (int kind = 0; kind < kinds().size(); ++kind) {
        Row row{kind, enabled.at(kind), -1, QString()};
        if (!ops.readComment(kinds().at(kind).code, row.comment))
            return false;
        // Only an enabled kind is looked up in the project; a disabled one keeps -1 and shows
        // "N/A".
        if (row.enabled)
            row.roomId = project.roomOf(kind);
        const QString name = row.roomId >= 0 ? IrReadyCodeProject::roomName(row.roomId) : QString();
        irCodeTableWidget->insertRow(kind);
        irCodeTableWidget->setItem(kind, TypeColumn, new QTableWidgetItem(kinds().at(kind).type));
        irCodeTableWidget->setItem(kind, CommentColumn, new QTableWidgetItem(row.comment));
        irCodeTableWidget->setItem(kind, StatusColumn, new QTableWidgetItem(row.enabled ? tr("Enable") : tr("Disable")));
        irCodeTableWidget->setItem(kind, RoomColumn, roomItem(name.isEmpty() ? tr("N/A") : name, row.roomId));
        irCodeCommentList << row.comment;
        irCodeRooms << row.roomId;
    }
    // A read removes no project row, also of a kind the device holds no code of.
    readyCodesRead = whole.keep();
    return true;
}

// Sends edited comments one at a time and stops at the first failure, but still rewrites the
// project for the rows the device took. If kinds 0, 1 and 2 are enabled and renamed and 1 fails, 0
// is rewritten, 1 and 2 keep their edit marks, and no success is reported.
void AutoIREmitterPage::saveTable()
{
    IrReadyCodeOps ops(IrSlotOps::forPage(this));
    QVector<Row> done;
    bool complete = true;
    bool edited = false;
    for (int i = 0; i < codeInputs.rows.size(); ++i) {
        const Row &row = codeInputs.rows.at(i);
        // Only what the user typed or picked goes out, as the code of what
        // its cell holds, also one typed back to what the read showed.
        const bool renamed = row.commentEdited;
        const bool roomPicked = row.roomPicked;
        // Set before the write, so a failed first comment is not taken for a save with nothing to
        // do.
        edited = edited || renamed || roomPicked;
        if (renamed) {
            if (!ops.writeComment(kinds().at(row.kind).code, row.comment)) {
                complete = false;
                break;
            }
            if (row.kind < irCodeCommentList.size())
                irCodeCommentList[row.kind] = row.comment;
            const int kind = row.kind;
            // Queued to the page's thread, which owns the widget. The kind is copied because the
            // lambda runs later, when the loop's row reference may no longer hold.
            QMetaObject::invokeMethod(this, [this, kind] { unmarkSaved(kind, true, false); }, Qt::QueuedConnection);
        }
        // A kind the user left as it was keeps its project rows whole, and so
        // does a disabled one, whose room cannot be picked.
        if (row.enabled && (renamed || roomPicked))
            done << row;
    }
    if (!edited) {
        report(nothingToSave(), InfoTip);
        return;
    }
    // The rows the device took keep their project rows in step.
    const bool written = done.isEmpty() || IrReadyCodeProject(target().subnetId, target().deviceId).rewrite(done, codeInputs.rows);
    // The room list and the room marks follow only a successful project write. After a failure the
    // picked rooms stay marked, and the next save tries them again.
    for (int i = 0; written && i < done.size(); ++i) {
        const int kind = done.at(i).kind;
        if (kind < irCodeRooms.size())
            irCodeRooms[kind] = done.at(i).roomId;
        if (done.at(i).roomPicked)
            QMetaObject::invokeMethod(this, [this, kind] { unmarkSaved(kind, false, true); }, Qt::QueuedConnection);
    }
    reportProject(written);
    // Success needs both halves: all edited comments taken by the device and the project written.
    if (complete && written)
        report(QStringLiteral("Success!"), InfoSuccess);
}

void AutoIREmitterPage::deleteCode()
{
    if (codeInputs.selected < 0)
        return;
    const Row &row = codeInputs.rows.at(codeInputs.selected);
    IrReadyCodeOps ops(IrSlotOps::forPage(this));
    // If the device refuses, neither the table nor the project is changed.
    if (!ops.deleteCode(kinds().at(row.kind).code))
        return;
    // Copied by value because the queued lambda may run after this function has returned. It finds
    // the row by type, since sorting may have moved it.
    const QString type = kinds().at(row.kind).type;
    QMetaObject::invokeMethod(
        this,
        [this, type] {
            for (int at = 0; at < irCodeTableWidget->QTableWidget::rowCount(); ++at) {
                if (cellText(at, TypeColumn) != type)
                    continue;
                irCodeTableWidget->QTableWidget::setItem(at, StatusColumn, new QTableWidgetItem(tr("Disable")));
                irCodeTableWidget->QTableWidget::setItem(at, RoomColumn, roomItem(tr("N/A"), -1));
            }
        },
        Qt::QueuedConnection);
    // The project gets the rows as they stand after the deletion, with this kind disabled;
    // codeInputs itself is not changed.
    QVector<Row> after = codeInputs.rows;
    after[codeInputs.selected].enabled = false;
    const bool written = IrReadyCodeProject(target().subnetId, target().deviceId).remove(row.kind, after);
    reportProject(written);
    // The code is gone from the device by now, so a failed project write shows its own message in
    // place of the success.
    if (written)
        report(QStringLiteral("Success!"), InfoSuccess);
}
