#pragma once

#include "servergeneralpage.h"

class DeviceLock;
class QLabel;
class QTimeEdit;
class ThreadRadioButton;

// The Zigbee converter: device lock, the three auto-arming and three
// auto-disarming schedules, the voltages, its place in the project's
// security rows, and the network interface column.
class GeneralTemplate17 : public ServerGeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate17(QWidget *parent = nullptr);

    // Firmware 1.26 of type 32890 brought the newer server block.
    static bool hasNewServerBlock(const DeviceState &device);
    NetworkInterface *networkInterface() const { return network; }

public slots:
    void pushButtonArmingSetting_clicked();
    void modeChanged(int index);

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;

    DeviceLock *deviceLock;
    ThreadCheckBox *addToHomepage;
    ThreadComboBox *modeCombo;
    struct ScheduleRow
    {
        ThreadCheckBox *enable;
        QTimeEdit *time;
        ThreadRadioButton *modes[4];
        ThreadCheckBox *modeBits[4];
    } schedules[3];

private:
    bool readArming();
    void saveArming();
    void showSchedules();
    QByteArray armingFromRows() const;

    // Owned by the GUI thread: the schedules as last read or saved.
    QByteArray armingBytes = QByteArray(24, '\0');
    bool armingRead = false;
    bool homepage = false;
    QByteArray pendingArming;
};
