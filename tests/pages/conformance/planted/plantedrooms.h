#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page that reads the planted delay record and puts the device in a
// room: a comment typed, a room picked and its Save makes the device's
// sensor row, its channel and kind the delay's minutes and steps as read.
namespace PlantedRooms {

enum class Fault {
    // Sound: over a delay read that failed, the row's minutes and steps are
    // left empty.
    None,
    // newRowOverStoppedRead: over a delay read that failed, the row takes 0
    // for the minutes and steps nobody read.
    ZeroForUnread,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedRooms
