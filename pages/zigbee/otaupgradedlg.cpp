#include "otaupgradedlg.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "crc16.h"
#include "framewait.h"
#include "globals.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <cstdio>

namespace {

constexpr quint16 otaRequest = 0x00B8;
constexpr quint16 otaReply = 0x00B9;
constexpr uchar prepareSub = 0x21;
constexpr uchar blockSub = 0x22;
constexpr uchar enableSub = 0x23;
constexpr uchar progressSub = 0x24;
constexpr int storageWaitMs = 5000;

void appendBig(QByteArray &bytes, quint32 value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}

int wordAt(const uchar *data, int offset)
{
    return data[offset] << 8 | data[offset + 1];
}

quint32 longAt(const QByteArray &data, int offset)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | uchar(data.at(offset + i));
    return value;
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

OTAUpgradeDlg::OTAUpgradeDlg(QWidget *parent)
    : MyDialog(parent)
    , labelComment(new QLabel(this))
    , labelModelId(new QLabel(this))
    , labelAddress(new QLabel(this))
    , labelEndpointId(new QLabel(this))
    , labelFilePath(new ThreadLabel(this))
    , labelStatus(new ThreadLabel(this))
    , labelTime(new ThreadLabel(this))
    , progressBar(new ThreadProgressBar(this))
    , pushButtonSelect(new QPushButton(tr("Select..."), this))
    , pushButtonUpgrade(new QPushButton(tr("Upgrade"), this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OTAUpgradeDlg"));
    setWindowTitle(tr("OTA Upgrade"));
    setFixedSizeScaled(600, 250);
    setAcceptDrops(true);
    auto *layout = new QGridLayout(this);
    auto *general = new QGroupBox(tr("General"), this);
    auto *generalGrid = new QGridLayout(general);
    const QPalette palette = textPaletteForBackground(this->palette().color(QPalette::Base), 0);
    int column = 0;
    for (const auto &pair : {std::make_pair(tr("Comment:"), labelComment), std::make_pair(tr("ModelId:"), labelModelId),
                             std::make_pair(tr("Address:"), labelAddress), std::make_pair(tr("EnpointId:"), labelEndpointId)}) {
        generalGrid->addWidget(new QLabel(pair.first, general), 0, column++);
        pair.second->setTextFormat(Qt::PlainText);
        pair.second->setPalette(palette);
        generalGrid->addWidget(pair.second, 0, column++);
    }
    auto *upgrade = new QGroupBox(tr("Upgrade"), this);
    auto *upgradeGrid = new QGridLayout(upgrade);
    upgradeGrid->addWidget(new QLabel(tr("Upgrade File Path:"), upgrade), 0, 0);
    for (ThreadLabel *label : {labelFilePath, labelStatus, labelTime}) {
        label->setTextFormat(Qt::PlainText);
        label->setPalette(palette);
    }
    upgradeGrid->addWidget(labelFilePath, 0, 1);
    upgradeGrid->addWidget(pushButtonSelect, 0, 2);
    upgradeGrid->addWidget(labelStatus, 1, 0, 1, 2);
    upgradeGrid->addWidget(labelTime, 2, 0, 1, 2);
    upgradeGrid->addWidget(pushButtonUpgrade, 2, 2);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->QProgressBar::setVisible(false);
    upgradeGrid->addWidget(progressBar, 3, 0, 1, 3);
    layout->addWidget(general, 0, 0);
    layout->addWidget(upgrade, 1, 0);
    takeDatagrams([this](const QByteArray &data, const QHostAddress &, ushort) { dataIsComming(data); });
    connect(pushButtonSelect, &QPushButton::clicked, this, &OTAUpgradeDlg::pushButtonSelect_clicked);
    connect(pushButtonUpgrade, &QPushButton::clicked, this, &OTAUpgradeDlg::pushButtonUpgrade_clicked);
}

OTAUpgradeDlg::~OTAUpgradeDlg()
{
    threadStop();
}

void OTAUpgradeDlg::showDeviceInfo()
{
    labelComment->setText(deviceComment);
    labelModelId->setText(deviceModelId);
    labelAddress->setText(deviceAddress);
    labelEndpointId->setText(deviceEndpointId);
}

void OTAUpgradeDlg::setFilePath(const QString &path)
{
    labelFilePath->setText(path);
}

QString OTAUpgradeDlg::statusText() const
{
    return labelStatus->text();
}

bool OTAUpgradeDlg::progressShown() const
{
    return !progressBar->isHidden();
}

int OTAUpgradeDlg::progressValue() const
{
    return progressBar->value();
}

void OTAUpgradeDlg::fileNumbers(const QString &fileName, qint32 numbers[3])
{
    int values[3] = {0, 0, 0};
    const QByteArray name = QFileInfo(fileName).fileName().toUtf8();
    std::sscanf(name.constData(), "%d_%d_%d.ebl", &values[0], &values[1], &values[2]);
    for (int i = 0; i < 3; ++i)
        numbers[i] = values[i];
}

QByteArray OTAUpgradeDlg::prepareFrame(int subnet, int device, const QString &address, int endpoint,
                                       const qint32 numbers[3])
{
    QByteArray data;
    data.append(char(0x00)).append(char(prepareSub)).append(char(subnet)).append(char(device));
    QByteArray text = address.toUtf8().left(16);
    text.append(QByteArray(16 - text.size(), '\0'));
    data.append(text).append(char(endpoint & 0xFF));
    for (int i = 0; i < 3; ++i)
        appendBig(data, quint32(numbers[i]), 4);
    data.append(char(0x02));
    return Bus::buildGatewayFrame(otaRequest, data);
}

QByteArray OTAUpgradeDlg::blockFrame(int subnet, int device, const QByteArray &block, int index, int count)
{
    QByteArray data;
    data.append(char(0x00)).append(char(blockSub)).append(char(subnet)).append(char(device));
    appendBig(data, quint32(block.size()), 2);
    appendBig(data, quint32(index), 2);
    appendBig(data, quint32(count), 2);
    data.append(block);
    return Bus::buildGatewayFrame(otaRequest, data);
}

QByteArray OTAUpgradeDlg::enableFrame(int subnet, int device)
{
    return Bus::buildGatewayFrame(otaRequest, QByteArray::fromRawData("\x00\x23", 2) + char(subnet) + char(device));
}

void OTAUpgradeDlg::pushButtonSelect_clicked()
{
    QString folder;
    readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("otaUpgrade"), folder);
    const QString path = UserPrompt::openFileName(this, tr("Open"), folder, QStringLiteral("ebl(*.ebl)"));
    if (path.isEmpty())
        return;
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("otaUpgrade"), QFileInfo(path).absolutePath());
    labelFilePath->setText(path);
}

void OTAUpgradeDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().fileName().contains(QStringLiteral(".ebl"), Qt::CaseInsensitive))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OTAUpgradeDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && !urls.first().toLocalFile().isEmpty())
        labelFilePath->setText(urls.first().toLocalFile());
}

void OTAUpgradeDlg::pushButtonUpgrade_clicked()
{
    if (netStyle != 0) {
        emit signalsMessage(tr("Please select local network!"), InfoFailure);
        return;
    }
    if (labelFilePath->text().isEmpty()) {
        emit signalsMessage(tr("Please select upgrade file!"), InfoFailure);
        return;
    }
    if (backgroundMode) {
        emit signalsMessage(tr("The %1 is being upgraded in the background mode!").arg(reportedAddress), InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    jobFile = labelFilePath->text();
    jobAddress = deviceAddress;
    jobEndpoint = deviceEndpointId.toInt();
    setBusy(true);
    labelStatus->setText(QString());
    labelTime->setText(QString());
    progressBar->QProgressBar::setVisible(false);
    job = 1;
    startSave(true);
}

int OTAUpgradeDlg::elapsed() const
{
    return int(now() - startTime);
}

void OTAUpgradeDlg::showElapsed(bool withDot)
{
    labelTime->setText(QStringLiteral("%1 s%2").arg(elapsed()).arg(withDot ? QStringLiteral(".") : QString()));
}

bool OTAUpgradeDlg::isOtaReply(const uchar *data, qint64 length, uchar subCommand) const
{
    if (length <= 11 || data[0] != 0xCC || data[1] != 0xCC || wordAt(data, 4) != otaReply || data[7] != subCommand
        || data[8] != uchar(subnetId) || data[9] != uchar(deviceId))
        return false;
    const int frameLength = wordAt(data, 2);
    return frameLength >= 4 && frameLength <= length && checkCrc(data, quint16(frameLength - 2));
}

bool OTAUpgradeDlg::waitOtaReply(uchar subCommand, int timeoutMs)
{
    return FrameWait::waitFor([this, subCommand](const uchar *data, qint64 length) {
        return isOtaReply(data, length, subCommand);
    }, timeoutMs);
}

bool OTAUpgradeDlg::sendOtaRequest(const QByteArray &frame, uchar subCommand, int tries, int timeoutMs)
{
    // Every request of the upgrade prepares or enables the device's new program.
    return FrameWait::sendAndWait(Bus::Kind::Write, frame, QHostAddress::Broadcast, BroadcastSocket::busPort(), tries, timeoutMs,
                                  [this, subCommand](const uchar *data, qint64 length) {
                                      return isOtaReply(data, length, subCommand);
                                  });
}

void OTAUpgradeDlg::run()
{
    if (job != 1)
        return;
    const auto fail = [this](const QString &text) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(text, InfoFailure);
    };
    // The block fields are 16 bits wide: a longer image cannot be described.
    if (QFileInfo(jobFile).size() > qint64(blockSize) * 0xFFFF) {
        fail(tr("The upgrade file is too large!"));
        return;
    }
    qint32 numbers[3];
    fileNumbers(jobFile, numbers);
    startTime = now();
    labelStatus->setText(tr("Prepare for sending ota upgrading file."));
    labelTime->setText(QStringLiteral("0 s"));
    if (!sendOtaRequest(prepareFrame(subnetId, deviceId, jobAddress, jobEndpoint, numbers), prepareSub, 3, 2000)) {
        fail(tr("Prepare for sending ota upgrading file (Time Out)!"));
        return;
    }
    showElapsed(false);
    labelStatus->setText(tr("Sending ota upgrading file in progress."));
    QFile file(jobFile);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(tr("Failed to open ota upgrading file!"));
        return;
    }
    if (file.size() == 0) {
        fail(tr("The ota upgrading file can not be empty!"));
        return;
    }
    QByteArray image = file.readAll();
    file.close();
    busSocket.clearReceived();
    const int count = int((image.size() + blockSize - 1) / blockSize);
    for (int index = 0; index < count && !BroadcastSocket::stopRequested(); ++index) {
        const QByteArray frame = blockFrame(subnetId, deviceId, image.mid(index * blockSize, blockSize), index, count);
        busSocket.sendRawTo(Bus::Kind::Write, reinterpret_cast<const uchar *>(frame.constData()), frame.size(),
                            QHostAddress::Broadcast, BroadcastSocket::busPort());
        labelStatus->setText(tr("Sending ota upgrading file in progress(%1/%2).").arg(index + 1).arg(count));
        showElapsed(true);
        QThread::msleep(10);
    }
    image.clear();
    if (BroadcastSocket::stopRequested())
        return;
    labelStatus->setText(tr("Waiting for the gateway to save the ota upgrading file."));
    showElapsed(false);
    const QString storageTimeOut = tr("Waiting for the gateway to save the ota upgrading file (Time Out)!");
    if (!waitOtaReply(blockSub, storageWaitMs)) {
        fail(storageTimeOut);
        return;
    }
    progressBar->setValue(0);
    progressBar->setVisible(true);
    const int total = wordAt(busSocket.reply(), 12);
    int stored = wordAt(busSocket.reply(), 10) + 1;
    while (stored < total) {
        if (!waitOtaReply(blockSub, storageWaitMs)) {
            fail(storageTimeOut);
            return;
        }
        stored = wordAt(busSocket.reply(), 10) + 1;
        progressBar->setValue(qMin(100, stored * 100 / total));
        showElapsed(false);
    }
    labelStatus->setText(tr("Enable ota upgrading."));
    showElapsed(false);
    if (!sendOtaRequest(enableFrame(subnetId, deviceId), enableSub, 3, 2000)) {
        fail(tr("Enable ota upgrading (Time Out)!"));
        return;
    }
    labelStatus->setText(tr("The gateway will enter background mode to upgrade %1.").arg(jobAddress));
    showElapsed(true);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void OTAUpgradeDlg::dataIsComming(QByteArray data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (data.size() <= 36 || !Bus::isGatewayFrame(bytes, data.size(), true) || wordAt(bytes, 4) != otaReply
        || bytes[7] != progressSub || bytes[8] != uchar(subnetId) || bytes[9] != uchar(deviceId))
        return;
    backgroundMode = true;
    const QByteArray address = data.mid(10, 16);
    const int end = address.indexOf('\0');
    reportedAddress = QString::fromUtf8(end < 0 ? address : address.left(end));
    if (reportedAddress != deviceAddress)
        return;
    progressBar->setVisible(true);
    const int state = bytes[26];
    if (state == 1) {
        const quint32 total = longAt(data, 27);
        const quint32 done = longAt(data, 31);
        if (total == 0 || total < done)
            return;
        labelStatus->setText(tr("%1/%2(background mode).").arg(done).arg(total));
        progressBar->setValue(int(quint64(done) * 100 / total));
        labelTime->setText(QStringLiteral("%1 s").arg(elapsed()));
    } else if (state == 8) {
        backgroundMode = false;
        labelStatus->setText(tr("%1 has been upgraded successfully.").arg(reportedAddress));
    } else {
        backgroundMode = false;
        labelStatus->setText(tr("Failed to upgrade %1.").arg(reportedAddress));
    }
}
