// The room control unit, the COM-port gateway, the Zigbee converter and the
// Zigbee Wi-Fi gateways: their serial, arming, server, DNS, LAN and WAN
// records.
#include "rows_genrest.h"

#include "generalrows.h"
#include "pagefixture.h"

#include <QLineEdit>
#include <QTest>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString serverGroup = QStringLiteral("Server Information");
const QString dnsGroup = QStringLiteral("DNS Server Information");
const QString lanGroup = QStringLiteral("LAN Interface");

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}

Row made(const char *pageClass, int type, const char *firmware = "Kez V2.05")
{
    Row row{QString::fromLatin1(pageClass), type, {}, {}};
    row.firmware = QByteArray(firmware);
    return row;
}

int last(const Row &row)
{
    return row.reads.size() - 1;
}

// CRC-16/XMODEM (polynomial 0x1021, start 0), high byte first after the bytes
// it covers.
void appendXmodem(QByteArray &record, int covered)
{
    quint16 crc = 0;
    for (int i = 0; i < covered; ++i) {
        crc ^= quint16(uchar(record.at(i))) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    record[covered] = char(crc >> 8);
    record[covered + 1] = char(crc & 0xFF);
}

// The device lock, read right after the firmware; locking is a command of
// its tick, no record.
Read deviceLock()
{
    return read(0x201C, key(0x14), 1, QStringLiteral("Select Devices"), QStringLiteral("Failed To Get Device Lock!"))
        .beforeFrame()
        .showing({choiceAt(0)});
}

// The server in its newer form: the record (its last byte the access mode),
// the domain name and the DNS server; the server Save sends the record, then
// the domain name, the DNS Save the DNS server behind the unlock password.
void newerServer(Row &row)
{
    const int first = row.reads.size();
    row.reads << serverRecord(serverGroup, QStringLiteral("Failed To Get Server Information!")) << domainName(serverGroup)
              << dnsServer();
    row.saves << save(serverGroup, {serverWrite(first), write(0x2024, bytes("bd01"), first + 1)});
    Save dns = save(dnsGroup, {write(0x2024, bytes("bd00"), first + 2)});
    dns.answer = unlockDns;
    row.saves << dns;
    serverShown(row, serverGroup, true);
}

// The LAN port in three records: address, mask and gateway with their check
// value, the protocol, and the current address (the MAC may follow). The
// Save sends the first two back; no answer carries a status.
void lanWithCheckValue(Row &row)
{
    const int first = row.reads.size();
    // The address, mask and gateway (kept valid) in their edits; the
    // protocol (1: DHCP); the current address, mask, gateway and MAC.
    row.reads << lanRecord(lanGroup).showing({numberAt(0, 4), numberAt(4, 4), numberAt(8, 4)})
              << read(0x201C, key(0x0A), 1, lanGroup, QStringLiteral("Failed To Get LAN Interface Protocol!"))
                     .showing({choiceAt(0, 1)})
              << read(0x201C, key(0x0C), 18, lanGroup, QStringLiteral("Failed To Get Current Address!"))
                     .mayBeShort(12)
                     .besidesTheBlock()
                     .showing({numberAt(0, 4), numberAt(4, 4), numberAt(8, 4), numberAt(12, 6)});
    row.saves << save(lanGroup, {write(0x201C, key(0x09), first).anyAnswerSucceeds(),
                                 write(0x201C, key(0x0B), first + 1).anyAnswerSucceeds()});
}

// A port in one record after its status: protocol, address, mask and
// gateway, the current address, eight bytes unused, the MAC (and, on the
// LAN port, the DHCP service flag). Its Save sends protocol and addresses
// (and the flag). The edits show the addresses only for a static port: the
// protocol says static in every pattern.
Read portRecord(uchar sub, int length, const QString &group, const QString &failed)
{
    QVector<FieldAt> shown{choiceAt(0), numberAt(1, 4), numberAt(5, 4), numberAt(9, 4), numberAt(13, 4),
                           numberAt(25, 6)};
    if (length > 31)
        shown << choiceAt(31);
    return statusRead(0x201C, sub, length, group, failed).withFixed(0, 1).showing(shown);
}

} // namespace

QVector<Row> networkedGeneralRows()
{
    QVector<Row> rows;
    const QString manual = QStringLiteral("Manual Programming");
    const QString keys = QStringLiteral("Key Configuration");

    // The room control unit below 1.4: manual programming, the key
    // configuration, the server in three records of the LAN operation (the
    // enable flag; address and port; password; each of the two with its
    // check value), then the LAN port.
    {
        Row row = made("GeneralTemplate4", 32813, "Kez V1.30");
        // "Enable" is ticked when the byte is 0; the keys' area and scene
        // numbers.
        row.reads << read(0x0280, QByteArray(), 1, manual, QStringLiteral("Failed To Get Manual Programming!"))
                         .showing({choiceAt(0)})
                  << statusRead(0x2024, 0x42, 4, keys, QStringLiteral("Failed To Get Key Configuration!"))
                         .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3)});
        row.saves << save(manual, {write(0x0282, QByteArray(), 0)}) << save(keys, {write(0x2024, key(0x43), 1)});
        // Key NO.1's area (byte 0) and Key NO.2's scene (byte 3).
        row.shows << Shown{keys, QStringLiteral("edit 90")} << Shown{keys, QStringLiteral("edit 201")};
        const int server = row.reads.size();
        // The enable tick, the server address (its port is kept, not shown)
        // and the password's four characters, each checked by its CRC.
        row.reads << read(0x201C, key(0x0E), 1, serverGroup, QStringLiteral("Failed To Get Server Enable!"))
                         .showing({choiceAt(0)})
                  << read(0x201C, key(0x04), 8, serverGroup, QStringLiteral("Failed To Get Server IP Address!"))
                         .completedBy([](QByteArray &record) { appendXmodem(record, 6); })
                         .withCheckValueAt(6)
                         .showing({numberAt(0, 4)})
                  << read(0x201C, key(0x06), 6, serverGroup, QStringLiteral("Failed To Get Server Password!"))
                         .completedBy([](QByteArray &record) { appendXmodem(record, 4); })
                         .withCheckValueAt(4)
                         .showing({textAt(0, 4)});
        // A password with a byte above 0x7F ("Abéz" read as Latin-1).
        row.heldBytes << Row::HeldBytes{server + 2, 0, bytes("4162e97a")};
        // The old server records: no status of their replies is read.
        row.saves << save(serverGroup, {write(0x201C, key(0x05), server + 1), write(0x201C, key(0x07), server + 2),
                                        write(0x201C, key(0x0F), server)})
                         .anyAnswerSucceeds();
        lanWithCheckValue(row);
        rows << row;
    }

    // The COM-port gateway: the device lock, RS232 (mode, baud, parity,
    // stop), the UPB network ID, RS485 (the same, waiting time, AC brand),
    // the console, the server in its newer form, the LAN port, then the
    // Paradox switch table (28 bytes after the status).
    {
        Row row = made("GeneralTemplate7", 32856);
        const QString paradox = QStringLiteral("Paradox Univer Swtich Command");
        row.reads << deviceLock();
        serialPorts(row, true, 9);
        // RS485: the mode (code 3: "Convert"), baud, parity and stop-bit
        // indexes, the waiting time and the brand (5: "Water/Energy Meter").
        row.reads[last(row)].showing({choiceAt(0, 3), choiceAt(1), choiceAt(2), choiceAt(3), numberAt(4, 2), choiceAt(6, 5)});
        consoleSetting(row);
        // The console's and the lighting's enable ticks, subnets and devices.
        row.reads.last().showing({choiceAt(0), numberAt(1), numberAt(2), choiceAt(3), numberAt(4), numberAt(5)});
        newerServer(row);
        lanWithCheckValue(row);
        QVector<FieldAt> entries;
        for (int at = 0; at < 28; ++at)
            entries << numberAt(at);
        row.reads << statusRead(0x2024, 0xC8, 28, paradox, QStringLiteral("Failed To Get Paradox Univer Swtich Command Setting!"))
                         .showing(entries);
        Save table = save(paradox, {write(0x2024, key(0xC9), last(row))});
        table.edit = numberRetyped();
        // The table shows only for the Paradox mode.
        table.before = pickModeShowing(paradox);
        row.saves << table;
        rows << row;
    }

    // The Zigbee converter: the device lock, the arming schedules (24 bytes
    // after the area), the voltages (no save), then the server in its newer
    // form and the LAN port.
    {
        Row row = made("GeneralTemplate17", 32890);
        const QString arming = QStringLiteral("Arming Setting");
        // The arming view shows the three auto-arming slots (enable, hour,
        // minute, mode: 2 "Night"); the disarming half is kept. An hour or
        // minute of 'A' is no time: the field is moved to 5. The battery and
        // main voltages are floats shown to two decimals, where a low byte
        // alone shows nothing: each comes with its top byte 0x4B (2^23,
        // whole units in the low bytes), and the other three show.
        QVector<FieldAt> armingSlots;
        for (int at = 0; at < 12; at += 4)
            armingSlots << choiceAt(at) << FieldAt{at + 1, 1, 5, false} << FieldAt{at + 2, 1, 5, false} << choiceAt(at + 3, 2);
        row.reads << deviceLock()
                  << read(0x010E, key(0x01), 24, arming, QStringLiteral("Failed To Get Arming Setting!")).showing(armingSlots)
                  << statusRead(0x2024, 0x88, 8, QStringLiteral("Voltage Parameters"),
                                QStringLiteral("Failed To Get Voltage Parameters!"))
                         .withFixed(0, 0x4B)
                         .withFixed(4, 0x4B)
                         .showing({numberAt(1, 3), numberAt(5, 3)});
        row.saves << save(arming, {write(0x0110, key(0x01), 1).answeredWith(f8)});
        // The second auto-arming slot: hour 19 (byte 5) and minute 56 (byte 6).
        row.shows << Shown{arming, QStringLiteral("spin 19:56")};
        newerServer(row);
        lanWithCheckValue(row);
        rows << row;
    }

    // The Zigbee Wi-Fi gateway: the server in its newer form, the LAN port
    // in one record with its DHCP service flag, then the WAN port.
    {
        Row row = made("GeneralTemplate57", 32943);
        newerServer(row);
        row.reads << portRecord(0x08, 32, lanGroup, QStringLiteral("Failed To Get LAN Interface!"));
        // Protocol and the three addresses, then the DHCP service flag where
        // the read has the current address.
        row.saves << save(lanGroup, {write(0x201C, key(0x09), last(row)).sendsAt(31, 13).range(0, 14)});
        row.reads << portRecord(0xF0, 31, QStringLiteral("WAN Interface"), QStringLiteral("Failed To Get WAN Interface!"));
        row.saves << save(QStringLiteral("WAN Interface"), {write(0x201C, key(0xF1), last(row)).range(0, 13)});
        rows << row;
    }

    // The later Zigbee Wi-Fi gateway: the server, then its WAN port only.
    {
        Row row = made("GeneralTemplate80", 32949);
        newerServer(row);
        row.reads << portRecord(0xF0, 31, QStringLiteral("WAN Interface"), QStringLiteral("Failed To Get WAN Interface!"));
        row.saves << save(QStringLiteral("WAN Interface"), {write(0x201C, key(0xF1), last(row)).range(0, 13)});
        rows << row;
    }
    return rows;
}

} // namespace Conformance
