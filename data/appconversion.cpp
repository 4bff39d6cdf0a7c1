/*
 * Copies rows between the project tables of the working database and the tables of a project's app
 * database, driven by the pairs in conversionTables. exportLinks and importLinks turn a pair into
 * a list of links, insertStatement builds the insert from that list, and exportTable or
 * importTable walks the same list for the rows it reads, so values and marks line up. importLinks
 * is derived from exportLinks, which keeps the two directions mirror images. An export or import
 * fills its tables inside one transaction on the database it writes. switchProject exports the old
 * project first, because the import empties the working tables.
 */
#include "appconversion.h"

#include "appdatabase.h"
#include "conversionvalues.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectclearing.h"
#include "projectfolders.h"
#include "projectxml.h"
#include "queryhelpers.h"
#include "workingdatabase.h"
#include "workingschema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>
#include <QtDebug>

namespace {

// Where a table departs from pairing by name. BmsUnits acts in both directions. LightNumber
// supplies the ID on export, and on import it sends the light's RoomID through itemRoomValue.
// Rooms drops rows on import and changes nothing on export.
enum class Hook {
    None,
    LightNumber, // rows of one RGB light share one ID
    BmsUnits,    // unit, or close and open for a point of type 3
    Rooms,       // a room needs a number of 0 or more
};

// One app table and the project table it corresponds to. Columns pair by
// name (letter case and underscores aside: RoomID ~ room_id, SwitchNo2 ~
// switch_no_2); renames list the pairs whose names differ. An app column
// without a partner takes 0 on export, a project column 0 on import.
struct ConversionTable
{
    // Must be spelled as in appDatabaseTables, letter case included: appColumns returns no columns
    // for a name it does not find, and the insert would then have none.
    const char *app;
    const char *project;
    // Its where clause decides which rows the pair carries. tbl_project_appliance is split this
    // way: a row with room_id 4 goes to tbl_Appliance, one with room_id 0 to tbl_Scene.
    const char *select; // the export's read of the project table
    // renamesOf splits this text without trimming, so no space may stand around a comma or an
    // equals sign.
    const char *renames; // "AppColumn=project_column,..."
    // With tbl_Room's 0 the homepage, which is read first, gets ID 0 and the rooms after it get 1,
    // 2 and so on.
    int firstNumber;     // the running number in ID starts here; -1: no running number
    Hook hook;
};

// Both directions walk this list from top to bottom. On import tbl_project_appliance is filled
// twice, from tbl_Appliance and then from tbl_Scene.
const ConversionTable conversionTables[] = {
    {"tbl_AirConditioner", "tbl_project_air_conditioner", "select * from tbl_project_air_conditioner", "", -1,
     Hook::None},
    {"tbl_Appliance", "tbl_project_appliance", "select * from tbl_project_appliance where room_id >0", "", 1,
     Hook::None},
    {"tbl_Scene", "tbl_project_appliance", "select * from tbl_project_appliance where room_id =0",
     "SceneID=appliance_id,SceneRemark=appliance_remark,SceneImageName=appliance_image_name", 1, Hook::None},
    {"tbl_Audio", "tbl_project_audio", "select * from tbl_project_audio", "", -1, Hook::None},
    {"tbl_BMS", "tbl_project_bms", "select * from tbl_project_bms",
     "Type=bms_type,BMSImageName=icon_name,BMSMeasureLow=measure_low,BMSMeasureHigh=measure_high,"
     "BMSMaxValue=max_value,BMSMinValue=min_value",
     1, Hook::BmsUnits},
    {"tbl_Curtain", "tbl_project_curtain", "select * from tbl_project_curtain", "", 1, Hook::None},
    {"tbl_HealthSensor", "tbl_project_health_sensor", "select * from tbl_project_health_sensor", "", -1,
     Hook::None},
    // A light whose room was refused at import has none (NULL): the app
    // would show it in no room, or on the homepage.
    {"tbl_Light", "tbl_project_light", "select * from tbl_project_light where room_id >=0", "", -1,
     Hook::LightNumber},
    {"tbl_Mood", "tbl_project_mood", "select * from tbl_project_mood", "FloorBool=floor_heat_bool", 1, Hook::None},
    {"tbl_MoodAirStatus", "tbl_project_mood_air_conditioner_status",
     "select * from tbl_project_mood_air_conditioner_status", "", -1, Hook::None},
    {"tbl_MoodAudioStatus", "tbl_project_mood_audio_status", "select * from tbl_project_mood_audio_status", "", -1,
     Hook::None},
    {"tbl_MoodCommand", "tbl_project_mood_command", "select * from tbl_project_mood_command",
     "Parameter1=prm1,Parameter2=prm2,Parameter3=prm3,Parameter4=prm4", -1, Hook::None},
    {"tbl_MoodCurtainStatus", "tbl_project_mood_curtain_status", "select * from tbl_project_mood_curtain_status",
     "", -1, Hook::None},
    {"tbl_MoodLightStatus", "tbl_project_mood_light_status", "select * from tbl_project_mood_light_status", "",
     -1, Hook::None},
    {"tbl_Network", "tbl_project_network", "select * from tbl_project_network", "", -1, Hook::None},
    {"tbl_PowerMeter", "tbl_project_power_meter", "select * from tbl_project_power_meter", "", -1, Hook::None},
    {"tbl_RemoteControl", "tbl_project_remote_control", "select * from tbl_project_remote_control", "", -1,
     Hook::None},
    // The homepage first, then the rooms in the order the Rooms Manager gave
    // them (their id): the app reads that order from ID, and the import, which
    // takes the rows as the file holds them, gives it back.
    {"tbl_Room", "tbl_project_room", "select * from tbl_project_room order by room_id<>0, id", "", 0, Hook::Rooms},
    {"tbl_Security", "tbl_project_security", "select * from tbl_project_security", "", -1, Hook::None},
    {"tbl_Sensor", "tbl_project_sensor", "select * from tbl_project_sensor", "", 1, Hook::None},
    {"tbl_Tv", "tbl_project_tv", "select * from tbl_project_tv", "", -1, Hook::None},
    {"tbl_WaterManager", "tbl_project_water_manager", "select * from tbl_project_water_manager", "", -1,
     Hook::None},
    {"tbl_Weather", "tbl_project_weather", "select * from tbl_project_weather", "", -1, Hook::None},
};

struct Column
{
    QString name;
    // The letter conversionKindOfType gives for the declared type; convertedValue chooses the
    // conversion by it.
    char kind;
};

// A value of a row: a column of the other side, a running number, a hook's
// value, or (no source) the kind's empty value.
enum class Source { Column, Running, Hooked, Constant };

// What one column of the insert receives. Values are bound by position, so filling a row has to
// append exactly one value per link, in list order.
struct Link
{
    // The column written. Its kind, not that of the column read, decides how a value is converted.
    Column target;
    Source source = Source::Constant;
    QString from; // the other side's column
};

// Splits a definition such as SwitchNo2 INTEGER at the first space into the name SwitchNo2 and the
// type text INTEGER. A type of several words goes to conversionKindOfType whole.
QVector<Column> columnsOfDefinitions(const QStringList &definitions)
{
    QVector<Column> columns;
    for (const QString &definition : definitions) {
        // Trims the ends and collapses runs of white space; with a leading space the first
        // section, and so the name, would be empty.
        const QString text = definition.simplified();
        QString name = text.section(QLatin1Char(' '), 0, 0);
        // Names are kept without brackets, since insertStatement adds its own quotes and rowValue
        // looks the bare name up in the record.
        name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        columns.append({name, conversionKindOfType(text.section(QLatin1Char(' '), 1))});
    }
    return columns;
}

// The layout text is cut at its commas, so a type that itself holds a comma, such as numeric(5,2),
// would fall apart into two columns.
QVector<Column> appColumns(const QString &appTable)
{
    int count = 0;
    const AppDatabaseTable *tables = appDatabaseTables(&count);
    for (int i = 0; i < count; ++i) {
        if (appTable == QLatin1String(tables[i].name))
            return columnsOfDefinitions(QString::fromLatin1(tables[i].columns).split(QLatin1Char(',')));
    }
    return {};
}

// With id left out of the insert, SQLite numbers the imported rows in the order they arrive. The
// order of the rooms rests on that.
QVector<Column> projectColumns(const QString &projectTable)
{
    QVector<Column> columns = columnsOfDefinitions(workingTableColumns(projectTable));
    // The integer key is never carried.
    columns.erase(std::remove_if(columns.begin(), columns.end(),
                                 [](const Column &column) { return column.name == QLatin1String("id"); }),
                  columns.end());
    return columns;
}

// The form in which names are compared: iP_port_mac and ip_port_mac both become ipportmac.
QString plainName(QString name)
{
    return name.remove(QLatin1Char('_')).toLower();
}

// Keys are app columns and values project columns: Type=bms_type is stored under Type. Skipping
// empty parts makes an empty text an empty map instead of one blank entry.
QHash<QString, QString> renamesOf(const ConversionTable &table)
{
    QHash<QString, QString> renames;
    for (const QString &pair : QString::fromLatin1(table.renames).split(QLatin1Char(','), Qt::SkipEmptyParts))
        renames.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return renames;
}

// The app columns that are computed rather than copied, so exportLinks does not look for a
// partner. ID is one of them where the table has a running number or the shared light numbers;
// elsewhere it would be paired by name like the rest.
bool isHookedAppColumn(const ConversionTable &table, const QString &column)
{
    if (column == QLatin1String("ID"))
        return table.hook == Hook::LightNumber || table.firstNumber >= 0;
    return table.hook == Hook::BmsUnits
           && (column == QLatin1String("BMSUnit") || column == QLatin1String("BMSUnit2"));
}

// The project side of the same exception: unit, open and close share the app's BMSUnit and
// BMSUnit2, and the point's type tells which of them are in use.
bool isHookedProjectColumn(const ConversionTable &table, const QString &column)
{
    return table.hook == Hook::BmsUnits
           && (column == QLatin1String("unit") || column == QLatin1String("open") || column == QLatin1String("close"));
}

// The app column's partner in the project table; empty for none.
QString projectPartner(const ConversionTable &table, const QString &appColumn, const QVector<Column> &project)
{
    // A rename wins over an equal name, so it is looked up first.
    const QHash<QString, QString> renames = renamesOf(table);
    if (renames.contains(appColumn))
        return renames.value(appColumn);
    // A project column claimed by a rename is passed over here. Otherwise two app columns could
    // read it, and importLinks, which keeps one source per project column, would drop one of them.
    for (const Column &column : project) {
        if (plainName(column.name) == plainName(appColumn) && !isHookedProjectColumn(table, column.name)
            && !renames.values().contains(column.name))
            return column.name;
    }
    return QString();
}

// The export's insert: every app column in the app table's order.
QVector<Link> exportLinks(const ConversionTable &table)
{
    const QVector<Column> project = projectColumns(QLatin1String(table.project));
    QVector<Link> links;
    for (const Column &column : appColumns(QLatin1String(table.app))) {
        Link link{column, Source::Constant, QString()};
        if (isHookedAppColumn(table, column.name)) {
            // Among the computed columns a plain counter is enough for ID in a table without
            // shared light numbers. The light's ID depends on rgb and the two BMS units on the
            // type, so those are worked out for the row.
            link.source = column.name == QLatin1String("ID") && table.hook != Hook::LightNumber ? Source::Running
                                                                                                 : Source::Hooked;
        } else {
            link.from = projectPartner(table, column.name, project);
            if (!link.from.isEmpty())
                link.source = Source::Column;
        }
        links.append(link);
    }
    return links;
}

// The import's insert: every project column but id in the project table's order.
QVector<Link> importLinks(const ConversionTable &table)
{
    const QVector<Column> project = projectColumns(QLatin1String(table.project));
    // Turns the export's pairs around. Running and hooked columns are not entered, so the app's ID
    // is not carried into the project.
    QHash<QString, QString> appOf;
    for (const Link &link : exportLinks(table)) {
        if (link.source == Source::Column)
            appOf.insert(link.from, link.target.name);
    }
    QVector<Link> links;
    for (const Column &column : project) {
        Link link{column, Source::Constant, QString()};
        if (isHookedProjectColumn(table, column.name)) {
            link.source = Source::Hooked;
        } else if (appOf.contains(column.name)) {
            link.source = Source::Column;
            link.from = appOf.value(column.name);
        }
        links.append(link);
    }
    return links;
}

// What a null converts to. rowValue falls back on the same conversion for a column its query
// lacks, so a value without a source and a value without a column come out alike.
QVariant emptyValue(char kind)
{
    return convertedValue(QVariant(), kind);
}

// Names are quoted so that a column may be called by an SQL keyword. The five columns of
// tbl_HealthSensor give the marks ?,?,?,?,? in the order of the links.
QString insertStatement(const QString &table, const QVector<Link> &links)
{
    QStringList names;
    QStringList marks;
    for (const Link &link : links) {
        names << QLatin1Char('"') + link.target.name + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    return QStringLiteral("insert into ") + table + QLatin1Char('(') + names.join(QLatin1Char(','))
           + QStringLiteral(")values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

QVariant rowValue(const QSqlQuery &query, const QString &column, char kind)
{
    // An index of -1 means the table read has no such column. The value is then treated as null,
    // so the row is still carried over.
    const int index = query.record().indexOf(column); // letter case aside
    return convertedValue(index >= 0 ? query.value(index) : QVariant(), kind);
}

// Logs the text even when the caller passed no string. A later call replaces an earlier text,
// which is why the export and import set their general message only while the string is still
// empty.
void setError(QString *error, const QString &text)
{
    qWarning().noquote() << text;
    if (error)
        *error = text;
}

// A private connection on an app database; nothing its schema holds runs
// as a side effect of reading it.
bool openAppDatabase(CppSQLite3DB &database, const QString &path)
{
    database.setDatabaseName(path);
    if (!database.open())
        return false;
    database.execDML(QStringLiteral("PRAGMA trusted_schema=OFF"));
    // A file that is not a database fails here, before anything is changed.
    QSqlQuery probe = database.execQuery(QStringLiteral("select name from sqlite_master"));
    return probe.isActive() && !probe.lastError().isValid();
}

// next() returns false after the last row and on a read error alike, and the last error tells the
// two apart. Without this check a table that broke off halfway would pass as a short one.
bool readToTheEnd(const QSqlQuery &query)
{
    return query.isActive() && !query.lastError().isValid();
}

// Reads from the working database and writes to the app database, so the inserts do not disturb
// the open query. False stands for a failed read and makes the caller give up the transaction.
bool exportTable(CppSQLite3DB &app, const ConversionTable &table, QString *error)
{
    const QVector<Link> links = exportLinks(table);
    const QString insert = insertStatement(QLatin1String(table.app), links);
    QSqlQuery query = workDatabase.execQuery(QLatin1String(table.select));
    if (!query.isActive()) {
        setError(error, QStringLiteral("Export: cannot read ") + QLatin1String(table.project));
        return false;
    }
    // Counts for every table, but with -1 no link asks for the number.
    int running = table.firstNumber;
    int lightNumber = 1;
    while (query.next()) {
        QVariantList values;
        // Type 3 picks the pair: a point with close A and open B gives BMSUnit A and BMSUnit2 B.
        // For other types BMSUnit takes unit and BMSUnit2 takes the empty value.
        int bmsType = table.hook == Hook::BmsUnits ? conversionInt(rowValue(query, QStringLiteral("bms_type"), 'i')) : 0;
        for (const Link &link : links) {
            switch (link.source) {
            case Source::Column:
                values << rowValue(query, link.from, link.target.kind);
                break;
            case Source::Running:
                values << running;
                break;
            case Source::Hooked:
                if (table.hook == Hook::LightNumber) {
                    // A row with rgb above 1 takes the number of the row before it. The rgb values
                    // 0, 1, 2, 3, 0 give the IDs 1, 2, 2, 2, 3, so the further rows of an RGB
                    // light have to follow its first row directly.
                    const int rgb = conversionInt(rowValue(query, QStringLiteral("rgb"), 'i'));
                    const int id = rgb > 1 ? lightNumber - 1 : lightNumber;
                    lightNumber = id + 1;
                    values << id;
                } else if (link.target.name == QLatin1String("BMSUnit")) {
                    values << rowValue(query, bmsType == 3 ? QStringLiteral("close") : QStringLiteral("unit"), 't');
                } else {
                    values << (bmsType == 3 ? rowValue(query, QStringLiteral("open"), 't') : emptyValue('t'));
                }
                break;
            case Source::Constant:
                values << emptyValue(link.target.kind);
                break;
            }
        }
        // Advances whether or not the insert succeeds: of three rows numbered from 1, a refused
        // second one leaves the IDs 1 and 3.
        ++running;
        app.execDML(insert, values); // a failing row is logged and skipped
    }
    if (!readToTheEnd(query)) {
        setError(error, QStringLiteral("Export: reading ") + QLatin1String(table.project) + QStringLiteral(" broke off"));
        return false;
    }
    return true;
}

// A room row whose number is no number, or negative, names no room.
bool isRoomNumber(const QSqlQuery &query)
{
    const int index = query.record().indexOf(QStringLiteral("RoomID"));
    return index >= 0 && isRoomNumberValue(query.value(index));
}

// The reverse of exportTable. The target was emptied by the caller and must not be emptied here,
// since tbl_Scene adds to what tbl_Appliance has already brought.
bool importTable(CppSQLite3DB &app, const ConversionTable &table, QString *error)
{
    const QVector<Link> links = importLinks(table);
    const QString insert = insertStatement(QLatin1String(table.project), links);
    QSqlQuery query = app.execQuery(QStringLiteral("select * from ") + QLatin1String(table.app));
    if (!query.isActive()) {
        setError(error, QStringLiteral("Import: cannot read ") + QLatin1String(table.app));
        return false;
    }
    while (query.next()) {
        if (table.hook == Hook::Rooms && !isRoomNumber(query))
            continue;
        const int bmsType = table.hook == Hook::BmsUnits ? conversionInt(rowValue(query, QStringLiteral("Type"), 'i')) : 0;
        QVariantList values;
        for (const Link &link : links) {
            if (link.source == Source::Column && table.hook == Hook::LightNumber
                && link.target.name == QLatin1String("room_id")) {
                // itemRoomValue gets the value as the file holds it, not one rowValue has already
                // converted, so it can still judge the original.
                const int index = query.record().indexOf(link.from);
                values << itemRoomValue(index >= 0 ? query.value(index) : QVariant());
            } else if (link.source == Source::Column) {
                values << rowValue(query, link.from, link.target.kind);
            } else if (link.source == Source::Hooked) {
                const QString &name = link.target.name;
                // With type 3, BMSUnit goes back to close and BMSUnit2 to open while unit takes
                // the empty value. With other types BMSUnit goes back to unit and the other two
                // take the empty value.
                if (name == QLatin1String("unit"))
                    values << (bmsType == 3 ? emptyValue('t') : rowValue(query, QStringLiteral("BMSUnit"), 't'));
                else if (bmsType != 3)
                    values << emptyValue('t');
                else
                    values << rowValue(query, name == QLatin1String("open") ? QStringLiteral("BMSUnit2")
                                                                            : QStringLiteral("BMSUnit"), 't');
            } else {
                values << emptyValue(link.target.kind);
            }
        }
        // The result is not looked at: a row whose insert fails is left out and the import goes on
        // with the next.
        workDatabase.execDML(insert, values);
    }
    if (!readToTheEnd(query)) {
        setError(error, QStringLiteral("Import: reading ") + QLatin1String(table.app) + QStringLiteral(" broke off"));
        return false;
    }
    return true;
}

// The pointer leads into the constant list, so it stays valid and is not to be freed. Null means
// the name is not converted.
const ConversionTable *conversionTableOf(const QString &appTable)
{
    for (const ConversionTable &table : conversionTables) {
        if (appTable == QLatin1String(table.app))
            return &table;
    }
    return nullptr;
}

} // namespace

// The import empties these before it refills them. A project table with a room_id that is missing
// here would keep the previous project's rows after a switch, or collect them on top of the new
// ones.
QStringList roomKeyedProjectTables()
{
    return {QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("tbl_project_appliance"),
            QStringLiteral("tbl_project_audio"), QStringLiteral("tbl_project_bms"),
            QStringLiteral("tbl_project_curtain"), QStringLiteral("tbl_project_health_sensor"),
            QStringLiteral("tbl_project_light"), QStringLiteral("tbl_project_mood"),
            QStringLiteral("tbl_project_mood_air_conditioner_status"), QStringLiteral("tbl_project_mood_audio_status"),
            QStringLiteral("tbl_project_mood_command"), QStringLiteral("tbl_project_mood_curtain_status"),
            QStringLiteral("tbl_project_mood_light_status"), QStringLiteral("tbl_project_power_meter"),
            QStringLiteral("tbl_project_remote_control"), QStringLiteral("tbl_project_security"),
            QStringLiteral("tbl_project_sensor"), QStringLiteral("tbl_project_tv"),
            QStringLiteral("tbl_project_universal_switch"), QStringLiteral("tbl_project_water_manager"),
            QStringLiteral("tbl_project_weather")};
}

// Does nothing when a row is present, so it can follow an import that may already have brought
// one.
void insertDefaultProjectNetworkRow()
{
    if (queryExists(QStringLiteral("select * from tbl_project_network")))
        return;
    // Seventeen columns, marks and values pair by position; a new column needs an entry in all
    // three.
    workDatabase.execDML(
        QStringLiteral("insert into tbl_project_network(subnet_id,device_id,ip_port_mac,password,server_ip,"
                       "domain_name,celluar_data_switch,priority,house_name,priority_server,version,"
                       "original_type,project_subnet_id,project_device_id,server_type,static_server_ip,"
                       "static_domain)values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {0, 0, QString(""), QString(""), QString(""), QString(""), 0, 1, QString(""), 0, QString(""), 0,
         QStringLiteral("186"), QStringLiteral("186"), 0, QString(""), QString("")});
}

QStringList convertedAppTables()
{
    QStringList names;
    for (const ConversionTable &table : conversionTables)
        names << QLatin1String(table.app);
    return names;
}

namespace {

// An unknown app table gives an empty list, just as a table does whose columns all have a source.
QStringList constantColumns(const QString &appTable, bool exporting)
{
    QStringList names;
    if (const ConversionTable *table = conversionTableOf(appTable)) {
        for (const Link &link : exporting ? exportLinks(*table) : importLinks(*table)) {
            if (link.source == Source::Constant)
                names << link.target.name;
        }
    }
    return names;
}

} // namespace

QStringList appColumnsWithoutProjectSource(const QString &appTable)
{
    return constantColumns(appTable, true);
}

QStringList projectColumnsWithoutAppSource(const QString &appTable)
{
    return constantColumns(appTable, false);
}

bool exportProjectToAppDatabase(const QString &appDbPath, QString *error)
{
    // Adds missing tables before anything is emptied: a delete from a table that does not exist
    // fails, and that would end the export.
    createAppDatabase(appDbPath);
    CppSQLite3DB app;
    bool done = false;
    if (!openAppDatabase(app, appDbPath)) {
        setError(error, QStringLiteral("Export: cannot open ") + appDbPath);
    } else {
        done = app.transaction([&]() {
            if (!pruneAppDatabase(app)) {
                setError(error, QStringLiteral("Export: cannot empty the app tables"));
                return false;
            }
            for (const ConversionTable &table : conversionTables) {
                if (!exportTable(app, table, error))
                    return false;
            }
            return true;
        });
        // No step has named a cause, so the failure lies with the transaction itself.
        if (!done && error && error->isEmpty())
            setError(error, QStringLiteral("Export: cannot write ") + appDbPath);
    }
    app.close();
    return done;
}

bool importProjectFromAppDatabase(const QString &appDbPath, QString *error)
{
    // A missing file gets the default rooms here and an existing one its missing tables, so that
    // importTable finds a table for each pair.
    createAppDatabase(appDbPath);
    CppSQLite3DB app;
    bool done = false;
    if (!openAppDatabase(app, appDbPath)) {
        setError(error, QStringLiteral("Import: cannot open ") + appDbPath);
    } else {
        done = workDatabase.transaction([&]() {
            // Every table of the rooms and the rooms and network themselves.
            QStringList emptied = roomKeyedProjectTables() << QStringLiteral("tbl_project_network")
                                                             << QStringLiteral("tbl_project_room");
            emptied.sort();
            // All tables are emptied before the first one is filled. Emptying them one by one
            // inside the loop below would delete the imported appliances as soon as tbl_Scene came
            // up.
            for (const QString &table : emptied) {
                if (!workDatabase.execDML(QStringLiteral("delete from ") + table))
                    return false;
            }
            if (!forgetZigbeeRowDevices())
                return false;
            for (const ConversionTable &table : conversionTables) {
                if (!importTable(app, table, error))
                    return false;
                // Done right after the network table, so the project ends up with a network row
                // even when the file had none or its row was refused.
                if (QLatin1String(table.app) == QLatin1String("tbl_Network"))
                    insertDefaultProjectNetworkRow();
            }
            return true;
        });
        if (!done && error && error->isEmpty())
            setError(error, QStringLiteral("Import: cannot write the project tables"));
    }
    app.close();
    return done;
}

QString appDatabasePathOf(const QString &projectName)
{
    // For the name Home the result is currentProjectPath followed by Home/Home.db3. No separator
    // is put before the name, so currentProjectPath has to end with one.
    if (!isPlainFolderName(projectName))
        return QString();
    return currentProjectPath + projectName + QLatin1Char('/') + projectName + QStringLiteral(".db3");
}

bool appDatabaseNeedsUpgrade(const QString &projectName)
{
    // Versions are compared as numbers: 7.20 equals 7.2, and text that is no number reads as 0 and
    // asks for the upgrade. When the field cannot be read, the layout of the light table alone
    // decides.
    QString version;
    if (readProjectField(projectName, QStringLiteral("db_version"), version)
        && version.toDouble() != appDatabaseVersion)
        return true;
    return appDbHasTextAddressColumns(projectName);
}

// Both names are checked before anything is written. The steps that can fail before the import
// leave the working tables alone, and the import itself is one transaction.
bool switchProject(const QString &previous, const QString &selected, QString *error)
{
    const QString previousPath = appDatabasePathOf(previous);
    const QString selectedPath = appDatabasePathOf(selected);
    if (previousPath.isEmpty() || selectedPath.isEmpty()) {
        setError(error, QStringLiteral("Switch: refused project name"));
        return false;
    }
    // SQLite creates a missing database file but not the folder it belongs in.
    QDir().mkpath(currentProjectPath + previous);
    if (!exportProjectToAppDatabase(previousPath, error))
        return false;
    // The upgrade has to come before the import, whose column pairs describe the current layout.
    if (appDatabaseNeedsUpgrade(selected) && !upgradeProjectDatabase(selected)) {
        setError(error, QStringLiteral("Switch: cannot upgrade ") + selectedPath);
        return false;
    }
    QDir().mkpath(currentProjectPath + selected);
    return importProjectFromAppDatabase(selectedPath, error);
}
