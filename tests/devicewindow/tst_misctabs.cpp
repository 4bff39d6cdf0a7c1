// The public scene, RGB, push alarm, remote-control, radar and logic pages,
// the area, scene and sequence pages, the time, temperature, audio, water-meter,
// SMS-to-bus, AC control, floor-heat, energy, meter, RF, door-panel, TRV and
// motion-sensor pages and the light schedule pages, the IR emitter and the key pages, in the
// device window: each opens as itself in every type whose tab set names it,
// and the radar tab's keep-alive follows the tab.
#include "expectedtabsets.h"
#include "radarconfigtemplate0.h"
#include "windowfixture.h"

using namespace WindowFixture;

namespace {

// A tab counts for everyTypeOpensTheRealPage() only if its class is named in this list; tabs of
// other classes are skipped there. The final size check of that test sets two rules. A name may
// stand here only once, because the list counts a repeated name twice while the set of seen names
// holds it once. And a name must occur in the expected tab set of at least one device type, or it
// is never seen and the count falls short.
const QStringList ourClasses{"PublicSceneTemplate0",   "RgbSettingTemplate0",    "PushAlarmTemplate0",
                             "PushAlarmTemplate1",     "RemoteControlTemplate0", "RemoteControlTemplate1",
                             "RemoteControlTemplate2", "RemoteControlTemplate3", "RemoteControlTemplate4",
                             "RadarConfigTemplate0",   "TimeTemplate0",          "TimeTemplate1",
                             "TimeTemplate2",          "TemperatureTemplate0",   "TemperatureTemplate1",
                             "SourceRadioTemplate0",   "WaterMeterTemplate0",    "SMSToSBUSDlg",
                             "ImageSettingTemplate0",  "ImageSettingTemplate1",  "ImageSettingTemplate2", "GeneralTemplate75", "GeneralTemplate5", "GeneralTemplate53", "GeneralTemplate79", "GeneralTemplate55", "GeneralTemplate57", "GeneralTemplate80", "GeneralTemplate51", "GeneralTemplate52", "GeneralTemplate78", "GeneralTemplate84", "GeneralTemplate9",
                             "LogicTemplate11",        "LogicTemplate12",        "LogicTemplate13",
                             "LogicTemplate14",        "LogicTemplate22",        "LogicTemplate23",
                             "LogicTemplate24",        "SceneTemplate0",         "SceneTemplate1",
                             "SceneTemplate2",         "SequenceTemplate0",      "SequenceTemplate1",
                             "SequenceTemplate2",      "AreaTemplate0",          "AreaTemplate1",
                             "AirConditionerTemplate0", "AirConditionerTemplate1", "AirConditionerTemplate2",
                             "AirConditionerTemplate3", "AirConditionerTemplate4", "AirConditionerTemplate5",
                             "AirConditionerTemplate6", "AirConditionerTemplate7", "AirConditionerTemplate8",
                             "AirConditionerTemplate9", "AirConditionerTemplate10",
                             "FloorHeatTemplate0",     "FloorHeatTemplate1",
                             "FloorHeatTemplate2",     "FloorHeatTemplate3",     "FHScheduleTemplate0",
                             "EnergyTemplate0",        "EnergyTemplate1",
                             "EnergyTemplate2",        "MeterParameterTemplate0", "OtherTemplate0",
                             "OtherTemplate1",         "OtherTemplate4",         "OtherTemplate6",
                             "OtherTemplate5",         "OtherTemplate2",         "EnergyMeterTemplate1",
                             "OtherTemplate3",         "EnergyMeterTemplate0",
                             "ACScheduleTemplate0",    "AirFilterScheduleTemplate0", "AirDehumidifierTemplate0",
                             "AirFilterTemplate0",     "AppTemplate0",           "CeilingFanTemplate0",

                             "LightScheduleTemplate0", "LightScheduleTemplate1", "LightScheduleTemplate3",
                             "LightScheduleTemplate6", "LightScheduleTemplate7", "LightScheduleTemplate9",
                             "LightScheduleTemplate2", "LightScheduleTemplate4", "LightScheduleTemplate5", "LightScheduleTemplate8",
                             "IREmitterTemplate0",     "IREmitterTemplate1",     "IREmitterTemplate2",

                             "KeySettingTemplate0",    "LightTemplate0",         "LightTemplate1",
                             "LightTemplate2",         "LightTemplate3",         "LightTemplate4",
                             "LightTemplate5",         "LightTemplate6",         "IRReceiverTemplate0",
                             "IRReceiverTemplate1",    "MoodsExtraTemplate0",    "MoodsExtraTemplate1",
                             "MoodsExtraTemplate2",

                             "IPPortRS232ToSBUSDlg",   "IPPortRS485ToSBUSDlg",   "IPPortSBUSToRS232Dlg",
                             "IPPortSBUSToRS485Dlg",   "IPPortCBUSDlg",

                             "MessageTemplate0",       "MessageTemplate1",       "MessageTemplate2",
                             "MessageTemplate3",       "MessageTemplate4",       "MusicTemplate0",
                             "MusicTemplate1",

                             "DaliControlDlg",         "DaliChannelCommentTemplate0",
                             "DaliChannelCommentTemplate1", "DaliGroupTemplate0", "DaliGroupTemplate1",
                             "DaliParameterDlg",       "DaliCommandDlg",         "DaliSceneDlg",
                             "DeviceStatusTemplate0",  "DeviceStatusTemplate1",

                             "ZigbeeDeviceTemplate0",  "ZigbeeDeviceTemplate1",
                             "ZigbeeSecurityBasicDlg", "ZigbeeSecurityBypassDlg", "ZigbeeLogDlg",

                             "GeneralTemplate13",      "GeneralTemplate14",
                             "GeneralTemplate15",      "GeneralTemplate18",      "GeneralTemplate20",      "GeneralTemplate29",
                             "GeneralTemplate30",      "GeneralTemplate31",      "GeneralTemplate32",
                             "GeneralTemplate33",      "GeneralTemplate35",      "GeneralTemplate36",
                             "GeneralTemplate38",      "GeneralTemplate54",      "GeneralTemplate66",
                             "GeneralTemplate67",      "GeneralTemplate68",      "GeneralTemplate73",
                             "GeneralTemplate76",

                             "GeneralTemplate21",      "GeneralTemplate22",      "GeneralTemplate23",
                             "GeneralTemplate25",      "GeneralTemplate26",      "GeneralTemplate27",
                             "GeneralTemplate28",      "GeneralTemplate4",       "GeneralTemplate39",      "GeneralTemplate41",      "GeneralTemplate43",
                             "GeneralTemplate44",      "GeneralTemplate60",      "GeneralTemplate62",
                             "GeneralTemplate37",      "GeneralTemplate42",
                             "GeneralTemplate45",      "GeneralTemplate77",      "GeneralTemplate16",
                             "GeneralTemplate47",      "GeneralTemplate48",      "GeneralTemplate56",
                             "GeneralTemplate61",      "GeneralTemplate70",      "GeneralTemplate81",
                             "GeneralTemplate46",      "GeneralTemplate69",      "GeneralTemplate72",
                             "GeneralTemplate50",
                             "GeneralTemplate24",      "GeneralTemplate19",
                             "GeneralTemplate6",       "GeneralTemplate40",      "GeneralTemplate49",
                             "GeneralTemplate63",      "GeneralTemplate64",      "GeneralTemplate65",
                             "GeneralTemplate74",
                             "GeneralTemplate7",       "GeneralTemplate8",       "GeneralTemplate59",
                             "GeneralTemplate82",      "GeneralTemplate83"};

// The count runs from the start of the current test, since init() starts a device for each one and
// nothing here clears its requests. That is why the radar test expects 1, then 2, then 3, and not
// a fresh count after each step.
int keepAlives(const SimDevice *sim)
{
    int count = 0;
    for (const QByteArray &datagram : sim->requests()) {
        // The size test comes first so that byte 25 is sure to exist when it is read. Bytes 21 and
        // 22 hold the operation code with its high byte first, 0x20 and 0x24 for the 0x2024 that
        // the radar test sets to Silent. The uchar casts matter for 0xF3: where char is signed,
        // that byte reads as -13 and would not equal 243.
        if (datagram.size() > 26 && uchar(datagram[21]) == 0x20 && uchar(datagram[22]) == 0x24
            && uchar(datagram[16]) == 12 && uchar(datagram[25]) == 0xF3)
            ++count;
    }
    return count;
}

} // namespace

// Qt Test runs private slots as tests, except initTestCase(), which runs once before them, and
// init() and cleanup(), which run around each test. The tests here therefore share neither a
// simulated device nor its list of requests.
class TestMiscTabs : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;

private slots:
    void initTestCase() { setUpOnce(); }
    // The assignment sits inside the check, so a null device fails here, before a test body can
    // use sim.
    void init() { QVERIFY((sim = startDevice(this))); }
    void cleanup() { stopDevice(sim); }

    // Tab i of the window is compared with entry i of the type's expected set. The tabs are read
    // without waiting for a firmware report, which could remove some of them.
    void everyTypeOpensTheRealPage()
    {
        QSet<QString> seen;
        for (int type : ExpectedTabSets::types()) {
            const QStringList classes = ExpectedTabSets::classes(type);
            // A type with none of the listed classes is passed over before a window is built for
            // it.
            if (std::none_of(classes.cbegin(), classes.cend(), [](const QString &c) { return ourClasses.contains(c); }))
                continue;
            QPointer<MainPlatform> window = open(type);
            QVERIFY(window);
            // The loop stops at the shorter of the two, so pageAt() is asked only for tabs that
            // exist. Whole sets are compared by tabSets() in tst_tabsets.cpp.
            for (int i = 0; i < classes.size() && i < window->tabWidget->count(); ++i) {
                if (!ourClasses.contains(classes.at(i)))
                    continue;
                const MyDialog *page = window->pageAt(i);
                // inherits() goes by class name and also accepts a subclass, so the object name is
                // compared as well. The message names class and type because one test function
                // covers many windows.
                QVERIFY2(page && page->inherits(qPrintable(classes.at(i))) && !page->inherits("PlaceholderPage"),
                         qPrintable(QStringLiteral("%1 in %2").arg(classes.at(i)).arg(type)));
                QCOMPARE(page->objectName(), classes.at(i));
                seen << classes.at(i);
            }
            window->close();
            // Deferred deletes normally wait for the event loop. Asking for that event type by
            // name runs them now, so closed windows do not pile up while the loop goes through the
            // types.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(seen.size(), ourClasses.size());
    }

    void radarKeepAliveFollowsTheTab()
    {
        // This is set before the window opens, so it already holds for the first 0x2024 request.
        // The test counts requests, not replies.
        sim->setBehaviour(0x2024, SimDevice::Behaviour::Silent);
        // 0x80BA is 32954, which tst_tabsets.cpp lists among the types that keep every tab at any
        // firmware. The radar index and the plain page pointer below therefore stay valid once the
        // firmware report is in.
        QPointer<MainPlatform> window = open(0x80BA);
        QVERIFY(settle(window));
        const int radar = window->findPageTab(QStringLiteral("Radar Config"));
        QVERIFY(radar >= 0);
        auto *page = qobject_cast<RadarConfigTemplate0 *>(window->pageAt(radar));
        QVERIFY(page);
        QVERIFY(!page->keepAliveActive());
        window->tabWidget->setCurrentIndex(radar);
        // There is no wait before this check, so the tab switch itself must start the keep-alive.
        QVERIFY(page->keepAliveActive());
        QTRY_COMPARE(keepAlives(sim), 1);
        // Then one every ten seconds while the tab stays.
        QTest::qWait(8000);
        // The first request was seen at about 0 s. It must still be the only one at 8 s, and the
        // next line gives the second until 12 s, which puts the ten-second period between those
        // two limits.
        QCOMPARE(keepAlives(sim), 1);
        QTRY_COMPARE_WITH_TIMEOUT(keepAlives(sim), 2, 4000);
        window->tabWidget->setCurrentIndex(0);
        // Leaving the tab must stop the keep-alive at once, just as entering it started it.
        QVERIFY(!page->keepAliveActive());
        QVERIFY(settle(window));
        window->tabWidget->setCurrentIndex(radar);
        // Coming back sends a request on entry, as the first visit did. It has the default five
        // seconds to arrive, less than one period.
        QTRY_COMPARE(keepAlives(sim), 3);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// QTEST_MAIN supplies main() and the application object that must exist before a widget is made.
QTEST_MAIN(TestMiscTabs)
#include "tst_misctabs.moc"
