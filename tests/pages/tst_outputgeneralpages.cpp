// The General pages of the output modules against the simulated device: the
// frame's hooks they use, the dimming save with the bytes it keeps, the
// black-out table's editing, and the light rows of the app project read
// back with sqlite3.
#include "blackoutblock.h"
#include "broadcastsocket.h"
#include "channelcommenttable.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "outputgeneralpages.h"
#include "busrequests.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using BusRequests::hex;
using PageFixture::button;
using PageFixture::messages;
using PageFixture::saveComment;
using PageFixture::waitIdle;

const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// A page built on the frame's hooks the gateways use: a waiting time that is
// at least 2, a fade time at least 1, a help icon, the orange address Save
// and the tab report after its own read.
class HookPage : public GeneralPage
{
public:
    HookPage()
    {
        waiting = new QLineEdit(this);
        fade = new QLineEdit(this);
        limitEdit(waiting, 20000, 2, QStringLiteral("2"));
        limitEdit(fade, 10, 1, QStringLiteral("1"));
        help = addHelpIcon([] { return QStringLiteral("Line one\r\nLine two"); });
        markAddressSave();
        addReadStep([this] {
            announceTabs(1, 0x15);
            return true;
        });
    }
    QLineEdit *edit(const QString &name) const
    {
        return name == QLatin1String("waiting") ? waiting : name == QLatin1String("fade") ? fade : newSubnetField;
    }
    QLabel *help;
    QPushButton *address() const { return addressSave; }

private:
    QLineEdit *waiting;
    QLineEdit *fade;
};

// The content of each request, as "operation:content" in hex.
QStringList sent(const SimDevice *device, quint16 except = 0)
{
    QStringList list;
    for (const QByteArray &request : device->requests()) {
        const quint16 operation = quint16(uchar(request.at(21)) << 8 | uchar(request.at(22)));
        if (operation == except)
            continue;
        list << QString::asprintf("%04X:", operation)
                    + QString::fromLatin1(request.mid(25, uchar(request.at(16)) - 11).toHex());
    }
    return list;
}

const QString lights = QStringLiteral(
    "select light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
    "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id from tbl_project_light "
    "order by subnet_id,device_id,channel");

} // namespace

class TestOutputGeneralPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Page>
    std::unique_ptr<Page> readPage(int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    // The device answers every 0x2024 request by its sub-command; unless
    // given, the server settings are 0.0.0.0, port 6000, no password, off,
    // and the domain name and DNS server records are zeros.
    void answer2024(const QMap<int, QByteArray> &bySub)
    {
        device->setResponder(0x2024, [bySub](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            if (bySub.contains(sub))
                return bySub.value(sub);
            if (sub == 0x08)
                return hex("08f8 00000000 1770 00000000 00");
            if (sub == 0xBC)
                return request.mid(25, 2) + QByteArray(48, '\0');
            return QByteArray(1, char(sub)) + hex("f8");
        });
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        for (const char *table : {"tbl_project_room", "tbl_project_light"})
            QVERIFY(workDatabase.execDML(createTableStatement(QString::fromLatin1(table))));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_room(room_id,room_name) values(0,'Home'),(3,'Kitchen'),(5,'Hall')")));
    }

    void init()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        QVERIFY(PageFixture::startGeneralDevice(device, this, 32814, "Kez V2.05", "Lamp"));
        device->setReply(0x0010, hex("f8"));
        device->setReply(0x0280, hex("00"));
        // A comment's write is answered with its channel.
        device->setResponder(0xF010, [](const QByteArray &request) { return QByteArray(1, request.at(25)); });
        answer2024({});
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        PageFixture::stopDevice(device);
    }

    // The edit rules a page sets: the cap while typing, the fill when left.
    void editRules_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("waiting 25000") << "waiting" << "25000" << "20000";
        QTest::newRow("waiting 1") << "waiting" << "1" << "2";
        QTest::newRow("waiting emptied") << "waiting" << "" << "2";
        QTest::newRow("waiting 2 kept") << "waiting" << "2" << "2";
        QTest::newRow("fade 0") << "fade" << "0" << "1";
        QTest::newRow("fade -3") << "fade" << "-3" << "1";
        QTest::newRow("fade letters") << "fade" << "abc" << "1";
        QTest::newRow("fade 11") << "fade" << "11" << "10";
        QTest::newRow("subnet 300") << "subnet" << "300" << "255";
        QTest::newRow("subnet emptied") << "subnet" << "" << "0";
        QTest::newRow("subnet letters kept") << "subnet" << "abc" << "abc";
    }

    void editRules()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        HookPage page;
        QLineEdit *field = page.edit(edit);
        field->setText(typed);
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(field->text(), shown);
    }

    // The help icon's box is titled with the device's info text; the address
    // Save is orange; the page's own tab report follows the frame's.
    void helpIconAndTabReport()
    {
        HookPage page;
        page.setDeviceContext(1, 2, 32814, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        QCOMPARE(page.address()->styleSheet(), QStringLiteral("QPushButton{background-color: #ffa500; color: black;}"));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page.help, &press);
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().title, QStringLiteral("1-2-X"));
        QCOMPARE(UserPrompt::asked().first().text, QStringLiteral("Line one\r\nLine two"));
        QSignalSpy tabs(&page, &MyDialog::tabWidgetChanged);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(0).at(2).toInt(), 0);
        QCOMPARE(tabs.at(1).at(0).toString(), QStringLiteral("Kez V2.05"));
        QCOMPARE(tabs.at(1).at(2).toInt(), 1);
        QCOMPARE(tabs.at(1).at(3).toUInt(), 0x15u);
    }

    // The full dimming save: four records in order, the bytes the page does
    // not show going back as read; a mode of 2 reads as LE and goes back as
    // 1. A refused first record stops the save.
    void dimmingSave_data()
    {
        QTest::addColumn<QByteArray>("zonesReply");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("all taken") << hex("1bf8")
                                   << QStringList{"2024:1b0100", "2024:073705", "E0E2:11142233", "2024:0b020100"}
                                   << QStringList{"Success!"};
        QTest::newRow("zones refused") << hex("1bf5") << QStringList{"2024:1b0100"}
                                       << QStringList{"Failed To Save Dimming By Itself!"};
    }

    void dimmingSave()
    {
        QFETCH(QByteArray, zonesReply);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, said);
        answer2024({{0x1A, hex("1af80100")}, {0x06, hex("06f83705")}, {0x0A, hex("0af8020200")},
                    {0x00, hex("00f8014b")}, {0x1B, zonesReply}});
        device->setReply(0xE0E0, hex("f811142233"));
        device->setReply(0xE0E2, hex("f8"));
        auto page = readPage<GeneralTemplate40>(32814);
        MultiListCtrl *modes = page->findChild<MultiListCtrl *>();
        QCOMPARE(PageFixture::rows(modes), (QList<QStringList>{{"1", "LE Mode"}, {"2", "TE Mode"}}));
        QCOMPARE(PageFixture::edits(page.get(), "Dimming Setting").at(0)->text(), QStringLiteral("5"));
        QCOMPARE(PageFixture::edits(page.get(), "Dimming Setting").at(1)->text(), QStringLiteral("20"));
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Dimming Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), expected);
        QCOMPARE(messages(spoken), said);
    }

    // A save before the dimming setting was read whole is refused, as is one
    // of a device that reported no channel.
    void dimmingSaveNeedsRows()
    {
        answer2024({{0x1A, hex("1af80100")}, {0x06, hex("06f83705")}, {0x0A, hex("0af800")}, {0x00, hex("00f8014b")}});
        device->setReply(0xE0E0, hex("f811142233"));
        GeneralTemplate40 unread;
        QSignalSpy before(&unread, &MyDialog::signalsMessage);
        button(&unread, "Dimming Setting")->click();
        QCOMPARE(messages(before), QStringList{notRead});
        auto page = readPage<GeneralTemplate40>(32814);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Dimming Setting")->click();
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(device->requests().isEmpty());
    }

    // The black-out table: a row switched to its last status keeps its value
    // text, which is still sent; a speed the device holds between the steps
    // reads as "Off".
    void blackOutTableEditing()
    {
        device->setReply(0xF00E, hex("01") + QByteArray(20, '\0'));
        device->setResponder(0xF00E, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray("Fan") + QByteArray(17, '\0');
        });
        device->setReply(0xA109, hex("02 00 00 3c 32"));
        device->setReply(0xA10B, hex("f8"));
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->blackOut()->table();
        QCOMPARE(PageFixture::rows(table), (QList<QStringList>{{"CH1", "To specified value", "Medium"},
                                                               {"CH2", "To specified value", "Off"}}));
        page->blackOut()->blackOutTableWidgetItemClicked(table->item(0, 1));
        QCOMPARE(table->editingRow(), 0);
        auto *mode = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        QVERIFY(mode);
        QVERIFY(qobject_cast<QComboBox *>(table->cellWidget(0, 2)));
        mode->setCurrentIndex(0);
        QVERIFY(!table->cellWidget(0, 2));
        device->clearRequests();
        button(page.get(), "Black Out Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("To last status before power off"));
        QCOMPARE(sent(device), QStringList{"A10B:0201003c00"});
    }

    // The comment's room becomes the light rows of the project: the zone
    // dimmer's dimmed light and the socket's on/off light on channel 1; "N/A"
    // removes them; a room without a comment is refused.
    void deviceRoomLights()
    {
        answer2024({{0x1A, hex("1af80100")}, {0x06, hex("06f83705")}, {0x0A, hex("0af80100")}, {0x00, hex("00f8014b")}});
        device->setReply(0xE0E0, hex("f811142233"));
        device->setReply(0xA109, hex("01 01 00"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,0,'Other',1,9,1,0,5),(2,1,'Old',1,2,1,0,3)")));
        auto zone = readPage<GeneralTemplate40>(32814);
        QCOMPARE(zone->rooms()->currentText(), QStringLiteral("Kitchen"));
        zone->rooms()->QComboBox::setCurrentIndex(zone->rooms()->findText(QStringLiteral("Hall")));
        QCOMPARE(saveComment(zone.get(), QStringLiteral("Desk")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("2|1|Desk|1|2|1|light_01_on|light_01_off|0|0|0|0|0||5\n"
                                "1|0|Other|1|9|1||||||0|||5"));
        QCOMPARE(saveComment(zone.get(), QString()), QStringList{"The comment can not be empty!"});
        zone.reset();
        auto socket = readPage<GeneralTemplate49>(32849);
        QCOMPARE(socket->rooms()->currentText(), QStringLiteral("Hall"));
        QCOMPARE(saveComment(socket.get(), QStringLiteral("Plug")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("2|0|Plug|1|2|1|light_01_on|light_01_off|0|0|0|0|0||5\n"
                                "1|0|Other|1|9|1||||||0|||5"));
        socket->rooms()->QComboBox::setCurrentIndex(0);
        QCOMPARE(saveComment(socket.get(), QString()), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), QStringLiteral("1|0|Other|1|9|1||||||0|||5"));
    }

    // The RGBW dimmer's light is one colour light: four rows of one id, rgb
    // and channel 1 to 4; saved again, the smallest free id once more.
    void colourLight()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,0,'Other',1,9,1,0,5),(2,1,'Old',1,2,3,0,3)")));
        auto page = readPage<GeneralTemplate74>(32846);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip")), QStringList{"Success!"});
        const QString four = QStringLiteral("2|2|Strip|1|2|1|light_01_on|light_01_off|0|0|0|1|0||3\n"
                                            "2|2|Strip|1|2|2|light_01_on|light_01_off|0|0|0|2|0||3\n"
                                            "2|2|Strip|1|2|3|light_01_on|light_01_off|0|0|0|3|0||3\n"
                                            "2|2|Strip|1|2|4|light_01_on|light_01_off|0|0|0|4|0||3\n"
                                            "1|0|Other|1|9|1||||||0|||5");
        QCOMPARE(PageFixture::sqliteRows(lights), four);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), four);
        page->rooms()->QComboBox::setCurrentIndex(0);
        QCOMPARE(saveComment(page.get(), QString()), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), QStringLiteral("1|0|Other|1|9|1||||||0|||5"));
    }

    // The fan controller's table: an unchanged comment is not sent, yet the
    // device's lights are rewritten whole (also a light of a channel the
    // table lacks); a room may be the homepage; a comment the device does
    // not take leaves every row; a failing insert rolls back.
    void channelCommentLights()
    {
        device->setResponder(0xF00E, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray("Fan") + QByteArray(17, '\0');
        });
        device->setReply(0xA109, hex("00"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,0,'Fan',1,2,2,0,3),(4,0,'Seven',1,2,7,0,3)")));
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::column(table, 2), (QStringList{"N/A", "Kitchen", "N/A", "N/A"}));
        // Channel 4 goes to the homepage under a new name.
        page->comments()->channelCommentTableWidgetItemClicked(table->item(3, 1));
        auto *room = qobject_cast<QComboBox *>(table->cellWidget(3, 2));
        QVERIFY(room);
        QCOMPARE(room->itemText(1), QStringLiteral("Home"));
        room->setCurrentIndex(1);
        qobject_cast<QLineEdit *>(table->cellWidget(3, 1))->setText(QStringLiteral("Ceiling"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), QStringList{"F010:04" + QString::fromLatin1(QByteArray("Ceiling").toHex())
                                           + QString(26, QLatin1Char('0'))});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|0|Fan|1|2|2|light_01_on|light_01_off|0|0|0|0|0||3\n"
                                "2|0|Ceiling|1|2|4|light_01_on|light_01_off|0|0|0|0|0||0"));
        // A comment the device does not take: no row changes.
        device->setBehaviour(0xF010, SimDevice::Behaviour::Silent);
        page->comments()->channelCommentTableWidgetItemClicked(table->item(0, 1));
        qobject_cast<QLineEdit *>(table->cellWidget(0, 1))->setText(QStringLiteral("Porch"));
        said.clear();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Save the 1th Comment (Time Out)!"});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|0|Fan|1|2|2|light_01_on|light_01_off|0|0|0|0|0||3\n"
                                "2|0|Ceiling|1|2|4|light_01_on|light_01_off|0|0|0|0|0||0"));
        // The project refusing the rows: reported, and the old rows stay.
        device->setBehaviour(0xF010, SimDevice::Behaviour::Answer);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_project_light begin select raise(abort, 'no'); end")));
        said.clear();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"The comments were saved, but the project could not be updated!"});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|0|Fan|1|2|2|light_01_on|light_01_off|0|0|0|0|0||3\n"
                                "2|0|Ceiling|1|2|4|light_01_on|light_01_off|0|0|0|0|0||0"));
    }

    // The DALI line's supply: the reply must repeat both bytes sent.
    void powerSupplySave_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        QTest::newRow("repeated") << hex("0101") << "Success!";
        QTest::newRow("another value") << hex("0100") << "Save Network Power Supply (Time Out)!";
    }

    void powerSupplySave()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        device->setResponder(0x2004, [reply](const QByteArray &request) {
            return request.at(25) == 0 ? hex("0000") : reply;
        });
        auto page = readPage<GeneralTemplate6>(7081);
        QRadioButton *external = nullptr;
        for (QRadioButton *radio : page->findChildren<QRadioButton *>()) {
            if (radio->text() == QLatin1String("External Power"))
                external = radio;
            if (radio->text() == QLatin1String("Internal Power"))
                QVERIFY(radio->isChecked());
        }
        QVERIFY(external);
        external->click();
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Network Power Supply")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device).first(), QStringLiteral("2004:0101"));
        QCOMPARE(messages(spoken), QStringList{said});
    }

    // The trailing-edge dimmer's channel: a dimmed light; "N/A" removes it.
    void singleChannelLight()
    {
        answer2024({{0x0A, hex("0af80101")}, {0x00, hex("00f8013c")}});
        device->setResponder(0xF00E, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray("Lamp") + QByteArray(16, '\0');
        });
        auto page = readPage<GeneralTemplate65>(32798);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::rows(table), (QList<QStringList>{{"1", "Lamp", "N/A"}}));
        page->comments()->channelCommentTableWidgetItemClicked(table->item(0, 1));
        auto *room = qobject_cast<QComboBox *>(table->cellWidget(0, 2));
        QVERIFY(room);
        // No homepage here: the rooms above 0 only.
        QCOMPARE(room->itemText(1), QStringLiteral("Kitchen"));
        room->setCurrentIndex(1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|1|Lamp|1|2|1|light_01_on|light_01_off|0|0|0|0|0||3"));
        page->comments()->channelCommentTableWidgetItemClicked(table->item(0, 1));
        qobject_cast<QComboBox *>(table->cellWidget(0, 2))->setCurrentIndex(0);
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::sqliteRows(lights), QString());
    }

    // Only a table read whole is saved: a channel that did not answer
    // leaves the rows before it, and the Save refuses.
    void partialCommentReadRefusesSave()
    {
        device->setResponder(0xF00E, [](const QByteArray &request) {
            return request.at(25) == 3 ? QByteArray(1, char(0x77))
                                       : QByteArray(1, request.at(25)) + QByteArray("Fan") + QByteArray(17, '\0');
        });
        auto page = readPage<GeneralTemplate64>(32953);
        QCOMPARE(page->comments()->table()->rowCount(), 2);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(device->requests().isEmpty());
    }
};

QTEST_MAIN(TestOutputGeneralPages)
#include "tst_outputgeneralpages.moc"
