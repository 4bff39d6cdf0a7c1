#include "gatewaycurtaindialog.h"

#include "broadcastsocket.h"
#include "bytelist.h"
#include "choicereach.h"
#include "globals.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"
#include "zigbeeprojectrows.h"
#include "zigbeereply.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// The gateway's unasked curtain report: operation 0x2025 to device 255 of its
// subnet, content [0x73, 0x13, key high, key low, 0xF8, ...], the level at 80.
const Field reportLevel = Field::u8(80);
// Curtain types of the project row, in the combo's order.
const int curtainTypes[] = {0, 2};

} // namespace

void CurtainRowChoices::build(QWidget *parent, QGridLayout *grid, int row)
{
    grid->addWidget(new QLabel(QObject::tr("Curtain Type:"), parent), row, 0);
    typeCombo = new ThreadComboBox(parent);
    typeCombo->addItems({QObject::tr("Curtain Switch/Old Q9 Motor"), QObject::tr("Motors With Position Feedback")});
    grid->addWidget(typeCombo, row, 1);
    grid->addWidget(new QLabel(QObject::tr("Room:"), parent), row + 1, 0);
    roomCombo = new ThreadComboBox(parent);
    GatewayDeviceDialog::fillRooms(roomCombo, false);
    grid->addWidget(roomCombo, row + 1, 1);
    typePicked.bind(typeCombo);
    roomPicked.bind(roomCombo);
}

void CurtainRowChoices::load(int subnetId, int deviceId, int number)
{
    int room = 0;
    int type = 0;
    ZigbeeProjectRows::curtainRow(subnetId, deviceId, number, room, type);
    // A type no item names is said as read; the row keeps it until a pick.
    ChoiceReach::showRead(typeCombo, type == curtainTypes[1] ? 1 : type == curtainTypes[0] ? 0 : -1,
                          QString::number(type));
    // Room 0 is not offered: it leaves "N/A".
    GatewayDeviceDialog::showRoom(roomCombo, room, false);
}

bool CurtainRowChoices::roomChosen() const
{
    return roomCombo->currentData().toInt() >= 0;
}

void CurtainRowChoices::take()
{
    pendingRoom = roomCombo->currentData().toInt();
    pendingType = curtainTypes[qBound(0, typeCombo->currentIndex(), 1)];
    typePicked.take();
    roomPicked.take();
}

ZigbeeProjectRows::CurtainRow CurtainRowChoices::row(ZigbeeProjectRows::CurtainRow base) const
{
    base.roomId = pendingRoom;
    base.curtainType = pendingType;
    base.roomPicked = roomPicked.picked();
    base.typePicked = typePicked.picked();
    return base;
}

void CurtainRowChoices::saved(QObject *context)
{
    typePicked.saved(context);
    roomPicked.saved(context);
}

KezCurtainDlg::KezCurtainDlg(QWidget *parent)
    : GatewayRecordDialog(GatewayDialogSpec{tr("Curtain"), tr("Curtain NO:"), 100,
                                            DeviceSaveLayout{DeviceCategory::curtain, 31, true},
                                            tr("The curtain no has existed,please input new value!"), 1},
                          parent)
{
    placeSaveAndExit();
    choices.build(this, grid, 2);
    holdDuringSave({choices.typeCombo, choices.roomCombo});

    auto *modeBox = new QGroupBox(tr("Curtain Mode"), this);
    auto *modeGrid = new QGridLayout(modeBox);
    modeGrid->setSpacing(20);
    struct ModeRow
    {
        QString label;
        QString first;
        QString second;
        void (KezCurtainDlg::*slot)();
    };
    const ModeRow rows[4] = {
        {tr("RunMode:"), tr("Normal"), tr("Reverse"), &KezCurtainDlg::radioButtonRunMode_clicked},
        {tr("CalibrateMode:"), tr("Normal"), tr("Calibrate"), &KezCurtainDlg::radioButtonCalibrateMode_clicked},
        {tr("WorkMode:"), tr("Normal"), tr("Standby"), &KezCurtainDlg::radioButtonWorkMode_clicked},
        {tr("LEDMode:"), tr("No display"), tr("Display according to the status"),
         &KezCurtainDlg::radioButtonLEDMode_clicked},
    };
    for (int r = 0; r < 4; ++r) {
        modeGrid->addWidget(new QLabel(rows[r].label, modeBox), r, 0);
        modeGroups[r] = new QButtonGroup(modeBox);
        int column = 1;
        for (const QString &text : {rows[r].first, rows[r].second}) {
            auto *radio = new ThreadRadioButton(text, modeBox);
            modeGroups[r]->addButton(radio, column - 1);
            modeGrid->addWidget(radio, r, column++);
        }
        // A mode no radio names, said as read beside them.
        modeSaid[r] = new QLabel(modeBox);
        modeSaid[r]->hide();
        modeGrid->addWidget(modeSaid[r], r, column);
        modeGroups[r]->button(0)->setChecked(true);
        // Marked before the click sends.
        modeHeld[r].bind(modeGroups[r]->button(0));
        UserMark::watch(modeGroups[r]->button(1), modeGroups[r]->button(0));
        for (QAbstractButton *radio : modeGroups[r]->buttons())
            connect(radio, &QAbstractButton::clicked, this, rows[r].slot);
    }
    grid->addWidget(modeBox, 4, 0, 1, 3);

    auto *levelBox = new QGroupBox(tr("Curtain Level"), this);
    auto *levelGrid = new QGridLayout(levelBox);
    levelPicture = new ThreadLabel(levelBox);
    levelPicture->setFixedSize(36, 36);
    levelPicture->setScaledContents(true);
    levelGrid->addWidget(levelPicture, 0, 0, 2, 1);
    levelSlider = new ThreadSlider(Qt::Horizontal, levelBox);
    levelSlider->setRange(0, 100);
    levelSlider->setSingleStep(1);
    levelSlider->setTickPosition(QSlider::TicksBothSides);
    levelSlider->setTickInterval(10);
    levelSlider->setFocusPolicy(Qt::StrongFocus);
    levelGrid->addWidget(levelSlider, 0, 1);
    levelHeld.bind(levelSlider);
    levelText = new ThreadLabel(levelBox);
    levelText->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    levelGrid->addWidget(levelText, 0, 2);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    openButton = new QPushButton(tr("Open"), levelBox);
    stopButton = new QPushButton(tr("Stop"), levelBox);
    closeButton = new QPushButton(tr("Close"), levelBox);
    for (QPushButton *button : {openButton, stopButton, closeButton})
        buttons->addWidget(button);
    levelGrid->addLayout(buttons, 1, 1, 1, 2);
    grid->addWidget(levelBox, 5, 0, 1, 3);
    grid->setRowStretch(6, 1);
    showLevel(0);

    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, this, &KezCurtainDlg::slotDelaySend);
    connect(levelSlider, &QSlider::valueChanged, this, &KezCurtainDlg::valueChanged);
    // Touched at its end, the level is what the slider holds, no longer a
    // level read past its reach.
    UserMark::afterAction(levelSlider, this, [this] {
        if (sliderLive && levelHeld.isTouched())
            showLevel(levelSlider->value());
    });
    connect(openButton, &QPushButton::clicked, this, &KezCurtainDlg::pushButtonOpen_clicked);
    connect(stopButton, &QPushButton::clicked, this, &KezCurtainDlg::pushButtonStop_clicked);
    connect(closeButton, &QPushButton::clicked, this, &KezCurtainDlg::pushButtonClose_clicked);
    takeDatagrams([this](const QByteArray &data, const QHostAddress &address, ushort) { dataIsComming(data, address); });
    setFixedSizeScaled(550, 500);
}

void KezCurtainDlg::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    choices.load(subnetId, deviceId, record.curtainNo);
    const quint8 modes[4] = {record.runMode, record.calibrateMode, record.workMode, record.ledMode};
    // Each mode is 0 or 1; another is said as read, neither ticked, and goes
    // as read.
    for (int r = 0; r < 4; ++r)
        ChoiceReach::showRead(modeGroups[r], modes[r] <= 1 ? modes[r] : -1, QString::number(modes[r]), modeSaid[r]);
    levelSlider->setValue(record.level);
    showLevel(record.level);
    levelHeld.read(QByteArray(1, char(record.level)));
    for (int r = 0; r < 4; ++r)
        modeHeld[r].read(QByteArray(1, char(modes[r])));
    sliderLive = true;
}

void KezCurtainDlg::showLevel(int level)
{
    levelText->setText(QStringLiteral("%1%").arg(level));
    // The picture shows how far the curtain is closed, in tens.
    const int closed = (level <= 0 || level > 100) ? 100 : 100 - ((level + 9) / 10) * 10;
    levelPicture->setPixmap(
        QPixmap(QStringLiteral(":/myImages/png/curtain/curtain_close_percent_%1.png").arg(closed)));
    levelPicture->setProperty("closedPercent", closed);
}

void KezCurtainDlg::valueChanged(int value)
{
    if (!sliderLive || sender() != levelSlider)
        return;
    showLevel(value);
    // Only the user's move sends.
    if (levelHeld.isTouched())
        delay.start(delayMs);
}

void KezCurtainDlg::slotDelaySend()
{
    delay.stop();
    sendKind(LevelSend);
}

void KezCurtainDlg::pushButtonOk_clicked()
{
    sendKind(SaveSend);
}

void KezCurtainDlg::pushButtonOpen_clicked()
{
    sendKind(LevelSend, 100);
}

void KezCurtainDlg::pushButtonClose_clicked()
{
    sendKind(LevelSend, 0);
}

void KezCurtainDlg::pushButtonStop_clicked()
{
    sendKind(StopSend);
}

void KezCurtainDlg::radioButtonRunMode_clicked()
{
    sendKind(ModeSend);
}

void KezCurtainDlg::radioButtonCalibrateMode_clicked()
{
    sendKind(ModeSend);
}

void KezCurtainDlg::radioButtonWorkMode_clicked()
{
    sendKind(ModeSend);
}

void KezCurtainDlg::radioButtonLEDMode_clicked()
{
    sendKind(ModeSend);
}

void KezCurtainDlg::sendKind(int kind, int moveTo)
{
    moveTarget = moveTo;
    startSave(kind);
    moveTarget = -1;
}

bool KezCurtainDlg::acceptSave(int kind)
{
    if (kind == SaveSend && choices.roomChosen() && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    }
    return true;
}

QByteArray KezCurtainDlg::tailBytes(int)
{
    if (moveTarget >= 0) {
        sliderLive = false;
        levelSlider->setValue(moveTarget);
        showLevel(moveTarget);
        sliderLive = true;
        UserMark::mark(levelSlider);
    }
    choices.take();
    // What the user left alone goes back as the record holds it, also a level
    // the slider cannot show or a mode byte that is neither 0 nor 1.
    pendingLevel = quint8(levelHeld.outByte(char(levelSlider->value())));
    pendingSerials = {levelHeld.serial()};
    QByteArray tail(1, char(pendingLevel));
    for (int r = 0; r < 4; ++r) {
        pendingModes[r] = quint8(modeHeld[r].outByte(char(modeGroups[r]->checkedId() == 1 ? 1 : 0)));
        pendingSerials << modeHeld[r].serial();
        tail.append(char(pendingModes[r]));
    }
    return tail;
}

void KezCurtainDlg::stateSaved(int kind, const QByteArray &sent, const QVector<quint64> &serials)
{
    // sent: the level, then the four modes; a level send keeps the level, a
    // mode send the modes.
    if (kind == LevelSend)
        levelHeld.saved(sent.left(1), serials.at(0));
    for (int r = 0; r < 4 && kind == ModeSend; ++r)
        modeHeld[r].saved(sent.mid(1 + r, 1), serials.at(1 + r));
}

bool KezCurtainDlg::saved(const PendingSave &sent)
{
    if (sent.kind == LevelSend)
        record.level = pendingLevel;
    if (sent.kind == ModeSend) {
        record.runMode = pendingModes[0];
        record.calibrateMode = pendingModes[1];
        record.workMode = pendingModes[2];
        record.ledMode = pendingModes[3];
    }
    QByteArray state(1, char(pendingLevel));
    for (quint8 mode : pendingModes)
        state.append(char(mode));
    const QVector<quint64> serials = pendingSerials;
    const int kind = sent.kind;
    QMetaObject::invokeMethod(
        this, [this, kind, state, serials] { stateSaved(kind, state, serials); }, Qt::QueuedConnection);
    if (sent.kind != SaveSend)
        return true;
    const auto row = choices.row(projectRow<ZigbeeProjectRows::CurtainRow>(sent, choices.pendingRoom));
    if (!rowsWritten(ZigbeeProjectRows::saveCurtain(row), tr("curtain")))
        return false;
    choices.saved(this);
    return true;
}

void KezCurtainDlg::dataIsComming(const QByteArray &data, const QHostAddress &address)
{
    ZigbeeReply reply;
    if (!ZigbeeReply::take(data, address, subnetId, deviceId, reply) || !reply.isReport())
        return;
    const QByteArray &content = reply.content;
    const quint16 key = keyNow();
    if (!content.startsWith(byteList({0x73, int(DeviceCategory::curtain), key >> 8, key, 0xF8})))
        return;
    const QVariant level = reportLevel.decode(content);
    if (!level.isValid())
        return;
    record.level = quint8(level.toInt());
    sliderLive = false;
    levelSlider->setValue(record.level);
    showLevel(record.level);
    // The device holds this level now; the user's marks stay as they are (a
    // serial that is not the slider's clears nothing).
    levelHeld.saved(QByteArray(1, char(record.level)), levelHeld.serial() + 1);
    sliderLive = true;
}
