// The reference tables: their fixed rows, the order readers rely on, and
// that each fill replaces the table in one commit.
#include "cppsqlite3db.h"
#include "globals.h"
#include "queryhelpers.h"
#include "referencetables.h"
#include "testenv.h"
#include "workingschema.h"

#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>
#include <QtTest>

using Filler = void (*)();
// Lets a fill function travel through a test data column. The alias is declared outside the
// unnamed namespace so that this can follow it at global scope.
Q_DECLARE_METATYPE(Filler)

namespace {

// Ties a table name to the function that fills it and to the number of rows that function must
// leave.
struct ReferenceTable
{
    const char *name;
    Filler fill;
    int rows;
};

// Drives fillAll, the name check and both per-table data sets. A new reference table needs an
// entry here, or everyFillerHasItsTable fails; a row added to a filler needs its count raised.
const ReferenceTable referenceTables[] = {
    {"tbl_map_type", fillMapTypeTable, 210},
    {"tbl_fnt_type", fillFntTypeTable, 51},
    {"tbl_fnt_prm1", fillFntPrm1Table, 48},
    {"tbl_comp2_item", fillComp2ItemTable, 127},
    {"tbl_comp3_item", fillComp3ItemTable, 124},
    {"tbl_server_ip", fillServerIpTable, 4},
    {"tbl_domain", fillDomainTable, 4},
    {"tbl_time_zone", fillTimeZoneTable, 37},
    {"tbl_type_data", fillTypeDataTable, 81},
    {"tbl_digital_output_mode", fillDigitalOutputModeTable, 16},
    {"tbl_mode_data", fillModeDataTable, 39},
    {"tbl_temperature_range", fillTemperatureRangeTable, 16},
    {"tbl_airconditioner_control", fillAirConditionerControlTable, 8},
    {"tbl_airconditioner_control_prm1_item", fillAirConditionerControlPrm1ItemTable, 146},
    {"tbl_channel", fillChannelTable, 32},
    {"tbl_zigbee_gateway", fillZigbeeGatewayTable, 90},
    {"tbl_language", fillLanguageTable, 61},
};

// Every device type the device window builds tabs for (the app type 0xCCB3
// aside, which packet texts name by itself).
const int deviceWindowTypes[] = {
    32, 118, 119, 133, 306, 309, 424, 426, 428, 440, 600, 601, 602, 1108, 1201, 3049, 6000, 6010, 6020, 7040,
    7050, 7060, 7070, 7080, 7081, 7090, 7092, 7094, 7098, 7099, 9010, 9110, 9210, 9310, 32784, 32787, 32788,
    32789, 32791, 32792, 32793, 32794, 32795, 32796, 32797, 32798, 32799, 32800, 32801, 32802, 32804, 32805,
    32806, 32807, 32808, 32809, 32811, 32812, 32813, 32814, 32815, 32816, 32817, 32818, 32819, 32822, 32823,
    32824, 32827, 32828, 32829, 32830, 32831, 32832, 32833, 32834, 32835, 32836, 32837, 32838, 32840, 32843,
    32844, 32845, 32846, 32847, 32848, 32849, 32850, 32851, 32852, 32853, 32855, 32856, 32864, 32865, 32866,
    32868, 32869, 32870, 32871, 32872, 32873, 32874, 32875, 32876, 32877, 32878, 32879, 32880, 32881, 32890,
    32891, 32892, 32894, 32895, 32896, 32897, 32898, 32899, 32901, 32902, 32903, 32905, 32906, 32907, 32908,
    32909, 32911, 32912, 32913, 32914, 32915, 32916, 32917, 32918, 32920, 32921, 32922, 32923, 32924, 32925,
    32926, 32929, 32930, 32931, 32932, 32934, 32935, 32936, 32937, 32938, 32939, 32940, 32941, 32943, 32944,
    32948, 32949, 32950, 32952, 32953, 32954, 32962, 32963, 32964, 32966, 32968, 32976, 32977, 32978, 33040,
    33056, 33057, 33062, 33064, 33065, 33066, 33067, 33068, 33069, 33071, 33074, 33075, 33076, 33078, 33079,
    33081, 33088, 33089, 33090, 33091, 33092, 33093, 33095, 33096, 33097, 33098, 33099, 33100, 33102, 33103,
    33104, 33106, 33107, 33108, 52404, 52405,
};

// Differs from an empty text on purpose: an aggregate over nothing still yields one row, whose
// NULL reads as "", while a plain select without a match yields this marker.
const QString noRow = QStringLiteral("<no row>");

// The name is joined into the statement because SQL cannot bind a table name. A statement that
// fails reads as 0 rows.
int rowCount(const QString &table)
{
    return queryInt(QStringLiteral("select count(*) as n from ") + table, QStringLiteral("n"));
}

// The columns of one row joined by "|", or noRow.
QString rowText(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query = workDatabase.execQuery(sql, values);
    // An inactive query means the statement failed, and next() is false when there is no row. Both
    // end in the same answer, so a test that expects noRow cannot tell them apart.
    if (!query.isActive() || !query.next())
        return noRow;
    QStringList fields;
    // Reads the first row only, however many match. NULL becomes an empty field, so the separators
    // still show every column.
    for (int i = 0; i < query.record().count(); ++i)
        fields << query.value(i).toString();
    return fields.join(QLatin1Char('|'));
}

// SQLite's file change counter: it moves once per committed write transaction.
quint32 fileChangeCounter()
{
    // Reads the file itself rather than asking the connection, so only what has reached the file
    // counts.
    QFile file(workDatabase.databaseName());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The counter is a big-endian 32-bit number at offset 24 of the SQLite header, so 28 bytes are
    // just enough. It moves once per commit with a rollback journal; in write-ahead logging mode
    // it need not.
    const QByteArray header = file.read(28);
    // Zero stands for "could not read", also for a file shorter than the header part; the caller
    // checks for it.
    return header.size() == 28 ? qFromBigEndian<quint32>(header.constData() + 24) : 0;
}

// Each filler works on its own here, with no transaction around the loop.
void fillAll()
{
    for (const ReferenceTable &table : referenceTables)
        table.fill();
}

} // namespace

// init picks the database by the name of the running test: three read-only tests share one filled
// file, and every other test, and every data row of it, gets a new file with empty tables.
class TestReferenceTables : public QObject
{
    Q_OBJECT

    QString folder;
    // Written once in initTestCase and only read afterwards. A test that changed it would alter
    // what the later ones see.
    QString filledDatabase;
    // Only ever counts up, so no file name is used twice in a run.
    int databaseNumber = 0;

    // Names and statements both come from the schema functions, so the fillers are tested against
    // those column definitions and not against a copy kept here.
    void createReferenceTables()
    {
        for (const QString &table : referenceTableNames())
            QVERIFY(workDatabase.execDML(createTableStatement(table)));
    }

private slots:
    void initTestCase()
    {
        // Must come first, as every database path below is built on the folder it returns.
        folder = TestEnv::isolate();
        // One filled database that the tests which only read share.
        filledDatabase = folder + QStringLiteral("/filled.db3");
        workDatabase.setDatabaseName(filledDatabase);
        createReferenceTables();
        fillAll();
        // Closed again so that init can point the same connection elsewhere.
        workDatabase.close();
    }

    // A fresh working database per test, holding the reference tables; the
    // read-only tests get the filled one.
    void init()
    {
        // Comes before the new name is set, so the connection is never renamed while open.
        workDatabase.close();
        const QByteArray test = QTest::currentTestFunction();
        // Compared by text: renaming one of these tests without changing this line would give it
        // empty tables. Adding a name here is right only for a test that does not write. The data
        // rows of these tests number in the hundreds, and this saves filling the tables for each.
        if (test == "rowsInOrder" || test == "lookups" || test == "listsHaveUniqueEntries") {
            workDatabase.setDatabaseName(filledDatabase);
            return;
        }
        // The number is raised before use, so the files are reference1.db3, reference2.db3 and so
        // on.
        workDatabase.setDatabaseName(QStringLiteral("%1/reference%2.db3").arg(folder).arg(++databaseNumber));
        createReferenceTables();
    }

    void cleanup()
    {
        // Releases the file after each test or data row; init opens no other database before that.
        workDatabase.close();
    }

    void everyFillerHasItsTable()
    {
        QStringList names;
        for (const ReferenceTable &table : referenceTables)
            names << QLatin1String(table.name);
        QStringList schema = referenceTableNames();
        // The two lists need not share an order, so both are sorted. Comparing lists rather than
        // sets also catches a name that is entered twice.
        names.sort();
        schema.sort();
        QCOMPARE(names, schema);
    }

    void fillingTwiceLeavesOneCopy_data()
    {
        // Also called by oneCommitPerFill_data, so a column added here must be fetched or ignored
        // by both tests.
        QTest::addColumn<QString>("table");
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<int>("rows");
        for (const ReferenceTable &table : referenceTables)
            QTest::newRow(table.name) << QString::fromLatin1(table.name) << table.fill << table.rows;
    }

    void fillingTwiceLeavesOneCopy()
    {
        QFETCH(QString, table);
        QFETCH(Filler, fill);
        QFETCH(int, rows);
        fill();
        // A snapshot of the ids after the first fill, compared with those after the second.
        const QString first = rowText(QStringLiteral("select group_concat(id) from ") + table);
        // The second fill has to replace the rows. Appending would double the count, for example 8
        // rows to 16, and clearing without restarting the ids would move the minimum away from 1.
        fill();
        // Together with the check of the smallest and largest id this rules out gaps: the ids are
        // unique, so 8 rows between 1 and 8 must be exactly 1 to 8.
        QCOMPARE(rowCount(table), rows);
        // Rows are numbered again from 1 in insertion order.
        QCOMPARE(rowText(QStringLiteral("select min(id),max(id) from ") + table),
                 QStringLiteral("1|%1").arg(rows));
        QCOMPARE(rowText(QStringLiteral("select group_concat(id) from ") + table), first);
    }

    // A planted row goes, the fixed rows come, and the file sees one commit.
    void oneCommitPerFill_data()
    {
        fillingTwiceLeavesOneCopy_data();
    }

    void oneCommitPerFill()
    {
        QFETCH(QString, table);
        QFETCH(Filler, fill);
        QFETCH(int, rows);
        // The id lies far above the largest fixed row count, 210, so a freshly inserted row cannot
        // take its place and hide that it was left behind.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into %1(id) values(9999)").arg(table)));
        // Taken after the planted row is committed, so that this insert is not counted with the
        // fill.
        const quint32 before = fileChangeCounter();
        // Without this an unreadable file would give 0 here, and the comparison after the fill
        // would fail with a misleading number.
        QVERIFY(before > 0);
        fill();
        // Clearing and inserting share one commit. If each row of the 61 languages were committed
        // alone, the counter would move by at least 61.
        QCOMPARE(fileChangeCounter(), before + 1);
        QCOMPARE(rowCount(table), rows);
        QCOMPARE(rowText(QStringLiteral("select id from %1 where id=9999").arg(table)), noRow);
    }

    // Start-up creates a table and fills it in its own transaction: the fill
    // must join it, so a rollback takes the rows with it.
    void fillJoinsTheCallersTransaction()
    {
        // One row to be deleted by the fill. Its return after the rollback shows that the deletion
        // is undone along with the inserts.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_language(iso_name) values('Planted')")));
        // Returning false asks for the rollback. Had the fill committed on its own, the 61
        // languages would be found below in place of the planted row.
        workDatabase.transaction([]() {
            fillLanguageTable();
            return false;
        });
        QCOMPARE(rowText(QStringLiteral("select group_concat(iso_name) from tbl_language")),
                 QStringLiteral("Planted"));
        // Run again outside any transaction, the same filler must work as usual and remove the
        // planted row: 61 rows, not 62.
        fillLanguageTable();
        QCOMPARE(rowCount(QStringLiteral("tbl_language")), 61);
    }

    void failedRowIsSkipped()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("drop table tbl_language")));
        // The columns the filler writes, plus a check that refuses exactly one of its rows.
        QVERIFY(workDatabase.execDML(QStringLiteral("create table tbl_language(id integer primary key,"
                                                    "iso_name nvarchar check(iso_name<>'English'),"
                                                    "iso_639_1_name nvarchar)")));
        fillLanguageTable();
        // The refused insert is the one failure expected here; any other must show up.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("CHECK constraint failed")), QString());
        // One less than the full 61, so a single bad row neither stops the fill nor undoes the
        // others.
        QCOMPARE(rowCount(QStringLiteral("tbl_language")), 60);
        QCOMPARE(rowText(QStringLiteral("select iso_639_1_name from tbl_language where iso_name='English'")), noRow);
        // The last language is still the one with the highest id, which shows that the fill went
        // on after the refused row in the middle.
        QCOMPARE(rowText(QStringLiteral("select iso_name from tbl_language where id=(select max(id) from tbl_language)")),
                 QStringLiteral("Vietnamese"));
    }

    // Rows by insertion position (id), as readers without ORDER BY see them.
    void rowsInOrder_data()
    {
        // Positions are the ids that restart at 1 with every fill. The rows picked are mostly the
        // first and last of a list and the places where its numbering has a jump.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        // The expected text is a QString so that entries with a degree sign can be given as
        // escapes, independent of the encoding of the source file.
        const auto row = [](const char *name, const char *sql, int position, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(sql) << position << expected;
        };
        // The brackets are needed because index is an SQL keyword. The lists of the three policies
        // follow one another, at ids 1 to 19, 20 to 35 and 36 to 51, and [index] starts again at 0
        // in each.
        const char *fntType = "select [index],flag,value,item,policy from tbl_fnt_type where id=?";
        row("fnt_type first", fntType, 1, "0|0|0|Invalid Switch|1");
        // Shares the value 85 with another row of policy 1 and is told apart by its flag, here 1.
        row("fnt_type broadcast scene", fntType, 9, "8|1|85|Broadcast Scene|1");
        row("fnt_type broadcast channel", fntType, 10, "9|1|89|Broadcast Channel|1");
        row("fnt_type policy 1 last", fntType, 19, "18|0|121|HSB RGB|1");
        row("fnt_type policy 2 first", fntType, 20, "0|0|0|Invalid Switch|2");
        // Index and value part here: the ninth entry of policy 2 has index 8 but value 12. Code
        // that uses one for the other works only for the entries before it.
        row("fnt_type infrared", fntType, 28, "8|0|12|Infrared Control|2");
        row("fnt_type policy 3 first", fntType, 36, "0|0|0|Scene Switch|3");
        // In policy 3 the invalid entry sits at index 3, while policies 1 and 2 begin with it.
        // Index 0 is therefore not a general "invalid" position.
        row("fnt_type policy 3 swapped", fntType, 39, "3|0|3|Invalid Switch|3");
        row("fnt_type broadcast curtain", fntType, 44, "8|0|11|Broadcast Curtain|3");
        row("fnt_type last", fntType, 51, "15|0|113|UPB Scene|3");

        // Policy 2 covers ids 4 to 42, so its index is the id less 4: id 29 is index 25.
        const char *prm1 = "select policy,[index],value,item from tbl_fnt_prm1 where id=?";
        row("prm1 first", prm1, 1, "1|0|0|Invalid");
        row("prm1 remote", prm1, 3, "1|2|2|Remote");
        row("prm1 panel first", prm1, 4, "2|0|0|Invalid");
        row("prm1 panel ac 1", prm1, 29, "2|25|25|Panel AC 1");
        row("prm1 panel heat all", prm1, 40, "2|36|36|Panel Heat All");
        // The value jumps from 36 to 45 although the index goes on to 37, so a stored value cannot
        // be used as a list position.
        row("prm1 panel ac x", prm1, 41, "2|37|45|Panel AC x");
        row("prm1 panel fh x", prm1, 42, "2|38|46|Panel FH x");
        // The list of policy 3 counts its values from 1, so each checked value is one above its
        // index.
        row("prm1 audio first", prm1, 43, "3|0|1|Source Control");
        row("prm1 last", prm1, 48, "3|5|6|Play Specify Song");

        const char *comp2 = "select policy,[index],value,item from tbl_comp2_item where id=?";
        row("comp2 first", comp2, 1, "1|0|0|Off");
        row("comp2 on", comp2, 2, "1|1|255|On");
        row("comp2 curtain off", comp2, 5, "2|2|2|Off");
        // Degrees 0 to 60 take ids 6 to 66, the id being the temperature plus 6.
        row("comp2 0 degrees", comp2, 6, QStringLiteral("3|0|0|0\u00b0C"));
        row("comp2 60 degrees", comp2, 66, QStringLiteral("3|60|60|60\u00b0C"));
        row("comp2 fan auto", comp2, 67, "4|0|0|Auto");
        row("comp2 mode dry", comp2, 75, "5|4|4|Dry");
        row("comp2 slient panic", comp2, 90, "7|9|10|Slient Panic");
        row("comp2 aux2", comp2, 95, "8|4|7|AUX2");
        row("comp2 co-axial", comp2, 98, "8|7|10|CO-AXIAL");
        // The same item text occurs again in the last row under policy 15, which is why lookups by
        // text have to name the policy.
        row("comp2 ac reduce", comp2, 121, "13|5|10|Reduce");
        row("comp2 floor heater power", comp2, 122, "14|0|20|Floor Heater Power");
        row("comp2 last", comp2, 127, "15|3|10|Reduce");

        const char *comp3 = "select policy,[index],value,item from tbl_comp3_item where id=?";
        row("comp3 first", comp3, 1, "1|0|0|Invalid");
        row("comp3 zone1", comp3, 5, "3|0|1|Zone1 Reduce VOL");
        row("comp3 zone4 mute", comp3, 20, "3|15|34|Zone4 Mute");
        // The volume runs backwards: the value is 79 less the index, so 79 is silence and 0 is
        // full volume.
        row("comp3 vol 0", comp3, 21, "4|0|79|VOL:0%");
        row("comp3 vol 1", comp3, 22, "4|1|78|VOL:1%");
        // Eighty steps cover 0 to 100 percent, so some percentages are left out. Index 2 gives 2 *
        // 100 / 79 = 2.53, shown as 3%, and index 40 gives 50.6, shown as 51%.
        row("comp3 vol 3", comp3, 23, "4|2|77|VOL:3%");
        row("comp3 vol 51", comp3, 61, "4|40|39|VOL:51%");
        row("comp3 vol 99", comp3, 99, "4|78|1|VOL:99%");
        row("comp3 vol 100", comp3, 100, "4|79|0|VOL:100%");
        // Here OFF has value 1 and ON has value 0, the reverse of the usual meaning.
        row("comp3 off first", comp3, 101, "5|0|1|OFF");
        row("comp3 on", comp3, 102, "5|1|0|ON");
        row("comp3 close", comp3, 103, "6|0|0|Close");
        row("comp3 resend 1", comp3, 104, "6|1|1|1");
        row("comp3 resend 20", comp3, 123, "6|20|20|20");
        // The last entry leaves the run: index 21 has value 187, after 20 for index 20.
        row("comp3 last", comp3, 124, "6|21|187|Open");

        // Only the alias is compared; the addresses have a test of their own,
        // serversStayOnLoopback.
        const char *server = "select alias from tbl_server_ip where id=?";
        row("server first", server, 1, "Kez Server AUS");
        row("server asia", server, 2, "Kez Server ASIA");
        row("server usa", server, 3, "Kez Server USA");
        row("server last", server, 4, "Kez Server Europe");

        const char *zone = "select time_zone from tbl_time_zone where id=?";
        row("zone first", zone, 1, "UTC-12:00");
        row("zone -04:30", zone, 9, "UTC-04:30");
        row("zone -03:30", zone, 11, "UTC-03:30");
        // The zero zone has no offset in its text, so code that parses an offset from every entry
        // has to allow for this one.
        row("zone zero", zone, 15, "UTC");
        row("zone +05:45", zone, 24, "UTC+05:45");
        row("zone +10:30", zone, 33, "UTC+10:30");
        row("zone last", zone, 37, "UTC+14:00");

        // A type may have several rows, told apart by sub_type: 9010 has 18 for sub type 0 and 24
        // for sub type 1. A lookup by type alone would get whichever comes first.
        const char *typeData = "select type,sub_type,number from tbl_type_data where id=?";
        row("type_data first", typeData, 1, "309|0|12");
        row("type_data 9010", typeData, 7, "9010|0|18");
        row("type_data 9010 second", typeData, 8, "9010|1|24");
        row("type_data 32812 second", typeData, 27, "32812|1|18");
        row("type_data 32918", typeData, 48, "32918|0|12");
        row("type_data 32918 second", typeData, 49, "32918|1|18");
        row("type_data last", typeData, 81, "33108|0|10");

        const char *outputMode = "select mode,sub_mode,item from tbl_digital_output_mode where id=?";
        row("output mode first", outputMode, 1, "1|0|On/Off Channel");
        row("output mode 5", outputMode, 5, "5|0|Swamp,Desert or Wet Air Cooler");
        // Mode 6 does not occur, so from here on the id is no longer the mode. Modes with several
        // sub modes, such as 15, widen the difference further.
        row("output mode 7", outputMode, 6, "7|0|Room Cooling Thermostat With 3 Fan Speeds");
        row("output mode 14", outputMode, 9, "14|0|1Curtain/Light");
        row("output mode 15 second", outputMode, 11, "15|1|3Curtain/Light");
        row("output mode last", outputMode, 16, "20|0|4Curtain/Light");

        // The first column selects one of five lists, each with an index from 0. In some of them
        // the values have holes: in the first, index 8 already has value 10.
        const char *mode = "select type,[index],value,item from tbl_mode_data where id=?";
        row("mode first", mode, 1, "1|0|0|Invalid");
        row("mode key 10", mode, 9, "1|8|10|Dblclick And Single On/Off");
        row("mode key last", mode, 11, "1|10|12|Combination Service");
        row("mode sensor last", mode, 18, "2|6|7|Multi On/Off");
        row("mode load neon", mode, 24, "3|5|5|Neon/Cold Catchode Lamp");
        row("mode sequence invalid", mode, 31, "4|4|4|Invalid");
        // The fifth list starts here and has eight rows. Its last one jumps to value 255.
        row("mode dry first", mode, 32, "5|0|0|Mechanical Switch");
        row("mode last", mode, 39, "5|7|255|Invalid");

        // Rows 1 to 8 are Celsius and 9 to 16 repeat the same eight names in Fahrenheit. The
        // limits correspond: 15 and 30 become 59 and 86, and 35 becomes 95.
        const char *range = "select temperature_type,[index],item,min,max from tbl_temperature_range where id=?";
        row("range first", range, 1, "0|0|Cool_Low|15|30");
        row("range heat low", range, 3, "0|2|Heat_Low|15|35");
        row("range celsius last", range, 8, "0|7|Floor_High|15|35");
        row("range fahrenheit first", range, 9, "1|0|Cool_Low|59|86");
        row("range fahrenheit auto", range, 13, "1|4|Auto_Low|59|95");
        row("range last", range, 16, "1|7|Floor_High|59|95");

        const char *control = "select policy,value,item from tbl_airconditioner_control where id=?";
        row("control first", control, 1, "1|1|Cooling Temperature");
        row("control dry", control, 4, "1|7|Dry Temerature");
        row("control fan", control, 5, "2|2|FAN Speed");
        row("control mode", control, 6, "3|3|Cooling,Heating");
        row("control last", control, 8, "4|8|Wind Swept");

        // The value is always the index plus 1 in the rows checked, so 0 is not a valid choice.
        // Celsius takes ids 1 to 36, Fahrenheit 37 to 100.
        const char *prm = "select policy,type,[index],value,item from tbl_airconditioner_control_prm1_item where id=?";
        row("ac prm first", prm, 1, QStringLiteral("1|0|0|1|0\u00b0C"));
        row("ac prm 35C", prm, 36, QStringLiteral("1|0|35|36|35\u00b0C"));
        row("ac prm 32F", prm, 37, QStringLiteral("1|1|0|1|32\u00b0F"));
        // The Fahrenheit list begins at 32, so its index is the temperature less 32: 95 - 32 = 63,
        // and the value is 64.
        row("ac prm 95F", prm, 100, QStringLiteral("1|1|63|64|95\u00b0F"));
        row("ac prm auto-cool", prm, 101, "2|0|0|1|Auto-Cool");
        row("ac prm low-cool", prm, 104, "2|0|3|4|Low-Cool");
        row("ac prm auto-heat", prm, 105, "2|0|4|5|Auto-Heat");
        row("ac prm low-auto", prm, 116, "2|0|15|16|Low-Auto");
        // The fan entries are repeated for Fahrenheit although they hold no temperature, so a
        // reader can filter by type in every policy alike.
        row("ac prm fahrenheit fan", prm, 117, "2|1|0|1|Auto-Cool");
        row("ac prm mode", prm, 133, "3|0|0|1|Cool");
        row("ac prm dehumadifair", prm, 137, "3|0|4|5|Dehumadifair");
        row("ac prm off", prm, 143, "4|0|0|1|Off");
        row("ac prm last", prm, 146, "4|1|1|2|On");

        // Rows are not sorted by type: 33056 comes last, after 33102. A reader that needs them
        // sorted has to ask for it.
        const char *channel = "select type,channel from tbl_channel where id=?";
        row("channel first", channel, 1, "32|48");
        row("channel dali", channel, 9, "7080|64");
        row("channel 32811", channel, 17, "32811|24");
        row("channel before last", channel, 31, "33102|8");
        row("channel last", channel, 32, "33056|8");

        // Not sorted by type either; 1339 stands at id 73 and 1320 at id 85.
        const char *zigbee = "select type,model from tbl_zigbee_gateway where id=?";
        row("zigbee first", zigbee, 1, "1001|1CH-Plug");
        row("zigbee 5CH light", zigbee, 11, "1122|5CH-Light");
        row("zigbee security first", zigbee, 34, "1201|Siren");
        row("zigbee humidity pair", zigbee, 46, "1319|Temperature And Humidity Detector");
        row("zigbee 16CH ac", zigbee, 73, "1339|16CH-AC");
        row("zigbee curtain aus", zigbee, 85, "1320|2CH-Curtain-AUS");
        row("zigbee appliance", zigbee, 86, "9001|IR Emitter");
        row("zigbee last", zigbee, 90, "9999|Unknown");

        const char *language = "select iso_name,iso_639_1_name from tbl_language where id=?";
        row("language first", language, 1, "Afrikaans|af");
        row("language irish", language, 25, "Irish|ga");
        row("language icelandic", language, 26, "Icelandic|is");
        row("language latin", language, 34, "Latin|la");
        // A name may hold a comma, as here. It is one entry and must not be split.
        row("language luxembourgish", language, 35, "Luxembourgish,Letzeburgesch|lb");
        row("language ganda", language, 36, "Ganda|lg");
        row("language latvian", language, 39, "Latvian|lv");
        row("language last", language, 61, "Vietnamese|vi");
    }

    void rowsInOrder()
    {
        QFETCH(QString, sql);
        QFETCH(int, position);
        QFETCH(QString, expected);
        // The position is bound as the id of the statement. A filler that lost a row in the middle
        // would shift every later position and fail here.
        QCOMPARE(rowText(sql, {position}), expected);
    }

    // The lookups pages make; each answers from the first row it finds.
    void lookups_data()
    {
        // The second column holds the values to bind, in the order of the placeholders; it is
        // empty for statements without any.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *sql, const QVariantList &values, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(sql) << values << expected;
        };
        // Two rows of policy 1 have value 85. Without the flag the one inserted first answers, so
        // changing their order in the filler would change this result.
        row("scene by value alone", "select item from tbl_fnt_type where policy=1 and value=?", {85}, "Scene Switch");
        row("broadcast scene by flag", "select item from tbl_fnt_type where policy=1 and value=? and flag=?", {85, 1},
            "Broadcast Scene");
        // Shows the holes in the values of policy 2: 8 to 11 and 15 to 17 do not occur.
        row("below 20 of policy 2", "select group_concat(value) from tbl_fnt_type where policy=2 and value < 20",
            {}, "0,1,2,3,4,5,6,7,12,13,14,18,19");
        row("panel ac x by item", "select [index],value from tbl_fnt_prm1 where policy=2 and item=?",
            {QStringLiteral("Panel AC x")}, "37|45");
        // 37 is an index in this list but not a value, the counterpart to the row above it.
        row("prm1 value 37 has no row", "select item from tbl_fnt_prm1 where policy=2 and value=?", {37}, noRow);
        // "Auto" is 0 for the fan and 3 for the mode, as "Away" is 4 in policy 6 and 2 in policy
        // 7. Looking up a text without its policy would mix them up.
        row("fan auto", "select value from tbl_comp2_item where policy=4 and item=?", {QStringLiteral("Auto")}, "0");
        row("mode auto", "select value from tbl_comp2_item where policy=5 and item=?", {QStringLiteral("Auto")}, "3");
        row("floor away", "select value from tbl_comp2_item where policy=6 and item=?", {QStringLiteral("Away")}, "4");
        row("security away", "select value from tbl_comp2_item where policy=7 and item=?", {QStringLiteral("Away")},
            "2");
        // The bound text has to match the stored one character for character, degree sign
        // included.
        row("degree sign", "select value from tbl_comp2_item where policy=3 and item=?",
            {QStringLiteral("21\u00b0C")}, "21");
        row("vol 0%", "select item from tbl_comp3_item where policy=4 and value=?", {79}, "VOL:0%");
        row("vol 100%", "select item from tbl_comp3_item where policy=4 and value=?", {0}, "VOL:100%");
        // Value 40 is index 79 - 40 = 39, and 39 * 100 / 79 = 49.4 gives 49%.
        row("vol 49%", "select item from tbl_comp3_item where policy=4 and value=?", {40}, "VOL:49%");
        row("resend open", "select item from tbl_comp3_item where policy=6 and value=?", {187}, "Open");
        row("resend close", "select item from tbl_comp3_item where policy=6 and value=?", {0}, "Close");
        // The numbered entries end at 20, and only 187 follows.
        row("resend 21 has no row", "select item from tbl_comp3_item where policy=6 and value=?", {21}, noRow);
        row("zone -09:30 has no row", "select id from tbl_time_zone where time_zone=?",
            {QStringLiteral("UTC-09:30")}, noRow);
        row("key count", "select number from tbl_type_data where type=? and sub_type=0", {9010}, "18");
        // Values 8 and 9 are not used in the first list, so such a byte finds no text and the
        // caller has to cope with an empty answer.
        row("key byte 8 has no row", "select item from tbl_mode_data where type=1 and value=?", {8}, noRow);
        row("sensor byte 6 has no row", "select item from tbl_mode_data where type=2 and value=?", {6}, noRow);
        row("dry byte 7 has no row", "select item from tbl_mode_data where type=5 and value=?", {7}, noRow);
        row("dry byte 255", "select item from tbl_mode_data where type=5 and value=?", {255}, "Invalid");
        row("load byte 8 has no row", "select item from tbl_mode_data where value=? and type=3", {8}, noRow);
        // The invalid entry has another value in each list and is missing in the third, so no
        // single number can stand for it.
        row("invalid per vocabulary", "select group_concat(type || ':' || value) from tbl_mode_data where item=?",
            {QStringLiteral("Invalid")}, "1:0,2:0,4:4,5:255");
        // The inner select sorts first, so the values are joined in index order and not merely in
        // the order they are stored.
        row("key modes by index",
            "select group_concat(value) from (select value from tbl_mode_data where type=1 order by [index] asc)", {},
            "0,1,2,3,4,5,6,7,10,11,12");
        // Index 2 is the lower heating limit, in Fahrenheit because of type 1.
        row("limits", "select min,max from tbl_temperature_range where temperature_type=? and [index]=?", {1, 2},
            "59|95");
        // The value is the temperature plus 1, so 16 to 31 means 15 to 30 degrees: 16 entries.
        row("cooling list", "select count(*) from tbl_airconditioner_control_prm1_item where policy=1 and type=0 "
                            "and value>=16 and value<=31", {}, "16");
        // Up to 36, meaning 35 degrees, which makes 36 - 16 + 1 = 21 entries.
        row("heating list", "select count(*) from tbl_airconditioner_control_prm1_item where policy=1 and type=0 "
                            "and value>=16 and value<=36", {}, "21");
        // min and max compare the items as text. That gives the numeric order here because every
        // temperature in the range has two digits.
        row("cooling list ends", "select min(item) || ',' || max(item) from tbl_airconditioner_control_prm1_item "
                                 "where policy=1 and type=0 and value>=16 and value<=31",
            {}, QStringLiteral("15\u00b0C,30\u00b0C"));
        row("fan list", "select count(*) from tbl_airconditioner_control_prm1_item where policy=2 and type=0", {},
            "16");
        row("mode list", "select count(*) from tbl_airconditioner_control_prm1_item where policy=3 and type=0", {},
            "5");
        row("power list", "select group_concat(item) from tbl_airconditioner_control_prm1_item where policy=4 "
                          "and type=0", {}, "Off,On");
        row("wind swept policy", "select policy from tbl_airconditioner_control where value=?", {8}, "4");
        row("channels", "select channel from tbl_channel where type=?", {32811}, "24");
        row("no channel row", "select channel from tbl_channel where type=?", {1}, noRow);
        row("zigbee kind", "select model from tbl_zigbee_gateway where type=?", {1001}, "1CH-Plug");
        row("lock language", "select iso_639_1_name from tbl_language where iso_name=?",
            {QStringLiteral("Dutch,Flemish")}, "nl");
        // 0xCCB1 is 52401, within the span of types in the table but left without a row.
        row("app type has no model", "select model from tbl_map_type where type=?", {0xCCB1}, noRow);
        row("unknown type has no model", "select model,desc from tbl_map_type where type=?", {500}, noRow);
    }

    void lookups()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(QString, expected);
        QCOMPARE(rowText(sql, values), expected);
    }

    // Within each list: unique texts, and unique values but for the two
    // broadcast twins of command-type policy 1.
    void listsHaveUniqueEntries_data()
    {
        // The second column names what separates one list from the next. For the air conditioner
        // table it takes two columns, because every policy there starts again for each type.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("listKey");
        QTest::newRow("tbl_fnt_type") << "tbl_fnt_type" << "policy";
        QTest::newRow("tbl_fnt_prm1") << "tbl_fnt_prm1" << "policy";
        QTest::newRow("tbl_comp2_item") << "tbl_comp2_item" << "policy";
        QTest::newRow("tbl_comp3_item") << "tbl_comp3_item" << "policy";
        QTest::newRow("tbl_mode_data") << "tbl_mode_data" << "type";
        QTest::newRow("tbl_airconditioner_control_prm1_item")
            << "tbl_airconditioner_control_prm1_item" << "policy,type";
    }

    void listsHaveUniqueEntries()
    {
        QFETCH(QString, table);
        QFETCH(QString, listKey);
        // The inner select yields one row per repeated combination, so the outer count is the
        // number of duplicates and not of the rows involved. All three places are filled by one
        // arg call.
        const QString duplicates = QStringLiteral("select count(*) from (select %1 from %2 group by %1,%3 "
                                                  "having count(*)>1)");
        QCOMPARE(rowText(duplicates.arg(listKey, table, QStringLiteral("item"))), QStringLiteral("0"));
        // Two values occur twice in policy 1 of this table, 85 among them; their texts differ, so
        // the check on item above still expects 0.
        const QString twins = table == QLatin1String("tbl_fnt_type") ? QStringLiteral("2") : QStringLiteral("0");
        QCOMPARE(rowText(duplicates.arg(listKey, table, QStringLiteral("value"))), twins);
        // [index] counts from 0 without gaps in every list.
        QCOMPARE(rowText(QStringLiteral("select count(*) from (select %1 from %2 group by %1 "
                                        "having min([index])<>0 or max([index])<>count(*)-1)")
                             .arg(listKey, table)),
                 QStringLiteral("0"));
    }

    void mapTypeRowsKeepTheirRules()
    {
        fillMapTypeTable();
        // No ORDER BY: the rows come as they are stored, which is what the ascending check below
        // is about.
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select type,model,desc,picture from tbl_map_type"));
        const QRegularExpression modelPattern(QStringLiteral("^[A-Z0-9-]{1,26}$"));
        QSet<QString> models;
        // Below any type, so the first row passes.
        int previousType = -1;
        int rows = 0;
        while (query.next()) {
            ++rows;
            const int type = query.value(0).toInt();
            const QString model = query.value(1).toString();
            const QString desc = query.value(2).toString();
            const QString picture = query.value(3).toString();
            // Strictly greater, which makes the types unique as well as sorted.
            QVERIFY2(type > previousType, qPrintable(QString::number(type)));
            previousType = type;
            QVERIFY2(modelPattern.match(model).hasMatch(), qPrintable(model));
            QVERIFY2(!models.contains(model), qPrintable(model));
            models.insert(model);
            QVERIFY(!desc.isEmpty() && desc.size() <= 59);
            // The file name follows from the other columns: type 600 with model KZ-D0602 gives
            // "600_KZ_D0602.jpg". replace changes its string in place, hence the copy of the
            // model.
            QCOMPARE(picture, QStringLiteral("%1_%2.jpg").arg(type).arg(QString(model).replace('-', '_')));
            // The longest name the rules above allow: five digits, an underscore, 26 characters of
            // model and ".jpg" make 36.
            QVERIFY(picture.size() <= 36);
            QVERIFY(!(model + desc + picture).contains(QLatin1Char('\'')));
        }
        // Also catches a failed select, for which the loop would run no check at all.
        QCOMPARE(rows, 210);
        QCOMPARE(rowText(QStringLiteral("select min(type),max(type) from tbl_map_type")), QStringLiteral("32|52406"));
        // The app types that packet texts name by kind.
        QCOMPARE(rowText(QStringLiteral("select count(*) from tbl_map_type where type between ? and ?"),
                         {0xCCB0, 0xCCB3}),
                 QStringLiteral("0"));
    }

    // Every picture the table names is embedded, a JPEG the device list can
    // show; models of one family share the colour of their top band, and
    // families differ in it.
    void mapTypePicturesAreEmbedded()
    {
        fillMapTypeTable();
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select picture from tbl_map_type"));
        int pictures = 0;
        while (query.next()) {
            // The leading ":/" reads from the resources built into the program, not from disk.
            const QString path = QStringLiteral(":/myImages/jpg/model/") + query.value(0).toString();
            QImageReader reader(path);
            // Asked before the image is read; a missing resource would already show here as an
            // empty format.
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(path + QLatin1Char(' ') + reader.errorString()));
            QCOMPARE(image.size(), QSize(256, 256));
            ++pictures;
        }
        QCOMPARE(pictures, 210);

        // Samples a single pixel near the upper left corner to stand for the whole band, so the
        // pictures must keep that spot inside it.
        const auto band = [](const char *picture) {
            return QImage(QStringLiteral(":/myImages/jpg/model/") + QLatin1String(picture)).pixelColor(12, 20);
        };
        // Adds up the differences of the three channels and leaves some room, since JPEG
        // compression shifts colours slightly. Differences of 10, 9 and 10 make 29 and still count
        // as near; 10 in each do not.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30;
        };
        QVERIFY(near(band("600_KZ_D0602.jpg"), band("7092_KZ_DT0203.jpg")));       // two dimmers
        QVERIFY(near(band("6000_KZ_P4.jpg"), band("32929_KZ_PB1.jpg")));           // two panels
        QVERIFY(near(band("32807_KZ_TH3R.jpg"), band("33066_KZ_ZB_TH3R.jpg")));    // two thermostats
        QVERIFY(near(band("1108_KZ_LOGIC.jpg"), band("32_KZ_DMX48.jpg")));         // two controller modules
        // One picture per family. A new family needs an entry here and a band at a distance of 30
        // or more from each of the others.
        const char *families[] = {"600_KZ_D0602.jpg", "424_KZ_R0410.jpg", "6000_KZ_P4.jpg", "32807_KZ_TH3R.jpg",
                                  "133_KZ_PIR_CEIL.jpg", "32894_KZ_SW2.jpg", "32892_KZ_CURTAIN_MOTOR.jpg",
                                  "32916_KZ_HOTEL_IN.jpg", "1108_KZ_LOGIC.jpg"};
        // Comparing the pointers is enough to skip a picture against itself, as both loops walk
        // the same array. Each pair is checked in both directions.
        for (const char *a : families)
            for (const char *b : families)
                if (a != b)
                    QVERIFY2(!near(band(a), band(b)), qPrintable(QStringLiteral("%1 %2").arg(a, b)));
    }

    // Every device type that another table or the device window names has a
    // model, and the tables that repeat the model repeat it unchanged.
    void mapTypeCoversTheTypesOthersName()
    {
        // init leaves the tables empty for this test, and the joins below need several of them
        // filled.
        fillAll();
        // With nothing missing, group_concat gives NULL, which reads as an empty text. Otherwise
        // the failure message lists the types to add.
        QCOMPARE(rowText(QStringLiteral("select group_concat(type) from tbl_type_data where type not in "
                                        "(select type from tbl_map_type)")),
                 QString());
        QCOMPARE(rowText(QStringLiteral("select group_concat(type) from tbl_channel where type not in "
                                        "(select type from tbl_map_type)")),
                 QString());
        // A type occurs once in tbl_map_type, so each row joins at most once. Reaching 81, the
        // full size of tbl_type_data, means that every model is the same in both tables.
        QCOMPARE(rowText(QStringLiteral("select count(*) from tbl_type_data d join tbl_map_type m on m.type=d.type "
                                        "where d.model=m.model")),
                 QStringLiteral("81"));
        QCOMPARE(rowText(QStringLiteral("select count(*) from tbl_channel c join tbl_map_type m on m.type=c.type "
                                        "where c.model=m.model")),
                 QStringLiteral("32"));
        // Collected over the whole loop, so that one run names every missing type and not just the
        // first.
        QStringList missing;
        for (int type : deviceWindowTypes) {
            if (rowText(QStringLiteral("select model from tbl_map_type where type=?"), {type}) == noRow)
                missing << QString::number(type);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(','))));
    }

    // Placeholders on loopback until an installation sets its own servers.
    void serversStayOnLoopback()
    {
        fillServerIpTable();
        fillDomainTable();
        QStringList addresses;
        queryStringList(QStringLiteral("select ip from tbl_server_ip"), QStringLiteral("ip"), addresses);
        QCOMPARE(addresses.size(), 4);
        // removeDuplicates returns how many entries it took out, so 0 means that all four differ.
        QCOMPARE(addresses.removeDuplicates(), 0);
        for (const QString &address : addresses) {
            QHostAddress host;
            // Comparing the text form with the input also refuses shortened spellings that the
            // parser would accept.
            QVERIFY2(host.setAddress(address) && host.protocol() == QAbstractSocket::IPv4Protocol
                         && host.isLoopback() && host.toString() == address,
                     qPrintable(address));
        }
        QStringList domains;
        queryStringList(QStringLiteral("select domain from tbl_domain"), QStringLiteral("domain"), domains);
        QCOMPARE(domains.size(), 4);
        // The four names must differ too, so that each row can be told apart by its domain.
        QCOMPARE(domains.removeDuplicates(), 0);
        for (const QString &domain : domains)
            QVERIFY2(domain == QLatin1String("localhost") || domain.endsWith(QLatin1String(".localhost")),
                     qPrintable(domain));
    }
};

// QImage and QColor work without a GUI application, so the picture test can run here without a
// display.
QTEST_GUILESS_MAIN(TestReferenceTables)
#include "tst_referencetables.moc"
