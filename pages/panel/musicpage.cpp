#include "musicpage.h"

#include "broadcastsocket.h"
#include "choicereach.h"
#include "commandlist.h"
#include "commandrows.h"
#include "commandtabledialogs.h"
#include "editpexapicturedlg.h"
#include "keypictures.h"
#include "panelops.h"
#include "projectids.h"
#include "projectrows.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int colourPanel = 9010;
constexpr int busTouchScreen = 32812;
constexpr int pictureKind = 6;
constexpr int kindCount = 4;

} // namespace

QString MusicPage::kindName(int kind)
{
    static const char *const names[kindCount] = {"Player", "Amplifier Matrix", "Zone Server", "Zone Amplifier"};
    return kind >= 0 && kind < kindCount ? tr(names[kind]) : QString();
}

MusicPage::MusicPage(const MusicPageSpec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
{
    nameTabPage(spec.className);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    comboBoxRemoteKey = addSelectorRow(selectGrid, 1, tr("Remote Key:"));
    for (int key = 1; key <= spec.keys; ++key)
        comboBoxRemoteKey->QComboBox::addItem(QStringLiteral("A/V%1").arg(key));

    auto *zoneGroup = new QGroupBox(tr("Music Zone Address Setting"), this);
    auto *zoneGrid = new QGridLayout(zoneGroup);
    checkBoxMusicControl = new ThreadCheckBox(tr("Enable Music Control By Remote"), zoneGroup);
    pushButtonMusicZoneAddress = new QPushButton(tr("Save"), zoneGroup);
    zoneGrid->addWidget(checkBoxMusicControl, 0, 0, 1, 2);
    zoneGrid->addWidget(pushButtonMusicZoneAddress, 0, 2, Qt::AlignRight);
    lineEditSubnetId = new ThreadLineEdit(zoneGroup);
    lineEditDeviceId = new ThreadLineEdit(zoneGroup);
    comboBoxAudioPlayer = new ThreadComboBox(zoneGroup);
    comboBoxAudioPlayer->setEditable(false);
    comboBoxAudioPlayer->QComboBox::addItems({kindName(Player), kindName(AmplifierMatrix)});
    lineEditZoneNo = new ThreadLineEdit(zoneGroup);
    comboBoxRoom = new ThreadComboBox(zoneGroup);
    comboBoxRoom->setEditable(false);
    comboBoxRoom->setMinimumWidth(200);
    QStringList roomNames;
    QStringList roomIds;
    projectRoomChoices(QStringLiteral("N/A"), roomNames, roomIds);
    for (int i = 0; i < roomNames.size(); ++i)
        comboBoxRoom->QComboBox::addItem(roomNames.at(i), roomIds.at(i).toInt());
    labelPlayer = new ThreadLabel(tr("Aduio Player:"), zoneGroup);
    labelZone = new ThreadLabel(tr("Zone NO:"), zoneGroup);
    labelRoom = new ThreadLabel(tr("Room:"), zoneGroup);
    zoneGrid->addWidget(new QLabel(tr("Subnet ID Of Audio Player:"), zoneGroup), 1, 0);
    zoneGrid->addWidget(lineEditSubnetId, 1, 1);
    zoneGrid->addWidget(new QLabel(tr("Device ID Of Audio Player:"), zoneGroup), 2, 0);
    zoneGrid->addWidget(lineEditDeviceId, 2, 1);
    zoneGrid->addWidget(labelPlayer, 3, 0);
    zoneGrid->addWidget(comboBoxAudioPlayer, 3, 1);
    zoneGrid->addWidget(labelZone, 4, 0);
    zoneGrid->addWidget(lineEditZoneNo, 4, 1);
    zoneGrid->addWidget(labelRoom, 5, 0);
    zoneGrid->addWidget(comboBoxRoom, 5, 1);
    zoneGrid->setRowStretch(6, 1);

    auto *commandGroup = new QGroupBox(this);
    commandList = std::make_unique<CommandList>(commandListOf(*this), commandGroup);
    commandTableWidget = commandList->table();
    commandTableWidget->setSortable(false);
    (new QVBoxLayout(commandGroup))->addWidget(commandTableWidget);

    groupBoxKeySetting = new ThreadGroupBox(tr("Key Setting"), this);
    pushButtonPicture = new QPushButton(tr("Picture"), groupBoxKeySetting);
    (new QVBoxLayout(groupBoxKeySetting))->addWidget(pushButtonPicture);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(select);
    left->addWidget(zoneGroup);
    left->addWidget(commandGroup, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(groupBoxKeySetting);
    right->addStretch(1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 9);
    outer->addLayout(right, 1);

    // Until a firmware read says otherwise, a gated feature is not there.
    groupBoxKeySetting->setVisible(!spec.keyPictures);
    labelPlayer->setVisible(!spec.playerChoice);
    comboBoxAudioPlayer->setVisible(!spec.playerChoice);
    showRows(-1);

    addReadStep([this] { return readMusicSettings() && readKeyCommands() && readKeyPictures(); });
    addJob(2, [this] { readKeyCommands(); });
    addJob(3, [this] { saveMusicSettings(); });

    connect(this, &MyDialog::dlgChanged, this, &MusicPage::setDlgChanged);
    declareSelector(
        comboBoxRemoteKey, [this] { return commandList->readWhole(spec.firstKey + comboBoxRemoteKey->currentIndex()); },
        [this](int) { startJob(2); });
    connect(comboBoxAudioPlayer, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MusicPage::comboBoxChange);
    for (QWidget *editor : valueEditors())
        UserMark::watch(editor);
    UserMark::watch(comboBoxRoom);
    // The zone address is read by the page itself: no input until it came whole.
    keepEditorsUntilRead(valueEditors(), [this] { return zoneAddressRead; });
    for (ThreadLineEdit *edit : {lineEditSubnetId, lineEditDeviceId, lineEditZoneNo}) {
        connect(edit, &QLineEdit::textChanged, this, &MusicPage::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &MusicPage::editingFinished);
    }
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &MusicPage::commandTableWidgetItemDoubleClicked);
    connect(pushButtonMusicZoneAddress, &QPushButton::clicked, this, &MusicPage::pushButtonMusicZoneAddress_clicked);
    connect(pushButtonPicture, &QPushButton::clicked, this, &MusicPage::pushButtonPicture_clicked);
}

int MusicPage::offeredKinds(const DeviceState &device) const
{
    return 2 + (supportsZoneNo(device) ? 1 : 0) + (supportsZoneNo(device) && supportsZoneAmplifier(device) ? 1 : 0);
}

int MusicPage::zoneAddressLength(const DeviceState &device) const
{
    if (!supportsPlayerChoice(device))
        return MusicOps::playerKind.offset();
    return supportsZoneNo(device) ? MusicOps::zoneNo.end() : MusicOps::playerKind.end();
}

void MusicPage::clearFields()
{
    keyPictures.clear();
    zoneAddressRead = false;
    asRead = Shown();
    commandTableWidget->setRowCount(0);
    checkBoxMusicControl->setChecked(false);
    ChoiceReach::showRead(comboBoxAudioPlayer, -1, QString());
    showRows(-1);
    for (ThreadLineEdit *edit : {lineEditSubnetId, lineEditDeviceId, lineEditZoneNo})
        edit->setText(QString());
    comboBoxRoom->setCurrentIndex(0);
}

void MusicPage::captureInputs(int job)
{
    inputs.key = spec.firstKey + qMax(0, comboBoxRemoteKey->currentIndex());
    if (job != 3)
        return;
    inputs.musicControl = checkBoxMusicControl->isChecked();
    inputs.subnet = lineEditSubnetId->text().toInt();
    inputs.device = lineEditDeviceId->text().toInt();
    inputs.kind = comboBoxAudioPlayer->currentIndex();
    inputs.zone = lineEditZoneNo->text().toInt();
    inputs.room = comboBoxRoom->currentData().toInt();
    // The records as held (read or last saved), with only the values whose
    // editors the user touched since encoded anew: an untouched value goes
    // back as its bytes, also where an edit clamps what it shows.
    const DeviceState device = deviceState();
    inputs.shown = shownAsRead();
    const auto take = [](QByteArray &record, const Field &field, const QVariant &chosen, const QWidget *editor,
                         const QByteArray &held) {
        if (!UserMark::isMarked(editor) && held.size() >= field.end())
            record.replace(field.offset(), field.width(), held.mid(field.offset(), field.width()));
        else
            field.encode(record, chosen);
    };
    inputs.status = QByteArray(MusicOps::statusEnabled.end(), '\0');
    take(inputs.status, MusicOps::statusEnabled, inputs.musicControl, checkBoxMusicControl, asRead.status);
    const int length = !supportsPlayerChoice(device) ? MusicOps::playerKind.offset()
                       : supportsZoneNo(device)      ? MusicOps::zoneNo.end()
                                                     : MusicOps::playerKind.end();
    QByteArray &address = inputs.address;
    address = QByteArray(length, '\0');
    take(address, MusicOps::playerSubnet, inputs.subnet, lineEditSubnetId, asRead.address);
    take(address, MusicOps::playerDevice, inputs.device, lineEditDeviceId, asRead.address);
    if (supportsPlayerChoice(device))
        take(address, MusicOps::playerKind, inputs.kind, comboBoxAudioPlayer, asRead.address);
    if (supportsPlayerChoice(device) && supportsZoneNo(device))
        take(address, MusicOps::zoneNo, inputs.zone, lineEditZoneNo, asRead.address);
    inputs.marks.clear();
    for (QWidget *editor : valueEditors())
        inputs.marks << UserMark::serial(editor);
    inputs.roomMark = UserMark::serial(comboBoxRoom);
    inputs.roomEdited = inputs.roomMark != 0;
    for (const QWidget *editor : {lineEditSubnetId, lineEditDeviceId, lineEditZoneNo})
        inputs.roomEdited = inputs.roomEdited || UserMark::isMarked(editor);
    inputs.roomEdited = inputs.roomEdited || UserMark::isMarked(comboBoxAudioPlayer);
}

QVector<QWidget *> MusicPage::valueEditors() const
{
    return {checkBoxMusicControl, lineEditSubnetId, lineEditDeviceId, comboBoxAudioPlayer, lineEditZoneNo};
}

MusicPage::Shown MusicPage::shownAsRead() const
{
    Shown now;
    now.musicControl = checkBoxMusicControl->isChecked();
    now.subnet = lineEditSubnetId->text();
    now.device = lineEditDeviceId->text();
    now.kind = comboBoxAudioPlayer->currentIndex();
    now.zone = lineEditZoneNo->text();
    return now;
}

// ---------------------------------------------------------------- the gates

void MusicPage::setDlgChanged()
{
    const DeviceState device = deviceState();
    if (spec.keyPictures)
        groupBoxKeySetting->setVisible(supportsKeyPictures(device));
    if (spec.playerChoice) {
        labelPlayer->setVisible(supportsPlayerChoice(device));
        comboBoxAudioPlayer->setVisible(supportsPlayerChoice(device));
    }
    adjustPlayerList();
    showRows(comboBoxAudioPlayer->currentIndex());
}

void MusicPage::adjustPlayerList()
{
    const DeviceState device = deviceState();
    const int offered = offeredKinds(device);
    // Entries come and go at the end, so an entry's place stays its kind.
    for (int kind = ZoneServer; kind <= ZoneAmplifier; ++kind) {
        const int at = comboBoxAudioPlayer->findText(kindName(kind), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (kind < offered && at < 0)
            comboBoxAudioPlayer->QComboBox::addItem(kindName(kind));
        else if (kind >= offered && at >= 0)
            comboBoxAudioPlayer->QComboBox::removeItem(at);
    }
}

void MusicPage::showRows(int kind)
{
    const bool zone = supportsZoneNo(deviceState()) && (kind == ZoneServer || kind == ZoneAmplifier);
    labelZone->setVisible(zone);
    lineEditZoneNo->setVisible(zone);
    const bool room = kind >= AmplifierMatrix && kind <= ZoneAmplifier;
    labelRoom->setVisible(room);
    comboBoxRoom->setVisible(room);
}

void MusicPage::comboBoxChange(int index)
{
    if (index < 0)
        return;
    if (sender() == comboBoxAudioPlayer)
        showRows(index);
}

void MusicPage::textChanged(QString text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (!edit)
        return;
    const int maximum = edit == lineEditZoneNo ? MusicOps::zoneNo.maximum() : MusicOps::playerSubnet.maximum();
    if (text.toInt() > maximum)
        edit->setText(QString::number(maximum));
}

void MusicPage::editingFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (edit && edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
}

// ---------------------------------------------------------------- reading

bool MusicPage::readMusicSettings()
{
    // The gates of the firmware this job read, not the page's copy, which
    // the GUI thread updates later.
    const DeviceState device = target().state();
    const BusReply status = call(MusicOps::readStatus);
    if (!check(status, MusicOps::readStatus))
        return false;
    checkBoxMusicControl->setChecked(MusicOps::statusEnabled.decode(status.content()).toBool());

    // The address record's length is the firmware's.
    const BusOperation readAddress = MusicOps::readZoneAddress.replying(zoneAddressLength(device));
    const BusReply address = call(readAddress);
    if (!check(address, readAddress))
        return false;
    const QByteArray record = address.content();
    const int subnet = MusicOps::playerSubnet.decode(record).toInt();
    const int deviceId = MusicOps::playerDevice.decode(record).toInt();
    lineEditSubnetId->setText(QString::number(subnet));
    lineEditDeviceId->setText(QString::number(deviceId));
    int kind = -1;
    int zone = 0;
    if (supportsPlayerChoice(device)) {
        // A kind the list does not offer on this firmware is said as read;
        // its project rows are a player's (none).
        const int read = MusicOps::playerKind.decode(record).toInt();
        const bool offered = read >= Player && read < offeredKinds(device);
        kind = offered ? read : Player;
        ChoiceReach::showRead(comboBoxAudioPlayer, offered ? read : -1, QString::number(read));
        if (supportsZoneNo(device)) {
            zone = MusicOps::zoneNo.decode(record).toInt();
            lineEditZoneNo->setText(QString::number(zone));
        }
    }
    const int room = ProjectRows::audioRoom(kind, subnet, deviceId, zone);
    const QByteArray statusRecord = status.content().left(MusicOps::statusEnabled.end());
    QMetaObject::invokeMethod(
        this,
        [this, room, statusRecord, record] {
            // Posted after the values, so the widgets show them (clamped) now.
            asRead = shownAsRead();
            asRead.status = statusRecord;
            asRead.address = record;
            // What the editors show now is the device's, not the user's.
            for (QWidget *editor : valueEditors())
                UserMark::clear(editor);
            zoneAddressRead = true;
            const int index = comboBoxRoom->findData(room);
            if (index >= 0)
                comboBoxRoom->setCurrentIndex(index);
            UserMark::clear(comboBoxRoom);
        },
        Qt::QueuedConnection);
    return true;
}

bool MusicPage::readKeyCommands()
{
    return commandList->read(*this, inputs.key);
}

bool MusicPage::readKeyPictures()
{
    if (!supportsKeyPictures(target().state()))
        return true;
    QMetaObject::invokeMethod(this, [this] { keyPictures.clear(); }, Qt::QueuedConnection);
    const BusReply reply = call(MusicOps::readKeyPictures);
    if (!check(reply, MusicOps::readKeyPictures))
        return false;
    QStringList names;
    for (int at = 0; at + 2 <= reply.content().size(); at += 2)
        names << QString::asprintf("%03d.gif", Field::u16be(at).decode(reply.content()).toInt());
    QMetaObject::invokeMethod(this, [this, names] { keyPictures = names; }, Qt::QueuedConnection);
    return true;
}

// ---------------------------------------------------------------- saving

void MusicPage::pushButtonMusicZoneAddress_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // Over a failed read the fields stand empty: that they are is no reason.
    if (saysNotRead(zoneAddressRead))
        return;
    const DeviceState device = deviceState();
    if (lineEditSubnetId->text().isEmpty() || lineEditDeviceId->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (supportsPlayerChoice(device)) {
        if (comboBoxAudioPlayer->currentIndex() < 0 && !ChoiceReach::saysAsRead(comboBoxAudioPlayer)) {
            emit signalsMessage(tr("Please select audio player!"), InfoFailure);
            return;
        }
        // Also while the zone row is hidden: a read fills it.
        if (supportsZoneNo(device) && lineEditZoneNo->text().isEmpty()) {
            emit signalsMessage(tr("Please input zone no!"), InfoFailure);
            return;
        }
        // Two rows of the player the Save would put in a room: refused
        // before anything goes out.
        bool roomEdited = false;
        for (const QWidget *editor : QVector<const QWidget *>{comboBoxRoom, lineEditSubnetId, lineEditDeviceId,
                                                              lineEditZoneNo, comboBoxAudioPlayer})
            roomEdited = roomEdited || UserMark::isMarked(editor);
        const QString clash = !zoneAddressRead || !roomEdited
            ? QString()
            : ProjectRows::clash({ProjectRows::audioRow(comboBoxAudioPlayer->currentIndex(),
                                                        lineEditSubnetId->text().toInt(),
                                                        lineEditDeviceId->text().toInt(),
                                                        lineEditZoneNo->text().toInt())});
        if (!clash.isEmpty()) {
            emit signalsMessage(clash, InfoFailure);
            return;
        }
    }
    requestSaveOfRead(zoneAddressRead, 3);
}

void MusicPage::saveMusicSettings()
{
    const DeviceState device = target().state();
    if (!check(call(MusicOps::saveStatus, inputs.status), MusicOps::saveStatus)) {
        // After a Stop the zone address, never sent, is named with the status.
        if (BroadcastSocket::stopRequested())
            noteNotSent(MusicOps::saveZoneAddress.name);
        return;
    }
    if (!check(call(MusicOps::saveZoneAddress, inputs.address), MusicOps::saveZoneAddress))
        return;
    // What was saved is what the next save starts from; an edit made while
    // the save ran stays the user's.
    Shown saved = inputs.shown;
    saved.status = inputs.status;
    saved.address = inputs.address;
    const QVector<quint64> marks = inputs.marks;
    QMetaObject::invokeMethod(this, [this, saved, marks] {
        asRead = saved;
        const QVector<QWidget *> editors = valueEditors();
        for (int i = 0; i < editors.size() && i < marks.size(); ++i)
            UserMark::clearIf(editors.at(i), marks.at(i));
    }, Qt::QueuedConnection);
    QString gaveUp;
    if (supportsPlayerChoice(device)
        && !ProjectRows::rewriteAudio(inputs.kind, inputs.subnet, inputs.device, inputs.zone, inputs.room,
                                      inputs.roomEdited, &gaveUp)) {
        report(ProjectRowWriter::failureText(tr("The project could not be updated!")));
        return;
    }
    if (!gaveUp.isEmpty())
        report(gaveUp, InfoTip);
    const quint64 roomMark = inputs.roomMark;
    QMetaObject::invokeMethod(this, [this, roomMark] { UserMark::clearIf(comboBoxRoom, roomMark); },
                              Qt::QueuedConnection);
    report(tr("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------- dialogs

bool MusicPage::commandsShown()
{
    if (commandTableWidget->QTableWidget::rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void MusicPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        commandList->edit(*this);
}

CommandList::Description MusicPage::commandListOf(MusicPage &page)
{
    CommandList::Description commands;
    commands.read = MusicOps::readCommand;
    commands.count = MusicOps::commandsPerKey;
    commands.request = [](int key, int number) { return QByteArray(1, char(key)) + char(number); };
    // The reply repeats key and number; the row shows the number asked.
    commands.appendRow = [](ThreadTableWidget *table, const QByteArray &content, int number, int) {
        const QByteArray row = QByteArray(1, char(number)) + content.left(MusicOps::commandBytes);
        appendCommandRow(table, reinterpret_cast<const uchar *>(row.constData()), 0, false, QString());
    };
    commands.openEditor = [&page](DevicePage &, ThreadTableWidget *table, int key) {
        EditFunctionDlg dialog(&page);
        page.handDeviceTo(dialog);
        dialog.srcTable = table;
        dialog.keyNo = key;
        dialog.writeOpcode = MusicOps::writeCommandCode;
        dialog.recordLength = MusicOps::commandRecordLength;
        dialog.allowBroadcast = false;
        dialog.allowUPB = page.supportsPlayerChoice(page.deviceState());
        dialog.initDevice();
        UserPrompt::exec(dialog);
    };
    return commands;
}

void MusicPage::pushButtonPicture_clicked()
{
    if (pressWaitsForJob(sender()) || !commandsShown())
        return;
    std::unique_ptr<EditPexaPictureDlg> dialog;
    if (spec.panelPictures)
        dialog = std::make_unique<EditOrvelPictureDlg>(this);
    else
        dialog = std::make_unique<EditPexaPictureDlg>(this);
    handDeviceTo(*dialog);
    dialog->keyTable = commandTableWidget;
    dialog->pictureList = keyPictures;
    dialog->pictureGroup = pictureKind;
    dialog->initDevice();
    UserPrompt::exec(*dialog);
    if (dialog->saved)
        keyPictures = dialog->pictureList;
}

// ---------------------------------------------------------------- members

MusicTemplate0::MusicTemplate0(QWidget *parent)
    : MusicPage({"MusicTemplate0", 8, 12, Gates::firmwareAtLeastFor({colourPanel}, 1.94f),
                 Gates::firmwareAtLeastFor({colourPanel}, 1.99f), Gates::firmwareAtLeastFor({colourPanel}, 3.06f),
                 Gates::firmwareAtLeastFor({colourPanel}, 3.31f), false},
                parent)
{
}

MusicTemplate1::MusicTemplate1(QWidget *parent)
    : MusicPage({"MusicTemplate1", 1, 6, {}, {}, Gates::firmwareAtLeastFor({busTouchScreen}, 2.03f),
                 [](const DeviceState &device) { return device.type == busTouchScreen && !(device.version < 2.2f); },
                 true},
                parent)
{
}
