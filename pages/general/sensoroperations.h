#pragma once

#include "busoperation.h"

// The bus operations of the sensing devices' General pages, once: the
// measured temperature and its compensation, the room brightness and its
// calibration, the motion sensitivity and the motion sensor switch, and the
// room-controller panels' fan-speed colours. Each read names the record its
// reply carries after its echo and status.
namespace SensorOps {

// [0x00], echoed; then the temperature in °C as a signed byte.
inline const BusOperation readTemperature =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature"), 0xE3E7, QByteArray(1, '\0'), 1}.replying(1);
// The compensation + 8; no status byte. The save carries it and the display unit.
inline const BusOperation readCompensation =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Compensation Value"), 0x02C6}.replying(1);
inline const BusOperation writeCompensation{BusOperation::Writes, QStringLiteral("Save Temperature Compensation Value"), 0x02C8, {}, 0, 0};
// The HVAC module's form: the read leads with a status byte, the save has no unit.
inline const BusOperation readCompensationWithStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Compensation Value"), 0xE0E4, {}, 0, 0}.replying(1);
inline const BusOperation writeCompensationAlone{BusOperation::Writes, QStringLiteral("Save Temperature Compensation Value"), 0xE0E6, {}, 0,
                                                 0};

// [0x14, 0x00] echoed, the status, two bytes not used, the brightness high byte first.
inline const BusOperation readRoomBrightness =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Room Brightness"), 0x2024, QByteArray::fromHex("1400"), 2, 0}.replying(4);
// The brightness alone, high byte first; no status byte.
inline const BusOperation readRoomBrightnessShort =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Room Brightness"), 0xD992}.replying(2);
// [0x01] echoed, the status, the calibration in percent; saved as [0x02, percent].
inline const BusOperation readCalibration =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Brightness Calibration"), 0x2018, QByteArray(1, 0x01), 1, 0}.replying(1);
inline const BusOperation writeCalibration{BusOperation::Writes, QStringLiteral("Save Brightness Calibration"), 0x2018, QByteArray(1, 0x02),
                                           1, 0, 3, 2000, -1, QStringLiteral("Save Brightness Calibration(Time Out)!")};

// The sensitivity, no status byte either way; a lone 0xF5 refuses the save.
inline const BusOperation readSensitivity =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sensitivity"), 0xD828}.replying(1);
inline const BusOperation writeSensitivity{BusOperation::Writes, QStringLiteral("Save Sensitivity"), 0xD826, {}, 0, -1, 3, 2000, -1,
                                           QString(), QString(), true};
// The switch byte (0 off); the read's reply has no status byte.
inline const BusOperation readMotionSwitch =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Motion Sensor Switch"), 0xE010}.replying(1);
inline const BusOperation writeMotionSwitch{BusOperation::Writes, QStringLiteral("Save Motion Sensor Switch"), 0xE012, {}, 0, 0};

// Close, Low, Medium, High, red, green and blue each; the replies echo both
// sub-command bytes, then the status.
inline const BusOperation readFanSpeedColour{BusOperation::Reads, QStringLiteral("Get Fan Speed Color"), 0x2024, QByteArray::fromHex("681a"),
                                             2, 0, 3, 2000, -1, QString(),
                                             QStringLiteral("Failed To Get Fan Speed Color")};
inline const BusOperation writeFanSpeedColour{BusOperation::Writes, QStringLiteral("Save Fan Speed Color"), 0x2024,
                                              QByteArray::fromHex("681b"), 2, 0};

// The radar sensors' blue LED: one byte, 0 always off, 1 movement, 2
// occupancy; the read has no status byte, the save's reply is the status.
inline const BusOperation readBlueLedAction{BusOperation::Reads, QStringLiteral("Get Blue LED Action Setting"), 0xE010};
inline const BusOperation writeBlueLedAction{BusOperation::Writes, QStringLiteral("Save Blue LED Action Setting"), 0xE012, {}, 0, 0};

// The health sensor's noise percentage: [0x03] echoed, the status, the
// percentage; saved as [0x04, percent].
inline const BusOperation readNoise{BusOperation::Reads, QStringLiteral("Get Noise"), 0x2018, QByteArray(1, 0x03), 1, 0};
inline const BusOperation writeNoise{BusOperation::Writes, QStringLiteral("Save Noise"), 0x2018, QByteArray(1, 0x04), 1, 0};

// The ceiling sensor's retrigger: 1 on; the save's reply is the status, and
// its refusal keeps the device's own wording.
inline const BusOperation readRetrigger{BusOperation::Reads, QStringLiteral("Get Enable Setup Of Retrigger"), 0xD82C};
inline const BusOperation writeRetrigger{BusOperation::Writes, QStringLiteral("Save Enable Setup Of Retrigger"), 0xD82A, {}, 0, 0, 3, 2000,
                                         -1, QString(),
                                         QStringLiteral("Failed To Save Enable Setup Of Retrigger (Time Out)!")};
// Whether the ceiling sensor works: the state of its universal switch 255
// (1 open), [0xFF] echoed either way; the save's reply is not examined.
inline const BusOperation readLocalControl{BusOperation::Reads, QStringLiteral("Get Enable Setup Of Device Local Control"), 0xE018,
                                           QByteArray(1, char(0xFF)), 1, -1, 3, 2000, -1,
                                           QStringLiteral("Enable Setup Of Device Local Control (Time Out)!")};
inline const BusOperation writeLocalControl{BusOperation::Writes, QStringLiteral("Save Enable Setup Of Device Local Control"), 0xE01C,
                                            QByteArray(1, char(0xFF)), 1};

// The four-channel temperature module. Its broadcast record is the panels'
// (0xE0F8/0xE0FA) with the calibrations of inputs 2 to 4 appended.
// Calibration comments: [0x1A] echoed, the status, the count, four texts of
// 20 bytes; saved as [0x1B, 4, the four texts].
// The count of comments, then 20 bytes each.
inline const BusOperation readCalibrationComments =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Calibration Comment"), 0x201C, QByteArray(1, 0x1A), 1, 0}
        .countingItems(0, 1, 20);
inline const BusOperation writeCalibrationComments{BusOperation::Writes, QStringLiteral("Save Temperature Calibration Comment"), 0x201C,
                                                   QByteArray(1, 0x1B), 1, 0};
// The present temperatures: [0x14, 0x00] echoed, the status, two bytes not
// used, then the four inputs as signed bytes.
inline const BusOperation readSensorStatus{BusOperation::Reads, QStringLiteral("Get Sensor Status"), 0x2024, QByteArray::fromHex("1400"), 2,
                                           0};
// The sensor type of each input: 1 PTC1000, else NTC3950.
inline const BusOperation readSensorTypes{BusOperation::Reads, QStringLiteral("Get Temperature Sensor Type Setting"), 0x2024,
                                          QByteArray(1, 0x54), 1, 0};
inline const BusOperation writeSensorTypes{BusOperation::Writes, QStringLiteral("Save Temperature Sensor Type Setting"), 0x2024,
                                           QByteArray(1, 0x55), 1, 0};

} // namespace SensorOps
