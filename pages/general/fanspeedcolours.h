#pragma once

#include "block.h"

class ColourRows;

// The "Fan Speed Color" group of the room-controller panels: the colours the
// panel shows for its fan speeds Close, Low, Medium and High, red, green and
// blue each (12 bytes). Only the devices of present have it; elsewhere it is
// hidden, never read, and its Save and colour buttons do nothing.
namespace FanSpeedColours {

Block declaration(int saveJob, Gate present);
// After adding: the row captions and the colour buttons (never copied
// between rows).
ColourRows *attach(QWidget *page, Block &added);

} // namespace FanSpeedColours
