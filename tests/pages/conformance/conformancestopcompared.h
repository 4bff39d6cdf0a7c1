#pragma once

#include <QMap>
#include <QPair>
#include <QStringList>

#include <functional>

namespace Conformance::P6 {

using ProjectRows = QMap<QString, QMap<qint64, QString>>;

// What a Save refused by the device after some of its writes said and left
// in the project rows.
using RefusedAfter = std::function<QPair<QStringList, ProjectRows>(int answered)>;

// A Stop pressed while a Save's first write was held, against the same Save
// at rest: what the Stop's words name as not sent (every write from the cut
// on, by the name each write's refusal gives it), nothing after the cut
// said "Success!", and the project rows those of the writes that went.
struct StopCompared
{
    // What "Not Sent:" left out; what was said after the cut; the rows.
    QStringList unnamed;
    QStringList saidAfter;
    QStringList rows;
    // The writes whose names were compared, and those whose refusal named
    // nothing the harness can take a name from.
    int named = 0;
    int nameless = 0;
};
StopCompared stopComparedWithRest(const QStringList &said, const ProjectRows &rows, const QStringList &restSent,
                                  const ProjectRows &restRows, const RefusedAfter &refusedAfter);
// The same, where a refusal may be an answer to the page (a write whose reply
// is success whatever its status): firstSilent gives the rows of the Save
// whose first write the device left unanswered, the rows of no write gone.
StopCompared stopComparedWithRest(const QStringList &said, const ProjectRows &rows, const QStringList &restSent,
                                  const ProjectRows &restRows, const RefusedAfter &refusedAfter,
                                  const std::function<ProjectRows()> &firstSilent);

// The write a page's failure words name ("Failed To <name>!", "<name> (Time
// Out)!"); empty: none.
QString writeNamedIn(const QStringList &said);

} // namespace Conformance::P6
