// The mood pages of the app project editor: the mood controls, the command
// parameter forms as a codec, the step editors of the homepage and of rooms,
// and the mood editors. Rows are checked with the sqlite3 reader.
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "moodcommandforms.h"
#include "moodcontrols.h"
#include "moodinformation.h"
#include "moodstepeditor.h"
#include "pagefixture.h"
#include "homepagelist.h"
#include "projectplatform.h"
#include "roomlists.h"
#include "projecttables.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "referencetables.h"
#include "testenv.h"
#include "tiles.h"
#include "workingschema.h"

#include <QAbstractSlider>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Asks the sqlite3 reader about the database file itself, so a test sees what a page really stored
// and not what its widgets still hold. In the expected texts columns are joined by "|" and rows by
// a line break. A statement that changes rows is compared with an empty text, so an error message
// from the reader fails the test at once.
QString sql(const QString &statement)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(), statement);
}

// Builds the expected parameter bytes from plain ints. Values above 127, such as 255 or 156, may
// turn negative where char is signed, so whoever reads them back as numbers has to cast to quint8
// first; comparing two arrays made this way needs no cast.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// Puts the four parameters of a row in one array, so that a single QCOMPARE covers them together
// and a mismatch prints the whole group.
QByteArray bytesOf(const MoodCommandRow &row)
{
    return bytes({row.prm[0], row.prm[1], row.prm[2], row.prm[3]});
}

// Bound to mood 3, the mood that insertCommands writes; %1 takes the room. Sorting goes by the
// row's id and not by command_id, so the expected texts also pin the order in which the rows stand
// in the table.
const char *commandRows = "select command_id,subnet_id,device_id,command_type,prm1,prm2,prm3,prm4 "
                          "from tbl_project_mood_command where mood_id=3 and room_id=%1 order by id";

} // namespace

// Drives the pages through the same signals and slots that the application uses, then reads the
// outcome in three places: the widgets, the two logs below and the database file. Mood and room
// numbers in the tests are arbitrary, but room 0 belongs to the homepage pages and room 7 to the
// room pages.
class TestMoodEditors : public QObject
{
    Q_OBJECT

    QString home;
    // Raised before each use, so each fresh database is opened with a number that this run has not
    // used yet.
    int round = 0;
    // Texts sent through signalsInformation, in order of arrival. Tests that compare the whole
    // list clear it first when earlier steps have already written to it.
    QStringList information;
    // Requests to change page, written as "id|name prm1/prm2". An empty list after a Save shows
    // that the page refused to leave.
    QStringList pageChanges;
    // The connections made by init. The test object lives through the whole run, so Qt would not
    // drop them by itself; left in place, a later test would find each text in the log several
    // times.
    QVector<QMetaObject::Connection> logged;

    // Each string holds eight values in the order command_id, subnet, device, type and the four
    // parameters. The mood is 3 throughout; a test that needs another mood updates the table
    // afterwards. A failing QCOMPARE leaves only this helper: the test is marked as failed but its
    // body runs on.
    void insertCommands(int room, const QStringList &values)
    {
        for (const QString &row : values)
            QCOMPARE(sql(QStringLiteral("insert into tbl_project_mood_command(command_id,subnet_id,device_id,"
                                        "command_type,prm1,prm2,prm3,prm4,mood_id,room_id) values(%1,3,%2)")
                             .arg(row)
                             .arg(room)),
                     QString());
    }

private slots:
    // Must come before the first init, which opens its databases under this home.
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    // Qt Test calls this before each test and also before each data row, so no row finds what an
    // earlier one stored or logged.
    void init()
    {
        QVERIFY(openFreshWorkingDatabase(home, ++round));
        information.clear();
        pageChanges.clear();
        logged << connect(&busSocket, &BroadcastSocket::signalsInformation, this,
                          [this](QString text) { information << text; });
        // The signal has several overloads; qOverload picks the one with four strings. The context
        // object `this` ties the lambda to the test, and the handle is kept so that cleanup can
        // cut it.
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged),
                          this, [this](QString id, QString name, QString prm1, QString prm2) {
                              // The arg call with four texts replaces the markers in one pass, so
                              // a "%1" inside a page name would not be filled again. An entry
                              // reads, for example, "Homepage Diy Command|Diy Command 4/0".
                              pageChanges << QStringLiteral("%1|%2 %3/%4").arg(id, name, prm1, prm2);
                          });
    }

    // Counterpart of init. The list is emptied as well, since a handle that stays in it would be
    // disconnected again after the next test.
    void cleanup()
    {
        for (const QMetaObject::Connection &connection : logged)
            disconnect(connection);
        logged.clear();
    }

    // The database of the last test is still open here; each earlier one gave way to the next when
    // init opened it.
    void cleanupTestCase()
    {
        workDatabase.close();
    }

    // The text is read as minutes and seconds around a colon and given back without leading zeros,
    // so "75:08" returns as "75:8". The fields are checked beside the joined text, because the
    // joined text alone would not show which field holds what.
    void timeControlReadsAndHoldsItsFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("timeText");
        QTest::newRow("plain") << "1:30" << "1" << "30" << "1:30";
        // Set past 59 (a stored time), a field shows its number as given.
        QTest::newRow("minutes past 59") << "75:08" << "75" << "8" << "75:8";
        QTest::newRow("seconds past 59") << "3:60" << "3" << "60" << "3:60";
        // Without a colon the whole text counts as minutes.
        QTest::newRow("no seconds") << "12" << "12" << "0" << "12:0";
        QTest::newRow("empty") << "" << "0" << "0" << "0:0";
        QTest::newRow("no number") << "ab:cd" << "0" << "0" << "0:0";
        // An unreadable first part clears the time as a whole: the 5 behind the colon could be
        // read, yet the seconds are 0 too.
        QTest::newRow("first part unreadable") << "x:5" << "0" << "0" << "0:0";
    }

    // A new control has to give "0:0" before anything is set, so that a command without a stored
    // time starts from zero.
    void timeControlReadsAndHoldsItsFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, timeText);
        MoodTimeCtrl control;
        QCOMPARE(control.timeText(), QStringLiteral("0:0"));
        control.setTimeText(text);
        QCOMPARE(control.minutesField()->text(), minutes);
        QCOMPARE(control.secondsField()->text(), seconds);
        QCOMPARE(control.timeText(), timeText);
    }

    // The counterpart of the rows above: text put straight into a field meets the limit of 59,
    // while setTimeText may show 75. A field may be empty while it is being edited and turns into
    // "0" when the edit ends.
    void timeFieldsHoldTypingAndFillEmptyOnes()
    {
        MoodTimeCtrl control;
        control.minutesField()->setText(QStringLiteral("60"));
        QCOMPARE(control.minutesField()->text(), QStringLiteral("59"));
        control.secondsField()->clear();
        // Nothing here moves the focus, so the end of the edit is signalled by hand.
        emit control.secondsField()->editingFinished();
        QCOMPARE(control.secondsField()->text(), QStringLiteral("0"));
        control.minutesField()->setText(QStringLiteral("7"));
        emit control.minutesField()->editingFinished();
        QCOMPARE(control.timeText(), QStringLiteral("7:0"));
    }

    // Setting the value already held must stay silent. Listeners can then take valueChanged as a
    // real change of the level.
    void sliderReportsEachChangeOnce()
    {
        MoodSliderCtrl slider;
        slider.setRange(0, 100);
        QSignalSpy changes(&slider, &MoodSliderCtrl::valueChanged);
        slider.setValue(40);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 40);
        slider.setValue(40);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(slider.value(), 40);
    }

    // The list is shorter than the type table, so a position in the list is not a type index: "HSB
    // RGB" is item 16 of the list but type 18. Code that takes a choice from the list has to go
    // through typeIndexOf with its text. A name that is not known gives 0.
    void typeListLeavesOutTheDimTypes()
    {
        const QStringList items = MoodCommandForms::typeListItems();
        QCOMPARE(items.size(), 17);
        QCOMPARE(items.first(), QStringLiteral("Invalid Switch"));
        QCOMPARE(items.indexOf(QStringLiteral("HSB RGB")), 16);
        QVERIFY(!items.contains(QStringLiteral("Dim Up")));
        QVERIFY(!items.contains(QStringLiteral("Dim Down")));
        QCOMPARE(MoodCommandForms::typeIndexOf(QStringLiteral("HSB RGB")), 18);
        QCOMPARE(MoodCommandForms::typeIndexOf(QStringLiteral("Broadcast Channel")), 9);
        QCOMPARE(MoodCommandForms::typeIndexOf(QStringLiteral("nothing")), 0);
    }

    // The type index is the editor's own number and the command type is the stored byte. Two
    // indexes can share a byte: 1 and 8 are both stored as 85, 4 and 9 both as 89. What tells them
    // apart later is the first parameter, which is 255 for the broadcast kinds.
    void formsPackTheirBytes_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("commandType");
        QTest::addColumn<QByteArray>("prm");
        // What the forms show of the packed bytes; empty when it is what was entered.
        QTest::addColumn<QStringList>("shownBack");
        using L = QStringList;
        // The time goes into the last two bytes as seconds, high byte first: 2:05 is 125 seconds,
        // so 0 and 125. It comes back as "2:5" because the time text has no padding.
        QTest::newRow("channel time 2:05") << 4 << L{"10", "50", "2:05", ""} << 89 << bytes({10, 50, 0, 125})
                                           << L{"10", "50", "2:5", ""};
        QTest::newRow("scene switch") << 1 << L{"12", "3", "", ""} << 85 << bytes({12, 3, 0, 0}) << L{};
        QTest::newRow("broadcast scene") << 8 << L{"All Areas", "7", "", ""} << 85 << bytes({255, 7, 0, 0}) << L{};
        // The first row of this type is fixed, so whatever is passed for it is ignored and 255 is
        // packed. The time 1:0 is 60 seconds, bytes 0 and 60.
        QTest::newRow("broadcast channel") << 9 << L{"whatever", "80", "1:0", ""} << 89 << bytes({255, 80, 0, 60})
                                           << L{"All Channels", "80", "1:0", ""};
        QTest::newRow("universal on") << 3 << L{"4", "On", "30", ""} << 88 << bytes({4, 255, 30, 0}) << L{};
        // A status that the list does not hold packs as 0 and so reads back as "Off"; the empty
        // seconds become 0 as well.
        QTest::newRow("universal unlisted status") << 3 << L{"4", "bogus", "", ""} << 88 << bytes({4, 0, 0, 0})
                                                   << L{"4", "Off", "0", ""};
        // The byte of a choice depends on its type: "Off" is 2 for a curtain but 0 for the
        // universal switch above.
        QTest::newRow("curtain off") << 5 << L{"2", "Off", "", ""} << 92 << bytes({2, 2, 0, 0}) << L{};
        QTest::newRow("sms remote") << 6 << L{"Remote", "5", "", ""} << 94 << bytes({2, 5, 0, 0}) << L{};
        QTest::newRow("security night with guest") << 10 << L{"1", "Night With Guest", "", ""} << 102
                                                   << bytes({1, 4, 0, 0}) << L{};
        QTest::newRow("panel fan speed") << 7 << L{"AC FAN Speed", "Low", "", ""} << 95 << bytes({5, 3, 0, 0}) << L{};
        QTest::newRow("panel lock button") << 7 << L{"Lock Button", "3", "Valid", ""} << 95 << bytes({15, 3, 1, 0})
                                           << L{};
        // The bytes go from the outside in: 25 for the function, 6 for the operation, 4 for its
        // value. A changed first byte therefore changes what the other two mean.
        QTest::newRow("panel ac 1 mode") << 7 << L{"Panel AC 1", "AC Mode", "Dry", ""} << 95 << bytes({25, 6, 4, 0})
                                         << L{};
        QTest::newRow("panel heat all power") << 7 << L{"Panel Heat All", "Floor Heater Power", "On", ""} << 95
                                              << bytes({36, 20, 1, 0}) << L{};
        // Here a unit number comes between the function and the operation, so the value moves to
        // the fourth byte. The unit sign is dropped on packing and put back on reading: "24°C" is
        // stored as 24.
        QTest::newRow("panel ac x temperature") << 7 << L{"Panel AC x", "2", "Set Temperature", "24°C"} << 95
                                                << bytes({45, 2, 4, 24}) << L{};
        QTest::newRow("panel fh x rise") << 7 << L{"Panel FH x", "1", "Rise", "3"} << 95 << bytes({46, 1, 9, 3})
                                         << L{};
        // An operation that is not listed takes its value down with it: "On" was passed, but both
        // bytes become 0 and read back as the first operation with "Off".
        QTest::newRow("panel operation not listed") << 7 << L{"Panel AC 2", "bogus", "On", ""} << 95
                                                    << bytes({26, 0, 0, 0}) << L{"Panel AC 2", "AC Power", "Off", ""};
        QTest::newRow("audio source") << 11 << L{"Source Control", "USB", "2", ""} << 103 << bytes({1, 8, 2, 0})
                                      << L{};
        QTest::newRow("audio specify channel") << 11 << L{"Play List/Radio Channel", "Specify Radio Channel", "9", ""}
                                               << 103 << bytes({3, 6, 9, 0}) << L{};
        // Compare with the row above: only the operation that names a channel keeps the 9. For
        // "Next Radio Channel" the third byte is 0 and the row reads back empty.
        QTest::newRow("audio next channel") << 11 << L{"Play List/Radio Channel", "Next Radio Channel", "9", ""}
                                            << 103 << bytes({3, 5, 0, 0})
                                            << L{"Play List/Radio Channel", "Next Radio Channel", "", ""};
        // The volume byte runs against the percentage: 0% is 79, 1% is 78 and 100% is 0, so it
        // cannot be worked out as 100 minus the percentage. The third byte holds zone and action
        // together: the volume of zone 1 is 3 and that of zone 4 is 33, ten for each zone between
        // them.
        QTest::newRow("audio vol 0%") << 11 << L{"Volume Control", "VOL", "Zone1 VOL Value", "VOL:0%"} << 103
                                      << bytes({5, 1, 3, 79}) << L{};
        QTest::newRow("audio vol 1%") << 11 << L{"Volume Control", "VOL", "Zone1 VOL Value", "VOL:1%"} << 103
                                      << bytes({5, 1, 3, 78}) << L{};
        QTest::newRow("audio vol 100%") << 11 << L{"Volume Control", "VOL", "Zone4 VOL Value", "VOL:100%"} << 103
                                        << bytes({5, 1, 33, 0}) << L{};
        // Muting counts the other way round from the plain switches: "OFF" is 1 and "ON" is 0.
        QTest::newRow("audio mute off") << 11 << L{"Volume Control", "VOL", "Zone2 Mute", "OFF"} << 103
                                        << bytes({5, 1, 14, 1}) << L{};
        QTest::newRow("audio mute on") << 11 << L{"Volume Control", "VOL", "Zone2 Mute", "ON"} << 103
                                       << bytes({5, 1, 14, 0}) << L{};
        QTest::newRow("audio treble") << 11 << L{"Volume Control", "TREBLE", "Raise VOL", ""} << 103
                                      << bytes({5, 2, 2, 0}) << L{};
        // The song number needs two bytes, high byte first: 300 is 1 * 256 + 44. The 7 before it
        // stays a single byte.
        QTest::newRow("audio specify song") << 11 << L{"Play Specify Song", "7", "300", ""} << 103
                                            << bytes({6, 7, 1, 44}) << L{};
        QTest::newRow("upb channel") << 12 << L{"250", "3", "100", "15"} << 112 << bytes({250, 3, 100, 15}) << L{};
        // The second byte chooses how the third is read: with 1 it is a level, here 80, and with 0
        // it is a choice, where "Activate" is 1. The two UPB scene rows cover both readings.
        QTest::newRow("upb scene level") << 13 << L{"9", "Go To Level", "80", "15"} << 113 << bytes({9, 1, 80, 15})
                                         << L{};
        QTest::newRow("upb scene activate") << 13 << L{"9", "Scene", "Activate", "3"} << 113 << bytes({9, 0, 1, 3})
                                            << L{};
        // The address fills the first two bytes, 1 * 256 + 44 for 300, and so pushes the status
        // into the third.
        QTest::newRow("modbus coil 300 on") << 14 << L{"300", "On", "", ""} << 115 << bytes({1, 44, 1, 0}) << L{};
        // Two pairs use up the four bytes; 65535 is the largest value a pair can hold, 255 and
        // 255.
        QTest::newRow("holding register 65535") << 15 << L{"300", "65535", "", ""} << 116 << bytes({1, 44, 255, 255})
                                                << L{};
        QTest::newRow("hsb rgb") << 18 << L{"1", "2", "3", "4"} << 121 << bytes({1, 2, 3, 4}) << L{};
        // A number that does not fit keeps its low byte: 300 - 256 is 44, and -1 becomes 255. The
        // codec itself does not limit numbers, that is left to the fields of the page.
        QTest::newRow("number low byte") << 0 << L{"300", "-1", "", ""} << 0 << bytes({44, 255, 0, 0})
                                         << L{"44", "255", "", ""};
    }

    // Follows one command the whole way round: packed by encode, recognised from its bytes alone,
    // and unpacked by decode. The type index is not handed to the way back, so each row also
    // proves that the bytes say which type they belong to.
    void formsPackTheirBytes()
    {
        QFETCH(int, typeIndex);
        QFETCH(QStringList, shown);
        QFETCH(int, commandType);
        QFETCH(QByteArray, prm);
        QFETCH(QStringList, shownBack);
        const MoodCommandRow row = MoodCommandForms::encode(typeIndex, shown);
        QCOMPARE(int(row.commandType), commandType);
        QCOMPARE(bytesOf(row), prm);
        QCOMPARE(MoodCommandForms::typeIndexOfCommand(row), typeIndex);
        // An empty last column stands for "reads back as entered", so a row spells its result out
        // only where packing loses or normalises something.
        QCOMPARE(MoodCommandForms::decode(row).shown, shownBack.isEmpty() ? shown : shownBack);
    }

    // These rows start from bytes as a project may hold them and skip encode, so they can carry
    // values that the editor would not produce.
    void formsShowStoredBytes_data()
    {
        QTest::addColumn<int>("commandType");
        QTest::addColumn<QByteArray>("prm");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QStringList>("shown");
        using L = QStringList;
        // 1 * 256 + 44 gives 300 seconds, shown as 5:0.
        QTest::newRow("channel 300 seconds") << 89 << bytes({10, 50, 1, 44}) << 4 << L{"10", "50", "5:0", ""};
        // The same command type as the row above, but a first byte of 255 makes it type index 9
        // with its fixed text.
        QTest::newRow("broadcast channel") << 89 << bytes({255, 50, 0, 5}) << 9 << L{"All Channels", "50", "0:5", ""};
        QTest::newRow("area 12") << 85 << bytes({12, 1, 0, 0}) << 1 << L{"12", "1", "", ""};
        // The area field stops at 48, yet decoding must not cut a stored 60; otherwise opening and
        // saving a project would change it.
        QTest::newRow("area above its bound") << 85 << bytes({60, 1, 0, 0}) << 1 << L{"60", "1", "", ""};
        QTest::newRow("all areas") << 85 << bytes({255, 7, 0, 0}) << 8 << L{"All Areas", "7", "", ""};
        // The codec answers an unlisted value with an entry of its list. The page does not rely on
        // that text: it shows the raw 99, as the stored choice test further down checks.
        QTest::newRow("curtain status not listed") << 92 << bytes({3, 99, 0, 0}) << 5 << L{"3", "Stop", "", ""};
        QTest::newRow("panel ac x") << 95 << bytes({45, 2, 4, 24}) << 7 << L{"Panel AC x", "2", "Set Temperature", "24°C"};
        QTest::newRow("zone 2 mute") << 103 << bytes({5, 1, 14, 1}) << 11 << L{"Volume Control", "VOL", "Zone2 Mute", "OFF"};
        QTest::newRow("vol 1%") << 103 << bytes({5, 1, 3, 78}) << 11
                                << L{"Volume Control", "VOL", "Zone1 VOL Value", "VOL:1%"};
        QTest::newRow("hsb rgb") << 121 << bytes({7, 8, 9, 10}) << 18 << L{"7", "8", "9", "10"};
        QTest::newRow("holding register") << 116 << bytes({1, 44, 255, 255}) << 15 << L{"300", "65535", "", ""};
    }

    void formsShowStoredBytes()
    {
        QFETCH(int, commandType);
        QFETCH(QByteArray, prm);
        QFETCH(int, typeIndex);
        QFETCH(QStringList, shown);
        MoodCommandRow row;
        // The array holds plain chars, so the casts here and in the loop bring a value such as 255
        // back to its unsigned form before it enters the row.
        row.commandType = quint8(commandType);
        for (int k = 0; k < 4; ++k)
            row.prm[k] = quint8(prm[k]);
        // The index is asked for twice, from the row directly and as part of the decoded result.
        // The two must agree, or a page could show the fields of one type under the name of
        // another.
        QCOMPARE(MoodCommandForms::typeIndexOfCommand(row), typeIndex);
        const MoodCommandForms::Decoded decoded = MoodCommandForms::decode(row);
        QCOMPARE(decoded.typeIndex, typeIndex);
        QCOMPARE(decoded.shown, shown);
    }

    // 117 and 118 lie between types that do have an entry, 116 and 121, so the codec has to look a
    // type up and cannot merely test a range. Unknown rows must be recognised for the step editor
    // to leave their bytes alone.
    void typesWithoutAnEntryAreUnknown()
    {
        for (int type : {117, 118, 200}) {
            MoodCommandRow row;
            row.commandType = quint8(type);
            // The cast gives both sides the same type, which QCOMPARE demands.
            QCOMPARE(MoodCommandForms::typeIndexOfCommand(row), int(MoodCommandForms::UnknownType));
        }
    }

    // The choices are the positions picked in the lists of a command, indexed by row, and the
    // forms of later rows depend on them. Rows count from 0. A bound of 255 also appears on kinds
    // that take no typed number, so the bound means something only together with the kind.
    void formsCarryTheirCaptionsAndBounds_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QVector<int>>("choices");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("hint");
        using V = QVector<int>;
        QTest::newRow("area") << 1 << V{} << 0 << int(MoodParamForm::Number) << 48 << "(Area NO.)";
        QTest::newRow("sequence") << 2 << V{} << 1 << int(MoodParamForm::Number) << 99 << "(Sequene NO.)";
        QTest::newRow("universal seconds") << 3 << V{} << 2 << int(MoodParamForm::Number) << 60 << "(Second)";
        QTest::newRow("channel") << 4 << V{} << 0 << int(MoodParamForm::Number) << 240 << "(Channel NO.)";
        QTest::newRow("running time") << 4 << V{} << 2 << int(MoodParamForm::Time) << 255 << "(Running Time(mm:ss))";
        QTest::newRow("curtain switch") << 5 << V{} << 0 << int(MoodParamForm::Number) << 99 << "(Switch NO.)";
        QTest::newRow("sms number") << 6 << V{} << 1 << int(MoodParamForm::Number) << 24 << "(NO.)";
        // With the first panel function picked there is nothing to enter below it. This is the one
        // case in the table where the caption is hidden as well.
        QTest::newRow("panel without function") << 7 << V{0} << 1 << int(MoodParamForm::None) << 255 << "";
        QTest::newRow("panel rise") << 7 << V{9} << 1 << int(MoodParamForm::Number) << 5 << "";
        QTest::newRow("panel goto page") << 7 << V{22} << 1 << int(MoodParamForm::Number) << 30 << "";
        QTest::newRow("panel setpoint") << 7 << V{24} << 1 << int(MoodParamForm::Number) << 255 << "°C(Temperature)";
        QTest::newRow("panel status light") << 7 << V{14} << 1 << int(MoodParamForm::Slider) << 255 << "";
        QTest::newRow("audio song") << 11 << V{5} << 2 << int(MoodParamForm::Pair) << 999 << "";
        QTest::newRow("audio zone") << 11 << V{0} << 2 << int(MoodParamForm::Number) << 255 << "(ZONE NO.)";
        QTest::newRow("upb uid") << 12 << V{} << 0 << int(MoodParamForm::Number) << 250 << "(UID)";
        QTest::newRow("upb fade") << 12 << V{} << 3 << int(MoodParamForm::Number) << 15 << "(Fade)";
        // The first slot belongs to a number row and is 0 just to hold its place; the second picks
        // "Go To Level", which turns row 2 into a level up to 100. With 0 in the second slot, as
        // in the next row, it is a choice of two.
        QTest::newRow("upb go to level") << 13 << V{0, 1} << 2 << int(MoodParamForm::Number) << 100 << "(Level)";
        QTest::newRow("upb scene") << 13 << V{0, 0} << 2 << int(MoodParamForm::TwoChoice) << 255 << "";
        // A pair spans two bytes, so its bound can go past 255.
        QTest::newRow("modbus address") << 14 << V{} << 0 << int(MoodParamForm::Pair) << 9999 << "(Address NO.)";
        QTest::newRow("holding value") << 15 << V{} << 1 << int(MoodParamForm::Pair) << 65535 << "";
        QTest::newRow("hsb hue") << 18 << V{} << 2 << int(MoodParamForm::Number) << 255 << "(Hue)";
        QTest::newRow("no fourth row") << 1 << V{} << 3 << int(MoodParamForm::None) << 255 << "";
    }

    // The form is taken from the list that formsFor builds for these choices, as the page needs it
    // again after each new choice.
    void formsCarryTheirCaptionsAndBounds()
    {
        QFETCH(int, typeIndex);
        QFETCH(QVector<int>, choices);
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(int, bound);
        QFETCH(QString, hint);
        const MoodParamForm form = MoodCommandForms::formsFor(typeIndex, choices).at(row);
        QCOMPARE(int(form.kind), kind);
        QCOMPARE(form.bound, bound);
        QCOMPARE(form.hint, hint);
        // Worked out from the inputs in place of one more column. value(0) gives 0 for an empty
        // list, so the rows without choices do not read past the end; the type and row conditions
        // keep them from matching.
        QCOMPARE(form.captionHidden, typeIndex == 7 && choices.value(0) == 0 && row == 1);
    }

    // For these lists the position is also the stored value: "Go To Level" and "Activate" pack as
    // 1, and so does "On" of the Modbus coil. Reordering the items would change what saved
    // projects mean.
    void twoChoiceAndFixedForms()
    {
        const QVector<MoodParamForm> upb = MoodCommandForms::formsFor(13, {0, 0});
        QCOMPARE(upb[1].items, (QStringList{"Scene", "Go To Level"}));
        QCOMPARE(upb[2].items, (QStringList{"Deactivate", "Activate"}));
        QCOMPARE(MoodCommandForms::formsFor(14, {}).at(1).items, (QStringList{"Off", "On"}));
        // The fixed kind is why encode ignores the text passed for a broadcast area.
        QCOMPARE(MoodCommandForms::formsFor(8, {}).at(0).kind, MoodParamForm::Fixed);
        // A level above the slider's range is still written into the hint.
        MoodCommandRow row;
        row.prm = {{1, 150, 0, 0}};
        QCOMPARE(MoodCommandForms::shownHint(MoodCommandForms::formsFor(4, {}).at(1), row),
                 QStringLiteral("(Intensity 150%)"));
    }

    // Walks through stored commands, past their end to a new one, and back, then saves. Two rules
    // meet here: bytes that the form cannot express survive, and a new command has to be complete
    // before it counts.
    void stepEditorBrowsesWithoutChangingAByte()
    {
        insertCommands(7, {"2,1,20,85,60,1,0,0", "5,1,21,117,1,2,3,4", "9,1,22,121,7,8,9,10"});
        // A command of the same mood in another room. Saving room 7 must leave it alone, so a Save
        // that selected its rows by mood alone would show up here.
        insertCommands(0, {"2,9,9,89,1,2,3,4"});
        const QString before0 = sql(QString::fromLatin1(commandRows).arg(0));
        PageRoomManagerMoodsDiyCommand page(QStringLiteral("RoomManager Diy Command"), QStringLiteral("Diy Command"));
        // Hidden, the page ignores the entry.
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("7"));
        QVERIFY(page.commands().isEmpty());
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("7"));
        QCOMPARE(page.commands().size(), 3);

        struct Shown
        {
            const char *id;
            const char *type;
            const char *prm1;
        };
        // The stored area 60, past the field's bound of 48, is shown as stored;
        // the unknown type shows its bytes.
        const Shown shown[] = {{"2", "Scene Switch", "60"}, {"5", "Unknown (117)", "1"}, {"9", "HSB RGB", "7"}};
        // The check comes before the step, so each pass looks at the command on display and then
        // moves on. After the third pass the page stands behind the last stored command, on a new
        // one.
        for (const Shown &expected : shown) {
            QCOMPARE(page.commandIdLabel->text(), QLatin1String(expected.id));
            QCOMPARE(page.typeList->currentText(), QLatin1String(expected.type));
            QCOMPARE(page.rows[0].number->text(), QLatin1String(expected.prm1));
            page.pushButtonNext_clicked();
        }
        // The new number follows the last one, 9 + 1, although 3 is free between 2 and 5.
        QCOMPARE(page.commandIdLabel->text(), QStringLiteral("10"));
        QCOMPARE(page.subnetEdit->text(), QString());
        QCOMPARE(page.position(), 3);

        // An incomplete new command blocks every way out but leaving.
        const QString before7 = sql(QString::fromLatin1(commandRows).arg(7));
        // Three buttons, three messages. The new command is on display at position 3 but is not
        // yet among the three commands, which is why their number must not change.
        page.pushButtonPrev_clicked();
        page.pushButtonNext_clicked();
        page.pushButtonSave_clicked();
        QCOMPARE(information, (QStringList{"Please input the complete content!", "Please input the complete content!", "Please input the complete content!"}));
        QCOMPARE(page.position(), 3);
        QCOMPARE(page.commands().size(), 3);
        QVERIFY(pageChanges.isEmpty());
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(7)), before7);

        // Subnet and device are enough to complete a command; the type and parameters may stay at
        // 0. The next Prev then takes it into the list.
        page.subnetEdit->setText(QStringLiteral("4"));
        page.deviceEdit->setText(QStringLiteral("5"));
        page.pushButtonPrev_clicked();
        QCOMPARE(page.commandIdLabel->text(), QStringLiteral("9"));
        page.pushButtonPrev_clicked();
        page.pushButtonPrev_clicked();
        QCOMPARE(page.commandIdLabel->text(), QStringLiteral("2"));
        information.clear();
        // At the first command Prev reports the end and stays where it is.
        page.pushButtonPrev_clicked();
        QCOMPARE(information, QStringList{QStringLiteral("End!")});
        QCOMPARE(page.position(), 0);

        // Save writes the whole list and not just the command on display: the page stands on
        // command 2, yet the new command 10 is stored. The area 60 and the unknown type 117 come
        // out byte for byte as they went in.
        page.pushButtonSave_clicked();
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(7)),
                 QStringLiteral("2|1|20|85|60|1|0|0\n5|1|21|117|1|2|3|4\n9|1|22|121|7|8|9|10\n10|4|5|0|0|0|0|0"));
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(0)), before0);
        // The target is addressed as "mood-room", here 3-7. The "0" tells the mood page that this
        // is a return from the step editor; opening a mood afresh sends "1".
        QCOMPARE(pageChanges, QStringList{QStringLiteral("RoomManager Moods Information|Moods Information 3-7/0")});
    }

    // A stored area of 60, past the field's bound of 48, is shown and stored
    // as 60 while the installer leaves it: untouched, passed by Tab and the
    // cursor keys, or beside another field's edit. Keys that change it are the
    // installer's, and the bound meets what they make. Steps: "pass" (focus,
    // Tab, Left, End, Home on the area), "type ROW TEXT" (all selected, then
    // typed; ROW a Prm row or "subnet"), "end ROW KEYS" (End, then the keys;
    // "<" is Backspace).
    void stepEditorRebuildsAnEditedCommand_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("stored");
        using L = QStringList;
        // No step at all: loading and saving alone must give the same row.
        QTest::newRow("untouched") << L{} << "60" << "2|1|20|85|60|1|0|0";
        QTest::newRow("Tab and cursor pass") << L{"pass"} << "60" << "2|1|20|85|60|1|0|0";
        QTest::newRow("scene number typed") << L{"type 1 9"} << "60" << "2|1|20|85|60|9|0|0";
        QTest::newRow("subnet typed") << L{"pass", "type subnet 4"} << "60" << "2|4|20|85|60|1|0|0";
        // The new text reaches the limit as soon as it goes past it, so 70 ends as 48.
        QTest::newRow("area above bound typed") << L{"type 0 70"} << "48" << "2|1|20|85|48|1|0|0";
        QTest::newRow("area typed") << L{"type 0 12"} << "12" << "2|1|20|85|12|1|0|0";
        // One more key turns 60 into 605, which is now the installer's number and is cut to 48.
        QTest::newRow("area key appended") << L{"end 0 5"} << "48" << "2|1|20|85|48|1|0|0";
        // Taking the last digit away leaves 6, which is within the limit and stays.
        QTest::newRow("area Backspace") << L{"end 0 <"} << "6" << "2|1|20|85|6|1|0|0";
    }

    // Uses real key presses and not setText, because the page has to tell an edit from a mere
    // visit to the field.
    void stepEditorRebuildsAnEditedCommand()
    {
        QFETCH(QStringList, steps);
        insertCommands(7, {"2,1,20,85,60,1,0,0"});
        PageRoomManagerMoodsDiyCommand page(QStringLiteral("RoomManager Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("7"));
        QtMaterialLineEdit *area = page.rows[0].number;
        QCOMPARE(area->text(), QStringLiteral("60"));
        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char(' '));
            // A "pass" step has no second word; value(1) is then empty and toInt gives 0, so the
            // row index stays valid although the field found here is not used.
            QLineEdit *edit = parts.value(1) == QLatin1String("subnet") ? page.subnetEdit
                                                                         : page.rows[parts.value(1).toInt()].number;
            if (parts.first() == QLatin1String("pass")) {
                area->setFocus();
                // None of these keys alters the text. Tab comes last because it hands the focus
                // on.
                for (Qt::Key key : {Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_Tab})
                    QTest::keyClick(area, key);
            } else if (parts.first() == QLatin1String("type")) {
                // With the whole text selected, the first key replaces it; without this the keys
                // would be added to the old number.
                edit->selectAll();
                QTest::keyClicks(edit, parts.value(2));
            } else {
                QTest::keyClick(edit, Qt::Key_End);
                for (const QChar key : parts.value(2)) {
                    if (key == QLatin1Char('<'))
                        QTest::keyClick(edit, Qt::Key_Backspace);
                    else
                        QTest::keyClicks(edit, QString(key));
                }
            }
        }
        // QTEST compares with the named column of the current data row.
        QTEST(area->text(), "area");
        page.pushButtonSave_clicked();
        QTEST(sql(QString::fromLatin1(commandRows).arg(7)), "stored");
    }

    // A stored choice no entry names (a curtain's action 99, a UPB scene's
    // kind 7) is said as read, no entry current, and is stored as read on an
    // untouched Save, after a Tab pass and after another field's edit; an
    // entry picked stores its value. Steps: "tab", "prm1 N", "subnet N"
    // (typed), "pick TEXT".
    void stepEditorSaysAStoredChoiceNoEntryNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        const QString curtain = QStringLiteral("1,1,20,92,3,99,0,0");
        // The kind 7 is neither 0 nor 1, so it also leaves open how the following 80 is to be
        // read. The row serves to show that both bytes last through an edit elsewhere.
        const QString scene = QStringLiteral("1,1,20,113,9,7,80,15");
        using L = QStringList;
        QTest::newRow("curtain untouched") << curtain << L{} << "99" << "1|1|20|92|3|99|0|0";
        QTest::newRow("curtain Tab passed") << curtain << L{"tab"} << "99" << "1|1|20|92|3|99|0|0";
        QTest::newRow("curtain number typed") << curtain << L{"prm1 4"} << "99" << "1|1|20|92|4|99|0|0";
        QTest::newRow("curtain subnet typed") << curtain << L{"subnet 2"} << "99" << "1|2|20|92|3|99|0|0";
        // A picked entry replaces the stored 99 with its own value, and "Off" is 2 for curtains.
        QTest::newRow("curtain Off picked") << curtain << L{"pick Off"} << "Off" << "1|1|20|92|3|2|0|0";
        QTest::newRow("scene number typed") << scene << L{"prm1 10"} << "7" << "1|1|20|113|10|7|80|15";
        // Only the picked byte changes, from 7 to 0. The 80 behind it is now read as a choice of
        // two, which it does not match, and is therefore kept as stored.
        QTest::newRow("scene Scene picked") << scene << L{"prm1 10", "pick Scene"} << "Scene"
                                            << "1|1|20|113|10|0|80|15";
    }

    // The row count and the other bytes are compared along with the choice, since a page that
    // rebuilt the whole command from its lists would lose them together.
    void stepEditorSaysAStoredChoiceNoEntryNames()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, steps);
        insertCommands(7, {stored});
        PageRoomManagerMoodsDiyCommand page(QStringLiteral("RoomManager Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("7"));
        QtMaterialComboBox *choice = page.rows[1].list;
        QVERIFY(choice->isVisibleTo(&page));
        // An index of -1 is what keeps the stored value: with an entry selected, the page would
        // have a value of its own to write.
        QCOMPARE(choice->currentIndex(), -1);
        // Reads what the installer sees. With no entry current, the raw number stands in the
        // placeholder; otherwise the text of the entry counts.
        const auto shown = [choice] {
            return choice->currentIndex() < 0 ? choice->placeholderText() : choice->currentText();
        };
        for (const QString &step : steps) {
            // Takes everything behind the first space, so an entry whose text has several words
            // would stay whole.
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step == QLatin1String("tab")) {
                choice->setFocus();
                QTest::keyClick(choice, Qt::Key_Tab);
            } else if (step.startsWith(QLatin1String("prm1"))) {
                page.rows[0].number->setText(argument);
            } else if (step.startsWith(QLatin1String("subnet"))) {
                page.subnetEdit->setText(argument);
            } else {
                choice->setCurrentText(argument);
            }
        }
        QTEST(shown(), "shown");
        page.pushButtonSave_clicked();
        QTEST(sql(QString::fromLatin1(commandRows).arg(7)), "saved");
    }

    // Changing the type keeps the parameter bytes and reads them through the new form, so the
    // fields may show odd values until they are filled in. The second half adds a new command and
    // follows the panel form as it opens its next row.
    void stepEditorTurnsAStoredTypeIntoAnother()
    {
        insertCommands(0, {"1,1,20,85,12,1,0,0"});
        PageHomepageMoodsDiyCommand page(QStringLiteral("Homepage Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        QCOMPARE(page.typeList->currentText(), QStringLiteral("Scene Switch"));
        page.typeList->setCurrentText(QStringLiteral("Modbus Coil"));
        // The new form reads the stored bytes: address 12 * 256 + 1.
        QCOMPARE(page.rows[0].number->text(), QStringLiteral("3073"));
        QVERIFY(page.rows[1].list->isVisibleTo(&page));
        // A coil uses two rows, the address and the status. What the scene form or an earlier
        // command showed in the third must be gone.
        QVERIFY(!page.rows[2].caption->isVisibleTo(&page));
        page.rows[0].number->setText(QStringLiteral("300"));
        page.rows[1].list->setCurrentText(QStringLiteral("On"));
        // The stored command was the last one, so Next takes the edit into the list and opens
        // command 2.
        page.pushButtonNext_clicked();
        QCOMPARE(page.commandIdLabel->text(), QStringLiteral("2"));
        page.subnetEdit->setText(QStringLiteral("2"));
        page.deviceEdit->setText(QStringLiteral("3"));
        page.typeList->setCurrentText(QStringLiteral("Panel Control"));
        QCOMPARE(page.rows[0].list->currentText(), QStringLiteral("Invalid"));
        // A function without a parameter hides the next row, and picking "Goto Page" brings it
        // back with a limit of 30.
        QVERIFY(!page.rows[1].caption->isVisibleTo(&page));
        page.rows[0].list->setCurrentText(QStringLiteral("Goto Page"));
        QVERIFY(page.rows[1].caption->isVisibleTo(&page));
        page.rows[1].number->setText(QStringLiteral("31"));
        QCOMPARE(page.rows[1].number->text(), QStringLiteral("30"));
        page.pushButtonSave_clicked();
        // The first row has become type 115 with 300 as 1 and 44, then 1 for "On". In the second,
        // 22 is the function "Goto Page" and 30 the number after the limit cut it from 31.
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(0)),
                 QStringLiteral("1|1|20|115|1|44|1|0\n2|2|3|95|22|30|0|0"));
        QCOMPARE(pageChanges, QStringList{QStringLiteral("Homepage Moods Information|Moods Information 3-0/0")});
    }

    // The slider ends at 100, so for a stored level of 150 the hint tells the truth and the slider
    // only its end. Once the slider is moved, the two have to agree.
    void sliderHintFollowsTheSlider()
    {
        insertCommands(0, {"1,1,20,89,4,150,0,5"});
        PageHomepageMoodsDiyCommand page(QStringLiteral("Homepage Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        QCOMPARE(page.rows[1].hint->text(), QStringLiteral("(Intensity 150%)"));
        QCOMPARE(page.rows[1].slider->value(), 100);
        QCOMPARE(page.rows[2].time->timeText(), QStringLiteral("0:5"));
        PageFixture::slideTo(page.rows[1].slider->sliderWidget(), 30);
        // Lets events that the move has posted run before the widgets are read.
        QCoreApplication::processEvents();
        QCOMPARE(page.rows[1].slider->value(), 30);
        QCOMPARE(page.rows[1].hint->text(), QStringLiteral("(Intensity 30%)"));
        page.pushButtonSave_clicked();
        // The level byte alone has changed; the channel and the time are as they were.
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(0)), QStringLiteral("1|1|20|89|4|30|0|5"));
    }

    // A stored time of 75:08 (bytes 17 156) past the minutes' 59 and a level
    // of 150 past the slider's 100 are shown as stored (the slider at its
    // end, the hint telling 150) and stored as they are while the installer
    // leaves them: untouched, passed by Tab and the cursor keys, beside
    // another field's edit. A key that changes a time field, or any key or
    // wheel turn on the slider (at its end too), makes what they show go.
    // Steps: "pass" (cursor keys and Tab over both time fields), "tab slider",
    // "type ROW TEXT" (all selected, then typed; ROW "prm1" or "subnet"),
    // "end minutes|seconds KEYS" (End, then the keys; "<" is Backspace),
    // "slider KEY" (Right, Up, PageUp, End, wheel, Down, Home).
    void stepEditorKeepsATimeAndALevelPastReach_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("stored");
        using L = QStringList;
        // 75:08 is 4508 seconds, 17 * 256 + 156, which explains the last two bytes of each row
        // that leaves the time alone.
        QTest::newRow("untouched") << L{} << "75:8" << 100 << "(Intensity 150%)" << "1|1|20|89|4|150|17|156";
        QTest::newRow("time passed") << L{"pass"} << "75:8" << 100 << "(Intensity 150%)" << "1|1|20|89|4|150|17|156";
        QTest::newRow("slider passed") << L{"tab slider"} << "75:8" << 100 << "(Intensity 150%)"
                                       << "1|1|20|89|4|150|17|156";
        QTest::newRow("channel typed") << L{"pass", "type prm1 5"} << "75:8" << 100 << "(Intensity 150%)"
                                       << "1|1|20|89|5|150|17|156";
        QTest::newRow("subnet typed") << L{"type subnet 2"} << "75:8" << 100 << "(Intensity 150%)"
                                      << "1|2|20|89|4|150|17|156";
        // 7:08 is 428 s, 59:08 3548 s, 75:59 4559 s.
        QTest::newRow("minutes Backspace") << L{"end minutes <"} << "7:8" << 100 << "(Intensity 150%)"
                                           << "1|1|20|89|4|150|1|172";
        // The added key makes 750, cut to 59. The seconds keep their 8, because the limit touches
        // only the field that was edited.
        QTest::newRow("minutes key appended") << L{"end minutes 0"} << "59:8" << 100 << "(Intensity 150%)"
                                              << "1|1|20|89|4|150|13|220";
        // The other way round: 89 seconds are cut to 59, while the minutes stay at 75 although
        // they are past their own limit.
        QTest::newRow("seconds key appended") << L{"end seconds 9"} << "75:59" << 100 << "(Intensity 150%)"
                                              << "1|1|20|89|4|150|17|207";
        // None of these can move a slider that is already at its end, so its value does not
        // change. They still count as the installer's edit, and the visible 100 replaces the
        // stored 150.
        for (const char *key : {"Right", "Up", "PageUp", "End", "wheel"})
            QTest::newRow(qPrintable(QStringLiteral("slider %1 at its end").arg(QLatin1String(key))))
                << L{QStringLiteral("slider %1").arg(QLatin1String(key))} << "75:8" << 100 << "(Intensity 100%)"
                << "1|1|20|89|4|100|17|156";
        // The step starts from the 100 on display and not from the stored 150, hence 99.
        QTest::newRow("slider Down") << L{"slider Down"} << "75:8" << 99 << "(Intensity 99%)" << "1|1|20|89|4|99|17|156";
        QTest::newRow("channel typed, slider End") << L{"type prm1 5", "slider End"} << "75:8" << 100
                                                   << "(Intensity 100%)" << "1|1|20|89|5|100|17|156";
        // Each of the two edits gives up its own stored value: the level becomes 0 and the time
        // 7:08.
        QTest::newRow("slider Home, minutes Backspace") << L{"slider Home", "end minutes <"} << "7:8" << 0
                                                        << "(Intensity 0%)" << "1|1|20|89|4|0|1|172";
    }

    void stepEditorKeepsATimeAndALevelPastReach()
    {
        QFETCH(QStringList, steps);
        insertCommands(0, {"1,1,20,89,4,150,17,156"});
        PageHomepageMoodsDiyCommand page(QStringLiteral("Homepage Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        MoodTimeCtrl *time = page.rows[2].time;
        // Key and wheel input goes to the inner slider, not to the control around it.
        QAbstractSlider *slider = page.rows[1].slider->sliderWidget();
        QVERIFY(time->isVisibleTo(&page));
        QVERIFY(slider->isVisibleTo(&page));
        QCOMPARE(time->timeText(), QStringLiteral("75:8"));
        // The wheel is no key, so it is listed with 0 and pressSlider is handed that value for it.
        const QHash<QString, Qt::Key> sliderKeys{{"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                                                 {"PageUp", Qt::Key_PageUp}, {"End", Qt::Key_End},
                                                 {"wheel", Qt::Key(0)},      {"Down", Qt::Key_Down},
                                                 {"Home", Qt::Key_Home}};
        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char(' '));
            if (step == QLatin1String("pass")) {
                // The casts give both fields one pointer type, without which the braced list could
                // not be looped over.
                for (QLineEdit *field : {static_cast<QLineEdit *>(time->minutesField()),
                                         static_cast<QLineEdit *>(time->secondsField())}) {
                    field->setFocus();
                    for (Qt::Key key : {Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_Tab})
                        QTest::keyClick(field, key);
                }
            } else if (step == QLatin1String("tab slider")) {
                slider->setFocus();
                QTest::keyClick(slider, Qt::Key_Tab);
            } else if (parts.first() == QLatin1String("type")) {
                QLineEdit *edit = parts.value(1) == QLatin1String("subnet") ? page.subnetEdit : page.rows[0].number;
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, parts.value(2));
            } else if (parts.first() == QLatin1String("end")) {
                QLineEdit *field = parts.value(1) == QLatin1String("minutes") ? time->minutesField()
                                                                               : time->secondsField();
                // The steps write Backspace as "<" to stay readable in the test names and tables;
                // here it becomes the control character that typeAtEnd gets.
                PageFixture::typeAtEnd(field, QString(parts.value(2)).replace(QLatin1Char('<'), QLatin1Char('\b')));
            } else {
                // A misspelt key would be looked up as the default 0, which is the value of the
                // wheel, and the step would quietly test something else. So an unknown name has to
                // fail first.
                QVERIFY2(sliderKeys.contains(parts.value(1)), qPrintable(step));
                PageFixture::pressSlider(slider, sliderKeys.value(parts.value(1)));
            }
            QCoreApplication::processEvents();
        }
        QTEST(time->timeText(), "time");
        QTEST(slider->value(), "slider");
        QTEST(page.rows[1].hint->text(), "hint");
        page.pushButtonSave_clicked();
        QTEST(sql(QString::fromLatin1(commandRows).arg(0)), "stored");
    }

    // A Save must replace the commands as a whole or not at all. The trigger refuses command 3
    // only, so the failure can strike when command 2 has already been dealt with, and the old row
    // must still be there afterwards.
    void aFailedStepSaveKeepsTheOldRows()
    {
        insertCommands(7, {"2,1,20,85,60,1,0,0"});
        QCOMPARE(sql(QStringLiteral("create trigger refuse before insert on tbl_project_mood_command "
                                    "when new.command_id = 3 begin select raise(abort, 'refused'); end")),
                 QString());
        PageRoomManagerMoodsDiyCommand page(QStringLiteral("RoomManager Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("7"));
        page.pushButtonNext_clicked();
        page.subnetEdit->setText(QStringLiteral("1"));
        page.deviceEdit->setText(QStringLiteral("1"));
        page.pushButtonSave_clicked();
        QCOMPARE(information, QStringList{QStringLiteral("Failed to save!")});
        // The refusal is announced as expected; the empty answer means that no other statement
        // failed along the way.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("refused")), QString());
        QVERIFY(pageChanges.isEmpty());
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(7)), QStringLiteral("2|1|20|85|60|1|0|0"));
        // The page stays on the new command, so the installer can try again without typing it
        // anew.
        QCOMPARE(page.commandIdLabel->text(), QStringLiteral("3"));
    }
    // Follows a new homepage mood from its first opening, through the step editor, to its saved
    // row. The parameters are "mood-room" and a flag: "1" opens the mood afresh, "0" comes back
    // from the step editor.
    void homepageMoodNeedsANameAndACommand()
    {
        PageHomepageMoodsInformation page(QStringLiteral("Homepage Moods Information"), QStringLiteral("Moods Information"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("4-0"), QStringLiteral("1"));
        // Mood 4 has no row yet, so the page starts with an empty name and the first picture. The
        // homepage has no device groups to tick, which leaves the commands as its only content.
        QCOMPARE(page.nameEdit->text(), QString());
        QCOMPARE(page.pictureTile->iconName(), QStringLiteral("moods_1"));
        QVERIFY(page.groupBoxes.isEmpty());
        // The first Save lacks name and command, the second only the command. Both are refused and
        // nothing is written.
        page.pushButtonSave_clicked();
        page.nameEdit->setText(QStringLiteral("Night"));
        page.pictureTile->setIconName(QStringLiteral("moods_7"));
        page.pushButtonSave_clicked();
        QCOMPARE(information, (QStringList{"Please input the complete content!", "Please input the complete content!"}));
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_mood")), QStringLiteral("0"));

        page.pushButtonExtraDiyCommand_clicked();
        QCOMPARE(pageChanges, QStringList{QStringLiteral("Homepage Diy Command|Diy Command 4/0")});
        // What the step editor stores, then its return with "0".
        insertCommands(0, {"1,1,20,85,12,1,0,0", "2,1,21,89,1,100,0,3"});
        // insertCommands writes mood 3, so the rows are moved to the mood that this page edits.
        QCOMPARE(sql(QStringLiteral("update tbl_project_mood_command set mood_id=4")), QString());
        emit busSocket.signalsPageEnter(QStringLiteral("4-0"), QStringLiteral("0"));
        // The return reads the commands again but keeps the name and picture, which exist only in
        // the page so far. A full reload here would lose them.
        QCOMPARE(page.nameEdit->text(), QStringLiteral("Night"));
        QCOMPARE(page.pictureTile->iconName(), QStringLiteral("moods_7"));
        QCOMPARE(page.commands().size(), 2);
        pageChanges.clear();
        // Of the flags, diy_bool alone is 1, because the mood has commands.
        page.pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select mood_id,mood_name,mood_icon_name,light_bool,ac1_bool,ac2_bool,"
                                    "floor_heat_bool,curtain_bool,audio_bool,diy_bool,room_id from tbl_project_mood")),
                 QStringLiteral("4|Night|moods_7|0|0|0|0|0|0|1|0"));
        QCOMPARE(sql(QStringLiteral("select command_id,subnet_id,device_id,command_type,prm1,prm2,prm3,prm4 "
                                    "from tbl_project_mood_command where mood_id=4 and room_id=0 order by id")),
                 QStringLiteral("1|1|20|85|12|1|0|0\n2|1|21|89|1|100|0|3"));
        QCOMPARE(pageChanges, QStringList{QStringLiteral("Homepage Setting|Homepage Setting 0/0")});
    }

    // The row starts with each device flag at 1 and diy_bool at 0, the opposite of what the
    // homepage stores, so a Save that left a flag as it found it would be seen. The apostrophe in
    // the name checks that quoting holds on reading and on writing.
    void homepageMoodWritesItsFlagsAsZero()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_mood(mood_id,mood_name,mood_icon_name,light_bool,ac1_bool,"
                                    "ac2_bool,floor_heat_bool,curtain_bool,audio_bool,diy_bool,room_id) "
                                    "values(3,'It''s late','moods_2',1,1,1,1,1,1,0,0)")),
                 QString());
        insertCommands(0, {"1,1,20,85,12,1,0,0"});
        PageHomepageMoodsInformation page(QStringLiteral("Homepage Moods Information"), QStringLiteral("Moods Information"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3-0"), QStringLiteral("1"));
        QCOMPARE(page.nameEdit->text(), QStringLiteral("It's late"));
        page.pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select mood_name,mood_icon_name,light_bool,ac1_bool,ac2_bool,floor_heat_bool,"
                                    "curtain_bool,audio_bool,diy_bool from tbl_project_mood")),
                 QStringLiteral("It's late|moods_2|0|0|0|0|0|0|1"));
    }

    // The step editor stores commands before the mood itself is saved, so leaving an unsaved mood
    // has to clear them away. Whether a mood counts as saved is decided by its row: mood 3 has
    // one, mood 5 has commands only.
    void abandoningDropsOnlyTheCommandsOfAnUnsavedMood()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_mood(mood_id,mood_name,mood_icon_name,room_id) "
                                    "values(3,'Kept','moods_1',7)")),
                 QString());
        insertCommands(7, {"1,1,20,85,12,1,0,0"});
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_mood_command(command_id,mood_id,room_id,subnet_id,"
                                    "device_id) values(1,5,7,1,1)")),
                 QString());
        PageRoomManagerMoodsInformation page(QStringLiteral("RoomManager Moods Information"),
                                             QStringLiteral("Moods Information"));
        page.show();
        struct Case
        {
            const char *ids;
            int commandsLeft;
        };
        // The order matters because the counts build on each other: abandoning mood 3 leaves both
        // commands, abandoning mood 5 then leaves one.
        const Case cases[] = {{"3-7", 2}, {"5-7", 1}};
        for (const Case &c : cases) {
            emit busSocket.signalsPageEnter(QLatin1String(c.ids), QStringLiteral("1"));
            emit busSocket.signalsPageRemoveMoodsInformation();
            // Mood 0 means that the page holds no mood, which is what makes a second signal
            // harmless.
            QCOMPARE(page.moodId(), 0);
            QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_mood_command")), QString::number(c.commandsLeft));
        }
        // With no mood, the signal does nothing.
        emit busSocket.signalsPageRemoveMoodsInformation();
        QCOMPARE(sql(QStringLiteral("select mood_id from tbl_project_mood_command")), QStringLiteral("3"));
    }

    // Saves a room mood twice. The first Save copies the present state of the ticked groups into
    // the status tables; the second, with no group ticked, has to take those copies away again.
    void roomMoodCapturesTheTickedGroups()
    {
        // Four units, numbered 0 to 3 and told apart by device 10 to 13, so the saved rows show
        // which group took which unit.
        for (int no = 0; no < 4; ++no)
            QCOMPARE(sql(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,air_conditioner_type,"
                                        "remark,subnet_id,device_id,channel,status,mode,speed,current_temperature,"
                                        "room_id) values(%1,0,'unit %1',1,%2,1,1,2,3,24,7)")
                             .arg(no)
                             .arg(10 + no)),
                     QString());
        // The remark mixes an apostrophe, double quotes and an accent, and has to arrive in the
        // status table unchanged.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,"
                                    "channel,icon_name_of_light_on,icon_name_of_light_off,brightness,rgb,room_id) "
                                    "values(2,1,'Léa''s \"lamp\"',1,30,4,'light_01_on','light_01_off',80,0,7)")),
                 QString());
        // States of an earlier save, of a group now unticked.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_mood(mood_id,mood_name,mood_icon_name,light_bool,room_id) "
                                    "values(2,'Eve','moods_3',0,7);"
                                    "insert into tbl_project_mood_curtain_status(mood_id,curtain_id,room_id) "
                                    "values(2,1,7)")),
                 QString());
        PageRoomManagerMoodsInformation page(QStringLiteral("RoomManager Moods Information"),
                                             QStringLiteral("Moods Information"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("2-7"), QStringLiteral("1"));
        QCOMPARE(page.nameEdit->text(), QStringLiteral("Eve"));

        struct Tick
        {
            int group;
            const char *message;
        };
        // Lighting, AC 1, AC 2, Floor Heat, Music, Motors.
        const Tick ticks[] = {{4, "Please add music"}, {5, "Please add motor"}, {1, nullptr}, {3, nullptr}, {0, nullptr}};
        // The room has neither music nor motors, so these two boxes go back to unticked with a
        // message. The groups with devices are ticked without a word.
        for (const Tick &tick : ticks) {
            information.clear();
            page.groupBoxes.at(tick.group)->setChecked(true);
            QCOMPARE(page.groupBoxes.at(tick.group)->isChecked(), tick.message == nullptr);
            QCOMPARE(information, tick.message ? QStringList{QLatin1String(tick.message)} : QStringList());
        }
        // A press on the lighting icon unticks it again.
        QTest::mousePress(page.groupIcons.at(0), Qt::LeftButton);
        QVERIFY(!page.groupBoxes.at(0)->isChecked());
        QTest::mousePress(page.groupIcons.at(0), Qt::LeftButton);
        QVERIFY(page.groupBoxes.at(0)->isChecked());

        page.pushButtonSave_clicked();
        // AC 1 took unit 0 and Floor Heat took units 2 and 3. Unit 1 is missing because AC 2 was
        // left unticked.
        QCOMPARE(sql(QStringLiteral("select air_conditioner_no,air_conditioner_type,remark,device_id,status,mode,speed,"
                                    "current_temperature,mood_id,room_id from tbl_project_mood_air_conditioner_status "
                                    "order by id")),
                 QStringLiteral("0|0|unit 0|10|1|2|3|24|2|7\n2|0|unit 2|12|1|2|3|24|2|7\n3|0|unit 3|13|1|2|3|24|2|7"));
        QCOMPARE(sql(QStringLiteral("select light_id,light_type,light_remark,device_id,channel,icon_name_of_light_on,"
                                    "icon_name_of_light_off,brightness,mood_id,room_id from tbl_project_mood_light_status")),
                 QStringLiteral("2|1|Léa's \"lamp\"|30|4|light_01_on|light_01_off|80|2|7"));
        // The curtain state left by the earlier save belongs to a group that is now unticked, so
        // Save removes it.
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_mood_curtain_status")), QStringLiteral("0"));
        // The columns follow another order than the boxes: curtain comes before audio here, while
        // Music is box 4 and Motors box 5. diy_bool is 0 as there are no commands yet.
        QCOMPARE(sql(QStringLiteral("select mood_id,mood_name,light_bool,ac1_bool,ac2_bool,floor_heat_bool,curtain_bool,"
                                    "audio_bool,diy_bool,room_id from tbl_project_mood")),
                 QStringLiteral("2|Eve|1|1|0|1|0|0|0|7"));
        QCOMPARE(pageChanges, QStringList{QStringLiteral("Edit Room|Edit Room 7/0")});

        // Commands alone make a mood; diy_bool follows them and unticked groups lose their states.
        insertCommands(7, {"1,1,20,85,12,1,0,0"});
        QCOMPARE(sql(QStringLiteral("update tbl_project_mood_command set mood_id=2")), QString());
        // Opening the mood again ticks the boxes from the stored flags, so they have to be
        // unticked one by one.
        emit busSocket.signalsPageEnter(QStringLiteral("2-7"), QStringLiteral("1"));
        for (QtMaterialCheckBox *box : qAsConst(page.groupBoxes))
            box->setChecked(false);
        page.pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select light_bool,ac1_bool,ac2_bool,floor_heat_bool,curtain_bool,audio_bool,diy_bool "
                                    "from tbl_project_mood")),
                 QStringLiteral("0|0|0|0|0|0|1"));
        // Neither count can be negative, so a sum of 0 proves both tables empty.
        QCOMPARE(sql(QStringLiteral("select (select count(*) from tbl_project_mood_air_conditioner_status)"
                                    "+(select count(*) from tbl_project_mood_light_status)")),
                 QStringLiteral("0"));
        QCOMPARE(sql(QStringLiteral("select command_id,mood_id,room_id from tbl_project_mood_command")),
                 QStringLiteral("1|2|7"));
    }

    // Two ways for a Save to end without effect: the page refuses a mood without groups and
    // commands, and the database refuses the status rows. In both cases the stored mood stays as
    // it was and the page stays open.
    void roomMoodRefusesAnEmptyMoodAndKeepsRowsOnFailure()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,room_id) values(0,7);"
                                    "insert into tbl_project_mood(mood_id,mood_name,mood_icon_name,ac1_bool,room_id) "
                                    "values(2,'Old','moods_1',1,7);"
                                    "insert into tbl_project_mood_air_conditioner_status(mood_id,air_conditioner_no,"
                                    "remark,room_id) values(2,0,'before',7);"
                                    "create trigger refuse before insert on tbl_project_mood_air_conditioner_status "
                                    "begin select raise(abort, 'refused'); end")),
                 QString());
        // Reads the mood row and its status together, because a failure must undo both. The name
        // is changed before the failing Save, so "Old" in the answer shows that the mood row was
        // not left half updated.
        const char *rows = "select mood_name,ac1_bool from tbl_project_mood; "
                           "select remark from tbl_project_mood_air_conditioner_status";
        PageRoomManagerMoodsInformation page(QStringLiteral("RoomManager Moods Information"),
                                             QStringLiteral("Moods Information"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("2-7"), QStringLiteral("1"));
        QVERIFY(page.groupBoxes.at(1)->isChecked());
        // With its only group unticked and no command, the mood is empty, and a name alone does
        // not make it valid.
        page.groupBoxes.at(1)->setChecked(false);
        page.pushButtonSave_clicked();
        QCOMPARE(information, QStringList{QStringLiteral("Please input the complete content!")});
        page.groupBoxes.at(1)->setChecked(true);
        page.nameEdit->setText(QStringLiteral("New"));
        page.pushButtonSave_clicked();
        QCOMPARE(information.last(), QStringLiteral("Failed to save!"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("refused")), QString());
        QVERIFY(pageChanges.isEmpty());
        QCOMPARE(sql(QLatin1String(rows)), QStringLiteral("Old|1\nbefore"));
        // The failed Save rolls back the rows but not the entry.
        QCOMPARE(page.nameEdit->text(), QStringLiteral("New"));
    }
    // The other tests send the signals themselves; this one lets the window do the routing, from
    // the tile to the mood page, on to the step editor and back. Mood 2 exists in rooms 0 and 7,
    // so a page that looked at the mood number alone could open the wrong one.
    void moodPagesOpenFromTheirTiles()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_mood(mood_id,mood_name,room_id) values(2,'Evening',0),"
                                    "(2,'Evening',7)")),
                 QString());
        // Created before the lists, so that it is there to answer their requests to open a page.
        ProjectPlatform window;
        PageHomepageMoods homepageMoods;
        homepageMoods.loadFromProject(0);
        PageRoomManagerMoods roomMoods;
        roomMoods.loadFromProject(7);
        struct Case
        {
            HomepageListPage *list;
            const char *moodClass;
            const char *stepClass;
            int room;
        };
        const Case cases[] = {{&homepageMoods, "PageHomepageMoodsInformation", "PageHomepageMoodsDiyCommand", 0},
                              {&roomMoods, "PageRoomManagerMoodsInformation", "PageRoomManagerMoodsDiyCommand", 7}};
        for (const Case &c : cases) {
            c.list->slotsEdit(ManagerItem::Mood, 2);
            auto *moodPage = qobject_cast<MoodInformationPage *>(window.visiblePage());
            QVERIFY(moodPage);
            // The cast above accepts either kind of mood page, so the class name has to tell the
            // homepage's from the room's.
            QCOMPARE(moodPage->metaObject()->className(), c.moodClass);
            QCOMPARE(moodPage->moodId(), 2);
            QCOMPARE(moodPage->roomId(), c.room);
            moodPage->pushButtonExtraDiyCommand_clicked();
            auto *stepPage = qobject_cast<MoodStepEditor *>(window.visiblePage());
            QVERIFY(stepPage);
            QCOMPARE(stepPage->metaObject()->className(), c.stepClass);
            stepPage->subnetEdit->setText(QStringLiteral("1"));
            stepPage->deviceEdit->setText(QStringLiteral("2"));
            stepPage->pushButtonSave_clicked();
            // The same page object comes back into view, which is what lets it keep an unsaved
            // name. Its command list now holds the step just saved.
            QCOMPARE(window.visiblePage(), moodPage);
            QCOMPARE(moodPage->commands().size(), 1);
        }
    }
    // Goes through choices that change the kind of a later row and checks that the old widget
    // gives way to the new one. A leftover widget could show, or store, a value that belongs to
    // the earlier choice.
    void choicesLayTheRowsBelowOutAgain()
    {
        PageHomepageMoodsDiyCommand page(QStringLiteral("Homepage Diy Command"), QStringLiteral("Diy Command"));
        page.show();
        emit busSocket.signalsPageEnter(QStringLiteral("3"), QStringLiteral("0"));
        page.subnetEdit->setText(QStringLiteral("1"));
        page.deviceEdit->setText(QStringLiteral("2"));
        page.typeList->setCurrentText(QStringLiteral("UPB Scene"));
        page.rows[1].list->setCurrentText(QStringLiteral("Go To Level"));
        QVERIFY(page.rows[2].number->isVisibleTo(&page));
        page.rows[2].number->setText(QStringLiteral("150"));
        QCOMPARE(page.rows[2].number->text(), QStringLiteral("100"));
        // Row 2 turns from a number into a list of two, and the level of 100 typed just before has
        // to give way to it.
        page.rows[1].list->setCurrentText(QStringLiteral("Scene"));
        QVERIFY(!page.rows[2].number->isVisibleTo(&page));
        QCOMPARE(page.rows[2].list->count(), 2);
        QCOMPARE(page.rows[2].list->itemText(1), QStringLiteral("Activate"));
        page.rows[2].list->setCurrentText(QStringLiteral("Activate"));
        page.pushButtonNext_clicked();

        page.subnetEdit->setText(QStringLiteral("1"));
        page.deviceEdit->setText(QStringLiteral("3"));
        page.typeList->setCurrentText(QStringLiteral("Audio Player"));
        page.rows[0].list->setCurrentText(QStringLiteral("Volume Control"));
        // The fourth row appears only for those actions that take a value; picking the mute of
        // zone 2 adds it with its two entries.
        QVERIFY(!page.rows[3].caption->isVisibleTo(&page));
        page.rows[2].list->setCurrentText(QStringLiteral("Zone2 Mute"));
        QVERIFY(page.rows[3].caption->isVisibleTo(&page));
        QCOMPARE(page.rows[3].list->count(), 2);
        page.rows[3].list->setCurrentText(QStringLiteral("OFF"));
        page.pushButtonSave_clicked();
        // The third byte of the first row is the 1 of "Activate" and not the earlier 100. In the
        // second, the 1 after the 5 is "VOL", which was on display without being picked, and the
        // last 1 is "OFF".
        QCOMPARE(sql(QString::fromLatin1(commandRows).arg(0)),
                 QStringLiteral("1|1|2|113|0|0|1|0\n2|1|3|103|5|1|14|1"));
    }
};

// Provides main with an application object, which the widgets need before the first page is built.
// The moc file is included below because the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_MAIN(TestMoodEditors)
#include "tst_moodeditors.moc"
