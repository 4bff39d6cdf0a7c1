// The Time pages and the location dialog against the simulated device: what
// job 1 asks of each type and firmware and where it stops, the gates at their
// thresholds, the location and date records both ways, the time server's
// save and the city lookup in the location database built from GeoNames.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "clockdaycases.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "logiclocationdlg.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "sorttablewidget.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "timerecords.h"
#include "timetemplates.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace TimeRecords;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

struct Probe0 : TimeTemplate0
{
    using TimeTemplate0::clock;
    using TimeTemplate0::getPcTimeButton;
    using TimeTemplate0::hanafiAsr;
    using TimeTemplate0::locationGroup;
    using TimeTemplate0::prayerGroups;
    using TimeTemplate0::shiftDates;
    using TimeTemplate0::standardAsr;
    using TimeTemplate0::dateEdit;
    using TimeTemplate0::differenceBox;
    using TimeTemplate0::fajr6Box;
    using TimeTemplate0::fajr7Box;
    using TimeTemplate0::latitudeDegrees;
    using TimeTemplate0::latitudeMinutes;
    using TimeTemplate0::latitudeSign;
    using TimeTemplate0::locationButton;
    using TimeTemplate0::longitudeDegrees;
    using TimeTemplate0::longitudeMinutes;
    using TimeTemplate0::longitudeSign;
    using TimeTemplate0::methods;
    using TimeTemplate0::methodSaid;
    using TimeTemplate0::prayerTimesLabel;
    using TimeTemplate0::saveLocationButton;
    using TimeTemplate0::saveTimeButton;
    using TimeTemplate0::sources;
    using TimeTemplate0::timeSourceGroup;
    using TimeTemplate0::timeZoneCombo;
    using TimeTemplate0::weekdayLabel;
};

struct Probe1 : TimeTemplate1
{
    using TimeTemplate1::broadcastGroup;
    using TimeTemplate1::saveBroadcastButton;
    using TimeTemplate1::domainBox;
    using TimeTemplate1::domainStatusLabel;
    using TimeTemplate1::enableBox;
    using TimeTemplate1::saveSntpButton;
    using TimeTemplate1::serverIpBox;
    using TimeTemplate1::serverStyles;
    using TimeTemplate1::sntpGroup;
};

struct LocationProbe : LogicLocationDlg
{
    using LogicLocationDlg::LogicLocationDlg;
    using LogicLocationDlg::cityEdit;
    using LogicLocationDlg::cityTable;
    using LogicLocationDlg::countryTable;
    using LogicLocationDlg::timeZoneCombo;
};

// The location group of either page with a location.
struct LocationAccess : TimePage
{
    static ThreadComboBox *zone(TimePage *page) { return page->*(&LocationAccess::timeZoneCombo); }
    static QPushButton *save(TimePage *page) { return page->*(&LocationAccess::saveLocationButton); }
};

// The date group, the location group and its prayer groups of any time page.
struct TimeAccess : TimePage
{
    static QWidget *dateGroup(TimePage *page) { return (page->*(&TimeAccess::dateEdit))->parentWidget(); }
    static QPushButton *saveTime(TimePage *page) { return page->*(&TimeAccess::saveTimeButton); }
    static QVector<QWidget *> locationGroups(TimePage *page)
    {
        QGroupBox *const *prayer = page->*(&TimeAccess::prayerGroups);
        return {page->*(&TimeAccess::locationGroup), prayer[0], prayer[1], prayer[2]};
    }
};

// What the groups show of a read and which of their editors take input:
// a tick, a choice, a text, a label's text, an enabled editor.
QStringList shownIn(const QVector<QWidget *> &groups)
{
    QStringList shown;
    for (QWidget *group : groups) {
        for (QWidget *widget : group->findChildren<QWidget *>()) {
            // A popup of an editor's own (a calendar, a list) is not the group's.
            if (widget->window() != group->window())
                continue;
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            const bool input = (button && button->isCheckable()) || qobject_cast<QComboBox *>(widget)
                               || qobject_cast<QAbstractSpinBox *>(widget)
                               || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parent())
                                   && !qobject_cast<QAbstractSpinBox *>(widget->parent()));
            QString name = button ? button->text() : QString::fromLatin1(widget->metaObject()->className());
            if (button && button->isCheckable() && button->isChecked())
                shown << QStringLiteral("ticked: ") + name;
            if (const auto *combo = qobject_cast<QComboBox *>(widget)) {
                if (combo->currentIndex() >= 0 || !combo->currentText().isEmpty())
                    shown << QStringLiteral("shows: ") + combo->currentText();
            }
            if (const auto *field = qobject_cast<QLineEdit *>(widget)) {
                if (input && !field->text().isEmpty())
                    shown << QStringLiteral("shows: ") + field->text();
            }
            if (const auto *label = qobject_cast<ThreadLabel *>(widget)) {
                if (!label->text().isEmpty())
                    shown << QStringLiteral("shows: ") + label->text();
            }
            if (input && widget->isEnabled())
                shown << QStringLiteral("takes input: ") + name;
        }
    }
    return shown;
}

// The time page a name ends in: 0, 1 or 2.
std::unique_ptr<TimePage> timePage(const QString &name)
{
    if (name.endsWith(QLatin1Char('0')))
        return std::make_unique<Probe0>();
    if (name.endsWith(QLatin1Char('1')))
        return std::make_unique<Probe1>();
    return std::make_unique<TimeTemplate2>();
}

// A pick of the user's, as the combo box reports one.
void pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void clickRow(SortTableWidget *table, const QString &text)
{
    const QList<QTableWidgetItem *> found = table->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    table->setCurrentItem(found.first());
    emit table->itemClicked(found.first());
}

// A location record: latitude -33 52, longitude +151 12, UTC+10:00, prayer
// times on, Hanafi, method 6 with Fajr 18 (code 180) and Isha 18.5 (185),
// method 7 angle code 99 (first entry) and difference 120, Dhuhr 5,
// Maghrib 3, daylight saving from 10/1 to 4/2, then the six prayer times.
const QByteArray sydney = hex("df cc 00 97 0c 0a 00 01 02 06 b4 b9 63 78 05 03 01 0a 01 04 02"
                              "04 05 06 07 0c 00 0f 1e 12 2d 14 0a");

} // namespace

class TestTimePages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Page>
    void openPage(Page &page, int type)
    {
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Clock"), QStringLiteral("X"), QString());
        page.show();
    }

    // Opens the page on type and reads it; false when the read did not end.
    template<typename Page>
    bool openAndRead(Page &page, int type)
    {
        openPage(page, type);
        page.refresh();
        return waitIdle(&page);
    }

    void answerEverything()
    {
        device->setReply(0xDA00, hex("f8 18 03 0a 08 05 09"));
        device->setReply(0xDA04, hex("f8") + sydney);
        device->setReply(0xDA40, hex("f8 01"));
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            switch (uchar(content.at(0))) {
            case 0xBA: return hex("ba f8 02");
            case 0x20: return hex("20 f8 02 7f 00 00 16");
            case 0xBC: return hex("bc 02") + QByteArray("pool.localhost").leftJustified(48, '\0') + "OK";
            default: return content.left(content.size() > 1 && uchar(content.at(0)) == 0xBD ? 2 : 1) + char(0xF8);
            }
        });
    }

    // The read of a group of the time pages fails: no answer, or an answer
    // one byte short of its record. Under 0x2024 the sub-command picks it.
    void failRead(const QString &group, bool silent)
    {
        const QHash<QString, QByteArray> sub{{"source", hex("ba")}, {"server", hex("20")}, {"domain", hex("bc")}};
        if (sub.contains(group)) {
            const QByteArray head = sub.value(group);
            if (silent) {
                device->setSilentWhen(0x2024, [head](const QByteArray &content) { return content.startsWith(head); });
                return;
            }
            device->setResponder(0x2024, [head](const QByteArray &request) {
                const QByteArray content = contentOf(request);
                switch (uchar(content.at(0))) {
                case 0xBA: return head == hex("ba") ? hex("ba f8") : hex("ba f8 02");
                case 0x20: return head == hex("20") ? hex("20 f8 02 7f 00 00") : hex("20 f8 02 7f 00 00 16");
                case 0xBC: return hex("bc 02") + QByteArray("pool.localhost").leftJustified(head == hex("bc") ? 47 : 48, '\0');
                default: return content.left(1) + char(0xF8);
                }
            });
            return;
        }
        const QHash<QString, quint16> operation{{"time", 0xDA00}, {"location", 0xDA04}, {"broadcast", 0xDA40}};
        const QHash<QString, QByteArray> shortReply{{"time", hex("f8 18 03 0a 08 05")},
                                                    {"location", hex("f8") + sydney.left(32)},
                                                    {"broadcast", hex("f8")}};
        if (silent)
            device->setBehaviour(operation.value(group), SimDevice::Behaviour::Silent);
        else
            device->setReply(operation.value(group), shortReply.value(group));
    }

private slots:
    void initTestCase()
    {
        const QString home = PageFixture::prepare();
        appDirPath = home;
        QDir(home).mkpath(QStringLiteral("database"));
        QFile::remove(LogicLocationDlg::databasePath());
        QVERIFY(QFile::copy(QStringLiteral(":/myFiles/database/location.db"), LogicLocationDlg::databasePath()));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80B8, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.06"));
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void locationRecordBothWays_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("zone");
        // Sign, degrees and minutes as the page shows them before the field caps.
        QTest::newRow("south 90") << hex("a6 00 00 00 00 00 00") << "-90 0" << "+0 0" << "UTC";
        QTest::newRow("south by minutes") << hex("00 e2 00 00 00 00 1e") << "-0 30" << "+0 0" << "UTC";
        QTest::newRow("north") << hex("1e 2d 00 96 0a 05 2d") << "+30 45" << "+150 10" << "UTC+05:45";
        QTest::newRow("west") << hex("00 00 ff 4c 00 fd e2") << "+0 0" << "-180 0" << "UTC-03:30";
        QTest::newRow("zone -5:30") << hex("00 00 00 00 00 fb e2") << "+0 0" << "+0 0" << "UTC-05:30";
        QTest::newRow("zone +240") << hex("00 00 00 00 00 f0 00") << "+0 0" << "+0 0" << "UTC+240:00";
    }

    void locationRecordBothWays()
    {
        QFETCH(QByteArray, record);
        const Location location = decodeLocation(record);
        auto shown = [](const Coordinate &c) {
            return QStringLiteral("%1%2 %3").arg(c.negative ? "-" : "+").arg(c.degrees).arg(c.minutes);
        };
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, zone);
        QCOMPARE(shown(location.latitude), latitude);
        QCOMPARE(shown(location.longitude), longitude);
        QCOMPARE(location.zone, zone);
    }

    void locationWrites()
    {
        Location location = decodeLocation(sydney);
        QCOMPARE(encodeLocation(location), sydney.left(10) + hex("b4 b9 64 78 05 03 01 0a 01 04 02"));
        // The written zone: minus, plain UTC, plus.
        uchar h = 0, m = 0;
        zoneBytes(QStringLiteral("UTC-03:30"), h, m);
        QCOMPARE(QByteArray(1, char(h)) + char(m), hex("fd e2"));
        zoneBytes(QStringLiteral("UTC"), h, m);
        QCOMPARE(QByteArray(1, char(h)) + char(m), hex("00 00"));
        zoneBytes(QStringLiteral("UTC+05:45"), h, m);
        QCOMPARE(QByteArray(1, char(h)) + char(m), hex("05 2d"));
        // A minus sign with 0 and 30; a plus sign with -5 typed.
        Location typed;
        typed.latitude = {true, 0, 30};
        QCOMPARE(encodeLocation(typed).left(2), hex("00 e2"));
        typed.latitude = {false, -5, 0};
        QCOMPARE(encodeLocation(typed).left(1), hex("fb"));
        QCOMPARE(QStringList({QString::number(angleIndex(99)), QString::number(angleIndex(255)),
                              angleEntries().at(angleIndex(180)), angleEntries().at(angleIndex(185)),
                              differenceEntries().at(differenceIndex(29)), differenceEntries().at(differenceIndex(121)),
                              differenceEntries().at(differenceIndex(120))}),
                 QStringList({"0", "0", "18", "18.5", "30", "30", "120"}));
        // A place's degrees and offset.
        const Coordinate south = coordinateOf(-33.8688);
        const Coordinate east = coordinateOf(151.2093);
        const Coordinate rounded = coordinateOf(12.995);
        QCOMPARE(QVector<int>({south.negative, south.degrees, south.minutes, east.negative, east.degrees, east.minutes,
                               rounded.degrees, rounded.minutes}),
                 QVector<int>({1, 33, 52, 0, 151, 13, 12, 60}));
        QCOMPARE(QStringList({zoneTextOfOffset(5.75), zoneTextOfOffset(-3.5), zoneTextOfOffset(0)}),
                 QStringList({"UTC+05:45", "UTC-03:30", "UTC"}));
    }

    void dateRecords()
    {
        QCOMPARE(dateTimeRecord(QDate(2024, 3, 10), 8, 5, 9), hex("18 03 0a 08 05 09 00"));
        QCOMPARE(dateTimeRecord(QDate(2024, 3, 11), 0, 0, 0).at(6), char(1));
        QCOMPARE(dateTimeRecord(QDate(2024, 3, 16), 0, 0, 0).at(6), char(6));
        QCOMPARE(deviceDate(24, 13, 1), QDate(2005, 5, 18));
        QCOMPARE(deviceDate(24, 2, 32), QDate(2005, 5, 18));
        QCOMPARE(deviceDate(24, 0, 3), QDate(2005, 5, 18));
        QCOMPARE(deviceDate(24, 4, 31), QDate(2005, 5, 18));
    }

    // What job 1 asks, by page, type and firmware; a silent operation ends it.
    void firstJobSequence_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("silent");
        QTest::addColumn<QStringList>("expected");
        const QStringList clock{"EFFD", "DA00", "DA04"};
        QTest::newRow("0: 0x8090 below 1.06") << "0" << 0x8090 << "V1.05" << "" << clock;
        QTest::newRow("0: 0x8090 at 1.06") << "0" << 0x8090 << "V1.06" << "" << clock + QStringList{"2024:BA"};
        QTest::newRow("0: 0x80B8 always") << "0" << 0x80B8 << "V0.10" << "" << clock + QStringList{"2024:BA"};
        QTest::newRow("0: time silent") << "0" << 0x80B8 << "V1.00" << "DA00" << QStringList{"EFFD", "DA00"};
        QTest::newRow("0: location silent") << "0" << 0x80B8 << "V1.00" << "DA04" << clock;
        QTest::newRow("0: firmware silent") << "0" << 0x80B8 << "V1.00" << "EFFD" << QStringList{"EFFD"};
        QTest::newRow("2: date only") << "2" << 0x80B8 << "V1.00" << "" << QStringList{"EFFD", "DA00"};
        QTest::newRow("1: 0x803C below 1.45") << "1" << 0x803C << "V1.44" << "" << clock + QStringList{"2024:20", "DA40"};
        QTest::newRow("1: 0x803C at 1.45") << "1" << 0x803C << "V1.45" << ""
                                           << clock + QStringList{"2024:20", "2024:BC", "DA40"};
        QTest::newRow("1: 0x8058 below 1.25") << "1" << 0x8058 << "V1.24" << "" << clock + QStringList{"2024:20"};
        QTest::newRow("1: 0x8058 at 1.25") << "1" << 0x8058 << "V1.25" << "" << clock + QStringList{"2024:20", "DA40"};
        QTest::newRow("1: 0x0454 no server") << "1" << 0x0454 << "V9.00" << "" << clock + QStringList{"DA40"};
        QTest::newRow("1: server silent") << "1" << 0x803C << "V1.45" << "2024" << clock + QStringList{"2024:20"};
        QTest::newRow("1: broadcast silent ends it") << "1" << 0x803C << "V1.08" << "DA40"
                                                     << clock + QStringList{"2024:20", "DA40"};
    }

    void firstJobSequence()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QString, silent);
        QFETCH(QStringList, expected);
        answerEverything();
        device->setReply(0xEFFD, firmware.toLatin1());
        if (!silent.isEmpty())
            device->setBehaviour(quint16(silent.toUInt(nullptr, 16)), SimDevice::Behaviour::Silent);
        std::unique_ptr<TimePage> shown = timePage(page);
        openPage(*shown, type);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(asked(device), expected);
    }

    void readShowsTheDevice()
    {
        answerEverything();
        device->setReply(0xDA00, hex("f8 18 0d 0a 08 05 09"));
        Probe0 page;
        openPage(page, 0x80B8);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // Month 13 is said as read; the weekday is the one its Save names.
        QCOMPARE(page.dateEdit->text(), QStringLiteral("10/13/2024"));
        QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Wednesday"));
        QCOMPARE(page.clock[1]->value(), 5);
        QCOMPARE(page.latitudeSign->currentText(), QStringLiteral("-"));
        QCOMPARE(page.latitudeDegrees->text(), QStringLiteral("33"));
        QCOMPARE(page.longitudeDegrees->text(), QStringLiteral("151"));
        QCOMPARE(page.timeZoneCombo->currentText(), QStringLiteral("UTC+10:00"));
        QVERIFY(page.methods[5]->isChecked());
        QVERIFY(page.fajr6Box->isEnabled() && !page.differenceBox->isEnabled());
        QCOMPARE(page.differenceBox->currentText(), QStringLiteral("120"));
        QCOMPARE(page.prayerTimesLabel->text(),
                 QStringLiteral("Fajr:04:05\nSunriser:06:07\nDhuhr:12:00\nAsr:15:30\nMaghrib:18:45\nIsha:20:10"));
        QVERIFY(page.timeSourceGroup->isVisible());
        QVERIFY(page.sources[2]->isChecked());

        // The method 7 angle 0x63, which no entry names, is said as read.
        QCOMPARE(page.fajr7Box->currentIndex(), -1);
        QCOMPARE(page.fajr7Box->placeholderText(), QStringLiteral("99"));
        // An untouched location save sends the record as the device holds it
        // and reads it back: the angle 0x63 goes back as 0x63 (it once went
        // back as 0x64).
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveLocationButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xDA06), QList<QByteArray>{hex("df cc 00 97 0c 0a 00 01 02 06 b4 b9 63 78 05 03 01 0a 01 04 02")});
        QCOMPARE(asked(device), QStringList({"DA06", "DA04"}));
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // A time source no radio names (7) is said as read beside them, none
    // ticked, and goes as read on an untouched Save, after a Tab pass and
    // after the location's edit; a radio clicked sends its source. Steps:
    // "tab", "latitude" (typed), "click I", "save"; each Save's byte is the
    // source shown.
    void sourceNoRadioNames_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("untouched, saved twice") << QStringList{"save", "save"} << "7" << hex("bb 07");
        QTest::newRow("Tab passed") << QStringList{"tab", "save"} << "7" << hex("bb 07");
        QTest::newRow("the latitude typed") << QStringList{"latitude", "save"} << "7" << hex("bb 07");
        QTest::newRow("Energy Meter1 clicked")
            << QStringList{"save", "click 1", "save"} << "Energy Meter1" << hex("bb 01");
        QTest::newRow("Kez BUS/PC clicked") << QStringList{"click 0", "save"} << "Kez BUS/PC" << hex("bb 00");
    }

    void sourceNoRadioNames()
    {
        QFETCH(QStringList, steps);
        answerEverything();
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return uchar(content.at(0)) == 0xBA ? hex("ba f8 07") : content.left(1) + char(0xF8);
        });
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        QLabel *said = nullptr;
        for (QLabel *label : page.timeSourceGroup->findChildren<QLabel *>()) {
            if (label->isVisibleTo(page.timeSourceGroup) && !label->text().isEmpty())
                said = label;
        }
        const auto shown = [&page, &said] {
            QStringList ticked;
            for (ThreadRadioButton *radio : page.sources) {
                if (radio->isChecked())
                    ticked << radio->text();
            }
            if (said && said->isVisibleTo(page.timeSourceGroup))
                ticked << said->text();
            return ticked.join(QLatin1Char('|'));
        };
        QCOMPARE(shown(), QStringLiteral("7"));
        QPushButton *save = page.timeSourceGroup->findChild<QPushButton *>();
        QSignalSpy messagesSaid(&page, &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                for (ThreadRadioButton *radio : page.sources) {
                    radio->setFocus();
                    QTest::keyClick(radio, Qt::Key_Tab);
                }
            } else if (step == QLatin1String("latitude")) {
                PageFixture::typeInto(page.latitudeDegrees, QStringLiteral("34"));
            } else if (step.startsWith(QLatin1String("click"))) {
                QTest::mouseClick(page.sources[step.section(QLatin1Char(' '), 1).toInt()], Qt::LeftButton);
            } else {
                device->clearRequests();
                messagesSaid.clear();
                save->click();
                QVERIFY(waitIdle(&page));
                QCOMPARE(messages(messagesSaid), QStringList{"Success!"});
                const QByteArray went = sent(device, 0x2024, hex("bb")).value(0);
                const QString now = shown();
                const int source = now == QLatin1String("Kez BUS/PC") ? 0 : now == QLatin1String("Energy Meter1") ? 1
                                 : now == QLatin1String("Energy Meter2") ? 2 : now.toInt();
                QCOMPARE(int(uchar(went.at(1))), source);
            }
        }
        QTEST(shown(), "shown");
        QTEST(sent(device, 0x2024, hex("bb")).value(0), "saved");
    }

    // The location's angles 0x66 and 0x63, a difference of 0x7b (no entry
    // names any) and the zone +240:00 are said as read, no entry current, and
    // go as read on an untouched Save, after a Tab pass and after the
    // latitude's edit; an entry picked goes as picked. Steps: "tab",
    // "latitude", "angle I", "save"; shown: what the boxes show at the last
    // Save (its read back shows the device's reply again).
    void locationChoicesNoEntryNames_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("bytes");   // 5 and 6, 10 to 13 of the record sent
        const QString asRead = QStringLiteral("UTC+240:00|102|99|123");
        QTest::newRow("untouched, saved twice") << QStringList{"save", "save"} << asRead << hex("f0 00 66 b9 63 7b");
        QTest::newRow("Tab passed") << QStringList{"tab", "save"} << asRead << hex("f0 00 66 b9 63 7b");
        QTest::newRow("latitude typed") << QStringList{"latitude", "save"} << asRead << hex("f0 00 66 b9 63 7b");
        QTest::newRow("angle picked")
            << QStringList{"tab", "angle 2", "save"} << "UTC+240:00|11|99|123" << hex("f0 00 6e b9 63 7b");
    }

    void locationChoicesNoEntryNames()
    {
        QFETCH(QStringList, steps);
        answerEverything();
        QByteArray record = sydney;
        record[5] = char(0xF0);
        record[6] = char(0x00);
        record[10] = char(0x66);
        record[13] = char(0x7B);
        device->setReply(0xDA04, hex("f8") + record);
        device->setReply(0xDA06, hex("f8"));
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        const auto shownBy = [](const QComboBox *combo) {
            return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
        };
        QList<QComboBox *> boxes{page.timeZoneCombo, page.fajr6Box, page.fajr7Box, page.differenceBox};
        const auto shown = [&] {
            QStringList texts;
            for (const QComboBox *box : boxes)
                texts << shownBy(box);
            return texts.join(QLatin1Char('|'));
        };
        QCOMPARE(shown(), QStringLiteral("UTC+240:00|102|99|123"));
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                for (QComboBox *box : boxes) {
                    box->setFocus();
                    QTest::keyClick(box, Qt::Key_Tab);
                }
            } else if (step == QLatin1String("latitude")) {
                PageFixture::typeInto(page.latitudeDegrees, QStringLiteral("34"));
            } else if (step.startsWith(QLatin1String("angle"))) {
                PageFixture::pick(page.fajr6Box, step.section(QLatin1Char(' '), 1).toInt());
            } else {
                QTEST(shown(), "shown");
                device->clearRequests();
                QSignalSpy said(&page, &MyDialog::signalsMessage);
                page.saveLocationButton->click();
                QVERIFY(waitIdle(&page));
                QCOMPARE(messages(said), QStringList{"Success!"});
            }
        }
        const QByteArray sent = BusRequests::sent(device, 0xDA06).value(0);
        QFETCH(QByteArray, bytes);
        QCOMPARE(sent.mid(5, 2) + sent.mid(10, 4), bytes);
    }

    // A prayer method no radio names (0, 9) is said as read beside them,
    // none ticked, and goes as read on an untouched Save, after a Tab pass
    // and after the latitude's edit; a method clicked goes as clicked (byte 9
    // of the record sent). Steps: "tab", "latitude", "click I".
    void methodNoRadioNames_data()
    {
        QTest::addColumn<char>("method");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<char>("sent");
        QTest::newRow("0 untouched") << char(0x00) << QStringList() << "0" << char(0x00);
        QTest::newRow("9 untouched") << char(0x09) << QStringList() << "9" << char(0x09);
        QTest::newRow("9 Tab passed") << char(0x09) << QStringList{"tab"} << "9" << char(0x09);
        QTest::newRow("9 latitude typed") << char(0x09) << QStringList{"latitude"} << "9" << char(0x09);
        QTest::newRow("9 then the second clicked") << char(0x09) << QStringList{"click 1"} << "2" << char(0x02);
        QTest::newRow("0 then the first clicked") << char(0x00) << QStringList{"tab", "click 0"} << "1" << char(0x01);
    }

    void methodNoRadioNames()
    {
        QFETCH(char, method);
        QFETCH(QStringList, steps);
        answerEverything();
        QByteArray record = sydney;
        record[9] = method;
        device->setReply(0xDA04, hex("f8") + record);
        device->setReply(0xDA06, hex("f8"));
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        const auto shown = [&page] {
            QStringList ticked;
            for (int i = 0; i < 7; ++i) {
                if (page.methods[i]->isChecked())
                    ticked << QString::number(i + 1);
            }
            if (page.methodSaid && page.methodSaid->isVisibleTo(page.methodSaid->parentWidget()))
                ticked << page.methodSaid->text();
            return ticked.join(QLatin1Char('|'));
        };
        QCOMPARE(shown(), QString::number(uchar(method)));
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                for (ThreadRadioButton *radio : page.methods) {
                    radio->setFocus();
                    QTest::keyClick(radio, Qt::Key_Tab);
                }
            } else if (step == QLatin1String("latitude")) {
                PageFixture::typeInto(page.latitudeDegrees, QStringLiteral("34"));
            } else {
                // On its circle: a short text leaves the radio's middle blank.
                ThreadRadioButton *radio = page.methods[step.section(QLatin1Char(' '), 1).toInt()];
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
            }
        }
        QTEST(shown(), "shown");
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveLocationButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QFETCH(char, sent);
        QCOMPARE(BusRequests::sent(device, 0xDA06).value(0).mid(9, 1), QByteArray(1, sent));
    }

    void fieldCapsAndSaveChecks()
    {
        answerEverything();
        Probe0 page;
        openPage(page, 0x80B8);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        // Typed by the user: the read's fill is over, the caps act.
        PageFixture::typeInto(page.latitudeDegrees, QStringLiteral("100"));
        PageFixture::typeInto(page.longitudeDegrees, QStringLiteral("100"));
        PageFixture::typeInto(page.longitudeMinutes, QStringLiteral("75"));
        QCOMPARE(page.latitudeDegrees->text(), QStringLiteral("90"));
        QCOMPARE(page.longitudeDegrees->text(), QStringLiteral("100"));
        QCOMPARE(page.longitudeMinutes->text(), QStringLiteral("59"));
        page.latitudeMinutes->setText(QString());
        emit page.latitudeMinutes->editingFinished();
        QCOMPARE(page.latitudeMinutes->text(), QStringLiteral("0"));
        // Missing selections refuse the save, in their order.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.timeZoneCombo->setCurrentIndex(-1);
        page.saveLocationButton->click();
        page.timeZoneCombo->setCurrentIndex(0);
        page.fajr6Box->setCurrentIndex(-1);
        page.saveLocationButton->click();
        QCOMPARE(messages(said),
                 QStringList({"Please select time zone!", "Please select twilight angle in degress fajr!"}));
        QVERIFY(device->requests().isEmpty());
    }

    void timeSaveSendsTheWeekday()
    {
        answerEverything();
        device->setReply(0xDA02, hex("f8"));
        Probe0 page;
        openPage(page, 0x80B8);
        page.refresh();
        QVERIFY(waitIdle(&page));
        page.dateEdit->setDate(QDate(2024, 3, 10));
        page.clock[0]->setValue(8);
        page.clock[1]->setValue(5);
        page.clock[2]->setValue(9);
        page.saveTimeButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xDA02), QList<QByteArray>{hex("18 03 0a 08 05 09 00")});
    }

    // The clock's date is the device's while the user leaves it alone: a
    // day no calendar has goes back as its bytes, the hour stepped or not.
    void clockDayAsRead_data() { ClockDayCases::addRows(); }

    void clockDayAsRead()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, edit);
        QFETCH(QByteArray, written);
        answerEverything();
        device->setReply(0xDA00, hex("f8") + QByteArray::fromHex(read));
        device->setReply(0xDA02, hex("f8"));
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        if (edit == QLatin1String("hour")) {
            PageFixture::step(page.clock[0], 1);
        } else if (edit == QLatin1String("day")) {
            page.dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
            PageFixture::step(page.dateEdit, 1);
        }
        // What the date edit shows is what goes: the bytes as read, or the day.
        QFETCH(QString, asRead);
        QFETCH(QDate, shown);
        ClockDayCases::compareShown(page.dateEdit, asRead, shown);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        page.saveTimeButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDA02), QList<QByteArray>{QByteArray::fromHex(written)});
        ClockDayCases::compareShown(page.dateEdit, asRead, shown);
    }

    // The year byte holds 2000 to 2255: the date edit steps to no year
    // beyond them, so a step past either end leaves the day shown, and that
    // day goes (with its weekday, Sunday 0).
    void dateStaysWithinItsYears_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("steps");   // the year stepped once: up (1) or down (-1)
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QByteArray>("written");
        // Saturday 1 January 2000, 10:20:30.
        QTest::newRow("1/1/2000 year down") << hex("00 01 01 0a 14 1e") << -1
                                            << QDate(2000, 1, 1) << hex("00 01 01 0a 14 1e 06");
        // Monday 31 December 2255.
        QTest::newRow("31/12/2255 year up") << hex("ff 0c 1f 0a 14 1e") << 1
                                            << QDate(2255, 12, 31) << hex("ff 0c 1f 0a 14 1e 01");
    }

    void dateStaysWithinItsYears()
    {
        QFETCH(QByteArray, read);
        QFETCH(int, steps);
        QFETCH(QDate, shown);
        QFETCH(QByteArray, written);
        answerEverything();
        device->setReply(0xDA00, hex("f8") + read);
        device->setReply(0xDA02, hex("f8"));
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        // The year picked once the edit has the focus, which picks its own.
        page.dateEdit->setFocus();
        page.dateEdit->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(page.dateEdit, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(page.dateEdit->text(), shown.toString(page.dateEdit->displayFormat()));
        device->clearRequests();
        page.saveTimeButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xDA02), QList<QByteArray>{written});
    }

    // The date's Save sends the page's date and time: never before the
    // device's own were read (not today and 00:00:00 after a failed read).
    void timeSaveNeedsARead_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::newRow("never read") << false;
        QTest::newRow("read failed") << true;
    }

    void timeSaveNeedsARead()
    {
        QFETCH(bool, refresh);
        answerEverything();
        device->setReply(0xDA02, hex("f8"));
        device->setBehaviour(0xDA00, SimDevice::Behaviour::Silent);
        Probe0 page;
        openPage(page, 0x80B8);
        if (refresh) {
            page.refresh();
            QVERIFY(waitIdle(&page));
        }
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveTimeButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QVERIFY(sent(device, 0xDA02).isEmpty());
    }

    // A refresh whose date read (DA00) fails shows no date and no time,
    // and its editors take no input (the date once kept the read before and
    // hh:mm:ss showed 0 0 0, enabled); the time source it never reached ticks
    // none. The next good read shows and enables them again.
    void failedTimeReadShowsNothing()
    {
        answerEverything();
        Probe0 page;
        openPage(page, 0x80B8);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.dateEdit->date(), QDate(2024, 3, 10));
        QVERIFY(page.sources[2]->isChecked());
        device->setBehaviour(0xDA00, SimDevice::Behaviour::Silent);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.dateEdit->text().trimmed(), QString());
        QVERIFY(!page.dateEdit->isEnabled());
        QCOMPARE(page.weekdayLabel->text(), QString());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!page.clock[i]->isEnabled());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!page.sources[i]->isChecked());
        device->setBehaviour(0xDA00, SimDevice::Behaviour::Answer);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.dateEdit->date(), QDate(2024, 3, 10));
        QVERIFY(page.dateEdit->isEnabled());
        QCOMPARE(page.clock[0]->value(), 8);
        QVERIFY(page.clock[0]->isEnabled() && page.clock[2]->isEnabled());
        QVERIFY(page.sources[2]->isChecked());
    }

    // Each group of each time page: read well first, then refreshed with
    // its read silent or one byte short, it shows nothing of the first read
    // (no radio or box ticked, no choice, text or label) and no editor of it
    // takes input; its Save is refused and sends nothing. The location once
    // kept its radios ticked and its spin boxes enabled, the time source,
    // the server and the broadcast their editors enabled, the server its
    // choice after its domain name failed. A good read shows it again.
    void failedGroupReadShowsNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("before"); // one thing the first read shows
        QTest::addColumn<quint16>("write");
        QTest::addColumn<QByteArray>("writeHead");
        const struct
        {
            const char *page;
            const char *group;
            const char *before;
            quint16 write;
            QByteArray head;
        } groups[] = {
            {"TimeTemplate0", "time", "shows: Sunday", 0xDA02, {}},
            {"TimeTemplate1", "time", "shows: Sunday", 0xDA02, {}},
            {"TimeTemplate2", "time", "shows: Sunday", 0xDA02, {}},
            {"TimeTemplate0", "location", "ticked: Hanafi", 0xDA06, {}},
            {"TimeTemplate1", "location", "ticked: Daylight Saving", 0xDA06, {}},
            {"TimeTemplate0", "source", "ticked: Energy Meter2", 0x2024, hex("bb")},
            {"TimeTemplate1", "server", "ticked: Access Server By DomainName", 0x2024, hex("21")},
            {"TimeTemplate1", "domain", "shows: pool.localhost", 0x2024, hex("21")},
            {"TimeTemplate1", "broadcast", "ticked: Broadcasting Time", 0xDA42, {}},
        };
        for (const auto &row : groups) {
            for (const bool silent : {true, false}) {
                QTest::addRow("%s %s %s", row.page, row.group, silent ? "silent" : "short")
                    << row.page << row.group << silent << row.before << row.write << row.head;
            }
        }
    }

    void failedGroupReadShowsNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(bool, silent);
        QFETCH(QString, before);
        QFETCH(quint16, write);
        QFETCH(QByteArray, writeHead);
        answerEverything();
        device->setReply(0xEFFD, QByteArray("Kez V1.45"));
        std::unique_ptr<TimePage> shown = timePage(page);
        openPage(*shown, page == "TimeTemplate1" ? 0x803C : 0x80B8);
        QVector<QWidget *> groups;
        QPushButton *save = nullptr;
        if (group == "time") {
            groups = {TimeAccess::dateGroup(shown.get())};
            save = TimeAccess::saveTime(shown.get());
        } else if (group == "location") {
            groups = TimeAccess::locationGroups(shown.get());
            save = LocationAccess::save(shown.get());
        } else if (group == "source") {
            groups = {static_cast<Probe0 *>(shown.get())->timeSourceGroup};
            save = groups.first()->findChild<QPushButton *>();
        } else if (group == "broadcast") {
            groups = {static_cast<Probe1 *>(shown.get())->broadcastGroup};
            save = static_cast<Probe1 *>(shown.get())->saveBroadcastButton;
        } else {
            groups = {static_cast<Probe1 *>(shown.get())->sntpGroup};
            save = static_cast<Probe1 *>(shown.get())->saveSntpButton;
        }
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QVERIFY2(shownIn(groups).contains(before), qPrintable(shownIn(groups).join(", ")));

        failRead(group, silent);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(shownIn(groups), QStringList());
        device->clearRequests();
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        save->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QCOMPARE(sent(device, write, writeHead), QList<QByteArray>());

        device->setBehaviour(0xDA00, SimDevice::Behaviour::Answer);
        device->setBehaviour(0xDA04, SimDevice::Behaviour::Answer);
        device->setBehaviour(0xDA40, SimDevice::Behaviour::Answer);
        device->setSilentWhen(0x2024, nullptr);
        answerEverything();
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QVERIFY2(shownIn(groups).contains(before), qPrintable(shownIn(groups).join(", ")));
    }

    // A location Save the device took whose read-back fails: the group
    // shows nothing of what was sent or read before and takes no input,
    // and the next Save is refused.
    void failedReadBackShowsNoLocation()
    {
        answerEverything();
        device->setReply(0xDA06, hex("f8"));
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        QVERIFY(page.hanafiAsr->isChecked() && page.methods[5]->isChecked() && page.shiftDates[0]->isEnabled());
        device->setBehaviour(0xDA04, SimDevice::Behaviour::Silent);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveLocationButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xDA06).size(), 1);
        QCOMPARE(shownIn(TimeAccess::locationGroups(&page)), QStringList());
        said.clear();
        device->clearRequests();
        page.saveLocationButton->click();
        page.locationButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({notRead, notRead}));
        QVERIFY(sent(device, 0xDA06).isEmpty());
    }

    // "Get PC Time" fills the date and time of a clock read well, and its
    // Save sends what they show; with the clock's read failed it fills
    // nothing (the editors stay blank, taking no input) and says why.
    void pcTimeNeedsTheClockRead()
    {
        answerEverything();
        device->setReply(0xDA02, hex("f8"));
        Probe0 page;
        QVERIFY(openAndRead(page, 0x80B8));
        page.getPcTimeButton->click();
        QVERIFY(page.dateEdit->date() != QDate(2024, 3, 10));
        const QByteArray shown = dateTimeRecord(page.dateEdit->date(), page.clock[0]->value(), page.clock[1]->value(),
                                                page.clock[2]->value());
        page.saveTimeButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xDA02), QList<QByteArray>{shown});

        device->setBehaviour(0xDA00, SimDevice::Behaviour::Silent);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.getPcTimeButton->click();
        QCOMPARE(shownIn({TimeAccess::dateGroup(&page)}), QStringList());
        page.saveTimeButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({notRead, notRead}));
        QVERIFY(sent(device, 0xDA02).isEmpty());
    }

    // The time zone read as fb e2 (UTC-05:30, not in the list, said as
    // read): a zone the user picks, or a place looked up, goes out whole as
    // its code; one left untouched goes back as held.
    void zoneChosenGoesOutWhole_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("chosen");   // a zone, "lookup" or none
        QTest::addColumn<QByteArray>("saved"); // bytes 0 to 6 of the record sent
        const QByteArray coordinates = hex("df cc 00 97 0c");
        for (const char *page : {"TimeTemplate0", "TimeTemplate1"}) {
            QTest::addRow("%s UTC-04:00", page) << page << "UTC-04:00" << coordinates + hex("fc 00");
            QTest::addRow("%s the first entry", page) << page << "UTC-12:00" << coordinates + hex("f4 00");
            QTest::addRow("%s untouched", page) << page << "" << coordinates + hex("fb e2");
        }
        // Sydney: the coordinates held, UTC+10:00.
        QTest::newRow("TimeTemplate0 lookup") << "TimeTemplate0" << "lookup" << coordinates + hex("0a 00");
    }

    void zoneChosenGoesOutWhole()
    {
        QFETCH(QString, page);
        QFETCH(QString, chosen);
        answerEverything();
        QByteArray record = sydney;
        record.replace(5, 2, hex("fb e2"));
        device->setReply(0xDA04, hex("f8") + record);
        device->setReply(0xDA06, hex("f8"));
        std::unique_ptr<TimePage> shown = timePage(page);
        openPage(*shown, page == "TimeTemplate0" ? 0x80B8 : 0x803C);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(LocationAccess::zone(shown.get())->currentIndex(), -1);
        QCOMPARE(LocationAccess::zone(shown.get())->placeholderText(), QStringLiteral("UTC-05:30"));
        if (chosen == "lookup")
            shown->applyLocation(QStringLiteral("Australia"), QStringLiteral("Sydney"));
        else if (!chosen.isEmpty())
            pick(LocationAccess::zone(shown.get()), chosen);
        device->clearRequests();
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        LocationAccess::save(shown.get())->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QTEST(sent(device, 0xDA06).value(0).left(7), "saved");
        QCOMPARE(sent(device, 0xDA06).value(0).mid(7), record.mid(7, 14));
    }

    // A coordinate's sign is coded into its number bytes. Held here: the
    // latitude -33 75 (df b5, minutes shown 59), the longitude's hemisphere
    // a4 (not west), degrees c9 (201, shown 180) and minutes ee (238, shown
    // 59). What the user enters goes out as the code of what its editor
    // holds, under the sign shown; a sign picked keeps the numbers held. No
    // other byte moves.
    void coordinateTypedAsShown_data()
    {
        QTest::addColumn<QString>("field");  // "" untouched; "latitude sign", "longitude minutes"...
        QTest::addColumn<QString>("entered"); // "shown": re-entered as it shows
        QTest::addColumn<QByteArray>("saved"); // bytes 0 to 4 of the record sent
        QTest::newRow("untouched") << "" << "" << hex("df b5 a4 c9 ee");
        QTest::newRow("latitude sign as shown") << "latitude sign" << "shown" << hex("df b5 a4 c9 ee");
        QTest::newRow("latitude sign +") << "latitude sign" << "+" << hex("21 4b a4 c9 ee");
        QTest::newRow("latitude degrees as shown") << "latitude degrees" << "shown" << hex("df b5 a4 c9 ee");
        QTest::newRow("latitude degrees 40") << "latitude degrees" << "40" << hex("d8 b5 a4 c9 ee");
        QTest::newRow("latitude minutes 7") << "latitude minutes" << "7" << hex("df f9 a4 c9 ee");
        QTest::newRow("longitude sign as shown") << "longitude sign" << "shown" << hex("df b5 00 c9 ee");
        QTest::newRow("longitude sign -") << "longitude sign" << "-" << hex("df b5 ff 37 12");
        QTest::newRow("longitude degrees as shown") << "longitude degrees" << "shown" << hex("df b5 a4 b4 ee");
        QTest::newRow("longitude minutes as shown") << "longitude minutes" << "shown" << hex("df b5 a4 c9 3b");
        QTest::newRow("longitude minutes 20") << "longitude minutes" << "20" << hex("df b5 a4 c9 14");
    }

    void coordinateTypedAsShown()
    {
        QFETCH(QString, field);
        QFETCH(QString, entered);
        QFETCH(QByteArray, saved);
        answerEverything();
        QByteArray record = sydney;
        record.replace(0, 5, hex("df b5 a4 c9 ee"));
        device->setReply(0xDA04, hex("f8") + record);
        device->setReply(0xDA06, hex("f8"));
        Probe0 page;
        openPage(page, 0x80B8);
        page.refresh();
        QVERIFY(waitIdle(&page));
        const QHash<QString, QComboBox *> signs{{"latitude sign", page.latitudeSign},
                                                {"longitude sign", page.longitudeSign}};
        const QHash<QString, QLineEdit *> numbers{{"latitude degrees", page.latitudeDegrees},
                                                  {"latitude minutes", page.latitudeMinutes},
                                                  {"longitude degrees", page.longitudeDegrees},
                                                  {"longitude minutes", page.longitudeMinutes}};
        if (QComboBox *sign = signs.value(field)) {
            const int shown = sign->currentIndex();
            const int chosen = entered == "shown" ? shown : sign->findText(entered);
            // Picked away and back, or picked.
            PageFixture::pick(sign, 1 - chosen);
            PageFixture::pick(sign, chosen);
        } else if (QLineEdit *number = numbers.value(field)) {
            PageFixture::typeInto(number, entered == "shown" ? number->text() : entered);
        }
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveLocationButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray sent = BusRequests::sent(device, 0xDA06).value(0);
        QCOMPARE(sent.left(5), saved);
        QCOMPARE(sent.mid(5), record.mid(5, 16));
    }

    // The domain name's 48 bytes: a reply cut before them is a failed read
    // that saves nothing; a name left as shown goes back as the bytes held.
    void domainNameAsHeld_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QList<QByteArray>>("saved");
        const QByteArray held = QByteArray("pool.localhost") + QByteArray(1, '\0') + "old";
        QTest::newRow("10 bytes short") << QByteArray("pool.localhost").leftJustified(38, '\0')
                                         << QStringList{"Failed To Get Sntp Domain Name!",
                                                        "Data have not been read yet,it can not be modified,Please read again!"}
                                         << QList<QByteArray>();
        QTest::newRow("untouched") << held.leftJustified(48, '\0') << QStringList{"Success!"}
                                   << QList<QByteArray>{hex("bd 02") + held.leftJustified(48, '\0')};
    }

    void domainNameAsHeld()
    {
        QFETCH(QByteArray, name);
        answerEverything();
        device->setResponder(0x2024, [name](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            switch (uchar(content.at(0))) {
            case 0x20: return hex("20 f8 02 7f 00 00 16");
            case 0xBC: return hex("bc 02") + name;
            default: return content.left(uchar(content.at(0)) == 0xBD ? 2 : 1) + char(0xF8);
            }
        });
        Probe1 page;
        openPage(page, 0x803C);
        device->setReply(0xEFFD, QByteArray("Kez V1.45"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        page.saveSntpButton->click();
        QVERIFY(waitIdle(&page));
        QTEST(messages(said), "said");
        QTEST(sent(device, 0x2024, hex("bd")), "saved");
    }

    // A Stop during the server's write names the domain's write too, where
    // the firmware has one.
    void sntpStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("1.45") << QByteArray("Kez V1.45") << "Save Sntp Server IP, Save Sntp Domain Name";
        QTest::newRow("1.44: no domain") << QByteArray("Kez V1.44") << "Save Sntp Server IP";
    }

    void sntpStopNamesEveryWriteLeft()
    {
        QFETCH(QByteArray, firmware);
        answerEverything();
        Probe1 page;
        openPage(page, 0x803C);
        device->setReply(0xEFFD, firmware);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 26 && request.mid(21, 2) == hex("2024") && uchar(request.at(25)) == 0x21;
        });
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveSntpButton->click();
        QVERIFY(PageFixture::stopWhileHeld(&page, device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        QCOMPARE(sent(device, 0x2024, hex("bd")).size(), 0);
    }

    void serverReadAndSave()
    {
        answerEverything();
        Probe1 page;
        openPage(page, 0x803C);
        device->setReply(0xEFFD, QByteArray("Kez V1.45"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // 127.0.0.22 is a known server, shown by its alias; the domain is new.
        QVERIFY(page.serverStyles[2]->isChecked());
        QCOMPARE(page.serverIpBox->currentText(), QStringLiteral("Kez Server ASIA"));
        QVERIFY(!page.serverIpBox->isEnabled() && page.domainBox->isEnabled());
        QCOMPARE(page.domainBox->currentText(), QStringLiteral("pool.localhost"));
        QCOMPARE(page.domainStatusLabel->text(), QStringLiteral("OK"));
        QCOMPARE(page.domainStatusLabel->textFormat(), Qt::PlainText);   // the device's own text
        QVERIFY(!page.enableBox->isVisibleTo(&page) && page.broadcastGroup->isVisibleTo(&page));

        // The alias goes out as its address; a domain of 47 ASCII bytes and
        // a two-byte character is cut before that character.
        device->clearRequests();
        page.domainBox->lineEdit()->selectAll();
        QTest::keyClicks(page.domainBox->lineEdit(), QString(47, 'a'));
        QTest::sendKeyEvent(QTest::Click, page.domainBox->lineEdit(), Qt::Key_unknown, QStringLiteral("é"),
                            Qt::NoModifier);
        page.saveSntpButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("21")), QList<QByteArray>{hex("21 02 7f 00 00 16")});
        QCOMPARE(sent(device, 0x2024, hex("bd")),
                 QList<QByteArray>{hex("bd 02") + QByteArray(47, 'a') + QByteArray(1, '\0')});

        // A typed address of two numbers fills the rest with zeros.
        device->clearRequests();
        page.serverStyles[1]->click();
        page.serverIpBox->lineEdit()->selectAll();
        QTest::keyClicks(page.serverIpBox->lineEdit(), QStringLiteral("192.168"));
        page.saveSntpButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("21")), QList<QByteArray>{hex("21 01 c0 a8 00 00")});
    }

    void lookupFillsTheLocation()
    {
        Probe0 page;
        openPage(page, 0x80B8);
        page.applyLocation(QStringLiteral("Australia"), QStringLiteral("Sydney"));
        QCOMPARE(QStringList({page.latitudeSign->currentText(), page.latitudeDegrees->text(), page.latitudeMinutes->text(),
                              page.longitudeSign->currentText(), page.longitudeDegrees->text(),
                              page.longitudeMinutes->text(), page.timeZoneCombo->currentText(), page.locationButton->text()}),
                 QStringList({"-", "33", "52", "+", "151", "12", "UTC+10:00", "Sydney"}));
        page.applyLocation(QStringLiteral("Nepal"), QStringLiteral("Kathmandu"));
        QCOMPARE(page.timeZoneCombo->currentText(), QStringLiteral("UTC+05:45"));
        // An unknown place changes nothing but the button.
        page.applyLocation(QStringLiteral("Nowhere"), QStringLiteral("Atlantis"));
        QCOMPARE(page.latitudeDegrees->text(), QStringLiteral("27"));
        QCOMPARE(page.locationButton->text(), QStringLiteral("Atlantis"));
    }

    void locationDialog()
    {
        LocationProbe dialog;
        // Real places of the world, more than a stand-in would hold.
        QVERIFY(dialog.countryTable->rowCount() > 200);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        clickRow(dialog.countryTable, QStringLiteral("Venezuela"));
        clickRow(dialog.cityTable, QStringLiteral("Caracas"));
        QCOMPARE(dialog.timeZoneCombo->currentText(), QStringLiteral("UTC-04:00"));
        clickRow(dialog.countryTable, QStringLiteral("India"));
        QVERIFY(dialog.cityEdit->text().isEmpty());
        QCOMPARE(dialog.timeZoneCombo->currentIndex(), -1);
        dialog.pushButtonOk_clicked();
        clickRow(dialog.cityTable, QStringLiteral("Mumbai"));
        QCOMPARE(dialog.timeZoneCombo->currentText(), QStringLiteral("UTC+05:30"));
        dialog.pushButtonOk_clicked();
        QCOMPARE(messages(said), QStringList({"Please select country firstly", "Please select city firstly"}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.strCountry + "/" + dialog.strCity, QStringLiteral("India/Mumbai"));
    }
};

QTEST_MAIN(TestTimePages)
#include "tst_timepages.moc"
