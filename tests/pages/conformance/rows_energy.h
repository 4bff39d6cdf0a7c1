#pragma once

#include "conformancerow.h"

// The rows of the area pages and the energy pages.
namespace Conformance {

QVector<Row> areaRows();
QVector<Row> energyRows();
// The energy-meter page of the touch panels.
QVector<Row> energyMeterRows();

} // namespace Conformance
