// The climate pages of the air purifier and the dehumidifier against the
// simulated device: the schedule list (pages merged, the 31-byte record kept
// through modify and delete, the free number, the comment without
// terminator), and the appliance pages (status records, functions, the
// broadcasts of the page's own device only).
#include "airfilterscheduletemplate0.h"
#include "appliancepage.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "busrequests.h"
#include "globals.h"
#include "pagefixture.h"
#include "panelblockpages.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QDateTime>
#include <memory>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::sent;
using PageFixture::messages;
using PageFixture::waitIdle;

// The bus is opened on this loopback address and the simulated device is built on it, so pages
// under test talk to no other machine. applianceBroadcasts repeats the same literal as the sender
// of its datagrams.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Gives lower-case digits with single spaces, so expected strings have to be written the same way.
// An empty array gives an empty string: where a test takes value(0) of a list without requests,
// the comparison fails with readable text rather than reading past the end.
QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The schedule page with its editors in reach.
struct FilterScheduleProbe : AirFilterScheduleTemplate0
{
    using AirFilterScheduleTemplate0::commentEdit;
    using AirFilterScheduleTemplate0::dayBoxes;
    using AirFilterScheduleTemplate0::editGroup;
    using AirFilterScheduleTemplate0::enableBox;
    using AirFilterScheduleTemplate0::hourSpin;
    using AirFilterScheduleTemplate0::minuteSpin;
    using AirFilterScheduleTemplate0::statusCombo;
    using AirFilterScheduleTemplate0::table;
};

// A schedule record: id, stamp 5F 5E 10 00, the enable byte, 07:30 on Sunday
// and Monday, reserved 09, on, then the comment as given.
QByteArray scheduleRecord(int id, int enable, const QByteArray &comment)
{
    // Offsets within the record, which later tests rely on: id 0, stamp 1 to 4, enable 5, hour 6,
    // minute 7, days 8, reserved 9, on/off 10, comment 11 to 30. The day byte 03 sets bits 0 and
    // 1, Sunday and Monday; 07 1e is 07:30.
    QByteArray record = QByteArray(1, char(id)) + hex("5f 5e 10 00") + char(enable) + hex("07 1e 03 09 01");
    // The last argument lets leftJustified cut as well as pad, so the comment takes 20 bytes
    // whatever is passed and the record is 11 + 20 = 31 bytes. "Hall" followed by sixteen 0xFF is
    // 20 bytes already and gets no zero.
    return record + comment.leftJustified(20, '\0', true);
}

// Searches the whole widget tree under the page and compares the full caption, case included. The
// result is null when no button bears the text, so the captions passed in must be those the page
// shows.
QPushButton *editButton(QWidget *page, const QString &text)
{
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Opens the schedule page of device 1/2 of the given model and reads it.
bool readSchedulesOf(FilterScheduleProbe &page, int model, const QString &name)
{
    // The context comes before refresh, which reads from the device named here. The outcome is
    // handed back as a bool because QVERIFY returns without a value from the function it stands
    // in, so it has to be used in the calling test.
    page.setDeviceContext(1, 2, model, name, QStringLiteral("X"), QString());
    page.show();
    page.refresh();
    return waitIdle(&page);
}

} // namespace

// Qt Test runs init and cleanup around each data row, not just around each test function, so a row
// starts with a fresh device and an empty request log. A test first tells the device how to
// answer, then drives a page and waits for it to be idle, and then compares what the page shows
// with what the device received.
class TestClimatePages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The schedule pages the device holds, by page number.
    QList<QByteArray> schedulePages;

    // The responder looks up schedulePages when a request arrives, not when it is installed. A
    // test may therefore fill the list after this call, as long as it does so before the page
    // reads.
    void answerSchedules()
    {
        // The reply to the firmware question. The schedule tests need a version to be there but do
        // not vary it.
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            // A page request is 68 16 and the page number. The reply repeats those three bytes and
            // appends the stored page; for a number past the list, value() gives an empty array,
            // so the echo goes out alone instead of the test aborting on a bad index.
            if (content.left(2) == hex("68 16"))
                return content.left(3) + schedulePages.value(uchar(content.at(2)));
            // Adding, modifying and deleting share this one write command, and this is the answer
            // after which the page says "Success!". The device does not store the record, so a new
            // read would still bring the pages the test set up.
            if (content.left(2) == hex("68 17"))
                return hex("68 17 f8");
            return QByteArray();
        });
    }

    // A page reply: pages, maximum, then the records.
    static QByteArray schedulePage(int pages, int maximum, const QList<QByteArray> &records)
    {
        // The count byte is taken from the list itself, so it agrees with the records that follow.
        // The page count and the maximum are free, which lets a test announce 0 pages or a limit
        // of 4.
        QByteArray page = QByteArray(1, char(pages)) + char(maximum) + char(records.size());
        for (const QByteArray &record : records)
            page += record;
        return page;
    }

    // Joins the cells of a row with a bar, so a whole row is compared as one string and a failure
    // prints all its columns.
    static QStringList rowTexts(const FilterScheduleProbe &page)
    {
        QStringList out;
        for (const QStringList &row : PageFixture::rows(page.table))
            out << row.join(QLatin1Char('|'));
        return out;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        // The bus has to be open before the device is built, which takes its port from the same
        // test environment. A failure here makes Qt Test skip the test function rather than run it
        // without a bus.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0, this);
        // The list is a member and outlives a data row. Without this, the << in the next test
        // would append behind the old pages and page 0 would still be the previous row's.
        schedulePages.clear();
    }

    void cleanup()
    {
        // The device has the test object as parent and would otherwise live until the whole run
        // ends, so devices of earlier rows would pile up on the same address. It goes before the
        // sockets are closed.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // ------------------------------------------------------------ schedules

    void schedulePaging_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("rows");
        // Id 0 is shown as number 1: the list counts from one, the record from zero. The enable
        // byte 0x81 reads as Enable, and 07 1e 03 as 07:30 with the day names each closed by a
        // semicolon.
        const QString first = QStringLiteral("1|Hall|Enable|07:30|Sun;Mon;|On");
        // A page count of 0 still shows the records that came with page 0, and no second page is
        // asked for.
        QTest::newRow("P = 0") << 0 << QStringList{"68 16 00"} << QStringList{first};
        QTest::newRow("P = 1") << 1 << QStringList{"68 16 00"} << QStringList{first};
        // Page 2 sends id 0 again, disabled: one row, the later record.
        QTest::newRow("P = 3 merged") << 3 << QStringList{"68 16 00", "68 16 01", "68 16 02"}
                                      << QStringList{"1|Later|Disable|07:30|Sun;Mon;|On",
                                                     "2|Kitchen|Enable|07:30|Sun;Mon;|On"};
    }

    void schedulePaging()
    {
        QFETCH(int, pages);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, rows);
        answerSchedules();
        // The device pads with 0xFF; a full comment has no terminator.
        schedulePages << schedulePage(pages, 16, {scheduleRecord(0, 0x81, "Hall" + QByteArray(16, char(0xFF)))})
                      << schedulePage(pages, 16, {scheduleRecord(1, 0x81, "Kitchen")})
                      << schedulePage(pages, 16, {scheduleRecord(0, 0x7F, "Later")});
        FilterScheduleProbe page;
        QVERIFY(readSchedulesOf(page, 33093, QStringLiteral("1-2-Purifier")));
        QStringList requests;
        // Keeps the page requests in the order they arrived, so the comparison covers their order
        // and number as well as their content.
        for (const QByteArray &request : sent(device, 0x2024, hex("68 16")))
            requests << hexOf(request);
        QCOMPARE(requests, asked);
        QCOMPARE(rowTexts(page), rows);
        // After a read the first row is the current one and fills the editors, which is what lets
        // the later tests press Modify without selecting a row.
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 1"));
    }

    // Modify and delete carry the stamp and the reserved byte as read; a
    // comment of 20 bytes goes out without terminator.
    void scheduleRecordGoesBackWhole()
    {
        answerSchedules();
        // Id 2 is the sole record, shown as number 3. Stamp and reserved byte have no editor
        // checked here, so they can only return in a write if the page kept the record it read.
        schedulePages << schedulePage(1, 16, {scheduleRecord(2, 0x81, "Hall")});
        FilterScheduleProbe page;
        QVERIFY(readSchedulesOf(page, 33095, QStringLiteral("1-2-Dry")));
        QCOMPARE(page.commentEdit->text(), QStringLiteral("Hall"));
        QVERIFY(page.enableBox->isChecked());
        QVERIFY(page.dayBoxes[0]->isChecked() && page.dayBoxes[1]->isChecked());
        PageFixture::stepTo(page.minuteSpin, 31);
        // Exactly 20 letters fill the comment field, leaving no room for a zero at the end.
        PageFixture::typeInto(page.commentEdit, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        // The spy is attached after the read, so it holds the messages of the write alone.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The write is 68 17, one byte 01, then the 31-byte record starting at offset 3. The id is
        // still 02 and the minute went from 1e to 1f; 41 to 54 are the letters A to T.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(0)),
                 QStringLiteral("68 17 01 02 5f 5e 10 00 81 07 1f 03 09 01 "
                                "41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54"));
        // The device still serves "Hall" at 07:30, so the new text in this row comes from what was
        // sent and not from a second read.
        QCOMPARE(rowTexts(page), QStringList{"3|ABCDEFGHIJKLMNOPQRST|Enable|07:31|Sun;Mon;|On"});
        // Disabled is 0x80; the delete sends 0x00 with the editors' fields.
        PageFixture::clickBox(page.enableBox);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        // The request log grows through the test, so value(1) is the second write. mid(3, 11)
        // drops the three command bytes and stops before the comment, leaving id, stamp, enable,
        // time, days, reserved and on/off.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(1).mid(3, 11)),
                 QStringLiteral("02 5f 5e 10 00 80 07 1f 03 09 01"));
        said.clear();
        editButton(&page, QStringLiteral("Delete"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The third write differs from the second in the enable byte alone, 80 against 00. That
        // byte is what makes it a delete, while id and stamp still say which record is meant.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(2).mid(3, 11)),
                 QStringLiteral("02 5f 5e 10 00 00 07 1f 03 09 01"));
        // The class is named in the call so that QTableWidget's own row count is read, whatever
        // the table's class offers under the same name.
        QCOMPARE(page.table->QTableWidget::rowCount(), 0);
        QCOMPARE(page.editGroup->title(), QString());
        // Nothing left to delete; no status is asked for.
        said.clear();
        // There is no wait here: the refusal has to come within the click itself.
        editButton(&page, QStringLiteral("Delete"))->click();
        QCOMPARE(messages(said), QStringList{"Please add schedule!"});
    }

    // A comment read as "Hall" padded with 0xFF goes back so after a Modify
    // that leaves it alone; typed away and back to "Hall" it is the user's:
    // the code of what the editor holds, zero-filled, never the bytes read.
    void scheduleCommentTypedBackGoesAsItsCode_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("comment");
        // No typing at all. The bytes after "Hall" are part of what was read, so they have to
        // return as 0xFF although the editor shows four letters.
        QTest::newRow("left alone") << QStringList() << QByteArray("Hall") + QByteArray(16, char(0xFF));
        // The final text equals the one read, so comparing texts could not tell this row from the
        // one above. What counts is that the user edited the field, and the padding then becomes
        // zeros.
        QTest::newRow("typed away and back") << QStringList{"Den", "Hall"} << QByteArray("Hall").leftJustified(20, '\0');
    }

    void scheduleCommentTypedBackGoesAsItsCode()
    {
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, comment);
        answerSchedules();
        schedulePages << schedulePage(1, 16, {scheduleRecord(2, 0x81, "Hall" + QByteArray(16, char(0xFF)))});
        FilterScheduleProbe page;
        QVERIFY(readSchedulesOf(page, 33095, QStringLiteral("1-2-Dry")));
        QCOMPARE(page.commentEdit->text(), QStringLiteral("Hall"));
        // With an empty list the loop does nothing, which is the "left alone" row. qAsConst keeps
        // the loop from detaching the list.
        for (const QString &text : qAsConst(typed))
            PageFixture::typeInto(page.commentEdit, text);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The comment starts at offset 14: three command bytes, then the 11 bytes from the id to
        // the on/off byte.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(0).mid(14)), hexOf(comment));
    }

    // A time past the spin boxes' reach (hour byte 24, minute byte 60) is
    // shown as read and, with a day byte with its top bit set, goes back as
    // read after an untouched Modify; a moved minute takes both boxes to the
    // nearest time they hold (23:59) before it moves, and sends the time
    // they show.
    void scheduleTimePastTheSpinBoxes()
    {
        answerSchedules();
        QByteArray record = scheduleRecord(2, 0x81, "Hall");
        // Overwrites hour, minute and days at offsets 6 to 8. 0x18 is 24, 0x3c is 60, and 0x83 is
        // Sunday and Monday with bit 7 on top, a bit that stands for none of the seven days.
        record.replace(6, 3, hex("18 3c 83"));
        schedulePages << schedulePage(1, 16, {record});
        FilterScheduleProbe page;
        QVERIFY(readSchedulesOf(page, 33095, QStringLiteral("1-2-Dry")));
        // Untouched, the boxes show the hour 24 and the minute 60 as read.
        QCOMPARE(page.hourSpin->value(), 24);
        QCOMPARE(page.minuteSpin->value(), 60);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(0).mid(3, 11)),
                 QStringLiteral("02 5f 5e 10 00 81 18 3c 83 09 01"));
        // Moving the minute alone also changes the hour: 24:60 is first brought to 23:59, then the
        // minute goes to 30.
        PageFixture::stepTo(page.minuteSpin, 30);
        QCOMPARE(page.hourSpin->value(), 23);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        // 17 1e is 23:30, the time now shown. The day byte stays 83, since no day box was touched:
        // a change to the time does not rebuild the days from the boxes.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(1).mid(3, 11)),
                 QStringLiteral("02 5f 5e 10 00 81 17 1e 83 09 01"));
    }

    void scheduleAddTakesTheFirstFreeNumber()
    {
        answerSchedules();
        // Ids 0, 1 and 3 of at most 4 leave a gap at id 2, shown as number 3. A page that counted
        // on from the highest id or from the number of rows would propose a different number or
        // id.
        schedulePages << schedulePage(1, 4, {scheduleRecord(0, 0x81, "A"), scheduleRecord(1, 0x81, "B"),
                                            scheduleRecord(3, 0x81, "D")});
        FilterScheduleProbe page;
        QVERIFY(readSchedulesOf(page, 33093, QStringLiteral("1-2-Purifier")));
        QCOMPARE(page.nextFreeScheduleNo(), 3);
        // Empties the editors, so the following Add presses run into the checks for missing input.
        // The messages show their order: the days are checked before the switch status.
        page.pushButtonReset_clicked();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        editButton(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{"Please select day of week!"});
        // Box 6 is Saturday and sets bit 6 of the day byte, 0x40.
        page.dayBoxes[6]->setChecked(true);
        said.clear();
        editButton(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{"Please select switch status!"});
        // Index 0 is Off and is sent as 00. It is a real choice, distinct from the combo without a
        // choice that was refused just before.
        page.statusCombo->setCurrentIndex(0);
        page.hourSpin->setValue(23);
        page.minuteSpin->setValue(59);
        page.commentEdit->setText(QStringLiteral("C"));
        said.clear();
        // The page stamps the new record with the current time, which a test cannot know exactly.
        // The clock is read before the click and again after the write, and the stamp has to lie
        // between the two.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        editButton(&page, QStringLiteral("Add"))->click();
        QVERIFY(waitIdle(&page));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray added = sent(device, 0x2024, hex("68 17")).value(0);
        QCOMPARE(added.size(), 3 + 31);
        // Joins the id and the six bytes behind the stamp: id 02, enable 80 as the box is not
        // ticked, 17 3b for 23:59, 40 for Saturday, reserved 00 and off 00. A new record has no
        // reserved byte to carry on, so it is zero.
        QCOMPARE(hexOf(added.mid(3, 1) + added.mid(8, 6)), QStringLiteral("02 80 17 3b 40 00 00"));
        // Puts the four stamp bytes together, highest first. The cast to quint32 has to come
        // before the shift by 24: a byte from 0x80 up would otherwise be shifted into the sign bit
        // of an int.
        const qint64 stamp = qint64(quint32(uchar(added.at(4))) << 24 | uchar(added.at(5)) << 16
                                    | uchar(added.at(6)) << 8 | uchar(added.at(7)));
        QVERIFY(stamp >= before && stamp <= after);
        // The new row is the last one, behind number 4: the table keeps the order of arrival and
        // is not sorted by number.
        QCOMPARE(rowTexts(page).last(), QStringLiteral("3|C|Disable|23:59|Sat;|Off"));
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 3"));
        // Four of four: refused.
        said.clear();
        editButton(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{"Can not be more than 4 schedules"});
        // Still one write in the log, so the refused Add sent nothing.
        QCOMPARE(sent(device, 0x2024, hex("68 17")).size(), 1);
    }

    // ------------------------------------------------------------ appliances

    std::unique_ptr<AppliancePage> openAppliance(bool purifier, const QByteArray &status)
    {
        // This helper stands among the private slots but is not run as a test, because Qt Test
        // takes only slots without parameters that return nothing. It returns while the read may
        // still be going on, so a caller can attach a spy before calling waitIdle.
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        // The status is captured by value, since the device calls the lambda after this function
        // has returned and its parameter is gone.
        device->setResponder(0x2024, [status](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.left(1) == hex("16"))
                return status;
            // A write is answered with its first two bytes, 17 and the setting's code, followed by
            // f8, so one responder serves the writes of both appliances.
            return content.left(2) + char(0xF8);
        });
        std::unique_ptr<AppliancePage> page;
        if (purifier)
            page.reset(new AirFilterTemplate0);
        else
            page.reset(new AirDehumidifierTemplate0);
        page->setDeviceContext(1, 2, purifier ? 33093 : 33095, QStringLiteral("1-2-Air"), QStringLiteral("X"),
                               QString());
        page->show();
        page->refresh();
        return page;
    }

    static QStringList shownSettings(const AppliancePage &page)
    {
        QStringList out;
        // Follows the order of the page's own specification. The same index names the setting in
        // the data rows, in settingWidget and in settingValue, so a reordered specification moves
        // the expected lists too.
        for (int i = 0; i < page.applianceSpec().settings.size(); ++i) {
            // A value no item names is said as read, no item current.
            if (auto *combo = qobject_cast<QComboBox *>(page.settingWidget(i)))
                out << (combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText());
            else
                out << (page.settingValue(i) ? QStringLiteral("on") : QStringLiteral("off"));
        }
        return out;
    }

    static QStringList shownReadings(const AppliancePage &page)
    {
        QStringList out;
        for (int i = 0; i < page.applianceSpec().readings.size(); ++i)
            out << page.readingLabel(i)->text();
        return out;
    }

    void applianceStatus_data()
    {
        QTest::addColumn<bool>("purifier");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("settings");   // in row order
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("summary");
        // Every record carries its whole 16-byte MCU version: one that cuts it is a failed read (the
        // rows that left the version out were taken as good reads before).
        const QString version = QStringLiteral(" 56 31 2e 32") + QStringLiteral(" ff").repeated(12);
        // After 16 and the kind 03 come switch 01, mode 02, fan 01, negative ion 00, humidity 03,
        // child lock 01, measured humidity 0x37 = 55, 00 for "None" and 01 for "Normal". The
        // expected lists follow the rows of the page, so the order of some values differs from
        // that of the bytes.
        QTest::newRow("dehumidifier on")
            << false << "16 03 01 02 01 00 03 01 37 00 01" + version << QStringList()
            << QStringList{"on", "Sleep Mode", "High", "60%", "off", "on"}
            << QStringList{"V1.2", "55%", "Normal", "None"} << true
            << "<font style='color:#0000ff;'>Sleep Mode</font><br><br>Fan Speed:<font style='color:#0000ff;'>High"
               "</font><br><br>Negative Ion:<font style='color:#0000ff;'>Off</font><br><br>Child Lock:<font "
               "style='color:#0000ff;'>On</font><br><br>Settting Humidity:<font style='color:#0000ff;'>60%</font>";
        QTest::newRow("dehumidifier on, a mode past the list")
            << false << "16 03 01 07 01 00 03 01 37 00 01" + version << QStringList()
            << QStringList{"on", "7", "High", "60%", "off", "on"} << QStringList{"V1.2", "55%", "Normal", "None"} << true
            << "<font style='color:#0000ff;'>7</font><br><br>Fan Speed:<font style='color:#0000ff;'>High"
               "</font><br><br>Negative Ion:<font style='color:#0000ff;'>Off</font><br><br>Child Lock:<font "
               "style='color:#0000ff;'>On</font><br><br>Settting Humidity:<font style='color:#0000ff;'>60%</font>";
        // Setting codes without an item are said in decimal, 7, 2 and 5, while the reading 0x0a is
        // said as two hex digits, "0A". The switch byte 00 disables the other settings and shrinks
        // the summary to "Off". A version of nothing but 0xFF shows as empty text.
        QTest::newRow("dehumidifier off, values past the lists")
            << false << "16 03 00 07 02 01 05 00 37 0a 00" + QStringLiteral(" ff").repeated(16) << QStringList()
            << QStringList{"off", "7", "2", "5", "on", "off"} << QStringList{"", "55%", "Full", "0A"}
            << false << "<font style='font-size:50px;font-weight:bold;color:#0000ff;'>Off</font>";
        // 41 42 07 43 shows "AB": the text ends at the byte 07 and the 43 behind it is dropped.
        // The empty summary in the last column means that the row does not check it.
        QTest::newRow("dehumidifier version stops at a control byte")
            << false << "16 03 01 00 00 00 00 00 28 ff 01 41 42 07 43" + QStringLiteral(" ff").repeated(12) << QStringList()
            << QStringList{"on", "Dry Mode", "Low", "10%", "off", "off"} << QStringList{"AB", "40%", "Normal", "FF"}
            << true << "";
        // The page rejects a record by its kind byte, a8 instead of 03, and stays as blank as
        // before the read. The enabled column is not looked at for a failed read, since
        // applianceStatus then expects each setting to be disabled.
        QTest::newRow("dehumidifier, a purifier's kind")
            << false << "16 a8 01 02 08 00 01 00 00 00 00 03 00 23 50 01 2c 00 00"
            << QStringList{"Failed To Get Dehumidity Status!"} << QStringList{"off", "", "", "", "off", "off"}
            << QStringList{"", "", "", ""} << true << "";
        // Ten bytes, while a good record has 11 and the 16 of the version, 27 in all.
        QTest::newRow("dehumidifier, short record")
            << false << "16 03 01 02 01 00 03 01 37 00" << QStringList{"Failed To Get Dehumidity Status!"}
            << QStringList{"off", "", "", "", "off", "off"} << QStringList{"", "", "", ""} << true << "";
        // Nineteen bytes and the version. Behind the kind a8 stand switch 01, mode 02, fan 08,
        // negative ion 00, UV 01 and kill bacteria 00. Further on, 00 03 gives "3 Hours", 0x23 is
        // 35, 0x50 is 80% and 01 2c is 300 hours.
        QTest::newRow("purifier on")
            << true << "16 a8 01 02 08 00 01 00 00 00 00 03 00 23 50 01 2c 00 00" + version << QStringList()
            << QStringList{"on", "Turbo Mode", "Turbo Mode", "off", "on", "off", "3 Hours"}
            << QStringList{"V1.2", "35", "80%", "300 Hours"} << true
            << "<font style='color:#0000ff;'>Turbo Mode</font><br><br>Fan Speed:<font style='color:#0000ff;'>Turbo "
               "Mode</font><br><br>Negative Ion:<font style='color:#0000ff;'>Off</font><br><br>UV Light:<font "
               "style='color:#0000ff;'>On</font><br><br>Kill Bacteria:<font style='color:#0000ff;'>Off</font><br><br>"
               "Count Down:<font style='color:#0000ff;'>3 Hours</font>";
        // The countdown takes two bytes, high byte first: 01 00 is 256, which has no item and is
        // said as a bare number without "Hours". Mode 4 and fan 0x0a lie past their lists in the
        // same way.
        QTest::newRow("purifier values past the lists")
            << true << "16 a8 01 04 0a 00 00 00 00 00 01 00 00 00 00 00 00 00 00 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff" << QStringList()
            << QStringList{"on", "4", "10", "off", "off", "off", "256"}
            << QStringList{"", "0", "0%", "0 Hours"} << true << "";
        // The largest named codes used here: fan 9 still has an item, "Sleep Mode", where 10 in
        // the row above had none, and 0x0c gives "12 Hours".
        QTest::newRow("purifier fan 9, twelve hours")
            << true << "16 a8 01 01 09 00 00 00 00 00 00 0c 00 00 00 00 00 00 00 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff" << QStringList()
            << QStringList{"on", "Sleep Mode", "Sleep Mode", "off", "off", "off", "12 Hours"}
            << QStringList{"", "0", "0%", "0 Hours"} << true << "";
        QTest::newRow("purifier, a dehumidifier's kind")
            << true << "16 03 01 02 01 00 03 01 37 00 01 00 00 00 00 00 00 00 00"
            << QStringList{"Failed To Get Air Purifier Status!"}
            << QStringList{"off", "", "", "off", "off", "off", ""} << QStringList{"", "", "", ""} << true << "";
    }

    void applianceStatus()
    {
        QFETCH(bool, purifier);
        QFETCH(QString, status);
        QFETCH(QStringList, said);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, readings);
        QFETCH(bool, enabled);
        QFETCH(QString, summary);
        auto page = openAppliance(purifier, hex(qPrintable(status)));
        // openAppliance has started the read but not waited for it, so the spy is in place when
        // the failure message comes.
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), said);
        QCOMPARE(shownSettings(*page), settings);
        QCOMPARE(shownReadings(*page), readings);
        if (said.isEmpty()) {
            // Read well, the switch takes input; the other settings follow it.
            QVERIFY(page->settingWidget(0)->isEnabled());
            // Starts at 1 because setting 0 is the switch, which must stay usable while the
            // appliance is off: otherwise it could not be turned on again from the page.
            for (int i = 1; i < settings.size(); ++i)
                QCOMPARE(page->settingWidget(i)->isEnabled(), enabled);
        } else {
            // Over a failed read no setting takes input: a press on the
            // switch and a key on each combo send nothing.
            for (int i = 0; i < settings.size(); ++i) {
                QWidget *widget = page->settingWidget(i);
                QVERIFY2(!widget->isEnabled(), qPrintable(QString::number(i)));
                if (qobject_cast<QComboBox *>(widget))
                    QTest::keyClick(widget, Qt::Key_Down);
                else
                    QTest::mousePress(widget, Qt::LeftButton);
                // Gives a write that was wrongly started the time to reach the device, so that the
                // count at the end of the test would see it.
                QVERIFY(waitIdle(page.get()));
            }
            QCOMPARE(shownSettings(*page), settings);
        }
        if (!summary.isEmpty())
            QCOMPARE(page->summaryLabel()->text(), summary);
        // Showing a record sends nothing.
        QCOMPARE(sent(device, 0x2024, hex("17")).size(), 0);
    }

    void applianceWrites_data()
    {
        QTest::addColumn<bool>("purifier");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("choice");   // a combo's index; -1: a press on the picture
        QTest::addColumn<QString>("sent");
        // A write is 17, the code of the setting and the value. For a combo the value is the index
        // of the item: index 4 goes out as 04, and "Level 8" at index 7 as 07.
        QTest::newRow("humidity 70%") << false << 3 << 4 << "17 03 04";
        QTest::newRow("dehumidifier mode") << false << 1 << 3 << "17 05 03";
        // The switch was read as 2. A press turns any value but 0 into 00 and a 0 into 01, so it
        // must not count up or merely flip the lowest bit.
        QTest::newRow("dehumidifier switch 2 goes off") << false << 0 << -1 << "17 01 00";
        QTest::newRow("child lock 1 goes off") << false << 5 << -1 << "17 10 00";
        QTest::newRow("negative ion 0 goes on") << false << 4 << -1 << "17 0a 01";
        QTest::newRow("purifier Level 8") << true << 2 << 7 << "17 04 07";
        QTest::newRow("purifier Cancel") << true << 6 << 0 << "17 12 00";
        QTest::newRow("purifier UV on") << true << 4 << -1 << "17 08 01";
        QTest::newRow("purifier kill bacteria on") << true << 5 << -1 << "17 09 01";
    }

    void applianceWrites()
    {
        QFETCH(bool, purifier);
        QFETCH(int, setting);
        QFETCH(int, choice);
        // This local hides the function sent from BusRequests, which is why the calls below are
        // written with the namespace.
        QFETCH(QString, sent);
        // The dehumidifier's switch reads 2, its child lock 1; the purifier is on with 3 hours.
        auto page = openAppliance(purifier, purifier ? hex("16 a8 01 02 08 00 00 00 00 00 00 03 00 23 50 01 2c 00 00 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff")
                                                     : hex("16 03 02 02 01 00 03 01 37 00 01 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff"));
        QVERIFY(waitIdle(page.get()));
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        QWidget *widget = page->settingWidget(setting);
        if (choice >= 0)
            qobject_cast<QComboBox *>(widget)->setCurrentIndex(choice);
        else
            QTest::mousePress(widget, Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        // The count is checked besides the content, so a press that sent its write twice would
        // fail here.
        QCOMPARE(BusRequests::sent(device, 0x2024, hex("17")).size(), 1);
        QCOMPARE(hexOf(BusRequests::sent(device, 0x2024, hex("17")).value(0)), sent);
        // Turning the switch off disables the other settings at once.
        if (setting == 0)
            QVERIFY(!page->settingWidget(1)->isEnabled());
    }

    // A mode past the list (7) is said as read: a Tab pass sends nothing and
    // leaves it said; a pick sends the mode picked and shows it.
    void applianceCodePastTheListThenPicked()
    {
        auto page = openAppliance(false, hex("16 03 01 07 01 00 03 01 37 00 01 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff"));
        QVERIFY(waitIdle(page.get()));
        auto *mode = qobject_cast<QComboBox *>(page->settingWidget(1));
        QCOMPARE(shownSettings(*page).value(1), QStringLiteral("7"));
        // The 7 is shown as placeholder text while no item is current. Code that reads currentText
        // or currentIndex therefore sees no choice, not a choice of 7.
        QCOMPARE(mode->currentText(), QString());
        mode->setFocus();
        // Leaving the combo by keyboard is not a choice. If the page wrote the combo's state on
        // focus change, it would replace the mode 7 that the user never touched.
        QTest::keyClick(mode, Qt::Key_Tab);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024, hex("17")).size(), 0);
        QCOMPARE(shownSettings(*page).value(1), QStringLiteral("7"));
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(mode, 3);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        QCOMPARE(hexOf(BusRequests::sent(device, 0x2024, hex("17")).value(0)), QStringLiteral("17 05 03"));
        QCOMPARE(shownSettings(*page).value(1), mode->itemText(3));
    }

    // A setting changed while the mode's write waits for its reply is not
    // sent, now or later, and says why: the combo goes back to the device's
    // value, the switch stays as it was.
    void applianceChangeWhileBusyIsNotSent_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("choice");   // a combo's index; -1: a press on the picture
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("write");
        // The shown column holds what must be there after the attempt, the value of the status
        // record: High for fan byte 01 and On for child lock byte 01.
        QTest::newRow("fan speed") << 2 << 0 << "High" << hex("17 04");
        QTest::newRow("child lock switch") << 5 << -1 << "On" << hex("17 10");
    }

    void applianceChangeWhileBusyIsNotSent()
    {
        QFETCH(int, setting);
        QFETCH(int, choice);
        QFETCH(QString, shown);
        QFETCH(QByteArray, write);
        auto page = openAppliance(false, hex("16 03 01 02 01 00 03 01 37 00 01 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff"));
        QVERIFY(waitIdle(page.get()));
        // Set after the read has ended, so the status arrives normally and the mode's write is the
        // one left without a reply.
        device->setBehaviour(0x2024, SimDevice::Behaviour::Silent);
        auto *mode = qobject_cast<QComboBox *>(page->settingWidget(1));
        mode->setCurrentIndex(0);
        // Makes sure the write is really waiting. Without it the attempt below could meet an idle
        // page and test something else.
        QVERIFY(page->isThreadRunning());
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        QWidget *widget = page->settingWidget(setting);
        if (choice >= 0) {
            auto *combo = qobject_cast<QComboBox *>(widget);
            combo->setCurrentIndex(choice);
            // Compared before any wait: the combo has to be set back within the change itself, not
            // when the running write ends.
            QCOMPARE(combo->currentText(), shown);
        } else {
            QTest::mousePress(widget, Qt::LeftButton);
            QCOMPARE(widget->accessibleName(), shown);
        }
        QVERIFY(waitIdle(page.get()));
        // The order matters: the refusal comes at once, the time-out of the mode's write when its
        // wait is over. A third message would mean that the refused change was sent after all.
        QCOMPARE(messages(spoken), (QStringList{PageFixture::working, "Send Mode (Time Out)!"}));
        // The chosen mode stays shown; only the mode was sent.
        QCOMPARE(mode->currentText(), QStringLiteral("Dry Mode"));
        // Checked after the page has become idle, which also rules out that the change was put
        // aside and sent once the mode's write had ended.
        QCOMPARE(sent(device, 0x2024, write).size(), 0);
    }

    void applianceBroadcasts_data()
    {
        QTest::addColumn<bool>("purifier");
        QTest::addColumn<int>("subnet");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("mode");      // the mode shown after it, from "Dry Mode"/"Auto Mode"
        QTest::addColumn<bool>("enabled");
        // Says switch off and mode 02, while the page starts with switch on and mode 00. A
        // broadcast that is applied thus shows twice, as "Sleep Mode" and as a disabled combo.
        const QString dry = QStringLiteral("16 03 00 02 01 00 03 01 37 00 01 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff");
        QTest::newRow("own device, own kind") << false << 1 << 2 << 255 << dry << "Sleep Mode" << false;
        // Same subnet, device 3 instead of 2. The record is a good one, so nothing but the
        // sender's address can make the page pass it over.
        QTest::newRow("another device") << false << 1 << 3 << 255 << dry << "Dry Mode" << true;
        QTest::newRow("to the tool, not to all") << false << 1 << 2 << 254 << dry << "Dry Mode" << true;
        QTest::newRow("short record") << false << 1 << 2 << 255 << "16 03 00 02 01" << "Dry Mode" << true;
        // Another kind: the dehumidifier applies its enable rule again (its switch is on).
        QTest::newRow("another kind re-applies the rule") << false << 1 << 2 << 255 << "16 05 00" << "Dry Mode"
                                                          << true;
        // The purifier stays on and goes from mode 00 to 01, so the mode text is what proves that
        // the record was taken.
        QTest::newRow("purifier own kind")
            << true << 1 << 2 << 255 << "16 a8 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff" << "Sleep Mode"
            << true;
        QTest::newRow("purifier ignores a dehumidifier's kind") << true << 1 << 2 << 255 << dry << "Auto Mode" << true;
    }

    void applianceBroadcasts()
    {
        QFETCH(bool, purifier);
        QFETCH(int, subnet);
        // Hides the member of the same name within this test, hence the this->device in the last
        // check.
        QFETCH(int, device);
        QFETCH(int, target);
        QFETCH(QString, content);
        QFETCH(QString, mode);
        QFETCH(bool, enabled);
        auto page = openAppliance(purifier, purifier ? hex("16 a8 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff")
                                                     : hex("16 03 01 00 01 00 03 01 37 00 01 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff"));
        QVERIFY(waitIdle(page.get()));
        // The first pair of numbers is the sender, the second the target. One value fills both
        // target bytes, so 255 means 255/255, to all devices, and 254 means 254/254.
        const QByteArray datagram = Bus::buildDatagram(QStringLiteral("127.0.0.2"), uchar(subnet), uchar(device),
                                                       0x2025, uchar(target), uchar(target), hex(qPrintable(content)));
        // Hands the datagram to the page directly instead of sending it through a socket, so its
        // effect is complete on return and the checks need no wait.
        page->dataIsComming(datagram, QHostAddress(QStringLiteral("127.0.0.2")));
        QCOMPARE(qobject_cast<QComboBox *>(page->settingWidget(1))->currentText(), mode);
        QCOMPARE(page->settingWidget(1)->isEnabled(), enabled);
        QCOMPARE(sent(this->device, 0x2024, hex("17")).size(), 0);
    }

    // ------------------------------------------------------------ the App and the ceiling fan

    void appHealthSensorGate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("health");
        // With the next row this pins how versions compare for type 9010: 2.29 is below the limit
        // and 2.3 is not. Firmware is read as a decimal number; compared part by part, 29 would
        // come after 3.
        QTest::newRow("9010 2.29") << 9010 << "2.29" << false;
        QTest::newRow("9010 2.3") << 9010 << "2.3" << true;
        // This type and the next one have no version limit, so firmware as low as 0.10 still gets
        // the health sensor.
        QTest::newRow("32812 before any gate") << 32812 << "1.00" << true;
        QTest::newRow("32918") << 32918 << "0.10" << true;
    }

    void appHealthSensorGate()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(bool, health);
        device->setReply(0xEFFD, QByteArray("Kez V") + firmware.toLatin1());
        // Two IDs behind the f8: 01 and 0x14, which the editors show as 1 and 20.
        device->setReply(0x2020, hex("14 f8 01 14"));
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return content.left(1) == hex("4c") ? hex("4c f8 01 02 1e") : content.left(1) + char(0xF8);
        });
        AppTemplate0 page;
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, 0x2024, hex("4c")).size(), health ? 1 : 0);
        // isVisibleTo asks whether the group would show when the page does, so the answer does not
        // depend on the window's own state.
        QCOMPARE(PageFixture::group(&page, QStringLiteral("Health Sensor Setting"))->isVisibleTo(&page), health);
        const QList<QLineEdit *> weather = PageFixture::edits(&page, QStringLiteral("Weather Station Setting"));
        QCOMPARE(weather.value(0)->text(), QStringLiteral("1"));
        QCOMPARE(weather.value(1)->text(), QStringLiteral("20"));
        // An ID caps at 255 while typing and at 1 when left.
        PageFixture::typeInto(weather.value(0), QStringLiteral("300"));
        QCOMPARE(weather.value(0)->text(), QStringLiteral("255"));
        PageFixture::typeInto(weather.value(1), QStringLiteral("0"));
        // Emits the editor's signal as leaving the field would. The lower limit is applied at this
        // point and not while typing, where a 0 may stand for the moment; the upper limit has
        // already turned 300 into 255.
        QMetaObject::invokeMethod(weather.value(1), "editingFinished");
        QCOMPARE(weather.value(1)->text(), QStringLiteral("1"));
        PageFixture::button(&page, QStringLiteral("Weather Station Setting"))->click();
        QVERIFY(waitIdle(&page));
        // ff is the capped 255 and 01 the ID raised from 0, so the limited values are what is
        // sent.
        QCOMPARE(hexOf(sent(device, 0x2020, hex("15")).value(0)), QStringLiteral("15 ff 01"));
        if (!health)
            return;
        PageFixture::group(&page, QStringLiteral("Health Sensor Setting"))->findChild<QCheckBox *>()->click();
        PageFixture::button(&page, QStringLiteral("Health Sensor Setting"))->click();
        QVERIFY(waitIdle(&page));
        // The click turned the first byte from 01 to 00; 02 and 1e go back as they were read.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("4d")).value(0)), QStringLiteral("4d 00 02 1e"));
    }

    void appRefusedWeatherSkipsTheHealthSensor()
    {
        // 2.30 passes the limit for this type, so the missing health request below is due to the
        // refused weather reply and not to the firmware.
        device->setReply(0xEFFD, QByteArray("Kez V2.30"));
        device->setReply(0x2020, hex("14 f5"));
        AppTemplate0 page;
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Weather Station Setting!"});
        // Without a content filter this counts all requests of the command, so the health sensor
        // was neither read nor written.
        QCOMPARE(sent(device, 0x2024).size(), 0);
    }

    void ceilingFans_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("fan1");   // the first fan's six numbers
        QTest::addColumn<QString>("save");   // the write, empty: refused
        // Fan 1 on three channels of 1/20, fan 2 in a mode the page does not
        // know, said as read: untouched, that mode goes back as read.
        const QString two = QStringLiteral("58 f8 02 01 01 14 05 01 02 03 03 01 15 06 07 08 09");
        QTest::newRow("two fans") << two << QStringList() << QStringList{"3 Channels", "3"}
                                  << "1 20 5 1 2 3" << "59 02 01 01 14 05 01 02 03 03 01 15 06 07 08 09";
        // A failed read shows no mode: neither combo holds a choice.
        QTest::newRow("one fan") << "58 f8 01 01 01 14 05 01 02 03 03 01 15 06 07 08 09"
                                 << QStringList{"Failed To Get Ceiling Fan Setting!"}
                                 << QStringList{"", ""} << "     " << "";
        // A count of three goes back as two. (The row carried two fans under
        // that count, which is a failed read: it now carries the third.)
        QTest::newRow("three fans") << "58 f8 03 02 01 14 05 01 02 03 00 01 15 06 07 08 09 00 01 16 01 02 03 04"
                                    << QStringList() << QStringList{"1 Channel 3 Values", "Disable"} << "1 20 5 1 2 3"
                                    << "59 02 02 01 14 05 01 02 03 00 01 15 06 07 08 09";
        // The count has to be covered by the bytes: three fans need 21 and 14 are there, so
        // nothing is shown although the two fans the page displays are complete.
        QTest::newRow("three fans, two carried")
            << "58 f8 03 02 01 14 05 01 02 03 00 01 15 06 07 08 09" << QStringList{"Failed To Get Ceiling Fan Setting!"}
            << QStringList{"", ""} << "     " << "";
        QTest::newRow("short") << "58 f8 02 01 01 14 05 01 02 03 03 01 15 06 07 08" << QStringList{
            "Failed To Get Ceiling Fan Setting!"} << QStringList{"", ""} << "     " << "";
        QTest::newRow("refused") << "58 f5" << QStringList{"Failed To Get Ceiling Fan Setting!"}
                                 << QStringList{"", ""} << "     " << "";
    }

    void ceilingFans()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, said);
        QFETCH(QStringList, statuses);
        QFETCH(QString, fan1);
        QFETCH(QString, save);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        const QByteArray answer = hex(qPrintable(reply));
        device->setResponder(0x2024, [answer](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return content.left(1) == hex("58") ? answer : hex("59 f8");
        });
        CeilingFanTemplate0 page;
        page.setDeviceContext(1, 2, 32788, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), said);
        QGroupBox *group = PageFixture::group(&page, QStringLiteral("Ceiling Fan Setting"));
        const QList<QComboBox *> combos = group->findChildren<QComboBox *>();
        // Stops the test before the at() calls below, which need both combos to exist. The first
        // belongs to fan 1, the second to fan 2.
        QCOMPARE(combos.size(), 2);
        QCOMPARE((QStringList{PageFixture::comboShows(combos.at(0)), PageFixture::comboShows(combos.at(1))}), statuses);
        const QList<QLineEdit *> edits = PageFixture::edits(&page, QStringLiteral("Ceiling Fan Setting"));
        QStringList first;
        // The editors come fan by fan, six each: 0 to 5 for fan 1, and 6 is the first of fan 2.
        for (int i = 0; i < 6; ++i)
            first << edits.at(i)->text();
        QCOMPARE(first.join(QLatin1Char(' ')), fan1);
        // A disabled fan's editors are disabled, as are those of a fan with
        // no mode shown; the channel NO shows for one channel only.
        QCOMPARE(edits.at(6)->isEnabled(), combos.at(1)->currentIndex() > 0);
        QCOMPARE(edits.at(2)->isVisibleTo(&page), combos.at(0)->currentIndex() == 2);
        // Drops the messages of the read, so the check after the save sees those of the write.
        spoken.clear();
        PageFixture::button(&page, QStringLiteral("Ceiling Fan Setting"))->click();
        QVERIFY(waitIdle(&page));
        // An empty save column stands for a failed read. The button must then send nothing, since
        // a write would put empty editors in place of settings the page never got.
        if (save.isEmpty()) {
            QCOMPARE(sent(device, 0x2024, hex("59")).size(), 0);
            return;
        }
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x2024, hex("59")).value(0)), save);
        // Index 2 is "1 Channel 3 Values", the one mode that shows editor 2. Choosing it and then
        // index 0, "Disable", checks that visibility and enabling follow the combo at once and not
        // just a read.
        combos.at(0)->setCurrentIndex(2);
        QVERIFY(edits.at(2)->isVisibleTo(&page));
        combos.at(0)->setCurrentIndex(0);
        QVERIFY(!edits.at(2)->isVisibleTo(&page));
        QVERIFY(!edits.at(0)->isEnabled());
    }
};

// Builds a QApplication, which the widgets need, and runs the class. The moc file is included
// below because a Q_OBJECT class declared in a .cpp needs its generated code in the same
// translation unit.
QTEST_MAIN(TestClimatePages)
#include "tst_climatepages.moc"
