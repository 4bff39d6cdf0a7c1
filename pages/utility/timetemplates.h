#pragma once

#include "heldvalue.h"

#include "timepage.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

// Which device types and firmware have the time pages' optional parts.
namespace TimeGates {
bool hasTimeSource(int deviceType, float version);
bool hasSntp(int deviceType);
bool hasServerStyle(int deviceType, float version);
bool hasBroadcastTime(int deviceType, float version);
} // namespace TimeGates

// The Time tab of devices with a clock and a location: date and time,
// location and prayer times, and on some types the time source (job 5).
class TimeTemplate0 : public TimePage
{
    Q_OBJECT

public:
    explicit TimeTemplate0(QWidget *parent = nullptr);

public slots:
    void setDlgChanged();
    void pushButtonTimeSource_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadGroupBox *timeSourceGroup;
    ThreadRadioButton *sources[3];
    QButtonGroup *sourceChoices = nullptr;
    QLabel *sourceSaid = nullptr;

private:
    // The time source ticks none and takes no input until a read fills it
    // (GUI thread): cleared for a read, or its read failed.
    void showNoSource();
    bool readTimeSource();
    void saveTimeSource();
    int sourceOnPage() const;
    QByteArray sourceRecord(int source) const;

    QByteArray pendingSource;
    quint64 pendingSourceSerial = 0;
    // The time source as the device holds it, and the user's mark on its radios.
    HeldValue sourceValue;
    bool sourceRead = false;
};

// The Time tab of network devices: as TimeTemplate0 without the time source,
// with the time server (jobs 5 and 6) and the time broadcast (job 7).
class TimeTemplate1 : public TimePage
{
    Q_OBJECT

public:
    explicit TimeTemplate1(QWidget *parent = nullptr);

public slots:
    void setDlgChanged();
    void checkBoxSntpEnable_toggled(bool checked);
    void radioButtonServerStyle_clicked();
    void pushButtonSntp_clicked();
    void pushButtonUpdateTime_clicked();
    void pushButtonBroadcastTime_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadGroupBox *sntpGroup;
    ThreadRadioButton *serverStyles[3];
    QButtonGroup *serverStyleChoices = nullptr;
    QLabel *serverStyleSaid = nullptr;
    ThreadComboBox *serverIpBox;
    ThreadCheckBox *enableBox;
    QLabel *domainLabel;
    ThreadComboBox *domainBox;
    ThreadLabel *domainStatusLabel;
    QPushButton *saveSntpButton;
    QPushButton *updateTimeButton;
    ThreadGroupBox *broadcastGroup;
    ThreadCheckBox *broadcastBox;
    QPushButton *saveBroadcastButton;

private:
    // The server and the broadcast groups name nothing and take no input
    // until their reads fill them (GUI thread).
    void showNoServer();
    void showNoBroadcast();
    QVector<QWidget *> serverInputs() const;
    bool readSntpServer();
    bool readBroadcastTime();
    void saveSntpServer();
    void updateNow();
    void saveBroadcastTime();
    // Selects the entry of text in box, appended first when missing (GUI thread).
    void selectOrAppend(ThreadComboBox *box, const QString &text);
    // The server mode the page shows (GUI thread).
    int modeOnPage() const;
    // The server record of a mode and the server box's text (an alias or an
    // address); worker thread.
    static QByteArray serverRecord(int mode, const QString &server);
    static QByteArray broadcastRecord(bool on);

    // What a save sends, taken when it starts (GUI thread), with the
    // marks it clears once the device took it.
    QByteArray pendingServerRecord;
    QByteArray pendingDomainBytes;
    QString pendingDomain;
    QByteArray pendingBroadcast;
    quint64 pendingSerials[4] = {0, 0, 0, 0};
    // The server's mode (its radios or the enable box) and address, the
    // domain name's 48 bytes and the broadcast flag as the device holds
    // them, each with the user's mark on its editor (GUI thread).
    HeldValue modeValue;
    HeldValue addressValue;
    HeldValue domainValue;
    HeldValue broadcastValue;
    bool serverRead = false;
    bool broadcastRead = false;
};

// The Time tab of devices with a plain clock: date and time only.
class TimeTemplate2 : public TimePage
{
    Q_OBJECT

public:
    explicit TimeTemplate2(QWidget *parent = nullptr);
};
