/*
 * Edits one remote key of a converter together with the command list of the chosen press kind.
 * Loading fills the widgets from record, keeps the raw bytes in held and starts a read of the
 * command block. The GUI thread takes a snapshot into the pending members and starts one job at a
 * time; run() then works from that snapshot in the job's thread and queues its results back to the
 * GUI thread. Enabling is settled in layers: key number and job state first, then commandsRead,
 * then listHold, which must come last.
 */
#include "converterkeydialog.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtableoperations.h"
#include "converterlists.h"
#include "gatewaykeydialogs.h"
#include "tabledialogframe.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "zigbeecommandread.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>

namespace {

const BusOperation saveKey{BusOperation::Writes, QStringLiteral("Save Remote Key"), 0x2024, QByteArray(1, char(0x7C)), 3, 0};
const BusOperation saveKeyCommands{BusOperation::Writes, QStringLiteral("Save Current Command"), 0xDC2D, {}, 0, 0};
constexpr int commentBytes = 10;
// A command write carries four leading bytes (block, page, page count, row count) and then eight
// bytes for each row. With room for 84 bytes, for instance, (84 - 4) / 8 gives 10 rows.
constexpr int maxRows = (maxPacketContent - 4) / 8;

QString recordComment(const ConverterKeyRecord &record)
{
    return converterCommentText(record.comment);
}

} // namespace

// The two callbacks given here keep asking the dialog: listHold calls keyStands() whenever it is
// applied, so the hold follows the present state of the key list and not the state at
// construction.
ZigbeeRemoteKeyDlg::ZigbeeRemoteKeyDlg(QWidget *parent)
    : MyDialog(parent)
    , commentEdit(new ThreadLineEdit(this))
    , keyNoEdit(new ThreadLineEdit(this))
    , wallButton(new QRadioButton(tr("Wall"), this))
    , handButton(new QRadioButton(tr("Hand"), this))
    , combinationOnOff(new QRadioButton(tr("Combination On/Off"), this))
    , combinationOn(new QRadioButton(tr("Combination On"), this))
    , keySaveButton(new QPushButton(tr("Save"), this))
    , pushButtonOk(new QPushButton(tr("Save"), this))
    , pushButtonExit(new QPushButton(tr("Exit"), this))
    , commands(new ZigbeeEditFunctionDlg(this, Vocabularies::remoteKey))
    , readTable(KeyCommandTable::readTable(this))
    , pressGroup(new QButtonGroup(this))
    , commandsRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
    , listHold([this] { return keyStands(); })
{
    setObjectName(QStringLiteral("ZigbeeRemoteKeyDlg"));
    setWindowTitle(tr("Remote Key"));
    resize(400, 300);
    setMinimumSize(1280, 728);
    // The cap counts UTF-8 bytes, not characters: ten ASCII letters fit, but only three characters
    // of three bytes each.
    TextCut::capUtf8Bytes(commentEdit, commentBytes);

    auto *keyBox = new QGroupBox(tr("Remote Key"), this);
    auto *keyGrid = new QGridLayout(keyBox);
    keyGrid->addWidget(new QLabel(tr("Comment:"), keyBox), 0, 0);
    keyGrid->addWidget(commentEdit, 0, 1);
    keyGrid->addWidget(keySaveButton, 0, 2, Qt::AlignRight);
    auto *types = new QButtonGroup(this);
    types->addButton(wallButton, 0);
    types->addButton(handButton, 1);
    wallButton->setChecked(true);
    keyGrid->addWidget(wallButton, 1, 0);
    keyGrid->addWidget(handButton, 1, 1);
    keyGrid->addWidget(new QLabel(tr("Key NO:"), keyBox), 2, 0);
    keyGrid->addWidget(keyNoEdit, 2, 1);
    keyGrid->setRowStretch(3, 1);

    auto *pressRow = new QHBoxLayout;
    const char *const pressNames[] = {"Single Click", "Double Click", "Long Press"};
    // The button ids are the PressKind values, so checkedId() can go straight into commandBlock().
    for (int kind = SingleClick; kind <= LongPress; ++kind) {
        pressButtons[kind] = new QRadioButton(tr(pressNames[kind]), this);
        pressGroup->addButton(pressButtons[kind], kind);
        pressRow->addWidget(pressButtons[kind]);
    }
    pressButtons[SingleClick]->setChecked(true);
    // Radio buttons with the same parent exclude each other unless they are grouped. Without a
    // group of its own, picking a combination would uncheck the press kind.
    auto *combinations = new QButtonGroup(this);
    combinations->addButton(combinationOnOff, 0);
    combinations->addButton(combinationOn, 1);
    combinationOnOff->setChecked(true);
    combinationOnOff->hide();
    combinationOn->hide();
    pressRow->addWidget(combinationOnOff);
    pressRow->addWidget(combinationOn);
    pressRow->addStretch(1);

    commands->embed();
    auto *outer = new QGridLayout(this);
    outer->addWidget(keyBox, 0, 0);
    outer->addLayout(pressRow, 1, 0);
    outer->addWidget(commands, 2, 0);
    outer->setRowStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);
    outer->addLayout(buttons, 3, 0);

    held[CommentField].bind(commentEdit);
    held[KeyNoField].bind(keyNoEdit);
    // A pair of radios is one field: a click on either marks it.
    held[TypeField].bind(wallButton);
    UserMark::watch(handButton, wallButton);
    held[CombinationField].bind(combinationOnOff);
    UserMark::watch(combinationOn, combinationOnOff);

    connect(keyNoEdit, &QLineEdit::textChanged, this, &ZigbeeRemoteKeyDlg::textChanged);
    connect(keyNoEdit, &QLineEdit::editingFinished, this, &ZigbeeRemoteKeyDlg::editingFinished);
    // The press kind chooses which command block of the key is read.
    declareSelector(
        pressGroup, [this] { return shownPress; }, [this] { return commandsRead.isRead(); },
        [this](int kind) { pressPicked(kind); });
    connect(keySaveButton, &QPushButton::clicked, this, &ZigbeeRemoteKeyDlg::pushButtonRemoteKey_clicked);
    connect(pushButtonOk, &QPushButton::clicked, this, &ZigbeeRemoteKeyDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QWidget::close);
    // The embedded table's messages leave through this dialog's own signal, so both reach the user
    // the same way.
    connect(commands, &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    // Given back, the table is the key's own again: none for a key above 16.
    commandsRead.showIn({commands}, [this] { updateCommandArea(); });
    // After the job's own release and the commands' hold; a re-read of the
    // key list failing, or the lists forgotten, while it is open: it holds
    // from then on.
    listHold.follow(this);
}

void ZigbeeRemoteKeyDlg::holdOverSetback()
{
    // The command table goes whole, as its read's hold takes it.
    listHold.holdInputsOf(this, pushButtonExit, {commands});
}

void ZigbeeRemoteKeyDlg::showEvent(QShowEvent *event)
{
    MyDialog::showEvent(event);
    holdOverSetback();
}

bool ZigbeeRemoteKeyDlg::combinationAvailable() const
{
    // A version equal to 1.12f counts as able. The answer decides whether the radios are shown and
    // also whether the combination byte is sent, so both must ask here.
    return deviceType == ConverterInfo::converterType && !(firmwareVersion < 1.12f);
}

int ZigbeeRemoteKeyDlg::keyNo() const
{
    // Empty text or text that is no number gives 0, until editingFinished() replaces it with 1.
    return keyNoEdit->text().toInt();
}

int ZigbeeRemoteKeyDlg::checkedPress() const
{
    // checkedId() is -1 when no button is checked; a single click is then assumed, so the block
    // number stays in range.
    const int kind = pressGroup->checkedId();
    return kind < 0 ? SingleClick : kind;
}

// Needs record, the device address, deviceType and firmwareVersion to be set beforehand: the
// standing of the list, the combination radios and the first command read all depend on them.
void ZigbeeRemoteKeyDlg::loadDeviceRecord()
{
    const BusAddress lists{subnetId, deviceId};
    keyListStanding.take(lists, listStandingOf(record, lists));
    commentEdit->QLineEdit::setText(recordComment(record));
    keyNoEdit->QLineEdit::setText(QString::number(record.keyNo));
    (record.remoteType != 0 ? handButton : wallButton)->setChecked(true);
    if (combinationAvailable())
        (record.combinationMode != 0 ? combinationOn : combinationOnOff)->setChecked(true);
    combinationOnOff->setVisible(combinationAvailable() && checkedPress() == SingleClick);
    // The dialog may not be on screen yet, when isVisible() would be false for every child.
    // isVisibleTo(this) tells whether the radio will show once the dialog does.
    combinationOn->setVisible(combinationOnOff->isVisibleTo(this));
    // What is held comes from the record's raw bytes, not from the widgets, since a widget can
    // show something else: a key NO of 255 is clamped to 32 in the edit.
    held[CommentField].read(QByteArray(record.comment, commentBytes));
    held[KeyNoField].read(QByteArray(1, char(record.keyNo)));
    held[TypeField].read(QByteArray(1, char(record.remoteType)));
    if (combinationAvailable())
        held[CombinationField].read(QByteArray(1, char(record.combinationMode)));
    else
        held[CombinationField].clear();
    // The table needs the device and its source table before it loads; the rows themselves arrive
    // later, with the read that refresh() starts.
    handDeviceTo(*commands);
    commands->srcTable = readTable;
    commands->loadCommandTable();
    updateCommandArea();
    refresh();
    holdOverSetback();
}

// Run after each change that can affect the enabling: the key NO, a finished read, or the command
// hold being given back. With key NO 16 the command area is open, with 17 it is disabled.
void ZigbeeRemoteKeyDlg::updateCommandArea()
{
    const bool withCommands = keyNo() <= maxCommandKeyNo;
    // Keys above 16 have no commands: what was edited for them is dropped.
    if (!withCommands)
        commands->clearChanged();
    commands->setEnabled(withCommands);
    // Follows the setEnabled() above, which would otherwise open a table whose block has not been
    // read.
    commandsRead.apply();
    for (QRadioButton *button : {pressButtons[0], pressButtons[1], pressButtons[2], combinationOnOff, combinationOn})
        button->setEnabled(withCommands);
    pushButtonOk->setEnabled(withCommands && !isThreadRunning());
    // Last, because the lines above may have enabled inputs that the list hold must keep disabled.
    listHold.apply();
}

void ZigbeeRemoteKeyDlg::textChanged(const QString &text)
{
    // Typing 40 leaves 32 in the edit. Setting the text emits textChanged again, but the nested
    // call finds 32 within the limit and changes nothing more.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && text.toInt() > maxKeyNo)
        edit->setText(QString::number(maxKeyNo));
    updateCommandArea();
}

void ZigbeeRemoteKeyDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // The lower limit is applied only when editing ends, so that the field can be emptied while a
    // new number is typed.
    if (edit && edit->text().toInt() <= 0)
        edit->setText(QStringLiteral("1"));
    updateCommandArea();
    // Unsaved commands of the key read: saved to their own block, or dropped.
    if (commands->isChanged() && !isThreadRunning() && commandBlock(keyNo(), shownPress) != readBlock) {
        // Example: the single click list of key 3 came from block 0x6A. Changing the key NO to 4
        // makes the target 0x6D, so the question is asked; on a yes the commands still go to 0x6A,
        // because saveCommands() uses readBlock, while the key record carries the new number.
        if (TableDialogFrame::saveWantedOnClose(this, "ZigbeeRemoteKeyDlg"))
            pushButtonOk_clicked();
        else
            commands->clearChanged();
    }
}

void ZigbeeRemoteKeyDlg::pressPicked(int kind)
{
    // The list shown stays until its edits are saved or dropped.
    if (kind != shownPress && commands->isChanged()) {
        if (TableDialogFrame::saveWantedOnClose(this, "ZigbeeRemoteKeyDlg")) {
            // The radio goes back to the list still shown before the save starts, so the checked
            // kind matches the commands being written. The new kind is not read here after the
            // save; it has to be picked again.
            pressButtons[shownPress]->setChecked(true);
            pushButtonOk_clicked();
            return;
        }
        commands->clearChanged();
    }
    // The combination mode is offered for a single click only.
    combinationOnOff->setVisible(combinationAvailable() && kind == SingleClick);
    combinationOn->setVisible(combinationAvailable() && kind == SingleClick);
    shownPress = kind;
    refresh();
}

void ZigbeeRemoteKeyDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    // Everything left from the previous block is emptied before the job starts, since the job
    // appends to readTable and sets readBlock itself. Old rows would otherwise be mixed with the
    // new ones.
    commands->reload(nullptr);
    readTable->QTableWidget::setRowCount(0);
    // No block is shown until a read tries one.
    readBlock = 0;
    commandsRead.forget();
    startJob(ReadJob);
}

// Takes what the job needs from the widgets while still in the GUI thread. Callers fill the
// pending members before calling it.
bool ZigbeeRemoteKeyDlg::startJob(int number)
{
    // One job at a time: its presses ask pressWaitsForJob first, its
    // refresh runs once no job does.
    if (isThreadRunning())
        return false;
    // Key 16 with a long press gives 16 * 3 + 0x61 + 2 = 0x93, the highest block. A key above 16
    // gives 0, which makes the read job do nothing.
    jobBlock = keyNo() <= maxCommandKeyNo ? commandBlock(keyNo(), checkedPress()) : 0;
    // Set before setBusy(), which looks at job to decide whether the key's inputs are to be held.
    job = number;
    setBusy(true);
    startThread(true);
    return true;
}

void ZigbeeRemoteKeyDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    pushButtonOk->setEnabled(!busy && keyNo() <= maxCommandKeyNo);
    // A Save sends the key as it was taken: what is typed or picked meanwhile
    // would show values the converter does not hold. Held until it ends.
    if (busy && (job == KeySaveJob || job == SaveAllJob)) {
        for (QWidget *control : std::initializer_list<QWidget *>{commentEdit, keyNoEdit, wallButton, handButton,
                                                                 pressButtons[SingleClick], pressButtons[DoubleClick],
                                                                 pressButtons[LongPress], combinationOnOff, combinationOn}) {
            // Only inputs that are enabled now are noted. The press buttons of key 20, already
            // disabled, are therefore not switched on by mistake when the save ends.
            if (control->isEnabled()) {
                control->setEnabled(false);
                heldBySave << control;
            }
        }
    } else if (!busy) {
        for (const QPointer<QWidget> &control : qAsConst(heldBySave)) {
            if (control)
                control->setEnabled(true);
        }
        heldBySave.clear();
    }
    // The release above may enable inputs of a key whose list no longer stands, so the list hold
    // is applied once more.
    listHold.apply();
}

bool ZigbeeRemoteKeyDlg::isKeyNumberFree()
{
    // Judged by the number the save sends: an untouched key goes back as it
    // holds it, also one the edit shows clamped (255 shown as 32); 255 is
    // no number, which keys without one share.
    const int number = uchar(held[KeyNoField].outByte(char(keyNo())));
    if (number == noNumber)
        return true;
    for (const ConverterKeyRecord &other : qAsConst(otherKeys)) {
        // otherKeys is filled with all the converter's keys, this one included, so the record
        // number is compared too; otherwise a key would clash with itself.
        if (other.keyNo == number && other.recordNumber() != record.recordNumber())
            return false;
    }
    return true;
}

// Compares how the list stands now with how it stood when the key was loaded. Both the save check
// and listHold use it, so what is disabled and what is refused agree.
bool ZigbeeRemoteKeyDlg::keyStands() const
{
    return keyListStanding.stillStands(
        listStandingOf(record, keyListStanding.listsOf(BusAddress{subnetId, deviceId})));
}

bool ZigbeeRemoteKeyDlg::keyStandsOnItsList()
{
    const bool read = keyStands();
    if (!read)
        emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoFailure);
    return read;
}

bool ZigbeeRemoteKeyDlg::remoteKeyChanged() const
{
    for (int field = CommentField; field < KeyFields; ++field) {
        // A mark on the combination field does not count where the converter has no such mode, as
        // takeKey() would not send it.
        if (held[field].isTouched() && (field != CombinationField || combinationAvailable()))
            return true;
    }
    return false;
}

ZigbeeRemoteKeyDlg::PendingKey ZigbeeRemoteKeyDlg::takeKey() const
{
    PendingKey key;
    key.commentShown = commentEdit->text();
    QByteArray typed = TextCut::withinUtf8Bytes(key.commentShown, commentBytes).toUtf8();
    // The comment has a fixed width: "Hall" is four bytes and gets six zero bytes after it.
    typed.append(QByteArray(commentBytes - typed.size(), '\0'));
    key.comment = held[CommentField].out(typed);
    key.keyNo = uchar(held[KeyNoField].outByte(char(keyNo())));
    key.remoteType = uchar(held[TypeField].outByte(char(handButton->isChecked() ? 1 : 0)));
    // The order is fixed: two record number bytes, ten of comment, the key NO and the type, 14 in
    // all. The combination mode follows as a 15th byte only where it is available.
    key.content = QByteArray(1, char(record.recordNo[0])) + char(record.recordNo[1]) + key.comment + char(key.keyNo)
                  + char(key.remoteType);
    if (combinationAvailable()) {
        key.combination = uchar(held[CombinationField].outByte(char(combinationOn->isChecked() ? 1 : 0)));
        key.content += char(key.combination);
    }
    for (int field = CommentField; field < KeyFields; ++field)
        key.serials[field] = held[field].serial();
    key.changed = remoteKeyChanged();
    return key;
}

// Runs in the GUI thread after a successful write. It uses the values and serials of the snapshot
// rather than the widgets, which may have been edited since. A combination of -1 was not sent, so
// what is held for it stays.
void ZigbeeRemoteKeyDlg::keySaved(const PendingKey &key)
{
    held[CommentField].saved(key.comment, key.serials[CommentField]);
    held[KeyNoField].saved(QByteArray(1, char(key.keyNo)), key.serials[KeyNoField]);
    held[TypeField].saved(QByteArray(1, char(key.remoteType)), key.serials[TypeField]);
    if (key.combination >= 0)
        held[CombinationField].saved(QByteArray(1, char(key.combination)), key.serials[CombinationField]);
}

void ZigbeeRemoteKeyDlg::pushButtonRemoteKey_clicked()
{
    if (!keyStandsOnItsList())
        return;
    if (!isKeyNumberFree()) {
        emit signalsMessage(tr("The key no has existed,please input new value!"), InfoFailure);
        return;
    }
    // Leaves before pendingKey is written, because a running job may be reading it.
    if (pressWaitsForJob(sender()))
        return;
    pendingKey = takeKey();
    // This job sends the key record even when nothing was changed, and leaves the commands alone;
    // the other Save skips whatever has no changes.
    startJob(KeySaveJob);
}

void ZigbeeRemoteKeyDlg::pushButtonOk_clicked()
{
    if (!keyStandsOnItsList())
        return;
    if (!isKeyNumberFree()) {
        emit signalsMessage(tr("The key no has existed,please input new value!"), InfoFailure);
        return;
    }
    const QVector<QByteArray> records = commands->rowRecords();
    if (pressWaitsForJob(sender()))
        return;
    pendingKey = takeKey();
    pendingCommands = commands->isChanged();
    pendingRecords = records;
    // A list that failed or came short of its last page would drop the
    // commands never read: the Save is refused whole, the key record not
    // sent alone, and never said done. A key that had no list to read (one
    // without a number, given one) goes alone.
    if ((pendingCommands || readBlock != 0) && commandsRead.refusesSave()) {
        return;
    } else if (pendingCommands && records.size() > maxRows) {
        // Checked before the job starts, so a list that is too long stops the key record as well.
        // The limit applies only when commands are to be written.
        emit signalsMessage(tr("Too many entries to save in one packet (at most %1)!").arg(maxRows), InfoFailure);
        return;
    }
    startJob(SaveAllJob);
}

void ZigbeeRemoteKeyDlg::run()
{
    switch (job) {
    case ReadJob:
        if (jobBlock != 0)
            readCommands();
        break;
    case KeySaveJob:
        if (saveRemoteKey())
            emit signalsMessage(tr("Success!"), InfoSuccess);
        break;
    case SaveAllJob:
        if (!pendingKey.changed && !pendingCommands) {
            emit signalsMessage(nothingToSave(), InfoTip);
            break;
        }
        // The key record goes first, and if it fails the commands are not sent. If the commands
        // fail afterwards, the key record is already written and no success is reported.
        if (pendingKey.changed && !saveRemoteKey())
            break;
        if (pendingCommands && !saveCommands())
            break;
        emit signalsMessage(tr("Success!"), InfoSuccess);
        break;
    default:
        break;
    }
}

bool ZigbeeRemoteKeyDlg::readCommands()
{
    QVector<QByteArray> records;
    const int subnet = subnetId;
    const int device = deviceId;
    const bool whole = ZigbeeCommandRead::read(
        [subnet, device](const BusOperation &operation, const QByteArray &data) {
            return callDevice(operation, subnet, device, data);
        },
        [this](const QString &text) { emit signalsMessage(text, InfoFailure); },
        ZigbeeCommandRead::operation(QStringLiteral("Refresh Command")), jobBlock, records);
    // A list that did not come whole brings no records: no one edits half a
    // list as if it were the key's.
    for (const QByteArray &bytes : qAsConst(records))
        appendCommandRow(readTable, reinterpret_cast<const uchar *>(bytes.constData()), 1, false, QString());
    // Set even when the read failed. A block that was tried but did not land is what makes
    // pushButtonOk_clicked() refuse the save, while 0 means there was no list to read.
    readBlock = jobBlock;
    if (whole)
        commandsRead.landed();
    // Reloading the table and enabling widgets belong to the GUI thread, so they are queued there
    // from the job.
    QMetaObject::invokeMethod(this, [this] {
        commands->reload(readTable);
        updateCommandArea();
    }, Qt::QueuedConnection);
    return whole;
}

bool ZigbeeRemoteKeyDlg::saveRemoteKey()
{
    const BusReply reply = callDevice(saveKey, subnetId, deviceId, pendingKey.content);
    if (!reply.ok()) {
        // The reply may have no text for a failure; then nothing is shown, but the save still
        // counts as failed.
        const QString text = reply.message(saveKey);
        if (!text.isEmpty())
            emit signalsMessage(text, InfoFailure);
        return false;
    }
    // The record copy follows what the converter took.
    std::memset(record.comment, 0, sizeof record.comment);
    std::memcpy(record.comment, pendingKey.comment.constData(), size_t(pendingKey.comment.size()));
    record.keyNo = quint8(pendingKey.keyNo);
    record.remoteType = quint8(pendingKey.remoteType);
    if (pendingKey.combination >= 0)
        record.combinationMode = quint8(pendingKey.combination);
    // What the converter took is held from now on.
    const PendingKey key = pendingKey;
    QMetaObject::invokeMethod(this, [this, key] { keySaved(key); }, Qt::QueuedConnection);
    return true;
}

bool ZigbeeRemoteKeyDlg::saveCommands()
{
    // The list goes back to the block it was read from, as page 0 of 1.
    QByteArray content = QByteArray(1, char(int(readBlock))) + char(0) + char(1) + char(pendingRecords.size());
    for (const QByteArray &bytes : qAsConst(pendingRecords))
        content += bytes;
    const BusReply reply = callDevice(saveKeyCommands, subnetId, deviceId, content);
    if (!reply.ok()) {
        const QString text = reply.message(saveKeyCommands);
        if (!text.isEmpty())
            emit signalsMessage(text, InfoFailure);
        return false;
    }
    const QVector<QByteArray> sent = pendingRecords;
    // The table is told which records were sent, not merely that a save ended, since its rows may
    // have changed in the meantime.
    QMetaObject::invokeMethod(this, [this, sent] { commands->rowsSaved(sent); }, Qt::QueuedConnection);
    return true;
}

bool ZigbeeRemoteKeyDlg::closeKeptForChanges()
{
    // False means no save was wanted. Otherwise the save is started and true is returned, even if
    // that save is refused at once.
    if (!KeyCommandTable::saveWanted(commands, this, "ZigbeeRemoteKeyDlg"))
        return false;
    pushButtonOk_clicked();
    return true;
}

unsigned execRemoteKeyDialog(QWidget *parent, const ZigbeeDialogContext &context, ConverterKeyRecord &record)
{
    ZigbeeRemoteKeyDlg dialog(parent);
    dialog.setDeviceContext(context.gateway.subnetId, context.gateway.deviceId, context.gateway.deviceType, context.info,
                            context.model, context.description);
    dialog.firmwareVersion = context.gateway.firmwareVersion;
    dialog.record = record;
    const BusAddress converter{context.gateway.subnetId, context.gateway.deviceId};
    for (const ConverterKeyRecord &other : zigbeeConverterLists().remoteKeys.records(converter))
        dialog.otherKeys << other;
    dialog.loadDeviceRecord();
    UserPrompt::exec(dialog);
    // Copied back however the dialog was closed. Within the dialog, record changes only after the
    // converter has accepted the key, so edits that were not saved do not reach the caller.
    record = dialog.record;
    return ConverterEditNumber | ConverterEditComment | ConverterEditCombination | ConverterEditRemoteType;
}
