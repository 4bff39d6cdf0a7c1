#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page whose port record ends in a check value, read beside the
// port's current address (a record of its own the page shows in a label):
// a record failing its check value is a failed read job 1 goes on past.
namespace PlantedCheck {

enum class Fault {
    // Sound: the port's edit emptied and held, the current address read
    // after it still shown.
    None,
    // blockReadFailed (its check value failing alone): the port is cleared
    // once job 1 has ended, the current address it read well with it.
    BesideClearedAtEnd,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);
void declareOperations();

} // namespace PlantedCheck
