// The energy-meter tabs against a simulated device. The COM-port gateway:
// the meter's parameter record byte for byte, the logic blocks with the
// meter first in every request, the status save of all blocks, and a
// pending save that keeps its block when it fails. The touch panel: the
// read order and the season, the address kinds and ENO, the settings'
// bytes, its logics, their commands and live state by device type.
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "energymetertemplate0.h"
#include "energymetertemplate1.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicentry.h"
#include "logicpanel.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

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
    // Not empty: what meter 2's parameter read is answered.
    QByteArray meter2Answer;

    void attach(SimDevice *device)
    {
        device->setResponder(0x2010, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            if (c == hex("01 bc") && !meter2Answer.isEmpty())
                return meter2Answer;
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

// A touch panel keeping one meter's billing: every record as the panel holds it.
struct Panel
{
    QByteArray address = hex("01 01 14 00 00 00 00");
    QByteArray summer = hex("0a 03");
    QByteArray fee = hex("3f 80 00 00");
    QByteArray method = hex("00");
    QByteArray alert = hex("01 02 dc 01 03 dd");
    QByteArray clock = hex("1a 01 0f 0a 00 00");
    QByteArray prices[2][3];
    QByteArray levels[2] = {hex("00 64 00 c8 01 2c"), hex("00 32 00 64 00 96")};
    QByteArray logics[10];
    QByteArray comments[10];
    int liveStatus = 0xF8;
    QByteArray live = hex("00 3c 16 dc 01 00 e6 01 f4 00 00 27 10 01 e0 03 01");
    bool refuseLogicSave = false;
    bool refusePrices = false;
    // Not empty: what winter's time price read is answered.
    QByteArray winterTimeAnswer;

    Panel()
    {
        for (int season = 0; season < 2; ++season) {
            prices[season][0] = hex("3f 80 00 00 40 00 00 00 40 40 00 00 40 80 00 00");
            prices[season][1] = hex("3f 00 00 00 3f 00 00 00 3f 00 00 00 3f 00 00 00");
            prices[season][2] = QByteArray("EUR");
        }
        for (int i = 0; i < 10; ++i) {
            logics[i] = QByteArray(35, '\0');
            logics[i][0] = char(0xDB);
            logics[i][1] = char(i);
            comments[i] = QStringLiteral("Logic %1").arg(i + 1).toUtf8();
        }
    }

    void attach(SimDevice *device)
    {
        device->setResponder(0x2010, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            const uchar sub = uchar(c.at(0));
            const auto ok = [&c](int echo) { return c.left(echo) + char(0xF8); };
            const int index = c.size() > 1 ? uchar(c.at(1)) : 0;
            if (c == hex("d4 01 01") && !winterTimeAnswer.isEmpty())
                return winterTimeAnswer;
            switch (sub) {
            case 0xD2: return ok(1) + address;
            case 0xD3: address = c.mid(1).leftJustified(7, '\0'); return ok(1);
            case 0xDC: return ok(2) + (index == 0 ? summer : index == 1 ? fee : method);
            case 0xDD: (index == 0 ? summer : index == 1 ? fee : method) = c.mid(2); return ok(2);
            case 0xD4: return ok(3) + prices[index % 2][uchar(c.at(2)) % 3];
            case 0xD5:
                if (refusePrices)
                    return c.left(3) + char(0xF5);
                prices[index % 2][uchar(c.at(2)) % 3] = c.mid(3);
                return ok(3);
            case 0xD8: return ok(2) + levels[index % 2];
            case 0xD9: levels[index % 2] = c.mid(2); return ok(2);
            case 0xDA:
                if (index >= 100)
                    return c.left(2) + char(liveStatus) + live;
                return ok(2) + logics[index % 10].mid(2);
            case 0xDB:
                if (refuseLogicSave)
                    return c.left(2) + char(0xF5);
                logics[index % 10] = c;
                return ok(2);
            case 0xDE: return ok(2) + comments[index % 10].leftJustified(20, '\0', true);
            case 0xDF: comments[index % 10] = c.mid(2); return ok(2);
            case 0xE0: return ok(1) + alert;
            case 0xE1: alert = c.mid(1); return QByteArray("\xE1\xF8", 2);
            default: return c.left(2) + char(0xF5);
            }
        });
        device->setResponder(0xDA00, [this](const QByteArray &) { return hex("f8") + clock; });
        device->setReply(0xE0F8, hex("00 00 00 00 01"));
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request).left(2) + hex("59 01 14 01 64 00 00");
        });
    }
};

// The requests of the panel as "2010:D4 00 00", "DA00", ...
QStringList panelRequests(const SimDevice *device, int sub)
{
    QStringList out;
    for (const QByteArray &content : LogicSim::sent(device, 0x2010, sub))
        out << QString::fromLatin1(content.toHex(' '));
    return out;
}

// The meter rows as the app editor leaves them: ids moved high, prices and
// tiers set; "id|type|remark|subnet|device|channel|room".
bool seedMeterRows(const QStringList &rows)
{
    if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_power_meter")))
        return false;
    for (const QString &row : rows) {
        const QStringList f = row.split(QLatin1Char('|'));
        if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(id,type,power_meter_remark,"
                                                 "subnet_id,device_id,channel,room_id,degree,ladder,price_unit) "
                                                 "values(?,?,?,?,?,?,?,'9_99','0.7','GBP')"),
                                  {f.at(0).toInt(), f.at(1).toInt(), f.at(2), f.at(3), f.at(4), f.at(5),
                                   f.at(6).toInt()}))
            return false;
    }
    return true;
}

// The app editor's rows of the gateway's meter 1 (1-50): on the homepage
// and in room 3.
const QString gatewayHome = QStringLiteral("7001|2|Main_kez777_|1|50|1|0");
const QString gatewayRoom = QStringLiteral("7004|2|Main|1|50|1|3");
// What meterRows() adds to a row whose prices stayed as seeded.
const QString seededPrices = QStringLiteral("|9_99 0.7 GBP");

// The rows as seeded, prices last ("9_99 0.7 GBP" as the app editor left them).
QStringList meterRows()
{
    const QString text = TestEnv::sqliteSays(workDatabase.databaseName(), QStringLiteral(
        "select id,type,power_meter_remark,subnet_id,device_id,channel,room_id,degree||' '||ladder||' '||price_unit "
        "from tbl_project_power_meter order by id"));
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// What a logic block's condition editor shows: the numbers typed in (a
// spin box's own text aside) and the boxes ticked.
QStringList conditionShown(const LogicPanel *panel)
{
    QStringList shown;
    for (const QLineEdit *edit : panel->conditionGroup()->findChildren<QLineEdit *>()) {
        if (!edit->text().isEmpty() && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            shown << edit->text();
    }
    for (const QCheckBox *box : panel->conditionGroup()->findChildren<QCheckBox *>()) {
        if (box->isChecked())
            shown << box->text();
    }
    return shown;
}

QCheckBox *homepageBoxOf(QWidget *page)
{
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (box->text() == QLatin1String("Add To Homepage"))
            return box;
    }
    return nullptr;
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
        page->show();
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

    Panel panelDevice;

    // An item of row 1 edited, row 3 chosen with Yes while the device
    // refuses saves: kept when row 1 stays selected with its edit. Then
    // "Save Logic": the request it sent.
    template<typename Page>
    QByteArray saveAfterRefusedLeave(Page *page, int item, bool &refuse, bool &kept)
    {
        LogicPanel *panel = page->logicPanel();
        const int edited[] = {1, 200, 230};
        LogicSim::enter(panel->items().at(item), edited);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::Yes); });
        refuse = true;
        click(page, 2);
        kept = panel->selectedLogicRow == 0
               && LogicSim::valuesOf(panel->items().at(item).get()) == QVector<int>({1, 200, 230});
        refuse = false;
        device->clearRequests();
        panel->pushButtonLogic->click();
        waitIdle(page);
        return LogicSim::sent(device, 0x2010).value(0);
    }

    // The gateway of init() gives way to a touch panel of type at 1-20.
    void usePanel(int type, const QByteArray &firmware)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 20, quint16(type), this);
        device->setReply(0xEFFD, firmware);
        panelDevice.attach(device);
    }

    std::unique_ptr<EnergyMeterTemplate0> openPanel(int type = 9010)
    {
        auto page = std::make_unique<EnergyMeterTemplate0>();
        page->setDeviceContext(1, 20, type, QStringLiteral("1-20-Panel"), QStringLiteral("Panel"), QString());
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    // "Valid" saved with "Modify Logic Status Synchronously": what the page said.
    template<typename Page>
    static QStringList saveAllValid(Page *page)
    {
        LogicPanel *panel = page->logicPanel();
        panel->checkBoxLogicStatusSync->setChecked(true);
        panel->comboBoxLogicStatus->setCurrentIndex(1);
        QSignalSpy said(page, &MyDialog::signalsMessage);
        panel->pushButtonLogicStatus->click();
        waitIdle(page);
        return messages(said);
    }

    template<typename Page>
    static void click(Page *page, int row)
    {
        LogicPanel *panel = page->logicPanel();
        panel->logicTableWidget->selectRow(row);
        panel->logicTableWidgetItemClicked(panel->logicTableWidget->item(row, 0));
        waitIdle(page);
    }

    // What the command editor opened with. The timer that closes it lives
    // no longer than the page: a case that fails before the editor opens
    // leaves nothing to fire in the next one, and whatever box did open
    // instead is closed, so no case waits on it.
    struct OpenedEditor
    {
        int key = -1;
        bool broadcast = true;
    };
    static std::shared_ptr<OpenedEditor> closeTheEditor(QObject *page)
    {
        auto opened = std::make_shared<OpenedEditor>();
        QTimer::singleShot(0, page, [opened] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *editor = qobject_cast<EditFunctionDlg *>(modal)) {
                opened->key = editor->keyNo;
                opened->broadcast = editor->allowBroadcast;
            }
            if (modal)
                modal->close();
        });
        return opened;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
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
    // the text tails included; a method the form does not know goes as read.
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
        // An untouched value goes back as read, also one the page cannot show.
        QCOMPARE(int(sent(device, 0x2010, 0xBD).value(0).at(3 + 6)), 7);
    }

    // Values past their widgets (slave address 250 over 1~247, summer from
    // 13 over 1~12, method 7 no item names): shown and said as read;
    // untouched, passed by Tab and cursor keys, or with another field typed,
    // they go as read; the user's first edit acts on the text shown, the cap
    // then on the typing, and a method picked goes as picked. Bytes 1 to 6:
    // slave, the byte the page never shows, summer from, to, fee, method.
    void valuesPastTheirWidgetsAsRead_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("slave");  // shown after
        QTest::addColumn<QString>("method"); // shown after ("said 7": none current)
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("untouched") << "" << "250" << "said 7" << hex("fa b2 0d 09 0a 07");
        QTest::newRow("Tab and cursor keys") << "pass" << "250" << "said 7" << hex("fa b2 0d 09 0a 07");
        QTest::newRow("fee typed 11") << "fee" << "250" << "said 7" << hex("fa b2 0d 09 0b 07");
        QTest::newRow("slave End, Backspace") << "backspace" << "25" << "said 7" << hex("19 b2 0d 09 0a 07");
        QTest::newRow("slave End, 1") << "1" << "247" << "said 7" << hex("f7 b2 0d 09 0a 07");
        QTest::newRow("method picked") << "pick" << "250" << "Time Of Use" << hex("fa b2 0d 09 0a 01");
    }

    void valuesPastTheirWidgetsAsRead()
    {
        QFETCH(QString, hand);
        gateway.parameters[0].replace(0, 7, hex("01 fa b2 0d 09 0a 07"));
        auto page = openRead();
        Block *record = page->parameters();
        QLineEdit *slaveEdit = record->widgetAs<QLineEdit>(2);
        QLineEdit *from = record->widgetAs<QLineEdit>(3);
        auto *methodCombo = record->widgetAs<QComboBox>(6);
        QVERIFY(slaveEdit && from && methodCombo);
        const auto methodShown = [methodCombo] {
            return methodCombo->currentIndex() >= 0 ? methodCombo->currentText()
                                                    : QStringLiteral("said ") + methodCombo->placeholderText();
        };
        QCOMPARE(slaveEdit->text(), QStringLiteral("250"));
        QCOMPARE(from->text(), QStringLiteral("13"));
        QCOMPARE(methodShown(), QStringLiteral("said 7"));
        slaveEdit->setFocus();
        if (hand == QLatin1String("pass")) {
            for (QLineEdit *edit : {slaveEdit, from}) {
                edit->setFocus();
                for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
                    QTest::keyClick(edit, key);
            }
            methodCombo->setFocus();
            QTest::keyClick(methodCombo, Qt::Key_Tab);
        } else if (hand == QLatin1String("fee")) {
            PageFixture::typeInto(record->widgetAs<QLineEdit>(5), QStringLiteral("11"));
        } else if (hand == QLatin1String("backspace")) {
            QTest::keyClick(slaveEdit, Qt::Key_End);
            QTest::keyClick(slaveEdit, Qt::Key_Backspace);
        } else if (hand == QLatin1String("1")) {
            QTest::keyClick(slaveEdit, Qt::Key_End);
            QTest::keyClick(slaveEdit, Qt::Key_1);
        } else if (hand == QLatin1String("pick")) {
            PageFixture::pick(methodCombo, 1);
        }
        QFETCH(QString, slave);
        QFETCH(QString, method);
        QCOMPARE(record->widgetAs<QLineEdit>(2)->text(), slave);
        QCOMPARE(from->text(), QStringLiteral("13"));
        QCOMPARE(methodShown(), method);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QFETCH(QByteArray, bytes);
        QCOMPARE(sent(device, 0x2010, 0xBD).value(0).mid(3 + 1, 6).toHex(' '), bytes.toHex(' '));
    }

    // The comment (20 bytes) and the price unit (4) take their whole width:
    // a full text goes with no NUL, a shorter one with one zero byte and the
    // rest of its field as read.
    void meterTextsTakeTheirWholeWidth_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QByteArray>("commentBytes");
        QTest::addColumn<QByteArray>("unitBytes");
        QTest::newRow("full width") << "ABCDEFGHIJKLMNOPQRST" << "EURO"
                                    << QByteArray("ABCDEFGHIJKLMNOPQRST") << QByteArray("EURO");
        QTest::newRow("shorter") << "Hall" << "kW" << QByteArray("Hall\0\xff", 6).leftJustified(20, '\xff')
                                 << QByteArray("kW\0\0", 4);
    }

    void meterTextsTakeTheirWholeWidth()
    {
        QFETCH(QString, comment);
        QFETCH(QString, unit);
        QFETCH(QByteArray, commentBytes);
        QFETCH(QByteArray, unitBytes);
        auto page = openRead();
        Block *meter = page->parameters();
        const int commentField = 1;
        const int unitField = 7;
        PageFixture::typeInto(meter->widgetAs<QLineEdit>(commentField), comment);
        PageFixture::typeInto(meter->widgetAs<QLineEdit>(unitField), unit);
        QCOMPARE(meter->widgetAs<QLineEdit>(commentField)->text(), comment);
        QCOMPARE(meter->widgetAs<QLineEdit>(unitField)->text(), unit);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray saved = sent(device, 0x2010, 0xBD).value(0).mid(3);
        QCOMPARE(saved.mid(81, 20).toHex(' '), commentBytes.toHex(' '));
        QCOMPARE(saved.mid(7, 4).toHex(' '), unitBytes.toHex(' '));
        // The byte after each field is the next field's own.
        QCOMPARE(saved.mid(11).left(70).toHex(' '), gateway.parameters[0].mid(11, 70).toHex(' '));
    }

    // Prices show three decimals, as the panel's do; left as shown they go
    // back as read, a typed one as typed.
    void gatewayPricesShowThreeDecimals()
    {
        // Summer time prices 0.1 and 1.23456, the first summer tier price 2.5.
        gateway.parameters[0].replace(17, 8, hex("3d cc cc cd 3f 9e 06 10"));
        gateway.parameters[0].replace(49, 4, hex("40 20 00 00"));
        auto page = openRead();
        Block *meter = page->parameters();
        const int summerTime = 8;
        const int summerTier = 12;
        QCOMPARE(meter->widgetAs<QLineEdit>(summerTime)->text(), QStringLiteral("0.100"));
        QCOMPARE(meter->widgetAs<QLineEdit>(summerTime + 1)->text(), QStringLiteral("1.235"));
        QCOMPARE(meter->widgetAs<QLineEdit>(summerTime + 2)->text(), QStringLiteral("0.000"));
        QCOMPARE(meter->widgetAs<QLineEdit>(summerTier)->text(), QStringLiteral("2.500"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2010, 0xBD).value(0).mid(3 + 17, 8).toHex(' '), QByteArray("3d cc cc cd 3f 9e 06 10"));
        PageFixture::typeInto(meter->widgetAs<QLineEdit>(summerTime + 1), QStringLiteral("0.25"));
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2010, 0xBD).value(0).mid(3 + 17, 8).toHex(' '), QByteArray("3d cc cc cd 3e 80 00 00"));
    }

    // Summer time price 2 read as 1.2345 shows "1.235". Left alone it goes
    // back as read; touched, it goes out as the code of what it shows
    // (1.235), typed as shown, away and back, or after a Save of another
    // field: the mark decides, never a comparison with the read. The comment
    // read as "Caf", a byte 0xE9 that is no UTF-8 and a NUL, shows
    // "Caf\uFFFD" and goes the same way: as read while left alone, else as
    // the UTF-8 of what it shows and its NUL, the bytes after as held.
    void typedBackAsItsCode_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("saveFirst");   // another field changed and saved first
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray readPrice = hex("3f 9e 04 19");   // 1.2345
        const QByteArray shownPrice = hex("3f 9e 14 7b");  // 1.235
        const QString price = QStringLiteral("1.235");
        const QByteArray readComment = QByteArray("Caf\xe9\0", 5).leftJustified(20, '\xff');
        const QByteArray shownComment = hex("43 61 66 ef bf bd 00").leftJustified(20, '\xff');
        const QString comment = QStringLiteral("Caf") + QChar(0xFFFD);
        QTest::newRow("price left alone") << 9 << price << false << QStringList() << 21 << readPrice;
        QTest::newRow("price typed as shown") << 9 << price << false << QStringList{price} << 21 << shownPrice;
        QTest::newRow("price typed away and back")
            << 9 << price << false << QStringList{"2", price} << 21 << shownPrice;
        QTest::newRow("price typed as shown after a Save")
            << 9 << price << true << QStringList{price} << 21 << shownPrice;
        QTest::newRow("price typed to another number")
            << 9 << price << false << QStringList{"1.236"} << 21 << hex("3f 9e 35 3f");
        QTest::newRow("comment left alone") << 1 << comment << false << QStringList() << 81 << readComment;
        QTest::newRow("comment typed as shown") << 1 << comment << false << QStringList{comment} << 81 << shownComment;
        QTest::newRow("comment typed away and back")
            << 1 << comment << false << QStringList{"Hall", comment} << 81 << shownComment;
    }

    void typedBackAsItsCode()
    {
        QFETCH(int, field);
        QFETCH(QString, shown);
        QFETCH(bool, saveFirst);
        QFETCH(QStringList, typed);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        gateway.parameters[0].replace(21, 4, hex("3f 9e 04 19"));
        gateway.parameters[0].replace(81, 20, QByteArray("Caf\xe9\0", 5).leftJustified(20, '\xff'));
        auto page = openRead();
        QLineEdit *edit = page->parameters()->widgetAs<QLineEdit>(field);
        QVERIFY(edit);
        QCOMPARE(edit->text(), shown);
        if (saveFirst) {
            // Summer time price 1 (bytes 17-20) typed 0.5 and saved.
            PageFixture::typeInto(page->parameters()->widgetAs<QLineEdit>(8), QStringLiteral("0.5"));
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            device->clearRequests();
            PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(sent(device, 0x2010, 0xBD).value(0).mid(3 + 17, 4).toHex(' '), QByteArray("3f 00 00 00"));
        }
        for (const QString &text : qAsConst(typed))
            PageFixture::typeInto(edit, text);
        QCOMPARE(edit->text(), typed.isEmpty() ? shown : typed.last());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2010, 0xBD).value(0).mid(3 + offset, bytes.size()).toHex(' '), bytes.toHex(' '));
    }

    // A price takes only a number: letters typed into winter tier price 3
    // (bytes 73-76) never reach it, and one left holding no number stops
    // the Save naming it, with nothing sent (letters used to go out as
    // 00 00 00 00 under "Success!").
    void gatewayPriceTakesOnlyANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("bytes");   // sent at 73-76; empty: nothing sent
        const QString refused = QStringLiteral("Please input Winter Tier Price 3!");
        QTest::newRow("letters") << "ABCDEFGH" << "" << refused << QByteArray();
        QTest::newRow("a sign alone") << "-" << "-" << refused << QByteArray();
        QTest::newRow("a point alone") << "." << "." << refused << QByteArray();
        QTest::newRow("digits among letters") << "AB1.5CD" << "1.5" << "Success!" << QByteArray("3f c0 00 00");
        QTest::newRow("a number") << "12.5" << "12.5" << "Success!" << QByteArray("41 48 00 00");
    }

    void gatewayPriceTakesOnlyANumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QByteArray, bytes);
        gateway.parameters[0].replace(73, 4, hex("40 40 00 00"));
        auto page = openRead();
        Block *meter = page->parameters();
        const int winterTierPrice3 = 25;
        QLineEdit *edit = meter->widgetAs<QLineEdit>(winterTierPrice3);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("3.000"));
        QVERIFY(edit->isEnabled());
        PageFixture::typeInto(edit, typed);
        QCOMPARE(edit->text(), shown);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        const QList<QByteArray> saved = sent(device, 0x2010, 0xBD);
        QCOMPARE(saved.size(), bytes.isEmpty() ? 0 : 1);
        if (!bytes.isEmpty())
            QCOMPARE(saved.first().mid(3 + 73, 4).toHex(' '), bytes);
    }

    // An alert or action target typed above 254 would reach every device:
    // refused; its flag number is no device and goes as typed.
    void gatewayTargetsAreNeverBroadcast()
    {
        gateway.parameters[0].replace(101, 6, hex("01 02 03 01 04 05"));
        auto page = openRead();
        Block *meter = page->parameters();
        const int alertDevice = 31;
        const int actionFlag = 35;
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(meter->widgetAs<QLineEdit>(alertDevice), QStringLiteral("300"));
        QCOMPARE(meter->widgetAs<QLineEdit>(alertDevice)->text(), QStringLiteral("255"));
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Please input subnet id,device id and flagNO!"});
        QCOMPARE(sent(device, 0x2010, 0xBD), QList<QByteArray>());
        PageFixture::typeInto(meter->widgetAs<QLineEdit>(alertDevice), QStringLiteral("254"));
        PageFixture::typeInto(meter->widgetAs<QLineEdit>(actionFlag), QStringLiteral("255"));
        said.clear();
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2010, 0xBD).value(0).mid(3 + 101, 6).toHex(' '), QByteArray("01 fe 03 01 04 ff"));
    }

    // Enabled and listed: the save puts meter 1 on the homepage, checked with sqlite3.
    void saveListsTheMeter()
    {
        auto page = openRead();
        QCheckBox *listed = homepageBoxOf(page.get());
        QVERIFY(listed);
        PageFixture::clickBox(listed);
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

    // Meter 1 of the gateway (1-50) as the app editor left it: on the
    // homepage (7001) and in room 3 (7004), beside other devices' rows. The
    // tab opened, saved, and "Add To Homepage" or "Enable" clicked: only the
    // homepage row changes, in place, and only by the user's click.
    void gatewayHomepageByTheUsersHand_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("enableByte");
        QTest::addColumn<QString>("click");   // "", "Add To Homepage" or "Enable"
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("shownListed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("said");

        const QStringList success{"Success!"};
        const QString &prices = seededPrices;
        const QString &homepage = gatewayHome;
        const QString &room = gatewayRoom;
        const QString tile = QStringLiteral("7002|0|Lobby|1|21||0");
        const QStringList listed{homepage, tile, room};
        QTest::newRow("opened over an enable byte of 0")
            << listed << 0 << "" << false << true << QStringList{homepage + prices, tile + prices, room + prices}
            << success;
        QTest::newRow("opened over an enable byte of 0, saved")
            << listed << 0 << "" << true << true << QStringList{homepage + prices, tile + prices, room + prices}
            << success;
        QTest::newRow("unticked and saved")
            << listed << 1 << "Add To Homepage" << true << false << QStringList{tile + prices, room + prices}
            << success;
        QTest::newRow("Enable unticked and saved")
            << listed << 1 << "Enable" << true << false << QStringList{tile + prices, room + prices} << success;
        // The homepage shows one meter: the gateway's gets a row of its own,
        // and the panels' rows standing there go, each named (never
        // relabelled as the gateway's, their prices with them).
        QTest::newRow("ticked and saved over panels' tiles")
            << QStringList{"7001|0|Panel|1|20||0", tile, room} << 1 << "Add To Homepage" << true << true
            << QStringList{room + prices, "7005|2|Main_kez777_|1|50|1|0|"}
            << QStringList{"The meter of 1-20 gave up the homepage. The meter of 1-21 gave up the homepage.",
                           "Success!"};
    }

    void gatewayHomepageByTheUsersHand()
    {
        QFETCH(QStringList, before);
        QFETCH(int, enableByte);
        QFETCH(QString, click);
        QFETCH(bool, save);
        QFETCH(bool, shownListed);
        QFETCH(QStringList, after);
        QFETCH(QStringList, said);
        QVERIFY(seedMeterRows(before));
        gateway.parameters[0][0] = char(enableByte);
        auto page = openRead();
        QCheckBox *listed = homepageBoxOf(page.get());
        QVERIFY(listed);
        if (click == QLatin1String("Enable"))
            PageFixture::clickBox(page->parameters()->widgetAs<QCheckBox>(0));
        else if (!click.isEmpty())
            PageFixture::clickBox(listed);
        if (save) {
            QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
            PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(spy), said);
        }
        QCOMPARE(listed->isChecked(), shownListed);
        QCOMPARE(meterRows(), after);
    }

    // Two homepage rows of meter 1 (7001 and 7005, which the app editor never
    // makes): a Save that would set the homepage row sends nothing, names
    // both rows, and leaves the project as it was.
    void twoHomepageRowsStopTheSave_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("comment typed") << "comment";
        QTest::newRow("Enable unticked and ticked back") << "enable";
    }

    void twoHomepageRowsStopTheSave()
    {
        QFETCH(QString, edit);
        const QStringList seeded{gatewayHome, "7005|2|Main_kez777_|1|50|1|0", gatewayRoom};
        QVERIFY(seedMeterRows(seeded));
        auto page = openRead();
        QVERIFY(homepageBoxOf(page.get())->isChecked());
        if (edit == QLatin1String("comment")) {
            PageFixture::typeInto(page->parameters()->widgetAs<QLineEdit>(1), QStringLiteral("Hall"));
        } else {
            PageFixture::clickBox(page->parameters()->widgetAs<QCheckBox>(0));
            PageFixture::clickBox(page->parameters()->widgetAs<QCheckBox>(0));
        }
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said),
                 QStringList{"Nothing was saved: the project holds tbl_project_power_meter rows 7001, 7005 of one thing."});
        QCOMPARE(sent(device, 0x2010, 0xBD), QList<QByteArray>());
        QCOMPARE(meterRows(), (QStringList{gatewayHome + seededPrices, gatewayRoom + seededPrices,
                                           "7005|2|Main_kez777_|1|50|1|0" + seededPrices}));
    }

    // Meter 1 read, then meter 2 picked and its read failed (silent, a reply
    // for meter 1, a short reply, stopped while it waits): the form shows
    // nothing of meter 1, neither its parameters nor its logic (the list,
    // block 1's comment and condition), so a comment typed and the homepage
    // box unticked are saved under neither meter, and row 7001, which lists
    // both meters, stays as it was.
    void aMeterWhoseReadFailedSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");   // empty: silent
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("failure");    // empty: nothing said
        QTest::newRow("silent") << QByteArray() << false << "Get Energy Meter Parameters (Time Out)!";
        QTest::newRow("a reply for meter 1")
            << hex("00 bc f8") + QByteArray(EnergyMeterTemplate1::recordLength, '\0') << false
            << "Get Energy Meter Parameters (Time Out)!";
        QTest::newRow("a short reply") << hex("01 bc f8 01 01") << false << "Failed To Get Energy Meter Parameters!";
        QTest::newRow("stopped while it waits") << QByteArray() << true << "";
    }

    void aMeterWhoseReadFailedSavesNothing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, stopped);
        QFETCH(QString, failure);
        const QString bothMeters = QStringLiteral("7001|2|Main_kez777_Side|1_1|50_50|1_2|0");
        QVERIFY(seedMeterRows({bothMeters, gatewayRoom}));
        const QStringList seeded = meterRows();
        // Block 1 of meter 1: "A1", phases A and C from 220 to 240 V.
        gateway.blocks[0][0] = block(0, 0, "80 05 01 00 3c 00 dc 00 f0");
        gateway.comments[0][0] = QByteArray("A1");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        QCOMPARE(panel->lineEditComment->text(), QStringLiteral("A1"));
        QVERIFY(conditionShown(panel).contains(QStringLiteral("220")));
        QCheckBox *listed = homepageBoxOf(page.get());
        QVERIFY(listed->isChecked());
        const auto meter2Read = [](const QByteArray &request) { return contentOf(request) == hex("01 bc"); };
        if (stopped)
            device->setHoldWhen(meter2Read);
        else if (reply.isEmpty())
            device->setSilentWhen(0x2010, [](const QByteArray &content) { return content == hex("01 bc"); });
        else
            gateway.meter2Answer = reply;
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(meterCombo(page.get()), 1);
        if (stopped) {
            QTRY_COMPARE(device->heldCount(), 1);
            page->stopByUser();
            device->dropHeld();
            device->setHoldWhen(nullptr);
        }
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), failure.isEmpty() ? QStringList() : QStringList{failure});
        QCOMPARE(meterCombo(page.get())->currentIndex(), 1);
        // Nothing of meter 1 shows under meter 2: no comment, price or tick,
        // no logic block, comment or condition.
        QCOMPARE(PageFixture::valuesShown(*page->parameters()), QStringList());
        QVERIFY(!listed->isChecked());
        QCOMPARE(panel->logicTableWidget->rowCount(), 0);
        QCOMPARE(panel->lineEditComment->text(), QString());
        QCOMPARE(conditionShown(panel), QStringList());
        QCOMPARE(panel->comboBoxLogicStatus->currentIndex(), -1);

        said.clear();
        device->clearRequests();
        PageFixture::typeInto(page->parameters()->widgetAs<QLineEdit>(1), QStringLiteral("Hall2"));
        PageFixture::clickBox(listed);
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        panel->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(sent(device, 0x2010, 0xBD), QList<QByteArray>());
        QCOMPARE(sent(device, 0x2010, 0xDB), QList<QByteArray>());
        QCOMPARE(meterRows(), seeded);
    }

    // Meter 2 picked while its parameters' read goes unanswered: picked
    // again, the same item, with the gateway answering, it is read (asked as
    // 01 bc) with its logic; picked once more, read well, nothing is asked.
    void aMeterWhoseReadFailedIsReadWhenPickedAgain()
    {
        gateway.comments[1][0] = QByteArray("B1");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        device->setSilentWhen(0x2010, [](const QByteArray &content) { return content == hex("01 bc"); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(meterCombo(page.get()), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Energy Meter Parameters (Time Out)!"});
        QCOMPARE(panel->logicTableWidget->rowCount(), 0);
        device->setSilentWhen(0x2010, nullptr);
        device->clearRequests();
        said.clear();
        PageFixture::pick(meterCombo(page.get()), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, 0x2010, 0xBC), QList<QByteArray>{hex("01 bc")});
        QVERIFY(panel->logicTableWidget->rowCount() > 0);
        QCOMPARE(panel->lineEditComment->text(), QStringLiteral("B1"));
        device->clearRequests();
        PageFixture::pick(meterCombo(page.get()), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests(), QList<QByteArray>());
    }

    // This gateway's homepage row (7001) beside another gateway's (7010, or
    // 7000 below it, which may list this gateway's other meter), as an older
    // project may hold them: no two rows of one thing. The box shows the row
    // listing the meter picked; a comment typed renames the meter there, a
    // tick adds meter 2 to it, an untick takes a meter out (the row goes with
    // its last meter), and the other gateway's row stays byte for byte.
    void anotherGatewaysHomepageRowStays_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("meter");     // the meter picked: 0 or 1
        QTest::addColumn<QString>("edit");  // "comment" typed or the "box" clicked
        QTest::addColumn<QString>("after"); // this gateway's row; empty: gone
        const QString above = QStringLiteral("7010|2|Other_kez777_|1|60|1|0");
        const QString below = QStringLiteral("7000|2|Other_kez777_Second|1_1|60_60|1_2|0");
        const QString both = QStringLiteral("7001|2|Main_kez777_Side|1_1|50_50|1_2|0");
        const QString meter2 = QStringLiteral("7001|2|_kez777_Side|1|50|2|0");
        QTest::newRow("meter 1 renamed") << gatewayHome << above << 0 << "comment"
                                         << "7001|2|Hall_kez777_|1|50|1|0";
        QTest::newRow("meter 2 ticked") << gatewayHome << above << 1 << "box" << both;
        QTest::newRow("meter 2 ticked, the other row below") << gatewayHome << below << 1 << "box" << both;
        QTest::newRow("meter 1 unticked beside meter 2") << both << above << 0 << "box" << meter2;
        QTest::newRow("meter 1 unticked beside meter 2, the other row below") << both << below << 0 << "box" << meter2;
        QTest::newRow("meter 2 unticked") << both << above << 1 << "box" << gatewayHome;
        QTest::newRow("the only meter unticked, the other row below") << gatewayHome << below << 0 << "box" << "";
        // Meter 2 of this gateway listed in the other gateway's row below:
        // meter 1 is shown, renamed and taken off by its own row.
        const QString belowWithMeter2 = QStringLiteral("7000|2|Other_kez777_Side|1_1|60_50|1_2|0");
        QTest::newRow("meter 1 renamed, meter 2 in the other row below")
            << gatewayHome << belowWithMeter2 << 0 << "comment" << "7001|2|Hall_kez777_|1|50|1|0";
        QTest::newRow("meter 1 unticked, meter 2 in the other row below")
            << gatewayHome << belowWithMeter2 << 0 << "box" << "";
    }

    void anotherGatewaysHomepageRowStays()
    {
        QFETCH(QString, own);
        QFETCH(QString, other);
        QFETCH(int, meter);
        QFETCH(QString, edit);
        QFETCH(QString, after);
        gateway.parameters[1].replace(0, 1, hex("01"));
        gateway.parameters[1].replace(81, 20, QByteArray("Side").leftJustified(20, '\0'));
        QVERIFY(seedMeterRows({own, other}));
        const QString otherRow = QStringLiteral("select * from tbl_project_power_meter where id=") + other.left(4);
        const QString otherBefore = TestEnv::sqliteSays(workDatabase.databaseName(), otherRow);
        auto page = openRead();
        QCheckBox *listed = homepageBoxOf(page.get());
        if (meter == 1) {
            PageFixture::pick(meterCombo(page.get()), 1);
            QVERIFY(waitIdle(page.get()));
        }
        // Ticked where this gateway's row lists the meter picked.
        const bool ticked = own == gatewayHome ? meter == 0 : true;
        QCOMPARE(listed->isChecked(), ticked);
        if (edit == QLatin1String("comment"))
            PageFixture::typeInto(page->parameters()->widgetAs<QLineEdit>(1), QStringLiteral("Hall"));
        else
            PageFixture::clickBox(listed);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Energy Meter Parameters"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2010, 0xBD).size(), 1);
        QCOMPARE(TestEnv::sqliteSays(workDatabase.databaseName(), otherRow), otherBefore);
        QStringList rows{other + seededPrices};
        if (!after.isEmpty())
            rows << after + seededPrices;
        std::sort(rows.begin(), rows.end());
        QCOMPARE(meterRows(), rows);
        QCOMPARE(listed->isChecked(), edit == QLatin1String("box") ? !ticked : ticked);
    }

    // A block comment goes out by the user's hand on it: left alone, as the
    // gateway holds it (its 0xFF padding included); typed over with its own
    // text, as the code of what it shows (zeros after it, not the padding
    // read), as typed anew.
    void blockCommentByTheUsersHand_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        const QByteArray held = hex("4d 61 69 6e ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff");
        QTest::newRow("left alone") << false << QString() << held;
        QTest::newRow("typed over with its text")
            << true << QStringLiteral("Main") << hex("4d 61 69 6e 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        QTest::newRow("typed anew") << true << QStringLiteral("Mains")
                                    << hex("4d 61 69 6e 73 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    }

    void blockCommentByTheUsersHand()
    {
        QFETCH(bool, typed);
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        gateway.comments[0][0] = hex("4d 61 69 6e ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        QCOMPARE(panel->lineEditComment->text(), QStringLiteral("Main"));
        if (typed)
            PageFixture::typeInto(panel->lineEditComment, text);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        panel->pushButtonComment->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2010, 0xDF).value(0).mid(4).toHex(' '), field.toHex(' '));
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
        LogicSim::enter(items.at(4), monthly);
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

    // Block 1's commands read whole, then block 5 picked with its 3rd command
    // silent: none of block 5's commands shows, nor block 1's.
    void logicCommandsNotWhole()
    {
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        QCOMPARE(panel->commandTableWidget->rowCount(), 8);
        device->setSilentWhen(0xDC2B, [](const QByteArray &content) { return content == hex("00 04 02"); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        click(page.get(), 4);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 3th Command (Time Out)!"});
        QCOMPARE(panel->commandTableWidget->rowCount(), 0);
    }

    // With "Modify Logic Status Synchronously" only the valid bits of the
    // other blocks change on the device.
    void syncStatusChangesOnlyValidBits()
    {
        gateway.blocks[0][3] = block(0, 3, "00 1f 00 00 05 00 01 00 02");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        const QByteArray before = gateway.blocks[0][3];
        QCOMPARE(saveAllValid(page.get()), QStringList{"Success!"});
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
        // Valid blocks: their editors take input.
        gateway.blocks[0][0] = block(0, 0, "80 00");
        gateway.blocks[0][2] = block(0, 2, "80 00");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        bool kept = false;
        const QByteArray saved = saveAfterRefusedLeave(page.get(), 0, gateway.refuseSave, kept);
        QVERIFY(kept);
        QCOMPARE(saved.left(3).toHex(' '), QByteArray("00 db 00"));

        // Edits of meter 1's block 1, then meter 2 is chosen.
        const int phaseB[] = {1, 210, 220};
        LogicSim::enter(panel->items().at(1), phaseB);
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
        gateway.blocks[0][0] = block(0, 0, "80 00");
        auto page = openRead();
        LogicPanel *panel = page->logicPanel();
        const int phaseC[] = {1, 100, 120};
        LogicSim::enter(panel->items().at(2), phaseC);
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

    // ---- the touch panel's meter ---------------------------------------

    // Job 1 in order; the season from the clock and the summer period picks
    // the prices read, the method which of them, and "Time Of Use" no tiers.
    void panelReadsInOrder_data()
    {
        QTest::addColumn<QByteArray>("summer");
        QTest::addColumn<QByteArray>("clock");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("season");
        QTest::addColumn<QStringList>("prices");
        QTest::newRow("10-3 in January") << hex("0a 03") << hex("1a 01 0f") << 0 << 0
                                         << QStringList({"d4 00 00", "d4 00 02", "d8 00"});
        QTest::newRow("10-3 in May") << hex("0a 03") << hex("1a 05 0f") << 0 << 1
                                     << QStringList({"d4 01 00", "d4 01 02", "d8 01"});
        QTest::newRow("4-9 in September") << hex("04 09") << hex("1a 09 1e") << 0 << 0
                                          << QStringList({"d4 00 00", "d4 00 02", "d8 00"});
        QTest::newRow("4-9 in October") << hex("04 09") << hex("1a 0a 01") << 0 << 1
                                        << QStringList({"d4 01 00", "d4 01 02", "d8 01"});
        QTest::newRow("month 13 is May") << hex("04 09") << hex("1a 0d 01") << 0 << 0
                                         << QStringList({"d4 00 00", "d4 00 02", "d8 00"});
        QTest::newRow("day 32 is May") << hex("0a 03") << hex("1a 01 20") << 0 << 1
                                       << QStringList({"d4 01 00", "d4 01 02", "d8 01"});
        QTest::newRow("Time Of Use") << hex("0a 03") << hex("1a 01 0f") << 1 << 0
                                     << QStringList({"d4 00 01", "d4 00 02"});
        QTest::newRow("both methods") << hex("0a 03") << hex("1a 01 0f") << 2 << 0
                                      << QStringList({"d4 00 00", "d4 00 01", "d4 00 02", "d8 00"});
    }

    void panelReadsInOrder()
    {
        QFETCH(QByteArray, summer);
        QFETCH(QByteArray, clock);
        QFETCH(int, method);
        QFETCH(int, season);
        QFETCH(QStringList, prices);
        panelDevice = Panel();
        panelDevice.summer = summer;
        panelDevice.clock = clock + hex("0a 00 00");
        panelDevice.method = QByteArray(1, char(method));
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        // The settings, the clock, the prices, the unit, then the logics.
        QStringList order;
        for (const QByteArray &request : device->requests()) {
            const quint16 op = operationOf(request);
            const QString name = op == 0x2010 ? QString::number(uchar(contentOf(request).at(0)), 16)
                                              : QString::number(op, 16);
            if (order.isEmpty() || order.last() != name)
                order << name;
        }
        QStringList expected{"effd", "d2", "dc", "e0", "da00", "dc", "d4"};
        if (method != 1)
            expected << "d8";
        expected << "e0f8" << "de" << "da";
        QCOMPARE(order.mid(0, expected.size()), expected);
        QStringList read = panelRequests(device, 0xD4) + panelRequests(device, 0xD8);
        QCOMPARE(read, prices);
        QCOMPARE(page->seasonCombo()->currentIndex(), season);
        QCOMPARE(page->tierPrices()->group()->isVisible(), method != 1);
        QCOMPARE(page->timePrices()->group()->isVisible(), method != 0);
        QCOMPARE(page->logicPanel()->logicTableWidget->rowCount(), 10);
        // The season's levels; without tiers they stay empty.
        QCOMPARE(page->tierPowerLevels()->widgetAs<QLineEdit>(0)->text(),
                 method == 1 ? QString() : season == 0 ? QStringLiteral("100") : QStringLiteral("50"));
        QCOMPARE(page->priceUnit()->widgetAs<QLineEdit>(0)->text(), QStringLiteral("EUR"));
        if (method != 1)
            QCOMPARE(page->tierPrices()->widgetAs<QLineEdit>(2)->text(), QStringLiteral("3.000"));
    }

    // The address kinds: three pairs for a three-phase meter; the ENO kind
    // only on panels that know it, otherwise the single pair.
    void panelAddressKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QByteArray>("saved");
        const QStringList plain{"ONE PHASE", "THREE PHASE"};
        const QStringList eno{"Single-Phase Meter", "Three-Phase Meter", "Single/Three-Phase Meter"};
        QTest::newRow("three-phase") << 9010 << QByteArray("Kez V2.19") << hex("03 01 14 01 15 01 16") << 1
                                     << plain << hex("d3 03 01 14 01 15 01 16");
        // A kind the panel's list lacks is said as read, no item current,
        // the single pair shown; untouched it goes back as read, in the form
        // it names.
        QTest::newRow("ENO at 9010 3.27") << 9010 << QByteArray("Kez V3.27") << hex("04 01 14 07 00 00 00") << -1
                                          << plain << hex("d3 04 01 14 07");
        QTest::newRow("ENO at 9010 3.28") << 9010 << QByteArray("Kez V3.28") << hex("04 01 14 07 00 00 00") << 2
                                          << eno << hex("d3 04 01 14 07");
        QTest::newRow("ENO at 32812 2.32") << 32812 << QByteArray("Kez V2.32") << hex("04 01 14 07 00 00 00") << -1
                                           << plain << hex("d3 04 01 14 07");
        QTest::newRow("ENO at 32812 2.33") << 32812 << QByteArray("Kez V2.33") << hex("04 01 14 07 00 00 00") << 2
                                           << eno << hex("d3 04 01 14 07");
        QTest::newRow("other kind") << 9010 << QByteArray("Kez V3.28") << hex("07 02 1e 00 00 00 00") << -1 << eno
                                    << hex("d3 07 02 1e");
    }

    void panelAddressKinds()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(int, index);
        QFETCH(QStringList, types);
        QFETCH(QByteArray, saved);
        panelDevice = Panel();
        panelDevice.address = reply;
        usePanel(type, firmware);
        auto page = openPanel(type);
        Block *address = page->address();
        auto *kind = address->widgetAs<QComboBox>(0);
        QStringList shown;
        for (int i = 0; i < kind->count(); ++i)
            shown << kind->itemText(i);
        QCOMPARE(shown, types);
        QCOMPARE(kind->currentIndex(), index);
        QCOMPARE(index < 0 ? kind->placeholderText() : QString(),
                 index < 0 ? QString::number(uchar(reply.at(0))) : QString());
        QVERIFY(address->widget(1)->isVisible());
        QCOMPARE(address->widget(3)->isVisible(), index == 1);
        QCOMPARE(address->widget(7)->isVisible(), index == 2);
        QCOMPARE(page->summerPeriod()->group()->isVisible(), index != 2);
        QCOMPARE(address->group()->title(), index == 2 ? QStringLiteral("Address (If You Want To Get Details,Please Visit 1-20)")
                                                       : QStringLiteral("Address"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), address->group()->title())->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD3), QList<QByteArray>{saved});
    }

    // A read fills the fields of the kind it names only: the address bytes
    // past them are no other kind's address, so another kind picked starts
    // empty and is refused until typed, then sends what was typed.
    void panelAddressFillsOnlyItsKind_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("one-phase") << QByteArray("Kez V3.28") << hex("01 01 14 05 06 07 08")
                                   << QStringList{"1", "20", "", "", "", "", ""};
        QTest::newRow("three-phase") << QByteArray("Kez V3.28") << hex("03 01 14 05 06 07 08")
                                     << QStringList{"1", "20", "5", "6", "7", "8", ""};
        QTest::newRow("ENO") << QByteArray("Kez V3.28") << hex("04 01 14 05 06 07 08")
                             << QStringList{"1", "20", "", "", "", "", "5"};
        QTest::newRow("ENO unknown to the panel") << QByteArray("Kez V3.27") << hex("04 01 14 05 06 07 08")
                                                  << QStringList{"1", "20", "", "", "", "", ""};
    }

    void panelAddressFillsOnlyItsKind()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, shown);
        panelDevice = Panel();
        panelDevice.address = reply;
        usePanel(9010, firmware);
        auto page = openPanel();
        Block *address = page->address();
        QStringList texts;
        for (int i = 1; i <= 7; ++i)
            texts << address->widgetAs<QLineEdit>(i)->text();
        QCOMPARE(texts, shown);
        if (uchar(reply.at(0)) != 1)
            return;
        // The one-phase meter's page: three phases picked.
        PageFixture::pick(address->widgetAs<QComboBox>(0), 1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Address"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Please input subnet id and device id!"});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD3), QList<QByteArray>());
        const QStringList typed{"2", "21", "3", "22"};
        for (int i = 0; i < typed.size(); ++i)
            PageFixture::typeInto(address->widgetAs<QLineEdit>(3 + i), typed.at(i));
        said.clear();
        PageFixture::button(page.get(), QStringLiteral("Address"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD3), QList<QByteArray>{hex("d3 03 01 14 02 15 03 16")});
    }

    // The address read never answered: its fields are empty because nothing
    // was read, and take no input; the Save says it was not read.
    void panelAddressSaveOverAFailedRead()
    {
        panelDevice = Panel();
        usePanel(9010, "Kez V3.28");
        device->setSilentWhen(0x2010, [](const QByteArray &content) { return content.startsWith(char(0xD2)); });
        auto page = openPanel();
        Block *address = page->address();
        QCOMPARE(address->widgetAs<QLineEdit>(1)->text(), QString());
        QVERIFY(!address->widgetAs<QLineEdit>(1)->isEnabled());
        QVERIFY(!address->widgetAs<QComboBox>(0)->isEnabled());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Address"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD3), QList<QByteArray>());
    }

    // A meter or alert/action address typed above 254 becomes "255", which
    // reaches every device: the save is refused with the group's address
    // message. An address the panel holds goes back as read; a flag number
    // is no device.
    void panelAddressesAreNeverBroadcast_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("saved");
        const QString pair("Please input subnet id and device id!");
        const QString target("Please input subnet id,device id and flagNO!");
        const QByteArray onePhase = hex("01 01 14 00 00 00 00");
        const QByteArray threePhase = hex("03 01 14 01 15 01 16");
        const QByteArray alert = hex("01 02 dc 01 03 dd");
        QTest::newRow("meter device 300") << "Address" << onePhase << 2 << "300" << pair << QByteArray();
        QTest::newRow("meter subnet 255") << "Address" << onePhase << 1 << "255" << pair << QByteArray();
        QTest::newRow("third device 256") << "Address" << threePhase << 6 << "256" << pair << QByteArray();
        QTest::newRow("meter device 254") << "Address" << onePhase << 2 << "254" << QString() << hex("d3 01 01 fe");
        QTest::newRow("meter as read") << "Address" << hex("01 ff ff 00 00 00 00") << 7 << "" << QString()
                                       << hex("d3 01 ff ff");
        QTest::newRow("alert device 300") << "Alert/Action Setting" << alert << 1 << "300" << target << QByteArray();
        QTest::newRow("action subnet 255") << "Alert/Action Setting" << alert << 3 << "255" << target << QByteArray();
        QTest::newRow("action flag 255") << "Alert/Action Setting" << alert << 5 << "255" << QString()
                                         << hex("e1 01 02 dc 01 03 ff");
    }

    void panelAddressesAreNeverBroadcast()
    {
        QFETCH(QString, group);
        QFETCH(QByteArray, held);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, saved);
        panelDevice = Panel();
        (group == QLatin1String("Address") ? panelDevice.address : panelDevice.alert) = held;
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        Block *block = group == QLatin1String("Address") ? page->address() : page->alertAction();
        if (!typed.isEmpty())
            PageFixture::typeInto(block->widgetAs<QLineEdit>(field), typed);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), group)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message.isEmpty() ? QStringLiteral("Success!") : message});
        const int sub = group == QLatin1String("Address") ? 0xD3 : 0xE1;
        QCOMPARE(LogicSim::sent(device, 0x2010, sub), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
    }

    void panelSummerMonths_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("saved");
        const QString refused = QStringLiteral("Please input summer peroid!");
        QTest::newRow("from 13") << 0 << "13" << refused << QByteArray();
        QTest::newRow("to 13") << 1 << "13" << refused << QByteArray();
        QTest::newRow("from 12") << 0 << "12" << QString() << hex("dd 00 0c 03");
        QTest::newRow("to 1") << 1 << "1" << QString() << hex("dd 00 0a 01");
    }

    // A month typed past December is refused, not sent as December.
    void panelSummerMonths()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, saved);
        panelDevice = Panel();
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        QLineEdit *month = page->summerPeriod()->widgetAs<QLineEdit>(field);
        month->setFocus();
        month->selectAll();
        QTest::keyClicks(month, typed);
        QCOMPARE(month->text(), typed);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Summer Period"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message.isEmpty() ? QStringLiteral("Success!") : message});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xDD), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
    }

    // A Stop while a price write waits for its answer names that write and
    // every one after it, by the method read: the tier prices (d5 00 00),
    // the time prices (d5 00 01), the price unit (d5 00 02); none after the
    // cut is sent.
    void panelPriceStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("both, tier prices cut") << hex("02") << 0 << "Save Tier Price, Save Time Price, Save Price Unit";
        QTest::newRow("both, time prices cut") << hex("02") << 1 << "Save Time Price, Save Price Unit";
        QTest::newRow("both, unit cut") << hex("02") << 2 << "Save Price Unit";
        QTest::newRow("levels, tier prices cut") << hex("00") << 0 << "Save Tier Price, Save Price Unit";
        QTest::newRow("time of use, time prices cut") << hex("01") << 1 << "Save Time Price, Save Price Unit";
    }

    void panelPriceStopNamesEveryWriteLeft()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, cut);
        QFETCH(QString, notSent);
        panelDevice = Panel();
        panelDevice.method = method;
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        PageFixture::typeInto(page->priceUnit()->widgetAs<QLineEdit>(0), QStringLiteral("USD"));
        const QByteArray held = hex("d5 00") + char(cut);
        device->setHoldWhen([held](const QByteArray &request) { return contentOf(request).startsWith(held); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        page->priceSaveButton()->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! Not Sent: "
                                             + notSent});
        for (const QByteArray &write : LogicSim::sent(device, 0x2010, 0xD5))
            QVERIFY2(uchar(write.at(2)) <= cut, write.toHex(' ').constData());
    }

    // The settings' bytes: the fee as a float, levels high byte first, the
    // unit in three bytes; the prices by method, stopping at a refusal.
    void panelSettingBytes()
    {
        panelDevice = Panel();
        panelDevice.method = hex("02");
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        QCOMPARE(page->monthlyFee()->widgetAs<QLineEdit>(0)->text(), QStringLiteral("1.000"));
        PageFixture::typeInto(page->monthlyFee()->widgetAs<QLineEdit>(0), QStringLiteral("12.5"));
        PageFixture::typeInto(page->tierPowerLevels()->widgetAs<QLineEdit>(1), QStringLiteral("1200"));
        PageFixture::typeInto(page->tierPowerLevels()->widgetAs<QLineEdit>(2), QStringLiteral("70000"));
        QCOMPARE(page->tierPowerLevels()->widgetAs<QLineEdit>(2)->text(), QStringLiteral("65535"));
        PageFixture::typeInto(page->priceUnit()->widgetAs<QLineEdit>(0), QStringLiteral("USD"));
        PageFixture::typeInto(page->timePrices()->widgetAs<QLineEdit>(0), QStringLiteral("2"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Basic Monthly Service Fee"))->click();
        QVERIFY(waitIdle(page.get()));
        PageFixture::button(page.get(), QStringLiteral("Tier Power Level(KWH)"))->click();
        QVERIFY(waitIdle(page.get()));
        page->priceSaveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList({"Success!", "Success!", "Success!"}));
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xDD), QList<QByteArray>{hex("dd 01 41 48 00 00")});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD9), QList<QByteArray>{hex("d9 00 00 64 04 b0 ff ff")});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD5),
                 QList<QByteArray>({hex("d5 00 00 3f 80 00 00 40 00 00 00 40 40 00 00 40 80 00 00"),
                                    hex("d5 00 01 40 00 00 00 3f 00 00 00 3f 00 00 00 3f 00 00 00"),
                                    hex("d5 00 02 55 53 44")}));
        // A refused tier price stops the save; one letter of unit is followed by zeros.
        panelDevice.refusePrices = true;
        said.clear();
        device->clearRequests();
        page->priceSaveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Save Tier Price!"});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD5).size(), 1);
        panelDevice.refusePrices = false;
        // "Time Of Use" reads its prices again, then saves the time prices and the unit only.
        device->clearRequests();
        PageFixture::pick(page->calculationMethod()->widgetAs<QComboBox>(0), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(panelRequests(device, 0xD4), QStringList({"d4 00 01", "d4 00 02"}));
        PageFixture::typeInto(page->priceUnit()->widgetAs<QLineEdit>(0), QStringLiteral("E"));
        said.clear();
        device->clearRequests();
        page->priceSaveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(panelRequests(device, 0xD5), QStringList({"d5 00 01 40 00 00 00 3f 00 00 00 3f 00 00 00 3f 00 00 00",
                                                           "d5 00 02 45 00 00"}));
        // Winter chosen: its prices are read, nothing is saved.
        device->clearRequests();
        page->seasonCombo()->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(panelRequests(device, 0xD4), QStringList({"d4 01 01", "d4 01 02"}));
        QCOMPARE(panelRequests(device, 0xD5), QStringList());
    }

    // A price typed that is no number (forty nines, a sign alone, a point,
    // "1e39" past a float's range) is refused naming its field, as the fee
    // is, with nothing sent; a price emptied goes out as 0, a comma is a
    // decimal point, an exponent within range is a number.
    void panelPriceTakesOnlyANumber_data()
    {
        QTest::addColumn<QString>("field");   // "tier" price 1, or the "fee"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");    // once left (Return)
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("bytes");   // the field's four bytes sent; empty: nothing sent
        const QString tier = QStringLiteral("Please input tier price!");
        QTest::newRow("forty nines") << "tier" << QString(40, QLatin1Char('9')) << QString(40, QLatin1Char('9'))
                                     << tier << QByteArray();
        QTest::newRow("a sign alone") << "tier" << "-" << "-" << tier << QByteArray();
        QTest::newRow("a point alone") << "tier" << "." << "." << tier << QByteArray();
        QTest::newRow("past a float's range") << "tier" << "1e39" << "1e39" << tier << QByteArray();
        QTest::newRow("an exponent") << "tier" << "1e3" << "1e3" << "Success!" << QByteArray("44 7a 00 00");
        QTest::newRow("a comma") << "tier" << "1,5" << "1,5" << "Success!" << QByteArray("3f c0 00 00");
        QTest::newRow("emptied") << "tier" << "" << "0.000" << "Success!" << QByteArray("00 00 00 00");
        QTest::newRow("fee past a float's range") << "fee" << "1e39" << "1e39" << "Please input monthly fee!"
                                                  << QByteArray();
        QTest::newRow("fee with a comma") << "fee" << "2,5" << "2,5" << "Success!" << QByteArray("40 20 00 00");
    }

    void panelPriceTakesOnlyANumber()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QByteArray, bytes);
        panelDevice = Panel();
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        const bool fee = field == QLatin1String("fee");
        QLineEdit *edit = (fee ? page->monthlyFee() : page->tierPrices())->widgetAs<QLineEdit>(0);
        QCOMPARE(edit->text(), QStringLiteral("1.000"));
        PageFixture::typeInto(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), shown);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        if (fee)
            PageFixture::button(page.get(), QStringLiteral("Basic Monthly Service Fee"))->click();
        else
            page->priceSaveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        const QList<QByteArray> saved = LogicSim::sent(device, 0x2010, fee ? 0xDD : 0xD5);
        if (bytes.isEmpty()) {
            QCOMPARE(saved, QList<QByteArray>());
            return;
        }
        QVERIFY(!saved.isEmpty());
        // After the sub-command and the fee's index, or the season and tier kind.
        QCOMPARE(saved.first().mid(fee ? 2 : 3, 4).toHex(' '), bytes);
    }

    // A setting whose read failed (the fee's) or never came (the alert's,
    // after it) is not saved, whatever was typed: its Save says it was not
    // read, not what its empty fields lack.
    void panelSavesOnlyWhatWasRead()
    {
        panelDevice = Panel();
        usePanel(9010, "Kez V2.19");
        device->setSilentWhen(0x2010, [](const QByteArray &content) { return content == hex("dc 01"); });
        auto page = openPanel();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Basic Monthly Service Fee"))->click();
        page->monthlyFee()->widgetAs<QLineEdit>(0)->setText(QStringLiteral("3"));
        PageFixture::button(page.get(), QStringLiteral("Basic Monthly Service Fee"))->click();
        page->alertAction()->widgetAs<QLineEdit>(0)->setText(QStringLiteral("2"));
        PageFixture::button(page.get(), QStringLiteral("Alert/Action Setting"))->click();
        QCOMPARE(messages(said), QStringList({DevicePage::notReadYet, DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xDD), QList<QByteArray>());
    }

    // Summer's prices read, then "Winter" picked and its time price read
    // failed (silent, a reply for summer, a short reply): a price typed goes
    // out under neither season, nor do the tier levels still showing
    // summer's.
    void panelSeasonWhoseReadFailedSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");   // empty: silent
        QTest::addColumn<QString>("failure");
        QTest::newRow("silent") << QByteArray() << "Get Time Price (Time Out)!";
        QTest::newRow("a reply for summer") << hex("d4 00 01 f8 41 18 00 00 41 18 00 00 41 18 00 00 41 18 00 00")
                                            << "Get Time Price (Time Out)!";
        QTest::newRow("a short reply") << hex("d4 01 01 f8 41 18 00 00") << "Failed To Get Time Price!";
    }

    void panelSeasonWhoseReadFailedSavesNothing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, failure);
        panelDevice = Panel();
        // Both methods: tier and time prices, the unit and the tier levels.
        panelDevice.method = hex("02");
        panelDevice.winterTimeAnswer = reply;
        usePanel(9010, "Kez V2.19");
        const auto winterTime = [](const QByteArray &content) { return content == hex("d4 01 01"); };
        if (reply.isEmpty())
            device->setSilentWhen(0x2010, winterTime);
        auto page = openPanel();
        QCOMPARE(page->seasonCombo()->currentIndex(), 0);
        QVERIFY(page->timePrices()->isRead());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->seasonCombo(), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(page->seasonCombo()->currentIndex(), 1);
        // Nothing of summer shows under winter: neither the time prices whose
        // read failed nor the unit and levels that were then not read.
        for (const Block *block : {page->timePrices(), page->priceUnit(), page->tierPowerLevels()})
            QCOMPARE(PageFixture::valuesShown(*block), QStringList());

        said.clear();
        device->clearRequests();
        PageFixture::typeInto(page->timePrices()->widgetAs<QLineEdit>(0), QStringLiteral("9.5"));
        page->priceSaveButton()->click();
        PageFixture::typeInto(page->tierPowerLevels()->widgetAs<QLineEdit>(0), QStringLiteral("150"));
        PageFixture::button(page.get(), QStringLiteral("Tier Power Level(KWH)"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD5), QList<QByteArray>());
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD9), QList<QByteArray>());
        QCOMPARE(panelDevice.prices[0][1], hex("3f 00 00 00 3f 00 00 00 3f 00 00 00 3f 00 00 00"));
    }

    // A pick whose time prices go unanswered (winter picked: d4 01 01;
    // "Time Of Use" picked in summer: d4 00 01): picked again, the same
    // item, with the panel answering, its prices are read (asked again) and
    // shown; picked once more, read well, nothing is asked.
    void panelPricesWhoseReadFailedAreReadWhenPickedAgain_data()
    {
        QTest::addColumn<bool>("method");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("silent");
        QTest::newRow("season") << false << 1 << hex("d4 01 01");
        QTest::newRow("method") << true << 1 << hex("d4 00 01");
    }

    void panelPricesWhoseReadFailedAreReadWhenPickedAgain()
    {
        QFETCH(bool, method);
        QFETCH(int, index);
        QFETCH(QByteArray, silent);
        panelDevice = Panel();
        panelDevice.method = hex("02");
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        QComboBox *combo = method ? page->calculationMethod()->widgetAs<QComboBox>(0)
                                  : static_cast<QComboBox *>(page->seasonCombo());
        QVERIFY(combo->currentIndex() != index);
        device->setSilentWhen(0x2010, [silent](const QByteArray &content) { return content == silent; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(combo, index);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Time Price (Time Out)!"});
        QVERIFY(!page->timePrices()->isRead());
        device->setSilentWhen(0x2010, nullptr);
        device->clearRequests();
        said.clear();
        PageFixture::pick(combo, index);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xD4).contains(silent), true);
        QVERIFY(page->timePrices()->isRead());
        QVERIFY(!PageFixture::valuesShown(*page->timePrices()).isEmpty());
        device->clearRequests();
        PageFixture::pick(combo, index);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests(), QList<QByteArray>());
    }

    // Logic 1 as the editors say; the monthly bound in four bytes.
    void panelLogicRecord()
    {
        panelDevice = Panel();
        panelDevice.logics[0][2] = char(0x80);
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        LogicPanel *panel = page->logicPanel();
        QCOMPARE(panel->logicTableWidget->item(0, 2)->text(), QStringLiteral("Valid"));
        QCOMPARE(panel->logicTableWidget->item(0, 1)->text(), QStringLiteral("Logic 1"));
        const auto &items = panel->items();
        const int temperature[] = {1, 18, 26};
        const int flag[] = {1, 225, 1};
        const int relation[] = {0, 1, 1, 2, 5};
        LogicSim::enter(items.at(0), temperature);
        LogicSim::enter(items.at(1), flag);
        LogicSim::enter(items.at(7), relation);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        panel->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xDB),
                 QList<QByteArray>{hex("db 00 80 41 01 0e 8d 12 1a e1 01") + QByteArray(24, '\0')});
        const int monthly[] = {1, 70000, 80000};
        LogicSim::enter(items.at(4), monthly);
        device->clearRequests();
        panel->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(LogicSim::sent(device, 0x2010, 0xDB).value(0).mid(19, 8).toHex(' '),
                 QByteArray("00 01 11 70 00 01 38 80"));
        QCOMPARE(uchar(LogicSim::sent(device, 0x2010, 0xDB).value(0).at(3)), uchar(0x49));
        // Read back: the temperature unit of the panel is Fahrenheit.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(LogicSim::valuesOf(items.at(0).get()), (QVector<int>{1, 18, 26}));
        QCOMPARE(panel->conditionStatusLabels.at(1)->text(), QStringLiteral("Temperature:22(°F)"));
    }

    // By type: the live state with no readings, the commands' key and the editor's.
    void panelByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("lines");
        const QStringList none{"Surplus Delay Time:???", "Temperature:???", "Flag:???", "Voltage:???",
                               "Live Consumption:???", "Monthly Consumption:???", "Time:???", "Date:???"};
        const QStringList some{"Surplus Delay Time:60(s)", "Temperature:22(°F)", "Flag NO.220 is On", "Voltage:???",
                               "Live Consumption:???", "Monthly Consumption:???", "Time:8:0", "Date:Mar-1th"};
        QTest::newRow("9010 2.18") << 9010 << QByteArray("Kez V2.18") << 26 << none;
        QTest::newRow("9010 2.19") << 9010 << QByteArray("Kez V2.19") << 26 << some;
        QTest::newRow("32918") << 32918 << QByteArray("Kez V1.00") << 14 << some;
        QTest::newRow("32812") << 32812 << QByteArray("Kez V1.00") << 14 << some;
        QTest::newRow("other") << 1234 << QByteArray("Kez V1.00") << 1 << some;
    }

    void panelByType()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, key);
        QFETCH(QStringList, lines);
        panelDevice = Panel();
        panelDevice.liveStatus = 0xF9;
        usePanel(type, firmware);
        auto page = openPanel(type);
        LogicPanel *panel = page->logicPanel();
        QStringList shown;
        for (ThreadLabel *label : panel->conditionStatusLabels)
            shown << label->text();
        QCOMPARE(shown, lines);
        QCOMPARE(LogicSim::sent(device, 0xDC2B).value(0), QByteArray(1, char(key)) + char(1));
        QCOMPARE(panel->commandTableWidget->rowCount(), 8);
        const std::shared_ptr<OpenedEditor> opened = closeTheEditor(page.get());
        panel->pushButtonCommand->click();
        QCOMPARE(opened->key, key);
        QVERIFY(!opened->broadcast);
    }

    // Synchronously every other logic is written back with only its valid
    // byte changed; a refused pending save keeps the old row and its edits.
    void panelStatusAndPendingSaves()
    {
        panelDevice = Panel();
        panelDevice.logics[3] = hex("db 03 00 08 01 00 05 00 00 00 00 00 01 00 02") + QByteArray(20, '\x07');
        usePanel(9010, "Kez V2.19");
        auto page = openPanel();
        LogicPanel *panel = page->logicPanel();
        const QByteArray before = panelDevice.logics[3];
        QCOMPARE(saveAllValid(page.get()), QStringList{"Success!"});
        QByteArray expected = before;
        expected[2] = char(0x80);
        QCOMPARE(panelDevice.logics[3].toHex(' '), expected.toHex(' '));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(panel->logicTableWidget->item(i, 2)->text(), QStringLiteral("Valid"));

        bool kept = false;
        const QByteArray saved = saveAfterRefusedLeave(page.get(), 2, panelDevice.refuseLogicSave, kept);
        QVERIFY(kept);
        QCOMPARE(saved.left(2).toHex(' '), QByteArray("db 00"));
    }

    // The homepage row, checked with sqlite3: written in one go, and kept
    // whole when the project cannot be written.
    void panelHomepageRow()
    {
        panelDevice = Panel();
        usePanel(9010, "Kez V2.19");
        QVERIFY(seedMeterRows({"7001|2|Gateway|1_1|50_50|1_2|0"}));
        auto page = openPanel();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::clickBox(page->homepageBox());
        page->commentSaveButton()->click();
        PageFixture::typeInto(page->commentEdit(), QStringLiteral("Hall"));
        page->commentSaveButton()->click();
        QCOMPARE(messages(said), QStringList({"The energy meter comment can not be empty!",
                                              "Meter 1 of 1-50 and Meter 2 of 1-50 gave up the homepage.",
                                              "Success!"}));
        // The homepage's one meter is now the panel's, in a row of its own:
        // the gateway's row goes, never relabelled as the panel's.
        QCOMPARE(meterRows(), QStringList{"1|0|Hall|1|20||0|"});
        // A refresh shows the row.
        page->commentEdit()->setText(QString());
        page->homepageBox()->setChecked(false);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->commentEdit()->text(), QStringLiteral("Hall"));
        QVERIFY(page->homepageBox()->isChecked());
        // The row cannot be written: it stays and the page says so.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before update on tbl_project_power_meter "
                                                    "begin select raise(abort,'refused'); end")));
        PageFixture::typeInto(page->commentEdit(), QStringLiteral("Kitchen"));
        said.clear();
        page->commentSaveButton()->click();
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse")));
        QCOMPARE(messages(said), QStringList{"The project could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_power_meter")), QString());
        QCOMPARE(meterRows(), QStringList{"1|0|Hall|1|20||0|"});
        QCOMPARE(page->commentEdit()->text(), QStringLiteral("Kitchen"));
        // Unlisted: the row goes and the comment is cleared.
        PageFixture::clickBox(page->homepageBox());
        said.clear();
        page->commentSaveButton()->click();
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(meterRows(), QStringList());
        QCOMPARE(page->commentEdit()->text(), QString());
    }

    // The panel (1-20) beside the gateway's meter on the homepage (7001) and
    // in room 3 (7004), with a meter row of its own in room 5 (7005): its
    // comment Save with the box ticked gives it a homepage row of its own and
    // takes the homepage from the gateway's meter, naming it; it renames or
    // removes only its own homepage row, and leaves every other row;
    // saved untouched, it says it has nothing to save.
    void panelCommentSaveKeepsOtherRows_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("shownListed");
        QTest::addColumn<QString>("shownComment");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("said");

        const QStringList success{"Success!"};
        const QString &prices = seededPrices;
        const QString ownRoom = QStringLiteral("7005|0|Hall|1|20||5");
        const QString ownHome = QStringLiteral("7003|0|Hall|1|20||0");
        QTest::newRow("ticked over the gateway's homepage row")
            << QStringList{gatewayHome, gatewayRoom, ownRoom} << false << "" << true << "Lobby"
            << QStringList{gatewayRoom + prices, ownRoom + prices, "7006|0|Lobby|1|20||0|"}
            << QStringList{"Meter 1 of 1-50 gave up the homepage.", "Success!"};
        QTest::newRow("its homepage row renamed")
            << QStringList{gatewayHome, ownHome, gatewayRoom, ownRoom} << true << "Hall" << false << "Lobby"
            << QStringList{gatewayHome + prices, "7003|0|Lobby|1|20||0" + prices, gatewayRoom + prices,
                           ownRoom + prices}
            << success;
        QTest::newRow("unticked")
            << QStringList{gatewayHome, ownHome, gatewayRoom, ownRoom} << true << "Hall" << true << ""
            << QStringList{gatewayHome + prices, gatewayRoom + prices, ownRoom + prices} << success;
        const QStringList unchanged{"The data has not been changed!"};
        QTest::newRow("saved untouched")
            << QStringList{gatewayHome, ownHome, gatewayRoom, ownRoom} << true << "Hall" << false << ""
            << QStringList{gatewayHome + prices, ownHome + prices, gatewayRoom + prices, ownRoom + prices}
            << unchanged;
        QTest::newRow("saved untouched, unlisted")
            << QStringList{gatewayHome, gatewayRoom, ownRoom} << false << "" << false << ""
            << QStringList{gatewayHome + prices, gatewayRoom + prices, ownRoom + prices} << unchanged;
    }

    // Two homepage rows of the panel (7003 and 7006): its comment Save writes
    // neither, names both, and nothing else is done.
    void panelTwoHomepageRowsStopTheSave()
    {
        panelDevice = Panel();
        usePanel(9010, "Kez V2.19");
        const QStringList seeded{"7003|0|Hall|1|20||0", "7006|0|Hall 2|1|20||0"};
        QVERIFY(seedMeterRows(seeded));
        auto page = openPanel();
        PageFixture::typeInto(page->commentEdit(), QStringLiteral("Lobby"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->commentSaveButton()->click();
        QCOMPARE(messages(said),
                 QStringList{"Nothing was saved: the project holds tbl_project_power_meter rows 7003, 7006 of one thing."});
        QCOMPARE(meterRows(), (QStringList{seeded.at(0) + seededPrices, seeded.at(1) + seededPrices}));
    }

    void panelCommentSaveKeepsOtherRows()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, shownListed);
        QFETCH(QString, shownComment);
        QFETCH(bool, click);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QStringList, said);
        panelDevice = Panel();
        usePanel(9010, "Kez V2.19");
        QVERIFY(seedMeterRows(before));
        auto page = openPanel();
        QCOMPARE(page->homepageBox()->isChecked(), shownListed);
        QCOMPARE(page->commentEdit()->text(), shownComment);
        if (click)
            PageFixture::clickBox(page->homepageBox());
        if (!typed.isEmpty())
            PageFixture::typeInto(page->commentEdit(), typed);
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->commentSaveButton()->click();
        QCOMPARE(messages(spy), said);
        QCOMPARE(meterRows(), after);
    }
};

QTEST_MAIN(TestEnergyMeterPages)
#include "tst_energymeterpages.moc"
