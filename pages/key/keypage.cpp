/*
 * Drives a key page: a table of a device's keys beside the commands of the key selected, with
 * dialogs to edit them and a copy and paste of one key. The KeyPageSpec decides which widgets,
 * jobs and wire format are used. Job functions run on the worker thread and work from inputs,
 * which captureInputs fills; changes to the page's own state are posted to the GUI thread as
 * queued calls, which run in the order posted. keysRead and commandsRead tell whether the tables
 * may be edited. The command read follows the key read, whose selected row it takes over.
 */
#include "keypage.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "devicetext.h"
#include "editirandothersdlg.h"
#include "editpexapicturedlg.h"
#include "keymodedialogs.h"
#include "keyoperations.h"
#include "keyoptiondialogs.h"
#include "keypictures.h"
#include "queryhelpers.h"
#include "threadtablewidget.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KeyOperations;

namespace {

// The double-click list lies behind the normal one in the same numbering: its command 1 travels as
// 50, so a key of these modes can hold at most 49 commands in the first list before the two
// overlap.
constexpr int doubleClickOffset = 49;

bool isDoubleClickMode(int mode)
{
    return mode == 10 || mode == 11;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

} // namespace

KeyPage::KeyPage(const KeyPageSpec &declared, QWidget *parent)
    : DevicePage(parent)
    , keysPerGroup(declared.keysPerGroup)
    , shownKeysPerGroup(declared.keysPerGroup)
    , spec(declared)
{
    nameTabPage(spec.className);

    QGroupBox *select = buildDeviceSelector();
    auto *keyGroup = new QGroupBox(tr("Key"), this);
    auto *keyLayout = new QVBoxLayout(keyGroup);
    keyTableWidget = new ThreadTableWidget(0, 3, keyGroup);
    keyTableWidget->setHorizontalHeaderLabels({tr("Key NO."), tr("Comment"), tr("Mode")});
    keyTableWidget->setColumnWidth(0, 150);
    keyTableWidget->setColumnWidth(1, 250);
    keyTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    keyTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // The dialogs and the paste address keys by row: the rows keep key order.
    keyTableWidget->setSortable(false);
    keyLayout->addWidget(keyTableWidget);

    radioButtonSwitch = new ThreadRadioButton(tr("Switch"), this);
    radioButtonDoubleClick = new ThreadRadioButton(tr("Double Click"), this);
    auto *clickType = new QButtonGroup(this);
    clickType->addButton(radioButtonSwitch, 0);
    clickType->addButton(radioButtonDoubleClick, 1);
    radioButtonSwitch->QRadioButton::setChecked(true);
    radioButtonSwitch->hide();
    radioButtonDoubleClick->hide();

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0, 1, 3);
    if (!spec.groups.isEmpty()) {
        groupCombo = new ThreadComboBox(this);
        groupCombo->setEditable(false);
        groupCombo->QComboBox::addItems(spec.groups);
        left->addWidget(groupCombo, 1, 0);
        left->addWidget(radioButtonSwitch, 1, 1);
        left->addWidget(radioButtonDoubleClick, 1, 2);
    }
    left->addWidget(keyGroup, 2, 0, 1, 3);
    left->setRowStretch(2, 1);

    auto *status = new QGroupBox(tr("Status"), this);
    auto *statusGrid = new QGridLayout(status);
    labelCurrentKey = new ThreadLabel(status);
    labelCurrentMode = new ThreadLabel(status);
    for (ThreadLabel *label : {labelCurrentKey, labelCurrentMode}) {
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    }
    statusGrid->addWidget(new QLabel(tr("Current Key NO:"), status), 0, 0);
    statusGrid->addWidget(labelCurrentKey, 0, 1);
    statusGrid->addWidget(new QLabel(tr("Current Mode:"), status), 0, 2);
    statusGrid->addWidget(labelCurrentMode, 0, 3);

    lineEditFrom = new ThreadLineEdit(QStringLiteral("1"), this);
    lineEditTo = new ThreadLineEdit(QStringLiteral("1"), this);
    auto *confirm = new QPushButton(tr("Confirm"), this);
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("Input Command NO From:"), this));
    range->addWidget(lineEditFrom);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(lineEditTo);
    range->addWidget(confirm, 0, spec.groups.isEmpty() ? Qt::Alignment() : Qt::AlignRight);
    if (spec.groups.isEmpty() && spec.clickType) {
        range->addWidget(radioButtonSwitch);
        range->addWidget(radioButtonDoubleClick);
    }

    auto *commands = new QGroupBox(tr("Commands Of Current Key"), this);
    auto *commandLayout = new QVBoxLayout(commands);
    commandTableWidget = new ThreadTableWidget(0, 8, commands);
    commandTableWidget->setHorizontalHeaderLabels(
        {tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")});
    commandTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    commandTableWidget->setSortable(false);
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTableWidget->setColumnWidth(column, widths[column]);
    commandLayout->addWidget(commandTableWidget);

    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    middle->addWidget(status, 0, 0);
    middle->addLayout(range, 1, 0);
    middle->addWidget(commands, 2, 0);
    middle->setRowStretch(2, 1);

    auto *buttons = new QGroupBox(tr("Key Setting"), this);
    auto *buttonLayout = new QVBoxLayout(buttons);
    auto addButton = [&](const QString &text, void (KeyPage::*slot)()) {
        auto *button = new QPushButton(text, buttons);
        buttonLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    if (!spec.commentButtonLast)
        pushButtonComment = addButton(tr("Comment"), &KeyPage::pushButtonComment_clicked);
    addButton(tr("Mode"), &KeyPage::pushButtonMode_clicked);
    if (spec.pictureDialog != KeyPageSpec::PictureDialog::None)
        pushButtonPicture = addButton(tr("Picture"), &KeyPage::pushButtonPicture_clicked);
    addButton(tr("Command"), &KeyPage::pushButtonCommand_clicked);
    if (spec.moreEditors) {
        addButton(tr("Mode Linking"), &KeyPage::pushButtonModeLinking_clicked);
        addButton(tr("Dimming And LED"), &KeyPage::pushButtonDimmingAndLED_clicked);
        addButton(tr("IR And Others"), &KeyPage::pushButtonIRAndOthers_clicked);
    }
    if (spec.commentButtonLast)
        pushButtonComment = addButton(tr("Comment"), &KeyPage::pushButtonComment_clicked);
    buttonLayout->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(buttons);
    right->addStretch(1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 4);
    outer->addLayout(middle, 4);
    outer->addLayout(right, 1);

    // The order counts: the key read leaves the selected row in inputs and keySelectedByRead, and
    // the command read after it picks both up. The 5 asks for commands up to number 5.
    addReadStep([this] { return readKeyTable(); });
    addReadStep([this] { return readKeyCommands(5); });
    if (spec.groupJob)
        addJob(spec.groupJob, [this] {
            if (readKeyTable())
                readKeyCommands(5);
        });
    addJob(spec.commandsJob, [this] { readKeyCommands(5); });
    addJob(spec.confirmJob, [this] { readKeyCommands(inputs.to); });
    addJob(spec.pasteJob, [this] { paste(); });

    for (ThreadLineEdit *edit : {lineEditFrom, lineEditTo}) {
        connect(edit, &QLineEdit::textChanged, this, &KeyPage::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &KeyPage::editingFinished);
    }
    connect(confirm, &QPushButton::clicked, this, &KeyPage::pushButtonConfirm_clicked);
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &KeyPage::commandTableWidgetItemDoubleClicked);
    // The keys shown are one group's read, the commands one key's: a group
    // counts as read with its keys and the commands of the key selected.
    if (groupCombo && spec.groupJob)
        declareSelector(
            groupCombo,
            [this] { return keysRead && commandsRead && shownGroup == groupCombo->currentIndex(); },
            [this](int) {
                // The old group's tables, and a copy held from it, are dropped before the new
                // group is read.
                clearFields();
                startJob(spec.groupJob);
            });
    else if (groupCombo)
        addSelector(groupCombo);
    // Comparing commandKeyRow with currentKeyRow keeps a key from counting as read while the
    // commands in the table are still another key's.
    declareSelector(
        keyTableWidget, [this] { return currentKeyRow; },
        [this] { return keysRead && commandsRead && commandKeyRow == currentKeyRow; },
        [this](int row) { keyPicked(row); });
    // The press kind chooses which of the key's command lists is read.
    declareSelector(
        clickType,
        [this] {
            // A commandOffset other than 0 means the commands shown came from the double-click
            // list, so the last test asks whether the list shown is the one the buttons name.
            return keysRead && commandsRead && commandKeyRow == currentKeyRow
                && (commandOffset != 0) == radioButtonDoubleClick->isChecked();
        },
        [this](int) { clickTypePicked(); });
    connect(this, &MyDialog::dlgChanged, this, &KeyPage::setDlgChanged);
}

KeyPage::~KeyPage()
{
    // The paste job uses the held copy.
    threadStop();
}

// A code without a case, also the -1 of a reply that carried none, counts as one key. 38 gives 8
// and 22 gives 2; a queried count is therefore never 0.
int KeyPage::keysOfCode(int code)
{
    switch (code) {
    case 2: case 12: case 22: case 32: case 42: return 2;
    case 3: case 13: case 33: return 3;
    case 4: case 14: case 24: case 34: case 44: return 4;
    case 6: case 16: case 36: return 6;
    case 38: case 48: return 8;
    default: return 1;
    }
}

// Panels of other types are not asked; unless the spec fixes a count, readKeys takes it from the
// type table or, failing that, from the number of mode bytes received.
bool KeyPage::hasKeyNumberQuery(int type)
{
    static const QSet<int> types{32929, 32930, 32931, 32932, 32934, 32948, 32950, 32962,
                                 32963, 32964, 32966, 32968, 33062, 33064, 33065};
    return types.contains(type);
}

// ---------------------------------------------------------------- state

void KeyPage::clearFields()
{
    // currentKeyRow is not touched, so the next read can return to the row that was selected, if
    // it still exists.
    labelCurrentKey->setText(QString());
    labelCurrentMode->setText(QString());
    // The range as before any read: the last read's end is no value here.
    lineEditFrom->setText(QStringLiteral("1"));
    lineEditTo->setText(QStringLiteral("1"));
    // No key read, no press kind to choose.
    radioButtonSwitch->hide();
    radioButtonDoubleClick->hide();
    keyTableWidget->setRowCount(0);
    commandTableWidget->setRowCount(0);
    keys.clear();
    keysRead = false;
    commandsRead = false;
    keyPictures.clear();
    // The copy remembers its source as a row of this table, and that row means nothing once the
    // table is emptied.
    copiedConfig.reset();
}

// Collects what a job needs from the widgets and the database, so that the worker does not read
// them while the user goes on changing them.
void KeyPage::captureInputs(int job)
{
    // A refresh and a group change read the group chosen; every other job
    // works on the group shown.
    const bool chosen = job == 1 || (spec.groupJob && job == spec.groupJob);
    // An empty selection (-1) becomes group 0. A job on the group shown must ignore a newly picked
    // combo entry, or its keys would be numbered by the wrong group.
    inputs.group = chosen && groupCombo ? qMax(0, groupCombo->currentIndex()) : shownGroup;
    inputs.keyRow = currentKeyRow;
    inputs.from = qMax(1, lineEditFrom->text().toInt());
    inputs.to = qMax(1, lineEditTo->text().toInt());
    inputs.doubleClick = radioButtonDoubleClick->isChecked();
    // -1 stands for a type without a table entry, which must stay distinct from a stored count of
    // 0.
    inputs.typeKeyCount = -1;
    // A key left over from a job that ended before its command read would otherwise be taken for
    // the current one.
    keySelectedByRead.reset();
    if (queryExists(QStringLiteral("select number from tbl_type_data where type=? and sub_type=0"), {deviceType}))
        inputs.typeKeyCount = queryInt(QStringLiteral("select number from tbl_type_data where type=? and sub_type=0"),
                                       QStringLiteral("number"), {deviceType});
    // The names are loaded once and kept, as the mode kind is fixed by the spec. If two names had
    // the same code, the later in index order would win.
    if (inputs.modeNames.isEmpty()) {
        QStringList names;
        queryStringList(QStringLiteral("select item from tbl_mode_data where type=? order by [index] asc"),
                        QStringLiteral("item"), names, {int(modeKind())});
        for (const QString &name : qAsConst(names))
            inputs.modeNames.insert(KeyModes::code(modeKind(), name), name);
    }
}

// valueOf gives -1 for a mode byte that did not come; such a mode takes the name stored for code
// 0, with "Invalid" as fallback, while a positive code without an entry goes straight to
// "Invalid".
QString KeyPage::modeName(int mode) const
{
    // A mode the reply did not carry, or one the table lacks, is "Invalid".
    return inputs.modeNames.value(mode, mode == 0 || mode < 0 ? inputs.modeNames.value(0, QStringLiteral("Invalid"))
                                                             : QStringLiteral("Invalid"));
}

KeyModes::Kind KeyPage::modeKind() const
{
    return spec.wire == KeyPageSpec::Wire::Sensor ? KeyModes::SensorKey : KeyModes::PanelKey;
}

// Add a key number as shown to get the device's number: with keyBase 0 and groups of 8, group 2
// gives 16, so key 3 is device key 19. It uses the group shown, not the combo box, which may be
// ahead of the table.
int KeyPage::groupOffset() const
{
    return spec.keyBase + shownGroup * shownKeysPerGroup;
}

// The mode is derived from the cell's text, so it follows a change a dialog makes in the table. -1
// means no key is selected.
int KeyPage::selectedMode() const
{
    if (currentKeyRow < 0 || currentKeyRow >= keyTableWidget->QTableWidget::rowCount())
        return -1;
    return KeyModes::code(modeKind(), cellText(keyTableWidget, currentKeyRow, 2));
}

// The guard in front of the edit buttons. A read that ended with no command rows does not pass
// either, so the dialogs can rely on a valid key row and at least one command.
bool KeyPage::keysAndCommandsRead()
{
    const int rows = keyTableWidget->QTableWidget::rowCount();
    if (keysRead && rows > 0 && currentKeyRow >= 0 && currentKeyRow < rows && commandsRead
        && commandKeyRow == currentKeyRow && commandTableWidget->QTableWidget::rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

// ---------------------------------------------------------------- reading

bool KeyPage::readKeyTable()
{
    const int group = inputs.group;
    keyTableWidget->clearRows();
    keySelectedByRead.reset();
    // shownGroup and shownKeysPerGroup change here together with the emptied key list, so
    // groupOffset matches the keys that follow. Being queued first, this runs before the calls
    // that readKeys posts.
    QMetaObject::invokeMethod(
        this,
        [this, group, perGroup = keysPerGroup] {
            shownGroup = group;
            shownKeysPerGroup = perGroup;
            keys.clear();
            keysRead = false;
            commandsRead = false;
            keyPictures.clear();
        },
        Qt::QueuedConnection);
    const bool read = readKeys(group);
    // A list cut at its k-th key shows none of the keys before it.
    if (!read)
        dropKeyRows();
    showKeyRows();
    return read;
}

bool KeyPage::readKeys(int group)
{
    if (spec.picturePage) {
        BusReply pictures = call(readKeyPictures, QByteArray(1, char(spec.picturePage(group))));
        if (!check(pictures, readKeyPictures))
            return false;
        QStringList names;
        // Ends at the first number the reply no longer holds. Index 1 is read at offset 2, or at
        // offset 6 when records of two numbers are used.
        for (int i = 0;; ++i) {
            const int number = KeyRecords::valueOf(KeyRecords::pictureNumber(i, spec.pictureRecordsOfTwo),
                                                   pictures.content());
            if (number < 0)
                break;
            names << KeyPictures::name(number);
        }
        QMetaObject::invokeMethod(this, [this, names] { keyPictures = names; }, Qt::QueuedConnection);
    }

    if (spec.wire == KeyPageSpec::Wire::Sensor)
        return readSensorKeys();

    // 0 means the spec fixes no count. The key query, the type table and the length of the mode
    // reply are then tried in that order.
    int count = spec.groupRows.value(group, keysPerGroup);
    // Panels count their keys; the IR receiver has as many as modes it reports.
    const bool panel = spec.wire == KeyPageSpec::Wire::Panel;
    const bool queried = !count && panel && hasKeyNumberQuery(target().deviceType);
    if (queried) {
        const BusReply number = call(readKeyNumber);
        if (!check(number, readKeyNumber))
            return false;
        count = keysOfCode(KeyRecords::valueOf(KeyRecords::keyCode, number.content()));
    }
    BusReply modes = call(readKeyModes);
    // A list that comes holds a mode for each key counted: one that stops
    // short of them is cut (an empty one is a device that keeps none).
    const int modesNeeded = count > 0 ? spec.keyBase + group * keysPerGroup + count : 0;
    // For group 1 with keyBase 0 and 8 keys per group, 16 modes are needed. With no count yet,
    // modesNeeded is 0 and the reply is accepted at the length it has.
    if (!modes.content().isEmpty())
        modes.need(modesNeeded);
    if (!check(modes, readKeyModes))
        return false;
    if (!count && !queried)
        count = panel && inputs.typeKeyCount >= 0 ? inputs.typeKeyCount : modes.content().size();

    const int offset = spec.keyBase + group * keysPerGroup;
    QVector<Key> read;
    for (int r = 0; r < count; ++r) {
        // Shown numbers start at 1 in each group, device numbers run on: with keyBase 0 and 8 keys
        // per group, the first row of group 1 is device key 9. The comment request carries the
        // device number, its message the shown one.
        const int device = offset + r + 1;
        const Key key{r + 1, device, KeyRecords::valueOf(KeyRecords::modeOfKey(device), modes.content())};
        const BusOperation operation = readKeyComment.numbered(key.shown);
        const BusReply comment = call(operation, QByteArray(1, char(key.device)));
        if (!check(comment, operation))
            return false;
        addKeyRow(read, key, comment.content());
    }
    return selectReadKey(read);
}

QString KeyPage::commentText(const QByteArray &replyContent)
{
    QByteArray text(256, '\0');
    const QByteArray bytes = replyContent.mid(KeyRecords::comment.offset(), KeyRecords::comment.width());
    copyDeviceText(text.data(), reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), false);
    return QString::fromUtf8(text.constData());
}

void KeyPage::addKeyRow(QVector<Key> &read, const Key &key, const QByteArray &comment)
{
    QTableWidgetItem *text = ThreadTableWidget::readOnlyItem(commentText(comment));
    // The raw bytes travel with the cell for the comment dialog, since the shown text may not give
    // the same 20 bytes back.
    text->setData(EditCommentDlg::heldCommentRole,
                  comment.mid(KeyRecords::comment.offset(), KeyRecords::comment.width()));
    // The row waits in rowsToShow instead of going straight into the table, so a read that fails
    // later can discard it.
    rowsToShow.append({ThreadTableWidget::readOnlyItem(QString::number(key.shown)), text,
                       ThreadTableWidget::readOnlyItem(modeName(key.mode))});
    read << key;
    keysToShow = read;
}

void KeyPage::showKeyRows()
{
    if (rowsToShow.isEmpty())
        return;
    // The table takes the items over, so the list is cleared without deleting them.
    keyTableWidget->appendRows(rowsToShow);
    QMetaObject::invokeMethod(this, [this, read = keysToShow] { keys = read; }, Qt::QueuedConnection);
    rowsToShow.clear();
    keysToShow.clear();
}

void KeyPage::dropKeyRows()
{
    // No table owns these items yet, so they must be deleted here.
    for (const QVector<QTableWidgetItem *> &row : qAsConst(rowsToShow))
        qDeleteAll(row);
    rowsToShow.clear();
    keysToShow.clear();
}

bool KeyPage::selectReadKey(const QVector<Key> &read)
{
    showKeyRows();
    const int count = read.size();
    // The old selection is kept if it still fits: row 7 of a table that now has 4 keys becomes row
    // 0. Writing the result to inputs lets the command read of the same job use it.
    int row = inputs.keyRow;
    if (count > 0 && (row < 0 || row >= count))
        row = 0;
    inputs.keyRow = count > 0 ? row : -1;
    // The table holds just the rows this read made (it was emptied first).
    ShownKey selected;
    selected.rows = count;
    if (count > 0) {
        selected.hasNumber = selected.hasMode = true;
        selected.number = QString::number(read.at(row).shown);
        selected.mode = modeName(read.at(row).mode);
    }
    keySelectedByRead = selected;
    QMetaObject::invokeMethod(
        this,
        [this, row, count] {
            // An empty list counts as read too; currentKeyRow then keeps its old value, and the
            // row checks elsewhere turn it away.
            keysRead = true;
            if (count <= 0)
                return;
            currentKeyRow = row;
            keyTableWidget->selectRow(row);
            labelCurrentKey->setText(cellText(keyTableWidget, row, 0));
            labelCurrentMode->setText(cellText(keyTableWidget, row, 2));
        },
        Qt::QueuedConnection);
    return true;
}

// The sensor receiver: comment and mode of each key in turn, by index.
bool KeyPage::readSensorKeys()
{
    QVector<Key> read;
    // The wire index runs from 0, while Key and the message count from 1. Two requests per key are
    // needed, and a failure of either gives up the whole list.
    for (int index = 0; index < KeyPageSpec::sensorKeys; ++index) {
        const BusOperation operation = readSensorComment.numbered(index + 1);
        const BusReply comment = call(operation, QByteArray(1, char(index)));
        if (!check(comment, operation))
            return false;
        const BusReply mode = call(readSensorMode, QByteArray(1, char(index)));
        if (!check(mode, readSensorMode))
            return false;
        addKeyRow(read, Key{index + 1, index + 1, KeyRecords::valueOf(KeyRecords::sensorMode, mode.content())},
                  comment.content());
    }
    return selectReadKey(read);
}

bool KeyPage::readKeyCommands(int last)
{
    commandTableWidget->clearRows();
    const int row = inputs.keyRow;
    // The key's row as the table shows it: as this job's key read made it,
    // or else asked of the GUI thread once.
    QTableWidget *table = keyTableWidget;
    // Taken and cleared in one step, so the answer serves one command read and a later one asks
    // the table again.
    const std::optional<ShownKey> madeByRead = std::exchange(keySelectedByRead, std::nullopt);
    const ShownKey shown = madeByRead ? *madeByRead : ThreadWidgetCall::read<ShownKey>(
        keyTableWidget,
        [table, row] {
            ShownKey key;
            key.rows = table->rowCount();
            if (const QTableWidgetItem *item = row >= 0 ? table->item(row, 2) : nullptr) {
                key.hasMode = true;
                key.mode = item->text();
            }
            if (const QTableWidgetItem *item = row >= 0 ? table->item(row, 0) : nullptr) {
                key.hasNumber = true;
                key.number = item->text();
            }
            return key;
        },
        ShownKey());
    if (shown.rows <= 0 || row < 0 || row >= shown.rows)
        return false;
    // A name the map lacks gives 0 and so falls under the modes that have a single command.
    const int mode = shown.hasMode ? inputs.modeNames.key(shown.mode, 0) : 0;
    // Uses the job's own group rather than groupOffset(), whose members the GUI thread may not
    // have updated yet. Key 3 of group 1 with keyBase 0 and 8 keys per group is number 11.
    const int keyNumber =
        (shown.hasNumber ? shown.number.toInt() : row + 1) + spec.keyBase + inputs.group * keysPerGroup;
    const bool doubleClickMode = spec.clickType && isDoubleClickMode(mode);
    // Mode 10 is single under Switch but has a range under Double Click; mode 11 has a range under
    // both. A page without clickType treats 10 and 11 as ranges and stays at offset 0.
    const bool single = mode <= 3 || (spec.pressingIsSingle && mode == 6)
                     || (doubleClickMode && mode == 10 && !inputs.doubleClick);
    const int offset = doubleClickMode && inputs.doubleClick ? doubleClickOffset : 0;
    QMetaObject::invokeMethod(
        this,
        [this, doubleClickMode, single, last, offset, row] {
            radioButtonSwitch->setVisible(doubleClickMode);
            radioButtonDoubleClick->setVisible(doubleClickMode);
            commandOffset = offset;
            commandKeyRow = row;
            // Cleared before the first request: if a command fails, the page stays unread and its
            // edit buttons refuse.
            commandsRead = false;
            lineEditFrom->setEnabled(!single);
            lineEditTo->setEnabled(!single);
            if (single) {
                lineEditFrom->setText(QStringLiteral("1"));
                lineEditTo->setText(QStringLiteral("1"));
            } else {
                lineEditTo->setText(QString::number(last));
            }
        },
        Qt::QueuedConnection);
    const int first = single ? 1 : inputs.from;
    const int end = single ? 1 : last;
    WholeListRows rows(commandTableWidget);
    for (int n = first; n <= end; ++n) {
        if (!readCommand(keyNumber, n, offset))
            return false;
    }
    rows.keep();
    QMetaObject::invokeMethod(
        this,
        [this] {
            commandsRead = true;
            if (commandTableWidget->QTableWidget::rowCount() > 0)
                commandTableWidget->selectRow(0);
        },
        Qt::QueuedConnection);
    return true;
}

bool KeyPage::readCommand(int keyNumber, int n, int offset)
{
    if (spec.wire == KeyPageSpec::Wire::Sensor) {
        const BusOperation operation = readSensorCommand.numbered(n);
        // Key and command both count from 0 here: command 3 of key 1 is asked for as 0, 0, 2.
        const BusReply reply = call(operation, QByteArray() + char(0) + char(keyNumber - 1) + char(n - 1));
        if (!check(reply, operation))
            return false;
        // The content starts after the echo, so the command number is put back in front. n - 1
        // goes with the 1 passed beside it, as n + offset goes with -offset below; each pair comes
        // to n.
        const QByteArray record = QByteArray(1, char(n - 1)) + reply.content();
        appendCommandRowPolicy3(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 1);
        return true;
    }
    const BusOperation &read = spec.wire == KeyPageSpec::Wire::Receiver ? readReceiverCommand : readKeyCommand;
    const BusOperation operation = read.numbered(n);
    // In the double-click list command 3 is requested as 52, while the message still names it by
    // 3.
    const BusReply reply = call(operation, QByteArray() + char(keyNumber) + char(n + offset));
    if (!check(reply, operation))
        return false;
    const QByteArray record = QByteArray(1, char(n + offset)) + reply.content();
    appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), -offset, false,
                     QString());
    return true;
}

// ---------------------------------------------------------------- slots

void KeyPage::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    // The key's mode is looked up in the database: only for a number that
    // one of the two limits would cut (a read sets these fields often).
    const int number = text.toInt();
    if (number <= qMin(49, spec.commandLimit))
        return;
    // With a commandLimit of 99, a 60 stays for an ordinary key and becomes 49 for a key of mode
    // 10 or 11.
    const int limit = spec.clickType && isDoubleClickMode(selectedMode()) ? 49 : spec.commandLimit;
    // Setting the text calls this slot again, but the limit itself is not above the limit, so it
    // stops there.
    if (number > limit)
        edit->setText(QString::number(limit));
}

void KeyPage::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    if (edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
    // The start gives way to the end: from 9 to 4 becomes 4 to 4. A number below 1 in the field
    // edited has been corrected first.
    if (lineEditTo->text().toInt() < lineEditFrom->text().toInt())
        lineEditFrom->setText(lineEditTo->text());
}

void KeyPage::clickTypePicked()
{
    if (!keysRead || currentKeyRow < 0 || currentKeyRow >= keyTableWidget->QTableWidget::rowCount()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(spec.commandsJob);
}

void KeyPage::keyTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (item)
        pickSelector(keyTableWidget, item->row());
}

void KeyPage::keyPicked(int row)
{
    // Only a key table read whole names the keys its rows stand for.
    if (!keysRead || row < 0 || row >= keyTableWidget->QTableWidget::rowCount())
        return;
    // The new row is current at once, but commandKeyRow still names the old one until the job
    // runs, so keysAndCommandsRead turns edits away in between.
    currentKeyRow = row;
    labelCurrentKey->setText(cellText(keyTableWidget, currentKeyRow, 0));
    labelCurrentMode->setText(cellText(keyTableWidget, currentKeyRow, 2));
    startJob(spec.commandsJob);
}

void KeyPage::pushButtonConfirm_clicked()
{
    // If pressWaitsForJob returns true the second test is skipped, and with it the message that
    // nothing was read.
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    // With no command rows keysAndCommandsRead fails, so nothing can be edited until the new range
    // is there.
    commandTableWidget->setRowCount(0);
    startJob(spec.confirmJob);
}

void KeyPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonCommand_clicked();
}

std::unique_ptr<EditFunctionDlg> KeyPage::commandEditor(QWidget *parent) const
{
    const bool receiver = spec.wire == KeyPageSpec::Wire::Receiver;
    auto editor = std::make_unique<EditFunctionDlg>(parent);
    handDeviceTo(*editor);
    editor->srcTable = commandTableWidget;
    editor->keyNo = cellText(keyTableWidget, currentKeyRow, 0).toInt() + groupOffset();
    editor->keyMode = selectedMode();
    // Writes have to go to the list the commands were read from: offset 49 for double click, 0
    // otherwise.
    editor->commandNoOffset = commandOffset;
    // Operation code and record length go together: the receiver's table and the panel's each have
    // their own pair.
    editor->writeOpcode = receiver ? writeReceiverCommandCode : writeKeyCommandCode;
    editor->recordLength = receiver ? receiverCommandRecordLength : keyCommandRecordLength;
    editor->allowUPB = spec.upb(deviceState());
    editor->initDevice();
    return editor;
}

void KeyPage::pushButtonComment_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    EditCommentDlg dialog(this);
    handDeviceTo(dialog);
    dialog.keyTable = keyTableWidget;
    dialog.keyIndexBase = groupOffset();
    if (spec.wire == KeyPageSpec::Wire::Sensor) {
        // The sensor receiver names its keys from 0 and answers without a status.
        dialog.writeOpcode = writeSensorCommentCode;
        // Shown key 1 plus -1 gives index 0, in place of the group offset set above.
        dialog.keyIndexBase = -1;
        dialog.checkReplyStatus = false;
    }
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void KeyPage::pushButtonMode_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    bool saved = false;
    if (spec.wire == KeyPageSpec::Wire::Sensor) {
        EditSensorModeDlg dialog(this);
        handDeviceTo(dialog);
        dialog.keyTable = keyTableWidget;
        dialog.initDevice();
        UserPrompt::exec(dialog);
        saved = dialog.saved;
    } else {
        EditModeDlg dialog(this);
        handDeviceTo(dialog);
        dialog.keyTable = keyTableWidget;
        dialog.keyOffset = groupOffset();
        dialog.initDevice();
        UserPrompt::exec(dialog);
        saved = dialog.saved;
    }
    if (!saved)
        return;
    labelCurrentKey->setText(cellText(keyTableWidget, currentKeyRow, 0));
    labelCurrentMode->setText(cellText(keyTableWidget, currentKeyRow, 2));
    // The mode decides whether a key has one command or a range and which list applies, so the
    // commands are read anew after a change.
    startJob(spec.commandsJob);
}

void KeyPage::pushButtonPicture_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    std::unique_ptr<EditPexaPictureDlg> dialog;
    if (spec.pictureDialog == KeyPageSpec::PictureDialog::Orvel)
        dialog = std::make_unique<EditOrvelPictureDlg>(this);
    else
        dialog = std::make_unique<EditPexaPictureDlg>(this);
    handDeviceTo(*dialog);
    dialog->keyTable = keyTableWidget;
    dialog->pictureList = keyPictures;
    // Without a mapping in the spec, group 0 is picture group 1. Only a page with a mapping also
    // tells the dialog its page index and keys per page.
    dialog->pictureGroup = spec.pictureGroup ? spec.pictureGroup(shownGroup) : shownGroup + 1;
    if (spec.pictureGroup) {
        dialog->pageIndex = shownGroup;
        dialog->keysPerPage = shownKeysPerGroup;
    }
    dialog->initDevice();
    UserPrompt::exec(*dialog);
    if (dialog->saved)
        keyPictures = dialog->pictureList;
}

void KeyPage::pushButtonCommand_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    if (cellText(keyTableWidget, currentKeyRow, 2) == QLatin1String("Invalid")) {
        emit signalsMessage(tr("Invalid Mode,Please modify the mode!"), InfoFailure);
        return;
    }
    if (spec.wire != KeyPageSpec::Wire::Sensor) {
        UserPrompt::exec(*commandEditor(this));
        return;
    }
    EditSensorFunctionDlg editor(this);
    handDeviceTo(editor);
    editor.srcTable = commandTableWidget;
    editor.keyNumber = cellText(keyTableWidget, currentKeyRow, 0).toInt();
    // The sensor receiver counts commands from 0, so shown command 1 is written as 0, and the key
    // goes in the second byte, as in the [0, key, command] request of readCommand.
    editor.commandNumberOffset = -1;
    editor.operationCode = writeSensorCommandCode;
    editor.contentLength = sensorCommandRecordLength;
    editor.keyInSecondByte = true;
    editor.initDevice();
    UserPrompt::exec(editor);
}

void KeyPage::pushButtonModeLinking_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    EditModeLinkingDlg dialog(this);
    handDeviceTo(dialog);
    dialog.keyTable = keyTableWidget;
    dialog.keyOffset = groupOffset();
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void KeyPage::pushButtonDimmingAndLED_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    EditDimmingAndLedDlg dialog(this);
    handDeviceTo(dialog);
    dialog.keyTable = keyTableWidget;
    dialog.keyIndexBase = groupOffset();
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void KeyPage::pushButtonIRAndOthers_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    EditIRAndOthersDlg dialog(this);
    handDeviceTo(dialog);
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

// ---------------------------------------------------------------- copy and paste

void KeyPage::contextMenuEvent(QContextMenuEvent *event)
{
    if (!spec.copyAndPaste) {
        DevicePage::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(tr("&Refresh(Clear Buffer Memory Data,Reread Data From Device)"), this, &MyDialog::onRefresh);
    menu.addAction(tr("&Copy Current Button Config"), this, &KeyPage::menuCopyCurrentButtonConfig);
    menu.addAction(tr("&Paste Button Config"), this, &KeyPage::menuPasteButtonConfig);
    menu.exec(event->globalPos());
}

void KeyPage::menuCopyCurrentButtonConfig()
{
    if (!spec.copyAndPaste)
        return;
    // The paste job uses the held copy: it stays while a job runs.
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    // No parent is given: copiedConfig alone owns the editor, and a new copy replaces the one
    // before.
    copiedConfig = commandEditor(nullptr);
    copiedKeyRow = currentKeyRow;
    copiedMode = selectedMode();
    // The range and press kind are kept so that paste can show the same commands again on the
    // target key.
    copiedFrom = lineEditFrom->text().toInt();
    copiedTo = lineEditTo->text().toInt();
    copiedDoubleClick = radioButtonDoubleClick->isChecked();
}

void KeyPage::menuPasteButtonConfig()
{
    if (!spec.copyAndPaste)
        return;
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    if (!copiedConfig) {
        emit signalsMessage(tr("Please select the item you want to copy!"), InfoFailure);
        return;
    }
    if (currentKeyRow == copiedKeyRow) {
        emit signalsMessage(tr("Object button should be different from source button!"), InfoFailure);
        return;
    }
    const QString question =
        tr("Paste button will change current button config.are you sure you like to paste and replace?(copied "
           "button %1, Pasted button %2, start function no.%3,end function no.%4)")
            .arg(cellText(keyTableWidget, copiedKeyRow, 0))
            .arg(cellText(keyTableWidget, currentKeyRow, 0))
            .arg(copiedFrom)
            .arg(copiedTo);
    if (UserPrompt::warning(this, tr("warning"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The target is the key the table shows in that row.
    copiedConfig->keyNo = cellText(keyTableWidget, currentKeyRow, 0).toInt() + groupOffset();
    // keyNo is the one setting changed for the paste; commandNoOffset stays as copied, so the
    // commands land in the same press list of the target.
    startSaveJob(spec.pasteJob);
}

void KeyPage::paste()
{
    // Modes are written back as one block, so the current block is read first and a single byte
    // replaced; building it without the read would overwrite the other keys' modes.
    const BusReply modes = call(readKeyModes);
    if (!check(modes, readKeyModes))
        return;
    QByteArray bytes = modes.content();
    const Field target = KeyRecords::modeOfKey(copiedConfig->keyNo);
    // A key the mode reply does not cover has no mode byte to write.
    if (target.offset() < 0 || target.end() > bytes.size()) {
        report(QStringLiteral("Failed To Save Mode!"));
        return;
    }
    target.encode(bytes, copiedMode);
    if (!check(call(saveKeyModes, bytes), saveKeyModes))
        return;
    // The mode goes first: if it is refused, no command has been written. If a command fails here,
    // the new mode is already on the device.
    if (!copiedConfig->saveAllCommands()) {
        report(QStringLiteral("Save Config Command (Time Out)!"));
        return;
    }
    commandTableWidget->setRowCount(0);
    if (!readKeyTable())
        return;
    // These replace the values captured at the start of the job, so the read below shows the
    // copied range and press kind. readKeyCommands sets the To field itself.
    inputs.from = copiedFrom;
    inputs.to = copiedTo;
    inputs.doubleClick = copiedDoubleClick;
    const bool doubleClick = copiedDoubleClick;
    lineEditFrom->setText(QString::number(copiedFrom));
    QMetaObject::invokeMethod(
        this,
        [this, doubleClick] {
            radioButtonSwitch->QRadioButton::setChecked(!doubleClick);
            radioButtonDoubleClick->QRadioButton::setChecked(doubleClick);
        },
        Qt::QueuedConnection);
    // Success is reported only after the commands have been read back.
    if (readKeyCommands(copiedTo))
        report(QStringLiteral("Paste Successfully!"), InfoSuccess);
}
