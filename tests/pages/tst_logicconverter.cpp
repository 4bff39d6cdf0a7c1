// The Zigbee converter's logic page against a simulated converter: its
// Zigbee lights and sensors read once, the condition record byte for byte at
// both firmware lengths, the zone check before a save, the commands read a
// page at a time, and the converter's clock in the status lines.
#include "broadcastsocket.h"
#include "converterlists.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicentry.h"
#include "logictemplate1.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

class Probe : public LogicTemplate1
{
public:
    using LogicPage::checkConditionChanged;
    using LogicPage::commandTableWidget;
    using LogicPage::conditionStatusLabels;
    using LogicPage::items;
    using LogicPage::logicTableWidget;
    using LogicPage::pushButtonLogic;
    using LogicPage::pushButtonRefreshSensorStatus;
};

using LogicSim::contentOf;
using LogicSim::hex;

QByteArray text(const QByteArray &bytes, int width, char fill = '\0')
{
    return bytes.left(width) + QByteArray(qMax(0, width - bytes.size()), fill);
}

int floatBits(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return int(bits);
}

// A converter with one light (channel 5) and one motion-type sensor (zone 3),
// 64 logic blocks, and the commands of every block in two pages of 10 and 6.
struct Converter
{
    QByteArray flags = QByteArray(64, '\0');
    QByteArray records[64];
    QByteArray liveStatus = QByteArray(26, '\0');
    QList<QByteArray> sent;

    void attach(SimDevice *device)
    {
        const QByteArray head = hex("ABCD") + text("Desk", 10, '\xFF') + text("ZLL-1", 32);
        const QByteArray light = head + hex("01 13 05 01 01 50 1E 78 03 5A 01 01 32 10 20");
        const QByteArray sensor = text("AB01", 2) + text("Hall PIR", 10, '\xFF') + text("PIR-2", 32)
                                  + hex("01 22 03 3F800000 64 00000000 00 00 00 00 01");
        device->setResponder(0x2024, [=](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            sent << c;
            const uchar sub = uchar(c.at(0));
            const int index = c.size() > 1 ? uchar(c.at(1)) % 64 : 0;
            const QByteArray echo = c.left(2);
            switch (sub) {
            case 0x7A: return c.at(1) == 0x10 ? hex("7A 10 00 00 01 01 0001") : hex("7A 20 00 00 01 01 0002");
            case 0x7B: return c.left(3) + char(0xF8) + (c.at(2) == 1 ? light : sensor);
            case 0x18: return QByteArray("\x18\xF8", 2) + flags;
            case 0x19: flags = c.mid(1, 64); return QByteArray("\x19\xF8", 2);
            case 0x16: return echo + char(0xF8) + QByteArray(20, '\0');
            case 0x12: return echo + char(0xF8) + QByteArray(5, '\0') + records[index].mid(6);
            case 0x13: records[index] = c; return echo + char(0xF8);
            case 0x14: return echo + char(0xF8) + liveStatus;
            default: return QByteArray(1, char(0xF5));
            }
        });
        device->setResponder(0xDB34, [](const QByteArray &request) {
            return contentOf(request).left(1) + char(0xF8) + QByteArray(20, '\0');
        });
        device->setResponder(0xDB36, [](const QByteArray &request) { return contentOf(request).left(1) + char(0xF8); });
        // Page p of block b: [0xF8, b, p, 2 pages, n, n commands].
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            const int page = uchar(c.at(1));
            const int n = page == 0 ? 10 : 6;
            QByteArray reply = QByteArray(1, char(0xF8)) + c.left(2) + char(2) + char(n);
            for (int i = 0; i < n; ++i)
                reply += QByteArray(1, char(page * 10 + i)) + hex("59 01 14 01 64 00 00");
            return reply;
        });
    }

    int asked(uchar sub) const
    {
        int count = 0;
        for (const QByteArray &c : sent)
            count += !c.isEmpty() && uchar(c.at(0)) == sub;
        return count;
    }
};

} // namespace

class TestLogicConverter : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    Converter converter;

    std::unique_ptr<Probe> openRead(const char *firmware)
    {
        return LogicSim::openAndRead<Probe>(device, LogicTemplate1::converterType, firmware, QStringLiteral("1-2-Gate"));
    }

    // Shows values item by item; an empty slice leaves the item as read.
    static void show(Probe *page, const QVector<QVector<int>> &values)
    {
        for (int i = 0; i < values.size(); ++i) {
            if (!values.at(i).isEmpty())
                LogicSim::enter(page->items().at(i), values.at(i).constData());
        }
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(LogicTemplate1::converterType), this);
        converter = Converter();
        converter.flags[1] = 1;
        for (QByteArray &record : converter.records) {
            // The bytes the page keeps without showing them.
            record = QByteArray(58, '\0');
            record.replace(42, 9, hex("11 22334455 66778899"));
        }
        converter.attach(device);
        zigbeeConverterLists().clear(BusAddress{1, 2});
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // Job 1 reads the converter's lights and sensors before the blocks, and
    // only while they are unknown; commands come a page at a time, NO. being
    // the command number plus one.
    void readAll()
    {
        auto page = openRead("Kez V1.30");
        QCOMPARE(page->logicTableWidget->rowCount(), 5);
        QCOMPARE(converter.asked(0x7A), 2);
        QCOMPARE(converter.asked(0x7B), 2);
        QCOMPARE(page->commandTableWidget->rowCount(), 16);
        QCOMPARE(page->commandTableWidget->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(page->commandTableWidget->item(15, 0)->text(), QStringLiteral("16"));
        converter.sent.clear();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(converter.asked(0x7A) + converter.asked(0x7B), 0);
        QCOMPARE(page->logicTableWidget->rowCount(), 5);
    }

    // The record as saved, with and without the voltage windows of firmware
    // 1.3: zone A on sensor 3 detected, zone B unused on an unknown zone,
    // light channel 5 on, flag A 201 on, Asr 1:30 before to 22:15, Monday
    // and Sunday, bus 10.0 to 12.5 V, OR after 1:02:03; the kept bytes as read
    // (the end's offset byte 0, which no item names, put at "At Point" as a
    // mode is picked).
    void record_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("record");
        const char *common = "13 01 00 01 01 01 %1 d9 00 0e 8b c9 01 f0 00 07 02 00 5a 01 01 05 37 03"
                             " 03 3f800000 3f800000 09 00000000 00000000 11 22334455 66778899 00 05 01";
        QTest::newRow("1.3") << QByteArray("Kez V1.30")
                             << hex(QString::fromLatin1(common).arg("81").toLatin1() + " 7d 64 00 00");
        QTest::newRow("1.2") << QByteArray("Kez V1.20") << hex(QString::fromLatin1(common).arg("80").toLatin1());
    }

    void record()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, record);
        auto page = openRead(firmware.constData());
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        show(page.get(), {{1, 3, 0, floatBits(1.0f)}, {0, 9, 0, 0}, {1, 5, 1}, {1, 201, 1}, {0, 240, 0},
                          {1, 6, 1, 1, 30, 0, 0, 22, 15}, {1, 1, 0, 0, 0, 0, 0, 1}, {1, 100, 125}, {0, 0, 0},
                          {}, {1, 0, 1, 2, 3}});
        // Zone 3 and light 5 are described by the converter's own texts, as plain text.
        QStringList described;
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Comment:")) && label->textFormat() == Qt::PlainText)
                described << label->text();
        }
        described.sort();
        QCOMPARE(described, (QStringList{"Comment:Desk;Model:ZLL-1;", "Comment:Hall PIR;Model:PIR-2;"}));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(converter.records[1].toHex(' '), record.toHex(' '));
        QVERIFY(!page->checkConditionChanged());
    }

    // A used zone must be one of the converter's sensors, with a state
    // chosen; nothing is sent otherwise.
    void zoneChecks_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown zone") << 9 << "Zone no of zone A is invalid!";
        QTest::newRow("no state") << 3 << "Please select status of zone A!";
    }

    void zoneChecks()
    {
        QFETCH(int, zone);
        QFETCH(QString, message);
        auto page = openRead("Kez V1.30");
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        show(page.get(), {{1, zone, 0, 0}});
        // Zone A's state, as a sensor of another kind leaves it: none.
        for (ThreadComboBox *combo : page->findChildren<ThreadComboBox *>()) {
            if (combo->count() == 2 && combo->itemText(1) == QLatin1String("Detected")) {
                combo->setCurrentIndex(-1);
                break;
            }
        }
        converter.sent.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(converter.asked(0x13), 0);
    }

    // The converter's clock is seconds since 1970 in UTC, its weekday byte
    // past Saturday is Sunday; the voltages in tenths.
    void statusLines()
    {
        auto page = openRead("Kez V1.30");
        QByteArray live(26, '\0');
        live.replace(6, 5, hex("65000000 07"));
        live.replace(11, 4, hex("3f800000"));
        live[23] = 1;
        live[24] = char(125);
        live[25] = char(36);
        converter.liveStatus = live;
        page->pushButtonRefreshSensorStatus->click();
        QVERIFY(waitIdle(page.get()));
        QStringList lines;
        for (ThreadLabel *label : page->conditionStatusLabels)
            lines << label->text();
        QCOMPARE(lines.mid(3), (QStringList{"Current time:2023-09-12 06:06:56,Sunday", "Zone A Detected",
                                            "Zone B Normal", "Light channel status:On", "Bus Voltage 12.5(V)",
                                            "Battery Voltage 3.6(V)"}));
        registerKnownPages();
        QWidget parent;
        QVERIFY(qobject_cast<LogicTemplate1 *>(PageRegistry::create(QStringLiteral("LogicTemplate1"), &parent)));
        page->resize(1600, 1000);
        const QString path = TestEnv::screenshotPath(QStringLiteral("logic-converter.png"));
        QVERIFY(page->grab().save(path));
        qInfo("Converter logic screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestLogicConverter)
#include "tst_logicconverter.moc"
