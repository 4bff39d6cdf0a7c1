// The monitor's window: its settings, the edits, the packet typed by hand
// (as it reaches the bus target), the address list dialog and the export.
#include "appenddatatext.h"
#include "filteraddressdlg.h"
#include "mainwindow.h"
#include "monitorpeer.h"
#include "monitorsettings.h"
#include "monitorsocket.h"
#include "settings.h"
#include "sorttablewidget.h"
#include "testenv.h"
#include "userprompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextEdit>
#include <QUdpSocket>
#include <QValidator>
#include <QtTest>

using Monitor::FilterAddressDlg;
using Monitor::MainWindow;
using MonitorTest::Peer;

namespace {

const QString busTarget = QStringLiteral("127.0.0.2");

QString iniPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kez/KezQuarnet.ini");
}

QString developer(const QString &key)
{
    QString value;
    readIniSetting(QStringLiteral("developer"), key, value);
    return value;
}

void setDeveloper(const QString &key, const QString &value)
{
    writeIniSetting(QStringLiteral("developer"), key, value);
}

template<typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

QLineEdit *edit(QObject *window, const char *name)
{
    return child<QLineEdit>(window, name);
}

QString status(MainWindow &window)
{
    return child<QLabel>(&window, "labelStatus")->text();
}

void click(QObject *window, const char *name)
{
    child<QAbstractButton>(window, name)->click();
}

// Types text into an edit and ends the editing there.
void type(QLineEdit *line, const QString &text)
{
    line->clear();
    QTest::keyClicks(line, text);
    emit line->editingFinished();
}

QString validated(QLineEdit *line, QString text)
{
    int position = 0;
    return line->validator()->validate(text, position) == QValidator::Invalid ? QStringLiteral("invalid")
                                                                                 : QStringLiteral("valid");
}

UserPrompt::Answer answerWith(QMessageBox::StandardButton button, const QString &path = QString())
{
    UserPrompt::Answer answer;
    answer.button = button;
    answer.path = path;
    return answer;
}

} // namespace

class TestMonitorWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Peer> target;

    std::unique_ptr<MainWindow> window()
    {
        return std::make_unique<MainWindow>();
    }

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        qputenv("KEZ_BUS_TARGET", busTarget.toUtf8());
        Monitor::loadMonitorSettings();
        target = std::make_unique<Peer>(busTarget, TestEnv::busPort());
        QVERIFY(target->isBound());
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        target->drain();
    }

    void firstStart()
    {
        QVERIFY(!QFile::exists(iniPath()) || developer("protocol_format").isEmpty());
        auto w = window();
        QCOMPARE(developer("protocol_format"), QStringLiteral("1"));
        QCOMPARE(w->protocolFormat, 1);
        QVERIFY(child<QCheckBox>(w.get(), "checkBoxAA")->isChecked());
        QVERIFY(!child<QCheckBox>(w.get(), "checkBoxBB")->isChecked());
        QVERIFY(!child<QCheckBox>(w.get(), "checkBoxCC")->isChecked());
        QVERIFY(child<QRadioButton>(w.get(), "radioButtonPcObject")->isChecked());
        QVERIFY(child<QRadioButton>(w.get(), "radioButtonHexadecimal")->isChecked());
        QVERIFY(child<QCheckBox>(w.get(), "checkBoxBroadcast")->isHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Command Test For Dododazuv(Local Network)"));
        QCOMPARE(w->packetSequence, 0);
        QVERIFY(status(*w).isEmpty());
    }

    // Another program holding the bus port: the window says so, and says
    // so again once the port is free and the monitor listens.
    void portTakenIsShown()
    {
        Monitor::monitorSocket.closeSocket();
        // The closed socket lets the port go when it is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress(QStringLiteral("127.0.0.1")), TestEnv::busPort(),
                            QUdpSocket::DontShareAddress));
        auto w = window();
        QVERIFY(!Monitor::monitorSocket.isBound());
        const QString port = QString::number(TestEnv::busPort());
        QCOMPARE(status(*w),
                 QStringLiteral("Port %1 is taken by another program: nothing is heard until it is free.").arg(port));
        holder.close();
        Monitor::monitorSocket.bindSocket();
        QVERIFY(Monitor::monitorSocket.isBound());
        QCOMPARE(status(*w), QStringLiteral("Listening on port %1.").arg(port));
    }

    void restoresSettings()
    {
        setDeveloper("subId", "31");
        setDeveloper("devId", "300");
        setDeveloper("operate_code", "E01C");
        setDeveloper("data_type", "1");
        setDeveloper("append_data", "10,255");
        setDeveloper("protocol_format", "6");
        auto w = window();
        QCOMPARE(edit(w.get(), "lineEditSubnet")->text(), QStringLiteral("31"));
        QCOMPARE(child<QLabel>(w.get(), "labelSubnetHex")->text(), QStringLiteral("[0X1F]"));
        QCOMPARE(edit(w.get(), "lineEditDevice")->text(), QStringLiteral("255"));
        QCOMPARE(child<QLabel>(w.get(), "labelDeviceHex")->text(), QStringLiteral("[0XFF]"));
        QCOMPARE(edit(w.get(), "lineEditOperateCode")->text(), QStringLiteral("E01C"));
        QVERIFY(child<QRadioButton>(w.get(), "radioButtonDecimal")->isChecked());
        QLineEdit *data = edit(w.get(), "lineEditAppendData");
        QCOMPARE(data->text(), QStringLiteral("10,255"));
        QCOMPARE(validated(data, "0a"), QStringLiteral("invalid"));
        QCOMPARE(validated(data, "12,3"), QStringLiteral("valid"));
        QCOMPARE(w->protocolFormat, 6);
        QVERIFY(!child<QCheckBox>(w.get(), "checkBoxAA")->isChecked());
        QVERIFY(child<QCheckBox>(w.get(), "checkBoxBB")->isChecked());
        QVERIFY(child<QCheckBox>(w.get(), "checkBoxCC")->isChecked());
        QCOMPARE(developer("protocol_format"), QStringLiteral("6"));
        setDeveloper("data_type", "0");
        setDeveloper("append_data", "");
        setDeveloper("protocol_format", "1");
    }

    void addressEdits()
    {
        auto w = window();
        QLineEdit *subnet = edit(w.get(), "lineEditSubnet");
        type(subnet, "300");
        QCOMPARE(subnet->text(), QStringLiteral("255"));
        QCOMPARE(child<QLabel>(w.get(), "labelSubnetHex")->text(), QStringLiteral("[0XFF]"));
        QCOMPARE(developer("subId"), QStringLiteral("255"));
        type(subnet, "");
        QCOMPARE(subnet->text(), QStringLiteral("0"));
        QCOMPARE(developer("subId"), QStringLiteral("0"));
        QLineEdit *device = edit(w.get(), "lineEditDevice");
        type(device, "31");
        QCOMPARE(child<QLabel>(w.get(), "labelDeviceHex")->text(), QStringLiteral("[0X1F]"));
        QCOMPARE(developer("devId"), QStringLiteral("31"));
    }

    void appendDataSplitsAsTyped_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex, three digits") << false << "0a1" << "0a,1";
        QTest::newRow("hex, over 255") << false << "fff" << "ff,f";
        QTest::newRow("hex, a list") << false << "0102ff" << "01,02,ff";
        QTest::newRow("decimal, four digits") << true << "0012" << "001,2";
        QTest::newRow("decimal, over 255") << true << "256" << "25,6";
        QTest::newRow("decimal, commas kept") << true << "1,,2," << "1,,2,";
    }

    void appendDataSplitsAsTyped()
    {
        QFETCH(bool, decimal);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto w = window();
        click(w.get(), decimal ? "radioButtonDecimal" : "radioButtonHexadecimal");
        QLineEdit *data = edit(w.get(), "lineEditAppendData");
        type(data, typed);
        QCOMPARE(data->text(), shown);
        QCOMPARE(developer("append_data"), shown);
        click(w.get(), "radioButtonHexadecimal");
        data->clear();
        emit data->editingFinished();
    }

    void appendDataCursorFollowsTheCut()
    {
        auto w = window();
        click(w.get(), "radioButtonHexadecimal");
        QLineEdit *data = edit(w.get(), "lineEditAppendData");
        data->setText(QStringLiteral("0a,1b"));
        data->setCursorPosition(2);
        QTest::keyClicks(data, "c");
        QCOMPARE(data->text(), QStringLiteral("0a,c,1b"));
        QCOMPARE(data->cursorPosition(), 4);
        data->clear();
    }

    void pastedLongAppendDataIsSplitWithoutTrouble()
    {
        auto w = window();
        click(w.get(), "radioButtonDecimal");
        QLineEdit *data = edit(w.get(), "lineEditAppendData");
        data->setText(QString(20000, QLatin1Char('9')));
        const QStringList pieces = data->text().split(QLatin1Char(','));
        for (const QString &piece : pieces)
            QVERIFY2(piece.size() <= 3 && piece.toInt() <= 255, qPrintable(piece));
        data->clear();
        click(w.get(), "radioButtonHexadecimal");
    }

    // The text reached at once equals the one that cutting piece by piece,
    // round after round, ends with.
    void appendDataSettlesAsRepeatedCuts()
    {
        const auto oneRound = [](const QString &text, bool hexadecimal) {
            QStringList pieces = text.split(',');
            for (QString &piece : pieces) {
                bool ok = false;
                const qulonglong value = piece.left(12).toULongLong(&ok, hexadecimal ? 16 : 10);
                if (!piece.isEmpty() && value > 255)
                    piece.insert(piece.size() - 1, ',');
                else if (piece.size() > (hexadecimal ? 2 : 3))
                    piece.insert(hexadecimal ? 2 : 3, ',');
            }
            return pieces.join(',');
        };
        QRandomGenerator random(7);
        for (int i = 0; i < 3000; ++i) {
            const bool hexadecimal = i % 2 == 0;
            const QString alphabet = hexadecimal ? QStringLiteral("0123456789abcdef,") : QStringLiteral("0123456789,");
            QString text;
            const int length = int(random.bounded(1, 13));
            for (int j = 0; j < length; ++j)
                text += alphabet.at(int(random.bounded(alphabet.size())));
            QString expected = text;
            for (QString next = oneRound(expected, hexadecimal); next != expected; next = oneRound(expected, hexadecimal))
                expected = next;
            const Monitor::AppendDataText result = Monitor::normaliseAppendData(text, hexadecimal);
            QVERIFY2(result.text == expected, qPrintable(text + " -> " + result.text + " instead of " + expected));
            QCOMPARE(result.changed, expected != text);
        }
    }

    void dataTypeConversion()
    {
        auto w = window();
        QLineEdit *data = edit(w.get(), "lineEditAppendData");
        click(w.get(), "radioButtonDecimal");
        QCOMPARE(developer("data_type"), QStringLiteral("1"));
        data->setText(QStringLiteral("10,255"));
        click(w.get(), "radioButtonHexadecimal");
        QCOMPARE(data->text(), QStringLiteral("0A,FF"));
        QCOMPARE(developer("append_data"), QStringLiteral("0A,FF"));
        QCOMPARE(developer("data_type"), QStringLiteral("0"));
        QCOMPARE(validated(data, "0a"), QStringLiteral("valid"));
        click(w.get(), "radioButtonDecimal");
        QCOMPARE(data->text(), QStringLiteral("10,255"));
        click(w.get(), "radioButtonDecimal");
        QCOMPARE(data->text(), QStringLiteral("10,255"));
        QCOMPARE(developer("data_type"), QStringLiteral("1"));
        data->clear();
        click(w.get(), "radioButtonHexadecimal");
    }

    void protocolBoxesKeepTheMask()
    {
        auto w = window();
        child<QCheckBox>(w.get(), "checkBoxAA")->setChecked(false);
        QCOMPARE(developer("protocol_format"), QStringLiteral("0"));
        child<QCheckBox>(w.get(), "checkBoxCC")->setChecked(true);
        child<QCheckBox>(w.get(), "checkBoxBB")->setChecked(true);
        QCOMPARE(w->protocolFormat, 6);
        QCOMPARE(developer("protocol_format"), QStringLiteral("6"));
        setDeveloper("protocol_format", "1");
    }

    void sendBuildsTheDatagram_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("datagram");   // behind the address bytes, CRC included
        QTest::newRow("hex data") << false << "1" << "2" << "0031" << "0A,0B,0C"
                                  << QByteArray("DURAROZOZA") + QByteArray::fromHex("AAAA0E01FEFFFE003101020A0B0C629D");
        QTest::newRow("decimal data") << true << "1" << "2" << "0031" << "10,11,12"
                                      << QByteArray("DURAROZOZA")
                                             + QByteArray::fromHex("AAAA0E01FEFFFE003101020A0B0C629D");
        QTest::newRow("no data") << false << "1" << "20" << "E01C" << ""
                                 << QByteArray("DURAROZOZA") + QByteArray::fromHex("AAAA0B01FEFFFEE01C01142955");
        QTest::newRow("operate code 1") << false << "3" << "4" << "1" << ""
                                        << QByteArray("DURAROZOZA") + QByteArray::fromHex("AAAA0B01FEFFFE00010304D8DE");
        QTest::newRow("decimal 255 and 0") << true << "255" << "255" << "e3e0" << "255,0"
                                           << QByteArray("DURAROZOZA")
                                                  + QByteArray::fromHex("AAAA0D01FEFFFEE3E0FFFFFF00536F");
        QTest::newRow("empty pieces skipped") << false << "1" << "2" << "0031" << "01,,02,"
                                              << QByteArray("DURAROZOZA")
                                                     + QByteArray::fromHex("AAAA0D01FEFFFE003101020102079C");
    }

    void sendBuildsTheDatagram()
    {
        QFETCH(bool, decimal);
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(QString, code);
        QFETCH(QString, data);
        QFETCH(QByteArray, datagram);
        auto w = window();
        click(w.get(), decimal ? "radioButtonDecimal" : "radioButtonHexadecimal");
        edit(w.get(), "lineEditSubnet")->setText(subnet);
        edit(w.get(), "lineEditDevice")->setText(device);
        edit(w.get(), "lineEditOperateCode")->setText(code);
        edit(w.get(), "lineEditAppendData")->setText(data);
        click(w.get(), "pushButtonSend");

        const QList<QByteArray> got = target->take();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().left(4).toHex(' '),
                 MonitorTest::addressBytes(Monitor::monitorSocket.hostAddress()).toHex(' '));
        QCOMPARE(got.first().mid(4).toHex(' '), datagram.toHex(' '));
        QVERIFY(status(*w).isEmpty());
        edit(w.get(), "lineEditAppendData")->clear();
        click(w.get(), "radioButtonHexadecimal");
    }

    void sendRefuses_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("no subnet") << "" << "2" << "0031" << "" << "Please input subnet id and device id!";
        QTest::newRow("no device") << "1" << "" << "" << "" << "Please input subnet id and device id!";
        QTest::newRow("no operate code") << "1" << "2" << "" << "" << "Please input operate code!";
        QStringList many;
        for (int i = 0; i < 245; ++i)
            many << QStringLiteral("01");
        QTest::newRow("245 bytes") << "1" << "2" << "0031" << many.join(',') << "At most 244 append data bytes can be sent!";
    }

    void sendRefuses()
    {
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(QString, code);
        QFETCH(QString, data);
        QFETCH(QString, message);
        auto w = window();
        edit(w.get(), "lineEditSubnet")->setText(subnet);
        edit(w.get(), "lineEditDevice")->setText(device);
        edit(w.get(), "lineEditOperateCode")->setText(code);
        edit(w.get(), "lineEditAppendData")->setText(data);
        click(w.get(), "pushButtonSend");
        QCOMPARE(status(*w), message);

        // Nothing went out: the next packet is the first to arrive.
        Monitor::monitorSocket.buildPacket(11, 0x0ABC, 1, 2, nullptr, 0);
        Monitor::monitorSocket.send();
        const QList<QByteArray> got = target->take();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().mid(21, 2), QByteArray("\x0A\xBC"));
        edit(w.get(), "lineEditAppendData")->clear();
    }

    void multipleAddressOpensTheList()
    {
        auto w = window();
        edit(w.get(), "lineEditSubnet")->setText("1");
        edit(w.get(), "lineEditDevice")->setText("20");
        QCheckBox *multiple = child<QCheckBox>(w.get(), "checkBoxMultipleAddress");
        int rowsShown = -1;
        const auto closeDialog = [&rowsShown](bool empty) {
            QTimer::singleShot(0, [&rowsShown, empty]() {
                auto *dialog = qobject_cast<FilterAddressDlg *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                rowsShown = dialog->table()->rowCount();
                if (empty) {
                    dialog->pushButtonClear_clicked();
                    UserPrompt::setResponder([](const UserPrompt::Request &) {
                        return answerWith(QMessageBox::Yes);
                    });
                }
                dialog->close();
            });
        };

        closeDialog(false);
        multiple->setChecked(true);
        QCOMPARE(rowsShown, 1);
        QVERIFY(multiple->isChecked());
        QCOMPARE(w->addressList.size(), 1);

        // Checked again with the same object: the list still holds it once.
        multiple->setChecked(false);
        closeDialog(false);
        multiple->setChecked(true);
        QCOMPARE(rowsShown, 1);
        QCOMPARE(w->addressList.size(), 1);

        // Closed with an empty list: the box unchecks itself.
        multiple->setChecked(false);
        closeDialog(true);
        multiple->setChecked(true);
        QVERIFY(!multiple->isChecked());
        QVERIFY(w->addressList.isEmpty());
    }

    void filterDialogAddDeleteClear()
    {
        auto w = window();
        FilterAddressDlg dialog(w.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Address Filtered List"));
        QCOMPARE(dialog.size(), QSize(500, 350));

        dialog.pushButtonDelete_clicked();
        QCOMPARE(status(*w), QStringLiteral("There are no addresses!"));
        dialog.pushButtonClear_clicked();
        QCOMPARE(status(*w), QStringLiteral("There are no addresses!"));

        type(dialog.subnetEdit(), "300");
        QCOMPARE(dialog.subnetEdit()->text(), QStringLiteral("255"));
        type(dialog.subnetEdit(), "");
        QCOMPARE(dialog.subnetEdit()->text(), QStringLiteral("0"));

        dialog.subnetEdit()->setText("1");
        dialog.deviceEdit()->clear();
        dialog.pushButtonAdd_clicked();
        QCOMPARE(status(*w), QStringLiteral("Please input subnet id and device id!"));

        for (const auto &address : {QPair<QString, QString>{"1", "20"}, {"1", "9"}, {"2", "100"}}) {
            dialog.subnetEdit()->setText(address.first);
            dialog.deviceEdit()->setText(address.second);
            dialog.pushButtonAdd_clicked();
        }
        QVERIFY(dialog.subnetEdit()->text().isEmpty());
        dialog.subnetEdit()->setText("1");
        dialog.deviceEdit()->setText("20");
        dialog.pushButtonAdd_clicked();
        QCOMPARE(status(*w), QStringLiteral("The address has been existed!"));
        QCOMPARE(dialog.table()->rowCount(), 3);

        dialog.table()->clearSelection();
        dialog.pushButtonDelete_clicked();
        QCOMPARE(status(*w), QStringLiteral("Please select the address you want to delete"));

        // Sorted by device ID (9, 20, 100): the first row on screen is 1/9.
        dialog.table()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
        dialog.table()->sectionClicked(1);
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("9"));
        dialog.table()->selectRow(0);
        dialog.pushButtonDelete_clicked();
        const Monitor::DeviceAddressList left = dialog.addressList();
        QCOMPARE(left.size(), 2);
        QVERIFY(!left.contains(Monitor::DeviceAddress{1, 9}));
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("20"));   // list order again

        dialog.pushButtonClear_clicked();
        QVERIFY(dialog.addressList().isEmpty());
        QCOMPARE(dialog.table()->rowCount(), 0);
    }

    void filterDialogAsksBeforeClosingEmpty_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }

    void filterDialogAsksBeforeClosingEmpty()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        FilterAddressDlg dialog;
        dialog.show();
        UserPrompt::setResponder([answer](const UserPrompt::Request &) {
            return answerWith(QMessageBox::StandardButton(answer));
        });
        QCOMPARE(dialog.close(), closes);
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text, QStringLiteral("There are no addresses,are you sure?"));

        // With addresses it closes without asking.
        if (!closes) {
            dialog.setAddressList({Monitor::DeviceAddress{1, 2}});
            UserPrompt::setResponder([](const UserPrompt::Request &) { return answerWith(QMessageBox::No); });
            QVERIFY(dialog.close());
            QVERIFY(UserPrompt::asked().isEmpty());
        }
    }

    void exportWritesTheLog()
    {
        auto w = window();
        w->appendLogLine(QStringLiteral("<pre>first line</pre>"));
        w->appendLogLine(QStringLiteral("<pre>second \u00FCber</pre>"));
        const QString expected = child<QTextEdit>(w.get(), "textEditLog")->toPlainText();

        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/log.txt");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file that must not leave a tail behind");
        old.close();
        UserPrompt::setResponder([path](const UserPrompt::Request &) { return answerWith(QMessageBox::Ok, path); });
        click(w.get(), "pushButtonExport");

        const QList<UserPrompt::Request> asked = UserPrompt::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().kind, UserPrompt::Kind::SaveFile);
        QCOMPARE(asked.first().text, QStringLiteral("Save As"));
        QCOMPARE(asked.first().filter, QStringLiteral("Text Files (*.txt)"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}\\.txt$")).match(asked.first().folder).hasMatch(),
                 qPrintable(asked.first().folder));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"log.txt"});
        QVERIFY(status(*w).isEmpty());
    }

    void exportFailuresAreReported()
    {
        auto w = window();
        w->appendLogLine(QStringLiteral("<pre>line</pre>"));
        const QString path = QDir::tempPath() + QStringLiteral("/no-such-folder-%1/log.txt").arg(QCoreApplication::applicationPid());
        UserPrompt::setResponder([path](const UserPrompt::Request &) { return answerWith(QMessageBox::Ok, path); });
        click(w.get(), "pushButtonExport");
        QVERIFY2(status(*w).startsWith(QStringLiteral("Cannot save file: ")), qPrintable(status(*w)));
        QVERIFY(status(*w).size() > QStringLiteral("Cannot save file: ").size());
        QVERIFY(!QFile::exists(path));

        // Cancelled: nothing written, nothing said.
        child<QLabel>(w.get(), "labelStatus")->clear();
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answerWith(QMessageBox::Cancel); });
        click(w.get(), "pushButtonExport");
        QVERIFY(status(*w).isEmpty());
    }
};

QTEST_MAIN(TestMonitorWindow)
#include "tst_monitorwindow.moc"
