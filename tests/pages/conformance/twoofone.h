#pragma once

#include "conformancerow.h"

#include <QStringList>
#include <QVector>

namespace Conformance {

// Two rows of each of things made to stand, with ids past the two-row
// step's copies (removeSecondRows takes them away too); each pair as a
// refusal names it ("table rows a, b") added to pairs where it is not yet.
// False when a statement failed.
bool seedTwoOfOne(const QVector<Row::TwoOfOne> &things, QStringList *pairs);

} // namespace Conformance
