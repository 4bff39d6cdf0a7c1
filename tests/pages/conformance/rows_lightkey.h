#pragma once

#include "conformancerow.h"

// The rows of the key, light, IR receiver and mood key pages and of the
// light schedule pages, and of the key dialogs.
namespace Conformance {

QVector<Row> keyPageRows();
QVector<Row> lightScheduleRows();
QVector<Row> keyDialogRows();

} // namespace Conformance
