#pragma once

#include "conformancerow.h"

// The rows of the area pages and the energy pages.
namespace Conformance {

QVector<Row> areaRows();
QVector<Row> energyRows();

} // namespace Conformance
