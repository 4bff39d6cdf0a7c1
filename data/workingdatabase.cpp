#include "workingdatabase.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QDir>

void openWorkingDatabase()
{
    const QString path = appDirPath + QStringLiteral("/database/kez.db3");
    QDir().mkpath(appDirPath + QStringLiteral("/database"));
    workDatabase.setDatabaseName(path);
    receiveDatabase.setDatabaseName(path);
    workDatabase.open();
    loadNetworkSettings();
}

void loadNetworkSettings()
{
    if (!workDatabase.tableExists(QStringLiteral("tbl_network")))
        return;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip from tbl_network"));
    if (!query.isActive() || !query.next())
        return;
    netStyle = query.value(0).toInt();
    serverIp = query.value(1).toString();
    domainName = query.value(2).toString();
    ipPortMac = query.value(3).toString();
    networkPassword = query.value(4).toString();
    hostIp = query.value(5).toString();
}
