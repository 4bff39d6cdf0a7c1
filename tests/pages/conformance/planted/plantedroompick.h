#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page that puts channel 1's light of its device in the room its
// "Room" group picks, beside the planted delay block.
namespace PlantedRoomPick {

enum class Fault {
    // Sound: a room picked goes with the Save it was picked for; a later
    // untouched Save leaves the light's row where it stands.
    None,
    // roomMovedBehind: the pick stays the user's after its Save, and every
    // later Save writes it again.
    PickKeptAfterSave,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedRoomPick
