#pragma once

#include <QTime>

#include "servergeneralpage.h"

class DeviceLock;
class QLabel;
class QTimeEdit;
class ThreadRadioButton;

// What the security-capable modules' General pages share: the device lock
// beside the device combo (read right after the firmware, saved by job 4),
// the three auto-arming and three auto-disarming schedules (job 5), the
// voltages (job 6), and the module's place in the project's security rows,
// rewritten when the comment is saved.
class ArmingGeneralPage : public ServerGeneralPage
{
    Q_OBJECT

public:
    explicit ArmingGeneralPage(QWidget *parent = nullptr);

public slots:
    void pushButtonArmingSetting_clicked();
    void modeChanged(int index);

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    DeviceLock *deviceLock;
    ThreadComboBox *modeCombo;
    struct ScheduleRow
    {
        ThreadCheckBox *enable;
        QTimeEdit *time;
        ThreadRadioButton *modes[4];
        ThreadCheckBox *modeBits[4];
    } schedules[3];

private:
    // What a row shows of its slot: the enable box, the time, and the mode
    // (the radio ticked, or the mode boxes' bits).
    struct SlotView
    {
        bool enabled = false;
        QTime time;
        int mode = -1;
    };
    struct RowsView
    {
        bool valid = false;
        bool disarming = false;
        SlotView shown[3];
    };

    bool readArming();
    void saveArming();
    void showSchedules();
    RowsView rowsView() const;
    QByteArray armingFromRows() const;

    // Owned by the GUI thread: the schedules as last read or saved, and what
    // the rows showed of them: a value a row still shows goes back as held.
    QByteArray armingBytes = QByteArray(24, '\0');
    bool armingRead = false;
    RowsView shownRows;
    // The schedules as the last read brought them, and what the rows showed
    // of each half while it still held that (0 arming, 1 disarming): a value
    // set back to that after a save goes out as the bytes read.
    QByteArray firstBytes;
    RowsView firstRows[2];
    QByteArray pendingArming;
    RowsView pendingRows;
};

// The SMS security module: the shared security page and, from firmware 1.24,
// the module's information text (read in job 1 and by job 7).
class GeneralTemplate55 : public ArmingGeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate55(QWidget *parent = nullptr);

    static bool hasInformation(const DeviceState &device);
    Block &informationBlock() const { return *information; }

private:
    Block *information;
};
