#include "dalichannelcommenttemplates.h"

#include "daliops.h"
#include "editedcells.h"
#include "multilistctrl.h"
#include "projectids.h"
#include "projectrows.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum Column { ChannelColumn, CommentColumn, RoomColumn };

const DaliChannelCommentVariant template0{"DaliChannelCommentTemplate0", false};
const DaliChannelCommentVariant template1{"DaliChannelCommentTemplate1", true};

} // namespace

// A job still running ends before this page's values go: its reads and
// saves call into them.
DaliChannelCommentPage::~DaliChannelCommentPage()
{
    threadStop();
}

DaliChannelCommentPage::DaliChannelCommentPage(const DaliChannelCommentVariant &which, QWidget *parent)
    : DevicePage(parent)
    , variant(which)
{
    nameTabPage(variant.className);
    QGroupBox *select = buildDeviceSelector();
    auto *comments = new QGroupBox(tr("Channel Comment"), this);
    auto *commentsLayout = new QVBoxLayout(comments);
    pushButtonComment = new QPushButton(tr("Save"), comments);
    channelCommentTableWidget =
        Dali::threeColumnTable(comments, {tr("Channel NO."), tr("Comment"), tr("Room")}, 150, 350);
    commentsLayout->addWidget(pushButtonComment, 0, Qt::AlignRight);
    commentsLayout->addWidget(channelCommentTableWidget);
    addTable(channelCommentTableWidget);

    Dali::layOutTab(this, select, comments);

    addReadStep([this] {
        readChannelComments();
        return true;
    });
    addJob(SaveJob, [this] { save(); });

    connect(channelCommentTableWidget, &QTableWidget::itemClicked, this,
            &DaliChannelCommentPage::channelCommentTableWidgetItemClicked);
    connect(channelCommentTableWidget, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &DaliChannelCommentPage::cellWidgetComboBoxCurrentIndexChanged);
    connect(pushButtonComment, &QPushButton::clicked, this, &DaliChannelCommentPage::pushButtonComment_clicked);
    connect(this, &MyDialog::dlgChanged, this, &DaliChannelCommentPage::setDlgChanged);
}

void DaliChannelCommentPage::setDlgChanged()
{
}

void DaliChannelCommentPage::clearFields()
{
    channelCommentTableWidget->closeOpenEditors();
    commentsRead = false;
    readComments.clear();
    channelCommentTableWidget->QTableWidget::setRowCount(0);
}

void DaliChannelCommentPage::appendRow(const Row &row, const QString &roomName)
{
    // Every cell of a row, its room included, is there when the row shows.
    QMetaObject::invokeMethod(
        this,
        [this, row, roomName] {
            QTableWidget *table = channelCommentTableWidget;
            const int at = table->rowCount();
            table->insertRow(at);
            table->QTableWidget::setItem(at, ChannelColumn, new QTableWidgetItem(QString::number(row.channel)));
            table->QTableWidget::setItem(at, CommentColumn, new QTableWidgetItem(row.comment));
            auto *room = new QTableWidgetItem(roomName);
            room->setData(Qt::UserRole, row.room);
            table->QTableWidget::setItem(at, RoomColumn, room);
        },
        Qt::QueuedConnection);
}

bool DaliChannelCommentPage::readChannelComments()
{
    readComments.clear();
    // A channel that fails leaves none of the rows before it shown.
    WholeListRows whole(channelCommentTableWidget);
    for (int channel = 1; channel <= Dali::channels; ++channel) {
        const BusOperation operation = Dali::Ops::readChannelComment(variant.patientCommentRead).numbered(channel);
        Row row;
        if (!Dali::readComment(this, operation, channel, row.comment))
            return false;
        row.channel = channel;
        QString roomName;
        Dali::lightRoom(target().subnetId, target().deviceId, channel, row.room, roomName);
        appendRow(row, roomName);
        readComments << row.comment;
    }
    // After the rows' shows: the table now holds the whole record.
    QMetaObject::invokeMethod(this, [this] { commentsRead = true; }, Qt::QueuedConnection);
    return whole.keep();
}

void DaliChannelCommentPage::channelCommentTableWidgetItemClicked(QTableWidgetItem *item)
{
    MultiListCtrl *table = channelCommentTableWidget;
    if (!item || item->row() == table->editingRow() || pressWaitsForJob(sender()))
        return;
    table->closeOpenEditors();
    const int row = item->row();
    table->setColumnEditor(CommentColumn, 0, 0, 255, QString(), Dali::commentBytes, tr(":"), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, CommentColumn, MultiListCtrl::LineEditEditor);
    QStringList names;
    projectRoomChoices(QStringLiteral("N/A"), names, roomIds);
    table->setColumnEditor(RoomColumn, 0, 0, 255, QString(), 0, tr(":"), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, RoomColumn, MultiListCtrl::ComboBoxEditor);
    table->addComboItemsWithData(RoomColumn, names, roomIds);
    table->selectComboItemByData(row, RoomColumn);
}

void DaliChannelCommentPage::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    QTableWidgetItem *room = channelCommentTableWidget->QTableWidget::item(channelCommentTableWidget->editingRow(),
                                                                           RoomColumn);
    if (column != RoomColumn || !room || index < 0 || index >= roomIds.size())
        return;
    room->setData(Qt::UserRole, roomIds.at(index).toInt());
}

void DaliChannelCommentPage::pushButtonComment_clicked()
{
    MultiListCtrl *table = channelCommentTableWidget;
    // A read that stopped part-way shows some rows: they are no read of the block.
    if (!commentsRead || table->rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    table->closeOpenEditors();
    for (int row = 0; row < table->rowCount(); ++row) {
        const int room = table->QTableWidget::item(row, RoomColumn)->data(Qt::UserRole).toInt();
        if (room >= 0 && table->QTableWidget::item(row, CommentColumn)->text().isEmpty()) {
            emit signalsMessage(QStringLiteral("The comment of channel no.%1 can not be empty!")
                                    .arg(table->QTableWidget::item(row, ChannelColumn)->text()),
                                InfoFailure);
            return;
        }
    }
    startSaveJob(SaveJob);
}

void DaliChannelCommentPage::captureInputs(int job)
{
    if (job != SaveJob)
        return;
    rows.clear();
    QTableWidget *table = channelCommentTableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        rows << Row{table->QTableWidget::item(row, ChannelColumn)->text().toInt(),
                    table->QTableWidget::item(row, CommentColumn)->text(),
                    table->QTableWidget::item(row, RoomColumn)->data(Qt::UserRole).toInt(),
                    EditedCells::isEdited(table, row, CommentColumn), EditedCells::isEdited(table, row, RoomColumn)};
    }
}

void DaliChannelCommentPage::save()
{
    // Nothing typed or picked: nothing goes out and every light row stays.
    bool edited = false;
    for (const Row &row : qAsConst(rows))
        edited = edited || row.edited || row.roomEdited;
    if (!edited) {
        report(nothingToSave(), InfoTip);
        return;
    }
    const Dali::Caps caps = Dali::caps(target().deviceType, target().firmwareVersion);
    QVector<int> kinds;
    if (!Dali::readChannelKinds(this, caps, QStringLiteral("Get Channel Type"), kinds))
        return;
    // Every light is checked before anything changes.
    QVector<ProjectRows::LightRow> lights;
    for (const Row &row : qAsConst(rows)) {
        if (row.room < 0) {
            lights << ProjectRows::LightRow{row.channel, 0, row.comment, 0, row.room, row.edited, row.roomEdited};
            continue;
        }
        const int kind = row.channel >= 1 && row.channel <= Dali::channels ? kinds.at(row.channel - 1) : -1;
        if (kind < 0) {
            report(QStringLiteral("There are no devices associated with the channel no.%1!").arg(row.channel));
            return;
        }
        const int type = Dali::lightTypeFor(target().deviceType, kind);
        lights << ProjectRows::LightRow{row.channel, type, row.comment, Dali::lightUsId(type, row.channel), row.room,
                                         row.edited, row.roomEdited};
    }
    // Two rows of a light the Save writes: refused before a comment goes out.
    const QString clash = ProjectRows::clash(ProjectRows::lightKeys(target().subnetId, target().deviceId, lights));
    if (!clash.isEmpty()) {
        report(clash);
        return;
    }
    for (int i = 0; i < rows.size() && i < readComments.size(); ++i) {
        const Row &row = rows.at(i);
        // Only a comment the user edited is written.
        if (!row.edited)
            continue;
        const BusOperation operation = Dali::Ops::writeChannelComment.numbered(row.channel);
        // Edited: the code of what the cell holds, even a text typed back to
        // what the read showed.
        if (!check(call(operation, char(row.channel) + Dali::encodeComment(row.comment)), operation))
            return;
        QMetaObject::invokeMethod(
            this, [this, i] { EditedCells::mark(channelCommentTableWidget, i, CommentColumn, false); },
            Qt::QueuedConnection);
    }
    if (!ProjectRows::rewriteLights(target().subnetId, target().deviceId, lights)) {
        report(ProjectRowWriter::failureText(tr("The comments were saved, but the project could not be updated!")));
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (int i = 0; i < channelCommentTableWidget->rowCount(); ++i)
                EditedCells::mark(channelCommentTableWidget, i, RoomColumn, false);
        },
        Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

DaliChannelCommentTemplate0::DaliChannelCommentTemplate0(QWidget *parent)
    : DaliChannelCommentPage(template0, parent)
{
}

DaliChannelCommentTemplate1::DaliChannelCommentTemplate1(QWidget *parent)
    : DaliChannelCommentPage(template1, parent)
{
}
