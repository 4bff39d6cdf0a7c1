// The command-table dialogs: the bytes of every record layout for rows as the
// pages show them, the firmware gates and the editors that follow earlier
// choices, and the saves end to end against the simulated device.
#include "broadcastsocket.h"
#include "commandlist.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "commandtabledialogs.h"
#include "commandvocabulary.h"
#include "cppsqlite3db.h"
#include "easycommandctrl.h"
#include "firmwaregate.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "scrollbar.h"
#include "simdevice.h"
#include "tableindialog.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "timectrl.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// The bus in init() and the simulated device are both set up with this loopback address, so the
// traffic of the tests stays on the machine.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
using Rows = QList<QStringList>;
using B = SimDevice::Behaviour;

// The opener's table: eight text columns per row.
std::unique_ptr<QTableWidget> sourceTable(const Rows &rows)
{
    // The table gets eight columns whatever the length of the rows, and a short row leaves its
    // remaining cells without an item. unreadRowIsNotSent() relies on this: its row {"2"} has a
    // number and nothing else.
    auto table = std::make_unique<QTableWidget>(rows.size(), 8);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    }
    return table;
}

QStringList rowOf(const QTableWidget *table, int row)
{
    // A cell without an item reads as an empty text, so the list has one entry per column and can
    // be compared or cut by column number.
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The dialogs by name, with the members their openers set ("key=5 length=10").
std::unique_ptr<CommandTableDialog> makeDialog(const QString &spec, int deviceType, float firmware)
{
    // The first word picks the dialog and the others fill a map. "EditFunctionDlg key=5 length=10"
    // gives that class with key "5" and length "10". A bare word such as "dialout" is stored with
    // an empty value, and its presence alone is the switch.
    const QStringList words = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QHash<QString, QString> m;
    for (const QString &w : words.mid(1))
        m.insert(w.section(QLatin1Char('='), 0, 0), w.section(QLatin1Char('='), 1));
    // Base 0 lets a spec write numbers in either form, 10 or 0xE002. A member the spec does not
    // name gets the fallback, so the defaults passed below are the values used by specs that leave
    // the member out.
    auto n = [&m](const char *key, int otherwise = 0) { return m.contains(key) ? m.value(key).toInt(nullptr, 0) : otherwise; };
    std::unique_ptr<CommandTableDialog> dialog;
    const QString kind = words.value(0);
    if (kind == QLatin1String("EditFunctionDlg")) {
        // The concrete pointer is needed to set members the base class does not have. Ownership
        // passes to the returned pointer at the end of the branch.
        auto *d = new EditFunctionDlg;
        d->keyNo = n("key");
        d->commandNoOffset = n("offset");
        d->writeOpcode = quint16(n("op", 0xE002));
        d->recordLength = quint8(n("length", 10));
        d->keyMode = n("mode");
        d->checkReplyStatus = n("status");
        d->allowUPB = n("upb");
        // The leading byte is switched on by the word being there, not by its value, so "prefix=0"
        // would still add a byte.
        d->prefixedWrite = m.contains("prefix");
        d->prefixByte = n("prefix");
        dialog.reset(d);
    } else if (kind == QLatin1String("EditACControlCommandDlg")) {
        auto *d = new EditACControlCommandDlg;
        d->acControlIndex = n("index");
        d->acControlValue = n("value");
        d->allowUPB = n("upb");
        dialog.reset(d);
    } else if (kind == QLatin1String("DigitalInputCommandDlg")) {
        auto *d = new DigitalInputCommandDlg;
        // The number and the status are given both as texts, which the General box shows, and as
        // index and flag, which go into the record. "input=3 status=Off" yields index 2 and flag
        // 0.
        d->inputNumberText = m.value("input");
        d->inputStatusText = m.value("status");
        // The contact its opener read: input 1 is index 0, "Off" the Off contact.
        d->inputIndex = n("input") - 1;
        // A spec without a status gets flag 1, because an empty text is not "Off". The case "input
        // status empty" expects this as the second byte, 01.
        d->inputFlag = m.value("status") == QLatin1String("Off") ? 0 : 1;
        dialog.reset(d);
    } else if (kind == QLatin1String("SecurityCommandDlg")) {
        auto *d = new SecurityCommandDlg;
        d->areaText = m.value("area");
        d->statusText = m.value("status");
        d->saveOpcode = quint16(n("op", 0x026E));
        // A dial-out list is chosen by a bare word. A vacation list needs a number as well, so
        // "list=1" sets both its layout and the extra byte.
        d->autoDialOutLayout = m.contains("dialout");
        d->vacationLayout = m.contains("list");
        d->extraValue = n("list");
        dialog.reset(d);
    } else if (kind == QLatin1String("ZigbeeEditFunctionDlg")) {
        auto *d = new ZigbeeEditFunctionDlg;
        d->entryNumber = n("entry");
        dialog.reset(d);
    } else if (kind == QLatin1String("EditPIRCommandDlg")) {
        auto *d = new EditPIRCommandDlg;
        d->actionType = n("action");
        dialog.reset(d);
    } else {
        // A dialog name that no branch above matches also ends here, so a misspelt name in a spec
        // shows up as a sensor dialog with the wrong title or bytes.
        auto *d = new EditSensorFunctionDlg;
        d->keyNumber = n("key");
        d->commandNumberOffset = n("offset");
        d->operationCode = quint16(n("op", 0xD80A));
        d->contentLength = quint8(n("length", 10));
        d->keyInSecondByte = n("second");
        dialog.reset(d);
    }
    // Subnet 1 and device 2 are the address of the simulated device made in init(), and also that
    // of the row inserted in initTestCase(), from which the comment text comes. The device type
    // and firmware set here are what the gates of the dialog look at.
    dialog->setDeviceContext(1, 2, deviceType, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
    dialog->firmwareVersion = firmware;
    return dialog;
}

using PageFixture::messages;
using PageFixture::waitIdle;

// The content of each request of operation, as hex.
QStringList sent(const SimDevice *device, quint16 operation)
{
    // The test for more than 26 bytes keeps the reads of the header in range. The operation is in
    // bytes 21 and 22, high byte first, and the content starts at byte 25. Its size is the length
    // byte at 16 less 11: a length of 21 gives 10 content bytes.
    QStringList out;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() > 26 && quint16(uchar(datagram[21]) << 8 | uchar(datagram[22])) == operation)
            out << datagram.mid(25, uchar(datagram[16]) - 11).toHex(' ');
    }
    return out;
}

// Config pressed with command built after the user's change in the control.
void configured(CommandTableDialog *d, const EasyCommand &command)
{
    // The mark has to be set before the command is handed over. configOverTheRow() shows the other
    // case: Config on a control the user has not touched leaves the row alone.
    UserMark::mark(d->easyCommandCtrl);
    d->easyCommandValueChanged(command);
}

// The user's own edit in the open editor of a cell: typed, stepped or picked.
bool editCell(MultiListCtrl *table, int row, int column, const QString &value)
{
    // The value is given without the hint that the closed cell shows, for example "40" and not
    // "40(Intensity %)". The result is false when the cell has no open editor or one of another
    // class, so a test that checks it notices a row that was not clicked first.
    QWidget *editor = table->cellWidget(row, column);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        PageFixture::typeInto(line, value);
    else if (auto *slider = qobject_cast<ScrollBar *>(editor))
        slider->setValue(value.toInt());
    else if (auto *time = qobject_cast<TimeCtrl *>(editor))
        time->setTimeText(value);
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        PageFixture::pick(combo, combo->findText(value));
    else
        return false;
    return true;
}

// The user's own keys in the open editor of a cell: a list stepped with the
// arrow keys to the item, a number selected whole and typed over.
bool userEdit(MultiListCtrl *table, int row, int column, const QString &value)
{
    QWidget *editor = table->cellWidget(row, column);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The item is looked up before a key is sent. Without this test a text the list lacks
        // would leave the loop below with an index it can never reach.
        const int wanted = combo->findText(value);
        if (wanted < 0)
            return false;
        // The direction is worked out again after each key. A list with no current item has index
        // -1, so the first key is Down, which typeNoItemNames() needs for its unknown types.
        while (combo->currentIndex() != wanted)
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        return true;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // Selecting everything first makes the typed keys replace the old number. Sliders and time
        // fields are not handled here and give false, which is why some tests use editCell() for
        // those columns.
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, value);
        return true;
    }
    return false;
}

// The row a page of the numbering shows for record (number, type, subnet,
// device, P1..P4), as its read appends it.
void appendAsRead(ThreadTableWidget *page, int policy, const QByteArray &record)
{
    // Both page formats take the same eight bytes but in different arguments. Policy 1 passes the
    // record on as it is, and the other policy splits it into number, subnet, device, four
    // parameters and type.
    const auto *bytes = reinterpret_cast<const uchar *>(record.constData());
    if (policy == 1)
        appendCommandRow(page, bytes, 0, false, QString());
    else
        appendEasyCommandRow(page, bytes[0], 600, bytes[2], bytes[3], record.mid(4, 4), bytes[1]);
    // Events posted while the row was added are delivered here, so the caller can open a dialog on
    // the table or compare its cells straight away.
    QCoreApplication::sendPostedEvents();
}

// As bytes this row is type 0x59, subnet 1, device 0x14, channel 5, intensity 0x50, and 2:30 as
// 150 seconds, 00 96. Several tests below expect these bytes with a different lead.
const QStringList lighting = {"1", "Single Channel Lighting", "1", "20", "5(Channel NO.)", "80(Intensity %)",
                              "2:30(Running Time(mm:ss))", "N/A"};

} // namespace

// The tests open a dialog on a table of rows, edit it as a user would and compare the datagrams
// that reach a simulated device. The dialogs are shown or driven directly and are not executed, so
// waitIdle() is what lets a save finish. The device, the bus socket and the prompt responder are
// set up and taken down around each test.
class TestCommandTables : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    // The row belongs to the address makeDialog() uses. Its remark holds markup on purpose, so
    // that generalBox() can see that the dialog shows it as typed and does not format it.
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_online(subnet_id,dev_id,remark) values(1,2,'<b>Hall</b>')")));
    }

    // A new device for each test means an empty request list and fresh replies. Without the bus
    // opened first there would be no port to give to it.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
        // The listed write operations are all answered with F8, which the dialogs take as success.
        // A test that wants a refusal or silence changes the one operation it uses afterwards.
        for (quint16 op : {0xE002, 0xDC2D, 0xE0F6, 0xD21E, 0xD80A, 0xD98C, 0xE416, 0x026E})
            device->setReply(op, QByteArray(1, char(0xF8)));
    }

    void cleanup()
    {
        // The responder goes first, because a test may have set one that captures its own local
        // variables. The device is deleted by hand although it has a parent, since the test object
        // lives on through all the tests.
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // One row of each layout, as the opener shows it, and its bytes.
    void records_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("firmware");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("bytes");
        // Most of the key-table cases share this spec. The record starts with the key and the
        // command number and is filled up with zeros to the given length of 10.
        const QString ef = QStringLiteral("EditFunctionDlg key=5 length=10");
        // Read from the left: key 5, command 1, type 59, subnet 1, device 20 (14), channel 5, 80
        // percent (50), 2:30 as 150 seconds (00 96) and one filling byte.
        QTest::newRow("lighting 2:30") << ef << 600 << 1.0 << lighting << "05 01 59 01 14 05 50 00 96 00";
        // 10:0 is 600 seconds, 02 58, so both time bytes are in use. With length 9 the record ends
        // right after them, without a filling byte.
        QTest::newRow("lighting 10:00, nine bytes")
            << "EditFunctionDlg key=5 length=9" << 600 << 1.0
            << QStringList{"2", "Single Channel Lighting", "1", "20", "5", "80", "10:0(Running Time(mm:ss))", "N/A"}
            << "05 02 59 01 14 05 50 02 58";
        // A broadcast has the type byte of its single form, 59 for channels and 55 for scenes.
        // What makes it a broadcast is the first parameter, ff for "All Channels" or "All Areas".
        QTest::newRow("broadcast channel") << ef << 600 << 1.0
                                           << QStringList{"1", "Broadcast Channel", "1", "20", "All Channels",
                                                          "40(Intensity %)", "0:5(Running Time(mm:ss))", "N/A"}
                                           << "05 01 59 01 14 ff 28 00 05 00";
        QTest::newRow("broadcast scene") << ef << 600 << 1.0
                                         << QStringList{"1", "Broadcast Scene", "1", "20", "All Areas",
                                                        "7(Scene NO.)", "N/A", "N/A"}
                                         << "05 01 55 01 14 ff 07 00 00 00";
        // The offset is added to the number the row shows: 3 + 49 = 52, which is 34 in hex.
        QTest::newRow("offset 49") << "EditFunctionDlg key=1 length=9 offset=49" << 600 << 1.0
                                   << QStringList{"3", "Scene Switch", "1", "40", "2(Area NO.)", "5(Scene NO.)",
                                                  "N/A", "N/A"}
                                   << "01 34 55 01 28 02 05 00 00";
        // A table whose device counts from 0 uses the offset -1, so command 3 goes out as 02. The
        // parameters have no hints in this row and give the same bytes as with them.
        QTest::newRow("offset -1") << "EditFunctionDlg key=1 length=9 offset=-1" << 600 << 1.0
                                   << QStringList{"3", "Scene Switch", "1", "40", "2", "5", "N/A", "N/A"}
                                   << "01 02 55 01 28 02 05 00 00";
        // On is written as ff for this type, and the seconds take the single byte after it.
        QTest::newRow("universal with seconds")
            << ef << 600 << 1.0
            << QStringList{"1", "Universal Switch", "1", "20", "7(Switch NO.)", "On(Switch Status)", "5(Second)", "N/A"}
            << "05 01 58 01 14 07 ff 05 00 00";
        // The address fills two bytes, 300 being 01 2c, and so does the value, 65535 being ff ff.
        // The subnet and device columns carry the two device numbers of the Modbus side.
        QTest::newRow("modbus register") << ef << 600 << 1.0
                                         << QStringList{"1", "Modbus Holding Register", "1(IPPort DevID)",
                                                        "9(Modbus DevID)", "300(Address NO.)", "65535", "N/A", "N/A"}
                                         << "05 01 74 01 09 01 2c ff ff 00";
        // The address 1000 is 03 e8. On is 01 for a coil, unlike the ff of the universal switch
        // above.
        QTest::newRow("modbus coil") << ef << 600 << 1.0
                                     << QStringList{"1", "Modbus Coil", "1", "9", "1000(Address NO.)",
                                                    "On(Switch Status)", "N/A", "N/A"}
                                     << "05 01 73 01 09 03 e8 01 00 00";
        // The function is sent as its code, 04, and 25 degrees as the plain number 19 in hex. The
        // two parameters without a meaning stay 0.
        QTest::newRow("panel setpoint") << ef << 600 << 1.0
                                        << QStringList{"1", "Panel Control", "1", "20", "AC Cooling Setpoint",
                                                       "25\u00b0C(Temperature)", "N/A", "N/A"}
                                        << "05 01 5f 01 14 04 19 00 00 00";
        const QStringList panelAcX = {"1", "Panel Control", "1", "20", "Panel AC x", "3(AC NO.)", "Set Temperature",
                                      "22\u00b0C(Temperature)"};
        // With the gate open the four parameters are the function 2d, AC number 3, setting 04 and
        // 22 degrees (16).
        QTest::newRow("panel AC x") << ef << 9010 << 2.14 << panelAcX << "05 01 5f 01 14 2d 03 04 16 00";
        // One version step lower the same row keeps its function code, but the parameters after it
        // are sent as 0.
        QTest::newRow("panel AC x, firmware 2.13") << ef << 9010 << 2.13 << panelAcX << "05 01 5f 01 14 2d 00 00 00 00";
        const QStringList panelRise = {"1", "Panel Control", "1", "20", "Panel AC 1", "Rise", "5", "N/A"};
        QTest::newRow("panel AC rise") << ef << 600 << 1.0 << panelRise << "05 01 5f 01 14 19 09 05 00 00";
        // The volume runs backwards: 0 percent is 4f, which is 79, and the security case further
        // down has 100 percent as 00.
        QTest::newRow("audio volume")
            << ef << 600 << 1.0
            << QStringList{"1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:0%"}
            << "05 01 67 01 14 05 01 0d 4f 00";
        const QStringList playList = {"1", "Audio Player", "1", "20", "Play List/Radio Channel",
                                      "Specify Play List No", "5", "N/A"};
        QTest::newRow("audio play list") << ef << 600 << 1.0 << playList << "05 01 67 01 14 03 03 05 00 00";
        // A type name that is not known becomes type 00. Of its four parameters, just the first
        // two reach the record and the rest are 0.
        QTest::newRow("unknown type") << ef << 600 << 1.0
                                      << QStringList{"1", "Teleport", "1", "20", "9", "9", "9", "9"}
                                      << "05 01 00 01 14 09 09 00 00 00";

        // AC control items: the item's position, its value, the row's value of the item.
        const QStringList acRow = {"25\u00b0C", "Scene Switch", "1", "40", "2(Area NO.)", "5(Scene NO.)", "N/A", "N/A"};
        // The bytes start with index 2 and value 1. The item text of the row comes next, and 25
        // degrees is sent as 1a, one above 25. After them come the type and its target.
        QTest::newRow("AC item") << "EditACControlCommandDlg index=2 value=1" << 600 << 1.0 << acRow
                                 << "02 01 1a 55 01 28 02 05 00 00";
        // For this device type the leading index byte is missing, so the record has nine bytes and
        // begins with the value.
        QTest::newRow("AC item on 7070") << "EditACControlCommandDlg index=2 value=1" << 7070 << 1.0 << acRow
                                         << "01 1a 55 01 28 02 05 00 00";
        // "On" becomes 02 in the item byte. The 5 in the seventh column is not sent: this dialog
        // has no editor there for Rise, as dependentEditors() shows, while the key table sends it
        // as 05.
        QTest::newRow("AC panel rise") << "EditACControlCommandDlg index=0 value=4" << 600 << 1.0
                                       << QStringList{"On", "Panel Control", "1", "20", "Panel AC 1", "Rise", "5", "N/A"}
                                       << "00 04 02 5f 01 14 19 09 00 00";

        // The security module: area, action (a vacation list also its list
        // byte, a dial-out list no action), then the command; the module keeps
        // the scene command under 0 and the invalid one under 3.
        const QString sec = QStringLiteral("SecurityCommandDlg area=3 status=6");
        // The lead 03 06 01 is area 3, status 6 and command 1, followed by a type code of the
        // module's own numbering. Running times take the last two bytes: 1:30 is 90 seconds, 00
        // 5a, and 10:0 is 02 58. Texts the type does not know, like the four 9s of the Security
        // Module row, are sent as 0.
        const QList<QPair<QStringList, const char *>> security = {
            {{"1", "Scene Switch", "1", "40", "1(Area NO.)", "5(Scene NO.)", "N/A", "N/A"}, "03 06 01 00 01 28 01 05 00 00"},
            {{"2", "Invalid Switch", "1", "40", "7", "9", "N/A", "N/A"}, "03 06 02 03 01 28 07 09 00 00"},
            {{"1", "Sequence Switch", "1", "40", "2(Area NO.)", "3(Sequene NO.)", "N/A", "N/A"}, "03 06 01 01 01 28 02 03 00 00"},
            {{"1", "Universal Switch", "1", "40", "9(Switch NO.)", "On(Switch Status)", "N/A", "N/A"}, "03 06 01 02 01 28 09 ff 00 00"},
            {{"1", "Single Channel Lighting", "1", "20", "5(Channel NO.)", "80(Intensity %)", "1:30(Running Time(mm:ss))", "N/A"}, "03 06 01 04 01 14 05 50 00 5a"},
            {{"1", "Single Channel Lighting", "1", "20", "5", "80", "10:0(Running Time(mm:ss))", "N/A"}, "03 06 01 04 01 14 05 50 02 58"},
            {{"1", "Broadcast Scene", "1", "20", "All Areas", "7(Scene NO.)", "N/A", "N/A"}, "03 06 01 05 01 14 ff 07 00 00"},
            {{"1", "Broadcast Channel", "1", "20", "All Channels", "40(Intensity %)", "0:5(Running Time(mm:ss))", "N/A"}, "03 06 01 06 01 14 ff 28 00 05"},
            {{"1", "Curtain Switch", "1", "20", "2(Switch NO.)", "Off(Switch Status)", "N/A", "N/A"}, "03 06 01 07 01 14 02 02 00 00"},
            {{"1", "Infrared Control", "1", "20", "4(Group NO.)", "6(Group Value)", "Open(Resend Times)", "N/A"}, "03 06 01 0c 01 14 04 06 2b d4"},
            {{"1", "Infrared Control", "1", "20", "4(Group NO.)", "6(Group Value)", "Close(Resend Times)", "N/A"}, "03 06 01 0c 01 14 04 06 00 00"},
            {{"1", "SMS Control", "1", "20", "Remote", "12(NO.)", "N/A", "N/A"}, "03 06 01 0d 01 14 02 0c 00 00"},
            {{"1", "Panel Control", "1", "20", "AC Cooling Setpoint", "25\u00b0C(Temperature)", "N/A", "N/A"}, "03 06 01 0e 01 14 04 19 00 00"},
            {{"1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:100%"}, "03 06 01 12 01 14 05 01 0d 00"},
            {{"1", "Reverse Control", "1", "20", "9", "N/A", "1:0(Running Time(mm:ss))", "N/A"}, "03 06 01 13 01 14 09 00 00 3c"},
            {{"1", "Security Module", "1", "20", "9", "9", "9", "9"}, "03 06 01 14 01 14 00 00 00 00"},
        };
        // The name is made of the type and the seventh column, because some types occur twice. The
        // two lighting rows differ there by 1:30 and 10:0, the two infrared rows by Open and
        // Close.
        for (const auto &c : security)
            QTest::addRow("security %s %s", qPrintable(c.first.at(1)), qPrintable(c.first.at(6)))
                << sec << 3049 << 1.0 << c.first << QString::fromLatin1(c.second);
        const QStringList secScene = {"4", "Scene Switch", "1", "40", "1", "5", "N/A", "N/A"};
        // Without a status byte the record has nine bytes: area 2, command 4, then type 00 and its
        // target.
        QTest::newRow("security dial-out") << "SecurityCommandDlg area=2 dialout" << 3049 << 1.0 << secScene
                                           << "02 04 00 01 28 01 05 00 00";
        // The list byte stands between the status and the command number, so the record grows to
        // eleven bytes: 02, 05, list 01, command 04, then the type.
        QTest::newRow("security vacation Off list") << "SecurityCommandDlg area=2 status=5 list=1" << 3049 << 1.0
                                                    << secScene << "02 05 01 04 00 01 28 01 05 00 00";

        // Digital inputs: input number - 1, status, then the command.
        const QString di = QStringLiteral("DigitalInputCommandDlg input=3 status=Off");
        // Input 3 is sent as 02, Off as 00 and command 1 as 00, since inputs and commands are both
        // counted from 0 here. The type of lighting is 04, and 2:5 means 125 seconds, 7d.
        QTest::newRow("input lighting 2:05")
            << di << 600 << 1.0
            << QStringList{"1", "Single Channel Lighting", "1", "20", "5", "80", "2:5(Running Time(mm:ss))", "N/A"}
            << "02 00 00 04 01 14 05 50 00 7d";
        // Command 2 goes out as 01, and a scene has type 03 for this device type.
        QTest::newRow("input status On") << "DigitalInputCommandDlg input=1 status=On" << 600 << 1.0
                                         << QStringList{"2", "Scene Switch", "1", "40", "2", "5", "N/A", "N/A"}
                                         << "00 01 01 03 01 28 02 05 00 00";
        QTest::newRow("input status empty") << "DigitalInputCommandDlg input=1" << 600 << 1.0
                                            << QStringList{"1", "Invalid Switch", "0", "0", "0", "0", "N/A", "N/A"}
                                            << "00 01 00 00 00 00 00 00 00 00";
        // On this device type the scene and the invalid switch swap their codes: a scene is 00 and
        // an invalid switch 03, where type 600 has 03 and 00.
        QTest::newRow("input scene on 118") << di << 118 << 1.0
                                            << QStringList{"1", "Scene Switch", "1", "40", "2", "5", "N/A", "N/A"}
                                            << "02 00 00 00 01 28 02 05 00 00";
        QTest::newRow("input invalid on 118") << di << 118 << 1.0
                                              << QStringList{"1", "Invalid Switch", "1", "40", "2", "5", "N/A", "N/A"}
                                              << "02 00 00 03 01 28 02 05 00 00";
        // The other devices that keep the two types exchanged, and one that does not.
        for (int type : {133, 1108, 3049})
            QTest::addRow("input scene on %d", type)
                << di << type << 1.0 << QStringList{"1", "Scene Switch", "1", "40", "2", "5", "N/A", "N/A"}
                << "02 00 00 00 01 28 02 05 00 00";
        // This type is next to 133 in number but keeps the plain numbering, so the exchange has to
        // go by the exact type and not by a range.
        QTest::newRow("input scene on 134") << di << 134 << 1.0
                                            << QStringList{"1", "Scene Switch", "1", "40", "2", "5", "N/A", "N/A"}
                                            << "02 00 00 03 01 28 02 05 00 00";
        const QStringList infrared = {"1", "Infrared Control", "1", "20", "4(Group NO.)", "6(Group Value)", "", "N/A"};
        // The number of resends is multiplied by 60 and sent in two bytes: 3 gives 180 (00 b4), 20
        // gives 1200 (04 b0), and Close gives 0.
        for (const auto &resend : {QPair<const char *, const char *>{"Close", "00 00"}, {"3", "00 b4"}, {"20", "04 b0"}}) {
            QStringList row = infrared;
            row[6] = QString::fromLatin1(resend.first) + QStringLiteral("(Resend Times)");
            QTest::addRow("input infrared %s", resend.first)
                << di << 600 << 1.0 << row << QStringLiteral("02 00 00 0c 01 14 04 06 ") + resend.second;
        }
        QTest::newRow("input reverse") << di << 600 << 1.0
                                       << QStringList{"1", "Reverse Control", "1", "20", "3", "N/A",
                                                      "1:0(Running Time(mm:ss))", "N/A"}
                                       << "02 00 00 13 01 14 03 00 00 3c";
        // The last parameter of the play list is also multiplied by 60 for an input: list 5 goes
        // out as 300, 01 2c. The key table sends the same row with a plain 05.
        QTest::newRow("input play list") << di << 600 << 1.0 << playList << "02 00 00 12 01 14 03 03 01 2c";

        // Motion sensors: 0, action, number - 1, target, parameters, type.
        const QStringList pirScene = {"1", "Scene Switch", "1", "40", "2(Area NO.)", "5(Scene NO.)", "N/A", "N/A"};
        // The type is the last byte in this layout. The bytes before it are a 0, action 1, command
        // 1 as 00, subnet 1, device 40 and the parameters 2, 5, 0, 0.
        QTest::newRow("motionless") << "EditPIRCommandDlg action=1" << 600 << 1.0 << pirScene
                                    << "00 01 00 01 28 02 05 00 00 03";
        // The exchange of scene and invalid switch holds for motion sensors on type 133 too, so
        // the scene ends in 00 and the invalid switch of the next case in 03.
        QTest::newRow("motion scene on 133") << "EditPIRCommandDlg action=0" << 133 << 1.0 << pirScene
                                             << "00 00 00 01 28 02 05 00 00 00";
        QTest::newRow("motion invalid on 133")
            << "EditPIRCommandDlg action=0" << 133 << 1.0
            << QStringList{"2", "Invalid Switch", "1", "40", "0", "0", "N/A", "N/A"} << "00 00 01 01 28 00 00 00 00 03";

        // Sensor functions: the older numbering, the key where the opener says.
        QTest::newRow("IR receiver key 3") << "EditSensorFunctionDlg key=3 offset=-1 op=0xD80A length=10 second=1"
                                           << 133 << 1.0 << pirScene << "00 02 00 01 28 02 05 00 00 00";
        // Key 2 is sent as 01 in the first byte, and command 1 stays 1 because the offset is 0.
        // The receiver case above puts its key in the second byte instead and has a 0 in front.
        QTest::newRow("logic block 2") << "EditSensorFunctionDlg key=2 offset=0 op=0xD98C length=9" << 600 << 1.0
                                       << pirScene << "01 01 01 28 02 05 00 00 00";
        // The second parameter chooses the kind of action: 00 for "Scene", where the third is 01
        // for Activate, and 01 for "Go To Level" in the next case, where the third is the level 40
        // (28). The fade 3 follows, then the type 71.
        QTest::newRow("UPB scene activate")
            << "EditSensorFunctionDlg key=1 length=9" << 600 << 1.0
            << QStringList{"1", "UPB Scene", "1", "40", "7(Scene ID)", "Scene", "Activate", "3(Fade)"}
            << "00 01 01 28 07 00 01 03 71";
        QTest::newRow("UPB scene level")
            << "EditSensorFunctionDlg key=1 length=9" << 600 << 1.0
            << QStringList{"1", "UPB Scene", "1", "40", "7(Scene ID)", "Go To Level", "40(Level)", "3(Fade)"}
            << "00 01 01 28 07 01 28 03 71";
        QTest::newRow("sensor audio volume")
            << "EditSensorFunctionDlg key=1 length=9" << 600 << 1.0
            << QStringList{"1", "Audio Player", "1", "20", "Volume Control", "VOL", "Zone2 VOL Value", "VOL:0%"}
            << "00 01 01 14 05 01 0d 4f 12";
    }

    void records()
    {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(double, firmware);
        QFETCH(QStringList, row);
        QFETCH(QString, bytes);
        // The table is made before the dialog, so it is destroyed after it. The dialog holds a
        // plain pointer to it through srcTable, and this order keeps the pointer valid for the
        // dialog's whole life.
        auto table = sourceTable({row});
        auto d = makeDialog(dialog, type, float(firmware));
        d->srcTable = table.get();
        d->initDevice();
        // The record is asked for directly. Nothing is edited or saved, so this shows how texts
        // become bytes without the rules for changed fields that later tests cover.
        QCOMPARE(QString::fromLatin1(d->record(0).toHex(' ')), bytes);
    }

    // The device and the dialog's own rows in "General", and the window's names.
    void generalBox_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        // The list alternates caption and value, and each case adds its own pairs at the end. The
        // name hides the simulated device of the class inside this function.
        const QStringList device = {"Subnet ID:", "1", "Device ID:", "2", "Model:", "MD0602", "Comment:", "<b>Hall</b>"};
        QTest::newRow("keys") << "EditFunctionDlg key=4" << "Edit Key Function" << device + QStringList{"Current Key:", "4"};
        QTest::newRow("AC") << "EditACControlCommandDlg value=5" << "Edit Key Function"
                            << device + QStringList{"Current Key:", "5"};
        QTest::newRow("input") << "DigitalInputCommandDlg input=3 status=Off" << "Command"
                               << device + QStringList{"Current Digital Input NO:", "3", "Current Status:", "Off"};
        QTest::newRow("motion") << "EditPIRCommandDlg action=0" << "Command" << device + QStringList{"Action Type:", "Motion"};
        QTest::newRow("motionless") << "EditPIRCommandDlg action=1" << "Command"
                                    << device + QStringList{"Action Type:", "Motionless"};
        QTest::newRow("sensor") << "EditSensorFunctionDlg key=7" << "Edit Key Function"
                                << device + QStringList{"Current Key:", "7"};
    }

    void generalBox()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        auto d = makeDialog(dialog, 600, 1.0f);
        d->initDevice();
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(d->objectName(), dialog.section(QLatin1Char(' '), 0, 0));
        auto *general = d->findChild<QGroupBox *>();
        QCOMPARE(general->title(), QStringLiteral("General"));
        QStringList shown;
        for (QLabel *label : general->findChildren<QLabel *>()) {
            // Values stand at the odd places, 1, 3, 5 and so on, and have to be plain text. A
            // remark such as the one in initTestCase() would otherwise be formatted instead of
            // shown.
            QCOMPARE(label->textFormat() == Qt::PlainText, shown.size() % 2 == 1);
            shown << label->text();
        }
        QCOMPARE(shown, rows);
        QCOMPARE(d->table()->rowCount(), 0);   // no table from the opener
    }

    // The command editor is loaded with the stored type and the parameters.
    void easyCommandOfRow()
    {
        auto table = sourceTable({lighting});
        auto d = makeDialog(QStringLiteral("EditPIRCommandDlg"), 133, 1.0f);
        d->srcTable = table.get();
        // The spy has to exist before initDevice(), because the signal that loads the editor is
        // sent during that call.
        QSignalSpy loaded(d->easyCommandCtrl, &EasyCommandCtrl::initEasyCommand);
        d->initDevice();
        QCOMPARE(loaded.size(), 1);
        const EasyCommand c = loaded.at(0).at(0).value<EasyCommand>();
        // The first seven bytes of the structure in memory are compared, so the order of its
        // fields matters here. They are subnet 1, device 20, type 04 as this dialog numbers it,
        // channel 5, 80 percent, and 150 seconds split into 00 and 96.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&c), 7).toHex(' '), QByteArray("01 14 04 05 50 00 96"));
        QCOMPARE(QByteArray(c.commandNo), QByteArray("1"));
        QVERIFY(!d->isChanged());
    }

    void gates_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("firmware");
        QTest::addColumn<bool>("passes");
        // Most of the gated types appear with the last version that fails and the first that
        // passes, such as 2.13 and 2.14. A type a gate does not list depends on the gate: 600
        // passes the panel gate at version 0 but fails the HSB gate at 9. The dim gate lets a type
        // through whatever the version.
        const struct { const char *gate; int type; double version; bool passes; } cases[] = {
            {"panel", 9010, 2.13, false}, {"panel", 9010, 2.14, true}, {"panel", 9110, 1.15, false},
            {"panel", 9210, 1.27, true}, {"panel", 6000, 1.07, false}, {"panel", 600, 0.0, true},
            {"modbus", 9010, 2.30, false}, {"modbus", 9010, 2.31, true}, {"modbus", 32843, 1.19, false},
            {"modbus", 32843, 1.2, true}, {"modbus", 32807, 1.01, false}, {"modbus", 600, 0.0, true},
            {"dim", 32789, 0.0, true}, {"dim", 32790, 9.0, false}, {"dim", 33108, 0.0, true}, {"dim", 33105, 5.0, false},
            {"hsb", 9010, 3.01, false}, {"hsb", 9010, 3.02, true}, {"hsb", 32918, 0.9, false},
            {"hsb", 32918, 1.0, true}, {"hsb", 32824, 1.37, true}, {"hsb", 600, 9.0, false},
            {"ac full", 9010, 2.36, false}, {"ac full", 9010, 2.37, true}, {"ac full", 32797, 0.0, true},
            {"ac full", 600, 9.0, false}, {"input upb", 9010, 1.98, false}, {"input upb", 9010, 1.99, true},
            {"input upb", 6000, 1.01, false}, {"input upb", 6000, 1.02, true}, {"input upb", 600, 0.0, true},
            {"sensor upb", 309, 2.11, false}, {"sensor upb", 309, 2.12, true}, {"sensor upb", 133, 0.0, true},
        };
        for (const auto &c : cases)
            QTest::addRow("%s %d %.2f", c.gate, c.type, c.version) << c.gate << c.type << c.version << c.passes;
    }

    void gates()
    {
        QFETCH(QString, gate);
        QFETCH(int, type);
        QFETCH(double, firmware);
        QFETCH(bool, passes);
        // The names in the data have to be keys of this table, since a missing one would give a
        // null gate to the comparison below.
        const QHash<QString, const FirmwareGate *> gates = {
            {"panel", &CommandGates::panelControl}, {"modbus", &CommandGates::modbus}, {"dim", &CommandGates::dim},
            {"hsb", &CommandGates::hsbRgb}, {"ac full", &CommandGates::acFullCommands},
            {"input upb", &CommandGates::inputUpb}, {"sensor upb", &CommandGates::sensorUpb}};
        // The version is narrowed to float, as the dialogs keep it. The limits therefore have to
        // hold for a float 2.14 and not just for the literal.
        QCOMPARE(gates.value(gate)->passes(type, float(firmware)), passes);
    }

    // What each dialog offers, as the gates shorten it.
    void typeLists_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("firmware");
        QTest::addColumn<QStringList>("types");
        // These twelve names are the part that the ungated key dialog offers. The order is tested
        // too, because the lists are compared as a whole.
        const QStringList basic = {"Invalid Switch", "Scene Switch", "Sequence Switch", "Universal Switch",
                                   "Single Channel Lighting", "Curtain Switch", "SMS Control", "Panel Control",
                                   "Broadcast Scene", "Broadcast Channel", "Security Module", "Audio Player"};
        // Version 2.30 is one step below the Modbus gate of this type and well below the HSB gate,
        // so nothing is added to the basic list.
        QTest::newRow("keys, no gate passes") << "EditFunctionDlg" << 9010 << 2.30 << basic;
        QTest::newRow("keys with UPB, Modbus, HSB")
            << "EditFunctionDlg upb=1" << 9010 << 3.02
            << basic + QStringList{"UPB Channel", "UPB Scene", "Modbus Coil", "Modbus Holding Register", "HSB RGB"};
        // A dimmer gets the two Dim entries after the Modbus ones, while the UPB entries stay away
        // because the opener did not allow them.
        QTest::newRow("keys of a dimmer") << "EditFunctionDlg" << 32789 << 1.0
                                          << basic + QStringList{"Modbus Coil", "Modbus Holding Register", "Dim Up",
                                                                 "Dim Down"};
        // Below its full-command version the AC dialog falls back to four types. Allowing UPB does
        // not help, because the version is looked at for the whole list.
        QTest::newRow("AC 2.36") << "EditACControlCommandDlg upb=1" << 9010 << 2.36
                                 << QStringList{"Invalid Switch", "Scene Switch", "Universal Switch",
                                                "Single Channel Lighting"};
        QTest::newRow("AC 2.37") << "EditACControlCommandDlg" << 9010 << 2.37
                                 << basic + QStringList{"Modbus Coil", "Modbus Holding Register"};
        QTest::newRow("AC 3.02 with UPB") << "EditACControlCommandDlg upb=1" << 9010 << 3.02
                                          << basic + QStringList{"UPB Channel", "UPB Scene", "Modbus Coil",
                                                                 "Modbus Holding Register", "HSB RGB"};
        const QStringList inputs = {"Invalid Switch", "Sequence Switch", "Universal Switch", "Scene Switch",
                                    "Single Channel Lighting", "Broadcast Scene", "Broadcast Channel", "Curtain Switch",
                                    "Infrared Control", "SMS Control", "Panel Control", "Audio Player",
                                    "Reverse Control", "Security Module"};
        QTest::newRow("inputs 1.98") << "DigitalInputCommandDlg" << 9010 << 1.98 << inputs;
        QTest::newRow("inputs 1.99") << "DigitalInputCommandDlg" << 9010 << 1.99
                                     << inputs + QStringList{"UPB Channel", "UPB Scene"};
        // The motion sensor takes the first 13 of the 14 input types, which leaves out the
        // Security Module at the end.
        QTest::newRow("motion") << "EditPIRCommandDlg" << 133 << 1.0 << QStringList(inputs.mid(0, 13));
        const QStringList sensors = {"Scene Switch", "Sequence Switch", "Universal Switch", "Invalid Switch",
                                     "Single Channel Lighting", "Broadcast Scene", "Broadcast Channel",
                                     "Curtain Switch", "Broadcast Curtain", "SMS Control", "Panel Control",
                                     "Security Module", "Audio Player", "Reverse Control"};
        QTest::newRow("sensor 2.11") << "EditSensorFunctionDlg" << 309 << 2.11 << sensors;
        QTest::newRow("sensor 2.12") << "EditSensorFunctionDlg" << 309 << 2.12
                                     << sensors + QStringList{"UPB Channel", "UPB Scene"};
    }

    void typeLists()
    {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(double, firmware);
        QFETCH(QStringList, types);
        QCOMPARE(makeDialog(dialog, type, float(firmware))->commandTypeNames(), types);
    }

    // Editors that follow the type and the earlier choices of the row.
    void dependentEditors_data()
    {
        // Each case names a vocabulary, the context and the earlier choices of a row, and expects
        // a short text for the editor that results. Columns 4 to 7 are the four parameters.
        QTest::addColumn<QString>("vocabulary");
        QTest::addColumn<bool>("panelAllowed");
        QTest::addColumn<int>("keyMode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("choices");   // list texts of columns 4, 5, 6
        QTest::addColumn<int>("position5");
        QTest::addColumn<QString>("editor");        // form min-max hint [items]
        // The helper fixes the order and the types of the nine values, so a case can be written as
        // one call with plain literals.
        const auto row = [](const char *name, const char *vocabulary, bool allowed, int mode, const char *type,
                            int column, QStringList choices, int position, const char *editor) {
            QTest::newRow(name) << vocabulary << allowed << mode << type << column << choices << position << editor;
        };
        row("panel setpoint", "general", true, 0, "Panel Control", 5, {"AC Cooling Setpoint"}, -1,
            "text 0-255 \u00b0C(Temperature)");
        // With the panel gate closed the function has no editor of its own for the next column,
        // and what is in the cell stays.
        row("panel AC gated off", "general", false, 0, "Panel Control", 5, {"Panel AC 1"}, -1, "kept");
        row("panel AC speed", "general", true, 0, "Panel Control", 6, {"Panel AC 1", "AC Speed"}, -1,
            "list (FAN Speed) Auto,High,Medium,Low");
        row("panel AC rise", "general", true, 0, "Panel Control", 6, {"Panel AC 1", "Rise"}, -1, "text 0-255 ");
        row("AC panel rise", "ac", true, 0, "Panel Control", 6, {"Panel AC 1", "Rise"}, -1, "kept");
        // The empty second entry stands for column 5, which this editor does not depend on. It has
        // to be there so that "Set Temperature" lands in column 6.
        row("panel FH x", "general", true, 0, "Panel Control", 7, {"Panel FH x", "", "Set Temperature"}, -1,
            "list (Temperature) 0\u00b0C,1\u00b0C");
        row("panel lock button", "general", true, 0, "Panel Control", 6, {"Lock Button"}, -1,
            "list  Invalid,Valid");
        row("panel invalid", "general", true, 0, "Panel Control", 5, {"Invalid"}, -1, "fixed N/A");
        row("audio zone mute", "general", true, 0, "Audio Player", 7, {"Volume Control", "VOL", "Zone2 Mute"}, -1,
            "list  OFF,ON");
        row("audio zone raise", "general", true, 0, "Audio Player", 7, {"Volume Control", "VOL", "Zone2 Raise VOL"},
            -1, "fixed N/A");
        row("audio treble", "general", true, 0, "Audio Player", 6, {"Volume Control", "TREBLE"}, -1,
            "list  Reduce VOL,Raise VOL");
        // The exclamation mark says that the editor warns. The same field of a digital input, in
        // the next case, has the same range and hint without a warning.
        row("audio zone warns", "general", true, 0, "Audio Player", 6, {"Source Control"}, -1,
            "text! 0-255 (ZONE NO.)");
        row("input audio zone", "input", true, 0, "Audio Player", 6, {"Source Control"}, -1, "text 0-255 (ZONE NO.)");
        row("play list number", "general", true, 0, "Audio Player", 6,
            {"Play List/Radio Channel", "Specify Radio Channel"}, -1, "text 1-255 ");
        row("input play list number", "input", true, 0, "Audio Player", 6,
            {"Play List/Radio Channel", "Specify Radio Channel"}, -1, "text 0-255 ");
        row("play list next", "general", true, 0, "Audio Player", 6, {"Play List/Radio Channel", "Next Play List"}, -1,
            "fixed N/A");
        // Here the choice is given by its position in the list and not by its text. Position 1
        // makes the third parameter a level of 0 to 100, and position 0 makes it a choice of two
        // words.
        row("UPB scene level", "general", true, 0, "UPB Scene", 6, {}, 1, "text 0-100 (Level)");
        row("UPB scene activate", "general", true, 0, "UPB Scene", 6, {}, 0, "list  Deactivate,Activate");
        row("UPB scene fade", "input", true, 0, "UPB Scene", 7, {}, -1, "kept");
        // Key mode 3 fixes the intensity at 0 in the key dialog, but keeps its range and hint. The
        // AC dialog has its slider in the same mode.
        row("lighting key mode 3", "general", true, 3, "Single Channel Lighting", 5, {}, -1,
            "fixed 0-100 (Intensity %) 0");
        row("AC lighting key mode 3", "ac", true, 3, "Single Channel Lighting", 5, {}, -1, "slider 0-100 (Intensity %)");
        row("universal seconds", "general", true, 0, "Universal Switch", 6, {}, -1, "text 0-60 (Second)");
        row("input universal", "input", true, 0, "Universal Switch", 6, {}, -1, "fixed N/A");
        // The same parameter has another range in another dialog: curtains go up to 99 here and up
        // to 255 for inputs.
        row("curtain number", "general", true, 0, "Curtain Switch", 4, {}, -1, "text 1-99 (Switch NO.)");
        row("input curtain number", "input", true, 0, "Curtain Switch", 4, {}, -1, "text 1-255 (Switch NO.)");
        row("UPB channel", "general", true, 0, "UPB Channel", 5, {}, -1, "text 1-255 (Channel NO.)");
        row("AC UPB channel", "ac", true, 0, "UPB Channel", 5, {}, -1, "text 0-255 (Channel NO.)");
        row("infrared resend", "input", true, 0, "Infrared Control", 6, {}, -1, "list (Resend Times) Close,1");
        row("motion security", "motion", true, 0, "Security Module", 5, {}, -1, "kept");
        row("input security", "input", true, 0, "Security Module", 5, {}, -1, "list  Vacation,Away");
        row("sensor broadcast curtain", "sensor", true, 0, "Broadcast Curtain", 5, {}, -1, "text 0-255 ");
    }

    void dependentEditors()
    {
        QFETCH(QString, vocabulary);
        QFETCH(bool, panelAllowed);
        QFETCH(int, keyMode);
        QFETCH(QString, type);
        QFETCH(int, column);
        QFETCH(QStringList, choices);
        QFETCH(int, position5);
        QFETCH(QString, editor);
        const QHash<QString, const CommandVocabulary *> vocabularies = {
            {"general", &Vocabularies::general}, {"ac", &Vocabularies::acControl},
            {"input", &Vocabularies::digitalInput}, {"motion", &Vocabularies::motionSensor},
            {"sensor", &Vocabularies::sensorFunction}};
        const CommandVocabulary &v = *vocabularies.value(vocabulary);
        RowChoices rowChoices;
        // The texts fill columns 4, 5 and 6 in turn, so the list in the data starts with the first
        // parameter.
        for (int i = 0; i < choices.size(); ++i)
            rowChoices.text[4 + i] = choices.at(i);
        rowChoices.position[5] = position5;
        CommandContext context;
        context.panelAllowed = panelAllowed;
        context.keyMode = keyMode;
        const CellEditor e = parameterEditor(v, context, v.kindOf(type), column, rowChoices);
        // The words are picked by the number of the form, so they have to stand in the same order
        // as the forms of CellEditor.
        const char *forms[] = {"kept", "fixed", "text", "list", "slider", "time"};
        QString shown = QString::fromLatin1(forms[e.form]);
        if (e.form == CellEditor::Text && e.warn)
            shown += QLatin1Char('!');
        if (e.form == CellEditor::Text || e.form == CellEditor::Slider || (e.form == CellEditor::Fixed && !e.hint.isEmpty()))
            shown += QStringLiteral(" %1-%2 %3").arg(e.min).arg(e.max).arg(e.hint);
        // As many items are shown as the expected text names, counted by its commas. "Close,1" has
        // one comma and compares two items, so a long list is tested by its beginning. An empty
        // hint leaves two blanks in a row, as in "list  OFF,ON".
        if (e.form == CellEditor::List)
            shown += QStringLiteral(" %1 %2").arg(e.hint, e.items.mid(0, editor.count(',') + 1).join(','));
        if (e.form == CellEditor::Fixed)
            shown += QLatin1Char(' ') + e.text;
        QCOMPARE(shown, editor);
    }

    void panelList()
    {
        const RowChoices none;
        CommandContext context;
        const CommandKind panel = Vocabularies::general.kindOf(QStringLiteral("Panel Control"));
        // The full list of panel functions has 39 entries. With the panel gate closed 25 remain,
        // and the last of them shows where the list is cut.
        QCOMPARE(parameterEditor(Vocabularies::general, context, panel, 4, none).items.size(), 39);
        context.panelAllowed = false;
        const QStringList shortened = parameterEditor(Vocabularies::general, context, panel, 4, none).items;
        QCOMPARE(shortened.size(), 25);
        QCOMPARE(shortened.last(), QStringLiteral("Floor Heating Setpoint"));
        QCOMPARE(addressHint(Vocabularies::general.kindOf(QStringLiteral("Modbus Coil")), 2),
                 QStringLiteral("(IPPort DevID)"));
        QCOMPARE(addressHint(Vocabularies::general.kindOf(QStringLiteral("Modbus Coil")), 3),
                 QStringLiteral("(Modbus DevID)"));
    }

    // Only the rows that differ from the opener's are written, and each saved
    // row is copied back into the opener's table.
    void onlyChangedRowsAreSent()
    {
        auto table = sourceTable({lighting, {"2", "Scene Switch", "1", "40", "2(Area NO.)", "5(Scene NO.)", "N/A", "N/A"},
                                  {"3", "Invalid Switch", "0", "0", "0", "0", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=4 length=10"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        EasyCommand command;
        command.subnetId = 1;
        command.deviceId = 41;
        command.type = 85;
        command.prm1 = 3;
        command.prm2 = 9;
        // The command finds its row by this number, which is compared with the row's first column.
        // Row 2 therefore takes device 41 and the scene 3/9, while rows 1 and 3 stay as they were.
        qstrcpy(command.commandNo, "2");
        configured(d.get(), command);
        QVERIFY(d->isChanged());
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // Key 4, command 2, type 55, subnet 1, device 41 (29), then area 3 and scene 9. One record
        // means that the two unchanged rows stayed out of the save.
        QCOMPARE(sent(device, 0xE002), QStringList{"04 02 55 01 29 03 09 00 00 00"});
        // The first message comes from taking over the command and the second from the save. Tests
        // that edit a cell and save get a single one.
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(rowOf(table.get(), 1).mid(1, 3), (QStringList{"Scene Switch", "1", "41"}));
        QVERIFY(!d->isChanged());

        // Nothing changed: nothing sent, nothing said.
        device->clearRequests();
        // The spy collects across saves, so it is emptied before the second one to see its message
        // alone.
        said.clear();
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QVERIFY(sent(device, 0xE002).isEmpty());
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
    }

    // A floor-heating command whose function no list offers (5 or 6) shows
    // "N/A", and goes back with its function and value as read when its row
    // is saved again; the command editor is loaded with them too.
    void floorHeatingParametersKept_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("value");
        QTest::newRow("function 5") << 5 << 3;
        QTest::newRow("function 6") << 6 << 1;
    }

    void floorHeatingParametersKept()
    {
        QFETCH(int, function);
        QFETCH(int, value);
        ThreadTableWidget page(0, 8);
        // Type 95 is 5f, the panel control, and 46 is 2e, the function "Panel FH x" with number 2.
        // The last two bytes come from the data and are shown as "N/A", so the row's texts alone
        // could not give them back.
        const uchar read[8] = {1, 95, 1, 20, 46, 2, uchar(function), uchar(value)};
        appendCommandRow(&page, read, 0, false, QString());
        QCOMPARE(rowOf(&page, 0), (QStringList{"1", "Panel Control", "1", "20", "Panel FH x", "2(FH NO.)", "N/A", "N/A"}));
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=5 length=10"), 600, 1.0f);
        d->srcTable = &page;
        d->initDevice();
        const EasyCommand loaded = d->easyCommandOf(0);
        QCOMPARE((QList<int>{loaded.prm1, loaded.prm2, loaded.prm3, loaded.prm4}), (QList<int>{46, 2, function, value}));

        // The row's editors opened and closed again, its subnet changed.
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        auto *subnet = qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 2));
        QVERIFY(subnet);
        PageFixture::typeInto(subnet, QStringLiteral("3"));
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(rowOf(d->table(), 0).mid(4), (QStringList{"Panel FH x", "2(FH NO.)", "N/A", "N/A"}));
        // The values are put in as two decimal digits, which equals hex for the small numbers of
        // the data: function 5 and value 3 give 05 03.
        QCOMPARE(sent(device, 0xE002),
                 QStringList{QStringLiteral("05 01 5f 03 14 2e 02 %1 %2 00").arg(function, 2, 10, QLatin1Char('0'))
                                 .arg(value, 2, 10, QLatin1Char('0'))});

        // A parameter chosen anew is built from its text.
        device->clearRequests();
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        auto *setting = qobject_cast<QComboBox *>(d->table()->cellWidget(0, 6));
        QVERIFY(setting);
        PageFixture::pick(setting, setting->findText(QStringLiteral("Set Temperature")));
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // 23 characters are eight bytes of hex with their blanks. The comparison thus ends at the
        // setting 04 and leaves open what the value byte after it becomes.
        QCOMPARE(sent(device, 0xE002).value(0).left(23), QStringLiteral("05 01 5f 03 14 2e 02 04"));
    }

    // Rows as the pages read them, opened by a click ("row") and edited
    // ("row:column=value"): a field the user did not change goes back as the
    // byte read, also one the editors cannot show or rewrite on opening
    // (intensity 255 or fixed at 0 by the key mode, a time past 59:59,
    // channel or area 0, device 255, seconds a table has no column for, a
    // heating function no list offers); a field changed goes out as the
    // choice's code; a row only opened is not written. Every dialog of the
    // family builds its record so.
    void untouchedFieldsGoBackAsRead_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QList<QByteArray>>("reads");   // number, type, subnet, device, P1..P4
        QTest::addColumn<bool>("olderLayout");          // number, subnet, device, P1..P4, type
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("sent");
        // Key 0 and offset -1 make this record start with 00 00 for command 1, so the bytes after
        // the first two can be compared with the ones read.
        const QString bus = QStringLiteral("EditFunctionDlg key=0 length=9 offset=-1 op=0xE416 status=1");
        const QString keys = QStringLiteral("EditFunctionDlg key=5 length=10");
        const QString mode3 = QStringLiteral("EditFunctionDlg key=5 length=10 mode=3");
        // Channel 200 at intensity 255 for 65535 seconds: the intensity is above what its slider
        // can show and the time is past 59:59, so both would be lost if a save took them from the
        // editors.
        const QByteArray light = QByteArray::fromHex("01 59 01 05 c8 ff ff ff");
        const QByteArray scene = QByteArray::fromHex("01 55 01 05 00 03 00 00");
        const QByteArray scene2 = QByteArray::fromHex("02 55 01 05 01 03 00 00");
        const auto row = [](const char *name, const QString &dialog, const QList<QByteArray> &reads,
                            const QStringList &edits, int operation, const QStringList &sent, bool older = false) {
            QTest::newRow(name) << dialog << reads << older << edits << operation << sent;
        };
        row("subnet only", bus, {light}, {"0:2=7"}, 0xE416, {"00 00 59 07 05 c8 ff ff ff"});
        // The slider's 40 replaces the ff of the intensity as 28, and the time next to it still
        // goes back as ff ff.
        row("intensity moved", bus, {light}, {"0:5=40"}, 0xE416, {"00 00 59 01 05 c8 28 ff ff"});
        row("time stepped", bus, {light}, {"0:6=2:30"}, 0xE416, {"00 00 59 01 05 c8 ff 00 96"});
        // Typing 255 counts as an edit, and the editor holds it at its maximum. The byte sent is
        // 254 (fe), unlike the case further down where a device 255 was read and left alone.
        row("device typed 255", bus, {light}, {"0:3=255"}, 0xE416, {"00 00 59 01 fe c8 ff ff ff"});
        row("channel 0", bus, {QByteArray::fromHex("01 59 01 05 00 50 00 05")}, {"0:2=7"}, 0xE416,
            {"00 00 59 07 05 00 50 00 05"});
        row("area 0, scene typed", bus, {scene}, {"0:5=9"}, 0xE416, {"00 00 55 01 05 00 09 00 00"});
        row("device 255", bus, {QByteArray::fromHex("01 55 01 ff 01 03 00 00")}, {"0:2=7"}, 0xE416,
            {"00 00 55 07 ff 01 03 00 00"});
        // The first row is opened and closed with no change, the second one gets a new subnet. One
        // record goes out, which shows that opening alone does not put a row into the save.
        row("opened, another row edited", mode3, {light, scene2}, {"0", "1:2=7"}, 0xE002,
            {"05 02 55 07 05 01 03 00 00 00"});
        row("intensity fixed by the key mode", mode3, {light}, {"0:2=7"}, 0xE002, {"05 01 59 07 05 c8 ff ff ff 00"});
        // The number before the function is changed to 4, and the function 05 and its value 03
        // behind it go back although no editor can show them.
        row("heating function no list offers", keys, {QByteArray::fromHex("01 5f 01 14 2e 02 05 03")}, {"0:5=4"},
            0xE002, {"05 01 5f 01 14 2e 04 05 03 00"});
        row("seconds without a column", "DigitalInputCommandDlg input=3 status=Off",
            {QByteArray::fromHex("01 58 01 05 07 ff 05 00")}, {"0:2=7"}, 0xD21E, {"02 00 00 58 07 05 07 ff 05 00"});
        row("key table", keys, {light}, {"0:2=7"}, 0xE002, {"05 01 59 07 05 c8 ff ff ff 00"});
        row("AC control", "EditACControlCommandDlg index=2 value=1", {light}, {"0:2=7"}, 0xE0F6,
            {"02 01 00 59 07 05 c8 ff ff ff"});
        row("digital input", "DigitalInputCommandDlg input=3 status=Off", {light}, {"0:2=7"}, 0xD21E,
            {"02 00 00 59 07 05 c8 ff ff ff"});
        row("motion sensor", "EditPIRCommandDlg action=1", {light}, {"0:2=7"}, 0xD80A,
            {"00 01 00 07 05 c8 ff ff ff 59"});
        row("security", "SecurityCommandDlg area=3 status=6 op=0x026E", {light}, {"0:2=7"}, 0x026E,
            {"03 06 01 59 07 05 c8 ff ff ff"});
        // The bytes here are in the older order, with the type 04 last, and are appended by the
        // function that reads that order. The record sent has the same order, led by key 1 as 00.
        row("logic block", "EditSensorFunctionDlg key=1 length=9 op=0xD98C",
            {QByteArray::fromHex("01 01 05 c8 ff ff ff 04")}, {"0:2=7"}, 0xD98C, {"00 01 07 05 c8 ff ff ff 04"}, true);
        // The lead is entry 6, page 0 of 1 and a count of one record. The record follows with
        // command 1 as 00.
        row("Zigbee table", "ZigbeeEditFunctionDlg entry=6", {light}, {"0:2=7"}, 0xDC2D,
            {"06 00 01 01 00 59 07 05 c8 ff ff ff"});
    }

    void untouchedFieldsGoBackAsRead()
    {
        QFETCH(QString, dialog);
        QFETCH(QList<QByteArray>, reads);
        QFETCH(bool, olderLayout);
        QFETCH(QStringList, edits);
        QFETCH(int, operation);
        QFETCH(QStringList, sent);
        ThreadTableWidget page(0, 8);
        for (const QByteArray &read : reads) {
            const auto *bytes = reinterpret_cast<const uchar *>(read.constData());
            // The row has to be added in the layout its bytes are in. Read the other way, the type
            // would be taken from a parameter.
            if (olderLayout)
                appendCommandRowPolicy3(&page, bytes, 0);
            else
                appendCommandRow(&page, bytes, 0, false, QString());
        }
        auto d = makeDialog(dialog, 600, 1.0f);
        d->srcTable = &page;
        d->initDevice();
        for (const QString &edit : edits) {
            // "1:2=7" means row 1, column 2, value 7. A bare "0" has no value part, so the row is
            // clicked open and left without an edit.
            const int row = edit.section(QLatin1Char(':'), 0, 0).toInt();
            d->commandTableWidgetItemClicked(d->table()->item(row, 0));
            if (edit.contains(QLatin1Char('=')))
                QVERIFY(editCell(d->table(), row, edit.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt(),
                                 edit.section(QLatin1Char('='), 1)));
        }
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // The expected list fetched above has the same name as the helper, so the helper needs the
        // scope operator. The same is done in the later tests that fetch such a list.
        QCOMPARE(::sent(device, quint16(operation)), sent);
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // One answer for every cell, asked of the user's mark: a field the user
    // touched goes out as the code of what its cell shows, also when set
    // back to what it showed (before or after a save), a field left alone as
    // the byte held; a type picked back shows and sends the row's own
    // parameters, a new type shows what it sends. Steps: "column=value" with
    // the user's keys in the clicked row, "save".
    void touchedGoesOutAsItsCode_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("read");   // number, type, subnet, device, P1..P4
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("shown");   // Type to Prm4 at the end
        // The status was read as 01 and is shown as On, but the code the editor has for On is ff.
        // This difference lets the sent byte tell whether a field was touched.
        const QByteArray universal = QByteArray::fromHex("01 58 01 05 07 01 00 00");
        // The time 0d a8 is 3496 seconds, shown as 58:16, and 64 is an intensity of 100.
        const QByteArray light = QByteArray::fromHex("01 59 01 05 03 64 0d a8");
        const QByteArray curtain = QByteArray::fromHex("01 5c 01 05 03 01 ff ff");
        const QString bus = QStringLiteral("EditFunctionDlg key=0 length=9 offset=-1 op=0xE416 status=1");
        // A reference to the new row is returned, so each case can go on adding the columns after
        // the dialog and the operation.
        const auto row = [&bus](const char *name) -> QTestData & { return QTest::newRow(name) << bus << 0xE416; };
        // The second save sends ff and not the 01 that was read at the start. Picking On again is
        // an edit of its own and not a way back to the old byte.
        row("status away, saved, back, saved")
            << universal << QStringList{"5=Off", "save", "5=On", "save"}
            << QStringList{"00 00 58 01 05 07 00 00 00", "00 00 58 01 05 07 ff 00 00"}
            << QStringList{"Universal Switch", "1", "5", "7(Switch NO.)", "On(Switch Status)", "0(Second)", "N/A"};
        row("status away and back")
            << universal << QStringList{"5=Off", "5=On", "save"} << QStringList{"00 00 58 01 05 07 ff 00 00"}
            << QStringList{"Universal Switch", "1", "5", "7(Switch NO.)", "On(Switch Status)", "0(Second)", "N/A"};
        row("device typed away and back")
            << light << QStringList{"3=6", "3=5", "save"} << QStringList{"00 00 59 01 05 03 64 0d a8"}
            << QStringList{"Single Channel Lighting", "1", "5", "3(Channel NO.)", "100(Intensity %)",
                           "58:16(Running Time(mm:ss))", "N/A"};
        row("type away and back")
            << light << QStringList{"1=Curtain Switch", "1=Single Channel Lighting", "save"}
            << QStringList{"00 00 59 01 05 03 64 0d a8"}
            << QStringList{"Single Channel Lighting", "1", "5", "3(Channel NO.)", "100(Intensity %)",
                           "58:16(Running Time(mm:ss))", "N/A"};
        // A new type gives every parameter a new meaning: the row shows what
        // it sends, a number the new editor takes kept.
        row("new type")
            << light << QStringList{"1=Curtain Switch", "save"} << QStringList{"00 00 5c 01 05 03 00 00 00"}
            << QStringList{"Curtain Switch", "1", "5", "3(Switch NO.)", "Stop(Switch Status)", "N/A", "N/A"};
        // The switch number 3 fits the channel and is kept. The status 01 and the two ff have no
        // meaning for lighting, so the row shows and sends 0 for the intensity and the time.
        row("curtain to lighting")
            << curtain << QStringList{"1=Single Channel Lighting", "save"} << QStringList{"00 00 59 01 05 03 00 00 00"}
            << QStringList{"Single Channel Lighting", "1", "5", "3(Channel NO.)", "0(Intensity %)",
                           "0:0(Running Time(mm:ss))", "N/A"};
        // A status picked gives the columns after it no new meaning: bytes no
        // editor shows (69 seconds above its 0-60, a Prm4 held ff or 9c) go
        // back as held.
        row("curtain status") << curtain << QStringList{"5=Off", "save"} << QStringList{"00 00 5c 01 05 03 02 ff ff"}
                              << QStringList{"Curtain Switch", "1", "5", "3(Switch NO.)", "Off(Switch Status)", "N/A",
                                             "N/A"};
        // The seconds 45 are 69, above the 60 of the editor, and 9c belongs to a column that shows
        // "N/A". Just the status byte changes, from 01 to 00.
        QTest::newRow("key table: status beside seconds no editor shows")
            << QStringLiteral("EditFunctionDlg key=5 length=10") << 0xE002 << QByteArray::fromHex("01 58 01 05 0a 01 45 9c")
            << QStringList{"5=Off", "save"} << QStringList{"05 01 58 01 05 0a 00 45 9c 00"}
            << QStringList{"Universal Switch", "1", "5", "10(Switch NO.)", "Off(Switch Status)", "69(Second)", "N/A"};
        // A digital input numbers its types by policy 2: the universal switch is 2.
        QTest::newRow("digital input: status away and back")
            << QStringLiteral("DigitalInputCommandDlg input=3 status=Off") << 0xD21E
            << QByteArray::fromHex("01 02 01 05 07 01 00 00") << QStringList{"5=Off", "5=On", "save"}
            << QStringList{"02 00 00 02 01 05 07 ff 00 00"}
            << QStringList{"Universal Switch", "1", "5", "7(Switch NO.)", "On(Switch Status)", "N/A", "N/A"};
    }

    void touchedGoesOutAsItsCode()
    {
        QFETCH(QString, dialog);
        QFETCH(int, operation);
        QFETCH(QByteArray, read);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, shown);
        ThreadTableWidget page(0, 8);
        auto d = makeDialog(dialog, 600, 1.0f);
        // A digital input reads its page in the second numbering, so the row has to be added with
        // the same policy as the dialog uses. The other dialogs in this test use the general one.
        appendAsRead(&page, dialog.startsWith(QLatin1String("DigitalInput")) ? 2 : 1, read);
        d->srcTable = &page;
        d->initDevice();
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            // A save has to end before the next step, since the following edit is compared with
            // what that save stored.
            if (step == QLatin1String("save")) {
                d->pushButtonOk_clicked();
                QVERIFY(waitIdle(d.get()));
                continue;
            }
            // The row is clicked before each edit, because a save closes the editors and a new
            // type replaces those of the parameters.
            d->commandTableWidgetItemClicked(d->table()->item(0, 0));
            QVERIFY2(userEdit(d->table(), 0, step.section(QLatin1Char('='), 0, 0).toInt(), step.section(QLatin1Char('='), 1)),
                     qPrintable(step));
        }
        QCOMPARE(::sent(device, quint16(operation)), sent);
        // There is one row here, so each save that sends something sends one record and reports
        // once. The count of successes thus has to equal the number of records.
        QCOMPARE(messages(said).count(QStringLiteral("Success!")), int(sent.size()));
        QCOMPARE(rowOf(d->table(), 0).mid(1), shown);
        // The page's table has to show the same texts as the dialog, which proves that the saved
        // row was copied back with its new wording.
        QCOMPARE(rowOf(&page, 0).mid(1), shown);
    }

    // A sequence number typed into a row and saved: the row then shows the
    // bytes as its page's read words them, here and in the page's table
    // (the general numbering spells "Sequence", that of inputs "Sequene").
    void savedRowShowsAsRead_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QByteArray>("read");   // number, type, subnet, device, P1..P4
        QTest::addColumn<QByteArray>("sent");   // type, subnet, device, P1, P2 within the write
        QTest::addColumn<QString>("shown");     // Prm2 after the Save
        const QByteArray general = QByteArray::fromHex("01 56 01 05 02 03 00 00");
        // This is hex text and not the bytes themselves. It is looked for inside the written
        // record, so one value serves dialogs that put different bytes in front: type 56, target
        // 1-5, then 2 and 99 (63).
        const QByteArray generalSent("56 01 05 02 63");
        QTest::newRow("key table") << "EditFunctionDlg key=5 length=10" << 0xE002 << 1 << general << generalSent
                                   << "99(Sequence NO.)";
        QTest::newRow("AC item") << "EditACControlCommandDlg index=0 value=4" << 0xE0F6 << 1 << general
                                 << generalSent << "99(Sequence NO.)";
        QTest::newRow("zigbee table") << "ZigbeeEditFunctionDlg entry=1" << 0xDC2D << 1 << general << generalSent
                                      << "99(Sequence NO.)";
        // In the numbering of the inputs the sequence is type 01, so both the bytes read and those
        // expected differ from the three cases above.
        QTest::newRow("digital input") << "DigitalInputCommandDlg input=3 status=Off" << 0xD21E << 2
                                       << QByteArray::fromHex("01 01 01 05 02 03 00 00") << QByteArray("01 01 05 02 63")
                                       << "99(Sequene NO.)";
    }

    void savedRowShowsAsRead()
    {
        QFETCH(QString, dialog);
        QFETCH(int, operation);
        QFETCH(int, policy);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, sent);
        QFETCH(QString, shown);
        ThreadTableWidget page(0, 8);
        appendAsRead(&page, policy, read);
        auto d = makeDialog(dialog, 600, 1.0f);
        d->srcTable = &page;
        d->initDevice();
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        QVERIFY(userEdit(d->table(), 0, 5, QStringLiteral("99")));
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // The new texts may arrive by posted events, so these are delivered before the cells of
        // both tables are compared.
        QCoreApplication::sendPostedEvents();
        const QStringList writes = ::sent(device, quint16(operation));
        QCOMPARE(writes.size(), 1);
        QVERIFY2(writes.first().contains(QString::fromLatin1(sent)), qPrintable(writes.first()));
        QCOMPARE(d->table()->item(0, 5)->text(), shown);
        QCOMPARE(page.item(0, 5)->text(), shown);
    }

    // A synchronous copy reaches every other row (of the edited row's type
    // for the intensity and the running time) and edits it, also a row that
    // showed the copied text already: that row is written too, its fields
    // as held.
    void copyOntoTheSameTextIsAnEdit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("second");   // the row the copy reaches
        QTest::addColumn<QString>("edit");        // column=value in the first row
        QTest::addColumn<QStringList>("sent");
        // The second row is subnet 1, device 6, channel 4, 40 percent and 150 seconds. Each edit
        // of the first row copies one of these very values, so the second row's texts cannot
        // change.
        const QByteArray light = QByteArray::fromHex("02 59 01 06 04 28 00 96");
        QTest::newRow("subnet") << "subnet" << light << "2=1"
                                << QStringList{"00 00 59 01 05 03 64 00 7d", "00 01 59 01 06 04 28 00 96"};
        QTest::newRow("device") << "device" << light << "3=6"
                                << QStringList{"00 00 59 05 06 03 64 00 7d", "00 01 59 01 06 04 28 00 96"};
        QTest::newRow("intensity") << "intensity" << light << "5=40"
                                   << QStringList{"00 00 59 05 05 03 28 00 7d", "00 01 59 01 06 04 28 00 96"};
        QTest::newRow("running time") << "prm3" << light << "6=2:30"
                                      << QStringList{"00 00 59 05 05 03 64 00 96", "00 01 59 01 06 04 28 00 96"};
        // The second row is a scene already, and the first one becomes one. The first keeps 3 and
        // 64 as area and scene and its time becomes 0, while the second goes out with its own 2
        // and 7.
        QTest::newRow("type") << "type" << QByteArray::fromHex("02 55 01 06 02 07 00 00") << "1=Scene Switch"
                              << QStringList{"00 00 55 05 05 03 64 00 00", "00 01 55 01 06 02 07 00 00"};
    }

    void copyOntoTheSameTextIsAnEdit()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, second);
        QFETCH(QString, edit);
        QFETCH(QStringList, sent);
        ThreadTableWidget page(0, 8);
        for (const QByteArray &read : {QByteArray::fromHex("01 59 05 05 03 64 00 7d"), second})
            appendCommandRow(&page, reinterpret_cast<const uchar *>(read.constData()), 0, false, QString());
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=0 length=9 offset=-1 op=0xE416 status=1"), 600, 1.0f);
        d->srcTable = &page;
        d->initDevice();
        const QHash<QString, QCheckBox *> boxes = {{"subnet", d->checkBoxSyncSubnet}, {"device", d->checkBoxSyncDevice},
                                                   {"intensity", d->checkBoxSyncIntensity}, {"prm3", d->checkBoxSyncPrm3},
                                                   {"type", d->checkBoxSyncType}};
        // One box is ticked per case, so the change of the first row reaches the second through
        // that one column.
        boxes.value(box)->setChecked(true);
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        const int column = edit.section(QLatin1Char('='), 0, 0).toInt();
        const QString value = edit.section(QLatin1Char('='), 1);
        // The type, the intensity and the time are set through editCell(), as userEdit() has no
        // keys for a slider or a time field. Subnet and device are typed with real keys.
        QVERIFY(column == 1 || column >= 5 ? editCell(d->table(), 0, column, value) : userEdit(d->table(), 0, column, value));
        // This is tested before the save. Otherwise the second record could be explained by a
        // changed text instead of by the copy alone.
        QCOMPARE(rowOf(d->table(), 1), rowOf(&page, 1));   // the copy showed nothing new
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(::sent(device, 0xE416), sent);
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // A number cell of a key's command table typed with real keys and left
    // every way a person leaves it: the cells show exactly what the Save
    // sends under "Success!", also the copies "Synchronously Modify Subnet
    // Id" makes onto the other rows. Letters, a number followed by letters
    // and nothing give the column's minimum, a too large number its maximum.
    void numberCellShowsWhatItsSaveSends_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("shown");   // the column's cells
        QTest::addColumn<QStringList>("sent");
        // A case holds the column's cells of both rows and the records of the save. The subnet
        // cases expect two records because the copy edits the second row, and the Prm3 cases
        // expect one.
        struct Entry
        {
            const char *name;
            int column;
            const char *typed;
            QStringList shown;
            QStringList sent;
        };
        // Universal Switch 10 to On for 30 seconds at 1-5, a light at 1-6;
        // the subnet copied onto the light's row.
        const Entry entries[] = {
            {"SubID letters", 2, "Q2", {"0", "0"}, {"01 01 58 00 05 0a ff 1e 00 00", "01 02 59 00 06 04 28 00 96 00"}},
            {"SubID number then letters", 2, "7x", {"0", "0"},
             {"01 01 58 00 05 0a ff 1e 00 00", "01 02 59 00 06 04 28 00 96 00"}},
            {"SubID emptied", 2, "", {"0", "0"}, {"01 01 58 00 05 0a ff 1e 00 00", "01 02 59 00 06 04 28 00 96 00"}},
            {"SubID too large", 2, "300", {"254", "254"},
             {"01 01 58 fe 05 0a ff 1e 00 00", "01 02 59 fe 06 04 28 00 96 00"}},
            {"SubID valid", 2, "7", {"7", "7"}, {"01 01 58 07 05 0a ff 1e 00 00", "01 02 59 07 06 04 28 00 96 00"}},
            {"Prm3 letters", 6, "Q2", {"0(Second)", "2:30(Running Time(mm:ss))"}, {"01 01 58 01 05 0a ff 00 00 00"}},
            {"Prm3 number then letters", 6, "7x", {"0(Second)", "2:30(Running Time(mm:ss))"},
             {"01 01 58 01 05 0a ff 00 00 00"}},
            {"Prm3 too large", 6, "99", {"60(Second)", "2:30(Running Time(mm:ss))"}, {"01 01 58 01 05 0a ff 3c 00 00"}},
        };
        // The eight cases are run with each of the four ways to leave the cell, which makes 32
        // rows. The expected result does not depend on how the cell was left.
        for (const Entry &entry : entries) {
            for (const char *ending : {"Return", "Tab", "row", "Save"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(entry.name, ending)))
                    << entry.column << QString::fromLatin1(entry.typed) << QString::fromLatin1(ending) << entry.shown
                    << entry.sent;
            }
        }
    }

    void numberCellShowsWhatItsSaveSends()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, sent);
        ThreadTableWidget page(0, 8);
        // The first row is a universal switch at 1-5 with number 10, On and 30 seconds (1e), the
        // second a light at 1-6. Their third parameters have different meanings, so a change of
        // the seconds must not reach the light.
        for (const QByteArray &read : {QByteArray::fromHex("01 58 01 05 0a ff 1e 00"),
                                       QByteArray::fromHex("02 59 01 06 04 28 00 96")})
            appendCommandRow(&page, reinterpret_cast<const uchar *>(read.constData()), 0, false, QString());
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=1 length=10"), 600, 1.0f);
        d->srcTable = &page;
        d->initDevice();
        // The box is ticked for the Prm3 cases too. There it must have no effect, since the subnet
        // is not what changes.
        d->checkBoxSyncSubnet->setChecked(true);
        d->show();
        QApplication::setActiveWindow(d.get());
        // Keys and the loss of focus behave as for a user only in an active window, so the test
        // waits for it before it types.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        MultiListCtrl *t = d->table();
        QPushButton *save = nullptr;
        // The button is found by its caption, since the test then presses it with the mouse. That
        // click also takes part in the case where the typed number is still open when the save
        // starts.
        for (QPushButton *button : d->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Save"))
                save = button;
        }
        QVERIFY(save);
        // A real click opens the editors of the row, and the editor is fetched after it because
        // the cell has none before.
        PageFixture::clickCell(t, 0, 0);
        auto *editor = qobject_cast<QLineEdit *>(t->cellWidget(0, column));
        QVERIFY(editor);
        typeAndEnd(editor, t, typed, ending, 1);
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(::sent(device, 0xE002), sent);
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The cells are read after the save. Text that was typed but not accepted, such as "7x",
        // would be found here if it were still standing beside the 0 that was sent.
        QCOMPARE((QStringList{rowOf(t, 0).at(column), rowOf(t, 1).at(column)}), shown);
        // The page's own table shows what went, as a read again would.
        QCOMPARE((QStringList{rowOf(&page, 0).at(column), rowOf(&page, 1).at(column)}), shown);
    }

    // A saved row is the baseline: the next save, and the next dialog opened
    // on the page's table, send the saved field as saved and the untouched
    // ones as read.
    void savedRowIsTheBaseline()
    {
        ThreadTableWidget page(0, 8);
        const QByteArray read = QByteArray::fromHex("01 59 01 05 c8 ff ff ff");
        appendCommandRow(&page, reinterpret_cast<const uchar *>(read.constData()), 0, false, QString());
        const QString bus = QStringLiteral("EditFunctionDlg key=0 length=9 offset=-1 op=0xE416 status=1");
        auto first = makeDialog(bus, 600, 1.0f);
        first->srcTable = &page;
        first->initDevice();
        first->commandTableWidgetItemClicked(first->table()->item(0, 0));
        QVERIFY(editCell(first->table(), 0, 2, QStringLiteral("7")));
        first->pushButtonOk_clicked();
        QVERIFY(waitIdle(first.get()));
        // Nothing was edited since the first save, so this one must not add a record. The list
        // compared below has two entries for three saves.
        first->pushButtonOk_clicked();   // nothing changed since
        QVERIFY(waitIdle(first.get()));
        first->commandTableWidgetItemClicked(first->table()->item(0, 0));
        QVERIFY(editCell(first->table(), 0, 3, QStringLiteral("9")));
        first->pushButtonOk_clicked();
        QVERIFY(waitIdle(first.get()));
        // The first record has the new subnet 7. The second has it again together with device 9,
        // although the page was not read from the device in between. The intensity and the time
        // stay at ff.
        QCOMPARE(sent(device, 0xE416), (QStringList{"00 00 59 07 05 c8 ff ff ff", "00 00 59 07 09 c8 ff ff ff"}));

        device->clearRequests();
        // The second dialog starts from the page's table alone. It can send 07 and 09, and also
        // the ff bytes its editors cannot show, only if the saves left the bytes there along with
        // the texts.
        auto next = makeDialog(bus, 600, 1.0f);
        next->srcTable = &page;
        next->initDevice();
        next->commandTableWidgetItemClicked(next->table()->item(0, 0));
        QVERIFY(editCell(next->table(), 0, 4, QStringLiteral("3")));
        next->pushButtonOk_clicked();
        QVERIFY(waitIdle(next.get()));
        QCOMPARE(sent(device, 0xE416), QStringList{"00 00 59 07 09 03 ff ff ff"});
    }

    // Escape during a held Save, with the focus left on a combo the Save
    // holds: the dialog stays open while the Save runs. The Save refused,
    // the changes stand, and the dialog asks then as its close button does:
    // No closes it with nothing more sent, Yes saves again and keeps it.
    void escapeDuringAHeldSaveAsksOnceItEnded_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void escapeDuringAHeldSaveAsksOnceItEnded()
    {
        QFETCH(bool, yes);
        auto table = sourceTable({lighting});
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=4 length=10 status=1"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        d->show();
        QApplication::setActiveWindow(d.get());
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        auto *subnet = qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 2));
        QVERIFY(subnet);
        PageFixture::typeInto(subnet, QStringLiteral("3"));
        // The command editor's type combo, which the Save holds (the row's
        // own editors close as it starts).
        QComboBox *combo = nullptr;
        // The control has several combo boxes. The one wanted is visible and shows the type of the
        // loaded row.
        for (QComboBox *shown : d->findChild<EasyCommandCtrl *>()->findChildren<QComboBox *>()) {
            if (shown->isVisible() && shown->currentText() == QLatin1String("Single Channel Lighting"))
                combo = shown;
        }
        QVERIFY(combo);
        combo->setFocus();
        QVERIFY(combo->hasFocus());
        // The answer is set before the save, because the question comes up from inside the event
        // loop once the save has ended.
        PageFixture::answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        device->setReply(0xE002, QByteArray::fromHex("f5"));
        // The request is kept without an answer, which leaves the save running for as long as the
        // test needs. The refusal F5 is already set and is sent on release.
        device->holdOperation(0xE002);
        d->pushButtonOk_clicked();
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(!combo->isEnabled());
        // The combo is disabled and still has the focus, so Escape arrives at a widget that does
        // not handle it. This is the state the test is about.
        QVERIFY(combo->hasFocus());
        QTest::keyClick(combo, Qt::Key_Escape);
        // The wait gives a question or a close the time to happen, so that the two checks below
        // prove that neither did.
        QTest::qWait(50);
        QVERIFY(d->isVisible());
        QCOMPARE(PageFixture::askedTexts(), QStringList());
        // The hold is taken away before the release. With the answer Yes a second save follows,
        // and it would be held as well.
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QTRY_COMPARE(PageFixture::askedTexts(), QStringList{"The data has been changed,do you want to save it?"});
        QVERIFY(waitIdle(d.get()));
        QTest::qWait(50);
        QCOMPARE(d->isVisible(), yes);
        // No leaves it at the refused record. Yes sends the row once more, and as that is refused
        // too, the dialog stays open.
        QCOMPARE(sent(device, 0xE002).size(), yes ? 2 : 1);
    }

    // The Zigbee table goes whole, as page 0 of 1 under its entry, records led
    // by NO. - 1; only a success status copies it back, and a later close
    // after a failure still asks.
    void zigbeeTableGoesWhole_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << QByteArray::fromHex("f8") << "Success!";
        QTest::newRow("refused") << QByteArray::fromHex("f5") << "Failed To Save Current Command!";
        QTest::newRow("silent") << QByteArray() << "Save Current Command (Time Out)!";
    }

    void zigbeeTableGoesWhole()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, message);
        auto table = sourceTable({lighting, {"2", "Scene Switch", "1", "40", "2(Area NO.)", "5(Scene NO.)", "N/A", "N/A"},
                                  {"3", "Invalid Switch", "0", "0", "0", "0", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("ZigbeeEditFunctionDlg entry=6"), 32890, 1.3f);
        d->srcTable = table.get();
        // This dialog loads its rows by its own method, which the base class pointer does not
        // offer, hence the cast. The spec above guarantees the class.
        static_cast<ZigbeeEditFunctionDlg *>(d.get())->loadCommandTable();
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        EasyCommand command;
        command.subnetId = 1;
        command.deviceId = 41;
        command.type = 85;
        command.prm1 = 3;
        command.prm2 = 9;
        qstrcpy(command.commandNo, "2");
        configured(d.get(), command);
        // Taking over the command has already given a message. It is removed so that the one
        // compared below belongs to the save.
        said.clear();
        if (status.isEmpty())
            device->setBehaviour(0xDC2D, B::Silent);
        else
            device->setReply(0xDC2D, status);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // A device that does not answer gets the same datagram three times before the save gives
        // up. An answer, good or bad, ends it after one.
        QCOMPARE(sent(device, 0xDC2D).size(), status.isEmpty() ? 3 : 1);
        // Entry 6, page 0, one page and three records come first. Then follow eight bytes per row,
        // numbered 00, 01 and 02. Rows 1 and 3 are unchanged and still go along, as the table is
        // written as a whole.
        QCOMPARE(sent(device, 0xDC2D).first(),
                 QStringLiteral("06 00 01 03 00 59 01 14 05 50 00 96 01 55 01 29 03 09 00 00 02 00 00 00 00 00 00 00"));
        // Four leading bytes and three records of eight make 28, and 11 more for the header part
        // gives 39.
        QCOMPARE(uchar(device->requests().last().at(16)), uchar(39));
        QCOMPARE(messages(said), QStringList{message});
        const bool saved = message == QLatin1String("Success!");
        // Device 41 reaches the opener's table only after a success. After a refusal or a time-out
        // the table still has 40 and the dialog still counts as changed.
        QCOMPARE(rowOf(table.get(), 1).at(3), saved ? QStringLiteral("41") : QStringLiteral("40"));
        QCOMPARE(d->isChanged(), !saved);
    }

    // A command for a number no row has exactly is dropped; an edit set back
    // to what the row showed is still the user's: the row goes out as the
    // code of what it shows.
    void undoneEditsAndUnknownNumbers()
    {
        auto table = sourceTable({{"1", "Scene Switch", "1", "40", "1(Area NO.)", "1(Scene NO.)", "N/A", "N/A"},
                                  {"2", "Scene Switch", "1", "40", "1(Area NO.)", "2(Scene NO.)", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=1 length=9"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        EasyCommand command;
        // The text "02" has the value of row 2 but not its text, so no row takes the command.
        // There is also no message, which the spy confirms.
        qstrcpy(command.commandNo, "02");
        configured(d.get(), command);
        QVERIFY(!d->isChanged());
        QVERIFY(said.isEmpty());
        d->commandTableWidgetItemClicked(d->table()->item(1, 0));
        auto *deviceField = qobject_cast<QLineEdit *>(d->table()->cellWidget(1, 3));
        PageFixture::typeInto(deviceField, QStringLiteral("41"));
        // The field is back at the 40 it started with, so comparing the texts would find no
        // change. The record is sent because the field was touched.
        PageFixture::typeInto(deviceField, QStringLiteral("40"));
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(sent(device, 0xE002), QStringList{"01 02 55 01 28 01 02 00 00"});
        QCOMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(!d->isChanged());
    }

    // A refusal stops the save with its message, also where the reply's
    // status is otherwise not read; later rows are not sent.
    void refusalStops_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("status tested") << "EditFunctionDlg length=9 op=0xDC2D status=1" << 0xDC2D
                                       << "Failed To Save 2th Command!";
        // With the status not tested by the spec, F5 must still stop the save. The same result is
        // expected as in the case above.
        QTest::newRow("status not tested") << "EditFunctionDlg length=9 op=0xDC2D" << 0xDC2D
                                           << "Failed To Save 2th Command!";
        QTest::newRow("motion sensor") << "EditPIRCommandDlg" << 0xD80A << "Failed To Save 2th Command!";
        QTest::newRow("AC item by name") << "EditACControlCommandDlg value=1" << 0xE0F6 << "Failed To Save 2 Command!";
        QTest::newRow("digital input") << "DigitalInputCommandDlg input=1 status=On" << 0xD21E
                                       << "Failed To Save 2th Command!";
    }

    void refusalStops()
    {
        QFETCH(QString, dialog);
        QFETCH(int, operation);
        QFETCH(QString, message);
        auto table = sourceTable({{"1", "Scene Switch", "1", "40", "1", "1", "N/A", "N/A"},
                                  {"2", "Scene Switch", "1", "40", "1", "2", "N/A", "N/A"},
                                  {"3", "Scene Switch", "1", "40", "1", "3", "N/A", "N/A"}});
        auto d = makeDialog(dialog, 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        // The copied device number changes all three rows by one edit, so the save has three
        // records to send and can be stopped in the middle.
        d->checkBoxSyncDevice->setChecked(true);
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 3)), QStringLiteral("35"));
        int answered = 0;
        device->setResponder(quint16(operation), [&answered](const QByteArray &) {
            // The second request is refused and the others would be accepted. A save that went on
            // after the refusal would thus send a third record, and the size compared below would
            // show it.
            return QByteArray(1, char(++answered == 2 ? 0xF5 : 0xF8));
        });
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(sent(device, quint16(operation)).size(), 2);
        // The first row was accepted and is copied back with 35. The refused one keeps 40 in the
        // opener's table, and the dialog stays changed so that it can be saved again.
        QCOMPARE(rowOf(table.get(), 0).at(3), QStringLiteral("35"));
        QCOMPARE(rowOf(table.get(), 1).at(3), QStringLiteral("40"));
        QVERIFY(d->isChanged());
    }

    // The form with a leading byte: the reply echoes three bytes before its status.
    void prefixedWrite_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("accepted") << QByteArray::fromHex("f8") << QStringList{"Success!"};
        QTest::newRow("refused") << QByteArray::fromHex("f5") << QStringList{"Failed To Save 1th Command!"};
    }

    void prefixedWrite()
    {
        QFETCH(QByteArray, status);
        QFETCH(QStringList, said);
        // The first three content bytes of the request are returned before the status. A dialog
        // that read the status from the first byte would find 33 there and not F8 or F5.
        device->setResponder(0xDC2D, [status](const QByteArray &request) { return request.mid(25, 3) + status; });
        auto table = sourceTable({{"1", "Scene Switch", "1", "40", "1", "1", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=2 length=9 op=0xDC2D offset=-1 prefix=0x33"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 3)), QStringLiteral("41"));
        QSignalSpy spy(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(messages(spy), said);
        // The prefix 33 stands in front, then key 2 and command 1 as 00 because of the offset -1.
        // The record of nine bytes becomes ten, and the length byte 10 + 11 = 21.
        QCOMPARE(sent(device, 0xDC2D), QStringList{"33 02 00 55 01 29 01 01 00 00"});
        QCOMPARE(uchar(device->requests().last().at(16)), uchar(21));
    }

    // After a time-out the next Save sends the rows still not saved.
    void retryAfterTimeout()
    {
        auto table = sourceTable({{"1", "Scene Switch", "1", "40", "1", "1", "N/A", "N/A"},
                                  {"2", "Scene Switch", "1", "40", "1", "2", "N/A", "N/A"},
                                  {"3", "Scene Switch", "1", "40", "1", "3", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("EditPIRCommandDlg action=1"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        // The new subnet is copied to all three rows, so each of them has to be written and each
        // can still be missing after a time-out.
        d->checkBoxSyncSubnet->setChecked(true);
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 2)), QStringLiteral("7"));
        // The first row is answered, then the device falls silent.
        device->setResponder(0xD80A, [this](const QByteArray &) {
            // The silence starts with the next request. The one being handled still gets its F8,
            // so the first row counts as saved.
            device->setBehaviour(0xD80A, B::Silent);
            return QByteArray(1, char(0xF8));
        });
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(messages(said), QStringList{"Save 2th Command (Time Out)!"});
        // The third row is not tried at all after the second has timed out, so the total is 1 + 3
        // and not 1 + 3 + 3.
        QCOMPARE(sent(device, 0xD80A).size(), 4);   // row 1, then three tries of row 2
        QCOMPARE(rowOf(table.get(), 0).at(2), QStringLiteral("7"));
        QCOMPARE(rowOf(table.get(), 2).at(2), QStringLiteral("1"));

        // Both settings are undone. The old responder would silence the device again after one
        // answer, and the behaviour is still silent from the first save.
        device->setResponder(0xD80A, [](const QByteArray &) { return QByteArray(1, char(0xF8)); });
        device->setBehaviour(0xD80A, B::Answer);
        device->clearRequests();
        said.clear();
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // Rows 2 and 3 go out as 01 and 02 with the subnet 7. Row 1 is missing because it became
        // the baseline when it was answered.
        QCOMPARE(sent(device, 0xD80A),
                 (QStringList{"00 01 01 07 28 01 02 00 00 03", "00 01 02 07 28 01 03 00 00 03"}));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(!d->isChanged());
    }

    // A page's paste buffer: key 1's rows of table, to be written for key 6.
    static EditFunctionDlg *pasteBuffer(QWidget *page, QTableWidget *table, int recordLength)
    {
        // The dialog is a child of the page and is deleted with it, so the callers keep a plain
        // pointer and delete the page alone.
        auto *d = new EditFunctionDlg(page);
        d->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        d->srcTable = table;
        d->keyNo = 1;
        d->writeOpcode = 0xE002;
        d->recordLength = quint8(recordLength);
        d->initDevice();
        // The key is changed after the rows were loaded. The records are built at the time of
        // writing, so they start with 06 while the rows are those of key 1.
        d->keyNo = 6;
        return d;
    }

    // The paste job writes every row for another key and stops at the first
    // row without an answer.
    void saveAllCommandsStopsAtSilence()
    {
        Rows rows;
        for (int i = 1; i <= 4; ++i)
            rows << QStringList{QString::number(i), "Scene Switch", "1", "40", "1", QString::number(i), "N/A", "N/A"};
        auto table = sourceTable(rows);
        auto *page = new QWidget;   // the paste buffer belongs to the page
        EditFunctionDlg *d = pasteBuffer(page, table.get(), 9);
        QVERIFY(TestEnv::runJob([d] { return d->saveAllCommands(); }));
        // All four rows are sent although none was edited. This is the difference from the Save
        // button, which looks for changed rows.
        QCOMPARE(sent(device, 0xE002), (QStringList{"06 01 55 01 28 01 01 00 00", "06 02 55 01 28 01 02 00 00",
                                                     "06 03 55 01 28 01 03 00 00", "06 04 55 01 28 01 04 00 00"}));
        int calls = 0;
        device->clearRequests();
        device->setResponder(0xE002, [this, &calls](const QByteArray &) {
            // The second request is still answered and the third is met with silence. The job then
            // fails after its three tries, and row 4 is not sent.
            if (++calls == 2)
                device->setBehaviour(0xE002, B::Silent);
            return QByteArray(1, char(0xF8));
        });
        QVERIFY(!TestEnv::runJob([d] { return d->saveAllCommands(); }));
        QCOMPARE(sent(device, 0xE002).size(), 2 + 3);   // rows 1 and 2, then three tries of row 3
        QVERIFY(!d->isChanged());
        // This removes the dialog while the table it points to still exists, as the table is
        // released at the end of the function.
        delete page;
    }

    // A command type the reference table lacks is said as read (126);
    // pasted unchanged it keeps its own byte, and a type chosen anew is
    // written from its text.
    void pastedTypeGoesBackAsRead()
    {
        ThreadTableWidget page(0, 8);
        // 7E is 126, a number without a name, and the row shows the number in its type cell. The
        // second row has type 00, which must stay 00 and not be mixed up with an unknown one.
        const uchar unknown[8] = {1, 0x7E, 1, 40, 3, 4, 0, 0};
        const uchar invalid[8] = {2, 0x00, 1, 40, 3, 4, 0, 0};
        appendCommandRow(&page, unknown, 0, false, QString());
        appendCommandRow(&page, invalid, 0, false, QString());
        QCOMPARE(rowOf(&page, 0).mid(1), (QStringList{"126", "1", "40", "3", "4", "0", "0"}));
        auto *owner = new QWidget;
        EditFunctionDlg *d = pasteBuffer(owner, &page, 10);
        QVERIFY(TestEnv::runJob([d] { return d->saveAllCommands(); }));
        QCOMPARE(sent(device, 0xE002), (QStringList{"06 01 7e 01 28 03 04 00 00 00", "06 02 00 01 28 03 04 00 00 00"}));
        device->clearRequests();
        d->table()->item(0, 1)->setText(QStringLiteral("Scene Switch"));
        // Setting a text from code does not count as the user's edit, so the cell is marked as
        // well. Without the mark the type would go back as the 7E that was read.
        d->table()->setCellEdited(0, 1, true);
        QVERIFY(TestEnv::runJob([d] { return d->saveAllCommands(); }));
        QCOMPARE(sent(device, 0xE002).value(0), QStringLiteral("06 01 55 01 28 03 04 00 00 00"));
        delete owner;
    }

    // A row the opener never filled is never written, even when a
    // synchronous change reaches it.
    void unreadRowIsNotSent()
    {
        auto table = sourceTable({{"1", "Scene Switch", "1", "40", "1", "1", "N/A", "N/A"}, {"2"}});
        auto d = makeDialog(QStringLiteral("DigitalInputCommandDlg input=2 status=On"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        d->checkBoxSyncDevice->setChecked(true);
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 3)), QStringLiteral("9"));
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // The change of the device number is offered to both rows, but only the first was filled.
        // The check after this one shows that the save did not create a cell in the opener's row
        // either.
        QCOMPARE(sent(device, 0xD21E), QStringList{"01 01 00 03 01 09 01 01 00 00"});
        QVERIFY(!table->item(1, 3));
    }

    // Editing in the cells: the editors of a row, rebuilding after a new
    // type, and the synchronous changes of the other rows.
    // A digital input's command read beyond its editors' reach (DevID 255
    // under 0-254, intensity 150 under 0-100, 3600 s past 59:59): the row
    // and its opened editors show it as read, and it goes back as read while
    // untouched; a key or wheel turn at an editor's end is the user's change:
    // the editor's value is shown and sent, and the row shows it after the
    // Save. Steps: "column=text" typed over a line, "column:key" (Up, End,
    // wheel) on the editor's slider or first time field.
    void beyondReachGoesAsItShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("sent");   // empty: nothing to send
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("shown");   // SubID to Prm3 after the Save
        // 3600 seconds are shown as 60:0, one step past what the time field can reach. The cases
        // that do not touch the time expect this text again after the save.
        const QString held = QStringLiteral("60:0(Running Time(mm:ss))");
        QTest::newRow("only the subnet retyped")
            << QStringList{"2=7"} << "00 01 00 04 07 ff 03 96 0e 10" << "Success!"
            << QStringList{"7", "255", "3(Channel NO.)", "150(Intensity %)", held};
        QTest::newRow("opened and closed") << QStringList{} << QString() << "The data has not been changed!"
                                           << QStringList{"1", "255", "3(Channel NO.)", "150(Intensity %)", held};
        // The first field is held at 59 and the seconds stay 0, so the time sent is 59 * 60 =
        // 3540, 0d d4. Device 255 and intensity 150 beside it are still sent as ff and 96.
        QTest::newRow("Up at the time's end")
            << QStringList{"6:Up"} << "00 01 00 04 01 ff 03 96 0d d4" << "Success!"
            << QStringList{"1", "255", "3(Channel NO.)", "150(Intensity %)", "59:0(Running Time(mm:ss))"};
        QTest::newRow("the wheel at the time's end")
            << QStringList{"6:wheel"} << "00 01 00 04 01 ff 03 96 0d d4" << "Success!"
            << QStringList{"1", "255", "3(Channel NO.)", "150(Intensity %)", "59:0(Running Time(mm:ss))"};
        // The slider's last value is 100, so the key gives 64 in place of 96. The time next to it
        // keeps its 0e 10.
        QTest::newRow("End at the intensity's end")
            << QStringList{"5:End"} << "00 01 00 04 01 ff 03 64 0e 10" << "Success!"
            << QStringList{"1", "255", "3(Channel NO.)", "100(Intensity %)", held};
        QTest::newRow("the wheel at the intensity's end")
            << QStringList{"5:wheel"} << "00 01 00 04 01 ff 03 64 0e 10" << "Success!"
            << QStringList{"1", "255", "3(Channel NO.)", "100(Intensity %)", held};
    }

    void beyondReachGoesAsItShows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, sent);
        QFETCH(QString, said);
        QFETCH(QStringList, shown);
        ThreadTableWidget page(0, 8);
        // Command 1: Single Channel Lighting (4 in the digital-input
        // numbering) to 1-255, channel 3, 150 %, 3600 s.
        appendAsRead(&page, 2, QByteArray::fromHex("01 04 01 ff 03 96 0e 10"));
        QCOMPARE(rowOf(&page, 0).mid(3, 4),
                 (QStringList{"255", "3(Channel NO.)", "150(Intensity %)", "60:0(Running Time(mm:ss))"}));
        auto d = makeDialog(QStringLiteral("DigitalInputCommandDlg input=1 status=On"), 0x0076, 1.11f);
        d->srcTable = &page;
        d->initDevice();
        MultiListCtrl *t = d->table();
        d->commandTableWidgetItemClicked(t->item(0, 0));
        auto *deviceId = qobject_cast<QLineEdit *>(t->cellWidget(0, 3));
        auto *intensity = qobject_cast<ScrollBar *>(t->cellWidget(0, 5));
        auto *time = qobject_cast<TimeCtrl *>(t->cellWidget(0, 6));
        QVERIFY(deviceId && intensity && time);
        QCOMPARE(deviceId->text(), QStringLiteral("255"));
        QCOMPARE(intensity->findChild<QLineEdit *>()->text(), QStringLiteral("150"));
        // The time editor consists of two spin boxes, the minutes first. Their texts are joined
        // here to compare them with the value read.
        const QList<QSpinBox *> fields = time->findChildren<QSpinBox *>();
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0]->text() + QLatin1Char(':') + fields[1]->text(), QStringLiteral("60:0"));

        for (const QString &step : steps) {
            const int column = step.left(1).toInt();
            if (step.contains(QLatin1Char('='))) {
                QVERIFY(userEdit(t, 0, column, step.section(QLatin1Char('='), 1)));
                continue;
            }
            // Keys and wheel need the inner widget that reacts to them, the minutes box for the
            // time and the scroll bar for the intensity.
            QWidget *target = column == 6 ? static_cast<QWidget *>(fields[0])
                                          : static_cast<QWidget *>(intensity->findChild<QScrollBar *>());
            const QString key = step.section(QLatin1Char(':'), 1);
            target->setFocus();
            if (key == QLatin1String("wheel")) {
                // Toward the end: a spin box steps up with the wheel turned
                // up, a scroll bar with it turned down.
                const QPoint at = target->rect().center();
                // One notch of a wheel is 120. The sign is chosen so that both widgets are pushed
                // toward their maximum, where they already stand: no value changes, but the turn
                // is still the user's.
                QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, column == 6 ? 120 : -120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &turn);
            } else {
                QTest::keyClick(target, key == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_End);
            }
        }
        QSignalSpy told(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        // An empty text in the data means that no record at all may be sent, so it is turned into
        // an empty list and not into a list with one empty entry.
        QCOMPARE(::sent(device, 0xD21E), sent.isEmpty() ? QStringList() : QStringList{sent});
        QCOMPARE(messages(told), QStringList{said});
        QCOMPARE(rowOf(t, 0).mid(2, 5), shown);
    }

    // A command whose type no item names (type 80 of the digital-input
    // numbering, 200 of the general one) says its type and parameters as
    // read, in the row and in the editors (the type combo with no item
    // current), and goes out as read while untouched; once a type is picked
    // (Invalid Switch too) what the editors show goes. The Universal Switch's
    // status 7, which no item names, likewise. Steps: "row:column=value"
    // with the user's keys, "sync" ticks "Synchronously Modify Subnet Id".
    void typeNoItemNames_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QList<QByteArray>>("reads"); // number, type, subnet, device, P1..P4
        QTest::addColumn<QStringList>("editors");     // Type to Prm4 of row 0 opened: [placeholder] for no item
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("shown");       // Type to Prm4 of row 0 after the Save
        const QString input = QStringLiteral("DigitalInputCommandDlg input=1 status=On");
        const QString motion = QStringLiteral("EditPIRCommandDlg action=1");
        const QString bus = QStringLiteral("EditFunctionDlg key=0 length=9 offset=-1 op=0xE416 status=1");
        // Command 4 with type 80 (50) at 1-20 and the parameters 1 to 4. The four different values
        // show in the record if a parameter is lost or moved.
        const QByteArray unnamed = QByteArray::fromHex("04 50 01 14 01 02 03 04");
        // The brackets mark a list without a current item that shows the number as its
        // placeholder. The other cells are plain numbers.
        const QStringList asRead = {"[80]", "1", "20", "1", "2", "3", "4"};
        // Input 1 is 00, On is 01 and command 4 is 03. The type 50 goes back as read, with the new
        // subnet 7 behind it.
        QTest::newRow("input: SubID retyped")
            << input << 2 << QList<QByteArray>{unnamed} << asRead << QStringList{"0:2=7"} << 0xD21E
            << QStringList{"00 01 03 50 07 14 01 02 03 04"} << QStringList{"80", "7", "20", "1", "2", "3", "4"};
        QTest::newRow("input: Prm1 typed")
            << input << 2 << QList<QByteArray>{unnamed} << asRead << QStringList{"0:4=5"} << 0xD21E
            << QStringList{"00 01 03 50 01 14 05 02 03 04"} << QStringList{"80", "1", "20", "5", "2", "3", "4"};
        QTest::newRow("input: Prm4 typed")
            << input << 2 << QList<QByteArray>{unnamed} << asRead << QStringList{"0:7=9"} << 0xD21E
            << QStringList{"00 01 03 50 01 14 01 02 03 09"} << QStringList{"80", "1", "20", "1", "2", "3", "9"};
        // Picked, the type is the user's: the device stores the invalid
        // switch of type 0x0076 under 3, and the editors' numbers go.
        QTest::newRow("input: Invalid Switch picked")
            << input << 2 << QList<QByteArray>{unnamed} << asRead << QStringList{"0:1=Invalid Switch"} << 0xD21E
            << QStringList{"00 01 03 03 01 14 01 02 00 00"}
            << QStringList{"Invalid Switch", "1", "20", "1", "2", "N/A", "N/A"};
        QTest::newRow("motion: SubID retyped")
            << motion << 2 << QList<QByteArray>{unnamed} << asRead << QStringList{"0:2=7"} << 0xD80A
            << QStringList{"00 01 03 07 14 01 02 03 04 50"} << QStringList{"80", "7", "20", "1", "2", "3", "4"};
        const QByteArray general = QByteArray::fromHex("01 c8 01 14 01 02 03 04");
        const QByteArray light = QByteArray::fromHex("02 59 01 05 03 64 00 05");
        QTest::newRow("keys: SubID retyped")
            << bus << 1 << QList<QByteArray>{general} << QStringList{"[200]", "1", "20", "1", "2", "3", "4"}
            << QStringList{"0:2=7"} << 0xE416 << QStringList{"00 00 c8 07 14 01 02 03 04"}
            << QStringList{"200", "7", "20", "1", "2", "3", "4"};
        // The edit is made in the second row and copied into the first. The first row is then
        // written too, and its unknown type c8 survives the copy.
        QTest::newRow("keys: SubID copied from another row")
            << bus << 1 << QList<QByteArray>{general, light} << QStringList{"[200]", "1", "20", "1", "2", "3", "4"}
            << QStringList{"sync", "1:2=7"} << 0xE416
            << QStringList{"00 00 c8 07 14 01 02 03 04", "00 01 59 07 05 03 64 00 05"}
            << QStringList{"200", "7", "20", "1", "2", "3", "4"};
        // In the general numbering the invalid switch is 00, unlike the 03 of the input case
        // above. The parameters 1 and 2 stay, while 3 and 4 have no editor for this type and
        // become 0.
        QTest::newRow("keys: Invalid Switch picked")
            << bus << 1 << QList<QByteArray>{general} << QStringList{"[200]", "1", "20", "1", "2", "3", "4"}
            << QStringList{"0:1=Invalid Switch"} << 0xE416 << QStringList{"00 00 00 01 14 01 02 00 00"}
            << QStringList{"Invalid Switch", "1", "20", "1", "2", "N/A", "N/A"};
        // Off is 0 and On 255: status 7 is said as read and goes as read.
        const QByteArray universal = QByteArray::fromHex("01 58 01 05 07 07 00 00");
        const QStringList status7 = {"Universal Switch", "1", "5", "7", "[7]", "0", "N/A"};
        QTest::newRow("universal status 7: SubID retyped")
            << bus << 1 << QList<QByteArray>{universal} << status7 << QStringList{"0:2=7"} << 0xE416
            << QStringList{"00 00 58 07 05 07 07 00 00"}
            << QStringList{"Universal Switch", "7", "5", "7(Switch NO.)", "7(Switch Status)", "0(Second)", "N/A"};
        // Picking On replaces the 07 by the code ff, and from then on the cell shows the word
        // instead of the number.
        QTest::newRow("universal status 7: On picked")
            << bus << 1 << QList<QByteArray>{universal} << status7 << QStringList{"0:5=On"} << 0xE416
            << QStringList{"00 00 58 01 05 07 ff 00 00"}
            << QStringList{"Universal Switch", "1", "5", "7(Switch NO.)", "On(Switch Status)", "0(Second)", "N/A"};
    }

    void typeNoItemNames()
    {
        QFETCH(QString, dialog);
        QFETCH(int, policy);
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, editors);
        QFETCH(QStringList, steps);
        QFETCH(int, operation);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, shown);
        ThreadTableWidget page(0, 8);
        for (const QByteArray &read : reads)
            appendAsRead(&page, policy, read);
        auto d = makeDialog(dialog, 0x0076, 1.11f);
        d->srcTable = &page;
        d->initDevice();
        MultiListCtrl *t = d->table();
        d->commandTableWidgetItemClicked(t->item(0, 0));
        QStringList opened;
        for (int column = 1; column <= 7; ++column) {
            QWidget *editor = t->cellWidget(0, column);
            // An index below 0 means that no item is current. The placeholder is then what the
            // user sees, and the brackets keep it apart from an item with the same text.
            if (auto *combo = qobject_cast<QComboBox *>(editor))
                opened << (combo->currentIndex() < 0 ? QLatin1Char('[') + combo->placeholderText() + QLatin1Char(']')
                                                     : combo->currentText());
            else if (auto *line = qobject_cast<QLineEdit *>(editor))
                opened << line->text();
            else
                opened << (t->item(0, column) ? t->item(0, column)->text() : QString());
        }
        QCOMPARE(opened, editors);
        for (const QString &step : steps) {
            // This step ticks the box and has no row to open. It has to come before the edit it is
            // meant to copy.
            if (step == QLatin1String("sync")) {
                d->checkBoxSyncSubnet->setChecked(true);
                continue;
            }
            const int row = step.section(QLatin1Char(':'), 0, 0).toInt();
            const QString edit = step.section(QLatin1Char(':'), 1);
            // Clicking a row moves the editors there, so a step can go to a row other than the one
            // opened for the comparison above.
            d->commandTableWidgetItemClicked(t->item(row, 0));
            QVERIFY2(userEdit(t, row, edit.section(QLatin1Char('='), 0, 0).toInt(), edit.section(QLatin1Char('='), 1)),
                     qPrintable(step));
        }
        QSignalSpy said(d.get(), &MyDialog::signalsMessage);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(::sent(device, quint16(operation)), sent);
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(rowOf(t, 0).mid(1), shown);
    }

    // Config over the command the control loaded from the row (a scene of
    // 1-14 the project has none of): untouched it changes nothing and marks
    // nothing, so the Save has nothing to send; after the user's pick in
    // the control it takes its command into the row, which then goes out.
    void configOverTheRow_data()
    {
        QTest::addColumn<bool>("touched");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("untouched") << false << QStringList() << QStringList{"The data has not been changed!"};
        // The record has the same bytes as the row read, since the pick did not alter a value. It
        // is sent because the user touched the control.
        QTest::newRow("the number picked") << true << QStringList{"00 00 55 01 0e 03 09 00 00"}
                                           << QStringList{"Success!", "Success!"};
    }

    void configOverTheRow()
    {
        QFETCH(bool, touched);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, said);
        ThreadTableWidget page(0, 8);
        appendAsRead(&page, 1, QByteArray::fromHex("01 55 01 0e 03 09 00 00"));
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=0 length=9 offset=-1 op=0xE416 status=1"), 600, 1.0f);
        d->srcTable = &page;
        d->initDevice();
        QSignalSpy told(d.get(), &MyDialog::signalsMessage);
        EasyCommandCtrl *control = d->easyCommandCtrl;
        QCOMPARE(control->comboBoxCommandNo->currentText(), QStringLiteral("1"));
        // The item that is already current is picked again. That marks the control as used by the
        // user and leaves its command as it is, so the mark is the one difference between the two
        // cases.
        if (touched)
            PageFixture::pick(control->comboBoxCommandNo, control->comboBoxCommandNo->currentIndex());
        QTest::mouseClick(control->pushButtonConfig, Qt::LeftButton);
        d->pushButtonOk_clicked();
        QVERIFY(waitIdle(d.get()));
        QCOMPARE(::sent(device, 0xE416), sent);
        QCOMPARE(messages(told), said);
    }

    void cellEditing()
    {
        auto table = sourceTable({lighting,
                                  {"2", "Single Channel Lighting", "1", "21", "6(Channel NO.)", "10(Intensity %)",
                                   "0:1(Running Time(mm:ss))", "N/A"},
                                  {"3", "Scene Switch", "1", "22", "1(Area NO.)", "1(Scene NO.)", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("EditFunctionDlg key=1 length=10"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        MultiListCtrl *t = d->table();
        QCOMPARE(rowOf(t, 2), rowOf(table.get(), 2));
        // No row is open before the first click, which is shown as -1.
        QCOMPARE(d->editedRow(), -1);

        d->commandTableWidgetItemClicked(t->item(0, 0));
        QVERIFY(qobject_cast<QComboBox *>(t->cellWidget(0, 1)));
        QVERIFY(qobject_cast<ScrollBar *>(t->cellWidget(0, 5)));
        // Opening a row creates its editors and sets their values. None of that may count as an
        // edit, or each row looked at would be written.
        QVERIFY(!d->isChanged());   // opening editors is no edit

        // The intensity goes to the other rows of the same type only.
        d->checkBoxSyncIntensity->setChecked(true);
        // The second row is lighting as well and takes the 40. The third is a scene, whose same
        // column is a scene number and must not be overwritten.
        qobject_cast<ScrollBar *>(t->cellWidget(0, 5))->setValue(40);
        QCOMPARE(t->item(1, 5)->text(), QStringLiteral("40(Intensity %)"));
        QCOMPARE(t->item(2, 5)->text(), QStringLiteral("1(Scene NO.)"));
        QVERIFY(d->isChanged());

        // A new type rebuilds the parameters; the other rows take the name,
        // their parameter cells shown as the new type names what they send.
        d->checkBoxSyncType->setChecked(true);
        auto *type = qobject_cast<QComboBox *>(t->cellWidget(0, 1));
        // Picking the type replaces the editors of the parameters, so the slider used above is
        // gone and the cell has a list afterwards.
        PageFixture::pick(type, type->findText(QStringLiteral("Curtain Switch")));
        QVERIFY(qobject_cast<QComboBox *>(t->cellWidget(0, 5)));
        QCOMPARE(t->item(0, 6)->text(), QStringLiteral("N/A"));
        QCOMPARE(t->item(2, 1)->text(), QStringLiteral("Curtain Switch"));
        // The scene row keeps its first number as the switch number. Its scene number is no
        // curtain status, so the cell shows Stop.
        QCOMPARE(rowOf(t, 2).mid(4), (QStringList{"1(Switch NO.)", "Stop(Switch Status)", "N/A", "N/A"}));

        // Another row: the first row's editors are committed with their hints.
        d->commandTableWidgetItemClicked(t->item(2, 0));
        QCOMPARE(d->editedRow(), 2);
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Curtain Switch"));
        QCOMPARE(t->item(0, 5)->text(), QStringLiteral("Stop(Switch Status)"));
        QVERIFY(!t->cellWidget(0, 1));

        // A Modbus type names the addresses when they are written back.
        type = qobject_cast<QComboBox *>(t->cellWidget(2, 1));
        PageFixture::pick(type, type->findText(QStringLiteral("Modbus Coil")));
        // The hints of the addresses are written when the row's editors close, so another row has
        // to be clicked before the texts can be compared.
        d->commandTableWidgetItemClicked(t->item(1, 0));
        QCOMPARE(t->item(2, 2)->text(), QStringLiteral("1(IPPort DevID)"));
        QCOMPARE(t->item(2, 3)->text(), QStringLiteral("22(Modbus DevID)"));
    }

    // Closing with unsaved edits asks; Yes saves and stays open, No closes.
    void closePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saves");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }

    void closePrompt()
    {
        QFETCH(int, answer);
        QFETCH(bool, saves);
        UserPrompt::setResponder([answer](const UserPrompt::Request &) {
            UserPrompt::Answer a;
            a.button = QMessageBox::StandardButton(answer);
            return a;
        });
        auto table = sourceTable({{"1", "Scene Switch", "1", "40", "1", "1", "N/A", "N/A"}});
        auto d = makeDialog(QStringLiteral("EditSensorFunctionDlg key=1 length=9 op=0xD98C"), 600, 1.0f);
        d->srcTable = table.get();
        d->initDevice();
        d->show();
        // close() returns true when the dialog agreed to close. With no edit there is nothing to
        // ask, and the dialog can be shown again for the second half.
        QVERIFY(d->close());   // nothing changed: closes without asking
        QVERIFY(UserPrompt::asked().isEmpty());
        d->show();
        d->commandTableWidgetItemClicked(d->table()->item(0, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(d->table()->cellWidget(0, 3)), QStringLiteral("41"));
        // With Yes the close is refused, as the dialog stays open for the save. With No it closes
        // and the edit is dropped.
        QCOMPARE(d->close(), !saves);
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().at(0).title, QStringLiteral("warning"));
        QCOMPARE(UserPrompt::asked().at(0).text, QStringLiteral("The data has been changed,do you want to save it?"));
        // The save started by the question may still be running when close() returns, so the
        // requests are read after it has ended.
        QVERIFY(waitIdle(d.get()));
        // Key 1 is sent as 00 and command 1 as 01, then the target 1-41 (29), area 1, scene 1 and
        // the type 00 at the end.
        QCOMPARE(sent(device, 0xD98C), saves ? QStringList{"00 01 01 29 01 01 00 00 00"} : QStringList());
    }
};

QTEST_MAIN(TestCommandTables)
#include "tst_commandtables.moc"
