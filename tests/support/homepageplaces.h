// The homepage and a room are two places of a channel light: the cases a
// channel comment Save is tried over, with the app editor's room light 5001
// and its homepage tile 4001 (or one of them) of one channel.
#pragma once

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectfolders.h"
#include "projectimport.h"

#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace HomepagePlaces {

// Where a page's cases differ: its channel, the room light's room and the
// room picked, the light's remark after the Save, and the remark of a room
// light made beside a tile alone.
struct Page
{
    int channel;
    QString room;
    int roomId;
    int hallId;
    QString remarkAfter;
    QString madeRemark;
    // The tile alone with the homepage picked again.
    bool tileAloneAtHome;
};

// Columns tile, roomLight (seeded or not), shown (the room shown), picked,
// said, after (the light rows: id|light_id|remark|channel|icon|brightness|
// room) and shownAfter (the room shown when the page shows it again).
inline void addCases(const Page &page)
{
    QTest::addColumn<bool>("tile");
    QTest::addColumn<bool>("roomLight");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shownAfter");
    const QString channel = QString::number(page.channel);
    const QString tileRow = QStringLiteral("4001|41|Tile|%1|tile_on|30|0").arg(channel);
    const QString lampRow = QStringLiteral("5001|51|Lamp|%1|light_on_7|77|%2").arg(channel).arg(page.roomId);
    const auto lampIn = [&](int room) {
        return QStringLiteral("5001|51|%1|%2|light_on_7|77|%3").arg(page.remarkAfter, channel).arg(room);
    };
    QTest::newRow("both, the homepage picked")
        << true << true << page.room << "Home"
        << QStringLiteral("Nothing was saved: channel %1 is on the homepage already as tbl_project_light row 4001; "
                          "its light stays in %2.")
               .arg(channel, page.room)
        << tileRow + "\n" + lampRow << page.room;
    QTest::newRow("both, a room picked") << true << true << page.room << "Hall" << "Success!"
                                         << tileRow + "\n" + lampIn(page.hallId) << "Hall";
    QTest::newRow("room light alone, the homepage picked")
        << false << true << page.room << "Home" << "Success!" << lampIn(0) << "Home";
    QTest::newRow("tile alone, a room picked")
        << true << false << "Home" << "Hall" << "Success!"
        << tileRow + QStringLiteral("\n4002|1|%1|%2|light_01_on|0|%3").arg(page.madeRemark, channel).arg(page.hallId)
        << "Hall";
    if (page.tileAloneAtHome)
        QTest::newRow("tile alone, the homepage picked") << true << false << "Home" << "Home" << "Success!" << tileRow
                                                         << "Home";
}

// One row of the cases, as a test function takes it.
struct Case
{
    bool tile;
    bool roomLight;
    QString shown;
    QString picked;
    QString said;
    QString after;
    QString shownAfter;
};

template <class T>
T fetched(const char *column)
{
    return *static_cast<T *>(QTest::qData(column, ::qMetaTypeId<T>()));
}

inline Case fetchCase()
{
    return Case{fetched<bool>("tile"),          fetched<bool>("roomLight"), fetched<QString>("shown"),
                fetched<QString>("picked"),     fetched<QString>("said"),   fetched<QString>("after"),
                fetched<QString>("shownAfter")};
}

// The rows a case seeds, of device 1-2: the tile and the room light.
inline bool seed(const Page &page, bool tile, bool roomLight)
{
    const QString insert = QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,"
                                          "device_id,channel,icon_name_of_light_on,brightness,rgb,room_id) values");
    return (!tile
            || workDatabase.execDML(insert + QStringLiteral("(4001,41,0,'Tile',1,2,?,'tile_on',30,0,0)"),
                                    {page.channel}))
           && (!roomLight
               || workDatabase.execDML(insert + QStringLiteral("(5001,51,0,'Lamp',1,2,?,'light_on_7',77,0,?)"),
                                       {page.channel, page.roomId}));
}

// The light rows as the cases write them out.
inline QString lightRows()
{
    return QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,brightness,room_id from "
                          "tbl_project_light order by id");
}

// There and back: the app editor's light of device 1-2's channel in roomId
// (row 1001, light id 5001, "Lamp", its icons and brightness 77), and
// others homepage tiles of device 1-9.
inline bool seedThereAndBack(int channel, int roomId, int others)
{
    const QString light = QStringLiteral(
        "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
        "icon_name_of_light_on,icon_name_of_light_off,brightness,rgb,room_id) values");
    if (!workDatabase.execDML(light + QStringLiteral("(1001,5001,0,'Lamp',1,2,?,'light_on_7','light_off_7',77,0,?)"),
                              {channel, roomId}))
        return false;
    for (int n = 0; n < others; ++n) {
        if (!workDatabase.execDML(light + QStringLiteral("(?,?,0,'Tile',1,9,?,'tile_on','tile_off',30,0,0)"),
                                  {2001 + n, 6001 + n, 1 + n}))
            return false;
    }
    return true;
}

// Device 1-2's light rows, as the light seeded there and back is written
// out (lampIn).
inline QString thereAndBackRows()
{
    return QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,icon_name_of_light_off,"
                          "brightness,room_id from tbl_project_light where device_id=2 order by id");
}

// The light seeded there and back, in room roomId.
inline QString lampIn(int channel, int roomId)
{
    return QStringLiteral("1001|5001|Lamp|%1|light_on_7|light_off_7|77|%2").arg(channel).arg(roomId);
}

inline QString homepageCount()
{
    return QStringLiteral("select count(*) from tbl_project_light where room_id=0");
}

// The project saved as Save does (the working database copied into its
// file) and opened again from that file, its rows given new ids.
inline bool saveAndOpenProject()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("project.db3"));
    QString error;
    return folder.isValid() && copyFileReplacing(workDatabase.databaseName(), file)
           && importProjectFile(file, &error) && error.isEmpty();
}

// The homepage notes as an earlier release kept them in db: their table
// without the mark that a note was made where its row's deletion takes it
// along, and no trigger on the light rows doing so.
inline bool asAnEarlierRelease(CppSQLite3DB &db)
{
    QStringList triggers;
    QSqlQuery query = db.execQuery(
        QStringLiteral("select name from sqlite_master where type='trigger' and tbl_name='tbl_project_light'"));
    while (query.next())
        triggers << query.value(0).toString();
    query.finish();
    for (const QString &trigger : triggers) {
        if (!db.execDML(QStringLiteral("drop trigger ") + trigger))
            return false;
    }
    return db.execDML(QStringLiteral("drop table if exists tbl_zigbee_row_device"))
           && db.execDML(QStringLiteral("create table tbl_zigbee_row_device(id integer primary key,subnet_id integer,"
                                        "device_id integer,kind integer,device nvarchar,row_id integer,"
                                        "number integer)"));
}

// What an earlier release left in db: the note (kind 16) of the light it
// put on the homepage as row 1001, light id 5001 at device 1-2, kept when
// the app editor deleted that light; and the tile the app editor added
// next on the channel, given the same row id and light id.
inline bool seedEarlierLeftover(CppSQLite3DB &db, int channel)
{
    return asAnEarlierRelease(db)
           && db.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,"
                                        "device_id,channel,icon_name_of_light_on,icon_name_of_light_off,brightness,"
                                        "rgb,room_id) values(1001,5001,0,'Tile',1,2,?,'tile_on','tile_off',30,0,0)"),
                         {channel})
           && db.execDML(QStringLiteral("insert into tbl_zigbee_row_device(subnet_id,device_id,kind,device,row_id,"
                                        "number) values(1,2,16,'',1001,5001)"));
}

// Device 1-2's light rows without their ids, which an open gives anew.
inline QString rowsWithoutIds()
{
    return QStringLiteral("select light_id,light_remark,channel,icon_name_of_light_on,icon_name_of_light_off,"
                          "brightness,room_id from tbl_project_light where device_id=2 order by light_id");
}

} // namespace HomepagePlaces
