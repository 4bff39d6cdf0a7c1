// The project pages of the app project editor: adding, renaming and deleting
// app projects on disk, archives out and in (numbered names, hostile archives
// refused), and the transfer dialogs against a fake cloud server and against
// each other on loopback.
#include "appprojects.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "craftedarchives.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "fakecloud.h"
#include "globals.h"
#include "httpserver.h"
#include "pagesettingnetwork.h"
#include "pagesettingproject.h"
#include "pagesettingprojectinformation.h"
#include "projectarchive.h"
#include "projectdownload.h"
#include "projectfolders.h"
#include "projectselect.h"
#include "projectstorage.h"
#include "projectupload.h"
#include "projectxml.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallineedit.h"
#include "settings.h"
#include "pagefixture.h"
#include "testenv.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

const QHostAddress cloudAddress(QStringLiteral("127.0.64.1"));

// An unreadable file gives the marker "<missing>" instead of an empty array, so a comparison can
// tell a file that isn't there from one that is there with no content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first and replaces what the file held. QVERIFY returns from this
// helper alone: on failure the test is marked failed, but the calling test function runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QStringList projectNames()
{
    QStringList names;
    readProjectNames(names);
    return names;
}

QString currentProject()
{
    QString name;
    readCurrentProjectName(name);
    return name;
}

QString field(const QString &project, const QString &element)
{
    QString value = QStringLiteral("<none>");
    readProjectField(project, element, value);
    return value;
}

// The folders of the project folder, hidden ones included.
QStringList foldersOnDisk()
{
    // The Hidden flag matters because names beginning with a dot would otherwise be left out, and
    // a stray one could slip through the before and after comparison. Sorting by name makes two
    // lists comparable.
    return QDir(currentProjectPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The entry names as unzip lists them.
QStringList unzipNames(const QString &archive)
{
    // Needs the unzip tool on the PATH. Its -Z1 option prints one entry name per line, folders
    // with a trailing slash. Using a separate program checks the archive independently of the code
    // that packed it. A tool that can't start or takes longer than 30 seconds yields a marker list
    // that matches no expectation.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    if (!unzip.waitForFinished(30000))
        return {QStringLiteral("<unzip failed>")};
    QStringList names = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// A datagram as another PC's download dialog sends it: the 0x2025 request of
// the bus with its content bytes.
QByteArray transferRequest(const QByteArray &content)
{
    return Bus::buildDatagram(QStringLiteral("127.0.0.1"), 1, 254, 0x2025, 255, 255, content);
}

} // namespace

// Qt Test calls the private slots: initTestCase once, then init and cleanup around each test and
// each row of a _data function, then cleanupTestCase. The tests share the globals
// currentProjectPath, busSocket and workDatabase as well as the fake cloud, so init gives each row
// a project folder, project list and working database of its own. A test can therefore add, rename
// or delete projects freely and needn't restore them.
class TestProjectSettings : public QObject
{
    Q_OBJECT

    QString home;
    // Counts the calls of init and goes into the names of folders, archives and databases. The
    // first row works in set1/ with work1.db3, the second in set2/ with work2.db3, so nothing one
    // row wrote is found by the next.
    int round = 0;
    // Listens from initTestCase to the end of the run. A test sets its reply before it clicks and
    // reads the requests afterwards; init clears the requests, so their count belongs to the
    // current row.
    FakeCloud cloud;

    // Ticks the rows whose project is in names. It leaves other rows as they are rather than
    // unticking them, and a name without a row is passed over silently.
    void tick(PageSettingProject &page, const QStringList &names)
    {
        for (ProjectSettingItem *row : page.rows()) {
            if (names.contains(row->projectName()))
                row->findChild<QtMaterialCheckBox *>()->setChecked(true);
        }
    }

    // Answers each prompt with this path, whether a file is to be saved or opened, so one call
    // serves an export and the import that follows. The path is captured by value because the
    // responder outlives this call; it stays in place until cleanup clears it.
    void answerFileDialogs(const QString &path)
    {
        UserPrompt::setResponder([path](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.path = path;
            return answer;
        });
    }

    // An archive of the projects as the program packs them.
    QString packed(const QStringList &names)
    {
        // The name depends on the round alone, so a second call within one test would write to the
        // same path. An empty result means that packing failed, which callers have to check.
        const QString path = QStringLiteral("%1/packed%2.zip").arg(home).arg(round);
        if (!zipProjects(names, path))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        // Has to come first: the database folder, the archives and the working databases below are
        // all placed under this folder.
        home = TestEnv::isolate();
        appDirPath = home;
        QVERIFY(QDir().mkpath(projectStorageFolder()));
        QVERIFY(writeVersionFile(projectVersionFilePath()));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/database")));
        // QFile::copy refuses to overwrite, so a file already at the target would make the copy
        // below fail.
        QFile::remove(PageSettingProjectInformation::locationDatabasePath());
        QVERIFY(QFile::copy(QStringLiteral(":/myFiles/database/location.db"),
                            PageSettingProjectInformation::locationDatabasePath()));
        // A proxy set in the environment or for the application could take the requests meant for
        // the loopback address, and the fake cloud would then never see them.
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Points the program's own cloud setting at the fake server, so the dialogs run their
        // normal request code. The port is fixed, so another process that holds 6001 on this
        // address makes the next check fail.
        writeIniSetting(QStringLiteral("cloud"), QStringLiteral("server"), cloudAddress.toString());
        QVERIFY(cloud.listen(cloudAddress, 6001));
        hostIp = QStringLiteral("127.0.0.1");
    }

    void init()
    {
        ++round;
        // The trailing slash is part of the value: the tests append names directly, as in
        // currentProjectPath + "A/A.db3".
        currentProjectPath = QStringLiteral("%1/set%2/").arg(projectStorageFolder()).arg(round);
        QVERIFY(QDir().mkpath(currentProjectPath));
        createDefaultProjectXml();
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
            if (name != QLatin1String("Home"))
                QVERIFY(addProjectToXml(name, appDatabaseVersionText()));
        }
        // Home goes after A and B are in, so the list isn't empty at any point, and A becomes the
        // current project once the list is final. Every test thus starts with exactly A and B, in
        // that order, with A current.
        QVERIFY(removeProjectFromXml(QStringLiteral("Home")));
        QVERIFY(setCurrentProjectName(QStringLiteral("A")));
        // The list entries above and the projects on disk are made separately. Tests that need a
        // listed project without a folder, or a folder without an entry, use just one of the two
        // steps.
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")})
            QVERIFY(createAppProject(name));
        // A fresh working database per round keeps changed rows, such as the room name Kitchen in
        // the export test, from showing up in later tests.
        TestEnv::openProgramDatabase(QStringLiteral("%1/work%2.db3").arg(home).arg(round));
        cloud.requests.clear();
    }

    void cleanup()
    {
        // Without this a responder from one test would go on answering the prompts of the next one
        // with an old path.
        UserPrompt::clearResponder();
    }

    void cleanupTestCase()
    {
        workDatabase.close();
    }

    // An empty "said" means that the name is accepted without a message.
    void projectNamesAreChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("plain") << "Villa" << QString();
        // A is already listed, yet "a" is accepted: names are compared with regard to case.
        QTest::newRow("other case") << "a" << QString();
        QTest::newRow("spaces") << "  " << QString();
        QTest::newRow("time of day") << "093005" << QString();
        QTest::newRow("empty") << "" << "Please enter the complete content";
        QTest::newRow("listed") << "B" << "The project name has existed";
        QTest::newRow("hidden") << ".villa" << "The project name is invalid!";
        QTest::newRow("parent") << ".." << "The project name is invalid!";
        QTest::newRow("separator") << "a/b" << "The project name is invalid!";
        QTest::newRow("backslash") << "a\\b" << "The project name is invalid!";
        // Put together from parts because a plain character literal converted to QString would end
        // at the NUL, and the test would check "a" instead.
        QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << "The project name is invalid!";
        // The project folders lie beside the file project.xml, so a project of that name would
        // need a folder where the list itself is stored.
        QTest::newRow("the list") << "project.xml" << "The project name is invalid!";
    }

    void projectNamesAreChecked()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        ProjectAddDlg dialog;
        QSignalSpy messages(&dialog, &ProjectDialog::signalsInformation);
        dialog.setNameText(name);
        dialog.pushButtonAdd_clicked();
        QCOMPARE(messages.isEmpty() ? QString() : messages.first().first().toString(), said);
        // The dialog hands a name over only when it accepted it; after a refusal projectName stays
        // empty, so a caller can't pick up a bad name.
        QCOMPARE(dialog.projectName, said.isEmpty() ? name : QString());
        // projectFolderOf gives no folder for exactly the names refused as invalid and for the
        // empty name. Whether a name is listed plays no part: "B" is refused as existing, but its
        // folder is still returned.
        QCOMPARE(projectFolderOf(name).isEmpty(), said == QLatin1String("The project name is invalid!") || name.isEmpty());
    }

    void addAndDeleteAProject()
    {
        PageSettingProject page(QStringLiteral("Project Setting"), QStringLiteral("Project Setting"));
        // Stands in for the dialog that asks for the name; returning true means that the user
        // confirmed.
        page.askProjectName = [](QString &name) {
            name = QStringLiteral("Villa");
            return true;
        };
        QStringList asked;
        page.confirmDelete = [&asked](const QString &name) {
            asked << name;
            return true;
        };
        // A folder left from earlier is emptied for the new project.
        writeFile(currentProjectPath + QStringLiteral("Villa/old.txt"), "old");
        page.pushButtonAddProject_clicked();
        // The project is created in a worker thread, so the list and the files can be checked only
        // once the thread has ended. QTRY_VERIFY keeps the event loop running while it waits.
        QTRY_VERIFY(!page.isThreadRunning());
        QCOMPARE(projectNames(), (QStringList{"A", "B", "Villa"}));
        QCOMPARE(field(QStringLiteral("Villa"), QStringLiteral("db_version")), QStringLiteral("7.2"));
        QVERIFY(!QFile::exists(currentProjectPath + QStringLiteral("Villa/old.txt")));
        // A count of 1 proves that the new database holds real tables, which the mere existence of
        // the file would not.
        QCOMPARE(TestEnv::sqliteSays(currentProjectPath + QStringLiteral("Villa/Villa.db3"),
                                     QStringLiteral("select count(*) from sqlite_master where name='tbl_Room'")),
                 QStringLiteral("1"));
        QCOMPARE(page.rows().size(), 3);
        // The current project A is the one row without a delete button. The slot is also called
        // directly below, since it has to refuse A without relying on the missing button.
        for (ProjectSettingItem *row : page.rows())
            QCOMPARE(row->hasDeleteButton(), row->projectName() != QLatin1String("A"));

        page.slotsProjectDelete(QStringLiteral("A"));   // the current one stays
        page.slotsProjectDelete(QStringLiteral("Nobody"));
        // The refusal comes before the question: neither the current project nor an unlisted name
        // reaches confirmDelete.
        QVERIFY(asked.isEmpty());
        page.slotsProjectDelete(QStringLiteral("Villa"));
        QCOMPARE(asked, QStringList{"Villa"});
        QCOMPARE(projectNames(), (QStringList{"A", "B"}));
        QVERIFY(!QFileInfo::exists(currentProjectPath + QStringLiteral("Villa")));
        QVERIFY(QFileInfo::exists(currentProjectPath + QStringLiteral("A/A.db3")));
    }

    // A project.xml that does not parse: every list of the projects says so,
    // once when it is shown, and the file stays as it was.
    void unreadableProjectListIsSaid()
    {
        const QString path = currentProjectPath + QStringLiteral("project.xml");
        // The closing tag of general is missing, so the XML isn't well formed although a complete
        // project entry can be read from it. The expected row count of 0 shows that this partial
        // entry isn't used.
        const QByteArray broken = "<general><project><name>A</name></project>";
        writeFile(path, broken);
        const QString said = QStringLiteral("The project list (project.xml) could not be read!");
        // Pages report through the signal of the global busSocket, dialogs through their own
        // signalsInformation, which is why the spy for the selection dialog further down is
        // attached elsewhere.
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);

        PageSettingProject page(QStringLiteral("Project Setting"), QStringLiteral("Project Setting"));
        page.show();
        page.slotsPageEnter();
        QCOMPARE(page.rows().size(), 0);
        // Checks that exactly one message with this text has arrived since the last call, then
        // empties the spy for the next page. Both show() and slotsPageEnter() have run by then, so
        // a message from each would make two and fail.
        const auto saidOnly = [&messages, &said]() {
            QStringList texts;
            for (const QList<QVariant> &message : messages)
                texts << message.first().toString();
            messages.clear();
            return texts == QStringList{said};
        };
        QVERIFY(saidOnly());

        PageSettingNetwork network(QStringLiteral("Network Setting"), QStringLiteral("Network Setting"));
        network.show();
        network.slotsPageEnter();
        QVERIFY(saidOnly());

        ProjectSelectDlg select;
        QSignalSpy selectSaid(&select, &ProjectDialog::signalsInformation);
        select.loadProjects();
        select.show();
        // Loading comes before show(), and the message may arrive with a delay, so the test waits
        // for it. The dialog must report the problem once although the two steps are separate.
        QTRY_COMPARE(selectSaid.size(), 1);
        QCOMPARE(selectSaid.first().first().toString(), said);
        QCOMPARE(select.rows().size(), 0);
        // Compares the raw bytes: a program that rewrote the list after failing to read it would
        // lose what could still be repaired by hand.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), broken);
    }

    void renameMovesTheProject_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("said");
        QTest::newRow("rename") << "Villa" << QString();
        // Project A is renamed to "b" while "B" is listed. As when adding, names that differ in
        // case count as different, so this needs a file system that tells the two folders apart.
        QTest::newRow("case only") << "b" << QString();
        QTest::newRow("listed") << "B" << "The project name has existed";
        // "Leftover" exists as a folder but not in the list. The rename must look at the disk too,
        // or the project would be moved onto foreign files.
        QTest::newRow("folder on disk") << "Leftover" << "The project name has existed";
        QTest::newRow("separator") << "x/y" << "The project name is invalid!";
    }

    void renameMovesTheProject()
    {
        QFETCH(QString, newName);
        QFETCH(QString, said);
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("Leftover")));
        PageSettingProjectInformation page(QStringLiteral("Project Information"), QStringLiteral("Project Information"));
        page.show();
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy state(&busSocket, &BroadcastSocket::signalsProjectStateChanged);
        // The signal is overloaded, so qOverload has to pick the variant with four strings; its
        // first argument is the page to show.
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        // Has to be written before slotsPageEnter, which loads the stored fields into the page.
        writeProjectField(QStringLiteral("A"), QStringLiteral("country"), QStringLiteral("Spain"));
        page.slotsPageEnter(QStringLiteral("A"));
        // The boxes are found by their order as children: 0 is the country, 1 the city. The line
        // edits below work the same way, 0 for the name and 1 for the price. Another such widget
        // created earlier on the page would shift these indexes.
        auto *country = page.findChildren<QtMaterialComboBox *>().at(0);
        auto *city = page.findChildren<QtMaterialComboBox *>().at(1);
        QCOMPARE(country->currentText(), QStringLiteral("Spain"));
        QVERIFY(city->count() > 1);
        QStringList cities;
        for (int i = 0; i < city->count(); ++i)
            cities << city->itemText(i);
        QStringList sorted = cities;
        sorted.sort();
        QCOMPARE(cities, sorted);
        // Takes the second city instead of the first, so the saved value proves that the choice
        // was stored and not a default selection.
        const QString chosenCity = city->itemText(1);
        city->setCurrentIndex(1);
        const QList<QtMaterialLineEdit *> edits = page.findChildren<QtMaterialLineEdit *>();
        edits.at(0)->setText(newName);
        // The price is kept as the text that was typed; "abc" is expected back unchanged below.
        edits.at(1)->setText(QStringLiteral("abc"));
        page.pushButtonSave_clicked();

        // A refused rename must be a complete no-op: one message, list and folder as before, A
        // still current, and no change of page, so the user can correct the name.
        if (!said.isEmpty()) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().first().toString(), said);
            QCOMPARE(projectNames(), (QStringList{"A", "B"}));
            QVERIFY(QFileInfo::exists(currentProjectPath + QStringLiteral("A/A.db3")));
            QCOMPARE(currentProject(), QStringLiteral("A"));
            QVERIFY(pages.isEmpty());
            return;
        }
        QVERIFY(messages.isEmpty());
        // The renamed project moves to the end of the list: A, B turns into B, Villa.
        QCOMPARE(projectNames(), (QStringList{"B", newName}));
        QVERIFY(!QFileInfo::exists(currentProjectPath + QStringLiteral("A")));
        // The database carries the project's name, so renaming the folder isn't enough: A/A.db3
        // has to become Villa/Villa.db3.
        QVERIFY(QFileInfo::exists(currentProjectPath + newName + QLatin1Char('/') + newName + QStringLiteral(".db3")));
        QCOMPARE(currentProject(), newName);
        // A was the current project, so the current name follows the rename, and listeners are
        // told once with the new name.
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toString(), newName);
        QCOMPARE(field(newName, QStringLiteral("db_version")), QStringLiteral("7.2"));
        QCOMPARE(field(newName, QStringLiteral("network_type")), QStringLiteral("0"));
        QCOMPARE(field(newName, QStringLiteral("electricity_price")), QStringLiteral("abc"));
        QCOMPARE(field(newName, QStringLiteral("country")), QStringLiteral("Spain"));
        QCOMPARE(field(newName, QStringLiteral("city")), chosenCity);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first().toString(), QStringLiteral("Project Setting"));
    }

    void unknownCountryLeavesTheCitiesEmpty()
    {
        PageSettingProjectInformation page(QStringLiteral("Project Information"), QStringLiteral("Project Information"));
        page.show();
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        writeProjectField(QStringLiteral("B"), QStringLiteral("country"), QStringLiteral("Atlantis"));
        // With the price filled in, the empty city is what is left to make the save fail with the
        // message about incomplete content.
        writeProjectField(QStringLiteral("B"), QStringLiteral("electricity_price"), QStringLiteral("0.15"));
        page.slotsPageEnter(QStringLiteral("B"));
        QCOMPARE(page.findChildren<QtMaterialComboBox *>().at(1)->count(), 0);
        page.pushButtonSave_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Please input the complete content!"));
        // The stored country survives the refused save even though the location database doesn't
        // know it.
        QCOMPARE(field(QStringLiteral("B"), QStringLiteral("country")), QStringLiteral("Atlantis"));
    }

    void exportAndImportKeepTheProjects()
    {
        // Listed with the older version 7.1 so that the export has something to upgrade. The name
        // consists of digits only, which must not upset packing or importing.
        QVERIFY(addProjectToXml(QStringLiteral("093005"), QStringLiteral("7.1")));
        QVERIFY(createAppProject(QStringLiteral("093005")));
        writeFile(currentProjectPath + QStringLiteral("093005/notes.txt"), "kept");
        // Changes the open working database and not A/A.db3. The name can reach the archive only
        // if the export first writes the working rows into the current project's file.
        QVERIFY(PageFixture::nameRooms({{3, QStringLiteral("Kitchen")}}));
        PageSettingProject page(QStringLiteral("Project Setting"), QStringLiteral("Project Setting"));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);

        page.pushButtonExport_clicked();
        QCOMPARE(messages.size(), 1);
        // takeFirst also empties the spy, so the next check for a size of 1 counts new messages
        // alone.
        QCOMPARE(messages.takeFirst().first().toString(), QStringLiteral("Please select database!"));

        const QString target = QStringLiteral("%1/exports%2/out.zip").arg(home).arg(round);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        answerFileDialogs(target);
        tick(page, {QStringLiteral("A"), QStringLiteral("093005")});
        page.pushButtonExport_clicked();
        QTRY_VERIFY(!page.isThreadRunning());
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.takeFirst().first().toString(), QStringLiteral("Success!"));
        QCOMPARE(page.selected(), (QStringList{"A", "093005"}));
        // The proposal: the time to the second, year first.
        const QString proposal = QFileInfo(UserPrompt::asked().first().folder).fileName();
        // The pattern asks for "20" and twelve more digits, fourteen in all: four for the year and
        // two each for month, day, hour, minute and second.
        QVERIFY2(QRegularExpression(QStringLiteral("^20\\d{12}\\.zip$")).match(proposal).hasMatch(), qPrintable(proposal));
        // The list is sorted, and a folder's own entry precedes its files. B wasn't ticked and
        // must be absent; notes.txt shows that a project's folder is packed with all its files and
        // not just the database.
        QCOMPARE(unzipNames(target), (QStringList{"093005/", "093005/093005.db3", "093005/notes.txt", "A/", "A/A.db3",
                                                  "version.xml"}));
        // The older project was upgraded first; the current one carries the working rows.
        QCOMPARE(field(QStringLiteral("093005"), QStringLiteral("db_version")), QStringLiteral("7.2"));
        QCOMPARE(TestEnv::sqliteSays(currentProjectPath + QStringLiteral("A/A.db3"),
                                     QStringLiteral("select RoomName from tbl_Room where RoomID=3")),
                 QStringLiteral("Kitchen"));
        // The next dialog starts in the folder used.
        QString folder;
        readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("projectExport"), folder);
        QCOMPARE(folder, QFileInfo(target).absolutePath());

        page.confirmDelete = [](const QString &) { return true; };
        // Deleting this project frees its name while A stays taken, so the one import below covers
        // both cases: 093005 returns under its own name, and A arrives as A_1.
        page.slotsProjectDelete(QStringLiteral("093005"));
        QVERIFY(!QFileInfo::exists(currentProjectPath + QStringLiteral("093005")));
        // The responder set for the export still answers, so the import opens the archive that was
        // just written.
        page.pushButtonImport_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Success!"));
        QCOMPARE(projectNames(), (QStringList{"A", "B", "093005", "A_1"}));
        QCOMPARE(fileBytes(currentProjectPath + QStringLiteral("093005/notes.txt")), QByteArray("kept"));
        QCOMPARE(TestEnv::sqliteSays(currentProjectPath + QStringLiteral("A_1/A_1.db3"),
                                     QStringLiteral("select RoomName from tbl_Room where RoomID=3")),
                 QStringLiteral("Kitchen"));
        // The database is renamed along with its folder; a file under the old name would mean that
        // it was copied or left alone.
        QVERIFY(!QFileInfo::exists(currentProjectPath + QStringLiteral("A_1/A.db3")));
        QCOMPARE(page.rows().size(), 4);
        QCOMPARE(currentProject(), QStringLiteral("A"));
        // No staging folder is left behind.
        QCOMPARE(QDir(projectStorageFolder()).entryList({QStringLiteral(".staging-*")}, QDir::Dirs | QDir::Hidden),
                 QStringList());
    }

    void importNumbersTheNames()
    {
        // Both are listed without having folders, so the numbering must respect the list as well
        // as the disk: Home and Home_1 are taken, which leaves Home_2.
        for (const QString &name : {QStringLiteral("Home"), QStringLiteral("Home_1")})
            QVERIFY(addProjectToXml(name, appDatabaseVersionText()));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("C")));   // on disk, not listed
        const QString archive = QStringLiteral("%1/numbered%2.zip").arg(home).arg(round);
        // The database contents are plain text that tells the source folders apart, so the checks
        // below can follow where each one ended up. The last value of an entry marks a symbolic
        // link.
        craftArchive(archive, {{QStringLiteral("version.xml"), "<general><dbVersion>7.1</dbVersion></general>", false},
                               {QStringLiteral("Home/Home.db3"), "home", false},
                               {QStringLiteral("A/A.db3"), "a", false},
                               {QStringLiteral("A_1/A_1.db3"), "a one", false},
                               {QStringLiteral("A_1/A.db3"), "stray", false},
                               {QStringLiteral("C/C.db3"), "c", false},
                               {QStringLiteral(".hidden/x.db3"), "x", false},
                               {QStringLiteral("loose.txt"), "root file", false}});
        const ArchiveImportResult imported = importProjectArchive(archive);
        QCOMPARE(int(imported.outcome), int(ArchiveImport::Imported));
        // Names are settled one after another, and those just added count as taken. A is listed,
        // so it becomes A_1; the archive's own A_1 then collides with that and becomes A_1_1. C
        // exists on disk and becomes C_1.
        QCOMPARE(imported.added, (QStringList{"A_1", "A_1_1", "C_1", "Home_2"}));
        QCOMPARE(projectNames(), (QStringList{"A", "B", "Home", "Home_1", "A_1", "A_1_1", "C_1", "Home_2"}));
        // Only the database named after its folder is renamed: A_1/A_1.db3 turns into
        // A_1_1/A_1_1.db3, while the stray A.db3 beside it keeps its name.
        const QList<QPair<QString, QByteArray>> files = {
            {"Home_2/Home_2.db3", "home"}, {"A_1/A_1.db3", "a"}, {"A_1_1/A_1_1.db3", "a one"},
            {"A_1_1/A.db3", "stray"},      {"C_1/C_1.db3", "c"},
        };
        for (const auto &file : files)
            QCOMPARE(fileBytes(currentProjectPath + file.first), file.second);
        // The folder C that was already there must stay empty, since the imported project belongs
        // in C_1.
        QCOMPARE(QDir(currentProjectPath + QStringLiteral("C")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        // The version comes from the archive's version.xml. The import records 7.1 and doesn't
        // raise it to the program's 7.2.
        QCOMPARE(field(QStringLiteral("Home_2"), QStringLiteral("db_version")), QStringLiteral("7.1"));
        QVERIFY(!foldersOnDisk().contains(QStringLiteral(".hidden")));
        QVERIFY(!QFileInfo::exists(currentProjectPath + QStringLiteral("loose.txt")));
    }

    // The number selects the archive built in the switch of the test; 6 falls to its default
    // branch.
    void badArchivesChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("parent entry") << 0;
        QTest::newRow("absolute entry") << 1;
        QTest::newRow("link") << 2;
        QTest::newRow("oversize") << 3;
        QTest::newRow("no version.xml") << 4;
        QTest::newRow("no dbVersion") << 5;
        QTest::newRow("not a zip") << 6;
    }

    void badArchivesChangeNothing()
    {
        QFETCH(int, kind);
        const QString archive = QStringLiteral("%1/bad%2.zip").arg(home).arg(round);
        // A proper version.xml and an ordinary project go with the bad entry in the first three
        // kinds, so the bad entry is the reason for the refusal. It also shows that the good
        // project isn't imported on its own.
        const CraftedEntry version{QStringLiteral("version.xml"), "<general><dbVersion>7.2</dbVersion></general>", false};
        const CraftedEntry project{QStringLiteral("Z/Z.db3"), "z", false};
        switch (kind) {
        case 0: craftArchive(archive, {version, project, {QStringLiteral("../x"), "out", false}}); break;
        // The absolute path points into the test's home folder, where writing is possible, so an
        // extraction that honoured it would leave a file for the check below to find.
        case 1: craftArchive(archive, {version, project, {home + QStringLiteral("/abs.txt"), "out", false}}); break;
        // The link Z precedes Z/Z.db3 on purpose: unpacking in order and following the link would
        // write the database into /tmp.
        case 2: craftArchive(archive, {version, {QStringLiteral("Z"), "/tmp", true}, project}); break;
        case 3: craftExpandingArchive(archive); break;
        case 4: craftArchive(archive, {project}); break;
        case 5: craftArchive(archive, {{QStringLiteral("version.xml"), "<general><other/></general>", false}, project}); break;
        default: writeFile(archive, "PK but not really"); break;
        }
        // Taken after the archive is built and before the import, so a difference found later
        // comes from the import.
        const QByteArray listBefore = fileBytes(currentProjectPath + QStringLiteral("project.xml"));
        const QStringList foldersBefore = foldersOnDisk();
        PageSettingProject page(QStringLiteral("Project Setting"), QStringLiteral("Project Setting"));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        answerFileDialogs(archive);
        page.pushButtonImport_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("The imported compressed file is invalid."));
        QCOMPARE(fileBytes(currentProjectPath + QStringLiteral("project.xml")), listBefore);
        QCOMPARE(foldersOnDisk(), foldersBefore);
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/abs.txt")));
        // The staging folders and the project folder share the storage folder as parent, so "../x"
        // leads to the same file from either of them, and this check covers both.
        QVERIFY(!QFileInfo::exists(currentProjectPath + QStringLiteral("../x")));
        QCOMPARE(QDir(projectStorageFolder()).entryList({QStringLiteral(".staging-*")}, QDir::Dirs | QDir::Hidden),
                 QStringList());
    }

    void cloudUploadStoresTheCode_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("stored");
        // Just a code of 0 together with a token given as text counts as success. The same digits
        // sent as a JSON number are not accepted, and a msg that isn't text results in an empty
        // message.
        QTest::newRow("token") << QByteArray(R"({"code":0,"data":{"token":"735201"}})") << "success." << "735201";
        QTest::newRow("refused") << QByteArray(R"({"code":3,"msg":"full"})") << "full" << "";
        QTest::newRow("refused, no text") << QByteArray(R"({"code":3,"msg":7})") << "" << "";
        QTest::newRow("number token") << QByteArray(R"({"code":0,"data":{"token":735201}})") << "" << "";
        QTest::newRow("no data") << QByteArray(R"({"code":0})") << "" << "";
        QTest::newRow("not json") << QByteArray("<html>") << "" << "";
    }

    void cloudUploadStoresTheCode()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        QFETCH(QString, stored);
        // Settings outlast a single row, so the code stored by an earlier success is cleared;
        // otherwise the failing rows would read it back.
        writeIniSetting(QStringLiteral("project"), QStringLiteral("upload_code"), QString());
        writeIniSetting(QStringLiteral("project"), QStringLiteral("upload_time"), QString());
        cloud.reply = httpReply("200 OK", reply);
        ProjectUploadDlg dialog;
        dialog.projectNames = QStringList{QStringLiteral("A")};
        QSignalSpy messages(&dialog, &ProjectDialog::signalsInformation);
        dialog.pushButtonSendToServer_clicked();
        // The flag is set within the click itself, before the event loop runs. This is what lets
        // the second click below be turned away with a message and without a second request.
        QVERIFY(dialog.uploading);
        dialog.pushButtonSendToServer_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.takeFirst().first().toString(), QStringLiteral("Uploading...,please wait a moment"));
        QTRY_VERIFY(!dialog.uploading);
        QCOMPARE(cloud.requests.size(), 1);
        const SeenRequest &request = cloud.requests.first();
        QCOMPARE(request.requestLine, QByteArray("POST /v1/dbUpload HTTP/1.1"));
        QVERIFY(request.headerLines.contains("deviceType: 2"));
        QVERIFY(request.headerLines.contains("Content-Type: application/zip"));
        // These four bytes open a zip file's first entry, so the body is the archive itself with
        // no form encoding around it.
        QVERIFY(request.body.startsWith("PK\x03\x04"));
        // The message of the second click was taken off above, so what remains is the result. An
        // empty expectation is met by no message as well as by one with empty text.
        QCOMPARE(messages.isEmpty() ? QString() : messages.first().first().toString(), said);
        QString code;
        QString time;
        readIniSetting(QStringLiteral("project"), QStringLiteral("upload_code"), code);
        readIniSetting(QStringLiteral("project"), QStringLiteral("upload_time"), time);
        QCOMPARE(code, stored);
        // Code and time belong together: both are stored on success, and neither on failure.
        QCOMPARE(time.isEmpty(), stored.isEmpty());
        QCOMPARE(dialog.codeText(), stored.isEmpty() ? QStringLiteral("Code:") : QStringLiteral("Code:") + stored);
        // The next dialog shows it.
        ProjectUploadDlg next;
        next.showLastUpload();
        QCOMPARE(next.codeText(), dialog.codeText());
        // No archive stays behind.
        QCOMPARE(QDir(projectStorageFolder()).entryList({QStringLiteral(".staging-*")}, QDir::Dirs | QDir::Hidden),
                 QStringList());
    }

    void failedPackIsSaid()
    {
        ProjectUploadDlg dialog;
        dialog.projectNames = QStringList{QStringLiteral("A")};
        QSignalSpy messages(&dialog, &ProjectDialog::signalsInformation);
        const QString folder = currentProjectPath;
        currentProjectPath.clear();
        dialog.pushButtonSendToServer_clicked();
        // The path is restored before the first check, because a failing QCOMPARE leaves the
        // function at once and would skip the line.
        currentProjectPath = folder;
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Failed to pack the projects!"));
        QVERIFY(!dialog.uploading);
        QVERIFY(cloud.requests.isEmpty());
    }

    void cloudDownloadAddsTheProjects_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QString>("said");
        QTest::newRow("archive") << true << "Receive the data successfully.";
        QTest::newRow("no archive") << false << "The receiving database is invalid.";
    }

    void cloudDownloadAddsTheProjects()
    {
        QFETCH(bool, archive);
        QFETCH(QString, said);
        const QString path = packed({QStringLiteral("B")});
        QVERIFY(!path.isEmpty());
        // Both answers have status 200, so the dialog has to judge by the content whether it
        // received an archive.
        cloud.reply = archive ? httpReply("200 OK", fileBytes(path), "application/zip")
                              : httpReply("200 OK", R"({"code":1,"msg":"no such code"})");
        ProjectDownloadDlg dialog;
        QSignalSpy messages(&dialog, &ProjectDialog::signalsInformation);
        dialog.codeEdit()->setText(QStringLiteral("0042"));
        dialog.pushButtonDownloadServer_clicked();
        QVERIFY(dialog.busy);
        dialog.pushButtonDownloadServer_clicked();
        QTRY_VERIFY(!dialog.busy);
        // The first click says nothing. The second one, made while the dialog is busy, brings
        // "Downloading...", and the result is the second message.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Downloading...,please wait a moment"));
        QCOMPARE(messages.last().first().toString(), said);
        QCOMPARE(cloud.requests.size(), 1);
        QCOMPARE(cloud.requests.first().requestLine, QByteArray("POST /v1/dbDownload HTTP/1.1"));
        // The code goes as typed, leading zeros and all.
        QCOMPARE(QJsonDocument::fromJson(cloud.requests.first().body).object(),
                 QJsonObject({{QStringLiteral("token"), QStringLiteral("0042")}}));
        QCOMPARE(dialog.received, archive);
        // The archive holds B, which is already listed, so the download is added under the next
        // free number as B_1.
        const QStringList expected = archive ? QStringList{"A", "B", "B_1"} : QStringList{"A", "B"};
        QCOMPARE(projectNames(), expected);
    }

    void downloadCodesAreChecked_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("serverSays");
        QTest::addColumn<QString>("deviceSays");
        const QString complete = QStringLiteral("Please input the complete content!");
        const QString invalid = QStringLiteral("Invalid code,please input new value!");
        QTest::newRow("empty") << "" << complete << complete;
        QTest::newRow("letter") << "12a4" << invalid << invalid;
        QTest::newRow("sign") << "-1" << invalid << invalid;
        // The limits differ: the server takes a code of any of these lengths, while a code for
        // another device must not exceed 9999.
        QTest::newRow("five digits") << "10000" << QString() << invalid;
        // Six characters, but the value is 9999, so the device check goes by the number and not by
        // the length.
        QTest::newRow("leading zeros") << "009999" << QString() << QString();
        // Arabic-Indic digits four and two, that is 42. Digits of other scripts are accepted as
        // well.
        QTest::newRow("other digits") << QString::fromUtf8("\u0664\u0662") << QString() << QString();
    }

    void downloadCodesAreChecked()
    {
        QFETCH(QString, code);
        QFETCH(QString, serverSays);
        QFETCH(QString, deviceSays);
        cloud.reply = httpReply("200 OK", "{}");
        // Each way gets a new dialog, so a busy state or message from the server round can't
        // affect the device round.
        for (const bool device : {false, true}) {
            ProjectDownloadDlg dialog;
            dialog.serverPort = quint16(TestEnv::busPort() + 1);
            QSignalSpy messages(&dialog, &ProjectDialog::signalsInformation);
            dialog.codeEdit()->setText(code);
            if (device)
                dialog.pushButtonDownloadDevice_clicked();
            else
                dialog.pushButtonDownloadServer_clicked();
            const QString expected = device ? deviceSays : serverSays;
            QCOMPARE(messages.isEmpty() ? QString() : messages.first().first().toString(), expected);
            QCOMPARE(dialog.busy, expected.isEmpty());
            // Only the server round is waited for, since the fake cloud answers it. No sending
            // dialog exists here that could answer the device request, so busy would not end by
            // itself.
            if (!device && dialog.busy)
                QTRY_VERIFY(!dialog.busy);
        }
    }

    void lanTransferBetweenTwoDialogs()
    {
        QVERIFY(TestEnv::openLoopbackBus(QStringLiteral("127.0.0.1")));
        ProjectUploadDlg upload;
        qint64 now = 1000;
        // The dialog asks this function for the time. With the clock held at 1000, a repeated
        // request falls in the same second however slowly the test runs.
        upload.secondsNow = [&now] { return now; };
        upload.projectNames = QStringList{QStringLiteral("B")};
        upload.show();
        QSignalSpy uploadSaid(&upload, &ProjectDialog::signalsInformation);
        upload.pushButtonSendToOtherDevice_clicked();
        const QString code = upload.transferCode();
        // The code is always shown with four characters, padded with zeros if needed, so the user
        // can type what is displayed.
        QCOMPARE(code.size(), 4);
        QVERIFY(code.at(0).isDigit() && code.at(3).isDigit());
        QCOMPARE(upload.promptText(), QStringLiteral("Enter this code in receiving device"));
        QVERIFY(upload.firstButton()->isHidden() && upload.secondButton()->isHidden());

        ProjectDownloadDlg download;
        download.serverPort = quint16(TestEnv::busPort() + 1);
        QSignalSpy downloadSaid(&download, &ProjectDialog::signalsInformation);
        download.codeEdit()->setText(code);
        download.pushButtonDownloadDevice_clicked();
        QVERIFY(download.busy);
        QCOMPARE(download.requestTimer()->interval(), 1000);
        QVERIFY(download.requestTimer()->isActive());
        // A repeat within the same seconds is filtered by the sender.
        QMetaObject::invokeMethod(download.requestTimer(), "timeout");
        QTRY_VERIFY(!download.busy);
        QTRY_VERIFY(!upload.uploading);
        QCOMPARE(downloadSaid.last().first().toString(), QStringLiteral("Receive the data successfully."));
        QVERIFY(!download.requestTimer()->isActive());
        QVERIFY(download.received);
        QCOMPARE(uploadSaid.first().first().toString(), QStringLiteral("Sending to 127.0.0.1"));
        QCOMPARE(uploadSaid.last().first().toString(), QStringLiteral("success."));
        // Exactly two messages, start and success: the extra request triggered above didn't start
        // a second transfer.
        QCOMPARE(uploadSaid.size(), 2);
        // Both dialogs work on the same project folder here, so the received B meets the original
        // and becomes B_1.
        QCOMPARE(projectNames(), (QStringList{"A", "B", "B_1"}));
        QVERIFY(QFileInfo::exists(currentProjectPath + QStringLiteral("B_1/B_1.db3")));
        busSocket.closeSockets();
    }

    void transferRequestsAreFiltered()
    {
        ProjectUploadDlg upload;
        qint64 now = 5000;
        upload.secondsNow = [&now] { return now; };
        upload.projectNames = QStringList{QStringLiteral("B")};
        upload.show();
        QSignalSpy said(&upload, &ProjectDialog::signalsInformation);
        const QHostAddress here(QStringLiteral("127.0.0.1"));
        // Code 42 for 127.0.0.1 port 1 (nobody listens there: the post fails at once).
        const QByteArray request = transferRequest(QByteArray::fromHex("38002a7f0000010001"));
        // Emitting the signal directly hands the datagram to the dialog without opening a bus
        // socket, and the reaction has happened when the emit returns.
        emit busSocket.dataIsComming(request, here, 6000);
        QVERIFY(said.isEmpty());   // no code shown yet

        upload.pushButtonSendToOtherDevice_clicked();
        const int shown = upload.transferCode().toInt();
        // Builds the content of a request: 0x38, the code with its high byte first, then four
        // address bytes and two port bytes. Code 1234 becomes 04 d2, code 42 becomes 00 2a.
        auto withCode = [](int code, const QByteArray &rest) {
            QByteArray content;
            content += char(0x38);
            content += char(code >> 8);
            content += char(code & 0xFF);
            content += rest;
            return transferRequest(content);
        };
        const QByteArray local = QByteArray::fromHex("7f0000010001");
        // One datagram, the sender's address, the clock reading at its arrival and whether an
        // upload must start.
        struct Case
        {
            const char *name;
            QByteArray datagram;
            QHostAddress from;
            qint64 at;
            bool answered;
        };
        // The order counts, since later cases build on earlier ones. The first request is served
        // at 5000; the same one at 5009 is dropped, but another port is a different receiver and
        // is served. At 5010 ten seconds have passed since 5000, so the dropped repeat did not
        // extend the wait. The content starts at byte 25 of the datagram: mid(26, 8) takes
        // everything behind 0x38, and left(30) cuts within the address.
        const QList<Case> cases = {
            {"wrong code", withCode((shown + 1) % 10000, local), here, 5000, false},
            {"other sub-command", transferRequest(QByteArray::fromHex("39") + withCode(shown, local).mid(26, 8)), here, 5000, false},
            // Asking for 127.0.0.23:8080, but sent from 127.0.0.1.
            {"foreign address", withCode(shown, QByteArray::fromHex("7f0000171f90")), here, 5000, false},
            {"cut short", withCode(shown, local).left(30), here, 5000, false},
            {"packet ends before the port", withCode(shown, local.left(4)), here, 5000, false},
            {"first", withCode(shown, local), here, 5000, true},
            {"repeat", withCode(shown, local), here, 5009, false},
            {"other port", withCode(shown, QByteArray::fromHex("7f0000010002")), here, 5009, true},
            {"ten seconds on", withCode(shown, local), here, 5010, true},
        };
        for (const Case &c : cases) {
            said.clear();
            now = c.at;
            emit busSocket.dataIsComming(c.datagram, c.from, 6000);
            QCOMPARE(said.isEmpty() ? QString() : said.first().first().toString(),
                     c.answered ? QStringLiteral("Sending to 127.0.0.1") : QString());
            // The post to port 1 fails at once, but its end is reported through the event loop.
            // Waiting keeps an unfinished upload from influencing the next case.
            if (c.answered)
                QTRY_VERIFY2(!upload.uploading, c.name);
        }
        upload.hide();
        said.clear();
        // Long after the ten seconds, so the repeat filter can't be the reason for the silence: a
        // hidden dialog doesn't answer even a request with the right code.
        now = 9000;
        emit busSocket.dataIsComming(withCode(shown, local), here, 6000);
        QVERIFY(said.isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a source file, so its generated moc code has to be included below it.
QTEST_MAIN(TestProjectSettings)
#include "tst_projectsettings.moc"
