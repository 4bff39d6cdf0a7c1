#pragma once

#include "dialogread.h"
#include "gatewaydevicedialog.h"

#include <QVector>
#include <atomic>

class ThreadCheckBox;
class ThreadTableWidget;
class ZigbeeEditFunctionDlg;

// The commands a gateway keeps for one key of a scene switch: read a packet
// of up to 8 at a time with 0x2024 0xF1 [key, packet] -> [n packets, m,
// m records], written with 0xF2 [key, packet, n, m, m records] in packets of
// 8. The rows are edited in the Zigbee command table, embedded.
namespace GatewayKeyOps {
constexpr int perPacket = 8;
constexpr int recordLength = 8;
// After the echo and the status: packet count, record count, the records.
const BusOperation readCommands =
    BusOperation{BusOperation::Reads, QStringLiteral("Refresh Command"), 0x2024, QByteArray(1, char(0xF1)), 4, 0,
                 3, 2000, -1, QString(), QStringLiteral("Failed To Refresh Commands!")}
        .replying(2)
        .countingItems(1, 2, recordLength);
const BusOperation saveCommands{BusOperation::Writes, QStringLiteral("Modify Commands"), 0x2024, QByteArray(1, char(0xF2)), 4, 0};
} // namespace GatewayKeyOps

// What the key dialogs share about their embedded command table.
namespace KeyCommandTable {
// The hidden table a dialog's read fills, for the command table to copy.
ThreadTableWidget *readTable(QWidget *parent);
// On leaving with unsaved commands: true when the user wants them saved.
bool saveWanted(ZigbeeEditFunctionDlg *commands, QWidget *dialog, const char *context);
} // namespace KeyCommandTable

// A key of a scene switch on a gateway: the frame's comment and key number,
// "On/Off Status Reverse" (both in the device save), and the key's commands.
// The device save goes first; the commands follow only when they changed.
// Changed commands that were not read whole refuse the save before anything
// is sent.
class KezSceneSwitchDlg : public GatewayRecordDialog<GatewayDeviceDialog, SceneSwitchRecord>
{
    Q_OBJECT

public:
    explicit KezSceneSwitchDlg(QWidget *parent = nullptr);

    ThreadCheckBox *reverseCheck;
    ZigbeeEditFunctionDlg *commands;

    void loadDeviceRecord() override;
    void refresh() override;
    // GUI thread, no job running: whether the last read got every packet.
    bool commandsWhole() const { return commandsRead.isRead(); }

protected:
    bool acceptSave(int kind) override;
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;
    void runJob(int number) override;
    bool closeKeptForChanges() override;

private:
    static constexpr int readJob = 1;
    bool readKeyCommands();

    // The read fills this table; the command editor copies it.
    ThreadTableWidget *readTable;
    // The command table shows it: no edit before every packet came, and
    // changed commands are not saved over a list never read whole.
    DialogRead commandsRead;
    // Taken at Save (GUI thread).
    QVector<QByteArray> pendingRecords;
    quint8 pendingReverse = 0;
    // The flag as the gateway holds it and the user's mark on its box.
    HeldValue reverseHeld;
    quint64 pendingReverseSerial = 0;
};
