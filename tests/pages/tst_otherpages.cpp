// The RF output command page and the door panels against the simulated
// device: the lists read command by command, what a late or missing reply
// does, the editor the rows open, the door panels' gates per type, the
// colour records both ways and "Modify Synchronously".
#include "broadcastsocket.h"
#include "busrequests.h"
#include "commandtabledialogs.h"
#include "doorpanelpage.h"
#include "globals.h"
#include "othertemplate0.h"
#include "othertemplate5.h"
#include "othertemplate2.h"
#include "othertemplate3.h"
#include "editlistctrl.h"
#include "fieldeditor.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

// The same address goes to openLoopbackBus in initTestCase and to each SimDevice built below, so
// the bus under test and the simulated device meet on loopback. Changing it in only one of those
// places would leave the pages asking a device that is not there.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The using-declarations republish members of the page as public ones. Nothing is overridden or
// added, so a Motion runs exactly the code of OtherTemplate5 while a test can set its edits and
// spin boxes directly. Trv and Rf follow the same pattern.
struct Motion : OtherTemplate5
{
    using OtherTemplate5::comboBoxActionType;
    using OtherTemplate5::commands;
    using OtherTemplate5::lineEditObjectFrom;
    using OtherTemplate5::lineEditObjectTo;
    using OtherTemplate5::spinBoxHour;
    using OtherTemplate5::spinBoxMinute;
    using OtherTemplate5::spinBoxSecond;
};

struct Trv : OtherTemplate2
{
    using OtherTemplate2::trvTable;
};

// The information of a TRV channel: sub-command, channel, status, five unused
// bytes, in use, ID, product, version, on/off, set and room temperature, battery.
QByteArray trvInfo(const QByteArray &content)
{
    // Echoing the first two bytes of the request ties the record to the channel asked for. The
    // text fields have fixed widths, 16 bytes filled with 0xFF for the product and 10 filled with
    // zeros for the version, so the page has to strip two kinds of padding. The record is 43 bytes
    // long.
    return content.left(2) + hex("f8 0000000000 02") + hex("41310000") + QByteArray("Valve-7").leftJustified(16, '\xff')
        + QByteArray("V1.0").leftJustified(10, '\0') + hex("02 c8 15 25");
}

struct Rf : OtherTemplate0
{
    using OtherTemplate0::rf;
};

// The protected parts of any door panel.
struct Door : DoorPanelPage
{
    // Naming the member through Door satisfies the access check for protected members, while the
    // resulting pointer has the type of a DoorPanelPage member. It can therefore be applied to any
    // DoorPanelPage, such as the ones from makeDoor that are not Door objects, and no cast is
    // needed. This works only for members declared in DoorPanelPage itself or its bases.
    static Block *bellOf(DoorPanelPage *page) { return page->*(&Door::bell); }
    static QVector<QVector<QLineEdit *>> &fieldsOf(DoorPanelPage *page) { return page->*(&Door::colorFields); }
    static RfCommandGroup &rfOf(DoorPanelPage *page) { return page->*(&Door::rf); }
    static ThreadComboBox *stateOf(DoorPanelPage *page) { return page->*(&Door::stateCombo); }
    static ThreadCheckBox *syncOf(DoorPanelPage *page) { return page->*(&Door::syncBox); }
};

// The number is the one in the class name, and the data rows of the door panel tests carry it in
// their member column. Anything other than 4 or 6 gives an OtherTemplate1, so a new panel class
// needs its own case here or its rows would quietly test the wrong page.
std::unique_ptr<DoorPanelPage> makeDoor(int member)
{
    switch (member) {
    case 4: return std::make_unique<OtherTemplate4>();
    case 6: return std::make_unique<OtherTemplate6>();
    default: return std::make_unique<OtherTemplate1>();
    }
}

// A command reply: a byte the page does not look at, then the record
// (number, type, subnet, device, parameters 1 to 4).
QByteArray commandReply(const QByteArray &request)
{
    // Only the second content byte, the command number, shapes the answer. For command 3 the reply
    // is f8 03 59 01 0d 00 64 00 00, and the device column then shows 13. The list byte is not
    // used, so both lists answer alike and tests tell them apart by the requests sent, not by the
    // rows shown.
    const QByteArray content = contentOf(request);
    return QByteArray(1, char(0xF8)) + content.at(1) + hex("59 01") + char(10 + uchar(content.at(1)))
        + hex("00 64 00 00");
}

// The device is addressed as subnet 1, device 2, the same pair openPage gives the page, so the two
// must change together. Replies set here are defaults: a test that needs a refusal or another
// record sets the opcode again on the device it gets back.
std::unique_ptr<SimDevice> makeDevice(int type, const QByteArray &firmware = QByteArray("Kez V1.00"))
{
    auto device = std::make_unique<SimDevice>(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type));
    device->setReply(0xEFFD, firmware);
    device->setResponder(0xDC2B, commandReply);
    device->setReply(0xA15C, hex("f8 01 05 03"));
    // The state byte selects one of two records of nine colour bytes, three per row. State 0 holds
    // 1 to 9 and any other state holds 10, 20, up to 90, so red of the second row reads 4 or 40. A
    // field thus shows at once which state and which position it was filled from.
    device->setResponder(0xA138, [](const QByteArray &request) {
        const int state = uchar(contentOf(request).at(0));
        return hex("f8") + QByteArray::fromHex(state ? "0a141e28323c46505a" : "010203040506070809");
    });
    return device;
}

// The context is set before the page is shown, and showing it matters to the gate tests: isVisible
// is true for a child widget only when its window is shown as well, so without show every
// visibility check would read false.
void openPage(DevicePage &page, int type)
{
    page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Door"), QStringLiteral("X"), QString());
    page.show();
}

QList<QByteArray> commandsAsked(const SimDevice *device)
{
    return sent(device, 0xDC2B);
}

// Builds the contents expected on 0xDC2B, the list byte followed by the command number, with
// numbers starting at 1. For example listRequests(2, 1, 5) gives 02 01 to 02 05, what a read of
// the second list leaves behind when it stops at its fifth command.
QList<QByteArray> listRequests(int list, int first = 1, int last = 8)
{
    QList<QByteArray> out;
    for (int n = first; n <= last; ++n)
        out << QByteArray(1, char(list)) + char(n);
    return out;
}

// The qualified calls go straight to QTableWidget, whatever ThreadTableWidget declares under the
// same names. The item pointer is used unchecked, so this is only for columns whose cells are
// filled in every row; an empty table gives an empty list.
QStringList column(ThreadTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row)
        texts << table->QTableWidget::item(row, column)->text();
    return texts;
}

// Setting the index from code does not emit activated, which Qt reserves for a choice by the user,
// so it is emitted by hand. The index is set first so that a slot reading the combo sees the new
// choice. Picking the index already held still emits activated, which lets a test ask for the same
// list again.
void pick(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The HVAC unit: protection 120 s, off 3 s, on 30 s (0 in one byte), fan 60 s;
// voltages 11 (no such item), 5, 10; CPH with a byte of its own before the
// time 5; switch n with function n and steps 1 to 4 (switch 3: 4).
std::unique_ptr<SimDevice> makeHvac(const QByteArray &firmware, int type = OtherTemplate3::hvacType)
{
    auto device = std::make_unique<SimDevice>(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type));
    device->setReply(0xEFFD, firmware);
    // The same bytes serve both record layouts. Firmware with a two-byte on delay takes 00 1e and
    // shows 30, while firmware with a one-byte delay takes only the 00 and shows 0. hvacGates
    // relies on that difference to see which layout the page used.
    device->setReply(0xE3F4, hex("00 78 03 00 1e 00 3c"));
    device->setReply(0xE3F8, hex("0b 05 0a"));
    device->setReply(0x2024, hex("24 f8 07 05"));
    // The switch number is the second content byte, behind a leading byte that is not looked at.
    // Switch 2 answers f8 02 02 01 02 03 04 and switch 3 answers f8 03 04 01 02 03 04, so switch 3
    // holds a function value that differs from its own number.
    device->setResponder(0xE3FC, [](const QByteArray &request) {
        const char n = contentOf(request).at(1);
        return hex("f8") + n + char(n == 3 ? 4 : n) + hex("01 02 03 04");
    });
    for (quint16 write : {0xE3F6, 0xE3FA, 0xE3FE})
        device->setReply(write, hex("f8"));
    // Opcode 0x2024 carries both the CPH read, sub-command 0x24, and the CPH save, 0x25, so one
    // fixed reply cannot serve it. The responder looks at the first content byte: a save gets only
    // its acknowledgement, anything else gets the record ending in the time 5.
    device->setResponder(0x2024, [](const QByteArray &request) {
        return uchar(contentOf(request).at(0)) == 0x25 ? hex("25 f8") : hex("24 f8 07 05");
    });
    return device;
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A person picking the item showing text.
void choose(QComboBox *combo, const QString &text)
{
    // findText gives -1 for a text the combo does not hold, so the caller must name an item of the
    // list in force. In hvacGates that list depends on the firmware, which is why the text passed
    // there is picked to match.
    PageFixture::pick(combo, combo->findText(text));
}

} // namespace

// Tests that talk to a device build their own SimDevice and page, with the device declared first
// so that the page is destroyed before it. What can still pass from one test to the next is
// process-wide, such as the clipboard and the list of stray changes in FieldEditor.
class TestOtherPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and a failed check here keeps them from
    // running. That is wanted, since without the loopback bus the device tests could only end in
    // time-outs.
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
    }

    // ---- RF output commands -------------------------------------------------

    void rfLists()
    {
        auto device = makeDevice(0x8064);
        Rf page;
        openPage(page, 0x8064);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(commandsAsked(device.get()), listRequests(1));
        QCOMPARE(column(page.rf.commands().table(), 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(column(page.rf.commands().table(), 3), QStringList({"11", "12", "13", "14", "15", "16", "17", "18"}));
        // Emptying the log between the two reads leaves only what the combo causes. The rows would
        // look the same for both lists, so the requests, 02 01 to 02 08, are the evidence that the
        // second list was read.
        device->clearRequests();
        pick(page.rf.listCombo(), 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(commandsAsked(device.get()), listRequests(2));
    }

    // List 1 read whole, then list 2 with its 5th command silent, short or
    // answered by another device: the read stops there (6 to 8 not asked), says so, and shows none of list 2's first four rows nor
    // list 1's; the editor opens on nothing until list 2 is read whole.
    void aListNotWholeShowsNothing_data()
    {
        // The number selects which fault the test body installs: 0 for silence, 1 for a reply cut
        // short, 3 for a reply from the wrong source. With 0 and 3 no acceptable answer arrives,
        // hence the same time-out text, while a short reply does arrive and is reported as a
        // failure.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure");
        QTest::newRow("silent") << 0 << "Get 5th Command (Time Out)!";
        QTest::newRow("short") << 1 << "Failed To Get 5th Command!";
        QTest::newRow("another device") << 3 << "Get 5th Command (Time Out)!";
    }

    void aListNotWholeShowsNothing()
    {
        QFETCH(int, fault);
        QFETCH(QString, failure);
        auto device = makeDevice(0x8064);
        Rf page;
        openPage(page, 0x8064);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.rf.commands().table()->QTableWidget::rowCount(), 8);
        // Matching the whole content confines the fault to the fifth command of list 2. The first
        // four commands of that list still answer properly, so the test can tell a list cleared on
        // failure from one that never got a row.
        const auto fifthOfList2 = [](const QByteArray &content) { return content == hex("02 05"); };
        if (fault == 0)
            device->setSilentWhen(0xDC2B, fifthOfList2);
        if (fault == 1)
            device->setResponder(0xDC2B, [](const QByteArray &request) {
                // Five bytes of the nine remain, f8 05 59 01 0f. The reply still carries the right
                // command number, so it can be matched to the request, but the parameters are
                // gone.
                const QByteArray reply = commandReply(request);
                return contentOf(request) == hex("02 05") ? reply.left(5) : reply;
            });
        if (fault == 3)
            device->setBehaviourWhen(0xDC2B, SimDevice::Behaviour::WrongSource, fifthOfList2);
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        pick(page.rf.listCombo(), 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{failure});
        QList<QByteArray> asked = commandsAsked(device.get());
        // std::unique drops only neighbouring equal entries, so repeated requests for one command
        // collapse into one. The check is then about which commands were asked and in what order,
        // not about how often the silent one was tried. It also proves that nothing from 02 06
        // onwards was sent.
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        QCOMPARE(asked, listRequests(2, 1, 5));
        QCOMPARE(page.rf.commands().table()->QTableWidget::rowCount(), 0);
        said.clear();
        page.rf.commands().edit(page);
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});

        // All three kinds of fault are undone without asking which one was set, so the recovery
        // below is the same for every data row.
        device->setResponder(0xDC2B, commandReply);
        device->setSilentWhen(0xDC2B, nullptr);
        device->setBehaviourWhen(0xDC2B, SimDevice::Behaviour::Answer, fifthOfList2);
        // The combo may already stand at index 1, where setting it again signals nothing. It is
        // the activated signal emitted by pick that starts this second read.
        pick(page.rf.listCombo(), 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(column(page.rf.commands().table(), 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    }

    void aLateReplyIsNotTheNextCommand()
    {
        auto device = makeDevice(0x8064);
        // Before each answer comes a late one to the command before it.
        device->setSeriesResponder(0xDC2B, [](const QByteArray &request) {
            // The request is copied before it is changed, so the proper answer is still made from
            // the untouched one. Byte 26 of the datagram is the command number, the byte
            // commandReply finds at content position 1. For command 5 the page first receives the
            // record of command 4, with device 14, and then its own with device 15.
            QByteArray late = request;
            late[26] = char(uchar(late.at(26)) - 1);
            return QList<QByteArray>{commandReply(late), commandReply(request)};
        });
        Rf page;
        openPage(page, 0x8064);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // No message may appear: a reply to an earlier command has to be passed over silently,
        // neither taken as the current record nor reported as a failure. The two column checks
        // then show that no row was shifted by one.
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(column(page.rf.commands().table(), 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(column(page.rf.commands().table(), 3), QStringList({"11", "12", "13", "14", "15", "16", "17", "18"}));
    }

    void theEditorGetsTheListShown()
    {
        auto device = makeDevice(0x8064);
        Rf page;
        openPage(page, 0x8064);
        // Before a read there is nothing to edit.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.rf.commands().edit(page);
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        page.refresh();
        QVERIFY(waitIdle(&page));
        pick(page.rf.listCombo(), 1);
        QVERIFY(waitIdle(&page));
        // The starting values all differ from what is expected later. If no editor opens, or the
        // dialog is of another class, they stay as they are and the comparisons fail.
        int key = 0;
        bool broadcast = true, upb = false;
        quint16 write = 0;
        // The double click below opens a modal dialog and does not return until that dialog
        // closes, so the code that inspects it must be queued beforehand. The timer fires inside
        // the dialog's own event loop, copies its settings and rejects it, which lets the emit
        // return. Capturing locals by reference works because they are still in scope then.
        QTimer::singleShot(0, this, [&] {
            if (auto *editor = qobject_cast<EditFunctionDlg *>(QApplication::activeModalWidget())) {
                key = editor->keyNo;
                broadcast = editor->allowBroadcast;
                upb = editor->allowUPB;
                write = editor->writeOpcode;
                editor->reject();
            }
        });
        QTableWidget *table = page.rf.commands().table();
        emit table->itemDoubleClicked(table->item(2, 1));
        // The key passed to the editor is 2 because the second list was picked; the row clicked is
        // the one of command 3.
        QCOMPARE(key, 2);
        QCOMPARE(write, quint16(0xDC2D));
        QVERIFY(!broadcast);
        QVERIFY(upb);
    }

    // ---- door panels --------------------------------------------------------

    void doorPanelGates_data()
    {
        // Two separate gates are covered. The first colour row is absent for types 806A and 8069
        // and present for the others listed. The command lists are absent for 8068 and 806A, while
        // type 245E decides by firmware and gains them between 1.02 and 1.03.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("firstRow");
        QTest::addColumn<bool>("rf");
        QTest::newRow("bell 1.02") << 1 << 0x245E << QByteArray("Kez V1.02") << true << false;
        QTest::newRow("bell 1.03") << 1 << 0x245E << QByteArray("Kez V1.03") << true << true;
        QTest::newRow("8068") << 1 << 0x8068 << QByteArray("Kez V1.00") << true << false;
        QTest::newRow("806A") << 1 << 0x806A << QByteArray("Kez V1.00") << false << false;
        QTest::newRow("8067") << 1 << 0x8067 << QByteArray("Kez V1.00") << true << true;
        QTest::newRow("8069") << 1 << 0x8069 << QByteArray("Kez V1.00") << false << true;
        QTest::newRow("6: 8033") << 6 << 0x8033 << QByteArray("Kez V1.00") << true << true;
        QTest::newRow("4: 80AD") << 4 << 0x80AD << QByteArray("Kez V1.00") << true << true;
    }

    void doorPanelGates()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(bool, firstRow);
        QFETCH(bool, rf);
        auto device = makeDevice(type, firmware);
        std::unique_ptr<DoorPanelPage> made = makeDoor(member);
        DoorPanelPage *page = made.get();
        openPage(*page, type);
        page->refresh();
        QVERIFY(waitIdle(page));
        // Only the first three requests are compared, because panels with command lists go on to
        // ask for these. What follows is checked separately through commandsAsked, with an empty
        // list expected where the gate is closed.
        QCOMPARE(asked(device.get()).mid(0, 3), QStringList({"EFFD", "A15C", "A138"}));
        QCOMPARE(Door::fieldsOf(page).first().first()->isVisible(), firstRow);
        QCOMPARE(Door::rfOf(page).group()->isVisible(), rf);
        QCOMPARE(commandsAsked(device.get()), rf ? listRequests(1) : QList<QByteArray>());
        // The list combo reads a list only where there are lists.
        device->clearRequests();
        // On panels without lists the combo is hidden, yet a signal from it still reaches the
        // page's handler. Hiding alone is therefore not enough: the handler itself must refrain
        // from reading.
        pick(Door::rfOf(page).listCombo(), 1);
        QVERIFY(waitIdle(page));
        QCOMPARE(commandsAsked(device.get()), rf ? listRequests(2) : QList<QByteArray>());
    }

    void doorPanelColours_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("saved");
        // State On: the reply's bytes 1 on, with R of the second row typed as "abc".
        QTest::newRow("three rows") << 1 << 0x8067 << hex("01 0a141e 00323c 46505a");
        // This panel has two colour rows. The simulated device still answers with nine colour
        // bytes, but the save holds just the state byte and six colour bytes, so the third group,
        // 46505a, must not go out.
        QTest::newRow("two rows") << 4 << 0x80AD << hex("01 0a141e 00323c");
    }

    void doorPanelColours()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, saved);
        auto device = makeDevice(type);
        std::unique_ptr<DoorPanelPage> made = makeDoor(member);
        DoorPanelPage *page = made.get();
        openPage(*page, type);
        QSignalSpy said(page, &MyDialog::signalsMessage);
        // Nothing is saved before it was read.
        PageFixture::button(page, QStringLiteral("LED Color"))->click();
        PageFixture::button(page, QStringLiteral("Bell Object ID"))->click();
        QCOMPARE(messages(said), QStringList({DevicePage::notReadYet, DevicePage::notReadYet}));
        page->refresh();
        QVERIFY(waitIdle(page));
        // The first read asks for state 0, which is why red of the second row is 4 here and
        // becomes 40 only after the state combo is switched.
        QCOMPARE(sent(device.get(), 0xA138), QList<QByteArray>{hex("00")});
        QCOMPARE(Door::fieldsOf(page).at(1).at(0)->text(), QStringLiteral("4"));
        device->clearRequests();
        // The box is ticked so that the change of state can be seen to untick it. If it stayed
        // ticked, the text typed into the second row further down would spread to the other rows
        // and the saved record would no longer match.
        Door::syncOf(page)->click();
        pick(Door::stateOf(page), 1);
        QVERIFY(waitIdle(page));
        QVERIFY(!Door::syncOf(page)->isChecked());
        QCOMPARE(sent(device.get(), 0xA138), QList<QByteArray>{hex("01")});
        QCOMPARE(Door::fieldsOf(page).at(1).at(0)->text(), QStringLiteral("40"));
        // Text that is no number counts as 0 when saved, so the byte 28 read for this field goes
        // out as 00 while its neighbours 32 and 3c go back unchanged.
        PageFixture::typeInto(Door::fieldsOf(page)[1][0], QStringLiteral("abc"));
        said.clear();
        PageFixture::button(page, QStringLiteral("LED Color"))->click();
        QVERIFY(waitIdle(page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device.get(), 0xA136), QList<QByteArray>{saved});
        // Over 255 is 255; synchronously one row's edit goes to every row, once.
        PageFixture::typeInto(Door::fieldsOf(page)[0][2], QStringLiteral("300"));
        QCOMPARE(Door::fieldsOf(page).at(0).at(2)->text(), QStringLiteral("255"));
        // From here an edit in one row is meant to reach the others, so this has to come after the
        // save that checks the rows one by one.
        Door::syncOf(page)->setChecked(true);
        PageFixture::typeInto(Door::fieldsOf(page)[1][0], QStringLiteral("10"));
        for (const QVector<QLineEdit *> &row : Door::fieldsOf(page))
            QCOMPARE(row.at(0)->text(), QStringLiteral("10"));
        // The copy covers the whole row and not just the field typed into. With three rows the
        // last green value was 80 and must now be 50, that of the second row. With two rows the
        // last row is the second row, so there the comparison holds by itself.
        QCOMPARE(Door::fieldsOf(page).last().at(1)->text(), Door::fieldsOf(page).at(1).at(1)->text());
    }

    void aRefusedBellReadStopsTheChain()
    {
        auto device = makeDevice(0x8067);
        // This replaces the good bell reply from makeDevice with a refusal. The bell read comes
        // second in the chain, so the colours on 0xA138 and the commands on 0xDC2B must not be
        // asked afterwards, although this type has both.
        device->setReply(0xA15C, hex("f5"));
        OtherTemplate1 page;
        openPage(page, 0x8067);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Bell Object ID!"});
        QCOMPARE(asked(device.get()), QStringList({"EFFD", "A15C"}));
    }

    // ---- motion sensor ------------------------------------------------------

    void motionSensor()
    {
        // Each delay has one opcode to read it and one to save it: 0xD824 and 0xD822 for the
        // report delay, 0xD818 and 0xD80C for the action delay. The 0xD80C save is set to be
        // refused here, so the test sees one accepted and one failed save side by side.
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 133);
        device.setReply(0xEFFD, QByteArray("Kez V1.00"));
        device.setReply(0xD824, hex("0f a0"));   // 4000 s
        device.setReply(0xD818, hex("ff ff"));   // 65535 s
        device.setReply(0xD80C, hex("f5"));
        // Echoing the first three content bytes lets the page match a reply to the command and
        // action type it asked for. The remaining bytes are the same for all commands, so the rows
        // differ only by number.
        device.setResponder(0xD814, [](const QByteArray &request) {
            return contentOf(request).left(3) + hex("01 09 01 02 03 04 05");
        });
        Motion page;
        openPage(page, 133);
        // A range of 3 to 3 asks for a single command. The edits count from 1 and the request from
        // 0, so the content is 00 00 02, with the action type in the middle byte, and the table
        // shows the number as 3 again.
        page.lineEditObjectFrom->setText(QStringLiteral("3"));
        page.lineEditObjectTo->setText(QStringLiteral("3"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(&device), QStringList({"EFFD", "D824", "D818", "D814"}));
        QCOMPARE(sent(&device, 0xD814), QList<QByteArray>{hex("00 00 02")});
        QCOMPARE(column(page.commands.table(), 0), QStringList{"3"});
        QCOMPARE(PageFixture::edits(&page, QStringLiteral("Report Time Delay")).value(0)->text(), QStringLiteral("4000"));
        // 65535 s is 18:12:15, past the hours' 17: shown as read.
        QCOMPARE(QStringList({page.spinBoxHour->text(), page.spinBoxMinute->text(), page.spinBoxSecond->text()}),
                 QStringList({"18", "12", "15"}));
        // "Motion" chosen: nothing is saved.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::button(&page, QStringLiteral("Report Time Delay"))->click();
        QCOMPARE(messages(said), QStringList{"Please select motionless action type!"});
        QCOMPARE(sent(&device, 0xD822).size(), 0);
        // "Motionless": the list of that action type, and both delays saved.
        device.clearRequests();
        // Choosing the second action type reads its list at once; the middle byte of the request
        // turns from 00 to 01 while the range stays as it was.
        pick(page.comboBoxActionType, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(&device, 0xD814), QList<QByteArray>{hex("00 01 02")});
        said.clear();
        PageFixture::button(&page, QStringLiteral("Report Time Delay"))->click();
        QVERIFY(waitIdle(&page));
        PageFixture::button(&page, QStringLiteral("Action Time Delay"))->click();
        QVERIFY(waitIdle(&page));
        // The untouched delay goes back as read, also beyond what the edit shows.
        QCOMPARE(sent(&device, 0xD822), QList<QByteArray>{hex("0f a0")});
        // (The action delay, shown as read, 18:12:15, went out as that.)
        QCOMPARE(sent(&device, 0xD80C), QList<QByteArray>{hex("ff ff")});
        // One message per button, in the order pressed. The failed action save follows from the f5
        // reply and must not affect the report delay saved just before it.
        QCOMPARE(messages(said), QStringList({"Success!", "Failed To Save Action Time Delay!"}));
        // Stepped up and back, the delay is the user's: the first step put it
        // at 17:59:59, the largest the boxes hold, so 17:59:58 (64798 s) goes.
        device.clearRequests();
        PageFixture::step(page.spinBoxSecond, 1);
        PageFixture::step(page.spinBoxSecond, -1);
        PageFixture::button(&page, QStringLiteral("Action Time Delay"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(&device, 0xD80C), QList<QByteArray>{hex("fd 1e")});
        // The editor gets the action type of the rows shown.
        int action = -1;
        // As with the command editor, the modal dialog blocks the emit below, so the look inside
        // it is queued first. Starting action at -1 keeps a dialog that never opened from passing
        // for either action type.
        QTimer::singleShot(0, this, [&] {
            if (auto *editor = qobject_cast<EditPIRCommandDlg *>(QApplication::activeModalWidget())) {
                action = editor->actionType;
                editor->reject();
            }
        });
        emit page.commands.table()->itemDoubleClicked(page.commands.table()->QTableWidget::item(0, 1));
        QCOMPARE(action, 1);
    }

    // The action delay read past 17:59:59 (the hours stop at 17) is shown
    // as read and an untouched Save sends its bytes; a key or wheel turn on
    // any of its boxes, at an end too, puts it at the nearest time the
    // boxes hold before it acts, and what they then show goes.
    void motionActionDelayPastTheHours_data()
    {
        QTest::addColumn<QByteArray>("held");    // 0xD818's reply
        QTest::addColumn<int>("box");            // 0 hours, 1 minutes, 2 seconds
        QTest::addColumn<int>("key");            // -1 none, 0 a wheel turn up
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");   // 0xD80C's content
        // Qt key codes are not zero, so 0 is free to mean the wheel and -1 to mean that no box is
        // touched. The body passes any value from 0 upwards to pressSpin.
        const int none = -1;
        const int wheel = 0;
        // 65535 is 18 * 3600 + 12 * 60 + 15, hence 18:12:15. The largest time the boxes hold,
        // 17:59:59, is 64799 seconds or fd 1f, which is why that pair comes back in the rows where
        // a key or the wheel acts.
        QTest::newRow("untouched, 65535 s") << hex("ff ff") << 0 << none << "18:12:15" << hex("ff ff");
        // 64800 seconds is the first value out of reach, one past 17:59:59. The expected text is
        // made by joining what the three boxes show, so zeros appear without padding, as 18:0:0.
        QTest::newRow("untouched, 64800 s") << hex("fd 20") << 0 << none << "18:0:0" << hex("fd 20");
        QTest::newRow("Tab across the hours") << hex("ff ff") << 0 << int(Qt::Key_Tab) << "18:12:15" << hex("ff ff");
        QTest::newRow("Up on the hours at 17") << hex("ff ff") << 0 << int(Qt::Key_Up) << "17:59:59" << hex("fd 1f");
        QTest::newRow("PageUp on the minutes") << hex("ff ff") << 1 << int(Qt::Key_PageUp) << "17:59:59"
                                               << hex("fd 1f");
        QTest::newRow("wheel up on the seconds") << hex("ff ff") << 2 << wheel << "17:59:59" << hex("fd 1f");
        // A step that brings the delay back lands it on the nearest held.
        QTest::newRow("Down on the seconds") << hex("ff ff") << 2 << int(Qt::Key_Down) << "17:59:59" << hex("fd 1f");
        // An hour down from 18:0:0 would be 17:0:0, but the expected time is 17:59:59. Coming back
        // into range is all that this key press does, and the minutes and seconds move to 59 with
        // it.
        QTest::newRow("Down on the hours, 64800 s") << hex("fd 20") << 0 << int(Qt::Key_Down) << "17:59:59"
                                                    << hex("fd 1f");
        // The counter-case: 17:59:58 lies within the range, so the key acts as an ordinary step of
        // one second and no correction comes first.
        QTest::newRow("in reach, Up on the seconds") << hex("fd 1e") << 2 << int(Qt::Key_Up) << "17:59:59"
                                                     << hex("fd 1f");
    }

    void motionActionDelayPastTheHours()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(QString, shown);
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 133);
        device.setReply(0xEFFD, QByteArray("Kez V1.00"));
        device.setReply(0xD824, hex("00 0a"));
        device.setReply(0xD818, held);
        device.setReply(0xD80C, hex("f8"));
        device.setResponder(0xD814, [](const QByteArray &request) {
            return contentOf(request).left(3) + hex("01 09 01 02 03 04 05");
        });
        Motion page;
        openPage(page, 133);
        page.lineEditObjectTo->setText(QStringLiteral("1"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The action delay can be saved only with the second action type chosen; motionSensor
        // shows the save turned down under the first. The list read this starts has to finish
        // before any box is touched.
        pick(page.comboBoxActionType, 1);
        QVERIFY(waitIdle(&page));
        // The order matches the box column of the data, 0 for hours, 1 for minutes and 2 for
        // seconds, and it is also the order in which the texts are joined.
        const QList<QSpinBox *> boxes{page.spinBoxHour, page.spinBoxMinute, page.spinBoxSecond};
        if (key >= 0)
            PageFixture::pressSpin(boxes.at(box), Qt::Key(key));
        const auto texts = [&boxes] {
            QStringList out;
            for (QSpinBox *part : boxes)
                out << part->text();
            return out.join(QLatin1Char(':'));
        };
        QCOMPARE(texts(), shown);
        device.clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::button(&page, QStringLiteral("Action Time Delay"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // QTEST compares with the saved column of the current data row. value(0) gives an empty
        // array when nothing was sent, so a missing save shows as a mismatch instead of an access
        // past the end of the list.
        QTEST(sent(&device, 0xD80C).value(0), "saved");
        // After the Save the boxes still show what went, and a second
        // untouched Save sends it again.
        QCOMPARE(texts(), shown);
        // The check below looks at the first request in the log. Without clearing it, the bytes of
        // the first save would be found again and a second save that sent nothing would go
        // unnoticed.
        device.clearRequests();
        PageFixture::button(&page, QStringLiteral("Action Time Delay"))->click();
        QVERIFY(waitIdle(&page));
        QTEST(sent(&device, 0xD80C).value(0), "saved");
    }

    void motionRange_data()
    {
        // The rules behind the rows: both ends are held between 1 and 99, text that is no number
        // or empty becomes 1, and a start above the end is lowered to the end. For 7 and 4 that
        // gives 4 and 4; the end is not raised.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("toAfter");
        QTest::newRow("over 99") << "3" << "120" << "3" << "99";
        QTest::newRow("empty") << "" << "4" << "1" << "4";
        QTest::newRow("zero") << "0" << "2" << "1" << "2";
        QTest::newRow("from above to") << "7" << "4" << "4" << "4";
        QTest::newRow("no number") << "x" << "y" << "1" << "1";
    }

    void motionRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fromAfter);
        QFETCH(QString, toAfter);
        // No device, context or read is needed, since correcting the range is done by the form
        // alone.
        Motion page;
        page.lineEditObjectFrom->setText(from);
        page.lineEditObjectTo->setText(to);
        // Setting text from code does not emit editingFinished, so it is emitted by hand. It comes
        // from the second edit only, yet both edits must be corrected, because the rule that
        // orders them needs both values.
        emit page.lineEditObjectTo->editingFinished();
        QCOMPARE(page.lineEditObjectFrom->text(), fromAfter);
        QCOMPARE(page.lineEditObjectTo->text(), toAfter);
    }

    // ---- TRV gateway ----------------------------------------------------

    void trvGateway()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 0x8062);
        device.setReply(0xEFFD, QByteArray("Kez V1.00"));
        // A comment reply is the channel index followed by 20 bytes. Channel index 1 answers with
        // 0xFF throughout, the form the page must show as an empty comment, and the others hold
        // Room 1, Room 3 and so on, filled up with zeros. The index counts from 0 while the text
        // counts from 1.
        device.setResponder(0xA13C, [](const QByteArray &request) {
            const int index = uchar(contentOf(request).at(0));
            return contentOf(request).left(1)
                + (index == 1 ? QByteArray(20, '\xff') : QStringLiteral("Room %1").arg(index + 1).toUtf8().leftJustified(20, '\0'));
        });
        // The sub-command decides the shape of the answer. 0x6F asks for the information of a
        // channel and gets the full record, while others, such as the delete 0x6E, get their two
        // bytes echoed with f8 behind them.
        device.setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return uchar(content.at(0)) == 0x6F ? trvInfo(content) : content.left(2) + char(0xF8);
        });
        device.setReply(0xA13A, hex("f8"));
        Trv page;
        openPage(page, 0x8062);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Nothing to act on before a read.
        for (const char *text : {"Save Comment", "Delete", "Reset TRV Gateway", "Refresh All TRV Devices"})
            PageFixture::button(&page, text == QByteArray("Save Comment") || text == QByteArray("Delete")
                                           ? QStringLiteral("TRV Channels") : QStringLiteral("TRV Gateway"),
                                QString::fromLatin1(text))->click();
        QCOMPARE(messages(said), QStringList({DevicePage::notReadYet, DevicePage::notReadYet, DevicePage::notReadYet, DevicePage::notReadYet}));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.trvTable->QTableWidget::rowCount(), 16);
        QStringList row;
        for (int column = 0; column < 10; ++column)
            row << page.trvTable->QTableWidget::item(0, column)->text();
        // This traces the record of trvInfo: 41 31 shows as A1, both paddings are gone, c8 is 200,
        // 15 is 21, and the battery byte 25, 37 in decimal, shows as 3.7. The value 02 shows as No
        // in the in-use column and as On in the on/off column.
        QCOMPARE(row, QStringList({"1", "Room 1", "No", "A1", "Valve-7", "V1.0", "On", "200", "21", "3.7"}));
        QCOMPARE(page.trvTable->QTableWidget::item(1, 1)->text(), QString());
        // Only the comments the user typed go, in 20 bytes (one typed back to
        // what it showed as the code of its text); a failure stops the save and the
        // next save sends what is still unsent. A cell set by code is no edit.
        said.clear();
        // The text is pasted from the clipboard, so letters outside ASCII enter the editor like
        // any others. Return commits the edit, and the final wait makes sure the editor has closed
        // before the next cell is opened. A failed check inside the lambda leaves only the lambda,
        // not the test.
        const auto typeCell = [&page](int row, const QString &text) {
            QLineEdit *editor = PageFixture::openCellEditor(page.trvTable, row, 1);
            QVERIFY(editor);
            editor->selectAll();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!page.trvTable->cellWidget(row, 1));
        };
        // The three umlauts take two bytes each in UTF-8. Eight bytes for the first word and its
        // space, six for the umlauts and one for the next space make 15, so just five of the nine
        // digits fit into the 20 bytes.
        typeCell(0, QStringLiteral("Bedroom ÄÖÜ 123456789"));
        typeCell(2, QStringLiteral("Hall"));
        typeCell(3, QStringLiteral("Room 4"));
        page.trvTable->QTableWidget::item(4, 1)->setText(QStringLiteral("Set by code"));
        device.setReply(0xA13A, hex("f5"));
        // Channel index 0 is accepted and the rest are refused. The save therefore gets past the
        // first comment, fails at index 2, reported as the 3rd, and must not go on to index 3.
        device.setResponder(0xA13A, [](const QByteArray &request) {
            return QByteArray(1, char(contentOf(request).at(0) == 0 ? 0xF8 : 0xF5));
        });
        PageFixture::button(&page, QStringLiteral("TRV Channels"), QStringLiteral("Save Comment"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Save 3th Comment!"});
        QCOMPARE(sent(&device, 0xA13A),
                 QList<QByteArray>({QByteArray(1, '\0') + QStringLiteral("Bedroom ÄÖÜ 12345").toUtf8(),
                                    hex("02") + QByteArray("Hall").leftJustified(20, '\0')}));
        device.clearRequests();
        device.setReply(0xA13A, hex("f8"));
        device.setResponder(0xA13A, [](const QByteArray &) { return hex("f8"); });
        PageFixture::button(&page, QStringLiteral("TRV Channels"), QStringLiteral("Save Comment"))->click();
        QVERIFY(waitIdle(&page));
        // Index 0 was accepted the first time and is not sent again. The comment typed back to
        // Room 4 still counts as an edit and goes out, whereas the cell at index 4, changed
        // through setText, does not appear.
        QCOMPARE(sent(&device, 0xA13A), QList<QByteArray>({hex("02") + QByteArray("Hall").leftJustified(20, '\0'),
                                                           hex("03") + QByteArray("Room 4").leftJustified(20, '\0')}));
        // Delete: a row must be chosen; the row stays with new information.
        said.clear();
        page.trvTable->clearSelection();
        PageFixture::button(&page, QStringLiteral("TRV Channels"), QStringLiteral("Delete"))->click();
        QCOMPARE(messages(said), QStringList{"Please select the item you want to delete!"});
        device.clearRequests();
        // Selecting row 4 addresses channel index 4. The delete, 6e 04, is followed by a fresh
        // read of the same channel, 6f 04, and the row keeps its number 5.
        page.trvTable->selectRow(4);
        PageFixture::button(&page, QStringLiteral("TRV Channels"), QStringLiteral("Delete"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(&device, 0x2024), QList<QByteArray>({hex("6e 04"), hex("6f 04")}));
        QCOMPARE(page.trvTable->QTableWidget::item(4, 0)->text(), QStringLiteral("5"));
    }

    // A comment read with bytes past its end ("Pump", 0, "xyz"), renamed and
    // saved, then typed back: the second Save sends the code of "Pump", as
    // one from a fresh window over what the first left does, not the bytes
    // the window read before its first Save; an untouched Save sends nothing.
    void trvCommentTypedBackAfterASave()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 0x8062);
        device.setReply(0xEFFD, QByteArray("Kez V1.00"));
        // The comment is put together in pieces because a QByteArray made from one plain literal
        // would end at the first zero byte. The parts add up to the 20 bytes of the field: 4, 1, 3
        // and 12.
        QByteArray held = QByteArray("Pump") + '\0' + QByteArray("xyz") + QByteArray(12, '\0');
        device.setResponder(0xA13C, [&held](const QByteArray &request) {
            const int index = uchar(contentOf(request).at(0));
            return contentOf(request).left(1) + (index == 0 ? held : QByteArray(20, '\0'));
        });
        // Both responders share held by reference, so a saved comment is what the next read
        // returns. Only channel index 0 has this memory, and mid(1) drops the index byte in front
        // of the 20 bytes of text.
        device.setResponder(0xA13A, [&held](const QByteArray &request) {
            if (contentOf(request).at(0) == 0)
                held = contentOf(request).mid(1);
            return hex("f8");
        });
        device.setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return uchar(content.at(0)) == 0x6F ? trvInfo(content) : content.left(2) + char(0xF8);
        });
        const auto typeCell = [](Trv &page, const QString &text) {
            QVERIFY(PageFixture::retypeCell(page.trvTable, 0, 1, text));
        };
        const auto save = [](Trv &page) {
            PageFixture::button(&page, QStringLiteral("TRV Channels"), QStringLiteral("Save Comment"))->click();
            return waitIdle(&page);
        };
        const QByteArray pump = hex("00") + QByteArray("Pump").leftJustified(20, '\0');
        const QByteArray tank = hex("00") + QByteArray("Tank").leftJustified(20, '\0');
        {
            Trv page;
            openPage(page, 0x8062);
            QSignalSpy said(&page, &MyDialog::signalsMessage);
            page.refresh();
            QVERIFY(waitIdle(&page));
            QCOMPARE(page.trvTable->QTableWidget::item(0, 1)->text(), QStringLiteral("Pump"));
            typeCell(page, QStringLiteral("Tank"));
            QVERIFY(save(page));
            typeCell(page, QStringLiteral("Pump"));
            QVERIFY(save(page));
            // The third save follows without an edit in between. It must send nothing, which the
            // two entries in the request log and the third message confirm together.
            QVERIFY(save(page));
            QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "The data has not been changed!"}));
            QCOMPARE(sent(&device, 0xA13A), (QList<QByteArray>{tank, pump}));
        }
        // A fresh window over the channel as the first Save left it.
        held = tank.mid(1);
        device.clearRequests();
        // This second page never read the original bytes behind the zero. That its save equals the
        // last one of the first page shows that what goes out depends on the typed text alone and
        // not on the history of the window.
        Trv fresh;
        openPage(fresh, 0x8062);
        fresh.refresh();
        QVERIFY(waitIdle(&fresh));
        typeCell(fresh, QStringLiteral("Pump"));
        QVERIFY(save(fresh));
        QCOMPARE(sent(&device, 0xA13A), QList<QByteArray>{pump});
    }

    // A comment read with bytes past its end ("Pump", 0, "xyz", zeros):
    // typed, also straight back to "Pump", it goes as the code of what its
    // cell holds (zero-filled to 20 bytes), never as the bytes read;
    // untouched, nothing goes and the channel keeps its bytes.
    void trvTypedCommentGoesAsItsCode_data()
    {
        // The expected contents are written out in full, the channel index and then 20 bytes: 50
        // 75 6d 70 is Pump and 54 61 6e 6b is Tank. The bytes 78 79 7a that the device holds
        // behind the zero must not turn up in any of them.
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("written");
        QTest::addColumn<QString>("said");
        QTest::newRow("typed back")
            << true << "Pump"
            << QList<QByteArray>{hex("00 50 75 6d 70 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}
            << "Success!";
        QTest::newRow("typed anew")
            << true << "Tank"
            << QList<QByteArray>{hex("00 54 61 6e 6b 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}
            << "Success!";
        QTest::newRow("untouched") << false << QString() << QList<QByteArray>{} << "The data has not been changed!";
    }

    void trvTypedCommentGoesAsItsCode()
    {
        QFETCH(bool, typing);
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, written);
        QFETCH(QString, said);
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 0x8062);
        device.setReply(0xEFFD, QByteArray("Kez V1.00"));
        device.setResponder(0xA13C, [](const QByteArray &request) {
            const bool first = contentOf(request).at(0) == 0;
            return contentOf(request).left(1)
                + (first ? hex("50 75 6d 70 00 78 79 7a 00 00 00 00 00 00 00 00 00 00 00 00") : QByteArray(20, '\0'));
        });
        device.setReply(0xA13A, hex("f8"));
        device.setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return uchar(content.at(0)) == 0x6F ? trvInfo(content) : content.left(2) + char(0xF8);
        });
        Trv page;
        openPage(page, 0x8062);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.trvTable->QTableWidget::item(0, 1)->text(), QStringLiteral("Pump"));
        if (typing)
            QVERIFY(PageFixture::retypeCell(page.trvTable, 0, 1, typed));
        // The spy is created after the read and the typing, so it holds just the message of the
        // save. In the untouched row this is the only visible reaction, since the list of written
        // contents is empty.
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        PageFixture::button(&page, QStringLiteral("TRV Channels"), QStringLiteral("Save Comment"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), QStringList{said});
        QCOMPARE(sent(&device, 0xA13A), written);
    }

    void trvWalkStopsAtTheFirstFailure()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 0x8062);
        device.setReply(0xEFFD, QByteArray("Kez V1.00"));
        device.setResponder(0xA13C, [](const QByteArray &request) { return contentOf(request).left(1) + QByteArray(20, '\0'); });
        device.setResponder(0x2024, [](const QByteArray &request) { return trvInfo(contentOf(request)); });
        // Only the information request for channel index 4 is left unanswered, which the message
        // counts as the 5th. The comments before it and the first four channels answer properly,
        // so the failure comes in the middle of the list.
        device.setSilentWhen(0x2024, [](const QByteArray &content) { return content == hex("6f 04"); });
        Trv page;
        openPage(page, 0x8062);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get 5th TRV Information (Time Out)!"});
        // A channel missing fails the whole list (the four rows read before
        // it used to stay, and a comment save then reported success for a
        // list never read whole).
        QCOMPARE(page.trvTable->QTableWidget::rowCount(), 0);
    }

    // ---- HVAC unit ------------------------------------------------------

    void hvacGates_data()
    {
        // For type 119 the rows bracket each firmware limit from both sides: CPH between 4.01 and
        // 4.02, fan between 4.17 and 4.18, the wide delay between 2.06 and 2.07, the reverse valve
        // between 2.07 and 2.09. The rows whose firmware begins with HG4 place the wide delay
        // between 3.05 and 3.07 and the reverse valve between 3.08 and 3.09.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("cph");
        QTest::addColumn<bool>("fan");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("reverse");
        // Mode On Delay chosen as its widest value, then saved.
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("4.01") << 119 << QByteArray("Kez V4.01") << false << false << true << true
                              << hex("00 78 03 03 84");
        QTest::newRow("4.02") << 119 << QByteArray("Kez V4.02") << true << false << true << true
                              << hex("00 78 03 03 84");
        QTest::newRow("4.17") << 119 << QByteArray("Kez V4.17") << true << false << true << true
                              << hex("00 78 03 03 84");
        QTest::newRow("4.18") << 119 << QByteArray("Kez V4.18") << true << true << true << true
                              << hex("00 78 03 03 84 00 3c");
        // The narrow record has four bytes and its last one is the on delay, 0a for 10. The wide
        // form needs two bytes, 03 84 for 900, and firmware with the fan delay adds two more, 00
        // 3c for 60.
        QTest::newRow("2.06") << 119 << QByteArray("Kez V2.06") << false << false << false << false
                              << hex("00 78 03 0a");
        QTest::newRow("2.07") << 119 << QByteArray("Kez V2.07") << false << false << true << false
                              << hex("00 78 03 03 84");
        QTest::newRow("2.09") << 119 << QByteArray("Kez V2.09") << false << false << true << true
                              << hex("00 78 03 03 84");
        QTest::newRow("G4 3.05") << 119 << QByteArray("HG4_V3.05") << false << false << false << false
                                 << hex("00 78 03 0a");
        QTest::newRow("G4 3.07") << 119 << QByteArray("HG4_V3.07") << false << false << true << false
                                 << hex("00 78 03 03 84");
        QTest::newRow("G4 3.08") << 119 << QByteArray("HG4_V3.08") << false << false << true << false
                                 << hex("00 78 03 03 84");
        QTest::newRow("G4 3.09") << 119 << QByteArray("HG4_V3.09") << false << false << true << true
                                 << hex("00 78 03 03 84");
        // The place of G4 in the name matters. Here and in the row for HVG4 it is not at the
        // second character, and the limits of the plain names apply, so 2.09 has the reverse valve
        // and 2.07 the wide delay.
        QTest::newRow("G4 first, 2.09") << 119 << QByteArray("G4_V2.09") << false << false << true << true
                                        << hex("00 78 03 03 84");
        QTest::newRow("G4 third, 2.07") << 119 << QByteArray("HVG4_V2.07") << false << false << true << false
                                        << hex("00 78 03 03 84");
        // Types other than 119 are not judged by firmware here: even V1.00 gets all four features
        // and the longest record.
        QTest::newRow("other type") << 120 << QByteArray("Kez V1.00") << true << true << true << true
                                    << hex("00 78 03 03 84 00 3c");
    }

    void hvacGates()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(bool, cph);
        QFETCH(bool, fan);
        QFETCH(bool, wide);
        QFETCH(bool, reverse);
        QFETCH(QByteArray, saved);
        auto device = makeHvac(firmware, type);
        OtherTemplate3 page;
        openPage(page, type);
        // Before any read the form offers the narrow list and every row.
        auto *modeOn = page.unitProtection()->widgetAs<QComboBox>(2);
        // The narrow list runs from 0 to 10, hence 11 items. The same combo is looked at again
        // after the read, so the page may refill it but must not replace the widget.
        QCOMPARE(items(modeOn).size(), 11);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QStringList order{"EFFD", "E3F4", "E3F8"};
        if (cph)
            order << "2024:24";
        // The CPH read is expected only where the firmware has it, and between the voltages and
        // the switches. For this opcode the log entry includes the sub-command, which keeps a read
        // apart from a save.
        order << "E3FC";
        QCOMPARE(asked(device.get()), order);
        QCOMPARE(page.cphTime()->group()->isVisible(), cph);
        QCOMPARE(page.unitProtection()->widget(3)->isVisible(), fan);
        QCOMPARE(items(modeOn).first(), wide ? QStringLiteral("5") : QStringLiteral("0"));
        QCOMPARE(items(modeOn).last(), wide ? QStringLiteral("900") : QStringLiteral("10"));
        QCOMPARE(modeOn->currentText(), wide ? QStringLiteral("30") : QStringLiteral("0"));
        auto *function3 = page.acModeSwitch(3)->widgetAs<QComboBox>(0);
        QCOMPARE(function3->findText(QStringLiteral("Reverse Valve O/B")) >= 0, reverse);
        // Function 4 is the reverse valve; a firmware without it says the 4 as read.
        QCOMPARE(PageFixture::comboShows(function3), reverse ? QStringLiteral("Reverse Valve O/B") : QStringLiteral("4"));
        // The steps are visible only where the reverse valve is missing, so the two act as
        // opposites. The save of switch 3 below proves that hidden steps keep the values read.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(page.acModeSwitch(n)->widget(1)->isVisible(), !reverse);
        if (fan)
            QCOMPARE(page.unitProtection()->widgetAs<QComboBox>(3)->currentText(), QStringLiteral("60"));
        // Saved at the record's length for this firmware: what was not
        // edited goes back as read.
        choose(modeOn, wide ? QStringLiteral("900") : QStringLiteral("10"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::button(&page, QStringLiteral("Unit Protection"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device.get(), 0xE3F6), QList<QByteArray>{saved});
        // Steps go out also while hidden.
        said.clear();
        PageFixture::button(&page, QStringLiteral("Switch3(Sequence Running Time(min))"))->click();
        QVERIFY(waitIdle(&page));
        // A function this firmware cannot show is untouched: it goes back as read.
        QCOMPARE(sent(device.get(), 0xE3FE),
                 QList<QByteArray>{hex("f8 03 04 01 02 03 04")});
    }

    // The CPH time read as 0 (below its 1~10) stays as read when the user
    // presses Enter in it without typing, and goes back as read; 0 typed
    // becomes 1 and goes out as shown.
    void hvacCphEnterOverTheRead_data()
    {
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("read 0, Enter") << false << "0" << hex("25 00 00");
        QTest::newRow("0 typed, Enter") << true << "1" << hex("25 00 01");
    }

    void hvacCphEnterOverTheRead()
    {
        QFETCH(bool, types);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        auto device = makeHvac("Kez V4.18");
        // The device now reports a CPH time of 0, outside what the edit accepts from the keyboard.
        // It replaces the responder of makeHvac, so the save sub-command has to be answered here
        // again.
        device->setResponder(0x2024, [](const QByteArray &request) {
            return uchar(contentOf(request).at(0)) == 0x25 ? hex("25 f8") : hex("24 f8 07 00");
        });
        OtherTemplate3 page;
        openPage(page, 119);
        // Clicks and the Return key depend on focus, and leaving or confirming an edit behaves
        // properly only in an active window. The wait turns a window that never became active into
        // a clear failure at this point.
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.refresh();
        QVERIFY(waitIdle(&page));
        auto *cphEdit = page.cphTime()->widgetAs<QLineEdit>(0);
        QCOMPARE(cphEdit->text(), QStringLiteral("0"));
        // The list of stray changes is static in FieldEditor and may hold entries from earlier
        // tests. It is emptied right before the user's actions so that the last check covers only
        // these.
        FieldEditor::forgetStrayChanges();
        QTest::mouseClick(cphEdit, Qt::LeftButton);
        if (types)
            PageFixture::typeInto(cphEdit, QStringLiteral("0"));
        QTest::keyClick(cphEdit, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cphEdit->text(), shown);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(&page, QStringLiteral("CPH Time Setting"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device.get(), 0x2024, hex("25")), QList<QByteArray>{saved});
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    void hvacRecords()
    {
        auto device = makeHvac("Kez V4.18");
        // 02 bc is 700, 00 03 is an on delay of 3 and 03 85 is 901, one past the widest choice.
        // The off delay 03 is the same as in makeHvac.
        device->setReply(0xE3F4, hex("02 bc 03 00 03 03 85"));
        OtherTemplate3 page;
        openPage(page, 119);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        Block *unit = page.unitProtection();
        // 700, past the edit's 600, and values off the lists are shown as read.
        QCOMPARE(unit->widgetAs<QLineEdit>(0)->text(), QStringLiteral("700"));
        QCOMPARE(PageFixture::comboShows(unit->widgetAs<QComboBox>(2)), QStringLiteral("3"));
        QCOMPARE(PageFixture::comboShows(unit->widgetAs<QComboBox>(3)), QStringLiteral("901"));
        const QStringList voltages{PageFixture::comboShows(page.vavVoltage()->widgetAs<QComboBox>(0)),
                                   PageFixture::comboShows(page.vavVoltage()->widgetAs<QComboBox>(1)),
                                   PageFixture::comboShows(page.vavVoltage()->widgetAs<QComboBox>(2))};
        // A first voltage of 11, off its list, said as read.
        QCOMPARE(voltages, QStringList({"11", "5", "10"}));
        // Each switch's own function value shows its function.
        QCOMPARE(page.acModeSwitch(2)->widgetAs<QComboBox>(0)->currentText(), QStringLiteral("Heat"));
        QCOMPARE(page.acModeSwitch(1)->widgetAs<QComboBox>(0)->currentText(), QStringLiteral("Cool"));
        auto *cphEdit = page.cphTime()->widgetAs<QLineEdit>(0);
        QCOMPARE(cphEdit->text(), QStringLiteral("5"));

        // A delay takes no minus: "-5" typed shows 5, and 5 goes out.
        PageFixture::typeInto(unit->widgetAs<QLineEdit>(0), QStringLiteral("-5"));
        QCOMPARE(unit->widgetAs<QLineEdit>(0)->text(), QStringLiteral("5"));
        PageFixture::typeInto(cphEdit, QStringLiteral("15"));
        QCOMPARE(cphEdit->text(), QStringLiteral("10"));
        // Only the function of switch 2 is changed. Its save is expected as f8 02 00 01 02 03 04:
        // the function byte becomes 0 and the four steps stay as read.
        choose(page.acModeSwitch(2)->widgetAs<QComboBox>(0), QStringLiteral("Disable"));
        said.clear();
        PageFixture::button(&page, QStringLiteral("Unit Protection"))->click();
        QVERIFY(waitIdle(&page));
        PageFixture::button(&page, QStringLiteral("VAV Opening Voltage Setting"))->click();
        QVERIFY(waitIdle(&page));
        PageFixture::button(&page, QStringLiteral("CPH Time Setting"))->click();
        QVERIFY(waitIdle(&page));
        PageFixture::button(&page, QStringLiteral("Switch2(Sequence Running Time(min))"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({"Success!", "Success!", "Success!", "Success!"}));
        // Values off the lists, untouched, go back as read.
        QCOMPARE(sent(device.get(), 0xE3F6), QList<QByteArray>{hex("00 05 03 00 03 03 85")});
        QCOMPARE(sent(device.get(), 0xE3FA), QList<QByteArray>{hex("0b 05 0a")});
        // The CPH save sends 0 after its sub-command, not the read's byte there
        // (this row asserted that byte going back).
        QCOMPARE(sent(device.get(), 0x2024, hex("25")), QList<QByteArray>{hex("25 00 0a")});
        QCOMPARE(sent(device.get(), 0xE3FE), QList<QByteArray>{hex("f8 02 00 01 02 03 04")});

        // Leaving the CPH edit at 0 or empty makes it 1; the delay empty is 0.
        for (const char *text : {"0", "", "x"}) {
            cphEdit->setText(QString::fromLatin1(text));
            emit cphEdit->editingFinished();
            QCOMPARE(cphEdit->text(), QStringLiteral("1"));
        }
        unit->widgetAs<QLineEdit>(0)->setText(QString());
        emit unit->widgetAs<QLineEdit>(0)->editingFinished();
        QCOMPARE(unit->widgetAs<QLineEdit>(0)->text(), QStringLiteral("0"));

        // A refused save says so.
        device->setReply(0xE3F6, hex("f5"));
        said.clear();
        PageFixture::button(&page, QStringLiteral("Unit Protection"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Save Unit Protection!"});
        // The refused save must leave the user's value standing, so it can be sent again without
        // being typed anew.
        QCOMPARE(unit->widgetAs<QLineEdit>(0)->text(), QStringLiteral("0"));
    }

    void hvacSavesBeforeARead()
    {
        auto device = makeHvac("Kez V4.18");
        // The firmware is the first thing the chain asks for, so its silence stops the read before
        // any record arrives. The device would answer the other opcodes, which means a save sent
        // too early would show up in its log.
        device->setBehaviour(0xEFFD, SimDevice::Behaviour::Silent);
        OtherTemplate3 page;
        openPage(page, 119);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Firmware Version (Time Out)!"});
        said.clear();
        for (const QString &title : {QStringLiteral("Unit Protection"), QStringLiteral("VAV Opening Voltage Setting"),
                                     QStringLiteral("Switch1(Sequence Running Time(min))"),
                                     QStringLiteral("Switch2(Sequence Running Time(min))"),
                                     QStringLiteral("Switch3(Sequence Running Time(min))"),
                                     QStringLiteral("CPH Time Setting")})
            PageFixture::button(&page, title)->click();
        // Nothing was read: each Save says so, not what its empty fields lack.
        QCOMPARE(messages(said), QVector<QString>(5, DevicePage::notReadYet).toList());
        // Choices made by hand still do not go out unread.
        said.clear();
        // With a choice in all three combos the form is complete, so an empty field can no longer
        // be the reason for the refusal. Only the missing read is left, and the request log
        // confirms that nothing was sent.
        for (int i = 0; i < 3; ++i)
            PageFixture::pick(page.vavVoltage()->widgetAs<QComboBox>(i), 1);
        PageFixture::button(&page, QStringLiteral("VAV Opening Voltage Setting"))->click();
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(sent(device.get(), 0xE3FA), QList<QByteArray>());
    }

    void bellSave()
    {
        auto device = makeDevice(0x8067);
        OtherTemplate1 made;
        openPage(made, 0x8067);
        made.refresh();
        QVERIFY(waitIdle(&made));
        PageFixture::typeInto(Door::bellOf(&made)->widgetAs<QLineEdit>(2), QStringLiteral("7"));
        PageFixture::button(&made, QStringLiteral("Bell Object ID"))->click();
        QVERIFY(waitIdle(&made));
        // The reply f8 01 05 03 fills subnet, device and channel. The save carries these three
        // without the leading f8, and only the last one has changed.
        QCOMPARE(sent(device.get(), 0xA15E), QList<QByteArray>{hex("01 05 07")});
    }

    // The bell target is a device: a number typed above 254 becomes "255",
    // every device, and is refused; one the device holds goes back as read.
    void bellTargetIsNeverBroadcast_data()
    {
        // An empty saved column means that the save must be refused, with the request log staying
        // empty. Field counts 0 for the subnet, 1 for the device and 2 for the channel, and only
        // the first two have 255 barred: a channel of 300 becomes ff and is accepted.
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("device 300") << hex("f8 01 05 03") << 1 << "300" << QByteArray();
        QTest::newRow("device 255") << hex("f8 01 05 03") << 1 << "255" << QByteArray();
        QTest::newRow("subnet 256") << hex("f8 01 05 03") << 0 << "256" << QByteArray();
        QTest::newRow("device 254") << hex("f8 01 05 03") << 1 << "254" << hex("01 fe 03");
        QTest::newRow("channel 255") << hex("f8 01 05 03") << 2 << "300" << hex("01 05 ff");
        // The device itself holds ff ff as its target and the user changes only the channel. The
        // refusal is tied to typing, so the two untouched bytes go back as they were read.
        QTest::newRow("255 as read") << hex("f8 ff ff 03") << 2 << "4" << hex("ff ff 04");
    }

    void bellTargetIsNeverBroadcast()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        auto device = makeDevice(0x8067);
        device->setReply(0xA15C, held);
        OtherTemplate1 made;
        openPage(made, 0x8067);
        made.refresh();
        QVERIFY(waitIdle(&made));
        QSignalSpy said(&made, &MyDialog::signalsMessage);
        PageFixture::typeInto(Door::bellOf(&made)->widgetAs<QLineEdit>(field), typed);
        PageFixture::button(&made, QStringLiteral("Bell Object ID"))->click();
        QVERIFY(waitIdle(&made));
        QCOMPARE(sent(device.get(), 0xA15E), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "Please input subnet id and device id!" : "Success!"});
    }

    // Typed once the bell read has shown, while job 1 still reads the rest:
    // the user's edit. It goes out on Save and, untouched, on the next save;
    // a device typed as 255 is refused.
    void bellTypedDuringTheFirstRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("device 77") << "77" << hex("01 4d 02");
        QTest::newRow("device 255") << "255" << QByteArray();
    }

    void bellTypedDuringTheFirstRead()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        auto device = makeDevice(0x80AD);
        device->setReply(0xA15C, hex("f8 01 05 02"));
        // Delaying the replies by 300 ms keeps the read going long enough to type into the bell
        // fields after they were filled and before the colours arrive.
        device->setReplyDelay(300);
        OtherTemplate4 made;
        openPage(made, 0x80AD);
        made.refresh();
        // The colours are asked once the bell read has been shown.
        QTRY_COMPARE(device->requestCount(0xA138), 1);
        QLineEdit *deviceId = Door::bellOf(&made)->widgetAs<QLineEdit>(1);
        QCOMPARE(deviceId->text(), QStringLiteral("5"));
        // This check and the one after the typing show that the whole edit took place while the
        // read was running. If the typing slipped past its end, the test would fail here instead
        // of passing without having tested the overlap.
        QVERIFY(made.isThreadRunning());
        deviceId->selectAll();
        QTest::keyClicks(deviceId, typed);
        QVERIFY(made.isThreadRunning());
        // The rest of the read finishes only now. The bell fields were filled before it, so what
        // remains of the chain must leave the typed device number alone.
        QVERIFY(waitIdle(&made));
        QSignalSpy said(&made, &MyDialog::signalsMessage);
        // The second round presses Save with no further edit. An accepted number is sent again in
        // the same form, and a refused 255 is refused again, so the first attempt must not clear
        // its mark as typed.
        for (int save = 0; save < 2; ++save) {
            PageFixture::button(&made, QStringLiteral("Bell Object ID"))->click();
            QVERIFY(waitIdle(&made));
        }
        if (saved.isEmpty()) {
            QCOMPARE(sent(device.get(), 0xA15E), QList<QByteArray>());
            QCOMPARE(messages(said), QStringList({"Please input subnet id and device id!", "Please input subnet id and device id!"}));
        } else {
            QCOMPARE(sent(device.get(), 0xA15E), QList<QByteArray>({saved, saved}));
            QCOMPARE(messages(said), QStringList({"Success!", "Success!"}));
        }
    }
};

// The macro supplies main with an application object, which the widgets need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestOtherPages)
#include "tst_otherpages.moc"
