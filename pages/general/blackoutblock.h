#pragma once

#include "block.h"

// What a dimmer restores when the power returns: the level it had before
// the power went off (mode 1) or a specified level, 0 to 100 (mode 2). The
// record is [mode, level], read behind 0x2024 [0x00] and saved as 0x2024
// [0x01, mode, level]; the level goes out whichever mode is chosen.
namespace BlackOut {

Block declaration(int saveJob);
// After adding: the level is edited only while the specified value is chosen.
void attach(Block &added);

} // namespace BlackOut
