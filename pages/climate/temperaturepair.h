#pragma once

#include <QtGlobal>

// A temperature range's pair rule: a low limit stays at or below its high
// limit, and the other way round. The limit the user moved stops at what its
// partner stands for: the partner's held value while the user left it alone
// (the byte the device holds, also one past the partner slider's reach),
// else what the partner's slider holds.
namespace TemperaturePair {

inline int kept(bool low, int moved, int partner)
{
    return low ? qMin(moved, partner) : qMax(moved, partner);
}

} // namespace TemperaturePair
