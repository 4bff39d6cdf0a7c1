#pragma once

#include "conformancerow.h"

namespace Conformance {

// The dialogs whose records their pages hand over, each driven through the
// page that opens it; and the dialogs that send with no row, with why.
QVector<Row> handedRows();
QVector<Exemption> handedExemptions();

} // namespace Conformance
