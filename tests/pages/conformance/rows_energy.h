#pragma once

#include "conformancerow.h"

class MyDialog;

// The rows of the area pages and the energy pages.
namespace Conformance {

QVector<Row> areaRows();
// The module area page with its four channels in its one area.
Row oneAreaModulePage();
QVector<Row> energyRows();
// The parameter page of an energy meter on the bus.
QVector<Row> meterParameterRows();
// The energy-meter page of the touch panels.
QVector<Row> energyMeterRows();
// The Modbus energy-meter page of the COM-port gateways.
QVector<Row> gatewayMeterRows();
// Picks the first row of the "Tariff" group's table, as a click does: the
// row whose type an edit then changes.
void pickFirstTariff(MyDialog *page);
// A meter's counter set of the month (the total, then T1 to T4, floats high
// byte first) as its pie shows it: the tariffs' differences of two sets.
// The total's difference stands only in the chart's title, which the check
// does not read.
QVector<FieldAt> tariffCounters();

} // namespace Conformance
