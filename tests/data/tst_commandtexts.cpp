// The texts of command rows in the three command numberings, and the order of
// rows appended from a job.
#include "commandtexts.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "workingschema.h"

#include <QtTest>

namespace {

using Texts = QStringList; // type, subnet, device, p1, p2, p3, p4

// The reference rows the texts are read from, as start-up writes them.
struct Row
{
    int policy;
    int index;
    int value;
    QString item;
};

QVector<Row> fntTypeRows(QVector<int> *flags)
{
    const QStringList names1 = {"Invalid Switch", "Scene Switch", "Sequence Switch", "Universal Switch",
                                "Single Channel Lighting", "Curtain Switch", "SMS Control", "Panel Control",
                                "Broadcast Scene", "Broadcast Channel", "Security Module", "Audio Player",
                                "UPB Channel", "UPB Scene", "Modbus Coil", "Modbus Holding Register", "Dim Up",
                                "Dim Down", "HSB RGB"};
    const QVector<int> values1 = {0, 85, 86, 88, 89, 92, 94, 95, 85, 89, 102, 103, 112, 113, 115, 116, 117, 118, 121};
    const QStringList names2 = {"Invalid Switch", "Sequence Switch", "Universal Switch", "Scene Switch",
                                "Single Channel Lighting", "Broadcast Scene", "Broadcast Channel", "Curtain Switch",
                                "Infrared Control", "SMS Control", "Panel Control", "Audio Player",
                                "Reverse Control", "Security Module", "UPB Channel", "UPB Scene"};
    const QVector<int> values2 = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 18, 19, 20, 112, 113};
    const QStringList names3 = {"Scene Switch", "Sequence Switch", "Universal Switch", "Invalid Switch",
                                "Single Channel Lighting", "Broadcast Scene", "Broadcast Channel", "Curtain Switch",
                                "Broadcast Curtain", "SMS Control", "Panel Control", "Security Module",
                                "Audio Player", "Reverse Control", "UPB Channel", "UPB Scene"};
    const QVector<int> values3 = {0, 1, 2, 3, 4, 5, 6, 7, 11, 13, 14, 17, 18, 19, 112, 113};
    QVector<Row> rows;
    for (int i = 0; i < names1.size(); ++i) {
        rows.append({1, i, values1[i], names1[i]});
        flags->append(i == 8 || i == 9 ? 1 : 0);
    }
    for (int i = 0; i < names2.size(); ++i) {
        rows.append({2, i, values2[i], names2[i]});
        flags->append(0);
    }
    for (int i = 0; i < names3.size(); ++i) {
        rows.append({3, i, values3[i], names3[i]});
        flags->append(0);
    }
    return rows;
}

QVector<Row> fntPrm1Rows()
{
    QVector<Row> rows;
    const QStringList names1 = {"Invalid", "Message", "Remote"};
    for (int i = 0; i < names1.size(); ++i)
        rows.append({1, i, i, names1[i]});
    QStringList names2 = {"Invalid", "IR Receiver", "Lock Key Of Panel", "AC Power", "AC Cooling Setpoint",
                          "AC FAN Speed", "AC Mode", "AC Heating Setpoint", "AC Auto Setpoint",
                          "Rise Temperature", "Reduce Temperature", "LCD Backlight", "Lock AC Page",
                          "LCD Backlight New", "LCD Status Light", "Lock Button", "Lock Page",
                          "Control Button Status", "Control Button", "Dry Temperature", "Floor Heating Power",
                          "Floor Heating Mode", "Goto Page", "AC FAN Temperature", "Floor Heating Setpoint"};
    for (int ac = 1; ac <= 8; ++ac)
        names2 << QStringLiteral("Panel AC %1").arg(ac);
    names2 << "Panel AC All" << "Panel Heat 1" << "Panel Heat 2" << "Panel Heat All";
    for (int i = 0; i < names2.size(); ++i)
        rows.append({2, i, i, names2[i]});
    rows.append({2, 37, 45, "Panel AC x"});
    rows.append({2, 38, 46, "Panel FH x"});
    const QStringList names3 = {"Source Control", "Play Mode", "Play List/Radio Channel", "Play Control",
                                "Volume Control", "Play Specify Song"};
    for (int i = 0; i < names3.size(); ++i)
        rows.append({3, i, i + 1, names3[i]});
    return rows;
}

// Rows of (policy, value, item) lists, index counted within the policy.
void appendList(QVector<Row> &rows, int policy, const QVector<QPair<int, QString>> &items)
{
    for (int i = 0; i < items.size(); ++i)
        rows.append({policy, i, items[i].first, items[i].second});
}

QVector<Row> comp2Rows()
{
    QVector<Row> rows;
    appendList(rows, 1, {{0, "Off"}, {255, "On"}});
    appendList(rows, 2, {{0, "Stop"}, {1, "On"}, {2, "Off"}});
    QVector<QPair<int, QString>> degrees;
    for (int c = 0; c <= 60; ++c)
        degrees.append({c, QStringLiteral("%1°C").arg(c)});
    appendList(rows, 3, degrees);
    appendList(rows, 4, {{0, "Auto"}, {1, "High"}, {2, "Medium"}, {3, "Low"}});
    appendList(rows, 5, {{0, "Cool"}, {1, "Heat"}, {2, "FAN"}, {3, "Auto"}, {4, "Dry"}});
    appendList(rows, 6, {{1, "Normal"}, {2, "Day"}, {3, "Night"}, {4, "Away"}, {5, "Auto"}});
    appendList(rows, 7, {{1, "Vacation"}, {2, "Away"}, {3, "Night"}, {4, "Night With Guest"}, {5, "Day"},
                         {6, "Off/Disarm"}, {7, "Emergency"}, {8, "Fire"}, {9, "Panic"}, {10, "Slient Panic"}});
    appendList(rows, 8, {{1, "SD CARD"}, {2, "AUX1"}, {3, "WIFI/FTP"}, {4, "FM RADIO"}, {7, "AUX2"}, {8, "USB"},
                         {9, "OPT"}, {10, "CO-AXIAL"}});
    appendList(rows, 9, {{1, "No Repeat"}, {2, "Repeat Song"}, {3, "Continued"}, {4, "Repeat All"}});
    appendList(rows, 10, {{1, "PREV Play List"}, {2, "Next Play List"}, {3, "Specify Play List No"},
                          {4, "PREV Radio Channel"}, {5, "Next Radio Channel"}, {6, "Specify Radio Channel"}});
    appendList(rows, 11, {{1, "PREV Song"}, {2, "Next Song"}, {3, "Play"}, {4, "Stop"}});
    appendList(rows, 12, {{1, "VOL"}, {2, "TREBLE"}, {3, "BASS"}});
    appendList(rows, 13, {{3, "AC Power"}, {4, "Set Temperature"}, {5, "AC Speed"}, {6, "AC Mode"}, {9, "Rise"},
                          {10, "Reduce"}});
    appendList(rows, 14, {{20, "Floor Heater Power"}, {24, "Set Temperature"}});
    appendList(rows, 15, {{3, "Floor Heater Power"}, {4, "Set Temperature"}, {9, "Rise"}, {10, "Reduce"}});
    return rows;
}

QVector<Row> comp3Rows()
{
    QVector<Row> rows;
    appendList(rows, 1, {{0, "Invalid"}, {1, "Valid"}});
    appendList(rows, 2, {{1, "Reduce VOL"}, {2, "Raise VOL"}});
    QVector<QPair<int, QString>> zones;
    for (int zone = 0; zone < 4; ++zone) {
        const QString name = QStringLiteral("Zone%1 ").arg(zone + 1);
        zones << qMakePair(zone * 10 + 1, name + "Reduce VOL") << qMakePair(zone * 10 + 2, name + "Raise VOL")
              << qMakePair(zone * 10 + 3, name + "VOL Value") << qMakePair(zone * 10 + 4, name + "Mute");
    }
    appendList(rows, 3, zones);
    QVector<QPair<int, QString>> levels;
    for (int i = 0; i < 80; ++i)
        levels.append({79 - i, QStringLiteral("VOL:%1%").arg(qRound(i * 100.0 / 79))});
    appendList(rows, 4, levels);
    appendList(rows, 5, {{1, "OFF"}, {0, "ON"}});
    QVector<QPair<int, QString>> resend = {{0, "Close"}};
    for (int times = 1; times <= 20; ++times)
        resend.append({times, QString::number(times)});
    resend.append({187, "Open"});
    appendList(rows, 6, resend);
    return rows;
}

bool createFixture()
{
    for (const QString &table : {QStringLiteral("tbl_fnt_type"), QStringLiteral("tbl_fnt_prm1"),
                                 QStringLiteral("tbl_comp2_item"), QStringLiteral("tbl_comp3_item")}) {
        const QString create = createTableStatement(table);
        if (create.isEmpty() || !workDatabase.execDML(create))
            return false;
    }
    return workDatabase.transaction([]() {
        QVector<int> flags;
        const QVector<Row> types = fntTypeRows(&flags);
        for (int i = 0; i < types.size(); ++i) {
            const Row &row = types[i];
            if (!workDatabase.execDML(
                    QStringLiteral("insert into tbl_fnt_type([index],flag,value,item,policy) values(?,?,?,?,?)"),
                    {row.index, flags[i], row.value, row.item, row.policy}))
                return false;
        }
        const QVector<QPair<QString, QVector<Row>>> lists = {{"tbl_fnt_prm1", fntPrm1Rows()},
                                                             {"tbl_comp2_item", comp2Rows()},
                                                             {"tbl_comp3_item", comp3Rows()}};
        for (const auto &list : lists) {
            for (const Row &row : list.second) {
                if (!workDatabase.execDML(
                        QStringLiteral("insert into %1(policy,[index],value,item) values(?,?,?,?)").arg(list.first),
                        {row.policy, row.index, row.value, row.item}))
                    return false;
            }
        }
        return true;
    });
}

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
    QString texts[7];
    easyCommandTexts(policy, deviceType, value, &texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5],
                     &texts[6]);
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
    Texts texts = {type, QString::number(subnet), QString::number(device)};
    for (int i = 0; i < 4; ++i)
        texts << (i < params.size() ? params[i] : QStringLiteral("N/A"));
    return texts;
}

void addCase(const char *name, int subnet, int device, int type, QVector<int> params, const Texts &texts,
             int deviceType = 0)
{
    params.resize(4);
    QTest::newRow(name) << deviceType << command(subnet, device, type, params[0], params[1], params[2], params[3])
                        << texts;
}

} // namespace

class TestCommandTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<EasyCommand>();
        const QString home = TestEnv::isolate();
        workDatabase.setDatabaseName(home + QStringLiteral("/texts.db3"));
        QVERIFY(createFixture());
    }

    void cleanupTestCase() { workDatabase.close(); }

    void generalNumbering_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<EasyCommand>("value");
        QTest::addColumn<Texts>("texts");
        const QString na = QStringLiteral("N/A");

        addCase("invalid", 1, 2, 0, {5, 6}, expect("Invalid Switch", 1, 2, {"5", "6"}));
        addCase("unknown type", 1, 2, 200, {9, 8, 7, 6}, expect("Invalid Switch", 1, 2, {"9", "8"}));
        addCase("scene", 1, 2, 85, {7, 3}, expect("Scene Switch", 1, 2, {"7(Area NO.)", "3(Scene NO.)"}));
        addCase("broadcast scene", 1, 2, 85, {255, 3}, expect("Broadcast Scene", 1, 2, {"All Areas", "3(Scene NO.)"}));
        addCase("sequence", 1, 2, 86, {1, 4}, expect("Sequence Switch", 1, 2, {"1(Area NO.)", "4(Sequence NO.)"}));
        addCase("universal off", 1, 2, 88, {2, 0, 30},
                expect("Universal Switch", 1, 2, {"2(Switch NO.)", "Off(Switch Status)", "30(Second)"}));
        addCase("universal 255 has no broadcast", 1, 2, 88, {255, 9, 0},
                expect("Universal Switch", 1, 2, {"255(Switch NO.)", "On(Switch Status)", "0(Second)"}));
        addCase("channel", 1, 2, 89, {3, 50, 0, 65},
                expect("Single Channel Lighting", 1, 2,
                       {"3(Channel NO.)", "50(Intensity %)", "1:5(Running Time(mm:ss))"}));
        addCase("channel an hour", 1, 2, 89, {3, 50, 14, 16},
                expect("Single Channel Lighting", 1, 2,
                       {"3(Channel NO.)", "50(Intensity %)", "60:0(Running Time(mm:ss))"}));
        addCase("broadcast channel", 1, 2, 89, {255, 100, 0, 0},
                expect("Broadcast Channel", 1, 2, {"All Channels", "100(Intensity %)", "0:0(Running Time(mm:ss))"}));
        addCase("curtain", 1, 2, 92, {1, 1}, expect("Curtain Switch", 1, 2, {"1(Switch NO.)", "On(Switch Status)"}));
        addCase("curtain without row", 1, 2, 92, {1, 5}, expect("Curtain Switch", 1, 2, {"1(Switch NO.)", na}));
        addCase("sms", 1, 2, 94, {1, 9}, expect("SMS Control", 1, 2, {"Message", "9(NO.)"}));
        addCase("panel AC x", 1, 2, 95, {45, 3, 4, 25},
                expect("Panel Control", 1, 2, {"Panel AC x", "3(AC NO.)", "Set Temperature", "25°C(Temperature)"}));
        addCase("panel AC x mode", 1, 2, 95, {45, 1, 6, 1},
                expect("Panel Control", 1, 2, {"Panel AC x", "1(AC NO.)", "AC Mode", "Heat(Mode)"}));
        addCase("panel AC x unknown function", 1, 2, 95, {45, 1, 7, 1},
                expect("Panel Control", 1, 2, {"Panel AC x", "1(AC NO.)", na, na}));
        addCase("panel setpoint", 1, 2, 95, {4, 24},
                expect("Panel Control", 1, 2, {"AC Cooling Setpoint", "24°C(Temperature)"}));
        addCase("panel without row", 1, 2, 95, {99, 1, 2, 3}, expect("Panel Control", 1, 2, {}));
        addCase("panel invalid", 1, 2, 95, {0, 1, 2, 3}, expect("Panel Control", 1, 2, {"Invalid"}));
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
        addCase("panel AC 1 speed", 1, 2, 95, {25, 5, 2},
                expect("Panel Control", 1, 2, {"Panel AC 1", "AC Speed", "Medium(FAN Speed)"}));
        addCase("panel AC all power", 1, 2, 95, {33, 3, 1},
                expect("Panel Control", 1, 2, {"Panel AC All", "AC Power", "On(Switch Status)"}));
        addCase("panel heat setpoint", 1, 2, 95, {34, 24, 22},
                expect("Panel Control", 1, 2, {"Panel Heat 1", "Set Temperature", "22°C(Temperature)"}));
        addCase("panel heat all power", 1, 2, 95, {36, 20, 0},
                expect("Panel Control", 1, 2, {"Panel Heat All", "Floor Heater Power", "Off(Switch Status)"}));
        addCase("panel FH x rise", 1, 2, 95, {46, 2, 9, 3},
                expect("Panel Control", 1, 2, {"Panel FH x", "2(FH NO.)", "Rise", "3"}));
        addCase("panel FH x without function", 1, 2, 95, {46, 2, 5, 3},
                expect("Panel Control", 1, 2, {"Panel FH x", "2(FH NO.)", na, na}));
        addCase("security", 1, 2, 102, {2, 6}, expect("Security Module", 1, 2, {"2(Area NO.)", "Off/Disarm"}));
        addCase("volume of zone", 1, 2, 103, {5, 1, 13, 60},
                expect("Audio Player", 1, 2, {"Volume Control", "VOL", "Zone2 VOL Value", "VOL:24%"}));
        addCase("volume raise", 1, 2, 103, {5, 2, 2, 0},
                expect("Audio Player", 1, 2, {"Volume Control", "TREBLE", "Raise VOL", na}));
        addCase("volume reduce", 1, 2, 103, {5, 3, 1}, expect("Audio Player", 1, 2, {"Volume Control", "BASS", "Reduce VOL"}));
        addCase("zone mute", 1, 2, 103, {5, 1, 4, 1},
                expect("Audio Player", 1, 2, {"Volume Control", "VOL", "Zone1 Mute", "OFF"}));
        addCase("source", 1, 2, 103, {1, 8, 2}, expect("Audio Player", 1, 2, {"Source Control", "USB", "2(ZONE NO.)"}));
        addCase("play mode", 1, 2, 103, {2, 4}, expect("Audio Player", 1, 2, {"Play Mode", "Repeat All"}));
        addCase("play list", 1, 2, 103, {3, 3, 7},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Specify Play List No", "7"}));
        addCase("next play list", 1, 2, 103, {3, 2, 7},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Next Play List"}));
        addCase("play control", 1, 2, 103, {4, 3, 1}, expect("Audio Player", 1, 2, {"Play Control", "Play", "1(ZONE NO.)"}));
        addCase("song", 1, 2, 103, {6, 2, 1, 2}, expect("Audio Player", 1, 2, {"Play Specify Song", "2", "258"}));
        addCase("audio without row", 1, 2, 103, {9, 1, 1, 1}, expect("Audio Player", 1, 2, {}));
        addCase("upb channel", 1, 2, 112, {10, 2, 80, 5},
                expect("UPB Channel", 1, 2, {"10(UID)", "2(Channel NO.)", "80(Level)", "5(Fade)"}));
        addCase("upb scene activate", 1, 2, 113, {4, 0, 1, 3},
                expect("UPB Scene", 1, 2, {"4(Scene ID)", "Scene", "Activate", "3(Fade)"}));
        addCase("upb scene other state", 1, 2, 113, {4, 0, 7, 3},
                expect("UPB Scene", 1, 2, {"4(Scene ID)", "Scene", na, "3(Fade)"}));
        addCase("upb go to level", 1, 2, 113, {4, 1, 80, 2},
                expect("UPB Scene", 1, 2, {"4(Scene ID)", "Go To Level", "80(Level)", "2(Fade)"}));
        addCase("upb other operation", 1, 2, 113, {4, 2, 80, 2}, expect("UPB Scene", 1, 2, {"4(Scene ID)"}));
        addCase("modbus coil", 3, 7, 115, {1, 2, 1},
                Texts{"Modbus Coil", "3(IPPort DevID)", "7(Modbus DevID)", "258(Address NO.)", "On(Switch Status)",
                      na, na});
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
        QFETCH(EasyCommand, value);
        QFETCH(Texts, texts);
        QCOMPARE(editorTexts(1, 0, value), texts);

        ThreadTableWidget table(0, 8);
        const uchar record[8] = {4, value.type, value.subnetId, value.deviceId,
                                 value.prm1, value.prm2, value.prm3, value.prm4};
        appendCommandRow(&table, record, 1, false, QString());
        QCOMPARE(table.QTableWidget::rowCount(), 1);
        QCOMPARE(rowTexts(&table, 0), QStringList{"5"} + texts);
    }

    void inputNumbering_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<EasyCommand>("value");
        QTest::addColumn<Texts>("texts");
        const QString na = QStringLiteral("N/A");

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
        addCase("stored broadcast scene", 1, 2, 5, {7, 4}, expect("Broadcast Scene", 1, 2, {"All Areas", "4(Scene NO.)"}));
        addCase("stored broadcast channel", 1, 2, 6, {7, 4, 0, 0},
                expect("Broadcast Channel", 1, 2, {"All Channels", "4(Intensity %)", "0:0(Running Time(mm:ss))"}));
        addCase("sequence", 1, 2, 1, {1, 4}, expect("Sequence Switch", 1, 2, {"1(Area NO.)", "4(Sequene NO.)"}));
        addCase("universal has no time", 1, 2, 2, {1, 1, 30},
                expect("Universal Switch", 1, 2, {"1(Switch NO.)", "On(Switch Status)"}));
        addCase("curtain", 1, 2, 7, {2, 0}, expect("Curtain Switch", 1, 2, {"2(Switch NO.)", "Stop(Switch Status)"}));
        addCase("infrared", 1, 2, 12, {2, 100, 0, 180},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", "3(Resend Times)"}));
        addCase("infrared close", 1, 2, 12, {2, 100, 0, 0},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", "Close(Resend Times)"}));
        addCase("infrared open", 1, 2, 12, {2, 100, 43, 212},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", "Open(Resend Times)"}));
        addCase("infrared without row", 1, 2, 12, {2, 100, 5, 220},
                expect("Infrared Control", 1, 2, {"2(Group NO.)", "100(Group Value)", na}));
        addCase("sms", 1, 2, 13, {2, 5}, expect("SMS Control", 1, 2, {"Remote", "5(NO.)"}));
        addCase("panel AC x", 1, 2, 14, {45, 3, 4, 25},
                expect("Panel Control", 1, 2, {"Panel AC x", "3(AC NO.)", "Set Temperature", "25°C(Temperature)"}));
        addCase("panel without row", 1, 2, 14, {99, 3, 4, 25}, expect("Panel Control", 1, 2, {}));
        addCase("play list", 1, 2, 18, {3, 3, 0, 120},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Specify Play List No", "2"}));
        addCase("radio channel", 1, 2, 18, {3, 6, 1, 44},
                expect("Audio Player", 1, 2, {"Play List/Radio Channel", "Specify Radio Channel", "5"}));
        addCase("volume raise", 1, 2, 18, {5, 2, 2}, expect("Audio Player", 1, 2, {"Volume Control", "TREBLE", "Raise VOL"}));
        addCase("volume without row", 1, 2, 18, {5, 2, 9}, expect("Audio Player", 1, 2, {"Volume Control", "TREBLE"}));
        addCase("volume of zone", 1, 2, 18, {5, 1, 33, 0},
                expect("Audio Player", 1, 2, {"Volume Control", "VOL", "Zone4 VOL Value", "VOL:100%"}));
        addCase("play mode", 1, 2, 18, {2, 1, 5, 5}, expect("Audio Player", 1, 2, {"Play Mode", "No Repeat"}));
        addCase("song", 1, 2, 18, {6, 2, 1, 2}, expect("Audio Player", 1, 2, {"Play Specify Song", "2", "258"}));
        addCase("audio beyond functions", 1, 2, 18, {7, 2, 1, 2}, expect("Audio Player", 1, 2, {}));
        addCase("reverse", 1, 2, 19, {1, 9, 0, 90}, expect("Reverse Control", 1, 2, {"1", na, "1:30(Running Time(mm:ss))"}));
        addCase("security", 1, 2, 20, {1, 1}, expect("Security Module", 1, 2, {"1(Area NO.)", "Vacation"}));
        addCase("upb channel", 1, 2, 112, {10, 2, 80, 5},
                expect("UPB Channel", 1, 2, {"10(UID)", "2(Channel NO.)", "80(Level)", "5(Fade)"}));
        addCase("upb go to level", 1, 2, 113, {6, 1, 80, 2},
                expect("UPB Scene", 1, 2, {"6(Scene ID)", "Go To Level", "80(Level)", "2(Fade)"}));
        addCase("kind 11 has no row", 1, 2, 11, {1, 2, 3, 4}, expect("Invalid Switch", 1, 2, {}));
        addCase("modbus is general only", 1, 2, 115, {1, 2, 3, 4}, expect("Invalid Switch", 1, 2, {}));
    }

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

        addCase("scene", 2, 3, 0, {4, 5, 6, 7}, expect("Scene Switch", 2, 3, {"4(Area NO.)", "5(Scene NO.)"}));
        addCase("sequence", 2, 3, 1, {4, 5}, expect("Sequence Switch", 2, 3, {"4(Area NO.)", "5(Sequene NO.)"}));
        addCase("universal has no time", 2, 3, 2, {1, 0, 30},
                expect("Universal Switch", 2, 3, {"1(Switch NO.)", "Off(Switch Status)"}));
        addCase("invalid", 2, 3, 3, {1, 2}, expect("Invalid Switch", 2, 3, {"1", "2"}));
        addCase("channel", 2, 3, 4, {1, 20, 1, 0},
                expect("Single Channel Lighting", 2, 3, {"1(Channel NO.)", "20(Intensity %)", "4:16(Running Time(mm:ss))"}));
        addCase("broadcast scene", 2, 3, 5, {0, 5}, expect("Broadcast Scene", 2, 3, {"All Areas", "5(Scene NO.)"}));
        addCase("broadcast channel", 2, 3, 6, {0, 5, 0, 5},
                expect("Broadcast Channel", 2, 3, {"All Channels", "5(Intensity %)", "0:5(Running Time(mm:ss))"}));
        addCase("curtain", 2, 3, 7, {1, 2}, expect("Curtain Switch", 2, 3, {"1(Switch NO.)", "Off(Switch Status)"}));
        addCase("broadcast curtain", 2, 3, 11, {1, 2}, expect("Broadcast Curtain", 2, 3, {"1", "2"}));
        addCase("infrared is inputs only", 2, 3, 12, {2, 100, 0, 180}, expect("Invalid Switch", 2, 3, {}));
        addCase("sms", 2, 3, 13, {0, 1}, expect("SMS Control", 2, 3, {"Invalid", "1(NO.)"}));
        addCase("panel fan speed", 2, 3, 14, {5, 0}, expect("Panel Control", 2, 3, {"AC FAN Speed", "Auto(FAN Speed)"}));
        addCase("security", 2, 3, 17, {1, 10}, expect("Security Module", 2, 3, {"1(Area NO.)", "Slient Panic"}));
        addCase("source", 2, 3, 18, {1, 10, 4}, expect("Audio Player", 2, 3, {"Source Control", "CO-AXIAL", "4(ZONE NO.)"}));
        addCase("volume reduce", 2, 3, 18, {5, 3, 1}, expect("Audio Player", 2, 3, {"Volume Control", "BASS", "Reduce VOL"}));
        addCase("reverse", 2, 3, 19, {1, 2, 0, 90}, expect("Reverse Control", 2, 3, {"1", na, "1:30(Running Time(mm:ss))"}));
        addCase("upb channel", 2, 3, 112, {10, 2, 80, 5},
                expect("UPB Channel", 2, 3, {"10(UID)", "2(Channel NO.)", "80(Level)", "5(Fade)"}));
        addCase("upb scene", 2, 3, 113, {4, 0, 0, 3},
                expect("UPB Scene", 2, 3, {"4(Scene ID)", "Scene", "Deactivate", "3(Fade)"}));
        addCase("no row", 2, 3, 20, {1, 2, 3, 4}, expect("Invalid Switch", 2, 3, {}));
    }

    // The editors' texts and the rows of the older record layout agree.
    void sensorNumbering()
    {
        QFETCH(EasyCommand, value);
        QFETCH(Texts, texts);
        QCOMPARE(editorTexts(3, 0, value), texts);

        ThreadTableWidget table(0, 8);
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
        QTest::newRow("label") << 9 << 1 << true << "Key 3" << "Key 3";
        QTest::newRow("counted from 1") << 0 << 1 << false << "Key 3" << "1";
        QTest::newRow("counted from 0") << 0 << 0 << false << "" << "0";
        QTest::newRow("negative base") << 3 << -5 << false << "" << "-2";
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
        QCOMPARE(rowTexts(&table, 0).value(1), QStringLiteral("Scene Switch"));
    }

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
        const uchar first[8] = {0, 89, 1, 2, 3, 100, 0, 5};
        appendCommandRow(&table, first, 0, true, QStringLiteral("first"));

        const int count = 300;
        int countSeenByJob = 0;
        QVERIFY(TestEnv::runJob([&]() {
            for (int i = 0; i < count; ++i) {
                if (i % 2 == 0) {
                    const uchar record[8] = {uchar(i), 85, 1, 2, uchar(i), 3, 0, 0};
                    appendCommandRow(&table, record, 1000, false, QString());
                } else {
                    const uchar record[8] = {uchar(i), 1, 2, uchar(i), 3, 0, 0, 0};
                    appendCommandRowPolicy3(&table, record, 1000);
                }
            }
            countSeenByJob = table.rowCount();
            return true;
        }));
        QCoreApplication::processEvents();

        QCOMPARE(countSeenByJob, count + 1);
        QCOMPARE(table.QTableWidget::rowCount(), count + 1);
        QCOMPARE(rowTexts(&table, 0).value(0), QStringLiteral("first"));
        for (int i = 0; i < count; ++i) {
            const QStringList texts = rowTexts(&table, i + 1);
            QCOMPARE(texts.value(0), QString::number((i & 0xFF) + 1000));
            QCOMPARE(texts.value(1), QStringLiteral("Scene Switch"));
            QCOMPARE(texts.value(4), QStringLiteral("%1(Area NO.)").arg(i & 0xFF));
            QCOMPARE(texts.value(5), QStringLiteral("3(Scene NO.)"));
        }
    }
};

QTEST_MAIN(TestCommandTexts)
#include "tst_commandtexts.moc"
