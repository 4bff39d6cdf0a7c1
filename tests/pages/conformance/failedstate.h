#pragma once

#include "conformancerow.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace Conformance {

class HarnessDevice;

// A failed keyed read judged by each editor's own state, not by what the
// group shows at rest or under another key (conformancefailedstate.cpp).
namespace FailedState {

// What each editor of a page holds (a tick, a choice, a number, a text),
// by its place from the page: its class and place among its siblings of
// that class at each level, so that the same editor of another page of the
// class is found. Editors over a table's cells, of besides and in them
// (the page's selectors) are left out, and so are those not shown.
QMap<QString, QString> editorsOf(QWidget *page, const QSet<QWidget *> &besides);

// An editor's place, as editorsOf names it; the editor at a place (null:
// none there).
QString placeOf(const QWidget *widget, const QWidget *page);
QWidget *editorAt(QWidget *page, const QString &place);

// The places whose editor holds another value in after than in before:
// the editors a key's record fills.
QStringList filledByKey(const QMap<QString, QString> &before, const QMap<QString, QString> &after);

// Of the editors at places, each shown on page that still holds something
// and takes input: a ticked radio or box that is enabled, a combo with a
// choice that is enabled, an enabled spin box or slider, an enabled text
// that is not empty. judged: how many of them stand on the page.
QStringList notEmptied(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides, int *judged);

// The two keys of a keyed block told apart in every choice and tick: the
// first key's records (the row's reads of the groups a pick reads) hold
// each declared choice at its other item and each tick ticked, the picked
// key's records (the row's pick reads) hold each at rest. Set over the
// device's records until its next reset.
void keysApart(HarnessDevice &device, const Row &row);

} // namespace FailedState

} // namespace Conformance
