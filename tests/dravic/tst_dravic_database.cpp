// Dravic's database.db3: the tables and default rows a fresh start creates,
// what a later start leaves alone, the query helpers, the device-type text
// and the check of a send file.
#include "dravicdatabase.h"
#include "passwordhash.h"
#include "testenv.h"
#include "textutil.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtEndian>
#include <QtTest>

using namespace dravic;

namespace {

// A 32-bit number as its four bytes, low byte first.
QByteArray littleEndian(quint32 value)
{
    // Shifting takes the lowest byte first: 0x1234 comes out as 34 12 00 00. The fields of
    // packedImage are written this way, whatever the byte order of the machine running the test.
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Every row of every table, as text, read through a second connection.
QStringList dump(const QString &file)
{
    // The dump opens the file itself instead of going through database(), so it shows what has
    // reached the file and works whether or not the program's own connection is open.
    pyrelle::CppSQLite3DB other;
    other.open(file);
    QStringList lines;
    // Ordering by name makes two dumps comparable line by line, even when a table was dropped and
    // created again in between.
    pyrelle::CppSQLite3Query tables =
        other.execQuery(QStringLiteral("select name,sql from sqlite_master order by name"));
    QList<QPair<QString, QString>> names;
    for (; !tables.eof(); tables.nextRow())
        names.append({tables.getStringField(0), tables.getStringField(1)});
    // The names are gathered and this query is finished before the tables are read, so no
    // statement on sqlite_master stays open meanwhile.
    tables.finalize();
    for (const auto &table : qAsConst(names)) {
        // The create statement is a line of its own, so a changed table definition shows up in a
        // comparison even when the table has no rows.
        lines << table.second;
        // A table name cannot be bound as a parameter, so it is joined into the text.
        // sqlite_master would list indexes too, and a select from one would fail; the tables
        // expected here need none, because "integer primary key" creates no index.
        pyrelle::CppSQLite3Query rows = other.execQuery(QStringLiteral("select * from ") + table.first);
        for (; !rows.eof(); rows.nextRow()) {
            QStringList values;
            // NULL is written out as a word so that it differs from an empty text. A finished line
            // looks like "tbl_Device:6|Mine|7|256|9600".
            for (int i = 0; i < rows.numFields(); ++i)
                values << rows.getStringField(i, QStringLiteral("NULL"));
            lines << table.first + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

int rowCount(pyrelle::CppSQLite3DB &db, const QString &table)
{
    return db.execScalar(QStringLiteral("select count(*) from ") + table);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are on disk by the time
    // the caller uses the returned path. An empty return value means that opening or writing
    // failed, which the caller has to check.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A packed application image as Halvic reads it: STM8 header words at 2048.
QByteArray packedImage()
{
    // Each replacement below is exactly as long as the bytes it replaces (four for a number, ten
    // for the text), so the image stays at 4096 bytes and the later offsets stay right.
    QByteArray image(4096, '\0');
    image.replace(2048, 4, littleEndian(quint32(1)));
    image.replace(2052, 4, littleEndian(quint32(3)));
    image.replace(2056, 4, littleEndian(quint32(0x1234)));
    image.replace(2060, 10, "V1.02 test");
    image.replace(2084, 4, littleEndian(quint32(1)));
    return image;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// one and around each row of a data-driven test. A slot ending in _data supplies the rows for the
// slot of the same name without the ending.
class DravicDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshDatabaseHasTheTablesAndDefaultRows();
    void defaultModelsAndTheirObjects();
    void initialUserIsStoredAsAHash();
    void initialUserComesFromTheSettings();
    void secondStartChangesNothing();
    void missingTableAloneIsRecreated();

    void deviceTypeText();
    void queryHelpersAppendAndBind();

    void plainFirmwareFiles_data();
    void plainFirmwareFiles();

private:
    QString path(const QString &name) const { return QDir(home).filePath(name); }

    QString home;
    // The database file of the running test, set by init. Tests hand it to a second connection to
    // read what was stored.
    QString file;
    int fileNumber = 0;
};

void DravicDatabaseTest::initTestCase()
{
    // The isolated folder has to exist before it is made the program folder, from which
    // databasePath() is derived.
    home = TestEnv::isolate();
    setProgramFolder(home);
}

void DravicDatabaseTest::init()
{
    // A database of its own for each test.
    file = path(QStringLiteral("database%1.db3").arg(++fileNumber));
    // openDatabase() works on the connection that is already open here, so each test fills its own
    // file and not the default database.db3.
    database().open(file);
}

void DravicDatabaseTest::cleanup()
{
    // The shared connection is closed before init opens the next file. The settings are cleared as
    // well; otherwise the initial user set by one test would be used for the databases of the
    // tests after it.
    database().close();
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kez"), QStringLiteral("Dravic")).clear();
}

void DravicDatabaseTest::freshDatabaseHasTheTablesAndDefaultRows()
{
    // Only the default path is checked here. The tables below are read from the file that init
    // opened.
    QCOMPARE(databasePath(), home + QStringLiteral("/database.db3"));
    openDatabase();
    database().close();

    pyrelle::CppSQLite3DB other;
    other.open(file);
    pyrelle::CppSQLite3Query tables =
        other.execQuery(QStringLiteral("select name,sql from sqlite_master where type='table'"));
    QMap<QString, QString> statements;
    for (; !tables.eof(); tables.nextRow()) {
        // SQLite keeps the statement as given, with its first two words upper-cased.
        QString statement = tables.getStringField(1);
        // The first twelve characters are "CREATE TABLE" without the blank, so the blank stays and
        // the statement can be compared with the lower-case text below.
        if (statement.startsWith(QLatin1String("CREATE TABLE ")))
            statement.replace(0, 12, QStringLiteral("create table"));
        statements.insert(tables.getStringField(0), statement);
    }
    tables.finalize();
    // Comparing whole maps catches a missing table, an extra one and a changed column alike.
    const QMap<QString, QString> expected{
        {"tbl_User", "create table tbl_User(ID integer primary key,User varchar,Password varchar)"},
        {"tbl_OperationType", "create table tbl_OperationType(ID integer primary key,Type varchar)"},
        {"tbl_Device",
         "create table tbl_Device(ID integer,Model varchar,Type integer,Size integer,BaudRate integer)"},
        {"tbl_DeviceOperation",
         "create table tbl_DeviceOperation(ID integer primary key,DeviceID integer,TypeID integer)"},
        {"tbl_Product", "create table tbl_Product(ID integer primary key,DeviceID integer,ProductName "
                        "varchar,ModuleNo varchar,Remark varchar)"},
        {"tbl_UserData",
         "create table tbl_UserData(ID integer primary key,Type integer,SerialPort integer default "
         "-1,IPAddress integer default -1,TransferMode integer default -1,OperationType integer "
         "default -1,SubnetID integer default 1,DeviceID integer default 1,TargetSubnetID integer "
         "default 1,TargetDeviceID integer default 1,DeviceType integer default -1,OperationObject "
         "integer default -1,SendFile varchar,RecvFile varchar,InitData integer default 255,TypeSize "
         "integer default 0,TypeBaudRate integer default 0)"},
        {"tbl_map_type", "create table tbl_map_type(id integer primary key,type integer,model "
                         "nvarchar,desc nvarchar,picture nvarchar)"},
    };
    QCOMPARE(statements, expected);

    QCOMPARE(rowCount(other, QStringLiteral("tbl_User")), 1);
    QCOMPARE(rowCount(other, QStringLiteral("tbl_OperationType")), 4);
    QCOMPARE(rowCount(other, QStringLiteral("tbl_Device")), 6);
    QCOMPARE(rowCount(other, QStringLiteral("tbl_DeviceOperation")), 14);
    QCOMPARE(rowCount(other, QStringLiteral("tbl_Product")), 24);
    QCOMPARE(rowCount(other, QStringLiteral("tbl_UserData")), 3);
    QCOMPARE(rowCount(other, QStringLiteral("tbl_map_type")), 0);

    QStringList types;
    pyrelle::CppSQLite3Query rows = other.execQuery(QStringLiteral("select ID,Type from tbl_OperationType order by ID"));
    for (; !rows.eof(); rows.nextRow())
        types << QStringLiteral("%1 %2").arg(rows.getIntField(0)).arg(rows.getStringField(1));
    rows.finalize();
    QCOMPARE(types, QStringList({"1 Firmware", "2 Picture Data", "3 Config Data", "4 Command Data"}));

    // The page rows: types 0, 1 and 2 with every other column at its default.
    QStringList pages;
    rows = other.execQuery(QStringLiteral("select * from tbl_UserData order by Type"));
    for (; !rows.eof(); rows.nextRow()) {
        QStringList values;
        // Column 0 is the ID and is skipped, which leaves the sixteen columns from Type to
        // TypeBaudRate.
        for (int i = 1; i < rows.numFields(); ++i)
            values << rows.getStringField(i, QStringLiteral("NULL"));
        pages << values.join(QLatin1Char(','));
    }
    rows.finalize();
    QCOMPARE(pages, QStringList({"0,-1,-1,-1,-1,1,1,1,1,-1,-1,NULL,NULL,255,0,0",
                                 "1,-1,-1,-1,-1,1,1,1,1,-1,-1,NULL,NULL,255,0,0",
                                 "2,-1,-1,-1,-1,1,1,1,1,-1,-1,NULL,NULL,255,0,0"}));

    // Products by model in the order 1, 2, 4, 3; the product listed twice.
    QList<int> perModel;
    rows = other.execQuery(QStringLiteral("select DeviceID from tbl_Product order by ID"));
    for (; !rows.eof(); rows.nextRow())
        perModel << rows.getIntField(0);
    rows.finalize();
    QList<int> expectedModels;
    // Each pair is a model and its number of products: 10 + 2 + 11 + 1 gives the 24 rows counted
    // above.
    for (const auto &run : {QPair<int, int>(1, 10), {2, 2}, {4, 11}, {3, 1}})
        for (int i = 0; i < run.second; ++i)
            expectedModels << run.first;
    QCOMPARE(perModel, expectedModels);
    QCOMPARE(other.execScalar(QStringLiteral("select count(*) from tbl_Product where DeviceID=4 and "
                                             "Remark='IAP Version is V1.20 or above'")),
             1);
    // The join finds the single name that models 3 and 4 share. Only the remark tells the two rows
    // apart, by the version below or from V1.20.
    QCOMPARE(other.execScalar(QStringLiteral("select count(*) from tbl_Product p join tbl_Product q on "
                                             "p.ProductName=q.ProductName where p.DeviceID=4 and "
                                             "q.DeviceID=3 and q.Remark='IAP Version is below V1.20'")),
             1);
    // Comparing NULL with <> is not true in SQL, so rows with an empty or a NULL remark both drop
    // out, and the two left are the ones checked above.
    QCOMPARE(other.execScalar(QStringLiteral("select count(*) from tbl_Product where Remark<>''")), 2);
    QCOMPARE(other.execScalar(QStringLiteral("select count(*) from tbl_Product where DeviceID=4 and ModuleNo=''")), 1);
}

void DravicDatabaseTest::defaultModelsAndTheirObjects()
{
    openDatabase();
    QStringList models;
    // tbl_Device declares ID as a plain integer and not as a primary key, so SQLite neither
    // assigns the number nor keeps it unique. Whoever inserts a model has to choose the ID.
    pyrelle::CppSQLite3Query rows =
        database().execQuery(QStringLiteral("select ID,Model,Type,Size,BaudRate from tbl_Device"));
    for (; !rows.eof(); rows.nextRow())
        models << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(rows.getIntField(0))
                      .arg(rows.getStringField(1))
                      .arg(rows.getIntField(2))
                      .arg(rows.getIntField(3))
                      .arg(rows.getIntField(4));
    rows.finalize();
    QCOMPARE(models, QStringList({"0 Network 0 1024 115200", "1 AVR 0 1024 115200", "2 STM8 0 128 115200",
                                  "3 STM32 OLD 9010 2048 256000", "4 STM32 NEW 0 2048 115200",
                                  "5 CS32L 0 512 19200"}));

    QStringList links;
    rows = database().execQuery(QStringLiteral("select DeviceID,TypeID from tbl_DeviceOperation order by ID"));
    for (; !rows.eof(); rows.nextRow())
        links << QStringLiteral("%1,%2").arg(rows.getIntField(0)).arg(rows.getIntField(1));
    rows.finalize();
    // The pairs are model and operation type. "0,3" gives model 0, Network, the type Config Data;
    // the models have 2, 1, 2, 4, 4 and 1 objects, 14 in all.
    QCOMPARE(links, QStringList({"0,1", "0,3", "1,1", "2,1", "2,3", "3,1", "3,2", "3,3", "3,4", "4,1",
                                 "4,2", "4,3", "4,4", "5,1"}));
}

void DravicDatabaseTest::initialUserIsStoredAsAHash()
{
    openDatabase();
    QString user;
    QString stored;
    // queryString reports through its return value whether a row was found and puts the text into
    // its last argument.
    QVERIFY(queryString(QStringLiteral("select User from tbl_User"), QStringLiteral("User"), user));
    QVERIFY(queryString(QStringLiteral("select Password from tbl_User"), QStringLiteral("Password"), stored));
    QCOMPARE(user, QStringLiteral("qorvu"));
    QVERIFY(stored != QStringLiteral("qorvu"));
    QVERIFY(!stored.contains(QStringLiteral("qorvu")));
    // The stored text names its own scheme and carries the salt, which is why passwordMatches
    // needs nothing but this text and the password to test.
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(passwordMatches(stored, QStringLiteral("qorvu")));
    // A difference in the case of one letter must be enough to refuse a password.
    QVERIFY(!passwordMatches(stored, QStringLiteral("Qorvu")));
    // The same password hashes differently each time: it is salted.
    QVERIFY(hashPassword(QStringLiteral("qorvu")) != stored);
}

void DravicDatabaseTest::initialUserComesFromTheSettings()
{
    // The settings have to be written before openDatabase(), because the initial user is created
    // there and an existing user is not replaced later.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kez"), QStringLiteral("Dravic"));
    settings.setValue(QStringLiteral("user/initialUserName"), QStringLiteral("installer"));
    // The apostrophe would end a text literal in SQL, so this password also shows that the value
    // reaches the hash unchanged.
    settings.setValue(QStringLiteral("user/initialUserPassword"), QStringLiteral("s3cret'pass"));
    settings.sync();
    openDatabase();
    QString stored;
    QVERIFY(queryString(QStringLiteral("select Password from tbl_User where User=?"),
                        QStringLiteral("Password"), stored, {QStringLiteral("installer")}));
    QVERIFY(passwordMatches(stored, QStringLiteral("s3cret'pass")));
    // The default password must not work beside the configured one.
    QVERIFY(!passwordMatches(stored, QStringLiteral("qorvu")));
}

void DravicDatabaseTest::secondStartChangesNothing()
{
    openDatabase();
    const QStringList first = dump(file);
    // The first repeat runs on the same connection, the second after closing and opening the file
    // again. A user row created anew would be noticed too, since its salted hash would differ from
    // the first.
    openDatabase();
    database().close();
    database().open(file);
    openDatabase();
    QCOMPARE(dump(file), first);
}

void DravicDatabaseTest::missingTableAloneIsRecreated()
{
    openDatabase();
    // The database is changed in ways a user could change it: a default model edited, a model
    // added, a page row removed. Only the dropped table may come back.
    database().execDML(QStringLiteral("update tbl_Device set Size=4096 where ID=4"));
    database().execDML(QStringLiteral("insert into tbl_Device(ID,Model,Type,Size,BaudRate) values(6,'Mine',7,256,9600)"));
    database().execDML(QStringLiteral("delete from tbl_Product"));
    database().execDML(QStringLiteral("drop table tbl_Product"));
    database().execDML(QStringLiteral("delete from tbl_UserData where Type=2"));
    // This dump is taken after the drop, so it holds no line about tbl_Product at all.
    QStringList before = dump(file);
    openDatabase();
    QStringList after = dump(file);

    QCOMPARE(database().execScalar(QStringLiteral("select count(*) from tbl_Product")), 24);
    // Everything else is as it was: the edited models, the removed page row.
    const auto withoutProducts = [](QStringList lines) {
        // remove_if moves the lines to keep to the front and erase cuts off the rest. The name
        // occurs both in the create statement and at the start of each row line, so one test
        // covers both. The list is a copy, so the checks on after below still see it whole.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &line) { return line.contains(QLatin1String("tbl_Product")); }),
                    lines.end());
        return lines;
    };
    QCOMPARE(withoutProducts(after), withoutProducts(before));
    QVERIFY(after.contains(QStringLiteral("tbl_Device:6|Mine|7|256|9600")));
    QVERIFY(after.contains(QStringLiteral("tbl_Device:4|STM32 NEW|0|4096|115200")));
}

void DravicDatabaseTest::deviceTypeText()
{
    openDatabase();
    // Without a row in tbl_map_type the text is only the number, padded to four upper-case digits.
    QCOMPARE(dravic::deviceTypeText(0x00AB), QStringLiteral("0X00AB"));
    QCOMPARE(dravic::deviceTypeText(0x1a2b), QStringLiteral("0X1A2B"));
    // The table holds the type as a decimal number: 0xAB is 10 * 16 + 11 = 171.
    database().execDML(QStringLiteral("insert into tbl_map_type(type,model) values(?,?)"),
                       {171, QStringLiteral("KZ-DIM4")});
    QCOMPARE(dravic::deviceTypeText(0x00AB), QStringLiteral("KZ-DIM4(0X00AB)"));
}

void DravicDatabaseTest::queryHelpersAppendAndBind()
{
    openDatabase();
    QStringList models;
    QCOMPARE(queryStringList(QStringLiteral("select Model from tbl_Device where ID>?"), QStringLiteral("Model"),
                             models, {3}),
             2);
    // The list is not emptied between calls, and the result is its whole length: two models above
    // 3 and two below 2 make 4.
    QCOMPARE(queryStringList(QStringLiteral("select Model from tbl_Device where ID<?"), QStringLiteral("Model"),
                             models, {2}),
             4);
    QCOMPARE(models, QStringList({"STM32 NEW", "CS32L", "Network", "AVR"}));

    QStringList ids;
    QCOMPARE(queryIntTextList(QStringLiteral("select TypeID from tbl_DeviceOperation where DeviceID=?"),
                              QStringLiteral("TypeID"), ids, {2}),
             2);
    QCOMPARE(ids, QStringList({"1", "3"}));

    QCOMPARE(queryInt(QStringLiteral("select Size from tbl_Device where Model=?"), QStringLiteral("Size"),
                      {QStringLiteral("STM8")}),
             128);
    // No matching row gives 0, the same result as a stored 0, so a caller that must tell them
    // apart has to ask queryExists.
    QCOMPARE(queryInt(QStringLiteral("select Size from tbl_Device where Model=?"), QStringLiteral("Size"),
                      {QStringLiteral("none")}),
             0);
    QString text = QStringLiteral("kept");
    // Pasted between quotes, this text would make the condition true for every model. Bound as a
    // value it is just a name that no model has, and the target keeps its old text.
    QVERIFY(!queryString(QStringLiteral("select Model from tbl_Device where Model=?"), QStringLiteral("Model"),
                         text, {QStringLiteral("x' or '1'='1")}));
    QCOMPARE(text, QStringLiteral("kept"));
    QVERIFY(queryExists(QStringLiteral("select ID from tbl_Device where Model=?"), {QStringLiteral("AVR")}));
    try {
        // The statement itself is valid and returns rows; only the column asked for is not among
        // its columns.
        queryInt(QStringLiteral("select Model from tbl_Device"), QStringLiteral("Nothing"));
        QFAIL("an unknown column must raise the wrapper's error");
    } catch (const pyrelle::CppSQLite3Exception &error) {
        QCOMPARE(error.errorCode(), 1000);
    }
}

void DravicDatabaseTest::plainFirmwareFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("plain");

    const QByteArray packed = packedImage();
    // 3000 bytes reach beyond the header place at 2048, so this file does not pass merely for
    // being short.
    QTest::newRow("binary image") << "plain.bin" << QByteArray(3000, '\x5A') << true;
    QTest::newRow("packed image") << "packed.bin" << packed << false;
    // The bytes of the first record add up to 04 + 01 + 02 + 03 + 04 = 0E, and 100 - 0E = F2 is
    // its checksum. The next row has F3 and must be refused.
    QTest::newRow("HEX that loads") << "good.hex" << QByteArray(":0400000001020304F2\r\n:00000001FF\r\n") << true;
    QTest::newRow("HEX with a bad checksum") << "bad.hex" << QByteArray(":0400000001020304F3\r\n") << false;
    // The test for ".hex" is case-sensitive: this is read as a binary image.
    QTest::newRow("upper-case HEX name") << "upper.HEX" << QByteArray(":0400000001020304F3\r\n") << true;
    QTest::newRow("upper-case HEX name, packed") << "packed.HEX" << packed << false;
    QTest::newRow("missing file") << "missing.bin" << QByteArray() << false;
    QTest::newRow("directory") << "folder.bin" << QByteArray() << false;
    QTest::newRow("empty path") << "" << QByteArray() << false;
}

void DravicDatabaseTest::plainFirmwareFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, plain);
    openDatabase();
    // An empty name stays an empty path. Joined to home it would name the folder instead and test
    // something else.
    QString target = name.isEmpty() ? QString() : path(name);
    if (name == QLatin1String("folder.bin"))
        QVERIFY(QDir().mkpath(target));
    else if (!content.isEmpty())
        QVERIFY(!writeFile(target, content).isEmpty());
    QCOMPARE(isPlainFirmwareFile(nullptr, target), plain);
}

// This main creates an application object without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(DravicDatabaseTest)
#include "tst_dravic_database.moc"
