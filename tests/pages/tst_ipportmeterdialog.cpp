// The energy-meter parameter dialog of IP-port gateways against a simulated
// gateway: the encodings of the meter sub-commands, one full read for the
// meter handed over, what the writes send, and a read that stops at the clock.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "ipportenergymeterparameterdlg.h"
#include "ipportmeterops.h"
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
