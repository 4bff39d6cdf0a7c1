// The energy meters' rows of the project, checked with sqlite3: the
// homepage row of a gateway's two meters after each kind of save and read,
// and a panel's row, each written in one transaction that a failing
// statement rolls back whole. Only what the user changed on a Save is
// written: a read, and a Save of other fields, leave the homepage as the
// project holds it; the rooms' meter rows and other devices' rows stay.
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "powermeterrows.h"
#include "projectrowwriter.h"
#include "testenv.h"

#include <QtTest>

namespace {

using namespace PowerMeterRows;

QString databasePath;

// The given columns of each row, "|"-joined, in id order.
QStringList rowsOf(const QString &columns)
{
    const QString text = TestEnv::sqliteSays(
        databasePath, QStringLiteral("select %1 from tbl_project_power_meter order by id").arg(columns));
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Rows of "|"-joined values of the given columns, in place of every row.
bool putRowsOf(const QString &columns, const QStringList &list)
{
    if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_power_meter")))
        return false;
    for (const QString &row : list) {
        QVariantList values;
        QStringList marks;
        for (const QString &value : row.split(QLatin1Char('|'))) {
            values << value;
            marks << QStringLiteral("?");
        }
        if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(%1) values(%2)")
                                      .arg(columns, marks.join(QLatin1Char(','))),
                                  values))
            return false;
    }
    return true;
}

const QString plainColumns = QStringLiteral("type,power_meter_remark,subnet_id,device_id,channel,room_id");

// "type|remark|subnet|device|channel|room".
QStringList rows()
{
    return rowsOf(plainColumns);
}

bool putRows(const QStringList &list)
{
    return putRowsOf(plainColumns, list);
}

// "h": "Add To Homepage" ticked or unticked by hand, "e": "Enable", "c": the comment typed.
Edits editsOf(const QString &letters)
{
    Edits edits;
    edits.homepage = letters.contains(QLatin1Char('h'));
    edits.enable = letters.contains(QLatin1Char('e'));
    edits.comment = letters.contains(QLatin1Char('c'));
    return edits;
}

// The rows as the app editor leaves them: ids moved high, prices and tiers
// set. "id|type|remark|subnet|device|channel|room".
bool seedRows(const QStringList &list)
{
    QStringList priced;
    for (const QString &row : list)
        priced << row + QStringLiteral("|100_200|0.5_0.6|EUR");
    return putRowsOf(QStringLiteral("id,") + plainColumns + QStringLiteral(",degree,ladder,price_unit"), priced);
}

// "id|type|remark|subnet|device|channel|room|prices", in id order.
QStringList seededRows()
{
    return rowsOf(QStringLiteral("id,") + plainColumns + QStringLiteral(",degree||' '||ladder||' '||price_unit"));
}

} // namespace

Q_DECLARE_METATYPE(PowerMeterRows::Plan::Homepage)

class TestPowerMeterRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        databasePath = workDatabase.databaseName();
        // A statement that fails half-way through a change.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse_insert before insert on tbl_project_power_meter "
            "when new.power_meter_remark like 'Boom%' begin select raise(abort,'refused'); end")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse_update before update on tbl_project_power_meter "
            "when new.power_meter_remark like 'Boom%' begin select raise(abort,'refused'); end")));
    }

    // Meter m of gateway s/d (channel m) with its comment, saved (Add To
    // Homepage, Enable, and what of them the user changed) or read (its
    // enable byte, which changes nothing of the project).
    void gatewayRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<Plan::Homepage>("homepage");

        const QString one = QStringLiteral("2|One_kez777_|1|50|1|0");
        const QString both = QStringLiteral("2|One_kez777_Two|1_1|50_50|1_2|0");
        QTest::newRow("meter 2 joins meter 1") << QStringList{one} << "1 50 2 Two" << true << true << true << "h"
                                               << QStringList{both} << Plan::Keep;
        QTest::newRow("a third meter takes slot 1")
            << QStringList{both} << "1 60 1 Three" << true << true << true << "h"
            << QStringList{"2|Three_kez777_Two|1_1|60_50|1_2|0"} << Plan::Keep;
        QTest::newRow("meter 1 saved again in its slot")
            << QStringList{both} << "1 50 1 Uno" << true << true << true << "hc"
            << QStringList{"2|Uno_kez777_Two|1_1|50_50|1_2|0"} << Plan::Keep;
        QTest::newRow("the only meter renamed") << QStringList{"2|_kez777_Two|1|50|2|0"} << "1 50 2 Deux" << true
                                                << true << true << "c" << QStringList{"2|_kez777_Deux|1|50|2|0"}
                                                << Plan::Keep;
        QTest::newRow("a remark without separator stays")
            << QStringList{"2|Hall|1|50|1|0"} << "1 50 1 One" << true << true << true << "h"
            << QStringList{"2|Hall|1|50|1|0"} << Plan::Keep;
        // The homepage has one meter: the first listed gets a row of its
        // own and the homepage's other meter row goes (never relabelled as
        // the gateway's); the rooms' rows stay.
        QTest::newRow("the first listed meter: the panel's homepage row goes")
            << QStringList{"0|Panel|1|9||0", "0|Other|1|8||3"} << "1 50 1 One" << true << true << true << "h"
            << QStringList{"0|Other|1|8||3", one} << Plan::Keep;
        QTest::newRow("the first listed meter on an empty homepage")
            << QStringList{"0|Other|1|8||3"} << "1 50 1 One" << true << true << true << "h"
            << QStringList{"0|Other|1|8||3", one} << Plan::Keep;
        QTest::newRow("not listed, no row") << QStringList{} << "1 50 1 One" << true << false << true << "h"
                                            << QStringList{} << Plan::Clear;
        QTest::newRow("the only meter saved disabled")
            << QStringList{one} << "1 50 1 One" << true << true << false << "e" << QStringList{} << Plan::Clear;
        QTest::newRow("meter 2 taken off") << QStringList{both} << "1 50 2 Two" << true << false << true << "h"
                                           << QStringList{one} << Plan::Clear;
        QTest::newRow("another meter not listed")
            << QStringList{both} << "1 60 1 Three" << true << false << true << "h" << QStringList{both}
            << Plan::Clear;
        // Taken off the homepage, the meter keeps its rooms' rows (the same
        // numbers under a room of its own).
        QTest::newRow("unticked: the room's row of the meter stays")
            << QStringList{one, "2|Kitchen|1|50|1|3"} << "1 50 1 One" << true << false << true << "h"
            << QStringList{"2|Kitchen|1|50|1|3"} << Plan::Clear;
        // What the user left alone stays as the project holds it.
        QTest::newRow("a disabled listed meter saved untouched")
            << QStringList{one} << "1 50 1 One" << true << true << false << "" << QStringList{one} << Plan::Keep;
        QTest::newRow("a listed meter saved with the box shown clear")
            << QStringList{both} << "1 50 2 Two" << true << false << true << "" << QStringList{both} << Plan::Keep;
        QTest::newRow("a meter not listed saved with the box shown ticked")
            << QStringList{"0|Panel|1|9||0"} << "1 50 1 One" << true << true << true << ""
            << QStringList{"0|Panel|1|9||0"} << Plan::Keep;
        QTest::newRow("a comment typed for a meter off the homepage")
            << QStringList{one} << "1 50 2 Two" << true << true << true << "c" << QStringList{one} << Plan::Keep;
        QTest::newRow("a comment typed for a disabled meter")
            << QStringList{both} << "1 50 2 Deux" << true << true << false << "c" << QStringList{both}
            << Plan::Keep;
        QTest::newRow("read: listed and enabled")
            << QStringList{"2|_kez777_Two|1|50|2|0"} << "1 50 2 Two" << false << false << true << ""
            << QStringList{"2|_kez777_Two|1|50|2|0"} << Plan::Set;
        QTest::newRow("read: a disabled meter stays listed")
            << QStringList{both} << "1 50 1 One" << false << false << false << "" << QStringList{both}
            << Plan::Set;
        // The gateway's meters in two homepage rows: meter 2 beside another
        // gateway's meter in the lower row, meter 1 in a row of its own.
        // Each meter is shown, ticked, renamed and taken off by the row
        // that lists it; the other row stays.
        const QString shared = QStringLiteral("2|Other_kez777_Two|1_1|60_50|1_2|0");
        QTest::newRow("read: meter 1 in a row of its own, meter 2 in a lower one")
            << QStringList{shared, one} << "1 50 1 One" << false << false << true << "" << QStringList{shared, one}
            << Plan::Set;
        QTest::newRow("meter 1 ticked again in a row of its own")
            << QStringList{shared, one} << "1 50 1 One" << true << true << true << "h" << QStringList{shared, one}
            << Plan::Keep;
        QTest::newRow("meter 1 renamed in a row of its own")
            << QStringList{shared, one} << "1 50 1 Uno" << true << true << true << "c"
            << QStringList{shared, "2|Uno_kez777_|1|50|1|0"} << Plan::Keep;
        QTest::newRow("meter 1 taken off a row of its own")
            << QStringList{shared, one} << "1 50 1 One" << true << false << true << "h" << QStringList{shared}
            << Plan::Clear;
        QTest::newRow("meter 2 taken off beside another gateway's meter")
            << QStringList{shared, one} << "1 50 2 Two" << true << false << true << "h"
            << QStringList{"2|Other_kez777_|1|60|1|0", one} << Plan::Clear;
        QTest::newRow("read: a meter not listed") << QStringList{one} << "1 50 2 Two" << false << false << true
                                                  << "" << QStringList{one} << Plan::Clear;
        QTest::newRow("read: a remark without separator")
            << QStringList{"2|Hall|1|50|1|0"} << "1 50 1 One" << false << false << true << ""
            << QStringList{"2|Hall|1|50|1|0"} << Plan::Clear;
    }

    void gatewayRow()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, meter);
        QFETCH(bool, save);
        QFETCH(bool, listed);
        QFETCH(bool, enabled);
        QFETCH(QString, edits);
        QFETCH(QStringList, after);
        QFETCH(Plan::Homepage, homepage);
        QVERIFY(putRows(before));
        const QStringList m = meter.split(QLatin1Char(' '));
        const Meter self{m.at(0).toInt(), m.at(1).toInt(), m.at(2).toInt(), m.at(3)};
        const std::optional<HomepageRow> row = homepageRow(self);
        const Plan plan = save ? afterSave(row, self, listed, enabled, editsOf(edits)) : afterRead(row, self);
        QCOMPARE(plan.homepage, homepage);
        QVERIFY(apply(plan));
        QCOMPARE(rows(), after);
    }

    // The project as the app editor leaves it: meter 1 of gateway 1-50 on the
    // homepage (7001) and in room 3 (7004), with other devices' rows. Reading
    // it, saving it and ticking or unticking "Add To Homepage" touch the
    // homepage row alone, in place; ticked onto a homepage that shows other
    // meters, the gateway gets its own row and theirs go, each named.
    void gatewayRowsOfTheAppEditor_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("told");

        const QString prices = QStringLiteral("|100_200 0.5_0.6 EUR");
        const QString homepage = QStringLiteral("7001|2|Main_kez777_|1|50|1|0") + prices;
        const QString room = QStringLiteral("7004|2|Main|1|50|1|3") + prices;
        const QString otherRoom = QStringLiteral("7005|0|Hall|1|20||5") + prices;
        QTest::newRow("read over an enable byte of 0")
            << QStringList{"7001|2|Main_kez777_|1|50|1|0", "7004|2|Main|1|50|1|3"} << false << false << false << ""
            << QStringList{homepage, room} << "";
        QTest::newRow("saved disabled, untouched")
            << QStringList{"7001|2|Main_kez777_|1|50|1|0", "7004|2|Main|1|50|1|3"} << true << true << false << ""
            << QStringList{homepage, room} << "";
        QTest::newRow("unticked and saved")
            << QStringList{"7001|2|Main_kez777_|1|50|1|0", "7004|2|Main|1|50|1|3"} << true << false << true << "h"
            << QStringList{room} << "";
        QTest::newRow("Enable unticked and saved")
            << QStringList{"7001|2|Main_kez777_|1|50|1|0", "7004|2|Main|1|50|1|3"} << true << true << false << "e"
            << QStringList{room} << "";
        QTest::newRow("ticked over a panel's tile and another room-0 row")
            << QStringList{"7001|0|Panel|1|20||0", "7002|0|Lobby|1|21||0", "7004|2|Main|1|50|1|3",
                           "7005|0|Hall|1|20||5"}
            << true << true << true << "h"
            << QStringList{room, otherRoom, QStringLiteral("7006|2|Main_kez777_|1|50|1|0|")}
            << "The meter of 1-20 gave up the homepage. The meter of 1-21 gave up the homepage.";
        // Both slots another gateway's: this meter takes the first, and its
        // meter gives the homepage up; the row keeps its id and prices.
        QTest::newRow("ticked over two meters of another gateway")
            << QStringList{"7001|2|A_kez777_B|1_1|60_60|1_2|0", "7004|2|Main|1|50|1|3"} << true << true << true
            << "h" << QStringList{QStringLiteral("7001|2|Main_kez777_B|1_1|50_60|1_2|0") + prices, room}
            << "Meter 1 of 1-60 gave up the homepage.";
    }

    void gatewayRowsOfTheAppEditor()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, save);
        QFETCH(bool, listed);
        QFETCH(bool, enabled);
        QFETCH(QString, edits);
        QFETCH(QStringList, after);
        QFETCH(QString, told);
        QVERIFY(seedRows(before));
        const Meter meter{1, 50, 1, QStringLiteral("Main")};
        const std::optional<HomepageRow> row = homepageRow(meter);
        const Plan plan = save ? afterSave(row, meter, listed, enabled, editsOf(edits)) : afterRead(row, meter);
        QVERIFY(apply(plan));
        QCOMPARE(ProjectRowWriter::takeGivenUp(), told);
        QCOMPARE(seededRows(), after);
    }

    // A statement that fails leaves every row as it stood.
    void gatewayRowRolledBack()
    {
        const QStringList before{"0|Panel|1|9||0", "2|Hall|1|8||3"};
        QVERIFY(putRows(before));
        const Meter boom{1, 50, 1, QStringLiteral("Boom")};
        const Plan plan = afterSave(homepageRow(boom), boom, true, true, editsOf("h"));
        QCOMPARE(plan.actions.size(), 1);
        QVERIFY(!apply(plan));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("refused")), QString());
        QCOMPARE(rows(), before);
    }

    // The homepage rows as the app editor leaves them (ids not the lowest,
    // its prices and tiers set): a save with nothing changed keeps the table
    // byte for byte; a new comment sets the remark only, on the same row.
    void homepageRowKeptInPlace()
    {
        const QString table = QStringLiteral("select * from tbl_project_power_meter order by id");
        const QString seed = QStringLiteral(
            "insert into tbl_project_power_meter(id,type,subnet_id,device_id,"
            "channel,degree,ladder,price_unit,power_meter_remark,room_id) values(6,%1,'1%2','50%3','%4',"
            "'100_200_300','0.5_0.6_0.7_0.8','EUR','%5',0),(8,0,'1','7','','9','9','X','Kept',3)");
        const Meter meter{1, 50, 2, QStringLiteral("Two")};
        QVERIFY(putRows({}));
        QVERIFY(workDatabase.execDML(seed.arg(2).arg("_1", "_50", "1_2", "One_kez777_Two")));
        const QString gateway = TestEnv::sqliteSays(databasePath, table);
        QVERIFY(apply(afterSave(homepageRow(meter), meter, true, true, editsOf("hc"))));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table), gateway);
        const Meter renamed{1, 50, 2, QStringLiteral("Deux")};
        QVERIFY(apply(afterSave(homepageRow(renamed), renamed, true, true, editsOf("c"))));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table),
                 QString(gateway).replace(QStringLiteral("|One_kez777_Two|"), QStringLiteral("|One_kez777_Deux|")));

        QVERIFY(putRows({}));
        QVERIFY(workDatabase.execDML(seed.arg(0).arg("", "", "", "Panel")));
        const QString panel = TestEnv::sqliteSays(databasePath, table);
        QVERIFY(savePanelRow(1, 50, true, QStringLiteral("Panel"), editsOf("hc")));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table), panel);
        QVERIFY(savePanelRow(1, 50, true, QStringLiteral("Hall"), editsOf("c")));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table),
                 QString(panel).replace(QStringLiteral("|Panel|"), QStringLiteral("|Hall|")));
    }

    // A touch panel (1-20) saves its comment: ticked, it gets a homepage row
    // of its own and the homepage's other meter rows go, each named (never
    // relabelled as the panel's); its own homepage row is renamed or goes,
    // and nothing else is touched: its room's row, the gateway's room row.
    // Untouched by the user, nothing is written.
    void panelRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("told");

        const QString prices = QStringLiteral("|100_200 0.5_0.6 EUR");
        const QStringList gateway{"7001|2|Main_kez777_|1|50|1|0", "7004|2|Main|1|50|1|3", "7005|0|Hall|1|20||5"};
        const QStringList own{"7001|2|Main_kez777_|1|50|1|0", "7003|0|Hall|1|20||0", "7004|2|Main|1|50|1|3",
                              "7005|0|Hall|1|20||5"};
        const QString room3 = QStringLiteral("7004|2|Main|1|50|1|3") + prices;
        const QString room5 = QStringLiteral("7005|0|Hall|1|20||5") + prices;
        const QString gatewayHome = QStringLiteral("7001|2|Main_kez777_|1|50|1|0") + prices;
        const QString told = QStringLiteral("Meter 1 of 1-50 gave up the homepage.");
        QTest::newRow("ticked: the gateway's homepage row goes")
            << gateway << true << "Lobby" << "hc" << QStringList{room3, room5, QStringLiteral("7006|0|Lobby|1|20||0|")}
            << told;
        QTest::newRow("ticked, its comment as typed before")
            << gateway << true << "Hall" << "h" << QStringList{room3, room5, QStringLiteral("7006|0|Hall|1|20||0|")}
            << told;
        QTest::newRow("ticked again over its own row and the gateway's")
            << own << true << "Hall" << "h"
            << QStringList{QStringLiteral("7003|0|Hall|1|20||0") + prices, room3, room5} << told;
        QTest::newRow("renamed: its own homepage row only")
            << own << true << "Lobby" << "c"
            << QStringList{gatewayHome, QStringLiteral("7003|0|Lobby|1|20||0") + prices, room3, room5} << "";
        QTest::newRow("unticked: its homepage row goes, its room's row stays")
            << own << false << "Hall" << "h" << QStringList{gatewayHome, room3, room5} << "";
        QTest::newRow("unticked without a homepage row")
            << gateway << false << "Hall" << "h" << QStringList{gatewayHome, room3, room5} << "";
        QTest::newRow("untouched, the box shown ticked")
            << gateway << true << "Lobby" << "" << QStringList{gatewayHome, room3, room5} << "";
        QTest::newRow("untouched, the box shown clear")
            << own << false << "" << ""
            << QStringList{gatewayHome, QStringLiteral("7003|0|Hall|1|20||0") + prices, room3, room5} << "";
        QTest::newRow("a comment typed, the box clear")
            << own << false << "Lobby" << "c"
            << QStringList{gatewayHome, QStringLiteral("7003|0|Hall|1|20||0") + prices, room3, room5} << "";
    }

    void panelRow()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, listed);
        QFETCH(QString, comment);
        QFETCH(QString, edits);
        QFETCH(QStringList, after);
        QFETCH(QString, told);
        QVERIFY(seedRows(before));
        QVERIFY(savePanelRow(1, 20, listed, comment, editsOf(edits)));
        QCOMPARE(ProjectRowWriter::takeGivenUp(), told);
        QCOMPARE(seededRows(), after);
    }

    // The panel's comment comes from its homepage row, never from a room's.
    void panelCommentOfTheHomepage()
    {
        QVERIFY(seedRows({"7005|0|Hall|1|20||5"}));
        QString comment;
        QVERIFY(!panelComment(1, 20, &comment));
        QVERIFY(seedRows({"7003|0|Lobby|1|20||0", "7005|0|Hall|1|20||5"}));
        QVERIFY(panelComment(1, 20, &comment));
        QCOMPARE(comment, QStringLiteral("Lobby"));
    }

    // A failing statement keeps every row.
    void panelRowRolledBack()
    {
        const QStringList before{"0|Hall's meter|1|9||0", "2|One_kez777_|1|50|1|0", "0|Kept|1|7||3"};
        QVERIFY(putRows(before));
        QVERIFY(!savePanelRow(1, 9, true, QStringLiteral("Boom"), editsOf("c")));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("refused")), QString());
        QCOMPARE(rows(), before);
        QVERIFY(putRows({"2|One_kez777_|1|50|1|0", "0|Kept|1|7||3"}));
        QVERIFY(!savePanelRow(1, 9, true, QStringLiteral("Boom"), editsOf("h")));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("refused")), QString());
        QCOMPARE(rows(), (QStringList{"2|One_kez777_|1|50|1|0", "0|Kept|1|7||3"}));
    }
};

QTEST_MAIN(TestPowerMeterRows)
#include "tst_powermeterrows.moc"
