// The hotel units' General page: the unit's room in the app project, read
// back with sqlite3, the restore group's gate; and the card reader's
// password dialogs against the simulated unit.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "hotelgeneralpage.h"
#include "pagefixture.h"
#include "restorepassworddlg.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::saveComment;
using PageFixture::waitIdle;
const auto rows = PageFixture::sqliteRows;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

const QString switches = QStringLiteral("select universal_switch_id,remark,subnet_id,device_id,universal_switch_no,"
                                        "type,room_id from tbl_project_universal_switch order by universal_switch_id");
const QString audios = QStringLiteral(
    "select room_id,subnet_id,device_id,music_num,file_num,status,volume,audio_type,version,music_type,nuvo_ip,"
    "arylic_name,arylic_type,arylic_local,arylic_version,arylic_mac,arylic_ip,zone_no,zone_subnet_id,"
    "zone_device_id from tbl_project_audio order by room_id");

// What a dialog says after its button was pressed and its job ended.
template<typename Dialog>
QStringList press(Dialog &dialog, void (Dialog::*slot)())
{
    QSignalSpy said(&dialog, &MyDialog::signalsMessage);
    (dialog.*slot)();
    waitIdle(&dialog);
    return messages(said);
}

} // namespace

class TestHotelPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    std::unique_ptr<GeneralTemplate75> readPage(int type, const char *firmware = "Kez V1.04")
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        device->setReply(0xEFFD, QByteArray(firmware));
        device->setReply(0x000E, QByteArray("Gate"));
        device->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
        device->setReply(0x0010, QByteArray::fromHex("f8"));
        auto page = std::make_unique<GeneralTemplate75>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{0, QStringLiteral("Home")}, {3, QStringLiteral("Kitchen")},
                                           {5, QStringLiteral("Hall")}}));
    }

    void init()
    {
        for (const char *table : {"tbl_project_universal_switch", "tbl_project_audio"})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(QString::fromLatin1(table))));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void outdoorUnitIsItsRoomsOneSwitch()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(1,'Other',1,1,0,5,5),(2,'Old',1,2,0,5,3),(3,'Key',1,2,0,1,3)")));
        auto page = readPage(32871);
        QCOMPARE(page->rooms()->count(), 3);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
        PageFixture::pick(page->rooms(), 2);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Gate")),
                 (QStringList{"1-1 gave up the room Hall.", "Success!"}));
        // A room holds one unit: this unit's own row (id 2, its number and
        // the remark the app editor gave it, the comment not typed) leaves
        // the kitchen for the hall; the other unit's row there goes.
        QCOMPARE(rows(switches), QStringLiteral("2|Old|1|2|0|5|5\n3|Key|1|2|0|1|3"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select id from tbl_project_universal_switch where type=5")),
                 QStringLiteral("2"));
        PageFixture::pick(page->rooms(), 0);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Gate")), QStringList{"Success!"});
        QCOMPARE(rows(switches), QStringLiteral("3|Key|1|2|0|1|3"));

        // A remark the unit did not take leaves the project as it was.
        PageFixture::pick(page->rooms(), 1);
        device->setBehaviour(0x0010, SimDevice::Behaviour::Silent);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Gate")), QStringList{"Save Comment (Time Out)!"});
        QCOMPARE(rows(switches), QStringLiteral("3|Key|1|2|0|1|3"));
    }

    void audioPlayerIsItsRoomsOneAudioRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id) values(3,1,9),(5,1,2)")));
        auto page = readPage(32848);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Hall"));
        PageFixture::pick(page->rooms(), 1);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Music")),
                 (QStringList{"1-9 gave up the room Kitchen.", "Success!"}));
        // The kitchen plays one source: this player's own row (id 2, the app
        // editor's columns kept) leaves the hall for it; the other player's
        // row there goes.
        QCOMPARE(rows(audios), QStringLiteral("3|1|2|||||||||||||||||"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select id from tbl_project_audio")), QStringLiteral("2"));
    }

    void restoreGroupGate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("shown");
        QTest::newRow("32819 1.03") << 32819 << QByteArray("Kez V1.03") << false;
        QTest::newRow("32819 1.04") << 32819 << QByteArray("Kez V1.04") << true;
        QTest::newRow("32922 1.04") << 32922 << QByteArray("Kez V1.04") << true;
        QTest::newRow("32941 1.10") << 32941 << QByteArray("Kez V1.10") << true;
        QTest::newRow("32871 2.00") << 32871 << QByteArray("Kez V2.00") << false;
    }

    void restoreGroupGate()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(bool, shown);
        auto page = readPage(type, firmware.constData());
        QCOMPARE(page->restoreGroup()->isVisible(), shown);
        QCOMPARE(page->hasCardReaderRestore(), shown);
    }

    void verifyPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QList<QByteArray>>("sentContent");
        QTest::addColumn<QStringList>("said");
        const QString length = QStringLiteral("The length of password is 6 characters,please input again!");
        QTest::newRow("accepted") << "abc123" << hex("f8") << QList<QByteArray>{hex("680c616263313233")}
                                  << QStringList{"Success!"};
        QTest::newRow("refused") << "abc123" << hex("f5") << QList<QByteArray>{hex("680c616263313233")}
                                 << QStringList{"Failed To Verify Password!"};
        QTest::newRow("too short") << "abc12" << hex("f8") << QList<QByteArray>{} << QStringList{length};
        QTest::newRow("not ASCII") << QString::fromUtf8("abc12\xc3\xa9") << hex("f8") << QList<QByteArray>{}
                                   << QStringList{length};
    }

    void verifyPassword()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, status);
        QFETCH(QList<QByteArray>, sentContent);
        QFETCH(QStringList, said);
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32819, this);
        device->setResponder(0x2024, [status](const QByteArray &datagram) { return contentOf(datagram).left(2) + status; });
        RestorePasswordDlg dialog;
        dialog.setDeviceContext(1, 2, 32819, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        dialog.passwordField()->setText(password);
        QCOMPARE(press(dialog, &RestorePasswordDlg::pushButtonConfirm_clicked), said);
        QCOMPARE(sent(device, 0x2024), sentContent);
        for (const QByteArray &datagram : device->requests())
            QCOMPARE(uchar(datagram.at(16)), uchar(19));
    }

    void changePassword()
    {
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32819, this);
        device->setResponder(0x2024, [](const QByteArray &datagram) { return contentOf(datagram).left(2) + hex("f8"); });
        RestorePasswordModifyDlg dialog;
        dialog.setDeviceContext(1, 2, 32819, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        dialog.field(0)->setText(QStringLiteral("123456"));
        dialog.field(1)->setText(QStringLiteral("abcdef"));
        dialog.field(2)->setText(QStringLiteral("abcdeF"));
        QCOMPARE(press(dialog, &RestorePasswordModifyDlg::pushButtonOk_clicked),
                 QStringList{"The confirm password error!"});
        QVERIFY(device->requests().isEmpty());
        dialog.field(2)->setText(QStringLiteral("abcdef"));
        QCOMPARE(press(dialog, &RestorePasswordModifyDlg::pushButtonOk_clicked), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("680d313233343536616263646566")});
        QCOMPARE(uchar(device->requests().first().at(16)), uchar(25));
        // A silent unit times out.
        device->setBehaviour(0x2024, SimDevice::Behaviour::Silent);
        QCOMPARE(press(dialog, &RestorePasswordModifyDlg::pushButtonOk_clicked),
                 QStringList{"Change Password (Time Out)!"});
    }
};

QTEST_MAIN(TestHotelPages)
#include "tst_hotelpages.moc"
