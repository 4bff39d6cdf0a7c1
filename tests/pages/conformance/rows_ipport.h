#pragma once

#include "conformancerow.h"

// The rows of the IP-port gateway's four translation tables (each port's
// serial-to-bus and bus-to-serial table).
namespace Conformance {

QVector<Row> ipPortTableRows();
QVector<Exemption> ipPortTableExemptions();

} // namespace Conformance
