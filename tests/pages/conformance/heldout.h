#pragma once

#include <QString>

namespace Conformance {

// Why a property does not hold yet for a class, found by the harness and not
// mended yet: the runner skips that property for the class and says so. An
// empty text: the property holds.
QString heldOut(const QString &pageClass, const QString &property);

} // namespace Conformance
