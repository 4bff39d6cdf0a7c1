#pragma once

#include "conformancerow.h"

// The rows of the key, light, IR receiver and mood key pages with their key
// dialogs, the light schedule pages and the IR emitter pages.
namespace Conformance {

QVector<Row> keyPageRows();
QVector<Row> keyDialogRows();
QVector<Row> lightScheduleRows();
QVector<Row> irEmitterRows();
QVector<Exemption> lightKeyExemptions();

} // namespace Conformance
