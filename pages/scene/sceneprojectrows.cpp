#include "sceneprojectrows.h"

#include "globals.h"
#include "cppsqlite3db.h"
#include "projectids.h"

namespace {

// An area with a comment gets a row; an empty comment none.
bool insertArea(int subnetId, int deviceId, int number, const QString &remark, int sceneType)
{
    return remark.isEmpty()
        || workDatabase.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,"
                                               "area_remark,scene_type) values(?,?,?,?,?,?)"),
                                {nextFreeAreaId(), subnetId, deviceId, number, remark, sceneType});
}

bool insertScene(int subnetId, int deviceId, int area, int number, const QString &remark, int sceneType)
{
    return remark.isEmpty()
        || workDatabase.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,"
                                               "scene_no,scene_remark,scene_type) values(?,?,?,?,?,?,?)"),
                                {nextFreeSceneId(), subnetId, deviceId, area, number, remark, sceneType});
}

} // namespace

bool SceneProjectRows::rewrite(int subnetId, int deviceId, const Numbered &areas, int sceneArea,
                               const Numbered &scenes)
{
    if (areas.isEmpty() && scenes.isEmpty())
        return true;
    return workDatabase.transaction([&] {
        for (const auto &area : areas) {
            if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_area where subnet_id=? and device_id=? "
                                                     "and area_no=? and scene_type=?"),
                                      {subnetId, deviceId, area.first, moduleSceneType}))
                return false;
            // Taken after the delete, inside the transaction, so each insert sees the one before.
            if (!insertArea(subnetId, deviceId, area.first, area.second, moduleSceneType))
                return false;
        }
        for (const auto &scene : scenes) {
            if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_scene where subnet_id=? and "
                                                     "device_id=? and area_no=? and scene_no=? and scene_type=?"),
                                      {subnetId, deviceId, sceneArea, scene.first, moduleSceneType}))
                return false;
            if (!insertScene(subnetId, deviceId, sceneArea, scene.first, scene.second, moduleSceneType))
                return false;
        }
        return true;
    });
}

bool SceneProjectRows::rewriteNamedAreas(int subnetId, int deviceId, const Numbered &areas, int sceneType)
{
    if (areas.isEmpty())
        return true;
    return workDatabase.transaction([&] {
        for (const auto &area : areas) {
            if (!workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_area where subnet_id=? and device_id=? and area_no=?"),
                    {subnetId, deviceId, area.first}))
                return false;
            if (!insertArea(subnetId, deviceId, area.first, area.second, sceneType))
                return false;
        }
        return true;
    });
}

bool SceneProjectRows::rewriteNamedScenes(int subnetId, int deviceId, int area, const Numbered &scenes, int sceneType)
{
    if (scenes.isEmpty())
        return true;
    return workDatabase.transaction([&] {
        for (const auto &scene : scenes) {
            if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_scene where subnet_id=? and device_id=? "
                                                     "and scene_no=? and scene_type=?"),
                                      {subnetId, deviceId, scene.first, sceneType})
                || !insertScene(subnetId, deviceId, area, scene.first, scene.second, sceneType))
                return false;
        }
        return true;
    });
}
