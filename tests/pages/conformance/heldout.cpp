#include "heldout.h"

#include <QHash>
#include <QPair>

namespace Conformance {

namespace {

// What the harness found that a page does not do yet, by the symptom seen.
const QString lostTyping = QStringLiteral("an edit typed while job 1 still runs does not go out");
const QString openedChanges = QStringLiteral("opening or leaving its editors changes a value sent");
const QString editSpreads = QStringLiteral("one edit changes more of the record than its field");
const QString setBackRecoded = QStringLiteral("a value set back does not go out as the bytes read");

using Key = QPair<QString, QString>;

const QHash<Key, QString> &table()
{
    static const QHash<Key, QString> found = [] {
        QHash<Key, QString> held;
        const auto add = [&held](const QString &property, const QString &why, const QStringList &classes) {
            for (const QString &pageClass : classes)
                held.insert(Key(pageClass, property), why);
        };
        // CLASSES
        return held;
    }();
    return found;
}

} // namespace

QString heldOut(const QString &pageClass, const QString &property)
{
    return table().value(Key(pageClass, property));
}

} // namespace Conformance
