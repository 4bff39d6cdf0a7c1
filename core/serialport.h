#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

class QSerialPort;

// The COM port of the IR learner. It speaks the bus packet without the 14-byte
// network prefix: a frame starts at its 0xAA 0xAA marker. The port lives in
// the GUI thread; the waiting exchanges run on the worker thread.
class SerialPort : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxHeld = 1024;

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // GUI thread.
    bool open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity);
    void close();
    bool isOpen() const;
    void queueSend(const uchar *data, int length);

    // Worker thread.
    void clearReceived();
    void takeReceived();
    void waitForData(int ms);
    void wakeWaiters();
    bool startLearning(int tries, int timeoutMs);
    bool waitLearnedCode(int timeoutMs);
    bool sendCode(const uchar *code, int n, int tries, int timeoutMs);

    // The frame cut from what arrived; after a learning wait it holds the code.
    QByteArray frame() const;

    static QByteArray extractFrame(const QByteArray &bytes);
    static bool isLearnerReply(const QByteArray &bytes);

public slots:
    void slotsSend(QByteArray data);
    void readyRead();

private:
    // 0 keep waiting, 1 the expected acknowledgement, -1 another learner reply.
    bool waitAcknowledgement(uchar kind, int timeoutMs, bool skipOthers);
    QByteArray buildFrame(const QByteArray &content) const;

    QByteArray rawBytes;
    QByteArray frameBytes;
    mutable QMutex mutex;
    QWaitCondition dataArrived;
    bool received = false;
    QSerialPort *port = nullptr;
};
