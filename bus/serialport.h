#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

class QSerialPort;

// The COM port of the IR learner. It speaks the bus packet without the 14-byte
// network prefix: a frame starts at its 0xAA 0xAA marker. The port lives in
// the GUI thread; the waiting exchanges run on the worker thread, which never
// touches the port itself.
class SerialPort : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxHeld = 1024;
    // L must fit its byte: 13 + n <= 255.
    static constexpr int maxCodeLength = 242;

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // GUI thread.
    bool open(const QString &portName, int baudRate, int dataBits, int stopBits, int parity);
    void close();
    bool isOpen() const;
    // The frame's kind is looked up as the bus object's packets are: one the
    // operation table does not declare is not sent (false).
    bool queueSend(const uchar *data, int length);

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
    // The n code bytes of a learned-code frame in frame(), or empty.
    QByteArray learnedCode() const;
    // Received bytes not yet taken.
    int pendingBytes() const;
    bool hasReceived() const;

    static QByteArray extractFrame(const QByteArray &bytes);
    static bool isLearnerReply(const QByteArray &bytes);
    // A learner reply whose content starts 0x03 0xF8 and holds all n code bytes.
    static bool isLearnedCode(const QByteArray &bytes);
    // The frame the tool sends: marker, L, own address, 0xFFFE, 0x1010, to all, content, CRC.
    static QByteArray buildFrame(const QByteArray &content);

public slots:
    void slotsSend(QByteArray data);
    void readyRead();

private:
    enum class Expect { Acknowledgement, LearnedCode };

    // Waits for a learner reply whose content starts with kind, 0xF8.
    bool waitAcknowledgement(uchar kind, int timeoutMs, Expect expect);
    bool exchange(const QByteArray &request, uchar kind, int tries, int timeoutMs);
    // Takes what arrived; true when a frame was cut, which is then in out.
    bool takeFrameLocked(QByteArray *out);
    void discardPortInput();

    QByteArray rawBytes;
    QByteArray frameBytes;
    mutable QMutex mutex;
    QWaitCondition dataArrived;
    bool received = false;
    QSerialPort *port = nullptr;
};
