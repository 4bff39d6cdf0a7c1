#pragma once

#include "acstatus.h"
#include "dialogread.h"
#include "gatewaydevicedialog.h"
#include "heldvalue.h"

#include <atomic>

class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadSlider;
class TemperatureAirConditioner;

// An AC or thermostat behind a gateway: its unit, the fan speeds and modes
// it offers, its three set-point ranges and its status are read through the
// gateway (AC index = AC number - 1) and saved one group at a time; number,
// name and room go out as the device save and the project's AC row. A group
// is saved only after its own read succeeded.
class KezTemperatureAirConditionerDlg : public GatewayRecordDialog<GatewayDeviceDialog, FanTemperatureRecord>
{
    Q_OBJECT

public:
    static const BusOperation readUnit;
    static const BusOperation saveUnit;
    static const BusOperation readControl;
    static const BusOperation saveControl;
    static const BusOperation readRange;
    static const BusOperation saveRange;
    static const BusOperation readStatus;

    explicit KezTemperatureAirConditionerDlg(QWidget *parent = nullptr);

    void loadDeviceRecord() override;
    // The AC index the operations carry: the saved number - 1, in one byte.
    quint8 acIndex() const { return quint8(record.acNo - 1); }

    ThreadComboBox *unitCombo = nullptr;
    QPushButton *unitSave = nullptr;
    ThreadComboBox *roomCombo = nullptr;
    RowChoice roomPicked;
    // The AC's room as the project holds it, unless the user picked one.
    void showProjectRoom();
    // Fan Auto, High, Medium, Low; modes Cool, Heat, FAN, Auto: the order on the wire.
    ThreadCheckBox *controlChecks[8] = {};
    QPushButton *controlSave = nullptr;
    // Cool low, cool high, heat low, heat high, auto low, auto high.
    ThreadSlider *limitSliders[6] = {};
    ThreadLabel *limitLabels[6] = {};
    QPushButton *rangeSave = nullptr;
    TemperatureAirConditioner *acWidget = nullptr;

public slots:
    void refresh() override;
    void valueChanged(int value);
    // A limit as it would go out: held while untouched, else its slider's.
    int heldLimit(int index) const;
    void pushButtonTemperatureType_clicked();
    void pushButtonAC_clicked();
    void pushButtonACControl_clicked();
    void pushButtonTemperatureRange_clicked();

protected:
    bool acceptSave(int kind) override;
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int) const override
    {
        return ZigbeeProjectRows::RowKind::AirConditioner;
    }
    bool saved(const PendingSave &sent) override;
    void runJob(int number) override;
    // Jobs 2, 4 and 5 write: the unit, the control setting, the range.
    bool jobSaves(int number) const override { return number == 2 || number == 4 || number == 5; }

private:
    void clearControls();
    // Slider ranges by the unit (from a job with the unit it read).
    void applyTemperatureLimits(uchar unit);
    void showLimit(int index, int value, uchar unit);
    // The job's copy of the widget's values goes to the GUI thread. Its
    // screen shows them once the status was read (Read); after a change of
    // what it shows in (the unit) it names nothing until read again (Unread).
    enum class StatusShown { Kept, Read, Unread };
    void handOver(StatusShown shown = StatusShown::Kept);
    // GUI thread: the limits name nothing and take no input (their read failed or is to come).
    void showNoRange();
    void startJob(int number);
    // The unit's status columns of its project row (afterSave: after a save
    // of the user's, else after a read); false after its message.
    bool updateRow(unsigned columns, bool afterSave);

    // One per-AC read for the AC's index; false after its message.
    bool readForAc(const BusOperation &operation, BusReply &reply);
    bool readTemperatureType();
    bool readControlSetting();
    bool readTemperatureRange();
    bool readACStatus();
    // The unit (by the combo's index), the flags (ticked) and the limits
    // (the slider positions, a byte outside a slider's bounds shows
    // clamped) as read and last saved, taken on the GUI thread as each read
    // lands: what the user changes after that, also while job 1 still runs,
    // goes out.
    HeldValue unitHeld;
    HeldValue flagHeld[8];
    HeldValue limitHeld[6];
    // The unit combo, the control boxes and the sliders show the three
    // reads: none takes input before its read came whole, and none is
    // saved before that.
    DialogRead unitRead;
    DialogRead controlRead;
    DialogRead rangeRead;
    // The status is read with the ranges: while it is not read whole their
    // sliders take no input too.
    std::atomic<bool> statusRead{false};
    ReadHold rangeSliders;
    quint64 pendingUnitSerial = 0;
    quint64 pendingFlagsSerial[8] = {};
    quint64 pendingLimitsSerial[6] = {};
    void readAll();
    void saveTemperatureType();
    void saveControlSetting();
    void saveTemperatureRange();

    AcStatus jobStatus;           // the job's copy of the widget's values
    bool statusShown = false;     // GUI thread: the widget shows a status read
    int pendingUnit = 0;
    int pendingRoom = -1;
    unsigned pendingKnown = 0;    // AcKnown: what of jobStatus was read, as the room Save started
    QByteArray pendingFlags;
    QByteArray pendingLimits;
};
