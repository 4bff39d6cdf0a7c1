#include "projectrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "settings.h"

#include <QComboBox>
#include <QCoreApplication>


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

// The homepage holds one security module: its row (this module's when it
// has one, else the first) now names the module, with the PINs and, for the
// same module, the area it keeps; a homepage without a row gets one with
// area 1 and the default PINs. Caller runs a transaction.
bool makeHomepageSecurity(int subnetId, int deviceId)
{
    const QVariantList device = {subnetId, deviceId};
    const QString own = QStringLiteral("select id from tbl_project_security where room_id=0 and subnet_id=? and "
                                       "device_id=? order by id");
    const QString first = QStringLiteral("select id from tbl_project_security where room_id=0 order by id");
    if (!queryExists(first)) {
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,"
                           "security_pwd) values(0,?,?,1,?,?)"),
            {subnetId, deviceId, ProjectRows::defaultUnlockPin(), ProjectRows::defaultSecurityPin()});
    }
    const bool ownRow = queryExists(own, device);
    const int kept = ownRow ? queryInt(own, QStringLiteral("id"), device) : queryInt(first, QStringLiteral("id"));
    if (!ownRow
        && !workDatabase.execDML(
            QStringLiteral("update tbl_project_security set subnet_id=?,device_id=?,area_no=1 where id=?"),
            {subnetId, deviceId, kept}))
        return false;
    return workDatabase.execDML(QStringLiteral("delete from tbl_project_security where room_id=0 and id<>?"), {kept});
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
        // Only the homepage is this page's: the module's rows in other rooms
        // are the project editor's, and so are the PINs the homepage keeps.
        if (!homepage) {
            if (!workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_security where room_id=0 and subnet_id=? and device_id=?"),
                    device))
                return false;
        } else if (!makeHomepageSecurity(subnetId, deviceId)) {
            return false;
        }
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

bool ProjectRows::hasSecurityRow(int subnetId, int deviceId)
{
    return queryExists(
        QStringLiteral("select id from tbl_project_security where room_id=0 and subnet_id=? and device_id=?"),
        {subnetId, deviceId});
}

bool ProjectRows::registerMessage(int subnetId, int deviceId, int messageNo, int roomId, const QString &remark)
{
    constexpr int messageType = 7;
    constexpr int clearAll = 200;
    return workDatabase.transaction([&] {
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch where subnet_id=? and "
                                                 "device_id=? and universal_switch_no=? and type=?"),
                                  {subnetId, deviceId, clearAll + messageNo, messageType}))
            return false;
        if (roomId < 0)
            return true;
        const QString insert = QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,"
                                              "subnet_id,device_id,universal_switch_no,type,room_id) "
                                              "values(?,?,?,?,?,?,?)");
        if (!queryExists(QStringLiteral("select id from tbl_project_universal_switch where subnet_id=? and "
                                        "device_id=? and universal_switch_no=? and type=?"),
                         {subnetId, deviceId, clearAll, messageType})
            && !workDatabase.execDML(insert, {nextFreeUniversalSwitchId(), QStringLiteral("Clear All Message"),
                                              subnetId, deviceId, clearAll, messageType, roomId}))
            return false;
        // Asked after the insert above, so the two ids differ.
        return workDatabase.execDML(insert, {nextFreeUniversalSwitchId(), remark, subnetId, deviceId,
                                             clearAll + messageNo, messageType, roomId});
    });
}

bool ProjectRows::rewriteAudio(int kind, int subnetId, int deviceId, int zoneNo, int roomId)
{
    const bool zonePlayer = kind == 2 || kind == 3;
    if (!zonePlayer && kind != 1)
        return true;
    return workDatabase.transaction([&] {
        const bool removed =
            zonePlayer ? workDatabase.execDML(QStringLiteral("delete from tbl_project_audio where zone_subnet_id=? and "
                                                             "zone_device_id=? and zone_no=?"),
                                              {subnetId, deviceId, zoneNo})
                       : workDatabase.execDML(
                           QStringLiteral("delete from tbl_project_audio where subnet_id=? and device_id=?"),
                           {subnetId, deviceId});
        if (!removed)
            return false;
        if (roomId < 0)
            return true;
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_audio where room_id=?"), {roomId}))
            return false;
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_audio(room_id,subnet_id,device_id,music_num,file_num,status,"
                           "volume,audio_type,version,music_type,nuvo_ip,arylic_name,arylic_type,arylic_local,"
                           "arylic_version,arylic_mac,arylic_ip,zone_no,zone_subnet_id,zone_device_id) "
                           "values(?,?,?,0,0,0,0,0,'',?,'','',0,'','','','',?,?,?)"),
            {roomId, zonePlayer ? 0 : subnetId, zonePlayer ? 0 : deviceId, zonePlayer ? 2 : 0, zonePlayer ? zoneNo : 0,
             zonePlayer ? subnetId : 0, zonePlayer ? deviceId : 0});
    });
}

bool ProjectRows::rewriteUniversalSwitch(int type, int subnetId, int deviceId, int roomId, const QString &remark)
{
    return workDatabase.transaction([&] {
        if (!workDatabase.execDML(
                QStringLiteral("delete from tbl_project_universal_switch where subnet_id=? and device_id=? and type=?"),
                {subnetId, deviceId, type}))
            return false;
        if (roomId < 0)
            return true;
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch where type=? and room_id=?"),
                                  {type, roomId}))
            return false;
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
                           "universal_switch_no,type,room_id) values(?,?,?,?,0,?,?)"),
            {nextFreeUniversalSwitchId(), remark, subnetId, deviceId, type, roomId});
    });
}

bool ProjectRows::rewriteHealthSensor(int subnetId, int deviceId, bool homepage, const QString &remark)
{
    return workDatabase.transaction([&] {
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_health_sensor where subnet_id=? and "
                                                 "device_id=? and room_id=0"),
                                  {subnetId, deviceId}))
            return false;
        if (!homepage)
            return true;
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_health_sensor(health_sensor_id,health_sensor_remark,subnet_id,"
                           "device_id,room_id) values(?,?,?,?,0)"),
            {nextFreeHealthSensorId(), remark, subnetId, deviceId});
    });
}

bool ProjectRows::healthSensorOnHomepage(int subnetId, int deviceId)
{
    return queryExists(
        QStringLiteral("select id from tbl_project_health_sensor where subnet_id=? and device_id=? and room_id=0"),
        {subnetId, deviceId});
}

int ProjectRows::universalSwitchRoom(int type, int subnetId, int deviceId)
{
    const QString sql = QStringLiteral(
        "select room_id from tbl_project_universal_switch where subnet_id=? and device_id=? and type=?");
    const QVariantList key{subnetId, deviceId, type};
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("room_id"), key) : -1;
}

QString ProjectRows::roomName(int roomId)
{
    QString name;
    queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"), QStringLiteral("room_name"),
                name, {roomId});
    return name;
}

int ProjectRows::messageRoom(int subnetId, int deviceId, int messageNo)
{
    const QString sql = QStringLiteral("select room_id from tbl_project_universal_switch where subnet_id=? and "
                                       "device_id=? and universal_switch_no=? and type=7");
    const QVariantList key{subnetId, deviceId, 200 + messageNo};
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("room_id"), key) : -1;
}

int ProjectRows::audioRoom(int kind, int subnetId, int deviceId, int zoneNo)
{
    QString sql;
    QVariantList key{subnetId, deviceId};
    if (kind == 2 || kind == 3) {
        sql = QStringLiteral("select room_id from tbl_project_audio where zone_subnet_id=? and zone_device_id=? and "
                             "zone_no=?");
        key << zoneNo;
    } else if (kind == 1) {
        sql = QStringLiteral("select room_id from tbl_project_audio where subnet_id=? and device_id=?");
    } else {
        return -1;
    }
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("room_id"), key) : -1;
}

void ProjectRows::fillRoomCombo(QComboBox *combo)
{
    QStringList names;
    QStringList ids;
    projectRoomChoices(QCoreApplication::translate("ProjectRows", "N/A"), names, ids);
    for (int i = 0; i < names.size(); ++i)
        combo->addItem(names.at(i), ids.at(i).toInt());
}

namespace {

// One row of a light; rgb is its part of a colour light (1 to 4), else 0.
bool insertLightRow(int lightId, int lightType, const QString &remark, int subnetId, int deviceId, int channel,
                    int usId, int rgb, int roomId)
{
    return workDatabase.execDML(
        QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
                       "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,"
                       "room_id) values(?,?,?,?,?,?,?,?,0,?,0,?,0,'',?)"),
        {lightId, lightType, remark, subnetId, deviceId, channel, QStringLiteral("light_01_on"),
         QStringLiteral("light_01_off"), usId, rgb, roomId});
}

} // namespace

bool ProjectRows::rewriteLights(int subnetId, int deviceId, const QVector<int> &channels,
                                const QVector<LightRow> &lights)
{
    const QString where = QStringLiteral(" where subnet_id=? and device_id=? and channel=?");
    const auto lightOf = [&lights](int channel) -> const LightRow * {
        for (const LightRow &light : lights) {
            if (light.channel == channel)
                return &light;
        }
        return nullptr;
    };
    return workDatabase.transaction([&] {
        QVector<int> kept;
        for (int channel : channels) {
            const QVariantList key{subnetId, deviceId, channel};
            const LightRow *light = lightOf(channel);
            if (!light) {
                if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_light") + where, key))
                    return false;
                continue;
            }
            if (!queryExists(QStringLiteral("select light_id from tbl_project_light") + where, key))
                continue;
            // Set only where it differs: a row left as it was stays byte for byte.
            const QString table = QStringLiteral("tbl_project_light");
            if (!workDatabase.setWhereDiffers(table, QStringLiteral("room_id"), light->roomId, where, key)
                || (light->remarkEdited
                    && !workDatabase.setWhereDiffers(table, QStringLiteral("light_remark"), light->remark, where, key)))
                return false;
            kept << channel;
        }
        for (const LightRow &light : lights) {
            if (kept.contains(light.channel))
                continue;
            // Taken after the deletes, so each insert sees the ones before.
            if (!insertLightRow(nextFreeLightId(), light.lightType, light.remark, subnetId, deviceId, light.channel,
                                light.usId, 0, light.roomId))
                return false;
        }
        return true;
    });
}

bool ProjectRows::replaceLights(int subnetId, int deviceId, const QVector<int> &channels,
                                const QVector<DeviceLight> &lights)
{
    return workDatabase.transaction([&] {
        QStringList ids;
        if (channels.isEmpty()) {
            queryIntTextList(QStringLiteral("select distinct light_id from tbl_project_light where subnet_id=? and "
                                            "device_id=?"),
                             QStringLiteral("light_id"), ids, {subnetId, deviceId});
        } else {
            for (int channel : channels) {
                QStringList more;
                queryIntTextList(QStringLiteral("select distinct light_id from tbl_project_light where subnet_id=? and "
                                                "device_id=? and channel=?"),
                                 QStringLiteral("light_id"), more, {subnetId, deviceId, channel});
                ids << more;
            }
        }
        for (const QString &id : qAsConst(ids)) {
            if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_light where light_id=?"), {id.toInt()}))
                return false;
        }
        for (const DeviceLight &light : lights) {
            // Taken after the deletes, so each light sees the ones before.
            const int lightId = nextFreeLightId();
            const QVector<int> parts = light.colour ? QVector<int>{1, 2, 3, 4} : QVector<int>{light.channel};
            for (int channel : parts) {
                if (!insertLightRow(lightId, light.lightType, light.remark, subnetId, deviceId, channel, 0,
                                    light.colour ? channel : 0, light.roomId))
                    return false;
            }
        }
        return true;
    });
}

int ProjectRows::lightRoom(int subnetId, int deviceId, int channel)
{
    const QString sql = channel > 0
        ? QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=? and channel=?")
        : QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=?");
    const QVariantList values = channel > 0 ? QVariantList{subnetId, deviceId, channel} : QVariantList{subnetId, deviceId};
    return queryExists(sql, values) ? queryInt(sql, QStringLiteral("room_id"), values) : -1;
}
