#pragma once

#include "conformancerow.h"

// The rows of the output modules' "Digital Outputs" pages, the channel pages
// and their dialogs, the digital input and dry-contact security pages.
namespace Conformance {

QVector<Row> digitalOutputRows();
QVector<Row> channelRows();
QVector<Row> digitalInputRows();
QVector<Exemption> digitalInputExemptions();

// An edit of a table cell of the group (column of row 0): its number plus
// one, and back to the text it held.
std::function<void(QWidget *, bool)> stepTableCell(int column);
// An edit of the group's first spin box: one up, and back.
std::function<void(QWidget *, bool)> stepSpinBox();

} // namespace Conformance
