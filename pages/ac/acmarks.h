#pragma once

#include "acops.h"

#include <QPair>
#include <QPointer>
#include <QVector>

#include <QWidget>

// The user's marks on the editors of an AC record's values (UserMark): a
// value whose editors the user left alone goes back as the bytes held, a
// touched one as the code of what its editor holds. GUI thread.
namespace AcMarks {

// The editors of each value (one value may have several).
using Editors = QVector<QPair<AcOps::Item, QWidget *>>;
// The marks of editors as a save starts: the save clears only those.
using Serials = QVector<QPair<QPointer<QWidget>, quint64>>;

// Of all, the values whose editors the user touched.
AcOps::Values touchedOf(const AcOps::Values &all, const Editors &editors);
bool touched(const Editors &editors);
Serials serialsOf(const Editors &editors);
// The editors' widgets, each once, but those of skip.
QVector<QWidget *> widgetsOf(const Editors &editors, const QVector<QWidget *> &skip = {});
// A read landed: the marks go.
void clear(const Editors &editors);
// A save went through: the marks it sent go, an edit typed since stays.
void clearSent(const Serials &serials);

} // namespace AcMarks
