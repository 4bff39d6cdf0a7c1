#pragma once

#include "conformancerow.h"

// The rows of the DALI gateway pages, the device status pages, the panel's
// message and music pages and the IP-port C-Bus pages.
namespace Conformance {

QVector<Row> daliRows();
QVector<Exemption> daliExemptions();
QVector<Row> panelPageRows();
QVector<Exemption> panelPageExemptions();

} // namespace Conformance
