// The serial converters' General pages against the simulated device: mode
// and brand codes both ways, the lists by firmware, the RS485 record's length
// by firmware, the UPB network ID, the console password and the serial flags
// word the window gets.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "serialgatewaypage.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::button;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

std::unique_ptr<SerialGatewayPage> makePage(const QString &name)
{
    if (name == QLatin1String("GeneralTemplate8"))
        return std::make_unique<GeneralTemplate8>();
    return std::make_unique<GeneralTemplate59>();
}

int typeOf(const QString &name)
{
    return name == QLatin1String("GeneralTemplate8") ? 32912 : 32952;
}

QStringList sent(const SimDevice *device)
{
    QStringList list;
    for (const QByteArray &request : device->requests()) {
        const quint16 operation = quint16(uchar(request.at(21)) << 8 | uchar(request.at(22)));
        list << QString::asprintf("%04X:", operation)
                    + QString::fromLatin1(request.mid(25, uchar(request.at(16)) - 11).toHex());
    }
    return list;
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class TestSerialGatewayPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    QByteArray rs232 = hex("00 03 05 00 01");
    QByteArray rs485 = hex("02 05 05 00 01 01 2c 05");
    QByteArray consoleReply = hex("81 f8 01 01 02 00 03 04");
    QByteArray networkReply = hex("64 07");

    void answer()
    {
        device->setResponder(0x201C, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            return sub == 0 ? rs232 : sub == 2 ? rs485 : QByteArray(1, char(sub));
        });
        device->setResponder(0x201A, [this](const QByteArray &request) {
            return uchar(request.at(25)) == 0x64 ? networkReply : QByteArray(1, request.at(25));
        });
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            return sub == 0x81 ? consoleReply : sub == 0x82 ? recordReply : QByteArray(1, char(sub)) + hex("f8");
        });
    }

    std::unique_ptr<SerialGatewayPage> readPage(const QString &name, const QByteArray &firmware)
    {
        device->setReply(0xEFFD, firmware);
        answer();
        auto page = makePage(name);
        page->setDeviceContext(1, 2, typeOf(name), QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    QByteArray recordReply = hex("82 f8");

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        for (const char *table : {"tbl_project_room", "tbl_project_audio"})
            QVERIFY(workDatabase.execDML(createTableStatement(QString::fromLatin1(table))));
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_room(room_id,room_name) values(3,'Kitchen'),(5,'Hall')")));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32912, this);
        device->setReply(0x000E, QByteArray("Gate"));
        device->setReply(0xF003, hex("0102030405060708"));
        rs232 = hex("00 03 05 00 01");
        rs485 = hex("02 05 05 00 01 01 2c 05");
        recordReply = hex("82 f8");
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // An RS232 mode code as each page reads it, and an item as it is sent.
    void rs232Codes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("request");
        QTest::newRow("8: 6 is the video matrix, index 4 sends 6")
            << "GeneralTemplate8" << 6 << "HDBASET VIDEO MATRIX" << 4 << "201C:0106090001";
        QTest::newRow("8: 9 is the amplifier, index 5 sends 9")
            << "GeneralTemplate8" << 9 << "4ZONE AMPLIFIER" << 5 << "201C:0109090001";
        QTest::newRow("8: 10 is no mode here") << "GeneralTemplate8" << 10 << "Invalid" << 3 << "201C:0103050001";
        QTest::newRow("59: 10 is C-Bus, index 2 sends 10")
            << "GeneralTemplate59" << 10 << "CLIPSAL C-BUS" << 2 << "201C:010a050001";
        QTest::newRow("59: 1 is no mode here") << "GeneralTemplate59" << 1 << "Invalid" << 1 << "201C:0103050001";
    }

    void rs232Codes()
    {
        QFETCH(QString, page);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(int, chosen);
        QFETCH(QString, request);
        rs232 = QByteArray(1, '\0') + QByteArray(1, char(code)) + hex("05 00 01");
        auto read = readPage(page, "Kez V2.05");
        QCOMPARE(read->rs232Mode()->currentText(), shown);
        read->rs232Mode()->QComboBox::setCurrentIndex(chosen);
        device->clearRequests();
        button(read.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(read.get()));
        QCOMPARE(sent(device).first(), request);
    }

    // The converter's lists follow its firmware, items kept in code order
    // when the page moves between devices.
    void listsByFirmware()
    {
        auto page = readPage("GeneralTemplate8", "Kez V1.01");
        QCOMPARE(page->rs232Mode()->count(), 5);
        QCOMPARE(page->brandCombo()->count(), 5);
        device->setReply(0xEFFD, QByteArray("Kez V1.03"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->brandCombo()->count(), 10);
        QCOMPARE(page->rs232Mode()->count(), 5);
        device->setReply(0xEFFD, QByteArray("Kez V1.16"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->rs232Mode()->count(), 6);
        QCOMPARE(items(page->brandCombo()).mid(10),
                 (QStringList{"Daikin Altherma HPC", "SUMSUNG-MIM-B19N", "Carrier Thermostat", "York Thermostat",
                              "SABIANA", "Vaillant-aro-VAIR-pro", "Midea GW MOD"}));
        device->setReply(0xEFFD, QByteArray("Kez V1.04"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->brandCombo()->count(), 11);
        QCOMPARE(page->rs232Mode()->itemText(5), QStringLiteral("4ZONE AMPLIFIER"));
    }

    // The RS485 record: the meter's brand byte only from 1.02; 300 ms as 01 2C;
    // the window learns the meter only where the device has it.
    void rs485RecordByFirmware_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("request");
        QTest::addColumn<uint>("flags");
        // RS232 "Convert" is bit 0 on both.
        QTest::newRow("1.01") << QByteArray("Kez V1.01") << "201C:030505000101f4" << 1u;
        QTest::newRow("1.02") << QByteArray("Kez V1.02") << "201C:030505000101f405" << 5u;
    }

    void rs485RecordByFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, request);
        QFETCH(uint, flags);
        device->setReply(0xEFFD, firmware);
        answer();
        GeneralTemplate8 page;
        page.setDeviceContext(1, 2, 32912, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy tabs(&page, &MyDialog::tabWidgetChanged);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(1).at(2).toInt(), 2);
        QCOMPARE(tabs.at(1).at(3).toUInt(), flags);
        QCOMPARE(page.waitingTime()->text(), QStringLiteral("300"));
        page.meterButton()->click();
        page.waitingTime()->setText(QStringLiteral("500"));
        device->clearRequests();
        button(&page, "RS485 Parameter")->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device), QStringList{request});
    }

    // UPB: the network ID follows the RS232 record; without its answer the
    // save fails and the window learns nothing.
    void upbNetworkId()
    {
        rs232 = hex("00 01 04 00 01");
        auto page = readPage("GeneralTemplate8", "Kez V2.05");
        QCOMPARE(page->networkIdEdit()->text(), QStringLiteral("7"));
        QVERIFY(page->networkIdEdit()->isVisible());
        QSignalSpy tabs(page.get(), &MyDialog::tabWidgetChanged);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), (QStringList{"201C:0101040001", "201A:6507"}));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(tabs.size(), 1);
        device->setBehaviour(0x201A, SimDevice::Behaviour::Silent);
        said.clear();
        tabs.clear();
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Save Network ID (Time Out)!"});
        QCOMPARE(tabs.size(), 0);
        page->networkIdEdit()->clear();
        said.clear();
        button(page.get(), "RS232 Parameter")->click();
        QCOMPARE(messages(said), QStringList{"Please input network id!"});
    }

    // The console's password goes after its record, and only after the
    // record was taken; only four printable characters are sent.
    void consolePassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("said");
        const QString record = QStringLiteral("2024:82010102000304");
        QTest::newRow("none") << "" << hex("82f8") << QStringList{record} << QStringList{"Success!"};
        QTest::newRow("1234") << "1234" << hex("82f8") << QStringList{record, "2024:8331323334"}
                              << QStringList{"Success!"};
        QTest::newRow("record refused") << "1234" << hex("82f5") << QStringList{record}
                                        << QStringList{"Failed To Save Console Setting!"};
        QTest::newRow("three") << "123" << hex("82f8") << QStringList()
                               << QStringList{"The length of password is 4 characters!"};
        QTest::newRow("not ASCII") << "12\u00e934" << hex("82f8") << QStringList{record, "2024:8331323334"}
                                   << QStringList{"Success!"};
    }

    void consolePassword()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, said);
        recordReply = record;
        auto page = readPage("GeneralTemplate59", "Kez V1.00");
        // Typed key by key, as a person would.
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(page->consolePassword(), &press);
        }
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Console Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), requests);
        QCOMPARE(messages(spoken), said);
    }

    // Jablotron on RS485 shows the console; each port's help icon tells its
    // text, titled with the device.
    void consoleShownAndHelp()
    {
        rs485 = hex("02 07 05 00 01 00 02 03");
        auto page = readPage("GeneralTemplate59", "Kez V1.00");
        QVERIFY(page->consoleGroup()->isVisible());
        QCOMPARE(PageFixture::edits(page.get(), "Console Setting").at(0)->text(), QStringLiteral("1"));
        const QList<QLabel *> icons = page->findChildren<QLabel *>();
        QStringList texts;
        for (QLabel *icon : icons) {
            if (icon->width() != 24 || icon->pixmap() == nullptr)
                continue;
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                              Qt::NoModifier);
            QApplication::sendEvent(icon, &press);
        }
        for (const UserPrompt::Request &asked : UserPrompt::asked()) {
            QCOMPARE(asked.title, QStringLiteral("1-2-X"));
            texts << asked.text;
        }
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.contains(SerialGatewayPage::rs232HelpText()));
        QVERIFY(texts.contains(SerialGatewayPage::rs485HelpText()));
        QVERIFY(SerialGatewayPage::rs232HelpText().startsWith(
            QStringLiteral("You can set it as UPB,Cool Master,or Convert Funcation.\r\n\nUPB\r\n")));
        QVERIFY(SerialGatewayPage::rs232HelpText().contains(QStringLiteral("to 70%")));
        QVERIFY(SerialGatewayPage::rs232HelpText().contains(QStringLiteral("PRM3: 70,PRM4: 0\r\n\n")));
    }

    // The amplifier's zone takes a room of its own: the room's other audio
    // source goes, "N/A" takes the zone out.
    void amplifierZoneRoom()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        rs232 = hex("00 09 09 00 01");
        auto page = readPage("GeneralTemplate8", "Kez V2.05");
        page->zoneCombo()->QComboBox::setCurrentIndex(1);
        page->roomCombo()->QComboBox::setCurrentIndex(page->roomCombo()->findText(QStringLiteral("Kitchen")));
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::sqliteRows(
                     QStringLiteral("select room_id,zone_no,zone_subnet_id,zone_device_id from tbl_project_audio")),
                 QStringLiteral("3|2|1|2"));
        page->zoneCombo()->QComboBox::setCurrentIndex(0);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("N/A"));
        page->zoneCombo()->QComboBox::setCurrentIndex(1);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("Kitchen"));
        page->roomCombo()->QComboBox::setCurrentIndex(0);
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_audio")), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestSerialGatewayPages)
#include "tst_serialgatewaypages.moc"
