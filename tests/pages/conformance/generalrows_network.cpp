// The General pages of the Wi-Fi and IP devices: the server block (current
// address, server record, domain name) and the DNS block, whose Save asks
// for the unlock password.
#include "generalrows.h"

#include "dnsunlockpassworddlg.h"

#include <QLineEdit>

namespace Conformance {

namespace {

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}
QByteArray key(uchar a, uchar b)
{
    return QByteArray(1, char(a)) + char(b);
}

const QString ipGroup = QStringLiteral("IP Address");
const QString dnsGroup = QStringLiteral("DNS Server Information");

Row made(const char *pageClass, int type)
{
    return Row{QString::fromLatin1(pageClass), type, {}, {}};
}

// The server block in its older form: the current address and the server
// record whose last byte is the enable flag; the Save sends the record.
void olderServer(Row &row, const QString &group)
{
    const int first = row.reads.size();
    row.reads << currentAddress(group) << serverRecord(group, QStringLiteral("Failed To Get Server Ip Address!"));
    row.saves << save(group, {serverWrite(first + 1)});
    serverShown(row, group, false);
}

// The newer form: the current address, the server record (its last byte the
// access mode), the domain name and the DNS server. The server Save sends
// the record, then the domain name; the DNS Save the DNS server.
void newerServer(Row &row, const QString &group)
{
    const int first = row.reads.size();
    row.reads << currentAddress(group) << serverRecord(group, QStringLiteral("Failed To Get Server Information!"))
              << domainName(group) << dnsServer();
    row.saves << save(group, {serverWrite(first + 1), write(0x2024, key(0xBD, 0x01), first + 2)});
    Save dns = save(dnsGroup, {write(0x2024, key(0xBD, 0x00), first + 3)});
    dns.answer = unlockDns;
    row.saves << dns;
    serverShown(row, group, true);
}

} // namespace

// The LAN record: address, mask and gateway, then their CRC-16 (XMODEM,
// high byte first). A pattern would fail the check value, so the record is
// 192.168.1.200, 255.255.255.0, 192.168.1.1 with its check value 0xB166.
Read lanRecord(const QString &group)
{
    Read lan = read(0x201C, key(0x08), 14, group, QStringLiteral("Failed To Get LAN Interface!"))
                   .showing(numbersAt(0, 12));
    const QByteArray fixed = bytes("c0a801c8ffffff00c0a80101b166");
    for (int i = 0; i < fixed.size(); ++i)
        lan.withFixed(i, uchar(fixed.at(i)));
    return lan.withCheckValueAt(12);
}

void serverShown(Row &row, const QString &group, bool dns)
{
    // Record bytes 0-3 as a dotted quad, added to the server combo after the
    // program's four servers and picked; bytes 6-9 one Latin-1 character each.
    row.shows << Shown{group, QStringLiteral("combo 4 90.127.164.201")}
              << Shown{group, QStringLiteral("edit ") + QString::fromLatin1("8]\x82\xa7")};
    // The DNS record's four bytes as a dotted quad.
    if (dns)
        row.shows << Shown{dnsGroup, QStringLiteral("edit 90.127.164.201")};
}

// The DNS Save runs only once the unlock dialog took the installer's password.
bool unlockDns(QWidget *modal)
{
    auto *unlock = qobject_cast<DNSUnlockPasswordDlg *>(modal);
    if (!unlock)
        return false;
    unlock->passwordField()->setText(QStringLiteral("Qwv70863"));
    unlock->pushButtonOk_clicked();
    if (unlock->isVisible())
        unlock->close();
    return true;
}

QVector<Row> networkGeneralRows()
{
    QVector<Row> rows;
    {
        // The coupler module in the newer server form (0x803C, firmware past 1.45).
        Row row = made("GeneralTemplate39", 0x803C);
        newerServer(row, ipGroup);
        rows << row;
    }
    {
        // The infrared emitter: the older form only.
        Row row = made("GeneralTemplate72", 32840);
        olderServer(row, ipGroup);
        rows << row;
    }
    {
        // The network module: manual programming, the key configuration, then
        // the server, DNS and LAN blocks of "Network Interface".
        Row row = made("GeneralTemplate83", 33102);
        const QString manual = QStringLiteral("Manual Programming");
        const QString keys = QStringLiteral("Key Configuration");
        const QString server = QStringLiteral("Server Information");
        const QString lan = QStringLiteral("LAN Interface");
        // "Enable" is ticked when the byte is 0; two keys' area and scene.
        row.reads << read(0x0280, QByteArray(), 1, manual, QStringLiteral("Failed To Get Manual Programming!"))
                         .showing({choiceAt(0)})
                  << statusRead(0x2024, 0x42, 4, keys, QStringLiteral("Failed To Get Key Configuration!"))
                         .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3)})
                  << serverRecord(server, QStringLiteral("Failed To Get Server Information!")) << domainName(server)
                  << dnsServer()
                  << lanRecord(lan)
                  // 1: DHCP.
                  << read(0x201C, key(0x0A), 1, lan, QStringLiteral("Failed To Get LAN Interface Protocol!"))
                         .showing({choiceAt(0)})
                  // The current address, mask and gateway; the MAC may follow.
                  << read(0x201C, key(0x0C), 18, lan, QStringLiteral("Failed To Get Current Address!"))
                         .mayBeShort(12)
                         .besidesTheBlock()
                         .showing(numbersAt(0, 18));
        // Key NO.1's area (byte 0) and Key NO.2's scene (byte 3).
        row.shows << Shown{keys, QStringLiteral("edit 90")} << Shown{keys, QStringLiteral("edit 201")};
        row.saves << save(manual, {write(0x0282, QByteArray(), 0)}) << save(keys, {write(0x2024, key(0x43), 1)})
                  << save(server, {serverWrite(2), write(0x2024, key(0xBD, 0x01), 3)});
        Save dns = save(dnsGroup, {write(0x2024, key(0xBD, 0x00), 4)});
        dns.answer = unlockDns;
        row.saves << dns << save(lan, {write(0x201C, key(0x09), 5), write(0x201C, key(0x0B), 6)}).anyAnswerSucceeds();
        serverShown(row, server, true);
        rows << row;
    }
    return rows;
}

} // namespace Conformance
