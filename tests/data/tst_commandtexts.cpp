// The texts of command rows in the three command numberings, and the order of
// rows appended from a job.
#include "commandrows.h"
#include "commandtexts.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "referencetables.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "workingschema.h"

#include <QtTest>

namespace {

using Texts = QStringList; // type, subnet, device, p1, p2, p3, p4

// The vocabulary lists the texts are read from, written out by hand entry by
// entry: a table, a policy, then its entries in [index] order as value and
// item (and flag 1 where a row carries it). The program's own fill writes the
// tables the texts read; these rows are what it must have written.
struct WrittenEntry
{
    // The number stored in a command's byte, which is not the entry's position in its list. The
    // same value may occur twice in one list and is then told apart by flag, as 85 is for a scene
    // and a broadcast scene.
    int value;
    const char *item;
    int flag = 0;
};

struct WrittenList
{
    // A table holds several lists, told apart by policy. In tbl_fnt_type the policy is the command
    // numbering itself, 1 to 3. In the other tables it just numbers the lists: in tbl_fnt_prm1,
    // for example, 1 serves SMS commands, 2 panels and 3 audio players.
    const char *table;
    int policy;
    QVector<WrittenEntry> entries;
};

const QVector<WrittenList> &writtenLists()
{
    // Built once, on the first call, and handed out by reference. An entry's place is its expected
    // [index], so a new one has to go where the fill writes it, and the row totals in
    // vocabularyRowsAsWritten() change with it. Spellings such as "Slient Panic" are compared as
    // they stand. The volume list runs backwards: 79 is 0% and 0 is 100%, so 60 is 19 steps of 79,
    // shown as 24%.
    static const QVector<WrittenList> lists = {
        {"tbl_fnt_type", 1, {{0, "Invalid Switch"}, {85, "Scene Switch"}, {86, "Sequence Switch"},
            {88, "Universal Switch"}, {89, "Single Channel Lighting"}, {92, "Curtain Switch"}, {94, "SMS Control"},
            {95, "Panel Control"}, {85, "Broadcast Scene", 1}, {89, "Broadcast Channel", 1}, {102, "Security Module"},
            {103, "Audio Player"}, {112, "UPB Channel"}, {113, "UPB Scene"}, {115, "Modbus Coil"},
            {116, "Modbus Holding Register"}, {117, "Dim Up"}, {118, "Dim Down"}, {121, "HSB RGB"}}},
        {"tbl_fnt_type", 2, {{0, "Invalid Switch"}, {1, "Sequence Switch"}, {2, "Universal Switch"}, {3, "Scene Switch"},
            {4, "Single Channel Lighting"}, {5, "Broadcast Scene"}, {6, "Broadcast Channel"}, {7, "Curtain Switch"},
            {12, "Infrared Control"}, {13, "SMS Control"}, {14, "Panel Control"}, {18, "Audio Player"},
            {19, "Reverse Control"}, {20, "Security Module"}, {112, "UPB Channel"}, {113, "UPB Scene"}}},
        {"tbl_fnt_type", 3, {{0, "Scene Switch"}, {1, "Sequence Switch"}, {2, "Universal Switch"}, {3, "Invalid Switch"},
            {4, "Single Channel Lighting"}, {5, "Broadcast Scene"}, {6, "Broadcast Channel"}, {7, "Curtain Switch"},
            {11, "Broadcast Curtain"}, {13, "SMS Control"}, {14, "Panel Control"}, {17, "Security Module"},
            {18, "Audio Player"}, {19, "Reverse Control"}, {112, "UPB Channel"}, {113, "UPB Scene"}}},
        {"tbl_fnt_prm1", 1, {{0, "Invalid"}, {1, "Message"}, {2, "Remote"}}},
        {"tbl_fnt_prm1", 2, {{0, "Invalid"}, {1, "IR Receiver"}, {2, "Lock Key Of Panel"}, {3, "AC Power"},
            {4, "AC Cooling Setpoint"}, {5, "AC FAN Speed"}, {6, "AC Mode"}, {7, "AC Heating Setpoint"},
            {8, "AC Auto Setpoint"}, {9, "Rise Temperature"}, {10, "Reduce Temperature"}, {11, "LCD Backlight"},
            {12, "Lock AC Page"}, {13, "LCD Backlight New"}, {14, "LCD Status Light"}, {15, "Lock Button"},
            {16, "Lock Page"}, {17, "Control Button Status"}, {18, "Control Button"}, {19, "Dry Temperature"},
            {20, "Floor Heating Power"}, {21, "Floor Heating Mode"}, {22, "Goto Page"}, {23, "AC FAN Temperature"},
            {24, "Floor Heating Setpoint"}, {25, "Panel AC 1"}, {26, "Panel AC 2"}, {27, "Panel AC 3"},
            {28, "Panel AC 4"}, {29, "Panel AC 5"}, {30, "Panel AC 6"}, {31, "Panel AC 7"}, {32, "Panel AC 8"},
            {33, "Panel AC All"}, {34, "Panel Heat 1"}, {35, "Panel Heat 2"}, {36, "Panel Heat All"}, {45, "Panel AC x"},
            {46, "Panel FH x"}}},
        {"tbl_fnt_prm1", 3, {{1, "Source Control"}, {2, "Play Mode"}, {3, "Play List/Radio Channel"}, {4, "Play Control"},
            {5, "Volume Control"}, {6, "Play Specify Song"}}},
        {"tbl_comp2_item", 1, {{0, "Off"}, {255, "On"}}},
        {"tbl_comp2_item", 2, {{0, "Stop"}, {1, "On"}, {2, "Off"}}},
        {"tbl_comp2_item", 3, {{0, "0°C"}, {1, "1°C"}, {2, "2°C"}, {3, "3°C"}, {4, "4°C"}, {5, "5°C"}, {6, "6°C"},
            {7, "7°C"}, {8, "8°C"}, {9, "9°C"}, {10, "10°C"}, {11, "11°C"}, {12, "12°C"}, {13, "13°C"}, {14, "14°C"},
            {15, "15°C"}, {16, "16°C"}, {17, "17°C"}, {18, "18°C"}, {19, "19°C"}, {20, "20°C"}, {21, "21°C"},
            {22, "22°C"}, {23, "23°C"}, {24, "24°C"}, {25, "25°C"}, {26, "26°C"}, {27, "27°C"}, {28, "28°C"},
            {29, "29°C"}, {30, "30°C"}, {31, "31°C"}, {32, "32°C"}, {33, "33°C"}, {34, "34°C"}, {35, "35°C"},
            {36, "36°C"}, {37, "37°C"}, {38, "38°C"}, {39, "39°C"}, {40, "40°C"}, {41, "41°C"}, {42, "42°C"},
            {43, "43°C"}, {44, "44°C"}, {45, "45°C"}, {46, "46°C"}, {47, "47°C"}, {48, "48°C"}, {49, "49°C"},
            {50, "50°C"}, {51, "51°C"}, {52, "52°C"}, {53, "53°C"}, {54, "54°C"}, {55, "55°C"}, {56, "56°C"},
            {57, "57°C"}, {58, "58°C"}, {59, "59°C"}, {60, "60°C"}}},
        {"tbl_comp2_item", 4, {{0, "Auto"}, {1, "High"}, {2, "Medium"}, {3, "Low"}}},
        {"tbl_comp2_item", 5, {{0, "Cool"}, {1, "Heat"}, {2, "FAN"}, {3, "Auto"}, {4, "Dry"}}},
        {"tbl_comp2_item", 6, {{1, "Normal"}, {2, "Day"}, {3, "Night"}, {4, "Away"}, {5, "Auto"}}},
        {"tbl_comp2_item", 7, {{1, "Vacation"}, {2, "Away"}, {3, "Night"}, {4, "Night With Guest"}, {5, "Day"},
            {6, "Off/Disarm"}, {7, "Emergency"}, {8, "Fire"}, {9, "Panic"}, {10, "Slient Panic"}}},
        {"tbl_comp2_item", 8, {{1, "SD CARD"}, {2, "AUX1"}, {3, "WIFI/FTP"}, {4, "FM RADIO"}, {7, "AUX2"}, {8, "USB"},
            {9, "OPT"}, {10, "CO-AXIAL"}}},
        {"tbl_comp2_item", 9, {{1, "No Repeat"}, {2, "Repeat Song"}, {3, "Continued"}, {4, "Repeat All"}}},
        {"tbl_comp2_item", 10, {{1, "PREV Play List"}, {2, "Next Play List"}, {3, "Specify Play List No"},
            {4, "PREV Radio Channel"}, {5, "Next Radio Channel"}, {6, "Specify Radio Channel"}}},
        {"tbl_comp2_item", 11, {{1, "PREV Song"}, {2, "Next Song"}, {3, "Play"}, {4, "Stop"}}},
        {"tbl_comp2_item", 12, {{1, "VOL"}, {2, "TREBLE"}, {3, "BASS"}}},
        {"tbl_comp2_item", 13, {{3, "AC Power"}, {4, "Set Temperature"}, {5, "AC Speed"}, {6, "AC Mode"}, {9, "Rise"},
            {10, "Reduce"}}},
        {"tbl_comp2_item", 14, {{20, "Floor Heater Power"}, {24, "Set Temperature"}}},
        {"tbl_comp2_item", 15, {{3, "Floor Heater Power"}, {4, "Set Temperature"}, {9, "Rise"}, {10, "Reduce"}}},
        {"tbl_comp3_item", 1, {{0, "Invalid"}, {1, "Valid"}}},
        {"tbl_comp3_item", 2, {{1, "Reduce VOL"}, {2, "Raise VOL"}}},
        {"tbl_comp3_item", 3, {{1, "Zone1 Reduce VOL"}, {2, "Zone1 Raise VOL"}, {3, "Zone1 VOL Value"}, {4, "Zone1 Mute"},
            {11, "Zone2 Reduce VOL"}, {12, "Zone2 Raise VOL"}, {13, "Zone2 VOL Value"}, {14, "Zone2 Mute"},
            {21, "Zone3 Reduce VOL"}, {22, "Zone3 Raise VOL"}, {23, "Zone3 VOL Value"}, {24, "Zone3 Mute"},
            {31, "Zone4 Reduce VOL"}, {32, "Zone4 Raise VOL"}, {33, "Zone4 VOL Value"}, {34, "Zone4 Mute"}}},
        {"tbl_comp3_item", 4, {{79, "VOL:0%"}, {78, "VOL:1%"}, {77, "VOL:3%"}, {76, "VOL:4%"}, {75, "VOL:5%"},
            {74, "VOL:6%"}, {73, "VOL:8%"}, {72, "VOL:9%"}, {71, "VOL:10%"}, {70, "VOL:11%"}, {69, "VOL:13%"},
            {68, "VOL:14%"}, {67, "VOL:15%"}, {66, "VOL:16%"}, {65, "VOL:18%"}, {64, "VOL:19%"}, {63, "VOL:20%"},
            {62, "VOL:22%"}, {61, "VOL:23%"}, {60, "VOL:24%"}, {59, "VOL:25%"}, {58, "VOL:27%"}, {57, "VOL:28%"},
            {56, "VOL:29%"}, {55, "VOL:30%"}, {54, "VOL:32%"}, {53, "VOL:33%"}, {52, "VOL:34%"}, {51, "VOL:35%"},
            {50, "VOL:37%"}, {49, "VOL:38%"}, {48, "VOL:39%"}, {47, "VOL:41%"}, {46, "VOL:42%"}, {45, "VOL:43%"},
            {44, "VOL:44%"}, {43, "VOL:46%"}, {42, "VOL:47%"}, {41, "VOL:48%"}, {40, "VOL:49%"}, {39, "VOL:51%"},
            {38, "VOL:52%"}, {37, "VOL:53%"}, {36, "VOL:54%"}, {35, "VOL:56%"}, {34, "VOL:57%"}, {33, "VOL:58%"},
            {32, "VOL:59%"}, {31, "VOL:61%"}, {30, "VOL:62%"}, {29, "VOL:63%"}, {28, "VOL:65%"}, {27, "VOL:66%"},
            {26, "VOL:67%"}, {25, "VOL:68%"}, {24, "VOL:70%"}, {23, "VOL:71%"}, {22, "VOL:72%"}, {21, "VOL:73%"},
            {20, "VOL:75%"}, {19, "VOL:76%"}, {18, "VOL:77%"}, {17, "VOL:78%"}, {16, "VOL:80%"}, {15, "VOL:81%"},
            {14, "VOL:82%"}, {13, "VOL:84%"}, {12, "VOL:85%"}, {11, "VOL:86%"}, {10, "VOL:87%"}, {9, "VOL:89%"},
            {8, "VOL:90%"}, {7, "VOL:91%"}, {6, "VOL:92%"}, {5, "VOL:94%"}, {4, "VOL:95%"}, {3, "VOL:96%"},
            {2, "VOL:97%"}, {1, "VOL:99%"}, {0, "VOL:100%"}}},
        {"tbl_comp3_item", 5, {{1, "OFF"}, {0, "ON"}}},
        {"tbl_comp3_item", 6, {{0, "Close"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
            {8, "8"}, {9, "9"}, {10, "10"}, {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"}, {15, "15"}, {16, "16"},
            {17, "17"}, {18, "18"}, {19, "19"}, {20, "20"}, {187, "Open"}}},
    };
    return lists;
}

// The four tables as start-up creates and fills them.
bool createFixture()
{
    // The tables have to exist before the fill functions run. A name without a create statement,
    // or a statement that fails, ends the setup with false, and initTestCase() then fails.
    for (const QString &table : {QStringLiteral("tbl_fnt_type"), QStringLiteral("tbl_fnt_prm1"),
                                 QStringLiteral("tbl_comp2_item"), QStringLiteral("tbl_comp3_item")}) {
        const QString create = createTableStatement(table);
        if (create.isEmpty() || !workDatabase.execDML(create))
            return false;
    }
    // These calls report nothing back here. Whether they wrote the right rows is checked by
    // vocabularyRowsAsWritten().
    fillFntTypeTable();
    fillFntPrm1Table();
    fillComp2ItemTable();
    fillComp3ItemTable();
    return true;
}

// Takes subnet and device before the type, so the test rows read like an address followed by a
// command. The casts keep the low 8 bits, so arguments have to lie in 0 to 255 to arrive
// unchanged.
EasyCommand command(int subnet, int device, int type, int p1, int p2, int p3, int p4)
{
    EasyCommand value;
    value.subnetId = quint8(subnet);
    value.deviceId = quint8(device);
    value.type = quint8(type);
    value.prm1 = quint8(p1);
    value.prm2 = quint8(p2);
    value.prm3 = quint8(p3);
    value.prm4 = quint8(p4);
    return value;
}

Texts editorTexts(int policy, int deviceType, const EasyCommand &value)
{
    // The seven strings start empty. A text that easyCommandTexts() left unwritten would stay
    // empty and differ from the expected "N/A".
    QString texts[7];
    easyCommandTexts(policy, deviceType, value, &texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5],
                     &texts[6]);
    // The order is that of Texts: type, subnet, device, then the four parameters. The same order
    // is used by the table's columns after the number column.
    return Texts(std::begin(texts), std::end(texts));
}

QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem *cell = table->QTableWidget::item(row, column);
        texts << (cell ? cell->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Expected texts with the defaults filled in: type, then the parameter texts
// that differ from "N/A"; subnet and device are "%d" unless given.
Texts expect(const QString &type, int subnet, int device, const QStringList &params)
{
    // Subnet and device are given as bare numbers. The modbus rows show them with a label, so
    // those cases write out their seven texts instead of calling this.
    Texts texts = {type, QString::number(subnet), QString::number(device)};
    // Missing parameters are filled up with "N/A": two given texts become those two and "N/A"
    // twice. An empty list expects "N/A" in the four places.
    for (int i = 0; i < 4; ++i)
        texts << (i < params.size() ? params[i] : QStringLiteral("N/A"));
    return texts;
}

void addCase(const char *name, int subnet, int device, int type, QVector<int> params, const Texts &texts,
             int deviceType = 0)
{
    // Parameters left out of a case become 0, so {7, 3} is sent as 7, 3, 0, 0. That matters where
    // a zero has a meaning of its own, such as a running time of 0:0.
    params.resize(4);
    // The values go into the row in the order device type, command, texts. Each data function that
    // uses this helper therefore has to add its three columns in that order first, even if its
    // test never reads the device type.
    QTest::newRow(name) << deviceType << command(subnet, device, type, params[0], params[1], params[2], params[3])
                        << texts;
}

} // namespace

// The vocabulary tables are made and filled once in the global workDatabase, and the tests after
// that only read them. Three tests then walk through one numbering each, with the expected texts
// written out by hand; the rest look at the number column, at input that must be ignored, and at
// the order of rows appended from a job.
class TestCommandTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done before the data functions run, as their "value" column carries EasyCommand through
        // Qt's meta type system.
        qRegisterMetaType<EasyCommand>();
        const QString home = TestEnv::isolate();
        workDatabase.setDatabaseName(home + QStringLiteral("/texts.db3"));
        // If a check fails in initTestCase(), Qt Test skips the test functions, so no text is
        // looked up in tables that are missing.
        QVERIFY(createFixture());
    }

    void cleanupTestCase() { workDatabase.close(); }

    // Every list as the fill wrote it, entry for entry, and nothing more.
    void vocabularyRowsAsWritten()
    {
        // Adds up the expected rows per table over its policies, for the totals at the end.
        QMap<QString, int> rowsPerTable;
        for (const WrittenList &list : writtenLists()) {
            const QString table = QLatin1String(list.table);
            // Only this table's rows are compared with their flag, which makes four fields per row
            // there and three elsewhere.
            const bool flagged = table == QLatin1String("tbl_fnt_type");
            QStringList expected;
            for (int i = 0; i < list.entries.size(); ++i) {
                const WrittenEntry &entry = list.entries.at(i);
                // The index counts from 0 within one policy. The ninth entry of the first list
                // becomes "8|85|Broadcast Scene", and with its flag "8|85|Broadcast Scene|1". The
                // items are decoded as UTF-8 because of the degree sign in the temperatures.
                expected << QStringLiteral("%1|%2|%3").arg(i).arg(entry.value).arg(QString::fromUtf8(entry.item));
                if (flagged)
                    expected.last() += QStringLiteral("|%1").arg(entry.flag);
            }
            rowsPerTable[table] += expected.size();
            // [index] is in brackets because the bare word is an SQL keyword. The rows are sorted
            // by id and not by [index], so a wrong index shows up as a wrong value and isn't
            // sorted out of sight.
            QSqlQuery query = workDatabase.execQuery(
                QStringLiteral("select [index],value,item%1 from %2 where policy=? order by id")
                    .arg(flagged ? QStringLiteral(",flag") : QString(), table),
                {list.policy});
            QStringList stored;
            while (query.next()) {
                QStringList fields;
                for (int column = 0; column < (flagged ? 4 : 3); ++column)
                    fields << query.value(column).toString();
                stored << fields.join(QLatin1Char('|'));
            }
            // The message names the table and policy, since the loop runs over many lists and a
            // plain comparison wouldn't say which one differs.
            QVERIFY2(stored == expected, qPrintable(QStringLiteral("%1 policy %2").arg(table).arg(list.policy)));
        }
        // The three numberings have 19, 16 and 16 entries, 51 together. The fixed totals notice an
        // entry dropped from the hand-written lists.
        QCOMPARE(rowsPerTable.value(QStringLiteral("tbl_fnt_type")), 51);
        QCOMPARE(rowsPerTable.value(QStringLiteral("tbl_fnt_prm1")), 48);
        QCOMPARE(rowsPerTable.value(QStringLiteral("tbl_comp2_item")), 127);
        QCOMPARE(rowsPerTable.value(QStringLiteral("tbl_comp3_item")), 124);
        // The lists above are read by policy, so rows under a policy that no list names would go
        // unseen. Counting the whole table finds them.
        for (auto it = rowsPerTable.cbegin(); it != rowsPerTable.cend(); ++it) {
            QSqlQuery count = workDatabase.execQuery(QStringLiteral("select count(*) from ") + it.key());
            QVERIFY(count.next());
            QCOMPARE(count.value(0).toInt(), it.value());
        }
    }

    void generalNumbering_data()
    {
        // generalNumbering() never reads this column, but addCase() streams a device type first,
        // so it has to be there.
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<EasyCommand>("value");
        QTest::addColumn<Texts>("texts");
        const QString na = QStringLiteral("N/A");

        addCase("invalid", 1, 2, 0, {5, 6}, expect("Invalid Switch", 1, 2, {"5", "6"}));
        // A type no row names is said as read, with its four parameters.
        addCase("unknown type", 1, 2, 200, {9, 8, 7, 6}, expect("200", 1, 2, {"9", "8", "7", "6"}));
        // The number in brackets is kept as sent and only gets a label. The two parameters not
        // given must read "N/A", so a scene shows nothing in the last two places.
        addCase("scene", 1, 2, 85, {7, 3}, expect("Scene Switch", 1, 2, {"7(Area NO.)", "3(Scene NO.)"}));
        // The same type 85 as above; the first parameter 255 turns it into the broadcast form,
        // with "All Areas" in place of the number. Type 89 follows the same rule with "All
        // Channels".
        addCase("broadcast scene", 1, 2, 85, {255, 3}, expect("Broadcast Scene", 1, 2, {"All Areas", "3(Scene NO.)"}));
        addCase("sequence", 1, 2, 86, {1, 4}, expect("Sequence Switch", 1, 2, {"1(Area NO.)", "4(Sequence NO.)"}));
        addCase("universal off", 1, 2, 88, {2, 0, 30},
                expect("Universal Switch", 1, 2, {"2(Switch NO.)", "Off(Switch Status)", "30(Second)"}));
        // 255 has that special meaning for scenes and channels but not here: a universal switch
        // shows it as a plain switch number.
        addCase("universal 255 has no broadcast", 1, 2, 88, {255, 255, 0},
                expect("Universal Switch", 1, 2, {"255(Switch NO.)", "On(Switch Status)", "0(Second)"}));
        // Off is 0 and On 255: a status no item names is said as read.
        addCase("universal status 7", 1, 2, 88, {4, 7, 0},
                expect("Universal Switch", 1, 2, {"4(Switch NO.)", "7(Switch Status)", "0(Second)"}));
        addCase("universal status 1", 1, 2, 88, {4, 1, 0},
                expect("Universal Switch", 1, 2, {"4(Switch NO.)", "1(Switch Status)", "0(Second)"}));
        // The running time spans the last two parameters, high byte first: 0 * 256 + 65 is 65
        // seconds, shown as 1:5. Seconds get no leading zero, and the fourth text stays "N/A"
        // because both bytes went into the third.
        addCase("channel", 1, 2, 89, {3, 50, 0, 65},
                expect("Single Channel Lighting", 1, 2,
                       {"3(Channel NO.)", "50(Intensity %)", "1:5(Running Time(mm:ss))"}));
        // 14 * 256 + 16 is 3600 seconds. Minutes run past 59 and don't turn into hours, hence
        // 60:0.
        addCase("channel an hour", 1, 2, 89, {3, 50, 14, 16},
                expect("Single Channel Lighting", 1, 2,
                       {"3(Channel NO.)", "50(Intensity %)", "60:0(Running Time(mm:ss))"}));
        addCase("broadcast channel", 1, 2, 89, {255, 100, 0, 0},
                expect("Broadcast Channel", 1, 2, {"All Channels", "100(Intensity %)", "0:0(Running Time(mm:ss))"}));
        // Curtains have a status list of their own in which 1 is On, while a universal switch has
        // 255 for On and shows a 1 as the bare number.
        addCase("curtain", 1, 2, 92, {1, 1}, expect("Curtain Switch", 1, 2, {"1(Switch NO.)", "On(Switch Status)"}));
        // A curtain status without an entry gives "N/A". The universal switch above shows the
        // number in the same situation, so the two lookups can't share one fallback.
        addCase("curtain without row", 1, 2, 92, {1, 5}, expect("Curtain Switch", 1, 2, {"1(Switch NO.)", na}));
        addCase("sms", 1, 2, 94, {1, 9}, expect("SMS Control", 1, 2, {"Message", "9(NO.)"}));
        // For the two "x" functions the second parameter is the unit's number, the third picks the
        // function and the fourth is its value. Here 4 means Set Temperature, so 25 is looked up
        // as a temperature.
        addCase("panel AC x", 1, 2, 95, {45, 3, 4, 25},
                expect("Panel Control", 1, 2, {"Panel AC x", "3(AC NO.)", "Set Temperature", "25°C(Temperature)"}));
        addCase("panel AC x mode", 1, 2, 95, {45, 1, 6, 1},
                expect("Panel Control", 1, 2, {"Panel AC x", "1(AC NO.)", "AC Mode", "Heat(Mode)"}));
        // 7 isn't in the list of AC functions. Without a function the value has no meaning either,
        // so both texts become "N/A" although the value was 1.
        addCase("panel AC x unknown function", 1, 2, 95, {45, 1, 7, 1},
                expect("Panel Control", 1, 2, {"Panel AC x", "1(AC NO.)", na, na}));
        addCase("panel setpoint", 1, 2, 95, {4, 24},
                expect("Panel Control", 1, 2, {"AC Cooling Setpoint", "24°C(Temperature)"}));
        // An unknown panel function leaves the four parameters at "N/A". This differs from an
        // unknown command type, which shows its parameters as numbers.
        addCase("panel without row", 1, 2, 95, {99, 1, 2, 3}, expect("Panel Control", 1, 2, {}));
        addCase("panel invalid", 1, 2, 95, {0, 1, 2, 3}, expect("Panel Control", 1, 2, {"Invalid"}));
        // In panel commands 1 reads as On and, in the heating power case below, 0 as Off. The
        // universal switch's 255 for On doesn't apply to them.
        addCase("panel switch", 1, 2, 95, {1, 1}, expect("Panel Control", 1, 2, {"IR Receiver", "On(Switch Status)"}));
        addCase("panel fan speed", 1, 2, 95, {5, 2},
                expect("Panel Control", 1, 2, {"AC FAN Speed", "Medium(FAN Speed)"}));
        addCase("panel mode", 1, 2, 95, {6, 4}, expect("Panel Control", 1, 2, {"AC Mode", "Dry(Mode)"}));
        addCase("panel rise", 1, 2, 95, {9, 2}, expect("Panel Control", 1, 2, {"Rise Temperature", "2"}));
        addCase("panel status light", 1, 2, 95, {14, 80},
                expect("Panel Control", 1, 2, {"LCD Status Light", "80(Intensity %)"}));
        addCase("panel lock button", 1, 2, 95, {15, 3, 1}, expect("Panel Control", 1, 2, {"Lock Button", "3", "Valid"}));
        addCase("panel control button", 1, 2, 95, {18, 3, 0},
                expect("Panel Control", 1, 2, {"Control Button", "3", "Invalid"}));
        addCase("panel floor mode", 1, 2, 95, {21, 3}, expect("Panel Control", 1, 2, {"Floor Heating Mode", "Night"}));
        // A numbered panel carries its number in the function itself, so the function is read from
        // the second parameter and the value from the third, one place earlier than for "Panel AC
        // x".
        addCase("panel AC 1 speed", 1, 2, 95, {25, 5, 2},
                expect("Panel Control", 1, 2, {"Panel AC 1", "AC Speed", "Medium(FAN Speed)"}));
        addCase("panel AC all power", 1, 2, 95, {33, 3, 1},
                expect("Panel Control", 1, 2, {"Panel AC All", "AC Power", "On(Switch Status)"}));
        // The Panel Heat functions use 20 for power and 24 for the temperature, while "Panel FH x"
        // further down uses 3, 4, 9 and 10. The two read different lists, so the codes can't be
        // swapped.
        addCase("panel heat setpoint", 1, 2, 95, {34, 24, 22},
                expect("Panel Control", 1, 2, {"Panel Heat 1", "Set Temperature", "22°C(Temperature)"}));
        addCase("panel heat all power", 1, 2, 95, {36, 20, 0},
                expect("Panel Control", 1, 2, {"Panel Heat All", "Floor Heater Power", "Off(Switch Status)"}));
        addCase("panel FH x rise", 1, 2, 95, {46, 2, 9, 3},
                expect("Panel Control", 1, 2, {"Panel FH x", "2(FH NO.)", "Rise", "3"}));
        addCase("panel FH x without function", 1, 2, 95, {46, 2, 5, 3},
                expect("Panel Control", 1, 2, {"Panel FH x", "2(FH NO.)", na, na}));
        addCase("security", 1, 2, 102, {2, 6}, expect("Security Module", 1, 2, {"2(Area NO.)", "Off/Disarm"}));
        // Zone actions come in tens: 13 is the volume of zone 2, 33 that of zone 4. Only such a
        // value action reads the fourth parameter from the volume list, where 60 stands for 24%.
        addCase("volume of zone", 1, 2, 103, {5, 1, 13, 60},
                expect("Audio Player", 1, 2, {"Volume Control", "VOL", "Zone2 VOL Value", "VOL:24%"}));
        addCase("volume raise", 1, 2, 103, {5, 2, 2, 0},
                expect("Audio Player", 1, 2, {"Volume Control", "TREBLE", "Raise VOL", na}));
        addCase("volume reduce", 1, 2, 103, {5, 3, 1}, expect("Audio Player", 1, 2, {"Volume Control", "BASS", "Reduce VOL"}));
        // For a mute action 1 is shown as OFF and 0 stands for ON in the list, the reverse of the
        // panel's power values.
        addCase("zone mute", 1, 2, 103, {5, 1, 4, 1},
                expect("Audio Player", 1, 2, {"Volume Control", "VOL", "Zone1 Mute", "OFF"}));
        addCase("source", 1, 2, 103, {1, 8, 2}, expect("Audio Player", 1, 2, {"Source Control", "USB", "2(ZONE NO.)"}));
        addCase("play mode", 1, 2, 103, {2, 4}, expect("Audio Player", 1, 2, {"Play Mode", "Repeat All"}));
        // The third parameter is shown only because action 3 names a certain play list. In the
        // next case the action is "Next Play List", and the same 7 must not appear.
        addCase("play list", 1, 2, 103, {3, 3, 7},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Specify Play List No", "7"}));
        addCase("next play list", 1, 2, 103, {3, 2, 7},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Next Play List"}));
        addCase("play control", 1, 2, 103, {4, 3, 1}, expect("Audio Player", 1, 2, {"Play Control", "Play", "1(ZONE NO.)"}));
        // The song number is made of two bytes, high byte first: 1 * 256 + 2 is 258.
        addCase("song", 1, 2, 103, {6, 2, 1, 2}, expect("Audio Player", 1, 2, {"Play Specify Song", "2", "258"}));
        addCase("audio without row", 1, 2, 103, {9, 1, 1, 1}, expect("Audio Player", 1, 2, {}));
        addCase("upb channel", 1, 2, 112, {10, 2, 80, 5},
                expect("UPB Channel", 1, 2, {"10(UID)", "2(Channel NO.)", "80(Level)", "5(Fade)"}));
        // The second parameter chooses between a scene state and a level. With 0 the third is a
        // state: 1 is Activate here, 0 is Deactivate in the sensor numbering's case, and 7 gives
        // "N/A" while the fade is still shown.
        addCase("upb scene activate", 1, 2, 113, {4, 0, 1, 3},
                expect("UPB Scene", 1, 2, {"4(Scene ID)", "Scene", "Activate", "3(Fade)"}));
        addCase("upb scene other state", 1, 2, 113, {4, 0, 7, 3},
                expect("UPB Scene", 1, 2, {"4(Scene ID)", "Scene", na, "3(Fade)"}));
        addCase("upb go to level", 1, 2, 113, {4, 1, 80, 2},
                expect("UPB Scene", 1, 2, {"4(Scene ID)", "Go To Level", "80(Level)", "2(Fade)"}));
        // With an operation other than 0 and 1 just the scene's ID remains; level and fade aren't
        // shown.
        addCase("upb other operation", 1, 2, 113, {4, 2, 80, 2}, expect("UPB Scene", 1, 2, {"4(Scene ID)"}));
        // Subnet and device carry other meanings for this type and are labelled, which is why
        // expect() isn't used. The address is 1 * 256 + 2, so 258, and takes two parameters but
        // one text; the state moves up into the second.
        addCase("modbus coil", 3, 7, 115, {1, 2, 1},
                Texts{"Modbus Coil", "3(IPPort DevID)", "7(Modbus DevID)", "258(Address NO.)", "On(Switch Status)",
                      na, na});
        // Both pairs are joined high byte first: 0 and 5 give address 5, 1 and 0 give the value
        // 256.
        addCase("modbus register", 3, 7, 116, {0, 5, 1, 0},
                Texts{"Modbus Holding Register", "3(IPPort DevID)", "7(Modbus DevID)", "5(Address NO.)", "256", na,
                      na});
        addCase("dim up", 1, 2, 117, {2, 40}, expect("Dim Up", 1, 2, {"2(Channel NO.)", "40(Percent %)"}));
        addCase("dim down", 1, 2, 118, {2, 40}, expect("Dim Down", 1, 2, {"2(Channel NO.)", "40(Percent %)"}));
        addCase("hsb", 1, 2, 121, {1, 200, 120, 5},
                expect("HSB RGB", 1, 2, {"1(Channel NO.)", "200(Level)", "120(Hue)", "5(Time)"}));
    }

    // The editors' texts and the rows of a command table agree.
    void generalNumbering()
    {
        // Each case is checked on two paths, the texts the editors get and the row written into a
        // table, so the two can't drift apart.
        QFETCH(EasyCommand, value);
        QFETCH(Texts, texts);
        QCOMPARE(editorTexts(1, 0, value), texts);

        ThreadTableWidget table(0, 8);
        // The record starts with the command's number, then type, subnet and device, then the
        // parameters. The older layout used in sensorNumbering() has the type at the end.
        const uchar record[8] = {4, value.type, value.subnetId, value.deviceId,
                                 value.prm1, value.prm2, value.prm3, value.prm4};
        appendCommandRow(&table, record, 1, false, QString());
        // The base class is named so that the answer is QTableWidget's own row count.
        QCOMPARE(table.QTableWidget::rowCount(), 1);
        // The number 4 with an offset of 1 is shown as "5"; the other seven columns equal the
        // editors' texts.
        QCOMPARE(rowTexts(&table, 0), QStringList{"5"} + texts);
    }

    void inputNumbering_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<EasyCommand>("value");
        QTest::addColumn<Texts>("texts");
        const QString na = QStringLiteral("N/A");

        // In this numbering the device type decides how types 0 and 3 are read. Under 118 and 3049
        // a 0 is a scene, and under 118 a 3 is invalid; under 100 it is the other way round. The
        // last argument of these cases is that device type.
        addCase("scene under type 0", 1, 2, 0, {3, 2}, expect("Scene Switch", 1, 2, {"3(Area NO.)", "2(Scene NO.)"}), 118);
        addCase("type 0 elsewhere", 1, 2, 0, {3, 2}, expect("Invalid Switch", 1, 2, {"3", "2"}), 100);
        addCase("type 3 is invalid there", 1, 2, 3, {3, 2}, expect("Invalid Switch", 1, 2, {"3", "2"}), 118);
        addCase("broadcast scene under type 0", 1, 2, 0, {255, 2},
                expect("Broadcast Scene", 1, 2, {"All Areas", "2(Scene NO.)"}), 3049);
        addCase("scene", 1, 2, 3, {4, 5}, expect("Scene Switch", 1, 2, {"4(Area NO.)", "5(Scene NO.)"}), 100);
        addCase("broadcast scene", 1, 2, 3, {255, 4}, expect("Broadcast Scene", 1, 2, {"All Areas", "4(Scene NO.)"}), 100);
        addCase("broadcast channel", 1, 2, 4, {255, 50, 0, 90},
                expect("Broadcast Channel", 1, 2, {"All Channels", "50(Intensity %)", "1:30(Running Time(mm:ss))"}), 1108);
        addCase("broadcast channel elsewhere", 1, 2, 4, {255, 50, 0, 90},
                expect("Broadcast Channel", 1, 2, {"All Channels", "50(Intensity %)", "1:30(Running Time(mm:ss))"}), 100);
        addCase("channel", 1, 2, 4, {2, 50, 0, 61},
                expect("Single Channel Lighting", 1, 2, {"2(Channel NO.)", "50(Intensity %)", "1:1(Running Time(mm:ss))"}),
                100);
        // Broadcasts have types of their own here. The first parameter isn't looked at, so 7 still
        // gives "All Areas", unlike type 3, where 255 is what makes a scene a broadcast.
        addCase("stored broadcast scene", 1, 2, 5, {7, 4}, expect("Broadcast Scene", 1, 2, {"All Areas", "4(Scene NO.)"}));
        addCase("stored broadcast channel", 1, 2, 6, {7, 4, 0, 0},
                expect("Broadcast Channel", 1, 2, {"All Channels", "4(Intensity %)", "0:0(Running Time(mm:ss))"}));
        // This numbering and the sensor one write the label as "Sequene NO.", while the general
        // numbering writes "Sequence NO.". The texts are compared exactly, so a label shared
        // between them would break cases here.
        addCase("sequence", 1, 2, 1, {1, 4}, expect("Sequence Switch", 1, 2, {"1(Area NO.)", "4(Sequene NO.)"}));
        // The third parameter is 30 and must not be shown; the general numbering shows it as
        // seconds for the same command.
        addCase("universal has no time", 1, 2, 2, {1, 255, 30},
                expect("Universal Switch", 1, 2, {"1(Switch NO.)", "On(Switch Status)"}));
        addCase("universal status 7", 1, 2, 2, {1, 7, 30},
                expect("Universal Switch", 1, 2, {"1(Switch NO.)", "7(Switch Status)"}));
        addCase("curtain", 1, 2, 7, {2, 0}, expect("Curtain Switch", 1, 2, {"2(Switch NO.)", "Stop(Switch Status)"}));
        // The last two bytes are seconds, and whole minutes pick the entry: 0 * 256 + 180 is 180,
        // divided by 60 gives 3. A result of 0 reads as Close.
        addCase("infrared", 1, 2, 12, {2, 100, 0, 180},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", "3(Resend Times)"}));
        addCase("infrared close", 1, 2, 12, {2, 100, 0, 0},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", "Close(Resend Times)"}));
        // 43 * 256 + 212 is 11220, and divided by 60 that is 187, the entry named Open.
        addCase("infrared open", 1, 2, 12, {2, 100, 43, 212},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", "Open(Resend Times)"}));
        // 5 * 256 + 220 is 1500, which is 25 minutes. The list has 0 to 20 and 187, so there is no
        // entry and the text is "N/A".
        addCase("infrared without row", 1, 2, 12, {2, 100, 5, 220},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", na}));
        addCase("sms", 1, 2, 13, {2, 5}, expect("SMS Control", 1, 2, {"Remote", "5(NO.)"}));
        addCase("panel AC x", 1, 2, 14, {45, 3, 4, 25},
                expect("Panel Control", 1, 2, {"Panel AC x", "3(AC NO.)", "Set Temperature", "25°C(Temperature)"}));
        addCase("panel without row", 1, 2, 14, {99, 3, 4, 25}, expect("Panel Control", 1, 2, {}));
        // The play list's number is stored like a time: 120 seconds divided by 60 is list 2. The
        // radio channel below works the same way, 1 * 256 + 44 is 300 and gives channel 5. The
        // general numbering takes the third parameter as it is.
        addCase("play list", 1, 2, 18, {3, 3, 0, 120},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Specify Play List No", "2"}));
        addCase("radio channel", 1, 2, 18, {3, 6, 1, 44},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Specify Radio Channel", "5"}));
        addCase("volume raise", 1, 2, 18, {5, 2, 2}, expect("Audio Player", 1, 2, {"Volume Control", "TREBLE", "Raise VOL"}));
        // 9 isn't a known volume action, so the last two texts are "N/A", while the two found
        // before it stay.
        addCase("volume without row", 1, 2, 18, {5, 2, 9}, expect("Audio Player", 1, 2, {"Volume Control", "TREBLE"}));
        addCase("volume of zone", 1, 2, 18, {5, 1, 33, 0},
                expect("Audio Player", 1, 2, {"Volume Control", "VOL", "Zone4 VOL Value", "VOL:100%"}));
        addCase("play mode", 1, 2, 18, {2, 1, 5, 5}, expect("Audio Player", 1, 2, {"Play Mode", "No Repeat"}));
        addCase("song", 1, 2, 18, {6, 2, 1, 2}, expect("Audio Player", 1, 2, {"Play Specify Song", "2", "258"}));
        addCase("audio beyond functions", 1, 2, 18, {7, 2, 1, 2}, expect("Audio Player", 1, 2, {}));
        // The first parameter is shown bare and the second not at all, though it is 9. The time 0
        // * 256 + 90 follows in the third place.
        addCase("reverse", 1, 2, 19, {1, 9, 0, 90}, expect("Reverse Control", 1, 2, {"1", na, "1:30(Running Time(mm:ss))"}));
        addCase("security", 1, 2, 20, {1, 1}, expect("Security Module", 1, 2, {"1(Area NO.)", "Vacation"}));
        addCase("upb channel", 1, 2, 112, {10, 2, 80, 5},
                expect("UPB Channel", 1, 2, {"10(UID)", "2(Channel NO.)", "80(Level)", "5(Fade)"}));
        addCase("upb go to level", 1, 2, 113, {6, 1, 80, 2},
                expect("UPB Scene", 1, 2, {"6(Scene ID)", "Go To Level", "80(Level)", "2(Fade)"}));
        // Type 11 has a name in the sensor numbering only. Here it falls back to the number with
        // raw parameters, and the next case shows the same for a type known only to the general
        // numbering.
        addCase("kind 11 has no row", 1, 2, 11, {1, 2, 3, 4}, expect("11", 1, 2, {"1", "2", "3", "4"}));
        addCase("modbus is general only", 1, 2, 115, {1, 2, 3, 4}, expect("115", 1, 2, {"1", "2", "3", "4"}));
    }

    // Reads the editors' texts only, and is the one of the three numbering tests that passes the
    // row's device type on.
    void inputNumbering()
    {
        QFETCH(int, deviceType);
        QFETCH(EasyCommand, value);
        QFETCH(Texts, texts);
        QCOMPARE(editorTexts(2, deviceType, value), texts);
    }

    void sensorNumbering_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<EasyCommand>("value");
        QTest::addColumn<Texts>("texts");
        const QString na = QStringLiteral("N/A");

        // The last two parameters are 6 and 7 on purpose: a scene has no use for them and they
        // must come out as "N/A".
        addCase("scene", 2, 3, 0, {4, 5, 6, 7}, expect("Scene Switch", 2, 3, {"4(Area NO.)", "5(Scene NO.)"}));
        addCase("sequence", 2, 3, 1, {4, 5}, expect("Sequence Switch", 2, 3, {"4(Area NO.)", "5(Sequene NO.)"}));
        addCase("universal has no time", 2, 3, 2, {1, 0, 30},
                expect("Universal Switch", 2, 3, {"1(Switch NO.)", "Off(Switch Status)"}));
        addCase("invalid", 2, 3, 3, {1, 2}, expect("Invalid Switch", 2, 3, {"1", "2"}));
        // 1 * 256 + 0 is 256 seconds, shown as 4:16. Here the high byte alone makes the time, so
        // swapped bytes would give 0:1.
        addCase("channel", 2, 3, 4, {1, 20, 1, 0},
                expect("Single Channel Lighting", 2, 3, {"1(Channel NO.)", "20(Intensity %)", "4:16(Running Time(mm:ss))"}));
        addCase("broadcast scene", 2, 3, 5, {0, 5}, expect("Broadcast Scene", 2, 3, {"All Areas", "5(Scene NO.)"}));
        addCase("broadcast channel", 2, 3, 6, {0, 5, 0, 5},
                expect("Broadcast Channel", 2, 3, {"All Channels", "5(Intensity %)", "0:5(Running Time(mm:ss))"}));
        addCase("curtain", 2, 3, 7, {1, 2}, expect("Curtain Switch", 2, 3, {"1(Switch NO.)", "Off(Switch Status)"}));
        // This type has a name but no labels for its parameters, so the first two are shown as
        // bare numbers and the others as "N/A".
        addCase("broadcast curtain", 2, 3, 11, {1, 2}, expect("Broadcast Curtain", 2, 3, {"1", "2"}));
        addCase("infrared is inputs only", 2, 3, 12, {2, 100, 0, 180}, expect("12", 2, 3, {"2", "100", "0", "180"}));
        addCase("sms", 2, 3, 13, {0, 1}, expect("SMS Control", 2, 3, {"Invalid", "1(NO.)"}));
        addCase("panel fan speed", 2, 3, 14, {5, 0}, expect("Panel Control", 2, 3, {"AC FAN Speed", "Auto(FAN Speed)"}));
        // The security module is type 17 here, 20 in the input numbering and 102 in the general
        // one, so a type number means little without its policy.
        addCase("security", 2, 3, 17, {1, 10}, expect("Security Module", 2, 3, {"1(Area NO.)", "Slient Panic"}));
        addCase("source", 2, 3, 18, {1, 10, 4}, expect("Audio Player", 2, 3, {"Source Control", "CO-AXIAL", "4(ZONE NO.)"}));
        addCase("volume reduce", 2, 3, 18, {5, 3, 1}, expect("Audio Player", 2, 3, {"Volume Control", "BASS", "Reduce VOL"}));
        addCase("reverse", 2, 3, 19, {1, 2, 0, 90}, expect("Reverse Control", 2, 3, {"1", na, "1:30(Running Time(mm:ss))"}));
        addCase("upb channel", 2, 3, 112, {10, 2, 80, 5},
                expect("UPB Channel", 2, 3, {"10(UID)", "2(Channel NO.)", "80(Level)", "5(Fade)"}));
        addCase("upb scene", 2, 3, 113, {4, 0, 0, 3},
                expect("UPB Scene", 2, 3, {"4(Scene ID)", "Scene", "Deactivate", "3(Fade)"}));
        addCase("no row", 2, 3, 20, {1, 2, 3, 4}, expect("20", 2, 3, {"1", "2", "3", "4"}));
    }

    // The editors' texts and the rows of the older record layout agree.
    void sensorNumbering()
    {
        QFETCH(EasyCommand, value);
        QFETCH(Texts, texts);
        QCOMPARE(editorTexts(3, 0, value), texts);

        ThreadTableWidget table(0, 8);
        // The older layout: number, subnet, device, the four parameters, and the type in the last
        // byte. The number 1 with an offset of 1 is shown as "2".
        const uchar record[8] = {1, value.subnetId, value.deviceId, value.prm1,
                                 value.prm2, value.prm3, value.prm4, value.type};
        appendCommandRowPolicy3(&table, record, 1);
        QCOMPARE(table.QTableWidget::rowCount(), 1);
        QCOMPARE(rowTexts(&table, 0), QStringList{"2"} + texts);
    }

    void otherPoliciesWriteNothing_data()
    {
        QTest::addColumn<int>("policy");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("negative") << -1;
    }

    void otherPoliciesWriteNothing()
    {
        QFETCH(int, policy);
        // The texts start with known letters, so a policy that writes even an empty string or
        // "N/A" is noticed. The command itself is a plain scene of the general numbering, which
        // leaves the policy as the only reason for writing nothing.
        const Texts before = {"a", "b", "c", "d", "e", "f", "g"};
        QString texts[7];
        for (int i = 0; i < 7; ++i)
            texts[i] = before[i];
        easyCommandTexts(policy, 0, command(1, 2, 85, 1, 2, 3, 4), &texts[0], &texts[1], &texts[2], &texts[3],
                         &texts[4], &texts[5], &texts[6]);
        QCOMPARE(Texts(std::begin(texts), std::end(texts)), before);
    }

    void numberColumn_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("useLabel");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        // With useLabel set the label is shown as it is and the number plays no part, or this row
        // would show 10.
        QTest::newRow("label") << 9 << 1 << true << "Key 3" << "Key 3";
        QTest::newRow("counted from 1") << 0 << 1 << false << "Key 3" << "1";
        QTest::newRow("counted from 0") << 0 << 0 << false << "" << "0";
        // The offset may be negative, and the sum may be as well: 3 - 5 is -2.
        QTest::newRow("negative base") << 3 << -5 << false << "" << "-2";
        // The number is one byte in the record, but the sum is not cut to a byte: 255 + 1 shows as
        // 256 and not as 0.
        QTest::newRow("beyond a byte") << 255 << 1 << false << "" << "256";
    }

    void numberColumn()
    {
        QFETCH(int, number);
        QFETCH(int, offset);
        QFETCH(bool, useLabel);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        ThreadTableWidget table(0, 8);
        const uchar record[8] = {uchar(number), 85, 1, 2, 3, 4, 0, 0};
        appendCommandRow(&table, record, offset, useLabel, label);
        QCOMPARE(rowTexts(&table, 0).value(0), shown);
        // The way the first column is filled must not shift the others, so the type is checked to
        // be in the second one still.
        QCOMPARE(rowTexts(&table, 0).value(1), QStringLiteral("Scene Switch"));
    }

    // Both append functions must return without adding a row when either the table or the record
    // is null. A failure on the null table would end the whole test program, not just this test.
    void missingTableOrRecordIsIgnored()
    {
        const uchar record[8] = {};
        appendCommandRow(nullptr, record, 0, false, QString());
        appendCommandRowPolicy3(nullptr, record, 0);
        ThreadTableWidget table(0, 8);
        appendCommandRow(&table, nullptr, 0, false, QString());
        appendCommandRowPolicy3(&table, nullptr, 0);
        QCOMPARE(table.QTableWidget::rowCount(), 0);
    }

    // A job appends many rows of both layouts; the table shows them in the
    // order appended, after the rows that were already there.
    void rowsFromAJobKeepTheirOrder()
    {
        ThreadTableWidget table(0, 8);
        // This row is appended before the job starts, so it has to stay in row 0 whatever the job
        // adds.
        const uchar first[8] = {0, 89, 1, 2, 3, 100, 0, 5};
        appendCommandRow(&table, first, 0, true, QStringLiteral("first"));

        // More than 256, so that uchar(i) wraps within the run and the checks below have to allow
        // for it.
        const int count = 300;
        int countSeenByJob = 0;
        // The job reaches table, count and countSeenByJob by reference, so they are declared out
        // here and live on after it. It makes no checks itself; they follow once it has returned
        // true.
        QVERIFY(TestEnv::runJob([&]() {
            for (int i = 0; i < count; ++i) {
                // The two layouts take turns. Type 85 in one and type 0 in the other are both a
                // scene, so rows of either kind show the same texts and can be checked by one
                // loop.
                if (i % 2 == 0) {
                    const uchar record[8] = {uchar(i), 85, 1, 2, uchar(i), 3, 0, 0};
                    appendCommandRow(&table, record, 1000, false, QString());
                } else {
                    const uchar record[8] = {uchar(i), 1, 2, uchar(i), 3, 0, 0, 0};
                    appendCommandRowPolicy3(&table, record, 1000);
                }
            }
            // Asked from within the job, after its last append. The answer has to include the rows
            // just added and the one from before, 301 in all, even though the widget belongs to
            // the main thread.
            countSeenByJob = table.rowCount();
            return true;
        }));
        // Lets work still queued for the main thread run before the widget itself is read.
        QCoreApplication::processEvents();

        QCOMPARE(countSeenByJob, count + 1);
        QCOMPARE(table.QTableWidget::rowCount(), count + 1);
        QCOMPARE(rowTexts(&table, 0).value(0), QStringLiteral("first"));
        for (int i = 0; i < count; ++i) {
            const QStringList texts = rowTexts(&table, i + 1);
            // The record's number is one byte, so row i shows its low 8 bits plus 1000: i = 255
            // gives 1255, i = 256 starts again at 1000, and the last, 299, gives 1043. A row out
            // of place would show the wrong number here.
            QCOMPARE(texts.value(0), QString::number((i & 0xFF) + 1000));
            QCOMPARE(texts.value(1), QStringLiteral("Scene Switch"));
            QCOMPARE(texts.value(4), QStringLiteral("%1(Area NO.)").arg(i & 0xFF));
            QCOMPARE(texts.value(5), QStringLiteral("3(Scene NO.)"));
        }
    }
};

// The tables are real widgets, so this main function has to create a full QApplication and not
// just the core one.
QTEST_MAIN(TestCommandTexts)
#include "tst_commandtexts.moc"
