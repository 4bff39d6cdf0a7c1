// The output channel pages and their dialogs end to end against the
// simulated device: the read chain by type and firmware, area switching, the
// save vector of every dialog written out byte by byte, the patch, black out
// and the load test.
#include "../devicewindow/expectedtabsets.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cellkeys.h"
#include "channel8limitdlg.h"
#include "channelautoreleasedlg.h"
#include "channelpatchdlg.h"
#include "channelsettingdlg.h"
#include "channeltemplates.h"
#include "channelcommenttable.h"
#include "channeltestdlg.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "outputgeneralpages.h"
#include "homepageplaces.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "settings.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "timectrl.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using B = SimDevice::Behaviour;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A comment as the device keeps it: the text, then 0xFF fill to 20 bytes.
QByteArray stored(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

// The content of a request datagram.
QByteArray body(const QByteArray &datagram)
{
    return datagram.mid(25, uchar(datagram.at(16)) - 11);
}

QStringList row(const QTableWidget *table, int r)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(r, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// The user's hands on a dialog's table: a click on a row opens its editors.
void openRow(MultiListCtrl *table, int r)
{
    emit table->itemClicked(table->QTableWidget::item(r, 0));
}

// Opens the row and changes the cell's editor as the user does: types into
// a line edit, picks a combo item, drags a slider, steps a time.
void userSets(MultiListCtrl *table, int r, int column, const QString &value)
{
    if (table->editingRow() != r)
        openRow(table, r);
    QWidget *editor = table->cellWidget(r, column);
    QVERIFY2(editor, qPrintable(QStringLiteral("no editor in %1,%2").arg(r).arg(column)));
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->selectAll();
        if (value.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, value);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int index = combo->findText(value);
        QVERIFY2(index >= 0, qPrintable(value));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (qobject_cast<TimeCtrl *>(editor)) {
        // Each number typed into its field, over what the field shows.
        const QStringList numbers = value.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
        const QList<QSpinBox *> fields = editor->findChildren<QSpinBox *>();
        QVERIFY(fields.size() >= numbers.size());
        for (int i = 0; i < numbers.size(); ++i) {
            fields.at(i)->selectAll();
            QTest::keyClicks(fields.at(i), numbers.at(i));
        }
    } else if (auto *slider = editor->findChild<QScrollBar *>()) {
        // Dragged by its handle.
        slider->setSliderDown(true);
        slider->setSliderPosition(value.toInt());
        slider->setSliderDown(false);
    } else {
        QFAIL("an editor the test does not know");
    }
}

// Runs the user's steps on a dialog: "open R", "set R C value", "sync I".
void act(ChannelDialog &dialog, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("open"))
            openRow(dialog.channelTable(), words.at(1).toInt());
        else if (words.at(0) == QLatin1String("sync"))
            dialog.synchronousBox(words.at(1).toInt())->click();
        else
            userSets(dialog.channelTable(), words.at(1).toInt(), words.at(2).toInt(), words.mid(3).join(' '));
    }
}

// Every question the program asks is answered with button (asked notes one came).
void answerAlways(QMessageBox::StandardButton button, bool *asked = nullptr)
{
    UserPrompt::setResponder([button, asked](const UserPrompt::Request &) {
        if (asked)
            *asked = true;
        UserPrompt::Answer answer;
        answer.button = button;
        return answer;
    });
}

std::unique_ptr<ChannelPage> makePage(const QString &name)
{
    if (name == QLatin1String("ChannelTemplate1"))
        return std::make_unique<ChannelTemplate1>();
    if (name == QLatin1String("ChannelTemplate2"))
        return std::make_unique<ChannelTemplate2>();
    return std::make_unique<ChannelTemplate0>();
}

// No light rows yet, and the rooms Home (the homepage), Lounge (5) and Hall
// (7).
bool noLightsThreeRooms()
{
    return workDatabase.execDML(QStringLiteral("delete from tbl_project_light"))
           && workDatabase.execDML(QStringLiteral("delete from tbl_project_room"))
           && workDatabase.execDML(QStringLiteral("insert into tbl_project_room(id,room_id,room_name) "
                                                  "values(1,0,'Home'),(2,5,'Lounge'),(3,7,'Hall')"));
}

} // namespace

// The channel light whose homepage tile and room light the two-places cases seed.
const HomepagePlaces::Page homepagePlaces{1, QStringLiteral("Lounge"), 5, 7, QStringLiteral("Lamp"),
                                          QStringLiteral("Ch1"), true};

class TestChannelPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // A dimmer with six channels in two areas (channel 5 in none, channel 6
    // names area 3, which the device does not have).
    void dimmer(quint16 type, const char *firmware)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, type, this);
        device->setReply(0xEFFD, QByteArray(firmware));
        device->setReply(0x0004, hex("0000000002010102020003"));
        device->setResponder(0xF00A, [](const QByteArray &d) { const QByteArray r = body(d);
            return r.left(1) + stored(r.at(0) == 1 ? "Hall" : "Porch");
        });
        device->setResponder(0xF00E, [](const QByteArray &d) { const QByteArray r = body(d); return r.left(1) + stored("Ch" + QByteArray::number(r.at(0))); });
        device->setReply(0xF012, hex("010409020001"));
        device->setResponder(0xF016, [](const QByteArray &d) { const QByteArray r = body(d);
            return r.left(1) + (r.at(0) == 0 ? hex("0a141e28323c") : hex("5a5a5a5a5a5a"));
        });
        device->setReply(0xF04D, hex("07faff000102"));
        device->setReply(0xF03F, hex("3c0005010203"));
        for (quint16 save : {0xF014, 0xF04F, 0xF041, 0xA10B})
            device->setReply(save, hex("f8"));
        device->setResponder(0xF018, [](const QByteArray &d) { const QByteArray r = body(d); return r.left(1); });
        device->setResponder(0xF010, [](const QByteArray &d) { const QByteArray r = body(d); return r.left(1); });
    }

    // The 32-dimmer module's page read: patch block b holds channel b + 1
    // for each of its dimmers, and each block written is answered.
    std::unique_ptr<ChannelPage> readPatchPage()
    {
        dimmer(32, "Kez V1.00");
        device->setResponder(0xF059, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.mid(1, 1) + QByteArray(64, char(r.at(1) + 1));
        });
        device->setResponder(0xF05B, [](const QByteArray &d) { return hex("f8") + body(d).left(1); });
        return readPage(QStringLiteral("ChannelTemplate1"), 32);
    }

    std::unique_ptr<ChannelPage> readPage(const QString &name, int type)
    {
        auto page = makePage(name);
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Dimmer"), QStringLiteral("MD"), QString());
        page->show();
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // A dimmer with four channels, all in area 1; reply stands in for the
    // read of operation read (a limit reply leads with its selector, a
    // comment reply is channel 1's).
    void dimmer4(quint16 type, const char *firmware, int read, const QByteArray &reply)
    {
        dimmer(type, firmware);
        device->setReply(0x0004, hex("000000000101010101"));
        device->setReply(0xF012, hex("01010101"));
        device->setReply(0xF04D, hex("00000000"));
        device->setReply(0xF03F, hex("00000000"));
        const QByteArray limit = read == 0xF016 ? reply : QByteArray();
        device->setResponder(0xF016, [limit](const QByteArray &d) { const QByteArray r = body(d);
            if (!limit.isEmpty() && r.at(0) == limit.at(0))
                return limit;
            return r.left(1) + (r.at(0) == 0 ? hex("0a0a0a0a") : hex("64646464"));
        });
        const QByteArray comment = read == 0xF00E ? reply : QByteArray();
        device->setResponder(0xF00E, [comment](const QByteArray &d) { const QByteArray r = body(d);
            const bool first = r.at(0) == 1 && !comment.isEmpty();
            return r.left(1) + (first ? comment : stored("Ch" + QByteArray::number(r.at(0))));
        });
        if (read != 0xF016 && read != 0xF00E)
            device->setReply(quint16(read), reply);
    }

    // The relay module with three black-out channels (71 to 73).
    void relay(int read, const QByteArray &reply)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 33102, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setReply(0xF012, QByteArray(8, char(1)));
        device->setReply(0xF04D, QByteArray(8, char(25)));
        device->setReply(0xF03F, QByteArray(8, char(3)));
        device->setReply(0xA109, hex("03010000003264"));
        device->setReply(0xA10B, hex("f8"));
        device->setResponder(0xF00E, [](const QByteArray &d) { return body(d).left(1) + stored("Relay"); });
        device->setReply(quint16(read), reply);
    }

    // The device of a dialog's read (type 33102: the relay module) answering
    // read with reply; the patch blocks (block 0 leads with dimmers 200 and
    // 255) and the auto release write answered too.
    void dialogDevice(int type, int read, const QByteArray &reply)
    {
        if (type == 33102)
            relay(read, reply);
        else
            dimmer4(quint16(type), type == 424 ? "Kez V4.10" : "Kez V1.00", read, reply);
        if (read == 0xF059) {
            device->setResponder(0xF059, [](const QByteArray &d) { const QByteArray r = body(d);
                return r.mid(1, 1) + (r.at(1) == 0 ? hex("c8ff") + QByteArray(62, '\0') : QByteArray(64, '\0'));
            });
            device->setResponder(0xF05B, [](const QByteArray &d) { return hex("f8") + body(d).left(1); });
        }
        if (read == 0x2024) {
            device->setResponder(0x2024, [reply](const QByteArray &d) {
                return body(d).at(0) == 0x0C ? reply : hex("0df8");
            });
        }
    }

    // A dialog's case: its page and device type, the read and its reply, the
    // dialog and the user's steps.
    static void dialogColumns()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("read");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("steps");
    }

    // The page of a dialogColumns case read and its dialog opened on it (no
    // page: the read failed).
    struct OpenedCase
    {
        std::unique_ptr<ChannelPage> page;
        std::unique_ptr<ChannelDialog> dialog;
    };
    OpenedCase openCase()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, read);
        QFETCH(QByteArray, reply);
        QFETCH(QString, dialog);
        dialogDevice(type, read, reply);
        OpenedCase opened{readPage(page, type), nullptr};
        if (opened.page)
            opened.dialog = openDialog(dialog, opened.page.get());
        return opened;
    }

    static std::unique_ptr<ChannelDialog> openDialog(const QString &name, ChannelPage *page)
    {
        std::unique_ptr<ChannelDialog> dialog;
        if (name == QLatin1String("Load Type"))
            dialog = std::make_unique<ChannelLoadTypeDlg>(page);
        else if (name == QLatin1String("Lowest Limit"))
            dialog = std::make_unique<ChannelLowerLimitDlg>(page);
        else if (name == QLatin1String("Highest Limit"))
            dialog = std::make_unique<ChannelHigherLimitDlg>(page);
        else if (name == QLatin1String("Protection Delay"))
            dialog = std::make_unique<ChannelProtectionDelayDlg>(page);
        else if (name == QLatin1String("Switch On Delay"))
            dialog = std::make_unique<ChannelSwitchOnDelayDlg>(page);
        else if (name == QLatin1String("Black Out"))
            dialog = std::make_unique<ChannelBlackOutDlg>(page);
        else if (name == QLatin1String("Comment"))
            dialog = std::make_unique<ChannelCommentDlg>(page);
        if (dialog) {
            dialog->loadChannels();
            return dialog;
        }
        if (name == QLatin1String("Patch")) {
            auto patch = std::make_unique<ChannelPatchDlg>(page);
            patch->loadHeader();
            waitIdle(patch.get());
            // One block shown: dimmers 1 to 64.
            patch->lastField()->setText(QStringLiteral("64"));
            patch->confirmButton()->click();
            return patch;
        }
        auto release = std::make_unique<ChannelAutoReleaseDlg>(page);
        release->loadHeader();
        waitIdle(release.get());
        return release;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        answerAlways(QMessageBox::Yes);
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        dimmer(7099, "Kez V1.00");
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Job 1 by page, type and firmware: which reads go out, what the first
    // row shows and which buttons the device has.
    void readChain_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("switchOn");
        QTest::addColumn<bool>("limitsRead");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("shownButtons");
        const QStringList always{"Comment", "Switching On Delay", "Protection Delay", "Test..."};
        QTest::newRow("7099 with limits") << "ChannelTemplate0" << 7099 << "Kez V1.00" << hex("07faff000102") << true
                                          << QStringList{"1", "Ch1", "Incandescent Lamp", "0.7", "60"}
                                          << always + QStringList{"Load Type", "Lowest Limit", "Highest Limit"};
        QTest::newRow("7099 before 1.0") << "ChannelTemplate0" << 7099 << "Kez V0.90" << hex("07faff000102") << false
                                         << QStringList{"1", "Ch1", "Incandescent Lamp", "0.7", "60"}
                                         << always + QStringList{"Load Type"};
        QTest::newRow("424 at 4.13 wide delays")
            << "ChannelTemplate0" << 424 << "Kez V4.13" << hex("012c00ff0007000100020003") << false
            << QStringList{"1", "Ch1", "Incandescent Lamp", "30.0", "60"} << always + QStringList{"Auto Release"};
        QTest::newRow("424 at 4.12") << "ChannelTemplate0" << 424 << "Kez V4.12" << hex("07faff000102") << false
                                     << QStringList{"1", "Ch1", "Incandescent Lamp", "0.7", "60"}
                                     << always + QStringList{"Load Type", "Auto Release"};
        QTest::newRow("7098 at 1.2") << "ChannelTemplate0" << 7098 << "Kez V1.20" << hex("00fa00ff000700010002000300")
                                     << false << QStringList{"1", "Ch1", "Incandescent Lamp", "25.0", "60"}
                                     << always + QStringList{"Channel 8 Limit", "Auto Release"};
        QTest::newRow("600 limits always") << "ChannelTemplate1" << 600 << "Kez V1.00" << hex("07") << true
                                           << QStringList{"1", "Ch1", "Incandescent Lamp", "10", "90"}
                                           << QStringList{"Comment", "Load Type", "Lowest Limit", "Highest Limit",
                                                          "Test..."};
        QTest::newRow("32 has the patch") << "ChannelTemplate1" << 32 << "Kez V1.00" << hex("07") << true
                                          << QStringList{"1", "Ch1", "Incandescent Lamp", "10", "90"}
                                          << QStringList{"Comment", "Load Type", "Lowest Limit", "Highest Limit",
                                                         "Test...", "Patch..."};
    }

    void readChain()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, switchOn);
        QFETCH(bool, limitsRead);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, shownButtons);
        dimmer(quint16(type), firmware.toLatin1().constData());
        device->setReply(0xF04D, switchOn);
        QSignalSpy said(this, &QObject::destroyed);
        auto shown = readPage(page, type);
        QVERIFY(shown);
        QCOMPARE(device->requestCount(0xF016) > 0, limitsRead);
        QCOMPARE(device->requestCount(0xF04D) > 0, page == QLatin1String("ChannelTemplate0"));
        // Area 1 holds channels 1 and 2; 2 areas with 2 channels each.
        QCOMPARE(shown->areaTable()->QTableWidget::rowCount(), 2);
        QCOMPARE(row(shown->areaTable(), 0), (QStringList{"1", "Hall", "2"}));
        QCOMPARE(row(shown->areaTable(), 1), (QStringList{"2", "Porch", "2"}));
        QCOMPARE(shown->channelTable()->QTableWidget::rowCount(), 2);
        QCOMPARE(row(shown->channelTable(), 0), firstRow);
        QStringList visible;
        for (QPushButton *button : shown->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(shown.get()))
                visible << button->text();
        }
        visible.sort();
        shownButtons.sort();
        QCOMPARE(visible, shownButtons);
    }

    // Where job 1 stops, and what each failure says.
    void readFailures_data()
    {
        QTest::addColumn<int>("silent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("areaRows");
        // The request the device leaves unanswered; empty: every one.
        QTest::addColumn<QByteArray>("silentKey");
        QTest::newRow("system configuration") << 0x0004 << "Get System Configuration (Time Out)!" << 0 << QByteArray();
        QTest::newRow("load types") << 0xF012 << "Refresh Load Type (Time Out)" << 2 << QByteArray();
        QTest::newRow("lowest limits") << 0xF016 << "Refresh Lowest Limit (Time Out)" << 2 << QByteArray();
        QTest::newRow("switch-on delays") << 0xF04D << "Refresh Switch_On Delay (Time Out)" << 2 << QByteArray();
        QTest::newRow("protection delays") << 0xF03F << "Refresh Protection Delay (Time Out)" << 2 << QByteArray();
        QTest::newRow("channel comments") << 0xF00E << "Get 1th Channel Comment (Time Out)!" << 2 << QByteArray();
        // Lists read one record per request that stop part-way show none of
        // the records read before the failure.
        QTest::newRow("second channel comment") << 0xF00E << "Get 2th Channel Comment (Time Out)!" << 2 << hex("02");
        QTest::newRow("second area comment") << 0xF00A << "Get 2th Area Comment (Time Out)!" << 0 << hex("02");
    }

    void readFailures()
    {
        QFETCH(int, silent);
        QFETCH(QString, message);
        QFETCH(int, areaRows);
        QFETCH(QByteArray, silentKey);
        if (silentKey.isEmpty())
            device->setBehaviour(quint16(silent), B::Silent);
        else
            device->setSilentWhen(quint16(silent), [silentKey](const QByteArray &content) { return content == silentKey; });
        auto page = makePage(QStringLiteral("ChannelTemplate0"));
        page->setDeviceContext(1, 2, 7099, QStringLiteral("1-2-Dimmer"), QStringLiteral("MD"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(page->areaTable()->QTableWidget::rowCount(), areaRows);
        QCOMPARE(page->channelTable()->QTableWidget::rowCount(), 0);
        // Nothing read, nothing to modify.
        said.clear();
        page->button(ChannelPage::Button::LoadType)->click();
        QCOMPARE(messages(said), QStringList{notRead});
    }

    // Another area reads its channels anew; while a job runs no other area can
    // be chosen, so the table never shows one area under another's name.
    void areaSwitching()
    {
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        device->clearRequests();
        device->setReplyDelay(150);
        ThreadTableWidget *areas = page->areaTable();
        emit areas->itemClicked(areas->QTableWidget::item(1, 0));
        QVERIFY(page->isThreadRunning());
        QVERIFY(!areas->isEnabled());
        QVERIFY(waitIdle(page.get()));
        QVERIFY(areas->isEnabled());
        QCOMPARE(page->channelTable()->QTableWidget::rowCount(), 2);
        QCOMPARE(row(page->channelTable(), 0).mid(0, 2), (QStringList{"3", "Ch3"}));
        QCOMPARE(page->areaText(), QStringLiteral("2-Porch"));
        QCOMPARE(BusPeer::contents(*device, 0xF00E), (QList<QByteArray>{hex("03"), hex("04")}));
        // A refresh keeps the area of the same row.
        device->setReplyDelay(0);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(row(page->channelTable(), 1).mid(0, 2), (QStringList{"4", "Ch4"}));
        QCOMPARE(page->areaText(), QStringLiteral("2-Porch"));
    }

    // Area 1 read with channel 1 current, then area 2 picked and its read
    // failed: no channel shows, and "Current Channel:" names none of area 1's.
    // Area 2 clicked again with the device answering: its channels are read
    // and shown, and a setting's Save goes.
    void failedAreaShowsNoChannel_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("said");
        QTest::newRow("load types") << 0xF012 << "Refresh Load Type (Time Out)";
        QTest::newRow("a channel comment") << 0xF00E << "Get 3th Channel Comment (Time Out)!";
    }

    void failedAreaShowsNoChannel()
    {
        QFETCH(int, operation);
        QFETCH(QString, said);
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        QCOMPARE(page->channelText(), QStringLiteral("1-Ch1"));
        device->setSilentWhen(quint16(operation),
                              [operation](const QByteArray &content) { return operation != 0xF00E || content == hex("03"); });
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        ThreadTableWidget *areas = page->areaTable();
        emit areas->itemClicked(areas->QTableWidget::item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{said});
        QCOMPARE(page->areaText(), QStringLiteral("2-Porch"));
        QCOMPARE(page->channelText(), QString());
        QCOMPARE(page->channelTable()->QTableWidget::rowCount(), 0);
        told.clear();
        page->button(ChannelPage::Button::Comment)->click();
        QCOMPARE(messages(told), QStringList{notRead});

        device->setSilentWhen(quint16(operation), [](const QByteArray &) { return false; });
        device->clearRequests();
        told.clear();
        PageFixture::clickCell(areas, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList());
        QCOMPARE(BusPeer::contents(*device, 0xF00E), (QList<QByteArray>{hex("03"), hex("04")}));
        QCOMPARE(row(page->channelTable(), 0).mid(0, 2), (QStringList{"3", "Ch3"}));
        QCOMPARE(page->channelText(), QStringLiteral("3-Ch3"));
        ChannelSettingDlg dialog(page.get(), ChannelSetting::LoadType);
        dialog.loadChannels();
        QSignalSpy saved(&dialog, &MyDialog::signalsMessage);
        userSets(dialog.channelTable(), 0, 2, QStringLiteral("Fluorescent Lamp"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(saved), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, 0xF014), QList<QByteArray>{hex("010404020001")});
    }

    // Area 2 (channels 3 and 4) picked with the mouse and read well: each
    // setting dialog's Save sends its one write, channel 3's value edited and
    // every other channel's as read, and the page shows what was saved.
    void aGoodAreaPickLetsEverySaveGo_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("0 load type") << "ChannelTemplate0" << 7099 << int(ChannelSetting::LoadType)
                                     << "Fluorescent Lamp" << 0xF014 << hex("010404020001");
        QTest::newRow("0 lowest limit") << "ChannelTemplate0" << 7099 << int(ChannelSetting::LowestLimit) << "25"
                                        << 0xF018 << hex("000a141928323c");
        QTest::newRow("0 highest limit") << "ChannelTemplate0" << 7099 << int(ChannelSetting::HighestLimit) << "80"
                                         << 0xF018 << hex("015a5a505a5a5a");
        QTest::newRow("0 switch-on delay") << "ChannelTemplate0" << 7099 << int(ChannelSetting::SwitchOnDelay)
                                           << "2.5" << 0xF04F << hex("07fa19000102");
        QTest::newRow("0 protection delay") << "ChannelTemplate0" << 7099 << int(ChannelSetting::ProtectionDelay)
                                            << "60" << 0xF041 << hex("3c003c010203");
        QTest::newRow("1 load type") << "ChannelTemplate1" << 600 << int(ChannelSetting::LoadType)
                                     << "Fluorescent Lamp" << 0xF014 << hex("010404020001");
        QTest::newRow("1 lowest limit") << "ChannelTemplate1" << 600 << int(ChannelSetting::LowestLimit) << "25"
                                        << 0xF018 << hex("000a141928323c");
        QTest::newRow("1 highest limit") << "ChannelTemplate1" << 600 << int(ChannelSetting::HighestLimit) << "80"
                                         << 0xF018 << hex("015a5a505a5a5a");
    }

    void aGoodAreaPickLetsEverySaveGo()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, setting);
        QFETCH(QString, value);
        QFETCH(int, operation);
        QFETCH(QByteArray, content);
        dimmer(quint16(type), "Kez V1.00");
        auto shown = readPage(page, type);
        QVERIFY(shown);
        ThreadTableWidget *areas = shown->areaTable();
        QTest::mouseClick(areas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          areas->visualItemRect(areas->QTableWidget::item(1, 0)).center());
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(shown->areaText(), QStringLiteral("2-Porch"));
        QCOMPARE(row(shown->channelTable(), 0).mid(0, 2), (QStringList{"3", "Ch3"}));
        device->clearRequests();
        ChannelSettingDlg dialog(shown.get(), ChannelSetting(setting));
        dialog.loadChannels();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        userSets(dialog.channelTable(), 0, 2, value);
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, quint16(operation)), QList<QByteArray>{content});
        QCOMPARE(shown->values(ChannelSetting(setting)).texts.at(2), value);
    }

    // Every table dialog's save: one edit, the request written out, the rows
    // not edited sent back exactly as read.
    void settingSaves_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("editRow");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("pageColumn");
        // Load type 9 has no name: shown "Undefined", sent back as 9.
        QTest::newRow("load type") << "ChannelTemplate0" << 7099 << int(ChannelSetting::LoadType) << 0
                                   << "Fluorescent Lamp" << 0xF014 << hex("040409020001") << 2;
        // The item a row shows picked again from its list is the user's edit.
        QTest::newRow("load type picked as shown") << "ChannelTemplate0" << 7099 << int(ChannelSetting::LoadType) << 1
                                                   << "Fluorescent Lamp" << 0xF014 << hex("010409020001") << 2;
        QTest::newRow("lowest limit") << "ChannelTemplate0" << 7099 << int(ChannelSetting::LowestLimit) << 1 << "25"
                                      << 0xF018 << hex("000a191e28323c") << -1;
        QTest::newRow("highest limit") << "ChannelTemplate1" << 600 << int(ChannelSetting::HighestLimit) << 0 << "80"
                                       << 0xF018 << hex("01505a5a5a5a5a") << 4;
        QTest::newRow("switch-on delay") << "ChannelTemplate0" << 7099 << int(ChannelSetting::SwitchOnDelay) << 0
                                         << "2.5" << 0xF04F << hex("19faff000102") << 3;
        QTest::newRow("switch-on delay wide") << "ChannelTemplate0" << 424 << int(ChannelSetting::SwitchOnDelay) << 1
                                              << "120.5" << 0xF04F << hex("000704b500ff000100020003") << 3;
        QTest::newRow("protection delay") << "ChannelTemplate0" << 7099 << int(ChannelSetting::ProtectionDelay) << 1
                                          << "60" << 0xF041 << hex("3c3c05010203") << 4;
    }

    void settingSaves()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, setting);
        QFETCH(int, editRow);
        QFETCH(QString, value);
        QFETCH(int, operation);
        QFETCH(QByteArray, content);
        QFETCH(int, pageColumn);
        dimmer(quint16(type), type == 424 ? "Kez V4.13" : "Kez V1.00");
        if (type == 424)
            device->setReply(0xF04D, hex("000700fa00ff000100020003"));
        auto shown = readPage(page, type);
        QVERIFY(shown);
        ChannelSettingDlg dialog(shown.get(), ChannelSetting(setting));
        dialog.loadChannels();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Nothing edited: nothing sent, and the Save says so.
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(device->requestCount(quint16(operation)), 0);
        QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});
        said.clear();
        userSets(dialog.channelTable(), editRow, 2, value);
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, quint16(operation)), QList<QByteArray>{content});
        if (pageColumn >= 0)
            QCOMPARE(shown->channelTable()->QTableWidget::item(editRow, pageColumn)->text(), value);
        QCOMPARE(shown->values(ChannelSetting(setting)).texts.at(editRow), value);
        QVERIFY(!dialog.isChanged());
    }

    // A value goes out re-coded only when the user changed its cell: rows
    // opened and left, and the other fields of a changed row, go back as the
    // bytes read; after a good save the saved bytes are what stays.
    void untouchedValuesGoBackAsRead_data()
    {
        dialogColumns();
        QTest::addColumn<int>("write");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QStringList>("nextSteps");
        QTest::addColumn<QByteArray>("nextSent");
        const auto one = [](const char *bytes) { return QList<QByteArray>{hex(bytes)}; };
        // 200 is above the editor's 100, and above the highest limit of 100
        // the device holds: only a limit the user sets is checked.
        QTest::newRow("lowest limit 200 opened")
            << "ChannelTemplate1" << 32 << 0xF016 << hex("000ac80500") << "Lowest Limit"
            << QStringList{"open 1", "set 0 2 20"} << 0xF018 << one("0014c80500")
            << QStringList{"set 3 2 1"} << hex("0014c80501");
        // A value the user sets is sent as what its editor holds, also where
        // that is the editor's most shown for a read beyond it.
        QTest::newRow("lowest limit typed to the editor's most after a save")
            << "ChannelTemplate1" << 32 << 0xF016 << hex("000ac80500") << "Lowest Limit"
            << QStringList{"set 1 2 50"} << 0xF018 << one("000a320500")
            << QStringList{"set 1 2 100"} << hex("000a640500");
        QTest::newRow("highest limits 110 and 255 opened")
            << "ChannelTemplate1" << 32 << 0xF016 << hex("015a6eff64") << "Highest Limit"
            << QStringList{"open 1", "open 2", "set 0 2 80"} << 0xF018 << one("01506eff64") << QStringList()
            << QByteArray();
        QTest::newRow("highest limits 255 and 150 opened")
            << "ChannelTemplate1" << 32 << 0xF016 << hex("015aff9664") << "Highest Limit"
            << QStringList{"open 1", "open 2", "set 3 2 99"} << 0xF018 << one("015aff9663") << QStringList()
            << QByteArray();
        // Code 9 has no name and shows "Undefined", the name of code 0: picked
        // back by the user, it goes out as the choice's code.
        QTest::newRow("load type picked back")
            << "ChannelTemplate0" << 7099 << 0xF012 << hex("09090101") << "Load Type"
            << QStringList{"open 1", "set 0 2 Test", "set 0 2 Undefined"} << 0xF014 << one("00090101")
            << QStringList() << QByteArray();
        QTest::newRow("protection delays 200 and 60 opened")
            << "ChannelTemplate0" << 7099 << 0xF03F << hex("c8003c3d") << "Protection Delay"
            << QStringList{"open 0", "open 2", "set 1 2 5"} << 0xF041 << one("c8053c3d") << QStringList()
            << QByteArray();
        QByteArray block0 = hex("00c8ff05") + QByteArray(61, '\0');
        QTest::newRow("patch channels 200 and 255 opened")
            << "ChannelTemplate1" << 32 << 0xF059 << QByteArray() << "Patch"
            << QStringList{"open 0", "open 1", "set 2 1 5"} << 0xF05B << QList<QByteArray>{block0}
            << QStringList{"set 3 1 7"} << QByteArray(block0).replace(4, 1, hex("07"));
        QTest::newRow("patch channel typed to the editor's most after a save")
            << "ChannelTemplate1" << 32 << 0xF059 << QByteArray() << "Patch"
            << QStringList{"set 0 1 5"} << 0xF05B << QList<QByteArray>{hex("0005ff00") + QByteArray(61, '\0')}
            << QStringList{"set 0 1 48"} << hex("0030ff00") + QByteArray(61, '\0');
        // Flags 00, FF, 02 and levels 101, 50, 0: 101 is above the editor's 100.
        QTest::newRow("black out opened rows")
            << "ChannelTemplate2" << 33102 << 0xA109 << hex("0300ff02653200") << "Black Out"
            << QStringList{"open 0", "open 1", "set 2 2 To specified value"} << 0xA10B << one("0300ff00653200")
            << QStringList{"set 1 2 To specified value"} << hex("03000000653200");
        QTest::newRow("black out level typed to the editor's most after a save")
            << "ChannelTemplate2" << 33102 << 0xA109 << hex("0300ff02ff3200") << "Black Out"
            << QStringList{"set 0 3 50"} << 0xA10B << one("0300ff02323200")
            << QStringList{"set 0 3 100"} << hex("0300ff02643200");
        QTest::newRow("black out for every row")
            << "ChannelTemplate2" << 33102 << 0xA109 << hex("0300ff0265320a") << "Black Out"
            << QStringList{"sync 0", "set 2 2 To specified value", "set 2 2 To last status before power off"}
            << 0xA10B << one("0301010165320a") << QStringList() << QByteArray();
        // Enable/Second 0 (below the editor's 1), Enable/200 (a minute code no step
        // names: said as read), Disable/30 s.
        QTest::newRow("auto release time of a row")
            << "ChannelTemplate0" << 424 << 0x2024 << hex("0cf80301050000c81e") << "Auto Release"
            << QStringList{"open 0", "set 1 4 10mins"} << 0x2024 << one("0d0301050000b61e")
            << QStringList{"set 0 2 Disable"} << hex("0d0300050000b61e");
        QTest::newRow("auto release switch of a row")
            << "ChannelTemplate0" << 424 << 0x2024 << hex("0cf80301050000c81e") << "Auto Release"
            << QStringList{"open 0", "set 1 2 Disable"} << 0x2024 << one("0d0301000000c81e") << QStringList()
            << QByteArray();
        QTest::newRow("auto release type of a row")
            << "ChannelTemplate0" << 424 << 0x2024 << hex("0cf80301050000c81e") << "Auto Release"
            << QStringList{"set 2 2 Enable", "set 2 3 Minute"} << 0x2024 << one("0d03010501" "00c8b5")
            << QStringList() << QByteArray();
        // A comment of 30 bytes is more than the editor's 20: opened, it stays
        // whole and is not written.
        QTest::newRow("comment of 30 bytes opened")
            << "ChannelTemplate0" << 7099 << 0xF00E << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123") << "Comment"
            << QStringList{"open 0", "set 1 1 Porch"} << 0xF010
            << QList<QByteArray>{hex("02") + QByteArray("Porch") + QByteArray(15, '\0')} << QStringList()
            << QByteArray();
    }

    void untouchedValuesGoBackAsRead()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, write);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QStringList, nextSteps);
        QFETCH(QByteArray, nextSent);
        const OpenedCase made = openCase();
        QVERIFY(made.page);
        ChannelDialog *opened = made.dialog.get();
        QSignalSpy said(opened, &MyDialog::signalsMessage);
        act(*opened, steps);
        device->clearRequests();
        opened->saveButton()->click();
        QVERIFY(waitIdle(opened));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, quint16(write)), sent);
        if (nextSteps.isEmpty())
            return;
        act(*opened, nextSteps);
        device->clearRequests();
        opened->saveButton()->click();
        QVERIFY(waitIdle(opened));
        QCOMPARE(BusPeer::contents(*device, quint16(write)), QList<QByteArray>{nextSent});
    }

    // A Save with nothing changed (rows opened and left, or saved already)
    // sends nothing and says so, in every channel dialog.
    void untouchedSaveSaysSo_data()
    {
        dialogColumns();
        QTest::newRow("lowest limit")
            << "ChannelTemplate1" << 32 << 0xF016 << hex("000ac80500") << "Lowest Limit" << QStringList();
        QTest::newRow("load type, a row opened")
            << "ChannelTemplate0" << 7099 << 0xF012 << hex("09090101") << "Load Type" << QStringList{"open 1"};
        QTest::newRow("protection delay saved")
            << "ChannelTemplate0" << 7099 << 0xF03F << hex("c8003c3d") << "Protection Delay"
            << QStringList{"set 1 2 5", "save"};
        QTest::newRow("black out, a row opened")
            << "ChannelTemplate2" << 33102 << 0xA109 << hex("0300ff02653200") << "Black Out" << QStringList{"open 0"};
        QTest::newRow("comment saved")
            << "ChannelTemplate0" << 7099 << 0xF00E << QByteArray("Hall") << "Comment"
            << QStringList{"set 1 1 Porch", "save"};
        QTest::newRow("patch") << "ChannelTemplate1" << 32 << 0xF059 << QByteArray() << "Patch" << QStringList();
        QTest::newRow("patch saved")
            << "ChannelTemplate1" << 32 << 0xF059 << QByteArray() << "Patch" << QStringList{"set 0 1 5", "save"};
        QTest::newRow("auto release, a row opened")
            << "ChannelTemplate0" << 424 << 0x2024 << hex("0cf80301050000c81e") << "Auto Release"
            << QStringList{"open 0"};
        QTest::newRow("auto release saved")
            << "ChannelTemplate0" << 424 << 0x2024 << hex("0cf80301050000c81e") << "Auto Release"
            << QStringList{"set 1 2 Disable", "save"};
    }

    void untouchedSaveSaysSo()
    {
        QFETCH(QStringList, steps);
        const OpenedCase made = openCase();
        QVERIFY(made.page);
        ChannelDialog *opened = made.dialog.get();
        const bool saveFirst = steps.contains(QStringLiteral("save"));
        act(*opened, steps.mid(0, saveFirst ? steps.size() - 1 : steps.size()));
        if (saveFirst) {
            QSignalSpy first(opened, &MyDialog::signalsMessage);
            opened->saveButton()->click();
            QVERIFY(waitIdle(opened));
            QCOMPARE(messages(first), QStringList{"Success!"});
        }
        device->clearRequests();
        QSignalSpy said(opened, &MyDialog::signalsMessage);
        opened->saveButton()->click();
        QVERIFY(waitIdle(opened));
        QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});
        QCOMPARE(device->requests().size(), 0);
    }

    // Every road closing a setting dialog over an edit asks "The data has
    // been changed,do you want to save it?"; answered No it closes, nothing
    // sent and the page's table as read.
    void closeRoadsAsk_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("road");
        const QList<QPair<const char *, const char *>> dialogs{
            {"Switch On Delay", "set 0 2 3.5"}, {"Protection Delay", "set 1 2 5"}, {"Load Type", "set 0 2 Test"}};
        for (const auto &dialog : dialogs)
            for (const QString &road : PageFixture::closeRoads())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(dialog.first), road)))
                    << QString::fromLatin1(dialog.first) << QString::fromLatin1(dialog.second) << road;
    }

    void closeRoadsAsk()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, step);
        QFETCH(QString, road);
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        const QList<QStringList> before{row(page->channelTable(), 0), row(page->channelTable(), 1)};
        auto opened = openDialog(dialog, page.get());
        QVERIFY(opened);
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
        act(*opened, {step});
        answerAlways(QMessageBox::No);
        device->clearRequests();
        QVERIFY(PageFixture::closeBy(opened.get(), road));
        QVERIFY(waitIdle(opened.get()));
        const QStringList asked = PageFixture::askedTexts();
        answerAlways(QMessageBox::Yes);
        QCOMPARE(asked, QStringList{QStringLiteral("The data has been changed,do you want to save it?")});
        QVERIFY(!opened->isVisible());
        QCOMPARE(device->requests().size(), 0);
        QCOMPARE((QList<QStringList>{row(page->channelTable(), 0), row(page->channelTable(), 1)}), before);
    }

    // A dialog closed while its save runs (slow replies), by Escape or by
    // the window's button, stays until the save ends: the write goes out
    // whole, "Success!" is said, and the page shows what the device holds.
    void closingWaitsForTheSave_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("window closed") << false;
    }

    void closingWaitsForTheSave()
    {
        QFETCH(bool, escape);
        dimmer4(32, "Kez V1.00", 0xF016, hex("000ac80500"));
        auto shown = readPage("ChannelTemplate1", 32);
        QVERIFY(shown);
        auto opened = openDialog("Lowest Limit", shown.get());
        opened->show();
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        bool asked = false;
        answerAlways(QMessageBox::No, &asked);
        act(*opened, {"set 1 2 50"});
        device->setReplyDelay(300);
        opened->saveButton()->click();
        QVERIFY(opened->isThreadRunning());
        if (escape)
            QTest::keyClick(opened.get(), Qt::Key_Escape);
        else
            opened->close();
        QVERIFY(opened->isVisible());
        QVERIFY(waitIdle(opened.get()));
        QTRY_VERIFY(!opened->isVisible());
        answerAlways(QMessageBox::Yes);
        QVERIFY(!asked);
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, 0xF018), QList<QByteArray>{hex("000a320500")});
        QCOMPARE(shown->values(ChannelSetting::LowestLimit).texts.at(1), QStringLiteral("50"));
    }

    // A key typed on channel 1's setting cell as a person types it: its
    // number clicked, Right to the cell, the key. The delay's time control
    // and the protection delay's slider leave the key: it is dropped and
    // the dialog stays; the load type's box finds no type by these keys; a
    // limit's line edit takes a digit (a text that is no number ends as 0).
    // Left, the cell shows what goes.
    void aKeyTypedOnASettingCell_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        // Channel 1 as read: 0.7 s, 60 s, load type 0.
        const QList<QPair<QString, QString>> kept{{"Switch On Delay", "0.7"}, {"Protection Delay", "60"},
                                                  {"Load Type", "Incandescent Lamp"}};
        for (const auto &key : CellKeys::typedKeys()) {
            for (const auto &dialog : kept) {
                if (dialog.first != QLatin1String("Load Type") || key.second != Qt::Key_Space)
                    QTest::newRow(qPrintable(dialog.first + QStringLiteral(", ") + key.first))
                        << dialog.first << key.second << dialog.second;
            }
        }
        // Reached by Right, the limit's line edit has the focus with its
        // cursor after the 10 read: a 5 makes 105, held at the maximum.
        QTest::newRow("Lowest Limit, digit") << "Lowest Limit" << int(Qt::Key_5) << "100";
        QTest::newRow("Lowest Limit, letter") << "Lowest Limit" << int(Qt::Key_A) << "0";
        QTest::newRow("Lowest Limit, F2") << "Lowest Limit" << int(Qt::Key_F2) << "10";
    }

    void aKeyTypedOnASettingCell()
    {
        QFETCH(QString, dialog);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        std::unique_ptr<QWidget> opened = openDialog(dialog, page.get());
        auto *setting = qobject_cast<ChannelSettingDlg *>(opened.get());
        QVERIFY(setting);
        setting->resize(900, 500);
        setting->show();
        QVERIFY(QTest::qWaitForWindowExposed(setting));
        QVERIFY(waitIdle(setting));
        MultiListCtrl *table = setting->channelTable();
        const QString typed = CellKeys::typeAt(table, 0, 2, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(setting->isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(table, 0, 2), shown);
    }

    // Through the real editor: a one-byte delay above 25.0 s is held at
    // 25.0, and the synchronous box gives every row the value.
    void switchOnDelayEditor()
    {
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelSwitchOnDelayDlg dialog(page.get());
        dialog.loadChannels();
        dialog.synchronousBox(0)->click();
        MultiListCtrl *table = dialog.channelTable();
        emit table->itemClicked(table->QTableWidget::item(0, 0));
        auto *editor = qobject_cast<TimeCtrl *>(table->cellWidget(0, 2));
        QVERIFY(editor);
        QCOMPARE(editor->timeText(), QStringLiteral("0.7"));
        editor->setTimeText(QStringLiteral("25.9"));
        QCOMPARE(editor->timeText(), QStringLiteral("25.0"));
        QCOMPARE(table->QTableWidget::item(1, 2)->text(), QStringLiteral("25.0"));
        QVERIFY(dialog.isChanged());
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0xF04F), QList<QByteArray>{hex("fafaff000102")});
        QCOMPARE(row(page->channelTable(), 0).at(3), QStringLiteral("25.0"));
    }

    // On the 0..255 scale an unedited limit goes back as read: 2 % shows as 5
    // and would come back as 1 % through the scale.
    void limitsOnTheWideScaleDoNotDrift()
    {
        dimmer(32, "Kez V1.00");
        device->setResponder(0xF016, [](const QByteArray &d) { const QByteArray r = body(d);
            return r.left(1) + (r.at(0) == 0 ? hex("3202010a1400") : hex("646464646464"));
        });
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("1"));
        auto page = readPage(QStringLiteral("ChannelTemplate1"), 32);
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("0"));
        QVERIFY(page);
        QCOMPARE(page->values(ChannelSetting::LowestLimit).texts,
                 (QStringList{"128", "5", "3", "26", "51", "0"}));
        QCOMPARE(row(page->channelTable(), 0).mid(3), (QStringList{"128", "255"}));
        ChannelLowerLimitDlg dialog(page.get());
        dialog.loadChannels();
        userSets(dialog.channelTable(), 0, 2, QStringLiteral("255"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0xF018), QList<QByteArray>{hex("006402010a1400")});
    }

    void crossedLimitsAreRefused()
    {
        auto page = readPage(QStringLiteral("ChannelTemplate1"), 600);
        QVERIFY(page);
        ChannelLowerLimitDlg dialog(page.get());
        dialog.loadChannels();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        userSets(dialog.channelTable(), 1, 2, QStringLiteral("95"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"channel no 2 #minimum value cannot be greater than maximum value"});
        QCOMPARE(device->requestCount(0xF018), 0);
        QVERIFY(dialog.isChanged());
    }

    // A refused save changes nothing on the page.
    void refusedSaveKeepsThePage()
    {
        device->setReply(0xF014, hex("f5"));
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelLoadTypeDlg dialog(page.get());
        dialog.loadChannels();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        userSets(dialog.channelTable(), 0, 2, QStringLiteral("Test"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Save Load Type!"});
        QCOMPARE(page->channelTable()->QTableWidget::item(0, 2)->text(), QStringLiteral("Incandescent Lamp"));
        QVERIFY(dialog.isChanged());
    }

    // The relay module: channels 71 to 78, black out from its own read; a
    // save carries every channel read and changes only the edited one.
    // The relay page's list, and a Black Out save from it. A comment reply
    // too short for its record is a failed read of the whole list: none of
    // the channels read before it shows, and no Black Out save goes.
    void relayPageAndBlackOut_data()
    {
        QTest::addColumn<int>("silentComment");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("all comments") << 0 << 3 << QStringList();
        QTest::newRow("third comment missing") << 73 << 0 << QStringList{"Get 73th Channel Comment (Time Out)!"};
    }

    void relayPageAndBlackOut()
    {
        QFETCH(int, silentComment);
        QFETCH(int, rows);
        QFETCH(QStringList, said);
        relay(0xA109, hex("03010000003264"));
        if (silentComment)
            device->setResponder(0xF00E, [](const QByteArray &d) { const QByteArray r = body(d);
                return uchar(r.at(0)) == 73 ? QByteArray(1, char(0x10)) : r.left(1) + stored("Relay");
            });
        auto page = makePage(QStringLiteral("ChannelTemplate2"));
        page->setDeviceContext(1, 2, 33102, QStringLiteral("1-2-Relay"), QStringLiteral("MR"), QString());
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), said);
        QCOMPARE(page->channelTable()->QTableWidget::rowCount(), rows);
        if (rows == 0) {
            told.clear();
            page->button(ChannelPage::Button::BlackOut)->click();
            QCOMPARE(messages(told), QStringList{notRead});
            // Opened on the page anyway, the dialog has no channel to save.
            ChannelBlackOutDlg dialog(page.get());
            dialog.loadChannels();
            QCOMPARE(dialog.channelTable()->QTableWidget::rowCount(), 0);
            dialog.saveButton()->click();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(BusPeer::contents(*device, 0xA10B), QList<QByteArray>());
            return;
        }
        QCOMPARE(row(page->channelTable(), 1),
                 (QStringList{"72", "Relay", "Incandescent Lamp", "2.5", "3", "To specified value", "50"}));
        ChannelBlackOutDlg dialog(page.get());
        dialog.loadChannels();
        userSets(dialog.channelTable(), 0, 2, QStringLiteral("To specified value"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0xA10B), QList<QByteArray>{hex("03000000003264")});
        QCOMPARE(row(page->channelTable(), 0).at(5), QStringLiteral("To specified value"));
    }

    // A text typed into a cell's editor and taken back with Escape is no
    // change: the Save sends nothing and says so; typed again and saved, it
    // goes out.
    void escapedTextSendsNothing_data()
    {
        dialogColumns();
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("operation");
        QTest::newRow("black out level") << "ChannelTemplate2" << 33102 << 0xA109 << hex("03010000003264")
                                         << "Black Out" << QStringList() << 1 << 3 << 0xA10B;
        QTest::newRow("comment") << "ChannelTemplate0" << 7099 << 0xF00E << QByteArray("Hall") << "Comment"
                                 << QStringList() << 0 << 1 << 0xF010;
        QTest::newRow("lowest limit") << "ChannelTemplate0" << 7099 << 0xF00E << QByteArray("Hall")
                                      << "Lowest Limit" << QStringList() << 0 << 2 << 0xF018;
        QTest::newRow("patch") << "ChannelTemplate1" << 32 << 0xF059 << QByteArray() << "Patch" << QStringList()
                               << 0 << 1 << 0xF05B;
        // Enable/Second 0: the time is typed.
        QTest::newRow("auto release time") << "ChannelTemplate0" << 424 << 0x2024 << hex("0cf80301050000c81e")
                                           << "Auto Release" << QStringList() << 0 << 4 << 0x2024;
    }
    void escapedTextSendsNothing()
    {
        QFETCH(int, r);
        QFETCH(int, column);
        QFETCH(int, operation);
        const OpenedCase made = openCase();
        QVERIFY(made.page);
        ChannelDialog *opened = made.dialog.get();
        device->clearRequests();
        MultiListCtrl *table = opened->channelTable();
        const QString was = table->QTableWidget::item(r, column)->text();
        userSets(table, r, column, QStringLiteral("7"));
        auto *line = qobject_cast<QLineEdit *>(table->cellWidget(r, column));
        QVERIFY(line);
        QTest::keyClick(line, Qt::Key_Escape);
        QCOMPARE(table->QTableWidget::item(r, column)->text(), was);
        QSignalSpy said(opened, &MyDialog::signalsMessage);
        opened->saveButton()->click();
        QVERIFY(waitIdle(opened));
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(BusPeer::contents(*device, quint16(operation)), QList<QByteArray>());

        said.clear();
        userSets(table, r, column, QStringLiteral("7"));
        opened->saveButton()->click();
        QVERIFY(waitIdle(opened));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, quint16(operation)).size(), 1);
    }

    // Comments go to the device, the rooms to the project's light rows, with
    // the smallest free ids, in one go.
    void commentsAndProjectLights()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room")));
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_room(id,room_id,room_name) values(1,0,'Home'),(2,3,'Kitchen')")));
        // Id 1 belongs to another device; id 2 is this device's channel 1; id 9
        // is a light of a channel the page does not show (a DALI line's), which stays.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,subnet_id,device_id,channel,rgb,room_id) values(1,1,9,1,0,3),"
            "(2,1,2,1,0,3),(9,1,2,30,0,3)")));
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelCommentDlg dialog(page.get());
        dialog.loadChannels();
        MultiListCtrl *table = dialog.channelTable();
        QCOMPARE(table->QTableWidget::item(0, 2)->text(), QStringLiteral("Kitchen"));
        QCOMPARE(table->QTableWidget::item(1, 2)->text(), QStringLiteral("N/A"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // A channel in a room needs a comment.
        userSets(table, 1, 1, QString());
        userSets(table, 1, 2, QStringLiteral("Home"));
        dialog.saveButton()->click();
        QCOMPARE(messages(said), QStringList{"The comment of channel no.2 can not be empty!"});
        userSets(table, 1, 1, QStringLiteral("Porch"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said).last(), QStringLiteral("Success!"));
        QCOMPARE(BusPeer::contents(*device, 0xF010),
                 QList<QByteArray>{hex("02") + QByteArray("Porch") + QByteArray(15, '\0')});
        QCOMPARE(page->channelTable()->QTableWidget::item(1, 1)->text(), QStringLiteral("Porch"));
        QSqlQuery lights = workDatabase.execQuery(QStringLiteral(
            "select light_id,channel,room_id,light_remark,light_type,icon_name_of_light_on from tbl_project_light "
            "where device_id=2 order by light_id"));
        QStringList found;
        while (lights.next()) {
            QStringList values;
            for (int i = 0; i < 6; ++i)
                values << lights.value(i).toString();
            found << values.join(QLatin1Char(','));
        }
        // Channel 1, left as it was, keeps its light as the project had it.
        QCOMPARE(found, (QStringList{"2,1,3,,,", "3,2,0,Porch,0,light_01_on", "9,30,3,,,"}));
    }

    // Channel 1's comment read as bytes no text gives again: typed away and
    // back to what it shows, it goes out as the code of that text; left
    // alone it is not sent. Channel 2's is typed anew.
    void commentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QList<QByteArray>>("written");
        const QByteArray porch = hex("02") + QByteArray("Porch").leftJustified(20, '\0');
        QTest::newRow("cut character, typed back")
            << QByteArray("Hall\xE9", 5) << QStringLiteral("Hall\uFFFD") << true
            << QList<QByteArray>{hex("01") + QByteArray("Hall\xEF\xBF\xBD").leftJustified(20, '\0'), porch};
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Hall\0Oak", 8) << QStringLiteral("Hall") << true
            << QList<QByteArray>{hex("01") + QByteArray("Hall").leftJustified(20, '\0'), porch};
        QTest::newRow("cut character, left alone")
            << QByteArray("Hall\xE9", 5) << QStringLiteral("Hall\uFFFD") << false << QList<QByteArray>{porch};
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Hall\0Oak", 8) << QStringLiteral("Hall") << false << QList<QByteArray>{porch};
    }

    void commentByTheUsersMark()
    {
        QFETCH(QByteArray, held);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QList<QByteArray>, written);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        device->setResponder(0xF00E, [held](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(1) + (r.at(0) == 1 ? stored(held) : stored("Ch" + QByteArray::number(r.at(0))));
        });
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelCommentDlg dialog(page.get());
        dialog.loadChannels();
        MultiListCtrl *table = dialog.channelTable();
        QCOMPARE(table->QTableWidget::item(0, 1)->text(), shown);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        if (typedBack) {
            userSets(table, 0, 1, QStringLiteral("X"));
            // Typed through the input method: no key gives U+FFFD.
            PageFixture::typeInto(qobject_cast<QLineEdit *>(table->cellWidget(0, 1)), shown);
        }
        userSets(table, 1, 1, QStringLiteral("Porch"));
        device->clearRequests();
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said).last(), QStringLiteral("Success!"));
        QCOMPARE(BusPeer::contents(*device, 0xF010), written);
    }

    // A channel the app editor put in a room and on the homepage too (the
    // tile a row of its own, lower id, own light id): the dialog shows and
    // edits the room light; "N/A" takes the room light away and leaves the
    // tile.
    void roomLightBesideHomepageTile()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room")));
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_room(id,room_id,room_name) values(1,0,'Home'),(2,3,'Kitchen')")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_remark,subnet_id,device_id,channel,rgb,"
            "icon_name_of_light_on,brightness,fade,room_id) values(10,21,'Tile',1,2,1,0,'light_on_7',77,3,0),"
            "(11,20,'Lamp',1,2,1,0,'light_on_7',77,3,3)")));
        const QString all = QStringLiteral(
            "select id,light_id,light_remark,channel,icon_name_of_light_on,brightness,fade,room_id from "
            "tbl_project_light order by id");
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelCommentDlg dialog(page.get());
        dialog.loadChannels();
        MultiListCtrl *table = dialog.channelTable();
        QCOMPARE(table->QTableWidget::item(0, 2)->text(), QStringLiteral("Kitchen"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        userSets(table, 0, 1, QStringLiteral("Desk"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(all), QStringLiteral("10|21|Tile|1|light_on_7|77|3|0\n"
                                                              "11|20|Desk|1|light_on_7|77|3|3"));
        userSets(table, 0, 2, QStringLiteral("N/A"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(PageFixture::sqliteRows(all), QStringLiteral("10|21|Tile|1|light_on_7|77|3|0"));
    }

    // The auto release dialog over channel 1 (Enable, 30 s), 2 (Disable, code
    // 187, a minute code no step names: said as read) and 3 (Enable,
    // 10mins): a time typed goes out, the code of the channel left alone as
    // held (187). "Synchronously Modify Release Time Type": the type picked
    // on one row goes to the others; a row of the other type takes its time
    // as that pick there gives it (187, no step, under Second: the first
    // step's 5 s), shown and sent
    // alike. Over an enabled channel 2 of code 200: its editors opened and
    // left, it goes as read; a type picked, what it then shows goes.
    void autoRelease_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("hands");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("record");
        const QByteArray code187 = hex("0cf8030100011ebbb6");
        QTest::newRow("time typed") << code187 << QStringList{"set 0 4 45", "open 1"}
                                    << QStringList{"1|Ch1|Enable|Second|45", "2|Ch2|Disable|Minute|187",
                                                   "3|Ch3|Enable|Minute|10mins"}
                                    << "0d030100012dbbb6";
        QTest::newRow("time type copied") << code187 << QStringList{"sync 1", "set 2 3 Second", "open 0"}
                                          << QStringList{"1|Ch1|Enable|Second|30", "2|Ch2|Disable|Second|5",
                                                         "3|Ch3|Enable|Second|10"}
                                          << "0d030100011e050a";
        const QByteArray code200 = hex("0cf8030101011ec8b6");
        QTest::newRow("200, its row opened and left, another typed")
            << code200 << QStringList{"open 1", "open 0", "set 0 4 45", "open 2"}
            << QStringList{"1|Ch1|Enable|Second|45", "2|Ch2|Enable|Minute|200", "3|Ch3|Enable|Minute|10mins"}
            << "0d030101012dc8b6";
        QTest::newRow("200, 5mins picked") << code200 << QStringList{"set 1 4 5mins", "open 0"}
                                           << QStringList{"1|Ch1|Enable|Second|30", "2|Ch2|Enable|Minute|5mins",
                                                          "3|Ch3|Enable|Minute|10mins"}
                                           << "0d030101011eb5b6";
        QTest::newRow("200, Second picked") << code200 << QStringList{"set 1 3 Second", "open 0"}
                                            << QStringList{"1|Ch1|Enable|Second|30", "2|Ch2|Enable|Second|5",
                                                           "3|Ch3|Enable|Minute|10mins"}
                                            << "0d030101011e05b6";
        QTest::newRow("200, Second picked and 90 typed")
            << code200 << QStringList{"set 1 3 Second", "set 1 4 90", "open 0"}
            << QStringList{"1|Ch1|Enable|Second|30", "2|Ch2|Enable|Second|90", "3|Ch3|Enable|Minute|10mins"}
            << "0d030101011e5ab6";
    }

    void autoRelease()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, hands);
        QFETCH(QStringList, shown);
        QFETCH(QString, record);
        dimmer(424, "Kez V4.10");
        device->setResponder(0x2024, [reply](const QByteArray &d) { const QByteArray r = body(d);
            return r.at(0) == 0x0C ? reply : hex("0df8");
        });
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 424);
        QVERIFY(page);
        ChannelAutoReleaseDlg dialog(page.get());
        dialog.loadHeader();
        QVERIFY(waitIdle(&dialog));
        MultiListCtrl *table = dialog.channelTable();
        QCOMPARE(table->QTableWidget::rowCount(), 3);
        QCOMPARE(row(table, 1).mid(3), (QStringList{"Minute", QString::number(uchar(reply.at(7)))}));
        act(dialog, hands);
        for (int r = 0; r < 3; ++r) {
            if (r != table->editingRow())
                QCOMPARE(row(table, r).join(QLatin1Char('|')), shown.at(r));
        }
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0x2024).last(), hex(record.toLatin1()));
    }

    // A comment that does not come is a failed read of the whole setting: no
    // rows of some channels, and no save of a record that names only them.
    void autoReleaseAfterFailedCommentRead()
    {
        dimmer(424, "Kez V4.10");
        device->setResponder(0x2024, [](const QByteArray &d) {
            return body(d).at(0) == 0x0C ? hex("0cf808") + QByteArray(8, char(1)) + QByteArray(8, char(30))
                                          : hex("0df8");
        });
        // Channel 5's comment is answered for another channel: never its own.
        device->setResponder(0xF00E, [](const QByteArray &d) { const QByteArray r = body(d);
            return (r.at(0) == 5 ? hex("06") : r.left(1)) + stored("Ch");
        });
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 424);
        QVERIFY(page);
        ChannelAutoReleaseDlg dialog(page.get());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.loadHeader();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Get 5th Channel Comment (Time Out)!"});
        QCOMPARE(dialog.channelTable()->QTableWidget::rowCount(), 0);
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said).mid(1), QStringList{notRead});
        QCOMPARE(BusPeer::contents(*device, 0x2024), QList<QByteArray>{hex("0c")});
    }

    // The time codes as the device keeps them, both ways.
    void autoReleaseCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("saved");
        QTest::newRow("0 s") << 0 << "Second" << "0" << 0;
        QTest::newRow("180 s") << 180 << "Second" << "180" << 180;
        QTest::newRow("5 min") << 181 << "Minute" << "5mins" << 181;
        QTest::newRow("10 min") << 182 << "Minute" << "10mins" << 182;
        QTest::newRow("15 min") << 183 << "Minute" << "15mins" << 183;
        QTest::newRow("30 min") << 184 << "Minute" << "30mins" << 184;
        QTest::newRow("45 min") << 185 << "Minute" << "45mins" << 185;
        QTest::newRow("60 min") << 186 << "Minute" << "60mins" << 186;
        QTest::newRow("187 is said as read") << 187 << "Minute" << "187" << 187;
        QTest::newRow("255 is said as read") << 255 << "Minute" << "255" << 255;
    }

    void autoReleaseCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, type);
        QFETCH(QString, time);
        QFETCH(int, saved);
        const auto texts = ChannelAutoReleaseDlg::timeTexts(code);
        QCOMPARE(texts.first, type);
        QCOMPARE(texts.second, time);
        QCOMPARE(ChannelAutoReleaseDlg::timeCode(type, time), saved);
        // A seconds text that is no number is 0; a minute type keeps its step.
        QCOMPARE(ChannelAutoReleaseDlg::timeCode(QStringLiteral("Second"), QStringLiteral("x")), 0);
        QCOMPARE(ChannelAutoReleaseDlg::timeCode(QStringLiteral("Minute"), QStringLiteral("30")), 181);
    }

    // The homepage and a room are two places. CH1 of a dimmer that offers
    // the homepage, with the app editor's room light 5001 (Lounge, its icons
    // and brightness) and its homepage tile 4001, or one of them: a room
    // light picked onto the homepage beside the tile is refused naming the
    // tile; the room shown is the room light's; a room picked moves the room
    // light alone, or makes one where the channel has only its tile.
    void homepageAndRoomTwoPlaces_data() { HomepagePlaces::addCases(homepagePlaces); }

    void homepageAndRoomTwoPlaces()
    {
        const HomepagePlaces::Case c = HomepagePlaces::fetchCase();
        QVERIFY(noLightsThreeRooms());
        QVERIFY(HomepagePlaces::seed(homepagePlaces, c.tile, c.roomLight));
        const QString all = HomepagePlaces::lightRows();
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        {
            ChannelCommentDlg dialog(page.get());
            dialog.loadChannels();
            MultiListCtrl *table = dialog.channelTable();
            QCOMPARE(table->QTableWidget::item(0, 2)->text(), c.shown);
            QSignalSpy told(&dialog, &MyDialog::signalsMessage);
            userSets(table, 0, 2, c.picked);
            dialog.saveButton()->click();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(messages(told), QStringList{c.said});
            QCOMPARE(device->requestCount(0xF010), 0);
            QCOMPARE(PageFixture::sqliteRows(all), c.after);
        }
        ChannelCommentDlg again(page.get());
        again.loadChannels();
        QCOMPARE(again.channelTable()->QTableWidget::item(0, 2)->text(), c.shownAfter);
    }

    // There and back in the comment dialog: CH1's light in the Lounge (row
    // 1001 as the app editor left it) picked onto the homepage and saved,
    // then the Lounge picked and saved in a dialog opened anew, is the same
    // row in the Lounge again with every column it had; it has left the
    // homepage, so CH2 finds room there even with 11 more lights on it.
    void homepageAndBack_data()
    {
        QTest::addColumn<int>("others");   // homepage lights of device 1/9
        QTest::newRow("alone") << 0;
        QTest::newRow("homepage full after") << 11;
    }

    void homepageAndBack()
    {
        QFETCH(int, others);
        QVERIFY(noLightsThreeRooms());
        QVERIFY(HomepagePlaces::seedThereAndBack(1, 5, others));
        const QString rows = HomepagePlaces::thereAndBackRows();
        const QString homepageCount = HomepagePlaces::homepageCount();
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        const auto pickAndSave = [&page](int row, const QString &room) {
            ChannelCommentDlg dialog(page.get());
            dialog.loadChannels();
            QSignalSpy told(&dialog, &MyDialog::signalsMessage);
            userSets(dialog.channelTable(), row, 2, room);
            dialog.saveButton()->click();
            return waitIdle(&dialog) ? messages(told) : QStringList{"busy"};
        };
        QCOMPARE(pickAndSave(0, QStringLiteral("Home")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), HomepagePlaces::lampIn(1, 0));
        QCOMPARE(pickAndSave(0, QStringLiteral("Lounge")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), HomepagePlaces::lampIn(1, 5));
        QCOMPARE(PageFixture::sqliteRows(homepageCount), QString::number(others));
        QCOMPARE(pickAndSave(1, QStringLiteral("Home")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(homepageCount), QString::number(others + 1));
        QCOMPARE(PageFixture::sqliteRows(rows).section(QLatin1Char('\n'), 0, 0), HomepagePlaces::lampIn(1, 5));
    }

    // The light the comment dialog put on the homepage, the project saved
    // and opened again (its rows renumbered): the Lounge picked takes that
    // same row back with the app editor's columns, and adds none.
    void homepageAndBackThroughTheProjectFile()
    {
        QVERIFY(noLightsThreeRooms());
        QVERIFY(HomepagePlaces::seedThereAndBack(1, 5, 0));
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        const auto pickAndSave = [&page](const QString &room) {
            ChannelCommentDlg dialog(page.get());
            dialog.loadChannels();
            QSignalSpy told(&dialog, &MyDialog::signalsMessage);
            userSets(dialog.channelTable(), 0, 2, room);
            dialog.saveButton()->click();
            return waitIdle(&dialog) ? messages(told) : QStringList{"busy"};
        };
        QCOMPARE(pickAndSave(QStringLiteral("Home")), QStringList{"Success!"});
        QVERIFY(HomepagePlaces::saveAndOpenProject());
        const QString rows = HomepagePlaces::rowsWithoutIds();
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("5001|Lamp|1|light_on_7|light_off_7|77|0"));
        QCOMPARE(pickAndSave(QStringLiteral("Lounge")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), QStringLiteral("5001|Lamp|1|light_on_7|light_off_7|77|5"));
    }

    // The homepage holds 12 lights of the whole project; what a Save leaves
    // there counts (a tile it keeps among them), and only a Save that adds
    // one past the limit is refused, however many stand.
    void homepageLimit_data()
    {
        QTest::addColumn<int>("others");   // homepage lights of device 1/9
        QTest::addColumn<bool>("tile");    // CH1's tile beside its room light in Lounge
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("column");   // "room" or "comment"
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("homepage");   // homepage lights after
        QTest::newRow("a thirteenth") << 12 << false << 0 << "room" << "Home" << false << 12;
        QTest::newRow("eleven and this dimmer's tile, CH2 picked")
            << 11 << true << 1 << "room" << "Home" << false << 12;
        QTest::newRow("eleven, CH2 picked") << 11 << false << 1 << "room" << "Home" << true << 12;
        QTest::newRow("thirteen standing, a room picked") << 13 << false << 0 << "room" << "Hall" << true << 13;
        QTest::newRow("thirteen standing, a comment typed") << 13 << false << 0 << "comment" << "Desk" << true << 13;
        QTest::newRow("thirteen standing, one more") << 13 << false << 0 << "room" << "Home" << false << 13;
    }

    void homepageLimit()
    {
        QFETCH(int, others);
        QFETCH(bool, tile);
        QFETCH(int, row);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(bool, saved);
        QFETCH(int, homepage);
        QVERIFY(noLightsThreeRooms());
        for (int i = 1; i <= others; ++i)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,"
                                                        "channel,rgb,room_id) values(?,1,9,?,0,0)"),
                                         {i, i}));
        if (tile)
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light(light_id,light_remark,subnet_id,device_id,channel,rgb,room_id) "
                "values(41,'Tile',1,2,1,0,0),(51,'Lamp',1,2,1,0,5)")));
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelCommentDlg dialog(page.get());
        dialog.loadChannels();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        userSets(dialog.channelTable(), row, column == QLatin1String("room") ? 2 : 1, value);
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{saved ? QStringLiteral("Success!")
                                                   : QStringLiteral("The number of lights in the homepage "
                                                                    "exceeds the limit(12)!")});
        QCOMPARE(device->requestCount(0xF010), saved && column == QLatin1String("comment") ? 1 : 0);
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_light where room_id=0")),
                 QString::number(homepage));
    }

    // The limit is counted in the Save's job, on what the Saves before it
    // left: with 11 homepage lights standing, the fan page of device 1/3 in
    // another window saves the homepage for its CH1, its comment write
    // answered late; this dialog's Save of the homepage meanwhile waits
    // behind that one and counts the light it left: one "Success!", one
    // refused with nothing sent, 12 lights.
    void homepageLimitCountedAfterAnotherWindowsSave()
    {
        QVERIFY(noLightsThreeRooms());
        for (int i = 1; i <= 11; ++i)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,light_remark,subnet_id,"
                                                        "device_id,channel,icon_name_of_light_on,rgb,room_id) "
                                                        "values(?,?,1,9,?,'light_01_on',0,0)"),
                                         {i, QStringLiteral("Light %1").arg(i), i}));
        device->answerAlsoAs({{1, 3}});
        device->setReply(0x000E, QByteArray("Fan"));
        device->setReply(0xF003, hex("0102030405060708"));
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        ChannelCommentDlg dialog(page.get());
        dialog.loadChannels();
        GeneralTemplate64 fans;
        fans.setDeviceContext(1, 3, 32953, QStringLiteral("1-3-Fan"), QStringLiteral("Fan"), QString());
        fans.show();
        fans.refresh();
        QVERIFY(waitIdle(&fans));
        MultiListCtrl *fanTable = fans.comments()->table();
        QCOMPARE(fanTable->rowCount(), 4);
        fans.comments()->channelCommentTableWidgetItemClicked(fanTable->item(0, 1));
        auto *fanRoom = qobject_cast<QComboBox *>(fanTable->cellWidget(0, 2));
        QVERIFY(fanRoom);
        PageFixture::pick(fanRoom, fanRoom->findText(QStringLiteral("Home")));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(fanTable->cellWidget(0, 1)), QStringLiteral("Ceiling"));
        // The fan page's comment write is answered only once the dialog's
        // Save has been asked for.
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 24 && uchar(request.at(21)) == 0xF0 && uchar(request.at(22)) == 0x10
                   && uchar(request.at(24)) == 3;
        });
        device->clearRequests();
        QSignalSpy fanSaid(&fans, &MyDialog::signalsMessage);
        QSignalSpy dialogSaid(&dialog, &MyDialog::signalsMessage);
        PageFixture::button(&fans, QStringLiteral("Channel Comment"))->click();
        QTRY_COMPARE(device->heldCount(), 1);
        userSets(dialog.channelTable(), 0, 2, QStringLiteral("Home"));
        dialog.saveButton()->click();
        QTest::qWait(300);
        QVERIFY(dialog.isThreadRunning());
        QCOMPARE(device->requestCount(0xF010), 1);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&fans));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(fanSaid), QStringList{"Success!"});
        QCOMPARE(messages(dialogSaid),
                 QStringList{"The number of lights in the homepage exceeds the limit(12)!"});
        // The dialog's device was sent nothing.
        QCOMPARE(device->requestCount(0xF010), 1);
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_light where room_id=0")),
                 QStringLiteral("12"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select light_remark from tbl_project_light where room_id=0 "
                                                        "and device_id=3")),
                 QStringLiteral("Ceiling"));
    }

    void patch()
    {
        auto page = readPatchPage();
        QVERIFY(page);
        ChannelPatchDlg dialog(page.get());
        dialog.loadHeader();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(dialog.isPatchRead());
        QCOMPARE(BusPeer::contents(*device, 0xF059).first(), hex("0100"));
        QCOMPARE(dialog.channelTable()->QTableWidget::rowCount(), 512);
        dialog.firstField()->setText(QStringLiteral("65"));
        dialog.lastField()->setText(QStringLiteral("128"));
        dialog.confirmButton()->click();
        MultiListCtrl *table = dialog.channelTable();
        QCOMPARE(table->QTableWidget::rowCount(), 64);
        QCOMPARE(row(table, 0), (QStringList{"65", "2"}));
        userSets(table, 1, 1, QStringLiteral("48"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QByteArray block1 = hex("01") + QByteArray(64, char(2));
        block1[2] = char(48);
        QCOMPARE(BusPeer::contents(*device, 0xF05B), QList<QByteArray>{block1});
        // Initialize: dimmers 1 to 48 on channels 1 to 48, all others none.
        device->clearRequests();
        dialog.initializeButton()->click();
        QVERIFY(waitIdle(&dialog));
        const QList<QByteArray> sent = BusPeer::contents(*device, 0xF05B);
        QCOMPARE(sent.size(), 8);
        QCOMPARE(sent.at(0), hex("00"
                                 "0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20"
                                 "2122232425262728292a2b2c2d2e2f30")
                                 + QByteArray(16, '\0'));
        QCOMPARE(sent.at(7), hex("07") + QByteArray(64, '\0'));
        QCOMPARE(device->requestCount(0xF059), 8);
    }

    // A Save sends every edit the table shows, whatever range is typed: the
    // blocks of the range and the block of each edit. A range typed
    // backwards sends nothing and says so, and the edit waits for a Save
    // over a range that names dimmers.
    void patchSaveSendsEveryEdit_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("laterBlocks");
        QTest::addColumn<QString>("laterMessage");
        QTest::newRow("edit outside the typed range")
            << "100" << "200" << QList<int>{0, 1, 2, 3} << "Success!" << QList<int>()
            << "The data has not been changed!";
        QTest::newRow("range typed backwards")
            << "300" << "200" << QList<int>() << "The First Dimmer NO Should Be Less Than The Ending Dimmer NO."
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << "Success!";
    }

    void patchSaveSendsEveryEdit()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, blocks);
        QFETCH(QString, message);
        QFETCH(QList<int>, laterBlocks);
        QFETCH(QString, laterMessage);
        auto page = readPatchPage();
        QVERIFY(page);
        ChannelPatchDlg dialog(page.get());
        dialog.loadHeader();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(dialog.isPatchRead());
        MultiListCtrl *table = dialog.channelTable();
        QCOMPARE(table->QTableWidget::rowCount(), 512);
        const auto typeRange = [&dialog](const QString &first, const QString &last) {
            for (auto pair : {qMakePair(dialog.firstField(), first), qMakePair(dialog.lastField(), last)}) {
                pair.first->selectAll();
                QTest::keyClicks(pair.first, pair.second);
                QTest::keyClick(pair.first, Qt::Key_Return);
            }
        };
        // The range typed, no Confirm; dimmer 6 set to channel 9 and Return.
        typeRange(from, to);
        userSets(table, 5, 1, QStringLiteral("9"));
        QTest::keyClick(table->cellWidget(5, 1), Qt::Key_Return);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        device->clearRequests();
        const auto sentBlocks = [](const QList<int> &numbers) {
            QList<QByteArray> sent;
            for (int b : numbers) {
                QByteArray block = hex("00") + QByteArray(64, char(b + 1));
                block[0] = char(b);
                if (b == 0)
                    block[6] = char(9);
                sent << block;
            }
            return sent;
        };
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0xF05B), sentBlocks(blocks));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(row(table, 5), (QStringList{"6", "9"}));
        // A later Save over every dimmer: what was not sent goes now, what
        // was is not sent again.
        said.clear();
        device->clearRequests();
        typeRange(QStringLiteral("1"), QStringLiteral("512"));
        dialog.saveButton()->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0xF05B), sentBlocks(laterBlocks));
        QCOMPARE(messages(said), QStringList{laterMessage});
        QCOMPARE(row(table, 5), (QStringList{"6", "9"}));
    }

    // A block answered for another block is a failed read of the patch:
    // no dimmer shows, those of the blocks read before it neither, and
    // nothing can be saved or initialized.
    void patchReadForAnotherBlockIsRefused_data()
    {
        QTest::addColumn<int>("wrongBlock");
        QTest::newRow("first block") << 0;
        QTest::newRow("fourth block") << 3;
    }

    void patchReadForAnotherBlockIsRefused()
    {
        QFETCH(int, wrongBlock);
        device->setResponder(0xF059, [wrongBlock](const QByteArray &d) {
            const QByteArray r = body(d);
            const char block = r.at(1) == wrongBlock ? char(5) : r.at(1);
            return QByteArray(1, block) + QByteArray(64, char(r.at(1) + 1));
        });
        auto page = readPage(QStringLiteral("ChannelTemplate1"), 600);
        QVERIFY(page);
        ChannelPatchDlg dialog(page.get());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.loadHeader();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Get Patch Information!"});
        QCOMPARE(dialog.channelTable()->QTableWidget::rowCount(), 0);
        dialog.saveButton()->click();
        dialog.initializeButton()->click();
        QCOMPARE(messages(said).mid(1), (QStringList{notRead, notRead}));
        QCOMPARE(device->requestCount(0xF05B), 0);
    }

    // Channels 1 to 7 keep the limits read for them.
    void channel8Limit()
    {
        dimmer(7098, "Kez V1.00");
        device->setResponder(0xF016, [](const QByteArray &d) { const QByteArray r = body(d);
            return r.left(1) + (r.at(0) == 0 ? hex("0a0b0c0d0e0f1011") : hex("5051525354555657"));
        });
        Channel8LimitDlg dialog;
        dialog.setDeviceContext(1, 2, 7098, QStringLiteral("1-2-Dimmer"), QString(), QString());
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.fromField()->text(), QStringLiteral("17"));
        QCOMPARE(dialog.toField()->text(), QStringLiteral("87"));
        // Typed by the user: a field only set by the read goes back as read.
        dialog.toField()->selectAll();
        QTest::keyClicks(dialog.toField(), QStringLiteral("150"));
        QCOMPARE(dialog.toField()->text(), QStringLiteral("100"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contents(*device, 0xF018),
                 (QList<QByteArray>{hex("000a0b0c0d0e0f1011"), hex("0150515253545556") + hex("64")}));
    }

    // The relay module's lamps are its channels 71 to 78.
    void relayLamps_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<int>>("channels");
        QTest::newRow("three channels only") << hex("0300642d") << QList<int>{};
        QByteArray eighty(81, char(0));
        eighty[0] = char(80);
        eighty[71] = char(100);
        QTest::newRow("eighty channels") << eighty << QList<int>{71, 72, 73, 74, 75, 76, 77, 78};
    }

    void relayLamps()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<int>, channels);
        device->setReply(0x0033, reply);
        ChannelTestDlg dialog;
        dialog.setDeviceContext(1, 2, 33102, QStringLiteral("1-2-Relay"), QString(), QString());
        dialog.loadSettings();
        QVERIFY(waitIdle(&dialog));
        QList<int> found;
        for (const ChannelTestDlg::Lamp &lamp : dialog.lamps())
            found << lamp.channel;
        QCOMPARE(found, channels);
        if (!channels.isEmpty())
            QCOMPARE(dialog.lamps().at(0).level, 100);
    }

    // The load test: never a zero interval, its packets, and the lamps that
    // follow the device's reports.
    void loadTest()
    {
        device->setReply(0x0033, hex("0300642d"));
        device->setReply(0xF065, QByteArray());
        Channel8LimitDlg owner;
        ChannelTestDlg dialog(&owner);
        dialog.setDeviceContext(1, 2, 7099, QStringLiteral("1-2-Dimmer"), QString(), QString());
        writeIniSetting(QStringLiteral("relay_test"), QStringLiteral("interval"), QStringLiteral("0"));
        writeIniSetting(QStringLiteral("relay_test"), QStringLiteral("channel_no"), QStringLiteral("3"));
        dialog.loadSettings();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.lamps().size(), 3);
        QCOMPARE(dialog.lampWidget()->count(), 3);
        QCOMPARE(dialog.lampWidget()->item(1)->text(), QStringLiteral("Ch2"));
        QCOMPARE(dialog.lamps().at(1).level, 100);
        // Each lamp says in words what its picture shows.
        const auto described = [&dialog] {
            QStringList out;
            for (int i = 0; i < dialog.lampWidget()->count(); ++i)
                out << dialog.lampWidget()->item(i)->data(Qt::AccessibleDescriptionRole).toString();
            return out;
        };
        QCOMPARE(described(), (QStringList{"Lamp off", "Lamp on", "Lamp on"}));
        dialog.intervalField()->setText(QStringLiteral("75"));
        QCOMPARE(dialog.intervalField()->text(), QStringLiteral("60"));
        dialog.intervalField()->setText(QStringLiteral("0"));
        QCOMPARE(dialog.intervalMs(), 2000);
        dialog.pushButtonStartTest_clicked();
        QVERIFY(waitIdle(&dialog));
        QTRY_VERIFY(dialog.testTimer()->isActive());
        QCOMPARE(dialog.testTimer()->interval(), 2000);
        dialog.loadTest();
        QVERIFY(BusPeer::settle(*device));
        QCOMPARE(BusPeer::contents(*device, 0x0031), (QList<QByteArray>{hex("03640000"), hex("03000000")}));
        dialog.pushButtonTurnOff_clicked();
        QVERIFY(!dialog.testTimer()->isActive());
        // A status report turns lamp 3 on and shows it as the tested channel.
        QVERIFY(BusPeer::deliver(0xEFFA, hex("080000640000000000")));
        QTRY_COMPARE(dialog.lamps().at(2).level, 100);
        QCOMPARE(dialog.onOffLabel()->text(), QStringLiteral("(ON)"));
        QCOMPARE(described(), (QStringList{"Lamp off", "Lamp off", "Lamp on"}));
        // A refused switch changes nothing.
        QVERIFY(BusPeer::deliver(0x0032, hex("03f500")));
        QCOMPARE(dialog.lamps().at(2).level, 100);
        QVERIFY(BusPeer::deliver(0x0032, hex("03f800")));
        QTRY_COMPARE(dialog.lamps().at(2).level, 0);
        QCOMPARE(described(), (QStringList{"Lamp off", "Lamp off", "Lamp off"}));
        QVERIFY(!dialog.lampWidget()->item(0)->icon().pixmap(100, 100).isNull());
        dialog.resize(900, 600);
        QVERIFY(dialog.grab().save(TestEnv::screenshotPath(QStringLiteral("channeltestdlg.png"))));
        dialog.close();
        QString stored;
        readIniSetting(QStringLiteral("relay_test"), QStringLiteral("interval"), stored);
        QCOMPARE(stored, QStringLiteral("0"));
    }

    // A channel's comment goes back only once the dialog read it from the
    // device: not before, nor after a re-read that failed (which shows
    // nothing of it). Turn Off needs no read: the typed channel goes off.
    void loadTestCommentNeedsItsRead()
    {
        device->setReply(0x0033, hex("0300642d"));
        Channel8LimitDlg owner;
        ChannelTestDlg dialog(&owner);
        dialog.setDeviceContext(1, 2, 7099, QStringLiteral("1-2-Dimmer"), QString(), QString());
        dialog.show();
        dialog.loadSettings();
        QVERIFY(waitIdle(&dialog));
        const QString address = QStringLiteral("Please Input Device Address And Channel NO");
        QPushButton *read = PageFixture::button(&dialog, address, QStringLiteral("Read Channel Comment"));
        QPushButton *modify = PageFixture::button(&dialog, address, QStringLiteral("Modify Channel Comment"));
        QPushButton *turnOff = PageFixture::button(&dialog, address, QStringLiteral("Turn Off"));
        QVERIFY(read && modify && turnOff);
        const auto modifyWith = [&](const QString &text) {
            PageFixture::typeInto(dialog.commentField(), text);
            device->clearRequests();
            modify->click();
            return waitIdle(&dialog);
        };
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Channel 9 has no lamp: its comment was never read.
        PageFixture::stepTo(dialog.channelBox(), 9);
        QVERIFY(modifyWith(QStringLiteral("Porch")));
        QCOMPARE(BusPeer::contents(*device, 0xF010), QList<QByteArray>{});
        QCOMPARE(messages(said), QStringList{notRead});
        read->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.commentField()->text(), QStringLiteral("Ch9"));
        QVERIFY(modifyWith(QStringLiteral("Porch")));
        QCOMPARE(BusPeer::contents(*device, 0xF010),
                 QList<QByteArray>{hex("09") + QByteArray("Porch") + QByteArray(15, '\0')});
        // Answered only from another device: the read failed.
        device->setReplySource(0xF00E, 1, 3);
        said.clear();
        read->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Get Channel NO.9 Comment (Time Out)!"});
        QCOMPARE(dialog.commentField()->text(), QString());
        said.clear();
        QVERIFY(modifyWith(QStringLiteral("Porch")));
        QCOMPARE(BusPeer::contents(*device, 0xF010), QList<QByteArray>{});
        QCOMPARE(messages(said), QStringList{notRead});
        // Lamp 2's comment came with the lamp list.
        PageFixture::stepTo(dialog.channelBox(), 2);
        QVERIFY(modifyWith(QStringLiteral("Hall")));
        QCOMPARE(BusPeer::contents(*device, 0xF010),
                 QList<QByteArray>{hex("02") + QByteArray("Hall") + QByteArray(16, '\0')});
        // Typed past its 20 bytes, the comment stops within them.
        const QString e(QChar(0xE9));
        QVERIFY(modifyWith(e.repeated(15)));
        QCOMPARE(dialog.commentField()->text(), e.repeated(10));
        QCOMPARE(BusPeer::contents(*device, 0xF010), QList<QByteArray>{hex("02") + e.repeated(10).toUtf8()});
        // A lamp list that failed leaves no comment read, and Turn Off works.
        device->setBehaviour(0x0033, B::Silent);
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(dialog.lamps().isEmpty());
        said.clear();
        QVERIFY(modifyWith(QStringLiteral("Hall")));
        QCOMPARE(BusPeer::contents(*device, 0xF010), QList<QByteArray>{});
        QCOMPARE(messages(said), QStringList{notRead});
        turnOff->click();
        QVERIFY(BusPeer::settle(*device));
        QCOMPARE(BusPeer::contents(*device, 0x0031), QList<QByteArray>{hex("02000000")});
    }

    // The lamp list whose second comment does not come shows no lamp, lamp
    // 1 neither, and lamp 1's comment counts as not read.
    void loadTestLampListStopsPartWay()
    {
        device->setReply(0x0033, hex("0300642d"));
        device->setSilentWhen(0xF00E, [](const QByteArray &content) { return content == hex("02"); });
        Channel8LimitDlg owner;
        ChannelTestDlg dialog(&owner);
        dialog.setDeviceContext(1, 2, 7099, QStringLiteral("1-2-Dimmer"), QString(), QString());
        dialog.show();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.loadSettings();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Get Channel NO.2 Comment (Time Out)!"});
        QVERIFY(dialog.lamps().isEmpty());
        QCOMPARE(dialog.lampWidget()->count(), 0);
        const QString address = QStringLiteral("Please Input Device Address And Channel NO");
        QPushButton *modify = PageFixture::button(&dialog, address, QStringLiteral("Modify Channel Comment"));
        QVERIFY(modify);
        PageFixture::stepTo(dialog.channelBox(), 1);
        PageFixture::typeInto(dialog.commentField(), QStringLiteral("Hall"));
        device->clearRequests();
        said.clear();
        modify->click();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(BusPeer::contents(*device, 0xF010), QList<QByteArray>{});
    }

    // The load test's status is a whole sentence in the translation, the
    // state's word included.
    void loadTestStatusTranslated()
    {
        struct Spanish : QTranslator
        {
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                static const QHash<QString, QString> sentences{
                    {"The load test has been started(subnet id:%1,device id:%2,channel no:%3).",
                     "La prueba de carga ha comenzado(subred:%1,dispositivo:%2,canal:%3)."},
                    {"The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).",
                     "La prueba de carga se ha detenido(subred:%1,dispositivo:%2,canal:%3)."},
                    {"The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).",
                     "La prueba de carga se ha apagado(subred:%1,dispositivo:%2,canal:%3)."}};
                return qstrcmp(context, "ChannelTestDlg") == 0 ? sentences.value(QString::fromUtf8(text)) : QString();
            }
        } spanish;
        device->setReply(0x0033, hex("0300642d"));
        device->setReply(0xF065, QByteArray());
        QCoreApplication::installTranslator(&spanish);
        Channel8LimitDlg owner;
        ChannelTestDlg dialog(&owner);
        dialog.setDeviceContext(1, 2, 7099, QStringLiteral("1-2-Dimmer"), QString(), QString());
        dialog.channelBox()->setValue(3);
        QStringList shown;
        dialog.pushButtonStartTest_clicked();
        shown << dialog.statusLabel()->text();
        const bool idle = waitIdle(&dialog);
        dialog.pushButtonStopTest_clicked();
        shown << dialog.statusLabel()->text();
        dialog.pushButtonTurnOff_clicked();
        shown << dialog.statusLabel()->text();
        QCoreApplication::removeTranslator(&spanish);
        QVERIFY(idle);
        QCOMPARE(shown, (QStringList{"La prueba de carga ha comenzado(subred:1,dispositivo:2,canal:3).",
                                     "La prueba de carga se ha detenido(subred:1,dispositivo:2,canal:3).",
                                     "La prueba de carga se ha apagado(subred:1,dispositivo:2,canal:3)."}));
    }

    // Every type whose tab set names a channel page gets the real page.
    void channelTabsOpenAsRealPages()
    {
        registerKnownPages();
        QMap<QString, QList<int>> types;
        for (const ExpectedTabSets::Set &set : ExpectedTabSets::all()) {
            for (const ExpectedTabSets::Tab &tab : set.tabs) {
                const QString name = QString::fromLatin1(tab.pageClass);
                if (!name.startsWith(QLatin1String("ChannelTemplate")))
                    continue;
                types[name] << set.type;
                std::unique_ptr<MyDialog> page(PageRegistry::create(name, nullptr));
                QVERIFY2(qobject_cast<ChannelPage *>(page.get()), qPrintable(name));
                QCOMPARE(page->objectName(), name);
            }
        }
        QCOMPARE(types.value(QStringLiteral("ChannelTemplate0")),
                 (QList<int>{424, 426, 428, 440, 7098, 7099, 32811, 32813}));
        QCOMPARE(types.value(QStringLiteral("ChannelTemplate1")).size(), 10);
        QCOMPARE(types.value(QStringLiteral("ChannelTemplate2")), QList<int>{33102});
    }

    void screenshots()
    {
        auto page = readPage(QStringLiteral("ChannelTemplate0"), 7099);
        QVERIFY(page);
        page->resize(1200, 500);
        QVERIFY(page->grab().save(TestEnv::screenshotPath(QStringLiteral("channeltemplate0.png"))));
        ChannelLoadTypeDlg dialog(page.get());
        dialog.loadChannels();
        dialog.resize(800, 500);
        QVERIFY(dialog.grab().save(TestEnv::screenshotPath(QStringLiteral("channelloadtypedlg.png"))));
    }
};

QTEST_MAIN(TestChannelPages)
#include "tst_channelpages.moc"
