/*
 * Shows a panel's numbered messages and saves their texts, their rooms and, where the page has
 * them, their pictures. The spec picks the form: a table edited in its own cells, or a list of
 * numbers beside line editors and a room box. A read collects texts and records and posts them to
 * the page's thread, where one row index serves the table and both lists. A save is checked and
 * copied into pending members on the button press, and its job works from those copies alone.
 * Marks on the editors tell what the user changed, so untouched text isn't sent.
 */
#include "messagepage.h"

#include "globals.h"
#include "keypictures.h"
#include "multilistctrl.h"
#include "panelops.h"
#include "projectids.h"
#include "projectrows.h"
#include "settings.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

// The limit itself is still offered: 511.gif is listed and 512.gif is left out.
constexpr int lastOffered = 511;

// A cell that was never filled has no item and reads as empty text, which callers that want a
// number turn into 0.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

// Numbers are padded to three digits, so 7 becomes 007.gif; the same form is compared with the
// preview's file names in pushButtonApply_clicked.
QString pictureName(int number)
{
    return QString::asprintf("%03d.gif", number);
}

} // namespace

const QString MessagePage::contentEmpty = QStringLiteral("The message content can not be empty!");

MessagePage::MessagePage(const MessagePageSpec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
{
    nameTabPage(spec.className);
    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    grid->addWidget(buildDeviceSelector(), 0, 0, 1, spec.pictures ? 3 : 2);
    // Made before the branch because both forms place this one button, each in a layout of its
    // own.
    pushButtonMessage = new QPushButton(tr("Save"), this);

    if (spec.inPlace) {
        auto *group = new QGroupBox(tr("Message"), this);
        auto *column = new QVBoxLayout(group);
        editTable = new MultiListCtrl(3);
        editTable->setParent(group);
        editTable->setColumnCount(3);
        editTable->setHorizontalHeaderLabels({tr("NO."), tr("Message"), tr("Room")});
        editTable->setColumnWidth(0, 150);
        editTable->setColumnWidth(1, 350);
        editTable->horizontalHeader()->setStretchLastSection(true);
        // Sorting stays off because a row's index is also its index in texts and records; a sorted
        // table would save a text under another message.
        editTable->setSortable(false);
        auto *saveRow = new QHBoxLayout;
        saveRow->addStretch(1);
        saveRow->addWidget(pushButtonMessage);
        column->addLayout(saveRow);
        column->addWidget(editTable);
        grid->addWidget(group, 1, 0, 1, 2);
        // The reading and clearing code works through this pointer and needs no knowledge of which
        // form was built.
        messageTableWidget = editTable;
        addTable(editTable);
        connect(editTable, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
                &MessagePage::cellWidgetComboBoxCurrentIndexChanged);
    } else {
        auto *tableGroup = new QGroupBox(this);
        messageTableWidget = new ThreadTableWidget(0, 1, tableGroup);
        messageTableWidget->setHorizontalHeaderLabels({tr("NO.")});
        messageTableWidget->horizontalHeader()->setStretchLastSection(true);
        messageTableWidget->setSortable(false);
        (new QVBoxLayout(tableGroup))->addWidget(messageTableWidget);
        grid->addWidget(tableGroup, 1, 0);

        auto *linesGroup = new QGroupBox(this);
        auto *lines = new QGridLayout(linesGroup);
        for (int i = 0; i < spec.lines; ++i) {
            auto *edit = new ThreadLineEdit(linesGroup);
            // The cap counts bytes and not characters, since a line has a fixed width in the
            // record: 16 bytes hold 16 ASCII letters but only five characters of three bytes each.
            TextCut::capUtf8Bytes(edit, spec.lineWidth);
            lineEdits << edit;
            UserMark::watch(edit);
            lines->addWidget(new QLabel(tr("Line %1:").arg(i + 1), linesGroup), i, 0);
            lines->addWidget(edit, i, 1);
        }
        lines->addWidget(pushButtonMessage, 0, 2, Qt::AlignRight);
        comboBoxRoom = new ThreadComboBox(linesGroup);
        comboBoxRoom->setEditable(false);
        comboBoxRoom->setMinimumWidth(200);
        UserMark::watch(comboBoxRoom);
        QStringList names;
        QStringList ids;
        projectRoomChoices(QStringLiteral("N/A"), names, ids);
        // The room's number is kept as the item's data, so showMessage finds a room by number
        // wherever it stands in the list.
        for (int i = 0; i < names.size(); ++i)
            comboBoxRoom->QComboBox::addItem(names.at(i), ids.at(i).toInt());
        // The lines take rows 0 to spec.lines - 1, so the room comes right below: with three lines
        // it is in row 3 and the stretch in row 4.
        lines->addWidget(new QLabel(tr("Room:"), linesGroup), spec.lines, 0);
        lines->addWidget(comboBoxRoom, spec.lines, 1);
        lines->setRowStretch(spec.lines + 1, 1);
        grid->addWidget(linesGroup, 1, 1);
    }

    if (spec.pictures) {
        auto *pictureGroup = new QGroupBox(this);
        auto *row = new QHBoxLayout(pictureGroup);
        auto *column = new QVBoxLayout;
        labelPicture = new ThreadLabel(pictureGroup);
        labelPicture->setFixedSize(64, 64);
        labelPicture->setAlignment(Qt::AlignCenter);
        labelPicture->setAutoFillBackground(true);
        labelPicture->QLabel::setPalette(windowPaletteDarkBlue);
        // Picture 0 stands here until showMessage or a saved picture replaces it.
        labelPicture->QLabel::setPixmap(QPixmap(KeyPictures::iconFolder() + pictureName(0)));
        labelPictureName = new ThreadLabel(pictureGroup);
        labelPictureName->setFixedHeight(20);
        labelPictureName->setAlignment(Qt::AlignCenter);
        labelPictureName->setTextFormat(Qt::PlainText);
        labelPictureName->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        pushButtonMore = new QPushButton(tr("More..."), pictureGroup);
        pushButtonApply = new QPushButton(tr("Apply"), pictureGroup);
        column->addWidget(labelPicture);
        column->addWidget(labelPictureName);
        column->addWidget(pushButtonMore);
        column->addWidget(pushButtonApply);
        column->addStretch(1);
        // Stays empty until "More..." is pressed, which spares loading the pictures for a page
        // where nobody picks one.
        listWidgetPreview = new QListWidget(pictureGroup);
        listWidgetPreview->setViewMode(QListView::IconMode);
        listWidgetPreview->setIconSize(QSize(64, 64));
        listWidgetPreview->setResizeMode(QListView::Adjust);
        listWidgetPreview->setMovement(QListView::Static);
        listWidgetPreview->setSpacing(10);
        row->addLayout(column);
        row->addWidget(listWidgetPreview, 1);
        grid->addWidget(pictureGroup, 1, 2);
        connect(pushButtonMore, &QPushButton::clicked, this, &MessagePage::pushButtonMore_clicked);
        connect(pushButtonApply, &QPushButton::clicked, this, &MessagePage::pushButtonApply_clicked);
    }
    grid->setRowStretch(1, 1);
    auto *outer = new QHBoxLayout(this);
    // The page's content and the empty space beside it share the width as widthShare to 1.
    outer->addLayout(grid, spec.widthShare);
    outer->addStretch(1);

    // The picture table is read first, and a failure there skips the messages. Its numbers are
    // also posted first, so they are in place when showMessage looks one up.
    addReadStep([this] { return (!spec.pictures || readPictureTable()) && readMessages(); });
    addJob(2, [this] { spec.inPlace ? saveAll() : saveSelected(); });
    addJob(3, [this] { savePicture(); });
    // The lines show the message the read brought: no input until it came whole.
    keepEditorsUntilRead({lineEdits.begin(), lineEdits.end()}, [this] { return messagesShown(); });
    connect(this, &MyDialog::dlgChanged, this, &MessagePage::setDlgChanged);
    connect(messageTableWidget, &QTableWidget::itemClicked, this, &MessagePage::messageTableWidgetItemClicked);
    connect(pushButtonMessage, &QPushButton::clicked, this, &MessagePage::pushButtonMessage_clicked);
}

// Editors are closed while their row still exists. With no rows left messagesShown() is false, so
// Save and Apply are refused until the next read.
void MessagePage::clearFields()
{
    if (editTable)
        editTable->closeOpenEditors();
    messageTableWidget->setRowCount(0);
    texts.clear();
    records.clear();
    for (ThreadLineEdit *edit : qAsConst(lineEdits))
        edit->setText(QString());
    if (comboBoxRoom)
        comboBoxRoom->setCurrentIndex(0);
}

// Byte 0 is the message number, so the text starts at 1; three lines of 16 bytes start at 1, 17
// and 33.
QStringList MessagePage::linesOf(const QByteArray &record) const
{
    QStringList lines;
    for (int i = 0; i < spec.lines; ++i)
        lines << Field::text(1 + i * spec.lineWidth, spec.lineWidth).decode(record).toString();
    return lines;
}

// Builds the record to send from the one held: raw is padded with zeros or cut to the full length,
// then the number and the changed lines are written over it. With three lines of 16 bytes that is
// 49 bytes. If raw was shorter than that, it can't vouch for any line and all of them are encoded
// from the texts.
QByteArray MessagePage::recordOf(int number, const QStringList &lines, const QVector<bool> &edited,
                                 const QByteArray &raw) const
{
    const int length = 1 + spec.lines * spec.lineWidth;
    QByteArray record = raw.leftJustified(length, '\0', true);
    // The number is set in any case, as a missing raw would leave a zero here.
    record[0] = char(number);
    for (int i = 0; i < spec.lines; ++i) {
        // A line the user left alone goes back as the bytes the panel holds;
        // one touched as the code of what its editor holds, also typed back
        // to what the read showed.
        if (!edited.value(i) && raw.size() >= length)
            continue;
        Field::text(1 + i * spec.lineWidth, spec.lineWidth).encode(record, lines.value(i));
    }
    return record;
}

// ---------------------------------------------------------------- reading

bool MessagePage::readPictureTable()
{
    const BusReply reply = call(MessageOps::readPictures);
    if (!check(reply, MessageOps::readPictures))
        return false;
    QVector<int> numbers;
    for (int k = 0; k < MessageOps::messages; ++k)
        numbers << MessageOps::pictureEntry(k).decode(reply.content()).toInt();
    // The vector is copied into the call, which runs later in the page's thread; the reading code
    // doesn't touch the member itself.
    QMetaObject::invokeMethod(this, [this, numbers] { pictureNumbers = numbers; }, Qt::QueuedConnection);
    return true;
}

// Fetches the messages one after the other and fills the table as it goes, while texts and records
// gather in local lists. These reach the members in one posted step, so the page sees the complete
// set or, after a failure, empty lists.
bool MessagePage::readMessages()
{
    // With no rows, messagesShown() is false from here on, so edits and saves are held off while
    // the read runs.
    messageTableWidget->setRowCount(0);
    QVector<QStringList> readTexts;
    QVector<QByteArray> readRecords;
    // The outer lambda refers to the local lists, but the posted one copies them at the moment
    // keep() is called. That is why the failure path empties the lists before calling it.
    const auto keep = [this, &readTexts, &readRecords] {
        QMetaObject::invokeMethod(
            this,
            [this, readTexts, readRecords] {
                texts = readTexts;
                records = readRecords;
            },
            Qt::QueuedConnection);
    };
    // The text bytes of one message without its number: two lines of 16 give 32.
    const int textBytes = spec.lines * spec.lineWidth;
    // Messages read one by one: after a failure none of them is shown or kept.
    WholeListRows rows(messageTableWidget);
    for (int n = 1; n <= MessageOps::messages; ++n) {
        // The text is as long as this panel's lines.
        const BusOperation operation = MessageOps::readMessage.numbered(n).replying(textBytes);
        const BusReply reply = call(operation, QByteArray(1, char(n)));
        if (!check(reply, operation)) {
            readTexts.clear();
            readRecords.clear();
            keep();
            return false;
        }
        // The number is put in front so that the record has the layout linesOf and recordOf work
        // with. A longer reply is cut; a shorter one stays short, which recordOf notices by its
        // size.
        const QByteArray record = QByteArray(1, char(n)) + reply.content().left(textBytes);
        const QStringList lines = linesOf(record);
        // Taken before the record is added, so the row and the record share one index, with
        // message 1 at 0.
        const int row = readRecords.size();
        messageTableWidget->insertRow(row);
        messageTableWidget->setItem(row, 0, ThreadTableWidget::readOnlyItem(QString::number(n)));
        if (spec.inPlace) {
            // The room comes from the project and not from the panel's reply. A negative number
            // means that none is set, and a room without a name also shows as "N/A".
            const int room = ProjectRows::messageRoom(target().subnetId, target().deviceId, n);
            const QString name = room >= 0 ? ProjectRows::roomName(room) : QString();
            auto *roomCell = ThreadTableWidget::readOnlyItem(name.isEmpty() ? QStringLiteral("N/A") : name);
            // The number goes with the cell, as the name alone would not tell the Save which room
            // is meant.
            roomCell->setData(Qt::UserRole, room);
            messageTableWidget->setItem(row, 1, ThreadTableWidget::readOnlyItem(lines.value(0)));
            messageTableWidget->setItem(row, 2, roomCell);
        }
        readTexts << lines;
        readRecords << record;
    }
    // Reached only when every message was read: the rows may stay, and the lists that belong to
    // them are posted.
    rows.keep();
    keep();
    if (spec.inPlace)
        return true;
    // A refresh returns to the message that was selected when it began; an index outside the list
    // falls back to the first message.
    int row = shownAtRead;
    if (row < 0 || row >= MessageOps::messages)
        row = 0;
    const int room = ProjectRows::messageRoom(target().subnetId, target().deviceId, row + 1);
    // Posted after keep()'s call and to the same object, so texts already holds the new messages
    // when showMessage takes its lines from it.
    QMetaObject::invokeMethod(
        this,
        [this, row, room] {
            selectedMessage = row;
            messageTableWidget->selectRow(row);
            showMessage(row, room);
        },
        Qt::QueuedConnection);
    return true;
}

// Job 1 is the page's read. The selection is noted before it starts, so the read doesn't have to
// ask for it while the user clicks on.
void MessagePage::captureInputs(int job)
{
    if (job == 1)
        shownAtRead = selectedMessage;
}

// Fills the editors with one message and then clears their marks. The order matters: the marks go
// last, so that what was just filled in counts as unedited. A row outside the lists gives empty
// lines.
void MessagePage::showMessage(int row, int room)
{
    const QStringList lines = texts.value(row);
    for (int i = 0; i < lineEdits.size(); ++i)
        lineEdits.at(i)->setText(lines.value(i));
    if (spec.pictures) {
        const QString name = pictureName(pictureNumbers.value(row));
        // A number the gallery lacks shows no picture, but its name.
        labelPicture->setPixmap(QPixmap(KeyPictures::iconFolder() + name));
        labelPictureName->setText(name);
    }
    // findData gives -1 for a room the box doesn't offer; the test below keeps that from blanking
    // the box.
    const int index = comboBoxRoom ? comboBoxRoom->findData(room) : -1;
    if (index >= 0)
        comboBoxRoom->setCurrentIndex(index);
    // What shows now is the panel's and the project's.
    for (ThreadLineEdit *edit : qAsConst(lineEdits))
        UserMark::clear(edit);
    if (comboBoxRoom)
        UserMark::clear(comboBoxRoom);
}

// ---------------------------------------------------------------- editing

bool MessagePage::messagesShown() const
{
    // The rows appear during the read but the records only with the posted step, so unequal counts
    // mean that the read isn't complete. The form with line editors needs a valid selection
    // besides.
    const int rows = messageTableWidget->QTableWidget::rowCount();
    return rows > 0 && rows == records.size() && (spec.inPlace || (selectedMessage >= 0 && selectedMessage < rows));
}

// The speaking form of messagesShown(), for presses and clicks that deserve an answer; the silent
// one serves the check that keeps the editors closed.
bool MessagePage::messagesRead()
{
    if (messagesShown())
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void MessagePage::messageTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    const int row = item->row();
    if (spec.inPlace) {
        // A click in the row being edited leaves its editors alone; opening them anew would close
        // the one in use.
        if (row != editTable->editingRow())
            openRowEditors(row);
        return;
    }
    if (!messagesRead() || row == selectedMessage)
        return;
    // Unsaved edits of the message shown before are dropped.
    selectedMessage = row;
    // The room is looked up again by the number in the cell, so a change in the project since the
    // read shows here.
    showMessage(row, ProjectRows::messageRoom(subnetId, deviceId, cellText(messageTableWidget, row, 0).toInt()));
}

// Moves the cell editors to another row, closing those of the row before. The room box is filled
// first and set to the cell's room afterwards, since the choice is found among its items.
void MessagePage::openRowEditors(int row)
{
    editTable->closeOpenEditors();
    // Filling the box and choosing its item can signal a change of index, which is no choice of
    // the user's. The flag makes the handler ignore it and falls back by itself on return.
    QScopedValueRollback<bool> opening(openingEditors, true);
    editTable->setColumnEditor(1, 0, 0, 0, QString(), spec.lineWidth, QString(), 0, 59, 0, 59, 0, 9, 0);
    editTable->createCellEditor(row, 1, MultiListCtrl::LineEditEditor);
    // Rooms added to the project meanwhile are offered too.
    QStringList names;
    QStringList values;
    projectRoomChoices(QStringLiteral("N/A"), names, values);
    // Kept in the order of the box's items, so the handler can turn an index into a room number.
    editorRooms.clear();
    for (const QString &id : qAsConst(values))
        editorRooms << id.toInt();
    editTable->createCellEditor(row, 2, MultiListCtrl::ComboBoxEditor);
    editTable->addComboItemsWithData(2, names, values);
    editTable->selectComboItemByData(row, 2);
}

// Stores the chosen room's number in the cell, where the Save looks for it. An index beyond
// editorRooms, or a change in another column, is ignored.
void MessagePage::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (!editTable || openingEditors || column != 2 || index < 0 || index >= editorRooms.size())
        return;
    if (QTableWidgetItem *cell = editTable->QTableWidget::item(editTable->editingRow(), 2))
        cell->setData(Qt::UserRole, editorRooms.at(index));
}

// Gathers and checks everything before a job is started, so a refusal leaves both the panel and
// the project as they were. The job then works from pending, whatever the user does to the page
// meanwhile.
void MessagePage::pushButtonMessage_clicked()
{
    if (pressWaitsForJob(sender()) || !messagesRead())
        return;
    QVector<Message> messages;
    if (spec.inPlace) {
        // The loop below reads the cells and not the editors, so open ones have to be closed
        // first.
        editTable->closeOpenEditors();
        for (int row = 0; row < records.size(); ++row) {
            const QTableWidgetItem *roomCell = editTable->QTableWidget::item(row, 2);
            const QVariant room = roomCell ? roomCell->data(Qt::UserRole) : QVariant();
            Message message{row, cellText(editTable, row, 0).toInt(), {cellText(editTable, row, 1)},
                            room.isValid() ? room.toInt() : -1};
            message.textEdited = editTable->cellEdited(row, 1);
            message.linesEdited = {message.textEdited};
            message.roomEdited = editTable->cellEdited(row, 2);
            // A message with a room needs a text, while one without a room may be empty. Each row
            // is checked, touched or not, and the first one that fails ends the Save.
            if (message.room >= 0 && message.texts.first().isEmpty()) {
                emit signalsMessage(
                    QStringLiteral("The comment of message no.%1 can not be empty!").arg(message.number), InfoFailure);
                return;
            }
            messages << message;
        }
    } else {
        Message message{selectedMessage, cellText(messageTableWidget, selectedMessage, 0).toInt(), {},
                        comboBoxRoom->currentData().toInt()};
        // Gives texts, linesEdited and marks one entry per line in the same order. The room's
        // serial is added behind them, and saveMessage relies on its being the last.
        for (ThreadLineEdit *edit : qAsConst(lineEdits)) {
            message.texts << edit->text();
            message.linesEdited << UserMark::isMarked(edit);
            message.textEdited = message.textEdited || message.linesEdited.last();
            message.marks << UserMark::serial(edit);
        }
        message.roomEdited = UserMark::isMarked(comboBoxRoom);
        message.marks << UserMark::serial(comboBoxRoom);
        // The lines are judged together, so one line with text is enough.
        if (message.room >= 0 && message.texts.join(QString()).isEmpty()) {
            emit signalsMessage(tr("The message content can not be empty!"), InfoFailure);
            return;
        }
        messages << message;
    }
    bool edited = false;
    QList<ProjectRow> keys;
    for (Message &message : messages) {
        // The held record travels with the message, so recordOf can keep the bytes of the
        // untouched lines.
        message.raw = records.value(message.row);
        edited = edited || message.textEdited || message.roomEdited;
        // Only messages with a change are checked for a clash, so an untouched one doesn't block
        // the Save.
        if (message.textEdited || message.roomEdited)
            keys << ProjectRows::messageRow(subnetId, deviceId, message.number);
    }
    // Nothing typed or picked: nothing goes out and no project row changes.
    if (!edited) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    // Two rows of a message the Save registers: refused before anything
    // goes out.
    const QString clash = ProjectRows::clash(keys);
    if (!clash.isEmpty()) {
        emit signalsMessage(clash, InfoFailure);
        return;
    }
    // Set only once every check has passed, so a refused press doesn't replace what an earlier one
    // left here.
    pending = messages;
    startSaveJob(2);
}

// Works in a fixed order: the panel, the project, then the marks. If the panel refuses the text,
// the project keeps its row and the marks stay, so the next Save tries again. A change of room
// alone sends nothing to the panel.
bool MessagePage::saveMessage(const Message &message)
{
    // A text the user typed goes out, also typed back to what it showed.
    if (message.textEdited) {
        const BusOperation &operation = spec.inPlace ? MessageOps::saveMessage : MessageOps::saveMessageContent;
        const QByteArray record = recordOf(message.number, message.texts, message.linesEdited, message.raw);
        if (!check(call(operation, record), operation))
            return false;
        // The panel has accepted the record, so it is held as the new state even if the project
        // step below fails.
        QMetaObject::invokeMethod(
            this,
            [this, message, record] {
                // A clear or a new read may have emptied the lists before this runs, hence the
                // check of the row.
                if (message.row < texts.size()) {
                    texts[message.row] = message.texts;
                    records[message.row] = record;
                }
            },
            Qt::QueuedConnection);
    }
    if (!ProjectRows::registerMessage(target().subnetId, target().deviceId, message.number, message.room,
                                      message.texts.join(QString()), message.textEdited, message.roomEdited)) {
        report(ProjectRowWriter::failureText(tr("The project could not be updated!")));
        return false;
    }
    // Saved: what the user changed is held now.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            // In the table both flags are simply dropped. The line editors and the room box go by
            // the serials noted at the press, so something typed while the save ran keeps its
            // mark.
            if (editTable) {
                editTable->setCellEdited(message.row, 1, false);
                editTable->setCellEdited(message.row, 2, false);
                return;
            }
            for (int i = 0; i < lineEdits.size() && i < message.marks.size(); ++i)
                UserMark::clearIf(lineEdits.at(i), message.marks.at(i));
            if (comboBoxRoom && !message.marks.isEmpty())
                UserMark::clearIf(comboBoxRoom, message.marks.last());
        },
        Qt::QueuedConnection);
    return true;
}

// pending holds the one selected message here. A failure has been reported by then, so only
// success is left to tell.
void MessagePage::saveSelected()
{
    if (!pending.isEmpty() && saveMessage(pending.first()))
        report(tr("Success!"), InfoSuccess);
}

// Stops at the first failure without undoing the messages before it. Their marks are already
// cleared, so the next Save doesn't send their texts again.
void MessagePage::saveAll()
{
    for (const Message &message : qAsConst(pending)) {
        if (!saveMessage(message))
            return;
    }
    report(tr("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------- pictures

void MessagePage::pushButtonMore_clicked()
{
    // The list is filled once; later presses find it filled and do nothing.
    if (!listWidgetPreview || listWidgetPreview->count() > 0)
        return;
    QStringList names;
    listFilesBySuffix(KeyPictures::iconFolder(), QStringLiteral("gif"), names);
    for (const QString &name : qAsConst(names)) {
        bool ok = false;
        // "012.gif" gives 12. A name without ".gif" in lower case is taken whole by left(-1),
        // fails to convert and is skipped like any other name that is no number.
        const int number = name.left(name.indexOf(QLatin1String(".gif"))).toInt(&ok);
        if (!ok || number > lastOffered)
            continue;
        // Passing the list to the constructor adds the item and makes the list its owner.
        auto *item = new QListWidgetItem(QIcon(KeyPictures::iconFolder() + name), name, listWidgetPreview);
        item->setBackground(QColor(2, 4, 117));
        item->setForeground(Qt::white);
    }
}

void MessagePage::pushButtonApply_clicked()
{
    if (!messagesRead())
        return;
    if (listWidgetPreview->count() == 0) {
        emit signalsMessage(tr("Thre preview list can not be empty,please clicked the button named more...!"),
                            InfoFailure);
        return;
    }
    const QListWidgetItem *chosen = listWidgetPreview->currentItem();
    if (!chosen) {
        emit signalsMessage(tr("Please select one item in the preview!"), InfoFailure);
        return;
    }
    // Names are compared and not numbers, which works because the label holds the three-digit form
    // of pictureName.
    if (chosen->text() == labelPictureName->text()) {
        emit signalsMessage(tr("The picture has not been changed!"), InfoFailure);
        return;
    }
    // The save writes the table for all messages, so it needs a complete set of numbers and not
    // just the one being changed.
    if (pressWaitsForJob(sender()) || pictureNumbers.size() != MessageOps::messages)
        return;
    // Row, picture and table are copied now, so selecting another message before the job runs
    // doesn't redirect the save.
    pendingPictureRow = selectedMessage;
    pendingPicture = chosen->text().left(chosen->text().indexOf(QLatin1String(".gif"))).toInt();
    pendingNumbers = pictureNumbers;
    startSaveJob(3);
}

// The panel takes the pictures as one table, so a single change sends every entry: the others go
// back with the numbers held at the press. The member is updated only after the panel has accepted
// it.
void MessagePage::savePicture()
{
    QVector<int> numbers = pendingNumbers;
    const int row = pendingPictureRow;
    if (row < 0 || row >= numbers.size())
        return;
    numbers[row] = pendingPicture;
    // The table starts as zeros, so bytes that no entry covers are sent as zero.
    QByteArray table(MessageOps::pictureTableBytes, '\0');
    for (int k = 0; k < numbers.size(); ++k)
        MessageOps::pictureEntry(k).encode(table, numbers.at(k));
    if (!check(call(MessageOps::savePictures, table), MessageOps::savePictures))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, numbers, row] {
            pictureNumbers = numbers;
            // The user may have moved to another message meanwhile; its picture is then left
            // standing, and the new one shows when this row is chosen again.
            if (row == selectedMessage) {
                const QString name = pictureName(numbers.at(row));
                labelPicture->setPixmap(QPixmap(KeyPictures::iconFolder() + name));
                labelPictureName->setText(name);
            }
        },
        Qt::QueuedConnection);
    report(tr("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------- members

MessageTemplate0::MessageTemplate0(QWidget *parent)
    : MessagePage({"MessageTemplate0", 3, 16, true, false, 9}, parent)
{
}

MessageTemplate1::MessageTemplate1(QWidget *parent)
    : MessagePage({"MessageTemplate1", 3, 16, false, false, 1}, parent)
{
}

// Two lines of 16 bytes make a record of 33 bytes with its number.
MessageTemplate2::MessageTemplate2(QWidget *parent)
    : MessagePage({"MessageTemplate2", 2, 16, false, false, 1}, parent)
{
}

// The in-place form shows and edits only one text per message, which fits the single line of 20
// bytes; the record is 21 bytes long.
MessageTemplate3::MessageTemplate3(QWidget *parent)
    : MessagePage({"MessageTemplate3", 1, 20, false, true, 1}, parent)
{
}
