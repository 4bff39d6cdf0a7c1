#include "zigbeegatewaydlg.h"

#include "broadcastsocket.h"
#include "crc16.h"
#include "framewait.h"
#include "gatewayupgradeframes.h"
#include "globals.h"
#include "settings.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <ctime>

using namespace GatewayUpgrade;

const char *const ZigbeeGatewayDlg::plainDaemonFile = ":/myFiles/gateway_app/v4100/KezGatewayApp";
const char *const ZigbeeGatewayDlg::h5DaemonFile = ":/myFiles/gateway_app/v5100/KezGatewayApp";

namespace {

const QString settingsGroup = QStringLiteral("getOpenFileName");
const QString settingsKey = QStringLiteral("upgradeGatewayApplication");

// The texts of one file sender, daemon or firmware.
struct SenderTexts
{
    const char *invalid;
    const char *prepare;
    const char *prepareTimeOut;
    const char *sending;
    const char *openFailed;
    const char *empty;
    const char *sendingTimeOut;
    const char *sent;
    const char *statusTimeOut;
    // What a Stop says: after the prepare, part way, after the last chunk.
    const char *stoppedPrepared;
    const char *stoppedPart;
    const char *stoppedSent;
};

const SenderTexts daemonTexts = {
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The daemon upgrading file is invalid!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for daemon upgrading."),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for daemon upgrading (Time Out)!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending daemon upgrading file in progress."),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Failed to open daemon upgrading file!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The daemon upgrading file can not be empty!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending daemon upgrading file in progress (Time Out)!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The daemon upgrading file has been sent and the "
                                          "gateway application needs to upgrade,</font>"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Get the daemon upgrading status (Time Out)!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Daemon File!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg",
                      "Upgrade Stopped: After Chunk %1 Of %2 Of The Daemon File, The Gateway Holds Part Of An "
                      "Image!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg",
                      "Upgrade Stopped: All %1 Chunks Of The Daemon File Have Been Sent, The Gateway Has Not "
                      "Confirmed The Image!"),
};

const SenderTexts firmwareTexts = {
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The firmware upgrading file is invalid!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for firmware upgrading."),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Prepare for firmware upgrading (Time Out)!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending firmware upgrading file in progress."),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Failed to open firmware upgrading file!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "The firmware upgrading file can not be empty!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Sending firmware upgrading file in progress (Time Out)!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "<font color='#0000ff'>The firmware upgrading file has been sent and the "
                                          "gateway application needs to upgrade,</font>"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Get the firmware upgrading status (Time Out)!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg", "Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Firmware File!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg",
                      "Upgrade Stopped: After Chunk %1 Of %2 Of The Firmware File, The Gateway Holds Part Of An "
                      "Image!"),
    QT_TRANSLATE_NOOP("ZigbeeGatewayDlg",
                      "Upgrade Stopped: All %1 Chunks Of The Firmware File Have Been Sent, The Gateway Has Not "
                      "Confirmed The Image!"),
};

// A pause that a Stop cuts short (the GUI thread waits for the job to end);
// false when it did.
bool pause(int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    while (!deadline.hasExpired() && !BroadcastSocket::stopRequested())
        QThread::msleep(ulong(qBound<qint64>(1, deadline.remainingTime(), 20)));
    return !BroadcastSocket::stopRequested();
}

quint16 word(const uchar *data, int offset)
{
    return quint16((data[offset] << 8) | data[offset + 1]);
}

} // namespace

ZigbeeGatewayDlg::ZigbeeGatewayDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("ZigbeeGatewayDlg"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Kez-QRN-VX-LDP"));
    setAcceptDrops(true);

    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Current, QPalette::Base), 0);
    pathLabel = new ThreadLabel(QString(), this);
    statusLabel = new ThreadLabel(QString(), this);
    timeLabel = new ThreadLabel(QString(), this);
    for (ThreadLabel *label : {pathLabel, statusLabel, timeLabel})
        label->setPalette(contrast);
    progressBar = new ThreadProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->QProgressBar::setValue(0);
    progressBar->QProgressBar::setVisible(false);
    pushButtonSelect = new QPushButton(tr("Select..."), this);
    pushButtonUpgrade = new QPushButton(tr("Upgrade"), this);
    pushButtonStop = new QPushButton(tr("Stop"), this);
    pushButtonDeleteAll = new QPushButton(tr("Delete All"), this);

    auto *upgradeBox = new QGroupBox(tr("Firmware Upgrade"), this);
    auto *upgradeGrid = new QGridLayout(upgradeBox);
    auto *pathGrid = new QGridLayout;
    pathGrid->addWidget(new QLabel(tr("Upgrade File Path:"), upgradeBox), 0, 0);
    pathGrid->addWidget(pathLabel, 0, 1);
    pathGrid->setColumnStretch(2, 1);
    pathGrid->setRowStretch(1, 1);
    upgradeGrid->addLayout(pathGrid, 0, 0);
    upgradeGrid->addWidget(pushButtonSelect, 0, 1, Qt::AlignRight);
    upgradeGrid->addWidget(statusLabel, 1, 0);
    upgradeGrid->addWidget(pushButtonUpgrade, 1, 1, Qt::AlignRight);
    upgradeGrid->addWidget(timeLabel, 2, 0);
    upgradeGrid->addWidget(pushButtonStop, 2, 1, Qt::AlignRight);
    upgradeGrid->addWidget(progressBar, 3, 0);
    upgradeGrid->addWidget(pushButtonDeleteAll, 3, 1, Qt::AlignRight);
    upgradeGrid->setRowStretch(4, 1);

    auto *listBox = new QGroupBox(tr("Device List"), this);
    auto *listGrid = new QGridLayout(listBox);
    gatewayTable = new ThreadTableWidget(listBox);
    gatewayTable->setColumnCount(10);
    gatewayTable->setHorizontalHeaderLabels({tr("MAC"), tr("SDK"), tr("SubID"), tr("DevID"), tr("Interface"),
                                             tr("Proto"), tr("IP"), tr("Firmware Version"), tr("Daemon Version"),
                                             tr("Update Time(Every 30s)")});
    const int widths[] = {120, 100, 50, 50, 100, 100, 100, 220, 120};
    for (int column = 0; column < 9; ++column)
        gatewayTable->setColumnWidth(column, widths[column]);
    gatewayTable->setSortable(false);
    listGrid->addWidget(gatewayTable, 0, 0);

    auto *note = new QLabel(tr("If the current firmware version of Kez-QRN-VX-LDP-V4 is less than 1.04,in order to "
                               "simultaneously update the daemon and the firmware,you need to flash the new "
                               "firmware once first,and then flash it again after the SDK is loaded."),
                            this);
    note->setWordWrap(true);
    note->setPalette(textPaletteRed);

    auto *grid = new QGridLayout(this);
    grid->addWidget(upgradeBox, 0, 0);
    grid->addWidget(listBox, 1, 0);
    grid->addWidget(note, 2, 0);
    grid->setRowStretch(1, 1);
    const int width = availableScreenWidth > 0 ? qMin(availableScreenWidth, 1280) : 1280;
    const int height = availableScreenHeight > 0 ? qMin(availableScreenHeight, 728) : 728;
    setMinimumSize(width, height);

    connect(pushButtonSelect, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonSelect_clicked);
    connect(pushButtonUpgrade, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonUpgrade_clicked);
    connect(pushButtonStop, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonStop_clicked);
    connect(pushButtonDeleteAll, &QPushButton::clicked, this, &ZigbeeGatewayDlg::pushButtonDeleteAll_clicked);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, &ZigbeeGatewayDlg::dataIsComming);
}

ZigbeeGatewayDlg::~ZigbeeGatewayDlg()
{
    // The job reads this dialog's members: it ends before they go.
    threadStop();
}

void ZigbeeGatewayDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    pushButtonStop->setEnabled(true);
}

void ZigbeeGatewayDlg::setDlgChanged() {}

// ---------------------------------------------------------------- gateway list

void ZigbeeGatewayDlg::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    bool ipv4 = false;
    const quint32 sender = addr.toIPv4Address(&ipv4);
    GatewayStatus status;
    const StatusRead read = readStatusFrame(recv_data, ipv4 ? QHostAddress(sender).toString() : addr.toString(),
                                            tr("Kez ZB Gateway V1.03"), tr("H5"), status);
    if (read == StatusRead::Incomplete) {
        // The list keeps what it showed: a cut frame would blank the gateway's fields.
        emit signalsMessage(tr("A gateway's status frame arrived incomplete; the list was not changed."),
                            InfoFailure);
        return;
    }
    if (read != StatusRead::Shown)
        return;

    int row = -1;
    for (int i = 0; i < gatewayTable->rowCount(); ++i) {
        if (cellText(i, ColumnMac) == status.mac) {
            row = i;
            break;
        }
    }
    if (row < 0) {
        row = gatewayTable->rowCount();
        gatewayTable->insertRow(row);
    }
    const QString texts[] = {status.mac,      QString(),      status.subnetId,       status.deviceId,
                             status.interface, status.proto,  status.ip,             status.firmwareVersion,
                             status.daemonVersion, status.updateTime};
    for (int column = 0; column <= ColumnUpdateTime; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        if (column == ColumnSdk) {
            item->setText(status.sdkLoaded ? tr("Loaded") : tr("Not Loaded"));
            item->setIcon(QIcon(status.sdkLoaded ? QStringLiteral(":/myImages/icons/green.ico")
                                                 : QStringLiteral(":/myImages/icons/red.ico")));
        } else if (column == ColumnFirmware) {
            item->setData(Qt::UserRole, status.daemonAcknowledged);
        } else if (column == ColumnDaemon) {
            item->setData(Qt::UserRole, status.firmwareAcknowledged);
        }
        gatewayTable->setItem(row, column, item);
    }
}

QString ZigbeeGatewayDlg::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = gatewayTable->item(row, column);
    return cell ? cell->text() : QString();
}

void ZigbeeGatewayDlg::pushButtonDeleteAll_clicked()
{
    gatewayTable->setRowCount(0);
}

QString ZigbeeGatewayDlg::stoppedMessage(const Reached &reached)
{
    const SenderTexts &texts = reached.daemon ? daemonTexts : firmwareTexts;
    switch (reached.stage) {
    case Reached::Nothing:
        break;
    case Reached::Prepared:
        return tr(texts.stoppedPrepared);
    case Reached::Chunks:
        if (reached.sent == 0)
            return tr(texts.stoppedPrepared);
        if (reached.sent < reached.count)
            return tr(texts.stoppedPart).arg(reached.sent).arg(reached.count);
        return tr(texts.stoppedSent).arg(reached.count);
    case Reached::Sent:
        return tr(texts.stoppedSent).arg(reached.count);
    case Reached::Upgraded:
        if (reached.daemon)
            return tr("Upgrade Stopped: The Daemon Has Been Upgraded, The Firmware File Has Not Been Sent!");
        // A firmware that does not restart the gateway is not restarted by
        // the upgrade either: what it needs is said as at the upgrade's end.
        if (!reached.restarts)
            return tr("Upgrade Stopped: The firmware has been successfully upgraded and needs to be powered off and "
                      "on again to take effect.");
        return tr("Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Been Restarted!");
    case Reached::Resetting:
        return tr("Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Confirmed Its Restart!");
    }
    return QString();
}

QString ZigbeeGatewayDlg::stopUpgrade()
{
    if (!isThreadRunning())
        return QString();
    // The frame awaiting its answer is given up at once: no further tries go.
    threadStop();
    if (reached.ended)
        return QString();
    const QString said = stoppedMessage(reached);
    // After the job's own label updates, still queued.
    if (!said.isEmpty())
        QMetaObject::invokeMethod(this, [this, said] { statusLabel->setText(said); }, Qt::QueuedConnection);
    return said;
}

void ZigbeeGatewayDlg::pushButtonStop_clicked()
{
    const QString said = stopUpgrade();
    if (!said.isEmpty())
        emit signalsMessage(said, InfoFailure);
}

void ZigbeeGatewayDlg::reject()
{
    close();
}

void ZigbeeGatewayDlg::closeEvent(QCloseEvent *event)
{
    closeEndsUpgrade(event, [this] { return stopUpgrade(); });
}

// ---------------------------------------------------------------- the upgrade file

void ZigbeeGatewayDlg::pushButtonSelect_clicked()
{
    QString folder;
    readIniSetting(settingsGroup, settingsKey, folder);
    const QString path = UserPrompt::openFileName(this, tr("Open"), folder, tr("so(*.so)"));
    if (path.isEmpty())
        return;
    writeIniSetting(settingsGroup, settingsKey, QFileInfo(path).absolutePath());
    pathLabel->setText(path);
}

void ZigbeeGatewayDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (!urls.isEmpty() && urls.first().fileName().contains(QLatin1String(".so"), Qt::CaseInsensitive))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZigbeeGatewayDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        pathLabel->setText(path);
}

// ---------------------------------------------------------------- Upgrade

void ZigbeeGatewayDlg::pushButtonUpgrade_clicked()
{
    if (netStyle != 0) {
        emit signalsMessage(tr("Please select local network!"), InfoFailure);
        return;
    }
    const QString path = pathLabel->text();
    if (path.isEmpty()) {
        emit signalsMessage(tr("Please select upgrade file!"), InfoFailure);
        return;
    }
    if (gatewayTable->rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoFailure);
        return;
    }
    const QList<int> rows = gatewayTable->selectedRows();
    if (rows.isEmpty()) {
        emit signalsMessage(tr("Please select one device!"), InfoFailure);
        return;
    }
    if (rows.size() > 1) {
        emit signalsMessage(tr("Don't select many devices!"), InfoFailure);
        return;
    }
    selectedRow = rows.first();

    const QString fileName = QFileInfo(path).fileName();
    restartAfterUpgrade = restartsAfterUpgrade(fileName);

    const bool sdkLoaded = cellText(selectedRow, ColumnSdk) == tr("Loaded");
    const QString firmware = firmwareText(cellText(selectedRow, ColumnFirmware));
    if (sdkLoaded) {
        if (fileName.contains(QLatin1String("H5")) != firmware.contains(tr("H5"))) {
            emit signalsMessage(tr("The upgrade file does not match the target device, please check again."),
                                InfoFailure);
            return;
        }
    } else if (UserPrompt::warning(this, QStringLiteral("warning"),
                                   tr("Please double-check whether the upgrade file is correct,otherwise it will "
                                      "lead to unpredictable risks,and whether to continue the upgrade?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes) {
        return;
    }
    if (pressWaitsForJob(sender()))
        return;

    target = UpgradeTarget();
    target.mac = cellText(selectedRow, ColumnMac);
    target.macBytes = macBytes(target.mac);
    target.sdkLoaded = sdkLoaded;
    target.firmware = firmware;
    target.daemon = cellText(selectedRow, ColumnDaemon);
    const QTableWidgetItem *firmwareCell = gatewayTable->item(selectedRow, ColumnFirmware);
    const QTableWidgetItem *daemonCell = gatewayTable->item(selectedRow, ColumnDaemon);
    target.daemonAcknowledged = firmwareCell && firmwareCell->data(Qt::UserRole).toInt() == 1;
    target.firmwareAcknowledged = daemonCell && daemonCell->data(Qt::UserRole).toInt() == 1;
    target.path = path;
    reached = Reached();
    reached.restarts = restartAfterUpgrade;

    setBusy(true);
    statusLabel->setText(QString());
    timeLabel->setText(QString());
    progressBar->setVisible(false);
    job = 1;
    startSave(true);
}

// ---------------------------------------------------------------- the job

void ZigbeeGatewayDlg::showElapsed(qint64 startTime)
{
    timeLabel->setText(QString::asprintf("%d s", int(qint64(std::time(nullptr)) - startTime)));
}

void ZigbeeGatewayDlg::report(const QString &message)
{
    // A stopped job reports no failure: the Stop says how far it had gone.
    if (!BroadcastSocket::stopRequested())
        emit signalsMessage(message, InfoFailure);
}

void ZigbeeGatewayDlg::run()
{
    if (job != 1)
        return;
    upgrade();
    reached.ended = !BroadcastSocket::stopRequested();
}

void ZigbeeGatewayDlg::upgrade()
{
    progressBar->setVisible(false);
    progressBar->setValue(0);
    const qint64 start = std::time(nullptr);

    if (target.sdkLoaded) {
        QString daemonFile;
        if (target.firmware.contains(tr("H5"))) {
            if (target.daemon.compare(QLatin1String("V1.00")) < 0)
                daemonFile = QLatin1String(h5DaemonFile);
        } else if (target.firmware.compare(tr("Kez ZB Gateway V1.04")) >= 0
                   && (target.daemon.compare(QLatin1String("V1.09")) < 0 || target.daemon == QLatin1String("N/A"))) {
            daemonFile = QLatin1String(plainDaemonFile);
        }
        if (!daemonFile.isEmpty()) {
            if (!sendDaemonFile(start, daemonFile))
                return;
            reached.stage = Reached::Upgraded;
            statusLabel->setText(tr("<font color='#0000ff'>The daemon has been successfully upgraded.</font>"));
            showElapsed(start);
            if (!pause(settleMs))
                return;
            progressBar->setVisible(false);
            progressBar->setValue(0);
        }
    }

    if (!sendFirmwareFile(start, target.path))
        return;
    reached.stage = Reached::Upgraded;
    if (!pause(settleMs))
        return;
    if (!restartAfterUpgrade) {
        statusLabel->setText(tr("<font color='#0000ff'>The firmware has been successfully upgraded </font>")
                             + tr("<font color='#ff0000'>and needs to be powered off and on again to take "
                                  "effect.</font>"));
        showElapsed(start);
        emit signalsMessage(tr("Success!"), InfoSuccess);
        return;
    }
    statusLabel->setText(tr("<font color='#0000ff'>The gateway application is waiting for an automatic "
                            "restart.</font>"));
    showElapsed(start);
    if (!pause(settleMs))
        return;
    resetGateway(start);
}

void ZigbeeGatewayDlg::resetGateway(qint64 startTime)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const auto *mac = reinterpret_cast<const uchar *>(target.macBytes.constData());
    reached.stage = Reached::Resetting;
    // To everyone: the gateway with this MAC answers, so the source is not checked.
    const bool answered = busSocket.sendAndWait(17, 0xA158, 255, 255, mac, 6, 6, 30, resetTimeoutMs, -9);
    if (!answered) {
        report(tr("Reset Device (Time Out)!"));
        return;
    }
    if (busSocket.replyByte(25 + 6) != 0xF8) {
        report(tr("Failed To Reset Device!"));
        return;
    }
    statusLabel->setText(tr("<font color='#0000ff'>The firmware has been successfully upgraded.</font>"));
    showElapsed(startTime);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

bool ZigbeeGatewayDlg::sendDaemonFile(qint64 startTime, const QString &path)
{
    return sendFile(true, startTime, path);
}

bool ZigbeeGatewayDlg::sendFirmwareFile(qint64 startTime, const QString &path)
{
    return sendFile(false, startTime, path);
}

bool ZigbeeGatewayDlg::sendFile(bool daemon, qint64 startTime, const QString &path)
{
    const SenderTexts &texts = daemon ? daemonTexts : firmwareTexts;
    const auto text = [](const char *source) { return tr(source); };
    if (path.isEmpty()) {
        report(text(texts.invalid));
        return false;
    }
    const QByteArray &mac = target.macBytes;
    statusLabel->setText(text(texts.prepare));
    showElapsed(startTime);

    const QByteArray prepare = requestFrame(subPrepare, mac);
    reached.daemon = daemon;
    reached.stage = Reached::Prepared;
    reached.sent = 0;
    reached.count = 0;
    if (!sendGatewayFrame(Bus::Kind::Write, daemon, reinterpret_cast<const uchar *>(prepare.constData()), prepare.size(), subPrepare, 0,
                          3, replyTimeoutMs)) {
        report(text(texts.prepareTimeOut));
        return false;
    }
    showElapsed(startTime);
    statusLabel->setText(text(texts.sending));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(text(texts.openFailed));
        return false;
    }
    if (file.size() == 0) {
        report(text(texts.empty));
        return false;
    }
    // Index and count are 16-bit: a longer file cannot be sent whole.
    if (file.size() > maxFileSize) {
        report(text(texts.invalid));
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty()) {
        report(text(texts.openFailed));
        return false;
    }
    const int count = chunkCount(content.size());
    reached.stage = Reached::Chunks;
    reached.count = count;
    const auto progress = [&](int sent) {
        reached.sent = sent;
        statusLabel->setText(QString::asprintf("%d/%d(%d%%)", sent, count, int(qint64(sent) * 100 / count)));
        showElapsed(startTime);
    };

    const bool acknowledged = daemon ? target.daemonAcknowledged : target.firmwareAcknowledged;
    if (acknowledged) {
        for (int index = 0; index < count; ++index) {
            const QByteArray frame = dataFrame(subAcknowledgedChunk, mac, content, index, count);
            if (!sendGatewayFrame(Bus::Kind::Write, daemon, reinterpret_cast<const uchar *>(frame.constData()), frame.size(),
                                  subAcknowledgedChunk, 6, 3, replyTimeoutMs)) {
                report(text(texts.sendingTimeOut));
                return false;
            }
            progress(index + 1);
        }
        reached.stage = Reached::Sent;
    } else {
        busSocket.clearReceived();
        const quint16 port = daemon ? daemonPort : firmwarePort;
        QByteArray frame;
        for (int index = 0; index < count; ++index) {
            if (BroadcastSocket::stopRequested())
                return false;
            frame = dataFrame(subStreamedChunk, mac, content, index, count);
            busSocket.sendRawTo(Bus::Kind::Write, reinterpret_cast<const uchar *>(frame.constData()), frame.size(),
                                QHostAddress::Broadcast, port);
            progress(index + 1);
            QThread::msleep(ulong(streamGapMs));
        }
        reached.stage = Reached::Sent;
        bool answered = waitGatewayReply(subStreamedChunk, replyTimeoutMs);
        for (int repeat = 0; !answered && repeat < 3 && !BroadcastSocket::stopRequested(); ++repeat) {
            busSocket.sendRawTo(Bus::Kind::Write, reinterpret_cast<const uchar *>(frame.constData()), frame.size(),
                                QHostAddress::Broadcast, port);
            answered = waitGatewayReply(subStreamedChunk, replyTimeoutMs);
        }
        if (!answered) {
            report(text(texts.sendingTimeOut));
            return false;
        }
    }

    statusLabel->setText(text(texts.sent)
                         + tr("<font color='#ff0000'>it will take some seconds,please wait for moment.</font>"));
    showElapsed(startTime);

    const QByteArray status = requestFrame(subStatus, mac);
    if (!sendGatewayFrame(Bus::Kind::Read, daemon, reinterpret_cast<const uchar *>(status.constData()), status.size(), subStatus, 0, 3,
                          replyTimeoutMs)) {
        report(text(texts.statusTimeOut));
        return false;
    }
    progressBar->setValue(0);
    progressBar->setVisible(true);
    int step = word(busSocket.reply(), 14);
    int steps = word(busSocket.reply(), 16);
    while (step + 1 < steps) {
        if (!waitGatewayReply(subStatus, progressTimeoutMs)) {
            report(text(texts.statusTimeOut));
            return false;
        }
        step = word(busSocket.reply(), 14);
        steps = word(busSocket.reply(), 16);
        // A frame that reports no steps at all counts as done.
        progressBar->setValue(steps > 0 ? qMin(100, (step + 1) * 100 / steps) : 100);
        showElapsed(startTime);
    }
    return true;
}

bool ZigbeeGatewayDlg::sendGatewayFrame(Bus::Kind kind, bool daemonPortWanted, const uchar *frame, int length, uchar subCommand,
                                        int echoLength, int tries, int timeoutMs)
{
    const quint16 port = daemonPortWanted ? daemonPort : firmwarePort;
    // Never compare past the frame's own bytes.
    const int echo = qBound(0, echoLength, qMax(0, length - 14));
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (BroadcastSocket::stopRequested())
            return false;
        busSocket.clearReceived();
        busSocket.sendRawTo(kind, frame, length, QHostAddress::Broadcast, port);
        if (echo == 0) {
            if (waitGatewayReply(subCommand, timeoutMs))
                return true;
            continue;
        }
        const QDeadlineTimer deadline(qMax(0, timeoutMs), Qt::PreciseTimer);
        for (;;) {
            const qint64 remaining = deadline.remainingTime();
            if (remaining <= 0 || !waitGatewayReply(subCommand, int(remaining)))
                break;
            if (busSocket.replyLength() >= 14 + echo
                && std::equal(frame + 14, frame + 14 + echo, busSocket.reply() + 14))
                return true;
        }
    }
    return false;
}

bool ZigbeeGatewayDlg::waitGatewayReply(uchar subCommand, int timeoutMs)
{
    return FrameWait::waitFor([this, subCommand](const uchar *, qint64) { return isGatewayReply(subCommand); },
                              timeoutMs);
}

bool ZigbeeGatewayDlg::isGatewayReply(uchar subCommand) const
{
    return isReply(busSocket.reply(), busSocket.replyLength(), subCommand, target.mac);
}
