#pragma once

#include "busoperation.h"
#include "commandtableoperations.h"
#include "keycommand.h"

// The security module's operations (device type 3049), and the panels' that
// operate one. Every request of the module's tabs starts with the area number;
// a read's reply repeats its key (the area, and the entry or type after it),
// so a reply for another key is passed over as another request's.
namespace SecurityOps {
// Basic: area comment and enable, delay setting.
const BusOperation readAreaComment{BusOperation::Reads, "Get Area Comment", 0x0248, {}, 1, -1};
const BusOperation writeAreaComment{BusOperation::Writes, "Save Area Comment", 0x024A, {}, 0, 0};
const BusOperation readDelaySetting{BusOperation::Reads, "Get Delay Setting", 0x0250, {}, 1, -1};
const BusOperation writeDelaySetting{BusOperation::Writes, "Save Delay Setting", 0x0252, {}, 0, 0};
// Arming: the auto arming and disarming entries and the trigger status.
const BusOperation readArmingEntry{BusOperation::Reads, "Get Delay Setting", 0x010E, {}, 2, -1};
const BusOperation writeArmingEntry{BusOperation::Writes, "Save Delay Setting", 0x0110, {}, 0, 0};
const BusOperation readTriggerStatus{BusOperation::Reads, "Get Trigger Status", 0x0264, {}, 2, -1};
const BusOperation writeTriggerStatus{BusOperation::Writes, "Save Trigger Status", 0x0266, {}, 0, 0};
// Advanced: the 9th and 10th lines of defence.
const BusOperation readDefenceSetting{BusOperation::Reads, "Get Defence Setting", 0x0120, {}, 0, 0};
const BusOperation writeDefenceSetting{BusOperation::Writes, "Save Defence Setting", 0x0122, {}, 0, 0};
// Auto dial out.
const BusOperation readAutoDialTarget{BusOperation::Reads, "Get Auto Dial Target", 0x0254, {}, 1, -1};
const BusOperation writeAutoDialTarget{BusOperation::Writes, "Save Auto Dial Out Target", 0x0256, {}, 0, 0};
const BusOperation readSmsModule{BusOperation::Reads, "Get SMS Module Address", 0x0258, {}, 1, -1};
const BusOperation writeSmsModule{BusOperation::Writes, "Save SMS Module Address", 0x025A, {}, 0, 0,
                                  3, 2000, -1, QStringLiteral("Save SMS Module Address(Time Out)!")};
const BusOperation readMessageModule{BusOperation::Reads, "Get Message Module", 0x025C, {}, 2, -1};
const BusOperation writeMessageModule{BusOperation::Writes, "Save Message Module", 0x025E, {}, 0, 0};
// Bypass: record 0 of an area is its Auto Bypass setting.
const BusOperation readAutoBypass{BusOperation::Reads, "Get Auto Bypass Status", 0x012E, {}, 0, 0};
const BusOperation writeAutoBypass{BusOperation::Writes, "Save Auto Bypass Status", 0x0130, {}, 0, 0};

// The command lists: the read of one command (the request is echoed), and
// the write the command dialog sends.
struct CommandList
{
    quint16 read;
    quint16 write;
};
const CommandList basicCommands{0x024C, 0x024E};
const CommandList armingCommands{0x0268, 0x026A};
const CommandList alarmCommands{0x026C, 0x026E};
const CommandList defenceCommands{0x0270, 0x0272};
const CommandList dialOutCommands{0x0260, 0x0262};
// Bypass records (status first, then two bytes not used) and vacation.
const quint16 readBypassRecord = 0x012E;
const quint16 writeBypassRecord = 0x0130;
const quint16 readVacationPeriod = 0x0112;
const quint16 writeVacationPeriod = 0x0114;
const CommandList vacationCommands{0x0116, 0x0118};
} // namespace SecurityOps

// The security function of the Zigbee gateways: the module's delay setting
// (area 1), the console address, each action's commands read a page at a time,
// and the bypass setting as one record of the area.
namespace ZigbeeSecurityOps {
const BusOperation readConsole{BusOperation::Reads, "Get Console Address", 0x2024, QByteArray(1, char(0x81)), 1, 0,
                               3, 2000, -1, QString(), QStringLiteral("Get Console Address (Time Out)!")};
const BusOperation writeConsole{BusOperation::Writes, "Save Console Address", 0x2024, QByteArray(1, char(0x82)), 1, 0};
const char *const readCommands = "Refresh Command";
constexpr int bypassEntries = 16;
constexpr int bypassEntryLength = 4;
// [area] -> [area, auto bypass, 16 entries of status, subnet, device, parameter].
const BusOperation readBypass =
    BusOperation{BusOperation::Reads, "Refresh Command", 0x012E, QByteArray(1, char(0x01)), 1, -1}
        .replying(1 + bypassEntries * bypassEntryLength);
const BusOperation writeAutoBypass{BusOperation::Writes, "Save Auto Bypass Status", 0x0130, {}, 0, 0};
// The bypass dialog's write of the same record.
const RowWrite saveBypass{0x0130, 0, true, QStringLiteral("Save Current Command (Time Out)!"),
                          QStringLiteral("Failed To Save Current Command!")};
} // namespace ZigbeeSecurityOps

// The panels' security tab.
namespace PanelSecurityOps {
const BusOperation readAddress{BusOperation::Reads, "Get Security Address Setting", 0x2024, QByteArray(1, char(0x92)), 1, 0};
const BusOperation writeAddress{BusOperation::Writes, "Save Security Address Setting", 0x2024, QByteArray(1, char(0x93)), 1, 0};
// The keys' commands, in the key command table.
inline const BusOperation readKeyCommand = KeyCommand::read(QString());
const quint16 writeKeyCommand = KeyCommand::writeCode;
} // namespace PanelSecurityOps
