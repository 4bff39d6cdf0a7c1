/*
 * Lets the user edit a table of numbered comments and sends each changed one as its own bus write,
 * stopping at the first that fails. Opening copies the rows of the source table; saving first
 * collects them through rowContent() into saveRows, which saveOwn() then works through. Accepted
 * comments go back to the source table and, for one device type, into the project. The scene,
 * sequence and area dialogs share all this and differ mainly in the Spec they pass.
 */
#include "commentdialogs.h"

#include "bytelist.h"
#include "channeloperations.h"
#include "devicecommon.h"
#include "multilistctrl.h"
#include "projectrowwriter.h"
#include "sceneoperations.h"
#include "sceneprojectrows.h"
#include "textnumbers.h"

#include <QGroupBox>
#include <QPointer>
#include <QTableWidget>

namespace {

// [area, sequence, 20-byte comment]
const BusOperation writeSequenceComment{BusOperation::Writes, QStringLiteral("Save Sequence Comment"), 0xF030, {}, 2, -1, 3, 2000, -1,
                                       QStringLiteral("Save the %1th Comment (Time Out)!")};

} // namespace

// The base is built before spec exists, so its arguments must come from declared.
CommentDialog::CommentDialog(const Spec &declared, QWidget *parent)
    : TableDialogFrame(declared.context, declared.title, {declared.numberHeader, tr("Comment")}, parent)
    , spec(declared)
{
    modifyBox->setTitle(spec.groupTitle);
    setColumnWidths({150});
    setStrategy(Strategy::Own);
}

// Scenes are addressed by number alone, without the area, and can update the project's scene rows.
SceneCommentDlg::SceneCommentDlg(QWidget *parent)
    : CommentDialog({"SceneCommentDlg", tr("Scene Comment"), tr("Modify Scene Comment"), tr("Scene NO."),
                     SceneOps::writeSceneComment, false, ProjectRows::Scenes, true},
                    parent)
{
}

// Sequences are addressed by area and number, and have no project rows.
SequenceCommentDlg::SequenceCommentDlg(QWidget *parent)
    : CommentDialog({"SequenceCommentDlg", tr("Sequence Comment"), tr("Modify Sequence Comment"),
                     tr("Sequence NO."), writeSequenceComment, true, ProjectRows::None, true},
                    parent)
{
}

// The last value turns the success message off: a good save only marks the rows unchanged.
AreaCommentDlg::AreaCommentDlg(QWidget *parent)
    : CommentDialog({"AreaCommentDlg", tr("Area Comment"), tr("Modify Area Comment"), tr("Area NO."),
                     ChannelOperations::writeAreaComment, true, ProjectRows::Areas, false},
                    parent)
{
}

// Opens without the "Current Area:" line that initDevice() adds. In both, markUnchanged() comes
// last so that the copied rows don't count as edits.
void AreaCommentDlg::loadAreas()
{
    showDevice();
    copySourceRows(-1);
    markUnchanged();
}

// Cuts or pads to exactly 20 bytes: "Hall" becomes 4 letters and 16 zeros.
QByteArray CommentDialog::heldComment(const QByteArray &content)
{
    return content.left(20).leftJustified(20, '\0');
}

void CommentDialog::initDevice()
{
    showDevice();
    addGeneralRow(tr("Current Area:"), currentAreaText);
    copySourceRows(-1);
    markUnchanged();
}

// Only the comment column gets an editor; the number in column 0 is what addresses the row on
// save.
void CommentDialog::openRowEditors(int row)
{
    commandTableWidget->setColumnEditor(1, 0, 0, 255, QString(), 20, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    commandTableWidget->createCellEditor(row, 1, MultiListCtrl::LineEditEditor);
}

// Works by side effect: row 0 starts a new list and each call adds one row, so rows must be
// visited from 0 upwards. The returned content is empty because saveOwn() reads saveRows instead.
QByteArray CommentDialog::rowContent(int row)
{
    if (row == 0)
        saveRows.clear();
    const QString text = cellText(row, 1);
    // The user's mark sends the comment as the code of what the cell holds,
    // also one typed back to what the read showed.
    saveRows.append(
        SaveRow{row, TextNumbers::leadingInt(cellText(row, 0)), text, remarkField(text), cellChanged(row, 1)});
    return QByteArray();
}

// Checks for project clashes before anything is sent, then writes the changed rows in order, then
// saves the project. If rows 1 to 3 are changed and row 2 fails, row 3 is never sent, the project
// gets row 1 only, and no success is reported.
void CommentDialog::saveOwn(const QVector<QByteArray> &rows)
{
    Q_UNUSED(rows)
    const bool dmx = spec.projectRows != ProjectRows::None && deviceType == SceneOps::dmxType;
    const SceneProjectRows project = spec.projectRows == ProjectRows::Areas
        ? SceneProjectRows::areas(subnetId, deviceId, SceneProjectRows::moduleSceneType)
        : SceneProjectRows::scenesOfArea(subnetId, deviceId, areaNo, SceneProjectRows::moduleSceneType);
    const QString projectFailed = tr("The project could not be updated!");
    SceneProjectRows::Comments typed;
    for (const SaveRow &row : qAsConst(saveRows)) {
        if (row.changed)
            typed.append(SceneProjectRows::Comment{row.number, row.text, true});
    }
    // A comment the project could not take is not sent either.
    const QString clash = dmx ? project.clash(typed) : QString();
    if (!clash.isEmpty()) {
        emit signalsMessage(clash, InfoFailure);
        return;
    }
    // Collects what the project may take: changed rows the device accepted, and unchanged rows
    // with text passed before the loop stopped.
    SceneProjectRows::Comments reached;
    bool complete = true;
    bool sent = false;
    for (const SaveRow &row : qAsConst(saveRows)) {
        if (row.changed) {
            sent = true;
            // For area 2 and number 5 the key is the bytes 2, 5, or just 5 when the write has no
            // area; the comment follows it.
            const QByteArray key =
                spec.keyedByArea ? byteList({char(areaNo), char(row.number)}) : QByteArray(1, char(row.number));
            const BusReply reply = callDevice(spec.write.numbered(row.number), subnetId, deviceId, key + row.field);
            if (reply.state() == BusReply::Cancelled) {
                // The cut row is named by the bus; the rows after it never went.
                for (const SaveRow &left : qAsConst(saveRows)) {
                    // Compares table positions, not comment numbers, and skips unchanged rows,
                    // which would not have been sent anyway.
                    if (left.changed && left.row > row.row)
                        noteNotSent(requestOf(spec.write.numbered(left.number).timeoutText()));
                }
                return;
            }
            if (!reply.ok()) {
                // The cell keeps the text the device still holds.
                emit signalsMessage(reply.message(spec.write.numbered(row.number)), InfoFailure);
                complete = false;
                break;
            }
            // Copies for the queued call, which runs after the loop has moved on. QPointer turns
            // null if the source table is deleted meanwhile.
            QPointer<QTableWidget> target = srcTable;
            const int index = row.row;
            const QString text = row.text;
            const QByteArray field = row.field;
            QMetaObject::invokeMethod(
                this,
                [this, target, index, text, field] {
                    // What the device now holds: the row is no edit any more.
                    if (index < commandTableWidget->rowCount())
                        clearChanges(index);
                    // The source row has the same index as the dialog's. Text and raw bytes are
                    // updated together, so the held bytes keep matching the text shown.
                    if (target && index < target->rowCount()) {
                        QTableWidgetItem *cell = target->item(index, 1);
                        if (!cell)
                            target->setItem(index, 1, cell = new QTableWidgetItem);
                        cell->setText(text);
                        cell->setData(heldCommentRole, field);
                    }
                },
                Qt::QueuedConnection);
        }
        // A comment the user typed names its row; one the user left empty is
        // no area or scene taken away.
        if (row.changed || !row.text.isEmpty())
            reached.append(SceneProjectRows::Comment{row.number, row.text, row.changed});
    }
    // Runs after a failed write too, so the project still gets the comments that reached the
    // device.
    if (dmx && !project.save(reached)) {
        emit signalsMessage(ProjectRowWriter::failureText(projectFailed), InfoFailure);
        return;
    }
    // The failed row has already been reported, so neither success nor "nothing sent" may follow.
    if (!complete)
        return;
    // A Save that sent nothing (a text typed and taken back) says so.
    if (!sent) {
        finishNothingSent();
    } else if (spec.successMessage) {
        finishSave();
    } else {
        // Posted like the cell updates above, so it runs on the GUI thread after them.
        QMetaObject::invokeMethod(this, [this] { markUnchanged(); }, Qt::QueuedConnection);
    }
}
