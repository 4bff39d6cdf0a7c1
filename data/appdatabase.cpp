/*
 * Holds the table layout of the app database, creates or completes database files from it, and
 * clears out a file before an export refills it. createAppDatabase adds the tables a file lacks,
 * working on the file itself if it exists and on a staging file if it does not. pruneAppDatabase
 * treats the tables by group: the rebuilt ones lose all their rows, the per-room ones lose the
 * rows of rooms the project no longer has, and the kept ones are left alone. The room numbers it
 * compares with come from the project's tbl_project_room, so the working database must hold the
 * right project when it runs.
 */
#include "appdatabase.h"

#include "cppsqlite3db.h"
#include "projectclearing.h"
#include "projectfolders.h"
#include "queryhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QtDebug>

#include <cstdio>

namespace {

// The layout the phone and tablet app reads: names, order and types exactly.
const AppDatabaseTable appTables[] = {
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

// Emptied before every export, which fills them again from the project.
const char *const rebuiltTables[] = {
    "tbl_AirConditioner", "tbl_Appliance", "tbl_Audio", "tbl_BMS", "tbl_Curtain", "tbl_HealthSensor",
    "tbl_Light", "tbl_Mood", "tbl_MoodAirStatus", "tbl_MoodAudioStatus", "tbl_MoodCommand",
    "tbl_MoodCurtainStatus", "tbl_MoodLightStatus", "tbl_Network", "tbl_PowerMeter",
    "tbl_RemoteControl", "tbl_Room", "tbl_Scene", "tbl_Security", "tbl_Sensor", "tbl_Tv",
    "tbl_WaterManager", "tbl_Weather",
};

// What only the app keeps, one room per row (tbl_KalmorRemoteControl has five).
const char *const perRoomTables[] = {
    "tbl_AudioArylic", "tbl_HkCamera", "tbl_HomeTheater", "tbl_Intercom", "tbl_IntercomDahua",
    "tbl_Kodi", "tbl_Music", "tbl_KalmorRemoteControl", "tbl_Schedule", "tbl_TTLock",
    "tbl_TuyaSmartLock", "tbl_TuyaSmartLockDevice", "tbl_TuyaSmartLockTempPassword", "tbl_Version",
};

// These have no room column, so there is nothing to prune them by. With the 23 rebuilt and 14
// per-room tables these 9 make up the 46 of appTables; a new table belongs in exactly one of the
// three lists.
const char *const keptTables[] = {
    "tbl_AudioLink", "tbl_Floor", "tbl_FloorDevice", "tbl_HomepageFunction", "tbl_Location",
    "tbl_SipAccount", "tbl_SipPhoneBook", "tbl_SipRecrntCall", "tbl_Zigbee",
};

// The order is that of the conditions in the delete of pruneAppDatabase, which binds the values
// collected by this list by position.
const char *const kalmorRoomColumns[] = {
    "mood01RoomID", "mood02RoomID", "mood03RoomID", "tvOrTvBox04RoomID", "dvd05RoomID",
};

// The count is passed in because an array handed over as a pointer no longer knows its length; the
// callers work it out with sizeof on the array itself.
QStringList namesOf(const char *const *names, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QLatin1String(names[i]);
    return list;
}

// Called for a table that has just been created, so a table the user has emptied does not get
// these rows back. Tables other than the two named here start out empty.
void insertDefaultRows(CppSQLite3DB &database, const QString &table)
{
    if (table == QLatin1String("tbl_HomepageFunction")) {
        // One value of 1 for each of the twelve columns named in the insert; the loop's limit, the
        // columns and the marks have to change together.
        QVariantList shown;
        for (int i = 0; i < 12; ++i)
            shown << 1;
        database.execDML(QStringLiteral("insert into tbl_HomepageFunction(CameraBool,IntercomBool,MoodsBool,"
                                        "SecurityBool,PowerMeterBool,HealthSensorBool,RelayDeviceBool,LockBool,"
                                        "WaterBool,BMSBool,SIPBool,SceneBool) "
                                        "values(?,?,?,?,?,?,?,?,?,?,?,?)"),
                         shown);
    } else if (table == QLatin1String("tbl_Room")) {
        // This column order is not that of the layout, where displayType comes last. The values
        // below follow the statement.
        const QString insert = QStringLiteral("insert into tbl_Room(RoomID,ID,displayType,IconName,RoomName)"
                                              "values(?,?,?,?,?)");
        const char *const rooms[] = {"Living Room", "Kitchen", "Master Room", "Kids Room", "Bath Room"};
        // The loop starts at 1 because 0 is the homepage's number. For i = 2 the row is RoomID 2,
        // ID 2, icon room_2 and the name Kitchen, taken from rooms[1].
        for (int i = 1; i <= 5; ++i) {
            database.execDML(insert, {i, i, 0, QStringLiteral("room_%1").arg(i), QLatin1String(rooms[i - 1])});
        }
        // The homepage is room 0 with ID 0, the same number an export gives it. Although it is
        // inserted last here, the export's own ordering puts it first again.
        database.execDML(insert, {0, 0, 0, QStringLiteral("room_1"), QStringLiteral("homepage")});
    }
}

// Works table by table, so it can run on a new file, on a complete one and on one that lacks a few
// tables. A table that exists is left as it is, even if its columns differ from the layout.
void createMissingTables(CppSQLite3DB &database)
{
    const QStringList existing = database.tables();
    for (const AppDatabaseTable &table : appTables) {
        const QString name = QLatin1String(table.name);
        // The comparison respects letter case, while SQLite's table names do not. A file with
        // TBL_ROOM is not matched here, and the create statement for tbl_Room then fails because
        // the table exists.
        if (existing.contains(name, Qt::CaseSensitive))
            continue;
        // Default rows depend on the creation having succeeded, so they do not end up in a table
        // that already held data.
        if (database.execDML(appTableCreateStatement(table)))
            insertDefaultRows(database, name);
    }
}

// Every room value of the table's room column, once each.
QList<int> roomsOf(CppSQLite3DB &database, const QString &table, const QString &column)
{
    // The numbers are gathered first and the query ends with this function, so the caller's
    // deletes do not run against a table that is still being read. A null or a text that is no
    // number reads as 0, the homepage's number.
    QList<int> rooms;
    QSqlQuery query = database.execQuery(QStringLiteral("select * from ") + table);
    while (query.next()) {
        const int room = query.value(column).toInt();
        if (!rooms.contains(room))
            rooms << room;
    }
    return rooms;
}

} // namespace

// The array is constant and lives as long as the program; the caller neither frees nor copies it.
// count may be null when the length is not needed.
const AppDatabaseTable *appDatabaseTables(int *count)
{
    if (count)
        *count = int(sizeof appTables / sizeof appTables[0]);
    return appTables;
}

// Names come in the order of the layout, which is also the order in which missing tables are
// created.
QStringList appDatabaseTableNames()
{
    QStringList names;
    for (const AppDatabaseTable &table : appTables)
        names << QLatin1String(table.name);
    return names;
}

// The column text goes in unchanged, so the columns of the file stand in the layout's order. For
// tbl_Zigbee this gives create table tbl_Zigbee(SubnetID INTEGER,DeviceID INTEGER).
QString appTableCreateStatement(const AppDatabaseTable &table)
{
    return QStringLiteral("create table ") + QLatin1String(table.name) + QLatin1Char('(')
           + QLatin1String(table.columns) + QLatin1Char(')');
}

// Has to name the same tables as conversionTables in data/appconversion.cpp. One listed only here
// would be empty after each export; one listed only there would gain a second copy of its rows
// with each export.
QStringList appRebuiltTableNames()
{
    return namesOf(rebuiltTables, int(sizeof rebuiltTables / sizeof rebuiltTables[0]));
}

// A table in this list needs a RoomID column, letter case aside, because pruneAppDatabase deletes
// by it. tbl_KalmorRemoteControl is the exception and has its own branch there.
QStringList appPerRoomTableNames()
{
    return namesOf(perRoomTables, int(sizeof perRoomTables / sizeof perRoomTables[0]));
}

QStringList appKeptTableNames()
{
    return namesOf(keptTables, int(sizeof keptTables / sizeof keptTables[0]));
}

// Returns no result: a failure shows when the caller opens the path afterwards. The folder has to
// exist already, since neither branch creates one.
void createAppDatabase(const QString &path)
{
    // An existing file is completed in place, so the rows it holds stay.
    if (QFileInfo::exists(path)) {
        // A file from outside: its schema runs nothing while we look at it.
        CppSQLite3DB database;
        database.setDatabaseName(path);
        database.execDML(QStringLiteral("PRAGMA trusted_schema=OFF"));
        // The function returns true whatever createMissingTables managed, so a table that cannot
        // be created does not undo the ones that could.
        database.transaction([&database]() {
            createMissingTables(database);
            return true;
        });
        database.close();
        return;
    }

    // A new file is built beside its place and renamed in only when complete.
    const QString staging = createFileBeside(path);
    // Without a staging file nothing has been written, and the path stays free for a later
    // attempt.
    if (staging.isEmpty()) {
        qDebug() << "database open error.";
        return;
    }
    {
        // The inner block ends the connection's life before the rename, so the file is not moved
        // while a database connection still holds it.
        CppSQLite3DB database;
        database.setDatabaseName(staging);
        database.transaction([&database]() {
            createMissingTables(database);
            return true;
        });
        database.close();
    }
    // std::rename either moves the file or fails, whereas QFile::rename falls back to copying and
    // could leave a partly written file at the path. The staging file lies in the same folder, so
    // the move stays within one file system. The C function takes encoded bytes, hence encodeName.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(path).constData()) != 0) {
        qDebug() << "database open error.";
        // Removes the finished but unplaced file, which would otherwise remain in the project
        // folder.
        QFile::remove(staging);
    }
}

// Starts no transaction of its own, so that the export can put the clearing and the refilling into
// one. The result covers the rebuilt tables alone: their leftovers would be doubled by the refill,
// while a stale per-room row does not stop an export.
bool pruneAppDatabase(CppSQLite3DB &database)
{
    // Numbers kept as text, which stringListContainsInt searches. Room 0 counts like the others:
    // rows of the homepage stay only if the project has a room row with 0. With an empty list no
    // room is known.
    QStringList projectRooms;
    queryIntTextList(QStringLiteral("select room_id from tbl_project_room order by room_id asc"),
                     QStringLiteral("room_id"), projectRooms);

    bool emptied = true;
    // The delete stands before the && so that it runs for each table even after one has failed.
    // The other way round, the first failure would skip the remaining deletes.
    for (const char *table : rebuiltTables)
        emptied = database.execDML(QStringLiteral("delete from ") + QLatin1String(table)) && emptied;

    for (const char *tableName : perRoomTables) {
        const QString table = QLatin1String(tableName);
        // This table names five rooms in one row instead of one, so the general delete by RoomID
        // cannot serve it.
        if (table == QLatin1String("tbl_KalmorRemoteControl")) {
            // The row goes as soon as one of its buttons points to a room that is gone.
            QList<QVariantList> doomed;
            // Rows to be deleted are collected first, because deleting from a table while a query
            // still walks it makes it uncertain which rows the query goes on to return.
            QSqlQuery query = database.execQuery(QStringLiteral("select * from tbl_KalmorRemoteControl"));
            while (query.next()) {
                QVariantList rooms;
                // One unknown room is enough: with the project rooms 1 and 2, a row with 1, 2, 1,
                // 2, 3 is collected because of the 3.
                bool allKnown = true;
                for (const char *column : kalmorRoomColumns) {
                    const int room = query.value(QLatin1String(column)).toInt();
                    rooms << room;
                    allKnown = allKnown && stringListContainsInt(projectRooms, room);
                }
                if (!allKnown)
                    doomed << rooms;
            }
            // Releases the read on the table before the deletes below begin.
            query.finish();
            // The table has no key of its own, so a row is found by its five room numbers. Rows
            // that agree in all five go together, and the delete for the second of them then finds
            // nothing.
            for (const QVariantList &rooms : doomed) {
                database.execDML(QStringLiteral("delete from tbl_KalmorRemoteControl where mood01RoomID=? and "
                                                "mood02RoomID=? and mood03RoomID=? and tvOrTvBox04RoomID=? "
                                                "and dvd05RoomID=?"),
                                 rooms);
            }
            continue;
        }
        // tbl_Kodi spells its column roomID. The delete below can still say RoomID, because SQLite
        // ignores letter case in column names.
        const QString column = table == QLatin1String("tbl_Kodi") ? QStringLiteral("roomID")
                                                                  : QStringLiteral("RoomID");
        // One delete per room, not per row: with rooms 1, 1 and 4 in the table and 0, 1 and 2 in
        // the project, a single statement removes the rows of room 4.
        for (int room : roomsOf(database, table, column)) {
            if (!stringListContainsInt(projectRooms, room))
                database.execDML(QStringLiteral("delete from ") + table + QStringLiteral(" where RoomID=?"),
                                 {room});
        }
    }
    return emptied;
}

// The same clearing for a caller that has no connection open. It uses a connection and a
// transaction of its own.
void pruneAppDatabase(const QString &path)
{
    CppSQLite3DB database;
    database.setDatabaseName(path);
    database.execDML(QStringLiteral("PRAGMA trusted_schema=OFF"));
    database.transaction([&]() {
        // The result is dropped and the transaction completed either way, so the deletes that
        // succeeded stay. The export, by contrast, gives up when this call returns false.
        pruneAppDatabase(database);
        return true;
    });
    database.close();
}
