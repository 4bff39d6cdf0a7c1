#pragma once

#include "busoperation.h"

// The operations of devices with dry-contact inputs: the inputs, their
// commands and checking time, and their security settings.
namespace DigitalInputOps {
const BusOperation readInputCount{"Get Digital Input Number", 0x012C, {}, 0, 0};
const BusOperation readTypes{"Get Digital Input Type", 0xD205, {}, 0, 0};
const BusOperation writeTypes{"Save Type", 0xD207, {}, 0, 0};
const BusOperation readModes{"Get Digital Input Mode", 0xD230, {}, 0, 0};
const BusOperation writeModes{"Save Mode", 0xD232, {}, 0, 0};
// Per contact: [input index, contact flag]; the text reads "%dth".
const quint16 readComment = 0xD210;
const quint16 writeComment = 0xD220;
const quint16 readDelay = 0xD218;
const quint16 writeDelay = 0xD20C;
const quint16 readCommand = 0xD21C;
const BusOperation readCheckingTime{"Get Checking Time", 0x2024, QByteArray(1, char(0x86)), 1, 0};
const BusOperation writeCheckingTime{"Save Checking Time", 0x2024, QByteArray(1, char(0x87)), 1, 0};
const BusOperation readEnable{"Get Enable", 0x0128, {}, 0, -1};
const BusOperation writeEnable{"Save Enable Status", 0x012A, {}, 0, 0, 3, 2000, -1, QString(),
                               QStringLiteral("Failed To Save Enable Status (Time Out)!")};
const BusOperation confirmEnable{"Save Enable Status", 0x015A, {}, 0, 0, 3, 2000, -1, QString(),
                                 QStringLiteral("Failed To Save Enable Status (Time Out)!")};
const quint16 pollStatus = 0x012C;

// Dry-contact security: settings per contact, comments by N + k - 1.
const quint16 readSecurity = 0x0124;
const quint16 writeSecurity = 0x0126;
} // namespace DigitalInputOps

// Motion sensors' own inputs (two dry contacts and the sensor).
namespace MotionSensorSecurityOps {
const quint16 readComment = 0xDB0A;
const quint16 writeComment = 0xDB08;
const quint16 readSecurity = 0xDB06;
const quint16 writeSecurity = 0xDB04;
} // namespace MotionSensorSecurityOps
