// The security module's tabs against the simulated module: what each read
// and save sends (literal bytes), what a reply shows, and the guards.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "multilistctrl.h"
#include "securitydialogs.h"
#include "panelsecuritypage.h"
#include "securitytabs.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QStringList sent(const SimDevice *device, quint16 operation)
{
    return BusPeer::contentsHex(*device, operation);
}

// A reply that repeats the first echo bytes of the request, then payload.
void echoing(SimDevice *device, quint16 operation, int echo, const QByteArray &payload)
{
    device->setResponder(operation, [echo, payload](const QByteArray &request) {
        return request.mid(25, echo) + payload;
    });
}

// A command read's reply: the echoed request, then type, subnet, device and p1..p4.
void commands(SimDevice *device, quint16 operation, int echo)
{
    echoing(device, operation, echo, bytes("03 01 28 01 05 00 00"));
}

QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->QTableWidget::item(row, column) ? table->QTableWidget::item(row, column)->text() : QString());
    return texts;
}

QString editorText(Block *block, int field)
{
    if (auto *line = block->widgetAs<QLineEdit>(field))
        return line->text();
    if (auto *combo = block->widgetAs<QComboBox>(field))
        return combo->currentText();
    if (auto *box = block->widgetAs<QAbstractButton>(field))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return QString();
}

} // namespace

class TestSecurityPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Page>
    std::unique_ptr<Page> open(int areaIndex = 0)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        page->show();
        page->updateDeviceList();
        if (areaIndex > 0)
            page->areaCombo->setCurrentIndex(areaIndex);   // a new area reads everything
        else
            page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        for (const QString &table : referenceTableNames())
            QVERIFY(workDatabase.execDML(createTableStatement(table)));
        fillFntTypeTable();
        fillFntPrm1Table();
        fillComp2ItemTable();
        fillComp3ItemTable();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(status,subnet_id,dev_id,type,info) values(1,1,2,3049,'1-2-Module')")));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 3049, this);
        device->setReply(0xEFFD, QByteArray("SEC V1.02"));
        for (quint16 write : {0x024A, 0x0252, 0x0110, 0x0266, 0x0122, 0x0256, 0x025A, 0x025E, 0x0130})
            device->setReply(write, QByteArray(1, char(0xF8)));
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // Basic in area 3: every request starts with the area; the comment's
    // trailing 0xFF bytes are not shown; the save sends the comment zero-filled.
    void basicReadAndSave()
    {
        echoing(device, 0x0248, 1, bytes("01") + "Hall" + QByteArray(16, char(0xFF)));
        echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
        commands(device, 0x024C, 3);
        auto page = open<SecurityBasicDlg>(2);
        QVERIFY(page);
        QCOMPARE(sent(device, 0x0248), QStringList{"03"});
        QCOMPARE(sent(device, 0x0250), QStringList{"03"});
        QCOMPARE(sent(device, 0x024C), (QStringList{"03 01 01", "03 01 02", "03 01 03", "03 01 04", "03 01 05",
                                                    "03 01 06", "03 01 07", "03 01 08"}));
        QCOMPARE(editorText(page->setting(0), 0), QStringLiteral("Hall"));
        QCOMPARE(editorText(page->setting(0), 1), QStringLiteral("checked"));
        QCOMPARE(editorText(page->setting(1), 1), QStringLiteral("60"));
        QCOMPARE(editorText(page->setting(1), 2), QStringLiteral("5"));
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(rowTexts(page->commandTableWidget, 7).value(0), QStringLiteral("8"));

        page->setting(0)->widgetAs<QLineEdit>(0)->setText(QStringLiteral("Gate"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x024A), QStringList{"03 01 47 61 74 65" + QString(" 00").repeated(16)});
        QCOMPARE(sent(device, 0x0252), QStringList{"03 01 3c 1e 28 05 01"});
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // A refused comment write leaves the delay setting unwritten.
    void basicRefusedComment()
    {
        echoing(device, 0x0248, 1, bytes("00") + "Hall");
        echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
        commands(device, 0x024C, 3);
        device->setReply(0x024A, bytes("f5"));
        auto page = open<SecurityBasicDlg>();
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Save Area Comment!"});
        QCOMPARE(sent(device, 0x0252), QStringList());
    }

    // A silent module: only the firmware message, an empty table, and Save
    // refused before anything was read.
    void basicSilentDelay()
    {
        echoing(device, 0x0248, 1, bytes("00") + "Hall");
        device->setBehaviour(0x0250, SimDevice::Behaviour::Silent);
        auto page = std::make_unique<SecurityBasicDlg>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Delay Setting (Time Out)!"});
        QCOMPARE(sent(device, 0x024C), QStringList());
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said).last(), notRead);
        QCOMPARE(sent(device, 0x024A), QStringList());
    }

    // Alarm: a pick in the preview reads that type's range; "ALARM RESET" in
    // area 8 with the range 1 to 1 asks exactly 8, 14, 1.
    void alarmPickAndRange()
    {
        commands(device, 0x026C, 3);
        auto page = open<SecurityAlarmDlg>(7);
        QVERIFY(page);
        QCOMPARE(sent(device, 0x026C).size(), 8);
        QCOMPARE(sent(device, 0x026C).first(), QStringLiteral("08 01 01"));
        device->clearRequests();
        page->toEdit->setText(QStringLiteral("1"));
        page->previewTableWidgetItemClicked(page->previewTableWidget->QTableWidget::item(13, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x026C), QStringList{"08 0e 01"});
        QCOMPARE(page->shownAction(), 14);
        QCOMPARE(page->shownArea(), 8);
        // The range edits: typed above 32 is 32; From never above To.
        page->toEdit->setText(QStringLiteral("40"));
        QCOMPARE(page->toEdit->text(), QStringLiteral("32"));
        page->fromEdit->setText(QStringLiteral("9"));
        page->toEdit->setText(QStringLiteral("5"));
        emit page->toEdit->editingFinished();
        QCOMPARE(page->fromEdit->text(), QStringLiteral("5"));
    }

    // A time-out at the 4th command keeps rows 1 to 3.
    void commandTimeout()
    {
        device->setResponder(0x026C, [](const QByteArray &request) {
            return uchar(request.at(27)) == 4 ? QByteArray() : request.mid(25, 3) + bytes("03 01 28 01 05 00 00");
        });
        auto page = std::make_unique<SecurityAlarmDlg>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 4th Command (Time Out)!"});
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 3);
    }

    // Advanced: the reply's unused byte is not written back; the modes are
    // four bits.
    void advancedDefence()
    {
        device->setReply(0x0120, bytes("f8 99 01 05 05 00 00 01 1e 08 01 b4"));
        commands(device, 0x0270, 3);
        auto page = open<SecurityAdvancedDlg>();
        QVERIFY(page);
        QCOMPARE(sent(device, 0x0120), QStringList{"01"});
        QCOMPARE(sent(device, 0x0270).first(), QStringLiteral("01 01 01"));
        QCOMPARE(editorText(page->setting(0), 2), QStringLiteral("Vacation+Away"));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0122), QStringList{"01 01 05 05 00 00 01 1e 08 01 b4"});
        device->clearRequests();
        page->tenthDefence->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0270).first(), QStringLiteral("01 02 01"));
    }

    // Auto dial out: no action byte; the message module is keyed by its mode.
    void autoDialOut()
    {
        echoing(device, 0x0254, 1, bytes("01 3c"));
        echoing(device, 0x0258, 1, bytes("01 0a"));
        echoing(device, 0x025C, 2, QByteArray(24, '\x01'));
        commands(device, 0x0260, 2);
        auto page = open<SecurityAutoDialOutDlg>(1);
        QVERIFY(page);
        QCOMPARE(sent(device, 0x025C), QStringList{"02 01"});
        QCOMPARE(sent(device, 0x0260).first(), QStringLiteral("02 01"));
        page->modeCombo->setCurrentIndex(6);
        emit page->modeCombo->activated(6);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x025C).last(), QStringLiteral("02 07"));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0256), QStringList{"02 01 3c"});
        QCOMPARE(sent(device, 0x025A), QStringList{"02 01 0a"});
        QCOMPARE(sent(device, 0x025E).value(0).left(6), QStringLiteral("02 07 "));
    }

    // Bypass: record 0 is Auto Bypass (0 = on), records 1 to 8 the list.
    void bypass()
    {
        device->setResponder(0x012E, [](const QByteArray &request) {
            const int n = uchar(request.at(26));
            return n == 0 ? bytes("f8 00 00 00") : bytes("f8 00 00") + char(n % 2) + char(1) + char(n) + char(7);
        });
        auto page = open<SecurityBypassDlg>();
        QVERIFY(page);
        QCOMPARE(sent(device, 0x012E).first(), QStringLiteral("01 00"));
        QCOMPARE(sent(device, 0x012E).size(), 9);
        QCOMPARE(editorText(page->setting(0), 0), QStringLiteral("checked"));
        QVERIFY(!page->commandTableWidget->isEnabled());
        QCOMPARE(rowTexts(page->commandTableWidget, 2), (QStringList{"3", "Enable", "1", "3", "7"}));
        QCOMPARE(rowTexts(page->commandTableWidget, 1), (QStringList{"2", "Disable", "1", "2", "7"}));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0130), QStringList{"01 00 00"});
    }

    // Vacation: eight periods with two digits per field, then the first
    // period's On list; "Off" reads the Off list.
    void vacation()
    {
        device->setResponder(0x0112, [](const QByteArray &request) {
            return request.mid(25, 2) + bytes("01 07 1e 00 11 05 09");
        });
        device->setResponder(0x0116, [](const QByteArray &) { return bytes("f8 00 00 00 00 03 01 28 01 05 00 00"); });
        auto page = open<SecurityVacationDlg>();
        QVERIFY(page);
        QCOMPARE(page->periodTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(rowTexts(page->periodTableWidget, 0), (QStringList{"1", "07:30:00", "17:05:09", "Enable"}));
        QCOMPARE(sent(device, 0x0116).first(), QStringLiteral("01 01 00 01"));
        device->clearRequests();
        page->offList->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0116).first(), QStringLiteral("01 01 01 01"));
    }
    // The row dialogs: a status picked in the edited row goes out as its
    // record and is copied back into the tab's table; other rows are not sent.
    void rowDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("statusColumn");
        QTest::addColumn<QString>("record");
        QTest::newRow("bypass") << "bypass"
                                << QList<QStringList>{{"1", "Disable", "1", "3", "7"}, {"2", "Disable", "1", "4", "0"}}
                                << 1 << "02 01 01 01 03 07";
        QTest::newRow("vacation") << "vacation"
                                  << QList<QStringList>{{"3", "07:30:00", "17:05:09", "Disable"},
                                                        {"4", "07:05:00", "08:00:00", "Disable"}}
                                  << 3 << "02 03 01 07 1e 00 11 05 09";
    }

    void rowDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, statusColumn);
        QFETCH(QString, record);
        device->setReply(0x0114, QByteArray(1, char(0xF8)));
        QTableWidget source(rows.size(), rows.first().size());
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                source.setItem(row, column, new QTableWidgetItem(rows[row][column]));
        }
        std::unique_ptr<TableDialogFrame> frame;
        if (dialog == QLatin1String("bypass")) {
            auto *d = new BypassCommandDlg;
            d->areaText = QStringLiteral("2");
            d->srcTable = &source;
            d->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
            d->initDevice();
            frame.reset(d);
        } else {
            auto *d = new VacationCommandDlg;
            d->areaText = QStringLiteral("2");
            d->srcTable = &source;
            d->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
            d->initDevice();
            frame.reset(d);
        }
        frame->commandTableWidgetItemClicked(frame->table()->QTableWidget::item(0, 0));
        auto *combo = qobject_cast<QComboBox *>(frame->table()->cellWidget(0, statusColumn));
        QVERIFY(combo);
        combo->setCurrentIndex(1);
        QVERIFY(frame->isChanged());
        QSignalSpy said(frame.get(), &MyDialog::signalsMessage);
        frame->pushButtonOk_clicked();
        QVERIFY(waitIdle(frame.get()));
        const quint16 write = dialog == QLatin1String("bypass") ? 0x0130 : 0x0114;
        QCOMPARE(sent(device, write), QStringList{record});
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(source.item(0, statusColumn)->text(), QStringLiteral("Enable"));
        QVERIFY(!frame->isChanged());
    }
    // The panels' tab: the key number by device type, the address read and
    // its guards, and the gate that hides the address on older firmware.
    void panelSecurity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("address");
        QTest::addColumn<QString>("firstKeyRequest");
        QTest::newRow("0x802C 2.07") << 0x802C << "PNL V2.07" << true << "0c 01";
        QTest::newRow("0x802C 2.06") << 0x802C << "PNL V2.06" << false << "0c 01";
        QTest::newRow("0x2332 3.10") << 0x2332 << "PNL V3.10" << false << "19 01";
        QTest::newRow("other type") << 600 << "PNL V1.00" << true << "05 01";
    }

    void panelSecurity()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(bool, address);
        QFETCH(QString, firstKeyRequest);
        device->setReply(0xEFFD, firmware.toLatin1());
        device->setReply(0x2024, bytes("92 f8 01 09 03"));
        echoing(device, 0xDC2B, 2, bytes("59 01 14 05 50 00 00"));
        auto page = std::make_unique<SecurityTemplate0>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->remoteKeyCombo->setCurrentIndex(5);   // DURESS
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024), address ? QStringList{"92"} : QStringList());
        QCOMPARE(sent(device, 0xDC2B).value(0), firstKeyRequest);
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(page->address->group()->isVisible(), address);
        if (!address)
            return;
        QCOMPARE(editorText(page->address, 1), QStringLiteral("9"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->address->widgetAs<QLineEdit>(2)->clear();
        page->address->saveButton()->click();
        QCOMPARE(messages(said), QStringList{"Please input area no!"});
        page->address->widgetAs<QLineEdit>(2)->setText(QStringLiteral("4"));
        device->setReply(0x2024, bytes("93 f8"));
        page->address->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024).last(), QStringLiteral("93 01 09 04"));
    }
};

QTEST_MAIN(TestSecurityPages)
#include "tst_securitypages.moc"
