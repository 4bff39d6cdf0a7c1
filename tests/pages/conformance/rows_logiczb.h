#pragma once

#include "conformancerow.h"

// The logic pages of the Zigbee converter and gateway: the device lists read
// before the blocks, 64 blocks, the commands read in pages.
namespace Conformance {

QVector<Row> logicZigbeeRows();

} // namespace Conformance
