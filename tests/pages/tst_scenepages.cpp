// The scene pages and their dialogs against the simulated device: the reads
// of relay, dimmer and DMX modules with their byte examples, the range rules,
// the DMX controller's project rows, the setup, resume and comment saves
// written out byte by byte, and the Zigbee gateway's scene page over the bus
// and over raw gateway frames.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cellkeys.h"
#include "commentdialogs.h"
#include "cppsqlite3db.h"
#include "crc16.h"
#include "gatewaylists.h"
#include "globals.h"
#include "multilistctrl.h"
#include "placeholderpage.h"
#include "savingprobe.h"
#include "pagefixture.h"
#include "sceneresumedlg.h"
#include "scenesetupdlg.h"
#include "scenetemplates.h"
#include "settings.h"
#include "simdevice.h"
#include "tabsprobe.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"
#include "zigbeescenepage.h"
#include "zigbeescenesetupdlg.h"
#include "zigbeewires.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUdpSocket>
#include <QTimer>
#include <QScopeGuard>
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

QByteArray stored(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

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

QString cellOf(const QTableWidget *table, int r, int c)
{
    const QTableWidgetItem *item = table->item(r, c);
    return item ? item->text() : QString();
}

QList<QStringList> rows(const QTableWidget *table)
{
    QList<QStringList> all;
    for (int r = 0; r < table->rowCount(); ++r)
        all << row(table, r);
    return all;
}

QStringList sqlRows(const QString &sql)
{
    QStringList out;
    QSqlQuery query = workDatabase.execQuery(sql);
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

void click(QTableWidget *table, int r, int c = 0)
{
    emit table->itemClicked(table->item(r, c));
}

// Picks an item in the open combo editor of a cell, as the user does.
void choose(QTableWidget *table, int r, int c, int index)
{
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(r, c));
    QVERIFY(combo);
    PageFixture::pick(combo, index);
    emit combo->activated(index);
}


// Types into the open line editor of a cell, as the user does.
void typeInto(QTableWidget *table, int r, int c, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(r, c));
    QVERIFY(edit);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Types a time into the fields of the open time editor of a cell, one
// number per field, as the user does (seconds first).
void typeTime(QTableWidget *table, int r, int c, const QString &time)
{
    QWidget *editor = table->cellWidget(r, c);
    QVERIFY(editor);
    const QStringList numbers = time.split(QLatin1Char(':'));
    const QList<QSpinBox *> fields = editor->findChildren<QSpinBox *>();
    QVERIFY(fields.size() >= numbers.size());
    for (int i = numbers.size() - 1; i >= 0; --i) {
        fields.at(i)->selectAll();
        QTest::keyClicks(fields.at(i), numbers.at(i));
    }
}

} // namespace

class TestScenePages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // A module with four channels in two areas (channel 4 in none). Scene s
    // runs s x 75 seconds; its values are 100, 0, 37 and 50.
    void module(quint16 type)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, type, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setReply(0x0004, hex("000000000201010200"));
        device->setResponder(0xF00A, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(1) + stored(r.at(0) == 1 ? "Hall" : "");
        });
        device->setResponder(0xF024, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + stored(r.at(1) == 2 ? "" : "Scene" + QByteArray::number(r.at(1)));
        });
        device->setResponder(0x0000, [](const QByteArray &d) {
            const QByteArray r = body(d);
            const int seconds = r.at(1) * 75;
            return r.left(2) + QByteArray(1, char(seconds >> 8)) + QByteArray(1, char(seconds)) + hex("64002532");
        });
        device->setResponder(0xF00E, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(1) + stored("Ch" + QByteArray::number(r.at(0)));
        });
        for (quint16 write : {0x0008, 0xF074, 0xF076})
            device->setReply(write, hex("f8"));
    }

    template <class Page>
    std::unique_ptr<Page> readPage(int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Module"), QStringLiteral("MD"), QString());
        page->show();
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // The setup dialog of area 1 over the page's tables, scene 1 (and
    // channelRow) picked.
    template <class Page>
    static void placeSetup(SceneSetupDlg &dialog, Page &page, int type, int channelRow = 0)
    {
        dialog.setDeviceContext(1, 2, type, page.info, page.model, QString());
        dialog.pageSceneTable = page.sceneTable;
        dialog.pageChannelTable = page.channelTable;
        dialog.areaNo = 1;
        dialog.sceneEditRow = 0;
        dialog.channelEditRow = channelRow;
    }

    // What a dialog's Save says once its job has ended.
    template <class Dialog>
    static QStringList pressSave(Dialog &dialog)
    {
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        return waitIdle(&dialog) ? messages(said) : QStringList{QStringLiteral("still busy")};
    }

    // Types text as a row's comment in the comment dialog, as the user does.
    static void typeComment(SceneCommentDlg &dialog, int r, const QString &text)
    {
        click(dialog.table(), r);
        auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(r, 1));
        QVERIFY(edit);
        PageFixture::typeInto(edit, text);
    }

    // The project's only area and scene rows: the values of each insert.
    static bool seedAreasAndScenes(const char *areas, const char *scenes)
    {
        return workDatabase.execDML(QStringLiteral("delete from tbl_project_area"))
            && workDatabase.execDML(QStringLiteral("delete from tbl_project_scene"))
            && workDatabase.execDML(QStringLiteral("insert into tbl_project_area(id,area_id,subnet_id,device_id,"
                                                   "area_no,area_remark,scene_type) values")
                                    + QLatin1String(areas))
            && workDatabase.execDML(QStringLiteral("insert into tbl_project_scene(id,scene_id,subnet_id,device_id,"
                                                   "area_no,scene_no,scene_remark,scene_type) values")
                                    + QLatin1String(scenes));
    }

    // The resume dialog of a dimmer with areas areas, read from the modes
    // and scenes the device holds; its saves are taken.
    bool openResume(SceneResumeDlg &dialog, const QByteArray &modes, const QByteArray &scenes, int areas,
                    int sceneCount)
    {
        device->setReply(0xF051, modes);
        device->setReply(0xF055, scenes);
        device->setReply(0xF053, QByteArray());
        device->setReply(0xF057, QByteArray());
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("MD"), QString());
        dialog.totalAreasText = QString::number(areas);
        dialog.sceneCount = sceneCount;
        dialog.initDevice();
        return waitIdle(&dialog);
    }

    // Saves the resume dialog: "Success!", and the modes and scenes it sent.
    void saveResume(SceneResumeDlg &dialog, const QString &modes, const QString &scenes)
    {
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF053), QStringList{modes});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF057), QStringList{scenes});
    }

    // The comment dialog of area 1 opened on a scene table of three rows.
    static void openComments(SceneCommentDlg &dialog, ThreadTableWidget &scenes, int type, const QStringList &comments)
    {
        for (int r = 0; r < 3; ++r) {
            scenes.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            scenes.setItem(r, 1, new QTableWidgetItem(comments.at(r)));
        }
        dialog.setDeviceContext(1, 2, type, QString(), QStringLiteral("MD"), QString());
        dialog.srcTable = &scenes;
        dialog.areaNo = 1;
        dialog.initDevice();
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Yes;
            return answer;
        });
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        module(600);
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("0"));
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
        netStyle = 0;
    }

    // Job 1 by page and type: the scenes with running times, the channels of
    // area 1 with their values in scene 1, and the scene count's cap.
    void moduleRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("scale255");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("cap");
        // The caps of the channel counts the program's table gives: 8, 6 and 12.
        QTest::newRow("relay") << "SceneTemplate0" << 428 << false << QStringList{"On", "Off"} << "16";
        QTest::newRow("dimmer") << "SceneTemplate1" << 600 << false << QStringList{"100", "0"} << "12";
        QTest::newRow("24 at most") << "SceneTemplate1" << 32817 << false << QStringList{"100", "0"} << "24";
        QTest::newRow("dmx percent") << "SceneTemplate1" << 32 << false << QStringList{"100", "0"} << "99";
        QTest::newRow("dmx 0-255") << "SceneTemplate1" << 32 << true << QStringList{"255", "0"} << "99";
    }

    void moduleRead()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(bool, scale255);
        QFETCH(QStringList, values);
        QFETCH(QString, cap);
        module(quint16(type));
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"),
                        scale255 ? QStringLiteral("1") : QStringLiteral("0"));
        std::unique_ptr<ModuleScenePage> shown;
        if (page == QLatin1String("SceneTemplate0"))
            shown = readPage<SceneTemplate0>(type);
        else
            shown = readPage<SceneTemplate1>(type);
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), page);
        QCOMPARE(shown->areaSelector()->count(), 2);
        QCOMPARE(shown->areaText(), QStringLiteral("1-Hall"));
        QCOMPARE(rows(shown->sceneTable),
                 (QList<QStringList>{{"1", "Scene1", "1:15"}, {"2", "", "2:30"}, {"3", "Scene3", "3:45"}}));
        QCOMPARE(rows(shown->channelTable),
                 (QList<QStringList>{{"1", "Ch1", values.at(0)}, {"2", "Ch2", values.at(1)}}));
        QCOMPARE(shown->currentChannelLabel->text(), QStringLiteral("1-Ch1"));
        QCOMPARE(shown->currentSceneLabel->text(), QStringLiteral("1"));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0000).last(), QStringLiteral("01 01"));
        shown->sceneToEdit->setText(QStringLiteral("150"));
        QCOMPARE(shown->sceneToEdit->text(), cap);
    }

    // Area 1 read, its scene 2 current; area 2 picked and its scene read
    // fails: neither label names area 1's scene or channel.
    void failedAreaNamesNoSceneOfAnother()
    {
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        click(page->sceneTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->currentSceneLabel->text(), QStringLiteral("2"));
        QCOMPARE(page->currentChannelLabel->text(), QStringLiteral("1-Ch1"));
        device->setSilentWhen(0xF024, [](const QByteArray &content) { return content.at(0) == 2; });
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->areaSelector(), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{"Get 1th Scene (Time Out)!"});
        QCOMPARE(page->currentSceneLabel->text(), QStringLiteral("0"));
        QCOMPARE(page->currentChannelLabel->text(), QString());
        QCOMPARE(page->channelTable->rowCount(), 0);
    }

    // Area 2 picked and its scenes' read silent, or scene 2 clicked and
    // its channels' read silent; then the same area item picked again, or
    // the same scene row clicked again, with the device answering: the pick
    // reads what it names, the tables show it, and a comment Save from them
    // goes to area 2 or area 1.
    void samePickAfterFailureReadsIt_data()
    {
        QTest::addColumn<bool>("area");
        QTest::addColumn<quint16>("silent");
        QTest::addColumn<QStringList>("asked");      // after the pick again
        QTest::addColumn<QList<QStringList>>("channels");
        QTest::addColumn<QString>("saved");
        QTest::newRow("area item") << true << quint16(0xF024) << QStringList{"02 01", "02 02", "02 03"}
                                   << QList<QStringList>{{"3", "Ch3", "37"}} << "02 01";
        QTest::newRow("scene row") << false << quint16(0x0000) << QStringList{"01 02"}
                                   << QList<QStringList>{{"1", "Ch1", "100"}, {"2", "Ch2", "0"}} << "01 01";
    }

    void samePickAfterFailureReadsIt()
    {
        QFETCH(bool, area);
        QFETCH(quint16, silent);
        QFETCH(QStringList, asked);
        QFETCH(QList<QStringList>, channels);
        QFETCH(QString, saved);
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        const auto pickAgain = [&] {
            if (area)
                PageFixture::pick(page->areaSelector(), 1);
            else
                PageFixture::clickCell(page->sceneTable, 1, 0);
        };
        device->setBehaviour(silent, SimDevice::Behaviour::Silent);
        pickAgain();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->channelTable->rowCount(), 0);
        device->setBehaviour(silent, SimDevice::Behaviour::Answer);
        device->clearRequests();
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        pickAgain();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList());
        QCOMPARE(BusPeer::contentsHex(*device, silent), asked);
        QCOMPARE(page->areaNumber(), area ? 2 : 1);
        QCOMPARE(page->sceneTable->rowCount(), 3);
        QCOMPARE(rows(page->channelTable), channels);
        QVERIFY(page->channelChosen());
        device->setResponder(0xF026, [](const QByteArray &d) { return body(d).left(2); });
        SceneCommentDlg dialog(page.get());
        page->handDeviceTo(dialog);
        dialog.srcTable = page->sceneTable;
        dialog.areaNo = page->areaNumber();
        dialog.initDevice();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        typeComment(dialog, 0, QStringLiteral("Morning"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList());
        const QStringList comments = BusPeer::contentsHex(*device, 0xF026);
        QCOMPARE(comments.size(), 1);
        QVERIFY2(comments.at(0).startsWith(saved + ' '), qPrintable(comments.at(0)));
    }

    // A scene or area picked while the channels of another scene are read
    // (slow replies) does not become current over the channels shown: the
    // page stays on the scene it shows, so a dialog opened then writes that
    // one, and reads the pick once the job ends. Scene s holds 10 x s.
    void pickDuringAJobIsReadWhenItEnds_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QList<QStringList>>("channels");
        QTest::newRow("scene") << "scene" << 1 << "3" << QList<QStringList>{{"1", "Ch1", "30"}, {"2", "Ch2", "0"}};
        QTest::newRow("area") << "area" << 2 << "2" << QList<QStringList>{{"3", "Ch3", "37"}};
    }

    void pickDuringAJobIsReadWhenItEnds()
    {
        QFETCH(QString, pick);
        QFETCH(int, area);
        QFETCH(QString, scene);
        QFETCH(QList<QStringList>, channels);
        device->setResponder(0x0000, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + hex("0000") + QByteArray(1, char(r.at(1) * 10)) + hex("002532");
        });
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        device->setReplyDelay(300);
        click(page->sceneTable, 1);
        QVERIFY(page->isThreadRunning());
        if (pick == QLatin1String("scene")) {
            click(page->sceneTable, 2);
        } else {
            page->areaSelector()->setCurrentIndex(1);
            emit page->areaSelector()->activated(1);
        }
        QCOMPARE(page->currentSceneLabel->text(), QStringLiteral("2"));
        QCOMPARE(page->currentSceneRow, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->areaNumber(), area);
        QCOMPARE(page->currentSceneLabel->text(), scene);
        QCOMPARE(cellOf(page->sceneTable, page->currentSceneRow, 0), scene);
        QCOMPARE(rows(page->channelTable), channels);
        QCOMPARE(BusPeer::contentsHex(*device, 0x0000).last(), QStringLiteral("%1 %2").arg(area, 2, 10, QLatin1Char('0')).arg(scene.toInt(), 2, 10, QLatin1Char('0')));
    }

    // The on-site run met by the setup's read is refused with words: its box
    // goes back unticked and nothing of it goes out once the read has ended.
    void anOnSiteRunDuringAReadSaysWhy()
    {
        module(428);
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        device->clearRequests();
        device->setReplyDelay(300);
        SceneSetupDlg dialog(page.get());
        placeSetup(dialog, *page, 428);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(dialog.isThreadRunning());
        dialog.onSiteBox()->setChecked(true);
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QVERIFY(!dialog.onSiteBox()->isChecked());
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(device->requestCount(0xF074), 0);
    }

    // A double-click met by a read (slow replies) is refused with words: on a
    // scene (the one whose click started the read) or a channel it opens no
    // dialog over rows being replaced, then or once the read has ended.
    void aDoubleClickDuringAReadSaysWhy_data()
    {
        QTest::addColumn<bool>("onScene");
        QTest::newRow("scene double-click") << true;
        QTest::newRow("channel double-click") << false;
    }

    void aDoubleClickDuringAReadSaysWhy()
    {
        QFETCH(bool, onScene);
        module(428);
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        device->clearRequests();
        device->setReplyDelay(300);
        // A dialog that opens is named and closed, so that it fails the case
        // instead of holding it.
        QStringList opened;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        watch.start(10);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        click(page->sceneTable, 1);
        QVERIFY(page->isThreadRunning());
        QTableWidget *table = onScene ? page->sceneTable : page->channelTable;
        QTableWidgetItem *item = table->QTableWidget::item(onScene ? 1 : 0, 0);
        QVERIFY(item);
        emit table->itemDoubleClicked(item);
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(opened, QStringList());
    }

    // A channel row clicked while a scene's channels are read is refused
    // with words, once: no channel is chosen, then or once the read ended.
    void aChannelRowClickedDuringAReadSaysWhy()
    {
        device->setResponder(0x0000, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + hex("0000") + QByteArray(1, char(r.at(1) * 10)) + hex("002532");
        });
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        page->resize(1400, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(page->channelTable->QTableWidget::rowCount() > 1);
        const QString channelShown = page->currentChannelLabel->text();
        device->setReplyDelay(300);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        click(page->sceneTable, 1);
        QVERIFY(page->isThreadRunning());
        QVERIFY(page->channelTable->QTableWidget::rowCount() > 1);
        PageFixture::clickCell(page->channelTable, 1, 0);
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QCOMPARE(page->currentChannelLabel->text(), channelShown);
    }

    // A value 50 on the 0-255 scale shows 128; 37 shows 94 (94.35).
    void dmxLevelsOnTheWideScale()
    {
        module(32);
        device->setReply(0x0004, hex("00000000010101"));
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("1"));
        device->setResponder(0x0000, [](const QByteArray &d) { return body(d).left(2) + hex("0000") + hex("3225"); });
        auto page = readPage<SceneTemplate1>(32);
        QVERIFY(page);
        QCOMPARE(rows(page->channelTable), (QList<QStringList>{{"1", "Ch1", "128"}, {"2", "Ch2", "94"}}));
    }

    // Range and read failures: where job 2 stops and what stays shown.
    void rangeRules()
    {
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->sceneFromEdit->setText(QStringLiteral("5"));
        page->sceneToEdit->setText(QStringLiteral("3"));
        page->pushButtonConfirm_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Please input correct scene no."});
        QCOMPARE(page->startSceneLabel->text(), QStringLiteral("5"));
        QCOMPARE(page->endSceneLabel->text(), QStringLiteral("3"));
        QCOMPARE(page->sceneTable->QTableWidget::rowCount(), 0);
        // Leaving an edit at 0 puts 1 there.
        page->sceneFromEdit->setText(QStringLiteral("0"));
        emit page->sceneFromEdit->editingFinished();
        QCOMPARE(page->sceneFromEdit->text(), QStringLiteral("1"));
        // The third scene does not answer: the list did not come whole, so
        // neither of the two scenes read before it shows, and none is chosen.
        said.clear();
        page->sceneToEdit->setText(QStringLiteral("4"));
        page->currentSceneRow = 3;
        device->setSilentWhen(0xF024, [](const QByteArray &c) { return c.size() > 1 && c.at(1) == 3; });
        page->pushButtonConfirm_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 3th Scene (Time Out)!"});
        QCOMPARE(page->sceneTable->QTableWidget::rowCount(), 0);
        QCOMPARE(page->channelTable->QTableWidget::rowCount(), 0);
        said.clear();
        page->pushButtonComment_clicked();
        QCOMPARE(messages(said), QStringList{notRead});
    }

    // A list read one record per request whose read stops at its second
    // record shows none of it: area 2's comment silent, no area is listed
    // (nor any scene of area 1); channel 2's comment silent, channel 1 does
    // not show. Scene Setup opens on no channel either way.
    void listsThatStopPartWayShowNone_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("areas");
        QTest::addColumn<int>("scenes");
        QTest::newRow("area comments") << 0xF00A << "Get 2th Area Comment (Time Out)!" << 0 << 0;
        QTest::newRow("channel comments") << 0xF00E << "Get 2th Channel Comment (Time Out)!" << 2 << 3;
    }

    void listsThatStopPartWayShowNone()
    {
        QFETCH(int, operation);
        QFETCH(QString, said);
        QFETCH(int, areas);
        QFETCH(int, scenes);
        device->setSilentWhen(quint16(operation), [](const QByteArray &content) { return content == hex("02"); });
        auto page = std::make_unique<SceneTemplate1>();
        page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Module"), QStringLiteral("MD"), QString());
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{said});
        QCOMPARE(page->areaSelector()->count(), areas);
        QCOMPARE(page->sceneTable->QTableWidget::rowCount(), scenes);
        QCOMPARE(page->channelTable->QTableWidget::rowCount(), 0);
        QCOMPARE(page->currentChannelLabel->text(), QString());
        told.clear();
        page->pushButtonSceneSetup_clicked();
        QCOMPARE(messages(told), QStringList{notRead});
    }

    // A device whose channels are in no area: the areas are listed, nothing else.
    void noChannelsInAnyArea()
    {
        device->setReply(0x0004, hex("00000000020000"));
        auto page = std::make_unique<SceneTemplate0>();
        page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Module"), QStringLiteral("MD"), QString());
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{"There is no channels existing in the current area."});
        QCOMPARE(page->totalAreasLabel->text(), QStringLiteral("2"));
        QCOMPARE(page->sceneTable->QTableWidget::rowCount(), 0);
    }

    // The DMX controller's own rows follow the read; rows of other scene
    // types stay, and so do those whose area or scene reads empty.
    void dmxProjectRows()
    {
        QVERIFY(seedAreasAndScenes("(1,1,1,2,1,'Zone',1),(2,2,1,2,2,'Old',2)",
                                   "(1,1,1,2,1,2,'Gone',2),(2,2,1,2,1,9,'Outside',2),(3,3,1,2,1,1,'Other',1)"));
        module(32);
        auto page = readPage<SceneTemplate1>(32);
        QVERIFY(page);
        QCOMPARE(sqlRows(QStringLiteral("select area_id,area_no,area_remark,scene_type from tbl_project_area "
                                        "order by area_no,scene_type")),
                 (QStringList{"1|1|Zone|1", "3|1|Hall|2", "2|2|Old|2"}));
        QCOMPARE(sqlRows(QStringLiteral("select scene_no,scene_remark,scene_type from tbl_project_scene "
                                        "order by scene_no,scene_type")),
                 (QStringList{"1|Other|1", "1|Scene1|2", "2|Gone|2", "3|Scene3|2", "9|Outside|2"}));
    }

    // A DMX scene list whose third scene does not come gives the project no
    // row of the scenes read before it.
    void dmxSceneListThatStopsAddsNoRow()
    {
        QVERIFY(seedAreasAndScenes("(1,1,1,2,1,'Zone',2)", "(1,1,1,2,1,9,'Outside',2)"));
        module(32);
        device->setSilentWhen(0xF024, [](const QByteArray &c) { return c.size() > 1 && c.at(1) == 3; });
        auto page = readPage<SceneTemplate1>(32);
        QVERIFY(page);
        QCOMPARE(page->sceneTable->QTableWidget::rowCount(), 0);
        QCOMPARE(sqlRows(QStringLiteral("select scene_no,scene_remark,scene_type from tbl_project_scene "
                                        "order by scene_no,scene_type")),
                 QStringList{"9|Outside|2"});
    }

    // The DMX controller's scene page reads area 1 'Zone A' and its scene 1
    // 'Bright': the app editor's names 'Upstairs' and 'Preset' stay, also
    // through a second read; only the scene the project lacks comes new.
    void dmxReadLeavesTheAppEditorsNames()
    {
        const QString areas = QStringLiteral("select id,area_id,area_no,area_remark,scene_type from tbl_project_area "
                                             "order by id");
        const QString scenes = QStringLiteral("select id,scene_id,area_no,scene_no,scene_remark,scene_type "
                                              "from tbl_project_scene order by id");
        QVERIFY(seedAreasAndScenes("(60,500,1,2,1,'Upstairs',2)", "(71,701,1,2,1,1,'Preset',2)"));
        module(32);
        device->setResponder(0xF00A, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(1) + stored(r.at(0) == 1 ? "Zone A" : "");
        });
        device->setResponder(0xF024, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + stored(r.at(1) == 1 ? "Bright" : r.at(1) == 3 ? "Dim" : "");
        });
        auto page = readPage<SceneTemplate1>(32);
        QVERIFY(page);
        QCOMPARE(page->areaText(), QStringLiteral("1-Zone A"));
        const QStringList readAreas{"60|500|1|Upstairs|2"};
        const QStringList readScenes{"71|701|1|1|Preset|2", "72|1|1|3|Dim|2"};
        QCOMPARE(sqlRows(areas), readAreas);
        QCOMPARE(sqlRows(scenes), readScenes);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sqlRows(areas), readAreas);
        QCOMPARE(sqlRows(scenes), readScenes);
    }

    // The app editor's area 'Upstairs' and scene 'Preset' of the DMX
    // controller, whose device comments are empty, stay whole through the
    // read and through comment Saves that leave them alone; a comment the
    // user clears takes its scene out.
    void dmxEmptyCommentsKeepTheirRows()
    {
        const QString areas = QStringLiteral("select id,area_id,subnet_id,device_id,area_no,area_remark,scene_type "
                                             "from tbl_project_area order by id");
        const QString scenes = QStringLiteral("select id,scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,"
                                              "scene_type from tbl_project_scene order by id");
        QVERIFY(seedAreasAndScenes("(60,500,1,2,1,'Hall',2),(61,501,1,2,2,'Upstairs',2)",
                                   "(71,701,1,2,1,2,'Preset',2),(72,702,1,2,1,1,'Scene1',2),"
                                   "(73,703,1,2,1,3,'Scene3',2)"));
        const QStringList seededAreas{"60|500|1|2|1|Hall|2", "61|501|1|2|2|Upstairs|2"};
        const QStringList seededScenes{"71|701|1|2|1|2|Preset|2", "72|702|1|2|1|1|Scene1|2",
                                       "73|703|1|2|1|3|Scene3|2"};
        module(32);
        device->setResponder(0xF026, [](const QByteArray &d) { return body(d).left(2); });
        auto page = readPage<SceneTemplate1>(32);
        QVERIFY(page);
        QCOMPARE(sqlRows(areas), seededAreas);
        QCOMPARE(sqlRows(scenes), seededScenes);

        ThreadTableWidget shown(3, 3);
        SceneCommentDlg dialog;
        openComments(dialog, shown, 32, {"Scene1", "", "Scene3"});
        QSignalSpy says(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sqlRows(scenes), seededScenes);
        // Scene 1 renamed: scene 2 is left as it was.
        typeComment(dialog, 0, QStringLiteral("Morning"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sqlRows(scenes), (QStringList{"71|701|1|2|1|2|Preset|2", "72|702|1|2|1|1|Morning|2",
                                               "73|703|1|2|1|3|Scene3|2"}));
        // Scene 3 cleared by the user: its row goes.
        typeComment(dialog, 2, QString());
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(!messages(says).contains(QStringLiteral("The project could not be updated!")));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF026).size(), 2);
        QCOMPARE(sqlRows(scenes), (QStringList{"71|701|1|2|1|2|Preset|2", "72|702|1|2|1|1|Morning|2"}));
        QCOMPARE(sqlRows(areas), seededAreas);
    }

    // Setup saves: one channel edited in one scene sends that scene whole;
    // the running time is capped at 60 minutes; a failure resumes where it stopped.
    void relaySetupSave()
    {
        module(428);
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        device->clearRequests();
        SceneSetupDlg dialog(page.get());
        placeSetup(dialog, *page, 428);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0000), (QStringList{"01 01", "01 02", "01 03"}));
        // Nothing edited: nothing sent, and the Save says so.
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(device->requestCount(0x0008), 0);
        QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});
        said.clear();
        // Scene 2, channel 1 off.
        click(dialog.sceneList(), 1);
        click(dialog.channelList(), 0);
        choose(dialog.channelList(), 0, 2, 0);
        typeTime(dialog.sceneList(), 1, 2, QStringLiteral("60:30"));
        QCOMPARE(messages(said), QStringList{"Over allowable time 60 minute"});
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Area, scene, 3600 s, then channels 1 and 2 of the area.
        QCOMPARE(BusPeer::contentsHex(*device, 0x0008), QStringList{"01 02 0e 10 00 00"});
        QCOMPARE(row(page->sceneTable, 1).at(2), QStringLiteral("60:0"));
        QVERIFY(!dialog.isChanged());
        // On-site run of the current scene with the values shown, then its end.
        dialog.onSiteBox()->setChecked(true);
        QVERIFY(waitIdle(&dialog));
        dialog.onSiteBox()->setChecked(false);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF074), QStringList{"01 02 00 00"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF076), QStringList{"01 02"});
    }

    // A setup Save pressed while another window's save holds the worker
    // waits its turn; the tab switch of the window it was opened in ends
    // only reads, so the Save goes once the other has ended, whole.
    void setupSaveWaitingItsTurnSurvivesTabSwitch()
    {
        module(428);
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        TabsProbe window(1, 2, 428, QStringLiteral("1-2-Module"));
        SceneTemplate0 *scenes = page.release();
        window.addPage(scenes, QStringLiteral("Scene"));
        window.addPage(new PlaceholderPage(QStringLiteral("Other"), nullptr), QStringLiteral("Other"));
        window.show();
        window.pagesAdded();
        QVERIFY(waitIdle(scenes));
        auto *dialog = new SceneSetupDlg(scenes);
        placeSetup(*dialog, *scenes, 428);
        dialog->initDevice();
        QVERIFY(waitIdle(dialog));
        // Scene 2, channel 1 off.
        click(dialog->sceneList(), 1);
        click(dialog->channelList(), 0);
        choose(dialog->channelList(), 0, 2, 0);
        SavingProbe elsewhere(nullptr);
        elsewhere.setDeviceContext(1, 2, 428, QStringLiteral("1-2-Module"), QStringLiteral("MD"), QString());
        device->setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        device->holdOperation(SavingProbe::code);
        QVERIFY(elsewhere.startJob(7));
        QTRY_COMPARE(device->heldCount(), 1);
        device->clearRequests();
        QSignalSpy said(dialog, &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(dialog->isThreadRunning());
        window.tabWidget->setCurrentIndex(1);
        QVERIFY(dialog->isThreadRunning());
        QCOMPARE(device->requestCount(0x0008), 0);
        device->releaseHeld();
        QVERIFY(waitIdle(&elsewhere));
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Area 1, scene 2, its 150 s, then channel 1 off and channel 2 as read (off).
        QCOMPARE(BusPeer::contentsHex(*device, 0x0008), QStringList{"01 02 00 96 00 00"});
    }

    // While the scenes are read the tables take no input: a channel clicked
    // opens no editor and a scene clicked changes nothing, so no pick is
    // overwritten by a reply landing after it. Once the read has landed the
    // same clicks edit, and the Save sends what was picked.
    void setupTakesNoInputWhileRead()
    {
        module(428);
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        SceneSetupDlg dialog(page.get());
        placeSetup(dialog, *page, 428, -1);
        device->clearRequests();
        device->holdOperation(0x0000);
        dialog.initDevice();
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(dialog.isThreadRunning());
        click(dialog.channelList(), 0);
        QVERIFY(!dialog.channelList()->cellWidget(0, 2));
        click(dialog.sceneList(), 1);
        QVERIFY(!dialog.sceneList()->cellWidget(1, 2));
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0000), (QStringList{"01 01", "01 02", "01 03"}));
        // Scene 1 as read: channel 1 at 0x64 (On), channel 2 at 0 (Off).
        QCOMPARE(cellOf(dialog.channelList(), 0, 2), QStringLiteral("On"));
        QCOMPARE(cellOf(dialog.channelList(), 1, 2), QStringLiteral("Off"));
        QVERIFY(!dialog.isChanged());
        click(dialog.channelList(), 0);
        choose(dialog.channelList(), 0, 2, 0);
        QCOMPARE(pressSave(dialog), QStringList{"Success!"});
        // Area 1, scene 1, 75 s, channel 1 off, channel 2 as read.
        QCOMPARE(BusPeer::contentsHex(*device, 0x0008), QStringList{"01 01 00 4b 00 00"});
    }

    // A key typed on the setup's cells as a person types it: the row's
    // first cell clicked, Right to the cell, the key. The running time's
    // control and a dimmer level's slider leave the key: it is dropped and
    // the dialog stays; a relay's On/Off box finds no item by these keys.
    // Left, the cell shows what goes: what was read (scene 1, 75 s:
    // "1:15"; channel 1 at 0x64: On, 100 on a dimmer).
    void aKeyTypedOnASetupCell_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("scenes");   // the scene list, else the channels'
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        for (const auto &key : CellKeys::typedKeys()) {
            QTest::newRow(qPrintable(QStringLiteral("relay, time, %1").arg(key.first)))
                << 428 << true << key.second << "1:15";
            QTest::newRow(qPrintable(QStringLiteral("dimmer, time, %1").arg(key.first)))
                << 600 << true << key.second << "1:15";
            QTest::newRow(qPrintable(QStringLiteral("dimmer, level, %1").arg(key.first)))
                << 600 << false << key.second << "100";
            // Space opens the box's list.
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("relay, state, %1").arg(key.first)))
                    << 428 << false << key.second << "On";
        }
    }

    void aKeyTypedOnASetupCell()
    {
        QFETCH(int, type);
        QFETCH(bool, scenes);
        QFETCH(int, key);
        QFETCH(QString, shown);
        module(type);
        std::unique_ptr<MyDialog> page;
        std::unique_ptr<SceneSetupDlg> dialog;
        if (type == 428) {
            auto relay = readPage<SceneTemplate0>(type);
            QVERIFY(relay);
            dialog = std::make_unique<SceneSetupDlg>(relay.get());
            placeSetup(*dialog, *relay, type);
            page = std::move(relay);
        } else {
            auto dimmer = readPage<SceneTemplate1>(type);
            QVERIFY(dimmer);
            dialog = std::make_unique<SceneDimmerSetupDlg>(dimmer.get());
            placeSetup(*dialog, *dimmer, type);
            page = std::move(dimmer);
        }
        dialog->resize(1000, 600);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->initDevice();
        QVERIFY(waitIdle(dialog.get()));
        MultiListCtrl *table = scenes ? dialog->sceneList() : dialog->channelList();
        const QString typed = CellKeys::typeAt(table, 0, 2, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(dialog->isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(table, 0, 2), shown);
    }

    void setupSaveStopsAndResumes()
    {
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        SceneDimmerSetupDlg dialog(page.get());
        placeSetup(dialog, *page, 600);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        // Every scene gets 0:5 and is marked.
        dialog.syncTimeBox()->click();
        click(dialog.sceneList(), 0);
        typeTime(dialog.sceneList(), 0, 2, QStringLiteral("0:5"));
        device->setResponder(0x0008, [](const QByteArray &d) { return body(d).at(1) == 2 ? hex("f5") : hex("f8"); });
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Save 2th Scene Setup (Time Out)!"});
        QVERIFY(dialog.isChanged());
        device->setResponder(0x0008, [](const QByteArray &) { return hex("f8"); });
        device->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Scene 1 was saved before: scenes 2 and 3 only, levels as read.
        QCOMPARE(BusPeer::contentsHex(*device, 0x0008), (QStringList{"01 02 00 05 64 00", "01 03 00 05 64 00"}));
    }

    // The DMX dialog on 0-255: 50 shows 128 and goes back as 50; 100 as 255.
    void dimmerSetupWideScale()
    {
        module(32);
        device->setResponder(0x0000, [](const QByteArray &d) { return body(d).left(2) + hex("0000") + hex("3264"); });
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("1"));
        auto page = readPage<SceneTemplate1>(32);
        QVERIFY(page);
        SceneDimmerSetupDlg dialog(page.get());
        placeSetup(dialog, *page, 32);
        dialog.levelIn255 = true;
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(rows(dialog.channelList()), (QList<QStringList>{{"1", "Ch1", "128"}, {"2", "Ch2", "255"}}));
        click(dialog.sceneList(), 0);
        typeTime(dialog.sceneList(), 0, 2, QStringLiteral("1:0"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0008), QStringList{"01 01 00 3c 32 64"});
        dialog.onSiteBox()->setChecked(true);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF074), QStringList{"01 01 32 64"});
    }

    // Values no editor touched go back as the device keeps them (a 0-255
    // level); a relay value read as 0x5a (shown On) picked away and back is
    // the user's On (100); saved again untouched, nothing goes out. A reply
    // without every channel of the area is a failed read, and its scene is
    // not saved.
    void setupKeepsValuesAsRead_data()
    {
        QTest::addColumn<bool>("dimmer");
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("saved");
        QTest::newRow("relay picked away and back") << false << hex("5a00") << QString() << "64 00";
        QTest::newRow("wide level untouched") << true << hex("a464") << QString() << "a4 64";
        QTest::newRow("short reply") << false << hex("5a") << "Failed To Get 1th Scene Channel Status!" << QString();
    }

    void setupKeepsValuesAsRead()
    {
        QFETCH(bool, dimmer);
        QFETCH(QByteArray, values);
        QFETCH(QString, message);
        QFETCH(QString, saved);
        const int type = dimmer ? 32 : 428;
        module(type);
        std::unique_ptr<MyDialog> page;
        if (dimmer)
            page = readPage<SceneTemplate1>(type);
        else
            page = readPage<SceneTemplate0>(type);
        QVERIFY(page);
        device->setResponder(0x0000, [values](const QByteArray &d) { return body(d).left(2) + hex("0000") + values; });
        device->clearRequests();
        std::unique_ptr<SceneSetupDlg> dialog(dimmer ? new SceneDimmerSetupDlg(page.get()) : new SceneSetupDlg(page.get()));
        dialog->setDeviceContext(1, 2, type, QString(), QString(), QString());
        auto *scenes = new ThreadTableWidget(1, 3, dialog.get());
        scenes->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        scenes->setItem(0, 2, new QTableWidgetItem(QStringLiteral("0:1")));
        auto *channels = new ThreadTableWidget(2, 3, dialog.get());
        channels->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        channels->setItem(1, 0, new QTableWidgetItem(QStringLiteral("2")));
        dialog->pageSceneTable = scenes;
        dialog->pageChannelTable = channels;
        dialog->areaNo = 1;
        dialog->levelIn255 = dimmer;
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        dialog->initDevice();
        QVERIFY(waitIdle(dialog.get()));
        QCOMPARE(messages(said), message.isEmpty() ? QStringList() : QStringList{message});
        said.clear();
        click(dialog->sceneList(), 0);
        if (dimmer) {
            typeTime(dialog->sceneList(), 0, 2, QStringLiteral("0:2"));
        } else {
            click(dialog->channelList(), 0);
            choose(dialog->channelList(), 0, 2, 0);
            choose(dialog->channelList(), 0, 2, 1);
        }
        dialog->pushButtonOk_clicked();
        QVERIFY(waitIdle(dialog.get()));
        const QStringList sent = BusPeer::contentsHex(*device, 0x0008);
        if (saved.isEmpty()) {
            QCOMPARE(sent, QStringList());
            QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        } else {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().right(5), saved);
            // Saved again untouched: nothing goes out, and the Save says so.
            said.clear();
            device->clearRequests();
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog.get()));
            QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});
            QCOMPARE(device->requests().size(), 0);
        }
    }

    // The relay scene setup over scene 1's values read whole (channel 1 on,
    // 2 off), a byte short or silent: over a failed read neither table opens
    // an editor on a click, the two boxes take no click, the channel values
    // show nothing, and the Save says the values were not read, sending
    // nothing. All of them once stayed live over a failed read.
    void setupTakesNoInputOverAFailedRead_data()
    {
        QTest::addColumn<QByteArray>("values"); // null: silent
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("read") << hex("5a00") << QStringList{"On", "Off"} << QStringList{MyDialog::nothingToSave()};
        QTest::newRow("a byte short") << hex("5a") << QStringList{"", ""}
                                      << QStringList{"Failed To Get 1th Scene Channel Status!", notRead};
        QTest::newRow("silent") << QByteArray() << QStringList{"", ""}
                                << QStringList{"Get 1th Scene Channel Status (Time Out)!", notRead};
    }

    void setupTakesNoInputOverAFailedRead()
    {
        QFETCH(QByteArray, values);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, words);
        module(428);
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        if (values.isNull())
            device->setBehaviour(0x0000, B::Silent);
        else
            device->setResponder(0x0000, [values](const QByteArray &d) { return body(d).left(2) + hex("0000") + values; });
        SceneSetupDlg dialog(page.get());
        dialog.setDeviceContext(1, 2, 428, QString(), QString(), QString());
        auto *scenes = new ThreadTableWidget(1, 3, &dialog);
        scenes->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        scenes->setItem(0, 2, new QTableWidgetItem(QStringLiteral("0:1")));
        auto *channels = new ThreadTableWidget(2, 3, &dialog);
        channels->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        channels->setItem(1, 0, new QTableWidgetItem(QStringLiteral("2")));
        channels->setItem(0, 2, new QTableWidgetItem(QStringLiteral("Off")));
        channels->setItem(1, 2, new QTableWidgetItem(QStringLiteral("On")));
        dialog.pageSceneTable = scenes;
        dialog.pageChannelTable = channels;
        dialog.areaNo = 1;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.sceneEditRow = 0;
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const bool read = words.size() == 1;
        QCOMPARE(PageFixture::column(dialog.channelList(), 2), shown);
        PageFixture::clickCell(dialog.sceneList(), 0, 0);
        PageFixture::clickCell(dialog.channelList(), 1, 0);
        QCOMPARE(dialog.sceneList()->cellWidget(0, 2) != nullptr, read);
        QCOMPARE(dialog.channelList()->cellWidget(1, 2) != nullptr, read);
        for (QCheckBox *box : {dialog.syncTimeBox(), dialog.syncValueBox()}) {
            PageFixture::clickBox(box);
            QCOMPARE(box->isChecked(), read);
        }
        device->clearRequests();
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), words);
        QCOMPARE(device->requestCount(0x0008), 0);
    }

    // The scene values the page shows reach the area's last channel: a reply
    // one value short of it (channel 2 of area 1, channel 3 of area 2) is a
    // failed read, said; the channel table shows none of its channels (they
    // used to stand with an empty value) and the scene setup refuses to open.
    void channelValuesShortOfTheAreaFail_data()
    {
        QTest::addColumn<bool>("areaPicked");   // else scene 2's row clicked in area 1
        QTest::addColumn<QByteArray>("values"); // after the running time
        QTest::addColumn<QString>("message");
        QTest::newRow("area 1 without channel 2") << false << hex("64") << "Failed To Get 2th Scene Channel Status!";
        QTest::newRow("area 2 without channel 3") << true << hex("6400") << "Failed To Get 1th Scene Channel Status!";
    }

    void channelValuesShortOfTheAreaFail()
    {
        QFETCH(bool, areaPicked);
        QFETCH(QByteArray, values);
        QFETCH(QString, message);
        auto page = readPage<SceneTemplate1>(600);
        QVERIFY(page);
        QCOMPARE(page->channelTable->rowCount(), 2);
        device->setResponder(0x0000, [values](const QByteArray &d) { return body(d).left(2) + hex("004b") + values; });
        QSignalSpy told(page.get(), &MyDialog::signalsMessage);
        if (areaPicked)
            PageFixture::pick(page->areaSelector(), 1);
        else
            PageFixture::clickCell(page->sceneTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(told), QStringList{message});
        QCOMPARE(rows(page->channelTable), QList<QStringList>());
        told.clear();
        page->pushButtonSceneSetup_clicked();
        QCOMPARE(messages(told), QStringList{notRead});
    }

    // An area with more channel rows than one scene write carries: a reply
    // cannot carry its values either (240 of 241 come), so the read fails,
    // and the Save says it was not read, sending nothing.
    void overLongSceneRefused()
    {
        ThreadTableWidget scenes(1, 3);
        scenes.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        scenes.setItem(0, 2, new QTableWidgetItem(QStringLiteral("0:1")));
        ThreadTableWidget channels(241, 3);
        for (int r = 0; r < 241; ++r)
            channels.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        device->setResponder(0x0000,
                             [](const QByteArray &d) { return body(d).left(2) + hex("0001") + QByteArray(240, '\0'); });
        SceneSetupDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dialog.pageSceneTable = &scenes;
        dialog.pageChannelTable = &channels;
        dialog.areaNo = 1;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), (QStringList{"Failed To Get 1th Scene Channel Status!", notRead}));
        QCOMPARE(device->requestCount(0x0008), 0);
    }

    // Resume: a 6-byte reply for 4 areas gives 4 rows; a mode of 2 is
    // "Specify Scene" and goes back as 2 while its row is untouched, and an
    // untouched area that resumes before power off keeps the scene it holds;
    // the edited row sends its choice's codes.
    void resumeReadAndSave()
    {
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, hex("000201000000"), hex("070309040000"), 4, 12));
        QCOMPARE(rows(dialog.table()),
                 (QList<QStringList>{{"1", "Resume the same scene as before power off", "Scene before power off"},
                                     {"2", "Specify Scene", "3"},
                                     {"3", "Specify Scene", "9"},
                                     {"4", "Resume the same scene as before power off", "Scene before power off"}}));
        click(dialog.table(), 0);
        choose(dialog.table(), 0, 1, 1);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF053), QStringList{"01 02 01 00"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF057), QStringList{"00 03 09 04"});
    }

    // Escape from the combo of a changed row asks as the close button does:
    // Yes saves and keeps the dialog, No closes it with nothing sent.
    void resumeEscapeAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void resumeEscapeAsks()
    {
        QFETCH(bool, yes);
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, hex("000201000000"), hex("070309040000"), 4, 12));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click(dialog.table(), 0);
        choose(dialog.table(), 0, 1, 1);
        PageFixture::answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        // Every other case is answered Yes.
        const auto answerYesAgain = qScopeGuard([] { PageFixture::answerAll(QMessageBox::Yes); });
        QWidget *combo = dialog.table()->cellWidget(0, 1);
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Escape);
        QCOMPARE(PageFixture::askedTexts(), QStringList{"The data has been changed,do you want to save it?"});
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.isVisible(), yes);
        QCOMPARE(BusPeer::contentsHex(*device, 0xF053), yes ? QStringList{"01 02 01 00"} : QStringList());
    }

    // A close asked while the dialog reads what it shows (Escape on the held
    // table or on the dialog, the window's close) waits for the
    // read: the dialog stays open with its rows coming in, then closes,
    // asking nothing over what the user never changed, and writes nothing.
    void resumeCloseDuringItsReadWaits_data()
    {
        QTest::addColumn<QString>("road");
        for (const char *road : {"Escape on the table", "Escape on the dialog", "window close"})
            QTest::newRow(road) << QString::fromLatin1(road);
    }

    void resumeCloseDuringItsReadWaits()
    {
        QFETCH(QString, road);
        SceneResumeDlg dialog;
        device->setReply(0xF051, hex("0002"));
        device->setReply(0xF055, hex("0703"));
        device->holdOperation(0xF051);
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("MD"), QString());
        dialog.totalAreasText = QStringLiteral("2");
        dialog.sceneCount = 12;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.initDevice();
        QTRY_COMPARE(device->heldCount(), 1);
        if (road == QLatin1String("Escape on the table")) {
            QVERIFY(!dialog.table()->isEnabled());
            QTest::keyClick(dialog.table(), Qt::Key_Escape);
        } else if (road == QLatin1String("Escape on the dialog")) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.close();
        }
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isThreadRunning());
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&dialog));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.table()->rowCount(), 2);
        QCOMPARE(PageFixture::askedTexts(), QStringList());
        QCOMPARE(device->requestCount(0xF053) + device->requestCount(0xF057), 0);
    }

    // A resume read that failed leaves no rows: the Save says they were not
    // read, and sends nothing.
    void resumeSaveOverAFailedRead_data()
    {
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<int>("behaviour");
        QTest::newRow("modes silent") << quint16(0xF051) << int(SimDevice::Behaviour::Silent);
        QTest::newRow("scenes refused") << quint16(0xF055) << int(SimDevice::Behaviour::Refuse);
    }

    void resumeSaveOverAFailedRead()
    {
        QFETCH(quint16, operation);
        QFETCH(int, behaviour);
        device->setBehaviour(operation, SimDevice::Behaviour(behaviour));
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, hex("0001"), hex("0003"), 2, 12));
        device->setBehaviour(operation, SimDevice::Behaviour::Answer);
        QCOMPARE(dialog.table()->rowCount(), 0);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(device->requestCount(0xF053) + device->requestCount(0xF057), 0);
    }

    // Stop while the modes' write waits for its answer: the save ends at
    // once, the scenes never go, and both writes are named as not sent.
    void resumeStopNamesBothWrites()
    {
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, hex("0000"), hex("0000"), 2, 12));
        click(dialog.table(), 0);
        choose(dialog.table(), 0, 1, 1);
        device->holdOperation(0xF053);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QTRY_COMPARE(device->heldCount(), 1);
        dialog.stopByUser();
        device->dropHeld();
        device->setHoldWhen(nullptr);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! "
                                             "Not Sent: Save Resume Mode, Save Scene NO"});
        QCOMPARE(device->requestCount(0xF057), 0);
    }

    // What the resume dialog sends of rows the user left alone: their bytes
    // as read (a scene above the dialog's cap, a mode of 2, the scene kept
    // by an area that resumes before power off), whether the row was only
    // opened, another row was edited, or a field beside it changed.
    void resumeKeepsWhatWasNotChanged_data()
    {
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("scenes");
        QTest::newRow("opened, other row edited") << "open 0; mode 1 0" << "02 00 00" << "c8 05 06";
        QTest::newRow("scene typed beside") << "open 0; scene 1 7" << "02 01 00" << "c8 07 06";
        QTest::newRow("mode synchronised") << "sync; mode 2 1" << "01 01 01" << "c8 05 00";
        QTest::newRow("mode picked, scene kept") << "mode 0 0" << "00 01 00" << "c8 05 06";
        // Away and back: the mode goes as its item's code, the scene as held.
        QTest::newRow("mode 2 picked back") << "mode 0 0; mode 0 1" << "01 01 00" << "c8 05 06";
        QTest::newRow("mode 1 picked back") << "mode 1 0; mode 1 1" << "02 01 00" << "c8 05 06";
    }

    void resumeKeepsWhatWasNotChanged()
    {
        QFETCH(QString, hands);
        QFETCH(QString, modes);
        QFETCH(QString, scenes);
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, hex("020100"), hex("c80506"), 3, 8));
        QCOMPARE(row(dialog.table(), 0).at(2), QStringLiteral("200"));
        for (const QString &step : hands.split(QStringLiteral("; "))) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words.at(0) == QLatin1String("sync")) {
                dialog.findChildren<QCheckBox *>().first()->click();
                continue;
            }
            const int r = words.at(1).toInt();
            click(dialog.table(), r);
            if (words.at(0) == QLatin1String("mode"))
                choose(dialog.table(), r, 1, words.at(2).toInt());
            else if (words.at(0) == QLatin1String("scene"))
                typeInto(dialog.table(), r, 2, words.at(2));
        }
        saveResume(dialog, modes, scenes);
    }

    // "Synchronously Modify Resume Mode" copies the mode picked on one area to
    // every other; each of them keeps and shows the scene it holds (the
    // picked area's own scene is the one to name, 0 until typed).
    void resumeSyncKeepsScenes_data()
    {
        QTest::addColumn<QString>("readModes");
        QTest::addColumn<QString>("readScenes");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("scenes");
        QTest::newRow("specify on area 2") << "050001" << "c80703" << 1 << 1 << QStringList{"200", "0", "3"}
                                           << "01 01 01" << "c8 00 03";
        QTest::newRow("specify from all off") << "000000" << "c80703" << 0 << 1 << QStringList{"0", "7", "3"}
                                              << "01 01 01" << "00 07 03";
        QTest::newRow("before power off") << "050001" << "c80703" << 2 << 0
                                          << QStringList{"Scene before power off", "Scene before power off", "Scene before power off"} << "00 00 00"
                                          << "c8 07 03";
    }

    void resumeSyncKeepsScenes()
    {
        QFETCH(QString, readModes);
        QFETCH(QString, readScenes);
        QFETCH(int, area);
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QString, modes);
        QFETCH(QString, scenes);
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, QByteArray::fromHex(readModes.toLatin1()), QByteArray::fromHex(readScenes.toLatin1()), 3, 8));
        dialog.findChildren<QCheckBox *>().first()->click();
        click(dialog.table(), area);
        choose(dialog.table(), area, 1, mode);
        QStringList scenesShown;
        for (int r = 0; r < 3; ++r) {
            // The picked area's scene shows in its open editor.
            const auto *editor = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(r, 2));
            scenesShown << (editor ? editor->text() : cellOf(dialog.table(), r, 2));
        }
        QCOMPARE(scenesShown, shown);
        saveResume(dialog, modes, scenes);
    }

    // A cell the user sets goes out as what it shows, also when set back to
    // what the read showed after a save sent another: a mode read as 2
    // picked back to "Specify Scene" is 1 (its scene cell shows 0 then, and
    // 0 goes out); a scene read as 200 (shown as the editor's most, 8) typed
    // as 8 is 8.
    void resumeSetBackGoesAsItsCode_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("mode") << QStringList{"mode", "0", "00 01 00", "c8 05 06"}
                              << QStringList{"mode", "1", "01 01 00", "00 05 06"};
        QTest::newRow("scene") << QStringList{"scene", "5", "02 01 00", "05 05 06"}
                               << QStringList{"scene", "8", "02 01 00", "08 05 06"};
    }

    void resumeSetBackGoesAsItsCode()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        SceneResumeDlg dialog;
        QVERIFY(openResume(dialog, hex("020100"), hex("c80506"), 3, 8));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        for (const QStringList &step : {first, second}) {
            device->clearRequests();
            click(dialog.table(), 0);
            if (step.at(0) == QLatin1String("mode"))
                choose(dialog.table(), 0, 1, step.at(1).toInt());
            else
                typeInto(dialog.table(), 0, 2, step.at(1));
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(messages(said), QStringList{"Success!"});
            said.clear();
            QCOMPARE(BusPeer::contentsHex(*device, 0xF053), QStringList{step.at(2)});
            QCOMPARE(BusPeer::contentsHex(*device, 0xF057), QStringList{step.at(3)});
        }
    }

    // A running time beyond the editor's minutes (65535 s, "1092:15") is
    // shown as read in the row and in its opened editor, and goes out as
    // held from every dialog: the one where only a channel changed, and the
    // next one, opened after the first put its scene rows back into the
    // page. A time the user steps goes out as stepped; Up at the minutes'
    // end (0-60) is a step too, to 60:15, which the dialog holds to the
    // 60:0 the editor then shows; End only moves the text cursor.
    void setupRunningTimeAsHeld_data()
    {
        QTest::addColumn<bool>("stepMinutes");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("left alone") << false << 0 << "01 01 ff ff 00 00" << "01 01 ff ff 00 00";
        QTest::newRow("stepped") << true << 0 << "01 01 05 73 00 00" << "01 01 05 73 00 00";
        QTest::newRow("Up at the end") << false << int(Qt::Key_Up) << "01 01 0e 10 00 00" << "01 01 0e 10 00 00";
        QTest::newRow("End") << false << int(Qt::Key_End) << "01 01 ff ff 00 00" << "01 01 ff ff 00 00";
    }

    void setupRunningTimeAsHeld()
    {
        QFETCH(bool, stepMinutes);
        QFETCH(int, key);
        QFETCH(QString, first);
        QFETCH(QString, second);
        module(428);
        device->setResponder(0x0000, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + (r.at(1) == 1 ? hex("ffff") : hex("004b")) + hex("64002532");
        });
        auto page = readPage<SceneTemplate0>(428);
        QVERIFY(page);
        const QStringList sends{first, second};
        for (int opening = 0; opening < sends.size(); ++opening) {
            const QString &sent = sends[opening];
            device->clearRequests();
            SceneSetupDlg dialog(page.get());
            dialog.setDeviceContext(1, 2, 428, page->info, page->model, QString());
            dialog.pageSceneTable = page->sceneTable;
            dialog.pageChannelTable = page->channelTable;
            dialog.areaNo = 1;
            dialog.initDevice();
            QVERIFY(waitIdle(&dialog));
            if (opening == 0)
                QCOMPARE(dialog.sceneList()->item(0, 2)->text(), QStringLiteral("1092:15"));
            click(dialog.sceneList(), 0);
            const QList<QSpinBox *> fields = dialog.sceneList()->cellWidget(0, 2)->findChildren<QSpinBox *>();
            QCOMPARE(fields.size(), 2);
            if (opening == 0)
                QCOMPARE(fields[0]->text() + QLatin1Char(':') + fields[1]->text(), QStringLiteral("1092:15"));
            if (stepMinutes && sent == first)
                PageFixture::stepCellTime(dialog.sceneList(), 0, 2, 0, 23);
            if (key && opening == 0) {
                fields[0]->setFocus();
                QTest::keyClick(fields[0], Qt::Key(key));
            }
            click(dialog.channelList(), 0);
            choose(dialog.channelList(), 0, 2, 0);
            QSignalSpy said(&dialog, &MyDialog::signalsMessage);
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(BusPeer::contentsHex(*device, 0x0008), QStringList{sent});
        }
    }

    // Comments: one edit, one write of 22 bytes; for the DMX controller the
    // edited scene's row is written, and the scenes left alone (Scene3, which
    // the project lacks) add no row, neither on the untouched Save nor beside
    // the edit.
    void commentSave_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("projectRows");
        QTest::newRow("dimmer") << 600 << QStringList{"1|Keep|1"};
        QTest::newRow("dmx") << 32 << QStringList{"1|Keep|1", "1|Morning|2"};
    }

    void commentSave()
    {
        QFETCH(int, type);
        QFETCH(QStringList, projectRows);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_scene")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) "
            "values(1,1,2,1,1,'Keep',1)")));
        device->setResponder(0xF026, [](const QByteArray &d) { return body(d).left(2); });
        ThreadTableWidget scenes(3, 3);
        SceneCommentDlg dialog;
        openComments(dialog, scenes, type, {"Scene1", "", "Scene3"});
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(device->requestCount(0xF026), 0);
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(sqlRows(QStringLiteral("select scene_no,scene_remark,scene_type from tbl_project_scene")),
                 QStringList{"1|Keep|1"});
        said.clear();
        typeComment(dialog, 0, QStringLiteral("Morning"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(messages(said).isEmpty());
        QCOMPARE(BusPeer::contents(*device, 0xF026), QList<QByteArray>{hex("0101") + QByteArray("Morning")
                                                                       + QByteArray(13, '\0')});
        QCOMPARE(scenes.item(0, 1)->text(), QStringLiteral("Morning"));
        QCOMPARE(sqlRows(QStringLiteral("select scene_no,scene_remark,scene_type from tbl_project_scene "
                                        "order by scene_no,scene_type")),
                 projectRows);
    }

    // The DMX controller's comment Save changes its scene rows in place: each
    // keeps its ids, the untouched one every column.
    void commentSaveKeepsRowsInPlace()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_scene")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_scene(id,scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) "
            "values(77,500,1,2,1,3,'Scene3',2),(78,501,1,2,1,1,'Old',2)")));
        device->setResponder(0xF026, [](const QByteArray &d) { return body(d).left(2); });
        ThreadTableWidget scenes(3, 3);
        SceneCommentDlg dialog;
        openComments(dialog, scenes, 32, {"Old", "", "Scene3"});
        typeComment(dialog, 0, QStringLiteral("Morning"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sqlRows(QStringLiteral("select id,scene_id,scene_no,scene_remark from tbl_project_scene "
                                        "order by id")),
                 (QStringList{"77|500|3|Scene3", "78|501|1|Morning"}));
    }
};

QTEST_MAIN(TestScenePages)
#include "tst_scenepages.moc"
