// P6 over a channel table whose room cells offer the homepage (room 0): the
// homepage and a room are two places of a channel's light. With its room
// light (Lounge) and its homepage tile standing as the app editor leaves
// them, the homepage picked for the channel is refused naming the tile; a
// room picked moves the room light alone. Every pick ends with its row
// placed, or refused with words and every row as it stood. The homepage
// holds 12 lights of the whole project: what a Save leaves there counts,
// the channel's tile among them and a light leaving it, and only a Save
// that adds one past the limit is refused, also one whose job waited for
// another window's homepage Save.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagefixture.h"
#include "pagehands.h"

#include "deviceaddressrows.h"
#include "homepagelist.h"
#include "mydialog.h"
#include "projectfolders.h"
#include "projectimport.h"
#include "tiles.h"
#include "workingdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

// Ids above any the program's own rows take.
constexpr int tileId = 9401;
constexpr int roomLightId = 9501;
constexpr int lounge = 5;
constexpr int hall = 7;
const QString homepageName = QStringLiteral("homepage");
const QString limitText = QStringLiteral("The number of lights in the homepage exceeds the limit(12)!");

// What the user does on the table, and with how many other devices' lights
// on the homepage (the channel's own tile beside its room light or not).
// LeaveAndAdd: "N/A" picked for the channel (its lone tile leaves the
// homepage) and the homepage for other, in one Save. BesideWaiting: the
// homepage picked for the channel's room light (its comment typed) on the
// page, and for other on a second window of the page, whose Save is pressed
// while the first one's write is held.
enum class Act { HomepageForChannel, RoomForChannel, HomepageForOther, CommentOfOther, LeaveAndAdd, BesideWaiting };

struct PickCase
{
    const char *name;
    Act act;
    int others;
    bool tile;
    // Limit cases: the Save goes through (else it is refused for the limit).
    bool saved;
    // Limit cases: homepage lights after the Save.
    int homepageAfter;
    bool limit;
    // The channel's room light stands in Lounge (else its tile alone).
    bool roomLight = true;
};

const PickCase pickCases[] = {
    {"the homepage picked beside its tile", Act::HomepageForChannel, 0, true, false, 0, false},
    {"a room picked beside its tile", Act::RoomForChannel, 0, true, true, 1, false},
    {"a room picked over its tile alone", Act::RoomForChannel, 0, true, true, 1, false, false},
    {"ten others and its tile, the homepage picked for another channel", Act::HomepageForOther, 10, true, true, 12, true},
    {"eleven others and its tile, the homepage picked for another channel", Act::HomepageForOther, 11, true, false, 12,
     true},
    {"twelve others and its tile, a room picked", Act::RoomForChannel, 12, true, true, 13, true},
    {"thirteen others, a comment typed", Act::CommentOfOther, 13, false, true, 13, true},
    {"twelve others and its tile, the homepage picked for another channel", Act::HomepageForOther, 12, true, false, 13,
     true},
    {"eleven others, the homepage picked for its room light", Act::HomepageForChannel, 11, false, true, 12, true},
    {"twelve others, the homepage picked for its room light", Act::HomepageForChannel, 12, false, false, 12, true},
    {"eleven others and its tile alone, N/A picked for it and the homepage for another channel", Act::LeaveAndAdd, 11,
     true, true, 12, true, false},
    {"eleven others, the homepage picked for its room light and in another window for another channel",
     Act::BesideWaiting, 11, false, false, 12, true},
};

const QString lightColumns = QStringLiteral(
    "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
    "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) ");

bool seed(const Row::HomepagePick &pick, const PickCase &c)
{
    QStringList sql{QStringLiteral("delete from tbl_project_light"), QStringLiteral("delete from tbl_project_room"),
                    QStringLiteral("insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) "
                                   "values(1,0,0,'room_1','%1'),(2,%2,2,'room_07','Lounge'),(3,%3,1,'room_02','Hall')")
                        .arg(homepageName)
                        .arg(lounge)
                        .arg(hall)};
    if (c.roomLight)
        sql << lightColumns
                   + QStringLiteral("values(%1,951,1,'Lamp',1,2,%2,'light_07_on','light_07_off',77,4,1,0,9,'v7',%3)")
                         .arg(roomLightId)
                         .arg(pick.channel)
                         .arg(lounge);
    if (c.tile)
        sql << lightColumns
                   + QStringLiteral("values(%1,941,1,'Tile',1,2,%2,'light_05_on','light_05_off',55,3,2,0,9,'v7',0)")
                         .arg(tileId)
                         .arg(pick.channel);
    // Other devices' homepage lights, one per channel of device 1-9 (and
    // 1-10 past its first twelve).
    for (int i = 0; i < c.others; ++i)
        sql << lightColumns
                   + QStringLiteral("values(%1,%2,1,'Other %3',1,%4,%5,'light_01_on','light_01_off',10,0,0,0,9,'v7',0)")
                         .arg(9601 + i)
                         .arg(961 + i)
                         .arg(i + 1)
                         .arg(9 + i / 12)
                         .arg(1 + i % 12);
    for (const QString &one : sql) {
        if (!workDatabase.execDML(one))
            return false;
    }
    return true;
}

QString lightRows(const QString &where)
{
    return PageFixture::sqliteRows(QStringLiteral("select * from tbl_project_light where %1 order by id").arg(where));
}

// The light table's columns in order, room_id given as room.
QString lightColumnsWithRoom(const QString &room)
{
    QStringList columns;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("pragma table_info(tbl_project_light)"));
    while (query.next()) {
        const QString name = query.value(1).toString();
        columns << (name == QLatin1String("room_id") ? room : name);
    }
    return columns.join(QLatin1Char(','));
}

int homepageLights()
{
    return PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_light where room_id=0")).toInt();
}

// The table whose columns are a channel's number, comment and room, and its
// row of channel; null: none shows it.
QTableWidget *channelTable(MyDialog *page, int channel, int *row)
{
    for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
        if (!table->isVisible() || table->columnCount() < 3)
            continue;
        const QTableWidgetItem *header = table->horizontalHeaderItem(2);
        if (!header || header->text() != QLatin1String("Room"))
            continue;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *number = table->item(r, 0);
            if (number && number->text().trimmed() == QString::number(channel)) {
                *row = r;
                return table;
            }
        }
    }
    return nullptr;
}

// A dialog of one channel: its room list ("N/A" first, then the rooms);
// null: none.
QComboBox *roomList(MyDialog *page)
{
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        if (combo->isVisible() && combo->isEnabled() && combo->findText(QStringLiteral("N/A")) == 0
            && combo->count() > 2)
            return combo;
    }
    return nullptr;
}

// The room the page shows for the channel.
QString roomShownFor(MyDialog *page, int channel)
{
    int row = -1;
    if (QTableWidget *table = channelTable(page, channel, &row))
        return table->item(row, 2) ? table->item(row, 2)->text() : QString();
    QComboBox *rooms = roomList(page);
    return rooms ? rooms->currentText() : QString();
}

// The editor the channel's cell of column opens on the user's click; null,
// with why, where it opens none of type T.
template <typename T>
T *channelCell(MyDialog *page, int channel, int column, QString *why)
{
    int row = -1;
    QTableWidget *table = channelTable(page, channel, &row);
    if (!table) {
        *why = QStringLiteral("no table shows channel %1 with its room").arg(channel);
        return nullptr;
    }
    auto *editor = qobject_cast<T *>(openCell(table, row, column, page));
    if (!editor)
        *why = QStringLiteral("channel %1's cell %2 opens no editor").arg(channel).arg(column);
    return editor;
}

// The user's pick of room name in the channel's room cell; why it could not
// be made (empty: made).
QString pickRoom(MyDialog *page, int channel, const QString &name)
{
    QString why;
    int row = -1;
    auto *combo = channelTable(page, channel, &row) ? channelCell<QComboBox>(page, channel, 2, &why) : roomList(page);
    if (!combo)
        return why.isEmpty() ? QStringLiteral("the page shows no room list") : why;
    const int item = combo->findText(name);
    if (item < 0)
        return QStringLiteral("channel %1's rooms offer no \"%2\"").arg(channel).arg(name);
    if (!pickItem(combo, item))
        return QStringLiteral("channel %1's rooms take no pick of \"%2\"").arg(channel).arg(name);
    return QString();
}

// The running case of addEntryCases: its page, entry and kind.
struct EntryCase
{
    QString page;
    int entry;
    int kind;
};
EntryCase entryCase()
{
    QFETCH(QString, page);
    QFETCH(int, entry);
    QFETCH(int, kind);
    return {page, entry, kind};
}

// The record Save of group, pressed with nothing done before it; no
// button: the row has none.
Save plainSave(const Row &row, const QString &group)
{
    const Save *pressed = recordSaveOf(row, group);
    Save plain = pressed ? *pressed : Save{};
    plain.before = nullptr;
    if (!pressed)
        plain.button.clear();
    return plain;
}

QString typeComment(MyDialog *page, int channel, const QString &text)
{
    QString why;
    auto *edit = channelCell<QLineEdit>(page, channel, 1, &why);
    if (edit)
        PageFixture::typeInto(edit, text);
    return why;
}

} // namespace

void Runner::homepagePicks_data()
{
    addEntryCases(suite.rows, [](const Row &row) { return row.homepagePicks.size(); }, pickCases);
}

void Runner::homepagePicks()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const auto [page, entry, kind] = entryCase();
    const Row &row = rowNamed(page);
    const Row::HomepagePick &picked = row.homepagePicks.at(entry);
    const PickCase &c = pickCases[kind];
    const QString step = c.limit ? QStringLiteral("homepage-limit") : QStringLiteral("homepage-picks");
    pendingClass = page;
    pending = QStringLiteral("P6");
    const Save plain = plainSave(row, picked.group);
    QVERIFY2(!plain.button.isEmpty(), qPrintable(QStringLiteral("no Save of %1").arg(picked.group)));
    const ProjectTablesKept restored;
    // Seeded before the page opens (a dialog shows its record's room as it
    // opens) and again once it opened (its opening may empty the tables),
    // then read.
    QVERIFY(seed(picked, c));
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    if (lightRows(QStringLiteral("id=%1").arg(roomLightId)).isEmpty())
        QVERIFY(seed(picked, c));
    device->setBytes(row.projectBytes);
    if (picked.read >= 0)
        device->setByte(picked.read, picked.offset, uchar(picked.channel));
    QVERIFY(readAll(shown.get(), row));
    const QString own = QStringLiteral("subnet_id=1 and device_id=2 and channel=%1").arg(picked.channel);
    const QString tile = lightRows(QStringLiteral("id=%1").arg(tileId));
    const QString roomLight = lightRows(QStringLiteral("id=%1").arg(roomLightId));
    const QString every = lightRows(QStringLiteral("1"));
    // The room light as it would stand in the Hall, and on the homepage.
    const auto roomLightIn = [&](int room) {
        return PageFixture::sqliteRows(QStringLiteral("select %1 from tbl_project_light where id=%2")
                                           .arg(lightColumnsWithRoom(QString::number(room)))
                                           .arg(roomLightId));
    };
    const QString moved = roomLightIn(hall);
    const QString onHomepage = roomLightIn(0);
    QVERIFY2(roomLight.isEmpty() != c.roomLight && tile.isEmpty() != c.tile,
             qPrintable(QStringLiteral("the read left channel %1's rows [%2] [%3]").arg(picked.channel).arg(roomLight, tile)));
    QStringList faults;
    // The room shown is the room light's, its tile beside it or not.
    int shownRow = -1;
    const bool table = channelTable(shown.get(), picked.channel, &shownRow);
    if (!table && c.act != Act::HomepageForChannel && c.act != Act::RoomForChannel) {
        notCompared(page, step, QStringLiteral("the page shows one channel"));
        return;
    }
    const QString roomShown = roomShownFor(shown.get(), picked.channel);
    const QString roomWas = c.roomLight ? QStringLiteral("Lounge") : homepageName;
    if (roomShown != roomWas)
        faults << QStringLiteral("channel %1 shows the room \"%2\" over its light in %3")
                      .arg(picked.channel)
                      .arg(roomShown, roomWas);
    // A second window of the page, read as the first, whose Save waits.
    OpenPage second;
    if (c.act == Act::BesideWaiting) {
        second = open(row);
        QVERIFY(readAll(second.get(), row));
    }
    QString made;
    switch (c.act) {
    case Act::HomepageForChannel:
        made = pickRoom(shown.get(), picked.channel, homepageName);
        break;
    case Act::RoomForChannel:
        made = pickRoom(shown.get(), picked.channel, QStringLiteral("Hall"));
        break;
    case Act::HomepageForOther:
        made = pickRoom(shown.get(), picked.other, homepageName);
        break;
    case Act::CommentOfOther:
        made = typeComment(shown.get(), picked.other, QStringLiteral("Desk"));
        break;
    case Act::LeaveAndAdd:
        made = pickRoom(shown.get(), picked.channel, QStringLiteral("N/A"));
        if (made.isEmpty())
            made = pickRoom(shown.get(), picked.other, homepageName);
        break;
    case Act::BesideWaiting:
        // Its comment typed too, so that its Save has a write to hold.
        made = typeComment(shown.get(), picked.channel, QStringLiteral("Desk"));
        if (made.isEmpty())
            made = pickRoom(shown.get(), picked.channel, homepageName);
        if (made.isEmpty())
            made = pickRoom(second.get(), picked.other, homepageName);
        break;
    }
    if (!made.isEmpty()) {
        notCompared(page, step, made);
        return;
    }
    // BesideWaiting: the second window's Save pressed once the first one's
    // write is held; its job waits for the first.
    QStringList secondSaid;
    QString secondWhy;
    std::unique_ptr<QSignalSpy> secondSpy;
    const auto pressSecond = [&] {
        QElapsedTimer clock;
        clock.start();
        while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        QPushButton *button = PageFixture::button(second.get(), plain.group, plain.button);
        if (device->heldCount() == 0 || !shown->isThreadRunning())
            secondWhy = QStringLiteral("the Save's job held no write");
        else if (!button || !button->isEnabled())
            secondWhy = QStringLiteral("the second window shows no Save to press");
        else
            button->click();
        QApplication::processEvents();
        device->release();
    };
    if (second) {
        secondSpy = std::make_unique<QSignalSpy>(second.get(), &MyDialog::signalsMessage);
        device->holdWrites();
    }
    QStringList said;
    const QStringList sent = asText(press(shown.get(), plain, &said, second ? std::function<void()>(pressSecond)
                                                                            : std::function<void()>()));
    if (second) {
        PageFixture::waitIdle(second.get());
        QApplication::processEvents();
        secondSaid = PageFixture::messages(*secondSpy);
        if (!secondWhy.isEmpty()) {
            notCompared(page, step, secondWhy);
            return;
        }
    }
    const QString whatSaid = said.join(QStringLiteral(" | "));
    const bool success = said.contains(QStringLiteral("Success!"));
    const QString tileNow = lightRows(QStringLiteral("id=%1").arg(tileId));
    const QString roomLightNow = lightRows(QStringLiteral("id=%1").arg(roomLightId));
    const QString everyNow = lightRows(QStringLiteral("1"));
    // The other channel's lights on the homepage.
    const QString otherOnHomepage = PageFixture::sqliteRows(
        QStringLiteral("select count(*) from tbl_project_light where subnet_id=1 and device_id=2 and channel=%1 and "
                       "room_id=0")
            .arg(picked.other));
    switch (c.act) {
    case Act::HomepageForChannel:
        // The room light alone: its place judged below.
        if (!c.tile)
            break;
        // Refused naming the tile: a "Success!" put a second homepage row
        // of the channel beside it, or dropped the pick.
        if (success)
            faults << QStringLiteral("the homepage picked for channel %1 beside its tile [%2]: \"Success!\", the "
                                     "channel's rows now [%3]")
                          .arg(picked.channel)
                          .arg(tile, lightRows(own));
        if (!success && !whatSaid.contains(QString::number(tileId)))
            faults << QStringLiteral("the homepage picked for channel %1 refused without naming its tile %2")
                          .arg(picked.channel)
                          .arg(tileId);
        if (!success && !sent.isEmpty())
            faults << QStringLiteral("refused, yet sent %1").arg(sent.join(QStringLiteral(", ")));
        break;
    case Act::RoomForChannel: {
        // The room light alone moves, every other column of it kept.
        if (!success)
            faults << QStringLiteral("Hall picked for channel %1 beside its tile").arg(picked.channel);
        // Over the tile alone, a room light of its own is made in the Hall.
        const QString madeRooms = PageFixture::sqliteRows(
            QStringLiteral("select room_id from tbl_project_light where %1 and id not in(%2,%3)").arg(own).arg(tileId).arg(roomLightId));
        if (tileNow != tile || roomLightNow != moved
            || madeRooms != (c.roomLight ? QString() : QString::number(hall)))
            faults << QStringLiteral("Hall picked for channel %1: its tile [%2] is [%3], its room light [%4] is [%5]; "
                                     "its rows [%6]")
                          .arg(picked.channel)
                          .arg(tile, tileNow, roomLight, roomLightNow, lightRows(own));
        break;
    }
    case Act::HomepageForOther:
    case Act::CommentOfOther:
        if (tileNow != tile || roomLightNow != roomLight)
            faults << QStringLiteral("channel %1's tile [%2] is [%3], its room light [%4] is [%5]")
                          .arg(picked.channel)
                          .arg(tile, tileNow, roomLight, roomLightNow);
        break;
    case Act::LeaveAndAdd:
        // Its tile left the homepage, making room for the other channel's.
        if (success && !lightRows(own).isEmpty())
            faults << QStringLiteral("N/A picked for channel %1 over its tile [%2]: its rows are [%3]")
                          .arg(picked.channel)
                          .arg(tile, lightRows(own));
        break;
    case Act::BesideWaiting: {
        // The Save that ran first takes the twelfth place; the one that
        // waited for it is refused for the limit, its rows as they stood.
        const bool secondSuccess = secondSaid.contains(QStringLiteral("Success!"));
        if (!success || secondSaid.contains(limitText) == secondSuccess || secondSuccess)
            faults << QStringLiteral("the Save whose write was held said %1; the other window's, waiting for it, "
                                     "said %2 (the second past the limit)")
                          .arg(whatSaid, secondSaid.join(QStringLiteral(" | ")));
        const QString roomNow = PageFixture::sqliteRows(
            QStringLiteral("select room_id from tbl_project_light where id=%1").arg(roomLightId));
        if (roomNow != QLatin1String("0") || otherOnHomepage != QLatin1String("0"))
            faults << QStringLiteral("channel %1's room light [%2] is [%3]; channel %4 has %5 homepage lights")
                          .arg(picked.channel)
                          .arg(roomLight, roomLightNow)
                          .arg(picked.other)
                          .arg(otherOnHomepage);
        break;
    }
    }
    // A pick ends placed, or refused with words and every row as it stood.
    if (c.act != Act::BesideWaiting && !success) {
        if (said.isEmpty())
            faults << QStringLiteral("the Save said nothing");
        if (everyNow != every)
            faults << QStringLiteral("refused, yet the lights are [%1], not [%2]").arg(everyNow, every);
    }
    if (success && c.act == Act::HomepageForChannel && !c.tile && roomLightNow != onHomepage)
        faults << QStringLiteral("\"Success!\" with the homepage picked for the room light [%1]: it is [%2]")
                      .arg(roomLight, roomLightNow);
    if (success && (c.act == Act::HomepageForOther || c.act == Act::LeaveAndAdd)
        && otherOnHomepage != QLatin1String("1"))
        faults << QStringLiteral("\"Success!\" with the homepage picked for channel %1: it has %2 homepage lights")
                      .arg(picked.other)
                      .arg(otherOnHomepage);
    // Read again, the page shows the room light's room: Hall once picked,
    // Lounge where the homepage pick left it (a dialog of one light whose
    // read holds no room keeps a refused pick in its list, for the user to
    // correct).
    if (!c.limit && c.roomLight && (table || success)) {
        const QString expected = c.act == Act::RoomForChannel ? QStringLiteral("Hall") : QStringLiteral("Lounge");
        if (!readAll(shown.get(), row))
            faults << QStringLiteral("the page read again did not end");
        else if (roomShownFor(shown.get(), picked.channel) != expected)
            faults << QStringLiteral("read again, channel %1 shows the room \"%2\" over its room light in %3")
                          .arg(picked.channel)
                          .arg(roomShownFor(shown.get(), picked.channel), expected);
    }
    if (c.limit) {
        if (c.saved && !success)
            faults << QStringLiteral("a Save that leaves %1 homepage lights refused").arg(c.homepageAfter);
        if (!c.saved && c.act != Act::BesideWaiting && (success || !said.contains(limitText) || everyNow != every))
            faults << QStringLiteral("a Save adding a homepage light past the limit: not refused with \"%1\", or "
                                     "rows changed")
                          .arg(limitText);
        if (homepageLights() != c.homepageAfter)
            faults << QStringLiteral("%1 homepage lights after the Save, not %2").arg(homepageLights()).arg(c.homepageAfter);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2; said %3")
                                              .arg(QLatin1String(c.name), faults.join(QStringLiteral("; ")), whatSaid)));
    steps[page][step] += 1;
    pendingRecords = 1;
}

namespace {

// What stands between the light put on the homepage and its room picked again.
enum class NoteRoad { Standing, ProjectReopened, AddressChanged, DeletedInAppEditor };
const char *const noteRoads[] = {"nothing between", "the project saved and opened again",
                                 "the device's address changed", "the app editor's delete and a tile in its ids"};

// Where the device goes on an address change.
constexpr int movedDevice = 22;

// The light's row of the table by id, every column but those left out, as
// the app editor reads them.
QString lightRowWithout(qint64 id, const QStringList &leftOut)
{
    QStringList columns;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("pragma table_info(tbl_project_light)"));
    while (query.next()) {
        const QString name = query.value(1).toString();
        if (!leftOut.contains(name))
            columns << name;
    }
    return PageFixture::sqliteRows(
        QStringLiteral("select %1 from tbl_project_light where id=%2").arg(columns.join(QLatin1Char(','))).arg(id));
}

} // namespace

void Runner::homepageNoteKept_data()
{
    QStringList names;
    for (const char *road : noteRoads)
        names << QLatin1String(road);
    addEntryCases(suite.rows, [](const Row &row) { return row.homepagePicks.size(); }, names);
}

// The channel's room light in Lounge as the app editor leaves it; the
// homepage picked for it and saved (the page notes the light as its own on
// the homepage), then the road, then Lounge picked and saved: the same row
// goes back with every column of the app editor's, through the project's
// renumbering and the address change too; after the app editor deleted the
// light and a tile took its ids, the tile stays and a room light is made.
void Runner::homepageNoteKept()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const auto [page, entry, kind] = entryCase();
    const Row &row = rowNamed(page);
    const Row::HomepagePick &picked = row.homepagePicks.at(entry);
    const NoteRoad road = NoteRoad(kind);
    const QString step = QStringLiteral("P6 the homepage note and its row");
    pendingClass = page;
    pending = QStringLiteral("P6");
    const Save plain = plainSave(row, picked.group);
    QVERIFY2(!plain.button.isEmpty(), qPrintable(QStringLiteral("no Save of %1").arg(picked.group)));
    const ProjectTablesKept restored;
    // The room light alone, of the app editor's lighting kind (the kind its
    // homepage list shows, so that its delete reaches it).
    const PickCase alone{"", Act::HomepageForChannel, 0, false, true, 0, false, true};
    const auto seeded = [&] {
        return seed(picked, alone)
               && workDatabase.execDML(QStringLiteral("update tbl_project_light set light_type=0 where id=%1").arg(roomLightId));
    };
    QVERIFY(seeded());
    const QVector<uchar> answeringAs = otherDevices;
    if (road == NoteRoad::AddressChanged)
        otherDevices << uchar(movedDevice);
    const auto answerAsBefore = qScopeGuard([&] { otherDevices = answeringAs; });
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    if (lightRows(QStringLiteral("id=%1").arg(roomLightId)).isEmpty())
        QVERIFY(seeded());
    const auto holdBytes = [&](uchar of) {
        device->setBytes(row.projectBytes, of);
        if (picked.read >= 0)
            device->setByte(picked.read, picked.offset, uchar(picked.channel), of);
    };
    holdBytes(2);
    holdBytes(uchar(movedDevice));
    QVERIFY(readAll(shown.get(), row));
    const QString asSeeded = lightRowWithout(roomLightId, {QStringLiteral("id")});
    const QStringList addressAndId{QStringLiteral("id"), QStringLiteral("subnet_id"), QStringLiteral("device_id")};
    const QString seededElsewhere = lightRowWithout(roomLightId, addressAndId);
    const QString lightId = PageFixture::sqliteRows(
        QStringLiteral("select light_id from tbl_project_light where id=%1").arg(roomLightId));
    QStringList faults;
    // The homepage picked and saved.
    QString made = pickRoom(shown.get(), picked.channel, homepageName);
    if (!made.isEmpty()) {
        notCompared(page, step, made);
        return;
    }
    QStringList said;
    press(shown.get(), plain, &said);
    if (!said.contains(QStringLiteral("Success!"))
        || PageFixture::sqliteRows(QStringLiteral("select room_id from tbl_project_light where id=%1").arg(roomLightId))
               != QLatin1String("0")) {
        QFAIL(qPrintable(QStringLiteral("the homepage picked for the room light [%1]: said %2, its row now [%3]")
                             .arg(asSeeded, said.join(QStringLiteral(" | ")),
                                  lightRows(QStringLiteral("id=%1").arg(roomLightId)))));
    }
    const QString own = QStringLiteral("channel=%1").arg(picked.channel);
    const int subnet = 1;
    int deviceNumber = 2;
    // The page read again after the road (opened again, a row's opening
    // would seed its tables anew), at the device's address then.
    const auto reopened = [&] {
        if (deviceNumber != 2)
            shown->setDeviceContext(1, deviceNumber, row.type, QStringLiteral("1-%1-X").arg(deviceNumber),
                                    QStringLiteral("X"), QString());
        return readAll(shown.get(), row);
    };
    QString tile;
    switch (road) {
    case NoteRoad::Standing:
        break;
    case NoteRoad::ProjectReopened: {
        const QString file = QDir::temp().filePath(QStringLiteral("kez_conformance_note.db3"));
        QVERIFY(copyFileReplacing(workingDatabasePath(), file));
        QString error;
        QVERIFY2(importProjectFile(file, &error), qPrintable(error));
        QFile::remove(file);
        QVERIFY(reopened());
        break;
    }
    case NoteRoad::AddressChanged: {
        const bool movedRows = workDatabase.transaction([&] {
            DeviceAddressRows::take(workDatabase, {1, 2}).moveProjectRows(workDatabase, {1, movedDevice});
            return true;
        });
        QVERIFY(movedRows);
        deviceNumber = movedDevice;
        QVERIFY(reopened());
        break;
    }
    case NoteRoad::DeletedInAppEditor: {
        PageHomepageLighting lights;
        lights.loadFromProject(0);
        lights.slotsDelete(ManagerItem::Light, lightId.toInt());
        if (!lightRows(QStringLiteral("id=%1").arg(roomLightId)).isEmpty()) {
            notCompared(page, step, QStringLiteral("the app editor's homepage list deletes no light put there by the page"));
            return;
        }
        // A tile the app editor adds next takes the ids set free.
        QVERIFY(workDatabase.execDML(
            lightColumns
            + QStringLiteral("values(%1,%2,0,'Tile',1,2,%3,'light_05_on','light_05_off',55,3,2,0,9,'v7',0)")
                  .arg(roomLightId)
                  .arg(lightId)
                  .arg(picked.channel)));
        tile = lightRowWithout(roomLightId, {});
        QVERIFY(reopened());
        break;
    }
    }
    // Its room picked again and saved.
    made = pickRoom(shown.get(), picked.channel, QStringLiteral("Lounge"));
    if (!made.isEmpty()) {
        notCompared(page, step, made);
        return;
    }
    said.clear();
    press(shown.get(), plain, &said);
    const QString at = QStringLiteral("subnet_id=%1 and device_id=%2 and %3").arg(subnet).arg(deviceNumber).arg(own);
    const QString rowsNow = lightRows(at);
    if (!said.contains(QStringLiteral("Success!")))
        faults << QStringLiteral("Lounge picked again: said %1").arg(said.join(QStringLiteral(" | ")));
    if (road == NoteRoad::DeletedInAppEditor) {
        // The tile is the app editor's: it stays, and the room gets a light of its own.
        if (lightRowWithout(roomLightId, {}) != tile)
            faults << QStringLiteral("the app editor's tile [%1] is now [%2]").arg(tile, lightRows(QStringLiteral("id=%1").arg(roomLightId)));
        const QString inLounge = PageFixture::sqliteRows(
            QStringLiteral("select count(*) from tbl_project_light where %1 and room_id=%2 and id<>%3").arg(at).arg(lounge).arg(roomLightId));
        if (inLounge != QLatin1String("1"))
            faults << QStringLiteral("%1 room lights of the channel in Lounge beside the tile; its rows [%2]").arg(inLounge, rowsNow);
    } else {
        // The same row back: one row of the channel, its light id and every
        // column of the app editor's as seeded (the id through a renumbering,
        // the address through a move).
        const QString backAt = PageFixture::sqliteRows(
            QStringLiteral("select id from tbl_project_light where %1 and light_id=%2").arg(at, lightId));
        const QString seededAs = road == NoteRoad::AddressChanged ? seededElsewhere : asSeeded;
        const QStringList leftOut = road == NoteRoad::AddressChanged ? addressAndId : QStringList{QStringLiteral("id")};
        const int count =
            PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_light where %1").arg(at)).toInt();
        const bool one = !backAt.isEmpty() && !backAt.contains(QLatin1Char('\n'));
        if (count != 1 || !one || (road == NoteRoad::Standing && backAt != QString::number(roomLightId)))
            faults << QStringLiteral("Lounge picked again: the channel's rows are [%1], not its light %2 alone")
                          .arg(rowsNow, lightId);
        else if (lightRowWithout(backAt.toLongLong(), leftOut) != seededAs)
            faults << QStringLiteral("Lounge picked again: its light is [%1], seeded [%2]")
                          .arg(lightRowWithout(backAt.toLongLong(), leftOut), seededAs);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1, %2: %3").arg(step, QLatin1String(noteRoads[kind]),
                                                                       faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("homepage-note-kept")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
