#pragma once

#include "conformancerow.h"

// The rows of the channel, combination, curtain, scene, sequence and digital
// output and input pages, by family.
namespace Conformance {

QVector<Row> combinationRows();
// The AC control pages, the floor-heat pages and the AC, floor-heat and
// air-filter schedule pages.
QVector<Row> acRows();
QVector<Row> floorHeatRows();
QVector<Row> scheduleRows();

} // namespace Conformance
