#pragma once

#include "busoperation.h"

// The energy-meter operations of COM-port gateways: 0x2010 with the meter
// index first and the sub-command second, four tries of a second, and every
// reply check but the one on the reply's target.
namespace GatewayMeterOps {
constexpr int meterTries = 4;
constexpr int meterWaitMs = 1000;
constexpr int meterCheckFlags = -3;

inline BusOperation meter(const char *name, QByteArray sub, int echo = 2, int status = 0)
{
    BusOperation operation{QString::fromLatin1(name), 0x2010, std::move(sub), echo, status};
    operation.tries = meterTries;
    operation.waitMs = meterWaitMs;
    operation.checkFlags = meterCheckFlags;
    return operation;
}

// The meter index goes before each sub-command (the page's key).
const BusOperation readParameters = meter("Get Energy Meter Parameters", QByteArray("\xBC", 1));
const BusOperation saveParameters = meter("Save Energy Meter Parameters", QByteArray("\xBD\x00", 2));
// The logic exchanges echo the meter, the sub-command and the index.
const BusOperation readComment = meter("Get %1th Logic Comment", QByteArray("\xDE", 1), 3);
const BusOperation readLogic = meter("Get %1th Logic Status", QByteArray("\xDA", 1), 3);
const BusOperation readCondition = meter("Get Edit Condition", QByteArray("\xDA", 1), 3);
const BusOperation readConditionStatus = meter("Get Condition Status", QByteArray("\xDA", 1), 3, -1);
// A save sends the whole record, which begins with the meter and 0xDB.
const BusOperation saveLogic = meter("Save Logic", {}, 3);
const BusOperation saveLogicAt = meter("Save %1th Logic", {}, 3);
const BusOperation saveComment = meter("Save Logic Comment", QByteArray("\xDF", 1), 3);
// The commands: [meter, index, command], three echoed, 3 x 2000 ms.
const BusOperation readCommand{QStringLiteral("Get %1th Command"), 0xDC2B, {}, 3, -1};
constexpr quint16 writeCommand = 0xDC2D;
} // namespace GatewayMeterOps
