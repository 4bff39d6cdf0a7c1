#pragma once

#include <QCoreApplication>
#include <QString>

// A temperature range's pair rule: a low limit stays at or below its high
// limit, and the other way round. The limit the user moved stops at what its
// partner stands for: the partner's held value while the user left it alone
// (the byte the device holds, also one past the partner slider's reach),
// else what the partner's slider holds. Where the moved slider cannot reach
// that value it stops at its end, and the pair is refused at the save.
namespace TemperaturePair {

inline int kept(bool low, int moved, int partner)
{
    return low ? qMin(moved, partner) : qMax(moved, partner);
}

// The refusal of a pair the user moved that would go out with its low limit
// above its high one; empty for a pair in order or left alone.
inline QString refusal(bool touched, int low, int high)
{
    if (!touched || low <= high)
        return QString();
    return QCoreApplication::translate("TemperatureTemplate1",
                                       "The temperature min can not be greater than the temperature max,Please "
                                       "select temperature again!");
}

} // namespace TemperaturePair
