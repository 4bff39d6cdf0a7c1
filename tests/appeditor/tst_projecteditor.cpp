// The app project editor: window and navigation, menu bar history, the
// project switch through the window, tiles and the settings pages.
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "homepagebmsinformation.h"
#include "homepagelightnotes.h"
#include "homepagelist.h"
#include "iconselectdlg.h"
#include "infopage.h"
#include "kezmessagebox.h"
#include "qtmaterialflatbutton.h"
#include "menubar.h"
#include "pagesetting.h"
#include "pagesettingabout.h"
#include "pagesettinghomepage.h"
#include "projectdialog.h"
#include "projectpageregistry.h"
#include "projectplatform.h"
#include "projectselect.h"
#include "projectxml.h"
#include "publicscene.h"
#include "qtmateriallineedit.h"
#include "roommanager.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialtabs.h"
#include "settings.h"
#include "tabhostpage.h"
#include "pagefixture.h"
#include "testenv.h"
#include "tiles.h"
#include "workingschema.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// Runs the statement on the working database's file through TestEnv::sqliteSays and hands back its
// output as text: columns parted by |, rows by a line break, as in "4|0\n1|3". Statements that
// return no rows, such as the inserts below, are expected to give an empty string, so comparing
// with QString() checks that they went through.
QString sql(const QString &statement)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(), statement);
}

// Writes the project list that the window and the dialogs read: projects A and B, with the given
// name as the current one. Opening with WriteOnly truncates an older file. The path is joined by
// plain concatenation, so currentProjectPath must end in a slash, which init() sees to.
void writeProjectXml(const QString &current)
{
    QFile xml(currentProjectPath + QStringLiteral("project.xml"));
    xml.open(QIODevice::WriteOnly);
    xml.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<general>\n"
                             "<project><name>A</name><db_version>7.2</db_version></project>\n"
                             "<project><name>B</name><db_version>7.2</db_version></project>\n"
                             "<current><name>%1</name></current>\n</general>\n")
                  .arg(current)
                  .toUtf8());
}

// Asks the project.xml on disk instead of the window, so a test can tell that a switch was really
// stored. The name comes back through the reference argument and stays empty if nothing is put
// there.
QString currentProject()
{
    QString name;
    readCurrentProjectName(name);
    return name;
}

// An information page over the BMS table that edits only the remark.
class RemarkPage : public InfoPage
{
public:
    // The third argument names the page that a successful save goes back to:
    // infoPageReplacesItsRow() expects "Homepage Setting" with the entry's room to be asked for
    // after save().
    RemarkPage() : InfoPage(QStringLiteral("BMS Information"), QStringLiteral("BMS Information"), QStringLiteral("Homepage Setting")) {}

    QString remark;
    // Counts the resetForm() calls, which lets the test see that a hidden page did not react to an
    // enter signal at all.
    int resets = 0;
    bool found = false;

    // Hands over only the column this page edits. The columns left out of the list must survive in
    // a stored row, which the test checks with the type, icon and subnet of entry 3.
    bool save() { return saveEntry(QStringLiteral("tbl_project_bms"), QStringLiteral("bms_id"), {{QStringLiteral("bms_remark"), remark}}); }

protected:
    // Clears the old text before an entry is read. Without it an entry that is not in the table,
    // such as 9 in room 0, would still show the remark of the entry before.
    void resetForm() override
    {
        ++resets;
        remark.clear();
    }
    // Looks the row up by room and id together, because the same bms_id can stand in several
    // rooms: the test has entry 3 in room 0 and in room 2. When no row matches, remark keeps what
    // resetForm() left and the result is false.
    bool readEntry() override
    {
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select bms_remark from tbl_project_bms where room_id = ? and bms_id = ?"),
                                                 {roomId(), entryId()});
        found = query.next();
        if (found)
            remark = query.value(0).toString();
        return found;
    }
};

} // namespace

// Qt Test calls the private slots in the order they are declared, with init() before and cleanup()
// after each test function. The tests share the global busSocket, workDatabase and
// currentProjectPath, so a test must start from what init() sets up and not from what an earlier
// one left.
class TestProjectEditor : public QObject
{
    Q_OBJECT

    QString home;
    // Numbers the test functions. The first one works in set1/ with work1.db3, the second in set2/
    // with work2.db3, so rows, triggers and dropped tables of one test cannot reach the next.
    int round = 0;
    QStringList log;
    // The connections to busSocket that cleanup() must cut. busSocket outlives the test functions,
    // while many of the connected lambdas write to local lists of the test that made them. A new
    // connection of that kind belongs in this list.
    QList<QMetaObject::Connection> logged;

    // Starts a log of the navigation signals in the order they are emitted. Call it before the
    // window is built if the signals of the first page matter, and only once in a test, since a
    // second call would connect again and log each signal twice.
    void record()
    {
        log.clear();
        // These signals are overloaded, so qOverload has to pick the signature; a plain member
        // pointer would be ambiguous and not compile.
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageCurrent),
                          this, [this](QString id, QString, QString, QString) { log << QStringLiteral("current ") + id; });
        logged << connect(&busSocket, &BroadcastSocket::signalsPageLeave, this,
                          [this](QString id) { log << QStringLiteral("leave ") + id; });
        logged << connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
                          [this](QString prm1, QString prm2) { log << QStringLiteral("enter ") + prm1 + QLatin1Char('/') + prm2; });
        logged << connect(&busSocket, &BroadcastSocket::signalsPageRemoveMoodsInformation, this,
                          [this]() { log << QStringLiteral("remove moods"); });
    }

    // Navigates the way the pages do, by emitting the page change on the bus, with the id used as
    // the page name as well. The tests look at the visible page right after the call, so they
    // count on the window reacting within the emit. The meaning of the two parameters depends on
    // the page, for example room and tab reset for "Homepage Setting".
    void go(const QString &id, const QString &prm1 = QString(), const QString &prm2 = QString())
    {
        emit busSocket.signalsPageIdChanged(id, id, prm1, prm2);
    }

private slots:
    // Runs once before all tests. The screen size is fixed here because pages lay their tiles out
    // by it; the expected columns and gaps would otherwise depend on the machine the tests run on.
    void initTestCase()
    {
        home = TestEnv::isolate();
        availableScreenWidth = 1920;
        availableScreenHeight = 1040;
    }

    // The order matters: writeProjectXml() writes into currentProjectPath, so the path has to be
    // set and the folder made first. If the folder cannot be made, QVERIFY fails and Qt Test skips
    // the test function.
    void init()
    {
        ++round;
        currentProjectPath = QStringLiteral("%1/set%2/").arg(home).arg(round);
        QVERIFY(QDir().mkpath(currentProjectPath));
        writeProjectXml(QStringLiteral("A"));
        TestEnv::openProgramDatabase(QStringLiteral("%1/work%2.db3").arg(home).arg(round));
    }

    // Runs after a failed test too, where QCOMPARE has returned early and the lists captured by
    // reference are already gone. Leaving a connection in place would let the next test's signals
    // write into them.
    void cleanup()
    {
        for (const QMetaObject::Connection &connection : logged)
            disconnect(connection);
        logged.clear();
    }

    void cleanupTestCase()
    {
        workDatabase.close();
    }

    void tileGridShares()
    {
        struct Case { int width, tile, columns, spacing; };
        // The columns are those that leave a gap on both sides, and the rest is shared by columns
        // + 1 gaps. For 1366 and 256: 5 columns use 1280, 86 / 6 = 14. A row that would fit
        // exactly gives up one column: 1280 and 256 make 4 columns, not 5, and 256 / 5 = 51. A
        // tile wider than the screen still gets one column, with a gap of 0.
        const Case cases[] = {{1920, 192, 9, 19}, {192, 300, 1, 0}, {1920, 256, 7, 16}, {1366, 256, 5, 14},
                              {1280, 256, 4, 51}, {1280, 192, 6, 18}, {1280, 300, 4, 16}, {1920, 300, 6, 17}};
        for (const Case &c : cases) {
            QCOMPARE(TileGrid::columns(c.width, c.tile), c.columns);
            QCOMPARE(TileGrid::spacing(c.width, c.tile), c.spacing);
        }
    }

    // A tile acts on release, not on press: the press only changes its colour, and moving off
    // before letting go calls the action off.
    void tilePressesOnlyWhenReleasedOver()
    {
        ManagerItem tile(ManagerItem::Room, 4, QStringLiteral("Den"), QStringLiteral("room_7"), true, QColor(31, 41, 51),
                         300, 160);
        // All three signals write to one list, so the comparisons below check their order and also
        // that none of the others was emitted.
        QStringList seen;
        connect(&tile, &ManagerItem::signalsEdit, &tile, [&](int type, int id) { seen << QStringLiteral("edit %1 %2").arg(type).arg(id); });
        connect(&tile, &ManagerItem::signalsIconEdit, &tile, [&](QString icon) { seen << QStringLiteral("icon ") + icon; });
        connect(&tile, &ManagerItem::signalsDelete, &tile, [&](int, int id) { seen << QStringLiteral("delete %1").arg(id); });
        QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(tile.currentColor(), QColor(85, 127, 163));
        // The tile is 300 wide, so x = 400 lies outside it. The colour has to go back to the
        // tile's own even though nothing was triggered.
        QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(400, 10));
        QCOMPARE(tile.currentColor(), QColor(31, 41, 51));
        QCOMPARE(seen, QStringList());
        QTest::mousePress(&tile, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&tile, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(seen, QStringList());
        QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(300, 160)); // the edge still counts
        // One click emits two signals, the edit with type and id first and then the icon name. A
        // receiver connected to both gets them in this order.
        QCOMPARE(seen, (QStringList{"edit 1 4", "icon room_7"}));
        seen.clear();
        // The delete button sits on the tile. A click on it must emit the delete alone and not
        // reach the tile as an edit.
        QTest::mouseClick(tile.findChild<QAbstractButton *>(), Qt::LeftButton);
        QCOMPARE(seen, QStringList{"delete 4"});

        // A picture name stored with the .jpg ending leads to the same file as the bare name, so
        // both forms may stand in the database.
        QCOMPARE(ManagerItem::picturePath(ManagerItem::Room, QStringLiteral("room_7")),
                 ManagerItem::picturePath(ManagerItem::Room, QStringLiteral("room_7.jpg")));
        QCOMPARE(ManagerItem::picturePath(ManagerItem::Bms, QStringLiteral("bms_01")),
                 QStringLiteral(":/myImages/png/project/bms/bms_01.png"));
        // A type without pictures gives an empty path instead of a wrong one.
        QCOMPARE(ManagerItem::picturePath(13, QStringLiteral("x")), QString());
        // The pictures the tiles name are there (stand-ins), photos under .jpg names too.
        for (const QString &path : {ManagerItem::picturePath(ManagerItem::Room, QStringLiteral("room_88")),
                                    ManagerItem::picturePath(ManagerItem::Mood, QStringLiteral("moods_23")),
                                    ManagerItem::picturePath(ManagerItem::AddTile, QString()),
                                    ManagerItem::picturePath(ManagerItem::Appliance, QStringLiteral("appliance_0_s"))})
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    // The layout number picks the buttons and their order: 1 puts Ok on the left, 2 puts Cancel
    // there, and the other values tried, 0 and 3, leave only Ok.
    void messageBoxButtons()
    {
        struct Case { int layout; QStringList texts; };
        const Case cases[] = {{1, {"Ok", "Cancel"}}, {2, {"Cancel", "Ok"}}, {0, {"Ok"}}, {3, {"Ok"}}};
        for (const Case &c : cases) {
            KezMessageBox box(QStringLiteral("Delete <b>x</b>?"), 500, 160, false, c.layout);
            QList<QtMaterialFlatButton *> buttons = box.findChildren<QtMaterialFlatButton *>();
            // The box is never shown, so its layout has not placed the buttons yet. Activating it
            // sets their geometry; without this the sort below would compare positions that mean
            // nothing.
            box.layout()->activate();
            // Left to right as laid out.
            std::sort(buttons.begin(), buttons.end(), [&box](QWidget *a, QWidget *b) {
                // Positions are mapped into the box because a button's own x is relative to its
                // parent, and the buttons need not share one.
                return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
            });
            QStringList texts;
            for (QtMaterialFlatButton *button : buttons)
                texts << button->text();
            QCOMPARE(texts, c.texts);
            QCOMPARE(box.size(), QSize(500, 160));
            if (c.texts.size() == 1)
                QCOMPARE(buttons.first()->width(), 100);
        }
        // Ok with the check box hidden: not ticked.
        KezMessageBox box(QStringLiteral("Sync?"), 500, 160, false, 2);
        // click() works on a button that is not on screen, so the dialog can be answered without
        // exec() and its nested event loop.
        for (QtMaterialFlatButton *button : box.findChildren<QtMaterialFlatButton *>()) {
            if (button->text() == QLatin1String("Ok"))
                button->click();
        }
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!box.ticked);
    }

    void iconPickerFamilies()
    {
        struct Case { int kind; int count; QString first; QString last; int tileKind; int tileWidth; };
        // The names run without gaps, but not all families start at 1: the appliances go from 0 to
        // 50, which makes 51. Kind -1 is treated like 7 and gives the rooms, with the same count
        // and tile width.
        const Case cases[] = {{1, 52, "light_01_on", "light_52_on", ManagerItem::Light, 192},
                              {2, 4, "curtain_01", "curtain_04", ManagerItem::Curtain, 192},
                              {4, 23, "moods_1", "moods_23", ManagerItem::Mood, 300},
                              {6, 51, "appliance_0_s", "appliance_50_s", ManagerItem::Appliance, 192},
                              {7, 88, "room_1", "room_88", ManagerItem::Room, 300},
                              {-1, 88, "room_1", "room_88", ManagerItem::Room, 300}};
        for (const Case &c : cases) {
            // Starts at a value that none of the cases expects, so iconNames() has to fill it in
            // to pass.
            int tileKind = -1;
            QSize size;
            const QStringList names = IconSelectDlg::iconNames(c.kind, &tileKind, &size);
            QCOMPARE(names.size(), c.count);
            QCOMPARE(names.first(), c.first);
            QCOMPARE(names.last(), c.last);
            QCOMPARE(tileKind, c.tileKind);
            QCOMPARE(size.width(), c.tileWidth);
        }
        // The size and the kind have to be set before loadIcons(), which builds the grid from
        // them.
        IconSelectDlg dialog;
        dialog.resize(1280, 728);
        dialog.kind = 2;
        dialog.loadIcons();
        auto *grid = qobject_cast<QGridLayout *>(dialog.findChildren<ManagerItem *>().first()->parentWidget()->layout());
        QVERIFY(grid);
        // Six tiles of 192 fit into 1280 and leave 128 for 7 gaps, 18 each, as in
        // tileGridShares(). The four curtains fill columns 0 to 3 of one row, so the stretch
        // belongs to column 4 and row 1 and keeps the tiles at the top left.
        QCOMPARE(grid->horizontalSpacing(), 18);
        QCOMPARE(grid->columnStretch(4), 1);
        QCOMPARE(grid->rowStretch(1), 1);
        // Emitting the tile's signal takes the place of a click. The third tile has to close the
        // dialog as accepted and leave its name in selectedIconName for the caller.
        emit dialog.findChildren<ManagerItem *>().at(2)->signalsPressed();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIconName, QStringLiteral("curtain_03"));
    }

    // Follows one window through its life and checks the signals of each step as a whole list,
    // since pages depend on their order: current, remove moods, leave of the old page, then enter
    // of the new one.
    void windowNavigates()
    {
        // Recording starts before the window exists because its constructor already opens the
        // "Setting" page.
        record();
        ProjectPlatform window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Project Config"));
        QCOMPARE(window.visiblePage()->pageId(), QStringLiteral("Setting"));
        QCOMPARE(window.editorMenuBar()->projectName(), QStringLiteral("A"));
        // The first page has no page before it to leave, and its opening sends no enter either. A
        // page that loads its data on enter cannot count on one here.
        QCOMPARE(log, (QStringList{"current Setting", "remove moods"}));
        window.resize(1920, 1080);
        window.grab().save(TestEnv::screenshotPath(QStringLiteral("projecteditor_setting.png")));

        log.clear();
        go(QStringLiteral("About"));
        QCOMPARE(log, (QStringList{"current About", "remove moods", "leave Setting", "enter /"}));
        // Kept so that the later visit can be checked by pointer to bring back this very page and
        // not a new one.
        ProjectDialog *about = window.visiblePage();
        QCOMPARE(about->pageId(), QStringLiteral("About"));

        // The page already shown: no leave, still an enter.
        log.clear();
        go(QStringLiteral("About"), QStringLiteral("x"));
        QCOMPARE(log, (QStringList{"current About", "remove moods", "enter x/"}));

        // A revisit reuses the page under its new name.
        go(QStringLiteral("Setting"));
        // The same id with another name. Pages are found by id, and the name is only what they
        // show, so the page is reused and renamed.
        emit busSocket.signalsPageIdChanged(QStringLiteral("About"), QStringLiteral("Vendor"), QString(), QString());
        QCOMPARE(window.visiblePage(), about);
        QCOMPARE(about->pageName(), QStringLiteral("Vendor"));
        // The window keeps the pages it has made. After Setting, About, Setting and About there
        // are two, not four.
        QCOMPARE(window.createdPages().size(), 2);

        // An id nobody holds hides every page.
        log.clear();
        go(QStringLiteral("Nowhere"));
        QCOMPARE(window.visiblePage(), nullptr);
        // The old page is still left and the enter still goes out, although no page is there to
        // take it. No page is created for an unknown id, yet the menu bar shows the name that was
        // asked for.
        QCOMPARE(log, (QStringList{"current Nowhere", "remove moods", "leave About", "enter /"}));
        QCOMPARE(window.createdPages().size(), 2);
        QCOMPARE(window.editorMenuBar()->title(), QStringLiteral("Nowhere"));

        // Closing leaves the page shown.
        go(QStringLiteral("About"));
        log.clear();
        window.close();
        // Closing sends the leave alone, so a page can rely on it as its last chance to tidy up,
        // whether the user navigates away or closes the window.
        QCOMPARE(log, QStringList{"leave About"});
    }

    // Uses the page without a window, so nothing answers its requests and the signals can be read
    // as the tiles send them.
    void settingTilesAskForTheirPages()
    {
        PageSetting page(QStringLiteral("Setting"), QStringLiteral("Setting"));
        QStringList asked;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged),
                          this, [&asked](QString id, QString, QString prm1, QString prm2) {
                              asked << id + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
        QStringList names;
        for (SettingItem *item : page.items()) {
            names << item->name();
            emit item->signalsPressed();
        }
        QCOMPARE(names, (QStringList{"Project Setting", "Rooms Manager", "Public Scene", "Device Address",
                                     "Network Setting", "Homepage Setting", "About"}));
        // Only the homepage tile sends parameters. A TabHostPage reads them as room 0 and a reset
        // flag of 1, so coming from this tile opens the first tab and not the one used last.
        QCOMPARE(asked, (QStringList{"Project Setting /", "Rooms Manager /", "Public Scene /", "Device Address /",
                                     "Network Setting /", "Homepage Setting 0/1", "About /"}));
        // 1920 wide: all seven in one row, the stretch after them.
        auto *grid = qobject_cast<QGridLayout *>(page.items().first()->parentWidget()->layout());
        // The grid of 256 wide tiles on 1920 gives the same numbers in tileGridShares(): 7
        // columns, and 128 / 8 = 16 for each gap.
        QCOMPARE(grid->horizontalSpacing(), 16);
        QCOMPARE(grid->columnStretch(7), 1);
        QCOMPARE(grid->rowStretch(1), 1);
    }

    // The tiles take the keyboard: Tab goes from tile to tile, each one
    // scrolls into view when it gets the focus, and Return or Space presses it.
    void settingTilesTakeTheKeyboard()
    {
        // Two columns: the tiles stand in four rows, most below the fold.
        availableScreenWidth = 600;
        // The page takes the narrow width while it is built, and the global is put back at once,
        // before any check can fail and return. Left at 600 it would change the layouts of the
        // tests that follow.
        PageSetting page(QStringLiteral("Setting"), QStringLiteral("Setting"));
        availableScreenWidth = 1920;
        page.resize(600, 400);
        page.show();
        // Keyboard focus is given only inside the active window. Without waiting for it,
        // focusWidget() and the Tab key would not behave as they do for a user.
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QStringList asked;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged),
                          this, [&asked](QString id, QString, QString, QString) { asked << id; });
        auto *scroll = page.findChild<QScrollArea *>();
        QVERIFY(scroll);
        const QList<SettingItem *> items = page.items();
        QCOMPARE(items.size(), 7);
        // Makes sure the last tile really starts outside the visible part. If all tiles fitted,
        // the scrolling checked below would prove nothing.
        QVERIFY(!scroll->viewport()->rect().contains(QRect(items.last()->mapTo(scroll->viewport(), QPoint()), items.last()->size())));
        // The loop needs the focus on the first tile to begin with; from there the Tab at the end
        // of each pass has to bring it to the next.
        items.first()->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), items.at(i));
            // The tile's rectangle is mapped into the viewport and must lie in it completely, so a
            // tile that is only partly scrolled in counts as a failure.
            const QRect tile(items.at(i)->mapTo(scroll->viewport(), QPoint()), items.at(i)->size());
            QVERIFY2(scroll->viewport()->rect().contains(tile), qPrintable(items.at(i)->name()));
            // Even positions are pressed with Return and odd ones with Space, so both keys are
            // tried in one pass. The list after the loop must name the seven pages once each, in
            // tile order.
            QTest::keyClick(items.at(i), i % 2 ? Qt::Key_Space : Qt::Key_Return);
            QTest::keyClick(items.at(i), Qt::Key_Tab);
        }
        QCOMPARE(asked, (QStringList{"Project Setting", "Rooms Manager", "Public Scene", "Device Address",
                                     "Network Setting", "Homepage Setting", "About"}));
        // Other keys do nothing.
        asked.clear();
        QTest::keyClick(items.first(), Qt::Key_A);
        QCOMPARE(asked, QStringList());
        // Focus that comes from outside the panel (Tab from another part of
        // the window) brings its tile into view as well.
        items.first()->setFocus(Qt::TabFocusReason);
        // With the first tile back in view the last one is out of it again, which the next step
        // needs to show a change.
        QVERIFY(!scroll->viewport()->rect().contains(QRect(items.last()->mapTo(scroll->viewport(), QPoint()), items.last()->size())));
        // The reason is the one Qt gives for Shift+Tab, as when the focus enters the panel from
        // its end. It jumps from the first tile to the last, so the scrolling cannot depend on
        // going through the tiles one by one.
        items.last()->setFocus(Qt::BacktabFocusReason);
        QVERIFY(scroll->viewport()->rect().contains(QRect(items.last()->mapTo(scroll->viewport(), QPoint()), items.last()->size())));
    }

    // Opens the registered ids one after another in a single window. A new entry in the registry
    // is covered without a change here, apart from the two counts.
    void everyIdOpensItsPage()
    {
        ProjectPlatform window;
        const QStringList ids = ProjectPageRegistry::pageIds();
        QCOMPARE(ids.size(), 26);
        for (const QString &id : ids) {
            go(id, QStringLiteral("0"), QStringLiteral("1"));
            ProjectDialog *page = window.visiblePage();
            QVERIFY2(page, qPrintable(id));
            QCOMPARE(page->pageId(), id);
            // The object name carries the class name the registry holds for the id. This catches
            // an id that opens some page, but not its own.
            QCOMPARE(page->objectName(), ProjectPageRegistry::classOf(id));
        }
        // The window made the "Setting" page when it was built. The count is still 26 and not 27,
        // so visiting that id reused the page.
        QCOMPARE(window.createdPages().size(), 26);
        // The registry is asked by class name here and by page id in classOf(); the two are not
        // interchangeable.
        QVERIFY(ProjectPageRegistry::isRegistered(QStringLiteral("PageSettingRoomManager")));
        QCOMPARE(ProjectPageRegistry::classOf(QStringLiteral("Equipment Information")),
                 QStringLiteral("PageHomepageEquipmentInformation"));
    }

    void tabHostLoadsEveryTabInOrder()
    {
        // The host takes its tabs before finishTabs(), which comes once after the last of them.
        TabHostPage host(QStringLiteral("Homepage Setting"), QStringLiteral("Homepage Setting"));
        QStringList loaded;
        for (int i = 0; i < 3; ++i) {
            // The loader is given the room number and notes it with its tab, so "1:5" means that
            // tab 1 loaded room 5. The index is captured by value because the loop variable is
            // gone by the time the loader runs.
            host.addTab(QStringLiteral("Tab %1").arg(i), QString(), new ProjectDialog,
                        [&loaded, i](int room) { loaded << QStringLiteral("%1:%2").arg(i).arg(room); });
        }
        host.addPlaceholderTab(QStringLiteral("Later"), QString(), QStringLiteral("PageLater"));
        host.finishTabs();
        QCOMPARE(host.tabPage(3)->objectName(), QStringLiteral("PageLater"));
        // The host has to be shown before the signals below, since a hidden one ignores the enter
        // signal, as the end of this test checks.
        host.show();
        // Nothing shows before the bar announces a tab; a flag of 0 keeps it so.
        emit busSocket.signalsPageEnter(QStringLiteral("2"), QStringLiteral("0"));
        // One enter loads all three tabs for room 2, in the order they were added and not only the
        // one in front. The placeholder tab has no loader and so does not appear.
        QCOMPARE(loaded, (QStringList{"0:2", "1:2", "2:2"}));
        for (int i = 0; i < host.tabCount(); ++i)
            QVERIFY(!host.tabPage(i)->isVisible());

        struct Case { const char *room, *reset; int tabBefore; const char *loads; int tabAfter; };
        // Only the flag "1" goes back to the first tab; "0", an empty string and "yes" leave the
        // tab alone. The room is read as a decimal number, so "0042" is room 42, and text that is
        // no number gives room 0.
        const Case cases[] = {
            {"0", "1", 0, "0:0 1:0 2:0", 0}, // tab 0 already current: still announced and shown
            {"5", "1", 2, "0:5 1:5 2:5", 0},
            {"7", "0", 2, "0:7 1:7 2:7", 2},
            {"x", "", 1, "0:0 1:0 2:0", 1},   // not numbers: room 0, tab kept
            {"0042", "yes", 3, "0:42 1:42 2:42", 3},
        };
        for (const Case &c : cases) {
            // The tab is chosen before the list is cleared, so whatever this step sets off is not
            // counted as a load of the enter signal.
            host.tabBar()->setCurrentTab(c.tabBefore);
            loaded.clear();
            emit busSocket.signalsPageEnter(QLatin1String(c.room), QLatin1String(c.reset));
            QCOMPARE(loaded.join(QLatin1Char(' ')), QLatin1String(c.loads));
            QCOMPARE(host.tabBar()->currentIndex(), c.tabAfter);
            // Exactly the page of the current tab may be visible. This also holds for tab 3, the
            // placeholder, in the last case.
            for (int i = 0; i < host.tabCount(); ++i)
                QCOMPARE(host.tabPage(i)->isVisible(), i == c.tabAfter);
        }
        // A hidden host loads nothing and keeps its tab.
        host.hide();
        loaded.clear();
        emit busSocket.signalsPageEnter(QStringLiteral("1"), QStringLiteral("1"));
        QCOMPARE(loaded, QStringList());
        // The signal asked for a reset with "1", but the host was hidden, so tab 3 from the last
        // case is still the current one.
        QCOMPARE(host.tabBar()->currentIndex(), 3);
    }

    // The order of the tabs is fixed here by text and by class. Other code, such as the cases of
    // homepageListsFollowTheirTables(), addresses the tabs by these positions.
    void homepageEditorShowsItsTabs()
    {
        ProjectPlatform window;
        go(QStringLiteral("Homepage Setting"), QStringLiteral("0"), QStringLiteral("1"));
        auto *page = qobject_cast<PageSettingHomepage *>(window.visiblePage());
        QVERIFY(page);
        const QStringList texts{"Moods", "Security", "Energy Meter", "Weather Station", "Health Sensor",
                                "Homepage Devices", "Water Manager", "BMS", "Equipment"};
        const QStringList classes{"PageHomepageMoods", "PageHomepageSecurity", "PageHomepageEnergyMeter",
                                  "PageHomepageWeatherStation", "PageHomepageHealthSensor", "PageHomepageLighting",
                                  "PageHomepageWaterManager", "PageHomepageBMS", "PageHomepageEquipment"};
        QCOMPARE(page->tabCount(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(page->tabBar()->tabText(i), texts.at(i));
            QCOMPARE(page->tabPage(i)->objectName(), classes.at(i));
            QCOMPARE(page->tabPage(i)->isVisible(), i == 0);
        }
        page->tabBar()->setCurrentTab(7);
        QVERIFY(page->tabPage(7)->isVisible());
        QVERIFY(!page->tabPage(0)->isVisible());
        // Back from an information page: the tab stays and the list is rebuilt.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_bms(bms_id,bms_remark,icon_name,room_id) values(1,'Boiler','bms_02',0)")),
                 QString());
        // The flag 0 is what information pages send when they go back. Tab 7 has to stay in front,
        // while the enter signal makes its list read the table again and find the row inserted
        // just before.
        go(QStringLiteral("Homepage Setting"), QStringLiteral("0"), QStringLiteral("0"));
        QCOMPARE(window.visiblePage(), page);
        QCOMPARE(page->tabBar()->currentIndex(), 7);
        auto *bms = qobject_cast<PageHomepageBMS *>(page->tabPage(7));
        QVERIFY(bms);
        // The inserted row and the tile for adding a new one, which follows the rows.
        QCOMPARE(bms->tiles().size(), 2);
        QCOMPARE(bms->tiles().at(0)->name(), QStringLiteral("Boiler"));
    }

    void homepageListTilesOpenAndDelete()
    {
        // The rows go in out of order, and id 2 exists in rooms 0 and 3. This lets the test tell
        // sorting by id from insertion order, and a delete within the room from one by id alone.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_bms(bms_id,bms_remark,icon_name,room_id) values"
                                    "(4,'Four','bms_03',0),(2,'Two','bms_01',0),(1,'Elsewhere','bms_01',3),(2,'Two in 3','bms_01',3)")),
                 QString());
        PageHomepageBMS list;
        // The list stands alone here without a window around it, so it is told its width before
        // the tiles are laid out.
        list.setLayoutWidth(1280);
        list.loadFromProject(0);
        QCOMPARE(list.tiles().size(), 3);
        struct Tile { int kind, id; const char *name, *icon; };
        const Tile shown[] = {{ManagerItem::Bms, 2, "Two", "bms_01"}, {ManagerItem::Bms, 4, "Four", "bms_03"},
                              {ManagerItem::AddTile, 0, "", ""}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(list.tiles().at(i)->type(), shown[i].kind);
            QCOMPARE(list.tiles().at(i)->id(), shown[i].id);
            QCOMPARE(list.tiles().at(i)->name(), QLatin1String(shown[i].name));
        }

        QStringList opened;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
                          [&opened](QString id, QString, QString prm1, QString prm2) {
                              opened << id + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
        struct Press { int kind, id; const char *opens; };
        // The id for a new entry is the lowest one that no room uses: with 1, 2 and 4 taken it is
        // 3, although room 0 has only 2 and 4. A press with a kind that is not the list's opens
        // nothing.
        const Press presses[] = {{ManagerItem::AddTile, 0, "BMS Information 3/0"}, // ids 1, 2, 4 in any room
                                 {ManagerItem::Bms, 4, "BMS Information 4/0"},
                                 {ManagerItem::Room, 4, nullptr}};
        for (const Press &p : presses) {
            opened.clear();
            list.slotsEdit(p.kind, p.id);
            QCOMPARE(opened, p.opens ? QStringList{QLatin1String(p.opens)} : QStringList());
        }

        // Deletes stay in the room; an id without a tile deletes nothing.
        list.slotsDelete(ManagerItem::Bms, 1);
        // Id 1 of the call before exists only in room 3, so the list has no tile for it and the
        // table is not touched. Id 2 is in both rooms, and only the row of room 0 may go.
        list.slotsDelete(ManagerItem::Bms, 2);
        QCOMPARE(sql(QStringLiteral("select bms_id,room_id from tbl_project_bms order by room_id,bms_id")),
                 QStringLiteral("4|0\n1|3\n2|3"));
        // Pending events are handled before the tiles are counted again. What is left is "Four"
        // and the tile for adding.
        QApplication::processEvents();
        QCOMPARE(list.tiles().size(), 2);
        // The trigger makes SQLite abort the delete, which gives a real write failure without
        // damaging the database. The list has to report it over the bus and leave the row where it
        // is.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger nodelete before delete on tbl_project_bms begin select raise(abort,'no'); end")));
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        list.slotsDelete(ManagerItem::Bms, 4);
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("Failed to save!"));
        // Names the failure the trigger has just provoked. Apart from that one, nothing may be
        // reported, so an unrelated SQL error does not hide behind it.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: delete from tbl_project_bms")), QString());
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_bms")), QStringLiteral("3"));
    }

    void homepageListsFollowTheirTables()
    {
        struct Case {
            const char *rows;    // inserted first
            int tab;             // of the homepage editor
            int kind;
            const char *tiles;   // id:name of each row tile, in order
            const char *adds;    // what the add tile opens: id|name prm1/prm2
            int pressed;
            const char *opens;   // what the tile pressed opens
            const char *left;    // the table's room-0 ids after the first tile's delete
            // What the query in left must print, not a number of rows: ids parted by line breaks.
            // The queries cover all rooms, so the rows of other rooms show up here and prove that
            // they were kept.
            const char *count;
        };
        // The homepage shows only part of the lights: the row with rgb 2, the one with light_type
        // 1 and the one in room 1 get no tile. The new light still gets id 2, since the id of an
        // RGB light counts as free. Moods put id and room into one parameter, "3-0", and send 1 as
        // the second. The water manager has only id 5, so the first free id is 1.
        const Case cases[] = {
            {"insert into tbl_project_health_sensor(health_sensor_id,health_sensor_remark,room_id) values"
             "(3,'Air',0),(1,'CO2',0),(2,'Hall',5)",
             4, ManagerItem::HealthSensor, "1:CO2 3:Air", "Health Sensor Information|Health Sensor Information 4/0", 3,
             "Health Sensor Information|Health Sensor Information 3/0",
             "select health_sensor_id from tbl_project_health_sensor order by room_id,health_sensor_id", "3\n2"},
            {"insert into tbl_project_light(light_id,light_remark,icon_name_of_light_on,rgb,light_type,room_id) values"
             "(1,'Lamp','light_05_on',0,0,0),(2,'Strip','light_01_on',2,0,0),(3,'Dim','light_01_on',1,1,0),"
             "(4,'Spot','light_02_on',1,0,0),(6,'Den','light_01_on',0,0,1)",
             5, ManagerItem::Light, "1:Lamp 4:Spot", "Homepage Light Information|Light Information 2/0", 4,
             "Homepage Light Information|Light Information 4/0",
             "select light_id from tbl_project_light order by room_id,light_id", "2\n3\n4\n6"},
            {"insert into tbl_project_mood(mood_id,mood_name,mood_icon_name,room_id) values(2,'Night','mood_1',0),(1,'Away','mood_2',4)",
             0, ManagerItem::Mood, "2:Night", "Homepage Moods Information|Moods Information 3-0/1", 2,
             "Homepage Moods Information|Moods Information 2-0/1",
             "select mood_id from tbl_project_mood order by room_id,mood_id", "1"},
            {"insert into tbl_project_water_manager(water_manager_id,water_manager_remark,room_id) values(5,'Tank',0)",
             6, ManagerItem::WaterManager, "5:Tank", "Water Manager Information|Water Manager Information 1/0", 5,
             "Water Manager Information|Water Manager Information 5/0",
             "select water_manager_id from tbl_project_water_manager", ""},
        };
        QStringList opened;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
                          [&opened](QString id, QString name, QString prm1, QString prm2) {
                              // The test opens the homepage editor through the same signal, so
                              // that id is left out and the list holds only what the tiles ask
                              // for.
                              if (id != QLatin1String("Homepage Setting"))
                                  opened << id + QLatin1Char('|') + name + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
        ProjectPlatform window;
        go(QStringLiteral("Homepage Setting"), QStringLiteral("0"), QStringLiteral("1"));
        auto *editor = qobject_cast<PageSettingHomepage *>(window.visiblePage());
        QVERIFY(editor);
        // The cases run in one window and one database. They do not disturb each other because
        // each uses a table and a tab of its own.
        for (const Case &c : cases) {
            QCOMPARE(sql(QLatin1String(c.rows)), QString());
            auto *list = qobject_cast<HomepageListPage *>(editor->tabPage(c.tab));
            QVERIFY(list);
            // The list is loaded directly for room 0, since the rows were inserted after the
            // editor had been opened.
            list->loadFromProject(0);
            QStringList shown;
            const QList<ManagerItem *> tiles = list->tiles();
            for (ManagerItem *tile : tiles) {
                // The tile for adding has a kind of its own and is left out here; the check below
                // only demands that it comes last.
                if (tile->type() == c.kind)
                    shown << QStringLiteral("%1:%2").arg(tile->id()).arg(tile->name());
            }
            QCOMPARE(shown.join(QLatin1Char(' ')), QLatin1String(c.tiles));
            QCOMPARE(tiles.last()->type(), int(ManagerItem::AddTile));
            opened.clear();
            list->slotsEdit(ManagerItem::AddTile, 0);
            list->slotsEdit(c.kind, c.pressed);
            list->slotsEdit(ManagerItem::Appliance, c.pressed); // not the list's kind
            QCOMPARE(opened, (QStringList{QLatin1String(c.adds), QLatin1String(c.opens)}));
            // The tiles are sorted by id, so the first one is the row with the lowest id shown,
            // for instance light 1. The hidden lights 2 and 3 must still be there afterwards.
            list->slotsDelete(c.kind, tiles.first()->id());
            QCOMPARE(sql(QLatin1String(c.left)), QLatin1String(c.count));
        }
    }

    // A homepage light the program put there, deleted in the editor, takes
    // its note along: the other light's note stays, and a row given the
    // same id and light id later is noted by nothing.
    void homepageLightDeletedTakesItsNote()
    {
        // The rows have an id and a light_id that differ on purpose: the tile is deleted by
        // light_id 5001, but the note is kept under the row id 1001. Mixing the two up would leave
        // the note behind.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,rgb,"
                                    "light_type,room_id) values(1001,5001,1,2,3,0,0,0),(1002,5002,1,2,4,0,0,0)")),
                 QString());
        QVERIFY(HomepageLightNotes::note(1, 2, QString(), 1001, true));
        QVERIFY(HomepageLightNotes::note(1, 2, QString(), 1002, true));
        PageHomepageLighting lights;
        lights.loadFromProject(0);
        lights.slotsDelete(ManagerItem::Light, 5001);
        QCOMPARE(sql(QStringLiteral("select id from tbl_project_light order by id")), QStringLiteral("1002"));
        // Both notes were made for subnet 1 and device 2, so asking for that address has to return
        // the one that is left.
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>{1002});
        // The same row is put back. If the delete had left the note in place, it would now apply
        // to the new row and 1001 would turn up again.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,rgb,"
                                    "light_type,room_id) values(1001,5001,1,2,3,0,0,0)")),
                 QString());
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>{1002});
    }

    void homepageLightsAndMoodsKeepTheirRules()
    {
        // Twelve light rows of room 0, whatever they show, refuse a thirteenth.
        QString values;
        // Rows 1 to 11 mix the values of rgb and light_type, so some are shown and some are not:
        // row 6 becomes (6,0,0,0) and has a tile, row 3 becomes (3,0,1,0) and has none. The limit
        // has to count them all. Each row ends in a comma because the row for room 2 is appended
        // last.
        for (int i = 1; i <= 11; ++i)
            values += QStringLiteral("(%1,%2,%3,0),").arg(i).arg(i % 3).arg(i % 2);
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(light_id,rgb,light_type,room_id) values") + values
                     + QStringLiteral("(40,0,0,2)")),
                 QString());
        PageHomepageLighting lights;
        lights.loadFromProject(0);
        QStringList opened;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
                          [&opened](QString id, QString, QString prm1, QString) { opened << id + QLatin1Char(' ') + prm1; });
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        // Room 0 has 11 rows, so one more is allowed. The row in room 2 would make it twelve and
        // must not count.
        lights.slotsEdit(ManagerItem::AddTile, 0);
        QCOMPARE(information.count(), 0);
        QCOMPARE(opened, QStringList{"Homepage Light Information 2"}); // ids of RGB lights (2, 5, 8, 11) count as free
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(light_id,rgb,light_type,room_id) values(12,5,0,0)")), QString());
        opened.clear();
        // The list has not been loaded again since the twelfth row went in, yet the press is
        // refused. The limit is checked against the table at the moment of the press and not
        // against the tiles.
        lights.slotsEdit(ManagerItem::AddTile, 0);
        QCOMPARE(opened, QStringList());
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("Beyond the limit!"));
        // A tile the list shows (light 3 is an Adjust light: not the homepage's).
        lights.slotsEdit(ManagerItem::Light, 6);
        QCOMPARE(opened, QStringList{"Homepage Light Information 6"});

        // A mood takes its recorded rows of its room along, all or none.
        const QStringList moodTables{"tbl_project_mood", "tbl_project_mood_air_conditioner_status", "tbl_project_mood_audio_status",
                                     "tbl_project_mood_command", "tbl_project_mood_curtain_status",
                                     "tbl_project_mood_light_status"};
        // Three rows per table: mood 2 in room 0, which is to be deleted, mood 2 in room 3 and
        // mood 1 in room 0. The last two differ from it only in the room or only in the mood.
        for (const QString &table : moodTables)
            QCOMPARE(sql(QStringLiteral("insert into %1(mood_id,room_id) values(2,0),(2,3),(1,0)").arg(table)), QString());
        PageHomepageMoods moods;
        moods.loadFromProject(0);
        // Only the delete on one of the six tables fails. The rows of the other five must be there
        // afterwards as well, so the deletes have to run in one transaction.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger nolight before delete on tbl_project_mood_light_status "
                                                    "begin select raise(abort,'no'); end")));
        moods.slotsDelete(ManagerItem::Mood, 2);
        // The spy has been counting since the refused light, so the message of this failure is the
        // second one, at index 1.
        QCOMPARE(information.count(), 2);
        QCOMPARE(information.at(1).at(0).toString(), QStringLiteral("Failed to save!"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: delete from tbl_project_mood_light_status")),
                 QString());
        for (const QString &table : moodTables)
            QCOMPARE(sql(QStringLiteral("select count(*) from %1").arg(table)), QStringLiteral("3"));
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger nolight")));
        moods.slotsDelete(ManagerItem::Mood, 2);
        // Only mood 2 of room 0 is gone from each table. A delete by mood alone would have lost
        // 2/3, one by room alone 1/0.
        for (const QString &table : moodTables)
            QCOMPARE(sql(QStringLiteral("select mood_id||'/'||room_id from %1 order by room_id").arg(table)), QStringLiteral("1/0\n2/3"));
    }

    void bmsInformationEditsOneEntry()
    {
        // Three entries for three ways of reading: type 1 with unit and ranges, type 3 with texts
        // for open and closed, and type 9, which the form does not know.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_bms(bms_id,bms_type,bms_remark,icon_name,subnet_id,device_id,channel,"
                                    "unit,measure_low,measure_high,min_value,max_value,open,close,room_id) values"
                                    "(3,1,'Flow','bms_03',1,20,4,'l/s',3,12.3,5,18,'','',0),"
                                    "(4,3,'Door','bms_02',2,21,5,'','0','0','0','0','Open!','Shut',0),"
                                    "(5,9,'Odd','bms_05',3,22,6,'x',1,2,3,4,'a','b',0)")),
                 QString());
        ProjectPlatform window;
        go(QStringLiteral("BMS Information"), QStringLiteral("3"), QStringLiteral("0"));
        auto *page = qobject_cast<PageHomepageBMSInformation *>(window.visiblePage());
        QVERIFY(page);
        // Puts the whole form into one line so that a case can be compared at once. Fields the
        // current type hides show as -, which keeps an empty visible field apart from a hidden
        // one. The window is not shown here, so isVisibleTo(page) is needed; isVisible() would be
        // false for all fields.
        auto form = [page]() {
            QStringList shown{page->nameEdit->text(), QString::number(page->typeBox->currentIndex()), page->iconTile->iconName(),
                              page->subnetEdit->text(), page->deviceEdit->text(), page->channelEdit->text()};
            for (QtMaterialLineEdit *field : {page->unitEdit, page->measureLowEdit, page->measureHighEdit, page->minEdit,
                                              page->maxEdit, page->openEdit, page->closeEdit})
                shown << (field->isVisibleTo(page) ? field->text() : QStringLiteral("-"));
            return shown.join(QLatin1Char('|'));
        };
        // Read: "%.1f", the stored unit, a type outside 0 to 5 as the first type with only the common fields.
        struct Read { const char *id; const char *shown; };
        // Stored numbers appear with one decimal, 3 as "3.0", while the defaults appear as "0" and
        // "10". Entry 5 keeps its name, icon and address, but its unit and ranges give way to the
        // defaults of type 0. Entry 7 does not exist and shows the empty form.
        const Read reads[] = {{"3", "Flow|1|bms_03|1|20|4|l/s|3.0|12.3|5.0|18.0|-|-"},
                              {"4", "Door|3|bms_02|2|21|5|-|-|-|-|-|Open!|Shut"},
                              {"5", "Odd|0|bms_05|3|22|6|V|0|10|0|10|-|-"},
                              {"7", "|0|bms_01||||V|0|10|0|10|-|-"}};
        for (const Read &r : reads) {
            go(QStringLiteral("BMS Information"), QLatin1String(r.id), QStringLiteral("0"));
            QCOMPARE(form(), QLatin1String(r.shown));
        }

        // The type's defaults and the limits while typing and on leaving a field.
        struct Edit { int type; QtMaterialLineEdit *PageHomepageBMSInformation::*field; const char *typed; bool leave; const char *shown; };
        using P = PageHomepageBMSInformation;
        // A value above the top is cut while it is typed: 25 turns into 20 for type 1. One below
        // the bottom may stand until the field is left, because 1 is a step on the way to 15, and
        // then 2 turns into 4. A low end equal to the high end, 10 and 10, also falls back to its
        // default on leaving. Cases with an empty name and no leave only check the type's
        // defaults.
        const Edit edits[] = {
            {5, &P::nameEdit, "", false, "|5|bms_01|||||-|-|-|-|-|-"},
            {0, &P::nameEdit, "", false, "|0|bms_01||||V|0|10|0|10|-|-"},
            {1, &P::nameEdit, "", false, "|1|bms_01||||mA|0|10|4|20|-|-"},
            {1, &P::maxEdit, "25", false, "|1|bms_01||||mA|0|10|4|20|-|-"},
            {1, &P::minEdit, "2", true, "|1|bms_01||||mA|0|10|4|20|-|-"},
            {1, &P::minEdit, "15", false, "|1|bms_01||||mA|0|10|15|20|-|-"},
            {0, &P::maxEdit, "12", false, "|0|bms_01||||V|0|10|0|10|-|-"},
            {0, &P::minEdit, "-3", true, "|0|bms_01||||V|0|10|0|10|-|-"},
            {0, &P::minEdit, "", true, "|0|bms_01||||V|0|10|0|10|-|-"},
            {0, &P::measureLowEdit, "10", true, "|0|bms_01||||V|0|10|0|10|-|-"},
            {3, &P::subnetEdit, "300", false, "|3|bms_01|255|||-|-|-|-|-||"},
            {3, &P::deviceEdit, "25", false, "|3|bms_01||25||-|-|-|-|-||"},
        };
        for (const Edit &e : edits) {
            // Entry 7 is not in the table, so entering it brings back the empty form and the cases
            // do not build on each other.
            go(QStringLiteral("BMS Information"), QStringLiteral("7"), QStringLiteral("0"));
            page->nameEdit->clear();
            page->typeBox->setCurrentIndex(e.type);
            (page->*e.field)->setText(QLatin1String(e.typed));
            // setText() does not emit editingFinished, so leaving the field is played by hand.
            if (e.leave)
                emit(page->*e.field)->editingFinished();
            QCOMPARE(form(), QLatin1String(e.shown));
        }
        // Min 15 above max 10 of 4-20mA: leaving a field puts min at 4.
        page->typeBox->setCurrentIndex(1);
        page->minEdit->setText(QStringLiteral("15"));
        page->maxEdit->setText(QStringLiteral("10"));
        emit page->maxEdit->editingFinished();
        QCOMPARE(page->minEdit->text(), QStringLiteral("4"));

        // Save refuses incomplete or empty-span input and writes nothing.
        QStringList opened;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
                          [&opened](QString id, QString, QString prm1, QString prm2) {
                              opened << id + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        struct Save { const char *name, *subnet; int type; const char *unit, *low, *high, *min, *max, *open, *close, *says; };
        // Address 0 is refused like an empty one. Type 3 needs both texts, so "On" without the
        // other is incomplete. Ranges must have a length: 5 to 5 and 6 to 6 get the range message,
        // while an empty end counts as missing content.
        const Save refused[] = {
            {"", "1", 2, "", "0", "10", "0", "10", "", "", "Please input the complete content!"},
            {"Tank", "0", 2, "", "0", "10", "0", "10", "", "", "Please input the complete content!"},
            {"Tank", "", 2, "", "0", "10", "0", "10", "", "", "Please input the complete content!"},
            {"Tank", "1", 3, "", "0", "10", "0", "10", "On", "", "Please input the complete content!"},
            {"Tank", "1", 5, "", "0", "10", "0", "10", "", "", "Please input the complete content!"},
            {"Tank", "1", 0, "V", "5", "5", "0", "10", "", "", "Please input a valid range value!"},
            {"Tank", "1", 0, "V", "0", "10", "6", "6", "", "", "Please input a valid range value!"},
            {"Tank", "1", 0, "V", "", "10", "0", "10", "", "", "Please input the complete content!"},
        };
        // The whole table is compared before and after, which also finds a changed or doubled row
        // that a count would miss.
        const QString before = sql(QStringLiteral("select * from tbl_project_bms order by id"));
        for (const Save &c : refused) {
            go(QStringLiteral("BMS Information"), QStringLiteral("7"), QStringLiteral("0"));
            // Cleared after go(), which uses the same signal and would otherwise be the first
            // entry of the list.
            opened.clear();
            information.clear();
            // The type comes before the other fields because choosing it fills in that type's
            // defaults and would overwrite the values of the case.
            page->typeBox->setCurrentIndex(c.type);
            page->nameEdit->setText(QLatin1String(c.name));
            page->subnetEdit->setText(QLatin1String(c.subnet));
            page->deviceEdit->setText(QStringLiteral("2"));
            page->channelEdit->setText(QStringLiteral("3"));
            page->unitEdit->setText(QLatin1String(c.unit));
            page->measureLowEdit->setText(QLatin1String(c.low));
            page->measureHighEdit->setText(QLatin1String(c.high));
            page->minEdit->setText(QLatin1String(c.min));
            page->maxEdit->setText(QLatin1String(c.max));
            page->openEdit->setText(QLatin1String(c.open));
            page->closeEdit->setText(QLatin1String(c.close));
            page->pushButtonSave_clicked();
            QCOMPARE(information.count(), 1);
            QCOMPARE(information.at(0).at(0).toString(), QLatin1String(c.says));
            QCOMPARE(opened, QStringList());
        }
        QCOMPARE(sql(QStringLiteral("select * from tbl_project_bms order by id")), before);

        // Saving the stored entry keeps its id and replaces it; only its type's values are written.
        struct Saved { const char *id, *room; std::function<void()> edit; const char *opens, *row; };
        // Entry 4 goes from type 3 to 5: the unit is written, the ranges become 0.0, and "Open!"
        // and "Shut" are emptied although the form had read them. Entry 8 is new in room 2,
        // changes only the high end to 7.5 and stores the defaults for the rest. Both go back to
        // their own room with the flag 0, which keeps the tab.
        const Saved saves[] = {
            {"4", "0",
             [page]() {
                 PageFixture::pick(page->typeBox, 5);
                 PageFixture::typeInto(page->unitEdit, QStringLiteral("%"));
             },
             "Homepage Setting 0/0", "4|5|Door|bms_02|2|21|5|%|0.0|0.0|0.0|0.0|||0"},
            {"8", "2",
             [page]() {
                 page->nameEdit->setText(QStringLiteral("Supply"));
                 page->subnetEdit->setText(QStringLiteral("1"));
                 page->deviceEdit->setText(QStringLiteral("2"));
                 page->channelEdit->setText(QStringLiteral("3"));
                 page->measureHighEdit->setText(QStringLiteral("7.5"));
             },
             "Homepage Setting 2/0", "8|0|Supply|bms_01|1|2|3|V|0.0|7.5|0.0|10.0|||2"},
        };
        for (const Saved &c : saves) {
            go(QStringLiteral("BMS Information"), QLatin1String(c.id), QLatin1String(c.room));
            opened.clear();
            c.edit();
            page->pushButtonSave_clicked();
            QCOMPARE(opened, QStringList{QLatin1String(c.opens)});
            QCOMPARE(sql(QStringLiteral("select bms_id,bms_type,bms_remark,icon_name,subnet_id,device_id,channel,unit,measure_low,"
                                        "measure_high,min_value,max_value,open,close,room_id from tbl_project_bms where bms_id=")
                         + QLatin1String(c.id)),
                     QLatin1String(c.row));
        }
    }

    void infoPageReplacesItsRow()
    {
        // Entry 3 exists twice, in rooms 0 and 2, so a lookup or a write that forgets the room is
        // noticed.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_bms(bms_id,bms_type,bms_remark,icon_name,subnet_id,room_id) values"
                                    "(3,3,'Door','bms_04',12,0),(3,1,'Other room','bms_01',7,2)")),
                 QString());
        RemarkPage page;
        // Hidden: an entry does nothing.
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        // The page has been built but not shown. Pages stay alive when they are hidden, and the
        // enter signal reaches all of them, so a hidden page has to ignore it.
        QCOMPARE(page.resets, 0);
        page.show();
        struct Case { const char *entry, *room; int entryId, roomId; bool found; const char *remark; };
        // A parameter that is no number, or is empty, is taken as 0. Entry 9 is not found, but its
        // id and room are kept, which a later save of a new entry needs.
        const Case cases[] = {{"3", "0", 3, 0, true, "Door"}, {"3", "2", 3, 2, true, "Other room"},
                              {"9", "0", 9, 0, false, ""}, {"x", "", 0, 0, false, ""}};
        for (const Case &c : cases) {
            // Old text is planted before each entry, so the remark can be right only if the page
            // cleared or replaced it.
            page.remark = QStringLiteral("left over");
            emit busSocket.signalsPageEnter(QLatin1String(c.entry), QLatin1String(c.room));
            QCOMPARE(page.entryId(), c.entryId);
            QCOMPARE(page.roomId(), c.roomId);
            QCOMPARE(page.found, c.found);
            QCOMPARE(page.remark, QLatin1String(c.remark));
        }

        QStringList opened;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
                          [&opened](QString id, QString, QString prm1, QString prm2) {
                              opened << id + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
        // The edited column changes, the others are kept, the other room's row untouched.
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        // Both kinds of quotes are in the text, which would break a statement put together from
        // strings.
        page.remark = QStringLiteral("Bob's \"door\"");
        QVERIFY(page.save());
        QCOMPARE(opened, QStringList{"Homepage Setting 0/0"});
        QCOMPARE(sql(QStringLiteral("select bms_id,bms_type,bms_remark,icon_name,subnet_id,room_id from tbl_project_bms order by room_id")),
                 QStringLiteral("3|3|Bob's \"door\"|bms_04|12|0\n3|1|Other room|bms_01|7|2"));
        // A new entry is inserted with its id and room.
        emit busSocket.signalsPageEnter(QStringLiteral("5"), QStringLiteral("2"));
        page.remark = QStringLiteral("New");
        opened.clear();
        // No row matches entry 5 in room 2, so the save has to insert one and still report
        // success.
        QVERIFY(page.save());
        QCOMPARE(opened, QStringList{"Homepage Setting 2/0"});
        QCOMPARE(sql(QStringLiteral("select bms_remark from tbl_project_bms where bms_id=5 and room_id=2")), QStringLiteral("New"));

        // A failed write keeps the old row, says so and stays.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger noupdate before update on tbl_project_bms begin select raise(abort,'no'); end")));
        // The trigger stops updates only, so this failure also shows that saving a stored entry
        // changes the row in place.
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        page.remark = QStringLiteral("Lost");
        opened.clear();
        // The failed save returns false and asks for no other page, so the user stays on the form
        // with the text still there to try again.
        QVERIFY(!page.save());
        QCOMPARE(opened, QStringList());
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("Failed to save!"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_bms")), QString());
        QCOMPARE(sql(QStringLiteral("select bms_remark from tbl_project_bms where bms_id=3 and room_id=0")),
                 QStringLiteral("Bob's \"door\""));
    }

    void backWalksTheHistory()
    {
        record();
        ProjectPlatform window;
        QStringList asked;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged),
                          this, [&asked](QString id, QString, QString prm1, QString prm2) {
                              asked << id + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
        // Together with the "Setting" page from the start, the history now holds four entries, and
        // the two steps back below take off the last two.
        go(QStringLiteral("Rooms Manager"));
        go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("1"));
        go(QStringLiteral("RoomManager Light Information"), QStringLiteral("5"), QStringLiteral("3"));
        asked.clear();
        MenuBar *bar = window.editorMenuBar();
        bar->labelBack_pressed();
        bar->labelBack_pressed();
        // Going back keeps the first parameter and sends 0 where "Edit Room" had been opened with
        // 1, so a page can tell a return from a first visit. Parameters that were empty stay
        // empty.
        QCOMPARE(asked, (QStringList{"Edit Room 3/0", "Rooms Manager /"}));
        QCOMPARE(window.visiblePage()->pageId(), QStringLiteral("Rooms Manager"));
        QCOMPARE(bar->navigationHistory().size(), 2);

        // A mood page kept in the history keeps its mood; going back past it drops it.
        go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("1"));
        go(QStringLiteral("RoomManager Moods Information"), QStringLiteral("1-3"), QStringLiteral("1"));
        log.clear();
        // The command page is opened on top of the mood page, which is still in the history. The
        // mood being edited must not be dropped on the way there or on the first step back.
        go(QStringLiteral("RoomManager Diy Command"), QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(!log.contains(QStringLiteral("remove moods")));
        bar->labelBack_pressed();
        QVERIFY(!log.contains(QStringLiteral("remove moods")));
        // This step goes back past the mood page to "Edit Room". Now the mood has to be dropped,
        // exactly once.
        bar->labelBack_pressed();
        QCOMPARE(log.count(QStringLiteral("remove moods")), 1);
        bar->labelSetting_pressed();
        // The setting button does not add an entry but starts the history over, so there is
        // nothing left to go back to.
        QCOMPARE(bar->navigationHistory().size(), 1);
        QCOMPARE(window.visiblePage()->pageId(), QStringLiteral("Setting"));
    }

    // The chooser is a function the test can replace, so no dialog has to be answered. Its result
    // says whether a choice was made, and the chosen name comes back through the reference.
    void projectChoiceSwitches()
    {
        ProjectPlatform window;
        QSignalSpy state(&busSocket, &BroadcastSocket::signalsProjectStateChanged);
        int asked = 0;
        // Cancel, or the project already current: no job.
        window.setProjectChooser([&asked](QString &) { ++asked; return false; });
        window.slotsProjectSetting(QStringLiteral("A"));
        window.setProjectChooser([&asked](QString &chosen) { ++asked; chosen = QStringLiteral("A"); return true; });
        window.slotsProjectSetting(QStringLiteral("A"));
        // The chooser was called both times, so the switch was stopped by its answer and not
        // before it was asked.
        QCOMPARE(asked, 2);
        QVERIFY(!window.isThreadRunning());
        QVERIFY(window.isEnabled());
        QCOMPARE(state.count(), 0);

        // An unreadable B.db3: all stays on A.
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("B")));
        QFile broken(currentProjectPath + QStringLiteral("B/B.db3"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // 1024 times the letter q is not the header of an SQLite file, so opening it as a project
        // fails with "file is not a database".
        broken.write(QByteArray(1024, 'q'));
        broken.close();
        // Names a room in the working database. The name serves as a mark: it must survive the
        // failed switch and move out with project A in the successful one.
        QVERIFY(PageFixture::nameRooms({{1, QStringLiteral("Hall A")}}));
        window.setProjectChooser([](QString &chosen) { chosen = QStringLiteral("B"); return true; });
        window.slotsProjectSetting(QStringLiteral("A"));
        // The switch runs in a thread, and the window is disabled for as long, so the user cannot
        // edit the working database while it is exchanged.
        QVERIFY(window.isThreadRunning());
        QVERIFY(!window.isEnabled());
        // The thread's end is handled in the event loop. QTRY_VERIFY keeps that loop running,
        // where a plain wait would block it and the window would stay disabled.
        QTRY_VERIFY(!window.isThreadRunning());
        QTRY_VERIFY(window.isEnabled());
        // The current project is stored only after the import has worked. Name, menu bar and rooms
        // must therefore all still be those of A.
        QCOMPARE(currentProject(), QStringLiteral("A"));
        QCOMPARE(window.editorMenuBar()->projectName(), QStringLiteral("A"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("file is not a database")), QString());
        QCOMPARE(sql(QStringLiteral("select room_name from tbl_project_room where room_id=1")),
                 QStringLiteral("Hall A"));

        // A readable one: exported, imported, then made current.
        QFile::remove(currentProjectPath + QStringLiteral("B/B.db3"));
        // The chooser set above is still in place and picks B again, this time with no B.db3 in
        // the folder.
        window.slotsProjectSetting(QStringLiteral("A"));
        QTRY_VERIFY(!window.isThreadRunning());
        QTRY_COMPARE(currentProject(), QStringLiteral("B"));
        QCOMPARE(window.editorMenuBar()->projectName(), QStringLiteral("B"));
        // The mark is gone from the working database and is found in A/A.db3 instead, so the data
        // of A was written out before that of B took its place.
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_room where room_name='Hall A'")), QStringLiteral("0"));
        QCOMPARE(TestEnv::sqliteSays(currentProjectPath + QStringLiteral("A/A.db3"),
                                     QStringLiteral("select RoomName from tbl_Room where RoomID=1")),
                 QStringLiteral("Hall A"));
    }

    void projectSelectListsProjects()
    {
        ProjectSelectDlg dialog;
        dialog.projectName = QStringLiteral("A");
        dialog.loadProjects();
        const QList<ProjectSelectItem *> rows = dialog.rows();
        // The two projects come from the project.xml that init() wrote, and the row named in
        // projectName is marked as the current one.
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.at(0)->current());
        QVERIFY(!rows.at(1)->current());
        emit rows.at(1)->signalsPressed();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.projectName, QStringLiteral("B"));

        ProjectAddDlg add;
        add.setNameText(QStringLiteral("A"));
        add.pushButtonAdd_clicked();
        // A QDialog starts out with the result Rejected, so this shows that the name was refused
        // and the dialog was not accepted. "A" exists already; "a" is taken below because names
        // are compared by case.
        QCOMPARE(add.result(), int(QDialog::Rejected));
        add.setNameText(QStringLiteral("a"));
        add.pushButtonAdd_clicked();
        QCOMPARE(add.result(), int(QDialog::Accepted));
        QCOMPARE(add.projectName, QStringLiteral("a"));
    }

    void roomsAreAddedSwappedAndDeleted()
    {
        // Rooms 3 and 5 deleted, the others named, in the app editor.
        QCOMPARE(sql(QStringLiteral("delete from tbl_project_room where room_id in (3,5);"
                                    "update tbl_project_room set room_name='One' where room_id=1;"
                                    "update tbl_project_room set room_name='Two' where room_id=2;"
                                    "update tbl_project_room set room_name='Four' where room_id=4;"
                                    "insert into tbl_project_light(light_id,room_id) values(1,2),(2,4);")),
                 QString());
        ProjectPlatform window;
        go(QStringLiteral("Rooms Manager"));
        auto *page = qobject_cast<PageSettingRoomManager *>(window.visiblePage());
        QVERIFY(page);
        QCOMPARE(page->tiles().size(), 4); // three rooms and the add tile
        window.resize(1920, 1080);
        QTRY_VERIFY(page->tiles().last()->isVisible());
        window.grab().save(TestEnv::screenshotPath(QStringLiteral("projecteditor_rooms.png")));

        RoomAddDlg add;
        add.pushButtonAdd_clicked(); // empty: refused
        QCOMPARE(add.result(), int(QDialog::Rejected));
        add.setNameText(QStringLiteral("Bob's \"den\""));
        add.pushButtonAdd_clicked();
        QCOMPARE(add.result(), int(QDialog::Accepted));
        // The new room fills the lowest gap, 3, while its row gets the next id, 7. The page orders
        // its tiles by that row id, which is why room 4 is found at index 2 below and the new room
        // after it.
        QCOMPARE(sql(QStringLiteral("select id,room_id,icon_name,display_type,room_name from tbl_project_room where room_id=3")),
                 QStringLiteral("7|3|room_1|0|Bob's \"den\""));

        // Dragging room One onto room Four: only their two ids change places.
        page->loadTiles();
        QApplication::processEvents();
        QTRY_COMPARE(page->tiles().size(), 5);
        ManagerItem *one = page->tiles().at(0);
        ManagerItem *four = page->tiles().at(2);
        QCOMPARE(four->id(), 4);
        QStringList opened;
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged),
                          this, [&opened](QString id, QString, QString prm1, QString) { opened << id + QLatin1Char(' ') + prm1; });
        // A disabled tile takes no press: no drag starts from it.
        one->setEnabled(false);
        // The press goes to one tile and the release to another, which the page takes as a drag.
        // With the first tile disabled, the table has to stay as it was.
        QTest::mousePress(one, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(four, Qt::LeftButton, {}, QPoint(20, 20));
        QApplication::processEvents();
        QCOMPARE(sql(QStringLiteral("select id,room_id from tbl_project_room order by id")),
                 QStringLiteral("1|1\n2|2\n4|4\n6|0\n7|3"));
        one->setEnabled(true);
        QTest::mousePress(one, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(four, Qt::LeftButton, {}, QPoint(20, 20));
        // Rows 1 and 4 keep their place and exchange only room_id. The row with room_id 0 has no
        // tile and is not touched. The check is repeated until it holds, since the swap may finish
        // after the release.
        QTRY_COMPARE(sql(QStringLiteral("select id,room_id from tbl_project_room order by id")),
                     QStringLiteral("1|4\n2|2\n4|1\n6|0\n7|3"));
        QCOMPARE(opened, QStringList());
        // Waits until the tiles are built again. From here on they are fetched from the page anew,
        // because the pointers taken before the swap belong to the old tiles.
        QTRY_COMPARE(page->tiles().at(0)->id(), 4);
        // Press and release on one tile opens the room.
        QTRY_VERIFY(page->tiles().at(1)->isVisible());
        QTest::mouseClick(page->tiles().at(1), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(opened, QStringList{"Edit Room 2"});

        // A refused delete keeps everything; a confirmed one takes the room's rows, all or nothing.
        page->confirmDelete = [](const QString &) { return false; };
        // With the question answered by no, neither the room nor its light may go.
        page->slotsDelete(ManagerItem::Room, 2);
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_light")), QStringLiteral("2"));
        // Agrees only if it is given the name of the room, so the delete below also checks that
        // the question names the right one.
        page->confirmDelete = [](const QString &name) { return name == QLatin1String("Two"); };
        // A missing table makes one of the room's deletes fail. The light of room 2 must still be
        // there afterwards, which it is only if the deletes before the failure are undone.
        QVERIFY(workDatabase.execDML(QStringLiteral("drop table tbl_project_weather")));
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        page->slotsDelete(ManagerItem::Room, 2);
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("Failed to save!"));
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_light where room_id=2")), QStringLiteral("1"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such table: tbl_project_weather")), QString());
        // Puts the dropped table back with the program's own definition, so that the same delete
        // can now go through.
        QVERIFY(workDatabase.execDML(createTableStatement(QStringLiteral("tbl_project_weather"))));
        page->slotsDelete(ManagerItem::Room, 2);
        QCOMPARE(sql(QStringLiteral("select room_id from tbl_project_light")), QStringLiteral("4"));
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_room where room_id=2")), QStringLiteral("0"));
    }

    void publicScenesAreRenamed()
    {
        // Two of the first start's scenes named, and a scene of another type.
        QCOMPARE(sql(QStringLiteral("update tbl_project_scene set scene_remark='Three' where scene_no=3 "
                                    "and scene_type=0;"
                                    "update tbl_project_scene set scene_remark='One' where scene_no=1 and scene_type=0;"
                                    "insert into tbl_project_scene(scene_no,scene_type,scene_remark) "
                                    "values(3,1,'Other')")),
                 QString());
        ProjectPlatform window;
        go(QStringLiteral("Public Scene"));
        auto *page = qobject_cast<PageSettingPublicScene *>(window.visiblePage());
        QVERIFY(page);
        QCOMPARE(page->tiles().size(), 24);
        QCOMPARE(page->tiles().at(0)->name(), QStringLiteral("One"));
        QCOMPARE(page->tiles().at(2)->name(), QStringLiteral("Three"));
        PublicSceneDlg dialog;
        // The dialog finds its scene by number, so the number has to be set before the name is
        // loaded.
        dialog.sceneNo = 3;
        dialog.loadSceneName();
        QCOMPARE(dialog.nameText(), QStringLiteral("Three"));
        dialog.setNameText(QStringLiteral("Mom's \"party\""));
        dialog.pushButtonOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Both rows of scene 3 are read: the name changed for type 0 alone, and its quotes arrived
        // as they were typed.
        QCOMPARE(sql(QStringLiteral("select scene_type,scene_remark from tbl_project_scene where scene_no=3 order by scene_type")),
                 QStringLiteral("0|Mom's \"party\"\n1|Other"));
    }

    void aboutKeepsTheVendor()
    {
        ProjectPlatform window;
        go(QStringLiteral("About"));
        auto *page = qobject_cast<PageSettingAbout *>(window.visiblePage());
        QVERIFY(page);
        QCOMPARE(page->versionText(), QStringLiteral("V7.2"));
        page->nameEdit()->setText(QStringLiteral("Agent & Co"));
        // The page has no save button to press here; leaving the field stores the name.
        emit page->nameEdit()->editingFinished();
        // Both variables start with a value that is not expected, so an untouched one fails the
        // check. The phone was never entered and has to be read back as empty.
        QString name = QStringLiteral("unset");
        QString phone = QStringLiteral("unset");
        readIniSetting(QStringLiteral("about"), QStringLiteral("about_name"), name);
        readIniSetting(QStringLiteral("about"), QStringLiteral("about_phone"), phone);
        QCOMPARE(name, QStringLiteral("Agent & Co"));
        QCOMPARE(phone, QString());
        // A second page reads the stored setting when it is built, which shows that the name does
        // not live only in the first page. The & has to come back unchanged.
        PageSettingAbout again(QStringLiteral("About"), QStringLiteral("About"));
        QCOMPARE(again.nameEdit()->text(), QStringLiteral("Agent & Co"));
    }
};

// Creates the QApplication that the widgets need and runs the tests. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestProjectEditor)
#include "tst_projecteditor.moc"
