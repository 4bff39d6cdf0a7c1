// The energy-meter parameter dialog of IP-port gateways against a simulated
// gateway: the encodings of the meter sub-commands, one full read for the
// meter handed over, what the writes send, and a read that stops at the clock.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "clockdaycases.h"
#include "fieldeditor.h"
#include "globals.h"
#include "ipportenergymeterparameterdlg.h"
#include "ipportmeterops.h"
#include "meterwidgets.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QSignalSpy>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using BusRequests::contentOf;
using BusRequests::hex;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

struct Probe : IPPortEnergyMeterParameterDlg
{
    using IPPortEnergyMeterParameterDlg::chartView;
    using IPPortEnergyMeterParameterDlg::clock;
    using IPPortEnergyMeterParameterDlg::comboBoxSystemType;
    using IPPortEnergyMeterParameterDlg::dateEdit;
    using IPPortEnergyMeterParameterDlg::labelValue;
    using IPPortEnergyMeterParameterDlg::labelWeekday;
    using IPPortEnergyMeterParameterDlg::lineEditBacklight;
    using IPPortEnergyMeterParameterDlg::pie;
    using IPPortEnergyMeterParameterDlg::spinBoxHour;
    using IPPortEnergyMeterParameterDlg::spinBoxMinute;
    using IPPortEnergyMeterParameterDlg::spinBoxSecond;
    using IPPortEnergyMeterParameterDlg::tariffTable;
};

// The gateway's answer to each sub-command of a meter.
QByteArray meterData(int sub)
{
    switch (sub) {
    case 0x65: return hex("43 66 80 00") + QByteArray(4 * 35, 0);
    case 0x67: return hex("42 c8 00 00 41 20 00 00 41 a0 00 00 41 f0 00 00 42 20 00 00");   // 100, 10, 20, 30, 40
    case 0x68: return QByteArray(20, 0);
    case 0xCB: return hex("40 00 00 00 12 34 56 78 40 a0 00 00");   // 3P3W, reserved, 5 minutes
    case 0xCD: return hex("15 30 08 07 10 03 24");
    // Tariff 4 names no tariff the table offers, at a time not in BCD.
    case 0xCF: return hex("01 30 06 00 00 00 02 05 07 0c 5a 07") + QByteArray(12, 0);
    default: return QByteArray();
    }
}

// The dialog of the gateway at 1/2, the meter at index meter read.
void openDialog(Probe &dialog, int meter = 0)
{
    dialog.setDeviceContext(1, 2, 1201, QStringLiteral("1-2-IP"), QString(), QString());
    dialog.meterIndex = meter;
    dialog.initDevice();
}

// The meter index of each meter request sent, in order.
QVector<int> metersAsked(const SimDevice *device)
{
    QVector<int> meters;
    for (const QByteArray &request : BusRequests::sent(device, 0x2010))
        meters << uchar(request.at(0));
    return meters;
}

} // namespace

class TestIpPortMeterDialog : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 1201, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setResponder(0x2010, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return content.left(2) + char(0xF8) + meterData(uchar(content.at(1)));
        });
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    void encodings()
    {
        QCOMPARE(IpPortMeter::float32At(hex("43 66 80 00"), 0), 230.5f);
        QCOMPARE(IpPortMeter::float32be(3.0f), hex("40 40 00 00"));
        QCOMPARE(IpPortMeter::float32be(121.0f), hex("42 F2 00 00"));
        QCOMPARE(IpPortMeter::clockOf(hex("15 30 08 07 10 03 24")), QDateTime(QDate(2024, 3, 10), QTime(8, 30, 15)));
        QCOMPARE(IpPortMeter::clockBytes(QDateTime(QDate(2024, 3, 10), QTime(8, 30, 15))),
                 hex("15 30 08 07 10 03 24 20"));
        QCOMPARE(IpPortMeter::bcdDecode(0x5A), 0);
        QCOMPARE(IpPortMeter::bcdDecode(0x45), 45);
        const auto rows = IpPortMeter::tariffRows(hex("01 30 06 00 00 00 07 05 07"), QStringLiteral("NC"));
        QCOMPARE(rows.at(0), qMakePair(QStringLiteral("T1"), QStringLiteral("6:30")));
        QCOMPARE(rows.at(1), qMakePair(QStringLiteral("NC"), QStringLiteral("0:0")));
        QCOMPARE(rows.at(2), qMakePair(QStringLiteral("T7"), QStringLiteral("7:5")));
        QCOMPARE(IpPortMeter::tariffRecords(rows, QStringLiteral("NC")), hex("01 30 06 00 00 00 07 05 07"));
    }

    // Each tariff's type and start time go back as held until the user
    // edits that cell, also where the text cannot name the bytes; an edited
    // one goes out as the code of its text, even the text it showed.
    void tariffCells_data()
    {
        QTest::addColumn<bool>("typeEdited");
        QTest::addColumn<bool>("timeEdited");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("untouched") << false << false << hex("ff 5a 99");
        QTest::newRow("type picked") << true << false << hex("01 5a 99");
        QTest::newRow("time typed") << false << true << hex("ff 05 07");
        QTest::newRow("both") << true << true << hex("01 05 07");
    }

    void tariffCells()
    {
        QFETCH(bool, typeEdited);
        QFETCH(bool, timeEdited);
        QFETCH(QByteArray, record);
        const QVector<QPair<QString, QString>> rows{qMakePair(QStringLiteral("T1"), QStringLiteral("7:5"))};
        QCOMPARE(IpPortMeter::tariffRecords(rows, QStringLiteral("NC"), hex("ff 5a 99"),
                                            {qMakePair(typeEdited, timeEdited)}),
                 record);
    }

    // Meter 2 handed over: one full read, index 1 in every request.
    void fullReadOfTheMeterHandedOver()
    {
        Probe dialog;
        openDialog(dialog, 1);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(metersAsked(device), QVector<int>(6, 1));
        QCOMPARE(dialog.labelValue[0]->text(), QStringLiteral("230.5(V)"));
        QCOMPARE(dialog.dateEdit->date(), QDate(2024, 3, 10));
        QCOMPARE(dialog.labelWeekday->text(), QStringLiteral("Sunday"));
        QCOMPARE(dialog.spinBoxMinute->value(), 30);
        QCOMPARE(dialog.comboBoxSystemType->currentText(), QStringLiteral("3P3W"));
        QCOMPARE(dialog.lineEditBacklight->text(), QStringLiteral("5"));
        QCOMPARE(dialog.chartView->chart()->title(), QStringLiteral("2024-03 Energy Consumption (Total:100.00 KWH)"));
        QCOMPARE(dialog.pie->slices().at(3)->value(), 40.0);
        QCOMPARE(PageFixture::rows(dialog.tariffTable).at(2), (QStringList{"3", "T2", "7:5"}));

        // "3P4W" and 121 minutes; the reserved word goes back as read.
        device->clearRequests();
        PageFixture::pick(dialog.comboBoxSystemType, 2);
        PageFixture::typeInto(dialog.lineEditBacklight, QStringLiteral("150"));
        QCOMPARE(dialog.lineEditBacklight->text(), QStringLiteral("121"));
        dialog.pushButtonSystemTypeAndBlackitTime_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusRequests::sent(device, 0x2010),
                 QList<QByteArray>{hex("01 CA 40 40 00 00 12 34 56 78 42 F2 00 00")});

        // The tariffs only after a row was clicked; then all eight rows, as
        // read where the user changed nothing.
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonTariff_clicked();
        QCOMPARE(messages(spy), QStringList{DevicePage::notReadYet});
        device->clearRequests();
        dialog.tariffTableWidgetItemClicked(dialog.tariffTable->QTableWidget::item(0, 0));
        dialog.pushButtonTariff_clicked();
        QVERIFY(waitIdle(&dialog));
        const QList<QByteArray> tariffs = BusRequests::sent(device, 0x2010);
        QCOMPARE(tariffs.size(), 1);
        QCOMPARE(tariffs.at(0), hex("01 CE 01 30 06 00 00 00 02 05 07 0c 5a 07") + QByteArray(12, 0));
        QCOMPARE(PageFixture::rows(dialog.tariffTable).at(3), (QStringList{"4", "T12", "7:0"}));
    }

    // A system type no item names (7.0) and a back light past the edit's cap
    // (150.0): said and shown as read, no item current; untouched, passed by
    // Tab and cursor keys or with the other widget edited, each goes back as
    // read; the type picked goes as picked, the back light typed is capped as
    // typed and goes as shown.
    void systemTypeAndBacklightAsRead_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("type");      // the combo's text after ("": none current)
        QTest::addColumn<QString>("backlight"); // the edit's text after
        QTest::addColumn<QByteArray>("sent");
        const QByteArray asRead = hex("00 CA 40 e0 00 00 12 34 56 78 43 16 00 00");
        QTest::newRow("untouched") << "" << "" << "150" << asRead;
        QTest::newRow("Tab and cursor keys") << "pass" << "" << "150" << asRead;
        QTest::newRow("the type picked") << "pick" << "3P3W" << "150" << hex("00 CA 40 00 00 00 12 34 56 78 43 16 00 00");
        QTest::newRow("the back light typed 200") << "type" << "" << "121"
                                                  << hex("00 CA 40 e0 00 00 12 34 56 78 42 F2 00 00");
        QTest::newRow("the back light Backspace") << "backspace" << "" << "15"
                                                  << hex("00 CA 40 e0 00 00 12 34 56 78 41 70 00 00");
    }

    void systemTypeAndBacklightAsRead()
    {
        QFETCH(QString, hand);
        device->setResponder(0x2010, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const QByteArray data = uchar(content.at(1)) == 0xCB ? hex("40 e0 00 00 12 34 56 78 43 16 00 00")
                                                                  : meterData(uchar(content.at(1)));
            return content.left(2) + char(0xF8) + data;
        });
        Probe dialog;
        openDialog(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.comboBoxSystemType->currentIndex(), -1);
        QCOMPARE(dialog.comboBoxSystemType->placeholderText(), QStringLiteral("7"));
        QCOMPARE(dialog.lineEditBacklight->text(), QStringLiteral("150"));
        if (hand == QLatin1String("pass")) {
            // A cursor key on a combo picks: the combo is passed by Tab.
            dialog.comboBoxSystemType->setFocus();
            QTest::keyClick(dialog.comboBoxSystemType, Qt::Key_Tab);
            dialog.lineEditBacklight->setFocus();
            for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
                QTest::keyClick(dialog.lineEditBacklight, key);
        } else if (hand == QLatin1String("pick")) {
            PageFixture::pick(dialog.comboBoxSystemType, 1);
        } else if (hand == QLatin1String("type")) {
            PageFixture::typeInto(dialog.lineEditBacklight, QStringLiteral("200"));
        } else if (hand == QLatin1String("backspace")) {
            dialog.lineEditBacklight->setFocus();
            QTest::keyClick(dialog.lineEditBacklight, Qt::Key_End);
            QTest::keyClick(dialog.lineEditBacklight, Qt::Key_Backspace);
        }
        QFETCH(QString, type);
        QFETCH(QString, backlight);
        QCOMPARE(dialog.comboBoxSystemType->currentIndex() < 0 ? QString() : dialog.comboBoxSystemType->currentText(),
                 type);
        QCOMPARE(dialog.lineEditBacklight->text(), backlight);
        device->clearRequests();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonSystemTypeAndBlackitTime_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QFETCH(QByteArray, sent);
        QCOMPARE(BusRequests::sent(device, 0x2010), QList<QByteArray>{sent});
    }

    // A type the list does not offer ("T12") picked back as it is shown
    // goes out as its own number, not as "NC".
    void tariffTypeNotOfferedPickedAsShown()
    {
        Probe dialog;
        dialog.setDeviceContext(1, 2, 1201, QStringLiteral("1-2-IP"), QString(), QString());
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        dialog.show();
        PageFixture::clickCell(dialog.tariffTable, 3, 1);
        auto *type = qobject_cast<QComboBox *>(dialog.tariffTable->cellWidget(3, 1));
        QVERIFY(type);
        QCOMPARE(type->currentText(), QStringLiteral("T12"));
        PageFixture::pick(type, type->currentIndex());
        device->clearRequests();
        dialog.pushButtonTariff_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusRequests::sent(device, 0x2010),
                 QList<QByteArray>{hex("00 CE 01 30 06 00 00 00 02 05 07 0c 5a 07") + QByteArray(12, 0)});
        QCOMPARE(PageFixture::rows(dialog.tariffTable).at(3), (QStringList{"4", "T12", "7:0"}));
    }

    // A meter whose read did not answer, picked again from the same item,
    // is read again and shown; picked again once shown, nothing is read.
    void meterPickedAgainAfterFailedRead()
    {
        auto silent = std::make_shared<bool>(true);
        device->setSilentWhen(0x2010, [silent](const QByteArray &content) { return *silent && content.at(0) == 1; });
        Probe dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        openDialog(dialog, 1);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList{"Get Meter Basic Information (Time Out)!"});
        QCOMPARE(dialog.labelValue[0]->text(), QString());

        *silent = false;
        spy.clear();
        device->clearRequests();
        PageFixture::pick(dialog.meterCombo(), 1);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList());
        QCOMPARE(metersAsked(device), QVector<int>(6, 1));
        QCOMPARE(dialog.labelValue[0]->text(), QStringLiteral("230.5(V)"));
        QCOMPARE(dialog.dateEdit->date(), QDate(2024, 3, 10));
        QCOMPARE(dialog.tariffTable->rowCount(), 8);

        device->clearRequests();
        PageFixture::pick(dialog.meterCombo(), 1);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusRequests::sent(device, 0x2010), QList<QByteArray>());
    }

    // The clock read again and not answering, by its own Refresh or by the
    // dialog's read: it shows nothing of the last good read, its editors
    // take no input, and neither its Save nor "Get PC Time" goes; read well
    // again, it shows the meter's clock and its Save sends it.
    void clockReadFailed_data()
    {
        QTest::addColumn<bool>("byRefresh");
        QTest::newRow("the clock's Refresh") << true;
        QTest::newRow("the dialog's read") << false;
    }

    void clockReadFailed()
    {
        QFETCH(bool, byRefresh);
        auto silent = std::make_shared<bool>(false);
        device->setSilentWhen(0x2010, [silent](const QByteArray &content) {
            return *silent && uchar(content.at(1)) == 0xCD;
        });
        Probe dialog;
        openDialog(dialog);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.dateEdit->date(), QDate(2024, 3, 10));

        *silent = true;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        if (byRefresh)
            dialog.clock->readButtonWidget()->click();
        else
            dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList{"Get Device Time (Time Out)!"});
        const QList<QWidget *> editors{dialog.dateEdit, dialog.spinBoxHour, dialog.spinBoxMinute, dialog.spinBoxSecond};
        for (QWidget *editor : editors)
            QVERIFY(!editor->isEnabled());
        QCOMPARE(dialog.dateEdit->text().trimmed(), QString());
        QCOMPARE(dialog.labelWeekday->text(), QString());
        for (ThreadSpinBox *spin : {dialog.spinBoxHour, dialog.spinBoxMinute, dialog.spinBoxSecond})
            QCOMPARE(spin->value(), 0);
        spy.clear();
        device->clearRequests();
        dialog.pushButtonGetPCTime_clicked();
        dialog.clock->saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(dialog.dateEdit->text().trimmed(), QString());
        QCOMPARE(BusRequests::sent(device, 0x2010, hex("00 CC")), QList<QByteArray>());

        *silent = false;
        spy.clear();
        dialog.clock->readButtonWidget()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList());
        for (QWidget *editor : editors)
            QVERIFY(editor->isEnabled());
        QCOMPARE(dialog.dateEdit->date(), QDate(2024, 3, 10));
        QCOMPARE(dialog.labelWeekday->text(), QStringLiteral("Sunday"));
        QCOMPARE(dialog.spinBoxHour->value(), 8);
        QCOMPARE(dialog.spinBoxSecond->value(), 15);
        dialog.clock->saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // Sunday 2024-03-10 08:30:15: weekday 7, then the constant 0x20.
        QCOMPARE(BusRequests::sent(device, 0x2010, hex("00 CC")),
                 QList<QByteArray>{hex("00 CC 15 30 08 07 10 03 24 20")});
    }

    // The clock's Save: each part the user left alone goes back as its BCD
    // byte read, one no digit pair names (a minute 0x5A, said "5A") and a
    // weekday the date does not have (3 for Sunday the 10th) included; the
    // weekday label tells what goes (the byte read, Wednesday, until the date
    // is touched). A part the user touched goes out as the code of what its
    // editor holds, the date with the weekday it falls on.
    void clockPartsGoBackAsRead_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("minute");   // the minute shown after
        QTest::addColumn<QString>("weekday");  // the label after
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing edited") << "" << "5A" << "Wednesday" << hex("00 CC 15 5a 08 03 10 03 24 20");
        QTest::newRow("Tab and cursor keys") << "pass" << "5A" << "Wednesday" << hex("00 CC 15 5a 08 03 10 03 24 20");
        QTest::newRow("the hour stepped up") << "hour" << "5A" << "Wednesday" << hex("00 CC 15 5a 09 03 10 03 24 20");
        QTest::newRow("the minute typed") << "minute" << "7" << "Wednesday" << hex("00 CC 15 07 08 03 10 03 24 20");
        // A minute that is no number lands on the box's first at the step
        // that brings it back, and steps no further.
        QTest::newRow("the minute stepped up") << "minute up" << "0" << "Wednesday"
                                               << hex("00 CC 15 00 08 03 10 03 24 20");
        QTest::newRow("the second stepped down") << "second" << "5A" << "Wednesday"
                                                 << hex("00 CC 14 5a 08 03 10 03 24 20");
        // Monday 2024-03-11.
        QTest::newRow("the day stepped up") << "date" << "5A" << "Monday" << hex("00 CC 15 5a 08 01 11 03 24 20");
        // Every part filled by the button: the clock its editors show.
        QTest::newRow("Get PC Time") << "pc" << QString() << QString() << QByteArray();
    }

    void clockPartsGoBackAsRead()
    {
        QFETCH(QString, edit);
        QFETCH(QString, minute);
        QFETCH(QString, weekday);
        QFETCH(QByteArray, sent);
        Probe dialog;
        QVERIFY(openWithClock(dialog, hex("15 5a 08 03 10 03 24")));
        QCOMPARE(dialog.spinBoxMinute->text(), QStringLiteral("5A"));
        QCOMPARE(dialog.dateEdit->date(), QDate(2024, 3, 10));
        QCOMPARE(dialog.labelWeekday->text(), QStringLiteral("Wednesday"));
        if (edit == QLatin1String("pass")) {
            for (QWidget *editor : std::initializer_list<QWidget *>{dialog.dateEdit, dialog.spinBoxHour,
                                                                     dialog.spinBoxMinute, dialog.spinBoxSecond}) {
                editor->setFocus();
                for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
                    QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, key);
            }
        } else if (edit == QLatin1String("hour")) {
            PageFixture::step(dialog.spinBoxHour, 1);
        } else if (edit == QLatin1String("minute")) {
            PageFixture::typeInto(dialog.spinBoxMinute->findChild<QLineEdit *>(), QStringLiteral("7"));
        } else if (edit == QLatin1String("minute up")) {
            PageFixture::pressSpin(dialog.spinBoxMinute, Qt::Key_Up);
        } else if (edit == QLatin1String("second")) {
            PageFixture::step(dialog.spinBoxSecond, -1);
        } else if (edit == QLatin1String("date")) {
            dialog.dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
            PageFixture::step(dialog.dateEdit, 1);
            QCOMPARE(dialog.dateEdit->date(), QDate(2024, 3, 11));
        } else if (edit == QLatin1String("pc")) {
            dialog.pushButtonGetPCTime_clicked();
            const QTime shown(dialog.spinBoxHour->value(), dialog.spinBoxMinute->value(), dialog.spinBoxSecond->value());
            sent = hex("00 CC") + IpPortMeter::clockBytes(QDateTime(dialog.dateEdit->date(), shown));
            minute = QString::number(shown.minute());
            weekday = MeterWidgets::weekdayName(dialog.dateEdit->date());
        }
        QCoreApplication::processEvents();
        QCOMPARE(dialog.spinBoxMinute->text(), minute);
        QCOMPARE(dialog.labelWeekday->text(), weekday);
        QVERIFY(savesClock(dialog, sent));
        QCOMPARE(dialog.labelWeekday->text(), weekday);

        // Saved, the record sent is what the meter holds: a second Save
        // with nothing edited since sends it again.
        QVERIFY(savesClock(dialog, sent));
    }

    // The dialog opened and shown on a meter whose clock reads clock.
    bool openWithClock(Probe &dialog, const QByteArray &clock)
    {
        device->setResponder(0x2010, [clock](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const QByteArray data = uchar(content.at(1)) == 0xCD ? clock : meterData(uchar(content.at(1)));
            return content.left(2) + char(0xF8) + data;
        });
        openDialog(dialog);
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog) && waitIdle(&dialog);
    }

    // The clock's Save succeeds, sending sent.
    bool savesClock(Probe &dialog, const QByteArray &sent)
    {
        device->clearRequests();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.clock->saveButton()->click();
        return waitIdle(&dialog) && messages(spy) == QStringList{"Success!"}
               && BusRequests::sent(device, 0x2010, hex("00 CC")) == QList<QByteArray>{sent};
    }

    // Date bytes that name no day (31 February, 0/0, a digit pair BCD has
    // not) are said as they came, with the weekday byte read (3, Wednesday),
    // and go back as read with that byte while the user leaves the date
    // alone. A key on the date edit, one at its first day too, is a touch:
    // the edit takes its own days back, from 1 January 2000, and the day it
    // then shows goes with the weekday it falls on (Saturday the 1st: 6,
    // Sunday the 2nd: 7).
    void clockDayAsRead_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("asRead");   // the date edit's text once read
        QTest::addColumn<QString>("edit");     // "hour", or a key on the date edit
        QTest::addColumn<QDate>("shown");      // the day shown once touched; none: still as read
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray february = hex("15 30 08 03 31 02 24");
        const QByteArray noMonth = hex("15 30 08 03 00 00 24");
        QTest::newRow("31/2 nothing edited") << february << "31/02/2024" << QString() << QDate() << "Wednesday"
                                             << hex("00 CC 15 30 08 03 31 02 24 20");
        QTest::newRow("31/2 hour stepped") << february << "31/02/2024" << "hour" << QDate() << "Wednesday"
                                           << hex("00 CC 15 30 09 03 31 02 24 20");
        QTest::newRow("31/2 day stepped up") << february << "31/02/2024" << "Up" << QDate(2000, 1, 2) << "Sunday"
                                             << hex("00 CC 15 30 08 07 02 01 00 20");
        QTest::newRow("31/2 keyed Down at the first day") << february << "31/02/2024" << "Down" << QDate(2000, 1, 1)
                                                          << "Saturday" << hex("00 CC 15 30 08 06 01 01 00 20");
        QTest::newRow("31/2 keyed PageDown at the first day") << february << "31/02/2024" << "PageDown"
                                                              << QDate(2000, 1, 1) << "Saturday"
                                                              << hex("00 CC 15 30 08 06 01 01 00 20");
        QTest::newRow("0/0 hour stepped") << noMonth << "00/00/2024" << "hour" << QDate() << "Wednesday"
                                          << hex("00 CC 15 30 09 03 00 00 24 20");
        QTest::newRow("0/0 day stepped up") << noMonth << "00/00/2024" << "Up" << QDate(2000, 1, 2) << "Sunday"
                                            << hex("00 CC 15 30 08 07 02 01 00 20");
        QTest::newRow("day 5A nothing edited") << hex("15 30 08 03 5a 03 24") << "5A/03/2024" << QString() << QDate()
                                               << "Wednesday" << hex("00 CC 15 30 08 03 5a 03 24 20");
        QTest::newRow("year A5 nothing edited") << hex("15 30 08 03 10 03 a5") << "10/03/20A5" << QString()
                                                << QDate() << "Wednesday" << hex("00 CC 15 30 08 03 10 03 a5 20");
    }

    void clockDayAsRead()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, asRead);
        QFETCH(QString, edit);
        QFETCH(QDate, shown);
        QFETCH(QString, weekday);
        QFETCH(QByteArray, sent);
        FieldEditor::forgetStrayChanges();
        Probe dialog;
        QVERIFY(openWithClock(dialog, read));
        QCOMPARE(dialog.dateEdit->text(), asRead);
        QCOMPARE(dialog.labelWeekday->text(), QStringLiteral("Wednesday"));
        const QMap<QString, Qt::Key> keys{{QStringLiteral("Up"), Qt::Key_Up},
                                          {QStringLiteral("Down"), Qt::Key_Down},
                                          {QStringLiteral("PageDown"), Qt::Key_PageDown}};
        if (edit == QLatin1String("hour"))
            PageFixture::step(dialog.spinBoxHour, 1);
        else if (keys.contains(edit)) {
            dialog.dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
            PageFixture::pressSpin(dialog.dateEdit, keys.value(edit));
        }
        // The weekday is told once the events of the touch are handled.
        QCoreApplication::processEvents();
        const auto showsWhatGoes = [&] {
            ClockDayCases::compareShown(dialog.dateEdit, asRead, shown);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(dialog.labelWeekday->text(), weekday);
        };
        showsWhatGoes();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(savesClock(dialog, sent));
        // After the Save the dialog still shows what went.
        showsWhatGoes();
        // The day given back at the touch is the user's change.
        QCoreApplication::processEvents();
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // A clock that does not answer leaves the later widgets cleared.
    void clockTimeOut()
    {
        device->setSilentWhen(0x2010, [](const QByteArray &content) { return uchar(content.at(1)) == 0xCD; });
        Probe dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.setDeviceContext(1, 2, 1201, QStringLiteral("1-2-IP"), QString(), QString());
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(spy), QStringList{"Get Device Time (Time Out)!"});
        QCOMPARE(dialog.labelValue[0]->text(), QStringLiteral("230.5(V)"));
        QCOMPARE(dialog.comboBoxSystemType->currentIndex(), -1);
        QCOMPARE(dialog.tariffTable->rowCount(), 0);
        const QDate today = QDate::currentDate();
        QCOMPARE(dialog.chartView->chart()->title(),
                 QString::asprintf("%04d-%02d Energy Consumption", today.year(), today.month()));
        for (QtCharts::QPieSlice *slice : dialog.pie->slices())
            QCOMPARE(slice->value(), 1.0);
        dialog.resize(900, 600);
        dialog.show();
        QVERIFY(!dialog.chartView->grab().isNull());
    }
};

QTEST_MAIN(TestIpPortMeterDialog)
#include "tst_ipportmeterdialog.moc"
