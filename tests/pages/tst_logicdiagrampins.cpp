// The pin panels of the logic diagram as codec tables (the bytes a panel
// shows and hands back), their caps and fill-ins, and the pin setup dialog's
// apply against the simulated device.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicdiagramdevice.h"
#include "easycommandctrl.h"
#include "logictopocommanddlg.h"
#include "logictopocommentdlg.h"
#include "multilistctrl.h"
#include "logictopopindevicedlgs.h"
#include "logictopopinpaneldlg.h"
#include "logictopopinsetupdlg.h"
#include "logictopopintimedlgs.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QScopeGuard>
#include <QSlider>
#include <QtTest>
#include <memory>

using namespace LogicDiagramDevice;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

// An address in the loopback range, so the traffic stays on this machine. init() opens the bus on
// it and builds the simulated device with it, so both take it from this one constant.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The index is the place in the setup dialog's type combo and in its panels, and it runs one below
// the pin's type byte: the channel panel is 10 and its pins begin with 0x0b, the logic switch
// panel is 5 and its pins begin with 06. A row that pairs a panel with bytes of another type
// therefore does so on purpose.
std::unique_ptr<LogicTopoPinPanel> makePanel(int index)
{
    switch (index) {
    case 1: return std::make_unique<LogicTopoPinYearDlg>();
    case 2: return std::make_unique<LogicTopoPinDateDlg>();
    case 3: return std::make_unique<LogicTopoPinWeekDlg>();
    case 4: return std::make_unique<LogicTopoPinTimeDlg>();
    case 5: return std::make_unique<LogicTopoPinLogicDlg>();
    case 6: return std::make_unique<LogicTopoPinExteriorDlg>();
    case 7: return std::make_unique<LogicTopoPinSceneDlg>();
    case 8: return std::make_unique<LogicTopoPinSequenceDlg>();
    case 9: return std::make_unique<LogicTopoPinUniversalDlg>();
    case 10: return std::make_unique<LogicTopoPinChannelDlg>();
    case 11: return std::make_unique<LogicTopoPinCurtainDlg>();
    case 12: return std::make_unique<LogicTopoPinPanelDlg>();
    case 13: return std::make_unique<LogicTopoPinSecurityDlg>();
    // Index 0 is the combo's "Invalid", which has no panel. panelCodecs() checks the pointer; the
    // other callers use it straight away, so their rows must stay within 1 to 13.
    default: return nullptr;
    }
}

// The using-declarations republish the dialog's members under public access and override nothing,
// so the tests drive the real dialog. A member renamed in the base class breaks the build here and
// not at run time.
struct CommentProbe : LogicTopoCommentDlg
{
    using LogicTopoCommentDlg::outputCommentEdit;
    using LogicTopoCommentDlg::tableCommentEdit;
};

// Replaces what editor holds by text, key by key, as the user types.
void typeInto(QWidget *editor, const QString &text)
{
    // Select all, then type: the first key replaces the selection, so an empty text would leave
    // the old one standing. Real key events matter because setText() does not make a line edit
    // emit textEdited, and the setup dialog is expected to tell the user's typing from its own
    // filling, even where the text ends up the same.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

// Same device as CommentProbe. The panels are reached by type index, so panels[5] is the logic
// switch panel with the pin number in its first line edit and the comment in its second.
struct SetupProbe : LogicTopoPinSetupDlg
{
    using LogicTopoPinSetupDlg::checkBoxRetrigger;
    using LogicTopoPinSetupDlg::comboBoxPin;
    using LogicTopoPinSetupDlg::comboBoxPinType;
    using LogicTopoPinSetupDlg::comboBoxRelation;
    using LogicTopoPinSetupDlg::panels;
    using LogicTopoPinSetupDlg::spinBoxHour;
    using LogicTopoPinSetupDlg::spinBoxMinute;
    using LogicTopoPinSetupDlg::spinBoxSecond;
};

// Opens the setup dialog on table 4 of logic 2 (relation OR) with these pins.
void openSetup(SetupProbe &dialog, const QString &delayText, const QList<QByteArray> &pins)
{
    // Builds the record in memory; nothing is read from the device here. delayText has the form
    // "Delay(S):" followed by whole seconds, which is also the form Apply writes back.
    LogicTopoTable table;
    table.tableNo = 4;
    table.relationText = QStringLiteral("OR");
    table.delayText = delayText;
    // The place in the list is the pin number, counted from 0, while prompts to the user count
    // from 1. Pins past the end of the list keep what a new LogicTopoTable gives them.
    for (int pin = 0; pin < pins.size(); ++pin)
        table.setPin(pin, LogicTopoPin::fromBytes(pins.at(pin)));
    dialog.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
    dialog.logicNoText = QStringLiteral("2");
    dialog.tableNoText = QStringLiteral("4");
    dialog.tableRecord = table;
    // Comes last, since it fills the widgets from the context and record set above. A field set
    // after it would not be what the widgets were filled from.
    dialog.initDevice();
}

} // namespace

// Each test runs against a fresh simulated device and a fresh State, while the work database
// prepared in initTestCase() is shared by the whole run. A test that adds rows there has to take
// them out again, as panelKindPastTheFields() does.
class TestLogicDiagramPins : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The device is served through a pointer to this member, so it is reset by assignment in
    // init() and keeps its address. A local in a test would end before the device that answers
    // from it.
    State state;

private slots:
    // prepare() comes first because the insert needs the work database open. The row names subnet
    // 1, device 20, the same address that init() gives the simulated device and that the dialogs
    // get through setDeviceContext().
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_online(subnet_id,dev_id,remark) values(1,20,'Logic room')")));
    }

    // The order counts: the bus is opened first because the device is built on the port it
    // reports, and the State is cleared before serve() hooks it to the device. Opened per test,
    // the bus carries no late reply from one test into the next.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 20, 0x0454, this);
        state = State();
        serve(device, &state);
    }

    // The device has the test object as parent, which lives for the whole run, so without this
    // delete the devices of earlier tests would stay alive beside the new one. It goes before the
    // sockets close, the reverse of init().
    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // Loading a pin's bytes and reading them back: what the panel keeps,
    // mends and leaves alone. Bytes: type, source, parameters 1 to 6.
    void panelCodecs_data()
    {
        // The panel column is a makePanel() index. In the rows below the two byte columns are
        // equal, so what they assert is a plain round trip: showing a pin and reading it back must
        // not alter a byte, whether or not the panel has a widget for it.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("handedBack");
        // Takes the bytes as spaced hex text, eight per pin, so a row reads as type, source, then
        // the six parameters. The byte positions named in the other tests count from the type as
        // 0.
        const auto row = [](const char *name, int panel, const char *in, const char *out) {
            QTest::newRow(name) << panel << hex(in) << hex(out);
        };
        // The trailing 09 09 09 lie behind the four bytes a channel pin's panel writes. They are
        // not zero on purpose: a panel that cleared the rest of the pin would pass with zeros and
        // fail here.
        row("channel", 10, "0b 01 17 04 00 09 09 09", "0b 01 17 04 00 09 09 09");
        row("channel on", 10, "0b 01 17 04 ff 00 00 00", "0b 01 17 04 ff 00 00 00");
        row("channel 1", 10, "0b 01 17 04 01 00 00 00", "0b 01 17 04 01 00 00 00");
        row("curtain on", 11, "0c 01 02 03 01 00 00 00", "0c 01 02 03 01 00 00 00");
        row("curtain off", 11, "0c 01 02 03 02 00 00 00", "0c 01 02 03 02 00 00 00");
        // A code no item or button names goes back as read, with the pin's other bytes.
        row("curtain other", 11, "0c 01 02 03 07 00 00 00", "0c 01 02 03 07 00 00 00");
        // 0x96 is 150, past the 99 that the scene field allows to be typed. A cap applied while
        // the pin is being loaded would turn it into 0x63.
        row("scene 150", 7, "08 01 02 03 96 00 00 00", "08 01 02 03 96 00 00 00");
        row("sequence", 8, "09 01 02 03 04 00 00 00", "09 01 02 03 04 00 00 00");
        row("universal", 9, "0a 01 02 03 07 00 00 00", "0a 01 02 03 07 00 00 00");
        // The bytes aa bb and cc dd ee have no field in the logic switch panel, which shows the
        // number in byte 3 and the state in byte 4. They show that the panel leaves the source and
        // the tail of the pin alone.
        row("logic switch 1", 5, "06 aa bb 05 01 cc dd ee", "06 aa bb 05 01 cc dd ee");
        row("exterior", 6, "07 01 02 03 0a 14 05 06", "07 01 02 03 0a 14 05 06");
        row("security", 13, "0e 01 02 03 04 00 00 00", "0e 01 02 03 04 00 00 00");
        row("security unknown", 13, "0e 01 02 03 0b 00 00 00", "0e 01 02 03 0b 00 00 00");
        // A pin of type 0x0b put into the panel for type 0x0e. The type byte comes back as it was,
        // so a panel must not stamp its own type; giving the pin a new type is the setup dialog's
        // work.
        row("channel as security", 13, "0b 01 17 04 ff 00 00 00", "0b 01 17 04 ff 00 00 00");
        row("logic switch", 5, "06 aa bb 05 ff cc dd ee", "06 aa bb 05 ff cc dd ee");
        row("date point", 2, "03 01 03 0f 07 07 00 00", "03 01 03 0f 07 07 00 00");
        row("date period", 2, "03 02 0c 18 01 06 00 00", "03 02 0c 18 01 06 00 00");
        row("every month past the boxes", 2, "03 03 00 28 00 05 00 00", "03 03 00 28 00 05 00 00");
        // 0x0d is month 13 and 0x28 is day 40. Both lie past what the boxes accept, and a panel
        // that clamped them while loading would hand back another date than the device holds.
        row("date point 13/40", 2, "03 01 0d 28 00 00 00 00", "03 01 0d 28 00 00 00 00");
        row("at time 30:75", 4, "05 01 01 1e 4b 00 00 00", "05 01 01 1e 4b 00 00 00");
        // In the second mode the bytes are start kind, hour, minute, then end kind, hour, minute.
        // Here the start is 25:00 (0x19) and the end 6:30 (06 1e), so one half is out of range
        // while the other is ordinary.
        row("between times 25:00", 4, "05 02 01 19 00 01 06 1e", "05 02 01 19 00 01 06 1e");
        row("date unknown mode", 2, "03 09 05 05 05 05 05 05", "03 09 05 05 05 05 05 05");
        row("week unknown mode", 3, "04 05 01 02 03 00 00 00", "04 05 01 02 03 00 00 00");
        row("time unknown mode", 4, "05 03 01 16 00 01 06 1e", "05 03 01 16 00 01 06 1e");
        row("year unknown mode", 1, "02 07 0f 09 09 14 00 00", "02 07 0f 09 09 14 00 00");
        row("weekdays", 3, "04 02 01 05 00 00 00 00", "04 02 01 05 00 00 00 00");
        row("weekday 9", 3, "04 01 09 00 00 00 00 00", "04 01 09 00 00 00 00 00");
        row("end weekday 7", 3, "04 02 01 07 00 00 00 00", "04 02 01 07 00 00 00 00");
        // Byte 2 decides how byte 3 is read. With kind 1 bytes 3 and 4 are an hour and a minute,
        // here 7:30 (07 1e); with the other kinds byte 3 is an offset code from a combo. A change
        // to one reading must leave the other as it is.
        row("at time", 4, "05 01 01 07 1e 00 00 00", "05 01 01 07 1e 00 00 00");
        row("before sunset", 4, "05 01 03 41 0f 00 00 00", "05 01 03 41 0f 00 00 00");
        row("after isha", 4, "05 01 09 80 2d 00 00 00", "05 01 09 80 2d 00 00 00");
        row("at fajr", 4, "05 01 04 00 09 00 00 00", "05 01 04 00 09 00 00 00");
        // An event or offset code no item names goes back as read, with its time.
        row("at sunrise 100", 4, "05 01 02 64 05 00 00 00", "05 01 02 64 05 00 00 00");
        row("event 12", 4, "05 01 0c 07 05 00 00 00", "05 01 0c 07 05 00 00 00");
        row("event 12 before", 4, "05 01 0c 41 0f 00 00 00", "05 01 0c 41 0f 00 00 00");
        // Neither kind is a clock time, so the 09 09 after each of them has no visible box. They
        // still have to come back, which a panel writing its hidden boxes would break.
        row("sunrise to sunset", 4, "05 02 02 09 09 03 09 09", "05 02 02 09 09 03 09 09");
        row("between times", 4, "05 02 01 16 00 01 06 1e", "05 02 01 16 00 01 06 1e");
        row("between kind 7 and time", 4, "05 02 07 16 00 01 06 1e", "05 02 07 16 00 01 06 1e");
        row("between time and kind 0", 4, "05 02 01 16 00 00 06 1e", "05 02 01 16 00 00 06 1e");
        row("designate year", 1, "02 01 05 00 00 00 00 00", "02 01 05 00 00 00 00 00");
        // A year is one byte counted from 2000, so 0f and 14 stand for 2015 and 2020. The 09 09
        // between them belong to no field of this mode and must survive.
        row("years", 1, "02 03 0f 09 09 14 00 00", "02 03 0f 09 09 14 00 00");
        // Two full dates of year, month and day: 10 02 1d is 2016/2/29, a leap day, and 65 0c 1f
        // is 2101/12/31, a year byte above 99. Both are real dates, so the date edits can hold
        // them as they are.
        row("dates", 1, "02 04 10 02 1d 65 0c 1f", "02 04 10 02 1d 65 0c 1f");
        row("date not in calendar", 1, "02 02 05 00 01 00 00 00", "02 02 05 00 01 00 00 00");
        // The start is the valid 2016/2/29 and the end is 05 0d 20, that is 2005/13/32. One date
        // edit holds a real date and the other does not, so each half has to be tracked for
        // itself.
        row("end date not in calendar", 1, "02 04 10 02 1d 05 0d 20", "02 04 10 02 1d 05 0d 20");
        row("panel ac power", 12, "0d 01 14 03 01 09 09 09", "0d 01 14 03 01 09 09 09");
        row("panel fan speed", 12, "0d 01 14 05 02 00 00 00", "0d 01 14 05 02 00 00 00");
        row("panel fan 7", 12, "0d 01 14 05 07 00 00 00", "0d 01 14 05 07 00 00 00");
        row("panel floor mode", 12, "0d 01 14 15 03 00 00 00", "0d 01 14 15 03 00 00 00");
        row("panel status light", 12, "0d 01 14 0e 50 00 00 00", "0d 01 14 0e 50 00 00 00");
        row("panel lock button", 12, "0d 01 14 0f 07 01 00 00", "0d 01 14 0f 07 01 00 00");
        row("panel lock button type 7", 12, "0d 01 14 0f 07 07 00 00", "0d 01 14 0f 07 07 00 00");
        row("panel ir receiver 7", 12, "0d 01 14 01 07 09 09 09", "0d 01 14 01 07 09 09 09");
        row("panel ac power ff", 12, "0d 01 14 03 ff 00 00 00", "0d 01 14 03 ff 00 00 00");
        // Panel pins nest their values at different depths. For a plain kind such as 03 the value
        // is byte 4; for 1b byte 4 is a type and byte 5 its value; for 2d further down byte 4 is a
        // number, byte 5 the type and byte 6 the value. The rows with codes like 07 or 63 put the
        // unnamed code at each of these levels.
        row("panel ac 3 power 7", 12, "0d 01 14 1b 03 07 00 00", "0d 01 14 1b 03 07 00 00");
        row("panel heat 2 power 7", 12, "0d 01 14 23 14 07 00 00", "0d 01 14 23 14 07 00 00");
        row("panel setpoint", 12, "0d 01 14 04 18 00 00 00", "0d 01 14 04 18 00 00 00");
        row("panel ac 3 temperature", 12, "0d 01 14 1b 04 18 00 00", "0d 01 14 1b 04 18 00 00");
        row("panel ac 3 temperature 200", 12, "0d 01 14 1b 04 c8 00 00", "0d 01 14 1b 04 c8 00 00");
        row("panel ac 3 mode", 12, "0d 01 14 1b 06 04 00 00", "0d 01 14 1b 06 04 00 00");
        row("panel ac 3 mode 9", 12, "0d 01 14 1b 06 09 00 00", "0d 01 14 1b 06 09 00 00");
        row("panel ac 3 type 99", 12, "0d 01 14 1b 63 05 00 00", "0d 01 14 1b 63 05 00 00");
        row("panel heat 2 power", 12, "0d 01 14 23 14 01 00 00", "0d 01 14 23 14 01 00 00");
        row("panel ac x", 12, "0d 01 14 2d 02 04 16 00", "0d 01 14 2d 02 04 16 00");
        row("panel ac x type 99", 12, "0d 01 14 2d 02 63 16 00", "0d 01 14 2d 02 63 16 00");
        row("panel fh x rise", 12, "0d 01 14 2e 02 09 03 00", "0d 01 14 2e 02 09 03 00");
        row("panel unknown kind", 12, "0d 01 14 28 05 00 00 00", "0d 01 14 28 05 00 00 00");
    }

    void panelCodecs()
    {
        QFETCH(int, panel);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, handedBack);
        std::unique_ptr<LogicTopoPinPanel> shown = makePanel(panel);
        QVERIFY(shown);
        const LogicTopoPin pin = LogicTopoPin::fromBytes(stored);
        shown->setPinParameters(pin, QStringLiteral("Hall"));
        // getPinParameters() fills in an existing pin, so it gets a copy of the stored one. The
        // bytes a panel does not write then come from the copy, which is how the dialog keeps them
        // as well.
        LogicTopoPin out = pin;
        QString comment;
        shown->getPinParameters(out, comment);
        QCOMPARE(out.bytes(), handedBack);
        // Of the panels, the logic switch one is held to handing the comment back. For the others
        // the comment is passed in but its return is not checked, so no rule about it can be read
        // from this test.
        if (panel == 5)
            QCOMPARE(comment, QStringLiteral("Hall"));
    }

    // The panel's status light level: its label says what the panel hands
    // back. Untouched, a stored level past the slider's reach is told and
    // handed back as read; a key at the slider's end makes the end go.
    void panelLevelShownAsHandedBack_data()
    {
        // The level is byte 4 of the pin, in percent: 0x50 is 80, 0x96 is 150, 0x64 is 100. A key
        // of 0 means that the slider is left alone.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("handedBack");
        QTest::newRow("80") << hex("0d 01 14 0e 50 00 00 00") << 0 << "80%" << hex("0d 01 14 0e 50 00 00 00");
        QTest::newRow("150") << hex("0d 01 14 0e 96 00 00 00") << 0 << "150%" << hex("0d 01 14 0e 96 00 00 00");
        QTest::newRow("150, End") << hex("0d 01 14 0e 96 00 00 00") << int(Qt::Key_End) << "100%"
                                  << hex("0d 01 14 0e 64 00 00 00");
        // With 150 stored the slider already stands at its end, 100, so Right does not change its
        // value and valueChanged does not come. The key must count as a touch all the same, or the
        // panel would go on handing back 150 after the user acted.
        QTest::newRow("150, Right") << hex("0d 01 14 0e 96 00 00 00") << int(Qt::Key_Right) << "100%"
                                    << hex("0d 01 14 0e 64 00 00 00");
        // Left steps from the slider's own 100 and not from the stored 150, hence 99 and 0x63.
        QTest::newRow("150, Left") << hex("0d 01 14 0e 96 00 00 00") << int(Qt::Key_Left) << "99%"
                                   << hex("0d 01 14 0e 63 00 00 00");
    }

    void panelLevelShownAsHandedBack()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QByteArray, handedBack);
        std::unique_ptr<LogicTopoPinPanel> panel = makePanel(12);
        const LogicTopoPin pin = LogicTopoPin::fromBytes(stored);
        panel->setPinParameters(pin, QStringLiteral("Hall"));
        if (key) {
            auto *slider = panel->findChild<QSlider *>();
            QVERIFY(slider);
            QTest::keyClick(slider, Qt::Key(key));
        }
        // Waited for, since the label may be brought up to date only when events run. The label
        // and the bytes are checked against the same row, so the two cannot drift apart unnoticed.
        QTRY_VERIFY(PageFixture::labelled(panel.get(), shown));
        LogicTopoPin out = pin;
        QString comment;
        panel->getPinParameters(out, comment);
        QCOMPARE(out.bytes(), handedBack);
    }

    // A code no item names is said as read: no item current, the code as
    // the combo's placeholder. A pick of the user's ends it: what the combo
    // shows then goes.
    void codeNoItemNamesUntilPicked_data()
    {
        // The combo column is a place in findChildren() order, which follows the order in which
        // the panel adds its children. Adding or moving a combo in a panel shifts these numbers,
        // and a wrong one shows up as a failed index or placeholder check.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("combo");   // among the panel's combos
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("byte");    // of the pin the combo's code goes to
        // 0x0c sits in byte 2 and the placeholder gives it in decimal, "12". The other rows work
        // alike: 0x64 is said as "100", 0xc8 as "200", 0x28 as "40".
        QTest::newRow("event 12") << 4 << hex("05 01 0c 07 05 00 00 00") << 0 << "12" << 2;
        QTest::newRow("sunrise offset 100") << 4 << hex("05 01 02 64 05 00 00 00") << 1 << "100" << 3;
        QTest::newRow("ac temperature 200") << 12 << hex("0d 01 14 1b 04 c8 00 00") << 3 << "200" << 5;
        QTest::newRow("ac mode 9") << 12 << hex("0d 01 14 1b 06 09 00 00") << 3 << "9" << 5;
        QTest::newRow("ac type 99") << 12 << hex("0d 01 14 1b 63 05 00 00") << 2 << "99" << 4;
        QTest::newRow("panel fan 7") << 12 << hex("0d 01 14 05 07 00 00 00") << 1 << "7" << 4;
        QTest::newRow("panel kind 40") << 12 << hex("0d 01 14 28 05 00 00 00") << 0 << "40" << 3;
        QTest::newRow("curtain 7") << 11 << hex("0c 01 02 03 07 00 00 00") << 0 << "7" << 4;
        QTest::newRow("security 11") << 13 << hex("0e 01 02 03 0b 00 00 00") << 0 << "11" << 4;
        QTest::newRow("weekday 9") << 3 << hex("04 01 09 00 00 00 00 00") << 0 << "9" << 2;
        QTest::newRow("end weekday 7") << 3 << hex("04 02 01 07 00 00 00 00") << 2 << "7" << 3;
        QTest::newRow("start kind 7") << 4 << hex("05 02 07 16 00 01 06 1e") << 2 << "7" << 2;
        QTest::newRow("end kind 0") << 4 << hex("05 02 01 16 00 00 06 1e") << 3 << "0" << 5;
        QTest::newRow("channel status 7") << 10 << hex("0b 01 17 04 07 00 00 00") << 0 << "7" << 4;
        QTest::newRow("universal status 1") << 9 << hex("0a 01 02 03 01 00 00 00") << 0 << "1" << 4;
        QTest::newRow("lock button type 7") << 12 << hex("0d 01 14 0f 07 07 00 00") << 2 << "7" << 5;
        QTest::newRow("ac power status 7") << 12 << hex("0d 01 14 1b 03 07 00 00") << 3 << "7" << 5;
    }

    void codeNoItemNamesUntilPicked()
    {
        QFETCH(int, panel);
        QFETCH(QByteArray, stored);
        QFETCH(int, combo);
        QFETCH(QString, said);
        QFETCH(int, byte);
        std::unique_ptr<LogicTopoPinPanel> shown = makePanel(panel);
        // Shown before it is used, because focus and key handling are part of what is tested and a
        // hidden window gets no focus.
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const LogicTopoPin pin = LogicTopoPin::fromBytes(stored);
        shown->setPinParameters(pin, QString());
        QComboBox *box = shown->findChildren<QComboBox *>().value(combo);
        QVERIFY(box);
        // Index -1 is needed for the placeholder to be seen at all. Were the first item left
        // current, the panel would show a code that the pin does not have.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->placeholderText(), said);
        // Focus and Tab pass it by.
        box->setFocus();
        // Passing through with Tab must not count as a pick. If it did, merely walking the fields
        // would rewrite an unknown code with that of some item.
        QTest::keyClick(box, Qt::Key_Tab);
        LogicTopoPin out = pin;
        QString comment;
        shown->getPinParameters(out, comment);
        QCOMPARE(out.bytes(), stored);
        box->setFocus();
        // Home makes the first item current, a move from -1 to 0. The pick is made by key so that
        // the panel sees it as the user's own.
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(box->currentIndex(), 0);
        // Reset to the stored pin, so the bytes compared next are those of this one read and
        // nothing is left from the read before.
        out = pin;
        shown->getPinParameters(out, comment);
        // The stored code belongs to no item, so whatever the first item's code is, it has to
        // differ. That spares the rows a column with the code expected.
        QVERIFY(out.bytes().at(byte) != stored.at(byte));
        // The pick shown is what goes: put again, the pin shows it.
        std::unique_ptr<LogicTopoPinPanel> again = makePanel(panel);
        // A second panel is used so that no state of the first one can help: the picked code must
        // lead back to the same item text from the bytes alone.
        again->setPinParameters(out, QString());
        QCOMPARE(again->findChildren<QComboBox *>().value(combo)->currentText(), box->currentText());
    }

    // A number past its spin box: shown as read, passed by Tab and handed
    // back as read; a key on the box makes what it then shows go.
    void spinPastReachUntilTouched_data()
    {
        // The shown column does double duty, as the value expected in the box and as the way the
        // box is found, so it must differ from the other numbers visible for that pin.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("byte");   // of the pin the box's number goes to
        QTest::newRow("point month 13, Up") << 2 << hex("03 01 0d 05 00 00 00 00") << 13 << int(Qt::Key_Up) << 2;
        QTest::newRow("point day 40, Down") << 2 << hex("03 01 05 28 00 00 00 00") << 40 << int(Qt::Key_Down) << 3;
        QTest::newRow("every month day 40, Down") << 2 << hex("03 03 00 28 00 05 00 00") << 40 << int(Qt::Key_Down)
                                                  << 3;
        QTest::newRow("hour 30, Down") << 4 << hex("05 01 01 1e 05 00 00 00") << 30 << int(Qt::Key_Down) << 3;
        QTest::newRow("minute 75, Up") << 4 << hex("05 01 01 07 4b 00 00 00") << 75 << int(Qt::Key_Up) << 4;
        QTest::newRow("start hour 25, Up") << 4 << hex("05 02 01 19 00 01 06 1e") << 25 << int(Qt::Key_Up) << 3;
    }

    void spinPastReachUntilTouched()
    {
        QFETCH(int, panel);
        QFETCH(QByteArray, stored);
        QFETCH(int, shown);
        QFETCH(int, key);
        QFETCH(int, byte);
        std::unique_ptr<LogicTopoPinPanel> dialog = makePanel(panel);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const LogicTopoPin pin = LogicTopoPin::fromBytes(stored);
        dialog->setPinParameters(pin, QString());
        QSpinBox *box = nullptr;
        for (QSpinBox *spin : dialog->findChildren<QSpinBox *>()) {
            // Panels hold the spin boxes of all their modes and the hidden ones may carry the same
            // number, so visibility is asked as well. If two visible boxes matched, the later one
            // would be taken.
            if (spin->isVisible() && spin->value() == shown)
                box = spin;
        }
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        LogicTopoPin out = pin;
        QString comment;
        dialog->getPinParameters(out, comment);
        QCOMPARE(out.bytes(), stored);
        QTest::keyClick(box, Qt::Key(key));
        QVERIFY(box->value() <= box->maximum());
        dialog->getPinParameters(out, comment);
        // Compared with the box and not with a number from the row: where the key lands is left to
        // the box, but what it shows must be what goes into the pin.
        QCOMPARE(int(quint8(out.bytes().at(byte))), box->value());
    }

    // A date no calendar has: said as read and handed back as read until
    // the date edit is touched; then the date it shows goes.
    void dateNotInCalendarUntilTouched()
    {
        // A QDateEdit holds a valid QDate and cannot hold month 0, so its text and its date()
        // differ here. The text says the stored bytes, 05 00 01 as 2005/0/1, while the bytes
        // themselves have to be kept beside the edit until it is touched.
        LogicTopoPinYearDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const LogicTopoPin pin = LogicTopoPin::fromBytes(hex("02 02 05 00 01 00 00 00"));
        dialog.setPinParameters(pin, QString());
        QDateEdit *edit = dialog.findChildren<QDateEdit *>().value(0);
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("2005/0/1"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        LogicTopoPin out = pin;
        QString comment;
        dialog.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), pin.bytes());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Up);
        dialog.getPinParameters(out, comment);
        // Read after the key, since the test does not fix which valid date the edit starts from.
        // Once touched, the pin must follow date() in its three bytes 2 to 4.
        const QDate date = edit->date();
        // The remainder by 1000 takes the 2000 off: 2005 gives 5 and 2101 gives 101, which matches
        // the pin's year byte for the years the field covers.
        const char expected[] = {char(date.year() % 1000), char(date.month()), char(date.day())};
        QCOMPARE(out.bytes().mid(2, 3), QByteArray(expected, 3));
    }

    // A scene number past the field's cap: shown and handed back as read
    // until typed into; the user's typing is capped.
    void sceneNumberPastCapUntilTyped_data()
    {
        QTest::addColumn<QString>("typed");   // after End
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("handedBack");
        QTest::newRow("untouched") << QString() << "150" << hex("08 01 02 03 96 00 00 00");
        QTest::newRow("Backspace") << "\b" << "15" << hex("08 01 02 03 0f 00 00 00");
        // The 7 lands after 150 and makes 1507. That is over the cap, so the field falls to 99,
        // which is 0x63.
        QTest::newRow("7") << "7" << "99" << hex("08 01 02 03 63 00 00 00");
    }

    void sceneNumberPastCapUntilTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, handedBack);
        LogicTopoPinSceneDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const LogicTopoPin pin = LogicTopoPin::fromBytes(hex("08 01 02 03 96 00 00 00"));
        dialog.setPinParameters(pin, QString());
        // The line edits come as subnet, device, area, scene, so 3 is the scene. capsAndFillIns()
        // relies on the same order and checks their count.
        QLineEdit *scene = dialog.findChildren<QLineEdit *>().value(3);
        QVERIFY(scene);
        QCOMPARE(scene->text(), QStringLiteral("150"));
        scene->setFocus();
        // Puts the cursor behind the last digit, so that what is typed is added to 150 and does
        // not go in front of it.
        QTest::keyClick(scene, Qt::Key_End);
        if (typed == QLatin1String("\\b"))
            QTest::keyClick(scene, Qt::Key_Backspace);
        else if (!typed.isEmpty())
            QTest::keyClicks(scene, typed);
        // Leaves the field before anything is compared, so whatever the panel does at the end of
        // editing has already run. For the untouched row it also shows that leaving changes
        // nothing.
        QTest::keyClick(scene, Qt::Key_Tab);
        QCOMPARE(scene->text(), shown);
        LogicTopoPin out = pin;
        QString comment;
        dialog.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), handedBack);
    }

    // A panel's on/off state no button names: none ticked, the byte said
    // beside them and handed back until a button is clicked.
    void panelStateNoButtonNames()
    {
        // For kind 03 byte 4 is the on/off state. The first radio button stands for 0 and the
        // second for 1; the stored 7 matches neither.
        LogicTopoPinPanelDlg panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const LogicTopoPin pin = LogicTopoPin::fromBytes(hex("0d 01 14 03 07 00 00 00"));
        panel.setPinParameters(pin, QString());
        const QList<QRadioButton *> radios = panel.findChildren<QRadioButton *>();
        QCOMPARE(radios.size(), 2);
        for (QRadioButton *radio : radios)
            QVERIFY(!radio->isChecked());
        bool said = false;
        // The panel also has labels of other kinds that are hidden, so only a visible one with the
        // text "7" counts as telling the user.
        for (QLabel *label : panel.findChildren<QLabel *>())
            said = said || (label->isVisible() && label->text() == QLatin1String("7"));
        QVERIFY(said);
        LogicTopoPin out = pin;
        QString comment;
        panel.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), hex("0d 01 14 03 07 00 00 00"));
        // A radio button reacts to clicks on its indicator and text and not on its whole
        // rectangle, so the middle of a wide one can miss. Six pixels from the left edge falls on
        // the indicator.
        QTest::mouseClick(radios.at(1), Qt::LeftButton, {}, QPoint(6, radios.at(1)->height() / 2));
        panel.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), hex("0d 01 14 03 01 00 00 00"));
        QTest::mouseClick(radios.at(0), Qt::LeftButton, {}, QPoint(6, radios.at(0)->height() / 2));
        panel.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), hex("0d 01 14 03 00 00 00 00"));
    }

    // A panel kind the list names past the kinds the panel lays out fields
    // for is said as read and goes with its bytes as read.
    void panelKindPastTheFields()
    {
        // Extends the list of kinds with 50, which is 0x32 in the pin's byte 3. The row makes the
        // list longer than the set of kinds that the panel has fields for, so looking the kind up
        // in the list alone would not be enough.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_fnt_prm1(policy,[index],value,item) values(2,39,50,'Later Kind')")));
        // QCOMPARE and QVERIFY return from the test when they fail, so the row is removed by a
        // guard and not by a last statement. Left behind, it would be seen by the tests that
        // follow, as they share the database.
        const auto dropRow = qScopeGuard([] {
            workDatabase.execDML(QStringLiteral("delete from tbl_fnt_prm1 where policy=2 and value=50"));
        });
        LogicTopoPinPanelDlg panel;
        const LogicTopoPin pin = LogicTopoPin::fromBytes(hex("0d 01 14 32 05 06 07 08"));
        panel.setPinParameters(pin, QString());
        QComboBox *kind = panel.findChildren<QComboBox *>().value(0);
        QVERIFY(kind);
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(kind->placeholderText(), QStringLiteral("50"));
        LogicTopoPin out = pin;
        QString comment;
        panel.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), hex("0d 01 14 32 05 06 07 08"));
    }

    // A temperature said as read, then a type of a typed value picked: the
    // number typed goes, not the temperature read.
    void saidSubValueLeftForATypedOne()
    {
        // 1b 04 c8 is a temperature of 200, which no item names, so the panel remembers the code
        // for its combo. The risk under test is that this remembered byte outlives the change of
        // type and beats the number typed for the new one.
        LogicTopoPinPanelDlg panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const LogicTopoPin pin = LogicTopoPin::fromBytes(hex("0d 01 14 1b 04 c8 00 00"));
        panel.setPinParameters(pin, QString());
        QComboBox *type = panel.findChildren<QComboBox *>().at(2);
        QCOMPARE(type->currentIndex(), 1);
        type->setFocus();
        // Three steps down lead from index 1, the temperature, to index 4, a type whose value is
        // typed into a line edit instead of picked from a combo.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentIndex(), 4);
        // Subnet, device, value, number, then the sub-value's line edit.
        QLineEdit *typed = panel.findChildren<QLineEdit *>().value(4);
        QVERIFY(typed && typed->isVisible());
        typeInto(typed, QStringLiteral("30"));
        LogicTopoPin out = pin;
        QString comment;
        panel.getPinParameters(out, comment);
        // Byte 5 holds the value for this kind: 30 typed is 0x1e, where a kept temperature would
        // show as 0xc8. The type in byte 4 is not looked at here.
        QCOMPARE(quint8(out.bytes().at(5)), quint8(0x1e));
    }

    // A mode no button names: no button ticked, the code beside them, no
    // mode's fields shown; the pin goes back as read until a mode is
    // ticked, then what that mode's fields show goes.
    void modeNoButtonNamesUntilTicked_data()
    {
        // The ticked column is the stored pin after mode 1 is clicked. Byte 1 becomes 01, the
        // bytes of that mode's fields take what the fields show, and the rest stays: for the date
        // pin, month and day become 01 01 and the four 05 behind them remain.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("ticked");   // mode 1 clicked
        QTest::newRow("date 9") << 2 << hex("03 09 05 05 05 05 05 05") << hex("03 01 01 01 05 05 05 05");
        QTest::newRow("week 5") << 3 << hex("04 05 01 02 03 00 00 00") << hex("04 01 00 02 03 00 00 00");
        QTest::newRow("time 3") << 4 << hex("05 03 01 16 00 01 06 1e") << hex("05 01 01 00 00 01 06 1e");
        QTest::newRow("year 7") << 1 << hex("02 07 0f 09 09 14 00 00") << hex("02 01 00 09 09 14 00 00");
    }

    void modeNoButtonNamesUntilTicked()
    {
        QFETCH(int, panel);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, ticked);
        std::unique_ptr<LogicTopoPinPanel> shown = makePanel(panel);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // A pin of a mode the panel names first: its fields must not stay.
        shown->setPinParameters(LogicTopoPin::fromBytes(ticked), QString());
        // Loaded into the same panel, over a pin whose mode has fields on show. A new panel could
        // pass simply because it had not shown any fields yet.
        const LogicTopoPin pin = LogicTopoPin::fromBytes(stored);
        shown->setPinParameters(pin, QString());
        const QList<QRadioButton *> buttons = shown->findChildren<QRadioButton *>();
        QVERIFY(buttons.size() >= 3);
        for (QRadioButton *button : buttons)
            QVERIFY(!button->isChecked());
        QVERIFY(PageFixture::labelled(shown.get(), QString::number(quint8(stored.at(1)))));
        for (QWidget *field : shown->findChildren<QWidget *>()) {
            // Goes over the child widgets of every class, so a field added to a mode later is
            // covered too. The radio buttons and labels are left out because they are what should
            // remain visible.
            if (!qobject_cast<QRadioButton *>(field) && !qobject_cast<QLabel *>(field))
                QVERIFY2(!field->isVisible(), field->metaObject()->className());
        }
        LogicTopoPin out = pin;
        QString comment;
        shown->getPinParameters(out, comment);
        QCOMPARE(out.bytes(), stored);
        // buttons.at(1) is the button of mode 1, so the index in the list equals the mode byte.
        // The click has to do three things: tick the button, take the said code away and bring the
        // mode's own bytes into the pin.
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QVERIFY(buttons.at(1)->isChecked());
        QVERIFY(!PageFixture::labelled(shown.get(), QString::number(quint8(stored.at(1)))));
        out = pin;
        shown->getPinParameters(out, comment);
        QCOMPARE(out.bytes(), ticked);
    }

    // The time panel's second mode over a kind no item names: the kind is
    // said, its time neither shown nor kept from the pin shown before.
    void timeKindSaidClearsItsTime()
    {
        // Combos 2 and 3 are the start and end kinds; spin boxes 2 and 3 are the start's hour and
        // minute, 4 and 5 the end's. The first pin starts at 22:00 (16 00), so a start time left
        // over from it would be noticed below.
        LogicTopoPinTimeDlg panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setPinParameters(LogicTopoPin::fromBytes(hex("05 02 01 16 00 01 06 1e")), QString());
        const LogicTopoPin pin = LogicTopoPin::fromBytes(hex("05 02 07 09 09 01 07 1f"));
        panel.setPinParameters(pin, QString());
        const QList<QComboBox *> combos = panel.findChildren<QComboBox *>();
        const QList<QSpinBox *> spins = panel.findChildren<QSpinBox *>();
        QCOMPARE(combos.at(2)->placeholderText(), QStringLiteral("7"));
        QCOMPARE(combos.at(2)->currentIndex(), -1);
        QVERIFY(!spins.at(2)->isVisible());
        QVERIFY(!spins.at(3)->isVisible());
        // Only the start kind is unnamed, so the end half behaves as usual and shows 7:31 from 07
        // 1f.
        QCOMPARE(spins.at(4)->value(), 7);
        QCOMPARE(spins.at(5)->value(), 31);
        LogicTopoPin out = pin;
        QString comment;
        panel.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), hex("05 02 07 09 09 01 07 1f"));
        // Picked, the kind's time shows and goes as shown.
        combos.at(2)->setFocus();
        QTest::keyClick(combos.at(2), Qt::Key_Home);
        QVERIFY(spins.at(2)->isVisible());
        // The boxes start at 0:00. The 22:00 of the first pin would show a leftover, and 9:09
        // would show that the bytes behind the unnamed kind had been taken for a time.
        QCOMPARE(spins.at(2)->value(), 0);
        QCOMPARE(spins.at(3)->value(), 0);
        out = pin;
        panel.getPinParameters(out, comment);
        QCOMPARE(out.bytes(), hex("05 02 01 00 00 01 07 1f"));
    }

    // A new panel hands back its defaults.
    void newPanels()
    {
        // The parameters are filled with 07, so each byte that a new panel writes stands out. The
        // year and time panels write just the mode, 0; the channel panel writes bytes 1 to 4; the
        // security panel does too, with 01 as its default in byte 4. The type stays as given.
        const LogicTopoPin blank = LogicTopoPin::fromBytes(hex("00 07 07 07 07 07 07 07"));
        const QList<QPair<int, const char *>> cases{{1, "00 00 07 07 07 07 07 07"}, {4, "00 00 07 07 07 07 07 07"},
                                                    {10, "00 00 00 00 00 07 07 07"}, {13, "00 00 00 00 01 07 07 07"}};
        for (const auto &c : cases) {
            std::unique_ptr<LogicTopoPinPanel> panel = makePanel(c.first);
            LogicTopoPin out = blank;
            QString comment;
            panel->getPinParameters(out, comment);
            QCOMPARE(out.bytes(), hex(c.second));
        }
    }

    void capsAndFillIns()
    {
        // Capping takes place on each text change and filling in at the end of editing. The panel
        // is never shown here, so the end of editing is brought about by emitting the signal.
        LogicTopoPinSceneDlg scene;
        const QList<QLineEdit *> edits = scene.findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 4);   // subnet, device, area, scene
        edits[0]->setText(QStringLiteral("300"));
        QCOMPARE(edits[0]->text(), QStringLiteral("255"));
        // Here 150 becomes 99 because the text comes in as a change to the field. Loading a pin is
        // different: setPinParameters() shows a stored 150 as it is.
        edits[3]->setText(QStringLiteral("150"));
        QCOMPARE(edits[3]->text(), QStringLiteral("99"));
        // The area's least value is 1, so empty, zero, negative and non-numeric text all end
        // there. The device and scene fields below end at 0 instead.
        for (const char *left : {"", "0", "-2", "ab"}) {
            edits[2]->setText(QString::fromLatin1(left));
            emit edits[2]->editingFinished();
            QCOMPARE(edits[2]->text(), QStringLiteral("1"));
        }
        edits[1]->clear();
        emit edits[1]->editingFinished();
        QCOMPARE(edits[1]->text(), QStringLiteral("0"));
        edits[3]->clear();
        emit edits[3]->editingFinished();
        QCOMPARE(edits[3]->text(), QStringLiteral("0"));
        // No end of editing follows, so the texts are read as they stand. "ab" gives 0, and -3
        // kept in one byte is 256 - 3 = 253, which is 0xfd.
        edits[1]->setText(QStringLiteral("-3"));
        edits[0]->setText(QStringLiteral("ab"));
        LogicTopoPin out;
        QString comment;
        scene.getPinParameters(out, comment);
        QCOMPARE(out.bytes().mid(1, 2), hex("00 fd"));

        LogicTopoPinLogicDlg logic;
        // A comment of thirty characters, more than the twenty bytes that a comment has on the
        // wire. The panel cuts it itself, so the caller gets a text that fits.
        logic.setPinParameters(LogicTopoPin::fromBytes(hex("06 00 00 05 00 00 00 00")), QString(30, QLatin1Char('x')));
        logic.getPinParameters(out, comment);
        QCOMPARE(comment.size(), 20);

        LogicTopoPinYearDlg year;
        QLineEdit *yearEdit = year.findChildren<QLineEdit *>().first();
        // The year goes into one byte counted from 2000, so 2255 is the highest that fits. Text
        // below the range or not a number falls back to 2014, but not before editing ends, so that
        // a year can be typed digit by digit.
        yearEdit->setText(QStringLiteral("3000"));
        QCOMPARE(yearEdit->text(), QStringLiteral("2255"));
        for (const char *left : {"1999", "ab"}) {
            yearEdit->setText(QString::fromLatin1(left));
            emit yearEdit->editingFinished();
            QCOMPARE(yearEdit->text(), QStringLiteral("2014"));
        }
    }

    // Apply: a link pin stays, a delay and relation are written as text, a
    // logic switch's comment goes to the device first.
    void setupDialog()
    {
        // The two pins take different ways through Apply. Pin 0 is a link, which the dialog shows
        // as "Invalid" but must not write as such; pin 1 is a channel that is then turned into a
        // logic switch, whose comment has to reach the device.
        SetupProbe dialog;
        openSetup(dialog, QStringLiteral("Delay(S):64800"),
                  {hex("01 03 00 00 00 00 00 00"), hex("0b 01 17 04 ff 00 00 01")});
        QCOMPARE(dialog.comboBoxPinType->currentIndex(), 0);   // a link shows as "Invalid"
        // 64800 s is past the hours' reach: shown as read, 18:00:00.
        QCOMPARE((QStringList{dialog.spinBoxHour->text(), dialog.spinBoxMinute->text(), dialog.spinBoxSecond->text()}),
                 (QStringList{"18", "0", "0"}));
        QCOMPARE(dialog.comboBoxRelation->currentIndex(), 2);
        // Nothing typed: the delay shown as read is no change of the user's.
        QVERIFY(!dialog.isPinModified());

        // The delay typed as 1:02:03.
        const QList<QPair<QSpinBox *, QString>> delay{
            {dialog.spinBoxHour, QStringLiteral("1")}, {dialog.spinBoxMinute, QStringLiteral("2")},
            {dialog.spinBoxSecond, QStringLiteral("3")}};
        // 1:02:03 is 3600 + 120 + 3 = 3723 seconds, the number expected in delayText after Apply.
        for (const auto &typed : delay)
            typeInto(typed.first, typed.second);
        QVERIFY(dialog.isPinModified());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(dialog.saved);
        QCOMPARE(dialog.tableRecord.delayText, QStringLiteral("Delay(S):3723"));
        // The combo said "Invalid" all the while, yet the bytes stay those of the link. Writing
        // back what the combo shows would cut the connection to the other table.
        QCOMPARE(dialog.tableRecord.pin(0).bytes(), hex("01 03 00 00 00 00 00 00"));

        // Apply has just cleared the changes, so moving to the other pin raises no question. With
        // a change pending this line would open a prompt, as setupDialogAsksTheEditors() shows.
        dialog.comboBoxPin->setCurrentIndex(1);
        QCOMPARE(dialog.comboBoxPinType->currentIndex(), 10);
        // A child of a hidden dialog is never visible, so the first half can hold only if the
        // dialog is shown. The box's ticked state on the next line can be checked either way.
        QVERIFY(dialog.checkBoxRetrigger->isVisible() || !dialog.isVisible());
        QVERIFY(dialog.checkBoxRetrigger->isChecked());
        QVERIFY(!dialog.isPinModified());
        // Make it a logic switch pin with a new comment, as the user picks and types.
        dialog.comboBoxPinType->setCurrentIndex(5);
        // QComboBox emits activated for a choice by the user and not for setCurrentIndex(), so the
        // signal is sent by hand for the dialog to take this as the user's pick.
        emit dialog.comboBoxPinType->activated(5);
        QList<QLineEdit *> edits = dialog.panels[5]->findChildren<QLineEdit *>();
        typeInto(edits[0], QStringLiteral("9"));
        // 21 characters, one more than fits. The last letter is lost both on the wire and in the
        // record.
        typeInto(edits[1], QStringLiteral("Corridor light switch"));
        said.clear();
        device->setBehaviour(0xDA2A, SimDevice::Behaviour::Refuse);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Save Logic Switch Comment (Time Out)!"});
        // Built from the channel pin: type 06, then 01 14 for the dialog's own subnet 1 and device
        // 20, then the typed number 9. The ff and the last 01 are carried over. The pin is in the
        // record although the comment was refused, but the comment's text is not, so a second
        // Apply still has the comment to send.
        QCOMPARE(dialog.tableRecord.pin(1).bytes(), hex("06 01 14 09 ff 00 00 01"));
        QCOMPARE(dialog.tableRecord.pinCommentText[1], QString());
        device->setBehaviour(0xDA2A, SimDevice::Behaviour::Answer);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // last() is used because the refused attempt has sent the same operation before. The
        // content is the switch number in one byte, followed by the comment in twenty.
        QCOMPARE(sent(device, 0xDA2A).last(), hex("09") + QByteArray("Corridor light switc"));
        QCOMPARE(dialog.tableRecord.pinCommentText[1], QStringLiteral("Corridor light switc"));
        QVERIFY(!dialog.isPinModified());
    }

    // A delay read past 17:59:59 (bytes 9-10 of the table record) shows as
    // read and goes back as those bytes while no box is touched; the first
    // touch of any box, a key or wheel at an end too, moves it to the
    // nearest delay the boxes hold before the touch acts.
    void setupDialogDelayPastTheBoxes_data()
    {
        // Both bytes together are seconds, high byte first: ff ff is 65535, or 18:12:15; fd 20 is
        // 64800, or 18:00:00; fd 1f is 64799, or 17:59:59, the longest delay the boxes hold by
        // themselves.
        QTest::addColumn<QByteArray>("read");    // bytes 9-10
        QTest::addColumn<QString>("box");        // "": the relation is chosen instead
        QTest::addColumn<int>("key");            // 0: a wheel turn up
        QTest::addColumn<QStringList>("shown");  // hours, minutes, seconds
        QTest::addColumn<QByteArray>("applied"); // bytes 9-10
        const auto row = [](const char *name, const char *read, const char *box, int key, QStringList shown,
                            const char *applied) {
            QTest::newRow(name) << hex(read) << QString::fromLatin1(box) << key << shown << hex(applied);
        };
        row("18:12:15 untouched", "ff ff", "", 0, {"18", "12", "15"}, "ff ff");
        row("18:00:00 untouched", "fd 20", "", 0, {"18", "0", "0"}, "fd 20");
        row("17:59:59 untouched", "fd 1f", "", 0, {"17", "59", "59"}, "fd 1f");
        row("18:12:15, second Up", "ff ff", "second", Qt::Key_Up, {"17", "59", "59"}, "fd 1f");
        row("18:12:15, hour wheel", "ff ff", "hour", 0, {"17", "59", "59"}, "fd 1f");
        // A step that brings the delay back lands it on the nearest held.
        row("18:12:15, hour Down", "ff ff", "hour", Qt::Key_Down, {"17", "59", "59"}, "fd 1f");
        row("18:12:15, minute Down", "ff ff", "minute", Qt::Key_Down, {"17", "59", "59"}, "fd 1f");
        row("18:00:00, second Down", "fd 20", "second", Qt::Key_Down, {"17", "59", "59"}, "fd 1f");
    }

    void setupDialogDelayPastTheBoxes()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, box);
        QFETCH(int, key);
        // Starts from the raw record and goes through unpack(), so the delay takes the same way as
        // one read from a device. Byte 2 is the table number and byte 3 the relation; the rest
        // stays zero.
        QByteArray record(LogicTopoRecord::recordLength, '\0');
        record[2] = 4;
        record[3] = 2;   // OR
        record.replace(9, 2, read);
        LogicTopoTable table;
        QVERIFY(LogicTopoRecord::unpack(record, table));
        SetupProbe dialog;
        dialog.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        dialog.tableRecord = table;
        dialog.initDevice();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto shownNow = [&dialog] {
            return QStringList{dialog.spinBoxHour->text(), dialog.spinBoxMinute->text(), dialog.spinBoxSecond->text()};
        };
        // Showing a delay past the boxes' range must not itself count as a change, or closing the
        // dialog would ask to save something that the user never touched.
        QVERIFY(!dialog.isPinModified());
        if (box.isEmpty()) {
            // The user picks another relation: the delay goes with it, as read.
            QApplication::setActiveWindow(&dialog);
            // Apply needs some change to write, and the relation gives one without touching a
            // delay box. One step down from OR arrives at NAND.
            dialog.comboBoxRelation->setFocus();
            QTest::keyClick(dialog.comboBoxRelation, Qt::Key_Down);
            QCOMPARE(dialog.comboBoxRelation->currentText(), QStringLiteral("NAND"));
        } else {
            const QMap<QString, QSpinBox *> boxes{
                {"hour", dialog.spinBoxHour}, {"minute", dialog.spinBoxMinute}, {"second", dialog.spinBoxSecond}};
            // The box is found by the name in the row, and a key of 0 asks for a wheel turn. Both
            // are the user's touches, so both have to end the state in which the delay is kept as
            // read.
            PageFixture::pressSpin(boxes.value(box), Qt::Key(key));
        }
        QFETCH(QStringList, shown);
        QCOMPARE(shownNow(), shown);
        QVERIFY(dialog.isPinModified());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QFETCH(QByteArray, applied);
        // Packed again as a record of logic 2, the one way to see the bytes that the device would
        // get. Comparing delayText would leave the conversion back to two bytes untested.
        QCOMPARE(LogicTopoRecord::pack(dialog.tableRecord, 2).mid(9, 2), applied);
        // What was applied is what the boxes show.
        QCOMPARE(shownNow(), shown);
    }

    // Escape over a changed pin asks as the window's close does: Yes saves
    // and keeps the dialog, No closes it unsaved.
    void setupDialogEscapeAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void setupDialogEscapeAsks()
    {
        QFETCH(bool, yes);
        SetupProbe dialog;
        openSetup(dialog, QStringLiteral("Delay(S):10"), {hex("01 03 00 00 00 00 00 00")});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeInto(dialog.spinBoxHour, QStringLiteral("1"));
        QVERIFY(dialog.isPinModified());
        // Set before the key is pressed, because the prompt comes up while Escape is being handled
        // and the call does not return until it has an answer.
        PageFixture::answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        // The responder is shared by the whole program, so it is cleared by a guard that also runs
        // when a check fails. Otherwise later tests would have their prompts answered for them.
        const auto noAnswers = qScopeGuard([] { UserPrompt::clearResponder(); });
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // One question and no more: "NO.1" is pin 0, counted from 1 for the user. A dialog that
        // asked on Escape and once more on closing would give two texts here.
        QCOMPARE(PageFixture::askedTexts(),
                 QStringList{"Input pin NO.1.The data has been changed,save the modification or not?"});
        QVERIFY(waitIdle(&dialog));
        // Both answers are covered by one value: with Yes the dialog is still visible and saved is
        // true, with No it is gone and saved is false.
        QCOMPARE(dialog.isVisible(), yes);
        QCOMPARE(dialog.saved, yes);
    }

    // The window closed while its save waits for the comment's answer (slow
    // replies): the dialog stays until the write ends, then goes, and says
    // what came of it.
    void setupDialogClosedWhileSaving()
    {
        SetupProbe dialog;
        openSetup(dialog, QStringLiteral("Delay(S):10"), {hex("0b 01 17 04 ff 00 00 01")});
        dialog.show();
        dialog.comboBoxPinType->setCurrentIndex(5);
        emit dialog.comboBoxPinType->activated(5);
        QList<QLineEdit *> edits = dialog.panels[5]->findChildren<QLineEdit *>();
        typeInto(edits[0], QStringLiteral("9"));
        typeInto(edits[1], QStringLiteral("Stairs"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Set after the dialog is up. Each reply now takes 300 ms, long enough for close() to
        // arrive while the write is still under way, which the check of isThreadRunning()
        // confirms.
        device->setReplyDelay(300);
        dialog.pushButtonOk_clicked();
        QVERIFY(dialog.isThreadRunning());
        dialog.close();
        // close() has returned but the dialog has to stay, since the running write still uses it
        // and the record it will update. The wish to close is remembered and carried out once the
        // write has ended.
        QVERIFY(dialog.isVisible());
        QVERIFY(waitIdle(&dialog));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(messages(said), QStringList{"Success!"});
        // "Stairs" is 6 bytes, and 14 zeros fill it up to the comment's 20.
        QCOMPARE(sent(device, 0xDA2A).last(), hex("09") + QByteArray("Stairs") + QByteArray(14, 0));
        QCOMPARE(dialog.tableRecord.pinCommentText[0], QStringLiteral("Stairs"));
    }

    // The user's hands decide: a logic switch comment typed back to what it
    // showed goes out, as the code of its text (zeros after it, not the
    // 0xFF fill read); an edit dropped at a pin change
    // leaves no mark, so the next pin change asks nothing.
    void setupDialogAsksTheEditors()
    {
        // Both pins are logic switches with the same number 5 and differ only in their comments.
        // Moving between them changes one visible text, so a comment left from the other pin is
        // easy to see.
        LogicTopoTable table;
        table.tableNo = 4;
        table.relationText = QStringLiteral("OR");
        table.delayText = QStringLiteral("Delay(S):5");
        for (int pin = 0; pin < 2; ++pin) {
            table.setPin(pin, LogicTopoPin::fromBytes(hex("06 01 14 05 00 00 00 00")));
            table.pinCommentText[pin] = pin == 0 ? QStringLiteral("Hall") : QStringLiteral("Door");
        }
        // The device's bytes are kept beside the text because two fills can give the same text:
        // "Hall" followed by 0xFF and "Hall" followed by zeros both show as "Hall".
        const QByteArray held = QByteArray("Hall").leftJustified(20, char(0xFF));
        table.pinCommentBytes[0] = held;
        table.pinCommentBytes[1] = QByteArray("Door").leftJustified(20, '\0');
        SetupProbe dialog;
        dialog.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        dialog.tableRecord = table;
        dialog.initDevice();
        QCOMPARE(dialog.comboBoxPinType->currentIndex(), 5);
        QLineEdit *comment = dialog.panels[5]->findChildren<QLineEdit *>().at(1);
        QCOMPARE(comment->text(), QStringLiteral("Hall"));
        QVERIFY(!dialog.isPinModified());

        // The text does not differ afterwards, so comparing texts would find no change. That
        // isPinModified() is true here shows that it goes by the user's touch of the field.
        typeInto(comment, QStringLiteral("Hall"));
        QVERIFY(dialog.isPinModified());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        device->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDA2A), QList<QByteArray>{hex("05") + QByteArray("Hall").leftJustified(20, '\0')});
        QVERIFY(!dialog.isPinModified());

        // Typed, then another pin picked and the change dropped.
        typeInto(comment, QStringLiteral("Kitchen"));
        // Answers No to whatever is asked. The request itself is not looked at; how many questions
        // came is checked through asked().
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer no;
            no.button = QMessageBox::No;
            return no;
        });
        // The combo has already moved when the prompt comes up. After No the dialog puts it back
        // to pin 0 and reloads that pin's comment, so the user has to pick the other pin again.
        dialog.comboBoxPin->setCurrentIndex(1);
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(dialog.comboBoxPin->currentIndex(), 0);
        QCOMPARE(comment->text(), QStringLiteral("Hall"));
        QVERIFY(!dialog.isPinModified());
        // The same move once more. The count of questions stays at 1, which shows that dropping
        // the edit has cleared its mark along with its text.
        dialog.comboBoxPin->setCurrentIndex(1);
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(comment->text(), QStringLiteral("Door"));
        QVERIFY(!dialog.isPinModified());
        UserPrompt::clearResponder();
    }

    // The comment dialog writes both comments; the output comment goes to
    // output (L - 1) * 10 + T; a refusal keeps the editor's record.
    void commentDialog()
    {
        // Apply sends two writes, the table comment with 0xDA3A and then the output comment with
        // 0xDA32. Refusing the second one shows what the dialog makes of a save that got half way.
        CommentProbe dialog;
        dialog.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        dialog.logicNo = 2;
        dialog.table.tableNo = 4;
        dialog.table.titleText = QStringLiteral("NO.4:Kitchen");
        dialog.table.outputCommentText = QStringLiteral("Lamp");
        dialog.initDevice();
        QCOMPARE(dialog.tableCommentEdit->text(), QStringLiteral("Kitchen"));
        // Each of these characters takes two bytes in UTF-8, so twenty of them make 40 bytes and
        // ten fill the 20 that are sent. The limit is one of bytes, and the cut falls between two
        // characters.
        dialog.tableCommentEdit->setText(QString(20, QChar(0x00E9)));
        dialog.outputCommentEdit->setText(QStringLiteral("Fan"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        device->setBehaviour(0xDA32, SimDevice::Behaviour::Refuse);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Save Output Comment (Time Out)!"});
        // The table comment was accepted, but saved stays false until both writes have gone
        // through, so the caller does not take over a record that is only partly on the device.
        QVERIFY(!dialog.saved);
        QCOMPARE(sent(device, 0xDA3A).value(0), hex("00 02 04") + QString(10, QChar(0x00E9)).toUtf8());
        // Logic 2, table 4 gives (2 - 1) * 10 + 4 = 14, which is 0x0e. The table comment is
        // addressed by logic and table, 02 and 04, and the output comment by this one number.
        QCOMPARE(sent(device, 0xDA32).value(0), hex("00 0e") + text20("Fan"));
        device->setBehaviour(0xDA32, SimDevice::Behaviour::Answer);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(dialog.saved);
        // The "NO.4:" in front is not part of the comment: it is taken off when the edit is filled
        // and put back here.
        QCOMPARE(dialog.table.titleText, QStringLiteral("NO.4:") + QString(20, QChar(0x00E9)));
        QCOMPARE(dialog.table.outputCommentText, QStringLiteral("Fan"));
    }

    // The twenty commands of logic 3, table 7 (device table 27): read at
    // once, the changed one written back as its record.
    void commandDialog()
    {
        // Each answer is f8, the three request bytes repeated, then the seven bytes of the
        // command. The third request byte is the command's number from 1, and number 2 gets a
        // lighting command so that one row differs from the rest.
        device->setResponder(0xDA1C, [](const QByteArray &r) {
            const QByteArray c = contentOf(r);
            if (uchar(c.at(2)) == 2)
                return hex("f8") + c + hex("04 01 02 03 28 00 5a");
            return hex("f8") + c + hex("00 01 02 05 00 00 00");
        });
        LogicTopoCommandDlg dialog;
        dialog.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        dialog.logicNoText = QStringLiteral("3");
        dialog.tableNoText = QStringLiteral("7");
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList());
        const QList<QByteArray> reads = sent(device, 0xDA1C);
        QCOMPARE(reads.size(), 20);
        // Logic 3, table 7 gives (3 - 1) * 10 + 7 = 27, which is 0x1b. The last byte runs from 01
        // to 14, that is 1 to 20.
        QCOMPARE(reads.first(), hex("00 1b 01"));
        QCOMPARE(reads.last(), hex("00 1b 14"));
        MultiListCtrl *table = dialog.table();
        // The calls name QTableWidget explicitly, so they go to the base class's own functions
        // whatever MultiListCtrl declares under the same names. Rows count from 0 there, so row 1
        // is command 2.
        QCOMPARE(table->QTableWidget::rowCount(), 20);
        QCOMPARE(table->QTableWidget::item(1, 1)->text(), QStringLiteral("Single Channel Lighting"));
        QCOMPARE(table->QTableWidget::item(0, 1)->text(), QStringLiteral("Scene Switch"));   // wire code 0 here

        // Nothing changed: nothing sent.
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Apply writes the commands that differ from what was read, so an untouched list must
        // leave the device alone.
        QCOMPARE(sent(device, 0xDA1E).size(), 0);

        // The same as command 2 as it was read, except for the subnet, now 9 instead of 1. The
        // number is carried as text in commandNo and picks the row to change.
        EasyCommand command;
        command.subnetId = 9;
        command.deviceId = 2;
        command.type = 4;
        command.prm1 = 3;
        command.prm2 = 40;
        command.prm3 = 0;
        command.prm4 = 90;
        qstrcpy(command.commandNo, "2");
        // Config after the user's change in the command control.
        UserMark::mark(dialog.easyCommandCtrl);
        dialog.easyCommandValueChanged(command);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // A single write for the one changed command: table 00 1b, command 02, type 04, subnet 09,
        // device 02, then the parameters 3, 40, 0 and 90 as 03 28 00 5a.
        QCOMPARE(sent(device, 0xDA1E), QList<QByteArray>{hex("00 1b 02 04 09 02 03 28 00 5a")});

        // A refusal part way names the command and shows none of the list,
        // the commands before it neither.
        device->setResponder(0xDA1C, [](const QByteArray &r) {
            const QByteArray c = contentOf(r);
            return (uchar(c.at(2)) == 5 ? hex("f5") : hex("f8")) + c + hex("00 01 02 05 00 00 00");
        });
        said.clear();
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Get 5th Command!"});
        QCOMPARE(table->QTableWidget::rowCount(), 0);
    }
};

QTEST_MAIN(TestLogicDiagramPins)
#include "tst_logicdiagrampins.moc"
