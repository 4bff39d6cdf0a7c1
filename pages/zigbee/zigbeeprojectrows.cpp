#include "zigbeeprojectrows.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QSqlQuery>

bool ZigbeeProjectRows::remove(const BusAddress &gateway) const
{
    if (rows.isEmpty())
        return true;
    return workDatabase.transaction([&] {
        for (const Row &row : rows) {
            const QVariantList key{gateway.subnetId, gateway.deviceId, row.number};
            bool done = true;
            switch (row.kind) {
            case Light: {
                // A light is one project row per light_id; every light on the channel goes.
                QSqlQuery lights = workDatabase.execQuery(
                    QStringLiteral("select distinct light_id from tbl_project_light where subnet_id=? and device_id=? and channel=?"),
                    key);
                if (!lights.isActive())
                    return false;
                QVariantList ids;
                while (lights.next())
                    ids << lights.value(0).toInt();
                lights.finish();
                for (const QVariant &id : qAsConst(ids))
                    done = done && workDatabase.execDML(QStringLiteral("delete from tbl_project_light where light_id=?"), {id});
                break;
            }
            case Sensor:
                done = workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_sensor where subnet_id=? and device_id=? and channel=?"), key);
                break;
            case Curtain:
                done = workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=?"), key);
                break;
            case AirConditioner:
                done = workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner where subnet_id=? and "
                                                           "device_id=? and channel=? and air_conditioner_no<=1"),
                                            key);
                break;
            }
            if (!done)
                return false;
        }
        return true;
    });
}
