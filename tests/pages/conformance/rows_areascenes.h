#pragma once

#include "conformancerow.h"

namespace Conformance {

// The comment, area setup, scene setup and sequence dialogs of the area,
// scene and sequence pages, each driven through the page that opens it.
QVector<Row> areasceneRows();

} // namespace Conformance
