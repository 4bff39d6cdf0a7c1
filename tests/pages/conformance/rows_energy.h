#pragma once

#include "conformancerow.h"

// The rows of the area pages and the energy pages.
namespace Conformance {

QVector<Row> areaRows();
QVector<Row> energyRows();
// The parameter page of an energy meter on the bus.
QVector<Row> meterParameterRows();
// The energy-meter page of the touch panels.
QVector<Row> energyMeterRows();
// The Modbus energy-meter page of the COM-port gateways.
QVector<Row> gatewayMeterRows();

} // namespace Conformance
