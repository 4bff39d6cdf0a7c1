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

// Turns a query's result into one string per row, its fields joined by "|", so a whole result can
// be compared with a hand-written list. The first default room comes out as "1|1|room_1|Living
// Room|0". A field that is NULL is written as "null", which keeps it apart from an empty text.
QStringList rowsOf(CppSQLite3DB &database, const QString &sql)
{
    QStringList rows;
    QSqlQuery query = database.execQuery(sql);
    // A fresh query stands before its first row, so the first next() moves onto it and the loop
    // misses none. No rows at all gives an empty list.
    while (query.next()) {
        QStringList fields;
        // The column count is taken from the result itself, so the same helper serves "select *"
        // on tables of different widths.
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Every table's statement and rows, for before/after comparisons.
QStringList dump(const QString &path)
{
    // Opens its own connection to the file and closes it before returning. The caller closes its
    // own connection first, so that its changes are in the file and nothing else holds it.
    CppSQLite3DB database;
    database.setDatabaseName(path);
    // Sorted by name so that two dumps line up. The statement is part of the dump, so a table made
    // again with another layout shows up even if its rows are equal.
    QStringList out = rowsOf(database, QStringLiteral("select name,sql from sqlite_master order by name"));
    for (const QString &table : database.tables()) {
        // The table's name goes in front of its rows, so equal rows that moved from one table to
        // another still change the dump.
        out << table;
        // Without an order SQLite may return rows as it likes. Sorting by rowid makes two dumps of
        // the same content equal, and shows a row that was deleted and put back elsewhere.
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

// The tables as the app reads them, in the order they are made: written out
// by hand, column by column, apart from the program's own layout table.
struct WrittenTable
{
    // The columns are written in the very form reportedColumns() returns: a single space before
    // the type and a comma without a space between columns. The tests compare the two as plain
    // text, so a stray blank in an entry makes them differ.
    const char *name;
    const char *columns;
};

// The order of the entries counts, since it is compared with the order in which the tables were
// made; tbl_KalmorRemoteControl therefore stands after tbl_Room and not among the names with K.
// The pieces of a column list are joined by the compiler, so a piece that is continued has to end
// in its comma. A new table or column also changes the totals of 46 tables, 452 columns and 12
// floats checked below, and a new table has to join one of the three groups.
const WrittenTable writtenTables[] = {
    {"tbl_AirConditioner",
     "RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,remark TEXT,"
     "AirConditionerNO INTEGER,currentTemperature INTEGER,currentCoolTemperature INTEGER,"
     "currentHeatTemperature INTEGER,currentAutoTemperature INTEGER,"
     "currentDryTemperature INTEGER,status INTEGER,mode INTEGER,speed INTEGER,"
     "AirConditionerType INTEGER,OriginalType INTEGER,temperatureUnit INTEGER,function TEXT,"
     "highLimit TEXT,lowLimit TEXT,Version TEXT,roomTemperature INTEGER,"
     "roomTemperatureType INTEGER"},
    {"tbl_Appliance",
     "RoomID INTEGER,ApplianceID INTEGER,ID INTEGER,SubnetID INTEGER,DeviceID INTEGER,"
     "Channel INTEGER,ApplianceRemark TEXT,ApplianceImageName TEXT,Brightness INTEGER,"
     "OriginalType INTEGER"},
    {"tbl_Audio",
     "RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,musicNum INTEGER,fileNum INTEGER,"
     "status INTEGER,volume INTEGER,audioType INTEGER,Version TEXT,MusicType INTEGER,"
     "NuvoIP TEXT,ArylicName TEXT,ArylicType INTEGER,ArylicLocal TEXT,ArylicVersion TEXT,"
     "ArylicMac TEXT,ArylicIP TEXT,ZoneNo INTEGER,ZoneSubnetID INTEGER,ZoneDeviceID INTEGER"},
    {"tbl_AudioArylic",
     "RoomID INTEGER,ArylicID INTEGER,ArylicIP TEXT,ArylicMac TEXT,ArylicName TEXT,"
     "ArylicVersion TEXT,ArylicLocal TEXT,ZoneSubnetID INTEGER,ZoneDeviceID INTEGER,"
     "ZoneNo INTEGER,ArylicType INTEGER"},
    {"tbl_AudioLink",
     "audioLinkID INTEGER,audioName TEXT,audioUrl TEXT"},
    {"tbl_BMS",
     "ID INTEGER,RoomID INTEGER,BMSID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,"
     "BMSRemark TEXT,Type INTEGER,BMSImageName TEXT,BMSUnit TEXT,BMSUnit2 TEXT,"
     "BMSMeasureLow float,BMSMeasureHigh float,BMSMaxValue float,BMSMinValue float"},
    {"tbl_Curtain",
     "RoomID INTEGER,CurtainID INTEGER,ID INTEGER,SubnetID INTEGER,DeviceID INTEGER,"
     "CurtainType INTEGER,SwitchNo INTEGER,SwitchNo2 INTEGER,SwitchNo3 INTEGER,"
     "reverseControl INTEGER,OriginalType INTEGER,CurtainRemark TEXT,percentage INTEGER,"
     "Version TEXT,IconName TEXT,TuyaID TEXT,ConnectStop INTEGER"},
    {"tbl_Floor",
     "floorID INTEGER,floorName TEXT,iconName TEXT,ID INTEGER"},
    {"tbl_FloorDevice",
     "floorID INTEGER,deviceID INTEGER,deviceType INTEGER,percentageX float,percentageY float"},
    {"tbl_HealthSensor",
     "RoomID INTEGER,HealthSensorID INTEGER,SubnetID INTEGER,DeviceID INTEGER,"
     "HealthSensorRemark TEXT"},
    {"tbl_HkCamera",
     "RoomID INTEGER,cameraID INTEGER,ID INTEGER,comment TEXT,ip_domain TEXT,"
     "remote_ip_domain TEXT,user TEXT,port TEXT,password TEXT,rtspAddress TEXT,"
     "remote_rtspAddress TEXT"},
    {"tbl_HomepageFunction",
     "CameraBool INTEGER,IntercomBool INTEGER,MoodsBool INTEGER,SecurityBool INTEGER,"
     "PowerMeterBool INTEGER,HealthSensorBool INTEGER,RelayDeviceBool INTEGER,LockBool INTEGER,"
     "WaterBool INTEGER,BMSBool INTEGER,SIPBool INTEGER,SceneBool INTEGER"},
    {"tbl_HomeTheater",
     "RoomID INTEGER,HomeTheaterID INTEGER,TvBool INTEGER,ProjectorBool INTEGER,"
     "KodiBool INTEGER,DvdBool INTEGER,FavBool INTEGER,TvboxBool INTEGER,HomeTheaterName TEXT,"
     "HomeTheaterIconName TEXT,AvrBool INTEGER,FirstFunction INTEGER"},
    {"tbl_Intercom",
     "ID INTEGER,IntercomID INTEGER,RoomID INTEGER,IntercomRemark TEXT,IntercomIP TEXT,"
     "AnswerType INTEGER,MicrophoneType INTEGER,DeviceType INTEGER,Account TEXT,Password TEXT,"
     "DoorType INTEGER,Door1ID TEXT,Door2ID TEXT,Door1Remark TEXT,Door2Remark TEXT"},
    {"tbl_IntercomDahua",
     "ID INTEGER,IntercomID INTEGER,RoomID INTEGER,IntercomRemark TEXT,IntercomIP TEXT,"
     "IntercomPort TEXT,IntercomUser TEXT,IntercomPwd TEXT,IntercomType INTEGER,"
     "AnswerType INTEGER"},
    {"tbl_Kodi",
     "roomID INTEGER,ip_address TEXT,port INTEGER,userName TEXT,password TEXT,subnetID INTEGER,"
     "deviceID INTEGER,channel INTEGER,bSend INTEGER"},
    {"tbl_Light",
     "OriginalType INTEGER,IconNameOfLightOn TEXT,Rgb INTEGER,Fade INTEGER,Version TEXT,"
     "ID INTEGER,Channel INTEGER,LightType INTEGER,DeviceID INTEGER,LightID INTEGER,"
     "LightRemark TEXT,SubnetID INTEGER,RoomID INTEGER,IconNameOfLightOff TEXT,"
     "Brightness INTEGER,USID INTEGER"},
    {"tbl_Location",
     "country TEXT,latitude float,city TEXT,longitude float"},
    {"tbl_Mood",
     "MoodID INTEGER,MoodName TEXT,MoodIconName TEXT,ID INTEGER,RoomID INTEGER,DiyBool INTEGER,"
     "LightBool INTEGER,Ac1Bool INTEGER,Ac2Bool INTEGER,FloorBool INTEGER,AudioBool INTEGER,"
     "CurtainBool INTEGER"},
    {"tbl_MoodAirStatus",
     "RoomID INTEGER,MoodID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,"
     "currentTemperature INTEGER,currentAutoTemperature INTEGER,currentDryTemperature INTEGER,"
     "currentHeatTemperature INTEGER,currentCoolTemperature INTEGER,mode INTEGER,speed INTEGER,"
     "status INTEGER,OriginalType INTEGER,AirConditionerType INTEGER,temperatureUnit INTEGER,"
     "AirConditionerNO INTEGER,remark TEXT"},
    {"tbl_MoodAudioStatus",
     "RoomID INTEGER,MoodID INTEGER,SubnetID INTEGER,DeviceID INTEGER,status INTEGER,"
     "volume INTEGER,audioType INTEGER,fileNum INTEGER,musicNum INTEGER"},
    {"tbl_MoodCommand",
     "CommandID INTEGER,MoodID INTEGER,RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,"
     "CommandType INTEGER,Parameter1 INTEGER,Parameter2 INTEGER,Parameter3 INTEGER,"
     "Parameter4 INTEGER,HomeTheaterID INTEGER"},
    {"tbl_MoodCurtainStatus",
     "RoomID INTEGER,MoodID INTEGER,SubnetID INTEGER,DeviceID INTEGER,CurtainID INTEGER,"
     "CurtainType INTEGER,SwitchNo INTEGER,SwitchNo2 INTEGER,SwitchNo3 INTEGER,"
     "reverseControl INTEGER,percentage INTEGER,TuyaID TEXT,ConnectStop INTEGER"},
    {"tbl_MoodLightStatus",
     "OriginalType INTEGER,IconNameOfLightOn TEXT,Rgb INTEGER,Fade INTEGER,Channel INTEGER,"
     "MoodID INTEGER,LightType INTEGER,LightID INTEGER,DeviceID INTEGER,LightRemark TEXT,"
     "SubnetID INTEGER,RoomID INTEGER,IconNameOfLightOff TEXT,USID INTEGER,Brightness INTEGER"},
    {"tbl_Music",
     "RoomID INTEGER,Source INTEGER,FolderID INTEGER,FolderName TEXT,MusicID INTEGER,"
     "MusicName TEXT"},
    {"tbl_Network",
     "subnetID INTEGER,deviceID INTEGER,iP_port_mac TEXT,password TEXT,serverIP TEXT,"
     "domain_name TEXT,celluar_data_switch INTEGER,priority INTEGER,house_name TEXT,"
     "priority_server INTEGER,Version TEXT,OriginalType INTEGER,project_subnetID TEXT,"
     "project_deviceID TEXT,serverType INTEGER,static_serverIP TEXT,static_domain TEXT"},
    {"tbl_PowerMeter",
     "RoomID INTEGER,SubnetID TEXT,DeviceID TEXT,Channel TEXT,type INTEGER,degree TEXT,"
     "ladder TEXT,priceUnit TEXT,PowerMeterRemark TEXT"},
    {"tbl_RemoteControl",
     "RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Type INTEGER,Remark TEXT,"
     "tv_version INTEGER"},
    {"tbl_Room",
     "RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT,displayType INTEGER"},
    {"tbl_KalmorRemoteControl",
     "mood01RoomID INTEGER,mood01MoodID INTEGER,mood02RoomID INTEGER,mood02MoodID INTEGER,"
     "mood03RoomID INTEGER,mood03MoodID INTEGER,tvOrTvBox04RoomID INTEGER,"
     "tvOrTvBox04Type INTEGER,dvd05RoomID INTEGER,dvd05Type INTEGER"},
    {"tbl_Scene",
     "RoomID INTEGER,DeviceID INTEGER,SceneImageName TEXT,SceneRemark TEXT,Brightness INTEGER,"
     "OriginalType INTEGER,Channel INTEGER,SceneID INTEGER,SubnetID INTEGER,ID INTEGER"},
    {"tbl_Schedule",
     "RoomID INTEGER,scheduleID INTEGER,scheduleType INTEGER,scheduleRemark TEXT"},
    {"tbl_Security",
     "RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,AreaNo INTEGER,UnlockPwd INTEGER,"
     "SecurityPwd INTEGER"},
    {"tbl_Sensor",
     "RoomID INTEGER,SensorID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,"
     "SensorRemark TEXT,SensorType INTEGER,Condition INTEGER,ID INTEGER,IconName TEXT"},
    {"tbl_SipAccount",
     "SipID INTEGER,SipServer TEXT,ProxyServer TEXT,SipProxyServer TEXT,SipPwd TEXT,"
     "SipAccount TEXT,SipPort TEXT,SipRemark TEXT,Transport INTEGER,enDisFlag INTEGER,"
     "DoorType INTEGER,Door1ID TEXT,Door2ID TEXT,Door1Remark TEXT,Door2Remark TEXT"},
    {"tbl_SipPhoneBook",
     "ID INTEGER,IsAdmin INTEGER,AccountRemark TEXT,AccountID INTEGER,Account TEXT"},
    {"tbl_SipRecrntCall",
     "RecentCallAccount TEXT,RecentCallID INTEGER,RecentCallTime TEXT,RecentCallType INTEGER,"
     "RecentCallAccountRemark TEXT"},
    {"tbl_TTLock",
     "RoomID INTEGER,account TEXT,password TEXT"},
    {"tbl_TuyaSmartLock",
     "RoomID INTEGER,country_code TEXT,email TEXT,password TEXT"},
    {"tbl_TuyaSmartLockDevice",
     "RoomID INTEGER,lockID TEXT,cameraID TEXT"},
    {"tbl_TuyaSmartLockTempPassword",
     "RoomID INTEGER,tempID INTEGER,lockID TEXT,bDisposable INTEGER,invalidTime INTEGER,"
     "effectiveTime INTEGER,phase INTEGER,password TEXT,name TEXT"},
    {"tbl_Tv",
     "RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,Channel INTEGER,ChannelType INTEGER,"
     "Status INTEGER,ButtonID INTEGER,Type INTEGER,FavIconName TEXT"},
    {"tbl_Version",
     "RoomID INTEGER,tv_version INTEGER,lock_version INTEGER,intercom_version INTEGER"},
    {"tbl_WaterManager",
     "WaterManagerID INTEGER,WaterManagerRemark TEXT,WaterTankType INTEGER,"
     "WaterTankMaxCapacity float,WaterTankUnit TEXT,WaterTankSubnetID INTEGER,"
     "WaterTankDeviceID INTEGER,WaterTankChannel INTEGER,WaterMeterSubnetID INTEGER,"
     "WaterMeterDeviceID INTEGER,WaterMeterChannel INTEGER,WaterTempSubnetID INTEGER,"
     "WaterTempDeviceID INTEGER,WaterTempChannel INTEGER,WaterTankMaxValue float,"
     "WaterTankMinValue float,ReverseControl INTEGER,WaterPumpSubnetID INTEGER,"
     "WaterPumpDeviceID INTEGER,WaterPumpChannel INTEGER,WaterTankMinCapacity float"},
    {"tbl_Weather",
     "RoomID INTEGER,SubnetID INTEGER,DeviceID INTEGER,server_subnetID INTEGER,"
     "server_deviceID INTEGER,type INTEGER,iP_port_mac TEXT,password TEXT,serverIP TEXT"},
    {"tbl_Zigbee",
     "SubnetID INTEGER,DeviceID INTEGER"},
};

// Runs one statement, with values bound to its question marks, and reports the statement's text if
// it fails. QVERIFY2 leaves only the function it stands in, so after a failure the test is marked
// as failed but the calling function goes on with its next line.
void run(CppSQLite3DB &database, const QString &sql, const QVariantList &values = QVariantList())
{
    QVERIFY2(database.execDML(sql, values), qPrintable(sql));
}

} // namespace

// Each test works on a file of its own. home is set once, and init() moves path to a new number
// before each test function and before each row of a data-driven one, so nothing a test writes can
// reach the next through the app file. The pruning test also points the global workDatabase at a
// file of its own.
class TestAppDatabase : public QObject
{
    Q_OBJECT

    QString home;
    // Raised before use, so the first file is app1.db3. It also names the working database of the
    // pruning test, which pairs for example app14.db3 with work14.db3.
    int fileNumber = 0;
    QString path;

private slots:
    // Runs once before the other slots. init() builds its paths from home, so the folder has to be
    // known here.
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    // Only chooses the name and makes no file, so createAppDatabase() meets a path where this run
    // has put nothing yet.
    void init()
    {
        path = QStringLiteral("%1/app%2.db3").arg(home).arg(++fileNumber);
    }

    // Checks the new file from two sides: the columns as SQLite reports them, and the create
    // statement as it is stored. The second one catches what the first leaves out, such as a key
    // or a default added to a column.
    void newFileHasEveryTableExactly()
    {
        createAppDatabase(path);
        // Checked before anything opens the file, because SQLite by default makes a missing file
        // when it opens it, and the check would then say nothing about createAppDatabase().
        QVERIFY(QFile::exists(path));
        CppSQLite3DB database;
        database.setDatabaseName(path);
        QStringList names;
        for (const WrittenTable &table : writtenTables)
            names << QLatin1String(table.name);
        // Guards the hand-written list itself, so that an entry lost from it is noticed here and
        // not mistaken for a table too many in the file.
        QCOMPARE(names.size(), 46);
        // Every table, made in this order, and no other.
        QCOMPARE(rowsOf(database, QStringLiteral("select name from sqlite_master order by rowid")), names);
        int columnCount = 0;
        int floatCount = 0;
        for (const WrittenTable &table : writtenTables) {
            const QString name = QLatin1String(table.name);
            const QString columns = reportedColumns(database, name);
            QCOMPARE(columns, QLatin1String(table.columns));
            // A list with n commas has n + 1 columns; tbl_Zigbee has one comma and counts as 2.
            columnCount += columns.count(QLatin1Char(',')) + 1;
            // The blank in front makes this count types and not column names that contain the
            // word. tbl_Location adds 2, for latitude and longitude.
            floatCount += columns.count(QStringLiteral(" float"));
            // The statement is kept as written past its keywords, which SQLite
            // stores in capitals.
            QCOMPARE(rowsOf(database, QStringLiteral("select sql from sqlite_master where name='%1'").arg(name)),
                     QStringList{QStringLiteral("CREATE TABLE ") + name + QLatin1Char('(') + columns
                                 + QLatin1Char(')')});
        }
        // The totals are written as plain numbers, so a column dropped from both the program and
        // the hand-written list is still noticed. The 12 floats are 4 in tbl_BMS, 2 in
        // tbl_FloorDevice, 2 in tbl_Location and 4 in tbl_WaterManager.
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
        // The column order has to match the order in which the rows below stream their values:
        // table first, then columns.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::newRow("zigbee") << "tbl_Zigbee" << "SubnetID INTEGER,DeviceID INTEGER";
        // Compared letter for letter, so "celluar_data_switch" and the mixed case of "iP_port_mac"
        // have to stay as they are. Respelling a column in the layout makes this row fail.
        QTest::newRow("network") << "tbl_Network"
                                 << "subnetID INTEGER,deviceID INTEGER,iP_port_mac TEXT,password TEXT,serverIP TEXT,"
                                    "domain_name TEXT,celluar_data_switch INTEGER,priority INTEGER,house_name TEXT,"
                                    "priority_server INTEGER,Version TEXT,OriginalType INTEGER,"
                                    "project_subnetID TEXT,project_deviceID TEXT,serverType INTEGER,"
                                    "static_serverIP TEXT,static_domain TEXT";
        QTest::newRow("recent calls") << "tbl_SipRecrntCall"
                                      << "RecentCallAccount TEXT,RecentCallID INTEGER,RecentCallTime TEXT,"
                                         "RecentCallType INTEGER,RecentCallAccountRemark TEXT";
        // This table starts with "roomID" where others have "RoomID". SQLite treats the two as the
        // same name in a query but reports the spelling of the create statement, so the difference
        // can be checked here.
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

    // init() runs for each data row, so each table is read from a newly made file and a failure
    // names just the table concerned.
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

    // Three checks follow one another: the rows of the two tables that start filled, the emptiness
    // of the others, and the folder, which must hold no leftover of the build.
    void newFileHasOnlyTheDefaultRows()
    {
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        // One row with a 1 in each of the 12 columns.
        QCOMPARE(rowsOf(database, QStringLiteral("select * from tbl_HomepageFunction")),
                 QStringList{QStringLiteral("1|1|1|1|1|1|1|1|1|1|1|1")});
        // Five rooms numbered from 1, then the homepage entry as room 0. It is the last row by
        // rowid although its number is the lowest, and it shares the icon room_1 with the first
        // room. Sorting by RoomID would move it to the front.
        QCOMPARE(rowsOf(database, QStringLiteral("select RoomID,ID,IconName,RoomName,displayType from tbl_Room "
                                                 "order by rowid")),
                 (QStringList{"1|1|room_1|Living Room|0", "2|2|room_2|Kitchen|0", "3|3|room_3|Master Room|0",
                              "4|4|room_4|Kids Room|0", "5|5|room_5|Bath Room|0", "0|0|room_1|homepage|0"}));
        // Here the names come from the program's own list. The two tables with default rows were
        // compared in full above and are passed over.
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

    // A second call on a file that has its 46 tables must change neither layout nor rows. Both
    // kinds of change are tried: a default row taken away, which must not come back, and a row
    // added, which must stay.
    void completeFileIsLeftAsItIs()
    {
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        run(database, QStringLiteral("delete from tbl_HomepageFunction"));
        // Two of the four columns are left out and stay NULL, so the dump holds this row as
        // "1|Ground|null|null".
        run(database, QStringLiteral("insert into tbl_Floor(floorID,floorName) values(1,'Ground')"));
        database.close();
        const QStringList before = dump(path);
        createAppDatabase(path);
        QCOMPARE(dump(path), before);
    }

    // Repairing a file must not touch the tables it still has. One table is dropped and another
    // loses most of its default rows; after the second call the dropped one is back and the other
    // is still short.
    void onlyMissingTablesAreAdded()
    {
        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        run(database, QStringLiteral("drop table tbl_Zigbee"));
        run(database, QStringLiteral("delete from tbl_Room where RoomID<>2"));
        database.close();
        createAppDatabase(path);
        // The object is used again after close(), so what is read below comes from the file as
        // createAppDatabase() left it.
        database.setDatabaseName(path);
        QVERIFY(database.tableExists(QStringLiteral("tbl_Zigbee")));
        QCOMPARE(database.tables().size(), 46);
        // Default rows belong to a table that is newly made. tbl_Room still existed, so the four
        // numbered rooms and the homepage entry that were deleted stay away and just "Kitchen" is
        // left.
        QCOMPARE(rowsOf(database, QStringLiteral("select RoomName from tbl_Room")), QStringList{"Kitchen"});
        database.close();
    }

    // The three groups decide what happens to a table when the file is pruned: 23 are emptied, 14
    // lose the rows of rooms outside the project, and 9 are left alone. A table in the wrong group
    // would lose its data or carry old rows into an export.
    void tableGroupsCoverTheLayoutOnce()
    {
        const QStringList rebuilt = {
            "tbl_AirConditioner", "tbl_Appliance", "tbl_Audio", "tbl_BMS", "tbl_Curtain", "tbl_HealthSensor",
            "tbl_Light", "tbl_Mood", "tbl_MoodAirStatus", "tbl_MoodAudioStatus", "tbl_MoodCommand",
            "tbl_MoodCurtainStatus", "tbl_MoodLightStatus", "tbl_Network", "tbl_PowerMeter", "tbl_RemoteControl",
            "tbl_Room", "tbl_Scene", "tbl_Security", "tbl_Sensor", "tbl_Tv", "tbl_WaterManager", "tbl_Weather"};
        const QStringList perRoom = {"tbl_AudioArylic", "tbl_HkCamera", "tbl_HomeTheater", "tbl_Intercom",
                                     "tbl_IntercomDahua", "tbl_Kodi", "tbl_Music", "tbl_KalmorRemoteControl",
                                     "tbl_Schedule", "tbl_TTLock", "tbl_TuyaSmartLock", "tbl_TuyaSmartLockDevice",
                                     "tbl_TuyaSmartLockTempPassword", "tbl_Version"};
        const QStringList kept = {"tbl_AudioLink", "tbl_Floor", "tbl_FloorDevice", "tbl_HomepageFunction",
                                  "tbl_Location", "tbl_SipAccount", "tbl_SipPhoneBook", "tbl_SipRecrntCall",
                                  "tbl_Zigbee"};
        // Takes its list by value and sorts the copy. Order inside a group doesn't count, but a
        // name that appears twice does.
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        QCOMPARE(sorted(appRebuiltTableNames()), sorted(rebuilt));
        QCOMPARE(sorted(appPerRoomTableNames()), sorted(perRoom));
        QCOMPARE(sorted(appKeptTableNames()), sorted(kept));
        QStringList written;
        for (const WrittenTable &table : writtenTables)
            written << QLatin1String(table.name);
        // 23 + 14 + 9 makes 46. A table in two groups would appear twice in the joined list and
        // one in no group would be missing, and either breaks the match.
        QCOMPARE(sorted(rebuilt + perRoom + kept), sorted(written));
    }

    void pruneKeepsRowsOfProjectRooms_data()
    {
        QTest::addColumn<QList<int>>("projectRooms");
        QTest::addColumn<QList<int>>("keptRooms");
        // Rows are inserted for rooms 1, 2, 3 and 2. Room 2 isn't in the project, so both its rows
        // go and 1 and 3 remain. Room 0 is there for the remote control table, whose rows use it.
        QTest::newRow("rooms 0, 1, 3") << QList<int>{0, 1, 3} << QList<int>{1, 3};
        // With no project rooms the per-room tables must end up empty; an empty list must not be
        // taken for "no limit".
        QTest::newRow("no rooms") << QList<int>{} << QList<int>{};
    }

    void pruneKeepsRowsOfProjectRooms()
    {
        QFETCH(QList<int>, projectRooms);
        QFETCH(QList<int>, keptRooms);

        // pruneAppDatabase() is given just the path of the app file, so the project's rooms reach
        // it through the global workDatabase. That is pointed at a new file here, closed first
        // because an earlier data row may have left it in use.
        workDatabase.close();
        workDatabase.setDatabaseName(QStringLiteral("%1/work%2.db3").arg(home).arg(fileNumber));
        QVERIFY(workDatabase.execDML(createTableStatement(QStringLiteral("tbl_project_room"))));
        for (int room : projectRooms)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id) values(?)"), {room}));

        createAppDatabase(path);
        CppSQLite3DB database;
        database.setDatabaseName(path);
        // One row of NULLs per table, which the layout permits because no column has a constraint.
        // For the emptied tables it is the row that must vanish, for the kept ones the row that
        // must survive.
        for (const QString &table : appRebuiltTableNames() + appKeptTableNames())
            run(database, QStringLiteral("insert into %1 default values").arg(table));
        // The remote control table has no RoomID but five room columns of its own, so it is filled
        // separately below.
        for (const QString &table : appPerRoomTableNames()) {
            if (table == QLatin1String("tbl_KalmorRemoteControl"))
                continue;
            // tbl_Kodi names it roomID; the same column to SQLite.
            const QString column = table == QLatin1String("tbl_Kodi") ? "roomID" : "RoomID";
            // Room 2 comes twice and not side by side, so the test notices a pruning that removes
            // a single row per room or disturbs the order of the rest.
            for (int room : {1, 2, 3, 2})
                run(database, QStringLiteral("insert into %1(%2) values(?)").arg(table, column), {room});
        }
        const QString remote = QStringLiteral("insert into tbl_KalmorRemoteControl(mood01RoomID,mood02RoomID,"
                                              "mood03RoomID,tvOrTvBox04RoomID,dvd05RoomID) values(?,?,?,?,?)");
        // The two rows differ only in the last room. With rooms 0, 1 and 3 in the project, the
        // first row names room 2 as well and must go, while the second names only known rooms and
        // stays. One room outside the project is enough to lose the row.
        run(database, remote, {1, 1, 3, 0, 2});
        run(database, remote, {1, 1, 3, 0, 0});
        // The lambda is called on the spot, so the state before pruning can be kept in a const
        // list. Table names are put between the rows for the same reason as in dump().
        const QStringList keptBefore = [&] {
            QStringList rows;
            for (const QString &table : appKeptTableNames())
                rows << table << rowsOf(database, QStringLiteral("select * from ") + table);
            return rows;
        }();
        // Closed so that pruneAppDatabase() finds the inserted rows in the file and no other
        // connection on it.
        database.close();

        pruneAppDatabase(path);

        database.setDatabaseName(path);
        // This group includes tbl_Room, so the default rooms must be gone as well, not just the
        // row of NULLs.
        for (const QString &table : appRebuiltTableNames())
            QVERIFY2(rowsOf(database, QStringLiteral("select * from ") + table).isEmpty(), qPrintable(table));
        // Built from the same room order as the inserts. With keptRooms 1 and 3 it becomes "1",
        // "3"; with none it stays empty.
        QStringList expected;
        for (int room : {1, 2, 3, 2}) {
            if (keptRooms.contains(room))
                expected << QString::number(room);
        }
        for (const QString &table : appPerRoomTableNames()) {
            if (table == QLatin1String("tbl_KalmorRemoteControl"))
                continue;
            // "RoomID" also finds the column spelled roomID, since SQLite ignores case in column
            // names, so no special case is needed for reading.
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
        // workDatabase is global and outlives this test, so it is closed here and not left open on
        // this test's file.
        workDatabase.close();
    }
};

// Nothing here needs a window, so the main function without a GUI application is enough. The moc
// file is included because the class with its slots is declared in this source file.
QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_appdatabase.moc"
