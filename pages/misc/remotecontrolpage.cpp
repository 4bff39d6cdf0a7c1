#include "remotecontrolpage.h"

#include "block.h"
#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "remotecontroloperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using namespace RemoteControlOperations;

namespace {

constexpr int musicJob = 3;
constexpr int airConditionerJob = 4;
constexpr int floorHeatJob = 5;

} // namespace

RemoteControlPage::RemoteControlPage(const Member &declared, QWidget *parent)
    : DevicePage(parent)
    , member(declared)
{
    nameTabPage(member.className);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    keyCombo = addSelectorRow(selectGrid, 1, tr("Remote Key:"));
    for (const QString &key : member.keyTexts)
        keyCombo->QComboBox::addItem(tr(qPrintable(key)));

    auto *commands = new QGroupBox(tr("Command"), this);
    auto *commandLayout = new QVBoxLayout(commands);
    commandTable = new ThreadTableWidget(0, 8, commands);
    commandTable->setHorizontalHeaderLabels(
        {tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")});
    commandTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTable->setColumnWidth(column, widths[column]);
    commandLayout->addWidget(commandTable);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    auto *right = new QVBoxLayout;
    right->setSpacing(20);
    left->addWidget(select);

    // Job 1 after the firmware: the music zone before the keys, or the keys
    // before every target (the blocks are read in the order added).
    if (!member.musicZone || member.acAndFloorHeat)
        addReadStep([this] { return readKeyCommands(); });
    if (member.musicZone) {
        Block zone(tr("Music Zone Address Setting"), RemoteControlOperations::readMusicZone,
                   RemoteControlOperations::saveMusicZone, musicJob);
        zone.field(tr("Subnet ID Of Audio Player:"), Field::u8(0))
            .field(tr("Device ID Of Audio Player:"), Field::u8(1));
        // Byte 2 is the model where the device has the row (1 is the second
        // model, anything else shows as the first).
        if (member.audioPlayerRow)
            zone.field(tr("Audio Player Device:"),
                       Field::u8(2)
                           .choices({{0, tr("Audio Player (model 1)")}, {1, tr("Audio Player (model 2)")}})
                           .required(tr("Please select audio player device!"))
                           .gate(member.audioPlayer));
        Block &zoneBlock = addBlock(zone);
        // The music status is its own one-byte record, shown in the zone's
        // group and written by its Save right after the zone.
        Block &status = addBlock(Block(tr("Music Zone Address Setting"), readMusicStatus, saveMusicStatus, musicJob)
                                     .field(tr("Enable Music Control By Remote"), Field::flag(0))
                                     .savedByPage());
        zoneBlock.grid()->addWidget(status.widget(0), 3, 0, 1, 2);
        zoneBlock.grid()->setRowStretch(4, 1);
        status.group()->hide();
        music = targetGroup(zoneBlock);
        music.enable = qobject_cast<QCheckBox *>(status.widget(0));
        if (member.audioPlayerRow) {
            audioPlayerLabel = zoneBlock.label(2);
            audioPlayerCombo = zoneBlock.widgetAs<QComboBox>(2);
        }
        (member.acAndFloorHeat ? right : left)->addWidget(music.box);
    }
    if (member.acAndFloorHeat) {
        // After the status: an unused byte, subnet, device, enabled; the
        // save sends the last three. The floor heat: enabled, subnet, device.
        Block &ac = addBlock(Block(tr("AirConditioner Address Setting"), readAirConditioner,
                                   RemoteControlOperations::saveAirConditioner, airConditionerJob)
                                 .field(tr("Subnet ID Of AirConditioner:"), Field::u8(1))
                                 .field(tr("Device ID Of AirConditioner:"), Field::u8(2))
                                 .field(tr("Enable AirConditioner Control By Remote"), Field::flag(3))
                                 .writeFrom(1));
        Block &fh = addBlock(Block(tr("Floor Heat Address Settting"), readFloorHeat,
                                   RemoteControlOperations::saveFloorHeat, floorHeatJob)
                                 .field(tr("Subnet ID Of Floor Heat:"), Field::u8(1))
                                 .field(tr("Device ID Of Floor Heat:"), Field::u8(2))
                                 .field(tr("Enable Floor Heat Control By Remote"), Field::flag(0)));
        airConditioner = targetGroup(ac);
        floorHeat = targetGroup(fh);
        right->addWidget(airConditioner.box);
        right->addWidget(floorHeat.box);
    }
    if (member.musicZone && !member.acAndFloorHeat)
        addReadStep([this] { return readKeyCommands(); });
    left->addWidget(commands, 1);
    right->addStretch(1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, member.acAndFloorHeat ? 1 : 9);
    outer->addLayout(right, 1);

    addJob(2, [this] { readKeyCommands(); });

    // The commands shown belong to the key chosen: it stays while a read runs.
    declareSelector(
        keyCombo,
        [this] {
            return tableWhole && tableKey == member.keyNumbers.value(keyCombo->currentIndex(), member.keyNumbers.value(0));
        },
        [this](int) { startJob(2); });
    connect(commandTable, &QTableWidget::itemDoubleClicked, this,
            &RemoteControlPage::commandTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &RemoteControlPage::setDlgChanged);
}

RemoteControlPage::~RemoteControlPage()
{
    threadStop();
}

RemoteControlPage::TargetGroup RemoteControlPage::targetGroup(Block &block)
{
    TargetGroup group;
    group.box = block.group();
    group.subnet = block.widgetAs<QLineEdit>(0);
    group.device = block.widgetAs<QLineEdit>(1);
    group.enable = block.widgetAs<QCheckBox>(2);
    group.save = block.saveButton();
    return group;
}

void RemoteControlPage::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(group)
    Q_UNUSED(column)
}

bool RemoteControlPage::supportsAudioPlayerDevice() const
{
    return member.audioPlayerRow && member.audioPlayer(deviceState());
}

void RemoteControlPage::setDlgChanged()
{
    if (!audioPlayerCombo)
        return;
    const bool shown = supportsAudioPlayerDevice();
    if (audioPlayerLabel)
        audioPlayerLabel->setVisible(shown);
    audioPlayerCombo->setVisible(shown);
}

void RemoteControlPage::clearFields()
{
    commandTable->setRowCount(0);
    tableWhole = false;
}

void RemoteControlPage::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.key = member.keyNumbers.value(keyCombo->currentIndex(), member.keyNumbers.value(0));
}

// ---------------------------------------------------------------- reading

bool RemoteControlPage::readKeyCommands()
{
    commandTable->setRowCount(0);
    const int key = inputs.key;
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            tableKey = key;
            tableWhole = false;
        },
        Qt::QueuedConnection);
    WholeListRows rows(commandTable);
    for (int number = 1; number <= 8; ++number) {
        const BusOperation operation = readCommand.numbered(number);
        // The reply names the key and command asked for: a late answer for
        // another key is passed over, never shown under this one.
        const BusReply reply = call(operation, QByteArray() + char(key) + char(number));
        if (!check(reply, operation))
            return false;
        const QByteArray row = char(number) + reply.content().left(commandRecordLength - 2);
        appendCommandRow(commandTable, reinterpret_cast<const uchar *>(row.constData()), 0, false, QString());
    }
    if (!rows.keep())
        return false;
    QMetaObject::invokeMethod(this, [this] { tableWhole = true; }, Qt::QueuedConnection);
    return true;
}

// ---------------------------------------------------------------- the targets

// The groups' own Save buttons start these jobs; a save before its record
// was read, or without an audio player model where one is needed, is refused.
void RemoteControlPage::pushButtonMusicZoneAddress_clicked()
{
    requestSave(musicJob);
}

void RemoteControlPage::pushButtonACAddress_clicked()
{
    requestSave(airConditionerJob);
}

void RemoteControlPage::pushButtonFHAddress_clicked()
{
    requestSave(floorHeatJob);
}

// ---------------------------------------------------------------- the editor

void RemoteControlPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    if (commandTable->QTableWidget::rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    EditFunctionDlg editor(this);
    handDeviceTo(editor);
    editor.srcTable = commandTable;
    // The key whose commands the table holds.
    editor.keyNo = tableKey;
    editor.writeOpcode = writeCommandCode;
    editor.recordLength = commandRecordLength;
    editor.allowBroadcast = false;
    editor.allowUPB = member.upb(deviceState());
    editor.initDevice();
    UserPrompt::exec(editor);
}
