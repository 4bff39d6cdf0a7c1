#pragma once

#include "conformancerow.h"

// The rows of the security module, the time and utility pages, the SMS page
// and the public scene, RGB, push alarm, remote-control and radar pages.
namespace Conformance {

Row rowOf(const QString &pageClass, int type);

QVector<Row> securityModuleRows();
QVector<Exemption> securityModuleExemptions();

// A list read one item per request, keyed by its lead and the item number
// (first to last): each reply repeats the key and carries a record of length
// bytes. Any read's failure leaves the list unread.
QVector<Read> keyedItems(quint16 operation, const QByteArray &lead, int first, int last, int length,
                         const QString &group, const QString &failedFormat);

} // namespace Conformance

namespace Conformance {

// The page with the device clock alone.
QVector<Row> timeRows();
// The pages with the location record, the time source, the time server and
// the broadcast flag.
QVector<Row> timeRowsWithLocation();

} // namespace Conformance
