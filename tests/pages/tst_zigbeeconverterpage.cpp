// The Zigbee converter page against a simulated converter on loopback: the
// kind reads and where a failure stops them, the status read, the cell texts
// of each kind, the converter's reports and the rows they mark, the join
// window, and deletes with the project rows that go with them (read back
// with sqlite3).
#include "broadcastsocket.h"
#include "busframes.h"
#include "buspeer.h"
#include "categorytables.h"
#include "converterdialogtable.h"
#include "converterdevicedialogs.h"
#include "gatewaydialogtable.h"
#include "converterlists.h"
#include "converterrowtexts.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "zigbeedevicetemplate0.h"
#include "zigbeelightrows.h"
#include "zigbeeprojectrows.h"
#include "zigbeereportedrows.h"
#include "zigbeepeers.h"
#include "zigbeewires.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace ZigbeePeers;

const QHostAddress converterAddress(QStringLiteral("127.0.0.2"));
const BusAddress converterBus{1, 2};

QString sqlite(const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A detail's bytes after the status: short address, comment (10), model (32),
// end point, device type, then the kind's own bytes.
QByteArray detail(const char *shortAddress, const QByteArray &comment, const char *typeAndKindBytes)
{
    return hex(shortAddress) + field(comment, 10) + field("ZB-MODEL", 32) + hex("01") + hex(typeAndKindBytes);
}

// A detail report of record NO. recordNo ([7B, record NO, F8, detail]).
QByteArray detailContent(int recordNo, const QByteArray &bytes)
{
    return hex("7B") + QByteArray(1, char(recordNo >> 8)) + QByteArray(1, char(recordNo & 0xFF)) + hex("F8") + bytes;
}

// Colour dimmer 0x13 on channel 5, online, on at 80 %, hue 30; mains; restore to a value.
const char *colourLight = "13 05 01 01 50 1E 78 01 5A 02 01 50 78 C8";
// On/off light 0x11 on channel 3, offline, off.
const char *onOffLight = "11 03 00 00 00 00 00 01 00 01 00 00 00 00";

QByteArray datagram(const QByteArray &content, uchar targetSubnet = 1, uchar targetDevice = 0xFF)
{
    return Bus::buildDatagram(QStringLiteral("127.0.0.2"), 1, 2, 0x2025, targetSubnet, targetDevice, content);
}

QStringList cells(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(row, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

template <class Record>
Record decoded(int recordNo, const QByteArray &bytes, bool restoreCapable = true)
{
    Record record;
    const bool ok = decodeConverterDetail(detailContent(recordNo, bytes), record, restoreCapable);
    Q_ASSERT(ok);
    Q_UNUSED(ok)
    return record;
}

} // namespace

// Record 2 or 3 of kind under number, as the converter sends its details:
// the kind's device type, its number, then the rest of its bytes.
QByteArray reportedBytes(int kind, int recordNo, int number)
{
    static const QHash<int, QPair<const char *, const char *>> kindBytes{
        {0x10, {"11", "01 00 00 00 00 01 00 01 00 00 00 00"}},
        {0x40, {"41", "00 00 00 00 00 00 01 00"}},
        {0x20, {"21", "00 00 00 00 64 00 00 00 00 00 00 00 00 01"}}};
    return hex(recordNo == 2 ? "0A02" : "0A03") + field("Dev", 10) + field("ZB-MODEL", 32) + hex("01")
           + hex(kindBytes.value(kind).first) + QByteArray(1, char(number)) + hex(kindBytes.value(kind).second);
}

// The converter's kinds whose rows its reports move.
const QVector<ZigbeeReportedRows::Kind> reportedKinds{{"light", 0x10, "tbl_project_light"},
                                                     {"curtain", 0x40, "tbl_project_curtain"},
                                                     {"sensor", 0x20, "tbl_project_sensor"}};

class TestZigbeeConverterPage : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;
    QByteArray version = "Kez V1.30";
    QHash<int, QVector<QPair<int, QByteArray>>> served;   // kind → record NO, detail bytes
    QStringList asked;                                     // "EFFD", then sub-command and kind as hex
    QHash<int, int> statusOf;                              // sub-command → status of its reply
    QSet<int> silentKinds;                                 // 0x7A of these gets no answer
    QSet<int> cutKinds;                                    // 0x7A of these comes a byte short
    QSet<int> silentRecords;                               // 0x7B of these gets no answer
    bool statusCut = false;                                // 0x73 comes a byte short
    QByteArray statusPage;                                 // 0x73 entries after the five echoed bytes

    QByteArray answer(quint16 operation, const QByteArray &content)
    {
        if (operation == 0xEFFD) {
            asked << QStringLiteral("EFFD");
            return version;
        }
        const int sub = uchar(content.at(0));
        asked << QString::fromLatin1(content.left(sub == 0x7A || sub == 0x73 || sub == 0x94 ? 2 : 1).toHex());
        const int status = statusOf.value(sub, 0xF8);
        switch (sub) {
        case 0x7A: {
            const int kind = uchar(content.at(1));
            if (silentKinds.contains(kind))
                return QByteArray();
            QByteArray reply = content.left(2) + hex("00 00 01");
            const auto &records = served.value(kind);
            reply.append(char(records.size()));
            for (const auto &record : records)
                reply.append(char(record.first >> 8)).append(char(record.first & 0xFF));
            if (cutKinds.contains(kind))
                reply.chop(1);
            return reply;
        }
        case 0x7B: {
            const int recordNo = uchar(content.at(1)) << 8 | uchar(content.at(2));
            if (silentRecords.contains(recordNo))
                return QByteArray();
            for (const auto &records : qAsConst(served)) {
                for (const auto &record : records) {
                    if (record.first == recordNo)
                        return content.left(3) + QByteArray(1, char(status)) + record.second;
                }
            }
            return content.left(3) + hex("F5");
        }
        case 0x73: return statusCut ? content.left(5) + hex("01 01") + statusPage.left(3) : content.left(5) + statusPage;
        case 0x94: return content.left(5) + hex("01 00");
        case 0x74:
        case 0x7C: return content.left(3) + QByteArray(1, char(status));
        case 0x77:
        case 0x78: return content.left(1) + QByteArray(1, char(status));
        default: return QByteArray();   // F3: the state comes as a report
        }
    }

    std::unique_ptr<ZigbeeDeviceTemplate0> openPage()
    {
        auto page = std::make_unique<ZigbeeDeviceTemplate0>();
        page->setDeviceContext(1, 2, 32890, QStringLiteral("1-2-Converter"), QStringLiteral("ZC"), QString());
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    static bool deliver(const QByteArray &data) { return BusPeer::deliver(data); }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        subId = QStringLiteral("254");
        devId = QStringLiteral("250");
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(converterAddress.toString()));
        sim = new SimDevice(converterAddress, TestEnv::busPort(), 1, 2, 32890, this);
        for (quint16 operation : {0xEFFD, 0x2024})
            sim->setResponder(operation, [this, operation](const QByteArray &d) {
                return answer(operation, d.mid(25, uchar(d.at(16)) - 11));
            });
        zigbeeConverterLists().clear(converterBus);
        // Whose rows are whose lasts in the working database: each case starts with none known.
        ZigbeeProjectRows::forgetMovedRows(converterBus);
        served.clear();
        version = "Kez V1.30";
        asked.clear();
        statusOf.clear();
        silentKinds.clear();
        cutKinds.clear();
        silentRecords.clear();
        statusCut = false;
        statusPage.clear();
    }

    void cleanup()
    {
        delete sim;
        sim = nullptr;
        busSocket.closeSockets();
    }

    // The join-window query, then job 1: firmware, lights, then curtains; a light
    // failure skips the curtains and leaves both kinds unread.
    void readOrder_data()
    {
        QTest::addColumn<int>("detailStatus");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("rows");
        QTest::newRow("read") << 0xF8 << QStringList{"f3", "EFFD", "7a10", "7b", "7b", "7a40"} << QStringList() << 2;
        QTest::newRow("light refused") << 0xF5 << QStringList{"f3", "EFFD", "7a10", "7b"}
                                       << QStringList{"Failed To Get Zigbee Light Detail!"} << 0;
    }

    void readOrder()
    {
        QFETCH(int, detailStatus);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, said);
        QFETCH(int, rows);
        served[0x10] = {{0x0010, detail("0A1F", "Desk", colourLight)}, {0x0011, detail("0001", "Hall", onOffLight)}};
        statusOf[0x7B] = detailStatus;
        auto page = std::make_unique<ZigbeeDeviceTemplate0>();
        page->setDeviceContext(1, 2, 32890, QStringLiteral("1-2-Converter"), QStringLiteral("ZC"), QString());
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QTRY_COMPARE(asked, requests);
        QStringList failures = messages(spy);
        failures.removeAll(QStringLiteral("Success!"));
        QCOMPARE(failures, said);
        QCOMPARE(page->categoryTables()->table(0)->rowCount(), rows);
        QCOMPARE(page->isKindLoaded(0), rows > 0);
        QCOMPARE(page->isKindLoaded(1), rows > 0);
        if (!rows)
            return;
        // The list's order; the colour dimmer's cells as the converter at 1.30 shows them.
        QCOMPARE(cells(page->categoryTables()->table(0), 0),
                 (QStringList{"16", "Desk", "ZB-MODEL", "Color Dimmable Light", "10,31(0X0A1F)", "1", "5", "On", "80%",
                              "30", "N/A", "N/A", "Restore Specify Value,On,80%,Hue 120,Saturation 200"}));
        QCOMPARE(page->categoryTables()->table(0)->item(1, 0)->text(), QStringLiteral("17"));
        // Back to the lights after the curtains: only the join window is asked.
        asked.clear();
        page->categoryTables()->radio(1)->click();
        page->categoryTables()->radio(0)->click();
        QVERIFY(waitIdle(page.get()));
        QTRY_COMPARE(asked, (QStringList{"f3", "f3"}));
    }

    // The cell texts of each kind, from record bytes.
    void cellTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("expected");   // columns 3 on
        QTest::newRow("temperature light 50, battery 100%")
            << 0x10 << detail("0000", "", "14 FF 01 00 32 32 00 83 64 02 00 00 64 00") << QByteArray("1.3")
            << QStringList{"Temperature Light", "0,0(0X0000)", "1", "Unused", "Off", "50%", "4600", "Battery", "100%",
                           "Restore Specify Value,Off,0%,Temperature 2700"};
        QTest::newRow("temperature 255, battery unknown, 1.29")
            << 0x10 << detail("FFFF", "", "14 00 01 01 64 FF 00 03 FF 01 00 00 00 00") << QByteArray("1.29")
            << QStringList{"Temperature Light", "255,255(0XFFFF)", "1", "0", "On", "100%", "2700", "Battery", "Unknown", "N/A"};
        QTest::newRow("light of another kind")
            << 0x10 << detail("0102", "", "21 07 01 01 10 00 00 01 00 03 00 00 00 00") << QByteArray("1.3")
            << QStringList{"Unknown", "1,2(0X0102)", "1", "7", "N/A", "N/A", "N/A", "N/A", "N/A", "Restore Specify Value"};
        QTest::newRow("motion sensor 1.9, modes and delay")
            << 0x20 << detail("0A1F", "", "22 04 3FF33333 FF 00000000 01 04 05 82 01") << QByteArray("1.3")
            << QStringList{"MotionSensor", "10,31(0X0A1F)", "1", "4", "Detected", "Enable", "Panic",
                           "Vacation;Night;Delay;", "2X", "N/A", "N/A", "1970-01-01 00:00:00"};
        QTest::newRow("contact 3.0, no modes, delay without factor")
            << 0x20 << detail("0001", "", "21 01 40400000 50 00000E10 00 03 00 80 03") << QByteArray("1.3")
            << QStringList{"ContactSwitch", "0,1(0X0001)", "1", "1", "Unknown", "Disable", "N/A", "Delay;", "N/A",
                           "Battery", "80%", "1970-01-01 01:00:00"};
        QTest::newRow("siren -0.5")
            << 0x20 << detail("0001", "", "27 02 BF000000 50 00000000 01 01 01 81 00") << QByteArray("1.3")
            << QStringList{"Siren", "0,1(0X0001)", "1", "2", "Normal", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A",
                           "1970-01-01 00:00:00"};
        QTest::newRow("curtain")
            << 0x40 << detail("0203", "", "41 09 00 00 00000000 01 00") << QByteArray("1.3")
            << QStringList{"Curtain", "2,3(0X0203)", "1", "9", "N/A", "N/A", "1970-01-01 00:00:00"};
        QTest::newRow("hand remote")
            << 0x50 << detail("0203", "", "51 02 32 00000000 01 83 00") << QByteArray("1.3")
            << QStringList{"Remote Key", "Hand", "2,3(0X0203)", "1", "2", "Battery", "50%", "1970-01-01 00:00:00"};
        QTest::newRow("other device")
            << 0x00 << detail("0203", "", "61 03 0A") << QByteArray("1.3")
            << QStringList{"1", "Battery", "10%"};
    }

    void cellTexts()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, expected);
        const ConverterInfo converter{1, 2, 32890, firmware.toFloat()};
        QStringList shown;
        switch (ConverterKind(kind)) {
        case ConverterKind::light:
            shown = ConverterRowTexts::cells(decoded<ConverterLightRecord>(1, bytes), converter);
            break;
        case ConverterKind::sensor: shown = ConverterRowTexts::cells(decoded<ConverterSensorRecord>(1, bytes), converter); break;
        case ConverterKind::curtain: shown = ConverterRowTexts::cells(decoded<ConverterCurtainRecord>(1, bytes), converter); break;
        case ConverterKind::remoteKey: shown = ConverterRowTexts::cells(decoded<ConverterKeyRecord>(1, bytes), converter); break;
        case ConverterKind::other:
            // No device type column: short address first.
            shown = ConverterRowTexts::cells(decoded<ConverterUnknownRecord>(1, bytes), converter).mid(3);
            break;
        }
        if (ConverterKind(kind) != ConverterKind::other)
            shown = shown.mid(2);
        QCOMPARE(shown, expected);
    }

    // Reports: a new light is a green row and "Lighting(1)", a repeat replaces
    // it in place, a status report without entries or of kind 3 does nothing,
    // a status entry turns the row yellow; the join-window state to the tool counts.
    void reports()
    {
        auto page = openPage();
        QVERIFY(page);
        QTableWidget *table = page->categoryTables()->table(0);
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(deliver(datagram(detailContent(0x0010, detail("0A1F", "Desk", colourLight)))));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Desk"));
        QCOMPARE(table->item(0, 0)->background().color(), QColor(Qt::green));
        QCOMPARE(page->categoryTables()->radio(0)->text(), QStringLiteral("Lighting(1)"));
        QVERIFY(deliver(datagram(detailContent(0x0010, detail("0A1F", "Porch", colourLight)))));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Porch"));
        QCOMPARE(page->categoryTables()->radio(0)->text(), QStringLiteral("Lighting(1)"));
        // Kind 3 is no list; a detail without 0xF8 is no report; nor is one from another device.
        QVERIFY(deliver(datagram(detailContent(0x0020, detail("0001", "X", "31 00 00 00 00 00 00 01 00 00 00 00 00 00")))));
        QByteArray refused = detailContent(0x0021, detail("0001", "Y", onOffLight));
        refused[3] = char(0xF5);
        QVERIFY(deliver(datagram(refused)));
        QVERIFY(deliver(Bus::buildDatagram(QStringLiteral("127.0.0.2"), 1, 3, 0x2025, 1, 0xFF,
                                           detailContent(0x0022, detail("0001", "Z", onOffLight)))));
        QCOMPARE(zigbeeConverterLists().lights.records(converterBus).size(), 1);
        QCOMPARE(table->rowCount(), 1);
        // A status report with no entry, then one with the light switched off.
        const QByteArray entry = hex("0010 0A1F 13 05 01 00 10 1E 78 02 01 50 78 C8");
        QVERIFY(deliver(datagram(hex("73 10 FF FF 00 01 00") + entry)));
        QCOMPARE(table->item(0, 0)->background().color(), QColor(Qt::green));
        QVERIFY(deliver(datagram(hex("73 10 FF FF 00 01 01") + entry)));
        QCOMPARE(table->item(0, 7)->text(), QStringLiteral("Off"));
        QCOMPARE(table->item(0, 0)->background().color(), QColor(Qt::yellow));
        // Join window: 60 s to the tool's address counts; to another address nothing.
        QVERIFY(deliver(datagram(hex("F3003C"), 254, 251)));
        QCOMPARE(page->joinWindow()->shownText(), QString());
        QVERIFY(deliver(datagram(hex("F3003C"), 254, 250)));
        QCOMPARE(page->joinWindow()->shownText(), QStringLiteral("60"));
        QVERIFY(page->joinWindow()->isCounting());
        QVERIFY(deliver(datagram(hex("F30000"), 254, 250)));
        QCOMPARE(page->joinWindow()->shownText(), QString());
        // The clear buttons: the colours and the marker go, the rows stay.
        page->pushButtonClearChangingDevicesColor_clicked();
        page->pushButtonClearNewDevicesColor_clicked();
        QCOMPARE(table->item(0, 0)->background().color(), page->palette().color(QPalette::Base));
        QCOMPARE(page->categoryTables()->radio(0)->text(), QStringLiteral("Lighting"));
        QCOMPARE(table->rowCount(), 1);
    }

    // A light listed on channel 5 is reported on channel 7 (a detail
    // report), then on 9 (a status entry): its row follows with its id and
    // the app editor's columns each time, and another device's row and
    // another channel's stay. The first report, of a light not yet listed,
    // moves nothing.
    void reportedNumberMovesItsRow()
    {
        const AppEditorLights lights(QStringLiteral("(5,77,1,2,5,4,'Desk',40),(6,78,1,2,3,4,'Lamp',30),(7,79,1,3,5,4,'Other',20)"));
        QVERIFY(lights.ready());
        const auto rowsWith = [](int channel) {
            return QStringLiteral("5|77|1|2|%1|4|Desk|40\n6|78|1|2|3|4|Lamp|30\n7|79|1|3|5|4|Other|20").arg(channel);
        };
        auto page = openPage();
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(deliver(datagram(detailContent(0x0010, detail("0A1F", "Desk", colourLight)))));
        QCOMPARE(lights.rows(), rowsWith(5));
        QVERIFY(deliver(datagram(detailContent(0x0010, detail("0A1F", "Desk", "13 07 01 01 50 1E 78 01 5A 02 01 50 78 C8")))));
        QCOMPARE(lights.rows(), rowsWith(7));
        QVERIFY(deliver(datagram(hex("73 10 FF FF 00 01 01 0010 0A1F 13 09 01 00 10 1E 78 02 01 50 78 C8"))));
        QCOMPARE(lights.rows(), rowsWith(9));
        QCOMPARE(messages(said), QStringList());
    }

    // Two devices of one kind, record 2 under 4 (row 1001) and record 3
    // under 5 (row 1002), then detail reports of them one at a time: each
    // report moves its own device's row with its id, every other column and
    // its mood steps, never another's and never onto a number another row
    // stands under (half a swap reported waits for the other half, also
    // the half that takes the number of a device gone unused, and says
    // nothing; both reported unused stay under their numbers); the row of
    // another device under 4 stays.
    void reportsMoveOnlyTheirOwnRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("reports");    // record, number, record, number ...
        QTest::addColumn<QString>("numbers");
        using namespace ZigbeeReportedRows;
        for (const auto &kind : reportedKinds) {
            QTest::addRow("%s swapped", kind.name) << kind.code << QString::fromLatin1(kind.table) << swapReports << swappedNumbers;
            QTest::addRow("%s both unused", kind.name)
                << kind.code << QString::fromLatin1(kind.table) << bothUnusedReports << unusedNumbers;
            QTest::addRow("%s swapped from unused", kind.name)
                << kind.code << QString::fromLatin1(kind.table) << swapFromUnusedReports << swappedNumbers;
        }
    }

    void reportsMoveOnlyTheirOwnRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QList<int>, reports);
        QFETCH(QString, numbers);
        const ZigbeeReportedRows::Seed seed = ZigbeeReportedRows::seedOf(table);
        QVERIFY(ZigbeeReportedRows::plant(seed));
        QVERIFY(ZigbeeReportedRows::plantMoods(seed));
        const QString others = ZigbeeReportedRows::otherColumns(seed);
        const auto bytes = [kind](int recordNo, int number) { return reportedBytes(kind, recordNo, number); };
        served[kind] = {{2, bytes(2, 4)}, {3, bytes(3, 5)}};
        auto page = openPage();
        QVERIFY(page);
        const int index = kind == 0x10 ? 0 : kind == 0x40 ? 1 : 2;
        page->categoryTables()->radio(index)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->categoryTables()->table(index)->rowCount(), 2);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        for (int i = 0; i + 1 < reports.size(); i += 2) {
            QVERIFY(deliver(datagram(detailContent(reports.at(i), bytes(reports.at(i), reports.at(i + 1))))));
            QCOMPARE(ZigbeeReportedRows::sharedNumbers(seed), QString());
        }
        QCOMPARE(ZigbeeReportedRows::numbers(seed), numbers);
        QCOMPARE(ZigbeeReportedRows::otherColumns(seed), others);
        QCOMPARE(ZigbeeReportedRows::moodNumbers(seed), ZigbeeReportedRows::movedMoods(seed, numbers));
        QCOMPARE(messages(said), QStringList());
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    }

    // Records 2 (row 1001 under 4) and 3 (row 1002 under 5) renumbered by
    // reports on both sides of a restart (a new page on the same database,
    // the converter listing them as it holds them then): each row ends as
    // it does without the restart, with its id and every column, and
    // nothing is said; "Delete Selected Devices" of record 3 removes its own
    // row and none of record 2, before the restart and after it; rows left
    // under 255 by an older program stay.
    void restartBetweenReports_data()
    {
        ZigbeeReportedRows::addRestartRows(reportedKinds);
    }

    void restartBetweenReports()
    {
        QFETCH(int, code);
        const int kind = code;
        QFETCH(QString, table);
        QFETCH(QString, road);
        QFETCH(QList<int>, listedBefore);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, listedAfter);
        QFETCH(QList<int>, after);
        QFETCH(QString, deleteThree);
        QFETCH(QString, numbers);
        QFETCH(QStringList, said);
        const ZigbeeReportedRows::Seed seed = ZigbeeReportedRows::seedOf(table);
        QVERIFY(ZigbeeReportedRows::plantForRoad(seed, road));
        const QString others = ZigbeeReportedRows::otherColumns(seed);
        const auto bytes = [kind](int recordNo, int number) { return reportedBytes(kind, recordNo, number); };
        const int index = kind == 0x10 ? 0 : kind == 0x40 ? 1 : 2;
        const auto opened = [&] {
            auto page = openPage();
            if (page) {
                page->categoryTables()->radio(index)->click();
                waitIdle(page.get());
            }
            return page;
        };
        const auto deleteRecordThree = [&](ZigbeeDeviceTemplate0 *page) {
            QTableWidget *shown = page->categoryTables()->table(index);
            for (int row = 0; row < shown->rowCount(); ++row) {
                if (shown->item(row, 0)->text() == QLatin1String("3"))
                    shown->selectRow(row);
            }
            statusOf[0x74] = 0xF8;
            page->onDeleteSelected();
            QVERIFY(waitIdle(page));
            QCOMPARE(BusPeer::contents(*sim, 0x2024).last(), hex("740003"));
        };
        const auto reported = [&](const QList<int> &reports) {
            for (int i = 0; i + 1 < reports.size(); i += 2) {
                QVERIFY(deliver(datagram(detailContent(reports.at(i), bytes(reports.at(i), reports.at(i + 1))))));
                QCOMPARE(ZigbeeReportedRows::sharedNumbers(seed), QString());
            }
        };
        std::unique_ptr<ZigbeeDeviceTemplate0> page;
        QStringList spokenTexts;
        if (!before.isEmpty()) {
            served[kind] = {{2, bytes(2, listedBefore.at(0))}, {3, bytes(3, listedBefore.at(1))}};
            page = opened();
            QVERIFY(page);
            QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
            reported(before);
            if (deleteThree == QLatin1String("before"))
                deleteRecordThree(page.get());
            spokenTexts = messages(spoken);
        }
        if (!listedAfter.isEmpty()) {
            // The program restarted: nothing of the page before is left.
            page.reset();
            served[kind] = {{2, bytes(2, listedAfter.at(0))}, {3, bytes(3, listedAfter.at(1))}};
            page = opened();
            QVERIFY(page);
            QCOMPARE(page->categoryTables()->table(index)->rowCount(), 2);
            QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
            reported(after);
            if (deleteThree == QLatin1String("after"))
                deleteRecordThree(page.get());
            spokenTexts += messages(spoken);
        }
        QCOMPARE(ZigbeeReportedRows::numbers(seed), numbers);
        if (deleteThree.isEmpty()) {
            QCOMPARE(ZigbeeReportedRows::otherColumns(seed), others);
            QCOMPARE(ZigbeeReportedRows::moodNumbers(seed), ZigbeeReportedRows::movedMoods(seed, numbers));
        }
        QCOMPARE(spokenTexts, said);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    }

    // The join button: open with [78], close with [77]; a refusal says so and keeps the state.
    void joinWindow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("opened") << 0xF8 << QStringLiteral("254") << QStringList();
        QTest::newRow("refused") << 0xF5 << QString() << QStringList{"Failed To Open Join Window!"};
    }

    void joinWindow()
    {
        QFETCH(int, status);
        QFETCH(QString, shown);
        QFETCH(QStringList, said);
        auto page = openPage();
        QVERIFY(page);
        statusOf[0x78] = status;
        asked.clear();
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->joinWindow()->joinButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCoreApplication::processEvents();
        QCOMPARE(asked, QStringList{"78"});
        QCOMPARE(messages(spy), said);
        QCOMPARE(page->joinWindow()->shownText(), shown);
        QCOMPARE(page->joinWindow()->isOpen(), status == 0xF8);
    }

    // Deletes: [74, record NO]; a light takes every project light row of its
    // channel on this converter; a refusal changes nothing.
    void deleteSelected_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<QString>("lightsLeft");
        QTest::newRow("deleted") << 0xF8 << QStringList{"Success!"} << 1 << QStringLiteral("12|1|2|3\n13|1|3|5");
        QTest::newRow("refused") << 0xF5 << QStringList{"Failed To Delete Selected Device!"} << 2
                                 << QStringLiteral("10|1|2|5\n11|1|2|5\n12|1|2|3\n13|1|3|5");
    }

    void deleteSelected()
    {
        QFETCH(int, status);
        QFETCH(QStringList, said);
        QFETCH(int, rowsLeft);
        QFETCH(QString, lightsLeft);
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,channel) "
                                            "values(10,1,2,5),(11,1,2,5),(12,1,2,3),(13,1,3,5)"));
        served[0x10] = {{300, detail("0A1F", "Desk", colourLight)}, {0x0011, detail("0001", "Hall", onOffLight)}};
        statusOf[0x74] = status;
        auto page = openPage();
        QVERIFY(page);
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->onDeleteSelected();
        QCOMPARE(messages(spy), QStringList{"Please select one item you want to delete!"});
        spy.clear();
        page->categoryTables()->table(0)->selectRow(0);
        asked.clear();
        page->onDeleteSelected();
        QVERIFY(waitIdle(page.get()));
        QCoreApplication::processEvents();
        QCOMPARE(asked, QStringList{"74"});
        QCOMPARE(BusPeer::contents(*sim, 0x2024).last(), hex("74012C"));
        QCOMPARE(messages(spy), said);
        QCOMPARE(zigbeeConverterLists().lights.records(converterBus).size(), rowsLeft);
        QTRY_COMPARE(page->categoryTables()->table(0)->rowCount(), rowsLeft);
        QCOMPARE(sqlite(QStringLiteral("select light_id,subnet_id,device_id,channel from tbl_project_light order by light_id")),
                 lightsLeft);
    }

    // Converter 1/6 picked in the page's Device combo while it is silent,
    // 1/2's record 300 selected: no table shows 1/2's rows any more, and
    // the delete sends 1/6 nothing (it once sent 74 01 2c there with
    // "Success!"); the page says why.
    void silentConverterPicked()
    {
        served[0x10] = {{300, detail("0A1F", "Desk", colourLight)}, {0x0011, detail("0001", "Hall", onOffLight)}};
        auto page = openPage();
        QVERIFY(page);
        QCOMPARE(page->categoryTables()->table(0)->rowCount(), 2);
        page->categoryTables()->table(0)->selectRow(0);
        QCOMPARE(pickSilent(*page, *sim, 32890, QStringLiteral("1-6-Conv6"), 6), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        sim->clearRequests();
        page->onDeleteSelected();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->startJob(ZigbeeDeviceTemplate0::DeleteSelected));
        QVERIFY(waitIdle(page.get()));
        const QString why = QStringLiteral("Please select one item you want to delete!");
        QCOMPARE(messages(said), QStringList(QVector<QString>(2, why).toList()));
        QCOMPARE(sentTo(*sim, 1, 6, 0x74), QList<QByteArray>());
        QCOMPARE(sentTo(*sim, 1, 2, 0x74), QList<QByteArray>());
    }

    // The converter's lists gone while a row stands selected (its network
    // disbanded from this page, or the lists forgotten): the delete takes its
    // rows from what the lists hold, so nothing goes out, and the page says
    // the lists must be read again; a disband empties the tables too.
    void rowsNotListedGoNowhere_data()
    {
        QTest::addColumn<bool>("disbanded");
        QTest::newRow("lists forgotten") << false;
        QTest::newRow("network disbanded") << true;
    }

    void rowsNotListedGoNowhere()
    {
        QFETCH(bool, disbanded);
        served[0x10] = {{300, detail("0A1F", "Desk", colourLight)}};
        auto page = openPage();
        QVERIFY(page);
        QTableWidget *lights = page->categoryTables()->table(0);
        lights->selectRow(0);
        if (disbanded) {
            auto &network = ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter);
            const auto kept = network.disband;
            network.disband = [](QWidget *, const ZigbeeDialogContext &) { return true; };
            page->pushButtonDisbindZigbeeNetwork_clicked();
            network.disband = kept;
            QCOMPARE(lights->rowCount(), 0);
            QVERIFY(zigbeeConverterLists().lights.records(converterBus).isEmpty());
            QVERIFY(!page->isKindLoaded(0));
        } else {
            zigbeeConverterLists().clear(converterBus);
        }
        sim->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->onDeleteSelected();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->startJob(ZigbeeDeviceTemplate0::DeleteSelected));
        QVERIFY(waitIdle(page.get()));
        const QString why = disbanded ? QStringLiteral("Please select one item you want to delete!")
                                      : QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
        QCOMPARE(messages(said), QStringList(QVector<QString>(2, why).toList()));
        QCOMPARE(sentTo(*sim, 1, 2, 0x74), QList<QByteArray>());
    }

    // Other devices: no status read nor channel linking; the page menu reads the kind again.
    void kindSelector()
    {
        served[0x00] = {{0x0030, detail("0203", "Box", "61 03 0A")}};
        auto page = openPage();
        QVERIFY(page);
        page->show();
        page->categoryTables()->radio(4)->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!page->readStatusButton()->isVisible());
        QVERIFY(!page->channelLinkingButton()->isVisible());
        QCOMPARE(page->categoryTables()->table(4)->rowCount(), 1);
        asked.clear();
        page->onRefresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(asked, (QStringList{"7a00", "7b"}));
        page->categoryTables()->radio(0)->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->readStatusButton()->isVisible());
        QVERIFY(page->channelLinkingButton()->isVisible());
        asked.clear();
        page->onRefresh();
        QVERIFY(waitIdle(page.get()));
        // An empty light list: the status read asks nothing.
        QCOMPARE(asked, QStringList());
    }

    // "Read Status From Converter" that fails leaves the kind's table empty:
    // the rows read before are no longer what the converter confirmed. A
    // read that comes whole again shows them.
    void failedRereadShowsNoRows()
    {
        served[0x10] = {{0x0010, detail("0A1F", "Desk", colourLight)}, {0x0011, detail("0001", "Hall", onOffLight)}};
        auto page = openPage();
        QVERIFY(page);
        page->show();
        QTableWidget *lights = page->categoryTables()->table(0);
        QCOMPARE(lights->rowCount(), 2);
        statusOf[0x7B] = 0xF5;
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        QTest::mouseClick(page->readStatusButton(), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QTRY_VERIFY(messages(spy).contains(QStringLiteral("Failed To Get Zigbee Light Detail!")));
        QTRY_COMPARE(lights->rowCount(), 0);
        QVERIFY(!page->isKindLoaded(0));
        statusOf.remove(0x7B);
        QTest::mouseClick(page->readStatusButton(), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QTRY_COMPARE(lights->rowCount(), 2);
        QCOMPARE(lights->item(0, 1)->text(), QStringLiteral("Desk"));
    }

    // Each list read well, then read again and failing: the lights and
    // curtains share their numbers and are read together (lights first), so
    // a failure of either leaves both lists unread. The checked list then
    // shows no row, and a row of it opened (a double-click that came) opens
    // no window: nothing goes out, and the page says the list must be read
    // again. The status read of the page menu failing holds the list too.
    void failedRereadOpensNoWindow_data()
    {
        QTest::addColumn<int>("checked");      // the kind button
        QTest::addColumn<int>("recordNo");     // the row opened
        QTest::addColumn<QString>("failure");
        QTest::newRow("curtains, light numbers silent") << 1 << 0x0136 << "7a10 silent";
        QTest::newRow("curtains, light numbers cut") << 1 << 0x0136 << "7a10 cut";
        QTest::newRow("curtains, light detail silent") << 1 << 0x0136 << "7b0110 silent";
        QTest::newRow("curtains, curtain numbers silent") << 1 << 0x0136 << "7a40 silent";
        QTest::newRow("curtains, status cut") << 1 << 0x0136 << "73 cut";
        QTest::newRow("lights, curtain numbers cut") << 0 << 0x0110 << "7a40 cut";
        QTest::newRow("lights, light numbers silent") << 0 << 0x0110 << "7a10 silent";
        QTest::newRow("lights, status cut") << 0 << 0x0110 << "73 cut";
        QTest::newRow("sensors, numbers silent") << 2 << 0x0120 << "7a20 silent";
        QTest::newRow("sensors, detail silent") << 2 << 0x0120 << "7b0120 silent";
        QTest::newRow("remote keys, numbers cut") << 3 << 0x0150 << "7a50 cut";
    }

    void failedRereadOpensNoWindow()
    {
        QFETCH(int, checked);
        QFETCH(int, recordNo);
        QFETCH(QString, failure);
        registerConverterDialogs();
        registerGatewayDialogs();
        served[0x10] = {{0x0110, detail("0A1F", "Desk", colourLight)}};
        served[0x40] = {{0x0136, detail("0A20", "Blind", "41 01 00 00 00 00 00 00 01 00")}};
        served[0x20] = {{0x0120, detail("0A21", "Door", "21 03 00 00 00 00 64 00 00 00 00 00 00 00 00 01")}};
        served[0x50] = {{0x0150, detail("0A22", "Remote", "51 02 64 00 00 00 00 01 01 00")}};
        auto page = openPage();
        QVERIFY(page);
        QVERIFY(showCategory(*page, checked));
        QTableWidget *table = page->categoryTables()->table(checked);
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(page->isKindLoaded(checked));
        const QStringList how = failure.split(QLatin1Char(' '));
        const QByteArray asked = QByteArray::fromHex(how.first().toLatin1());
        if (asked.at(0) == char(0x7A))
            (how.last() == QLatin1String("cut") ? cutKinds : silentKinds) << uchar(asked.at(1));
        else if (asked.at(0) == char(0x7B))
            silentRecords << (uchar(asked.at(1)) << 8 | uchar(asked.at(2)));
        else
            statusCut = true;
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        if (asked.at(0) == char(0x73)) {
            statusPage = hex("01 01") + QByteArray(40, '\0');
            page->onRefresh();
        } else {
            QTest::mouseClick(page->readStatusButton(), Qt::LeftButton);
        }
        QVERIFY(waitIdle(page.get()));
        QTRY_COMPARE(table->rowCount(), 0);
        QVERIFY(!page->isKindLoaded(checked));
        QStringList words = messages(spoken);
        QVERIFY(!words.isEmpty() && !words.contains(QStringLiteral("Success!")));
        // A row of the failed list opened: no window comes up.
        sim->clearRequests();
        QStringList said;
        QCOMPARE(windowOpenedFromRow(*page, checked, recordNo, said), QString());
        QCOMPARE(said, QStringList{DevicePage::notReadYet});
        QCOMPARE(sim->requests(), QList<QByteArray>());
        // Nor a button beside the list: Channel Linking opens no window and
        // sends nothing; only the read is at hand.
        const QStringList held{"Channel Linking", "Clear New Devices Color", "Clear Changing Devices Color"};
        QWidget *group = page->readStatusButton()->parentWidget();
        for (QPushButton *button : group->findChildren<QPushButton *>()) {
            if (held.contains(button->text()))
                QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
        }
        QVERIFY(page->readStatusButton()->isEnabled());
        QString linking;
        QTimer::singleShot(0, this, [&linking] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                linking = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        QTest::mouseClick(page->channelLinkingButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(linking, QString());
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sim->requests(), QList<QByteArray>());
        // Read whole again, they are given back.
        cutKinds.clear();
        silentKinds.clear();
        silentRecords.clear();
        statusCut = false;
        QTest::mouseClick(page->readStatusButton(), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QTRY_COMPARE(table->rowCount(), 1);
        QTRY_VERIFY(page->channelLinkingButton()->isEnabled());
    }

    // A curtain's window open while the page menu reads the curtains' state
    // again and that read comes short: the window holds the record of a list
    // no longer read whole, so its Reverse and its Save send nothing and say
    // why; the curtain table shows no row.
    void failedStatusReadHoldsAnOpenWindow()
    {
        registerConverterDialogs();
        served[0x40] = {{0x0136, detail("0A20", "Blind", "41 01 00 00 00 00 00 00 01 00")}};
        auto page = openPage();
        QVERIFY(page);
        page->show();
        page->categoryTables()->radio(1)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->categoryTables()->table(1)->rowCount(), 1);
        QString opened;
        QStringList words;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<ZigbeeCurtainDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = QString::fromLatin1(dialog->metaObject()->className());
            statusCut = true;
            statusPage = hex("01 01") + QByteArray(40, '\0');
            page->onRefresh();
            waitIdle(page.get());
            QSignalSpy said(dialog, &MyDialog::signalsMessage);
            sim->clearRequests();
            dialog->reverseButton->click();
            waitIdle(dialog);
            PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Shade"));
            dialog->saveButton->click();
            waitIdle(dialog);
            words = messages(said);
            dialog->close();
        });
        page->openRow(1, 0x0136);
        QCOMPARE(opened, QStringLiteral("ZigbeeCurtainDlg"));
        QCOMPARE(words, (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(sentTo(*sim, 1, 2, 0x96), QList<QByteArray>());
        QCOMPARE(sentTo(*sim, 1, 2, 0x7C), QList<QByteArray>());
        QCOMPARE(page->categoryTables()->table(1)->rowCount(), 0);
    }

    // The remote-key picture stands beside the kind buttons while Remote Key is checked.
    void remoteKeyPicture()
    {
        auto page = openPage();
        QVERIFY(page);
        page->show();
        QLabel *picture = page->remoteKeyPicture();
        QCOMPARE(picture->size(), QSize(96, 96));
        QVERIFY(picture->pixmap() && !picture->pixmap()->isNull());
        QVERIFY(!picture->isVisible());
        page->categoryTables()->radio(3)->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(picture->isVisible());
        page->categoryTables()->radio(2)->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!picture->isVisible());
    }

    // A double-clicked light opens its kind's dialog with the listed record;
    // what the converter took goes back into the list and the row.
    void openRowHandsOver()
    {
        // No light rows of earlier cases: the Save's row is its own.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        registerConverterDialogs();
        served[0x10] = {{0x0010, detail("0A1F", "Desk", colourLight)}};
        auto page = openPage();
        QVERIFY(page);
        QString opened;
        QTimer::singleShot(0, this, [&opened] {
            auto *dialog = qobject_cast<ConverterLightDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = QString::fromLatin1(dialog->metaObject()->className()) + ":" + dialog->commentEdit->text() + ":"
                     + dialog->numberEdit->text();
            PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
            dialog->pushButtonOk_clicked();
            waitIdle(dialog);
            dialog->close();
        });
        page->openRow(0, 0x0010);
        QCOMPARE(opened, QStringLiteral("ZigbeeLightColorDimmerDlg:Desk:5"));
        QCOMPARE(int(zigbeeConverterLists().lights.records(converterBus).first().channelNo), 9);
        QTableWidget *table = page->categoryTables()->table(0);
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("9"));
    }
};

QTEST_MAIN(TestZigbeeConverterPage)
#include "tst_zigbeeconverterpage.moc"
