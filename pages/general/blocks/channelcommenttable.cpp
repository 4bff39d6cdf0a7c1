/*
 * Shows one row per channel, with the comment read from the device and the room looked up in the
 * project, and carries the user's edits back to both. read() fills the rows and readBytes side by
 * side, and a click opens editors on one row. The Save button copies the cells into pending and
 * starts the job, and save() works from that copy rather than from the widgets. The table's
 * per-cell edit marks decide what is sent, and they are cleared through queued calls on this
 * object's thread. A save is refused until a read has run through to its end, which the complete
 * flag records.
 */
#include "channelcommenttable.h"

#include "devicepage.h"
#include "field.h"
#include "multilistctrl.h"
#include "outputoperations.h"
#include "projectids.h"
#include "projectrows.h"
#include "threadtablewidget.h"
#include "wholelistrows.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

namespace {
constexpr int commentColumn = 1;
constexpr int roomColumn = 2;
constexpr int commentWidth = 20;
const Field commentField = Field::text(0, commentWidth);

// A negative id and an id without a name both give "N/A", so the shown text cannot tell them
// apart. The id itself travels in the cell's UserRole data.
QString roomText(int roomId)
{
    const QString name = roomId >= 0 ? ProjectRows::roomName(roomId) : QString();
    return name.isEmpty() ? QStringLiteral("N/A") : name;
}
} // namespace

ChannelCommentTable::ChannelCommentTable(DevicePage *page, Layout layout)
    : QObject(page)
    , page(page)
    , layout(layout)
    , box(new QGroupBox(tr("Channel Comment"), page))
    , rows(new MultiListCtrl(15))
{
    auto *grid = new QGridLayout(box);
    auto *saveButton = new QPushButton(tr("Save"), box);
    rows->setParent(box);
    rows->setColumnCount(3);
    rows->setHorizontalHeaderLabels({tr("Channel NO."), tr("Comment"), tr("Room")});
    rows->setColumnWidth(0, 120);
    rows->setColumnWidth(1, layout.commentWidth);
    rows->horizontalHeader()->setStretchLastSection(true);
    rows->setMinimumHeight(160);
    grid->addWidget(saveButton, 0, 0, Qt::AlignRight);
    grid->addWidget(rows, 1, 0);
    connect(saveButton, &QPushButton::clicked, this, &ChannelCommentTable::pushButtonChannelComment_clicked);
    connect(rows, &QTableWidget::itemClicked, this, &ChannelCommentTable::channelCommentTableWidgetItemClicked);
    connect(rows, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &ChannelCommentTable::cellWidgetComboBoxCurrentIndexChanged);
    page->addReadStep([this] { return read(); }, box);
    page->addJob(layout.saveJob, [this] { save(); });
    // The keys are worked out from pending when the callback runs, not when it is registered, so
    // pending must be filled before the save job is started. Rows without an edit contribute no
    // key.
    page->addProjectKeys(layout.saveJob, [this] {
        QList<ProjectRow> keys;
        for (const Row &row : qAsConst(pending)) {
            // The explicit this-> is needed: plain page and layout would name the constructor's
            // parameters, which this lambda does not capture.
            if (row.edited || row.roomEdited)
                keys << ProjectRows::placedLight(this->page->subnetId, this->page->deviceId, row.channel,
                                                 row.roomId, row.roomEdited, this->layout.roomZero);
        }
        return keys;
    });
    page->addClearStep([this] { clear(); });
    page->addTable(rows);
}

// Resets the widgets and the read state together. read() appends to readBytes and inserts rows
// from 0, so both must be empty before it starts, and with complete false a Save is refused until
// the next full read.
void ChannelCommentTable::clear()
{
    rows->closeOpenEditors();
    rows->setRowCount(0);
    rows->clearEdited();
    readBytes.clear();
    complete = false;
}

bool ChannelCommentTable::read()
{
    // A channel that fails leaves none of the rows before it shown.
    WholeListRows whole(rows);
    // Channels count from 1 and rows from 0, so channel 3 lands in row 2 and in readBytes[2].
    // save() relies on the same pairing.
    for (int channel = 1; channel <= layout.channels; ++channel) {
        const BusOperation operation = OutputOperations::readChannelComment.numbered(channel);
        const BusReply reply = page->call(operation, QByteArray(1, char(channel)));
        if (!page->check(reply, operation))
            return false;
        const QByteArray bytes = reply.content().left(commentWidth);
        const QString comment = commentField.decode(bytes).toString();
        // The room comes from the project, not from the device's reply, and layout.roomZero has to
        // be the same value here as in the room list and the save.
        const int roomId =
            ProjectRows::lightRoom(page->target().subnetId, page->target().deviceId, channel, layout.roomZero);
        const int row = channel - 1;
        rows->insertRow(row);
        rows->setItem(row, 0, new QTableWidgetItem(QString::asprintf("%d", channel)));
        rows->setItem(row, commentColumn, new QTableWidgetItem(comment));
        auto *room = new QTableWidgetItem(roomText(roomId));
        // The save takes the room from this data and not from the text, which is only for display.
        room->setData(Qt::UserRole, roomId);
        rows->setItem(row, roomColumn, room);
        readBytes << bytes;
    }
    // Once the rows have landed, what they show is the device's.
    QMetaObject::invokeMethod(this, [this] { rows->clearEdited(); }, Qt::QueuedConnection);
    // Reached only when each channel has answered; an early return above leaves the flag as
    // clear() set it.
    complete = true;
    return whole.keep();
}

void ChannelCommentTable::channelCommentTableWidgetItemClicked(QTableWidgetItem *item)
{
    // A null item gives row -1 and is ignored. A click in the row already being edited is ignored
    // too, so its open editors stay as they are.
    const int row = item ? item->row() : -1;
    if (row < 0 || row == rows->editingRow())
        return;
    rows->closeOpenEditors();
    rows->setColumnEditor(commentColumn, 0, 0, 255, QString(), 20, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    rows->createCellEditor(row, commentColumn, MultiListCtrl::LineEditEditor);
    // The rooms as the project has them now.
    QStringList names;
    QStringList ids;
    // names and ids run in parallel: the position in the combo box is the position in ids. The
    // change handler builds the list again with the same arguments to turn an index back into an
    // id.
    projectRoomChoices(QStringLiteral("N/A"), names, ids, layout.roomZero);
    rows->setColumnEditor(roomColumn, 0, 0, 255, QString(), 1000, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    rows->createCellEditor(row, roomColumn, MultiListCtrl::ComboBoxEditor);
    rows->addComboItemsWithData(roomColumn, names, ids);
    rows->selectComboItemByData(row, roomColumn);
}

// Stores the picked room's id in the cell. With ids 4 and 7 in the list, index 1 stores 7, while
// an index past the end stores -1, which means no room.
void ChannelCommentTable::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const int row = rows->editingRow();
    if (column != roomColumn || row < 0 || index < 0)
        return;
    QStringList names;
    QStringList ids;
    projectRoomChoices(QStringLiteral("N/A"), names, ids, layout.roomZero);
    if (QTableWidgetItem *cell = rows->item(row, roomColumn))
        cell->setData(Qt::UserRole, index < ids.size() ? ids.at(index).toInt() : -1);
}

void ChannelCommentTable::pushButtonChannelComment_clicked()
{
    if (page->pressWaitsForJob(sender()))
        return;
    // Only what was read whole can be written back.
    if (rows->rowCount() == 0 || !complete) {
        emit page->signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    // The cells are read below, and an item's text is that of the cell, not of an editor lying
    // over it, so the editors are closed first.
    rows->closeOpenEditors();
    // Collected apart from pending, so that a refused row leaves the previous snapshot whole
    // instead of half replaced.
    QVector<Row> taken;
    for (int row = 0; row < rows->rowCount(); ++row) {
        Row one;
        one.channel = rows->cellValue(row, 0).toInt();
        one.comment = rows->item(row, commentColumn) ? rows->item(row, commentColumn)->text() : QString();
        one.roomId = rows->item(row, roomColumn) ? rows->item(row, roomColumn)->data(Qt::UserRole).toInt() : -1;
        one.edited = rows->cellEdited(row, commentColumn);
        one.roomEdited = rows->cellEdited(row, roomColumn);
        // A channel with a room needs a comment, whether or not the user edited the row. Channel 3
        // with room 5 and no comment is refused; with room -1 it passes. Room 0 counts as a room.
        if (one.roomId >= 0 && one.comment.isEmpty()) {
            emit page->signalsMessage(QString::asprintf("The comment of channel no.%d can not be empty!", one.channel),
                                      InfoFailure);
            return;
        }
        taken << one;
    }
    pending = taken;
    // Comes after pending is set, because both the project keys and save() read it.
    page->startSaveJob(layout.saveJob);
}

void ChannelCommentTable::save()
{
    // The homepage as the Saves before this one left it (another window's
    // it waited behind among them): no comment goes out for rows that would
    // put a room light beside its tile or a light past the homepage's limit.
    QVector<ProjectRows::RoomPick> picks;
    // All rows are passed, not just the edited ones; the flag in each pick tells which rooms the
    // user changed.
    for (const Row &row : qAsConst(pending))
        picks << ProjectRows::RoomPick{row.channel, row.roomId, row.roomEdited};
    const QString refused = ProjectRows::homepageSaveRefusal(page->target().subnetId, page->target().deviceId, picks,
                                                             layout.roomZero);
    if (!refused.isEmpty()) {
        page->report(refused);
        return;
    }
    QVector<ProjectRows::DeviceLight> lights;
    QVector<int> written;
    // The index i stands for the row, the readBytes entry and channel i + 1 at once; the second
    // bound keeps readBytes[i] within range.
    for (int i = 0; i < pending.size() && i < readBytes.size(); ++i) {
        const Row &row = pending.at(i);
        // A comment the user left alone is the device's: nothing to write.
        if (row.edited) {
            // The request is the channel byte followed by the encoded comment, so for i = 2 it
            // begins with 3.
            QByteArray content(1, char(i + 1));
            // Touched, it goes out as the code of what its cell holds.
            QByteArray text;
            commentField.encode(text, row.comment);
            content += text;
            const BusOperation operation = OutputOperations::writeChannelComment.numbered(i + 1);
            BusReply reply = page->call(operation, content);
            // The first failure ends the save before the project is touched. If channels 1, 2 and
            // 5 were edited and 5 fails, 1 and 2 lose their marks, while 5 keeps its own and goes
            // out again with the next Save.
            if (!page->check(reply, operation)) {
                unmark(written);
                return;
            }
            // The device holds what went out: the next Save's baseline.
            readBytes[i] = text;
            written << i;
        }
        // An entry is made for unedited rows as well; remarkEdited and roomEdited tell them from
        // the changed ones.
        ProjectRows::DeviceLight light{row.channel, layout.lightType, row.comment, row.roomId, false};
        light.remarkEdited = row.edited;
        light.roomEdited = row.roomEdited;
        lights << light;
    }
    // Done before the project is written, since these marks follow what the device holds. The room
    // marks are cleared only after replaceLights() succeeds.
    unmark(written);
    // Nothing the user changed: the project stays as it is.
    const bool touched = std::any_of(pending.cbegin(), pending.cend(),
                                     [](const Row &row) { return row.edited || row.roomEdited; });
    if (!touched) {
        page->report(MyDialog::nothingToSave(), InfoTip);
        return;
    }
    if (!ProjectRows::replaceLights(page->target().subnetId, page->target().deviceId, lights, layout.roomZero)) {
        page->report(
            ProjectRowWriter::failureText(tr("The comments were saved, but the project could not be updated!")));
        return;
    }
    // The rooms picked are the project's now.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (int row = 0; row < rows->rowCount(); ++row)
                rows->setCellEdited(row, roomColumn, false);
        },
        Qt::QueuedConnection);
    page->report(QStringLiteral("Success!"), InfoSuccess);
}

// The list is captured by value because the queued call may run after the caller's vector is gone.
void ChannelCommentTable::unmark(const QVector<int> &written)
{
    // What was written is held now (the table is closed while a job runs).
    QMetaObject::invokeMethod(
        this,
        [this, written] {
            for (int row : written)
                rows->setCellEdited(row, commentColumn, false);
        },
        Qt::QueuedConnection);
}
