#pragma once

#include "busoperation.h"

// The operations of devices with dry-contact inputs: the inputs, their
// commands and checking time, and their security settings.
namespace DigitalInputOps {
// The number of inputs; the types and modes, a byte an input.
const BusOperation readInputCount = BusOperation{BusOperation::Reads, "Get Digital Input Number", 0x012C, {}, 0, 0}.replying(1);
const BusOperation readTypes{BusOperation::Reads, "Get Digital Input Type", 0xD205, {}, 0, 0};
const BusOperation writeTypes{BusOperation::Writes, "Save Type", 0xD207, {}, 0, 0};
const BusOperation readModes{BusOperation::Reads, "Get Digital Input Mode", 0xD230, {}, 0, 0};
const BusOperation writeModes{BusOperation::Writes, "Save Mode", 0xD232, {}, 0, 0};
// Per contact: [input index, contact flag], repeated in the reply before its
// 20 bytes of comment (readContactComment) or its delay; the text reads "%dth".
const quint16 writeComment = 0xD220;
const quint16 readDelay = 0xD218;
const quint16 writeDelay = 0xD20C;
const quint16 readCommand = 0xD21C;
const BusOperation readCheckingTime{BusOperation::Reads, "Get Checking Time", 0x2024, QByteArray(1, char(0x86)), 1, 0};
const BusOperation writeCheckingTime{BusOperation::Writes, "Save Checking Time", 0x2024, QByteArray(1, char(0x87)), 1, 0};
const BusOperation readEnable{BusOperation::Reads, "Get Enable", 0x0128, {}, 0, -1};
const BusOperation writeEnable{BusOperation::Writes, "Save Enable Status", 0x012A, {}, 0, 0, 3, 2000, -1, QString(),
                               QStringLiteral("Failed To Save Enable Status (Time Out)!")};
const BusOperation confirmEnable{BusOperation::Writes, "Save Enable Status", 0x015A, {}, 0, 0, 3, 2000, -1, QString(),
                                 QStringLiteral("Failed To Save Enable Status (Time Out)!")};
const quint16 pollStatus = 0x012C;

// Dry-contact security: a setting per contact addressed by k - 1, the
// contact's comment by N + k - 1 (N contacts); "%1" is the contact number.
// The count, then a trigger condition and a status byte per contact.
const BusOperation readContactStatus =
    BusOperation{BusOperation::Reads, "Get Status Of Dry Contact", 0x012C, {}, 0, 0}.replying(1).countingItems(0, 1, 2);
// The index and contact flag repeated, then 20 bytes of comment.
const BusOperation readContactComment = BusOperation{BusOperation::Reads, "Get %1th Comment", 0xD210, {}, 0, 0}.replying(2 + 20);
const BusOperation writeContactComment{BusOperation::Writes, "Save %1th Comment", 0xD220, {}, 0, 0};
// Index, enable, trigger, module, area, zone type, modes, delay.
const BusOperation readSecurity =
    BusOperation{BusOperation::Reads, "Get %1th Security Setting", 0x0124, {}, 0, 0}.replying(9);
const BusOperation writeSecurity{BusOperation::Writes, "Save %1th Security Setting", 0x0126, {}, 0, 0};
} // namespace DigitalInputOps

// Motion sensors' own inputs (two dry contacts and the sensor), addressed by
// wire index; the comment read has no status byte, the settings echo the index.
namespace MotionSensorSecurityOps {
const BusOperation readComment = BusOperation{BusOperation::Reads, "Get %1th Comment", 0xDB0A, {}, 0, -1}.replying(20);
const BusOperation writeComment{BusOperation::Writes, "Save %1th Comment", 0xDB08, {}, 0, 1};
// After the echoed index: trigger, module, area, zone type, modes, delay.
const BusOperation readSecurity = BusOperation{BusOperation::Reads, "Get %1th Security Setting", 0xDB06, {}, 1, -1}.replying(7);
const BusOperation writeSecurity{BusOperation::Writes, "Save %1th Security Setting", 0xDB04, {}, 1, 0};
} // namespace MotionSensorSecurityOps
