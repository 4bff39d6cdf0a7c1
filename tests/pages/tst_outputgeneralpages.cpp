// The General pages of the output modules against the simulated device: the
// frame's hooks they use, the dimming save with the bytes it keeps, the
// black-out table's editing, and the light rows of the app project read
// back with sqlite3.
#include "airpurifierpage.h"
#include "blackoutblock.h"
#include "broadcastsocket.h"
#include "channelcommenttable.h"
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "generaltemplates.h"
#include "globals.h"
#include "multilistctrl.h"
#include "outputgeneralpages.h"
#include "busrequests.h"
#include "homepageplaces.h"
#include "keypicks.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "universaldimmerpage.h"
#include "userprompt.h"
#include "valvecontrollerpage.h"
#include "workingschema.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

using BusRequests::hex;
using PageFixture::button;
using PageFixture::messages;
using PageFixture::saveComment;
using PageFixture::waitIdle;

const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// The channel light whose homepage tile and room light the two-places cases seed.
const HomepagePlaces::Page homepagePlaces{2, QStringLiteral("Kitchen"), 3, 5, QStringLiteral("Fans"),
                                          QStringLiteral("Fans"), false};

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

const QString broadcastTitle = QStringLiteral("Temperature Calibration && Broadcast Temperature");
const QString motorTitle = QStringLiteral("Relay Channels For Motor Control");

// The valve controller's six calibration comments as it keeps them.
const char *const valveComments[] = {"Hall", "Den", "", "Bath", "Roof", "Loft"};

// The requests of one operation, as "operation:content" in hex.
QStringList sentOf(const SimDevice *device, quint16 operation)
{
    QStringList list;
    for (const QString &request : sent(device)) {
        if (request.startsWith(QString::asprintf("%04X:", operation)))
            list << request;
    }
    return list;
}

// Remote-key command reads of key for numbers first to last.
QStringList keyReads(int key, int first = 1, int last = 8)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::asprintf("DC2B:%02x%02x", key, n);
    return list;
}

QStringList labelsWith(QWidget *box, const QString &part)
{
    QStringList texts;
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text().contains(part))
            texts << label->text();
    }
    return texts;
}

const QString lights = QStringLiteral(
    "select light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
    "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id from tbl_project_light "
    "order by subnet_id,device_id,channel");

// The output pages whose black-out and dimming records the tables drive.
std::unique_ptr<GeneralPage> makeOutputPage(const QString &name)
{
    if (name == QLatin1String("GeneralTemplate2"))
        return std::make_unique<GeneralTemplate2>();
    if (name == QLatin1String("GeneralTemplate24"))
        return std::make_unique<GeneralTemplate24>();
    if (name == QLatin1String("GeneralTemplate40"))
        return std::make_unique<GeneralTemplate40>();
    if (name == QLatin1String("GeneralTemplate49"))
        return std::make_unique<GeneralTemplate49>();
    if (name == QLatin1String("GeneralTemplate64"))
        return std::make_unique<GeneralTemplate64>();
    if (name == QLatin1String("GeneralTemplate65"))
        return std::make_unique<GeneralTemplate65>();
    if (name == QLatin1String("GeneralTemplate82"))
        return std::make_unique<GeneralTemplate82>();
    return nullptr;
}

// A person's pick in a combo: the item becomes current and is activated,
// also when it was current already.
void pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    PageFixture::pick(combo, index);
    emit combo->activated(index);
}

// A person's typing into a line edit, over what it held.
void typeOver(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

const QString blackOutTitle = QStringLiteral("Black Out Setting");

} // namespace

class TestOutputGeneralPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The page shown and read whole as device 1-2 of the type.
    static void readAs(MyDialog *page, int type)
    {
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        waitIdle(page);
    }

    template<typename Page>
    std::unique_ptr<Page> readPage(int type)
    {
        auto page = std::make_unique<Page>();
        readAs(page.get(), type);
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

    // The valve controller: its broadcast record, comments (count as given),
    // motors 1 and 3 in use (with the mask's top bits set) and times 10, 20,
    // 200, 0, 180 and 60 s; each remote-key command answers with the key
    // and number asked, type 0x59, subnet 1, device 10 + number.
    void answerValve(const QByteArray &firmware, int comments = 6)
    {
        device->setReply(0xEFFD, firmware);
        device->setReply(0xE0F8, hex("01 02 03 0d 01 0a 0c 12 02 0b"));
        device->setReply(0xE0FA, hex("f8"));
        device->setResponder(0x201C, [comments](const QByteArray &request) {
            if (uchar(request.at(25)) == 0x1B)
                return hex("1bf8");
            QByteArray reply = hex("1af8") + char(comments);
            for (const char *text : valveComments)
                reply += QByteArray(text).leftJustified(20, '\0');
            return reply;
        });
        device->setReply(0xDC23, hex("c5 0a 14 c8 00 b4 3c"));
        device->setReply(0xDC25, hex("f8"));
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray asked = request.mid(25, 2);
            return asked + hex("59 01") + char(10 + uchar(asked.at(1))) + hex("00 64 00 00");
        });
    }


    // Every channel's comment reads "Fan".
    void answerFanComments()
    {
        device->setResponder(0xF00E, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray("Fan") + QByteArray(17, '\0');
        });
    }

    // The replies of every output page's reads: the black-out table or level
    // record as given, one dimming channel, comments "Fan"; every save taken.
    void answerOutputs(const QByteArray &table, const QByteArray &level, const QByteArray &modes = hex("0af80100"))
    {
        answerFanComments();
        device->setReply(0xA109, table);
        device->setReply(0xA10B, hex("f8"));
        device->setReply(0xE0E0, hex("f811142233"));
        device->setReply(0xE0E2, hex("f8"));
        device->setReply(0xA138, hex("ee 000000 000000 000000"));
        device->setReply(0xE010, hex("f8 07 09 3c 32 0b"));
        answer2024({{0x00, level}, {0x0A, modes}, {0x1A, hex("1af80100")}, {0x06, hex("06f83705")}});
    }

    // One step of a black-out script on the page (see blackOutSaves).
    void blackOutStep(GeneralPage *page, const QString &step)
    {
        QGroupBox *box = PageFixture::group(page, blackOutTitle);
        QVERIFY(box);
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("save")) {
            QSignalSpy said(page, &MyDialog::signalsMessage);
            device->clearRequests();
            button(page, blackOutTitle)->click();
            QVERIFY(waitIdle(page));
            QCOMPARE(sent(device), QStringList{rest});
            QCOMPARE(messages(said), QStringList{"Success!"});
            return;
        }
        if (verb == QLatin1String("read")) {
            page->refresh();
            QVERIFY(waitIdle(page));
            return;
        }
        // "shows same", "shows specified" or the mode said as read beside
        // the radios, none ticked.
        if (verb == QLatin1String("shows")) {
            QStringList shown;
            for (QRadioButton *radio : box->findChildren<QRadioButton *>()) {
                if (radio->isChecked())
                    shown << (radio->text().startsWith(QLatin1String("Resume The Same")) ? QStringLiteral("same")
                                                                                         : QStringLiteral("specified"));
            }
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->isVisibleTo(box) && label->text() == rest)
                    shown << label->text();
            }
            QCOMPARE(shown, QStringList{rest});
            return;
        }
        if (verb == QLatin1String("tab")) {
            for (QRadioButton *radio : box->findChildren<QRadioButton *>()) {
                radio->setFocus();
                QTest::keyClick(radio, Qt::Key_Tab);
            }
            for (QComboBox *combo : box->findChildren<QComboBox *>()) {
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_Tab);
            }
            return;
        }
        // "value <text>": what the on/off combo shows, its item or the code
        // it says as read.
        if (verb == QLatin1String("value")) {
            QCOMPARE(PageFixture::comboShows(box->findChild<QComboBox *>()), rest);
            return;
        }
        if (verb == QLatin1String("same") || verb == QLatin1String("specified")) {
            const QString text = verb == QLatin1String("same")
                                     ? QStringLiteral("Resume The Same Value As Before Power Off")
                                     : QStringLiteral("Resume The Specified Value");
            for (QRadioButton *radio : box->findChildren<QRadioButton *>()) {
                if (radio->text() == text)
                    radio->click();
            }
            return;
        }
        if (verb == QLatin1String("type")) {
            typeOver(box->findChild<QLineEdit *>(), rest);
            return;
        }
        // As a program sets it, not a person's typing.
        if (verb == QLatin1String("set")) {
            box->findChild<QLineEdit *>()->setText(rest);
            return;
        }
        if (verb == QLatin1String("pick")) {
            pick(box->findChild<QComboBox *>(), rest);
            return;
        }
        // Table rows: "CHn open", "CHn mode <text>", "CHn value <text>",
        // "CHn type <number>", "CHn set <text>".
        auto *table = box->findChild<MultiListCtrl *>();
        QVERIFY(table);
        const int row = verb.mid(2).toInt() - 1;
        const QString what = rest.section(QLatin1Char(' '), 0, 0);
        const QString text = rest.section(QLatin1Char(' '), 1);
        if (what == QLatin1String("shows")) {
            QCOMPARE(table->item(row, 2)->text(), text);
            return;
        }
        // A value cell written by a program, no editor opened.
        if (what == QLatin1String("set")) {
            table->item(row, 2)->setText(text);
            return;
        }
        if (table->editingRow() != row)
            PageFixture::clickCell(table, row, 1);
        QCOMPARE(table->editingRow(), row);
        if (what == QLatin1String("open"))
            return;
        const int column = what == QLatin1String("mode") ? 1 : 2;
        if (what == QLatin1String("type")) {
            auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
            QVERIFY(edit);
            typeOver(edit, text);
            return;
        }
        auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, column));
        QVERIFY(combo);
        pick(combo, text);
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
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_mood_light_status")));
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
        PageFixture::typeInto(field, typed);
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
    // not show going back as read; a mode of 2 reads as LE and, untouched,
    // goes back as read. A refused first record stops the save.
    void dimmingSave_data()
    {
        QTest::addColumn<QByteArray>("zonesReply");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("all taken") << hex("1bf8")
                                   << QStringList{"2024:1b0100", "2024:073705", "E0E2:11142233", "2024:0b020200"}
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

    // The percent typed once the dimming read has shown, while job 1 still
    // reads the rest, is the user's edit: it goes out on Save and,
    // untouched, on the next save.
    void dimmingTypedDuringTheFirstRead()
    {
        answerOutputs(hex("0100 00"), hex("00f80100"));
        answer2024({{0x00, hex("00f80100")}, {0x0A, hex("0af80100")}, {0x1A, hex("1af80100")},
                    {0x06, hex("06f81e05")}});
        device->setReplyDelay(300);
        GeneralTemplate24 page;
        page.setDeviceContext(1, 2, 32850, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        // The modes are asked once the percent and speed read has been shown.
        QTRY_VERIFY(!sent(device).filter(QStringLiteral("2024:0a")).isEmpty());
        QLineEdit *percent = PageFixture::edits(&page, "Dimming Setting").value(0);
        QVERIFY(percent);
        QCOMPARE(percent->text(), QStringLiteral("30"));
        QVERIFY(page.isThreadRunning());
        percent->selectAll();
        QTest::keyClicks(percent, QStringLiteral("40"));
        QVERIFY(page.isThreadRunning());
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        for (int save = 0; save < 2; ++save) {
            button(&page, "Dimming Setting")->click();
            QVERIFY(waitIdle(&page));
        }
        QCOMPARE(sent(device).filter(QStringLiteral("2024:07")), QStringList({"2024:072805", "2024:072805"}));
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
    // is said as read ("50") and goes back as held until a step is chosen.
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
                                                               {"CH2", "To specified value", "50"}}));
        page->blackOut()->blackOutTableWidgetItemClicked(table->item(0, 1));
        QCOMPARE(table->editingRow(), 0);
        auto *mode = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        QVERIFY(mode);
        QVERIFY(qobject_cast<QComboBox *>(table->cellWidget(0, 2)));
        PageFixture::pick(mode, 0);
        QVERIFY(!table->cellWidget(0, 2));
        device->clearRequests();
        button(page.get(), "Black Out Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("To last status before power off"));
        // CH2's speed was left as shown, so the byte the device holds goes back.
        QCOMPARE(sent(device), QStringList{"A10B:0201003c32"});
        // Choosing a step sends that step.
        page->blackOut()->blackOutTableWidgetItemClicked(table->item(1, 1));
        auto *speed = qobject_cast<QComboBox *>(table->cellWidget(1, 2));
        QVERIFY(speed);
        PageFixture::pick(speed, speed->findText(QStringLiteral("Medium")));
        device->clearRequests();
        button(page.get(), "Black Out Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"A10B:0201003c3c"});
    }


    // Black-out saves one after another with no read between: what the
    // device holds after each good save is what the next one compares with;
    // a value left untouched goes back as held (also one a widget cannot
    // show: a speed between the steps, a level above 100); a value a person
    // chose goes out as that choice's code, also when it is the one shown
    // (a mode switched to the specified value chooses no value: the value
    // goes back as held until the user changes it);
    // a value set back after a save to what the read showed goes out as the
    // bytes read.
    // Level form: mode 1 same, 2 specified; on/off form: mode 1 same, 0
    // specified, value 1 on; fan steps Off, Low, Medium, High = 0, 30, 60, 100.
    void blackOutSaves_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QStringList>("script");
        const QByteArray noTable = hex("00");
        const QByteArray noLevel = hex("00f80100");
        // Chosen back to what the read showed, a mode goes out as the code of
        // the radio (mode 0 shows as the same value, whose code is 1).
        QTest::newRow("level: a value chosen back after a save")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80028")
            << QStringList{"specified", "type 70", "save 2024:010246", "type 40", "same", "save 2024:010128"};
        // A value a program sets is no edit of the user's: the bytes held go.
        QTest::newRow("level: set by a program")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80228")
            << QStringList{"set 70", "save 2024:010228", "type 70", "save 2024:010246", "set 40",
                           "save 2024:010246"};
        QTest::newRow("level: same re-chosen, then kept")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80028")
            << QStringList{"save 2024:010028", "same", "save 2024:010128", "save 2024:010128"};
        QTest::newRow("level: specified, then same")
            << "GeneralTemplate40" << 32814 << noTable << hex("00f8024b")
            << QStringList{"same", "save 2024:01014b", "specified", "save 2024:01024b"};
        QTest::newRow("level: 150 held beyond the edit")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80296")
            << QStringList{"save 2024:010296", "save 2024:010296", "type 55", "save 2024:010237"};
        QTest::newRow("on/off: chosen, then back")
            << "GeneralTemplate82" << 33093 << hex("0105") << noLevel
            << QStringList{"save A10B:0105", "specified", "save A10B:0005", "pick Off", "save A10B:0000", "same",
                           "save A10B:0100"};
        QTest::newRow("fan: a step chosen back after a save")
            << "GeneralTemplate64" << 32953 << hex("020000 3c32") << noLevel
            << QStringList{"CH1 value Low", "save A10B:0200001e32", "CH1 value Medium", "save A10B:0200003c32"};
        QTest::newRow("fan: held 50 chosen as Off")
            << "GeneralTemplate64" << 32953 << hex("020000 3c32") << noLevel
            << QStringList{"CH2 open", "save A10B:0200003c32", "CH2 value Off", "save A10B:0200003c00"};
        QTest::newRow("fan: a choice lasts until the next read")
            << "GeneralTemplate64" << 32953 << hex("020000 3c32") << noLevel
            << QStringList{"CH2 value Off", "save A10B:0200003c00", "read", "save A10B:0200003c32"};
        QTest::newRow("level: a choice lasts until the next read")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80296")
            << QStringList{"type 55", "save 2024:010237", "read", "save 2024:010296"};
        QTest::newRow("level: held 150 switched to its specified value keeps 150")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80196")
            << QStringList{"specified", "save 2024:010296", "type 100", "save 2024:010264"};
        QTest::newRow("fan: set by a program")
            << "GeneralTemplate64" << 32953 << hex("0100 32") << noLevel
            << QStringList{"CH1 set Low", "save A10B:010032", "CH1 set Off", "save A10B:010032"};
        QTest::newRow("fan: held 50 switched to its specified value keeps 50")
            << "GeneralTemplate64" << 32953 << hex("0101 32") << noLevel
            << QStringList{"CH1 mode To specified value", "save A10B:010032", "CH1 value Off", "save A10B:010000"};
        QTest::newRow("fan: held 82 with its mode picked away and back keeps 82")
            << "GeneralTemplate64" << 32953 << hex("0100 52") << noLevel
            << QStringList{"CH1 mode To last status before power off", "CH1 mode To specified value",
                           "save A10B:010052"};
        QTest::newRow("fan: held 45 to its last status keeps 45")
            << "GeneralTemplate64" << 32953 << hex("0100 2d") << noLevel
            << QStringList{"CH1 mode To last status before power off", "save A10B:01012d"};
        QTest::newRow("fan: mode switched back after a save")
            << "GeneralTemplate64" << 32953 << hex("020000 3c32") << noLevel
            << QStringList{"CH1 mode To last status before power off", "save A10B:0201003c32",
                           "CH1 mode To specified value", "save A10B:0200003c32"};
        QTest::newRow("numbers: a value typed back after a save")
            << "GeneralTemplate49" << 32849 << hex("020100 324b") << noLevel
            << QStringList{"CH2 type 60", "save A10B:020100323c", "CH2 type 75", "save A10B:020100324b"};
        QTest::newRow("numbers: 150 held, the row only opened")
            << "GeneralTemplate49" << 32849 << hex("0100 96") << noLevel
            << QStringList{"CH1 open", "save A10B:010096", "save A10B:010096"};
        // A level mode no radio names (7, 0) is said as read beside them,
        // neither ticked, and goes as read until one is clicked; a fan value
        // between the steps (50) is said as read in its cell, also opened.
        QTest::newRow("level: mode 7 said as read, Tab passed, then same")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80728")
            << QStringList{"shows 7", "save 2024:010728", "tab", "shows 7", "save 2024:010728", "same",
                           "shows same", "save 2024:010128"};
        QTest::newRow("level: mode 7, specified clicked")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80728")
            << QStringList{"specified", "shows specified", "save 2024:010228"};
        QTest::newRow("level: mode 0 said as read")
            << "GeneralTemplate65" << 32798 << noTable << hex("00f80028")
            << QStringList{"shows 0", "save 2024:010028", "shows 0"};
        QTest::newRow("fan: 50 said as read, another row's step chosen")
            << "GeneralTemplate64" << 32953 << hex("020000 3c32") << noLevel
            << QStringList{"CH2 shows 50", "CH2 open", "CH1 value Low", "save A10B:0200001e32", "CH2 shows 50"};
        // An on/off value no item names (7) is said as read, no item
        // current, and goes as read until Off or On is picked.
        QTest::newRow("on/off: value 7 said as read, Tab passed, the mode clicked")
            << "GeneralTemplate82" << 33093 << hex("0007") << noLevel
            << QStringList{"value 7", "save A10B:0007", "tab", "value 7", "save A10B:0007", "same",
                           "save A10B:0107", "specified", "value 7", "save A10B:0007", "pick On", "value On",
                           "save A10B:0001", "value On"};
        QTest::newRow("on/off: value 7, Off picked")
            << "GeneralTemplate82" << 33093 << hex("0007") << noLevel
            << QStringList{"pick Off", "value Off", "save A10B:0000", "save A10B:0000"};
        QTest::newRow("on/off: value 1 shows On")
            << "GeneralTemplate82" << 33093 << hex("0001") << noLevel
            << QStringList{"value On", "save A10B:0001"};
        QTest::newRow("numbers: bytes past the last value")
            << "GeneralTemplate49" << 32849 << hex("0102 32 ffff") << noLevel
            << QStringList{"save A10B:010232"};
    }

    void blackOutSaves()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, level);
        QFETCH(QStringList, script);
        answerOutputs(table, level);
        std::unique_ptr<GeneralPage> shown = makeOutputPage(page);
        QVERIFY(shown);
        readAs(shown.get(), type);
        for (const QString &step : script) {
            blackOutStep(shown.get(), step);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at step \"%1\"").arg(step)));
        }
    }

    // A table reply that does not carry the modes and values its count
    // names is a failed read: the table shows nothing and its Save sends
    // nothing. So for the dimming modes of every dimmer page.
    void shortTables_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("modes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("failed");
        const QByteArray fullTable = hex("0100 00");
        const QByteArray oneMode = hex("0af80100");
        const QString blackOutFailed = QStringLiteral("Failed To Get Black Out Setting!");
        QTest::newRow("fans: count 4, three channels")
            << "GeneralTemplate64" << 32953 << hex("04 010000 02321e") << oneMode << blackOutTitle << blackOutFailed;
        QTest::newRow("fans: modes without values")
            << "GeneralTemplate64" << 32953 << hex("03 010000") << oneMode << blackOutTitle << blackOutFailed;
        QTest::newRow("numbers: one value of two")
            << "GeneralTemplate49" << 32849 << hex("02 0100 32") << oneMode << blackOutTitle << blackOutFailed;
        QTest::newRow("numbers: count only")
            << "GeneralTemplate49" << 32849 << hex("02") << oneMode << blackOutTitle << blackOutFailed;
        QTest::newRow("dimming modes: count 5, two modes")
            << "GeneralTemplate65" << 32798 << fullTable << hex("0af8 05 0100") << "Dimming Setting"
            << "Failed To Get Dimming Mode!";
        QTest::newRow("full dimming: count 3, two modes")
            << "GeneralTemplate40" << 32814 << fullTable << hex("0af8 03 0100") << "Dimming Setting"
            << "Failed To Get Dimming Mode!";
        QTest::newRow("dimmer: count 4, three modes")
            << "GeneralTemplate2" << 33056 << fullTable << hex("0af8 04 010001") << "Dimming Setting"
            << "Failed To Get Dimming Setting!";
        QTest::newRow("universal dimmer: count 2, one mode")
            << "GeneralTemplate24" << 32850 << fullTable << hex("0af8 02 01") << "Dimming Setting"
            << "Failed To Get Dimming Mode!";
    }

    void shortTables()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, modes);
        QFETCH(QString, title);
        QFETCH(QString, failed);
        answerOutputs(table, hex("00f80100"), modes);
        std::unique_ptr<GeneralPage> shown = makeOutputPage(page);
        QVERIFY(shown);
        QSignalSpy read(shown.get(), &MyDialog::signalsMessage);
        readAs(shown.get(), type);
        QVERIFY2(messages(read).contains(failed), qPrintable(messages(read).join(QLatin1Char('|'))));
        QTableWidget *rows = PageFixture::group(shown.get(), title)->findChild<QTableWidget *>();
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 0);
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(shown.get(), title)->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device), QStringList());
    }

    // The comment's room becomes the light rows of the project: the zone
    // dimmer's dimmed light and the socket's on/off light on channel 1, kept
    // in place (id and the columns the page does not own); "N/A" removes
    // them; a room without a comment is refused.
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
        PageFixture::pick(zone->rooms(), zone->rooms()->findText(QStringLiteral("Hall")));
        QCOMPARE(saveComment(zone.get(), QStringLiteral("Desk")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("2|1|Desk|1|2|1||||||0|||5\n"
                                "1|0|Other|1|9|1||||||0|||5"));
        QCOMPARE(saveComment(zone.get(), QString()), QStringList{"The comment can not be empty!"});
        zone.reset();
        auto socket = readPage<GeneralTemplate49>(32849);
        QCOMPARE(socket->rooms()->currentText(), QStringLiteral("Hall"));
        QCOMPARE(saveComment(socket.get(), QStringLiteral("Plug")), QStringList{"Success!"});
        // The comment typed changes the remark alone: the light keeps its type.
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("2|1|Plug|1|2|1||||||0|||5\n"
                                "1|0|Other|1|9|1||||||0|||5"));
        PageFixture::pick(socket->rooms(), 0);
        QCOMPARE(saveComment(socket.get(), QString()), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), QStringLiteral("1|0|Other|1|9|1||||||0|||5"));
    }

    // Light rows as the app editor leaves them (light id 77, its icons,
    // brightness, fade, version; a mood naming light 77): a Save with
    // nothing touched leaves both tables byte for byte, a room picked
    // changes that row's room alone, same id; the colour light's four rows
    // keep their light id as well.
    void appEditorLightsKept_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("after");
        QTest::newRow("dimmer") << "GeneralTemplate40"
                                << "(5,77,1,'Lamp',1,2,1,'light_on_7','light_off_7',77,0,3,0,2,'1.1',3),"
                                   "(6,1,0,'Other',1,9,1,'light_01_on','light_01_off',0,0,0,0,0,'',5)"
                                << "5|77|1|Lamp|1|2|1|light_on_7|light_off_7|77|0|3|0|2|1.1|5\n"
                                   "6|1|0|Other|1|9|1|light_01_on|light_01_off|0|0|0|0|0||5";
        QString four;
        QString fourAfter;
        for (int channel = 1; channel <= 4; ++channel) {
            four += QString::asprintf("(%d,77,2,'Lamp',1,2,%d,'strip_on','strip_off',60,0,2,%d,0,'2.0',3),",
                                      10 + channel, channel, channel);
            fourAfter += QString::asprintf("%d|77|2|Lamp|1|2|%d|strip_on|strip_off|60|0|2|%d|0|2.0|5\n", 10 + channel,
                                           channel, channel);
        }
        QTest::newRow("colour light") << "GeneralTemplate74"
                                      << four + "(6,1,0,'Other',1,9,1,'light_01_on','light_01_off',0,0,0,0,0,'',5)"
                                      << "6|1|0|Other|1|9|1|light_01_on|light_01_off|0|0|0|0|0||5\n" + fourAfter.chopped(1);
    }

    void appEditorLightsKept()
    {
        QFETCH(QString, page);
        QFETCH(QString, seed);
        QFETCH(QString, after);
        answer2024({{0x1A, hex("1af80100")}, {0x06, hex("06f83705")}, {0x0A, hex("0af80100")}, {0x00, hex("00f8014b")}});
        device->setReply(0xE0E0, hex("f811142233"));
        device->setReply(0xA109, hex("01 01 00"));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light values") + seed));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_mood_light_status(id,mood_id,light_id,subnet_id,device_id,channel,brightness,"
            "room_id) values(1,4,77,1,2,1,77,3)")));
        const QString tables = QStringLiteral(
            "select * from tbl_project_light order by id; select * from tbl_project_mood_light_status");
        const QString mood = QStringLiteral("1|4|77|||1|2|1|||77|||||3");
        const QString before = PageFixture::sqliteRows(tables);
        std::unique_ptr<RoomLightPage> shown;
        if (page == "GeneralTemplate40")
            shown = readPage<GeneralTemplate40>(32814);
        else
            shown = readPage<GeneralTemplate74>(32846);
        QCOMPARE(shown->rooms()->currentText(), QStringLiteral("Kitchen"));
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Lamp")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(tables), before);
        PageFixture::pick(shown->rooms(), shown->rooms()->findText(QStringLiteral("Hall")));
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Lamp")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(tables), after + "\n" + mood);
    }

    // A light whose room no project room names (room 77): the room combo
    // says "77", no item current; the untouched Save, one after a Tab pass
    // and one with the comment typed keep the room as stored (the remark
    // typed goes); a room picked goes.
    void lightRoomNoRoomNamesSaidAsRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("picked");
        QTest::newRow("dimmer") << "GeneralTemplate40"
                                << "(5,9,1,'Lamp',1,2,1,'light_on_7','light_off_7',77,0,3,0,2,'1.1',77)"
                                << "5|9|1|Gate|1|2|1|light_on_7|light_off_7|77|0|3|0|2|1.1|77"
                                << "5|9|1|Gate|1|2|1|light_on_7|light_off_7|77|0|3|0|2|1.1|5";
        QTest::newRow("universal dimmer") << "GeneralTemplate24"
                                          << "(5,9,1,'Lamp',1,2,1,'light_on_7','light_off_7',77,0,3,0,2,'1.1',77)"
                                          << "5|9|1|Gate|1|2|1|light_on_7|light_off_7|77|0|3|0|2|1.1|77"
                                          << "5|9|1|Gate|1|2|1|light_on_7|light_off_7|77|0|3|0|2|1.1|5";
        QString four;
        QString typed;
        QString picked;
        for (int channel = 1; channel <= 4; ++channel) {
            four += QString::asprintf("(%d,9,2,'Lamp',1,2,%d,'strip_on','strip_off',60,0,2,%d,0,'2.0',77),",
                                      10 + channel, channel, channel);
            typed += QString::asprintf("%d|9|2|Gate|1|2|%d|strip_on|strip_off|60|0|2|%d|0|2.0|77\n", 10 + channel,
                                       channel, channel);
            picked += QString::asprintf("%d|9|2|Gate|1|2|%d|strip_on|strip_off|60|0|2|%d|0|2.0|5\n", 10 + channel,
                                        channel, channel);
        }
        QTest::newRow("colour light") << "GeneralTemplate74" << four.chopped(1) << typed.chopped(1)
                                      << picked.chopped(1);
    }

    void lightRoomNoRoomNamesSaidAsRead()
    {
        QFETCH(QString, page);
        QFETCH(QString, seed);
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        answer2024({{0x1A, hex("1af80100")}, {0x06, hex("06f83705")}, {0x0A, hex("0af80100")}, {0x00, hex("00f8014b")}});
        device->setReply(0xE0E0, hex("f811142233"));
        device->setReply(0xA109, hex("01 01 00"));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light values") + seed));
        const QString table = QStringLiteral("select * from tbl_project_light order by id");
        const QString stored = PageFixture::sqliteRows(table);
        std::unique_ptr<GeneralPage> shown;
        if (page == "GeneralTemplate40")
            shown = readPage<GeneralTemplate40>(32814);
        else if (page == "GeneralTemplate24")
            shown = readPage<GeneralTemplate24>(32850);
        else
            shown = readPage<GeneralTemplate74>(32846);
        QComboBox *room = nullptr;
        for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
            if (combo->count() > 0 && combo->itemText(0) == QStringLiteral("N/A"))
                room = combo;
        }
        QVERIFY(room);
        const auto saysStored = [room] {
            return room->currentIndex() == -1 && room->placeholderText() == QStringLiteral("77");
        };
        QVERIFY(saysStored());
        QCOMPARE(PageFixture::sqliteRows(table), stored);
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Lamp")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(table), stored);
        room->setFocus();
        QTest::keyClick(room, Qt::Key_Tab);
        QVERIFY(saysStored());
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Lamp")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(table), stored);
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Gate")), QStringList{"Success!"});
        QVERIFY(saysStored());
        QCOMPARE(PageFixture::sqliteRows(table), typed);
        pick(room, QStringLiteral("Hall"));
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Gate")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(table), picked);
    }

    // The same pages' comment read empty (20 zero bytes) beside a light in
    // room 77, which no project room names: the untouched Save is no empty
    // comment of the user's and leaves the row; one the user typed and
    // emptied under a room picked is refused.
    void emptyCommentUnderRoomSaidAsRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("dimmer") << "GeneralTemplate40";
        QTest::newRow("universal dimmer") << "GeneralTemplate24";
        QTest::newRow("colour light") << "GeneralTemplate74";
    }

    void emptyCommentUnderRoomSaidAsRead()
    {
        QFETCH(QString, page);
        answer2024({{0x1A, hex("1af80100")}, {0x06, hex("06f83705")}, {0x0A, hex("0af80100")}, {0x00, hex("00f8014b")}});
        device->setReply(0xE0E0, hex("f811142233"));
        device->setReply(0xA109, hex("01 01 00"));
        device->setReply(0x000E, QByteArray(20, '\0'));
        QString seed;
        for (int channel = 1; channel <= 4; ++channel)
            seed += QString::asprintf("(%d,9,%d,'Lamp',1,2,%d,'on','off',60,0,2,%d,0,'2.0',77),", 10 + channel,
                                      page == "GeneralTemplate74" ? 2 : 1, channel, channel);
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light values") + seed.chopped(1)));
        const QString table = QStringLiteral("select * from tbl_project_light order by id");
        const QString stored = PageFixture::sqliteRows(table);
        std::unique_ptr<GeneralPage> shown;
        if (page == "GeneralTemplate40")
            shown = readPage<GeneralTemplate40>(32814);
        else if (page == "GeneralTemplate24")
            shown = readPage<GeneralTemplate24>(32850);
        else
            shown = readPage<GeneralTemplate74>(32846);
        QComboBox *room = nullptr;
        for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
            if (combo->count() > 0 && combo->itemText(0) == QStringLiteral("N/A"))
                room = combo;
        }
        QVERIFY(room);
        QCOMPARE(PageFixture::comboShows(room), QStringLiteral("77"));
        QCOMPARE(saveComment(shown.get(), QString()), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(table), stored);
        pick(room, QStringLiteral("Hall"));
        QCOMPARE(saveComment(shown.get(), QStringLiteral("X")), QStringList{"Success!"});
        QCOMPARE(saveComment(shown.get(), QString()), QStringList{"The comment can not be empty!"});
    }

    // The RGBW dimmer's light is one colour light: four rows of one id, rgb
    // and channel 1 to 4. Without a row, a comment alone adds none; the
    // room picked places the light whole under a fresh light id; saved
    // again, the same; "N/A" takes all four away.
    void colourLight()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,0,'Other',1,9,1,0,5)")));
        auto page = readPage<GeneralTemplate74>(32846);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("N/A"));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), QStringLiteral("1|0|Other|1|9|1||||||0|||5"));
        PageFixture::pick(page->rooms(), page->rooms()->findText(QStringLiteral("Hall")));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip")), QStringList{"Success!"});
        const QString four = QStringLiteral("2|2|Strip|1|2|1|light_01_on|light_01_off|0|0|0|1|0||5\n"
                                            "2|2|Strip|1|2|2|light_01_on|light_01_off|0|0|0|2|0||5\n"
                                            "2|2|Strip|1|2|3|light_01_on|light_01_off|0|0|0|3|0||5\n"
                                            "2|2|Strip|1|2|4|light_01_on|light_01_off|0|0|0|4|0||5\n"
                                            "1|0|Other|1|9|1||||||0|||5");
        QCOMPARE(PageFixture::sqliteRows(lights), four);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), four);
        PageFixture::pick(page->rooms(), 0);
        QCOMPARE(saveComment(page.get(), QString()), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(lights), QStringLiteral("1|0|Other|1|9|1||||||0|||5"));
    }

    // A light row as the app editor leaves it (its own id, light id, rgb,
    // icons, brightness, fade and a remark that is not the device's comment):
    // an untouched Save leaves the table byte for byte; a typed comment
    // changes the remark alone, a picked room the room alone.
    void channelCommentKeepsAppEditorRow()
    {
        answerFanComments();
        device->setReply(0xA109, hex("00"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(1001,77,1,'Desk lamp',1,2,2,'light_on_7','light_off_7',60,4,3,7,2,'1.1',3)")));
        const QString all = QStringLiteral("select * from tbl_project_light order by id");
        const QString before = PageFixture::sqliteRows(all);
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        const auto save = [&page] {
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), "Channel Comment")->click();
            waitIdle(page.get());
            return messages(said);
        };
        QCOMPARE(save(), QStringList{"The data has not been changed!"});
        QCOMPARE(PageFixture::sqliteRows(all), before);
        // An editor opened and left as it was is no edit either.
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        QCOMPARE(save(), QStringList{"The data has not been changed!"});
        QCOMPARE(PageFixture::sqliteRows(all), before);

        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(1, 1)), QStringLiteral("Porch"));
        QCOMPARE(save(), QStringList{"Success!"});
        const QString typed = QStringLiteral(
            "1001|77|1|Porch|1|2|2|light_on_7|light_off_7|60|4|3|7|2|1.1|3");
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select id,light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
                     "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id "
                     "from tbl_project_light order by id")),
                 typed);
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        auto *room = qobject_cast<QComboBox *>(table->cellWidget(1, 2));
        QVERIFY(room);
        PageFixture::pick(room, room->findText(QStringLiteral("Hall")));
        QCOMPARE(save(), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select id,light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
                     "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id "
                     "from tbl_project_light order by id")),
                 QString(typed).replace(QStringLiteral("1.1|3"), QStringLiteral("1.1|5")));
    }

    // The fan controller's table: an unchanged comment is not sent; a light
    // of a channel the table lacks stays; a room may be the homepage; a
    // comment the device does not take leaves every row; a failing insert
    // rolls back.
    void channelCommentLights()
    {
        answerFanComments();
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
        PageFixture::pick(room, 1);
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(3, 1)), QStringLiteral("Ceiling"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), QStringList{"F010:04" + QString::fromLatin1(QByteArray("Ceiling").toHex())
                                           + QString(26, QLatin1Char('0'))});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|0|Fan|1|2|2||||||0|||3\n"
                                "2|0|Ceiling|1|2|4|light_01_on|light_01_off|0|0|0|0|0||0\n"
                                "4|0|Seven|1|2|7||||||0|||3"));
        // A comment the device does not take: no row changes.
        device->setBehaviour(0xF010, SimDevice::Behaviour::Silent);
        page->comments()->channelCommentTableWidgetItemClicked(table->item(0, 1));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(0, 1)), QStringLiteral("Porch"));
        said.clear();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Save the 1th Comment (Time Out)!"});
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|0|Fan|1|2|2||||||0|||3\n"
                                "2|0|Ceiling|1|2|4|light_01_on|light_01_off|0|0|0|0|0||0\n"
                                "4|0|Seven|1|2|7||||||0|||3"));
        // The project refusing the rows: reported, and the old rows stay.
        device->setBehaviour(0xF010, SimDevice::Behaviour::Answer);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before update on tbl_project_light begin select raise(abort, 'no'); end")));
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(1, 1)), QStringLiteral("Porch"));
        said.clear();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"The comments were saved, but the project could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_light")), QString());
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|0|Fan|1|2|2||||||0|||3\n"
                                "2|0|Ceiling|1|2|4|light_01_on|light_01_off|0|0|0|0|0||0\n"
                                "4|0|Seven|1|2|7||||||0|||3"));
    }

    // Lights as the app editor leaves them on the fan controller, whose table
    // shows channels 1 to 4: channel 2 in the Kitchen and as a homepage tile,
    // channel 6 with its own ids, icons and remark, a mood naming each. One
    // comment typed: only the shown row of channel 2 takes it, every other
    // row and the mood stay column for column.
    void channelCommentKeepsUnshownLights()
    {
        answerFanComments();
        device->setReply(0xA109, hex("00"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(502,52,0,'Fan light',1,2,2,'light_on_4','light_off_4',40,0,2,0,0,'1.0',3),"
            "(512,61,0,'Home fan',1,2,2,'light_on_9','light_off_9',0,0,0,0,0,'',0),"
            "(506,66,1,'Porch',1,2,6,'light_on_7','light_off_7',77,3,3,0,2,'1.1',5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_mood_light_status(id,mood_id,light_id,subnet_id,device_id,channel,brightness,"
            "room_id) values(901,4,66,1,2,6,77,5),(902,4,52,1,2,2,40,3)")));
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::column(table, 2), (QStringList{"N/A", "Kitchen", "N/A", "N/A"}));
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(1, 1)), QStringLiteral("Ceiling fan"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select id,light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
                     "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id "
                     "from tbl_project_light order by id")),
                 QStringLiteral("502|52|0|Ceiling fan|1|2|2|light_on_4|light_off_4|40|0|2|0|0|1.0|3\n"
                                "506|66|1|Porch|1|2|6|light_on_7|light_off_7|77|3|3|0|2|1.1|5\n"
                                "512|61|0|Home fan|1|2|2|light_on_9|light_off_9|0|0|0|0|0||0"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select id,mood_id,light_id,subnet_id,device_id,channel,brightness,room_id "
                     "from tbl_project_mood_light_status order by id")),
                 QStringLiteral("901|4|66|1|2|6|77|5\n902|4|52|1|2|2|40|3"));
    }

    // A channel in a room and on the homepage too, the homepage tile the
    // lower id (its own light id): the fan page shows and edits the room
    // light; "N/A" takes the room light away, never the tile, which the
    // homepage choice then shows.
    void channelRoomLightBesideHomepageTile()
    {
        answerFanComments();
        device->setReply(0xA109, hex("00"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(501,61,0,'Home fan',1,2,2,'light_on_9','light_off_9',77,0,3,0,0,'',0),"
            "(502,52,0,'Fan light',1,2,2,'light_on_4','light_off_4',40,0,2,0,0,'1.0',3)")));
        const QString all = QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,brightness,"
                                           "fade,room_id from tbl_project_light order by id");
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::column(table, 2), (QStringList{"N/A", "Kitchen", "N/A", "N/A"}));
        const auto save = [&page] {
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), "Channel Comment")->click();
            waitIdle(page.get());
            return messages(said);
        };
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(1, 1)), QStringLiteral("Ceiling fan"));
        QCOMPARE(save(), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(all), QStringLiteral("501|61|Home fan|2|light_on_9|77|3|0\n"
                                                              "502|52|Ceiling fan|2|light_on_4|40|2|3"));
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        PageFixture::pick(qobject_cast<QComboBox *>(table->cellWidget(1, 2)), 0);
        QCOMPARE(save(), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(all), QStringLiteral("501|61|Home fan|2|light_on_9|77|3|0"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::column(table, 2), (QStringList{"N/A", "Home", "N/A", "N/A"}));
    }

    // The homepage and a room are two places on the fan page too: channel 2
    // with the app editor's room light 5001 (Kitchen) and its homepage tile
    // 4001, or one of them. A room light picked onto the homepage beside the
    // tile is refused naming the tile, before any comment goes; the room
    // shown is the room light's; a room picked moves the room light alone,
    // or makes one where the channel has only its tile.
    void channelHomepageAndRoomTwoPlaces_data() { HomepagePlaces::addCases(homepagePlaces); }

    void channelHomepageAndRoomTwoPlaces()
    {
        const HomepagePlaces::Case c = HomepagePlaces::fetchCase();
        answerFanComments();
        device->setReply(0xA109, hex("00"));
        QVERIFY(HomepagePlaces::seed(homepagePlaces, c.tile, c.roomLight));
        const QString all = HomepagePlaces::lightRows();
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::column(table, 2).value(1), c.shown);
        page->comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
        auto *room = qobject_cast<QComboBox *>(table->cellWidget(1, 2));
        QVERIFY(room);
        PageFixture::pick(room, room->findText(c.picked));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(1, 1)), QStringLiteral("Fans"));
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{c.said});
        // The comment typed goes only with a Save the project takes.
        QCOMPARE(sent(device).size(), c.said == QLatin1String("Success!") ? 1 : 0);
        QCOMPARE(PageFixture::sqliteRows(all), c.after);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::column(table, 2).value(1), c.shownAfter);
    }

    // The homepage holds 12 lights of the whole project, counted in the
    // Save's job on what the Save leaves there: the fan page's table refuses
    // a thirteenth before its comment goes, and a tile the Save takes off
    // makes room for another light in the same Save.
    void channelCommentHomepageLimit_data()
    {
        QTest::addColumn<int>("others");          // homepage lights of device 1/9
        QTest::addColumn<bool>("tile");           // CH2's tile alone on the homepage
        QTest::addColumn<QStringList>("picks");   // "<row> <room>", CH1's comment typed too
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("homepage");        // homepage lights after
        QTest::newRow("twelve standing, a thirteenth") << 12 << false << QStringList{"0 Home"} << false << 12;
        QTest::newRow("eleven standing, a twelfth") << 11 << false << QStringList{"0 Home"} << true << 12;
        QTest::newRow("twelve standing, a tile off and a light on")
            << 11 << true << QStringList{"1 N/A", "0 Home"} << true << 12;
        QTest::newRow("twelve standing, a tile off and two lights on")
            << 11 << true << QStringList{"1 N/A", "0 Home", "2 Home"} << false << 12;
    }

    void channelCommentHomepageLimit()
    {
        QFETCH(int, others);
        QFETCH(bool, tile);
        QFETCH(QStringList, picks);
        QFETCH(bool, saved);
        QFETCH(int, homepage);
        answerFanComments();
        device->setReply(0xA109, hex("00"));
        const QString insert = QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(?,0,?,1,?,?,'light_01_on','light_01_off',0,0,0,0,0,'',0)");
        for (int i = 1; i <= others; ++i)
            QVERIFY(workDatabase.execDML(insert, {i, QStringLiteral("Light %1").arg(i), 9, i}));
        if (tile)
            QVERIFY(workDatabase.execDML(insert, {40, QStringLiteral("Fan tile"), 2, 2}));
        const QString before = PageFixture::sqliteRows(lights);
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        for (const QString &step : picks) {
            const int row = step.section(QLatin1Char(' '), 0, 0).toInt();
            page->comments()->channelCommentTableWidgetItemClicked(table->item(row, 1));
            auto *room = qobject_cast<QComboBox *>(table->cellWidget(row, 2));
            QVERIFY(room);
            const int index = room->findText(step.section(QLatin1Char(' '), 1));
            QVERIFY(index >= 0);
            PageFixture::pick(room, index);
            if (row == 0)
                PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(0, 1)), QStringLiteral("Ceiling"));
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{saved ? QStringLiteral("Success!")
                                                   : QStringLiteral("The number of lights in the homepage "
                                                                    "exceeds the limit(12)!")});
        QCOMPARE(sentOf(device, 0xF010).size(), saved ? 1 : 0);
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_light where room_id=0")),
                 QString::number(homepage));
        // Refused, every row stays as it stood.
        if (!saved)
            QCOMPARE(PageFixture::sqliteRows(lights), before);
    }

    // There and back on the fan page: channel 2's light in the Kitchen (row
    // 1001 as the app editor left it) picked onto the homepage and saved,
    // then the Kitchen picked and saved, is the same row in the Kitchen
    // again with every column it had; it has left the homepage, so another
    // channel's light finds room there even with 11 more lights on it. The
    // same table or one read anew between the Saves.
    void channelHomepageAndBack_data()
    {
        QTest::addColumn<int>("others");   // homepage lights of device 1/9
        QTest::addColumn<bool>("reread");
        QTest::newRow("alone, same table") << 0 << false;
        QTest::newRow("alone, read anew") << 0 << true;
        QTest::newRow("homepage full after, same table") << 11 << false;
        QTest::newRow("homepage full after, read anew") << 11 << true;
    }

    void channelHomepageAndBack()
    {
        QFETCH(int, others);
        QFETCH(bool, reread);
        answerFanComments();
        device->setReply(0xA109, hex("00"));
        QVERIFY(HomepagePlaces::seedThereAndBack(2, 3, others));
        const QString rows = HomepagePlaces::thereAndBackRows();
        const QString homepageCount = HomepagePlaces::homepageCount();
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::column(table, 2).value(1), QStringLiteral("Kitchen"));
        const auto pickAndSave = [&](int row, const QString &room) {
            page->comments()->channelCommentTableWidgetItemClicked(table->item(row, 1));
            auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, 2));
            if (combo)
                PageFixture::pick(combo, combo->findText(room));
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), "Channel Comment")->click();
            return combo && waitIdle(page.get()) ? messages(said) : QStringList{"no room editor"};
        };
        QCOMPARE(pickAndSave(1, QStringLiteral("Home")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), HomepagePlaces::lampIn(2, 0));
        if (reread) {
            page->refresh();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(PageFixture::column(table, 2).value(1), QStringLiteral("Home"));
        }
        QCOMPARE(pickAndSave(1, QStringLiteral("Kitchen")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), HomepagePlaces::lampIn(2, 3));
        QCOMPARE(PageFixture::sqliteRows(homepageCount), QString::number(others));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::column(table, 2).value(1), QStringLiteral("Kitchen"));
        // The homepage counts what stands there now.
        QCOMPARE(pickAndSave(2, QStringLiteral("Home")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(homepageCount), QString::number(others + 1));
        QCOMPARE(PageFixture::sqliteRows(rows).section(QLatin1Char('\n'), 0, 0), HomepagePlaces::lampIn(2, 3));
    }

    // The colour light's room rows and a homepage tile of its first channel
    // (lower id, light id of its own): the page shows the room of the room
    // rows; "N/A" takes those away and leaves the tile.
    void colourLightBesideHomepageTile()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,brightness,fade,rgb,room_id) values(600,50,2,'Tile',1,2,1,'strip_on',77,3,1,0),"
            "(601,44,2,'Strip',1,2,1,'strip_on',60,2,1,3),(602,44,2,'Strip',1,2,2,'strip_on',60,2,2,3),"
            "(603,44,2,'Strip',1,2,3,'strip_on',60,2,3,3),(604,44,2,'Strip',1,2,4,'strip_on',60,2,4,3)")));
        const QString all = QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,brightness,"
                                           "fade,rgb,room_id from tbl_project_light order by id");
        auto page = readPage<GeneralTemplate74>(32846);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strips")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(all), QStringLiteral("600|50|Tile|1|strip_on|77|3|1|0\n"
                                                              "601|44|Strips|1|strip_on|60|2|1|3\n"
                                                              "602|44|Strips|2|strip_on|60|2|2|3\n"
                                                              "603|44|Strips|3|strip_on|60|2|3|3\n"
                                                              "604|44|Strips|4|strip_on|60|2|4|3"));
        PageFixture::pick(page->rooms(), 0);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strips")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(all), QStringLiteral("600|50|Tile|1|strip_on|77|3|1|0"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("N/A"));
    }

    // A colour light the app editor left with some of its four rows (channel
    // 3 a dimmer of its own id beside it): a comment-only Save renames the
    // rows that stand, a room picked moves them; neither adds a part, and
    // each row keeps its id, type, rgb, light id and the app editor's
    // columns.
    void colourLightPartsKept_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QString>("moved");
        QTest::newRow("parts 1 and 3")
            << "(701,44,2,'Strip',1,2,1,'strip_on','strip_off',60,0,2,1,0,'2.0',3),"
               "(703,45,1,'Spot',1,2,3,'light_on_3','light_off_3',30,0,1,0,0,'2.0',3)"
            << "701|44|2|Strip lights|1|strip_on|60|2|1|2.0|3\n703|45|1|Strip lights|3|light_on_3|30|1|0|2.0|3"
            << "701|44|2|Strip lights|1|strip_on|60|2|1|2.0|5\n703|45|1|Strip lights|3|light_on_3|30|1|0|2.0|5";
        QTest::newRow("part 4 alone")
            << "(704,46,2,'Strip',1,2,4,'strip_on','strip_off',55,0,2,4,0,'2.0',3)"
            << "704|46|2|Strip lights|4|strip_on|55|2|4|2.0|3"
            << "704|46|2|Strip lights|4|strip_on|55|2|4|2.0|5";
    }

    void colourLightPartsKept()
    {
        QFETCH(QString, seed);
        QFETCH(QString, renamed);
        QFETCH(QString, moved);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values") + seed));
        auto page = readPage<GeneralTemplate74>(32846);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
        const QString rows = QStringLiteral("select id,light_id,light_type,light_remark,channel,icon_name_of_light_on,"
                                            "brightness,fade,rgb,version,room_id from tbl_project_light order by id");
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip lights")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), renamed);
        PageFixture::pick(page->rooms(), page->rooms()->findText(QStringLiteral("Hall")));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip lights")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), moved);
    }

    // The device's row of a channel the colour light is not (channel 40,
    // in Kitchen, a lower id) is another thing's: the page shows the room of
    // the light's parts (Hall), and a room picked moves those alone.
    void colourLightShowsItsOwnRoom()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id) "
            "values(700,30,1,'Fan',1,2,40,0,3),(701,44,2,'Strip',1,2,1,1,5),(702,44,2,'Strip',1,2,2,2,5)")));
        const QString rows = QStringLiteral("select id,light_id,light_remark,channel,room_id from tbl_project_light "
                                            "order by id");
        auto page = readPage<GeneralTemplate74>(32846);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Hall"));
        PageFixture::pick(page->rooms(), page->rooms()->findText(QStringLiteral("Kitchen")));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Strip")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("700|30|Fan|40|3\n701|44|Strip|1|3\n702|44|Strip|2|3"));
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

    // A comment whose bytes are not all text, edited and typed back to what
    // it showed, is the user's: it goes out as the code of the stand-ins it
    // shows, never as the bytes read; so after another text was saved.
    void commentSetBackSendsItsCode()
    {
        answer2024({{0x0A, hex("0af80101")}, {0x00, hex("00f8013c")}});
        const QByteArray read = hex("4c c3 28 6d") + QByteArray(16, '\0');
        device->setResponder(0xF00E, [read](const QByteArray &request) { return QByteArray(1, request.at(25)) + read; });
        device->setReply(0xF010, hex("01f8"));
        auto page = readPage<GeneralTemplate65>(32798);
        MultiListCtrl *table = page->comments()->table();
        QTableWidgetItem *comment = table->item(0, 1);
        QVERIFY(comment);
        const QString shown = comment->text();
        QStringList out;
        for (const QStringList &typed : {QStringList{"Lamp", shown}, QStringList{"Lamp"}, QStringList{shown}}) {
            QLineEdit *editor = PageFixture::openCellEditor(table, 0, 1);
            QVERIFY(editor);
            for (const QString &text : typed)
                PageFixture::typeInto(editor, text);
            device->clearRequests();
            button(page.get(), "Channel Comment")->click();
            QVERIFY(waitIdle(page.get()));
            out << sent(device);
        }
        QCOMPARE(out, (QStringList{"F010:01" + QString::fromLatin1(shown.toUtf8().toHex()) + QString(28, '0'),
                                   "F010:01" + QString::fromLatin1(QByteArray("Lamp").toHex()) + QString(32, '0'),
                                   "F010:01" + QString::fromLatin1(shown.toUtf8().toHex()) + QString(28, '0')}));
    }

    // After a good save the device holds the saved text: channel 3 read as
    // "Hall" padded with 0xFF, saved as "Hallway", then typed back to "Hall"
    // goes out as the saved text's zeros, not the first read's padding.
    void savedCommentIsTheBaseline()
    {
        device->setReply(0xA109, hex("00"));
        device->setResponder(0xF00E, [](const QByteArray &request) {
            const char channel = request.at(25);
            return QByteArray(1, channel)
                + (channel == 3 ? QByteArray("Hall") + QByteArray(16, char(0xFF)) : QByteArray("Fan").leftJustified(20, '\0'));
        });
        auto page = readPage<GeneralTemplate64>(32953);
        MultiListCtrl *table = page->comments()->table();
        QCOMPARE(PageFixture::column(table, 1).value(2), QStringLiteral("Hall"));
        QStringList out;
        for (const QString &text : {QStringLiteral("Hallway"), QStringLiteral("Hall")}) {
            QLineEdit *editor = PageFixture::openCellEditor(table, 2, 1);
            QVERIFY(editor);
            PageFixture::typeInto(editor, text);
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            device->clearRequests();
            button(page.get(), "Channel Comment")->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            out << sent(device);
        }
        QCOMPARE(out, (QStringList{"F010:03" + QString::fromLatin1(QByteArray("Hallway").toHex()) + QString(26, '0'),
                                   "F010:03" + QString::fromLatin1(QByteArray("Hall").toHex()) + QString(32, '0')}));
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
        PageFixture::pick(room, 1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(PageFixture::sqliteRows(lights),
                 QStringLiteral("1|1|Lamp|1|2|1|light_01_on|light_01_off|0|0|0|0|0||3"));
        page->comments()->channelCommentTableWidgetItemClicked(table->item(0, 1));
        PageFixture::pick(qobject_cast<QComboBox *>(table->cellWidget(0, 2)), 0);
        button(page.get(), "Channel Comment")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::sqliteRows(lights), QString());
    }

    // Only a table read whole is shown and saved: a channel whose comment
    // comes cut short leaves none of the rows before it, and the Save
    // refuses and sends nothing.
    void partialCommentReadRefusesSave_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("first") << 1;
        QTest::newRow("third") << 3;
        QTest::newRow("last") << 4;
    }

    void partialCommentReadRefusesSave()
    {
        QFETCH(int, channel);
        device->setResponder(0xF00E, [channel](const QByteArray &request) {
            return request.at(25) == channel ? QByteArray(1, char(0x77))
                                             : QByteArray(1, request.at(25)) + QByteArray("Fan") + QByteArray(17, '\0');
        });
        auto page = readPage<GeneralTemplate64>(32953);
        QCOMPARE(page->comments()->table()->rowCount(), 0);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Channel Comment")->click();
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(device->requests().isEmpty());
    }
    // The broadcast record: enable, targets, calibration 1 at byte 3, the
    // unit at 4 naming every value, calibrations 2 to 6 at 5 to 9; a
    // slider stops at its end while its label shows what came.
    void valveBroadcastShown_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QList<int>>("sliders");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("°C") << hex("01 02 03 0d 00 0a 0c 12 02 0b") << true << QStringList{"2", "3"}
                            << QList<int>{3, 0, 2, 8, -8, 1}
                            << QStringList{"3 °C", "0 °C", "2 °C", "8 °C", "-8 °C", "1 °C"};
        QTest::newRow("°F, beyond the ends") << hex("00 ff ff 00 07 1d 0a 0a 0a 12") << false
                                             << QStringList{"255", "255"} << QList<int>{-8, 8, 0, 0, 0, 8}
                                             << QStringList{"-10 °F", "19 °F", "0 °F", "0 °F", "0 °F", "8 °F"};
    }

    void valveBroadcastShown()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, enabled);
        QFETCH(QStringList, targets);
        QFETCH(QList<int>, sliders);
        QFETCH(QStringList, labels);
        answerValve("Kez V1.19");
        device->setReply(0xE0F8, reply);
        auto page = readPage<GeneralTemplate63>(32797);
        QGroupBox *box = PageFixture::group(page.get(), broadcastTitle);
        QCOMPARE(box->findChild<QCheckBox *>()->isChecked(), enabled);
        const QList<QLineEdit *> fields = PageFixture::edits(page.get(), broadcastTitle);
        QCOMPARE(fields.size(), 8);
        QCOMPARE((QStringList{fields.at(0)->text(), fields.at(1)->text()}), targets);
        QList<int> values;
        for (QSlider *slider : box->findChildren<QSlider *>())
            values << slider->value();
        QCOMPARE(values, sliders);
        QCOMPARE(labelsWith(box, QString::fromUtf8("°")), labels);
        QStringList comments;
        for (int i = 2; i < fields.size(); ++i)
            comments << fields.at(i)->text();
        QCOMPARE(comments, (QStringList{"Hall", "Den", "", "Bath", "Roof", "Loft"}));
    }

    // Job 5 sends the record (the unit as read), then the six comments
    // when they were read; fewer than six, or firmware below 1.19, and only
    // the record goes.
    void valveTemperatureSaved_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("requests");
        const QString record = QStringLiteral("E0FA:01020302010a0c12020b");
        // Twenty characters of two bytes each: the first twenty bytes go.
        QByteArray fields = QByteArray::fromHex("c3a9").repeated(10);
        for (int i = 1; i < 6; ++i)
            fields += QByteArray(valveComments[i]).leftJustified(20, '\0');
        const QString comments = QStringLiteral("201C:1b06") + QString::fromLatin1(fields.toHex());
        QTest::newRow("1.19, six comments") << QByteArray("Kez V1.19") << 6 << QStringList{record, comments};
        QTest::newRow("1.19, five comments") << QByteArray("Kez V1.19") << 5 << QStringList{record};
        QTest::newRow("1.18") << QByteArray("Kez V1.18") << 6 << QStringList{record};
    }

    void valveTemperatureSaved()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, count);
        QFETCH(QStringList, requests);
        answerValve(firmware, count);
        auto page = readPage<GeneralTemplate63>(32797);
        QGroupBox *box = PageFixture::group(page.get(), broadcastTitle);
        PageFixture::slideTo(box->findChildren<QSlider *>().first(), -8);
        QLineEdit *first = PageFixture::edits(page.get(), broadcastTitle).at(2);
        QCOMPARE(first->isVisible(), firmware != "Kez V1.18");
        PageFixture::typeInto(first, QString::fromUtf8("é").repeated(20));
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), broadcastTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), requests);
    }

    // Calibrations past the sliders' ends (245 and -10 on a -8..8 slider)
    // go back as read while their sliders are left alone; a moved slider
    // sends what it shows.
    void valveCalibrationsPastTheSliders()
    {
        answerValve("Kez V1.19");
        device->setReply(0xE0F8, hex("01 02 03 ff 00 00 0a 0a 0a 0a"));
        auto page = readPage<GeneralTemplate63>(32797);
        QGroupBox *box = PageFixture::group(page.get(), broadcastTitle);
        const QList<QSlider *> sliders = box->findChildren<QSlider *>();
        QCOMPARE(sliders.at(0)->value(), 8);
        QCOMPARE(sliders.at(1)->value(), -8);
        QCOMPARE(labelsWith(box, QString::fromUtf8("°")).mid(0, 2), (QStringList{"245 °C", "-10 °C"}));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), broadcastTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device).filter("E0FA:").value(0), QStringLiteral("E0FA:010203ff00000a0a0a0a"));
        PageFixture::slideTo(sliders.at(1), -7);
        button(page.get(), broadcastTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device).filter("E0FA:").value(1), QStringLiteral("E0FA:010203ff00030a0a0a0a"));
    }

    // A comment the device holds with bytes after its end ("Hall", a zero,
    // then 0x7f): left alone it goes back as held; typed to another text
    // and saved, then typed back to "Hall", it goes out as the code of
    // "Hall" (zeros after it, not the bytes read); after that save, left
    // alone, as those bytes again.
    void valveCommentsAsHeld()
    {
        answerValve("Kez V1.19");
        const QByteArray hall = QByteArray("Hall").leftJustified(5, '\0').leftJustified(20, '\x7f');
        device->setResponder(0x201C, [hall](const QByteArray &request) {
            if (uchar(request.at(25)) == 0x1B)
                return hex("1bf8");
            QByteArray reply = hex("1af8") + char(6) + hall;
            for (int i = 1; i < 6; ++i)
                reply += QByteArray(valveComments[i]).leftJustified(20, '\0');
            return reply;
        });
        auto page = readPage<GeneralTemplate63>(32797);
        QLineEdit *first = PageFixture::edits(page.get(), broadcastTitle).at(2);
        QCOMPARE(first->text(), QStringLiteral("Hall"));
        QByteArray others;
        for (int i = 1; i < 6; ++i)
            others += QByteArray(valveComments[i]).leftJustified(20, '\0');
        const auto commentsSaved = [&](const QString &typed) {
            if (!typed.isNull())
                PageFixture::typeInto(first, typed);
            device->clearRequests();
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), broadcastTitle)->click();
            if (!waitIdle(page.get()) || messages(said) != QStringList{"Success!"})
                return QString();
            return sent(device).filter("201C:").value(0);
        };
        const auto expected = [&](const QByteArray &comment) {
            return QStringLiteral("201C:1b06") + QString::fromLatin1((comment + others).toHex());
        };
        QCOMPARE(commentsSaved(QString()), expected(hall));
        QCOMPARE(commentsSaved(QStringLiteral("Den")), expected(QByteArray("Den").leftJustified(20, '\0')));
        const QByteArray hallCode = QByteArray("Hall").leftJustified(20, '\0');
        QCOMPARE(commentsSaved(QStringLiteral("Hall")), expected(hallCode));
        QCOMPARE(commentsSaved(QString()), expected(hallCode));
    }

    // The motors as the device has them, shown only; the mask's top bits
    // go back as 0; a time above 180 s is shown as read (200) and, untouched,
    // goes back as read.
    void valveMotors()
    {
        answerValve("Kez V1.19");
        auto page = readPage<GeneralTemplate63>(32797);
        QGroupBox *box = PageFixture::group(page.get(), motorTitle);
        QStringList checks;
        for (QCheckBox *check : box->findChildren<QCheckBox *>()) {
            checks << check->text() + (check->isChecked() ? "+" : "-");
            QVERIFY(!check->isEnabled());
        }
        QCOMPARE(checks, (QStringList{"C-1+", "C-2-", "C-3+", "C-4-", "C-5-", "C-6-"}));
        QList<int> times;
        for (QSpinBox *spin : box->findChildren<QSpinBox *>())
            times << spin->value();
        QCOMPARE(times, (QList<int>{10, 20, 200, 0, 180, 60}));
        QCOMPARE(labelsWith(box, QStringLiteral("CH")),
                 (QStringList{"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9", "CH10", "CH11", "CH12"}));
        QCOMPARE(labelsWith(box, QStringLiteral("Curtain")).last(), QStringLiteral("Curtain Position Control NO.46"));
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), motorTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), QStringList{"DC25:050a14c800b43c"});
    }

    // Motor 3's time of 200 s, past the 180 its box holds: a step or a
    // wheel turn on it lands it on 180, the nearest the box holds, and no
    // further; that goes.
    void valveMotorTimeLandsOnTheNearestAtATouch_data()
    {
        QTest::addColumn<int>("key");   // 0: a wheel turn down
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("PageDown") << int(Qt::Key_PageDown);
        QTest::newRow("wheel") << 0;
    }

    void valveMotorTimeLandsOnTheNearestAtATouch()
    {
        QFETCH(int, key);
        answerValve("Kez V1.19");
        auto page = readPage<GeneralTemplate63>(32797);
        QGroupBox *box = PageFixture::group(page.get(), motorTitle);
        QSpinBox *time = box->findChildren<QSpinBox *>().at(2);
        QCOMPARE(time->value(), 200);
        if (key) {
            PageFixture::pressSpin(time, Qt::Key(key));
        } else {
            QWheelEvent wheel(QPointF(5, 5), time->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(time, &wheel);
        }
        QCOMPARE(time->value(), 180);
        device->clearRequests();
        button(page.get(), motorTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"DC25:050a14b400b43c"});
    }

    // Job 1 reads key 100's eight commands; choosing the other key reads
    // 101's; a command that does not come ends the read and shows none of
    // the key's rows (a list not read whole).
    void valveRemoteKeys()
    {
        answerValve("Kez V1.19");
        auto page = readPage<GeneralTemplate63>(32797);
        QCOMPARE(sentOf(device, 0xDC2B), keyReads(0x64));
        auto *table = page->findChild<QTableWidget *>();
        QCOMPARE(PageFixture::column(table, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(PageFixture::column(table, 3), (QStringList{"11", "12", "13", "14", "15", "16", "17", "18"}));
        device->clearRequests();
        page->remoteKeyCombo()->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), keyReads(0x65));
        device->clearRequests();
        device->setSilentWhen(0xDC2B, [](const QByteArray &content) { return content.at(1) == 5; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Refresh Command (Time Out)!"});
        QCOMPARE(sentOf(device, 0xDC2B), keyReads(0x65, 1, 5) + keyReads(0x65, 5, 5) + keyReads(0x65, 5, 5));
        QCOMPARE(PageFixture::column(table, 0), QStringList());
    }

    // A key chosen while a job runs waits for it: the combo shows the key
    // the job reads, and the key chosen is read once the job has ended.
    void valveKeyPutBackDuringJob()
    {
        answerValve("Kez V1.19");
        auto page = readPage<GeneralTemplate63>(32797);
        device->clearRequests();
        page->refresh();
        QVERIFY(page->isThreadRunning());
        page->remoteKeyCombo()->setCurrentIndex(1);
        emit page->remoteKeyCombo()->activated(1);
        QCOMPARE(page->remoteKeyCombo()->currentIndex(), 0);
        QTRY_COMPARE(sentOf(device, 0xDC2B), keyReads(0x64) + keyReads(0x65));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->remoteKeyCombo()->currentIndex(), 1);
        QCOMPARE(page->findChild<QTableWidget *>()->rowCount(), 8);
    }

    // A remote key whose commands did not come (in a pick, or in the page's
    // read for the key shown from the start), picked again from the same
    // item, is read again and shows its commands; read well, picked again,
    // it reads nothing. The commands name their key as the target device.
    void valveKeyWhoseReadFailedIsPickedAgain_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("key");
        QTest::newRow("Value Any On Command") << 1 << 101;
        QTest::newRow("Value All Off Command, the page's read") << 0 << 100;
    }

    void valveKeyWhoseReadFailedIsPickedAgain()
    {
        QFETCH(int, item);
        QFETCH(int, key);
        answerValve("Kez V1.19");
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray asked = request.mid(25, 2);
            return asked + hex("59 01") + asked.left(1) + hex("00 64 00 00");
        });
        auto page = readPage<GeneralTemplate63>(32797);
        auto *table = page->findChild<QTableWidget *>();
        const KeyPicks::Road road{page.get(), page->remoteKeyCombo(), item, 0xDC2B, QByteArray(1, char(key)),
                                  QStringLiteral("Refresh Command (Time Out)!"),
                                  [table] { return PageFixture::column(table, 3).join(QLatin1Char(' ')); }};
        if (item == page->remoteKeyCombo()->currentIndex())
            KeyPicks::readFails(device, road, [&page] { page->refresh(); });
        else
            KeyPicks::pickFails(device, road);
        KeyPicks::pickedAgainReads(device, road, QString::number(key).append(QLatin1Char(' ')).repeated(8).trimmed());
    }

    // A double-click opens the command editor on the key shown, writing
    // 9-byte records with 0xDC2D, broadcast and UPB types offered.
    void valveEditorGetsTheKeyShown()
    {
        answerValve("Kez V1.19");
        auto page = readPage<GeneralTemplate63>(32797);
        page->remoteKeyCombo()->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        int key = 0;
        int length = 0;
        quint16 write = 0;
        bool broadcast = false;
        bool upb = false;
        int rows = 0;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            if (auto *editor = qobject_cast<EditFunctionDlg *>(QApplication::activeModalWidget())) {
                key = editor->keyNo;
                length = editor->recordLength;
                write = editor->writeOpcode;
                broadcast = editor->allowBroadcast;
                upb = editor->allowUPB;
                rows = editor->findChild<QTableWidget *>()->rowCount();
                editor->reject();
            }
        });
        auto *table = page->findChild<QTableWidget *>();
        emit table->itemDoubleClicked(table->item(2, 1));
        QCOMPARE(key, 101);
        QCOMPARE(write, quint16(0xDC2D));
        QCOMPARE(length, 9);
        QVERIFY(broadcast);
        QVERIFY(upb);
        QCOMPARE(rows, 8);
    }
};

QTEST_MAIN(TestOutputGeneralPages)
#include "tst_outputgeneralpages.moc"
