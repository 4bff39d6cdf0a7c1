// The wall-panel pages against the simulated device: the page-flag dialogs'
// records and opening rules, the GSM module's SMS page, the message pages
// with their project registration (read back with sqlite3) and the music
// pages' gates, zone address, audio rows, key commands and pictures.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "keypicks.h"
#include "messagepage.h"
#include "multilistctrl.h"
#include "musicpage.h"
#include "orvelpanelpictures.h"
#include "pageflagdialog.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "smsdialogs.h"
#include "smsmessagepage.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace BusRequests;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

// The simulated device is built on this address and init opens the loopback bus with it, so both
// ends must take it from here; a test that used another address would have no device answering it.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// The wording the message, music and SMS pages and the flag dialogs give when a save or an edit is
// refused because the data was not read. Tests compare it whole, so its missing space and its
// commas belong to the expected value.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// The rows of a query as sqlite3 prints them, one line each.
QString rows(const QString &sql)
{
    // Reading goes through a separate sqlite3 process and not through workDatabase, so the tests
    // see what reached the database file, not what an open transaction still holds. The program
    // must be on the search path. Trimming drops the last line end, which makes a query without
    // rows come back as an empty string.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    sqlite.waitForFinished(10000);
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// Rows come ordered by universal_switch_no and not by id, so a row another device holds under
// number 5 is printed before a panel's 200 and up. The id column is left out, because the tests
// that use this query look at the free universal_switch_id a new row got.
const QString switches = QStringLiteral("select universal_switch_id,remark,subnet_id,device_id,universal_switch_no,"
                                        "type,room_id from tbl_project_universal_switch order by universal_switch_no");
// Ordered by id, so a row that keeps its id keeps its place even when its room changes. The audio
// test uses that to tell a row that moved room from one that was deleted and made again.
const QString audio = QStringLiteral("select room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,"
                                     "zone_device_id from tbl_project_audio order by id");

// The length byte of the last request of operation.
int lengthOfLast(const SimDevice *device, quint16 operation)
{
    // Stays -1 when no request of the operation was sent, a value no length byte can have, so a
    // comparison then fails plainly. The loop runs on to the end and lets a later match replace an
    // earlier one.
    int length = -1;
    for (const QByteArray &datagram : device->requests()) {
        // The size is tested before operationOf looks into the datagram and before byte 16 is
        // taken. The expected values throughout are the content size plus 11: a flag record of 20
        // bytes gives 31, a message of 49 bytes gives 60, a zone address of 2 bytes gives 13.
        if (datagram.size() > 26 && operationOf(datagram) == operation)
            length = uchar(datagram.at(16));
    }
    return length;
}

// The fill most expected records are written with. The explicit '\0' matters: it gives count
// defined bytes, where a string literal would stop at its first zero.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// A text zero-filled to width bytes.
QByteArray field(const QByteArray &text, int width)
{
    // A text longer than width is cut, and qMax keeps the fill from going negative then.
    // field("AB", 16) is 41 42 and 14 zeros; a 20-byte text at width 16 gives its first 16 bytes
    // and no fill. The cut counts bytes, so it may fall inside a multi-byte character.
    return text.left(width) + zeros(qMax(0, width - text.size()));
}

// Reaches the protected widgets of a MessagePage without changing that class. A pointer to member
// named through the derived struct passes the access check but has the type of the base that
// declares the member, so it can be applied to a plain MessagePage pointer. No object of this
// struct is ever made, and no page is cast to it.
struct MessageMembers : MessagePage
{
    static ThreadTableWidget *table(MessagePage *page) { return page->*(&MessageMembers::messageTableWidget); }
    static QVector<ThreadLineEdit *> lines(MessagePage *page) { return page->*(&MessageMembers::lineEdits); }
    static ThreadComboBox *room(MessagePage *page) { return page->*(&MessageMembers::comboBoxRoom); }
    static QPushButton *save(MessagePage *page) { return page->*(&MessageMembers::pushButtonMessage); }
    static QListWidget *preview(MessagePage *page) { return page->*(&MessageMembers::listWidgetPreview); }
    static ThreadLabel *pictureName(MessagePage *page) { return page->*(&MessageMembers::labelPictureName); }
};

// The same way in as MessageMembers, for the widgets of a MusicPage. The functions hand out the
// page's own widgets, so the pointers are good only as long as the page lives.
struct MusicMembers : MusicPage
{
    static ThreadComboBox *keys(MusicPage *page) { return page->*(&MusicMembers::comboBoxRemoteKey); }
    static ThreadTableWidget *commands(MusicPage *page) { return page->*(&MusicMembers::commandTableWidget); }
    static ThreadComboBox *players(MusicPage *page) { return page->*(&MusicMembers::comboBoxAudioPlayer); }
    static ThreadLineEdit *subnet(MusicPage *page) { return page->*(&MusicMembers::lineEditSubnetId); }
    static ThreadCheckBox *control(MusicPage *page) { return page->*(&MusicMembers::checkBoxMusicControl); }
    static ThreadLineEdit *deviceId(MusicPage *page) { return page->*(&MusicMembers::lineEditDeviceId); }
    static ThreadLineEdit *zone(MusicPage *page) { return page->*(&MusicMembers::lineEditZoneNo); }
    static ThreadComboBox *room(MusicPage *page) { return page->*(&MusicMembers::comboBoxRoom); }
    static ThreadGroupBox *keySetting(MusicPage *page) { return page->*(&MusicMembers::groupBoxKeySetting); }
    static ThreadLabel *zoneLabel(MusicPage *page) { return page->*(&MusicMembers::labelZone); }
};

// Makes a dialog from its class name, so that data rows can carry plain strings. The dialog has no
// parent and belongs to the returned pointer alone. A name the table lacks gives a
// value-initialised Kind, so a new data row needs its entry here too.
std::unique_ptr<PageFlagDialog> flagDialog(const QString &name)
{
    using PageFlagDialogs::Kind;
    // This dialog is built directly, as it has no entry in the Kind table below.
    if (name == QLatin1String("OrvelPagesLockDlg"))
        return std::make_unique<OrvelPagesLockDlg>();
    const QHash<QString, Kind> kinds{{"PexaPageSettingDlg", Kind::PagesSetting},
                                     {"PexaPageShowDlg", Kind::PagesShow},
                                     {"PexaLockPageDlg", Kind::LockPages},
                                     {"PageShowTemplate0", Kind::OledPagesShow}};
    return PageFlagDialogs::make(kinds.value(name), nullptr);
}

// The page-show flags of a 9010 panel at 2.19, shown and asked to read.
std::unique_ptr<PageFlagDialog> pageShowRead()
{
    auto flags = flagDialog(QStringLiteral("PexaPageShowDlg"));
    flags->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
    flags->firmwareVersion = 2.19f;
    flags->show();
    flags->initDevice();
    return flags;
}

// Keeps the order of the boxes it is given. Called with shownOrder() it yields the order on
// screen, which is not the order of the bytes in the record.
QStringList captions(const QVector<ThreadCheckBox *> &boxes)
{
    QStringList out;
    for (const ThreadCheckBox *box : boxes)
        out << box->text();
    return out;
}

// Numbers 0 to 3 stand for the four message templates; anything else also ends in the last one, so
// a wrong number in a data row shows up only through the results it gives.
std::unique_ptr<MessagePage> messagePage(int member)
{
    switch (member) {
    case 0: return std::make_unique<MessageTemplate0>();
    case 1: return std::make_unique<MessageTemplate1>();
    case 2: return std::make_unique<MessageTemplate2>();
    default: return std::make_unique<MessageTemplate3>();
    }
}

// Message n as a panel keeps it: line i of it reads "M<n>L<i>".
QByteArray storedMessage(int n, int lines, int width)
{
    QByteArray out(1, char(n));
    for (int i = 1; i <= lines; ++i)
        out += field("M" + QByteArray::number(n) + "L" + QByteArray::number(i), width);
    return out;
}

} // namespace

// Each test drives a real page or dialog over the loopback bus against one SimDevice, then checks
// both ends: the requests the device recorded and the text, boxes or project rows that resulted.
// init and cleanup run around each data row, so device, bus and the two project tables start fresh
// every time.
class TestPanelPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // Replaces the simulated device. The old one is deleted first, because the new one takes the
    // same address and port, and its replies and recorded requests go with it. Replies set before
    // this call are therefore lost, and a helper built on it must call it before setting its own.
    void useDevice(int type, const QByteArray &version)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        // The pages ask 0xEFFD ahead of their other reads, as the expected chains show, and choose
        // their fields by the number in this text. The form is a name, " V" and the number, such
        // as "Kez V2.10".
        device->setReply(0xEFFD, version);
    }

    // Brings a page to the state most tests begin from: addressed to device 1-2, shown, and with
    // its read ended. Replies must be set before. A QVERIFY that fails in here leaves only this
    // helper, not the test that called it; the failure is recorded and the test runs on.
    template<typename Page>
    void openAndRead(Page &page, int type)
    {
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
    }

    // The record asked as cut (its index bytes) comes cut in half.
    void useGsmModule(const QByteArray &cut = QByteArray())
    {
        useDevice(32935, "Kez V1.02");
        device->setResponder(0x2024, [cut](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const QByteArray echo = content.left(2);
            // A whole phone record is 40 bytes here (2 echoed, f8, the enable byte, 16 of number,
            // 20 of name) and a whole text record 36. This answer has 13, so it is addressed
            // rightly and marked good, yet too short to be a record.
            if (!cut.isEmpty() && content == cut)
                return echo + hex("f8") + QByteArray(10, '\0');
            // The two writes, af and b1, fall to the default branch, which answers f8 and so
            // accepts them. For ae the 16 digits fill the number field with no zero after them,
            // the case where a reader must stop at the width and not look for an end mark.
            switch (uchar(content.at(0))) {
            case 0xAE: return hex("ae 00 f8") + QByteArray("1234567890123456");
            case 0xB0: return hex("b0 00 f8 01 05");
            case 0xA8: {
                const int index = content.at(1);
                // Record 1: a number cut short by 0xFF; record 2 all 0xFF; 3 enabled by 0x02.
                const QByteArray number = index == 1 ? QByteArray("555") + QByteArray(13, '\xff')
                                          : index == 2 ? QByteArray(16, '\xff') : field("0123", 16);
                // The enable byte is index % 2, so records 0 and 1 show "Disable" and "Enable",
                // except that record 3 carries 2. The page must take any value but zero as
                // enabled, not only 1; smsPageReads checks row 3 for that.
                return echo + hex("f8") + char(index == 3 ? 2 : index % 2) + number
                       + field("Person " + QByteArray::number(index), 20);
            }
            case 0xAC: return echo + hex("f8 01") + field("Text " + QByteArray::number(content.at(1)), 32);
            default: return content.left(1) + hex("00 f8");
            }
        });
    }

    // A panel keeping 16 messages of lines x width bytes, pictures 1 to 16.
    void useMessagePanel(int type, int lines, int width)
    {
        useDevice(type, "Kez V2.10");
        device->setResponder(0xA122, [lines, width](const QByteArray &request) {
            return storedMessage(contentOf(request).at(0), lines, width);
        });
        QByteArray pictures;
        // Each number takes two bytes with the high byte first, which gives 32 bytes for 16
        // pictures. Values up to 16 leave the high byte zero; messagePictures later saves 300,
        // which needs both (01 2c).
        for (int k = 1; k <= 16; ++k)
            pictures.append('\0').append(char(k));
        device->setReply(0xA150, pictures);
        device->setReply(0xA124, hex("f8"));
        device->setReply(0xA152, hex("f8"));
    }

    // Calls the page's click handler directly instead of sending a mouse event. row counts from 0,
    // so row 2 is message 3.
    static void click(MessagePage &page, int row)
    {
        page.messageTableWidgetItemClicked(MessageMembers::table(&page)->item(row, 0));
    }

    // Picks by the room's number kept as item data, not by its name or position. The tests pass -1
    // for no room, shown as "N/A".
    static void chooseRoom(MessagePage &page, int room)
    {
        ThreadComboBox *rooms = MessageMembers::room(&page);
        PageFixture::pick(rooms, rooms->findData(room));
    }

    // The spy is made just before the click, so the list holds only what this save said and
    // nothing from the read before it. Waiting for idle lets the requests and the project rewrite
    // finish before the caller checks them; a save refused on the spot returns at once with its
    // message.
    static QStringList save(MessagePage &page)
    {
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        MessageMembers::save(&page)->click();
        waitIdle(&page);
        return messages(said);
    }

    // A panel driving the zone player 5/20, zone 2, of the given kind; twelve
    // music key pictures 1 to 12.
    void useMusicPanel(int type, const QByteArray &version, int kind = 2)
    {
        useDevice(type, version);
        device->setReply(0xA126, hex("01"));
        device->setReply(0x1934, hex("05 14") + char(kind) + hex("02"));
        // The key and the command number are echoed from the request, so one responder serves all
        // the keys. The rest is one fixed command, its target the device 20 of subnet 1.
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request).left(2) + hex("59 01 14 05 50 00 00");
        });
        device->setReply(0xA146, hex("06 0001 0002 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c"));
        device->setReply(0xA128, hex("f8"));
        device->setReply(0x1936, hex("f8"));
    }

    // Number 0 gives the colour panel's page and any other number the second template. The data
    // rows use only 0 and 1.
    static std::unique_ptr<MusicPage> musicPage(int member)
    {
        if (member == 0)
            return std::make_unique<MusicTemplate0>();
        return std::make_unique<MusicTemplate1>();
    }

    // The columns of a table of music keys: the member (0 or 1), the device
    // type, the item of "Remote Key:" and the device key it names.
    static void musicKeyColumns()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("key");
    }

    // A music panel whose key commands name their key as the target
    // device (type 0x59, subnet 1), its page shown and read.
    std::unique_ptr<MusicPage> readMusicKeys(int member, int type)
    {
        // useMusicPanel installs a responder for 0xDC2B of its own, so this one has to be set
        // after it and before the page reads. Answering with the key as the target device makes
        // the commands of different keys tell apart in the table.
        useMusicPanel(type, "Kez V3.31");
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray asked = contentOf(request).left(2);
            return asked + hex("59 01") + asked.left(1) + hex("05 50 00 00");
        });
        std::unique_ptr<MusicPage> page = musicPage(member);
        openAndRead(*page, type);
        return page;
    }

    // The commands shown as their target devices; what key's eight show.
    static KeyPicks::Road musicRoad(MusicPage *page, int item, int key)
    {
        ThreadTableWidget *commands = MusicMembers::commands(page);
        return {page, MusicMembers::keys(page), item, 0xDC2B, QByteArray(1, char(key)),
                QStringLiteral("Get 1th Command (Time Out)!"),
                [commands] { return PageFixture::column(commands, 3).join(QLatin1Char(' ')); }};
    }

    // What column 3 of the command table reads when key's commands are shown, given the responder
    // of readMusicKeys: for key 10 it is "10" eight times with a space between. An empty table
    // gives an empty string, so the two cannot be confused.
    static QString keyShown(int key)
    {
        QStringList devices;
        for (int number = 1; number <= 8; ++number)
            devices << QString::number(key);
        return devices.join(QLatin1Char(' '));
    }

    // Calls the save handler itself rather than clicking a button, and like save() collects only
    // the messages of this one save.
    static QStringList saveMusic(MusicPage &page)
    {
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonMusicZoneAddress_clicked();
        waitIdle(&page);
        return messages(said);
    }

    // The audio twin of chooseRoom: the room's number, or -1 for "N/A", is looked up in the item
    // data.
    static void chooseMusicRoom(MusicPage &page, int room)
    {
        ThreadComboBox *rooms = MusicMembers::room(&page);
        PageFixture::pick(rooms, rooms->findData(room));
    }

private slots:
    // Runs once. The rooms set here, Home 0, Kitchen 3 and Hall 5, are the numbers and names the
    // registration tests expect in the combo boxes and in the rows. The prompt responder does not
    // look at what is asked and answers No.
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{0, QStringLiteral("Home")}, {3, QStringLiteral("Kitchen")},
                                           {5, QStringLiteral("Hall")}}));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::No, {}}; });
    }

    // Qt calls this before each data row of each test. The bus is opened before the device is
    // made. Both project tables are emptied, which the tests that count rows or expect the lowest
    // free id depend on.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        for (const char *table : {"tbl_project_universal_switch", "tbl_project_audio"})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(QString::fromLatin1(table))));
        // A test that installs the refuse trigger leaves it standing, so it is dropped here and
        // the next test can update again. It fires on updates only and so does not hinder the
        // deletes just above.
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        // The page-flag tests run against this default; the SMS, message and music helpers replace
        // it with the panel they need.
        useDevice(9010, "Kez V2.10");
    }

    // Runs after a failed test too. The pointer is cleared because the next useDevice deletes
    // whatever it finds there, and the sockets are closed so that init can open the bus anew.
    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // ------------------------------------------------------------ page flags

    void pageFlagLayouts_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("setting") << "PexaPageSettingDlg" << "Pages Setting Status"
                                 << QStringList{"Light Page 1", "Light Page 2", "Light Page 3", "RGB 1", "RGB 2",
                                                "AC 1", "AC 2", "Floor Heat", "SAC-A", "SAC-B", "Music-SD",
                                                "Music-FTP", "Music-FM", "Music-AUX", "TV", "Mood-E1", "Mood-E2",
                                                "Security", "Energy Meter"};
        QTest::newRow("show") << "PexaPageShowDlg" << "Pages Show Status"
                              << QStringList{"Light Page 1", "Light Page 2", "Light Page 3", "RGBW 1", "RGBW 2",
                                             "AC 1", "AC 2", "AC3~AC8", "FH1~FH2", "Music", "M1", "M2", "App",
                                             "Motor", "Security", "Zone", "Energy", "Weather", "Health"};
        QTest::newRow("lock") << "PexaLockPageDlg" << "Lock Pages Status"
                              << QStringList{"Light Page 1", "Light Page 2", "Light Page 3", "RGBW 1", "RGBW 2",
                                             "AC 1", "AC 2", "AC3~AC8", "FH1~FH2", "Music", "M1", "M2", "App",
                                             "Motor"};
        QTest::newRow("2-OLED") << "PageShowTemplate0" << "Pages Show Status"
                                << QStringList{"Light Page 1", "Light Page 2", "Motor", "AC", "Floor Heat", "Mood",
                                               "Security"};
    }

    // flagCount is compared with the captions shown, so a flag in the record without a box in the
    // layout, or the other way round, is caught. box() counts from 1, the flag's place in the
    // record after the sub-command.
    void pageFlagLayouts()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        auto flags = flagDialog(dialog);
        QCOMPARE(flags->objectName(), dialog);
        QCOMPARE(flags->windowTitle(), title);
        QCOMPARE(captions(flags->shownOrder()), shown);
        QCOMPARE(flags->flagCount(), shown.size());
        // Nothing read yet: no box takes input (what a read gives back is
        // judged in pageFlagRecords).
        for (int byte = 1; byte <= flags->flagCount(); ++byte)
            QVERIFY(!flags->box(byte)->isEnabled());
    }

    // ticked, toggle and hidden list byte numbers counted from 1. reply is the whole answer with
    // its sub-command first, saved the whole content expected back. The setting and show records
    // have 19 flags, the lock record 14 and the 2-OLED one 7, so the lengths are 20 + 11, 15 + 11
    // and 8 + 11.
    void pageFlagRecords_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("toggle");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("RGB 2 alone") << "PexaPageSettingDlg" << "Kez V2.10" << hex("21") + zeros(18) + hex("01")
                                     << QList<int>{19} << QList<int>{} << hex("21") + zeros(18) + hex("01") << 31
                                     << QList<int>{};
        // Two flags that sit far apart in the record: byte 5 is read as on and byte 19 is turned
        // on by a click. The save must hold both, which shows that the last byte is written in its
        // own place and does not push or replace byte 5.
        QTest::newRow("RGB 2 and AC 1") << "PexaPageSettingDlg" << "Kez V2.05" << hex("21 00 00 00 00 01") + zeros(14)
                                        << QList<int>{5} << QList<int>{19} << hex("21 00 00 00 00 01") + zeros(13) + hex("01")
                                        << 31 << QList<int>{};
        // At 2.00 the boxes of bytes 18 and 19 are hidden though the record still has them. They
        // arrive as 01 and must leave as 01 while byte 2 is toggled; writing hidden flags as zero
        // would switch off something the user was never shown.
        QTest::newRow("hidden at 2.00 kept") << "PexaPageSettingDlg" << "Kez V2.00" << hex("21 01") + zeros(16) + hex("01 01")
                                             << QList<int>{1, 18, 19} << QList<int>{2} << hex("21 01 01") + zeros(15) + hex("01 01")
                                             << 31 << QList<int>{18, 19};
        // A flag left as read goes back as its byte (it once went out as 1);
        // one the user turns goes out as 0 or 1.
        QTest::newRow("02 and FF are on") << "PexaPageShowDlg" << "Kez V2.19" << hex("21 02 ff") + zeros(17)
                                          << QList<int>{1, 2} << QList<int>{} << hex("21 02 ff") + zeros(17) << 31
                                          << QList<int>{};
        QTest::newRow("FF turned off, 02 kept") << "PexaPageShowDlg" << "Kez V2.19" << hex("21 02 ff") + zeros(17)
                                                << QList<int>{1, 2} << QList<int>{2} << hex("21 02 00") + zeros(17)
                                                << 31 << QList<int>{};
        // The lock dialog uses sub-command 23, where the setting and show dialogs use 21. Nothing
        // is ticked at first and the last flag, byte 14, is turned on, which checks the end of
        // this shorter record.
        QTest::newRow("lock pages") << "PexaLockPageDlg" << "Kez V2.19" << hex("23") + zeros(14) << QList<int>{}
                                    << QList<int>{14} << hex("23") + zeros(13) + hex("01") << 26 << QList<int>{};
        QTest::newRow("2-OLED") << "PageShowTemplate0" << "Kez V1.00" << hex("21 00 00 00 00 00 00 01")
                                << QList<int>{7} << QList<int>{1} << hex("21 01 00 00 00 00 00 01") << 19
                                << QList<int>{};
    }

    // Takes one record through the full round: read, show, click, save. Untouched flags must
    // survive as the bytes that were read.
    void pageFlagRecords()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, version);
        QFETCH(QByteArray, reply);
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, toggle);
        QFETCH(QByteArray, saved);
        QFETCH(int, length);
        QFETCH(QList<int>, hidden);
        device->setReply(0xA146, reply);
        device->setReply(0xA148, hex("f8"));
        auto flags = flagDialog(dialog);
        flags->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        // mid(5) steps over "Kez V", so "Kez V2.10" gives 2.10. It is set before show() and the
        // read, because which boxes are hidden depends on it: the row at 2.00 hides two that the
        // rows at 2.05 and 2.10 show.
        flags->firmwareVersion = version.mid(5).toFloat();
        flags->show();
        flags->initDevice();
        QVERIFY(waitIdle(flags.get()));
        // The read asks with the sub-command alone, the same byte the reply starts with, and
        // exactly once.
        QCOMPARE(sent(device, 0xA146), QList<QByteArray>{reply.left(1)});
        // "Light Page 1" shows what was read where it cannot be changed.
        QCOMPARE(flags->box(1)->isEnabled(), !dialog.startsWith(QLatin1String("PexaPage")));
        for (int byte = 1; byte <= flags->flagCount(); ++byte) {
            QCOMPARE(flags->box(byte)->isChecked(), ticked.contains(byte));
            QCOMPARE(flags->box(byte)->isHidden(), hidden.contains(byte));
        }
        // Ticked or cleared by the user's click.
        for (int byte : toggle)
            PageFixture::clickBox(flags->box(byte));
        // Made after the read, so only the answer to the save is counted.
        QSignalSpy said(flags.get(), &MyDialog::signalsMessage);
        flags->pushButtonOk_clicked();
        QVERIFY(waitIdle(flags.get()));
        QCOMPARE(sent(device, 0xA148), QList<QByteArray>{saved});
        QCOMPARE(lengthOfLast(device, 0xA148), length);
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // A flag held as 0xFF (the second; the first is not the user's): untouched
    // it goes back as held; ticked by the user, also twice (back to what it
    // showed) or back after a save, it goes out as the code of the tick.
    void pageFlagSetBack_data()
    {
        QTest::addColumn<QList<int>>("clicks");   // per save, the clicks on flag 2
        QTest::addColumn<QList<QByteArray>>("saved");
        QTest::newRow("untouched") << QList<int>{0} << QList<QByteArray>{hex("21 02 ff") + zeros(17)};
        QTest::newRow("ticked twice") << QList<int>{2} << QList<QByteArray>{hex("21 02 01") + zeros(17)};
        QTest::newRow("off, saved, on") << QList<int>{1, 1}
                                        << QList<QByteArray>{hex("21 02 00") + zeros(17), hex("21 02 01") + zeros(17)};
        QTest::newRow("off, saved, untouched") << QList<int>{1, 0}
                                               << QList<QByteArray>{hex("21 02 00") + zeros(17), hex("21 02 00") + zeros(17)};
    }

    // The saves run one after another on the same dialog and the device keeps its requests, so the
    // last comparison covers the contents of each save and their order. The row "off, saved,
    // untouched" shows that after a save the dialog starts from what it wrote, 00, and not from
    // the ff it first read.
    void pageFlagSetBack()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<QByteArray>, saved);
        device->setReply(0xA146, hex("21 02 ff") + zeros(17));
        device->setReply(0xA148, hex("f8"));
        auto flags = pageShowRead();
        QVERIFY(waitIdle(flags.get()));
        for (const int times : clicks) {
            for (int i = 0; i < times; ++i)
                PageFixture::clickBox(flags->box(2));
            flags->pushButtonOk_clicked();
            QVERIFY(waitIdle(flags.get()));
        }
        QCOMPARE(sent(device, 0xA148), saved);
    }

    // A flag read one byte short or unanswered: no box takes input (a real
    // click ticks none), and the Save says the flags were not read and sends
    // nothing; read whole, the boxes take input (they once stayed live over
    // a failed read).
    void pageFlagsTakeNoInputOverAFailedRead_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("read") << "" << true;
        QTest::newRow("short by one") << "short" << false;
        QTest::newRow("silent") << "silent" << false;
    }

    void pageFlagsTakeNoInputOverAFailedRead()
    {
        QFETCH(QString, failing);
        QFETCH(bool, enabled);
        // 19 flags after the sub-command.
        device->setReply(0xA146, hex("21") + zeros(failing == "short" ? 18 : 19));
        device->setReply(0xA148, hex("f8"));
        if (failing == "silent")
            device->setSilentWhen(0xA146, [](const QByteArray &) { return true; });
        auto flags = pageShowRead();
        QVERIFY(waitIdle(flags.get()));
        // The first flag is never the user's.
        for (int byte = 2; byte <= flags->flagCount(); ++byte) {
            // A click on a disabled box must leave it clear; clickBox is used and not setChecked,
            // since setChecked works on a disabled box as well and would prove nothing.
            QAbstractButton *box = flags->box(byte);
            QCOMPARE(box->isEnabled(), enabled);
            if (!enabled) {
                PageFixture::clickBox(box);
                QVERIFY(!box->isChecked());
            }
        }
        // The row that read whole ends here; what follows expects a save to be refused.
        if (enabled)
            return;
        QSignalSpy said(flags.get(), &MyDialog::signalsMessage);
        // A real mouse click on the first push button found in the dialog, where the other tests
        // call the handler directly. The refusal is thus checked by the path a user takes.
        QTest::mouseClick(flags->findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(waitIdle(flags.get()));
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QVERIFY(sent(device, 0xA148).isEmpty());
    }

    // A short reply is no record: the save that would write zeros is refused.
    void pageFlagFailures()
    {
        device->setReply(0xA146, hex("21 01 01"));
        PexaPageSettingDlg flags;
        flags.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        flags.firmwareVersion = 2.10f;
        QSignalSpy said(&flags, &MyDialog::signalsMessage);
        flags.initDevice();
        QVERIFY(waitIdle(&flags));
        QCOMPARE(messages(said), QStringList{"Failed To Get Pages Setting Status!"});
        QVERIFY(!flags.box(2)->isChecked());
        // Ticked from code, since the test is about the save. Even with a choice on screen nothing
        // may be sent: the flags the user did not touch were never read, and there is nothing to
        // fill their bytes with.
        flags.box(3)->setChecked(true);
        said.clear();
        flags.pushButtonOk_clicked();
        QVERIFY(waitIdle(&flags));
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(sent(device, 0xA148).isEmpty());

        // A refused save keeps the user's choice.
        device->setReply(0xA146, hex("21") + zeros(19));
        // Here f5 is the device's refusal and f8 its acceptance. The good read has to come first,
        // or the save would already be stopped by the not-read check and never reach the device.
        device->setReply(0xA148, hex("f5"));
        flags.refresh();
        QVERIFY(waitIdle(&flags));
        flags.box(3)->setChecked(true);
        said.clear();
        flags.pushButtonOk_clicked();
        QVERIFY(waitIdle(&flags));
        QCOMPARE(messages(said), QStringList{"Failed To Save Pages Setting Status!"});
        QVERIFY(flags.box(3)->isChecked());
    }

    // A reply for another record is not this one's answer.
    void pageFlagOtherSubCommand()
    {
        device->setReply(0xA146, hex("23") + QByteArray(19, '\x01'));
        PexaPageShowDlg flags;
        flags.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        QSignalSpy said(&flags, &MyDialog::signalsMessage);
        flags.initDevice();
        QVERIFY(waitIdle(&flags));
        QCOMPARE(messages(said), QStringList{"Get Pages Show Status (Time Out)!"});
        for (int byte = 1; byte <= 19; ++byte)
            QVERIFY(!flags.box(byte)->isChecked());
    }

    // The rows stand on both sides of each limit of the 9010: the setting dialog opens from 1.94,
    // and from 2.19 the show dialog takes its place and the lock dialog appears. Testing at the
    // exact number also catches a comparison of float with double, where 2.19f and 2.19 are not
    // equal. The kinds travel as int, which needs no metatype registration.
    void pageFlagOpening_data()
    {
        using PageFlagDialogs::Kind;
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("lock");
        QTest::newRow("9010 1.93") << 9010 << 1.93f << int(Kind::None) << int(Kind::None);
        QTest::newRow("9010 1.94") << 9010 << 1.94f << int(Kind::PagesSetting) << int(Kind::None);
        QTest::newRow("9010 2.18") << 9010 << 2.18f << int(Kind::PagesSetting) << int(Kind::None);
        QTest::newRow("9010 2.19") << 9010 << 2.19f << int(Kind::PagesShow) << int(Kind::LockPages);
        QTest::newRow("other panel") << 9011 << 1.00f << int(Kind::PagesSetting) << int(Kind::LockPages);
    }

    void pageFlagOpening()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(int, setting);
        QFETCH(int, lock);
        QCOMPARE(int(PageFlagDialogs::pagesSettingFor(type, version)), setting);
        QCOMPARE(int(PageFlagDialogs::lockPagesFor(type, version)), lock);
        QCOMPARE(int(PageFlagDialogs::oledPagesSettingFor()), int(PageFlagDialogs::Kind::OledPagesShow));
    }

    // Asks the meta-object for the class name, so it proves the kind leads to the right class and
    // that the class has its own Q_OBJECT name. Kind::None must give a null pointer, which a
    // caller has to test before opening anything.
    void pageFlagDialogClasses()
    {
        using PageFlagDialogs::Kind;
        const QList<QPair<Kind, const char *>> made{{Kind::PagesSetting, "PexaPageSettingDlg"},
                                                    {Kind::PagesShow, "PexaPageShowDlg"},
                                                    {Kind::LockPages, "PexaLockPageDlg"},
                                                    {Kind::OledPagesShow, "PageShowTemplate0"}};
        for (const auto &kind : made)
            QVERIFY(PageFlagDialogs::make(kind.first, nullptr)->inherits(kind.second));
        QVERIFY(!PageFlagDialogs::make(Kind::None, nullptr));
    }

    // ------------------------------------------------------------ SMS page

    void smsPageReads()
    {
        useGsmModule();
        MessageTemplate4 page;
        openAndRead(page, 32935);
        QCOMPARE(asked(device), (QStringList{"EFFD", "2024:AE", "2024:B0", "2024:A8", "2024:AC"}));
        QList<QByteArray> phones;
        // Indexes on the wire run from 0 to 8 for phones and 0 to 19 for texts, hence the last
        // text request ac 13. The first column of both tables shows the index plus one.
        for (int index = 0; index < 9; ++index)
            phones << hex("a8") + char(index);
        QCOMPARE(sent(device, 0x2024, hex("a8")), phones);
        QCOMPARE(sent(device, 0x2024, hex("ac")).size(), 20);
        QCOMPARE(sent(device, 0x2024, hex("ac")).last(), hex("ac 13"));
        QCOMPARE(PageFixture::edits(&page, QStringLiteral("SMS Centre NO Setting")).first()->text(),
                 QStringLiteral("1234567890123456"));
        const QList<QStringList> read = PageFixture::rows(page.phoneTable());
        QCOMPARE(read.size(), 9);
        // These rows check the odd records of useGsmModule: the number of record 1 ends at its
        // first ff and shows "555", the one of record 2 is ff throughout and shows empty, and
        // record 3 is enabled by its 02.
        QCOMPARE(read.at(0), (QStringList{"1", "Disable", "0123", "Person 0"}));
        QCOMPARE(read.at(1), (QStringList{"2", "Enable", "555", "Person 1"}));
        QCOMPARE(read.at(2).at(2), QString());
        QCOMPARE(read.at(3).at(1), QStringLiteral("Enable"));
        QCOMPARE(PageFixture::rows(page.contentTable()).at(19), (QStringList{"20", "Enable", "Text 19"}));

        // The number goes out whole in its 16 bytes, after the fixed 0x00.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::typeInto(PageFixture::edits(&page, QStringLiteral("SMS Centre NO Setting")).first(), QStringLiteral("123"));
        PageFixture::button(&page, QStringLiteral("SMS Centre NO Setting"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("af")), QList<QByteArray>{hex("af 00 31 32 33") + zeros(13)});
        // Two bytes of head and 16 of number make 18, plus 11 gives 29. A number sent at its typed
        // length of 3 would give 16 here.
        QCOMPARE(lengthOfLast(device, 0x2024), 29);

        // The ignore time is capped at 10 and raised to 1.
        QLineEdit *ignore = PageFixture::edits(&page, QStringLiteral("SMS Reply Setting")).first();
        // Saved first without a change, so the request repeats the 01 05 that was read; the two
        // later saves send 0a and 01.
        PageFixture::button(&page, QStringLiteral("SMS Reply Setting"))->click();
        QVERIFY(waitIdle(&page));
        PageFixture::typeInto(ignore, QStringLiteral("25"));
        // The cap works while typing: no end of editing is signalled here before the text is
        // checked. The raise to 1 comes only when editing ends, since a field must be allowed to
        // stand empty while a new number is typed, and so the loop below emits editingFinished by
        // hand.
        QCOMPARE(ignore->text(), QStringLiteral("10"));
        PageFixture::button(&page, QStringLiteral("SMS Reply Setting"))->click();
        QVERIFY(waitIdle(&page));
        // (A minus is not taken: "-3" typed shows 3.)
        const QVector<QPair<QString, QString>> typings{{"0", "1"}, {"-3", "3"}, {"", "1"}};
        for (const auto &typed : typings) {
            PageFixture::typeInto(ignore, typed.first);
            emit ignore->editingFinished();
            QCOMPARE(ignore->text(), typed.second);
        }
        PageFixture::button(&page, QStringLiteral("SMS Reply Setting"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024, hex("b1")), (QList<QByteArray>{hex("b1 00 01 05"), hex("b1 00 01 0a"),
                                                                    hex("b1 00 01 01")}));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!", "Success!"}));
    }

    // A list stopped at its k-th record (silent, or its record cut short)
    // shows none of its rows, not the k-1 before; a list that came whole
    // before it stays. Nothing may be edited until a read brings both whole.
    void smsPageStopsAtARecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("phones");
        const QString phoneLate = QStringLiteral("Get %1th SMS Phone NO Information (Time Out)!");
        const QString phoneFailed = QStringLiteral("Failed To Get %1th SMS Phone NO Information!");
        const QString textLate = QStringLiteral("Get %1th SMS Content Information (Time Out)!");
        const QString textFailed = QStringLiteral("Failed To Get %1th SMS Content Information!");
        QTest::newRow("phone 1 silent") << hex("a8 00") << true << phoneLate.arg(1) << 0;
        QTest::newRow("phone 4 silent") << hex("a8 03") << true << phoneLate.arg(4) << 0;
        QTest::newRow("phone 9 cut short") << hex("a8 08") << false << phoneFailed.arg(9) << 0;
        QTest::newRow("text 2 cut short") << hex("ac 01") << false << textFailed.arg(2) << 9;
        QTest::newRow("text 20 silent") << hex("ac 13") << true << textLate.arg(20) << 9;
    }

    // Silence and a cut record take different roads in the page, one to the "(Time Out)" message
    // and one to "Failed To Get", but must end in the same state. Only the first failure is said,
    // which shows that the read does not go on after it.
    void smsPageStopsAtARecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, silent);
        QFETCH(QString, failure);
        QFETCH(int, phones);
        // For a silent row the module is made to answer in full and the silence is laid over it
        // for that one record; for a cut row the record itself is passed in.
        useGsmModule(silent ? QByteArray() : record);
        if (silent)
            device->setSilentWhen(0x2024, [record](const QByteArray &content) { return content == record; });
        MessageTemplate4 page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        openAndRead(page, 32935);
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(page.phoneTable()->rowCount(), phones);
        QCOMPARE(page.contentTable()->rowCount(), 0);
        said.clear();
        PageFixture::button(&page, QStringLiteral("SMS Centre NO Setting"))->click();
        PageFixture::button(&page, QStringLiteral("SMS Reply Setting"))->click();
        QStringList refused{notRead, notRead};
        // The double-click needs an item, and the phone table has one only when the phone list
        // came whole. In that case the rows can be seen, yet editing them is still refused because
        // the text list is missing.
        if (phones > 0) {
            page.phoneNOTableWidgetItemDoubleClicked(page.phoneTable()->item(0, 0));
            refused << notRead;
        }
        QCOMPARE(messages(said), refused);
        QVERIFY(sent(device, 0x2024, hex("af")).isEmpty());
        QVERIFY(sent(device, 0x2024, hex("b1")).isEmpty());

        // Read whole again, both lists show.
        useGsmModule();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.phoneTable()->rowCount(), 9);
        QCOMPARE(page.contentTable()->rowCount(), 20);
    }

    // A double-click anywhere hands the dialog the whole table.
    void smsPageOpensItsDialogs()
    {
        useGsmModule();
        MessageTemplate4 page;
        openAndRead(page, 32935);
        QObject context;
        int phoneRows = -1;
        // The handler blocks in the dialog's own event loop, so the check is queued before the
        // call and runs once the dialog is up. reject() then lets the handler return. phoneRows
        // starts at -1, so a dialog that never opens fails the comparison; context drops the timer
        // if the test leaves early.
        QTimer::singleShot(0, &context, [&phoneRows] {
            if (auto *dialog = qobject_cast<SMSPhoneNODlg *>(QApplication::activeModalWidget())) {
                phoneRows = dialog->table()->rowCount();
                dialog->reject();
            }
        });
        page.phoneNOTableWidgetItemDoubleClicked(page.phoneTable()->item(5, 2));
        QCOMPARE(phoneRows, 9);
    }

    // ------------------------------------------------------------ message pages

    void messagePages_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("length");
        QTest::newRow("T0") << 0 << 9010 << 3 << 16 << QStringList{"EFFD", "A150", "A122"}
                            << hex("03 41 42") + zeros(46) << 60;
        QTest::newRow("T1") << 1 << 32812 << 3 << 16 << QStringList{"EFFD", "A122"} << hex("03 41 42") + zeros(46)
                            << 60;
        QTest::newRow("T2") << 2 << 32788 << 2 << 16 << QStringList{"EFFD", "A122"} << hex("03 41 42") + zeros(30)
                            << 44;
        QTest::newRow("T3") << 3 << 7070 << 1 << 20 << QStringList{"EFFD", "A122"} << hex("03 41 42") + zeros(18)
                            << 32;
    }

    // One read, edit and save for each of the four templates. The unchanged second save at the end
    // checks that a good save makes the written text the new stored one.
    void messagePages()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(int, lines);
        QFETCH(int, width);
        QFETCH(QStringList, chain);
        QFETCH(QByteArray, saved);
        QFETCH(int, length);
        useMessagePanel(type, lines, width);
        auto page = messagePage(member);
        openAndRead(*page, type);
        QCOMPARE(asked(device), chain);
        QList<QByteArray> numbers;
        for (int n = 1; n <= 16; ++n)
            numbers << QByteArray(1, char(n));
        QCOMPARE(sent(device, 0xA122), numbers);
        QCOMPARE(MessageMembers::table(page.get())->rowCount(), 16);
        // storedTexts counts rows from 0, so 4 is message 5. Its first and last line are enough to
        // show that the record was split at the right width.
        QCOMPARE(page->storedTexts(4).size(), lines);
        QCOMPARE(page->storedTexts(4).first(), QStringLiteral("M5L1"));
        QCOMPARE(page->storedTexts(4).last(), QStringLiteral("M5L%1").arg(lines));

        // "AB" as message 3: every other line emptied.
        if (member == 3) {
            // The last template has no line edits; its text is typed straight into column 1 of the
            // table. The other three show the current message in line edits, which must be filled
            // by a click on the row first.
            page->show();
            PageFixture::typeIntoCell(MessageMembers::table(page.get()), 2, 1, QStringLiteral("AB"));
        } else {
            QCOMPARE(page->selectedRow(), 0);
            QCOMPARE(MessageMembers::lines(page.get()).first()->text(), QStringLiteral("M1L1"));
            click(*page, 2);
            QCOMPARE(MessageMembers::lines(page.get()).last()->text(), QStringLiteral("M3L%1").arg(lines));
            page->show();
            for (ThreadLineEdit *edit : MessageMembers::lines(page.get()))
                PageFixture::typeInto(edit, QString());
            PageFixture::typeInto(MessageMembers::lines(page.get()).first(), QStringLiteral("AB"));
        }
        QCOMPARE(save(*page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA124), QList<QByteArray>{saved});
        QCOMPARE(lengthOfLast(device, 0xA124), length);
        QCOMPARE(page->storedTexts(2).first(), QStringLiteral("AB"));
        // Unchanged now: nothing goes to the panel, and the Save says so.
        QCOMPARE(save(*page), QStringList{"The data has not been changed!"});
        QCOMPARE(sent(device, 0xA124).size(), 1);
        // No room was chosen, so the saves must not have put a row into the project.
        QCOMPARE(rows(switches), QString());
    }

    // A line left as read goes back as the panel's bytes, 0xFF fill and all.
    void messageKeepsUnchangedLines()
    {
        useMessagePanel(32812, 3, 16);
        device->setResponder(0xA122, [](const QByteArray &request) {
            return contentOf(request).left(1) + QByteArray("Hello") + QByteArray(11, '\xff') + field("Two", 16)
                   + QByteArray("Three") + QByteArray(11, '\xff');
        });
        MessageTemplate1 page;
        openAndRead(page, 32812);
        QCOMPARE(MessageMembers::lines(&page).first()->text(), QStringLiteral("Hello"));
        page.show();
        // Code setting a line is no edit: nothing goes.
        MessageMembers::lines(&page).at(1)->setText(QStringLiteral("Zwei"));
        QCOMPARE(save(page), QStringList{"The data has not been changed!"});
        QVERIFY(sent(device, 0xA124).isEmpty());
        PageFixture::typeInto(MessageMembers::lines(&page).at(1), QStringLiteral("Zwei"));
        QCOMPARE(save(page), QStringList{"Success!"});
        // One line was typed, so only the 16 bytes in the middle are new: "Zwei" with zeros. The
        // record always goes out whole, 1 + 3 x 16 bytes, which is why the other two lines need
        // their read bytes kept.
        QCOMPARE(sent(device, 0xA124),
                 QList<QByteArray>{hex("01") + QByteArray("Hello") + QByteArray(11, '\xff') + field("Zwei", 16)
                                   + QByteArray("Three") + QByteArray(11, '\xff')});
        // A line typed back to what it shows still goes, as the code of its
        // text: zeros after it, not the fill read.
        PageFixture::typeInto(MessageMembers::lines(&page).at(2), QStringLiteral("Three"));
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA124).size(), 2);
        QCOMPARE(sent(device, 0xA124).last(),
                 hex("01") + QByteArray("Hello") + QByteArray(11, '\xff') + field("Zwei", 16) + field("Three", 16));
        // A line typed past its 16 bytes stops within them: it shows what goes.
        const QString e(QChar(0xE9));
        // The character takes two bytes in UTF-8, so twelve of them are 24 bytes and 8 fit into
        // 16. The limit counts bytes and not characters. mid(33) below is where the third line
        // starts: 1 number byte and two lines of 16.
        PageFixture::typeInto(MessageMembers::lines(&page).at(2), e.repeated(12));
        QCOMPARE(MessageMembers::lines(&page).at(2)->text(), e.repeated(8));
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA124).last().mid(33), e.repeated(8).toUtf8());
    }

    // Message 1's second line read as bytes no text gives again: typed away
    // and back to what it shows, it goes out as the code of that text; left
    // alone, as the bytes read, while the first line is typed anew. The
    // in-place list of the thermostat keypad likewise.
    void messageLineByTheUsersMark_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QByteArray>("written");
        // E9 opens a three-byte character in UTF-8, but zeros follow it, so the decoder shows
        // U+FFFD. Encoding that sign gives ef bf bd, three bytes in place of the one that was
        // read.
        const QByteArray cut = QByteArray("Hall\xE9").leftJustified(16, '\0');
        // The length 8 is given because the literal has a zero inside; without it the array would
        // end at "Hall" and the bytes after the zero would be lost from the test.
        const QByteArray afterNul = QByteArray("Hall\0Oak", 8).leftJustified(16, '\0');
        const QByteArray first = hex("01") + field("AB", 16);
        const QByteArray third = field("L3", 16);
        QTest::newRow("cut character, typed back")
            << 32812 << cut << QStringLiteral("Hall\uFFFD") << true
            << first + field("Hall\xEF\xBF\xBD", 16) + third;
        QTest::newRow("bytes after the NUL, typed back")
            << 32812 << afterNul << QStringLiteral("Hall") << true << first + field("Hall", 16) + third;
        QTest::newRow("cut character, left alone")
            << 32812 << cut << QStringLiteral("Hall\uFFFD") << false << first + cut + third;
        QTest::newRow("bytes after the NUL, left alone")
            << 32812 << afterNul << QStringLiteral("Hall") << false << first + afterNul + third;
        const QByteArray cut20 = QByteArray("Hall\xE9").leftJustified(20, '\0');
        const QByteArray afterNul20 = QByteArray("Hall\0Oak", 8).leftJustified(20, '\0');
        QTest::newRow("in place, cut character, typed back")
            << 7070 << cut20 << QStringLiteral("Hall\uFFFD") << true << hex("01") + field("Hall\xEF\xBF\xBD", 20);
        QTest::newRow("in place, bytes after the NUL, typed back")
            << 7070 << afterNul20 << QStringLiteral("Hall") << true << hex("01") + field("Hall", 20);
    }

    // In the forms with line edits the first line is typed anew in both cases, so there is always
    // something to save; the second line is the one judged. The in-place table has a single line,
    // so there the cell itself is typed away and back, and its data rows are all of that kind.
    void messageLineByTheUsersMark()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, held);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QByteArray, written);
        const bool inPlace = type == 7070;
        useMessagePanel(type, inPlace ? 1 : 3, inPlace ? 20 : 16);
        device->setResponder(0xA122, [held, inPlace](const QByteArray &request) {
            const QByteArray n = contentOf(request).left(1);
            return inPlace ? n + held : n + field("L1", 16) + held + field("L3", 16);
        });
        // The cast gives both branches of the conditional one common type; two unrelated class
        // pointers would not compile.
        std::unique_ptr<MessagePage> page(inPlace ? static_cast<MessagePage *>(new MessageTemplate3)
                                                  : new MessageTemplate1);
        openAndRead(*page, type);
        page->show();
        if (inPlace) {
            QCOMPARE(MessageMembers::table(page.get())->item(0, 1)->text(), shown);
            QLineEdit *cell = PageFixture::typeIntoCell(MessageMembers::table(page.get()), 0, 1, QStringLiteral("X"));
            QVERIFY(cell);
            // Through the input method: a character no key gives.
            PageFixture::typeInto(cell, shown);
        } else {
            QCOMPARE(MessageMembers::lines(page.get()).at(1)->text(), shown);
            PageFixture::typeInto(MessageMembers::lines(page.get()).first(), QStringLiteral("AB"));
            if (typedBack) {
                PageFixture::typeInto(MessageMembers::lines(page.get()).at(1), QStringLiteral("X"));
                PageFixture::typeInto(MessageMembers::lines(page.get()).at(1), shown);
            }
        }
        QCOMPARE(save(*page), QStringList{"Success!"});
        // value(0) yields an empty array when nothing was sent, so the test fails with a message
        // instead of stopping on an index. Hex with spaces makes the failing byte easy to find.
        QCOMPARE(sent(device, 0xA124).value(0).toHex(' '), written.toHex(' '));
    }

    // A message with a room is registered in the project under its text, so an empty one is
    // refused before it goes out; with no room the same message is sent as 48 zeros. The second
    // half checks the table form, where the refusal names the message: row 4 is no. 5.
    void messageWithRoomNeedsText()
    {
        useMessagePanel(32812, 3, 16);
        MessageTemplate1 lines;
        openAndRead(lines, 32812);
        chooseRoom(lines, 3);
        lines.show();
        for (ThreadLineEdit *edit : MessageMembers::lines(&lines))
            PageFixture::typeInto(edit, QString());
        QCOMPARE(save(lines), QStringList{"The message content can not be empty!"});
        // Without a room an empty message is saved.
        chooseRoom(lines, -1);
        QCOMPARE(save(lines), QStringList{"Success!"});
        // Only one request stands here after two saves, which shows that the refused one sent
        // nothing.
        QCOMPARE(sent(device, 0xA124), QList<QByteArray>{hex("01") + zeros(48)});

        useMessagePanel(7070, 1, 20);
        MessageTemplate3 table;
        openAndRead(table, 7070);
        MessageMembers::table(&table)->item(4, 1)->setText(QString());
        // The room's number is kept under Qt::UserRole in column 2, beside the name the cell
        // shows. Setting it from code stands in for a pick in the row's combo box.
        MessageMembers::table(&table)->item(4, 2)->setData(Qt::UserRole, 3);
        QCOMPARE(save(table), QStringList{"The comment of message no.5 can not be empty!"});
        QVERIFY(sent(device, 0xA124).isEmpty());
    }

    // The message rows as the app editor leaves them (ids 8 and 9, not the
    // lowest free): a Save with nothing touched leaves the table byte for
    // byte; the room changed moves the message's row alone, same id.
    void messageRowsKept()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch values(10,8,'Clear All Message',1,2,200,7,3),"
            "(11,9,'M2L1M2L2M2L3',1,2,202,7,3),(12,2,'Other',1,9,5,7,5)")));
        const QString table = QStringLiteral("select * from tbl_project_universal_switch order by id");
        const QString before = rows(table);
        useMessagePanel(32812, 3, 16);
        MessageTemplate1 page;
        openAndRead(page, 32812);
        click(page, 1);
        // The room is found by the address 1-2 and number 202, as the row's id 9 has no bearing on
        // message 2.
        QCOMPARE(MessageMembers::room(&page)->currentData().toInt(), 3);
        QCOMPARE(save(page), QStringList{"The data has not been changed!"});
        QCOMPARE(rows(table), before);
        chooseRoom(page, 5);
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(rows(table), QStringLiteral("10|8|Clear All Message|1|2|200|7|3\n"
                                             "11|9|M2L1M2L2M2L3|1|2|202|7|5\n"
                                             "12|2|Other|1|9|5|7|5"));
    }

    // Follows the rows through adding, a second message, removing and a failed statement. Id 2 is
    // already taken by another device, so the first save gives 1 to the "Clear All Message" row
    // and 3 to message 2: the lowest free ids, passing over the one in use.
    void messageRegistration()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(2,'Other',1,9,5,7,5)")));
        useMessagePanel(32812, 3, 16);
        MessageTemplate1 page;
        openAndRead(page, 32812);
        click(page, 1);
        chooseRoom(page, 3);
        QCOMPARE(save(page), QStringList{"Success!"});
        // Only the room changed, so the project is updated and the panel gets no request. The
        // remark of the new row is the message's lines joined without a separator.
        QVERIFY(sent(device, 0xA124).isEmpty());
        QCOMPARE(rows(switches), QStringLiteral("2|Other|1|9|5|7|5\n"
                                                "1|Clear All Message|1|2|200|7|3\n"
                                                "3|M2L1M2L2M2L3|1|2|202|7|3"));
        click(page, 3);
        chooseRoom(page, 5);
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(rows(switches), QStringLiteral("2|Other|1|9|5|7|5\n"
                                                "1|Clear All Message|1|2|200|7|3\n"
                                                "3|M2L1M2L2M2L3|1|2|202|7|3\n"
                                                "4|M4L1M4L2M4L3|1|2|204|7|5"));
        // Showing a message shows its room.
        click(page, 1);
        QCOMPARE(MessageMembers::room(&page)->currentData().toInt(), 3);
        chooseRoom(page, -1);
        // Without a room the row of message 2 is removed, while the "Clear All Message" row stays,
        // since message 4 is still registered.
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(rows(switches), QStringLiteral("2|Other|1|9|5|7|5\n"
                                                "1|Clear All Message|1|2|200|7|3\n"
                                                "4|M4L1M4L2M4L3|1|2|204|7|5"));

        // A statement that fails takes the whole rewrite back.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before update on "
                                                    "tbl_project_universal_switch begin select raise(abort,'no'); end")));
        click(page, 3);
        chooseRoom(page, 3);
        QCOMPARE(save(page), QStringList{"The project could not be updated!"});
        // The failing update is the one the test provoked, so its text is handed over as expected.
        // Any other failed statement would come back here and fail the comparison.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_universal_switch")), QString());
        QCOMPARE(rows(switches), QStringLiteral("2|Other|1|9|5|7|5\n"
                                                "1|Clear All Message|1|2|200|7|3\n"
                                                "4|M4L1M4L2M4L3|1|2|204|7|5"));
    }

    // Two rows of one message (rows the app editor cannot make): its Save is
    // refused before the message goes out, naming them; no row changes.
    void messageOfTwoRows()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(7,2,'Two',1,2,202,7,3),(8,3,'Two',1,2,202,7,5)")));
        const QString before = rows(switches);
        useMessagePanel(32812, 3, 16);
        MessageTemplate1 page;
        openAndRead(page, 32812);
        page.show();
        click(page, 1);
        PageFixture::typeInto(MessageMembers::lines(&page).at(0), QStringLiteral("Two"));
        chooseRoom(page, 3);
        QCOMPARE(save(page), QStringList{"Nothing was saved: the project holds tbl_project_universal_switch rows 7, 8 "
                                         "of one thing."});
        QVERIFY(sent(device, 0xA124).isEmpty());
        QCOMPARE(rows(switches), before);
    }

    // Walks through the three refusals of Apply in turn, empty preview, nothing selected, same
    // picture, and then one real change. More is pressed twice to show that the list is not filled
    // a second time.
    void messagePictures()
    {
        useMessagePanel(9010, 3, 16);
        MessageTemplate0 page;
        openAndRead(page, 9010);
        QCOMPARE(MessageMembers::pictureName(&page)->text(), QStringLiteral("001.gif"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonApply_clicked();
        QListWidget *preview = MessageMembers::preview(&page);
        page.pushButtonMore_clicked();
        // 000 to 372 without 049 and 088 to 099; 512 and above are not offered.
        QCOMPARE(preview->count(), 360);
        QVERIFY(preview->findItems(QStringLiteral("372.gif"), Qt::MatchExactly).size() == 1);
        QVERIFY(preview->findItems(QStringLiteral("512.gif"), Qt::MatchExactly).isEmpty());
        page.pushButtonMore_clicked();
        QCOMPARE(preview->count(), 360);
        page.pushButtonApply_clicked();
        preview->setCurrentItem(preview->findItems(QStringLiteral("001.gif"), Qt::MatchExactly).first());
        page.pushButtonApply_clicked();
        QCOMPARE(messages(said), (QStringList{"Thre preview list can not be empty,please clicked the button named more...!",
                                              "Please select one item in the preview!",
                                              "The picture has not been changed!"}));
        QVERIFY(sent(device, 0xA152).isEmpty());

        said.clear();
        click(page, 2);
        preview->setCurrentItem(preview->findItems(QStringLiteral("300.gif"), Qt::MatchExactly).first());
        page.pushButtonApply_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The 16 picture numbers go out together even when one changes: 32 bytes, length 43. 300
        // is 012c and stands third, for message 3; the other fifteen repeat what was read.
        QCOMPARE(sent(device, 0xA152), QList<QByteArray>{hex("0001 0002 012c 0004 0005 0006 0007 0008 0009 000a 000b "
                                                             "000c 000d 000e 000f 0010")});
        QCOMPARE(lengthOfLast(device, 0xA152), 43);
        QCOMPARE(MessageMembers::pictureName(&page)->text(), QStringLiteral("300.gif"));
        QCOMPARE(page.pictures().at(2), 300);
    }

    // A refusal ends the save of all rows: the rows before it are saved and registered.
    void messageTableSaveStops()
    {
        useMessagePanel(7070, 1, 20);
        device->setResponder(0xA124, [](const QByteArray &request) {
            return contentOf(request).at(0) == 3 ? hex("f5") : hex("f8");
        });
        MessageTemplate3 page;
        openAndRead(page, 7070);
        QCOMPARE(PageFixture::rows(MessageMembers::table(&page)).at(0), (QStringList{"1", "M1L1", "N/A"}));
        auto *table = static_cast<MultiListCtrl *>(MessageMembers::table(&page));
        // Typing into a cell opens the row's editors, so the room's combo box in column 2 exists
        // only after typeIntoCell; hence the QVERIFY on the cast.
        for (int row = 0; row < 4; ++row) {
            PageFixture::typeIntoCell(table, row, 1, QStringLiteral("New %1").arg(row + 1));
            auto *rooms = qobject_cast<QComboBox *>(table->cellWidget(row, 2));
            QVERIFY(rooms);
            PageFixture::pick(rooms, rooms->findData(3));
        }
        QCOMPARE(save(page), QStringList{"Failed To Save Message!"});
        QCOMPARE(sent(device, 0xA124), (QList<QByteArray>{hex("01") + field("New 1", 20), hex("02") + field("New 2", 20),
                                                         hex("03") + field("New 3", 20)}));
        QCOMPARE(rows(switches), QStringLiteral("1|Clear All Message|1|2|200|7|3\n"
                                                "2|New 1|1|2|201|7|3\n"
                                                "3|New 2|1|2|202|7|3"));
        QCOMPARE(page.storedTexts(2).first(), QStringLiteral("M3L1"));
        // The next save starts again with message 3.
        device->setResponder(0xA124, [](const QByteArray &) { return hex("f8"); });
        device->clearRequests();
        // Only 3 and 4 go out, as 1 and 2 are now equal to what the panel holds. The project ends
        // with five rows, four messages and "Clear All Message".
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA124), (QList<QByteArray>{hex("03") + field("New 3", 20), hex("04") + field("New 4", 20)}));
        QCOMPARE(rows(QStringLiteral("select count(*) from tbl_project_universal_switch")), QStringLiteral("5"));
    }

    // The message table's rows as the app editor leaves them (a remark that
    // is not the message's text): an untouched Save leaves them byte for
    // byte; the text typed changes the remark alone.
    void messageTableRowsKept()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch values(10,8,'Clear All Message',1,2,200,7,3),"
            "(11,9,'Hall',1,2,202,7,3)")));
        const QString table = QStringLiteral("select * from tbl_project_universal_switch order by id");
        const QString before = rows(table);
        useMessagePanel(7070, 1, 20);
        MessageTemplate3 page;
        openAndRead(page, 7070);
        auto *cells = static_cast<MultiListCtrl *>(MessageMembers::table(&page));
        QCOMPARE(PageFixture::rows(cells).at(1), (QStringList{"2", "M2L1", "Kitchen"}));
        QCOMPARE(save(page), QStringList{"The data has not been changed!"});
        QVERIFY(sent(device, 0xA124).isEmpty());
        QCOMPARE(rows(table), before);
        PageFixture::typeIntoCell(cells, 1, 1, QStringLiteral("Stair"));
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(rows(table), QStringLiteral("10|8|Clear All Message|1|2|200|7|3\n"
                                             "11|9|Stair|1|2|202|7|3"));
    }

    // A row's room editor sets the room the save registers.
    void messageTableRoomEditor()
    {
        useMessagePanel(7070, 1, 20);
        MessageTemplate3 page;
        openAndRead(page, 7070);
        auto *table = static_cast<MultiListCtrl *>(MessageMembers::table(&page));
        page.messageTableWidgetItemClicked(table->item(1, 0));
        QCOMPARE(table->editingRow(), 1);
        QCOMPARE(table->comboCurrentText(2), QStringLiteral("N/A"));
        auto *rooms = qobject_cast<QComboBox *>(table->cellWidget(1, 2));
        QVERIFY(rooms);
        PageFixture::pick(rooms, rooms->findText(QStringLiteral("Hall")));
        QCOMPARE(save(page), QStringList{"Success!"});
        QCOMPARE(PageFixture::rows(table).at(1), (QStringList{"2", "M2L1", "Hall"}));
        QCOMPARE(rows(switches), QStringLiteral("1|Clear All Message|1|2|200|7|5\n"
                                                "2|M2L1|1|2|202|7|5"));
    }

    // ------------------------------------------------------------ music pages

    void musicGates_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("shownKind");
        QTest::addColumn<QString>("said");   // the kind said as read, no item current
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("length");
        // The panel reports a zone amplifier: a list without one says "3",
        // no item current, and the kind left untouched goes back as the
        // panel's byte.
        QTest::newRow("T0 1.90") << 0 << 9010 << QByteArray("Kez V1.90") << 2 << -1 << "" << false << hex("05 14")
                                 << 13;
        QTest::newRow("T0 2.00") << 0 << 9010 << QByteArray("Kez V2.00") << 2 << -1 << "3" << true << hex("05 14 03")
                                 << 14;
        QTest::newRow("T0 3.10") << 0 << 9010 << QByteArray("Kez V3.10") << 3 << -1 << "3" << true
                                 << hex("05 14 03 02") << 15;
        QTest::newRow("T0 3.31") << 0 << 9010 << QByteArray("Kez V3.31") << 4 << 3 << "" << true << hex("05 14 03 02")
                                 << 15;
        QTest::newRow("T1 32812 2.00") << 1 << 32812 << QByteArray("Kez V2.00") << 2 << -1 << "3" << true
                                       << hex("05 14 03") << 14;
        QTest::newRow("T1 32812 2.10") << 1 << 32812 << QByteArray("Kez V2.10") << 3 << -1 << "3" << true
                                       << hex("05 14 03 02") << 15;
        QTest::newRow("T1 32812 2.20") << 1 << 32812 << QByteArray("Kez V2.20") << 4 << 3 << "" << true
                                       << hex("05 14 03 02") << 15;
        QTest::newRow("T1 32918") << 1 << 32918 << QByteArray("Kez V1.00") << 3 << -1 << "3" << true
                                  << hex("05 14 03 02") << 15;
    }

    // Checks that list, placeholder, key pictures and save format agree for one panel and
    // firmware. Below the picture limit the group is hidden and the pictures are not even asked
    // for.
    void musicGates()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, version);
        QFETCH(int, offered);
        QFETCH(int, shownKind);
        QFETCH(QString, said);
        QFETCH(bool, pictures);
        QFETCH(QByteArray, saved);
        QFETCH(int, length);
        useMusicPanel(type, version, 3);
        std::unique_ptr<MusicPage> page = musicPage(member);
        openAndRead(*page, type);
        QCOMPARE(MusicMembers::players(page.get())->count(), offered);
        for (int kind = 0; kind < offered; ++kind)
            QCOMPARE(MusicMembers::players(page.get())->itemText(kind), MusicPage::kindName(kind));
        QCOMPARE(MusicMembers::players(page.get())->currentIndex(), shownKind);
        QCOMPARE(MusicMembers::players(page.get())->placeholderText(), said);
        QCOMPARE(!MusicMembers::keySetting(page.get())->isHidden(), pictures);
        QCOMPARE(sent(device, 0xA146).size(), pictures ? 1 : 0);
        QCOMPARE(page->pictures().size(), pictures ? 12 : 0);
        QCOMPARE(MusicMembers::commands(page.get())->rowCount(), 8);
        // Nothing was touched, so the save must repeat the enable byte and the address as read,
        // including a kind the list cannot show. No room was chosen, and the audio table stays
        // empty.
        QCOMPARE(saveMusic(*page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA128), QList<QByteArray>{hex("01")});
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{saved});
        QCOMPARE(lengthOfLast(device, 0x1936), length);
        QCOMPARE(rows(audio), QString());
    }

    // A kind byte no item names (7) is said as read, no item current: the
    // untouched Save and one after a Tab pass send it back; a kind picked
    // goes as picked.
    void musicKindAsRead_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::newRow("T0") << 0 << 9010;
        QTest::newRow("T1") << 1 << 32918;
    }

    void musicKindAsRead()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        useMusicPanel(type, "Kez V3.31", 7);
        std::unique_ptr<MusicPage> page = musicPage(member);
        openAndRead(*page, type);
        ThreadComboBox *players = MusicMembers::players(page.get());
        QCOMPARE(players->currentIndex(), -1);
        QCOMPARE(players->placeholderText(), QStringLiteral("7"));
        QCOMPARE(saveMusic(*page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{hex("05 14 07 02")});
        device->clearRequests();
        // Moving the focus in and out is no choice. A combo box that settled on its first item on
        // the way would turn the 7 into 0 without the user having asked for it.
        players->setFocus();
        QTest::keyClick(players, Qt::Key_Tab);
        QCOMPARE(players->currentIndex(), -1);
        QCOMPARE(saveMusic(*page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{hex("05 14 07 02")});
        device->clearRequests();
        // A pick is the only thing that replaces the byte: 07 becomes 00 while address and zone
        // stay as read.
        PageFixture::pick(players, 0);
        QCOMPARE(players->currentText(), MusicPage::kindName(0));
        QCOMPARE(saveMusic(*page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{hex("05 14 00 02")});
    }

    // The remote's enable byte held as 5A shows ticked: untouched it goes
    // back as held; ticked twice by the user it goes out as the tick's code.
    void musicHeldControl_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("untouched") << 0 << hex("5a");
        QTest::newRow("ticked twice") << 2 << hex("01");
        QTest::newRow("unticked") << 1 << hex("00");
    }

    void musicHeldControl()
    {
        QFETCH(int, clicks);
        QFETCH(QByteArray, status);
        useMusicPanel(9010, "Kez V3.31");
        device->setReply(0xA126, hex("5a"));
        MusicTemplate0 page;
        openAndRead(page, 9010);
        QVERIFY(MusicMembers::control(&page)->isChecked());
        for (int i = 0; i < clicks; ++i)
            PageFixture::clickBox(MusicMembers::control(&page));
        QCOMPARE(saveMusic(page), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA128), QList<QByteArray>{status});
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{hex("05 14 02 02")});
    }

    // The zone address read one byte short or silent: the fields stand empty
    // and take no input, and the Save says why it cannot go.
    void musicSaveOverAFailedZoneRead_data()
    {
        QTest::addColumn<QByteArray>("reply");   // empty: silent
        QTest::newRow("one byte short") << hex("05 14 02");
        QTest::newRow("silent") << QByteArray();
    }

    void musicSaveOverAFailedZoneRead()
    {
        QFETCH(QByteArray, reply);
        useMusicPanel(32918, "Kez V3.31");
        if (reply.isEmpty())
            device->setBehaviour(0x1934, SimDevice::Behaviour::Silent);
        else
            device->setReply(0x1934, reply);
        MusicTemplate1 page;
        openAndRead(page, 32918);
        QCOMPARE(MusicMembers::subnet(&page)->text(), QString());
        QVERIFY(!MusicMembers::subnet(&page)->isEnabled());
        device->clearRequests();
        QCOMPARE(saveMusic(page), QStringList{notRead});
        // Both halves of the save are counted together, as neither the enable byte nor the address
        // may go out when the address is unknown.
        QCOMPARE(sent(device, 0xA128).size() + sent(device, 0x1936).size(), 0);
    }

    // One long run over the audio table in which each save starts from the rows the one before
    // left. The three starting rows get ids 1 to 3: a player at 1-1 in the kitchen, and zones 2
    // and 3 of 5-20 in the hall. The panel drives zone 2. Steps must not be reordered without
    // working out the expected rows again.
    void musicAudioRows()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,"
            "zone_device_id) values(3,1,1,0,0,0,0),(5,0,0,2,2,5,20),(5,0,0,2,3,5,20)")));
        useMusicPanel(9010, "Kez V3.31");
        MusicTemplate0 page;
        openAndRead(page, 9010);
        // The zone row registered in Hall is found by address and zone.
        QCOMPARE(MusicMembers::room(&page)->currentData().toInt(), 5);
        QVERIFY(!MusicMembers::zoneLabel(&page)->isHidden());
        // Gives the kitchen's row values in columns the zone's own row leaves empty. If the save
        // relabelled that row instead of moving the zone's, the 4 and the 1 would show up under
        // room 3 in the check below.
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_audio set music_num=4,status=1 where id=1")));
        chooseMusicRoom(page, 3);
        QCOMPARE(saveMusic(page), (QStringList{"1-1 gave up the room Kitchen.", "Success!"}));
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{hex("05 14 02 02")});
        // The kitchen plays one source: the zone's own row (id 2) takes the
        // room and leaves the hall; the matrix's row there (id 1, its app
        // editor's columns) goes and is named, never relabelled as the
        // zone's; the hall's other zone stays.
        QCOMPARE(rows(audio), QStringLiteral("3|0|0|2|2|5|20\n5|0|0|2|3|5|20"));
        QCOMPARE(rows(QStringLiteral("select id,music_num,status from tbl_project_audio where room_id=3")),
                 QStringLiteral("2||"));

        // The matrix by its address, with no row of its own, gets a new one
        // in the hall, and the hall's zone row goes (its id taken anew).
        PageFixture::pick(MusicMembers::players(&page), 1);
        QVERIFY(MusicMembers::zoneLabel(&page)->isHidden());
        chooseMusicRoom(page, 5);
        QCOMPARE(saveMusic(page), (QStringList{"Zone 3 of 5-20 gave up the room Hall.", "Success!"}));
        QCOMPARE(rows(audio), QStringLiteral("3|0|0|2|2|5|20\n5|5|20|0|0|0|0"));
        QCOMPARE(rows(QStringLiteral("select id from tbl_project_audio where room_id=5")), QStringLiteral("3"));
        // "N/A" only removes.
        chooseMusicRoom(page, -1);
        QCOMPARE(saveMusic(page), QStringList{"Success!"});
        QCOMPARE(rows(audio), QStringLiteral("3|0|0|2|2|5|20"));
        // A room no player holds gets a new row with the starting values.
        chooseMusicRoom(page, 5);
        QCOMPARE(saveMusic(page), QStringList{"Success!"});
        QCOMPARE(rows(QStringLiteral("select music_num,file_num,status,volume,audio_type,version,nuvo_ip,arylic_name,"
                                     "arylic_type,arylic_local,arylic_version,arylic_mac,arylic_ip from "
                                     "tbl_project_audio where room_id=5")),
                 QStringLiteral("0|0|0|0|0||||0||||"));
        chooseMusicRoom(page, -1);
        QCOMPARE(saveMusic(page), QStringList{"Success!"});
        QCOMPARE(rows(audio), QStringLiteral("3|0|0|2|2|5|20"));

        // A plain player, a refused address and a failing statement leave the table.
        MusicMembers::players(&page)->QComboBox::setCurrentIndex(0);
        QCOMPARE(saveMusic(page), QStringList{"Success!"});
        MusicMembers::players(&page)->QComboBox::setCurrentIndex(2);
        chooseMusicRoom(page, 5);
        // The device refuses the address, so the save ends before the project is touched. The
        // answer is then set back to f8, and the next failure can only come from the trigger.
        device->setReply(0x1936, hex("f5"));
        QCOMPARE(saveMusic(page), QStringList{"Failed To Save Music Zone Address!"});
        device->setReply(0x1936, hex("f8"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before update on tbl_project_audio begin select raise(abort,'no'); end")));
        QCOMPARE(saveMusic(page), QStringList{"The project could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_audio")), QString());
        QCOMPARE(rows(audio), QStringLiteral("3|0|0|2|2|5|20"));

        // An audio player's address is 1 to 255, a zone 1 to 4.
        MusicMembers::subnet(&page)->setText(QStringLiteral("300"));
        QCOMPARE(MusicMembers::subnet(&page)->text(), QStringLiteral("255"));
        MusicMembers::zone(&page)->setText(QStringLiteral("7"));
        QCOMPARE(MusicMembers::zone(&page)->text(), QStringLiteral("4"));
        MusicMembers::deviceId(&page)->setText(QStringLiteral("0"));
        emit MusicMembers::deviceId(&page)->editingFinished();
        QCOMPARE(MusicMembers::deviceId(&page)->text(), QStringLiteral("1"));
        MusicMembers::deviceId(&page)->setText(QString());
        QCOMPARE(saveMusic(page), QStringList{"Please input subnet id and device id!"});
    }

    // First and last item of each list. On the first template items 0 to 11 are keys 8 to 19, on
    // the second items 0 to 5 are keys 1 to 6.
    void musicKeys_data()
    {
        musicKeyColumns();
        QTest::newRow("A/V1 of T0") << 0 << 9010 << 0 << 8;
        QTest::newRow("A/V12 of T0") << 0 << 9010 << 11 << 19;
        QTest::newRow("A/V1 of T1") << 1 << 32918 << 0 << 1;
        QTest::newRow("A/V6 of T1") << 1 << 32918 << 5 << 6;
    }

    void musicKeys()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, key);
        useMusicPanel(type, "Kez V3.31");
        std::unique_ptr<MusicPage> page = musicPage(member);
        openAndRead(*page, type);
        QCOMPARE(MusicMembers::keys(page.get())->count(), member == 0 ? 12 : 6);
        device->clearRequests();
        // The requests of the page's own read were cleared just before, so what is recorded now
        // comes from this change of item alone.
        MusicMembers::keys(page.get())->QComboBox::setCurrentIndex(item);
        QVERIFY(waitIdle(page.get()));
        QList<QByteArray> commands;
        for (int number = 1; number <= 8; ++number)
            commands << QByteArray(1, char(key)) + char(number);
        // Item 0 is current already, and setting the same index changes nothing, so no read is
        // expected. For the others the eight commands must be asked in order as key and number,
        // for example 13 01 to 13 08 for key 19.
        if (item > 0)
            QCOMPARE(sent(device, 0xDC2B), commands);
        QCOMPARE(PageFixture::rows(MusicMembers::commands(page.get())).at(7).first(), QStringLiteral("8"));
    }

    // A remote key picked: its commands read and shown, or nothing of them
    // when the device stays silent, and what the pick does next (the keys
    // A/V1.. are device keys 8.. on the colour panel, 1.. on the others).
    void musicKeyWhoseReadFailedIsPickedAgain_data()
    {
        musicKeyColumns();
        QTest::newRow("T0 A/V3") << 0 << 9010 << 2 << 10;
        QTest::newRow("T0 A/V12") << 0 << 9010 << 11 << 19;
        QTest::newRow("T1 A/V6") << 1 << 32918 << 5 << 6;
        // Failed in the page's own read, the key shown from the start.
        QTest::newRow("T1 A/V1") << 1 << 32918 << 0 << 1;
    }

    // A key whose commands did not come, picked again from the same item,
    // is read again and shows them; read well, picked again, reads nothing.
    void musicKeyWhoseReadFailedIsPickedAgain()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, key);
        std::unique_ptr<MusicPage> page = readMusicKeys(member, type);
        const KeyPicks::Road road = musicRoad(page.get(), item, key);
        // The key shown at the start cannot fail by being picked, as it is already current. For it
        // the page's whole read is repeated and made to fail; for the others the pick itself
        // fails. Both roads leave the key without commands, and the last check is the same.
        if (item == road.combo->currentIndex())
            KeyPicks::readFails(device, road, [&page] { page->refresh(); });
        else
            KeyPicks::pickFails(device, road);
        KeyPicks::pickedAgainReads(device, road, keyShown(key));
    }

    // A key picked while the page reads is read once the read has ended.
    void musicKeyPickedDuringTheRead_data()
    {
        musicKeyColumns();
        QTest::newRow("T0 A/V3") << 0 << 9010 << 2 << 10;
        QTest::newRow("T1 A/V6") << 1 << 32918 << 5 << 6;
    }

    void musicKeyPickedDuringTheRead()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, key);
        std::unique_ptr<MusicPage> page = readMusicKeys(member, type);
        // The page is refreshed through the function passed in and the key is picked while that
        // read is under way. The pick must neither get lost nor mix its requests into the running
        // read.
        KeyPicks::pickDuringJobIsReadAfter(device, musicRoad(page.get(), item, key), [&page] { page->refresh(); },
                                           keyShown(key));
    }

    // The row names give the reply's length byte: 06 and twelve numbers are 25 bytes, length 36;
    // 06 00 is 2 bytes, length 13. The latter holds half a number, which makes no picture. Numbers
    // are two bytes, 05dc is 1500, and names are padded to three digits but not cut to them.
    void musicKeyPictures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("L 36") << hex("06 0001 0002 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c")
                              << QStringList{"001.gif", "002.gif", "003.gif", "004.gif", "005.gif", "006.gif",
                                             "007.gif", "008.gif", "009.gif", "010.gif", "011.gif", "012.gif"};
        QTest::newRow("L 13") << hex("06 00") << QStringList{};
        QTest::newRow("wide numbers") << hex("06 0007 05dc") << QStringList{"007.gif", "1500.gif"};
    }

    void musicKeyPictures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, names);
        useMusicPanel(32812, "Kez V2.20");
        device->setReply(0xA146, reply);
        MusicTemplate1 page;
        openAndRead(page, 32812);
        QCOMPARE(sent(device, 0xA146), QList<QByteArray>{hex("06")});
        QCOMPARE(page.pictures(), names);
    }

    // The command editor offers UPB commands where the player choice is open,
    // and never the broadcast ones.
    void musicCommandEditor_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("upb");
        QTest::newRow("1.90") << QByteArray("Kez V1.90") << false;
        QTest::newRow("2.00") << QByteArray("Kez V2.00") << true;
    }

    // Opens the command editor on the first command and reads from the dialog itself what it
    // offers.
    void musicCommandEditor()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, upb);
        useMusicPanel(9010, version);
        MusicTemplate0 page;
        openAndRead(page, 9010);
        QObject context;
        QStringList types;
        int key = -1;
        // Queued before the double-click because the dialog blocks the call, as in
        // smsPageOpensItsDialogs. If it never opened, key would still be -1 and types empty, and
        // both checks would fail.
        QTimer::singleShot(0, &context, [&types, &key] {
            if (auto *dialog = qobject_cast<EditFunctionDlg *>(QApplication::activeModalWidget())) {
                types = dialog->commandTypeNames();
                key = dialog->keyNo;
                dialog->reject();
            }
        });
        page.commandTableWidgetItemDoubleClicked(MusicMembers::commands(&page)->item(0, 0));
        // The first item of the colour panel is device key 8; the editor must be given that number
        // and not the item's 0.
        QCOMPARE(key, 8);
        QVERIFY(!types.isEmpty());
        QCOMPARE(types.contains(QStringLiteral("UPB Channel")), upb);
        QVERIFY(!types.contains(QStringLiteral("Broadcast Scene")));
        QVERIFY(types.contains(QStringLiteral("Audio Player")));
    }

    // ------------------------------------------------------------ lists that stop

    // A list read one item at a time stops at the first that does not come:
    // nothing after it is asked, and none of the list shows, the rows before
    // it neither.
    void readStopsAtTheFifth_data()
    {
        QTest::addColumn<bool>("music");
        QTest::newRow("messages") << false;
        QTest::newRow("music commands") << true;
    }

    // Runs the same check on a music page and a message page. The device stays silent on one item
    // only, command 5 of key 8 or message 5, and would answer the sixth, so a page that went on
    // would show rows.
    void readStopsAtTheFifth()
    {
        QFETCH(bool, music);
        std::unique_ptr<DevicePage> page;
        ThreadTableWidget *table = nullptr;
        if (music) {
            useMusicPanel(9010, "Kez V3.31");
            device->setSilentWhen(0xDC2B, [](const QByteArray &content) { return content == hex("08 05"); });
            auto *musicPage = new MusicTemplate0;
            // The table is taken while the concrete type is known, because page holds only a
            // DevicePage afterwards. reset() hands over ownership; the raw pointers stay usable
            // while page lives.
            table = MusicMembers::commands(musicPage);
            page.reset(musicPage);
        } else {
            useMessagePanel(32812, 3, 16);
            device->setSilentWhen(0xA122, [](const QByteArray &content) { return content == hex("05"); });
            auto *lines = new MessageTemplate1;
            table = MessageMembers::table(lines);
            page.reset(lines);
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        openAndRead(*page, music ? 9010 : 32812);
        QCOMPARE(messages(said), QStringList{music ? "Get 5th Command (Time Out)!" : "Get 5th Message Content (Time Out)!"});
        QCOMPARE(table->rowCount(), 0);
        if (music) {
            // The key pictures are read after the commands, so a stopped command list means they
            // are never asked.
            QVERIFY(sent(device, 0xA146).isEmpty());
            return;
        }
        // The cast is right because the music branch has returned by here. No message may be left
        // in the line edits, and a save must be refused, as there is no stored text to compare or
        // complete a record with.
        auto *messagePage = static_cast<MessagePage *>(page.get());
        QCOMPARE(MessageMembers::lines(messagePage).first()->text(), QString());
        QCOMPARE(save(*messagePage), QStringList{notRead});
        QVERIFY(sent(device, 0xA124).isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPanelPages)
#include "tst_panelpages.moc"
