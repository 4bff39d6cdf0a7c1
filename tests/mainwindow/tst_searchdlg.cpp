// Device search and the subnet filter, against several simulated devices on
// their own loopback addresses behind one bus hub.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "filtersubnetdlg.h"
#include "globals.h"
#include "queryhelpers.h"
#include "searchdlg.h"
#include "simbushub.h"
#include "simdevice.h"
#include "sorttablewidget.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingdatabase.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QHostAddress hubAddress(QStringLiteral("127.0.0.2"));
// The operation whose reply carries a device's remark. The tests silence a device or count its
// requests by this code.
constexpr ushort remarkRead = 0x000E;

QHostAddress deviceAddress(int n)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + n));
}

// The simulated bus of one test; the devices go when it goes.
struct SimBus
{
    // Members are destroyed in reverse order, so the devices go first and the hub after them.
    SimBusHub hub{hubAddress, TestEnv::busPort()};
    // The devices are held by pointer, so the addresses handed out by add stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<SimDevice>> devices;

    // Returns a borrowed pointer that is valid as long as the SimBus lives. Tests use it to change
    // a device's behaviour or to count its requests.
    SimDevice *add(uchar subnet, uchar device, quint16 type, const QByteArray &remark = QByteArray())
    {
        // The address follows from the number of devices added so far: the third one gets
        // 127.0.0.12. Subnet and device ID play no part, so two devices may share a bus ID without
        // sharing an address.
        const QHostAddress address = deviceAddress(int(devices.size()));
        devices.push_back(std::make_unique<SimDevice>(address, TestEnv::busPort(), subnet, device, type));
        devices.back()->setReply(remarkRead, remark);
        hub.addDevice(address);
        return devices.back().get();
    }
};

// The requests of an operation that were addressed to this device itself.
int requestsTo(const SimDevice *device, ushort operation)
{
    int count = 0;
    for (const QByteArray &request : device->requests()) {
        // The size check comes first because byte 24 is the last one read. The operation is in
        // bytes 21 and 22, high byte first: 00 and 0E give 0x000E. The casts to uchar keep bytes
        // above 0x7F from turning negative before they are combined.
        if (request.size() > 24 && quint16((uchar(request.at(21)) << 8) | uchar(request.at(22))) == operation
            && uchar(request.at(23)) == device->subnet() && uchar(request.at(24)) == device->device())
            ++count;
    }
    return count;
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// Keeps the event loop running while the search thread works, so that answers and queued signals
// get through. Returns false if the thread is still running after the limit, so callers should
// verify the result.
bool waitIdle(MyDialog &dialog, int limitMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (dialog.isThreadRunning() && clock.elapsed() < limitMs)
        QTest::qWait(10);
    // Delivers what the thread queued just before it ended, so table rows and button states are up
    // to date when the caller looks.
    QCoreApplication::processEvents();
    return !dialog.isThreadRunning();
}

QString cell(const QTableWidget *table, int row, int column)
{
    // A cell that was never filled has no item; it is read as empty text.
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// Each table row as "subnet-device|model|remark|description".
QStringList rowsOf(const QTableWidget *table)
{
    // The order in which answers arrive is not fixed, so the rows are sorted as text, which puts
    // "1-10" before "1-2". Expected lists have to be sorted the same way.
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << QStringLiteral("%1-%2|%3|%4|%5")
                    .arg(cell(table, row, 1), cell(table, row, 2), cell(table, row, 3), cell(table, row, 4),
                         cell(table, row, 5));
    rows.sort();
    return rows;
}

// Rows of tbl_online or tbl_search as "subnet-device:status:type:info:model:remark:desc".
QStringList tableRows(const QString &table)
{
    QStringList rows;
    // A table name cannot be bound as a query parameter, so it is put into the text. The status is
    // selected first but printed third, after subnet and device.
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select status,subnet_id,dev_id,type,info,model,remark,desc from %1").arg(table));
    while (query.next())
        rows << QStringLiteral("%1-%2:%3:%4:%5:%6:%7:%8")
                    .arg(query.value(1).toInt())
                    .arg(query.value(2).toInt())
                    .arg(query.value(0).toInt())
                    .arg(query.value(3).toInt())
                    .arg(query.value(4).toString(), query.value(5).toString(), query.value(6).toString(),
                         query.value(7).toString());
    rows.sort();
    return rows;
}

// The responder captures the button by value and can therefore be called long after this function
// has returned. It stays in place until another one is set or cleanup removes it.
void answerAll(QMessageBox::StandardButton button)
{
    UserPrompt::setResponder([button](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = button;
        return answer;
    });
}

} // namespace

// Each test builds its own SimBus, while the bus socket and the working database are opened once
// for the whole class. The searches run in a thread, so tests start one, let the event loop run
// through waitIdle or QTRY_COMPARE, and only then compare table, database and messages.
class TestSearchDlg : public QObject
{
    Q_OBJECT

    int knownType = 0;
    // Model and description belong to knownType. All three come from the first type read in
    // initTestCase, so the expected texts follow the shipped type table and hold no fixed names.
    QString knownModel;
    QString knownDesc;

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select type,model,desc from tbl_map_type limit 1"));
        QVERIFY(query.next());
        knownType = query.value(0).toInt();
        knownModel = query.value(1).toString();
        knownDesc = query.value(2).toString();
        // Ends the read, which stopped after one row, so that it cannot hold a lock against later
        // writes.
        query.finish();
        // The fast search uses 0x01AB as its unknown type. If the type table ever gains that
        // number, this fails here and not in a puzzling comparison later.
        QVERIFY(!queryExists(QStringLiteral("select id from tbl_map_type where type=?"), {0x01ab}));
        QVERIFY(TestEnv::openLoopbackBus(hubAddress.toString()));
    }

    // Restores two filter subnets before each test and data row: index 0 of the subnet combo is
    // subnet 1 and index 1 is subnet 2. Questions are answered with No by default, so a dialog
    // that asks something cannot block the run.
    void init()
    {
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        workDatabase.execDML(QStringLiteral("delete from tbl_filter_subnet"));
        workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(1)"));
        workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(2)"));
        answerAll(QMessageBox::No);
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
    }

    // Values above 255 are cut while typing. An empty field is left alone until editing ends and
    // then becomes 0, so a user can clear it and type a new number.
    void numberFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("afterEditing");
        QTest::newRow("above 255") << "300" << "255" << "255";
        QTest::newRow("255 stays") << "255" << "255" << "255";
        QTest::newRow("empty") << "" << "" << "0";
        QTest::newRow("small") << "7" << "7" << "7";
    }

    void numberFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, afterEditing);
        SearchDlg search;
        FilterSubnetDlg filter;
        for (QLineEdit *field : {search.firstIdField(), search.lastIdField(), search.manualSubnetField(),
                                 search.manualDeviceField(), filter.subnetField()}) {
            // Setting a text that is already there emits no change signal. Starting from "1" makes
            // each typed value a real change, including the empty one.
            field->setText(QStringLiteral("1"));
            field->setText(typed);
            QCOMPARE(field->text(), whileTyping);
            // The fields have no focus and get no key presses here, so the end of editing is
            // signalled by hand.
            emit field->editingFinished();
            QCOMPARE(field->text(), afterEditing);
        }
    }

    // One broadcast, one quiet window waited out: a burst of fifty answers,
    // a device that answers twice, the zero address, unknown types, a long
    // remark and silent devices.
    void fastSearchCollectsEveryAnswer()
    {
        SimBus bus;
        for (int n = 1; n <= 50; ++n)
            bus.add(1, uchar(n), quint16(knownType), QByteArray("Dev") + QByteArray::number(n));
        // The second answer of device 1-1 must not add a second row to the table.
        bus.devices.front()->setAnswerCount(2);
        // The remark is 21 bytes long and is expected back without its last letter, cut to 20.
        bus.add(3, 7, 0x01ab, QByteArray("Twenty-one bytes long"));
        // A device that reports subnet 0 and device 0 must be left out of the result.
        bus.add(0, 0, 0, QByteArray("nobody"));
        bus.add(3, 8, quint16(knownType))->setBehaviour(remarkRead, SimDevice::Behaviour::Silent);
        // Only the "A" (0x41) is expected as remark: the text ends at the first 0xFF byte.
        bus.add(3, 9, quint16(knownType), QByteArray::fromHex("41ffff"));
        // Known before and not found now: offline after a fast search.
        workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,"
                                            "desc) values(1,4,4,5,'4-4-M','M','old','D')"));

        SearchDlg dialog;
        dialog.show();
        // A real mouse click, unlike a direct call of the slot, also needs the button to be
        // enabled and connected.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonFastSearch")), Qt::LeftButton);
        QVERIFY(dialog.isThreadRunning());
        QVERIFY(dialog.stopButton()->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAddAll"))->isEnabled());
        QVERIFY(waitIdle(dialog));

        QStringList expected;
        // arg(n) replaces both places of %1, so n = 7 gives "1-7", the known model, "Dev7" and the
        // known description.
        for (int n = 1; n <= 50; ++n)
            expected << QStringLiteral("1-%1|%2|Dev%1|%3").arg(n).arg(knownModel, knownDesc);
        // A type missing from the type table is shown by its number in hex as the model, with an
        // empty description.
        expected << QStringLiteral("3-7|0X01AB|Twenty-one bytes lon|") << QStringLiteral("3-9|%1|A|%2").arg(knownModel, knownDesc);
        expected.sort();
        QCOMPARE(rowsOf(dialog.resultTable()), expected);
        // 54 devices are on the bus; without the zero address and the silent 3-8, 52 remain.
        QCOMPARE(dialog.totalLabel()->text(), QStringLiteral("Total Devices: 52"));
        QCOMPARE(tableRows(QStringLiteral("tbl_search")).size(), 52);
        // Read as status 1, type 427 (0x01AB), info built from subnet, device and model, then
        // model and remark. The text ends in a colon because the description is empty.
        QVERIFY(tableRows(QStringLiteral("tbl_search"))
                    .contains(QStringLiteral("3-7:1:427:3-7-0X01AB:0X01AB:Twenty-one bytes lon:")));
        // An answered device is not asked again, although this one answered twice.
        QCOMPARE(bus.devices.front()->requestCount(remarkRead), 1);
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAddAll"))->isEnabled());

        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAddAll")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QStringList online = tableRows(QStringLiteral("tbl_online"));
        // The 52 devices found plus the old 4-4. That row is kept with its texts, and only its
        // status drops from 1 to 0.
        QCOMPARE(online.size(), 53);
        QVERIFY(online.contains(QStringLiteral("4-4:0:5:4-4-M:M:old:D")));
        QVERIFY(online.contains(QStringLiteral("1-1:1:%1:1-1-%2:%2:Dev1:%3").arg(knownType).arg(knownModel, knownDesc)));
        // The unknown type's description is empty text, not none.
        QVERIFY(queryExists(QStringLiteral("select id from tbl_online where subnet_id=3 and dev_id=7 and desc=''")));
    }

    // Stop keeps what was found and frees the buttons without waiting the window out.
    void stopKeepsRows()
    {
        SimBus bus;
        for (int n = 1; n <= 3; ++n)
            bus.add(2, uchar(n), quint16(knownType));
        SearchDlg dialog;
        dialog.show();
        dialog.pushButtonFastSearch_clicked();
        // Waits only until the three rows are there. The next check makes sure that the search is
        // still running, as otherwise Stop would have nothing to end.
        QTRY_COMPARE(dialog.resultTable()->rowCount(), 3);
        QVERIFY(dialog.isThreadRunning());
        QTest::mouseClick(dialog.stopButton(), Qt::LeftButton);
        // No event loop runs between the click and this check, so the Stop slot itself must have
        // ended the thread before it returns.
        QVERIFY(!dialog.isThreadRunning());
        QCOMPARE(dialog.resultTable()->rowCount(), 3);
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            QVERIFY2(button->isEnabled(), qPrintable(button->text()));
    }

    void advancedSearchAsksEachId()
    {
        SimBus bus;
        bus.add(2, 1, quint16(knownType), "one");
        // Lies between two devices that answer, so the search has to get past it and still find
        // 2-3.
        bus.add(2, 2, quint16(knownType))->setBehaviour(remarkRead, SimDevice::Behaviour::Silent);
        bus.add(2, 3, quint16(knownType), "three");
        // Has a device ID inside the range but lies in another subnet, so it must not appear in
        // the result.
        bus.add(1, 3, quint16(knownType), "other subnet");
        workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,"
                                            "desc) values(1,4,4,5,'4-4-M','M','old','D')"));
        SearchDlg dialog;
        dialog.show();
        // Index 1 is subnet 2, the second of the two filter subnets that init inserts.
        dialog.subnetCombo()->setCurrentIndex(1);
        dialog.firstIdField()->setText(QStringLiteral("1"));
        dialog.lastIdField()->setText(QStringLiteral("3"));
        dialog.pushButtonAdvancedSearch_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(rowsOf(dialog.resultTable()),
                 QStringList({QStringLiteral("2-1|%1|one|%2").arg(knownModel, knownDesc),
                              QStringLiteral("2-3|%1|three|%2").arg(knownModel, knownDesc)}));
        // Element 1 is the silent device 2-2: it is asked five times before the search moves on.
        QCOMPARE(requestsTo(bus.devices.at(1).get(), remarkRead), 5);

        dialog.pushButtonAddAll_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Not a fast search: a device not asked keeps its status.
        QVERIFY(tableRows(QStringLiteral("tbl_online")).contains(QStringLiteral("4-4:1:5:4-4-M:M:old:D")));
        // The two devices found and the old 4-4.
        QCOMPARE(tableRows(QStringLiteral("tbl_online")).size(), 3);
    }

    // Device IDs 0 and 255 are asked by no range: 255 would reach every
    // device of the subnet.
    void advancedSearchStaysWithinDeviceIds()
    {
        // The devices at 0 and 255 would answer if they were asked, so a request to either shows
        // up in its count.
        SimBus bus;
        SimDevice *zero = bus.add(2, 0, quint16(knownType), "zero");
        SimDevice *one = bus.add(2, 1, quint16(knownType), "one");
        SimDevice *last = bus.add(2, 254, quint16(knownType), "last");
        SimDevice *all = bus.add(2, 255, quint16(knownType), "all");
        SearchDlg dialog;
        dialog.show();
        dialog.subnetCombo()->setCurrentIndex(1);
        // Both ranges reach beyond the valid IDs. From -2 to 1 only device 1 may be asked, and
        // from 254 to 300 only device 254.
        for (const QPair<QString, QString> &range : {qMakePair(QStringLiteral("-2"), QStringLiteral("1")),
                                                      qMakePair(QStringLiteral("254"), QStringLiteral("300"))}) {
            dialog.firstIdField()->setText(range.first);
            dialog.lastIdField()->setText(range.second);
            dialog.pushButtonAdvancedSearch_clicked();
            QVERIFY(waitIdle(dialog));
        }
        QCOMPARE(requestsTo(zero, remarkRead), 0);
        QCOMPARE(requestsTo(all, remarkRead), 0);
        // One request each: both devices answer at once, and the search of the other range does
        // not ask them again.
        QCOMPARE(requestsTo(one, remarkRead), 1);
        QCOMPARE(requestsTo(last, remarkRead), 1);
    }

    // Each row breaks one condition of the advanced search. The range row shows that a first ID
    // above the last one is refused and not swapped.
    void refusals_data()
    {
        QTest::addColumn<bool>("emptyCombo");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("no subnet") << true << "1" << "2" << "Please add subnet id firstly!";
        QTest::newRow("no first id") << false << "" << "2" << "Please input device id!";
        QTest::newRow("no last id") << false << "1" << "" << "Please input device id!";
        QTest::newRow("range") << false << "5" << "4" << "Invalid device id range!";
    }

    void refusals()
    {
        QFETCH(bool, emptyCombo);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        if (emptyCombo)
            workDatabase.execDML(QStringLiteral("delete from tbl_filter_subnet"));
        // Built after the subnets may have been deleted, so that its combo has nothing to offer in
        // the "no subnet" row.
        SearchDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.firstIdField()->setText(first);
        dialog.lastIdField()->setText(last);
        dialog.pushButtonAdvancedSearch_clicked();
        QVERIFY(!dialog.isThreadRunning());
        QCOMPARE(messages(spy), QStringList{message});

        // The refused search left no rows, so adding them must be refused as well and the dialog
        // must not be accepted.
        dialog.pushButtonAddAll_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("No devices!"));
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void manualSearchAddsToTheResult()
    {
        SimBus bus;
        SimDevice *hall = bus.add(2, 5, quint16(knownType), "Hall");
        SimDevice *silent = bus.add(2, 6, quint16(knownType));
        silent->setBehaviour(remarkRead, SimDevice::Behaviour::Silent);
        SearchDlg dialog;
        dialog.show();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.manualSubnetField()->setText(QStringLiteral("2"));
        dialog.manualDeviceField()->setText(QStringLiteral("5"));
        dialog.pushButtonManualSearch_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(rowsOf(dialog.resultTable()), QStringList{QStringLiteral("2-5|%1|Hall|%2").arg(knownModel, knownDesc)});

        // Listed already: nothing is sent.
        dialog.pushButtonManualSearch_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("The device has existed!"));
        // The count is still 1 after the second click, so the duplicate was recognised from the
        // result table before anything was sent.
        QCOMPARE(requestsTo(hall, remarkRead), 1);

        // Stopped while it waits on a silent device: no false time-out.
        dialog.manualDeviceField()->setText(QStringLiteral("6"));
        dialog.pushButtonManualSearch_clicked();
        // Stop has to come while the thread waits for an answer, so the test first makes sure that
        // the request has reached the device.
        QTRY_COMPARE(requestsTo(silent, remarkRead), 1);
        spy.clear();
        dialog.pushButtonStopSearch_clicked();
        QVERIFY(!dialog.isThreadRunning());
        // A time-out message queued by the ending thread would arrive in this time.
        QTest::qWait(50);
        QVERIFY(messages(spy).isEmpty());
        // The row of the earlier search stays: a manual search adds to the table and does not
        // clear it, even when it is stopped.
        QCOMPARE(dialog.resultTable()->rowCount(), 1);
    }

    void closingAsksToAddTheRows_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void closingAsksToAddTheRows()
    {
        QFETCH(bool, yes);
        SimBus bus;
        bus.add(2, 5, quint16(knownType), "Hall");
        workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,"
                                            "desc) values(1,4,4,5,'4-4-M','M','old','D')"));
        // Replaces the No from init. It has to be set before close(), which asks the question.
        answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        SearchDlg dialog;
        dialog.show();
        dialog.manualSubnetField()->setText(QStringLiteral("2"));
        dialog.manualDeviceField()->setText(QStringLiteral("5"));
        dialog.pushButtonManualSearch_clicked();
        QVERIFY(waitIdle(dialog));
        // Pending means that a row has been found but not yet added to the online list. Without
        // one, close() would have nothing to ask about.
        QVERIFY(dialog.hasPendingDevices());
        dialog.close();
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text,
                 QStringLiteral("The devices are not on the list of online devices. Do you want to add them now?"));
        QCOMPARE(dialog.result(), int(yes ? QDialog::Accepted : QDialog::Rejected));
        // With Yes the found 2-5 joins the existing 4-4; with No only 4-4 remains.
        QCOMPARE(tableRows(QStringLiteral("tbl_online")).size(), yes ? 2 : 1);
    }

    // A selectedRow of -1 means that nothing is selected. The answer is the button given to a
    // question and travels as an int. The changed column is the flag the dialog must show
    // afterwards; it stays false when an action is refused or declined.
    void subnetFilter_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("subnets");
        QTest::addColumn<bool>("changed");
        const QStringList start = {"1", "3"};
        QTest::newRow("add") << "add" << -1 << "2" << int(QMessageBox::No) << "" << QStringList{"1", "2", "3"} << true;
        QTest::newRow("add empty") << "add" << -1 << "" << int(QMessageBox::No) << "Please input subnet id!" << start << false;
        QTest::newRow("add taken") << "add" << -1 << "3" << int(QMessageBox::No) << "Subnet ID has been existed!" << start
                                   << false;
        QTest::newRow("edit to taken") << "edit" << 0 << "3" << int(QMessageBox::No) << "Subnet ID has been existed!"
                                       << start << false;
        // Saving a subnet under its own number is no duplicate, and it still counts as a change
        // although the list stays the same.
        QTest::newRow("edit to itself") << "edit" << 0 << "1" << int(QMessageBox::No) << "" << start << true;
        QTest::newRow("edit") << "edit" << 0 << "2" << int(QMessageBox::No) << "" << QStringList{"2", "3"} << true;
        QTest::newRow("edit unselected") << "edit" << -1 << "2" << int(QMessageBox::No) << "Please select subnet firstly"
                                         << start << false;
        QTest::newRow("delete no") << "delete" << 1 << "" << int(QMessageBox::No) << "" << start << false;
        QTest::newRow("delete yes") << "delete" << 1 << "" << int(QMessageBox::Yes) << "" << QStringList{"1"} << true;
        QTest::newRow("delete unselected") << "delete" << -1 << "" << int(QMessageBox::Yes)
                                           << "Please select the subnet you want to delete" << start << false;
    }

    void subnetFilter()
    {
        QFETCH(QString, action);
        QFETCH(int, selectedRow);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QStringList, subnets);
        QFETCH(bool, changed);
        workDatabase.execDML(QStringLiteral("delete from tbl_filter_subnet"));
        // Inserted in descending order, so the table has to sort: row 0 must show subnet 1 and row
        // 1 subnet 3.
        for (int subnet : {3, 1})
            workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(?)"), {subnet});
        answerAll(QMessageBox::StandardButton(answer));
        FilterSubnetDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        QCOMPARE(dialog.subnetTable()->rowCount(), 2);
        if (selectedRow >= 0) {
            // selectRow changes the selection but emits no click, so the click slot is called by
            // hand. It copies the subnet into the field.
            dialog.subnetTable()->selectRow(selectedRow);
            dialog.itemClicked(dialog.subnetTable()->item(selectedRow, 0));
            QCOMPARE(dialog.subnetField()->text(), cell(dialog.subnetTable(), selectedRow, 0));
        }
        // Comes after the selection, which overwrites the field. The delete rows clear the field
        // here, so the selected row alone must decide what is deleted.
        dialog.subnetField()->setText(typed);
        if (action == QLatin1String("add"))
            dialog.pushButtonAdd_clicked();
        else if (action == QLatin1String("edit"))
            dialog.pushButtonEdit_clicked();
        else
            dialog.pushButtonDelete_clicked();
        QCOMPARE(messages(spy), message.isEmpty() ? QStringList() : QStringList{message});
        QStringList stored;
        queryIntTextList(QStringLiteral("select subnet_id from tbl_filter_subnet order by subnet_id"),
                         QStringLiteral("subnet_id"), stored);
        QCOMPARE(stored, subnets);
        QStringList shown;
        for (int row = 0; row < dialog.subnetTable()->rowCount(); ++row)
            shown << cell(dialog.subnetTable(), row, 0);
        // The database and the visible table are both compared with the same list, so a change
        // that reaches only one of them fails.
        QCOMPARE(shown, subnets);
        QCOMPARE(dialog.changed, changed);
    }
};

QTEST_MAIN(TestSearchDlg)
#include "tst_searchdlg.moc"
