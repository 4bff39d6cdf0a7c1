#pragma once

#include <QVector>
#include <initializer_list>

// A feature that some device types offer only from a firmware version on:
// the listed types pass at or above their threshold (single precision, as the
// device reports it); every other type passes or fails as the gate says.
class FirmwareGate
{
public:
    struct Threshold
    {
        int firstType;
        int lastType;
        float version;
    };

    enum Others { OthersPass, OthersFail };

    FirmwareGate(Others others, std::initializer_list<Threshold> thresholds)
        : othersPass(others == OthersPass), thresholds(thresholds)
    {
    }

    bool passes(int deviceType, float firmwareVersion) const
    {
        for (const Threshold &t : thresholds) {
            if (deviceType >= t.firstType && deviceType <= t.lastType)
                return firmwareVersion >= t.version;
        }
        return othersPass;
    }

    // One type from a version; a range of types at any version.
    static Threshold from(int type, float version) { return Threshold{type, type, version}; }
    static Threshold always(int firstType, int lastType) { return Threshold{firstType, lastType, -1.0f}; }
    static Threshold always(int type) { return Threshold{type, type, -1.0f}; }

private:
    bool othersPass;
    QVector<Threshold> thresholds;
};

// The gates of the command tables.
namespace CommandGates {
extern const FirmwareGate panelControl;    // the panel AC and heating functions
extern const FirmwareGate modbus;          // "Modbus Coil", "Modbus Holding Register"
extern const FirmwareGate dim;             // "Dim Up", "Dim Down"
extern const FirmwareGate hsbRgb;          // "HSB RGB"
extern const FirmwareGate acFullCommands;  // AC control items with every command type
extern const FirmwareGate acHsbRgb;
extern const FirmwareGate inputUpb;        // UPB types of digital inputs
extern const FirmwareGate sensorUpb;       // UPB types of sensor functions
} // namespace CommandGates
