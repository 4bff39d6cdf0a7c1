#include "kezquarnet.h"

#include "broadcastsocket.h"
#include "gatewaylogin.h"
#include "globals.h"
#include "networkaddress.h"

#include <QLabel>
#include <QStatusBar>
#include <QtDebug>

KezQuarnet::KezQuarnet(QWidget *parent)
    : MyMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KezQuarnet"));
    resize(qMin(1280, availableScreenWidth > 0 ? availableScreenWidth : 1280),
           qMin(728, availableScreenHeight > 0 ? availableScreenHeight : 728));
    networkStatus = new QLabel(this);
    statusBar()->addPermanentWidget(networkStatus);

    connect(&busSocket, &BroadcastSocket::networkChanged, this, &KezQuarnet::slotNetworkChanged);
    connect(&busSocket, &BroadcastSocket::signalsOpen, this, &KezQuarnet::slotOpenDevice);
    connect(&busSocket, &BroadcastSocket::signalsClose, this, &KezQuarnet::slotCloseDevice);
    connect(&busSocket, &BroadcastSocket::signalsUpdateStatus, this, &KezQuarnet::slotUpdateStatus);
    connect(&busSocket, &BroadcastSocket::signalsUpdateComment, this, &KezQuarnet::slotUpdateComment);
    connect(&busSocket, &BroadcastSocket::signalsUpdateAddress, this, &KezQuarnet::slotUpdateAddress);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, &KezQuarnet::slotDataIsComming);

    startTimer.setSingleShot(true);
    connect(&startTimer, &QTimer::timeout, this, &KezQuarnet::startTimerFired);
    startTimer.start(100);
}

KezQuarnet::~KezQuarnet() = default;

QString KezQuarnet::networkStatusText() const
{
    return networkStatus->text();
}

void KezQuarnet::startTimerFired()
{
    startTimer.stop();
    selectHostIp();
    slotOpenNetwork();
}

void KezQuarnet::slotOpenNetwork()
{
    if (!busSocket.openNetwork())
        return;
    if (netStyle == 1 || netStyle == 2) {
        job = JobLogin;
        startThread();
    } else {
        slotUpdateNetworkStatus(true, QStringLiteral("Success"));
    }
}

void KezQuarnet::run()
{
    if (job != JobLogin)
        return;
    const LoginOutcome outcome = netStyle == 1 ? serverLogin() : domainLogin();
    if (BroadcastSocket::stopRequested())
        return;
    QMetaObject::invokeMethod(this, "slotUpdateNetworkStatus", Qt::QueuedConnection,
                              Q_ARG(bool, outcome.success), Q_ARG(QString, outcome.text));
    if (!outcome.success)
        QMetaObject::invokeMethod(this, "onNetworkConfig", Qt::QueuedConnection);
}

void KezQuarnet::slotUpdateNetworkStatus(bool success, QString text)
{
    networkStatus->setPalette(success ? textPaletteGreen : textPaletteRed);
    networkStatus->setText(text);
    emit loginFinished(success, text);
}

void KezQuarnet::onNetworkConfig()
{
    // The network configuration dialog opens here once it exists.
}

void KezQuarnet::slotNetworkChanged(bool success, QString text)
{
    networkStatus->setPalette(success ? textPaletteGreen : textPaletteRed);
    networkStatus->setText(text);
}

void KezQuarnet::slotOpenDevice(uchar, uchar, ushort) {}
void KezQuarnet::slotCloseDevice(uchar, uchar) {}
void KezQuarnet::slotUpdateStatus(uchar, uchar, ushort, bool) {}
void KezQuarnet::slotUpdateComment(int, int, QString) {}
void KezQuarnet::slotUpdateAddress(int, int, ushort, int, int) {}
void KezQuarnet::slotDataIsComming(QByteArray, QHostAddress, ushort) {}
