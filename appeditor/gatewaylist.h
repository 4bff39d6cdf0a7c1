#pragma once

#include <QString>
#include <QStringList>

class CppSQLite3DB;

// The gateways an installer has used (tbl_ip_port_mac: a MAC text, its
// password, protected at rest, and when it was last saved) and the known
// servers (tbl_server_ip: alias and address), as the editor's pages offer
// and keep them.
namespace GatewayList {

// The MAC texts, newest first.
QStringList macs();
// The clear password kept for the MAC; false when the MAC is not listed.
bool passwordOf(const QString &mac, QString &password);
// Keeps the password for a MAC that isValidMacText accepts, with the time
// of now; an unlisted MAC is added. False when the database refused (a MAC
// that is not valid is left out and gives true).
bool remember(const QString &mac, const QString &password);

QStringList serverAliases();
// The address of a server alias; the text itself when it is no alias.
QString serverAddressOf(const QString &aliasOrAddress);
// The alias of a server address, empty when it has none, read through the
// given connection.
QString serverAliasOf(const QString &address, CppSQLite3DB &database);

} // namespace GatewayList
