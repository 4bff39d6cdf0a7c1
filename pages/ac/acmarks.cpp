/*
 * Turns the marks UserMark keeps on editor widgets into what a save needs: the values to send and
 * the marks it may clear afterwards. touchedOf and serialsOf are meant to be taken together as a
 * save starts, with the serials handed to clearSent once it went through. A read instead calls
 * clear, which drops marks without comparing serials.
 */
#include "acmarks.h"

#include "usermark.h"

namespace AcMarks {

AcOps::Values touchedOf(const AcOps::Values &all, const Editors &editors)
{
    AcOps::Values values;
    for (const auto &editor : editors) {
        // One marked editor is enough for a value that has several; an item missing from all adds
        // nothing.
        if (editor.second && UserMark::isMarked(editor.second) && all.contains(editor.first))
            values.insert(editor.first, all.value(editor.first));
    }
    return values;
}

bool touched(const Editors &editors)
{
    for (const auto &editor : editors) {
        if (editor.second && UserMark::isMarked(editor.second))
            return true;
    }
    return false;
}

Serials serialsOf(const Editors &editors)
{
    Serials serials;
    for (const auto &editor : editors) {
        // Held as a QPointer, so a widget destroyed meanwhile is null in clearSent and skipped.
        if (editor.second)
            serials.append({editor.second, UserMark::serial(editor.second)});
    }
    return serials;
}

void clear(const Editors &editors)
{
    for (const auto &editor : editors) {
        if (editor.second)
            UserMark::clear(editor.second);
    }
}

void clearSent(const Serials &serials)
{
    for (const auto &sent : serials) {
        if (sent.first)
            UserMark::clearIf(sent.first, sent.second);
    }
}

QVector<QWidget *> widgetsOf(const Editors &editors, const QVector<QWidget *> &skip)
{
    QVector<QWidget *> widgets;
    for (const auto &editor : editors) {
        if (editor.second && !skip.contains(editor.second) && !widgets.contains(editor.second))
            widgets << editor.second;
    }
    return widgets;
}

} // namespace AcMarks
