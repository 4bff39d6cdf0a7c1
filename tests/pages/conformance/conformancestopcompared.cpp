// The Stop during a Save compared with the Save at rest: what "Not Sent:"
// names, what is said after the cut and which project rows stay.
#include "conformancestopcompared.h"

#include "conformancep6parts.h"

#include "mydialog.h"

#include <QRegularExpression>

namespace Conformance::P6 {

QString writeNamedIn(const QStringList &said)
{
    static const QRegularExpression failed(QStringLiteral("^Failed To (.+)!$"));
    static const QRegularExpression timedOut(QStringLiteral("^(.+) \\(Time Out\\)!$"));
    for (const QString &text : said) {
        QRegularExpressionMatch match = failed.match(text);
        if (!match.hasMatch())
            match = timedOut.match(text);
        if (match.hasMatch())
            return match.captured(1).remove(QStringLiteral(" (Time Out)")).trimmed();
    }
    return QString();
}

StopCompared stopComparedWithRest(const QStringList &said, const ProjectRows &rows, const QStringList &restSent,
                                  const ProjectRows &restRows, const RefusedAfter &refusedAfter)
{
    return stopComparedWithRest(said, rows, restSent, restRows, refusedAfter, {});
}

StopCompared stopComparedWithRest(const QStringList &said, const ProjectRows &rows, const QStringList &restSent,
                                  const ProjectRows &restRows, const RefusedAfter &refusedAfter,
                                  const std::function<ProjectRows()> &firstSilent)
{
    StopCompared out;
    const auto cut = std::find_if(said.cbegin(), said.cend(),
                                  [](const QString &text) { return text.startsWith(MyDialog::interruptedSave()); });
    // Said nothing of the cut: the Stop step names that itself.
    if (cut == said.cend())
        return out;
    for (auto after = cut + 1; after != said.cend(); ++after) {
        if (after->contains(QStringLiteral("Success!")))
            out.saidAfter << QStringLiteral("after \"%1\" it said \"%2\"").arg(*cut, *after);
    }
    const QString notSentWord = QStringLiteral("Not Sent: ");
    QStringList listed = cut->contains(notSentWord)
                                   ? cut->section(notSentWord, 1).split(QLatin1Char(','), Qt::SkipEmptyParts)
                                   : QStringList();
    for (QString &name : listed)
        name = name.trimmed();
    // Each write's name, as the device's refusal of it (the writes before it
    // answered) makes the page say it.
    QStringList names;
    ProjectRows nothingWent;
    ProjectRows firstWent = restRows;
    for (int k = 0; k < restSent.size(); ++k) {
        const QPair<QStringList, ProjectRows> refused = refusedAfter(k);
        if (k == 0)
            nothingWent = refused.second;
        if (k == 1)
            firstWent = refused.second;
        const QString name = writeNamedIn(refused.first);
        if (name.isEmpty()) {
            ++out.nameless;
            continue;
        }
        ++out.named;
        if (!names.contains(name))
            names << name;
    }
    // Some refusals drop the verb the write's time-out keeps ("Failed To LAN
    // Interface!" beside "Save LAN Interface (Time Out)!"): the time-out's
    // name names the same write.
    QStringList missing;
    for (const QString &name : qAsConst(names)) {
        if (!listed.contains(name) && !listed.contains(QStringLiteral("Save ") + name))
            missing << name;
    }
    if (!missing.isEmpty())
        out.unnamed << QStringLiteral("stopped at its first write, it said \"%1\": not named as not sent [%2] (the "
                                     "Save's writes from the cut: [%3])")
                          .arg(*cut, missing.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
    // The held write reached the device, its answer not the page: the rows
    // are those of no write gone (of a Save of several writes, perhaps of
    // the first alone). Where the device's refusal left the rows as the Save
    // at rest does, it was an answer: no write gone is the first write left
    // unanswered.
    if (firstSilent && !restRows.isEmpty() && (rows != nothingWent || nothingWent == restRows)) {
        nothingWent = firstSilent();
        if (restSent.size() < 2)
            firstWent = nothingWent;
    }
    if (rows != nothingWent && rows != firstWent)
        out.rows << QStringLiteral("project rows after the Stop are those of no write that went: %1")
                          .arg(tablesChanged(rows.keys(), nothingWent, rows).mid(0, 4).join(QStringLiteral("; ")));
    return out;
}

} // namespace Conformance::P6
