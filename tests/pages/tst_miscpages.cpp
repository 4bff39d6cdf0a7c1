// The public scene, push alarm, remote-control, RGB and radar pages end to
// end against the simulated device: what each job asks, in how many requests,
// what a save sends and when it refuses, and the radar tunnel's waiting.
#include "broadcastsocket.h"
#include "cellkeys.h"
#include "cppsqlite3db.h"
#include "editlistctrl.h"
#include "globals.h"
#include "keypicks.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "publicscenetemplate0.h"
#include "editedcells.h"
#include "pushalarmappdlg.h"
#include "pushalarmtemplate0.h"
#include "pushalarmtemplate1.h"
#include "radarconfigtemplate0.h"
#include "radartunnel.h"
#include "remotecontroltemplate0.h"
#include "remotecontroltemplate1.h"
#include "remotecontroltemplate2.h"
#include "remotecontroltemplate3.h"
#include "remotecontroltemplate4.h"
#include "rgbsettingtemplate0.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtCharts/QBarSet>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using B = SimDevice::Behaviour;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray contentOf(const QByteArray &datagram)
{
    return datagram.mid(25, uchar(datagram.at(16)) - 11);
}

quint16 operationOf(const QByteArray &datagram)
{
    return quint16(uchar(datagram.at(21)) << 8 | uchar(datagram.at(22)));
}

// The contents of the requests of operation whose content starts with lead.
QList<QByteArray> sent(const SimDevice *device, quint16 operation, const QByteArray &lead = QByteArray())
{
    QList<QByteArray> out;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() > 26 && operationOf(datagram) == operation && contentOf(datagram).startsWith(lead))
            out << contentOf(datagram);
    }
    return out;
}

template<typename Page>
struct Probe : Page
{
    using Page::Page;
    using Page::channelTable;
    using Page::sceneCombo;
    using Page::sceneTable;
    using Page::saveButton;
    using Page::syncAction;
};

struct AlarmProbe : PushAlarmTemplate0
{
    using PushAlarmTemplate0::appTable;
    using PushAlarmTemplate0::messageTable;
    using PushAlarmTemplate0::saveButton;
};

struct AlarmProbe1 : PushAlarmTemplate1
{
    using PushAlarmTemplate1::appTable;
    using PushAlarmTemplate1::messageTable;
    using PushAlarmTemplate1::saveButton;
};

struct RemoteProbe3 : RemoteControlTemplate3
{
    using RemoteControlTemplate3::commandTable;
    using RemoteControlTemplate3::music;
    using RemoteControlTemplate3::audioPlayerCombo;
};

struct RemoteProbe4 : RemoteControlTemplate4
{
    using RemoteControlTemplate4::music;
    using RemoteControlTemplate4::audioPlayerCombo;
};

// The key combo and command table of any remote-control member.
struct RemoteMembers : RemoteControlPage
{
    static ThreadComboBox *keys(RemoteControlPage *page) { return page->*(&RemoteMembers::keyCombo); }
    static ThreadTableWidget *commands(RemoteControlPage *page) { return page->*(&RemoteMembers::commandTable); }
};

std::unique_ptr<RemoteControlPage> remotePage(int member)
{
    switch (member) {
    case 1: return std::make_unique<RemoteControlTemplate1>();
    case 2: return std::make_unique<RemoteControlTemplate2>();
    case 3: return std::make_unique<RemoteControlTemplate3>();
    case 4: return std::make_unique<RemoteControlTemplate4>();
    default: return std::make_unique<RemoteControlTemplate0>();
    }
}

// The columns of a table of remote keys: the member, its device type, the
// item of "Remote Key:" and the key number it goes out as.
void remoteKeyColumns()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("key");
}

// What a read of the scene combo's scenes shows: each row of the scene
// table as "channel comment action state".
QString sceneRows(const QTableWidget *table)
{
    QStringList rows;
    for (const QStringList &row : PageFixture::rows(table))
        rows << row.join(QLatin1Char(' '));
    return rows.join(QLatin1Char('\n'));
}

struct RgbProbe : RgbSettingTemplate0
{
    using RgbSettingTemplate0::enableBox;
    using RgbSettingTemplate0::ids;
    using RgbSettingTemplate0::saveButton;
    using RgbSettingTemplate0::lampCombo;
    using RgbSettingTemplate0::commentEdit;
    using RgbSettingTemplate0::Blue;
    using RgbSettingTemplate0::Red;
    using RgbSettingTemplate0::kezRgb;
    using RgbSettingTemplate0::hsbRgb;
    using RgbSettingTemplate0::kindSaid;
};

struct RadarProbe : RadarConfigTemplate0
{
    using RadarConfigTemplate0::advancedRead;
    using RadarConfigTemplate0::advancedSave;
    using RadarConfigTemplate0::basicRead;
    using RadarConfigTemplate0::basicSave;
    using RadarConfigTemplate0::delayEdit;
    using RadarConfigTemplate0::sliders;
    using RadarConfigTemplate0::sliderValues;
    using RadarConfigTemplate0::MinStationary;
    using RadarConfigTemplate0::MaxStationary;
    using RadarConfigTemplate0::MinMotion;
    using RadarConfigTemplate0::MaxMotion;
    using RadarConfigTemplate0::energySets;
    using RadarConfigTemplate0::gateTable;
    using RadarConfigTemplate0::moduleVersion;
    using RadarConfigTemplate0::reportValues;
    using RadarConfigTemplate0::sensitivitySets;
    using RadarConfigTemplate0::targetState;
    using RadarConfigTemplate0::MotionDistance;
    using RadarConfigTemplate0::StationaryDistance;
    using RadarConfigTemplate0::MaxMotionDistance;
};

template<typename Page>
void openPage(Page &page, int type)
{
    page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
    page.show();
}

// The push-alarm page shown at a size that shows its tables, and read.
bool readShownAlarmPage(AlarmProbe &page)
{
    openPage(page, 0x802D);
    page.resize(1200, 900);
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    page.refresh();
    return waitIdle(&page);
}

// A push-alarm module: app slots with "Phone", messages "Text n", each text
// zero-filled to its field (a shorter reply is a failed read); it refuses to
// save message refused + 1.
QByteArray pushAlarmAnswer(const QByteArray &request, int refused)
{
    const QByteArray c = contentOf(request);
    if (c.at(0) == 0x10)
        return c.left(2) + hex("01 01 32") + QByteArray("Phone").leftJustified(20, '\0');
    if (c.at(0) == 0x12)
        return c.left(2) + QByteArray("Text " + QByteArray::number(uchar(c.at(1)))).leftJustified(64, '\0');
    return c.left(2) + (uchar(c.at(1)) == refused ? hex("f5") : hex("f8"));
}

// A push-alarm device whose slot 1 holds status 2, subnet 0 and device 5,
// the other slots 01 01 32, every comment "Phone", read one by one or all at
// once; checked: its message replies carry a status. Every write is taken.
std::function<QByteArray(const QByteArray &)> heldSlotsAnswer(bool checked)
{
    return [checked](const QByteArray &request) {
        const QByteArray c = contentOf(request);
        const auto slot = [](int at) {
            return (at == 0 ? hex("02 00 05") : hex("01 01 32")) + QByteArray("Phone").leftJustified(20, '\0');
        };
        if (c.at(0) == 0x10 && uchar(c.at(1)) == 0xFF) {
            QByteArray all = c.left(2) + hex("f8");
            for (int at = 0; at < 8; ++at)
                all += slot(at);
            return all;
        }
        if (c.at(0) == 0x10)
            return c.left(2) + slot(uchar(c.at(1)));
        if (c.at(0) == 0x12)
            return c.left(2) + (checked ? hex("f8") : QByteArray()) + QByteArray(64, '\0');
        return c.left(2) + hex("f8");
    };
}

// The radar module: each command's answer (L, data) framed as the module does.
QByteArray radarAnswer(const QByteArray &request)
{
    const QByteArray content = contentOf(request);
    if (content.size() < 6 || uchar(content.at(0)) != 0xC3)
        return hex("f8");
    const uchar command = uchar(content.at(5));
    QByteArray data;
    switch (command) {
    case 0xF0: data = hex("01 02 03 02 00 01 05"); break;
    case 0xF4: data = hex("01 02 03 08 0a 05 00"); break;
    case 0xF1: data = hex("11 0102030405060708090a0b0c"); break;
    case 0xF2: data = hex("22 1112131415161718191a1b1c"); break;
    case 0xF3: data = hex("33 2122232425262728292a2b2c"); break;
    case 0x04: data = QByteArray(7, '\0'); break;
    case 0x00: break;
    default: data = QByteArray(13, '\0');
    }
    QByteArray frame = hex("aa aa") + char(1 + data.size()) + char(command) + data + hex("55 55");
    return hex("c3") + char(frame.size()) + frame;
}

// The radar page shown and read, its module's link no longer kept alive.
bool readRadar(RadarProbe &page)
{
    openPage(page, 0x80BA);
    page.resize(1600, 1000);
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    page.refresh();
    const bool read = waitIdle(&page);
    page.slotsLeaveRadarConfig();
    return read;
}

// The app address dialog over a page table of eight disabled slots (1/50).
void openAppDialog(PushAlarmAppDlg &dialog, ThreadTableWidget &pageTable)
{
    for (int row = 0; row < 8; ++row) {
        const QStringList cells{QString::number(row + 1), QStringLiteral("Disable"), QStringLiteral("1"),
                                QStringLiteral("50"), QString()};
        for (int column = 0; column < 5; ++column)
            pageTable.QTableWidget::setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    dialog.setDeviceContext(1, 2, 0x802D, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
    dialog.srcTable = &pageTable;
    dialog.initDevice();
    dialog.show();
}

} // namespace

class TestMiscPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // A remote whose commands name their key as the target device (type
    // 0x59, subnet 1) and whose targets answer; the member's page read.
    std::unique_ptr<RemoteControlPage> readRemote(int member, int type)
    {
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray asked = contentOf(request).left(2);
            return asked + hex("59 01") + asked.left(1) + hex("05 50 00 00");
        });
        device->setReply(0x1934, hex("03 32 01"));
        device->setReply(0xA126, hex("01"));
        device->setReply(0xE0E4, hex("f8 00 04 0a 01"));
        device->setReply(0x1940, hex("f8 00 03 32"));
        std::unique_ptr<RemoteControlPage> page = remotePage(member);
        openPage(*page, type);
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    static KeyPicks::Road remoteRoad(RemoteControlPage *page, int item, int key)
    {
        ThreadTableWidget *commands = RemoteMembers::commands(page);
        return {page, RemoteMembers::keys(page), item, 0xDC2B, QByteArray(1, char(key)),
                QStringLiteral("Get 1th Command (Time Out)!"),
                [commands] { return PageFixture::column(commands, 3).join(QLatin1Char(' ')); }};
    }

    // The eight commands of key, each naming it as the target device.
    static QString remoteKeyShown(int key)
    {
        return QString::number(key).append(QLatin1Char(' ')).repeated(8).trimmed();
    }

    // One dimmer, channel 1 "Lamp", in scene n at level 4n and taking part
    // in scene 2 only; the page read and item picked in the scene combo.
    KeyPicks::Road readScenes(Probe<PublicSceneTemplate0> &page, int item)
    {
        device->setResponder(0x201C, [](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            if (c.at(0) == 0x16)
                return hex("16 f8 01 00 12");
            QByteArray levels;
            for (int scene = 1; scene <= 24; ++scene)
                levels += char(4 * scene);
            return hex("18 f8 01 00") + hex("00 12 02 00 00") + levels;
        });
        device->setResponder(0xF00E, [](const QByteArray &request) {
            return QByteArray(1, contentOf(request).at(0)) + QByteArray("Lamp").leftJustified(20, '\0');
        });
        openPage(page, 0x01A8);
        page.refresh();
        waitIdle(&page);
        if (item != page.sceneCombo->currentIndex())
            PageFixture::pick(page.sceneCombo, item);
        MultiListCtrl *scenes = page.sceneTable;
        return {&page, page.sceneCombo, item, 0x201C, hex("18"), QStringLiteral("Get Scene Information (Time Out)!"),
                [scenes] { return sceneRows(scenes); }};
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        for (int scene = 1; scene <= 3; ++scene)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_scene(scene_no,scene_remark,scene_type) "
                                                        "values(?,?,0)"),
                                         {scene, QStringLiteral("Scene %1").arg(scene)}));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80B0, this);
        device->setReply(0xEFFD, QByteArray("Kez V2.05"));
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // Channels listed twice are read once; scenes are read and saved per
    // kind in batches; a save resends what was read, edits included.
    void publicScene()
    {
        // Eleven on/off channels (one listed twice), nine dimmers, one unknown kind.
        QByteArray info = hex("16 f8");
        QByteArray pairs;
        for (int c = 0; c < 10; ++c)
            pairs += char(c) + QByteArray(1, 0x11);
        pairs += hex("00 11");
        for (int c = 10; c < 19; ++c)
            pairs += char(c) + QByteArray(1, 0x12);
        pairs += hex("13 99");
        device->setReply(0x201C, QByteArray());
        device->setResponder(0x201C, [info, pairs](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            if (c.at(0) == 0x16)
                return info + char(pairs.size() / 2) + pairs;
            if (c.at(0) == 0x19)
                return hex("19 f8");
            // 0x18: a record per asked channel, with scene 1 enabled.
            const int n = uchar(c.at(1));
            const int kind = uchar(c.at(2)) < 10 ? 0x11 : 0x12;
            QByteArray reply = hex("18 f8") + char(n) + '\0';
            for (int i = 0; i < n; ++i) {
                QByteArray record = QByteArray(1, c.at(2 + i)) + char(kind) + hex("01 00 00");
                record += kind == 0x11 ? hex("00 00 00") : QByteArray(24, char(40));
                reply += record;
            }
            return reply;
        });
        device->setResponder(0xF00E, [](const QByteArray &request) {
            // A comment comes at its full 20 bytes (a shorter one is a failed read).
            return QByteArray(1, contentOf(request).at(0)) + QByteArray("Lamp").leftJustified(20, '\0');
        });
        Probe<PublicSceneTemplate0> page;
        openPage(page, 0x01A8);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Nothing to save before a read.
        page.saveButton->click();
        QCOMPARE(messages(said), QStringList{notRead});
        said.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(page.channelTable->QTableWidget::rowCount(), 20);
        QCOMPARE(page.channelTable->QTableWidget::item(19, 2)->text(), QStringLiteral("On Off"));
        QCOMPARE(page.channelTable->QTableWidget::item(0, 3)->text(), QStringLiteral("N/A"));
        QCOMPARE(sent(device, 0xF00E).size(), 20);
        const QList<QByteArray> reads = sent(device, 0x201C, hex("18"));
        QCOMPARE(reads.size(), 3);   // 10 on/off, then 8 and 1 dimmers
        QCOMPARE(reads.at(0), hex("18 0a 00010203040506070809"));
        QCOMPARE(reads.at(1).size(), 10);
        QCOMPARE(reads.at(2), hex("18 01 12"));
        // Scene 1 shows what was read; the unknown kind has no row.
        QCOMPARE(page.sceneTable->QTableWidget::rowCount(), 19);
        QCOMPARE(page.sceneTable->QTableWidget::item(0, 2)->text(), QStringLiteral("Enable"));
        QCOMPARE(page.sceneTable->QTableWidget::item(10, 3)->text(), QStringLiteral("40(Intensity %)"));

        // Disable scene 1 on every channel at once, then save.
        page.syncAction->setChecked(true);
        emit page.sceneTable->itemClicked(page.sceneTable->QTableWidget::item(0, 0));
        QCOMPARE(page.sceneTable->editingRow(), 0);
        auto *action = qobject_cast<QComboBox *>(page.sceneTable->cellWidget(0, 2));
        QVERIFY(action);
        PageFixture::pick(action, 0);
        QCOMPARE(page.sceneTable->QTableWidget::item(18, 2)->text(), QStringLiteral("Disable"));
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> saves = sent(device, 0x201C, hex("19"));
        QCOMPARE(saves.size(), 3);
        QCOMPARE(saves.at(0).size(), 3 + 10 * 8);
        QCOMPARE(saves.at(0).left(11), hex("19 0a 18 00 11 00 00 00 00 00 00"));
        QCOMPARE(saves.at(1).size(), 3 + 8 * 29);   // length byte 246
        QCOMPARE(saves.at(1).mid(3, 6), hex("0a 12 00 00 00 28"));
        QCOMPARE(saves.at(2).size(), 3 + 29);
        page.resize(1400, 800);
        page.grab().save(TestEnv::screenshotPath(QStringLiteral("publicscene.png")));

        // Edited with the mouse: the action chosen in row 2 stays in row 2
        // when row 5 is clicked next.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.syncAction->setChecked(false);
        PageFixture::clickCell(page.sceneTable, 2, 0);
        QTRY_COMPARE(page.sceneTable->editingRow(), 2);
        auto *rowAction = qobject_cast<QComboBox *>(page.sceneTable->cellWidget(2, 2));
        QVERIFY(rowAction);
        PageFixture::pick(rowAction, 1);
        PageFixture::clickCell(page.sceneTable, 5, 0);
        QTRY_COMPARE(page.sceneTable->editingRow(), 5);
        QVERIFY(!page.sceneTable->cellWidget(2, 2));
        QCOMPARE(page.sceneTable->QTableWidget::item(2, 2)->text(), QStringLiteral("Enable"));
        for (int row : {0, 1, 3, 4, 6})
            QCOMPARE(page.sceneTable->QTableWidget::item(row, 2)->text(), QStringLiteral("Disable"));
    }

    // A key typed on the scene table's cells as a person types it: the
    // channel's number clicked, Right to the cell, the key. The level's
    // slider leaves the key: it is dropped and the page stays; the action's
    // box finds no action by these keys. The cell then shows what goes:
    // channel 1 in scene 2 (the combo's second item) as read, enabled at
    // level 8.
    void aKeyTypedOnAPublicSceneCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        for (const auto &key : CellKeys::typedKeys()) {
            QTest::newRow(qPrintable(QStringLiteral("level, %1").arg(key.first)))
                << 3 << key.second << "8(Intensity %)";
            // Space opens the box's list.
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("action, %1").arg(key.first))) << 2 << key.second << "Enable";
        }
    }

    void aKeyTypedOnAPublicSceneCell()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, shown);
        Probe<PublicSceneTemplate0> page;
        page.resize(1200, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        readScenes(page, 1);
        const QString typed = CellKeys::typeAt(page.sceneTable, 0, column, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(page.isVisible());
        // The one row's editors closed as the page closes them.
        page.sceneTable->closeOpenEditors();
        QCOMPARE(page.sceneTable->QTableWidget::item(0, column)->text(), shown);
    }

    // A scene read that stops part way leaves the page unsaveable.
    void publicSceneFailedRead()
    {
        device->setResponder(0x201C, [](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            return c.at(0) == 0x16 ? hex("16 f8 01 00 11") : hex("18 f5");
        });
        device->setResponder(0xF00E, [](const QByteArray &) { return hex("01") + QByteArray(20, '\0'); });
        Probe<PublicSceneTemplate0> page;
        openPage(page, 0x01A8);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Scene Information!"});
        page.saveButton->click();
        QCOMPARE(messages(said).last(), notRead);
        QCOMPARE(sent(device, 0x201C, hex("19")).size(), 0);
    }

    // Only changed messages go out; a silent one stops the save and is sent
    // again by the next; an explicit refusal is a failure.
    void pushAlarmMessages()
    {
        device->setResponder(0x201C, [](const QByteArray &request) { return pushAlarmAnswer(request, 4); });
        bool silent = true;
        device->setSilentWhen(0x201C, [&silent](const QByteArray &content) {
            return silent && content.startsWith(hex("13 02"));
        });
        AlarmProbe page;
        openPage(page, 0x802D);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(page.appTable->QTableWidget::rowCount(), 8);
        QCOMPARE(page.appTable->QTableWidget::item(7, 4)->text(), QStringLiteral("Phone"));
        QCOMPARE(page.messageTable->QTableWidget::rowCount(), 32);
        QCOMPARE(page.messageTable->QTableWidget::item(31, 1)->text(), QStringLiteral("Text 31"));

        // Each cell as its editor leaves it: the text, and the user's mark.
        const auto edit = [&page](int row, const QString &text) {
            page.messageTable->QTableWidget::item(row, 1)->setText(text);
            EditedCells::mark(page.messageTable, row, 1, true);
        };
        edit(0, QStringLiteral("Fire"));
        edit(2, QStringLiteral("Flood"));
        edit(5, QStringLiteral("Text 5"));   // typed back to what it shows
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Save 3th Message Content (Time Out)!"});
        QList<QByteArray> writes = sent(device, 0x201C, hex("13"));
        QCOMPARE(writes.size(), 1 + 3);   // message 1, then three tries of message 3
        QCOMPARE(writes.at(0), hex("13 00") + QByteArray("Fire").leftJustified(64, '\0'));
        QCOMPARE(writes.at(0).size(), 66);

        silent = false;
        device->clearRequests();
        said.clear();
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Message 3 left edited by the failure, and message 5 typed back to
        // what it shows (the code of that text); message 1 was saved.
        writes = sent(device, 0x201C, hex("13"));
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(0), hex("13 02") + QByteArray("Flood").leftJustified(64, '\0'));
        QCOMPARE(writes.at(1), hex("13 05") + QByteArray("Text 5").leftJustified(64, '\0'));

        edit(4, QStringLiteral("Gas"));
        said.clear();
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Save 5th Message Content!"});
    }

    // Message texts edited in place as a person does: the text typed into
    // message 3 goes out as message 3 only, and an editor opened and left
    // untouched sends nothing.
    void pushAlarmEditedInPlace()
    {
        device->setResponder(0x201C, [](const QByteArray &request) { return pushAlarmAnswer(request, -1); });
        AlarmProbe page;
        QVERIFY(readShownAlarmPage(page));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QTableWidget *table = page.messageTable;

        QVERIFY(PageFixture::typeIntoCell(table, 2, 1, QStringLiteral("Gas")));
        QTest::mouseClick(page.saveButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x201C, hex("13")), QList<QByteArray>{hex("13 02") + QByteArray("Gas").leftJustified(64, '\0')});
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Text 0"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("Gas"));

        device->clearRequests();
        said.clear();
        QLineEdit *untouched = PageFixture::openCellEditor(table, 4, 1);
        QVERIFY(untouched);
        QCOMPARE(untouched->text(), QStringLiteral("Text 4"));
        QTest::mouseClick(page.saveButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        // An editor opened and left sends nothing, and says so.
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(sent(device, 0x201C, hex("13")), QList<QByteArray>());
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Text 0"));
        QCOMPARE(table->item(4, 1)->text(), QStringLiteral("Text 4"));
    }

    // Message 2 read as bytes no text gives again, message 3 typed anew:
    // typed away and back to what it shows in place, message 2 goes out as
    // the code of that text; left alone, it is not sent.
    void pushAlarmMessageByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QList<QByteArray>>("written");
        const QByteArray gas = hex("13 02") + QByteArray("Gas").leftJustified(64, '\0');
        QTest::newRow("cut character, typed back")
            << QByteArray("Fire\xE9", 5) << true
            << QList<QByteArray>{hex("13 01") + QByteArray("Fire\xEF\xBF\xBD").leftJustified(64, '\0'), gas};
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Fire\0Oak", 8) << true
            << QList<QByteArray>{hex("13 01") + QByteArray("Fire").leftJustified(64, '\0'), gas};
        QTest::newRow("cut character, left alone") << QByteArray("Fire\xE9", 5) << false << QList<QByteArray>{gas};
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Fire\0Oak", 8) << false << QList<QByteArray>{gas};
    }

    void pushAlarmMessageByTheUsersMark()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, typedBack);
        QFETCH(QList<QByteArray>, written);
        device->setResponder(0x201C, [stored](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            if (c.at(0) == 0x12 && c.at(1) == 1)
                return c.left(2) + stored.leftJustified(64, '\0');
            return pushAlarmAnswer(request, -1);
        });
        AlarmProbe page;
        QVERIFY(readShownAlarmPage(page));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QTableWidget *table = page.messageTable;
        const QString shown = table->item(1, 1)->text();
        if (typedBack) {
            QLineEdit *editor = PageFixture::typeIntoCell(table, 1, 1, QStringLiteral("X"));
            QVERIFY(editor);
            PageFixture::typeInto(editor, shown);
        }
        QVERIFY(PageFixture::typeIntoCell(table, 2, 1, QStringLiteral("Gas")));
        device->clearRequests();
        QTest::mouseClick(page.saveButton, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(table->item(1, 1)->text(), shown);
        QCOMPARE(sent(device, 0x201C, hex("13")), written);
    }

    void pushAlarmAllSlotsRefused()
    {
        device->setReply(0x201C, hex("10 ff f5"));
        AlarmProbe1 page;
        openPage(page, 0x80AF);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get App Address Information!"});
        QCOMPARE(page.appTable->QTableWidget::rowCount(), 0);
        QCOMPARE(sent(device, 0x201C, hex("12")).size(), 0);
    }

    // A list of the tab cut at its k-th record (slots read one by one, or
    // messages) is a failed read: none of its records before it is shown,
    // a list read whole before it stays, and Save refuses and sends nothing.
    void pushAlarmListCutShowsNone_data()
    {
        QTest::addColumn<bool>("template1");
        QTest::addColumn<int>("kind");   // 0x10 slots, 0x12 messages
        QTest::addColumn<int>("record"); // 1 on
        QTest::addColumn<int>("slotRows");
        QTest::newRow("0: first slot") << false << 0x10 << 1 << 0;
        QTest::newRow("0: second slot") << false << 0x10 << 2 << 0;
        QTest::newRow("0: last slot") << false << 0x10 << 8 << 0;
        QTest::newRow("0: first message") << false << 0x12 << 1 << 8;
        QTest::newRow("0: third message") << false << 0x12 << 3 << 8;
        QTest::newRow("0: last message") << false << 0x12 << 32 << 8;
        QTest::newRow("1: first message") << true << 0x12 << 1 << 8;
        QTest::newRow("1: second message") << true << 0x12 << 2 << 8;
        QTest::newRow("1: last message") << true << 0x12 << 32 << 8;
    }

    void pushAlarmListCutShowsNone()
    {
        QFETCH(bool, template1);
        QFETCH(int, kind);
        QFETCH(int, record);
        QFETCH(int, slotRows);
        const auto whole = heldSlotsAnswer(template1);
        device->setResponder(0x201C, [whole, kind, record](const QByteArray &request) {
            const QByteArray answer = whole(request);
            const QByteArray c = contentOf(request);
            // Records are numbered from 0 in the requests.
            return uchar(c.at(0)) == kind && uchar(c.at(1)) == record - 1 ? answer.left(answer.size() / 2) : answer;
        });
        std::unique_ptr<PushAlarmPage> page;
        QTableWidget *appRows = nullptr;
        QTableWidget *texts = nullptr;
        QPushButton *save = nullptr;
        const auto take = [&](auto *probe, int type) {
            page.reset(probe);
            openPage(*probe, type);
            appRows = probe->appTable;
            texts = probe->messageTable;
            save = probe->saveButton;
        };
        if (template1)
            take(new AlarmProbe1, 0x80AF);
        else
            take(new AlarmProbe, 0x802D);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said).size(), 1);
        QCOMPARE(appRows->rowCount(), slotRows);
        QCOMPARE(texts->rowCount(), 0);
        if (kind == 0x10)
            QCOMPARE(sent(device, 0x201C, hex("12")).size(), 0);
        said.clear();
        device->clearRequests();
        save->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(device->requests().isEmpty());
    }

    // A channel comment that comes cut short fails the read: none of the
    // channels before it is shown, no scene is read, and Save refuses.
    void publicSceneCommentCutShowsNone_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("last") << 4;
    }

    void publicSceneCommentCutShowsNone()
    {
        QFETCH(int, channel);
        device->setResponder(0x201C, [](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            return c.at(0) == 0x16 ? hex("16 f8 04 00 11 01 11 02 12 03 12") : hex("19 f8");
        });
        device->setResponder(0xF00E, [channel](const QByteArray &request) {
            const char number = contentOf(request).at(0);
            const QByteArray comment = QByteArray("Lamp").leftJustified(20, '\0');
            return QByteArray(1, number) + (number == channel ? comment.left(10) : comment);
        });
        Probe<PublicSceneTemplate0> page;
        openPage(page, 0x01A8);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said).size(), 1);
        QCOMPARE(page.channelTable->QTableWidget::rowCount(), 0);
        QCOMPARE(page.sceneTable->QTableWidget::rowCount(), 0);
        QCOMPARE(sent(device, 0x201C, hex("18")).size(), 0);
        said.clear();
        device->clearRequests();
        page.saveButton->click();
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(device->requests().isEmpty());
    }

    // The dialog writes the rows that differ from the page, stops at a silent
    // one and leaves it changed for the next save; a refusal fails the row.
    void appAddressDialog()
    {
        bool silent = true;
        device->setResponder(0x201C, [](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            return c.left(1) + (uchar(c.at(1)) == 6 ? hex("f5") : hex("f8"));
        });
        device->setSilentWhen(0x201C, [&silent](const QByteArray &content) {
            return silent && content.startsWith(hex("11 04"));
        });
        ThreadTableWidget pageTable(8, 5);
        PushAlarmAppDlg dialog;
        openAppDialog(dialog, pageTable);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Rows 2, 3 and 5 (SN) enabled; row 5's slot stays silent.
        for (int row : {1, 2, 4}) {
            emit dialog.table()->itemClicked(dialog.table()->QTableWidget::item(row, 0));
            auto *status = qobject_cast<QComboBox *>(dialog.table()->cellWidget(row, 1));
            QVERIFY(status);
            PageFixture::pick(status, 1);
        }
        QVERIFY(dialog.rowChanged(1) && !dialog.rowChanged(0));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Save 5th App Address Information (Time Out)!"});
        QList<QByteArray> writes = sent(device, 0x201C, hex("11"));
        QCOMPARE(writes.first(), hex("11 01 01 01 32") + QByteArray(20, '\0'));
        QCOMPARE(writes.size(), 2 + 3);
        QCOMPARE(pageTable.QTableWidget::item(2, 1)->text(), QStringLiteral("Enable"));
        QCOMPARE(pageTable.QTableWidget::item(4, 1)->text(), QStringLiteral("Disable"));
        QVERIFY(dialog.isChanged());

        silent = false;
        device->clearRequests();
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x201C, hex("11")), QList<QByteArray>{hex("11 04 01 01 32") + QByteArray(20, '\0')});

        emit dialog.table()->itemClicked(dialog.table()->QTableWidget::item(6, 0));
        PageFixture::pick(qobject_cast<QComboBox *>(dialog.table()->cellWidget(6, 1)), 1);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Save 7th App Address Information!"});
        QCOMPARE(pageTable.QTableWidget::item(6, 1)->text(), QStringLiteral("Disable"));
    }

    // The answers to a slot write: a refusal right after the echo or after
    // the slot number fails the row, as in the message write; any other
    // answer that starts with 0x11 is success.
    void appAddressRefusal_data()
    {
        QTest::addColumn<QByteArray>("answer");   // after [0x11, slot]
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");      // the page's cell afterwards
        QTest::newRow("11 slot f5") << hex("f5") << "Failed To Save 3th App Address Information!" << "Disable";
        QTest::newRow("11 slot f8") << hex("f8") << "Success!" << "Enable";
        QTest::newRow("11 slot") << QByteArray() << "Success!" << "Enable";
    }

    void appAddressRefusal()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(QString, status);
        device->setResponder(0x201C, [answer](const QByteArray &request) {
            return contentOf(request).left(2) + answer;
        });
        ThreadTableWidget pageTable(8, 5);
        PushAlarmAppDlg dialog;
        openAppDialog(dialog, pageTable);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        emit dialog.table()->itemClicked(dialog.table()->QTableWidget::item(2, 0));
        auto *combo = qobject_cast<QComboBox *>(dialog.table()->cellWidget(2, 1));
        QVERIFY(combo);
        PageFixture::pick(combo, 1);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0x201C, hex("11")), QList<QByteArray>{hex("11 02 01 01 32") + QByteArray(20, '\0')});
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(pageTable.QTableWidget::item(2, 1)->text(), status);
    }

    // The app address dialog over either push-alarm page writes only the
    // rows the user changed, and of them only the fields the user set are
    // coded afresh: slot 1's status 2 and subnet 0 go back as read. A row
    // only opened is not written.
    void appAddressKeepsWhatWasNotChanged_data()
    {
        QTest::addColumn<bool>("allAtOnce");
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QStringList>("sent");
        const QString phone = QStringLiteral(" 50 68 6f 6e 65") + QStringLiteral(" 00").repeated(15);
        for (bool allAtOnce : {false, true}) {
            const char *page = allAtOnce ? "all at once: " : "one by one: ";
            QTest::addRow("%sopened, other edited", page)
                << allAtOnce << "open 0; pick 1 1 0" << QStringList{"11 01 00 01 32" + phone};
            QTest::addRow("%sdevice typed beside", page)
                << allAtOnce << "type 0 3 9" << QStringList{"11 00 02 00 09" + phone};
        }
        QStringList synchronised{"11 00 02 07 05" + phone};
        for (int slot = 1; slot < 8; ++slot)
            synchronised << QStringLiteral("11 %1 01 07 32").arg(slot, 2, 10, QLatin1Char('0')) + phone;
        QTest::newRow("subnet synchronised") << false << "sync; type 1 2 7" << synchronised;
    }

    void appAddressKeepsWhatWasNotChanged()
    {
        QFETCH(bool, allAtOnce);
        QFETCH(QString, hands);
        QFETCH(QStringList, sent);
        device->setResponder(0x201C, heldSlotsAnswer(allAtOnce));
        std::unique_ptr<PushAlarmPage> page;
        ThreadTableWidget *slotTable = nullptr;
        if (allAtOnce) {
            auto *shown = new AlarmProbe1;
            slotTable = shown->appTable;
            page.reset(shown);
        } else {
            auto *shown = new AlarmProbe;
            slotTable = shown->appTable;
            page.reset(shown);
        }
        openPage(*page, allAtOnce ? 0x80AF : 0x802D);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(slotTable->QTableWidget::item(0, 1)->text(), QStringLiteral("Enable"));
        PushAlarmAppDlg dialog;
        dialog.setDeviceContext(1, 2, 0x802D, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        dialog.srcTable = slotTable;
        dialog.initDevice();
        MultiListCtrl *table = dialog.table();
        for (const QString &step : hands.split(QStringLiteral("; "))) {
            const QStringList w = step.split(QLatin1Char(' '));
            if (w.at(0) == QLatin1String("sync")) {
                dialog.checkBoxSyncSubnet->setChecked(true);
                continue;
            }
            const int r = w.at(1).toInt();
            emit table->itemClicked(table->QTableWidget::item(r, 0));
            if (w.at(0) == QLatin1String("pick")) {
                auto *combo = qobject_cast<QComboBox *>(table->cellWidget(r, w.at(2).toInt()));
                QVERIFY(combo);
                PageFixture::pick(combo, w.at(3).toInt());
            } else if (w.at(0) == QLatin1String("type")) {
                auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(r, w.at(2).toInt()));
                QVERIFY(edit);
                PageFixture::typeInto(edit, w.at(3));
            }
        }
        device->clearRequests();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QStringList writes;
        for (const QByteArray &content : ::sent(device, 0x201C, hex("11")))
            writes << QString::fromLatin1(content.toHex(' '));
        QCOMPARE(writes, sent);
    }

    // The gate tables go back as the module holds them but for the cells
    // the user typed: a motion gate of 0 (below the editor's 1) only opened
    // stays 0.
    void radarGatesKeepWhatWasNotChanged()
    {
        device->setResponder(0x2024, [](const QByteArray &request) {
            QByteArray answer = radarAnswer(request);
            const QByteArray content = contentOf(request);
            if (content.size() >= 6 && uchar(content.at(0)) == 0xC3 && uchar(content.at(5)) == 0xF1)
                answer[7] = '\0';   // gate 1 of the motion table
            return answer;
        });
        RadarProbe page;
        QVERIFY(readRadar(page));
        QCOMPARE(page.gateTable->QTableWidget::item(0, 1)->text(), QStringLiteral("0"));
        QVERIFY(PageFixture::openCellEditor(page.gateTable, 0, 1));
        QVERIFY(PageFixture::typeIntoCell(page.gateTable, 1, 3, QStringLiteral("77")));
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QTest::mouseClick(page.advancedSave, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> writes = sent(device, 0x2024, hex("c3 13"));
        QCOMPARE(writes.size(), 3);
        QCOMPARE(writes.at(0).mid(6, 13), hex("11 00 02030405060708090a0b0c"));
        QCOMPARE(writes.at(1).mid(6, 13), hex("22 11 12 4d 1415161718191a1b1c"));
        QCOMPARE(writes.at(2).mid(6, 13), hex("33 2122232425262728292a2b2c"));
    }

    // The gate tables read again with the k-th table's answer a byte short:
    // the table shows none of its rows (not the tables before it), its Save
    // sends nothing and says why; read whole again, the three rows show.
    void radarGateTablesReadNotWhole_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("failure");
        QTest::newRow("motion, the first") << 0xF1 << "Get Motion Sensitivity (Time Out)!";
        QTest::newRow("stationary, the second") << 0xF2 << "Get Stationary Sensitivity (Time Out)!";
        QTest::newRow("coefficient, the last") << 0xF3 << "Get Stationary Energy Coefficient (Time Out)!";
    }

    void radarGateTablesReadNotWhole()
    {
        QFETCH(int, command);
        QFETCH(QString, failure);
        auto failing = std::make_shared<bool>(false);
        device->setResponder(0x2024, [failing, command](const QByteArray &request) {
            QByteArray answer = radarAnswer(request);
            const QByteArray content = contentOf(request);
            if (*failing && content.size() >= 6 && uchar(content.at(5)) == command) {
                answer.remove(answer.size() - 3, 1);
                answer[1] = char(answer.size() - 2);
            }
            return answer;
        });
        RadarProbe page;
        QVERIFY(readRadar(page));
        QCOMPARE(page.gateTable->QTableWidget::rowCount(), 3);

        *failing = true;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.advancedRead->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(page.gateTable->QTableWidget::rowCount(), 0);
        said.clear();
        device->clearRequests();
        QTest::mouseClick(page.advancedSave, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, 0x2024, hex("c3 13")), QList<QByteArray>());

        *failing = false;
        said.clear();
        page.advancedRead->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(page.gateTable->QTableWidget::rowCount(), 3);
        QCOMPARE(page.gateTable->QTableWidget::item(2, 12)->text(), QStringLiteral("44"));
    }

    // The basic setting read again and failing: the sliders and the delay
    // show nothing of the last good read and take no input, its Save sends
    // nothing; read well again, they show the module's setting.
    void radarBasicReadFailed_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("another command's answer") << 0;
        QTest::newRow("a byte short") << 1;
        QTest::newRow("a data byte short, its size unchanged") << 2;
        QTest::newRow("the tail missing, its size unchanged") << 3;
    }

    void radarBasicReadFailed()
    {
        QFETCH(int, how);
        auto failing = std::make_shared<bool>(false);
        device->setResponder(0x2024, [failing, how](const QByteArray &request) {
            QByteArray answer = radarAnswer(request);
            const QByteArray content = contentOf(request);
            if (!*failing || content.size() < 6 || uchar(content.at(5)) != 0xF4)
                return answer;
            if (how == 0)
                answer[5] = char(0xF0);   // the version's command byte
            else if (how == 3)
                answer.chop(2);
            else {
                // The last data byte missing, the frame's size saying so
                // or still claiming it.
                answer.remove(answer.size() - 3, 1);
                if (how == 1)
                    answer[1] = char(answer.size() - 2);
            }
            return answer;
        });
        RadarProbe page;
        QVERIFY(readRadar(page));
        const int minStationary = RadarProbe::MinStationary, maxStationary = RadarProbe::MaxStationary;
        const int minMotion = RadarProbe::MinMotion, maxMotion = RadarProbe::MaxMotion;
        // Answer 01 02 03 08 0a 05 00: presence on, motion gates 2 to 8,
        // stationary gates 3 to 10, 5 s.
        const auto showsTheModule = [&] {
            QCOMPARE(page.sliders[minMotion]->value(), 2);
            QCOMPARE(page.sliders[minStationary]->value(), 3);
            QCOMPARE(page.sliders[maxMotion]->value(), 8);
            QCOMPARE(page.sliders[maxStationary]->value(), 10);
            QCOMPARE(page.sliderValues[maxStationary]->text(), QStringLiteral("7.50(m)"));
            QCOMPARE(page.delayEdit->text(), QStringLiteral("5"));
            QVERIFY(page.delayEdit->isEnabled());
            for (ThreadSlider *slider : page.sliders)
                QVERIFY(slider->isEnabled());
        };
        showsTheModule();
        if (QTest::currentTestFailed())
            return;

        *failing = true;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.basicRead->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Basic Setting (Time Out)!"});
        for (ThreadSlider *slider : page.sliders)
            QVERIFY(!slider->isEnabled());
        for (ThreadLabel *value : page.sliderValues)
            QCOMPARE(value->text(), QString());
        QCOMPARE(page.delayEdit->text(), QString());
        QVERIFY(!page.delayEdit->isEnabled());
        said.clear();
        device->clearRequests();
        page.basicSave->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, 0x2024, hex("c3 0d")), QList<QByteArray>());

        *failing = false;
        said.clear();
        page.basicRead->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        showsTheModule();
    }

    // A gate read past its slider's 1 to 12 (0, 13, 201): the slider stands
    // at its end, its label says the gate read ("%.2f(m)" of gate x 0.75)
    // and the untouched Save sends it back as read; a key or a wheel turn
    // at that end is a touch: the label says the end and the end goes.
    // Records: presence, min motion, min stationary, max motion, max
    // stationary, delay low and high.
    void radarGatePastItsSlider_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("key");   // -1: untouched; 0: the wheel
        QTest::addColumn<int>("standsAt");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("saved");
        const int maxStationary = RadarProbe::MaxStationary, maxMotion = RadarProbe::MaxMotion,
                  minMotion = RadarProbe::MinMotion;
        QTest::newRow("max stationary 13, untouched")
            << hex("01 02 03 08 0d 05 00") << maxStationary << -1 << 12 << "9.75(m)" << hex("01 02 03 08 0d 05 00");
        QTest::newRow("max motion 201, untouched")
            << hex("01 02 03 c9 0a 05 00") << maxMotion << -1 << 12 << "150.75(m)" << hex("01 02 03 c9 0a 05 00");
        QTest::newRow("min motion 0, untouched")
            << hex("01 00 03 08 0a 05 00") << minMotion << -1 << 1 << "0.00(m)" << hex("01 00 03 08 0a 05 00");
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::addRow("max stationary 13, %s", key.first)
                << hex("01 02 03 08 0d 05 00") << maxStationary << int(key.second) << 12 << "9.00(m)"
                << hex("01 02 03 08 0c 05 00");
        for (const auto &key : PageFixture::keysPastEnd(false))
            QTest::addRow("min motion 0, %s", key.first)
                << hex("01 00 03 08 0a 05 00") << minMotion << int(key.second) << 1 << "0.75(m)"
                << hex("01 01 03 08 0a 05 00");
    }

    void radarGatePastItsSlider()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, slider);
        QFETCH(int, key);
        QFETCH(int, standsAt);
        QFETCH(QString, label);
        QFETCH(QByteArray, saved);
        device->setResponder(0x2024, [record](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.size() < 6 || uchar(content.at(0)) != 0xC3 || uchar(content.at(5)) != 0xF4)
                return radarAnswer(request);
            const QByteArray frame = hex("aa aa 08 f4") + record + hex("55 55");
            return hex("c3") + char(frame.size()) + frame;
        });
        RadarProbe page;
        QVERIFY(readRadar(page));
        QCOMPARE(page.sliders[slider]->value(), standsAt);
        if (key >= 0)
            PageFixture::pressSlider(page.sliders[slider], Qt::Key(key));
        QCOMPARE(page.sliders[slider]->value(), standsAt);
        // The label follows a touch once the slider's action has run.
        QTRY_COMPARE(page.sliderValues[slider]->text(), label);
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.basicSave->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> writes = sent(device, 0x2024, hex("c3 0d bb bb 08 04"));
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).mid(6, 7), saved);
        // What went is what the label still says.
        QCOMPARE(page.sliderValues[slider]->text(), label);
    }

    // Stop pressed while a table's write of the advanced save awaits its
    // answer: the save ends at once, that write is not tried again, and the
    // message names it with the tables after it, which are not sent.
    void radarStopNamesTheTablesNotSent_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("notSent");
        QTest::addColumn<QList<int>>("sentEach");   // writes of the motion, stationary, coefficient tables
        QTest::newRow("the motion table waits")
            << 0x01 << "Save Motion Sensitivity, Save Stationary Sensitivity, Save Stationary Energy Coefficient"
            << QList<int>{1, 0, 0};
        QTest::newRow("the stationary table waits")
            << 0x02 << "Save Stationary Sensitivity, Save Stationary Energy Coefficient" << QList<int>{1, 1, 0};
        QTest::newRow("the coefficient table waits")
            << 0x03 << "Save Stationary Energy Coefficient" << QList<int>{1, 1, 1};
    }

    void radarStopNamesTheTablesNotSent()
    {
        QFETCH(int, held);
        QFETCH(QString, notSent);
        QFETCH(QList<int>, sentEach);
        device->setResponder(0x2024, radarAnswer);
        RadarProbe page;
        QVERIFY(readRadar(page));
        QVERIFY(PageFixture::openCellEditor(page.gateTable, 1, 3));
        QVERIFY(PageFixture::typeIntoCell(page.gateTable, 1, 3, QStringLiteral("77")));
        device->clearRequests();
        device->setHoldWhen([held](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            return operationOf(request) == 0x2024 && c.size() > 5 && uchar(c.at(0)) == 0xC3 && c.at(5) == char(held);
        });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QTest::mouseClick(page.advancedSave, Qt::LeftButton);
        QTRY_COMPARE(device->heldCount(), 1);
        page.stopByUser();
        QVERIFY(!page.isThreadRunning());
        device->releaseHeld();
        device->setHoldWhen(nullptr);
        QVERIFY(waitIdle(&page));
        QTest::qWait(50);
        QCOMPARE(messages(said),
                 QStringList{QStringLiteral("The save was interrupted, please read the device again! Not Sent: ") + notSent});
        QList<int> counts;
        for (const char code : {char(0x01), char(0x02), char(0x03)}) {
            int count = 0;
            for (const QByteArray &write : sent(device, 0x2024, hex("c3 13")))
                count += write.size() > 5 && write.at(5) == code ? 1 : 0;
            counts << count;
        }
        QCOMPARE(counts, sentEach);
    }

    // The dialog's name (and the context of its texts) is its own whatever
    // its memory held before it was built: built over memory that points at
    // another name, it still names itself.
    void appAddressDialogName()
    {
        static const char foreign[] = "Foreign";
        alignas(PushAlarmAppDlg) unsigned char memory[sizeof(PushAlarmAppDlg)];
        const char *const fill = foreign;
        for (size_t at = 0; at + sizeof fill <= sizeof memory; at += sizeof fill)
            std::memcpy(memory + at, &fill, sizeof fill);
        auto *dialog = new (memory) PushAlarmAppDlg;
        const QString name = dialog->objectName();
        dialog->~PushAlarmAppDlg();
        QCOMPARE(name, QStringLiteral("PushAlarmAppDlg"));
    }

    // The keys of the fullest member go out as 131..137; the audio player
    // model is sent where the firmware has it.
    void remoteControl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("zoneSave");
        QTest::newRow("0x0135 at 2.11") << 0x0135 << "Kez V2.11" << hex("03 32");
        QTest::newRow("0x0135 at 2.12") << 0x0135 << "Kez V2.12" << hex("03 32 01");
        QTest::newRow("other type at 1.00") << 0x0136 << "Kez V1.00" << hex("03 32 01");
    }

    void remoteControl()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, zoneSave);
        device->setReply(0xEFFD, firmware.toLatin1());
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request) + hex("59 01 14 05 50 00 00");
        });
        device->setReply(0x1934, hex("03 32 01"));
        device->setReply(0xA126, hex("01"));
        device->setReply(0xE0E4, hex("f8 00 04 0a 01"));
        device->setReply(0x1940, hex("f8 00 03 32"));
        RemoteProbe4 page;
        openPage(page, type);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, 0xDC2B).first(), hex("01 01"));
        QCOMPARE(sent(device, 0xDC2B).size(), 8);
        QCOMPARE(page.music.subnet->text(), QStringLiteral("3"));
        QVERIFY(page.music.enable->isChecked());
        page.music.save->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x1936), QList<QByteArray>{zoneSave});
        QCOMPARE(sent(device, 0xA128), QList<QByteArray>{hex("01")});
    }

    void remoteControlStops()
    {
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request) + hex("59 01 14 05 50 00 00");
        });
        device->setSilentWhen(0xDC2B, [](const QByteArray &content) { return content.at(1) == 3; });
        RemoteProbe3 page;
        openPage(page, 0x8038);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get 3th Command (Time Out)!"});
        QCOMPARE(sent(device, 0xDC2B).first(), hex("83 01"));
        // The list did not come whole: commands 1 and 2 do not show either.
        QCOMPARE(page.commandTable->QTableWidget::rowCount(), 0);
        QCOMPARE(sent(device, 0x1934).size(), 0);
        // The combo and the zone were never read: the Save says so, a model
        // chosen or not.
        page.music.save->click();
        QCOMPARE(messages(said).last(), notRead);
        page.audioPlayerCombo->setCurrentIndex(0);
        page.music.save->click();
        QCOMPARE(messages(said).last(), notRead);
        QCOMPARE(sent(device, 0x1936).size(), 0);
    }

    // A key whose commands did not come (picked, or the one the page's read
    // reads), picked again from the same item, is read again and shows its
    // commands; read well, picked again, it reads nothing.
    void remoteKeyWhoseReadFailedIsPickedAgain_data()
    {
        remoteKeyColumns();
        QTest::newRow("T0 key 3") << 0 << 0x2332 << 2 << 3;
        QTest::newRow("T1 key 7") << 1 << 0x2396 << 6 << 7;
        QTest::newRow("T2 key 1, the page's read") << 2 << 0x1B80 << 0 << 1;
        QTest::newRow("T3 CUR CLOSE") << 3 << 0x8038 << 6 << 137;
        QTest::newRow("T4 PANIC, the only key") << 4 << 0x0135 << 0 << 1;
    }

    void remoteKeyWhoseReadFailedIsPickedAgain()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, key);
        std::unique_ptr<RemoteControlPage> page = readRemote(member, type);
        const KeyPicks::Road road = remoteRoad(page.get(), item, key);
        if (item == road.combo->currentIndex())
            KeyPicks::readFails(device, road, [&page] { page->refresh(); });
        else
            KeyPicks::pickFails(device, road);
        KeyPicks::pickedAgainReads(device, road, remoteKeyShown(key));
    }

    // A key picked while the page reads is read once the read has ended.
    void remoteKeyPickedDuringTheRead_data()
    {
        remoteKeyColumns();
        QTest::newRow("T0 key 3") << 0 << 0x2332 << 2 << 3;
        QTest::newRow("T3 CUR CLOSE") << 3 << 0x8038 << 6 << 137;
    }

    void remoteKeyPickedDuringTheRead()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(int, key);
        std::unique_ptr<RemoteControlPage> page = readRemote(member, type);
        KeyPicks::pickDuringJobIsReadAfter(device, remoteRoad(page.get(), item, key), [&page] { page->refresh(); },
                                           remoteKeyShown(key));
    }

    // Every scene comes with the page's read: after one that failed, the
    // scene shown picked again reads the device again and shows the scene;
    // read well, picked again, it reads nothing.
    void publicSceneWhoseReadFailedIsPickedAgain_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Scene 1") << 0 << "1 Lamp Disable 4(Intensity %)";
        QTest::newRow("Scene 2") << 1 << "1 Lamp Enable 8(Intensity %)";
    }

    void publicSceneWhoseReadFailedIsPickedAgain()
    {
        QFETCH(int, item);
        QFETCH(QString, shown);
        Probe<PublicSceneTemplate0> page;
        const KeyPicks::Road road = readScenes(page, item);
        KeyPicks::readFails(device, road, [&page] { page.refresh(); });
        KeyPicks::pickedAgainReads(device, road, shown);
    }

    // A scene picked while the page reads shows once the read has ended.
    void publicScenePickedDuringTheRead()
    {
        Probe<PublicSceneTemplate0> page;
        KeyPicks::Road road = readScenes(page, 0);
        road.item = 1;
        KeyPicks::pickDuringJobIsReadAfter(device, road, [&page] { page.refresh(); },
                                           QStringLiteral("1 Lamp Enable 8(Intensity %)"));
    }

    // The lamp's reply kept on its way: its box takes no click until it
    // has landed, then it shows the lamp and does.
    void rgbSettingTakesNoInputWhileRead()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.92"));
        device->setReply(0xA160, hex("01 010203 040506 070809"));
        device->holdOperation(0xA160);
        RgbProbe page;
        openPage(page, 0x2332);
        page.refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(!page.enableBox->isEnabled());
        PageFixture::clickBox(page.enableBox);
        QVERIFY(!page.enableBox->isChecked());
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
        QVERIFY(page.enableBox->isEnabled());
        QVERIFY(page.enableBox->isChecked());
        PageFixture::clickBox(page.enableBox);
        QVERIFY(!page.enableBox->isChecked());
    }

    // The lamp whose read failed, picked again in the combo, is read again;
    // read well, picking it again reads nothing.
    void rgbLampPickedAgainAfterAFailedRead()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.92"));
        device->setResponder(0xA160, [](const QByteArray &request) {
            const QByteArray asked = contentOf(request);
            return asked + (asked.endsWith('\0') ? hex("01 010203 040506 070809 0a0b0c") : QByteArray(20, 'x'));
        });
        RgbProbe page;
        openPage(page, 0x8096);
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setBehaviour(0xA160, SimDevice::Behaviour::Silent);
        page.lampCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.enableBox->isChecked());
        device->setBehaviour(0xA160, SimDevice::Behaviour::Answer);
        device->clearRequests();
        emit page.lampCombo->activated(1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA160), (QList<QByteArray>{hex("01 00"), hex("01 01")}));
        QCOMPARE(page.ids[RgbProbe::Blue][2]->text(), QStringLiteral("9"));
        device->clearRequests();
        emit page.lampCombo->activated(1);
        QVERIFY(waitIdle(&page));
        QVERIFY(sent(device, 0xA160).isEmpty());
    }

    void rgbSingleLamp()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.92"));
        device->setReply(0xA160, hex("01 010203 040506 070809"));
        RgbProbe page;
        openPage(page, 0x2332);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.saveButton->click();
        QCOMPARE(messages(said), QStringList{notRead});
        said.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QVERIFY(page.enableBox->isChecked());
        QCOMPARE(page.ids[RgbProbe::Blue][2]->text(), QStringLiteral("9"));
        QVERIFY(page.lampCombo->isHidden());
        QCOMPARE(sent(device, 0xA160), QList<QByteArray>{QByteArray()});
        PageFixture::typeInto(page.ids[RgbProbe::Red][0], QStringLiteral("300"));
        QCOMPARE(page.ids[RgbProbe::Red][0]->text(), QStringLiteral("255"));
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA162), QList<QByteArray>{hex("01 ff0203 040506 070809")});
    }

    // A kind code no radio names (128) is said beside the radios, neither
    // ticked: untouched and passed by Tab it goes back as read; a radio
    // clicked sends the kind it shows.
    void rgbKindCodeNoRadioNames_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QByteArray>("written");
        const QByteArray asRead = hex("80 010203 040506 070809 0a0b0c");
        QTest::newRow("untouched") << 0 << asRead;
        QTest::newRow("passed by Tab") << 1 << asRead;
        QTest::newRow("HSB RGB clicked") << 2 << QByteArray();
    }

    void rgbKindCodeNoRadioNames()
    {
        QFETCH(int, road);
        QFETCH(QByteArray, written);
        device->setReply(0xEFFD, QByteArray("Kez V1.92"));
        device->setResponder(0xA160, [](const QByteArray &request) {
            const QByteArray asked = contentOf(request);
            return asked + (asked.endsWith('\0') ? hex("80 010203 040506 070809 0a0b0c") : QByteArray("Lamp").leftJustified(20, '\0'));
        });
        device->setResponder(0xA162, [](const QByteArray &request) { return contentOf(request).left(2) + hex("f8"); });
        RgbProbe page;
        openPage(page, 0x8096);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.kezRgb->isChecked());
        QVERIFY(!page.hsbRgb->isChecked());
        QCOMPARE(page.kindSaid->text(), QStringLiteral("128"));
        QVERIFY(!page.kindSaid->isHidden());
        if (road == 1) {
            page.kezRgb->setFocus();
            QTest::keyClick(page.kezRgb, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (road == 2) {
            QTest::mouseClick(page.hsbRgb, Qt::LeftButton);
            QVERIFY(page.hsbRgb->isChecked());
            QVERIFY(page.kindSaid->isHidden());
        }
        device->clearRequests();
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> went = sent(device, 0xA162, hex("00 00"));
        QCOMPARE(went.size(), 1);
        if (written.isEmpty()) {
            // HSB, disabled as shown (the box unticked): code 2.
            QCOMPARE(uchar(went.first().at(2)), uchar(0x02));
        } else {
            QCOMPARE(went.first(), hex("00 00") + written);
        }
    }

    // Lamp 1's comment read as bytes no text gives again: left alone (the
    // enable box ticked) it goes back as the bytes read; typed away and back
    // to what it shows, as the code of that text.
    void rgbCommentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("cut character, typed back")
            << QByteArray("Lamp\xE9", 5) << true << QByteArray("Lamp\xEF\xBF\xBD").leftJustified(20, '\0');
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Lamp\0Oak", 8) << true << QByteArray("Lamp").leftJustified(20, '\0');
        QTest::newRow("cut character, left alone")
            << QByteArray("Lamp\xE9", 5) << false << QByteArray("Lamp\xE9").leftJustified(20, '\0');
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Lamp\0Oak", 8) << false << QByteArray("Lamp\0Oak", 8).leftJustified(20, '\0');
    }

    void rgbCommentByTheUsersMark()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, typedBack);
        QFETCH(QByteArray, written);
        device->setReply(0xEFFD, QByteArray("Kez V1.92"));
        device->setResponder(0xA160, [stored](const QByteArray &request) {
            const QByteArray asked = contentOf(request);
            return asked + (asked.endsWith('\0') ? hex("01 010203 040506 070809 0a0b0c") : stored.leftJustified(20, '\0'));
        });
        device->setResponder(0xA162, [](const QByteArray &request) { return contentOf(request).left(2) + hex("f8"); });
        RgbProbe page;
        openPage(page, 0x8096);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        const QString shown = page.commentEdit->text();
        if (typedBack) {
            PageFixture::typeInto(page.commentEdit, QStringLiteral("X"));
            PageFixture::typeInto(page.commentEdit, shown);
        } else {
            PageFixture::clickBox(page.enableBox);
        }
        device->clearRequests();
        page.saveButton->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(page.commentEdit->text(), shown);
        QCOMPARE(sent(device, 0xA162, hex("00 01")), QList<QByteArray>{hex("00 01") + written});
    }

    // A live report arriving while the tunnel waits is passed over without
    // using up a try; the answer that follows is taken.
    void radarPushDuringWait()
    {
        device->setReplyDelay(300);
        device->setResponder(0x2024, radarAnswer);
        QUdpSocket pusher;
        QByteArray report = hex("c4 31 f4 f3 f2 f1 27 00") + QByteArray(43, '\0');
        const QByteArray push = device->buildReply(QByteArray(25, '\0').replace(17, 2, hex("01 fe")), 0x2025, report, 1, 2);
        connect(device, &SimDevice::requestReceived, &pusher, [&pusher, push](const QByteArray &) {
            pusher.writeDatagram(push, QHostAddress::LocalHost, TestEnv::busPort());
        });
        QVERIFY(TestEnv::runJob([] { return RadarTunnel::sendFrameAndWait(1, 2, RadarTunnel::Commands::readVersion); }));
        QCOMPARE(sent(device, 0x2024).size(), 1);
        QCOMPARE(RadarTunnel::versionText(RadarTunnel::answerData(7)), QStringLiteral("V1.2.3.2015"));
    }

    // Every try repeats the exchange's own request, whatever keep-alives the
    // GUI thread sends meanwhile; a stop ends the exchange at once.
    void radarKeepAliveAndStop()
    {
        device->setBehaviour(0x2024, B::Silent);
        QTimer alive;
        connect(&alive, &QTimer::timeout, [] {
            const uchar f3 = 0xF3;
            busSocket.sendPacket(12, 0x2024, 1, 2, &f3, 1);
        });
        alive.start(150);
        const RadarTunnel::Command quick{BusOperation::Reads, 0xF4, 8, 3, 400, QString()};
        QVERIFY(!TestEnv::runJob([&quick] { return RadarTunnel::sendFrameAndWait(1, 2, quick); }));
        alive.stop();
        QCOMPARE(sent(device, 0x2024, hex("c3")), (QList<QByteArray>{RadarTunnel::requestContent(0xF4), RadarTunnel::requestContent(0xF4), RadarTunnel::requestContent(0xF4)}));
        QVERIFY(sent(device, 0x2024, hex("f3")).size() >= 3);

        device->clearRequests();
        TestEnv::BackgroundJob job([] { return RadarTunnel::sendFrameAndWait(1, 2, RadarTunnel::Commands::readBasic); });
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        job.cancel();
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!job.result());
        QCOMPARE(sent(device, 0x2024).size(), 1);
    }

    // Refresh sends a keep-alive at once and every 10 s after, leaving stops
    // it; reads fill the page, and live reports reach the charts.
    void radarPage()
    {
        device->setResponder(0x2024, radarAnswer);
        RadarProbe page;
        openPage(page, 0x80BA);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.advancedSave->click();
        QCOMPARE(messages(said), QStringList{notRead});
        said.clear();
        page.refresh();
        QVERIFY(page.keepAliveActive());
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, 0x2024, hex("f3")).size(), 1);
        QCOMPARE(page.moduleVersion->text(), QStringLiteral("V1.2.3.2015"));
        QCOMPARE(page.gateTable->QTableWidget::rowCount(), 3);
        QCOMPARE(page.gateTable->QTableWidget::item(1, 12)->text(), QStringLiteral("28"));
        QCOMPARE(page.sensitivitySets[0]->count(), 12);
        QCOMPARE(page.sensitivitySets[1]->at(0), 17.0);
        page.slotsLeaveRadarConfig();
        QVERIFY(!page.keepAliveActive());

        // A saved table goes back with its leading byte.
        page.gateTable->QTableWidget::item(0, 1)->setText(QStringLiteral("99"));
        page.gateTable->setCellEdited(0, 1, true);
        page.advancedSave->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> writes = sent(device, 0x2024, hex("c3 13"));
        QCOMPARE(writes.size(), 3);
        QCOMPARE(writes.at(0), hex("c3 13 bb bb 0e 01 11 63 02030405060708090a0b0c 55 55"));
        QCOMPARE(page.sensitivitySets[0]->at(0), 99.0);

        // A gate typed in place goes out in its own row and column.
        device->clearRequests();
        said.clear();
        page.resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(PageFixture::typeIntoCell(page.gateTable, 1, 3, QStringLiteral("77")));
        QTest::mouseClick(page.advancedSave, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> typed = sent(device, 0x2024, hex("c3 13"));
        QCOMPARE(typed.size(), 3);
        QCOMPARE(typed.at(0), hex("c3 13 bb bb 0e 01 11 63 02030405060708090a0b0c 55 55"));
        QCOMPARE(typed.at(1).mid(6, 13), hex("22 11 12 4d 1415161718191a1b1c"));
        QCOMPARE(page.gateTable->QTableWidget::item(0, 3)->text(), QStringLiteral("3"));
        QCOMPARE(page.gateTable->QTableWidget::item(1, 3)->text(), QStringLiteral("77"));

        QByteArray frame = hex("f4 f3 f2 f1 27 00 00 00 02 00 00 28 2c 01 37 08 06 00");
        for (int gate = 1; gate <= 12; ++gate)
            frame.append(char(gate * 10));
        frame.append('\0');
        for (int gate = 1; gate <= 12; ++gate)
            frame.append(char(gate));
        QByteArray request(25, '\0');
        request[17] = 1;
        request[18] = char(254);
        const QByteArray datagram = device->buildReply(request, 0x2025, hex("c4 31") + frame.leftJustified(49, '\0'), 1, 2);
        emit busSocket.dataIsComming(datagram, deviceAddress, TestEnv::busPort());
        QCOMPARE(page.targetState->text(), QStringLiteral("Occ"));
        QCOMPARE(page.reportValues[RadarProbe::MotionDistance]->text(), QStringLiteral("None"));
        QCOMPARE(page.reportValues[RadarProbe::StationaryDistance]->text(), QStringLiteral("300(cm)"));
        QCOMPARE(page.reportValues[RadarProbe::MaxMotionDistance]->text(), QStringLiteral("6.00(m)"));
        QCOMPARE(page.energySets[0]->count(), 12);
        QCOMPARE(page.energySets[0]->at(11), 120.0);
        QCOMPARE(page.energySets[1]->at(0), 1.0);
        page.resize(1600, 1000);
        page.grab().save(TestEnv::screenshotPath(QStringLiteral("radarconfig.png")));
    }
};

QTEST_MAIN(TestMiscPages)
#include "tst_miscpages.moc"
