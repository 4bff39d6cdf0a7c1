#pragma once

#include "conformancerow.h"

namespace Conformance {

// The "Set Function" dialogs of the logic pages, each a row of its own.
QVector<Row> setFunctionRows();

} // namespace Conformance
