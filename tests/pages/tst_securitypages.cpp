// The security module's tabs against the simulated module: what each read
// and save sends (literal bytes), what a reply shows, and the guards.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cellkeys.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "fieldeditor.h"
#include "globals.h"
#include "pagefixture.h"
#include "qtmaterialsnackbar.h"
#include "referencetables.h"
#include "multilistctrl.h"
#include "securitydialogs.h"
#include "panelsecuritypage.h"
#include "securitytabs.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QStringList sent(const SimDevice *device, quint16 operation)
{
    return BusPeer::contentsHex(*device, operation);
}

// A reply that repeats the first echo bytes of the request, then payload.
void echoing(SimDevice *device, quint16 operation, int echo, const QByteArray &payload)
{
    device->setResponder(operation, [echo, payload](const QByteArray &request) {
        return request.mid(25, echo) + payload;
    });
}

// A command read's reply: the echoed request, then type, subnet, device and p1..p4.
void commands(SimDevice *device, quint16 operation, int echo)
{
    echoing(device, operation, echo, bytes("03 01 28 01 05 00 00"));
}

QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->QTableWidget::item(row, column) ? table->QTableWidget::item(row, column)->text() : QString());
    return texts;
}

QString editorText(Block *block, int field)
{
    if (auto *line = block->widgetAs<QLineEdit>(field))
        return line->text();
    if (auto *combo = block->widgetAs<QComboBox>(field))
        return combo->currentText();
    if (auto *box = block->widgetAs<QAbstractButton>(field))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return QString();
}


// The writes of the given operations in the order the module received them,
// each as "0266: 01 01 00" (operation, then the content).
QStringList writesInOrder(const SimDevice *device, const QList<quint16> &operations)
{
    QStringList texts;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() < 27)
            continue;
        const quint16 operation = quint16((uchar(datagram.at(21)) << 8) | uchar(datagram.at(22)));
        if (!operations.contains(operation))
            continue;
        const int contentLength = uchar(datagram.at(16)) - 11;
        texts << QString::asprintf("%04X: ", unsigned(operation))
                     + QString::fromLatin1(datagram.mid(25, contentLength).toHex(' '));
    }
    return texts;
}

// A module for the arming tab: the reply to 0x010E [area, entry] is the
// echo, then enable, hour, minute and mode flags of that entry (off, 00:00,
// Away when not given); 0x0264 answers the trigger status; 0x0268 a command.
void armingModule(SimDevice *device, const QHash<int, QByteArray> &byEntry, const QByteArray &trigger = bytes("00"))
{
    device->setResponder(0x010E, [byEntry](const QByteArray &request) {
        return request.mid(25, 2) + byEntry.value(uchar(request.at(26)), bytes("00 00 00 01"));
    });
    echoing(device, 0x0264, 2, trigger);
    commands(device, 0x0268, 3);
}

// The mode editors of an arming row: the texts of the radio buttons or check
// boxes that are ticked.
QStringList ticked(Block *block, int field)
{
    QStringList texts;
    for (QAbstractButton *button : block->widget(field)->findChildren<QAbstractButton *>()) {
        if (button->isChecked())
            texts << button->text();
    }
    return texts;
}

// What a radio group says beside its buttons of a code none names.
QString saidAsRead(Block *block, int field)
{
    for (QLabel *label : block->widget(field)->findChildren<QLabel *>()) {
        if (label->isVisibleTo(block->group()) && !label->text().isEmpty())
            return label->text();
    }
    return QString();
}

QAbstractButton *modeButton(Block *block, int field, const QString &text)
{
    for (QAbstractButton *button : block->widget(field)->findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

const QList<quint16> armingWrites{0x0266, 0x0110};

// Picks item index of combo as the user does in its list while the reads of
// operation that silent names get no answer; what the page said.
QStringList pickFailing(MyDialog *page, QComboBox *combo, int index, SimDevice *device, quint16 operation,
                        std::function<bool(const QByteArray &)> silent)
{
    device->setSilentWhen(operation, std::move(silent));
    QSignalSpy said(page, &MyDialog::signalsMessage);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    waitIdle(page);
    device->setSilentWhen(operation, nullptr);
    return messages(said);
}

// The item combo shows picked again in its list, with the device answering.
bool pickAgain(MyDialog *page, QComboBox *combo, SimDevice *device)
{
    device->clearRequests();
    emit combo->activated(combo->currentIndex());
    return waitIdle(page);
}

} // namespace

class TestSecurityPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Page>
    std::unique_ptr<Page> open(int areaIndex = 0)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        page->show();
        page->updateDeviceList();
        if (areaIndex > 0)
            page->areaCombo->setCurrentIndex(areaIndex);   // a new area reads everything
        else
            page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(status,subnet_id,dev_id,type,info) values(1,1,2,3049,'1-2-Module')")));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 3049, this);
        device->setReply(0xEFFD, QByteArray("SEC V1.02"));
        for (quint16 write : {0x024A, 0x0252, 0x0110, 0x0266, 0x0122, 0x0256, 0x025A, 0x025E, 0x0130})
            device->setReply(write, QByteArray(1, char(0xF8)));
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // Basic in area 3: every request starts with the area; the comment's
    // trailing 0xFF bytes are not shown; the save sends the comment zero-filled.
    void basicReadAndSave()
    {
        echoing(device, 0x0248, 1, bytes("01") + "Hall" + QByteArray(16, char(0xFF)));
        echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
        commands(device, 0x024C, 3);
        auto page = open<SecurityBasicDlg>(2);
        QVERIFY(page);
        QCOMPARE(sent(device, 0x0248), QStringList{"03"});
        QCOMPARE(sent(device, 0x0250), QStringList{"03"});
        QCOMPARE(sent(device, 0x024C), (QStringList{"03 01 01", "03 01 02", "03 01 03", "03 01 04", "03 01 05",
                                                    "03 01 06", "03 01 07", "03 01 08"}));
        QCOMPARE(editorText(page->setting(0), 0), QStringLiteral("Hall"));
        QCOMPARE(editorText(page->setting(0), 1), QStringLiteral("checked"));
        QCOMPARE(editorText(page->setting(1), 1), QStringLiteral("60"));
        QCOMPARE(editorText(page->setting(1), 2), QStringLiteral("5"));
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(rowTexts(page->commandTableWidget, 7).value(0), QStringLiteral("8"));

        PageFixture::typeInto(page->setting(0)->widgetAs<QLineEdit>(0), QStringLiteral("Gate"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x024A), QStringList{"03 01 47 61 74 65" + QString(" 00").repeated(16)});
        QCOMPARE(sent(device, 0x0252), QStringList{"03 01 3c 1e 28 05 01"});
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // A refused comment write leaves the delay setting unwritten.
    void basicRefusedComment()
    {
        echoing(device, 0x0248, 1, bytes("00") + "Hall" + QByteArray(16, char(0x00)));
        echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
        commands(device, 0x024C, 3);
        device->setReply(0x024A, bytes("f5"));
        auto page = open<SecurityBasicDlg>();
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Save Area Comment!"});
        QCOMPARE(sent(device, 0x0252), QStringList());
    }

    // A silent module: only the firmware message, an empty table, and Save
    // refused before anything was read.
    void basicSilentDelay()
    {
        echoing(device, 0x0248, 1, bytes("00") + "Hall" + QByteArray(16, char(0x00)));
        device->setBehaviour(0x0250, SimDevice::Behaviour::Silent);
        auto page = std::make_unique<SecurityBasicDlg>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Delay Setting (Time Out)!"});
        QCOMPARE(sent(device, 0x024C), QStringList());
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said).last(), notRead);
        QCOMPARE(sent(device, 0x024A), QStringList());
    }

    // The area whose read failed, picked again in the combo's list (the
    // same item), is read again; once it came whole, picking it again reads
    // nothing.
    void areaPickedAgainAfterFailedRead()
    {
        echoing(device, 0x0248, 1, bytes("01") + "Hall" + QByteArray(16, char(0x00)));
        echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
        commands(device, 0x024C, 3);
        auto page = open<SecurityBasicDlg>();
        QVERIFY(page);
        QCOMPARE(pickFailing(page.get(), page->areaCombo, 2, device, 0x0250,
                             [](const QByteArray &content) { return uchar(content.at(0)) == 3; }),
                 QStringList{"Get Delay Setting (Time Out)!"});
        QCOMPARE(editorText(page->setting(1), 1), QString());
        QVERIFY(pickAgain(page.get(), page->areaCombo, device));
        QCOMPARE(sent(device, 0x0248), QStringList{"03"});
        QCOMPARE(sent(device, 0x0250), QStringList{"03"});
        QCOMPARE(sent(device, 0x024C).size(), 8);
        QCOMPARE(editorText(page->setting(1), 1), QStringLiteral("60"));
        QVERIFY(pickAgain(page.get(), page->areaCombo, device));
        QCOMPARE(device->requests().size(), 0);
    }

    // The arming mode whose entries' read failed, picked again, reads them
    // again; read well, picking it again reads nothing.
    void armingModePickedAgainAfterFailedRead()
    {
        armingModule(device, {{5, bytes("01 11 1e 03")}});
        auto page = open<SecurityArmingDlg>();
        QVERIFY(page);
        QCOMPARE(pickFailing(page.get(), page->modeCombo, 1, device, 0x010E,
                             [](const QByteArray &content) { return uchar(content.at(1)) == 5; }),
                 QStringList{"Get Delay Setting (Time Out)!"});
        QCOMPARE(editorText(page->entry(1), 1), QString());
        QVERIFY(pickAgain(page.get(), page->modeCombo, device));
        QCOMPARE(sent(device, 0x010E), (QStringList{"01 04", "01 05", "01 06"}));
        QCOMPARE(editorText(page->entry(1), 1), QStringLiteral("17"));
        QCOMPARE(editorText(page->entry(1), 2), QStringLiteral("30"));
        QCOMPARE(ticked(page->entry(1), 4), (QStringList{"Away", "Night"}));
        QVERIFY(pickAgain(page.get(), page->modeCombo, device));
        QCOMPARE(device->requests().size(), 0);
    }

    // A row or item whose read failed, picked again (the same row clicked,
    // the same item taken in the list) with the module answering, is read
    // again; read well, picking it once more reads nothing. Alarm: "ALARM
    // RESET" (14) in the preview of area 1; vacation: period 3; auto dial
    // out: "FIRE ALARM GAS ALARM" (7); a panel's remote key "AWAY" (1);
    // arming: "AWAY ARM" (2), whose trigger status is read before its list.
    // Where the failed read is of the picked row's list, or comes before
    // it, the list of the row shown before is gone.
    void pickedAgainAfterFailedRead_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("silentLead");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("listGone");
        const auto numbered = [](const QString &lead) {
            QStringList requests;
            for (int n = 1; n <= 8; ++n)
                requests << lead + QString::asprintf(" %02x", n);
            return requests;
        };
        QTest::newRow("alarm preview") << "alarm" << 13 << 0x026C << bytes("01 0e") << "Get 1th Command (Time Out)!"
                                       << numbered(QStringLiteral("01 0e")) << true;
        QTest::newRow("vacation period") << "vacation" << 2 << 0x0116 << bytes("01 03") << "Get 1th Command (Time Out)!"
                                         << numbered(QStringLiteral("01 03 00")) << true;
        QTest::newRow("auto dial out mode") << "dial" << 6 << 0x025C << bytes("01 07")
                                            << "Get Message Module (Time Out)!" << QStringList{"01 07"} << false;
        QTest::newRow("panel remote key") << "panel" << 1 << 0xDC2B << bytes("01") << "Get 1th Command (Time Out)!"
                                          << numbered(QStringLiteral("01")) << false;
        QTest::newRow("arming trigger") << "arming" << 1 << 0x0264 << bytes("01 02") << "Get Trigger Status (Time Out)!"
                                        << QStringList{"01 02"} << true;
    }

    void pickedAgainAfterFailedRead()
    {
        QFETCH(QString, tab);
        QFETCH(int, index);
        QFETCH(int, operation);
        QFETCH(QByteArray, silentLead);
        QFETCH(QString, failure);
        QFETCH(QStringList, asked);
        QFETCH(bool, listGone);
        std::unique_ptr<DevicePage> page;
        QWidget *selector = nullptr;
        if (tab == "arming") {
            armingModule(device, {});
            auto arming = open<SecurityArmingDlg>();
            QVERIFY(arming);
            selector = arming->previewTableWidget;
            page = std::move(arming);
        } else if (tab == "alarm") {
            commands(device, 0x026C, 3);
            auto alarm = open<SecurityAlarmDlg>();
            QVERIFY(alarm);
            selector = alarm->previewTableWidget;
            page = std::move(alarm);
        } else if (tab == "vacation") {
            device->setResponder(0x0112, [](const QByteArray &request) {
                return request.mid(25, 2) + bytes("01 07 1e 00 11 05 09");
            });
            device->setResponder(0x0116, [](const QByteArray &) { return bytes("f8 00 00 00 00 03 01 28 01 05 00 00"); });
            auto vacation = open<SecurityVacationDlg>();
            QVERIFY(vacation);
            selector = vacation->periodTableWidget;
            page = std::move(vacation);
        } else if (tab == "dial") {
            echoing(device, 0x0254, 1, bytes("01 3c"));
            echoing(device, 0x0258, 1, bytes("01 0a"));
            echoing(device, 0x025C, 2, QByteArray(24, '\x01'));
            commands(device, 0x0260, 2);
            auto dial = open<SecurityAutoDialOutDlg>();
            QVERIFY(dial);
            selector = dial->modeCombo;
            page = std::move(dial);
        } else {
            device->setReply(0xEFFD, QByteArray("PNL V1.00"));
            device->setReply(0x2024, bytes("92 f8 01 09 03"));
            echoing(device, 0xDC2B, 2, bytes("59 01 14 05 50 00 00"));
            auto panel = std::make_unique<SecurityTemplate0>();
            panel->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
            panel->show();
            panel->refresh();
            QVERIFY(waitIdle(panel.get()));
            selector = panel->remoteKeyCombo;
            page = std::move(panel);
        }
        // The user's pick: the row clicked, or the item taken in the list.
        const auto pick = [selector, index] {
            if (auto *combo = qobject_cast<QComboBox *>(selector)) {
                combo->setCurrentIndex(index);
                emit combo->activated(index);
            } else if (auto *table = qobject_cast<QTableWidget *>(selector)) {
                table->setCurrentCell(index, 0);
                emit table->itemClicked(table->QTableWidget::item(index, 0));
            }
        };
        const auto requests = [this, operation, &silentLead] {
            QStringList mine;
            for (const QString &request : sent(device, quint16(operation))) {
                if (request.startsWith(QString::fromLatin1(silentLead.toHex(' '))))
                    mine << request;
            }
            return mine;
        };
        device->setSilentWhen(quint16(operation),
                              [silentLead](const QByteArray &content) { return content.startsWith(silentLead); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        pick();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{failure});
        auto *tabPage = qobject_cast<SecurityTabPage *>(page.get());
        if (listGone) {
            QVERIFY(tabPage);
            QCOMPARE(tabPage->commandTableWidget->QTableWidget::rowCount(), 0);
        }
        device->setSilentWhen(quint16(operation), nullptr);
        device->clearRequests();
        said.clear();
        pick();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(requests(), asked);
        QCOMPARE(page->shownKey(selector), index);
        if (listGone)
            QCOMPARE(tabPage->commandTableWidget->QTableWidget::rowCount(), 8);
        device->clearRequests();
        pick();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests().size(), 0);
    }

    // A press on the preview's header: the actions keep the tab's order
    // (the table warns that it does not sort), the action picked stays
    // highlighted and is the one whose list is shown, and a later click on
    // a row reads the action that row names.
    void previewHeaderPressKeepsOrder_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("pickedCode");
        QTest::addColumn<QString>("later");
        QTest::addColumn<int>("laterCode");
        QTest::newRow("basic") << "basic" << 0x024C
                               << QStringList{"BUZZER ON",   "BUZZER OFF", "EXIT NUZZER 5S LATER",
                                              "ALARM BUZZER ON", "ALARM BUZZER OFF", "SIREN ON",
                                              "SIREN OFF",   "FIRE SIREN ON", "FIRE SIREN OFF"}
                               << 2 << 4 << "SIREN ON" << 8;
        QTest::newRow("arming") << "arming" << 0x0268
                                << QStringList{"VACATION ARM", "AWAY ARM", "NIGHT ARM", "NIGHT_G ARM", "DAY ARM",
                                               "DISARM ARM",   "ERROE ARM"}
                                << 1 << 2 << "DAY ARM" << 5;
        QTest::newRow("alarm") << "alarm" << 0x026C
                               << QStringList{"VACATION ALARM", "AWAY ALARM",  "NIGHT ALARM",     "NIGHT_G ALARM",
                                              "DAY ALARM",      "SIREN ALARM", "POWER ALARM",     "TEMPE ALARM",
                                              "FIRE ALARM",     "GAS ALARM",   "PANIC ALARM",     "EMERGENCY ALARM",
                                              "CURREN ALARM",   "ALARM RESET"}
                               << 8 << 9 << "PANIC ALARM" << 11;
    }

    void previewHeaderPressKeepsOrder()
    {
        QFETCH(QString, tab);
        QFETCH(int, operation);
        QFETCH(QStringList, names);
        QFETCH(int, picked);
        QFETCH(int, pickedCode);
        QFETCH(QString, later);
        QFETCH(int, laterCode);
        std::unique_ptr<SecurityTabPage> page;
        if (tab == "basic") {
            echoing(device, 0x0248, 1, bytes("01") + "Hall" + QByteArray(16, char(0xFF)));
            echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
            commands(device, 0x024C, 3);
            page = open<SecurityBasicDlg>();
        } else if (tab == "arming") {
            armingModule(device, {});
            page = open<SecurityArmingDlg>();
        } else {
            commands(device, 0x026C, 3);
            page = open<SecurityAlarmDlg>();
        }
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        ThreadTableWidget *preview = page->previewTableWidget;
        const auto column = [preview] {
            QStringList texts;
            for (int row = 0; row < preview->QTableWidget::rowCount(); ++row)
                texts << rowTexts(preview, row).value(0);
            return texts;
        };
        const auto clickRow = [preview](int row) {
            QTableWidgetItem *item = preview->QTableWidget::item(row, 0);
            preview->scrollToItem(item);
            QTest::mouseClick(preview->viewport(), Qt::LeftButton, Qt::NoModifier,
                              preview->visualItemRect(item).center());
        };
        const auto actionsRead = [this, operation] {
            QSet<QString> read;
            for (const QString &request : sent(device, quint16(operation)))
                read << request.mid(3, 2);
            return read;
        };
        QCOMPARE(column(), names);
        clickRow(picked);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->shownAction(), pickedCode);

        QStringList warned;
        UserPrompt::setResponder([&warned](const UserPrompt::Request &request) {
            warned << request.text;
            return UserPrompt::Answer{QMessageBox::Ok, QString()};
        });
        QHeaderView *header = preview->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
        QTRY_VERIFY(!preview->isSortingEnabled());
        UserPrompt::clearResponder();
        QCOMPARE(column(), names);
        QCOMPARE(preview->currentRow(), picked);
        QCOMPARE(page->shownKey(preview), picked);
        QCOMPARE(page->shownAction(), pickedCode);
        QCOMPARE(warned, QStringList{"The tableWidget doesn't support sorting!"});

        device->clearRequests();
        clickRow(int(column().indexOf(later)));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rowTexts(preview, preview->currentRow()).value(0), later);
        QCOMPARE(page->shownAction(), laterCode);
        QCOMPARE(actionsRead(), QSet<QString>{QString::asprintf("%02x", unsigned(laterCode))});
    }

    // Alarm: a pick in the preview reads that type's range; "ALARM RESET" in
    // area 8 with the range 1 to 1 asks exactly 8, 14, 1.
    void alarmPickAndRange()
    {
        commands(device, 0x026C, 3);
        auto page = open<SecurityAlarmDlg>(7);
        QVERIFY(page);
        QCOMPARE(sent(device, 0x026C).size(), 8);
        QCOMPARE(sent(device, 0x026C).first(), QStringLiteral("08 01 01"));
        device->clearRequests();
        page->toEdit->setText(QStringLiteral("1"));
        page->previewTableWidgetItemClicked(page->previewTableWidget->QTableWidget::item(13, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x026C), QStringList{"08 0e 01"});
        QCOMPARE(page->shownAction(), 14);
        QCOMPARE(page->shownArea(), 8);
        // The range edits: typed above 32 is 32; From never above To.
        page->toEdit->setText(QStringLiteral("40"));
        QCOMPARE(page->toEdit->text(), QStringLiteral("32"));
        page->fromEdit->setText(QStringLiteral("9"));
        page->toEdit->setText(QStringLiteral("5"));
        emit page->toEdit->editingFinished();
        QCOMPARE(page->fromEdit->text(), QStringLiteral("5"));
    }

    // The 4th command of the alarm tab's list or of a panel key silent,
    // short or answered by another device: the read stops there and says
    // so, none of rows 1 to 3 shows and the list is not taken as read whole.
    void aCommandListNotWholeShowsNothing_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure");
        for (const bool panel : {false, true}) {
            const char *list = panel ? "panel key" : "alarm";
            QTest::addRow("%s, silent", list) << panel << 0 << "Get 4th Command (Time Out)!";
            // The panel takes a short command for one that did not come.
            QTest::addRow("%s, short", list) << panel << 1
                                             << (panel ? "Get 4th Command (Time Out)!" : "Failed To Get 4th Command!");
            QTest::addRow("%s, another device", list) << panel << 3 << "Get 4th Command (Time Out)!";
        }
    }

    void aCommandListNotWholeShowsNothing()
    {
        QFETCH(bool, panel);
        QFETCH(int, fault);
        QFETCH(QString, failure);
        const quint16 read = panel ? 0xDC2B : 0x026C;
        const int echo = panel ? 2 : 3;
        device->setResponder(read, [fault, echo](const QByteArray &request) {
            const QByteArray whole = request.mid(25, echo) + bytes("03 01 28 01 05 00 00");
            if (uchar(request.at(24 + echo)) != 4)
                return whole;
            return fault == 0 ? QByteArray() : fault == 1 ? whole.left(echo + 3) : whole;
        });
        if (fault == 3)
            device->setBehaviourWhen(read, SimDevice::Behaviour::WrongSource,
                                     [echo](const QByteArray &content) { return uchar(content.at(echo - 1)) == 4; });
        std::unique_ptr<MyDialog> page;
        ThreadTableWidget *list = nullptr;
        if (panel) {
            device->setReply(0xEFFD, QByteArray("PNL V2.06"));
            auto keys = std::make_unique<SecurityTemplate0>();
            keys->setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
            list = keys->commandTableWidget;
            page = std::move(keys);
        } else {
            auto alarm = std::make_unique<SecurityAlarmDlg>();
            alarm->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
            list = alarm->commandTableWidget;
            page = std::move(alarm);
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{failure});
        QStringList asked = sent(device, read);
        asked.removeDuplicates();
        QCOMPARE(asked.size(), 4);
        QCOMPARE(list->QTableWidget::rowCount(), 0);
        if (!panel)
            QVERIFY(!static_cast<SecurityAlarmDlg *>(page.get())->shownWhole());
    }

    // Advanced: the reply's unused byte is not written back; the modes are
    // four bits, a box each, also beside bits no mode names (0xF6: Night and
    // Away of the 10th line), which an untouched save sends back as read.
    void advancedDefence()
    {
        device->setReply(0x0120, bytes("f8 99 01 05 05 00 00 01 1e f6 01 b4"));
        commands(device, 0x0270, 3);
        auto page = open<SecurityAdvancedDlg>();
        QVERIFY(page);
        QCOMPARE(sent(device, 0x0120), QStringList{"01"});
        QCOMPARE(sent(device, 0x0270).first(), QStringLiteral("01 01 01"));
        QCOMPARE(ticked(page->setting(0), 2), (QStringList{"Vacation", "Away"}));
        QCOMPARE(ticked(page->setting(0), 7), (QStringList{"Night", "Away"}));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0122), QStringList{"01 01 05 05 00 00 01 1e f6 01 b4"});
        // Day ticked by the user's click: its bit goes set; the bits no box
        // names (0xF0) and the boxes left alone go as read.
        device->clearRequests();
        PageFixture::clickBox(modeButton(page->setting(0), 7, QStringLiteral("Day")));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0122), QStringList{"01 01 05 05 00 00 01 1e fe 01 b4"});
        // Night unticked and Day unticked again: their bits alone clear.
        device->clearRequests();
        PageFixture::clickBox(modeButton(page->setting(0), 7, QStringLiteral("Night")));
        PageFixture::clickBox(modeButton(page->setting(0), 7, QStringLiteral("Day")));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0122), QStringList{"01 01 05 05 00 00 01 1e f4 01 b4"});
        device->clearRequests();
        page->tenthDefence->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0270).first(), QStringLiteral("01 02 01"));
    }

    // Auto dial out: no action byte; the message module is keyed by its mode.
    void autoDialOut()
    {
        echoing(device, 0x0254, 1, bytes("01 3c"));
        echoing(device, 0x0258, 1, bytes("01 0a"));
        echoing(device, 0x025C, 2, QByteArray(24, '\x01'));
        commands(device, 0x0260, 2);
        auto page = open<SecurityAutoDialOutDlg>(1);
        QVERIFY(page);
        QCOMPARE(sent(device, 0x025C), QStringList{"02 01"});
        QCOMPARE(sent(device, 0x0260).first(), QStringLiteral("02 01"));
        page->modeCombo->setCurrentIndex(6);
        emit page->modeCombo->activated(6);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x025C).last(), QStringLiteral("02 07"));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0256), QStringList{"02 01 3c"});
        QCOMPARE(sent(device, 0x025A), QStringList{"02 01 0a"});
        QCOMPARE(sent(device, 0x025E).value(0).left(6), QStringLiteral("02 07 "));
    }

    // Bypass: record 0 is Auto Bypass (0 = on), records 1 to 8 the list.
    void bypass()
    {
        device->setResponder(0x012E, [](const QByteArray &request) {
            const int n = uchar(request.at(26));
            return n == 0 ? bytes("f8 00 00 00") : bytes("f8 00 00") + char(n % 2) + char(1) + char(n) + char(7);
        });
        auto page = open<SecurityBypassDlg>();
        QVERIFY(page);
        QCOMPARE(sent(device, 0x012E).first(), QStringLiteral("01 00"));
        QCOMPARE(sent(device, 0x012E).size(), 9);
        QCOMPARE(editorText(page->setting(0), 0), QStringLiteral("checked"));
        QVERIFY(!page->commandTableWidget->isEnabled());
        QCOMPARE(rowTexts(page->commandTableWidget, 2), (QStringList{"3", "Enable", "1", "3", "7"}));
        QCOMPARE(rowTexts(page->commandTableWidget, 1), (QStringList{"2", "Disable", "1", "2", "7"}));
        page->setting(0)->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0130), QStringList{"01 00 00"});
    }

    // Vacation: eight periods with two digits per field, then the first
    // period's On list; "Off" reads the Off list.
    void vacation()
    {
        device->setResponder(0x0112, [](const QByteArray &request) {
            return request.mid(25, 2) + bytes("01 07 1e 00 11 05 09");
        });
        device->setResponder(0x0116, [](const QByteArray &) { return bytes("f8 00 00 00 00 03 01 28 01 05 00 00"); });
        auto page = open<SecurityVacationDlg>();
        QVERIFY(page);
        QCOMPARE(page->periodTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(rowTexts(page->periodTableWidget, 0), (QStringList{"1", "07:30:00", "17:05:09", "Enable"}));
        QCOMPARE(sent(device, 0x0116).first(), QStringLiteral("01 01 00 01"));
        device->clearRequests();
        page->offList->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0116).first(), QStringLiteral("01 01 01 01"));
    }

    // A period that fails (cut short or silent) fails the whole period list:
    // none of the periods before it is shown, no period's list is read, and
    // the list's Off and Confirm are refused until a whole read.
    void vacationPeriodCutShowsNone_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("silent");
        QTest::newRow("first cut") << 1 << false;
        QTest::newRow("third cut") << 3 << false;
        QTest::newRow("last silent") << 8 << true;
    }

    void vacationPeriodCutShowsNone()
    {
        QFETCH(int, period);
        QFETCH(bool, silent);
        bool failing = true;
        device->setResponder(0x0112, [&failing, period, silent](const QByteArray &request) {
            const bool cut = failing && !silent && request.at(26) == period;
            return request.mid(25, 2) + (cut ? bytes("01 07 1e") : bytes("01 07 1e 00 11 05 09"));
        });
        if (silent)
            device->setSilentWhen(0x0112, [&failing, period](const QByteArray &content) {
                return failing && content.at(1) == period;
            });
        device->setResponder(0x0116, [](const QByteArray &) { return bytes("f8 00 00 00 00 03 01 28 01 05 00 00"); });
        auto page = std::make_unique<SecurityVacationDlg>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        page->show();
        page->updateDeviceList();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Get %1th Preview Command (Time Out)!").arg(period)});
        QCOMPARE(page->periodTableWidget->QTableWidget::rowCount(), 0);
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 0);
        QCOMPARE(sent(device, 0x0116), QStringList());
        said.clear();
        page->offList->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(!page->offList->isChecked());
        QCOMPARE(sent(device, 0x0116), QStringList());

        failing = false;
        said.clear();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(page->periodTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 8);
    }

    // A key typed on period 1's cells as a person types it: its number
    // clicked, Right to the cell, the key. The start's and the end's time
    // controls leave the key: it is dropped and the dialog stays; the
    // status box finds no status by these keys. Left, the cell shows what
    // goes: period 1 as read (08:05:00 to 24:00:00, enabled).
    void aKeyTypedOnAVacationCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        for (const auto &key : CellKeys::typedKeys()) {
            QTest::newRow(qPrintable(QStringLiteral("start, %1").arg(key.first))) << 1 << key.second << "08:05:00";
            QTest::newRow(qPrintable(QStringLiteral("end, %1").arg(key.first))) << 2 << key.second << "24:00:00";
            // Space opens the box's list.
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("status, %1").arg(key.first))) << 3 << key.second << "Enable";
        }
    }

    void aKeyTypedOnAVacationCell()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, shown);
        device->setResponder(0x0112, [](const QByteArray &request) {
            return request.mid(25, 2) + (request.at(26) == 1 ? bytes("02 08 05 00 18 00 00") : bytes("01 07 1e 00 11 05 09"));
        });
        device->setResponder(0x0116, [](const QByteArray &) { return bytes("f8 00 00 00 00 03 01 28 01 05 00 00"); });
        auto page = open<SecurityVacationDlg>();
        QVERIFY(page);
        VacationCommandDlg dialog;
        dialog.setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        dialog.srcTable = page->periodTableWidget;
        dialog.areaText = QStringLiteral("1");
        dialog.resize(900, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        const QString typed = CellKeys::typeAt(dialog.table(), 0, column, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(dialog.isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(dialog.table(), 0, column), shown);
    }

    // The vacation dialog over the tab's read periods writes only the rows
    // the user changed, each field the user did not set as read: period 1
    // holds status 2 (shown "Enable") and 08:05:00 to 24:00:00, which the
    // editors cannot show. A row only opened is not written.
    void vacationKeepsWhatWasNotChanged_data()
    {
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("opened, other edited") << "open 0; pick 1 3 0" << QStringList{"01 02 00 07 1e 00 11 05 09"};
        QTest::newRow("status beside") << "pick 0 3 0" << QStringList{"01 01 00 08 05 00 18 00 00"};
        QTest::newRow("end stepped beside") << "time 0 2 0 20" << QStringList{"01 01 02 08 05 00 14 00 00"};
        QStringList synchronised{"01 01 02 08 05 00 14 05 09"};
        for (int period = 2; period <= 8; ++period)
            synchronised << QStringLiteral("01 0%1 01 07 1e 00 14 05 09").arg(period);
        QTest::newRow("end synchronised") << "sync; time 1 2 0 20" << synchronised;
    }

    void vacationKeepsWhatWasNotChanged()
    {
        QFETCH(QString, hands);
        QFETCH(QStringList, sent);
        device->setResponder(0x0112, [](const QByteArray &request) {
            return request.mid(25, 2) + (request.at(26) == 1 ? bytes("02 08 05 00 18 00 00") : bytes("01 07 1e 00 11 05 09"));
        });
        device->setResponder(0x0116, [](const QByteArray &) { return bytes("f8 00 00 00 00 03 01 28 01 05 00 00"); });
        device->setReply(0x0114, QByteArray(1, char(0xF8)));
        auto page = open<SecurityVacationDlg>();
        QVERIFY(page);
        QCOMPARE(rowTexts(page->periodTableWidget, 0), (QStringList{"1", "08:05:00", "24:00:00", "Enable"}));
        VacationCommandDlg dialog;
        dialog.setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        dialog.srcTable = page->periodTableWidget;
        dialog.areaText = QStringLiteral("1");
        dialog.initDevice();
        MultiListCtrl *table = dialog.table();
        for (const QString &step : hands.split(QStringLiteral("; "))) {
            const QStringList w = step.split(QLatin1Char(' '));
            if (w.at(0) == QLatin1String("sync")) {
                dialog.findChildren<QCheckBox *>().at(1)->setChecked(true);
                continue;
            }
            const int r = w.at(1).toInt();
            dialog.commandTableWidgetItemClicked(table->QTableWidget::item(r, 0));
            if (w.at(0) == QLatin1String("pick")) {
                auto *combo = qobject_cast<QComboBox *>(table->cellWidget(r, w.at(2).toInt()));
                QVERIFY(combo);
                PageFixture::pick(combo, w.at(3).toInt());
            } else if (w.at(0) == QLatin1String("time")) {
                QWidget *editor = table->cellWidget(r, w.at(2).toInt());
                QVERIFY(editor);
                editor->findChildren<QSpinBox *>().at(w.at(3).toInt())->setValue(w.at(4).toInt());
            }
        }
        device->clearRequests();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(::sent(device, 0x0114), sent);
    }

    // Arming in Auto Arming mode: job 1 reads the three entries, the trigger
    // status and then the targets. An entry takes exactly one mode (radio
    // buttons); flags of several bits (6, 9) show "Away" and go back as 1.
    // The one Save writes the trigger status first, then the three entries.
    void armingReadAndSave()
    {
        armingModule(device, {{1, bytes("01 07 1e 06")}, {2, bytes("00 16 00 02")}, {3, bytes("01 00 05 09")}});
        auto page = open<SecurityArmingDlg>();
        QVERIFY(page);
        QCOMPARE(sent(device, 0x010E), (QStringList{"01 01", "01 02", "01 03"}));
        QCOMPARE(sent(device, 0x0264), QStringList{"01 01"});
        QCOMPARE(sent(device, 0x0268).size(), 8);
        QCOMPARE(sent(device, 0x0268).first(), QStringLiteral("01 01 01"));
        // Modes of several bits no radio names: none ticked, the code said.
        QCOMPARE(ticked(page->entry(0), 3), QStringList{});
        QCOMPARE(saidAsRead(page->entry(0), 3), QStringLiteral("6"));
        QCOMPARE(ticked(page->entry(1), 3), QStringList{"Night"});
        QCOMPARE(saidAsRead(page->entry(1), 3), QString());
        QCOMPARE(ticked(page->entry(2), 3), QStringList{});
        QCOMPARE(saidAsRead(page->entry(2), 3), QStringLiteral("9"));
        QCOMPARE(editorText(page->entry(0), 0), QStringLiteral("checked"));
        QCOMPARE(editorText(page->entry(1), 0), QStringLiteral("unchecked"));
        QCOMPARE(editorText(page->entry(2), 0), QStringLiteral("checked"));
        QCOMPARE(editorText(page->entry(0), 1), QStringLiteral("7"));
        QCOMPARE(editorText(page->entry(0), 2), QStringLiteral("30"));
        QCOMPARE(editorText(page->triggerStatus(), 0), QStringLiteral("checked"));
        QVERIFY(page->entry(0)->widget(3)->isVisibleTo(page.get()));
        QVERIFY(!page->entry(0)->widget(4)->isVisibleTo(page.get()));
        QCOMPARE(page->entry(0)->widgetAs<QAbstractButton>(0)->text(), QStringLiteral("Auto Arming"));

        // Exclusive: picking Day leaves Day alone ticked.
        QAbstractButton *day = modeButton(page->entry(1), 3, QStringLiteral("Day"));
        QVERIFY(day);
        day->click();
        QCOMPARE(ticked(page->entry(1), 3), QStringList{"Day"});
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonOk->click();
        QVERIFY(waitIdle(page.get()));
        // The entries left untouched go back as read, also modes of several
        // bits said as read.
        QCOMPARE(writesInOrder(device, armingWrites),
                 (QStringList{"0266: 01 01 00", "0110: 01 01 01 07 1e 06", "0110: 01 02 00 16 00 08",
                              "0110: 01 03 01 00 05 09"}));
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // Auto Disarming: the entries 4 to 6, any set of modes as check boxes;
    // a row with no box ticked is written with flags 0.
    void armingDisarmingMode()
    {
        armingModule(device, {{4, bytes("01 06 00 05")}, {5, bytes("00 00 00 0f")}, {6, bytes("01 12 00 00")}});
        auto page = open<SecurityArmingDlg>();
        QVERIFY(page);
        device->clearRequests();
        page->modeCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x010E), (QStringList{"01 04", "01 05", "01 06"}));
        QVERIFY(!page->entry(0)->widget(3)->isVisibleTo(page.get()));
        QVERIFY(page->entry(0)->widget(4)->isVisibleTo(page.get()));
        QCOMPARE(page->entry(0)->widgetAs<QAbstractButton>(0)->text(), QStringLiteral("Auto Disarming"));
        QCOMPARE(ticked(page->entry(0), 4), (QStringList{"Away", "Night With Guest"}));
        QCOMPARE(ticked(page->entry(1), 4), (QStringList{"Away", "Night", "Night With Guest", "Day"}));
        QCOMPARE(ticked(page->entry(2), 4), QStringList());
        for (const char *mode : {"Away", "Night", "Night With Guest", "Day"})
            modeButton(page->entry(1), 4, QLatin1String(mode))->click();
        modeButton(page->entry(2), 4, QStringLiteral("Night"))->click();
        device->clearRequests();
        page->pushButtonOk->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(writesInOrder(device, armingWrites),
                 (QStringList{"0266: 01 01 00", "0110: 01 04 01 06 00 05", "0110: 01 05 00 00 00 00",
                              "0110: 01 06 01 12 00 02"}));
    }

    // A trigger status of 2 is "not triggering": left as read it goes back
    // as read; ticked it is 0, unticked again it is what the box shows, 1.
    // DISARM ARM has no trigger status:
    // it is hidden, not read, and Save writes only the three entries.
    void armingTriggerStatus()
    {
        armingModule(device, {}, bytes("02"));
        auto page = open<SecurityArmingDlg>(2);
        QVERIFY(page);
        QCOMPARE(editorText(page->triggerStatus(), 0), QStringLiteral("unchecked"));
        auto *leaving = page->triggerStatus()->widgetAs<QAbstractButton>(0);
        QVERIFY(leaving);
        QStringList triggers;
        for (int save = 0; save < 3; ++save) {
            if (save > 0)
                QTest::mouseClick(leaving, Qt::LeftButton, Qt::NoModifier, QPoint(6, leaving->height() / 2));
            device->clearRequests();
            page->pushButtonOk->click();
            QVERIFY(waitIdle(page.get()));
            triggers << writesInOrder(device, armingWrites).value(0);
        }
        QCOMPARE(triggers, (QStringList{"0266: 03 01 02", "0266: 03 01 00", "0266: 03 01 01"}));

        device->clearRequests();
        page->previewTableWidgetItemClicked(page->previewTableWidget->QTableWidget::item(5, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x0264), QStringList());
        QCOMPARE(sent(device, 0x0268).first(), QStringLiteral("03 06 01"));
        QVERIFY(!page->triggerStatus()->group()->isVisibleTo(page.get()));
        device->clearRequests();
        page->pushButtonOk->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(writesInOrder(device, armingWrites),
                 (QStringList{"0110: 03 01 00 00 00 01", "0110: 03 02 00 00 00 01", "0110: 03 03 00 00 00 01"}));
    }

    // A failed step ends the save; what was written before stays written.
    void armingSaveFailures_data()
    {
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<int>("entry");       // the entry that fails; 0 for the trigger status
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("trigger silent") << quint16(0x0266) << 0 << true << "Save Trigger Status (Time Out)!"
                                        << QStringList{"0266: 01 01 00"};
        QTest::newRow("trigger refused") << quint16(0x0266) << 0 << false << "Failed To Save Trigger Status!"
                                         << QStringList{"0266: 01 01 00"};
        QTest::newRow("second entry refused")
            << quint16(0x0110) << 2 << false << "Failed To Save Delay Setting!"
            << QStringList{"0266: 01 01 00", "0110: 01 01 00 00 00 01", "0110: 01 02 00 00 00 01"};
        QTest::newRow("third entry silent")
            << quint16(0x0110) << 3 << true << "Save Delay Setting (Time Out)!"
            << QStringList{"0266: 01 01 00", "0110: 01 01 00 00 00 01", "0110: 01 02 00 00 00 01",
                           "0110: 01 03 00 00 00 01"};
    }

    void armingSaveFailures()
    {
        QFETCH(quint16, operation);
        QFETCH(int, entry);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        QFETCH(QStringList, written);
        armingModule(device, {});
        auto page = open<SecurityArmingDlg>();
        QVERIFY(page);
        const auto fails = [entry](const QByteArray &content) { return entry == 0 || uchar(content.at(1)) == entry; };
        if (silent)
            device->setSilentWhen(operation, fails);
        else
            device->setResponder(operation, [fails](const QByteArray &request) {
                return QByteArray(1, char(fails(request.mid(25)) ? 0xF5 : 0xF8));
            });
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonOk->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        written.removeDuplicates();
        QStringList got = writesInOrder(device, armingWrites);
        got.removeDuplicates();   // a silent step is tried three times
        QCOMPARE(got, written);
    }

    // A Stop while a write of the Save waits for its answer names that write
    // and every one after it: cut at the trigger status, the three entries
    // (one name) are not sent either; cut at entry 2, entry 3 is not.
    void armingStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<int>("entry");   // the entry held; 0: the trigger status
        QTest::addColumn<QString>("notSent");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("trigger status cut") << quint16(0x0266) << 0 << "Save Trigger Status, Save Delay Setting"
                                            << QStringList{"0266: 01 01 00"};
        QTest::newRow("entry 2 cut") << quint16(0x0110) << 2 << "Save Delay Setting"
                                     << QStringList{"0266: 01 01 00", "0110: 01 01 00 00 00 01",
                                                    "0110: 01 02 00 00 00 01"};
    }

    void armingStopNamesEveryWriteLeft()
    {
        QFETCH(quint16, operation);
        QFETCH(int, entry);
        QFETCH(QString, notSent);
        QFETCH(QStringList, written);
        armingModule(device, {});
        auto page = open<SecurityArmingDlg>();
        QVERIFY(page);
        device->setHoldWhen([operation, entry](const QByteArray &request) {
            return BusRequests::operationOf(request) == operation && (entry == 0 || uchar(request.at(26)) == entry);
        });
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonOk->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! Not Sent: "
                                             + notSent});
        QCOMPARE(writesInOrder(device, armingWrites), written);
    }

    // A time-out of the second entry in job 1: the first row is shown, no
    // trigger status or target is read, and Save is refused.
    void armingEntryTimeout()
    {
        armingModule(device, {{1, bytes("01 08 2d 02")}});
        device->setSilentWhen(0x010E, [](const QByteArray &content) { return uchar(content.at(1)) == 2; });
        auto page = std::make_unique<SecurityArmingDlg>();
        page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Delay Setting (Time Out)!"});
        QCOMPARE(editorText(page->entry(0), 1), QStringLiteral("8"));
        QCOMPARE(ticked(page->entry(0), 3), QStringList{"Night"});
        QCOMPARE(sent(device, 0x0264), QStringList());
        QCOMPARE(sent(device, 0x0268), QStringList());
        page->pushButtonOk->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said).last(), notRead);
        QCOMPARE(writesInOrder(device, armingWrites), QStringList());
    }

    // The row dialogs: a status picked in the edited row goes out as its
    // record and is copied back into the tab's table; other rows are not sent.
    void rowDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("statusColumn");
        QTest::addColumn<QString>("record");
        QTest::newRow("bypass") << "bypass"
                                << QList<QStringList>{{"1", "Disable", "1", "3", "7"}, {"2", "Disable", "1", "4", "0"}}
                                << 1 << "02 01 01 01 03 07";
        QTest::newRow("vacation") << "vacation"
                                  << QList<QStringList>{{"3", "07:30:00", "17:05:09", "Disable"},
                                                        {"4", "07:05:00", "08:00:00", "Disable"}}
                                  << 3 << "02 03 01 07 1e 00 11 05 09";
    }

    void rowDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, statusColumn);
        QFETCH(QString, record);
        device->setReply(0x0114, QByteArray(1, char(0xF8)));
        QTableWidget source(rows.size(), rows.first().size());
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                source.setItem(row, column, new QTableWidgetItem(rows[row][column]));
        }
        std::unique_ptr<TableDialogFrame> frame;
        if (dialog == QLatin1String("bypass")) {
            auto *d = new BypassCommandDlg;
            d->areaText = QStringLiteral("2");
            d->srcTable = &source;
            d->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
            d->initDevice();
            frame.reset(d);
        } else {
            auto *d = new VacationCommandDlg;
            d->areaText = QStringLiteral("2");
            d->srcTable = &source;
            d->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
            d->initDevice();
            frame.reset(d);
        }
        frame->commandTableWidgetItemClicked(frame->table()->QTableWidget::item(0, 0));
        auto *combo = qobject_cast<QComboBox *>(frame->table()->cellWidget(0, statusColumn));
        QVERIFY(combo);
        PageFixture::pick(combo, 1);
        QVERIFY(frame->isChanged());
        QSignalSpy said(frame.get(), &MyDialog::signalsMessage);
        frame->pushButtonOk_clicked();
        QVERIFY(waitIdle(frame.get()));
        const quint16 write = dialog == QLatin1String("bypass") ? 0x0130 : 0x0114;
        QCOMPARE(sent(device, write), QStringList{record});
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(source.item(0, statusColumn)->text(), QStringLiteral("Enable"));
        QVERIFY(!frame->isChanged());
    }
    // The panels' tab: the key number by device type, the address read and
    // its guards, and the gate that hides the address on older firmware.
    // The command and period lists are reads though their requests carry no
    // name of their own: a tab left while one waits for its answer is cut off
    // and says nothing of a save when it comes back, and nothing holds a
    // close of its window.
    void aListReadCutOffSaysNothing_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("operation");
        QTest::newRow("Basic commands") << "Basic" << 0x024C;
        QTest::newRow("Advanced commands") << "Advanced" << 0x0270;
        QTest::newRow("Vacation periods") << "Vacation" << 0x0112;
        QTest::newRow("panel key commands") << "Panel" << 0xDC2B;
    }

    void aListReadCutOffSaysNothing()
    {
        QFETCH(QString, tab);
        QFETCH(int, operation);
        echoing(device, 0x0248, 1, bytes("01") + "Hall" + QByteArray(16, char(0xFF)));
        echoing(device, 0x0250, 1, bytes("01 3c 1e 28 05 01"));
        device->setReply(0x0120, bytes("f8 99 01 05 05 00 00 01 1e f6 01 b4"));
        echoing(device, 0x0112, 2, bytes("01 07 1e 00 11 05 09"));
        commands(device, 0x024C, 3);
        commands(device, 0x0270, 3);
        echoing(device, 0xDC2B, 2, bytes("59 01 14 05 50 00 00"));
        std::unique_ptr<MyDialog> page;
        if (tab == QLatin1String("Panel")) {
            device->setReply(0xEFFD, QByteArray("PNL V2.06"));
            auto panel = std::make_unique<SecurityTemplate0>();
            panel->setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
            page = std::move(panel);
        } else {
            if (tab == QLatin1String("Basic"))
                page = std::make_unique<SecurityBasicDlg>();
            else if (tab == QLatin1String("Advanced"))
                page = std::make_unique<SecurityAdvancedDlg>();
            else
                page = std::make_unique<SecurityVacationDlg>();
            page->setDeviceContext(1, 2, 3049, QStringLiteral("1-2-Module"), QStringLiteral("SEC250K"), QString());
            page->updateDeviceList();
        }
        page->show();
        const quint16 held = quint16(operation);
        device->holdOperation(held);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QTRY_COMPARE(device->requestCount(held), 1);
        QVERIFY(page->isThreadRunning());
        QVERIFY(!page->jobChangesDevice());
        page->hide();
        emit busSocket.threadStop();
        QVERIFY(!page->isThreadRunning());
        page->show();
        QTest::qWait(20);
        QCOMPARE(messages(said), QStringList());
        QVERIFY(page->messageBar()->currentMessage().isEmpty());
        device->releaseHeld();
    }

    void panelSecurity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("address");
        QTest::addColumn<QString>("firstKeyRequest");
        QTest::newRow("0x802C 2.07") << 0x802C << "PNL V2.07" << true << "0c 01";
        QTest::newRow("0x802C 2.06") << 0x802C << "PNL V2.06" << false << "0c 01";
        QTest::newRow("0x2332 3.10") << 0x2332 << "PNL V3.10" << false << "19 01";
        QTest::newRow("other type") << 600 << "PNL V1.00" << true << "05 01";
    }

    void panelSecurity()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(bool, address);
        QFETCH(QString, firstKeyRequest);
        device->setReply(0xEFFD, firmware.toLatin1());
        device->setReply(0x2024, bytes("92 f8 01 09 03"));
        echoing(device, 0xDC2B, 2, bytes("59 01 14 05 50 00 00"));
        auto page = std::make_unique<SecurityTemplate0>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->show();
        // DURESS picked, then the page read whole.
        page->remoteKeyCombo->setCurrentIndex(5);
        QVERIFY(waitIdle(page.get()));
        device->clearRequests();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024), address ? QStringList{"92"} : QStringList());
        QCOMPARE(sent(device, 0xDC2B).value(0), firstKeyRequest);
        QCOMPARE(page->commandTableWidget->QTableWidget::rowCount(), 8);
        QCOMPARE(page->address->group()->isVisible(), address);
        if (!address)
            return;
        QCOMPARE(editorText(page->address, 1), QStringLiteral("9"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(page->address->widgetAs<QLineEdit>(2), QString());
        page->address->saveButton()->click();
        QCOMPARE(messages(said), QStringList{"Please input area no!"});
        PageFixture::typeInto(page->address->widgetAs<QLineEdit>(2), QStringLiteral("4"));
        device->setReply(0x2024, bytes("93 f8"));
        page->address->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024).last(), QStringLiteral("93 01 09 04"));
    }

    // The module picked in "Security Device Comment" fills its subnet and
    // device ID beside it: the user's edit, so the Save sends what the fields
    // show (the panel read module 1/60 in area 3, the module at 2/70 picked),
    // the area as read.
    void panelModulePickIsSaved()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_security_easy_command")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) "
            "values(1,'Hall',1,60),(2,'Garage',2,70)")));
        device->setReply(0xEFFD, QByteArray("PNL V2.07"));
        device->setReply(0x2024, bytes("92 f8 01 3c 03"));
        echoing(device, 0xDC2B, 2, bytes("59 01 14 05 50 00 00"));
        auto page = std::make_unique<SecurityTemplate0>();
        page->setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE((QStringList{editorText(page->address, 0), editorText(page->address, 1), editorText(page->address, 2)}),
                 (QStringList{"1", "60", "3"}));
        QTRY_COMPARE(page->securityDeviceCombo->currentText(), QStringLiteral("Hall"));
        FieldEditor::forgetStrayChanges();
        page->activateWindow();
        page->securityDeviceCombo->setFocus();
        QTest::keyClick(page->securityDeviceCombo, Qt::Key_Down);
        QCOMPARE(page->securityDeviceCombo->currentText(), QStringLiteral("Garage"));
        QCOMPARE((QStringList{editorText(page->address, 0), editorText(page->address, 1), editorText(page->address, 2)}),
                 (QStringList{"2", "70", "3"}));
        device->setReply(0x2024, bytes("93 f8"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        page->address->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024), QStringList{"93 02 46 03"});
        QCoreApplication::processEvents();
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_security_easy_command")));
    }
};

QTEST_MAIN(TestSecurityPages)
#include "tst_securitypages.moc"
