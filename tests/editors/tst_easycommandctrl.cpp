// The command editor control against a small project: the lists it fills,
// loading a stored command and building it back, the clamps and defaults of
// its fields and the messages for missing choices.
#include "commandtexts.h"
#include "cppsqlite3db.h"
#include "easycommandctrl.h"
#include "easycommandtimectrl.h"
#include "globals.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "scrollbar.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "universalswitchkeys.h"
#include "workingschema.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <cstring>

// Runs the command editor control as a page would and checks three things: what its lists offer,
// what its fields show, and the record a Config click builds. Tests with many cases pair a _data
// function, which lays out rows, with a function of the same name that runs once per row. Stored
// commands travel through the rows as raw bytes, go in through initEasyCommand and come back
// through valueChanged, where Page collects them next to the messages. The tests share one project
// in workDatabase, filled once at the start; the message test empties it for some rows and must
// fill it again before it ends.
Q_DECLARE_METATYPE(EasyCommandCtrl::Kind)

namespace {

using Ctrl = EasyCommandCtrl;
using Values = QList<int>;

// Every kind the control builds, as a page of policy 1 offers them.
const QStringList allKinds = {"Scene Switch", "Universal Switch", "Single Channel Lighting", "Curtain Switch",
                              "Panel Control", "Security Module", "Audio Player", "HSB RGB"};

// One table of the test project. Each entry of rows must hold exactly one value per name in
// columns, in the same order, since fillProject derives the number of placeholders from columns
// alone.
struct Table
{
    const char *name;
    const char *columns;
    QVector<QVariantList> rows;
};

// The project: rooms 1, 2, 3 and 7 have names, room 5 has none.
const QVector<Table> project = {
    {"tbl_project_room", "room_id,room_name",
     {{1, "Bob's <b>Den</b>"}, {2, "Kitchen"}, {3, "Bedroom"}, {7, "Hall"}}},
    {"tbl_project_light", "light_id,light_type,room_id,subnet_id,device_id,channel,us_id,light_remark",
     {{11, 0, 3, 1, 20, 5, 0, "Ceiling"},
      {12, 1, 3, 1, 20, 6, 0, "Wall"},
      {13, 8, 3, 1, 21, 5, 0, "Tunable"},
      {14, 0, 7, 1, 20, 7, 0, "Hall Spot"},
      {15, 6, 2, 1, 30, 1, 0, "Strip"},
      {16, 6, 2, 1, 30, 4, 5, "Cove"}}},
    {"tbl_project_curtain", "curtain_id,curtain_type,room_id,subnet_id,device_id,switch_no,curtain_remark",
     {{21, 2, 3, 1, 22, 3, "Sheer"}, {22, 1, 5, 1, 22, 4, "Blind"}, {23, 0, 2, 1, 23, 1, "Drape"}}},
    {"tbl_project_scene", "scene_id,scene_type,subnet_id,device_id,area_no,scene_no,scene_remark",
     {{31, 0, 1, 40, 1, 2, "Evening"},
      {32, 0, 1, 40, 1, 1, "Morning"},
      {33, 1, 1, 41, 9, 4, "Dali Four"},
      {34, 2, 1, 42, 3, 5, "DMX Five"},
      {35, 2, 1, 42, 4, 6, "DMX Other Area"}}},
    {"tbl_project_area", "area_id,scene_type,subnet_id,device_id,area_no,area_remark",
     {{41, 1, 1, 41, 2, "Dali Area"}, {42, 2, 1, 42, 3, "DMX Area"}, {43, 2, 1, 43, 7, "Empty Area"}}},
    {"tbl_project_universal_switch", "universal_switch_id,type,room_id,subnet_id,device_id,universal_switch_no,remark",
     {{51, 0, 1, 1, 50, 0, "Television"},
      {52, 7, 2, 1, 51, 200, "Doorbell"},
      {53, 7, 2, 1, 51, 201, "Oven Alert"},
      {54, 6, 1, 1, 52, 210, "Flag A"},
      {55, 2, 1, 1, 53, 0, "IPTV Box"}}},
    {"tbl_project_air_conditioner", "air_conditioner_no,room_id,subnet_id,device_id,channel,remark",
     {{1, 1, 1, 60, 2, "Den AC"}, {2, 2, 1, 61, 3, "Kitchen Floor"}}},
    {"tbl_project_security_easy_command", "security_id,subnet_id,device_id,remark", {{71, 1, 70, "Alarm"}}},
    {"tbl_project_audio", "room_id,subnet_id,device_id", {{1, 1, 80}}},
};

// Empties and refills the project's tables in a single transaction, so it also works over tables
// that already hold rows. An insert that fails ends the lambda with false. Besides the start of
// the run, messages() calls it to put back what it deleted.
bool fillProject()
{
    return workDatabase.transaction([]() {
        for (const Table &table : project) {
            // The old rows go first; without this a second call would add every row again, and the
            // lists would show each entry twice.
            workDatabase.execDML(QStringLiteral("delete from %1").arg(table.name));
            // Names are separated by commas, so there is one more name than commas:
            // "room_id,subnet_id,device_id" has two commas and gives the three marks "?,?,?".
            const int columns = QString::fromLatin1(table.columns).count(',') + 1;
            QStringList marks;
            for (int i = 0; i < columns; ++i)
                marks << QStringLiteral("?");
            // The values are bound, not pasted into the statement, so the apostrophe in "Bob's
            // <b>Den</b>" needs no quoting and is stored as written.
            for (const QVariantList &row : table.rows) {
                if (!workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                              .arg(table.name, table.columns, marks.join(',')),
                                          row))
                    return false;
            }
        }
        return true;
    });
}

// Builds a record from plain ints. Each number is cut to one byte, so values must lie in 0 to 255,
// and a 16-bit quantity is passed as two parameters, high byte first: a running time of 300 s is
// p3 = 1 and p4 = 44, as 1 * 256 + 44 = 300.
EasyCommand command(const char *number, int subnet, int device, int type, int p1, int p2 = 0, int p3 = 0,
                    int p4 = 0)
{
    EasyCommand value;
    value.subnetId = quint8(subnet);
    value.deviceId = quint8(device);
    value.type = quint8(type);
    value.prm1 = quint8(p1);
    value.prm2 = quint8(p2);
    value.prm3 = quint8(p3);
    value.prm4 = quint8(p4);
    // The array's own size bounds the copy, and qstrncpy ends it with a zero byte even if number
    // is too long.
    qstrncpy(value.commandNo, number, sizeof value.commandNo);
    return value;
}

// Copies the whole memory of the record, so a comparison of two results also covers the bytes of
// commandNo behind its terminator, not only the visible text. The reverse is fromBytes.
QByteArray bytes(const EasyCommand &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), int(sizeof value));
}

// Rebuilds a record from what bytes() produced. The data must hold at least sizeof(EasyCommand)
// bytes, as nothing checks its length before the copy.
EasyCommand fromBytes(const QByteArray &data)
{
    EasyCommand value;
    std::memcpy(&value, data.constData(), sizeof value);
    return value;
}

// Writes the fields out for failure reports. The tests compare these texts before the raw bytes,
// so a wrong field shows up as readable numbers; if only the byte comparison fails, the difference
// lies outside what is printed here.
QString describe(const EasyCommand &c)
{
    return QStringLiteral("no %1 target %2/%3 type %4 prm %5 %6 %7 %8")
        .arg(QString::fromUtf8(c.commandNo))
        .arg(c.subnetId)
        .arg(c.deviceId)
        .arg(c.type)
        .arg(c.prm1)
        .arg(c.prm2)
        .arg(c.prm3)
        .arg(c.prm4);
}

// Reads the entries in list order, so a comparison with the result checks the sorting as well as
// the contents.
QStringList texts(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Reads the number behind each entry. Qt::UserRole holds the value proper; some lists keep a
// second number under Qt::UserRole + 1, which projectLists asks for. An entry without data counts
// as 0, as an invalid QVariant converts to that.
Values values(const QComboBox *box, int role = Qt::UserRole)
{
    Values out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemData(i, role).toInt();
    return out;
}

// A control as a page of policy wires it, with the numbers "1" to "3".
struct Page
{
    // The defaults give a policy 1 page with all eight kinds. The last argument of setCommandTypes
    // is true, so Panel Control is not withheld; offeredKinds covers the false case.
    explicit Page(int policy = 1, int deviceType = 0, const QStringList &kinds = allKinds)
    {
        // Both signals are connected before the control is filled, so a record or message sent
        // during the set-up would be counted too and upset the exact counts the tests expect.
        QObject::connect(&ctrl, &Ctrl::valueChanged, [this](EasyCommand value) { built << value; });
        QObject::connect(&ctrl, &Ctrl::signalsMessage, [this](const QString &text) { messages << text; });
        ctrl.setCommandNumbers({"1", "2", "3"});
        ctrl.setCommandTypes(policy, deviceType, kinds, true);
    }
    // Picks the kind by its text. For a kind that is not offered findText returns -1, which clears
    // the choice without failing the test, unlike pick. Choosing the kind that is already current
    // sends no index change, so the fields stay as they are.
    void choose(const QString &kind) { ctrl.comboBoxCommandType->setCurrentIndex(ctrl.comboBoxCommandType->findText(kind)); }
    // Selects the entry of box whose text is text (as a user would).
    static void pick(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        // A missing text fails the test and names it. The macro returns only from pick, so the
        // calling test runs on with the old choice.
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }
    Ctrl ctrl;
    // The records from valueChanged in the order they were sent. Tests that press Config check its
    // size first, since a record too many is as wrong as a missing one.
    QVector<EasyCommand> built;
    // The texts from signalsMessage, in order. Tests where a command is complete compare this with
    // an empty list.
    QStringList messages;
};

} // namespace

// The private slots are found and run by QTest in the order of their declaration. Each test makes
// its own control, so no choice carries over from one row to the next; what they do share is the
// database.
class TestEasyCommandCtrl : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: isolate() supplies the directory the database path is built from, and the
    // database must be open before fillProject writes to it. If the fill fails here, QTest skips
    // the tests, as they would all run against a wrong project.
    void initTestCase()
    {
        const QString home = TestEnv::isolate();
        buildGlobalPalettes();
        TestEnv::openProgramDatabase(home + QStringLiteral("/editor.db3"));
        QVERIFY(fillProject());
    }

    void cleanupTestCase() { workDatabase.close(); }

    // The first row passes the kinds shuffled and with "Sequence Switch" among them: the result
    // has to follow the control's own order, and the kind it does not build has to drop out.
    void offeredKinds_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("allowPanel");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("all, fixed order")
            << QStringList{"HSB RGB", "Audio Player", "Security Module", "Curtain Switch", "Scene Switch",
                           "Universal Switch", "Panel Control", "Single Channel Lighting", "Sequence Switch"}
            << true
            << QStringList{"Single Channel Lighting", "Panel Control", "Universal Switch", "Scene Switch",
                           "Curtain Switch", "Security Module", "Audio Player", "HSB RGB"};
        QTest::newRow("panel withheld") << QStringList{"Panel Control", "Scene Switch", "Curtain Switch"} << false
                                        << QStringList{"Scene Switch", "Curtain Switch"};
        QTest::newRow("case matters") << QStringList{"scene switch", "Invalid Switch"} << true << QStringList{};
    }

    // Checks the kind list alone, with no project data needed. An empty result must leave no
    // current entry, index -1; otherwise the first kind is preselected.
    void offeredKinds()
    {
        QFETCH(QStringList, types);
        QFETCH(bool, allowPanel);
        QFETCH(QStringList, offered);
        Ctrl ctrl;
        // Before any types are set the scene group is the one on view. isVisibleTo is used because
        // the control itself is never shown here, and isVisible would be false for all its
        // children.
        QVERIFY(ctrl.comboBoxSceneSwitchType->isVisibleTo(&ctrl));
        QVERIFY(!ctrl.comboBoxLightRoom->isVisibleTo(&ctrl));
        ctrl.setCommandTypes(2, 118, types, allowPanel);
        QCOMPARE(ctrl.commandPolicy, 2);
        QCOMPARE(ctrl.deviceType, 118);
        QCOMPARE(texts(ctrl.comboBoxCommandType), offered);
        QCOMPARE(ctrl.comboBoxCommandType->currentIndex(), offered.isEmpty() ? -1 : 0);
    }

    // The lists a kind fills from the project, with their exact texts and values.
    void projectLists_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("picks"); // "list=text" choices made in order
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Values>("values");
        QTest::addColumn<Values>("entryKinds");
        const Values none;
        // Leaving out entryKinds gives an empty list, which projectLists takes as "do not check
        // the second number", not as "expect none".
        auto row = [](const char *name, const QString &kind, const QStringList &picks, const QString &list,
                      const QStringList &texts, const Values &values, const Values &entryKinds = Values()) {
            QTest::newRow(name) << kind << picks << list << texts << values << entryKinds;
        };
        // The order comes from scene_no, not from the id: Morning is scene 1 with id 32 and so
        // stands before Evening, scene 2 with id 31.
        row("public scenes by number", "Scene Switch", {}, "comboBoxSceneNo", {"Morning", "Evening"}, {32, 31});
        row("scene types", "Scene Switch", {}, "comboBoxSceneSwitchType", {"Public Scene", "DALI", "DMX"}, {0, 1, 2});
        row("DALI areas", "Scene Switch", {"comboBoxSceneSwitchType=DALI"}, "comboBoxSceneArea", {"Dali Area"}, {41});
        // Scene 33 has area number 9 and the area entry has number 2, yet it is listed because
        // both sit on device 1/41. DMX scenes are stricter, as the next row shows.
        row("DALI scenes of the area's device, any area number", "Scene Switch", {"comboBoxSceneSwitchType=DALI"},
            "comboBoxSceneNo", {"Dali Four"}, {33});
        // Device 1/42 has two scenes. Area 42 carries area number 3, so scene 34 matches, while
        // scene 35 with area number 4 must not appear.
        row("DMX scenes of the area number only", "Scene Switch", {"comboBoxSceneSwitchType=DMX"}, "comboBoxSceneNo",
            {"DMX Five"}, {34});
        row("DMX area without scenes", "Scene Switch",
            {"comboBoxSceneSwitchType=DMX", "comboBoxSceneArea=Empty Area"}, "comboBoxSceneNo", {}, none);
        // Kitchen is absent although it has lights and a curtain: its lights are of type 6 and its
        // curtain is of type 0, and neither belongs to this kind. Room 5 comes last through its
        // curtain of type 1, with an empty text because tbl_project_room has no name for it.
        row("light rooms: lights first, then curtain-only rooms", "Single Channel Lighting", {}, "comboBoxLightRoom",
            {"Bedroom", "Hall", ""}, {3, 7, 5});
        // One light of type 8 yields two entries, "(%)" and "(K)", both with the value 13. Only
        // the second number, 2 or 3, tells them apart, so code that reads the choice needs both
        // roles.
        row("light channels in blocks", "Single Channel Lighting", {}, "comboBoxLightChannel",
            {"Ceiling", "Wall", "Sheer", "Tunable (%)", "Tunable (K)"}, {11, 12, 21, 13, 13}, {0, 0, 1, 2, 3});
        row("room without a name still lists", "Single Channel Lighting", {"comboBoxLightRoom="},
            "comboBoxLightChannel", {"Blind"}, {22}, {1});
        row("curtain rooms hold type 0 only", "Curtain Switch", {}, "comboBoxCurtainRoom", {"Kitchen"}, {2});
        row("curtains", "Curtain Switch", {}, "comboBoxCurtain", {"Drape"}, {23});
        row("curtain states", "Curtain Switch", {}, "comboBoxCurtainSwitchStatus", {"Stop", "On", "Off"}, {0, 1, 2});
        // The apostrophe and the tags must come through unchanged, neither escaped nor
        // interpreted.
        row("TV rooms, names as stored", "Universal Switch", {}, "comboBoxUsRoom", {"Bob's <b>Den</b>"}, {1});
        row("switch states", "Universal Switch", {}, "comboBoxUsSwitchStatus", {"Off", "On"}, {0, 255});
        row("message rooms", "Universal Switch", {"comboBoxUniversalSwitchType=Message"}, "comboBoxUsRoom",
            {"Kitchen"}, {2});
        row("messages of the room", "Universal Switch", {"comboBoxUniversalSwitchType=Message"},
            "comboBoxUsFunction", {"Doorbell", "Oven Alert"}, {52, 53});
        row("message 200 has no status", "Universal Switch", {"comboBoxUniversalSwitchType=Message"},
            "comboBoxUsSwitchStatus", {"N/A"}, {255});
        row("other messages remind or alert", "Universal Switch",
            {"comboBoxUniversalSwitchType=Message", "comboBoxUsFunction=Oven Alert"}, "comboBoxUsSwitchStatus",
            {"Reminder", "Alert"}, {0, 255});
        // No universal switch in the project has type 5, so the room list stays empty. The same
        // gap is used in messages_data to provoke the request for a room.
        row("hotel services without rooms", "Universal Switch", {"comboBoxUniversalSwitchType=Hotel Services"},
            "comboBoxUsRoom", {}, none);
        row("AC rooms", "Panel Control", {}, "comboBoxPanelRoom", {"Bob's <b>Den</b>"}, {1});
        row("AC units", "Panel Control", {}, "comboBoxPanelAcNo", {"Den AC"}, {1});
        row("AC functions", "Panel Control", {}, "comboBoxPanelFunction",
            {"AC Power", "Set Temperature", "AC Speed", "AC Mode", "Rise", "Reduce"}, {3, 4, 5, 6, 9, 10});
        row("AC fan speeds", "Panel Control", {"comboBoxPanelFunction=AC Speed"}, "comboBoxPanelPrm4",
            {"Auto", "High", "Medium", "Low"}, {0, 1, 2, 3});
        row("AC modes", "Panel Control", {"comboBoxPanelFunction=AC Mode"}, "comboBoxPanelPrm4",
            {"Cool", "Heat", "FAN", "Auto", "Dry"}, {0, 1, 2, 3, 4});
        // The two control types share one table of units but list different ones: room 2's unit
        // appears only after Floor Heat is chosen, and room 1's only before.
        row("floor heating units", "Panel Control", {"comboBoxPanelControlType=Floor Heat"}, "comboBoxPanelAcNo",
            {"Kitchen Floor"}, {2});
        row("floor heating functions", "Panel Control", {"comboBoxPanelControlType=Floor Heat"},
            "comboBoxPanelFunction", {"Floor Heater Power", "Set Temperature", "Rise", "Reduce"}, {3, 4, 9, 10});
        row("security modules", "Security Module", {}, "comboBoxSecurityName", {"Alarm"}, {71});
        row("audio rooms", "Audio Player", {}, "comboBoxAudioRoom", {"Bob's <b>Den</b>"}, {1});
        row("audio functions", "Audio Player", {}, "comboBoxAudioFunction",
            {"Source Control", "Play Mode", "Play List/Radio Channel", "Play Control", "Volume Control",
             "Play Specify Song"},
            {1, 2, 3, 4, 5, 6});
        // The codes are built from zone and task: 10 * (zone - 1) + task. Zone3 VOL Value is 10 *
        // 2 + 3 = 23, and Zone4 Mute is 10 * 3 + 4 = 34.
        row("zone tasks", "Audio Player", {"comboBoxAudioFunction=Volume Control"}, "comboBoxAudioPrm3",
            {"Zone1 Reduce VOL", "Zone1 Raise VOL", "Zone1 VOL Value", "Zone1 Mute", "Zone2 Reduce VOL",
             "Zone2 Raise VOL", "Zone2 VOL Value", "Zone2 Mute", "Zone3 Reduce VOL", "Zone3 Raise VOL",
             "Zone3 VOL Value", "Zone3 Mute", "Zone4 Reduce VOL", "Zone4 Raise VOL", "Zone4 VOL Value", "Zone4 Mute"},
            {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34});
        row("treble steps", "Audio Player", {"comboBoxAudioFunction=Volume Control", "comboBoxAudioType=TREBLE"},
            "comboBoxAudioPrm3", {"Reduce VOL", "Raise VOL"}, {1, 2});
        row("RGB rooms", "HSB RGB", {}, "comboBoxRgbRoom", {"Kitchen"}, {2});
        // Light 16 has us_id 5 and gets a second entry for brightness, while light 15 has us_id 0
        // and gets none. Both Cove entries hold the value 16; the second number separates them.
        row("RGB channels: colours, then brightness", "HSB RGB", {}, "comboBoxRgbChannel",
            {"Strip", "Cove (RGB)", "Cove (Brightness)"}, {15, 16, 16}, {0, 0, 1});
    }

    // Chooses the kind, makes the picks in the given order and then reads a single list. The order
    // counts, because a pick can refill the lists that depend on it, so a later pick may name an
    // entry that did not exist before.
    void projectLists()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, picks);
        QFETCH(QString, list);
        QFETCH(QStringList, texts);
        QFETCH(Values, values);
        QFETCH(Values, entryKinds);
        Page page;
        page.choose(kind);
        for (const QString &pick : picks) {
            // A pick reads "list=text": the part before the first "=" names the list and the rest
            // is the entry. "comboBoxLightRoom=" therefore picks the entry whose text is empty,
            // the room without a name.
            Page::pick(comboNamed(page.ctrl, pick.section('=', 0, 0)), pick.section('=', 1));
        }
        QComboBox *box = comboNamed(page.ctrl, list);
        // The local variables texts and values hide the helpers of the same name, so the helpers
        // have to be called with "::".
        QCOMPARE(::texts(box), texts);
        QCOMPARE(::values(box), values);
        if (!entryKinds.isEmpty())
            QCOMPARE(::values(box, Qt::UserRole + 1), entryKinds);
        // A list that has entries must come up with its first one chosen, because the lists below
        // it are filled from that choice.
        QCOMPARE(box->currentIndex(), texts.isEmpty() ? -1 : 0);
    }

    // The fixed key lists, entry by entry, with the codes the commands store.
    void universalSwitchKeyCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys");
        const QString tv = "Volume Reduce 101|Channel Add 102|Menu 103|Channel Reduce 104|Volume Add 105|Power 106|"
                           "Mute 107|1 108|2 109|3 110|4 111|5 112|6 113|7 114|8 115|9 116|--/- 117|0 118|AV/TV 119|"
                           "Back 120|Ok 121|Up 122|Left 123|Right 124|Down 125";
        const QString box = "Power 126|1 127|2 128|3 129|4 130|5 131|6 132|7 133|8 134|9 135|I 136|0 137|Back 138|"
                            "Up 139|Left 140|Ok 141|Right 142|Down 143|Volume Add 144|Volume Reduce 145|"
                            "Channel Add 146|Channel Reduce 147|Menu 148";
        QTest::newRow("TV") << 0 << tv;
        QTest::newRow("TVBOX") << 1 << box;
        QTest::newRow("IPTV") << 2 << box;
        QTest::newRow("DVD") << 3
                             << "Left 149|Up 150|Ok 151|Down 152|Right 153|Power 154|Mute 155|Fast Back 156|Play 157|"
                                "Fast Forward 158|Last 159|Stop 160|Next 161|PAL 162|Pause 163|Title 164|"
                                "Open/Close 165|Menu 166|Back 167";
        QTest::newRow("PJT") << 4
                             << "On 168|Off 169|Computer 170|Video 171|Signal Source 172|Focus Add 173|"
                                "Focus Reduce 174|Picture Add 175|Picture Reduce 176|Menu 177|Ok 178|Up 179|Left 180|"
                                "Right 181|Down 182|Back 183|Volume Add 184|Volume Reduce 185|Mute 186|Auto 187|"
                                "Pause 188|MCD 189";
        QTest::newRow("Flags") << 6 << QString();
    }

    // Joins the list into "text code" pieces with "|" between them and compares it in one go, so a
    // missing, extra or moved key shows in the failure text. For type 6 the list has to be empty.
    void universalSwitchKeyCodes()
    {
        QFETCH(int, type);
        QFETCH(QString, keys);
        QStringList listed;
        for (const UniversalSwitchKey &key : universalSwitchKeys(type)) {
            listed << QStringLiteral("%1 %2").arg(QLatin1String(key.text)).arg(key.code);
            // The way back from code to type is not unique: types 1 and 2 use the same codes 126
            // to 148, and the lookup answers 1 for both. A caller that needs to know about type 2
            // has to find it by other means.
            QCOMPARE(universalSwitchKeyType(key.code), type == 2 ? 1 : type);
        }
        QCOMPARE(listed.join(QLatin1Char('|')), keys);
    }

    void universalSwitchKeyTypes()
    {
        // The hotel services: three codes from 1; the text of the first is its own.
        QStringList hotel;
        for (const UniversalSwitchKey &key : universalSwitchKeys(5))
            hotel << QString::number(key.code);
        QCOMPARE(hotel, (QStringList{"1", "2", "3"}));
        QCOMPARE(QLatin1String(universalSwitchKeys(5).at(1).text), QLatin1String("Clean"));
        QCOMPARE(QLatin1String(universalSwitchKeys(5).at(2).text), QLatin1String("DND"));
        // Both ends of each range with the numbers just outside: 4 and 100 frame the gap after the
        // hotel codes, 190 follows the last PJT key, and -1 means no type. 148 and 149 check that
        // two neighbouring ranges do not overlap.
        const QList<QPair<int, int>> codes{{0, -1}, {1, 5}, {3, 5}, {4, -1}, {100, -1}, {101, 0}, {125, 0},
                                           {126, 1}, {148, 1}, {149, 3}, {167, 3}, {168, 4}, {189, 4}, {190, -1}};
        for (const auto &code : codes)
            QCOMPARE(universalSwitchKeyType(code.first), code.second);
    }

    // What each kind shows and presets when it is chosen.
    void kindDefaults()
    {
        Page page;
        Ctrl &c = page.ctrl;
        for (const QString &kind : allKinds) {
            page.choose(kind);
            // Walks the enum by number, which relies on SceneSwitch being the first kind, NoKind
            // following the last one and no gaps in between. A kind added after NoKind would be
            // missed here.
            for (int other = Ctrl::SceneSwitch; other < Ctrl::NoKind; ++other) {
                const QString name = Ctrl::kindName(Ctrl::Kind(other));
                const bool mine = name == kind;
                const QWidget *first = firstWidgetOf(c, Ctrl::Kind(other));
                // Exactly one group may be on view: the chosen kind's first widget shows, and
                // those of the other kinds are hidden.
                QCOMPARE(first->isVisibleTo(&c), mine);
            }
        }
        // A public scene is the first scene type and needs no area, so the area list stays hidden
        // until DALI or DMX is chosen.
        page.choose("Scene Switch");
        QVERIFY(!c.comboBoxSceneArea->isVisibleTo(&c));
        page.choose("Universal Switch");
        QCOMPARE(c.comboBoxUsFunction->count(), 25); // the TV keys
        QCOMPARE(c.comboBoxUsFunction->itemData(0).toInt(), 101);
        QCOMPARE(c.lineEditUsSecond->text(), QStringLiteral("0"));
        page.choose("Single Channel Lighting");
        QCOMPARE(c.scrollBarLightIntensity->value(), 100);
        QCOMPARE(c.timeCtrlLightRunningTime->spinBoxMinutes->value() + c.timeCtrlLightRunningTime->spinBoxSeconds->value(), 0);
        page.choose("Panel Control");
        QVERIFY(c.comboBoxPanelFunction->isVisibleTo(&c));
        QCOMPARE(c.labelPanelPrm4->text(), QStringLiteral("Switch Status:"));
        QCOMPARE(::texts(c.comboBoxPanelPrm4), (QStringList{"Off", "On"}));
        Page::pick(c.comboBoxPanelControlType, "Floor Heat");
        QCOMPARE(c.labelPanelAcNo->text(), QStringLiteral("FH NO:"));
        // Rise takes a number instead of one of a few states, so the typed field replaces the list
        // in the same place. Leaving the list visible would offer a value that is not the one in
        // use.
        Page::pick(c.comboBoxPanelFunction, "Rise");
        QVERIFY(c.lineEditPanelPrm4->isVisibleTo(&c));
        QVERIFY(!c.comboBoxPanelPrm4->isVisibleTo(&c));
        QCOMPARE(c.lineEditPanelPrm4->text(), QStringLiteral("0"));
        page.choose("Security Module");
        QCOMPARE(c.lineEditSecurityArea->text(), QStringLiteral("1"));
        page.choose("Audio Player");
        QCOMPARE(c.labelAudioPrm3->text(), QStringLiteral("Zone NO:"));
        QCOMPARE(c.lineEditAudioPrm3->text(), QStringLiteral("0"));
        // This function takes two typed numbers, so a line edit also stands in for the type list,
        // and the presets change with it: the track starts at 1, whereas the zone number of the
        // first function started at 0.
        Page::pick(c.comboBoxAudioFunction, "Play Specify Song");
        QCOMPARE(c.labelAudioType->text(), QStringLiteral("N/A:"));
        QVERIFY(c.lineEditAudioType->isVisibleTo(&c));
        QVERIFY(!c.comboBoxAudioType->isVisibleTo(&c));
        QCOMPARE(c.labelAudioPrm3->text(), QStringLiteral("Track:"));
        QCOMPARE(c.lineEditAudioPrm3->text(), QStringLiteral("1"));
        page.choose("HSB RGB");
        QCOMPARE(c.labelRgbColor->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(c.lineEditRgbTime->text(), QStringLiteral("0"));
        // The brightness entry borrows the intensity scroll bar of the lighting kind and has no
        // colour, so the swatch has to go.
        Page::pick(c.comboBoxRgbChannel, "Cove (Brightness)");
        QVERIFY(c.scrollBarLightIntensity->isVisibleTo(&c));
        QVERIFY(!c.labelRgbColor->isVisibleTo(&c));
    }

    // Loading a stored command and pressing Config gives the record back,
    // also with values beyond the fields' reach.
    void loadAndBuild_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("rebuilt");
        // Every row here expects the record back unchanged, so one value serves for both columns.
        // The column for a differing result stays in use by loadAndBuild all the same.
        auto same = [](const char *name, int policy, int deviceType, const EasyCommand &value) {
            QTest::newRow(name) << policy << deviceType << bytes(value) << bytes(value);
        };
        same("public scene", 1, 0, command("1", 1, 40, 85, 1, 2));
        // Parameter 1 is the number of the area entry, 2, and not the 9 stored with the scene
        // itself; parameter 2 is the scene number, 4.
        same("DALI scene", 1, 0, command("2", 1, 41, 85, 2, 4));
        same("DMX scene", 1, 0, command("3", 1, 42, 85, 3, 5));
        same("TV key", 1, 0, command("1", 1, 50, 88, 103, 255, 30));
        // Code 140 alone would point to type 1, whose keys type 2 shares, but device 1/53 has only
        // a switch of type 2. The record still has to return as it was.
        same("IPTV key", 1, 0, command("1", 1, 53, 88, 140, 0, 5));
        same("message", 1, 0, command("1", 1, 51, 88, 201, 255, 60));
        same("flag", 1, 0, command("1", 1, 52, 88, 210, 0, 0));
        same("light with running time", 1, 0, command("1", 1, 20, 89, 5, 80, 1, 44));
        // Light 13 sits on channel 5. Its temperature entry is sent as channel 105, that is 100 +
        // 5, and its brightness entry in the next row as plain 5.
        same("colour temperature channel", 1, 0, command("1", 1, 21, 89, 105, 50, 0, 10));
        // 14 * 256 + 15 = 3599 s is 59:59, the largest time the two fields can hold by themselves.
        same("brightness channel", 1, 0, command("1", 1, 21, 89, 5, 0, 14, 15));
        // Curtain 21 is addressed like a light here: its switch number 3 stands in the channel's
        // place, with 100 as the intensity.
        same("curtain as a channel", 1, 0, command("1", 1, 22, 89, 3, 100));
        same("curtain switch", 1, 0, command("1", 1, 23, 92, 1, 2));
        // Parameter 2 is the unit's channel, 2, not its number in the list, which is 1. Parameter
        // 3 is the function, 4 for the temperature, and parameter 4 its value.
        same("AC temperature", 1, 0, command("1", 1, 60, 95, 45, 2, 4, 24));
        same("AC fan", 1, 0, command("1", 1, 60, 95, 45, 2, 5, 2));
        same("floor heating rise", 1, 0, command("1", 1, 61, 95, 46, 3, 9, 7));
        // Functions the floor-heating list lacks stay as they were.
        same("floor heating function 5", 1, 0, command("1", 1, 61, 95, 46, 3, 5, 3));
        same("floor heating function 6", 1, 0, command("1", 1, 61, 95, 46, 3, 6, 1));
        same("security mode", 1, 0, command("1", 1, 70, 102, 3, 6));
        same("audio source and zone", 1, 0, command("1", 1, 80, 103, 1, 7, 2));
        same("audio play mode", 1, 0, command("1", 1, 80, 103, 2, 3));
        same("audio track, general numbering", 1, 0, command("1", 1, 80, 103, 3, 3, 12));
        // The policy 2 audio type counts the track in seconds over two bytes: 1 * 256 + 44 = 300
        // s, which the field shows as 5 minutes. In the row before, the policy 1 type puts the
        // track number 12 straight into parameter 3.
        same("audio track as seconds", 2, 0, command("1", 1, 80, 18, 3, 6, 1, 44));
        same("zone volume", 1, 0, command("1", 1, 80, 103, 5, 1, 13, 40));
        same("zone mute", 1, 0, command("1", 1, 80, 103, 5, 1, 34, 0));
        same("treble", 1, 0, command("1", 1, 80, 103, 5, 2, 2));
        // The song number spans two bytes: 3 * 256 + 200 = 968, just inside the field's limit of
        // 999.
        same("specified song", 1, 0, command("1", 1, 80, 103, 6, 10, 3, 200));
        same("RGB colour", 1, 0, command("1", 1, 30, 121, 1, 100, 80, 5));
        same("RGB blue", 1, 0, command("1", 1, 30, 121, 4, 100, 160, 0));
        // The number 5 is the us_id of light 16, not its channel 4; that is how a brightness
        // command differs from the colour command to channel 4 in the row above.
        same("RGB brightness", 1, 0, command("1", 1, 30, 121, 5, 60, 0, 3));
        same("older numbering", 3, 0, command("2", 1, 20, 4, 6, 30));
        // Device type 118 is one of the four that swap the types 0 and 3, so a scene is stored as
        // 0. Type 134 in the next row does not swap and stores 3. Both the loading and the
        // building side have to apply the same rule for these rows to hold.
        same("scene stored as type 0", 2, 118, command("1", 1, 40, 0, 1, 2));
        same("scene of other devices", 2, 134, command("1", 1, 40, 3, 1, 2));

        // Beyond the slider's and the time fields' reach, untouched: as read.
        same("intensity above 100", 1, 0, command("1", 1, 20, 89, 5, 200));
        // 255 * 256 + 255 = 65535 s is the largest value two bytes hold, far above the 3599 s of
        // the fields.
        same("running time above 59:59", 1, 0, command("1", 1, 20, 89, 5, 100, 255, 255));
        same("RGB brightness above 100", 1, 0, command("1", 1, 30, 121, 5, 150));
        // Beyond the typed fields' limits, untouched: as read.
        same("switch seconds above 60", 1, 0, command("1", 1, 50, 88, 103, 255, 200));
        // 3 * 256 + 232 = 1000, one more than the field lets a user type.
        same("song number above 999", 1, 0, command("1", 1, 80, 103, 6, 10, 3, 232));
        same("track above 255 minutes", 2, 0, command("1", 1, 80, 18, 3, 6, 255, 255));
        // 60 * 256 = 15360 s is exactly 256 minutes, the first whole minute above the limit of
        // 255.
        same("track of 256 minutes", 2, 0, command("1", 1, 80, 18, 3, 6, 60, 0));
    }

    // Loads the record and presses Config with nothing touched in between. No message and exactly
    // one record are expected, so a field that loads wrongly shows up either as a request for a
    // missing choice or as a changed parameter.
    void loadAndBuild()
    {
        QFETCH(int, policy);
        QFETCH(int, deviceType);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, rebuilt);
        Page page(policy, deviceType);
        emit page.ctrl.initEasyCommand(fromBytes(stored));
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.messages, QStringList());
        QCOMPARE(page.built.size(), 1);
        QCOMPARE(describe(page.built[0]), describe(fromBytes(rebuilt)));
        QCOMPARE(bytes(page.built[0]), rebuilt);
    }

    // An intensity or running time read beyond its editor's reach is shown
    // as read, and Config untouched builds it as read; a key or wheel turn
    // at the editor's end is the user's: the editor shows its own value and
    // Config builds that. The time is one value: a step of either field
    // shows both fields' own numbers. A scroll bar steps down with Right.
    // The switch seconds and the song number, typed fields, likewise.
    void beyondReach_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("editor"); // "intensity", "minutes", "seconds", "second", "song", "track"; "" untouched
        QTest::addColumn<int>("key");        // 0: a wheel turn toward the slider's end
        QTest::addColumn<QStringList>("shown"); // intensity, minutes, seconds
        QTest::addColumn<QByteArray>("rebuilt");
        // Intensity 200 with a running time of 10 s. The time stays the same in all rows built on
        // it, which shows that touching the intensity leaves the time alone.
        const EasyCommand bright = command("1", 1, 20, 89, 5, 200, 0, 10);
        QTest::newRow("intensity 200, untouched") << bytes(bright) << "" << 0 << QStringList{"200", "0", "10"}
                                                  << bytes(bright);
        QTest::newRow("intensity 200, End") << bytes(bright) << "intensity" << int(Qt::Key_End)
                                            << QStringList{"100", "0", "10"}
                                            << bytes(command("1", 1, 20, 89, 5, 100, 0, 10));
        QTest::newRow("intensity 200, the wheel") << bytes(bright) << "intensity" << 0
                                                  << QStringList{"100", "0", "10"}
                                                  << bytes(command("1", 1, 20, 89, 5, 100, 0, 10));
        // The step is not taken from 200: the value first falls to the editor's own end, 100, and
        // Right then steps it down to 99.
        QTest::newRow("intensity 200, Right") << bytes(bright) << "intensity" << int(Qt::Key_Right)
                                              << QStringList{"99", "0", "10"}
                                              << bytes(command("1", 1, 20, 89, 5, 99, 0, 10));
        // 65535 s: 1092 min 15 s.
        const EasyCommand longest = command("1", 1, 20, 89, 5, 80, 255, 255);
        QTest::newRow("65535 s, untouched") << bytes(longest) << "" << 0 << QStringList{"80", "1092", "15"}
                                            << bytes(longest);
        // A step of either field lands the time on the nearest the fields
        // hold, 59:59 (3599 s), and steps no further.
        for (const auto &step : QList<QPair<const char *, QPair<const char *, Qt::Key>>>{
                 {"Up on the minutes", {"minutes", Qt::Key_Up}},
                 {"PageUp on the minutes", {"minutes", Qt::Key_PageUp}},
                 {"Down on the minutes", {"minutes", Qt::Key_Down}},
                 {"Up on the seconds", {"seconds", Qt::Key_Up}},
                 {"Down on the seconds", {"seconds", Qt::Key_Down}}}) {
            // All five keys lead to the same result: 59:59, stored as 14 and 15 because 14 * 256 +
            // 15 = 3599. The key only brings the time into reach and does not step on from there,
            // or Down would give 58:59 or 59:58.
            QTest::addRow("65535 s, %s", step.first) << bytes(longest) << step.second.first << int(step.second.second)
                                                     << QStringList{"80", "59", "59"}
                                                     << bytes(command("1", 1, 20, 89, 5, 80, 14, 15));
        }
        // 3600 s: 60:00.
        const EasyCommand hour = command("1", 1, 20, 89, 5, 80, 14, 16);
        QTest::newRow("3600 s, untouched") << bytes(hour) << "" << 0 << QStringList{"80", "60", "0"} << bytes(hour);
        QTest::newRow("3600 s, Down on the minutes") << bytes(hour) << "minutes" << int(Qt::Key_Down)
                                                     << QStringList{"80", "59", "59"}
                                                     << bytes(command("1", 1, 20, 89, 5, 80, 14, 15));
        QTest::newRow("3600 s, Up on the seconds") << bytes(hour) << "seconds" << int(Qt::Key_Up)
                                                   << QStringList{"80", "59", "59"}
                                                   << bytes(command("1", 1, 20, 89, 5, 80, 14, 15));
        // The brightness of an RGB light goes through the same scroll bar as a lighting command.
        // The running time fields take no part in this kind and are expected at 0.
        const EasyCommand colour = command("1", 1, 30, 121, 5, 150);
        QTest::newRow("RGB brightness 150, untouched") << bytes(colour) << "" << 0 << QStringList{"150", "0", "0"}
                                                       << bytes(colour);
        QTest::newRow("RGB brightness 150, End") << bytes(colour) << "intensity" << int(Qt::Key_End)
                                                 << QStringList{"100", "0", "0"}
                                                 << bytes(command("1", 1, 30, 121, 5, 100));
        // Typed fields: "Second:" holds 0 to 60, the song number 1 to 999.
        // A key that edits is a touch, and then acts on the field's own
        // number; a cursor move or Tab leaves the number as read.
        const EasyCommand slow = command("1", 1, 50, 88, 103, 255, 200);
        QTest::newRow("switch seconds 200, untouched") << bytes(slow) << "" << 0 << QStringList{"200"} << bytes(slow);
        QTest::newRow("switch seconds 200, End (the cursor only)") << bytes(slow) << "second" << int(Qt::Key_End)
                                                                   << QStringList{"200"} << bytes(slow);
        QTest::newRow("switch seconds 200, Backspace") << bytes(slow) << "second" << int(Qt::Key_Backspace)
                                                       << QStringList{"20"}
                                                       << bytes(command("1", 1, 50, 88, 103, 255, 20));
        const EasyCommand song = command("1", 1, 80, 103, 6, 10, 3, 232); // song 1000
        QTest::newRow("song 1000, untouched") << bytes(song) << "" << 0 << QStringList{"10", "1000"} << bytes(song);
        QTest::newRow("song 1000, End (the cursor only)") << bytes(song) << "song" << int(Qt::Key_End)
                                                          << QStringList{"10", "1000"} << bytes(song);
        // The 5 is added to the text shown, which makes 10005, and that is held at 999: 3 * 256 +
        // 231. The first number, 10, stays as read.
        QTest::newRow("song 1000, typing 5") << bytes(song) << "song" << int(Qt::Key_5) << QStringList{"10", "999"}
                                             << bytes(command("1", 1, 80, 103, 6, 10, 3, 231));
        // Backspace leaves 6553, still above the limit, so the result is 999 here as well.
        QTest::newRow("song 65535, Backspace") << bytes(command("1", 1, 80, 103, 6, 10, 255, 255)) << "song"
                                               << int(Qt::Key_Backspace) << QStringList{"10", "999"}
                                               << bytes(command("1", 1, 80, 103, 6, 10, 3, 231));
        // A track counted in seconds (the audio player of the policy-2
        // pages): the field shows the minutes, up to 255.
        const EasyCommand track = command("1", 1, 80, 18, 3, 6, 255, 240); // 65520 s: 1092 min
        QTest::newRow("track 1092 min, untouched") << bytes(track) << "" << 0 << QStringList{"1092"} << bytes(track);
        QTest::newRow("track 1092 min, End (the cursor only)") << bytes(track) << "track" << int(Qt::Key_End)
                                                               << QStringList{"1092"} << bytes(track);
        QTest::newRow("track 1092 min, Tab") << bytes(track) << "track" << int(Qt::Key_Tab) << QStringList{"1092"}
                                             << bytes(track);
        QTest::newRow("track 1092 min, Left") << bytes(track) << "track" << int(Qt::Key_Left) << QStringList{"1092"}
                                              << bytes(track);
        QTest::newRow("track 1092 min, Backspace") << bytes(track) << "track" << int(Qt::Key_Backspace)
                                                   << QStringList{"109"}
                                                   << bytes(command("1", 1, 80, 18, 3, 6, 25, 140)); // 6540 s
        const EasyCommand later = command("1", 1, 80, 18, 3, 6, 60, 0); // 15360 s: 256 min
        QTest::newRow("track 256 min, untouched") << bytes(later) << "" << 0 << QStringList{"256"} << bytes(later);
        // Typing 5 after 256 makes 2565, which is held at 255 minutes: 255 * 60 = 15300 s, stored
        // as 59 * 256 + 196.
        QTest::newRow("track 256 min, typing 5") << bytes(later) << "track" << int(Qt::Key_5) << QStringList{"255"}
                                                 << bytes(command("1", 1, 80, 18, 3, 6, 59, 196));
        // 90 s is no whole number of minutes: the field says 1:30, the 90 s
        // go back until a key edits the field.
        const EasyCommand odd = command("1", 1, 80, 18, 3, 6, 0, 90);
        QTest::newRow("track 90 s, untouched") << bytes(odd) << "" << 0 << QStringList{"1:30"} << bytes(odd);
        QTest::newRow("track 90 s, Tab") << bytes(odd) << "track" << int(Qt::Key_Tab) << QStringList{"1:30"}
                                         << bytes(odd);
        QTest::newRow("track 90 s, Left") << bytes(odd) << "track" << int(Qt::Key_Left) << QStringList{"1:30"}
                                          << bytes(odd);
        const EasyCommand longestTrack = command("1", 1, 80, 18, 3, 6, 255, 255); // 65535 s
        QTest::newRow("track 65535 s, untouched") << bytes(longestTrack) << "" << 0 << QStringList{"1092:15"}
                                                  << bytes(longestTrack);
    }

    // Loads a record, makes at most one key press or wheel turn in one editor, checks the texts on
    // view and then what Config builds. The texts are read before the click, so they show the
    // effect of the key and not of the building.
    void beyondReach()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, editor);
        QFETCH(int, key);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, rebuilt);
        // Type 18 is the audio player as the policy-2 pages number it.
        const quint8 type = fromBytes(stored).type;
        Page page(type == 18 ? 2 : 1);
        // Key presses go to a focused field, so the window has to be up before anything is sent;
        // loadAndBuild manages without because it only clicks.
        page.ctrl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.ctrl));
        emit page.ctrl.initEasyCommand(fromBytes(stored));
        QLineEdit *intensity = page.ctrl.scrollBarLightIntensity->findChild<QLineEdit *>();
        QSpinBox *minutes = page.ctrl.timeCtrlLightRunningTime->spinBoxMinutes;
        QSpinBox *seconds = page.ctrl.timeCtrlLightRunningTime->spinBoxSeconds;
        // Stays null for the intensity, the two time fields and the untouched rows, which sends
        // these to the other branches below.
        QLineEdit *typed = editor == QLatin1String("second")                                   ? page.ctrl.lineEditUsSecond
                           : editor == QLatin1String("song") || editor == QLatin1String("track") ? page.ctrl.lineEditAudioPrm3
                                                                                                  : nullptr;
        if (editor == QLatin1String("intensity")) {
            // The key 0 of the wheel row is passed on as it is. The intensity is turned through
            // the scroll bar inside the composite widget, while its number is read from the line
            // edit next to it.
            PageFixture::pressSlider(page.ctrl.scrollBarLightIntensity->findChild<QScrollBar *>(), Qt::Key(key));
        } else if (typed) {
            typed->setFocus();
            QTest::keyClick(typed, Qt::Key(key));
        } else if (!editor.isEmpty()) {
            QSpinBox *field = editor == QLatin1String("minutes") ? minutes : seconds;
            field->setFocus();
            QTest::keyClick(field, Qt::Key(key));
        }
        // Which texts count depends on the command type: one for 88 and for 18, two for 103, and
        // for the others the intensity with both time fields. The shown column of a row must have
        // the same number of entries.
        const QStringList texts = type == 88    ? QStringList{page.ctrl.lineEditUsSecond->text()}
                                  : type == 18  ? QStringList{page.ctrl.lineEditAudioPrm3->text()}
                                  : type == 103 ? QStringList{page.ctrl.lineEditAudioType->text(),
                                                              page.ctrl.lineEditAudioPrm3->text()}
                                                : QStringList{intensity->text(), minutes->text(), seconds->text()};
        QCOMPARE(texts, shown);
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.messages, QStringList());
        QCOMPARE(page.built.size(), 1);
        QCOMPARE(describe(page.built[0]), describe(fromBytes(rebuilt)));
        QCOMPARE(bytes(page.built[0]), rebuilt);
    }

    // Over a field shown as read past its limit (or a time no number of
    // minutes says) the first key edits the text as shown; the number left is
    // held in reach as the user's own typing is, and what it shows goes.
    void keysActOnTheTextShown_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("editor"); // "second", "song", "track"
        QTest::addColumn<QList<int>>("keys"); // key codes, with their modifiers
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("rebuilt");
        const EasyCommand track = command("1", 1, 80, 18, 3, 6, 255, 240); // 65520 s: 1092 min
        // Modifier and key share one int, as their bits do not overlap, so a list of keys can hold
        // a combination as a single entry. The test takes them apart again with the modifier mask.
        const int ctrlA = int(Qt::ControlModifier) | int(Qt::Key_A);
        QTest::newRow("track 1092, Ctrl+A then 7") << bytes(track) << "track" << QList<int>{ctrlA, Qt::Key_7} << "7"
                                                   << bytes(command("1", 1, 80, 18, 3, 6, 1, 164)); // 420 s
        // Delete removes the 1 in front and leaves "092". The zero stays on view, but the number
        // counts as 92: 92 * 60 = 5520 s = 21 * 256 + 144.
        QTest::newRow("track 1092, Home then Delete")
            << bytes(track) << "track" << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "092"
            << bytes(command("1", 1, 80, 18, 3, 6, 21, 144)); // 92 min: 5520 s
        QTest::newRow("track 1092, End then Backspace")
            << bytes(track) << "track" << QList<int>{Qt::Key_End, Qt::Key_Backspace} << "109"
            << bytes(command("1", 1, 80, 18, 3, 6, 25, 140)); // 6540 s
        // The 3 lands in front of the old text and makes 31092, which is held at 255.
        QTest::newRow("track 1092, Home then 3") << bytes(track) << "track" << QList<int>{Qt::Key_Home, Qt::Key_3}
                                                 << "255" << bytes(command("1", 1, 80, 18, 3, 6, 59, 196));
        // There is nothing to delete behind the cursor, yet Delete is an editing key and ends the
        // "as read" state, so 1092 falls to 255. End alone, as a row of beyondReach shows, does
        // not do that.
        QTest::newRow("track 1092, Delete at the end")
            << bytes(track) << "track" << QList<int>{Qt::Key_End, Qt::Key_Delete} << "255"
            << bytes(command("1", 1, 80, 18, 3, 6, 59, 196)); // 15300 s
        const EasyCommand odd = command("1", 1, 80, 18, 3, 6, 0, 90);
        // "1:30" loses "0", "3" and ":" one after the other, and the 2 is then added to the
        // remaining "1". The result is 12 minutes, or 720 s = 2 * 256 + 208; the odd 30 seconds
        // are gone.
        QTest::newRow("track 1:30, Backspace three times then 2")
            << bytes(odd) << "track"
            << QList<int>{Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_2} << "12"
            << bytes(command("1", 1, 80, 18, 3, 6, 2, 208)); // 720 s
        QTest::newRow("track 1:30, Ctrl+A then 2") << bytes(odd) << "track" << QList<int>{ctrlA, Qt::Key_2} << "2"
                                                   << bytes(command("1", 1, 80, 18, 3, 6, 0, 120));
        const EasyCommand slow = command("1", 1, 50, 88, 103, 255, 200);
        QTest::newRow("switch seconds 200, Ctrl+A then 9") << bytes(slow) << "second" << QList<int>{ctrlA, Qt::Key_9}
                                                           << "9" << bytes(command("1", 1, 50, 88, 103, 255, 9));
        QTest::newRow("song 65535, Home then Delete")
            << bytes(command("1", 1, 80, 103, 6, 10, 255, 255)) << "song" << QList<int>{Qt::Key_Home, Qt::Key_Delete}
            << "999" << bytes(command("1", 1, 80, 103, 6, 10, 3, 231)); // 5535 capped as typed
    }

    // Like beyondReach, but with several keys in a row on one typed field. The first key acts on
    // the text as read and the later ones on what it left, so all of them have to go to the same
    // control without reloading.
    void keysActOnTheTextShown()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, editor);
        QFETCH(QList<int>, keys);
        QFETCH(QString, shown);
        QFETCH(QByteArray, rebuilt);
        const quint8 type = fromBytes(stored).type;
        Page page(type == 18 ? 2 : 1);
        page.ctrl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.ctrl));
        emit page.ctrl.initEasyCommand(fromBytes(stored));
        QLineEdit *typed = editor == QLatin1String("second") ? page.ctrl.lineEditUsSecond : page.ctrl.lineEditAudioPrm3;
        typed->setFocus();
        // The mask splits each entry: the low bits are the key, the high bits the modifiers.
        // Ctrl+A comes out as Key_A with ControlModifier, and a plain key gets no modifier.
        for (int key : keys)
            QTest::keyClick(typed, Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                            Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        QCOMPARE(typed->text(), shown);
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.messages, QStringList());
        QCOMPARE(page.built.size(), 1);
        QCOMPARE(describe(page.built[0]), describe(fromBytes(rebuilt)));
        QCOMPARE(bytes(page.built[0]), rebuilt);
    }

    // A record the project does not describe leaves the lists concerned cleared.
    void loadUnknown_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("cleared");
        // The type column is the text expected in the kind list after loading. An empty text means
        // that no kind could be chosen at all, and loadUnknown then takes a different path.
        auto row = [](const char *name, const EasyCommand &value, const char *type, const QStringList &cleared) {
            QTest::newRow(name) << bytes(value) << QString::fromLatin1(type) << cleared;
        };
        // The type 85 would be known, but with a number the page does not have the kind stays
        // unset as well.
        row("number not in the table", command("9", 1, 40, 85, 1, 2), "", {"comboBoxCommandNo"});
        row("type without a row", command("1", 1, 40, 200, 1, 2), "", {});
        row("type the page does not offer", command("1", 1, 40, 86, 1, 2), "", {});
        row("scene not in the project", command("1", 1, 99, 85, 1, 2), "Scene Switch",
            {"comboBoxSceneSwitchType", "comboBoxSceneArea", "comboBoxSceneNo"});
        // Device 1/41 is in the project, so the scene type is still found as DALI and is not in
        // the cleared list. Area 8 does not exist there, which clears the area and the scene.
        row("DALI scene without its area", command("1", 1, 41, 85, 8, 4), "Scene Switch",
            {"comboBoxSceneArea", "comboBoxSceneNo"});
        row("switch number in no range", command("1", 1, 50, 88, 195), "Universal Switch",
            {"comboBoxUniversalSwitchType", "comboBoxUsRoom", "comboBoxUsFunction", "comboBoxUsSwitchStatus"});
        // Code 103 is enough to choose the TV type, so only the lists that need the device are
        // cleared. With 195 in the row before, not even the type can be told.
        row("TV key of a device without TV", command("1", 1, 99, 88, 103), "Universal Switch",
            {"comboBoxUsRoom", "comboBoxUsFunction", "comboBoxUsSwitchStatus"});
        row("light not in the project", command("1", 1, 20, 89, 99), "Single Channel Lighting",
            {"comboBoxLightRoom", "comboBoxLightChannel"});
        // The rows of loadAndBuild use 45 for AC and 46 for floor heating; 47 is neither, so the
        // control type and everything below it stay unset.
        row("panel kind 47", command("1", 1, 60, 95, 47, 2, 4), "Panel Control",
            {"comboBoxPanelControlType", "comboBoxPanelRoom", "comboBoxPanelAcNo", "comboBoxPanelFunction"});
        row("security module not in the project", command("1", 1, 99, 102, 1, 1), "Security Module",
            {"comboBoxSecurityName", "comboBoxSecurityMode"});
        row("audio function 9", command("1", 1, 80, 103, 9), "Audio Player", {"comboBoxAudioFunction"});
        row("scene of a device the project lacks", command("1", 1, 14, 85, 3, 9), "Scene Switch",
            {"comboBoxSceneSwitchType", "comboBoxSceneArea", "comboBoxSceneNo"});
    }

    // Loads a record that does not fit the project and checks that the lists show no choice, not a
    // wrong one. For a first entry left standing, Config would quietly send the command to another
    // target.
    void loadUnknown()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, type);
        QFETCH(QStringList, cleared);
        Page page;
        emit page.ctrl.initEasyCommand(fromBytes(stored));
        QCOMPARE(page.ctrl.comboBoxCommandType->currentText(), type);
        for (const QString &name : cleared)
            QVERIFY2(comboNamed(page.ctrl, name)->currentIndex() == -1, qPrintable(name));
        // Without a kind no group may be on view, and there is nothing to build, so the row ends
        // here.
        if (type.isEmpty()) {
            for (int kind = Ctrl::SceneSwitch; kind < Ctrl::NoKind; ++kind)
                QVERIFY(!firstWidgetOf(page.ctrl, Ctrl::Kind(kind))->isVisibleTo(&page.ctrl));
            return;
        }
        // Config over it builds nothing the user did not choose: what the
        // project cannot name stays as held, never a blanked target.
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        // Two outcomes pass: Config builds nothing, or it builds the record exactly as it was
        // stored. The loop runs over what was built and simply does nothing when the list is
        // empty.
        for (const EasyCommand &built : qAsConst(page.built))
            QCOMPARE(describe(built), describe(fromBytes(stored)));
    }

    // The 0/3 exchange of the four devices, in both directions and nowhere else.
    void storedSceneType_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("exchanged");
        // For these device types under policy 2 the types 0 and 3 change places, and 5 stands for
        // the numbers that pass through. The rows after the loop change either the device type or
        // the policy, and each alone is enough to switch the exchange off.
        for (int device : {118, 133, 1108, 3049}) {
            const QByteArray name = QByteArray::number(device);
            QTest::newRow(name + " 0") << 2 << device << 0 << 3;
            QTest::newRow(name + " 3") << 2 << device << 3 << 0;
            QTest::newRow(name + " 5") << 2 << device << 5 << 5;
        }
        QTest::newRow("134") << 2 << 134 << 0 << 0;
        QTest::newRow("policy 1") << 1 << 133 << 0 << 0;
        QTest::newRow("policy 3") << 3 << 133 << 3 << 3;
    }

    // Calls the function directly, without a control. As it is its own inverse, the same call
    // serves for reading a stored type and for writing one.
    void storedSceneType()
    {
        QFETCH(int, policy);
        QFETCH(int, deviceType);
        QFETCH(int, type);
        QFETCH(int, exchanged);
        QCOMPARE(exchangeStoredSceneType(policy, deviceType, type), exchanged);
    }

    void sceneTypeOnExchangingDevice()
    {
        // Stored 3 is the invalid command on these devices: nothing to show.
        Page page(2, 118);
        // The stored 3 is exchanged to 0 on device type 118, and no kind is chosen for that. With
        // a device type outside the four, the same record would load as a scene.
        emit page.ctrl.initEasyCommand(command("1", 1, 40, 3, 1, 2));
        QCOMPARE(page.ctrl.comboBoxCommandType->currentIndex(), -1);
        // The texts of a command row read the same exchange.
        QString typeText;
        // Only the type text is asked for; the other outputs are passed as null. The stored 0 is
        // exchanged to 3, the scene type of policy 2.
        easyCommandTexts(2, 118, command("1", 1, 40, 0, 1, 2), &typeText, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr);
        QCOMPARE(typeText, QStringLiteral("Scene Switch"));
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("function"); // audio function to choose first, if any
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterLeaving"); // the text when the field is left empty
        QTest::newRow("second") << "Universal Switch" << "" << "lineEditUsSecond" << "61" << "60" << "0";
        QTest::newRow("second in range") << "Universal Switch" << "" << "lineEditUsSecond" << "59" << "59" << "0";
        QTest::newRow("negative shows what is sent") << "Universal Switch" << "" << "lineEditUsSecond" << "-4" << "0" << "0";
        QTest::newRow("negative RGB time") << "HSB RGB" << "" << "lineEditRgbTime" << "-300" << "0" << "0";
        QTest::newRow("security area") << "Security Module" << "" << "lineEditSecurityArea" << "256" << "255" << "1";
        QTest::newRow("song number") << "Audio Player" << "Play Specify Song" << "lineEditAudioPrm3" << "1000" << "999" << "1";
        QTest::newRow("zone") << "Audio Player" << "Source Control" << "lineEditAudioPrm3" << "1000" << "255" << "0";
        // Play mode has no default: left empty, it stays empty, whereas the other rows fall back
        // to 0 or 1.
        QTest::newRow("play mode") << "Audio Player" << "Play Mode" << "lineEditAudioPrm3" << "300" << "255" << "";
        QTest::newRow("RGB time") << "HSB RGB" << "" << "lineEditRgbTime" << "300" << "255" << "0";
    }

    // Checks two separate rules of a typed field: a number outside the range is corrected as soon
    // as it is in the field, and an empty field is filled with its default only when the user
    // leaves it.
    void typedNumbers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, function);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, afterLeaving);
        Page page;
        page.choose(kind);
        if (!function.isEmpty())
            Page::pick(page.ctrl.comboBoxAudioFunction, function);
        QLineEdit *line = lineNamed(page.ctrl, field);
        // setText sends textChanged but not textEdited, so the correction has to work for text set
        // by the program as well as for typing.
        line->setText(typed);
        QCOMPARE(line->text(), shown);
        line->clear();
        // Sent by hand to stand for leaving the field, so no focus or visible window is needed.
        emit line->editingFinished();
        QCOMPARE(line->text(), afterLeaving);
    }

    // Parameters are single bytes, so a -1 passed on unchecked would become 255 and address
    // another area. Both ways in, setting the text and typing it, have to end at 0.
    void negativeNumberNeverWraps()
    {
        Page page;
        page.choose("Security Module");
        page.ctrl.comboBoxCommandNo->setCurrentIndex(0);
        page.ctrl.lineEditSecurityArea->setText(QStringLiteral("-1"));
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.built.size(), 1);
        QCOMPARE(int(page.built[0].prm1), 0);
        // Number and target come from the security row of the project, 1/70; they show that the
        // record is otherwise complete and only the area was corrected.
        QCOMPARE(int(page.built[0].subnetId), 1);
        QCOMPARE(int(page.built[0].deviceId), 70);

        // Typed key by key: the field shows the 0 that is sent, also for a lone "-".
        QLineEdit *area = page.ctrl.lineEditSecurityArea;
        area->clear();
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("-7"));
        QCOMPARE(area->text(), QStringLiteral("0"));
        area->clear();
        QTest::keyClicks(area, QStringLiteral("-"));
        // A lone "-" may be the start of a number and has to stay while typing goes on. Only
        // leaving the field settles it, and then at 0, not at the default 1 that an empty field
        // gets.
        QCOMPARE(area->text(), QStringLiteral("-"));
        emit area->editingFinished();
        QCOMPARE(area->text(), QStringLiteral("0"));
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.built.size(), 2);
        QCOMPARE(int(page.built[1].prm1), 0);
    }

    // The number takes 400 bytes in UTF-8 and has to be shortened. 127 characters make 254 bytes;
    // a 128th would need byte 256, and cutting it in half would leave text that cannot be decoded.
    // The terminator therefore sits at index 254.
    void longCommandNumber()
    {
        // 200 two-byte characters: the field keeps whole characters within 255 bytes.
        const QString number(200, QChar(0x00E9));
        Page page;
        page.ctrl.setCommandNumbers({number});
        page.choose("Security Module");
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.built.size(), 1);
        QCOMPARE(QString::fromUtf8(page.built[0].commandNo), QString(127, QChar(0x00E9)));
        QCOMPARE(page.built[0].commandNo[254], '\0');
    }

    // Clicks the swatch twice, first with a cancelled choice that must leave black in place, then
    // with blue. The colour dialog is replaced by a function, as a real one would wait for a user.
    void swatchColour()
    {
        Page page;
        page.choose("HSB RGB");
        QColor answer;
        // The lambda refers to the local answer, so each click returns whatever was assigned last.
        // The chooser belongs to the class and not to this control, so it has to be taken off
        // again while answer still exists.
        Ctrl::setColorChooser([&answer](const QColor &, QWidget *) { return answer; });
        answer = QColor(); // cancelled
        QTest::mouseClick(page.ctrl.labelRgbColor, Qt::LeftButton);
        QCOMPARE(page.ctrl.labelRgbColor->palette().color(QPalette::Window), QColor(Qt::black));
        answer = QColor(0, 0, 255);
        QTest::mouseClick(page.ctrl.labelRgbColor, Qt::LeftButton);
        // The inactive colour group is read explicitly: the swatch has to carry the new colour in
        // a window that does not have the focus, too.
        QCOMPARE(page.ctrl.labelRgbColor->palette().color(QPalette::Inactive, QPalette::Window), answer);
        Ctrl::setColorChooser(nullptr);
        page.ctrl.comboBoxCommandNo->setCurrentIndex(0);
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        QCOMPARE(page.built.size(), 1);
        QCOMPARE(int(page.built[0].prm2), 100); // full colour: lightness 120 of 240
        QCOMPARE(int(page.built[0].prm3), 160); // blue: 240 degrees
    }

    // Missing choices are asked for and nothing is built.
    void messages_data()
    {
        QTest::addColumn<bool>("emptyProject");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("message");
        // Number and type are both missing, and only the number is asked for: the number is
        // checked first, and one click gives one message.
        QTest::newRow("no numbers, no types") << false << QStringList() << "" << QStringList()
                                             << "please add command no!";
        QTest::newRow("no type") << false << QStringList{"1"} << "" << QStringList() << "please add command type!";
        QTest::newRow("DALI area") << true << QStringList{"1"} << "Scene Switch"
                                   << QStringList{"comboBoxSceneSwitchType=DALI"} << "please add area no!";
        // This row needs the filled project, since an area must be there to choose while its scene
        // list is empty. The DALI row above needs the empty one, as any area would satisfy it.
        QTest::newRow("DMX scene") << false << QStringList{"1"} << "Scene Switch"
                                   << QStringList{"comboBoxSceneSwitchType=DMX", "comboBoxSceneArea=Empty Area"}
                                   << "please add scene no!";
        // The text names the chosen switch type, so it changes with the entry and is not fixed for
        // the kind.
        QTest::newRow("switch room") << false << QStringList{"1"} << "Universal Switch"
                                     << QStringList{"comboBoxUniversalSwitchType=Hotel Services"}
                                     << "please add Hotel Services to room!";
        QTest::newRow("light room") << true << QStringList{"1"} << "Single Channel Lighting" << QStringList()
                                    << "please add light or curtain to room!";
        QTest::newRow("curtain room") << true << QStringList{"1"} << "Curtain Switch" << QStringList()
                                      << "please add curtain to room!";
        QTest::newRow("AC room") << true << QStringList{"1"} << "Panel Control" << QStringList()
                                 << "please add ac to room!";
        QTest::newRow("floor heating room") << true << QStringList{"1"} << "Panel Control"
                                            << QStringList{"comboBoxPanelControlType=Floor Heat"}
                                            << "please add fh to room!";
        QTest::newRow("security") << true << QStringList{"1"} << "Security Module" << QStringList()
                                  << "please add security device!";
        QTest::newRow("audio") << true << QStringList{"1"} << "Audio Player" << QStringList()
                               << "please add audio player to room!";
        QTest::newRow("RGB") << true << QStringList{"1"} << "HSB RGB" << QStringList()
                             << "please add hsl light to room!";
    }

    // Builds a page that lacks one choice, presses Config and expects a single message and no
    // record. Rows with emptyProject delete the project's contents first.
    void messages()
    {
        QFETCH(bool, emptyProject);
        QFETCH(QStringList, numbers);
        QFETCH(QString, kind);
        QFETCH(QStringList, picks);
        QFETCH(QString, message);
        if (emptyProject) {
            for (const Table &table : project)
                QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table.name)));
        }
        // The page is made after the tables are emptied, because the control fills its lists from
        // them. With an empty kind the page offers no types at all.
        Page page(1, 0, kind.isEmpty() ? QStringList() : QStringList{kind});
        page.ctrl.setCommandNumbers(numbers);
        for (const QString &pick : picks)
            Page::pick(comboNamed(page.ctrl, pick.section('=', 0, 0)), pick.section('=', 1));
        QTest::mouseClick(page.ctrl.pushButtonConfig, Qt::LeftButton);
        // The project is refilled before the comparisons, not after: a failing QCOMPARE returns at
        // once, and the tests that follow would then find empty tables.
        QVERIFY(fillProject());
        QCOMPARE(page.messages, QStringList{message});
        QVERIFY(page.built.isEmpty());
    }

    // One picture per kind group, for review.
    void screenshots_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("scene-switch") << "Scene Switch" << bytes(command("2", 1, 41, 85, 2, 4));
        QTest::newRow("universal-switch") << "Universal Switch" << bytes(command("1", 1, 51, 88, 201, 255, 60));
        QTest::newRow("single-channel-lighting") << "Single Channel Lighting" << bytes(command("1", 1, 20, 89, 5, 80, 1, 44));
        QTest::newRow("curtain-switch") << "Curtain Switch" << bytes(command("1", 1, 23, 92, 1, 2));
        QTest::newRow("panel-control") << "Panel Control" << bytes(command("1", 1, 60, 95, 45, 2, 5, 2));
        QTest::newRow("security-module") << "Security Module" << bytes(command("1", 1, 70, 102, 3, 6));
        QTest::newRow("audio-player") << "Audio Player" << bytes(command("1", 1, 80, 103, 5, 1, 13, 40));
        QTest::newRow("hsb-rgb") << "HSB RGB" << bytes(command("1", 1, 30, 121, 1, 100, 80, 5));
    }

    // Loads a command, checks that its kind came up and saves a picture of the control. The kind
    // is compared first so that a picture never shows another group than its name says.
    void screenshots()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, stored);
        Page page;
        emit page.ctrl.initEasyCommand(fromBytes(stored));
        QCOMPARE(page.ctrl.comboBoxCommandType->currentText(), kind);
        // The size is at least 460 by 260 and grows where the layout asks for more, so that small
        // groups get the same picture size and large ones are not cut off.
        page.ctrl.resize(page.ctrl.sizeHint().expandedTo(QSize(460, 260)));
        page.ctrl.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.ctrl));
        const QImage image = page.ctrl.grab().toImage();
        // The row's tag becomes part of the file name, so tags must be unique and usable in a file
        // name.
        QVERIFY(image.save(TestEnv::screenshotPath(
            QStringLiteral("easycommand-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
    }

private:
    // Finds a list by its name, so data rows can name lists as plain text. The map is built anew
    // on each call because the pointers belong to the control passed in. An unknown name gives
    // null, which the callers use unchecked, so a list named in a row has to be entered here.
    static QComboBox *comboNamed(Ctrl &c, const QString &name)
    {
        const QMap<QString, QComboBox *> boxes = {
            {"comboBoxCommandNo", c.comboBoxCommandNo},
            {"comboBoxCommandType", c.comboBoxCommandType},
            {"comboBoxSceneSwitchType", c.comboBoxSceneSwitchType},
            {"comboBoxSceneArea", c.comboBoxSceneArea},
            {"comboBoxSceneNo", c.comboBoxSceneNo},
            {"comboBoxUniversalSwitchType", c.comboBoxUniversalSwitchType},
            {"comboBoxUsRoom", c.comboBoxUsRoom},
            {"comboBoxUsFunction", c.comboBoxUsFunction},
            {"comboBoxUsSwitchStatus", c.comboBoxUsSwitchStatus},
            {"comboBoxLightRoom", c.comboBoxLightRoom},
            {"comboBoxLightChannel", c.comboBoxLightChannel},
            {"comboBoxCurtainRoom", c.comboBoxCurtainRoom},
            {"comboBoxCurtain", c.comboBoxCurtain},
            {"comboBoxCurtainSwitchStatus", c.comboBoxCurtainSwitchStatus},
            {"comboBoxPanelControlType", c.comboBoxPanelControlType},
            {"comboBoxPanelRoom", c.comboBoxPanelRoom},
            {"comboBoxPanelAcNo", c.comboBoxPanelAcNo},
            {"comboBoxPanelFunction", c.comboBoxPanelFunction},
            {"comboBoxPanelPrm4", c.comboBoxPanelPrm4},
            {"comboBoxSecurityName", c.comboBoxSecurityName},
            {"comboBoxSecurityMode", c.comboBoxSecurityMode},
            {"comboBoxAudioRoom", c.comboBoxAudioRoom},
            {"comboBoxAudioFunction", c.comboBoxAudioFunction},
            {"comboBoxAudioType", c.comboBoxAudioType},
            {"comboBoxAudioPrm3", c.comboBoxAudioPrm3},
            {"comboBoxAudioPrm4", c.comboBoxAudioPrm4},
            {"comboBoxRgbRoom", c.comboBoxRgbRoom},
            {"comboBoxRgbChannel", c.comboBoxRgbChannel},
        };
        return boxes.value(name);
    }

    // The same for the typed fields used by typedNumbers; a field new to its rows has to be added
    // here first, as an unknown name gives null.
    static QLineEdit *lineNamed(Ctrl &c, const QString &name)
    {
        const QMap<QString, QLineEdit *> lines = {{"lineEditUsSecond", c.lineEditUsSecond},
                                                  {"lineEditSecurityArea", c.lineEditSecurityArea},
                                                  {"lineEditAudioPrm3", c.lineEditAudioPrm3},
                                                  {"lineEditRgbTime", c.lineEditRgbTime}};
        return lines.value(name);
    }

    // The widget that shows whether a kind's group is on screen.
    static QWidget *firstWidgetOf(Ctrl &c, Ctrl::Kind kind)
    {
        switch (kind) {
        case Ctrl::SceneSwitch: return c.comboBoxSceneSwitchType;
        case Ctrl::UniversalSwitch: return c.comboBoxUniversalSwitchType;
        case Ctrl::SingleChannelLighting: return c.comboBoxLightRoom;
        case Ctrl::CurtainSwitch: return c.comboBoxCurtainRoom;
        case Ctrl::PanelControl: return c.comboBoxPanelControlType;
        case Ctrl::SecurityModule: return c.comboBoxSecurityName;
        case Ctrl::AudioPlayer: return c.comboBoxAudioRoom;
        case Ctrl::HsbRgb: return c.comboBoxRgbRoom;
        // No group belongs to NoKind, so it leads to null. The loops that call this stop before
        // NoKind and never get that far.
        case Ctrl::NoKind: break;
        }
        return nullptr;
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestEasyCommandCtrl)
#include "tst_easycommandctrl.moc"
