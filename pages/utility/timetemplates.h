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
    void captureInputs(int job) override;

    ThreadGroupBox *timeSourceGroup;
    ThreadRadioButton *sources[3];

private:
    bool readTimeSource();
    void saveTimeSource();

    int pendingSource = 0;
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

    int pendingMode = 0;
    QString pendingServer;
    QString pendingDomain;
    bool pendingBroadcast = false;
};

// The Time tab of devices with a plain clock: date and time only.
class TimeTemplate2 : public TimePage
{
    Q_OBJECT

public:
    explicit TimeTemplate2(QWidget *parent = nullptr);
};
