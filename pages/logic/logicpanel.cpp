/*
 * Builds the editor for a device's logic blocks and runs the jobs that read and save them. Buttons
 * and row picks first check on the GUI thread that the needed data was read, then start a job;
 * captureInputs copies what the widgets show into "in", and the job works from that copy and from
 * "block". Results return through onGui, whose queued calls run in the order they were posted. The
 * items' values lie in one flat array in the order of allItems, which building, showing, decoding
 * and comparing share. Number 0 stands for no block, as blocks count from 1.
 */
#include "logicpanel.h"

#include "zigbeecommandread.h"

#include "broadcastsocket.h"
#include "commandtabledialogs.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "globals.h"
#include "logicfields.h"
#include "logicoperations.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "setfunctiondialog.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "wholelistrows.h"
#include "zigbeecommandread.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidgetItem>

#include <algorithm>
#include <iterator>

namespace {

// Width of a comment on the bus. The editor's cap, the length asked of a reply and the bytes kept
// for an untouched comment depend on the same figure.
constexpr int commentBytes = 20;

// Trailing 0xFF is padding; the text ends at the first zero byte.
QString fieldText(const QByteArray &bytes)
{
    // Zero-filled and one byte longer than the most that is copied, so a comment that fills its 20
    // bytes still ends in a zero at buffer[20].
    char buffer[commentBytes + 1] = {};
    copyDeviceText(buffer, reinterpret_cast<const uchar *>(bytes.constData()), qMin(int(bytes.size()), commentBytes),
                   false);
    return QString::fromUtf8(buffer);
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A missing cell reads as empty text, which listedAt turns into block number 0.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Sorts the declared items, builds the four groups from them, takes a first baseline and registers
// the jobs last. The order matters: the baseline and the comment bindings use the editors of the
// groups, and the jobs hold those groups against input.
LogicPanel::LogicPanel(Declaration declaration, DevicePage &host, const Jobs &jobs)
    : QObject(&host)
    , pendingLogicRecord(256, '\0')
    , logicStatusBytes(maxBlocks, '\0')
    , host(host)
    , declared(std::move(declaration))
    , jobNumbers(jobs)
{
    // allItems keeps plain pointers in declaration order while declared.items owns the objects.
    // The casts rely on kind() telling the true type. The two inputs are filed by index modulo 2,
    // so two inputs whose indexes are both even would share a slot.
    for (const std::unique_ptr<LogicItem> &item : declared.items) {
        allItems << item.get();
        if (item->kind() == LogicItem::Kind::FlagA)
            flags[0] = static_cast<LogicFlagItem *>(item.get());
        else if (item->kind() == LogicItem::Kind::FlagB)
            flags[1] = static_cast<LogicFlagItem *>(item.get());
        else if (item->kind() == LogicItem::Kind::Input)
            inputs[static_cast<LogicInputItem *>(item.get())->index() % 2] = static_cast<LogicInputItem *>(item.get());
    }
    if (declared.relation) {
        // Added after the loop, since growing the vector while it is walked would invalidate the
        // walk. The pointers already in allItems stay good, because they point to the items and
        // not to the vector's slots. The relation thus comes last in the value array.
        declared.items.push_back(LogicItem::relation(declared.relationAt, declared.delayAt));
        allItems << declared.items.back().get();
    }

    groupLogic = buildLogicList();
    groupCondition = buildCondition();
    groupConditionStatus = buildConditionStatus();
    groupCommands = buildCommands();

    for (LogicItem *item : qAsConst(allItems)) {
        if (item->checkBox())
            connect(item->checkBox(), &QCheckBox::toggled, this, &LogicPanel::checkBoxLogic_toggled);
    }
    // Nothing has been read yet, so the baseline holds the widgets' starting values and
    // baselineRead is false for every item. buildRecord therefore keeps no bytes on their account.
    baseline = widgetValues();
    baselineRead = QVector<bool>(allItems.size(), false);
    for (int which = 0; which < 2; ++which) {
        if (flags[which])
            flagComments[which].value.bind(flags[which]->comment);
        if (inputs[which])
            inputComments[which].value.bind(inputs[which]->comment);
    }
    blockComment.value.bind(lineEditComment);
    // The selected block's comment and status show its list row: no input
    // while none is shown (not read, or emptied by a failed read).
    host.keepEditorsUntilRead({lineEditComment, comboBoxLogicStatus}, [this] { return listedShown; });
    addJobs();
}

LogicPanel::~LogicPanel() = default;

// A job that carries an agreed save is started as a save even if it only reads by itself: picking
// another block after answering Yes first writes the block being left.
void LogicPanel::startJob(int number)
{
    if (number <= 0)
        return;
    if (pendingSaveFlag || savesIn(number))
        host.startSaveJob(number);
    else
        host.startJob(number);
}

// startJob has already turned away numbers of 0 and less, so the entry of a job that is not
// offered cannot match here.
bool LogicPanel::savesIn(int number) const
{
    const int saves[] = {jobNumbers.saveStatus,          jobNumbers.saveComment,         jobNumbers.saveFlagComment[0],
                         jobNumbers.saveFlagComment[1],  jobNumbers.saveInputComment[0], jobNumbers.saveInputComment[1],
                         jobNumbers.saveLogic};
    return std::find(std::begin(saves), std::end(saves), number) != std::end(saves);
}

// A number of 0 or less leaves the job unregistered, the same rule by which startJob ignores it.
void LogicPanel::addJob(int number, std::function<void()> work)
{
    if (number > 0)
        host.addJob(number, std::move(work));
}

QGroupBox *LogicPanel::buildLogicList()
{
    auto *box = new QGroupBox(tr("Logic"), page());
    auto *grid = new QGridLayout(box);

    // Without this row the two range fields are not created. Code that reads them has to test
    // rangeRow first, as captureInputs does, which then lists from 1 to maxBlocks.
    if (declared.rangeRow) {
        auto *range = new QGridLayout;
        lineEditLogicFrom = new ThreadLineEdit(QStringLiteral("1"), page());
        lineEditLogicTo = new ThreadLineEdit(QStringLiteral("5"), page());
        pushButtonConfirm = new QPushButton(tr("Confirm"), page());
        range->addWidget(new QLabel(tr("Input Logic NO From:"), page()), 0, 0);
        range->addWidget(lineEditLogicFrom, 0, 1);
        range->addWidget(new QLabel(tr("To"), page()), 0, 2);
        range->addWidget(lineEditLogicTo, 0, 3);
        range->addWidget(pushButtonConfirm, 0, 4, Qt::AlignRight);
        range->setRowStretch(1, 1);
        LogicFields::Limits numbers = LogicFields::Limits::fixed(1, blockCount);
        // The upper limit is a function because the number of blocks depends on the device now
        // selected; the fixed limit of blockCount would hold for one kind only.
        numbers.max = [this] { return double(blocksNow()); };
        LogicFields::keepWithin(lineEditLogicFrom, numbers);
        LogicFields::keepWithin(lineEditLogicTo, numbers);
        LogicFields::keepOrdered(lineEditLogicFrom, lineEditLogicTo);
        grid->addLayout(range, 0, 0);
        connect(pushButtonConfirm, &QPushButton::clicked, this, &LogicPanel::pushButtonConfirm_clicked);
    }

    logicTableWidget = new ThreadTableWidget(0, 3, page());
    logicTableWidget->setHorizontalHeaderLabels({tr("Logic NO."), tr("Comment"), tr("Status")});
    logicTableWidget->setColumnWidth(0, 100);
    logicTableWidget->setColumnWidth(1, 200);
    logicTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    logicTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    logicTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are addressed by their place: a sort would move a block under another's row.
    logicTableWidget->setSortingEnabled(false);
    grid->addWidget(logicTableWidget, 1, 0);
    grid->setRowStretch(1, 1);

    auto *editor = new QGridLayout;
    comboBoxLogicStatus = new ThreadComboBox(page());
    // The order is relied on: index 0 is invalid and index 1 valid. writeStatus sends the index
    // itself as the status byte.
    comboBoxLogicStatus->addItems({tr("Invalid"), tr("Valid")});
    pushButtonLogicStatus = new QPushButton(tr("Save"), page());
    checkBoxLogicStatusSync = new ThreadCheckBox(tr("Modify Logic Status Synchronously"), page());
    lineEditComment = new ThreadLineEdit(page());
    // The cap counts UTF-8 bytes, not characters. Of characters that take three bytes each, six
    // fit into 20 bytes with 18, and a seventh would need 21.
    TextCut::capUtf8Bytes(lineEditComment, commentBytes);
    pushButtonComment = new QPushButton(tr("Save"), page());
    editor->addWidget(new QLabel(tr("Logic Status:"), page()), 0, 0);
    editor->addWidget(comboBoxLogicStatus, 0, 1);
    editor->addWidget(pushButtonLogicStatus, 0, 2, Qt::AlignRight);
    editor->addWidget(checkBoxLogicStatusSync, 1, 1);
    editor->addWidget(new QLabel(tr("Comment"), page()), 2, 0);
    editor->addWidget(lineEditComment, 2, 1);
    editor->addWidget(pushButtonComment, 2, 2, Qt::AlignRight);
    editor->setRowStretch(3, 1);
    grid->addLayout(editor, 2, 0);

    // The block shown is read again while its condition or commands are
    // not; the editors show the block a job works on until it ends.
    host.declareSelector(
        logicTableWidget, [this] { return selectedLogicRow; },
        [this] {
            const int shown = listedAt(selectedLogicRow).number;
            return shown != 0 && conditionReadNumber == shown && commandsReadNumber == shown;
        },
        [this](int row) { selectBlock(row); });
    // A header press sorts the list: the block shown is the entry, wherever
    // it now stands.
    host.followEntry(logicTableWidget, [this](int row) { selectedLogicRow = row; });
    connect(pushButtonLogicStatus, &QPushButton::clicked, this, &LogicPanel::pushButtonLogicStatus_clicked);
    connect(pushButtonComment, &QPushButton::clicked, this, &LogicPanel::pushButtonComment_clicked);
    return box;
}

// The items' boxes are built before the rooms are filled and the signals connected, since both use
// the editors of the flags and inputs. An item that returns no box takes no row, so row counts
// only the boxes placed.
QGroupBox *LogicPanel::buildCondition()
{
    auto *box = new QGroupBox(tr("Edit Condition"), page());
    auto *column = new QGridLayout(box);
    int row = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        if (QGroupBox *itemBox = item->build(page()))
            column->addWidget(itemBox, row++, 0);
    }
    fillRooms();
    for (int which = 0; which < 2; ++which) {
        LogicFlagItem *flagItem = flags[which];
        if (!flagItem)
            continue;
        connect(flagItem->saveComment, &QPushButton::clicked, this,
                which == 0 ? &LogicPanel::pushButtonFlagCommentA_clicked : &LogicPanel::pushButtonFlagCommentB_clicked);
        // The flag number chooses the comment read beside it (the number
        // the field shows, which may stand for one outside its range).
        host.declareSelector(flagItem->number, [this, which] { return flagCommentRead[which]; },
                             [this, which](int) { startJob(jobNumbers.readFlagComment[which]); });
    }
    for (int index = 0; index < 2; ++index) {
        if (inputs[index]) {
            connect(inputs[index]->saveComment, &QPushButton::clicked, this,
                    index == 0 ? &LogicPanel::pushButtonDigitalInputComment1_clicked
                               : &LogicPanel::pushButtonDigitalInputComment2_clicked);
        }
    }

    auto *buttons = new QHBoxLayout;
    if (declared.setFunction) {
        pushButtonSetFunction = new QPushButton(tr("Set Function"), page());
        buttons->addWidget(pushButtonSetFunction);
        connect(pushButtonSetFunction, &QPushButton::clicked, this, &LogicPanel::pushButtonSetFunction_clicked);
    }
    pushButtonRefreshLogic = new QPushButton(tr("Refresh Logic"), page());
    pushButtonLogic = new QPushButton(tr("Save Logic"), page());
    buttons->addWidget(pushButtonRefreshLogic);
    buttons->addWidget(pushButtonLogic);
    column->addLayout(buttons, row++, 0);
    column->setRowStretch(row, 1);
    connect(pushButtonRefreshLogic, &QPushButton::clicked, this, &LogicPanel::pushButtonRefreshLogic_clicked);
    connect(pushButtonLogic, &QPushButton::clicked, this, &LogicPanel::pushButtonLogic_clicked);
    return box;
}

// Both room selectors: "N/A", then the project's rooms, read once.
void LogicPanel::fillRooms()
{
    QStringList names;
    QStringList ids;
    projectRoomChoices(QStringLiteral("N/A"), names, ids);
    for (LogicFlagItem *flagItem : flags) {
        if (!flagItem)
            continue;
        // The room id is stored as the entry's data. roomOf reads it back and selectRoom searches
        // by it, so the visible name plays no part in what is saved.
        for (int i = 0; i < names.size(); ++i)
            flagItem->room->QComboBox::addItem(names.at(i), ids.at(i).toInt());
        // Its mark tells the user's own "N/A" from a room the list cannot show.
        UserMark::watch(flagItem->room);
    }
}

QGroupBox *LogicPanel::buildConditionStatus()
{
    auto *box = new QGroupBox(tr("Condition Status"), page());
    auto *grid = new QGridLayout(box);
    pushButtonRefreshSensorStatus = new QPushButton(tr("Refresh"), page());
    // Labels share their index with declared.statusLines and declared.statusGates. Later code
    // pairs the three by position, so a line added to one needs its place in the others.
    for (int line = 0; line < declared.statusLines.size(); ++line) {
        auto *label = new ThreadLabel(page());
        LogicFields::contrast(label);
        conditionStatusLabels << label;
        grid->addWidget(label, line, 0);
    }
    grid->addWidget(pushButtonRefreshSensorStatus, 0, 1, Qt::AlignRight);
    grid->setRowStretch(declared.statusLines.size(), 1);
    connect(pushButtonRefreshSensorStatus, &QPushButton::clicked, this,
            &LogicPanel::pushButtonRefreshSensorStatus_clicked);
    return box;
}

QGroupBox *LogicPanel::buildCommands()
{
    auto *box = new QGroupBox(tr("Commands"), page());
    auto *grid = new QGridLayout(box);
    commandTableWidget = new ThreadTableWidget(0, 8, page());
    commandTableWidget->setHorizontalHeaderLabels(
        {tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")});
    // Widths for the first seven columns; the eighth keeps the table's default.
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTableWidget->setColumnWidth(column, widths[column]);
    commandTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(commandTableWidget, 0, 0);
    grid->setRowStretch(0, 1);
    auto *buttons = new QHBoxLayout;
    pushButtonRefreshCommand = new QPushButton(tr("Refresh Command"), page());
    pushButtonCommand = new QPushButton(tr("Modify Command"), page());
    buttons->addWidget(pushButtonRefreshCommand);
    buttons->addWidget(pushButtonCommand);
    grid->addLayout(buttons, 1, 0);
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &LogicPanel::commandTableWidgetItemDoubleClicked);
    connect(pushButtonRefreshCommand, &QPushButton::clicked, this, &LogicPanel::pushButtonRefreshCommand_clicked);
    connect(pushButtonCommand, &QPushButton::clicked, this, &LogicPanel::pushButtonCommand_clicked);
    return box;
}

// The job map. "Pending" is the save the user agreed to when leaving a changed block.
void LogicPanel::addJobs()
{
    // The panel shows its reads in its own widgets: each group takes no
    // input until what is read into it has landed.
    host.addReadStep([this] { return readLogicTable(); }, groupLogic);
    // The condition, its status and the commands need a known block, which the reading of the list
    // chooses. The list step therefore stands first.
    host.addReadStep([this] { return readEditCondition(); }, groupCondition);
    host.addReadStep([this] { return readConditionStatus(); }, groupConditionStatus);
    host.addReadStep([this] { return readCommandList(); }, groupCommands);
    // Confirm and the picking of a block load all four groups anew, so both hold all four. The
    // single refresh jobs below hold just the group they fill.
    const QVector<QWidget *> shown{groupLogic, groupCondition, groupConditionStatus, groupCommands};
    for (QWidget *group : shown) {
        host.holdInJob(jobNumbers.confirm, group);
        host.holdInJob(jobNumbers.selectBlock, group);
    }
    host.holdInJob(jobNumbers.refreshLogic, groupCondition);
    host.holdInJob(jobNumbers.refreshConditionStatus, groupConditionStatus);
    host.holdInJob(jobNumbers.refreshCommands, groupCommands);
    for (int which = 0; which < 2; ++which)
        host.holdInJob(jobNumbers.readFlagComment[which], groupCondition);
    // The chain stops at the first step that returns false. The pending save stands first because
    // the reads after it replace the block and the editors that the save belongs to.
    addJob(jobNumbers.confirm, [this] {
        savePending() && readLogicTable() && readEditCondition() && readConditionStatus() && readCommandList();
    });
    addJob(jobNumbers.saveStatus, [this] { saveStatus(); });
    addJob(jobNumbers.saveComment, [this] { saveComment(); });
    for (int which = 0; which < 2; ++which) {
        addJob(jobNumbers.saveFlagComment[which], [this, which] {
            // Number and bytes are copied out of "in" so that what is held afterwards is exactly
            // what was sent, even if "in" has been refilled by the time the queued call runs.
            const int number = in.flagNumber[which];
            const QByteArray bytes = in.flagCommentBytes[which];
            if (!saveFlagComment(number, bytes))
                return;
            onGui([this, which, number, bytes, serial = in.flagCommentSerial[which]] {
                holdSaved(flagComments[which], number, bytes, serial);
            });
            host.report(QStringLiteral("Success!"), InfoSuccess);
        });
        addJob(jobNumbers.readFlagComment[which], [this, which] { readFlagCommentShown(which, in.flagNumber[which]); });
    }
    for (int index = 0; index < 2; ++index) {
        // An input comment is held under its index, 0 or 1, where a flag comment is held under the
        // flag number.
        addJob(jobNumbers.saveInputComment[index], [this, index] {
            const QByteArray bytes = in.inputCommentBytes[index];
            if (!saveInputComment(index, bytes))
                return;
            onGui([this, index, bytes, serial = in.inputCommentSerial[index]] {
                holdSaved(inputComments[index], index, bytes, serial);
            });
            host.report(QStringLiteral("Success!"), InfoSuccess);
        });
    }
    addJob(jobNumbers.refreshLogic, [this] { savePending() && readEditCondition(); });
    addJob(jobNumbers.saveLogic, [this] { saveLogic(); });
    // The keys are given as a function, since they depend on the flags captured for that
    // particular save.
    if (jobNumbers.saveLogic > 0)
        host.addProjectKeys(jobNumbers.saveLogic, [this] { return flagKeys(); });
    addJob(jobNumbers.refreshConditionStatus, [this] { readConditionStatus(); });
    addJob(jobNumbers.refreshCommands, [this] { readCommandList(); });
    addJob(jobNumbers.selectBlock, [this] {
        // A failed pending save keeps the block it was for selected and shown.
        if (!savePending()) {
            onGui([this] { logicTableWidget->selectRow(selectedLogicRow); });
            return;
        }
        // Up to here "block" is the row captureInputs found selected, which the pending save was
        // for. From here on it is the requested row. A request outside the list leaves blockKnown
        // false, and the reads below then fail without sending anything.
        blockRow = in.requestedRow;
        blockKnown = blockRow >= 0 && blockRow < in.rows.size();
        block = blockKnown ? in.rows.at(blockRow) : Listed();
        in.selectedRow = blockRow;
        const int row = blockRow;
        // Posted ahead of the calls from showSelectedLogic, so the selection has moved before the
        // new block's fields are shown.
        onGui([this, row] {
            selectedLogicRow = row;
            logicTableWidget->selectRow(row);
        });
        showSelectedLogic();
        readEditCondition() && readConditionStatus() && readCommandList();
    });
}

// GUI thread

void LogicPanel::onGui(std::function<void()> work)
{
    // Queued even when called from the GUI thread: the work does not run before control is back in
    // the event loop. A widget changed this way must not be read back right after posting. Calls
    // posted by one job run in the order they were posted.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

bool LogicPanel::present(const LogicItem *item, const DeviceState &state) const
{
    return item->present(state);
}

void LogicPanel::setDlgChanged()
{
    const DeviceState state = host.deviceState();
    // The firmware record is filled before the items are told of the change, because
    // firmwareChanged() takes no argument and has to find the new values in place. The items'
    // visibility is settled last.
    declared.firmware->deviceType = state.type;
    declared.firmware->version = state.version;
    declared.firmware->text = state.versionText;
    for (LogicItem *item : qAsConst(allItems))
        item->firmwareChanged();
    for (LogicItem *item : qAsConst(allItems)) {
        if (item->groupBox())
            item->groupBox()->setVisible(present(item, state));
    }
    // An empty gate means the line is shown on any device. The loop ends at the shorter of the two
    // lists, so labels without a gate stay as they are.
    for (int i = 0; i < declared.statusGates.size() && i < conditionStatusLabels.size(); ++i) {
        const Gate &gate = declared.statusGates.at(i);
        conditionStatusLabels.at(i)->setVisible(!gate || gate(state));
    }
}

// The count is forced into 1 to maxBlocks, so a declaration that returns 0 gives 1. Since
// logicStatusBytes is maxBlocks long, an index of block number minus 1 stays inside it.
int LogicPanel::blocksFor(const DeviceState &state) const
{
    return qBound(1, declared.blocks ? declared.blocks(state) : blockCount, maxBlocks);
}

// The short length applies only if the declaration can tell full records from short ones and says
// no for this device. Without such a test the record has its full length.
int LogicPanel::recordLengthFor(const DeviceState &state) const
{
    return declared.fullRecord && !declared.fullRecord(state) ? declared.shortRecordLength : declared.recordLength;
}

// Validity lies in one of two places: the top bit of a byte of its own if validAt is 0 or more,
// else validBit within the item mask, which is one or two bytes wide. An own byte of 0x80 is
// valid, one of 0x01 is not.
bool LogicPanel::recordValid(const QByteArray &record) const
{
    if (declared.validAt >= 0)
        return LogicRecord::byteAt(record, declared.validAt) & 0x80;
    const int mask = declared.maskBytes == 1 ? LogicRecord::byteAt(record, declared.maskAt)
                                             : LogicRecord::wordAt(record, declared.maskAt);
    return mask & declared.validBit;
}

// Besides what is shown, this forgets the firmware text, which setDlgChanged fills again for the
// next device.
void LogicPanel::clearFields()
{
    declared.firmware->text.clear();
    clearShown();
}

// Forgets both what the widgets show and what was known of it, so that no later check takes the
// old device's data as read. The block numbers go back to 0, which no listed block has.
void LogicPanel::clearShown()
{
    logicTableWidget->setRowCount(0);
    logicStatusBytes.fill('\0');
    pendingLogicRecord.fill('\0');
    baselineRecord.clear();
    baselineNumber = 0;
    baselineRead.fill(false);
    conditionReadNumber = 0;
    commandsReadNumber = 0;
    flagCommentRead[0] = flagCommentRead[1] = false;
    heldFlagBlock = 0;
    checkBoxLogicStatusSync->setChecked(false);
    lineEditComment->setText(QString());
    for (HeldComment *held : {&flagComments[0], &flagComments[1], &inputComments[0], &inputComments[1], &blockComment}) {
        // -1 and not 0, because index 0 is the first digital input and would match a comment
        // really held.
        held->number = -1;
        held->value.clear();
    }
    listedComments.clear();
    commandTableWidget->setRowCount(0);
    comboBoxLogicStatus->setCurrentIndex(-1);
    listedEmptied = false;
    listedShown = false;
    resetCondition();
    setConditionEnabled(false);
}

void LogicPanel::resetCondition()
{
    for (LogicItem *item : qAsConst(allItems))
        item->reset();
    for (ThreadLabel *label : qAsConst(conditionStatusLabels))
        label->setText(QString());
}

// Reads a block back from the table's texts. A row outside the table gives a default Listed. Any
// status text other than the translated "Invalid" counts as valid, and the comment's raw bytes are
// not filled in: they are kept in listedComments.
LogicPanel::Listed LogicPanel::listedAt(int row) const
{
    Listed listed;
    if (row < 0 || row >= logicTableWidget->rowCount())
        return listed;
    listed.number = cellText(logicTableWidget, row, 0).toInt();
    listed.comment = cellText(logicTableWidget, row, 1);
    listed.valid = cellText(logicTableWidget, row, 2) != tr("Invalid");
    return listed;
}

// Lays the items' values end to end. With items of 2 and 3 values the first takes places 0 and 1
// and the second 2 to 4. Code that walks the array must step by valueCount() over the same
// allItems order, for skipped items too.
LogicValues LogicPanel::widgetValues() const
{
    LogicValues values;
    for (LogicItem *item : qAsConst(allItems)) {
        const int at = values.size();
        values.resize(at + item->valueCount());
        item->take(values.data() + at);
    }
    return values;
}

// Tells whether an item belongs to the part being shown. For a record read in one go, all items
// belong to All and Earlier and none to Later. Otherwise the item's first byte decides: with
// laterRecordAt at 40, an item starting at byte 39 is Earlier and one at 40 is Later.
bool LogicPanel::inPart(const LogicItem *item, Part part) const
{
    if (part == Part::All || declared.laterRecordAt <= 0)
        return part != Part::Later;
    const int first = item->firstByte(declared.recordLength);
    return (first >= declared.laterRecordAt) == (part == Part::Later);
}

void LogicPanel::showValues(const LogicValues &values, Part part)
{
    int at = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        if (inPart(item, part))
            item->show(values.constData() + at);
        // Advanced also for an item of the other part; otherwise the next item would show its
        // neighbour's values.
        at += item->valueCount();
    }
}

// Builds the record for a listed row from the widgets: head, items, then the validity and the
// mask. It reads widgets, so it is called on the GUI thread, and jobs use the copy that
// captureInputs made. The validity comes from the table row, not from the status box beside it.
QByteArray LogicPanel::buildRecord(int row) const
{
    const Listed listed = listedAt(row);
    const DeviceState state = host.deviceState();
    const int length = recordLengthFor(state);
    QByteArray record = declared.head ? declared.head(listed.number - 1, length)
                                      : LogicRecord::head(listed.number - 1, length);
    record.resize(length);
    const bool ownValidByte = declared.validAt >= 0;
    // The valid bit starts off the mask only if it has no byte of its own. The items then add
    // their bits to the same variable.
    quint16 mask = listed.valid && !ownValidByte ? declared.validBit : 0;
    const LogicValues values = widgetValues();
    // Only the block the editors were shown from has bytes to keep.
    const bool known = listed.number == baselineNumber && baselineRecord.size() >= record.size()
                       && baseline.size() == values.size();
    int at = 0;
    for (int i = 0; i < allItems.size(); ++i) {
        const LogicItem *item = allItems.at(i);
        // An item the device lacks adds neither its bit nor its bytes.
        if (present(item, state)) {
            item->encode(values.constData() + at, record, mask);
            // A value the user left untouched goes out as last read or saved.
            if (known && baselineRead.value(i))
                item->keepUntouched(baselineRecord, values.constData() + at, record);
        }
        at += item->valueCount();
    }
    // Written after the items, since the mask is complete only once each present item has been
    // encoded.
    if (ownValidByte)
        LogicRecord::putByte(record, declared.validAt, listed.valid ? 0x80 : 0);
    if (declared.maskBytes == 1)
        LogicRecord::putByte(record, declared.maskAt, mask);
    else
        LogicRecord::putWord(record, declared.maskAt, mask);
    return record;
}

// Takes the snapshot a job works from, so that typing during the job cannot change what is sent.
// It starts from an empty Inputs, which also drops the rows, the pending save and the left-out
// comments of the job before.
void LogicPanel::captureInputs(int job)
{
    Q_UNUSED(job)
    in = Inputs();
    for (int row = 0; row < logicTableWidget->rowCount(); ++row)
        in.rows << listedAt(row);
    in.selectedRow = selectedLogicRow;
    in.requestedRow = requestedLogicRow;
    // A requested row serves one job only. Reset here, it cannot send a later job to a block
    // picked earlier.
    requestedLogicRow = -1;
    in.from = declared.rangeRow ? lineEditLogicFrom->text().toInt() : 1;
    in.to = declared.rangeRow ? lineEditLogicTo->text().toInt() : maxBlocks;
    // True only if the editors hold the condition of the selected block. writeStatusRecords uses
    // it to choose between the captured record and a fresh read.
    in.conditionRead = conditionReadNumber != 0 && conditionReadNumber == logicNumber();
    in.statusIndex = comboBoxLogicStatus->currentIndex();
    in.sync = checkBoxLogicStatusSync->isChecked();
    in.comment = lineEditComment->text();
    in.commentBytes = commentOut(blockComment, logicNumber(), in.comment);
    in.commentSerial = UserMark::serial(lineEditComment);
    in.values = widgetValues();
    for (LogicItem *item : qAsConst(allItems)) {
        // The serial of each editor's mark is kept so that a finished save clears only marks that
        // have not changed since.
        for (QWidget *editor : item->editors())
            in.serials.insert(editor, UserMark::serial(editor));
    }
    // Built before the flags are captured, because their numbers are taken from this record.
    in.record = recordShown();
    for (int which = 0; which < 2; ++which) {
        if (!flags[which])
            continue;
        in.flagComment[which] = flags[which]->comment->text();
        in.flagCommentSerial[which] = UserMark::serial(flags[which]->comment);
        in.flagNumber[which] = flagNumberOut(which, in.record);
        // A flag comment may be sent if the user edited it, or if the one shown was read for the
        // very number going out. Otherwise it belongs to another number, and sendWithComments
        // leaves it out.
        in.flagCommentGoes[which] =
            in.flagCommentSerial[which] != 0 || flagCommentShownFor(which, in.flagNumber[which]);
        in.flagCommentBytes[which] = commentOut(flagComments[which], in.flagNumber[which], in.flagComment[which]);
        // The number the block held before this save, known only if it was taken from this same
        // block. Without it the number now going out stands in, so the flag does not count as
        // renumbered.
        in.heldFlagNumber[which] =
            heldFlagBlock != 0 && heldFlagBlock == logicNumber() ? heldFlagNumber[which] : in.flagNumber[which];
        in.flagChecked[which] = flags[which]->checkBox()->isChecked();
        in.flagHeldTicked[which] = flagTickedAsHeld(which);
        in.flagTickMarked[which] = UserMark::isMarked(flags[which]->checkBox());
        in.room[which] = roomOf(which);
        in.roomPicked[which] = UserMark::isMarked(flags[which]->room);
        // A room a good Save sent is no edit of the next.
        in.serials.insert(flags[which]->room, UserMark::serial(flags[which]->room));
    }
    for (int index = 0; index < 2; ++index) {
        if (inputs[index]) {
            in.inputComment[index] = inputs[index]->comment->text();
            in.inputCommentSerial[index] = UserMark::serial(inputs[index]->comment);
            in.inputCommentBytes[index] = commentOut(inputComments[index], index, in.inputComment[index]);
        }
    }
    // The pending save goes with this job only.
    in.pending = pendingSaveFlag;
    // The buffer has a fixed size of 256 bytes; only the part that is this device's record is
    // taken.
    in.pendingRecord = pendingLogicRecord.left(recordLengthFor(host.deviceState()));
    pendingSaveFlag = false;
    // A job begins on the selected block. Only the job that picks a block and the reading of the
    // list move it on.
    blockRow = in.selectedRow;
    blockKnown = blockRow >= 0 && blockRow < in.rows.size();
    block = blockKnown ? in.rows.at(blockRow) : Listed();
}

// By the mark on its editor: untouched, the bytes held; touched, the code of
// its text, also one typed back to what the read showed. A comment held for
// another number than the one it goes out for holds nothing of it.
QByteArray LogicPanel::commentOut(const HeldComment &held, int number, const QString &text)
{
    const QByteArray typed = remarkField(text);
    return held.number == number ? held.value.out(typed) : typed;
}

void LogicPanel::holdRead(HeldComment &held, int number, const QByteArray &bytes)
{
    // The bytes of a read become the baseline. They are kept raw because a text decoded and
    // encoded again need not give the same bytes, for instance where the padding was 0xFF.
    held.number = number;
    held.value.read(bytes);
}

// The device took bytes: the next baseline, while it is of the same number.
void LogicPanel::holdSaved(HeldComment &held, int number, const QByteArray &bytes, quint64 serial)
{
    // A comment held for another number says nothing about this one, so it is dropped before the
    // saved bytes are taken over.
    if (held.number != number) {
        held.value.clear();
        held.number = number;
    }
    held.value.saved(bytes, serial);
}

// The selected block's comment as its row shows it, held as the row came
// (or as a save the row shows left it); the editor's mark is cleared.
void LogicPanel::showBlockComment(int number)
{
    blockComment.number = number;
    blockComment.value.clear();
    const auto listed = listedComments.constFind(number);
    if (listed == listedComments.constEnd() || listed->bytes.isEmpty()) {
        UserMark::clear(lineEditComment);
        return;
    }
    // First the bytes the row was read with, then those of a later save if they differ. An
    // untouched comment then goes out as the device last took it.
    blockComment.value.read(listed->bytes);
    if (listed->held != listed->bytes)
        blockComment.value.saved(listed->held);
}

// A read of the block shown needs no commands shown: a block picked whose
// read failed shows none, and a read again is the way out.
bool LogicPanel::dataRead(bool needsCommands)
{
    // Needs at least one listed row and a selection inside the list. Reads pass needsCommands as
    // false, because they are also the means of recovering after a failed read.
    const int rows = logicTableWidget->rowCount();
    if ((needsCommands && commandTableWidget->rowCount() < 1) || rows < 1 || selectedLogicRow < 0
        || selectedLogicRow >= rows) {
        emit host.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return false;
    }
    return true;
}

// Stops at the first edited item the device has and emits that item's text as a tip, so the call
// has a visible effect as well as a result. Edits in items the device lacks are ignored, as
// buildRecord leaves those items out too.
bool LogicPanel::checkConditionChanged()
{
    const DeviceState state = host.deviceState();
    for (LogicItem *item : qAsConst(allItems)) {
        if (present(item, state) && item->touched()) {
            emit host.signalsMessage(item->changedText(), InfoTip);
            return true;
        }
    }
    return false;
}

// Returns true only if a save is now pending. False covers unread editors, no edits, the answer No
// and a record that cannot be built, and in these cases the caller goes on without a save. Any
// older pending flag is dropped first.
bool LogicPanel::askToSave(int row)
{
    pendingSaveFlag = false;
    // Editors whose block was never read hold nothing to keep.
    if (conditionReadNumber == 0 || conditionReadNumber != listedAt(row).number)
        return false;
    if (!checkConditionChanged())
        return false;
    const auto answer = UserPrompt::warning(page(), QStringLiteral("warning"),
                                            tr("The data has been changed,do you want to save it?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes || !recordCanBeBuilt())
        return false;
    // Cleared before the record is laid over its start, so no bytes of a longer earlier record
    // remain behind it. The buffer keeps its length because as many bytes are replaced as are put
    // in.
    pendingLogicRecord.fill('\0');
    const QByteArray record = buildRecord(row);
    pendingLogicRecord.replace(0, record.size(), record);
    pendingSaveFlag = true;
    return true;
}

void LogicPanel::logicTableWidgetItemClicked(QTableWidgetItem *item)
{
    // A click on no item, or on one that has left its table, is passed on as row -1.
    host.pickSelector(logicTableWidget, item && item->tableWidget() ? item->row() : -1);
}

// The requested row is noted before anything else because captureInputs picks it up when the job
// starts. With a save agreed, the job moves the selection itself once the save has gone through;
// otherwise the selection moves here and there is no pending save.
void LogicPanel::selectBlock(int row)
{
    requestedLogicRow = row;
    // With a save agreed, the block left stays selected until it went through.
    if (selectedLogicRow >= 0 && askToSave(selectedLogicRow))
        logicTableWidget->selectRow(selectedLogicRow);
    else
        selectedLogicRow = row;
    startJob(jobNumbers.selectBlock);
}

// Reads the chosen range anew. The result of askToSave is not needed: an agreed save lies in
// pendingSaveFlag, which startJob and captureInputs both look at.
void LogicPanel::pushButtonConfirm_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (!dataRead(false))
        return;
    askToSave(selectedLogicRow);
    startJob(jobNumbers.confirm);
}

void LogicPanel::pushButtonRefreshLogic_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (!dataRead(false))
        return;
    askToSave(selectedLogicRow);
    startJob(jobNumbers.refreshLogic);
}

// Only the block the editors were read or saved from has a held tick.
bool LogicPanel::flagTickedAsHeld(int which) const
{
    if (!flags[which] || baselineNumber == 0 || baselineNumber != logicNumber())
        return false;
    // Walks to the flag's place in the value array. Its first value there is the tick, the same
    // place from which readConditionWhole takes flagChecked.
    int at = 0;
    for (int i = 0; i < allItems.size(); ++i) {
        if (allItems.at(i) == flags[which])
            return baselineRead.value(i) && baseline.value(at) != 0;
        at += allItems.at(i)->valueCount();
    }
    return false;
}

// Gives -1 for a flag the device page does not declare and 0 when nothing is selected. Callers
// therefore test for a value above 0 to find a real room.
int LogicPanel::roomOf(int which) const
{
    return flags[which] ? flags[which]->room->currentData().toInt() : -1;
}

// A comment is demanded only of a flag that will stand in the project: in a valid block, ticked
// and with a room. A ticked flag in room 3 with an empty comment is refused, while the same flag
// under "N/A" passes.
bool LogicPanel::commentsMissing(bool valid) const
{
    if (!valid)
        return false;
    static const char *const texts[] = {"The comment of flagA can not be empty!",
                                        "The comment of flagB can not be empty!"};
    for (int which = 0; which < 2; ++which) {
        const LogicFlagItem *flagItem = flags[which];
        if (flagItem && roomOf(which) > 0 && flagItem->checkBox()->isChecked() && flagItem->comment->text().isEmpty()) {
            emit host.signalsMessage(tr(texts[which]), InfoFailure);
            return true;
        }
    }
    return false;
}

void LogicPanel::pushButtonLogicStatus_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (!dataRead(true))
        return;
    if (comboBoxLogicStatus->currentIndex() < 0) {
        emit host.signalsMessage(tr("Please select logic status!"), InfoFailure);
        return;
    }
    // Index 1 is "Valid". Saving a block as invalid asks for no comments, since its flags keep no
    // row in the project.
    if (commentsMissing(comboBoxLogicStatus->currentIndex() > 0))
        return;
    startJob(jobNumbers.saveStatus);
}

void LogicPanel::pushButtonComment_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (dataRead(true))
        startJob(jobNumbers.saveComment);
}

void LogicPanel::pushButtonDigitalInputComment1_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    // A device without the inputs has nothing to save.
    if (inputs[0] && present(inputs[0], host.deviceState()) && dataRead(true))
        startJob(jobNumbers.saveInputComment[0]);
}

void LogicPanel::pushButtonDigitalInputComment2_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (inputs[1] && present(inputs[1], host.deviceState()) && dataRead(true))
        startJob(jobNumbers.saveInputComment[1]);
}

// A negative argument checks both flags, 0 or 1 just that one. A flag that is not declared counts
// as read.
bool LogicPanel::flagCommentsRead(int which) const
{
    for (int flag = 0; flag < 2; ++flag) {
        if ((which < 0 || which == flag) && flags[flag] && !flagCommentRead[flag]) {
            emit host.signalsMessage(DevicePage::notReadYet, InfoFailure);
            return false;
        }
    }
    return true;
}

// Empty if no listed row is selected, which flagNumberOut and writeStatusRecords can tell from a
// built record.
QByteArray LogicPanel::recordShown() const
{
    const bool shown = selectedLogicRow >= 0 && selectedLogicRow < logicTableWidget->rowCount();
    return shown ? buildRecord(selectedLogicRow) : QByteArray();
}

int LogicPanel::flagNumberOut(int which, const QByteArray &record) const
{
    // A number left as read is the one held.
    const bool inRecord = !record.isEmpty() && present(flags[which], host.deviceState());
    // The record is preferred because buildRecord puts back the held byte of an untouched number.
    // If a field can go no lower than 1 and the block holds 0, the field shows 1 but the record
    // still says 0.
    return inRecord ? flags[which]->numberIn(record) : flags[which]->number->text().toInt();
}

bool LogicPanel::flagCommentShownFor(int which, int number) const
{
    return flagCommentRead[which] && flagComments[which].number == number;
}

void LogicPanel::askFlagCommentSave(int which)
{
    if (!dataRead(true) || !flagCommentsRead(which))
        return;
    // A number typed and not picked has had no comment read: the one shown
    // is another number's.
    if (!flagCommentShownFor(which, flagNumberOut(which, recordShown()))) {
        emit host.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    // By now the list, the flag's comment and the number it was read for have all been checked, so
    // the comment in the editor belongs to the number the job will send.
    startJob(jobNumbers.saveFlagComment[which]);
}

void LogicPanel::pushButtonFlagCommentA_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    askFlagCommentSave(0);
}

void LogicPanel::pushButtonFlagCommentB_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    askFlagCommentSave(1);
}

// The checks go from what was read to what was typed, and each ends the press with nothing sent.
// The validity used for the comment check is that of the list row, the same one buildRecord puts
// into the record.
void LogicPanel::pushButtonLogic_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (!dataRead(true))
        return;
    // The editors of a block whose read failed hold no values of it; a flag
    // whose comment read failed holds no comment of its number.
    if (conditionReadNumber != logicNumber()) {
        emit host.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    if (!flagCommentsRead())
        return;
    // Checked here, before anything is sent.
    if (!recordCanBeBuilt() || commentsMissing(listedAt(selectedLogicRow).valid))
        return;
    startJob(jobNumbers.saveLogic);
}

void LogicPanel::pushButtonRefreshSensorStatus_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (dataRead(false))
        startJob(jobNumbers.refreshConditionStatus);
}

void LogicPanel::pushButtonRefreshCommand_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (dataRead(false))
        startJob(jobNumbers.refreshCommands);
}

void LogicPanel::checkBoxLogic_toggled(bool checked)
{
    Q_UNUSED(checked)
    for (LogicItem *item : qAsConst(allItems)) {
        // sender() picks out the item whose box was toggled, so this slot depends on being reached
        // through the signal; after a direct call no box would match.
        if (item->checkBox() == sender())
            item->followCheckBox();
    }
}

void LogicPanel::setConditionEnabled(bool enabled)
{
    for (LogicItem *item : qAsConst(allItems))
        item->setUsable(enabled, true);
}

void LogicPanel::selectRoom(int which, int room)
{
    if (!flags[which])
        return;
    // An id the list does not contain, such as the -1 left when no project row was found, keeps
    // the current selection.
    const int index = flags[which]->room->findData(room);
    if (index >= 0)
        flags[which]->room->setCurrentIndex(index);
}

void LogicPanel::setBaseline(const LogicValues &values)
{
    baseline = values;
}

void LogicPanel::pushButtonSetFunction_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (declared.setFunction)
        openSetFunction();
}

void LogicPanel::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    // Takes the same path as the button, so a double click passes the same checks before the
    // editor opens.
    if (item && item->row() >= 0)
        pushButtonCommand_clicked();
}

void LogicPanel::pushButtonCommand_clicked()
{
    if (host.pressWaitsForJob(sender()))
        return;
    if (!dataRead(true))
        return;
    // A list that stopped part-way, or another block's, is no list to edit.
    if (commandsReadNumber == 0 || commandsReadNumber != logicNumber()) {
        emit host.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    openCommandEditor();
}

// Opens the editor on the commands just read. The paged kind counts blocks from 0 and is told
// whether its list was read whole; the other kind is addressed by a key number and writes with its
// own operation code.
void LogicPanel::openCommandEditor()
{
    if (declared.pagedCommands) {
        ZigbeeEditFunctionDlg dialog(page());
        host.handDeviceTo(dialog);
        // The entry the last paged read was made for; if there was none, it is derived from the
        // selected block, so block 1 gives entry 0.
        dialog.entryNumber = commandsEntry >= 0 ? commandsEntry : logicNumber() - 1;
        dialog.readComplete = commandsWhole;
        dialog.srcTable = commandTableWidget;
        dialog.loadCommandTable();
        UserPrompt::exec(dialog);
        return;
    }
    EditFunctionDlg dialog(page());
    host.handDeviceTo(dialog);
    dialog.srcTable = commandTableWidget;
    // Must give the same key that commandKey used for the read, or the edited list would go to
    // another block's commands. With an offset of 10, block 3 has key 13 in both places.
    dialog.keyNo = listedAt(selectedLogicRow).number
                   + (declared.commandKeyOffsetFor ? declared.commandKeyOffsetFor(host.deviceState())
                                                   : declared.commandKeyOffset);
    dialog.writeOpcode = LogicOps::writeCommand;
    dialog.recordLength = 9;
    dialog.allowBroadcast = declared.editorOffersBroadcast;
    dialog.allowUPB = declared.editorOffersUPBOn ? declared.editorOffersUPBOn(host.deviceState())
                                                 : declared.editorOffersUPB;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

// Worker thread

bool LogicPanel::sendRecord(const QByteArray &record)
{
    // "Save Logic" words its failures as they stand.
    return host.check(host.call(LogicOps::saveCondition, record), LogicOps::saveCondition);
}

// Sends the record, then the comments of the inputs, then those of the flags, and stops at the
// first write that fails. The writes are listed first so that, when the user stops the job, those
// still to come can be named to the user.
bool LogicPanel::sendWithComments(const QByteArray &record)
{
    struct Write {
        QString name;
        std::function<bool()> send;
    };
    // The record may be captured by reference, as these functions are run and discarded within
    // this call.
    QVector<Write> writes{{QString(), [this, &record] { return sendRecord(record); }}};
    for (int index = 0; index < 2; ++index) {
        if (inputs[index] && present(inputs[index], host.target().state()))
            writes.push_back({LogicOps::saveInputComment.numbered(index + 1).name,
                              [this, index] { return saveInputComment(index, in.inputCommentBytes[index]); }});
    }
    for (int which = 0; which < 2; ++which) {
        if (!flags[which])
            continue;
        const QString name = LogicOps::saveFlagComment.numbered(in.flagNumber[which]).name;
        // The comment shown, as read, is another number's: no write, still
        // named among those a cut left.
        if (!in.flagCommentGoes[which]) {
            // A missing function marks a write that is left out on purpose. The loop below reports
            // it and goes on, so it does not fail the save.
            writes.push_back({name, nullptr});
            continue;
        }
        writes.push_back({name, [this, which] {
                              return saveFlagComment(in.flagNumber[which], in.flagCommentBytes[which]);
                          }});
    }
    for (int k = 0; k < writes.size(); ++k) {
        if (!writes.at(k).send) {
            // Also named by a cut of a later write.
            in.flagCommentsLeftOut << writes.at(k).name;
            host.noteNotSent(writes.at(k).name);
            continue;
        }
        if (writes.at(k).send())
            continue;
        // The write cut names itself.
        if (BroadcastSocket::stopRequested()) {
            // Starts behind the write that was cut. If the second of four writes is cut, the third
            // and fourth are named here, followed by those a member would have made after the
            // save.
            for (int left = k + 1; left < writes.size(); ++left)
                host.noteNotSent(writes.at(left).name);
            host.noteNotSent(afterSaveWrites(), 0);
        }
        return false;
    }
    return true;
}

// Sends the save agreed to before the user left the block; with none agreed it succeeds at once,
// so jobs can call it first without a test. The comment check is made here from the captured
// inputs, because askToSave does not make it.
bool LogicPanel::savePending()
{
    if (!in.pending)
        return true;
    const bool valid = recordValid(in.pendingRecord);
    for (int which = 0; which < 2; ++which) {
        if (valid && flags[which] && in.room[which] > 0 && in.flagChecked[which] && in.flagComment[which].isEmpty()) {
            host.report(which == 0 ? tr("The comment of flagA can not be empty!")
                              : tr("The comment of flagB can not be empty!"));
            return false;
        }
    }
    // The device first, then the project, then the member's own writes. A failure leaves the later
    // ones undone, and a job that chains on the result then does not go on to read over the
    // unsaved editors.
    if (!sendWithComments(in.pendingRecord)
        || !registerFlagSwitches(valid, FlagSave::Condition)
        || !afterSave(in.pendingRecord))
        return false;
    if (!in.flagCommentsLeftOut.isEmpty())
        host.report(flagCommentsLeftOutText());
    // Cleared only after all steps went through, so a second call within the same job would not
    // send the record again.
    in.pending = false;
    return true;
}

bool LogicPanel::readLogicStatus()
{
    // Cleared first, so that after a failed read no block keeps an old status.
    logicStatusBytes.fill('\0');
    // A status byte for each block the device has.
    const int count = blocksOfJob();
    const BusReply reply = host.call(declared.ops.readStatus.replying(count));
    if (!host.check(reply, declared.ops.readStatus))
        return false;
    logicStatusBytes.replace(0, count, reply.content().left(count));
    return true;
}

bool LogicPanel::saveLogicStatus()
{
    // The bytes go out from the first block on, also for blocks outside the listed range. They
    // must have been read beforehand, which prepareList does.
    const int count = declared.statusSaveBytes > 0 ? declared.statusSaveBytes : blocksOfJob();
    BusOperation operation = declared.ops.saveStatus;
    if (declared.statusSaveWaitMs > 0)
        operation.waitMs = declared.statusSaveWaitMs;
    return host.check(host.call(operation, logicStatusBytes.left(count)), operation);
}

bool LogicPanel::prepareList()
{
    // The status of all blocks comes in one reply, ahead of the comments, because readListed takes
    // each block's validity from it.
    return readLogicStatus();
}

bool LogicPanel::readListed(int n, Listed &listed)
{
    const BusReply reply = host.call(declared.ops.readComment.replying(commentBytes), QByteArray(1, char(n - 1)));
    // A job the user stopped fails without a message; a timeout and a refused reply are worded
    // apart, with the block's number.
    if (reply.state() == BusReply::Cancelled)
        return false;
    if (reply.state() == BusReply::NoReply) {
        host.report(QStringLiteral("Get %1th Logic Comment (Time Out)!").arg(n));
        return false;
    }
    if (!reply.ok()) {
        host.report(QStringLiteral("Failed To Get %1th Logic Comment!").arg(n));
        return false;
    }
    // Block n has its status in byte n - 1, and any value but 0 is valid. The raw comment is kept
    // beside its text so that it can be sent back unchanged.
    listed = Listed{n, fieldText(reply.content()), logicStatusBytes.at(n - 1) != 0, reply.content().left(commentBytes)};
    return true;
}

// Reads the blocks of the chosen range into the table and chooses one to work on. It is all or
// nothing: on a failure in.rows is emptied and the table rows are not kept.
bool LogicPanel::readLogicTable()
{
    logicTableWidget->setRowCount(0);
    in.rows.clear();
    if (!prepareList())
        return false;
    // A list cut at its k-th block shows none of the blocks before it.
    WholeListRows whole(logicTableWidget);
    // The range is cut to what the device has. Empty fields give 0, so the start becomes 1 and the
    // end 0, and nothing is listed. A range of 30 to 40 on a device with 32 blocks lists 30 to 32.
    for (int n = qMax(1, in.from); n <= qMin(in.to, blocksOfJob()); ++n) {
        Listed listed;
        if (!readListed(n, listed)) {
            in.rows.clear();
            return false;
        }
        in.rows << listed;
        onGui([this, n, kept = ListedComment{listed.comment, listed.commentBytes, listed.commentBytes}] {
            listedComments.insert(n, kept);
        });
        // The row just appended to in.rows, so row numbers in the table and in in.rows are the
        // same. Saving a status or a comment relies on this.
        const int row = in.rows.size() - 1;
        const QString status = listed.valid ? tr("Valid") : tr("Invalid");
        logicTableWidget->insertRow(row);
        logicTableWidget->setItem(row, 0, cell(QString::number(n)));
        logicTableWidget->setItem(row, 1, cell(listed.comment));
        logicTableWidget->setItem(row, 2, cell(status));
    }
    whole.keep();
    // A range without blocks is a success, but there is no row to select, so the selection is left
    // alone.
    if (in.rows.isEmpty())
        return true;
    // The row selected before is kept if the new list still has it. With row 7 selected and five
    // blocks now listed, the first row is taken instead. It is the place that is kept, so after a
    // change of range the same row can be another block.
    if (blockRow < 0 || blockRow >= in.rows.size())
        blockRow = 0;
    block = in.rows.at(blockRow);
    blockKnown = true;
    const int row = blockRow;
    onGui([this, row] {
        selectedLogicRow = row;
        logicTableWidget->selectRow(row);
    });
    showSelectedLogic();
    return true;
}

void LogicPanel::showSelectedLogic()
{
    if (!blockKnown)
        return;
    // A copy, since the queued call runs later, when "block" may already stand for something else.
    const Listed shown = block;
    onGui([this, shown] {
        showListed(shown);
        resetCondition();
        conditionReadNumber = 0;
        // The commands shown are the block's before: none stays until the
        // picked block's list is read.
        commandTableWidget->setRowCount(0);
        // Both read numbers go to 0 along with the emptied editors, so saving the condition or
        // editing the commands is refused until the new block's reads have come through.
        commandsReadNumber = 0;
        for (LogicItem *item : qAsConst(allItems))
            item->setUsable(shown.valid, false);
    });
}

void LogicPanel::showListed(const Listed &shown)
{
    // As much of the comment as the editor sends (the list shows it whole).
    lineEditComment->setText(TextCut::withinUtf8Bytes(shown.comment, commentBytes));
    // After setText, because it also settles the mark of the editor: the text just put in by the
    // program must not count as the user's edit.
    showBlockComment(shown.number);
    comboBoxLogicStatus->setCurrentIndex(comboBoxLogicStatus->findText(shown.valid ? tr("Valid") : tr("Invalid")));
    listedEmptied = false;
    listedShown = true;
    // They take input from now, while the job goes on.
    host.applyKeptEditors();
}

// Leaves the form empty and locked after a failed read. listedEmptied records that the comment and
// status were emptied too, so the next good read puts them back.
void LogicPanel::conditionUnread()
{
    resetCondition();
    setConditionEnabled(false);
    conditionReadNumber = 0;
    // The block's own editors show nothing until its condition is read.
    lineEditComment->setText(QString());
    UserMark::clear(lineEditComment);
    comboBoxLogicStatus->setCurrentIndex(-1);
    listedEmptied = true;
    listedShown = false;
}

// Reads the record of "block" and brings it into the layout in which buildRecord writes one, so
// the same offsets serve both ways. The bytes ahead of the mask are zeros, not values from the
// device.
bool LogicPanel::fetchRecord(QByteArray &record)
{
    const int length = recordLengthFor(host.target().state());
    // From the mask on, the reply holds the record two bytes later (after
    // the status byte the bus layer took off, and five bytes of its own).
    const BusReply reply =
        host.call(LogicOps::readCondition.replying(length - 1), QByteArray(1, char(block.number - 1)));
    if (!host.check(reply, LogicOps::readCondition))
        return false;
    // For a record of 50 bytes, 49 are asked for and 44 remain after the first five. resize then
    // brings the result to exactly 50, whatever the head adds.
    record = QByteArray(LogicRecord::maskOffset, '\0') + reply.content().mid(5);
    record.resize(length);
    return true;
}

// Any failure on the way ends in the emptied form, so the user never edits a condition read
// halfway.
bool LogicPanel::readEditCondition()
{
    if (readConditionWhole())
        return true;
    onGui([this] { conditionUnread(); });
    return false;
}

// Reads the record, shows it, then reads the comments and rooms that belong to it and, where the
// record comes in two parts, the later part. conditionReadNumber is set at the very end, so until
// then no check takes the block as read.
bool LogicPanel::readConditionWhole()
{
    if (!blockKnown)
        return false;
    QByteArray record;
    if (!fetchRecord(record))
        return false;
    const bool twoParts = declared.laterRecordAt > 0;
    LogicValues values = decodeRecord(record);
    int flagNumber[2] = {0, 0};
    bool flagChecked[2] = {false, false};
    int at = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        for (int which = 0; which < 2; ++which) {
            if (item == flags[which]) {
                // A flag's values begin with its tick, followed by its number.
                flagChecked[which] = values.at(at);
                // The flag as held, also one the field cannot show.
                flagNumber[which] =
                    present(item, host.target().state()) ? flags[which]->numberIn(record) : values.at(at + 1);
            }
        }
        at += item->valueCount();
    }
    // Copied, as the queued calls below run while the job may have gone on to other things.
    const bool valid = block.valid;
    const int number = block.number;
    // The three arguments are copied into the queued call, so the record can be passed on to the
    // second fetch without disturbing the first showing.
    const auto shown = [this, valid, number](const LogicValues &values, Part part, const QByteArray &record) {
        onGui([this, values, valid, number, part, record] {
            showValues(values, part);
            setConditionEnabled(valid);
            // What the widgets show (a spin box holds its own range), and
            // the bytes they were shown from.
            setBaseline(widgetValues());
            // Kept together with the baseline values: keepUntouched needs the bytes as well as the
            // values they were shown as. If only one were renewed, an untouched item could send
            // bytes of another block.
            baselineRecord = record;
            baselineNumber = number;
            // The later part adds its items to those the earlier part showed.
            for (int i = 0; i < allItems.size(); ++i) {
                const bool shownNow = inPart(allItems.at(i), part);
                // With Earlier, the items of the later part become unread; with Later, those shown
                // before stay read. In a record of one part, all become read at once.
                baselineRead[i] = part == Part::Later ? baselineRead.at(i) || shownNow : shownNow;
                if (shownNow)
                    allItems.at(i)->clearMarks();
            }
        });
    };
    shown(values, twoParts ? Part::Earlier : Part::All, record);
    // The held numbers are stored with the block they belong to, so captureInputs does not apply
    // them to another block.
    onGui([this, number, a = flagNumber[0], b = flagNumber[1]] {
        heldFlagNumber[0] = a;
        heldFlagNumber[1] = b;
        heldFlagBlock = number;
    });
    if (!readInputComments())
        return false;
    // The comment belongs to the flag number and not to the block, so it can be read only now that
    // the record has given the number. This is done also for a flag that is not ticked.
    for (int which = 0; which < 2; ++which) {
        if (flags[which] && !readFlagCommentShown(which, flagNumber[which]))
            return false;
    }
    int rooms[2] = {-1, -1};
    // Only a ticked flag in a valid block has its room looked up. In the other cases -1 remains,
    // which selects nothing and leaves the box as the reset made it.
    if (valid && (flagChecked[0] || flagChecked[1])) {
        for (int which = 0; which < 2; ++which) {
            // The flag's room row; the homepage tile of its number is another thing.
            const QString sql = QStringLiteral("select room_id from tbl_project_universal_switch where subnet_id=? "
                                               "and device_id=? and universal_switch_no=? and type=? "
                                               "and room_id is not 0 order by id");
            // The order follows the question marks in the statement: subnet, device, switch
            // number, type.
            const QVariantList keys{host.target().subnetId, host.target().deviceId, flagNumber[which], universalSwitchType};
            if (flags[which] && flagChecked[which] && queryExists(sql, keys))
                rooms[which] = queryInt(sql, QStringLiteral("room_id"), keys);
        }
    }
    // The rooms are set by the program, so their marks are cleared afterwards. A mark left
    // standing would count as a room the user picked and make the next save write the project row.
    onGui([this, rooms] {
        selectRoom(0, rooms[0]);
        selectRoom(1, rooms[1]);
        for (LogicFlagItem *flagItem : flags) {
            if (flagItem)
                UserMark::clear(flagItem->room);
        }
    });
    if (twoParts) {
        // The record still holds the earlier part when it is passed in, and the decoding
        // afterwards covers both parts.
        if (!fetchLaterRecord(record))
            return false;
        shown(decodeRecord(record), Part::Later, record);
    }
    // Posted last, and queued calls keep their order, so the block counts as read only after all
    // its values have been shown.
    onGui([this, number, listed = block] {
        conditionReadNumber = number;
        if (listedEmptied)
            showListed(listed);
    });
    return true;
}

// The counterpart of buildRecord, for the worker thread: it touches no widgets and takes the
// device state from the job's target. Items the device lacks still get their places in the array,
// or the offsets of those after them would shift.
LogicValues LogicPanel::decodeRecord(const QByteArray &record) const
{
    const DeviceState state = host.target().state();
    const quint16 mask = quint16(declared.maskBytes == 1 ? LogicRecord::byteAt(record, declared.maskAt)
                                                         : LogicRecord::wordAt(record, declared.maskAt));
    LogicValues values;
    for (LogicItem *item : qAsConst(allItems)) {
        const int at = values.size();
        values.resize(at + item->valueCount());
        // An item the device lacks is shown cleared.
        item->decode(present(item, state) ? record : QByteArray(), present(item, state) ? mask : 0,
                     values.data() + at);
    }
    return values;
}

bool LogicPanel::readInputComments()
{
    for (int index = 0; index < 2; ++index) {
        if (!inputs[index] || !present(inputs[index], host.target().state()))
            continue;
        // The text names the inputs from 1, while the byte sent counts them from 0.
        const BusOperation operation = LogicOps::readInputComment.numbered(index + 1);
        BusReply reply = host.call(operation, QByteArray(1, char(index)));
        if (!host.check(reply, operation))
            return false;
        onGui([this, index, text = fieldText(reply.content()), bytes = reply.content().left(commentBytes)] {
            inputs[index]->comment->setText(text);
            holdRead(inputComments[index], index, bytes);
        });
    }
    return true;
}

bool LogicPanel::saveInputComment(int index, const QByteArray &comment)
{
    const BusOperation operation = LogicOps::saveInputComment.numbered(index + 1);
    // The index follows the comment here; in saveFlagComment the number goes ahead of it.
    return host.check(host.call(operation, comment + char(index)), operation);
}

bool LogicPanel::fetchConditionStatus(QByteArray &whole)
{
    // Its lines are worded from the reply as it came, sub-command first.
    const bool full = declared.fullStatusReplyLength >= 0 && declared.fullRecord
                      && declared.fullRecord(host.target().state());
    // The declared length counts the three leading bytes that are put back below. For a declared
    // 12 bytes, 9 are asked for and the rebuilt reply is 12 long again, so the status lines can
    // use their offsets unchanged.
    const int length = full ? declared.fullStatusReplyLength : declared.statusReplyLength;
    const BusReply reply =
        host.call(LogicOps::readConditionStatus.replying(length - 3), QByteArray(1, char(block.number - 1)));
    if (!host.check(reply, LogicOps::readConditionStatus))
        return false;
    whole = QByteArray(3, '\0') + reply.content();
    whole[0] = 0x14;
    whole[1] = char(block.number - 1);
    whole[2] = char(0xF8);
    return true;
}

// Fetches the live state on the worker and words it on the GUI thread. Each line is given the
// reply and a function that looks up the values last read for an item by its mask bit; for a bit
// that no item has, it gives an empty list.
bool LogicPanel::readConditionStatus()
{
    if (!blockKnown)
        return false;
    QByteArray whole;
    if (!fetchConditionStatus(whole))
        return false;
    const DeviceState state = host.target().state();
    // Worded on the GUI thread, where the condition last read is kept.
    onGui([this, whole, state] {
        const LogicBaseline baselineOf = [this](quint16 bit) {
            int at = 0;
            for (LogicItem *item : qAsConst(allItems)) {
                if (item->bit() == bit)
                    return baseline.mid(at, item->valueCount());
                at += item->valueCount();
            }
            return LogicValues();
        };
        for (int i = 0; i < declared.statusLines.size() && i < conditionStatusLabels.size(); ++i) {
            // value() gives an empty gate past the end of the list, so a line without a gate is
            // worded on any device. A gated line keeps its text if its gate says no.
            const Gate gate = declared.statusGates.value(i);
            if (!gate || gate(state))
                conditionStatusLabels.at(i)->setText(declared.statusLines.at(i)(whole, baselineOf));
        }
    });
    return true;
}

// A page at a time under the block's index. A page short, over-counted or
// missing fails the whole list: the pages read before it are not shown
// either, so no one edits half a list.
bool LogicPanel::readCommandPages()
{
    QVector<QByteArray> records;
    // Remembered for the editor, which has to write under the entry the list was read from.
    commandsEntry = block.number - 1;
    const bool whole = ZigbeeCommandRead::read(host, LogicOps::readCommandPage, commandsEntry, records);
    for (const QByteArray &record : qAsConst(records))
        appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 1, false, QString());
    // Kept apart from the rows themselves, so that the editor can be told whether the list came
    // whole.
    commandsWhole = whole;
    return whole;
}

bool LogicPanel::readCommands()
{
    if (!blockKnown)
        return false;
    commandTableWidget->setRowCount(0);
    if (declared.pagedCommands)
        return readCommandPages();
    // The key is sent as one byte together with the command's number, which counts from 1.
    const int key = commandKey(host.target().state());
    WholeListRows rows(commandTableWidget);
    for (int number = 1; number <= commandCount; ++number) {
        BusReply reply = host.call(LogicOps::readCommand, QByteArray(1, char(key)) + char(number));
        // Only a device that declares a text of its own for a timeout gets it; otherwise the usual
        // check words the failure.
        if (!declared.commandTimeout.isEmpty() && reply.state() == BusReply::NoReply) {
            host.report(declared.commandTimeout.arg(number));
            return false;
        }
        if (!host.check(reply, LogicOps::readCommand))
            return false;
        // The command's number and seven bytes of the reply make the eight bytes that fill the
        // eight columns.
        const QByteArray record = QByteArray(1, char(number)) + reply.content().left(7);
        appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 0, false,
                         QString());
    }
    return rows.keep();
}

bool LogicPanel::readCommandList()
{
    // The editor works on the list of one block read whole: until this read
    // went through it edits none.
    onGui([this] { commandsReadNumber = 0; });
    if (!readCommands())
        return false;
    const int number = block.number;
    onGui([this, number] { commandsReadNumber = number; });
    return true;
}

int LogicPanel::commandKey(const DeviceState &state) const
{
    // A function of the device state wins over the fixed offset. openCommandEditor repeats this
    // rule for the key it writes to, so the two must change together.
    return block.number + (declared.commandKeyOffsetFor ? declared.commandKeyOffsetFor(state) : declared.commandKeyOffset);
}

// A readListed for devices that keep the validity inside the block's record: it reads the comment,
// then the record, and takes the top bit of the record's first byte. 0x81 makes the block valid,
// 0x01 does not. If either read fails, listed is left untouched.
bool LogicPanel::readListedWith(int n, const BusOperation &comment, const BusOperation &record, Listed &listed)
{
    const QByteArray index(1, char(n - 1));
    const BusOperation commentRead = comment.numbered(n);
    BusReply reply = host.call(commentRead, index);
    if (!host.check(reply, commentRead))
        return false;
    const QString text = fieldText(reply.content());
    const QByteArray bytes = reply.content().left(commentBytes);
    const BusOperation recordRead = record.numbered(n);
    reply = host.call(recordRead, index);
    if (!host.check(reply, recordRead))
        return false;
    listed = Listed{n, text, (reply.byte(0) & 0x80) != 0, bytes};
    return true;
}

// Saves a status where it is part of each block's record: get the record, change only the
// validity, send it back. Rows that went through are added to written one by one, so after a
// failure the caller still knows which of them the device took.
bool LogicPanel::writeStatusRecords(const QVector<int> &rows, QVector<int> &written,
                                    const std::function<bool(int, QByteArray &)> &fetch, const BusOperation &save)
{
    const bool valid = in.statusIndex > 0;
    for (int row : rows) {
        const int n = in.rows.at(row).number;
        QByteArray record;
        // The selected block, if its condition was read, goes out as the form showed it at the
        // press, edits included. Other blocks are fetched first, so their conditions are sent back
        // as they are.
        if (row == in.selectedRow && in.conditionRead)
            record = in.record;
        else if (!fetch(n, record))
            return false;
        if (declared.validAt >= 0) {
            LogicRecord::putByte(record, declared.validAt, valid ? 0x80 : 0);
        } else if (declared.maskBytes == 1) {
            const int mask = LogicRecord::byteAt(record, declared.maskAt);
            // Only the valid bit changes and the item bits stay. With a validBit of 0x80, a mask
            // of 0x05 becomes 0x85 when made valid and 0x05 again when made invalid.
            LogicRecord::putByte(record, declared.maskAt, valid ? mask | declared.validBit : mask & ~declared.validBit);
        } else {
            const int mask = LogicRecord::wordAt(record, declared.maskAt);
            LogicRecord::putWord(record, declared.maskAt, valid ? mask | declared.validBit : mask & ~declared.validBit);
        }
        const BusOperation numbered = save.numbered(n);
        if (!host.check(host.call(numbered, record), numbered))
            return false;
        written << row;
    }
    return true;
}

// Flag which's comment of number read into its editor; until it came, the
// editor holds no comment of that number.
bool LogicPanel::readFlagCommentShown(int which, int number)
{
    // Set before the bus is asked, so a press during the read finds no comment read and is
    // refused.
    onGui([this, which] { flagCommentRead[which] = false; });
    QString text;
    QByteArray bytes;
    if (!readFlagComment(number, &text, &bytes)) {
        // The comment shown is another number's: none is shown for this
        // one, and none is typed over a read that did not come.
        onGui([this, which] {
            flags[which]->comment->clear();
            flags[which]->comment->setReadOnly(true);
        });
        return false;
    }
    onGui([this, which, number, text, bytes] {
        flags[which]->comment->setText(text);
        flags[which]->comment->setReadOnly(false);
        // After setText, so that the bytes read become the baseline of the text now shown.
        holdRead(flagComments[which], number, bytes);
        flagCommentRead[which] = true;
    });
    return true;
}

bool LogicPanel::readFlagComment(int flagNo, QString *comment, QByteArray *bytes)
{
    // A flag number takes one byte on the bus.
    BusReply reply = host.call(LogicOps::readFlagComment, QByteArray(1, char(flagNo)));
    if (!host.check(reply, LogicOps::readFlagComment))
        return false;
    *comment = fieldText(reply.content());
    if (bytes)
        *bytes = reply.content().left(commentBytes);
    return true;
}

bool LogicPanel::saveFlagComment(int flagNo, const QByteArray &comment)
{
    // The number goes ahead of the comment. A cancelled job returns false without a message, while
    // a timeout and a refusal each have their own.
    const BusReply reply = host.call(LogicOps::saveFlagComment.numbered(flagNo), QByteArray(1, char(flagNo)) + comment);
    if (reply.state() == BusReply::NoReply)
        host.report(QStringLiteral("Save Flag NO.%1 Comment (Time Out)!").arg(flagNo));
    else if (!reply.ok() && reply.state() != BusReply::Cancelled)
        host.report(QStringLiteral("Failed To Save Flag NO.%1 Comment!").arg(flagNo));
    return reply.ok();
}

// One row per flag number of the block in the project, found by its number
// and kept in place (its id and the app editor's columns with it), written at
// once: either all of it lands or none of it. A flag's rows change only where
// the user changed the flag on this Save: one left as it was keeps its rows,
// also where its number's row is another block's flag. The flag stands in a
// room (the list offers no homepage): a row of its number in room 0 is the
// app editor's homepage tile, another thing.
ProjectRow LogicPanel::flagRow(int subnetId, int deviceId, int number)
{
    // Describes which row is meant, without writing anything. The keys, the declared changes and
    // the writes below all use this one description, so they cannot disagree about which row a
    // flag has.
    return ProjectRow(QStringLiteral("tbl_project_universal_switch"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("universal_switch_no"), number)
        .key(QStringLiteral("type"), universalSwitchType)
        .keyClause(QStringLiteral(" and room_id is not 0"));
}

// A flag the user changed on this Save of the condition (ticked or not, now
// or as the block held it): its tick, number, room or comment.
bool LogicPanel::flagEdited(int which) const
{
    // A flag unticked both now and before is no edit, whatever else was touched, as it has no row
    // to change. A serial other than 0 means the comment was edited.
    return flags[which] && (in.flagChecked[which] || in.flagHeldTicked[which])
           && (in.flagTickMarked[which] || in.roomPicked[which] || in.heldFlagNumber[which] != in.flagNumber[which]
               || in.flagCommentSerial[which] != 0);
}

// The flags whose rows a Save of the condition writes: those edited, and a
// flag holding a number an edited one leaves or takes (their row is one).
bool LogicPanel::flagWritten(int which) const
{
    if (flagEdited(which))
        return true;
    const int other = 1 - which;
    if (!flags[which] || !(in.flagChecked[which] || in.flagHeldTicked[which]) || !flagEdited(other))
        return false;
    // Say flag A moves from 5 to 6 while flag B, untouched and ticked, holds 6. B shares a number
    // with A's move, so B is written too. If B held 9, it would be left alone.
    const auto shared = [&](int number) { return number == in.heldFlagNumber[other] || number == in.flagNumber[other]; };
    return shared(in.heldFlagNumber[which]) || shared(in.flagNumber[which]);
}

QList<ProjectRow> LogicPanel::flagKeys() const
{
    // A flag written may keep, move or lose its row: under the number it
    // held and the one it has now.
    QList<ProjectRow> keys;
    // Lists both numbers of each flag written, so a flag moved from 5 to 6 gives the keys of both
    // rows. A flag that stays on its number gives the same key twice.
    for (int which = 0; which < 2; ++which) {
        if (!flagWritten(which))
            continue;
        for (const int number : {in.heldFlagNumber[which], in.flagNumber[which]})
            keys << flagRow(host.subnetId, host.deviceId, number);
    }
    return keys;
}

namespace {

// Who a flag's row is, for the user: its number and the app's name of it.
QString flagOwner(const QSqlRecord &row)
{
    const int number = row.value(QStringLiteral("universal_switch_no")).toInt();
    const QString remark = row.value(QStringLiteral("remark")).toString();
    if (remark.isEmpty())
        return LogicPanel::tr("Flag NO.%1").arg(number);
    return LogicPanel::tr("Flag NO.%1 \"%2\"").arg(QString::number(number), remark);
}

} // namespace

// Brings the project's rows in line with the flags after the device took the logic. It works out
// what becomes of each flag, declares the changes in a WriteCause, then makes them in one write.
// The declaring and the writing decide by the same helper functions, and a change to one loop has
// to be made in the other.
bool LogicPanel::registerFlagSwitches(bool valid, FlagSave save)
{
    // A member without flags has no rows in the project.
    if (!flags[0] && !flags[1])
        return true;
    const int subnet = host.target().subnetId;
    const int device = host.target().deviceId;
    const auto rowOf = [&](int number) { return flagRow(subnet, device, number); };
    const bool condition = save == FlagSave::Condition;
    // A status Save sends no condition: its flags are those the device holds.
    int numbers[2];
    int helds[2];
    for (int which = 0; which < 2; ++which) {
        helds[which] = in.heldFlagNumber[which];
        // For a status save the held number stands on both sides, so no flag counts as renumbered,
        // and edits still waiting in the form do not reach the project.
        numbers[which] = condition ? in.flagNumber[which] : helds[which];
    }
    // Only a change from valid to invalid removes rows; saving an invalid block as invalid again
    // does nothing. The flags captured are those of the selected block, so a status saved for all
    // rows at once still touches only that block's flags.
    const bool madeInvalid = !condition && !valid && in.selectedRow >= 0 && in.selectedRow < in.rows.size()
                             && in.rows.at(in.selectedRow).valid;
    // The user takes the flag out of the project: unticks a flag the block
    // held ticked, picks "N/A" for its room, or saves its block invalid.
    const auto gone = [&](int which) {
        if (!flags[which])
            return false;
        if (!condition)
            return madeInvalid && in.flagHeldTicked[which];
        return (in.flagTickMarked[which] && in.flagHeldTicked[which] && !in.flagChecked[which])
               || (in.flagChecked[which] && in.roomPicked[which] && in.room[which] <= 0);
    };
    // A flag that keeps a row: in a valid block, ticked and in a room.
    const auto keeps = [&](int which) {
        const bool ticked = condition ? in.flagChecked[which] : in.flagHeldTicked[which];
        return valid && flags[which] && ticked && in.room[which] > 0;
    };
    // True if a flag that stays is on this number. The other flag may then not delete the row,
    // even if it leaves the same number.
    const auto claimed = [&](int number) {
        return (keeps(0) && numbers[0] == number) || (keeps(1) && numbers[1] == number);
    };
    // Two flags that traded numbers keep the rows where they stand; a flag
    // moving onto the number the other leaves goes after it.
    const bool traded = keeps(0) && keeps(1) && helds[0] != numbers[0] && helds[0] == numbers[1]
        && helds[1] == numbers[0];
    // Say A goes from 5 to 6 and B from 6 to 9. B has to move its row away from 6 before A's
    // arrives there, or A's move would meet B's row.
    const bool bFirst = keeps(0) && keeps(1) && helds[1] == numbers[0] && helds[1] != numbers[1];
    // Flag B on flag A's number: the one row is flag A's.
    const auto onFlagA = [&](int which) { return which == 1 && keeps(0) && numbers[0] == numbers[1]; };
    // The room follows a flag the user picked it for or renumbered (with the
    // room it shows); the remark, the app editor's name, a comment edited.
    const auto roomEdited = [&](int which) {
        return condition && (in.roomPicked[which] || helds[which] != numbers[which]);
    };
    const auto remarkEdited = [&](int which) { return condition && in.flagCommentSerial[which] != 0; };

    WriteCause cause = WriteCause::save();
    for (int which = 0; which < 2; ++which) {
        // A flag leaves its row behind only if no remaining flag stands on the same number.
        if (gone(which) && !claimed(helds[which]))
            cause.changed(ProjectThing::of(rowOf(helds[which])).removable());
        if (!keeps(which))
            continue;
        const bool renumbered = helds[which] != numbers[which];
        // Its row moves along; joining flag A's row, it goes.
        if (renumbered && onFlagA(which))
            cause.changed(ProjectThing::of(rowOf(helds[which])).removable());
        else if (renumbered && !traded)
            cause.changed(ProjectThing::of(rowOf(helds[which])).changes(QStringLiteral("universal_switch_no")));
        if (onFlagA(which))
            continue;
        // The row at the flag's new number, which collects the changed columns. It is declared
        // only if there are any, so an unchanged flag adds nothing to the cause.
        ProjectThing at = ProjectThing::of(rowOf(numbers[which]));
        // The flag's row goes with it. A row standing at the number it moves
        // to is another flag's (another block's, or the other flag's that
        // stays): it gives its place up to this one, and the Save says so.
        if (renumbered && !traded) {
            const ProjectRow standing = rowOf(numbers[which]);
            QSqlQuery room = workDatabase.execQuery(QStringLiteral("select room_id from ") + standing.table
                                                        + standing.where(),
                                                    standing.whereValues());
            // Declared only if a row really stands at the number being moved to; an empty place is
            // simply taken.
            if (room.next())
                cause.places(ProjectThing::of(rowOf(helds[which])),
                             ProjectPlace(standing.table, room.value(0).toInt())
                                 .kind(QStringLiteral("subnet_id"), subnet)
                                 .kind(QStringLiteral("device_id"), device)
                                 .kind(QStringLiteral("universal_switch_no"), numbers[which])
                                 .kind(QStringLiteral("type"), universalSwitchType)
                                 .describedBy(flagOwner));
        }
        if (roomEdited(which))
            at.changes(QStringLiteral("room_id"));
        if (remarkEdited(which))
            at.changes(QStringLiteral("remark"));
        if (!at.changedColumns.isEmpty() || at.removes)
            cause.changed(at);
    }

    // Set inside the write when flag B joins flag A's number. It is used only after the write
    // succeeded, so the box does not show a room the project did not get.
    int movedRoom = 0;
    // Returning false from this function ends the write as failed. The calls inside work on the
    // project only; the device has been written before.
    const bool written = ProjectRowWriter::write(cause, [&] {
        for (int which : bFirst ? QVector<int>{1, 0} : QVector<int>{0, 1}) {
            if (!flags[which])
                continue;
            const int number = numbers[which];
            const int held = helds[which];
            // Taking a flag out and finding its number claimed by the other is no failure: the row
            // stays and the loop goes on.
            if (gone(which)) {
                if (!claimed(held) && !ProjectRowWriter::remove(rowOf(held)))
                    return false;
                continue;
            }
            // A flag left out of use, or ticked with a room the list cannot
            // show ("N/A"), keeps its rows as they stand; so does one the
            // user left as it was.
            if (!keeps(which) || (condition && !flagWritten(which)))
                continue;
            if (onFlagA(which)) {
                // Two flags on one number share one row and so one room. If flag B showed another
                // room, its box is set to flag A's afterwards.
                if (in.room[1] != in.room[0])
                    movedRoom = in.room[0];
                if (held != number && !claimed(held) && !ProjectRowWriter::remove(rowOf(held)))
                    return false;
                continue;
            }
            // The id is given as a function, so a new one is looked up only if the writer asks for
            // it.
            ProjectRow row = rowOf(number).freshNumber(QStringLiteral("universal_switch_id"),
                                                       [] { return nextFreeUniversalSwitchId(); });
            // Room and remark are told apart by whether the user edited them: an edited value is
            // passed as owned, an untouched one as fresh.
            if (roomEdited(which))
                row.owned(QStringLiteral("room_id"), in.room[which]);
            else
                row.fresh(QStringLiteral("room_id"), in.room[which]);
            if (remarkEdited(which))
                row.owned(QStringLiteral("remark"), in.flagComment[which]);
            else
                row.fresh(QStringLiteral("remark"), in.flagComment[which]);
            // A flag renumbered takes its row along.
            if (held != number && !traded)
                row.movedFrom(QStringLiteral("universal_switch_no"), held);
            if (ProjectRowWriter::put(row) == ProjectRowWriter::Outcome::Failed)
                return false;
        }
        return true;
    });
    // The device already holds the logic at this point, so the message says which half is missing.
    // Returning false also keeps the caller from reporting success.
    if (!written) {
        host.report(ProjectRowWriter::failureText(tr("The logic was saved, but the project could not be updated!")));
        return false;
    }
    const QString gaveUp = ProjectRowWriter::takeGivenUp();
    if (!gaveUp.isEmpty())
        host.report(gaveUp, InfoTip);
    // Queued because the room box belongs to the GUI thread.
    if (movedRoom > 0)
        onGui([this, movedRoom] { selectRoom(1, movedRoom); });
    return true;
}

// Sends the condition with its comments, updates the project, runs the member's own writes and
// only then makes the sent values the new baseline. If a step fails, baseline and marks stay as
// they were, so the edits still count as unsaved and the user can press again.
void LogicPanel::saveLogic()
{
    if (!blockKnown)
        return;
    const bool valid = recordValid(in.record);
    if (!sendWithComments(in.record)
        || !registerFlagSwitches(valid, FlagSave::Condition)
        || !afterSave(in.record))
        return;
    const LogicValues saved = in.values;
    const QByteArray record = in.record;
    const int number = block.number;
    // The comments it wrote are held as sent.
    for (int which = 0; which < 2; ++which) {
        // A comment that was left out was not sent and must not be held as if it had been.
        if (flags[which] && in.flagCommentGoes[which])
            onGui([this, which, flagNumber = in.flagNumber[which], bytes = in.flagCommentBytes[which],
                   serial = in.flagCommentSerial[which]] {
                holdSaved(flagComments[which], flagNumber, bytes, serial);
            });
    }
    for (int index = 0; index < 2; ++index) {
        if (inputs[index] && present(inputs[index], host.target().state()))
            onGui([this, index, bytes = in.inputCommentBytes[index], serial = in.inputCommentSerial[index]] {
                holdSaved(inputComments[index], index, bytes, serial);
            });
    }
    onGui([this, number, a = in.flagNumber[0], b = in.flagNumber[1]] {
        heldFlagNumber[0] = a;
        heldFlagNumber[1] = b;
        heldFlagBlock = number;
    });
    // The marks this save sent are cleared; an edit typed while it ran stays.
    onGui([this, saved, record, number, serials = in.serials] {
        // Taken from the captured values and not from the widgets, which may have been edited
        // since the press. The record sent becomes the bytes to keep for untouched items.
        setBaseline(saved);
        baselineRecord = record;
        baselineNumber = number;
        // All items count as read, as the device has just taken a full record.
        baselineRead.fill(true);
        conditionReadNumber = number;
        for (auto it = serials.cbegin(); it != serials.cend(); ++it)
            UserMark::clearIf(it.key(), it.value());
    });
    // A left-out comment does not undo the save, but the message then names what was not sent
    // instead of reporting plain success.
    if (in.flagCommentsLeftOut.isEmpty())
        host.report(QStringLiteral("Success!"), InfoSuccess);
    else
        host.report(flagCommentsLeftOutText());
}

QString LogicPanel::flagCommentsLeftOutText() const
{
    return tr("The logic was saved, but not the flag comment: the comment shown was read for another flag number! "
              "Not Sent: %1")
        .arg(in.flagCommentsLeftOut.join(QStringLiteral(", ")));
}

// Saves the status where the device keeps all of it in one array. The change is made in
// logicStatusBytes first and sent as a whole, so it succeeds or fails for all rows together.
bool LogicPanel::writeStatus(const QVector<int> &rows, QVector<int> &written)
{
    // Kept for going back: if the save fails, the array must again show what the device holds, as
    // the next save sends it whole.
    const QByteArray before = logicStatusBytes;
    for (int row : rows) {
        const int n = in.rows.at(row).number;
        // Blocks 1 to 32 use bytes 0 to 31. A number outside the device's range, such as the 0 of
        // an unreadable cell, is skipped.
        if (n >= 1 && n <= blocksOfJob())
            logicStatusBytes[n - 1] = char(in.statusIndex);
    }
    if (!saveLogicStatus()) {
        logicStatusBytes = before;
        return false;
    }
    written = rows;
    return true;
}

void LogicPanel::saveStatus()
{
    const bool valid = in.statusIndex > 0;
    onGui([this, valid] { setConditionEnabled(valid); });
    QVector<int> rows;
    // With the box for synchronous change ticked, all listed rows are saved, not all blocks of the
    // device. Otherwise it is the selected row alone.
    for (int row = 0; row < in.rows.size(); ++row) {
        if (in.sync || row == in.selectedRow)
            rows << row;
    }
    QVector<int> written;
    const bool saved = writeStatus(rows, written);
    const QString text = valid ? tr("Valid") : tr("Invalid");
    // Runs also after a failure: rows that the device took before the failure show their new
    // status, the others keep the old one.
    for (int row : qAsConst(written))
        logicTableWidget->setItem(row, 2, cell(text));
    if (saved && registerFlagSwitches(valid, FlagSave::Status))
        host.report(QStringLiteral("Success!"), InfoSuccess);
}

bool LogicPanel::writeComment(const QByteArray &field, bool &listed)
{
    const BusReply reply = host.call(declared.ops.saveComment, QByteArray(1, char(block.number - 1)) + field);
    // Tells the caller that the list row may show the new comment. A member's replacement can
    // leave it false.
    listed = true;
    return host.check(reply, declared.ops.saveComment);
}

void LogicPanel::saveComment()
{
    if (!blockKnown)
        return;
    bool listed = false;
    // On a failure neither the row nor the held bytes change, so the comment still counts as
    // edited.
    if (!writeComment(in.commentBytes, listed))
        return;
    // The row shows the bytes sent as a read of them would, not the
    // editor's text (which may show less of them).
    if (listed)
        logicTableWidget->setItem(blockRow, 1, cell(fieldText(in.commentBytes)));
    // What was sent is held; a row that keeps its old comment shows, once
    // selected again, that comment as the row came.
    onGui([this, listed, number = block.number, bytes = in.commentBytes, serial = in.commentSerial] {
        // Only the held bytes change, and those the row was read with stay. showBlockComment sees
        // from the difference that a save came after the read.
        if (listed && listedComments.contains(number))
            listedComments[number].held = bytes;
        // By the time this runs, another block may be shown; its comment must not take over these
        // bytes.
        if (blockComment.number == number)
            blockComment.value.saved(bytes, serial);
    });
    host.report(QStringLiteral("Success!"), InfoSuccess);
}
