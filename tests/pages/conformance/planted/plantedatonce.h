#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page with a level slider that sends its value at once on its own
// key or wheel (no Save), its label telling the level read past its reach.
namespace PlantedAtOnce {

enum class Fault {
    // Sound: a key or wheel turn at the slider's end sends the end, and the
    // label tells it.
    None,
    // sentAtOnceAtEnd: the end's key or wheel moves nothing, so nothing is
    // sent and the label keeps the level read.
    EndSendsNothing,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);
void declareOperations();

} // namespace PlantedAtOnce
