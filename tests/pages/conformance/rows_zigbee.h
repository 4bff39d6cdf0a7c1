#pragma once

#include "conformancerow.h"

// The Zigbee converter and gateway tabs and their device dialogs.
namespace Conformance {

// The device-list pages: the record numbers page by page, then each record.
QVector<Row> zigbeeListRows();
// The security basic, bypass and log tabs and the gateway's area tab.
QVector<Row> zigbeeSecurityRows();
// The device dialogs the list pages open.
QVector<Row> zigbeeDialogRows();
QVector<Exemption> zigbeeExemptions();

} // namespace Conformance
