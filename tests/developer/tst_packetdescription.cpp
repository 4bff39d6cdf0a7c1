// The sentences the monitor's log shows behind known bus packets, decoded
// through the reference tables of the working database.
#include "cppsqlite3db.h"
#include "monitorpeer.h"
#include "monitorsettings.h"
#include "packetdescription.h"
#include "testenv.h"
#include "utilities.h"
#include "workingschema.h"

#include <QtTest>

#include <cstring>

using MonitorTest::busPacket;

namespace {

// Has a model row (KP-8) that keyPanelWithoutModelUsesPlainFormat removes and puts back.
constexpr quint16 keyPanel = 0x2332;
constexpr quint16 dimmer = 0x0259;
// Must stay without a row in tbl_map_type: commands from it are described as sent by a PC, replies
// from it get no sentence.
constexpr quint16 unknownType = 0x7777;

// Returns only what describePacket adds behind the hex text, so the expected values need no hex
// dump. A changed hex text gives a marker that matches no expected sentence.
QString describe(const QByteArray &datagram)
{
    // The zero padding gives bytes behind the datagram a fixed value, so a short packet is
    // described the same way on each run.
    QByteArray copy(8192, '\0');
    std::memcpy(copy.data(), datagram.constData(), size_t(datagram.size()));
    const uchar *d = reinterpret_cast<const uchar *>(copy.constData());
    // Byte 16 is the packet's length L, and the hex text starts with it. L is 11 plus the content
    // size: two content bytes make L 13, five make L 16. The row names below use this count.
    const QString base = bytesToHexText(d + 16, d[16], QStringLiteral(" "));
    const QString text = Monitor::describePacket(d, datagram.size(), base);
    if (!text.startsWith(base))
        return QStringLiteral("<base changed>");
    return text.mid(base.size());
}

// Taking int lets the rows write byte values above 127 in braces without a narrowing error; each
// value is cut to its low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

// Qt Test runs the slots in the order declared, and they share one database. A slot that changes
// rows or the database path has to put them back for the slots behind it.
class TestPacketDescription : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        Monitor::loadMonitorSettings();
        // The test stands in for the main program, which writes the tables the monitor reads.
        Monitor::monitorDatabase.setReadOnly(false);
        // The same connection that describePacket queries, so rows written here are what the
        // sentences are built from.
        CppSQLite3DB &db = Monitor::monitorDatabase;
        // The columns come from createTableStatement; the inserts below depend on its column names
        // policy, value, index and item.
        for (const char *table : {"tbl_map_type", "tbl_fnt_prm1", "tbl_comp2_item", "tbl_comp3_item"})
            QVERIFY(db.execDML(createTableStatement(QString::fromLatin1(table))));
        // QVERIFY in a lambda returns from the lambda only: a failed insert marks the test as
        // failed, but the remaining inserts still run.
        const auto model = [&](int type, const QString &text) {
            QVERIFY(db.execDML(QStringLiteral("insert into tbl_map_type(type, model) values(?, ?)"), {type, text}));
        };
        model(keyPanel, QStringLiteral("KP-8"));
        model(dimmer, QStringLiteral("DM-4"));
        // The placeholder in the name shows up a sentence built by chained arg() calls, where a
        // later call would replace the %1 that came in with the model.
        model(0x0300, QStringLiteral("Odd %1 model"));
        const auto row = [&](const QString &table, int policy, int value, int index, const QString &item) {
            // A table name cannot be bound as an SQL parameter, so it is put in as text while the
            // values are bound. The brackets are needed because index is an SQL keyword.
            QVERIFY(db.execDML(QStringLiteral("insert into %1(policy, value, [index], item) values(?, ?, ?, ?)").arg(table),
                               {policy, value, index, item}));
        };
        // Audio kinds (policy 3): the value on the bus, the kind number as index.
        row("tbl_fnt_prm1", 3, 10, 0, "Source");
        // Bus value 11 stands for kind 2, unlike the panel rows, where both numbers agree. A
        // lookup that mixed up value and index would still pass for panels but fail here.
        row("tbl_fnt_prm1", 3, 11, 2, "Mode");
        row("tbl_fnt_prm1", 3, 12, 4, "Volume");
        row("tbl_fnt_prm1", 3, 13, 5, "Track");
        // Panel kinds (policy 2): value and kind number alike.
        for (int kind : {1, 4, 5, 6, 13, 14, 15, 25, 37, 38})
            row("tbl_fnt_prm1", 2, kind, kind, QStringLiteral("Kind %1").arg(kind));
        // The policy selects the item list that fits the kind: 8 for audio source, 10 for mode, 12
        // for volume, 4 for panel fan speed, 5 for panel mode, 13 for AC and 15 for floor heating.
        row("tbl_comp2_item", 8, 1, 0, "CD");
        row("tbl_comp2_item", 10, 3, 2, "Play Track");
        row("tbl_comp2_item", 12, 1, 0, "Set VOL");
        row("tbl_comp2_item", 12, 2, 0, "Adjust VOL");
        row("tbl_comp2_item", 4, 2, 0, "Medium");
        row("tbl_comp2_item", 5, 1, 0, "Cool");
        row("tbl_comp2_item", 13, 3, 0, "AC Power");
        row("tbl_comp2_item", 13, 4, 0, "AC Temp");
        row("tbl_comp2_item", 3, 24, 0, "24");
        row("tbl_comp2_item", 15, 3, 0, "FH Power");
        // Third-level items: content 12, 1, 13, 7 takes Treble from policy 3, value 13, and Level
        // 7 from policy 4, value 7.
        QVERIFY(db.execDML("insert into tbl_comp3_item(policy, value, item) values(3, 13, 'Treble')"));
        QVERIFY(db.execDML("insert into tbl_comp3_item(policy, value, item) values(4, 7, 'Level 7')"));
        QVERIFY(db.execDML("insert into tbl_comp3_item(policy, value, item) values(5, 8, 'Bass 8')"));
    }

    void sentences_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("added");

        // The sender is 1-20 and the receiver 1-30. Commands name both, feedback sentences name
        // the sender alone.
        const auto packet = [](quint16 type, quint16 operation, const QByteArray &content) {
            return busPacket(type, operation, 1, 20, 1, 30, content);
        };
        // Gate and sender.
        QTest::newRow("no content") << packet(keyPanel, 0x0031, {}) << "";
        QTest::newRow("unknown operation") << packet(dimmer, 0x1234, bytes({1, 2, 3})) << "";
        // A key panel with a model needs a fifth content byte, the key number. One byte short
        // leaves empty parentheses, not an empty text; the next row adds the 3 and gets Key3.
        QTest::newRow("key panel, L 15") << packet(keyPanel, 0x0031, bytes({1, 50, 0, 0})) << " ()";
        QTest::newRow("key panel, L 16")
            << packet(keyPanel, 0x0031, bytes({1, 50, 0, 0, 3})) << " (KP-8 1-20 Key3 Single Channel Light 1-30 CH1 50%)";
        QTest::newRow("light from an iPhone")
            << packet(0xCCB1, 0x0031, bytes({2, 100})) << " (iPhone 1-20 Single Channel Light 1-30 CH2 100%)";
        QTest::newRow("light from an unknown type")
            << packet(unknownType, 0x0031, bytes({2, 100})) << " (PC 1-20 Single Channel Light 1-30 CH2 100%)";
        // The senders without a model row, by their device type; the types
        // just outside the four app types are a PC.
        const struct { quint16 type; const char *name; } senders[] = {
            {0xCCB0, "iPad"}, {0xCCB2, "aPhone"}, {0xCCB3, "aPad"}, {0xCCAF, "PC"}, {0xCCB4, "PC"}};
        // The cast matches the unsigned argument that %X expects.
        for (const auto &sender : senders)
            QTest::addRow("switch from 0x%04X", unsigned(sender.type))
                << packet(sender.type, 0xE01C, bytes({4, 0}))
                << QStringLiteral(" (%1 1-20 Universal Switch 1-30 CH4 Off)").arg(QLatin1String(sender.name));
        QTest::newRow("feedback without model") << packet(unknownType, 0x0032, bytes({1, 0, 75})) << "";
        // The percentage is the third content byte (1, 0, 75 gives CH1 75%), so L 13 is too short
        // for a sentence even though the sender has a model.
        QTest::newRow("feedback, L 13") << packet(dimmer, 0x0032, bytes({1, 0})) << "";
        QTest::newRow("feedback")
            << packet(dimmer, 0x0032, bytes({1, 0, 75})) << " (DM-4 1-20 Single Channel Light Feedback CH1 75%)";
        QTest::newRow("audio feedback without model") << packet(unknownType, 0x0219, bytes({10, 1})) << "";
        QTest::newRow("a %1 in a model stays")
            << packet(0x0300, 0x0032, bytes({1, 0, 75})) << " (Odd %1 model 1-20 Single Channel Light Feedback CH1 75%)";

        // Universal switch and curtain.
        QTest::newRow("switch off") << packet(unknownType, 0xE01C, bytes({4, 0})) << " (PC 1-20 Universal Switch 1-30 CH4 Off)";
        // A third content byte adds the delay; the two-byte row above has none.
        QTest::newRow("switch with delay")
            << packet(unknownType, 0xE01C, bytes({4, 1, 5})) << " (PC 1-20 Universal Switch 1-30 CH4 On Delay 5 Seconds)";
        // A state other than 0 reads as On, not just 1.
        QTest::newRow("switch feedback")
            << packet(dimmer, 0xE01D, bytes({4, 9})) << " (DM-4 1-20 Universal Switch Feedback CH4 On)";
        // 1 is On and 2 is Off; 0 and the value 3 both read as Stop.
        for (int c1 : {0, 1, 2, 3}) {
            const char *state[] = {"Stop", "On", "Off", "Stop"};
            QTest::addRow("curtain %d", c1)
                << packet(unknownType, 0xE3E0, bytes({2, c1}))
                << QStringLiteral(" (PC 1-20 Curtain Switch 1-30 CH2 %1)").arg(state[c1]);
        }
        QTest::newRow("curtain feedback")
            << packet(dimmer, 0xE3E1, bytes({2, 1})) << " (DM-4 1-20 Curtain Switch Feedback CH2 On)";

        // Panel control.
        const QString panel = QStringLiteral(" (PC 1-20 Panel Control 1-30 %1)");
        const QString panelReply = QStringLiteral(" (DM-4 1-20 Panel Control Feedback %1)");
        // Without a row for kind 99 the detail is empty, but the space behind 1-30 stays.
        QTest::newRow("panel kind without row") << packet(unknownType, 0xE3D8, bytes({99, 1})) << panel.arg("");
        QTest::newRow("panel switch") << packet(unknownType, 0xE3D8, bytes({1, 1})) << panel.arg("(Kind 1)-(On(Switch Status))");
        QTest::newRow("panel temperature")
            << packet(unknownType, 0xE3D8, bytes({4, 23})) << panel.arg(QString::fromUtf8("(Kind 4)-(23\u00B0C(Temperature))"));
        QTest::newRow("panel fan") << packet(unknownType, 0xE3D8, bytes({5, 2})) << panel.arg("(Kind 5)-(Medium)");
        // Feedback labels the value with (FAN Speed), the command above shows the bare item. Where
        // the item has no row, as 9 below, the sentence ends after the kind.
        QTest::newRow("panel fan feedback") << packet(dimmer, 0xE3D9, bytes({5, 2})) << panelReply.arg("(Kind 5)-(Medium(FAN Speed))");
        QTest::newRow("panel fan feedback without item") << packet(dimmer, 0xE3D9, bytes({5, 9})) << panelReply.arg("(Kind 5)");
        QTest::newRow("panel mode feedback") << packet(dimmer, 0xE3D9, bytes({6, 1})) << panelReply.arg("(Kind 6)-(Cool(Mode))");
        QTest::newRow("panel intensity") << packet(unknownType, 0xE3D8, bytes({14, 80})) << panel.arg("(Kind 14)-(80(Intensity %))");
        QTest::newRow("panel valid, L 13") << packet(unknownType, 0xE3D8, bytes({15, 3})) << panel.arg("(Kind 15)");
        // One content byte more than the row above, L 14 instead of 13, turns the same kind and
        // value into Invalid.
        QTest::newRow("panel invalid") << packet(unknownType, 0xE3D8, bytes({15, 3, 0})) << panel.arg("(Kind 15)-(3)-(Invalid)");
        QTest::newRow("panel AC temperature")
            << packet(unknownType, 0xE3D8, bytes({25, 4, 24})) << panel.arg("(Kind 25)-(AC Temp)-(24(Temperature))");
        QTest::newRow("panel AC item without row") << packet(unknownType, 0xE3D8, bytes({25, 9, 1})) << panel.arg("(Kind 25)");
        // The second byte is the AC number, the third the item (policy 13, value 3) and the fourth
        // its value. With three bytes, L 14, nothing follows the kind. Feedback writes the label
        // with a dot, "AC NO.".
        QTest::newRow("panel AC number")
            << packet(unknownType, 0xE3D8, bytes({37, 2, 3, 1})) << panel.arg("(Kind 37)-(2(AC NO))-(AC Power)-(On(Switch Status))");
        QTest::newRow("panel AC number feedback")
            << packet(dimmer, 0xE3D9, bytes({37, 2, 3, 0})) << panelReply.arg("(Kind 37)-(2(AC NO.))-(AC Power)-(Off(Switch Status))");
        QTest::newRow("panel AC number, L 14") << packet(unknownType, 0xE3D8, bytes({37, 2, 3})) << panel.arg("(Kind 37)");
        QTest::newRow("panel floor heating")
            << packet(unknownType, 0xE3D8, bytes({38, 1, 3, 0})) << panel.arg("(Kind 38)-(1(FH NO))-(FH Power)-(Off(Switch Status))");
        QTest::newRow("panel kind 13") << packet(unknownType, 0xE3D8, bytes({13, 1, 2, 3})) << panel.arg("(Kind 13)");

        // Audio player.
        const QString audio = QStringLiteral(" (PC 1-20 Audio Player 1-30 %1)");
        QTest::newRow("audio source") << packet(unknownType, 0x0218, bytes({10, 1})) << audio.arg("(Source)-(CD)");
        // Kind 2 looks up 3 in policy 10 and finds Play Track, then appends the third byte as a
        // number. With 9, which has no row, the 6 is dropped too.
        QTest::newRow("audio mode with number")
            << packet(unknownType, 0x0218, bytes({11, 3, 6})) << audio.arg("(Mode)-(Play Track)-(6)");
        QTest::newRow("audio mode without row") << packet(unknownType, 0x0218, bytes({11, 9, 6})) << audio.arg("(Mode)");
        QTest::newRow("audio reduce volume")
            << packet(unknownType, 0x0218, bytes({12, 2, 1})) << audio.arg("(Volume)-(Adjust VOL)-(Reduce VOL)");
        QTest::newRow("audio volume, L 13") << packet(unknownType, 0x0218, bytes({12, 2})) << audio.arg("(Volume)");
        QTest::newRow("audio treble level")
            << packet(unknownType, 0x0218, bytes({12, 1, 13, 7})) << audio.arg("(Volume)-(Set VOL)-(Treble)-(Level 7)");
        // The track number is two bytes, high byte first: 1 * 256 + 2 = 258. With one of them
        // missing the sentence stops at the kind.
        QTest::newRow("audio track")
            << packet(unknownType, 0x0218, bytes({13, 9, 1, 2})) << audio.arg("(Track)-(9)-(258)");
        QTest::newRow("audio track, L 14") << packet(unknownType, 0x0218, bytes({13, 9, 1})) << audio.arg("(Track)");
        QTest::newRow("audio feedback")
            << packet(dimmer, 0x0219, bytes({10, 1})) << " (DM-4 1-20 Audio Player Feedback (Source)-(CD))";
    }

    void sentences()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, added);
        QCOMPARE(describe(datagram), added);
    }

    void keyPanelWithoutModelUsesPlainFormat()
    {
        QVERIFY(Monitor::monitorDatabase.execDML("delete from tbl_map_type where type = ?", {keyPanel}));
        // Two content bytes are enough here: the five-byte minimum of a key panel applies only
        // while its type has a model.
        QCOMPARE(describe(busPacket(keyPanel, 0x0031, 1, 20, 1, 30, bytes({1, 50}))),
                 QStringLiteral(" (PC 1-20 Single Channel Light 1-30 CH1 50%)"));
        QVERIFY(Monitor::monitorDatabase.execDML("insert into tbl_map_type(type, model) values(?, 'KP-8')", {keyPanel}));
    }

    // Without a working database the failure is logged once, not once per
    // packet; the file is not made by the monitor's queries.
    void missingDatabaseIsLoggedOnce()
    {
        CppSQLite3DB &db = Monitor::monitorDatabase;
        const QString path = db.databaseName();
        db.close();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString missing = folder.path() + QStringLiteral("/kez.db3");
        db.setDatabaseName(missing);
        // Static, because a message handler is a plain function pointer and its lambda can capture
        // nothing.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        QStringList described;
        // Each round sends a reply that needs a model and a command that does without one, so six
        // packets must share one log entry.
        for (int i = 0; i < 3; ++i) {
            described << describe(busPacket(dimmer, 0x0032, 1, 20, 1, 30, bytes({1, 0, 75})));
            described << describe(busPacket(unknownType, 0xE01C, 1, 20, 1, 30, bytes({4, 0})));
        }
        // Restored before the checks, since a failing check leaves the slot at once and would keep
        // the handler installed.
        qInstallMessageHandler(previous);
        db.close();
        db.setDatabaseName(path);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QDir::toNativeSeparators(missing)), qPrintable(logged.first()));
        QCOMPARE(described.count(QStringLiteral(" (PC 1-20 Universal Switch 1-30 CH4 Off)")), 3);
        QCOMPARE(described.count(QString()), 3);
        QVERIFY(!QFileInfo::exists(missing));
    }

    void missingDatabaseLeavesRepliesUndescribed()
    {
        CppSQLite3DB &db = Monitor::monitorDatabase;
        const QString path = db.databaseName();
        db.close();
        // Here the folder is missing as well, not just the file; the process id keeps the name
        // from matching an existing folder.
        db.setDatabaseName(QDir::tempPath() + QStringLiteral("/no-such-folder-%1/kez.db3").arg(QCoreApplication::applicationPid()));
        QCOMPARE(describe(busPacket(dimmer, 0x0032, 1, 20, 1, 30, bytes({1, 0, 75}))), QString());
        // The dimmer's model cannot be read, so its command falls back to PC where the intact
        // database would give DM-4.
        QCOMPARE(describe(busPacket(dimmer, 0xE01C, 1, 20, 1, 30, bytes({4, 0}))),
                 QStringLiteral(" (PC 1-20 Universal Switch 1-30 CH4 Off)"));
        db.close();
        db.setDatabaseName(path);
    }
};

QTEST_GUILESS_MAIN(TestPacketDescription)
#include "tst_packetdescription.moc"
