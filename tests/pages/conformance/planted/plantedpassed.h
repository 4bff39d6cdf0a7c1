#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page whose minutes stand in a spin box of 0 to 100, read past it
// (150) and shown as read until the user touches the box.
namespace PlantedPassed {

enum class Fault {
    // Sound: only a key that changes the number touches the box; passed
    // through by focus, cursor keys and Tab it goes as read.
    None,
    // beyondReach: every key on the box takes its reach back, a cursor move
    // too, so a box passed through sends its end where untouched it sent
    // the minutes read.
    CursorKeyTouches,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedPassed
