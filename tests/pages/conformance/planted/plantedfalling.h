#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page whose steps are shown on a slider that runs against them (as
// kelvin against mirek): position p is steps 200 - p, so the slider's top
// end (100) is its lowest code and its bottom end (0) its highest.
namespace PlantedFalling {

enum class Fault {
    // Sound: a key or wheel turn at the slider's end sets the steps to what
    // the slider holds, as a move does; untouched they go as read.
    None,
    // beyondReach: only a move sets the steps, so a key at the end over
    // steps past it (50 under the top's 100) leaves them as read and the
    // Save sends them.
    EndKeyKeepsRead,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedFalling
