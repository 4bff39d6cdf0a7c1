#include "sceneprojectrows.h"

#include "globals.h"
#include "cppsqlite3db.h"
#include "projectids.h"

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
            if (!area.second.isEmpty()
                && !workDatabase.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,"
                                                        "area_no,area_remark,scene_type) values(?,?,?,?,?,?)"),
                                         {nextFreeAreaId(), subnetId, deviceId, area.first, area.second,
                                          moduleSceneType}))
                return false;
        }
        for (const auto &scene : scenes) {
            if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_scene where subnet_id=? and "
                                                     "device_id=? and area_no=? and scene_no=? and scene_type=?"),
                                      {subnetId, deviceId, sceneArea, scene.first, moduleSceneType}))
                return false;
            if (!scene.second.isEmpty()
                && !workDatabase.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,subnet_id,device_id,"
                                                        "area_no,scene_no,scene_remark,scene_type) "
                                                        "values(?,?,?,?,?,?,?)"),
                                         {nextFreeSceneId(), subnetId, deviceId, sceneArea, scene.first,
                                          scene.second, moduleSceneType}))
                return false;
        }
        return true;
    });
}
