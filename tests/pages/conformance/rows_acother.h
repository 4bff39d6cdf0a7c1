#pragma once

#include "conformancerow.h"

// The rows of the relay-module and HVAC-module AC pages, the VRF unit
// lists, the AC information window's other pages, the appliance pages and
// the other devices' pages.
namespace Conformance {

QVector<Row> acOtherRows();

} // namespace Conformance
