#include "sceneprojectrows.h"

#include "projectids.h"
#include "projectrowwriter.h"

namespace {

ProjectRow areaRow(int subnetId, int deviceId, int number)
{
    return ProjectRow(QStringLiteral("tbl_project_area"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("area_no"), number);
}

ProjectRow sceneRow(int subnetId, int deviceId, int number, int sceneType)
{
    return ProjectRow(QStringLiteral("tbl_project_scene"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("scene_no"), number)
        .key(QStringLiteral("scene_type"), sceneType);
}

// A row as its comment now names it: one that stands is set in place, a
// missing one is inserted. An empty comment removes the row only when the
// user cleared it; else the row stays as it is.
bool putOrRemove(const ProjectRow &row, bool named, SceneProjectRows::Empty empty)
{
    if (named)
        return ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
    return empty == SceneProjectRows::Empty::Keeps || ProjectRowWriter::remove(row);
}

} // namespace

bool SceneProjectRows::rewrite(int subnetId, int deviceId, const Numbered &areas, int sceneArea,
                               const Numbered &scenes, Empty empty)
{
    if (areas.isEmpty() && scenes.isEmpty())
        return true;
    return ProjectRowWriter::write([&] {
        for (const auto &area : areas) {
            const ProjectRow row = areaRow(subnetId, deviceId, area.first)
                                       .key(QStringLiteral("scene_type"), moduleSceneType)
                                       .owned(QStringLiteral("area_remark"), area.second)
                                       .freshNumber(QStringLiteral("area_id"), [] { return nextFreeAreaId(); });
            if (!putOrRemove(row, !area.second.isEmpty(), empty))
                return false;
        }
        for (const auto &scene : scenes) {
            const ProjectRow row = sceneRow(subnetId, deviceId, scene.first, moduleSceneType)
                                       .key(QStringLiteral("area_no"), sceneArea)
                                       .owned(QStringLiteral("scene_remark"), scene.second)
                                       .freshNumber(QStringLiteral("scene_id"), [] { return nextFreeSceneId(); });
            if (!putOrRemove(row, !scene.second.isEmpty(), empty))
                return false;
        }
        return true;
    });
}

bool SceneProjectRows::rewriteNamedAreas(int subnetId, int deviceId, const Numbered &areas, int sceneType,
                                         Empty empty)
{
    if (areas.isEmpty())
        return true;
    return ProjectRowWriter::write([&] {
        for (const auto &area : areas) {
            const ProjectRow row = areaRow(subnetId, deviceId, area.first)
                                       .owned(QStringLiteral("area_remark"), area.second)
                                       .owned(QStringLiteral("scene_type"), sceneType)
                                       .freshNumber(QStringLiteral("area_id"), [] { return nextFreeAreaId(); });
            if (!putOrRemove(row, !area.second.isEmpty(), empty))
                return false;
        }
        return true;
    });
}

bool SceneProjectRows::rewriteNamedScenes(int subnetId, int deviceId, int area, const Numbered &scenes,
                                          const QSet<int> &edited, int sceneType, Empty empty)
{
    if (scenes.isEmpty())
        return true;
    return ProjectRowWriter::write([&] {
        for (const auto &scene : scenes) {
            ProjectRow row = sceneRow(subnetId, deviceId, scene.first, sceneType)
                                 .owned(QStringLiteral("area_no"), area)
                                 .freshNumber(QStringLiteral("scene_id"), [] { return nextFreeSceneId(); });
            // The remark is the app editor's name of the scene.
            if (edited.contains(scene.first))
                row.owned(QStringLiteral("scene_remark"), scene.second);
            else
                row.fresh(QStringLiteral("scene_remark"), scene.second);
            if (!putOrRemove(row, !scene.second.isEmpty(), empty))
                return false;
        }
        return true;
    });
}
