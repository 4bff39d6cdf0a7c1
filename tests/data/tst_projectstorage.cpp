// The project storage: project.xml and version.xml, the choice of the current
// project folder at start-up and by the project commands, and the folder
// utilities.
#include "appdatabase.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectfolders.h"
#include "projectstorage.h"
#include "projectxml.h"
#include "settings.h"
#include "testenv.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Expected bytes of a fresh project.xml. Tests compare it whole, so indentation, element order and
// the final newline all count. It also serves as input: prepareVilla and the start-up tests write
// it as a valid list, so a change here alters fixtures as well as expectations.
const QByteArray defaultProjectXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<general>\n"
                                     "    <project>\n"
                                     "        <name>Home</name>\n"
                                     "        <electricity_price>0.0</electricity_price>\n"
                                     "        <country>Afghanistan</country>\n"
                                     "        <city>Achin</city>\n"
                                     "        <network_type>0</network_type>\n"
                                     "        <db_version>7.2</db_version>\n"
                                     "    </project>\n"
                                     "    <current>\n"
                                     "        <name>Home</name>\n"
                                     "    </current>\n"
                                     "</general>\n";

// Expected bytes of version.xml after it has been written by the program. Tests that must not
// trigger a rebuild also write it as input, because its 7.2 counts as up to date.
const QByteArray currentVersionXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<general>\n"
                                     "    <dbVersion>7.2</dbVersion>\n"
                                     "</general>\n";

// A file that cannot be opened gives the text "<missing>" and not an empty array, so a missing
// file never compares equal to an expected empty or real content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the whole file; the parent folder must exist already, since QFile does not create
// folders. A failed QVERIFY2 returns from this helper only: the test is marked as failed, but the
// calling function runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
}

// A project.xml listing the app projects, the first one current; a
// db_version only for those named in withVersion.
QByteArray projectXml(const QStringList &names, const QStringList &withVersion = QStringList())
{
    // Example: names Home and Office with withVersion Home give Home a db_version of 7.1, Office
    // none, and Home as current. The names go in unescaped, so callers must pass names without
    // characters that are special in XML.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<general>\n";
    for (const QString &name : names) {
        xml += "    <project>\n        <name>" + name.toUtf8() + "</name>\n";
        if (withVersion.contains(name))
            xml += "        <db_version>7.1</db_version>\n";
        xml += "    </project>\n";
    }
    // An empty list has no first name, so the "current" element is left out together with the
    // projects.
    if (!names.isEmpty())
        xml += "    <current>\n        <name>" + names.first().toUtf8() + "</name>\n    </current>\n";
    return xml + "</general>\n";
}

// A marker table in an app database: gone when the database was made anew.
void markDatabase(const QString &path)
{
    // The statement has no "if not exists", so a database can be marked only once. It is closed
    // here so that the code under test opens the file with no connection of the test left on it.
    CppSQLite3DB database;
    database.setDatabaseName(path);
    QVERIFY(database.execDML(QStringLiteral("create table marker(x INTEGER)")));
    database.close();
}

bool isMarked(const QString &path)
{
    // The answer is taken before the close, and the connection does not outlive the call, so the
    // check can stand between two runs of the code under test.
    CppSQLite3DB database;
    database.setDatabaseName(path);
    const bool marked = database.tableExists(QStringLiteral("marker"));
    database.close();
    return marked;
}

// Hidden and system entries are listed too, so a stray temporary file shows up in an exact
// comparison. Sorting by name makes the result independent of the order on disk; upper case comes
// first, as in "Home", "project.xml".
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

} // namespace

// Each test gets an app folder of its own below the shared home. init() points the globals
// appDirPath and currentProjectPath at it and clears the recorded project file; a test then lays
// out files, calls the storage functions and looks at the disk, the globals and the recorded path.
// The globals are the only link between the two sides, so a test that changes them relies on the
// next init() to set them again.
class TestProjectStorage : public QObject
{
    Q_OBJECT

    QString home;
    // Raised by init(), which Qt Test runs before every test function and every data row. The
    // folders are therefore app1, app2 and so on, and no row sees the files of another.
    int runNumber = 0;
    QString storage;

    // Stands in for the user having a saved project open at the last exit. An empty path means
    // that no project file is recorded.
    void recordProjectFile(const QString &path)
    {
        writeIniSetting(QStringLiteral("project"), QStringLiteral("project_name"), path);
    }

    // Reads the setting anew on each call, so a test sees what start-up has left there and not
    // what the test itself recorded.
    QString recordedProjectFile()
    {
        QString path;
        readIniSetting(QStringLiteral("project"), QStringLiteral("project_name"), path);
        return path;
    }

    // A storage whose current project "Villa" holds an up-to-date Home.
    void prepareVilla()
    {
        // The name of this file selects the folder: Villa.db3 leads to storage/Villa. Its content
        // plays no part in these tests, so an empty file that exists is enough.
        const QString file = home + QStringLiteral("/Villa.db3");
        writeFile(file, "");
        recordProjectFile(file);
        QVERIFY(QDir().mkpath(storage + QStringLiteral("/Villa/Home")));
        writeFile(storage + QStringLiteral("/Villa/project.xml"), defaultProjectXml);
        createAppDatabase(storage + QStringLiteral("/Villa/Home/Home.db3"));
        // The marker goes in after the database has been created, so its absence later means that
        // the database was made anew. No version.xml is written here: a test that needs Home left
        // alone must add one, since a start without that file rebuilds it.
        markDatabase(storage + QStringLiteral("/Villa/Home/Home.db3"));
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any init(), because home is the base of every path built there. The
        // fixed umask keeps the check of a new file's mode independent of the shell that starts
        // the tests.
        home = TestEnv::isolate();
        ::umask(022);
    }

    void init()
    {
        // storage is derived from appDirPath and must follow it, just as currentProjectPath
        // follows storage. The latter ends in a slash, because file names are appended to it
        // directly.
        appDirPath = QStringLiteral("%1/app%2").arg(home).arg(++runNumber);
        storage = appDirPath + QStringLiteral("/project");
        QVERIFY(QDir().mkpath(storage));
        // "Current" is a folder that start-up does not choose in these tests. It lets the
        // project.xml functions be tested without initProjectStorage(), and makes a changed
        // currentProjectPath visible afterwards.
        currentProjectPath = storage + QStringLiteral("/Current/");
        QVERIFY(QDir().mkpath(currentProjectPath));
        // Without this, a path recorded by an earlier test would steer the start-up of the next
        // one.
        recordProjectFile(QString());
    }

    void defaultFilesAreWrittenExactly()
    {
        createDefaultProjectXml();
        QCOMPARE(readAll(currentProjectPath + QStringLiteral("project.xml")), defaultProjectXml);
        QVERIFY(writeVersionFile(storage + QStringLiteral("/version.xml")));
        QCOMPARE(readAll(storage + QStringLiteral("/version.xml")), currentVersionXml);
        // Replaced, never appended to; no temporary file left beside them.
        createDefaultProjectXml();
        QCOMPARE(readAll(currentProjectPath + QStringLiteral("project.xml")), defaultProjectXml);
        QCOMPARE(entries(currentProjectPath), QStringList{"project.xml"});
        // Read and written back, the file keeps its form.
        writeProjectField(QStringLiteral("Home"), QStringLiteral("city"), QStringLiteral("Achin"));
        // The city written is the one already there, so any difference in the bytes could only
        // come from parsing the file and writing it out again.
        QCOMPARE(readAll(currentProjectPath + QStringLiteral("project.xml")), defaultProjectXml);
    }

    void projectXmlIsReadAndUpdated()
    {
        // Gives Office at index 0 and current, Home at 1, and Shop at 2 with the only db_version,
        // 7.1. The indexes below rely on this order.
        writeFile(currentProjectPath + QStringLiteral("project.xml"),
                  projectXml({"Office", "Home", "Shop"}, {"Shop"}));
        // The entry put in beforehand shows that names are appended to the caller's list; a caller
        // that wants only the file's names must clear it first.
        QStringList names{QStringLiteral("kept")};
        QVERIFY(readProjectNames(names));
        QCOMPARE(names, (QStringList{"kept", "Office", "Home", "Shop"}));
        QString current;
        QVERIFY(readCurrentProjectName(current));
        QCOMPARE(current, QStringLiteral("Office"));

        // Only the ones without a version get one; Shop keeps its 7.1.
        setDefaultDbVersion({"Office", "Shop", "Unknown"});
        // The result is parsed here with QDomDocument and not read back through the storage
        // functions, so an error shared by their reading and writing cannot hide itself.
        QDomDocument document;
        QFile file(currentProjectPath + QStringLiteral("project.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&file));
        file.close();
        const QDomNodeList projects = document.elementsByTagName(QStringLiteral("project"));
        QCOMPARE(projects.at(0).firstChildElement("db_version").text(), QStringLiteral("7.2"));
        // Home has no version either, but was not in the list passed to setDefaultDbVersion(), so
        // it stays without one.
        QVERIFY(projects.at(1).firstChildElement("db_version").isNull());
        QCOMPARE(projects.at(2).firstChildElement("db_version").text(), QStringLiteral("7.1"));

        // Three cases in one go: a field that exists is changed, a field the entry lacks is not
        // added, and a project that is not listed changes nothing.
        writeProjectField(QStringLiteral("Shop"), QStringLiteral("db_version"), QStringLiteral("7.2"));
        writeProjectField(QStringLiteral("Home"), QStringLiteral("city"), QStringLiteral("Achin"));
        writeProjectField(QStringLiteral("Nobody"), QStringLiteral("name"), QStringLiteral("x"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&file));
        // The list is fetched again because setContent() has replaced the tree that the first one
        // was taken from.
        const QDomNodeList after = document.elementsByTagName(QStringLiteral("project"));
        QCOMPARE(after.at(2).firstChildElement("db_version").text(), QStringLiteral("7.2"));
        QVERIFY(after.at(1).firstChildElement("city").isNull()); // not created
        // Still three entries: neither "Unknown" from the version call nor "Nobody" from the field
        // call has become a project.
        QCOMPARE(after.count(), 3);
    }

    void unreadableProjectXml_data()
    {
        // "present" separates a missing file from one with bad content, as both must fail in the
        // same way. The last row is valid XML and lacks only the "current" element.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("not xml") << true << QByteArray("<general><project>");
        QTest::newRow("no current") << true << QByteArray("<general><project><name>A</name></project></general>");
    }

    void unreadableProjectXml()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        const QString path = currentProjectPath + QStringLiteral("project.xml");
        if (present)
            writeFile(path, content);
        QStringList names{QStringLiteral("kept")};
        QString current = QStringLiteral("kept");
        // Derived from the content and not from a column: only the last row ends with the closing
        // tag, while the missing file has empty content. A new row has to fit this test or bring
        // its own flag.
        const bool wellFormed = content.endsWith("</general>");
        QCOMPARE(readProjectNames(names), wellFormed);
        // A successful read appends the single project A to "kept", giving 2; a failed one must
        // leave the caller's list at 1.
        QCOMPARE(names.size(), wellFormed ? 2 : 1);
        // Read, but without a "current": true and unchanged.
        QCOMPARE(readCurrentProjectName(current), wellFormed);
        QCOMPARE(current, QStringLiteral("kept"));
        setDefaultDbVersion({"A"});
        // The broken file must come through setDefaultDbVersion() byte for byte. The valid row is
        // left out, since its project A has no version and the file is expected to change.
        if (present && !wellFormed)
            QCOMPARE(readAll(path), content);
    }

    void projectEntriesAreFoundByExactName()
    {
        const QString path = currentProjectPath + QStringLiteral("project.xml");
        // The entry holds db_version twice, with another field between them, to pin down which one
        // is read and which ones are written.
        writeFile(path, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<general>\n"
                                   "<project><name>Home</name><db_version>7.1</db_version><city>X</city>"
                                   "<db_version>6.0</db_version></project>\n"
                                   "<current><name>Home</name></current>\n</general>\n"));
        QString value;
        QVERIFY(readProjectField(QStringLiteral("Home"), QStringLiteral("db_version"), value));
        QCOMPARE(value, QStringLiteral("6.0")); // the last one wins
        value.clear();
        // The return value tells whether the file could be read, not whether the project was
        // found. A caller has to look at the value, or ask projectExists(), to learn the latter.
        QVERIFY(readProjectField(QStringLiteral("home"), QStringLiteral("db_version"), value));
        QCOMPARE(value, QString()); // read, but "home" is not "Home"
        QVERIFY(projectExists(QStringLiteral("Home")));
        QVERIFY(!projectExists(QStringLiteral("home")));

        // Every matching child is set; a missing one is not added.
        const QByteArray before = readAll(path);
        writeProjectField(QStringLiteral("Home"), QStringLiteral("country"), QStringLiteral("Y"));
        writeProjectField(QStringLiteral("Nobody"), QStringLiteral("city"), QStringLiteral("Y"));
        // Counts the opening brackets and not the bytes: writing the file again may change its
        // line breaks and indentation, but an added element would raise the count.
        QCOMPARE(readAll(path).count("<"), before.count("<"));
        writeProjectField(QStringLiteral("Home"), QStringLiteral("db_version"), QStringLiteral("7.2"));
        QCOMPARE(readAll(path).count("<db_version>7.2</db_version>"), 2);

        // A new entry follows "current"; it can be made current and removed.
        QVERIFY(addProjectToXml(QStringLiteral("Shop"), QStringLiteral("7.2")));
        QDomDocument document;
        QVERIFY(document.setContent(readAll(path)));
        // The order in the file is now project, current, project. Readers must therefore not take
        // "current" for the end of the list, which the names read next confirm.
        QCOMPARE(document.documentElement().lastChildElement().firstChildElement("name").text(), QStringLiteral("Shop"));
        QCOMPARE(document.documentElement().lastChildElement().previousSiblingElement().tagName(),
                 QStringLiteral("current"));
        QStringList names;
        QVERIFY(readProjectNames(names));
        QCOMPARE(names, (QStringList{"Home", "Shop"}));
        // Shop is made current before Home is removed, so "current" never names an entry that is
        // gone.
        QVERIFY(setCurrentProjectName(QStringLiteral("Shop")));
        QString current;
        QVERIFY(readCurrentProjectName(current));
        QCOMPARE(current, QStringLiteral("Shop"));
        QVERIFY(removeProjectFromXml(QStringLiteral("Home")));
        // Needed because readProjectNames() appends; otherwise Home and Shop from the first read
        // would still be in the list.
        names.clear();
        QVERIFY(readProjectNames(names));
        QCOMPARE(names, QStringList{"Shop"});
    }

    void versionFileIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("version");
        QTest::newRow("current") << currentVersionXml << true << "7.2";
        // The first dbVersion in document order counts, at whatever depth: the 8 inside b comes
        // before the 9 directly below the root.
        QTest::newRow("nested") << QByteArray("<a><b><dbVersion>8</dbVersion></b><dbVersion>9</dbVersion></a>")
                                << true << "8";
        QTest::newRow("none") << QByteArray("<general/>") << false << "kept";
        QTest::newRow("broken") << QByteArray("<general><dbVersion>") << false << "kept";
        // Empty content tells the test to write no file at all. In every row that finds nothing,
        // the caller's text must stay "kept".
        QTest::newRow("missing") << QByteArray() << false << "kept";
    }

    void versionFileIsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, found);
        QFETCH(QString, version);
        const QString path = storage + QStringLiteral("/version.xml");
        if (!content.isEmpty())
            writeFile(path, content);
        QString text = QStringLiteral("kept");
        QCOMPARE(readDbVersion(path, text), found);
        QCOMPARE(text, version);
    }

    void projectNameOfFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << "D:/jobs/Villa.db3" << "Villa";
        // A backslash separates folders on every platform, since a recorded path may use either
        // form.
        QTest::newRow("backslashes") << "D:\\jobs\\Villa.db3" << "Villa";
        // The suffix is matched with its case, so .DB3 is not cut off and becomes part of the
        // project name.
        QTest::newRow("upper case suffix") << "/jobs/Villa.DB3" << "Villa.DB3";
        QTest::newRow("no suffix") << "/jobs/Villa" << "Villa";
        // The cut is made at the last ".db3". Here that leaves "a.db3.b"; in the row below, the
        // same search finds ".db3" inside "a.db3x" and drops everything from there on, leaving
        // "a".
        QTest::newRow("last suffix") << "/jobs/a.db3.b.db3" << "a.db3.b";
        QTest::newRow("suffix inside") << "/jobs/a.db3x" << "a";
    }

    void projectNameOfFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        // The leading colons are needed: this test function has the same name as the function
        // under test and would otherwise hide it.
        QCOMPARE(::projectNameOfFile(path), name);
    }

    void recordedProjectFileChoosesItsFolder()
    {
        prepareVilla();
        // A file that no list mentions. It survives only if start-up uses the folder of a saved
        // project as it is, without emptying it first.
        writeFile(storage + QStringLiteral("/Villa/keep.txt"), "x");
        initProjectStorage();
        QCOMPARE(currentProjectPath, storage + QStringLiteral("/Villa/"));
        QVERIFY(QFile::exists(storage + QStringLiteral("/Villa/keep.txt")));
        QCOMPARE(recordedProjectFile(), home + QStringLiteral("/Villa.db3"));
    }

    // A project list that is there but does not parse is kept for the
    // installer to mend; one that lists nothing gets the default.
    void unparsableProjectListIsKeptAtStartUp()
    {
        prepareVilla();
        const QByteArray broken = "<general><project><name>Home</name>";
        writeFile(storage + QStringLiteral("/Villa/project.xml"), broken);
        initProjectStorage();
        QCOMPARE(currentProjectPath, storage + QStringLiteral("/Villa/"));
        QCOMPARE(readAll(storage + QStringLiteral("/Villa/project.xml")), broken);

        // This list parses but names no project, so there is nothing in it to lose. The second
        // start takes place in the same folder, as the recorded project file is unchanged.
        writeFile(storage + QStringLiteral("/Villa/project.xml"), "<general/>");
        initProjectStorage();
        QCOMPARE(readAll(storage + QStringLiteral("/Villa/project.xml")), defaultProjectXml);
    }

    // A project file that is missing (a drive not mounted) never costs the
    // project its folder.
    void missingProjectFileFallsBackToNewProject()
    {
        // The folder "gone" is never created, so the recorded file does not exist, while the
        // storage folder of its project does.
        recordProjectFile(home + QStringLiteral("/gone/Villa.db3"));
        QVERIFY(QDir().mkpath(storage + QStringLiteral("/Villa/Home")));
        writeFile(storage + QStringLiteral("/Villa/Home/Home.db3"), "the app project");
        // A leftover in the scratch folder; the exact listing further down shows that the start
        // has removed it.
        QVERIFY(QDir().mkpath(storage + QStringLiteral("/New Project/old")));
        initProjectStorage();
        QCOMPARE(readAll(storage + QStringLiteral("/Villa/Home/Home.db3")), QByteArray("the app project"));
        // The recorded path is cleared as well, so the setting agrees with the unsaved project
        // that is now current.
        QVERIFY(recordedProjectFile().isEmpty());
        const QString fresh = storage + QStringLiteral("/New Project/");
        QCOMPARE(currentProjectPath, fresh);
        QCOMPARE(entries(fresh), (QStringList{"Home", "project.xml"}));
        QCOMPARE(readAll(fresh + QStringLiteral("project.xml")), defaultProjectXml);
        QCOMPARE(entries(fresh + QStringLiteral("Home")), QStringList{"Home.db3"});
        // The mode of any new file of the user under umask 022.
        QCOMPARE(TestEnv::fileMode(fresh + QStringLiteral("Home/Home.db3")), 0644);
        CppSQLite3DB database;
        database.setDatabaseName(fresh + QStringLiteral("Home/Home.db3"));
        // The number of tables in a newly created app database.
        // missingAppFolderIsMadeWithoutTouchingTheVersionFile() expects the same number, so a
        // change of the layout has to be made in both places.
        QCOMPARE(database.tables().size(), 46);
        database.close();
        QCOMPARE(readAll(storage + QStringLiteral("/version.xml")), currentVersionXml);
    }

    // A start without a project file empties the scratch folder, but never
    // takes app projects the user made there with it: nobody was asked.
    void startKeepsAppProjectsOfTheUnsavedProject_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("kept");
        // Only a list with nothing but the default Home may be thrown away. One entry is not
        // enough to decide this: a list with Villa alone is kept, and so is a list that cannot be
        // read, since what it held is unknown.
        QTest::newRow("only the default Home") << defaultProjectXml << false;
        QTest::newRow("Villa added") << projectXml({"Home", "Villa"}, {"Home", "Villa"}) << true;
        QTest::newRow("Home replaced by Villa") << projectXml({"Villa"}, {"Villa"}) << true;
        QTest::newRow("list unreadable") << QByteArray("<general><project>") << true;
    }

    void startKeepsAppProjectsOfTheUnsavedProject()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, kept);
        const QString scratch = storage + QStringLiteral("/New Project/");
        // Both folders exist in every row, so the rows differ in the list alone. In the first row
        // the Villa folder is on disk but not listed, and it goes with the rest.
        QVERIFY(QDir().mkpath(scratch + QStringLiteral("Home")));
        QVERIFY(QDir().mkpath(scratch + QStringLiteral("Villa")));
        writeFile(scratch + QStringLiteral("project.xml"), list);
        // An up-to-date version file keeps the rebuild out of this test. Without it Home would
        // lose its marker in the rows that are kept too, and the marker would say nothing about
        // the emptying.
        writeFile(storage + QStringLiteral("/version.xml"), currentVersionXml);
        createAppDatabase(scratch + QStringLiteral("Home/Home.db3"));
        markDatabase(scratch + QStringLiteral("Home/Home.db3"));
        writeFile(scratch + QStringLiteral("Villa/Villa.db3"), "the app project");

        initProjectStorage();
        QCOMPARE(currentProjectPath, scratch);
        if (kept) {
            QCOMPARE(readAll(scratch + QStringLiteral("project.xml")), list);
            QCOMPARE(readAll(scratch + QStringLiteral("Villa/Villa.db3")), QByteArray("the app project"));
            QVERIFY(isMarked(scratch + QStringLiteral("Home/Home.db3")));
        } else {
            QCOMPARE(entries(scratch), (QStringList{"Home", "project.xml"}));
            QCOMPARE(readAll(scratch + QStringLiteral("project.xml")), defaultProjectXml);
            QVERIFY(!isMarked(scratch + QStringLiteral("Home/Home.db3")));
        }
        // Asked after the start: a folder that was kept still counts as holding app projects, and
        // one just filled with the default Home does not.
        QCOMPARE(newProjectHoldsAppProjects(), kept);
    }

    // A saved project named like the scratch folder gets a folder of its
    // own: New and the next start empty the scratch folder, not the project.
    void projectNamedNewProjectKeepsItsFolder()
    {
        const QString file = home + QStringLiteral("/New Project.db3");
        writeFile(file, "");
        recordProjectFile(file);
        initProjectStorage();
        // Kept in a local variable because the calls below set currentProjectPath again. The test
        // requires only that the folder differs from the scratch folder, not what it is called.
        const QString folder = currentProjectPath;
        QVERIFY(folder != storage + QStringLiteral("/New Project/"));
        writeFile(folder + QStringLiteral("keep.txt"), "kept");
        // Asks for the scratch folder to be started over, by the very name the saved project has.
        // The file in the project's own folder must outlive this, and the next start must find
        // that folder again.
        QVERIFY(openProjectFolder(QStringLiteral("New Project"), true));
        QCOMPARE(readAll(folder + QStringLiteral("keep.txt")), QByteArray("kept"));
        initProjectStorage();
        QCOMPARE(currentProjectPath, folder);
        QCOMPARE(readAll(folder + QStringLiteral("keep.txt")), QByteArray("kept"));
    }

    // A recorded name that would reach outside the storage deletes nothing.
    void recordedNameOutsideTheStorageIsRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        // Cutting ".db3" off leaves the name that would become a folder: "...db3" gives "..",
        // "..db3" gives "." and ".db3" gives nothing. Below the storage these lead to the app
        // folder and to the storage itself.
        QTest::newRow("dot dot") << "...db3";
        QTest::newRow("dot") << "..db3";
        QTest::newRow("empty") << ".db3";
    }

    void recordedNameOutsideTheStorageIsRefused()
    {
        QFETCH(QString, fileName);
        // One file in each place such a name would reach: the app folder for "..", the storage for
        // "." and the empty name.
        writeFile(appDirPath + QStringLiteral("/keep.txt"), "x");
        writeFile(storage + QStringLiteral("/keep.txt"), "x");
        recordProjectFile(home + QStringLiteral("/gone/") + fileName);
        initProjectStorage();
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/keep.txt")));
        QVERIFY(QFile::exists(storage + QStringLiteral("/keep.txt")));
        QCOMPARE(currentProjectPath, storage + QStringLiteral("/New Project/"));
    }

    void versionFileDecidesTheRebuild_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("rebuilt");
        // A rebuild follows from a version below 7.2 and from one that cannot be read as a number
        // or is not there. A higher version such as 8 is left alone. None of the contents equals
        // what the program writes, so a rewritten file can be told from an untouched one.
        QTest::newRow("7.1") << QByteArray("<general><dbVersion>7.1</dbVersion></general>") << true;
        QTest::newRow("no number") << QByteArray("<general><dbVersion>new</dbVersion></general>") << true;
        QTest::newRow("no dbVersion") << QByteArray("<general/>") << true;
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("7.2") << QByteArray("<general><dbVersion>7.2</dbVersion></general>") << false;
        QTest::newRow("8") << QByteArray("<general>\n<dbVersion>8</dbVersion></general>") << false;
    }

    void versionFileDecidesTheRebuild()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, rebuilt);
        prepareVilla();
        // Replaces the list from prepareVilla(): Home is current with 7.1, and Office has no
        // version yet.
        writeFile(storage + QStringLiteral("/Villa/project.xml"), projectXml({"Home", "Office"}, {"Home"}));
        QVERIFY(QDir().mkpath(storage + QStringLiteral("/Villa/Office")));
        createAppDatabase(storage + QStringLiteral("/Villa/Office/Office.db3"));
        markDatabase(storage + QStringLiteral("/Villa/Office/Office.db3"));
        const QString versionFile = storage + QStringLiteral("/version.xml");
        if (!content.isEmpty())
            writeFile(versionFile, content);
        const QString homeDb = storage + QStringLiteral("/Villa/Home/Home.db3");
        // An empty answer means that the insert went through. The row and the marker table are
        // checked separately, since a rebuild carries over the rows of the known tables but not a
        // table that is foreign to the layout.
        QCOMPARE(TestEnv::sqliteSays(homeDb, QStringLiteral("insert into tbl_Room(RoomID,RoomName) values(9,'Kept')")),
                 QString());

        initProjectStorage();

        QCOMPARE(isMarked(homeDb), !rebuilt);
        // Rebuilt in the current layout, its rows kept.
        QCOMPARE(TestEnv::sqliteSays(homeDb, QStringLiteral("select RoomID from tbl_Room where RoomName='Kept'")),
                 QStringLiteral("9"));
        // Only the current app project is rebuilt.
        QVERIFY(isMarked(storage + QStringLiteral("/Villa/Office/Office.db3")));
        currentProjectPath = storage + QStringLiteral("/Villa/");
        QDomDocument document;
        QFile file(currentProjectPath + QStringLiteral("project.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&file));
        const QDomNodeList projects = document.elementsByTagName(QStringLiteral("project"));
        // Home moves from 7.1 to 7.2 only along with a rebuild. Office had no version and gets 7.2
        // in every row, even though its database is not rebuilt.
        QCOMPARE(projects.at(0).firstChildElement("db_version").text(), rebuilt ? "7.2" : "7.1");
        QCOMPARE(projects.at(1).firstChildElement("db_version").text(), QStringLiteral("7.2"));
        // version.xml is written only together with a rebuild; otherwise its bytes stay as the
        // test wrote them.
        QCOMPARE(readAll(versionFile), rebuilt ? currentVersionXml : content);
    }

    void missingAppFolderIsMadeWithoutTouchingTheVersionFile()
    {
        prepareVilla();
        // Takes the database away with its folder, while project.xml still lists Home as current.
        // Start-up has to create both again from the list alone.
        QVERIFY(QDir(storage + QStringLiteral("/Villa/Home")).removeRecursively());
        // Written without the XML declaration on purpose of the check below: had start-up written
        // the file again, its bytes would differ even though the version is the same.
        const QByteArray version = "<general><dbVersion>7.2</dbVersion></general>";
        writeFile(storage + QStringLiteral("/version.xml"), version);
        initProjectStorage();
        CppSQLite3DB database;
        database.setDatabaseName(storage + QStringLiteral("/Villa/Home/Home.db3"));
        QCOMPARE(database.tables().size(), 46);
        database.close();
        QCOMPARE(readAll(storage + QStringLiteral("/version.xml")), version);
    }

    void olderLayoutMovesIntoTheCurrentFolder()
    {
        // In the older layout, project.xml and the app project folders lie directly in the
        // storage, with no project folder between them.
        writeFile(storage + QStringLiteral("/project.xml"), projectXml({"Home", "Office"}));
        for (const QString &name : {QStringLiteral("Home"), QStringLiteral("Office")}) {
            QVERIFY(QDir().mkpath(storage + QLatin1Char('/') + name));
            // The content is just the project's name and not a database, so the checks below show
            // that the very bytes have moved. The current version.xml written next keeps these
            // files from being taken for databases to rebuild.
            writeFile(storage + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".db3"),
                      name.toUtf8());
        }
        writeFile(storage + QStringLiteral("/version.xml"), currentVersionXml);
        initProjectStorage();
        const QString current = storage + QStringLiteral("/New Project/");
        QCOMPARE(currentProjectPath, current);
        QCOMPARE(entries(current), (QStringList{"Home", "Office", "project.xml"}));
        QCOMPARE(readAll(current + QStringLiteral("Office/Office.db3")), QByteArray("Office"));
        QCOMPARE(readAll(current + QStringLiteral("Home/Home.db3")), QByteArray("Home"));
        QStringList names;
        QVERIFY(readProjectNames(names));
        QCOMPARE(names, (QStringList{"Home", "Office"}));
        // Nothing of the older layout stays behind in the storage; "Current" is the folder made by
        // init().
        QCOMPARE(entries(storage), (QStringList{"Current", "New Project", "version.xml"}));
    }

    // A move that cannot complete keeps the old copy.
    void olderLayoutStaysWhereTheMoveFails()
    {
        writeFile(storage + QStringLiteral("/project.xml"), projectXml({"Home", "Office"}));
        for (const QString &name : {QStringLiteral("Home"), QStringLiteral("Office")}) {
            QVERIFY(QDir().mkpath(storage + QLatin1Char('/') + name));
            writeFile(storage + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".db3"),
                      name.toUtf8());
        }
        writeFile(storage + QStringLiteral("/version.xml"), currentVersionXml);
        // Office cannot become a folder of the current project: a file is in the way.
        QVERIFY(QDir().mkpath(storage + QStringLiteral("/Villa")));
        // A plain file with the name of the folder to be moved makes the move of Office fail
        // without touching any permissions.
        writeFile(storage + QStringLiteral("/Villa/Office"), "in the way");
        const QString file = home + QStringLiteral("/Villa.db3");
        writeFile(file, "");
        recordProjectFile(file);
        // More than silencing: Qt Test fails the function if the announced warning does not come,
        // so the failed move has to be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not move the app project")));
        initProjectStorage();
        QCOMPARE(readAll(storage + QStringLiteral("/Office/Office.db3")), QByteArray("Office"));
        // Home has moved although Office could not. Each app project is moved on its own, and only
        // the one that failed keeps its old place.
        QVERIFY(!QFileInfo::exists(storage + QStringLiteral("/Home")));
        QCOMPARE(readAll(storage + QStringLiteral("/Villa/Home/Home.db3")), QByteArray("Home"));
    }

    // App-project names come from a file; one that climbs out is never used.
    void appProjectNamesOutsideTheFolderAreRefused()
    {
        writeFile(appDirPath + QStringLiteral("/keep.txt"), "x");
        // The first name is also the current one, so ".." is met twice, once in the list and once
        // as the current project. Each ignoreMessage() covers a single warning, hence the two
        // calls.
        writeFile(storage + QStringLiteral("/project.xml"), projectXml({"..", "Home"}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused app project name:")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused app project name:")));
        initProjectStorage(); // ".." is also the current app project
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/keep.txt")));
        QVERIFY(QFileInfo(storage).isDir());
        // The name a database would have if ".." were used as an app project: ".." followed by
        // ".db3".
        QVERIFY(!QFileInfo::exists(storage + QStringLiteral("/...db3")));
    }

    void openProjectFolderCompletesANewFolder()
    {
        // With false, an existing folder is not emptied, but a folder that has no project.xml yet
        // is still given the default list and its Home database.
        QVERIFY(openProjectFolder(QStringLiteral("Villa"), false));
        const QString folder = storage + QStringLiteral("/Villa/");
        QCOMPARE(currentProjectPath, folder);
        QCOMPARE(readAll(folder + QStringLiteral("project.xml")), defaultProjectXml);
        QVERIFY(QFile::exists(folder + QStringLiteral("Home/Home.db3")));

        // A folder with its project.xml is left as it is.
        writeFile(folder + QStringLiteral("project.xml"), projectXml({"Office"}));
        QVERIFY(openProjectFolder(QStringLiteral("Villa"), false));
        QCOMPARE(readAll(folder + QStringLiteral("project.xml")), projectXml({"Office"}));
        // Office is listed but has no folder, and opening does not create it: once project.xml is
        // there, nothing in the folder is completed.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("Office")));

        // Recreated, it starts over.
        QVERIFY(openProjectFolder(QStringLiteral("Villa"), true));
        // With true, the Office list is gone and the folder holds the default content again.
        QCOMPARE(entries(folder), (QStringList{"Home", "project.xml"}));
    }

    void openProjectFolderRefusesNamesOutsideTheStorage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("parent") << "../app1";
        QTest::newRow("subfolder") << "a/b";
        // Refused on every platform, even where a backslash is an ordinary character in a file
        // name.
        QTest::newRow("backslash") << "a\\b";
    }

    void openProjectFolderRefusesNamesOutsideTheStorage()
    {
        QFETCH(QString, name);
        writeFile(appDirPath + QStringLiteral("/keep.txt"), "x");
        writeFile(storage + QStringLiteral("/keep.txt"), "x");
        const QString before = currentProjectPath;
        // The empty name is refused without a warning. Announcing one for it would fail the row,
        // as Qt Test expects every announced message to appear.
        if (!name.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused project name:")));
        // Uses true, the mode that empties a folder, because there a name that got through would
        // do the most damage.
        QVERIFY(!openProjectFolder(name, true));
        QCOMPARE(currentProjectPath, before);
        // Exact listings, so they catch a folder that was created by mistake as well as a file
        // that was deleted.
        QCOMPARE(entries(appDirPath), (QStringList{"keep.txt", "project"}));
        QCOMPARE(entries(storage), (QStringList{"Current", "keep.txt"}));
    }

    void copyFolderCopiesTheTree()
    {
        const QString source = home + QStringLiteral("/copy%1/source").arg(runNumber);
        const QString target = home + QStringLiteral("/copy%1/target").arg(runNumber);
        // Creating the source also creates the folder that target will lie in; copyFolder() makes
        // target itself but not its parent.
        QVERIFY(QDir().mkpath(source + QStringLiteral("/sub/deeper")));
        writeFile(source + QStringLiteral("/a.txt"), "new a");
        writeFile(source + QStringLiteral("/sub/deeper/b.txt"), "b");
        writeFile(source + QStringLiteral("/.hidden"), "h");
        // A link back to the top would make the copy endless.
        QVERIFY(QFile::link(source, source + QStringLiteral("/sub/loop")));

        QVERIFY(copyFolder(source, target, false));
        // The hidden file is missing from the copy, and the next check shows the same for the link
        // in "sub". Neither makes the copy return false.
        QCOMPARE(entries(target), (QStringList{"a.txt", "sub"}));
        QCOMPARE(entries(target + QStringLiteral("/sub")), QStringList{"deeper"});
        QCOMPARE(readAll(target + QStringLiteral("/sub/deeper/b.txt")), QByteArray("b"));

        // Without overwrite a file of the same name ends the copy with false.
        writeFile(target + QStringLiteral("/a.txt"), "old a");
        QVERIFY(!copyFolder(source, target, false));
        // The file that stopped the copy keeps its old content, so a refused copy does not damage
        // what was in its way.
        QCOMPARE(readAll(target + QStringLiteral("/a.txt")), QByteArray("old a"));
        QVERIFY(copyFolder(source, target, true));
        QCOMPARE(readAll(target + QStringLiteral("/a.txt")), QByteArray("new a"));

        // The target's parent must exist.
        QVERIFY(!copyFolder(source, home + QStringLiteral("/none%1/target").arg(runNumber), false));
    }

    void clearFolderKeepsFolderAndHiddenEntries()
    {
        const QString folder = appDirPath + QStringLiteral("/skin/picture/on");
        const QString outside = appDirPath + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + QStringLiteral("/keep.png"), "k");
        writeFile(folder + QStringLiteral("/a.png"), "a");
        writeFile(folder + QStringLiteral("/sub/b.png"), "b");
        writeFile(folder + QStringLiteral("/.hidden"), "h");
        // The link leads to a folder outside the one being cleared. It must be removed as an entry
        // and not followed, which the surviving keep.png proves.
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/linked")));
        clearFolder(folder);
        QCOMPARE(entries(folder), QStringList{".hidden"});
        QVERIFY(QFile::exists(outside + QStringLiteral("/keep.png")));
    }

    void listSubfoldersAppendsFoldersOnly()
    {
        const QString folder = appDirPath + QStringLiteral("/staging");
        // Created out of order and with mixed case, so the sorted result below cannot come from
        // the order of creation.
        for (const char *name : {"beta", "Alpha", "gamma", ".hidden"})
            QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(name)));
        writeFile(folder + QStringLiteral("/afile"), "x");
        QStringList names{QStringLiteral("kept")};
        listSubfolders(folder, names);
        // Names are added behind those already in the list; the hidden folder and the plain file
        // are left out.
        QCOMPARE(names, (QStringList{"kept", "Alpha", "beta", "gamma"}));
    }
};

// Runs the tests with a core application only, so no display is needed. The .moc include after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProjectStorage)
#include "tst_projectstorage.moc"
