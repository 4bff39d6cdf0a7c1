#pragma once

#include "deviceaddress.h"
#include "gatewayreassembly.h"

#include <QHostAddress>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace Monitor {

// Dododazuv's only window: the receive filter (address and frame kind), the
// packet typed by hand with Send, Clear and Export, and the coloured log of
// the frames received. Settings are kept as the controls change, in group
// "developer" of the main program's settings file.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum FilterKind { NoAddressLimit = 0, PcAndObject = 1, AnyAndObject = 2 };
    enum ProtocolBit { BusPackets = 1, LongFrames = 2, GatewayFrames = 4 };
    static constexpr int maxLogBlocks = 1000;
    static constexpr int entriesPerFlush = 100;
    static constexpr int flushPauseMs = 10;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    DeviceAddressList addressList;
    int protocolFormat = 0;
    int packetSequence = 0;

    bool passesAddressFilter(uchar sourceSubnet, uchar sourceDevice, uchar targetSubnet, uchar targetDevice) const;
    void appendLogLine(const QString &entry);
    // Puts entries logged since the last call into the log, at most
    // entriesPerFlush of them in one edit.
    void flushLog();
    // Puts every waiting entry into the log.
    void flushWholeLog();
    // Datagrams the system dropped before the monitor could read them, since
    // the start or the last Clear.
    quint64 lostDatagrams() const { return lost; }
    const GatewayReassembly &gatewayReassembly() const { return reassembly; }

public slots:
    void dataIsComming(quint8 *recvBuff, qlonglong recvLength, QHostAddress addr, ushort port);
    void slotsInformation(const QString &info);
    void textChanged(const QString &text);
    void editingFinished();
    void radioButtonFilterType_clicked();
    void radioButtonDataType_clicked();
    void checkBoxMultipleAddress_toggled(bool checked);
    void checkBoxProtocolFormat_toggled(bool checked);
    void pushButtonSend_clicked();
    void pushButtonExport_clicked();
    void pushButtonClear_clicked();
    void datagramsDropped(quint64 total);

private:
    void buildControls();
    void restoreSettings();
    void subnetOrDeviceChanged(QLineEdit *edit, QLabel *hexLabel, const QString &text);
    void appendDataChanged(const QString &text);
    bool hexadecimalMode() const;
    void setAppendDataValidator();
    int nextSequence();
    void logEntry(const QString &colour, const QString &body);
    void appendLogLines(const QStringList &entries);
    void scheduleFlush(int delayMs);

    QRadioButton *radioButtonNoLimit = nullptr;
    QRadioButton *radioButtonPcObject = nullptr;
    QRadioButton *radioButtonAnyObject = nullptr;
    QButtonGroup *filterGroup = nullptr;
    QLineEdit *lineEditSubnet = nullptr;
    QLineEdit *lineEditDevice = nullptr;
    QLabel *labelSubnetHex = nullptr;
    QLabel *labelDeviceHex = nullptr;
    QCheckBox *checkBoxBroadcast = nullptr;
    QCheckBox *checkBoxMultipleAddress = nullptr;
    QCheckBox *checkBoxAA = nullptr;
    QCheckBox *checkBoxBB = nullptr;
    QCheckBox *checkBoxCC = nullptr;
    QLineEdit *lineEditOperateCode = nullptr;
    QLineEdit *lineEditAppendData = nullptr;
    QRadioButton *radioButtonHexadecimal = nullptr;
    QRadioButton *radioButtonDecimal = nullptr;
    QButtonGroup *dataTypeGroup = nullptr;
    QPushButton *pushButtonSend = nullptr;
    QPushButton *pushButtonClear = nullptr;
    QPushButton *pushButtonExport = nullptr;
    QTextEdit *textEditLog = nullptr;
    QLabel *labelStatus = nullptr;

    GatewayReassembly reassembly;
    // Entries waiting for the next flush; at most a log's worth, since older
    // ones would fall off the top at once.
    QStringList pendingEntries;
    QTimer flushTimer;
    quint64 lost = 0;
    quint64 droppedAtClear = 0;   // the socket's drop count at the last Clear
    QByteArray received;   // the datagram in hand, zero-filled to 8192 bytes
};

} // namespace Monitor
