// The places one thing holds alone, written out from the project's rules:
// a room plays one audio source; a room has one TV, box, player, projector
// and hotel unit each; the homepage shows one meter row.
#include "placesheld.h"

#include "conformancep6parts.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QSqlQuery>
#include <QVariant>

namespace Conformance {

namespace {

// The three tables that have a place held alone; placeHeldAlone gives no place for another table,
// so a new one needs its branch there too.
const QString audio = QStringLiteral("tbl_project_audio");
const QString universalSwitch = QStringLiteral("tbl_project_universal_switch");
const QString remote = QStringLiteral("tbl_project_remote_control");

// The universal switch types that stand for one appliance of a room (TV to
// projector) and the hotel services; 6 (a logic flag) and 7 (a panel
// message) are many to a room.
constexpr int lastHeldSwitchType = 5;
// The same number as lastHeldSwitchType, so the page's hotel unit and the standing one contend for
// a room, while a panel message falls past the limit.
constexpr int hotelUnit = 5;
constexpr int panelMessage = 7;

// Grows for as long as the program runs and is not set back between cases, so one step's share is
// the difference between two calls of placesHeldCompared.
int compared = 0;

// Names the owner of a row for a message: the zone and its device where the row has a zone device,
// else the device alone.
QString whoseRow(const QMap<QString, QString> &columns)
{
    const QString zoneDevice = columns.value(QStringLiteral("zone_device_id"));
    // A row without the column gives an empty text, and a row with no zone device may hold 0; both
    // are told by their device.
    if (!zoneDevice.isEmpty() && zoneDevice != QLatin1String("0"))
        return QStringLiteral("zone %1 of %2").arg(columns.value(QStringLiteral("zone_no")), P6::deviceOf(columns));
    return P6::deviceOf(columns);
}

} // namespace

// Adds two rows to each place, the homepage counted as room 0. With rooms 1 and 2 the places are
// 0, 1 and 2, so six rows are added, numbered 901 to 906, and *nextId moves on by six.
bool seedStandingSwitches(const QStringList &tables, int *nextId)
{
    if (!tables.contains(universalSwitch))
        return true;
    // Only a page whose device 2 of subnet 1 has a hotel unit needs rivals; for the others nothing
    // is added and the answer is still true.
    QSqlQuery own = workDatabase.execQuery(
        QStringLiteral("select count(*) from tbl_project_universal_switch where subnet_id=1 and device_id=2 and type=?"),
        {hotelUnit});
    if (!own.next() || own.value(0).toInt() == 0)
        return true;
    // The union puts in room 0, which has no row of its own to rely on, and drops it where it
    // would come twice.
    QSqlQuery rooms = workDatabase.execQuery(
        QStringLiteral("select room_id from tbl_project_room union select 0 order by 1"));
    // The rooms are read to the end before the first insert, so no insert runs in the middle of
    // the select.
    QVector<int> places;
    while (rooms.next())
        places << rooms.value(0).toInt();
    int number = 901;
    for (const int room : qAsConst(places)) {
        // Devices 9 and 10 are neither the page's device 2 nor each other, so each row counts as
        // another thing's. The unit should give way to the page's unit, the message should stay.
        const struct
        {
            int device;
            int type;
            int switchNo;
            const char *remark;
        } standing[] = {{9, hotelUnit, 0, "Standing unit"}, {10, panelMessage, 201, "Standing message"}};
        for (const auto &one : standing) {
            // The first insert that fails ends the seeding: rows added before it stay, and *nextId
            // has moved past the failed one as well.
            if (!workDatabase.execDML(
                    QStringLiteral("insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,"
                                   "device_id,universal_switch_no,type,room_id) values(?,?,?,1,?,?,?,?)"),
                    {(*nextId)++, number++, QStringLiteral("%1 %2").arg(QLatin1String(one.remark)).arg(room),
                     one.device, one.switchNo, one.type, room}))
                return false;
        }
    }
    return true;
}

// A universal switch of type 5 gives room_id and type, so a TV and a hotel unit share a room
// without conflict; one of type 6 or 7 gives nothing. The audio place is the room alone, whatever
// else the row says.
QStringList placeHeldAlone(const QString &table, const QMap<QString, QString> &row)
{
    if (table == audio)
        return {QStringLiteral("room_id")};
    if (table == remote)
        return {QStringLiteral("room_id"), QStringLiteral("type")};
    if (table == universalSwitch) {
        // toInt gives 0 for a missing or unreadable type, which would pass for the held type 0;
        // the flag keeps such a row out.
        bool number = false;
        const int type = row.value(QStringLiteral("type")).toInt(&number);
        if (number && type >= 0 && type <= lastHeldSwitchType)
            return {QStringLiteral("room_id"), QStringLiteral("type")};
    }
    return {};
}

// Both maps go from table to row id to the row's text. If row 12 of type 5 moves from room 1 to
// room 2, where row 40 of type 5 stands, its room_id differs from before, and row 40 matches it in
// room and type, so row 40 is reported. Rows that shared a place before the Save and did not move
// are left alone.
QStringList placesLeftShared(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                             const QMap<QString, QMap<qint64, QString>> &now)
{
    QStringList out;
    for (const QString &table : tables) {
        const QMap<qint64, QString> before = was.value(table);
        const QMap<qint64, QString> after = now.value(table);
        // Only rows that stand after the Save are walked, so a row the Save removed is no longer
        // in anyone's way.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QMap<QString, QString> placed = P6::columnsOf(it.value());
            const QStringList place = placeHeldAlone(table, placed);
            if (place.isEmpty())
                continue;
            // Put there by the Save: added, or moved from another place.
            bool moved = !before.contains(it.key());
            // An added row has no earlier text here, but moved is already true for it and the
            // columns are then not compared.
            const QMap<QString, QString> stood = P6::columnsOf(before.value(it.key()));
            for (const QString &column : place)
                moved = moved || stood.value(column) != placed.value(column);
            if (!moved)
                continue;
            // Counted before a rival is looked for, so a row that ends up alone in its place still
            // counts as compared.
            ++compared;
            // Every row of the table is tried, not only those that moved; two rows put in the same
            // place are therefore reported twice, once from each side.
            for (auto other = after.cbegin(); other != after.cend(); ++other) {
                if (other.key() == it.key())
                    continue;
                const QMap<QString, QString> beside = P6::columnsOf(other.value());
                bool same = true;
                for (const QString &column : place)
                    same = same && beside.value(column) == placed.value(column);
                if (same)
                    out << QStringLiteral("%1 row %2 of %3 still stands in room %4 beside row %5 of %6 that the Save "
                                          "put there")
                               .arg(table)
                               .arg(other.key())
                               .arg(whoseRow(beside), placed.value(QStringLiteral("room_id")))
                               .arg(it.key())
                               .arg(whoseRow(placed));
            }
        }
    }
    return out;
}

int placesHeldCompared()
{
    return compared;
}

// The row must say room 0 in so many characters: one without a room_id gives an empty text and is
// not taken from.
bool homepageTakenFrom(const QString &pageClass, const QString &row, const QMap<qint64, QString> &homepage)
{
    if (P6::columnsOf(row).value(QStringLiteral("room_id")) != QLatin1String("0"))
        return false;
    if (pageClass == QLatin1String("EnergyMeterTemplate0"))
        return true;
    if (pageClass != QLatin1String("EnergyMeterTemplate1"))
        return false;
    // One gateway row (type 2) in room 0 settles it for whichever row is asked about, since the
    // ticked meter then joins it and takes nothing.
    for (const QString &one : homepage) {
        const QMap<QString, QString> columns = P6::columnsOf(one);
        if (columns.value(QStringLiteral("room_id")) == QLatin1String("0")
            && columns.value(QStringLiteral("type")) == QLatin1String("2"))
            return false;
    }
    return true;
}

} // namespace Conformance
