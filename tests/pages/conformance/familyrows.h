#pragma once

#include "conformancerow.h"

// The rows of the channel, combination, curtain, scene, sequence and digital
// output and input pages, by family.
namespace Conformance {

QVector<Row> combinationRows();
QVector<Row> curtainRows();
QVector<Row> sceneRows();
QVector<Row> sequenceRows();

} // namespace Conformance
