#pragma once

#include "busoperation.h"
#include "devicepage.h"

class QLabel;
class QVBoxLayout;

// The operations of the HVAC unit (type 119), once: unit protection, VAV
// opening voltages and the AC-mode switches by codes of their own, the CPH
// time as 0x2024 with a sub-command the reply repeats.
namespace HvacUnitOps {
inline const BusOperation readUnitProtection{BusOperation::Reads, QStringLiteral("Get Unit Protection"), 0xE3F4, {}, 0, -1};
inline const BusOperation writeUnitProtection{BusOperation::Writes, QStringLiteral("Save Unit Protection"), 0xE3F6, {}, 0, 0};
inline const BusOperation readVav{BusOperation::Reads, QStringLiteral("Get VAV Opening Voltage Setting"), 0xE3F8, {}, 0, -1};
inline const BusOperation writeVav{BusOperation::Writes, QStringLiteral("Save VAV Opening Voltage Setting"), 0xE3FA, {}, 0, 0};
inline const BusOperation readCph{BusOperation::Reads, QStringLiteral("Get CPH Time"), 0x2024, QByteArray(1, char(0x24)), 1, 0};
inline const BusOperation writeCph{BusOperation::Writes, QStringLiteral("Save CPH Time Setting"), 0x2024, QByteArray(1, char(0x25)), 1, 0};
// Switch n (1 to 3): asked as [0xF8, n]; the reply's status comes first.
BusOperation readSwitch(int n);
BusOperation writeSwitch(int n);
} // namespace HvacUnitOps

// The "Basic Setting" tab of the HVAC unit: unit protection delays (job 2),
// VAV opening voltages (job 3), the CPH time (job 4) and the three AC-mode
// switches with their step times (jobs 5 to 7). What the form offers follows
// the firmware; the unit protection record is 4, 5 or 7 bytes long by it.
class OtherTemplate3 : public DevicePage
{
    Q_OBJECT

public:
    static constexpr int hvacType = 119;

    explicit OtherTemplate3(QWidget *parent = nullptr);

    // The firmware rules of type 119 (every other type has everything).
    static bool hasCPHTime(const DeviceState &device);
    static bool hasFanOnDelay(const DeviceState &device);
    // Mode On Delay 5 to 900 s in two bytes, else 0 to 10 s in one.
    static bool hasWideUnitDelays(const DeviceState &device);
    // Switch 3 may be "Reverse Valve O/B"; the switches then have no step times.
    static bool hasReverseValveMode(const DeviceState &device);

    Block *unitProtection() const { return unit; }
    Block *vavVoltage() const { return vav; }
    Block *cphTime() const { return cph; }
    Block *acModeSwitch(int n) const { return switches[n - 1]; }

public slots:
    void setDlgChanged();

protected:
    void placeGroup(QGroupBox *group, Column column) override;

private:
    QVBoxLayout *leftColumn;
    QVBoxLayout *acMode;
    Block *unit = nullptr;
    Block *vav = nullptr;
    Block *cph = nullptr;
    Block *switches[3] = {};
    QLabel *fanUnit = nullptr;
};
