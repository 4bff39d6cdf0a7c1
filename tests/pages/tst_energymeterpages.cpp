// The energy-meter tab of a COM-port gateway against a simulated gateway:
// the meter's parameter record byte for byte, the logic blocks with the
// meter first in every request, the status save of all blocks, and a
// pending save that keeps its block when it fails.
#include "cppsqlite3db.h"
#include "energymetertemplate1.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicpanel.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using LogicSim::answer;
using LogicSim::contentOf;
using LogicSim::hex;
using LogicSim::operationOf;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
constexpr int gatewayType = 0x8058;

// Two meters of twelve blocks; blocks as saved ([meter, DB, index, 0, ...]).
struct Gateway
{
    QByteArray parameters[2];
    QByteArray blocks[2][12];
    QByteArray comments[2][12];
    QByteArray live = QByteArray(14, '\0');
    int liveStatus = 0xF8;
    bool refuseSave = false;

    void attach(SimDevice *device)
    {
        device->setResponder(0x2010, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            const int m = uchar(c.at(0)) % 2;
            const uchar sub = uchar(c.at(1));
            const int index = c.size() > 2 ? uchar(c.at(2)) : 0;
            const QByteArray ok = c.left(sub == 0xBC || sub == 0xBD ? 2 : 3) + char(0xF8);
            switch (sub) {
            case 0xBC: return ok + parameters[m];
            case 0xBD: parameters[m] = c.mid(3); return ok;
            case 0xDE: return ok + comments[m][index % 12].leftJustified(20, '\0', true);
            case 0xDA:
                if (index >= 100)
                    return c.left(3) + char(liveStatus) + live;
                return ok + blocks[m][index % 12].mid(4);
            case 0xDB:
                if (refuseSave)
                    return c.left(3) + char(0xF5);
                blocks[m][index % 12] = c;
                return ok;
            case 0xDF: comments[m][index % 12] = c.mid(4); return ok;
            default: return c.left(3) + char(0xF5);
            }
        });
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request).left(3) + hex("59 01 14 01 64 00 00");
        });
    }
};

QList<QByteArray> sent(const SimDevice *device, quint16 operation, int sub)
{
    QList<QByteArray> found;
    for (const QByteArray &request : device->requests()) {
        const QByteArray c = contentOf(request);
        if (operationOf(request) == operation && c.size() > 1 && uchar(c.at(1)) == sub)
            found << c;
    }
    return found;
}

QByteArray block(int meter, int index, const char *flags)
{
    QByteArray record = QByteArray(1, char(meter)) + char(0xDB) + char(index) + char(0) + hex(flags);
    record.resize(33);
    return record;
}

} // namespace

class TestEnergyMeterPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    Gateway gateway;

    std::unique_ptr<EnergyMeterTemplate1> openRead()
    {
        auto page = std::make_unique<EnergyMeterTemplate1>();
        page->setDeviceContext(1, 50, gatewayType, QStringLiteral("1-50-Gateway"), QStringLiteral("Gateway"),
                               QString());
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    static ThreadComboBox *meterCombo(EnergyMeterTemplate1 *page)
    {
        for (ThreadComboBox *combo : page->findChildren<ThreadComboBox *>()) {
            if (combo->count() == 2 && combo->itemText(1) == QLatin1String("Energy Meter 2"))
                return combo;
        }
        return nullptr;
    }

    static void click(EnergyMeterTemplate1 *page, int row)
    {
        LogicPanel *panel = page->logicPanel();
        panel->logicTableWidget->selectRow(row);
        panel->logicTableWidgetItemClicked(panel->logicTableWidget->item(row, 0));
        waitIdle(page);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create table tbl_project_power_meter(id integer primary key,type integer,subnet_id nvarchar,"
            "device_id nvarchar,channel nvarchar,degree nvarchar,ladder nvarchar,price_unit nvarchar,"
            "power_meter_remark nvarchar,room_id integer)")));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 50, gatewayType, this);
        device->setReply(0xEFFD, QByteArray("Kez V2.00"));
        gateway = Gateway();
        for (int m = 0; m < 2; ++m) {
            gateway.parameters[m] = QByteArray(EnergyMeterTemplate1::recordLength, '\0');
            for (int i = 0; i < 12; ++i)
                gateway.blocks[m][i] = block(m, i, "00 00");
        }
        // Enabled, slave 1, byte 2 the page never shows, summer 5 to 9, fee
        // 10, both methods, "EUR"; the comment's tail after its NUL is kept.
        gateway.parameters[0].replace(0, 11, hex("01 01 b2 05 09 0A 02 45 55 52 00"));
        gateway.parameters[0].replace(81, 20, QByteArray("Main\0\xff\xff", 7).leftJustified(20, '\xff'));
        gateway.attach(device);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_power_meter")));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // Read, then saved unchanged: the record goes back as it came, byte 2 and
    // the text tails included; a method the form does not know saves as 0.
    void parameterRecordRoundTrips()
    {
        auto page = openRead();
        QCOMPARE(page->logicPanel()->logicTableWidget->rowCount(), 12);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray saved = sent(device, 0x2010, 0xBD).value(0);
        QCOMPARE(saved.left(3).toHex(' '), QByteArray("00 bd 00"));
        QCOMPARE(saved.size(), 116);
        QCOMPARE(saved.mid(3).toHex(' '), gateway.parameters[0].toHex(' '));
        QCOMPARE(saved.mid(3, 11).toHex(' '), QByteArray("01 01 b2 05 09 0a 02 45 55 52 00"));

        gateway.parameters[0][6] = 7;
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(int(sent(device, 0x2010, 0xBD).value(0).at(3 + 6)), 0);
    }

    // Enabled and listed: the save puts meter 1 on the homepage, checked with sqlite3.
    void saveListsTheMeter()
    {
        auto page = openRead();
        QCheckBox *listed = nullptr;
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (box->text() == QLatin1String("Add To Homepage"))
                listed = box;
        }
        QVERIFY(listed);
        listed->setChecked(true);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(TestEnv::sqliteSays(workDatabase.databaseName(),
                                     QStringLiteral("select type,power_meter_remark,subnet_id,device_id,channel,room_id "
                                                    "from tbl_project_power_meter")),
                 QStringLiteral("2|Main_kez777_|1|50|1|0"));
        QVERIFY(listed->isChecked());
    }

    // Block 1 of meter 1 with flags 0x8005 checks phases A and C; the
    // status read of block 5 asks for index 0x68; a monthly bound of
    // 10000000 goes as 00 98 96 80.
    void logicBlocksCarryTheMeter()
    {
        gateway.blocks[0][0] = block(0, 0, "80 05 01 00 3c 00 dc 00 f0");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        QCOMPARE(panel->logicTableWidget->item(0, 2)->text(), QStringLiteral("Valid"));
        const auto &items = panel->items();
        QCOMPARE(LogicSim::valuesOf(items.at(0).get()), (QVector<int>{1, 220, 240}));
        QCOMPARE(LogicSim::valuesOf(items.at(1).get()).value(0), 0);
        QCOMPARE(LogicSim::valuesOf(items.at(2).get()).value(0), 1);
        // The relation and its delay of 60 s.
        QCOMPARE(LogicSim::valuesOf(items.at(5).get()).mid(1), (QVector<int>{1, 0, 1, 0}));

        device->clearRequests();
        click(page.get(), 4);
        QVERIFY(sent(device, 0x2010, 0xDA).contains(hex("00 da 68")));

        click(page.get(), 0);
        const int monthly[] = {1, 5, 10000000};
        items.at(4)->show(monthly);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        panel->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray saved = sent(device, 0x2010, 0xDB).value(0);
        QCOMPARE(saved.size(), 33);
        QCOMPARE(saved.left(9).toHex(' '), QByteArray("00 db 00 00 80 15 01 00 3c"));
        QCOMPARE(saved.mid(25, 8).toHex(' '), QByteArray("00 00 00 05 00 98 96 80"));
    }

    // With "Modify Logic Status Synchronously" only the valid bits of the
    // other blocks change on the device.
    void syncStatusChangesOnlyValidBits()
    {
        gateway.blocks[0][3] = block(0, 3, "00 1f 00 00 05 00 01 00 02");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        const QByteArray before = gateway.blocks[0][3];
        panel->checkBoxLogicStatusSync->setChecked(true);
        panel->comboBoxLogicStatus->setCurrentIndex(1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        panel->pushButtonLogicStatus->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QByteArray expected = before;
        expected[4] = char(0x80);
        QCOMPARE(gateway.blocks[0][3].toHex(' '), expected.toHex(' '));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(panel->logicTableWidget->item(i, 2)->text(), QStringLiteral("Valid"));
    }

    // Leaving a changed block with Yes: a refused save keeps the old row
    // selected with its edits, and the next "Save Logic" sends the old index.
    // Changing the meter with edits first sends the shown meter's block.
    void pendingSaves()
    {
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        const int phaseA[] = {1, 200, 230};
        panel->items().at(0)->show(phaseA);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::Yes); });
        gateway.refuseSave = true;
        click(page.get(), 2);
        QCOMPARE(panel->selectedLogicRow, 0);
        QCOMPARE(LogicSim::valuesOf(panel->items().at(0).get()), (QVector<int>{1, 200, 230}));
        gateway.refuseSave = false;
        device->clearRequests();
        panel->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2010, 0xDB).value(0).left(3).toHex(' '), QByteArray("00 db 00"));

        // Edits of meter 1's block 1, then meter 2 is chosen.
        const int phaseB[] = {1, 210, 220};
        panel->items().at(1)->show(phaseB);
        device->clearRequests();
        QVERIFY(meterCombo(page.get()));
        meterCombo(page.get())->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        const QList<QByteArray> saves = sent(device, 0x2010, 0xDB);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.at(0).left(3).toHex(' '), QByteArray("00 db 00"));
        // Then meter 2 is read.
        QVERIFY(sent(device, 0x2010, 0xBC).contains(hex("01 bc")));
    }

    // A refused save on leaving meter 1 keeps meter 1 chosen and shown: the
    // next "Save Logic" writes its block under meter 1.
    void refusedSaveKeepsTheMeter()
    {
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        const int phaseC[] = {1, 100, 120};
        panel->items().at(2)->show(phaseC);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::Yes); });
        gateway.refuseSave = true;
        device->clearRequests();
        meterCombo(page.get())->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(sent(device, 0x2010, 0xBC).isEmpty());
        QCOMPARE(meterCombo(page.get())->currentIndex(), 0);
        QCOMPARE(LogicSim::valuesOf(panel->items().at(2).get()), (QVector<int>{1, 100, 120}));
        gateway.refuseSave = false;
        device->clearRequests();
        panel->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2010, 0xDB).value(0).left(3).toHex(' '), QByteArray("00 db 00"));
    }
};

QTEST_MAIN(TestEnergyMeterPages)
#include "tst_energymeterpages.moc"
