// Project archives: what zipProjects puts in, that standard tools read them,
// that they extract back unchanged, and that no entry lands outside its target.
#include "craftedarchives.h"
#include "globals.h"
#include "projectarchive.h"
#include "projectfolders.h"
#include "testenv.h"

#include <quazip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

namespace {

// QVERIFY returns from this helper only. The calling test carries on after a failed write, but
// QtTest has already recorded the failure. The QFile destructor closes and flushes the file, so
// the content is on disk once the call returns.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
}

// Relative path -> content of every file ("<dir>" for folders), hidden ones included.
QMap<QString, QByteArray> tree(const QString &folder)
{
    // QMap keeps its keys sorted, so tests can compare whole trees or keys() without depending on
    // the order in which the file system lists entries.
    QMap<QString, QByteArray> out;
    // Without Hidden, leftover dot files would go unseen. On Unix, System also lists links whose
    // target is missing. Links to folders are listed but not entered, because FollowSymlinks is
    // not set.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            out.insert(relative, "<dir>");
        } else {
            QFile file(path);
            // The marker keeps a file that cannot be opened from comparing equal to an empty one.
            out.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return out;
}

// The files of the archive, folders left out.
QStringList archivedFiles(const QString &archive)
{
    QuaZip zip(archive);
    // A failed open yields a marker instead of an empty list, so a broken archive cannot pass for
    // one without files.
    if (!zip.open(QuaZip::mdUnzip))
        return {QStringLiteral("<unreadable>")};
    QStringList names;
    for (const QString &name : zip.getFileNameList()) {
        // Folder entries in a zip end with a slash, which is the only thing that tells them apart
        // here.
        if (!name.endsWith(QLatin1Char('/')))
            names << name;
    }
    // This sort is case-sensitive, so "Office/..." comes before "version.xml". Expected lists must
    // be written in that order.
    names.sort();
    return names;
}

} // namespace

// The code under test takes its folders from the globals appDirPath and currentProjectPath, which
// init() points at a new numbered pair of app and work folders. There is no cleanup between tests;
// separation rests on those fresh folders alone.
class TestProjectArchive : public QObject
{
    Q_OBJECT

    QString home;
    // QtTest calls init() before each data row as well as each plain test, so this counts rows too
    // and no two rows share a folder.
    int runNumber = 0;
    QString work;

private slots:
    void initTestCase()
    {
        // Needed before the first init(), which builds its paths on home. The umask set next holds
        // for the whole process, so file modes do not depend on the shell that started the test.
        home = TestEnv::isolate();
        ::umask(022);
    }

    void init()
    {
        // The number is raised here and reused for work below, so the first run gets app1 and
        // work1. Swapping the two statements would pair different numbers.
        appDirPath = QStringLiteral("%1/app%2").arg(home).arg(++runNumber);
        // The trailing slash belongs to the value: the tests append relative names such as
        // "Home/Home.db3" directly to it.
        currentProjectPath = appDirPath + QStringLiteral("/project/Villa/");
        work = QStringLiteral("%1/work%2").arg(home).arg(runNumber);
        QVERIFY(QDir().mkpath(currentProjectPath));
        QVERIFY(QDir().mkpath(work));
        // The version file lies beside the Villa folder, not in it, yet the tests expect it at the
        // top level of the archive.
        writeFile(appDirPath + QStringLiteral("/project/version.xml"), "<general><dbVersion>7.2</dbVersion></general>");
        // 70000 + 3 = 70003 bytes, which is more than 64 KiB (65536). A copy that stopped after
        // one block of that size would lose the "end" mark and fail the comparison.
        writeFile(currentProjectPath + QStringLiteral("Home/Home.db3"), QByteArray(70000, 'h') + "end");
        writeFile(currentProjectPath + QStringLiteral("Home/pictures/room 1.png"), "png");
        writeFile(currentProjectPath + QStringLiteral("Office/Office.db3"), "office");
    }

    void archiveHoldsTheChosenAppProjects_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("withVersionFile");
        QTest::addColumn<QStringList>("files");
        // Missing has no folder on disk. The export is still expected to succeed, with the other
        // project and the version file in it.
        QTest::newRow("Home and Missing")
            << QStringList{"Home", "Missing"} << true
            << QStringList{"Home/Home.db3", "Home/pictures/room 1.png", "version.xml"};
        QTest::newRow("empty list") << QStringList() << true << QStringList{"version.xml"};
        QTest::newRow("no version file") << QStringList{"Office"} << false << QStringList{"Office/Office.db3"};
    }

    void archiveHoldsTheChosenAppProjects()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, withVersionFile);
        QFETCH(QStringList, files);
        // init() has written the version file for every row, so the row without one has to take it
        // away first.
        if (!withVersionFile)
            QVERIFY(QFile::remove(appDirPath + QStringLiteral("/project/version.xml")));
        const QString archive = work + QStringLiteral("/export.zip");
        QVERIFY(zipProjects(names, archive));
        QCOMPARE(archivedFiles(archive), files);
        // The staging folder is gone again, and no temporary file is left.
        QCOMPARE(QDir(currentProjectPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Home", "Office"}));
        QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"export.zip"});
    }

    // The archive gets the mode any new file of the user gets (umask 022).
    void archiveHasTheUsersNormalMode()
    {
        const QString archive = work + QStringLiteral("/export.zip");
        QVERIFY(zipProjects({"Home"}, archive));
        // A new file is normally asked for with 0666, and 0666 without the bits of 022 is 0644. A
        // file made by QTemporaryFile starts as owner-only, so renaming one into place is not
        // enough to get this mode.
        QCOMPARE(TestEnv::fileMode(archive), 0644);
    }

    // Staging never shares a name with an app project: folders named like
    // the time of day, as staging folders once were, keep their content.
    void stagingLeavesAppProjectsOfAnyNameAlone()
    {
        const QTime now = QTime::currentTime();
        QStringList clocks;
        // The clock may move on before zipProjects runs, so names from one second back to three
        // ahead are taken. At 14:05:09 these are 140508 to 140512; addSecs wraps at midnight, so
        // 23:59:59 is followed by 000000.
        for (int second = -1; second <= 3; ++second) {
            const QString name = now.addSecs(second).toString(QStringLiteral("hhmmss"));
            clocks << name;
            writeFile(currentProjectPath + name + QLatin1Char('/') + name + QStringLiteral(".db3"), "app project");
        }
        const QString archive = work + QStringLiteral("/export.zip");
        QVERIFY(zipProjects(clocks, archive));
        QStringList expected{"version.xml"};
        for (const QString &name : clocks) {
            expected << name + QLatin1Char('/') + name + QStringLiteral(".db3");
            // This reads the source folder, not the archive: the app project must still have its
            // content after the export.
            QCOMPARE(tree(currentProjectPath + name).value(name + QStringLiteral(".db3")), QByteArray("app project"));
        }
        expected.sort();
        QCOMPARE(archivedFiles(archive), expected);
    }

    // What an interrupted export leaves in the storage goes at the next
    // start; app projects and other files stay.
    void staleStagingIsRemovedAtStart()
    {
        QVERIFY(zipProjects({"Home"}, work + QStringLiteral("/export.zip")));
        const QString storage = appDirPath + QStringLiteral("/project");
        // QDir sorts by name ignoring case, so "version.xml" precedes "Villa" (e before i).
        // QStringList::sort would give the reverse.
        QCOMPARE(QDir(storage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"version.xml", "Villa"}));
        writeFile(storage + QStringLiteral("/.staging-Ab12Cd/Home/Home.db3"), QByteArray(1000, 's'));
        writeFile(storage + QStringLiteral("/.staging-Ab12Cd/archive.zip"), "partial");
        removeStaleStaging();
        // The Hidden filter matters here: without it the dot folder would not be listed and the
        // check would pass with the folder still there.
        QCOMPARE(QDir(storage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"version.xml", "Villa"}));
        QCOMPARE(tree(currentProjectPath).value(QStringLiteral("Office/Office.db3")), QByteArray("office"));
    }

    // An archive that expands past the limit is refused, and what it wrote
    // before that is removed again; what the folder held before stays.
    void archiveExpandingPastTheLimitIsRefused()
    {
        const QString archive = work + QStringLiteral("/expanding.zip");
        craftExpandingArchive(archive);
        // The archive itself stays under 2 MiB, so the refusal below has to come from what it
        // expands to.
        QVERIFY(QFileInfo(archive).size() < 2 * 1024 * 1024);
        const QString target = work + QStringLiteral("/staging");
        // This has to come before the call that warns. It also acts as a check, since QtTest fails
        // the test if the message does not arrive. It covers one message, hence the repeat further
        // down.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused archive:")));
        QVERIFY(!unzipToFolder(archive, target));
        QVERIFY(tree(target).isEmpty());

        // Counted on the bytes written too, against a limit given by the caller.
        const QString honest = work + QStringLiteral("/honest.zip");
        craftArchive(honest, {{QStringLiteral("version.xml"), "v", false},
                              {QStringLiteral("Home/Home.db3"), QByteArray(3 * 1024 * 1024, 'x'), false}});
        writeFile(target + QStringLiteral("/kept.txt"), "kept");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused archive:")));
        // The small version.xml comes first and fits; Home.db3 with 3145728 bytes then passes the
        // limit of 2097152. The comparison that follows shows that the entry already written is
        // taken back as well.
        QVERIFY(!extractArchive(honest, target, 2 * 1024 * 1024));
        QCOMPARE(tree(target), (QMap<QString, QByteArray>{{"kept.txt", "kept"}}));
        // The same archive passes with 4 MiB, as its 3145729 bytes fit, so the refusal above
        // depended on the limit alone.
        QVERIFY(extractArchive(honest, target, 4 * 1024 * 1024));
        QCOMPARE(tree(target).value(QStringLiteral("Home/Home.db3")).size(), 3 * 1024 * 1024);
    }

    void archiveIsReadByOtherToolsAndExtractsBackUnchanged()
    {
        const QString archive = work + QStringLiteral("/export.zip");
        // An existing file at the destination must be replaced as a whole.
        writeFile(archive, "an older archive");
        QVERIFY(zipProjects({"Home", "Office"}, archive));

        // findExecutable returns an empty string when the tool is not on the PATH; the outside
        // check is then skipped and the rest of the test still runs.
        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        if (!unzip.isEmpty()) {
            QProcess check;
            check.start(unzip, {QStringLiteral("-t"), archive});
            QVERIFY(check.waitForFinished(60000));
            QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                     check.readAllStandardOutput().constData());
        }

        const QString target = work + QStringLiteral("/staging");
        QVERIFY(unzipToFolder(archive, target));
        QMap<QString, QByteArray> expected = tree(currentProjectPath);
        // tree() starts inside the Villa folder, so the version file from one level up has to be
        // added by hand.
        expected.insert(QStringLiteral("version.xml"), "<general><dbVersion>7.2</dbVersion></general>");
        QCOMPARE(tree(target), expected);

        QStringList folders;
        listSubfolders(target, folders);
        QCOMPARE(folders, (QStringList{"Home", "Office"}));
    }

    void unzipEmptiesTheTargetFirst()
    {
        const QString archive = work + QStringLiteral("/export.zip");
        QVERIFY(zipProjects({"Office"}, archive));
        const QString target = work + QStringLiteral("/staging");
        writeFile(target + QStringLiteral("/stale/old.db3"), "old");
        QVERIFY(unzipToFolder(archive, target));
        QCOMPARE(tree(target).keys(), (QStringList{"Office", "Office/Office.db3", "version.xml"}));
    }

    void missingArchiveLeavesTheTargetAlone()
    {
        const QString target = work + QStringLiteral("/staging");
        writeFile(target + QStringLiteral("/keep.db3"), "keep");
        // The target is emptied for a readable archive, as the test above shows, so a missing one
        // has to be noticed before anything is deleted.
        QVERIFY(!unzipToFolder(work + QStringLiteral("/none.zip"), target));
        QCOMPARE(tree(target).keys(), QStringList{"keep.db3"});
    }

    void damagedArchiveIsReported()
    {
        const QString archive = work + QStringLiteral("/damaged.zip");
        // The text begins with the signature of a zip entry but has no central directory, so it
        // looks like an archive only at its start.
        writeFile(archive, "PK\x03\x04 this is no archive");
        const QString target = work + QStringLiteral("/staging");
        QVERIFY(!unzipToFolder(archive, target));
        QVERIFY(tree(target).isEmpty());
    }

    // Entries that would land outside the target are not extracted; the
    // others are, and the result says the archive was not whole.
    void entriesOutsideTheTargetAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("symlink");
        QTest::newRow("parent") << "../evil" << false;
        QTest::newRow("parent inside a path") << "Home/../../evil" << false;
        // A placeholder: data rows are built before init() sets work for them, so the test puts in
        // the real path itself.
        QTest::newRow("absolute") << "ABSOLUTE" << false;
        // On Unix a backslash is an ordinary character in a file name, so this could also end up
        // as one oddly named file. The test looks for that name too.
        QTest::newRow("backslash parent") << "..\\evil" << false;
        QTest::newRow("link out") << "Home" << true;
    }

    void entriesOutsideTheTargetAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, symlink);
        const QString outside = work + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        if (name == QLatin1String("ABSOLUTE"))
            name = outside + QStringLiteral("/evil");
        const QString archive = work + QStringLiteral("/crafted.zip");
        // For a link entry the content is the path the link points to. version.xml comes first as
        // the harmless entry that must still be extracted.
        QList<CraftedEntry> entries{{QStringLiteral("version.xml"), "v", false},
                                    {name, symlink ? outside.toUtf8() : QByteArray("evil"), symlink}};
        // After a link, an entry that would be written through it.
        if (symlink)
            entries.append({QStringLiteral("Home/evil"), "evil", false});
        craftArchive(archive, entries);

        const QString target = work + QStringLiteral("/staging");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused archive entry:")));
        QVERIFY(!unzipToFolder(archive, target));
        QVERIFY(tree(outside).isEmpty());
        // With the target at work/staging, both "../evil" and "Home/../../evil" resolve to this
        // path.
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("/evil")));
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("/..\\evil")));
        QCOMPARE(tree(target).value(QStringLiteral("version.xml")), QByteArray("v"));
        QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!QFileInfo(it.next()).isSymLink(), qPrintable(it.filePath()));
    }

    void archiveNamesOutsideTheProjectAreRefused()
    {
        // The folder really exists beside Villa, so "../secret" would find something to export.
        // Its absence from the archive is therefore due to the name check.
        writeFile(appDirPath + QStringLiteral("/project/secret/secret.db3"), "secret");
        const QString archive = work + QStringLiteral("/export.zip");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused app project name:")));
        // A refused name is skipped like a missing project: the call still succeeds with the
        // remaining ones.
        QVERIFY(zipProjects({"../secret", "Office"}, archive));
        QCOMPARE(archivedFiles(archive), (QStringList{"Office/Office.db3", "version.xml"}));
    }

    // An archive that cannot be written is reported and leaves the old one.
    void failedWriteKeepsTheOldArchive()
    {
        const QString archive = work + QStringLiteral("/missing-folder/export.zip");
        QVERIFY(!zipProjects({"Home"}, archive));
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("/missing-folder")));
        const QString kept = work + QStringLiteral("/kept.zip");
        writeFile(kept, "the old archive");
        // Here the source is missing while the destination is writable, so the old archive may
        // only be replaced once the new one is complete.
        QVERIFY(!compressFolder(work + QStringLiteral("/no-such-folder"), kept));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old archive"));
        QCOMPARE(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.zip"});
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProjectArchive)
#include "tst_projectarchive.moc"
