#pragma once

#include "operationkinds.h"
#include "streamframer.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QWaitCondition>

class QTcpSocket;
class QUdpSocket;

// The one bus object of the program. It opens the network in one of three
// styles (0 LAN broadcast, 1 server over TCP, 2 domain over UDP), sends bus
// packets and raw frames from the GUI thread, queues every received datagram
// for the job that waits, and carries the application-wide signals.
//
// Jobs (on the worker thread) build their request into the job's own buffer;
// a packet sent from the GUI thread meanwhile (a keep-alive, a slider write)
// is built apart and never changes the request a job is waiting on.
class BroadcastSocket : public QObject
{
    Q_OBJECT

public:
    enum CheckFlag {
        CheckLength = 0x01,
        CheckTarget = 0x02,
        CheckOpcode = 0x04,
        CheckSource = 0x08,
        CheckCrc = 0x10,
    };

    static constexpr int bufferSize = 8192;
    static constexpr int lanPort = 6000;
    static constexpr int serverPort = 6010;
    static constexpr int maxQueuedDatagrams = 1024;

    explicit BroadcastSocket(QObject *parent = nullptr);
    ~BroadcastSocket() override;

    // The UDP port bound and sent to (6000, or KEZ_BUS_PORT).
    static quint16 busPort();
    // The destination that replaces a broadcast (KEZ_BUS_TARGET), or null.
    static QHostAddress busTargetOverride();
    // Whether the running job has been asked to stop.
    static bool stopRequested();

    // Opening and addressing (GUI thread). openNetwork returns false when the
    // opening fails at once; a server or domain name is looked up and a server
    // connected without blocking, and networkOpened (or networkChanged with
    // the reason it failed) follows. The LAN style opens before it returns.
    bool openNetwork();
    bool isNetworkOpen() const { return networkReady; }
    // Blocks for a name: not for the GUI thread.
    bool resolveHost(const QString &name);
    void closeSockets();
    void setOwnAddress(uchar subnetId, uchar deviceId);
    uchar ownSubnetId() const { return ownSubnet; }
    uchar ownDeviceId() const { return ownDevice; }
    bool acceptsSender(const QHostAddress &sender) const;
    QHostAddress peer() const { return peerAddress; }
    QString serverAddress() const { return serverAddressText; }
    QString domainAddress() const { return domainAddressText; }

    // Packets.
    void buildPrefix();
    void buildPacket(uchar length, ushort operation, uchar subnet, uchar device, const uchar *content,
                     int contentLength);
    bool appendCommand(const uchar *command, int n);
    bool checkReply(int flags) const;
    int replyStatus(int offset) const;

    // Sending (any thread; the bytes leave from the GUI thread). Each packet's
    // kind is looked up in the operation table (operationkinds.h): one it does
    // not declare is not sent, and a write marks the running job as writing
    // before it leaves. A raw frame's sender names its kind; a gateway frame
    // or long frame the table lists goes as its line says. False when nothing
    // was sent.
    bool sendPacket(uchar length, ushort operation, uchar subnet, uchar device, const uchar *content,
                    int contentLength);
    bool queueSend();
    bool sendRaw(Bus::Kind kind, const uchar *data, qint64 length);
    bool sendRawTo(Bus::Kind kind, const uchar *data, qint64 length, const QHostAddress &address, quint16 port);

    // Waiting (worker thread only: the GUI thread delivers the replies).
    bool sendAndWait(uchar length, ushort operation, uchar subnet, uchar device, const uchar *content,
                     uint contentLength, uint echoLength, int tries, int timeoutMs, int checkFlags);
    bool waitReply(int timeoutMs, int checkFlags);
    bool waitEcho(const uchar *data, int length, int position, int timeoutMs, int checkFlags);
    bool sendCommandAndWait(const uchar *command, int n, int tries, int timeoutMs, int checkFlags);
    void clearReceived();
    bool takeReceived();
    bool hasReceived() const { return received.loadAcquire() != 0; }
    void waitForData(int ms);
    void wakeWaiters();
    // For tests whose simulated device answers at once (GUI thread): the
    // number of the reply wait a job is in (0: none), and that wait ended
    // now, as its time-out would end it, while no datagram is queued or
    // unread for it. False when the wait is gone or something came.
    int replyWaitRunning() const;
    bool endReplyWait(int wait);
    // For tests that hold a request unanswered while they work the page: no
    // reply wait of the job running as the hold begins runs out while held,
    // and each wait's time starts again once let go, so how long the test
    // took is not the page's time-out. A job begun during the hold keeps its
    // own time-outs.
    static void holdReplyDeadlines(bool hold);

    // The reply a job took: exactly the bytes that arrived, zeros after them.
    const uchar *reply() const { return replyBuffer; }
    qint64 replyLength() const { return replyLen; }
    // A byte of the reply, or -1 past the bytes that arrived.
    int replyByte(int offset) const;
    // The reply's content (from offset 25), cut to what arrived.
    QByteArray replyContent() const;
    // The job's request as it stands, CRC not yet added.
    QByteArray request() const;

signals:
    void dataIsComming(QByteArray recv_data, QHostAddress addr, ushort port);
    void networkChanged(bool bSuccess, QString msg);
    void networkOpened();
    void threadStop();
    void signalsChangeFontSize();
    void signalsOpen(uchar subnetId, uchar devId, ushort type);
    void signalsClose(uchar subnetId, uchar devId);
    void signalsUpdateStatus(uchar subnetId, uchar devId, ushort type, bool status);
    void signalsUpdateComment(int subnetId, int devId, QString comment);
    void signalsUpdateAddress(int newSubnetId, int newDevId, ushort device_type, int oldSubnetId,
                              int oldDevId);
    void signalsInformation(QString info);
    void signalsPageIdChanged(QString id, QString name, QString prm1, QString prm2);
    void signalsPageIdChanged(QString id, QString name, QString prm1);
    void signalsPageIdChanged(QString id, QString name);
    void signalsPageCurrent(QString id, QString name, QString prm1, QString prm2);
    void signalsPageCurrent(QString id, QString name, QString prm1);
    void signalsPageCurrent(QString id, QString name);
    void signalsProjectStateChanged(QString projectName);
    void signalsPageEnter(QString prm1, QString prm2);
    void signalsPageEnter(QString prm1);
    void signalsPageEnter();
    void signalsPageLeave(QString id);
    void signalsPageRemoveMoodsInformation();
    void signalsProjectClosed();

public slots:
    void slotsSafetyCheck();
    void slotsSend(QByteArray datagram);
    void slotsSendExtend(QByteArray data);
    void slotsSendExtend(QByteArray data, QHostAddress clientAddress, ushort port);
    void slotsReadyRead();
    void disconnected();

private:
    bool bindUdp();
    void startLookup(const QString &name);
    bool storeAddress(const QList<QHostAddress> &found);
    void continueOpening();
    void connectFailed();
    void finishOpening();
    void writeToTransport(const QByteArray &bytes);
    void readUdp();
    void readTcp();
    void enqueue(const QByteArray &bytes, const QHostAddress &sender, quint16 port);
    bool onJobThread() const;
    bool admit(const QByteArray &datagram);
    static bool admitRaw(Bus::Kind kind, const uchar *data, qint64 length);
    qint64 writePacket(uchar *out, uchar length, ushort operation, uchar subnet, uchar device,
                       const uchar *content, int contentLength);
    static QByteArray withCrc(const uchar *packet, qint64 length);
    QByteArray finishedRequest() const;
    bool echoMatches(const uchar *data, int length, int position) const;
    // waitForData of a reply wait; false when endReplyWait ended it.
    bool waitForReply(int ms);

    QHostAddress peerAddress;
    QUdpSocket *udpSocket = nullptr;
    QTcpSocket *tcpSocket = nullptr;
    QTimer safetyTimer;
    QTimer connectTimer;          // the 5 s a server connection may take
    int openingCount = 0;         // tells an earlier opening's late answers apart
    int lookupId = -1;
    bool networkReady = false;

    // The job's request; only the worker thread writes it.
    uchar sendBuffer[bufferSize];
    qint64 sendLength = 0;
    // The reply the job took; only the worker thread writes it.
    uchar replyBuffer[bufferSize];
    qint64 replyLen = 0;

    mutable QMutex mutex;
    QWaitCondition dataArrived;
    QQueue<QByteArray> pending;   // guarded by mutex
    int replyWaits = 0;           // guarded by mutex, as the two below
    int replyWaiting = 0;
    bool replyWaitEnded = false;
    QByteArray prefix;            // guarded by mutex
    QAtomicInt received;
    StreamFramer tcpFramer;        // GUI thread only

    uchar ownSubnet = 0;
    uchar ownDevice = 0;
    QString serverAddressText;
    QString domainAddressText;
};
