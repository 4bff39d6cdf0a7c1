// The energy meters' rows of the project, checked with sqlite3: the
// homepage row of a gateway's two meters after each kind of save and read,
// and a panel's row, each written in one transaction that a failing
// statement rolls back whole.
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "powermeterrows.h"
#include "testenv.h"

#include <QtTest>

namespace {

using namespace PowerMeterRows;

QString databasePath;

// "type|remark|subnet|device|channel|room", in row order.
QStringList rows()
{
    const QString text = TestEnv::sqliteSays(databasePath, QStringLiteral(
        "select type,power_meter_remark,subnet_id,device_id,channel,room_id from tbl_project_power_meter "
        "order by id"));
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool putRows(const QStringList &list)
{
    if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_power_meter")))
        return false;
    for (const QString &row : list) {
        const QStringList f = row.split(QLatin1Char('|'));
        if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(type,power_meter_remark,"
                                                 "subnet_id,device_id,channel,room_id) values(?,?,?,?,?,?)"),
                                  {f.at(0).toInt(), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5).toInt()}))
            return false;
    }
    return true;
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
    // Homepage, Enable) or read (Enable).
    void gatewayRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<Plan::Homepage>("homepage");

        const QString one = QStringLiteral("2|One_kez777_|1|50|1|0");
        const QString both = QStringLiteral("2|One_kez777_Two|1_1|50_50|1_2|0");
        QTest::newRow("meter 2 joins meter 1") << QStringList{one} << "1 50 2 Two" << true << true << true
                                               << QStringList{both} << Plan::Keep;
        QTest::newRow("a third meter takes slot 1")
            << QStringList{both} << "1 60 1 Three" << true << true << true
            << QStringList{"2|Three_kez777_Two|1_1|60_50|1_2|0"} << Plan::Keep;
        QTest::newRow("meter 1 saved again in its slot")
            << QStringList{both} << "1 50 1 Uno" << true << true << true
            << QStringList{"2|Uno_kez777_Two|1_1|50_50|1_2|0"} << Plan::Keep;
        QTest::newRow("the only meter renamed") << QStringList{"2|_kez777_Two|1|50|2|0"} << "1 50 2 Deux" << true
                                                << true << true << QStringList{"2|_kez777_Deux|1|50|2|0"}
                                                << Plan::Keep;
        QTest::newRow("a remark without separator stays")
            << QStringList{"2|Hall|1|50|1|0"} << "1 50 1 One" << true << true << true
            << QStringList{"2|Hall|1|50|1|0"} << Plan::Keep;
        QTest::newRow("the first listed meter clears room 0")
            << QStringList{"0|Panel|1|9||0", "0|Other|1|8||3"} << "1 50 1 One" << true << true << true
            << QStringList{"0|Other|1|8||3", one} << Plan::Keep;
        QTest::newRow("not listed, no row") << QStringList{} << "1 50 1 One" << true << false << true
                                            << QStringList{} << Plan::Clear;
        QTest::newRow("the only meter saved disabled")
            << QStringList{one} << "1 50 1 One" << true << true << false << QStringList{} << Plan::Clear;
        QTest::newRow("meter 2 taken off") << QStringList{both} << "1 50 2 Two" << true << false << true
                                           << QStringList{one} << Plan::Clear;
        QTest::newRow("another meter not listed")
            << QStringList{both} << "1 60 1 Three" << true << false << true << QStringList{both} << Plan::Clear;
        QTest::newRow("read: listed and enabled")
            << QStringList{"2|_kez777_Two|1|50|2|0"} << "1 50 2 Two" << false << false << true
            << QStringList{"2|_kez777_Two|1|50|2|0"} << Plan::Set;
        QTest::newRow("read: a disabled meter is taken off")
            << QStringList{both} << "1 50 1 One" << false << false << false
            << QStringList{"2|_kez777_Two|1|50|2|0"} << Plan::Clear;
        QTest::newRow("read: a meter not listed") << QStringList{one} << "1 50 2 Two" << false << false << true
                                                  << QStringList{one} << Plan::Clear;
        QTest::newRow("read: a remark without separator")
            << QStringList{"2|Hall|1|50|1|0"} << "1 50 1 One" << false << false << true
            << QStringList{"2|Hall|1|50|1|0"} << Plan::Clear;
    }

    void gatewayRow()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, meter);
        QFETCH(bool, save);
        QFETCH(bool, listed);
        QFETCH(bool, enabled);
        QFETCH(QStringList, after);
        QFETCH(Plan::Homepage, homepage);
        QVERIFY(putRows(before));
        const QStringList m = meter.split(QLatin1Char(' '));
        const Meter self{m.at(0).toInt(), m.at(1).toInt(), m.at(2).toInt(), m.at(3)};
        const Plan plan = save ? afterSave(homepageRow(), self, listed, enabled) : afterRead(homepageRow(), self, enabled);
        QCOMPARE(plan.homepage, homepage);
        QVERIFY(apply(plan));
        QCOMPARE(rows(), after);
    }

    // A statement that fails undoes the plan's earlier ones.
    void gatewayRowRolledBack()
    {
        const QStringList before{"0|Panel|1|9||0", "2|Hall|1|8||3"};
        QVERIFY(putRows(before));
        const Plan plan = afterSave(homepageRow(), Meter{1, 50, 1, QStringLiteral("Boom")}, true, true);
        QCOMPARE(plan.actions.size(), 2);
        QVERIFY(!apply(plan));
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
        QVERIFY(apply(afterSave(homepageRow(), meter, true, true)));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table), gateway);
        QVERIFY(apply(afterSave(homepageRow(), Meter{1, 50, 2, QStringLiteral("Deux")}, true, true)));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table),
                 QString(gateway).replace(QStringLiteral("|One_kez777_Two|"), QStringLiteral("|One_kez777_Deux|")));

        QVERIFY(putRows({}));
        QVERIFY(workDatabase.execDML(seed.arg(0).arg("", "", "", "Panel")));
        const QString panel = TestEnv::sqliteSays(databasePath, table);
        QVERIFY(replacePanelRow(1, 50, true, QStringLiteral("Panel")));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table), panel);
        QVERIFY(replacePanelRow(1, 50, true, QStringLiteral("Hall")));
        QCOMPARE(TestEnv::sqliteSays(databasePath, table),
                 QString(panel).replace(QStringLiteral("|Panel|"), QStringLiteral("|Hall|")));
    }

    void panelRow()
    {
        QVERIFY(putRows({"0|Old|1|9||0", "2|One_kez777_|1|50|1|0", "0|Kept|1|7||3"}));
        QVERIFY(replacePanelRow(1, 9, true, QStringLiteral("Hall's meter")));
        QCOMPARE(rows(), (QStringList{"0|Hall's meter|1|9||0", "0|Kept|1|7||3"}));
        QString comment;
        QVERIFY(panelComment(1, 9, &comment));
        QCOMPARE(comment, QStringLiteral("Hall's meter"));

        // The update fails after the gateway's row went: every row stays.
        QVERIFY(putRows({"0|Hall's meter|1|9||0", "2|One_kez777_|1|50|1|0", "0|Kept|1|7||3"}));
        QVERIFY(!replacePanelRow(1, 9, true, QStringLiteral("Boom")));
        QCOMPARE(rows(), (QStringList{"0|Hall's meter|1|9||0", "2|One_kez777_|1|50|1|0", "0|Kept|1|7||3"}));
        QVERIFY(putRows({"0|Hall's meter|1|9||0", "0|Kept|1|7||3"}));

        QVERIFY(replacePanelRow(1, 9, false, QString()));
        QCOMPARE(rows(), QStringList{"0|Kept|1|7||3"});
        QVERIFY(!panelComment(1, 9, &comment));
    }
};

QTEST_MAIN(TestPowerMeterRows)
#include "tst_powermeterrows.moc"
