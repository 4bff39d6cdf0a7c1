// The temperature, solar, audio, water-meter and valve pages against the
// simulated device: what job 1 asks and where a silent operation stops it,
// the records both ways, the live status blocks of the solar inverter, the
// audio player's reply series and the water-meter chart.
#include "choicereach.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "editlistctrl.h"
#include "fieldeditor.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "solartemplate0.h"
#include "sourceradiotemplate0.h"
#include "temperaturetemplates.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "valvecontroldlg.h"
#include "watermetertemplate0.h"

#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

struct Temperature0 : TemperatureTemplate0
{
    using TemperatureTemplate0::broadcastBox;
    using TemperatureTemplate0::calibrationLabel;
    using TemperatureTemplate0::calibrationSlider;
    using TemperatureTemplate0::celsius;
    using TemperatureTemplate0::fahrenheit;
    using TemperatureTemplate0::saveButton;
    using TemperatureTemplate0::targetDevice;
    using TemperatureTemplate0::targetSubnet;
    using TemperatureTemplate0::temperatureLabel;
};

struct Temperature1 : TemperatureTemplate1
{
    using TemperatureTemplate1::commandTable;
    using TemperatureTemplate1::enableFlag;
    using TemperatureTemplate1::enableLogic;
    using TemperatureTemplate1::flagNumber;
    using TemperatureTemplate1::flagStatus;
    using TemperatureTemplate1::logicCombo;
    using TemperatureTemplate1::maximumCombo;
    using TemperatureTemplate1::minimumCombo;
    using TemperatureTemplate1::saveButton;
};

struct Solar : SolarTemplate0
{
    using SolarTemplate0::addressField;
    using SolarTemplate0::statusTable;
};

struct Radio : SourceRadioTemplate0
{
    using SourceRadioTemplate0::channelLabel;
    using SourceRadioTemplate0::radioTable;
    using SourceRadioTemplate0::saveChannelButton;
    using SourceRadioTemplate0::sourceBoxes;
    using SourceRadioTemplate0::volumeLabel;
    using SourceRadioTemplate0::volumeSlider;
};

struct Meter : WaterMeterTemplate0
{
    using WaterMeterTemplate0::deleteAllButton;
    using WaterMeterTemplate0::deleteButton;
    using WaterMeterTemplate0::drawing;
    using WaterMeterTemplate0::hexBox;
    using WaterMeterTemplate0::meterTable;
    using WaterMeterTemplate0::saveButton;
    using WaterMeterTemplate0::statusLabel;
};

struct Valve : ValveControlDlg
{
    using ValveControlDlg::byCapacity;
    using ValveControlDlg::byTime;
    using ValveControlDlg::capacityGroup;
    using ValveControlDlg::cycle;
    using ValveControlDlg::cycleGroup;
    using ValveControlDlg::single;
    using ValveControlDlg::timeGroup;
};

template<typename Page>
void openPage(Page &page, int type = 0x80B0, int device = 2)
{
    page.setDeviceContext(1, device, type, QStringLiteral("1-%1-Unit").arg(device), QStringLiteral("X"), QString());
    page.show();
}

QByteArray reading(int year, int month, qint32 hundredths)
{
    QByteArray bytes(1, char(year - 2000));
    bytes += char(month);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((quint32(hundredths) >> shift) & 0xFF);
    return bytes;
}

// A water meter module: slot 3 has DevID 10, the others their slot number.
QByteArray waterMeterAnswer(const QByteArray &request)
{
    const QByteArray content = contentOf(request);
    switch (uchar(content.at(0))) {
    case 0x5C: {
        QByteArray ids = hex("5c f8");
        for (int slot = 0; slot < 32; ++slot)
            ids += char(slot + 1);
        ids[2 + 2] = 10;   // slot 3 has DevID 10
        return ids;
    }
    case 0x5E: return content.left(2) + char(0xF8) + QStringLiteral("Meter %1").arg(uchar(content.at(1)) + 1)
                                                         .toUtf8().leftJustified(20, '\xff');
    case 0x60: {
        const QByteArray readings = reading(2024, 3, 4030) + reading(2024, 3, 3000) + reading(2024, 1, 1000)
            + reading(2024, 2, 1550);
        return content.left(2) + char(0xF8) + readings.leftJustified(84, '\0');
    }
    case 0x5D: return hex("5d f8");
    default: return content.left(2) + char(0xF8);
    }
}

// Radio series: the kinds of a request, each as [0x21, 0x04, kind, data].
QByteArray part(int kind, const QByteArray &data = QByteArray())
{
    return QByteArray("\x21\x04", 2) + char(kind) + data;
}

const QStringList frequencies{"87.5", "100", "108.0"};

QList<QByteArray> radioSeries(const QByteArray &request)
{
    const QByteArray content = contentOf(request);
    if (content == hex("05"))
        return {part(0x81, QByteArray("\x02" "3/3\x03" "FM", 7)), hex("2000"), part(0x04, hex("78")), part(0x05)};
    if (content.startsWith(hex("0ca0"))) {
        const int n = uchar(content.at(2));
        return {part(0x0C), part(0x81, "H\x03" + frequencies.value(n - 1).toLatin1() + "\x03"),
                part(0x80, QStringLiteral("Station %1").arg(n).toUtf8() + "\x03")};
    }
    return {};
}

} // namespace

using namespace WaterMeterRecords;
Q_DECLARE_METATYPE(QVector<double>)

class TestUtilityPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The water meter page shown at size and read, with the device's date.
    bool readWaterMeter(Meter &page, const QByteArray &date, const QSize &size,
                        const SimDevice::Responder &answer = waterMeterAnswer)
    {
        device->setReply(0xDA00, date);
        device->setResponder(0x2024, answer);
        openPage(page);
        page.resize(size);
        if (!QTest::qWaitForWindowExposed(&page))
            return false;
        page.refresh();
        return waitIdle(&page);
    }

    // Logic 1 of the temperature sensor in °F, 68 to 74 °F, flag 210 On.
    void answerAsTemperatureLogic()
    {
        device->setReply(0xE120, hex("01"));
        device->setReply(0xA162, hex("00 01 44 4a 01 d2 01"));
        // A command reply repeats the key and number asked for (one naming
        // another key is passed over).
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request) + hex("59 01 05 01 64 00 00");
        });
    }

    // The audio player shown and read: sources 0x91, volume 120, 3 channels.
    bool readRadio(Radio &page)
    {
        device->setReply(0x0222, hex("f8 91"));
        device->setSeriesResponder(0x2012, radioSeries);
        openPage(page);
        page.refresh();
        return waitIdle(&page);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80B0, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // ---- temperature ------------------------------------------------------

    // The temperature page read: broadcast on to 255/255, calibration byte
    // 2 in °F, a reading of -5 °C.
    void readTemperaturePage(Temperature0 &page)
    {
        device->setReply(0xE0F8, hex("01 ff ff 02 01"));
        device->setReply(0xE3E7, hex("00 fb"));
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
    }

    void temperatureBroadcastPage()
    {
        Temperature0 page;
        readTemperaturePage(page);
        QCOMPARE(asked(device), QStringList({"EFFD", "E0F8", "E3E7"}));
        QVERIFY(page.broadcastBox->isChecked());
        QCOMPARE(page.targetSubnet->text() + "/" + page.targetDevice->text(), QStringLiteral("255/255"));
        QCOMPARE(page.calibrationSlider->value(), -8);
        // The device's unit names the calibration; the reading follows the radios.
        QCOMPARE(page.calibrationLabel->text(), QStringLiteral("-8 °F"));
        QCOMPARE(page.temperatureLabel->text(), QStringLiteral("-5"));
        page.fahrenheit->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.temperatureLabel->text(), QStringLiteral("23"));
        // The other unit picked over a read that fails shows no reading.
        device->setBehaviour(0xE3E7, SimDevice::Behaviour::Silent);
        page.celsius->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.temperatureLabel->text(), QString());
        device->setBehaviour(0xE3E7, SimDevice::Behaviour::Answer);
        page.fahrenheit->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.temperatureLabel->text(), QStringLiteral("23"));

        PageFixture::step(page.calibrationSlider, 16);
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE0FA), QList<QByteArray>{hex("01 ff ff 12 01")});
        PageFixture::typeInto(page.targetSubnet, QStringLiteral("300"));
        QCOMPARE(page.targetSubnet->text(), QStringLiteral("255"));

        // A silent setting read stops job 1 before the temperature.
        device->clearRequests();
        device->setBehaviour(0xE0F8, SimDevice::Behaviour::Silent);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), QStringList({"EFFD", "E0F8"}));
    }

    // The unit picked and its read a byte short: the reading read in the
    // other unit is not left under the new one.
    void temperatureReadingGoesOverAFailedRead()
    {
        Temperature0 page;
        readTemperaturePage(page);
        QCOMPARE(page.temperatureLabel->text(), QStringLiteral("-5"));
        device->setReply(0xE3E7, hex("00"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::clickBox(page.fahrenheit);
        QVERIFY(waitIdle(&page));
        QVERIFY(page.fahrenheit->isChecked());
        QCOMPARE(page.temperatureLabel->text(), QString());
        QVERIFY(!messages(said).isEmpty());
        QVERIFY(!messages(said).contains(QStringLiteral("Success!")));
    }

    // Held as a flag of 5 and a calibration byte of 0xFF (245, past the
    // slider's 8): left alone the record goes back as held; re-entered as the
    // group shows it (the box ticked twice, the targets typed, the slider
    // moved away and back) it goes out as the code of what each editor holds,
    // and the group shows that after the save and after a re-read.
    void temperatureBroadcastReenteredAsShown()
    {
        device->setReply(0xE0F8, hex("05 ff ff ff 00"));
        device->setReply(0xE3E7, hex("00 1a"));
        Temperature0 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.calibrationSlider->value(), 8);
        QCOMPARE(page.calibrationLabel->text(), QStringLiteral("245 °C"));
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE0FA).value(0), hex("05 ff ff ff 00"));

        PageFixture::clickBox(page.broadcastBox);
        PageFixture::clickBox(page.broadcastBox);
        QVERIFY(page.broadcastBox->isChecked());
        PageFixture::typeInto(page.targetSubnet, QStringLiteral("255"));
        PageFixture::typeInto(page.targetDevice, QStringLiteral("255"));
        PageFixture::step(page.calibrationSlider, -1);
        PageFixture::step(page.calibrationSlider, 1);
        QCOMPARE(page.calibrationLabel->text(), QStringLiteral("8 °C"));
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE0FA).value(1), hex("01 ff ff 12 00"));
        QCOMPARE(page.calibrationLabel->text(), QStringLiteral("8 °C"));

        device->setReply(0xE0F8, hex("01 ff ff 12 00"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(page.broadcastBox->isChecked());
        QCOMPARE(page.targetSubnet->text() + "/" + page.targetDevice->text(), QStringLiteral("255/255"));
        QCOMPARE(page.calibrationSlider->value(), 8);
        QCOMPARE(page.calibrationLabel->text(), QStringLiteral("8 °C"));
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE0FA).value(2), hex("01 ff ff 12 00"));
    }

    // A key or a wheel turn at the calibration slider's end over a byte past
    // it (245 or -10 °C against -8 to 8): the slider is touched, so its label
    // and the save say what it holds, also after the save.
    void temperatureCalibrationTouchedAtItsEnd_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        for (const bool maximum : {true, false}) {
            for (const auto &key : PageFixture::keysPastEnd(maximum))
                QTest::addRow("%s at %s", key.first, maximum ? "8 over 245" : "-8 over -10")
                    << hex(maximum ? "01 ff ff ff 00" : "01 ff ff 00 00") << int(key.second)
                    << (maximum ? "8 °C" : "-8 °C") << hex(maximum ? "01 ff ff 12 00" : "01 ff ff 02 00");
        }
    }

    void temperatureCalibrationTouchedAtItsEnd()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        device->setReply(0xE0F8, record);
        device->setReply(0xE3E7, hex("00 1a"));
        Temperature0 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(page.calibrationLabel->text() != shown);
        const int at = page.calibrationSlider->value();
        PageFixture::pressSlider(page.calibrationSlider, Qt::Key(key));
        QCOMPARE(page.calibrationSlider->value(), at);
        QTRY_COMPARE(page.calibrationLabel->text(), shown);
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE0FA).value(0), saved);
        QCOMPARE(page.calibrationLabel->text(), shown);
    }

    void temperatureLogicPage()
    {
        answerAsTemperatureLogic();
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), QStringList({"EFFD", "E120", "A162", "DC2B"}));
        QCOMPARE(sent(device, 0xDC2B).size(), 8);
        QCOMPARE(sent(device, 0xDC2B).first(), hex("02 01"));
        QCOMPARE(page.commandTable->rowCount(), 8);
        // 68 °F is entry 36 of the Fahrenheit list, and goes back as 68.
        QCOMPARE(page.minimumCombo->currentText(), QStringLiteral("68 °F"));
        QCOMPARE(page.minimumCombo->currentIndex(), 36);
        QCOMPARE(page.maximumCombo->currentText(), QStringLiteral("74 °F"));
        QVERIFY(page.flagNumber->isEnabled() && page.flagStatus->currentIndex() == 1);
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA164), QList<QByteArray>{hex("00 01 44 4a 01 d2 01")});

        // A maximum below the minimum is refused; unchecking the logic disables the rest.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::pick(page.maximumCombo, 10);
        page.saveButton->click();
        QCOMPARE(messages(said).value(0), QStringLiteral("The temperature min can not be greater than the temperature "
                                                         "max,Please select temperature again!"));
        page.enableLogic->click();
        QVERIFY(!page.minimumCombo->isEnabled() && !page.enableFlag->isEnabled() && !page.flagNumber->isEnabled());
        page.enableLogic->click();
        PageFixture::typeInto(page.flagNumber, QStringLiteral("250"));
        QCOMPARE(page.flagNumber->text(), QStringLiteral("240"));

        // Logic 2 reads its commands under key 3; a stored 60 in °C is shown as held.
        device->clearRequests();
        device->setReply(0xE120, hex("00"));
        device->setReply(0xA162, hex("01 01 3c 15 00 c8 02"));
        page.logicCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA162), QList<QByteArray>{hex("01")});
        QCOMPARE(sent(device, 0xDC2B).first(), hex("03 01"));
        QCOMPARE(page.minimumCombo->currentText(), QStringLiteral("60 °C"));
        QCOMPARE(page.maximumCombo->currentText(), QStringLiteral("21 °C"));
        // A flag status no item names (2) is said as read, no item current.
        QCOMPARE(page.flagStatus->currentIndex(), -1);
        QVERIFY(ChoiceReach::saysAsRead(page.flagStatus));
    }

    // A limit read past the unit's list (°C: 0 to 50, 51 entries) is one
    // entry of its own after the list, shown as read; after a Save each
    // combo lists what it listed before it, once: the unit's entries and the
    // held one where the Save sent it, none where a listed entry was picked.
    void temperatureLimitsListedOnceAfterASave_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("pickedMaximum"); // -1: untouched
        QTest::addColumn<QStringList>("minimumShown"); // current text, then the last entry
        QTest::addColumn<QStringList>("maximumShown");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("both listed") << hex("00") << hex("00 01 14 19 01 d2 01") << -1 << QStringList{"20 °C", "50 °C"}
                                     << QStringList{"25 °C", "50 °C"} << QList<int>{51, 51}
                                     << hex("00 01 14 19 01 d2 01");
        QTest::newRow("maximum 60, untouched") << hex("00") << hex("00 01 14 3c 01 d2 01") << -1 << QStringList{"20 °C", "50 °C"}
                                               << QStringList{"60 °C", "60 °C"} << QList<int>{51, 52}
                                               << hex("00 01 14 3c 01 d2 01");
        QTest::newRow("both past, untouched") << hex("00") << hex("00 01 37 3c 01 d2 01") << -1 << QStringList{"55 °C", "55 °C"}
                                              << QStringList{"60 °C", "60 °C"} << QList<int>{52, 52}
                                              << hex("00 01 37 3c 01 d2 01");
        QTest::newRow("maximum 60, 30 picked") << hex("00") << hex("00 01 14 3c 01 d2 01") << 30 << QStringList{"20 °C", "50 °C"}
                                               << QStringList{"30 °C", "60 °C"} << QList<int>{51, 52}
                                               << hex("00 01 14 1e 01 d2 01");
        // °F: 32 to 122, 91 entries; 0 lies below them.
        QTest::newRow("°F minimum 0, untouched") << hex("01") << hex("00 01 00 4a 01 d2 01") << -1
                                                 << QStringList{"0 °F", "0 °F"} << QStringList{"74 °F", "122 °F"}
                                                 << QList<int>{92, 91} << hex("00 01 00 4a 01 d2 01");
        QTest::newRow("°F maximum 200, 80 picked") << hex("01") << hex("00 01 44 c8 01 d2 01") << 48
                                                   << QStringList{"68 °F", "122 °F"} << QStringList{"80 °F", "200 °F"}
                                                   << QList<int>{91, 92} << hex("00 01 44 50 01 d2 01");
    }

    void temperatureLimitsListedOnceAfterASave()
    {
        QFETCH(QByteArray, unit);
        QFETCH(QByteArray, read);
        QFETCH(int, pickedMaximum);
        QFETCH(QStringList, minimumShown);
        QFETCH(QStringList, maximumShown);
        QFETCH(QList<int>, counts);
        QFETCH(QByteArray, saved);
        answerAsTemperatureLogic();
        device->setReply(0xE120, unit);
        device->setReply(0xA162, read);
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        if (pickedMaximum >= 0)
            PageFixture::pick(page.maximumCombo, pickedMaximum);
        const auto shown = [](QComboBox *combo) {
            return QStringList{combo->currentText(), combo->itemText(combo->count() - 1)};
        };
        const QStringList minimumBefore = shown(page.minimumCombo);
        const QStringList maximumBefore = shown(page.maximumCombo);
        const QList<int> countsBefore{page.minimumCombo->count(), page.maximumCombo->count()};
        device->clearRequests();
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA164), QList<QByteArray>{saved});
        QCOMPARE(minimumBefore, minimumShown);
        QCOMPARE(maximumBefore, maximumShown);
        QCOMPARE(countsBefore, counts);
        // After the Save: what was shown, each entry once.
        QCOMPARE(shown(page.minimumCombo), minimumShown);
        QCOMPARE(shown(page.maximumCombo), maximumShown);
        QCOMPARE((QList<int>{page.minimumCombo->count(), page.maximumCombo->count()}), counts);
        // Read again (the device answers the record first read): as at first.
        const auto rangeTextOf = [](char value, char unit) {
            return QStringLiteral("%1 %2").arg(int(uchar(value))).arg(unit ? QStringLiteral("°F") : QStringLiteral("°C"));
        };
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE((QList<int>{page.minimumCombo->count(), page.maximumCombo->count()}), countsBefore);
        QCOMPARE(page.minimumCombo->currentText(), rangeTextOf(read.at(2), unit.at(0)));
        QCOMPARE(page.maximumCombo->currentText(), rangeTextOf(read.at(3), unit.at(0)));
    }

    // The flag number is held to 200~240 where the user typed it: a read of
    // 0 shows and goes back as read after the field got and lost focus or
    // took an Enter (one of 250, which the edit cannot show, shows its cap
    // and goes back as held); a number typed below or above the range shows
    // the range's end and goes out as shown.
    void temperatureFlagNumberCappedOnlyWhenTyped_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray read0 = hex("00 01 44 4a 01 00 01");
        const QByteArray read210 = hex("00 01 44 4a 01 d2 01");
        QTest::newRow("read 0, focus in and out") << read0 << false << QString() << false << "0" << read0;
        QTest::newRow("read 0, Enter") << read0 << false << QString() << true << "0" << read0;
        const QByteArray read250 = hex("00 01 44 4a 01 fa 01");
        // 250, past the flags' 240, is shown as read and goes so.
        QTest::newRow("read 250, Enter") << read250 << false << QString() << true << "250" << read250;
        QTest::newRow("150 typed") << read0 << true << "150" << false << "200" << hex("00 01 44 4a 01 c8 01");
        QTest::newRow("150 typed, Enter") << read0 << true << "150" << true << "200" << hex("00 01 44 4a 01 c8 01");
        QTest::newRow("250 typed") << read210 << true << "250" << false << "240" << hex("00 01 44 4a 01 f0 01");
        QTest::newRow("emptied") << read210 << true << "" << false << "200" << hex("00 01 44 4a 01 c8 01");
    }

    void temperatureFlagNumberCappedOnlyWhenTyped()
    {
        QFETCH(QByteArray, read);
        QFETCH(bool, types);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        answerAsTemperatureLogic();
        device->setReply(0xA162, read);
        Temperature1 page;
        openPage(page);
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.refresh();
        QVERIFY(waitIdle(&page));
        FieldEditor::forgetStrayChanges();
        QTest::mouseClick(page.flagNumber, Qt::LeftButton);
        QVERIFY(page.flagNumber->hasFocus());
        if (types)
            PageFixture::typeInto(page.flagNumber, typed);
        if (enter)
            QTest::keyClick(page.flagNumber, Qt::Key_Return);
        page.flagStatus->setFocus();
        QVERIFY(!page.flagNumber->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(page.flagNumber->text(), shown);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA164), QList<QByteArray>{saved});
        QCOMPARE(page.flagNumber->text(), shown);
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // Logic 2 picked while the unit's read fails: the command table shows
    // none of logic 1's commands.
    void temperatureLogicPickedOverAFailedRead()
    {
        answerAsTemperatureLogic();
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.commandTable->rowCount(), 8);
        device->setSilentWhen(0xE120, [](const QByteArray &) { return true; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::pick(page.logicCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Temperature Unit (Time Out)!"});
        QCOMPARE(page.commandTable->rowCount(), 0);
        device->setSilentWhen(0xE120, nullptr);
    }

    // Logic 2 picked while its unit's read or its 4th command goes
    // unanswered: picked again, the same item, with the device answering, it
    // is read (its logic asked as 01, its commands under key 3) and shown;
    // picked once more, read well, nothing is asked.
    void temperatureLogicFailedPickedAgainReadsIt_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("failure");
        QTest::newRow("unit") << 0xE120 << "Get Temperature Unit (Time Out)!";
        QTest::newRow("4th command") << 0xDC2B << "Get 4th Command (Time Out)!";
    }

    void temperatureLogicFailedPickedAgainReadsIt()
    {
        QFETCH(int, operation);
        QFETCH(QString, failure);
        answerAsTemperatureLogic();
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setReply(0xA162, hex("01 01 3c 15 00 c8 02"));
        device->setSilentWhen(quint16(operation), [operation](const QByteArray &content) {
            return operation != 0xDC2B || content == hex("03 04");
        });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::pick(page.logicCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(page.commandTable->rowCount(), 0);
        device->setSilentWhen(quint16(operation), nullptr);
        device->clearRequests();
        said.clear();
        PageFixture::pick(page.logicCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, 0xA162), QList<QByteArray>{hex("01")});
        QCOMPARE(sent(device, 0xDC2B).value(0), hex("03 01"));
        QCOMPARE(page.commandTable->rowCount(), 8);
        QCOMPARE(page.flagStatus->currentIndex(), -1);
        QVERIFY(ChoiceReach::saysAsRead(page.flagStatus));
        device->clearRequests();
        PageFixture::pick(page.logicCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), QStringList());
    }

    // Logic 2 picked during a refresh: the combo stays on logic 1 while it
    // is read, then logic 2 is read and shown.
    void temperatureLogicPickedDuringAReadIsReadAfterIt()
    {
        answerAsTemperatureLogic();
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setReply(0xA162, hex("01 01 3c 15 00 c8 02"));
        device->clearRequests();
        page.refresh();
        QVERIFY(page.isThreadRunning());
        page.logicCombo->QComboBox::setCurrentIndex(1);
        emit page.logicCombo->activated(1);
        QCOMPARE(page.logicCombo->currentIndex(), 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.logicCombo->currentIndex(), 1);
        QCOMPARE(sent(device, 0xA162), (QList<QByteArray>{hex("00"), hex("01")}));
        QCOMPARE(sent(device, 0xDC2B).last(), hex("03 08"));
        QCOMPARE(page.commandTable->rowCount(), 8);
        QCOMPARE(page.flagStatus->currentIndex(), -1);
        QVERIFY(ChoiceReach::saysAsRead(page.flagStatus));
    }

    // Logic 1's commands read whole, then logic 2 picked with its 4th command
    // silent or answered by another device: none of logic 2's commands shows,
    // nor logic 1's.
    void temperatureLogicCommandsNotWhole_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("another device") << false;
    }

    void temperatureLogicCommandsNotWhole()
    {
        QFETCH(bool, silent);
        answerAsTemperatureLogic();
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.commandTable->rowCount(), 8);
        device->setReply(0xA162, hex("01 01 3c 15 00 c8 02"));
        const auto fourthOfLogic2 = [](const QByteArray &content) { return content == hex("03 04"); };
        if (silent)
            device->setSilentWhen(0xDC2B, fourthOfLogic2);
        else
            device->setBehaviourWhen(0xDC2B, SimDevice::Behaviour::WrongSource, fourthOfLogic2);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.logicCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get 4th Command (Time Out)!"});
        QCOMPARE(page.commandTable->rowCount(), 0);
    }

    // min <= max is judged on what goes out, and shown so: a limit left as
    // read is the byte the device holds, shown as an entry of its own where
    // the list has none for it (0 to 50 °C here); that entry picked goes out
    // as that byte.
    void temperatureLogicOrderUsesTheHeldLimit_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("max 22 under an untouched min of 60")
            << hex("00 01 3c 1e 00 c8 01") << true << QList<int>{22} << "60 °C|22 °C" << QByteArray();
        QTest::newRow("min 30 under an untouched max of 60")
            << hex("00 01 14 3c 00 c8 01") << false << QList<int>{30} << "30 °C|60 °C" << hex("00 01 1e 3c 00 c8 01");
        QTest::newRow("min of 60 picked down to 20")
            << hex("00 01 3c 1e 00 c8 01") << false << QList<int>{20} << "20 °C|30 °C" << hex("00 01 14 1e 00 c8 01");
        QTest::newRow("min of 60 picked away and back")
            << hex("00 01 3c 3c 00 c8 01") << false << QList<int>{50, 51} << "60 °C|60 °C" << hex("00 01 3c 3c 00 c8 01");
    }

    void temperatureLogicOrderUsesTheHeldLimit()
    {
        QFETCH(QByteArray, held);
        QFETCH(bool, maximum);
        QFETCH(QList<int>, picks);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        device->setReply(0xE120, hex("00"));
        device->setReply(0xA162, held);
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request) + hex("59 01 05 01 64 00 00");
        });
        Temperature1 page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        for (int picked : picks)
            PageFixture::pick(maximum ? page.maximumCombo : page.minimumCombo, picked);
        QCOMPARE(page.minimumCombo->currentText() + "|" + page.maximumCombo->currentText(), shown);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA164), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "The temperature min can not be greater than the "
                                                               "temperature max,Please select temperature again!"
                                                             : "Success!"});
    }

    // ---- solar ------------------------------------------------------------

    void solarStatusTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::newRow("power 1000") << 2 << hex("03e8") << "1000" << "1000(W)";
        QTest::newRow("power 1001") << 3 << hex("03e9") << "1001" << "1.001(KW)";
        QTest::newRow("power -1000") << 4 << hex("fc18") << "-1000" << "-1000(W)";
        QTest::newRow("power -1001") << 12 << hex("fc17") << "-1001" << "-1.001(KW)";
        QTest::newRow("capacity 100") << 6 << hex("0064") << "100" << "100%";
        QTest::newRow("capacity 101") << 15 << hex("0065") << "101" << "ERROR";
        QTest::newRow("run state 2") << 1 << hex("0002") << "2" << "Normal";
        QTest::newRow("run state 5") << 1 << hex("0005") << "5" << "ERROR";
        QTest::newRow("switch 2") << 0 << hex("0002") << "2" << "ERROR";
        QTest::newRow("relay 1") << 14 << hex("0001") << "1" << "Connect";
        QTest::newRow("battery status") << 7 << hex("ffff") << "65535" << "65535";
    }

    void solarStatusTexts()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, word);
        QByteArray block(34, '\0');
        block.replace(2 * row, 2, word);
        const auto rows = SolarStatus::rows(block);
        QFETCH(QString, value);
        QFETCH(QString, description);
        QCOMPARE(rows.at(row).first, value);
        QCOMPARE(rows.at(row).second, description);
        // A short block reads as zeros.
        QCOMPARE(SolarStatus::rows(QByteArray()).at(1).second, QStringLiteral("Standby"));
    }

    // Blocks the device sends unasked update only the page of that device.
    void solarLivePushes()
    {
        device->setReply(0x201C, hex("1e fa"));
        device->setSilentWhen(0x201C, [](const QByteArray &content) { return content == hex("1c"); });
        Solar page;
        Solar other;
        openPage(page);
        openPage(other, 0x80B0, 3);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device, {0x201C}), QStringList({"EFFD", "201C:1E", "201C:1C"}));
        // The address read is shown as the device holds it; only typing is capped at 247.
        QCOMPARE(page.addressField->text(), QStringLiteral("250"));
        QTest::keyClick(page.addressField, Qt::Key_Backspace);
        QTest::keyClicks(page.addressField, QStringLiteral("9"));
        QCOMPARE(page.addressField->text(), QStringLiteral("247"));

        QByteArray block(34, '\0');
        block[3] = 2;   // run state normal
        QVERIFY(BusPeer::deliver(0x201D, hex("1c") + block, 1, 2));
        QTRY_COMPARE(page.statusTable->QTableWidget::item(1, 2)->text(), QStringLiteral("Normal"));
        QCOMPARE(other.statusTable->QTableWidget::item(1, 2)->text(), QString());
        // Another sub-command, or another device's block, changes nothing.
        block[3] = 4;
        QVERIFY(BusPeer::deliver(0x201D, hex("1e") + block, 1, 2));
        QVERIFY(BusPeer::deliver(0x201D, hex("1c") + block, 1, 9));
        QCOMPARE(page.statusTable->QTableWidget::item(1, 2)->text(), QStringLiteral("Normal"));
        QVERIFY(BusPeer::deliver(0x201D, hex("1c") + block, 1, 3));
        QTRY_COMPARE(other.statusTable->QTableWidget::item(1, 2)->text(), QStringLiteral("Fault"));
        QCOMPARE(page.statusTable->QTableWidget::item(1, 2)->text(), QStringLiteral("Normal"));
    }

    // ---- audio player -----------------------------------------------------

    void radioCodecs()
    {
        QCOMPARE(QVector<int>({RadioRecords::frequencyCode("87.5"), RadioRecords::frequencyCode("100"),
                               RadioRecords::frequencyCode("108.0")}),
                 QVector<int>({875, 1000, 1080}));
        const bool all[5] = {true, true, true, true, true};
        const bool usbAndRadio[5] = {false, true, false, false, true};
        QCOMPARE(int(RadioRecords::sourceBits(all)), 0xF1);
        QCOMPARE(int(RadioRecords::sourceBits(usbAndRadio)), 0x90);
        QCOMPARE(RadioRecords::channelCount(QStringLiteral("3/12"), 0), 12);
        QCOMPARE(RadioRecords::channelCount(QStringLiteral("none"), 0), 0);
        // A second, shorter text keeps the tail of the first.
        QByteArray buffer;
        RadioRecords::overwrite(buffer, "Radio One");
        RadioRecords::overwrite(buffer, "Jazz");
        QCOMPARE(RadioRecords::shown(buffer), QStringLiteral("Jazzo One"));
        QCOMPARE(RadioRecords::texts(QByteArray("\x02" "ab\x03" "c\x02" "d\x03" "e", 10), 2),
                 QList<QByteArray>({"ab", "cd"}));
    }

    // The player's volume read as 120 stands the slider at 100 and is told
    // as read, nothing sent; a key or a wheel turn at the slider's end is the
    // user's: 100 is shown and goes to the player.
    void radioVolumePastTheSlider_data()
    {
        QTest::addColumn<int>("key"); // -1: untouched
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<QByteArray>>("written");
        QTest::newRow("untouched") << -1 << "120" << QList<QByteArray>();
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::addRow("%s", key.first) << int(key.second) << "100" << QList<QByteArray>{hex("04 64")};
    }

    void radioVolumePastTheSlider()
    {
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(QList<QByteArray>, written);
        Radio page;
        QVERIFY(readRadio(page));
        QCOMPARE(page.volumeSlider->value(), 100);
        QCOMPARE(page.volumeLabel->text(), QStringLiteral("120"));
        device->clearRequests();
        if (key >= 0)
            PageFixture::pressSlider(page.volumeSlider, Qt::Key(key));
        QTRY_COMPARE(page.volumeLabel->text(), label);
        QTRY_COMPARE(sent(device, 0x2012), written);
        QCOMPARE(page.volumeSlider->value(), 100);
        // A second key at the end sends nothing more: the player holds 100.
        if (key >= 0) {
            PageFixture::pressSlider(page.volumeSlider, Qt::Key(key));
            QTRY_COMPARE(page.volumeLabel->text(), label);
        }
        QCOMPARE(sent(device, 0x2012), written);
    }

    void radioPage()
    {
        Radio page;
        QVERIFY(readRadio(page));
        QCOMPARE(asked(device, {}), QStringList({"EFFD", "0222", "0218", "2012"}));
        QCOMPARE(sent(device, 0x0218), QList<QByteArray>{hex("01 04 00 00")});
        QCOMPARE(sent(device, 0x2012),
                 QList<QByteArray>({hex("05"), hex("0c a0 01"), hex("0c a0 02"), hex("0c a0 03"), hex("01 00 00")}));
        QVERIFY(page.sourceBoxes[0]->isChecked() && page.sourceBoxes[1]->isChecked() && page.sourceBoxes[4]->isChecked());
        QVERIFY(!page.sourceBoxes[2]->isChecked());
        QCOMPARE(page.volumeSlider->value(), 100);
        QCOMPARE(page.volumeLabel->text(), QStringLiteral("120"));
        QCOMPARE(page.radioTable->rowCount(), 3);
        QCOMPARE(page.radioTable->QTableWidget::item(2, 1)->text(), QStringLiteral("108.0"));
        QCOMPARE(page.channelLabel->text(), QStringLiteral("87.5 Station 1"));

        // Shown again, the channels come from the cache.
        device->clearRequests();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2012), QList<QByteArray>({hex("05"), hex("01 00 00")}));
        QCOMPARE(page.radioTable->rowCount(), 3);

        // Only the changed comment goes out, cut to 20 bytes.
        device->clearRequests();
        page.radioTable->QTableWidget::item(1, 2)->setText(QStringLiteral("A very long station name"));
        page.saveChannelButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE142), QList<QByteArray>{hex("02 03 e8") + QByteArray("A very long station ")});
        device->clearRequests();
        page.saveChannelButton->click();
        QVERIFY(waitIdle(&page));
        QVERIFY(sent(device, 0xE142).isEmpty());

        // Typed in place into channel 3, the comment goes out for channel 3
        // only; an editor opened and left untouched sends nothing.
        page.resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(PageFixture::typeIntoCell(page.radioTable, 2, 2, QStringLiteral("Jazz")));
        QTest::mouseClick(page.saveChannelButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        const QList<QByteArray> typed = sent(device, 0xE142);
        QCOMPARE(typed.size(), 1);
        QVERIFY(typed.value(0).startsWith(hex("03 04 38") + QByteArray("Jazz")));
        QCOMPARE(page.radioTable->QTableWidget::item(0, 2)->text(), QStringLiteral("Station 1"));
        device->clearRequests();
        QVERIFY(PageFixture::openCellEditor(page.radioTable, 0, 2));
        QTest::mouseClick(page.saveChannelButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QVERIFY(sent(device, 0xE142).isEmpty());
        QCOMPARE(page.radioTable->QTableWidget::item(0, 2)->text(), QStringLiteral("Station 1"));
    }

    void radioSeriesMissing()
    {
        device->setReply(0x0222, hex("f8 00"));
        // The third channel never sends its comment.
        device->setSeriesResponder(0x2012, [](const QByteArray &request) {
            QList<QByteArray> series = radioSeries(request);
            if (contentOf(request) == hex("0c a0 03"))
                series.removeLast();
            return series;
        });
        Radio page;
        openPage(page);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Radio Channel Information (Time Out)!"});
        QCOMPARE(page.radioTable->rowCount(), 2);
    }

    // The information's volume reply cut before its byte, or its channel
    // count missing after a whole volume: the read failed, so no volume is
    // shown and the slider takes no key.
    void radioInformationCut_data()
    {
        QTest::addColumn<bool>("volumeCut");
        QTest::newRow("volume reply without its byte") << true;
        QTest::newRow("volume whole, the 81 reply missing") << false;
    }

    void radioInformationCut()
    {
        QFETCH(bool, volumeCut);
        device->setReply(0x0222, hex("f8 91"));
        device->setSeriesResponder(0x2012, [volumeCut](const QByteArray &request) {
            if (contentOf(request) != hex("05"))
                return radioSeries(request);
            if (volumeCut)
                return QList<QByteArray>{part(0x05), part(0x04), part(0x81, QByteArray("3/3\x03" "FM", 6))};
            return QList<QByteArray>{part(0x05), part(0x04, hex("32"))};
        });
        Radio page;
        openPage(page);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Basic Information (Time Out)!"});
        QCOMPARE(page.volumeLabel->text(), QString());
        QVERIFY(!page.volumeSlider->isEnabled());
        device->clearRequests();
        PageFixture::pressSlider(page.volumeSlider, Qt::Key_End);
        QCOMPARE(page.volumeLabel->text(), QString());
        // Read again: a volume the key sent stands ahead of the read's requests.
        device->setSeriesResponder(0x2012, radioSeries);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2012).value(0), hex("05"));
        QVERIFY(page.volumeSlider->isEnabled());
        QCOMPARE(page.volumeLabel->text(), QStringLiteral("120"));
    }

    // ---- water meter ------------------------------------------------------

    void consumptionFromReadings()
    {
        // Current reading of March, history out of order, and three invalid ones.
        QByteArray bytes = reading(2024, 3, 4030) + reading(2024, 3, 3000) + reading(2024, 1, 1000)
            + reading(2024, 2, 1550) + QByteArray(1, '\0') + reading(2024, 5, 9000).mid(1)
            + reading(2024, 0, 100) + reading(2024, 6, -5);
        bytes = bytes.leftJustified(84, '\0');
        const Readings readings = decodeReadings(bytes);
        QVERIFY(readings.currentValid);
        QCOMPARE(readings.history.size(), 3);
        const QVector<MonthRecord> entries = monthlyConsumption(readings);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(QVector<int>({entries.at(0).month, entries.at(1).month, entries.at(2).month}), QVector<int>({1, 2, 3}));
        QCOMPARE(QString::asprintf("%.2f %.2f %.2f", entries.at(0).value, entries.at(1).value, entries.at(2).value),
                 QStringLiteral("5.50 14.50 10.30"));
        // December then January: an entry for December of the earlier year.
        Readings turn;
        turn.history = {MonthRecord{2024, 1, 130}, MonthRecord{2023, 12, 100}};
        const QVector<MonthRecord> year = monthlyConsumption(turn);
        QCOMPARE(year.size(), 1);
        QCOMPARE(QString::asprintf("%d/%d %.0f", year.at(0).year, year.at(0).month, year.at(0).value),
                 QStringLiteral("2023/12 30"));
    }

    void axisRange_data()
    {
        QTest::addColumn<QVector<double>>("largest");
        QTest::addColumn<double>("top");
        QTest::newRow("none") << QVector<double>() << 100.0;
        QTest::newRow("90") << QVector<double>{90} << 120.0;
        QTest::newRow("150") << QVector<double>{150} << 200.0;
        QTest::newRow("170") << QVector<double>{170} << 240.0;
        QTest::newRow("600") << QVector<double>{600} << 1000.0;
        QTest::newRow("5000") << QVector<double>{5000} << 7200.0;
        QTest::newRow("12000") << QVector<double>{12000} << 15000.0;
        QTest::newRow("13000") << QVector<double>{13000} << 18000.0;
    }

    void axisRange()
    {
        QFETCH(QVector<double>, largest);
        QFETCH(double, top);
        QVector<MonthRecord> entries;
        for (double value : largest)
            entries << MonthRecord{2024, 1, value};
        QCOMPARE(axisTop(entries), top);
    }

    void chartAcrossTheYearEnd()
    {
        const QVector<MonthRecord> entries{{2024, 1, 5.5}, {2024, 12, 7.24}, {2024, 12, 99}};
        const auto bars = chartBars(entries, QDate(2025, 1, 15));
        QCOMPARE(bars.size(), 13);
        QCOMPARE(bars.first().first, QStringLiteral("2024/1"));
        QCOMPARE(bars.at(11).first, QStringLiteral("2024/12"));
        QCOMPARE(bars.last().first, QStringLiteral("2025/1"));
        QCOMPARE(bars.first().second, 5.5);
        QCOMPARE(bars.at(11).second, 7.2);
        // A device date out of range gives the months up to May 2005.
        const auto fallback = chartBars({}, QDate(2005, 5, 18));
        QCOMPARE(fallback.first().first + "-" + fallback.last().first, QStringLiteral("2004/5-2005/5"));
    }

    void waterMeterPage()
    {
        device->setReply(0xDA00, hex("f8 19 01 0f"));
        device->setResponder(0x2024, waterMeterAnswer);
        Meter page;
        openPage(page);
        page.resize(2200, 900);
        page.refresh();
        QVERIFY(waitIdle(&page));
        const QStringList steps = asked(device);
        QCOMPARE(steps.mid(0, 4), QStringList({"EFFD", "DA00", "2024:5C", "2024:5E"}));
        QCOMPARE(steps.last(), QStringLiteral("2024:60"));
        QCOMPARE(sent(device, 0x2024, hex("5e")).size(), 32);
        QCOMPARE(sent(device, 0x2024, hex("60")), QList<QByteArray>{hex("60 01")});
        QCOMPARE(page.meterTable->rowCount(), 32);
        QCOMPARE(page.meterTable->QTableWidget::item(2, 1)->text(), QStringLiteral("0A"));
        QCOMPARE(page.meterTable->QTableWidget::item(2, 2)->text(), QStringLiteral("Meter 3"));
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Read Successfully!"));
        QCOMPARE(page.drawing.bars->label(), QStringLiteral("Modbus DevID-01"));
        QCOMPARE(page.drawing.categories->categories().first(), QStringLiteral("2024/1"));
        QCOMPARE(page.drawing.categories->categories().last(), QStringLiteral("2025/1"));
        QCOMPARE(page.drawing.bars->at(0), 5.5);
        QCOMPARE(page.drawing.bars->at(1), 14.5);
        QCOMPARE(page.drawing.bars->at(2), 10.3);
        QCOMPARE(page.drawing.values->max(), 100.0);
        QTest::qWait(1200);   // the bars' animation
        QVERIFY(page.chartView()->grab().save(TestEnv::screenshotPath(QStringLiteral("watermeter_chart.png"))));

        // Decimal and back.
        page.hexBox->setChecked(false);
        QCOMPARE(page.meterTable->QTableWidget::item(2, 1)->text(), QStringLiteral("10"));
        page.hexBox->setChecked(true);
        QCOMPARE(page.meterTable->QTableWidget::item(2, 1)->text(), QStringLiteral("0A"));

        // A changed DevID asks first, then deletes that slot's readings and saves all 32.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(PageFixture::typeIntoCell(page.meterTable, 2, 1, QStringLiteral("07")));
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(UserPrompt::asked().value(0).text,
                 QStringLiteral("Modbus DevID 0a have changed,it will delete these records,are you sure"));
        QCOMPARE(asked(device), QStringList({"2024:66", "2024:5D", "2024:60"}));
        QCOMPARE(sent(device, 0x2024, hex("66")), QList<QByteArray>{hex("66 02")});
        QByteArray saved = hex("5d");
        for (int slot = 0; slot < 32; ++slot)
            saved += char(slot == 2 ? 7 : slot + 1);
        QCOMPARE(sent(device, 0x2024, hex("5d")), QList<QByteArray>{saved});
    }

    // The month labels of the chart can be read at the size the page has
    // in a device window: every label whole, none elided, none overlapping.
    void waterMeterMonthsReadable()
    {
        Meter page;
        // The device window's least size, less its tab bar.
        QVERIFY(readWaterMeter(page, hex("f8 18 0c 0f"), QSize(1280, 690)));
        QCOMPARE(page.drawing.categories->categories().size(), 13);
        QCOMPARE(page.drawing.categories->categories().at(1), QStringLiteral("2024/1"));
        QCOMPARE(page.drawing.categories->categories().at(11), QStringLiteral("2024/11"));
        QTest::qWait(1200);   // the bars' animation
        QApplication::processEvents();
        QStringList shown;
        QVector<QRectF> boxes;
        for (QGraphicsItem *item : page.chartView()->scene()->items(Qt::AscendingOrder)) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (!text || !text->isVisible())
                continue;
            const QString label = text->toPlainText();
            if (!QRegularExpression(QStringLiteral("^20\\d\\d/|\\.\\.\\.|\u2026")).match(label).hasMatch())
                continue;
            shown << label;
            boxes << text->mapToScene(text->boundingRect()).boundingRect();
        }
        QStringList whole = page.drawing.categories->categories();
        std::sort(shown.begin(), shown.end());
        std::sort(whole.begin(), whole.end());
        QCOMPARE(shown, whole);
        for (int i = 0; i < boxes.size(); ++i) {
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes.at(i).intersects(boxes.at(j)), qPrintable(shown.value(i)));
        }
        QVERIFY(page.chartView()->grab().save(TestEnv::screenshotPath(QStringLiteral("watermeter_months.png"))));
    }

    // Edited as a person does: the DevID of SN 3 typed in place, then a
    // cell of SN 1 clicked while the editor is open (which reads SN 1's
    // chart), the display switched to decimal and back, and Save.
    void waterMeterEditedInPlace()
    {
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900)));
        QTableWidget *table = page.meterTable;
        auto devIds = [table] {
            QStringList ids;
            for (int row = 0; row < 4; ++row)
                ids << table->item(row, 1)->text();
            return ids;
        };
        QCOMPARE(devIds(), QStringList({"01", "02", "0A", "04"}));

        // Clicked on SN 2 first, so that SN 1 is another row.
        PageFixture::clickCell(table, 1, 0);
        QVERIFY(waitIdle(&page));
        // Its first click reads SN 3's chart.
        QVERIFY(PageFixture::typeIntoCell(table, 2, 1, QStringLiteral("07")));
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        PageFixture::clickCell(table, 0, 2);
        QVERIFY(waitIdle(&page));
        QTRY_COMPARE(table->findChildren<QLineEdit *>().size(), 0);
        QCOMPARE(devIds(), QStringList({"01", "02", "07", "04"}));
        QCOMPARE(sent(device, 0x2024, hex("60")), QList<QByteArray>{hex("60 01")});

        // An editor open while the display changes is committed first.
        QLineEdit *open = PageFixture::typeIntoCell(table, 3, 1, QStringLiteral("1A"));
        QVERIFY(open);
        QVERIFY(waitIdle(&page));
        QCOMPARE(open->text(), QStringLiteral("1A"));
        page.hexBox->click();
        QCOMPARE(devIds(), QStringList({"1", "2", "7", "26"}));
        QVERIFY(!table->cellWidget(3, 1));
        QTRY_COMPARE(table->findChildren<QLineEdit *>().size(), 0);
        page.hexBox->click();
        QCOMPARE(devIds(), QStringList({"01", "02", "07", "1A"}));
        QVERIFY(!page.grab().isNull());

        device->clearRequests();
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        QTest::mouseClick(page.saveButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(UserPrompt::asked().value(0).text,
                 QStringLiteral("Modbus DevID 0a,04 have changed,it will delete these records,are you sure"));
        QCOMPARE(sent(device, 0x2024, hex("66")), (QList<QByteArray>{hex("66 02"), hex("66 03")}));
        QByteArray saved = hex("5d");
        for (int slot = 0; slot < 32; ++slot)
            saved += char(slot == 2 ? 7 : slot == 3 ? 0x1A : slot + 1);
        QCOMPARE(sent(device, 0x2024, hex("5d")), QList<QByteArray>{saved});
    }

    // A comment read as "Meter 1" and its 0xFF fill, renamed and saved, then
    // typed back: the second Save sends the code of "Meter 1" (zero-filled),
    // as one from a fresh window over what the first left does, not the
    // bytes read before the first; an untouched Save after sends nothing.
    void waterMeterCommentTypedBackAfterASave()
    {
        QHash<int, QByteArray> kept;
        const auto answer = [&kept](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const int slot = content.size() > 1 ? uchar(content.at(1)) : -1;
            if (uchar(content.at(0)) == 0x5F)
                kept.insert(slot, content.mid(2));
            if (uchar(content.at(0)) == 0x5E && kept.contains(slot))
                return content.left(2) + char(0xF8) + kept.value(slot);
            return waterMeterAnswer(request);
        };
        const auto typeComment = [](Meter &page, const QString &text) {
            QLineEdit *editor = PageFixture::typeIntoCell(page.meterTable, 0, 2, text);
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_Return);
            QVERIFY(waitIdle(&page));
            QTRY_VERIFY(!page.meterTable->cellWidget(0, 2));
        };
        const auto save = [](Meter &page) {
            QTest::mouseClick(page.saveButton, Qt::LeftButton);
            return waitIdle(&page);
        };
        const QByteArray water = hex("5f 00") + QByteArray("Water").leftJustified(20, '\0');
        const QByteArray meter1 = hex("5f 00") + QByteArray("Meter 1").leftJustified(20, '\0');
        {
            Meter page;
            QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900), answer));
            QCOMPARE(page.meterTable->item(0, 2)->text(), QStringLiteral("Meter 1"));
            QSignalSpy said(&page, &MyDialog::signalsMessage);
            typeComment(page, QStringLiteral("Water"));
            QVERIFY(save(page));
            typeComment(page, QStringLiteral("Meter 1"));
            QVERIFY(save(page));
            QVERIFY(save(page));
            QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "The data has not been changed!"}));
            QCOMPARE(sent(device, 0x2024, hex("5f")), (QList<QByteArray>{water, meter1}));
        }
        // A fresh window over the module as the first Save left it.
        kept.insert(0, water.mid(2));
        device->clearRequests();
        Meter fresh;
        QVERIFY(readWaterMeter(fresh, hex("f8 19 01 0f"), QSize(1400, 900), answer));
        typeComment(fresh, QStringLiteral("Meter 1"));
        QVERIFY(save(fresh));
        QCOMPARE(sent(device, 0x2024, hex("5f")), QList<QByteArray>{meter1});
    }

    // A comment read with bytes past its end ("Meter 1", 0, "xyz", 0xFF
    // fill): typed, also straight back to "Meter 1", it goes as the code of
    // what its cell holds (zero-filled to 20 bytes), never as the bytes
    // read; untouched, nothing goes.
    void waterMeterTypedCommentGoesAsItsCode_data()
    {
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("written");
        QTest::addColumn<QString>("said");
        QTest::newRow("typed back")
            << true << "Meter 1"
            << QList<QByteArray>{hex("5f 00 4d 65 74 65 72 20 31 00 00 00 00 00 00 00 00 00 00 00 00 00")}
            << "Success!";
        QTest::newRow("typed anew")
            << true << "Water"
            << QList<QByteArray>{hex("5f 00 57 61 74 65 72 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}
            << "Success!";
        QTest::newRow("untouched") << false << QString() << QList<QByteArray>{} << "The data has not been changed!";
    }

    void waterMeterTypedCommentGoesAsItsCode()
    {
        QFETCH(bool, typing);
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, written);
        QFETCH(QString, said);
        const auto answer = [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.startsWith(hex("5e 00")))
                return hex("5e 00 f8 4d 65 74 65 72 20 31 00 78 79 7a ff ff ff ff ff ff ff ff ff");
            return waterMeterAnswer(request);
        };
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900), answer));
        QCOMPARE(page.meterTable->item(0, 2)->text(), QStringLiteral("Meter 1"));
        if (typing) {
            QLineEdit *editor = PageFixture::typeIntoCell(page.meterTable, 0, 2, typed);
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_Return);
            QVERIFY(waitIdle(&page));
            QTRY_VERIFY(!page.meterTable->cellWidget(0, 2));
        }
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        QTest::mouseClick(page.saveButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), QStringList{said});
        QCOMPARE(sent(device, 0x2024, hex("5f")), written);
    }

    // The chart is the meter shown: a meter picked while another's chart is
    // read is read after it, the highlight staying on the meter being read
    // meanwhile; "Delete Record" deletes the readings of the meter shown,
    // never of a row only highlighted.
    void waterMeterPickDuringChartRead()
    {
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900)));
        QTableWidget *table = page.meterTable;
        device->clearRequests();
        device->setHoldWhen([](const QByteArray &request) { return contentOf(request).startsWith(hex("60 02")); });
        PageFixture::clickCell(table, 1, 0);
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(page.isThreadRunning());
        PageFixture::clickCell(table, 2, 0);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(sent(device, 0x2024, hex("60")), QList<QByteArray>{hex("60 02")});
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QTRY_COMPARE(sent(device, 0x2024, hex("60")), (QList<QByteArray>{hex("60 02"), hex("60 0a")}));
        QVERIFY(waitIdle(&page));
        QCOMPARE(table->currentRow(), 2);
        QCOMPARE(page.drawing.bars->label(), QStringLiteral("Modbus DevID-0A"));

        // The same meter clicked again, read well: nothing is read.
        PageFixture::clickCell(table, 2, 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("60")).size(), 2);

        device->clearRequests();
        table->setCurrentCell(0, 0);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        page.deleteButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("66")), QList<QByteArray>{hex("66 02")});
    }

    // A Delete pressed while a picked meter's chart is read asks nothing
    // over the read: once it has ended the question comes, and the Delete
    // goes to the meter then shown.
    void waterMeterDeleteDuringChartReadAsksAfterIt_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QByteArray>("deleted");   // 2024 content
        QTest::newRow("Delete Record") << false << hex("66 01");
        QTest::newRow("Delete All") << true << hex("66 ff");
    }

    void waterMeterDeleteDuringChartReadAsksAfterIt()
    {
        QFETCH(bool, all);
        QFETCH(QByteArray, deleted);
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900)));
        device->clearRequests();
        device->setHoldWhen([](const QByteArray &request) { return contentOf(request).startsWith(hex("60 02")); });
        PageFixture::clickCell(page.meterTable, 1, 0);
        QTRY_COMPARE(device->heldCount(), 1);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        emit (all ? page.deleteAllButton : page.deleteButton)->clicked();
        QVERIFY(UserPrompt::asked().isEmpty());
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QTRY_COMPARE(UserPrompt::asked().size(), 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("66")), QList<QByteArray>{deleted});
        QCOMPARE(page.drawing.bars->label(), QStringLiteral("Modbus DevID-02"));
    }

    // Meter 3 picked (its chart read), its comment (the last column) edited
    // in an active window and ended with Return: the highlight stays on
    // meter 3, and "Delete Record" deletes meter 3's readings.
    void waterMeterCommentEditedKeepsTheMeterShown()
    {
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900)));
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        EditListCtrl *table = page.meterTable;
        device->clearRequests();
        PageFixture::clickCell(table, 2, 2);
        QVERIFY(waitIdle(&page));
        // Read by its DevID.
        QCOMPARE(sent(device, 0x2024, hex("60")), QList<QByteArray>{hex("60 0a")});
        QCOMPARE(page.drawing.bars->label(), QStringLiteral("Modbus DevID-0A"));
        QTest::keyClick(table, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(2, 2));
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        QTest::keyClick(editor, 'Z');
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!table->cellWidget(2, 2));
        QVERIFY(waitIdle(&page));
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("Meter 3Z"));
        QCOMPARE(table->currentRow(), 2);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 2);
        QCOMPARE(page.drawing.bars->label(), QStringLiteral("Modbus DevID-0A"));

        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        page.deleteButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(UserPrompt::asked().value(0).text, QStringLiteral("You try to delete record,are you sure?"));
        QCOMPARE(sent(device, 0x2024, hex("66")), QList<QByteArray>{hex("66 02")});
        QCOMPARE(table->currentRow(), 2);
    }

    // A meter whose readings did not come whole (none, the status alone, one
    // byte short of the 14 readings) says so, shows no bar of them, refuses
    // to delete its record, and clicked again is read again and then shows
    // them.
    void waterMeterFailedChartReadAgain_data()
    {
        QTest::addColumn<int>("kept");   // bytes of the reply after its echo; -1: silent
        QTest::addColumn<QString>("said");
        QTest::newRow("silent") << -1 << "Modbus DevID 02:Get Water Meter Consumption (Time Out)!";
        QTest::newRow("status alone") << 1 << "Modbus DevID 02:Failed To Get Water Meter Consumption!";
        QTest::newRow("one byte short") << 84 << "Modbus DevID 02:Failed To Get Water Meter Consumption!";
    }

    void waterMeterFailedChartReadAgain()
    {
        QFETCH(int, kept);
        QFETCH(QString, said);
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900)));
        QTableWidget *table = page.meterTable;
        const auto meter2 = [](const QByteArray &content) { return content.startsWith(hex("60 02")); };
        if (kept < 0) {
            device->setSilentWhen(0x2024, meter2);
        } else {
            device->setResponder(0x2024, [meter2, kept](const QByteArray &request) {
                const QByteArray whole = waterMeterAnswer(request);
                return meter2(contentOf(request)) ? whole.left(2 + kept) : whole;
            });
        }
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        PageFixture::clickCell(table, 1, 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), QStringList{said});
        const int failed = sent(device, 0x2024, hex("60 02")).size();
        QVERIFY(failed > 0);
        QCOMPARE(page.statusLabel->text(), QString());
        QCOMPARE(page.drawing.bars->label(), QString());
        QCOMPARE(page.drawing.bars->count(), 0);
        // Its readings not read, "Delete Record" asks nothing, deletes
        // nothing and says why.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        spoken.clear();
        QTest::mouseClick(page.deleteButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(UserPrompt::asked().size(), 0);
        QCOMPARE(sent(device, 0x2024, hex("66")), QList<QByteArray>());
        QCOMPARE(messages(spoken), QStringList{DevicePage::notReadYet});
        device->setSilentWhen(0x2024, nullptr);
        device->setResponder(0x2024, waterMeterAnswer);
        PageFixture::clickCell(table, 1, 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("60 02")).size(), failed + 1);
        QCOMPARE(page.drawing.bars->label(), QStringLiteral("Modbus DevID-02"));
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Read Successfully!"));
    }

    // Rows the user did not change are no changed rows: DevIDs 00 and FF
    // (outside what a cell takes) only opened, or a DevID the page's code
    // wrote, ask nothing, delete no readings and go back as read; a typed
    // DevID beside them asks for its own records only, and one typed as it
    // shows goes out with them, asking nothing. A save with no DevID entered
    // (also the second) sends nothing and says so, not "Success!".
    void waterMeterUntouchedRows_data()
    {
        QTest::addColumn<QString>("typed");     // into SN 3's DevID, else nothing
        QTest::addColumn<QString>("written");   // by code into SN 1's DevID, else nothing
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<QByteArray>>("deleted");
        QTest::addColumn<QList<QByteArray>>("saved");
        QByteArray ids = hex("5d 00 ff 07");
        for (int slot = 3; slot < 32; ++slot)
            ids += char(slot + 1);
        QTest::newRow("opened") << QString() << QString() << QString() << QList<QByteArray>() << QList<QByteArray>();
        QTest::newRow("written by code") << QString() << QStringLiteral("05") << QString() << QList<QByteArray>()
                                         << QList<QByteArray>();
        QTest::newRow("typed beside opened")
            << QStringLiteral("07") << QString()
            << QStringLiteral("Modbus DevID 0a have changed,it will delete these records,are you sure")
            << QList<QByteArray>{hex("66 02")} << QList<QByteArray>{ids};
        QByteArray asShown = ids;
        asShown[3] = char(0x0A);
        QTest::newRow("typed as shown beside opened")
            << QStringLiteral("0A") << QString() << QString() << QList<QByteArray>() << QList<QByteArray>{asShown};
    }

    void waterMeterUntouchedRows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, question);
        QFETCH(QList<QByteArray>, deleted);
        QFETCH(QList<QByteArray>, saved);
        Meter page;
        QVERIFY(readWaterMeter(page, hex("f8 19 01 0f"), QSize(1400, 900), [](const QByteArray &request) {
            QByteArray answer = waterMeterAnswer(request);
            if (uchar(contentOf(request).at(0)) == 0x5C) {
                answer[2] = 0;
                answer[3] = char(0xFF);
            }
            return answer;
        }));
        QTableWidget *table = page.meterTable;
        QCOMPARE(PageFixture::column(table, 1).mid(0, 3), QStringList({"00", "FF", "0A"}));
        for (int row = 0; row < 2; ++row) {
            QVERIFY(PageFixture::openCellEditor(table, row, 1));
            QVERIFY(waitIdle(&page));
        }
        QVERIFY(PageFixture::openCellEditor(table, 0, 2));
        if (!typed.isEmpty())
            QVERIFY(PageFixture::typeIntoCell(table, 2, 1, typed));
        if (!written.isEmpty())
            table->item(0, 1)->setText(written);
        // The chart of a DevID it can read.
        PageFixture::clickCell(table, 3, 0);
        QVERIFY(waitIdle(&page));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        for (int save = 0; save < 2; ++save) {
            device->clearRequests();
            QTest::mouseClick(page.saveButton, Qt::LeftButton);
            QVERIFY(waitIdle(&page));
            // With no DevID entered nothing goes out, and the Save says so.
            const QString said0 = save == 0 && !saved.isEmpty() ? QStringLiteral("Success!")
                                                                : QStringLiteral("The data has not been changed!");
            QCOMPARE(messages(said), QStringList{said0});
            said.clear();
            QStringList asked;
            for (const UserPrompt::Request &request : UserPrompt::asked())
                asked << request.text;
            QCOMPARE(asked, save == 0 && !question.isEmpty() ? QStringList{question} : QStringList());
            QCOMPARE(sent(device, 0x2024, hex("66")), save == 0 ? deleted : QList<QByteArray>());
            QCOMPARE(sent(device, 0x2024, hex("5d")), save == 0 ? saved : QList<QByteArray>());
            QCOMPARE(sent(device, 0x2024, hex("5f")), QList<QByteArray>());
            UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        }
    }

    // ---- irrigation valve -------------------------------------------------

    void valvePage()
    {
        Valve page;
        openPage(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), QStringList{"EFFD"});
        QVERIFY(page.timeGroup->isVisible() && !page.capacityGroup->isVisible() && !page.cycleGroup->isVisible());
        page.byCapacity->click();
        QVERIFY(!page.timeGroup->isVisible() && page.capacityGroup->isVisible());
        page.cycle->click();
        QVERIFY(page.cycleGroup->isVisible());
        page.single->click();
        QVERIFY(!page.cycleGroup->isVisible());
        page.byTime->click();
        QVERIFY(page.timeGroup->isVisible());
        for (QPushButton *save : page.findChildren<QPushButton *>())
            save->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), QStringList{"EFFD"});
    }
};

QTEST_MAIN(TestUtilityPages)
#include "tst_utilitypages.moc"
