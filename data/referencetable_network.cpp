#include "referencetables.h"
#include "referencetablerows.h"

// The choices offered for a device's cloud server and time zone.

namespace {

struct ServerRow
{
    const char *alias;
    const char *ip;
};

// One server per region, Australia, Asia, USA, Europe. The addresses are
// loopback stand-ins until an installation enters its own.
const ServerRow serverRows[] = {
    {"Kez Server AUS", "127.0.0.21"},
    {"Kez Server ASIA", "127.0.0.22"},
    {"Kez Server USA", "127.0.0.23"},
    {"Kez Server Europe", "127.0.0.24"},
};

// The same regions by host name; names below "localhost" stay on loopback.
const char *const domainRows[] = {
    "aus.localhost",
    "asia.localhost",
    "usa.localhost",
    "europe.localhost",
};

// Pages select the row whose text equals a device's offset written as
// "UTC+hh:mm", "UTC-hh:mm" or plain "UTC", so every text keeps that form.
const char *const timeZoneRows[] = {
    "UTC-12:00", "UTC-11:00", "UTC-10:00", "UTC-09:00", "UTC-08:00", "UTC-07:00", "UTC-06:00",
    "UTC-05:00", "UTC-04:30", "UTC-04:00", "UTC-03:30", "UTC-03:00", "UTC-02:00", "UTC-01:00",
    "UTC",       "UTC+01:00", "UTC+02:00", "UTC+03:00", "UTC+03:30", "UTC+04:00", "UTC+04:30",
    "UTC+05:00", "UTC+05:30", "UTC+05:45", "UTC+06:00", "UTC+06:30", "UTC+07:00", "UTC+08:00",
    "UTC+08:30", "UTC+09:00", "UTC+09:30", "UTC+10:00", "UTC+10:30", "UTC+11:00", "UTC+12:00",
    "UTC+13:00", "UTC+14:00",
};

template<size_t N>
QVector<QVariantList> singleTextRows(const char *const (&texts)[N])
{
    QVector<QVariantList> rows;
    for (const char *text : texts)
        rows << QVariantList{QString::fromUtf8(text)};
    return rows;
}

} // namespace

void fillServerIpTable()
{
    QVector<QVariantList> rows;
    for (const ServerRow &row : serverRows)
        rows << QVariantList{QString::fromUtf8(row.alias), QString::fromUtf8(row.ip)};
    refillReferenceTable(QStringLiteral("tbl_server_ip"), QStringLiteral("alias,ip"), rows);
}

void fillDomainTable()
{
    refillReferenceTable(QStringLiteral("tbl_domain"), QStringLiteral("domain"), singleTextRows(domainRows));
}

void fillTimeZoneTable()
{
    refillReferenceTable(QStringLiteral("tbl_time_zone"), QStringLiteral("time_zone"), singleTextRows(timeZoneRows));
}
