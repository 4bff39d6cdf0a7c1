/*
 * Collects the stored scene ids in a set and counts up to the first gap.
 */
#include "projectscenes.h"

#include "queryhelpers.h"

#include <QSet>

int nextFreeSceneId()
{
    QStringList used;
    queryIntTextList(QStringLiteral("select scene_id from tbl_project_scene"), QStringLiteral("scene_id"), used);
    QSet<int> taken;
    // Text that is no number becomes 0, which blocks no candidate.
    for (const QString &id : used)
        taken.insert(id.toInt());
    int candidate = 1;
    while (taken.contains(candidate))
        ++candidate;
    return candidate;
}
