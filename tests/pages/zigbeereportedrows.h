#pragma once

// The project rows of two Zigbee devices as the app editor leaves them (ids
// moved high, icons, brightness 77, fade 3, remarks, rooms), beside a row of
// another device, for the page tests whose reports renumber the devices.

#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"
#include "workingschema.h"

#include <QList>
#include <QTest>
#include <QVector>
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
// then both devices unused (their rows stay under their numbers) and the
// first given 6.
const QList<int> swapReports{2, 5, 3, 4};
const QString swappedNumbers = QStringLiteral("1001|5\n1002|4\n1003|4");
const QList<int> bothUnusedReports{2, 255, 3, 255, 2, 6};
const QString unusedNumbers = QStringLiteral("1001|6\n1002|5\n1003|4");

// The mood steps of the lights or curtains of rows 1001 to 1003 (the app
// editor's mood "Eve"), by their thing's id and number: none for the
// other tables.
inline bool plantMoods(const Seed &seed)
{
    QString table;
    QString insert;
    if (seed.table == QLatin1String("tbl_project_light")) {
        table = QStringLiteral("tbl_project_mood_light_status");
        insert = QStringLiteral("insert into tbl_project_mood_light_status(id,mood_id,light_id,light_type,subnet_id,"
                                "device_id,channel,brightness,room_id) values(1,3,110,1,1,2,4,60,5),"
                                "(2,3,111,1,1,2,5,80,5),(3,3,112,0,1,9,4,100,5)");
    } else if (seed.table == QLatin1String("tbl_project_curtain")) {
        table = QStringLiteral("tbl_project_mood_curtain_status");
        insert = QStringLiteral("insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,"
                                "subnet_id,device_id,switch_no,percentage,room_id) values(1,3,900,2,1,2,4,20,7),"
                                "(2,3,901,0,1,2,5,70,7),(3,3,902,0,1,9,4,0,7)");
    } else {
        return true;
    }
    return workDatabase.execDML(QStringLiteral("delete from %1").arg(table)) && workDatabase.execDML(insert);
}

// "thing id|number" of every mood step planted, by id; empty for the
// tables without.
inline QString moodNumbers(const Seed &seed)
{
    if (seed.table == QLatin1String("tbl_project_light"))
        return TestEnv::sqliteSays(workDatabase.databaseName(),
                                   QStringLiteral("select light_id,channel from tbl_project_mood_light_status order by id"));
    if (seed.table == QLatin1String("tbl_project_curtain"))
        return TestEnv::sqliteSays(workDatabase.databaseName(),
                                   QStringLiteral("select curtain_id,switch_no from tbl_project_mood_curtain_status "
                                                  "order by id"));
    return QString();
}

// The mood steps after the reports above, by table: each step follows its
// own light or curtain, the other device's stays.
inline QString movedMoods(const Seed &seed, const QString &numbers)
{
    const bool light = seed.table == QLatin1String("tbl_project_light");
    if (!light && seed.table != QLatin1String("tbl_project_curtain"))
        return QString();
    const QString first = light ? QStringLiteral("110|") : QStringLiteral("900|");
    const QString second = light ? QStringLiteral("111|") : QStringLiteral("901|");
    const QString other = light ? QStringLiteral("112|4") : QStringLiteral("902|4");
    // numbers: "1001|a\n1002|b\n1003|4".
    const QStringList rows = numbers.split(QLatin1Char('\n'));
    return first + rows.at(0).section(QLatin1Char('|'), 1) + QLatin1Char('\n') + second
           + rows.at(1).section(QLatin1Char('|'), 1) + QLatin1Char('\n') + other;
}

// A kind of device whose rows reports move: its name, its code on the bus
// (category or converter kind) and its table.
struct Kind
{
    const char *name;
    int code;
    const char *table;
};

// The reports of the first half of a swap from "Unused": record 3 unused
// first, record 2 takes its number, record 3 takes record 2's.
const QList<int> swapFromUnusedReports{3, 255, 2, 5, 3, 4};

// The rows of a restart test: the numbers of records 2 and 3 the device
// lists at first, the reports before the program restarted (record,
// number, ...), the numbers of records 2 and 3 the device lists
// after it (none: no restart), the reports after it, where record 3 is
// deleted ("before", "after" or none), and the rows' numbers and what the
// pages said at the end. Whichever side of a restart each step falls on,
// the rows end as they do without one: each kind's numbers given back and
// its swap split by the restart (also one from "Unused"), then the Delete of
// record 3 before the restart and after it (its own row goes either way),
// and of rows an older program left under 255 (shared: none goes). Rows
// whose device could not be told (records 2 and 3 listed under 4, record 2
// reported away) are, read afresh, the row of the device listed under their
// number, and follow it silently.
inline void addRestartRows(const QVector<Kind> &kinds)
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QList<int>>("listedBefore");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("listedAfter");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QString>("deleteThree");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QStringList>("said");
    const QList<int> listedFirst{4, 5};
    const QList<int> unused{2, 255, 3, 255};
    const QString kept = QStringLiteral("1001|4\n1002|5\n1003|4");
    for (const Kind &kind : kinds) {
        const QString table = QString::fromLatin1(kind.table);
        QTest::addRow("%s back", kind.name) << kind.code << table << "back" << listedFirst << unused << QList<int>{255, 255}
                                            << QList<int>{2, 4, 3, 5} << QString() << kept << QStringList();
        QTest::addRow("%s swap split by the restart", kind.name)
            << kind.code << table << "swap" << listedFirst << QList<int>{2, 5} << QList<int>{5, 5} << QList<int>{3, 4} << QString()
            << swappedNumbers << QStringList();
    }
    const Kind &lights = kinds.first();
    const QString table = QString::fromLatin1(lights.table);
    QTest::newRow("swap from unused split by the restart")
        << lights.code << table << "swap" << listedFirst << QList<int>{3, 255, 2, 5} << QList<int>{5, 255} << QList<int>{3, 4}
        << QString() << swappedNumbers << QStringList();
    QTest::newRow("delete before the restart") << lights.code << table << "delete" << listedFirst << unused << QList<int>()
                                               << QList<int>() << "before" << "1001|4\n1003|4"
                                               << QStringList{"Success!"};
    QTest::newRow("delete after the restart") << lights.code << table << "delete" << listedFirst << unused << QList<int>{255, 255}
                                              << QList<int>() << "after" << "1001|4\n1003|4"
                                              << QStringList{"Success!"};
    QTest::newRow("delete, rows left under 255") << lights.code << table << "delete 255" << listedFirst << QList<int>()
                                                 << QList<int>{255, 255} << QList<int>() << "after"
                                                 << "1001|255\n1002|255\n1003|4" << QStringList{"Success!"};
    QTest::newRow("untold, then read afresh")
        << lights.code << table << "untold" << QList<int>{4, 4} << QList<int>{2, 6} << QList<int>{6, 4}
        << QList<int>{3, 7} << QString() << "1001|7\n1002|5\n1003|4"
        << QStringList{"The device took a new number, but its project row could not be moved!"};
}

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

// The numbers of the owner 1.2 that two of its rows stand under: none after
// any report (a row waits rather than move onto another's number).
inline QString sharedNumbers(const Seed &seed)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(),
                               QStringLiteral("select %1 from %2 where subnet_id=1 and device_id=2 group by %1 "
                                              "having count(*)>1")
                                   .arg(seed.numberColumn, seed.table));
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

// The rows and mood steps of a restart road planted; "delete 255": the two
// devices' rows left under 255 by an older program.
inline bool plantForRoad(const Seed &seed, const QString &road)
{
    if (!plant(seed) || !plantMoods(seed))
        return false;
    return road != QLatin1String("delete 255")
           || workDatabase.execDML(
               QStringLiteral("update %1 set %2=255 where device_id=2").arg(seed.table, seed.numberColumn));
}

} // namespace ZigbeeReportedRows
