#pragma once

#include <QIcon>

// Pictures drawn by the program in place of the maker's artwork: the window
// icon (129) and the side list's icons (131 serial port, 130 wireless bus,
// 135 gateway).
namespace dravic {
namespace Icons {

QIcon icon(int resourceId);

} // namespace Icons
} // namespace dravic
