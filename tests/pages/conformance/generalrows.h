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

} // namespace Conformance
