#pragma once

#include "conformancerow.h"

// The rows of the IR emitter pages and of their slot comment dialog.
namespace Conformance {

QVector<Row> irEmitterRows();

} // namespace Conformance
