#pragma once

#include <QString>

namespace Conformance {

// Why a check of a property ("P3 set back", "P5 one edit", ...) does not
// hold for a class: a check whose premise the page's description rules out,
// or a step the harness cannot take there (said so). The runner
// does not fail the class on that check and says so; the other checks of the
// property still run. An empty text: the check holds. save: the Save whose
// case it is (a check of the row itself: ""); an entry names each Save it
// holds out, and the patterns of the cases it fails in (the case's pattern
// is the last word of its tag; a case run once is held by any entry).
QString heldOut(const QString &pageClass, const QString &check, const QString &save = QString());

} // namespace Conformance
