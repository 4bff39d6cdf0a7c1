#pragma once

#include "conformancerow.h"

// The rows of the key, light, IR receiver and mood key pages and of the
// light schedule pages with a row per channel.
namespace Conformance {

QVector<Row> keyPageRows();
QVector<Row> lightScheduleRows();

} // namespace Conformance
