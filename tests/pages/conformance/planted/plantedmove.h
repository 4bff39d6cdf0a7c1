#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page that moves its device to the address typed in its "Move"
// group, beside the planted delay block.
namespace PlantedMove {

enum class Fault {
    // Sound: once a move went well, its Save pressed again with nothing
    // typed since sends nothing and says the data has not been changed.
    None,
    // movedSavedAgain: pressed again untouched, it sends the move again.
    MovedAgainUntouched,
};

QString pageName(Fault fault);
QVector<Fault> faults();
// The move's operation, declared to the bus as the program declares its own.
void declareOperations();
Conformance::Row row(Fault fault);

} // namespace PlantedMove
