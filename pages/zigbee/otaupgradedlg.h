#pragma once

#include "mydialog.h"

#include <QByteArray>
#include <QHostAddress>

class QLabel;
class QPushButton;
class ThreadLabel;
class ThreadProgressBar;

// The over-the-air upgrade of one Zigbee end device through its gateway: the
// image goes to the gateway in frames (prepare, 1024-byte blocks, enable), the
// gateway stores it and then upgrades the device by itself, reporting its
// progress. Local network only.
class OTAUpgradeDlg : public MyDialog
{
    Q_OBJECT

public:
    static constexpr int blockSize = 1024;

    explicit OTAUpgradeDlg(QWidget *parent = nullptr);
    ~OTAUpgradeDlg() override;

    QString deviceComment;
    QString deviceModelId;
    QString deviceAddress;
    QString deviceEndpointId;

    void showDeviceInfo();
    void setFilePath(const QString &path);
    QString statusText() const;
    bool progressShown() const;
    int progressValue() const;
    bool inBackgroundMode() const { return backgroundMode; }

    // The three numbers of an image's file name ("12_3_456.ebl"), 0 where the name stops matching.
    static void fileNumbers(const QString &fileName, qint32 numbers[3]);
    // The frames, as the gateway at subnet/device takes them.
    static QByteArray prepareFrame(int subnet, int device, const QString &address, int endpoint, const qint32 numbers[3]);
    static QByteArray blockFrame(int subnet, int device, const QByteArray &block, int index, int count);
    static QByteArray enableFrame(int subnet, int device);

public slots:
    void dataIsComming(QByteArray recv_data);
    void pushButtonSelect_clicked();
    void pushButtonUpgrade_clicked();
    void run() override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool sendOtaRequest(const QByteArray &frame, uchar subCommand, int tries, int timeoutMs);
    bool waitOtaReply(uchar subCommand, int timeoutMs);
    bool isOtaReply(const uchar *data, qint64 length, uchar subCommand) const;
    void showElapsed(bool withDot);
    int elapsed() const;

    QLabel *labelComment;
    QLabel *labelModelId;
    QLabel *labelAddress;
    QLabel *labelEndpointId;
    ThreadLabel *labelFilePath;
    ThreadLabel *labelStatus;
    ThreadLabel *labelTime;
    ThreadProgressBar *progressBar;
    QPushButton *pushButtonSelect;
    QPushButton *pushButtonUpgrade;

    bool backgroundMode = false;
    QString reportedAddress;
    std::atomic<qint64> startTime{0};
    // Taken when the job starts.
    QString jobFile;
    QString jobAddress;
    int jobEndpoint = 0;
};
