#include "workingdatabase.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "passwordprotection.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "referencetables.h"
#include "workingschema.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QtDebug>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct ReferenceFiller
{
    const char *table;
    void (*fill)();
};

// In the order they are created and refilled.
const ReferenceFiller referenceFillers[] = {
    {"tbl_map_type", fillMapTypeTable},
    {"tbl_fnt_type", fillFntTypeTable},
    {"tbl_fnt_prm1", fillFntPrm1Table},
    {"tbl_comp2_item", fillComp2ItemTable},
    {"tbl_comp3_item", fillComp3ItemTable},
    {"tbl_server_ip", fillServerIpTable},
    {"tbl_domain", fillDomainTable},
    {"tbl_time_zone", fillTimeZoneTable},
    {"tbl_type_data", fillTypeDataTable},
    {"tbl_digital_output_mode", fillDigitalOutputModeTable},
    {"tbl_mode_data", fillModeDataTable},
    {"tbl_temperature_range", fillTemperatureRangeTable},
    {"tbl_airconditioner_control", fillAirConditionerControlTable},
    {"tbl_airconditioner_control_prm1_item", fillAirConditionerControlPrm1ItemTable},
    {"tbl_channel", fillChannelTable},
    {"tbl_zigbee_gateway", fillZigbeeGatewayTable},
    {"tbl_language", fillLanguageTable},
};

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Runs fn's writes as one transaction. A statement that fails inside is
// logged by the connection and skipped; what worked is still committed.
// Inside an outer transaction the writes simply join it.
template<typename Fn>
void inTransaction(Fn fn)
{
    const bool committed = workDatabase.transaction([&fn]() {
        fn();
        return true;
    });
    // A commit that failed (the file locked for too long) would leave the
    // transaction open and swallow every later write of the run.
    if (!committed)
        workDatabase.connection().rollback();
}

// Runs the table's create statement when the table is missing; true only when
// the table was made. A create that fails (the name taken by a table in
// another letter case, which SQLite counts as the same) made nothing, so it
// must not be followed by default rows.
bool createMissingTable(const QString &table)
{
    if (workDatabase.tableExists(table))
        return false;
    if (workDatabase.execDML(createTableStatement(table)))
        return true;
    qWarning().noquote() << "The table" << table << "could not be created.";
    return false;
}

void dropAndCreate(const QString &table)
{
    workDatabase.execDML(QStringLiteral("drop table ") + table);
    workDatabase.execDML(createTableStatement(table));
}

void createAndFill(const ReferenceFiller &reference)
{
    if (createMissingTable(QLatin1String(reference.table)))
        reference.fill();
}

void createAndFill(const char *table)
{
    for (const ReferenceFiller &reference : referenceFillers) {
        if (qstrcmp(reference.table, table) == 0) {
            createAndFill(reference);
            return;
        }
    }
}

void resetNetworkSettings()
{
    netStyle = 0;
    serverIp.clear();
    domainName.clear();
    ipPortMac.clear();
    networkPassword.clear();
    hostIp.clear();
}

// An empty text is stored as '' (a null QString would bind as NULL).
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariantList networkValues()
{
    return {netStyle, textValue(serverIp), textValue(domainName), textValue(ipPortMac),
            textValue(protectPassword(networkPassword)), textValue(hostIp)};
}

bool insertNetworkRow()
{
    return workDatabase.execDML(QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,"
                                               "ip_port_mac,password,host_ip)values(?,?,?,?,?,?)"),
                                networkValues());
}

void insertVersionRow()
{
    workDatabase.execDML(QString::asprintf("insert into tbl_version(name,version,date) values('%s','%s','%s')",
                                           "KezQuarnet", qPrintable(workingDatabaseVersionText()),
                                           qPrintable(today())));
}

void insertDefaultProjectNetwork()
{
    workDatabase.execDML(QString::asprintf(
        "insert into tbl_project_network(subnet_id,device_id,ip_port_mac,password,server_ip,domain_name,"
        "celluar_data_switch,priority,house_name,priority_server,version,original_type,project_subnet_id,"
        "project_device_id,server_type,static_server_ip,static_domain)values(%d,%d,'%s','%s','%s','%s',%d,%d,"
        "'%s',%d,'%s',%d,'%s','%s',%d,'%s','%s')",
        0, 0, "", "", "", "", 0, 1, "", 0, "", 0, "186", "186", 0, "", ""));
}

void insertDefaultRooms()
{
    const char *const names[] = {"Living Room", "Kitchen", "Master Room", "Kids Room", "Bath Room"};
    const char *const insert = "insert into tbl_project_room(room_id,display_type,icon_name,room_name)"
                               "values(%d,%d,'%s','%s')";
    for (int room = 1; room <= 5; ++room) {
        const QString icon = QString::asprintf("room_%d", room);
        workDatabase.execDML(QString::asprintf(insert, room, 0, qPrintable(icon), names[room - 1]));
    }
    workDatabase.execDML(QString::asprintf(insert, 0, 0, "room_1", "homepage"));
}

void insertDefaultScenes()
{
    for (int scene = 1; scene <= 24; ++scene) {
        const QString remark = QString::asprintf("Scene-%02d", scene);
        workDatabase.execDML(QString::asprintf(
            "insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,"
            "scene_type)values(%d,%d,%d,%d,%d,'%s',%d)",
            nextFreeSceneId(), 210, 210, 1, scene, qPrintable(remark), 0));
    }
}

void createProjectTables()
{
    const QString network = QStringLiteral("tbl_project_network");
    const QString room = QStringLiteral("tbl_project_room");
    const QString scene = QStringLiteral("tbl_project_scene");
    for (const QString &table : projectTableNames()) {
        const bool created = createMissingTable(table);
        if (table == network) {
            if (created)
                insertDefaultProjectNetwork();
            if (!queryExists(QStringLiteral("select * from tbl_project_network")))
                insertDefaultProjectNetwork();
        } else if (created && table == room) {
            insertDefaultRooms();
        } else if (created && table == scene) {
            insertDefaultScenes();
        }
    }
}

// Set by the start when the stored network password could not be opened.
bool startPasswordUnreadable = false;

// Creates what is missing, repairs the older layouts, loads the network
// settings and refreshes the reference tables, in this order.
void bringTablesUpToDate()
{
    createMissingTable(QStringLiteral("tbl_online"));

    resetNetworkSettings();
    if (createMissingTable(QStringLiteral("tbl_network")))
        insertNetworkRow();
    if (queryExists(QStringLiteral("select * from tbl_network")))
        startPasswordUnreadable = !loadNetworkSettings();
    else
        insertNetworkRow();

    createMissingTable(QStringLiteral("tbl_search"));

    for (const char *table : {"tbl_map_type", "tbl_fnt_type", "tbl_fnt_prm1", "tbl_comp2_item", "tbl_comp3_item",
                              "tbl_server_ip"})
        createAndFill(table);
    if (!workDatabase.columnExists(QStringLiteral("tbl_server_ip"), QStringLiteral("alias"))
        || !workDatabase.columnExists(QStringLiteral("tbl_server_ip"), QStringLiteral("ip"))) {
        dropAndCreate(QStringLiteral("tbl_server_ip"));
        fillServerIpTable();
    }
    createAndFill("tbl_domain");

    // Gateways used before: an older layout without update_time cannot be
    // ordered, so it is rebuilt; then only the 10 newest times stay.
    createMissingTable(QStringLiteral("tbl_ip_port_mac"));
    if (!workDatabase.columnExists(QStringLiteral("tbl_ip_port_mac"), QStringLiteral("update_time")))
        dropAndCreate(QStringLiteral("tbl_ip_port_mac"));
    workDatabase.execDML(QStringLiteral("delete from tbl_ip_port_mac where update_time not in (select "
                                        "update_time from tbl_ip_port_mac order by update_time desc limit 10)"));

    createMissingTable(QStringLiteral("tbl_filter_subnet"));
    if (!queryExists(QStringLiteral("select subnet_id from tbl_filter_subnet")))
        workDatabase.execDML(QString::asprintf("insert into tbl_filter_subnet(subnet_id) values(%d)", 1));

    for (const char *table : {"tbl_time_zone", "tbl_type_data", "tbl_digital_output_mode", "tbl_mode_data",
                              "tbl_temperature_range"})
        createAndFill(table);

    if (createMissingTable(QStringLiteral("tbl_version")))
        insertVersionRow();
    if (!workDatabase.columnExists(QStringLiteral("tbl_version"), QStringLiteral("name"))) {
        dropAndCreate(QStringLiteral("tbl_version"));
        insertVersionRow();
    }

    createAndFill("tbl_airconditioner_control");
    createAndFill("tbl_airconditioner_control_prm1_item");

    createMissingTable(QStringLiteral("tbl_remote_device"));
    createMissingTable(QStringLiteral("tbl_remote_code"));

    for (const char *table : {"tbl_channel", "tbl_zigbee_gateway", "tbl_language"})
        createAndFill(table);

    createProjectTables();
    // Homepage notes an earlier release kept cannot show their rows: they go,
    // and those made from now on go with their rows.
    if (workDatabase.tableExists(zigbeeRowDevicesTable().name))
        HomepageLightNotes::ready();

    refreshReferenceTables();
}

// True when something is at path that SQLite cannot use as a database: a
// folder, a file it cannot open, a file that is no database or is damaged.
// A file another program holds locked is not judged (it is waited for later).
bool isDamagedFile(const QString &path, QString &why)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (!info.isFile()) {
        why = QStringLiteral("it is not a file");
        return true;
    }
    CppSQLite3DB probe;
    probe.setDatabaseName(path);
    if (!probe.open()) {
        why = probe.lastErrorText();
        probe.close();
        return true;
    }
    QString result;
    QSqlError error;
    {
        QSqlQuery check = probe.execQuery(QStringLiteral("pragma quick_check"));
        if (check.isActive() && check.next())
            result = check.value(0).toString();
        error = check.lastError();
    }
    probe.close();
    if (result == QLatin1String("ok"))
        return false;
    // SQLITE_BUSY and SQLITE_LOCKED: in use elsewhere, which says nothing of the file.
    const QString code = error.nativeErrorCode();
    if (result.isEmpty() && (code == QLatin1String("5") || code == QLatin1String("6")))
        return false;
    why = result.isEmpty() ? error.databaseText() : result;
    return true;
}

// Renames the damaged file (and the journal files that belong to it, which a
// fresh file must not pick up) to a name beside it; the new name, or empty
// with failure set.
QString moveAside(const QString &path, QString &failure)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            std::rename(QFile::encodeName(companion).constData(),
                        QFile::encodeName(target + QLatin1String(suffix)).constData());
    }
    return target;
}

// True when the working tables are there and a write reaches the file; the
// write is rolled back.
bool acceptsWrites(QString &why)
{
    if (!workDatabase.tableExists(QStringLiteral("tbl_version"))) {
        why = workDatabase.lastErrorText().isEmpty() ? QStringLiteral("its tables cannot be made")
                                                     : workDatabase.lastErrorText();
        return false;
    }
    QSqlDatabase connection = workDatabase.connection();
    if (!connection.transaction()) {
        why = connection.lastError().text();
        return false;
    }
    QSqlQuery write(connection);
    const bool written = write.exec(QStringLiteral("insert into tbl_version(name) values('write check')"));
    if (!written)
        why = write.lastError().text();
    write.finish();
    connection.rollback();
    return written;
}

} // namespace

QString workingDatabaseVersionText()
{
    return QString::asprintf("%.2f", double(workingDatabaseVersion));
}

QString workingDatabasePath()
{
    return appDirPath + QStringLiteral("/database/") + QStringLiteral("kez.db3");
}

WorkingDatabaseOpening openWorkingDatabase()
{
    const QString path = workingDatabasePath();
    QDir().mkpath(appDirPath + QStringLiteral("/database"));
    // A connection left open on another file would otherwise keep serving it.
    workDatabase.close();
    receiveDatabase.close();

    WorkingDatabaseOpening opening;
    QString why;
    if (isDamagedFile(path, why)) {
        QString failure;
        opening.movedTo = moveAside(path, failure);
        if (opening.movedTo.isEmpty()) {
            opening.usable = false;
            opening.report = QStringLiteral("The working database %1 cannot be read (%2) and could not be moved "
                                            "aside (%3). The device list and the project cannot be kept until "
                                            "it is repaired or removed.")
                                 .arg(QDir::toNativeSeparators(path), why, failure);
            qWarning().noquote() << opening.report;
            return opening;
        }
        opening.report = QStringLiteral("The working database %1 could not be read (%2). It was kept as %3 and "
                                        "a new, empty working database was made.")
                             .arg(QDir::toNativeSeparators(path), why, QDir::toNativeSeparators(opening.movedTo));
        qWarning().noquote() << opening.report;
    }

    workDatabase.setDatabaseName(path);
    receiveDatabase.setDatabaseName(path);
    // The whole start is one transaction: a start that is cut short leaves the
    // file as it was (never a table created but not yet filled), and the next
    // start does the work again.
    startPasswordUnreadable = false;
    inTransaction(bringTablesUpToDate);
    // Sealed with another computer's key: the user is told, as after an
    // import, instead of finding the password emptied.
    if (startPasswordUnreadable) {
        const QString notice = unreadablePasswordNotice(QStringLiteral("working database"));
        opening.report = opening.report.isEmpty() ? notice : opening.report + QLatin1Char('\n') + notice;
        qWarning().noquote() << notice;
    }

    if (!acceptsWrites(why)) {
        opening.usable = false;
        opening.report = QStringLiteral("The working database %1 cannot be written (%2). Check that its folder "
                                        "exists and may be written to.")
                             .arg(QDir::toNativeSeparators(path), why);
        qWarning().noquote() << opening.report;
    }
    return opening;
}

void refreshReferenceTables()
{
    if (!queryExists(QStringLiteral("select version from tbl_version")))
        return;
    QString text;
    queryString(QStringLiteral("select version from tbl_version"), QStringLiteral("version"), text);
    bool isNumber = false;
    float version = text.toFloat(&isNumber);
    if (!isNumber || !std::isfinite(version))
        version = 0.0f;

    // One transaction: an upgrade cut short leaves the old version behind and
    // simply runs again at the next start.
    inTransaction([version]() {
        if (version < 10.59f)
            workDatabase.execDML(QStringLiteral("delete from tbl_project_curtain"));
        if (version < workingDatabaseVersion) {
            for (const ReferenceFiller &reference : referenceFillers)
                reference.fill();
            workDatabase.execDML(QString::asprintf("update tbl_version set version='%s',date='%s'",
                                                   qPrintable(workingDatabaseVersionText()), qPrintable(today())));
        }
    });
}

bool loadNetworkSettings()
{
    const QString sql = QStringLiteral("select * from tbl_network");
    if (!queryExists(sql))
        return true;
    netStyle = queryInt(sql, QStringLiteral("net_style"));
    queryString(sql, QStringLiteral("server_ip"), serverIp);
    queryString(sql, QStringLiteral("domain_name"), domainName);
    queryString(sql, QStringLiteral("ip_port_mac"), ipPortMac);
    QString storedPassword;
    queryString(sql, QStringLiteral("password"), storedPassword);
    bool readable = true;
    networkPassword = revealPassword(storedPassword, &readable);
    queryString(sql, QStringLiteral("host_ip"), hostIp);
    return readable;
}

bool saveNetworkSettings()
{
    bool written = false;
    inTransaction([&written]() {
        if (queryExists(QStringLiteral("select id from tbl_network")))
            written = workDatabase.execDML(QStringLiteral("update tbl_network set net_style=?,server_ip=?,"
                                                          "domain_name=?,ip_port_mac=?,password=?,host_ip=?"),
                                           networkValues());
        else
            written = insertNetworkRow();
    });
    return written;
}
