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

// A converter record by its number: [0x7B, number, 0xF8, short address,
// comment 10, model 32, end point, type, the kind's bytes], length bytes
// after the status.
Read converterDetail(int number, int length, const char *kind);

} // namespace Conformance
