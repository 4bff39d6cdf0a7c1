#pragma once

#include "conformancerow.h"

// The GSM module's message page, the channel pages' dialogs that read and
// save records of their own, the digital input dialogs, the DALI control
// dialog's saves and the IR learner's device reads.
namespace Conformance {

QVector<Row> gsmMessageRows();
QVector<Row> channelDialogRows();
QVector<Exemption> channelDialogExemptions();
QVector<Row> digitalInputDialogRows();
QVector<Exemption> digitalInputDialogExemptions();
QVector<Exemption> irLearnerExemptions();

} // namespace Conformance
