#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// The sensor's command dialog (its own row, under a planted name), whose
// command control shows an audio player's track of more minutes than its
// field holds (65535 s as 1092) as read until the field is touched.
namespace PlantedCommand {

enum class Fault {
    // Sound: the dialog as it is.
    None,
    // configKeepsCommand: any key in the track's field, a Tab or a cursor
    // move too, puts the field's limit (255) in place of the minutes read.
    AnyKeyTakesTrackIntoReach,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedCommand
