#pragma once

#include "conformancerow.h"

// The channel pages' setting, black-out and comment dialogs and the digital
// input page's edit dialogs, each driven through the page that opens it: the
// page's reads are their records.
namespace Conformance {

QVector<Row> channelSettingDialogRows();
QVector<Row> digitalInputEditDialogRows();

} // namespace Conformance
