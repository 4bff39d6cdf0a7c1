#include "sceneprojectrows.h"

#include "globals.h"
#include "cppsqlite3db.h"
#include "projectids.h"

#include <QSqlQuery>

#include <functional>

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

// A numbered row as its text now names it: one that stands already is changed
// in place (its id and the app editor's columns kept, a text the same leaves
// it as it was), an empty text removes it, and a new one is inserted.
bool writeInPlace(const QString &table, const QString &key, const QVariantList &keyValues,
                  const QString &assignments, const QVariantList &assigned, bool remove,
                  const std::function<bool()> &insert)
{
    const QString where = QStringLiteral(" where ") + key;
    if (remove)
        return workDatabase.execDML(QStringLiteral("delete from ") + table + where, keyValues);
    QSqlQuery found = workDatabase.execQuery(QStringLiteral("select count(*) from ") + table + where, keyValues);
    if (!found.isActive() || !found.next())
        return false;
    if (found.value(0).toInt() == 0)
        return insert();
    return workDatabase.execDML(QStringLiteral("update ") + table + QStringLiteral(" set ") + assignments + where,
                                assigned + keyValues);
}

} // namespace

bool SceneProjectRows::rewrite(int subnetId, int deviceId, const Numbered &areas, int sceneArea,
                               const Numbered &scenes)
{
    if (areas.isEmpty() && scenes.isEmpty())
        return true;
    const QString areaTable = QStringLiteral("tbl_project_area");
    const QString sceneTable = QStringLiteral("tbl_project_scene");
    return workDatabase.transaction([&] {
        for (const auto &area : areas) {
            if (!writeInPlace(areaTable, QStringLiteral("subnet_id=? and device_id=? and area_no=? and scene_type=?"),
                              {subnetId, deviceId, area.first, moduleSceneType}, QStringLiteral("area_remark=?"),
                              {area.second}, area.second.isEmpty(), [&] {
                                  return insertArea(subnetId, deviceId, area.first, area.second, moduleSceneType);
                              }))
                return false;
        }
        for (const auto &scene : scenes) {
            if (!writeInPlace(sceneTable,
                              QStringLiteral("subnet_id=? and device_id=? and area_no=? and scene_no=? and scene_type=?"),
                              {subnetId, deviceId, sceneArea, scene.first, moduleSceneType},
                              QStringLiteral("scene_remark=?"), {scene.second}, scene.second.isEmpty(), [&] {
                                  return insertScene(subnetId, deviceId, sceneArea, scene.first, scene.second,
                                                     moduleSceneType);
                              }))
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
            if (!writeInPlace(QStringLiteral("tbl_project_area"), QStringLiteral("subnet_id=? and device_id=? and area_no=?"),
                              {subnetId, deviceId, area.first}, QStringLiteral("area_remark=?,scene_type=?"),
                              {area.second, sceneType}, area.second.isEmpty(),
                              [&] { return insertArea(subnetId, deviceId, area.first, area.second, sceneType); }))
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
            if (!writeInPlace(QStringLiteral("tbl_project_scene"),
                              QStringLiteral("subnet_id=? and device_id=? and scene_no=? and scene_type=?"),
                              {subnetId, deviceId, scene.first, sceneType}, QStringLiteral("area_no=?,scene_remark=?"),
                              {area, scene.second}, scene.second.isEmpty(),
                              [&] { return insertScene(subnetId, deviceId, area, scene.first, scene.second, sceneType); }))
                return false;
        }
        return true;
    });
}
