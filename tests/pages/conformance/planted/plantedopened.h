#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small dialog opened from a row of a planted page's list (the delay's
// minutes and steps): handed the row's value, its "Drive" button sends the
// delay record as a command to the device.
namespace PlantedOpened {

enum class Fault {
    // Sound: once the page's list was read again and failed, "Drive"
    // refuses with words and sends nothing.
    None,
    // dialogOverFailedList: "Drive" still sends the value it was handed.
    DrivesOverFailedList,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);
// The pages the dialogs are opened from, registered under their names.
void registerOpeners();

} // namespace PlantedOpened
