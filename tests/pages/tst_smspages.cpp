// The SMS-to-bus page and the SMS command, content and phone-number dialogs
// against the simulated device: which SMS commands and bus-command pages
// are read and where a failure stops, the range rules, the records the
// dialogs write, and that saving bus commands keeps the ones the range hides.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "smsdialogs.h"
#include "smstosbusdlg.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::column;
using PageFixture::messages;
using PageFixture::sourceTable;
using PageFixture::waitIdle;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

struct Page : SMSToSBUSDlg
{
    using SMSToSBUSDlg::busButton;
    using SMSToSBUSDlg::busFrom;
    using SMSToSBUSDlg::busTable;
    using SMSToSBUSDlg::busTo;
    using SMSToSBUSDlg::currentNumberLabel;
    using SMSToSBUSDlg::prepareBusEditor;
    using SMSToSBUSDlg::prepareSmsEditor;
    using SMSToSBUSDlg::readBusButton;
    using SMSToSBUSDlg::readSmsButton;
    using SMSToSBUSDlg::smsFrom;
    using SMSToSBUSDlg::smsTable;
    using SMSToSBUSDlg::smsTo;
};

// A bus command record: number k, a single-channel command to 1/40.
QByteArray record(int k)
{
    return QByteArray(1, char(k)) + hex("59 01 28 01 64 00 00");
}

} // namespace

class TestSmsPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // SMS command n: enabled when odd, "SMS n" padded with 0xFF; bus commands
    // 0..5 in three pages of two.
    void answerAsTheModule()
    {
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const int n = uchar(content.at(1)) + 1;
            if (uchar(content.at(0)) != 0xAA)
                return content.left(2) + char(0xF8);
            return content.left(2) + char(0xF8) + char(n % 2 ? 7 : 0)
                + QStringLiteral("SMS %1").arg(n).toUtf8().leftJustified(32, '\xff');
        });
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const int page = uchar(content.at(1));
            return hex("f8") + content.left(2) + char(3) + char(2) + record(2 * page) + record(2 * page + 1);
        });
    }

    // The page shown and read from SMS command 3 and bus command 3 on.
    static bool readFromThree(Page &page)
    {
        page.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-SMS"), QStringLiteral("X"), QString());
        page.show();
        page.smsFrom->setText(QStringLiteral("3"));
        page.busFrom->setText(QStringLiteral("3"));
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
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void readsTheRangesAndEveryPage()
    {
        answerAsTheModule();
        Page page;
        QVERIFY(readFromThree(page));
        QCOMPARE(asked(device, {}), QStringList({"EFFD", "2024", "DC2B"}));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>({hex("aa 02"), hex("aa 03"), hex("aa 04")}));
        QCOMPARE(column(page.smsTable, 0), QStringList({"3", "4", "5"}));
        QCOMPARE(column(page.smsTable, 1), QStringList({"Enable", "Disable", "Enable"}));
        QCOMPARE(column(page.smsTable, 2), QStringList({"SMS 3", "SMS 4", "SMS 5"}));
        QCOMPARE(page.currentNumberLabel->text(), QStringLiteral("3"));
        QCOMPARE(page.currentNumberLabel->textFormat(), Qt::PlainText);
        // Three pages asked; of the records 0..5 those numbered 3 to 5.
        QCOMPARE(sent(device, 0xDC2B), QList<QByteArray>({hex("02 00"), hex("02 01"), hex("02 02")}));
        QCOMPARE(column(page.busTable, 0), QStringList({"3", "4", "5"}));

        // Another row reads its bus commands; the same row again reads nothing.
        device->clearRequests();
        emit page.smsTable->itemClicked(page.smsTable->item(1, 0));
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xDC2B).first(), hex("03 00"));
        device->clearRequests();
        emit page.smsTable->itemClicked(page.smsTable->item(1, 2));
        QVERIFY(waitIdle(&page));
        QVERIFY(device->requests().isEmpty());
    }

    void failuresStopTheReadAndShowNothing()
    {
        answerAsTheModule();
        device->setSilentWhen(0x2024, [](const QByteArray &content) { return content == hex("aa 03"); });
        Page page;
        page.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-SMS"), QStringLiteral("X"), QString());
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The list did not come whole: none of SMS commands 1 to 3 shows,
        // and no bus commands are asked for any of them.
        QCOMPARE(column(page.smsTable, 0), QStringList());
        QVERIFY(sent(device, 0xDC2B).isEmpty());
        QCOMPARE(messages(said), QStringList{"Get 4th SMS Command (Time Out)!"});

        // A page that echoes another SMS command is a failure.
        device->setResponder(0xDC2B, [](const QByteArray &) { return hex("f8 07 00 01 00"); });
        page.smsTo->setText(QStringLiteral("2"));
        said.clear();
        page.readSmsButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Kez-BUS Command!"});
        // Without bus commands no editor opens.
        said.clear();
        page.pushButtonSMS_clicked();
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
    }

    // SMS command 1's bus commands read whole, then read again with their
    // second page silent, cut inside its second record, or counting three
    // records and carrying two: none of the pages shows (the first page's
    // rows used to stay), the editor refuses to open and is given nothing
    // the range hides either; a whole read shows them again.
    void busCommandsReadNotWhole_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure");
        QTest::newRow("second page silent") << 1 << "Get Kez-BUS Command (Time Out)!";
        QTest::newRow("second page cut in a record") << 2 << "Failed To Get Kez-BUS Command!";
        QTest::newRow("second page counting past its records") << 3 << "Failed To Get Kez-BUS Command!";
    }

    void busCommandsReadNotWhole()
    {
        QFETCH(int, fault);
        QFETCH(QString, failure);
        answerAsTheModule();
        auto failing = std::make_shared<int>(0);
        device->setResponder(0xDC2B, [failing](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const int page = uchar(content.at(1));
            if (page == 1 && *failing == 2)
                return hex("f8") + content.left(2) + hex("03 02") + record(2) + record(3).left(4);
            if (page == 1 && *failing == 3)
                return hex("f8") + content.left(2) + hex("03 03") + record(2) + record(3);
            return hex("f8") + content.left(2) + hex("03 02") + record(2 * page) + record(2 * page + 1);
        });
        device->setSilentWhen(0xDC2B, [failing](const QByteArray &content) {
            return *failing == 1 && uchar(content.at(1)) == 1;
        });
        Page page;
        page.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-SMS"), QStringLiteral("X"), QString());
        page.busFrom->setText(QStringLiteral("2"));
        page.busTo->setText(QStringLiteral("6"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(column(page.busTable, 0), QStringList({"2", "3", "4", "5", "6"}));

        *failing = fault;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.readBusButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(page.busTable->rowCount(), 0);
        said.clear();
        page.pushButtonSBUS_clicked();
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        ZigbeeEditFunctionDlg editor(&page);
        page.prepareBusEditor(editor);
        QCOMPARE(editor.table()->rowCount(), 0);
        QVERIFY(editor.keptRecords.isEmpty());
        QVERIFY(!editor.readComplete);

        *failing = 0;
        page.readBusButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(column(page.busTable, 0), QStringList({"2", "3", "4", "5", "6"}));
    }

    // An editor asked for while another row's bus commands are read opens
    // once they have come, on them, when its button was pressed; a
    // double-click on an SMS command says why not and opens nothing.
    void editorAskedDuringADetailRead_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("editorRows");
        QTest::newRow("button") << "button" << QStringList() << 3;
        QTest::newRow("double-click") << "double-click" << QStringList{PageFixture::working} << -1;
    }

    void editorAskedDuringADetailRead()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, words);
        QFETCH(int, editorRows);
        answerAsTheModule();
        Page page;
        QVERIFY(readFromThree(page));
        // The editor that opens is read and closed.
        int shownRows = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&shownRows] {
            if (auto *editor = qobject_cast<ZigbeeEditFunctionDlg *>(QApplication::activeModalWidget())) {
                shownRows = editor->table()->rowCount();
                editor->reject();
            }
        });
        watch.start(10);
        device->setReplyDelay(300);
        emit page.smsTable->itemClicked(page.smsTable->item(1, 0));
        QVERIFY(page.isThreadRunning());
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        if (road == QLatin1String("button"))
            emit page.busButton->clicked();
        else
            emit page.smsTable->itemDoubleClicked(page.smsTable->item(0, 0));
        QCOMPARE(messages(said), words);
        QVERIFY(waitIdle(&page));
        QTRY_COMPARE(shownRows, editorRows);
        QCOMPARE(sent(device, 0xDC2B).last(), hex("03 02"));
    }

    void rangeFields()
    {
        Page page;
        page.smsTo->setText(QStringLiteral("25"));
        QCOMPARE(page.smsTo->text(), QStringLiteral("20"));
        page.busFrom->setText(QStringLiteral("abc"));
        emit page.busFrom->editingFinished();
        QCOMPARE(page.busFrom->text(), QStringLiteral("1"));
        page.smsFrom->setText(QStringLiteral("9"));
        page.smsTo->setText(QStringLiteral("4"));
        emit page.smsFrom->editingFinished();
        QCOMPARE(page.smsFrom->text(), QStringLiteral("4"));
    }

    // The editor of one SMS command's bus commands sends the shown rows and
    // the ones the range hides, so the device keeps all of them.
    void busCommandSaveKeepsHiddenOnes()
    {
        answerAsTheModule();
        device->setReply(0xDC2D, hex("f8"));
        Page page;
        page.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-SMS"), QStringLiteral("X"), QString());
        page.busFrom->setText(QStringLiteral("3"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        ZigbeeEditFunctionDlg editor(&page);
        page.prepareBusEditor(editor);
        QCOMPARE(editor.table()->rowCount(), 3);
        editor.cellWidgetTextCommitted(2, QStringLiteral("1"));
        editor.pushButtonOk_clicked();
        QVERIFY(waitIdle(&editor));
        QCOMPARE(sent(device, 0xDC2D),
                 QList<QByteArray>{hex("00 00 01 06") + record(2) + record(3) + record(4) + record(0) + record(1)
                                   + record(5)});
    }

    void smsCommandDialog()
    {
        device->setResponder(0x2024, [](const QByteArray &request) { return contentOf(request).left(2) + char(0xF8); });
        auto source = sourceTable({{"1", "Enable", "Lights on"}, {"2", "Disable", "Alarm"}, {"3", "Disable", "Off"}});
        SMSCommandDlg dialog;
        dialog.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-SMS"), QStringLiteral("X"), QString());
        dialog.srcTable = source.get();
        dialog.loadSmsCommandTable();
        // Save without an edit sends nothing.
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(device->requests().isEmpty());

        // The text typed in row 2 goes to every row; each row that now differs is sent.
        QCheckBox *syncText = dialog.findChildren<QCheckBox *>().value(1);
        QVERIFY(syncText && syncText->text() == QStringLiteral("Synchronously Modify Character String"));
        syncText->setChecked(true);
        emit dialog.table()->itemClicked(dialog.table()->item(1, 2));
        dialog.table()->closeRowEditors(1);
        // The user's typing, longer than the record takes.
        dialog.table()->item(1, 2)->setText(QString(31, 'x') + QStringLiteral("é"));
        dialog.table()->setCellEdited(1, 2, true);
        dialog.cellWidgetTextCommitted(2, dialog.table()->item(1, 2)->text());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        const QByteArray text = QByteArray(31, 'x') + QByteArray(1, '\0');
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>({hex("ab 00 01") + text, hex("ab 01 00") + text,
                                                          hex("ab 02 00") + text}));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QTRY_COMPARE(source->item(2, 2)->text(), QString(31, 'x') + QStringLiteral("é"));
    }

    void contentAndPhoneDialogs()
    {
        // The second record is refused: the first stays saved in the opener.
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return content.left(2) + char(uchar(content.at(1)) == 1 ? 0xF5 : 0xF8);
        });
        auto phones = sourceTable({{"1", "Enable", "123", "Home"}, {"2", "Enable", "456", "Work"}});
        SMSPhoneNODlg dialog;
        dialog.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-GSM"), QStringLiteral("X"), QString());
        dialog.srcTable = phones.get();
        dialog.loadPhoneNOTable();
        // The user's typing, and a status no list offers.
        for (int row = 0; row < 2; ++row) {
            dialog.table()->item(row, 2)->setText(QStringLiteral("+12345678901234567"));
            dialog.table()->setCellEdited(row, 2, true);
        }
        dialog.table()->item(0, 1)->setText(QStringLiteral("Whatever"));
        dialog.cellWidgetTextCommitted(2, QString());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        const QByteArray number("+123456789012345");
        QCOMPARE(sent(device, 0x2024).value(0), hex("a9 00 01") + number + QByteArray("Home").leftJustified(32, '\0'));
        QCOMPARE(sent(device, 0x2024).size(), 2);
        QCOMPARE(messages(said), QStringList{"Failed To Save 2th SMS Phone NO Information!"});
        QTRY_COMPARE(phones->item(0, 2)->text(), QStringLiteral("+12345678901234567"));
        QCOMPARE(phones->item(1, 2)->text(), QStringLiteral("456"));
        QVERIFY(dialog.isChanged());

        device->clearRequests();
        auto contents = sourceTable({{"1", "Disable", ""}});
        SMSContentDlg content;
        content.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-GSM"), QStringLiteral("X"), QString());
        content.srcTable = contents.get();
        content.loadSmsContentTable();
        content.table()->item(0, 1)->setText(QStringLiteral("Enable"));
        content.table()->setCellEdited(0, 1, true);
        content.cellWidgetComboBoxCurrentIndexChanged(1, 1);
        content.pushButtonOk_clicked();
        QVERIFY(waitIdle(&content));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("ad 00 01") + QByteArray(32, '\0')});
    }
};

QTEST_MAIN(TestSmsPages)
#include "tst_smspages.moc"
