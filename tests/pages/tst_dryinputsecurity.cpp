// The security pages of dry contacts and motion sensors against the simulated
// device: the records both ways, what each request carries (literal bytes),
// the homepage sensor row read back with sqlite3, and the live status text of
// the digital input status dialog.
#include "broadcastsocket.h"
#include "busframes.h"
#include "buspeer.h"
#include "choicereach.h"
#include "cppsqlite3db.h"
#include "digitalinputdialogs.h"
#include "dryinputsecuritypage.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using Setting = DryInputSecurityPage::Setting;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QString hexOf(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' '));
}

QStringList sent(const SimDevice *device, quint16 operation)
{
    return BusPeer::contentsHex(*device, operation);
}

QString sensorRows()
{
    return TestEnv::sqliteSays(workDatabase.databaseName(),
                               QStringLiteral("select room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
                                              "sensor_type,condition,icon_name from tbl_project_sensor order by "
                                              "channel"));
}

// The homepage rows whole, as sqlite3 dumps them.
QString sensorDump()
{
    return TestEnv::sqliteSays(workDatabase.databaseName(), QStringLiteral(".dump tbl_project_sensor"));
}

Setting setting(bool enabled, bool normallyOpen, int subnet, int device, int area, int zone, int modes, int delay)
{
    return Setting{enabled, normallyOpen, subnet, device, area, zone, modes, delay};
}

// A comment field as the devices send it: text, then 0xFF to 20 bytes.
QByteArray commentField(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

} // namespace

Q_DECLARE_METATYPE(DryInputSecurityPage::Setting)

class TestDryInputSecurity : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Page>
    std::unique_ptr<Page> open(int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Inputs"), QStringLiteral("DI"), QString());
        page->show();
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // A motion sensor's page (its contacts and the sensor), or an input module's.
    std::unique_ptr<DryInputSecurityPage> openInputs(bool motion)
    {
        if (!motion)
            return open<DryInputSecurityTemplate0>(118);
        device->setReply(0xEFFD, QByteArray("MS V1.15"));
        return open<DryInputSecurityTemplate1>(32944);
    }

    static QStringList rowTexts(QTableWidget *table, int row)
    {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->QTableWidget::item(row, column)->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // The tool's own address, as the settings give it.
        subId = QStringLiteral("1");
        devId = QStringLiteral("254");
    }

    void init()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_sensor")));
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 118, this);
        device->setReply(0xEFFD, QByteArray("DI V3.06"));
        // Four contacts: trigger conditions 1 0 2 1, status 0 1 1 2.
        device->setReply(0x012C, bytes("f8 04 01 00 02 01 00 01 01 02"));
        device->setResponder(0xD210, [](const QByteArray &request) {
            const int number = uchar(request.at(25));
            return bytes("f8") + request.mid(25, 2) + commentField("Door " + QByteArray::number(number));
        });
        // Contact k - 1 enabled, Connect/NC, module 1/100 area 3, Gas.
        device->setResponder(0x0124, [](const QByteArray &request) {
            return bytes("f8") + request.at(25) + bytes("f8 00 01 64 03 02 00 00");
        });
        for (quint16 write : {0xD220, 0x0126, 0xDB08})
            device->setReply(write, write == 0xDB08 ? bytes("00 f8") : bytes("f8"));
        device->setResponder(0xDB0A, [](const QByteArray &request) {
            return commentField("Sensor " + QByteArray::number(uchar(request.at(25))));
        });
        // Enabled, Disconnect/NO, module 1/100 area 2, security mode Away, delay 2X.
        device->setResponder(0xDB06, [](const QByteArray &request) {
            return request.mid(25, 1) + bytes("01 01 64 02 00 02 82");
        });
        device->setResponder(0xDB04, [](const QByteArray &request) { return request.mid(25, 1) + bytes("f8"); });
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // The setting records of both kinds: inputs to bytes, and back.
    void records_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("motion");
        QTest::addColumn<Setting>("input");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("roundTrip");
        QTest::newRow("contact NO, modes, delay 2X")
            << 0 << 1 << false << setting(true, true, 1, 100, 3, 0, 0x06, 0x82) << "01 f8 01 01 64 03 00 06 82" << true;
        QTest::newRow("contact NC, Gas") << 0 << 2 << false << setting(true, false, 10, 20, 8, 2, 0, 0)
                                         << "02 f8 00 0a 14 08 02 00 00" << true;
        QTest::newRow("contact disabled") << 0 << 0 << false << setting(false, true, 1, 2, 1, 1, 0, 0)
                                          << "00 f5 02 01 02 01 01 00 00" << true;
        QTest::newRow("sensor contact NO") << 1 << 0 << false << setting(true, true, 1, 100, 2, 0, 0x11, 0x84)
                                           << "00 01 01 64 02 00 11 84 00" << true;
        QTest::newRow("sensor contact NC") << 1 << 1 << false << setting(true, false, 1, 100, 2, 16, 0, 0)
                                           << "01 02 01 64 02 10 00 00 00" << true;
        QTest::newRow("motion sensor is always NC") << 1 << 2 << true << setting(true, true, 3, 4, 5, 4, 0, 0)
                                                    << "02 02 03 04 05 04 00 00 00" << false;
        QTest::newRow("sensor disabled") << 1 << 2 << true << setting(false, true, 3, 4, 5, 8, 0, 0)
                                         << "02 00 03 04 05 08 00 00 00" << true;
    }

    void records()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(bool, motion);
        QFETCH(Setting, input);
        QFETCH(QString, record);
        QFETCH(bool, roundTrip);
        const QByteArray written = kind == 0 ? DryInputSecurityTemplate0::settingRecord(index, input)
                                             : DryInputSecurityTemplate1::settingRecord(index, motion, input);
        QCOMPARE(hexOf(written), record);
        // A read reply carries the same fields (the motion sensor's without the trailing byte).
        Setting decoded;
        const bool read = kind == 0 ? DryInputSecurityTemplate0::settingFromReply(written, index, decoded)
                                    : DryInputSecurityTemplate1::settingFromReply(written.mid(1, 7), decoded);
        QVERIFY(read);
        if (roundTrip)
            QVERIFY(decoded == input);
        QVERIFY(!DryInputSecurityTemplate0::settingFromReply(bytes("01 f8 01 01 64 03 00 06"), 1, decoded));
        QVERIFY(!DryInputSecurityTemplate0::settingFromReply(bytes("02 f8 01 01 64 03 00 06 82"), 1, decoded));
    }

    // A read device reads contact comments as N + k - 1 and settings as k - 1,
    // shows the live state, and a save writes only what changed.
    void contactsReadAndSave()
    {
        auto page = open<DryInputSecurityTemplate0>(118);
        QVERIFY(page);
        QCOMPARE(DryInputSecurityTemplate0::statusText(bytes("04 01 00 02 01 00 01 01 02")),
                 QStringLiteral("Dry Contact 1,Trigger Condition:Disconnect,Status:Connect\r\n"
                                "Dry Contact 2,Trigger Condition:Connect,Status:Disconnect\r\n"
                                "Dry Contact 3,Trigger Condition:Disable,Status:Disconnect\r\n"
                                "Dry Contact 4,Trigger Condition:Disconnect,Status:Disable\r\n"));
        QVERIFY(page->statusTextEdit->toPlainText().contains(
            QStringLiteral("Dry Contact 2,Trigger Condition:Connect,Status:Disconnect")));
        QCOMPARE(page->sensorTableWidget->rowCount(), 4);
        QCOMPARE(rowTexts(page->sensorTableWidget, 1), (QStringList{"2", "Dry Contact 2", "Door 5"}));
        QCOMPARE(sent(device, 0xD210), (QStringList{"04 00", "05 00", "06 00", "07 00"}));
        QCOMPARE(sent(device, 0x0124), QStringList{"00"});
        QVERIFY(page->connectRadio->isChecked());
        QCOMPARE(page->moduleDeviceEdit->text(), QStringLiteral("100"));
        QCOMPARE(page->areaCombo->currentIndex(), 2);
        QVERIFY(page->zoneRadios[DryInputSecurityPage::Gas]->isChecked());

        device->clearRequests();
        page->sensorTableWidgetItemClicked(page->sensorTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0124), QStringList{"01"});

        // Into security mode, Night and Day, delay 4X, on the homepage.
        device->clearRequests();
        PageFixture::typeInto(page->commentEdit, QStringLiteral("Back door"));
        PageFixture::pick(page->modeCombo, 1);
        PageFixture::clickBox(page->modeBoxes[2]);
        PageFixture::clickBox(page->modeBoxes[4]);
        PageFixture::clickBox(page->checkBoxDelay);
        PageFixture::clickBox(page->multiplierRadios[2]);
        PageFixture::clickBox(page->disconnectRadio);
        PageFixture::clickBox(page->homepageCheckBox);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xD220), QStringList{"05 00 " + hexOf("Back door") + QString(" 00").repeated(11)});
        QCOMPARE(sent(device, 0x0126), QStringList{"01 f8 01 01 64 03 00 14 84"});
        QCOMPARE(device->requestCount(0x012C), 1);
        QCOMPARE(page->sensorTableWidget->item(1, 2)->text(), QStringLiteral("Back door"));
        QCOMPARE(sensorRows(), QStringLiteral("0|1|1|2|2|Back door|2|1|sensor_01"));

        // Security off: trigger 2, the row goes and the box is unchecked.
        device->clearRequests();
        PageFixture::clickBox(page->checkBoxSecurity);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xD220), QStringList());
        QCOMPARE(sent(device, 0x0126), QStringList{"01 f5 02 01 64 03 00 14 84"});
        QCOMPARE(sensorRows(), QString());
        QVERIFY(!page->homepageCheckBox->isChecked());

        // A comment typed away and back to what it showed is the user's: it goes out.
        device->clearRequests();
        PageFixture::typeInto(page->commentEdit, QStringLiteral("Back"));
        PageFixture::typeInto(page->commentEdit, QStringLiteral("Back door"));
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xD220), QStringList{"05 00 " + hexOf("Back door") + QString(" 00").repeated(11)});
    }

    // The contacts stand by their place: each header press says the list
    // does not sort and leaves its order, and the Save of the contact picked
    // goes under its number.
    void headerPressesKeepTheContactPicked()
    {
        auto page = open<DryInputSecurityTemplate0>(118);
        QVERIFY(page);
        ThreadTableWidget *list = page->sensorTableWidget;
        PageFixture::clickCell(list, 1, 0);
        QVERIFY(waitIdle(page.get()));
        const QString refused = QStringLiteral("The tableWidget doesn't support sorting!");
        QCOMPARE(PageFixture::pressHeader(list, 0, 2), (QStringList{refused, refused}));
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(list->QTableWidget::item(row, 0)->text(), QString::number(row + 1));
        QCOMPARE(list->currentRow(), 1);
        device->clearRequests();
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0126).size(), 1);
        QVERIFY2(sent(device, 0x0126).value(0).startsWith(QLatin1String("01 ")),
                 qPrintable(sent(device, 0x0126).value(0)));
    }

    // The homepage row as the app editor leaves it (id and sensor number not
    // the lowest free, its condition, icon and remark, also a kind other
    // than a dry-contact zone) stays byte for byte through a read and an
    // untouched Save; a touched comment changes only the remark, in place.
    void homepageRowKeptInPlace_data()
    {
        QTest::addColumn<int>("sensorType");
        QTest::newRow("dry-contact zone") << 2;
        QTest::newRow("another kind") << 1;
    }

    void homepageRowKeptInPlace()
    {
        QFETCH(int, sensorType);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
            "sensor_type,condition,icon_name) values(12,0,4,1,2,1,'Front door',?,7,'sensor_09')"), {sensorType}));
        const QString seeded = sensorDump();
        auto page = open<DryInputSecurityTemplate0>(118);
        QVERIFY(page);
        QVERIFY(page->homepageCheckBox->isChecked());
        QCOMPARE(sensorDump(), seeded);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sensorDump(), seeded);

        PageFixture::typeInto(page->commentEdit, QStringLiteral("Front gate"));
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(TestEnv::sqliteSays(workDatabase.databaseName(),
                                     QStringLiteral("select id,room_id,sensor_id,channel,sensor_remark,sensor_type,"
                                                    "condition,icon_name from tbl_project_sensor")),
                 QStringLiteral("12|0|4|1|Front gate|%1|7|sensor_09").arg(sensorType));
    }

    // Two homepage rows of one contact: a Save that would write the row (an
    // untick would take both, a comment goes into one) is refused before
    // anything is sent, naming them; one that changes nothing of the row
    // (the mode alone) goes out and leaves both as they stand. The
    // contact's room row beside them is another place, not named.
    void twoRowsOfOneContactRefused_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QStringList>("says");
        const QStringList refused{"Nothing was saved: the project holds tbl_project_sensor rows 12, 13 of one thing."};
        QTest::newRow("homepage unticked") << 0 << refused;
        QTest::newRow("comment typed") << 1 << refused;
        QTest::newRow("mode picked") << 2 << QStringList{"Success!"};
    }

    void twoRowsOfOneContactRefused()
    {
        QFETCH(int, edit);
        QFETCH(QStringList, says);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
            "sensor_type,condition,icon_name) values(12,0,4,1,2,1,'Front door',2,7,'sensor_09'),"
            "(13,0,5,1,2,1,'Front door tile',2,7,'sensor_02'),(14,4,6,1,2,1,'Porch',2,1,'sensor_03')")));
        const QString seeded = sensorDump();
        auto page = open<DryInputSecurityTemplate0>(118);
        QVERIFY(page);
        QVERIFY(page->homepageCheckBox->isChecked());
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        if (edit == 0)
            PageFixture::clickBox(page->homepageCheckBox);
        else if (edit == 1)
            PageFixture::typeInto(page->commentEdit, QStringLiteral("Back door"));
        else
            PageFixture::pick(page->modeCombo, page->modeCombo->currentIndex() == 1 ? 0 : 1);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), says);
        QCOMPARE(sent(device, 0x0126).size(), edit == 2 ? 1 : 0);
        QCOMPARE(sensorDump(), seeded);
    }

    // The homepage and a room are two places: the app editor's room row of
    // a contact (room 4) is never the homepage row. The box shows the
    // homepage row alone; a tick adds it beside the room row, an untick or
    // security turned off takes it alone, a typed comment renames it alone,
    // and every Save goes out; the room row stays as the app editor left it.
    void homepageAndRoomAreTwoPlaces_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<bool>("homepageRow");
        QTest::addColumn<int>("edit");   // 0 none, 1 the box clicked, 2 a comment typed, 3 security off
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("rows");
        const QString room = QStringLiteral("8013|4|73|1|Porch|2|1|sensor_02");
        const QString homepage = QStringLiteral("8002|0|72|1|Front door|2|0|sensor_05");
        const QString both = homepage + QLatin1Char('\n') + room;
        QTest::newRow("room row alone, untouched") << false << false << 0 << false << room;
        QTest::newRow("room row alone, ticked")
            << false << false << 1 << false << room + QStringLiteral("\n8014|0|1|1|Door 4|2|0|sensor_01");
        QTest::newRow("room row alone, comment typed") << false << false << 2 << false << room;
        QTest::newRow("room row alone, security off") << false << false << 3 << false << room;
        QTest::newRow("both, untouched") << false << true << 0 << true << both;
        QTest::newRow("both, unticked") << false << true << 1 << true << room;
        QTest::newRow("both, comment typed")
            << false << true << 2 << true << QStringLiteral("8002|0|72|1|Back door|2|0|sensor_05\n") + room;
        QTest::newRow("both, security off") << false << true << 3 << true << room;
        // The lone motion sensor: homepage channel 3.
        const QString sensorRoom = QStringLiteral("8013|4|73|3|Porch|2|1|sensor_02");
        QTest::newRow("motion sensor, room row alone, ticked")
            << true << false << 1 << false << sensorRoom + QStringLiteral("\n8014|0|1|3|Sensor 2|1|1|sensor_01");
        QTest::newRow("motion sensor, both, unticked") << true << true << 1 << true << sensorRoom;
    }

    void homepageAndRoomAreTwoPlaces()
    {
        QFETCH(bool, motion);
        QFETCH(bool, homepageRow);
        QFETCH(int, edit);
        QFETCH(bool, ticked);
        QFETCH(QString, rows);
        const int channel = motion ? 3 : 1;
        const QString insert = QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,"
                                              "channel,sensor_remark,sensor_type,condition,icon_name) ");
        QVERIFY(workDatabase.execDML(insert + "values(8013,4,73,1,2,?,'Porch',2,1,'sensor_02')", {channel}));
        if (homepageRow)
            QVERIFY(workDatabase.execDML(insert + "values(8002,0,72,1,2,?,'Front door',2,0,'sensor_05')", {channel}));
        std::unique_ptr<DryInputSecurityPage> page;
        if (motion) {
            device->setReply(0xEFFD, QByteArray("MS V1.14"));
            page = open<DryInputSecurityTemplate1>(32944);
        } else {
            page = open<DryInputSecurityTemplate0>(118);
        }
        QVERIFY(page);
        QCOMPARE(page->homepageCheckBox->isChecked(), ticked);
        device->clearRequests();
        if (edit == 1)
            PageFixture::clickBox(page->homepageCheckBox);
        else if (edit == 2)
            PageFixture::typeInto(page->commentEdit, QStringLiteral("Back door"));
        else if (edit == 3)
            PageFixture::clickBox(page->checkBoxSecurity);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, motion ? 0xDB04 : 0x0126).size(), 1);
        QCOMPARE(TestEnv::sqliteSays(workDatabase.databaseName(),
                                     QStringLiteral("select id,room_id,sensor_id,channel,sensor_remark,sensor_type,"
                                                    "condition,icon_name from tbl_project_sensor order by id")),
                 rows);
        // Ticked after the Save exactly while a homepage row stands.
        QCOMPARE(page->homepageCheckBox->isChecked(),
                 rows.contains(QRegularExpression(QStringLiteral("(^|\n)\\d+\\|0\\|"))));
    }

    // A contact whose security the device holds off (F5) or as neither on
    // nor off (FF, 00) keeps the app editor's homepage row through its read,
    // whether by the page's read or a row click, and an untouched Save, which
    // sends the enable byte as held; the user's untick then takes it away.
    void homepageRowOfAnInputHeldOff_data()
    {
        QTest::addColumn<int>("contact");
        QTest::addColumn<QString>("enable");
        QTest::newRow("F5 read") << 1 << "f5";
        QTest::newRow("FF clicked") << 2 << "ff";
        QTest::newRow("00 clicked") << 2 << "00";
    }

    void homepageRowOfAnInputHeldOff()
    {
        QFETCH(int, contact);
        QFETCH(QString, enable);
        const QByteArray held = bytes(qPrintable(enable + " 02 01 64 03 02 00 00"));
        device->setResponder(0x0124, [held](const QByteArray &request) { return bytes("f8") + request.at(25) + held; });
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,"
                           "sensor_remark,sensor_type,condition,icon_name) values(12,0,4,1,2,?,'Front door',2,7,"
                           "'sensor_09')"),
            {contact}));
        const QString seeded = sensorDump();
        auto page = open<DryInputSecurityTemplate0>(118);
        QVERIFY(page);
        if (contact != 1) {
            page->sensorTableWidgetItemClicked(page->sensorTableWidget->item(contact - 1, 0));
            QVERIFY(waitIdle(page.get()));
        }
        QCOMPARE(sensorDump(), seeded);
        QVERIFY(!page->checkBoxSecurity->isChecked());
        QVERIFY(page->homepageCheckBox->isChecked());
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x0126), QStringList{QStringLiteral("%1 ").arg(contact - 1, 2, 10, QLatin1Char('0'))
                                                   + hexOf(held)});
        QCOMPARE(sensorDump(), seeded);
        QVERIFY(page->homepageCheckBox->isChecked());

        PageFixture::clickBox(page->homepageCheckBox);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(sensorRows(), QString());
        QVERIFY(!page->homepageCheckBox->isChecked());
    }

    // "Add To Homepage" ticked on an input whose security the device holds
    // off, beside its room row, and saved: the setting goes out as held,
    // "Success!" says only that, no homepage row is written, and the box is
    // clear again; saved once more untouched, it stays so.
    void homepageTickOverSecurityOff_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::newRow("dry contact") << false;
        QTest::newRow("motion sensor") << true;
    }

    void homepageTickOverSecurityOff()
    {
        QFETCH(bool, motion);
        const int channel = motion ? 3 : 1;
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,"
                                                    "device_id,channel,sensor_remark,sensor_type,condition,icon_name) "
                                                    "values(8013,4,73,1,2,?,'Porch',2,1,'sensor_02')"),
                                     {channel}));
        const QString seeded = sensorDump();
        std::unique_ptr<DryInputSecurityPage> page;
        if (motion) {
            device->setReply(0xEFFD, QByteArray("MS V1.14"));
            device->setResponder(0xDB06, [](const QByteArray &request) {
                return request.mid(25, 1) + bytes("00 01 64 02 00 02 82");
            });
            page = open<DryInputSecurityTemplate1>(32944);
        } else {
            device->setResponder(0x0124, [](const QByteArray &request) {
                return bytes("f8") + request.at(25) + bytes("f5 02 01 64 03 02 00 00");
            });
            page = open<DryInputSecurityTemplate0>(118);
        }
        QVERIFY(page);
        QVERIFY(!page->checkBoxSecurity->isChecked());
        QVERIFY(!page->homepageCheckBox->isChecked());
        PageFixture::clickBox(page->homepageCheckBox);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, motion ? 0xDB04 : 0x0126).size(), 1);
        QCOMPARE(sensorDump(), seeded);
        QVERIFY(!page->homepageCheckBox->isChecked());

        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(sensorDump(), seeded);
        QVERIFY(!page->homepageCheckBox->isChecked());
    }

    // The save's checks, in their order, and what a failure leaves.
    void contactFailures()
    {
        // A setting reply for another contact is a refusal, and that form is not saved.
        device->setResponder(0x0124, [](const QByteArray &) { return bytes("f8 03 f8 00 01 64 03 02 00 00"); });
        auto page = std::make_unique<DryInputSecurityTemplate0>();
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        page->setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        page->pushButtonSecurity_clicked();
        QCOMPARE(messages(told), (QStringList{"Failed To Get 1th Security Setting!", DevicePage::notReadYet}));

        device->setResponder(0x0124, [](const QByteArray &request) {
            return bytes("f8") + request.at(25) + bytes("00 01 01 64 00 00 00 00");
        });
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        // Area 0, which no item names, is said as read; untouched, the
        // setting goes back as the device holds it.
        QCOMPARE(page->areaCombo->currentIndex(), -1);
        device->clearRequests();
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0126), QStringList{"00 00 01 01 64 00 00 00 00"});
        told.clear();
        // A mode combo that shows nothing: a touched mode needs a choice.
        PageFixture::clickBox(page->checkBoxSecurity);
        PageFixture::pick(page->areaCombo, 0);
        page->modeCombo->setCurrentIndex(-1);
        PageFixture::clickBox(page->modeBoxes[0]);
        page->pushButtonSecurity_clicked();
        PageFixture::pick(page->modeCombo, 0);
        PageFixture::clickBox(page->homepageCheckBox);
        PageFixture::typeInto(page->commentEdit, QString());
        page->pushButtonSecurity_clicked();
        QCOMPARE(messages(told),
                 (QStringList{"Please select mode!", "The comment can not be empty!"}));

        // The project refuses the row: the device took the setting, the user hears the project failed.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_project_sensor begin select raise(abort,'refused'); end")));
        page->commentEdit->setText(QStringLiteral("Door 4"));
        told.clear();
        device->clearRequests();
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        // "24 Hours Active Zone" picked with Fire shown: zone type 1; the
        // modes it hides go out as its code, the delay untouched as held.
        QCOMPARE(sent(device, 0x0126), QStringList{"00 f8 01 01 64 01 01 00 00"});
        QCOMPARE(messages(told),
                 QStringList{"The security setting was saved, but the project could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_project_sensor")), QString());
    }

    // An input's comment that comes short or not at all, after others came:
    // the table shows none of the inputs, as when the first one fails, and
    // the Save sends nothing.
    void cutInputListShowsNone_data()
    {
        QTest::addColumn<bool>("motion");
        // The comment's key byte of the record that fails.
        QTest::addColumn<int>("cutKey");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("said");
        QTest::newRow("contact 2 short") << false << 5 << false << "Failed To Get 2th Comment!";
        QTest::newRow("contact 4 silent") << false << 7 << true << "Get 4th Comment (Time Out)!";
        QTest::newRow("dry contact 2 silent") << true << 1 << true << "Get 2th Comment (Time Out)!";
        QTest::newRow("motion sensor short") << true << 2 << false << "Failed To Get 3th Comment!";
    }

    void cutInputListShowsNone()
    {
        QFETCH(bool, motion);
        QFETCH(int, cutKey);
        QFETCH(bool, silent);
        QFETCH(QString, said);
        auto page = openInputs(motion);
        QVERIFY(page);
        QCOMPARE(page->sensorTableWidget->rowCount(), motion ? 3 : 4);
        const quint16 operation = motion ? 0xDB0A : 0xD210;
        if (silent) {
            device->setSilentWhen(operation, [cutKey](const QByteArray &content) {
                return !content.isEmpty() && uchar(content.at(0)) == cutKey;
            });
        } else if (motion) {
            device->setResponder(0xDB0A, [cutKey](const QByteArray &request) {
                const int key = uchar(request.at(25));
                return commentField("Sensor " + QByteArray::number(key)).left(key == cutKey ? 7 : 20);
            });
        } else {
            device->setResponder(0xD210, [cutKey](const QByteArray &request) {
                const int key = uchar(request.at(25));
                const QByteArray whole = bytes("f8") + request.mid(25, 2) + commentField("Door " + QByteArray::number(key));
                return key == cutKey ? whole.left(8) : whole;
            });
        }
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{said});
        QCOMPARE(page->sensorTableWidget->rowCount(), 0);
        QCOMPARE(page->commentEdit->text(), QString());
        told.clear();
        device->clearRequests();
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{DevicePage::notReadYet});
        QCOMPARE(device->requests().size(), 0);
    }

    // An input picked whose setting read fails shows nothing of the input
    // read before: every setting control empty and disabled, the Save refused.
    void failedPickShowsNothing_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<int>("behaviour");   // -1: a reply one byte short
        QTest::addColumn<QString>("said");
        using B = SimDevice::Behaviour;
        QTest::newRow("contact silent") << false << int(B::Silent) << "Get 3th Security Setting (Time Out)!";
        QTest::newRow("contact short") << false << -1 << "Failed To Get 3th Security Setting!";
        QTest::newRow("contact another device") << false << int(B::WrongSource)
                                                << "Get 3th Security Setting (Time Out)!";
        QTest::newRow("contact refused") << false << int(B::Refuse) << "Failed To Get 3th Security Setting!";
        QTest::newRow("sensor silent") << true << int(B::Silent) << "Get 2th Security Setting (Time Out)!";
        QTest::newRow("sensor short") << true << -1 << "Failed To Get 2th Security Setting!";
    }

    void failedPickShowsNothing()
    {
        QFETCH(bool, motion);
        QFETCH(int, behaviour);
        QFETCH(QString, said);
        std::unique_ptr<DryInputSecurityPage> page = openInputs(motion);
        QVERIFY(page);
        // The first input read well: its setting shown.
        QCOMPARE(page->moduleDeviceEdit->text(), QStringLiteral("100"));
        QVERIFY(page->checkBoxSecurity->isChecked());
        const quint16 read = motion ? 0xDB06 : 0x0124;
        // The reply as init gives it, one byte short when cut.
        const auto reply = [motion](bool cut) {
            return [motion, cut](const QByteArray &request) {
                const QByteArray whole = motion ? request.mid(25, 1) + bytes("01 01 64 02 00 02 82")
                                                : bytes("f8") + request.at(25) + bytes("f8 00 01 64 03 02 00 00");
                return cut ? whole.chopped(1) : whole;
            };
        };
        if (behaviour >= 0)
            device->setBehaviour(read, SimDevice::Behaviour(behaviour));
        else
            device->setResponder(read, reply(true));
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        const int row = motion ? 1 : 2;
        page->sensorTableWidgetItemClicked(page->sensorTableWidget->item(row, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{said});
        QCOMPARE(page->sensorLabel->text(), motion ? QStringLiteral("Dry Contact 2") : QStringLiteral("Dry Contact 3"));
        QCOMPARE(page->moduleSubnetEdit->text(), QString());
        QCOMPARE(page->moduleDeviceEdit->text(), QString());
        QCOMPARE(page->areaCombo->currentIndex(), -1);
        QCOMPARE(page->modeCombo->currentIndex(), -1);
        QList<QAbstractButton *> boxes{page->checkBoxSecurity, page->disconnectRadio, page->connectRadio,
                                       page->checkBoxDelay, page->homepageCheckBox};
        for (int i = 0; i < 5; ++i)
            boxes << page->zoneRadios[i] << page->modeBoxes[i];
        for (QAbstractButton *radio : page->multiplierRadios)
            boxes << radio;
        for (QAbstractButton *box : qAsConst(boxes)) {
            QVERIFY2(!box->isChecked(), qPrintable(box->text()));
            QVERIFY2(!box->isEnabled(), qPrintable(box->text()));
        }
        // The comment goes out with that Save: nothing typed there is lost.
        for (QWidget *editor : {static_cast<QWidget *>(page->moduleSubnetEdit), static_cast<QWidget *>(page->areaCombo),
                                static_cast<QWidget *>(page->modeCombo), static_cast<QWidget *>(page->commentEdit)})
            QVERIFY(!editor->isEnabled());
        told.clear();
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{DevicePage::notReadYet});

        // A good read of it fills the form and lets it be edited again.
        device->setBehaviour(read, SimDevice::Behaviour::Answer);
        device->setResponder(read, reply(false));
        page->sensorTableWidgetItemClicked(page->sensorTableWidget->item(0, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->moduleDeviceEdit->text(), QStringLiteral("100"));
        QVERIFY(page->checkBoxSecurity->isEnabled());
        QVERIFY(page->moduleDeviceEdit->isEnabled());
        QVERIFY(page->homepageCheckBox->isEnabled());
        QVERIFY(page->commentEdit->isEnabled());
    }

    // An input whose setting read failed, clicked again with the device
    // answering now: its setting is read (the request names it) and shown,
    // and its Save goes to it.
    void samePickAfterFailureReadsIt_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("index");     // the request's content
        QTest::addColumn<int>("area");          // combo index shown
        QTest::newRow("dry contact 3") << false << 2 << "02" << 2;
        QTest::newRow("sensor's dry contact 2") << true << 1 << "01" << 1;
    }

    void samePickAfterFailureReadsIt()
    {
        QFETCH(bool, motion);
        QFETCH(int, row);
        QFETCH(QString, index);
        QFETCH(int, area);
        std::unique_ptr<DryInputSecurityPage> page = openInputs(motion);
        QVERIFY(page);
        const quint16 read = motion ? 0xDB06 : 0x0124;
        const quint16 write = motion ? 0xDB04 : 0x0126;
        device->setBehaviour(read, SimDevice::Behaviour::Silent);
        PageFixture::clickCell(page->sensorTableWidget, row, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->moduleDeviceEdit->text(), QString());
        device->setBehaviour(read, SimDevice::Behaviour::Answer);
        device->clearRequests();
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        PageFixture::clickCell(page->sensorTableWidget, row, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, read), QStringList{index});
        QCOMPARE(messages(told), QStringList());
        QCOMPARE(page->moduleSubnetEdit->text(), QStringLiteral("1"));
        QCOMPARE(page->moduleDeviceEdit->text(), QStringLiteral("100"));
        QCOMPARE(page->areaCombo->currentIndex(), area);
        QVERIFY(page->checkBoxSecurity->isChecked());
        QVERIFY(page->commentEdit->isEnabled());
        page->pushButtonSecurity->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{"Success!"});
        const QStringList saved = sent(device, write);
        QCOMPARE(saved.size(), 1);
        QVERIFY2(saved.at(0).startsWith(index + ' '), qPrintable(saved.at(0)));
    }

    // Which inputs a motion sensor lists, by type and firmware.
    void sensorLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<QStringList>("names");
        const QStringList one{"Motion Sensor"};
        const QStringList three{"Dry Contact 1", "Dry Contact 2", "Motion Sensor"};
        QTest::newRow("32944 at 1.14") << 32944 << 1.14f << one;
        QTest::newRow("32944 at 1.15") << 32944 << 1.15f << three;
        QTest::newRow("32823") << 32823 << 9.0f << one;
        QTest::newRow("32831") << 32831 << 1.0f << one;
        QTest::newRow("32834") << 32834 << 1.0f << one;
        QTest::newRow("other") << 32940 << 1.0f << three;
    }

    void sensorLists()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(QStringList, names);
        QCOMPARE(DryInputSecurityTemplate1::sensorNames({type, version}), names);
    }

    // The lone motion sensor keeps wire index 2 and homepage channel 3.
    void motionSensorAlone()
    {
        device->setReply(0xEFFD, QByteArray("MS V1.14"));
        auto page = open<DryInputSecurityTemplate1>(32944);
        QVERIFY(page);
        QCOMPARE(rowTexts(page->sensorTableWidget, 0), (QStringList{"1", "Motion Sensor", "Sensor 2"}));
        QCOMPARE(sent(device, 0xDB0A), QStringList{"02"});
        QCOMPARE(sent(device, 0xDB06), QStringList{"02"});
        QVERIFY(page->conditionBox->isHidden());
        QCOMPARE(page->modeCombo->currentIndex(), 1);
        QVERIFY(page->modeBoxes[1]->isChecked());
        QVERIFY(page->multiplierRadios[1]->isChecked());

        page->homepageCheckBox->setChecked(true);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDB08), QStringList());
        // Untouched, the trigger byte goes back as the device holds it (1),
        // not as the form would word a motion sensor (2).
        QCOMPARE(sent(device, 0xDB04), QStringList{"02 01 01 64 02 00 02 82 00"});
        QCOMPARE(sensorRows(), QStringLiteral("0|1|1|2|3|Sensor 2|1|1|sensor_01"));

        // A time-out names the comment by wire index and the setting by row.
        device->setBehaviour(0xDB06, SimDevice::Behaviour::Silent);
        said.clear();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        device->setBehaviour(0xDB0A, SimDevice::Behaviour::Silent);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Get 1th Security Setting (Time Out)!", "Get 3th Comment (Time Out)!"}));
    }

    // An area no item names (9, 0xFF) is said as read, no item current:
    // left alone, passed by Tab or beside another field's edit it goes back
    // as held; picked, even the first item, it goes out as that item's code
    // and the combo shows it.
    void heldArea_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("record");
        QTest::newRow("9 untouched") << "09" << "9" << "" << "02 01 01 64 09 00 02 82 00";
        QTest::newRow("9 passed by Tab") << "09" << "9" << "tab" << "02 01 01 64 09 00 02 82 00";
        QTest::newRow("9 beside a device id typed") << "09" << "9" << "device" << "02 01 01 65 09 00 02 82 00";
        QTest::newRow("9, first item picked") << "09" << "9" << "pick" << "02 01 01 64 01 00 02 82 00";
        QTest::newRow("ff untouched") << "ff" << "255" << "" << "02 01 01 64 ff 00 02 82 00";
        QTest::newRow("ff, another mode ticked") << "ff" << "255" << "mode" << "02 01 01 64 ff 00 03 82 00";
        QTest::newRow("ff, first item picked") << "ff" << "255" << "pick" << "02 01 01 64 01 00 02 82 00";
    }

    void heldArea()
    {
        QFETCH(QString, held);
        QFETCH(QString, shown);
        QFETCH(QString, edit);
        QFETCH(QString, record);
        device->setResponder(0xDB06, [held](const QByteArray &request) {
            return request.mid(25, 1) + bytes("01 01 64") + bytes(qPrintable(held)) + bytes("00 02 82");
        });
        auto page = open<DryInputSecurityTemplate1>(32823);
        QVERIFY(page);
        QCOMPARE(page->areaCombo->currentIndex(), -1);
        QCOMPARE(page->areaCombo->placeholderText(), shown);
        QVERIFY(ChoiceReach::saysAsRead(page->areaCombo));
        device->clearRequests();
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        if (edit == QLatin1String("pick")) {
            PageFixture::pick(page->areaCombo, 0);
        } else if (edit == QLatin1String("mode")) {
            PageFixture::clickBox(page->modeBoxes[0]);
        } else if (edit == QLatin1String("device")) {
            PageFixture::typeInto(page->moduleDeviceEdit, QStringLiteral("101"));
        } else if (edit == QLatin1String("tab")) {
            page->areaCombo->setFocus();
            QTest::keyClick(page->areaCombo, Qt::Key_Tab);
        }
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDB04), QStringList{record});
        // What went is what shows after the Save.
        if (edit == QLatin1String("pick")) {
            QCOMPARE(page->areaCombo->currentText(), QStringLiteral("1"));
        } else {
            QCOMPARE(page->areaCombo->currentIndex(), -1);
            QCOMPARE(page->areaCombo->placeholderText(), shown);
        }
    }

    // "Security Mode" picked with no mode ticked goes out as kind 0 with no
    // mode bits; read back, the form shows that again ("Security Mode", no
    // mode ticked), and the 24-hour pick over it shows the Fire it sends.
    void securityModeWithNoModeTicked_data()
    {
        QTest::addColumn<bool>("motion");
        // The setting held after the index: enabled, Connect/NC, module 1/100
        // area 3, the 24-hour zone Gas; then as the Save of no mode leaves it.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("noMode");
        QTest::addColumn<QString>("fire");
        QTest::addColumn<quint16>("read");
        QTest::addColumn<quint16>("write");
        QTest::newRow("dry contact of an input module")
            << false << "f8 00 01 64 03 02 00 00" << "00 f8 00 01 64 03 00 00 00" << "00 f8 00 01 64 03 01 00 00"
            << quint16(0x0124) << quint16(0x0126);
        QTest::newRow("dry contact of a motion sensor")
            << true << "02 01 64 03 02 00 00" << "00 02 01 64 03 00 00 00 00" << "00 02 01 64 03 01 00 00 00"
            << quint16(0xDB06) << quint16(0xDB04);
    }

    void securityModeWithNoModeTicked()
    {
        QFETCH(bool, motion);
        QFETCH(QString, held);
        QFETCH(QString, noMode);
        QFETCH(QString, fire);
        QFETCH(quint16, read);
        QFETCH(quint16, write);
        // The device keeps what it is sent and reads it back.
        auto record = std::make_shared<QByteArray>(bytes(qPrintable(held)));
        device->setResponder(read, [motion, record](const QByteArray &request) {
            return (motion ? QByteArray() : bytes("f8")) + request.mid(25, 1) + *record;
        });
        device->setResponder(write, [motion, record](const QByteArray &request) {
            *record = request.mid(26, motion ? 7 : 8);
            return motion ? request.mid(25, 1) + bytes("f8") : bytes("f8");
        });
        auto page = openInputs(motion);
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QCOMPARE(page->modeCombo->currentText(), QStringLiteral("24 Hours Active Zone"));
        QVERIFY(page->zoneRadios[DryInputSecurityPage::Gas]->isChecked());
        const auto saveClicked = [&] {
            device->clearRequests();
            said.clear();
            QTest::mouseClick(page->pushButtonSecurity, Qt::LeftButton);
            return waitIdle(page.get());
        };
        const auto modesTicked = [&] {
            int ticked = 0;
            for (ThreadCheckBox *box : page->modeBoxes)
                ticked += box->isChecked() ? 1 : 0;
            return ticked + (page->checkBoxDelay->isChecked() ? 1 : 0);
        };

        PageFixture::pick(page->modeCombo, 1);
        QCOMPARE(modesTicked(), 0);
        QVERIFY(saveClicked());
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, write), QStringList{noMode});
        // Read again: what went out shows, and goes out again untouched.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->modeCombo->currentText(), QStringLiteral("Security Mode"));
        QCOMPARE(modesTicked(), 0);
        QVERIFY(saveClicked());
        QCOMPARE(sent(device, write), QStringList{noMode});
        // "24 Hours Active Zone" over kind 0 shows the Fire it sends.
        PageFixture::pick(page->modeCombo, 0);
        QVERIFY(page->zoneRadios[DryInputSecurityPage::Fire]->isChecked());
        QVERIFY(saveClicked());
        QCOMPARE(sent(device, write), QStringList{fire});
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->modeCombo->currentText(), QStringLiteral("24 Hours Active Zone"));
        QVERIFY(page->zoneRadios[DryInputSecurityPage::Fire]->isChecked());
    }

    // Both dry contacts and the sensor: a contact's comment and trigger.
    void motionSensorContacts()
    {
        device->setReply(0xEFFD, QByteArray("MS V1.15"));
        auto page = open<DryInputSecurityTemplate1>(32944);
        QVERIFY(page);
        QCOMPARE(sent(device, 0xDB0A), (QStringList{"00", "01", "02"}));
        page->sensorTableWidgetItemClicked(page->sensorTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!page->conditionBox->isHidden());
        device->clearRequests();
        PageFixture::clickBox(page->connectRadio);
        PageFixture::typeInto(page->commentEdit, QStringLiteral("Window"));
        PageFixture::clickBox(page->homepageCheckBox);
        page->pushButtonSecurity_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xDB08), QStringList{hexOf("Window") + QString(" 00").repeated(14) + " 01"});
        QCOMPARE(sent(device, 0xDB04), QStringList{"01 02 01 64 02 00 02 82 00"});
        QCOMPARE(sensorRows(), QStringLiteral("0|1|1|2|2|Window|1|1|sensor_01"));
        page->resize(1200, 700);
        QVERIFY(page->grab().save(TestEnv::screenshotPath(QStringLiteral("dryinputsecurity-motion.png"))));
    }

    void screenshot()
    {
        auto page = open<DryInputSecurityTemplate0>(118);
        QVERIFY(page);
        page->resize(1200, 700);
        QVERIFY(page->grab().save(TestEnv::screenshotPath(QStringLiteral("dryinputsecurity-contacts.png"))));
    }

    // The status dialog's text of a status reply: which bytes it reads and
    // which datagrams it drops.
    void statusDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("inputCount");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("text");
        const QString four = QStringLiteral("Dry Contact 1 Status:Connect!\r\n\nDry Contact 2 Status:Disconnect!\r\n\n"
                                            "Dry Contact 3 Status:Disable!\r\n\nDry Contact 4 Status:Connect!\r\n\n");
        const QByteArray reply = BusPeer::packet(0x012D, bytes("f8 04 09 09 09 09 00 01 02 07 05"));
        QTest::newRow("four inputs") << 32937 << 4 << reply << four;
        QTest::newRow("one byte further")
            << 7050 << 4 << BusPeer::packet(0x012D, bytes("f8 04 09 09 09 09 09 00 01 02 07")) << four;
        QTest::newRow("page shows fewer") << 32937 << 4
                                          << BusPeer::packet(0x012D, bytes("f8 16 09 09 09 09 00 01 02 07")
                                                                         + QByteArray(18, '\0'))
                                          << four;
        QTest::newRow("all the device counts")
            << 32937 << 0 << BusPeer::packet(0x012D, bytes("f8 02 09 09 01 00")) << QStringLiteral(
                   "Dry Contact 1 Status:Disconnect!\r\n\nDry Contact 2 Status:Connect!\r\n\n");
        // A reply cut before its last status shows none of them.
        QTest::newRow("cut short") << 32937 << 4 << BusPeer::packet(0x012D, bytes("f8 04 09 09 09 09 00 01 02"))
                                   << QString();
        QTest::newRow("cut short, one byte further")
            << 7050 << 4 << BusPeer::packet(0x012D, bytes("f8 04 09 09 09 09 09 00 01 02")) << QString();
        QTest::newRow("another device") << 32937 << 4
                                        << BusPeer::packet(0x012D, bytes("f8 04 09 09 09 09 00 01 02 07"), 1, 3)
                                        << QString();
        QTest::newRow("another operation")
            << 32937 << 4 << BusPeer::packet(0x012B, bytes("f8 04 09 09 09 09 00 01 02 07")) << QString();
        QTest::newRow("refused") << 32937 << 4 << BusPeer::packet(0x012D, bytes("f5 04 09 09 09 09 00 01 02 07"))
                                 << QString();
        QByteArray badCrc = reply;
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
        QTest::newRow("bad crc") << 32937 << 4 << badCrc << QString();
        QTest::newRow("another tool") << 32937 << 4
                                      << Bus::buildDatagram(QStringLiteral("127.0.0.3"), 1, 2, 0x012D, 1, 253,
                                                            bytes("f8 04 09 09 09 09 00 01 02 07"))
                                      << QString();
    }

    void statusDialog()
    {
        QFETCH(int, type);
        QFETCH(int, inputCount);
        QFETCH(QByteArray, datagram);
        QFETCH(QString, text);
        DigitalInputStatusDlg dialog;
        dialog.setDeviceContext(1, 2, type, QStringLiteral("1-2-Inputs"), QStringLiteral("DI"), QString());
        dialog.inputCount = inputCount;
        QCOMPARE(dialog.statusText(datagram), text);
    }
};

QTEST_MAIN(TestDryInputSecurity)
#include "tst_dryinputsecurity.moc"
