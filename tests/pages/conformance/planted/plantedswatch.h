#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page whose delay record carries a shade beside its minutes and
// steps, shown only by a swatch the user fills from a dialog (no key steps
// it): a grey of the shade's 0 to 100.
namespace PlantedSwatch {

enum class Fault {
    // Sound: a shade read past 100 paints the swatch white and says the
    // shade as read on it, as the untouched Save sends it.
    None,
    // beyondReach: the shade past 100 paints the swatch white and says
    // nothing, while the untouched Save sends it as read.
    SwatchSilentPastReach,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedSwatch
