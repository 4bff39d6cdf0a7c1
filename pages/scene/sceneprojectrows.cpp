/*
 * Keeps the project's names of one device's areas or scenes in step with their comments. An object
 * is made by one of three factories, which fix the table and the key, and row() builds the project
 * row for a number from them. read() adds rows for names the project does not have yet and leaves
 * existing rows alone, whereas save() writes or removes the rows of comments the user typed.
 * clash() builds its keys through the same row(), so it looks at the rows save() would touch.
 */
#include "sceneprojectrows.h"

#include "projectids.h"
#include "projectrows.h"
#include "projectrowwriter.h"

SceneProjectRows::SceneProjectRows(Table table, int subnetId, int deviceId, int sceneType, int area, bool keyedByArea)
    : table(table)
    , subnetId(subnetId)
    , deviceId(deviceId)
    , sceneType(sceneType)
    , area(area)
    , keyedByArea(keyedByArea)
{
}

// The area 0 passed here is not used: row() looks at area and keyedByArea for the scene table
// alone.
SceneProjectRows SceneProjectRows::areas(int subnetId, int deviceId, int sceneType)
{
    return SceneProjectRows(Table::Areas, subnetId, deviceId, sceneType, 0, false);
}

SceneProjectRows SceneProjectRows::scenesOfArea(int subnetId, int deviceId, int area, int sceneType)
{
    return SceneProjectRows(Table::Scenes, subnetId, deviceId, sceneType, area, true);
}

// Here a scene number is unique for the device and scene type, so the area is no part of the key
// and 0 is just the value for area_no.
SceneProjectRows SceneProjectRows::scenes(int subnetId, int deviceId, int sceneType)
{
    return SceneProjectRows(Table::Scenes, subnetId, deviceId, sceneType, 0, false);
}

QString SceneProjectRows::remarkColumn() const
{
    return table == Table::Areas ? QStringLiteral("area_remark") : QStringLiteral("scene_remark");
}

// The key names the number of the scene type alone (and, where scenes are
// each area's, the area): the remark comes from the caller.
ProjectRow SceneProjectRows::row(int number) const
{
    const bool areaTable = table == Table::Areas;
    ProjectRow row(areaTable ? QStringLiteral("tbl_project_area") : QStringLiteral("tbl_project_scene"));
    row.key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(areaTable ? QStringLiteral("area_no") : QStringLiteral("scene_no"), number)
        .key(QStringLiteral("scene_type"), sceneType);
    if (areaTable) {
        row.freshNumber(QStringLiteral("area_id"), [] { return nextFreeAreaId(); });
    } else {
        // As a key, area_no keeps scene 3 of area 1 and scene 3 of area 2 in separate rows.
        // Otherwise it is a mere value, and the row is found whatever area_no it holds.
        if (keyedByArea)
            row.key(QStringLiteral("area_no"), area);
        else
            row.fresh(QStringLiteral("area_no"), area);
        row.freshNumber(QStringLiteral("scene_id"), [] { return nextFreeSceneId(); });
    }
    return row;
}

// An empty comment creates no row, so an unnamed scene stays absent from the project. The first
// failed put ends the loop with false.
bool SceneProjectRows::insertMissing(const Numbered &comments) const
{
    for (const auto &comment : comments) {
        if (comment.second.isEmpty())
            continue;
        const ProjectRow named = row(comment.first).fresh(remarkColumn(), comment.second);
        // Rows that stand, one or more, are the app editor's to name.
        if (!ProjectRowWriter::exists(named) && ProjectRowWriter::put(named) == ProjectRowWriter::Outcome::Failed)
            return false;
    }
    return true;
}

bool SceneProjectRows::read(const Numbered &comments) const
{
    if (comments.isEmpty())
        return true;
    return ProjectRowWriter::write([&] { return insertMissing(comments); });
}

bool SceneProjectRows::save(const Comments &comments) const
{
    if (comments.isEmpty())
        return true;
    // The cause is completed before the write starts, in a pass of its own. Both passes must skip
    // the same comments and treat empty text alike, so that what is announced matches what is
    // written.
    WriteCause cause = WriteCause::save();
    for (const Comment &comment : comments) {
        if (!comment.typed)
            continue;
        ProjectThing thing = ProjectThing::of(row(comment.number));
        thing.changes(remarkColumn());
        if (comment.text.isEmpty())
            thing.removable();
        cause.changed(thing);
    }
    return ProjectRowWriter::write(cause, [&] {
        for (const Comment &comment : comments) {
            // A comment the user left alone is no change of its row, nor
            // of its absence.
            if (!comment.typed)
                continue;
            // An emptied comment removes its row instead of storing an empty name. Typed Hall for
            // scene 3 puts that remark, typed empty text for scene 4 removes its row, and an
            // untyped scene 5 is left alone.
            const ProjectRow typed = row(comment.number).owned(remarkColumn(), comment.text);
            const bool written = comment.text.isEmpty() ? ProjectRowWriter::remove(typed)
                                                        : ProjectRowWriter::put(typed) != ProjectRowWriter::Outcome::Failed;
            if (!written)
                return false;
        }
        return true;
    });
}

QString SceneProjectRows::clash(const Comments &comments) const
{
    QList<ProjectRow> keys;
    for (const Comment &comment : comments) {
        if (comment.typed)
            keys << row(comment.number);
    }
    return ProjectRows::clash(keys);
}
