#pragma once

#include "conformancerow.h"

// The General page of the hotel outdoor units and of the audio player: the
// frame's reads and Saves alone, and the unit's room in the project, kept by
// the comment's Save (the unit as its room's hotel switch, the player as
// its room's audio source).
namespace Conformance {

// A hotel outdoor unit without a card reader to restore.
QVector<Row> hotelUnitRows();
// The audio player the same page serves.
QVector<Row> audioPlayerGeneralRows();

} // namespace Conformance
