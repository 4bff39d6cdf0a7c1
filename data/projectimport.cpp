/*
 * Replaces the project in the working database with the one read from a project file.
 * importProjectFile first refuses what it cannot use, with fileKind choosing the layout and
 * isProjectFile checking the tables. One transaction then empties the old project and copies the
 * device list, the network row and the tables of projectTables, mostly through copyRows. The flag
 * readable runs through all these steps, and once it is false the transaction is given up. The
 * network settings also live in memory, which no rollback reaches, so they are saved beforehand
 * and put back by hand on failure.
 */
#include "projectimport.h"

#include "conversionvalues.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "passwordprotection.h"
#include "projectclearing.h"
#include "queryhelpers.h"
#include "workingdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QVector>
#include <QtDebug>

#include <functional>
#include <memory>

namespace {

// Each copied into the working table of the same name, column by column.
const ProjectTableCopy projectTables[] = {
    {"tbl_project_air_conditioner",
     "air_conditioner_no i, air_conditioner_type i, remark t, subnet_id i, device_id i, "
     "channel i, status i, mode i, speed i, current_temperature i, current_cool_temperature i, "
     "current_heat_temperature i, current_auto_temperature i, current_dry_temperature i, "
     "temperature_unit i, function t, high_limit t, low_limit t, room_temperature i, "
     "room_temperature_type i, original_type i, version t, room_id i"},
    {"tbl_project_appliance",
     "appliance_id i, appliance_remark t, subnet_id i, device_id i, channel i, "
     "appliance_image_name t, brightness i, original_type i, room_id i"},
    {"tbl_project_area",
     "area_id i, subnet_id i, device_id i, area_no i, area_remark t, scene_type i"},
    {"tbl_project_audio",
     "room_id i, subnet_id i, device_id i, music_num i, file_num i, status i, volume i, "
     "audio_type i, version t, music_type i, nuvo_ip t, arylic_name t, arylic_type i, "
     "arylic_local t, arylic_version t, arylic_mac t, arylic_ip t, zone_no i, zone_subnet_id i, "
     "zone_device_id i"},
    {"tbl_project_bms",
     "bms_id i, bms_type i, bms_remark t, icon_name t, subnet_id i, device_id i, channel i, "
     "unit t, measure_low r, measure_high r, min_value r, max_value r, open t, close t, room_id i"},
    {"tbl_project_curtain",
     "curtain_id i, curtain_type i, curtain_remark t, subnet_id i, device_id i, switch_no i, "
     "switch_no_2 i, switch_no_3 i, icon_name t, reverse_control i, percentage i, "
     "original_type i, version t, tuya_id t, connect_stop i, room_id i"},
    {"tbl_project_health_sensor",
     "health_sensor_id i, health_sensor_remark t, subnet_id i, device_id i, room_id i"},
    {"tbl_project_light",
     "light_id i, light_type i, light_remark t, subnet_id i, device_id i, channel i, "
     "icon_name_of_light_on t, icon_name_of_light_off t, brightness i, us_id i, fade i, rgb i, "
     "original_type i, version t, room_id i"},
    {"tbl_project_mood",
     "mood_id i, mood_name t, mood_icon_name t, light_bool i, ac1_bool i, ac2_bool i, "
     "floor_heat_bool i, curtain_bool i, audio_bool i, diy_bool i, room_id i"},
    {"tbl_project_mood_air_conditioner_status",
     "mood_id i, air_conditioner_no i, air_conditioner_type i, remark t, subnet_id i, "
     "device_id i, channel i, status i, mode i, speed i, current_temperature i, "
     "current_cool_temperature i, current_heat_temperature i, current_auto_temperature i, "
     "current_dry_temperature i, temperature_unit i, original_type i, room_id i"},
    {"tbl_project_mood_audio_status",
     "mood_id i, file_num i, status i, volume i, audio_type i, music_num i, subnet_id i, "
     "device_id i, room_id i"},
    {"tbl_project_mood_command",
     "command_id i, mood_id i, subnet_id i, device_id i, command_type i, prm1 i, prm2 i, prm3 i, "
     "prm4 i, room_id i"},
    {"tbl_project_mood_curtain_status",
     "mood_id i, curtain_id i, curtain_type i, subnet_id i, device_id i, switch_no i, "
     "switch_no_2 i, switch_no_3 i, reverse_control i, percentage i, tuya_id t, connect_stop i, "
     "room_id i"},
    {"tbl_project_mood_light_status",
     "mood_id i, light_id i, light_type i, light_remark t, subnet_id i, device_id i, channel i, "
     "icon_name_of_light_on t, icon_name_of_light_off t, brightness i, us_id i, fade i, rgb i, "
     "original_type i, room_id i"},
    {"tbl_project_network",
     "subnet_id i, device_id i, ip_port_mac t, password t, server_ip t, domain_name t, "
     "celluar_data_switch i, priority i, house_name t, priority_server i, version t, "
     "original_type i, project_subnet_id t, project_device_id t, server_type i, "
     "static_server_ip t, static_domain t"},
    {"tbl_project_power_meter",
     "type i, subnet_id t, device_id t, channel t, degree t, ladder t, price_unit t, "
     "power_meter_remark t, room_id i"},
    {"tbl_project_relay_shutters",
     "subnet_id i, device_id i, open i, close i"},
    {"tbl_project_remote_control",
     "remark t, subnet_id i, device_id i, type i, tv_version i, room_id i"},
    {"tbl_project_room",
     "room_id i, display_type i, icon_name t, room_name t"},
    {"tbl_project_scene",
     "scene_id i, subnet_id i, device_id i, area_no i, scene_no i, scene_remark t, scene_type i"},
    {"tbl_project_security",
     "room_id i, subnet_id i, device_id i, area_no i, unlock_pwd i, security_pwd i"},
    {"tbl_project_security_easy_command",
     "security_id i, remark t, subnet_id i, device_id i"},
    {"tbl_project_sensor",
     "room_id i, sensor_id i, subnet_id i, device_id i, channel i, sensor_remark t, "
     "sensor_type i, condition i, icon_name t"},
    {"tbl_project_tv",
     "fav_icon_name t, subnet_id i, device_id i, channel i, channel_type i, status i, "
     "button_id i, type i, room_id i"},
    {"tbl_project_universal_switch",
     "universal_switch_id i, remark t, subnet_id i, device_id i, universal_switch_no i, type i, "
     "room_id i"},
    {"tbl_project_water_manager",
     "water_manager_id i, water_manager_remark t, water_meter_subnet_id i, "
     "water_meter_device_id i, water_meter_channel i, water_temp_subnet_id i, "
     "water_temp_device_id i, water_temp_channel i, water_tank_subnet_id i, "
     "water_tank_device_id i, water_tank_channel i, water_tank_type i, water_tank_unit t, "
     "water_tank_max_capacity r, water_tank_min_capacity r, water_tank_max_value r, "
     "water_tank_min_value r, water_pump_subnet_id i, water_pump_device_id i, "
     "water_pump_channel i, room_id i"},
    {"tbl_project_weather",
     "type i, subnet_id i, device_id i, server_subnet_id i, server_device_id i, ip_port_mac t, "
     "password t, server_ip t, room_id i"},
};

// Files below this version lose their curtains and get the homepage room.
const float firstCurrentFileVersion = 10.59f;

// One column of a working table, with the letter that tells convertedValue how to treat what the
// file holds for it.
struct Column
{
    QString name;
    char kind; // 'i', 't' or 'r'
};

// Spacing in the text does not matter, as each item is simplified first: "unit t, measure_low r"
// gives unit with 't' and measure_low with 'r'. An item without a letter is taken as text.
QVector<Column> parseColumns(const char *text)
{
    QVector<Column> columns;
    const QStringList items = QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        columns.append({parts.value(0), parts.value(1).isEmpty() ? 't' : parts.value(1).at(0).toLatin1()});
    }
    return columns;
}

// The quotes are needed because a column may bear the name of an SQL keyword, as desc in the
// device list does; bare, it would break the insert.
QString quotedList(const QVector<Column> &columns)
{
    QStringList names;
    for (const Column &column : columns)
        names << QLatin1Char('"') + column.name + QLatin1Char('"');
    return names.join(QLatin1Char(','));
}

// True when the file's query ran and was read to its last row; a damaged
// page ends it early with an error instead.
bool readToTheEnd(const QSqlQuery &query)
{
    if (query.isActive() && !query.lastError().isValid())
        return true;
    qWarning().noquote() << "Project file read error:" << query.lastError().text();
    return false;
}

// Copies every row of the file's query into the working table, the columns
// read by name (a column the file lacks reads as NULL). False when the file
// could not be read to its end. Rows that keep refuses are left out; the
// column roomColumn, when given, is an item's room (itemRoomValue).
bool copyRows(CppSQLite3DB &file, const QString &select, const QString &target, const QVector<Column> &columns,
              const QVector<QString> &sourceNames, const std::function<bool(const QSqlQuery &)> &keep = nullptr,
              int roomColumn = -1, const std::function<void(const QSqlQuery &)> &copied = nullptr)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("insert into ") + target + QLatin1Char('(') + quotedList(columns)
                           + QStringLiteral(") values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    QSqlQuery query = file.execQuery(select);
    // The positions are looked up once, before the first row. sourceNames must run parallel to
    // columns, since entry i of one feeds entry i of the other: in the older layout DevID is third
    // and so fills dev_id. A name the file lacks gets -1.
    QVector<int> indexes;
    for (const QString &name : sourceNames)
        indexes << query.record().indexOf(name);
    while (query.next()) {
        if (keep && !keep(query))
            continue;
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i) {
            // A missing column still goes through the conversion as an empty QVariant, so the
            // stored value is whatever the conversion makes of that.
            const QVariant value = indexes[i] >= 0 ? query.value(indexes[i]) : QVariant();
            values << (i == roomColumn ? itemRoomValue(value) : convertedValue(value, columns[i].kind));
        }
        // copied runs only for a row that was really inserted, and before the next insert, so
        // lastInsertedId still means this row when it is called from there.
        if (workDatabase.execDML(insert, values) && copied)
            copied(query);
    }
    // next answers false at the last row and on an error alike; only this check tells a complete
    // copy from one that broke off.
    return readToTheEnd(query);
}

// The id the working database gave the row just inserted.
qint64 lastInsertedId()
{
    // SQLite keeps this number per connection, so it has to be asked on workDatabase, which did
    // the insert, and before that connection inserts anything else.
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select last_insert_rowid()"));
    return query.next() ? query.value(0).toLongLong() : 0;
}

// A room row whose number is no number, or negative, names no room.
bool isRoomRow(const QSqlQuery &query)
{
    // A room table without a room_id column yields no rooms at all, as each of its rows is refused
    // here.
    const int index = query.record().indexOf(QStringLiteral("room_id"));
    return index >= 0 && isRoomNumberValue(query.value(index));
}

// The network settings as one value, so that they can be read, saved and put back together. The
// texts start as empty rather than null strings, because Qt binds a null string as NULL.
struct NetworkSettings
{
    int style = 0;
    QString serverIp = QStringLiteral("");
    QString domainName = QStringLiteral("");
    QString ipPortMac = QStringLiteral("");
    QString password = QStringLiteral("");
    QString hostIp = QStringLiteral("");
};

NetworkSettings networkSettingsInMemory()
{
    // The values are matched by position to the fields of NetworkSettings. Five of them are
    // strings, so a changed field order would swap settings without any compile error.
    return {netStyle, serverIp, domainName, ipPortMac, networkPassword, hostIp};
}

// The bus object reads the network settings on the GUI thread; a job hands
// them over there and waits, so no text is ever seen half replaced. The wait
// ends early when the job is cancelled, as the GUI thread may be joining it.
void setNetworkSettingsInMemory(const NetworkSettings &settings)
{
    // Holds its own copy of settings, since the queued call may run after the caller has returned.
    const auto assign = [settings]() {
        netStyle = settings.style;
        serverIp = settings.serverIp;
        domainName = settings.domainName;
        ipPortMac = settings.ipPortMac;
        networkPassword = settings.password;
        hostIp = settings.hostIp;
    };
    QCoreApplication *application = QCoreApplication::instance();
    // On the GUI thread the assignment is made directly. Waiting there for a queued call would
    // never end, because the thread that waits is the one that has to run it.
    if (!application || QThread::currentThread() == application->thread()) {
        assign();
        return;
    }
    // Shared by the waiting job and the queued call. If the job stops waiting early, the semaphore
    // must still exist when the GUI thread releases it.
    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        application,
        [assign, done]() {
            assign();
            done->release();
        },
        Qt::QueuedConnection);
    // Waits in steps of 20 ms, so a request to cancel is noticed soon even while the GUI thread is
    // busy or is itself waiting for this job.
    while (!done->tryAcquire(1, 20)) {
        if (QThread::currentThread()->isInterruptionRequested())
            return;
    }
}

// The first row of the file's network table, by the given column names
// (style, server, domain, mac, password, host). readable is false when the
// table could not be read, passwordReadable when a protected password could
// not be opened on this computer (it is left empty then).
NetworkSettings readNetworkRow(CppSQLite3DB &file, const QString &table, const QStringList &names,
                               bool passwordProtected, bool &readable, bool &passwordReadable)
{
    NetworkSettings settings;
    passwordReadable = true;
    QSqlQuery query = file.execQuery(QStringLiteral("select * from ") + table);
    // No row can mean an empty table or a failed read. The empty table is fine and gives the
    // defaults, style 0 and empty texts; the failed read sets readable to false.
    if (!query.next()) {
        readable = readToTheEnd(query);
        return settings;
    }
    readable = true;
    const QSqlRecord record = query.record();
    // Takes a position in names, not a column number of the table. A column the file lacks gives
    // an empty QVariant for the conversions below.
    const auto field = [&](int i) {
        const int index = record.indexOf(names[i]);
        return index >= 0 ? query.value(index) : QVariant();
    };
    settings.style = conversionInt(field(0));
    settings.serverIp = conversionText(field(1));
    settings.domainName = conversionText(field(2));
    settings.ipPortMac = conversionText(field(3));
    settings.password = conversionText(field(4));
    // Only the newer layout stores the password protected; the caller passes false for an older
    // file, whose password is taken as it stands.
    if (passwordProtected)
        settings.password = conversionText(revealPassword(settings.password, &passwordReadable));
    settings.hostIp = conversionText(field(5));
    return settings;
}

void writeNetworkTable(const NetworkSettings &settings)
{
    // The table gets the password in protected form, while the settings in memory hold it
    // revealed. A null result is turned into an empty text so that the column does not become
    // NULL.
    QString password = protectPassword(settings.password);
    if (password.isNull())
        password = QStringLiteral("");
    // There is no where clause: the update changes whatever rows tbl_network has and does not add
    // one.
    workDatabase.execDML(QStringLiteral("update tbl_network set net_style=?,server_ip=?,domain_name=?,"
                                        "ip_port_mac=?,password=?,host_ip=?"),
                         {settings.style, settings.serverIp, settings.domainName, settings.ipPortMac, password,
                          settings.hostIp});
}

// The layout of one kind of project file: where its device list and network live.
struct FileKind
{
    // Also decides whether the file's password is read as protected, see the call of
    // readNetworkRow.
    bool older;
    QString onlineTable;
    QString networkTable;
    QStringList onlineColumns;  // status, subnet, device, type, info, model, remark, desc
    QStringList networkColumns; // style, server, domain, mac, password, host
};

// Both layouts list their columns in the same order, and the code that uses them goes by position:
// entries 1 and 2 of onlineColumns are subnet and device. The table names differ partly in upper
// and lower case alone, which the lookup in the list of tables respects.
FileKind fileKind(bool older)
{
    if (older) {
        return {true,
                QStringLiteral("tbl_OnLine"),
                QStringLiteral("tbl_Network"),
                {QStringLiteral("Status"), QStringLiteral("SubNetID"), QStringLiteral("DevID"), QStringLiteral("Type"),
                 QStringLiteral("Info"), QStringLiteral("Model"), QStringLiteral("Remark"), QStringLiteral("Desc")},
                {QStringLiteral("CommunicationStyle"), QStringLiteral("ServerIPAddress"),
                 QStringLiteral("DomainName"), QStringLiteral("IPPORTMac"), QStringLiteral("IPPORTPsw"),
                 QStringLiteral("LocalIPAddress")}};
    }
    return {false,
            QStringLiteral("tbl_online"),
            QStringLiteral("tbl_network"),
            {QStringLiteral("status"), QStringLiteral("subnet_id"), QStringLiteral("dev_id"), QStringLiteral("type"),
             QStringLiteral("info"), QStringLiteral("model"), QStringLiteral("remark"), QStringLiteral("desc")},
            {QStringLiteral("net_style"), QStringLiteral("server_ip"), QStringLiteral("domain_name"),
             QStringLiteral("ip_port_mac"), QStringLiteral("password"), QStringLiteral("host_ip")}};
}

const QVector<Column> &onlineColumns()
{
    // The order must match onlineColumns of FileKind, as copyRows pairs the two lists by position.
    // The text is parsed on the first call and kept.
    static const QVector<Column> columns = parseColumns("status i, subnet_id i, dev_id i, type i, info t, "
                                                        "model t, remark t, desc t");
    return columns;
}

bool hasAnyColumn(const QSqlRecord &record, const QStringList &names)
{
    // One known column is enough, since columns that are missing are read as NULL by the copy.
    for (const QString &name : names) {
        if (record.indexOf(name) >= 0)
            return true;
    }
    return false;
}

QStringList columnNames(const QVector<Column> &columns)
{
    QStringList names;
    for (const Column &column : columns)
        names << column.name;
    return names;
}

// A project file holds at least one of the tables the import copies, each
// with columns the import reads; the device list also needs the two columns
// it is sorted by.
bool isProjectFile(CppSQLite3DB &file, const QStringList &tables, const FileKind &kind)
{
    const QSqlDatabase connection = file.connection();
    bool anyTable = false;
    if (tables.contains(kind.onlineTable)) {
        const QSqlRecord record = connection.record(kind.onlineTable);
        // The import sorts the device list by these two columns, and without them its select would
        // fail after the old project had been emptied.
        if (record.indexOf(kind.onlineColumns[1]) < 0 || record.indexOf(kind.onlineColumns[2]) < 0)
            return false;
        anyTable = true;
    }
    if (tables.contains(kind.networkTable)) {
        if (!hasAnyColumn(connection.record(kind.networkTable), kind.networkColumns))
            return false;
        anyTable = true;
    }
    // A table the file does not have is passed over, but one that is there without any known
    // column refuses the whole file, even if other tables fit.
    for (const ProjectTableCopy &copy : projectTables) {
        const QString table = QLatin1String(copy.table);
        if (!tables.contains(table))
            continue;
        if (!hasAnyColumn(connection.record(table), columnNames(parseColumns(copy.columns))))
            return false;
        anyTable = true;
    }
    return anyTable;
}

// Files older than 10.59 are brought up to date for the table that is about
// to be copied, in the file itself. False when the version could not be read.
bool upgradeOlderFile(CppSQLite3DB &file, const QStringList &tables, const QString &nextTable)
{
    // A file without a version table is taken as current and left unchanged; so is one whose
    // version table is empty, provided it could be read.
    if (!tables.contains(QStringLiteral("tbl_version")))
        return true;
    QSqlQuery query = file.execQuery(QStringLiteral("select version from tbl_version"));
    if (!query.next())
        return readToTheEnd(query);
    // "10.58" is older, while "10.59" reads as the same float as firstCurrentFileVersion and is
    // not. A text that is no number reads as 0 and counts as older.
    const float version = query.value(0).toString().toFloat();
    // Ends the select on tbl_version before statements that write to the same file are run.
    query.finish();
    if (!(version < firstCurrentFileVersion))
        return true;
    if (nextTable == QLatin1String("tbl_project_curtain")) {
        file.execDML(QStringLiteral("delete from tbl_project_curtain"));
    } else {
        file.execDML(QStringLiteral("delete from tbl_project_room where room_id=0"));
        file.execDML(QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) "
                                    "values(?,?,?,?)"),
                     {0, 0, QStringLiteral("room_1"), QStringLiteral("homepage")});
    }
    file.execDML(QStringLiteral("update tbl_version set version=?,date=?"),
                 {workingDatabaseVersionText(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
    return true;
}

// Leaves a row copied from the file alone. It therefore has to run after tbl_project_network had
// its turn, and it also serves files that lack this table.
void insertDefaultProjectNetwork()
{
    if (queryExists(QStringLiteral("select * from tbl_project_network")))
        return;
    const QString empty = QStringLiteral("");
    workDatabase.execDML(QStringLiteral("insert into tbl_project_network(subnet_id,device_id,ip_port_mac,password,"
                                        "server_ip,domain_name,celluar_data_switch,priority,house_name,"
                                        "priority_server,version,original_type,project_subnet_id,"
                                        "project_device_id,server_type,static_server_ip,static_domain) "
                                        "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                         {0, 0, empty, empty, empty, empty, 0, 1, empty, 0, empty, 0, QStringLiteral("186"),
                          QStringLiteral("186"), 0, empty, empty});
}

// Returns false in every case, so that a caller can log, report and leave in one statement. error
// may be null; the message is logged all the same.
bool fail(QString *error, const QString &message)
{
    qWarning().noquote() << message;
    if (error)
        *error = message;
    return false;
}

bool isWorkingDatabaseFile(const QString &path)
{
    // Canonical paths resolve links and "..", so the working database is recognised under another
    // name too. A path that does not exist gives an empty text, which must not count as a match.
    const QString own = QFileInfo(workDatabase.databaseName()).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(path).canonicalFilePath() == own;
}

} // namespace

// Gives out the static list itself, not a copy, so the caller must not free it. count may be null.
const ProjectTableCopy *projectTableCopies(int *count)
{
    if (count)
        *count = int(sizeof projectTables / sizeof projectTables[0]);
    return projectTables;
}

// The checks up to isProjectFile come before anything is cleared, so a refused file leaves the
// current project as it was. error is written only on failure and notice only on success, where an
// empty notice means there is nothing to tell. Both may be null.
bool importProjectFile(const QString &path, QString *error, QString *notice)
{
    // A missing path must not become a new, empty database file.
    if (!QFileInfo(path).isFile())
        return fail(error, QStringLiteral("The project file cannot be opened."));
    // Clearing the working database would empty the very file being read.
    if (isWorkingDatabaseFile(path))
        return fail(error, QStringLiteral("The project file is the working database."));

    CppSQLite3DB file;
    file.setDatabaseName(path);
    if (!file.open()) {
        file.close();
        return fail(error, QStringLiteral("The project file cannot be opened."));
    }
    const QStringList tables = file.tables();
    // The presence of tbl_Help alone marks the older layout, and all later names of the device
    // list and network columns follow from it.
    const FileKind kind = fileKind(tables.contains(QStringLiteral("tbl_Help")));
    if (!isProjectFile(file, tables, kind)) {
        file.close();
        return fail(error, QStringLiteral("The file is not a project file."));
    }

    // Must be taken before the transaction, because clearProjectTables resets these settings in
    // memory as well.
    const NetworkSettings before = networkSettingsInMemory();
    const bool hasNetwork = tables.contains(kind.networkTable);
    NetworkSettings imported;
    bool passwordReadable = true;
    // A read error ends the copy and rolls everything back: a project that
    // is only partly there must never look like the whole one.
    bool readable = true;
    // The file's light row ids -> the ids the copies got.
    QHash<qint64, qint64> lightIds;
    const bool committed = workDatabase.transaction([&]() {
        clearProjectTables();

        // A file without a device list is accepted; the list then stays empty, as the clearing
        // left it.
        if (tables.contains(kind.onlineTable)) {
            const QString select = QStringLiteral("select * from %1 order by %2 asc,%3 asc")
                                       .arg(kind.onlineTable, kind.onlineColumns[1], kind.onlineColumns[2]);
            readable = copyRows(file, select, QStringLiteral("tbl_online"), onlineColumns(),
                                kind.onlineColumns.toVector());
        }
        if (readable && hasNetwork) {
            imported = readNetworkRow(file, kind.networkTable, kind.networkColumns, !kind.older, readable,
                                      passwordReadable);
            // Only the table is written here. The settings in memory follow after the commit, so
            // the bus object does not see those of an import that fails.
            writeNetworkTable(imported);
        }

        for (const ProjectTableCopy &copy : projectTables) {
            // Stops at the first table after a failed read, be it of the device list, the network
            // row or the table before. A failure in the last table is caught by the final return.
            if (!readable)
                return false;
            const QString table = QLatin1String(copy.table);
            if (tables.contains(table)) {
                // The upgrade changes rows in the file, so it has to be done before copyRows
                // selects from that table.
                if (table == QLatin1String("tbl_project_curtain") || table == QLatin1String("tbl_project_room"))
                    readable = upgradeOlderFile(file, tables, table);
                const QVector<Column> columns = parseColumns(copy.columns);
                const bool rooms = table == QLatin1String("tbl_project_room");
                const bool lights = table == QLatin1String("tbl_project_light");
                // A light keeps no room that the rooms above refused.
                const int lightRoom = lights ? columnNames(columns).indexOf(QStringLiteral("room_id")) : -1;
                // A light's homepage note follows it to the id it gets here.
                const auto renumbered = [&lightIds](const QSqlQuery &query) {
                    // If the light with row id 7 in the file is inserted here as row 3, the entry
                    // is 7 -> 3. The alias file_row_id is needed because select * does not return
                    // a rowid that is no declared column.
                    lightIds.insert(query.value(QStringLiteral("file_row_id")).toLongLong(), lastInsertedId());
                };
                // When the upgrade could not read the version, readable is already false and the
                // copy is not started.
                readable = readable
                           && copyRows(file,
                                       (lights ? QStringLiteral("select rowid as file_row_id,* from ")
                                               : QStringLiteral("select * from "))
                                           + table,
                                       table, columns, columnNames(columns).toVector(), rooms ? isRoomRow : nullptr,
                                       lightRoom, lights ? std::function<void(const QSqlQuery &)>(renumbered) : nullptr);
            }
            if (table == QLatin1String("tbl_project_network"))
                insertDefaultProjectNetwork();
        }
        // Comes after the loop because the notes need the finished lightIds, and inside the
        // transaction so that they are kept or dropped together with the lights.
        return readable && HomepageLightNotes::carry(file, lightIds, readable);
    });
    file.close();

    if (!committed) {
        // The rollback restores the tables only; without this the program would go on with the
        // default settings that clearProjectTables put in memory.
        setNetworkSettingsInMemory(before);
        if (!readable)
            return fail(error, QStringLiteral("The project file cannot be read to its end: it is damaged."));
        return fail(error, QStringLiteral("The project could not be written to the working database."));
    }
    // Without a network table in the file, the defaults set by clearProjectTables stay in force,
    // in memory as in tbl_network.
    if (hasNetwork)
        setNetworkSettingsInMemory(imported);
    // Sealed with another computer's key: the rest of the project is fine.
    if (notice)
        *notice = passwordReadable ? QString() : unreadablePasswordNotice(QStringLiteral("project"));
    return true;
}
