#pragma once

#include "conformancerow.h"

// The General pages of the wall switches, the universal dimmer, the OLED
// thermostats with a server link, the Wi-Fi IR emitters and energy-saving
// sensor, and the card-holder panel.
namespace Conformance {

QVector<Row> wallSwitchGeneralRows();
QVector<Row> wifiAndCardGeneralRows();

} // namespace Conformance
