// The app database of an app project: its exact layout, default rows, and
// the pruning before an export.
#include "appdatabase.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"
#include "workingschema.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

QStringList rowsOf(CppSQLite3DB &database, const QString &sql)
{
    QStringList rows;
    QSqlQuery query = database.execQuery(sql);
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Every table's statement and rows, for before/after comparisons.
QStringList dump(const QString &path)
{
    CppSQLite3DB database;
    database.setDatabaseName(path);
    QStringList out = rowsOf(database, QStringLiteral("select name,sql from sqlite_master order by name"));
    for (const QString &table : database.tables()) {
        out << table;
        out << rowsOf(database, QStringLiteral("select * from ") + table + QStringLiteral(" order by rowid"));
    }
    database.close();
    return out;
}

// "Name TYPE,..." of a table as SQLite reports it.
QString reportedColumns(CppSQLite3DB &database, const QString &table)
{
    QStringList columns;
    QSqlQuery query = database.execQuery(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
    while (query.next())
        columns << query.value(QStringLiteral("name")).toString() + QLatin1Char(' ')
                       + query.value(QStringLiteral("type")).toString();
    return columns.join(QLatin1Char(','));
}

void run(CppSQLite3DB &database, const QString &sql, const QVariantList &values = QVariantList())
{
    QVERIFY2(database.execDML(sql, values), qPrintable(sql));
}

} // namespace

class TestAppDatabase : public QObject
{
    Q_OBJECT

    QString home;
    int fileNumber = 0;
    QString path;

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    void init()
    {
        path = QStringLiteral("%1/app%2.db3").arg(home).arg(++fileNumber);
    }

    void newFileHasEveryTableExactly()
    {
        createAppDatabase(path);
        QVERIFY(QFile::exists(path));
        CppSQLite3DB database;
        database.setDatabaseName(path);
        QStringList tables = database.tables();
        QCOMPARE(tables.size(), 46);
        int columnCount = 0;
        int floatCount = 0;
        int tableCount = 0;
        const AppDatabaseTable *layout = appDatabaseTables(&tableCount);
        QCOMPARE(tableCount, 46);
        for (int i = 0; i < tableCount; ++i) {
            const QString name = QLatin1String(layout[i].name);
            QVERIFY2(tables.contains(name, Qt::CaseSensitive), qPrintable(name));
            const QString columns = reportedColumns(database, name);
            QCOMPARE(columns, QLatin1String(layout[i].columns));
            columnCount += columns.count(QLatin1Char(',')) + 1;
            floatCount += columns.count(QStringLiteral(" float"));
            // The statement is kept as written past its keywords, which SQLite
            // stores in capitals.
            QCOMPARE(rowsOf(database, QStringLiteral("select sql from sqlite_master where name='%1'").arg(name)),
                     QStringList{QStringLiteral("CREATE TABLE ") + name + QLatin1Char('(') + columns
                                 + QLatin1Char(')')});
        }
        QCOMPARE(columnCount, 452);
        QCOMPARE(floatCount, 12);
        // No keys, indexes or defaults.
        QCOMPARE(rowsOf(database, QStringLiteral("select name from sqlite_master where type<>'table'")),
                 QStringList());
        database.close();
    }

    // Names the app reads as they are, spelling included.
    void layoutKeepsTheAppsNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::newRow("zigbee") << "tbl_Zigbee" << "SubnetID INTEGER,DeviceID INTEGER";
        QTest::newRow("network") << "tbl_Network"
                                 << "subnetID INTEGER,deviceID INTEGER,iP_port_mac TEXT,password TEXT,serverIP TEXT,"
                                    "domain_name TEXT,celluar_data_switch INTEGER,priority INTEGER,house_name TEXT,"
                                    "priority_server INTEGER,Version TEXT,OriginalType INTEGER,"
                                    "project_subnetID TEXT,project_deviceID TEXT,serverType INTEGER,"
                                    "static_serverIP TEXT,static_domain TEXT";
        QTest::newRow("recent calls") << "tbl_SipRecrntCall"
                                      << "RecentCallAccount TEXT,RecentCallID INTEGER,RecentCallTime TEXT,"
                                         "RecentCallType INTEGER,RecentCallAccountRemark TEXT";
        QTest::newRow("kodi") << "tbl_Kodi"
                              << "roomID INTEGER,ip_address TEXT,port INTEGER,userName TEXT,password TEXT,"
                                 "subnetID INTEGER,deviceID INTEGER,channel INTEGER,bSend INTEGER";
        QTest::newRow("location") << "tbl_Location" << "country TEXT,latitude float,city TEXT,longitude float";
        QTest::newRow("floor device") << "tbl_FloorDevice"
                                      << "floorID INTEGER,deviceID INTEGER,deviceType INTEGER,percentageX float,"
                                         "percentageY float";
        QTest::newRow("room") << "tbl_Room"
                              << "RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT,displayType INTEGER";
        QTest::newRow("remote") << "tbl_KalmorRemoteControl"
                                << "mood01RoomID INTEGER,mood01MoodID INTEGER,mood02RoomID INTEGER,"
                                   "mood02MoodID INTEGER,mood03RoomID INTEGER,mood03MoodID INTEGER,"
                                   "tvOrTvBox04RoomID INTEGER,tvOrTvBox04Type INTEGER,dvd05RoomID INTEGER,"
                                   "dvd05Type INTEGER";
    }

    void layoutKeepsTheAppsNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        QCOMPARE(reportedColumns(database, table), columns);
        database.close();
    }

    void newFileHasOnlyTheDefaultRows()
    {
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        QCOMPARE(rowsOf(database, QStringLiteral("select * from tbl_HomepageFunction")),
                 QStringList{QStringLiteral("1|1|1|1|1|1|1|1|1|1|1|1")});
        QCOMPARE(rowsOf(database, QStringLiteral("select RoomID,ID,IconName,RoomName,displayType from tbl_Room "
                                                 "order by rowid")),
                 (QStringList{"1|1|room_1|Living Room|0", "2|2|room_2|Kitchen|0", "3|3|room_3|Master Room|0",
                              "4|4|room_4|Kids Room|0", "5|5|room_5|Bath Room|0", "0|0|room_1|homepage|0"}));
        for (const QString &table : appDatabaseTableNames()) {
            if (table == QLatin1String("tbl_HomepageFunction") || table == QLatin1String("tbl_Room"))
                continue;
            QVERIFY2(rowsOf(database, QStringLiteral("select * from ") + table).isEmpty(), qPrintable(table));
        }
        database.close();
        // Built beside its place: nothing else is left in the folder.
        QCOMPARE(QDir(home).entryList({QStringLiteral("*app%1*").arg(fileNumber)}, QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
    }

    void completeFileIsLeftAsItIs()
    {
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        run(database, QStringLiteral("delete from tbl_HomepageFunction"));
        run(database, QStringLiteral("insert into tbl_Floor(floorID,floorName) values(1,'Ground')"));
        database.close();
        const QStringList before = dump(path);
        createAppDatabase(path);
        QCOMPARE(dump(path), before);
    }

    void onlyMissingTablesAreAdded()
    {
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        run(database, QStringLiteral("drop table tbl_Zigbee"));
        run(database, QStringLiteral("delete from tbl_Room where RoomID<>2"));
        database.close();
        createAppDatabase(path);
        database.setDatabaseName(path);
        QVERIFY(database.tableExists(QStringLiteral("tbl_Zigbee")));
        QCOMPARE(database.tables().size(), 46);
        QCOMPARE(rowsOf(database, QStringLiteral("select RoomName from tbl_Room")), QStringList{"Kitchen"});
        database.close();
    }

    void tableGroupsCoverTheLayoutOnce()
    {
        QCOMPARE(appRebuiltTableNames().size(), 23);
        QCOMPARE(appPerRoomTableNames().size(), 14);
        QCOMPARE(appKeptTableNames().size(), 9);
        QStringList all = appRebuiltTableNames() + appPerRoomTableNames() + appKeptTableNames();
        all.sort();
        QStringList layout = appDatabaseTableNames();
        layout.sort();
        QCOMPARE(all, layout);
    }

    void pruneKeepsRowsOfProjectRooms_data()
    {
        QTest::addColumn<QList<int>>("projectRooms");
        QTest::addColumn<QList<int>>("keptRooms");
        QTest::newRow("rooms 0, 1, 3") << QList<int>{0, 1, 3} << QList<int>{1, 3};
        QTest::newRow("no rooms") << QList<int>{} << QList<int>{};
    }

    void pruneKeepsRowsOfProjectRooms()
    {
        QFETCH(QList<int>, projectRooms);
        QFETCH(QList<int>, keptRooms);

        workDatabase.close();
        workDatabase.setDatabaseName(QStringLiteral("%1/work%2.db3").arg(home).arg(fileNumber));
        QVERIFY(workDatabase.execDML(createTableStatement(QStringLiteral("tbl_project_room"))));
        for (int room : projectRooms)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id) values(?)"), {room}));

        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        for (const QString &table : appRebuiltTableNames() + appKeptTableNames())
            run(database, QStringLiteral("insert into %1 default values").arg(table));
        for (const QString &table : appPerRoomTableNames()) {
            if (table == QLatin1String("tbl_KalmorRemoteControl"))
                continue;
            // tbl_Kodi names it roomID; the same column to SQLite.
            const QString column = table == QLatin1String("tbl_Kodi") ? "roomID" : "RoomID";
            for (int room : {1, 2, 3, 2})
                run(database, QStringLiteral("insert into %1(%2) values(?)").arg(table, column), {room});
        }
        const QString remote = QStringLiteral("insert into tbl_KalmorRemoteControl(mood01RoomID,mood02RoomID,"
                                              "mood03RoomID,tvOrTvBox04RoomID,dvd05RoomID) values(?,?,?,?,?)");
        run(database, remote, {1, 1, 3, 0, 2});
        run(database, remote, {1, 1, 3, 0, 0});
        const QStringList keptBefore = [&] {
            QStringList rows;
            for (const QString &table : appKeptTableNames())
                rows << table << rowsOf(database, QStringLiteral("select * from ") + table);
            return rows;
        }();
        database.close();

        pruneAppDatabase(path);

        database.setDatabaseName(path);
        for (const QString &table : appRebuiltTableNames())
            QVERIFY2(rowsOf(database, QStringLiteral("select * from ") + table).isEmpty(), qPrintable(table));
        QStringList expected;
        for (int room : {1, 2, 3, 2}) {
            if (keptRooms.contains(room))
                expected << QString::number(room);
        }
        for (const QString &table : appPerRoomTableNames()) {
            if (table == QLatin1String("tbl_KalmorRemoteControl"))
                continue;
            QCOMPARE(rowsOf(database, QStringLiteral("select RoomID from %1 order by rowid").arg(table)), expected);
        }
        const QStringList remotes = rowsOf(database, QStringLiteral("select mood01RoomID,mood02RoomID,mood03RoomID,"
                                                                    "tvOrTvBox04RoomID,dvd05RoomID from "
                                                                    "tbl_KalmorRemoteControl"));
        QCOMPARE(remotes, projectRooms.isEmpty() ? QStringList() : QStringList{"1|1|3|0|0"});
        QStringList keptAfter;
        for (const QString &table : appKeptTableNames())
            keptAfter << table << rowsOf(database, QStringLiteral("select * from ") + table);
        QCOMPARE(keptAfter, keptBefore);
        database.close();
        workDatabase.close();
    }
};

QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_appdatabase.moc"
