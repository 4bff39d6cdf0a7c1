// The General pages of the Wi-Fi and IP devices: the server block (current
// address, server record, domain name) and the DNS block, whose Save asks
// for the unlock password.
#include "generalrows.h"

#include "dnsunlockpassworddlg.h"

#include <QLineEdit>

namespace Conformance {

namespace {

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
}

} // namespace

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
    return rows;
}

} // namespace Conformance
