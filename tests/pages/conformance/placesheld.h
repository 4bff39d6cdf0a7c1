#pragma once

// The places one thing holds alone (a room's audio source, a room's switch
// of a kind, the homepage's meter): what stands there beside the page's
// thing, and what a Save that puts the page's thing there must leave.
#include <QMap>
#include <QString>
#include <QStringList>

namespace Conformance {

// Beside the page's hotel unit (its switch of type 5), in each room and on
// the homepage: another device's unit, which gives a room up where the
// user puts the page's unit in it, and another device's panel message
// (type 7), which a room holds beside any unit. Ids from *nextId on. False
// when a statement failed.
bool seedStandingSwitches(const QStringList &tables, int *nextId);

// The columns whose values make the place a row of table holds alone
// (empty: it holds none; a room holds many logic flags and messages).
QStringList placeHeldAlone(const QString &table, const QMap<QString, QString> &row);

// Each row that a Save put in a place held alone (moved there or added)
// and a row of another thing still standing there beside it: the thing
// already there gives the place up, and its row goes.
QStringList placesLeftShared(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                             const QMap<QString, QMap<qint64, QString>> &now);
// How many rows put in a place held alone placesLeftShared has compared
// with what stands there, in all its calls so far: a step that asks it
// counts what it compared, not what it ran over.
int placesHeldCompared();

// Whether the homepage's meter, ticked on pageClass, takes the homepage
// from row (another meter's row standing there, room 0), the homepage's
// rows being homepage before the tick: a touch panel's meter takes it from
// every other; a gateway's meter from every other where no gateway row
// stands there, and else joins that row, the others kept. Unknown classes
// take it from none.
bool homepageTakenFrom(const QString &pageClass, const QString &row, const QMap<qint64, QString> &homepage);

} // namespace Conformance
