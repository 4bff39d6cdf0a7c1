// The mode dialogs of panel and remote keys and the mode-linking dialog: the
// offered modes, the bytes of their block and per-key saves, and the device's
// own bytes kept where the dialog edits nothing.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "keymodedialogs.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "testenv.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The opener's key table: key numbers from 1, comments, mode texts.
QTableWidget *keys(QObject *owner, const QStringList &modes)
{
    auto *table = new QTableWidget(modes.size(), 3);
    QObject::connect(owner, &QObject::destroyed, table, [table] { delete table; });
    for (int row = 0; row < modes.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Key %1").arg(row + 1)));
        table->setItem(row, 2, new QTableWidgetItem(modes[row]));
    }
    return table;
}

QString hex(const char *text)
{
    return QByteArray::fromHex(text).toHex(' ');
}

QStringList column(const QTableWidget *table, int column)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row)
        out << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return out;
}

QComboBox *openRow(TableDialogFrame *dialog, int row, int column)
{
    dialog->commandTableWidgetItemClicked(dialog->table()->item(row, 0));
    return qobject_cast<QComboBox *>(dialog->table()->cellWidget(row, column));
}

QStringList items(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; combo && i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

void pick(TableDialogFrame *dialog, int row, int column, const QString &text)
{
    QComboBox *combo = openRow(dialog, row, column);
    QVERIFY(combo);
    QVERIFY(combo->findText(text) >= 0);
    PageFixture::pick(combo, combo->findText(text));
}

} // namespace

class TestKeyModes : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Dialog>
    void open(Dialog &dialog, int type, const QStringList &modes)
    {
        dialog.setDeviceContext(1, 2, quint16(type), QStringLiteral("1-2-Hall"), QStringLiteral("Panel"), QString());
        dialog.keyTable = keys(&dialog, modes);
        dialog.initDevice();
    }

    bool save(TableDialogFrame &dialog)
    {
        dialog.pushButtonOk_clicked();
        return PageFixture::waitIdle(&dialog);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32789, this);
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // The modes each device is offered: the panel list loses the
    // combination service outside its panels and three more on two types;
    // the remote keys' list is the same everywhere.
    void offeredModes_data()
    {
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("offered");
        const QStringList all = {"Invalid", "Single On/Off", "Single On", "Single Off", "Combination On",
                                 "Combination Off", "Pressing On/Release Off", "Combination On/Off",
                                 "Dblclick And Single On/Off", "Dblclick And Combination On/Off", "Combination Service"};
        QTest::newRow("32789, all eleven") << false << 32789 << all;
        QTest::newRow("33108, all eleven") << false << 33108 << all;
        QTest::newRow("32790, no service") << false << 32790 << QStringList(all.mid(0, 10));
        QTest::newRow("32824, seven")
            << false << 32824
            << QStringList{"Invalid", "Single On/Off", "Single On", "Single Off", "Combination On", "Combination Off",
                           "Combination On/Off"};
        const QStringList sensor = {"Invalid", "Single On/Off", "Single On", "Single Off", "Multi On", "Multi Off",
                                    "Multi On/Off"};
        QTest::newRow("remote keys, 32824") << true << 32824 << sensor;
        QTest::newRow("remote keys, 32789") << true << 32789 << sensor;
    }

    void offeredModes()
    {
        QFETCH(bool, sensor);
        QFETCH(int, type);
        QFETCH(QStringList, offered);
        EditModeDlg panel;
        EditSensorModeDlg remote;
        ModeDialog *dialog = sensor ? static_cast<ModeDialog *>(&remote) : &panel;
        sensor ? open(remote, type, {"Single On", "Unknown"}) : open(panel, type, {"Single On", "Unknown"});
        QCOMPARE(items(openRow(dialog, 0, 2)), offered);
        // A text not offered is said as read, no mode current, as it goes
        // back untouched; opening the row picks nothing.
        QComboBox *notOffered = openRow(dialog, 1, 2);
        QCOMPARE(notOffered->currentIndex(), -1);
        QCOMPARE(notOffered->placeholderText(), QStringLiteral("Unknown"));
        QVERIFY(!dialog->isModified());
    }

    // The mode block read, the picked keys' codes put in place from the key
    // offset on, the other bytes as read (also those of listed keys left
    // alone); a block that ends before the listed keys is a failed read, and
    // nothing is written.
    void keyModeSaves_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("readBehaviour");
        QTest::addColumn<int>("writeBehaviour");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("message");
        const int answer = int(SimDevice::Behaviour::Answer);
        const int silent = int(SimDevice::Behaviour::Silent);
        const QByteArray ten = QByteArray::fromHex("00010203010101010506");
        const QString rewritten = hex("00 01 02 03 01 0b 01 01 05 06");
        QTest::newRow("in place") << ten << answer << answer << QStringList{rewritten} << "Success!";
        QTest::newRow("block ends inside the keys")
            << ten.left(7) << answer << answer << QStringList() << "Failed To Get Key Mode!";
        QTest::newRow("no block") << ten << silent << answer << QStringList() << "Get Key Mode (Time Out)!";
        QTest::newRow("refused") << ten << answer << int(SimDevice::Behaviour::Refuse) << QStringList{rewritten}
                                 << "Failed To Save Mode!";
        QTest::newRow("no answer") << ten << answer << silent << QStringList(QVector<QString>(3, rewritten).toList()) << "Save Mode (Time Out)!";
    }

    void keyModeSaves()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, readBehaviour);
        QFETCH(int, writeBehaviour);
        QFETCH(QStringList, written);
        QFETCH(QString, message);
        device->setReply(0xE008, block);
        device->setBehaviour(0xE008, SimDevice::Behaviour(readBehaviour));
        device->setBehaviour(0xE00A, SimDevice::Behaviour(writeBehaviour));
        EditModeDlg dialog;
        dialog.keyOffset = 4;
        const QStringList before = {"Single On", "Single Off", "Dblclick And Single On/Off", "Combination Service"};
        open(dialog, 32789, before);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QVERIFY(save(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();
        QCOMPARE(device->requestCount(0xE008), 0);

        pick(&dialog, 1, 2, QStringLiteral("Dblclick And Combination On/Off"));
        QVERIFY(save(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        QCOMPARE(BusPeer::contentsHex(*device, 0xE00A), written);
        const bool ok = message == QLatin1String("Success!");
        QStringList after = before;
        after[1] = QStringLiteral("Dblclick And Combination On/Off");
        QCOMPARE(column(dialog.keyTable, 2), ok ? after : before);
        QCOMPARE(dialog.saved, ok);
        QCOMPARE(dialog.isModified(), !ok);
    }

    // Twelve keys of a panel (key 12 holds 0x63, which has no mode row and
    // shows "Invalid"; the block carries two bytes more): a save writes the
    // picked keys' codes and leaves every other byte as the device sent it.
    void pickedKeysOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("synchronous");
        QTest::addColumn<QStringList>("opened");   // "row" or "row:mode picked"
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("after");
        const QStringList twelve = {"Single On/Off", "Combination On", "Combination On/Off",
                                    "Dblclick And Combination On/Off", "Combination Service", "Combination Off",
                                    "Dblclick And Single On/Off", "Invalid", "Single On", "Single Off",
                                    "Pressing On/Release Off", "Invalid"};
        QStringList keyOne = twelve;
        keyOne[0] = QStringLiteral("Combination On");
        QTest::newRow("key 1 picked") << 32789 << twelve << false << QStringList{"0:Combination On"}
                                      << hex("04 04 07 0b 0c 05 0a 00 02 03 06 63 09 09") << keyOne;
        QTest::newRow("key 12 opened, key 1 picked")
            << 32789 << twelve << false << QStringList{"11", "0:Combination On"}
            << hex("04 04 07 0b 0c 05 0a 00 02 03 06 63 09 09") << keyOne;
        // A mode the device is not offered shows "Invalid" in its editor; the
        // row keeps its text and its byte unless a mode is picked.
        QTest::newRow("service not offered, opened")
            << 32790 << twelve << false << QStringList{"4", "0:Combination On"}
            << hex("04 04 07 0b 0c 05 0a 00 02 03 06 63 09 09") << keyOne;
        QStringList keyEleven = twelve;
        keyEleven[10] = QStringLiteral("Invalid");
        QTest::newRow("Invalid picked for key 11")
            << 32789 << twelve << false << QStringList{"10:Single On", "10:Invalid"}
            << hex("01 04 07 0b 0c 05 0a 00 02 03 00 63 09 09") << keyEleven;
        // Picked back to the "Invalid" it showed: key 12 goes out as Invalid's code.
        QTest::newRow("key 12 picked back to Invalid")
            << 32789 << twelve << false << QStringList{"11:Single On", "11:Invalid"}
            << hex("01 04 07 0b 0c 05 0a 00 02 03 06 00 09 09") << twelve;
        QTest::newRow("every key, synchronously")
            << 32789 << twelve << true << QStringList{"5:Single Off"}
            << hex("03 03 03 03 03 03 03 03 03 03 03 03 09 09")
            << QStringList(QVector<QString>(12, QStringLiteral("Single Off")).toList());
    }

    void pickedKeysOnly()
    {
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(bool, synchronous);
        QFETCH(QStringList, opened);
        QFETCH(QString, written);
        QFETCH(QStringList, after);
        device->setReply(0xE008, QByteArray::fromHex("01 04 07 0b 0c 05 0a 00 02 03 06 63 09 09"));
        EditModeDlg dialog;
        open(dialog, type, shown);
        dialog.syncBox()->setChecked(synchronous);
        for (const QString &step : opened) {
            const int row = step.section(QLatin1Char(':'), 0, 0).toInt();
            const QString mode = step.section(QLatin1Char(':'), 1);
            if (mode.isEmpty())
                QVERIFY(openRow(&dialog, row, 2));
            else
                pick(&dialog, row, 2, mode);
        }
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QVERIFY(save(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xE00A), QStringList{written});
        QCOMPARE(column(dialog.keyTable, 2), after);
        QCOMPARE(column(dialog.table(), 2), after);
    }

    // With the box ticked a pick goes to every row, without it to its own.
    void synchronousModes()
    {
        for (const bool ticked : {true, false}) {
            EditModeDlg dialog;
            open(dialog, 32789, {"Single On", "Single Off", "Invalid"});
            dialog.syncBox()->setChecked(ticked);
            pick(&dialog, 1, 2, QStringLiteral("Combination On"));
            openRow(&dialog, 0, 2);
            QCOMPARE(column(dialog.table(), 2).mid(1),
                     ticked ? QStringList({"Combination On", "Combination On"})
                            : QStringList({"Combination On", "Invalid"}));
        }
    }

    // One write per remote key whose mode the user changed, also by the
    // synchronous copy onto a key that showed the mode already: its index
    // from 0 and the code; the reply repeats the index, so another index is
    // no answer. A failure stops there, the keys before it stay saved in the
    // opener's table.
    void sensorModeSaves_data()
    {
        QTest::addColumn<bool>("synchronous");
        QTest::addColumn<QByteArray>("key3Reply");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        const QStringList before = {"Single On", "Multi On", "Single Off", "Invalid", "Single On", "Multi Off"};
        QStringList five = before;
        five[4] = QStringLiteral("Multi On/Off");
        const QByteArray fine = QByteArray::fromHex("02f8");
        QTest::newRow("key 5 only") << false << fine << QStringList{hex("04 07")} << "Success!" << five;
        QTest::newRow("every key")
            << true << fine
            << QStringList{hex("00 04"), hex("01 04"), hex("02 04"), hex("03 04"), hex("04 04"), hex("05 04")}
            << "Success!" << QStringList(QVector<QString>(6, QStringLiteral("Multi On")).toList());
        QStringList firstTwo = before;
        firstTwo[0] = QStringLiteral("Multi On");
        QTest::newRow("key 3 refused") << true << QByteArray::fromHex("02f5")
                                       << QStringList{hex("00 04"), hex("01 04"), hex("02 04")}
                                       << "Failed To Save the 3th Mode!"
                                       << firstTwo;
        QTest::newRow("key 3 answers for another key")
            << true << QByteArray::fromHex("03f8")
            << QStringList{hex("00 04"), hex("01 04"), hex("02 04"), hex("02 04"), hex("02 04")}
            << "Save the 3th Mode (Time Out)!" << firstTwo;
    }

    void sensorModeSaves()
    {
        QFETCH(bool, synchronous);
        QFETCH(QByteArray, key3Reply);
        QFETCH(QStringList, written);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        device->setResponder(0xD942, [key3Reply](const QByteArray &request) {
            return uchar(request[25]) == 2 ? key3Reply : QByteArray(1, request[25]) + char(0xF8);
        });
        EditSensorModeDlg dialog;
        const QStringList before = {"Single On", "Multi On", "Single Off", "Invalid", "Single On", "Multi Off"};
        open(dialog, 32789, before);
        dialog.syncBox()->setChecked(synchronous);
        if (synchronous)
            pick(&dialog, 0, 2, QStringLiteral("Multi On"));
        else
            pick(&dialog, 4, 2, QStringLiteral("Multi On/Off"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QVERIFY(save(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        QCOMPARE(BusPeer::contentsHex(*device, 0xD942), written);
        QCOMPARE(column(dialog.keyTable, 2), after);
        QVERIFY(dialog.saved);
        QCOMPARE(dialog.isModified(), message != QLatin1String("Success!"));
    }

    // A pick taken back is the user's: the key goes out as the code of the
    // mode it shows, and the save succeeds.
    void sensorModePickTakenBack()
    {
        device->setResponder(0xD942, [](const QByteArray &request) { return QByteArray(1, request[25]) + char(0xF8); });
        EditSensorModeDlg dialog;
        open(dialog, 32789, {"Single On", "Multi On"});
        pick(&dialog, 1, 2, QStringLiteral("Multi Off"));
        pick(&dialog, 1, 2, QStringLiteral("Multi On"));
        QVERIFY(dialog.isModified());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QVERIFY(save(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xD942), QStringList{hex("01 04")});
        QVERIFY(!dialog.isModified());
    }

    // The linking block read from the key offset: combination keys say YES
    // for any non-zero byte, the others N/A; the save writes 1 or 0 for a key
    // whose status the user set and keeps every other byte as read (an N/A
    // key's, a YES held as 7).
    void modeLinking_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("message");
        const QByteArray block = QByteArray::fromHex("a1a2a3a4a5a6a7a8 01 00 07 00 b1b2");
        QTest::newRow("read") << block << int(SimDevice::Behaviour::Answer)
                              << QStringList{"N/A", "NO", "YES", "NO"} << QString();
        QTest::newRow("block ends inside the keys")
            << block.left(11) << int(SimDevice::Behaviour::Answer) << QStringList()
            << "Failed To Get Mode Linking Status!";
        QTest::newRow("no answer") << block << int(SimDevice::Behaviour::Silent) << QStringList()
                                   << "Get Mode Linking Status (Time Out)!";
    }

    void modeLinking()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, behaviour);
        QFETCH(QStringList, statuses);
        QFETCH(QString, message);
        device->setReply(0xE320, block);
        device->setBehaviour(0xE320, SimDevice::Behaviour(behaviour));
        EditModeLinkingDlg dialog;
        dialog.keyOffset = 8;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        open(dialog, 32789, {"Single On/Off", "Combination On", "Combination Off", "Dblclick And Combination On/Off"});
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(column(dialog.table(), 3), statuses);
        if (statuses.isEmpty()) {
            // Save after the failed read: refused, and the user is told why.
            said.clear();
            QPushButton *saveButton = nullptr;
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("Save"))
                    saveButton = button;
            }
            QVERIFY(saveButton);
            QTest::mouseClick(saveButton, Qt::LeftButton);
            QVERIFY(PageFixture::waitIdle(&dialog));
            QCOMPARE(PageFixture::messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
            QCOMPARE(device->requestCount(0xE322), 0);
            return;
        }
        QCOMPARE(column(dialog.table(), 2).first(), QStringLiteral("Single On/Off"));

        // Save without a pick sends nothing (and says so); a key outside
        // the combination modes opens no editor.
        QVERIFY(save(dialog));
        QCOMPARE(device->requestCount(0xE320), 1);
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();
        QVERIFY(!openRow(&dialog, 0, 3));
        pick(&dialog, 1, 3, QStringLiteral("YES"));
        QVERIFY(save(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xE322), QStringList{hex("a1a2a3a4a5a6a7a8 01 01 07 00 b1b2")});
        QVERIFY(!dialog.isModified());
        QCOMPARE(column(dialog.keyTable, 3), QStringList({"", "", "", ""}));
    }

    // With the box ticked a status goes to the keys of the same mode only.
    void synchronousLinking()
    {
        device->setReply(0xE320, QByteArray::fromHex("00000000"));
        EditModeLinkingDlg dialog;
        open(dialog, 32789, {"Combination On", "Combination Off", "Combination On", "Single On"});
        QVERIFY(PageFixture::waitIdle(&dialog));
        dialog.syncBox()->setChecked(true);
        pick(&dialog, 0, 3, QStringLiteral("YES"));
        openRow(&dialog, 3, 3);
        QCOMPARE(column(dialog.table(), 3), QStringList({"YES", "NO", "YES", "N/A"}));
        dialog.grab().save(TestEnv::screenshotPath(QStringLiteral("modelinking.png")));
        // The key that followed is the user's change too.
        QVERIFY(save(dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0xE322), QStringList{hex("01 00 01 00")});
    }

    // Each dialog asks on closing with unsaved picks only, closed by its
    // window or by Escape from the combo picked; Yes saves and keeps it
    // open, No closes without a write.
    void closePrompts_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("closed") << false;
        QTest::newRow("Escape in the combo") << true;
    }

    void closePrompts()
    {
        QFETCH(bool, escape);
        int asked = 0;
        QMessageBox::StandardButton reply = QMessageBox::Yes;
        UserPrompt::setResponder([&](const UserPrompt::Request &request) {
            ++asked;
            UserPrompt::Answer answer;
            answer.button = request.title == QLatin1String("warning")
                    && request.text == QLatin1String("The data has been changed,do you want to save it?")
                ? reply
                : QMessageBox::Cancel;
            return answer;
        });
        device->setReply(0xE008, QByteArray(2, '\0'));
        device->setReply(0xE320, QByteArray(2, '\0'));
        device->setResponder(0xD942, [](const QByteArray &request) { return QByteArray(1, request[25]) + char(0xF8); });
        for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
            reply = answer;
            EditModeDlg mode;
            EditSensorModeDlg sensor;
            EditModeLinkingDlg linking;
            open(mode, 32789, {"Single On", "Single Off"});
            open(sensor, 32789, {"Single On", "Single Off"});
            open(linking, 32789, {"Combination On", "Combination Off"});
            QVERIFY(PageFixture::waitIdle(&linking));
            const QVector<QPair<TableDialogFrame *, QString>> picks = {
                {&mode, QStringLiteral("Combination On")}, {&sensor, QStringLiteral("Multi On")},
                {&linking, QStringLiteral("YES")}};
            for (const auto &dialogPick : picks) {
                TableDialogFrame *dialog = dialogPick.first;
                const int column = dialog == &linking ? 3 : 2;
                asked = 0;
                dialog->show();
                openRow(dialog, 0, column);
                QVERIFY(dialog->close());
                QCOMPARE(asked, 0);
                dialog->show();
                pick(dialog, 1, column, dialogPick.second);
                if (escape) {
                    auto *combo = qobject_cast<QComboBox *>(dialog->table()->cellWidget(1, column));
                    QVERIFY(combo);
                    QTest::keyClick(combo, Qt::Key_Escape);
                    QCOMPARE(dialog->isVisible(), answer == QMessageBox::Yes);
                } else {
                    QCOMPARE(dialog->close(), answer == QMessageBox::No);
                }
                QCOMPARE(asked, 1);
                QVERIFY(PageFixture::waitIdle(dialog));
                QCOMPARE(dialog->isChanged(), answer == QMessageBox::No);
            }
            QCOMPARE(BusPeer::contentsHex(*device, 0xE00A).size() + BusPeer::contentsHex(*device, 0xD942).size() + BusPeer::contentsHex(*device, 0xE322).size(),
                     answer == QMessageBox::Yes ? 3 : 0);
            device->clearRequests();
        }
    }
};

QTEST_MAIN(TestKeyModes)
#include "tst_keymodes.moc"
