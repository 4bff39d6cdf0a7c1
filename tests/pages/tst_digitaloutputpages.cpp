// The "Digital Outputs" pages end to end against a simulated output module:
// one table of modes over every member, the order of the reads, the project
// rows a mode save leaves (read back with sqlite3), the bytes the saves send,
// and what each mode enables. The expected values are written out by hand.
#include "../devicewindow/expectedtabsets.h"
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "digitaloutputmodediagramctrl.h"
#include "digitaloutputrecords.h"
#include "digitaloutputtemplates.h"
#include "editlistctrl.h"
#include "globals.h"
#include "mainplatform.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "qtmaterialsnackbar.h"
#include "simdevice.h"
#include "testenv.h"
#include "workingschema.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
namespace Records = DigitalOutputRecords;

// Both ends of the test bus use this address: startDevice() puts the simulated module on it, and
// init() opens the loopback bus with it. Changing it in one place only would leave the pages
// asking a module that is not there.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// What a page says when a Save is pressed before its data have been read. It is compared for
// equality, so spacing and punctuation have to match the page's text to the character.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

using Factory = std::function<DigitalOutputPage *()>;

// Maps a class name to a constructor, so that a data row can name its page as a string. open()
// looks a row's name up here, and realPagesForEveryType() takes the same key set as the list of
// members that the tab sets have to cover. A name missing from the map gives an empty
// std::function, whose call throws, so a new member needs its entry here before any row can use
// it.
const QMap<QString, Factory> &factories()
{
    static const QMap<QString, Factory> all = {
        {"DigitalOutputTemplate0", [] { return new DigitalOutputTemplate0; }},
        {"DigitalOutputTemplate1", [] { return new DigitalOutputTemplate1; }},
        {"DigitalOutputTemplate2", [] { return new DigitalOutputTemplate2; }},
        {"DigitalOutputTemplate3", [] { return new DigitalOutputTemplate3; }},
        {"DigitalOutputTemplate4", [] { return new DigitalOutputTemplate4; }},
        {"DigitalOutputTemplate5", [] { return new DigitalOutputTemplate5; }},
        {"DigitalOutputTemplate6", [] { return new DigitalOutputTemplate6; }},
        {"DigitalOutputTemplate7", [] { return new DigitalOutputTemplate7; }},
        {"DigitalOutputTemplate8", [] { return new DigitalOutputTemplate8; }},
        {"DigitalOutputTemplate9", [] { return new DigitalOutputTemplate9; }},
        {"DigitalOutputTemplate10", [] { return new DigitalOutputTemplate10; }},
        {"DigitalOutputTemplate11", [] { return new DigitalOutputTemplate11; }},
        {"DigitalOutputTemplate12", [] { return new DigitalOutputTemplate12; }},
        {"DigitalOutputTemplate13", [] { return new DigitalOutputTemplate13; }},
        {"DigitalOutputTemplate14", [] { return new DigitalOutputTemplate14; }},
        {"DigitalOutputTemplate15", [] { return new DigitalOutputTemplate15; }},
        {"DigitalOutputTemplate16", [] { return new DigitalOutputTemplate16; }},
        {"DigitalOutputTemplate17", [] { return new DigitalOutputTemplate17; }},
        {"DigitalOutputTemplate18", [] { return new DigitalOutputTemplate18; }},
    };
    return all;
}

// The page as a user sees it: groups by title, the widgets inside.
QGroupBox *group(QWidget *page, const QString &title)
{
    // findChildren() searches at any depth, so a group nested in another is found as well. The
    // first one with the title wins, and groups that are hidden count too, so finding a group says
    // nothing about whether the user can see it.
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    // Null means that the page has no such group. The helpers below turn that into a null widget
    // or an empty list, which is how one test body can serve members with and without a section.
    return nullptr;
}

// The group's first push button, which works as its Save as long as no other button precedes it
// there. press() turns a null result into a failure; tests that click the result directly need a
// page that has the group.
QPushButton *saveOf(QWidget *page, const QString &title)
{
    QGroupBox *box = group(page, title);
    return box ? box->findChild<QPushButton *>() : nullptr;
}

// Null for the members without channel rows, such as DigitalOutputTemplate0 and 5. column()
// accepts that null and gives an empty list, which is why modeTable() expects {} for their numbers
// and names.
MultiListCtrl *channelTable(QWidget *page)
{
    QGroupBox *box = group(page, QStringLiteral("Mode"));
    return box ? box->findChild<MultiListCtrl *>() : nullptr;
}

// "On/Off Channel" is the title of this group and also the text of a mode option, so the table is
// looked up through the group and not through shown() or option().
MultiListCtrl *lightTable(QWidget *page)
{
    QGroupBox *box = group(page, QStringLiteral("On/Off Channel"));
    return box ? box->findChild<MultiListCtrl *>() : nullptr;
}

// Searched from the page and not from a group, as the first EditListCtrl in it. Tests whose local
// bool has the same name have to write ::hvacTable to reach this function.
EditListCtrl *hvacTable(QWidget *page)
{
    return page->findChild<EditListCtrl *>();
}

// Every spin box of the curtain section, hidden ones included, in the order findChildren() gives
// them. enablingByMode() builds its string such as "EE-" from that order, so the boxes have to
// stand in the page in the order of the curtains. Without the section the list is empty, and
// value(0) on it is a null pointer.
QList<QSpinBox *> spins(QWidget *page)
{
    QGroupBox *box = group(page, QStringLiteral("Curtain Running Time(Unit Second)"));
    return box ? box->findChildren<QSpinBox *>() : QList<QSpinBox *>();
}

// Looks among the radio buttons of the "Mode" group only, so radios of other groups, such as the
// relay's or the fan's, are not found. relaySetting() relies on that to show that its texts are no
// mode options. The group is used unchecked, so the page must have one.
QRadioButton *option(QWidget *page, const QString &text)
{
    for (QRadioButton *button : group(page, QStringLiteral("Mode"))->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A mode option or a group, by its text, as the user would find it.
bool shown(QWidget *page, const QString &text)
{
    // The option is asked first because "On/Off Channel" names both an option and a group; the
    // group's state is reported only for texts no option carries. isVisibleTo(page) asks whether
    // the widget would show if the page did, so the answer does not depend on the window being
    // mapped yet.
    if (QRadioButton *button = option(page, text))
        return button->isVisibleTo(page);
    // Reached for section titles such as the curtain times. A title the page lacks counts as not
    // shown, so a test can list it as hidden without knowing whether the section was left out or
    // merely hidden.
    QGroupBox *box = group(page, text);
    return box && box->isVisibleTo(page);
}

// Decides by the first label with exactly this text. A page without the label gives false, so
// diagrams() can ask every member for "AUX Relay:" and "CPH Time:", also those that have neither.
bool labelShown(QWidget *page, const QString &text)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label->isVisibleTo(page);
    }
    return false;
}

// Gives an empty string when no option is ticked. That is a state of its own and differs from
// "None": failedReadShowsNoMode() expects it after the mode could not be read, while a code the
// page does not list ticks "None".
QString checkedOption(QWidget *page)
{
    for (QRadioButton *button : group(page, QStringLiteral("Mode"))->findChildren<QRadioButton *>()) {
        if (button->isChecked())
            return button->text();
    }
    return QString();
}

QStringList column(QTableWidget *table, int column)
{
    // A cell without an item is added as an empty string, so the list's length still equals the
    // number of rows and a comparison also catches a row too many. The table test in the loop
    // condition is what lets callers pass a null table and get an empty list.
    QStringList texts;
    for (int row = 0; table && row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Clicks a row of a table as the user does.
void clickRow(QTableWidget *table, int row)
{
    // Emits the table's signal instead of moving a mouse, so it works on a page that is not
    // exposed. The page answers by opening the row's editors, which callers then fetch with
    // editorAt(). The row must have an item in column 0. Tests about real mouse handling use
    // PageFixture::clickCell() instead.
    emit table->itemClicked(table->item(row, 0));
}

template<typename Widget>
Widget *editorAt(QTableWidget *table, int row, int column)
{
    // Null both when the cell has no widget and when the widget is of another kind. Tests use that
    // as the answer to whether a row may hold a room (column 3) or a curtain type (column 4).
    return qobject_cast<Widget *>(table->cellWidget(row, column));
}

// A person picking an item of a combo by its text with the arrow keys; one
// already shown is left as it is.
void pickByKeys(QComboBox *combo, const QString &text)
{
    // The text has to match an item exactly. The index is the stop mark for the key loops below,
    // so a text that is not found must end the function here: with -1 the second loop would press
    // Up without ever getting there.
    const int target = combo->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    // Keys and not setCurrentIndex(), because a key press makes the combo emit activated() as a
    // user's choice does, while a change by code only emits the index change. From no selection
    // (-1) the first loop goes down to the target.
    combo->setFocus();
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Gives a channel row a comment, a room (by its text in the combo) and a
// curtain type, as a person does.
void editChannel(QTableWidget *table, int row, const QString &comment, const QString &room,
                 const QString &curtainType = QString())
{
    // The click has to come first, since the row's editors exist only after it. The comment editor
    // is expected in every row that is passed in.
    clickRow(table, row);
    PageFixture::typeInto(editorAt<QLineEdit>(table, row, 2), comment);
    // A row that can hold no room has no combo here, and the room is then ignored. That lets
    // projectRowsAfterModeSave() run this over every row of a table, with "N/A" for the rows that
    // shall have no room, without first asking what each row may hold.
    if (auto *rooms = editorAt<QComboBox>(table, row, 3))
        pickByKeys(rooms, room);
    // The type is picked only where the row has the combo and the caller named a type. In a
    // curtain mode that is the first channel of each pair: under "1Curtain/Light" row 0 takes it,
    // and rows 1 and 2 are passed over.
    if (auto *types = editorAt<QComboBox>(table, row, 4); types && !curtainType.isEmpty())
        pickByKeys(types, curtainType);
}

// The contents of the requests of an operation, in order.
QList<QByteArray> contents(SimDevice *device, quint16 operation)
{
    // Takes the requests apart by position: bytes 21 and 22 are the operation, high byte first,
    // the content starts at byte 25, and the length in byte 16 counts 11 bytes besides the
    // content. A length of 13 thus means two content bytes. Requests sent again are listed again,
    // so a comparison with a one-element list also shows that a write went out once.
    QList<QByteArray> found;
    for (const QByteArray &r : device->requests()) {
        if ((uchar(r.at(21)) << 8 | uchar(r.at(22))) == operation)
            found << r.mid(25, uchar(r.at(16)) - 11);
    }
    return found;
}

// Every request as its operation and, for the shared ones, its leading bytes.
QStringList asked(SimDevice *device)
{
    // Turns the requests into short steps such as "EFFD", "E004:101" or "2024:680e", which the
    // order tests compare as a whole. It takes the same frame positions as contents(). The
    // operation is written in upper case and the lead bytes in lower case, because toHex() gives
    // lower case; expected lists have to keep to that.
    QStringList steps;
    for (const QByteArray &r : device->requests()) {
        const int operation = uchar(r.at(21)) << 8 | uchar(r.at(22));
        const QByteArray content = r.mid(25, uchar(r.at(16)) - 11);
        QString step = QString::number(operation, 16).toUpper();
        // E004 and E006 serve every channel, so the operation alone would not tell the steps
        // apart. Their first content byte is the comment code: 101 for the first channel, 70 for
        // the fan row.
        if (operation == 0xE004 || operation == 0xE006)
            step += QLatin1Char(':') + QString::number(uchar(content.at(0)));
        else if (operation == 0x2024)
            step += QLatin1Char(':') + QString::fromLatin1(content.left(content.startsWith('\x68') ? 2 : 1).toHex());
        // A step equal to the one before it is dropped, so a request that is retried while the
        // device stays silent counts once. The same step later, after another one, is kept.
        if (steps.isEmpty() || steps.last() != step)
            steps << step;
    }
    return steps;
}

// The rows of a project table as sqlite3 prints them.
QStringList sqliteRows(const QString &file, const QString &sql)
{
    // The rows are read by the sqlite3 program from the database file and not over the
    // application's own connection, so a test sees what has really reached the file. The program
    // has to be on the search path. If it does not start or end within 20 seconds, the text
    // returned instead makes the caller's comparison fail with a readable reason.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-separator"), QStringLiteral("|"), file, sql});
    if (!sqlite.waitForFinished(20000))
        return {QStringLiteral("sqlite3 did not finish")};
    // Each row is one line with its columns separated by "|", and a NULL prints as nothing, so
    // "1|0||||5" has three empty columns. Empty lines are skipped, and a query without rows gives
    // an empty list.
    return QString::fromUtf8(sqlite.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The table's own key, id, is left out, and the rows are ordered by where the light is wired. The
// expected strings list the values in exactly this column order, so a column added here has to be
// added to each of them.
const QString lightRows = QStringLiteral(
    "select light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
    "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id from tbl_project_light "
    "order by subnet_id,device_id,channel");
// The expected curtains follow this column order. A relays curtain on channels 1 and 2 reads
// "3|3|Name0|1|2|2|1|...": id 3, type 3, its remark, address 1.2, then switch_no 2 (the opening
// channel) and switch_no_2 1 (the closing one). A motor curtain there has type 2, switch_no 1 and
// switch_no_2 0.
const QString curtainRows = QStringLiteral(
    "select curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,switch_no_3,"
    "icon_name,reverse_control,percentage,original_type,version,tuya_id,connect_stop,room_id "
    "from tbl_project_curtain order by subnet_id,device_id,switch_no");

// A channel comment as the module holds it: 20 bytes, the text first and 0xFF behind it. The text
// may take up to 20 bytes. "c101" gives four letters and sixteen 0xFF.
QByteArray comment(const char *text)
{
    QByteArray bytes(text);
    bytes.append(QByteArray(20 - bytes.size(), char(0xFF)));
    return bytes;
}

// A member with a setting of its own, as a block of the page layer.
class MemberWithOwnBlock : public DigitalOutputPage
{
public:
    // Takes the declaration of DigitalOutputTemplate17, a member with a single channel, and adds
    // one block to it. memberBlock() uses it to show that a block a member brings along works with
    // the frame's reads and saves without any code for it in the frame.
    MemberWithOwnBlock()
        : DigitalOutputPage(DigitalOutputTemplate17::declaration(), nullptr)
    {
        // Read and save share operation 0x2024 and differ in the lead byte, 48 for asking and 49
        // for writing. The flag is the first byte of the value, so a reply of 48 F8 01 is later
        // saved as 49 01. The guard ties the Save to the frame's own tables: after a read that did
        // not get them it is refused like any other Save.
        addBlock(Block(QStringLiteral("Relay On/Off Setting"),
                       {BusOperation::Reads, QStringLiteral("Get Relay On/Off Setting"), 0x2024, QByteArray(1, 0x48), 1, 0},
                       {BusOperation::Writes, QStringLiteral("Save Relay On/Off Setting"), 0x2024, QByteArray(1, 0x49), 1, 0}, 4)
                     .field(QStringLiteral("NC(Normal Close)"), Field::flag(0))
                     .guard([this] { return tablesRead(); }));
    }
};

} // namespace

// Each test runs the same course: startDevice() builds the module, mode sets what it reports,
// open() shows the page, read() lets it ask, then widgets are worked as a user would and press()
// saves. The result is checked on three sides: the messages, the bytes the module received and the
// rows in the project file. The replies built on mode, releaseList and fanReply are made when a
// request comes, so a test may change those between two reads; deviceId has to be set before
// startDevice() and open().
class TestDigitalOutputPages : public QObject
{
    Q_OBJECT

    // What a person does to the light table before Save.
    enum Gesture { Clicked, UpFromBelow, ThenAnotherRow, BlackOutChosen, ReleaseTyped, EnableChosenAgain };
    // What a person does to the page's own widgets, or the channel table, before Save.
    enum Edit { Untouched, CphTyped, AuxAwayAndBack, ModeAwayAndBack, CurtainTyped, CurtainUpDown,
                OtherCommentTyped, CommentTyped, RoomPicked };

    // init() empties these before each test and each data row. The two mood tables are among them
    // because seedAppEditorRows() fills them. tbl_online is not, as initTestCase() writes to it
    // once for the whole run.
    static constexpr const char *projectTables[] = {"tbl_project_light", "tbl_project_curtain", "tbl_project_room",
                                                    "tbl_project_mood_light_status",
                                                    "tbl_project_mood_curtain_status"};

    // The path of the project file, taken from the open database in initTestCase() and handed to
    // the sqlite3 program by sqliteRows().
    QString database;
    // Has the test object as its Qt parent, but cleanup() deletes it after every test, so that the
    // next one starts with a fresh module and no recorded requests.
    SimDevice *device = nullptr;
    // The page under test, owned here. open() replaces it, and cleanup() destroys it before the
    // module goes away. aTabSwitchLetsTheModeSaveEnd() leaves it empty, since its pages belong to
    // the device window.
    std::unique_ptr<DigitalOutputPage> page;
    // The mode byte the module reports for 0xA10D at the moment it is asked. Setting it changes
    // nothing on the page until the next read().
    int mode = 0;
    // The module's address: 1.deviceId.
    int deviceId = 2;
    // The auto-release list the module holds: count, flags, seconds.
    QByteArray releaseList = QByteArray::fromHex("03010001") + QByteArray::fromHex("0A141E");
    // The fan's setting after a power failure: same-level flag, level.
    QByteArray fanReply = QByteArray::fromHex("0164");

    // A module that answers every read; comments "c101" ... by code.
    void startDevice(int type, const QByteArray &firmware = "Kez V1.10")
    {
        // The module is given subnet 1, the current deviceId and the type, which have to agree
        // with what open() tells the page. A later setReply() or setResponder() by a test takes
        // the place of the one set here for the same operation.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, uchar(deviceId), quint16(type), this);
        device->setReply(0xEFFD, firmware);
        // A function instead of a fixed reply, so that the byte is fetched from the member at each
        // request. Tests call startDevice() first and set mode afterwards, or change it between
        // two reads.
        device->setResponder(0xA10D, [this](const QByteArray &) { return QByteArray(1, char(mode)); });
        // The reply repeats the comment code in front of the 20 comment bytes, 21 in all. The code
        // is the first content byte of the request, at position 25: a request for 102 gives 102
        // followed by "c102" and its padding.
        device->setResponder(0xE004, [](const QByteArray &request) {
            const int code = uchar(request.at(25));
            return QByteArray(1, char(code)) + comment(QByteArray("c" + QByteArray::number(code)).constData());
        });
        // Many records share operation 0x2024 and are told apart by the lead bytes of the content,
        // so a single function has to answer for all of them. A test that sets its own responder
        // here therefore has to supply every record its member reads.
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = request.mid(25, uchar(request.at(16)) - 11);
            // The fan's records have two lead bytes, 68 0E to read and 68 0F to write, and are
            // handled before the switch, which looks at one byte only and would give both the same
            // short answer.
            if (content.startsWith(QByteArray::fromHex("680E")))
                return QByteArray::fromHex("680E") + fanReply;
            if (content.startsWith(QByteArray::fromHex("680F")))
                return QByteArray::fromHex("680FF8");
            // The replies hold the lead byte, F8 and the values: 24 F8 02 0C is AUX byte 2 and a
            // CPH time of 12, two above the 10 that its field can show. Writes such as 0D, 25 and
            // 49 fall to the default, which confirms them with their lead byte and F8.
            switch (uchar(content.at(0))) {
            case 0x0C: return QByteArray::fromHex("0CF8") + releaseList;
            case 0x24: return QByteArray::fromHex("24F8020C");
            case 0x48: return QByteArray::fromHex("48F801");
            default: return QByteArray(1, content.at(0)) + QByteArray(1, char(0xF8));
            }
        });
        // Five channels in the black-out list, three in the auto-release list.
        device->setReply(0xA109, QByteArray::fromHex("0501000100002832465A64"));
        // Four running times of two bytes each: 002D is 45 s, FFFF is a time not set, 012C is 300
        // s and so past the spin box's 180, and 0000 is 0. Members with fewer curtains use the
        // first ones only.
        device->setReply(0xA112, QByteArray::fromHex("002DFFFF012C0000"));
        // The HVAC record: 005A is a protect time of 90 s, which lies between two whole minutes,
        // then 5 and 10. The cells show it as 1, 5 and 10, so an untouched save shows whether the
        // odd 30 s survive.
        device->setReply(0xE3F4, QByteArray::fromHex("005A050A"));
    }

    DigitalOutputPage *open(const QString &name, int type)
    {
        // Destroys a page opened before, builds the new one and gives it the address and type of
        // the module. It shows the page but asks nothing; that is left to read(), so a test can
        // look at the page before any data came. The pointer returned stays owned by the fixture.
        page.reset(factories().value(name)());
        page->setDeviceContext(1, deviceId, type, QStringLiteral("1-%1-Out").arg(deviceId), QStringLiteral("Out"),
                               QString());
        page->show();
        return page.get();
    }

    bool read()
    {
        // True says only that the page has come to rest, not that the data arrived: tests with a
        // silent module get true as well and look at the messages for the outcome.
        page->refresh();
        return waitIdle(page.get());
    }

    // DigitalOutputTemplate9 read with the release times 200, 255 and 7
    // (flags 01 00 05) and the black out 00 02 01 / 255 50 101: values past
    // what the editors show. Its light table, null when it is not there.
    MultiListCtrl *readPastEditors()
    {
        // The release list is 03, the flags 01 00 05, then C8 FF 07 for 200, 255 and 7 s; the
        // black out is 03, 00 02 01, then FF 32 65 for 255, 50 and 101. Flag bytes 05 and 02 are
        // neither 0 nor 1, and 200, 255 and 101 lie past the editors' limits. A save that rebuilt
        // the record from what is displayed would therefore change these bytes.
        startDevice(0x803B);
        mode = 1;
        releaseList = QByteArray::fromHex("03010005C8FF07");
        device->setReply(0xA109, QByteArray::fromHex("03000201FF3265"));
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        // The tests built on this click into cells with the mouse, so the window has to be exposed
        // and wide enough for the table's columns to lie inside it.
        page->resize(1600, 1000);
        if (!QTest::qWaitForWindowExposed(page.get()) || !read())
            return nullptr;
        MultiListCtrl *table = lightTable(page.get());
        // A table that is there but disabled counts as a failure too, as no cell of it could be
        // edited. Callers check the pointer before anything else.
        return table && table->isEnabled() ? table : nullptr;
    }

    // A member, its module's type and the mode byte it reads, as a table's columns.
    static void memberColumns()
    {
        // openRowAndRead() fetches exactly these three names. Callers add their own columns after
        // them, and each row has to stream its values in that order, name, type and code first.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
    }

    // The member of the row opened over its module in the row's mode, and read.
    bool openRowAndRead()
    {
        // QFETCH reads the current data row from any function called during a test, so the columns
        // need not be passed in. The data function must have called memberColumns().
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, code);
        startDevice(type);
        mode = code;
        open(name, type);
        // False either when the window does not show or when the page does not come to rest. As
        // with read(), true does not say that every record was answered.
        return QTest::qWaitForWindowExposed(page.get()) && read();
    }

    // A missing button fails instead of crashing. The record of requests is cleared before the
    // click, so what contents() and asked() report afterwards belongs to this save alone, and an
    // empty record shows that it sent nothing. It blocks until the save has ended; tests that need
    // to act during a save click the button themselves.
    bool press(QPushButton *button)
    {
        if (!button)
            return false;
        device->clearRequests();
        button->click();
        return waitIdle(page.get());
    }

    // Every Save of the page pressed: each refused as unread, nothing sent.
    bool everySaveRefused()
    {
        // The buttons are clicked by code, which works for those in hidden groups as well, so
        // sections that the module does not offer are tried too. All of them are clicked before
        // the page is waited for.
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        for (QPushButton *save : page->findChildren<QPushButton *>()) {
            if (save->text() == QLatin1String("Save"))
                save->click();
        }
        if (!waitIdle(page.get()))
            return false;
        const QStringList said = messages(spoken);
        // At least one Save has to speak; otherwise a page without any working Save would pass.
        // Beyond that, each message must be the refusal, and the module must have received
        // nothing.
        if (said.isEmpty() || device->requests().size() != 0)
            return false;
        for (const QString &text : said) {
            if (text != notRead)
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        // The database has to be prepared before its file name can be asked for. The row in
        // tbl_online registers a module at 1.2; 32794 is type 0x801A.
        PageFixture::prepare();
        database = workDatabase.databaseName();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(status,subnet_id,dev_id,type,info) values(1,1,2,32794,'1-2-Out')")));
    }

    void init()
    {
        // The fields are set back because QtTest runs every test and every data row on the same
        // object, and tests change them: seedModuleRows() moves the module to 1.29, and others
        // shorten the release list.
        mode = 0;
        deviceId = 2;
        releaseList = QByteArray::fromHex("03010001") + QByteArray::fromHex("0A141E");
        fanReply = QByteArray::fromHex("0164");
        // The tables are emptied before a test and not after it, so rows left by a test that
        // stopped half way do not reach the next one.
        for (const char *table : projectTables)
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from ") + QString::fromLatin1(table)));
        // The expected rows are written with these ids: a light saved in "Hall" ends in 5, one in
        // "Kitchen" in 6. Tests that seed other rooms delete these first.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_room(room_id,room_name) values(5,'Hall'),(6,'Kitchen')")));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
    }

    void cleanup()
    {
        // QtTest calls this after failed tests too. The page goes first, while the module and the
        // bus it talks to still exist, then the module, and the sockets last. init() opens the bus
        // again for the next test.
        page.reset();
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Each member opens as a real page in the window of every type whose tab
    // set names it.
    void realPagesForEveryType()
    {
        // Without this the registry would not know the page classes yet. The test goes through the
        // expected tab sets of all device types and builds each digital output page by its name,
        // as a device window does.
        registerKnownPages();
        QSet<QString> seen;
        for (const ExpectedTabSets::Set &set : ExpectedTabSets::all()) {
            for (const ExpectedTabSets::Tab &tab : set.tabs) {
                const QString name = QString::fromLatin1(tab.pageClass);
                // The tab sets name the pages of the other tabs as well; those are not the subject
                // here.
                if (!factories().contains(name))
                    continue;
                QWidget parent;
                MyDialog *made = PageRegistry::create(name, &parent);
                // The cast shows that the registry built a real page of this family and not some
                // other dialog under that name. The page is a child of parent and is deleted with
                // it at the end of each round.
                QVERIFY2(qobject_cast<DigitalOutputPage *>(made), qPrintable(name));
                QCOMPARE(made->objectName(), name);
                seen << name;
            }
        }
        // seen is a set and holds only names from factories(), so equal sizes mean that each
        // member was named by at least one tab set. A member that no device type uses any more
        // fails here.
        QCOMPARE(seen.size(), factories().size());
    }

    // A member's own block sits in the page, is read after the frame's
    // reads and saved by its own job, under the frame's data-read condition.
    void memberBlock()
    {
        startDevice(0x8153);
        page.reset(new MemberWithOwnBlock);
        page->setDeviceContext(1, 2, 0x8153, QStringLiteral("1-2-Out"), QStringLiteral("Out"), QString());
        page->show();
        QVERIFY(read());
        // The frame's reads come first and the block's own read, 2024:48, comes last. With a
        // single channel there is one comment request, 101.
        QCOMPARE(asked(device), (QStringList{"EFFD", "A10D", "E004:101", "2024:0c", "A109", "2024:48"}));
        QGroupBox *relay = group(page.get(), QStringLiteral("Relay On/Off Setting"));
        QVERIFY(relay && relay->isVisible());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Relay On/Off Setting"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The module reported the flag as 01, so the untouched save sends 49 01, and nothing else
        // with it.
        QCOMPARE(contents(device, 0x2024), QList<QByteArray>{QByteArray::fromHex("4901")});
        // With the comments unanswered the read stops before the tables, so tablesRead() no longer
        // holds. The block's Save is then refused with the page's usual text, though its own
        // record had been read well a moment before.
        device->setBehaviour(0xE004, SimDevice::Behaviour::Silent);
        QVERIFY(read());
        said.clear();
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Relay On/Off Setting"))));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(device->requests().size(), 0);
    }

    // The mode read: the option a code checks and what the rows are called
    // and may hold. Any code a member does not list checks "None".
    void modeTable_data()
    {
        // checked is the option to be ticked; numbers and names are the first two columns of the
        // channel table. roomRows and curtainRows hold row indexes, counted from 0, not channel
        // numbers: the rows with a room combo and those with a curtain type combo.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("roomRows");
        QTest::addColumn<QList<int>>("curtainRows");
        const QByteArray fw = "Kez V1.10";
        const QStringList ch3{"CH1", "CH2", "CH3"};
        const QStringList no3{"1", "2", "3"};
        const QStringList ch5{"CH1", "CH2", "CH3", "CH4", "CH5"};
        const QStringList no5{"1", "2", "3", "4", "5"};
        const QStringList no6{"1", "2", "3", "4", "5", "6"};
        const auto row = [](const char *tag, const char *name, int type, const QByteArray &firmware, int code,
                            const char *checked, const QStringList &numbers, const QStringList &names,
                            const QList<int> &rooms, const QList<int> &curtains) {
            QTest::newRow(tag) << QString::fromLatin1(name) << type << firmware << code << QString::fromLatin1(checked)
                               << numbers << names << rooms << curtains;
        };
        // DigitalOutputTemplate0 has no channel table, so all the lists are empty. Code 1 is
        // on/off for other members, but this one does not list it and ticks "None".
        row("0: 5", "DigitalOutputTemplate0", 0x802D, fw, 5, "Swamp,Desert or Wet Air Cooler", {}, {}, {}, {});
        row("0: 1", "DigitalOutputTemplate0", 0x802D, fw, 1, "None", {}, {}, {}, {});
        row("1: 0", "DigitalOutputTemplate1", 0x1770, fw, 0, "None", no3, ch3, {}, {});
        row("1: 1", "DigitalOutputTemplate1", 0x8013, fw, 1, "On/Off Channel", no3, ch3, {0, 1, 2}, {});
        row("1: 2", "DigitalOutputTemplate1", 0x1770, fw, 2, "Room Fan Thermostat(FCU)", no3,
            {"Low", "Medium", "High"}, {}, {});
        row("1: 3", "DigitalOutputTemplate1", 0x1770, fw, 3, "HVAC", no3, {"Cool", "Heat", "FAN"}, {}, {});
        // A curtain takes two channels and is edited through the first. Row 0 gets a room and a
        // curtain type, row 1, its opening channel, gets neither, and row 2 is still a light with
        // a room only.
        row("1: 4", "DigitalOutputTemplate1", 0x808F, fw, 4, "1Curtain/Light", no3,
            {"Curtain Close", "Curtain Open", "CH3"}, {0, 2}, {0});
        row("1: 9", "DigitalOutputTemplate1", 0x1770, fw, 9, "None", no3, ch3, {}, {});
        row("10: 13", "DigitalOutputTemplate10", 0x801A, fw, 13, "2Curtain/Light", no6,
            {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2", "CH5", "CH6"}, {0, 2, 4, 5},
            {0, 2});
        row("10: 15", "DigitalOutputTemplate10", 0x801A, fw, 15, "3Curtain", no6,
            {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2", "Curtain Close 3",
             "Curtain Open 3"},
            {0, 2, 4}, {0, 2, 4});
        row("10: 7", "DigitalOutputTemplate10", 0x801A, fw, 7, "None", no6, {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6"},
            {}, {});
        // The same code means different things by member: 13 is two curtains on
        // DigitalOutputTemplate10, with six channels, but is not listed for this one with five.
        row("11: 13", "DigitalOutputTemplate11", 0x801C, fw, 13, "None", no5, ch5, {}, {});
        row("11: 4", "DigitalOutputTemplate11", 0x801C, fw, 4, "1Curtain/Light", no5,
            {"Curtain Close", "Curtain Open", "CH3", "CH4", "CH5"}, {0, 2, 3, 4}, {0});
        // The fan output is an extra row at the end, with number 70 whatever the number of
        // channels. Under on/off it may hold a room (row 5); in the curtain mode of the next row
        // it may not, so 5 is missing from the room rows there.
        row("12: 1", "DigitalOutputTemplate12", 0x80D2, fw, 1, "On/Off Channel", {"1", "2", "3", "4", "5", "70"},
            ch5 + QStringList{"FAN"}, {0, 1, 2, 3, 4, 5}, {});
        row("12: 4", "DigitalOutputTemplate12", 0x814B, fw, 4, "1Curtain/Light", {"1", "2", "3", "4", "5", "70"},
            {"Curtain Close", "Curtain Open", "CH3", "CH4", "CH5", "FAN"}, {0, 2, 3, 4}, {0});
        row("12: 15", "DigitalOutputTemplate12", 0x80D2, fw, 15, "None", {"1", "2", "3", "4", "5", "70"},
            ch5 + QStringList{"FAN"}, {}, {});
        // The firmware decides how this member's channels are numbered: 1 to 3 at 1.06, 71 to 73
        // from 1.07 on. The two versions on each side of the step are tried, and the names follow
        // the numbers (CH73).
        row("13: 4 at 1.06", "DigitalOutputTemplate13", 0x80D1, "Kez V1.06", 4, "1Curtain/Light",
            {"1", "2", "3", "70"}, {"Curtain Close", "Curtain Open", "CH3", "FAN"}, {0, 2}, {0});
        row("13: 1 at 1.07", "DigitalOutputTemplate13", 0x80D1, "Kez V1.07", 1, "On/Off Channel",
            {"71", "72", "73", "70"}, {"CH71", "CH72", "CH73", "FAN"}, {0, 1, 2, 3}, {});
        row("13: 4 at 1.07", "DigitalOutputTemplate13", 0x80D1, "Kez V1.07", 4, "1Curtain/Light",
            {"71", "72", "73", "70"}, {"Curtain Close", "Curtain Open", "CH73", "FAN"}, {0, 2}, {0});
        row("14: 15", "DigitalOutputTemplate14", 0x80D0, fw, 15, "3Curtain", {"1", "2", "3", "4", "5", "6", "70"},
            {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2", "Curtain Close 3",
             "Curtain Open 3", "FAN"},
            {0, 2, 4}, {0, 2, 4});
        row("14: 20", "DigitalOutputTemplate14", 0x814A, fw, 20, "None", {"1", "2", "3", "4", "5", "6", "70"},
            {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "FAN"}, {}, {});
        row("15: 15", "DigitalOutputTemplate15", 0x8144, fw, 15, "Single Stage Room Thermostat", no3, ch3, {}, {});
        row("15: 4", "DigitalOutputTemplate15", 0x8144, fw, 4, "1Curtain/Light", no3,
            {"Curtain Close", "Curtain Open", "CH3"}, {0, 2}, {0});
        row("15: 3", "DigitalOutputTemplate15", 0x8144, fw, 3, "None", no3, ch3, {}, {});
        // Four curtains take channels 1 to 8 and leave channel 9 as a light. The heads are rows 0,
        // 2, 4 and 6, which hold both a room and a type; row 8 holds a room only.
        row("16: 20", "DigitalOutputTemplate16", 0x8150, fw, 20, "4Curtain/Light",
            {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
            {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2", "Curtain Close 3",
             "Curtain Open 3", "Curtain Close 4", "Curtain Open 4", "CH9"},
            {0, 2, 4, 6, 8}, {0, 2, 4, 6});
        row("16: 14", "DigitalOutputTemplate16", 0x8150, fw, 14, "None", {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
            {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9"}, {}, {});
        row("17: 1", "DigitalOutputTemplate17", 0x8153, fw, 1, "On/Off Channel", {"1"}, {"CH1"}, {0}, {});
        row("17: 4", "DigitalOutputTemplate17", 0x8153, fw, 4, "None", {"1"}, {"CH1"}, {}, {});
        row("18: 4", "DigitalOutputTemplate18", 0x8154, fw, 4, "1Curtain/Light", {"1", "2", "3", "4", "5", "6", "7"},
            {"Curtain Close", "Curtain Open", "CH3", "CH4", "CH5", "CH6", "CH7"}, {0, 2, 3, 4, 5, 6}, {0});
        row("2: 1", "DigitalOutputTemplate2", 0x8017, fw, 1, "On/Off Channel", {"1", "2"}, {"CH1", "CH2"}, {0, 1}, {});
        row("2: 4", "DigitalOutputTemplate2", 0x8152, fw, 4, "Curtain", {"1", "2"}, {"Curtain Close", "Curtain Open"},
            {0}, {0});
        row("2: 2", "DigitalOutputTemplate2", 0x8017, fw, 2, "None", {"1", "2"}, {"CH1", "CH2"}, {}, {});
        row("3: 4", "DigitalOutputTemplate3", 0x8018, fw, 4, "1Curtain/Light", no3,
            {"Curtain Close", "Curtain Open", "CH3"}, {0, 2}, {0});
        row("3: 1", "DigitalOutputTemplate3", 0x8093, fw, 1, "On/Off Channel", no3, ch3, {0, 1, 2}, {});
        row("3: 13", "DigitalOutputTemplate3", 0x8018, fw, 13, "None", no3, ch3, {}, {});
        row("4: 13", "DigitalOutputTemplate4", 0x8019, fw, 13, "2Curtain", {"1", "2", "3", "4"},
            {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2"}, {0, 2}, {0, 2});
        // Here 14 is one curtain beside two lights, while 13 is two curtains. Code 4, the single
        // curtain of several other members, is not known to this one and ticks "None".
        row("4: 14", "DigitalOutputTemplate4", 0x8019, fw, 14, "1Curtain/Light", {"1", "2", "3", "4"},
            {"Curtain Close", "Curtain Open", "CH3", "CH4"}, {0, 2, 3}, {0});
        row("4: 4", "DigitalOutputTemplate4", 0x8142, fw, 4, "None", {"1", "2", "3", "4"},
            {"CH1", "CH2", "CH3", "CH4"}, {}, {});
        row("5: 15", "DigitalOutputTemplate5", 0x8027, fw, 15, "Single Stage Room Thermostat", {}, {}, {}, {});
        // This member knows code 4, but offers a curtain only on some types and firmware, and
        // 0x8027 is not among them. gates_data() holds the cases where it does.
        row("5: 4 without curtains", "DigitalOutputTemplate5", 0x8027, fw, 4, "None", {}, {}, {}, {});
        row("6: 16", "DigitalOutputTemplate6", 0x8028, fw, 16, "Cooling,Heating Packaged System", {}, {}, {}, {});
        row("6: 17", "DigitalOutputTemplate6", 0x8028, fw, 17, "None", {}, {}, {}, {});
        row("8: 18", "DigitalOutputTemplate8", 0x8029, fw, 18, "Room Thermostat With 3 Fan Speeds", {}, {}, {}, {});
        row("8: 19", "DigitalOutputTemplate8", 0x8029, fw, 19, "None", {}, {}, {}, {});
        row("9: 4", "DigitalOutputTemplate9", 0x803B, fw, 4, "1Curtain/Light", no3,
            {"Curtain Close", "Curtain Open", "CH3"}, {0, 2}, {0});
        row("9: 1", "DigitalOutputTemplate9", 0x803B, fw, 1, "On/Off Channel", no3, ch3, {0, 1, 2}, {});
        row("9: 2", "DigitalOutputTemplate9", 0x803B, fw, 2, "Room Fan Thermostat(FCU)", no3, ch3, {}, {});
        row("9: 5", "DigitalOutputTemplate9", 0x803B, fw, 5, "Swamp,Desert or Wet Air Cooler", no3, ch3, {}, {});
        row("9: 3", "DigitalOutputTemplate9", 0x803B, fw, 3, "None", no3, ch3, {}, {});
    }

    void modeTable()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, code);
        QFETCH(QString, checked);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, roomRows);
        QFETCH(QList<int>, curtainRows);
        // The project has rooms but no lights or curtains in this test, so the rows show what the
        // mode alone makes of them.
        startDevice(type, firmware);
        mode = code;
        open(name, type);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(read());
        // A complete read says nothing. Any message here would mean that a record the member asks
        // for was not answered.
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(checkedOption(page.get()), checked);
        // The table is null for members without channels; column() then gives an empty list, and
        // the loop below does not run.
        MultiListCtrl *table = channelTable(page.get());
        QCOMPARE(column(table, 0), numbers);
        QCOMPARE(column(table, 1), names);
        for (int row = 0; table && row < table->rowCount(); ++row) {
            // The editors are opened row by row, and the presence of a combo is compared with the
            // expected rows in both directions, so an editor too many fails as well as one too
            // few.
            clickRow(table, row);
            QCOMPARE(bool(editorAt<QComboBox>(table, row, 3)), roomRows.contains(row));
            QCOMPARE(bool(editorAt<QComboBox>(table, row, 4)), curtainRows.contains(row));
            // A row that can hold no room also has to carry -1 as its room id, not just lack the
            // combo. The id in the item's user data is compared here because the displayed text
            // alone would not show a leftover room.
            if (!roomRows.contains(row))
                QCOMPARE(table->item(row, 3)->data(Qt::UserRole).toInt(), -1);
        }
        // A wiring diagram is shown only on the device types that have one.
        QVERIFY(!group(page.get(), QStringLiteral("Wiring Diagram")) ||
                !group(page.get(), QStringLiteral("Wiring Diagram"))->isVisible());
    }

    // Job 1 asks in the family's order and stops at the first silence.
    void readOrder_data()
    {
        // silent is the operation the module leaves unanswered, 0 for none. expected then ends
        // with that operation, and said holds the one message naming the record.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("silent");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("0") << "DigitalOutputTemplate0" << 0x802D << 0 << QStringList{"EFFD", "A10D", "E3F4"}
                           << QStringList();
        // This member has no auto-release record, so 2024:0c is missing: after the comments come
        // the black out, the HVAC times and the curtain times.
        QTest::newRow("1") << "DigitalOutputTemplate1" << 0x1770 << 0
                           << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103", "A109", "E3F4", "A112"}
                           << QStringList();
        // The fan row's comment, code 70, is asked after those of the five channels. The fan's own
        // setting, 2024:680e, is the very last read.
        QTest::newRow("12") << "DigitalOutputTemplate12" << 0x80D2 << 0
                            << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103", "E004:104",
                                           "E004:105", "E004:70", "2024:0c", "A109", "A112", "2024:680e"}
                            << QStringList();
        // The CPH record, 2024:24, is asked right after the mode and before the comments.
        QTest::newRow("15") << "DigitalOutputTemplate15" << 0x8144 << 0
                            << QStringList{"EFFD", "A10D", "2024:24", "E004:101", "E004:102", "E004:103", "2024:0c",
                                           "A109", "E3F4", "A112"}
                            << QStringList();
        QTest::newRow("17") << "DigitalOutputTemplate17" << 0x8153 << 0
                            << QStringList{"EFFD", "A10D", "E004:101", "2024:0c", "A109"} << QStringList();
        // Shows that the read goes no further than the record that failed: the curtain times and
        // the other records that would follow the black out are not asked.
        QTest::newRow("14 no black out") << "DigitalOutputTemplate14" << 0x80D0 << 0xA109
                                         << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103",
                                                        "E004:104", "E004:105", "E004:106", "E004:70", "2024:0c",
                                                        "A109"}
                                         << QStringList{"Get Black Out (Time Out)!"};
        QTest::newRow("15 no HVAC") << "DigitalOutputTemplate15" << 0x8144 << 0xE3F4
                                    << QStringList{"EFFD", "A10D", "2024:24", "E004:101", "E004:102", "E004:103",
                                                   "2024:0c", "A109", "E3F4"}
                                    << QStringList{"Get HVAC (Time Out)!"};
        // The first comment is already missing, so only code 101 is asked. The message counts the
        // comments and puts "th" behind each number, hence "1th".
        QTest::newRow("18 no comment") << "DigitalOutputTemplate18" << 0x8154 << 0xE004
                                       << QStringList{"EFFD", "A10D", "E004:101"}
                                       << QStringList{"Get 1th Comment (Time Out)!"};
        QTest::newRow("10 no mode") << "DigitalOutputTemplate10" << 0x801A << 0xA10D
                                    << QStringList{"EFFD", "A10D"} << QStringList{"Get Mode (Time Out)!"};
        QTest::newRow("2") << "DigitalOutputTemplate2" << 0x8017 << 0
                           << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "2024:0c", "A109", "A112"}
                           << QStringList();
        QTest::newRow("3") << "DigitalOutputTemplate3" << 0x8018 << 0
                           << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103", "2024:0c", "A109",
                                          "A112"}
                           << QStringList();
        QTest::newRow("4") << "DigitalOutputTemplate4" << 0x8019 << 0
                           << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103", "E004:104", "2024:0c",
                                          "A109", "A112"}
                           << QStringList();
        QTest::newRow("5") << "DigitalOutputTemplate5" << 0x8027 << 0 << QStringList{"EFFD", "A10D", "2024:24", "E3F4"}
                           << QStringList();
        QTest::newRow("6") << "DigitalOutputTemplate6" << 0x8028 << 0 << QStringList{"EFFD", "A10D", "2024:24", "E3F4"}
                           << QStringList();
        QTest::newRow("7") << "DigitalOutputTemplate7" << 0x8044 << 0 << QStringList{"EFFD", "A10D", "2024:24", "E3F4"}
                           << QStringList();
        // Operation 0x2024 carries several records; silencing it makes the first of them that this
        // member asks for fail, which is the CPH time.
        QTest::newRow("8 no CPH") << "DigitalOutputTemplate8" << 0x8029 << 0x2024
                                  << QStringList{"EFFD", "A10D", "2024:24"} << QStringList{"Get CPH Time (Time Out)!"};
        QTest::newRow("9") << "DigitalOutputTemplate9" << 0x803B << 0
                           << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103", "2024:0c", "A109", "E3F4",
                                          "A112"}
                           << QStringList();
        QTest::newRow("9 no HVAC") << "DigitalOutputTemplate9" << 0x804F << 0xE3F4
                                   << QStringList{"EFFD", "A10D", "E004:101", "E004:102", "E004:103", "2024:0c", "A109",
                                                  "E3F4"}
                                   << QStringList{"Get HVAC (Time Out)!"};
    }

    void readOrder()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, silent);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, said);
        startDevice(type);
        // Set before the page is opened, so that the very first read meets the silence and the
        // page has no older data to fall back on.
        if (silent)
            device->setBehaviour(quint16(silent), SimDevice::Behaviour::Silent);
        open(name, type);
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        QVERIFY(read());
        QCOMPARE(messages(spoken), said);
        // asked() drops repeats of the step before, so the retries of an unanswered request do not
        // lengthen the list.
        QCOMPARE(asked(device), expected);
        if (silent) {
            // What failed to read cannot be saved, from any group.
            QVERIFY(everySaveRefused());
        }
    }

    // A channel comment that comes short or not at all, after others came:
    // the channel table shows none of them, as when the first one fails, and
    // no Save sends anything.
    void cutCommentListShowsNoChannel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // The comment code of the record that fails.
        QTest::addColumn<int>("cutCode");
        QTest::addColumn<bool>("silent");
        QTest::newRow("1, 2nd short") << "DigitalOutputTemplate1" << 0x1770 << 102 << false;
        QTest::newRow("1, 3rd silent") << "DigitalOutputTemplate1" << 0x1770 << 103 << true;
        QTest::newRow("4, 4th short") << "DigitalOutputTemplate4" << 0x8019 << 104 << false;
        QTest::newRow("12, fan row short") << "DigitalOutputTemplate12" << 0x80D2 << 70 << false;
        QTest::newRow("12, fan row silent") << "DigitalOutputTemplate12" << 0x80D2 << 70 << true;
    }

    void cutCommentListShowsNoChannel()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, cutCode);
        QFETCH(bool, silent);
        // The first read is complete and fills the table. Only then is the module made to fail, so
        // the rows that have to disappear are known to have been there.
        startDevice(type);
        mode = 1;
        open(name, type);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        QVERIFY(table);
        QVERIFY(table->rowCount() > 0);
        if (silent) {
            // This hook is handed the content alone, so the comment code is its first byte. The
            // responder in the other branch is handed the whole request and finds the code at byte
            // 25.
            device->setSilentWhen(0xE004, [cutCode](const QByteArray &content) {
                return !content.isEmpty() && uchar(content.at(0)) == cutCode;
            });
        } else {
            device->setResponder(0xE004, [cutCode](const QByteArray &request) {
                const int code = uchar(request.at(25));
                // The cut reply still begins with the right code but carries only five of the 20
                // comment bytes. The page treats it like no answer, so both branches expect the
                // same message.
                const QByteArray whole = QByteArray(1, char(code))
                    + comment(QByteArray("c" + QByteArray::number(code)).constData());
                // Six bytes of the 21 the comment takes.
                return code == cutCode ? whole.left(6) : whole;
            });
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        QVERIFY(read());
        QCOMPARE(messages(said).size(), 1);
        // Only the end of the text is compared, because the number in front of it depends on which
        // comment was cut.
        QVERIFY(messages(said).first().endsWith(QLatin1String("th Comment (Time Out)!")));
        const QStringList steps = asked(device);
        QVERIFY(steps.contains(QStringLiteral("E004:101")));
        // Code 101 was asked and answered, the cut one was asked last, and nothing came after it.
        // So the table is empty not because no comment arrived, but because the list as a whole is
        // dropped.
        QCOMPARE(steps.last(), QStringLiteral("E004:%1").arg(cutCode));
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(everySaveRefused());
    }

    // The fan-coil module: a mode save with a relays curtain on channel 1 and
    // a light on channel 3; another device's light keeps its number.
    void projectRowsAfterModeSave_data()
    {
        // roomRows are the rows that are given "Hall", all others get "N/A"; curtainType is picked
        // where a row has that combo. lights and curtains are the complete tables after the save,
        // in the order of lightRows and curtainRows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("roomRows");
        QTest::addColumn<QString>("curtainType");
        QTest::addColumn<QStringList>("lights");
        QTest::addColumn<QStringList>("curtains");
        // A light of module 1.9. It has to survive each case unchanged, and since it occupies
        // light_id 1, a new light on the module under test starts with 2.
        const QString other = QStringLiteral("1|0|Other|1|9|1|light_01_on|light_01_off|0|0|0|0|0||6");
        // The device's curtain 3 and light 7 are changed in place, keeping
        // their ids and the columns the page does not edit.
        const QString curtain3 = QStringLiteral("3|3|Name0|1|2|2|1|||||||||5");
        const QString light7 = QStringLiteral("7|0|Name2|1|2|3|light_01_on|light_01_off|0|0|0|0|0||5");
        // Rows 0 and 2 get "Hall". The relays type turns curtain 3 into type 3 with switch_no 2
        // and switch_no_2 1, and light 7 on channel 3 moves from room 6 to 5. Both keep their ids.
        QTest::newRow("1: curtain relays and a light") << "DigitalOutputTemplate1" << 0x1770 << 4 << QList<int>{0, 2}
            << "Kez Relays/Shutters" << QStringList{light7, other} << QStringList{curtain3};
        // Motors need no second channel in the record, so switch_no is 1 and switch_no_2 is 0. Row
        // 2 gets "N/A" as its room, and the light it had is removed.
        QTest::newRow("1: curtain motors") << "DigitalOutputTemplate1" << 0x1770 << 4 << QList<int>{0}
            << "Motors With Position Feedback" << QStringList{other}
            << QStringList{"3|2|Name0|1|2|1|0|||||||||5"};
        // Under a mode that gives the channels no light or curtain they are
        // what the project holds: the comments typed go to those rows.
        const QString oldTyped = QStringLiteral("7|0|Name2|1|2|3|light_01_on|light_01_off|0|0|0|0|0||6");
        const QString curtainTyped = QStringLiteral("3|2|Name0|1|2|1|0|||||||||6");
        QTest::newRow("1: fan-coil keeps the rows, the comments in them") << "DigitalOutputTemplate1" << 0x1770 << 2
            << QList<int>{} << QString() << QStringList{oldTyped, other} << QStringList{curtainTyped};
        // A curtain the project holds on a channel the mode makes a light
        // is no thing the user changed: it stays as it is.
        const QString curtainKept = QStringLiteral("3|2||1|2|1|0|||||||||6");
        // Channel 3 gets no room and loses light 7. The three new lights take the free ids 2, 3
        // and 4. On this member channels 4 and 5 are saved with light_type 1, channel 2 with 0.
        QTest::newRow("11: lights on 4 and 5 are type 1") << "DigitalOutputTemplate11" << 0x801C << 1
            << QList<int>{1, 3, 4} << QString()
            << QStringList{"2|0|Name1|1|2|2|light_01_on|light_01_off|0|0|0|0|0||5",
                           "3|1|Name3|1|2|4|light_01_on|light_01_off|0|0|0|0|0||5",
                           "4|1|Name4|1|2|5|light_01_on|light_01_off|0|0|0|0|0||5", other}
            << QStringList{curtainKept};
        // The fan row, index 5, is given a room as well, but a light is written for channel 1
        // only. Light 7 on channel 3 goes, as that row is set to "N/A".
        QTest::newRow("12: the fan row gets no row") << "DigitalOutputTemplate12" << 0x80D2 << 1 << QList<int>{0, 5}
            << QString() << QStringList{"2|0|Name0|1|2|1|light_01_on|light_01_off|0|0|0|0|0||5", other}
            << QStringList{curtainKept};
        // The light on channel 3, now a curtain head, stays as the app editor left it.
        const QString old = QStringLiteral("7|0|Old|1|2|3|light_01_on|light_01_off|0|0|0|0|0||6");
        // Every head becomes a relays curtain: pair 3 and 4 is saved with switch_no 4 and
        // switch_no_2 3, the next pairs as 6 and 5, and 8 and 7. The project already has curtain
        // 3, so the new ones take ids 1, 2 and 4, skipping it. Their columns hold 0 where the old
        // row holds NULL.
        QTest::newRow("16: four curtains and channel 9") << "DigitalOutputTemplate16" << 0x8150 << 20
            << QList<int>{0, 2, 4, 6, 8} << "Kez Relays/Shutters"
            << QStringList{old, "2|0|Name8|1|2|9|light_01_on|light_01_off|0|0|0|0|0||5", other}
            << QStringList{curtain3, "1|3|Name2|1|2|4|3|0|curtain_01|0|0|0|||0|5",
                           "2|3|Name4|1|2|6|5|0|curtain_01|0|0|0|||0|5", "4|3|Name6|1|2|8|7|0|curtain_01|0|0|0|||0|5"};
        QTest::newRow("2: one curtain on both channels") << "DigitalOutputTemplate2" << 0x8017 << 4 << QList<int>{0}
            << "Kez Relays/Shutters" << QStringList{old, other} << QStringList{curtain3};
        // The module has two channels, so the project's light on channel 3 is none of its rows and
        // stays, in room 6.
        QTest::newRow("2: two lights") << "DigitalOutputTemplate2" << 0x8017 << 1 << QList<int>{0, 1} << QString()
            << QStringList{"2|0|Name0|1|2|1|light_01_on|light_01_off|0|0|0|0|0||5",
                           "3|0|Name1|1|2|2|light_01_on|light_01_off|0|0|0|0|0||5", old, other}
            << QStringList{curtainKept};
        QTest::newRow("4: second curtain on 3 and 4") << "DigitalOutputTemplate4" << 0x8019 << 13 << QList<int>{0, 2}
            << "Kez Relays/Shutters" << QStringList{old, other}
            << QStringList{curtain3, "1|3|Name2|1|2|4|3|0|curtain_01|0|0|0|||0|5"};
        // The curtain on 1 and 2 given no room goes.
        QTest::newRow("4: motors on 3") << "DigitalOutputTemplate4" << 0x8019 << 13 << QList<int>{2}
            << "Motors With Position Feedback" << QStringList{old, other}
            << QStringList{"1|2|Name2|1|2|3|0|0|curtain_01|0|0|0|||0|5"};
        QTest::newRow("9: curtain and a light") << "DigitalOutputTemplate9" << 0x803B << 4 << QList<int>{0, 2}
            << "Motors With Position Feedback" << QStringList{light7, other}
            << QStringList{"3|2|Name0|1|2|1|0|||||||||5"};
        QTest::newRow("9: a thermostat keeps the rows, the comments in them") << "DigitalOutputTemplate9" << 0x803B
            << 15 << QList<int>{} << QString() << QStringList{oldTyped, other} << QStringList{curtainTyped};
        // Channel 4 is saved with light_type 1 and channel 3 with 0; light 7 keeps its id, with
        // the new remark and room.
        QTest::newRow("18: lights from channel 4 are type 1") << "DigitalOutputTemplate18" << 0x8154 << 4
            << QList<int>{0, 2, 3} << "Motors With Position Feedback"
            << QStringList{light7, "2|1|Name3|1|2|4|light_01_on|light_01_off|0|0|0|0|0||5", other}
            << QStringList{"3|2|Name0|1|2|1|0|||||||||5"};
    }

    void projectRowsAfterModeSave()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QList<int>, roomRows);
        QFETCH(QString, curtainType);
        QFETCH(QStringList, lights);
        QFETCH(QStringList, curtains);
        // Another device's light keeps id 1.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(1,0,'Other',1,9,1,'light_01_on','light_01_off',0,0,0,0,0,'',6),"
            "(7,0,'Old',1,2,3,'light_01_on','light_01_off',0,0,0,0,0,'',6)")));
        // Only some columns are given, so the rest are NULL. They print as empty fields, and the
        // expected rows for curtain 3 keep them empty: that is how the test sees that the save
        // changed the row and did not write it anew.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,subnet_id,device_id,switch_no,switch_no_2,room_id) "
            "values(3,2,1,2,1,0,6)")));
        startDevice(type);
        mode = code;
        open(name, type);
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        // Every row is given a comment, also those whose channel becomes a curtain's second one,
        // so remarks such as "Name0" and "Name2" show which row a light or curtain took its name
        // from.
        for (int row = 0; row < table->rowCount(); ++row)
            editChannel(table, row, QStringLiteral("Name%1").arg(row),
                        roomRows.contains(row) ? QStringLiteral("Hall") : QStringLiteral("N/A"), curtainType);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The mode is written once, as a single byte. The project is compared only after the
        // module has accepted the save.
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(code))});
        QCOMPARE(sqliteRows(database, lightRows), lights);
        QCOMPARE(sqliteRows(database, curtainRows), curtains);
    }

    // The project's lights, then its curtains, every column, by id.
    QStringList outputRows()
    {
        // Every column is selected, the key included, so a row that was deleted and written anew
        // is noticed even if all else is equal. The lights come first and the curtains after them;
        // moduleRows() builds its list in the same order.
        return sqliteRows(database, QStringLiteral("select * from tbl_project_light order by id"))
            + sqliteRows(database, QStringLiteral("select * from tbl_project_curtain order by id"));
    }

    // A read in a mode without lights or curtains shows the device and
    // leaves the project's lights and curtains as they stand, whether the
    // comments all came back or not.
    void readWithoutOutputsKeepsRows()
    {
        // One light lies on channel 1, one on channel 6, whose comment will fail, and one on
        // another module. The curtains below are spread alike: a relays pair on 5 and 6, a motor
        // on 4 and one on module 1.3.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,1,2,1,0,5),(2,1,2,6,0,5),(3,1,3,1,0,5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,subnet_id,device_id,switch_no,switch_no_2) "
            "values(1,3,1,2,6,5),(2,2,1,2,4,0),(3,2,1,3,1,0)")));
        startDevice(0x801A);
        // The sixth comment is not answered: nothing is removed.
        device->setResponder(0xE004, [](const QByteArray &request) {
            // For code 106 the reply is a lone byte that does not repeat the code, so the page
            // does not take it as the answer and reports the sixth comment as missing.
            const int code = uchar(request.at(25));
            return code == 106 ? QByteArray(1, char(0x01)) : QByteArray(1, char(code)) + comment("x");
        });
        open(QStringLiteral("DigitalOutputTemplate10"), 0x801A);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(read());
        QCOMPARE(messages(said), QStringList{"Get 6th Comment (Time Out)!"});
        // The list cut shows none of its channels.
        QCOMPARE(channelTable(page.get())->rowCount(), 0);
        const QStringList before = outputRows();
        // Three lights and three curtains: the count shows that the read that failed removed none
        // of them. The rows as they stand now are then the measure for the complete read that
        // follows.
        QCOMPARE(before.size(), 6);
        device->setResponder(0xE004, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + comment("x");
        });
        said.clear();
        QVERIFY(read());
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(channelTable(page.get())->rowCount(), 6);
        QCOMPARE(outputRows(), before);
    }

    // Read over a mode without outputs, every row of the device's channels
    // and head channels keeps its id and the app editor's columns, and so
    // does a read of On/Off after it; "None" then picked and saved sends the
    // channels as absent and removes channel 1's light, its homepage tile
    // with it, and its curtain, and the Save names what went. Other devices'
    // rows (a tile among them) stay throughout.
    void readOverNoneKeepsRowsUntilNoneSaved_data()
    {
        memberColumns();
        // The second message of the save. It lists by channel what was removed, and the room or
        // rooms each thing was in.
        QTest::addColumn<QString>("gone");
        // For members with three channels. Channel 1 has a light in room 5 and a tile in room 0,
        // given as "Hall, the homepage"; the curtain's room 7 is not in tbl_project_room and is
        // named by its number. The light on channel 4 is outside the module and is not mentioned.
        const QString three = QStringLiteral(
            "Gone from the project with the mode: the light of channel 1 (Hall, the homepage); the curtain of "
            "channel 1 (room 7); the light of channel 2 (Hall); the light of channel 3 (Hall).");
        // With four or more channels the light of channel 4 goes too, and so does the relays
        // curtain with switches 4 and 3. It is named after channel 3, the first of its pair, and
        // having no room it counts as on the homepage.
        const QString four = QStringLiteral(
            "Gone from the project with the mode: the light of channel 1 (Hall, the homepage); the curtain of "
            "channel 1 (room 7); the light of channel 2 (Hall); the light of channel 3 (Hall); the curtain of "
            "channel 3 (the homepage); the light of channel 4 (Hall).");
        QTest::newRow("1: none") << "DigitalOutputTemplate1" << 0x1770 << 0 << three;
        // Two channels only, so nothing on channels 3 and 4 is removed or named.
        QTest::newRow("2: none") << "DigitalOutputTemplate2" << 0x8017 << 0
                                 << "Gone from the project with the mode: the light of channel 1 (Hall, the "
                                    "homepage); the curtain of channel 1 (room 7); the light of channel 2 (Hall).";
        QTest::newRow("4: none, both curtains") << "DigitalOutputTemplate4" << 0x8019 << 0 << four;
        QTest::newRow("9: none") << "DigitalOutputTemplate9" << 0x803B << 0 << three;
        QTest::newRow("9: a thermostat") << "DigitalOutputTemplate9" << 0x803B << 15 << three;
        QTest::newRow("9: on/off") << "DigitalOutputTemplate9" << 0x803B << 1 << three;
        QTest::newRow("10: none") << "DigitalOutputTemplate10" << 0x801A << 0 << four;
    }

    void readOverNoneKeepsRowsUntilNoneSaved()
    {
        QFETCH(QString, gone);
        // Channel 1 has a room light (77) and a homepage tile (79), and module 1.9 has the same
        // pair (78 and 80). The keys 1005 and 6, 1006 and 7 are mixed between the modules, so the
        // order of the rows does not match their owners.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light values(1005,77,1,'Desk',1,2,1,'light_on_7','light_off_7',77,3,3,0,4,'2.1',5),"
            "(6,78,1,'Other',1,9,1,'bulb_on','bulb_off',20,0,1,0,0,'1.0',6),"
            "(1006,79,1,'Desk tile',1,2,1,'tile_on','tile_off',30,0,1,0,0,'2.1',0),"
            "(7,80,1,'Other tile',1,9,1,'tile_on','tile_off',30,0,1,0,0,'1.0',0)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,subnet_id,device_id,channel,rgb,room_id) "
            "values(2,1,2,2,0,5),(3,1,2,3,0,5),(4,1,2,4,0,5),(5,1,3,1,0,5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain values(1020,900,2,'Drape',1,2,1,0,0,'curtain_05',0,40,0,'2.1','',0,7)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,subnet_id,device_id,switch_no,switch_no_2) "
            "values(2,3,1,2,4,3),(3,2,1,3,1,0)")));
        const QStringList before = outputRows();
        // Eight lights and three curtains. A wrong count would mean that an insert did not do what
        // the expected message assumes.
        QCOMPARE(before.size(), 11);
        QVERIFY(openRowAndRead());
        QCOMPARE(outputRows(), before);
        // The module now reports on/off. A second read in another mode must not touch the project
        // either; only a save may do that.
        mode = 1;
        QVERIFY(read());
        QVERIFY(option(page.get(), QStringLiteral("On/Off Channel"))->isChecked());
        QCOMPARE(outputRows(), before);
        option(page.get(), QStringLiteral("None"))->click();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        // Two messages in this order: the success first, then what was removed. The removal
        // follows from the mode the user picked, not from the rows having been edited.
        QCOMPARE(messages(said), (QStringList{"Success!", gone}));
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(0))});
        // Asks for one id of each kind on both sides. Lights 77 and 79 and curtain 900 were on the
        // module's channel 1 and must be missing; 78, 80, 5 and curtain 3 belong to other modules
        // and must be there.
        const QString kept = QStringLiteral(
            "select 'light',light_id from tbl_project_light where light_id in (77,78,79,80,5) union all "
            "select 'curtain',curtain_id from tbl_project_curtain where curtain_id in (900,3) order by 1,2");
        QCOMPARE(sqliteRows(database, kept), (QStringList{"curtain|3", "light|5", "light|78", "light|80"}));
    }

    // A rewrite the database refuses leaves the rows as they were and is
    // reported, never as success.
    void refusedRewriteKeepsRows()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,subnet_id,device_id,channel,rgb,room_id) values(4,1,2,1,0,5)")));
        // Each trigger aborts its kind of statement, so whichever way the save tries to change the
        // light, the database refuses it.
        for (const char *change : {"insert", "update", "delete"})
            QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse_%1 before %1 on tbl_project_light "
                                                        "begin select raise(abort,'no'); end")
                                             .arg(QLatin1String(change))));
        startDevice(0x8153);
        mode = 1;
        open(QStringLiteral("DigitalOutputTemplate17"), 0x8153);
        QVERIFY(read());
        editChannel(channelTable(page.get()), 0, QStringLiteral("One"), QStringLiteral("Kitchen"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        // The triggers are dropped before anything is compared. A failing comparison leaves the
        // function at once, and triggers left behind would then refuse the delete in the next
        // init().
        for (const char *change : {"insert", "update", "delete"})
            QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse_") + QLatin1String(change)));
        // The only message: no "Success!" beside it, although the module itself had no reason to
        // refuse.
        QCOMPARE(messages(said), QStringList{"The project could not be updated!"});
        // The refused update is passed in as the failure that belongs to this test; the check is
        // that no other one is reported.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_light")), QString());
        QCOMPARE(sqliteRows(database, QStringLiteral("select light_id,channel,room_id from tbl_project_light")),
                 QStringList{"4|1|5"});
    }

    // Two room lights of channel 1 (41 and 42, which the app editor never
    // makes): its comment and room saved send nothing, name both rows and
    // leave them as they were.
    void twoRoomLightsOfOneChannelStopTheSave()
    {
        // Both rows have a room and lie on the same channel, so the page has no way to tell which
        // of them the edited row stands for. The ids 41 and 42 are given explicitly because the
        // message names them.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,rgb,room_id) "
            "values(41,4,1,2,1,0,5),(42,5,1,2,1,0,3)")));
        startDevice(0x8153);
        mode = 1;
        open(QStringLiteral("DigitalOutputTemplate17"), 0x8153);
        QVERIFY(read());
        editChannel(channelTable(page.get()), 0, QStringLiteral("One"), QStringLiteral("Kitchen"));
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said),
                 QStringList{"Nothing was saved: the project holds tbl_project_light rows 41, 42 of one thing."});
        // The conflict is found before the first request goes out, so module and project stay in
        // step: neither takes the new comment.
        QCOMPARE(device->requests().size(), 0);
        // No order is given; the two rows are expected as they were inserted, each with its own
        // room.
        QCOMPARE(sqliteRows(database, QStringLiteral("select id,light_id,channel,room_id from tbl_project_light")),
                 (QStringList{"41|4|1|5", "42|5|1|3"}));
    }

    // The mode save: a room needs a comment; only changed comments are sent,
    // cut to 20 bytes at a character boundary; the fan's comment goes last.
    void modeSaveComments()
    {
        startDevice(0x80D2);
        mode = 1;
        open(QStringLiteral("DigitalOutputTemplate12"), 0x80D2);
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The fan row has its comment emptied and a room picked. The message names it by its
        // number, 70, not by its position in the table, and nothing is sent, not even the mode.
        editChannel(table, 5, QString(), QStringLiteral("Hall"));
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"The comment of channel no.70 can not be empty!"});
        QCOMPARE(device->requests().size(), 0);
        said.clear();
        // 19 ASCII bytes and a two-byte letter: the letter does not fit.
        editChannel(table, 5, QStringLiteral("Fan"), QStringLiteral("Hall"));
        // The text takes 21 bytes in UTF-8, one more than fits. Cutting at byte 20 would split the
        // last letter and leave half a character, so the letter is dropped as a whole and a zero
        // byte fills the place.
        editChannel(table, 1, QStringLiteral("abcdefghijklmnopqrs\u00e9"), QStringLiteral("N/A"));
        editChannel(table, 2, QStringLiteral("C103"), QStringLiteral("N/A"));
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Each write is the code and 20 bytes, filled with zeros here, not with the 0xFF the
        // module reads out. Rows 0, 3 and 4 were not edited and send nothing. Row 5 is the fan and
        // comes last with code 70.
        QCOMPARE(contents(device, 0xE006),
                 (QList<QByteArray>{QByteArray(1, char(102)) + QByteArray("abcdefghijklmnopqrs") + QByteArray(1, '\0'),
                                    QByteArray(1, char(103)) + QByteArray("C103") + QByteArray(16, '\0'),
                                    QByteArray(1, char(70)) + QByteArray("Fan") + QByteArray(17, '\0')}));
        // The fan row was given "Hall", yet no light is written for it, and the other rows have no
        // room.
        QCOMPARE(sqliteRows(database, QStringLiteral("select count(*) from tbl_project_light")), QStringList{"0"});
        // A refused comment ends the save; the channels before it are kept.
        device->setBehaviour(0xE006, SimDevice::Behaviour::Refuse);
        // Two comments are changed, each with a room, so that there is a second write left when
        // the first one is refused.
        editChannel(table, 0, QStringLiteral("One"), QStringLiteral("Hall"));
        editChannel(table, 3, QStringLiteral("Four"), QStringLiteral("Kitchen"));
        said.clear();
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Failed To Save Comment!"});
        // Only the first comment went out: the refusal ends the save, and the one for channel 4 is
        // not sent. The count of lights stays 0 too, although both rows have a room.
        QCOMPARE(contents(device, 0xE006).size(), 1);
        QCOMPARE(sqliteRows(database, QStringLiteral("select count(*) from tbl_project_light")), QStringList{"0"});
    }

    // A Stop during one write of a Save names it and every write the Save
    // would have sent after it.
    void stopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("held");   // operation, then the content's lead
        QTest::addColumn<bool>("commentEdited");
        QTest::addColumn<QString>("notSent");
        // The light table is saved in two writes, the auto release and the black out. Holding the
        // first leaves both in the list, since the one cut off has not been confirmed.
        QTest::newRow("2 auto release cut") << "DigitalOutputTemplate2" << 0x8017 << "On/Off Channel"
                                            << QByteArray::fromHex("20240d") << false
                                            << "Save Auto Release, Save Black Out";
        QTest::newRow("11 auto release cut") << "DigitalOutputTemplate11" << 0x801C << "On/Off Channel"
                                             << QByteArray::fromHex("20240d") << false
                                             << "Save Auto Release, Save Black Out";
        QTest::newRow("15 mode cut") << "DigitalOutputTemplate15" << 0x8144 << "Mode" << QByteArray::fromHex("a110")
                                     << false << "Save Mode, Save CPH Time";
        // The mode's save is a chain: the mode, the CPH time where the member has one, then the
        // changed comments. "Save Comment" appears only if a comment was edited.
        QTest::newRow("15 mode cut, a comment edited") << "DigitalOutputTemplate15" << 0x8144 << "Mode"
                                                       << QByteArray::fromHex("a110") << true
                                                       << "Save Mode, Save CPH Time, Save Comment";
        // The mode has gone through and is no longer listed; the list starts with the write that
        // was held.
        QTest::newRow("15 CPH cut, a comment edited") << "DigitalOutputTemplate15" << 0x8144 << "Mode"
                                                      << QByteArray::fromHex("202425") << true
                                                      << "Save CPH Time, Save Comment";
        QTest::newRow("12 mode cut, a comment edited") << "DigitalOutputTemplate12" << 0x80D2 << "Mode"
                                                       << QByteArray::fromHex("a110") << true
                                                       << "Save Mode, Save Comment";
    }

    void stopNamesEveryWriteLeft()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, group);
        QFETCH(QByteArray, held);
        startDevice(type);
        mode = 1;
        open(name, type);
        QVERIFY(read());
        QFETCH(bool, commentEdited);
        // The module holds "c103", so only the case of the letter differs, and that is enough for
        // the comment to count as changed.
        if (commentEdited)
            editChannel(channelTable(page.get()), 2, QStringLiteral("C103"), QStringLiteral("N/A"));
        // The request's operation, then its content.
        device->setHoldWhen([held](const QByteArray &request) {
            // Puts the operation directly in front of the content, leaving out the two bytes
            // between them, so held can give both in one string: 20 24 25 is the CPH write.
            // Requests too short to have a content are let through.
            return request.size() > 25 && (request.mid(21, 2) + request.mid(25)).startsWith(held);
        });
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // Clicked directly, because press() would wait for a save that cannot end while its
        // request is held.
        saveOf(page.get(), group)->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        // Neither the comments nor the black out left after the Stop: the writes that the message
        // lists after the held one really were not sent. The held one itself did reach the module,
        // so it is not counted here.
        QCOMPARE(contents(device, 0xE006).size(), 0);
        QCOMPARE(contents(device, 0xA10B).size(), 0);
    }

    // The bytes the other saves send, from the values read (N/A as 0); a
    // value the widgets cannot show (a running time not set or past 180, a
    // protect time between minutes, a flag byte other than 1) goes back as
    // the device holds it while untouched.
    void saveBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QList<QByteArray>>("sent");
        // The black out has five channels and the release list three. The write has five: flags 01
        // 00 01 00 00 and times 0A 14 1E 00 00, with zeros for the two channels that the table
        // shows as N/A.
        QTest::newRow("11 light table") << "DigitalOutputTemplate11" << 0x801C << "On/Off Channel" << 0x2024
            << QList<QByteArray>{QByteArray::fromHex("0D050100010000") + QByteArray::fromHex("0A141E0000")};
        QTest::newRow("11 black out") << "DigitalOutputTemplate11" << 0x801C << "On/Off Channel" << 0xA10B
            << QList<QByteArray>{QByteArray::fromHex("0501000100002832465A64")};
        // Of the five channels in the black out reply, three are sent: count 03, flags 01 00 01,
        // levels 28 32 46.
        QTest::newRow("15 light table of both lists") << "DigitalOutputTemplate15" << 0x8144 << "On/Off Channel"
            << 0xA10B << QList<QByteArray>{QByteArray::fromHex("03010001283246")};
        // The first three of the four times in the reply. FFFF and 012C cannot be shown by the
        // spin boxes (a time not set, and 300 s) and go back unchanged because nobody touched
        // them.
        QTest::newRow("10 three curtains") << "DigitalOutputTemplate10" << 0x801A
            << "Curtain Running Time(Unit Second)" << 0xA114 << QList<QByteArray>{QByteArray::fromHex("002DFFFF012C")};
        QTest::newRow("16 four curtains") << "DigitalOutputTemplate16" << 0x8150 << "Curtain Running Time(Unit Second)"
            << 0xA114 << QList<QByteArray>{QByteArray::fromHex("002DFFFF012C0000")};
        QTest::newRow("18 one curtain") << "DigitalOutputTemplate18" << 0x8154 << "Curtain Running Time(Unit Second)"
            << 0xA114 << QList<QByteArray>{QByteArray::fromHex("002D")};
        // 005A goes back as 90 s, although the cell shows one minute. Rebuilt from the cell it
        // would be 003C, 60 s.
        QTest::newRow("1 HVAC") << "DigitalOutputTemplate1" << 0x1770 << "HVAC" << 0xE3F6
            << QList<QByteArray>{QByteArray::fromHex("005A050A")};
        // This member has no list to write here: it sends a single byte, 05, the one its reply
        // began with.
        QTest::newRow("1 status") << "DigitalOutputTemplate1" << 0x1770 << "On/Off Channel" << 0xA10B
            << QList<QByteArray>{QByteArray::fromHex("05")};
        QTest::newRow("13 fan") << "DigitalOutputTemplate13" << 0x80D1 << "FAN Black Out Setting" << 0x2024
            << QList<QByteArray>{QByteArray::fromHex("680F0164")};
        // Saving the mode also writes the CPH record, 25 with AUX byte 02 and 0C. The 12 is past
        // the field's 10 and goes back as read.
        QTest::newRow("15 mode and CPH") << "DigitalOutputTemplate15" << 0x8144 << "Mode" << 0x2024
            << QList<QByteArray>{QByteArray::fromHex("25020C")};
        QTest::newRow("2 light table") << "DigitalOutputTemplate2" << 0x8017 << "On/Off Channel" << 0x2024
            << QList<QByteArray>{QByteArray::fromHex("0D050100010000") + QByteArray::fromHex("0A141E0000")};
        QTest::newRow("3 one curtain") << "DigitalOutputTemplate3" << 0x8018 << "Curtain Running Time(Unit Second)"
            << 0xA114 << QList<QByteArray>{QByteArray::fromHex("002D")};
        QTest::newRow("4 both curtains") << "DigitalOutputTemplate4" << 0x8019 << "Curtain Running Time(Unit Second)"
            << 0xA114 << QList<QByteArray>{QByteArray::fromHex("002DFFFF")};
        QTest::newRow("9 light table of both lists") << "DigitalOutputTemplate9" << 0x803B << "On/Off Channel"
            << 0xA10B << QList<QByteArray>{QByteArray::fromHex("03010001283246")};
        QTest::newRow("9 HVAC") << "DigitalOutputTemplate9" << 0x803B << "HVAC" << 0xE3F6
            << QList<QByteArray>{QByteArray::fromHex("005A050A")};
        QTest::newRow("9 curtain") << "DigitalOutputTemplate9" << 0x803B << "Curtain Running Time(Unit Second)"
            << 0xA114 << QList<QByteArray>{QByteArray::fromHex("002D")};
        QTest::newRow("7 HVAC") << "DigitalOutputTemplate7" << 0x8044 << "HVAC" << 0xE3F6
            << QList<QByteArray>{QByteArray::fromHex("005A050A")};
    }

    void saveBytes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, group);
        QFETCH(int, operation);
        QFETCH(QList<QByteArray>, sent);
        // Every member is read in mode 1 whatever group is saved, so the curtain and HVAC rows
        // also show that those saves send the values when the mode does not use them.
        startDevice(type);
        mode = 1;
        open(name, type);
        QVERIFY(read());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), group)));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Only the operation of interest is compared, since some groups send more than one: the
        // light table's Save writes both 0x2024 and 0xA10B.
        QCOMPARE(contents(device, quint16(operation)), sent);
    }

    // A running time the device holds past the spin box's 180 (300 s) is
    // shown as it came until the user touches the box; Up at its end then
    // shows and sends the 180 it stands at.
    void curtainTimePastTheSpinBoxShownAsRead()
    {
        // Mode 4 drives the curtain.
        startDevice(0x803B);
        // 012C is 300 s, and the reply holds this one time only.
        device->setReply(0xA112, QByteArray::fromHex("012C"));
        mode = 4;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        QVERIFY(read());
        QSpinBox *time = spins(page.get()).value(0);
        QVERIFY(time);
        // The text and not value() is compared, because the box can show more than its range
        // allows only as text.
        QCOMPARE(time->text(), QStringLiteral("300"));
        QVERIFY(time->isEnabled());
        time->setFocus();
        // The key makes the value the user's. Stepping up from the end of the range stays at 180,
        // so from here on the text shows 180, and 00B4 is sent instead of the 300 read.
        QTest::keyClick(time, Qt::Key_Up);
        QCOMPARE(time->text(), QStringLiteral("180"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Curtain Running Time(Unit Second)"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contents(device, 0xA114), QList<QByteArray>{QByteArray::fromHex("00B4")});
    }

    // The HVAC times edited in place as a person does: an editor opened and
    // left untouched sends what was read, a typed one sends what was typed.
    void hvacEditedInPlace()
    {
        startDevice(0x1770);
        mode = 3;
        open(QStringLiteral("DigitalOutputTemplate1"), 0x1770);
        // The cells are worked with the mouse, which needs an exposed window and cells inside its
        // visible part.
        page->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        EditListCtrl *table = ::hvacTable(page.get());
        QVERIFY(table && table->isEnabled());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);

        // Only opens the editor of the second cell and leaves the 5 in it. Opening alone must not
        // count as an edit.
        QLineEdit *untouched = PageFixture::openCellEditor(table, 0, 1);
        QVERIFY(untouched);
        QCOMPARE(untouched->text(), QStringLiteral("5"));
        device->clearRequests();
        // A mouse click on the button while the editor is still open, as a user would do it.
        // press() is not used because it clicks by code; clearing the requests and waiting are
        // therefore done here.
        QTest::mouseClick(saveOf(page.get(), QStringLiteral("HVAC")), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // 90 seconds show as one minute; untouched they go back as 90.
        QCOMPARE(contents(device, 0xE3F6), QList<QByteArray>{QByteArray::fromHex("005A050A")});

        QVERIFY(PageFixture::typeIntoCell(table, 0, 2, QStringLiteral("7")));
        device->clearRequests();
        QTest::mouseClick(saveOf(page.get(), QStringLiteral("HVAC")), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        // Only the last byte changes, to 07. The protect time next to it is still sent as the 90 s
        // read, so editing one cell does not make the others be rebuilt from their text.
        QCOMPARE(contents(device, 0xE3F6), QList<QByteArray>{QByteArray::fromHex("005A0507")});
    }

    // The light table by a person's hands: rows whose editors were only
    // opened (by a click, or by Up from the row below), or left for another
    // row, go back as the module holds them, also values the editors cannot
    // show (a release time past 180, a specified value past 100, flag bytes
    // other than 1); a value the user chose goes out as chosen, the row's
    // other values as read. The next save compares with what was saved.
    void lightTableSendsOnlyWhatWasEdited_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<QByteArray>("blackOut");
        // Both are what readPastEditors() gave the module, with the write's lead byte 0D in front
        // of the release list. Cases that change nothing expect them byte for byte.
        const QByteArray release = QByteArray::fromHex("0D030100") + QByteArray::fromHex("05C8FF07");
        const QByteArray blackOut = QByteArray::fromHex("03000201FF3265");
        QTest::newRow("CH1 clicked") << int(Clicked) << release << blackOut;
        QTest::newRow("CH2 focused, Up") << int(UpFromBelow) << release << blackOut;
        QTest::newRow("CH1 clicked, then CH3") << int(ThenAnotherRow) << release << blackOut;
        // Picking the last status sets the flag of channel 1 from 00 to 01. Its level FF stays,
        // though the editor could not show 255, and channel 2 keeps its odd flag 02.
        QTest::newRow("CH1 to last status") << int(BlackOutChosen) << release
                                            << QByteArray::fromHex("03010201FF3265");
        // 100 s is 64 in the first time byte. The flag 05 of channel 3 and the 255 of channel 2
        // are left alone.
        QTest::newRow("CH1 release typed") << int(ReleaseTyped) << QByteArray::fromHex("0D03010005") + QByteArray::fromHex("64FF07")
                                           << blackOut;
        // The flag 05 is displayed as "Enable". Choosing the item that is already displayed makes
        // it the user's value, and it goes out as 01.
        QTest::newRow("CH3 Enable chosen again") << int(EnableChosenAgain)
                                                 << QByteArray::fromHex("0D03010001C8FF07") << blackOut;
    }

    void lightTableSendsOnlyWhatWasEdited()
    {
        QFETCH(int, gesture);
        QFETCH(QByteArray, release);
        QFETCH(QByteArray, blackOut);
        MultiListCtrl *table = readPastEditors();
        QVERIFY(table);
        // Column 2 holds the release times and column 4 the black-out levels. The cells show the
        // numbers as read, also those past what their editors allow.
        QCOMPARE(column(table, 2), (QStringList{"200", "255", "7"}));
        QCOMPARE(column(table, 4), (QStringList{"255", "50", "101"}));
        switch (gesture) {
        case UpFromBelow:
            // Row 1 is made current without a click, and the Up key then moves to row 0. That has
            // to open the editors of channel 1 just as a click does, which the check after the
            // switch confirms.
            table->setFocus();
            table->setCurrentCell(1, 0);
            QTest::keyClick(table, Qt::Key_Up);
            break;
        case EnableChosenAgain: {
            PageFixture::clickCell(table, 2, 0);
            auto *flag = editorAt<QComboBox>(table, 2, 1);
            QVERIFY(flag);
            QCOMPARE(flag->currentText(), QStringLiteral("Enable"));
            // Choosing the same item again changes no index, so there is no index change to react
            // to; activated() is the one signal that tells the page of the choice. It is emitted
            // directly here.
            emit flag->activated(flag->currentIndex());
            break;
        }
        default:
            PageFixture::clickCell(table, 0, 0);
            break;
        }
        // Each gesture has to end with open editors in the row it is about, otherwise "nothing was
        // changed" would be true for the wrong reason.
        QVERIFY(editorAt<QComboBox>(table, gesture == EnableChosenAgain ? 2 : 0, 1));
        if (gesture == ThenAnotherRow)
            PageFixture::clickCell(table, 2, 0);
        if (gesture == BlackOutChosen)
            pickByKeys(editorAt<QComboBox>(table, 0, 3), QStringLiteral("To last status before power off"));
        if (gesture == ReleaseTyped) {
            // The old number is selected first, so the typed 100 takes its place and is not added
            // to 200.
            QLineEdit *seconds = editorAt<QLineEdit>(table, 0, 2);
            QVERIFY(seconds);
            seconds->selectAll();
            QTest::keyClicks(seconds, QStringLiteral("100"));
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The second save follows without any edit between. It has to send the same bytes again,
        // which shows that the page now holds what it saved and neither falls back to the first
        // read nor rebuilds the values from the cells.
        for (int save = 0; save < 2; ++save) {
            QVERIFY(press(saveOf(page.get(), QStringLiteral("On/Off Channel"))));
            QCOMPARE(messages(said), QStringList{"Success!"});
            said.clear();
            QCOMPARE(contents(device, 0x2024), QList<QByteArray>{release});
            QCOMPARE(contents(device, 0xA10B), QList<QByteArray>{blackOut});
        }
    }

    // The HVAC times by a person's hands: cells only double-clicked go back
    // as read (90 s shown as one minute, 11 and 255 past the cells' 10); a
    // typed cell goes out as typed beside the others as read, and shows
    // what went: letters, a number followed by letters or nothing typed
    // give the cell's 0.
    void hvacSendsOnlyWhatWasEdited_data()
    {
        // typedColumn is the cell that gets the text, -1 for none; the other cells are only
        // opened. shown is the text of all three cells after the save.
        QTest::addColumn<int>("typedColumn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("opened") << -1 << QString() << QByteArray::fromHex("005A0BFF")
                                << QStringList{"1", "11", "255"};
        QTest::newRow("FAN typed") << 2 << QStringLiteral("7") << QByteArray::fromHex("005A0B07")
                                   << QStringList{"1", "11", "7"};
        // Two minutes are sent as 120 s, 0078. The 11 and 255 beside them lie past the cells' 10
        // and still go back as 0B and FF.
        QTest::newRow("protect typed") << 0 << QStringLiteral("2") << QByteArray::fromHex("00780BFF")
                                       << QStringList{"2", "11", "255"};
        // Typed as it was shown, the minute is the user's: 60 s.
        QTest::newRow("protect typed as shown") << 0 << QStringLiteral("1") << QByteArray::fromHex("003C0BFF")
                                                << QStringList{"1", "11", "255"};
        // A text that is no number counts as 0, and the cell shows that 0 afterwards. "7x" is not
        // read as 7, so the user never sees one value while another is sent.
        QTest::newRow("protect letters") << 0 << QStringLiteral("Q2") << QByteArray::fromHex("00000BFF")
                                         << QStringList{"0", "11", "255"};
        QTest::newRow("protect number then letters") << 0 << QStringLiteral("7x") << QByteArray::fromHex("00000BFF")
                                                     << QStringList{"0", "11", "255"};
        QTest::newRow("FAN emptied") << 2 << QString("") << QByteArray::fromHex("005A0B00")
                                     << QStringList{"1", "11", "0"};
    }

    void hvacSendsOnlyWhatWasEdited()
    {
        QFETCH(int, typedColumn);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, shown);
        startDevice(0x803B);
        mode = 1;
        device->setReply(0xE3F4, QByteArray::fromHex("005A0BFF"));
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        page->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        EditListCtrl *table = ::hvacTable(page.get());
        QVERIFY(table && table->isEnabled());
        // Each cell is touched in turn, so each save follows a visit to all three. Only the typed
        // one may differ from the reply.
        for (int cell = 0; cell < 3; ++cell) {
            if (cell == typedColumn)
                QVERIFY(PageFixture::typeIntoCell(table, 0, cell, typed));
            else
                QVERIFY(PageFixture::openCellEditor(table, 0, cell));
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        for (int save = 0; save < 2; ++save) {
            device->clearRequests();
            QTest::mouseClick(saveOf(page.get(), QStringLiteral("HVAC")), Qt::LeftButton);
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            said.clear();
            QCOMPARE(contents(device, 0xE3F6), QList<QByteArray>{sent});
            // The cells are compared after each save, the second one included: what they show has
            // to agree with the bytes just sent, apart from values still held as read.
            QCOMPARE((QStringList{column(table, 0).value(0), column(table, 1).value(0), column(table, 2).value(0)}), shown);
        }
    }

    // A cell typed back to what the read showed, after a save sent another
    // value, is the user's: it goes out as what it holds (90 s read, shown
    // as one minute: 60 s).
    void tableSetBackGoesAsTyped()
    {
        startDevice(0x803B);
        mode = 1;
        releaseList = QByteArray::fromHex("03010005C8FF07");
        device->setReply(0xA109, QByteArray::fromHex("03000201FF3265"));
        device->setReply(0xE3F4, QByteArray::fromHex("005A0BFF"));
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        page->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        EditListCtrl *hvac = ::hvacTable(page.get());
        QVERIFY(hvac && hvac->isEnabled());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // First 2 is typed and 0078 sent, then 1, which is what the cell had shown for the 90 s
        // read. The second save must send 003C, 60 s: once a save has replaced the value read,
        // 005A may not come back through the matching text.
        for (const auto &step : {qMakePair(QStringLiteral("2"), QByteArray::fromHex("00780BFF")),
                                 qMakePair(QStringLiteral("1"), QByteArray::fromHex("003C0BFF"))}) {
            QVERIFY(PageFixture::typeIntoCell(hvac, 0, 0, step.first));
            device->clearRequests();
            QTest::mouseClick(saveOf(page.get(), QStringLiteral("HVAC")), Qt::LeftButton);
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            said.clear();
            QCOMPARE(contents(device, 0xE3F6), QList<QByteArray>{step.second});
        }
    }

    // A release time read past its editor's 180 (200): the editor opens on
    // 200 as read and holds every number typed to 180, so what the user
    // types goes out as the 180 the editor shows, and the cell then shows
    // 180 too.
    void lightTableShowsWhatItSends_data()
    {
        // Three numbers at or past the editor's limit. Each ends up as 180, even 200, which is the
        // very value the module holds and the cell displayed.
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed as the editor shows") << QStringLiteral("180");
        QTest::newRow("the read's value typed") << QStringLiteral("200");
        QTest::newRow("past a byte") << QStringLiteral("255");
    }

    void lightTableShowsWhatItSends()
    {
        QFETCH(QString, typed);
        MultiListCtrl *table = readPastEditors();
        QVERIFY(table);
        QCOMPARE(column(table, 2), (QStringList{"200", "255", "7"}));
        PageFixture::clickCell(table, 0, 0);
        QLineEdit *seconds = editorAt<QLineEdit>(table, 0, 2);
        QVERIFY(seconds);
        // The editor opens with the value read, above its own limit, so that merely opening it
        // does not cut the 200.
        QCOMPARE(seconds->text(), QStringLiteral("200"));
        PageFixture::typeInto(seconds, typed);
        QCOMPARE(seconds->text(), QStringLiteral("180"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("On/Off Channel"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // 180 s is B4 in the first time byte. FF for channel 2 stays past the limit because that
        // row was not edited.
        QCOMPARE(contents(device, 0x2024), QList<QByteArray>{QByteArray::fromHex("0D03010005B4FF07")});
        QCOMPARE(column(table, 2), (QStringList{"180", "255", "7"}));
    }

    // What each mode leaves editable, once the read has ended.
    void enablingByMode_data()
    {
        // greyRows are rows of the light table that are disabled while the table itself is
        // enabled: the channels that the mode gives to curtains. lightTable and hvacTable say
        // whether the whole table is enabled.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("lightTable");
        QTest::addColumn<QList<int>>("greyRows");
        QTest::addColumn<bool>("hvacTable");
        QTest::addColumn<QString>("spinBoxes");   // per box: E enabled, d shown but disabled, - hidden
        QTest::newRow("1 FCU") << "DigitalOutputTemplate1" << 0x1770 << 2 << false << QList<int>{} << false << "d";
        QTest::newRow("1 HVAC") << "DigitalOutputTemplate1" << 0x1770 << 3 << false << QList<int>{} << true << "d";
        QTest::newRow("1 curtain") << "DigitalOutputTemplate1" << 0x1770 << 4 << false << QList<int>{} << false << "E";
        // Only the first of the three boxes shows when the mode has no curtain, and it is
        // disabled. With two curtains two boxes are live and the third is hidden, with three all
        // are live.
        QTest::newRow("10 none") << "DigitalOutputTemplate10" << 0x801A << 0 << false << QList<int>{} << false
                                 << "d--";
        QTest::newRow("10 two curtains") << "DigitalOutputTemplate10" << 0x801A << 13 << true << QList<int>{0, 1, 2, 3}
                                         << false << "EE-";
        QTest::newRow("10 three curtains") << "DigitalOutputTemplate10" << 0x801A << 15 << false << QList<int>{}
                                           << false << "EEE";
        QTest::newRow("11 on/off") << "DigitalOutputTemplate11" << 0x801C << 1 << true << QList<int>{} << false << "d";
        QTest::newRow("11 curtain") << "DigitalOutputTemplate11" << 0x801C << 4 << true << QList<int>{0, 1} << false
                                    << "E";
        QTest::newRow("15 thermostat") << "DigitalOutputTemplate15" << 0x8144 << 15 << false << QList<int>{} << true
                                       << "d";
        // The light table has the five rows that the module's list gave it, and all five channels
        // lie under the first three curtain pairs, so every row is grey.
        QTest::newRow("16 four curtains") << "DigitalOutputTemplate16" << 0x8150 << 20 << true
                                          << QList<int>{0, 1, 2, 3, 4} << false << "EEEE";
        QTest::newRow("0 cooler") << "DigitalOutputTemplate0" << 0x802D << 5 << false << QList<int>{} << true << "";
        QTest::newRow("2 on/off") << "DigitalOutputTemplate2" << 0x8017 << 1 << true << QList<int>{} << false << "d";
        QTest::newRow("2 curtain") << "DigitalOutputTemplate2" << 0x8017 << 4 << false << QList<int>{} << false << "E";
        QTest::newRow("3 curtain and light") << "DigitalOutputTemplate3" << 0x8018 << 4 << true << QList<int>{0, 1}
                                             << false << "E";
        QTest::newRow("4 on/off") << "DigitalOutputTemplate4" << 0x8019 << 1 << true << QList<int>{} << false << "d-";
        QTest::newRow("4 one curtain") << "DigitalOutputTemplate4" << 0x8019 << 14 << true << QList<int>{0, 1} << false
                                       << "E-";
        QTest::newRow("4 two curtains") << "DigitalOutputTemplate4" << 0x8019 << 13 << false << QList<int>{} << false
                                        << "EE";
        // The HVAC table of this member stays enabled in a curtain mode, unlike that of
        // DigitalOutputTemplate1, which is live only in the HVAC mode among the cases here.
        QTest::newRow("9 curtain and light") << "DigitalOutputTemplate9" << 0x803B << 4 << true << QList<int>{0, 1}
                                             << true << "E";
        QTest::newRow("9 fan-coil") << "DigitalOutputTemplate9" << 0x803B << 2 << false << QList<int>{} << true << "d";
        QTest::newRow("6 thermostat") << "DigitalOutputTemplate6" << 0x8028 << 8 << false << QList<int>{} << true << "";
    }

    void enablingByMode()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(bool, lightTable);
        QFETCH(QList<int>, greyRows);
        QFETCH(bool, hvacTable);
        QFETCH(QString, spinBoxes);
        startDevice(type);
        mode = code;
        open(name, type);
        QVERIFY(read());
        // The :: is needed, as the bool fetched above hides the function of the same name.
        if (MultiListCtrl *lights = ::lightTable(page.get())) {
            QCOMPARE(lights->isEnabled(), lightTable);
            // The rows are compared only if the table is enabled. A row's state is read from the
            // flags of its first item, since a table has no enabled state per row.
            for (int row = 0; lightTable && row < lights->rowCount(); ++row)
                QCOMPARE(bool(lights->item(row, 0)->flags() & Qt::ItemIsEnabled), !greyRows.contains(row));
        } else {
            // A member without the table has to expect false, which catches a data row written for
            // the wrong member.
            QVERIFY(!lightTable);
        }
        if (EditListCtrl *hvac = ::hvacTable(page.get()))
            QCOMPARE(hvac->isEnabled(), hvacTable);
        QString boxes;
        // Hidden is asked first, because a hidden box may be enabled or not and both count as "-".
        // The string also fixes the number of boxes: an empty one means that the page has no
        // curtain section.
        for (QSpinBox *spin : spins(page.get()))
            boxes += spin->isHidden() ? QLatin1Char('-') : spin->isEnabled() ? QLatin1Char('E') : QLatin1Char('d');
        QCOMPARE(boxes, spinBoxes);
        // While a job runs no table can be edited.
        device->setReplyDelay(100);
        // With the replies delayed the read is still under way when the tables are looked at,
        // right after refresh() returns. Without the delay the job might be over before the check.
        page->refresh();
        for (QTableWidget *table : page->findChildren<QTableWidget *>())
            QVERIFY(!table->isEnabled());
        QVERIFY(waitIdle(page.get()));
        // Once the job has ended, the light table must be back in the state the mode gives it, and
        // not simply enabled.
        if (::lightTable(page.get()))
            QCOMPARE(::lightTable(page.get())->isEnabled(), lightTable);
    }

    // Switching the mode on the page renames the rows and takes rooms only
    // from rows that cannot hold one; nothing is sent.
    void modeClickKeepsFittingRooms()
    {
        // Lights on all three channels, with Kitchen on the second so that it can be told from the
        // other two when the rooms move or vanish.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,1,2,1,0,5),(2,1,2,2,0,6),(3,1,2,3,0,5)")));
        startDevice(0x1770);
        mode = 1;
        open(QStringLiteral("DigitalOutputTemplate1"), 0x1770);
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        QCOMPARE(column(table, 3), (QStringList{"Hall", "Kitchen", "Hall"}));
        device->clearRequests();
        // Channel 2 becomes the curtain's second channel and can hold no room, so Kitchen is
        // replaced by N/A. Channels 1 and 3 can still hold one and keep Hall.
        option(page.get(), QStringLiteral("1Curtain/Light"))->click();
        QCOMPARE(column(table, 1), (QStringList{"Curtain Close", "Curtain Open", "CH3"}));
        QCOMPARE(column(table, 3), (QStringList{"Hall", "N/A", "Hall"}));
        // The room id behind the text must go too; a leftover 6 would be saved although the cell
        // shows N/A.
        QCOMPARE(table->item(1, 3)->data(Qt::UserRole).toInt(), -1);
        QCOMPARE(column(table, 4), (QStringList{"N/A", "N/A", "N/A"}));
        // The fan-coil wiring leaves no row that can hold a room, so the remaining two are taken
        // as well.
        option(page.get(), QStringLiteral("Room Fan Thermostat(FCU)"))->click();
        QCOMPARE(column(table, 1), (QStringList{"Low", "Medium", "High"}));
        QCOMPARE(column(table, 3), (QStringList{"N/A", "N/A", "N/A"}));
        // Gives a request time to arrive. Without the wait the record would be empty even if a
        // click did send something.
        QTest::qWait(50);
        QCOMPARE(device->requests().size(), 0);
        page->resize(1100, 900);
        page->grab().save(TestEnv::screenshotPath(QStringLiteral("digitaloutput-template1.png")));
    }

    // The fan's level: a level it does not know shows "Off"; a specified
    // level needs a choice.
    void fanSetting()
    {
        startDevice(0x80D0);
        // Replaces the answers of the whole 0x2024 family. The fan reports flag 00 and level 2D,
        // 45, which is none of the levels the combo offers. All other records are answered with an
        // empty release list, enough for the read to complete.
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = request.mid(25, uchar(request.at(16)) - 11);
            if (content.startsWith(QByteArray::fromHex("680E")))
                return QByteArray::fromHex("680E002D");
            if (content.startsWith(QByteArray::fromHex("680F")))
                return QByteArray::fromHex("680FF8");
            return QByteArray::fromHex("0CF800");
        });
        open(QStringLiteral("DigitalOutputTemplate14"), 0x80D0);
        QVERIFY(read());
        QGroupBox *fan = group(page.get(), QStringLiteral("FAN Black Out Setting"));
        auto *level = fan->findChild<QComboBox *>();
        QCOMPARE(level->currentText(), QStringLiteral("Off"));
        QVERIFY(level->isEnabled());
        // Takes the choice away by code, as a user could not. The Save then has nothing to send
        // for the level and is refused with a message of its own.
        level->setCurrentIndex(-1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("FAN Black Out Setting"))));
        QCOMPARE(messages(said), QStringList{"Please select specified value!"});
        pickByKeys(level, QStringLiteral("Medium"));
        said.clear();
        QVERIFY(press(saveOf(page.get(), QStringLiteral("FAN Black Out Setting"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Flag 00 and level 3C, 60, which is Medium. The 45 that was read is gone, because the
        // user chose a level.
        QCOMPARE(contents(device, 0x2024), QList<QByteArray>{QByteArray::fromHex("680F003C")});
        page->resize(1100, 1000);
        page->grab().save(TestEnv::screenshotPath(QStringLiteral("digitaloutput-template14.png")));
    }

    // Options, sections and records that exist only on some types and
    // firmware, just below and at each threshold.
    void gates_data()
    {
        // code is the mode the module reports and checked the option it has to tick. visible and
        // hidden are options or groups by their text; asks and skips are steps as asked() writes
        // them.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("asks");
        QTest::addColumn<QStringList>("skips");
        const QString onOff = QStringLiteral("On/Off Channel");
        const QString curtain = QStringLiteral("Curtain");
        const QString section = QStringLiteral("Curtain Running Time(Unit Second)");
        const QString relay = QStringLiteral("Relay On/Off Setting");
        const QString release = QStringLiteral("2024:0c");
        const auto row = [](const char *tag, const char *name, int type, const char *firmware, int code,
                            const QString &checked, const QStringList &visible, const QStringList &hidden,
                            const QStringList &asks, const QStringList &skips) {
            QTest::newRow(tag) << QString::fromLatin1(name) << type << QByteArray(firmware) << code << checked
                               << visible << hidden << asks << skips;
        };
        // The type alone does not decide: 0x804C gets the auto-release read from firmware 1.11 on,
        // while 0x8024 in the third row has it at 1.00 already.
        row("2: 804C at 1.10 has no auto release", "DigitalOutputTemplate2", 0x804C, "Kez V1.10", 1, onOff, {}, {}, {},
            {release});
        row("2: 804C at 1.11", "DigitalOutputTemplate2", 0x804C, "Kez V1.11", 1, onOff, {}, {}, {release}, {});
        row("2: 8024 at 1.00", "DigitalOutputTemplate2", 0x8024, "Kez V1.00", 1, onOff, {}, {}, {release}, {});
        row("3: 8053 at 1.16 has no auto release", "DigitalOutputTemplate3", 0x8053, "Kez V1.16", 1, onOff, {},
            {relay}, {}, {release, "2024:48"});
        row("3: 8053 at 1.17", "DigitalOutputTemplate3", 0x8053, "Kez V1.17", 1, onOff, {}, {relay}, {release},
            {"2024:48"});
        // The relay setting needs both a fitting type and the marker in the firmware text. With
        // the marker it is shown and asked; the same type at the same 1.17 without it, one row
        // above, has neither.
        row("3: 8053 with the marker", "DigitalOutputTemplate3", 0x8053, "SRK 3G SV1.17", 1, onOff, {relay}, {},
            {release, "2024:48"}, {});
        row("3: 8025 with the marker", "DigitalOutputTemplate3", 0x8025, "SRK 3G SV1.02", 1, onOff, {relay}, {},
            {"2024:48"}, {});
        // The marker is compared with its case: "Srk" is not taken for "SRK".
        row("3: 8025 marker in other letters", "DigitalOutputTemplate3", 0x8025, "Srk 3G SV1.02", 1, onOff, {},
            {relay}, {}, {"2024:48"});
        // The marker alone is not enough either: 0x8018 carries it and still has no relay setting.
        row("3: 8018 with the marker", "DigitalOutputTemplate3", 0x8018, "SRK 3G SV1.02", 1, onOff, {}, {relay}, {},
            {"2024:48"});
        row("4: 8043 at 1.08 has no auto release", "DigitalOutputTemplate4", 0x8043, "Kez V1.08", 14,
            "1Curtain/Light", {}, {}, {}, {release});
        row("4: 8043 at 1.09", "DigitalOutputTemplate4", 0x8043, "Kez V1.09", 14, "1Curtain/Light", {}, {},
            {release}, {});
        row("5: 804D never on/off", "DigitalOutputTemplate5", 0x804D, "Kez V2.00", 1, "None", {},
            {onOff, curtain, section}, {}, {"A112"});
        row("5: 8081 at 1.11", "DigitalOutputTemplate5", 0x8081, "Kez V1.11", 1, "None", {}, {onOff, curtain}, {},
            {});
        row("5: 8081 at 1.12", "DigitalOutputTemplate5", 0x8081, "Kez V1.12", 1, onOff, {onOff}, {curtain}, {}, {});
        row("5: 8085 at 1.11", "DigitalOutputTemplate5", 0x8085, "Kez V1.11", 1, "None", {}, {onOff}, {}, {});
        row("5: 8085 at 1.12", "DigitalOutputTemplate5", 0x8085, "Kez V1.12", 1, onOff, {onOff}, {}, {}, {});
        row("5: 806C at 1.16", "DigitalOutputTemplate5", 0x806C, "Kez V1.16", 1, "None", {}, {onOff}, {}, {});
        // On/off and the curtain come with different versions: at 1.17 the first is offered and
        // the second is not, so code 4 ticks "None"; at 1.18 both are there.
        row("5: 806C at 1.17", "DigitalOutputTemplate5", 0x806C, "Kez V1.17", 4, "None", {onOff},
            {curtain, section}, {}, {"A112"});
        row("5: 806C at 1.18", "DigitalOutputTemplate5", 0x806C, "Kez V1.18", 4, curtain, {onOff, curtain, section},
            {}, {"A112"}, {});
        row("5: 8121 at 1.19", "DigitalOutputTemplate5", 0x8121, "Kez V1.19", 1, "None", {}, {onOff, curtain}, {},
            {});
        // 1.2 has to rank above 1.19, which has no on/off yet, and below 1.21, which brings the
        // curtain. Comparing the part after the dot as whole numbers would put 2 before 19 and
        // fail here.
        row("5: 8121 at 1.2", "DigitalOutputTemplate5", 0x8121, "Kez V1.2", 4, "None", {onOff}, {curtain, section},
            {}, {"A112"});
        row("5: 8121 at 1.21", "DigitalOutputTemplate5", 0x8121, "Kez V1.21", 4, curtain, {onOff, curtain, section},
            {}, {"A112"}, {});
        row("5: 8027 always on/off", "DigitalOutputTemplate5", 0x8027, "Kez V1.00", 1, onOff, {onOff},
            {curtain, section}, {}, {"A112"});
        // A very high version shows that no firmware brings the curtain to this type.
        row("5: 812A never a curtain", "DigitalOutputTemplate5", 0x812A, "Kez V9.99", 4, "None", {onOff}, {curtain},
            {}, {});
        row("6: 8045 never on/off", "DigitalOutputTemplate6", 0x8045, "Kez V2.00", 1, "None", {}, {onOff}, {}, {});
        row("6: 8082 at 1.11", "DigitalOutputTemplate6", 0x8082, "Kez V1.11", 1, "None", {}, {onOff}, {}, {});
        row("6: 8082 at 1.12", "DigitalOutputTemplate6", 0x8082, "Kez V1.12", 1, onOff, {onOff}, {}, {}, {});
        row("6: 8086 at 1.12", "DigitalOutputTemplate6", 0x8086, "Kez V1.12", 1, onOff, {onOff}, {}, {}, {});
        row("6: 812B at 1.00", "DigitalOutputTemplate6", 0x812B, "Kez V1.00", 1, onOff, {onOff}, {}, {}, {});
        row("7: 8087 at 1.11", "DigitalOutputTemplate7", 0x8087, "Kez V1.11", 1, "None", {}, {onOff}, {}, {});
        row("7: 8087 at 1.12", "DigitalOutputTemplate7", 0x8087, "Kez V1.12", 1, onOff, {onOff}, {}, {}, {});
        row("7: 8044 at 1.00", "DigitalOutputTemplate7", 0x8044, "Kez V1.00", 1, onOff, {onOff}, {}, {}, {});
        row("8: 8083 at 1.11", "DigitalOutputTemplate8", 0x8083, "Kez V1.11", 1, "None", {}, {onOff}, {}, {});
        row("8: 8083 at 1.12", "DigitalOutputTemplate8", 0x8083, "Kez V1.12", 1, onOff, {onOff}, {}, {}, {});
        row("8: 812C at 1.00", "DigitalOutputTemplate8", 0x812C, "Kez V1.00", 1, onOff, {onOff}, {}, {}, {});
    }

    void gates()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, code);
        QFETCH(QString, checked);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, asks);
        QFETCH(QStringList, skips);
        startDevice(type, firmware);
        mode = code;
        open(name, type);
        // Before the firmware is known, no gated option or section shows.
        for (const QString &text : visible)
            QVERIFY2(!shown(page.get(), text), qPrintable(text));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(read());
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(checkedOption(page.get()), checked);
        for (const QString &text : visible)
            QVERIFY2(shown(page.get(), text), qPrintable(text));
        for (const QString &text : hidden)
            QVERIFY2(!shown(page.get(), text), qPrintable(text));
        // The steps show whether a record was really asked or skipped. A hidden section whose
        // record is still asked would fail here, though the page looks right.
        const QStringList steps = asked(device);
        for (const QString &step : asks)
            QVERIFY2(steps.contains(step), qPrintable(step));
        for (const QString &step : skips)
            QVERIFY2(!steps.contains(step), qPrintable(step));
        // A curtain section the device does not have saves nothing, silently.
        if (hidden.contains(QStringLiteral("Curtain Running Time(Unit Second)"))) {
            said.clear();
            // saveOf() finds the button even in a hidden group, and the click works there. The
            // Save has to end without a word and without a request, because the module has no such
            // record to write.
            QVERIFY(press(saveOf(page.get(), QStringLiteral("Curtain Running Time(Unit Second)"))));
            QCOMPARE(messages(said), QStringList());
            QCOMPARE(device->requests().size(), 0);
        }
        // Without an auto-release record the light table shows N/A there and
        // its Save sends the black out alone.
        if (MultiListCtrl *lights = lightTable(page.get())) {
            const bool release = !skips.contains(QStringLiteral("2024:0c"));
            QCOMPARE(column(lights, 1).first() == QLatin1String("N/A"), !release);
            // The black out has five channels, so row 2 exists even for a module with two outputs.
            // Its release editor depends on the record; its black-out editor is there in either
            // case.
            clickRow(lights, 2);
            QCOMPARE(bool(editorAt<QComboBox>(lights, 2, 1)), release);
            QVERIFY(editorAt<QComboBox>(lights, 2, 3));
            QVERIFY(press(saveOf(page.get(), QStringLiteral("On/Off Channel"))));
            // The Save writes the release list only if the module has one, and the black out once
            // in both cases.
            QCOMPARE(contents(device, 0x2024).size(), release ? 1 : 0);
            QCOMPARE(contents(device, 0xA10B).size(), 1);
        }
    }

    // Each mode's wiring diagram, chosen on the page and drawn as read, with
    // the AUX relay and CPH rows the mode shows.
    void diagrams_data()
    {
        // choice is the option to click and code the byte the module reports for it afterwards.
        // labels are the terminals of the drawing from first to last, and aux and cph say whether
        // those two rows show.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("aux");
        QTest::addColumn<bool>("cph");
        // aux and cph default to false, so only the thermostat modes have to mention them.
        const auto row = [](const char *name, int type, const char *firmware, const char *choice, int code,
                            const QStringList &labels, bool aux = false, bool cph = false) {
            // The 21 letters of "DigitalOutputTemplate" are cut off, leaving the member's number:
            // the tags read "2 None" or "5 Single Stage Room Thermostat".
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name).mid(21)).arg(choice)))
                << QString::fromLatin1(name) << type << QByteArray(firmware) << QString::fromLatin1(choice) << code
                << labels << aux << cph;
        };
        const QString e;
        row("DigitalOutputTemplate2", 0x8041, "Kez V1.00", "None", 0, {e, e});
        row("DigitalOutputTemplate2", 0x8041, "Kez V1.00", "On/Off Channel", 1, {"CH1", "CH2"});
        row("DigitalOutputTemplate2", 0x804B, "Kez V1.00", "Curtain", 4, {"Curtain Close", "Curtain Open"});
        row("DigitalOutputTemplate3", 0x808C, "Kez V1.00", "None", 0, {e, e, e});
        row("DigitalOutputTemplate3", 0x808C, "Kez V1.00", "On/Off Channel", 1, {"CH1", "CH2", "CH3"});
        row("DigitalOutputTemplate3", 0x8053, "SRK 3G SV1.20", "1Curtain/Light", 4, {"Curtain Close", "Curtain Open", "CH3"});
        row("DigitalOutputTemplate4", 0x808D, "Kez V1.00", "None", 0, {e, e, e, e});
        row("DigitalOutputTemplate4", 0x808D, "Kez V1.00", "On/Off Channel", 1, {"CH1", "CH2", "CH3", "CH4"});
        // This type appears at 1.09, the version from which gates_data() expects it to have an
        // auto-release record.
        row("DigitalOutputTemplate4", 0x8043, "Kez V1.09", "1Curtain/Light", 14,
            {"Curtain Close", "Curtain Open", "CH3", "CH4"});
        row("DigitalOutputTemplate4", 0x808D, "Kez V1.00", "2Curtain", 13,
            {"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2"});
        row("DigitalOutputTemplate5", 0x8085, "Kez V1.12", "None", 0, {e, e, e});
        row("DigitalOutputTemplate5", 0x8085, "Kez V1.12", "Room Fan Thermostat(FCU)", 2, {"G1", "G2", "G3"});
        row("DigitalOutputTemplate5", 0x8085, "Kez V1.12", "Single Stage Room Thermostat", 15, {"G", "Y", "W"}, false,
            true);
        row("DigitalOutputTemplate5", 0x804D, "Kez V1.00", "Swamp,Desert or Wet Air Cooler", 5,
            {QStringLiteral("H\u2082O"), "G1", "G3"});
        row("DigitalOutputTemplate5", 0x8085, "Kez V1.12", "On/Off Channel", 1, {"CH1", "CH2", "CH3"});
        row("DigitalOutputTemplate6", 0x8086, "Kez V1.12", "None", 0, {e, e, e, e});
        row("DigitalOutputTemplate6", 0x8086, "Kez V1.12", "Cooling,Heating Packaged System", 16,
            {"G", "Y", "W", "O/B"}, false, true);
        row("DigitalOutputTemplate6", 0x8086, "Kez V1.12", "Room Cooling Thermostat With 3 Fan Speeds", 7,
            {"Y", "G1", "G2", "G3"});
        row("DigitalOutputTemplate6", 0x8045, "Kez V1.00", "Room Heating Thermostat With 3 Fan Speeds", 8,
            {"W", "G1", "G2", "G3"}, false, true);
        row("DigitalOutputTemplate6", 0x8086, "Kez V1.12", "On/Off Channel", 1, {"CH1", "CH2", "CH3", "CH4"});
        row("DigitalOutputTemplate7", 0x8087, "Kez V1.12", "None", 0, {e, e, e, e, e});
        row("DigitalOutputTemplate7", 0x8087, "Kez V1.12", "Single/Double Stage Cooling,Heating Packaged System", 17,
            {"Y1", "W1", "O/B", "G", "*"}, true, true);
        row("DigitalOutputTemplate7", 0x8044, "Kez V1.00", "Room Thermostat With 3 Fan Speeds", 18,
            {"G1", "G2", "G3", "Y1", "W1"}, false, true);
        row("DigitalOutputTemplate7", 0x8087, "Kez V1.12", "Cooling With Valve And Fan Speed", 19,
            {"*", "*", "*", "*", "*"});
        row("DigitalOutputTemplate7", 0x8087, "Kez V1.12", "On/Off Channel", 1, {"CH1", "CH2", "CH3", "CH4", "CH5"});
        row("DigitalOutputTemplate8", 0x8043, "Kez V1.00", "None", 0, {e, e, e, e, e});
        row("DigitalOutputTemplate8", 0x8043, "Kez V1.00", "Single/Double Stage Cooling,Heating Packaged System", 17,
            {"Y1", "W1", "O/B", "G", "*"}, true, true);
        row("DigitalOutputTemplate8", 0x8085, "Kez V1.00", "Room Thermostat With 3 Fan Speeds", 18,
            {"G1", "G2", "G3", "Y1", "W1"}, false, true);
        row("DigitalOutputTemplate8", 0x8043, "Kez V1.00", "On/Off Channel", 1, {"CH1", "CH2", "CH3", "CH4", "CH5"});
        row("DigitalOutputTemplate9", 0x804F, "Kez V1.00", "None", 0, {e, e, e});
        row("DigitalOutputTemplate9", 0x804F, "Kez V1.00", "On/Off Channel", 1, {"CH1", "CH2", "CH3"});
        row("DigitalOutputTemplate9", 0x804F, "Kez V1.00", "1Curtain/Light", 4, {"Curtain Close", "Curtain Open", "CH3"});
        row("DigitalOutputTemplate9", 0x804F, "Kez V1.00", "Room Fan Thermostat(FCU)", 2, {"Low", "Medium", "High"});
        row("DigitalOutputTemplate9", 0x804F, "Kez V1.00", "Single Stage Room Thermostat", 15, {"G", "Y", "W"});
        row("DigitalOutputTemplate9", 0x804F, "Kez V1.00", "Swamp,Desert or Wet Air Cooler", 5, {"Cool", "Low", "High"});
    }

    void diagrams()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, choice);
        QFETCH(int, code);
        QFETCH(QStringList, labels);
        QFETCH(bool, aux);
        QFETCH(bool, cph);
        startDevice(type, firmware);
        // Another mode first: the click and the read each redraw it.
        mode = code == 0 ? 1 : 0;
        // The page starts out in another mode than the one tested, so the labels compared after
        // the click cannot be left over from the first read.
        open(name, type);
        QVERIFY(read());
        auto *drawing = page->findChild<DigitalOutputModeDiagramCtrl *>();
        QVERIFY(drawing);
        // The thermostat and three-channel modules keep their diagram's group hidden.
        const bool groupShown = name != QLatin1String("DigitalOutputTemplate8")
            && name != QLatin1String("DigitalOutputTemplate9");
        // For members 8 and 9 the group around the drawing is hidden, but the drawing must not be
        // hidden itself: it is still kept up to date, and its labels are compared like the
        // others'.
        QCOMPARE(shown(page.get(), QStringLiteral("Wiring Diagram")), groupShown);
        QVERIFY(!drawing->isHidden());
        device->clearRequests();
        QRadioButton *button = option(page.get(), choice);
        QVERIFY(button && button->isVisibleTo(page.get()));
        button->click();
        // Compared with retries, as the drawing may change only a moment after the click.
        QTRY_COMPARE(drawing->labels(), labels);
        QCOMPARE(labelShown(page.get(), QStringLiteral("AUX Relay:")), aux);
        QCOMPARE(labelShown(page.get(), QStringLiteral("CPH Time:")), cph);
        // Choosing a mode is a change on the page alone; the module hears of it with the Save.
        QCOMPARE(device->requests().size(), 0);
        // The page in each mode; where the group stays hidden, the drawing alone.
        const QString shot = QStringLiteral("digitaloutput-template%1-mode%2.png").arg(name.mid(21)).arg(code);
        page->resize(1100, 900);
        if (groupShown) {
            page->grab().save(TestEnv::screenshotPath(shot));
        } else {
            // Drawn at a readable size outside the hidden group.
            DigitalOutputModeDiagramCtrl alone(nullptr);
            // The control can draw without a page, from the member's number and the mode code. It
            // has no parent, so its grab is not affected by the hidden group.
            alone.setMode(uchar(name.mid(21).toInt()), uchar(code));
            QTRY_COMPARE(alone.labels(), labels);
            alone.resize(420, 120);
            alone.grab().save(TestEnv::screenshotPath(shot));
            // One picture of the page itself is enough for these members, since it looks the same
            // in each mode as far as the drawing goes.
            if (code == 1)
                page->grab().save(TestEnv::screenshotPath(
                    QStringLiteral("digitaloutput-template%1.png").arg(name.mid(21))));
        }
        // Read back as the device reports it, the same drawing.
        mode = code;
        // Puts the drawing into some other state, so that the labels checked below must come from
        // the read that follows and not from the click above.
        drawing->setMode(0, 0);
        QVERIFY(read());
        QCOMPARE(checkedOption(page.get()), choice);
        QTRY_COMPARE(drawing->labels(), labels);
        QCOMPARE(labelShown(page.get(), QStringLiteral("AUX Relay:")), aux);
        QCOMPARE(labelShown(page.get(), QStringLiteral("CPH Time:")), cph);
    }

    // DigitalOutputTemplate9 read well, then read again with its HVAC
    // timing answered by another device, or its auto-release list a byte
    // short: every Save refuses, so the six mode radios and both channel
    // tables take no input either (a click picks no mode, a cell opens no
    // editor) and nothing goes out; a good read gives them back.
    void failedReadHoldsWhatNoSaveSends_data()
    {
        // The two failures differ in kind: a reply that comes from the wrong sender, and one from
        // the right sender that is too short.
        QTest::addColumn<QString>("failure");
        QTest::newRow("HVAC answered by another device") << "hvac foreign";
        QTest::newRow("auto release a byte short") << "release short";
    }

    void failedReadHoldsWhatNoSaveSends()
    {
        QFETCH(QString, failure);
        startDevice(0x803B);
        mode = 1;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        page->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Collected once and reused after each read. That works because the page keeps its widgets
        // and only changes their state.
        const QList<QRadioButton *> radios = group(page.get(), QStringLiteral("Mode"))->findChildren<QRadioButton *>();
        QCOMPARE(radios.size(), 6);
        const QList<QTableWidget *> tables{channelTable(page.get()), lightTable(page.get())};
        QVERIFY(tables.at(0) && tables.at(1));
        // True only if every radio and both tables are in the expected state, so a single one left
        // live makes live(false) fail.
        const auto live = [&](bool expected) {
            for (QRadioButton *radio : radios) {
                if (radio->isEnabled() != expected)
                    return false;
            }
            return tables.at(0)->isEnabled() == expected && tables.at(1)->isEnabled() == expected;
        };
        QVERIFY(read());
        QVERIFY(live(true));
        if (failure == QLatin1String("hvac foreign"))
            device->setBehaviour(0xE3F4, SimDevice::Behaviour::WrongSource);
        else
            releaseList = QByteArray::fromHex("030100010A14");
        QVERIFY(read());
        QVERIFY(live(false));
        // The mode itself had been read, so its option stays ticked; it can just not be changed.
        QCOMPARE(checkedOption(page.get()), QStringLiteral("On/Off Channel"));
        // A real mouse click, since a disabled radio ignores it as it would for a user. The ticked
        // option must not move.
        QTest::mouseClick(radios.at(5), Qt::LeftButton);
        QCOMPARE(checkedOption(page.get()), QStringLiteral("On/Off Channel"));
        for (QTableWidget *table : tables) {
            if (table->rowCount() == 0)
                continue;
            // The position is worked out in the viewport's coordinates, where the double click is
            // sent. A table left without rows by the failed read has no cell to try and is
            // skipped.
            const QRect cell = table->visualItemRect(table->item(0, 1));
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            // An editor would be a line edit or a combo somewhere below the table, so none of
            // either may exist after the double click.
            QCOMPARE(table->findChildren<QLineEdit *>().size() + table->findChildren<QComboBox *>().size(), 0);
        }
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        int saves = 0;
        for (QPushButton *save : page->findChildren<QPushButton *>()) {
            // Only the buttons a user can reach are counted. Each is waited for, so that every
            // click gives its own message and the number of messages can be compared with the
            // number of clicks.
            if (save->text() != QLatin1String("Save") || !save->isVisible())
                continue;
            ++saves;
            save->click();
            QVERIFY(waitIdle(page.get()));
        }
        // Guards against a loop that found no button and so compared two empty lists.
        QVERIFY(saves >= 3);
        QCOMPARE(messages(said), QStringList(QVector<QString>(saves, DevicePage::notReadYet).toList()));
        QCOMPARE(device->requests(), QList<QByteArray>());
        // Both failures are taken back, whichever was set, and one good read has to make
        // everything live again.
        device->setBehaviour(0xE3F4, SimDevice::Behaviour::Answer);
        releaseList = QByteArray::fromHex("030100010A141E");
        QVERIFY(read());
        QVERIFY(live(true));
    }

    // A read that fails leaves no mode shown: none ticked, no diagram, and
    // the radios (also where a record or table the mode's Save goes with
    // failed), CPH and AUX (where that record failed) take no input until
    // a good read gives them back with the device's values. The fan setting
    // likewise, whether its own reply came short or an earlier read failed:
    // neither fan radio stays ticked, no level is chosen, none takes input.
    void failedReadShowsNoMode_data()
    {
        // silent is the operation that gets no answer in the second read of each round. The rows
        // cover a failure of the mode itself, of a later record, and of the fan's own record.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("code");
        // The operation left unanswered; 0: none, the fan reply comes a byte short.
        QTest::addColumn<int>("silent");
        QTest::addColumn<QString>("choice");
        QTest::newRow("6, mode silent") << "DigitalOutputTemplate6" << 0x8086 << QByteArray("Kez V1.12") << 16
                                        << 0xA10D << "Cooling,Heating Packaged System";
        QTest::newRow("7, mode silent") << "DigitalOutputTemplate7" << 0x8087 << QByteArray("Kez V1.12") << 17
                                        << 0xA10D << "Single/Double Stage Cooling,Heating Packaged System";
        // The mode has been read when the CPH record fails, so the option stays ticked, but the
        // radios are held.
        QTest::newRow("7, CPH silent") << "DigitalOutputTemplate7" << 0x8087 << QByteArray("Kez V1.12") << 17
                                       << 0x2024 << "Single/Double Stage Cooling,Heating Packaged System";
        QTest::newRow("9, mode silent") << "DigitalOutputTemplate9" << 0x804F << QByteArray("Kez V1.00") << 4
                                        << 0xA10D << "1Curtain/Light";
        QTest::newRow("12, fan reply short") << "DigitalOutputTemplate12" << 0x80D2 << QByteArray("Kez V1.10") << 1
                                             << 0 << "On/Off Channel";
        // The silence hits the release list, which is read before the fan's setting. So the fan
        // was not asked at all and must still lose its values.
        QTest::newRow("13, light table silent") << "DigitalOutputTemplate13" << 0x80D1 << QByteArray("Kez V1.07")
                                                << 1 << 0x2024 << "On/Off Channel";
        QTest::newRow("14, mode silent") << "DigitalOutputTemplate14" << 0x80D0 << QByteArray("Kez V1.10") << 15
                                         << 0xA10D << "3Curtain";
    }

    void failedReadShowsNoMode()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, code);
        QFETCH(int, silent);
        QFETCH(QString, choice);
        startDevice(type, firmware);
        mode = code;
        open(name, type);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QGroupBox *modes = group(page.get(), QStringLiteral("Mode"));
        auto *drawing = page->findChild<DigitalOutputModeDiagramCtrl *>();
        QVERIFY(modes);
        // The CPH time and the AUX relay, where the module has them.
        const bool hvacWiring = name == QLatin1String("DigitalOutputTemplate6")
            || name == QLatin1String("DigitalOutputTemplate7");
        // The first line edit in the group is the CPH time for members 6 and 7. The others have
        // none, and the checks for it are skipped through the null pointer.
        auto *cph = hvacWiring ? modes->findChild<QLineEdit *>() : nullptr;
        auto *aux = name == QLatin1String("DigitalOutputTemplate7") ? modes->findChild<QComboBox *>() : nullptr;
        QVERIFY(!hvacWiring || (drawing && cph));
        // The fan setting, where the module has a fan output.
        QGroupBox *fan = group(page.get(), QStringLiteral("FAN Black Out Setting"));
        const QList<QRadioButton *> fanRadios = fan ? fan->findChildren<QRadioButton *>() : QList<QRadioButton *>();
        QComboBox *fanLevel = fan ? fan->findChild<QComboBox *>() : nullptr;
        // Where there is a fan group it must have its two radios and the level; otherwise the
        // loops over fanRadios would pass without checking anything.
        QVERIFY(!fan || (fanRadios.size() == 2 && fanLevel));
        const auto fanTicked = [&] {
            QStringList ticked;
            for (QRadioButton *button : fanRadios) {
                if (button->isChecked())
                    ticked << button->text();
            }
            return ticked;
        };
        const auto radiosEnabled = [&](const QList<QRadioButton *> &radios, bool enabled) {
            for (QRadioButton *button : radios) {
                if (button->isEnabled() != enabled)
                    return false;
            }
            return true;
        };
        const QList<QRadioButton *> modeRadios = modes->findChildren<QRadioButton *>();
        // Two rounds, each a good read followed by a failed one. The good read of the second round
        // shows that the page recovers from the failure with the module's values.
        for (int round = 0; round < 2; ++round) {
            // The fan resumes a level of its own: Medium (60).
            fanReply = QByteArray::fromHex("003C");
            QVERIFY(read());
            QCOMPARE(checkedOption(page.get()), choice);
            QVERIFY(radiosEnabled(modeRadios, true));
            // Joined into one string, the labels are non-empty as soon as a single terminal has a
            // text, which suffices to see that a diagram is drawn.
            if (drawing)
                QTRY_VERIFY(!drawing->labels().join(QString()).isEmpty());
            if (cph) {
                QVERIFY(cph->isEnabled());
                // 12 read, shown at the field's cap.
                QCOMPARE(cph->text(), QStringLiteral("10"));
            }
            if (aux) {
                QVERIFY(aux->isEnabled());
                QCOMPARE(aux->currentText(), QStringLiteral("AUX(*Y2) COOL"));
            }
            if (fan) {
                QCOMPARE(fanTicked(), QStringList{"Resume The Specified Value"});
                QVERIFY(radiosEnabled(fanRadios, true));
                // The reply 00 3C means: not the last level but a specified one, 60, which is
                // Medium.
                QCOMPARE(fanLevel->currentText(), QStringLiteral("Medium"));
                QVERIFY(fanLevel->isEnabled());
            }
            // Read again while the device leaves a record unanswered, or
            // cuts the fan reply.
            if (silent)
                device->setBehaviour(quint16(silent), SimDevice::Behaviour::Silent);
            else
                fanReply = QByteArray::fromHex("00");
            QVERIFY(read());
            // Answering again right after the failed read prepares the next round and also lets
            // the fan's Save below reach a module that would reply. That it sends nothing is then
            // the page's decision.
            if (silent)
                device->setBehaviour(quint16(silent), SimDevice::Behaviour::Answer);
            const bool modeFailed = silent == 0xA10D;
            QCOMPARE(checkedOption(page.get()), modeFailed ? QString() : choice);
            // The mode's Save goes with the CPH time and every table: one of
            // them failing holds the radios as well (the fan's own record does not).
            QVERIFY(radiosEnabled(modeRadios, silent == 0));
            // An empty list, not a list of empty labels: with an unknown mode there is no diagram,
            // whereas mode "None" draws its terminals without texts.
            if (modeFailed && drawing)
                QCOMPARE(drawing->labels(), QStringList());
            // Both cases of members 6 and 7 end here: either the CPH record failed, or the mode
            // before it did and it was not asked. The field has to be empty, so the 10 of the good
            // read is not taken for the module's value.
            if (cph) {
                QVERIFY(!cph->isEnabled());
                QCOMPARE(cph->text(), QString());
            }
            if (aux) {
                QVERIFY(!aux->isEnabled());
                QCOMPARE(aux->currentIndex(), -1);
            }
            if (fan) {
                QCOMPARE(fanTicked(), QStringList());
                QVERIFY(radiosEnabled(fanRadios, false));
                QCOMPARE(fanLevel->currentIndex(), -1);
                QVERIFY(!fanLevel->isEnabled());
                // Its Save sends nothing of a setting never read.
                QSignalSpy said(page.get(), &MyDialog::signalsMessage);
                QVERIFY(press(saveOf(page.get(), QStringLiteral("FAN Black Out Setting"))));
                // One message, and not a success. The text is left open because it depends on
                // which read failed.
                QCOMPARE(messages(said).size(), 1);
                QVERIFY(messages(said).first() != QLatin1String("Success!"));
                QCOMPARE(device->requests().size(), 0);
            }
        }
    }

    // A code the page refuses, or does not know, checks "None"; the diagram
    // is still drawn for the code as read.
    void diagramOfRefusedCode_data()
    {
        // labels are those of the code the module reports, although the page ticks "None" for it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("5: 804D reports on/off") << "DigitalOutputTemplate5" << 0x804D << QByteArray("Kez V1.00") << 1
                                               << QStringList{"CH1", "CH2", "CH3"};
        QTest::newRow("6: 8045 reports on/off") << "DigitalOutputTemplate6" << 0x8045 << QByteArray("Kez V1.00") << 1
                                               << QStringList{"CH1", "CH2", "CH3", "CH4"};
        QTest::newRow("7: 8087 at 1.11 reports on/off") << "DigitalOutputTemplate7" << 0x8087
                                                       << QByteArray("Kez V1.11") << 1
                                                       << QStringList{"CH1", "CH2", "CH3", "CH4", "CH5"};
        // Code 2 is not known to this member, and the drawing has two terminals without a text,
        // the same as for "None".
        QTest::newRow("2: code 2") << "DigitalOutputTemplate2" << 0x8041 << QByteArray("Kez V1.00") << 2
                                  << QStringList{"", ""};
        QTest::newRow("9: code 3") << "DigitalOutputTemplate9" << 0x804F << QByteArray("Kez V1.00") << 3
                                  << QStringList{"", "", ""};
    }

    void diagramOfRefusedCode()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, code);
        QFETCH(QStringList, labels);
        startDevice(type, firmware);
        mode = code;
        open(name, type);
        auto *drawing = page->findChild<DigitalOutputModeDiagramCtrl *>();
        // Sets the drawing to a state that matches none of the cases, so the labels compared at
        // the end must stem from the read.
        drawing->setMode(0, 5);
        QVERIFY(read());
        QCOMPARE(checkedOption(page.get()), QStringLiteral("None"));
        QTRY_COMPARE(drawing->labels(), labels);
    }

    // The CPH record of the thermostat pages: the AUX relay byte shown in the
    // combo (or kept as read) and the CPH time, then sent back after the mode.
    void thermostatRecord_data()
    {
        // reply is the whole record the module gives: 24, F8, the AUX byte and the CPH time. sent
        // is the write that has to follow: 25 and the same two bytes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("aux");
        QTest::addColumn<QString>("cph");
        QTest::addColumn<QByteArray>("sent");
        // Untouched, the AUX byte and the CPH time past 10 go back as read.
        QTest::newRow("7: an unknown AUX byte shows NULL") << "DigitalOutputTemplate7" << 0x8044
            << QByteArray::fromHex("24F8050C") << 17 << "NULL" << "10" << QByteArray::fromHex("25050C");
        QTest::newRow("7: cool") << "DigitalOutputTemplate7" << 0x8044 << QByteArray::fromHex("24F80203") << 18
                                 << "AUX(*Y2) COOL" << "3" << QByteArray::fromHex("250203");
        QTest::newRow("8: heat") << "DigitalOutputTemplate8" << 0x8029 << QByteArray::fromHex("24F80105") << 17
                                 << "AUX(*W2) HEAT" << "5" << QByteArray::fromHex("250105");
        QTest::newRow("8: on/off still sends the record") << "DigitalOutputTemplate8" << 0x8029
            << QByteArray::fromHex("24F80201") << 1 << "AUX(*Y2) COOL" << "1" << QByteArray::fromHex("250201");
        // Members 5 and 6 have no combo for the AUX relay, so aux is empty here. The byte they
        // cannot show still goes back unchanged, 02 here and 09 in the next row.
        QTest::newRow("6: the AUX byte goes back as read") << "DigitalOutputTemplate6" << 0x8028
            << QByteArray::fromHex("24F80200") << 7 << QString() << "0" << QByteArray::fromHex("250200");
        QTest::newRow("5: the AUX byte goes back as read") << "DigitalOutputTemplate5" << 0x8027
            << QByteArray::fromHex("24F80907") << 0 << QString() << "7" << QByteArray::fromHex("250907");
    }

    void thermostatRecord()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(QString, aux);
        QFETCH(QString, cph);
        QFETCH(QByteArray, sent);
        startDevice(type);
        // Only the read is answered with the row's record; everything else in the family is
        // confirmed as a CPH write.
        device->setResponder(0x2024, [reply](const QByteArray &request) {
            return uchar(request.at(25)) == 0x24 ? reply : QByteArray::fromHex("25F8");
        });
        mode = code;
        open(name, type);
        QVERIFY(read());
        QGroupBox *modes = group(page.get(), QStringLiteral("Mode"));
        auto *combo = modes->findChild<QComboBox *>();
        // A page without the combo is compared as an empty text, so one line covers both kinds of
        // member.
        QCOMPARE(combo ? combo->currentText() : QString(), aux);
        QCOMPARE(modes->findChild<QLineEdit *>()->text(), cph);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The order matters as well as the content: the mode goes first and the CPH record after
        // it, also for on/off and "None", where the record plays no part in the wiring.
        QCOMPARE(asked(device), (QStringList{"A110", "2024:25"}));
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(code))});
        QCOMPARE(contents(device, 0x2024), QList<QByteArray>{sent});
    }

    // The page's own widgets hold one value each: untouched it goes back as
    // the bytes held, touched by the user (also back to what it showed) as
    // the code of what the widget holds, where the widget cannot show the
    // byte held.
    void ownWidgetsHeldOrTouched_data()
    {
        // gesture is what the user does before the save, and save names the group whose button is
        // pressed. Each widget is tried untouched and touched, with the same display in both
        // cases.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("sent");
        const QString modeGroup = QStringLiteral("Mode");
        const QString curtainGroup = QStringLiteral("Curtain Running Time(Unit Second)");
        // CPH read 12, shown 10; AUX read 05, shown NULL.
        QTest::newRow("CPH untouched") << "DigitalOutputTemplate7" << 0x8044 << 17 << int(Untouched) << modeGroup
                                       << 0x2024 << QByteArray::fromHex("25050c");
        // The module holds 0C, the field shows 10. Typing that same 10 makes it the user's value,
        // and 0A is sent.
        QTest::newRow("CPH typed as shown") << "DigitalOutputTemplate7" << 0x8044 << 17 << int(CphTyped) << modeGroup
                                            << 0x2024 << QByteArray::fromHex("25050a");
        // The AUX byte 05 has no item of its own and is shown as NULL. Going to the next item and
        // back makes NULL the user's choice, which is 00. The CPH time was not touched and stays
        // 0C.
        QTest::newRow("AUX picked away and back") << "DigitalOutputTemplate7" << 0x8044 << 17 << int(AuxAwayAndBack)
                                                  << modeGroup << 0x2024 << QByteArray::fromHex("25000c");
        // Mode read 7, shown "None".
        QTest::newRow("mode untouched") << "DigitalOutputTemplate7" << 0x8044 << 7 << int(Untouched) << modeGroup
                                        << 0xA110 << QByteArray::fromHex("07");
        // Code 7 cannot be named by this member. Untouched it is sent back as 07; once "None" has
        // been picked by the user it goes out as 00.
        QTest::newRow("mode picked away and back") << "DigitalOutputTemplate7" << 0x8044 << 7
                                                   << int(ModeAwayAndBack) << modeGroup << 0xA110
                                                   << QByteArray::fromHex("00");
        // Running time read ff ff, shown 30.
        QTest::newRow("curtain untouched") << "DigitalOutputTemplate9" << 0x803B << 4 << int(Untouched)
                                           << curtainGroup << 0xA114 << QByteArray::fromHex("ffff");
        // FFFF means a time not set and is displayed as 30. Typed, the 30 is a real value: 001E.
        QTest::newRow("curtain typed as shown") << "DigitalOutputTemplate9" << 0x803B << 4 << int(CurtainTyped)
                                                << curtainGroup << 0xA114 << QByteArray::fromHex("001e");
        QTest::newRow("curtain stepped away and back") << "DigitalOutputTemplate9" << 0x803B << 4
                                                       << int(CurtainUpDown) << curtainGroup << 0xA114
                                                       << QByteArray::fromHex("001e");
    }

    void ownWidgetsHeldOrTouched()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(int, gesture);
        QFETCH(QString, save);
        QFETCH(int, operation);
        QFETCH(QByteArray, sent);
        startDevice(type);
        // Takes the place of the shared answers so that the AUX byte is 05, one the combo does not
        // know. The release list and the confirmations are as before.
        device->setResponder(0x2024, [this](const QByteArray &request) {
            switch (uchar(request.at(25))) {
            case 0x0C: return QByteArray::fromHex("0CF8") + releaseList;
            case 0x24: return QByteArray::fromHex("24F8050C");
            default: return QByteArray(1, request.at(25)) + QByteArray(1, char(0xF8));
            }
        });
        device->setReply(0xA112, QByteArray::fromHex("FFFF"));
        mode = code;
        open(name, type);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        QGroupBox *modes = group(page.get(), QStringLiteral("Mode"));
        auto *cph = modes->findChild<QLineEdit *>();
        auto *aux = modes->findChild<QComboBox *>();
        QSpinBox *running = spins(page.get()).value(0);
        // Makes sure that the widgets show something other than the module holds; without that the
        // touched and untouched cases could not differ.
        if (name == QLatin1String("DigitalOutputTemplate7") && code == 17) {
            QCOMPARE(cph->text(), QStringLiteral("10"));
            QCOMPARE(aux->currentText(), QStringLiteral("NULL"));
        }
        if (running)
            QCOMPARE(running->value(), 30);
        switch (gesture) {
        case CphTyped:
            PageFixture::typeInto(cph, QStringLiteral("10"));
            break;
        case AuxAwayAndBack:
            aux->setFocus();
            // Down and Up by keys, each checked, so the combo has really left its item and come
            // back to it.
            QTest::keyClick(aux, Qt::Key_Down);
            QCOMPARE(aux->currentIndex(), 1);
            QTest::keyClick(aux, Qt::Key_Up);
            QCOMPARE(aux->currentIndex(), 0);
            break;
        case ModeAwayAndBack:
            QCOMPARE(checkedOption(page.get()), QStringLiteral("None"));
            // The space bar ticks a focused radio as a user does. Another mode has to be ticked in
            // between, because pressing the option that is already ticked changes nothing.
            QTest::keyClick(option(page.get(), QStringLiteral("Cooling With Valve And Fan Speed")), Qt::Key_Space);
            QTest::keyClick(option(page.get(), QStringLiteral("None")), Qt::Key_Space);
            QCOMPARE(checkedOption(page.get()), QStringLiteral("None"));
            break;
        case CurtainTyped:
            running->setFocus();
            running->selectAll();
            QTest::keyClicks(running, QStringLiteral("30"));
            break;
        case CurtainUpDown:
            running->setFocus();
            QTest::keyClick(running, Qt::Key_Up);
            QTest::keyClick(running, Qt::Key_Down);
            break;
        default:
            break;
        }
        // The box displays 30 again in each case, whatever the gesture. What is sent can therefore
        // not be decided from the display, only from whether the user touched the box.
        if (running)
            QCOMPARE(running->value(), 30);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), save)));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QList<QByteArray> found = contents(device, quint16(operation));
        QCOMPARE(found, QList<QByteArray>{sent});
        // The save's bytes are held now: a second save sends them again.
        QVERIFY(press(saveOf(page.get(), save)));
        // The second save finds the first one's bytes as the values held. For a touched widget
        // that is the new value, for an untouched one still the byte that was read.
        QCOMPARE(contents(device, quint16(operation)), QList<QByteArray>{sent});
    }

    // A mode save leaves the project rows of the channels the user did not
    // change exactly as they are (ids, icons, the app's settings: moods name
    // them); a changed one is changed in place.
    void modeSaveKeepsProjectRows_data()
    {
        // lights and curtains are the complete tables expected afterwards. All the columns that
        // the page cannot edit hold unusual values, such as lamp_on, 50 or t9, so a row that was
        // written anew with defaults would stand out.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QStringList>("lights");
        QTest::addColumn<QStringList>("curtains");
        const QString lamp = QStringLiteral("77|0|Desk|1|2|1|lamp_on|lamp_off|50|3|2|1|4|2.1|5");
        const QString other = QStringLiteral("78|1|Other|1|2|3|bulb_on|bulb_off|20|0|1|0|0|1.0|6");
        const QString blind = QStringLiteral("40|2|Blind|1|2|1|0|0|shade_02|1|35|3|1.2|t9|1|6");
        QTest::newRow("on/off, nothing edited") << 1 << int(Untouched) << QStringList{lamp, other} << QStringList();
        QTest::newRow("on/off, another comment edited") << 1 << int(OtherCommentTyped) << QStringList{lamp, other}
                                                        << QStringList();
        // Of the whole row only the remark differs from lamp; id, icons, brightness and the rest
        // are as seeded.
        QTest::newRow("on/off, its comment edited")
            << 1 << int(CommentTyped) << QStringList{"77|0|Lamp|1|2|1|lamp_on|lamp_off|50|3|2|1|4|2.1|5", other}
            << QStringList();
        QTest::newRow("on/off, its room picked")
            << 1 << int(RoomPicked) << QStringList{"77|0|Desk|1|2|1|lamp_on|lamp_off|50|3|2|1|4|2.1|6", other}
            << QStringList();
        QTest::newRow("curtain, nothing edited") << 4 << int(Untouched) << QStringList{other} << QStringList{blind};
        QTest::newRow("curtain, its room picked")
            << 4 << int(RoomPicked) << QStringList{other}
            << QStringList{"40|2|Blind|1|2|1|0|0|shade_02|1|35|3|1.2|t9|1|5"};
    }

    void modeSaveKeepsProjectRows()
    {
        QFETCH(int, code);
        QFETCH(int, gesture);
        QFETCH(QStringList, lights);
        QFETCH(QStringList, curtains);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(78,1,'Other',1,2,3,'bulb_on','bulb_off',20,0,1,0,0,'1.0',6)")));
        // Channel 1 holds a light for the on/off cases and a curtain for mode 4, matching what the
        // mode makes of the channel. The light on channel 3 fits both modes and must stay as it is
        // throughout.
        if (code == 1) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
                "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,"
                "room_id) values(77,0,'Desk',1,2,1,'lamp_on','lamp_off',50,3,2,1,4,'2.1',5)")));
        } else {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,"
                "switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,"
                "tuya_id,connect_stop,room_id) values(40,2,'Blind',1,2,1,0,0,'shade_02',1,35,3,'1.2','t9',1,6)")));
        }
        startDevice(0x803B);
        mode = code;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        switch (gesture) {
        case OtherCommentTyped:
            // Channel 2 has no light in the project and gets no room, so its new comment goes to
            // the module and the project gains no row.
            editChannel(table, 1, QStringLiteral("Two"), QStringLiteral("N/A"));
            break;
        case CommentTyped:
            clickRow(table, 0);
            PageFixture::typeInto(editorAt<QLineEdit>(table, 0, 2), QStringLiteral("Lamp"));
            break;
        case RoomPicked:
            clickRow(table, 0);
            // The room picked has to differ from the one seeded, or nothing would change: the
            // light starts in Hall and the curtain in Kitchen.
            pickByKeys(editorAt<QComboBox>(table, 0, 3), code == 1 ? QStringLiteral("Kitchen")
                                                                   : QStringLiteral("Hall"));
            break;
        default:
            break;
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(code))});
        QCOMPARE(sqliteRows(database, lightRows), lights);
        QCOMPARE(sqliteRows(database, curtainRows), curtains);
        // A second save with nothing edited since leaves them as they are.
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        // After the first save the page's rows count as saved, so the second has no reason to
        // touch the project.
        QCOMPARE(sqliteRows(database, lightRows), lights);
        QCOMPARE(sqliteRows(database, curtainRows), curtains);
    }

    // Channel 1 has the app editor's light in Hall (id 5) and a tile of the
    // same channel on the homepage (room 0), under a higher id (9) or a
    // lower one (3). The page shows the room light; an edit of the channel
    // changes that row in place, and a room taken away takes only it: the
    // tile stays as the app editor left it.
    void roomLightBesideHomepageTile_data()
    {
        QTest::addColumn<int>("tileId");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("lights");
        const QString other = QStringLiteral("6|78|1|Other|1|2|3|bulb_on|bulb_off|20|0|1|0|0|1.0|6");
        // The tile is given an id above and below the room light's 5, because a search that simply
        // takes the first or the last row of the channel would get one of the two cases right by
        // chance.
        for (int tileId : {9, 3}) {
            const char *where = tileId > 5 ? "tile above" : "tile below";
            QTest::addRow("%s, comment typed", where)
                << tileId << QStringLiteral("Lamp") << QString()
                << QStringList{"5|77|0|Lamp|1|2|1|lamp_on|lamp_off|50|3|2|1|4|2.1|5", other};
            QTest::addRow("%s, room picked", where)
                << tileId << QString() << QStringLiteral("Kitchen")
                << QStringList{"5|77|0|Desk|1|2|1|lamp_on|lamp_off|50|3|2|1|4|2.1|6", other};
            // Taking the room away removes light 77 only. The tile, added to the expected rows by
            // the test itself, remains.
            QTest::addRow("%s, room taken", where)
                << tileId << QString() << QStringLiteral("N/A") << QStringList{other};
        }
    }

    void roomLightBesideHomepageTile()
    {
        QFETCH(int, tileId);
        QFETCH(QString, typed);
        QFETCH(QString, room);
        QFETCH(QStringList, lights);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light values(5,77,0,'Desk',1,2,1,'lamp_on','lamp_off',50,3,2,1,4,'2.1',5),"
            "(6,78,1,'Other',1,2,3,'bulb_on','bulb_off',20,0,1,0,0,'1.0',6),"
            "(%1,1077,0,'DeskTile',1,2,1,'tile_on','tile_off',30,0,1,0,0,'2.1',0)").arg(tileId)));
        const QString tile = QStringLiteral("%1|1077|0|DeskTile|1|2|1|tile_on|tile_off|30|0|1|0|0|2.1|0").arg(tileId);
        // The rows are compared in the order of their ids, so the tile is put in front for id 3
        // and at the end for id 9, behind the light with id 6.
        if (tileId < 5)
            lights.prepend(tile);
        else
            lights.append(tile);
        const QString all = QStringLiteral("select * from tbl_project_light order by id");
        const QStringList before = sqliteRows(database, all);
        startDevice(0x803B);
        mode = 1;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        // Hall is the room light's room. Had the page taken the tile, with room 0, the cell would
        // not show it.
        QCOMPARE(column(table, 3).value(0), QStringLiteral("Hall"));
        QCOMPARE(sqliteRows(database, all), before);
        clickRow(table, 0);
        // An empty text or room means that this editor is not touched, so each case changes one
        // thing only.
        if (!typed.isEmpty())
            PageFixture::typeInto(editorAt<QLineEdit>(table, 0, 2), typed);
        if (!room.isEmpty())
            pickByKeys(editorAt<QComboBox>(table, 0, 3), room);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sqliteRows(database, all), lights);
    }

    // A mode code the page cannot name shows as "None", yet its read leaves
    // the channels' rows as the app editor left them (light 77 and its
    // columns), and an untouched Save sends the code back; so does a code
    // the page names as a mode without lights.
    void unnamedModeLeavesRows_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("code 7") << 7;
        QTest::newRow("code 3") << 3;
        QTest::newRow("code 0, None") << 0;
    }

    void unnamedModeLeavesRows()
    {
        QFETCH(int, code);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light values(5,77,0,'Desk',1,2,1,'light_on_7','light_off_7',77,3,3,0,4,'2.1',5),"
            "(6,78,1,'Other',1,2,3,'bulb_on','bulb_off',20,0,1,0,0,'1.0',6)")));
        const QString lights = QStringLiteral("select * from tbl_project_light order by id");
        const QStringList before = sqliteRows(database, lights);
        startDevice(0x803B);
        mode = code;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        QVERIFY(read());
        // "None" is ticked for each of the three codes, though only 0 stands for it. What tells
        // them apart is the code the save sends.
        QVERIFY(option(page.get(), QStringLiteral("None"))->isChecked());
        QCOMPARE(sqliteRows(database, lights), before);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The code itself goes back, 7 or 3, and not the 0 that the ticked "None" stands for,
        // since nobody picked it.
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(code))});
        QCOMPARE(sqliteRows(database, lights), before);
    }

    // From a code the page cannot name to On/Off with a room picked for
    // channel 1: its light stays the app editor's light 77 (id, type, icons,
    // brightness, fade), its room and comment set in place: a light that
    // stays a light is no new light.
    void lightThatStaysKeepsItsRow()
    {
        // The light has type 1, which is not what a new light on channel 1 would get, and icons
        // and levels of its own, so a row written anew would be recognised at once.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light values(5,77,1,'Desk',1,2,1,'light_on_7','light_off_7',77,3,3,0,4,'2.1',5)")));
        startDevice(0x803B);
        mode = 7;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        option(page.get(), QStringLiteral("On/Off Channel"))->click();
        editChannel(channelTable(page.get()), 0, QStringLiteral("Lamp"), QStringLiteral("Kitchen"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(1))});
        // Only the remark and the room (6, Kitchen) are new. The key 5 and light_id 77 stay, so
        // whatever refers to the light still finds it.
        QCOMPARE(sqliteRows(database, QStringLiteral("select * from tbl_project_light")),
                 QStringList{"5|77|1|Lamp|1|2|1|light_on_7|light_off_7|77|3|3|0|4|2.1|6"});
    }

    // The app editor's rows of a module whose mode byte the page may not
    // name: rooms Lounge (5) and Hall (7), a light per channel (light_id
    // 1001..., its own icons, brightness and fade, in Lounge), a curtain on
    // channel 1 (curtain_id 900, in Hall) and a mood naming each of them.
    static QString seededLight(int channel, const QString &remark = QString())
    {
        // The expected form of a light written by seedAppEditorRows(); both have to be changed
        // together. Channel 2 gives key 12, light_id 1002 and "Lamp2", unless another remark is
        // given.
        return QStringLiteral("%1|%2|0|%3|1|2|%4|light_on_7|light_off_7|77|0|3|0|0|2.1|5")
            .arg(10 + channel)
            .arg(1000 + channel)
            .arg(remark.isEmpty() ? QStringLiteral("Lamp%1").arg(channel) : remark)
            .arg(channel);
    }

    static QString seededCurtain()
    {
        // The curtain that seedAppEditorRows() inserts, as sqlite3 prints it. The two bars in a
        // row are the column seeded with an empty text.
        return QStringLiteral("20|900|2|Drape|1|2|1|0|0|curtain_05|0|40|0|2.1||0|7");
    }

    void seedAppEditorRows(int channels)
    {
        // The rooms of init() are replaced: 5 is now Lounge, and Hall has id 7. Expected names and
        // ids in the tests that call this follow these rows.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_room(room_id,room_name) values(5,'Lounge'),(7,'Hall')")));
        for (int channel = 1; channel <= channels; ++channel) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light values(%1,%2,0,'Lamp%3',1,2,%3,'light_on_7','light_off_7',77,0,3,0,0,"
                "'2.1',5)").arg(10 + channel).arg(1000 + channel).arg(channel)));
            // A step of mood 3 for each light, tied to it by light_id. If a save gave a light a
            // new id, its step would point nowhere, and orphanMoodSteps() would list it.
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_mood_light_status(mood_id,light_id,subnet_id,device_id,channel,brightness) "
                "values(3,%1,1,2,%2,100)").arg(1000 + channel).arg(channel)));
        }
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain values(20,900,2,'Drape',1,2,1,0,0,'curtain_05',0,40,0,'2.1','',0,7)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_mood_curtain_status(mood_id,curtain_id,subnet_id,device_id,switch_no) "
            "values(3,900,1,2,1)")));
    }

    // The mood's steps that name no light or curtain of the project.
    QStringList orphanMoodSteps()
    {
        // Each line is the kind and the id that a mood names but the project lacks. An empty
        // result means that no mood has lost a light or curtain.
        return sqliteRows(database, QStringLiteral(
            "select 'light',light_id from tbl_project_mood_light_status where light_id not in "
            "(select light_id from tbl_project_light) union all select 'curtain',curtain_id from "
            "tbl_project_mood_curtain_status where curtain_id not in (select curtain_id from tbl_project_curtain)"));
    }

    // A mode byte the page cannot name is no "None": the read shows the
    // rooms the project holds; "On/Off Channel" picked and saved keeps every
    // row (a light stays a light, and the curtain the page cannot place
    // stays, which the page says); a comment typed under the code and saved
    // sets that light's remark in place and sends the code back. A named
    // byte (1) does the same.
    void unnamedCodeKeepsAppEditorRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("fanRow");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pick");
        // channels counts the real outputs, and fanRow tells of the extra row behind them, which
        // gets no light and shows no room.
        const struct {
            const char *name;
            int type;
            int channels;
            bool fanRow;
        } members[] = {{"DigitalOutputTemplate1", 0x1770, 3, false},
                       {"DigitalOutputTemplate9", 0x803B, 3, false},
                       {"DigitalOutputTemplate10", 0x801A, 6, false},
                       {"DigitalOutputTemplate11", 0x801C, 5, false},
                       {"DigitalOutputTemplate12", 0x80D2, 5, true}};
        for (const auto &member : members) {
            for (bool pick : {true, false}) {
                QTest::addRow("%s, code 7, %s", member.name, pick ? "On/Off picked" : "comment typed")
                    << member.name << member.type << member.channels << member.fanRow << 7 << pick;
            }
        }
        for (bool pick : {true, false}) {
            const char *gesture = pick ? "On/Off picked" : "comment typed";
            // FF is tried beside 7 because it is the highest byte there is. Code 1 is one the page
            // can name, so the same steps can be compared under a known mode.
            QTest::addRow("DigitalOutputTemplate10, code FF, %s", gesture)
                << "DigitalOutputTemplate10" << 0x801A << 6 << false << 0xFF << pick;
            QTest::addRow("DigitalOutputTemplate10, named code 1, %s", gesture)
                << "DigitalOutputTemplate10" << 0x801A << 6 << false << 1 << pick;
        }
    }

    void unnamedCodeKeepsAppEditorRows()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, channels);
        QFETCH(bool, fanRow);
        QFETCH(int, code);
        QFETCH(bool, pick);
        seedAppEditorRows(channels);
        startDevice(type);
        mode = code;
        open(name, type);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        QStringList rooms;
        // Lounge for every channel, channel 1 as well: it has a light in Lounge and a curtain in
        // Hall, and outside a curtain mode the light's room is the one shown.
        for (int channel = 1; channel <= channels; ++channel)
            rooms << QStringLiteral("Lounge");
        if (fanRow)
            rooms << QStringLiteral("N/A");
        QCOMPARE(column(table, 3), rooms);
        QStringList lights;
        // With a comment typed, the light of channel 2 is expected with the remark "Porch"; in all
        // other cases each light is as seeded.
        for (int channel = 1; channel <= channels; ++channel)
            lights << seededLight(channel, !pick && channel == 2 ? QStringLiteral("Porch") : QString());
        if (pick) {
            option(page.get(), QStringLiteral("On/Off Channel"))->click();
        } else {
            clickRow(table, 1);
            PageFixture::typeInto(editorAt<QLineEdit>(table, 1, 2), QStringLiteral("Porch"));
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        // The curtain that stays on channel 1, a light now, is said.
        QStringList spoken{"Success!"};
        // The notice belongs to channels that become lights with this save. With code 1 channel 1
        // was a light already when it was read, so nothing is said about its curtain.
        if (pick && code != 1)
            spoken << QStringLiteral("Channel 1 is a light now; the project still holds its curtain.");
        QCOMPARE(messages(said), spoken);
        QCOMPARE(column(table, 3), rooms);
        // A picked mode is sent as 1, an untouched one as the code that was read, whatever it is
        // called on the page.
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(pick ? 1 : code))});
        QCOMPARE(contents(device, 0xE006),
                 pick ? QList<QByteArray>()
                      : QList<QByteArray>{QByteArray(1, char(102)) + QByteArray("Porch") + QByteArray(15, '\0')});
        QCOMPARE(sqliteRows(database, QStringLiteral("select * from tbl_project_light order by id")), lights);
        QCOMPARE(sqliteRows(database, QStringLiteral("select * from tbl_project_curtain order by id")),
                 QStringList{seededCurtain()});
        // The ids are compared from the moods' side too: every step still has its light or
        // curtain.
        QCOMPARE(orphanMoodSteps(), QStringList());
    }

    // From a code the page cannot name to "2Curtain/Light": the head that
    // had its curtain shows the curtain's room and keeps both its rows;
    // what a pick makes something it was not loses its light (channels 2, 3
    // and 4), and channel 3, a new curtain head, gets a curtain in the light's room.
    void unnamedCodeToCurtainsMovesOnlyWhatChanges()
    {
        seedAppEditorRows(6);
        startDevice(0x801A);
        mode = 7;
        open(QStringLiteral("DigitalOutputTemplate10"), 0x801A);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        const QString motors = QStringLiteral("Motors With Position Feedback");
        // Even under a code without curtains the first row shows the type of the curtain that the
        // project holds on channel 1.
        QCOMPARE(column(table, 4), (QStringList{motors, "N/A", "N/A", "N/A", "N/A", "N/A"}));
        option(page.get(), QStringLiteral("2Curtain/Light"))->click();
        // Channel 1 now heads a curtain and changes from the light's Lounge to the curtain's Hall.
        // Channels 2 and 4 are second channels and can hold no room. Channel 3, a new head, keeps
        // the room of its light, and 5 and 6 remain lights.
        QCOMPARE(column(table, 3), (QStringList{"Hall", "N/A", "Lounge", "N/A", "Lounge", "Lounge"}));
        QCOMPARE(column(table, 4), (QStringList{motors, "N/A", "N/A", "N/A", "N/A", "N/A"}));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said),
                 (QStringList{"Success!", "Gone from the project with the mode: the light of channel 2 (Lounge); "
                                          "the light of channel 3 (Lounge); the light of channel 4 (Lounge)."}));
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(13))});
        // Light 1 stays beside the curtain, since the project had both on channel 1 before and the
        // pick changed nothing there. Lights 2, 3 and 4 are gone because their channels became
        // part of a curtain.
        QCOMPARE(sqliteRows(database, QStringLiteral("select * from tbl_project_light order by id")),
                 (QStringList{seededLight(1), seededLight(5), seededLight(6)}));
        // The new curtain takes id 1, the comment read from the module ("c103") as its remark, and
        // room 5 from the light it replaces. No type had been picked, and it is saved as type 2 on
        // switch 3.
        QCOMPARE(sqliteRows(database, curtainRows),
                 (QStringList{"900|2|Drape|1|2|1|0|0|curtain_05|0|40|0|2.1||0|7",
                              "1|2|c103|1|2|3|0|0|curtain_01|0|0|0|||0|5"}));
    }

    // The app editor's rows of an output module at 1.29: rooms Lounge (5)
    // and Hall (7); lights 5101-5103 on channels 1-3 (light_id 1101-1103,
    // icons light_on_7/light_off_7, brightness 77, fade 3, in Lounge); curtain
    // 900 on channel 1 (curtain_05, in Hall); another device's light. With a
    // tile: channel 1 on the homepage (room 0) under a lower id than its
    // room light.
    void seedModuleRows(bool tile)
    {
        // Has to run before startDevice() and open(), which both take the address from here;
        // init() sets it back to 2.
        deviceId = 29;
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_room(room_id,room_name) values(5,'Lounge'),(7,'Hall')")));
        for (int channel = 1; channel <= 3; ++channel)
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light values(%1,%2,0,'Lamp%3',1,29,%3,'light_on_7','light_off_7',77,0,3,0,0,"
                "'2.1',5)").arg(5100 + channel).arg(1100 + channel).arg(channel)));
        // A light on channel 1 of the neighbouring module 1.30, to show that the address is
        // compared and not the channel alone.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light values(5301,1301,0,'Other',1,30,1,"
                                                    "'bulb_on','bulb_off',20,0,1,0,0,'1.0',5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain values(5200,900,2,'Drape',1,29,1,0,0,'curtain_05',0,40,0,'2.1','',0,7)")));
        // The tile's key 5100 is lower than the room light's 5101, so it comes first when the
        // channel's rows are looked through by id.
        if (tile)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light values(5100,1100,0,'Tile',1,"
                                                        "29,1,'tile_on','tile_off',30,0,1,0,0,'2.1',0)")));
    }

    // Those rows, every column, by id; channel typed's light with remark.
    static QStringList moduleRows(bool tile, int typed = 0, const QString &remark = QString())
    {
        // The expected counterpart of seedModuleRows(), in the order outputRows() gives: the tile
        // with the lowest id, the three lights, the other module's light and the curtain last.
        // typed is a channel number from 1, and 0 leaves all remarks as seeded.
        QStringList rows;
        if (tile)
            rows << QStringLiteral("5100|1100|0|Tile|1|29|1|tile_on|tile_off|30|0|1|0|0|2.1|0");
        for (int channel = 1; channel <= 3; ++channel)
            rows << QStringLiteral("%1|%2|0|%3|1|29|%4|light_on_7|light_off_7|77|0|3|0|0|2.1|5")
                        .arg(5100 + channel)
                        .arg(1100 + channel)
                        .arg(channel == typed ? remark : QStringLiteral("Lamp%1").arg(channel))
                        .arg(channel);
        return rows << QStringLiteral("5301|1301|0|Other|1|30|1|bulb_on|bulb_off|20|0|1|0|0|1.0|5")
                    << QStringLiteral("5200|900|2|Drape|1|29|1|0|0|curtain_05|0|40|0|2.1||0|7");
    }

    // DigitalOutputTemplate9 at 1.29 in its device window, every write
    // answered 2.5 s late: CH2's comment typed, Mode Save, and 0.5 s later
    // the window's tab switched to General. The save ends whole: the mode
    // and the comment both go, the channel's light takes the remark, and
    // "Success!" is shown on the tab the user went to, whose read runs once
    // the save has ended.
    void aTabSwitchLetsTheModeSaveEnd()
    {
        registerKnownPages();
        deviceId = 29;
        startDevice(0x803B);
        mode = 1;
        // The General tab's reads: their content and 0xF8.
        device->setFallback([](const QByteArray &request) {
            // The length could be smaller than 11 in a request without content, so the difference
            // is kept from going below 0; a negative length would make mid() take everything up to
            // the end.
            return request.mid(25, qMax(0, uchar(request.at(16)) - 11)) + char(0xF8);
        });
        for (quint16 write : {0xA110, 0xE006})
            device->setReply(write, QByteArray(1, char(0xF8)));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light values(5002,1002,0,'Lamp2',1,29,2,'light_on_7','light_off_7',77,0,3,0,0,"
            "'2.1',5)")));
        // Removes an entry left for this address before adding one, as tbl_online is not emptied
        // by init(). 32827 is type 0x803B.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online where subnet_id=1 and dev_id=29")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(status,subnet_id,dev_id,type,info) values(1,1,29,32827,'1-29-Out')")));
        // A QPointer, because the window deletes itself: the last check of the test is that the
        // pointer has become null.
        QPointer<MainPlatform> window = MainPlatform::openFor(1, 29, 0x803B, QStringLiteral("1-29-Out"),
                                                              QStringLiteral("Out"), QString());
        QVERIFY(window);
        const int general = window->findPageTab(QStringLiteral("General"));
        // The window starts its first tab's read by itself. It has to be over before the other tab
        // is opened, so that only the requests of the save and of the second visit are looked at
        // later.
        QVERIFY(waitIdle(window->pageAt(general)));
        window->tabWidget->setCurrentIndex(window->findPageTab(QStringLiteral("Digital Outputs")));
        auto *outputs = qobject_cast<DigitalOutputPage *>(window->pageAt(window->tabWidget->currentIndex()));
        QVERIFY(outputs);
        QVERIFY(waitIdle(outputs));
        MultiListCtrl *table = channelTable(outputs);
        clickRow(table, 1);
        PageFixture::typeInto(editorAt<QLineEdit>(table, 1, 2), QStringLiteral("Busy2"));
        // Each write is answered 2.5 s after it came (its retry with it).
        const auto writes = [](const QByteArray &request) {
            const int operation = uchar(request.at(21)) << 8 | uchar(request.at(22));
            return operation == 0xA110 || operation == 0xE006;
        };
        device->setHoldWhen(writes);
        QElapsedTimer heldFor;
        QTimer late;
        // Polled every 20 ms. When a request is held the clock starts, and after 2.5 s it is let
        // go and the hold set again for the next write. Without a held request the clock is reset,
        // so each write gets its full delay.
        connect(&late, &QTimer::timeout, this, [&] {
            if (device->heldCount() == 0)
                heldFor.invalidate();
            else if (!heldFor.isValid())
                heldFor.start();
            else if (heldFor.elapsed() >= 2500) {
                device->releaseHeld();
                device->setHoldWhen(writes);
                heldFor.invalidate();
            }
        });
        late.start(20);
        device->clearRequests();
        QSignalSpy said(outputs, &MyDialog::signalsMessage);
        MyDialog *generalPage = window->pageAt(general);
        QSignalSpy shown(generalPage->messageBar(), &QtMaterialSnackbar::messageShown);
        // Clicked directly, as the tab has to be changed while the save is still running; press()
        // would return only after it.
        saveOf(outputs, QStringLiteral("Mode"))->click();
        QTest::qWait(500);
        window->tabWidget->setCurrentIndex(general);
        // The save is still busy with its first write, 0.5 s into a delay of 2.5 s. Otherwise the
        // tab switch would not have met a running save.
        QVERIFY(outputs->isThreadRunning());
        // Two writes of 2.5 s each are to be expected; the limit leaves room beyond that. Waiting
        // for the outputs page alone shows that the switch did not stop it.
        QTRY_VERIFY_WITH_TIMEOUT(!outputs->isThreadRunning(), 20000);
        QVERIFY(waitIdle(generalPage));
        // The message is shown on the tab in front and carries the name of the page it came from.
        QCOMPARE(messages(shown).value(0), QStringLiteral("Digital Outputs: Success!"));
        late.stop();
        device->setHoldWhen(nullptr);
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Only the first request is compared, because a write held this long may be sent again by
        // the page.
        QCOMPARE(contents(device, 0xA110).value(0), QByteArray(1, char(1)));
        QCOMPARE(contents(device, 0xE006).value(0), QByteArray(1, char(102)) + QByteArray("Busy2") + QByteArray(15, '\0'));
        // The General tab's read went out after the last write.
        const QStringList steps = asked(device);
        // The last comment write comes before the last firmware request. As the requests were
        // cleared before the save, that EFFD belongs to the read of the General tab, which thus
        // waited for the save to finish.
        QVERIFY2(steps.lastIndexOf(QStringLiteral("E006:102")) < steps.lastIndexOf(QStringLiteral("EFFD")),
                 qPrintable(steps.join(QLatin1Char(' '))));
        QCOMPARE(sqliteRows(database, QStringLiteral("select light_remark from tbl_project_light where id=5002")),
                 QStringList{"Busy2"});
        window->close();
        // Closing only posts the deletion of the window. The posted event is delivered here, so
        // the window is gone before cleanup() takes away the module and the sockets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // One channel's comment typed and Mode Save, under a mode that gives it
    // no light (None, FCU, HVAC, a curtain's second channel) or a light whose
    // channel also heads the project's curtain: the comment goes to the
    // channel's room light (not to a homepage tile of a lower id) and every
    // other row stays byte for byte. The Room cells show the project's rooms.
    void commentKeepsTheChannelsRows_data()
    {
        memberColumns();
        // row is the table row whose comment is typed, counted from 0; the channel is one higher.
        // rooms is expected both after the read and after the save.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("tile");
        QTest::addColumn<QStringList>("rooms");
        const QStringList lounge{"Lounge", "Lounge", "Lounge"};
        QTest::newRow("9, None: channel 2") << "DigitalOutputTemplate9" << 0x803B << 0 << 1 << false << lounge;
        QTest::newRow("9, FCU: channel 2") << "DigitalOutputTemplate9" << 0x803B << 2 << 1 << false << lounge;
        QTest::newRow("1, HVAC: channel 2") << "DigitalOutputTemplate1" << 0x1770 << 3 << 1 << false << lounge;
        // In the curtain mode the head shows the curtain's room, Hall. Channel 2 is its second
        // channel and shows the room of the light the project still holds there; its comment goes
        // to that light.
        QTest::newRow("9, a curtain's second channel 2") << "DigitalOutputTemplate9" << 0x803B << 4 << 1 << false
                                                         << QStringList{"Hall", "Lounge", "Lounge"};
        QTest::newRow("9, On/Off: channel 1, heading the curtain") << "DigitalOutputTemplate9" << 0x803B << 1 << 0
                                                                   << false << lounge;
        QTest::newRow("9, On/Off: channel 1, a tile below its light") << "DigitalOutputTemplate9" << 0x803B << 1 << 0
                                                                      << true << lounge;
        QTest::newRow("9, None: channel 1, a tile below its light") << "DigitalOutputTemplate9" << 0x803B << 0 << 0
                                                                    << true << lounge;
    }

    void commentKeepsTheChannelsRows()
    {
        QFETCH(int, code);
        QFETCH(int, row);
        QFETCH(bool, tile);
        QFETCH(QStringList, rooms);
        seedModuleRows(tile);
        QVERIFY(openRowAndRead());
        // The read alone has changed nothing; whatever differs further down was done by the save.
        QCOMPARE(outputRows(), moduleRows(tile));
        MultiListCtrl *table = channelTable(page.get());
        QCOMPARE(column(table, 3), rooms);
        clickRow(table, row);
        PageFixture::typeInto(editorAt<QLineEdit>(table, row, 2), QStringLiteral("Porch"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(code))});
        QCOMPARE(contents(device, 0xE006),
                 QList<QByteArray>{QByteArray(1, char(101 + row)) + QByteArray("Porch") + QByteArray(15, '\0')});
        // Row 1 is channel 2: its room light has the remark "Porch", and the rest equals the
        // seeded rows, the curtain and the tile on channel 1 included.
        QCOMPARE(outputRows(), moduleRows(tile, row + 1, QStringLiteral("Porch")));
        QCOMPARE(column(table, 3), rooms);
    }

    // Read over a mode that gives no channel a light ("None", a thermostat
    // wiring, a code the page cannot name), "On/Off Channel" picked and
    // saved: the rooms shown are the project's, every row stays byte for
    // byte (a light stays a light; the curtain on channel 1 stays, and the
    // page says so).
    void onOffPickedKeepsRows_data()
    {
        memberColumns();
        QTest::newRow("9, None") << "DigitalOutputTemplate9" << 0x803B << 0;
        QTest::newRow("9, FCU") << "DigitalOutputTemplate9" << 0x803B << 2;
        QTest::newRow("9, a thermostat") << "DigitalOutputTemplate9" << 0x803B << 15;
        QTest::newRow("9, unnamed 7") << "DigitalOutputTemplate9" << 0x803B << 7;
        QTest::newRow("1, HVAC") << "DigitalOutputTemplate1" << 0x1770 << 3;
    }

    void onOffPickedKeepsRows()
    {
        seedModuleRows(false);
        QVERIFY(openRowAndRead());
        MultiListCtrl *table = channelTable(page.get());
        const QStringList lounge{"Lounge", "Lounge", "Lounge"};
        QCOMPARE(column(table, 3), lounge);
        option(page.get(), QStringLiteral("On/Off Channel"))->click();
        // The pick makes every channel a light, and each already has one in the project, so the
        // rooms stay as they were.
        QCOMPARE(column(table, 3), lounge);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said),
                 (QStringList{"Success!", "Channel 1 is a light now; the project still holds its curtain."}));
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(1))});
        // No comment was edited, so none is written: the whole save is the one mode byte.
        QCOMPARE(contents(device, 0xE006), QList<QByteArray>());
        QCOMPARE(outputRows(), moduleRows(false));
        QCOMPARE(column(table, 3), lounge);
    }

    // Read over a curtain's pair (channels 1 and 2 the project's curtain,
    // beside its lights there), "On/Off Channel" picked and saved: the
    // curtain goes with the pick, and the lights the project holds on the
    // pair's channels stay as the app editor left them, remarks and types.
    void curtainPairMadeLightsKeepsTheLights_data()
    {
        memberColumns();
        QTest::newRow("9") << "DigitalOutputTemplate9" << 0x803B << 4;
        QTest::newRow("1") << "DigitalOutputTemplate1" << 0x1770 << 4;
    }

    void curtainPairMadeLightsKeepsTheLights()
    {
        seedModuleRows(false);
        QVERIFY(openRowAndRead());
        option(page.get(), QStringLiteral("On/Off Channel"))->click();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        // The module was read as a curtain pair, so the curtain was known as the mode's own and
        // goes with it. When the module was read in a mode without curtains, as in
        // onOffPickedKeepsRows(), the curtain stays and is only mentioned.
        QCOMPARE(messages(said),
                 (QStringList{"Success!", "Gone from the project with the mode: the curtain of channel 1 (Hall)."}));
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(1))});
        QStringList rows = moduleRows(false);
        // Drops the curtain, which moduleRows() puts last. The lights are expected as seeded,
        // those of channels 1 and 2 too.
        rows.removeLast();
        QCOMPARE(outputRows(), rows);
    }

    // Another mode picked and the mode read picked again, with no Save
    // between: the rooms (and a curtain's type) are back as held, and a Mode
    // Save leaves the rows byte for byte. Over "None" the rows show the
    // project's light, else its curtain; picked away to a curtain mode, the
    // head shows the curtain's room.
    void modePickedBackKeepsRows_data()
    {
        // lamp and blind say which of the two is put on channel 1. rooms and types are the columns
        // after the read and again after picking back; awayRooms is the room column in between.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("lamp");
        QTest::addColumn<bool>("blind");
        QTest::addColumn<QStringList>("rooms");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("away");
        QTest::addColumn<QStringList>("awayRooms");
        const QStringList none{"N/A", "N/A", "N/A"};
        const QString motors = QStringLiteral("Motors With Position Feedback");
        QTest::newRow("on/off") << 1 << "On/Off Channel" << true << false << QStringList{"Hall", "N/A", "Kitchen"}
                                << none << "None" << none;
        QTest::newRow("curtain and light") << 4 << "1Curtain/Light" << false << true
                                           << QStringList{"Kitchen", "N/A", "Kitchen"}
                                           << QStringList{motors, "N/A", "N/A"} << "None" << none;
        // Channel 1 has both: under "None" the row shows the light's Hall and the curtain's type
        // together. Picked away to the curtain mode it shows the curtain's Kitchen, and picked
        // back Hall again.
        QTest::newRow("none, a light and a curtain on channel 1")
            << 0 << "None" << true << true << QStringList{"Hall", "N/A", "Kitchen"} << QStringList{motors, "N/A", "N/A"}
            << "1Curtain/Light" << QStringList{"Kitchen", "N/A", "Kitchen"};
    }

    void modePickedBackKeepsRows()
    {
        QFETCH(int, code);
        QFETCH(QString, mode);
        QFETCH(bool, lamp);
        QFETCH(bool, blind);
        QFETCH(QStringList, rooms);
        QFETCH(QStringList, types);
        QFETCH(QString, away);
        QFETCH(QStringList, awayRooms);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light values(6,78,1,'Other',1,2,3,'bulb_on','bulb_off',20,0,1,0,0,'1.0',6)")));
        if (lamp) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light values(5,77,0,'Desk',1,2,1,'light_on_7','light_off_7',77,3,3,0,4,"
                "'2.1',5)")));
        }
        if (blind) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_curtain values(4,40,2,'Blind',1,2,1,0,0,'shade_02',1,35,3,'1.2','t9',1,6)")));
        }
        // Two statements in one call; sqlite3 runs them one after the other and prints lights and
        // then the curtain into one list.
        const QString tables =
            QStringLiteral("select * from tbl_project_light order by id; select * from tbl_project_curtain");
        const QStringList before = sqliteRows(database, tables);
        startDevice(0x803B);
        // The fetched text hides the member of the same name, so this-> is needed to reach the
        // byte that the module reports.
        this->mode = code;
        open(QStringLiteral("DigitalOutputTemplate9"), 0x803B);
        QVERIFY(read());
        MultiListCtrl *table = channelTable(page.get());
        QCOMPARE(column(table, 3), rooms);
        QCOMPARE(column(table, 4), types);
        option(page.get(), away)->click();
        QCOMPARE(column(table, 3), awayRooms);
        // The page shows N/A or another room while the other mode is picked, so it cannot get the
        // rooms back from the cells; they have to come from what it holds from the read.
        option(page.get(), mode)->click();
        QCOMPARE(column(table, 3), rooms);
        QCOMPARE(column(table, 4), types);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The code read is sent, since the mode picked last is the one the module already had.
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(code))});
        QCOMPARE(sqliteRows(database, tables), before);
    }

    // The CPH time's limits, the AUX relay that must be chosen, and the
    // failures of the record.
    void thermostatLimits()
    {
        startDevice(0x8083, "Kez V1.12");
        mode = 17;
        open(QStringLiteral("DigitalOutputTemplate8"), 0x8083);
        QVERIFY(read());
        QGroupBox *modes = group(page.get(), QStringLiteral("Mode"));
        auto *field = modes->findChild<QLineEdit *>();
        auto *combo = modes->findChild<QComboBox *>();
        // Typing past the limit is held at 10, the highest CPH time the field takes.
        PageFixture::typeInto(field, QStringLiteral("25"));
        QCOMPARE(field->text(), QStringLiteral("10"));
        // clear() changes the text by code and does not tell the page that the editing has ended,
        // so the signal is emitted by hand. An empty field then becomes 1, the lower limit.
        field->clear();
        emit field->editingFinished();
        QCOMPARE(field->text(), QStringLiteral("1"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        combo->setCurrentIndex(-1);
        // Without an AUX relay chosen the whole save is refused before anything is sent, so the
        // mode is not written either.
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Please select aux relay!"});
        QCOMPARE(device->requests().size(), 0);
        // The mode is taken, the CPH record is not answered.
        pickByKeys(combo, QStringLiteral("AUX(*Y2) COOL"));
        // Only writes that begin with 25, the CPH record, go unanswered. The mode's own operation
        // is still confirmed, so the save fails in its second step.
        device->setSilentWhen(0x2024, [](const QByteArray &content) { return content.startsWith('\x25'); });
        said.clear();
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QCOMPARE(messages(said), QStringList{"Save CPH Time (Time Out)!"});
        // The mode had gone out before the failure and is not taken back; the message names only
        // the record that was not confirmed.
        QCOMPARE(contents(device, 0xA110), QList<QByteArray>{QByteArray(1, char(17))});
        // A refused CPH read stops job 1: nothing can be saved.
        device->setResponder(0x2024, [](const QByteArray &) { return QByteArray::fromHex("24F5"); });
        said.clear();
        // 24 F5 instead of 24 F8 is a refusal, and it has a text of its own, different from a
        // reply that does not come.
        QVERIFY(read());
        QCOMPARE(messages(said), QStringList{"Failed To Get CPH Time!"});
        QCOMPARE(combo->currentIndex(), -1);
        said.clear();
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Mode"))));
        QVERIFY(press(saveOf(page.get(), QStringLiteral("HVAC"))));
        // Both groups refuse, though only the CPH record failed: the HVAC times come after it in
        // the read and were not asked.
        QCOMPARE(messages(said), (QStringList{notRead, notRead}));
        QCOMPARE(device->requests().size(), 0);
    }

    // The relays' contact type: 1 is normally closed, any other byte normally
    // open; saved as 1 or 0 (its data-read condition as in memberBlock).
    void relaySetting()
    {
        startDevice(0x8053, "SRK 3G SV1.17");
        QByteArray contact = QByteArray::fromHex("48F801");
        // contact is taken by reference, so changing the variable later changes what the module
        // answers to the next read.
        device->setResponder(0x2024, [&contact](const QByteArray &request) {
            const QByteArray content = request.mid(25, uchar(request.at(16)) - 11);
            switch (uchar(content.at(0))) {
            case 0x0C: return QByteArray::fromHex("0CF803010001") + QByteArray::fromHex("0A141E");
            case 0x48: return contact;
            default: return QByteArray(1, content.at(0)) + QByteArray(1, char(0xF8));
            }
        });
        open(QStringLiteral("DigitalOutputTemplate3"), 0x8053);
        QVERIFY(read());
        QCOMPARE(asked(device).last(), QStringLiteral("2024:48"));
        // The relay's radios are not among the mode options, which is why the test needs its own
        // search in the relay group.
        QVERIFY(option(page.get(), QStringLiteral("NC(Normal Close)")) == nullptr);
        QGroupBox *relay = group(page.get(), QStringLiteral("Relay On/Off Setting"));
        const auto radio = [relay](const QString &text) {
            for (QRadioButton *button : relay->findChildren<QRadioButton *>()) {
                if (button->text() == text)
                    return button;
            }
            return static_cast<QRadioButton *>(nullptr);
        };
        QVERIFY(radio(QStringLiteral("NC(Normal Close)"))->isChecked());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Relay On/Off Setting"))));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contents(device, 0x2024), QList<QByteArray>{QByteArray::fromHex("4901")});
        contact = QByteArray::fromHex("48F802");
        QVERIFY(read());
        // A 2, which neither radio names, is said as read, neither ticked.
        QVERIFY(!radio(QStringLiteral("NO(Normal Open,Factory Default)"))->isChecked());
        QVERIFY(!radio(QStringLiteral("NC(Normal Close)"))->isChecked());
        QVERIFY(press(saveOf(page.get(), QStringLiteral("Relay On/Off Setting"))));
        // The 2 said is untouched: it goes back as read.
        QCOMPARE(contents(device, 0x2024), QList<QByteArray>{QByteArray::fromHex("4902")});
    }

    // The records on their own, byte for byte.
    void records()
    {
        // The protect time is sent in seconds and shown in whole minutes, rounded down: 005A is 90
        // s and gives 1, 003B is 59 s and gives 0. The other two bytes are shown as they are, also
        // 30, which is past what can be typed.
        QCOMPARE(Records::hvacCells(QByteArray::fromHex("005A050A")), (QStringList{"1", "5", "10"}));
        QCOMPARE(Records::hvacCells(QByteArray::fromHex("003B1E00")), (QStringList{"0", "30", "0"}));
        // Two bytes of the four are not a record, so no cells come back at all, not even the one
        // for the time that did arrive.
        QCOMPARE(Records::hvacCells(QByteArray::fromHex("0258")), QStringList());
        // The way back multiplies by 60: 10 minutes are 600 s, 0258. Text that is no number, or
        // none at all, counts as 0.
        QCOMPARE(Records::hvacRecord({"10", "5", "10"}), QByteArray::fromHex("0258050A"));
        QCOMPARE(Records::hvacRecord({"1", "x", ""}), QByteArray::fromHex("003C0000"));
        // FFFF, a time not set, is given as 30, while 300 is passed on although no spin box can
        // show it.
        QCOMPARE(Records::curtainTimes(QByteArray::fromHex("002DFFFF012C"), 3), (QVector<int>{45, 30, 300}));
        // Two times are asked for, but only one and a half arrived. The odd byte is ignored, and
        // the list is shorter than asked.
        QCOMPARE(Records::curtainTimes(QByteArray::fromHex("002D01"), 2), QVector<int>{45});
        QCOMPARE(Records::curtainRecord({45, 30, 0}), QByteArray::fromHex("002D001E0000"));
        // One count byte, then all the flags, then all the values. The hex is split after the
        // flags to show where the values start.
        const Records::ChannelList list = Records::channelList(QByteArray::fromHex("03010001" "0A141E"));
        QCOMPARE(list.flags, (QVector<bool>{true, false, true}));
        QCOMPARE(list.values, (QVector<int>{10, 20, 30}));
        // A count that claims more than arrived gives only what did.
        QCOMPARE(Records::channelList(QByteArray::fromHex("0A0102")).size(), 0);
        // The count says three, and five bytes follow. Split after three flags that leaves two
        // values, so two channels are whole and the third is dropped.
        QCOMPARE(Records::channelList(QByteArray::fromHex("030101010505")).size(), 2);
        // 7F claims 127 channels, and enough bytes follow for all of them, yet the list stops at
        // 121.
        QCOMPARE(Records::channelList(QByteArray(255, char(0x7F))).size(), 121);
        QCOMPARE(Records::channelList(QByteArray()).size(), 0);
        QCOMPARE(Records::channelListRecord(list), QByteArray::fromHex("03010001" "0A141E"));
        Records::ChannelList many;
        many.flags.fill(true, 200);
        many.values.fill(1, 200);
        // Building a record is limited as well: of 200 channels only the largest allowed number is
        // written, each with a flag and a value byte, behind the count.
        QCOMPARE(Records::channelListRecord(many).size(), 1 + 2 * Records::maxListChannels);
        // 45 is none of the known levels and falls back to the first entry; 100 is the entry with
        // index 3. The other way, index 2 is 60, and -1, no choice, gives 0.
        QCOMPARE(Records::fanLevelIndex(45), 0);
        QCOMPARE(Records::fanLevelIndex(100), 3);
        QCOMPARE(Records::fanLevel(2), 60);
        QCOMPARE(Records::fanLevel(-1), 0);
        // A comment that is all 0xFF has not been written yet and reads as empty.
        QCOMPARE(Records::commentText(QByteArray(20, char(0xFF))), QString());
        // The text ends at the first zero byte, and the 0xFF behind it is not looked at. A text
        // that fills all 20 bytes has no end mark and is taken whole.
        QCOMPARE(Records::commentText(QByteArray("Hall") + QByteArray(1, '\0') + QByteArray(15, char(0xFF))),
                 QStringLiteral("Hall"));
        QCOMPARE(Records::commentText(QByteArray("abcdefghijklmnopqrst")), QStringLiteral("abcdefghijklmnopqrst"));
        // Ten letters of two bytes each fill the 20 bytes exactly, so the "x" after them is left
        // out.
        QCOMPARE(Records::commentBytes(QStringLiteral("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9x")),
                 QByteArray("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"));
    }
};

// Provides main() with an application object for the widgets and runs the private slots of the
// class. The class is declared in a source file and not in a header, so the output of moc has to
// be included after it.
QTEST_MAIN(TestDigitalOutputPages)
#include "tst_digitaloutputpages.moc"
