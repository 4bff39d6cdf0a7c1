#pragma once

// What a Save's group shows, widget by widget, and the hands that take its
// sliders, spin boxes and time edits to their ends: shared by the steps that
// weigh what a group shows against what its Save sends
// (conformanceshownsent.cpp, conformancebeyondreach.cpp).

#include "conformancerow.h"
#include "conformancerunner.h"

#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QVector>

class MyDialog;
class QTableWidget;
class QTimer;
class QWidget;

namespace Conformance {
namespace ShownParts {

// The table a widget stands in below the group (null: none).
QTableWidget *tableOver(const QWidget *widget, const QWidget *group);
// What the group shows, each widget and cell an entry, sorted; the cells
// not compared (another cell's open editor) go to unseen.
QStringList shows(QWidget *group, QWidget *page, const Save &save, QTableWidget *typedIn = nullptr,
                  const QPoint &typed = QPoint(-1, -1), QStringList *unseen = nullptr);
// The pictures, ticks, colours and highlights beside those texts.
QStringList marksShown(QWidget *group, QWidget *page, const Save &save, const QSet<QWidget *> &besides);
// The entries of was that now lacks (gone) and those now adds (added), each
// as often as it stands.
void goneAndAdded(const QStringList &was, const QStringList &now, QStringList *gone, QStringList *added);
// The entries of was that now lacks and those now adds (empty: none).
QString differences(const QStringList &shownWas, const QStringList &shownNow, const Save &save);
// A wheel turn of steps notches over the widget.
void wheelOn(QWidget *widget, int steps);
// The widget taken to its top or bottom end as a user does it.
void toEnd(QWidget *widget, bool top);
// Every key that would go past the end, then a wheel turn there.
void pastEnd(QWidget *widget, bool top);
// The group's sliders and spin boxes a user steps (times: its time edits too).
QVector<QWidget *> steppers(QWidget *group, QWidget *page, const QSet<QWidget *> &besides, bool times = false);
// The Save's own choice made on its page (Save::before), its job waited for.
void setUpFor(MyDialog *page, const Save &pressed);
// The modals a road opens closed or answered; the case's own window left.
void answerRoadModals(QTimer &guard, const OpenPage &shown, const Save &pressed);

} // namespace ShownParts
} // namespace Conformance
