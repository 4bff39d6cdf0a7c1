#pragma once

#include "conformancerow.h"

namespace Conformance {

// The logic diagram editor, a main window the logic diagram page opens, as
// a row (hostedwindow.h): its comment read and its diagram reads.
QVector<Row> logicEditorRows();

} // namespace Conformance
