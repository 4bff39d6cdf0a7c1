#include "projectrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSqlRecord>

#include <algorithm>
#include <memory>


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

// The ids of the rows a key names, lowest first.
QVector<int> idsOf(const ProjectRow &row)
{
    return rowIds(QStringLiteral("select id from ") + row.table + row.where() + QStringLiteral(" order by id"),
                  row.whereValues());
}

// The row's key alone (no column to set).
ProjectRow keyOf(const ProjectRow &row)
{
    ProjectRow key(row.table);
    for (const ProjectRow::Column &column : row.keys)
        key.key(column.first, column.second);
    key.keyClause(row.extraClause);
    return key;
}

// The key's one row goes: a key naming two rows is refused (the writer
// says which), as it is for a put.
bool removeOne(const ProjectRow &row)
{
    const ProjectRow key = keyOf(row);
    return ProjectRowWriter::update(key) && ProjectRowWriter::remove(key);
}

// The thing a row names, which the Save changes in these owned columns.
ProjectThing changing(const ProjectRow &row, const QStringList &columns)
{
    ProjectThing thing = ProjectThing::of(row);
    for (const QString &column : columns)
        thing.changes(column);
    return thing;
}

// The owned columns a Touched lets change, by what they are of the row.
QStringList touchedColumns(const ProjectRows::Touched &touched, const QString &room, const QString &remark,
                           const QString &type = QString())
{
    QStringList columns;
    if (touched.room)
        columns << room;
    if (touched.remark)
        columns << remark;
    if (touched.type && !type.isEmpty())
        columns << type;
    return columns;
}

// A room's name for the user, its number when the project has no name.
QString roomText(int roomId)
{
    const QString name = ProjectRows::roomName(roomId);
    return name.isEmpty() ? QString::number(roomId) : name;
}

// The homepage holds one security module: this one's row (its id and PINs
// kept), or a new one with area 1 and the default PINs; the homepage rows of
// other modules give it up. Caller runs the write under a cause placing it.
bool makeHomepageSecurity(int subnetId, int deviceId)
{
    const ProjectRow own = ProjectRows::securityHomepageRow(subnetId, deviceId);
    return ProjectRowWriter::giveUp(own, ProjectRows::homepageSecurityPlace())
        && put(ProjectRow(own)
                   .fresh(QStringLiteral("area_no"), 1)
                   .fresh(QStringLiteral("unlock_pwd"), ProjectRows::defaultUnlockPin())
                   .fresh(QStringLiteral("security_pwd"), ProjectRows::defaultSecurityPin()));
}

// The columns that say which player an audio row is, by kind: what a row
// taken over takes, and a new row too.
QVector<ProjectRow::Column> audioIdentity(int kind, int subnetId, int deviceId, int zoneNo)
{
    if (kind == 2 || kind == 3) {
        return {{QStringLiteral("zone_subnet_id"), subnetId}, {QStringLiteral("zone_device_id"), deviceId},
                {QStringLiteral("zone_no"), zoneNo},          {QStringLiteral("subnet_id"), 0},
                {QStringLiteral("device_id"), 0},             {QStringLiteral("music_type"), 2}};
    }
    return {{QStringLiteral("subnet_id"), subnetId}, {QStringLiteral("device_id"), deviceId},
            {QStringLiteral("music_type"), 0},       {QStringLiteral("zone_no"), 0},
            {QStringLiteral("zone_subnet_id"), 0},   {QStringLiteral("zone_device_id"), 0}};
}

// Who an audio row names, for the user: "Zone 2 of 1-40" or "1-9".
QString audioOwner(const QSqlRecord &row)
{
    const auto column = [&row](const char *name) { return row.value(QLatin1String(name)).toInt(); };
    if (column("music_type") == 2 || column("zone_no") > 0) {
        return QCoreApplication::translate("ProjectRows", "Zone %1 of %2-%3")
            .arg(column("zone_no"))
            .arg(column("zone_subnet_id"))
            .arg(column("zone_device_id"));
    }
    return QStringLiteral("%1-%2").arg(column("subnet_id")).arg(column("device_id"));
}

QString deviceOwner(const QSqlRecord &row)
{
    return QStringLiteral("%1-%2")
        .arg(row.value(QStringLiteral("subnet_id")).toInt())
        .arg(row.value(QStringLiteral("device_id")).toInt());
}

// The thing row names takes place (the other things standing there give it
// up), and its own row takes its owned columns, or is added.
bool takePlace(const ProjectRow &row, const ProjectPlace &place)
{
    return ProjectRowWriter::giveUp(row, place) && put(row);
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

ProjectRow ProjectRows::curtainRow(int subnetId, int deviceId)
{
    // The curtain in its room: a homepage tile of it (room 0) is another
    // place, which the app editor keeps.
    ProjectRow row = ProjectRow(QStringLiteral("tbl_project_curtain"))
                         .key(QStringLiteral("subnet_id"), subnetId)
                         .key(QStringLiteral("device_id"), deviceId)
                         .key(QStringLiteral("switch_no"), 1)
                         .keyClause(QStringLiteral(" and room_id<>0"))
                         .fresh(QStringLiteral("switch_no_2"), 0);
    return withCurtainStart(row);
}

ProjectRow ProjectRows::securityHomepageRow(int subnetId, int deviceId)
{
    return ProjectRow(QStringLiteral("tbl_project_security"))
        .key(QStringLiteral("room_id"), 0)
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId);
}

ProjectPlace ProjectRows::homepageSecurityPlace()
{
    return ProjectPlace(QStringLiteral("tbl_project_security"), 0).describedBy([](const QSqlRecord &row) {
        return QCoreApplication::translate("ProjectRows", "The security module %1").arg(deviceOwner(row));
    });
}

ProjectRow ProjectRows::securityTargetRow(int subnetId, int deviceId)
{
    return ProjectRow(QStringLiteral("tbl_project_security_easy_command"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .freshNumber(QStringLiteral("security_id"), [] { return nextFreeSecurityId(); });
}

ProjectRow ProjectRows::healthSensorTile(int subnetId, int deviceId)
{
    return ProjectRow(QStringLiteral("tbl_project_health_sensor"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("room_id"), 0)
        .freshNumber(QStringLiteral("health_sensor_id"), [] { return nextFreeHealthSensorId(); });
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

constexpr int messageType = 7;
constexpr int clearAllMessages = 200;

} // namespace

ProjectRow ProjectRows::messageRow(int subnetId, int deviceId, int messageNo)
{
    return universalSwitch(subnetId, deviceId, clearAllMessages + messageNo, messageType);
}

ProjectRow ProjectRows::audioRow(int kind, int subnetId, int deviceId, int zoneNo)
{
    const bool zonePlayer = kind == 2 || kind == 3;
    if (!zonePlayer && kind != 1)
        return ProjectRow(QString());
    ProjectRow row(QStringLiteral("tbl_project_audio"));
    const QVector<ProjectRow::Column> identity = audioIdentity(kind, subnetId, deviceId, zoneNo);
    // The first columns find the row (the zone by address and number, the
    // matrix by its address); the rest only a new row takes.
    const int keys = zonePlayer ? 3 : 2;
    for (int i = 0; i < identity.size(); ++i) {
        if (i < keys)
            row.key(identity.at(i).first, identity.at(i).second);
        else
            row.fresh(identity.at(i).first, identity.at(i).second);
    }
    for (const char *column : {"music_num", "file_num", "status", "volume", "audio_type", "arylic_type"})
        row.fresh(QString::fromLatin1(column), 0);
    for (const char *column :
         {"version", "nuvo_ip", "arylic_name", "arylic_local", "arylic_version", "arylic_mac", "arylic_ip"})
        row.fresh(QString::fromLatin1(column), QString(QLatin1String("")));
    return row;
}

ProjectRow ProjectRows::universalSwitchRow(int type, int subnetId, int deviceId)
{
    return ProjectRow(QStringLiteral("tbl_project_universal_switch"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("type"), type)
        .fresh(QStringLiteral("universal_switch_no"), 0)
        .freshNumber(QStringLiteral("universal_switch_id"), [] { return nextFreeUniversalSwitchId(); });
}

namespace {

// "tbl_x rows 4, 9": what the refusal names of one thing's rows.
template<class Id>
QString rowsOfOneThing(const QString &table, const QVector<Id> &ids)
{
    QStringList texts;
    for (Id id : ids)
        texts << QString::number(id);
    return QStringLiteral("%1 rows %2").arg(table, texts.join(QStringLiteral(", ")));
}

QString clashText(const QStringList &found)
{
    if (found.isEmpty())
        return QString();
    return QCoreApplication::translate("ProjectRows", "Nothing was saved: the project holds %1 of one thing.")
        .arg(found.join(QStringLiteral("; ")));
}

} // namespace

QString ProjectRows::clash(const QList<ProjectRow> &keys)
{
    QStringList found;
    for (const ProjectRow &key : keys) {
        if (key.table.isEmpty())
            continue;
        const QVector<int> ids = idsOf(key);
        // A key given twice (a number held and kept) names its rows once.
        if (ids.size() >= 2 && !found.contains(rowsOfOneThing(key.table, ids)))
            found << rowsOfOneThing(key.table, ids);
    }
    return clashText(found);
}

QString ProjectRows::clash(const QString &table, const QVector<qint64> &ids)
{
    return ids.size() < 2 ? QString() : clashText({rowsOfOneThing(table, ids)});
}

bool ProjectRows::rewriteCurtain(int subnetId, int deviceId, int roomId, int curtainType, const QString &remark,
                                 const Touched &touched)
{
    if (!touched.any())
        return true;
    ProjectRow row = curtainRow(subnetId, deviceId);
    setColumn(row, QStringLiteral("room_id"), roomId, touched.room);
    setColumn(row, QStringLiteral("curtain_type"), curtainType, touched.type);
    setColumn(row, QStringLiteral("curtain_remark"), remark, touched.remark);
    ProjectThing curtain =
        changing(row, touchedColumns(touched, QStringLiteral("room_id"), QStringLiteral("curtain_remark"),
                                     QStringLiteral("curtain_type")));
    // "N/A" picked takes the curtain out of the project.
    const bool removed = roomId < 0 && touched.room;
    if (removed)
        curtain.removable();
    return ProjectRowWriter::write(WriteCause::save().changed(curtain), [&] {
        if (roomId < 0)
            return !removed || removeOne(row);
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
    // Only the homepage is this page's: the module's rows in other rooms
    // are the project editor's, and so are the PINs the homepage keeps.
    const ProjectRow own = securityHomepageRow(subnetId, deviceId);
    WriteCause cause = WriteCause::save();
    if (homepageEdited && homepage) {
        // The homepage's one security module is this one now.
        const ProjectThing module = ProjectThing::of(own).changes(QStringLiteral("area_no"));
        cause.changed(module).places(module, homepageSecurityPlace());
    } else if (homepageEdited) {
        cause.changed(ProjectThing::of(own).removable());
    }
    // The module as a target of commands, while it has a remark.
    const ProjectRow target = securityTargetRow(subnetId, deviceId).owned(QStringLiteral("remark"), remark);
    if (remarkEdited) {
        ProjectThing named = changing(target, {QStringLiteral("remark")});
        if (remark.isEmpty())
            named.removable();
        cause.changed(named);
    }
    return ProjectRowWriter::write(cause, [&] {
        if (homepageEdited) {
            const bool placed = homepage ? makeHomepageSecurity(subnetId, deviceId) : removeOne(own);
            if (!placed)
                return false;
        }
        if (!remarkEdited)
            return true;
        return remark.isEmpty() ? removeOne(target) : put(target);
    });
}

bool ProjectRows::hasSecurityRow(int subnetId, int deviceId)
{
    return ProjectRowWriter::exists(securityHomepageRow(subnetId, deviceId));
}

bool ProjectRows::registerMessage(int subnetId, int deviceId, int messageNo, int roomId, const QString &remark,
                                  bool remarkEdited, bool roomEdited)
{
    if (!remarkEdited && !roomEdited)
        return true;
    ProjectRow message = messageRow(subnetId, deviceId, messageNo);
    setColumn(message, QStringLiteral("remark"), remark, remarkEdited);
    setColumn(message, QStringLiteral("room_id"), roomId, roomEdited);
    ProjectThing named = changing(message, touchedColumns(Touched{roomEdited, remarkEdited, false},
                                                           QStringLiteral("room_id"), QStringLiteral("remark")));
    const bool removed = roomId < 0 && roomEdited;
    if (removed)
        named.removable();
    return ProjectRowWriter::write(WriteCause::save().changed(named), [&] {
        if (roomId < 0)
            return !removed || removeOne(message);
        // Inserted before the message, so the two ids differ; one standing
        // is the app editor's as it is.
        if (!put(universalSwitch(subnetId, deviceId, clearAllMessages, messageType)
                     .fresh(QStringLiteral("remark"), QStringLiteral("Clear All Message"))
                     .fresh(QStringLiteral("room_id"), roomId)))
            return false;
        return put(message);
    });
}

bool ProjectRows::rewriteAudio(int kind, int subnetId, int deviceId, int zoneNo, int roomId, bool roomEdited,
                               QString *gaveUp)
{
    ProjectRow row = audioRow(kind, subnetId, deviceId, zoneNo);
    if (row.table.isEmpty() || !roomEdited)
        return true;
    row.owned(QStringLiteral("room_id"), roomId);
    ProjectThing player = changing(row, {QStringLiteral("room_id")});
    if (roomId < 0) {
        return ProjectRowWriter::write(WriteCause::save().changed(player.removable()),
                                       [&] { return removeOne(row); });
    }
    // A room plays one audio source: every other row of the room picked
    // goes, whatever player or zone it was.
    const ProjectPlace room = ProjectPlace(row.table, roomId).describedBy(audioOwner);
    const bool written = ProjectRowWriter::write(WriteCause::save().changed(player).places(player, room),
                                                 [&] { return takePlace(row, room); });
    const QString told = ProjectRowWriter::takeGivenUp();
    if (written && gaveUp)
        *gaveUp = told;
    return written;
}

bool ProjectRows::rewriteUniversalSwitch(int type, int subnetId, int deviceId, int roomId, const QString &remark,
                                         const Touched &touched, QString *gaveUp)
{
    if (!touched.room && !touched.remark)
        return true;
    ProjectRow row = universalSwitchRow(type, subnetId, deviceId);
    setColumn(row, QStringLiteral("remark"), remark, touched.remark);
    setColumn(row, QStringLiteral("room_id"), roomId, touched.room);
    ProjectThing unit = changing(row, touchedColumns(touched, QStringLiteral("room_id"), QStringLiteral("remark")));
    if (roomId < 0) {
        if (!touched.room)
            return true;
        return ProjectRowWriter::write(WriteCause::save().changed(unit.removable()), [&] { return removeOne(row); });
    }
    if (!touched.room)
        return ProjectRowWriter::write(WriteCause::save().changed(unit), [&] { return put(row); });
    // A room holds one switch of the type: another device's there gives it up.
    const ProjectPlace room =
        ProjectPlace(row.table, roomId).kind(QStringLiteral("type"), type).describedBy(deviceOwner);
    const bool written = ProjectRowWriter::write(WriteCause::save().changed(unit).places(unit, room),
                                                 [&] { return takePlace(row, room); });
    const QString told = ProjectRowWriter::takeGivenUp();
    if (written && gaveUp)
        *gaveUp = told;
    return written;
}

bool ProjectRows::rewriteHealthSensor(int subnetId, int deviceId, bool homepage, bool homepageEdited,
                                      const QString &remark, bool remarkEdited)
{
    // A tile the user left off stays off; one left on takes an edited remark.
    if ((!homepageEdited && !remarkEdited) || (!homepageEdited && !homepage))
        return true;
    ProjectRow row = healthSensorTile(subnetId, deviceId);
    setColumn(row, QStringLiteral("health_sensor_remark"), remark, remarkEdited);
    ProjectThing tile = changing(row, {QStringLiteral("health_sensor_remark")});
    if (!homepage)
        tile.removable();
    return ProjectRowWriter::write(WriteCause::save().changed(tile),
                                   [&] { return homepage ? put(row) : removeOne(row); });
}

bool ProjectRows::healthSensorOnHomepage(int subnetId, int deviceId)
{
    return ProjectRowWriter::exists(healthSensorTile(subnetId, deviceId));
}

int ProjectRows::universalSwitchRoom(int type, int subnetId, int deviceId)
{
    const QString sql = QStringLiteral(
        "select room_id from tbl_project_universal_switch where subnet_id=? and device_id=? and type=? order by id");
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
                                       "device_id=? and universal_switch_no=? and type=7 order by id");
    const QVariantList key{subnetId, deviceId, 200 + messageNo};
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("room_id"), key) : -1;
}

int ProjectRows::audioRoom(int kind, int subnetId, int deviceId, int zoneNo)
{
    const ProjectRow row = audioRow(kind, subnetId, deviceId, zoneNo);
    if (row.table.isEmpty())
        return -1;
    const QString sql =
        QStringLiteral("select room_id from tbl_project_audio") + row.where() + QStringLiteral(" order by id");
    return queryExists(sql, row.whereValues()) ? queryInt(sql, QStringLiteral("room_id"), row.whereValues()) : -1;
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

// Where the shown light of a channel is looked for, and in which order: a
// room light before the homepage tile, where the page offers the homepage.
QString shownOrder(bool homepageIsRoom)
{
    return homepageIsRoom ? QStringLiteral(" order by room_id=0, id") : QStringLiteral(" and room_id<>0 order by id");
}

// The shown light's id of a channel (of any channel when channel is 0); 0
// when none.
int shownLightId(int subnetId, int deviceId, int channel, bool homepageIsRoom)
{
    QString sql = QStringLiteral("select id from tbl_project_light where subnet_id=? and device_id=?");
    QVariantList key{subnetId, deviceId};
    if (channel > 0) {
        sql += QStringLiteral(" and channel=?");
        key << channel;
    }
    sql += shownOrder(homepageIsRoom);
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("id"), key) : 0;
}

bool stands(const ProjectRow &row)
{
    return row.keyValue(QStringLiteral("id")).isValid();
}

// A channel's light the user picked a room for, as the homepage notes
// follow it: onto the homepage, or off it (another room, "N/A") from the
// row it stood in (0: none).
struct HomepagePick
{
    int channel = 0;
    bool onto = false;
    qint64 rowId = 0;
};

// The channel's light of row: onto the homepage where roomId is 0 and the
// page offers it.
HomepagePick homepagePick(const ProjectRow &row, int channel, int roomId, bool homepageIsRoom)
{
    return {channel, homepageIsRoom && roomId == 0, stands(row) ? row.keyValue(QStringLiteral("id")).toLongLong() : 0};
}

// The lights' rows that go, then those put, in one Save under cause. The
// homepage notes follow the picks in the same transaction: a light the
// Save moved or made on the homepage is the device's, noted; a light the
// Save took off it is noted no more.
bool writeLights(const WriteCause &cause, const QList<ProjectRow> &removed, const QList<ProjectRow> &written,
                 int subnetId, int deviceId, const QVector<HomepagePick> &picks)
{
    if (removed.isEmpty() && written.isEmpty())
        return true;
    return ProjectRowWriter::write(cause, [&] {
        QVector<QVector<int>> tilesBefore;
        for (const HomepagePick &pick : picks)
            tilesBefore << (pick.onto ? ProjectRows::homepageTileIds(subnetId, deviceId, pick.channel) : QVector<int>());
        for (const ProjectRow &row : removed) {
            if (!removeOne(row))
                return false;
        }
        for (const ProjectRow &row : written) {
            if (!put(row))
                return false;
        }
        for (int i = 0; i < picks.size(); ++i) {
            const HomepagePick &pick = picks.at(i);
            if (!pick.onto) {
                if (pick.rowId > 0 && !HomepageLightNotes::note(subnetId, deviceId, QString(), pick.rowId, false))
                    return false;
                continue;
            }
            for (int id : ProjectRows::homepageTileIds(subnetId, deviceId, pick.channel)) {
                if (!tilesBefore.at(i).contains(id) && !HomepageLightNotes::note(subnetId, deviceId, QString(), id, true))
                    return false;
            }
        }
        return true;
    });
}

// Of a channel's homepage rows, the first this program put there itself
// (see HomepageLightNotes); 0: none, every tile is the app editor's.
int lightPutOnHomepage(int subnetId, int deviceId, int channel)
{
    const QVector<qint64> noted = HomepageLightNotes::ofAddress(subnetId, deviceId);
    for (int id : ProjectRows::homepageTileIds(subnetId, deviceId, channel)) {
        if (noted.contains(id))
            return id;
    }
    return 0;
}

} // namespace

ProjectRow ProjectRows::shownLight(int subnetId, int deviceId, int channel, bool homepageIsRoom)
{
    ProjectRow row = ProjectRows::lightRow(subnetId, deviceId, channel);
    // Two room lights of one channel: the page cannot tell which is its
    // own, so the key names both and a Save of it is refused.
    const QString rooms = QStringLiteral("select count(*) as n from tbl_project_light where subnet_id=? and "
                                         "device_id=? and channel=? and room_id<>0");
    if (channel > 0 && queryInt(rooms, QStringLiteral("n"), {subnetId, deviceId, channel}) > 1)
        return row.keyClause(QStringLiteral(" and room_id<>0"));
    const int id = shownLightId(subnetId, deviceId, channel, homepageIsRoom);
    if (id > 0)
        row.key(QStringLiteral("id"), id);
    else if (!homepageIsRoom)
        row.keyClause(QStringLiteral(" and room_id<>0"));
    return row;
}

QVector<int> ProjectRows::homepageTileIds(int subnetId, int deviceId, int channel)
{
    return rowIds(QStringLiteral("select id from tbl_project_light where subnet_id=? and device_id=? and channel=? "
                                 "and room_id=0 order by id"),
                  {subnetId, deviceId, channel});
}

ProjectRow ProjectRows::placedLight(int subnetId, int deviceId, int channel, int roomId, bool roomEdited,
                                    bool homepageIsRoom)
{
    if (!roomEdited || roomId <= 0)
        return shownLight(subnetId, deviceId, channel, homepageIsRoom);
    // A room picked is the room light's: a homepage tile stays where it is.
    // The light this program put on the homepage is no tile: where the
    // channel has no room light, it goes back to the room as it is.
    const int putThere = homepageIsRoom && lightRoom(subnetId, deviceId, channel, false) < 0
                             ? lightPutOnHomepage(subnetId, deviceId, channel)
                             : 0;
    if (putThere > 0)
        return lightRow(subnetId, deviceId, channel).key(QStringLiteral("id"), putThere);
    return shownLight(subnetId, deviceId, channel, false);
}

QString ProjectRows::homepageRefusal(int subnetId, int deviceId, const QVector<RoomPick> &picks,
                                     bool homepageIsRoom)
{
    if (!homepageIsRoom)
        return QString();
    for (const RoomPick &pick : picks) {
        if (!pick.roomEdited || pick.roomId != 0)
            continue;
        const int room = lightRoom(subnetId, deviceId, pick.channel, false);
        const QVector<int> tiles = homepageTileIds(subnetId, deviceId, pick.channel);
        if (room < 0 || tiles.isEmpty())
            continue;
        const QString name = roomName(room);
        return QCoreApplication::translate(
                   "ProjectRows", "Nothing was saved: channel %1 is on the homepage already as tbl_project_light "
                                  "row %2; its light stays in %3.")
            .arg(pick.channel)
            .arg(tiles.first())
            .arg(name.isEmpty() ? QString::number(room) : name);
    }
    return QString();
}

ProjectRows::HomepageChange ProjectRows::homepageChange(int subnetId, int deviceId, const QVector<RoomPick> &picks,
                                                        bool homepageIsRoom)
{
    HomepageChange change;
    for (const RoomPick &pick : picks) {
        if (!pick.roomEdited)
            continue;
        const ProjectRow row = placedLight(subnetId, deviceId, pick.channel, pick.roomId, true, homepageIsRoom);
        const bool standing = stands(row);
        const int before = standing ? queryInt(QStringLiteral("select room_id from tbl_project_light where id=?"),
                                               QStringLiteral("room_id"), {row.keyValue(QStringLiteral("id"))})
                                    : -1;
        if (standing && before == 0 && pick.roomId != 0)
            ++change.leaving;
        else if (pick.roomId == 0 && (!standing || before != 0))
            ++change.arriving;
    }
    return change;
}

QString ProjectRows::homepageLimitText()
{
    return QCoreApplication::translate("ProjectRows", "The number of lights in the homepage exceeds the limit(12)!");
}

QString ProjectRows::homepageSaveRefusal(int subnetId, int deviceId, const QVector<RoomPick> &picks,
                                         bool homepageIsRoom)
{
    const QString beside = homepageRefusal(subnetId, deviceId, picks, homepageIsRoom);
    if (!beside.isEmpty() || !homepageIsRoom)
        return beside;
    const HomepageChange change = homepageChange(subnetId, deviceId, picks, homepageIsRoom);
    return homepageLightsWithinLimit(change.leaving, change.arriving) ? QString() : homepageLimitText();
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

QList<ProjectRow> ProjectRows::lightKeys(int subnetId, int deviceId, const QVector<LightRow> &lights,
                                         bool homepageIsRoom)
{
    QList<ProjectRow> keys;
    for (const LightRow &light : lights) {
        if (light.remarkEdited || light.roomEdited)
            keys << placedLight(subnetId, deviceId, light.channel, light.roomId, light.roomEdited, homepageIsRoom);
    }
    return keys;
}

bool ProjectRows::rewriteLights(int subnetId, int deviceId, const QVector<LightRow> &lights, bool homepageIsRoom)
{
    // What each light's Save does to its shown row, and the thing the user
    // changed there, taken before the write.
    QList<ProjectRow> removed;
    QList<ProjectRow> written;
    WriteCause cause = WriteCause::save();
    // The homepage and a room are two places, and the homepage holds its
    // limit of lights (the job refuses the Save first; the project may
    // have changed since).
    if (!homepageSaveRefusal(subnetId, deviceId, roomPicks(lights), homepageIsRoom).isEmpty())
        return false;
    QVector<HomepagePick> picks;
    for (const LightRow &light : lights) {
        ProjectRow row =
            placedLight(subnetId, deviceId, light.channel, light.roomId, light.roomEdited, homepageIsRoom);
        if (light.roomEdited)
            picks << homepagePick(row, light.channel, light.roomId, homepageIsRoom);
        if (light.roomId < 0) {
            // "N/A" picked: the room light goes; nothing else touched.
            if (light.roomEdited && stands(row)) {
                removed << row;
                cause.changed(ProjectThing::of(row).removable());
            }
            continue;
        }
        // Only a room picked makes a new light.
        if (!stands(row) && !light.roomEdited)
            continue;
        if (!light.roomEdited && !light.remarkEdited)
            continue;
        setColumn(row, QStringLiteral("room_id"), light.roomId, light.roomEdited);
        setColumn(row, QStringLiteral("light_remark"), light.remark, light.remarkEdited);
        row.fresh(QStringLiteral("light_type"), light.lightType)
            .fresh(QStringLiteral("us_id"), light.usId)
            .fresh(QStringLiteral("rgb"), 0)
            .freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
        if (stands(row))
            cause.changed(changing(row, touchedColumns(Touched{light.roomEdited, light.remarkEdited, false},
                                                       QStringLiteral("room_id"), QStringLiteral("light_remark"))));
        written << row;
    }
    return writeLights(cause, removed, written, subnetId, deviceId, picks);
}

bool ProjectRows::replaceLights(int subnetId, int deviceId, const QVector<DeviceLight> &lights, bool homepageIsRoom)
{
    if (!homepageSaveRefusal(subnetId, deviceId, roomPicks(lights), homepageIsRoom).isEmpty())
        return false;
    QList<ProjectRow> removed;
    QList<ProjectRow> written;
    WriteCause cause = WriteCause::save();
    QVector<HomepagePick> picks;
    for (const DeviceLight &light : lights) {
        const QVector<int> parts = light.colour ? QVector<int>{1, 2, 3, 4} : QVector<int>{light.channel};
        QList<ProjectRow> shown;
        for (int channel : parts) {
            shown << placedLight(subnetId, deviceId, channel, light.roomId, light.roomEdited, homepageIsRoom);
            if (light.roomEdited)
                picks << homepagePick(shown.last(), channel, light.roomId, homepageIsRoom);
        }
        if (light.roomId < 0) {
            // "N/A" picked: the light's room rows go; its homepage tiles stay.
            if (!light.roomEdited)
                continue;
            for (const ProjectRow &row : qAsConst(shown)) {
                if (stands(row)) {
                    removed << row;
                    cause.changed(ProjectThing::of(row).removable());
                }
            }
            continue;
        }
        if (!light.roomEdited && !light.remarkEdited && !light.typeChanged)
            continue;
        // The four rows of a colour light share one light id: the one a
        // shown part has, else a fresh one.
        int lightId = 0;
        for (const ProjectRow &row : qAsConst(shown)) {
            if (light.colour && lightId == 0 && stands(row))
                lightId = queryInt(QStringLiteral("select light_id from tbl_project_light where id=?"),
                                   QStringLiteral("light_id"), {row.keyValue(QStringLiteral("id"))});
        }
        // A colour light's parts added share the light id asked once.
        auto freshColourId = std::make_shared<int>(0);
        QStringList changed;
        if (light.typeChanged)
            changed << QStringLiteral("light_type") << QStringLiteral("rgb") << QStringLiteral("light_id");
        if (light.remarkEdited)
            changed << QStringLiteral("light_remark");
        if (light.roomEdited)
            changed << QStringLiteral("room_id");
        // A room picked moves the parts that stand; only a light with none
        // is made whole by it. A comment alone adds no part either.
        const bool anyStands = std::any_of(shown.cbegin(), shown.cend(), stands);
        for (int i = 0; i < parts.size(); ++i) {
            ProjectRow row = shown.at(i);
            if (!stands(row) && !light.typeChanged && !(light.roomEdited && !anyStands))
                continue;
            const int channel = parts.at(i);
            // What the user left alone stays as the row holds it (a part
            // that stands keeps its type, rgb and light id when another part
            // is added); a new row takes it all.
            setColumn(row, QStringLiteral("light_type"), light.lightType, light.typeChanged);
            setColumn(row, QStringLiteral("rgb"), light.colour ? channel : 0, light.typeChanged);
            setColumn(row, QStringLiteral("light_remark"), light.remark, light.remarkEdited);
            setColumn(row, QStringLiteral("room_id"), light.roomId, light.roomEdited);
            row.fresh(QStringLiteral("us_id"), 0);
            if (light.colour && lightId != 0) {
                setColumn(row, QStringLiteral("light_id"), lightId, light.typeChanged);
            } else if (light.colour) {
                row.freshNumber(QStringLiteral("light_id"), [freshColourId] {
                    if (*freshColourId == 0)
                        *freshColourId = nextFreeLightId();
                    return *freshColourId;
                });
            } else {
                row.freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
            }
            if (stands(row))
                cause.changed(changing(row, changed));
            written << row;
        }
    }
    return writeLights(cause, removed, written, subnetId, deviceId, picks);
}

int ProjectRows::colourLightRoom(int subnetId, int deviceId)
{
    const QString sql = QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=? and "
                                       "channel between 1 and 4 and room_id<>0 order by id");
    const QVariantList key{subnetId, deviceId};
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("room_id"), key) : -1;
}

int ProjectRows::lightRoom(int subnetId, int deviceId, int channel, bool homepageIsRoom)
{
    const int id = shownLightId(subnetId, deviceId, channel, homepageIsRoom);
    return id > 0 ? queryInt(QStringLiteral("select room_id from tbl_project_light where id=?"),
                             QStringLiteral("room_id"), {id})
                  : -1;
}

QVector<ProjectRows::RoomPick> ProjectRows::roomPicks(const QVector<LightRow> &lights)
{
    QVector<RoomPick> picks;
    for (const LightRow &light : lights)
        picks << RoomPick{light.channel, light.roomId, light.roomEdited};
    return picks;
}

QVector<ProjectRows::RoomPick> ProjectRows::roomPicks(const QVector<DeviceLight> &lights)
{
    QVector<RoomPick> picks;
    for (const DeviceLight &light : lights) {
        if (!light.colour)
            picks << RoomPick{light.channel, light.roomId, light.roomEdited};
    }
    return picks;
}
