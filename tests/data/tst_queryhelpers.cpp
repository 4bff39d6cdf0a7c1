// The one-query helpers, bound values, and the SQL and device text helpers.
#include "cppsqlite3db.h"
#include "devicetext.h"
#include "globals.h"
#include "queryhelpers.h"
#include "testenv.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Filled by captureMessage, which Qt calls as a plain function and which therefore has no object
// to write to. LogCapture empties it at the start of each capture, and the text stays readable
// until the next one.
QStringList captured;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured << message;
}

// Collects the debugging output of one call.
class LogCapture
{
public:
    // Qt hands back the handler that was active before, and it is kept for the destructor. While
    // this object lives, messages go to the list and no longer reach that handler.
    LogCapture()
        : previous(qInstallMessageHandler(captureMessage))
    {
        captured.clear();
    }
    // Runs on early exits too: a failed QVERIFY or QCOMPARE returns from the test function, and
    // the earlier handler still comes back.
    ~LogCapture() { qInstallMessageHandler(previous); }
    // Counts messages, not occurrences: filter keeps each captured entry that contains the text
    // anywhere in it.
    int failures() const { return captured.filter(QStringLiteral("Error: Fail to exec sql.")).size(); }

private:
    QtMessageHandler previous;
};

// One value per query helper, so that a single data-driven test can call them all through a
// switch. A new helper needs a value here, a data row and a case.
enum Helper { Exists, ExistsIn, String, StringIn, Int, IntIn, Double, StringList, IntTextList };

} // namespace

// Needed for a Helper column in addColumn and QFETCH. It specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Helper)

class TestQueryHelpers : public QObject
{
    Q_OBJECT

private:
    // Removed with everything in it when the test object is destroyed, which is why
    // cleanupTestCase closes both connections first.
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        QVERIFY(folder.isValid());
        // Both connections open the same file, so the helpers that take a database can be given
        // receiveDatabase and still find the rows written through workDatabase.
        const QString path = folder.filePath(QStringLiteral("helpers.db3"));
        workDatabase.close();
        receiveDatabase.close();
        workDatabase.setDatabaseName(path);
        receiveDatabase.setDatabaseName(path);
        QVERIFY(workDatabase.execDML(
            QStringLiteral("create table t(id integer primary key,name nvarchar,num integer,real float)")));
        // The ids follow this order and the tests rely on them: 1 five, 2 all NULL, 3 twelve, 4
        // zero, 5 text in the numeric columns. SQLite lets a column declared integer or real hold
        // text that is no number, so row 5 is stored as given.
        const QVariantList rows[] = {
            {QStringLiteral("five"), 5, 1.5},
            {QVariant(QVariant::String), QVariant(QVariant::Int), QVariant(QVariant::Double)},
            {QStringLiteral("twelve"), 12, 2.25},
            {QStringLiteral("zero"), 0, 0.0},
            {QStringLiteral("word"), QStringLiteral("abc"), QStringLiteral("x")},
        };
        // No id is passed; on the empty table the integer primary key counts from 1.
        for (const QVariantList &row : rows)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into t(name,num,real) values(?,?,?)"), row));
    }

    void cleanupTestCase()
    {
        workDatabase.close();
        receiveDatabase.close();
    }

    void existsTellsRowFromNoRow()
    {
        QVERIFY(queryExists(QStringLiteral("select id from t where num=12")));
        QVERIFY(!queryExists(QStringLiteral("select id from t where num=99")));
        QVERIFY(queryExists(QStringLiteral("select id from t where name=?"), {QStringLiteral("five")}));
        QVERIFY(queryExistsIn(QStringLiteral("select id from t where num=5"), receiveDatabase));
    }

    void stringReadsTheFirstRowOrLeavesTheText()
    {
        // Starts with text so that "left alone" and "emptied" can be told apart: no row keeps
        // "abc", a NULL clears it.
        QString value = QStringLiteral("abc");
        queryString(QStringLiteral("select name from t where num=99"), QStringLiteral("name"), value);
        QCOMPARE(value, QStringLiteral("abc"));
        queryString(QStringLiteral("select name from t where id=2"), QStringLiteral("name"), value);
        QVERIFY(value.isEmpty()); // NULL
        queryString(QStringLiteral("select num from t where id=3"), QStringLiteral("num"), value);
        QCOMPARE(value, QStringLiteral("12"));
        // All five rows match; the ordering makes id 1 the first, and only that one is read.
        queryString(QStringLiteral("select name from t order by id"), QStringLiteral("name"), value);
        QCOMPARE(value, QStringLiteral("five"));
        value = QStringLiteral("abc");
        // The row exists but the column does not. This empties the text, unlike a query without
        // any row.
        queryString(QStringLiteral("select name from t where id=1"), QStringLiteral("missing"), value);
        QVERIFY(value.isEmpty());
        value.clear();
        queryStringIn(QStringLiteral("select name from t where num=?"), QStringLiteral("name"), value, receiveDatabase,
                      {12});
        QCOMPARE(value, QStringLiteral("twelve"));
    }

    void numbersReadZeroWhenThereIsNone_data()
    {
        // Each row gives one statement and column with the answer expected from the int helpers
        // and from the double helper. A stored zero, no row, NULL, text and an unknown column all
        // answer 0, so callers cannot tell these cases apart by the number.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::newRow("value") << "select num,real from t where id=3" << "num" << 12 << 12.0;
        // The same stored 2.25 is 2 for the int helpers and keeps its fraction for queryDouble.
        QTest::newRow("real") << "select num,real from t where id=3" << "real" << 2 << 2.25;
        QTest::newRow("stored zero") << "select num,real from t where id=4" << "num" << 0 << 0.0;
        QTest::newRow("no row") << "select num,real from t where id=99" << "num" << 0 << 0.0;
        QTest::newRow("null") << "select num,real from t where id=2" << "num" << 0 << 0.0;
        QTest::newRow("text no number") << "select num,real from t where id=5" << "num" << 0 << 0.0;
        QTest::newRow("missing column") << "select num,real from t where id=3" << "other" << 0 << 0.0;
        QTest::newRow("count") << "select count(*) as n from t" << "n" << 5 << 5.0;
    }

    void numbersReadZeroWhenThereIsNone()
    {
        QFETCH(QString, sql);
        QFETCH(QString, column);
        QFETCH(int, asInt);
        QFETCH(double, asDouble);
        QCOMPARE(queryInt(sql, column), asInt);
        QCOMPARE(queryIntIn(sql, column, receiveDatabase), asInt);
        QCOMPARE(queryDouble(sql, column), asDouble);
    }

    void listsAreEmptiedFirst()
    {
        // Old entries are put in on purpose: a helper that only appended, or returned early
        // without a row, would leave them behind.
        QStringList list{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        queryStringList(QStringLiteral("select name from t where num=99"), QStringLiteral("name"), list);
        QVERIFY(list.isEmpty());
        list = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        queryIntTextList(QStringLiteral("select num from t where num=99"), QStringLiteral("num"), list);
        QVERIFY(list.isEmpty());

        // Row 2 holds NULL, which becomes "0" here, while queryStringList below turns its NULL
        // name into an empty entry. Neither drops the row, so positions keep matching the result.
        queryIntTextList(QStringLiteral("select num from t where id<=3 order by id"), QStringLiteral("num"), list);
        QCOMPARE(list, (QStringList{"5", "0", "12"}));
        queryStringList(QStringLiteral("select name from t where id<=3 order by id"), QStringLiteral("name"), list);
        QCOMPARE(list, (QStringList{"five", "", "twelve"}));
        // With 1 and 100 bound, ids 1 and 3 remain (5 and 12). Zero is too small, NULL compares as
        // unknown, and SQLite sorts the text "abc" above every number, so it is not below 100.
        // Descending ids put twelve first.
        queryStringList(QStringLiteral("select name from t where num>? and num<? order by id desc"),
                        QStringLiteral("name"), list, {1, 100});
        QCOMPARE(list, (QStringList{"twelve", "five"}));
    }

    void failingStatementIsLoggedAndAnswersNoRow_data()
    {
        QTest::addColumn<Helper>("helper");
        QTest::newRow("queryExists") << Exists;
        QTest::newRow("queryExistsIn") << ExistsIn;
        QTest::newRow("queryString") << String;
        QTest::newRow("queryStringIn") << StringIn;
        QTest::newRow("queryInt") << Int;
        QTest::newRow("queryIntIn") << IntIn;
        QTest::newRow("queryDouble") << Double;
        QTest::newRow("queryStringList") << StringList;
        QTest::newRow("queryIntTextList") << IntTextList;
    }

    void failingStatementIsLoggedAndAnswersNoRow()
    {
        QFETCH(Helper, helper);
        // The misspelt keyword makes SQLite reject the statement while preparing it, so no helper
        // ever gets a row.
        const QString bad = QStringLiteral("select num fro t");
        const QString column = QStringLiteral("num");
        QString value = QStringLiteral("abc");
        QStringList list{QStringLiteral("x")};
        // Has to exist before the switch, since it records only what is logged during its
        // lifetime.
        LogCapture log;
        switch (helper) {
        case Exists: QVERIFY(!queryExists(bad)); break;
        case ExistsIn: QVERIFY(!queryExistsIn(bad, receiveDatabase)); break;
        case String: queryString(bad, column, value); break;
        case StringIn: queryStringIn(bad, column, value, receiveDatabase); break;
        case Int: QCOMPARE(queryInt(bad, column), 0); break;
        case IntIn: QCOMPARE(queryIntIn(bad, column, receiveDatabase), 0); break;
        case Double: QCOMPARE(queryDouble(bad, column), 0.0); break;
        case StringList: queryStringList(bad, column, list); break;
        case IntTextList: queryIntTextList(bad, column, list); break;
        }
        // Holds for all nine helpers: the two that take this text must not touch it on failure,
        // and the others never receive it.
        QCOMPARE(value, QStringLiteral("abc"));
        // Only these two get the list. For the rest it still holds "x".
        if (helper == StringList || helper == IntTextList)
            QVERIFY(list.isEmpty());
        // Exactly one entry per call, so a helper that logged a second time on top of the database
        // layer would be noticed.
        QCOMPARE(log.failures(), 1);
        // The argument names the failure provoked here on purpose; nothing may be reported beyond
        // it.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("syntax error")), QString());
        QVERIFY2(captured.join(QLatin1Char('\n')).contains(QStringLiteral("syntax error")),
                 qPrintable(captured.join(QLatin1Char('\n'))));
    }

    void boundValuesRoundTrip_data()
    {
        // Texts that would change the meaning of a statement if they were pasted into it. Bound to
        // a placeholder they must come back unchanged.
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "it's";
        // Pasted between quotes, this would end the literal and drop the table t, which is why the
        // test looks for t and its five rows at the end.
        QTest::newRow("injection") << "x'); drop table t; --";
        QTest::newRow("quote and or") << "' or '1'='1";
        QTest::newRow("like specials") << "50%_[a]";
        QTest::newRow("question mark") << "what?";
        // The literal is split because a hex escape takes in every hex digit after it: the c of
        // "che" would otherwise belong to the escape.
        QTest::newRow("unicode") << QString::fromUtf8("K\xc3\xbc" "che \xe5\xae\xa2\xe5\x8e\x85");
        QTest::newRow("empty") << "";
    }

    void boundValuesRoundTrip()
    {
        QFETCH(QString, value);
        // Runs once per data row against the same file, so the table may already exist and is
        // emptied before each insert. Otherwise the count of 1 below could include older rows.
        QVERIFY(workDatabase.execDML(QStringLiteral("create table if not exists bound(id integer primary key,"
                                                    "remark nvarchar)")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from bound")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into bound(remark) values(?)"), {value}));
        QVERIFY(queryExists(QStringLiteral("select id from bound where remark=?"), {value}));
        // A marker none of the data rows uses; it would survive if the query found no row.
        QString read = QStringLiteral("<none>");
        queryString(QStringLiteral("select remark from bound where remark=?"), QStringLiteral("remark"), read,
                    {value});
        QCOMPARE(read, value);
        QCOMPARE(queryInt(QStringLiteral("select count(*) as n from bound where remark=?"), QStringLiteral("n"),
                          {value}),
                 1);
        QVERIFY(workDatabase.tableExists(QStringLiteral("t")));
        QCOMPARE(queryInt(QStringLiteral("select count(*) as n from t"), QStringLiteral("n")), 5);
    }

    void escapeSqlText_data()
    {
        // A quote is doubled, as an SQL literal needs; the slash and the LIKE specials get a slash
        // in front.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("quote and percent") << "it's 50%" << "it''s 50/%";
        QTest::newRow("slash") << "a/b" << "a//b";
        // Escaping is not repeatable. Each quote of the pair is doubled again, and "/%" becomes
        // "///%": two characters for the slash, two for the percent sign. Callers must escape a
        // text exactly once.
        QTest::newRow("twice") << "it''s 50/%" << "it''''s 50///%";
        QTest::newRow("every special") << "[]%&_()" << "/[/]/%/&/_/(/)";
        QTest::newRow("plain") << "Living Room" << "Living Room";
        QTest::newRow("empty") << "" << "";
    }

    // The slot has the same name as the function under test and hides it, so the call needs the
    // leading "::". That function edits its argument in place, hence the copy.
    void escapeSqlText()
    {
        QFETCH(QString, input);
        QFETCH(QString, escaped);
        QString text = input;
        ::escapeSqlText(text);
        QCOMPARE(text, escaped);
    }

    void escapedTextIsSafeAsLiteralAndPattern()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("create table if not exists names(id integer primary key,"
                                                    "name nvarchar)")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from names")));
        // Each name with a special character has a neighbour that an unescaped pattern would match
        // too: "_" would accept the x in "axb", and "50%" would accept "500".
        for (const char *name : {"a_b", "axb", "it's 50%", "it's 500"})
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into names(name) values(?)"), {QString(name)}));

        // The part "50%" turns into '%50/%%' escape '/': the outer percent signs stay wildcards
        // and the inner one is literal. The escape clause belongs to it, because LIKE has no
        // escape character by default.
        const auto matches = [](const QString &part) {
            QString pattern = part;
            ::escapeSqlText(pattern);
            QStringList names;
            queryStringList(QStringLiteral("select name from names where name like '%") + pattern
                                + QStringLiteral("%' escape '/' order by id"),
                            QStringLiteral("name"), names);
            return names;
        };
        QCOMPARE(matches(QStringLiteral("a_b")), QStringList{"a_b"});
        QCOMPARE(matches(QStringLiteral("50%")), QStringList{"it's 50%"});
        QCOMPARE(matches(QStringLiteral("'; drop table names; --")), QStringList());
        QVERIFY(workDatabase.tableExists(QStringLiteral("names")));
    }

    void copyDeviceText_data()
    {
        // Lengths are passed where the data holds raw bytes, since a plain C string would end at
        // the zero in "A\\0B". Trailing 0xFF bytes are dropped in both modes.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("printableOnly");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("fill dropped") << QByteArray("AB\xff\xff", 4) << false << QByteArray("AB");
        QTest::newRow("only fill") << QByteArray("\xff\xff", 2) << false << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
        // Printable-only copying stops at the first other byte instead of skipping it, so the B is
        // lost as well.
        QTest::newRow("control, printable only") << QByteArray("A\x01" "B", 3) << true << QByteArray("A");
        QTest::newRow("control, every byte") << QByteArray("A\x01" "B", 3) << false << QByteArray("A\x01" "B", 3);
        // Only the fill at the end goes; a 0xFF followed by more data is kept when every byte
        // counts.
        QTest::newRow("inner fill, every byte") << QByteArray("A\xff" "B\xff", 4) << false
                                                << QByteArray("A\xff" "B", 3);
        QTest::newRow("inner fill, printable only") << QByteArray("A\xff" "B\xff", 4) << true << QByteArray("A");
        QTest::newRow("zero inside") << QByteArray("A\0B", 3) << false << QByteArray("A\0B", 3);
        QTest::newRow("twenty bytes") << QByteArray("Living Room\xff\xff\xff\xff\xff\xff\xff\xff\xff", 20) << true
                                      << QByteArray("Living Room");
    }

    void copyDeviceText()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, printableOnly);
        QFETCH(QByteArray, written);
        // Larger than any data row and zeroed first, so that a stray non-zero byte written after
        // the expected text shows up in the loop below.
        char buffer[300];
        memset(buffer, 0, sizeof buffer);
        ::copyDeviceText(buffer, reinterpret_cast<const uchar *>(data.constData()), data.size(), printableOnly);
        QCOMPARE(QByteArray(buffer, written.size()), written);
        // Nothing past what was copied, and never past the field's length.
        for (int i = written.size(); i < int(sizeof buffer); ++i)
            QCOMPARE(int(buffer[i]), 0);
    }
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestQueryHelpers)
#include "tst_queryhelpers.moc"
