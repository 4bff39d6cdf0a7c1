// The key dialogs of the Zigbee gateway and converter against a simulated
// device on loopback: a scene switch key's commands read in packets of up to
// 8 and written back in packets of 8 after the device save; a remote key's
// record and the commands of each press kind, byte by byte.
#include "broadcastsocket.h"
#include "globals.h"
#include "busrequests.h"
#include "commandtabledialogs.h"
#include "converterkeydialog.h"
#include "converterlists.h"
#include "gatewaykeydialogs.h"
#include "multilistctrl.h"
#include "listsetbacks.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "zigbeesaveholds.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QAbstractButton>
#include <QtTest>

#include <cstring>
#include <memory>

using BusRequests::contentOf;
using BusRequests::hex;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

using PageFixture::clickBox;

const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));


// Command k of the key: NO. k + 1, lighting 1/12 channel 5 at 80 % in 02:05.
QByteArray command(int k)
{
    return QByteArray(1, char(k)) + hex("59 01 0c 05 50 00 7d");
}

} // namespace

class TestZigbeeKeyDialogs : public QObject
{
    Q_OBJECT

    SimDevice *gateway = nullptr;

    // The gateway keeps count commands for key 0x0123; packets up to silentFrom are answered.
    void keepCommands(int count, int silentFrom = 99)
    {
        gateway->setResponder(0x2024, [count](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (uchar(content.at(0)) != 0xF1)
                return content.left(4) + char(0xF8);
            const int packet = uchar(content.at(3));
            const int packets = (count + 7) / 8;
            const int first = packet * 8;
            const int m = qMax(0, qMin(8, count - first));
            QByteArray reply = content.left(4) + char(0xF8) + char(packets) + char(m);
            for (int k = first; k < first + m; ++k)
                reply += command(k);
            return reply;
        });
        gateway->setSilentWhen(0x2024, [silentFrom](const QByteArray &content) {
            return uchar(content.at(0)) == 0xF1 && uchar(content.at(3)) >= silentFrom;
        });
    }

    std::unique_ptr<KezSceneSwitchDlg> openKey()
    {
        auto dialog = std::make_unique<KezSceneSwitchDlg>();
        dialog->setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-Gateway"), QStringLiteral("ZB"), QString());
        dialog->record.recordNo = 0x0123;
        dialog->record.keyNo = 4;
        dialog->record.statusReverse = 1;
        std::memcpy(dialog->record.comment, "Hall", 4);
        dialog->loadDeviceRecord();
        if (!waitIdle(dialog.get()))
            return nullptr;
        return dialog;
    }

    // A person's edit: row's DevID typed.
    static void typeDevice(KezSceneSwitchDlg *dialog, int row, const QString &text)
    {
        MultiListCtrl *table = dialog->commands->table();
        dialog->commands->commandTableWidgetItemClicked(table->QTableWidget::item(row, 0));
        auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, 3));
        QVERIFY(edit);
        PageFixture::typeInto(edit, text);
    }

    // Every block holds two commands on one page, or three pages when asked.
    void keepKeyCommands(int pages = 1, int silentPage = 99)
    {
        gateway->setReply(0xDC2D, hex("f8"));
        gateway->setResponder(0x2024, [](const QByteArray &request) { return contentOf(request).left(3) + char(0xF8); });
        gateway->setResponder(0xDC2B, [pages](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return hex("f8") + content.left(2) + char(pages) + char(2) + command(0) + command(1);
        });
        gateway->setSilentWhen(0xDC2B, [silentPage](const QByteArray &content) {
            return uchar(content.at(1)) >= silentPage;
        });
    }

    std::unique_ptr<ZigbeeRemoteKeyDlg> openKey(int keyNo, float firmware = 1.12f, int combination = 0,
                                                int remoteType = 0)
    {
        auto dialog = std::make_unique<ZigbeeRemoteKeyDlg>();
        dialog->setDeviceContext(1, 2, 32890, QStringLiteral("1-2-Converter"), QStringLiteral("ZC"), QString());
        dialog->firmwareVersion = firmware;
        dialog->record.recordNo[0] = 0x01;
        dialog->record.recordNo[1] = 0x23;
        dialog->record.keyNo = quint8(keyNo);
        dialog->record.combinationMode = quint8(combination);
        dialog->record.remoteType = quint8(remoteType);
        std::memcpy(dialog->record.comment, "Door", 4);
        dialog->loadDeviceRecord();
        if (!waitIdle(dialog.get()))
            return nullptr;
        return dialog;
    }

    // The key's own Save or the bottom one; what the dialog said.
    static QStringList saveKey(ZigbeeRemoteKeyDlg &dialog, bool bottom)
    {
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        if (bottom)
            dialog.pushButtonOk_clicked();
        else
            dialog.pushButtonRemoteKey_clicked();
        if (!waitIdle(&dialog))
            return {QStringLiteral("(still busy)")};
        return messages(said);
    }

    static void typeKeyDevice(ZigbeeRemoteKeyDlg *dialog, int row, const QString &text)
    {
        MultiListCtrl *table = dialog->commands->table();
        dialog->commands->commandTableWidgetItemClicked(table->QTableWidget::item(row, 0));
        auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, 3));
        QVERIFY(edit);
        PageFixture::typeInto(edit, text);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        gateway = new SimDevice(gatewayAddress, TestEnv::busPort(), 1, 2, 0x80B0, this);
    }

    void cleanup()
    {
        delete gateway;
        gateway = nullptr;
        busSocket.closeSockets();
    }

    // The Type a command row shows, picked again, is the user's edit: the
    // key's commands go out with the Save.
    void sceneSwitchTypePickedAgain()
    {
        keepCommands(3);
        auto dialog = openKey();
        QVERIFY(dialog);
        MultiListCtrl *table = dialog->commands->table();
        dialog->commands->commandTableWidgetItemClicked(table->QTableWidget::item(1, 0));
        auto *type = qobject_cast<QComboBox *>(table->cellWidget(1, 1));
        QVERIFY(type);
        PageFixture::pick(type, type->currentIndex());
        QVERIFY(dialog->commands->isChanged());
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")).size(), 1);
    }

    // 11 commands come in two packets (8 and 3); untouched, Save sends
    // nothing and says so; after an edit both packets follow the key, and a
    // second Save has nothing to send again.
    void sceneSwitchReadAndSave()
    {
        keepCommands(11);
        auto dialog = openKey();
        QVERIFY(dialog);
        QCOMPARE(BusRequests::sentHex(gateway, 0x2024, hex("f1")), (QStringList{"f1 01 23 00", "f1 01 23 01"}));
        QCOMPARE(dialog->commands->table()->rowCount(), 11);
        QCOMPARE(PageFixture::column(dialog->commands->table(), 0).last(), QStringLiteral("11"));
        QVERIFY(dialog->commandsWhole());

        const QByteArray keySave = hex("7c 15 01 23 00") + QByteArray("Hall") + QByteArray(16, '\0') + hex("04 01");
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")), QList<QByteArray>());
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")), QList<QByteArray>());

        typeDevice(dialog.get(), 2, QStringLiteral("23"));
        QVERIFY(dialog->commands->isChanged());
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QByteArray first = hex("f2 01 23 00 02 08");
        for (int k = 0; k < 8; ++k)
            first += k == 2 ? hex("02 59 01 17 05 50 00 7d") : command(k);
        const QByteArray second = hex("f2 01 23 01 02 03") + command(8) + command(9) + command(10);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")), QList<QByteArray>{keySave});
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")), (QList<QByteArray>{first, second}));
        // Packet lengths 81 and 41.
        QCOMPARE(11 + first.size(), 81);
        QCOMPARE(11 + second.size(), 41);
        QVERIFY(!dialog->commands->isChanged());

        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")).size(), 1);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")).size(), 2);
        QCOMPARE(messages(said),
                 (QStringList{"The data has not been changed!", "Success!", "The data has not been changed!"}));
    }

    // 11 commands in two packets (8 and 3) read whole, then read again with
    // the second packet silent, cut inside its third record, or counting 3
    // records and carrying 2: none of the 11 rows shows (the first packet's
    // 8 used to stay, editable), the list takes no edit, and the Save of the
    // flag ticked sends nothing. A read that comes whole again shows the
    // list and lets it be edited.
    void sceneSwitchReadNotWhole_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure");
        QTest::newRow("second packet silent") << 1 << "Refresh Command (Time Out)!";
        QTest::newRow("second packet cut in a record") << 2 << "Failed To Refresh Commands!";
        QTest::newRow("second packet counting past its records") << 3 << "Failed To Refresh Commands!";
    }

    void sceneSwitchReadNotWhole()
    {
        QFETCH(int, fault);
        QFETCH(QString, failure);
        auto failing = std::make_shared<int>(0);
        gateway->setResponder(0x2024, [failing](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (uchar(content.at(0)) != 0xF1)
                return content.left(4) + char(0xF8);
            QByteArray reply = content.left(4) + hex("f8 02");
            if (uchar(content.at(3)) == 0) {
                reply += char(8);
                for (int k = 0; k < 8; ++k)
                    reply += command(k);
                return reply;
            }
            reply += char(3) + command(8) + command(9);
            if (*failing == 2)
                return reply + command(10).left(4);
            if (*failing == 3)
                return reply;
            return reply + command(10);
        });
        gateway->setSilentWhen(0x2024, [failing](const QByteArray &content) {
            return *failing == 1 && uchar(content.at(0)) == 0xF1 && uchar(content.at(3)) == 1;
        });
        auto dialog = openKey();
        QVERIFY(dialog);
        QCOMPARE(dialog->commands->table()->rowCount(), 11);
        QVERIFY(dialog->commands->isEnabled());

        *failing = fault;
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->refresh();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{failure});
        QVERIFY(!dialog->commandsWhole());
        QCOMPARE(dialog->commands->table()->rowCount(), 0);
        QVERIFY(!dialog->commands->isEnabled());

        said.clear();
        gateway->clearRequests();
        clickBox(dialog->reverseCheck);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")), QList<QByteArray>());
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")), QList<QByteArray>());

        *failing = 0;
        dialog->refresh();
        QVERIFY(waitIdle(dialog.get()));
        QVERIFY(dialog->commandsWhole());
        QCOMPARE(dialog->commands->table()->rowCount(), 11);
        QVERIFY(dialog->commands->isEnabled());
    }

    // No commands read: Save is refused before anything is sent.
    // "On/Off Status Reverse" left alone sends the record's flag as it is,
    // also one that is neither 0 nor 1 (the key NO re-entered sends the
    // record); clicked, the choice.
    void sceneSwitchReverseAsRead()
    {
        keepCommands(1);
        auto dialog = std::make_unique<KezSceneSwitchDlg>();
        dialog->setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-Gateway"), QStringLiteral("ZB"), QString());
        dialog->record.recordNo = 0x0123;
        dialog->record.keyNo = 4;
        dialog->record.statusReverse = 0x5A;
        dialog->loadDeviceRecord();
        QVERIFY(waitIdle(dialog.get()));
        QVERIFY(dialog->reverseCheck->isChecked());
        const QByteArray head = hex("7c 15 01 23 00") + QByteArray(20, '\0') + hex("04");
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("4"));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        clickBox(dialog->reverseCheck);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        clickBox(dialog->reverseCheck);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")),
                 (QList<QByteArray>{head + hex("5a"), head + hex("00"), head + hex("01")}));
    }

    void sceneSwitchWithoutCommands()
    {
        keepCommands(0);
        auto dialog = openKey();
        QVERIFY(dialog);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")), QList<QByteArray>());
    }

    // --- remote key -------------------------------------------------------

    // Key NO x 3 + 0x61, 0x62, 0x63: keys 1 to 16 give 0x64 to 0x93; every
    // page of the block is read.
    void remoteKeyBlocks_data()
    {
        QTest::addColumn<int>("keyNo");
        QTest::addColumn<int>("press");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("1 single") << 1 << 0 << QStringList{"64 00"};
        QTest::newRow("3 double") << 3 << 1 << QStringList{"6b 00"};
        QTest::newRow("16 long") << 16 << 2 << QStringList{"93 00"};
    }

    void remoteKeyBlocks()
    {
        QFETCH(int, keyNo);
        QFETCH(int, press);
        QFETCH(QStringList, asked);
        keepKeyCommands();
        auto dialog = openKey(keyNo);
        QVERIFY(dialog);
        gateway->clearRequests();
        dialog->pressButtons[press]->click();
        if (press == 0)
            dialog->refresh();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sentHex(gateway, 0xDC2B), asked);
        QCOMPARE(dialog->commands->table()->rowCount(), 2);
    }

    void remoteKeyThreePages()
    {
        keepKeyCommands(3);
        auto dialog = openKey(2);
        QVERIFY(dialog);
        QCOMPARE(BusRequests::sent(gateway, 0xDC2B), (QList<QByteArray>{hex("67 00"), hex("67 01"), hex("67 02")}));
        QCOMPARE(dialog->commands->table()->rowCount(), 6);
        QVERIFY(dialog->commandsWhole());
    }

    // A key's command list read whole takes edits; one whose read failed (a
    // record a byte short, the device silent) or that was never read (a
    // key without a number, given 5) takes none, and the Save pressed says
    // the list was not read and sends nothing of the key, or, the list
    // untouched, sends the key record alone. A key given a number once took
    // edits in a list never read.
    void keyCommandsTakeNoEditBeforeAWholeRead_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("keySaves");
        const QString notRead = "Data have not been read yet,it can not be modified,Please read again!";
        const QString unchanged = "The data has not been changed!";
        QTest::newRow("scene switch read") << "scene" << "" << true << QStringList{unchanged} << 0;
        QTest::newRow("scene switch a byte short") << "scene" << "short" << false
                                                   << QStringList{"Failed To Refresh Commands!", notRead} << 0;
        QTest::newRow("scene switch silent") << "scene" << "silent" << false
                                             << QStringList{"Refresh Command (Time Out)!", notRead} << 0;
        QTest::newRow("remote key read") << "remote" << "" << true << QStringList{unchanged} << 0;
        QTest::newRow("remote key a byte short") << "remote" << "short" << false
                                                 << QStringList{"Failed To Refresh Command!", notRead} << 0;
        QTest::newRow("remote key silent") << "remote" << "silent" << false
                                           << QStringList{"Refresh Command (Time Out)!", notRead} << 0;
        QTest::newRow("remote key given a number") << "remote" << "numbered" << false << QStringList{"Success!"} << 1;
    }

    void keyCommandsTakeNoEditBeforeAWholeRead()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, failing);
        QFETCH(bool, edits);
        QFETCH(QStringList, words);
        QFETCH(int, keySaves);
        std::unique_ptr<MyDialog> shown;
        ZigbeeEditFunctionDlg *commands = nullptr;
        QPushButton *save = nullptr;
        // From the opening on: the read's own words come first.
        std::unique_ptr<QSignalSpy> said;
        if (dialog == "scene") {
            // Three commands in one packet.
            gateway->setResponder(0x2024, [failing](const QByteArray &request) {
                const QByteArray content = contentOf(request);
                if (uchar(content.at(0)) != 0xF1)
                    return content.left(4) + char(0xF8);
                QByteArray reply = content.left(4) + hex("f8 01 03") + command(0) + command(1) + command(2);
                if (failing == "short")
                    reply.chop(1);
                return reply;
            });
            gateway->setSilentWhen(0x2024, [failing](const QByteArray &content) {
                return failing == "silent" && uchar(content.at(0)) == 0xF1;
            });
            auto key = std::make_unique<KezSceneSwitchDlg>();
            said = std::make_unique<QSignalSpy>(key.get(), &MyDialog::signalsMessage);
            key->setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-Gateway"), QStringLiteral("ZB"), QString());
            key->record.recordNo = 0x0123;
            key->record.keyNo = 4;
            key->loadDeviceRecord();
            commands = key->commands;
            save = key->saveButton;
            shown = std::move(key);
        } else {
            keepKeyCommands(1, failing == "silent" ? 0 : 99);
            if (failing == "short") {
                gateway->setResponder(0xDC2B, [](const QByteArray &request) {
                    return (hex("f8") + contentOf(request).left(2) + char(1) + char(2) + command(0) + command(1)).chopped(1);
                });
            }
            auto key = std::make_unique<ZigbeeRemoteKeyDlg>();
            said = std::make_unique<QSignalSpy>(key.get(), &MyDialog::signalsMessage);
            key->setDeviceContext(1, 2, 32890, QStringLiteral("1-2-Converter"), QStringLiteral("ZC"), QString());
            key->record.recordNo[1] = 0x23;
            key->record.keyNo = quint8(failing == "numbered" ? 255 : 2);
            key->loadDeviceRecord();
            commands = key->commands;
            save = key->pushButtonOk;
            shown = std::move(key);
        }
        QVERIFY(waitIdle(shown.get()));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        if (failing == "numbered") {
            auto *key = static_cast<ZigbeeRemoteKeyDlg *>(shown.get());
            PageFixture::typeInto(key->keyNoEdit, QStringLiteral("5"));
            QTest::keyClick(key->keyNoEdit, Qt::Key_Return);
            QVERIFY(waitIdle(shown.get()));
        }
        QCOMPARE(commands->isEnabled(), edits);
        QCOMPARE(commands->table()->rowCount() > 0, edits);
        gateway->clearRequests();
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(*said), words);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")).size(), keySaves);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")).size(), 0);
        QCOMPARE(gateway->requestCount(0xDC2D), 0);
    }

    // A key without a number shows 32: no commands, nothing read.
    void remoteKeyWithoutNumber()
    {
        keepKeyCommands();
        auto dialog = openKey(255);
        QVERIFY(dialog);
        QCOMPARE(dialog->keyNoEdit->text(), QStringLiteral("32"));
        QVERIFY(!dialog->commands->isEnabled());
        QVERIFY(!dialog->pushButtonOk->isEnabled());
        QCOMPARE(gateway->requestCount(0xDC2B), 0);
    }

    // The commands go back to the block they were read from, after the key
    // record with its new number.
    void remoteKeySaveGoesToTheBlockRead()
    {
        keepKeyCommands();
        auto dialog = openKey(3);
        QVERIFY(dialog);
        typeKeyDevice(dialog.get(), 1, QStringLiteral("23"));
        PageFixture::typeInto(dialog->keyNoEdit, QStringLiteral("5"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray key = hex("7c 01 23") + QByteArray("Door") + QByteArray(6, '\0') + hex("05 00 00");
        QCOMPARE(BusRequests::sent(gateway, 0x2024), QList<QByteArray>{key});
        QCOMPARE(BusRequests::sent(gateway, 0xDC2D),
                 QList<QByteArray>{hex("6a 00 01 02") + command(0) + hex("01 59 01 17 05 50 00 7d")});
        QVERIFY(!dialog->commands->isChanged());
        QCOMPARE(int(dialog->record.keyNo), 5);
    }

    // Key 2's list read whole, then read again not whole (its second page
    // silent, or counting two records and carrying one), on a refresh of
    // Single Click (block 0x67) or with Double Click picked (0x68): none of
    // its pages shows, the list takes no edit, and the Save of a comment
    // typed sends nothing, neither the key record nor commands (the first
    // page's two rows used to stay shown and editable). A read that comes
    // whole again shows the list and lets it be edited.
    void remoteKeyReadNotWhole_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("failure");
        QTest::newRow("single click, page 2 silent") << 0 << 0x67 << true << "Refresh Command (Time Out)!";
        QTest::newRow("double click, page 2 silent") << 1 << 0x68 << true << "Refresh Command (Time Out)!";
        QTest::newRow("double click, page 2 short") << 1 << 0x68 << false << "Failed To Refresh Command!";
    }

    void remoteKeyReadNotWhole()
    {
        QFETCH(int, press);
        QFETCH(int, block);
        QFETCH(bool, silent);
        QFETCH(QString, failure);
        keepKeyCommands();
        auto dialog = openKey(2);
        QVERIFY(dialog);
        QCOMPARE(dialog->commands->table()->rowCount(), 2);
        QVERIFY(dialog->commands->isEnabled());
        auto failing = std::make_shared<bool>(true);
        gateway->setResponder(0xDC2B, [failing, block, silent](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const bool broken = *failing && uchar(content.at(0)) == block;
            QByteArray reply = hex("f8") + content.left(2) + char(broken ? 2 : 1) + char(2) + command(0) + command(1);
            if (broken && !silent && content.at(1) == 1)
                reply.chop(8);
            return reply;
        });
        gateway->setSilentWhen(0xDC2B, [failing, block, silent](const QByteArray &content) {
            return *failing && silent && uchar(content.at(0)) == block && content.at(1) == 1;
        });
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        if (press == 0)
            dialog->refresh();
        else
            dialog->pressButtons[press]->click();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{failure});
        QVERIFY(!dialog->commandsWhole());
        QCOMPARE(dialog->commands->table()->rowCount(), 0);
        QVERIFY(!dialog->commands->isEnabled());

        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Gate"));
        gateway->clearRequests();
        QCOMPARE(saveKey(*dialog, true),
                 (QStringList{"Data have not been read yet,it can not be modified,Please read again!"}));
        QCOMPARE(gateway->requestCount(0x2024), 0);
        QCOMPARE(gateway->requestCount(0xDC2D), 0);

        // The press kind shown clicked again reads its block again.
        *failing = false;
        if (press == 0)
            dialog->refresh();
        else
            dialog->pressButtons[press]->click();
        QVERIFY(waitIdle(dialog.get()));
        QVERIFY(dialog->commandsWhole());
        QCOMPARE(dialog->commands->table()->rowCount(), 2);
        QVERIFY(dialog->commands->isEnabled());
    }

    // The key record saved on its own first: commands read whole and then
    // edited still go out, to the block read, and the key is not sent again.
    void remoteKeySavedThenCommands()
    {
        keepKeyCommands();
        auto dialog = openKey(3);
        QVERIFY(dialog);
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Gate"));
        dialog->pushButtonRemoteKey_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024),
                 QList<QByteArray>{hex("7c 01 23") + QByteArray("Gate") + QByteArray(6, '\0') + hex("03 00 00")});
        gateway->clearRequests();
        typeKeyDevice(dialog.get(), 1, QStringLiteral("23"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(gateway->requestCount(0x2024), 0);
        QCOMPARE(BusRequests::sent(gateway, 0xDC2D),
                 QList<QByteArray>{hex("6a 00 01 02") + command(0) + hex("01 59 01 17 05 50 00 7d")});
    }

    // The combination byte: from 1.12 only, chosen under "Single Click",
    // the record's own under the other press kinds.
    void remoteKeyCombinationByte_data()
    {
        QTest::addColumn<float>("firmware");
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("chooseOn");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("1.11") << 1.11f << 0 << true << hex("02 00");
        QTest::newRow("1.12 single, on") << 1.12f << 0 << true << hex("02 00 01");
        QTest::newRow("1.12 single, on/off") << 1.12f << 0 << false << hex("02 00 00");
        QTest::newRow("1.12 double keeps the record's") << 1.12f << 1 << false << hex("02 00 01");
    }

    void remoteKeyCombinationByte()
    {
        QFETCH(float, firmware);
        QFETCH(int, press);
        QFETCH(bool, chooseOn);
        QFETCH(QByteArray, tail);
        keepKeyCommands();
        auto dialog = openKey(2, firmware, 1);
        QVERIFY(dialog);
        QCOMPARE(dialog->combinationOn->isVisibleTo(dialog.get()), firmware >= 1.12f);
        if (press != 0) {
            dialog->pressButtons[press]->click();
            QVERIFY(waitIdle(dialog.get()));
            QVERIFY(!dialog->combinationOn->isVisibleTo(dialog.get()));
        }
        // Hidden under the other press kinds: nothing to click there.
        if (press == 0)
            clickBox(chooseOn ? dialog->combinationOn : dialog->combinationOnOff);
        dialog->pushButtonRemoteKey_clicked();
        QVERIFY(waitIdle(dialog.get()));
        const QByteArray key = hex("7c 01 23") + QByteArray("Door") + QByteArray(6, '\0') + tail;
        QCOMPARE(BusRequests::sent(gateway, 0x2024), QList<QByteArray>{key});
    }

    // Left alone, the key record goes back as the converter holds it: a type
    // of 2 shown as "Hand", the comment's unused 0xFF bytes, a key NO of 40
    // shown as 32; the bottom Save then has nothing of it to send, and says so.
    void remoteKeyUntouchedBytes_data()
    {
        QTest::addColumn<int>("keyNo");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<QList<QByteArray>>("sent");
        const QByteArray comment = QByteArray("Door") + QByteArray(6, '\xFF');
        QTest::newRow("key Save") << 40 << false
                                  << QList<QByteArray>{hex("7c 01 23") + comment + hex("28 02 01")};
        QTest::newRow("bottom Save") << 3 << true << QList<QByteArray>{};
    }

    void remoteKeyUntouchedBytes()
    {
        QFETCH(int, keyNo);
        QFETCH(bool, bottom);
        QFETCH(QList<QByteArray>, sent);
        keepKeyCommands();
        ZigbeeRemoteKeyDlg dialog;
        dialog.setDeviceContext(1, 2, 32890, QStringLiteral("1-2-Converter"), QStringLiteral("ZC"), QString());
        dialog.firmwareVersion = 1.12f;
        dialog.record.recordNo[1] = 0x23;
        dialog.record.recordNo[0] = 0x01;
        dialog.record.keyNo = quint8(keyNo);
        dialog.record.remoteType = 2;
        dialog.record.combinationMode = 1;
        std::memcpy(dialog.record.comment, "Door\xFF\xFF\xFF\xFF\xFF\xFF", 10);
        dialog.loadDeviceRecord();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.commentEdit->text(), QStringLiteral("Door"));
        QVERIFY(dialog.handButton->isChecked());
        const QString outcome = sent.isEmpty() ? QStringLiteral("The data has not been changed!")
                                               : QStringLiteral("Success!");
        QCOMPARE(saveKey(dialog, bottom), QStringList{outcome});
        QCOMPARE(BusRequests::sent(gateway, 0x2024), sent);
    }

    // A key held without a number (255, shown as 32) has no commands, so
    // none were read: given 7, the bottom Save sends the key record alone
    // (it used to say "Data have not been read yet…" and send nothing). A
    // key whose list read went unanswered is still refused, edits or not.
    void remoteKeyNumberGivenToAKeyWithout_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("readAnswered");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QList<QByteArray>>("sent");
        const QByteArray key = hex("7c 01 23") + QByteArray("Door") + QByteArray(6, '\0') + hex("07 00 00");
        QTest::newRow("no number, given 7") << 255 << true << QStringList{"Success!"} << QList<QByteArray>{key};
        QTest::newRow("list read unanswered")
            << 2 << false << QStringList{"Data have not been read yet,it can not be modified,Please read again!"}
            << QList<QByteArray>();
    }

    void remoteKeyNumberGivenToAKeyWithout()
    {
        QFETCH(int, held);
        QFETCH(bool, readAnswered);
        QFETCH(QStringList, said);
        QFETCH(QList<QByteArray>, sent);
        keepKeyCommands(1, readAnswered ? 99 : 0);
        auto dialog = openKey(held);
        QVERIFY(dialog);
        QCOMPARE(gateway->requestCount(0xDC2B) > 0, held != 255);
        gateway->clearRequests();
        PageFixture::typeInto(dialog->keyNoEdit, QStringLiteral("7"));
        QVERIFY(dialog->pushButtonOk->isEnabled());
        QCOMPARE(saveKey(*dialog, true), said);
        QCOMPARE(BusRequests::sent(gateway, 0x2024), sent);
        QCOMPARE(gateway->requestCount(0xDC2D), 0);
        QCOMPARE(int(dialog->record.keyNo), sent.isEmpty() ? held : 7);
    }

    // What the user typed or clicked goes out as what it shows, also where it
    // shows what the converter held (a key NO of 255 shown as 32, a type 2
    // shown as "Hand"), and the bottom Save sends the key record then.
    void remoteKeyTouched_data()
    {
        QTest::addColumn<int>("keyNo");
        QTest::addColumn<int>("remoteType");
        QTest::addColumn<QString>("typedKeyNo");
        QTest::addColumn<bool>("clickHand");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("255 shown as 32, 32 typed") << 255 << 0 << "32" << false << false << hex("20 00 00");
        QTest::newRow("type 2 shown as Hand, Hand clicked, bottom Save") << 3 << 2 << QString() << true << true
                                                                         << hex("03 01 00");
        QTest::newRow("3 typed over 3, bottom Save") << 3 << 0 << "3" << false << true << hex("03 00 00");
    }

    void remoteKeyTouched()
    {
        QFETCH(int, keyNo);
        QFETCH(int, remoteType);
        QFETCH(QString, typedKeyNo);
        QFETCH(bool, clickHand);
        QFETCH(bool, bottom);
        QFETCH(QByteArray, tail);
        keepKeyCommands();
        auto opened = openKey(keyNo, 1.12f, 0, remoteType);
        QVERIFY(opened);
        ZigbeeRemoteKeyDlg &dialog = *opened;
        if (!typedKeyNo.isEmpty()) {
            QCOMPARE(dialog.keyNoEdit->text(), typedKeyNo);
            PageFixture::typeInto(dialog.keyNoEdit, typedKeyNo);
        }
        if (clickHand) {
            QVERIFY(dialog.handButton->isChecked());
            clickBox(dialog.handButton);
        }
        QCOMPARE(saveKey(dialog, bottom), QStringList{"Success!"});
        const QByteArray key = hex("7c 01 23") + QByteArray("Door") + QByteArray(6, '\0') + tail;
        QCOMPARE(BusRequests::sent(gateway, 0x2024), QList<QByteArray>{key});
        // Saved, the key is held as sent: a Save with nothing touched since sends nothing.
        gateway->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(gateway->requestCount(0x2024), 0);
    }

    // Both Saves hold what they send: the comment, Key NO, Wall/Hand, the
    // press kinds and the combination take no edit while the Save runs, and
    // all take edits again after it.
    void remoteKeyHeldDuringSaves_data()
    {
        QTest::addColumn<bool>("bottom");
        QTest::newRow("key Save") << false;
        QTest::newRow("bottom Save") << true;
    }

    void remoteKeyHeldDuringSaves()
    {
        QFETCH(bool, bottom);
        keepKeyCommands();
        auto dialog = openKey(3);
        QVERIFY(dialog);
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Gate"));
        ZigbeeRemoteKeyDlg *shown = dialog.get();
        const QList<QWidget *> held{shown->commentEdit,     shown->keyNoEdit,        shown->wallButton,
                                    shown->handButton,      shown->pressButtons[0], shown->pressButtons[1],
                                    shown->pressButtons[2], shown->combinationOnOff, shown->combinationOn};
        const QString fault = heldDuringSave(shown, held, [shown, bottom] {
            if (bottom)
                shown->pushButtonOk_clicked();
            else
                shown->pushButtonRemoteKey_clicked();
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(BusRequests::sent(gateway, 0x2024),
                 QList<QByteArray>{hex("7c 01 23") + QByteArray("Gate") + QByteArray(6, '\0') + hex("03 00 00")});
    }

    // Both Saves stand on the converter's key list the record came from: a
    // read of it that failed before the dialog opened, or a re-read that
    // failed or cleared it while open, refuses them and sends nothing.
    void keySavesStandOnTheKeyList_data()
    {
        QTest::addColumn<QString>("setback");
        QTest::addColumn<bool>("bottom");
        for (const bool bottom : {false, true}) {
            const char *save = bottom ? "bottom Save" : "key Save";
            QTest::newRow(qPrintable(QStringLiteral("read whole, %1").arg(save))) << "none" << bottom;
            QTest::newRow(qPrintable(QStringLiteral("failed before, %1").arg(save))) << "before" << bottom;
            QTest::newRow(qPrintable(QStringLiteral("re-read failed, %1").arg(save))) << "reread" << bottom;
            QTest::newRow(qPrintable(QStringLiteral("cleared, %1").arg(save))) << "cleared" << bottom;
        }
    }

    void keySavesStandOnTheKeyList()
    {
        QFETCH(QString, setback);
        QFETCH(bool, bottom);
        keepKeyCommands();
        const BusAddress converter{1, 2};
        ZigbeeConverterLists &lists = zigbeeConverterLists();
        readDeviceList(lists, ConverterKind::remoteKey, converter, true);
        if (setback == QLatin1String("before"))
            readDeviceList(lists, ConverterKind::remoteKey, converter, false);
        auto dialog = openKey(3);
        QVERIFY(dialog);
        if (setback == QLatin1String("reread"))
            readDeviceList(lists, ConverterKind::remoteKey, converter, false);
        else if (setback == QLatin1String("cleared"))
            lists.clear(converter);
        PageFixture::typeInto(dialog->keyNoEdit, QStringLiteral("4"));
        gateway->clearRequests();
        const QStringList said = saveKey(*dialog, bottom);
        if (setback == QLatin1String("none")) {
            QCOMPARE(said, QStringList{"Success!"});
            QCOMPARE(gateway->requestCount(0x2024), 1);
        } else {
            QCOMPARE(said, QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
            QCOMPARE(gateway->requestCount(0x2024), 0);
        }
        // The next opening starts on a list read whole again.
        readDeviceList(lists, ConverterKind::remoteKey, converter, true);
    }

    // Nor do they take input: over the key list's setback (before opening,
    // or told while open with no other event) both Saves and every input
    // but the Exit are held, also after a read of the commands ends or
    // while one runs (their own rule enables them by the key's number and
    // at a job's end), and a press sends nothing. Another kind's list is
    // not the key's.
    void keyHeldOverItsListsSetback_data()
    {
        addSetbackColumns();
        QTest::addColumn<QString>("then");
        const int keys = int(ConverterKind::remoteKey);
        const int lights = int(ConverterKind::light);
        QTest::newRow("read whole, key Save") << "key" << "key Save" << keys << "none" << true << "";
        QTest::newRow("read whole, bottom Save") << "key" << "Save" << keys << "none" << true << "";
        QTest::newRow("read whole, commands read again") << "key" << "Save" << keys << "none" << true << "read";
        QTest::newRow("read failed before, key Save") << "key" << "key Save" << keys << "before" << false << "";
        QTest::newRow("read failed before, bottom Save") << "key" << "Save" << keys << "before" << false << "";
        QTest::newRow("re-read failed, key Save") << "key" << "key Save" << keys << "reread" << false << "";
        QTest::newRow("forgotten, bottom Save") << "key" << "Save" << keys << "forgotten" << false << "";
        QTest::newRow("re-read failed, commands read again") << "key" << "Save" << keys << "reread" << false << "read";
        QTest::newRow("forgotten during a commands read") << "key" << "key Save" << keys << "forgotten" << false
                                                          << "during";
        QTest::newRow("lights re-read failed") << "key" << "Save" << lights << "reread" << true << "";
    }

    void keyHeldOverItsListsSetback()
    {
        QFETCH(QString, button);
        QFETCH(QString, then);
        QFETCH(bool, sends);
        keepKeyCommands();
        const BusAddress converter{1, 2};
        ZigbeeConverterLists &lists = zigbeeConverterLists();
        // The next opening starts on lists read whole again.
        struct Reread
        {
            ZigbeeConverterLists &lists;
            BusAddress converter;
            ~Reread()
            {
                for (ConverterKind kind : {ConverterKind::remoteKey, ConverterKind::light})
                    readDeviceList(lists, kind, converter, true);
            }
        } reread{lists, converter};
        const auto befalls = ListSetback<ZigbeeConverterLists, ConverterKind>::ofRow(lists, converter);
        befalls.beforeOpening({ConverterKind::remoteKey, ConverterKind::light});
        auto dialog = openKey(3);
        QVERIFY(dialog);
        dialog->show();
        PageFixture::typeInto(dialog->keyNoEdit, QStringLiteral("4"));
        if (then == QLatin1String("during"))
            dialog->refresh();
        befalls.whileOpen();
        if (then == QLatin1String("during"))
            QVERIFY(waitIdle(dialog.get()));
        QPushButton *pressed = nullptr;
        heldOverSetback(dialog.get(), QStringLiteral("Save"), dialog->pushButtonExit, pressed);
        if (QTest::currentTestFailed())
            return;
        if (then == QLatin1String("read")) {
            // Held, no button takes input again at any turn of the events.
            QStringList enabled;
            QTimer turns;
            QObject::connect(&turns, &QTimer::timeout, [&] {
                for (QAbstractButton *input : dialog->findChildren<QAbstractButton *>()) {
                    if (!sends && input != dialog->pushButtonExit && input->isEnabled()
                        && input->isVisibleTo(dialog.get()) && !enabled.contains(input->text()))
                        enabled << input->text();
                }
            });
            turns.start(0);
            dialog->refresh();
            QVERIFY(waitIdle(dialog.get()));
            turns.stop();
            QCOMPARE(enabled, QStringList());
            heldOverSetback(dialog.get(), QStringLiteral("Save"), dialog->pushButtonExit, pressed);
            if (QTest::currentTestFailed())
                return;
        }
        if (button == QLatin1String("key Save"))
            pressed = dialog->keySaveButton;
        QCOMPARE(pressed->isEnabled(), sends);
        gateway->clearRequests();
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(gateway->requestCount(0x2024), sends ? 1 : 0);
    }

    // The number check judges what the save sends: an untouched key by the
    // number it holds (255, no number, shown as 32), a typed one by what it
    // shows; keys without a number never clash.
    void keyNumberCheckOfHeldNumber_data()
    {
        QTest::addColumn<int>("otherKeyNo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QList<QByteArray>>("sent");
        const QByteArray key = hex("7c 01 23") + QByteArray("Door") + QByteArray(6, '\0');
        const QString clash = QStringLiteral("The key no has existed,please input new value!");
        QTest::newRow("untouched 255, another holds 32")
            << 32 << QString() << QStringList{"Success!"} << QList<QByteArray>{key + hex("ff 00 00")};
        QTest::newRow("untouched 255, another holds 255")
            << 255 << QString() << QStringList{"Success!"} << QList<QByteArray>{key + hex("ff 00 00")};
        QTest::newRow("32 typed, another holds 32") << 32 << "32" << QStringList{clash} << QList<QByteArray>{};
    }

    void keyNumberCheckOfHeldNumber()
    {
        QFETCH(int, otherKeyNo);
        QFETCH(QString, typed);
        QFETCH(QStringList, said);
        QFETCH(QList<QByteArray>, sent);
        keepKeyCommands();
        auto dialog = openKey(255);
        QVERIFY(dialog);
        QCOMPARE(dialog->keyNoEdit->text(), QStringLiteral("32"));
        ConverterKeyRecord other;
        other.recordNo[1] = 0x24;
        other.keyNo = quint8(otherKeyNo);
        dialog->otherKeys << other;
        if (!typed.isEmpty())
            PageFixture::typeInto(dialog->keyNoEdit, typed);
        gateway->clearRequests();
        QCOMPARE(saveKey(*dialog, false), said);
        QCOMPARE(BusRequests::sent(gateway, 0x2024), sent);
    }

    // Another key with the same number: neither Save sends anything.
    void remoteKeyNumberClash()
    {
        keepKeyCommands();
        auto dialog = openKey(2);
        QVERIFY(dialog);
        ConverterKeyRecord other;
        other.recordNo[1] = 0x24;
        other.keyNo = 7;
        dialog->otherKeys << other;
        PageFixture::typeInto(dialog->keyNoEdit, QStringLiteral("7"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonRemoteKey_clicked();
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        const QString clash = QStringLiteral("The key no has existed,please input new value!");
        QCOMPARE(messages(said), (QStringList{clash, clash}));
        QCOMPARE(gateway->requestCount(0x2024), 0);
    }
};

QTEST_MAIN(TestZigbeeKeyDialogs)
#include "tst_zigbeekeydialogs.moc"
