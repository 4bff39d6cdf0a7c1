// The Zigbee converter's device dialogs against a simulated converter on
// loopback: the device save of every dialog byte by byte, the light controls
// and the restore preview, the curtain's reverse and controls, the security
// sensor's setting and tests, the channel links by firmware, the disband and
// the dialog tables the converter page opens them through.
#include "broadcastsocket.h"
#include "busframes.h"
#include "channellinkingdialog.h"
#include "converterdevicedialogs.h"
#include "converterdialogtable.h"
#include "converterlists.h"
#include "curtainctrl.h"
#include "cppsqlite3db.h"
#include "zigbeenumbersaves.h"
#include "zigbeeprojectrows.h"
#include "zigbeesaveholds.h"
#include "devicepage.h"
#include "disbanddialog.h"
#include "globals.h"
#include "listsetbacks.h"
#include "pagefixture.h"
#include "securitysettingcodec.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QApplication>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using PageFixture::clickBox;
using PageFixture::typeInto;

using PageFixture::messages;
using PageFixture::waitIdle;



const QHostAddress converterAddress(QStringLiteral("127.0.0.2"));
constexpr int converterSubnet = 1;
constexpr int converterDevice = 2;
constexpr int converterType = 32890;
const BusAddress converterBus{converterSubnet, converterDevice};
constexpr int recordNo = 300;   // 0x012C
// "Lamp" in the converter's 10-byte comment.
const QByteArray lamp10 = QByteArray::fromHex("4c616d70000000000000");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

template <class R>
R converterRecord(quint8 deviceType, quint8 number, int key = recordNo)
{
    R record;
    record.deviceType = deviceType;
    record.recordNo[0] = quint8(key >> 8);
    record.recordNo[1] = quint8(key);
    std::memcpy(record.comment, "Lamp", 4);
    numberOf(record) = number;
    return record;
}

// A light on channel 3, on at 40 %, hue or temperature 0x50, saturation 0xF0;
// restore to a value: on at 35 %, 0x50, 0xF0.
ConverterLightRecord light(quint8 deviceType, quint8 channel = 3, int key = recordNo)
{
    ConverterLightRecord r = converterRecord<ConverterLightRecord>(deviceType, channel, key);
    r.onOff = 1;
    r.level = 40;
    r.hueOrTemperature = 0x50;
    r.saturation = 0xF0;
    r.restoreMode = 0;
    r.restoreState = 1;
    r.restoreLevel = 35;
    r.restoreHueOrTemperature = 0x50;
    r.restoreSaturation = 0xF0;
    return r;
}

// A sensor in security modes Vacation and Night with delay 2X, function on.
ConverterSensorRecord sensor(quint8 deviceType, quint8 zone = 3)
{
    ConverterSensorRecord r = converterRecord<ConverterSensorRecord>(deviceType, zone);
    r.secFunctionFlag = 1;
    r.sec24HourMode = 0;
    r.secMode = 0x05;
    r.secDelay = 0x82;
    return r;
}

void press(QWidget *widget)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void clickButton(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text)
            button->click();
    }
}

} // namespace

class TestZigbeeConverterDialogs : public QObject
{
    Q_OBJECT

    SimDevice *converter = nullptr;
    // The converter's answer to a 0x2024 content; empty: silent.
    std::function<QByteArray(const QByteArray &)> answer;
    float firmware = 1.30f;

    QList<QByteArray> contentsOf(quint16 operation, int subCommand = -1) const
    {
        QList<QByteArray> list;
        for (const QByteArray &d : converter->requests()) {
            if (((uchar(d.at(21)) << 8) | uchar(d.at(22))) != operation)
                continue;
            const QByteArray content = d.mid(25, uchar(d.at(16)) - 11);
            if (subCommand < 0 || uchar(content.at(0)) == subCommand)
                list << content;
        }
        return list;
    }

    // Builds a dialog as the converter page does.
    template <class Dialog, class R>
    std::unique_ptr<Dialog> open(const R &record)
    {
        auto dialog = std::make_unique<Dialog>();
        dialog->setDeviceContext(converterSubnet, converterDevice, converterType, QString(), QString(), QString());
        dialog->firmwareVersion = firmware;
        dialog->record = record;
        dialog->setNumberList(converterNumberList(ConverterInfo{converterSubnet, converterDevice, converterType,
                                                                firmware},
                                                  R::kind));
        dialog->loadDeviceRecord();
        converter->clearRequests();
        return dialog;
    }

    static QByteArray defaultAnswer(const QByteArray &content)
    {
        switch (uchar(content.at(0))) {
        case 0x7C: return content.left(3) + hex("f8");
        case 0x76:
        case 0x77:
        case 0x8B:
        case 0x96: return content.left(1) + hex("f8");
        default: return QByteArray();
        }
    }

    // The project tables the dialogs keep, row by row.
    static QString projectTables()
    {
        QString dump;
        for (const char *table : {"tbl_project_light", "tbl_project_curtain", "tbl_project_sensor"})
            dump += PageFixture::sqliteRows(QStringLiteral("select * from %1 order by id").arg(QLatin1String(table)))
                    + '\n';
        return dump;
    }

    template <class R>
    static void list(DeviceListStore<R> &store, const QVector<R> &records)
    {
        QVERIFY(store.publish(converterBus, store.beginRead(converterBus), records, false));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        const QStringList rooms{"Home", "Hall"};
        QList<QPair<int, QString>> named;
        for (int room = 0; room < rooms.size(); ++room)
            named << qMakePair(room, rooms.at(room));
        QVERIFY(PageFixture::projectRooms(named));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(converterAddress.toString()));
        converter = new SimDevice(converterAddress, TestEnv::busPort(), converterSubnet, converterDevice,
                                  converterType, this);
        answer = defaultAnswer;
        converter->setResponder(0x2024, [this](const QByteArray &d) { return answer(d.mid(25, uchar(d.at(16)) - 11)); });
        converter->setSilentWhen(0x2024, [this](const QByteArray &content) { return answer(content).isEmpty(); });
        firmware = 1.30f;
        for (const char *table : {"tbl_project_light", "tbl_project_curtain", "tbl_project_sensor"})
            workDatabase.execDML(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
        zigbeeConverterLists().clear(converterBus);
        // The rows are gone, and with them whose a report made them.
        ZigbeeProjectRows::forgetMovedRows(converterBus);
        UserPrompt::clearResponder();
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete converter;
        converter = nullptr;
        busSocket.closeSockets();
    }

    // Save with "Lamp" and number 7: [7C, record NO, comment 10, number,
    // restore bytes from 1.3 | the sensor's setting and a zero test code].
    void saveVectors_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<float>("version");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray head = hex("7c012c") + lamp10 + hex("07");
        QTest::newRow("on/off 1.2") << "onoff" << 1.2f << head;
        // Untouched, the restore bytes go back as the record holds them
        // (a mode of 3, a switch's level of 35).
        QTest::newRow("on/off 1.3") << "onoff" << 1.3f << (head + hex("00012350f0"));
        QTest::newRow("on/off same as before 1.3") << "onoffsame" << 1.3f << (head + hex("03012350f0"));
        QTest::newRow("dimmer 1.2") << "dimmer" << 1.2f << head;
        QTest::newRow("dimmer 1.3") << "dimmer" << 1.3f << (head + hex("00012350f0"));
        QTest::newRow("colour 1.3") << "colour" << 1.3f << (head + hex("00012350f0"));
        QTest::newRow("temperature 1.3") << "temperature" << 1.3f << (head + hex("00012350f0"));
        QTest::newRow("curtain") << "curtain" << 1.3f << head;
        QTest::newRow("sensor") << "sensor" << 1.3f << (head + hex("0100058200000000"));
    }

    void saveVectors()
    {
        QFETCH(QString, dialog);
        QFETCH(float, version);
        QFETCH(QByteArray, expected);
        firmware = version;
        std::unique_ptr<GatewayDeviceDialog> opened;
        ConverterLightRecord same = light(0x11);
        same.restoreMode = 3;   // any value but 0 is "Restore Same Before Power Off"
        if (dialog == "onoff")
            opened = open<ZigbeeLightOnOffDlg>(light(0x11));
        else if (dialog == "onoffsame")
            opened = open<ZigbeeLightOnOffDlg>(same);
        else if (dialog == "dimmer")
            opened = open<ZigbeeLightDimmerDlg>(light(0x12));
        else if (dialog == "colour")
            opened = open<ZigbeeLightColorDimmerDlg>(light(0x13));
        else if (dialog == "temperature")
            opened = open<ZigbeeLightTemperatureDlg>(light(0x14));
        else if (dialog == "curtain")
            opened = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
        else
            opened = open<ZigbeeSecuritySensorDlg>(sensor(0x21));
        PageFixture::typeInto(opened->numberEdit, QStringLiteral("7"));
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C), QList<QByteArray>{expected});
        QCOMPARE(messages(said), QStringList{"Success!"});
        if (auto *r = opened->recordAs<ConverterLightRecord>()) {
            QCOMPARE(int(r->channelNo), 7);
            QCOMPARE(converterText(r->comment), QStringLiteral("Lamp"));
        }
    }

    // While a Save runs, the comment, the number and the controls of the
    // project row it took cannot change (a room picked meanwhile would show
    // after "Success!" but not be stored); afterwards they take edits again.
    void identityHeldDuringSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("light") << "light";
        QTest::newRow("curtain") << "curtain";
        QTest::newRow("sensor") << "sensor";
    }

    void identityHeldDuringSave()
    {
        QFETCH(QString, kind);
        std::unique_ptr<GatewayDeviceDialog> dialog;
        QList<QWidget *> rowControls;
        if (kind == QLatin1String("light")) {
            auto lamp = open<ZigbeeLightOnOffDlg>(light(0x11));
            rowControls << lamp->room.roomCombo;
            dialog = std::move(lamp);
        } else if (kind == QLatin1String("curtain")) {
            auto curtain = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
            rowControls << curtain->choices.typeCombo << curtain->choices.roomCombo;
            dialog = std::move(curtain);
        } else {
            auto zone = open<ZigbeeSecuritySensorDlg>(sensor(0x21));
            rowControls << zone->homepageCheck;
            dialog = std::move(zone);
        }
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("7"));
        GatewayDeviceDialog *shown = dialog.get();
        const QString fault = heldDuringSave(shown, QList<QWidget *>{shown->commentEdit, shown->numberEdit} + rowControls,
                                             [shown] { shown->pushButtonOk_clicked(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // While the dialog is open the converter reports its light on channel 7
    // in place of 3, and the page moves the light's row with it. The dialog
    // shows 7; the Save, its number untouched, sends 7: the light keeps the
    // number it took, and its row stays under 7 with its id and the app
    // editor's columns, taking the comment typed.
    void saveAfterAReportMovedTheRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                    "channel,room_id,brightness,light_remark) values(5,77,%1,%2,3,1,77,'App')")
                                         .arg(converterSubnet)
                                         .arg(converterDevice)));
        list(zigbeeConverterLists().lights, {light(0x12)});
        auto dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
        QVERIFY(zigbeeConverterLists().lights.update(converterBus, recordNo, [](ConverterLightRecord &r) { r.channelNo = 7; }));
        QVERIFY(ZigbeeProjectRows::renumbered(converterBus, ZigbeeProjectRows::RowKind::Light,
                                              projectDeviceKey(light(0x12)), {}, 3, 7));
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Desk"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(dialog.get()));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(dialog->numberEdit->text(), QStringLiteral("7"));
        QCOMPARE(contentsOf(0x2024, 0x7C).value(0).mid(13, 1), hex("07"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select id,light_id,channel,room_id,brightness,light_remark "
                                                        "from tbl_project_light")),
                 QStringLiteral("5|77|7|1|77|Desk"));
    }

    // Two number Saves, each followed by an untouched one, in one opening of
    // a dialog whose device the converter's list holds (copied back only as
    // the dialog closes): 4 -> 6, 6 again, 6 -> 8, 8 again. Each Save moves
    // the rows from the number the previous one gave, ids and the app
    // editor's columns kept, none left behind and none added, and they stay
    // noted as the device's; the bytes are the device save of each number.
    // The second Save once left them at 6 and added a row at 8.
    void numberSavedTwiceInOneOpening_data()
    {
        ZigbeeNumberSaves::addColumns();
        const QByteArray head = hex("7c012c");
        QTest::newRow("on/off light")
            << "light"
            << "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id,brightness,fade,"
               "icon_name_of_light_on,light_remark) values(5,77,1,2,4,1,77,3,'light_on_7','AppLamp')"
            << "select id,light_id,channel,room_id,brightness,fade,icon_name_of_light_on,light_remark "
               "from tbl_project_light order by id"
            << "5|77|%1|1|77|3|light_on_7|AppLamp" << "%1:5" << head << hex("00012350f0");
        QTest::newRow("curtain")
            << "curtain"
            << "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,switch_no,room_id,icon_name,"
               "curtain_remark) values(8,9,1,2,4,1,'curtain_05','Blind')"
            << "select id,curtain_id,switch_no,room_id,icon_name,curtain_remark from tbl_project_curtain order by id"
            << "8|9|%1|1|curtain_05|Blind" << "%1:8" << head << QByteArray();
        QTest::newRow("security sensor")
            << "sensor"
            << "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
               "sensor_type,condition,icon_name) values(8013,1,73,1,2,4,'Front door',3,4,'sensor_02'),"
               "(8014,0,74,1,2,4,'Door tile',3,5,'sensor_06')"
            << "select id,channel,room_id,sensor_remark,condition,icon_name from tbl_project_sensor order by id"
            << "8013|%1|1|Front door|4|sensor_02\n8014|%1|0|Door tile|5|sensor_06" << "%1:8013\n%1:8014" << head
            << hex("0100058200000000");
    }

    void numberSavedTwiceInOneOpening()
    {
        const ZigbeeNumberSaves::Case row = ZigbeeNumberSaves::Case::fetch();
        const QString &kind = row.kind;
        const QString &rows = row.rows;
        const QString &shown = row.shown;
        const QString &noted = row.noted;
        const QByteArray &head = row.head;
        const QByteArray &tail = row.tail;
        QVERIFY(workDatabase.execDML(row.seed));
        std::unique_ptr<GatewayDeviceDialog> dialog;
        if (kind == QLatin1String("light")) {
            list(zigbeeConverterLists().lights, {light(0x11, 4)});
            dialog = open<ZigbeeLightOnOffDlg>(light(0x11, 4));
        } else if (kind == QLatin1String("curtain")) {
            const auto curtain = converterRecord<ConverterCurtainRecord>(0x41, 4);
            list(zigbeeConverterLists().curtains, {curtain});
            dialog = open<ZigbeeCurtainDlg>(curtain);
        } else {
            list(zigbeeConverterLists().sensors, {sensor(0x21, 4)});
            dialog = open<ZigbeeSecuritySensorDlg>(sensor(0x21, 4));
        }
        QVERIFY(waitIdle(dialog.get()));
        converter->clearRequests();
        for (const auto &step : ZigbeeNumberSaves::steps()) {
            if (!step.first.isEmpty())
                PageFixture::typeInto(dialog->numberEdit, step.first);
            QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(contentsOf(0x2024, 0x7C), QList<QByteArray>{head + lamp10 + char(step.second) + tail});
            QCOMPARE(PageFixture::sqliteRows(rows), shown.arg(step.second));
            QCOMPARE(PageFixture::sqliteRows(ZigbeeNumberSaves::notedRows()), noted.arg(step.second));
            converter->clearRequests();
        }
    }

    // The app editor's columns of a converter dialog's row outlive the
    // dialog: the row picked into Hall (or ticked onto the homepage) and
    // saved, then given the app editor's id, number and icon; a Save with
    // nothing touched leaves the project's tables byte for byte.
    void projectRowKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("appEdit");
        QTest::newRow("light") << "light"
                               << "update tbl_project_light set id=5,light_id=77,brightness=77,"
                                  "icon_name_of_light_on='light_on_7',fade=3";
        QTest::newRow("curtain") << "curtain" << "update tbl_project_curtain set id=5,curtain_id=9,icon_name='curtain_05'";
        QTest::newRow("security sensor") << "sensor"
                                         << "update tbl_project_sensor set id=5,sensor_id=4,condition=7,"
                                            "icon_name='sensor_09',sensor_remark='Front door'";
    }

    void projectRowKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, appEdit);
        for (bool first : {true, false}) {
            std::unique_ptr<GatewayDeviceDialog> dialog;
            if (kind == QLatin1String("light")) {
                auto light = open<ZigbeeLightDimmerDlg>(::light(0x12));
                if (first)
                    PageFixture::pick(light->room.roomCombo, light->room.roomCombo->findText(QStringLiteral("Hall")));
                dialog = std::move(light);
            } else if (kind == QLatin1String("curtain")) {
                auto curtain = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
                if (first)
                    PageFixture::pick(curtain->choices.roomCombo,
                                      curtain->choices.roomCombo->findText(QStringLiteral("Hall")));
                dialog = std::move(curtain);
            } else {
                auto sensorDialog = open<ZigbeeSecuritySensorDlg>(sensor(0x21));
                QCOMPARE(sensorDialog->homepageCheck->isChecked(), !first);
                if (first)
                    clickBox(sensorDialog->homepageCheck);
                dialog = std::move(sensorDialog);
            }
            QVERIFY(waitIdle(dialog.get()));
            const QString before = projectTables();
            QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            if (first) {
                QVERIFY(projectTables() != before);
                QVERIFY(workDatabase.execDML(appEdit));
            } else {
                QCOMPARE(projectTables(), before);
            }
        }
    }

    // Two rows of the device under its number, as the app editor can leave
    // them. A light's or curtain's room row and its homepage tile are two
    // places: the Save goes through, the room row takes the comment and the
    // tile stays as it was. Two rows of one place (two room rows, two
    // homepage tiles of a sensor) cannot be told apart: the Save is refused
    // before anything is sent, naming them; the rows and the user's edits
    // stay.
    void twoRowsOfOneDeviceStopTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("refused");   // the rows named; empty: the Save goes through
        QTest::addColumn<QString>("rows");      // id|room|remark after the Save
        QTest::newRow("light, room row and tile") << "light"
                                                  << "insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                     "channel,room_id,light_remark) values(5,77,1,2,3,1,'Lamp'),"
                                                     "(9,78,1,2,3,0,'Tile')"
                                                  << "" << "5|1|Desk\n9|0|Tile";
        QTest::newRow("light, two room rows") << "light"
                                              << "insert into tbl_project_light(id,light_id,subnet_id,device_id,"
                                                 "channel,room_id,light_remark) values(5,77,1,2,3,1,'Lamp'),"
                                                 "(9,78,1,2,3,2,'Lamp')"
                                              << "tbl_project_light rows 5, 9" << "5|1|Lamp\n9|2|Lamp";
        QTest::newRow("curtain, room row and tile") << "curtain"
                                                    << "insert into tbl_project_curtain(id,curtain_id,subnet_id,"
                                                       "device_id,switch_no,room_id,curtain_remark) values"
                                                       "(5,9,1,2,3,1,'Blind'),(9,10,1,2,3,0,'Tile')"
                                                    << "" << "5|1|Desk\n9|0|Tile";
        QTest::newRow("security sensor, two tiles") << "sensor"
                                                    << "insert into tbl_project_sensor(id,sensor_id,subnet_id,device_id,"
                                                       "channel,room_id,sensor_remark) values(5,4,1,2,3,0,'Door'),"
                                                       "(9,8,1,2,3,0,'Door')"
                                                    << "tbl_project_sensor rows 5, 9" << "5|0|Door\n9|0|Door";
    }

    void twoRowsOfOneDeviceStopTheSave()
    {
        QFETCH(QString, kind);
        QFETCH(QString, seed);
        QFETCH(QString, refused);
        QFETCH(QString, rows);
        QVERIFY(workDatabase.execDML(seed));
        std::unique_ptr<GatewayDeviceDialog> dialog;
        QString table;
        if (kind == QLatin1String("light")) {
            dialog = open<ZigbeeLightDimmerDlg>(::light(0x12));
            table = QStringLiteral("select id,room_id,light_remark from tbl_project_light order by id");
        } else if (kind == QLatin1String("curtain")) {
            dialog = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
            table = QStringLiteral("select id,room_id,curtain_remark from tbl_project_curtain order by id");
        } else {
            dialog = open<ZigbeeSecuritySensorDlg>(sensor(0x21));
            table = QStringLiteral("select id,room_id,sensor_remark from tbl_project_sensor order by id");
        }
        QVERIFY(waitIdle(dialog.get()));
        converter->clearRequests();
        typeInto(dialog->commentEdit, QStringLiteral("Desk"));
        const QString asSeeded = projectTables();
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(PageFixture::sqliteRows(table), rows);
        QCOMPARE(dialog->commentEdit->text(), QStringLiteral("Desk"));
        if (refused.isEmpty()) {
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(contentsOf(0x2024, 0x7C).size(), 1);
            return;
        }
        QCOMPARE(messages(said),
                 QStringList{QStringLiteral("Nothing was saved: the project holds %1 of one thing.").arg(refused)});
        QCOMPARE(contentsOf(0x2024, 0x7C), QList<QByteArray>());
        QCOMPARE(projectTables(), asSeeded);
    }

    // A comment typed past its ten bytes stops within them at a character
    // boundary: the field, the device and the record hold the same text; a
    // refusal changes nothing.
    void commentsAndRefusal()
    {
        auto dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
        typeInto(dialog->commentEdit, QString(4, QChar(0x20AC)) + QStringLiteral("ab"));
        const QString within = QString(3, QChar(0x20AC)) + QStringLiteral("a");
        QCOMPARE(dialog->commentEdit->text(), within);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C).value(0).mid(3, 10), hex("e282ace282ace282ac61"));
        QCOMPARE(converterText(dialog->record.comment), within);

        answer = [](const QByteArray &c) { return c.left(3) + hex("f5"); };
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Modify Commands!"});
        QCOMPARE(int(dialog->record.channelNo), 3);
    }

    // The light control 0x2034 [channel, level, hue or temperature level, 0,
    // (saturation)] goes to the saved channel NO.
    void lightControl_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("turn on") << "on" << hex("03640000");
        QTest::newRow("turn off") << "off" << hex("03005000");
        QTest::newRow("dimmer slider") << "dimmer" << hex("03505000");
        QTest::newRow("colour 5 bytes") << "colour" << hex("03325000f0");
        QTest::newRow("temperature 0") << "kelvin0" << hex("03286400");
        QTest::newRow("temperature 50") << "kelvin50" << hex("03283200");
        QTest::newRow("temperature 100") << "kelvin100" << hex("03280000");
    }

    void lightControl()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, expected);
        std::unique_ptr<ConverterLightDialog> dialog;
        if (action == "on" || action == "off") {
            ConverterLightRecord r = light(0x11);
            r.hueOrTemperature = action == "on" ? 0 : 0x50;
            r.onOff = action == "on" ? 0 : 1;
            dialog = open<ZigbeeLightOnOffDlg>(r);
            PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));   // not saved: controls keep channel 3
            (action == "on" ? dialog->controlPanel->turnOnButton : dialog->controlPanel->turnOffButton)->click();
        } else if (action == "dimmer" || action == "colour") {
            if (action == "dimmer")
                dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
            else
                dialog = open<ZigbeeLightColorDimmerDlg>(light(0x13));
            dialog->controlPanel->levelSlider->setValue(action == "dimmer" ? 80 : 50);
            dialog->controlPanel->slotDelaySend();
        } else {
            dialog = open<ZigbeeLightTemperatureDlg>(light(0x14));
            dialog->controlPanel->kelvinSlider->setValue(action.mid(6).toInt());
            dialog->controlPanel->slotDelaySend();
        }
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2034), QList<QByteArray>{expected});
        QCOMPARE(int(dialog->record.level), int(uchar(expected.at(1))));
    }

    // A light controlled while its last control is still going out is
    // refused with words: the slider moved again, the lamp clicked. Only the
    // first control goes out.
    void lightControlDuringAControlSaysWhy_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("slider moved") << "slider";
        QTest::newRow("lamp clicked") << "lamp";
    }

    void lightControlDuringAControlSaysWhy()
    {
        QFETCH(QString, action);
        auto dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
        converter->holdOperation(0x2034);
        dialog->controlPanel->levelSlider->setValue(80);
        dialog->controlPanel->slotDelaySend();
        QTRY_COMPARE(converter->heldCount(), 1);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        if (action == QLatin1String("slider")) {
            dialog->controlPanel->levelSlider->setValue(30);
            dialog->controlPanel->slotDelaySend();
        } else {
            QTest::mousePress(dialog->controlPanel->lamp, Qt::LeftButton);
        }
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        converter->releaseHeld();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2034), QList<QByteArray>{hex("03505000")});
    }

    // The lights' list read again and failed while a light dialog is open:
    // its controls drive no lamp (the channel NO is checked against that
    // list): Turn On, Turn Off, a slider moved and the restore preview are
    // refused with the words why, and nothing is sent.
    void lightHeldOverFailedList_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("turn on") << "on";
        QTest::newRow("turn off") << "off";
        QTest::newRow("dimmer slider") << "dimmer";
        QTest::newRow("colour slider") << "colour";
        QTest::newRow("temperature slider") << "kelvin";
        QTest::newRow("restore preview") << "restore";
    }

    void lightHeldOverFailedList()
    {
        QFETCH(QString, action);
        std::unique_ptr<ConverterLightDialog> dialog;
        if (action == "on" || action == "off")
            dialog = open<ZigbeeLightOnOffDlg>(light(0x11));
        else if (action == "dimmer" || action == "restore")
            dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
        else if (action == "colour")
            dialog = open<ZigbeeLightColorDimmerDlg>(light(0x13));
        else
            dialog = open<ZigbeeLightTemperatureDlg>(light(0x14));
        auto &store = zigbeeConverterLists().lights;
        store.abandonRead(converterBus, store.beginRead(converterBus));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        LightControlPanel *panel = action == "restore" ? dialog->restorePanel : dialog->controlPanel;
        if (action == "on")
            panel->turnOnButton->click();
        else if (action == "off")
            panel->turnOffButton->click();
        else if (action == "kelvin")
            panel->kelvinSlider->setValue(20);
        else
            panel->levelSlider->setValue(30);
        if (action != "on" && action != "off")
            panel->slotDelaySend();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2034), QList<QByteArray>());
        QVERIFY(messages(said).contains(DevicePage::notReadYet));
    }

    // A failed Turn On says so in its own words and leaves the record.
    void lightControlFails()
    {
        converter->setReply(0x2034, hex("f5"));
        ConverterLightRecord r = light(0x11);
        r.onOff = 0;
        r.level = 0;
        auto dialog = open<ZigbeeLightOnOffDlg>(r);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->controlPanel->turnOnButton->click();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Turn On Light!"});
        QCOMPARE(int(dialog->record.onOff), 0);
    }

    // The restore bytes the user touched go out as shown, also where that is
    // what the held bytes showed: "Restore Same" clicked over a mode of 3
    // (said as read, neither radio ticked), a level of 150 (shown 100 %)
    // stepped down and up again.
    void restoreTouched_data()
    {
        QTest::addColumn<bool>("same");
        QTest::addColumn<QByteArray>("restore");
        QTest::newRow("same clicked") << true << hex("01019650f0");
        QTest::newRow("level stepped back") << false << hex("00016450f0");
    }

    void restoreTouched()
    {
        QFETCH(bool, same);
        QFETCH(QByteArray, restore);
        ConverterLightRecord r = light(0x12);
        r.restoreMode = same ? 3 : 0;
        r.restoreLevel = 150;
        auto dialog = open<ZigbeeLightDimmerDlg>(r);
        clickBox(dialog->lightRestoreRadio);
        QVERIFY(!dialog->restoreGroup->isHidden());
        if (same) {
            QVERIFY(!dialog->restoreSameRadio->isChecked());
            QVERIFY(!dialog->restoreSpecifyRadio->isChecked());
            clickBox(dialog->restoreSameRadio);
        } else {
            QSlider *level = dialog->restorePanel->levelSlider;
            QCOMPARE(level->value(), 100);
            QTest::keyClick(level, Qt::Key_Left);
            QTest::keyClick(level, Qt::Key_Right);
            QCOMPARE(level->value(), 100);
        }
        QVERIFY(waitIdle(dialog.get()));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C).value(0).mid(14), restore);
    }

    // A restore level of 150 under the 0-100 slider: the label says "150%"
    // and an untouched Save sends 150 back; a key or a wheel turn at the
    // slider's end makes it the slider's 100, said and sent.
    void restoreLevelPastTheSlider_data()
    {
        QTest::addColumn<int>("key");   // -1 untouched
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("restore");
        QTest::newRow("untouched") << -1 << "150%" << hex("00019650f0");
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::newRow(key.first) << int(key.second) << "100%" << hex("00016450f0");
    }

    void restoreLevelPastTheSlider()
    {
        QFETCH(int, key);
        ConverterLightRecord r = light(0x12);
        r.restoreLevel = 150;
        auto dialog = open<ZigbeeLightDimmerDlg>(r);
        clickBox(dialog->lightRestoreRadio);
        QSlider *level = dialog->restorePanel->levelSlider;
        QLabel *label = dialog->restorePanel->levelLabel;
        QCOMPARE(level->value(), 100);
        QCOMPARE(label->text(), QStringLiteral("150%"));
        if (key >= 0) {
            PageFixture::pressSlider(level, Qt::Key(key));
            QCOMPARE(level->value(), 100);
        }
        QFETCH(QString, shown);
        QTRY_COMPARE(label->text(), shown);
        QVERIFY(waitIdle(dialog.get()));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QTEST(contentsOf(0x2024, 0x7C).value(0).mid(14), "restore");
        QCOMPARE(label->text(), shown);
    }

    // The converter reports its dimmer changed while the dialog is open (level
    // 70, hue 0x61, saturation 0x22, restore level 60), a comment typed: the
    // record follows the device wholly, the panel shows the level, and the
    // Save sends the restore bytes as the device holds them now, unless the
    // user keyed the restore slider: then the slider's.
    void stateReportUnderAnOpenDialog_data()
    {
        QTest::addColumn<bool>("restoreKeyed");
        QTest::addColumn<QByteArray>("restore");
        QTest::newRow("restore untouched") << false << hex("00013c50f0");
        QTest::newRow("restore keyed to its end") << true << hex("00016450f0");
    }

    void stateReportUnderAnOpenDialog()
    {
        QFETCH(bool, restoreKeyed);
        QFETCH(QByteArray, restore);
        list(zigbeeConverterLists().lights, {light(0x12)});
        auto dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
        PageFixture::typeInto(dialog->commentEdit, QStringLiteral("Desk"));
        if (restoreKeyed) {
            clickBox(dialog->lightRestoreRadio);
            PageFixture::pressSlider(dialog->restorePanel->levelSlider, Qt::Key_End);
        }
        QVERIFY(zigbeeConverterLists().lights.update(converterBus, recordNo, [](ConverterLightRecord &r) {
            r.level = 70;
            r.hueOrTemperature = 0x61;
            r.saturation = 0x22;
            r.restoreLevel = 60;
        }));
        // The converter's state report reaches the dialog as it reaches the page.
        QByteArray content = hex("7312") + QByteArray(79, '\0');
        QUdpSocket sender;
        sender.writeDatagram(Bus::buildDatagram(converterAddress.toString(), uchar(converterSubnet),
                                                uchar(converterDevice), 0x2025, uchar(converterSubnet), 255, content),
                             QHostAddress::LocalHost, TestEnv::busPort());
        QTRY_COMPARE(dialog->controlPanel->levelLabel->text(), QStringLiteral("70%"));
        QCOMPARE(int(dialog->record.hueOrTemperature), 0x61);
        QCOMPARE(int(dialog->record.saturation), 0x22);
        QCOMPARE(dialog->commentEdit->text(), QStringLiteral("Desk"));
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(contentsOf(0x2024, 0x7C).value(0).mid(14), restore);
    }

    // The restore preview shows the power-on value on the light; the control
    // slider follows it without a second send.
    void restorePreview()
    {
        auto dialog = open<ZigbeeLightDimmerDlg>(light(0x12));
        dialog->lightRestoreRadio->click();
        QVERIFY(!dialog->restoreGroup->isHidden());
        dialog->restorePanel->levelSlider->setValue(60);
        dialog->restorePanel->slotDelaySend();
        QVERIFY(waitIdle(dialog.get()));
        QTRY_COMPARE(dialog->controlPanel->levelSlider->value(), 60);
        QCoreApplication::processEvents();
        QCOMPARE(contentsOf(0x2034), QList<QByteArray>{hex("033c5000")});
        QCOMPARE(int(dialog->record.level), 60);
        // A lamp click on the lit restore lamp sends 0, the next the last slider level.
        press(dialog->restorePanel->lamp);
        QVERIFY(waitIdle(dialog.get()));
        press(dialog->restorePanel->lamp);
        QVERIFY(waitIdle(dialog.get()));
        const QList<QByteArray> sent = contentsOf(0x2034);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(1), hex("03005000"));
        QCOMPARE(sent.at(2), hex("033c5000"));
    }

    // Lights and curtains share one number range: a light's channel NO blocks
    // the curtain NO even when its record NO equals the curtain's; the own
    // record never clashes.
    void sharedNumbers_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("curtain on a light's channel") << "curtain" << 7
                                                      << "The curtain no has existed,please input new value!";
        QTest::newRow("curtain keeps its own number") << "curtain" << 3 << QString();
        QTest::newRow("light on a curtain's number") << "light" << 3
                                                     << "The channel no has existed,please input new value!";
        QTest::newRow("light on a free number") << "light" << 9 << QString();
    }

    void sharedNumbers()
    {
        QFETCH(QString, dialog);
        QFETCH(int, number);
        QFETCH(QString, refusal);
        list(zigbeeConverterLists().lights, QVector<ConverterLightRecord>{light(0x12, 7, recordNo)});
        list(zigbeeConverterLists().curtains,
             QVector<ConverterCurtainRecord>{converterRecord<ConverterCurtainRecord>(0x41, 3, recordNo)});
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "curtain")
            opened = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3, recordNo));
        else
            opened = open<ZigbeeLightDimmerDlg>(light(0x12, 7, recordNo));
        PageFixture::typeInto(opened->numberEdit, QString::number(number));
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), refusal.isEmpty() ? QStringList{"Success!"} : QStringList{refusal});
        QCOMPARE(contentsOf(0x2024, 0x7C).size(), refusal.isEmpty() ? 1 : 0);
    }

    // The lights' or the curtains' list read again and failed while the
    // dialog is open (the numbers its curtain NO is checked against): a press
    // on any part of the curtain control, or Reverse, is refused with the
    // words why; nothing is sent, the status and the percentage stay.
    void curtainHeldOverFailedList_data()
    {
        QTest::addColumn<bool>("lights");
        QTest::newRow("lights") << true;
        QTest::newRow("curtains") << false;
    }

    void curtainHeldOverFailedList()
    {
        QFETCH(bool, lights);
        firmware = 1.14f;
        list(zigbeeConverterLists().lights, QVector<ConverterLightRecord>{light(0x12, 7, recordNo)});
        list(zigbeeConverterLists().curtains,
             QVector<ConverterCurtainRecord>{converterRecord<ConverterCurtainRecord>(0x41, 3, 0x0201)});
        auto dialog = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3, 0x0201));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (lights) {
            auto &store = zigbeeConverterLists().lights;
            store.abandonRead(converterBus, store.beginRead(converterBus));
        } else {
            auto &store = zigbeeConverterLists().curtains;
            store.abandonRead(converterBus, store.beginRead(converterBus));
        }
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        const QList<ThreadLabel *> parts = dialog->curtainControl->findChildren<ThreadLabel *>();
        QVERIFY(parts.size() >= 8);
        QStringList before;
        for (ThreadLabel *part : parts) {
            before << part->text();
            QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
        }
        QTest::mouseClick(dialog->reverseButton, Qt::LeftButton);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(converter->requestCount(0x2024) + converter->requestCount(0xE3E0) + converter->requestCount(0x0031)
                     + converter->requestCount(0xE01C),
                 0);
        QStringList after;
        for (ThreadLabel *part : parts)
            after << part->text();
        QCOMPARE(after, before);
        QCOMPARE(dialog->statusLabel->text(), QString());
        QVERIFY(!messages(said).isEmpty());
        QVERIFY(messages(said).contains(DevicePage::notReadYet));
    }

    // Reverse only from 1.14; the controls never go to curtain NO 255; tilt
    // and lift take any reply, lift percent wants the status.
    void curtainActions()
    {
        firmware = 1.13f;
        auto older = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
        QVERIFY(older->reverseButton->isHidden());
        firmware = 1.14f;
        auto dialog = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
        QVERIFY(!dialog->reverseButton->isHidden());
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->reverseButton->click();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2024, 0x96), QList<QByteArray>{hex("96012c")});
        QCOMPARE(messages(said), QStringList{"Success!"});

        converter->setReply(0xE3E0, hex("0301f5"));
        dialog->setTiltStatus(1);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0xE3E0), QList<QByteArray>{hex("0301000000")});
        QCOMPARE(dialog->statusLabel->text(), QStringLiteral("Success!"));
        converter->setReply(0x0031, hex("03f5"));
        dialog->setLiftPercent(40);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x0031), QList<QByteArray>{hex("03280000")});
        QCOMPARE(dialog->statusLabel->text(), QStringLiteral("Failed To Modify Commands!"));
        converter->setReply(0xE01C, hex("03f8"));
        dialog->setLiftStatus(255);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0xE01C), QList<QByteArray>{hex("03ff")});

        auto unused = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, noNumber));
        QSignalSpy refused(unused.get(), &MyDialog::signalsMessage);
        unused->setTiltStatus(1);
        unused->setLiftStatus(0);
        QVERIFY(waitIdle(unused.get()));
        QVERIFY(contentsOf(0xE3E0).isEmpty() && contentsOf(0xE01C).isEmpty());
        QCOMPARE(messages(refused).value(0), QStringLiteral("The curtain no can not be 255,please input new value!"));
    }

    // Each byte of the stored setting goes back exactly until the user
    // touches it; a touched one sends what its controls show.
    void sensorSetting_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QByteArray>("expected");
        const QStringList modes{"Vacation", "Away", "Delay", "2X"};
        QTest::newRow("water sensor keeps gas") << 0x24 << hex("01020000") << QStringList() << hex("01020000");
        QTest::newRow("gas sensor keeps gas") << 0x26 << hex("01020000") << QStringList() << hex("01020000");
        QTest::newRow("contact keeps its 24-hour kind") << 0x21 << hex("01040000") << QStringList() << hex("01040000");
        // The contact shows "Security Mode" whatever its kind: the kind, untouched, stays.
        QTest::newRow("contact, modes touched") << 0x21 << hex("01040000") << modes << hex("01040382");
        // Bits no box shows go with a touched mode byte; the delay, untouched, stays as held.
        QTest::newRow("Vacation ticked, delay kept") << 0x21 << hex("05006a86") << QStringList{"Vacation"}
                                                     << hex("05000b86");
        QTest::newRow("delay 2X clicked, modes kept") << 0x21 << hex("05006a86") << QStringList{"2X"}
                                                      << hex("05006a82");
        QTest::newRow("function off and on") << 0x21 << hex("05006a86") << QStringList{"Enable", "Enable"}
                                             << hex("01006a86");
    }

    void sensorSetting()
    {
        QFETCH(int, deviceType);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, clicks);
        QFETCH(QByteArray, expected);
        ConverterSensorRecord r = sensor(quint8(deviceType));
        r.secFunctionFlag = quint8(stored.at(0));
        r.sec24HourMode = quint8(stored.at(1));
        r.secMode = quint8(stored.at(2));
        r.secDelay = quint8(stored.at(3));
        auto dialog = open<ZigbeeSecuritySensorDlg>(r);
        const SecuritySettingCodec::Form &form = dialog->setting.form;
        const QMap<QString, QAbstractButton *> boxes{{"Enable", dialog->setting.enable}, {"Vacation", form.modes[0]},
                                                     {"Away", form.modes[1]}, {"Delay", form.delay},
                                                     {"2X", form.multipliers[1]}};
        for (const QString &click : clicks)
            clickBox(boxes.value(click));
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C).value(0).mid(14, 4), expected);
        QCOMPARE(int(dialog->record.sec24HourMode), int(uchar(expected.at(1))));
    }

    // A siren's tests carry their code as a big-endian float and store it as
    // the status; closing during a test asks, and Yes sends the stop.
    void sirenTests_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("burglar") << "Burglar Test" << hex("3f800000");
        QTest::newRow("fire") << "Fire Test" << hex("40000000");
        QTest::newRow("police panic") << "Police Panic Test" << hex("40800000");
        QTest::newRow("door bell") << "DoorBell Test" << hex("41000000");
    }

    void sirenTests()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, code);
        auto dialog = open<ZigbeeSecuritySensorDlg>(sensor(0x27));
        QVERIFY(!dialog->testButtons[0]->isHidden());
        PageFixture::typeInto(dialog->numberEdit, QStringLiteral("9"));   // a test keeps the saved zone
        clickButton(dialog.get(), button);
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C), QList<QByteArray>{hex("7c012c") + lamp10 + hex("0301000582") + code});
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(dialog->record.status), 4), code);
        QCOMPARE(int(dialog->record.zoneNo), 3);

        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer yes;
            yes.button = QMessageBox::Yes;
            return yes;
        });
        dialog->show();
        dialog->close();
        QVERIFY(dialog->isVisible());
        QCOMPARE(UserPrompt::asked().value(0).text,
                 QStringLiteral("Testing...,you need to stop the test,are you sure to continue?"));
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C).value(1).mid(18), hex("00000000"));
        dialog->close();
        QVERIFY(!dialog->isVisible());
    }

    // 8 links below firmware 1.28, 16 from it: rows, read and save length.
    void channelLinks_data()
    {
        QTest::addColumn<float>("version");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("saved");
        QTest::newRow("1.27") << 1.27f << 8 << 25;
        QTest::newRow("1.28") << 1.28f << 16 << 49;
    }

    void channelLinks()
    {
        QFETCH(float, version);
        QFETCH(int, rows);
        QFETCH(int, saved);
        ConverterLightRecord five = light(0x12, 5);
        std::memcpy(five.comment, "Five", 4);
        list(zigbeeConverterLists().lights, QVector<ConverterLightRecord>{five});
        answer = [rows](const QByteArray &c) {
            if (uchar(c.at(0)) == 0x8A)
                return hex("8af8") + hex("010509") + QByteArray(3 * (rows - 1), '\0');
            return defaultAnswer(c);
        };
        ZigbeeChannelLinkingDlg dialog;
        dialog.setDeviceContext(converterSubnet, converterDevice, converterType, QString(), QString(), QString());
        dialog.firmwareVersion = version;
        dialog.initConverter();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.links(), rows);
        QCOMPARE(dialog.rows.at(rows - 1).channelA->isHidden(), false);
        QCOMPARE(dialog.rows.at(15).channelA->isHidden(), rows < 16);
        QCOMPARE(dialog.rows.at(0).commentA->text() + "|" + dialog.rows.at(0).commentB->text(),
                 QStringLiteral("Five|Unknown"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        const QList<QByteArray> sent = contentsOf(0x2024, 0x8B);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().size(), saved);
        QCOMPARE(sent.first().left(4), hex("8b010509"));
    }

    // One disband request, then the module start; each failure in its words.
    void disband_data()
    {
        QTest::addColumn<QByteArray>("disbandReply");
        QTest::addColumn<QByteArray>("startReply");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("disbanded");
        QTest::newRow("done") << hex("76f8") << hex("77f8") << QStringList{"76", "77"} << "Disband successfully!"
                              << true;
        QTest::newRow("refused") << hex("76f5") << hex("77f8") << QStringList{"76"}
                                 << "Failed To Disbind Zigbee Network!" << false;
        QTest::newRow("start refused") << hex("76f8") << hex("77f5") << QStringList{"76", "77"}
                                       << "Failed To Initialize Zigbee Module!" << false;
    }

    void disband()
    {
        QFETCH(QByteArray, disbandReply);
        QFETCH(QByteArray, startReply);
        QFETCH(QStringList, sent);
        QFETCH(QString, message);
        QFETCH(bool, disbanded);
        answer = [disbandReply, startReply](const QByteArray &c) {
            return uchar(c.at(0)) == 0x76 ? disbandReply : startReply;
        };
        ZigbeeDisbindNetworkDlg dialog;
        dialog.setDeviceContext(converterSubnet, converterDevice, converterType, QString(), QString(), QString());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QStringList asked;
        for (const QByteArray &c : contentsOf(0x2024))
            asked << QString::fromLatin1(c.toHex());
        QCOMPARE(asked, sent);
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(dialog.disbanded(), disbanded);
        QVERIFY(!dialog.isDisbanding());
        // The disband waits once, 20 s, for its answer.
        QCOMPARE(ZigbeeDisbindNetworkDlg::disbandNetwork.tries, 1);
        QCOMPARE(ZigbeeDisbindNetworkDlg::disbandNetwork.waitMs, 20000);
    }

    // Closing while the disband runs asks; Yes keeps the dialog open.
    void disbandCloseWarning()
    {
        converter->setReplyDelay(500);
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer yes;
            yes.button = QMessageBox::Yes;
            return yes;
        });
        ZigbeeDisbindNetworkDlg dialog;
        dialog.setDeviceContext(converterSubnet, converterDevice, converterType, QString(), QString(), QString());
        dialog.show();
        dialog.pushButtonOk_clicked();
        dialog.close();
        QVERIFY(dialog.isVisible());
        QCOMPARE(UserPrompt::asked().value(0).text, QStringLiteral("Disbinding...,please wait for moment!"));
        QVERIFY(waitIdle(&dialog));
        QTRY_VERIFY(!dialog.isVisible());   // after success it closes itself
        QCOMPARE(UserPrompt::asked().size(), 1);
    }

    // A dialog stands on the converter's lists it was handed its record from:
    // its own kind's and those sharing its numbers (lights and curtains).
    // When the latest read of one failed before it opened (the page still
    // shows the rows read before), or when one was forgotten or failed a
    // re-read while it was open (told of it with no other event), its Save,
    // tests and every other input but the Exit take none, and send nothing.
    void standsOnListsReadWhole_data()
    {
        addSetbackColumns();
        const int lights = int(ConverterKind::light);
        const int curtains = int(ConverterKind::curtain);
        const int sensors = int(ConverterKind::sensor);
        QTest::newRow("light, read whole") << "light" << "Save" << lights << "none" << true;
        QTest::newRow("light, read failed before") << "light" << "Save" << lights << "before" << false;
        QTest::newRow("light, forgotten") << "light" << "Save" << lights << "forgotten" << false;
        QTest::newRow("light, re-read failed") << "light" << "Save" << lights << "reread" << false;
        QTest::newRow("light, curtains failed before") << "light" << "Save" << curtains << "before" << false;
        QTest::newRow("light, sensors re-read failed") << "light" << "Save" << sensors << "reread" << true;
        QTest::newRow("curtain, read whole") << "curtain" << "Save" << curtains << "none" << true;
        QTest::newRow("curtain, lights re-read failed") << "curtain" << "Save" << lights << "reread" << false;
        QTest::newRow("sensor, read failed before") << "sensor" << "Save" << sensors << "before" << false;
        QTest::newRow("siren test, read whole") << "siren" << "Burglar Test" << sensors << "none" << true;
        QTest::newRow("siren test, re-read failed") << "siren" << "Burglar Test" << sensors << "reread" << false;
        QTest::newRow("siren stop, forgotten") << "siren" << "Stop Test" << sensors << "forgotten" << false;
    }

    void standsOnListsReadWhole()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(bool, sends);
        const auto befalls = ListSetback<ZigbeeConverterLists, ConverterKind>::ofRow(zigbeeConverterLists(), converterBus);
        befalls.beforeOpening({ConverterKind::light, ConverterKind::curtain, ConverterKind::sensor});
        std::unique_ptr<GatewayDeviceDialog> opened;
        if (dialog == "light")
            opened = open<ZigbeeLightDimmerDlg>(light(0x12));
        else if (dialog == "curtain")
            opened = open<ZigbeeCurtainDlg>(converterRecord<ConverterCurtainRecord>(0x41, 3));
        else if (dialog == "sensor")
            opened = open<ZigbeeSecuritySensorDlg>(sensor(0x21));
        else
            opened = open<ZigbeeSecuritySensorDlg>(sensor(0x27));
        opened->show();
        befalls.whileOpen();
        QPushButton *pressed = nullptr;
        heldOverSetback(opened.get(), button, opened->exitButton, pressed);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(contentsOf(0x2024, 0x7C).size(), sends ? 1 : 0);
        QCOMPARE(converter->requests().isEmpty(), !sends);
    }

    // The converter page's tables open each light kind's dialog by device
    // type, the curtain and sensor dialogs, and the converter's own network
    // dialogs (not the gateway's).
    void dialogTables()
    {
        registerConverterDialogs();
        const struct
        {
            int deviceType;
            const char *className;
        } lights[] = {{0x11, "ZigbeeLightOnOffDlg"},
                      {0x12, "ZigbeeLightDimmerDlg"},
                      {0x13, "ZigbeeLightColorDimmerDlg"},
                      {0x14, "ZigbeeLightTemperatureDlg"}};
        ZigbeeDialogContext context;
        context.gateway = GatewayInfo{converterSubnet, converterDevice, converterType, 1.30f};
        for (const auto &entry : lights) {
            const auto opener = ZigbeeDialogs<ConverterLightRecord>::find(entry.deviceType);
            QVERIFY(opener);
            ConverterLightRecord record = light(quint8(entry.deviceType));
            QString shown;
            QTimer::singleShot(0, this, [&shown] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    shown = QString::fromLatin1(modal->metaObject()->className());
                    modal->close();
                }
            });
            const unsigned fields = opener(nullptr, context, record);
            QCOMPARE(shown, QString::fromLatin1(entry.className));
            QVERIFY(fields & ConverterEditNumber);
        }
        QVERIFY(ZigbeeDialogs<ConverterCurtainRecord>::find(0x41));
        QVERIFY(ZigbeeDialogs<ConverterSensorRecord>::find(0x27));
        QVERIFY(ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter).disband);
        QVERIFY(ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter).channelLinking);
        QVERIFY(!ZigbeeNetworkDialogs::instance(ZigbeeFamily::gateway).disband);
    }
};

QTEST_MAIN(TestZigbeeConverterDialogs)
#include "tst_zigbeeconverterdialogs.moc"
