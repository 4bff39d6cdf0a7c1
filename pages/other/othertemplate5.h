#pragma once

#include "commandlist.h"
#include "devicepage.h"

class QLineEdit;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadSpinBox;

// The operations of the ceiling motion sensor, once. Each delay is saved
// with a code of its own, lower than its read's.
namespace MotionSensorOps {
inline const BusOperation readReportDelay{BusOperation::Reads, QStringLiteral("Get Report Time Delay"), 0xD824, {}, 0, -1};
inline const BusOperation writeReportDelay{BusOperation::Writes, QStringLiteral("Save Report Time Delay"), 0xD822, {}, 0, 0};
inline const BusOperation readActionDelay{BusOperation::Reads, QStringLiteral("Get Action Time Delay"), 0xD818, {}, 0, -1};
// Its reply carries no status; a lone 0xF5 is still a refusal.
inline const BusOperation writeActionDelay{BusOperation::Writes, QStringLiteral("Save Action Time Delay"), 0xD80C, {}, 0, -1,
                                           3, 2000, -1, {}, {}, true};
} // namespace MotionSensorOps

// The "Configuration" tab of the ceiling motion sensor: the report and the
// action time delay (jobs 3 and 4, saved only while "Motionless" is chosen)
// and the commands From..To of the action type chosen (job 2).
class OtherTemplate5 : public DevicePage
{
    Q_OBJECT

public:
    explicit OtherTemplate5(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonConfirm_clicked();

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void captureInputs(int job) override;
    void clearFields() override;

    QGridLayout *column;
    int placed = 0;
    ThreadComboBox *comboBoxActionType;
    Block *reportDelay = nullptr;
    Block *actionDelay = nullptr;
    ThreadSpinBox *spinBoxHour;
    ThreadSpinBox *spinBoxMinute;
    ThreadSpinBox *spinBoxSecond;
    QLineEdit *lineEditObjectFrom;
    QLineEdit *lineEditObjectTo;
    CommandList commands;

private:
    void actionTypeChosen();
    bool motionless();
    void finishRange();
    int jobAction = 0;
    int jobFrom = 1;
    int jobTo = 5;
    // The action delay's mark as its save took it (GUI thread).
    quint64 delaySerial = 0;
};
