#pragma once

#include "logicpage.h"

// Items and status lines shared by the logic pages of input/output modules,
// IR emitters and energy-saving sensors: their temperature and brightness
// windows are capped while typing and have no lower bound (an empty field
// becomes 0), and their temperature is an unsigned byte.
namespace LogicRoomItems {

std::unique_ptr<LogicItem> temperature(int fromOffset);
std::unique_ptr<LogicItem> brightness(int fromOffset);
// Digital input 1 or 2 (index 0 or 1), its state one byte.
std::unique_ptr<LogicItem> digitalInput(int index, int offset);
// Flags A and B: number and state of A at offset, of B two bytes later.
void addFlags(LogicPage::Declaration &declaration, int offset);
// The time item: a window of start and end, or one point, then the weekdays.
void addTimeAndWeek(LogicPage::Declaration &declaration, int timeOffset, int points);

LogicStatusLine temperatureLine(int offset);
LogicStatusLine digitalInputLine(int index, int offset);

} // namespace LogicRoomItems
