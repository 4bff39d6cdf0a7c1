#include "projectrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "settings.h"

namespace {

// A PIN of four decimal digits from the settings, else the default.
int pinSetting(const QString &key, int fallback)
{
    QString text;
    readIniSetting(QStringLiteral("security"), key, text);
    bool ok = false;
    const int pin = text.toInt(&ok);
    return ok && text.size() == 4 && pin >= 0 ? pin : fallback;
}

} // namespace

int ProjectRows::defaultUnlockPin()
{
    return pinSetting(QStringLiteral("defaultUnlockPin"), 7360);
}

int ProjectRows::defaultSecurityPin()
{
    return pinSetting(QStringLiteral("defaultSecurityPin"), 3916);
}

bool ProjectRows::rewriteCurtain(int subnetId, int deviceId, int roomId, int curtainType, const QString &remark)
{
    return workDatabase.transaction([&] {
        if (!workDatabase.execDML(
                QStringLiteral("delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=1"),
                {subnetId, deviceId}))
            return false;
        if (roomId < 0)
            return true;
        // Taken after the delete, so the device's own id is free again.
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,"
                           "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                           "original_type,version,tuya_id,connect_stop,room_id) "
                           "values(?,?,?,?,?,1,0,0,'curtain_01',0,0,0,'','',0,?)"),
            {nextFreeCurtainId(), curtainType, remark, subnetId, deviceId, roomId});
    });
}

bool ProjectRows::rewriteSecurity(int subnetId, int deviceId, bool homepage, const QString &remark)
{
    return workDatabase.transaction([&] {
        const QVariantList device = {subnetId, deviceId};
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_security where subnet_id=? and device_id=?"),
                                  device))
            return false;
        // The homepage holds one security module.
        if (homepage
            && !(workDatabase.execDML(QStringLiteral("delete from tbl_project_security where room_id=0"))
                 && workDatabase.execDML(
                     QStringLiteral("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,"
                                    "security_pwd) values(0,?,?,1,?,?)"),
                     {subnetId, deviceId, defaultUnlockPin(), defaultSecurityPin()})))
            return false;
        if (!workDatabase.execDML(
                QStringLiteral("delete from tbl_project_security_easy_command where subnet_id=? and device_id=?"),
                device))
            return false;
        if (remark.isEmpty())
            return true;
        return workDatabase.execDML(QStringLiteral("insert into tbl_project_security_easy_command(security_id,remark,"
                                                   "subnet_id,device_id) values(?,?,?,?)"),
                                    {nextFreeSecurityId(), remark, subnetId, deviceId});
    });
}

bool ProjectRows::rewriteLights(int subnetId, int deviceId, const QVector<int> &channels,
                                const QVector<LightRow> &lights)
{
    return workDatabase.transaction([&] {
        for (int channel : channels) {
            if (!workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_light where subnet_id=? and device_id=? and channel=?"),
                    {subnetId, deviceId, channel}))
                return false;
        }
        for (const LightRow &light : lights) {
            // Taken after the deletes, so each insert sees the ones before.
            if (!workDatabase.execDML(
                    QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,"
                                   "channel,icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,"
                                   "original_type,version,room_id) values(?,?,?,?,?,?,?,?,0,?,0,0,0,'',?)"),
                    {nextFreeLightId(), light.lightType, light.remark, subnetId, deviceId, light.channel,
                     QStringLiteral("light_01_on"), QStringLiteral("light_01_off"), light.usId, light.roomId}))
                return false;
        }
        return true;
    });
}
