#pragma once

#include "busoperation.h"

// The bus operations of the relay combination pages, once.
namespace CombinationOperations {

// Motor pairs: an enable mask (one byte, or two high byte first), then one
// running time per pair. The read has no status byte.
inline const BusOperation readMotorConfig{QStringLiteral("Get Motor Config"), 0xDC23};
inline const BusOperation writeMotorConfig{QStringLiteral("Save Motor Config"), 0xDC25, {}, 0, 0};

// AC relay groups: one enable byte per three-relay group, the rest opaque.
inline const BusOperation readAcConfig{QStringLiteral("Get Air-Condition Config"), 0xA103};
inline const BusOperation writeAcConfig{QStringLiteral("Save Air-Condition Config"), 0xA101, {}, 0, 0};

// The reply holds this many bytes of the AC record.
constexpr int keptAcBlockLength = 11;

} // namespace CombinationOperations
