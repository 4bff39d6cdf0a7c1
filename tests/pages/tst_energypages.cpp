// The energy pages against the simulated device: the mode check and the rows
// of each member, the chart model, the power save, the workbook read back by
// openpyxl, and the tariff slice of the consumption pies.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cellkeys.h"
#include "clockdaycases.h"
#include "drilldownslice.h"
#include "editlistctrl.h"
#include "energypage.h"
#include "globals.h"
#include "meterparametertemplate0.h"
#include "multilistctrl.h"
#include "fieldeditor.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workbookreader.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

#include <memory>

using namespace QtCharts;

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;
using namespace EnergyRecords;

// The loopback bus and each simulated device are built on this one address, so a page's requests
// reach the device without leaving the machine.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The protected parts of any member of the family.
struct Access : EnergyPage
{
    // The member pointers are formed through Access, which gives them the right to name protected
    // members, yet they belong to EnergyPage. They can therefore be applied to a page of any of
    // the three templates without casting it to Access, which no page here is.
    static EditListCtrl *table(EnergyPage *page) { return page->*(&Access::energyTableWidget); }
    static QBarSet *barSet(EnergyPage *page) { return (page->*(&Access::drawing)).bars; }
    static QBarCategoryAxis *axisLabels(EnergyPage *page) { return (page->*(&Access::drawing)).categories; }
    static QValueAxis *axisValues(EnergyPage *page) { return (page->*(&Access::drawing)).values; }
    static ThreadProgressBar *progress(EnergyPage *page) { return page->*(&Access::progressBar); }
    static QStringList powers(EnergyPage *page) { return page->*(&Access::channelPowers); }
    static QPushButton *save(EnergyPage *page) { return page->*(&Access::pushButtonGeneral); }
    static QPushButton *exporter(EnergyPage *page) { return page->*(&Access::pushButtonExport); }
};

// Unlike Access, this is the class the tests build: the using declarations make inherited
// protected members public, so a Meter behaves as the plain page and its widgets can be read
// directly.
struct Meter : MeterParameterTemplate0
{
    using MeterParameterTemplate0::chartView;
    using MeterParameterTemplate0::dateEdit;
    using MeterParameterTemplate0::pie;
    using MeterParameterTemplate0::tariffSave;
    using MeterParameterTemplate0::tariffTable;
    using MeterParameterTemplate0::weekdayLabel;
    QString title() const { return chartView->chart()->title(); }
    // Labels come in the order in which the pie holds its slices, T1 to T4, which the comparisons
    // rely on.
    QStringList sliceLabels() const
    {
        QStringList labels;
        for (const QPieSlice *slice : pie->slices())
            labels << slice->label();
        return labels;
    }
};

// A meter on the bus: readings, clock, broadcasting flag, two counter sets, tariffs.
struct MeterDevice
{
    // The pair 1, 2 and the type must be those that openPage gives the page, or the two do not
    // speak to each other.
    SimDevice sim{deviceAddress, TestEnv::busPort(), 1, 2, 0x8060};
    // The clock's reply: status F8, then year less 2000, month, day, hour, minute and second. 1a
    // 03 0f 0a 1e 05 is 2026-03-15 10:30:05. There is no weekday in it; the page works that out
    // for its Save.
    QByteArray date = hex("f8 1a 03 0f 0a 1e 05");

    MeterDevice()
    {
        sim.setReply(0xEFFD, QByteArray("Kez V1.00"));
        // The lambda reads the date field at each request, so a test can change the clock after
        // the device is built, even between two reads of one page. It holds this, so the device
        // must stay where it was constructed.
        sim.setResponder(0xDA00, [this](const QByteArray &) { return date; });
        sim.setReply(0xDA40, hex("f8 02"));
        // One operation code serves several reads and the tariff save; the first content byte says
        // which is meant and is echoed at the head of each reply.
        sim.setResponder(0x2010, [](const QByteArray &request) {
            switch (uchar(contentOf(request).at(0))) {
            // 230 V, 5 A, 1000 W, 1100 W, 100 W, 0.9, 25.8, 50 Hz
            case 0x01: return hex("01 f8 43660000 40a00000 447a0000 44898000 42c80000 3f666666 41ce6666 42480000");
            // A = 100, 40, 30, 20, 10; B = 70, 30, 20, 15, 5 (kWh)
            case 0x03: return hex("03 f8 42c80000 42200000 41f00000 41a00000 41200000");
            // The page shows set A less set B: the total is 100 - 70 = 30 kWh and the tariffs are
            // 40 - 30 = 10, 30 - 20 = 10, 20 - 15 = 5 and 10 - 5 = 5. meterParameterPage expects
            // these figures in the pie.
            case 0x04: return hex("04 f8 428c0000 41f00000 41a00000 41700000 40a00000");
            // Ten tariffs of three bytes each: type, hour, minute. 00 08 05 is no tariff from 8:5,
            // 03 17 1e is T3 from 23:30. The 21 zero bytes fill the seven tariffs left.
            case 0xC9: return hex("c9 f8 000805 03171e 011e00") + QByteArray(21, '\0');
            // Other sub-commands are acknowledged with F8 and no data. The tariff save, C8, ends
            // here, which is why the page can report success for it.
            default: return contentOf(request).left(1) + char(0xF8);
            }
        });
    }
};

// The number is the member column of modesAndRows_data. Whatever is neither 1 nor 2 gives
// EnergyTemplate0.
std::unique_ptr<EnergyPage> makePage(int member)
{
    switch (member) {
    case 1: return std::make_unique<EnergyTemplate1>();
    case 2: return std::make_unique<EnergyTemplate2>();
    default: return std::make_unique<EnergyTemplate0>();
    }
}

// High byte first: 1000 becomes 03 E8 and 65535 becomes FF FF. Bits above the sixteenth are lost,
// so callers pass 0 to 65535.
QByteArray u16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

// The power reply: sub-command, status, count, the powers, today's minutes.
QByteArray powerReply(const QVector<int> &powers, const QVector<int> &minutes)
{
    // The count is taken from the powers alone, and the minutes follow with no count of their own.
    // Both lists must therefore have the same length, or the reply says one thing and carries
    // another.
    QByteArray reply = hex("34 f8") + char(powers.size());
    for (int power : powers)
        reply += u16(power);
    for (int value : minutes)
        reply += u16(value);
    return reply;
}

// Noon local time keeps the stamp well inside its day, so decoding it in the same time zone gives
// the date back without trouble at midnight.
quint32 stamp(const QDate &date)
{
    return quint32(QDateTime(date, QTime(12, 0)).toSecsSinceEpoch());
}

// A record of 7 bytes: tag, time stamp, minutes.
QByteArray record(const QDate &date, int minutes)
{
    // The 32-bit stamp goes out as two 16-bit halves, the upper first, which makes 1 + 4 + 2 = 7
    // bytes. Minutes of 90 end the record as 00 5A.
    const quint32 time = stamp(date);
    return QByteArray(1, char(0x01)) + u16(int(time >> 16)) + u16(int(time & 0xFFFF)) + u16(minutes);
}

// The record reply: sub-command, channel, status, four unused bytes, count, records.
QByteArray recordReply(const QByteArray &request, const QList<QByteArray> &items)
{
    // The request passed in is the content without its bus header, so its first two bytes are the
    // sub-command and the channel index. The count is one byte, which limits a reply to 255
    // records.
    QByteArray reply = request.left(2) + char(0xF8) + QByteArray(4, '\0') + char(items.size());
    for (const QByteArray &item : items)
        reply += item;
    return reply;
}

// An energy device whose answers are built from its public fields at the time of each request.
// Tests set the fields before a refresh, or change them between two requests to play a device that
// refuses or holds other data. The responder keeps a pointer to this object, so it must not be
// moved or copied once built.
struct EnergyDevice
{
    std::unique_ptr<SimDevice> sim;
    QVector<int> powers{1000, 1500, 2000};
    // Minutes run today, one entry for each power. With the default powers, channel 1 has used 90
    // min x 1000 W = 1.5 kWh today.
    QVector<int> minutes{90, 0, 0};
    // Records per sub-command (0x30, 0x32) and channel index.
    QMap<QPair<int, int>, QList<QByteArray>> records;
    // Status that answers a power save: F8 is accepted, while powerSave sets F5 to have one
    // refused.
    uchar saveStatus = 0xF8;

    // The mode is given to every device, but a page reads it only for some types; modesAndRows
    // checks which. The firmware matters too, since it decides the row names of some types.
    EnergyDevice(int type, const QByteArray &firmware, int mode)
        : sim(std::make_unique<SimDevice>(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type)))
    {
        sim->setReply(0xEFFD, firmware);
        sim->setReply(0xA10D, QByteArray(1, char(mode)));
        // Status, then year 24, month 3, day 15. The charts and the workbook therefore end on 15
        // March 2024, in a leap year, and their window of 30 days starts on 15 February.
        sim->setReply(0xDA00, hex("f8 18 03 0f"));
        sim->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const int sub = uchar(content.at(0));
            switch (sub) {
            case 0x34: return powerReply(powers, minutes);
            case 0x30:
            // A key with no entry gives an empty list, so a channel without records answers with a
            // count of 0 rather than not at all. The key is the sub-command and the channel index
            // counted from 0.
            case 0x32: return recordReply(content, records.value({sub, uchar(content.at(1))}));
            case 0x35: return QByteArray(1, char(0x35)) + char(saveStatus);
            // The deletes, 31 and 33, are acknowledged here by echoing sub-command and channel.
            // The records map is left as it is, so a test of a delete judges the requests, not the
            // data that comes back.
            default: return content.left(2) + char(0xF8);
            }
        });
    }
};

// Gives the page its bus address and type, then shows it. Nothing is read yet: each test calls
// refresh when its device is ready. The name 1-2-Unit comes back in the titles of the workbook
// sheets.
void openPage(MyDialog &page, int type)
{
    page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Unit"), QStringLiteral("X"), QString());
    page.show();
}

// The page on screen, so that its cells take clicks, and read.
bool openOnScreen(EnergyPage &page, int type)
{
    // The window must be exposed before the read, because the tests that use this helper
    // double-click cells and type into them with real events.
    openPage(page, type);
    page.resize(1600, 900);
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    page.refresh();
    return waitIdle(&page);
}

// Reads column 0 from top to bottom. Each row must have an item there, since the text is taken
// without a null check; a channel with no name still has an item with empty text.
QStringList rowNames(EnergyPage &page)
{
    QStringList names;
    EditListCtrl *table = Access::table(&page);
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->QTableWidget::item(row, 0)->text();
    return names;
}

// A person's edit of a row's power: the cell double-clicked and typed into,
// and the chart of the row clicked read.
bool setPower(EnergyPage &page, int row, const QString &text)
{
    // Column 1 holds the power. The wait lets anything that the click started end before the
    // caller looks at the requests, and a failed typing returns false without waiting.
    return PageFixture::typeIntoCell(Access::table(&page), row, 1, text) && waitIdle(&page);
}

} // namespace

// Each test builds its own device and then its page, so the device outlives the page, and the next
// test can take the same address. Most follow one pattern: refresh, wait until idle, clear the
// recorded requests, act, wait again, then compare what was sent, said and shown.
class TestEnergyPages : public QObject
{
    Q_OBJECT

private slots:
    // The bus is opened once for the whole run and shared by the tests, so it must stand before
    // any page sends.
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
    }

    // Runs after each test and each data row, passed or failed, so an answer set for one prompt
    // cannot answer a prompt of the next.
    void cleanup() { UserPrompt::clearResponder(); }

    // ---- modes and rows ---------------------------------------------------

    void modesAndRows_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("modeAsked");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        const QByteArray v100("Kez V1.00");
        // modesAndRows compares these texts in full. Three of them depend on the channel count and
        // name the modes that would suit it; the fourth, invalid, is for a mode the page does not
        // take at all.
        const QString light("Invalid mode,please select light mode in the tab with the name of digital outputs again!");
        const QString curtain1("Invalid mode,please select light mode or 1curtain/light mode in the tab with the name "
                               "of digital outputs again!");
        const QString curtain("Invalid mode,please select light mode or curtain/light mode in the tab with the name of "
                              "digital outputs again!");
        const QString invalid("Invalid mode,please select mode in the tab with the name of digital outputs again!");
        // EnergyTemplate0 on a type of the mode-check set.
        QTest::newRow("0 mode 1 N 2") << 0 << 32791 << v100 << 1 << 2 << true << QStringList{"1", "2"} << QString();
        // Mode 4 gives the first two channels no row. With two channels nothing is left and the
        // page complains; with three, as in the next row, channel 3 alone is listed under its own
        // number.
        QTest::newRow("0 mode 4 N 2") << 0 << 32791 << v100 << 4 << 2 << true << QStringList() << light;
        QTest::newRow("0 mode 4 N 3") << 0 << 32915 << v100 << 4 << 3 << true << QStringList{"3"} << QString();
        // Mode 14 with three channels is refused, although two skipped channels would leave one.
        // With four channels, the next row, it is accepted and lists 3 and 4; mode 4 in turn does
        // not suit four.
        QTest::newRow("0 mode 14 N 3") << 0 << 32915 << v100 << 14 << 3 << true << QStringList() << curtain1;
        QTest::newRow("0 mode 14 N 4") << 0 << 32847 << v100 << 14 << 4 << true << QStringList{"3", "4"} << QString();
        QTest::newRow("0 mode 4 N 4") << 0 << 32847 << v100 << 4 << 4 << true << QStringList() << curtain;
        // A mode refused at once, whatever the channel count. The same mode 13 is valid for
        // EnergyTemplate1 below, so the accepted modes belong to the member and are not common to
        // the family.
        QTest::newRow("0 mode 13") << 0 << 32791 << v100 << 13 << 4 << true << QStringList() << invalid;
        // Outside the set: no mode read, every channel a row.
        QTest::newRow("0 no check") << 0 << 32944 << v100 << 13 << 3 << false << QStringList{"1", "2", "3"}
                                    << QString();
        // The air-conditioner names.
        QTest::newRow("0 type 119") << 0 << 119 << v100 << 0 << 4 << false
                                    << QStringList{"AC Cool", "AC Heat", "AC FAN", ""} << QString();
        // The two rows of this type stand on either side of a firmware limit: up to 1.26 the rows
        // are numbered, from 1.27 they bear the air-conditioner names.
        QTest::newRow("0 32824 1.26") << 0 << 32824 << QByteArray("Kez V1.26") << 0 << 3 << false
                                      << QStringList{"1", "2", "3"} << QString();
        QTest::newRow("0 32824 1.27") << 0 << 32824 << QByteArray("Kez V1.27") << 0 << 3 << false
                                      << QStringList{"AC Cool", "AC Heat", "AC FAN"} << QString();
        QTest::newRow("0 32831 1.26") << 0 << 32831 << QByteArray("Kez V1.26") << 0 << 4 << false
                                      << QStringList{"1", "2", "3", "4"} << QString();
        // With the newer firmware this type starts with a relay, which moves the other names down
        // by one. The fifth channel has no name, yet it keeps its row.
        QTest::newRow("0 32831 1.27") << 0 << 32831 << QByteArray("Kez V1.27") << 0 << 5 << false
                                      << QStringList{"Relay", "AC Cool", "AC Heat", "AC FAN", ""} << QString();
        // EnergyTemplate1 always reads the mode and skips by it.
        QTest::newRow("1 mode 1") << 1 << 32794 << v100 << 1 << 2 << true << QStringList{"1", "2"} << QString();
        // The mode sets how many leading channels are passed over: two for mode 4, four for 13,
        // six for 15, eight for 20. Each count here leaves one or two channels, so a wrong skip
        // shows up in the row numbers.
        QTest::newRow("1 mode 4") << 1 << 32794 << v100 << 4 << 3 << true << QStringList{"3"} << QString();
        QTest::newRow("1 mode 13") << 1 << 32976 << v100 << 13 << 6 << true << QStringList{"5", "6"} << QString();
        QTest::newRow("1 mode 15") << 1 << 32976 << v100 << 15 << 8 << true << QStringList{"7", "8"} << QString();
        QTest::newRow("1 mode 20") << 1 << 33098 << v100 << 20 << 10 << true << QStringList{"9", "10"} << QString();
        // Mode 14, which EnergyTemplate0 accepts, is refused here.
        QTest::newRow("1 mode 14") << 1 << 33098 << v100 << 14 << 4 << true << QStringList() << invalid;
        // EnergyTemplate2.
        QTest::newRow("2 mode 4") << 2 << 32796 << v100 << 4 << 4 << true << QStringList{"3", "4"} << QString();
        QTest::newRow("2 mode 1") << 2 << 33108 << v100 << 1 << 2 << true << QStringList{"1", "2"} << QString();
        QTest::newRow("2 mode 13") << 2 << 33099 << v100 << 13 << 8 << true << QStringList() << invalid;
    }

    void modesAndRows()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, mode);
        QFETCH(int, channels);
        QFETCH(bool, modeAsked);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        // The device must be on the bus before the refresh below, with as many powers as the row
        // asks for: the page learns its channel count from the power reply.
        EnergyDevice device(type, firmware, mode);
        device.powers = QVector<int>(channels, 100);
        device.minutes = QVector<int>(channels, 0);
        std::unique_ptr<EnergyPage> page = makePage(member);
        openPage(*page, type);
        // The spy is set before the refresh, because the mode message comes during it.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        // The row names prove the skipping, the next line the message, and the checks on the
        // requests show where the read stopped.
        QCOMPARE(rowNames(*page), rows);
        QCOMPARE(messages(said), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(asked(device.sim.get()).contains(QStringLiteral("A10D")), modeAsked);
        // A wrong mode stops before the date; a count that does not suit it after the power.
        const bool modeRefused = message.contains(QLatin1String("select mode"));
        // Only the text invalid contains "select mode" as such; the other three say "select light
        // mode". So the date must be missing for a mode that is refused outright and present for a
        // mode that only fails to suit the channel count.
        QCOMPARE(asked(device.sim.get()).contains(QStringLiteral("DA00")), !modeRefused);
        // After a full read the page charts a channel by itself, so day records are asked for
        // exactly when the table has a row.
        QCOMPARE(asked(device.sim.get()).contains(QStringLiteral("2024:30")), !rows.isEmpty());
    }

    // ---- chart model --------------------------------------------------------

    void chartLabels()
    {
        // The monthly window is 30 days ending today: 15 to 29 February, then 1 to 15 March, 15 +
        // 15 labels. The first of a month also bears the month, and in the annual view January
        // bears its year.
        const QDate date(2024, 3, 15);
        QStringList monthly;
        for (int day = 15; day <= 29; ++day)
            monthly << QString::number(day);
        monthly << QStringLiteral("3/1");
        for (int day = 2; day <= 15; ++day)
            monthly << QString::number(day);
        QCOMPARE(chartModel({}, date, QStringLiteral("1000"), 0, false).labels, monthly);
        QCOMPARE(chartModel({}, date, QStringLiteral("1000"), 0, true).labels,
                 QStringList({"4", "5", "6", "7", "8", "9", "10", "11", "12", "2024/1", "2", "3"}));
    }

    // The top of the value axis for given peaks. With no consumption it stays at 20 kWh monthly
    // and 200 annually; 15 still fits below 20, while 17 raises it to 24.
    void chartAxis_data()
    {
        QTest::addColumn<bool>("annual");
        QTest::addColumn<QVector<double>>("peaks");   // kWh at 6000 W: minutes = kWh × 10
        QTest::addColumn<double>("top");
        QTest::newRow("monthly none") << false << QVector<double>() << 20.0;
        QTest::newRow("monthly 15") << false << QVector<double>{15} << 20.0;
        QTest::newRow("monthly 17") << false << QVector<double>{17} << 24.0;
        // Two bars, so that the larger of them has to decide. 35.3 kWh also checks a value with a
        // fraction: it becomes 353 minutes.
        QTest::newRow("monthly 35.3") << false << QVector<double>{35.3, 2} << 48.0;
        QTest::newRow("monthly 600") << false << QVector<double>{600} << 1000.0;
        QTest::newRow("annual none") << true << QVector<double>() << 200.0;
        QTest::newRow("annual 150") << true << QVector<double>{150} << 200.0;
        QTest::newRow("annual 165") << true << QVector<double>{165} << 240.0;
        QTest::newRow("annual 4500") << true << QVector<double>{4500} << 6000.0;
        QTest::newRow("annual 7000") << true << QVector<double>{7000} << 10000.0;
    }

    void chartAxis()
    {
        QFETCH(bool, annual);
        QFETCH(QVector<double>, peaks);
        QFETCH(double, top);
        const QDate date(2024, 3, 15);
        QVector<Record> records;
        for (int i = 0; i < peaks.size(); ++i) {
            // The annual peaks start with the current month, the daily ones with yesterday, since
            // today's bar is taken from today's minutes and a record dated today would be ignored.
            const QDate day = annual ? date.addMonths(-i) : date.addDays(-i - 1);
            // At 6000 W one minute is 0.1 kWh, hence ten minutes for each kWh: a peak of 17 is
            // stored as 170 minutes. Rounding keeps 35.3 x 10 from being cut to 352.
            records << Record{1, qRound(peaks.at(i) * 10), stamp(day)};
        }
        // Outside the window, however large, and today's minutes never count.
        const QDate before = annual ? date.addMonths(-12) : date.addDays(-30);
        // 60000 minutes at 6000 W would be 6000 kWh. In the monthly view the record lies on 14
        // February, one day before the window. In the annual view it lies in March 2023, which
        // shares only its month number with the last bar.
        records << Record{1, 60000, stamp(before)};
        QCOMPARE(chartModel(records, date, QStringLiteral("6000"), 60000, annual).axisTop, top);
        // The same peaks without the outside record and with no minutes today must give the same
        // top, which shows that neither of them moved the axis.
        QCOMPARE(chartModel(records.mid(0, peaks.size()), date, QStringLiteral("6000"), 0, annual).axisTop, top);
    }

    void chartValues()
    {
        const QDate date(2024, 3, 15);
        // The first record of a day counts; today's bar is today's minutes.
        const QVector<Record> records{{1, 90, stamp(QDate(2024, 3, 1))}, {1, 600, stamp(QDate(2024, 3, 1))},
                                      {1, 6000, stamp(QDate(2024, 3, 15))}};
        // At 1000 W the 90 minutes of 1 March are 1.5 kWh, and bar 15 is that day, as bar 0 is 15
        // February. The second record of that day would have made 10 kWh. The last bar is 30
        // minutes today, 0.5 kWh, not the 6000 minutes recorded for 15 March.
        const ChartModel days = chartModel(records, date, QStringLiteral("1000"), 30, false);
        QCOMPARE(days.values.size(), 30);
        QCOMPARE(days.values.at(15), 1.5);
        QCOMPARE(days.values.at(29), 0.5);
        QCOMPARE(days.values.at(0), 0.0);
        // March again shows 1.5 kWh: the first record of the month counts, the later two do not,
        // and today's 30 minutes are not added.
        const ChartModel months = chartModel(records, date, QStringLiteral("1000"), 30, true);
        QCOMPARE(months.values.size(), 12);
        QCOMPARE(months.values.at(11), 1.5);
    }

    // Two guards against a reply that promises more than it holds. The decoders return only whole
    // entries that are present, so they never read past the end, and carriesRecord tells whether
    // the reply is complete enough to count as a read.
    void recordsAreCappedByTheBytesPresent()
    {
        // Count 3, but one and a half records arrived.
        const QByteArray content = QByteArray(4, '\0') + char(3) + record(QDate(2024, 3, 1), 90) + hex("01 02 03");
        const QVector<Record> records = decodeRecords(content);
        // After the four leading bytes and the count there are 10 bytes: one whole record of 7 and
        // 3 bytes of another. The partial record is dropped.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.at(0).minutes, 90);
        QCOMPARE(records.at(0).date(), QDate(2024, 3, 1));
        // The count says 5, but four bytes follow. A channel needs two bytes of power and two of
        // minutes, so one channel can be decoded.
        QCOMPARE(decodePower(hex("05 03 e8 07 d0")).size(), 1);
        // Neither reply is a read: each counts more than it carries.
        QVERIFY(!EnergyOps::readDays.carriesRecord(content));
        QVERIFY(!EnergyOps::readMonths.carriesRecord(content));
        QVERIFY(!EnergyOps::readPower.carriesRecord(hex("05 03 e8 07 d0")));
        QVERIFY(!EnergyOps::readPower.carriesRecord(QByteArray()));
        // With the count put right the same bytes are a complete reply: one channel of 1000 W and
        // 2000 minutes.
        QVERIFY(EnergyOps::readPower.carriesRecord(hex("01 03 e8 07 d0")));
        // The broken record reply is rebuilt with a count of 1 and only its first record, 7 bytes
        // from offset 5, to show that the count was what made it fail.
        QVERIFY(EnergyOps::readDays.carriesRecord(content.left(4) + char(1) + content.mid(5, 7)));
    }

    // ---- the page -------------------------------------------------------------

    void chartOnThePage()
    {
        // Type 32944 is outside the mode-check set, so the mode given is never read and each
        // channel has a row. The page tests below use it for that reason.
        EnergyDevice device(32944, "Kez V1.00", 0);
        // 1 March is bar 15 of the window that ends on 15 March, so 90 minutes at 1000 W must
        // appear there as 1.5 kWh.
        device.records[{0x30, 0}] = {record(QDate(2024, 3, 1), 90)};
        EnergyTemplate0 page;
        openPage(page, 32944);
        page.resize(1800, 800);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // One read, for channel index 0: the refresh charts the first row and does not fetch the
        // records of the others.
        QCOMPARE(sent(device.sim.get(), 0x2024, hex("30")), QList<QByteArray>{hex("30 00 00")});
        QCOMPARE(Access::barSet(&page)->label(), QStringLiteral("CH-1"));
        QCOMPARE(Access::barSet(&page)->count(), 30);
        QCOMPARE(Access::barSet(&page)->at(15), 1.5);
        QCOMPARE(Access::barSet(&page)->at(29), 1.5);   // 90 minutes today
        QCOMPARE(Access::axisLabels(&page)->categories().at(15), QStringLiteral("3/1"));
        QCOMPARE(Access::axisValues(&page)->max(), 20.0);
        QTest::qWait(1200);   // the bars' animation
        // The picture is kept for looking at; the test only checks that it could be saved. Without
        // the wait before it the bars would be caught while still growing.
        QVERIFY(page.chartView()->grab().save(TestEnv::screenshotPath(QStringLiteral("energy_chart.png"))));
        // A click on another row charts its channel.
        device.sim->clearRequests();
        // The row is selected first and the click signal then emitted by hand, standing in for the
        // mouse. Row 2 is the third channel, so the request carries index 02 while the label reads
        // CH-3.
        Access::table(&page)->selectRow(2);
        emit Access::table(&page)->itemClicked(Access::table(&page)->QTableWidget::item(2, 0));
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device.sim.get(), 0x2024), QList<QByteArray>{hex("30 02 00")});
        QCOMPARE(Access::barSet(&page)->label(), QStringLiteral("CH-3"));
    }

    // The life of a typed power: refused before a read, sent and accepted, refused by the device,
    // then sent again without being typed again.
    void powerSave()
    {
        EnergyDevice device(32944, "Kez V1.00", 0);
        device.powers = {1000, 1500, 2000};
        EnergyTemplate0 page;
        openPage(page, 32944);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Before a read, nothing is sent.
        Access::save(&page)->click();
        // No wait is needed: the page refuses on the click itself, before anything goes to the
        // bus.
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        page.refresh();
        QVERIFY(waitIdle(&page));
        said.clear();
        device.sim->clearRequests();
        QVERIFY(setPower(page, 1, QStringLiteral("2000")));
        Access::save(&page)->click();
        QVERIFY(waitIdle(&page));
        // The save names the count and then the power of every channel, also those not edited: 03
        // E8 is 1000, and the edited channel 2 and untouched channel 3 are both 07 D0, 2000.
        QCOMPARE(sent(device.sim.get(), 0x2024, hex("35")), QList<QByteArray>{hex("35 03 03 E8 07 D0 07 D0")});
        QCOMPARE(messages(said), QStringList{"Success!"});
        // A refused save keeps what the device holds and what was typed; the next sends it again.
        device.saveStatus = 0xF5;
        device.sim->clearRequests();
        said.clear();
        QVERIFY(setPower(page, 0, QStringLiteral("500")));
        Access::save(&page)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Save Power!"});
        // The stored powers follow the device, not the table. They still hold 1000 for channel 1
        // after the refusal, and 2000 for channel 2 from the save that was accepted, while the
        // cell goes on showing the typed 500.
        QCOMPARE(Access::powers(&page), QStringList({"1000", "2000", "2000"}));
        QCOMPARE(Access::table(&page)->QTableWidget::item(0, 1)->text(), QStringLiteral("500"));
        device.saveStatus = 0xF8;
        Access::save(&page)->click();
        QVERIFY(waitIdle(&page));
        // Both attempts are identical: 500 is 01 F4. The second had no new edit behind it, so the
        // page must have kept the refused value as still to be saved.
        QCOMPARE(sent(device.sim.get(), 0x2024, hex("35")),
                 QList<QByteArray>({hex("35 03 01 F4 07 D0 07 D0"), hex("35 03 01 F4 07 D0 07 D0")}));
        QCOMPARE(Access::powers(&page), QStringList({"500", "2000", "2000"}));
    }

    // Another row's power edited in place is no pick: no chart is read and
    // the cell takes what is typed; that row's name clicked reads its chart.
    void powerCellIsNoPick()
    {
        EnergyDevice device(32944, "Kez V1.00", 0);
        EnergyTemplate0 page;
        // The page must be on screen, because what is tested is the difference between real clicks
        // on two cells of one row.
        QVERIFY(openOnScreen(page, 32944));
        device.sim->clearRequests();
        QVERIFY(setPower(page, 2, QStringLiteral("700")));
        // Typing in column 1 of row 2 sent nothing, so the chart still belongs to channel 1. A
        // chart read at this point could take the focus from the cell while the user types.
        QCOMPARE(sent(device.sim.get(), 0x2024), QList<QByteArray>());
        QCOMPARE(Access::barSet(&page)->label(), QStringLiteral("CH-1"));
        PageFixture::clickCell(Access::table(&page), 2, 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device.sim.get(), 0x2024), QList<QByteArray>{hex("30 02 00")});
        QCOMPARE(Access::barSet(&page)->label(), QStringLiteral("CH-3"));
        // Reading the chart of the row must not put the device's 2000 back over the power that was
        // typed but not saved.
        QCOMPARE(Access::table(&page)->QTableWidget::item(2, 1)->text(), QStringLiteral("700"));
    }

    // A power above what the cell takes goes out as the cell's most, 2000 W
    // (07 D0), and the cell shows it; a power the device holds above it goes
    // back as read.
    void typedPowerIsCapped()
    {
        EnergyDevice device(32944, "Kez V1.00", 0);
        // Channel 2 holds 3000, above the 2000 a cell accepts, so the limit on typing must not be
        // applied to values that came from the device.
        device.powers = {1000, 3000, 2000};
        EnergyTemplate0 page;
        openPage(page, 32944);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device.sim->clearRequests();
        QVERIFY(setPower(page, 0, QStringLiteral("70000")));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        Access::save(&page)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // 70000 was typed and 07 D0 goes out, while the untouched 3000 goes back as 0B B8. One
        // save thus shows both sides of the limit.
        QCOMPARE(sent(device.sim.get(), 0x2024, hex("35")), QList<QByteArray>{hex("35 03 07 D0 0B B8 07 D0")});
        QCOMPARE(Access::table(&page)->QTableWidget::item(0, 1)->text(), QStringLiteral("2000"));
        QCOMPARE(Access::powers(&page), QStringList({"2000", "3000", "2000"}));
    }

    // Powers the user did not edit go back as read, also those above what a
    // cell takes, whether their editors were only opened or code wrote the
    // cell; a typed one goes out beside them. The next save sends the same.
    void untouchedPowersGoBackAsRead_data()
    {
        QTest::addColumn<QString>("typed");       // into row 1, else nothing
        QTest::addColumn<QString>("written");     // by code into row 1, else nothing
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("opened") << QString() << QString() << hex("35 03 03 E8 0B B8 FF FF");
        QTest::newRow("typed beside opened") << QStringLiteral("500") << QString() << hex("35 03 01 F4 0B B8 FF FF");
        // The cell then shows 500, but nobody typed it, so the save still sends the 1000 that was
        // read, 03 E8.
        QTest::newRow("written by code") << QString() << QStringLiteral("500") << hex("35 03 03 E8 0B B8 FF FF");
    }

    void untouchedPowersGoBackAsRead()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, expected);
        EnergyDevice device(32944, "Kez V1.00", 0);
        // 3000 and 65535 are both above the limit of a cell, and 65535 is the most that two bytes
        // hold. An editor that cut them to its range on opening would send 07 D0 for both.
        device.powers = {1000, 3000, 65535};
        EnergyTemplate0 page;
        QVERIFY(openOnScreen(page, 32944));
        EditListCtrl *table = Access::table(&page);
        // The table shows such powers in full, so the limit lies in the editor and not in the
        // display.
        QCOMPARE(PageFixture::column(table, 1), (QStringList{"1000", "3000", "65535"}));
        if (!typed.isEmpty())
            QVERIFY(setPower(page, 0, typed));
        if (!written.isEmpty())
            table->QTableWidget::item(0, 1)->setText(written);
        // Opening an editor loads the value into a control with a smaller range. It is done for
        // the two large powers, without typing, to show that this alone does not count as an edit.
        for (int row = 1; row < 3; ++row) {
            QVERIFY(PageFixture::openCellEditor(table, row, 1));
            QVERIFY(waitIdle(&page));
        }
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // The second save proves that the first one left no cut or forgotten value behind.
        // Requests and messages are cleared in each round, so each is judged alone.
        for (int save = 0; save < 2; ++save) {
            device.sim->clearRequests();
            Access::save(&page)->click();
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(said), QStringList{"Success!"});
            said.clear();
            QCOMPARE(sent(device.sim.get(), 0x2024, hex("35")), QList<QByteArray>{expected});
        }
    }

    // The view picks the records: "Monthly" the day records (0x30), "Annualy"
    // the month records (0x32); "Delete Record" deletes that view's records
    // (0x31, 0x33) of the chosen channel, then reads them again. Every bar has
    // a category of its own, also where a day's number comes twice.
    void recordViews_data()
    {
        QTest::addColumn<bool>("annual");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QList<QByteArray>>("requests");
        QTest::addColumn<QStringList>("labels");
        // Device date 15 March 2024.
        QStringList days;
        // 15 occurs twice in this list, for 15 February and 15 March, which is the case where the
        // axis needs distinct categories.
        for (int day = 15; day <= 29; ++day)
            days << QString::number(day);
        days << QStringLiteral("3/1");
        for (int day = 2; day <= 15; ++day)
            days << QString::number(day);
        const QStringList months{"4", "5", "6", "7", "8", "9", "10", "11", "12", "2024/1", "2", "3"};
        // "Monthly" is the view shown, its chart read whole: clicked again it reads nothing.
        QTest::newRow("Monthly") << false << false << QList<QByteArray>() << days;
        QTest::newRow("Annualy") << true << false << QList<QByteArray>{hex("32 01 00")} << months;
        // The delete carries the sub-command and channel only, the read one byte more. Their order
        // matters: the chart is read again after the delete, so that it shows what the device then
        // holds.
        QTest::newRow("Monthly delete") << false << true << QList<QByteArray>({hex("31 01"), hex("30 01 00")}) << days;
        QTest::newRow("Annualy delete") << true << true << QList<QByteArray>({hex("33 01"), hex("32 01 00")}) << months;
    }

    void recordViews()
    {
        QFETCH(bool, annual);
        QFETCH(bool, remove);
        QFETCH(QList<QByteArray>, requests);
        QFETCH(QStringList, labels);
        EnergyDevice device(32944, "Kez V1.00", 0);
        EnergyTemplate0 page;
        openPage(page, 32944);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // Channel 2.
        Access::table(&page)->selectRow(1);
        // The chart moves from channel 1 to channel 2 before the view is changed. A view or a
        // delete that forgot the choice and fell back to the first row would send index 00.
        emit Access::table(&page)->itemClicked(Access::table(&page)->QTableWidget::item(1, 0));
        QVERIFY(waitIdle(&page));
        QRadioButton *view = nullptr;
        for (QRadioButton *button : page.findChildren<QRadioButton *>()) {
            if (button->text() == QLatin1String(annual ? "Annualy" : "Monthly"))
                view = button;
        }
        QVERIFY(view);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Cleared after the channel has been picked and before the view is clicked, so the rows
        // without a delete see just the requests of the view.
        device.sim->clearRequests();
        view->click();
        QVERIFY(waitIdle(&page));
        if (remove) {
            QPushButton *erase = PageFixture::button(&page, QStringLiteral("Chart"), QStringLiteral("Delete Record"));
            QVERIFY(erase);
            // "No" deletes nothing.
            UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::No, {}}; });
            erase->click();
            QVERIFY(waitIdle(&page));
            // The answer No was given to this very question and not to some other prompt.
            QCOMPARE(UserPrompt::asked().value(0).text, QStringLiteral("You try to delete record,are you sure?"));
            UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
            // This drops the view's own read and anything before it; what is compared below is the
            // delete and the read that follows it.
            device.sim->clearRequests();
            erase->click();
            QVERIFY(waitIdle(&page));
            // The spy has been running since before the first click on the button, so exactly one
            // message also shows that answering No did not lead to a reported delete.
            QCOMPARE(messages(said), QStringList{"Success!"});
        }
        QCOMPARE(sent(device.sim.get(), 0x2024), requests);
        QCOMPARE(Access::barSet(&page)->label(), QStringLiteral("CH-2"));
        QCOMPARE(Access::barSet(&page)->count(), labels.size());
        const QStringList categories = Access::axisLabels(&page)->categories();
        // QBarCategoryAxis ignores a category it already has, so a second plain 15 would leave 29
        // categories for 30 bars and shift the labels.
        QCOMPARE(categories.size(), labels.size());
        QStringList shown;
        // Repeated labels are told apart by zero-width spaces, which the eye does not see. They
        // are taken out of a copy, hence the loop by value, before comparing with the plain
        // labels.
        for (QString category : categories)
            shown << category.remove(QChar(0x200B));
        QCOMPARE(shown, labels);
    }

    // In mode 4 channels 1 and 2 have no row, so row 0 is channel 3. The typed 100 must land in
    // the third place, 00 64, and the hidden 300 and 400 go back as 01 2C and 01 90. Using the row
    // number as channel index would overwrite channel 1.
    void channelsWithoutRowKeepTheirPower()
    {
        EnergyDevice device(32796, "Kez V1.00", 4);
        device.powers = {300, 400, 500};
        EnergyTemplate2 page;
        openPage(page, 32796);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device.sim->clearRequests();
        QVERIFY(setPower(page, 0, QStringLiteral("100")));
        Access::save(&page)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device.sim.get(), 0x2024, hex("35")), QList<QByteArray>{hex("35 03 01 2C 01 90 00 64")});
    }

    // ---- the workbook ---------------------------------------------------------

    void exportWorkbook()
    {
#ifdef KEZ_SANITIZERS
        // The workbook writer is loaded with a lookup scope of its own, which
        // the address sanitizer's runtime refuses (see tests/CMakeLists.txt).
        QSKIP("The workbook export runs in the normal build only.");
#endif
        // The workbook is read by a separate program, so the test needs it installed; without it
        // the test fails with this hint rather than being skipped.
        QVERIFY2(!WorkbookReader::python().isEmpty(), "python3-openpyxl is missing (scripts/setup.sh installs it)");
        EnergyDevice device(32944, "Kez V1.00", 0);
        device.powers = {1000, 2000};
        device.minutes = {30, 60};
        // 90 minutes on the first day of the window give 1.50 in B3. The 600 minutes dated today
        // must be ignored in favour of today's 30, which give 0.50.
        device.records[{0x30, 0}] = {record(QDate(2024, 2, 15), 90), record(QDate(2024, 3, 15), 600)};
        device.records[{0x30, 1}] = {record(QDate(2024, 3, 1), 60)};
        // April 2023 is the first month of the window: 600 min x 1000 W = 10.00. March 2023 is one
        // month too old and must not appear, neither in a cell nor in the total.
        device.records[{0x32, 0}] = {record(QDate(2023, 4, 10), 600), record(QDate(2023, 3, 10), 600)};
        // Channel 2 runs at 2000 W, so 1200 minutes are 40.00 kWh. A workbook that used the first
        // channel's power throughout would show 20.00.
        device.records[{0x32, 1}] = {record(QDate(2024, 3, 2), 1200)};
        EnergyTemplate0 page;
        openPage(page, 32944);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("energy.xlsx"));
        // The export asks for a file name; the text of this answer is the path it gets. It is
        // captured by copy, so the responder does not depend on the local variable.
        UserPrompt::setResponder([path](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::NoButton, path}; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QSignalSpy progress(Access::progress(&page), &QProgressBar::valueChanged);
        Access::exporter(&page)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(UserPrompt::asked().value(0).text, QStringLiteral("Save As"));
        QCOMPARE(UserPrompt::asked().value(0).filter, QStringLiteral("Excel Files(*.xlsx *.xls)"));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QList<int> values;
        for (const QList<QVariant> &change : progress)
            values << change.at(0).toInt();
        // Two channels in two views make four reads, each worth a quarter of the bar.
        QCOMPARE(values, QList<int>({25, 50, 75, 100}));
        QVERIFY(!Access::progress(&page)->isVisible());

        const QJsonObject book = WorkbookReader::readBack(path);
        QCOMPARE(book.value(QStringLiteral("__order__")).toArray(),
                 QJsonArray({"Monthly Consumption", "Annualy Consumption"}));
        const QMap<QString, QString> days = WorkbookReader::cellsOf(book, QStringLiteral("Monthly Consumption"));
        // One title cell, then a heading and three rows, two channels and the total, each of 32
        // cells: the name, 30 days and the sum. Empty days are written as 0.00 and therefore
        // counted.
        QCOMPARE(days.size(), 1 + 32 + 3 * 32);
        // Column B is 15 February, Q is 1 March, AE is today and AF the sum. CH-1 has 1.50 + 0.50
        // = 2.00 and CH-2 has 2.00 + 2.00 = 4.00, so the grand total is 6.00. Column AE adds up
        // today's 0.50 and 2.00.
        const QMap<QString, QString> expectedDays{
            {"A1", "1-2-Unit Monthly Consumption(KW.H)"}, {"A2", "CH\\Date"}, {"B2", "2/15"}, {"P2", "2/29"},
            {"Q2", "3/1"}, {"AE2", "3/15"}, {"AF2", "Total"}, {"A3", "CH-1"}, {"B3", "1.50"}, {"C3", "0.00"},
            {"AE3", "0.50"}, {"AF3", "2.00"}, {"A4", "CH-2"}, {"Q4", "2.00"}, {"AE4", "2.00"}, {"AF4", "4.00"},
            {"A5", "Total"}, {"B5", "1.50"}, {"Q5", "2.00"}, {"AE5", "2.50"}, {"AF5", "6.00"}};
        for (auto it = expectedDays.cbegin(); it != expectedDays.cend(); ++it)
            QCOMPARE(days.value(it.key()), it.value());
        const QMap<QString, QString> months = WorkbookReader::cellsOf(book, QStringLiteral("Annualy Consumption"));
        // The same shape with 14 columns: the name, 12 months and the sum.
        QCOMPARE(months.size(), 1 + 14 + 3 * 14);
        const QMap<QString, QString> expectedMonths{
            {"A1", "1-2-Unit Annualy Consumption(KW.H)"}, {"A2", "CH\\Month"}, {"B2", "2023/4"}, {"J2", "2023/12"},
            {"K2", "2024/1"}, {"M2", "2024/3"}, {"N2", "Total"}, {"B3", "10.00"}, {"N3", "10.00"}, {"M4", "40.00"},
            {"N4", "40.00"}, {"A5", "Total"}, {"B5", "10.00"}, {"M5", "40.00"}, {"N5", "50.00"}};
        for (auto it = expectedMonths.cbegin(); it != expectedMonths.cend(); ++it)
            QCOMPARE(months.value(it.key()), it.value());
        // The title spans the whole width of its table, to AF for the days and to N for the
        // months.
        QCOMPARE(book.value(QStringLiteral("Monthly Consumption")).toObject().value(QStringLiteral("merged")).toArray(),
                 QJsonArray{"A1:AF1"});
        QCOMPARE(book.value(QStringLiteral("Annualy Consumption")).toObject().value(QStringLiteral("merged")).toArray(),
                 QJsonArray{"A1:N1"});
        QVERIFY(book.value(QStringLiteral("Monthly Consumption")).toObject().value(QStringLiteral("widths"))
                    .toObject().value(QStringLiteral("A")).toDouble() >= 20);

        // A silent month read: the file in place stays as it was, and no "Success!".
        const QByteArray before = [&] {
            // The bytes of the good workbook are kept for comparison. Were the file unreadable
            // this would be empty, and the comparison below could not pass against a written
            // workbook.
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Only the month reads are left unanswered; the day reads still succeed. The export thus
        // fails when part of its data is already there, and must still leave the old file alone.
        device.sim->setSilentWhen(0x2024, [](const QByteArray &content) { return content.startsWith(char(0x32)); });
        said.clear();
        Access::exporter(&page)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get 1th Channel Annualy Energy Consumption (Time Out)!"});
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Compared byte for byte, so rewriting the file with the same content but new metadata
        // would be noticed as well.
        QCOMPARE(kept.readAll(), before);

        // A file that cannot be written is reported with the reason.
        device.sim->setSilentWhen(0x2024, [](const QByteArray &) { return false; });
        // The folder named missing is never created, so opening this path for writing fails while
        // the reads from the device all succeed.
        const QString nowhere = folder.filePath(QStringLiteral("missing/energy.xlsx"));
        UserPrompt::setResponder([nowhere](const UserPrompt::Request &) {
            return UserPrompt::Answer{QMessageBox::NoButton, nowhere};
        });
        said.clear();
        Access::exporter(&page)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said).size(), 1);
        // Only the beginning is compared, because the reason after it comes from the system and
        // may differ.
        QVERIFY2(messages(said).value(0).startsWith(QLatin1String("Failed To Save Excel File: ")),
                 qPrintable(messages(said).value(0)));
        QVERIFY(!QFile::exists(nowhere));
    }

    // ---- the meter parameter page --------------------------------------------

    void meterParameterPage()
    {
        MeterDevice device;
        Meter page;
        openPage(page, 0x8060);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The full order of a refresh. meterDateAndFailures shows why it matters: a read that
        // fails ends the chain, and those after it are not sent.
        QCOMPARE(asked(&device.sim, {0x2010}),
                 QStringList({"EFFD", "2010:1", "DA00", "DA40", "2010:3", "2010:4", "2010:C9"}));
        QCOMPARE(messages(said), QStringList());
        QStringList shown;
        for (const QLabel *label : PageFixture::group(&page, QStringLiteral("Basic Information"))->findChildren<QLabel *>())
            shown << label->text();
        // The values are looked for among all labels of the group, whatever their order, and are
        // shown with one decimal.
        for (const char *value : {"230.0", "5.0", "1000.0", "1100.0", "100.0", "0.9", "25.8", "50.0"})
            QVERIFY2(shown.contains(QLatin1String(value)), value);
        // The month comes from the device's clock, not from the PC, and the total from the
        // difference of the two counter sets.
        QCOMPARE(page.title(), QStringLiteral("2026-03 Energy Consumption (Total:30.00 KWH)"));
        QCOMPARE(page.sliceLabels(), QStringList({"T1 10.00 KWH, 33.3%", "T2 10.00 KWH, 33.3%", "T3 5.00 KWH, 16.7%",
                                                  "T4 5.00 KWH, 16.7%"}));
        QCOMPARE(page.dateEdit->date(), QDate(2026, 3, 15));
        QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Sunday"));
        QCOMPARE(page.tariffTable->rowCount(), 10);
        // Tariff type 0 is shown as NC. The start is shown without leading zeros, so 8 and 5 give
        // 8:5.
        QCOMPARE(page.tariffTable->QTableWidget::item(0, 1)->text(), QStringLiteral("NC"));
        QCOMPARE(page.tariffTable->QTableWidget::item(0, 2)->text(), QStringLiteral("8:5"));
        QCOMPARE(page.tariffTable->QTableWidget::item(1, 1)->text(), QStringLiteral("T3"));
        QCOMPARE(page.tariffTable->QTableWidget::item(1, 2)->text(), QStringLiteral("23:30"));
        QVERIFY(PageFixture::group(&page, QStringLiteral("Broadcasting Time"))->findChild<QCheckBox *>()->isChecked());

        // The clock goes back with its weekday: 15 March 2026 is a Sunday (0).
        device.sim.clearRequests();
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"))->click();
        QVERIFY(waitIdle(&page));
        // Six bytes were read and seven go back; the last is the weekday that the page adds.
        QCOMPARE(sent(&device.sim, 0xDA02), QList<QByteArray>{hex("1a 03 0f 0a 1e 05 00")});
        // A flag of 2 is on; left so it goes back as 2 (the device's own
        // value, not re-coded), turned off it is written as 0.
        PageFixture::button(&page, QStringLiteral("Broadcasting Time"))->click();
        QVERIFY(waitIdle(&page));
        // A check box knows only on and off, so the 2 must be kept beside it. Sending 1 here would
        // change the device although the user touched nothing.
        QCOMPARE(sent(&device.sim, 0xDA42), QList<QByteArray>{hex("02")});
        device.sim.clearRequests();
        PageFixture::group(&page, QStringLiteral("Broadcasting Time"))->findChild<QCheckBox *>()->click();
        PageFixture::button(&page, QStringLiteral("Broadcasting Time"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(&device.sim, 0xDA42), QList<QByteArray>{hex("00")});

        // The tariffs are saved only after a row was clicked; then all ten rows go.
        said.clear();
        page.tariffSave->click();
        // The table is filled, yet the save is refused: having read the tariffs is not enough, a
        // row has to be picked first.
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(sent(&device.sim, 0x2010, hex("c8")).size(), 0);
        emit page.tariffTable->itemClicked(page.tariffTable->QTableWidget::item(1, 0));
        page.tariffSave->click();
        QVERIFY(waitIdle(&page));
        const QList<QByteArray> tariffs = sent(&device.sim, 0x2010, hex("c8"));
        QCOMPARE(tariffs.size(), 1);
        // The sub-command C8 and ten tariffs of three bytes.
        QCOMPARE(tariffs.first().size(), 31);
        QCOMPARE(tariffs.first(), hex("c8 000805 03171e 011e00") + QByteArray(21, '\0'));
        // The spy still holds the refusal from before, so the last message is the one that belongs
        // to this save.
        QCOMPARE(messages(said).last(), QStringLiteral("Success!"));
    }

    // A key typed on tariff 1's cells as a person types it: its number
    // clicked, Right to the cell, the key. The start's time control leaves
    // the key: it is dropped and the page stays; the type's box finds its
    // type by the first letter. Left, the cell shows what goes: tariff 1 as
    // read (no tariff from 8:5), T1 for a "t".
    void aKeyTypedOnATariffCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        // Each key is tried in both kinds of cell, column 2 with the start time and column 1 with
        // the type, and must leave both as read.
        for (const auto &key : CellKeys::typedKeys()) {
            QTest::newRow(qPrintable(QStringLiteral("start, %1").arg(key.first))) << 2 << key.second << "8:5";
            // Space opens the box's list.
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("type, %1").arg(key.first))) << 1 << key.second << "NC";
        }
        QTest::newRow("type, its first letter") << 1 << int(Qt::Key_T) << "T1";
    }

    void aKeyTypedOnATariffCell()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, shown);
        MeterDevice device;
        Meter page;
        openPage(page, 0x8060);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The helper returns an empty text when everything went as planned and otherwise says what
        // went wrong, which then becomes the failure message.
        const QString typed = CellKeys::typeAt(page.tariffTable, 0, column, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        // A key that a cell passes on reaches the dialog around it, where Escape or Enter could
        // close the page.
        QVERIFY(page.isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(page.tariffTable, 0, column), shown);
    }

    // "Get PC Time" is the user's edit of the clock (read 2026-03-15
    // 10:30:05): the Save sends the PC's date and time as the page shows
    // them, year less 2000, month, day, hh, mm, ss, the weekday with Sunday
    // 0; an hour then typed with real keys goes out as typed beside them.
    void meterClockTakesThePcTime()
    {
        MeterDevice device;
        Meter page;
        openPage(page, 0x8060);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QList<QSpinBox *> spins = PageFixture::group(&page, QStringLiteral("Date Time Of Logic Module"))
                                      ->findChildren<QSpinBox *>();
        // findChildren returns the boxes in the order of the object tree, which need not be their
        // order on screen. Sorted from left to right they are hour, minute and second.
        std::sort(spins.begin(), spins.end(), [](QSpinBox *a, QSpinBox *b) { return a->x() < b->x(); });
        QCOMPARE(spins.size(), 3);
        QCOMPARE((QList<int>{spins.at(0)->value(), spins.at(1)->value(), spins.at(2)->value()}), (QList<int>{10, 30, 5}));
        // Forgets what earlier tests and the read above have left, so the check at the end speaks
        // only of the changes made here.
        FieldEditor::forgetStrayChanges();
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Get PC Time"))->click();
        // Builds the save's bytes from the widgets at the moment of the call, so a clock that
        // ticks on does not matter. Qt counts Sunday as 7, and 7 % 7 gives the 0 that the device
        // uses.
        const auto shown = [&] {
            const QDate date = page.dateEdit->date();
            return QByteArray::fromHex(QString::asprintf("%02x %02x %02x %02x %02x %02x %02x", date.year() - 2000,
                                                         date.month(), date.day(), spins.at(0)->value(),
                                                         spins.at(1)->value(), spins.at(2)->value(), date.dayOfWeek() % 7)
                                           .toLatin1());
        };
        QCOMPARE(page.dateEdit->date(), QDate::currentDate());
        const QByteArray pcTime = shown();
        // The device's own clock must be gone; otherwise a button that did nothing could pass the
        // comparison of the save.
        QVERIFY(pcTime != hex("1a 03 0f 0a 1e 05 00"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device.sim.clearRequests();
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(&device.sim, 0xDA02), QList<QByteArray>{pcTime});
        // The hour typed 11.
        spins.at(0)->setFocus();
        // With the old hour selected, the typed digits replace it instead of being added to it.
        spins.at(0)->selectAll();
        QTest::keyClicks(spins.at(0), QStringLiteral("11"));
        QCOMPARE(spins.at(0)->value(), 11);
        QByteArray typed = pcTime;
        // Byte 3 is the hour, after year, month and day. The rest must stay as taken from the PC,
        // so typing one part must not restore the others to what was read.
        typed[3] = char(11);
        device.sim.clearRequests();
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(&device.sim, 0xDA02), QList<QByteArray>{typed});
        QCOMPARE(shown(), typed);
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // The page is emptied before each read: a read of the date it already
    // shows names the weekday again (the date editor reports no change).
    void meterWeekdayOnReadAgain()
    {
        MeterDevice device;
        Meter page;
        openPage(page, 0x8060);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Sunday"));
        // The second read brings the same date. A weekday filled in only from the date editor's
        // change signal would stay empty after the page was cleared.
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.dateEdit->date(), QDate(2026, 3, 15));
        QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Sunday"));
    }

    void meterClockDayAsRead_data() { ClockDayCases::addRows(); }

    void meterClockDayAsRead()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, edit);
        QFETCH(QByteArray, written);
        MeterDevice device;
        // The case gives the clock bytes without the status, so the F8 is put in front before the
        // text is turned into bytes.
        device.date = QByteArray::fromHex("f8" + read);
        Meter page;
        openPage(page, 0x8060);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The edit is an hour, a day or neither. Neither covers a save of an untouched clock.
        if (edit == QLatin1String("hour")) {
            QList<QSpinBox *> spins = PageFixture::group(&page, QStringLiteral("Date Time Of Logic Module"))
                                          ->findChildren<QSpinBox *>();
            std::sort(spins.begin(), spins.end(), [](QSpinBox *a, QSpinBox *b) { return a->x() < b->x(); });
            PageFixture::step(spins.at(0), 1);
        } else if (edit == QLatin1String("day")) {
            // Stepping acts on the current section of the date editor, so the day must be chosen
            // first or another part of the date would change.
            page.dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
            PageFixture::step(page.dateEdit, 1);
        }
        // What the date edit shows is what goes: the bytes as read, or the day.
        QFETCH(QString, asRead);
        QFETCH(QDate, shown);
        ClockDayCases::compareShown(page.dateEdit, asRead, shown);
        // A comparison that fails inside the helper returns from the helper only. Without this
        // check the test would go on and save.
        if (QTest::currentTestFailed())
            return;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device.sim.clearRequests();
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(&device.sim, 0xDA02), QList<QByteArray>{QByteArray::fromHex(written)});
        // Compared again after the save, which must not alter what the date editor shows.
        ClockDayCases::compareShown(page.dateEdit, asRead, shown);
        // The weekday shown is the one that went (its last byte, Sunday 0),
        // a date said as read included.
        const QStringList days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // The weekday byte of the expected save serves as the index, so the label is checked
        // against what was sent and not against a date worked out anew.
        QCOMPARE(page.weekdayLabel->text(), days.value(QByteArray::fromHex(written).back()));
    }

    void meterDateAndFailures()
    {
        MeterDevice device;
        // Month 13: the date said as read, the weekday of the fallback date
        // (the one its Save names), the time as sent.
        device.date = hex("f8 1a 0d 01 17 3b 3a");
        // The flag of the broadcasting time is not answered. It is read after the clock and before
        // the counters, so this splits the refresh in the middle.
        device.sim.setBehaviour(0xDA40, SimDevice::Behaviour::Silent);
        Meter page;
        openPage(page, 0x8060);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The date cannot be held by a date editor, yet the page shows it as the device sent it:
        // day 01, month 13, year 26.
        QCOMPARE(page.dateEdit->text(), QStringLiteral("01/13/2026"));
        QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Wednesday"));
        QList<int> time;
        for (QSpinBox *spin : PageFixture::group(&page, QStringLiteral("Date Time Of Logic Module"))->findChildren<QSpinBox *>())
            time << spin->value();
        // 17 3b 3a are 23, 59 and 58. The unusable month does not discard the time that came with
        // it.
        QCOMPARE(time, QList<int>({23, 59, 58}));
        // The broadcasting read failed: no counters, no tariffs.
        QCOMPARE(messages(said), QStringList{"Get Broadcasting Time (Time Out)!"});
        // The title of the cleared page: this month, no total.
        QCOMPARE(page.title(), QString::asprintf("%04d-%02d Energy Consumption", QDate::currentDate().year(),
                                                 QDate::currentDate().month()));
        // A page without counters shows four equal slices of 1 kWh, so the pie has a shape even
        // when nothing was read.
        QCOMPARE(page.sliceLabels(), QStringList({"T1 1.00 KWH, 25.0%", "T2 1.00 KWH, 25.0%", "T3 1.00 KWH, 25.0%",
                                                  "T4 1.00 KWH, 25.0%"}));
        QCOMPARE(page.tariffTable->rowCount(), 0);
        QCOMPARE(asked(&device.sim, {0x2010}).contains(QStringLiteral("2010:3")), false);
    }

    // The clock read well (2026-03-15, a Sunday, 10:30:05) and then its own
    // Refresh failing (silent, short, another device's reply, another reply
    // code), or the page's first read with the clock silent: no date, time
    // or weekday stays or is made up, none takes input, and the clock's
    // Save and Get PC Time are refused with nothing sent.
    void meterClockFailedReadShowsNothing_data()
    {
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<int>("failure");
        QTest::newRow("refresh silent") << true << int(SimDevice::Behaviour::Silent);
        // -1 is no behaviour of the simulator; it tells the test to shorten the reply itself.
        QTest::newRow("refresh one byte short") << true << -1;
        QTest::newRow("refresh from another device") << true << int(SimDevice::Behaviour::WrongSource);
        QTest::newRow("refresh under another reply code") << true << int(SimDevice::Behaviour::WrongOpcode);
        QTest::newRow("first read silent") << false << int(SimDevice::Behaviour::Silent);
    }

    void meterClockFailedReadShowsNothing()
    {
        QFETCH(bool, readFirst);
        QFETCH(int, failure);
        MeterDevice device;
        Meter page;
        openPage(page, 0x8060);
        QGroupBox *clock = PageFixture::group(&page, QStringLiteral("Date Time Of Logic Module"));
        const QList<QSpinBox *> spins = clock->findChildren<QSpinBox *>();
        QCOMPARE(spins.size(), 3);
        const auto fail = [&] {
            // The reply ends after the minute, six bytes in place of seven. The device still
            // answers in time, so this tests the check of the length and not the time-out.
            if (failure < 0)
                device.date = hex("f8 1a 03 0f 0a 1e");
            else
                device.sim.setBehaviour(0xDA00, SimDevice::Behaviour(failure));
        };
        if (readFirst) {
            page.refresh();
            QVERIFY(waitIdle(&page));
            QCOMPARE(page.dateEdit->date(), QDate(2026, 3, 15));
            QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Sunday"));
            fail();
            // This is the Refresh button of the clock group, which reads only the clock, unlike
            // the refresh of the page.
            PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Refresh"))->click();
        } else {
            fail();
            page.refresh();
        }
        QVERIFY(waitIdle(&page));
        // The text is trimmed because a date editor may need a space to look blank.
        QCOMPARE(page.dateEdit->text().trimmed(), QString());
        QVERIFY(!page.dateEdit->isEnabled());
        QCOMPARE(page.weekdayLabel->text(), QString());
        // A spin box has no blank: it stands at its least value, taking no input.
        for (QSpinBox *spin : spins) {
            // All three boxes stand at their minimum, so none keeps a part of the time read
            // before.
            QCOMPARE(spin->value(), spin->minimum());
            QVERIFY(!spin->isEnabled());
        }

        device.sim.clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Get PC Time"))->click();
        // Get PC Time must not fill in a clock that was not read: a save would then be possible
        // from a page that does not know its device.
        QCOMPARE(page.dateEdit->text().trimmed(), QString());
        QVERIFY(!page.dateEdit->isEnabled());
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"))->click();
        QVERIFY(waitIdle(&page));
        // One message for each of the two buttons, and nothing on the bus from either.
        QCOMPARE(messages(said), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(sent(&device.sim, 0xDA02), QList<QByteArray>());

        // A read that comes whole shows the clock again, taking input.
        device.date = hex("f8 1a 03 0f 0a 1e 05");
        // Undoes the failures set through the simulator, while the line above undoes the short
        // reply, so one path serves every row.
        device.sim.setBehaviour(0xDA00, SimDevice::Behaviour::Answer);
        PageFixture::button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Refresh"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.dateEdit->date(), QDate(2026, 3, 15));
        // The text is checked as well as the date, since a date editor can hold a valid date while
        // it displays a blank.
        QVERIFY(page.dateEdit->text().contains(QStringLiteral("2026")));
        QVERIFY(page.dateEdit->isEnabled());
        QCOMPARE(page.weekdayLabel->text(), QStringLiteral("Sunday"));
    }

    void tariffBytes()
    {
        using namespace MeterRecords;
        const auto rows = tariffRows(hex("000805 03171e 04"), QStringLiteral("NC"));
        // Seven bytes hold two whole tariffs; the single byte 04 at the end is dropped.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), qMakePair(QStringLiteral("NC"), QStringLiteral("8:5")));
        QCOMPARE(rows.at(1), qMakePair(QStringLiteral("T3"), QStringLiteral("23:30")));
        // Writing is the inverse of reading: the name for no tariff gives 0, T3 gives 3, and 23:30
        // becomes 17 1e.
        QCOMPARE(tariffRecord(rows, QStringLiteral("NC")), hex("000805 03171e"));
        // What cannot be read is 0.
        QCOMPARE(tariffRecord({{QStringLiteral("Tx"), QStringLiteral("ab")}}, QStringLiteral("NC")), hex("000000"));
    }

    // ---- the tariff slice -------------------------------------------------

    void sliceLabels_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("equal") << QVector<double>{1, 1, 1, 1}
                               << QStringList{"T1 1.00 KWH, 25.0%", "T2 1.00 KWH, 25.0%", "T3 1.00 KWH, 25.0%",
                                              "T4 1.00 KWH, 25.0%"};
        // The share is worked out from the full values and the energy is shown with two decimals.
        // A slice of 0 keeps its label, with 0.0%.
        QTest::newRow("thirds") << QVector<double>{987.654, 987.654, 0, 987.654}
                                << QStringList{"T1 987.65 KWH, 33.3%", "T2 987.65 KWH, 33.3%", "T3 0.00 KWH, 0.0%",
                                               "T4 987.65 KWH, 33.3%"};
        QTest::newRow("meter") << QVector<double>{10, 10, 5, 5}
                               << QStringList{"T1 10.00 KWH, 33.3%", "T2 10.00 KWH, 33.3%", "T3 5.00 KWH, 16.7%",
                                              "T4 5.00 KWH, 16.7%"};
    }

    void sliceLabels()
    {
        QFETCH(QVector<double>, values);
        QFETCH(QStringList, labels);
        QPieSeries series;
        QVector<DrilldownSlice *> slices;
        for (int i = 0; i < 4; ++i) {
            // The slices start at 0 and receive their values only once all four are in the series,
            // the order in which a page fills them. append hands each slice to the series, which
            // deletes it.
            slices << new DrilldownSlice(0, QStringLiteral("T%1").arg(i + 1), &series);
            series.append(slices.last());
        }
        QCOMPARE(slices.first()->linkedSeries(), &series);
        for (int i = 0; i < 4; ++i)
            slices.at(i)->setValue(values.at(i));
        QStringList shown;
        for (const DrilldownSlice *slice : slices)
            shown << slice->label();
        // Each percentage depends on all four values, so the label of T1 is right only if it was
        // renewed when T4 was set last.
        QCOMPARE(shown, labels);
        // Only the hovered slice shows its label and is pulled out.
        emit slices.at(1)->hovered(true);
        // The signal is emitted directly, with no mouse or chart view. The slice reacts to its own
        // signal, so the neighbour must stay as it was.
        QVERIFY(slices.at(1)->isLabelVisible() && slices.at(1)->isExploded());
        QVERIFY(!slices.at(0)->isLabelVisible() && !slices.at(0)->isExploded());
        emit slices.at(1)->hovered(false);
        QVERIFY(!slices.at(1)->isLabelVisible() && !slices.at(1)->isExploded());
    }
};

// Supplies main with the application object that the widgets need. The moc include after it is
// required because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestEnergyPages)
#include "tst_energypages.moc"
