#pragma once

#include "conformancerow.h"

// The rows of the relay-module and HVAC-module AC pages, the VRF unit
// lists, the AC information window's other pages, the appliance pages and
// the other devices' pages.
namespace Conformance {

QVector<Row> acOtherRows();
// The dehumidifier and air purifier status, the panel app page, the ceiling fans.
QVector<Row> climateDeviceRows();
// The RF, door-panel, TRV gateway, HVAC unit and ceiling motion sensor pages.
QVector<Row> otherDeviceRows();

} // namespace Conformance
