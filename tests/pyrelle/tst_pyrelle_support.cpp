// The transfer tools' support classes: the settings file, the text helpers,
// the SQLite wrapper and Pyrelle's device-type table.
#include "cppsqlite3.h"
#include "devicetypetable.h"
#include "profilefile.h"
#include "textutil.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pyrelle;

namespace {

// Turns a wrapper exception into its text so that a failure can be compared in one line. A call
// that succeeds gives an empty string, which fails a comparison with any expected message;
// exceptions of other types pass through to the test framework.
QString failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const CppSQLite3Exception &error) {
        return error.errorMessage();
    }
    return QString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file look the same to the caller. The tests
    // compare with non-empty contents, so a missing file still fails them.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PyrelleSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void settingsFile();
    void settingsFileKeepsOtherLines();
    void longValuesAreCut();
    void settingsInTheProgramFolder();
    void leadingNumbers_data();
    void leadingNumbers();
    void printableCopy_data();
    void printableCopy();

    void wrapperFailures();
    void errorNames_data();
    void errorNames();
    void boundValuesStayValues();
    void deviceTypeTable();

private:
    QTemporaryDir home;
};

// Runs before the other slots. KEZ_HOME has to be set before the default folder is asked for, and
// setProgramFolder() then fixes the folder that settingsInTheProgramFolder() relies on.
void PyrelleSupportTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("KEZ_HOME", home.path().toUtf8());
    QCOMPARE(defaultProgramFolder(QStringLiteral("Pyrelle")), QDir::cleanPath(home.path()));
    setProgramFolder(home.path());
}

void PyrelleSupportTest::settingsFile()
{
    const QString path = home.filePath(QStringLiteral("plain.cfg"));
    CProfileFile file(path);
    // Reading from a file that does not exist gives an empty value and must not create the file;
    // the first write does that.
    QCOMPARE(file.read(QStringLiteral("COM"), QStringLiteral("Port")), QString());
    QVERIFY(!QFile::exists(path));
    QVERIFY(file.write(QStringLiteral("COM"), QStringLiteral("Port"), QStringLiteral("2")));
    QVERIFY(file.write(QStringLiteral("COM"), QStringLiteral("SendFile"), QStringLiteral("/tmp/a b.bin")));
    QVERIFY(file.write(QStringLiteral("NetWork"), QStringLiteral("Port"), QStringLiteral("7")));
    QVERIFY(file.write(QStringLiteral("COM"), QStringLiteral("Port"), QStringLiteral("3")));
    // The second write to Port replaced 2 with 3 in place, so Port still comes before SendFile.
    // The Port of the other section keeps its 7, and one blank line separates the sections.
    QCOMPARE(fileBytes(path), QByteArray("[COM]\nPort=3\nSendFile=/tmp/a b.bin\n\n[NetWork]\nPort=7\n"));
    // Names match without regard to case.
    QCOMPARE(file.read(QStringLiteral("com"), QStringLiteral("PORT")), QStringLiteral("3"));
    QCOMPARE(file.read(QStringLiteral("NetWork"), QStringLiteral("Port")), QStringLiteral("7"));
    QCOMPARE(file.read(QStringLiteral("Indirect"), QStringLiteral("Port")), QString());
    // A line break in a value cannot start a line of its own.
    QVERIFY(file.write(QStringLiteral("COM"), QStringLiteral("RecvFile"), QStringLiteral("x\n[Evil]\ny=1")));
    QCOMPARE(file.read(QStringLiteral("Evil"), QStringLiteral("y")), QString());
}

void PyrelleSupportTest::settingsFileKeepsOtherLines()
{
    const QString path = home.filePath(QStringLiteral("edited.cfg"));
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::WriteOnly));
    // The key is in lower case with spaces around name and value, and the second value is quoted.
    // Reading has to see through all of this, while writing other keys must leave these lines
    // exactly as typed.
    raw.write("; written by hand\n[COM]\n  port = 5 \nInitData=\"255\"\n\n[Other]\nkey=value\n");
    raw.close();
    CProfileFile file(path);
    QCOMPARE(file.read(QStringLiteral("COM"), QStringLiteral("Port")), QStringLiteral("5"));
    QCOMPARE(file.read(QStringLiteral("COM"), QStringLiteral("InitData")), QStringLiteral("255"));
    QVERIFY(file.write(QStringLiteral("COM"), QStringLiteral("TransMode"), QStringLiteral("1")));
    QVERIFY(file.write(QStringLiteral("Other"), QStringLiteral("key"), QStringLiteral("changed")));
    // TransMode goes after the last key of its section and before the blank line, not at the end
    // of the file. The comment, the odd spacing and the quotes come through both writes unchanged.
    QCOMPARE(fileBytes(path), QByteArray("; written by hand\n[COM]\n  port = 5 \nInitData=\"255\"\nTransMode=1\n\n"
                                         "[Other]\nkey=changed\n"));
}

void PyrelleSupportTest::longValuesAreCut()
{
    CProfileFile file(home.filePath(QStringLiteral("long.cfg")));
    QVERIFY(file.write(QStringLiteral("COM"), QStringLiteral("SendFile"), QString(1500, QLatin1Char('x'))));
    // Of the 1500 characters written, 1023 come back. The write itself still reports success, so a
    // caller gets no sign of the cut.
    QCOMPARE(file.read(QStringLiteral("COM"), QStringLiteral("SendFile")).size(), 1023);
}

void PyrelleSupportTest::settingsInTheProgramFolder()
{
    QCOMPARE(settingsFilePath(), home.filePath(QStringLiteral("System.cfg")));
    QVERIFY(WriteSetting(QStringLiteral("Indirect"), QStringLiteral("TSubID"), QStringLiteral("9")));
    QString value;
    QCOMPARE(ReadSetting(QStringLiteral("Indirect"), QStringLiteral("TSubID"), value), 1);
    QCOMPARE(value, QStringLiteral("9"));
    // A missing key returns 0 and also clears the output: value still held "9" from the read
    // before and must end up empty, so no stale setting is carried on.
    QCOMPARE(ReadSetting(QStringLiteral("Indirect"), QStringLiteral("Missing"), value), 0);
    QCOMPARE(value, QString());
}

void PyrelleSupportTest::leadingNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("digits") << QStringLiteral("12") << 12;
    QTest::newRow("digits and text") << QStringLiteral("12abc") << 12;
    QTest::newRow("no digits") << QStringLiteral("abc") << 0;
    // A sign is accepted. In Qt, -1 is also the current index of a combo box with nothing chosen,
    // so that state survives being stored as text and read back.
    QTest::newRow("no choice") << QStringLiteral("-1") << -1;
    // A number that does not fit an int ends at the largest int instead of wrapping round to some
    // unrelated value.
    QTest::newRow("far too many digits") << QStringLiteral("99999999999999") << std::numeric_limits<int>::max();
}

void PyrelleSupportTest::leadingNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(leadingNumber(text), number);
}

void PyrelleSupportTest::printableCopy_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("copied");
    // At most 24 bytes are copied, so 30 printable ones are cut to 24.
    QTest::newRow("30 printable") << QByteArray(30, 'v') << 24;
    // The explicit length keeps the zero byte and what follows it in the array; without it the
    // constructor would stop at the zero and the row would test plain text.
    QTest::newRow("ends at a zero") << QByteArray("V1.0\0abc", 8) << 4;
    QTest::newRow("first byte zero") << QByteArray("\0abc", 4) << 0;
    // The literal is split because a, b and c are hex digits and would otherwise be read as part
    // of the \x escape.
    QTest::newRow("first byte above 0x7E") << QByteArray("\x7F" "abc", 4) << 0;
    QTest::newRow("control byte") << QByteArray("ab\ncd", 5) << 2;
}

void PyrelleSupportTest::printableCopy()
{
    QFETCH(QByteArray, source);
    QFETCH(int, copied);
    // Zero-filled and longer than the 24 bytes that can be copied, so the text read back from it
    // below ends at a zero byte in every row.
    char destination[32] = {};
    QCOMPARE(CopyPrintable(destination, source.constData(), source.size()), copied);
    QCOMPARE(QByteArray(destination), source.left(copied));
}

void PyrelleSupportTest::wrapperFailures()
{
    CppSQLite3DB db;
    QCOMPARE(failureOf([&]() { db.execDML(QStringLiteral("create table t(a)")); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: Database not open"));
    db.open(home.filePath(QStringLiteral("wrapper.db3")));
    db.execDML(QStringLiteral("create table t(a integer, b text)"));
    // Both statements run, as the count of 2 below shows, but the result is 1: the rows changed by
    // the last statement, not the sum over the string.
    QCOMPARE(db.execDML(QStringLiteral("insert into t values(1,'one');insert into t values(2,null)")), 1);
    QCOMPARE(db.execScalar(QStringLiteral("select count(*) from t")), 2);
    // A scalar query without a row throws instead of returning 0, so a caller can tell "no row"
    // from a stored zero.
    QCOMPARE(failureOf([&]() { db.execScalar(QStringLiteral("select a from t where a = 5")); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: Invalid scalar query"));
    // Just the name and code are compared, since the rest of the message is SQLite's own wording.
    QVERIFY(failureOf([&]() { db.execQuery(QStringLiteral("select nonsense from")); })
                .startsWith(QStringLiteral("SQLITE_ERROR[1]: ")));

    CppSQLite3Query query = db.execQuery(QStringLiteral("select a, b from t order by a"));
    QVERIFY(!query.eof());
    QCOMPARE(query.fieldValue(QStringLiteral("b")), QStringLiteral("one"));
    query.nextRow();
    QCOMPARE(query.getIntField(query.fieldIndex(QStringLiteral("a"))), 2);
    // The null in the second row reads as an empty string, so fieldValue() does not tell null from
    // empty text.
    QCOMPARE(query.fieldValue(QStringLiteral("b")), QString());
    QCOMPARE(failureOf([&]() { query.fieldIndex(QStringLiteral("c")); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: Invalid field name requested"));
    // The query has columns 0 and 1, which makes 2 the first index out of range.
    QCOMPARE(failureOf([&]() { query.getStringField(2); }),
             QStringLiteral("CPPSQLITE_ERROR[1000]: Invalid field index requested"));
    query.nextRow();
    QVERIFY(query.eof());

    // A query handed over leaves the source without its statement.
    CppSQLite3Query moved = std::move(query);
    QCOMPARE(failureOf([&]() { query.eof(); }), QStringLiteral("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"));
    // The statement now belongs to moved and is released before the database closes; SQLite's
    // sqlite3_close() refuses to close a connection that still has open statements.
    moved.finalize();
    db.close();
    QVERIFY(!db.isOpen());
}

// The rows sit on the edges of the known codes: 25 is the last of the low range and 26 the first
// without a name, 100 and 101 stand apart, and 1000 is the wrapper's own. A negative code must get
// the fallback name too.
void PyrelleSupportTest::errorNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("SQLITE_OK");
    QTest::newRow("5") << 5 << QStringLiteral("SQLITE_BUSY");
    QTest::newRow("25") << 25 << QStringLiteral("SQLITE_RANGE");
    QTest::newRow("26") << 26 << QStringLiteral("UNKNOWN_ERROR");
    QTest::newRow("100") << 100 << QStringLiteral("SQLITE_ROW");
    QTest::newRow("101") << 101 << QStringLiteral("SQLITE_DONE");
    QTest::newRow("1000") << 1000 << QStringLiteral("CPPSQLITE_ERROR");
    QTest::newRow("-1") << -1 << QStringLiteral("UNKNOWN_ERROR");
}

void PyrelleSupportTest::errorNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(CppSQLite3Exception::errorCodeAsString(code), name);
    // For code 5 this is "SQLITE_BUSY[5]: x", the same form the messages in wrapperFailures()
    // have.
    QCOMPARE(CppSQLite3Exception(code, QStringLiteral("x")).errorMessage(),
             QStringLiteral("%1[%2]: x").arg(name).arg(code));
}

void PyrelleSupportTest::boundValuesStayValues()
{
    CppSQLite3DB db;
    db.open(home.filePath(QStringLiteral("bound.db3")));
    db.execDML(QStringLiteral("create table t(a text)"));
    // Pasted into the SQL text, this would close the string literal and drop the table. Bound to
    // the ? it has to be stored, found and returned as plain text.
    const QString hostile = QStringLiteral("x'); drop table t; --");
    QCOMPARE(db.execDML(QStringLiteral("insert into t values(?)"), {hostile}), 1);
    QString back;
    QVERIFY(QueryText(db, QStringLiteral("select a from t where a = ?"), QStringLiteral("a"), back, {hostile}));
    QCOMPARE(back, hostile);
    // The same query with a value that was never stored finds no row, so the match above came from
    // comparing the bound value.
    QVERIFY(!QueryExists(db, QStringLiteral("select a from t where a = ?"), {QStringLiteral("other")}));
}

void PyrelleSupportTest::deviceTypeTable()
{
    const QString file = home.filePath(QStringLiteral("kez.db3"));
    CppSQLite3DB db;
    // The file does not exist yet, so opening has to create the table as well as the database.
    openDeviceTypeDatabase(db, file);
    QCOMPARE(db.execScalar(QStringLiteral("select count(*) from sqlite_master where name='tbl_map_type'")), 1);
    // With no row for the type, the name is the number alone: four hex digits in capitals, padded
    // with a zero, after a capital 0X.
    QCOMPARE(formatDeviceType(db, 0x01AB), QStringLiteral("0X01AB"));
    QCOMPARE(formatDeviceType(db, 0xFFFF), QStringLiteral("0XFFFF"));
    // Looking types up never fills the table.
    QCOMPARE(db.execScalar(QStringLiteral("select count(*) from tbl_map_type")), 0);
    db.execDML(QStringLiteral("insert into tbl_map_type(type,model,desc) values(?,?,?)"),
               {0x01AB, QStringLiteral("M"), QStringLiteral("a model")});
    db.close();

    // Opened again, the table and its rows are kept.
    CppSQLite3DB again;
    openDeviceTypeDatabase(again, file);
    // The row inserted before closing is found again, so opening an existing file did not recreate
    // the table. With a model known, the number moves into brackets behind it.
    QCOMPARE(formatDeviceType(again, 0x01AB), QStringLiteral("M ( 0X01AB )"));
    again.close();
    // A closed database names the type by its number, and says why.
    QTest::ignoreMessage(QtWarningMsg, "CPPSQLITE_ERROR[1000]: Database not open");
    // The message announced above has to appear during this call: QTest fails a test whose
    // expected message never comes, so a silent fallback would not pass.
    QCOMPARE(formatDeviceType(again, 0x01AB), QStringLiteral("0X01AB"));
}

QTEST_GUILESS_MAIN(PyrelleSupportTest)
#include "tst_pyrelle_support.moc"
