#pragma once

#include "conformancerow.h"

// The rows of what every device page stands in: the General frame's own
// reads and Saves (firmware, comment, MAC, address), and the tab the
// window's firmware updates add.
namespace Conformance {

// The General frame on a page of nothing else, and the solar inverter page
// as the port gateway's tab updates open it.
QVector<Row> frameRows();
// The frame's writing buttons on every General page, named once with the
// frame row that covers them.
QVector<Row> withFrameButtons(QVector<Row> rows);

} // namespace Conformance
