#pragma once

#include "conformancerow.h"

// The rows of the room control unit, the COM-port gateway, the colour-LCD
// panel, the Zigbee converter and gateways and the image setting pages, with
// the General pages' dialogs that keep records of their own.
namespace Conformance {

QVector<Row> networkedGeneralRows();
QVector<Row> panelAndImageRows();
QVector<Exemption> panelAndImageExemptions();

} // namespace Conformance
