// The about box and the tool's own bus address.
#include "aboutdlg.h"
#include "broadcastsocket.h"
#include "configiddlg.h"
#include "globals.h"
#include "settings.h"
#include "simdevice.h"
#include "testenv.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// Doubles as the address the loopback bus is opened with and the one the simulated device of
// ownAddress sits on, so a packet sent on the bus reaches that device.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Goes through readIniSetting, so a test can check the stored value apart from the subId and devId
// globals.
QString ini(const QString &key)
{
    QString value;
    readIniSetting(QStringLiteral("address"), key, value);
    return value;
}

} // namespace

class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to come first: licenseText builds its file path from appDirPath.
        appDirPath = TestEnv::isolate();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
    }

    void aboutBox()
    {
        AboutDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Kez Configuration Software"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelProduct"))->text(),
                 QStringLiteral("Kez Configuration Software,11.05"));
    }

    void licenseText_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("present") << true;
    }

    // The link signal is emitted by hand and returns once the modal box has closed, so the timer
    // that reads and closes the box must be queued before it.
    void licenseText()
    {
        QFETCH(bool, present);
        const QString path = appDirPath + QStringLiteral("/license/LICENSE");
        QDir().mkpath(appDirPath + QStringLiteral("/license"));
        // Clears a file left by an earlier run, which would spoil the "missing" row.
        QFile::remove(path);
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The explicit length keeps the NUL inside the data: 42 bytes of text, the NUL, then
            // "af" make 45. The box must show the 42 only, with the tags as literal characters.
            file.write(QByteArray("GNU LESSER GENERAL PUBLIC LICENSE\n<b>3</b>\0after", 45));
        }
        AboutDlg dialog;
        QString shown;
        QString title;
        // The licence box is modal: read it and close it from inside its run.
        QTimer::singleShot(0, &dialog, [&] {
            auto *box = dialog.findChild<QDialog *>(QStringLiteral("licenseDialog"));
            QVERIFY(box);
            title = box->windowTitle();
            shown = box->findChild<QTextBrowser *>()->toPlainText();
            box->close();
        });
        emit dialog.findChild<QLabel *>(QStringLiteral("labelLicense"))->linkActivated(QStringLiteral("#"));
        QCOMPARE(title, QStringLiteral("Qt LGPLv3 License"));
        if (present)
            QCOMPARE(shown, QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE\n<b>3</b>"));
        else
            QVERIFY(shown.startsWith(QStringLiteral("License file not found in the installation directory.\n")));
    }

    void ownAddressFields()
    {
        subId = QStringLiteral("1");
        devId = QStringLiteral("254");
        ConfigIdDlg dialog;
        QCOMPARE(dialog.subnetField()->text(), QStringLiteral("1"));
        QCOMPARE(dialog.deviceField()->text(), QStringLiteral("254"));
        for (QLineEdit *field : {dialog.subnetField(), dialog.deviceField()}) {
            // Each field caps at 255 as soon as the text is set.
            field->setText(QStringLiteral("256"));
            QCOMPARE(field->text(), QStringLiteral("255"));
            field->clear();
            // clear() does not emit editingFinished, so it is emitted here to trigger the change
            // from empty to 0.
            emit field->editingFinished();
            QCOMPARE(field->text(), QStringLiteral("0"));
        }
    }

    void ownAddress_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    // Ok changes the settings, the globals and the source of the next packet.
    void ownAddress()
    {
        QFETCH(bool, ok);
        // Globals, ini and socket all start at 1-254, because the "ok" row runs first and leaves
        // 2-200 behind, which would make the "cancel" row fail.
        subId = QStringLiteral("1");
        devId = QStringLiteral("254");
        writeIniSetting(QStringLiteral("address"), QStringLiteral("subId"), subId);
        writeIniSetting(QStringLiteral("address"), QStringLiteral("devId"), devId);
        busSocket.setOwnAddress(1, 254);
        SimDevice device(deviceAddress, TestEnv::busPort(), 1, 2, 600);
        ConfigIdDlg dialog;
        dialog.subnetField()->setText(QStringLiteral("2"));
        dialog.deviceField()->setText(QStringLiteral("200"));
        dialog.findChild<QPushButton *>(ok ? QStringLiteral("pushButtonOk") : QStringLiteral("pushButtonCancel"))
            ->click();
        QCOMPARE(dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        const QString subnet = ok ? QStringLiteral("2") : QStringLiteral("1");
        const QString deviceId = ok ? QStringLiteral("200") : QStringLiteral("254");
        QCOMPARE(subId, subnet);
        QCOMPARE(devId, deviceId);
        QCOMPARE(ini(QStringLiteral("subId")), subnet);
        QCOMPARE(ini(QStringLiteral("devId")), deviceId);

        busSocket.sendPacket(11, 0x000E, 1, 2, nullptr, 0);
        // The packet arrives through the event loop, so the check is retried until the device has
        // recorded it.
        QTRY_COMPARE(device.requests().size(), 1);
        // Bytes 17 and 18 carry the sender's subnet and device, 2 and 200 after Ok. Without the
        // uchar casts, 200 would read as -56 where char is signed.
        QCOMPARE(uchar(device.requests().first().at(17)), uchar(subnet.toInt()));
        QCOMPARE(uchar(device.requests().first().at(18)), uchar(deviceId.toInt()));
    }
};

// Supplies the application object the widgets need; the moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
