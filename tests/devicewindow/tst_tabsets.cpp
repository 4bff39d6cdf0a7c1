// The tab sets of the device window and how firmware reports change them,
// against a simulated device that answers at once. Expected sets come from
// the hand-written rows of expectedtabsets.h, never from the program's tables.
#include "expectedtabsets.h"
#include "pageregistry.h"
#include "tabsets.h"
#include "tabupdates.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QScrollArea>

using namespace WindowFixture;

namespace {

// The set a type is built with, and its first count tabs.
QStringList builtTitles(int type)
{
    return ExpectedTabSets::titles(type);
}

// Expected results are mostly prefixes of the built set, because a firmware step adds or removes
// tabs at its end. For type 119, firstTitles(119, 3) is what firmware 4.01 leaves of six tabs.
QStringList firstTitles(int type, int count)
{
    return ExpectedTabSets::titles(type, count);
}

// The list holds guarded pointers, so an entry turns null when its page is destroyed. Comparing
// two such lists compares page objects, not titles or classes: a page that was torn down and built
// again shows as a difference.
QList<QPointer<MyDialog>> pagesOf(const MainPlatform *window)
{
    QList<QPointer<MyDialog>> pages;
    for (int i = 0; i < window->tabWidget->count(); ++i)
        pages << window->pageAt(i);
    return pages;
}

// The class is taken from the page object in each tab, so this tells what the window really holds
// and not what a table says it should hold.
QStringList classesOf(const MainPlatform *window)
{
    QStringList classes;
    for (int i = 0; i < window->tabWidget->count(); ++i)
        classes << PageRegistry::classOf(window->pageAt(i));
    return classes;
}

// Firmware-only reports and the number of the built set's tabs that each
// leaves, in the order sent to one window.
using Steps = QVector<QPair<QString, int>>;

// Types whose firmware-only reports change their tabs; every other type keeps
// its whole set whatever it reports.
const QVector<int> &typesWithVersionSteps()
{
    // The list is used from two sides. versionSteps() refuses a row for a type that is not here,
    // and walkEveryNamedType() expects a type that is not here to keep all its tabs at firmware
    // 0.50. A type that gains its first firmware threshold therefore needs an entry here as well
    // as a row in versionSteps_data().
    static const QVector<int> types = {119,   424,   426,   440,   428,   7099,  7092,  7094,  7081,  7098,
                                       32811, 32813, 9010,  9110,  9210,  32856, 32912, 6000,  6010,  6020,
                                       32977, 33108, 32936, 32804, 32805, 32806, 32835, 32844, 32851, 32824,
                                       32827, 32846, 32847, 32833, 32828, 32843, 32815, 32944, 309,   32890,
                                       32943};
    return types;
}

} // namespace

// The data tables carry Steps through Qt's meta-type system. The alias is needed because the macro
// would take the comma inside the full type for an argument separator. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class TestTabSets : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;

private slots:
    void initTestCase() { setUpOnce(); }

    // Qt Test calls this before each data row and not just once per function, so a reply set with
    // setReply() for one row cannot carry over into the next.
    void init()
    {
        sim = startDevice(this);
        QVERIFY(sim && sim->isListening());
    }

    void cleanup() { stopDevice(sim); }

    // The built set of every named type and of a few that no table names:
    // titles and page classes in order, as data and in the window.
    void tabSets_data()
    {
        QTest::addColumn<int>("type");
        for (int type : ExpectedTabSets::types())
            QTest::addRow("%d", type) << type;
        for (int type : {0, 1, 52402, 52406, 65535})
            QTest::addRow("%d unnamed", type) << type;
    }

    // The program's table is compared with the expected rows first and the window second, so the
    // line that fails tells whether the table or the building of the window is wrong.
    void tabSets()
    {
        QFETCH(int, type);
        const QStringList titles = ExpectedTabSets::titles(type);
        const QStringList classes = ExpectedTabSets::classes(type);
        QStringList dataTitles;
        QStringList dataClasses;
        // A tab's title and page class are compared as two parallel lists, so a wrong order fails
        // just as a wrong name does.
        for (const TabSpec &tab : TabSets::tabsFor(type)) {
            dataTitles << QString::fromLatin1(tab.title);
            dataClasses << QString::fromLatin1(tab.pageClass);
        }
        QCOMPARE(dataTitles, titles);
        QCOMPARE(dataClasses, classes);

        // The window as built, before the first report arrives.
        QPointer<MainPlatform> window = open(type);
        QCOMPARE(tabTitles(window), titles);
        QCOMPARE(classesOf(window), classes);
        QCOMPARE(window->windowTitle(), deviceInfo());
        QCOMPARE(window->tabWidget->currentIndex(), 0);
        // Every page knows the device it was handed.
        for (int i = 0; i < window->tabWidget->count(); ++i) {
            MyDialog *page = window->pageAt(i);
            QVERIFY(page);
            QCOMPARE(page->info, deviceInfo());
            QCOMPARE(page->subnetId, subnet);
            QCOMPARE(page->deviceId, device);
            QCOMPARE(page->deviceType, type);
        }
        // The first page is already at work when the window opens. settle() has to come after the
        // checks above, because the report it lets in can remove tabs.
        QVERIFY(window->pageAt(0)->isThreadRunning());
        QVERIFY(settle(window));
    }

    // These are fixed numbers for a few types, kept apart from the expected rows, so an edit that
    // changes the rows and the program together still fails here. inputsAt counts from zero, and
    // -1 is what indexOf() gives for a missing title: 32791 and 32804 both have 8 tabs, but only
    // 32791 has Digital Inputs, as its third.
    void tabSetCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("inputsAt");
        QTest::newRow("32812 touch screen") << 32812 << 20 << 7;
        QTest::newRow("32918 without inputs") << 32918 << 19 << -1;
        QTest::newRow("32791 switch with inputs") << 32791 << 8 << 2;
        QTest::newRow("32804 switch without") << 32804 << 8 << -1;
        QTest::newRow("9010") << 9010 << 20 << 7;
        QTest::newRow("32813") << 32813 << 16 << 5;
        QTest::newRow("32977") << 32977 << 13 << 2;
        QTest::newRow("32856") << 32856 << 10 << -1;
    }

    void tabSetCounts()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, inputsAt);
        // The size comes from the program's table and the index below from the expected rows.
        // tabSets() is what ties the two together.
        QCOMPARE(TabSets::tabsFor(type).size(), count);
        QCOMPARE(builtTitles(type).indexOf(QStringLiteral("Digital Inputs")), inputsAt);
    }

    // Reports as they arrive: the first is the device's answer when the window
    // opens; a title in "current" is made current before the last report.
    void updates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("currentAfter");
        // The defaults suit a row that never switches tabs: current stays empty and General is
        // still the current tab at the end. A row that names a current tab needs at least two
        // reports, since the switch is made just before the last one and the first arrives while
        // the window opens.
        const auto row = [](const char *name, int type, const QStringList &reports, const QStringList &titles,
                            const QString &current = QString(), const QString &after = QStringLiteral("General")) {
            QTest::newRow(name) << type << reports << current << titles << after;
        };

        row("119 at 4.01", 119, {"Kez V4.01"}, firstTitles(119, 3));
        row("119 4.01 then 4.03", 119, {"Kez V4.01", "Kez V4.03"}, builtTitles(119));
        // Energy is the last of the six tabs. Firmware 4.00 leaves two, so the current tab is
        // among those removed and the last one left, Basic Setting, becomes current.
        row("119 back to 4.00 from Energy", 119, {"Kez V4.03", "Kez V4.00"}, firstTitles(119, 2), "Energy",
            "Basic Setting");
        row("119 at 4.02", 119, {"Kez V4.02"}, firstTitles(119, 5));
        row("426 at 4.02", 426, {"Kez V4.02"}, firstTitles(426, 8));
        row("426 4.02 then 4.23", 426, {"Kez V4.02", "Kez V4.23"}, builtTitles(426));
        row("440 to 4.00 from Light Schedule", 440, {"Kez V4.23", "Kez V4.00"}, firstTitles(440, 6),
            "Light Schedule", "Combination");
        row("424 at 4.10", 424, {"Kez V4.10"}, firstTitles(424, 8));
        row("428 at 4.22", 428, {"Kez V4.22"}, firstTitles(428, 6));
        // Thresholds are inclusive: 4.22 still leaves six tabs and exactly 4.23 brings the
        // seventh.
        row("428 4.22 then exactly 4.23", 428, {"Kez V4.22", "Kez V4.23"}, builtTitles(428));
        row("7099 exactly 1.01", 7099, {"Kez V1.01"}, firstTitles(7099, 7));
        row("7090 keeps its tabs", 7090, {"Kez V0.10"}, builtTitles(7090));
        row("33056 keeps its tabs", 33056, {"Kez V0.10"}, builtTitles(33056));
        row("7092 at 1.9", 7092, {"Kez V1.90"}, firstTitles(7092, 5));
        row("7094 exactly 2.0", 7094, {"Kez V2.00"}, firstTitles(7094, 6));
        row("7081 at 3.05", 7081, {"Kez V3.05"}, firstTitles(7081, 7));
        row("7081 3.05 then 3.06", 7081, {"Kez V3.05", "Kez V3.06"}, builtTitles(7081));
        row("7080 never changes", 7080, {"Kez V0.10"}, builtTitles(7080));

        row("7098 at 1.06", 7098, {"Kez V1.06"}, firstTitles(7098, 8));
        // The count goes from 8 to 12 and back to 11, so a later, lower report takes away only
        // what its own firmware lacks.
        row("7098 1.06, 1.27, 1.26", 7098, {"Kez V1.06", "Kez V1.27", "Kez V1.26"}, firstTitles(7098, 11));
        row("32811 exactly 1.11", 32811, {"Kez V1.11"}, firstTitles(32811, 11));
        row("32813 at 1.19", 32813, {"Kez V1.19"}, firstTitles(32813, 13));
        row("32813 1.19 then 1.2", 32813, {"Kez V1.19", "Kez V1.20"}, firstTitles(32813, 14));
        row("33102 keeps sixteen", 33102, {"Kez V0.10"}, builtTitles(33102));
        row("32848 audio", 32848, {"Kez V0.10"}, builtTitles(32848));
        row("33092 wall panel", 33092, {"Kez V0.10"}, builtTitles(33092));
        row("32879 touch panel", 32879, {"Kez V0.10"}, builtTitles(32879));

        // A report may carry two numbers after the firmware, split by bars; the row names call
        // them prm1 and prm2. For 9010 a prm2 of 1 or 2 turns the eleventh tab, index 10, into the
        // automatic IR page, and 0 turns it back.
        QStringList autoIr = builtTitles(9010);
        autoIr[10] = QStringLiteral("Auto IR Emitter");
        row("9010 automatic IR", 9010, {"Kez V2.30", "Kez V2.30|1|1"}, autoIr);
        row("9010 automatic then old IR", 9010, {"Kez V2.30", "Kez V2.30|1|1", "Kez V2.30|1|0"}, builtTitles(9010));
        row("9010 IR setting 2 counts as set", 9010, {"Kez V2.30", "Kez V2.30|1|2"}, autoIr);
        row("9010 down to 2.13 from Curtain", 9010, {"Kez V2.30", "Kez V2.13"}, firstTitles(9010, 15), "Curtain",
            "Energy Meter");
        row("9210 at 1.17", 9210, {"Kez V1.17"}, firstTitles(9210, 7));
        // The IR tab is the seventh of this type, index 6, so it just survives the cut to seven
        // tabs at 1.17. It keeps its automatic title because a report with firmware alone leaves
        // the earlier IR setting in force.
        QStringList autoIr9210 = firstTitles(9210, 7);
        autoIr9210[6] = QStringLiteral("Auto IR Emitter");
        row("9210 automatic IR then 1.17", 9210, {"Kez V1.23", "Kez V1.23|1|1", "Kez V1.17"}, autoIr9210);
        row("9110 down to 1.10 from Energy", 9110, {"Kez V1.11", "Kez V1.10"}, firstTitles(9110, 6), "Energy",
            "IR Emitter");

        // For 1201 it is prm2 that picks the tabs: 1 and 3 leave General alone, 2 adds one RS232
        // tab, and 0 brings the built set back.
        row("1201 firmware only", 1201, {"Kez V1.00"}, builtTitles(1201));
        row("1201 mode 1", 1201, {"Kez V1.00", "Kez V1.00|1|1"}, {"General"});
        row("1201 prm2 3 is mode 1", 1201, {"Kez V1.00", "Kez V1.00|1|3"}, {"General"});
        row("1201 mode 2", 1201, {"Kez V1.00", "Kez V1.00|1|2"}, {"General", "Kez-BUS To RS232"});
        row("1201 mode 2 then 0", 1201, {"Kez V1.00", "Kez V1.00|1|2", "Kez V1.00|1|0"}, builtTitles(1201));
        // A prm2 of 2 leaves the RS485 pair and drops the RS232 pair and the meters. In the rows
        // below, 9 and 13 give the RS232 pair with Solar; 13 is 9 plus 4, and that 4 brings in the
        // meter tabs.
        row("32856 RS485 only at 1.60", 32856, {"Kez V1.60", "Kez V1.60|1|2"},
            {"General", "Push Alarm", "RS485 To Kez-BUS", "Kez-BUS To RS485", "Time", "Device Status"});
        row("32856 firmware 1.80", 32856, {"Kez V1.80"}, builtTitles(32856));
        row("32856 firmware 1.70", 32856, {"Kez V1.70"}, firstTitles(32856, 8));
        row("32856 firmware 2.20", 32856, {"Kez V2.20"}, builtTitles(32856));
        const QStringList rs232Gateway{"General", "Push Alarm", "RS232 To Kez-BUS", "Kez-BUS To RS232", "Time",
                                       "Device Status"};
        row("32856 solar behind Device Status", 32856, {"Kez V2.12", "Kez V2.12|1|9"},
            rs232Gateway + QStringList{"Solar"});
        row("32856 solar behind Energy Meter", 32856, {"Kez V2.12", "Kez V2.12|1|13"},
            rs232Gateway + QStringList{"Water Meter", "Energy Meter", "Solar"});
        // The last report repeats the setting 9 that showed Solar at 2.12, yet the tab goes, so
        // Solar needs both the setting and the firmware.
        row("32856 no solar at 2.11", 32856, {"Kez V2.12", "Kez V2.12|1|9", "Kez V2.11|1|9"}, rs232Gateway);
        row("32912 firmware 1.01", 32912, {"Kez V1.01"}, firstTitles(32912, 5));
        // Going back to 1.02 gives six tabs and not the eight that a window opened at 1.02 shows.
        // The two meter tabs return only with a port setting, as in the next row, where prm1 is 2
        // and prm2 is 7.
        row("32912 1.01 then 1.02", 32912, {"Kez V1.01", "Kez V1.02"}, firstTitles(32912, 6));
        row("32912 meters back", 32912, {"Kez V1.01", "Kez V1.02", "Kez V1.02|2|7"}, builtTitles(32912));
        // For this type the settings count only when prm1 is 2. With 1 the numbers are ignored;
        // otherwise the 0 would take tabs away, as it does for 32952 in the next row.
        row("32912 prm1 1 is no setting", 32912, {"Kez V1.02", "Kez V1.02|1|0"}, builtTitles(32912));
        row("32952 no ports, no meters", 32952, {"Kez V1.00", "Kez V1.00|2|0"}, {"General", "Time", "C-BUS"});
        row("32952 RS485 only", 32952, {"Kez V1.00", "Kez V1.00|2|6"},
            {"General", "RS485 To Kez-BUS", "Kez-BUS To RS485", "Time", "Water Meter", "Energy Meter", "C-BUS"});
        row("33078 keeps three", 33078, {"Kez V0.10"}, builtTitles(33078));

        row("6000 exactly 1.05", 6000, {"Kez V1.05"}, firstTitles(6000, 5));
        row("6000 at 1.04", 6000, {"Kez V1.04"}, firstTitles(6000, 4));
        row("6000 1.04 then 1.08", 6000, {"Kez V1.04", "Kez V1.08"}, builtTitles(6000));
        row("6000 to 1.06 from Light Schedule", 6000, {"Kez V1.08", "Kez V1.06"}, firstTitles(6000, 5),
            "Light Schedule", "Energy");
        row("6010 at 1.20", 6010, {"Kez V1.20"}, firstTitles(6010, 9));
        row("6020 at 1.05", 6020, {"Kez V1.05"}, firstTitles(6020, 3));
        row("32917 below 1.05", 32917, {"Kez V1.00"}, builtTitles(32917));
        // The eighth tab of 33108 needs firmware 1.01 or later and an upper-case H2 in the same
        // report. 1.02 without the mark, 1.02 with h2 and 1.00 with H2 each leave seven.
        row("33108 1.02 without H2", 33108, {"Kez V1.02"}, firstTitles(33108, 7));
        row("33108 1.02 lower-case h2", 33108, {"Kez V1.02 h2"}, firstTitles(33108, 7));
        row("33108 1.00 with H2", 33108, {"Kez V1.00 H2"}, firstTitles(33108, 7));
        row("33108 exactly 1.01 with H2", 33108, {"Kez V1.01 H2"}, builtTitles(33108));
        row("32977 at 1.06", 32977, {"Kez V1.06"}, firstTitles(32977, 12));
        row("33100 keeps Dali Light Schedule", 33100, {"Kez V0.10"}, builtTitles(33100));
        row("32936 at 1.03", 32936, {"Kez V1.03"}, {"General", "AirConditioner"});
        row("32936 1.03 then 1.04", 32936, {"Kez V1.03", "Kez V1.04"}, builtTitles(32936));
        row("32794 keeps its tabs", 32794, {"Kez V0.10"}, builtTitles(32794));
        row("32929 keeps its tabs", 32929, {"Kez V0.10"}, builtTitles(32929));

        // For 32804 the hardware mark alone decides and the version number does not count: 1.00
        // with H2 keeps all eight tabs, while 9.00 without a mark leaves seven. The mark is
        // case-sensitive.
        row("32804 with H2", 32804, {"Kez V1.00 H2"}, builtTitles(32804));
        row("32804 without a mark", 32804, {"Kez V9.00"}, firstTitles(32804, 7));
        row("32804 lower-case h1", 32804, {"Kez V1.00 h1"}, firstTitles(32804, 7));
        row("32844 without, then H3", 32844, {"Kez V1.00", "Kez V1.00 H3"}, builtTitles(32844));
        row("32804 Temperature current, no mark", 32804, {"Kez V1.00 H1", "Kez V1.00"}, firstTitles(32804, 7),
            "Temperature", "Time");
        // The row helper takes a finished name, so rows named by a formatted number are added
        // directly. The values must then follow the column order: type, reports, current, titles,
        // currentAfter.
        for (int type : {32791, 32894, 32907, 32915})
            QTest::addRow("%d keeps Temperature", type) << type << QStringList{"Kez V1.00"} << QString()
                                                        << builtTitles(type) << QStringLiteral("General");

        row("32824 at 1.26", 32824, {"Kez V1.26"}, firstTitles(32824, 8));
        row("32824 exactly 1.27", 32824, {"Kez V1.27"}, builtTitles(32824));
        row("32824 to 1.20 from Energy", 32824, {"Kez V1.27", "Kez V1.20"}, firstTitles(32824, 8), "Energy", "Time");
        row("32827 1.04 then 1.05", 32827, {"Kez V1.04", "Kez V1.05"}, builtTitles(32827));
        row("32827 at 1.04", 32827, {"Kez V1.04"}, {"General", "Digital Outputs", "Time"});
        row("32815 at 1.02", 32815, {"Kez V1.02"}, {"General", "Logic"});
        row("32815 at 1.03", 32815, {"Kez V1.03"}, firstTitles(32815, 3));
        // The two thresholds lie next to each other: 1.02 leaves two tabs, 1.03 three and 1.04 all
        // five. This row jumps over the middle step, so three tabs have to be added by one report.
        row("32815 1.02 then 1.04", 32815, {"Kez V1.02", "Kez V1.04"}, builtTitles(32815));
        row("32944 at 1.00", 32944, {"Kez V1.00"}, firstTitles(32944, 4));
        row("32944 at 1.01", 32944, {"Kez V1.01"}, firstTitles(32944, 5));
        row("32944 at 1.15", 32944, {"Kez V1.15"}, builtTitles(32944));
        row("309 at 2.00", 309, {"Kez V2.00"}, firstTitles(309, 5));
        row("309 at 2.01", 309, {"Kez V2.01"}, firstTitles(309, 6));
        row("309 at 2.02", 309, {"Kez V2.02"}, builtTitles(309));
        row("32846 at 1.14", 32846, {"Kez V1.14"}, firstTitles(32846, 8));
        row("32828 exactly 1.05", 32828, {"Kez V1.05"}, builtTitles(32828));
        row("32890 at 1.13", 32890, {"Kez V1.13"}, firstTitles(32890, 9));
        row("32890 at 1.14", 32890, {"Kez V1.14"}, builtTitles(32890));
        row("32943 at 1.24", 32943, {"Kez V1.24"}, firstTitles(32943, 10));
        row("32943 at 1.25", 32943, {"Kez V1.25"}, builtTitles(32943));
        for (int type : {32797, 32852, 32949, 32954, 33071, 32788, 32876})
            QTest::addRow("%d keeps every tab", type) << type << QStringList{"Kez V0.10"} << QString()
                                                      << builtTitles(type) << QStringLiteral("General");
    }

    // The reports are played into one window, and only the state after the last one is compared:
    // titles, current tab, number of pages and page classes.
    void updates()
    {
        QFETCH(int, type);
        QFETCH(QStringList, reports);
        QFETCH(QString, current);
        QFETCH(QStringList, titles);
        QFETCH(QString, currentAfter);
        // The reply must be in place before open(), because the window asks for it as it opens.
        // This is how the first report of the row arrives.
        sim->setReply(0xEFFD, reports.first().toLatin1());
        QPointer<MainPlatform> window = open(type);
        QVERIFY(settle(window));
        for (int i = 1; i < reports.size(); ++i) {
            // The tab is made current only before the last report, so that an earlier report
            // cannot remove it or move the current tab first.
            if (i == reports.size() - 1 && !current.isEmpty())
                QVERIFY(makeCurrent(window, current));
            QVERIFY(deliver(window, sim, reports.at(i)));
        }
        QCOMPARE(tabTitles(window), titles);
        QCOMPARE(currentTitle(window), currentAfter);
        // Pages of removed tabs are gone; every tab has its page.
        QCOMPARE(window->findChildren<MyDialog *>().size(), titles.size());
        // Whatever came and went, each tab holds the class its set gives it.
        for (int i = 0; i < window->tabWidget->count(); ++i) {
            const QString cls = PageRegistry::classOf(window->pageAt(i));
            // Reading titles by the window's index is sound because the two lists were found equal
            // above, and a failed QCOMPARE leaves the function.
            const QString title = titles.at(i);
            // The automatic IR tab of these two types and the Solar tab come from a setting in a
            // report, so their classes are named here. Other titles are looked up in the built
            // set, where indexOf() gives the first match; the lookup counts on a title being
            // unique within its type.
            if (title == QLatin1String("Auto IR Emitter") && (type == 9010 || type == 9210))
                QCOMPARE(cls, QStringLiteral("IREmitterTemplate1"));
            else if (title == QLatin1String("Solar"))
                QCOMPARE(cls, QStringLiteral("SolarTemplate0"));
            else
                QCOMPARE(cls, ExpectedTabSets::classes(type).at(builtTitles(type).indexOf(title)));
        }
    }

    // Each firmware threshold of each type, from just below and at it, up and
    // down again in one window: the tabs left are the first ones of the built
    // set, with their own page classes.
    void versionSteps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Steps>("steps");
        // A step holds the bare version, with a hardware mark where one matters; versionSteps()
        // puts "Kez V" in front. The number beside it is how many leading tabs of the built set
        // must then be left.
        const auto row = [](int type, const Steps &steps) { QTest::addRow("%d", type) << type << steps; };
        // Reading the row for 119: 4.00 leaves 2 tabs, 4.01 adds one, 4.02 two more and 4.03 the
        // sixth. The closing 4.00 checks that one report can take all four away again.
        row(119, {{"4.00", 2}, {"4.01", 3}, {"4.02", 5}, {"4.03", 6}, {"4.00", 2}});
        row(424, {{"4.00", 5}, {"4.01", 6}, {"4.02", 8}, {"4.22", 8}, {"4.23", 9}, {"4.01", 6}});
        row(426, {{"4.00", 5}, {"4.01", 6}, {"4.02", 8}, {"4.03", 10}, {"4.22", 10}, {"4.23", 11}, {"4.02", 8}});
        // 440 has the same thresholds as 426 and one tab more at each step: 6, 7, 9, 11 and 12
        // against 5, 6, 8, 10 and 11.
        row(440, {{"4.00", 6}, {"4.01", 7}, {"4.02", 9}, {"4.03", 11}, {"4.22", 11}, {"4.23", 12}, {"4.00", 6}});
        row(428, {{"4.22", 6}, {"4.23", 7}, {"4.22", 6}});
        row(7099, {{"1.00", 6}, {"1.01", 7}, {"1.02", 9}, {"1.00", 6}});
        for (int type : {7092, 7094})
            row(type, {{"1.99", 5}, {"2.00", 6}, {"2.01", 8}, {"1.99", 5}});
        row(7081, {{"3.05", 7}, {"3.06", 9}, {"3.05", 7}});
        row(7098, {{"1.06", 8}, {"1.07", 11}, {"1.26", 11}, {"1.27", 12}, {"1.06", 8}});
        // Versions come in pairs around each threshold. Here 1.06 and 1.07, 1.10 and 1.11, 1.13
        // and 1.14, and 1.48 and 1.49 raise the count from 7 to 10, 11, 12 and 13, while the pairs
        // 1.07 to 1.10 and 1.11 to 1.13 show that nothing changes in between.
        row(32811, {{"1.06", 7}, {"1.07", 10}, {"1.10", 10}, {"1.11", 11}, {"1.13", 11}, {"1.14", 12}, {"1.48", 12},
                    {"1.49", 13}, {"1.06", 7}});
        row(32813, {{"1.11", 10}, {"1.12", 13}, {"1.19", 13}, {"1.20", 14}, {"1.26", 14}, {"1.27", 15}, {"1.48", 15},
                    {"1.49", 16}, {"1.11", 10}});
        // 2.28, 2.29 and 2.30 follow each other directly, with 18, 19 and 20 tabs, so 2.29 is both
        // the lower neighbour of one threshold and the upper neighbour of another.
        row(9010, {{"1.90", 12}, {"1.91", 14}, {"1.94", 14}, {"1.95", 15}, {"2.13", 15}, {"2.14", 17}, {"2.18", 17},
                   {"2.19", 18}, {"2.28", 18}, {"2.29", 19}, {"2.30", 20}, {"1.90", 12}});
        row(9110, {{"1.10", 6}, {"1.11", 7}, {"1.10", 6}});
        row(9210, {{"1.17", 7}, {"1.18", 8}, {"1.22", 8}, {"1.23", 10}, {"1.17", 7}});
        // Firmware-only reports never bring the meter tabs back.
        row(32856, {{"2.20", 10}, {"1.80", 10}, {"1.74", 8}, {"1.55", 7}, {"1.24", 6}, {"1.25", 7}, {"1.56", 8},
                    {"1.75", 8}, {"2.12", 8}});
        // The same firmware stands here with two counts, 8 as the first report and 6 after 1.01,
        // because the result also depends on what earlier reports removed.
        row(32912, {{"1.02", 8}, {"1.01", 5}, {"1.02", 6}});
        row(6000, {{"1.04", 4}, {"1.05", 5}, {"1.07", 5}, {"1.08", 7}, {"1.04", 4}});
        row(6010, {{"1.07", 5}, {"1.08", 6}, {"1.12", 6}, {"1.13", 8}, {"1.15", 8}, {"1.16", 9}, {"1.27", 9},
                   {"1.28", 10}, {"1.07", 5}});
        row(6020, {{"1.05", 3}, {"1.06", 4}, {"1.05", 3}});
        row(32977, {{"1.06", 12}, {"1.07", 13}, {"1.06", 12}});
        // The mark and the version are varied in turn, so 1.02 gives seven tabs although the lower
        // 1.01 with H2 just gave eight.
        row(33108, {{"1.00 H2", 7}, {"1.01 H2", 8}, {"1.02", 7}, {"1.02 h2", 7}, {"1.05 H2", 8}, {"1.01", 7}});
        row(32936, {{"1.03", 2}, {"1.04", 3}, {"1.03", 2}});
        // These six types share one rule, the upper-case H mark. The version numbers are chosen to
        // mislead: 0.10 with H3 keeps eight tabs and 9.00 without a mark leaves seven.
        for (int type : {32804, 32805, 32806, 32835, 32844, 32851})
            row(type, {{"1.00", 7}, {"1.00 H1", 8}, {"1.00 h1", 7}, {"2.00 H2", 8}, {"0.10 H3", 8}, {"9.00", 7}});
        row(32824, {{"1.26", 8}, {"1.27", 9}, {"1.26", 8}});
        row(32827, {{"1.04", 3}, {"1.05", 4}, {"1.04", 3}});
        row(32846, {{"1.14", 8}, {"1.15", 9}, {"1.14", 8}});
        row(32847, {{"1.17", 8}, {"1.18", 9}, {"1.17", 8}});
        row(32833, {{"1.06", 8}, {"1.07", 9}, {"1.06", 8}});
        row(32828, {{"1.04", 5}, {"1.05", 6}, {"1.04", 5}});
        row(32843, {{"1.11", 8}, {"1.12", 9}, {"1.11", 8}});
        row(32815, {{"1.02", 2}, {"1.03", 3}, {"1.04", 5}, {"1.02", 2}});
        row(32944, {{"1.00", 4}, {"1.01", 5}, {"1.14", 5}, {"1.15", 6}, {"1.00", 4}});
        row(309, {{"2.00", 5}, {"2.01", 6}, {"2.02", 7}, {"2.00", 5}});
        row(32890, {{"1.13", 9}, {"1.14", 10}, {"1.13", 9}});
        row(32943, {{"1.24", 10}, {"1.25", 12}, {"1.24", 10}});
    }

    void versionSteps()
    {
        QFETCH(int, type);
        QFETCH(Steps, steps);
        // A row for a type missing from the list fails here. Without this check
        // walkEveryNamedType() would go on expecting that type to keep all its tabs.
        QVERIFY(typesWithVersionSteps().contains(type));
        sim->setReply(0xEFFD, QByteArray("Kez V") + steps.first().first.toLatin1());
        QPointer<MainPlatform> window = open(type);
        QVERIFY(settle(window));
        for (int i = 0; i < steps.size(); ++i) {
            const QString report = QStringLiteral("Kez V") + steps.at(i).first;
            // Step 0 was the device's answer while the window opened, so only the later ones are
            // delivered.
            if (i > 0)
                QVERIFY(deliver(window, sim, report));
            const int count = steps.at(i).second;
            // The report is the failure message, because the loop runs many steps in one row and
            // the line number alone would not tell which one failed.
            QVERIFY2(tabTitles(window) == ExpectedTabSets::titles(type, count), qPrintable(report));
            QVERIFY2(classesOf(window) == ExpectedTabSets::classes(type, count), qPrintable(report));
        }
    }

    // A report repeated unchanged makes no page and moves no tab; pages that
    // were there before stay the same objects.
    void repeatedReport_data()
    {
        // The rows take different ways in which a report can change tabs: firmware alone, the
        // hardware mark, the IR setting, the mode, solar and the ports.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("119 at 4.02") << 119 << QStringList{"Kez V4.02"};
        QTest::newRow("6000 at 1.06") << 6000 << QStringList{"Kez V1.06"};
        QTest::newRow("32804 with H1") << 32804 << QStringList{"Kez V1.00 H1"};
        QTest::newRow("32804 without mark") << 32804 << QStringList{"Kez V1.00"};
        QTest::newRow("33108 with H2") << 33108 << QStringList{"Kez V1.05 H2"};
        QTest::newRow("9010 automatic IR") << 9010 << QStringList{"Kez V2.30", "Kez V2.30|1|1"};
        QTest::newRow("1201 mode 2") << 1201 << QStringList{"Kez V1.00", "Kez V1.00|1|2"};
        QTest::newRow("32856 solar") << 32856 << QStringList{"Kez V2.12", "Kez V2.12|1|13"};
        QTest::newRow("32912 ports") << 32912 << QStringList{"Kez V1.02", "Kez V1.02|2|5"};
        QTest::newRow("32944 at 1.01") << 32944 << QStringList{"Kez V1.01"};
    }

    void repeatedReport()
    {
        QFETCH(int, type);
        QFETCH(QStringList, reports);
        sim->setReply(0xEFFD, reports.first().toLatin1());
        QPointer<MainPlatform> window = open(type);
        // The build's pages, to compare with after the reports.
        const QList<QPointer<MyDialog>> built = pagesOf(window);
        QVERIFY(settle(window));
        for (int i = 1; i < reports.size(); ++i)
            QVERIFY(deliver(window, sim, reports.at(i)));
        const QStringList titles = tabTitles(window);
        const QList<QPointer<MyDialog>> pages = pagesOf(window);
        // All page children are counted, not just those in tabs, so a page that was made and never
        // put into a tab is noticed too.
        const int children = window->findChildren<MyDialog *>().size();
        QVERIFY(deliver(window, sim, reports.last()));
        QVERIFY(deliver(window, sim, reports.last()));
        QCOMPARE(tabTitles(window), titles);
        // Equal titles would not be enough here: a tab could have been given a new page of the
        // same class. This compares the page objects themselves.
        QCOMPARE(pagesOf(window), pages);
        QCOMPARE(window->findChildren<MyDialog *>().size(), children);
        // A tab that the first report kept is still the build's page.
        for (int i = 0; i < pages.size(); ++i) {
            // Two kinds of tab are left out: one that is not in the built set, where the index is
            // -1, and one whose first page was destroyed by a report, where the guarded pointer is
            // null.
            const int builtIndex = builtTitles(type).indexOf(titles.at(i));
            if (builtIndex >= 0 && built.at(builtIndex))
                QCOMPARE(pages.at(i), built.at(builtIndex));
        }
    }

    // A removed tab's page is destroyed; wanted again, the tab gets a new page.
    void removedPagesDestroyed()
    {
        sim->setReply(0xEFFD, QByteArray("Kez V4.03"));
        QPointer<MainPlatform> window = open(119);
        QVERIFY(settle(window));
        QCOMPARE(window->tabWidget->count(), 6);
        // Index 2 is the first tab that 4.00 takes away and index 5 the last, so both ends of the
        // removed range are watched, with General as the page that must survive.
        QPointer<MyDialog> airConditioner = window->pageAt(2);
        QPointer<MyDialog> energy = window->pageAt(5);
        QPointer<MyDialog> general = window->pageAt(0);
        QVERIFY(deliver(window, sim, QStringLiteral("Kez V4.00")));
        QCOMPARE(window->tabWidget->count(), 2);
        QVERIFY(airConditioner.isNull());
        QVERIFY(energy.isNull());
        QVERIFY(general);
        QVERIFY(deliver(window, sim, QStringLiteral("Kez V4.03")));
        QCOMPARE(window->tabWidget->count(), 6);
        QVERIFY(window->pageAt(5));
        // General is the same object after tabs went and came back, so the window changes its set
        // tab by tab and does not rebuild it.
        QCOMPARE(window->pageAt(0), general.data());
        QCOMPARE(window->findChildren<MyDialog *>().size(), 6);

        // The window's own removal does the same.
        QPointer<MyDialog> time = window->pageAt(3);
        window->removePageTab(3);
        // This runs a deletion that the removal may have deferred; no event loop turns between the
        // call and the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(time.isNull());
        QCOMPARE(window->tabWidget->count(), 5);
    }

    // An inserted tab is wired like a built one: it has the device and its
    // reports reach the window.
    void insertedPagesAreWired()
    {
        // At 1.00 the type has three tabs, and 1.05 is the firmware that brings Logic in as the
        // fourth, index 3.
        sim->setReply(0xEFFD, QByteArray("Kez V1.00"));
        QPointer<MainPlatform> window = open(32827);
        QVERIFY(settle(window));
        QCOMPARE(window->tabWidget->count(), 3);
        QVERIFY(deliver(window, sim, QStringLiteral("Kez V1.05")));
        QCOMPARE(window->tabWidget->count(), 4);
        MyDialog *logic = window->pageAt(3);
        QVERIFY(logic);
        QCOMPARE(logic->info, deviceInfo());
        QCOMPARE(logic->deviceType, 32827);
        // With Logic current, the next report has to reach the window through the inserted page.
        // If that page were not connected, the tab would stay.
        QVERIFY(makeCurrent(window, QStringLiteral("Logic")));
        // Its own read at 1.04 takes it away again; the tab before it becomes current.
        QVERIFY(deliver(window, sim, QStringLiteral("Kez V1.04")));
        QCOMPARE(tabTitles(window), (QStringList{"General", "Digital Outputs", "Time"}));
        QCOMPARE(currentTitle(window), QStringLiteral("Time"));
    }

    // Every device type any table names, through the window and back: opened,
    // read at a low firmware, read at a high one, closed, nothing left behind.
    void walkEveryNamedType()
    {
        const QVector<int> types = ExpectedTabSets::types();
        // The program names no type that the rows do not.
        for (int type : TabSets::namedTypes())
            QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
        // Some classes come in only through reports, so the lists of TabSets and TabUpdates are
        // joined. Each name must create a page that gives the same name back through classOf().
        // The parent on the stack destroys the page at the end of each turn.
        QStringList allClasses = TabSets::pageClasses() + TabUpdates::pageClasses();
        for (const QString &name : qAsConst(allClasses)) {
            QWidget parent;
            QPointer<MyDialog> page = PageRegistry::create(name, &parent);
            QVERIFY2(page, qPrintable(name));
            QCOMPARE(PageRegistry::classOf(page), name);
        }
        for (int type : types) {
            const QByteArray name = QByteArray::number(type);
            // 0.50 lies below every threshold in versionSteps_data(), the lowest of which is 1.01,
            // so each type with steps is cut to its smallest set first.
            sim->setReply(0xEFFD, QByteArray("Kez V0.50"));
            QPointer<MainPlatform> window = open(type);
            QVERIFY2(window, name);
            QVERIFY2(classesOf(window) == ExpectedTabSets::classes(type), name);
            QVERIFY2(settle(window), name);
            // Only the start of the title is compared. The device text is now followed by the
            // firmware from the report, while tabSets() saw the bare device text before one had
            // arrived.
            QVERIFY2(window->windowTitle().startsWith(deviceInfo() + QStringLiteral("(Firmware Version:Kez V0.50,")),
                     name);
            QCOMPARE(window->findChildren<MyDialog *>().size(), window->tabWidget->count());
            // A type without version steps keeps its whole set at any firmware.
            const bool steps = typesWithVersionSteps().contains(type);
            if (!steps)
                QVERIFY2(tabTitles(window) == builtTitles(type), name);
            // A firmware with every feature brings back the built set, in its order.
            QVERIFY2(deliver(window, sim, QStringLiteral("Kez V9.99 H2")), name);
            // For these two the 0.50 report took the meter tabs away, and a report with firmware
            // alone does not bring them back.
            if (type != 32856 && type != 32912) {
                QVERIFY2(tabTitles(window) == builtTitles(type), name);
                QVERIFY2(classesOf(window) == ExpectedTabSets::classes(type), name);
            }
            // The pages are held in guarded pointers before the window closes, so each can be
            // checked afterwards. A page that outlived its window would leave its pointer set.
            QList<QPointer<QObject>> pages;
            for (MyDialog *page : window->findChildren<MyDialog *>())
                pages << page;
            QCOMPARE(pages.size(), window->tabWidget->count());
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(window.isNull(), name);
            for (const QPointer<QObject> &page : qAsConst(pages))
                QVERIFY2(page.isNull(), name);
        }
        QVERIFY(MainPlatform::openWindows().isEmpty());
    }

    // Every page's device combo waits while a job of the page runs: a job
    // keeps the device it started with.
    void deviceCombosWaitForTheJob()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        // With the table emptied first, this row is the only online device. Its info text is
        // deviceInfo(), which is what the search through the combos goes by.
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info) values(1,1,20,600,?)"),
            {deviceInfo()}));
        QStringList allClasses = TabSets::pageClasses() + TabUpdates::pageClasses();
        // A class may be in both lists; one check of it is enough.
        allClasses.removeDuplicates();
        QStringList withCombo;
        for (const QString &name : qAsConst(allClasses)) {
            QWidget parent;
            // The page is used without a null check because walkEveryNamedType() verifies that
            // each of these names creates one.
            MyDialog *page = PageRegistry::create(name, &parent);
            page->setDeviceContext(subnet, device, 600, deviceInfo(), QStringLiteral("ABC"), QString());
            page->updateDeviceList();
            QList<QComboBox *> combos;
            for (QComboBox *combo : page->findChildren<QComboBox *>()) {
                // A page can have combos for other things. Only one that offers the device text
                // counts as a device combo, so the list must be filled by updateDeviceList()
                // before this search.
                if (combo->findText(deviceInfo()) >= 0)
                    combos << combo;
            }
            if (combos.isEmpty())
                continue;
            withCombo << name;
            // The busy flag is set by hand, so no real job or reply is needed. Both directions are
            // checked, since a combo left disabled after the job would be as wrong as one left
            // enabled during it.
            page->setBusy(true);
            for (QComboBox *combo : qAsConst(combos))
                QVERIFY2(!combo->isEnabled(), qPrintable(name));
            page->setBusy(false);
            for (QComboBox *combo : qAsConst(combos))
                QVERIFY2(combo->isEnabled(), qPrintable(name));
        }
        // Pages without a device combo are passed over, so a search that found none at all would
        // pass unnoticed. These four classes must have been among those checked.
        for (const char *family : {"GeneralTemplate0", "DigitalInputTemplate0", "SecurityTemplate0", "LogicTemplate0"})
            QVERIFY2(withCombo.contains(QString::fromLatin1(family)), family);
        // The inserted device is taken out again, so the table is left empty as it was at the
        // start of this test.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
    }
};

// The generated main() runs the slots in the order they are declared.
QTEST_MAIN(TestTabSets)
#include "tst_tabsets.moc"
