#pragma once

#include "timepage.h"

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

private:
    bool readTimeSource();
    void saveTimeSource();
    int sourceOnPage() const;
    QByteArray sourceRecord(int source) const;

    QByteArray pendingSource;
    // The time source as held and as the page made it when it showed it.
    QByteArray sourceHeld;
    QByteArray sourceShown;
    // The same as read: set back to it after a save, it goes back as read.
    QByteArray sourceFirst;
    QByteArray sourceFirstShown;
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

    int pendingMode = 0;
    QString pendingServer;
    QString pendingDomain;
    // The name's bytes as held while the box shows them unchanged, else empty.
    QByteArray pendingHeldDomain;
    QByteArray pendingBroadcast;
    // The server record and the broadcast flag as held, and what the page
    // showed of them once read (GUI thread).
    QByteArray serverHeld;
    int serverShownMode = 0;
    QString serverShownText;
    // The domain name's 48 bytes as held, and the name the box showed of them.
    QByteArray domainHeld;
    QString domainShownText;
    // The same as job 1 read them: set back to them after a save, they go
    // back as read.
    QByteArray serverFirst;
    int serverFirstMode = 0;
    QString serverFirstText;
    QByteArray domainFirst;
    QString domainFirstText;
    bool serverRead = false;
    QByteArray broadcastHeld;
    QByteArray broadcastShown;
    QByteArray broadcastFirst;
    QByteArray broadcastFirstShown;
    bool broadcastRead = false;
};

// The Time tab of devices with a plain clock: date and time only.
class TimeTemplate2 : public TimePage
{
    Q_OBJECT

public:
    explicit TimeTemplate2(QWidget *parent = nullptr);
};
