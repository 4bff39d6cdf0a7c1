// The "Digital Outputs" pages of the output modules: the mode (with the CPH
// record of the thermostat wirings and the channel comments), the on/off
// channel group (one flag, or the auto release and black out per channel),
// the HVAC timing, the curtain running times and the fan's black-out setting.
#include "rows_outputs.h"

#include "commandtypes.h"
#include "dryinputsecuritypage.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "projectwrites.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <QHash>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString mode = QStringLiteral("Mode");
const QString onOff = QStringLiteral("On/Off Channel");
const QString hvac = QStringLiteral("HVAC");
const QString curtain = QStringLiteral("Curtain Running Time(Unit Second)");
const QString fan = QStringLiteral("FAN Black Out Setting");

// What a member's module has.
struct Outputs
{
    const char *pageClass;
    int type;
    int channels = 0;
    bool fanRow = false;
    bool cph = false;
    enum { NoOnOff, Flag, Lists, ListsWithoutRelease } onOff = NoOnOff;
    bool hvac = false;
    int curtains = 0;
    bool fanBlackOut = false;
    // The number the first channel shows (71 on the modules that count so).
    int numberBase = 1;
    // A mode code the member lists besides "None" (0), shown otherwise.
    uchar otherMode = 1;
    // The AUX relay byte of the CPH record has a combo (else it is kept).
    bool auxShown = false;
};

// The fan output's comment code.
constexpr uchar fanComment = 70;

Row outputPage(const Outputs &o)
{
    Row r{QString::fromLatin1(o.pageClass), o.type, {}, {}};
    // The Saves refuse until every data table was read: a read failing up to
    // the last table's read leaves the earlier groups unsaveable too.
    const int modeRead = r.reads.size();
    r.reads << read(0xA10D, QByteArray(), 1, mode, QStringLiteral("Failed To Get Mode!"))
                   .showing({choiceAt(0, o.otherMode)});
    int cphRead = -1;
    if (o.cph) {
        cphRead = r.reads.size();
        // AUX relay byte and CPH time after the status.
        r.reads << read(0x2024, bytes("24"), 2, mode, QStringLiteral("Failed To Get CPH Time!"), f8)
                       .showing(o.auxShown ? QVector<FieldAt>{choiceAt(0), numberAt(1)}
                                           : QVector<FieldAt>{numberAt(1)});
    }
    QVector<Write> comments;
    for (int n = 1; n <= o.channels + (o.fanRow ? 1 : 0); ++n) {
        const bool isFan = n > o.channels;
        const uchar code = isFan ? fanComment : uchar(100 + n);
        comments << write(0xE006, QByteArray(1, char(code)), r.reads.size());
        r.reads << read(0xE004, QByteArray(1, char(code)), 20, mode,
                        QString::asprintf("Get %dth Comment (Time Out)!", isFan ? n : o.numberBase + n - 1))
                       .showing({textAt(0, 20)});
    }
    // A comment typed goes out with the Mode Save; the device takes it.
    r.answers << Row::Answer{0xE006, QByteArray(), f8};
    // A list of n channels after its count: n flags (nonzero: "Enable", or
    // "To last status before power off"), then n numbers.
    QVector<FieldAt> perChannel;
    for (int k = 1; k <= o.channels; ++k)
        perChannel << choiceAt(k) << numberAt(o.channels + k);
    int releaseRead = -1;
    int blackOutRead = -1;
    int flagRead = -1;
    if (o.onOff == Outputs::Lists) {
        // Count n, then n enable flags and n release times.
        releaseRead = r.reads.size();
        r.reads << read(0x2024, bytes("0C"), 1 + 2 * o.channels, onOff, QStringLiteral("Failed To Get Auto Release!"),
                        f8)
                       .list(0, 1, 2)
                       .showing(perChannel);
    }
    if (o.onOff == Outputs::Lists || o.onOff == Outputs::ListsWithoutRelease) {
        // Count m, then m flags and m specified values.
        blackOutRead = r.reads.size();
        r.reads << read(0xA109, QByteArray(), 1 + 2 * o.channels, onOff, QStringLiteral("Failed To Get Black Out!"))
                       .list(0, 1, 2)
                       .showing(perChannel);
    } else if (o.onOff == Outputs::Flag) {
        flagRead = r.reads.size();
        r.reads << read(0xA109, QByteArray(), 1, onOff, QStringLiteral("Failed To Get On/Off Channel Status!"))
                       .showing({ticksAt(0)});
    }
    int hvacRead = -1;
    if (o.hvac) {
        // Protect time in seconds (high first), turn-off and fan turn-on.
        hvacRead = r.reads.size();
        r.reads << read(0xE3F4, QByteArray(), 4, hvac, QStringLiteral("Failed To Get HVAC!"))
                       .showing({numberAt(0, 2), numberAt(2), numberAt(3)});
    }
    const int lastTable = hvacRead >= 0 ? hvacRead : blackOutRead >= 0 ? blackOutRead : r.reads.size() - 1;
    for (int i = 0; i <= lastTable; ++i) {
        r.reads[i].guardingSaves();
        // Nothing of the blocks read before it takes input once it failed:
        // their Saves cannot go.
        QStringList before;
        for (int j = 0; j < i; ++j) {
            const QString &group = r.reads.at(j).group;
            if (group != r.reads.at(i).group && !before.contains(group))
                before << group;
        }
        r.reads[i].holdingAlso(before);
    }
    int curtainRead = -1;
    if (o.curtains > 0) {
        curtainRead = r.reads.size();
        // A running time per pair, high byte first.
        QVector<FieldAt> times;
        for (int c = 0; c < o.curtains; ++c)
            times << numberAt(2 * c, 2);
        r.reads << read(0xA112, QByteArray(), 2 * o.curtains, curtain,
                        QStringLiteral("Failed To Get Curtain Running Time!"))
                       .showing(times);
    }
    int fanRead = -1;
    if (o.fanBlackOut) {
        // Same-value flag, then the fan level.
        fanRead = r.reads.size();
        // The fan level's codes: 0 "Off", 30 "Low", 60 "Medium", 100 "High".
        r.reads << read(0x2024, bytes("680E"), 2, fan, QStringLiteral("Failed To Get FAN Black Out Setting!"))
                       .showing({choiceAt(0), choiceAt(1, 30)});
    }

    // An untouched mode Save sends the mode (and the CPH record); comments
    // go out only when changed.
    QVector<Write> modeWrites{write(0xA110, QByteArray(), modeRead).answeredWith(f8)};
    if (cphRead >= 0)
        modeWrites << write(0x2024, bytes("25"), cphRead);
    r.saves << save(mode, modeWrites);
    r.saves.last().typedTexts = comments;
    if (releaseRead >= 0 || blackOutRead >= 0) {
        QVector<Write> writes;
        if (releaseRead >= 0)
            writes << write(0x2024, bytes("0D"), releaseRead);
        writes << write(0xA10B, QByteArray(), blackOutRead).answeredWith(f8);
        Save lists = save(onOff, writes);
        // The release time of the first channel, or its specified value
        // (each has an editor only while its auto release is enabled or its
        // black out is a specified value).
        lists.edit = stepTableCell(2, 4);
        lists.before = pickModeEnabling(mode, onOff);
        r.saves << lists;
    } else if (flagRead >= 0) {
        Save flag = save(onOff, {write(0xA10B, QByteArray(), flagRead).answeredWith(f8)});
        // The flag can be ticked only in the on/off mode: a person picks it
        // first, then clicks the flag.
        flag.edit = [](QWidget *group, bool) {
            auto *box = group->findChild<QCheckBox *>();
            if (!box)
                return;
            for (QRadioButton *mode : group->window()->findChildren<QRadioButton *>()) {
                if (mode->text() == QLatin1String("On/Off Channel") && !mode->isChecked())
                    QTest::keyClick(mode, Qt::Key_Space);
            }
            QTest::mouseClick(box, Qt::LeftButton);
        };
        flag.before = pickModeEnabling(mode, onOff);
        r.saves << flag;
    }
    if (hvacRead >= 0) {
        Save timing = save(hvac, {write(0xE3F6, QByteArray(), hvacRead).answeredWith(f8)});
        // The fan turn-on delay.
        timing.edit = stepTableCell(2);
        timing.before = pickModeEnabling(mode, hvac);
        r.saves << timing;
    }
    if (curtainRead >= 0) {
        Save times = save(curtain, {write(0xA114, QByteArray(), curtainRead).answeredWith(f8)});
        times.edit = stepSpinBox();
        times.before = pickModeEnabling(mode, curtain);
        r.saves << times;
    }
    if (fanRead >= 0)
        r.saves << save(fan, {write(0x2024, bytes("680F"), fanRead)});
    return r;
}

// Room 3 "Hall", a light on the module's first channel (1, or 71 on the
// modules that count so) and a curtain on its second and third (subnet 1,
// device 2), with icons, levels and a version the app editor set; another
// device's light on the same number beside them.
std::function<void()> seedOutputProject(int first)
{
    return [first] {
        const QString lights = QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) ");
        const QStringList rows{
            "insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) values(4,3,2,'room_07','Hall'),"
            "(5,6,1,'room_02','Den')",
            lights + QStringLiteral("values(7,12,1,'Lamp',1,2,%1,'light_09_on','light_09_off',40,6,3,1,9,'v7',3)").arg(first),
            lights + QStringLiteral("values(8,13,1,'Other',1,9,%1,'light_02_on','light_02_off',20,5,2,0,8,'v6',3)").arg(first),
            // A channel beyond any member's count.
            lights + "values(11,16,1,'Beyond',1,2,40,'light_03_on','light_03_off',30,4,1,0,9,'v7',3)",
            QStringLiteral("insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,"
                           "switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,"
                           "tuya_id,connect_stop,room_id) values(9,14,1,'Blind',1,2,%1,%2,0,'curtain_05',1,45,9,'v7',"
                           "'t1',1,3)")
                .arg(first + 1)
                .arg(first + 2)};
        for (const QString &sql : rows)
            QVERIFY(workDatabase.execDML(sql));
    };
}

// Homepage rows (room 0) of the contacts and of the motion sensor (channel
// 3) of subnet 1, device 2, with the app editor's condition, icon and
// remark; one of a contact the module does not have and one of another
// module's contact beside them; and the app editor's room rows (room 3) of
// the first contact and of the motion sensor, other places of theirs.
void seedContactSensors()
{
    const QString sensors = QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,"
                                           "channel,sensor_remark,sensor_type,condition,icon_name) ");
    seedStatements({sensors + "values(31,0,61,1,2,1,'AppDoor',7,1,'sensor_09')",
                    sensors + "values(32,0,62,1,2,2,'AppWindow',7,0,'sensor_08')",
                    sensors + "values(33,0,63,1,2,9,'AppGarage',7,1,'sensor_07')",
                    sensors + "values(34,0,64,1,9,1,'AppShed',7,1,'sensor_06')",
                    sensors + "values(35,0,65,1,2,3,'AppHall',7,1,'sensor_05')",
                    sensors + "values(36,3,66,1,2,1,'AppDoorRoom',7,0,'sensor_04')",
                    sensors + "values(37,3,67,1,2,3,'AppHallRoom',7,0,'sensor_03')"});
}

// The module's first channel (number first) is a light under the mode the
// rows were seeded in, and heads a curtain the app editor added, beside a
// homepage tile of it (the rows the page does not show as its own): its
// comment typed and saved leaves both rows as they stand; a mode picked
// that makes it no light ("None") and saved removes its room light and its
// tile with it, and the Save names what went.
Row::RowsRoad curtainOverLight(int first, int channels)
{
    return {mode, QStringLiteral("curtain-over-light"),
            [first, channels](MyDialog *page, const std::function<QString()> &save, QString *unreached,
                              int *compared) -> QString {
                const QString lights = QStringLiteral(
                    "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
                    "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,"
                    "room_id) ");
                // Ids above any the project holds (the app editor's included).
                const auto freeId = [](const QString &table) {
                    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select max(id) from %1").arg(table));
                    return query.next() ? query.value(0).toInt() + 101 : 9801;
                };
                // A curtain an earlier Save left over the channel heads it
                // already: a second would make two rows of one thing, which
                // the Save rightly refuses.
                QVector<int> heading;
                QSqlQuery standing = workDatabase.execQuery(
                    QStringLiteral("select id from tbl_project_curtain where subnet_id=1 and device_id=2 and "
                                   "(switch_no=? or switch_no_2=?) order by id"),
                    {first, first});
                while (standing.next())
                    heading << standing.value(0).toInt();
                if (heading.size() > 1)
                    return QStringLiteral("the Saves before left %1 curtain rows over channel %2")
                        .arg(heading.size())
                        .arg(first);
                const int curtain = heading.isEmpty() ? freeId(QStringLiteral("tbl_project_curtain")) : heading.first();
                const int tile = freeId(QStringLiteral("tbl_project_light"));
                const bool seeded =
                    (!heading.isEmpty()
                     || workDatabase.execDML(QStringLiteral("insert into tbl_project_curtain(id,curtain_id,curtain_type,"
                                                            "curtain_remark,subnet_id,device_id,switch_no,switch_no_2,"
                                                            "switch_no_3,icon_name,reverse_control,percentage,"
                                                            "original_type,version,tuya_id,connect_stop,room_id) "
                                                            "values(?,98,1,'Heading',1,2,?,?,0,'curtain_08',1,35,9,"
                                                            "'v7','t9',1,3)"),
                                             {curtain, first, channels > 1 ? first + 1 : 0}))
                    && workDatabase.execDML(lights + QStringLiteral("values(?,99,1,'Tile',1,2,?,'light_05_on',"
                                                                    "'light_05_off',55,3,2,0,9,'v7',0)"),
                                            {tile, first})
                    && workDatabase.execDML(lights + QStringLiteral("select ?,97,1,'Room lamp',1,2,?,'light_06_on',"
                                                                    "'light_06_off',65,3,2,0,9,'v7',3 where not "
                                                                    "exists(select 1 from tbl_project_light where "
                                                                    "subnet_id=1 and device_id=2 and channel=? and "
                                                                    "room_id<>0)"),
                                            {tile + 1, first, first});
                if (!seeded)
                    return QStringLiteral("the curtain over channel %1 could not be seeded").arg(first);
                const QString curtainWas = projectRowText(QStringLiteral("tbl_project_curtain"), curtain);
                const QString tileWas = projectRowText(QStringLiteral("tbl_project_light"), tile);
                page->refresh();
                PageFixture::waitIdle(page);
                QWidget *box = nullptr;
                for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
                    if (group->title() == mode)
                        box = group;
                }
                auto *table = box ? box->findChild<QTableWidget *>() : nullptr;
                if (!table || table->rowCount() == 0) {
                    *unreached = QStringLiteral("\"%1\" shows no channel").arg(mode);
                    return QString();
                }
                PageFixture::clickCell(table, 0, 2);
                PageFixture::waitIdle(page);
                auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(0, 2));
                if (!editor) {
                    *unreached = QStringLiteral("channel %1's comment opens no editor").arg(first);
                    return QString();
                }
                PageFixture::typeInto(editor, editor->text() == QLatin1String("Porch") ? QStringLiteral("Patio")
                                                                                       : QStringLiteral("Porch"));
                const QString said = save();
                if (!said.contains(QStringLiteral("Success!")))
                    return QStringLiteral("channel %1's comment typed and saved: said %2").arg(first).arg(said);
                const QString curtainNow = projectRowText(QStringLiteral("tbl_project_curtain"), curtain);
                const QString tileNow = projectRowText(QStringLiteral("tbl_project_light"), tile);
                if (curtainNow != curtainWas || tileNow != tileWas)
                    return QStringLiteral("channel %1's comment typed, a light heading a curtain: the curtain's row "
                                          "[%2] is [%3], its tile's [%4] is [%5]; said %6")
                        .arg(first)
                        .arg(curtainWas, curtainNow, tileWas, tileNow, said);
                ++*compared;
                QRadioButton *none = nullptr;
                for (QRadioButton *option : box->findChildren<QRadioButton *>()) {
                    if (option->text() == QLatin1String("None") && option->isVisible() && option->isEnabled())
                        none = option;
                }
                if (!none) {
                    *unreached = QStringLiteral("\"%1\" offers no \"None\"").arg(mode);
                    return QString();
                }
                QStringList unreachedParts;
                // "None" saved over the tile: the tile goes with the light,
                // and the Save names where (a Save refused for two rows of
                // one thing leaves it as it was). over: what the channel heads.
                const auto noneOverTile = [&](const QString &over, int tileId, int roomLampId) -> QString {
                    const QString tileBefore = projectRowText(QStringLiteral("tbl_project_light"), tileId);
                    QTest::keyClick(none, Qt::Key_Space);
                    const QString saidNone = save();
                    if (!saidNone.contains(QStringLiteral("Success!")))
                        unreachedParts << QStringLiteral("\"None\" saved over %1: said %2").arg(over, saidNone);
                    const bool reached = saidNone.contains(QStringLiteral("Success!"));
                    const QString tileAfter = projectRowText(QStringLiteral("tbl_project_light"), tileId);
                    const QString lampAfter =
                        roomLampId > 0 ? projectRowText(QStringLiteral("tbl_project_light"), roomLampId) : QString();
                    const bool named = saidNone.contains(QStringLiteral("the light of channel %1 (").arg(first))
                        && saidNone.contains(QStringLiteral("the homepage"))
                        && (roomLampId <= 0 || saidNone.contains(QStringLiteral("Hall")));
                    if (reached ? !tileAfter.isEmpty() || !lampAfter.isEmpty() || !named : tileAfter != tileBefore)
                        return QStringLiteral("\"None\" picked and saved over %1, channel %2 no light: its homepage "
                                              "tile [%3] is [%4], its room light [%5]; said %6")
                            .arg(over)
                            .arg(first)
                            .arg(tileBefore, tileAfter, lampAfter, saidNone);
                    if (reached)
                        ++*compared;
                    // The channels lights again, as the rows were seeded.
                    pickModeEnabling(mode, onOff)(page);
                    save();
                    return QString();
                };
                const QString overCurtain = noneOverTile(QStringLiteral("a light heading a curtain"), tile, 0);
                if (!overCurtain.isEmpty())
                    return overCurtain;
                // Then the light alone: its tile and its room light in the
                // Hall, no curtain of the module (a mode of the whole module
                // keys them all, two rows of one among them after the steps
                // before).
                const int aloneTile = freeId(QStringLiteral("tbl_project_light"));
                const bool alone =
                    workDatabase.execDML(
                        QStringLiteral("delete from tbl_project_curtain where subnet_id=1 and device_id=2"))
                    && workDatabase.execDML(QStringLiteral("delete from tbl_project_light where subnet_id=1 and "
                                                           "device_id=2 and channel=?"),
                                            {first})
                    && workDatabase.execDML(lights + QStringLiteral("values(?,96,1,'Tile',1,2,?,'light_05_on',"
                                                                    "'light_05_off',55,3,2,0,9,'v7',0),(?,95,1,"
                                                                    "'Room lamp',1,2,?,'light_06_on','light_06_off',"
                                                                    "65,3,2,0,9,'v7',3)"),
                                            {aloneTile, first, aloneTile + 1, first});
                if (!alone)
                    return QStringLiteral("the light alone over channel %1 could not be seeded").arg(first);
                page->refresh();
                PageFixture::waitIdle(page);
                none = nullptr;
                for (QRadioButton *option : box->findChildren<QRadioButton *>()) {
                    if (option->text() == QLatin1String("None") && option->isVisible() && option->isEnabled())
                        none = option;
                }
                const QString light = none ? noneOverTile(QStringLiteral("a light alone"), aloneTile, aloneTile + 1)
                                           : QString();
                if (!none)
                    unreachedParts << QStringLiteral("\"%1\" offers no \"None\" over a light alone").arg(mode);
                *unreached = unreachedParts.join(QStringLiteral("; "));
                return light;
            }};
}

// Two room lights of the module's first channel, in the Hall and the Den,
// with the app editor's own columns.
Row::TwoOfOne twoRoomLights(int first)
{
    return {QStringLiteral("tbl_project_light"),
            QStringLiteral("subnet_id=1 and device_id=2 and channel=%1 and room_id<>0").arg(first),
            QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,"
                           "channel,icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,"
                           "original_type,version,room_id) select ?,(select coalesce(max(light_id),0)+1 from "
                           "tbl_project_light),1,'Twin',1,2,%1,'light_07_on',"
                           "'light_07_off',35,2,1,0,9,'v7',case when exists(select 1 from tbl_project_light where "
                           "subnet_id=1 and device_id=2 and channel=%1 and room_id=3) then 6 else 3 end")
                .arg(first)};
}

} // namespace

void seedChannelLights()
{
    const QString lights = QStringLiteral(
        "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
        "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) ");
    const QStringList rows{
        "insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) values(4,3,2,'room_07','Hall')",
        lights + "values(7,12,1,'Lamp',1,2,1,'light_09_on','light_09_off',40,6,3,0,9,'v7',3)",
        lights + "values(8,13,1,'Other',1,9,1,'light_02_on','light_02_off',20,5,2,0,8,'v6',3)",
        lights + "values(10,15,2,'Desk',1,2,2,'light_04_on','light_04_off',70,8,1,0,7,'v5',3)"};
    for (const QString &sql : rows)
        QVERIFY(workDatabase.execDML(sql));
}

void seedStatements(const QStringList &statements)
{
    for (const QString &sql : statements)
        QVERIFY(workDatabase.execDML(sql));
}

std::function<void()> emptyingProject(const QStringList &tables)
{
    return [tables] {
        for (const QString &table : tables)
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    };
}

void keepsProject(Row &row, const QStringList &tables, std::function<void()> seed)
{
    row.projectTables = tables;
    row.seedProject = std::move(seed);
    row.beforeOpen = emptyingProject(tables);
}

std::function<void(QWidget *, bool)> stepTableCell(int column, int otherwise)
{
    auto was = std::make_shared<QString>();
    auto stepped = std::make_shared<int>(column);
    return [column, otherwise, was, stepped](QWidget *group, bool back) {
        auto *table = group->findChild<QTableWidget *>();
        auto *box = qobject_cast<QGroupBox *>(group);
        // The page itself, not the window whose tab holds it.
        MyDialog *page = nullptr;
        for (QWidget *up = group; up && !page; up = up->parentWidget())
            page = qobject_cast<MyDialog *>(up);
        if (!table || table->rowCount() == 0 || !table->item(0, column))
            return;
        // A person first picks a mode in which the table can be edited.
        if (!table->isEnabled() && box && page)
            pickModeEnabling(mode, box->title())(page);
        const auto lineIn = [table](int at) {
            return at < 0 ? nullptr : qobject_cast<QLineEdit *>(table->cellWidget(0, at));
        };
        // A click on the cell opens its row's editors; a table that edits a
        // cell alone opens it on a double-click. One left open is typed into
        // as it stands.
        if (!back) {
            if (!lineIn(column) && !lineIn(otherwise))
                PageFixture::clickCell(table, 0, column);
            *stepped = lineIn(column) || !lineIn(otherwise) ? column : otherwise;
        }
        QLineEdit *editor = lineIn(*stepped);
        if (!editor)
            editor = PageFixture::openCellEditor(table, 0, *stepped);
        if (!editor)
            return;
        editor->setFocus();
        if (!back)
            *was = editor->text();
        // The text typed over and ended with Enter.
        PageFixture::typeInto(editor, back ? *was : QString::number((was->toInt() + 1) % 10));
        QTest::keyClick(editor, Qt::Key_Return);
    };
}

std::function<void(QWidget *, bool)> stepSpinBox()
{
    auto up = std::make_shared<bool>(false);
    return [up](QWidget *group, bool back) {
        auto *spin = group->findChild<QSpinBox *>();
        if (!spin)
            return;
        // A person first picks a mode that runs the curtain.
        for (QRadioButton *mode : group->window()->findChildren<QRadioButton *>()) {
            if (spin->isEnabled())
                break;
            auto *box = qobject_cast<QGroupBox *>(mode->parentWidget());
            if (box && box->title() == QLatin1String("Mode") && mode->isVisible() && !mode->isChecked())
                QTest::keyClick(mode, Qt::Key_Space);
        }
        // One step by a key, and the other key back.
        spin->setFocus();
        if (!back)
            *up = spin->value() == spin->minimum();
        QTest::keyClick(spin, *up != back ? Qt::Key_Up : Qt::Key_Down);
    };
}

QVector<Row> digitalOutputRows(OutputHalf half)
{
    using O = Outputs;
    const QVector<Outputs> members = {
        // The air cooler module: mode and HVAC timing.
        {"DigitalOutputTemplate0", 0x802D, 0, false, false, O::NoOnOff, true, 0, false, 1, 5},
        {"DigitalOutputTemplate1", 0x1770, 3, false, false, O::Flag, true, 1, false},
        {"DigitalOutputTemplate2", 0x8017, 2, false, false, O::Lists, false, 1, false},
        {"DigitalOutputTemplate3", 0x8018, 3, false, false, O::Lists, false, 1, false},
        {"DigitalOutputTemplate4", 0x8019, 4, false, false, O::Lists, false, 2, false},
        // The thermostat wirings: mode with the CPH record, HVAC timing.
        // Their first option's code ("On/Off Channel" may be refused); the
        // last two show the AUX relay byte in a combo.
        {"DigitalOutputTemplate5", 0x8027, 0, false, true, O::NoOnOff, true, 0, false, 1, 2},
        {"DigitalOutputTemplate6", 0x8028, 0, false, true, O::NoOnOff, true, 0, false, 1, 16},
        {"DigitalOutputTemplate7", 0x8044, 0, false, true, O::NoOnOff, true, 0, false, 1, 17, true},
        {"DigitalOutputTemplate8", 0x8029, 0, false, true, O::NoOnOff, true, 0, false, 1, 17, true},
        {"DigitalOutputTemplate9", 0x803B, 3, false, false, O::Lists, true, 1, false},
        {"DigitalOutputTemplate10", 0x801A, 6, false, false, O::Lists, false, 3, false},
        {"DigitalOutputTemplate11", 0x801C, 5, false, false, O::Lists, false, 1, false},
        {"DigitalOutputTemplate12", 0x80D2, 5, true, false, O::Lists, false, 1, true},
        // From firmware 1.07 its channels count from 71.
        {"DigitalOutputTemplate13", 0x80D1, 3, true, false, O::Lists, false, 1, true, 71},
        {"DigitalOutputTemplate14", 0x80D0, 6, true, false, O::Lists, false, 3, true},
        {"DigitalOutputTemplate15", 0x8144, 3, false, true, O::Lists, true, 1, false},
        {"DigitalOutputTemplate16", 0x8150, 9, false, false, O::Lists, false, 4, false},
        {"DigitalOutputTemplate17", 0x8153, 1, false, false, O::Lists, false, 0, false},
        {"DigitalOutputTemplate18", 0x8154, 7, false, false, O::Lists, false, 1, false},
    };
    // For the odd pattern: the HVAC record 5A 7F A4 C9 is a mode protect of
    // 23167 s (386 whole minutes), 164 s and 201 s; a curtain time 5A 7F
    // passes the spin box's 180 and is shown as it came, 23167, until the
    // box is touched; the CPH time 7F shows as its cap 10; the
    // on/off lists carry n flags (all nonzero: "Enable", "To last status
    // before power off") from byte 1 and n values from byte 1 + n.
    const auto hvacShown = QVector<Shown>{{hvac, QStringLiteral("386")}, {hvac, QStringLiteral("164")},
                                          {hvac, QStringLiteral("201")}};
    const auto cphShown = Shown{mode, QStringLiteral("edit 10")};
    const auto curtainShown = Shown{curtain, QStringLiteral("spin 23167")};
    const auto listShown = [](const char *first, const char *second) {
        return QVector<Shown>{{onOff, QStringLiteral("Enable")}, {onOff, QString::fromLatin1(first)},
                              {onOff, QString::fromLatin1(second)}};
    };
    const QHash<QString, QVector<Shown>> shown{
        {QStringLiteral("DigitalOutputTemplate0"), hvacShown},
        {QStringLiteral("DigitalOutputTemplate1"),
         {{onOff, QStringLiteral("tick 1")}, {hvac, QStringLiteral("386")}, curtainShown}},
        // Two channels: values at bytes 3 and 4.
        {QStringLiteral("DigitalOutputTemplate2"), listShown("201", "238")},
        // Three: bytes 4 to 6 (238, 19, 56).
        {QStringLiteral("DigitalOutputTemplate3"), listShown("19", "56")},
        // Four: bytes 5 to 8 (19, 56, 93, 130).
        {QStringLiteral("DigitalOutputTemplate4"), listShown("19", "93")},
        {QStringLiteral("DigitalOutputTemplate5"), {cphShown, {hvac, QStringLiteral("386")}, {hvac, QStringLiteral("201")}}},
        {QStringLiteral("DigitalOutputTemplate6"), {cphShown, {hvac, QStringLiteral("386")}, {hvac, QStringLiteral("164")}}},
        {QStringLiteral("DigitalOutputTemplate7"), {cphShown, {hvac, QStringLiteral("386")}, {hvac, QStringLiteral("201")}}},
        {QStringLiteral("DigitalOutputTemplate8"), {cphShown, {hvac, QStringLiteral("386")}, {hvac, QStringLiteral("164")}}},
        {QStringLiteral("DigitalOutputTemplate9"), {{onOff, QStringLiteral("19")}, {onOff, QStringLiteral("56")},
                                                    {hvac, QStringLiteral("386")}}},
        // Six: bytes 7 to 12 (93 ... 22).
        {QStringLiteral("DigitalOutputTemplate10"), listShown("93", "22")},
        // Five: bytes 6 to 10 (56, 93, 130, 167, 204).
        {QStringLiteral("DigitalOutputTemplate11"), listShown("56", "93")},
        // The fan's mode 5A is nonzero: the level before power off.
        {QStringLiteral("DigitalOutputTemplate12"),
         {{onOff, QStringLiteral("56")}, {onOff, QStringLiteral("93")}, {fan, QStringLiteral("tick 1")}}},
        {QStringLiteral("DigitalOutputTemplate13"),
         {{onOff, QStringLiteral("CH71")}, {onOff, QStringLiteral("19")}, {onOff, QStringLiteral("56")}}},
        {QStringLiteral("DigitalOutputTemplate14"), listShown("93", "22")},
        {QStringLiteral("DigitalOutputTemplate15"), {{onOff, QStringLiteral("19")}, {onOff, QStringLiteral("56")},
                                                     {hvac, QStringLiteral("386")}}},
        // Nine: bytes 10 to 18 (204, 241, 22, 59, 96, 133, 170, 207, 244).
        {QStringLiteral("DigitalOutputTemplate16"), listShown("22", "59")},
        // One: byte 2 (164).
        {QStringLiteral("DigitalOutputTemplate17"), listShown("164", "To last status before power off")},
        // Seven: bytes 8 to 14 (130, 167, 204, 241, 22, 59, 96).
        {QStringLiteral("DigitalOutputTemplate18"), listShown("22", "96")},
    };
    QVector<Row> rows;
    for (const Outputs &member : members) {
        const bool first = QString::fromLatin1(member.pageClass).remove(QStringLiteral("DigitalOutputTemplate")).toInt() < 12;
        if ((half == OutputHalf::First && !first) || (half == OutputHalf::Second && first))
            continue;
        rows << outputPage(member);
        rows.last().shows = shown.value(rows.last().pageClass);
        // The mode Save keeps the lights and curtains of the module's
        // channels in the project; their rows carry the app's own settings.
        rows.last().projectTables = QStringList{QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_light"),
                                     QStringLiteral("tbl_project_curtain")};
        rows.last().seedProject = seedOutputProject(member.numberBase);
        if (member.channels > 0) {
            rows.last().rowsRoads << curtainOverLight(member.numberBase, member.channels);
            rows.last().twoOfOne << twoRoomLights(member.numberBase);
        }
        // The on/off mode, where the channels are lights, picked and saved.
        rows.last().projectSetUp = [](MyDialog *page) {
            pickModeEnabling(mode, onOff)(page);
            if (QPushButton *saving = PageFixture::button(page, mode))
                saving->click();
        };
    }
    return rows;
}

} // namespace Conformance

namespace Conformance {

namespace {

// A security setting from its trigger byte on (after the enable, ticked
// when 0xF8, on the dry-contact page): the trigger condition (1 "Disconnect/NO"), the module's
// subnet and device, the area (1 the first; 0 none), the zone type (2 "Gas";
// 0 the modes), the mode bits and the delay (bit 7 its tick).
QVector<FieldAt> securitySetting(int trigger)
{
    return {choiceAt(trigger), numberAt(trigger + 1), numberAt(trigger + 2), choiceAt(trigger + 3),
            choiceAt(trigger + 4, 2), ticksAt(trigger + 5), ticksAt(trigger + 6)};
}

// The dry-contact security page of a module with two contacts: the status
// (count, trigger conditions, states), each contact's comment (addressed
// after the contacts' numbers), then the security setting of the first.
Row dryInputSecurityPage(const char *pageClass, int type, const char *firmware)
{
    const int contacts = 2;
    const QByteArray f8(1, char(0xF8));
    const QString sensors = QStringLiteral("Sensor");
    const QString setting = QStringLiteral("Security Setting");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.firmware = QByteArray(firmware);
    // Each contact's trigger condition and status: 1 "Disconnect", 0 "Connect".
    QVector<FieldAt> conditions;
    for (int k = 1; k <= 2 * contacts; ++k)
        conditions << choiceAt(k);
    r.reads << read(0x012C, QByteArray(), 1 + 2 * contacts, sensors,
                    QStringLiteral("Failed To Get Status Of Dry Contact!"), f8)
                   .list(0, 1, 2)
                   .showing(conditions);
    for (int k = 1; k <= contacts; ++k) {
        const QByteArray key = QByteArray(1, char(contacts + k - 1)) + char(0);
        r.reads << read(0xD210, key, 20, sensors, QStringLiteral("Failed To Get %1th Comment!").arg(k), f8 + key)
                       .keyNotEchoed()
                       .showing({textAt(0, 20)});
    }
    // Enable, trigger condition, module subnet and device, area, zone type,
    // arming modes, delay.
    const int settingRead = r.reads.size();
    // Shown in the trigger condition's box (the setting's box also names the
    // contact chosen, from the list).
    r.reads << read(0x0124, bytes("00"), 8, QStringLiteral("Trigger Condition"),
                    QStringLiteral("Failed To Get 1th Security Setting!"),
                    f8 + bytes("00"))
                   .keyNotEchoed()
                   .showing(QVector<FieldAt>{choiceAt(0, 0xF8)} + securitySetting(1));
    // A comment typed in the setting's box goes out before the setting,
    // under the first contact's comment key.
    Save saved = save(setting, {write(0x0126, bytes("00"), settingRead).answeredWith(f8)});
    saved.typedTexts << write(0xD220, r.reads.at(1).key, 1);
    r.answers << Row::Answer{0xD220, QByteArray(), f8};
    saved.buttonOutside = true;
    r.saves << saved;
    // The security function on (0xF8), which a homepage row needs.
    r.projectBytes << Row::HeldBytes{settingRead, 0, f8};
    // Contact 2 clicked in the sensor table: its setting under its own index.
    r.selectors << Selector{sensors, QStringLiteral("sensor table"), 0, 1, -1};
    r.pickReads << read(0x0124, bytes("01"), 8, QStringLiteral("Trigger Condition"),
                        QStringLiteral("Failed To Get 2th Security Setting!"), f8 + bytes("01"))
                       .keyNotEchoed();
    // Contact 1 with its security off (0xF5): its homepage box takes no row.
    r.homepageRefused << Row::HomepageRefused{QStringLiteral("Add To Homepage"),
                                              {Row::HeldBytes{settingRead, 0, bytes("F5")}},
                                              QStringLiteral("tbl_project_sensor")};
    // The security module's subnet and device IDs (setting bytes 2 and 3).
    r.shows << Shown{QStringLiteral("Trigger Condition"), QStringLiteral("edit 164")}
            << Shown{QStringLiteral("Trigger Condition"), QStringLiteral("edit 201")};
    // The contacts' homepage rows as the app editor left them, with a
    // contact beyond the module's two and another module's beside them.
    keepsProject(r, {QStringLiteral("tbl_project_sensor")}, seedContactSensors);
    r.firstKeyOnHomepage = [] {
        seedStatements({QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,"
                                       "sensor_remark,sensor_type,condition,icon_name) "
                                       "values(31,0,61,1,2,1,'AppDoor',7,1,'sensor_09')")});
    };
    return r;
}

} // namespace

// The motion sensor alone: its comment (no status) and its setting (trigger
// byte, module subnet and device, area, zone type, modes, delay) under its
// index 2; the write ends with a zero.
Row motionSensorSecurityPage()
{
    const QByteArray f8(1, char(0xF8));
    const QString setting = QStringLiteral("Security Setting");
    Row r{QStringLiteral("DryInputSecurityTemplate1"), 32823, {}, {}};
    r.reads << read(0xDB0A, bytes("02"), 20, QStringLiteral("Sensor"), QStringLiteral("Failed To Get 3th Comment!"))
                   .keyNotEchoed()
                   .showing({textAt(0, 20)})
            << read(0xDB06, bytes("02"), 7, QStringLiteral("Trigger Condition"),
                    QStringLiteral("Failed To Get 1th Security Setting!"))
                   .showing(securitySetting(0));
    // A comment typed in the setting's box goes out before the setting,
    // the motion sensor's index after it.
    Save saved = save(setting, {write(0xDB04, bytes("02"), 1).padded(1)});
    saved.typedTexts << write(0xDB08, QByteArray(), 0).followedBy(bytes("02"));
    r.answers << Row::Answer{0xDB08, QByteArray(), bytes("00f8")};
    saved.buttonOutside = true;
    r.saves << saved;
    // The security module's subnet and device IDs (setting bytes 1 and 2).
    r.shows << Shown{QStringLiteral("Trigger Condition"), QStringLiteral("edit 127")}
            << Shown{QStringLiteral("Trigger Condition"), QStringLiteral("edit 164")};
    keepsProject(r, {QStringLiteral("tbl_project_sensor")}, seedContactSensors);
    return r;
}

// A module of two dry contacts beside its motion sensor: each sensor's
// comment under its own index (the motion sensor's 2), the first contact's
// setting, and the second's when its row is clicked.
Row contactsAndMotionSecurityPage()
{
    const QString sensors = QStringLiteral("Sensor");
    const QString setting = QStringLiteral("Security Setting");
    Row r{QStringLiteral("DryInputSecurityTemplate1 of two contacts"), 32824, {}, {}};
    r.make = [] { return new DryInputSecurityTemplate1; };
    for (int index = 0; index < 3; ++index)
        r.reads << read(0xDB0A, QByteArray(1, char(index)), 20, sensors,
                        QStringLiteral("Failed To Get %1th Comment!").arg(index + 1))
                       .keyNotEchoed()
                       .showing({textAt(0, 20)});
    const int settingRead = r.reads.size();
    r.reads << read(0xDB06, bytes("00"), 7, QStringLiteral("Trigger Condition"),
                    QStringLiteral("Failed To Get 1th Security Setting!"))
                   .showing(securitySetting(0));
    // A comment typed in the setting's box goes out before the setting, the
    // first contact's index after it.
    Save saved = save(setting, {write(0xDB04, bytes("00"), settingRead).padded(1)});
    saved.typedTexts << write(0xDB08, QByteArray(), 0).followedBy(bytes("00"));
    r.answers << Row::Answer{0xDB08, QByteArray(), bytes("00f8")};
    saved.buttonOutside = true;
    r.saves << saved;
    // Contact 2 clicked in the sensor table: its setting under its own index.
    r.selectors << Selector{sensors, QStringLiteral("sensor table"), 0, 1, -1};
    r.pickReads << read(0xDB06, bytes("01"), 7, QStringLiteral("Trigger Condition"),
                        QStringLiteral("Failed To Get 2th Security Setting!"));
    // The security module's subnet and device IDs (setting bytes 1 and 2).
    r.shows << Shown{QStringLiteral("Trigger Condition"), QStringLiteral("edit 127")}
            << Shown{QStringLiteral("Trigger Condition"), QStringLiteral("edit 164")};
    keepsProject(r, {QStringLiteral("tbl_project_sensor")}, seedContactSensors);
    return r;
}

// A panel's security tab: the address of its security module (subnet,
// device, area after the status), then the eight commands of the first
// remote key (key 0 on this panel), which the command dialog writes.
Row panelSecurityPage()
{
    const QByteArray f8(1, char(0xF8));
    const QString address = QStringLiteral("Security Address Setting");
    Row r{QStringLiteral("SecurityTemplate0"), 0x8144, {}, {}};
    r.reads << read(0x2024, bytes("92"), 3, address, QStringLiteral("Failed To Get Security Address Setting!"), f8)
                   .showing({numberAt(0), numberAt(1), numberAt(2)});
    for (int number = 1; number <= 8; ++number)
        r.reads << read(0xDC2B, QByteArray(1, char(0)) + char(number), 7, QString(),
                        QStringLiteral("Get %1th Command (Time Out)!").arg(number))
                       .showing(commandFields(typeFirst(Numbering::General)));
    r.saves << save(address, {write(0x2024, bytes("93"), 0)});
    // The next key picked: its commands, read as the first's.
    r.pickReads << underKey(readsOf(r.reads, 0xDC2B), 0, 1);
    // The module's subnet and device IDs (90 and 127).
    r.shows << Shown{address, QStringLiteral("edit 90")} << Shown{address, QStringLiteral("edit 127")};
    // Two modules of the project to pick, each filling another address.
    r.beforeOpen = [] {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_security_easy_command")));
        seedStatements({QStringLiteral("insert into tbl_project_security_easy_command(security_id,subnet_id,device_id,"
                                       "remark) values(71,1,70,'Alarm'),(72,4,45,'Garage')")});
    };
    return r;
}

// The count, types and modes after their status, each contact's comment and
// delay (status, then the input and contact repeated: a mechanical switch's
// On contact 1, then its Off contact 0; every other input's 1), the first
// command of the first input, then the checking time, the page's one Save.
Row digitalInputPage(const char *pageClass, int type, const char *firmware, bool checkingTime,
                     const QByteArray &types)
{
    const int inputs = types.size();
    const QByteArray f8(1, char(0xF8));
    const QString table = QStringLiteral("Digital Input");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.firmware = QByteArray(firmware);
    // The count and the types are fixed; a mode shows for an input of one
    // contact (1 "Dimming", else "On/Off").
    r.reads << read(0x012C, QByteArray(), 1, table, QStringLiteral("Failed To Get Digital Input Number!"), f8)
                   .withFixed(0, inputs)
                   .showingNothing();
    r.reads << read(0xD205, QByteArray(), inputs, table, QStringLiteral("Failed To Get Digital Input Type!"), f8)
                   .showingNothing();
    for (int input = 0; input < inputs; ++input)
        r.reads.last().withFixed(input, uchar(types.at(input)));
    QVector<FieldAt> modes;
    for (int input = 0; input < inputs; ++input) {
        if (types.at(input) != 0)
            modes << choiceAt(input);
    }
    r.reads << read(0xD230, QByteArray(), inputs, table, QStringLiteral("Failed To Get Digital Input Mode!"), f8)
                   .showing(modes);
    for (int input = 0; input < inputs; ++input) {
        for (const char contact : types.at(input) == 0 ? QByteArray("\1\0", 2) : QByteArray(1, char(1))) {
            const QByteArray key = QByteArray(1, char(input)) + contact;
            // A delay (high byte first) shows for a mechanical switch only.
            r.reads << read(0xD210, key, 20, table,
                            QStringLiteral("Failed To Get %1th Digital Input Comment!").arg(input + 1), f8 + key)
                           .keyNotEchoed()
                           .showing({textAt(0, 20)})
                    << read(0xD218, key, 2, table,
                            QStringLiteral("Failed To Get %1th Digital Input Delay!").arg(input + 1), f8 + key)
                           .keyNotEchoed()
                           .showing(types.at(input) == 0 ? QVector<FieldAt>{numberAt(0, 2)} : QVector<FieldAt>{});
        }
    }
    // Command type, subnet, device and four parameters: the type (of the
    // inputs' own numbering), subnet, device and parameters 1 and 2 show;
    // parameters 3 and 4 have a text only for the types that use them, and
    // for a type no item names (200), whose parameters are all said as read:
    // the type rests there while the others are moved.
    r.reads << read(0xD21C, bytes("000100"), 7, QStringLiteral("Commands Of Current Digital Input"),
                    QStringLiteral("Failed To Get 1th Command!"), f8 + bytes("000100"))
                   .keyNotEchoed()
                   .showing({choiceResting(0, 200, 1), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5),
                             numberAt(6)});
    // The second contact row picked: its commands, read as the first's.
    r.pickReads << underKey(readsOf(r.reads, 0xD21C), 0, 1);
    // The odd pattern: input 1's comment (5A 7F A4 ... 19 as UTF-8); its
    // first command to subnet 0x7F, device 0xA4.
    const QString commands = QStringLiteral("Commands Of Current Digital Input");
    r.shows << Shown{table, QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"))}
            << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
    // Without the checking time the page reads only: its dialogs write.
    if (!checkingTime)
        return r;
    const int checking = r.reads.size();
    r.reads << read(0x2024, bytes("86"), 2, QStringLiteral("Checking Time"), QStringLiteral("Failed To Get Checking Time!"),
                    f8)
                   .showing({numberAt(0, 2)});
    Save time = save(QStringLiteral("Checking Time"), {write(0x2024, bytes("87"), checking)});
    // A time the range takes (20 to 500 ms), whatever was read.
    auto was = std::make_shared<QString>();
    time.edit = [was](QWidget *group, bool back) {
        auto *edit = group->findChild<QLineEdit *>();
        if (!edit)
            return;
        // Typed as a person types it: code setting the edit is no edit.
        if (!back) {
            *was = edit->text();
            PageFixture::typeInto(edit, edit->text() == QStringLiteral("100") ? QStringLiteral("200")
                                                                             : QStringLiteral("100"));
        } else {
            PageFixture::typeInto(edit, *was);
        }
        QMetaObject::invokeMethod(edit, "editingFinished");
    };
    r.saves << time;
    return r;
}

QVector<Row> digitalInputRows()
{
    // Type 3: an input of one contact.
    const QByteArray single("\3\3", 2);
    return {digitalInputPage("DigitalInputTemplate0", 118, "Kez V3.06", true, single),
            digitalInputPage("DigitalInputTemplate1", 32871, "Kez V2.05", false, single),
            dryInputSecurityPage("DryInputSecurityTemplate0", 118, "Kez V3.06"), motionSensorSecurityPage(),
            contactsAndMotionSecurityPage(), panelSecurityPage()};
}

QVector<Exemption> digitalInputExemptions()
{
    return {};
}

} // namespace Conformance
