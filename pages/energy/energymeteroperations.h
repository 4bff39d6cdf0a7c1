#pragma once

#include "busoperation.h"

// The energy-meter operations of COM-port gateways: 0x2010 with the meter
// index first and the sub-command second, four tries of a second, and every
// reply check but the one on the reply's target.
namespace GatewayMeterOps {
constexpr int meterTries = 4;
constexpr int meterWaitMs = 1000;
constexpr int meterCheckFlags = -3;

inline BusOperation meter(BusOperation::Access access, const char *name, QByteArray sub, int echo = 2, int status = 0)
{
    BusOperation operation{access, QString::fromLatin1(name), 0x2010, std::move(sub), echo, status};
    operation.tries = meterTries;
    operation.waitMs = meterWaitMs;
    operation.checkFlags = meterCheckFlags;
    return operation;
}

// The meter index goes before each sub-command (the page's key).
const BusOperation readParameters = meter(BusOperation::Reads, "Get Energy Meter Parameters", QByteArray("\xBC", 1));
const BusOperation saveParameters = meter(BusOperation::Writes, "Save Energy Meter Parameters", QByteArray("\xBD\x00", 2));
// The logic exchanges echo the meter, the sub-command and the index; a
// logic's record (valid, mask, relation, delay and the ranges) is 29 bytes
// after the status, its comment 20.
constexpr int logicBytes = 29;
const BusOperation readComment = meter(BusOperation::Reads, "Get %1th Logic Comment", QByteArray("\xDE", 1), 3).replying(20);
const BusOperation readLogic = meter(BusOperation::Reads, "Get %1th Logic Status", QByteArray("\xDA", 1), 3).replying(logicBytes);
const BusOperation readCondition =
    meter(BusOperation::Reads, "Get Edit Condition", QByteArray("\xDA", 1), 3).replying(logicBytes);
// The status and the readings.
const BusOperation readConditionStatus =
    meter(BusOperation::Reads, "Get Condition Status", QByteArray("\xDA", 1), 3, -1).replying(15);
// A save sends the whole record, which begins with the meter and 0xDB.
const BusOperation saveLogic = meter(BusOperation::Writes, "Save Logic", {}, 3);
const BusOperation saveLogicAt = meter(BusOperation::Writes, "Save %1th Logic", {}, 3);
const BusOperation saveComment = meter(BusOperation::Writes, "Save Logic Comment", QByteArray("\xDF", 1), 3);
// The commands: [meter, index, command], three echoed, 3 x 2000 ms.
const BusOperation readCommand =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Command"), 0xDC2B, {}, 3, -1}.replying(7);
constexpr quint16 writeCommand = 0xDC2D;
} // namespace GatewayMeterOps

// The energy-meter operations of touch panels: 0x2010 with the sub-command
// first; the reply repeats the sub-command (and the bytes named with it),
// then says whether it took the request.
namespace PanelMeterOps {

inline BusOperation panel(BusOperation::Access access, const char *name, QByteArray sub, int echo, int status = 0)
{
    return BusOperation{access, QString::fromLatin1(name), 0x2010, std::move(sub), echo, status};
}

const BusOperation readAddress = panel(BusOperation::Reads, "Get Address", QByteArray("\xD2", 1), 1);
const BusOperation saveAddress = panel(BusOperation::Writes, "Save Address", QByteArray("\xD3", 1), 1);
// The setting items: 0 summer period, 1 monthly fee, 2 calculation method.
const BusOperation readSummer = panel(BusOperation::Reads, "Get Summer Period", QByteArray("\xDC\x00", 2), 2);
const BusOperation saveSummer = panel(BusOperation::Writes, "Save Summer Period", QByteArray("\xDD\x00", 2), 2);
const BusOperation readFee = panel(BusOperation::Reads, "Get Basic Monthly Service Fee", QByteArray("\xDC\x01", 2), 2);
const BusOperation saveFee = panel(BusOperation::Writes, "Save Monthly Fee", QByteArray("\xDD\x01", 2), 2);
const BusOperation readMethod = panel(BusOperation::Reads, "Get Calculation Method", QByteArray("\xDC\x02", 2), 2);
const BusOperation saveMethod = panel(BusOperation::Writes, "Save Calculation Method", QByteArray("\xDD\x02", 2), 2);
const BusOperation readAlert = panel(BusOperation::Reads, "Get Alert/Action Setting", QByteArray("\xE0", 1), 1);
// Its reply repeats nothing: the status is its second byte.
const BusOperation saveAlert = panel(BusOperation::Writes, "Save Alert/Action Setting", QByteArray("\xE1", 1), 0, 1);
// Prices under [season, kind] (0 tier, 1 time, 2 unit), repeated with the sub-command.
const BusOperation readTierPrice = panel(BusOperation::Reads, "Get Tier Price", QByteArray("\xD4", 1), 3);
const BusOperation saveTierPrice = panel(BusOperation::Writes, "Save Tier Price", QByteArray("\xD5", 1), 3);
const BusOperation readTimePrice = panel(BusOperation::Reads, "Get Time Price", QByteArray("\xD4", 1), 3);
const BusOperation saveTimePrice = panel(BusOperation::Writes, "Save Time Price", QByteArray("\xD5", 1), 3);
inline BusOperation unitRead()
{
    BusOperation operation = panel(BusOperation::Reads, "Get Price Unit", QByteArray("\xD4", 1), 3);
    operation.failedOverride = QStringLiteral("Failed Get Price Unit!");
    return operation;
}
const BusOperation readPriceUnit = unitRead();
const BusOperation savePriceUnit = panel(BusOperation::Writes, "Save Price Unit", QByteArray("\xD5", 1), 3);
// Tier power levels under [season].
const BusOperation readTierLevels = panel(BusOperation::Reads, "Get Tier Power Level", QByteArray("\xD8", 1), 2);
const BusOperation saveTierLevels = panel(BusOperation::Writes, "Save Tier Power Level", QByteArray("\xD9", 1), 2);
// The season is worked out from the device clock and the summer period.
const BusOperation readClock{BusOperation::Reads, QStringLiteral("Get Season"), 0xDA00, {}, 0, 0};
// The broadcast-temperature record: its unit is its fifth byte.
const BusOperation readTemperatureUnit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Unit"), 0xE0F8, {}, 0, -1}.replying(5);

// The ten logics, by their index 0 to 9; the condition status under index
// + 100. A logic's record is 33 bytes after the status, its comment 20.
constexpr int logicBytes = 33;
const BusOperation readComment = panel(BusOperation::Reads, "Get %1th Logic Comment", QByteArray("\xDE", 1), 2).replying(20);
const BusOperation readLogic = panel(BusOperation::Reads, "Get %1th Logic Status", QByteArray("\xDA", 1), 2).replying(logicBytes);
const BusOperation readCondition = panel(BusOperation::Reads, "Get Edit Condition", QByteArray("\xDA", 1), 2).replying(logicBytes);
// The status, then the readings up to the day.
const BusOperation readConditionStatus =
    panel(BusOperation::Reads, "Get Condition Status", QByteArray("\xDA", 1), 2, -1).replying(18);
// A save sends the whole record, which begins with 0xDB and the index.
const BusOperation saveLogic = panel(BusOperation::Writes, "Save Logic", {}, 2);
const BusOperation saveLogicAt = panel(BusOperation::Writes, "Save %1th Logic", {}, 2);
const BusOperation saveComment = panel(BusOperation::Writes, "Save Logic Comment", QByteArray("\xDF", 1), 2);

} // namespace PanelMeterOps
