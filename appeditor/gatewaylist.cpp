/*
 * Keeps the gateways and servers that pages offer for choice in two database tables. remember
 * stores a password through protectPassword and passwordOf reads it back through revealPassword,
 * so those two calls must stay a pair.
 */
#include "gatewaylist.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "passwordprotection.h"
#include "queryhelpers.h"
#include "utilities.h"

#include <QDateTime>
#include <QSqlQuery>

namespace GatewayList {

// The times are text of fixed width, year first, so sorting them as text sorts them by time.
// remember has to keep to that format.
QStringList macs()
{
    QStringList list;
    queryStringList(QStringLiteral("select ip_port_mac from tbl_ip_port_mac order by update_time desc"),
                    QStringLiteral("ip_port_mac"), list);
    return list;
}

// Leaves password as it was when the MAC is not listed.
bool passwordOf(const QString &mac, QString &password)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select password from tbl_ip_port_mac where ip_port_mac=?"), {mac});
    if (!query.next())
        return false;
    password = revealPassword(query.value(0).toString());
    return true;
}

bool remember(const QString &mac, const QString &password)
{
    if (mac.isEmpty() || !isValidMacText(mac))
        return true;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString kept = protectPassword(password);
    // Looks first and then updates or inserts, so a listed MAC keeps its single row. The update
    // renews the time too, which moves the MAC to the front of macs().
    if (queryExists(QStringLiteral("select * from tbl_ip_port_mac where ip_port_mac=?"), {mac}))
        return workDatabase.execDML(QStringLiteral("update tbl_ip_port_mac set password=?, update_time=? where ip_port_mac=?"),
                                    {kept, time, mac});
    return workDatabase.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac, password, update_time) values(?,?,?)"),
                                {mac, kept, time});
}

QStringList serverAliases()
{
    QStringList list;
    queryStringList(QStringLiteral("select alias from tbl_server_ip"), QStringLiteral("alias"), list);
    return list;
}

QString serverAddressOf(const QString &aliasOrAddress)
{
    // Starts as the given text, which remains the result when no alias matches.
    QString address = aliasOrAddress;
    queryString(QStringLiteral("select ip from tbl_server_ip where alias=?"), QStringLiteral("ip"), address,
                {aliasOrAddress});
    return address;
}

QString serverAliasOf(const QString &address, CppSQLite3DB &database)
{
    // Remains empty when no server has this address.
    QString alias;
    queryStringIn(QStringLiteral("select alias from tbl_server_ip where ip=?"), QStringLiteral("alias"), alias, database,
                  {address});
    return alias;
}

} // namespace GatewayList
