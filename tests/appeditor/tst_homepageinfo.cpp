// The homepage information pages over one address (equipment, lights,
// health sensors, security sensors) and the water manager's page: what an entry shows, what a
// save writes and keeps, and what it refuses; the equipment list's ids.
#include "addressinfopage.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "homepageenergymeter.h"
#include "homepagelist.h"
#include "homepagesecurity.h"
#include "homepagesensorinformation.h"
#include "securitypindialogs.h"
#include "homepagewatermanagerinformation.h"
#include "homepageweatherstation.h"
#include "projectplatform.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "pagefixture.h"
#include "testenv.h"
#include "tiles.h"
#include "workingschema.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Reads the work database by its file name instead of through a page, so a check sees what was
// really stored. The expected texts show the form: columns joined by |, rows by a newline, a null
// as nothing between two bars, and an empty string when the table has no matching row.
QString sql(const QString &statement)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(), statement);
}

// The pages that share AddressInfoPage. One data-driven test runs over all three, so the kind has
// to travel as a test data column.
enum class Kind { Equipment, Light, HealthSensor };

// The switch has no default label, so a compiler can warn when a new kind is not handled.
// HealthSensor leaves the switch and is built by the last return, which gives every path a value.
std::unique_ptr<AddressInfoPage> makePage(Kind kind)
{
    switch (kind) {
    case Kind::Equipment:
        return std::make_unique<PageHomepageEquipmentInformation>(QStringLiteral("Equipment Information"),
                                                                   QStringLiteral("Equipment Information"));
    case Kind::Light:
        return std::make_unique<PageHomepageLightingInformation>(QStringLiteral("Homepage Light Information"),
                                                                  QStringLiteral("Homepage Light Information"));
    case Kind::HealthSensor:
        break;
    }
    return std::make_unique<PageHomepageHealthSensorInformation>(QStringLiteral("Health Sensor Information"),
                                                                  QStringLiteral("Health Sensor Information"));
}

// Takes the first argument of the newest signal. With no signal it gives a null string, which
// compares equal to an empty one; a test that must tell silence from an empty message has to look
// at the spy itself.
QString lastMessage(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().first().toString();
}

using Sensor = PageHomepageSensorInformation;

// The page must be shown before it is entered, because an entry on a hidden page changes nothing.
// The caller owns the page, and an id without a stored row gives the form of a new sensor.
std::unique_ptr<Sensor> enteredSensorPage(const char *sensorId)
{
    auto page = std::make_unique<Sensor>(QStringLiteral("Sensor Information"), QStringLiteral("Sensor Information"));
    page->show();
    page->slotsPageEnter(QLatin1String(sensorId), QStringLiteral("0"));
    return page;
}

// What a sensor page shows: type and channel positions, the zone text, which
// choice is selected and the two choice texts, and which of the zone field,
// the channel list and the contact row are shown ("zone", "list", "contact").
QString shownSensor(const Sensor &page)
{
    // The first five parts are always present, so "1 0 5 first NO/NC zone contact" reads as type
    // position 1, channel position 0, zone text 5. An empty zone text leaves two spaces in a row,
    // which the expected strings must repeat.
    QStringList shown{QString::number(page.typeList()->currentIndex()),
                      QString::number(page.channelList()->currentIndex()), page.channelEdit()->text(),
                      page.firstChoice()->isChecked() ? QStringLiteral("first")
                                                      : page.secondChoice()->isChecked() ? QStringLiteral("second")
                                                                                         : QStringLiteral("none"),
                      page.firstChoice()->text() + QLatin1Char('/') + page.secondChoice()->text()};
    // isHidden looks at the widget's own state and not at its parents, so the answer stays the
    // same after the whole page has been hidden.
    if (!page.channelEdit()->isHidden())
        shown << QStringLiteral("zone");
    if (!page.channelList()->isHidden())
        shown << QStringLiteral("list");
    // Counts how many of the row's three widgets are shown. Three is the whole row and zero adds
    // nothing; one or two add a text that no expected string contains, so a half-hidden row fails
    // the comparison.
    const int contact = int(!page.contactLabel()->isHidden()) + int(!page.firstChoice()->isHidden())
                        + int(!page.secondChoice()->isHidden());
    if (contact == 3)
        shown << QStringLiteral("contact");
    else if (contact > 0)
        shown << QStringLiteral("part of the contact row");
    return shown.join(QLatin1Char(' '));
}

} // namespace

// Test data columns and QFETCH keep their values in a QVariant, which needs the type registered.
// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)
using FieldTexts = QMap<int, QString>;
// The alias is needed because the comma in QMap<int, QString> would split the argument of this
// macro, and of QFETCH as well.
Q_DECLARE_METATYPE(FieldTexts)

class TestHomepageInfo : public QObject
{
    Q_OBJECT

    QString home;
    // Grows by one before every test function and every data row, and numbers the database files.
    int round = 0;

private slots:
    // Runs once before all tests. The returned path is kept because init builds each database's
    // file name from it.
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    // Qt Test calls this before each test function and again for each data row, so every case
    // starts on its own file: work1.db3, work2.db3 and so on. No case sees rows another one left.
    // The server alias Main is there for the weather station tests, which expect it to be
    // exchanged with its address. If a check fails here, the test function that follows is not
    // run.
    void init()
    {
        ++round;
        TestEnv::openProgramDatabase(QStringLiteral("%1/work%2.db3").arg(home).arg(round));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_server_ip(alias, ip) values('Main', '127.0.0.9')")));
    }

    // Closes the last database opened; it runs once, after all tests.
    void cleanupTestCase()
    {
        workDatabase.close();
    }

    // Each row names a page, the icon to choose, the icon a new entry shows, a query over the
    // page's table and the one row that query must give after the save. The typed values are the
    // same for all three pages, so the differences lie in the columns.
    void addressPagesSaveTheirRow_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("defaultIcon");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("row");
        QTest::newRow("equipment") << Kind::Equipment << "appliance_7_s" << "appliance_0_s"
                                   << "select appliance_id, appliance_remark, subnet_id, device_id, channel, "
                                      "appliance_image_name, brightness, original_type, room_id from tbl_project_appliance"
                                   << "4|Pump|1|2|3|appliance_7_s|0|0|0";
        // Only the on icon is chosen in the test; light_05_off in the row is derived from it
        // during the save. Light type, brightness and the other numbers without a field are stored
        // as 0, and version stays empty, which gives the two bars side by side.
        QTest::newRow("light") << Kind::Light << "light_05_on" << "light_01_on"
                               << "select light_id, light_type, light_remark, subnet_id, device_id, channel, "
                                  "icon_name_of_light_on, icon_name_of_light_off, brightness, us_id, fade, rgb, "
                                  "original_type, version, room_id from tbl_project_light"
                               << "4|0|Pump|1|2|3|light_05_on|light_05_off|0|0|0|0|0||0";
        // This page has neither an icon tile nor a channel field, so both icon columns are empty
        // and its query asks for no channel.
        QTest::newRow("health sensor") << Kind::HealthSensor << "" << ""
                                       << "select health_sensor_id, health_sensor_remark, subnet_id, device_id, room_id "
                                          "from tbl_project_health_sensor"
                                       << "4|Pump|1|2|0";
    }

    // Follows one new entry through its life: entered while hidden, entered while shown, refused
    // twice at most, saved, and entered again. The id 4 has no row at first, so the save has to
    // insert one.
    void addressPagesSaveTheirRow()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, icon);
        QFETCH(QString, defaultIcon);
        QFETCH(QString, query);
        QFETCH(QString, row);
        std::unique_ptr<AddressInfoPage> page = makePage(kind);
        // Hidden, an entry does nothing.
        page->nameEdit()->setText(QStringLiteral("typed"));
        page->slotsPageEnter(QStringLiteral("4"), QStringLiteral("0"));
        QCOMPARE(page->nameEdit()->text(), QStringLiteral("typed"));
        page->show();
        // The same entry on a visible page clears the typed text, since there is no row 4 yet, and
        // sets the icon to the page's default.
        page->slotsPageEnter(QStringLiteral("4"), QStringLiteral("0"));
        QCOMPARE(page->nameEdit()->text(), QString());
        // A page without a tile returns null here; it is compared as an empty name, which matches
        // the empty column of its data row.
        QCOMPARE(page->iconTile() ? page->iconTile()->iconName() : QString(), defaultIcon);
        QCOMPARE(page->channelEdit() != nullptr, kind != Kind::HealthSensor);

        // The pages send messages and page changes through the shared busSocket, so the spies
        // listen there. They are created after the entries and count only what the save attempts
        // send.
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        // signalsPageIdChanged is overloaded, so the version with four strings has to be picked by
        // its argument types.
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        page->nameEdit()->setText(QStringLiteral("Pump"));
        page->subnetEdit()->setText(QStringLiteral("1"));
        // Real key presses go through the field's input handling. Typing 256 must end as 255; a
        // field that only refused the last digit would be left with 25.
        QTest::keyClicks(page->deviceEdit(), QStringLiteral("256"));
        QCOMPARE(page->deviceEdit()->text(), QStringLiteral("255"));
        page->deviceEdit()->setText(QStringLiteral("2"));
        if (page->channelEdit()) {
            // A channel of 0 counts as missing. Name, subnet and device are valid at this point,
            // so the channel alone causes the refusal.
            page->channelEdit()->setText(QStringLiteral("0"));
            page->pushButtonSave_clicked();
            QCOMPARE(lastMessage(messages), QStringLiteral("Please input the complete content!"));
            page->channelEdit()->setText(QStringLiteral("3"));
        }
        // With the other fields valid, only the cleared name can stop this save. After it neither
        // a page change nor a row may exist, which covers the channel refusal above as well.
        page->nameEdit()->clear();
        page->pushButtonSave_clicked();
        QCOMPARE(lastMessage(messages), QStringLiteral("Please input the complete content!"));
        QVERIFY(pages.isEmpty());
        QCOMPARE(sql(query), QString());

        page->nameEdit()->setText(QStringLiteral("Pump"));
        if (page->iconTile())
            page->iconTile()->setIconName(icon);
        page->pushButtonSave_clicked();
        QCOMPARE(sql(query), row);
        // Exactly one page change is expected although Save was pressed up to three times, because
        // a refused save stays on the page.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().at(0).toString(), QStringLiteral("Homepage Setting"));
        QCOMPARE(pages.first().at(2).toString(), QStringLiteral("0"));
        QCOMPARE(pages.first().at(3).toString(), QStringLiteral("0"));

        // Entered again, the row comes back.
        page->slotsPageEnter(QStringLiteral("4"), QStringLiteral("0"));
        QCOMPARE(page->nameEdit()->text(), QStringLiteral("Pump"));
        QCOMPARE(page->deviceEdit()->text(), QStringLiteral("2"));
        QCOMPARE(page->iconTile() ? page->iconTile()->iconName() : QString(), icon);
    }

    // The save of an existing row must be a real update. Brightness 40 and original type 5 have no
    // field on the page, and a row written anew would hold 0 in both, as the new entries of the
    // test before do.
    void savesKeepWhatTheyDoNotEdit()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_appliance(appliance_id, appliance_remark, subnet_id, device_id, channel, "
            "appliance_image_name, brightness, original_type, room_id) values (2, 'Old', 1, 1, 1, 'appliance_3_s', 40, 5, 0)")));
        // A light of another kind of the same id is not this page's.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id, light_type, light_remark, rgb, room_id) values (2, 0, 'Colour', 2, 0)")));
        // Loads row 2, changes only the name and saves, so every other value has to come through
        // the save unchanged.
        auto equipment = makePage(Kind::Equipment);
        equipment->show();
        equipment->slotsPageEnter(QStringLiteral("2"), QStringLiteral("0"));
        QCOMPARE(equipment->nameEdit()->text(), QStringLiteral("Old"));
        QCOMPARE(equipment->iconTile()->iconName(), QStringLiteral("appliance_3_s"));
        PageFixture::typeInto(equipment->nameEdit(), QStringLiteral("New"));
        equipment->pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select appliance_remark, brightness, original_type from tbl_project_appliance")),
                 QStringLiteral("New|40|5"));
        // The light page is entered with the id of the row whose rgb is 2. An empty name shows
        // that the lookup uses more than the id.
        auto light = makePage(Kind::Light);
        light->show();
        light->slotsPageEnter(QStringLiteral("2"), QStringLiteral("0"));
        QCOMPARE(light->nameEdit()->text(), QString());
    }

    // The cases cover a name that ends in on, a name without it, and a name that holds it twice.
    void offIconsFollowTheOnIcon_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::newRow("numbered") << "light_05_on" << "light_05_off";
        QTest::newRow("no on") << "lamp" << "lamp";
        // The name is cut at the first "on" and "off" is put there. In onyx_on that is the very
        // start, so nothing else of the name is left; in light_05_on the part light_05_ stands
        // before it and is kept.
        QTest::newRow("first on") << "onyx_on" << "off";
    }

    // The function is static, so the rule can be checked without a page or a stored row.
    void offIconsFollowTheOnIcon()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        QCOMPARE(AddressInfoPage::offIconOf(on), off);
    }

    // The stored type and the list position differ: types 1, 2 and 3 show as positions 0, 1 and 2,
    // while 0, 4 and an empty type fall back to position 0. For position 0 the channel is picked
    // from a list, and channel n shows as position n - 1. The other two show the channel as a
    // number in the zone field and leave the list at 0.
    void sensorRowsLoadAndSaveAsTheirKind_data()
    {
        QTest::addColumn<QString>("stored");   // sensor_type, channel, condition
        QTest::addColumn<QString>("shown");
        // The same three after an untouched Save: as they stood, also where
        // the form cannot show them (a channel past the list, a kind it
        // does not know).
        QTest::addColumn<QString>("saved");
        // Channel 3 becomes position 2, the one whose choices read NO MOVE/MOVE instead of NO/NC.
        // Condition 1 selects the second choice for this type.
        QTest::newRow("10F, motion") << "1, 3, 1" << "0 2  second NO MOVE/MOVE list contact" << "1|3|1";
        QTest::newRow("10F, CH2 open") << "1, 2, 0" << "0 1  first NO/NC list contact" << "1|2|0";
        QTest::newRow("10F, channel 0") << "1, 0, 0" << "0 0  first NO/NC list contact" << "1|0|0";
        // Channel 9 has no place in the list, so the form shows position 0. The save must still
        // write 9: a value the form could not show is replaced only after the user changes it.
        QTest::newRow("10F, channel past the list") << "1, 9, 1" << "0 0  second NO/NC list contact" << "1|9|1";
        QTest::newRow("type 0") << "0, 2, 1" << "0 1  second NO/NC list contact" << "0|2|1";
        QTest::newRow("type 4") << "4, 3, 0" << "0 2  first NO MOVE/MOVE list contact" << "4|3|0";
        // Three nulls show as the first type, first channel and first choice, yet they are saved
        // as they were, which the query prints as two bars with nothing around them.
        QTest::newRow("empty values") << "null, null, null" << "0 0  first NO/NC list contact" << "||";
        // For a dry contact the condition runs the other way: 1 selects the first choice and 0 the
        // second. With type 1, condition 0 selects the first.
        QTest::newRow("dry, open") << "2, 5, 1" << "1 0 5 first NO/NC zone contact" << "2|5|1";
        QTest::newRow("dry, closed") << "2, 6, 0" << "1 0 6 second NO/NC zone contact" << "2|6|0";
        // The contact row is hidden for this type, but the condition is still loaded into the
        // choices and written back.
        QTest::newRow("zigbee") << "3, 12, 1" << "2 0 12 first NO/NC zone" << "3|12|1";
    }

    // Loads a stored sensor, compares the form, then saves without touching anything. It guards
    // against a save that turns the form's fallback positions into stored values.
    void sensorRowsLoadAndSaveAsTheirKind()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        // Two sensors share the id 4, one in room 0 and one in room 3, with different values in
        // every other column. A load or an update that looked only at the id would pick or change
        // the wrong one. The stored column is a piece of SQL and takes the place of %1.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_sensor(sensor_id, room_id, subnet_id, device_id, sensor_remark, icon_name, "
            "sensor_type, channel, condition) values (4, 0, 1, 2, 'Hall', 'sensor_04', %1), "
            "(4, 3, 9, 9, 'Other room', 'sensor_02', 2, 7, 1)").arg(stored)));
        auto page = enteredSensorPage("4");
        QCOMPARE(page->nameEdit()->text(), QStringLiteral("Hall"));
        QCOMPARE(page->iconTile()->iconName(), QStringLiteral("sensor_04"));
        // Subnet 1 and device 2 are joined into one text, so a single comparison covers both
        // fields.
        QCOMPARE(page->subnetEdit()->text() + page->deviceEdit()->text(), QStringLiteral("12"));
        QCOMPARE(shownSensor(*page), shown);

        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        page->pushButtonSave_clicked();
        QCOMPARE(lastMessage(messages), QString());
        QCOMPARE(sql(QStringLiteral("select sensor_id, sensor_remark, subnet_id, device_id, icon_name, sensor_type, "
                                    "channel, condition from tbl_project_sensor where room_id = 0")),
                 QStringLiteral("4|Hall|1|2|sensor_04|") + saved);
        // The sensor of the other room must come out of the save exactly as it went in.
        QCOMPARE(sql(QStringLiteral("select sensor_id, sensor_remark, subnet_id, device_id, icon_name, sensor_type, "
                                    "channel, condition from tbl_project_sensor where room_id = 3")),
                 QStringLiteral("4|Other room|9|9|sensor_02|2|7|1"));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first(), (QVariantList{"Homepage Setting", "Homepage Setting", "0", "0"}));
    }

    // The type column is a list position, so position 1 is stored as sensor type 2. An empty row
    // text means that the save must be refused and nothing stored.
    void sensorSaveChecksItsKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("typed");   // name, subnet, device, zone
        QTest::addColumn<QString>("row");         // empty: refused
        // Reading the row: id 7, type 2, the name, subnet 1, device 2, zone 5, the default icon,
        // condition 0 for the second choice, and room 0.
        QTest::newRow("dry, closed") << 1 << QStringList{"Door", "1", "2", "5"} << "7|2|Door|1|2|5|sensor_01|0|0";
        QTest::newRow("no name") << 1 << QStringList{"", "1", "2", "5"} << "";
        QTest::newRow("subnet 0") << 1 << QStringList{"Door", "0", "2", "5"} << "";
        QTest::newRow("no device") << 1 << QStringList{"Door", "1", "", "5"} << "";
        QTest::newRow("dry, no zone") << 1 << QStringList{"Door", "1", "2", ""} << "";
        // A zone of 0 is refused in the same way as an empty one.
        QTest::newRow("zigbee, zone 0") << 2 << QStringList{"Door", "1", "2", "0"} << "";
        QTest::newRow("zigbee") << 2 << QStringList{"Door", "1", "2", "9"} << "7|3|Door|1|2|9|sensor_01|0|0";
        // Position 0 takes its channel from the list and not from the zone field. The list stands
        // at position 0, which is stored as channel 1, so an empty zone is no reason to refuse,
        // and the 5 typed in the next case is ignored.
        QTest::newRow("10F, no zone") << 0 << QStringList{"Door", "1", "2", ""} << "7|1|Door|1|2|1|sensor_01|0|0";
        QTest::newRow("10F, a zone typed") << 0 << QStringList{"Door", "1", "2", "5"} << "7|1|Door|1|2|1|sensor_01|0|0";
        QTest::newRow("10F, no device") << 0 << QStringList{"Door", "1", "0", ""} << "";
    }

    // Enters an id without a row, sets the type, fills the fields and saves once. The data row
    // decides whether this must end in an inserted sensor or in a message with nothing stored.
    void sensorSaveChecksItsKind()
    {
        QFETCH(int, type);
        QFETCH(QStringList, typed);
        QFETCH(QString, row);
        auto page = enteredSensorPage("7");
        // A new sensor starts as a dry contact, normally closed.
        QCOMPARE(page->nameEdit()->text(), QString());
        QCOMPARE(page->iconTile()->iconName(), QStringLiteral("sensor_01"));
        QCOMPARE(shownSensor(*page), QStringLiteral("1 0  second NO/NC zone contact"));

        // The type is set first because changing it rearranges the form and selects a choice
        // again; the texts typed afterwards are what the save sees.
        page->typeList()->setCurrentIndex(type);
        page->nameEdit()->setText(typed.at(0));
        page->subnetEdit()->setText(typed.at(1));
        page->deviceEdit()->setText(typed.at(2));
        page->channelEdit()->setText(typed.at(3));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        page->pushButtonSave_clicked();
        const QString query = QStringLiteral("select sensor_id, sensor_type, sensor_remark, subnet_id, device_id, channel, "
                                             "icon_name, condition, room_id from tbl_project_sensor");
        QCOMPARE(sql(query), row);
        // A refusal shows the message, stays on the page and keeps the typed name, so the user can
        // complete the entry. A save that succeeds sends no message and exactly one page change.
        if (row.isEmpty()) {
            QCOMPARE(lastMessage(messages), QStringLiteral("Please input the complete content!"));
            QVERIFY(pages.isEmpty());
            QCOMPARE(page->nameEdit()->text(), typed.at(0));
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first(), (QVariantList{"Homepage Setting", "Homepage Setting", "0", "0"}));
        }
    }

    // Drives the two lists and the choices one after another. Each step starts from the form the
    // step before left, so the steps cannot be reordered without new expected texts.
    void sensorChoicesFollowTypeAndChannel()
    {
        auto page = enteredSensorPage("7");
        // One change and the form expected after it. A null list stands for a click on the second
        // choice, and index is not used then.
        struct Step
        {
            QComboBox *list;
            int index;
            const char *shown;
        };
        // A channel change swaps the captions but keeps the choice: second stays selected from
        // MOVE to NC. A type change selects the choice anew: first for positions 0 and 2, second
        // for position 1. The channel position 1 set in the fourth step survives all the type
        // changes after it.
        const Step steps[] = {
            {page->typeList(), 0, "0 0  first NO/NC list contact"},
            {page->channelList(), 2, "0 2  first NO MOVE/MOVE list contact"},
            {nullptr, 0, "0 2  second NO MOVE/MOVE list contact"},   // the installer picks MOVE
            {page->channelList(), 1, "0 1  second NO/NC list contact"},
            {page->typeList(), 2, "2 1  first NO/NC zone"},
            {page->typeList(), 1, "1 1  second NO/NC zone contact"},
            {page->typeList(), 0, "0 1  first NO/NC list contact"},
        };
        for (const Step &step : steps) {
            if (step.list)
                step.list->setCurrentIndex(step.index);
            else
                page->secondChoice()->click();
            QCOMPARE(shownSensor(*page), QLatin1String(step.shown));
        }
        // The captions are compared letter by letter, including the space that ends the dry
        // contact caption. The list holds every label on the page, whether shown or hidden.
        QStringList captions;
        for (const QtMaterialLabel *label : page->findChildren<QtMaterialLabel *>())
            captions << label->text();
        QVERIFY(captions.contains(QStringLiteral("Zone NO")));
        QVERIFY(captions.contains(QStringLiteral("Dry Contact Type ")));
        QVERIFY(!captions.contains(QStringLiteral("Channel NO")));
        // Only the two lists drive the form.
        page->comboBoxChange(1);
        QCOMPARE(shownSensor(*page), QStringLiteral("0 1  first NO/NC list contact"));
        // Address and zone fields stop at 255.
        for (QtMaterialLineEdit *field : {page->deviceEdit(), page->channelEdit()}) {
            QTest::keyClicks(field, QStringLiteral("999"));
            QCOMPARE(field->text(), QStringLiteral("255"));
        }
        // Hidden, an entry changes nothing.
        page->hide();
        // A working entry would bring back the new sensor's form, with type position 1 and an
        // empty zone. The text still shows type 0, channel position 1 and the 255 typed just
        // before.
        page->slotsPageEnter(QStringLiteral("7"), QStringLiteral("0"));
        QCOMPARE(shownSensor(*page), QStringLiteral("0 1 255 first NO/NC list contact"));
    }

    // With a stored sensor the save has to update; without one it has to insert. Both ways must
    // cope with a database that refuses.
    void sensorFailedSaveLosesNothing_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("update") << true;
        QTest::newRow("insert") << false;
    }

    // Makes the database refuse every write to the sensor table, then saves. The stored row must
    // stay as it was, the page must stay open, and the typed texts must still be there for another
    // try.
    void sensorFailedSaveLosesNothing()
    {
        QFETCH(bool, stored);
        if (stored)
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_sensor(sensor_id, room_id, subnet_id, device_id, sensor_remark, icon_name, "
                "sensor_type, channel, condition) values (4, 0, 1, 2, 'Hall', 'sensor_04', 2, 5, 1)")));
        // raise(abort) makes SQLite fail the statement and undo its changes. Both triggers are
        // always created, so the save fails whichever statement it uses. They have to come after
        // the sensor is inserted, since the first one would stop that insert too.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger noinsert before insert on tbl_project_sensor begin select raise(abort, 'no'); end")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger noupdate before update on tbl_project_sensor begin select raise(abort, 'no'); end")));
        auto page = enteredSensorPage("4");
        PageFixture::typeInto(page->nameEdit(), QStringLiteral("Porch"));
        PageFixture::typeInto(page->subnetEdit(), QStringLiteral("3"));
        PageFixture::typeInto(page->deviceEdit(), QStringLiteral("4"));
        PageFixture::typeInto(page->channelEdit(), QStringLiteral("6"));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        page->pushButtonSave_clicked();
        QCOMPARE(lastMessage(messages), QStringLiteral("Failed to save!"));
        // The failure caused on purpose is named here, an update or an insert depending on the
        // data row; the result must be empty, so no other SQL failure may remain.
        QCOMPARE(TestEnv::unexpectedSqlFailures(stored ? QStringLiteral("in: update tbl_project_sensor")
                                                       : QStringLiteral("in: insert into tbl_project_sensor")),
                 QString());
        QVERIFY(pages.isEmpty());
        // The old values, or no row at all, show that nothing of the new name and address was
        // written.
        QCOMPARE(sql(QStringLiteral("select sensor_id, sensor_remark, subnet_id, device_id, channel, condition "
                                    "from tbl_project_sensor")),
                 stored ? QStringLiteral("4|Hall|1|2|5|1") : QString());
        QCOMPARE(page->nameEdit()->text(), QStringLiteral("Porch"));
        QCOMPARE(page->channelEdit()->text(), QStringLiteral("6"));
    }

    // Goes from a tile in the security page's sensor list to the sensor page itself. The sensor in
    // room 5 takes part only through its id.
    void sensorTilesOpenTheSensorPage()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_sensor(sensor_id, room_id, subnet_id, device_id, sensor_remark, icon_name, "
            "sensor_type, channel, condition) values (1, 0, 1, 2, 'Hall', 'sensor_04', 3, 8, 0), "
            "(3, 5, 1, 2, 'Elsewhere', 'sensor_01', 2, 1, 0)")));
        // The window has to exist before a tile is pressed: the tile only asks for a page, and the
        // test then looks for that page in this window.
        ProjectPlatform window;
        window.show();
        PageHomepageSecurity security;
        security.loadFromProject(0);
        struct Press
        {
            int kind;
            int id;
            const char *entered;   // sensor id, then the name shown
        };
        // The add tile takes the first id no room uses.
        const Press presses[] = {{ManagerItem::Sensor, 1, "1 Hall"}, {ManagerItem::AddTile, 0, "2 "}};
        for (const Press &press : presses) {
            security.sensors()->slotsEdit(press.kind, press.id);
            // The cast gives null when another kind of page is on show, and the next check then
            // ends the test before the pointer is used.
            auto *page = qobject_cast<Sensor *>(window.visiblePage());
            QVERIFY(page);
            QVERIFY(!page->inherits("ProjectPlaceholderPage"));
            QCOMPARE(page->objectName(), QStringLiteral("PageHomepageSensorInformation"));
            QCOMPARE(QString::number(page->entryId()) + QLatin1Char(' ') + page->nameEdit()->text(),
                     QLatin1String(press.entered));
        }
    }

    // Equipment ids are counted per room: room 0 holds 1 and 3, so its next free id is 2 even
    // though room 5 has an appliance 2. The sensors' add tile, in contrast, respects the ids of
    // all rooms.
    void equipmentIdsAreTheHomepagesOwn()
    {
        for (const auto &row : {QPair<int, int>{1, 0}, {3, 0}, {2, 5}})
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_appliance(appliance_id, appliance_remark, "
                                                        "appliance_image_name, room_id) values (?, 'x', 'appliance_0_s', ?)"),
                                         {row.first, row.second}));
        PageHomepageEquipment list;
        list.loadFromProject(0);
        QCOMPARE(list.tiles().size(), 3);   // two entries and the add tile
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        // Three edits are asked for, but only the first two may open a page. The last has the kind
        // Light, which this list must ignore although an appliance with id 3 exists.
        list.slotsEdit(ManagerItem::AddTile, 0);
        list.slotsEdit(ManagerItem::Appliance, 3);
        list.slotsEdit(ManagerItem::Light, 3);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).at(0).toString(), QStringLiteral("Equipment Information"));
        QCOMPARE(pages.at(0).at(2).toString(), QStringLiteral("2"));
        QCOMPARE(pages.at(1).at(2).toString(), QStringLiteral("3"));
        // Only appliance 3 of room 0 goes. Appliance 2 of room 5 is not part of this list and must
        // remain.
        list.slotsDelete(ManagerItem::Appliance, 3);
        QCOMPARE(sql(QStringLiteral("select appliance_id, room_id from tbl_project_appliance order by room_id, appliance_id")),
                 QStringLiteral("1|0\n2|5"));
    }

    // Enters the same id twice, first without a row for the defaults and then with one, so the
    // second entry also has to replace every default.
    void waterManagerShowsItsRow()
    {
        PageHomepageWaterManagerInformation page(QStringLiteral("Water Manager Information"),
                                                 QStringLiteral("Water Manager Information"));
        page.show();
        // The type is moved away from its default first; otherwise the check for position 0 would
        // pass even if the entry never set it.
        page.typeBox->setCurrentIndex(1);
        page.slotsPageEnter(QStringLiteral("1"), QStringLiteral("0"));
        QCOMPARE(page.typeBox->currentIndex(), 0);
        const QStringList defaults{page.unitEdit->text(), page.minCapacityEdit->text(), page.maxCapacityEdit->text(),
                                   page.minValueEdit->text(), page.maxValueEdit->text()};
        QCOMPARE(defaults, (QStringList{"L", "0", "1000", "0", "10"}));
        // The stored tank type 2 shows as list position 1. The maximum columns stand before the
        // minimum ones in this insert, while the form is read minimum first.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_water_manager(water_manager_id, water_manager_remark, water_meter_subnet_id, "
            "water_meter_device_id, water_meter_channel, water_tank_subnet_id, water_tank_device_id, water_tank_channel, "
            "water_tank_type, water_tank_unit, water_tank_max_capacity, water_tank_min_capacity, water_tank_max_value, "
            "water_tank_min_value, room_id) values (1, 'Well', 1, 2, 0, 3, 4, 5, 2, 'm3', 1000, 10, 20, 4, 0)")));
        page.slotsPageEnter(QStringLiteral("1"), QStringLiteral("0"));
        QCOMPARE(page.nameEdit->text(), QStringLiteral("Well"));
        // The meter's address holds a 0: shown empty.
        QCOMPARE(page.addresses[PageHomepageWaterManagerInformation::Meter].subnet->text(), QString());
        QCOMPARE(page.addresses[PageHomepageWaterManagerInformation::Tank].channel->text(), QStringLiteral("5"));
        QCOMPARE(page.typeBox->currentIndex(), 1);
        const QStringList tank{page.unitEdit->text(), page.minCapacityEdit->text(), page.maxCapacityEdit->text(),
                               page.minValueEdit->text(), page.maxValueEdit->text()};
        // Stored ranges come back with one decimal, so 10 reads 10.0, while the defaults for a new
        // entry are shown without one.
        QCOMPARE(tank, (QStringList{"m3", "10.0", "1000.0", "4.0", "20.0"}));
    }

    // Some limits act at once when the text changes, others only when editing ends. setText does
    // not emit editingFinished, so the test emits it by hand wherever the second sort is meant.
    void waterManagerCorrectsItsRanges()
    {
        PageHomepageWaterManagerInformation page(QStringLiteral("Water Manager Information"),
                                                 QStringLiteral("Water Manager Information"));
        page.show();
        page.slotsPageEnter(QStringLiteral("1"), QStringLiteral("0"));
        // For type position 0 the value may go up to 10, and 10.5 is pulled back as soon as it is
        // set.
        page.maxValueEdit->setText(QStringLiteral("10.5"));
        QCOMPARE(page.maxValueEdit->text(), QStringLiteral("10"));
        // The second type brings its own value range, 4 to 20, and puts both ends into the fields.
        page.typeBox->setCurrentIndex(1);
        QCOMPARE(page.minValueEdit->text(), QStringLiteral("4"));
        QCOMPARE(page.maxValueEdit->text(), QStringLiteral("20"));
        page.maxValueEdit->setText(QStringLiteral("21"));
        QCOMPARE(page.maxValueEdit->text(), QStringLiteral("20"));
        // The minimum is corrected only when editing ends, which lets a user pass through a low
        // number while typing. Here 2 lies below the type's lower end, 4.
        page.minValueEdit->setText(QStringLiteral("2"));
        emit page.minValueEdit->editingFinished();
        QCOMPARE(page.minValueEdit->text(), QStringLiteral("4"));
        // A minimum equal to the maximum, 20, leaves no range and falls back to 4.
        page.minValueEdit->setText(QStringLiteral("20"));
        emit page.minValueEdit->editingFinished();
        QCOMPARE(page.minValueEdit->text(), QStringLiteral("4"));
        // A negative capacity becomes 0. The minimum is already 0 and stays there.
        page.maxCapacityEdit->setText(QStringLiteral("-5"));
        emit page.maxCapacityEdit->editingFinished();
        QCOMPARE(page.maxCapacityEdit->text(), QStringLiteral("0"));
        QCOMPARE(page.minCapacityEdit->text(), QStringLiteral("0"));
        // With 500 as the largest capacity a smallest of 800 cannot stand; ending the edit of the
        // maximum sets the minimum back to 0 instead of raising the maximum.
        page.maxCapacityEdit->setText(QStringLiteral("500"));
        page.minCapacityEdit->setText(QStringLiteral("800"));
        emit page.maxCapacityEdit->editingFinished();
        QCOMPARE(page.minCapacityEdit->text(), QStringLiteral("0"));
    }

    // Meter and tank are lists of subnet, device and channel. The last column is the message
    // expected, and an empty one means that the save must succeed.
    void waterManagerSaveChecks_data()
    {
        QTest::addColumn<QStringList>("meter");
        QTest::addColumn<QStringList>("tank");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("minCapacity");
        QTest::addColumn<QString>("said");
        const QString complete = QStringLiteral("Please input the complete content!");
        QTest::newRow("no device") << QStringList{"", "", ""} << QStringList{"", "", ""} << "L" << "0" << complete;
        // An address that has been started must be completed: one filled part or a 0 in any part
        // is refused, while three empty parts simply mean that the device is not used.
        QTest::newRow("meter part") << QStringList{"1", "", ""} << QStringList{"", "", ""} << "L" << "0" << complete;
        QTest::newRow("meter zero") << QStringList{"1", "2", "0"} << QStringList{"", "", ""} << "L" << "0" << complete;
        QTest::newRow("tank no unit") << QStringList{"", "", ""} << QStringList{"1", "2", "3"} << "" << "0" << complete;
        // The maximum capacity is still the default 1000, so a minimum of 1000 makes an empty
        // range and gets the message about ranges.
        QTest::newRow("tank range") << QStringList{"", "", ""} << QStringList{"1", "2", "3"} << "L" << "1000"
                                    << "Please input a valid range value!";
        // Without a tank address its fields are not checked: the empty unit and the minimum of
        // 1000 that stop the cases above are accepted here and stored.
        QTest::newRow("meter only") << QStringList{"1", "2", "3"} << QStringList{"", "", ""} << "" << "1000" << "";
        QTest::newRow("tank, min capacity empty") << QStringList{"", "", ""} << QStringList{"1", "2", "3"} << "L" << ""
                                                  << "";
    }

    // Fills a new entry from the data row and presses Save once. The maximum capacity is never
    // typed, so every case works with the default of 1000.
    void waterManagerSaveChecks()
    {
        QFETCH(QStringList, meter);
        QFETCH(QStringList, tank);
        QFETCH(QString, unit);
        QFETCH(QString, minCapacity);
        QFETCH(QString, said);
        PageHomepageWaterManagerInformation page(QStringLiteral("Water Manager Information"),
                                                 QStringLiteral("Water Manager Information"));
        page.show();
        page.slotsPageEnter(QStringLiteral("6"), QStringLiteral("0"));
        page.nameEdit->setText(QStringLiteral("Well"));
        // Writes the three texts into one address group. The address may be const because its
        // members are pointers and only the fields they point to change.
        const auto fill = [](const PageHomepageWaterManagerInformation::Address &address, const QStringList &texts) {
            address.subnet->setText(texts.at(0));
            address.device->setText(texts.at(1));
            address.channel->setText(texts.at(2));
        };
        fill(page.addresses[PageHomepageWaterManagerInformation::Meter], meter);
        fill(page.addresses[PageHomepageWaterManagerInformation::Tank], tank);
        page.unitEdit->setText(unit);
        page.minCapacityEdit->setText(minCapacity);
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        page.pushButtonSave_clicked();
        QCOMPARE(lastMessage(messages), said);
        const QString stored = sql(QStringLiteral(
            "select water_manager_id, water_manager_remark, water_meter_channel, water_tank_channel, water_tank_unit, "
            "water_tank_min_capacity, water_tank_max_capacity, room_id from tbl_project_water_manager"));
        // A refused save must leave the table empty, and there is nothing further to compare.
        if (!said.isEmpty()) {
            QCOMPARE(stored, QString());
            return;
        }
        // Parts left empty turn into 0 through toInt, as a device that is not used is stored.
        // Capacities are stored as real numbers, so 1000 prints as 1000.0 and an empty minimum as
        // 0.0. The meter-only case gives 6|Well|3|0||1000.0|1000.0|0.
        QCOMPARE(stored, QStringLiteral("6|Well|%1|%2|%3|%4|1000.0|0")
                             .arg(meter.at(2).toInt())
                             .arg(tank.at(2).toInt())
                             .arg(unit)
                             .arg(minCapacity.isEmpty() ? QStringLiteral("0.0") : minCapacity + QStringLiteral(".0")));
    }

    // The row column is the whole table after leaving the page, and gateways is the number of
    // entries then in tbl_ip_port_mac. Every case starts with an old weather row, so an empty row
    // text means that it has been removed.
    void weatherStationSavesWhenLeft_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("serverText");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("gateways");
        const QString mac = QStringLiteral("0A-1B-2C-3D-4E-5F-60-71");
        // A local station keeps its address in subnet_id and device_id. A station behind a server
        // uses the server pair instead and leaves the first pair at 0, as the next cases show.
        QTest::newRow("local") << false << "2" << "" << "" << "" << "0|1|2|0|0||||0" << 0;
        QTest::newRow("local, no device") << false << "" << "" << "" << "" << "" << 0;
        // The alias Main is stored as its address from tbl_server_ip, which init filled in. An
        // address typed directly, as in the next case, is stored as it is.
        QTest::newRow("server, alias") << true << "2" << mac << "1234" << "Main"
                                       << "1|0|0|1|2|0A-1B-2C-3D-4E-5F-60-71|1234|127.0.0.9|0" << 1;
        QTest::newRow("server, address") << true << "2" << mac << "" << "127.0.0.5"
                                         << "1|0|0|1|2|0A-1B-2C-3D-4E-5F-60-71||127.0.0.5|0" << 1;
        // Three characters are too short for a password, yet the case above shows that none at all
        // is accepted.
        QTest::newRow("server, short password") << true << "2" << mac << "123" << "Main" << "" << 0;
        QTest::newRow("server, no server") << true << "2" << mac << "1234" << "" << "" << 0;
        // With no digits typed the box still yields the seven dashes between its eight groups. The
        // row stores that text, but no gateway is recorded for it.
        QTest::newRow("server, MAC without digits") << true << "2" << "" << "1234" << "Main"
                                                    << "1|0|0|1|2|-------|1234|127.0.0.9|0" << 0;
    }

    // This page has no Save button in the test: the row is written when the bus reports that the
    // page around it is being left.
    void weatherStationSavesWhenLeft()
    {
        QFETCH(bool, server);
        QFETCH(QString, device);
        QFETCH(QString, mac);
        QFETCH(QString, password);
        QFETCH(QString, serverText);
        QFETCH(QString, row);
        QFETCH(int, gateways);
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_weather(type, subnet_id, device_id, room_id) "
                                                    "values (0, 9, 9, 0)")));
        PageHomepageWeatherStation page;
        page.loadFromProject(0);
        QCOMPARE(page.subnetEdit()->text(), QStringLiteral("9"));
        (server ? page.serverButton() : page.localButton())->click();
        // The gateway box belongs to the server choice only and must be hidden for a local
        // station.
        QCOMPARE(page.macBox()->isHidden(), !server);
        page.subnetEdit()->setText(QStringLiteral("1"));
        page.deviceEdit()->setText(device);
        page.macBox()->setEditText(mac);
        page.passwordEdit()->setText(password);
        page.serverBox()->setEditText(serverText);
        // Leaving some other page must not save. The old subnet 9 proves that the new values are
        // still only in the form; the second signal names the page that counts.
        emit busSocket.signalsPageLeave(QStringLiteral("Homepage Light Information"));
        QCOMPARE(sql(QStringLiteral("select subnet_id from tbl_project_weather")), QStringLiteral("9"));
        emit busSocket.signalsPageLeave(QStringLiteral("Homepage Setting"));
        QCOMPARE(sql(QStringLiteral("select type, subnet_id, device_id, server_subnet_id, server_device_id, ip_port_mac, "
                                    "password, server_ip, room_id from tbl_project_weather")),
                 row);
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_ip_port_mac")), QString::number(gateways));
        // Where a password was typed, the gateway table must hold it in the form that starts with
        // kezpw1:. The empty password case is excused from this check.
        if (gateways)
            QVERIFY(password.isEmpty() || sql(QStringLiteral("select password from tbl_ip_port_mac")).startsWith("kezpw1:"));
    }

    // The reverse of the save: a row with type 1 must select the server choice and take the
    // address from the server pair, 3 and 4, not from the zeros in the first pair.
    void weatherStationLoadsItsRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_weather(type, subnet_id, device_id, server_subnet_id, server_device_id, ip_port_mac, "
            "password, server_ip, room_id) values (1, 0, 0, 3, 4, '01-02-03-04-05-06-07-08', 'rowp', '127.0.0.9', 0)")));
        // This gateway differs from the one in the weather row, so the row's own MAC and password
        // have to show without being listed here. Its password has no prefix and must be read as
        // it stands.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac, password, update_time) "
                                                    "values ('0A-0B-0C-0D-0E-0F-10-11', 'abcd', '20260101000000')")));
        PageHomepageWeatherStation page;
        page.loadFromProject(0);
        QVERIFY(page.serverButton()->isChecked());
        QVERIFY(!page.macBox()->isHidden());
        QCOMPARE(page.subnetEdit()->text(), QStringLiteral("3"));
        QCOMPARE(page.macBox()->currentText(), QStringLiteral("01-02-03-04-05-06-07-08"));
        QCOMPARE(page.macBox()->count(), 2);
        QCOMPARE(page.passwordEdit()->text(), QStringLiteral("rowp"));
        QCOMPARE(page.serverBox()->currentText(), QStringLiteral("Main"));
        // Choosing a listed gateway brings its password.
        page.macBox()->setCurrentIndex(page.macBox()->findText(QStringLiteral("0A-0B-0C-0D-0E-0F-10-11")));
        QCOMPARE(page.passwordEdit()->text(), QStringLiteral("abcd"));
    }

    // Typed and reloaded map field numbers to texts, so each case lists only the fields it cares
    // about. Row is the stored result, in which an underscore joins the values of several devices.
    void energyMeterRows_data()
    {
        using F = PageHomepageEnergyMeter;
        QTest::addColumn<int>("type");
        QTest::addColumn<FieldTexts>("typed");
        QTest::addColumn<QString>("row");
        QTest::addColumn<FieldTexts>("reloaded");
        QTest::newRow("pexa") << 0 << QMap<int, QString>{{F::Name, "Kitchen"}, {F::Subnet, "1"}, {F::Device, "20"}}
                              << "0|Kitchen|1|20|||||0" << QMap<int, QString>{{F::Name, "Kitchen"}, {F::Device, "20"}};
        // Three devices become 1_1_2 for the subnets and 10_11_12 for the devices. Prices keep one
        // decimal, so 1.24 is stored and loaded again as 1.2.
        QTest::newRow("three devices")
            << 1
            << QMap<int, QString>{{F::Name, "Home"}, {F::Subnet, "1"}, {F::Device, "10"}, {F::Subnet2, "1"}, {F::Device2, "11"},
                                  {F::Subnet3, "2"}, {F::Device3, "12"}, {F::Tier1, "100"}, {F::Tier2, "200"},
                                  {F::Tier3, "300"}, {F::Price1, "0.5"}, {F::Price2, "0.8"}, {F::Price3, "1.0"},
                                  {F::Price4, "1.24"}, {F::PriceUnit, "EUR"}}
            << "1|Home|1_1_2|10_11_12||100_200_300|0.5_0.8_1.0_1.2|EUR|0"
            << QMap<int, QString>{{F::Device3, "12"}, {F::Price4, "1.2"}, {F::Tier2, "200"}};
        // A second device without a third is not stored: the row holds device 10 alone and the
        // field for device 11 is empty after loading. Tiers, prices and currency were not typed
        // and show their defaults.
        QTest::newRow("one device")
            << 1 << QMap<int, QString>{{F::Name, "Home"}, {F::Subnet, "1"}, {F::Device, "10"}, {F::Subnet2, "1"}, {F::Device2, "11"}}
            << "1|Home|1|10||520_1200_2000|1.0_1.0_1.0_1.0|USD|0" << QMap<int, QString>{{F::Device2, ""}};
        // The mark _kez777_ stands between the two meters' names. With only the second meter
        // filled, its name follows the mark and its address stands alone, without an underscore,
        // so the mark is what sends it back to the right fields.
        QTest::newRow("second meter")
            << 2 << QMap<int, QString>{{F::Meter2Name, "Main"}, {F::Meter2Subnet, "1"}, {F::Meter2Device, "30"}, {F::Meter2Channel, "2"}}
            << "2|_kez777_Main|1|30|2||||0" << QMap<int, QString>{{F::Meter2Name, "Main"}, {F::Meter2Channel, "2"}, {F::Name, ""}};
        QTest::newRow("both meters")
            << 2
            << QMap<int, QString>{{F::Name, "A"}, {F::Subnet, "1"}, {F::Device, "30"}, {F::Channel, "2"}, {F::Meter2Name, "B"},
                                  {F::Meter2Subnet, "1"}, {F::Meter2Device, "31"}, {F::Meter2Channel, "3"}}
            << "2|A_kez777_B|1_1|30_31|2_3||||0" << QMap<int, QString>{{F::Channel, "2"}, {F::Meter2Device, "31"}};
        // A meter without a name is not stored, and the row from before is gone as well.
        QTest::newRow("no name") << 0 << QMap<int, QString>{{F::Subnet, "1"}, {F::Device, "20"}} << "" << QMap<int, QString>{};
    }

    // Loads an old row, changes the form, leaves the page and reads the result twice: once from
    // the table and once through a new page.
    void energyMeterRows()
    {
        QFETCH(int, type);
        QFETCH(FieldTexts, typed);
        QFETCH(QString, row);
        QFETCH(FieldTexts, reloaded);
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(type, power_meter_remark, subnet_id, "
                                                    "device_id, room_id) values (0, 'Old', '9', '9', 0)")));
        PageHomepageEnergyMeter page;
        page.loadFromProject(0);
        QCOMPARE(page.field(PageHomepageEnergyMeter::Name)->text(), QStringLiteral("Old"));
        page.sourceButton(type)->click();
        // The old row has put its name into this field. Unless it is cleared, the cases without a
        // first name would be saved with Old.
        page.field(PageHomepageEnergyMeter::Name)->clear();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            page.field(PageHomepageEnergyMeter::Field(it.key()))->setText(it.value());
        emit busSocket.signalsPageLeave(QStringLiteral("Homepage Setting"));
        QCOMPARE(sql(QStringLiteral("select type, power_meter_remark, subnet_id, device_id, channel, degree, ladder, "
                                    "price_unit, room_id from tbl_project_power_meter")),
                 row);
        // A second page object knows nothing of the typed texts, so whatever it shows must have
        // come from the database.
        PageHomepageEnergyMeter again;
        again.loadFromProject(0);
        if (!row.isEmpty())
            QVERIFY(again.sourceButton(type)->isChecked());
        for (auto it = reloaded.cbegin(); it != reloaded.cend(); ++it)
            QCOMPARE(again.field(PageHomepageEnergyMeter::Field(it.key()))->text(), it.value());
    }

    // No row exists, so the fields start from the defaults: tiers 520, 1200 and 2000, prices 1.0
    // and the currency USD.
    void energyMeterCorrectsItsFields()
    {
        PageHomepageEnergyMeter page;
        page.loadFromProject(0);
        // Sets a text and then emits editingFinished by hand, because the corrections wait for
        // that signal and setText does not send it.
        const auto finish = [&page](PageHomepageEnergyMeter::Field which, const QString &text) {
            page.field(which)->setText(text);
            emit page.field(which)->editingFinished();
        };
        finish(PageHomepageEnergyMeter::Price2, QStringLiteral("-2"));
        QCOMPARE(page.field(PageHomepageEnergyMeter::Price2)->text(), QStringLiteral("1.0"));
        finish(PageHomepageEnergyMeter::PriceUnit, QString());
        QCOMPARE(page.field(PageHomepageEnergyMeter::PriceUnit)->text(), QStringLiteral("USD"));
        // The first tier may not pass the second, so 1500 is cut to 1200. In the next step the
        // third tier is the one edited: the second is lowered to its 100, while the first is left
        // alone.
        finish(PageHomepageEnergyMeter::Tier1, QStringLiteral("1500"));
        QCOMPARE(page.field(PageHomepageEnergyMeter::Tier1)->text(), QStringLiteral("1200"));
        finish(PageHomepageEnergyMeter::Tier3, QStringLiteral("100"));
        QCOMPARE(page.field(PageHomepageEnergyMeter::Tier2)->text(), QStringLiteral("100"));
        QCOMPARE(page.field(PageHomepageEnergyMeter::Tier1)->text(), QStringLiteral("1200"));
        QTest::keyClicks(page.field(PageHomepageEnergyMeter::Subnet), QStringLiteral("300"));
        QCOMPARE(page.field(PageHomepageEnergyMeter::Subnet)->text(), QStringLiteral("255"));
        // Only the chosen source's fields are shown.
        page.sourceButton(2)->click();
        QVERIFY(!page.field(PageHomepageEnergyMeter::Channel)->isHidden());
        QVERIFY(page.field(PageHomepageEnergyMeter::Price1)->isHidden());
    }

    // Stored is the list of values for an earlier row, or empty for none; typed holds subnet,
    // device and zone.
    void securityModuleSavesWhenLeft_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("row");
        // The page has no PIN fields, so a new module is stored with the two default PINs. The
        // next case shows that PINs already stored are kept when the address changes.
        QTest::newRow("new module") << "" << QStringList{"1", "2", "3"} << "1|2|3|7360|3916|0";
        QTest::newRow("kept PINs") << "4,5,6,1111,2222" << QStringList{"1", "2", "3"} << "1|2|3|1111|2222|0";
        // An address with a 0 or an empty part is not complete, and no row is left after the page,
        // not even the one stored before.
        QTest::newRow("zone 0") << "4,5,6,1111,2222" << QStringList{"1", "2", "0"} << "";
        QTest::newRow("no address stored") << "0,0,0,1111,2222" << QStringList{"", "", ""} << "";
    }

    // The address fields start locked. The test fails to unlock once, succeeds the second time,
    // types a new address and leaves the page, which saves it.
    void securityModuleSavesWhenLeft()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, typed);
        QFETCH(QString, row);
        if (!stored.isEmpty())
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_security(subnet_id, device_id, area_no, "
                                                        "unlock_pwd, security_pwd, room_id) values (%1, 0)").arg(stored)));
        PageHomepageSecurity page;
        int unlocks = 0;
        // Takes the place of the PIN dialog, which would wait for a user. The first call answers
        // false and the second true.
        page.runUnlock = [&unlocks](int) { return ++unlocks > 1; };
        page.loadFromProject(0);
        QVERIFY(!page.subnetEdit()->isEnabled());
        // A stored 4 is shown even while the field is locked; a stored 0 is shown as an empty
        // field.
        QCOMPARE(page.subnetEdit()->text(), stored.startsWith(QLatin1String("4")) ? QStringLiteral("4") : QString());
        // A press on a locked field asks for the PIN; the first answer is wrong.
        QTest::mouseClick(page.subnetEdit(), Qt::LeftButton);
        QVERIFY(!page.isUnlocked());
        // While the page is locked this button asks for the PIN as well, and this second answer
        // opens the fields.
        page.pushButtonChangePassword_clicked();
        QVERIFY(page.isUnlocked());
        QCOMPARE(unlocks, 2);
        page.subnetEdit()->setText(typed.at(0));
        page.deviceEdit()->setText(typed.at(1));
        page.zoneEdit()->setText(typed.at(2));
        emit busSocket.signalsPageLeave(QStringLiteral("Homepage Light Information"));
        emit busSocket.signalsPageLeave(QStringLiteral("Homepage Setting"));
        QCOMPARE(sql(QStringLiteral("select subnet_id, device_id, area_no, unlock_pwd, security_pwd, room_id "
                                    "from tbl_project_security")),
                 row);
    }

    // One button serves two PINs: a plain click changes the unlock PIN and a long hold the
    // security PIN. The test replaces both dialogs and records which change was asked for, true
    // meaning the security PIN.
    void securityPasswordButtonHolds()
    {
        PageHomepageSecurity page;
        QList<bool> opened;
        page.runUnlock = [](int) { return true; };
        page.runPasswordChange = [&opened](int, bool securityPin) { opened << securityPin; };
        page.loadFromProject(0);
        // Locked: a press starts no hold.
        page.pushButtonChangePassword_pressed();
        QVERIFY(!page.holdTimer()->isActive());
        page.pushButtonChangePassword_clicked();   // unlocks only
        QVERIFY(opened.isEmpty());
        page.pushButtonChangePassword_pressed();
        QVERIFY(page.holdTimer()->isActive());
        QCOMPARE(page.holdTimer()->interval(), 10000);
        // Invokes the timer's signal by name, so the test need not wait out the ten seconds. The
        // release afterwards has to stop the timer.
        QMetaObject::invokeMethod(page.holdTimer(), "timeout");
        page.pushButtonChangePassword_released();
        QVERIFY(!page.holdTimer()->isActive());
        page.pushButtonChangePassword_clicked();
        // True comes from the hold and false from the click after it. The click that unlocked the
        // page added nothing.
        QCOMPARE(opened, (QList<bool>{true, false}));
    }

    // Typed holds the old PIN, the new one and its confirmation. With row set, a module with both
    // PINs is stored first; without it the default PINs are in force.
    void securityPinsChange_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("securityMode");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("stored");
        // Changing a PIN before any module exists creates a row with a zero address. The PIN that
        // was not changed is filled in with its default.
        QTest::newRow("unlock, no row") << false << false << QStringList{"7360", "1234", "1234"} << "" << "0|0|0|1234|3916";
        QTest::newRow("security, no row") << false << true << QStringList{"3916", "55", "55"} << "" << "0|0|0|7360|55";
        QTest::newRow("wrong default") << false << false << QStringList{"3916", "1", "1"} << "The old password error" << "";
        // The old PIN is compared as a number, so 01111 matches the stored 1111. The confirmation
        // is compared as text, so 09 does not confirm 9 in the case further down.
        QTest::newRow("stored, leading zeros") << true << false << QStringList{"01111", "9", "9"} << "" << "4|5|6|9|2222";
        QTest::newRow("stored, wrong") << true << true << QStringList{"1111", "9", "9"} << "The old password error"
                                       << "4|5|6|1111|2222";
        QTest::newRow("confirm differs") << true << false << QStringList{"1111", "9", "09"} << "The confirm password error!"
                                         << "4|5|6|1111|2222";
        QTest::newRow("no new") << true << false << QStringList{"1111", "", "9"} << "Please input the new password!"
                                << "4|5|6|1111|2222";
    }

    // Runs one PIN change without opening the dialog on screen, then checks with a second dialog
    // that the unlock PIN in force is the expected one.
    void securityPinsChange()
    {
        QFETCH(bool, row);
        QFETCH(bool, securityMode);
        QFETCH(QStringList, typed);
        QFETCH(QString, said);
        QFETCH(QString, stored);
        if (row)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_security(subnet_id, device_id, area_no, "
                                                        "unlock_pwd, security_pwd, room_id) values (4, 5, 6, 1111, 2222, 0)")));
        SecurityPasswordDlg dialog;
        // The mode is set after the dialog has been built, so the prompt has to be updated before
        // it names the right PIN.
        dialog.securityMode = securityMode;
        dialog.updatePrompt();
        QVERIFY(dialog.promptText().contains(securityMode ? QLatin1String("security") : QLatin1String("unlock")));
        QSignalSpy messages(&dialog, &ProjectDialog::signalsInformation);
        dialog.oldEdit()->setText(typed.at(0));
        dialog.newEdit()->setText(typed.at(1));
        dialog.confirmEdit()->setText(typed.at(2));
        dialog.pushButtonOk_clicked();
        QCOMPARE(lastMessage(messages), said);
        // A dialog that was never closed also reports Rejected, so a refusal and a dialog still
        // open look the same here; the message tells the cases apart.
        QCOMPARE(dialog.result(), said.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(sql(QStringLiteral("select subnet_id, device_id, area_no, unlock_pwd, security_pwd from tbl_project_security")),
                 stored);
        // The unlock dialog takes the PIN in force now.
        SecurityUnlockDlg unlock;
        unlock.setNameText(QStringLiteral("7360"));
        unlock.pushButtonOk_clicked();
        // The default unlock PIN works while no row is stored or while the row still holds it, at
        // position 3 of the query's columns. A changed security PIN makes no difference to this
        // dialog.
        const bool defaultInForce = stored.isEmpty() || (stored.split('|').at(3) == QLatin1String("7360"));
        QCOMPARE(unlock.result() == QDialog::Accepted, defaultInForce);
    }
};

// Creates the QApplication the widgets need and runs the tests. The moc file is included after the
// class because a Q_OBJECT class defined in a source file needs its generated code in the same
// unit.
QTEST_MAIN(TestHomepageInfo)
#include "tst_homepageinfo.moc"
