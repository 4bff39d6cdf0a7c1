// Address management: listing by MAC and by the detect request, duplicate
// marks, and saving changed addresses, against several simulated devices.
#include "addresspeer.h"
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "editlistctrl.h"
#include "globals.h"
#include "manageaddressdlg.h"
#include "mymainwindow.h"
#include "pagefixture.h"
#include "savingprobe.h"
#include "simbushub.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingdatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QHostAddress hubAddress(QStringLiteral("127.0.0.2"));
constexpr ushort macRead = 0xF003;
constexpr ushort addressByMac = 0xF005;
constexpr ushort detectRequest = 0xE5F5;
constexpr ushort detectedAddress = 0xE5F7;
constexpr quint16 deviceType = 600;

QByteArray mac(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= 8; ++i)
        bytes.append(char(n * 16 + i));
    return bytes;
}

QString macText(int n)
{
    QStringList groups;
    for (const char byte : mac(n))
        groups << QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return groups.join(QLatin1Char('.'));
}

struct SimBus
{
    SimBusHub hub{hubAddress, TestEnv::busPort()};
    std::vector<std::unique_ptr<SimDevice>> devices;

    SimDevice *add(uchar subnet, uchar device, const QByteArray &macBytes)
    {
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(10 + devices.size()));
        devices.push_back(std::make_unique<SimDevice>(address, TestEnv::busPort(), subnet, device, deviceType));
        SimDevice *sim = devices.back().get();
        sim->setReply(macRead, macBytes);
        // Only the device whose MAC is named takes the new address; the others keep still.
        sim->setBehaviour(addressByMac, SimDevice::Behaviour::Silent);
        hub.addDevice(address);
        return sim;
    }

    // One that takes the address named by its MAC and answers from subnet-to.
    SimDevice *addMoving(uchar subnet, uchar device, const QByteArray &macBytes, uchar to)
    {
        SimDevice *sim = add(subnet, device, macBytes);
        sim->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        sim->setReplySource(addressByMac, subnet, to);
        return sim;
    }
};

// 1-5 and 1-6 on a bus, each taking the address named by its MAC: 1-9 and
// 1-16 are those the tests give them.
struct TwoMoving
{
    SimBus bus;
    SimDevice *first = bus.addMoving(1, 5, mac(1), 9);
    SimDevice *second = bus.addMoving(1, 6, mac(2), 16);
};

// Devices at 1-10, 1-20 and 1-30 that move as they are told, on one board.
struct PeerBus
{
    SimBusHub hub{hubAddress, TestEnv::busPort()};
    AddressPeer::Board board;
    std::vector<std::unique_ptr<AddressPeer>> peers;

    PeerBus()
    {
        for (int i = 0; i < 3; ++i) {
            const AddressPeer::Address at(1, 10 * (i + 1));
            peers.push_back(std::make_unique<AddressPeer>(i, at, deviceType, &board));
            hub.addDevice(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i)));
        }
    }
};

// The requests of an operation as their content bytes, in the order sent.
QList<QByteArray> contentsOf(const SimDevice *device, ushort operation)
{
    QList<QByteArray> contents;
    for (const QByteArray &request : device->requests()) {
        if (request.size() >= 27 && quint16((uchar(request.at(21)) << 8) | uchar(request.at(22))) == operation)
            contents << request.mid(23, uchar(request.at(16)) - 11 + 2);   // target, then content
    }
    return contents;
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

bool waitIdle(MyDialog &dialog, int limitMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (dialog.isThreadRunning() && clock.elapsed() < limitMs)
        QTest::qWait(10);
    QCoreApplication::processEvents();
    return !dialog.isThreadRunning();
}

QString cell(const EditListCtrl *list, int row, int column)
{
    const QTableWidgetItem *item = list->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

int rowOf(const EditListCtrl *list, const QString &subnet, const QString &device, const QString &macCell)
{
    for (int row = 0; row < list->QTableWidget::rowCount(); ++row) {
        if (cell(list, row, 1) == subnet && cell(list, row, 2) == device && cell(list, row, 5) == macCell)
            return row;
    }
    return -1;
}

// Types into a cell the way the in-place editor does.
void edit(EditListCtrl *list, int row, int column, const QString &text)
{
    list->openCellEditor(row, column);
    auto *editor = qobject_cast<QLineEdit *>(list->cellWidget(row, column));
    QVERIFY(editor);
    editor->setText(text);
    list->commitCellEditor(row, column);
}

// Rows as "subnet-device mac mark", sorted.
QStringList listed(const EditListCtrl *list)
{
    QStringList rows;
    for (int row = 0; row < list->QTableWidget::rowCount(); ++row)
        rows << QStringLiteral("%1-%2 %3 %4")
                    .arg(cell(list, row, 1), cell(list, row, 2), cell(list, row, 5))
                    .arg(ManageAddressDlg::isDuplicateMarked(list, row) ? 1 : 0);
    rows.sort();
    return rows;
}

void answerAll(QMessageBox::StandardButton button)
{
    UserPrompt::setResponder([button](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = button;
        return answer;
    });
}

} // namespace

// The dialog's questions before a move that would merge two devices' rows:
// onto a listed device, and onto one the list does not show.
const QString mergeListed = QStringLiteral("Device %1 would take the address %2, which another device of the list uses: "
                                           "the project rows of both devices would then be merged. Do you want to "
                                           "change it?");
const QString mergeUnlisted = QStringLiteral("Device %1 would take the address %2, which another device uses: the "
                                             "project rows of both devices would then be merged. Do you want to change "
                                             "it?");

class TestAddressDlg : public QObject
{
    Q_OBJECT

    // Lists by MAC and stops as soon as the expected rows are there.
    bool listByMac(ManageAddressDlg &dialog, int comboIndex, int rows)
    {
        dialog.subnetCombo()->setCurrentIndex(comboIndex);
        dialog.pushButtonSearch_clicked();
        if (!QTest::qWaitFor([&] { return dialog.addressList()->QTableWidget::rowCount() == rows; }, 5000))
            return false;
        QTest::qWait(50);
        dialog.pushButtonStop_clicked();
        // The ended job's own end notice is still queued: let it pass.
        QCoreApplication::processEvents();
        return !dialog.isThreadRunning() && dialog.addressList()->QTableWidget::rowCount() == rows;
    }

    // 1-5 and 1-6 listed by MAC and sorted by device: 1-5 typed to 1-9 and,
    // with secondRow, 1-6 to 1-16.
    bool listTwoAndEdit(ManageAddressDlg &dialog, bool secondRow)
    {
        if (!listByMac(dialog, 0, 2))
            return false;
        EditListCtrl *list = dialog.addressList();
        list->sortItems(2);
        edit(list, 0, 2, QStringLiteral("9"));
        if (secondRow)
            edit(list, 1, 2, QStringLiteral("16"));
        return !QTest::currentTestFailed();
    }

    // Shown large enough for a cell to be clicked, then listed by MAC.
    bool listOnScreen(ManageAddressDlg &dialog, int rows)
    {
        dialog.resize(1400, 700);
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog) && listByMac(dialog, 0, rows);
    }

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        workDatabase.execDML(QStringLiteral("delete from tbl_filter_subnet"));
        for (int subnet : {1, 255})
            workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(?)"), {subnet});
        QVERIFY(TestEnv::openLoopbackBus(hubAddress.toString()));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light where id>=9000"));
    }

    void listingBySubnet_data()
    {
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<QStringList>("rows");
        const QStringList subnetOne = {"1-5 " + macText(1) + " 1", "1-5 " + macText(2) + " 1",
                                       "1-6 " + macText(3) + " 0", "1-8  0"};
        QTest::newRow("subnet 1") << 0 << subnetOne;
        QTest::newRow("every subnet") << 1 << (QStringList(subnetOne) << "2-7 " + macText(4) + " 0");
    }

    // Two devices sharing an address both appear, marked; a reply too short
    // for a MAC lists its device without one; a zero reply adds nothing.
    void listingBySubnet()
    {
        QFETCH(int, comboIndex);
        QFETCH(QStringList, rows);
        SimBus bus;
        bus.add(1, 5, mac(1));
        bus.add(1, 5, mac(2));
        bus.add(1, 6, mac(3));
        bus.add(2, 7, mac(4));
        bus.add(1, 8, QByteArray::fromHex("0102"));
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, comboIndex, rows.size()));
        rows.sort();
        QCOMPARE(listed(dialog.addressList()), rows);
        QCOMPARE(dialog.totalLabel()->text(), QStringLiteral("Total Devices: %1").arg(rows.size()));
    }

    // The shared address is split by naming one device by its MAC; the
    // reply from the new address is taken and the marks go.
    void saveByMac()
    {
        SimBus bus;
        SimDevice *first = bus.add(1, 5, mac(1));
        SimDevice *second = bus.add(1, 5, mac(2));
        second->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        second->setReplySource(addressByMac, 1, 9);
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 2));
        QSignalSpy moved(&busSocket, &BroadcastSocket::signalsUpdateAddress);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);

        EditListCtrl *list = dialog.addressList();
        edit(list, rowOf(list, "1", "5", macText(2)), 2, QStringLiteral("9"));
        QVERIFY(dialog.isListEdited());
        answerAll(QMessageBox::No);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));

        // Whose the rows of 1-5 are cannot be known: asked, No leaves them there.
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text,
                 QStringLiteral("2 listed devices answer at 1-5, and which of them the project rows of 1-5 belong to "
                                "cannot be known. Shall the device %1, typed to 1-9, take them? Yes: they go with it. "
                                "No: they stay at 1-5. Cancel: nothing is sent.")
                     .arg(cell(list, rowOf(list, "1", "9", macText(2)), 3) + QLatin1Char(' ') + macText(2))
                     .simplified());
        QCOMPARE(messages(spy), QStringList{"Success! The project rows of 1-5 stayed at 1-5."});
        QCOMPARE(contentsOf(second, addressByMac), QList<QByteArray>{QByteArray::fromHex("0105") + mac(2) + "\x01\x09"});
        QCOMPARE(contentsOf(first, addressByMac).size(), 1);   // heard it, stayed still
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first(), QList<QVariant>({1, 9, QVariant::fromValue(ushort(deviceType)), 1, 5}));
        QVERIFY(dialog.addressesChanged);
        QVERIFY(!dialog.isListEdited());
        QCOMPARE(listed(list), QStringList({"1-5 " + macText(1) + " 0", "1-9 " + macText(2) + " 0"}));
        const int row = rowOf(list, "1", "9", macText(2));
        QCOMPARE(dialog.oldSubnet(row), 1);
        QCOMPARE(dialog.oldDevice(row), 9);
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("changed");
        QTest::newRow("device 0") << macText(1) << "1" << "0"
                                  << "Invalid Device Address 1-0, Subnet ID And Device ID Must Be 1 To 254!" << false;
        QTest::newRow("device 255") << macText(1) << "1" << "255"
                                    << "Invalid Device Address 1-255, Subnet ID And Device ID Must Be 1 To 254!"
                                    << false;
        QTest::newRow("subnet 255") << macText(1) << "255" << "5"
                                    << "Invalid Device Address 255-5, Subnet ID And Device ID Must Be 1 To 254!"
                                    << false;
        QTest::newRow("MAC not read") << QString() << "1" << "9"
                                      << "The MAC Address Of Device 1-8 Has Not Been Read!" << false;
        // Edited and put back: nothing to send, and the Save says so (it used
        // to say "Success!").
        QTest::newRow("set back") << macText(1) << "1" << "" << "The data has not been changed!" << false;
    }

    void saveRefusals()
    {
        QFETCH(QString, mac);
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(QString, message);
        QFETCH(bool, changed);
        SimBus bus;
        bus.add(1, 5, ::mac(1))->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        bus.add(1, 8, QByteArray::fromHex("01"))->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 2));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        EditListCtrl *list = dialog.addressList();
        const int row = rowOf(list, "1", mac.isEmpty() ? "8" : "5", mac);
        QVERIFY(row >= 0);
        const QString old = cell(list, row, 2);
        edit(list, row, 1, subnet);
        edit(list, row, 2, device.isEmpty() ? QStringLiteral("77") : device);
        if (device.isEmpty())
            edit(list, row, 2, old);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{message});
        for (const auto &sim : bus.devices)
            QCOMPARE(sim->requestCount(addressByMac), 0);
        QCOMPARE(dialog.addressesChanged, changed);
    }

    void saveWithoutEditDoesNothing()
    {
        ManageAddressDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(!dialog.isThreadRunning());
        QVERIFY(spy.isEmpty());
    }

    // Rows before the failure keep their new address, the failing row gets
    // its old one back, later rows are not tried and stay edited.
    void firstFailureEndsTheSave()
    {
        SimBus bus;
        SimDevice *a = bus.add(1, 5, mac(1));
        SimDevice *b = bus.add(1, 6, mac(2));
        SimDevice *c = bus.add(1, 7, mac(3));
        a->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        a->setReplySource(addressByMac, 1, 15);
        b->setBehaviour(addressByMac, SimDevice::Behaviour::Refuse);
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 3));
        EditListCtrl *list = dialog.addressList();
        // Sorted so the rows are written in address order.
        list->sortItems(2);
        edit(list, rowOf(list, "1", "5", macText(1)), 2, QStringLiteral("15"));
        edit(list, rowOf(list, "1", "6", macText(2)), 2, QStringLiteral("16"));
        edit(list, rowOf(list, "1", "7", macText(3)), 2, QStringLiteral("17"));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Failed To Change Device Address 1-6 To 1-16"});
        QCOMPARE(listed(list), QStringList({"1-15 " + macText(1) + " 0", "1-17 " + macText(3) + " 0",
                                            "1-6 " + macText(2) + " 0"}));
        QCOMPARE(c->requestCount(addressByMac), 2);   // heard the two requests to others, none its own
        QCOMPARE(contentsOf(c, addressByMac).last().left(2), QByteArray::fromHex("0106"));
        QVERIFY(!dialog.addressesChanged);
        QVERIFY(dialog.isListEdited());
    }

    // A device ID typed in place with the editor still open when Save is
    // pressed changes that row's device, and no other.
    void typedInPlace()
    {
        SimBus bus;
        SimDevice *a = bus.add(1, 5, mac(1));
        bus.add(1, 6, mac(2));
        SimDevice *c = bus.add(1, 7, mac(3));
        c->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        c->setReplySource(addressByMac, 1, 17);
        ManageAddressDlg dialog;
        QVERIFY(listOnScreen(dialog, 3));
        EditListCtrl *list = dialog.addressList();
        list->sortItems(2);
        const int row = rowOf(list, "1", "7", macText(3));
        QVERIFY(row > 0);
        QVERIFY(PageFixture::typeIntoCell(list, row, 2, QStringLiteral("17")));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // One request, heard by every device: 1-7 becomes 1-17.
        QCOMPARE(contentsOf(c, addressByMac), QList<QByteArray>{QByteArray::fromHex("0107") + mac(3) + "\x01\x11"});
        QCOMPARE(contentsOf(a, addressByMac).size(), 1);
        QCOMPARE(listed(list), QStringList({"1-17 " + macText(3) + " 0", "1-5 " + macText(1) + " 0",
                                            "1-6 " + macText(2) + " 0"}));
    }

    // Typed over DeviceID 40 with the keys, Return, then the Save button:
    // what the cell shows is what is sent, and an ID that is no address (0,
    // 255) stays shown and the Save refuses it, sending nothing (a "0" used
    // to stay in the open editor and go out as 1 under "Success!").
    void typedAddressIsSentAsShownOrRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("sent");   // the new subnet and device, empty: nothing sent
        const auto refused = [](const char *address) {
            return QStringLiteral("Invalid Device Address %1, Subnet ID And Device ID Must Be 1 To 254!").arg(address);
        };
        QTest::newRow("77 over 40") << 2 << "77" << "77" << "Success!" << QByteArray::fromHex("014d");
        QTest::newRow("no address 0") << 2 << "0" << "0" << refused("1-0") << QByteArray();
        QTest::newRow("broadcast 255") << 2 << "255" << "255" << refused("1-255") << QByteArray();
        QTest::newRow("above 255") << 2 << "300" << "255" << refused("1-255") << QByteArray();
        QTest::newRow("subnet 0") << 1 << "0" << "0" << refused("0-40") << QByteArray();
    }

    void typedAddressIsSentAsShownOrRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        SimBus bus;
        SimDevice *device = bus.add(1, 40, mac(1));
        device->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
        device->setReplySource(addressByMac, 1, 77);
        ManageAddressDlg dialog;
        QVERIFY(listOnScreen(dialog, 1));
        EditListCtrl *list = dialog.addressList();
        QLineEdit *editor = PageFixture::openCellEditor(list, 0, column);
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50);
        // What the user sees before pressing Save: the editor, or the cell it left.
        QLineEdit *open = qobject_cast<QLineEdit *>(list->cellWidget(0, column));
        QCOMPARE(open ? open->text() : cell(list, 0, column), shown);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonSave")), Qt::LeftButton);
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{message});
        const QList<QByteArray> requests = contentsOf(device, addressByMac);
        if (sent.isEmpty()) {
            QVERIFY(requests.isEmpty());
            QCOMPARE(cell(list, 0, column), shown);
            QVERIFY(dialog.isListEdited());
        } else {
            QCOMPARE(requests, QList<QByteArray>{QByteArray::fromHex("0128") + mac(1) + sent});
        }
    }

    void detectMode_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }

    // A device answering the detect request twice is listed once; the save
    // asks first, and No puts the edited cells back.
    void detectMode()
    {
        QFETCH(bool, confirm);
        SimBus bus;
        SimDevice *device = bus.add(3, 4, mac(1));
        device->setAnswerCount(2);
        ManageAddressDlg dialog;
        dialog.show();
        dialog.pushButtonDetectAddress_clicked();
        QVERIFY(waitIdle(dialog));
        QVERIFY(dialog.isDetectMode());
        EditListCtrl *list = dialog.addressList();
        QCOMPARE(listed(list), QStringList{"3-4  0"});

        edit(list, 0, 2, QStringLiteral("44"));
        answerAll(confirm ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text,
                 QStringLiteral("This will modify the Subnet ID/Device ID address of the device,do you want to save it?"));
        QVERIFY(!dialog.isListEdited());
        if (confirm) {
            QCOMPARE(messages(spy), QStringList{"Success!"});
            QCOMPARE(contentsOf(device, detectedAddress), QList<QByteArray>{QByteArray::fromHex("ffff032c")});
            QCOMPARE(listed(list), QStringList{"3-44  0"});
        } else {
            QVERIFY(spy.isEmpty());
            QCOMPARE(device->requestCount(detectedAddress), 0);
            QCOMPARE(listed(list), QStringList{"3-4  0"});
        }
        QCOMPARE(dialog.addressesChanged, confirm);
    }

    // Closing, and Search, which replaces the list, ask about an edit not
    // yet saved: No closes or lists anew, Yes saves the edit; a Search then
    // lists anew, where the devices answer after the save, and a close
    // closes, once the save ended whole, the main window saying how it
    // ended. One whose move went unanswered, or that Stop cut, keeps the
    // dialog open with its rows and what it said. Yes used to save and
    // never search, or never close.
    void leavingAnEdit_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("stopped");   // a second edit, and Stop while the first waits
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("rows");
        // The peers' MACs: 11.12…, 21.22…, 31.32….
        const QStringList moved{"1-20 " + macText(2) + " 0", "1-25 " + macText(1) + " 0", "1-30 " + macText(3) + " 0"};
        const QStringList still{"1-10 " + macText(1) + " 0", "1-20 " + macText(2) + " 0", "1-30 " + macText(3) + " 0"};
        const QStringList cut{"1-25 " + macText(1) + " 0", "1-26 " + macText(2) + " 0", "1-30 " + macText(3) + " 0"};
        const QString unanswered = QStringLiteral("Change Device Address 1-10 To 1-25 (Time Out)!");
        const QString interrupted =
            QStringLiteral("The save was interrupted, please read the device again! Not Sent: 1-20 To 1-26");
        QTest::newRow("close, no") << false << false << true << false << QStringList() << still;
        QTest::newRow("close, yes") << false << true << true << false << QStringList{"Success!"} << moved;
        QTest::newRow("close, yes, the move unanswered")
            << false << true << false << false << QStringList{unanswered} << still;
        QTest::newRow("close, yes, stopped") << false << true << true << true << QStringList{interrupted} << cut;
        QTest::newRow("search, no") << true << false << true << false << QStringList() << still;
        QTest::newRow("search, yes") << true << true << true << false << QStringList{"Success!"} << moved;
        QTest::newRow("search, yes, the move unanswered")
            << true << true << false << false << QStringList{unanswered} << still;
    }

    void leavingAnEdit()
    {
        QFETCH(bool, search);
        QFETCH(bool, save);
        QFETCH(bool, answered);
        QFETCH(bool, stopped);
        QFETCH(QStringList, said);
        QFETCH(QStringList, rows);
        busSocket.setOwnAddress(1, 254);
        PeerBus bus;
        AddressPeer &device = *bus.peers.at(0);
        if (!answered)
            device.missNext(3);
        MyMainWindow opener;
        ManageAddressDlg dialog(&opener);
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 3));
        EditListCtrl *list = dialog.addressList();
        edit(list, rowOf(list, "1", "10", device.macText()), 2, QStringLiteral("25"));
        if (stopped) {
            edit(list, rowOf(list, "1", "20", bus.peers.at(1)->macText()), 2, QStringLiteral("26"));
            device.sim.setReplyDelay(700);
        }
        answerAll(save ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        QSignalSpy openerSpy(&opener, &MyMainWindow::signalsMessage);
        if (search)
            dialog.pushButtonSearch_clicked();
        else
            dialog.close();
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text,
                 QStringLiteral("The data has been changed, do you want to save it\uFF1F"));
        QCOMPARE(dialog.isVisible(), save || search);
        if (stopped) {
            QVERIFY(QTest::qWaitFor([&] { return device.ownRequests() == 1; }, 5000));
            QTest::qWait(300);
            dialog.pushButtonStop_clicked();
        }
        // A listing follows where the user chose it: No at once, Yes after the save.
        const bool listsAnew = search && answered;
        if (listsAnew) {
            QVERIFY(QTest::qWaitFor(
                [&] { return device.sim.requestCount(macRead) == 2 && list->QTableWidget::rowCount() == 3; }, 10000));
            QTest::qWait(50);
            dialog.pushButtonStop_clicked();
        }
        QVERIFY(waitIdle(dialog));
        QTest::qWait(100);
        QVERIFY(!dialog.isThreadRunning());
        const bool closes = !search && (!save || (answered && !stopped));
        QCOMPARE(dialog.isVisible(), !closes);
        QCOMPARE(device.sim.requestCount(macRead), listsAnew ? 2 : 1);
        QCOMPARE(device.ownRequests(), save ? (answered ? 1 : 3) : 0);
        QCOMPARE(bus.peers.at(1)->ownRequests(), 0);
        QCOMPARE(bus.board.moves, save && answered ? QStringList{"1-10 to 1-25"} : QStringList());
        // Closed after the save, the main window says how it ended.
        QCOMPARE(messages(closes ? openerSpy : spy), said);
        QCOMPARE(messages(closes ? spy : openerSpy), QStringList());
        QCOMPARE(dialog.addressesChanged, save && answered && !stopped);
        // Still open: the rows as the save or the listing left them.
        if (!closes) {
            QCOMPARE(listed(list), rows);
            QCOMPARE(dialog.isListEdited(), save && (!answered || stopped));
        }
    }

    // Stop or close while a device takes 2.5 s to answer its new address:
    // the row in flight is waited for, so a device that took the change is
    // followed (the list, and through the address signal tbl_online and the
    // project); rows not yet tried are not sent, stay edited, and the save
    // says it was cut naming them (a close used to go on and send them),
    // in the main window when the dialog was closed.
    void stopOrCloseDuringASave_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("secondRow");
        QTest::addColumn<QStringList>("message");
        const QString cut = QStringLiteral("The save was interrupted, please read the device again! Not Sent: 1-6 To 1-16");
        QTest::newRow("stop, one row") << false << false << QStringList{"Success!"};
        QTest::newRow("stop, a row left") << false << true << QStringList{cut};
        QTest::newRow("close, one row") << true << false << QStringList{"Success!"};
        QTest::newRow("close, a row left") << true << true << QStringList{cut};
    }

    void stopOrCloseDuringASave()
    {
        QFETCH(bool, close);
        QFETCH(bool, secondRow);
        QFETCH(QStringList, message);
        TwoMoving two;
        SimDevice *late = two.first;
        SimDevice *other = two.second;
        MyMainWindow opener;
        ManageAddressDlg dialog(&opener);
        dialog.show();
        QVERIFY(listTwoAndEdit(dialog, secondRow));
        late->setReplyDelay(2500);
        EditListCtrl *list = dialog.addressList();
        // Nothing is left to ask about when the dialog closes.
        answerAll(QMessageBox::No);
        QSignalSpy moved(&busSocket, &BroadcastSocket::signalsUpdateAddress);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        QSignalSpy openerSpy(&opener, &MyMainWindow::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(QTest::qWaitFor([&] { return late->requestCount(addressByMac) >= 1; }, 5000));
        QTest::qWait(300);
        if (close)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonStop")), Qt::LeftButton);
        QVERIFY(waitIdle(dialog));
        QTest::qWait(50);
        // A dialog closed goes as its save ends: its opener says how the
        // save ended and what was not sent.
        QCOMPARE(messages(close ? openerSpy : spy), message);
        QCOMPARE(messages(close ? spy : openerSpy), QStringList());
        QVERIFY(UserPrompt::asked().isEmpty());
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first(), QList<QVariant>({1, 9, QVariant::fromValue(ushort(deviceType)), 1, 5}));
        // The second device heard the late one's tries, and none of its own.
        for (const QByteArray &request : contentsOf(other, addressByMac))
            QCOMPARE(request.left(2), QByteArray::fromHex("0105"));
        QCOMPARE(dialog.isVisible(), !close);
        QCOMPARE(cell(list, 0, 2), QStringLiteral("9"));
        QCOMPARE(dialog.oldDevice(0), 9);
        QCOMPARE(dialog.isListEdited(), secondRow);
        QCOMPARE(dialog.addressesChanged, !secondRow);
        if (secondRow) {
            QCOMPARE(cell(list, 1, 2), QStringLiteral("16"));
            QCOMPARE(dialog.oldDevice(1), 6);
        }
    }

    // Stop while the Save still waits its turn behind another window's
    // save: nothing of it goes, not even its first move (Stop used to let
    // that one go), it names every move it did not send, and the rows keep
    // their edits to be saved again.
    void stopWhileTheSaveWaitsItsTurn_data()
    {
        QTest::addColumn<bool>("secondRow");
        QTest::addColumn<QString>("message");
        const QString dropped =
            QStringLiteral("The save was stopped before its turn came: nothing of it has been sent! Not Sent: ");
        QTest::newRow("one row") << false << dropped + QStringLiteral("1-5 To 1-9");
        QTest::newRow("two rows") << true << dropped + QStringLiteral("1-5 To 1-9, 1-6 To 1-16");
    }

    void stopWhileTheSaveWaitsItsTurn()
    {
        QFETCH(bool, secondRow);
        QFETCH(QString, message);
        TwoMoving two;
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listTwoAndEdit(dialog, secondRow));
        EditListCtrl *list = dialog.addressList();
        // The other window's save, its write unanswered.
        SimDevice *beside = two.bus.add(1, 2, mac(9));
        beside->setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        beside->holdOperation(SavingProbe::code);
        SavingProbe elsewhere(nullptr);
        elsewhere.setDeviceContext(1, 2, deviceType, QStringLiteral("1-2-Other"), QStringLiteral("Other"), QString());
        QVERIFY(elsewhere.startJob(7));
        QTRY_COMPARE(beside->heldCount(), 1);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(dialog.jobWaitsItsTurn());
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonStop")), Qt::LeftButton);
        beside->setHoldWhen(nullptr);
        beside->releaseHeld();
        QVERIFY(waitIdle(elsewhere));
        QVERIFY(waitIdle(dialog));
        QCOMPARE(two.first->requestCount(addressByMac) + two.second->requestCount(addressByMac), 0);
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(cell(list, 0, 2), QStringLiteral("9"));
        QCOMPARE(dialog.oldDevice(0), 5);
        QVERIFY(dialog.isListEdited());
        QVERIFY(!dialog.addressesChanged);
    }

    // A device that would end on an address another device keeps is asked
    // about first: a device of the list that stays, or one the device list
    // or the project names that the list does not show (another subnet's,
    // one not answering). No cancels that move alone and keeps its edit, so
    // the two devices and their project rows stay apart; Yes sends (a move
    // onto another subnet's device used to go with no question). A move onto
    // an address another listed device leaves in the same save is not asked
    // (it used to be, as though the rows would merge).
    void movingOntoAnotherDevicesAddress_data()
    {
        QTest::addColumn<QStringList>("edits");   // addresses typed for 1-5 and 1-6, empty: untouched
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("message");
        const QString &listed = mergeListed;
        const QString &unlisted = mergeUnlisted;
        const QString no = QStringLiteral("Not changed, as answered No: %1");
        const QString others = QStringLiteral("The other addresses were changed. Not changed, as answered No: %1");
        QTest::newRow("onto a listed device, no") << QStringList{"1-6", ""} << listed.arg("1-5", "1-6") << false << 0
                                                  << no.arg("1-5 To 1-6");
        QTest::newRow("onto a listed device, yes") << QStringList{"1-6", ""} << listed.arg("1-5", "1-6") << true << 1
                                                   << "Success!";
        QTest::newRow("both onto one address") << QStringList{"1-9", "1-9"} << listed.arg("1-6", "1-9") << false << 1
                                               << others.arg("1-6 To 1-9");
        QTest::newRow("onto an address left later") << QStringList{"1-6", "1-20"} << QString() << false << 2
                                                    << "Success!";
        // 1-5 stands in tbl_online as the listed device that leaves it.
        QTest::newRow("onto an address left before") << QStringList{"1-20", "1-5"} << QString() << false << 2
                                                     << "Success!";
        QTest::newRow("onto another subnet's device, no") << QStringList{"2-40", ""} << unlisted.arg("1-5", "2-40")
                                                          << false << 0 << no.arg("1-5 To 2-40");
        QTest::newRow("onto another subnet's device, yes") << QStringList{"2-40", ""} << unlisted.arg("1-5", "2-40")
                                                           << true << 1 << "Success!";
        QTest::newRow("onto another subnet's device, no, the other move goes")
            << QStringList{"2-40", "1-20"} << unlisted.arg("1-5", "2-40") << false << 1 << others.arg("1-5 To 2-40");
        QTest::newRow("onto an address only the project names") << QStringList{"", "3-41"}
                                                                << unlisted.arg("1-6", "3-41") << false << 0
                                                                << no.arg("1-6 To 3-41");
        QTest::newRow("onto a free address of another subnet") << QStringList{"2-41", ""} << QString() << false << 1
                                                               << "Success!";
    }

    void movingOntoAnotherDevicesAddress()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, question);
        QFETCH(bool, agree);
        QFETCH(int, sent);
        QFETCH(QString, message);
        // As the main window keeps them: both listed devices, device 2-40 of
        // another subnet, and a light of device 3-41, which is not online.
        for (const QPair<int, int> &online : {qMakePair(1, 5), qMakePair(1, 6), qMakePair(2, 40)})
            workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type) values(1,?,?,?)"),
                                 {online.first, online.second, int(deviceType)});
        workDatabase.execDML(
            QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,channel) values(9001,1,3,41,1)"));
        SimBus bus;
        SimDevice *a = bus.add(1, 5, mac(1));
        SimDevice *b = bus.add(1, 6, mac(2));
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 2));
        EditListCtrl *list = dialog.addressList();
        list->sortItems(2);
        SimDevice *sims[] = {a, b};
        for (int row = 0; row < 2; ++row) {
            if (edits.at(row).isEmpty())
                continue;
            const QStringList address = edits.at(row).split(QLatin1Char('-'));
            sims[row]->setBehaviour(addressByMac, SimDevice::Behaviour::Answer);
            sims[row]->setReplySource(addressByMac, uchar(address.at(0).toInt()), uchar(address.at(1).toInt()));
            edit(list, row, 1, address.at(0));
            edit(list, row, 2, address.at(1));
        }
        answerAll(agree ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy moved(&busSocket, &BroadcastSocket::signalsUpdateAddress);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));
        QStringList asked;
        for (const UserPrompt::Request &request : UserPrompt::asked())
            asked << request.text;
        QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(a->requestCount(addressByMac), sent);   // every request is heard by both
        QCOMPARE(moved.size(), sent);
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(dialog.isListEdited(), message != QLatin1String("Success!"));
        for (int row = 0; row < 2; ++row) {
            if (!edits.at(row).isEmpty())
                QCOMPARE(cell(list, row, 1) + QLatin1Char('-') + cell(list, row, 2), edits.at(row));
        }
    }

    // Devices trading addresses (a swap, a ring) go through a free address,
    // the highest of the subnet that no listed device, tbl_online row or
    // project row holds and that is not the program's own; a chain whose
    // move lands where a device still to move stands waits for it. No two
    // devices ever answer at one address, and no question is asked: their
    // rows stay apart. The question comes only where a device would end on
    // an address another keeps; No cancels that move alone, says so and
    // keeps its edit. (Every swap and chain used to be asked about, and a
    // swap put both devices on one address between its two writes.)
    void movesNeverShareAnAddress_data()
    {
        QTest::addColumn<QList<int>>("typed");   // the new device ID of 1-10, 1-20, 1-30 (0: untouched)
        QTest::addColumn<int>("names");          // a project row names 1-253 (1), tbl_online names 1..254 (2)
        QTest::addColumn<int>("missing");        // the device (0, 1, 2) whose first request goes unanswered, -1
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("clashes");
        const QString &listed = mergeListed;
        const QString &unlisted = mergeUnlisted;
        QTest::newRow("swap") << QList<int>{20, 10, 0} << 0 << -1 << QStringList()
                              << QStringList{"1-10 to 1-253", "1-20 to 1-10", "1-10 to 1-20"} << "Success!"
                              << QStringList();
        QTest::newRow("ring") << QList<int>{20, 30, 10} << 0 << -1 << QStringList()
                              << QStringList{"1-10 to 1-253", "1-30 to 1-10", "1-20 to 1-30", "1-10 to 1-20"}
                              << "Success!" << QStringList();
        QTest::newRow("chain onto a device still to move") << QList<int>{20, 40, 0} << 0 << -1 << QStringList()
                                                           << QStringList{"1-20 to 1-40", "1-10 to 1-20"}
                                                           << "Success!" << QStringList();
        QTest::newRow("swap, 1-253 named by the project") << QList<int>{20, 10, 0} << 1 << -1 << QStringList()
                                                          << QStringList{"1-10 to 1-252", "1-20 to 1-10",
                                                                         "1-10 to 1-20"}
                                                          << "Success!" << QStringList();
        QTest::newRow("swap, no free address") << QList<int>{20, 10, 0} << 2 << -1 << QStringList() << QStringList()
                                               << "No free address on subnet 1 for device 1-10 to pass through: "
                                                  "nothing was sent!"
                                               << QStringList();
        QTest::newRow("swap, its second write missed")
            << QList<int>{20, 10, 0} << 0 << 1 << QStringList() << QStringList{"1-10 to 1-253"}
            << "Change Device Address 1-20 To 1-10 (Time Out)! Device 1-10 now answers at 1-253." << QStringList();
        QTest::newRow("onto a device that stays, no") << QList<int>{20, 0, 0} << 0 << -1
                                                      << QStringList{listed.arg("1-10", "1-20")} << QStringList()
                                                      << "Not changed, as answered No: 1-10 To 1-20" << QStringList();
        QTest::newRow("No cancels that move alone")
            << QList<int>{20, 0, 40} << 0 << -1 << QStringList{listed.arg("1-10", "1-20")}
            << QStringList{"1-30 to 1-40"}
            << "The other addresses were changed. Not changed, as answered No: 1-10 To 1-20" << QStringList();
        QTest::newRow("a No makes another move a merge")
            << QList<int>{20, 41, 0} << 0 << -1
            << QStringList{unlisted.arg("1-20", "1-41"), listed.arg("1-10", "1-20")} << QStringList()
            << "Not changed, as answered No: 1-20 To 1-41, 1-10 To 1-20" << QStringList();
        QTest::newRow("two onto one free address") << QList<int>{50, 50, 0} << 0 << -1
                                                   << QStringList{listed.arg("1-20", "1-50")}
                                                   << QStringList{"1-10 to 1-50"}
                                                   << "The other addresses were changed. Not changed, as answered "
                                                      "No: 1-20 To 1-50"
                                                   << QStringList();
    }

    void movesNeverShareAnAddress()
    {
        QFETCH(QList<int>, typed);
        QFETCH(int, names);
        QFETCH(int, missing);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, moves);
        QFETCH(QString, message);
        QFETCH(QStringList, clashes);
        busSocket.setOwnAddress(1, 254);
        // Another device at 1-41, seen by the device list only.
        workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type) values(1,1,41,?)"),
                             {int(deviceType)});
        if (names == 1)
            workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel) values(9002,2,1,253,1)"));
        for (int device = 1; names == 2 && device <= 254; ++device)
            workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type) values(1,1,?,?)"),
                                 {device, int(deviceType)});
        PeerBus bus;
        AddressPeer::Board &board = bus.board;
        const std::vector<std::unique_ptr<AddressPeer>> &peers = bus.peers;
        if (missing >= 0)
            peers.at(missing)->missNext(3);
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 3));
        EditListCtrl *list = dialog.addressList();
        for (int i = 0; i < 3; ++i) {
            if (typed.at(i))
                edit(list, rowOf(list, "1", QString::number(10 * (i + 1)), peers.at(i)->macText()), 2,
                     QString::number(typed.at(i)));
        }
        answerAll(QMessageBox::No);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(waitIdle(dialog));
        QStringList asked;
        for (const UserPrompt::Request &request : UserPrompt::asked())
            asked << request.text;
        QCOMPARE(asked, questions);
        QCOMPARE(board.moves, moves);
        QCOMPARE(board.clashes, clashes);
        QCOMPARE(messages(spy), QStringList{message});
        // Each row knows its device where that device answers.
        for (int i = 0; i < 3; ++i) {
            int row = -1;
            for (int r = 0; r < list->QTableWidget::rowCount(); ++r)
                row = cell(list, r, 5) == peers.at(i)->macText() ? r : row;
            QVERIFY(row >= 0);
            QCOMPARE(addressText({dialog.oldSubnet(row), dialog.oldDevice(row)}), addressText(peers.at(i)->at));
        }
        QCOMPARE(dialog.isListEdited(), message != "Success!");
    }

    // Stop, or a close, while the first device of a swap is on its way to
    // the free address: the swap is not left halfway (one device on the free
    // address, its own address empty): both moves end.
    void stopDuringASwap_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("stop") << false;
        QTest::newRow("close") << true;
    }

    void stopDuringASwap()
    {
        QFETCH(bool, close);
        busSocket.setOwnAddress(1, 254);
        PeerBus bus;
        AddressPeer::Board &board = bus.board;
        const std::vector<std::unique_ptr<AddressPeer>> &peers = bus.peers;
        ManageAddressDlg dialog;
        dialog.show();
        QVERIFY(listByMac(dialog, 0, 3));
        EditListCtrl *list = dialog.addressList();
        const int typed[] = {20, 10};
        for (int i = 0; i < 2; ++i)
            edit(list, rowOf(list, "1", QString::number(10 * (i + 1)), peers.at(i)->macText()), 2,
                 QString::number(typed[i]));
        peers.at(0)->holdOwnRequest();
        answerAll(QMessageBox::No);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSave_clicked();
        QVERIFY(QTest::qWaitFor([&] { return peers.at(0)->sim.heldCount() >= 1; }, 5000));
        if (close)
            dialog.close();
        else
            dialog.pushButtonStop_clicked();
        peers.at(0)->sim.setHoldWhen(nullptr);
        peers.at(0)->sim.releaseHeld();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(board.moves, QStringList({"1-10 to 1-253", "1-20 to 1-10", "1-10 to 1-20"}));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QVERIFY(UserPrompt::asked().isEmpty());
    }
};

QTEST_MAIN(TestAddressDlg)
#include "tst_addressdlg.moc"
