#pragma once

#include "conformancerow.h"

// The rows of the General pages, by family, and the blocks they share.
namespace Conformance {

QVector<Row> outputGeneralRows();
QVector<Row> panelGeneralRows();
QVector<Row> panelGeneralRows2();
QVector<Row> gatewayGeneralRows();
QVector<Exemption> gatewayGeneralExemptions();

// An edit of a table's first row: another text of the column, then the one it had.
std::function<void(QWidget *, bool)> firstRowCellEdit(int column, QStringList texts);
// The combo of a group (the first, or the n-th) set to a text, then back.
std::function<void(QWidget *, bool)> comboEdit(const QString &text, int nth = 0);
// The first tick box of a group turned over, shown or not.
std::function<void(QWidget *, bool)> tickEdit();
// The serial ports of the converters and gateways (RS232, the UPB network
// ID when networkId, RS485) and their console setting.
void serialPorts(Row &row, bool networkId);
void consoleSetting(Row &row);
QVector<Row> sensorGeneralRows();
QVector<Row> networkGeneralRows();

// Shared blocks of the networked pages.
Read serverRecord(const QString &group, const QString &failed);
Write serverWrite(int mirrors);
Read currentAddress(const QString &group);
Read domainName(const QString &group);
Read dnsServer();
// Answers the DNS Save's unlock dialog with the installer's password.
bool unlockDns(QWidget *modal);
// The LAN record with its check value, a valid address, mask and gateway.
Read lanRecord(const QString &group);

} // namespace Conformance
