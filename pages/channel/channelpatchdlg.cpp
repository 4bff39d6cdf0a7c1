/*
 * Edits the table that assigns a channel to each dimmer, which the device stores as eight numbered
 * blocks. readPatch collects the blocks and publish hands them to the GUI side as patchTable, from
 * which the rows are filled. A save goes through captureInputs, which copies patchTable, the edits
 * and the blocks to send, so that savePatch works on fixed inputs. Reading must succeed before
 * Confirm, Initialize or Save will act, and patchRead records this.
 */
#include "channelpatchdlg.h"

#include "channeloperations.h"
#include "channelpage.h"
#include "multilistctrl.h"
#include "userprompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ChannelPatchDlg::ChannelPatchDlg(ChannelPage *opener)
    : ChannelDialog(opener, {tr("Patch"),
                             {tr("Synchronously Modify Channel No")},
                             tr("Modify Patch"),
                             {{tr("Dimmer NO"), 150}, {tr("Channel NO"), 0}}})
{
    auto *range = new QHBoxLayout;
    first = new QLineEdit(QStringLiteral("1"), this);
    last = new QLineEdit(QString::number(dimmers), this);
    confirm = new QPushButton(tr("Confirm"), this);
    range->addWidget(new QLabel(tr("Input Dimmer NO:"), this));
    range->addWidget(first);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(last);
    range->addWidget(confirm);
    addInputRow(range);
    initialize = addButton(tr("Initialize"));
    // Has to match the number under which savePatch is added below.
    saveJobNumber = 3;
    for (QLineEdit *field : {first, last}) {
        connect(field, &QLineEdit::textChanged, this, &ChannelPatchDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &ChannelPatchDlg::editingFinished);
    }
    connect(confirm, &QPushButton::clicked, this, &ChannelPatchDlg::pushButtonConfirm_clicked);
    connect(initialize, &QPushButton::clicked, this, &ChannelPatchDlg::pushButtonInitialize_clicked);
    connect(table, &QTableWidget::itemClicked, this, &ChannelPatchDlg::patchTableWidgetItemClicked);
    connect(table, &MultiListCtrl::cellWidgetTextCommitted, this, &ChannelPatchDlg::cellWidgetTextCommitted);
    addJob(1, [this] { readPatch(); });
    addJob(2, [this] { initializePatch(); });
    addJob(3, [this] { savePatch(); });
}

// Gives the initial assignment of one block: in block 0 the first 48 dimmers get the channel of
// their own number, so byte 0 is 1 and byte 47 is 48. All remaining bytes, and all other blocks,
// are 0.
QByteArray ChannelPatchDlg::initialBlock(int block)
{
    QByteArray bytes(blockSize, '\0');
    for (int i = 0; block == 0 && i < 48; ++i)
        bytes[i] = char(i + 1);
    return bytes;
}

// Opening the dialog also starts the first read, so the caller needs no separate refresh.
void ChannelPatchDlg::loadHeader()
{
    ChannelDialog::loadHeader();
    refresh();
}

// Drops unsaved edits together with the rows. patchTable is untouched, so Confirm can fill the
// table again without another read.
void ChannelPatchDlg::clearTable()
{
    changed = false;
    endRowEdit();
    table->QTableWidget::setRowCount(0);
}

void ChannelPatchDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    clearTable();
    startJob(1);
}

// Caps a number while it is typed. The setText call triggers this slot again, but the value then
// equals the limit and the recursion ends.
void ChannelPatchDlg::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && text.toInt() > dimmers)
        field->setText(QString::number(dimmers));
}

// The lower limit waits until editing ends, so the field can be empty for a moment while a new
// number is typed; an empty field counts as 0 and becomes 1.
void ChannelPatchDlg::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->text().toInt() < 1)
        field->setText(QStringLiteral("1"));
}

bool ChannelPatchDlg::refuseBeforeRead()
{
    if (patchRead)
        return false;
    emit signalsMessage(notReadYet, InfoFailure);
    return true;
}

// Compares the range after limiting both ends, as its users do. 5 to 5 is accepted as one dimmer,
// 6 to 5 is refused, and an empty last field counts as 0 and is refused too.
bool ChannelPatchDlg::refuseEmptyRange()
{
    if (qMin(last->text().toInt(), int(dimmers)) >= qMax(first->text().toInt(), 1))
        return false;
    emit signalsMessage(tr("The First Dimmer NO Should Be Less Than The Ending Dimmer NO."), InfoFailure);
    return true;
}

// Lists the chosen range from the bytes already read, without a bus call. Dimmer numbers start at
// 1 and bytes at 0, so 5 to 7 shows bytes 4 to 6.
void ChannelPatchDlg::pushButtonConfirm_clicked()
{
    if (refuseBeforeRead() || refuseEmptyRange())
        return;
    const int from = first->text().toInt();
    const int to = last->text().toInt();
    clearTable();
    // The cast to uchar matters where char is signed: byte 200 would otherwise appear as -56.
    for (int dimmer = qMax(from, 1); dimmer <= qMin(to, int(dimmers)); ++dimmer)
        appendRow({QString::number(dimmer), QString::number(uchar(patchTable.at(dimmer - 1)))});
}

void ChannelPatchDlg::pushButtonInitialize_clicked()
{
    // Asked after a running job, not over it.
    if (pressWaitsForJob(sender()) || refuseBeforeRead())
        return;
    if (UserPrompt::warning(this, QStringLiteral("warning"),
                            tr("Initialization will change patch setup, do you really want to initialize?"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    clearTable();
    startSaveJob(2);
}

void ChannelPatchDlg::pushButtonOk_clicked()
{
    if (refuseBeforeRead())
        return;
    // The open row edit is ended before changed is tested, so the test sees the final state.
    endRowEdit();
    // A range typed backwards writes nothing: the edits wait for a range
    // that names dimmers, and the Save says why.
    if (changed && refuseEmptyRange())
        return;
    startSave(3);
}

// Only the channel column gets an editor, limited to 0 through mostDimmer; the dimmer number
// identifies the row and stays fixed.
void ChannelPatchDlg::patchTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || !beginRowEdit(item->row()))
        return;
    table->setColumnEditor(1, 0, 0, mostDimmer, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(item->row(), 1, MultiListCtrl::LineEditEditor);
}

// With the synchronous box ticked, the value is copied to the other rows as well. Any commit marks
// the table as changed, even if the value is the same as before.
void ChannelPatchDlg::cellWidgetTextCommitted(int column, QString value)
{
    if (column == 1 && synchronous(0))
        copyToOtherRows(1, value);
    changed = true;
}

// Collects what a job needs from the widgets before it runs. Jobs 1 and 2 need no edits, so they
// leave after the reset.
void ChannelPatchDlg::captureInputs(int job)
{
    working = patchTable;
    edits.clear();
    if (job != 3)
        return;
    // Only channels the user changed are taken from the table; every other
    // dimmer keeps the byte the device holds.
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        const int dimmer = text(row, 0).toInt();
        if (dimmer < 1 || dimmer > dimmers || !edited(row, 1))
            continue;
        edits << qMakePair(dimmer, text(row, 1).toInt() & 0xFF);
    }
    // The blocks of the range typed, and every block holding an edit: an
    // edit the table shows outside the range is sent too.
    blocks = QVector<bool>(dimmers / blockSize, false);
    const int from = qMax(first->text().toInt(), 1);
    const int to = qMin(last->text().toInt(), int(dimmers));
    // The test of from against to is needed besides the block limits: 5 to 3 lies within block 0
    // at both ends and would otherwise mark it.
    for (int block = (from - 1) / blockSize; from <= to && block <= (to - 1) / blockSize; ++block)
        blocks[block] = true;
    for (const auto &edit : qAsConst(edits))
        blocks[(edit.first - 1) / blockSize] = true;
}

// Passes a result to the GUI thread, with the bytes captured by value. An incomplete result leaves
// the old patchTable in place, but patchRead then blocks its use until a read succeeds. With
// showRows false the table is left alone.
void ChannelPatchDlg::publish(const QByteArray &patch, bool complete, bool showRows)
{
    onGuiThread([this, patch, complete, showRows] {
        patchRead = complete;
        if (complete) {
            patchTable = patch;
        }
        if (!showRows)
            return;
        table->QTableWidget::setRowCount(0);
        for (int dimmer = 1; dimmer <= patch.size(); ++dimmer)
            appendRow({QString::number(dimmer), QString::number(uchar(patch.at(dimmer - 1)))});
    });
}

bool ChannelPatchDlg::readPatch()
{
    QByteArray patch;
    bool complete = true;
    for (int block = 0; block < 8 && complete; ++block) {
        BusReply reply = call(ChannelOperations::readPatch, QByteArray(1, char(block)));
        // The first byte of a reply repeats the block number. An answer for another block is
        // treated as refused, so its bytes cannot land at the wrong dimmers.
        if (reply.ok() && reply.byte(0) != block)
            reply = BusReply(BusReply::Refused);
        if (!check(reply, ChannelOperations::readPatch))
            complete = false;
        else
            patch += reply.content().mid(1, blockSize);
    }
    // The patch stands only whole: a read that stopped at a block shows
    // none of the blocks before it.
    publish(complete ? patch : QByteArray(), complete, true);
    return complete;
}

// Writes the eight initial blocks and then reads the patch back, so the table shows what the
// device holds and success is reported only after that read.
void ChannelPatchDlg::initializePatch()
{
    for (int block = 0; block < 8; ++block) {
        const QByteArray bytes = initialBlock(block);
        BusReply reply = call(ChannelOperations::initializePatch, QByteArray(1, char(block)) + bytes);
        if (reply.ok() && reply.byte(0) != block)
            reply = BusReply(BusReply::Refused);
        if (!check(reply, ChannelOperations::initializePatch)) {
            // Some blocks may already be rewritten, so the bytes held here no longer describe the
            // device; marking the patch unread forces a refresh before further edits.
            publish(QByteArray(), false, false);
            return;
        }
    }
    if (readPatch())
        report(QStringLiteral("Success!"), InfoSuccess);
}

void ChannelPatchDlg::savePatch()
{
    if (!changed)
        return;
    for (int block = 0; block < blocks.size(); ++block) {
        if (!blocks.at(block))
            continue;
        // A block is written whole, so it starts from the bytes last read and only the edited ones
        // are replaced.
        QByteArray bytes = working.mid(block * blockSize, blockSize);
        for (const auto &edit : qAsConst(edits)) {
            // Turns a dimmer number into a position within this block: dimmer blockSize + 1 gives
            // index 0 in block 1, and a negative index in block 2, which skips it.
            const int index = edit.first - 1 - block * blockSize;
            if (index >= 0 && index < blockSize)
                bytes[index] = char(edit.second);
        }
        BusReply reply = call(ChannelOperations::writePatch, QByteArray(1, char(block)) + bytes);
        if (reply.ok() && reply.byte(0) != block)
            reply = BusReply(BusReply::Refused);
        if (!check(reply, ChannelOperations::writePatch))
            return;
        // Each accepted block is recorded at once. If a later one fails, patchTable still matches
        // the blocks written so far, and changed stays set so that the next save sends the edits
        // again.
        working.replace(block * blockSize, blockSize, bytes);
        const QByteArray saved = working;
        onGuiThread([this, saved] { patchTable = saved; });
    }
    // Reached only when every marked block was accepted, so a partly failed save does not turn the
    // edits into the new baseline.
    savedAsBaseline();
    changed = false;
    report(QStringLiteral("Success!"), InfoSuccess);
}
