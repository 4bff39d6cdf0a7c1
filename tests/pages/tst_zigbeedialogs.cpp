// The Zigbee gateway's device dialogs against a simulated gateway on
// loopback: the device save of every dialog byte by byte, the number clash,
// the debounced and immediate control sends, the power-on status, the
// curtain's level reports, the project rows (read back with sqlite3), the
// sensor's security setting, the siren's tests, the disband and the channel
// links.
#include "broadcastsocket.h"
#include "busframes.h"
#include "channellinkingdialog.h"
#include "choicereach.h"
#include "cppsqlite3db.h"
#include "devicepage.h"
#include "disbanddialog.h"
#include "airconditioner.h"
#include "gatewayacdialog.h"
#include "gatewaycurtaindialog.h"
#include "gatewaydialogtable.h"
#include "gatewaylightdialogs.h"
#include "gatewaylockdialog.h"
#include "gatewaysecuritydialogs.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "homepagelist.h"
#include "homepageplaces.h"
#include "listsetbacks.h"
#include "pagefixture.h"
#include "qtmaterialsnackbar.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "tiles.h"
#include "workingdatabase.h"
#include "workingschema.h"
#include "zigbeenumbersaves.h"
#include "zigbeeprojectrows.h"
#include "zigbeesaveholds.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QAbstractButton>
#include <QLineEdit>
#include <QLabel>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using PageFixture::clickBox;
using PageFixture::typeInto;

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));
constexpr int gatewaySubnet = 1;
constexpr int gatewayDevice = 2;
constexpr quint16 deviceKey = 0x0123;
// "Lamp" in a 20-byte comment field.
const QByteArray lamp20 = QByteArray::fromHex("4c616d70") + QByteArray(16, '\0');

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The on/off light CH3 whose homepage tile and room light the two-places
// cases seed: its room light in the Kitchen, Hall picked.
const HomepagePlaces::Page homepagePlaces{3, QStringLiteral("Kitchen"), 2, 1, QStringLiteral("Lamp"),
                                          QStringLiteral("Lamp"), true};



template<class R>
R deviceRecord(quint8 number, const char *typeCode = "0000", const char *model = "")
{
    R record;
    record.recordNo = deviceKey;
    std::memcpy(record.comment, "Lamp", 4);
    std::memcpy(record.typeCode, typeCode, 4);
    std::memcpy(record.modelId, model, std::strlen(model));
    numberOf(record) = number;
    return record;
}

LightingRecord lightRecord(quint8 number, const char *typeCode = "1105")
{
    LightingRecord light = deviceRecord<LightingRecord>(number, typeCode);
    light.state = 1;
    light.level = 40;
    light.hue = 0x50;
    light.saturation = 0xF0;
    light.colorTemperature = 4600.0f;
    return light;
}

// The device of record (given address 00AA, end point 1) listed alone in
// store, the gateway's list of its kind.
template <class R>
bool listAlone(DeviceListStore<R> &store, R &record)
{
    record.endpointId = 1;
    std::memcpy(record.address, "00AA", 4);
    const BusAddress owner{gatewaySubnet, gatewayDevice};
    return store.publish(owner, store.beginRead(owner), {record}, false);
}

// What a report of the device of record does to its listed record.
template <class R, class Change>
bool reportChange(DeviceListStore<R> &store, const R &record, Change change)
{
    return store
        .updateWhere(BusAddress{gatewaySubnet, gatewayDevice},
                     [&record](const R &listed) { return listed.sameDevice(record); }, change)
        .has_value();
}

QString sql(const QString &statement)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(), statement);
}

void press(QWidget *widget)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestZigbeeDialogs : public QObject
{
    Q_OBJECT

    SimDevice *gateway = nullptr;
    // The gateway's answer to a 0x2024 content; empty: silent.
    std::function<QByteArray(const QByteArray &)> answer;
    int gatewayType = GatewayInfo::olderType;
    float gatewayFirmware = 1.30f;

    QList<QByteArray> contents() const
    {
        QList<QByteArray> list;
        for (const QByteArray &d : gateway->requests()) {
            if (uchar(d.at(21)) == 0x20 && uchar(d.at(22)) == 0x24)
                list << d.mid(25, uchar(d.at(16)) - 11);
        }
        return list;
    }

    QList<QByteArray> contentsOf(int subCommand) const
    {
        QList<QByteArray> list;
        for (const QByteArray &c : contents()) {
            if (uchar(c.at(0)) == subCommand)
                list << c;
        }
        return list;
    }

    // The subnet and device each device save (0x7C) went to, in order.
    QList<QByteArray> deviceSaveTargets() const
    {
        QList<QByteArray> targets;
        for (const QByteArray &d : gateway->requests()) {
            if (uchar(d.at(21)) == 0x20 && uchar(d.at(22)) == 0x24 && uchar(d.at(25)) == 0x7C)
                targets << d.mid(23, 2);
        }
        return targets;
    }

    // Builds a dialog as the gateway page does and waits for its first job
    // (of the gateway 1-device).
    template<class Dialog, class R>
    std::unique_ptr<Dialog> open(const R &record, const GatewayNumberList &numbers = {}, QWidget *opener = nullptr,
                                 int device = gatewayDevice)
    {
        auto dialog = std::make_unique<Dialog>(opener);
        dialog->setDeviceContext(gatewaySubnet, device, gatewayType, QString(), QString(), QString());
        dialog->firmwareVersion = gatewayFirmware;
        *dialog->template recordAs<R>() = record;
        dialog->setNumberList(numbers);
        dialog->loadDeviceRecord();
        waitIdle(dialog.get());
        gateway->clearRequests();
        return dialog;
    }

    // A light dialog's room picked and saved: what it said.
    template <class Dialog>
    static QStringList pickAndSave(const std::unique_ptr<Dialog> &dialog, const QString &room)
    {
        PageFixture::pick(dialog->roomCombo, dialog->roomCombo->findText(room));
        QSignalSpy told(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        return waitIdle(dialog.get()) ? messages(told) : QStringList{QStringLiteral("still busy")};
    }

    // The AC operations of the gateway: °F, fan Auto only, ranges, status;
    // failing names the one that answers wrongly.
    void serveAc(const QString &failing, const QByteArray &limits = hex("104d115a125f0708"), char unit = 0x02)
    {
        gateway->setReply(0xEFFD, QByteArray("V01.30"));
        gateway->setResponder(0xE120, [unit](const QByteArray &) { return QByteArray(1, unit); });
        gateway->setResponder(0xE124, [failing](const QByteArray &d) {
            const char index = failing == "e124" ? char(d.at(25) + 1) : d.at(25);
            return hex("f8") + index + hex("010000000000000000");
        });
        gateway->setResponder(0x1900, [failing, limits](const QByteArray &d) {
            return failing == "1900" ? hex("f5") : hex("f8") + d.at(25) + limits;
        });
        gateway->setResponder(0xE0EC, [failing](const QByteArray &d) {
            return failing == "e0ec" ? hex("f5") : hex("f8") + d.at(25) + hex("01481200474c00464a");
        });
        for (quint16 operation : {0xE122, 0xE126, 0x1902})
            gateway->setReply(operation, hex("f8"));
    }

    static QByteArray defaultAnswer(const QByteArray &content)
    {
        switch (uchar(content.at(0))) {
        case 0x7C: return content.left(4) + hex("f8");
        case 0xF4: return content.left(3) + hex("f8ff");
        case 0xF5: return content.left(3) + hex("f8");
        case 0x76: return hex("76f8");
        case 0x8A: return hex("8af8") + hex("010509") + QByteArray(45, '\0');
        case 0x8B: return hex("8bf8");
        default: return QByteArray();
        }
    }

    // The gateway's fan AC (record 3) shown in dialog, its reads done.
    bool showFanAc(KezTemperatureAirConditionerDlg &dialog)
    {
        dialog.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        dialog.record = deviceRecord<FanTemperatureRecord>(3);
        dialog.loadDeviceRecord();
        return waitIdle(&dialog);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        const QStringList rooms{"Home", "Hall", "Kitchen"};
        QList<QPair<int, QString>> named;
        for (int room = 0; room < rooms.size(); ++room)
            named << qMakePair(room, rooms.at(room));
        QVERIFY(PageFixture::projectRooms(named));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        gateway = new SimDevice(gatewayAddress, TestEnv::busPort(), gatewaySubnet, gatewayDevice, 0x80AF, this);
        answer = defaultAnswer;
        gateway->setResponder(0x2024, [this](const QByteArray &d) {
            const QByteArray reply = answer(d.mid(25, uchar(d.at(16)) - 11));
            return reply;
        });
        gateway->setSilentWhen(0x2024, [this](const QByteArray &content) { return answer(content).isEmpty(); });
        gatewayType = GatewayInfo::olderType;
        gatewayFirmware = 1.30f;
        for (const char *table : {"tbl_project_light", "tbl_project_curtain", "tbl_project_sensor",
                                  "tbl_project_air_conditioner", "tbl_project_mood_light_status",
                                  "tbl_project_mood_curtain_status"})
            workDatabase.execDML(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse_light"));
        zigbeeGatewayLists().clear(BusAddress{gatewaySubnet, gatewayDevice});
        // The rows are gone, and with them whose a report made them.
        ZigbeeProjectRows::forgetMovedRows(BusAddress{gatewaySubnet, gatewayDevice});
    }

    void cleanup()
    {
        delete gateway;
        gateway = nullptr;
        busSocket.closeSockets();
    }

    // Save of every dialog with "Lamp" and number 7: the content as sent.
    void saveVectors_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<float>("firmware");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("environment") << "environment" << 1.30f << (hex("7c170123") + lamp20 + hex("07"));
        QTest::newRow("power management") << "power" << 1.30f << (hex("7c10012300") + lamp20 + hex("0701"));
        QTest::newRow("on/off light") << "onoff" << 1.30f << (hex("7c11012300") + lamp20 + hex("07016400c08f450050f0"));
        QTest::newRow("dimmer") << "dimmer" << 1.30f << (hex("7c11012300") + lamp20 + hex("07012800c08f450050f0"));
        QTest::newRow("colour") << "colour" << 1.30f << (hex("7c11012300") + lamp20 + hex("07012800c08f450050f0"));
        QTest::newRow("temperature") << "temperature" << 1.30f
                                     << (hex("7c11012300") + lamp20 + hex("07012800c08f450050f0"));
        QTest::newRow("curtain") << "curtain" << 1.30f << (hex("7c13012300") + lamp20 + hex("072301000001"));
        QTest::newRow("siren") << "siren" << 1.30f << (hex("7c120123") + lamp20 + hex("07000001"));
        QTest::newRow("zone") << "zone" << 1.30f << (hex("7c120123") + lamp20 + hex("07"));
        QTest::newRow("sensor 1.24") << "sensor" << 1.24f << (hex("7c120123") + lamp20 + hex("0701001884"));
        QTest::newRow("sensor 1.25") << "sensor" << 1.25f << (hex("7c120123") + lamp20 + hex("07010018841e05"));
    }

    void saveVectors()
    {
        QFETCH(QString, dialog);
        QFETCH(float, firmware);
        QFETCH(QByteArray, expected);
        gatewayFirmware = firmware;
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "environment") {
            opened = open<KezEnvironmentDlg>(deviceRecord<EnvironmentRecord>(3));
        } else if (dialog == "power") {
            PowerManagementRecord power = deviceRecord<PowerManagementRecord>(3);
            power.state = 1;
            opened = open<KezPowerManagementDlg>(power);
        } else if (dialog == "onoff") {
            opened = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        } else if (dialog == "dimmer") {
            opened = open<KezLightDimmerDlg>(lightRecord(3));
        } else if (dialog == "colour") {
            opened = open<KezLightColorDimmerDlg>(lightRecord(3, "1110"));
        } else if (dialog == "temperature") {
            opened = open<KezLightTemperatureDlg>(lightRecord(3, "1109"));
        } else if (dialog == "curtain") {
            CurtainRecord curtain = deviceRecord<CurtainRecord>(3);
            curtain.level = 35;
            curtain.runMode = 1;
            curtain.ledMode = 1;
            opened = open<KezCurtainDlg>(curtain);
        } else if (dialog == "siren") {
            opened = open<KezSecurityAlarmDlg>(deviceRecord<SecurityRecord>(3, "1201"));
        } else if (dialog == "zone") {
            opened = open<KezSecurityDlg>(deviceRecord<SecurityRecord>(3, "1207"));
        } else {
            SecurityRecord sensor
                = deviceRecord<SecurityRecord>(3, "1209", KezSecuritySensorDlg::securityLimitModelId);
            const quint8 setting[6] = {1, 0, 0x18, 0x84, 30, 5};
            std::memcpy(sensor.sensorSettings, setting, 6);
            opened = open<KezSecuritySensorDlg>(sensor);
        }
        PageFixture::typeInto(opened->numberEdit, QStringLiteral("7"));
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{expected});
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The record copy keeps what the gateway took; the own entry takes the number.
        if (auto *r = opened->recordAs<SecurityRecord>()) {
            QCOMPARE(int(r->zoneNo), 7);
            QCOMPARE(QByteArray(r->comment, 20), lamp20);
        }
        if (auto *r = opened->recordAs<LightingRecord>()) {
            QCOMPARE(int(r->channelNo), 7);
            QCOMPARE(QByteArray(r->comment, 20), lamp20);
        }
    }

    // A comment typed past its 20 bytes stops within them at a character
    // boundary, and goes out as shown; the comment shown as read goes back
    // as its bytes.
    void commentBytes()
    {
        EnvironmentRecord record = deviceRecord<EnvironmentRecord>(3);
        // Read with bytes after its end zero: they go back as they came.
        std::memcpy(record.comment, "Lamp\0xy", 7);
        auto dialog = open<KezEnvironmentDlg>(record);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        typeInto(dialog->commentEdit, QString(25, QChar(0x20AC)));
        QCOMPARE(dialog->commentEdit->text(), QString(6, QChar(0x20AC)));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        const QList<QByteArray> sent = contentsOf(0x7C);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).mid(4, 20), QByteArray("Lamp\0xy", 7) + QByteArray(13, '\0'));
        QCOMPARE(sent.at(1).mid(4, 20), hex("e282ace282ace282ace282ace282ace282ac0000"));
        QCOMPARE(QByteArray(dialog->record.comment, 20), sent.at(1).mid(4, 20));
    }

    // A time-out or a refusal changes nothing.
    void failedSaveKeepsRecord_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << hex("f5") << "Failed To Modify Commands!";
        QTest::newRow("time out") << QByteArray() << "Modify Commands (Time Out)!";
    }

    void failedSaveKeepsRecord()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, message);
        answer = [status](const QByteArray &c) { return status.isEmpty() ? QByteArray() : c.left(4) + status; };
        auto dialog = open<KezEnvironmentDlg>(deviceRecord<EnvironmentRecord>(3), {{deviceKey, 3}});
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
        dialog->commentEdit->setText(QStringLiteral("Other"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(int(dialog->record.environmentNo), 3);
        QCOMPARE(dialog->record.commentText(), QStringLiteral("Lamp"));
        QCOMPARE(int(dialog->numberList().first().number), 3);
    }

    // A light or curtain dialog closed while its write waits for the
    // gateway's answer: the save ends, and once the dialog has gone the page
    // that opened it shows how it ended.
    void closedDuringItsSaveTellsTheOpener_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("shown");
        QTest::newRow("on/off light") << "onoff" << "OnOff Light: Success!";
        QTest::newRow("curtain") << "curtain" << "Curtain: Success!";
    }

    void closedDuringItsSaveTellsTheOpener()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, shown);
        MyDialog opener;
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "onoff")
            opened = open<KezLightOnOffDlg>(lightRecord(3, "1101"), {}, &opener);
        else
            opened = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3), {}, &opener);
        opened->show();
        PageFixture::typeInto(opened->numberEdit, QStringLiteral("7"));
        gateway->setHoldWhen([](const QByteArray &request) {
            return (uchar(request.at(21)) << 8 | uchar(request.at(22))) == 0x2024 && uchar(request.at(25)) == 0x7C;
        });
        opened->pushButtonOk_clicked();
        QTRY_COMPARE(gateway->heldCount(), 1);
        QVERIFY(!opened->close());
        QVERIFY(opened->isVisible());
        gateway->releaseHeld();
        QTRY_VERIFY(!opened->isVisible());
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QTRY_COMPARE(opener.messageBar()->currentMessage(), shown);
    }

    // Lights, power management and curtains share one number list: a number
    // another device holds stops every send; the own entry never clashes;
    // an unused number (0xFF) shows empty, goes back as 0xFF and never clashes.
    void numberClash()
    {
        const GatewayNumberList numbers{{deviceKey, 3}, {0x0999, 7}, {0x0998, noNumber}};
        auto light = open<KezLightOnOffDlg>(lightRecord(3, "1101"), numbers);
        QSignalSpy said(light.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(light->numberEdit, QStringLiteral("7"));
        light->pushButtonOk_clicked();
        light->controlPanel->turnOnButton->click();
        press(light->controlPanel->lamp);
        QCOMPARE(light->controlPanel->lamp->property("lampName").toString(), QStringLiteral("lamp_on_max"));
        QVERIFY(light->controlPanel->lamp->pixmap() && !light->controlPanel->lamp->pixmap()->isNull());
        auto curtain = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3), numbers);
        QSignalSpy curtainSaid(curtain.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(curtain->numberEdit, QStringLiteral("7"));
        curtain->openButton->click();
        QVERIFY(contentsOf(0x7C).isEmpty());
        QCOMPARE(messages(said), QStringList(QVector<QString>(3, QStringLiteral("The channel no has existed,please input new value!")).toList()));
        QCOMPARE(messages(curtainSaid), QStringList{"The curtain no has existed,please input new value!"});

        PageFixture::typeInto(light->numberEdit, QStringLiteral("3"));
        light->controlPanel->turnOffButton->click();
        QVERIFY(waitIdle(light.get()));
        QCOMPARE(contentsOf(0x7C).size(), 1);

        gateway->clearRequests();
        auto unused = open<KezEnvironmentDlg>(deviceRecord<EnvironmentRecord>(noNumber), {{0x0998, noNumber}});
        QCOMPARE(unused->numberEdit->text(), QString());
        unused->pushButtonOk_clicked();
        QVERIFY(waitIdle(unused.get()));
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{hex("7c170123") + lamp20 + hex("ff")});
    }

    // A level of 150 under the 0-100 slider of each level-setting light
    // dialog: the label says "150%", the slider stands at 100, and a Save
    // with only the comment typed sends 150 (0x96) back. A key or a wheel
    // turn at the slider's end touches it: the label says "100%" and the
    // control goes with 100 (0x64); the Save after it sends 100 too.
    void lightLevelPastTheSlider_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");   // -1: untouched
        for (const char *kind : {"dimmer", "colour", "temperature"}) {
            QTest::addRow("%s, untouched", kind) << kind << -1;
            for (const auto &key : PageFixture::keysPastEnd(true))
                QTest::addRow("%s, %s", kind, key.first) << kind << int(key.second);
        }
    }

    void lightLevelPastTheSlider()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        LightingRecord light = lightRecord(3, kind == "dimmer" ? "1105" : kind == "colour" ? "1110" : "1109");
        light.level = 150;
        std::unique_ptr<GatewayLightDialog> dialog;
        if (kind == "dimmer")
            dialog = open<KezLightDimmerDlg>(light);
        else if (kind == "colour")
            dialog = open<KezLightColorDimmerDlg>(light);
        else
            dialog = open<KezLightTemperatureDlg>(light);
        QSlider *slider = dialog->controlPanel->levelSlider;
        QLabel *label = dialog->controlPanel->levelLabel;
        QCOMPARE(slider->value(), 100);
        QCOMPARE(label->text(), QStringLiteral("150%"));
        QByteArray level = hex("96");
        if (key >= 0) {
            PageFixture::pressSlider(slider, Qt::Key(key));
            QCOMPARE(slider->value(), 100);
            QTRY_COMPARE(label->text(), QStringLiteral("100%"));
            // The control, a second after the touch, with the 100 shown.
            QTRY_COMPARE_WITH_TIMEOUT(contentsOf(0x7C).size(), 1, 5000);
            QVERIFY(waitIdle(dialog.get()));
            QCOMPARE(contentsOf(0x7C).first().mid(4, 1), hex("01"));
            QCOMPARE(contentsOf(0x7C).first().mid(26, 2), hex("0164"));
            level = hex("64");
            gateway->clearRequests();
        } else {
            QTest::qWait(LightControlPanel::delayMs + 200);
            QVERIFY(contentsOf(0x7C).isEmpty());
        }
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Desk"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(contentsOf(0x7C).first().mid(4, 1), hex("00"));
        QCOMPARE(contentsOf(0x7C).first().mid(27, 1), level);
        QCOMPARE(label->text(), key >= 0 ? QStringLiteral("100%") : QStringLiteral("150%"));
    }

    // A drag sends once, after the slider has rested; the values are those shown then.
    void dimmerDragSendsOnce()
    {
        LightingRecord light = lightRecord(3);
        light.state = 0;
        light.level = 0;
        auto dialog = open<KezLightDimmerDlg>(light);
        for (int value = 0; value <= 80; value += 10)
            dialog->controlPanel->levelSlider->setValue(value);
        QVERIFY(contentsOf(0x7C).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(contentsOf(0x7C).size(), 1, 5000);
        QVERIFY(waitIdle(dialog.get()));
        const QByteArray sent = contentsOf(0x7C).first();
        QCOMPARE(sent.size(), 35);
        QCOMPARE(sent.mid(4, 1), hex("01"));
        QCOMPARE(sent.mid(26, 2), hex("0150"));
        QCOMPARE(int(dialog->record.state), 1);
        QCOMPARE(int(dialog->record.level), 80);
    }

    // The lamp toggles against what the device confirmed, not against the icon.
    void lampTogglesAgainstConfirmedState()
    {
        answer = [](const QByteArray &c) {
            return uchar(c.at(0)) == 0x7C ? c.left(4) + hex("f5") : defaultAnswer(c);
        };
        LightingRecord light = lightRecord(3, "1101");
        light.state = 1;
        auto dialog = open<KezLightOnOffDlg>(light);
        dialog->commentEdit->setText(QStringLiteral("Other"));
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
        for (int round = 0; round < 2; ++round) {
            press(dialog->controlPanel->lamp);
            QVERIFY(waitIdle(dialog.get()));
        }
        const QList<QByteArray> sent = contentsOf(0x7C);
        QCOMPARE(sent.size(), 2);
        for (const QByteArray &content : sent)
            QCOMPARE(content.mid(5, 23), lamp20 + hex("030000"));
        QCOMPARE(int(dialog->record.state), 1);
    }

    // Colour and colour temperature go out as the gateway takes them.
    void colourAndKelvin()
    {
        auto colour = open<KezLightColorDimmerDlg>(lightRecord(3, "1110"));
        colour->controlPanel->chooseColour = [](const QColor &) { return QColor(255, 0, 0); };
        press(colour->controlPanel->swatch);
        QVERIFY(waitIdle(colour.get()));
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(contentsOf(0x7C).first().mid(26), hex("016400c08f450000f0"));
        QCOMPARE(int(colour->record.hue), 0);
        QCOMPARE(int(colour->record.saturation), 240);

        gateway->clearRequests();
        LightingRecord cold = lightRecord(3, "1109");
        cold.colorTemperature = 7000.0f;
        auto white = open<KezLightTemperatureDlg>(cold);
        QCOMPARE(white->controlPanel->kelvinSlider->value(), 100);
        white->controlPanel->kelvinSlider->setValue(50);
        QCOMPARE(white->controlPanel->kelvinLabel->text(), QStringLiteral("4600(Kelvin)"));
        QTRY_COMPARE_WITH_TIMEOUT(contentsOf(0x7C).size(), 1, 5000);
        QVERIFY(waitIdle(white.get()));
        QCOMPARE(contentsOf(0x7C).first().mid(28, 4), hex("00c08f45"));
        QCOMPARE(white->record.colorTemperature, 4600.0f);
    }

    // The power-on status: hidden and never read on 0x80AF below 1.05; the
    // reply's value selects the choice; a failed read ticks none (it once
    // left "Restore To Off" ticked); no save before a good read. A value no
    // choice names is said as read beside the radios, none ticked, and goes
    // back as read untouched and after a Tab pass; a radio clicked sends its
    // value. Steps: "tab", "click I", run before the Save.
    void powerOnStatus_data()
    {
        QTest::addColumn<float>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("saved");   // what its Save then sends
        QTest::newRow("1.04") << 1.04f << hex("f8ff") << false << 0 << "" << QStringList{} << QByteArray();
        QTest::newRow("previous value") << 1.05f << hex("f8ff") << true << 3 << "" << QStringList{} << hex("f50123ff");
        QTest::newRow("toggle") << 1.05f << hex("f802") << true << 2 << "" << QStringList{} << hex("f5012302");
        QTest::newRow("unknown value") << 1.05f << hex("f805") << true << -1 << "5" << QStringList{}
                                       << hex("f5012305");
        QTest::newRow("unknown value, Tab passed")
            << 1.05f << hex("f805") << true << -1 << "5" << QStringList{"tab"} << hex("f5012305");
        QTest::newRow("unknown value, Restore To On clicked")
            << 1.05f << hex("f805") << true << -1 << "5" << QStringList{"click 1"} << hex("f5012301");
        QTest::newRow("unknown value, Restore To Off clicked")
            << 1.05f << hex("f805") << true << -1 << "5" << QStringList{"tab", "click 0"} << hex("f5012300");
        QTest::newRow("refused") << 1.05f << hex("f5") << true << -1 << "" << QStringList{} << QByteArray();
        QTest::newRow("short reply") << 1.05f << hex("f8") << true << -1 << "" << QStringList{} << QByteArray();
    }

    void powerOnStatus()
    {
        QFETCH(float, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(bool, shown);
        QFETCH(int, checked);
        QFETCH(QByteArray, saved);
        answer = [reply](const QByteArray &c) {
            return uchar(c.at(0)) == 0xF4 ? c.left(3) + reply : defaultAnswer(c);
        };
        gatewayFirmware = firmware;
        auto dialog = std::make_unique<KezPowerManagementDlg>();
        dialog->setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        dialog->firmwareVersion = firmware;
        dialog->record = deviceRecord<PowerManagementRecord>(3);
        dialog->loadDeviceRecord();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(!dialog->powerOnGroup->isHidden(), shown);
        QCOMPARE(contentsOf(0xF4), shown ? QList<QByteArray>{hex("f40123")} : QList<QByteArray>{});
        QCOMPARE(dialog->powerOnButtons->checkedId(), checked);
        QStringList labels;
        for (QLabel *label : dialog->powerOnGroup->findChildren<QLabel *>()) {
            if (label->isVisibleTo(dialog->powerOnGroup))
                labels << label->text();
        }
        QFETCH(QString, said);
        QCOMPARE(labels, said.isEmpty() ? QStringList{} : QStringList{said});
        QFETCH(QStringList, steps);
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                for (QAbstractButton *radio : dialog->powerOnButtons->buttons()) {
                    radio->setFocus();
                    QTest::keyClick(radio, Qt::Key_Tab);
                }
                QCOMPARE(dialog->powerOnButtons->checkedId(), checked);
            } else {
                QTest::mouseClick(dialog->powerOnButtons->button(step.section(QLatin1Char(' '), 1).toInt()),
                                  Qt::LeftButton);
            }
        }
        QSignalSpy told(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonPowerOnStatus_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0xF5), saved.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{saved});
        if (saved.isEmpty() && shown)
            QCOMPARE(messages(told), QStringList{"Read the power on status before saving it!"});
    }

    // The curtain follows only its own gateway's reports about its own key.
    void curtainReports_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("level");
        QTest::newRow("own key") << 2 << 255 << hex("73130123f8") << 40;
        QTest::newRow("other key") << 2 << 255 << hex("73130124f8") << 11;
        QTest::newRow("other gateway") << 3 << 255 << hex("73130123f8") << 11;
        QTest::newRow("other category") << 2 << 255 << hex("73110123f8") << 11;
        QTest::newRow("refused") << 2 << 255 << hex("73130123f5") << 11;
        QTest::newRow("not to device 255") << 2 << 254 << hex("73130123f8") << 11;
    }

    void curtainReports()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QByteArray, head);
        QFETCH(int, level);
        CurtainRecord record = deviceRecord<CurtainRecord>(3);
        record.level = 10;
        auto dialog = open<KezCurtainDlg>(record);
        QSignalSpy moved(dialog->levelSlider, &QSlider::valueChanged);
        QUdpSocket sender;
        QVERIFY(sender.bind(gatewayAddress, 0));
        auto report = [&](int from, int to, const QByteArray &lead, int value) {
            QByteArray content = lead + QByteArray(81 - lead.size(), '\0');
            content[80] = char(value);
            sender.writeDatagram(Bus::buildDatagram(gatewayAddress.toString(), uchar(gatewaySubnet), uchar(from),
                                                    0x2025, uchar(gatewaySubnet), uchar(to), content),
                                 QHostAddress::LocalHost, TestEnv::busPort());
        };
        report(source, target, head, 40);
        // Behind a report the dialog does not take, one it takes: only that one moves it.
        if (level != 40)
            report(gatewayDevice, 255, hex("73130123f8"), level);
        QTRY_COMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toInt(), level);
        QCOMPARE(int(dialog->record.level), level);
        QCOMPARE(dialog->levelPicture->property("closedPercent").toInt(), level == 40 ? 60 : 80);
        QVERIFY(dialog->levelPicture->pixmap() && !dialog->levelPicture->pixmap()->isNull());
        QVERIFY(contentsOf(0x7C).isEmpty());
    }

    // A status report moves the level shown and none of the user's marks: a
    // mode picked whose send the gateway refused goes out with the Save as
    // it shows after the report.
    void curtainReportKeepsMarks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("tail");   // level, run, calibrate, work, LED
        QTest::newRow("reverse") << 0 << hex("28 01 00 00 00");
        QTest::newRow("calibrate") << 1 << hex("28 00 01 00 00");
        QTest::newRow("standby") << 2 << hex("28 00 00 01 00");
        QTest::newRow("LED by status") << 3 << hex("28 00 00 00 01");
    }

    void curtainReportKeepsMarks()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, tail);
        CurtainRecord record = deviceRecord<CurtainRecord>(3);
        record.level = 10;
        auto dialog = open<KezCurtainDlg>(record);
        // The gateway refuses the controls; it takes the Save.
        answer = [](const QByteArray &c) { return c.left(4) + (c.at(4) == 0 ? hex("f8") : hex("f5")); };
        clickBox(dialog->modeGroups[mode]->button(1));
        QVERIFY(dialog->modeGroups[mode]->button(1)->isChecked());
        QVERIFY(waitIdle(dialog.get()));
        QUdpSocket sender;
        QByteArray content = hex("73130123f8") + QByteArray(76, '\0');
        content[80] = char(40);
        sender.writeDatagram(Bus::buildDatagram(gatewayAddress.toString(), uchar(gatewaySubnet), uchar(gatewayDevice),
                                                0x2025, uchar(gatewaySubnet), 255, content),
                             QHostAddress::LocalHost, TestEnv::busPort());
        QTRY_COMPARE(dialog->levelSlider->value(), 40);
        answer = defaultAnswer;
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> sent = contentsOf(0x7C);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().mid(4, 1) + sent.last().mid(26), hex("00") + tail);
    }

    // A level held past the slider (150 %): a key or a wheel turn at the
    // slider's end touches it, so its label and the Save say the 100 it holds.
    void curtainLevelTouchedAtItsEnd_data()
    {
        QTest::addColumn<int>("key");
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::newRow(key.first) << int(key.second);
    }

    void curtainLevelTouchedAtItsEnd()
    {
        QFETCH(int, key);
        CurtainRecord record = deviceRecord<CurtainRecord>(3);
        record.level = 150;
        auto dialog = open<KezCurtainDlg>(record);
        QCOMPARE(dialog->levelSlider->value(), 100);
        QCOMPARE(dialog->levelText->text(), QStringLiteral("150%"));
        PageFixture::pressSlider(dialog->levelSlider, Qt::Key(key));
        QCOMPARE(dialog->levelSlider->value(), 100);
        QTRY_COMPARE(dialog->levelText->text(), QStringLiteral("100%"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> sent = contentsOf(0x7C);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().mid(26, 1), hex("64"));
        QCOMPARE(dialog->levelText->text(), QStringLiteral("100%"));
    }

    // A dialog of the kind for the device of number 3, and the control of its
    // project row (a room combo, or the homepage tick).
    std::unique_ptr<GatewayDeviceDialog> openWithRow(const QString &kind, QWidget *&rowControl)
    {
        if (kind == QLatin1String("light")) {
            auto dialog = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
            rowControl = dialog->roomCombo;
            return dialog;
        }
        if (kind == QLatin1String("dimmer")) {
            auto dialog = open<KezLightDimmerDlg>(lightRecord(3));
            rowControl = dialog->roomCombo;
            return dialog;
        }
        if (kind == QLatin1String("curtain")) {
            auto dialog = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3));
            rowControl = dialog->roomCombo;
            return dialog;
        }
        if (kind == QLatin1String("lock")) {
            rowControl = nullptr;
            return open<KezSecurityLockDlg>(deviceRecord<SecurityRecord>(3, "1203"));
        }
        auto dialog = open<KezSecuritySensorDlg>(deviceRecord<SecurityRecord>(3, "1205"));
        rowControl = dialog->homepageCheck;
        return dialog;
    }

    static QString projectTables()
    {
        QString dump;
        for (const char *table : {"tbl_project_light", "tbl_project_curtain", "tbl_project_sensor",
                                  "tbl_project_air_conditioner", "tbl_project_mood_light_status"})
            dump += sql(QStringLiteral("select * from %1 order by id").arg(QLatin1String(table))) + '\n';
        return dump;
    }

    // The app editor's columns of a dialog's row outlive the dialog: its row
    // picked into Kitchen and saved, then given the app editor's id, number,
    // icon, brightness, fade, condition and remark (and a mood naming the
    // light); a Save with nothing touched leaves every project table byte
    // for byte; a Save of another room (or comment) changes only that column.
    void projectRowKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("appEdit");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("changed");
        QTest::newRow("light") << "light"
                               << "update tbl_project_light set id=5,light_id=77,brightness=77,"
                                  "icon_name_of_light_on='light_on_7',fade=3"
                               << "select id||'|'||light_id||'|'||brightness||'|'||icon_name_of_light_on||'|'||fade"
                                  "||'|'||room_id||'|'||light_remark||'|'||channel from tbl_project_light"
                               << "5|77|77|light_on_7|3|2|Lamp|3"
                               << "5|77|77|light_on_7|3|1|Lamp|3";
        QTest::newRow("curtain") << "curtain"
                                 << "update tbl_project_curtain set id=5,curtain_id=9,icon_name='curtain_05'"
                                 << "select id||'|'||curtain_id||'|'||icon_name||'|'||room_id||'|'||curtain_remark"
                                    "||'|'||switch_no from tbl_project_curtain"
                                 << "5|9|curtain_05|2|Lamp|3"
                                 << "5|9|curtain_05|1|Lamp|3";
        QTest::newRow("security sensor") << "sensor"
                                         << "update tbl_project_sensor set id=5,sensor_id=4,condition=7,"
                                            "icon_name='sensor_09',sensor_remark='Front door'"
                                         << "select id||'|'||sensor_id||'|'||condition||'|'||icon_name||'|'||"
                                            "sensor_remark||'|'||room_id||'|'||channel from tbl_project_sensor"
                                         << "5|4|7|sensor_09|Front door|0|3"
                                         << "5|4|7|sensor_09|Back door|0|3";
    }

    void projectRowKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, appEdit);
        QFETCH(QString, columns);
        QFETCH(QString, kept);
        QFETCH(QString, changed);
        const auto save = [](GatewayDeviceDialog *dialog) {
            QSignalSpy said(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            QCOMPARE(messages(said), QStringList{"Success!"});
        };
        QWidget *rowControl = nullptr;
        {
            auto dialog = openWithRow(kind, rowControl);
            if (auto *room = qobject_cast<QComboBox *>(rowControl))
                PageFixture::pick(room, room->findText(QStringLiteral("Kitchen")));
            else
                clickBox(qobject_cast<QAbstractButton *>(rowControl));
            save(dialog.get());
        }
        QCOMPARE(sql(QStringLiteral("select count(*) from (%1)").arg(columns)), QStringLiteral("1"));
        QVERIFY(workDatabase.execDML(appEdit));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_mood_light_status(id,mood_id,light_id,"
                                                    "subnet_id,device_id,channel) values(1,1,77,1,2,3)")));
        const QString asEdited = projectTables();
        {
            auto dialog = openWithRow(kind, rowControl);
            save(dialog.get());
        }
        QCOMPARE(projectTables(), asEdited);
        QCOMPARE(sql(columns), kept);
        if (kind == QLatin1String("light"))
            QCOMPARE(sql("select count(*) from tbl_project_mood_light_status m join tbl_project_light l on "
                         "l.light_id=m.light_id"),
                     QStringLiteral("1"));
        {
            auto dialog = openWithRow(kind, rowControl);
            if (auto *room = qobject_cast<QComboBox *>(rowControl)) {
                QCOMPARE(room->currentText(), QStringLiteral("Kitchen"));
                PageFixture::pick(room, room->findText(QStringLiteral("Hall")));
            } else {
                QVERIFY(qobject_cast<QAbstractButton *>(rowControl)->isChecked());
                PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Back door"));
            }
            save(dialog.get());
        }
        QCOMPARE(sql(columns), changed);
    }

    // The app editor left two rows of the device under its number. A
    // light's or curtain's room row and its homepage tile are two places:
    // every Save goes through, the room row takes what the user changed
    // ("N/A" takes it away) and the tile stays byte for byte. Two rows of one
    // place (two room rows, two homepage tiles of one zone, two AC rows):
    // which one the Save means cannot be told, so it is refused before
    // anything is sent, naming them, whatever the user changed ("N/A" would
    // take both); the rows stay, and so does what the user picked and typed.
    void twoRowsOfOneDeviceStopTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("room");   // picked; empty: none
        QTest::addColumn<QString>("refused");   // the rows named; empty: the Save goes through
        QTest::addColumn<QString>("rows");      // id|room|remark|brightness or icon, after the Save
        // A dimmer offers no homepage: its tile alone is not its row, and a
        // room picked puts one beside it.
        QTest::newRow("dimmer's tile alone, room picked")
            << "dimmer"
            << "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,brightness,light_remark) "
               "values(6,78,1,2,3,0,0,'Tile')"
            << "Hall" << "" << "6|0|Tile|0\n7|1|Desk|0";
        const QString lights = QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,"
                                              "room_id,brightness,light_remark) values(5,77,1,2,3,2,77,'Lamp'),"
                                              "(6,78,1,2,3,0,0,'Tile')");
        QTest::newRow("light and its tile, comment typed") << "light" << lights << "" << "" << "5|2|Desk|77\n6|0|Tile|0";
        QTest::newRow("light and its tile, room picked") << "light" << lights << "Hall" << "" << "5|1|Desk|77\n6|0|Tile|0";
        QTest::newRow("light and its tile, N/A picked") << "light" << lights << "N/A" << "" << "6|0|Tile|0";
        QTest::newRow("light, two room rows")
            << "light"
            << "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,brightness,light_remark) "
               "values(5,77,1,2,3,2,77,'Lamp'),(6,78,1,2,3,1,0,'Lamp')"
            << "Hall" << "tbl_project_light rows 5, 6" << "5|2|Lamp|77\n6|1|Lamp|0";
        QTest::newRow("curtain and its tile") << "curtain"
                                              << "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,"
                                                 "switch_no,room_id,icon_name,curtain_remark) values"
                                                 "(8,9,1,2,3,2,'curtain_05','Blind'),(11,10,1,2,3,0,'curtain_01','Tile')"
                                              << "Hall" << "" << "8|1|Desk|curtain_05\n11|0|Tile|curtain_01";
        QTest::newRow("security sensor, two homepage tiles")
            << "sensor"
            << "insert into tbl_project_sensor(id,sensor_id,subnet_id,device_id,channel,room_id,condition,sensor_remark) "
               "values(5,4,1,2,3,0,7,'Door'),(6,8,1,2,3,0,0,'Door')"
            << "" << "tbl_project_sensor rows 5, 6" << "5|0|Door|7\n6|0|Door|0";
        // A lock offers no homepage, but its rows follow its zone as the
        // sensor's do: which one moves cannot be told either.
        QTest::newRow("door lock, two homepage tiles")
            << "lock"
            << "insert into tbl_project_sensor(id,sensor_id,subnet_id,device_id,channel,room_id,condition,sensor_remark) "
               "values(5,4,1,2,3,0,7,'Door'),(6,8,1,2,3,0,0,'Door')"
            << "" << "tbl_project_sensor rows 5, 6" << "5|0|Door|7\n6|0|Door|0";
        // Two room rows of a security device: its dialog shows neither, but
        // its Save moves its rows with the zone, and the key matches both:
        // refused as a light's two room rows are (a lock once moved both).
        const QString roomRows = QStringLiteral(
            "insert into tbl_project_sensor(id,sensor_id,subnet_id,device_id,channel,room_id,condition,sensor_remark) "
            "values(5,4,1,2,3,2,7,'Door'),(6,8,1,2,3,1,0,'Door')");
        QTest::newRow("door lock, two room rows") << "lock" << roomRows << "" << "tbl_project_sensor rows 5, 6"
                                                  << "5|2|Door|7\n6|1|Door|0";
        QTest::newRow("security sensor, two room rows") << "sensor" << roomRows << "" << "tbl_project_sensor rows 5, 6"
                                                        << "5|2|Door|7\n6|1|Door|0";
        QTest::newRow("AC") << "ac"
                            << "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,"
                               "device_id,channel,room_id,function) values(5,0,'Living AC',1,2,3,1,'7'),"
                               "(6,1,'Den AC',1,2,3,2,'7')"
                            << "" << "tbl_project_air_conditioner rows 5, 6" << "5|1|Living AC|7\n6|2|Den AC|7";
    }

    void twoRowsOfOneDeviceStopTheSave()
    {
        QFETCH(QString, kind);
        QFETCH(QString, seed);
        QFETCH(QString, room);
        QFETCH(QString, refused);
        QFETCH(QString, rows);
        QVERIFY(workDatabase.execDML(seed));
        std::unique_ptr<GatewayDeviceDialog> dialog;
        QComboBox *roomCombo = nullptr;
        std::function<void()> save;
        if (kind == QLatin1String("ac")) {
            serveAc(QString());
            auto ac = open<KezTemperatureAirConditionerDlg>(deviceRecord<FanTemperatureRecord>(3));
            KezTemperatureAirConditionerDlg *shown = ac.get();
            save = [shown] { shown->pushButtonAC_clicked(); };
            dialog = std::move(ac);
            // Nor can its read tell which row is the unit's: it leaves both,
            // refusing nothing.
            QCOMPARE(TestEnv::takeRefusals(), QStringList());
        } else {
            QWidget *rowControl = nullptr;
            dialog = openWithRow(kind, rowControl);
            roomCombo = qobject_cast<QComboBox *>(rowControl);
            GatewayDeviceDialog *shown = dialog.get();
            save = [shown] { shown->pushButtonOk_clicked(); };
        }
        QVERIFY(waitIdle(dialog.get()));
        // The dialog shows the room row's room (a tile alone of a dimmer: none).
        if (roomCombo && refused.isEmpty())
            QCOMPARE(roomCombo->currentText(), kind == QLatin1String("dimmer") ? QStringLiteral("N/A") : QStringLiteral("Kitchen"));
        gateway->clearRequests();
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Desk"));
        if (!room.isEmpty())
            PageFixture::pick(roomCombo, roomCombo->findText(room));
        const QString before = projectTables();
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        save();
        QVERIFY(waitIdle(dialog.get()));
        const QString table = kind == QLatin1String("light") || kind == QLatin1String("dimmer")
                                  ? "select id||'|'||room_id||'|'||light_remark||'|'||brightness from tbl_project_light"
                              : kind == QLatin1String("curtain")
                                  ? "select id||'|'||room_id||'|'||curtain_remark||'|'||icon_name from tbl_project_curtain"
                              : kind == QLatin1String("sensor") || kind == QLatin1String("lock")
                                  ? "select id||'|'||room_id||'|'||sensor_remark||'|'||condition from tbl_project_sensor"
                                  : "select id||'|'||room_id||'|'||remark||'|'||function from tbl_project_air_conditioner";
        QCOMPARE(sql(table + QStringLiteral(" order by id")), rows);
        QCOMPARE(dialog->commentEdit->text(), QStringLiteral("Desk"));
        if (!room.isEmpty())
            QCOMPARE(roomCombo->currentText(), room);
        if (refused.isEmpty()) {
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(contentsOf(0x7C).size(), 1);
            return;
        }
        QCOMPARE(messages(said),
                 QStringList{QStringLiteral("Nothing was saved: the project holds %1 of one thing.").arg(refused)});
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>());
        QCOMPARE(projectTables(), before);
    }

    // Two lamps reported unused (255) one after the other: their rows stay
    // under the numbers they held, one each, where the lamps find them again;
    // a Save of one under 255 finds no row there and changes none.
    void rowsOfTwoUnusedLampsStayUnderTheirNumbers()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                    "channel,room_id,light_remark) values(5,77,1,2,3,1,'Hall lamp'),"
                                                    "(6,78,1,2,4,2,'Desk lamp')")));
        const BusAddress owner{gatewaySubnet, gatewayDevice};
        LightingRecord first = lightRecord(3, "1101");
        std::memcpy(first.address, "00AA", 4);
        LightingRecord second = lightRecord(4, "1101");
        std::memcpy(second.address, "00BB", 4);
        using ZigbeeProjectRows::RowKind;
        QVERIFY(ZigbeeProjectRows::renumbered(owner, RowKind::Light, projectDeviceKey(first), {}, 3, 255));
        QVERIFY(ZigbeeProjectRows::renumbered(owner, RowKind::Light, projectDeviceKey(second), {}, 4, 255));
        first.channelNo = 255;
        auto dialog = open<KezLightOnOffDlg>(first);
        QCOMPARE(dialog->roomCombo->currentText(), QStringLiteral("N/A"));
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Porch"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(sql("select id||'|'||channel||'|'||room_id||'|'||light_remark from tbl_project_light order by id"),
                 QStringLiteral("5|3|1|Hall lamp\n6|4|2|Desk lamp"));
    }

    // A light's (a curtain's) number typed 3 -> 9 and saved: its row and the
    // mood steps that name it (by its id under 3) take 9. The row of another
    // thing left under 9 goes, named, with every row its removal takes (the
    // old lamp's row on channel 10), and each takes its steps: each mood
    // holds one step for number 9. A step of another id under 3 stays.
    void renumberTakesTheMoodSteps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("rowsAfter");
        QTest::addColumn<QString>("stepsAfter");
        QTest::newRow("light, the leftover on two channels")
            << "light"
            << "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,light_remark) "
               "values(5,77,1,2,3,1,'Lamp'),(6,90,1,2,9,2,'Old lamp'),(7,90,1,2,10,2,'Old lamp')"
            << "insert into tbl_project_mood_light_status(id,mood_id,light_id,subnet_id,device_id,channel,brightness) "
               "values(1,4,77,1,2,3,60),(2,5,77,1,2,3,20),(3,4,90,1,2,9,100),(4,4,91,1,2,3,100),(5,5,90,1,2,9,40),"
               "(6,4,90,1,2,10,30),(7,5,92,1,2,10,50)"
            << "The project's light \"Old lamp\" under number 9 was removed: the device took its number."
            << "5|9"
            << "1|77|9\n2|77|9\n4|91|3\n7|92|10";
        QTest::newRow("curtain")
            << "curtain"
            << "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,switch_no,room_id,curtain_remark) "
               "values(5,77,1,2,3,1,'Blind'),(6,90,1,2,9,2,'Old blind')"
            << "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,"
               "switch_no,percentage) values(1,4,77,0,1,2,3,60),(2,5,77,0,1,2,3,20),(3,4,90,0,1,2,9,100),"
               "(4,4,91,0,1,2,3,100),(5,5,90,0,1,2,9,40)"
            << "The project's curtain \"Old blind\" under number 9 was removed: the device took its number."
            << "5|9"
            << "1|77|9\n2|77|9\n4|91|3";
    }

    void renumberTakesTheMoodSteps()
    {
        QFETCH(QString, kind);
        QFETCH(QString, rows);
        QFETCH(QString, steps);
        QFETCH(QString, removed);
        QFETCH(QString, rowsAfter);
        QFETCH(QString, stepsAfter);
        QVERIFY(workDatabase.execDML(rows));
        QVERIFY(workDatabase.execDML(steps));
        const bool light = kind == QLatin1String("light");
        std::unique_ptr<GatewayDeviceDialog> dialog;
        if (light)
            dialog = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        else
            dialog = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3));
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), (QStringList{removed, "Success!"}));
        const QString table = light ? QStringLiteral("light") : QStringLiteral("curtain");
        const QString number = light ? QStringLiteral("channel") : QStringLiteral("switch_no");
        QCOMPARE(sql(QStringLiteral("select id||'|'||%1 from tbl_project_%2").arg(number, table)), rowsAfter);
        QCOMPARE(sql(QStringLiteral("select id||'|'||%2_id||'|'||%1 from tbl_project_mood_%2_status order by id")
                         .arg(number, table)),
                 stepsAfter);
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_mood_%2_status group by mood_id,%1 "
                                    "having count(*)>1")
                         .arg(number, table)),
                 QString());
    }

    // A light (a curtain) on number 3 deleted from the gateway: its rows go,
    // a light's on every channel (its row on 10 too), and each takes the
    // mood steps that name it: no mood keeps a step of a thing the project
    // no longer holds. The steps of another thing under 3, of another
    // gateway and another thing's rows stay.
    void deleteTakesTheMoodSteps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("rowsAfter");
        QTest::addColumn<QString>("stepsAfter");
        QTest::newRow("light on two channels")
            << "light"
            << "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,light_remark) "
               "values(5,77,1,2,3,1,'Lamp'),(6,77,1,2,10,1,'Lamp'),(7,90,1,2,9,2,'Other lamp')"
            << "insert into tbl_project_mood_light_status(id,mood_id,light_id,subnet_id,device_id,channel,brightness) "
               "values(1,4,77,1,2,3,60),(2,5,77,1,2,3,20),(3,4,77,1,2,10,100),(4,4,90,1,2,9,100),"
               "(5,4,91,1,2,3,100),(6,5,77,1,9,3,40)"
            << "7|9"
            << "4|90|9\n5|91|3\n6|77|3";
        QTest::newRow("curtain")
            << "curtain"
            << "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,switch_no,room_id,curtain_remark) "
               "values(5,77,1,2,3,1,'Blind'),(6,90,1,2,9,2,'Other blind')"
            << "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,"
               "switch_no,percentage) values(1,4,77,0,1,2,3,60),(2,5,77,0,1,2,3,20),(3,4,90,0,1,2,9,100),"
               "(4,5,77,0,1,9,3,40)"
            << "6|9"
            << "3|90|9\n4|77|3";
    }

    void deleteTakesTheMoodSteps()
    {
        QFETCH(QString, kind);
        QFETCH(QString, rows);
        QFETCH(QString, steps);
        QFETCH(QString, rowsAfter);
        QFETCH(QString, stepsAfter);
        QVERIFY(workDatabase.execDML(rows));
        QVERIFY(workDatabase.execDML(steps));
        const bool light = kind == QLatin1String("light");
        ZigbeeProjectRows::Deletes deleted;
        if (light)
            deleted.add(ZigbeeProjectRows::RowKind::Light, 3, projectDeviceKey(lightRecord(3, "1101")));
        else
            deleted.add(ZigbeeProjectRows::RowKind::Curtain, 3, projectDeviceKey(deviceRecord<CurtainRecord>(3)));
        QVERIFY(deleted.remove(BusAddress{gatewaySubnet, gatewayDevice}));
        const QString table = light ? QStringLiteral("light") : QStringLiteral("curtain");
        const QString number = light ? QStringLiteral("channel") : QStringLiteral("switch_no");
        QCOMPARE(sql(QStringLiteral("select id||'|'||%1 from tbl_project_%2 order by id").arg(number, table)),
                 rowsAfter);
        QCOMPARE(sql(QStringLiteral("select id||'|'||%2_id||'|'||%1 from tbl_project_mood_%2_status order by id")
                         .arg(number, table)),
                 stepsAfter);
    }

    // A light numbered past the field's cap (200 of 100) shows the device's
    // number; the untouched Save sends it back as it is.
    void numberPastTheCapShown()
    {
        auto dialog = open<KezLightOnOffDlg>(lightRecord(200, "1101"));
        QCOMPARE(dialog->numberEdit->text(), QStringLiteral("200"));
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Porch"));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x7C).value(0).mid(25, 1), hex("C8"));
        QCOMPARE(dialog->numberEdit->text(), QStringLiteral("200"));
        // A number typed past it is capped.
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("250"));
        QCOMPARE(dialog->numberEdit->text(), QStringLiteral("100"));
    }

    // A control send keeps no project row: two rows of the light under its
    // channel do not stop it.
    void twoRowsOfALightLeaveItsControl()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                    "channel,room_id) values(5,77,1,2,3,2),(6,78,1,2,3,0)")));
        LightingRecord light = lightRecord(3, "1101");
        light.state = 0;
        auto dialog = open<KezLightOnOffDlg>(light);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        press(dialog->controlPanel->lamp);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(int(dialog->record.state), 1);
    }

    // While a Save runs, the comment, the number and the controls of the
    // project row it took cannot change (a room picked meanwhile would show
    // after "Success!" but not be stored); afterwards they take edits again.
    void identityHeldDuringSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("light") << "light";
        QTest::newRow("curtain") << "curtain";
        QTest::newRow("zone") << "zone";
        QTest::newRow("AC") << "ac";
    }

    void identityHeldDuringSave()
    {
        QFETCH(QString, kind);
        std::unique_ptr<GatewayDeviceDialog> dialog;
        QList<QWidget *> rowControls;
        std::function<void()> save = [&dialog] { dialog->pushButtonOk_clicked(); };
        if (kind == QLatin1String("light")) {
            auto light = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
            rowControls << light->roomCombo;
            dialog = std::move(light);
        } else if (kind == QLatin1String("curtain")) {
            auto curtain = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3));
            rowControls << curtain->typeCombo << curtain->roomCombo;
            dialog = std::move(curtain);
        } else if (kind == QLatin1String("zone")) {
            auto zone = open<KezSecurityDlg>(deviceRecord<SecurityRecord>(3, "1207"));
            rowControls << zone->homepageCheck;
            dialog = std::move(zone);
        } else {
            serveAc(QString());
            auto ac = open<KezTemperatureAirConditionerDlg>(deviceRecord<FanTemperatureRecord>(3));
            rowControls << ac->roomCombo;
            KezTemperatureAirConditionerDlg *shown = ac.get();
            save = [shown] { shown->pushButtonAC_clicked(); };
            dialog = std::move(ac);
        }
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("7"));
        const QString fault
            = heldDuringSave(dialog.get(), QList<QWidget *>{dialog->commentEdit, dialog->numberEdit} + rowControls, save);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The rows go only when the user picks no room, or unticks the homepage.
    void projectRowRemovedByPick_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::newRow("light") << "light" << "tbl_project_light";
        QTest::newRow("curtain") << "curtain" << "tbl_project_curtain";
        QTest::newRow("security sensor") << "sensor" << "tbl_project_sensor";
    }

    void projectRowRemovedByPick()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QWidget *rowControl = nullptr;
        for (bool into : {true, false}) {
            auto dialog = openWithRow(kind, rowControl);
            if (auto *room = qobject_cast<QComboBox *>(rowControl))
                PageFixture::pick(room, into ? room->findText(QStringLiteral("Kitchen")) : 0);
            else
                clickBox(qobject_cast<QAbstractButton *>(rowControl));
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog.get()));
            QCOMPARE(sql(QStringLiteral("select count(*) from %1").arg(table)), into ? QStringLiteral("1")
                                                                                    : QStringLiteral("0"));
        }
    }

    // A room the project's list no longer names shows "N/A": a Save with it
    // untouched leaves the row, and a renumber moves it with its id.
    void projectRowOfUnlistedRoom()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                    "channel,room_id,brightness) values(5,77,1,2,3,9,77)")));
        auto dialog = open<KezLightDimmerDlg>(lightRecord(3));
        QCOMPARE(dialog->roomCombo->currentText(), QStringLiteral("N/A"));
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("6"));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(sql("select id||'|'||light_id||'|'||channel||'|'||room_id||'|'||brightness from tbl_project_light"),
                 QStringLiteral("5|77|6|9|77"));
    }

    // A curtain row whose type no item names (7) says it as read, no item
    // current, and keeps it on an untouched Save, after a Tab pass and after
    // the comment's edit; a type picked writes its code (0 or 2). Steps:
    // "tab", "comment", "pick I", "save"; after each Save the row's type is
    // what the combo shows.
    void curtainTypeNoItemNames_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("type");
        QTest::newRow("untouched, saved twice") << QStringList{"save", "save"} << "7" << "7";
        QTest::newRow("Tab passed") << QStringList{"tab", "save"} << "7" << "7";
        QTest::newRow("comment typed") << QStringList{"comment", "save"} << "7" << "7";
        QTest::newRow("position feedback picked")
            << QStringList{"save", "pick 1", "save"} << "Motors With Position Feedback" << "2";
        QTest::newRow("the switch picked") << QStringList{"pick 0", "save"} << "Curtain Switch/Old Q9 Motor" << "0";
    }

    void curtainTypeNoItemNames()
    {
        QFETCH(QStringList, steps);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,switch_no,room_id,icon_name,"
            "curtain_remark,curtain_type) values(8,9,1,2,3,2,'curtain_05','Blind',7)")));
        auto dialog = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3));
        QVERIFY(waitIdle(dialog.get()));
        QComboBox *types = dialog->typeCombo;
        const auto shownBy = [types] {
            return types->currentIndex() < 0 ? types->placeholderText() : types->currentText();
        };
        QCOMPARE(shownBy(), QStringLiteral("7"));
        QCOMPARE(types->currentText(), QString());
        const QString typeOfRow = QStringLiteral("select curtain_type from tbl_project_curtain where id=8");
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                types->setFocus();
                QTest::keyClick(types, Qt::Key_Tab);
            } else if (step == QLatin1String("comment")) {
                PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Desk"));
            } else if (step.startsWith(QLatin1String("pick"))) {
                PageFixture::pick(types, step.section(QLatin1Char(' '), 1).toInt());
            } else {
                said.clear();
                dialog->pushButtonOk_clicked();
                QVERIFY(waitIdle(dialog.get()));
                QCOMPARE(messages(said), QStringList{"Success!"});
                const int shownCode = types->currentIndex() < 0 ? types->placeholderText().toInt()
                                                                : types->currentIndex() == 1 ? 2 : 0;
                QCOMPARE(sql(typeOfRow), QString::number(shownCode));
            }
        }
        QTEST(shownBy(), "shown");
        QTEST(sql(typeOfRow), "type");
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_curtain")), QStringLiteral("1"));
    }

    // A report gave the curtain (its address and endpoint) record 9 in place
    // of 4 while its dialog was open: Save and Open go under record 9, the
    // record the device holds now.
    void sendsFollowARenumberedDevice()
    {
        CurtainRecord curtain = deviceRecord<CurtainRecord>(3);
        curtain.recordNo = 4;
        DeviceListStore<CurtainRecord> &store = zigbeeGatewayLists().curtain;
        QVERIFY(listAlone(store, curtain));
        auto dialog = open<KezCurtainDlg>(curtain);
        QVERIFY(reportChange(store, curtain, [](CurtainRecord &listed) { listed.recordNo = 9; }));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        dialog->openButton->click();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        const QList<QByteArray> sent = contentsOf(0x7C);
        QCOMPARE(sent.size(), 2);
        for (const QByteArray &content : sent)
            QCOMPARE(content.mid(1, 3), hex("130009"));
    }

    // The gateway moves from 1/2 to 1/12 while a dialog of one of its devices
    // is open: its next Save goes to 1/12, the record still the one read
    // (nothing to read again).
    void saveAfterItsGatewayMoved_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("curtain") << "curtain" << (hex("7c13012300") + lamp20 + hex("072301000001"));
        QTest::newRow("dimmer") << "dimmer" << (hex("7c11012300") + lamp20 + hex("07012800c08f450050f0"));
        QTest::newRow("environment") << "environment" << (hex("7c170123") + lamp20 + hex("07"));
    }

    void saveAfterItsGatewayMoved()
    {
        QFETCH(QString, dialog);
        QFETCH(QByteArray, expected);
        constexpr uchar movedDevice = 12;
        gateway->answerAlsoAs({qMakePair(uchar(gatewaySubnet), movedDevice)});
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "curtain") {
            CurtainRecord curtain = deviceRecord<CurtainRecord>(3);
            curtain.level = 35;
            curtain.runMode = 1;
            curtain.ledMode = 1;
            QVERIFY(listAlone(zigbeeGatewayLists().curtain, curtain));
            opened = open<KezCurtainDlg>(curtain);
        } else if (dialog == "dimmer") {
            LightingRecord light = lightRecord(3);
            QVERIFY(listAlone(zigbeeGatewayLists().lighting, light));
            opened = open<KezLightDimmerDlg>(light);
        } else {
            EnvironmentRecord environment = deviceRecord<EnvironmentRecord>(3);
            QVERIFY(listAlone(zigbeeGatewayLists().environment, environment));
            opened = open<KezEnvironmentDlg>(environment);
        }
        opened->followDevice(gatewaySubnet, movedDevice, QStringLiteral("1-12-Gateway"));
        PageFixture::typeInto(opened->numberEdit, QStringLiteral("7"));
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(deviceSaveTargets(), QList<QByteArray>{hex("010c")});
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{expected});
    }

    // While the dialog is open a report gives its light channel 7 in place
    // of 3, and the page moves the light's row with it. The dialog shows 7;
    // the Save, its number untouched, sends 7: the device keeps the number
    // it took, and its row stays under 7 with its id and the app editor's
    // columns, taking the comment typed.
    void saveAfterAReportMovedTheRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                    "channel,room_id,brightness,light_remark) values(5,77,1,2,3,9,77,'App')")));
        LightingRecord light = lightRecord(3);
        const BusAddress owner{gatewaySubnet, gatewayDevice};
        DeviceListStore<LightingRecord> &store = zigbeeGatewayLists().lighting;
        QVERIFY(listAlone(store, light));
        auto dialog = open<KezLightDimmerDlg>(light);
        QVERIFY(reportChange(store, light, [](LightingRecord &listed) { listed.channelNo = 7; }));
        QVERIFY(ZigbeeProjectRows::renumbered(owner, ZigbeeProjectRows::RowKind::Light, projectDeviceKey(light), {}, 3,
                                              7));
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Desk"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x7C).value(0).mid(25, 1), hex("07"));
        QCOMPARE(dialog->numberEdit->text(), QStringLiteral("7"));
        QCOMPARE(sql("select id||'|'||light_id||'|'||channel||'|'||room_id||'|'||brightness||'|'||light_remark "
                     "from tbl_project_light"),
                 QStringLiteral("5|77|7|9|77|Desk"));
        store.clear(owner);
    }

    // Each report the gateway sends of a device (a detail report: its number
    // or its comment; a state report: a light's level) arrives while its
    // dialog is open, another field edited by the user: the dialog shows
    // what the device holds now where the user left it alone, and its Save
    // sends that beside the user's edit, never the value the dialog opened
    // with.
    void reportUnderAnOpenDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("report");   // renumber (3 -> 4), comment ("Hall"), level (40 -> 70)
        QTest::addColumn<QString>("edit");     // what the user types: comment "Desk", number 9
        QTest::addColumn<QString>("shown");    // the reported value as the dialog shows it
        QTest::addColumn<QByteArray>("sent");
        const QByteArray desk = QByteArray::fromHex("4465736b") + QByteArray(16, '\0');
        const QByteArray hall = QByteArray::fromHex("48616c6c") + QByteArray(16, '\0');
        QTest::newRow("dimmer renumbered, comment typed")
            << "dimmer" << "renumber" << "comment" << "4" << (hex("7c11012300") + desk + hex("04012800c08f450050f0"));
        QTest::newRow("dimmer renamed, number typed")
            << "dimmer" << "comment" << "number" << "Hall" << (hex("7c11012300") + hall + hex("09012800c08f450050f0"));
        QTest::newRow("dimmer level reported, comment typed")
            << "dimmer" << "level" << "comment" << "70%" << (hex("7c11012300") + desk + hex("03014600c08f450050f0"));
        // A plain dimmer shows no hue: the record takes the reported hue and
        // saturation all the same, and its Save sends them.
        QTest::newRow("dimmer level and hue reported, comment typed")
            << "dimmer" << "level and hue" << "comment" << "70%" << (hex("7c11012300") + desk + hex("03014600c08f45010233"));
        QTest::newRow("dimmer renumbered, number typed")
            << "dimmer" << "renumber" << "number" << "9" << (hex("7c11012300") + lamp20 + hex("09012800c08f450050f0"));
        QTest::newRow("curtain renumbered, comment typed")
            << "curtain" << "renumber" << "comment" << "4" << (hex("7c13012300") + desk + hex("040000000000"));
        QTest::newRow("curtain renamed, number typed")
            << "curtain" << "comment" << "number" << "Hall" << (hex("7c13012300") + hall + hex("090000000000"));
        QTest::newRow("environment renumbered, comment typed")
            << "environment" << "renumber" << "comment" << "4" << (hex("7c170123") + desk + hex("04"));
    }

    void reportUnderAnOpenDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, report);
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        QFETCH(QByteArray, sent);
        const BusAddress owner{gatewaySubnet, gatewayDevice};
        std::unique_ptr<GatewayDeviceDialog> opened;
        // What the page does with the report: the listed record takes it.
        std::function<bool()> applied;
        uchar category = 0;
        if (dialog == "dimmer") {
            LightingRecord light = lightRecord(3);
            QVERIFY(listAlone(zigbeeGatewayLists().lighting, light));
            opened = open<KezLightDimmerDlg>(light);
            category = 0x11;
            applied = [light, report] {
                return reportChange(zigbeeGatewayLists().lighting, light, [report](LightingRecord &listed) {
                    if (report == "renumber")
                        listed.channelNo = 4;
                    else if (report == "comment")
                        std::memcpy(listed.comment, "Hall", 4);
                    else
                        listed.level = 70;
                    if (report == "level and hue") {
                        listed.hue = 0x0102;
                        listed.saturation = 0x33;
                    }
                });
            };
        } else if (dialog == "curtain") {
            CurtainRecord curtain = deviceRecord<CurtainRecord>(3);
            QVERIFY(listAlone(zigbeeGatewayLists().curtain, curtain));
            opened = open<KezCurtainDlg>(curtain);
            category = 0x13;
            applied = [curtain, report] {
                return reportChange(zigbeeGatewayLists().curtain, curtain, [report](CurtainRecord &listed) {
                    if (report == "renumber")
                        listed.curtainNo = 4;
                    else
                        std::memcpy(listed.comment, "Hall", 4);
                });
            };
        } else {
            EnvironmentRecord environment = deviceRecord<EnvironmentRecord>(3);
            QVERIFY(listAlone(zigbeeGatewayLists().environment, environment));
            opened = open<KezEnvironmentDlg>(environment);
            category = 0x17;
            applied = [environment] {
                return reportChange(zigbeeGatewayLists().environment, environment,
                                    [](EnvironmentRecord &listed) { listed.environmentNo = 4; });
            };
        }
        if (edit == "comment")
            PageFixture::typeInto(opened->commentEdit, QStringLiteral("Desk"));
        else
            PageFixture::typeInto(opened->numberEdit, QStringLiteral("9"));
        QVERIFY(applied());
        // The gateway's report reaches the dialog as it reaches the page.
        QByteArray content = QByteArray(1, char(report.startsWith("level") ? 0x73 : 0x7B)) + char(category) + hex("0123f8");
        content += QByteArray(81 - content.size(), '\0');
        QUdpSocket sender;
        sender.writeDatagram(Bus::buildDatagram(gatewayAddress.toString(), uchar(gatewaySubnet), uchar(gatewayDevice),
                                                0x2025, uchar(gatewaySubnet), 255, content),
                             QHostAddress::LocalHost, TestEnv::busPort());
        if (report == "renumber")
            QTRY_COMPARE(opened->numberEdit->text(), shown);
        else if (report == "comment")
            QTRY_COMPARE(opened->commentEdit->text(), shown);
        else
            QTRY_COMPARE(static_cast<KezLightDimmerDlg *>(opened.get())->controlPanel->levelLabel->text(), shown);
        // The user's edit stays as typed.
        QCOMPARE(edit == "comment" ? opened->commentEdit->text() : opened->numberEdit->text(),
                 edit == "comment" ? QStringLiteral("Desk") : QStringLiteral("9"));
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{sent});
        zigbeeGatewayLists().lighting.clear(owner);
        zigbeeGatewayLists().curtain.clear(owner);
        zigbeeGatewayLists().environment.clear(owner);
    }

    // Curtain sends by kind: what each stores.
    void curtainKinds()
    {
        auto dialog = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3));
        // Controls go out under the saved name and number, not the edited ones.
        dialog->commentEdit->setText(QStringLiteral("Other"));
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
        dialog->openButton->click();
        QVERIFY(waitIdle(dialog.get()));
        dialog->modeGroups[0]->button(1)->click();
        QVERIFY(waitIdle(dialog.get()));
        dialog->stopButton->click();
        QVERIFY(waitIdle(dialog.get()));
        const QList<QByteArray> sent = contentsOf(0x7C);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0).mid(4, 1) + sent.at(0).mid(26), hex("016400000000"));
        QCOMPARE(sent.at(1).mid(4, 1) + sent.at(1).mid(26), hex("026401000000"));
        QCOMPARE(sent.at(2).mid(4, 1) + sent.at(2).mid(26), hex("036401000000"));
        for (const QByteArray &content : sent)
            QCOMPARE(content.mid(5, 21), lamp20 + hex("03"));
        QCOMPARE(int(dialog->record.curtainNo), 3);
        QCOMPARE(int(dialog->record.level), 100);
        QCOMPARE(int(dialog->record.runMode), 1);
        QCOMPARE(sql("select count(*) from tbl_project_curtain"), QStringLiteral("0"));
    }

    // A light or AC with no project row of its own renumbered from 2 onto 3,
    // where a row of no listed device stands (the app editor's, its own name
    // and room): the Save removes that row and names it, as it does for a
    // device with rows, and a room picked puts the device's own row there.
    // The row was once taken over in silence, its name and columns kept.
    void renumberedWithoutRowsRemovesTheRowThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("room");    // picked; empty: none
        QTest::addColumn<QString>("rows");    // number|room|remark|a column of the app editor's
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray light = hex("7c11012300") + lamp20 + hex("03016400c08f450050f0");
        const QByteArray ac = hex("7c14012300") + lamp20 + hex("03");
        const QString lightGone = QStringLiteral(
            "The project's light \"Desk lamp\" under number 3 was removed: the device took its number.");
        const QString acGone = QStringLiteral(
            "The project's AC \"AC3\" under number 3 was removed: the device took its number.");
        QTest::newRow("light, Kitchen picked") << "light" << "Kitchen" << "3|2|Lamp|0"
                                               << QStringList{lightGone, "Success!"} << light;
        QTest::newRow("light, no room picked") << "light" << "" << "" << QStringList{lightGone, "Success!"} << light;
        // The unit's own high limits as read (0x4D, 0x5A, 0x5F), not the old row's.
        QTest::newRow("AC, Kitchen picked") << "ac" << "Kitchen" << "3|2|Lamp|77_90_95"
                                            << QStringList{acGone, "Success!"} << ac;
    }

    void renumberedWithoutRowsRemovesTheRowThere()
    {
        QFETCH(QString, kind);
        QFETCH(QString, room);
        QFETCH(QString, rows);
        QFETCH(QStringList, said);
        QFETCH(QByteArray, sent);
        std::unique_ptr<GatewayDeviceDialog> dialog;
        QComboBox *roomCombo = nullptr;
        QString query;
        if (kind == QLatin1String("light")) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,brightness,light_remark) "
                "values(5,77,1,2,3,1,77,'Desk lamp')")));
            query = QStringLiteral("select channel||'|'||room_id||'|'||light_remark||'|'||brightness from tbl_project_light");
            auto lamp = open<KezLightOnOffDlg>(lightRecord(2, "1101"));
            roomCombo = lamp->roomCombo;
            dialog = std::move(lamp);
        } else {
            serveAc(QString());
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,"
                "room_id,high_limit) values(5,0,'AC3',1,2,3,1,'70_80_90')")));
            query = QStringLiteral("select channel||'|'||room_id||'|'||remark||'|'||ifnull(high_limit,'') "
                                   "from tbl_project_air_conditioner");
            auto unit = open<KezTemperatureAirConditionerDlg>(deviceRecord<FanTemperatureRecord>(2));
            roomCombo = unit->roomCombo;
            dialog = std::move(unit);
        }
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(roomCombo->currentText(), QStringLiteral("N/A"));
        gateway->clearRequests();
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("3"));
        if (!room.isEmpty())
            PageFixture::pick(roomCombo, roomCombo->findText(room));
        QSignalSpy spoken(dialog.get(), &MyDialog::signalsMessage);
        if (auto *ac = qobject_cast<KezTemperatureAirConditionerDlg *>(dialog.get()))
            ac->pushButtonAC_clicked();
        else
            dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(spoken), said);
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{sent});
        QCOMPARE(sql(query), rows);
    }

    // Save keeps the project's light in one transaction: with the number
    // changed from 3 to 4, the row of 3 moves to 4 with its light_id, type and
    // remark (the row of 4, no listed device's, goes and the Save names it)
    // and takes the room picked; a missing row is inserted with the light's
    // type; "N/A" picked deletes both numbers' rows.
    void lightRows_data()
    {
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("rowOfThree");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("said");
        // The row no device holds under 4 goes as the lamp takes 4, named.
        const QStringList named{"The project's light \"Desk\" under number 4 was removed: the device took its number.",
                                "Success!"};
        QTest::newRow("on/off, room 2, moved") << "1101" << 2 << true << "4|2|5|Desk|13" << named;
        QTest::newRow("dimmer, room 2, inserted") << "1105" << 2 << false << "4|2|1|Lamp|1" << QStringList{"Success!"};
        QTest::newRow("colour, room 1, inserted") << "1110" << 1 << false << "4|1|6|Lamp|1" << QStringList{"Success!"};
        QTest::newRow("temperature, room 1, inserted") << "1109" << 1 << false << "4|1|8|Lamp|1"
                                                       << QStringList{"Success!"};
        QTest::newRow("temperature, room 1, moved") << "1109" << 1 << true << "4|1|5|Desk|13" << named;
        QTest::newRow("N/A only deletes") << "1105" << -1 << true << "" << named;
    }

    void lightRows()
    {
        QFETCH(QString, typeCode);
        QFETCH(int, room);
        QFETCH(bool, rowOfThree);
        QFETCH(QString, rows);
        QFETCH(QStringList, said);
        for (int channel : {3, 4, 5}) {
            if (channel == 4 && !rowOfThree)
                continue;
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,"
                                                        "channel,room_id,rgb,light_type,light_remark) "
                                                        "values(?,1,2,?,1,0,5,'Desk')"),
                                         {channel + 10, rowOfThree ? channel : channel + 10}));
        }
        const QByteArray code = typeCode.toLatin1();
        const LightingRecord light = lightRecord(3, code.constData());
        const GatewayDialogChoice choice = gatewayDialogFor(light, GatewayInfo{});
        std::unique_ptr<GatewayDeviceDialog> dialog(choice.create(nullptr));
        dialog->setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        dialog->firmwareVersion = gatewayFirmware;
        *dialog->recordAs<LightingRecord>() = light;
        dialog->loadDeviceRecord();
        QVERIFY(waitIdle(dialog.get()));
        auto *lights = static_cast<GatewayLightDialog *>(dialog.get());
        QCOMPARE(lights->roomCombo->currentText(), rowOfThree ? QStringLiteral("Hall") : QStringLiteral("N/A"));
        PageFixture::pick(lights->roomCombo, lights->roomCombo->findData(room));
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("4"));
        QSignalSpy spoken(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(spoken), said);
        QCOMPARE(sql("select channel||'|'||room_id||'|'||light_type||'|'||light_remark||'|'||light_id from "
                     "tbl_project_light where channel in (3,4) order by id"),
                 rows);
        QCOMPARE(sql("select count(*) from tbl_project_light where channel in (5,15)"), QStringLiteral("1"));
    }

    // A failing update leaves the rows as they were and says so.
    void lightRowsRollBack()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,"
                                                    "channel,room_id,rgb) values(13,1,2,3,1,0)")));
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse_light before update on tbl_project_light "
                                                    "begin select raise(abort,'refused'); end")));
        auto dialog = open<KezLightDimmerDlg>(lightRecord(3));
        PageFixture::pick(dialog->roomCombo, dialog->roomCombo->findData(2));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        const QStringList said1 = messages(said);
        QCOMPARE(said1.size(), 1);
        QVERIFY(said1.first() != QLatin1String("Success!"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_light")), QString());
        QCOMPARE(sql("select channel||'|'||room_id from tbl_project_light"), QStringLiteral("3|1"));
    }

    // The homepage holds 12 lights: only the on/off and power-management
    // dialogs offer it, and they keep the limit, counted in the save's job.
    void homepageLightLimit()
    {
        for (int channel = 20; channel < 32; ++channel)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,"
                                                        "channel,room_id,rgb) values(?,1,2,?,0,0)"),
                                         {channel, channel}));
        auto onOff = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        PageFixture::pick(onOff->roomCombo, onOff->roomCombo->findData(0));
        QSignalSpy said(onOff.get(), &MyDialog::signalsMessage);
        onOff->pushButtonOk_clicked();
        QVERIFY(waitIdle(onOff.get()));
        QCOMPARE(messages(said), QStringList{"The number of lights in the homepage exceeds the limit(12)!"});
        QVERIFY(contentsOf(0x7C).isEmpty());
        auto onHomepage = open<KezLightOnOffDlg>(lightRecord(20, "1101"));
        QCOMPARE(onHomepage->roomCombo->currentData().toInt(), 0);
        onHomepage->pushButtonOk_clicked();
        QVERIFY(waitIdle(onHomepage.get()));
        QCOMPARE(contentsOf(0x7C).size(), 1);
        auto dimmer = open<KezLightDimmerDlg>(lightRecord(3));
        QCOMPARE(dimmer->roomCombo->findData(0), -1);
    }

    // The homepage and a room are two places: the homepage picked for a
    // light whose room row stands beside its homepage tile is refused
    // naming the tile, and both rows stay; a room picked moves the room row.
    void homepageBesideItsTile()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,rgb,light_remark) "
            "values(4001,41,1,2,3,0,0,'Tile'),(5001,51,1,2,3,2,0,'Lamp')")));
        const QString room = sql("select room_name from tbl_project_room where room_id=2");
        QVERIFY(!room.isEmpty());
        auto onOff = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        QCOMPARE(onOff->roomCombo->currentData().toInt(), 2);
        PageFixture::pick(onOff->roomCombo, onOff->roomCombo->findData(0));
        QSignalSpy said(onOff.get(), &MyDialog::signalsMessage);
        onOff->pushButtonOk_clicked();
        QVERIFY(waitIdle(onOff.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Nothing was saved: channel 3 is on the homepage already as "
                                                            "tbl_project_light row 4001; its light stays in %1.")
                                                 .arg(room)});
        QVERIFY(contentsOf(0x7C).isEmpty());
        QCOMPARE(sql("select id||'|'||room_id from tbl_project_light order by id"), QStringLiteral("4001|0\n5001|2"));
        int other = -1;
        for (int item = 0; item < onOff->roomCombo->count(); ++item) {
            if (other < 0 && onOff->roomCombo->itemData(item).toInt() > 0 && onOff->roomCombo->itemData(item).toInt() != 2)
                other = item;
        }
        QVERIFY(other > 0);
        const int otherRoom = onOff->roomCombo->itemData(other).toInt();
        PageFixture::pick(onOff->roomCombo, other);
        QSignalSpy saved(onOff.get(), &MyDialog::signalsMessage);
        onOff->pushButtonOk_clicked();
        QVERIFY(waitIdle(onOff.get()));
        QCOMPARE(messages(saved), QStringList{QStringLiteral("Success!")});
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(sql("select id||'|'||room_id from tbl_project_light order by id"),
                 QStringLiteral("4001|0\n5001|%1").arg(otherRoom));
    }

    // The homepage and a room are two places on the on/off light too: the
    // homepage picked beside the light's tile is refused naming it; a room
    // picked moves the room light alone, or, where the tile stands alone,
    // adds a room light and keeps the tile.
    void homepageAndRoomTwoPlaces_data() { HomepagePlaces::addCases(homepagePlaces); }

    void homepageAndRoomTwoPlaces()
    {
        const HomepagePlaces::Case c = HomepagePlaces::fetchCase();
        QVERIFY(HomepagePlaces::seed(homepagePlaces, c.tile, c.roomLight));
        auto onOff = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        QCOMPARE(onOff->roomCombo->currentText(), c.shown);
        PageFixture::pick(onOff->roomCombo, onOff->roomCombo->findText(c.picked));
        QSignalSpy told(onOff.get(), &MyDialog::signalsMessage);
        onOff->pushButtonOk_clicked();
        QVERIFY(waitIdle(onOff.get()));
        QCOMPARE(messages(told), QStringList{c.said});
        QCOMPARE(contentsOf(0x7C).size(), c.said == QLatin1String("Success!") ? 1 : 0);
        QCOMPARE(PageFixture::sqliteRows(HomepagePlaces::lightRows()), c.after);
        auto again = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        QCOMPARE(again->roomCombo->currentText(), c.shownAfter);
    }

    // There and back: the light in Kitchen (row 1001 as the app editor left
    // it) picked onto the homepage and saved, then Kitchen picked and saved,
    // is the same row in Kitchen again with every column it had; it leaves
    // the homepage, so a light of another channel finds room there even
    // with 11 more lights on it. The same dialog or one opened anew.
    void homepageAndBack_data()
    {
        QTest::addColumn<int>("others");   // homepage tiles of other channels
        QTest::addColumn<bool>("reopened");
        QTest::newRow("alone, same dialog") << 0 << false;
        QTest::newRow("alone, reopened") << 0 << true;
        QTest::newRow("homepage full after, same dialog") << 11 << false;
        QTest::newRow("homepage full after, reopened") << 11 << true;
    }

    void homepageAndBack()
    {
        QFETCH(int, others);
        QFETCH(bool, reopened);
        const QString light = QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,rgb,room_id) values");
        QVERIFY(workDatabase.execDML(light + "(1001,5001,0,'Lamp',1,2,3,'light_on_7','light_off_7',77,0,2),"
                                             "(1002,5002,0,'Desk',1,2,4,'light_on_2','light_off_2',20,0,1)"));
        for (int n = 0; n < others; ++n)
            QVERIFY(workDatabase.execDML(light + "(?,?,0,'Tile',1,2,?,'tile_on','tile_off',30,0,0)",
                                         {2001 + n, 6001 + n, 20 + n}));
        const QString rows = QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,"
                                            "icon_name_of_light_off,brightness,room_id from tbl_project_light "
                                            "where channel in (3,4) order by id");
        const QString lampIn = QStringLiteral("1001|5001|Lamp|3|light_on_7|light_off_7|77|%1\n"
                                              "1002|5002|Desk|4|light_on_2|light_off_2|20|1");
        auto onOff = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        QCOMPARE(onOff->roomCombo->currentText(), QStringLiteral("Kitchen"));
        const auto pickAndSave = [this, &onOff, reopened](const QString &room, bool again) {
            if (again && reopened)
                onOff = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
            PageFixture::pick(onOff->roomCombo, onOff->roomCombo->findText(room));
            QSignalSpy told(onOff.get(), &MyDialog::signalsMessage);
            onOff->pushButtonOk_clicked();
            return waitIdle(onOff.get()) ? messages(told) : QStringList{"busy"};
        };
        QCOMPARE(pickAndSave(QStringLiteral("Home"), false), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), lampIn.arg(0));
        QCOMPARE(pickAndSave(QStringLiteral("Kitchen"), true), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), lampIn.arg(2));
        QCOMPARE(sql("select count(*) from tbl_project_light where room_id=0"), QString::number(others));
        auto again = open<KezLightOnOffDlg>(lightRecord(3, "1101"));
        QCOMPARE(again->roomCombo->currentText(), QStringLiteral("Kitchen"));
        // The homepage counts what stands there now.
        auto desk = open<KezLightOnOffDlg>(lightRecord(4, "1101"));
        PageFixture::pick(desk->roomCombo, desk->roomCombo->findText(QStringLiteral("Home")));
        QSignalSpy said(desk.get(), &MyDialog::signalsMessage);
        desk->pushButtonOk_clicked();
        QVERIFY(waitIdle(desk.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows),
                 QStringLiteral("1001|5001|Lamp|3|light_on_7|light_off_7|77|2\n"
                                "1002|5002|Desk|4|light_on_2|light_off_2|20|0"));
    }

    // The light the dialog put on the homepage is deleted (in the app
    // editor, or by a statement of its own), and a new tile of the channel
    // gets the same row id, with the same light id or another: that tile is
    // the app editor's, and stays when a room is picked.
    void homepageTileOnAnIdUsedAgain_data()
    {
        QTest::addColumn<bool>("appEditor");
        QTest::addColumn<int>("lightId");
        QTest::newRow("app editor, the same light id") << true << 5001;
        QTest::newRow("app editor, another light id") << true << 5009;
        QTest::newRow("a statement, the same light id") << false << 5001;
        QTest::newRow("a statement, another light id") << false << 5009;
    }

    void homepageTileOnAnIdUsedAgain()
    {
        QFETCH(bool, appEditor);
        QFETCH(int, lightId);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,brightness,rgb,room_id) values(1001,5001,0,'Lamp',1,2,3,'light_on_7',77,0,2)")));
        QCOMPARE(pickAndSave(open<KezLightOnOffDlg>(lightRecord(3, "1101")), QStringLiteral("Home")),
                 QStringList{"Success!"});
        if (appEditor) {
            PageHomepageLighting tiles;
            tiles.loadFromProject(0);
            tiles.slotsDelete(ManagerItem::Light, 5001);
            QCOMPARE(sql("select count(*) from tbl_project_light"), QStringLiteral("0"));
        } else {
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light where id=1001")));
        }
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,brightness,rgb,room_id) values(1001,?,0,'Tile',1,2,3,'tile_on',30,0,0)"),
            {lightId}));
        QCOMPARE(pickAndSave(open<KezLightOnOffDlg>(lightRecord(3, "1101")), QStringLiteral("Kitchen")),
                 QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(HomepagePlaces::lightRows()),
                 QStringLiteral("1001|%1|Tile|3|tile_on|30|0\n1002|1|Lamp|3|light_01_on|0|2").arg(lightId));
    }

    // An earlier release left the note of a light the dialog put on the
    // homepage when the app editor deleted it, and the app editor's next
    // tile took its row id, light id and address: in the working database
    // as the program starts on it, or in a project file opened. The note
    // cannot show it still names its row, so Kitchen picked leaves the tile
    // on the homepage, says only "Success!", and makes the channel a light
    // in Kitchen.
    void homepageNoteOfAnEarlierRelease_data()
    {
        QTest::addColumn<bool>("projectFile");
        QTest::newRow("the working database") << false;
        QTest::newRow("a project file opened") << true;
    }

    void homepageNoteOfAnEarlierRelease()
    {
        QFETCH(bool, projectFile);
        QVERIFY(HomepagePlaces::seedEarlierLeftover(workDatabase, 3));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("project.db3"));
        if (projectFile) {
            QVERIFY(folder.isValid() && copyFileReplacing(workDatabase.databaseName(), file));
            // The working database as this release keeps it: only the file is old.
            QVERIFY(HomepageLightNotes::ready());
            QString error;
            QVERIFY(importProjectFile(file, &error));
            QCOMPARE(error, QString());
        } else {
            openWorkingDatabase();
        }
        const QString rows = QStringLiteral("select light_id,light_remark,channel,icon_name_of_light_on,brightness,"
                                            "room_id from tbl_project_light order by light_id");
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("5001|Tile|3|tile_on|30|0"));
        QCOMPARE(pickAndSave(open<KezLightOnOffDlg>(lightRecord(3, "1101")), QStringLiteral("Kitchen")),
                 QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("1|Lamp|3|light_01_on|0|2\n5001|Tile|3|tile_on|30|0"));
    }

    // The light the dialog put on the homepage lives on through the
    // project saved and opened again (its rows renumbered), and through a
    // disband of the gateway's network, which removes no row: Kitchen
    // picked takes that same row back with the app editor's columns, and
    // adds none.
    void homepageAndBackAcrossTheProject_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("project saved and opened") << "project";
        QTest::newRow("network disbanded") << "disband";
    }

    void homepageAndBackAcrossTheProject()
    {
        QFETCH(QString, between);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,rgb,room_id) "
            "values(1001,5001,0,'Lamp',1,2,3,'light_on_7','light_off_7',77,0,2)")));
        QCOMPARE(pickAndSave(open<KezLightOnOffDlg>(lightRecord(3, "1101")), QStringLiteral("Home")),
                 QStringList{"Success!"});
        if (between == QLatin1String("project")) {
            QVERIFY(HomepagePlaces::saveAndOpenProject());
        } else {
            DeviceContext context;
            context.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
            QVERIFY(runGatewayDisband(context, nullptr, [](MyDialog &dialog) {
                QTimer::singleShot(0, &dialog,
                                   [&dialog] { static_cast<DisbandDialog &>(dialog).pushButtonOk_clicked(); });
            }));
        }
        const QString rows = HomepagePlaces::rowsWithoutIds();
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("5001|Lamp|3|light_on_7|light_off_7|77|0"));
        QCOMPARE(pickAndSave(open<KezLightOnOffDlg>(lightRecord(3, "1101")), QStringLiteral("Kitchen")),
                 QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("5001|Lamp|3|light_on_7|light_off_7|77|2"));
    }

    // Homepage sensor rows: "Add To Homepage" ticked inserts one with the
    // icon by model code; a key fob offers no homepage.
    void homepageSensorIcons_data()
    {
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("icon");
        QTest::newRow("1207") << "1207" << "" << "sensor_09";
        QTest::newRow("1210") << "1210" << "" << "sensor_04";
        QTest::newRow("1206 SM0212") << "1206" << "SM0212" << "sensor_04";
        QTest::newRow("1206 COSensor") << "1206" << "COSensor-EF-3.0" << "sensor_07";
        QTest::newRow("1206 other case") << "1206" << "sm0212" << "sensor_06";
        QTest::newRow("1211") << "1211" << "" << "sensor_01";
        QTest::newRow("sensor 1204") << "1204" << "" << "sensor_02";
        QTest::newRow("sensor 1205") << "1205" << "" << "sensor_01";
        QTest::newRow("key fob") << "1202" << "" << "";
    }

    void homepageSensorIcons()
    {
        QFETCH(QString, typeCode);
        QFETCH(QString, model);
        QFETCH(QString, icon);
        const QByteArray code = typeCode.toLatin1();
        const QByteArray modelId = model.toLatin1();
        const SecurityRecord record = deviceRecord<SecurityRecord>(5, code.constData(), modelId.constData());
        const GatewayDialogChoice choice = gatewayDialogFor(record, GatewayInfo{});
        std::unique_ptr<GatewayDeviceDialog> dialog(choice.create(nullptr));
        dialog->setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        *dialog->recordAs<SecurityRecord>() = record;
        dialog->loadDeviceRecord();
        auto *security = static_cast<GatewayHomepageSecurityDialog *>(dialog.get());
        QVERIFY(!security->homepageCheck->isChecked());
        QCOMPARE(security->homepageCheck->isVisibleTo(dialog.get()), !icon.isEmpty());
        QCOMPARE(dialog->numberEdit->isEnabled(), !icon.isEmpty());
        if (!icon.isEmpty())
            clickBox(security->homepageCheck);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(sql("select channel||'|'||room_id||'|'||sensor_type||'|'||icon_name||'|'||sensor_remark from "
                     "tbl_project_sensor"),
                 icon.isEmpty() ? QString() : QStringLiteral("5|0|3|%1|Lamp").arg(icon));
    }

    // A sensor in a room (row 8013, the app editor's) and none on the
    // homepage: "Add To Homepage" shows unticked; ticked and saved it puts a
    // homepage row beside the room row; unticked and saved that row alone
    // goes. The room row stays byte for byte throughout.
    void sensorRoomRowBesideTheHomepage()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,"
                                                    "device_id,channel,sensor_remark,sensor_type,condition,icon_name) "
                                                    "values(8013,2,73,1,2,5,'Porch',3,4,'sensor_02')")));
        const QString roomRow = sql("select * from tbl_project_sensor where id=8013");
        const SecurityRecord record = deviceRecord<SecurityRecord>(5, "1205");
        for (const bool tick : {true, false}) {
            auto dialog = open<KezSecuritySensorDlg>(record);
            QCOMPARE(dialog->homepageCheck->isChecked(), !tick);
            clickBox(dialog->homepageCheck);
            QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(sql("select id||'|'||room_id from tbl_project_sensor where id<>8013"),
                     tick ? QStringLiteral("8014|0") : QString());
            QCOMPARE(sql("select * from tbl_project_sensor where id=8013"), roomRow);
        }
    }

    // A security device's zone 4 -> 6 saved: its rows as the app editor left
    // them (a room row and a homepage tile) move to zone 6 with their ids
    // and every other column, the plain zone (1206) and both lock kinds
    // alike; another gateway's row of zone 4 stays. A delete of the device
    // then takes them from zone 6. The locks once left theirs at 4 under
    // "Success!", and the delete found none.
    void zoneSaveMovesItsRows_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("zone 1206") << "zone";
        QTest::newRow("lock") << "lock";
        QTest::newRow("lock of the second kind") << "second lock";
    }

    void zoneSaveMovesItsRows()
    {
        QFETCH(QString, dialog);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,sensor_type,"
            "condition,icon_name) values(8013,2,73,1,2,4,'Front door',3,4,'sensor_02'),"
            "(8014,0,74,1,2,4,'Door tile',3,5,'sensor_06'),(8015,1,75,1,9,4,'Other gateway',3,0,'sensor_01')")));
        const QString all = QStringLiteral("select * from tbl_project_sensor order by id");
        QCOMPARE(sql(all), QStringLiteral("8013|2|73|1|2|4|Front door|3|4|sensor_02\n"
                                          "8014|0|74|1|2|4|Door tile|3|5|sensor_06\n"
                                          "8015|1|75|1|9|4|Other gateway|3|0|sensor_01"));
        SecurityRecord record;
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "zone") {
            record = deviceRecord<SecurityRecord>(4, "1206");
            opened = open<KezSecurityDlg>(record);
        } else if (dialog == "lock") {
            record = deviceRecord<SecurityRecord>(4, "1203");
            opened = open<KezSecurityLockDlg>(record);
        } else {
            record = deviceRecord<SecurityRecord>(4, "1203", "RH-4DL02R-LDF8");
            opened = open<KezSecurityLockHarvaneDlg>(record);
        }
        PageFixture::typeInto(opened->numberEdit, QStringLiteral("6"));
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{hex("7c120123") + lamp20 + hex("06")});
        QCOMPARE(sql(all), QStringLiteral("8013|2|73|1|2|6|Front door|3|4|sensor_02\n"
                                          "8014|0|74|1|2|6|Door tile|3|5|sensor_06\n"
                                          "8015|1|75|1|9|4|Other gateway|3|0|sensor_01"));
        // A Save with nothing touched leaves them byte for byte.
        const QString moved = sql(all);
        said.clear();
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sql(all), moved);
        // The device deleted: its rows go from the zone it holds now.
        ZigbeeProjectRows::Deletes deleted;
        deleted.add(ZigbeeProjectRows::RowKind::Sensor, 6, projectDeviceKey(record));
        QVERIFY(deleted.remove(BusAddress{gatewaySubnet, gatewayDevice}));
        QCOMPARE(sql(all), QStringLiteral("8015|1|75|1|9|4|Other gateway|3|0|sensor_01"));
    }

    // Two number Saves, each followed by an untouched one, in one opening of
    // a dialog whose device its gateway's list holds (the list is copied back
    // only as the dialog closes): 4 -> 6, 6 again, 6 -> 8, 8 again. Each Save moves the rows
    // from the number the previous one gave, with their ids and the app
    // editor's columns; none stays behind, none is added, and the rows noted
    // as the device's stay noted under its number. The bytes are the device
    // save of each number. The second Save once left the rows at 6 (and the
    // dialogs keeping a row of their own added one at 8), and the untouched
    // one forgot whose the lock's rows were.
    void numberSavedTwiceInOneOpening_data()
    {
        ZigbeeNumberSaves::addColumns();
        const QString sensorRows = QStringLiteral(
            "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,sensor_type,"
            "condition,icon_name) values(8013,2,73,1,2,4,'Front door',3,4,'sensor_02'),"
            "(8014,0,74,1,2,4,'Door tile',3,5,'sensor_06')");
        const QString sensorQuery = QStringLiteral(
            "select id||'|'||channel||'|'||room_id||'|'||sensor_remark||'|'||condition||'|'||icon_name "
            "from tbl_project_sensor order by id");
        const QString sensorShown = QStringLiteral("8013|%1|2|Front door|4|sensor_02\n8014|%1|0|Door tile|5|sensor_06");
        const QString sensorNoted = QStringLiteral("%1:8013\n%1:8014");
        QTest::newRow("lock") << "lock" << sensorRows << sensorQuery << sensorShown << sensorNoted << hex("7c120123")
                              << QByteArray();
        QTest::newRow("lock of the second kind") << "second lock" << sensorRows << sensorQuery << sensorShown
                                                 << sensorNoted << hex("7c120123") << QByteArray();
        QTest::newRow("zone") << "zone" << sensorRows << sensorQuery << sensorShown << sensorNoted << hex("7c120123")
                              << QByteArray();
        QTest::newRow("security sensor") << "sensor" << sensorRows << sensorQuery << sensorShown << sensorNoted
                                         << hex("7c120123") << hex("010018841e05");
        QTest::newRow("on/off light")
            << "light"
            << "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,brightness,fade,"
               "icon_name_of_light_on,light_remark) values(5,77,1,2,4,2,77,3,'light_on_7','AppLamp')"
            << "select id||'|'||light_id||'|'||channel||'|'||room_id||'|'||brightness||'|'||fade||'|'||"
               "icon_name_of_light_on||'|'||light_remark from tbl_project_light order by id"
            << "5|77|%1|2|77|3|light_on_7|AppLamp" << "%1:5" << hex("7c11012300") << hex("016400c08f450050f0");
        QTest::newRow("curtain")
            << "curtain"
            << "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,switch_no,room_id,icon_name,"
               "curtain_remark) values(8,9,1,2,4,2,'curtain_05','Blind')"
            << "select id||'|'||curtain_id||'|'||switch_no||'|'||room_id||'|'||icon_name||'|'||curtain_remark "
               "from tbl_project_curtain order by id"
            << "8|9|%1|2|curtain_05|Blind" << "%1:8" << hex("7c13012300") << hex("2301000001");
        QTest::newRow("AC")
            << "ac"
            << "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,"
               "room_id) values(5,0,'Living AC',1,2,4,2)"
            << "select id||'|'||channel||'|'||room_id||'|'||air_conditioner_no||'|'||remark "
               "from tbl_project_air_conditioner order by id"
            << "5|%1|2|0|Living AC" << "%1:5" << hex("7c14012300") << QByteArray();
    }

    void numberSavedTwiceInOneOpening()
    {
        const ZigbeeNumberSaves::Case row = ZigbeeNumberSaves::Case::fetch();
        const QString &dialog = row.kind;
        const QString &seed = row.seed;
        const QString &rows = row.rows;
        const QString &shown = row.shown;
        const QString &noted = row.noted;
        const QByteArray &head = row.head;
        const QByteArray &tail = row.tail;
        QVERIFY(workDatabase.execDML(seed));
        ZigbeeGatewayLists &lists = zigbeeGatewayLists();
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "light") {
            LightingRecord light = lightRecord(4, "1101");
            QVERIFY(listAlone(lists.lighting, light));
            opened = open<KezLightOnOffDlg>(light);
        } else if (dialog == "curtain") {
            CurtainRecord curtain = deviceRecord<CurtainRecord>(4);
            curtain.level = 35;
            curtain.runMode = 1;
            curtain.ledMode = 1;
            QVERIFY(listAlone(lists.curtain, curtain));
            opened = open<KezCurtainDlg>(curtain);
        } else if (dialog == "ac") {
            serveAc(QString());
            FanTemperatureRecord ac = deviceRecord<FanTemperatureRecord>(4);
            QVERIFY(listAlone(lists.fanTemperature, ac));
            opened = open<KezTemperatureAirConditionerDlg>(ac);
        } else {
            SecurityRecord security = dialog == "lock"          ? deviceRecord<SecurityRecord>(4, "1203")
                                      : dialog == "second lock" ? deviceRecord<SecurityRecord>(4, "1203", "RH-4DL02R-LDF8")
                                      : dialog == "zone"        ? deviceRecord<SecurityRecord>(4, "1206")
                                                                : deviceRecord<SecurityRecord>(
                                                                    4, "1209", KezSecuritySensorDlg::securityLimitModelId);
            if (dialog == "sensor") {
                const quint8 setting[6] = {1, 0, 0x18, 0x84, 30, 5};
                std::memcpy(security.sensorSettings, setting, 6);
            }
            QVERIFY(listAlone(lists.security, security));
            if (dialog == "lock")
                opened = open<KezSecurityLockDlg>(security);
            else if (dialog == "second lock")
                opened = open<KezSecurityLockHarvaneDlg>(security);
            else if (dialog == "zone")
                opened = open<KezSecurityDlg>(security);
            else
                opened = open<KezSecuritySensorDlg>(security);
        }
        QVERIFY(waitIdle(opened.get()));
        gateway->clearRequests();
        const auto saveAs = [&](const QString &typed, int number) {
            if (!typed.isEmpty())
                PageFixture::typeInto(opened->numberEdit, typed);
            QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
            if (auto *ac = qobject_cast<KezTemperatureAirConditionerDlg *>(opened.get()))
                ac->pushButtonAC_clicked();
            else
                opened->pushButtonOk_clicked();
            QVERIFY(waitIdle(opened.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(contentsOf(0x7C).value(0), head + lamp20 + char(number) + tail);
            QCOMPARE(sql(rows), shown.arg(number));
            QCOMPARE(sql(ZigbeeNumberSaves::notedRows()), noted.arg(number));
            gateway->clearRequests();
        };
        for (const auto &step : ZigbeeNumberSaves::steps()) {
            saveAs(step.first, step.second);
            if (QTest::currentTestFailed())
                break;
        }
        lists.clear(BusAddress{gatewaySubnet, gatewayDevice});
    }

    // The sensor's setting goes back as read until a control of it is touched.
    void sensorSetting_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("touch");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("kind 0, no modes, untouched") << hex("01000000") << "" << hex("01000000");
        QTest::newRow("water sensor untouched") << hex("01200000") << "" << hex("01200000");
        QTest::newRow("hidden modes kept") << hex("01001800") << "" << hex("01001800");
        QTest::newRow("security off") << hex("01040000") << "off" << hex("00040000");
        QTest::newRow("mode, delay 4X") << hex("01010000") << "delay4x" << hex("01000084");
        QTest::newRow("back to fire") << hex("01000182") << "fire" << hex("01010000");
    }

    void sensorSetting()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, touch);
        QFETCH(QByteArray, sent);
        SecurityRecord record = deviceRecord<SecurityRecord>(5, "1205");
        std::memcpy(record.sensorSettings, setting.constData(), 4);
        auto dialog = open<KezSecuritySensorDlg>(record);
        if (touch == "off") {
            dialog->checkBoxSecurity->click();
        } else if (touch == "delay4x") {
            dialog->form.mode->setCurrentIndex(1);
            emit dialog->form.mode->activated(1);
            dialog->form.delay->click();
            dialog->form.multipliers[2]->click();
            QVERIFY(!dialog->multiplierBox->isHidden());
        } else if (touch == "fire") {
            dialog->form.mode->setCurrentIndex(0);
            emit dialog->form.mode->activated(0);
            dialog->form.zones[0]->click();
        }
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(contentsOf(0x7C).first().mid(25), sent);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(dialog->record.sensorSettings), 4), sent);
    }

    // "Security Mode" picked by the user with no mode ticked goes out as
    // kind 0 with no mode bits (and the delay ticked, if it is); the sensor
    // opened again on the record it saved shows that: "Security Mode", no
    // mode ticked, and saved untouched sends the same bytes.
    void securityModeWithNoModeTicked_data()
    {
        QTest::addColumn<bool>("delay");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("no box ticked") << false << hex("01000000");
        QTest::newRow("only Delay ticked, 2X") << true << hex("01000082");
    }

    void securityModeWithNoModeTicked()
    {
        QFETCH(bool, delay);
        QFETCH(QByteArray, sent);
        // Enabled, the 24-hour zone Gas.
        SecurityRecord record = deviceRecord<SecurityRecord>(5, "1205");
        std::memcpy(record.sensorSettings, hex("01020000").constData(), 4);
        const auto modesTicked = [](KezSecuritySensorDlg *dialog) {
            int ticked = 0;
            for (ThreadCheckBox *box : dialog->form.modes)
                ticked += box->isChecked() ? 1 : 0;
            return ticked;
        };
        const auto saveClicked = [](KezSecuritySensorDlg *dialog) {
            QSignalSpy said(dialog, &MyDialog::signalsMessage);
            QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
            return waitIdle(dialog) && messages(said) == QStringList{"Success!"};
        };
        {
            auto dialog = open<KezSecuritySensorDlg>(record);
            dialog->show();
            QCOMPARE(dialog->form.mode->currentText(), QStringLiteral("24 Hours Active Zone"));
            PageFixture::pick(dialog->form.mode, 1);
            QCOMPARE(modesTicked(dialog.get()), 0);
            if (delay) {
                clickBox(dialog->form.delay);
                clickBox(dialog->form.multipliers[1]);
            }
            QVERIFY(saveClicked(dialog.get()));
            QCOMPARE(contentsOf(0x7C).size(), 1);
            QCOMPARE(contentsOf(0x7C).first().mid(25), sent);
            record = *dialog->recordAs<SecurityRecord>();
        }
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(record.sensorSettings), 4), sent);
        auto again = open<KezSecuritySensorDlg>(record);
        again->show();
        QCOMPARE(again->form.mode->currentText(), QStringLiteral("Security Mode"));
        QCOMPARE(modesTicked(again.get()), 0);
        QCOMPARE(again->form.delay->isChecked(), delay);
        QCOMPARE(again->form.delay->isVisible(), true);
        QCOMPARE(again->multiplierBox->isVisible(), delay);
        QCOMPARE(again->form.multipliers[1]->isChecked(), delay);
        QVERIFY(saveClicked(again.get()));
        QCOMPARE(contentsOf(0x7C).size(), 1);
        QCOMPARE(contentsOf(0x7C).first().mid(25), sent);
    }

    // Siren tests are the save with a code; the duration is held to 0-254.
    void sirenTests()
    {
        auto dialog = open<KezSecurityAlarmDlg>(deviceRecord<SecurityRecord>(3, "1201"));
        dialog->durationEdit->setText(QStringLiteral("300"));
        QCOMPARE(dialog->durationEdit->text(), QStringLiteral("254"));
        dialog->flasherGroup->button(1)->click();
        for (const QString &text : {QStringLiteral("Fire Test"), QStringLiteral("Disarming Test")}) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == text)
                    button->click();
            }
            QVERIFY(waitIdle(dialog.get()));
        }
        const QList<QByteArray> sent = contentsOf(0x7C);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).mid(25), hex("8201fe"));
        QCOMPARE(sent.at(1).mid(25), hex("8901fe"));
    }

    void disband_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("disbanded");
        QTest::newRow("done") << hex("76f8") << "Disband successfully!" << true;
        QTest::newRow("refused") << hex("76f5") << "Failed To Disbind Zigbee Network!" << false;
    }

    void disband()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, disbanded);
        answer = [reply](const QByteArray &) { return reply; };
        KezDisbindNetworkDlg dialog;
        dialog.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(contents(), QList<QByteArray>{hex("76")});
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(dialog.disbanded(), disbanded);
    }

    // Links are read with the names of the lights that hold their numbers,
    // and saved whole, never before a good read; what was left untouched
    // goes back as read: an enable byte 5, a channel 150 the edit shows as
    // 100 (they used to go back as 1 and 100).
    void channelLinks()
    {
        LightingRecord five = lightRecord(5);
        std::memcpy(five.comment, "Five", 4);
        LightingRecord nine = lightRecord(9);
        nine.recordNo = 0x0200;
        std::memcpy(nine.comment, "Nine", 4);
        DeviceListStore<LightingRecord> &lights = zigbeeGatewayLists().lighting;
        const BusAddress address{gatewaySubnet, gatewayDevice};
        QVERIFY(lights.publish(address, lights.beginRead(address), {five, nine}, false));
        answer = [](const QByteArray &c) {
            QByteArray links = hex("010509") + hex("059601") + QByteArray(42, '\0');
            return uchar(c.at(0)) == 0x8A ? hex("8af8") + links : defaultAnswer(c);
        };
        KezChannelLinkingDlg dialog;
        dialog.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        const ChannelLinkingDialog::Row &first = dialog.rows.at(0);
        QVERIFY(first.enable->isChecked());
        QCOMPARE(first.channelA->text() + "|" + first.channelB->text(), QStringLiteral("5|9"));
        QCOMPARE(first.commentA->text() + "|" + first.commentB->text(), QStringLiteral("Five|Nine"));
        const ChannelLinkingDialog::Row &second = dialog.rows.at(1);
        QCOMPARE(second.channelA->text(), QStringLiteral("100"));
        QCOMPARE(second.commentA->text(), QStringLiteral("Unknown"));
        // 100 typed over the 150 read (shown 100) is the user's 100; the box
        // and channel B of that link, untouched, go back as read (5 and 1).
        typeInto(second.channelA, QStringLiteral("100"));
        clickBox(dialog.rows.at(15).enable);
        typeInto(dialog.rows.at(15).channelB, QStringLiteral("7"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        const QList<QByteArray> saved = contentsOf(0x8B);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().size(), 49);
        QCOMPARE(saved.first().left(7), hex("8b010509056401"));
        QCOMPARE(saved.first().mid(46), hex("010007"));

        answer = [](const QByteArray &c) { return uchar(c.at(0)) == 0x8A ? hex("8af5") : defaultAnswer(c); };
        gateway->clearRequests();
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(contentsOf(0x8B).isEmpty());
        QCOMPARE(messages(said), QStringList{"Read the channel links before saving them!"});
    }

    // The AC's read in job 1: unit, control setting, ranges, status, each
    // for AC index = number - 1; it stops at the first failure.
    void acReadChain_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QList<int>>("operations");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("all read") << "" << QList<int>{0xEFFD, 0xE120, 0xE124, 0x1900, 0xE0EC} << QStringList();
        QTest::newRow("control of another AC") << "e124" << QList<int>{0xEFFD, 0xE120, 0xE124}
                                              << QStringList{"Failed To Get AirConditioner Control Setting!"};
        QTest::newRow("range refused") << "1900" << QList<int>{0xEFFD, 0xE120, 0xE124, 0x1900}
                                       << QStringList{"Failed To Get Temperature Range Value!"};
        QTest::newRow("status refused") << "e0ec" << QList<int>{0xEFFD, 0xE120, 0xE124, 0x1900, 0xE0EC}
                                        << QStringList{"Failed To Get AC Status!"};
    }

    void acReadChain()
    {
        QFETCH(QString, failing);
        QFETCH(QList<int>, operations);
        QFETCH(QStringList, said);
        serveAc(failing);
        KezTemperatureAirConditionerDlg dialog;
        dialog.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        dialog.record = deviceRecord<FanTemperatureRecord>(3);
        QSignalSpy spoken(&dialog, &MyDialog::signalsMessage);
        dialog.loadDeviceRecord();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spoken), said);
        QList<int> asked;
        for (const QByteArray &d : gateway->requests())
            asked << (uchar(d.at(21)) << 8 | uchar(d.at(22)));
        QCOMPARE(asked, operations);
        // Every per-AC request names index 2.
        for (const QByteArray &d : gateway->requests()) {
            if (uchar(d.at(16)) == 12)
                QCOMPARE(uchar(d.at(25)), uchar(2));
        }
        // The unit 2 no item names is said as read, no item current.
        QCOMPARE(dialog.unitCombo->currentIndex(), -1);
        QVERIFY(ChoiceReach::saysAsRead(dialog.unitCombo));
        QCOMPARE(dialog.unitCombo->placeholderText(), QStringLiteral("2"));
        if (failing.isEmpty()) {
            QCOMPARE(dialog.limitLabels[1]->text(), QStringLiteral("77 \u00B0F"));
            QVERIFY(dialog.controlChecks[0]->isChecked() && !dialog.controlChecks[1]->isChecked());
            QCOMPARE(int(dialog.acWidget->status.coolSetPoint), 72);
            QCOMPARE(int(dialog.acWidget->status.mode), 1);
            QCOMPARE(int(dialog.acWidget->status.fanSpeed), 2);
        }
        // A group never read is never saved.
        if (failing == "e124") {
            QSignalSpy refused(&dialog, &MyDialog::signalsMessage);
            dialog.pushButtonACControl_clicked();
            dialog.pushButtonTemperatureRange_clicked();
            QCOMPARE(messages(refused), (QStringList{"Read the AirConditioner Control Setting before saving it!",
                                                     "Read the Temperature Range Value before saving it!"}));
        }
    }

    // The AC's screen text that names the room temperature.
    static QString roomText(const KezTemperatureAirConditionerDlg &dialog)
    {
        for (const QLabel *label : dialog.acWidget->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Room Temperature")))
                return label->text();
        }
        return QString();
    }

    // A read of the AC that failed shows nothing of what it would have
    // filled: the range labels name no value and the sliders take no input
    // until the range was read (they once showed "32 °F", or "0 °C" beside
    // the °F read); the status screen names no room temperature and takes
    // no press until the status was read.
    void acFailedReadsShowNothing_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("rangeShown");
        QTest::addColumn<bool>("rangeLive");
        QTest::addColumn<bool>("statusShown");
        QTest::newRow("all read") << "" << true << true << true;
        QTest::newRow("control of another AC") << "e124" << false << false << false;
        QTest::newRow("range refused") << "1900" << false << false << false;
        // The ranges are read with the status: they show, yet take no input.
        QTest::newRow("status refused") << "e0ec" << true << false << false;
    }

    void acFailedReadsShowNothing()
    {
        QFETCH(QString, failing);
        QFETCH(bool, rangeShown);
        QFETCH(bool, rangeLive);
        QFETCH(bool, statusShown);
        serveAc(failing);
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        // The limits read: 10 4d 11 5a 12 5f, in °F.
        const QStringList limits{"16 \u00B0F", "77 \u00B0F", "17 \u00B0F", "90 \u00B0F", "18 \u00B0F", "95 \u00B0F"};
        for (int index = 0; index < 6; ++index) {
            QCOMPARE(dialog.limitLabels[index]->text(), rangeShown ? limits.at(index) : QString());
            QCOMPARE(dialog.limitSliders[index]->isEnabled(), rangeLive);
        }
        QCOMPARE(roomText(dialog), statusShown ? QStringLiteral("Room Temperature(71 \u00B0F)")
                                               : QStringLiteral("Room Temperature"));
        QCOMPARE(dialog.acWidget->isEnabled(), statusShown);
    }

    // Read whole, then read again with the status refused alone: the range
    // sliders (read with it) take no real key or click, and the status
    // screen shows none and takes no click on any of its labels.
    void acStatusRefusedOnReadAgain()
    {
        serveAc(QString());
        KezTemperatureAirConditionerDlg dialog;
        dialog.show();
        QVERIFY(showFanAc(dialog));
        QVERIFY(dialog.limitSliders[0]->isEnabled() && dialog.acWidget->isEnabled());
        serveAc(QStringLiteral("e0ec"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Get AC Status!"});
        for (QSlider *slider : dialog.limitSliders)
            QVERIFY(inputRefused(slider));
        QCOMPARE(roomText(dialog), QStringLiteral("Room Temperature"));
        const int asked = gateway->requests().size();
        for (QLabel *label : dialog.acWidget->findChildren<QLabel *>())
            QTest::mouseClick(label, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(gateway->requests().size(), asked);
        QCOMPARE(int(dialog.acWidget->status.power), 0);
    }

    // A unit saved whose range read then fails: the limits read in the other
    // unit are no longer shown nor held, the screen names nothing, and the
    // range Save is refused.
    void acUnitSavedRangeUnread()
    {
        serveAc(QString());
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QVERIFY(dialog.limitSliders[0]->isEnabled() && dialog.acWidget->isEnabled());
        gateway->setResponder(0x1900, [](const QByteArray &) { return hex("f5"); });
        dialog.pushButtonTemperatureType_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(gateway->requestCount(0xE122), 1);
        for (int index = 0; index < 6; ++index) {
            QCOMPARE(dialog.limitLabels[index]->text(), QString());
            QVERIFY(!dialog.limitSliders[index]->isEnabled());
        }
        QCOMPARE(roomText(dialog), QStringLiteral("Room Temperature"));
        QVERIFY(!dialog.acWidget->isEnabled());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonTemperatureRange_clicked();
        QCOMPARE(messages(said), QStringList{"Read the Temperature Range Value before saving it!"});
        QCOMPARE(gateway->requestCount(0x1902), 0);
    }

    // What a dialog's inputs do now, a group at a time: "1" all take input,
    // "0" none does, "-" an empty group, "mixed" else.
    static QString takesInput(const QVector<QWidget *> &group)
    {
        int enabled = 0;
        for (const QWidget *widget : group)
            enabled += widget->isEnabled() ? 1 : 0;
        return group.isEmpty() ? QStringLiteral("-")
            : enabled == group.size() ? QStringLiteral("1")
            : enabled == 0            ? QStringLiteral("0")
                                      : QStringLiteral("mixed");
    }

    // A real click or key on each input that takes none: nothing changes.
    static bool inputRefused(QWidget *widget)
    {
        if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
            const bool was = box->isChecked();
            clickBox(box);
            return box->isChecked() == was;
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const int was = combo->currentIndex();
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::mouseClick(combo, Qt::LeftButton);
            return combo->currentIndex() == was;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            const QString was = edit->text();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, QStringLiteral("7"));
            return edit->text() == was;
        }
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            const int was = slider->value();
            QTest::keyClick(slider, Qt::Key_End);
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 2, slider->height() / 2));
            return slider->value() == was;
        }
        return false;
    }

    // A dialog's own read that failed (a byte short, refused, silent) leaves
    // every input it fills taking none (a real click or key changes nothing),
    // and each of its Saves, pressed, says the read is missing and sends
    // nothing; read whole, they take input. The power-on radios, the link
    // boxes and the AC's unit combo and control boxes once stayed live, and
    // the unit Save said "Please select temperature type!".
    void dialogReadsHoldTheirInputs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("inputs");      // per group, see takesInput
        QTest::addColumn<QStringList>("refused"); // what the Saves say, in order
        const QStringList powerOn{"Read the power on status before saving it!"};
        QTest::newRow("power on read") << "power" << "" << "1" << QStringList();
        QTest::newRow("power on short by one") << "power" << "short" << "0" << powerOn;
        QTest::newRow("power on refused") << "power" << "refused" << "0" << powerOn;
        QTest::newRow("power on silent") << "power" << "silent" << "0" << powerOn;
        // Boxes, the edits of ticked links, the edits of the others.
        const QStringList links{"Read the channel links before saving them!"};
        QTest::newRow("gateway links read") << "links" << "" << "1 1 0" << QStringList();
        QTest::newRow("gateway links 47 of 48") << "links" << "short" << "0 - 0" << links;
        QTest::newRow("gateway links silent") << "links" << "silent" << "0 - 0" << links;
        QTest::newRow("converter links 47 of 48") << "converter links" << "short" << "0 - 0" << links;
        QTest::newRow("converter links silent") << "converter links" << "silent" << "0 - 0" << links;
        // Unit combo, control boxes, range sliders; the unit, control and range Saves.
        const QString unit = "Read the Temperature Type before saving it!";
        const QString control = "Read the AirConditioner Control Setting before saving it!";
        const QString range = "Read the Temperature Range Value before saving it!";
        QTest::newRow("ac read") << "ac" << "" << "1 1 1" << QStringList();
        QTest::newRow("ac unit silent") << "ac" << "e120 silent" << "0 0 0" << QStringList{unit, control, range};
        QTest::newRow("ac control silent") << "ac" << "e124 silent" << "1 0 0" << QStringList{control, range};
        QTest::newRow("ac control short by one") << "ac" << "e124 short" << "1 0 0" << QStringList{control, range};
    }

    void dialogReadsHoldTheirInputs()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, failing);
        QFETCH(QString, inputs);
        QFETCH(QStringList, refused);
        std::unique_ptr<MyDialog> shown;
        QVector<QVector<QWidget *>> groups;
        // Each Save with the group its read fills, and the write it would send.
        QVector<QPushButton *> saves;
        QVector<int> writes;
        if (dialog == "power") {
            answer = [failing](const QByteArray &c) {
                if (uchar(c.at(0)) != 0xF4)
                    return defaultAnswer(c);
                return failing == "silent" ? QByteArray()
                    : failing == "short"   ? c.left(3) + hex("f8")
                    : failing == "refused" ? c.left(3) + hex("f5ff")
                                           : c.left(3) + hex("f801");
            };
            auto light = open<KezLightOnOffDlg>(lightRecord(3));
            QVERIFY(!light->powerOnGroup->isHidden());
            QVector<QWidget *> radios;
            for (QAbstractButton *radio : light->powerOnButtons->buttons())
                radios << radio;
            groups << radios;
            saves << light->powerOnSave;
            shown = std::move(light);
        } else if (dialog.endsWith("links")) {
            // Link 1 ticked, the other 15 not.
            const QByteArray links = hex("010509") + QByteArray(45, '\0');
            answer = [failing, links](const QByteArray &c) {
                if (uchar(c.at(0)) != 0x8A)
                    return defaultAnswer(c);
                return failing == "silent" ? QByteArray()
                    : failing == "short"   ? hex("8af8") + links.left(47)
                                           : hex("8af8") + links;
            };
            std::unique_ptr<ChannelLinkingDialog> linking;
            if (dialog == "links") {
                linking = std::make_unique<KezChannelLinkingDlg>();
                linking->setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
                linking->initDevice();
            } else {
                auto converter = std::make_unique<ZigbeeChannelLinkingDlg>();
                converter->setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
                converter->initConverter();
                linking = std::move(converter);
            }
            QVERIFY(waitIdle(linking.get()));
            QCOMPARE(linking->links(), 16);
            QVector<QWidget *> boxes, ticked, unticked;
            for (const ChannelLinkingDialog::Row &row : linking->rows) {
                boxes << row.enable;
                (row.enable->isChecked() ? ticked : unticked) << row.channelA << row.channelB;
            }
            groups << boxes << ticked << unticked;
            saves << linking->saveButton;
            shown = std::move(linking);
        } else {
            serveAc(QString());
            if (failing == "e120 silent")
                gateway->setSilentWhen(0xE120, [](const QByteArray &) { return true; });
            if (failing == "e124 silent")
                gateway->setSilentWhen(0xE124, [](const QByteArray &) { return true; });
            if (failing == "e124 short")
                gateway->setResponder(0xE124, [](const QByteArray &d) { return hex("f8") + d.at(25) + hex("0100000000000000"); });
            auto ac = std::make_unique<KezTemperatureAirConditionerDlg>();
            QVERIFY(showFanAc(*ac));
            groups << QVector<QWidget *>{ac->unitCombo} << QVector<QWidget *>(ac->controlChecks, ac->controlChecks + 8)
                   << QVector<QWidget *>(ac->limitSliders, ac->limitSliders + 6);
            saves << ac->unitSave << ac->controlSave << ac->rangeSave;
            writes << 0xE122 << 0xE126 << 0x1902;
            shown = std::move(ac);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QStringList states;
        for (const QVector<QWidget *> &group : qAsConst(groups))
            states << takesInput(group);
        // The Saves of the reads that failed, before any input is tried: one
        // read whole would send.
        const QStringList expected = inputs.split(' ');
        gateway->clearRequests();
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        for (int at = 0; at < saves.size(); ++at) {
            if (expected.at(at) != "0")
                continue;
            QTest::mouseClick(saves.at(at), Qt::LeftButton);
            QVERIFY(waitIdle(shown.get()));
        }
        QCOMPARE(messages(said), refused);
        QVERIFY(contentsOf(0xF5).isEmpty() && contentsOf(0x8B).isEmpty());
        for (int operation : qAsConst(writes))
            QCOMPARE(gateway->requestCount(quint16(operation)), 0);
        QCOMPARE(states.join(' '), inputs);
        for (const QVector<QWidget *> &group : qAsConst(groups)) {
            for (QWidget *input : group) {
                if (!input->isEnabled())
                    QVERIFY2(inputRefused(input), qPrintable(input->metaObject()->className()));
            }
        }
    }

    // The AC's row as the app editor left it outlives a Save with nothing
    // touched byte for byte; another room picked moves it there with its id,
    // into the room's free AC place, the rest kept.
    void acRowKept()
    {
        serveAc(QString());
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,"
            "current_temperature,room_temperature_type,room_id) values(5,0,'Living AC',1,2,3,23,1,1),"
            "(6,0,'Other',1,9,1,0,0,2)")));
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(dialog.roomCombo->currentText(), QStringLiteral("Hall"));
        const QString asRead = projectTables();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonAC_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(projectTables(), asRead);
        PageFixture::pick(dialog.roomCombo, dialog.roomCombo->findText(QStringLiteral("Kitchen")));
        dialog.pushButtonAC_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(sql("select id||'|'||air_conditioner_no||'|'||remark||'|'||current_temperature||'|'||"
                     "room_temperature_type||'|'||room_id from tbl_project_air_conditioner where channel=3"),
                 QStringLiteral("5|1|Living AC|23|1|2"));
    }

    // The AC put in a room over a read that stopped: its new row takes what
    // was read (°F 2, Auto only "1_0_0_0_0_0_0_0", limits 77_90_95 and
    // 16_17_18, status on, mode 1, fan 2, cool 72, room 71 ...) and leaves
    // each column never read empty; it once took zeros for them (°C, no
    // function, limits of 0) as if the unit held them. The columns the Part
    // fixes (type 0, no set point, room type 0, the gateway's type, no
    // version) and the room, place, remark and number are the Save's.
    void acRoomSaveOverAFailedRead_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("row");
        // unit|function|high|low|status|mode|speed|cool|room|heat|auto|dry
        const QString status = QStringLiteral("1|1|2|72|71|76|70|74");
        const QString read = QStringLiteral("2|1_0_0_0_0_0_0_0|77_90_95|16_17_18|");
        QTest::newRow("all read") << "" << "" << read + status;
        QTest::newRow("unit short") << "e120" << "Failed To Get AC Temperature Type!" << QString(11, '|');
        QTest::newRow("control of another AC")
            << "e124" << "Failed To Get AirConditioner Control Setting!" << "2" + QString(11, '|');
        QTest::newRow("range refused")
            << "1900" << "Failed To Get Temperature Range Value!" << "2|1_0_0_0_0_0_0_0" + QString(10, '|');
        QTest::newRow("status refused") << "e0ec" << "Failed To Get AC Status!" << read + QString(7, '|');
    }

    void acRoomSaveOverAFailedRead()
    {
        QFETCH(QString, failing);
        QFETCH(QString, said);
        QFETCH(QString, row);
        serveAc(failing);
        // The unit's reply without its byte.
        if (failing == QLatin1String("e120"))
            gateway->setResponder(0xE120, [](const QByteArray &) { return QByteArray(); });
        KezTemperatureAirConditionerDlg dialog;
        QSignalSpy spoken(&dialog, &MyDialog::signalsMessage);
        QVERIFY(showFanAc(dialog));
        QCOMPARE(messages(spoken), said.isEmpty() ? QStringList() : QStringList{said});
        QCOMPARE(sql("select count(*) from tbl_project_air_conditioner"), QStringLiteral("0"));
        PageFixture::pick(dialog.roomCombo, dialog.roomCombo->findText(QStringLiteral("Kitchen")));
        spoken.clear();
        dialog.pushButtonAC_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        QCOMPARE(sql("select ifnull(temperature_unit,'')||'|'||ifnull(function,'')||'|'||ifnull(high_limit,'')||'|'||"
                     "ifnull(low_limit,'')||'|'||ifnull(status,'')||'|'||ifnull(mode,'')||'|'||ifnull(speed,'')||'|'||"
                     "ifnull(current_cool_temperature,'')||'|'||ifnull(room_temperature,'')||'|'||"
                     "ifnull(current_heat_temperature,'')||'|'||ifnull(current_auto_temperature,'')||'|'||"
                     "ifnull(current_dry_temperature,'') from tbl_project_air_conditioner"),
                 row);
        QCOMPARE(sql("select air_conditioner_no||'|'||air_conditioner_type||'|'||remark||'|'||subnet_id||'|'||"
                     "device_id||'|'||channel||'|'||current_temperature||'|'||room_temperature_type||'|'||"
                     "original_type||'|'||version||'|'||room_id from tbl_project_air_conditioner"),
                 QStringLiteral("0|0|Lamp|1|2|3|0|0|%1||2").arg(gatewayType));
        // The row as the app editor leaves it, moved to the Hall over the
        // same read: the room alone changes (its place there is 0 too).
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "update tbl_project_air_conditioner set id=41,air_conditioner_type=3,remark='Living AC',status=0,mode=4,"
            "speed=3,current_temperature=23,current_cool_temperature=25,current_heat_temperature=19,"
            "current_auto_temperature=22,current_dry_temperature=24,temperature_unit=0,function='0_1_1_1_1_1_1_1',"
            "high_limit='30_30_30',low_limit='16_16_16',room_temperature=21,room_temperature_type=1,version='v2'")));
        const QString all = QStringLiteral("select * from tbl_project_air_conditioner");
        const QString asEdited = sql(all);
        QCOMPARE(asEdited, QStringLiteral("41|0|3|Living AC|1|2|3|0|4|3|23|25|19|22|24|0|0_1_1_1_1_1_1_1|30_30_30|"
                                          "16_16_16|21|1|%1|v2|2").arg(gatewayType));
        PageFixture::pick(dialog.roomCombo, dialog.roomCombo->findText(QStringLiteral("Hall")));
        spoken.clear();
        dialog.pushButtonAC_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        QCOMPARE(sql(all), asEdited.left(asEdited.size() - 1) + QLatin1Char('1'));
    }

    // A room the app editor made while the dialog was open, with the AC
    // moved there: the dialog read again shows that room, not the one it
    // showed before, and a Save with no room picked leaves the AC in it.
    void acRoomMadeSinceOpening()
    {
        serveAc(QString());
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,"
            "room_id) values(5,0,'Living AC',1,2,3,1)")));
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(dialog.roomCombo->currentText(), QStringLiteral("Hall"));
        QVERIFY(PageFixture::projectRooms({{0, QStringLiteral("Home")}, {1, QStringLiteral("Hall")},
                                           {2, QStringLiteral("Kitchen")}, {8, QStringLiteral("Porch")}}));
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_air_conditioner set room_id=8 where id=5")));
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.roomCombo->currentText(), QStringLiteral("Porch"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonAC_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(sql("select id||'|'||remark||'|'||room_id from tbl_project_air_conditioner"),
                 QStringLiteral("5|Living AC|8"));
        QVERIFY(PageFixture::projectRooms({{0, QStringLiteral("Home")}, {1, QStringLiteral("Hall")},
                                           {2, QStringLiteral("Kitchen")}}));
    }

    // The unit, flags and ranges are the device's: a read mirrors them into
    // the AC's row over what it held, and the unit's and the range's Saves
    // set their own columns; the app editor's columns stay.
    void acSettingsInTheRow()
    {
        serveAc(QString());
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,"
            "current_temperature,temperature_unit,function,high_limit,low_limit,room_temperature_type,version,"
            "room_id) values(5,0,'Living AC',1,2,3,23,0,'0_0_0_0_0_0_0_0','1_1_1','0_0_0',1,'v2',1)")));
        const QString row = QStringLiteral(
            "select id||'|'||air_conditioner_no||'|'||remark||'|'||current_temperature||'|'||temperature_unit||'|'||"
            "function||'|'||high_limit||'|'||low_limit||'|'||room_temperature_type||'|'||version||'|'||room_id "
            "from tbl_project_air_conditioner");
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(sql(row), QStringLiteral("5|0|Living AC|23|2|1_0_0_0_0_0_0_0|77_90_95|16_17_18|1|v2|1"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // The heat range's high limit a step down.
        PageFixture::step(dialog.limitSliders[3], -1);
        dialog.pushButtonTemperatureRange_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sql(row), QStringLiteral("5|0|Living AC|23|2|1_0_0_0_0_0_0_0|77_89_95|16_17_18|1|v2|1"));
        PageFixture::pick(dialog.unitCombo, 0);
        dialog.pushButtonTemperatureType_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(gateway->requestCount(0xE122), 1);
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(sql(row), QStringLiteral("5|0|Living AC|23|0|1_0_0_0_0_0_0_0|77_90_95|16_17_18|1|v2|1"));
    }

    // The unit saved (e122 00 answered) whose range re-read then fails: the
    // project's AC follows the unit the device took, its limits stay as the
    // row had them, and the dialog says the unit went and the range was not
    // read (it used to say only the read's failure and leave the row on °F).
    void acUnitSavedRangeUnreadKeepsTheRow_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("readSays");
        QTest::newRow("range refused") << false << "Failed To Get Temperature Range Value!";
        QTest::newRow("range silent") << true << "Get Temperature Range Value (Time Out)!";
    }

    void acUnitSavedRangeUnreadKeepsTheRow()
    {
        QFETCH(bool, silent);
        QFETCH(QString, readSays);
        serveAc(QString());
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,"
            "temperature_unit,high_limit,low_limit,room_id) values(5,0,'Living AC',1,2,3,1,'1_1_1','0_0_0',1)")));
        const QString row = QStringLiteral(
            "select temperature_unit||'|'||high_limit||'|'||low_limit from tbl_project_air_conditioner");
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(sql(row), QStringLiteral("2|77_90_95|16_17_18"));
        if (silent)
            gateway->setSilentWhen(0x1900, [](const QByteArray &) { return true; });
        else
            gateway->setResponder(0x1900, [](const QByteArray &) { return hex("f5"); });
        gateway->clearRequests();
        PageFixture::pick(dialog.unitCombo, 0);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QTest::mouseClick(dialog.unitSave, Qt::LeftButton);
        QVERIFY(waitIdle(&dialog));
        QList<QByteArray> units;
        for (const QByteArray &d : gateway->requests()) {
            if (uchar(d.at(21)) == 0xE1 && uchar(d.at(22)) == 0x22)
                units << d.mid(25, uchar(d.at(16)) - 11);
        }
        QCOMPARE(units, QList<QByteArray>{hex("00")});
        QCOMPARE(messages(said),
                 (QStringList{readSays, "The temperature type was saved, but the temperature range was not read!"}));
        QCOMPARE(sql(row), QStringLiteral("0|77_90_95|16_17_18"));
    }

    // A unit, control or range save the device took whose project row
    // cannot follow says so, and never "Success!".
    void acRowFailureIsNoSuccess_data()
    {
        QTest::addColumn<QString>("save");
        QTest::newRow("temperature type") << "unit";
        QTest::newRow("control setting") << "control";
        QTest::newRow("temperature range") << "range";
    }

    void acRowFailureIsNoSuccess()
    {
        QFETCH(QString, save);
        serveAc(QString());
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_air_conditioner(id,air_conditioner_no,"
                                                    "remark,subnet_id,device_id,channel,room_id) "
                                                    "values(5,0,'Living AC',1,2,3,1)")));
        auto dialog = open<KezTemperatureAirConditionerDlg>(deviceRecord<FanTemperatureRecord>(3));
        // The row holds other values than the unit's, and takes none.
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_air_conditioner set temperature_unit=9,"
                                                    "function='x',high_limit='x',low_limit='x'")));
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse_ac before update on "
                                                    "tbl_project_air_conditioner begin select raise(abort,'refused'); end")));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        if (save == QLatin1String("unit"))
            dialog->pushButtonTemperatureType_clicked();
        else if (save == QLatin1String("control"))
            dialog->pushButtonACControl_clicked();
        else
            dialog->pushButtonTemperatureRange_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse_ac")));
        QCOMPARE(messages(said), QStringList{"The project's AC could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_air_conditioner")), QString());
    }

    // The AC's saves: control flags and ranges for its index, number and
    // room as the device save and the project's row, two ACs a room.
    void acSaves()
    {
        serveAc(QString());
        for (int place : {0, 1})
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,"
                               "channel,room_id) values(?,1,2,?,1)"),
                {place, 10 + place}));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,"
                                                    "subnet_id,device_id,channel,room_id) values(0,1,2,3,2)")));
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(dialog.roomCombo->currentText(), QStringLiteral("Kitchen"));
        gateway->clearRequests();
        clickBox(dialog.controlChecks[1]);
        QVERIFY(dialog.controlChecks[1]->isChecked());
        dialog.pushButtonACControl_clicked();
        QVERIFY(waitIdle(&dialog));
        dialog.pushButtonTemperatureRange_clicked();
        QVERIFY(waitIdle(&dialog));
        // The low limits read (16, 17, 18) lie below the °F sliders' 32: the
        // sliders stop there, the labels say what was read, and the untouched
        // sliders send the bytes read (they used to send the clamped 32).
        QCOMPARE(dialog.limitLabels[0]->text(), QStringLiteral("16 \u00B0F"));
        QCOMPARE(dialog.limitSliders[0]->value(), 32);
        QList<QByteArray> saves;
        for (const QByteArray &d : gateway->requests()) {
            const int operation = uchar(d.at(21)) << 8 | uchar(d.at(22));
            if (operation == 0xE126 || operation == 0x1902)
                saves << d.mid(25, uchar(d.at(16)) - 11);
        }
        QCOMPARE(saves, (QList<QByteArray>{hex("02010100000000000000"), hex("02104d115a125f0708")}));
        QCOMPARE(sql("select function||'|'||high_limit||'|'||low_limit from tbl_project_air_conditioner where "
                     "channel=3"),
                 QStringLiteral("1_1_0_0_0_0_0_0|77_90_95|16_17_18"));

        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        PageFixture::pick(dialog.roomCombo, dialog.roomCombo->findData(1));
        dialog.pushButtonAC_clicked();
        QCOMPARE(messages(said), QStringList{"The number of air conditioners in the Hall exceeds the limit(2)!"});
        gateway->clearRequests();
        PageFixture::pick(dialog.roomCombo, dialog.roomCombo->findData(2));
        PageFixture::typeInto(dialog.numberEdit, QStringLiteral("4"));
        dialog.pushButtonAC_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(contentsOf(0x7C), QList<QByteArray>{hex("7c14012300") + lamp20 + hex("04")});
        // The row moved with the number; its remark was not the comment's
        // (the comment stood untouched) and stays.
        QCOMPARE(sql("select channel||'|'||room_id||'|'||air_conditioner_no||'|'||ifnull(remark,'none') from "
                     "tbl_project_air_conditioner where room_id=2"),
                 QStringLiteral("4|2|0|none"));
        QCOMPARE(int(dialog.acIndex()), 3);
    }

    // A limit held beyond its slider stands as held in the pair rule: a cool
    // low stepped up past a cool high held at 20 °F (both shown at the
    // sliders' 32) is refused, not said done while the pair goes out crossed.
    void acPairOnHeldLimits()
    {
        serveAc(QString(), hex("1014115a125f0708"));
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(dialog.limitLabels[1]->text(), QStringLiteral("20 \u00B0F"));
        QCOMPARE(dialog.limitSliders[0]->value(), 32);
        QCOMPARE(dialog.limitSliders[1]->value(), 32);
        gateway->clearRequests();
        QTest::keyClick(dialog.limitSliders[0], Qt::Key_Right);
        QCOMPARE(dialog.limitSliders[0]->value(), 32);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonTemperatureRange_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"The temperature min can not be greater than the temperature max,Please "
                                             "select temperature again!"});
        QCOMPARE(gateway->requestCount(0x1902), 0);
    }

    // A key or a wheel turn at a limit slider's end over a limit held past
    // it (cool low 16 °F below 32, auto high 150 °F above 140; in °C, where
    // the sliders reach 0 to 60, auto high 75 and heat high 200): the slider
    // is touched, so its label and the Save say what it holds, also after.
    void acLimitTouchedAtItsEnd_data()
    {
        QTest::addColumn<char>("unit");
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        for (const bool maximum : {true, false}) {
            for (const auto &key : PageFixture::keysPastEnd(maximum)) {
                if (maximum)
                    QTest::addRow("%s at auto high 140 over 150", key.first)
                        << char(0x02) << hex("104d115a12960708") << 5 << int(key.second) << "140 °F"
                        << hex("02104d115a128c0708");
                else
                    QTest::addRow("%s at cool low 32 over 16", key.first)
                        << char(0x02) << hex("104d115a125f0708") << 0 << int(key.second) << "32 °F"
                        << hex("02204d115a125f0708");
            }
        }
        for (const auto &key : PageFixture::keysPastEnd(true)) {
            QTest::addRow("%s at auto high 60 C over 75", key.first)
                << char(0x00) << hex("10181119124b0708") << 5 << int(key.second) << "60 °C"
                << hex("0210181119123c0708");
            QTest::addRow("%s at heat high 60 C over 200", key.first)
                << char(0x00) << hex("101811c812140708") << 3 << int(key.second) << "60 °C"
                << hex("021018113c12140708");
        }
    }

    void acLimitTouchedAtItsEnd()
    {
        QFETCH(char, unit);
        QFETCH(QByteArray, limits);
        QFETCH(int, slider);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        serveAc(QString(), limits, unit);
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        ThreadSlider *end = dialog.limitSliders[slider];
        QVERIFY(dialog.limitLabels[slider]->text() != shown);
        const int at = end->value();
        gateway->clearRequests();
        PageFixture::pressSlider(end, Qt::Key(key));
        QCOMPARE(end->value(), at);
        QTRY_COMPARE(dialog.limitLabels[slider]->text(), shown);
        dialog.pushButtonTemperatureRange_clicked();
        QVERIFY(waitIdle(&dialog));
        QByteArray sentRange;
        for (const QByteArray &d : gateway->requests()) {
            if ((uchar(d.at(21)) << 8 | uchar(d.at(22))) == 0x1902)
                sentRange = d.mid(25, uchar(d.at(16)) - 11);
        }
        QCOMPARE(sentRange, saved);
        QCOMPARE(dialog.limitLabels[slider]->text(), shown);
    }

    // The pair rule is the user's: a range read with its low limit above its
    // high one shows as the device holds it, and goes back so untouched.
    void acPairLeavesTheReadAlone()
    {
        serveAc(QString(), hex("5040115a125f0708"));
        KezTemperatureAirConditionerDlg dialog;
        QVERIFY(showFanAc(dialog));
        QCOMPARE(dialog.limitSliders[0]->value(), 80);
        QCOMPARE(dialog.limitSliders[1]->value(), 64);
        QCOMPARE(dialog.limitLabels[0]->text(), QStringLiteral("80 \u00B0F"));
        gateway->clearRequests();
        dialog.pushButtonTemperatureRange_clicked();
        QVERIFY(waitIdle(&dialog));
        QByteArray saved;
        for (const QByteArray &d : gateway->requests()) {
            if ((uchar(d.at(21)) << 8 | uchar(d.at(22))) == 0x1902)
                saved = d.mid(25, uchar(d.at(16)) - 11);
        }
        QCOMPARE(saved, hex("025040115a125f0708"));
    }

    // The first lock kind's actions: what goes out for the zone of the
    // record (not of the edit), what the status box shows, what is said.
    void lockActions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("reply");   // after [F0 zone action]
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("said");
        const QByteArray state = hex("f8070201") + QByteArray("V1<b>") + QByteArray(15, '\0') + "en" + hex("0a05");
        const QString stateText = QStringLiteral("{\"State\":\"Undefined\",\"ActuatorEnabled\":\"No\",\"DoorState\":"
                                                 "\"Closed\"\"LockVersion\":\"V1<b>\"\"Language\":\"en\""
                                                 "\"AutoRelockTime\":\"10\"\"SoundVolume\":\"5\"}");
        QTest::newRow("basic state") << 0 << "" << state << QList<QByteArray>{hex("f00301")} << stateText
                                     << QStringList{"Success!"};
        QTest::newRow("state too short") << 0 << "" << state.left(26) << QList<QByteArray>{hex("f00301")} << ""
                                         << QStringList{"Failed To Send Test Commands!"};
        QTest::newRow("log 300") << 1 << "300" << hex("f8012c07e805060708090102032c01")
                                 << QList<QByteArray>{hex("f00302012c")}
                                 << "{\"Index\":\"300\",\"Time\":\"2024-05-06 07:08:09\",\"EventType\":\"1\""
                                    "\"EventCode\":\"2\"\"KeyType\":\"3\"\"KeyId\":\"11265\"}"
                                 << QStringList{"Success!"};
        QTest::newRow("unlock") << 2 << "1234" << hex("f8") << QList<QByteArray>{hex("f0030331323334")} << ""
                                << QStringList{"Success!"};
        QTest::newRow("password too long") << 2 << QString(242, 'x') << hex("f8") << QList<QByteArray>{} << ""
                                           << QStringList{"The password is too long (at most 241 bytes)!"};
        QTest::newRow("mute, then state") << 5 << "9" << state << QList<QByteArray>{hex("f0030600"), hex("f00301")}
                                          << stateText << QStringList{"Success!"};
        QTest::newRow("relock refused") << 4 << "300" << hex("f5") << QList<QByteArray>{hex("f00305ff")} << ""
                                        << QStringList{"Failed To Send Test Commands!"};
        QTest::newRow("no language") << 3 << "" << hex("f8") << QList<QByteArray>{} << ""
                                     << QStringList{"please select the language you want to set!"};
    }

    void lockActions()
    {
        QFETCH(int, action);
        QFETCH(QString, input);
        QFETCH(QByteArray, reply);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, shown);
        QFETCH(QStringList, said);
        answer = [reply](const QByteArray &c) {
            // A set action is answered with its status; the state read after it with the state.
            return uchar(c.at(2)) == 1 || uchar(c.at(2)) == 2 || c.size() == 3 ? c.left(3) + reply : c.left(3) + hex("f8");
        };
        if (action == 4)
            answer = [reply](const QByteArray &c) { return c.left(3) + reply; };
        auto dialog = open<KezSecurityLockDlg>(deviceRecord<SecurityRecord>(3, "1203"));
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
        dialog->actionCombo->setCurrentIndex(action);
        QVERIFY(!dialog->parameterGroups[action] || !dialog->parameterGroups[action]->isHidden());
        if (action == 1)
            dialog->logIndexEdit->setText(input);
        if (action == 2)
            dialog->passwordEdit->setText(input);
        if (action == 4)
            dialog->relockEdit->setText(input);
        if (action == 5)
            dialog->volumeEdit->setText(input);
        // No language chosen: the program's list preselects English.
        if (action == 3)
            dialog->languageCombo->setCurrentIndex(-1);
        QSignalSpy spoken(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonTest_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0xF0), sent);
        QCOMPARE(dialog->statusEdit->toPlainText(), shown);
        QCOMPARE(messages(spoken), said);
    }

    // The second lock kind's actions, byte by byte, and its refusals.
    void secondLockActions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("credential");
        QTest::addColumn<QString>("keyId");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QByteArray>("reply");   // after [F0 zone action]
        QTest::addColumn<QByteArray>("sent");    // empty: nothing sent
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        const QByteArray noExpiry = hex("07ffffffffffffff");
        QTest::newRow("lock state") << 0 << 0 << "" << "" << hex("f802") << hex("f00380")
                                    << "{\"LockState\":\"Unlocked\"}" << "Success!";
        QTest::newRow("state too short") << 0 << 0 << "" << "" << hex("f8") << hex("f00380") << ""
                                         << "Failed To Get Lock State!";
        QTest::newRow("battery 151") << 8 << 0 << "" << "" << hex("f897") << hex("f0038a")
                                     << "{\"BatteryPercentage\":\"75.5%\"}" << "Success!";
        QTest::newRow("battery unknown") << 8 << 0 << "" << "" << hex("f8c9") << hex("f0038a")
                                         << "{\"BatteryPercentage\":\"unknown\"}" << "Success!";
        QTest::newRow("remove IC card 300") << 4 << 3 << "300" << "" << hex("f8") << hex("f003842c0103") << ""
                                            << "Success!";
        QTest::newRow("freeze fingerprint") << 6 << 4 << "300" << "" << hex("f8") << hex("f003862c0100") << ""
                                            << "Success!";
        QTest::newRow("permanent 1234567") << 3 << 0 << "5" << "1234567" << hex("f8")
                                           << hex("f003830500ffff010001") + noExpiry + noExpiry + hex("ff041234567f")
                                           << "" << "Success!";
        QTest::newRow("IC card") << 3 << 3 << "5" << "0aB1c2D3" << hex("f8")
                                 << hex("f003830500ffff030001") + noExpiry + noExpiry + hex("00040ab1c2d3") << ""
                                 << "Success!";
        QTest::newRow("no space") << 3 << 0 << "5" << "123456" << hex("04")
                                  << hex("f003830500ffff010001") + noExpiry + noExpiry + hex("ff03123456") << ""
                                  << "Not enough space!";
        QTest::newRow("other refusal") << 5 << 0 << "" << "" << hex("09") << hex("f00385") << ""
                                       << "Failed To Clear All Keys!";
        QTest::newRow("fingerprint added") << 3 << 4 << "" << "" << hex("f8") << QByteArray() << ""
                                           << "Fingerprint entry isn't supported remotely!";
        QTest::newRow("no key id") << 3 << 0 << "" << "123456" << hex("f8") << QByteArray() << ""
                                   << "Please input a valid key id(1~65534)!";
        QTest::newRow("card of 7") << 3 << 3 << "5" << "0ab1c2d" << hex("f8") << QByteArray() << ""
                                   << "Please input a valid card no(8 characters)!";
        QTest::newRow("password of 11") << 3 << 0 << "5" << "12345678901" << hex("f8") << QByteArray() << ""
                                        << "Please input a valid password(6~10 characters)!";
    }

    void secondLockActions()
    {
        QFETCH(int, action);
        QFETCH(int, credential);
        QFETCH(QString, keyId);
        QFETCH(QString, secret);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, sent);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        answer = [reply](const QByteArray &c) { return c.left(3) + reply; };
        auto dialog = open<KezSecurityLockHarvaneDlg>(deviceRecord<SecurityRecord>(3, "1203", "RH-4DL02R-LDF8"));
        dialog->actionCombo->setCurrentIndex(action);
        dialog->credentialCombo->setCurrentIndex(credential);
        dialog->keyIdEdit->setText(keyId);
        (credential == KezSecurityLockHarvaneDlg::IcCard ? dialog->cardEdit : dialog->passwordEdit)->setText(secret);
        QSignalSpy spoken(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonTest_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0xF0), sent.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{sent});
        QCOMPARE(dialog->statusEdit->toPlainText(), shown);
        QCOMPARE(messages(spoken), QStringList{said});
    }

    // Validity times go out as packed BCD; the groups follow action and credential.
    void secondLockForm()
    {
        QCOMPARE(KezSecurityLockHarvaneDlg::timeField(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))),
                 hex("0720240506070809"));
        answer = [](const QByteArray &c) { return c.left(3) + hex("f8"); };
        auto dialog = open<KezSecurityLockHarvaneDlg>(deviceRecord<SecurityRecord>(3, "1203", "RH-4DL02R-LDF8"));
        dialog->actionCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::AddKey);
        dialog->credentialCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::PeriodicPassword);
        auto shownGroups = [&dialog] {
            QString groups;
            for (QGroupBox *box : {static_cast<QGroupBox *>(dialog->keyIdGroup), static_cast<QGroupBox *>(dialog->credentialGroup),
                                   static_cast<QGroupBox *>(dialog->passwordGroup), static_cast<QGroupBox *>(dialog->cardGroup),
                                   static_cast<QGroupBox *>(dialog->timeGroup)})
                groups += box->isHidden() ? QLatin1Char('-') : QLatin1Char('x');
            return groups;
        };
        QCOMPARE(shownGroups(), QStringLiteral("xxx-x"));
        dialog->credentialCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::IcCard);
        QCOMPARE(shownGroups(), QStringLiteral("xx-x-"));
        dialog->credentialCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::Fingerprint);
        QCOMPARE(shownGroups(), QStringLiteral("xx---"));
        dialog->actionCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::RemoveKey);
        QCOMPARE(shownGroups(), QStringLiteral("xx---"));
        dialog->keyIdEdit->setText(QStringLiteral("70000"));
        QCOMPARE(dialog->keyIdEdit->text(), QStringLiteral("65534"));

        dialog->actionCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::AddKey);
        dialog->credentialCombo->setCurrentIndex(KezSecurityLockHarvaneDlg::OneTimePassword);
        dialog->keyIdEdit->setText(QStringLiteral("5"));
        dialog->passwordEdit->setText(QStringLiteral("123456"));
        dialog->startEdit->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        dialog->endEdit->setDateTime(QDateTime(QDate(2024, 6, 5), QTime(7, 8, 9)));
        dialog->pushButtonTest_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0xF0), QList<QByteArray>{hex("f003830500ffff070001") + hex("0720240506070809")
                                                     + hex("0720240605070809") + hex("0003123456")});
    }

    // The page's way in: the row's record goes into the dialog, and after
    // it closed only the fields it edits go back into the gateway's list.
    void runFromRow()
    {
        EnvironmentRecord listed = deviceRecord<EnvironmentRecord>(3);
        listed.humidity = 40;
        DeviceListStore<EnvironmentRecord> &store = zigbeeGatewayLists().environment;
        const BusAddress address{gatewaySubnet, gatewayDevice};
        QVERIFY(store.publish(address, store.beginRead(address), {listed}, false));
        DeviceContext context;
        context.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        bool shown = false;
        const bool opened = runGatewayDialog(listed, context, nullptr, [&](GatewayDeviceDialog &dialog) {
            shown = dialog.commentEdit->text() == QLatin1String("Lamp") && dialog.numberEdit->text() == "3";
            QTimer::singleShot(0, &dialog, [&dialog, &store, address] {
                // A report changes the listed record while the dialog is open.
                store.update(address, deviceKey, [](EnvironmentRecord &r) { r.humidity = 55; });
                PageFixture::typeInto(dialog.numberEdit, QStringLiteral("8"));
                dialog.pushButtonOk_clicked();
                waitIdle(&dialog);
                dialog.close();
            });
        });
        QVERIFY(opened);
        QVERIFY(shown);
        const EnvironmentRecord back = store.records(address).first();
        QCOMPARE(int(back.environmentNo), 8);
        QCOMPARE(int(back.humidity), 55);
    }

    // A disband the gateway took empties this gateway's lists, not another's.
    void disbandEmptiesOwnLists()
    {
        DeviceListStore<LightingRecord> &lights = zigbeeGatewayLists().lighting;
        const BusAddress own{gatewaySubnet, gatewayDevice};
        const BusAddress other{gatewaySubnet, 9};
        for (const BusAddress &address : {own, other})
            QVERIFY(lights.publish(address, lights.beginRead(address), {lightRecord(5)}, false));
        DeviceContext context;
        context.setDeviceContext(gatewaySubnet, gatewayDevice, gatewayType, QString(), QString(), QString());
        const bool disbanded = runGatewayDisband(context, nullptr, [](MyDialog &dialog) {
            QTimer::singleShot(0, &dialog, [&dialog] { static_cast<DisbandDialog &>(dialog).pushButtonOk_clicked(); });
        });
        QVERIFY(disbanded);
        QVERIFY(lights.records(own).isEmpty());
        QCOMPARE(lights.records(other).size(), 1);
        lights.clear(other);
    }

    // A dialog stands on the gateway's lists it was handed its record from:
    // its own category's and those sharing its numbers. When the latest read
    // of one failed before it opened (the page still shows the rows read
    // before), or when one was forgotten or failed a re-read while it was
    // open (the dialog told of it with no other event), no input but the
    // Exit takes anything: its buttons, radios and edits are disabled, and
    // a press sends nothing. A setback of another category leaves it alone.
    void standsOnListsReadWhole_data()
    {
        addSetbackColumns();
        const int environment = int(DeviceCategory::environment);
        const int curtain = int(DeviceCategory::curtain);
        const int lighting = int(DeviceCategory::lighting);
        const int security = int(DeviceCategory::security);
        QTest::newRow("environment, read whole") << "environment" << "Save" << environment << "none" << true;
        QTest::newRow("environment, read failed before") << "environment" << "Save" << environment << "before" << false;
        QTest::newRow("environment, forgotten") << "environment" << "Save" << environment << "forgotten" << false;
        QTest::newRow("environment, re-read failed") << "environment" << "Save" << environment << "reread" << false;
        QTest::newRow("environment, another category failed") << "environment" << "Save" << security << "reread"
                                                              << true;
        QTest::newRow("curtain save, read whole") << "curtain" << "Save" << curtain << "none" << true;
        QTest::newRow("curtain open, read whole") << "curtain" << "Open" << curtain << "none" << true;
        QTest::newRow("curtain open, re-read failed") << "curtain" << "Open" << curtain << "reread" << false;
        QTest::newRow("curtain save, lights failed before") << "curtain" << "Save" << lighting << "before" << false;
        QTest::newRow("curtain open, lights re-read failed") << "curtain" << "Open" << lighting << "reread" << false;
        QTest::newRow("siren test, read whole") << "siren" << "Burglar Test" << security << "none" << true;
        QTest::newRow("siren test, read failed before") << "siren" << "Burglar Test" << security << "before" << false;
        QTest::newRow("siren test, forgotten") << "siren" << "Fire Test" << security << "forgotten" << false;
        QTest::newRow("lock test, read whole") << "lock" << "Test" << security << "none" << true;
        QTest::newRow("lock test, re-read failed") << "lock" << "Test" << security << "reread" << false;
        QTest::newRow("lock save, read failed before") << "lock" << "Save" << security << "before" << false;
    }

    void standsOnListsReadWhole()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(bool, sends);
        answer = [](const QByteArray &c) {
            return uchar(c.at(0)) == 0xF0 ? c.left(3) + hex("f8") : defaultAnswer(c);
        };
        const auto befalls = ListSetback<ZigbeeGatewayLists, DeviceCategory>::ofRow(
            zigbeeGatewayLists(), BusAddress{gatewaySubnet, gatewayDevice});
        befalls.beforeOpening({DeviceCategory::powerManagement, DeviceCategory::lighting, DeviceCategory::curtain,
                               DeviceCategory::security, DeviceCategory::environment});
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "environment")
            opened = open<KezEnvironmentDlg>(deviceRecord<EnvironmentRecord>(3));
        else if (dialog == "curtain")
            opened = open<KezCurtainDlg>(deviceRecord<CurtainRecord>(3));
        else if (dialog == "siren")
            opened = open<KezSecurityAlarmDlg>(deviceRecord<SecurityRecord>(3, "1201"));
        else
            opened = open<KezSecurityLockDlg>(deviceRecord<SecurityRecord>(3, "1203"));
        opened->show();
        befalls.whileOpen();
        QPushButton *pressed = nullptr;
        heldOverSetback(opened.get(), button, opened->exitButton, pressed);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(contents().isEmpty(), !sends);
    }

    // The same dialog of two gateways open at once, each handed its record
    // from its own gateway's lists read whole (gateway 9's read after gateway
    // 2's dialog opened). Gateway 2's Save, pressed
    // while gateway 9's write waits for its answer, waits its turn, then
    // goes: each device save sent once, gateway 9's first, and each dialog
    // says "Success!".
    void sameDialogOfTwoGatewaysSavesInTurn_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("environment") << "environment" << (hex("7c170123") + lamp20 + hex("07"));
        QTest::newRow("curtain") << "curtain" << (hex("7c13012300") + lamp20 + hex("072301000001"));
        QTest::newRow("siren") << "siren" << (hex("7c120123") + lamp20 + hex("07000001"));
        QTest::newRow("zone") << "zone" << (hex("7c120123") + lamp20 + hex("07"));
    }

    void sameDialogOfTwoGatewaysSavesInTurn()
    {
        QFETCH(QString, dialog);
        QFETCH(QByteArray, expected);
        constexpr uchar otherGateway = 9;
        gateway->answerAlsoAs({qMakePair(uchar(gatewaySubnet), otherGateway)});
        const BusAddress other{gatewaySubnet, otherGateway};
        // A gateway's page, opened, reads its lists afresh.
        const auto readAfresh = [](const BusAddress &address) {
            zigbeeGatewayLists().clear(address);
            for (DeviceCategory category : {DeviceCategory::powerManagement, DeviceCategory::lighting,
                                            DeviceCategory::curtain, DeviceCategory::security,
                                            DeviceCategory::environment})
                readDeviceList(zigbeeGatewayLists(), category, address, true);
        };
        const auto opened = [&](int device) -> std::unique_ptr<GatewayDeviceDialog> {
            readAfresh(BusAddress{gatewaySubnet, device});
            if (dialog == "environment")
                return open<KezEnvironmentDlg>(deviceRecord<EnvironmentRecord>(3), {}, nullptr, device);
            if (dialog == "curtain") {
                CurtainRecord curtain = deviceRecord<CurtainRecord>(3);
                curtain.level = 35;
                curtain.runMode = 1;
                curtain.ledMode = 1;
                return open<KezCurtainDlg>(curtain, {}, nullptr, device);
            }
            if (dialog == "siren")
                return open<KezSecurityAlarmDlg>(deviceRecord<SecurityRecord>(3, "1201"), {}, nullptr, device);
            return open<KezSecurityDlg>(deviceRecord<SecurityRecord>(3, "1207"), {}, nullptr, device);
        };
        // Gateway 2's dialog opened first, then the other window's.
        const std::unique_ptr<GatewayDeviceDialog> second = opened(gatewayDevice);
        const std::unique_ptr<GatewayDeviceDialog> first = opened(otherGateway);
        for (GatewayDeviceDialog *shown : {first.get(), second.get()}) {
            shown->show();
            PageFixture::typeInto(shown->numberEdit, QStringLiteral("7"));
        }
        QSignalSpy saidFirst(first.get(), &MyDialog::signalsMessage);
        QSignalSpy saidSecond(second.get(), &MyDialog::signalsMessage);
        // A failed check leaves no job of either running as they go.
        const auto settled = qScopeGuard([&] {
            gateway->setHoldWhen(nullptr);
            gateway->releaseHeld();
            waitIdle(first.get());
            waitIdle(second.get());
        });
        gateway->setHoldWhen([](const QByteArray &d) { return uchar(d.at(24)) == otherGateway; });
        first->pushButtonOk_clicked();
        QTRY_COMPARE(gateway->heldCount(), 1);
        second->pushButtonOk_clicked();
        QCoreApplication::processEvents();
        // Waiting: nothing of it sent, nothing said.
        QVERIFY(messages(saidSecond).isEmpty());
        QCOMPARE(contentsOf(0x7C).size(), 1);
        gateway->setHoldWhen(nullptr);
        gateway->releaseHeld();
        QVERIFY(waitIdle(first.get()));
        QVERIFY(waitIdle(second.get()));
        QCOMPARE(messages(saidFirst), QStringList{"Success!"});
        QCOMPARE(messages(saidSecond), QStringList{"Success!"});
        QCOMPARE(deviceSaveTargets(), (QList<QByteArray>{hex("0109"), hex("0102")}));
        QCOMPARE(contentsOf(0x7C), (QList<QByteArray>{expected, expected}));
        zigbeeGatewayLists().clear(other);
    }

    // Which dialog a row opens.
    void dialogTable_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("dimmer 1124") << 0x11 << "1124" << "KezLightDimmerDlg";
        QTest::newRow("colour 1110") << 0x11 << "1110" << "KezLightColorDimmerDlg";
        QTest::newRow("temperature 1109") << 0x11 << "1109" << "KezLightTemperatureDlg";
        QTest::newRow("other light") << 0x11 << "11x0" << "KezLightOnOffDlg";
        QTest::newRow("siren") << 0x12 << "1201" << "KezSecurityAlarmDlg";
        QTest::newRow("sensor 1208") << 0x12 << "1208" << "KezSecuritySensorDlg";
        QTest::newRow("zone 1210") << 0x12 << "1210" << "KezSecurityDlg";
        QTest::newRow("power") << 0x10 << "1000" << "KezPowerManagementDlg";
        QTest::newRow("curtain") << 0x13 << "1301" << "KezCurtainDlg";
        QTest::newRow("environment") << 0x17 << "1701" << "KezEnvironmentDlg";
        QTest::newRow("AC") << 0x14 << "1301" << "KezTemperatureAirConditionerDlg";
        QTest::newRow("lock") << 0x12 << "1203" << "KezSecurityLockDlg";
    }

    // Fans with model codes 1305, 1350 and 1351 open nothing.
    void rowsWithoutDialog()
    {
        for (const char *code : {"1305", "1350", "1351"})
            QVERIFY(!gatewayDialogFor(deviceRecord<FanTemperatureRecord>(1, code), GatewayInfo{}));
    }

    // The second lock kind: "RH-4DL02R-LDF8" exactly, on 0x80B5 whatever its
    // firmware, or on 0x80AF from 1.32; every other lock is of the first kind.
    // Opened from the row as the page does, Test with the first action sends
    // that kind's code: 0x80 for the second, 1 for the first.
    void lockKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("firmware");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QByteArray>("tested");
        const QString second = QStringLiteral("RH-4DL02R-LDF8");
        const QByteArray readState = hex("f00380");
        const QByteArray readBasic = hex("f00301");
        QTest::newRow("0x80B5 1.0") << 0x80B5 << 1.0f << second << "KezSecurityLockHarvaneDlg" << readState;
        QTest::newRow("0x80B5 0.5") << 0x80B5 << 0.5f << second << "KezSecurityLockHarvaneDlg" << readState;
        QTest::newRow("0x80AF 1.32") << 0x80AF << 1.32f << second << "KezSecurityLockHarvaneDlg" << readState;
        QTest::newRow("0x80AF 1.40") << 0x80AF << 1.40f << second << "KezSecurityLockHarvaneDlg" << readState;
        QTest::newRow("0x80AF 1.31") << 0x80AF << 1.31f << second << "KezSecurityLockDlg" << readBasic;
        QTest::newRow("other gateway type") << 0x80B0 << 2.0f << second << "KezSecurityLockDlg" << readBasic;
        QTest::newRow("lower case") << 0x80B5 << 1.0f << "rh-4dl02r-ldf8" << "KezSecurityLockDlg" << readBasic;
        QTest::newRow("longer model") << 0x80B5 << 1.0f << "RH-4DL02R-LDF8X" << "KezSecurityLockDlg" << readBasic;
        QTest::newRow("other model") << 0x80B5 << 1.0f << "ZB-DL2" << "KezSecurityLockDlg" << readBasic;
    }

    void lockKinds()
    {
        QFETCH(int, type);
        QFETCH(float, firmware);
        QFETCH(QString, model);
        QFETCH(QString, dialog);
        QFETCH(QByteArray, tested);
        GatewayInfo gatewayInfo;
        gatewayInfo.deviceType = type;
        gatewayInfo.firmwareVersion = firmware;
        const QByteArray modelId = model.toLatin1();
        SecurityRecord lock = deviceRecord<SecurityRecord>(3, "1203", modelId.constData());
        const GatewayDialogChoice choice = gatewayDialogFor(lock, gatewayInfo);
        QCOMPARE(QString::fromLatin1(choice.className), dialog);

        answer = [](const QByteArray &c) { return c.left(3) + hex("f802"); };
        DeviceContext context;
        context.setDeviceContext(gatewaySubnet, gatewayDevice, type, QString(), QString(), QString());
        context.firmwareVersion = firmware;
        QString opened;
        execGatewayDialog(lock, context, nullptr, [&](GatewayDeviceDialog &shown) {
            opened = QString::fromLatin1(shown.metaObject()->className());
            QTimer::singleShot(0, &shown, [&shown, this] {
                waitIdle(&shown);
                gateway->clearRequests();
                auto &lockDialog = static_cast<GatewayLockDialog &>(shown);
                lockDialog.actionCombo->setCurrentIndex(0);
                lockDialog.pushButtonTest_clicked();
                waitIdle(&shown);
                shown.close();
            });
        });
        QCOMPARE(opened, dialog);
        QCOMPARE(contentsOf(0xF0), QList<QByteArray>{tested});
    }

    void dialogTable()
    {
        QFETCH(int, category);
        QFETCH(QString, typeCode);
        QFETCH(QString, dialog);
        const QByteArray code = typeCode.toLatin1();
        GatewayDialogChoice choice;
        switch (category) {
        case 0x10: choice = gatewayDialogFor(deviceRecord<PowerManagementRecord>(1, code.constData()), GatewayInfo{}); break;
        case 0x11: choice = gatewayDialogFor(deviceRecord<LightingRecord>(1, code.constData()), GatewayInfo{}); break;
        case 0x12: choice = gatewayDialogFor(deviceRecord<SecurityRecord>(1, code.constData()), GatewayInfo{}); break;
        case 0x13: choice = gatewayDialogFor(deviceRecord<CurtainRecord>(1, code.constData()), GatewayInfo{}); break;
        case 0x14:
            choice = gatewayDialogFor(deviceRecord<FanTemperatureRecord>(1, code.constData()), GatewayInfo{});
            break;
        default: choice = gatewayDialogFor(deviceRecord<EnvironmentRecord>(1, code.constData()), GatewayInfo{}); break;
        }
        QVERIFY(choice);
        std::unique_ptr<GatewayDeviceDialog> made(choice.create(nullptr));
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), dialog);
        QCOMPARE(QString::fromLatin1(choice.className), dialog);
    }
};

QTEST_MAIN(TestZigbeeDialogs)
#include "tst_zigbeedialogs.moc"
