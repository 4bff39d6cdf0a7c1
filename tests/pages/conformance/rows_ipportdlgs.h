#pragma once

#include "conformancerow.h"

// The dialogs the IP-port gateway's tables, the SMS pages and the push alarm
// page open on their tables, each driven through the page that opens it.
namespace Conformance {

QVector<Row> ipPortDialogRows();

} // namespace Conformance
