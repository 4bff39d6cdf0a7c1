// The key dialogs of the Zigbee gateway against a simulated gateway on
// loopback: a scene switch key's commands read in packets of up to 8 and
// written back in packets of 8 after the device save, byte by byte.
#include "broadcastsocket.h"
#include "globals.h"
#include "busrequests.h"
#include "commandtabledialogs.h"
#include "gatewaykeydialogs.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

using BusRequests::contentOf;
using BusRequests::hex;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));

// Command k of the key: NO. k + 1, lighting 1/12 channel 5 at 80 % in 02:05.
QByteArray command(int k)
{
    return QByteArray(1, char(k)) + hex("59 01 0c 05 50 00 7d");
}

QStringList sentHex(const SimDevice *device, const QByteArray &lead)
{
    QStringList texts;
    for (const QByteArray &content : BusRequests::sent(device, 0x2024, lead))
        texts << QString::fromLatin1(content.toHex(' '));
    return texts;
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
        edit->setText(text);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        PageFixture::fillCommandReferenceTables();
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

    // 11 commands come in two packets (8 and 3); an unchanged table saves
    // only the key; after an edit both packets follow the key, and a second
    // Save sends only the key again.
    void sceneSwitchReadAndSave()
    {
        keepCommands(11);
        auto dialog = openKey();
        QVERIFY(dialog);
        QCOMPARE(sentHex(gateway, hex("f1")), (QStringList{"f1 01 23 00", "f1 01 23 01"}));
        QCOMPARE(dialog->commands->table()->rowCount(), 11);
        QCOMPARE(PageFixture::column(dialog->commands->table(), 0).last(), QStringLiteral("11"));
        QVERIFY(dialog->commandsWhole());

        const QByteArray keySave = hex("7c 15 01 23 00") + QByteArray("Hall") + QByteArray(16, '\0') + hex("04 01");
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")), QList<QByteArray>{keySave});
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")), QList<QByteArray>());

        typeDevice(dialog.get(), 2, QStringLiteral("23"));
        QVERIFY(dialog->commands->isChanged());
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QByteArray first = hex("f2 01 23 00 02 08");
        for (int k = 0; k < 8; ++k)
            first += k == 2 ? hex("02 59 01 17 05 50 00 7d") : command(k);
        const QByteArray second = hex("f2 01 23 01 02 03") + command(8) + command(9) + command(10);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")), (QList<QByteArray>{first, second}));
        // Packet lengths 81 and 41.
        QCOMPARE(11 + first.size(), 81);
        QCOMPARE(11 + second.size(), 41);
        QVERIFY(!dialog->commands->isChanged());

        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")).size(), 3);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")).size(), 2);
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!"}));
    }

    // A time-out on the second packet keeps the first 8 rows; the key still
    // saves, the commands read short do not.
    void sceneSwitchReadShort()
    {
        keepCommands(11, 1);
        auto dialog = std::make_unique<KezSceneSwitchDlg>();
        dialog->setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-Gateway"), QStringLiteral("ZB"), QString());
        dialog->record.recordNo = 0x0123;
        dialog->record.keyNo = 4;
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->loadDeviceRecord();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Refresh Command (Time Out)!"});
        QCOMPARE(dialog->commands->table()->rowCount(), 8);
        QVERIFY(!dialog->commandsWhole());

        typeDevice(dialog.get(), 0, QStringLiteral("23"));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("7c")).size(), 1);
        QCOMPARE(BusRequests::sent(gateway, 0x2024, hex("f2")), QList<QByteArray>());
        QCOMPARE(messages(said).last(),
                 QStringLiteral("Data have not been read yet,it can not be modified,Please read again!"));
        QVERIFY(dialog->commands->isChanged());
    }

    // No commands read: Save is refused before anything is sent.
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
};

QTEST_MAIN(TestZigbeeKeyDialogs)
#include "tst_zigbeekeydialogs.moc"
