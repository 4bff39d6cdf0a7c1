#pragma once

#include "conformancerow.h"

namespace Conformance {

// The windows that read from a device outside the device window's pages
// and dialogs (the main window's dialogs, the app editor's), which no
// program takes as a row, and why.
QVector<Exemption> readingWindowExemptions();

} // namespace Conformance
