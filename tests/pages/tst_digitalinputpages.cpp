// The digital input page and its dialogs against the simulated device: the
// rows a device's inputs give, what each request carries (literal bytes),
// the delay formats and the edit dialogs' writes.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cellkeys.h"
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "digitalinputdialogs.h"
#include "digitalinputpage.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QStringList sent(const SimDevice *device, quint16 operation)
{
    return BusPeer::contentsHex(*device, operation);
}

QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->QTableWidget::item(row, column) ? table->QTableWidget::item(row, column)->text() : QString());
    return texts;
}

} // namespace

class TestDigitalInputPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    std::unique_ptr<DigitalInputPage> open(bool full, int type)
    {
        std::unique_ptr<DigitalInputPage> page;
        if (full)
            page = std::make_unique<DigitalInputTemplate0>();
        else
            page = std::make_unique<DigitalInputTemplate1>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // The comment dialog over the page's inputs, as the page opens it.
    static void openOver(DigitalInputCommentDlg &dialog, DigitalInputPage *page)
    {
        dialog.setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        dialog.inputTable = page->digitalInputTableWidget;
        dialog.initDevice();
    }

    // In the open command editor: command 1's type picked as "Invalid
    // Switch", then Save; said gets what the Save said.
    static void saveFirstAsInvalid(DigitalInputCommandDlg *dialog, QStringList &said)
    {
        MultiListCtrl *table = dialog->table();
        dialog->commandTableWidgetItemClicked(table->item(0, 0));
        auto *type = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        QVERIFY(type);
        PageFixture::pick(type, type->findText(QStringLiteral("Invalid Switch")));
        QSignalSpy saved(dialog, &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog));
        said = messages(saved);
    }

    // The command editor opened from the page, command 1 saved as "Invalid
    // Switch" and the editor closed: what the editor said.
    QStringList saveFirstCommandAsInvalid(DigitalInputPage *page)
    {
        device->setReply(0xD21E, bytes("f8"));
        QStringList editorSaid;
        QTimer::singleShot(0, page, [&] {
            auto *dialog = page->findChild<DigitalInputCommandDlg *>();
            QVERIFY(dialog);
            saveFirstAsInvalid(dialog, editorSaid);
            dialog->close();
        });
        page->pushButtonCommand_clicked();
        return editorSaid;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    // Three inputs: a mechanical switch (two contacts), a single and an
    // invalid type; the firmware decides the delay format and the checking time.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 118, this);
        device->setReply(0xEFFD, QByteArray("DI V3.06"));
        device->setReply(0x012C, bytes("f8 03"));
        device->setReply(0xD205, bytes("f8 00 01 ff"));
        device->setReply(0xD230, bytes("f8 00 01 00"));
        device->setReply(0xD210, bytes("f8 00 00") + "abc" + QByteArray(17, char(0xFF)));
        device->setReply(0xD218, bytes("f8 00 00 01 02"));
        device->setReply(0xD21C, bytes("f8 00 00 00 03 01 28 01 05 00 00"));
        device->setResponder(0x2024, [](const QByteArray &) { return bytes("86 f8 01 2c"); });
        for (quint16 write : {0xD220, 0xD20C, 0xD232, 0xD207})
            device->setReply(write, bytes("f8"));
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    void readJob_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("checking");
        QTest::newRow("3.06 tenths") << true << "DI V3.06" << "0:25:8" << "Delay(mm:ss:ms(100ms))" << true;
        QTest::newRow("3.05 minutes") << true << "DI V3.05" << "4:18" << "Delay(mm:ss)" << false;
        QTest::newRow("reduced page") << false << "DI V3.06" << "4:18" << "Delay(mm:ss)" << false;
    }

    void readJob()
    {
        QFETCH(bool, full);
        QFETCH(QString, firmware);
        QFETCH(QString, delay);
        QFETCH(QString, header);
        QFETCH(bool, checking);
        device->setReply(0xEFFD, firmware.toLatin1());
        auto page = open(full, 118);
        QVERIFY(page);
        QTableWidget *inputs = page->digitalInputTableWidget;
        QCOMPARE(inputs->rowCount(), 4);
        QCOMPARE(rowTexts(inputs, 0), (QStringList{"1", "Mechanical Switch", "N/A", "On", "abc", delay}));
        QCOMPARE(rowTexts(inputs, 1), (QStringList{"1", "Mechanical Switch", "N/A", "Off", "abc", delay}));
        QCOMPARE(rowTexts(inputs, 2), (QStringList{"2", "Single On", "Dimming", "N/A", "abc", "N/A"}));
        QCOMPARE(rowTexts(inputs, 3).mid(0, 4), (QStringList{"3", "Invalid", "On/Off", "N/A"}));
        QCOMPARE(inputs->horizontalHeaderItem(5)->text(), header);
        QCOMPARE(sent(device, 0xD210), (QStringList{"00 01", "00 00", "01 01", "02 01"}));
        QCOMPARE(sent(device, 0xD21C), (QStringList{"00 01 00", "00 01 01", "00 01 02", "00 01 03", "00 01 04"}));
        QCOMPARE(sent(device, 0x2024), checking ? QStringList{"86"} : QStringList());

        // A single input reads exactly its one command.
        device->clearRequests();
        page->digitalInputTableWidgetItemClicked(inputs->item(2, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xD21C), QStringList{"01 01 00"});
        QCOMPARE(page->fromEdit->text(), QStringLiteral("1"));
        QVERIFY(!page->fromEdit->isEnabled());
    }

    // The checking time's read never answered: its field is emptied and
    // takes no input, and its Save says it was not read; read well, the
    // field takes input again.
    void checkingTimeTakesNoInputOverAFailedRead()
    {
        device->setBehaviour(0x2024, SimDevice::Behaviour::Silent);
        auto page = std::make_unique<DigitalInputTemplate0>();
        page->setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QTest::qWait(20);
        const QList<QLineEdit *> fields = PageFixture::edits(page.get(), QStringLiteral("Checking Time"));
        QCOMPARE(fields.size(), 1);
        QLineEdit *field = fields.first();
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->isEnabled());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Checking Time"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});

        device->setBehaviour(0x2024, SimDevice::Behaviour::Answer);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QTest::qWait(20);
        QCOMPARE(field->text(), QStringLiteral("300"));
        QVERIFY(field->isEnabled());
    }

    // Four inputs' enable flags read whole (01 00 01 00) tick their boxes,
    // which take clicks, and the Save sends what they show; read a byte
    // short or not answered, no box takes a click and the Save says the
    // flags were not read, sending nothing. The boxes once stayed live.
    void enableBoxesTakeNoInputOverAFailedRead_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("saved");
        const QString notRead = "Data have not been read yet,it can not be modified,Please read again!";
        QTest::newRow("read") << "" << "yyyy" << QStringList{"Success!"} << QStringList{"00 01 00 01"};
        QTest::newRow("a byte short") << "short" << "----" << QStringList{"Failed To Get Enable!", notRead}
                                      << QStringList();
        QTest::newRow("silent") << "silent" << "----" << QStringList{"Get Enable (Time Out)!", notRead}
                                << QStringList();
    }

    void enableBoxesTakeNoInputOverAFailedRead()
    {
        QFETCH(QString, failing);
        QFETCH(QString, clicked);
        QFETCH(QStringList, words);
        QFETCH(QStringList, saved);
        device->setReply(0x0128, bytes(failing == "short" ? "01 00 01" : "01 00 01 00"));
        if (failing == "silent")
            device->setBehaviour(0x0128, SimDevice::Behaviour::Silent);
        device->setReply(0x012A, bytes("f8"));
        device->setReply(0x015A, bytes("f8"));
        DigitalInputEnableDlg dialog;
        dialog.setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        dialog.inputCount = 4;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString took;
        for (int i = 0; i < 4; ++i) {
            const bool was = dialog.boxes[i]->isChecked();
            PageFixture::clickBox(dialog.boxes[i]);
            took += dialog.boxes[i]->isChecked() != was ? 'y' : '-';
        }
        QCOMPARE(took, clicked);
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), words);
        QCOMPARE(sent(device, 0x012A), saved);
    }

    // A contact's command list whose read stops at a command lists none of
    // it: the command editor opens on no list, the checking time's Save is
    // refused. The same row clicked again with the device answering reads
    // the list (the requests name the contact), and the editor's Save of it goes.
    void aFailedCommandListIsReadAgain_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("silent");       // the request left unanswered
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("asked");    // when clicked again
        QTest::newRow("contact 1 On, its 3rd command") << 0 << "00 01 02" << "Get 3th Command (Time Out)!"
                                                      << QStringList{"00 01 00", "00 01 01", "00 01 02", "00 01 03",
                                                                     "00 01 04"};
        QTest::newRow("input 2, its one command") << 2 << "01 01 00" << "Get 1th Command (Time Out)!"
                                                  << QStringList{"01 01 00"};
    }

    void aFailedCommandListIsReadAgain()
    {
        QFETCH(int, row);
        QFETCH(QString, silent);
        QFETCH(QString, said);
        QFETCH(QStringList, asked);
        const QByteArray unanswered = bytes(qPrintable(silent));
        const auto silence = [unanswered](const QByteArray &content) { return content.left(3) == unanswered; };
        std::unique_ptr<DigitalInputPage> page;
        if (row == 0) {
            device->setSilentWhen(0xD21C, silence);
            page = std::make_unique<DigitalInputTemplate0>();
            page->setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        } else {
            page = open(true, 118);
            QVERIFY(page);
            device->setSilentWhen(0xD21C, silence);
        }
        QSignalSpy said_(page.get(), &MyDialog::signalsMessage);
        if (row == 0)
            page->refresh();
        else
            PageFixture::clickCell(page->digitalInputTableWidget, row, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said_), QStringList{said});
        QCOMPARE(page->commandTableWidget->rowCount(), 0);
        // No editor opens on what was not read whole, and no Save goes.
        int editorRows = -1;
        const auto whenEditorOpens = [&](std::function<void(DigitalInputCommandDlg *)> act) {
            QTimer::singleShot(0, page.get(), [&, act] {
                if (auto *dialog = page->findChild<DigitalInputCommandDlg *>()) {
                    editorRows = dialog->table()->rowCount();
                    act(dialog);
                    dialog->close();
                }
            });
        };
        said_.clear();
        whenEditorOpens([](DigitalInputCommandDlg *) {});
        page->pushButtonCommand_clicked();
        QCoreApplication::processEvents();
        QCOMPARE(editorRows, -1);
        const int requests = device->requests().size();
        PageFixture::button(page.get(), QStringLiteral("Checking Time"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said_), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(device->requests().size(), requests);

        device->setSilentWhen(0xD21C, nullptr);
        device->clearRequests();
        said_.clear();
        PageFixture::clickCell(page->digitalInputTableWidget, row, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said_), QStringList());
        QCOMPARE(sent(device, 0xD21C), asked);
        QCOMPARE(page->commandTableWidget->rowCount(), asked.size());
        device->setReply(0xD21E, bytes("f8"));
        QStringList editorSaid;
        whenEditorOpens([&editorSaid](DigitalInputCommandDlg *dialog) { saveFirstAsInvalid(dialog, editorSaid); });
        page->pushButtonCommand_clicked();
        QCOMPARE(editorRows, asked.size());
        QCOMPARE(editorSaid, QStringList{"Success!"});
        const QStringList writes = sent(device, 0xD21E);
        QCOMPARE(writes.size(), 1);
        QVERIFY2(writes.at(0).startsWith(asked.at(0)), qPrintable(writes.at(0)));
    }

    // The command editor saves to the contact whose list was read, whatever
    // the page's labels say: here a translation words the page's "On" and
    // "Off" and leaves the editor's untranslated. The Off contact of input 1
    // picked, its commands read as 0xD21C [00 00 n]; command 1's type set in
    // the editor, its Save writes 0xD21E [00 00 00 ...], the Off contact.
    void commandEditorSavesTheContactRead()
    {
        struct Spanish : QTranslator
        {
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                static const QHash<QString, QString> words{{"On", "Encendido"}, {"Off", "Apagado"}};
                return qstrcmp(context, "DigitalInputPage") == 0 ? words.value(QString::fromUtf8(text)) : QString();
            }
        } spanish;
        QCoreApplication::installTranslator(&spanish);
        struct Removed
        {
            QTranslator *translator;
            ~Removed() { QCoreApplication::removeTranslator(translator); }
        } removed{&spanish};
        auto page = open(true, 118);
        QVERIFY(page);
        device->clearRequests();
        PageFixture::clickCell(page->digitalInputTableWidget, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->currentStatusLabel->text(), QStringLiteral("Apagado"));
        QCOMPARE(sent(device, 0xD21C), (QStringList{"00 00 00", "00 00 01", "00 00 02", "00 00 03", "00 00 04"}));
        QCOMPARE(saveFirstCommandAsInvalid(page.get()), QStringList{"Success!"});
        // Input index 0, the Off contact (0), command 1 (index 0); then the
        // command: type 03 (Invalid Switch, as the user picked it), 1/40,
        // parameters 01 05 00 00 as read.
        QCOMPARE(sent(device, 0xD21E), QStringList{"00 00 00 03 01 28 01 05 00 00"});
    }

    // The contacts stand by their place: each header press says the list
    // does not sort and leaves its order, and the commands saved are those
    // of the contact picked.
    void headerPressesKeepTheContactPicked()
    {
        auto page = open(true, 118);
        QVERIFY(page);
        ThreadTableWidget *list = page->digitalInputTableWidget;
        PageFixture::clickCell(list, 1, 0);
        QVERIFY(waitIdle(page.get()));
        const auto column0 = [list] {
            QStringList texts;
            for (int row = 0; row < list->rowCount(); ++row)
                texts << list->QTableWidget::item(row, 0)->text();
            return texts;
        };
        const QStringList shown = column0();
        const QString refused = QStringLiteral("The tableWidget doesn't support sorting!");
        QCOMPARE(PageFixture::pressHeader(list, 0, 2), (QStringList{refused, refused}));
        QCOMPARE(column0(), shown);
        QCOMPARE(list->currentRow(), 1);
        device->clearRequests();
        QCOMPARE(saveFirstCommandAsInvalid(page.get()), QStringList{"Success!"});
        // Input index 0 and the Off contact (0) of the second row, command 1.
        QCOMPARE(sent(device, 0xD21E).value(0).left(8), QStringLiteral("00 00 00"));
    }

    // The contacts are read one per request: input 2's comment silent, the
    // two contacts of input 1 read before it do not show either, no
    // contact is current and its dialogs do not open.
    void inputListThatStopsShowsNone()
    {
        device->setSilentWhen(0xD210, [](const QByteArray &content) { return content == bytes("01 01"); });
        auto page = std::make_unique<DigitalInputTemplate0>();
        page->setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 2th Digital Input Comment (Time Out)!"});
        QCOMPARE(sent(device, 0xD210).mid(0, 2), (QStringList{"00 01", "00 00"}));
        QCOMPARE(page->digitalInputTableWidget->rowCount(), 0);
        QCOMPARE(page->currentInputLabel->text(), QString());
        said.clear();
        page->pushButtonComment_clicked();
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
    }

    // A device that counts two inputs whatever it reports.
    void fixedCount()
    {
        device->setReply(0x012C, bytes("f8 05"));
        device->setReply(0xD205, bytes("f8 01 01 01 01 01"));
        auto page = open(true, 32944);
        QVERIFY(page);
        QCOMPARE(page->digitalInputTableWidget->rowCount(), 2);
    }

    // A key typed on the first row's edited cell of the delay and mode
    // dialogs as a person types it: its number clicked, Right to the cell,
    // the key. The delay's time control (two or three fields by firmware)
    // leaves the key: it is dropped and the dialog stays; the mode's box
    // finds no mode by these keys. Left, the cell shows what goes: the
    // mechanical switch's delay of 258 tenths or seconds as read, the
    // single input's Dimming.
    void aKeyTypedOnAnEditCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        for (const auto &key : CellKeys::typedKeys()) {
            QTest::newRow(qPrintable(QStringLiteral("delay in tenths, %1").arg(key.first)))
                << "Delay" << "DI V3.06" << key.second << "0:25:8";
            QTest::newRow(qPrintable(QStringLiteral("delay in seconds, %1").arg(key.first)))
                << "Delay" << "DI V3.05" << key.second << "4:18";
            // Space opens the box's list.
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("mode, %1").arg(key.first)))
                    << "Mode" << "DI V3.06" << key.second << "Dimming";
        }
    }

    void aKeyTypedOnAnEditCell()
    {
        QFETCH(QString, kind);
        QFETCH(QString, firmware);
        QFETCH(int, key);
        QFETCH(QString, shown);
        device->setReply(0xEFFD, firmware.toLatin1());
        auto page = open(true, 118);
        QVERIFY(page);
        std::unique_ptr<DigitalInputEditDlg> dialog;
        if (kind == QLatin1String("Delay"))
            dialog = std::make_unique<DigitalInputDelayDlg>();
        else
            dialog = std::make_unique<DigitalInputModeDlg>();
        dialog->setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        dialog->inputTable = page->digitalInputTableWidget;
        dialog->inputCount = 3;
        using F = DigitalInputPage::DelayFormat;
        dialog->format = firmware == QLatin1String("DI V3.06") ? F::Tenths : F::MinutesSeconds;
        dialog->resize(900, 500);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->initDevice();
        MultiListCtrl *table = dialog->table();
        const int column = kind == QLatin1String("Delay") ? 2 : 1;
        const QString typed = CellKeys::typeAt(table, 0, column, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(dialog->isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(table, 0, column), shown);
    }

    // The delay texts and values of the three formats.
    void delayFormats()
    {
        using F = DigitalInputPage::DelayFormat;
        QCOMPARE(DigitalInputPage::delayValue(F::Tenths, "1:2:3"), 623);
        QCOMPARE(DigitalInputPage::delayValue(F::HoursMinutesSeconds, "1:2:3"), 3723);
        QCOMPARE(DigitalInputPage::delayValue(F::MinutesSeconds, "1:2"), 62);
        QCOMPARE(DigitalInputPage::delayValue(F::HoursMinutesSeconds, "7:59:59"), 0x707F);
        QCOMPARE(DigitalInputPage::delayValue(F::MinutesSeconds, "5"), 300);
        QCOMPARE(DigitalInputPage::delayText(F::HoursMinutesSeconds, 258), QStringLiteral("0:4:18"));
        QCOMPARE(DigitalInputPage::delayFormat({32813, 1.21f}), F::MinutesSeconds);
        QCOMPARE(DigitalInputPage::delayFormat({32813, 1.22f}), F::HoursMinutesSeconds);
        QCOMPARE(DigitalInputPage::delayFormat({118, 3.05f}), F::MinutesSeconds);
    }

    // The edit dialogs: the rows each takes, what a change sends, and that
    // unchanged rows are not sent.
    void editDialogs()
    {
        auto page = open(true, 118);
        QVERIFY(page);
        QTableWidget *inputs = page->digitalInputTableWidget;
        {
            DigitalInputCommentDlg dialog;
            dialog.setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
            dialog.inputTable = page->digitalInputTableWidget;
            dialog.initDevice();
            QCOMPARE(dialog.table()->rowCount(), 4);
            dialog.commandTableWidgetItemClicked(dialog.table()->item(1, 0));
            auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(1, 2));
            QVERIFY(edit);
            PageFixture::typeInto(edit, QStringLiteral("xyz"));
            QVERIFY(dialog.isChanged());
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(sent(device, 0xD220), QStringList{"00 00 78 79 7a" + QString(" 00").repeated(17)});
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(inputs->item(1, 4)->text(), QStringLiteral("xyz"));
        }
        {
            DigitalInputModeDlg dialog;
            dialog.setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
            dialog.inputTable = page->digitalInputTableWidget;
            dialog.inputCount = 3;
            dialog.initDevice();
            QCOMPARE(dialog.table()->rowCount(), 2);
            dialog.commandTableWidgetItemClicked(dialog.table()->item(1, 0));
            auto *combo = qobject_cast<QComboBox *>(dialog.table()->cellWidget(1, 1));
            QVERIFY(combo);
            PageFixture::pick(combo, 1);
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(sent(device, 0xD232), QStringList{"00 01 01"});
            QVERIFY(dialog.saved);
        }
        {
            DigitalInputTypeDlg dialog;
            dialog.setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
            dialog.inputTable = page->digitalInputTableWidget;
            dialog.initDevice();
            QCOMPARE(dialog.table()->rowCount(), 3);
            dialog.commandTableWidgetItemClicked(dialog.table()->item(2, 0));
            auto *combo = qobject_cast<QComboBox *>(dialog.table()->cellWidget(2, 1));
            QVERIFY(combo);
            PageFixture::pick(combo, 2);
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(sent(device, 0xD207), QStringList{"00 01 02"});
        }
    }

    // A comment typed and then Escaped is no change: the Save sends nothing
    // and says so (it used to say "Success!"); typed again, it goes out.
    void commentEscapedSendsNothing()
    {
        auto page = open(true, 118);
        QVERIFY(page);
        DigitalInputCommentDlg dialog;
        openOver(dialog, page.get());
        dialog.commandTableWidgetItemClicked(dialog.table()->item(1, 0));
        auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(1, 2));
        QVERIFY(edit);
        PageFixture::typeInto(edit, QStringLiteral("xyz"));
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(dialog.table()->item(1, 2)->text(), QStringLiteral("abc"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(sent(device, 0xD220), QStringList());
        QVERIFY(!dialog.saved);
        QTRY_VERIFY(!dialog.isChanged());

        said.clear();
        dialog.commandTableWidgetItemClicked(dialog.table()->item(1, 0));
        edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(1, 2));
        QVERIFY(edit);
        PageFixture::typeInto(edit, QStringLiteral("xyz"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xD220), QStringList{"00 00 78 79 7a" + QString(" 00").repeated(17)});
    }

    // Every comment read as bytes no text gives again: the one of row 1
    // typed away and back to what it shows goes out as the code of that
    // text; left alone it is not sent. Row 2 is typed anew.
    void commentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QStringList>("written");
        const QString bed = "01 01 42 65 64" + QString(" 00").repeated(17);
        QTest::newRow("cut character, typed back")
            << QByteArray("Hall\xE9", 5) << QStringLiteral("Hall\uFFFD") << true
            << QStringList{"00 00 48 61 6c 6c ef bf bd" + QString(" 00").repeated(13), bed};
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Hall\0Oak", 8) << QStringLiteral("Hall") << true
            << QStringList{"00 00 48 61 6c 6c" + QString(" 00").repeated(16), bed};
        QTest::newRow("cut character, left alone")
            << QByteArray("Hall\xE9", 5) << QStringLiteral("Hall\uFFFD") << false << QStringList{bed};
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Hall\0Oak", 8) << QStringLiteral("Hall") << false << QStringList{bed};
    }

    void commentByTheUsersMark()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QStringList, written);
        device->setReply(0xD210, bytes("f8 00 00") + stored.leftJustified(20, char(0xFF)));
        auto page = open(true, 118);
        QVERIFY(page);
        DigitalInputCommentDlg dialog;
        openOver(dialog, page.get());
        QCOMPARE(dialog.table()->item(1, 2)->text(), shown);
        const auto type = [&dialog](int row, const QStringList &texts) {
            dialog.commandTableWidgetItemClicked(dialog.table()->item(row, 0));
            auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(row, 2));
            QVERIFY(edit);
            for (const QString &text : texts)
                PageFixture::typeInto(edit, text);
        };
        if (typedBack)
            type(1, {QStringLiteral("X"), shown});
        type(2, {QStringLiteral("Bed")});
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xD220), written);
    }

    // The command dialog with "Synchronously Modify Type" ticked: the type
    // picked in one row is copied onto every other row and written there; a
    // row that took another type shows its parameters as that type names the
    // bytes they held, and sends what they then show, as the pick by hand
    // does (command 4's fourth parameter, 05, shown "N/A": 00). Command 3
    // holds type 99, which no name gives: the dialog says it as read, 99 with
    // its four bytes, and "Invalid Switch" copied onto it is a new type there
    // too (its 0c 0d, then shown "N/A", go as 00).
    void commandTypeCopiedOntoEveryRow()
    {
        const QList<QByteArray> commands = {bytes("02 01 05 c8 ff 00 00"), bytes("02 01 06 07 00 00 00"),
                                            bytes("63 01 07 0a 0b 0c 0d"), bytes("04 01 08 03 64 00 05"),
                                            bytes("02 01 09 c8 ff 00 00")};
        device->setResponder(0xD21C, [commands](const QByteArray &request) {
            const QByteArray key = request.mid(25, 3);
            return bytes("f8") + key + commands.value(uchar(key.at(2)), commands.first());
        });
        device->setReply(0xD21E, bytes("f8"));
        auto page = open(true, 118);
        QVERIFY(page);
        QTableWidget *shown = page->commandTableWidget;
        QCOMPARE(shown->rowCount(), 5);
        QCOMPARE(rowTexts(shown, 0).mid(1), (QStringList{"Universal Switch", "1", "5", "200(Switch NO.)",
                                                         "On(Switch Status)", "N/A", "N/A"}));
        QCOMPARE(rowTexts(shown, 2).mid(1), (QStringList{"99", "1", "7", "10", "11", "12", "13"}));

        DigitalInputCommandDlg dialog;
        dialog.setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        dialog.srcTable = shown;
        dialog.inputIndex = 0;
        dialog.inputFlag = 1;
        dialog.inputNumberText = QStringLiteral("1");
        dialog.inputStatusText = QStringLiteral("On");
        dialog.initDevice();
        MultiListCtrl *table = dialog.table();
        QCOMPARE(rowTexts(table, 2).mid(1), (QStringList{"99", "1", "7", "10", "11", "12", "13"}));
        dialog.checkBoxSyncType->setChecked(true);
        dialog.commandTableWidgetItemClicked(table->item(0, 0));
        auto *type = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        QVERIFY(type);
        PageFixture::pick(type, type->findText(QStringLiteral("Invalid Switch")));
        QCOMPARE(rowTexts(table, 4).mid(1), (QStringList{"Invalid Switch", "1", "9", "200", "255", "N/A", "N/A"}));
        QCOMPARE(rowTexts(table, 2).mid(1), (QStringList{"Invalid Switch", "1", "7", "10", "11", "N/A", "N/A"}));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xD21E),
                 (QStringList{"00 01 00 03 01 05 c8 00 00 00", "00 01 01 03 01 06 07 00 00 00",
                              "00 01 02 03 01 07 0a 0b 00 00", "00 01 03 03 01 08 03 64 00 00",
                              "00 01 04 03 01 09 c8 ff 00 00"}));
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // What the edit dialogs send of rows the user did not change: nothing of
    // a row only opened (also with its sync box ticked), and a mode or type
    // byte as the device holds it (a mechanical switch's mode 05, a mode 07
    // shown On/Off, a type 7F shown Invalid) beside a row the user changed.
    void editDialogsKeepWhatWasNotChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QList<int>>("opened");
        QTest::addColumn<int>("changedRow");   // -1: none
        QTest::addColumn<QString>("value");    // the combo index, or the text typed
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("mode opened, other set") << "Mode" << false << QList<int>{0} << 1 << "1" << 0xD232
                                                << QStringList{"05 01 01"};
        QTest::newRow("mode other opened") << "Mode" << false << QList<int>{1} << 0 << "0" << 0xD232
                                           << QStringList{"05 00 07"};
        QTest::newRow("mode opened with sync") << "Mode" << true << QList<int>{0, 1} << -1 << "" << 0xD232
                                               << QStringList();
        QTest::newRow("type Invalid opened") << "Type" << false << QList<int>{2} << 1 << "2" << 0xD207
                                             << QStringList{"00 02 7f"};
        QTest::newRow("comment opened, other typed") << "Comment" << false << QList<int>{1} << 2 << "xyz" << 0xD220
                                                     << QStringList{"01 01 78 79 7a" + QString(" 00").repeated(17)};
        // With the sync box ticked, the first pick is copied onto every row,
        // also a pick of the item the row shows (07 is shown On/Off).
        QTest::newRow("mode picked with sync") << "Mode" << true << QList<int>{} << 0 << "0" << 0xD232
                                               << QStringList{"05 00 00"};
        QTest::newRow("mode shown picked with sync") << "Mode" << true << QList<int>{} << 1 << "0" << 0xD232
                                                     << QStringList{"05 00 00"};
        QTest::newRow("type picked with sync") << "Type" << true << QList<int>{} << 1 << "2" << 0xD207
                                               << QStringList{"02 02 02"};
    }

    void editDialogsKeepWhatWasNotChanged()
    {
        QFETCH(QString, kind);
        QFETCH(bool, sync);
        QFETCH(QList<int>, opened);
        QFETCH(int, changedRow);
        QFETCH(QString, value);
        QFETCH(int, operation);
        QFETCH(QStringList, sent);
        device->setReply(0xD205, bytes("f8 00 01 7f"));
        device->setReply(0xD230, bytes("f8 05 01 07"));
        auto page = open(true, 118);
        QVERIFY(page);
        std::unique_ptr<DigitalInputEditDlg> dialog;
        if (kind == QLatin1String("Mode"))
            dialog = std::make_unique<DigitalInputModeDlg>();
        else if (kind == QLatin1String("Type"))
            dialog = std::make_unique<DigitalInputTypeDlg>();
        else
            dialog = std::make_unique<DigitalInputCommentDlg>();
        dialog->setDeviceContext(1, 2, 118, QStringLiteral("1-2-Inputs"), QStringLiteral("DI8"), QString());
        dialog->inputTable = page->digitalInputTableWidget;
        dialog->inputCount = 3;
        dialog->initDevice();
        MultiListCtrl *table = dialog->table();
        if (sync) {
            QCheckBox *box = dialog->findChild<QCheckBox *>();
            QVERIFY(box);
            PageFixture::clickBox(box);
            QVERIFY(box->isChecked());
        }
        for (int row : opened)
            dialog->commandTableWidgetItemClicked(table->item(row, 0));
        if (changedRow >= 0) {
            dialog->commandTableWidgetItemClicked(table->item(changedRow, 0));
            if (auto *combo = qobject_cast<QComboBox *>(table->cellWidget(changedRow, 1))) {
                PageFixture::pick(combo, value.toInt());
            } else {
                auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(changedRow, 2));
                QVERIFY(edit);
                PageFixture::typeInto(edit, value);
            }
        }
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(::sent(device, quint16(operation)), sent);
    }
};

QTEST_MAIN(TestDigitalInputPages)
#include "tst_digitalinputpages.moc"
