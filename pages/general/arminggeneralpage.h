#pragma once

#include <QHash>
#include <QVector>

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
    bool readArming();
    void saveArming();
    void showSchedules();
    // The editors of the rows: a row's enable box, its time and its mode
    // (the radios, or the boxes of the disarming bits).
    QVector<QWidget *> rowEditors() const;
    QVector<QWidget *> modeEditors(const ScheduleRow &row, bool disarming) const;
    // Whether the user touched editor since the rows last showed their half.
    bool touched(const QWidget *editor) const;
    QByteArray armingFromRows() const;

    // Owned by the GUI thread: the schedules as last read or saved. A value
    // of the half shown goes out as the code of what its row shows when the
    // user touched it since that half was shown, else as held.
    QByteArray armingBytes = QByteArray(24, '\0');
    bool armingRead = false;
    // The users' marks (UserMark serials) on the editors when the half was
    // shown: an edit of the other half does not count for this one.
    QHash<const QWidget *, quint64> shownMarks;
    QByteArray pendingArming;
    QVector<quint64> pendingMarks;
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
