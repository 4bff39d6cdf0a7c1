#include "projectrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "settings.h"

#include <QComboBox>
#include <QCoreApplication>


namespace {

using ProjectRowWriter::Outcome;

// A PIN of four decimal digits from the settings, else the default.
int pinSetting(const QString &key, int fallback)
{
    QString text;
    readIniSetting(QStringLiteral("security"), key, text);
    bool ok = false;
    const int pin = text.toInt(&ok);
    return ok && text.size() == 4 && pin >= 0 ? pin : fallback;
}

// A column the user changed is set in place; one left alone only goes
// into a new row.
void setColumn(ProjectRow &row, const QString &column, const QVariant &value, bool edited)
{
    if (edited)
        row.owned(column, value);
    else
        row.fresh(column, value);
}

bool put(const ProjectRow &row)
{
    return ProjectRowWriter::put(row) != Outcome::Failed;
}

// The ids of the rows sql finds.
QVector<int> rowIds(const QString &sql, const QVariantList &values)
{
    QStringList texts;
    queryIntTextList(sql, QStringLiteral("id"), texts, values);
    QVector<int> ids;
    for (const QString &text : qAsConst(texts))
        ids << text.toInt();
    return ids;
}

// Removes the rows of table with these ids, but those of keep.
bool removeOthers(const QString &table, const QVector<int> &ids, const QVector<int> &keep)
{
    for (int id : ids) {
        if (!keep.contains(id) && !ProjectRowWriter::remove(ProjectRow(table).key(QStringLiteral("id"), id)))
            return false;
    }
    return true;
}

// Whether the row stands in the room already.
bool inRoom(const ProjectRow &row, int roomId)
{
    ProjectRow there = row;
    return ProjectRowWriter::exists(there.key(QStringLiteral("room_id"), roomId));
}

// The homepage holds one security module: its row (this module's when it
// has one, else the first) now names the module, with the PINs and, for the
// same module, the area it keeps; a homepage without a row gets one with
// area 1 and the default PINs. Caller runs a transaction.
bool makeHomepageSecurity(int subnetId, int deviceId)
{
    const QString table = QStringLiteral("tbl_project_security");
    const QVector<int> own = rowIds(QStringLiteral("select id from tbl_project_security where room_id=0 and "
                                                   "subnet_id=? and device_id=? order by id"),
                                    {subnetId, deviceId});
    const QVector<int> homepage =
        rowIds(QStringLiteral("select id from tbl_project_security where room_id=0 order by id"), {});
    if (homepage.isEmpty()) {
        return put(ProjectRow(table)
                       .key(QStringLiteral("room_id"), 0)
                       .key(QStringLiteral("subnet_id"), subnetId)
                       .key(QStringLiteral("device_id"), deviceId)
                       .fresh(QStringLiteral("area_no"), 1)
                       .fresh(QStringLiteral("unlock_pwd"), ProjectRows::defaultUnlockPin())
                       .fresh(QStringLiteral("security_pwd"), ProjectRows::defaultSecurityPin()));
    }
    const int kept = own.isEmpty() ? homepage.first() : own.first();
    // Another module's row is taken over in place: its id and PINs stay.
    if (own.isEmpty()
        && !put(ProjectRow(table)
                    .key(QStringLiteral("id"), kept)
                    .owned(QStringLiteral("subnet_id"), subnetId)
                    .owned(QStringLiteral("device_id"), deviceId)
                    .owned(QStringLiteral("area_no"), 1)))
        return false;
    return removeOthers(table, homepage, {kept});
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

bool ProjectRows::rewriteCurtain(int subnetId, int deviceId, int roomId, int curtainType, const QString &remark,
                                 const Touched &touched)
{
    if (!touched.any())
        return true;
    ProjectRow row = ProjectRow(QStringLiteral("tbl_project_curtain"))
                               .key(QStringLiteral("subnet_id"), subnetId)
                               .key(QStringLiteral("device_id"), deviceId)
                               .key(QStringLiteral("switch_no"), 1)
                               .fresh(QStringLiteral("switch_no_2"), 0);
    setColumn(row, QStringLiteral("room_id"), roomId, touched.room);
    setColumn(row, QStringLiteral("curtain_type"), curtainType, touched.type);
    setColumn(row, QStringLiteral("curtain_remark"), remark, touched.remark);
    withCurtainStart(row);
    return ProjectRowWriter::write([&] {
        if (roomId < 0)
            return !touched.room || ProjectRowWriter::remove(row);
        return put(row);
    });
}

ProjectRow &ProjectRows::withCurtainStart(ProjectRow &row)
{
    return row.fresh(QStringLiteral("switch_no_3"), 0)
        .fresh(QStringLiteral("icon_name"), QStringLiteral("curtain_01"))
        .fresh(QStringLiteral("reverse_control"), 0)
        .fresh(QStringLiteral("percentage"), 0)
        .fresh(QStringLiteral("original_type"), 0)
        .fresh(QStringLiteral("version"), QString(QLatin1String("")))
        .fresh(QStringLiteral("tuya_id"), QString(QLatin1String("")))
        .fresh(QStringLiteral("connect_stop"), 0)
        .freshNumber(QStringLiteral("curtain_id"), [] { return nextFreeCurtainId(); });
}

bool ProjectRows::rewriteSecurity(int subnetId, int deviceId, bool homepage, bool homepageEdited,
                                  const QString &remark, bool remarkEdited)
{
    if (!homepageEdited && !remarkEdited)
        return true;
    return ProjectRowWriter::write([&] {
        // Only the homepage is this page's: the module's rows in other rooms
        // are the project editor's, and so are the PINs the homepage keeps.
        if (homepageEdited) {
            const bool placed = homepage ? makeHomepageSecurity(subnetId, deviceId)
                                         : ProjectRowWriter::remove(ProjectRow(QStringLiteral("tbl_project_security"))
                                                                        .key(QStringLiteral("room_id"), 0)
                                                                        .key(QStringLiteral("subnet_id"), subnetId)
                                                                        .key(QStringLiteral("device_id"), deviceId));
            if (!placed)
                return false;
        }
        // The module as a target of commands, while it has a remark.
        const ProjectRow target = ProjectRow(QStringLiteral("tbl_project_security_easy_command"))
                                      .key(QStringLiteral("subnet_id"), subnetId)
                                      .key(QStringLiteral("device_id"), deviceId)
                                      .owned(QStringLiteral("remark"), remark)
                                      .freshNumber(QStringLiteral("security_id"), [] { return nextFreeSecurityId(); });
        if (!remarkEdited)
            return true;
        return remark.isEmpty() ? ProjectRowWriter::remove(target) : put(target);
    });
}

bool ProjectRows::hasSecurityRow(int subnetId, int deviceId)
{
    return queryExists(
        QStringLiteral("select id from tbl_project_security where room_id=0 and subnet_id=? and device_id=?"),
        {subnetId, deviceId});
}

namespace {

// A row of tbl_project_universal_switch of a device, by number and type.
ProjectRow universalSwitch(int subnetId, int deviceId, int number, int type)
{
    return ProjectRow(QStringLiteral("tbl_project_universal_switch"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("universal_switch_no"), number)
        .key(QStringLiteral("type"), type)
        .freshNumber(QStringLiteral("universal_switch_id"), [] { return nextFreeUniversalSwitchId(); });
}

} // namespace

bool ProjectRows::registerMessage(int subnetId, int deviceId, int messageNo, int roomId, const QString &remark,
                                  bool remarkEdited, bool roomEdited)
{
    constexpr int messageType = 7;
    constexpr int clearAll = 200;
    if (!remarkEdited && !roomEdited)
        return true;
    return ProjectRowWriter::write([&] {
        ProjectRow message = universalSwitch(subnetId, deviceId, clearAll + messageNo, messageType);
        if (roomId < 0)
            return !roomEdited || ProjectRowWriter::remove(message);
        // Inserted before the message, so the two ids differ; one standing
        // is the app editor's as it is.
        if (!put(universalSwitch(subnetId, deviceId, clearAll, messageType)
                     .fresh(QStringLiteral("remark"), QStringLiteral("Clear All Message"))
                     .fresh(QStringLiteral("room_id"), roomId)))
            return false;
        setColumn(message, QStringLiteral("remark"), remark, remarkEdited);
        setColumn(message, QStringLiteral("room_id"), roomId, roomEdited);
        return put(message);
    });
}

bool ProjectRows::rewriteAudio(int kind, int subnetId, int deviceId, int zoneNo, int roomId, bool roomEdited)
{
    const bool zonePlayer = kind == 2 || kind == 3;
    if ((!zonePlayer && kind != 1) || !roomEdited)
        return true;
    const QString table = QStringLiteral("tbl_project_audio");
    ProjectRow row(table);
    if (zonePlayer) {
        row.key(QStringLiteral("zone_subnet_id"), subnetId)
            .key(QStringLiteral("zone_device_id"), deviceId)
            .key(QStringLiteral("zone_no"), zoneNo)
            .fresh(QStringLiteral("subnet_id"), 0)
            .fresh(QStringLiteral("device_id"), 0)
            .fresh(QStringLiteral("music_type"), 2);
    } else {
        row.key(QStringLiteral("subnet_id"), subnetId)
            .key(QStringLiteral("device_id"), deviceId)
            .fresh(QStringLiteral("music_type"), 0)
            .fresh(QStringLiteral("zone_no"), 0)
            .fresh(QStringLiteral("zone_subnet_id"), 0)
            .fresh(QStringLiteral("zone_device_id"), 0);
    }
    row.owned(QStringLiteral("room_id"), roomId);
    for (const char *column : {"music_num", "file_num", "status", "volume", "audio_type", "arylic_type"})
        row.fresh(QString::fromLatin1(column), 0);
    for (const char *column :
         {"version", "nuvo_ip", "arylic_name", "arylic_local", "arylic_version", "arylic_mac", "arylic_ip"})
        row.fresh(QString::fromLatin1(column), QString(QLatin1String("")));
    return ProjectRowWriter::write([&] {
        if (roomId < 0)
            return ProjectRowWriter::remove(row);
        // A room holds one audio player: one taking the room sends
        // another's row there away; this one's row takes the room in place.
        if (!inRoom(row, roomId)) {
            const QVector<int> own = rowIds(QStringLiteral("select id from ") + table + row.where(), row.whereValues());
            if (!removeOthers(table,
                              rowIds(QStringLiteral("select id from tbl_project_audio where room_id=?"), {roomId}), own))
                return false;
        }
        return put(row);
    });
}

bool ProjectRows::rewriteUniversalSwitch(int type, int subnetId, int deviceId, int roomId, const QString &remark,
                                         const Touched &touched)
{
    if (!touched.room && !touched.remark)
        return true;
    const QString table = QStringLiteral("tbl_project_universal_switch");
    ProjectRow row = ProjectRow(table)
                         .key(QStringLiteral("subnet_id"), subnetId)
                         .key(QStringLiteral("device_id"), deviceId)
                         .key(QStringLiteral("type"), type)
                         .fresh(QStringLiteral("universal_switch_no"), 0)
                         .freshNumber(QStringLiteral("universal_switch_id"),
                                      [] { return nextFreeUniversalSwitchId(); });
    setColumn(row, QStringLiteral("remark"), remark, touched.remark);
    setColumn(row, QStringLiteral("room_id"), roomId, touched.room);
    return ProjectRowWriter::write([&] {
        if (roomId < 0)
            return !touched.room || ProjectRowWriter::remove(row);
        // A room holds one switch of the type: one taking the room sends
        // another device's there away.
        if (touched.room && !inRoom(row, roomId)) {
            const QVector<int> own = rowIds(QStringLiteral("select id from ") + table + row.where(), row.whereValues());
            if (!removeOthers(table,
                              rowIds(QStringLiteral("select id from tbl_project_universal_switch where type=? and "
                                                    "room_id=?"),
                                     {type, roomId}),
                              own))
                return false;
        }
        return put(row);
    });
}

bool ProjectRows::rewriteHealthSensor(int subnetId, int deviceId, bool homepage, bool homepageEdited,
                                      const QString &remark, bool remarkEdited)
{
    // A tile the user left off stays off; one left on takes an edited remark.
    if ((!homepageEdited && !remarkEdited) || (!homepageEdited && !homepage))
        return true;
    ProjectRow row = ProjectRow(QStringLiteral("tbl_project_health_sensor"))
                         .key(QStringLiteral("subnet_id"), subnetId)
                         .key(QStringLiteral("device_id"), deviceId)
                         .key(QStringLiteral("room_id"), 0)
                         .freshNumber(QStringLiteral("health_sensor_id"), [] { return nextFreeHealthSensorId(); });
    setColumn(row, QStringLiteral("health_sensor_remark"), remark, remarkEdited);
    return ProjectRowWriter::write([&] { return homepage ? put(row) : ProjectRowWriter::remove(row); });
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

// The rows of a light the device no longer has go; a channel without rows
// touches nothing.
bool removeLight(int subnetId, int deviceId, int channel)
{
    const ProjectRow row = ProjectRows::lightRow(subnetId, deviceId, channel);
    return !ProjectRowWriter::exists(row) || ProjectRowWriter::remove(row);
}

} // namespace

ProjectRow ProjectRows::shownLight(int subnetId, int deviceId, int channel)
{
    ProjectRow row = ProjectRows::lightRow(subnetId, deviceId, channel);
    const QString sql = QStringLiteral(
        "select id from tbl_project_light where subnet_id=? and device_id=? and channel=? order by id");
    const QVariantList key{subnetId, deviceId, channel};
    if (queryExists(sql, key))
        row.key(QStringLiteral("id"), queryInt(sql, QStringLiteral("id"), key));
    return row;
}

ProjectRow ProjectRows::lightRow(int subnetId, int deviceId, int channel)
{
    return ProjectRow(QStringLiteral("tbl_project_light"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("channel"), channel)
        .fresh(QStringLiteral("icon_name_of_light_on"), QStringLiteral("light_01_on"))
        .fresh(QStringLiteral("icon_name_of_light_off"), QStringLiteral("light_01_off"))
        .fresh(QStringLiteral("brightness"), 0)
        .fresh(QStringLiteral("fade"), 0)
        .fresh(QStringLiteral("original_type"), 0)
        .fresh(QStringLiteral("version"), QString(QLatin1String("")));
}

bool ProjectRows::rewriteLights(int subnetId, int deviceId, const QVector<int> &channels,
                                const QVector<LightRow> &lights)
{
    const auto lightOf = [&lights](int channel) -> const LightRow * {
        for (const LightRow &light : lights) {
            if (light.channel == channel)
                return &light;
        }
        return nullptr;
    };
    return ProjectRowWriter::write([&] {
        for (int channel : channels) {
            if (!lightOf(channel) && !removeLight(subnetId, deviceId, channel))
                return false;
        }
        for (const LightRow &light : lights) {
            ProjectRow row = shownLight(subnetId, deviceId, light.channel);
            setColumn(row, QStringLiteral("room_id"), light.roomId, light.roomEdited);
            setColumn(row, QStringLiteral("light_remark"), light.remark, light.remarkEdited);
            row.fresh(QStringLiteral("light_type"), light.lightType)
                .fresh(QStringLiteral("us_id"), light.usId)
                .fresh(QStringLiteral("rgb"), 0)
                .freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
            if (!put(row))
                return false;
        }
        return true;
    });
}

bool ProjectRows::replaceLights(int subnetId, int deviceId, const QVector<int> &channels,
                                const QVector<DeviceLight> &lights)
{
    return ProjectRowWriter::write([&] {
        QVector<int> covered;
        for (const DeviceLight &light : lights) {
            const QVector<int> parts = light.colour ? QVector<int>{1, 2, 3, 4} : QVector<int>{light.channel};
            // The four rows of a colour light share one light id: the one a
            // row of it has, else a fresh one, asked once.
            int lightId = 0;
            if (light.colour) {
                for (int channel : parts) {
                    if (lightId == 0)
                        lightId = queryInt(QStringLiteral("select light_id from tbl_project_light where subnet_id=? "
                                                          "and device_id=? and channel=? order by id"),
                                           QStringLiteral("light_id"), {subnetId, deviceId, channel});
                }
            }
            for (int channel : parts) {
                ProjectRow row = shownLight(subnetId, deviceId, channel);
                // What the user left alone stays as the row holds it (a part
                // that stands keeps its type, rgb and light id when another
                // part is added); a new row takes it all.
                setColumn(row, QStringLiteral("light_type"), light.lightType, light.typeChanged);
                setColumn(row, QStringLiteral("rgb"), light.colour ? channel : 0, light.typeChanged);
                setColumn(row, QStringLiteral("light_remark"), light.remark, light.remarkEdited);
                setColumn(row, QStringLiteral("room_id"), light.roomId, light.roomEdited);
                row.fresh(QStringLiteral("us_id"), 0);
                if (light.colour && lightId != 0)
                    setColumn(row, QStringLiteral("light_id"), lightId, light.typeChanged);
                else if (light.colour)
                    row.freshNumber(QStringLiteral("light_id"), [&lightId] { return lightId = nextFreeLightId(); });
                else
                    row.freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
                if (!put(row))
                    return false;
                covered << channel;
            }
        }
        // A channel that now has no light loses its rows.
        QStringList held;
        if (channels.isEmpty()) {
            queryIntTextList(QStringLiteral("select distinct channel from tbl_project_light where subnet_id=? and "
                                            "device_id=?"),
                             QStringLiteral("channel"), held, {subnetId, deviceId});
        }
        QVector<int> gone = channels;
        for (const QString &channel : qAsConst(held))
            gone << channel.toInt();
        for (int channel : qAsConst(gone)) {
            if (!covered.contains(channel) && !removeLight(subnetId, deviceId, channel))
                return false;
        }
        return true;
    });
}

int ProjectRows::lightRoom(int subnetId, int deviceId, int channel)
{
    const QString sql = channel > 0
        ? QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=? and channel=? "
                         "order by id")
        : QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=? order by id");
    const QVariantList values = channel > 0 ? QVariantList{subnetId, deviceId, channel} : QVariantList{subnetId, deviceId};
    return queryExists(sql, values) ? queryInt(sql, QStringLiteral("room_id"), values) : -1;
}
