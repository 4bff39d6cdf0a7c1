// The climate pages of the air purifier and the dehumidifier against the
// simulated device: the schedule list (pages merged, the 31-byte record kept
// through modify and delete, the free number, the comment without
// terminator), and the appliance pages (status records, functions, the
// broadcasts of the page's own device only).
#include "airfilterscheduletemplate0.h"
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QDateTime>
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

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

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
    QByteArray record = QByteArray(1, char(id)) + hex("5f 5e 10 00") + char(enable) + hex("07 1e 03 09 01");
    return record + comment.leftJustified(20, '\0', true);
}

QPushButton *editButton(QWidget *page, const QString &text)
{
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class TestClimatePages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The schedule pages the device holds, by page number.
    QList<QByteArray> schedulePages;

    void answerSchedules()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.left(2) == hex("68 16"))
                return content.left(3) + schedulePages.value(uchar(content.at(2)));
            if (content.left(2) == hex("68 17"))
                return hex("68 17 f8");
            return QByteArray();
        });
    }

    // A page reply: pages, maximum, then the records.
    static QByteArray schedulePage(int pages, int maximum, const QList<QByteArray> &records)
    {
        QByteArray page = QByteArray(1, char(pages)) + char(maximum) + char(records.size());
        for (const QByteArray &record : records)
            page += record;
        return page;
    }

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
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0, this);
        schedulePages.clear();
    }

    void cleanup()
    {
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
        const QString first = QStringLiteral("1|Hall|Enable|07:30|Sun;Mon;|On");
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
        page.setDeviceContext(1, 2, 33093, QStringLiteral("1-2-Purifier"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QStringList requests;
        for (const QByteArray &request : sent(device, 0x2024, hex("68 16")))
            requests << hexOf(request);
        QCOMPARE(requests, asked);
        QCOMPARE(rowTexts(page), rows);
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 1"));
    }

    // Modify and delete carry the stamp and the reserved byte as read; a
    // comment of 20 bytes goes out without terminator.
    void scheduleRecordGoesBackWhole()
    {
        answerSchedules();
        schedulePages << schedulePage(1, 16, {scheduleRecord(2, 0x81, "Hall")});
        FilterScheduleProbe page;
        page.setDeviceContext(1, 2, 33095, QStringLiteral("1-2-Dry"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.commentEdit->text(), QStringLiteral("Hall"));
        QVERIFY(page.enableBox->isChecked());
        QVERIFY(page.dayBoxes[0]->isChecked() && page.dayBoxes[1]->isChecked());
        page.minuteSpin->setValue(31);
        page.commentEdit->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(0)),
                 QStringLiteral("68 17 01 02 5f 5e 10 00 81 07 1f 03 09 01 "
                                "41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50 51 52 53 54"));
        QCOMPARE(rowTexts(page), QStringList{"3|ABCDEFGHIJKLMNOPQRST|Enable|07:31|Sun;Mon;|On"});
        // Disabled is 0x80; the delete sends 0x00 with the editors' fields.
        page.enableBox->setChecked(false);
        editButton(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(1).mid(3, 11)),
                 QStringLiteral("02 5f 5e 10 00 80 07 1f 03 09 01"));
        said.clear();
        editButton(&page, QStringLiteral("Delete"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x2024, hex("68 17")).value(2).mid(3, 11)),
                 QStringLiteral("02 5f 5e 10 00 00 07 1f 03 09 01"));
        QCOMPARE(page.table->QTableWidget::rowCount(), 0);
        QCOMPARE(page.editGroup->title(), QString());
        // Nothing left to delete; no status is asked for.
        said.clear();
        editButton(&page, QStringLiteral("Delete"))->click();
        QCOMPARE(messages(said), QStringList{"Please add schedule!"});
    }

    void scheduleAddTakesTheFirstFreeNumber()
    {
        answerSchedules();
        schedulePages << schedulePage(1, 4, {scheduleRecord(0, 0x81, "A"), scheduleRecord(1, 0x81, "B"),
                                            scheduleRecord(3, 0x81, "D")});
        FilterScheduleProbe page;
        page.setDeviceContext(1, 2, 33093, QStringLiteral("1-2-Purifier"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.nextFreeScheduleNo(), 3);
        page.pushButtonReset_clicked();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        editButton(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{"Please select day of week!"});
        page.dayBoxes[6]->setChecked(true);
        said.clear();
        editButton(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{"Please select switch status!"});
        page.statusCombo->setCurrentIndex(0);
        page.hourSpin->setValue(23);
        page.minuteSpin->setValue(59);
        page.commentEdit->setText(QStringLiteral("C"));
        said.clear();
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        editButton(&page, QStringLiteral("Add"))->click();
        QVERIFY(waitIdle(&page));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QByteArray added = sent(device, 0x2024, hex("68 17")).value(0);
        QCOMPARE(added.size(), 3 + 31);
        QCOMPARE(hexOf(added.mid(3, 1) + added.mid(8, 6)), QStringLiteral("02 80 17 3b 40 00 00"));
        const qint64 stamp = qint64(quint32(uchar(added.at(4))) << 24 | uchar(added.at(5)) << 16
                                    | uchar(added.at(6)) << 8 | uchar(added.at(7)));
        QVERIFY(stamp >= before && stamp <= after);
        QCOMPARE(rowTexts(page).last(), QStringLiteral("3|C|Disable|23:59|Sat;|Off"));
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 3"));
        // Four of four: refused.
        said.clear();
        editButton(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{"Can not be more than 4 schedules"});
        QCOMPARE(sent(device, 0x2024, hex("68 17")).size(), 1);
    }
};

QTEST_MAIN(TestClimatePages)
#include "tst_climatepages.moc"
