#include "deviceaddressrows.h"

#include "cppsqlite3db.h"
#include "workingschema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

using Address = DeviceAddressRows::Address;

// The project tables that name a device by an address column pair; the
// meter rows (the homepage's and the rooms'), which list their meters in
// texts, sit at their place.
struct AddressColumns
{
    const char *table;
    const char *subnetColumn;
    const char *deviceColumn;
};

const AddressColumns projectAddressColumns[] = {
    {"tbl_project_air_conditioner", "subnet_id", "device_id"},
    {"tbl_project_appliance", "subnet_id", "device_id"},
    {"tbl_project_area", "subnet_id", "device_id"},
    {"tbl_project_audio", "subnet_id", "device_id"},
    {"tbl_project_bms", "subnet_id", "device_id"},
    {"tbl_project_curtain", "subnet_id", "device_id"},
    {"tbl_project_health_sensor", "subnet_id", "device_id"},
    {"tbl_project_light", "subnet_id", "device_id"},
    {"tbl_project_mood_air_conditioner_status", "subnet_id", "device_id"},
    {"tbl_project_mood_audio_status", "subnet_id", "device_id"},
    {"tbl_project_mood_command", "subnet_id", "device_id"},
    {"tbl_project_mood_curtain_status", "subnet_id", "device_id"},
    {"tbl_project_mood_light_status", "subnet_id", "device_id"},
    {"tbl_project_network", "subnet_id", "device_id"},
    {"tbl_project_power_meter", nullptr, nullptr},
    {"tbl_project_relay_shutters", "subnet_id", "device_id"},
    {"tbl_project_remote_control", "subnet_id", "device_id"},
    {"tbl_project_scene", "subnet_id", "device_id"},
    {"tbl_project_security", "subnet_id", "device_id"},
    {"tbl_project_security_easy_command", "subnet_id", "device_id"},
    {"tbl_project_sensor", "subnet_id", "device_id"},
    {"tbl_project_tv", "subnet_id", "device_id"},
    {"tbl_project_universal_switch", "subnet_id", "device_id"},
    {"tbl_project_water_manager", "water_meter_subnet_id", "water_meter_device_id"},
    {"tbl_project_water_manager", "water_temp_subnet_id", "water_temp_device_id"},
    {"tbl_project_water_manager", "water_tank_subnet_id", "water_tank_device_id"},
    {"tbl_project_water_manager", "water_pump_subnet_id", "water_pump_device_id"},
    {"tbl_project_weather", "subnet_id", "device_id"},
    {"tbl_project_weather", "server_subnet_id", "server_device_id"},
};

// A decimal number at the start of text, the way "%d" reads it; false when there is none.
bool scanInt(const QString &text, int &pos, int &value)
{
    int i = pos;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    int sign = 1;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        sign = text.at(i) == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    const int digits = i;
    qint64 number = 0;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        number = qMin<qint64>(number * 10 + (text.at(i).unicode() - '0'), 0x7FFFFFFF);
        ++i;
    }
    if (i == digits)
        return false;
    value = int(sign * number);
    pos = i;
    return true;
}

// Up to count numbers separated by "_" ("%d_%d_%d"); how many were read.
int scanMeterNumbers(const QString &text, int count, int *values)
{
    int pos = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != QLatin1Char('_'))
                return i;
            ++pos;
        }
        if (!scanInt(text, pos, values[i]))
            return i;
    }
    return count;
}

// The meters a meter row names, by place. A type-1 row lists three
// ("%d_%d_%d" in both texts), a type-2 row two; any other row, and a listed
// type whose texts hold no "_", names the one meter its texts start with.
// A row whose texts do not hold all their numbers names none.
QVector<Address> readMeter(int type, const QString &subnets, const QString &devices)
{
    QVector<Address> meters;
    const int count = type == 1 ? 3 : type == 2 ? 2 : 1;
    if (count > 1 && subnets.contains(QLatin1Char('_')) && devices.contains(QLatin1Char('_'))) {
        int subnetIds[3] = {0, 0, 0};
        int deviceIds[3] = {0, 0, 0};
        if (scanMeterNumbers(subnets, count, subnetIds) == count
            && scanMeterNumbers(devices, count, deviceIds) == count) {
            for (int i = 0; i < count; ++i)
                meters << Address(subnetIds[i], deviceIds[i]);
        }
        return meters;
    }
    int pos = 0;
    int subnet = 0;
    int device = 0;
    const bool readSubnet = scanInt(subnets, pos, subnet);
    pos = 0;
    if (readSubnet && scanInt(devices, pos, device))
        meters << Address(subnet, device);
    return meters;
}

// The texts of those meters: "%d" of each number, joined by "_".
void writeMeter(const QVector<Address> &meters, QString &subnets, QString &devices)
{
    QStringList subnetTexts;
    QStringList deviceTexts;
    for (const Address &meter : meters) {
        subnetTexts << QString::number(meter.first);
        deviceTexts << QString::number(meter.second);
    }
    subnets = subnetTexts.join(QLatin1Char('_'));
    devices = deviceTexts.join(QLatin1Char('_'));
}

QVector<qint64> idsOf(QSqlQuery query)
{
    QVector<qint64> ids;
    while (query.next())
        ids << query.value(0).toLongLong();
    return ids;
}

// Only the GUI thread moves devices: no lock.
QVector<DeviceAddressRows> held;
int hold = 0;

} // namespace

DeviceAddressRows DeviceAddressRows::take(CppSQLite3DB &db, const Address &address)
{
    DeviceAddressRows rows;
    rows.at = address;
    const QVariantList where = {address.first, address.second};
    rows.online =
        idsOf(db.execQuery(QStringLiteral("select id from tbl_online where subnet_id=? and dev_id=?"), where));
    const int count = int(sizeof(projectAddressColumns) / sizeof(projectAddressColumns[0]));
    for (int pair = 0; pair < count; ++pair) {
        const AddressColumns &columns = projectAddressColumns[pair];
        if (columns.subnetColumn) {
            const QVector<qint64> ids = idsOf(db.execQuery(QStringLiteral("select id from %1 where %2=? and %3=?")
                                                               .arg(QLatin1String(columns.table),
                                                                    QLatin1String(columns.subnetColumn),
                                                                    QLatin1String(columns.deviceColumn)),
                                                           where));
            if (!ids.isEmpty())
                rows.pairs << PairRows{pair, ids};
            continue;
        }
        // The homepage's meter row and every room's: each by its own type and texts.
        QSqlQuery query = db.execQuery(
            QStringLiteral("select id,type,subnet_id,device_id from tbl_project_power_meter order by id"));
        while (query.next()) {
            const QVector<Address> meters =
                readMeter(query.value(1).toInt(), query.value(2).toString(), query.value(3).toString());
            QVector<int> places;
            for (int place = 0; place < meters.size(); ++place) {
                if (meters.at(place) == address)
                    places << place;
            }
            if (!places.isEmpty())
                rows.meters << MeterPlaces{query.value(0).toLongLong(), places};
        }
    }
    // Made where first needed: a database without the table holds no note.
    const QString &notes = zigbeeRowDevicesTable().name;
    if (db.tableExists(notes))
        rows.notes = idsOf(db.execQuery(
            QStringLiteral("select id from %1 where subnet_id=? and device_id=?").arg(notes), where));
    return rows;
}

bool DeviceAddressRows::named(CppSQLite3DB &db, const Address &address)
{
    return !take(db, address).isEmpty();
}

void DeviceAddressRows::moveProjectRows(CppSQLite3DB &db, const Address &to) const
{
    for (const PairRows &rows : pairs) {
        const AddressColumns &columns = projectAddressColumns[rows.pair];
        const QString sql = QStringLiteral("update %1 set %2=?,%3=? where id=? and %2=? and %3=?")
                                .arg(QLatin1String(columns.table), QLatin1String(columns.subnetColumn),
                                     QLatin1String(columns.deviceColumn));
        for (const qint64 id : rows.ids)
            db.execDML(sql, {to.first, to.second, id, at.first, at.second});
    }
    for (const MeterPlaces &row : meters) {
        QSqlQuery query = db.execQuery(
            QStringLiteral("select type,subnet_id,device_id from tbl_project_power_meter where id=?"), {row.id});
        if (!query.next())
            continue;
        QVector<Address> numbers =
            readMeter(query.value(0).toInt(), query.value(1).toString(), query.value(2).toString());
        bool moved = false;
        for (const int place : row.places) {
            if (place < numbers.size() && numbers.at(place) == at) {
                numbers[place] = to;
                moved = true;
            }
        }
        if (!moved)
            continue;
        QString subnets;
        QString devices;
        writeMeter(numbers, subnets, devices);
        db.execDML(QStringLiteral("update tbl_project_power_meter set subnet_id=?,device_id=? where id=?"),
                   {subnets, devices, row.id});
    }
    const QString noteMove = QStringLiteral("update %1 set subnet_id=?,device_id=? where id=? and subnet_id=? and "
                                            "device_id=?")
                                 .arg(zigbeeRowDevicesTable().name);
    for (const qint64 id : notes)
        db.execDML(noteMove, {to.first, to.second, id, at.first, at.second});
}

int DeviceAddressRows::holdForSave(CppSQLite3DB &db, const QVector<Address> &moving,
                                    const QHash<Address, int> &staying, const QHash<Address, int> &rowsTaker)
{
    held.clear();
    QHash<Address, int> movers;
    for (const Address &from : moving)
        ++movers[from];
    QHash<Address, int> handed;
    for (int place = 0; place < moving.size(); ++place) {
        const Address &from = moving.at(place);
        DeviceAddressRows rows = take(db, from);
        const bool shared = staying.contains(from) || movers.value(from) > 1;
        if (shared && rowsTaker.value(from, -1) != place) {
            rows.pairs.clear();
            rows.meters.clear();
            rows.notes.clear();
        }
        // Of several devices at one address, each moving one takes one
        // tbl_online row, so that the others stay listed there until they
        // move, or for good.
        if (shared) {
            const int index = rows.online.size() - movers.value(from) + handed[from]++;
            rows.online = index >= staying.value(from) ? rows.online.mid(index, 1) : QVector<qint64>();
        }
        held << rows;
    }
    return ++hold;
}

bool DeviceAddressRows::takeHeld(const Address &from, DeviceAddressRows &rows)
{
    for (int i = 0; i < held.size(); ++i) {
        if (held.at(i).at == from) {
            rows = held.takeAt(i);
            return true;
        }
    }
    return false;
}

QVector<qint64> DeviceAddressRows::heldOnlineIds()
{
    QVector<qint64> ids;
    for (const DeviceAddressRows &rows : qAsConst(held))
        ids << rows.online;
    return ids;
}

void DeviceAddressRows::releaseHeld()
{
    held.clear();
}

void DeviceAddressRows::releaseHeld(int save)
{
    if (save == hold)
        held.clear();
}
