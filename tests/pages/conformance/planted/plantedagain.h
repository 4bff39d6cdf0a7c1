#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// Small pages of the delay record for the roads a failed read leaves: the
// page's own Read over a read that failed, and a block whose Save a second
// block's read guards.
namespace PlantedAgain {

enum class Fault {
    // Sound: the page's "Read" reads the page again once its read failed.
    ReadAgainSound,
    // readAgainAfterFailure: over the failed read the page's "Read" only
    // says the page was not read.
    ReadRefusedAfterFailure,
    // Sound: a limit block read after the delay; while its read stands
    // failed, the delay's editors take no input (no Save can send them).
    HeldBesideSound,
    // blockReadFailed: the limit's read failed, the delay's editors stay live.
    HeldBesideLive,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);
// Its operations, declared to the bus as the planted pages' are.
void declareOperations();

} // namespace PlantedAgain
