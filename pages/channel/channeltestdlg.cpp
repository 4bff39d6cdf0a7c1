#include "channeltestdlg.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "channeloperations.h"
#include "channelpage.h"
#include "channelsettings.h"
#include "globals.h"
#include "settings.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

QIcon lampIcon(int level)
{
    return QIcon(QPixmap(level ? QStringLiteral(":/myImages/bmp/lamp_on.bmp")
                               : QStringLiteral(":/myImages/bmp/lamp_off.bmp")));
}

// A lamp's picture, and in words for a reader of the screen: on or off.
void showLamp(QListWidgetItem *item, int level)
{
    item->setIcon(lampIcon(level));
    item->setData(Qt::AccessibleDescriptionRole, level ? ChannelTestDlg::tr("Lamp on") : ChannelTestDlg::tr("Lamp off"));
}

constexpr int shortestInterval = 2;
constexpr int longestInterval = 60;

} // namespace

ChannelTestDlg::ChannelTestDlg(QWidget *parent)
    : DevicePage(parent)
{
    setWindowTitle(tr("Test"));
    setMinimumSize(qMin(availableScreenWidth, 1280), qMin(availableScreenHeight, 728));
    auto *outer = new QGridLayout(this);

    auto *intervalBox = new QGroupBox(tr("Interval Of Load Test"), this);
    auto *intervalRow = new QHBoxLayout(intervalBox);
    interval = new ThreadLineEdit(intervalBox);
    intervalRow->addWidget(new QLabel(tr("Interval(2~60s):"), intervalBox));
    intervalRow->addWidget(interval, 1);
    outer->addWidget(intervalBox, 0, 0);

    auto *address = new QGroupBox(tr("Please Input Device Address And Channel NO"), this);
    auto *grid = new QGridLayout(address);
    subnetEdit = new ThreadLineEdit(address);
    deviceEdit = new ThreadLineEdit(address);
    channel = new QSpinBox(address);
    channel->setRange(1, 255);
    grid->addWidget(new QLabel(tr("Subnet ID:"), address), 0, 0);
    grid->addWidget(subnetEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), address), 0, 2);
    grid->addWidget(deviceEdit, 0, 3);
    grid->addWidget(new QLabel(tr("Channel NO:"), address), 0, 4);
    grid->addWidget(channel, 0, 5);
    auto *note = new QLabel(tr("(If channel NO is 255,the meaning is broadcast channel)"), address);
    note->setPalette(textPaletteRed);
    grid->addWidget(note, 1, 0, 1, 6);
    comment = new ThreadLineEdit(address);
    TextCut::capUtf8Bytes(comment, 20);
    auto *readButton = new QPushButton(tr("Read Channel Comment"), address);
    auto *modifyButton = new QPushButton(tr("Modify Channel Comment"), address);
    grid->addWidget(new QLabel(tr("Channel Comment:"), address), 2, 0);
    grid->addWidget(comment, 2, 1, 1, 3);
    grid->addWidget(readButton, 2, 4);
    grid->addWidget(modifyButton, 2, 5);
    status = new ThreadLabel(address);
    status->setTextFormat(Qt::PlainText);
    status->QLabel::setText(tr("Ready"));
    status->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    grid->addWidget(new QLabel(tr("Current Status:"), address), 3, 0);
    grid->addWidget(status, 3, 1, 1, 5);
    auto *controls = new QGridLayout;
    statusPicture = new QLabel(address);
    statusPicture->setAlignment(Qt::AlignCenter);
    onOff = new QLabel(address);
    onOff->setAlignment(Qt::AlignCenter);
    onOff->setPalette(textPaletteRed);
    auto *start = new QPushButton(tr("Start Test"), address);
    auto *stop = new QPushButton(tr("Stop Test"), address);
    auto *turnOff = new QPushButton(tr("Turn Off"), address);
    auto *exitButton = new QPushButton(tr("Exit"), address);
    controls->addWidget(statusPicture, 0, 0);
    controls->addWidget(start, 0, 1);
    controls->addWidget(stop, 0, 2);
    controls->addWidget(onOff, 1, 0);
    controls->addWidget(turnOff, 1, 1);
    controls->addWidget(exitButton, 1, 2);
    grid->addLayout(controls, 4, 0, 1, 6);
    outer->addWidget(address, 1, 0);

    auto *lampBox = new QGroupBox(tr("Lamp List"), this);
    auto *lampLayout = new QVBoxLayout(lampBox);
    lampView = new QListWidget(lampBox);
    lampView->setViewMode(QListView::IconMode);
    lampView->setIconSize(QSize(100, 100));
    lampView->setResizeMode(QListView::Adjust);
    lampView->setMovement(QListView::Static);
    lampView->setSpacing(10);
    lampLayout->addWidget(lampView);
    // A lamp picked while the list is being read would be a lamp of the old list.
    addSelector(lampView);
    outer->addWidget(lampBox, 2, 0);
    outer->setRowStretch(2, 1);

    for (ThreadLineEdit *field : {interval, subnetEdit, deviceEdit}) {
        connect(field, &QLineEdit::textChanged, this, &ChannelTestDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &ChannelTestDlg::editingFinished);
    }
    connect(start, &QPushButton::clicked, this, &ChannelTestDlg::pushButtonStartTest_clicked);
    connect(stop, &QPushButton::clicked, this, &ChannelTestDlg::pushButtonStopTest_clicked);
    connect(turnOff, &QPushButton::clicked, this, &ChannelTestDlg::pushButtonTurnOff_clicked);
    connect(readButton, &QPushButton::clicked, this, &ChannelTestDlg::pushButtonReadChannelComment_clicked);
    connect(modifyButton, &QPushButton::clicked, this, &ChannelTestDlg::pushButtonModifyChannelComment_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(lampView, &QListWidget::itemClicked, this, &ChannelTestDlg::lampItemClicked);
    connect(&timer, &QTimer::timeout, this, &ChannelTestDlg::loadTest);
    takeDatagrams([this](const QByteArray &data, const QHostAddress &addr, ushort) { dataIsComming(data, addr); });
    connect(this, &ChannelTestDlg::signalsStartTest, this, &ChannelTestDlg::slotsStartTest, Qt::QueuedConnection);

    addJob(1, [this] { readLampList(); });
    addJob(2, [this] { startTest(); });
    addJob(3, [this] { readComment(); });
    addJob(4, [this] { modifyComment(); });
    // The comment shown is the channel's only once read for it.
    keepEditorsUntilRead({comment}, [this] { return commentsRead.contains(channel->value()); });
    connect(channel, QOverload<int>::of(&QSpinBox::valueChanged), this, &ChannelTestDlg::settleCommentField);
    settleCommentField();
}

ChannelTestDlg::~ChannelTestDlg()
{
    timer.stop();
    threadStop();
}

int ChannelTestDlg::intervalMs() const
{
    return qBound(shortestInterval, interval->text().toInt(), longestInterval) * 1000;
}

void ChannelTestDlg::loadSettings()
{
    QString seconds;
    QString number;
    readIniSetting(QStringLiteral("relay_test"), QStringLiteral("interval"), seconds);
    if (seconds.isEmpty()) {
        seconds = QStringLiteral("2");
        writeIniSetting(QStringLiteral("relay_test"), QStringLiteral("interval"), seconds);
    }
    readIniSetting(QStringLiteral("relay_test"), QStringLiteral("channel_no"), number);
    if (number.isEmpty()) {
        number = QStringLiteral("1");
        writeIniSetting(QStringLiteral("relay_test"), QStringLiteral("channel_no"), number);
    }
    interval->QLineEdit::setText(seconds);
    subnetEdit->QLineEdit::setText(QString::number(subnetId));
    deviceEdit->QLineEdit::setText(QString::number(deviceId));
    channel->setValue(number.toInt());
    refresh();
}

void ChannelTestDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    timer.stop();
    forgetLamps();
    startJob(1);
}

void ChannelTestDlg::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    const int cap = field == interval ? longestInterval : 255;
    if (field && text.toInt() > cap)
        field->setText(QString::number(cap));
}

void ChannelTestDlg::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (!field)
        return;
    if (field == interval) {
        if (field->text().toInt() <= 1)
            field->setText(QString::number(shortestInterval));
        return;
    }
    if (field->text().isEmpty())
        field->setText(QStringLiteral("0"));
    const int subnet = subnetEdit->text().toInt();
    const int device = deviceEdit->text().toInt();
    if (subnet != subnetId || device != deviceId) {
        subnetId = subnet;
        deviceId = device;
        changedAddress = true;
        commentsRead.clear();
        settleCommentField();
    }
}

void ChannelTestDlg::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.readLamps = changedAddress;
    inputs.channel = channel->value();
    inputs.comment = comment->text();
    inputs.lamps = lampList;
}

void ChannelTestDlg::renameLamp(int number, const QString &text)
{
    QVector<Lamp> lamps = lampList;
    for (Lamp &lamp : lamps) {
        if (lamp.channel == number)
            lamp.comment = text;
    }
    install(lamps);
}

void ChannelTestDlg::forgetLamps()
{
    install({});
    commentsRead.clear();
    settleCommentField();
}

void ChannelTestDlg::settleCommentField()
{
    applyKeptEditors();
}

void ChannelTestDlg::install(const QVector<Lamp> &lamps)
{
    lampList = lamps;
    lampView->clear();
    for (const Lamp &lamp : lamps)
        showLamp(new QListWidgetItem(lamp.comment, lampView), lamp.level);
}

bool ChannelTestDlg::readLampList()
{
    inputs.lamps.clear();
    QMetaObject::invokeMethod(this, [this] { forgetLamps(); }, Qt::QueuedConnection);
    // The count names a level for every channel: a reply that carries fewer
    // is a failed read, not lamps switched off.
    const BusReply reply = call(ChannelOperations::readLampList);
    const int count = qMax(reply.byte(0), 0);
    if (!check(reply, ChannelOperations::readLampList))
        return false;
    const bool relay = target().deviceType == ChannelConditions::relayModuleType;
    const int first = relay ? ChannelConditions::firstRelayChannel : 1;
    const int last = relay ? qMin(count, ChannelConditions::firstRelayChannel + 7) : count;
    QVector<Lamp> lamps;
    bool complete = true;
    for (int number = first; number <= last; ++number) {
        Lamp lamp;
        lamp.channel = number;
        lamp.level = reply.byte(number);
        if (!ChannelComments::read(ChannelOperations::readChannelComment, target().subnetId, target().deviceId, number,
                                   lamp.comment)
                 .ok()) {
            report(QStringLiteral("Get Channel NO.%1 Comment (Time Out)!").arg(number));
            complete = false;
            break;
        }
        lamps << lamp;
    }
    // The lamps stand only as a whole list: none of those read before a
    // failed comment shows, nor counts its comment as read.
    if (!complete)
        lamps.clear();
    inputs.lamps = lamps;
    QMetaObject::invokeMethod(
        this, [this, lamps, complete] {
            install(lamps);
            for (const Lamp &lamp : lamps)
                commentsRead.insert(lamp.channel);
            if (complete)
                changedAddress = false;
            settleCommentField();
        },
        Qt::QueuedConnection);
    return complete;
}

void ChannelTestDlg::startTest()
{
    if (inputs.readLamps && !readLampList())
        return;
    if (!check(call(ChannelOperations::startLoadTest), ChannelOperations::startLoadTest))
        return;
    emit signalsStartTest();
}

void ChannelTestDlg::readComment()
{
    if (inputs.readLamps && !readLampList())
        return;
    QString text;
    const int number = inputs.channel;
    if (!ChannelComments::read(ChannelOperations::readChannelComment, target().subnetId, target().deviceId,
                               number, text)
             .ok()) {
        // Nothing of the failed read shows, and nothing held before it is
        // written back as this channel's comment.
        QMetaObject::invokeMethod(
            this, [this, number] {
                comment->QLineEdit::clear();
                commentsRead.remove(number);
                settleCommentField();
            },
            Qt::QueuedConnection);
        report(QStringLiteral("Get Channel NO.%1 Comment (Time Out)!").arg(number));
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, number, text] {
            comment->QLineEdit::setText(text);
            renameLamp(number, text);
            commentsRead.insert(number);
            settleCommentField();
        },
        Qt::QueuedConnection);
}

void ChannelTestDlg::modifyComment()
{
    if (inputs.readLamps && !readLampList())
        return;
    if (!ChannelComments::write(target().subnetId, target().deviceId, inputs.channel, inputs.comment).ok()) {
        report(QStringLiteral("Modify Channel NO.%1 Comment (Time Out)!").arg(inputs.channel));
        return;
    }
    const int number = inputs.channel;
    const QString text = inputs.comment;
    QMetaObject::invokeMethod(this, [this, number, text] { renameLamp(number, text); }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

QString ChannelTestDlg::statusText(TestState state) const
{
    // Whole sentences, so that each is translated as one.
    QString text;
    switch (state) {
    case TestState::Started: text = tr("The load test has been started(subnet id:%1,device id:%2,channel no:%3)."); break;
    case TestState::Stopped: text = tr("The load test has been stopped(subnet id:%1,device id:%2,channel no:%3)."); break;
    case TestState::TurnedOff:
        text = tr("The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).");
        break;
    }
    return text.arg(subnetId).arg(deviceId).arg(channel->value());
}

void ChannelTestDlg::pushButtonStartTest_clicked()
{
    timer.stop();
    status->QLabel::setText(statusText(TestState::Started));
    startSaveJob(2);
}

void ChannelTestDlg::slotsStartTest()
{
    nextLevel = 100;
    loadTest();
    timer.start(intervalMs());
}

void ChannelTestDlg::sendLevel(int number, int level)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const uchar content[4] = {uchar(number), uchar(level), 0, 0};
    busSocket.sendPacket(15, ChannelOperations::singleChannelControl, uchar(subnetId), uchar(deviceId), content, 4);
}

void ChannelTestDlg::loadTest()
{
    sendLevel(channel->value(), nextLevel);
    nextLevel = nextLevel == 0 ? 100 : 0;
}

bool ChannelTestDlg::refuseAfterAddressChange()
{
    if (!changedAddress)
        return false;
    emit signalsMessage(tr("The address has been changed,need to refresh!"), InfoTip);
    forgetLamps();
    return true;
}

void ChannelTestDlg::pushButtonStopTest_clicked()
{
    refuseAfterAddressChange();
    timer.stop();
    status->QLabel::setText(statusText(TestState::Stopped));
}

void ChannelTestDlg::pushButtonTurnOff_clicked()
{
    refuseAfterAddressChange();
    timer.stop();
    nextLevel = 0;
    loadTest();
    status->QLabel::setText(statusText(TestState::TurnedOff));
}

void ChannelTestDlg::pushButtonReadChannelComment_clicked()
{
    startJob(3);
}

void ChannelTestDlg::pushButtonModifyChannelComment_clicked()
{
    // The comment field holds what a read put there: it goes to the
    // channel only once that channel's comment was read.
    requestSaveOfRead(commentsRead.contains(channel->value()), 4);
}

void ChannelTestDlg::lampItemClicked(QListWidgetItem *item)
{
    if (!item || refuseAfterAddressChange())
        return;
    comment->QLineEdit::setText(item->text());
    const int row = lampView->row(item);
    if (row < 0 || row >= lampList.size())
        return;
    const Lamp &lamp = lampList.at(row);
    channel->setValue(lamp.channel);
    sendLevel(lamp.channel, lamp.level == 0 ? 100 : 0);
}

void ChannelTestDlg::showChannelLevel(int number, int level)
{
    for (int i = 0; i < lampList.size(); ++i) {
        if (lampList.at(i).channel == number) {
            lampList[i].level = level;
            if (QListWidgetItem *item = lampView->item(i))
                showLamp(item, level);
            break;
        }
    }
    if (number == channel->value())
        showStatus(level);
}

void ChannelTestDlg::showStatus(int level)
{
    statusPicture->setPixmap(lampIcon(level).pixmap(100, 100));
    onOff->setText(level ? QStringLiteral("(ON)") : QStringLiteral("(OFF)"));
}

void ChannelTestDlg::dataIsComming(QByteArray data, QHostAddress addr)
{
    // The work buffer holds 8192 bytes; a longer datagram is cut to it.
    data.truncate(Bus::maxDatagram);
    if (!busSocket.acceptsSender(addr))
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(data);
    if (!heard.valid || heard.subnet != subnetId || heard.device != deviceId)
        return;
    const int operation = heard.operation;
    const QByteArray &content = heard.content;
    const auto at = [&content](int i) { return i < content.size() ? int(uchar(content.at(i))) : -1; };
    if (operation == ChannelOperations::singleChannelControlReply) {
        const int number = at(0);
        const int level = at(2);
        if (number <= 0 || at(1) != 0xF8 || level < 0)
            return;
        showChannelLevel(number, level);
    } else if (operation == ChannelOperations::channelStatusReport) {
        const int count = qMax(at(0), 0);
        for (int number = 1; number <= count && number < content.size(); ++number)
            showChannelLevel(number, at(number));
    }
}

void ChannelTestDlg::closeEvent(QCloseEvent *event)
{
    timer.stop();
    writeIniSetting(QStringLiteral("relay_test"), QStringLiteral("interval"), interval->text());
    writeIniSetting(QStringLiteral("relay_test"), QStringLiteral("channel_no"), QString::number(channel->value()));
    event->accept();
}
