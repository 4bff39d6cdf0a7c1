#pragma once

// The project rows of two Zigbee devices as the app editor leaves them (ids
// moved high, icons, brightness 77, fade 3, remarks, rooms), beside a row of
// another device, for the page tests whose reports renumber the devices.

#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"
#include "workingschema.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ZigbeeReportedRows {

struct Seed
{
    QString table;
    QString numberColumn;
    QString insert;               // the rows' insert statement
};

// Rows 1001 (the first device's, under 4) and 1002 (the second's, under 5)
// of the owner 1.2, and 1003 of device 1.9 under 4.
inline Seed seedOf(const QString &table)
{
    if (table == QLatin1String("tbl_project_light"))
        return {table, QStringLiteral("channel"),
                QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,"
                               "channel,icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,"
                               "original_type,version,room_id) values"
                               "(1001,110,1,'Desk',1,2,4,'light_on_7','light_off_7',77,0,3,0,0,'',5),"
                               "(1002,111,1,'Reading',1,2,5,'light_on_8','light_off_8',77,0,3,0,0,'',5),"
                               "(1003,112,0,'Other',1,9,4,'light_on_2','light_off_2',20,0,1,0,0,'',5)")};
    if (table == QLatin1String("tbl_project_curtain"))
        return {table, QStringLiteral("switch_no"),
                QStringLiteral("insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,"
                               "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                               "original_type,version,tuya_id,connect_stop,room_id) values"
                               "(1001,900,2,'Blind',1,2,4,0,0,'curtain_05',1,45,0,'','',0,7),"
                               "(1002,901,0,'Drape',1,2,5,0,0,'curtain_06',0,30,0,'','',1,7),"
                               "(1003,902,0,'Other',1,9,4,0,0,'curtain_01',0,0,0,'','',0,7)")};
    if (table == QLatin1String("tbl_project_sensor"))
        return {table, QStringLiteral("channel"),
                QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,"
                               "sensor_remark,sensor_type,condition,icon_name) values"
                               "(1001,0,40,1,2,4,'Front door',3,7,'sensor_09'),"
                               "(1002,0,41,1,2,5,'Back door',3,2,'sensor_04'),"
                               "(1003,0,42,1,9,4,'Other',3,0,'sensor_01')")};
    return {table, QStringLiteral("channel"),
            QStringLiteral("insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,"
                           "subnet_id,device_id,channel,temperature_unit,function,high_limit,low_limit,"
                           "original_type,version,room_id) values"
                           "(1001,0,0,'Lounge AC',1,2,4,0,'7','30','16',5123,'v2',3),"
                           "(1002,1,0,'Study AC',1,2,5,1,'3','86','61',5123,'v2',3),"
                           "(1003,0,0,'Other',1,9,4,0,'7','30','16',5123,'v2',4)")};
}

// The reports of records 2 and 3 (record, number, record, number ...) and
// the numbers of rows 1001 to 1003 after them: the two numbers swapped,
// then both devices unused and the first given 6.
const QList<int> swapReports{2, 5, 3, 4};
const QString swappedNumbers = QStringLiteral("1001|5\n1002|4\n1003|4");
const QList<int> bothUnusedReports{2, 255, 3, 255, 2, 6};
const QString unusedNumbers = QStringLiteral("1001|6\n1002|255\n1003|4");

// The table of seed made anew with the project's whole schema and seeded.
inline bool plant(const Seed &seed)
{
    return workDatabase.execDML(QStringLiteral("drop table if exists %1").arg(seed.table))
           && workDatabase.execDML(createTableStatement(seed.table)) && workDatabase.execDML(seed.insert);
}

// "id|number" of every row, by id.
inline QString numbers(const Seed &seed)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(),
                               QStringLiteral("select id,%1 from %2 order by id").arg(seed.numberColumn, seed.table));
}

// Every row by id with each column but the number, as sqlite3 reads them.
inline QString otherColumns(const Seed &seed)
{
    QStringList columns;
    for (const QString &column : workingTableColumns(seed.table)) {
        const QString name = column.section(QLatin1Char(' '), 0, 0);
        if (name != seed.numberColumn)
            columns << name;
    }
    return TestEnv::sqliteSays(workDatabase.databaseName(), QStringLiteral("select %1 from %2 order by id")
                                                                .arg(columns.join(QLatin1Char(',')), seed.table));
}

} // namespace ZigbeeReportedRows
