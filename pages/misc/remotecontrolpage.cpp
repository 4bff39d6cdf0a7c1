#include "remotecontrolpage.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "remotecontroloperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using namespace RemoteControlOperations;

namespace {

constexpr int musicJob = 3;
constexpr int airConditionerJob = 4;
constexpr int floorHeatJob = 5;

char idByte(const QLineEdit *edit)
{
    return char(edit->text().toInt() & 0xFF);
}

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
    if (member.musicZone) {
        QGroupBox *box = makeGroup(music, tr("Music Zone Address Setting"), tr("Subnet ID Of Audio Player:"),
                                   tr("Device ID Of Audio Player:"), tr("Enable Music Control By Remote"));
        if (member.audioPlayerRow) {
            auto *grid = static_cast<QGridLayout *>(box->layout());
            audioPlayerLabel = new ThreadLabel(tr("Audio Player Device:"), box);
            audioPlayerCombo = new ThreadComboBox(box);
            audioPlayerCombo->setEditable(false);
            audioPlayerCombo->QComboBox::addItems({tr("Audio Player (model 1)"), tr("Audio Player (model 2)")});
            audioPlayerCombo->QComboBox::setCurrentIndex(-1);
            grid->addWidget(audioPlayerLabel, 2, 0);
            grid->addWidget(audioPlayerCombo, 2, 1);
        }
        (member.acAndFloorHeat ? right : left)->addWidget(box);
        connect(music.save, &QPushButton::clicked, this, &RemoteControlPage::pushButtonMusicZoneAddress_clicked);
        addJob(musicJob, [this] { saveMusicZone(); });
    }
    if (member.acAndFloorHeat) {
        right->addWidget(makeGroup(airConditioner, tr("AirConditioner Address Setting"),
                                   tr("Subnet ID Of AirConditioner:"), tr("Device ID Of AirConditioner:"),
                                   tr("Enable AirConditioner Control By Remote")));
        right->addWidget(makeGroup(floorHeat, tr("Floor Heat Address Settting"), tr("Subnet ID Of Floor Heat:"),
                                   tr("Device ID Of Floor Heat:"), tr("Enable Floor Heat Control By Remote")));
        connect(airConditioner.save, &QPushButton::clicked, this, &RemoteControlPage::pushButtonACAddress_clicked);
        connect(floorHeat.save, &QPushButton::clicked, this, &RemoteControlPage::pushButtonFHAddress_clicked);
        addJob(airConditionerJob, [this] { saveAirConditioner(); });
        addJob(floorHeatJob, [this] { saveFloorHeat(); });
    }
    left->addWidget(commands, 1);
    right->addStretch(1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, member.acAndFloorHeat ? 1 : 9);
    outer->addLayout(right, 1);

    // Job 1 after the firmware: the music zone before the keys, or the keys
    // before every target.
    if (member.musicZone && !member.acAndFloorHeat)
        addReadStep([this] { return readMusicZone(); });
    addReadStep([this] { return readKeyCommands(); });
    if (member.acAndFloorHeat) {
        addReadStep([this] { return readMusicZone(); });
        addReadStep([this] { return readAirConditionerAddress(); });
        addReadStep([this] { return readFloorHeatAddress(); });
    }
    addJob(2, [this] { readKeyCommands(); });

    // The commands shown belong to the key chosen: it stays while a read runs.
    connect(keyCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RemoteControlPage::comboBoxChange);
    connect(commandTable, &QTableWidget::itemDoubleClicked, this,
            &RemoteControlPage::commandTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &RemoteControlPage::setDlgChanged);
}

RemoteControlPage::~RemoteControlPage()
{
    threadStop();
}

QGroupBox *RemoteControlPage::makeGroup(TargetGroup &group, const QString &title, const QString &subnetLabel,
                                        const QString &deviceLabel, const QString &enableLabel)
{
    group.box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(group.box);
    group.subnet = new ThreadLineEdit(group.box);
    group.device = new ThreadLineEdit(group.box);
    group.enable = new ThreadCheckBox(enableLabel, group.box);
    group.save = new QPushButton(tr("Save"), group.box);
    grid->addWidget(new QLabel(subnetLabel, group.box), 0, 0);
    grid->addWidget(group.subnet, 0, 1);
    grid->addWidget(group.save, 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(deviceLabel, group.box), 1, 0);
    grid->addWidget(group.device, 1, 1);
    grid->addWidget(group.enable, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    for (ThreadLineEdit *edit : {group.subnet, group.device}) {
        connect(edit, &QLineEdit::textChanged, this, &RemoteControlPage::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &RemoteControlPage::editingFinished);
    }
    return group.box;
}

bool RemoteControlPage::supportsAudioPlayerDevice() const
{
    return member.audioPlayerRow && member.audioPlayer(deviceState());
}

void RemoteControlPage::comboBoxChange(int index)
{
    if (sender() == keyCombo && index >= 0 && !isThreadRunning())
        startJob(2);
}

void RemoteControlPage::setDlgChanged()
{
    if (!audioPlayerCombo)
        return;
    const bool shown = supportsAudioPlayerDevice();
    audioPlayerLabel->setVisible(shown);
    audioPlayerCombo->setVisible(shown);
}

void RemoteControlPage::clearFields()
{
    commandTable->setRowCount(0);
    for (TargetGroup *group : {&music, &airConditioner, &floorHeat}) {
        if (!group->box)
            continue;
        group->subnet->setText(QString());
        group->device->setText(QString());
        group->enable->setChecked(false);
        group->read = false;
    }
    if (audioPlayerCombo)
        audioPlayerCombo->setCurrentIndex(-1);
}

void RemoteControlPage::captureInputs(int job)
{
    inputs.key = member.keyNumbers.value(keyCombo->currentIndex(), member.keyNumbers.value(0));
    const TargetGroup *group = job == musicJob ? &music : job == airConditionerJob ? &airConditioner
                             : job == floorHeatJob                               ? &floorHeat
                                                                                 : nullptr;
    if (!group || !group->box)
        return;
    inputs.subnetDevice = QByteArray() + idByte(group->subnet) + idByte(group->device);
    inputs.enabled = group->enable->isChecked();
    inputs.audioPlayer = supportsAudioPlayerDevice() ? audioPlayerCombo->currentIndex() : -1;
}

void RemoteControlPage::markRead(TargetGroup &group)
{
    QMetaObject::invokeMethod(this, [&group] { group.read = true; }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- reading

bool RemoteControlPage::readKeyCommands()
{
    commandTable->setRowCount(0);
    const int key = inputs.key;
    QMetaObject::invokeMethod(this, [this, key] { tableKey = key; }, Qt::QueuedConnection);
    for (int number = 1; number <= 8; ++number) {
        const BusOperation operation = readCommand.numbered(number);
        BusReply reply = call(operation, QByteArray() + char(key) + char(number));
        reply.need(commandRecordLength);
        if (!check(reply, operation))
            return false;
        appendCommandRow(commandTable, reinterpret_cast<const uchar *>(reply.content().constData()) + 1, 0, false,
                         QString());
    }
    return true;
}

bool RemoteControlPage::readMusicZone()
{
    BusReply zone = call(RemoteControlOperations::readMusicZone);
    const bool player = member.audioPlayerRow && member.audioPlayer(target().state());
    zone.need(player ? 3 : 2);
    if (!check(zone, RemoteControlOperations::readMusicZone))
        return false;
    music.subnet->setText(QString::number(zone.byte(0)));
    music.device->setText(QString::number(zone.byte(1)));
    if (player)
        audioPlayerCombo->setCurrentIndex(zone.byte(2) == 1 ? 1 : 0);
    BusReply status = call(readMusicStatus);
    status.need(1);
    if (!check(status, readMusicStatus))
        return false;
    music.enable->setChecked(status.byte(0) != 0);
    markRead(music);
    return true;
}

bool RemoteControlPage::readAirConditionerAddress()
{
    BusReply reply = call(readAirConditioner);
    reply.need(4);
    if (!check(reply, readAirConditioner))
        return false;
    airConditioner.subnet->setText(QString::number(reply.byte(1)));
    airConditioner.device->setText(QString::number(reply.byte(2)));
    airConditioner.enable->setChecked(reply.byte(3) != 0);
    markRead(airConditioner);
    return true;
}

bool RemoteControlPage::readFloorHeatAddress()
{
    BusReply reply = call(readFloorHeat);
    reply.need(3);
    if (!check(reply, readFloorHeat))
        return false;
    floorHeat.enable->setChecked(reply.byte(0) != 0);
    floorHeat.subnet->setText(QString::number(reply.byte(1)));
    floorHeat.device->setText(QString::number(reply.byte(2)));
    markRead(floorHeat);
    return true;
}

// ---------------------------------------------------------------- the targets

void RemoteControlPage::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void RemoteControlPage::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

bool RemoteControlPage::requestTargetSave(TargetGroup &group, int job)
{
    if (isThreadRunning())
        return false;
    // Fields that were never read would be written as zeros.
    if (!group.read) {
        emit signalsMessage(notReadYet, InfoFailure);
        return false;
    }
    return startJob(job);
}

void RemoteControlPage::pushButtonMusicZoneAddress_clicked()
{
    if (supportsAudioPlayerDevice() && audioPlayerCombo->currentIndex() < 0) {
        emit signalsMessage(tr("Please select audio player device!"), InfoFailure);
        return;
    }
    requestTargetSave(music, musicJob);
}

void RemoteControlPage::pushButtonACAddress_clicked()
{
    requestTargetSave(airConditioner, airConditionerJob);
}

void RemoteControlPage::pushButtonFHAddress_clicked()
{
    requestTargetSave(floorHeat, floorHeatJob);
}

void RemoteControlPage::saveMusicZone()
{
    QByteArray zone = inputs.subnetDevice;
    if (inputs.audioPlayer >= 0)
        zone.append(char(inputs.audioPlayer));
    if (!check(call(RemoteControlOperations::saveMusicZone, zone), RemoteControlOperations::saveMusicZone))
        return;
    if (!check(call(saveMusicStatus, QByteArray(1, char(inputs.enabled ? 1 : 0))), saveMusicStatus))
        return;
    report(QStringLiteral("Success!"), InfoSuccess);
}

void RemoteControlPage::saveAirConditioner()
{
    if (check(call(RemoteControlOperations::saveAirConditioner, inputs.subnetDevice + char(inputs.enabled ? 1 : 0)),
              RemoteControlOperations::saveAirConditioner))
        report(QStringLiteral("Success!"), InfoSuccess);
}

void RemoteControlPage::saveFloorHeat()
{
    if (check(call(RemoteControlOperations::saveFloorHeat, char(inputs.enabled ? 1 : 0) + inputs.subnetDevice),
              RemoteControlOperations::saveFloorHeat))
        report(QStringLiteral("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------- the editor

void RemoteControlPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || isThreadRunning())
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
