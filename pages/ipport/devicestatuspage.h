#pragma once

#include "devicepage.h"
#include "devicestatusrecords.h"

#include <QMutex>
#include <QWaitCondition>

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadTableWidget;

// What tells the two device-status tabs apart: how the password is read,
// and whether the Modbus lists and the subnet-ID limits are there.
struct DeviceStatusVariant
{
    const char *className;
    // The password read with its status byte (0x2024), else with a CRC (0x201C).
    bool passwordWithStatus;
    bool modbusAndLimits;
};

// The Device Status tab: the gateway's record of the lights, AC units,
// floor heats, zones (and Modbus coils and registers) around it, fetched
// with the gateway frame that carries its MAC and password; delete all
// records; and the two subnet-ID limits of the record.
class DeviceStatusPage : public DevicePage
{
    Q_OBJECT

public:
    ~DeviceStatusPage() override;

    QTableWidget *table(DeviceStatus::Section section) const;
    QString countText(DeviceStatus::Section section) const;
    QString recordTimeText() const;

public slots:
    void dataIsComming(QByteArray recv_data, QHostAddress addr, ushort port);
    void setDlgChanged();
    void textChanged(QString text);
    void editingFinished();
    void radioButtonRecordSubnetIdLimit_clicked();
    void radioButtonNetSubnetIdLimit_clicked();
    void pushButtonDeleteAll_clicked();
    void pushButtonSubnetIdLimit_clicked();

protected:
    DeviceStatusPage(const DeviceStatusVariant &variant, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;

    // One subnet-ID limit: its radios, range edits and list.
    struct Limit
    {
        std::array<ThreadRadioButton *, 3> mode{};
        QButtonGroup *modes = nullptr;
        ThreadLineEdit *from = nullptr;
        ThreadLineEdit *to = nullptr;
        QVector<QWidget *> rangeWidgets;
        QTableWidget *list = nullptr;
        // Beside the radios: a mode byte they cannot name, said as read.
        QLabel *said = nullptr;
        // The mode byte last read or saved (-1: none): a mode the radios
        // cannot name is said as read, no radio ticked, and goes back as
        // held until a radio is clicked; a Save's mode replaces it, so a
        // later Save starts from what went.
        int heldMode = -1;
    };
    Limit recordLimit;
    Limit netLimit;
    ThreadLabel *labelRecordTime;
    QTabWidget *statusTabs;
    std::array<ThreadLabel *, DeviceStatus::SectionCount> labelCount{};
    std::array<ThreadTableWidget *, DeviceStatus::SectionCount> tables{};
    QPushButton *pushButtonDeleteAll;
    QPushButton *pushButtonSubnetIdLimit = nullptr;

private:
    enum Jobs { DeleteJob = 2, LimitsJob };

    QGroupBox *buildLimit(Limit &limit, const QString &title);
    void showLimitWidgets(Limit &limit);
    void showLimit(Limit &limit, int mode, const QByteArray &data);
    QByteArray limitBytes(const Limit &limit) const;
    bool rangeValid(const Limit &limit) const;

    bool readMac();
    bool readPassword();
    bool queryDeviceStatus();
    void show(const DeviceStatus::Reply &reply);
    bool readLimits();

    const DeviceStatusVariant variant;
    // Read from the gateway for the query; in memory only.
    QByteArray gatewayMac;
    QByteArray gatewayPassword;
    // The reply is put together from the datagrams that come while the query waits.
    QMutex replyMutex;
    QWaitCondition replyArrived;
    DeviceStatus::Assembler assembler;
    bool awaiting = false;
    bool limitsRead = false;
    QByteArray pendingLimits;
};

class DeviceStatusTemplate0 : public DeviceStatusPage
{
    Q_OBJECT
public:
    explicit DeviceStatusTemplate0(QWidget *parent = nullptr);
};

class DeviceStatusTemplate1 : public DeviceStatusPage
{
    Q_OBJECT
public:
    explicit DeviceStatusTemplate1(QWidget *parent = nullptr);
};
