// The DALI gateway tabs against a simulated gateway: what each type and
// firmware allows, the frames and functions each job sends, the device list
// dialog, the parameter and group paths, and the project rows as sqlite3
// reads them.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "dalichannelcommenttemplates.h"
#include "dalicommanddlg.h"
#include "dalicontroldlg.h"
#include "daligrouptemplates.h"
#include "dalihmldlg.h"
#include "daliops.h"
#include "daliparameterdlg.h"
#include "daliscenedlg.h"
#include "daliscenesubpage.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdaligateway.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::sent;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

const QString green = QStringLiteral("QPushButton{background-color:green;color:red;border-radius:5px}");
const QString orange = QStringLiteral("QPushButton{background-color:#ffa500;color:red;border-radius:5px}");
const QString yellow = QStringLiteral("QPushButton{background-color:yellow;color:red;border-radius:5px}");
const QString grey = QStringLiteral("QPushButton{background-color:lightGray;color:black;border-radius:5px}");

struct ControlProbe : DaliControlDlg
{
    using DaliControlDlg::checkBoxBroadcast;
    using DaliControlDlg::checkBoxColorTemperature;
    using DaliControlDlg::checkBoxBrightness;
    using DaliControlDlg::checkBoxGroup;
    using DaliControlDlg::checkBoxRgbw;
    using DaliControlDlg::comboBoxGroup;
    using DaliControlDlg::comboBoxRoom;
    using DaliControlDlg::comboBoxScene;
    using DaliControlDlg::labelRgbColor;
    using DaliControlDlg::lineEditColorTemperature;
    using DaliControlDlg::lineEditComment;
    using DaliControlDlg::pushButtonClearInfo;
    using DaliControlDlg::pushButtonNewProjectScan;
    using DaliControlDlg::pushButtonScanNewDevice;
    using DaliControlDlg::sliderBrightness;
    using DaliControlDlg::sliderColorTemperature;
    using DaliControlDlg::lineEditBrightness;
    using DaliControlDlg::lineEditWhite;
    using DaliControlDlg::sliderWhite;
};

struct CommandProbe : DaliCommandDlg
{
    using DaliCommandDlg::comboBoxCommand;
    using DaliCommandDlg::lineEditCommand;
    using DaliCommandDlg::lineEditResponse;
    using DaliCommandDlg::pushButtonSend;
    using DaliCommandDlg::radioButtonAddress;
    using DaliCommandDlg::radioButtonGroup;
    using DaliCommandDlg::spinBoxAddress;
    using DaliCommandDlg::spinBoxGroup;
};

struct ParameterProbe : DaliParameterDlg
{
    using DaliParameterDlg::comboBoxFadeBase;
    using DaliParameterDlg::comboBoxFadeMultiplier;
    using DaliParameterDlg::groupBoxExtendFade;
    using DaliParameterDlg::labelFadeDuration;
    using DaliParameterDlg::lineEditParameter;
    using DaliParameterDlg::spinBoxAddress;
};

struct SceneProbe : DaliSceneDlg
{
    using DaliSceneDlg::spinBoxAddress;
};

// The page's own widgets of a sub-page, in the order it built them.
template<typename Widget>
QList<Widget *> widgetsOf(QWidget *sub)
{
    return sub->findChildren<Widget *>();
}

// Whether the user's hands change what the widget holds: a click on it (a
// tick's box, a slider's far end), then typing into an edit.
bool takesInput(QWidget *widget)
{
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        const bool was = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        return box->isChecked() != was;
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        const int was = slider->value();
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
        return slider->value() != was;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString was = edit->text();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("7"));
        return edit->text() != was;
    }
    return false;
}

QList<ThreadLineEdit *> commentEdits(QWidget *sub)
{
    QList<ThreadLineEdit *> edits;
    for (ThreadLineEdit *edit : sub->findChildren<ThreadLineEdit *>()) {
        if (edit->isEnabled())
            edits << edit;
    }
    return edits;
}

QByteArray record(const char *bytes)
{
    return BusRequests::hex(bytes).leftJustified(10, '\0');
}

struct Group0Probe : DaliGroupTemplate0
{
    using DaliGroupTemplate0::checkBoxGroup;
    using DaliGroupTemplate0::spinBoxAddress;
};

// A job of the control page that makes one exchange of the caller's.
struct ExchangeProbe : DaliControlDlg
{
    using DevicePage::addJob;
};

struct Group1Probe : DaliGroupTemplate1
{
    using DaliGroupTemplate1::checkBoxGroup;
    using DaliGroupTemplate1::lineEditComment;
    using DaliGroupTemplate1::spinBoxAddress;
};

QByteArray firmwareText(float version)
{
    return "Kez V" + QByteArray::number(double(version), 'f', 2);
}

bool open(MyDialog &page, int type)
{
    page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Dali"), QStringLiteral("X"), QString());
    page.show();
    page.refresh();
    return waitIdle(&page);
}

// Clicks a page button by its text (once no job runs), waits for the job.
bool click(MyDialog &page, const QString &text)
{
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        if (button->text() == text) {
            button->click();
            return waitIdle(&page);
        }
    }
    return false;
}

// What sqlite3 itself reads from the working database.
QString sqlite(const QString &statement)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), statement});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray commentBytes(const QByteArray &text)
{
    return text.leftJustified(20, '\0');
}

// Rows of an RGBW level and white read as 150 % (0x96), past their
// sliders' 100: untouched both go back as read; a key or a wheel turn at a
// slider's end makes that one 100 (0x64), the other as read. The bytes are
// head, level, between, white.
void levelAndWhitePastTheSliders(const char *bytesColumn, const QByteArray &head, const QByteArray &between)
{
    QTest::addColumn<int>("touched");   // -1 none, 0 the level, 1 the white
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>(bytesColumn);
    const auto bytes = [&](char level, char white) { return head + level + between + white; };
    QTest::newRow("untouched") << -1 << 0 << QStringList{"150", "150"} << bytes('\x96', '\x96');
    for (const auto &key : PageFixture::keysPastEnd(true)) {
        QTest::addRow("level %s", key.first) << 0 << int(key.second) << QStringList{"100", "150"}
                                             << bytes('\x64', '\x96');
        QTest::addRow("white %s", key.first) << 1 << int(key.second) << QStringList{"150", "100"}
                                             << bytes('\x96', '\x64');
    }
}

} // namespace

class TestDaliPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    SimDaliGateway *gateway(bool roomController, int entryBytes = 5)
    {
        auto *model = new SimDaliGateway(device, roomController, entryBytes);
        models << model;
        return model;
    }
    QList<SimDaliGateway *> models;

    // An older gateway (firmware 1.1, levels read frame by frame) with one
    // device at address; the frame of command cut (-1: none) is answered
    // without its backward frame.
    SimDaliGateway *olderLine(int address, int random, int cut = -1)
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(address, 0, random);
        line->frameCutCommand = cut;
        device->setReply(0xEFFD, firmwareText(1.1f));
        return line;
    }

    // A line of two devices on channels 1 and 2, commented "Desk" and "Wall".
    void deskAndWall()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        line->addDevice(2, 0, 2);
        line->slot[0].comment = "Desk";
        line->slot[1].comment = "Wall";
    }

    // A gateway of one plain channel whose first scenes carry these comments.
    void commentedScenes(const QList<QByteArray> &comments)
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        for (int i = 0; i < comments.size(); ++i)
            line->sceneComment[i] = comments.at(i);
        device->setReply(0xEFFD, firmwareText(1.0f));
    }

    // The scene rows seeded as 60 and 61, and every scene's number and remark.
    const QString seededScenes = QStringLiteral(
        "select id,scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type from tbl_project_scene "
        "where id in (60,61) order by id");
    const QString sceneNumbers = QStringLiteral("select scene_no,scene_remark from tbl_project_scene order by scene_no");

    // Those comments, and the project's only scene rows the values of the
    // insert (id, scene_id, subnet, device, area, number, remark, type).
    void commentedScenesWithRows(const QList<QByteArray> &comments, const char *values)
    {
        commentedScenes(comments);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_scene")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_scene(id,scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) "
            "values") + QString::fromUtf8(values)));
    }

    // The user's three Saves of one group's name: left alone, typed as
    // text, then cleared; the project's rows (by rowsQuery) after each, the
    // names sent and what the page said.
    struct NameSaves
    {
        QStringList rows;
        QList<QByteArray> sent;
        QStringList said;
    };
    NameSaves saveNameThrice(Group1Probe &page, int group, const QString &text, const QString &rowsQuery)
    {
        NameSaves out;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        for (int step = 0; step < 3; ++step) {
            if (step > 0)
                PageFixture::typeInto(page.lineEditComment[size_t(group - 1)], step == 1 ? text : QString());
            if (!click(page, QStringLiteral("Save")))
                return out;
            out.rows << sqlite(rowsQuery);
        }
        out.sent = sent(device, 0xF00C);
        out.said = messages(said);
        return out;
    }

    // The device list of the gateway's two devices (short addresses 0 and
    // 1, the second also found on the line), shown.
    static void showTwoDevices(DaliHMLDlg &dialog, Dali::DeviceList &held, Dali::DeviceList &found)
    {
        held = {{0, 0x00, 0x00, 0x0A, 0}, {1, 0x00, 0x00, 0x0B, 0}};
        found = {held.at(1)};
        dialog.setDeviceContext(1, 2, 7081, QStringLiteral("1-2-Dali"), QString(), QString());
        dialog.setLists(&held, &found);
        dialog.fillDeviceTable();
        dialog.resize(800, 600);
        dialog.show();
    }

    // The first row's short address picked: the one shown (step 0) or one
    // further on; what it showed before.
    static QString pickFirstAddress(DaliHMLDlg &dialog, int step)
    {
        PageFixture::clickCell(dialog.table(), 0, 1);
        auto *shortAddress = qobject_cast<QComboBox *>(dialog.table()->cellWidget(0, 2));
        if (!shortAddress)
            return QString();
        const QString shown = shortAddress->currentText();
        PageFixture::pick(shortAddress, shortAddress->currentIndex() + step);
        return shown;
    }

    // The address box of an address page, a selector: a number typed is
    // read once whole (Enter), an arrow steps to the next address and reads
    // it; Enter on the address shown reads nothing after a good read and
    // reads it again after a failed one; an address picked while a read
    // runs is read after it, the box meanwhile showing the one being read.
    // Addresses 4, 5, 9 and 12 answer; 1, read first, has no device.
    template<typename Probe>
    void checkAddressPicks(const char *name, int type)
    {
        SimDaliGateway *line = gateway(false);
        for (const int channel : {4, 5, 9, 12})
            line->addDevice(channel, 0, channel);
        // A silent read ends once nothing more can come, not after its time-out.
        struct Quiet
        {
            explicit Quiet(SimDevice *device) { PageFixture::waitOnEvents([device] { return device->quiet(); }); }
            ~Quiet() { PageFixture::waitOnEvents(nullptr); }
        } quiet(device);
        Probe page;
        QVERIFY2(open(page, type), name);
        QSpinBox *box = page.spinBoxAddress;
        // The addresses whose channel comment was asked, a repeat of one
        // request counted once.
        const auto commentReads = [this] {
            QList<int> out;
            for (const QByteArray &content : sent(device, 0xF00E)) {
                if (!content.isEmpty() && (out.isEmpty() || out.last() != uchar(content.at(0))))
                    out << uchar(content.at(0));
            }
            return out;
        };
        const auto enter = [&page, box](const QString &typed) {
            if (!typed.isEmpty()) {
                box->selectAll();
                QTest::keyClicks(box, typed);
            }
            QTest::keyClick(box, Qt::Key_Return);
            return waitIdle(&page);
        };

        device->clearRequests();
        QVERIFY2(enter(QStringLiteral("5")), name);
        QVERIFY2(commentReads() == QList<int>{5}, name);
        QVERIFY2(page.shownAddress() == 5, name);

        device->clearRequests();
        QVERIFY2(enter(QString()), name);
        QVERIFY2(device->requests().isEmpty(), name);
        QVERIFY2(page.shownAddress() == 5, name);

        // Not 1 on the way to 12.
        device->clearRequests();
        QVERIFY2(enter(QStringLiteral("12")), name);
        QVERIFY2(commentReads() == QList<int>{12}, name);
        QVERIFY2(page.shownAddress() == 12, name);

        device->clearRequests();
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY2(waitIdle(&page), name);
        QVERIFY2(commentReads() == QList<int>{11}, name);
        QVERIFY2(box->value() == 11, name);

        // The gateway silent: the read of 5 fails, and 5 picked again reads it.
        device->setBehaviour(0xF00E, SimDevice::Behaviour::Silent);
        QVERIFY2(enter(QStringLiteral("5")), name);
        device->setBehaviour(0xF00E, SimDevice::Behaviour::Answer);
        QVERIFY2(page.shownAddress() == 0 && box->value() == 5, name);
        device->clearRequests();
        QVERIFY2(enter(QString()), name);
        QVERIFY2(commentReads() == QList<int>{5}, name);
        QVERIFY2(page.shownAddress() == 5, name);

        device->clearRequests();
        device->holdOperation(0xF00E);
        QTest::keyClick(box, Qt::Key_Down);
        QTRY_VERIFY2(device->heldCount() > 0, name);
        QVERIFY2(page.isThreadRunning(), name);
        box->setValue(9);
        QVERIFY2(box->value() == 4, name);
        device->releaseHeld();
        QVERIFY2(waitIdle(&page), name);
        QTRY_VERIFY2(!page.isThreadRunning() && page.shownAddress() == 9, name);
        QVERIFY2(commentReads() == (QList<int>{4, 9}), name);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        Dali::Waits &waits = Dali::waits();
        waits.deferredMs = 1500;
        waits.longMs = 3000;
        waits.scanMs = 3000;
        waits.assignMs = 2000;
        waits.blinkMs = 5;
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 7080, this);
        device->setReply(0xEFFD, firmwareText(2.0f));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        for (const char *table : {"tbl_project_light", "tbl_project_area", "tbl_project_room"})
            workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        qDeleteAll(models);
        models.clear();
        delete device;
        busSocket.closeSockets();
    }

    // What each type and firmware allows, as the caps say it and as the
    // control page shows and speaks it.
    void gates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<bool>("projectScan");
        QTest::addColumn<bool>("lineManagement");
        QTest::addColumn<int>("entryBytes");
        QTest::addColumn<bool>("kindList");
        QTest::addColumn<bool>("gatewayPath");
        QTest::addColumn<bool>("extendedFade");
        QTest::addColumn<bool>("deferred");
        QTest::newRow("7080 1.03") << 7080 << 1.03f << false << false << 4 << false << false << false << false;
        QTest::newRow("7080 1.04") << 7080 << 1.04f << true << false << 4 << false << false << false << false;
        QTest::newRow("7080 1.07") << 7080 << 1.07f << true << true << 4 << false << false << false << false;
        QTest::newRow("7080 1.19") << 7080 << 1.19f << true << true << 4 << false << false << false << false;
        QTest::newRow("7080 1.2") << 7080 << 1.2f << true << true << 4 << false << true << false << false;
        QTest::newRow("7080 2.0") << 7080 << 2.0f << true << true << 5 << true << true << true << false;
        QTest::newRow("7081") << 7081 << 1.0f << true << true << 5 << true << true << true << false;
        QTest::newRow("33102") << 33102 << 1.0f << true << true << 5 << true << true << true << true;
    }

    void gates()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(bool, projectScan);
        QFETCH(bool, lineManagement);
        QFETCH(int, entryBytes);
        QFETCH(bool, kindList);
        QFETCH(bool, gatewayPath);
        QFETCH(bool, extendedFade);
        QFETCH(bool, deferred);
        const Dali::Caps caps = Dali::caps(type, version);
        QCOMPARE(caps.newProjectScan, projectScan);
        QCOMPARE(caps.lineManagement, lineManagement);
        QCOMPARE(caps.entryBytes, entryBytes);
        QCOMPARE(caps.channelKindList, kindList);
        QCOMPARE(caps.gatewayFunctions, gatewayPath);
        QCOMPARE(caps.extendedFade, extendedFade);
        QCOMPARE(caps.deferred, deferred);

        device->setReply(0xEFFD, firmwareText(version));
        SimDaliGateway *line = gateway(deferred, entryBytes);
        line->addDevice(2, 0, 0x010203);
        ControlProbe page;
        QVERIFY(open(page, type));
        QCOMPARE(!page.pushButtonNewProjectScan->isHidden(), projectScan);
        QCOMPARE(!page.pushButtonScanNewDevice->isHidden(), lineManagement);
        QCOMPARE(!page.pushButtonClearInfo->isHidden(), lineManagement);
        QCOMPARE(!sent(device, 0x2002, hex("04")).isEmpty(), lineManagement);
        QVERIFY(click(page, QStringLiteral("Address Detect")));
        QCOMPARE(sent(device, 0x2004, hex("08")).size(), kindList ? 1 : 0);
        QCOMPARE(sent(device, 0x2000).size(), kindList ? 0 : 64);
        QCOMPARE(page.deviceButton(1)->styleSheet(), yellow);
        QCOMPARE(page.deviceButton(0)->styleSheet(), grey);
        QCOMPARE(page.deleteOffered(1), lineManagement);

        device->clearRequests();
        ParameterProbe parameters;
        QVERIFY(open(parameters, type));
        QCOMPARE(!sent(device, 0x2004, hex("02 01")).isEmpty(), gatewayPath);
        QCOMPARE(sent(device, 0x2000).size(), gatewayPath ? 0 : 1);
    }

    // An exchange that may finish later is judged as every other call: a
    // read that declares no record goes nowhere and says it failed, on a
    // room controller (acknowledged first) as on any gateway; a measured
    // one goes once and its later reply is taken.
    void anExchangeIsJudgedAsEveryCall_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("measured");
        QTest::newRow("room controller, measured") << 33102 << true;
        QTest::newRow("room controller, no record declared") << 33102 << false;
        QTest::newRow("at once, no record declared") << 7081 << false;
    }

    void anExchangeIsJudgedAsEveryCall()
    {
        QFETCH(int, type);
        QFETCH(bool, measured);
        device->setReply(0xEFFD, firmwareText(1.0f));
        const Dali::Caps caps = Dali::caps(type, 1.0f);
        gateway(caps.deferred)->addDevice(2, 0, 0x010203);
        ExchangeProbe page;
        QVERIFY(open(page, type));
        BusOperation kinds = Dali::Ops::channelKinds(caps, QStringLiteral("Detect Address"));
        if (!measured) {
            kinds.replyDeclared = false;
            kinds.replyCountAt = -1;
        }
        bool answered = false;
        page.addJob(99, [&] {
            answered = page.check(Dali::exchange(&page, kinds, caps, QByteArray(), QByteArray(1, char(0xFF))), kinds);
        });
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(page.startJob(99));
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2004, hex("08")).size(), measured ? 1 : 0);
        QCOMPARE(answered, measured);
        if (!measured)
            QCOMPARE(messages(said), QStringList{"Failed To Detect Address!"});
    }

    // A line-wide button pressed while the page reads its device is pressed
    // again once the read has ended: its question comes then, and its
    // command goes out after the read.
    void aLineButtonPressedDuringAReadRunsAfterIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("command");   // of 2002
        QTest::newRow("Clear Info") << "clear" << hex("05 FF");
        QTest::newRow("New Project Scan") << "scan" << hex("00");
    }

    void aLineButtonPressedDuringAReadRunsAfterIt()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        device->setReply(0xEFFD, firmwareText(1.0f));
        gateway(false)->addDevice(2, 0, 0x010203);
        ControlProbe page;
        QVERIFY(open(page, 7081));
        device->clearRequests();
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0x2002 && contentOf(request).startsWith(char(0x04));
        });
        page.refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        emit (button == QLatin1String("clear") ? page.pushButtonClearInfo : page.pushButtonNewProjectScan)->clicked();
        QVERIFY(UserPrompt::asked().isEmpty());
        device->releaseHeld();
        QTRY_COMPARE(UserPrompt::asked().size(), 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2002, command).size(), 1);
        const QList<QByteArray> lineCommands = sent(device, 0x2002);
        QCOMPARE(lineCommands.first().left(1), hex("04"));
        QVERIFY(lineCommands.indexOf(command) > 0);
    }

    // The DALI information paints each assigned device by its kind; 4-byte
    // entries carry no kind; short addresses of 64 and up are not devices.
    void informationPaintsTheGrid_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("sixth");
        QTest::addColumn<int>("held");
        // The grid's description: the kinds its colours show.
        QTest::addColumn<QString>("described");
        QTest::newRow("5 bytes") << 7081 << 1.0f << hex("04 F8 00 01 02 00 12 34 56 02 05 AB CD EF 03") << green
                                 << orange << 2 << "device 1 colour temperature; device 6 RGBW";
        QTest::newRow("4 bytes") << 7080 << 1.5f << hex("04 F8 00 01 02 00 12 34 56 05 AB CD EF") << yellow << yellow
                                 << 2 << "device 1 common; device 6 common";
        QTest::newRow("unassigned") << 7081 << 1.0f << hex("04 F8 00 01 02 40 12 34 56 02 FF AB CD EF 03") << grey
                                    << grey << 0 << "no devices";
        // A page that claims more entries than arrived is a failed read.
        QTest::newRow("short") << 7081 << 1.0f << hex("04 F8 00 01 03 00 12 34 56 02 05 AB CD EF 03") << grey << grey
                               << 0 << "no devices";
    }

    void informationPaintsTheGrid()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(QByteArray, reply);
        QFETCH(QString, first);
        QFETCH(QString, sixth);
        QFETCH(int, held);
        QFETCH(QString, described);
        device->setReply(0xEFFD, firmwareText(version));
        device->setReply(0x2002, reply);
        ControlProbe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, type));
        QCOMPARE(page.deviceButton(0)->styleSheet(), first);
        QCOMPARE(page.deviceButton(5)->styleSheet(), sixth);
        QCOMPARE(page.information().size(), held);
        QCOMPARE(page.deviceButton(0)->isEnabled(), first != grey);
        QWidget *grid = page.deviceButton(0)->parentWidget();
        QCOMPARE(grid->accessibleDescription(), described);
        if (QByteArray(QTest::currentDataTag()) == "short")
            QCOMPARE(messages(spy), QStringList{"Failed To Get Dali Information!"});
        if (held == 0)
            return;
        // The selected device keeps its kind in words; a group target frees it.
        QTest::mouseClick(page.deviceButton(5), Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QVERIFY(grid->accessibleDescription().endsWith(QStringLiteral("device 6 ") + described.section(' ', -1)
                                                       + QStringLiteral(", selected")));
        QTest::mouseClick(page.checkBoxGroup, Qt::LeftButton);
        QCOMPARE(grid->accessibleDescription(), described);
    }

    // A list over two pages: the page count is content[3] of each page
    // (content[2] is not used), entries of both pages are taken in order.
    void informationOverPages()
    {
        device->setReply(0xEFFD, firmwareText(1.0f));
        device->setResponder(0x2002, [](const QByteArray &request) {
            return contentOf(request) == hex("04 00") ? hex("04 F8 00 02 01 00 12 34 56 02")
                                                      : hex("04 F8 00 02 01 05 AB CD EF 03");
        });
        DaliControlDlg page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7081));
        QCOMPARE(sent(device, 0x2002, hex("04")), (QList<QByteArray>{hex("04 00"), hex("04 01")}));
        QCOMPARE(page.information().size(), 2);
        QCOMPARE(page.information().at(1).longHigh, 0xAB);
        QCOMPARE(page.deviceButton(0)->styleSheet(), green);
        QCOMPARE(page.deviceButton(5)->styleSheet(), orange);
        QVERIFY(!messages(spy).contains(QStringLiteral("Failed To Get Dali Information!")));
    }

    // A second page short of its count fails the whole list: the device of
    // the first page is not shown either, and Scan New Device, which sorts
    // what it finds by that list, is refused (asked nothing, sends nothing).
    void informationPageFailsTheList()
    {
        device->setReply(0xEFFD, firmwareText(1.0f));
        device->setResponder(0x2002, [](const QByteArray &request) {
            return contentOf(request) == hex("04 00") ? hex("04 F8 00 02 01 00 12 34 56 02")
                                                      : hex("04 F8 00 02 02 05 AB CD EF 03");
        });
        DaliControlDlg page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7081));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Dali Information!"});
        QCOMPARE(page.information().size(), 0);
        QCOMPARE(page.deviceButton(0)->styleSheet(), grey);
        QVERIFY(!page.deviceButton(0)->isEnabled());
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer yes;
            yes.button = QMessageBox::Yes;
            return yes;
        });
        spy.clear();
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Scan New Device")));
        QCOMPARE(messages(spy), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QVERIFY(UserPrompt::asked().isEmpty());
        QVERIFY(device->requests().isEmpty());
        QVERIFY(page.foundDevices().isEmpty());
    }

    // A room controller acknowledges, answers something else, then sends
    // the result; without a result the wait ends with its own message.
    void roomControllerFinishesLater()
    {
        device->setReply(0xEFFD, firmwareText(1.0f));
        SimDaliGateway *line = gateway(true);
        line->addDevice(3, 2, 0x0A0B0C);
        line->found = {{2, 0x0A0B0C, 2}, {0xFF, 0x111111, 0}};
        line->held = {{2, 0x0A0B0C, 2}};
        ControlProbe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 33102));
        QCOMPARE(page.deviceButton(2)->styleSheet(), green);

        QVERIFY(click(page, QStringLiteral("Address Detect")));
        QCOMPARE(page.deviceButton(2)->styleSheet(), green);
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));

        QList<QStringList> shown;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, &closer, [&shown, &closer] {
            if (auto *dialog = qobject_cast<DaliHMLDlg *>(QApplication::activeModalWidget())) {
                shown = PageFixture::rows(dialog->table());
                dialog->reject();
                closer.stop();
            }
        });
        closer.start();
        QVERIFY(click(page, QStringLiteral("Scan New Device")));
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, (QList<QStringList>{{"Ok", "0X0A0B0C", "3"}, {"New", "0X111111", "Unassigned"}}));
        QCOMPARE(page.foundDevices().size(), 2);

        line->sendsResult = false;
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Scan New Device")));
        QCOMPARE(messages(spy), QStringList{"Scan New Device (Time Out)"});
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Address Detect")));
        QCOMPARE(messages(spy), QStringList{"Detect Address (Time Out)!"});
    }

    // The control box's frames for a group, broadcast and one device.
    void controlFrames()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(10, 0, 0x000010);
        line->held = {{9, 0x000010, 0}};
        ControlProbe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7081));

        QVERIFY(click(page, QStringLiteral("Max")));
        QVERIFY(sent(device, 0x2000).isEmpty());
        QCOMPARE(messages(spy).last(), QStringLiteral("Please select one address,one dali device,broadcast or group."));

        page.comboBoxGroup->setCurrentIndex(2);
        page.checkBoxGroup->click();
        QVERIFY(click(page, QStringLiteral("Max")));
        QVERIFY(click(page, QStringLiteral("50%")));
        page.checkBoxBroadcast->click();
        QVERIFY(!page.checkBoxGroup->isChecked());
        page.comboBoxScene->setCurrentIndex(15);
        QVERIFY(click(page, QStringLiteral("Go To Scenes")));
        page.deviceButton(9)->click();
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.checkBoxBroadcast->isChecked());
        QVERIFY(click(page, QStringLiteral("100%")));
        QVERIFY(click(page, QStringLiteral("Off")));
        const QList<QByteArray> frames = sent(device, 0x2000);
        QCOMPARE(frames.mid(0, 3), (QList<QByteArray>{hex("85 05"), hex("84 7F"), hex("FF 1F")}));
        QCOMPARE(frames.mid(frames.size() - 2), (QList<QByteArray>{hex("12 FE"), hex("13 00")}));
        // The device read between them: version and type of short address 9.
        QVERIFY(frames.contains(hex("13 97")) && frames.contains(hex("13 99")));

        page.checkBoxBroadcast->click();
        QCOMPARE(page.targetAddress(), 0xFE);
        QVERIFY(page.deviceButton(9)->styleSheet() == yellow);
    }

    void commandFrames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("sendable");
        QTest::newRow("group 16 scene 1") << "group" << 16 << "016 GO TO SCENE 1" << "DEC:159 16;HEX:0X9F 0X10;" << true;
        QTest::newRow("broadcast off") << "broadcast" << 0 << "000  OFF" << "DEC:255 00;HEX:0XFF 0X00;" << true;
        QTest::newRow("broadcast query") << "broadcast" << 0 << "144 QUERY STATUS" << "DEC:255 144;HEX:0XFF 0X90;"
                                         << false;
        QTest::newRow("group query") << "group" << 1 << "160 QUERY ACTUAL LEVEL" << "DEC:129 160;HEX:0X81 0XA0;"
                                     << false;
        QTest::newRow("address query") << "address" << 1 << "160 QUERY ACTUAL LEVEL" << "DEC:01 160;HEX:0X01 0XA0;"
                                       << true;
        QTest::newRow("initialise") << "group" << 3 << "258 INITIALISE" << "DEC:165 00;HEX:0XA5 0X00;" << true;
        QTest::newRow("extended version") << "address" << 5 << "255 QUERY EXTENDED VERSION NUM"
                                          << "DEC:09 255;HEX:0X09 0XFF;" << false;
    }

    void commandFrames()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QFETCH(QString, command);
        QFETCH(QString, frame);
        QFETCH(bool, sendable);
        gateway(false)->addDevice(1, 0, 1);
        CommandProbe page;
        QVERIFY(open(page, 7081));
        QCOMPARE(page.lineEditCommand->text(), QStringLiteral("DEC:254 00;HEX:0XFE 0X00;"));
        if (kind == "group") {
            page.radioButtonGroup->click();
            page.spinBoxGroup->setValue(number);
        } else if (kind == "address") {
            page.radioButtonAddress->click();
            page.spinBoxAddress->setValue(number);
        }
        page.comboBoxCommand->setCurrentIndex(page.comboBoxCommand->findText(command));
        QCOMPARE(page.lineEditCommand->text(), frame);
        QCOMPARE(page.pushButtonSend->isEnabled(), sendable);
        if (kind == "address" && sendable) {
            QVERIFY(click(page, QStringLiteral("Send")));
            QCOMPARE(sent(device, 0x2000), QList<QByteArray>{hex("01 A0")});
            QCOMPARE(page.lineEditResponse->text(), QStringLiteral("0X00"));
            QVERIFY(page.pushButtonSend->isEnabled());
        }
    }

    // The device list: who is where, conflicts, two packets for 20
    // changes, and a delete only of what the gateway holds.
    void deviceList()
    {
        SimDaliGateway *line = gateway(false);
        const Dali::DeviceEntry a{0, 0x00, 0x00, 0x0A, 0};
        const Dali::DeviceEntry b{1, 0x00, 0x00, 0x0B, 0};
        const Dali::DeviceEntry c{0xFF, 0x00, 0x00, 0x0C, 0};
        Dali::DeviceList held{a, b};
        Dali::DeviceList found{b, c};
        DaliHMLDlg dialog;
        dialog.setDeviceContext(1, 2, 7081, QStringLiteral("1-2-Dali"), QString(), QString());
        dialog.setLists(&held, &found);
        dialog.fillDeviceTable();
        QCOMPARE(PageFixture::rows(dialog.table()),
                 (QList<QStringList>{{"Ok", "0X00000B", "2"}, {"Offline", "0X00000A", "1"},
                                     {"New", "0X00000C", "Unassigned"}}));
        QCOMPARE(dialog.shortAddressChoices(0).mid(0, 4), (QStringList{"2", "3", "4", "5"}));

        // A delete of a device the gateway does not hold sends nothing.
        dialog.daliTableWidgetItemClicked(dialog.table()->QTableWidget::item(2, 0));
        dialog.onDelete();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(sent(device, 0x2002).isEmpty());
        dialog.daliTableWidgetItemClicked(dialog.table()->QTableWidget::item(1, 0));
        dialog.onDelete();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0x2002), QList<QByteArray>{hex("05 00 00 00 0A")});
        QCOMPARE(dialog.table()->rowCount(), 2);
        QVERIFY(dialog.saved());

        // Two rows on one short address conflict; two unassigned do not.
        Dali::DeviceList twins{{6, 0, 0, 1, 0}, {6, 0, 0, 2, 0}, {0xFF, 0, 0, 3, 0}, {0xFF, 0, 0, 4, 0}};
        Dali::DeviceList none;
        dialog.setLists(&twins, &none);
        dialog.fillDeviceTable();
        QCOMPARE(PageFixture::rows(dialog.table()).at(0).at(0), QStringLiteral("Conflict"));
        QCOMPARE(PageFixture::rows(dialog.table()).at(1).at(0), QStringLiteral("Conflict"));
        QCOMPARE(PageFixture::rows(dialog.table()).at(2).at(0), QStringLiteral("Offline"));

        // 20 new devices given addresses 1 to 20.
        Dali::DeviceList fresh;
        for (int i = 0; i < 20; ++i)
            fresh << Dali::DeviceEntry{0xFF, 0x10, 0x00, i, 0};
        dialog.setLists(&none, &fresh);
        dialog.fillDeviceTable();
        for (int i = 0; i < 20; ++i)
            dialog.table()->QTableWidget::item(i, 2)->setText(QString::number(i + 1));
        dialog.cellWidgetComboBoxCurrentIndexChanged();
        device->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        const QList<QByteArray> packets = sent(device, 0x2002);
        QCOMPARE(packets.size(), 2);
        QCOMPARE(packets.at(0).size(), 68);
        QCOMPARE(packets.at(0).left(8), hex("06 00 02 10 00 10 00 00"));
        QCOMPARE(packets.at(1).size(), 20);
        QCOMPARE(packets.at(1).left(8), hex("06 01 02 04 10 10 00 10"));
        QVERIFY(!dialog.hasChanges());
        Q_UNUSED(line)
    }

    // A short address the user picks as it is shown is the user's choice:
    // its row goes out, once; the gateway's other rows stay unsent. Saved
    // again, nothing is left to send, and the Save says so.
    void deviceListPickedAsShown()
    {
        gateway(false);
        Dali::DeviceList held;
        Dali::DeviceList found;
        DaliHMLDlg dialog;
        showTwoDevices(dialog, held, found);
        QCOMPARE(PageFixture::rows(dialog.table()).at(0), (QStringList{"Ok", "0X00000B", "2"}));
        QCOMPARE(pickFirstAddress(dialog, 0), QStringLiteral("2"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        for (int save = 0; save < 2; ++save) {
            device->clearRequests();
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(sent(device, 0x2002), save == 0 ? QList<QByteArray>{hex("06 00 01 01 01 00 00 0B")}
                                                     : QList<QByteArray>());
        }
        QCOMPARE(messages(said), (QStringList{"Success!", MyDialog::nothingToSave()}));
        QCOMPARE(PageFixture::rows(dialog.table()).at(0), (QStringList{"Ok", "0X00000B", "2"}));
    }

    // Closed by its window while its save runs, the list lets the save end
    // and asks nothing over it: the save the user pressed is the answer.
    void deviceListClosedDuringItsSave()
    {
        gateway(false);
        Dali::DeviceList held;
        Dali::DeviceList found;
        DaliHMLDlg dialog;
        showTwoDevices(dialog, held, found);
        QCOMPARE(pickFirstAddress(dialog, 1), QStringLiteral("2"));
        QVERIFY(dialog.hasChanges());
        device->holdOperation(0x2002);
        dialog.pushButtonOk_clicked();
        QCOMPARE(PageFixture::closedDuringItsSave(dialog, *device, 0x2002), QString());
        QVERIFY(!dialog.hasChanges());
    }

    // Stop ends the list's job at once. A Save of twenty addresses stopped
    // while its second packet waits for its answer tries it no more and
    // says what was not sent; a Stop while Identify makes the lamp blink
    // cuts no save and says nothing.
    void stopEndsTheListsJobAtOnce_data()
    {
        QTest::addColumn<bool>("identify");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("the save's second packet waits")
            << false
            << QStringList{"The save was interrupted, please read the device again! Not Sent: Save Short Address"};
        QTest::newRow("identify's blinking") << true << QStringList();
    }

    void stopEndsTheListsJobAtOnce()
    {
        QFETCH(bool, identify);
        QFETCH(QStringList, said);
        gateway(false);
        Dali::DeviceList none;
        Dali::DeviceList fresh;
        for (int i = 0; i < 20; ++i)
            fresh << Dali::DeviceEntry{0xFF, 0x10, 0x00, i, 0};
        DaliHMLDlg dialog;
        dialog.setDeviceContext(1, 2, 7081, QStringLiteral("1-2-Dali"), QString(), QString());
        dialog.setLists(&none, &fresh);
        dialog.fillDeviceTable();
        for (int i = 0; i < 20; ++i)
            dialog.table()->QTableWidget::item(i, 2)->setText(QString::number(i + 1));
        dialog.cellWidgetComboBoxCurrentIndexChanged();
        // The second packet of 2002 06, or the first lamp frame.
        const QByteArray held = identify ? QByteArray() : hex("06 01");
        const quint16 heldCode = identify ? 0x2000 : 0x2002;
        device->setHoldWhen([heldCode, held](const QByteArray &request) {
            return BusRequests::operationOf(request) == heldCode && contentOf(request).startsWith(held);
        });
        QSignalSpy spoken(&dialog, &MyDialog::signalsMessage);
        if (identify) {
            dialog.daliTableWidgetItemClicked(dialog.table()->QTableWidget::item(0, 0));
            dialog.pushButtonIndentify_clicked();
        } else {
            dialog.pushButtonOk_clicked();
        }
        QTRY_COMPARE(device->heldCount(), 1);
        dialog.pushButtonStop_clicked();
        QVERIFY(!dialog.isThreadRunning());
        device->releaseHeld();
        device->setHoldWhen(nullptr);
        QVERIFY(waitIdle(&dialog));
        QTest::qWait(50);
        QCOMPARE(messages(spoken), said);
        QCOMPARE(sent(device, heldCode, held).size(), 1);
    }

    // Parameters on each path: the frames of a changed fade rate, the
    // length of the gateway write, and the extended fade byte as read.
    void parameterPaths()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 0, 0x050505);
        line->slot[4].extendedFade = 0x23;
        device->setReply(0xEFFD, firmwareText(1.1f));
        ParameterProbe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7080));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Parameter!"});
        spy.clear();
        click(page, QStringLiteral("Save"));
        QCOMPARE(messages(spy), QStringList{DevicePage::notReadYet});
        page.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.lineEditParameter[5]->text(), QStringLiteral("7"));
        QCOMPARE(page.lineEditParameter[8]->text(), QStringLiteral("0X05"));
        // Typed by the user: a value left as read goes back as its byte.
        page.lineEditParameter[5]->setText(QStringLiteral("3"));
        emit page.lineEditParameter[5]->textEdited(QStringLiteral("3"));
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2000), (QList<QByteArray>{hex("09 91"), hex("A3 03"), hex("09 2F"), hex("09 2F")}));
        QCOMPARE(line->slot[4].parameters[4], 3);
        // The fade time goes through the DTR as well, stored by 0x2E.
        page.lineEditParameter[6]->setText(QStringLiteral("5"));
        emit page.lineEditParameter[6]->textEdited(QStringLiteral("5"));
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2000), (QList<QByteArray>{hex("09 91"), hex("A3 05"), hex("09 2E"), hex("09 2E")}));
        QCOMPARE(line->slot[4].parameters[5], 5);
        line->slot[4].parameters[5] = 0;
        // Nothing touched since: not even the presence query goes out, and
        // the Save says so (it used to send 09 91 and say "Success!").
        device->clearRequests();
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"The data has not been changed!"});
        QCOMPARE(sent(device, 0x2000), QList<QByteArray>());
        // The spin box moved on without a read: address 5's values go to
        // neither address.
        {
            const QSignalBlocker quiet(page.spinBoxAddress);
            page.spinBoxAddress->setValue(6);
        }
        page.lineEditParameter[5]->setText(QStringLiteral("4"));
        emit page.lineEditParameter[5]->textEdited(QStringLiteral("4"));
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{DevicePage::notReadYet});
        QCOMPARE(sent(device, 0x2000), QList<QByteArray>());

        device->setReply(0xEFFD, firmwareText(1.5f));
        ParameterProbe gatewayPage;
        QVERIFY(open(gatewayPage, 7080));
        gatewayPage.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&gatewayPage));
        QVERIFY(gatewayPage.groupBoxExtendFade->isHidden());
        device->clearRequests();
        QVERIFY(click(gatewayPage, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("03")), QList<QByteArray>{hex("03 05 fe fe 01 fe 03 00")});

        device->setReply(0xEFFD, firmwareText(2.0f));
        ParameterProbe newer;
        QVERIFY(open(newer, 7080));
        newer.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&newer));
        QVERIFY(!newer.groupBoxExtendFade->isHidden());
        QCOMPARE(newer.comboBoxFadeMultiplier->currentText(), QStringLiteral("2(1s)"));
        QCOMPARE(newer.comboBoxFadeBase->currentText(), QStringLiteral("x4"));
        QCOMPARE(newer.labelFadeDuration->text(), QStringLiteral("(4s)"));
        device->clearRequests();
        QVERIFY(click(newer, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("03")), QList<QByteArray>{hex("03 05 fe fe 01 fe 03 00 23")});
    }

    // The extended fade byte holds the multiplier and the base, a nibble
    // each: the one picked goes out as its index, the other as held. A
    // multiplier above 4 (7) is said as read, no item current and no
    // duration named, and goes back as read untouched, after a Tab pass and
    // after the base's pick. Steps: "tab", "base I", "multiplier I".
    void extendedFadeNibbles_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("fade");
        QTest::newRow("untouched") << QStringList{} << "7 x4" << QByteArray("73");
        QTest::newRow("Tab passed") << QStringList{"tab"} << "7 x4" << QByteArray("73");
        QTest::newRow("base picked") << QStringList{"base 4"} << "7 x5" << QByteArray("74");
        QTest::newRow("base picked away and back") << QStringList{"base 4", "base 3"} << "7 x4" << QByteArray("73");
        QTest::newRow("multiplier picked") << QStringList{"multiplier 2"} << "2(1s) x4" << QByteArray("23");
        QTest::newRow("multiplier 0 picked") << QStringList{"multiplier 0"} << "0(0ms) x4" << QByteArray("03");
    }

    void extendedFadeNibbles()
    {
        QFETCH(QStringList, steps);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 0, 0x050505);
        line->slot[4].extendedFade = 0x73;
        ParameterProbe page;
        QVERIFY(open(page, 7081));
        page.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&page));
        const auto shownBy = [](const QComboBox *combo) {
            return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
        };
        const auto shown = [&] {
            return shownBy(page.comboBoxFadeMultiplier) + QLatin1Char(' ') + shownBy(page.comboBoxFadeBase);
        };
        QCOMPARE(shown(), QStringLiteral("7 x4"));
        QCOMPARE(page.comboBoxFadeMultiplier->currentText(), QString());
        QCOMPARE(page.labelFadeDuration->text(), QString());
        for (const QString &step : steps) {
            const int index = step.section(QLatin1Char(' '), 1).toInt();
            if (step == QLatin1String("tab")) {
                for (QComboBox *combo : {page.comboBoxFadeMultiplier, page.comboBoxFadeBase}) {
                    combo->setFocus();
                    QTest::keyClick(combo, Qt::Key_Tab);
                }
            } else {
                PageFixture::pick(step.startsWith(QLatin1String("base")) ? page.comboBoxFadeBase
                                                                         : page.comboBoxFadeMultiplier,
                                  index);
            }
        }
        QTEST(shown(), "shown");
        // The duration is named only for a multiplier that shows.
        QCOMPARE(page.labelFadeDuration->text().isEmpty(), page.comboBoxFadeMultiplier->currentIndex() < 0);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        const QList<QByteArray> writes = sent(device, 0x2004, hex("03"));
        QCOMPARE(writes.size(), 1);
        QTEST(writes.first().right(1).toHex(), "fade");
    }

    void fadeDurationTexts()
    {
        const struct { int multiplier; int base; const char *text; } cases[] = {
            {0, 10, "10(0ms)"}, {1, 0, "(100ms)"}, {2, 3, "(4s)"}, {3, 1, "(20s)"}, {4, 15, "(16min)"}};
        for (const auto &c : cases)
            QCOMPARE(DaliParameterDlg::fadeDurationText(c.multiplier, c.base), QString::fromLatin1(c.text));
    }

    // Groups: frames below 1.2 (presence, then each group twice), 0x2004
    // from 1.2; the save goes to the address read.
    void groupPaths()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(3, 0, 0x030303);
        line->slot[2].groups = 0x000F;
        device->setReply(0xEFFD, firmwareText(1.19f));
        Group0Probe page;
        QVERIFY(open(page, 7080));
        page.spinBoxAddress->setValue(3);
        QVERIFY(waitIdle(&page));
        QVERIFY(page.checkBoxGroup[3]->isChecked() && !page.checkBoxGroup[4]->isChecked());
        page.checkBoxGroup[15]->setChecked(true);
        page.checkBoxGroup[0]->setChecked(false);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2000).size(), 33);
        QCOMPARE(line->configurationFrames, 32);
        QCOMPARE(line->slot[2].groups, 0x800E);

        device->setReply(0xEFFD, firmwareText(1.2f));
        Group0Probe newer;
        QVERIFY(open(newer, 7080));
        newer.spinBoxAddress->setValue(3);
        QVERIFY(waitIdle(&newer));
        QVERIFY(newer.checkBoxGroup[15]->isChecked());
        device->clearRequests();
        QVERIFY(click(newer, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("07")),
                 QList<QByteArray>{hex("07 03 00 01 01 01 00 00 00 00 00 00 00 00 00 00 00 01")});
        QVERIFY(sent(device, 0x2000).isEmpty());

        // An address moved while a read runs is read once that read ends.
        line->addDevice(4, 0, 0x040404);
        device->setReplyDelay(200);
        newer.spinBoxAddress->setValue(2);
        QVERIFY(newer.isThreadRunning());
        newer.spinBoxAddress->setValue(4);
        QTRY_COMPARE(newer.shownAddress(), 4);
        QVERIFY(waitIdle(&newer));
        device->setReplyDelay(0);
        QCOMPARE(sent(device, 0x2004, hex("06")), (QList<QByteArray>{hex("06 02"), hex("06 04")}));
    }

    void addressPicks()
    {
        checkAddressPicks<ParameterProbe>("parameters", 7080);
        if (QTest::currentTestFailed())
            return;
        checkAddressPicks<SceneProbe>("scenes", 7080);
        if (QTest::currentTestFailed())
            return;
        checkAddressPicks<Group0Probe>("groups", 7080);
        if (QTest::currentTestFailed())
            return;
        checkAddressPicks<Group1Probe>("named groups", 7081);
    }

    // An address typed and not left, then Save clicked with the mouse in the
    // window the user works in: the click's focus move picks the address and
    // reads it, which holds Save; the Save the click asked for comes once
    // that read has ended, with what it read.
    void addressTypedThenSaveClicked()
    {
        SimDaliGateway *line = gateway(false);
        for (const int channel : {5, 12})
            line->addDevice(channel, 0, channel);
        ParameterProbe page;
        QVERIFY(open(page, 7080));
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QSpinBox *box = page.spinBoxAddress;
        box->setValue(5);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.shownAddress(), 5);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12"));
        QVERIFY(box->hasFocus());
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QPushButton *save = nullptr;
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Save"))
                save = button;
        }
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.shownAddress(), 12);
        QCOMPARE(sent(device, 0xF00E).value(0).left(1), QByteArray(1, char(12)));
        // Address 12's values as read go back to address 12.
        QCOMPARE(sent(device, 0x2004, hex("03")).value(0).left(2), hex("03 0c"));
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // Group names become scene type 1 areas; an area of the same number of
    // another scene type is another thing and stays.
    void groupCommentsBecomeAreas()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        line->groupComment[0] = "Hall";
        line->groupComment[2] = "Bed";
        workDatabase.execDML(QStringLiteral("insert into tbl_project_area(area_id,subnet_id,device_id,area_no,"
                                            "area_remark,scene_type) values(9,1,2,1,'Old',2)"));
        device->setReply(0xEFFD, firmwareText(1.0f));
        Group1Probe page;
        QVERIFY(open(page, 7081));
        const QString areas = QStringLiteral("select area_no,area_remark,scene_type from tbl_project_area "
                                             "order by area_no,scene_type");
        QCOMPARE(sqlite(areas), QStringLiteral("1|Hall|1\n1|Old|2\n3|Bed|1"));
        PageFixture::typeInto(page.lineEditComment[2], QString());
        PageFixture::typeInto(page.lineEditComment[4], QStringLiteral("Kitchen"));
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0xF00C), (QList<QByteArray>{char(3) + commentBytes(""), char(5) + commentBytes("Kitchen")}));
        QCOMPARE(sqlite(areas), QStringLiteral("1|Hall|1\n1|Old|2\n5|Kitchen|1"));
    }

    // On every gateway with group names: the app editor's area row 907
    // (area_id 707, 'AppG3dmx', scene type 2) on group 3's number and its
    // name 'Entrance' of group 1's scene type 1 area stay whole through the
    // read and an untouched Save; only a name the user types sets the
    // remark, and only on its own scene type's row; one the user clears
    // takes out that row alone.
    void groupNamesLeaveTheAppEditorsAreas_data()
    {
        QTest::addColumn<int>("type");
        for (const int type : {7081, 32977, 33100, 33102})
            QTest::addRow("%d", type) << type;
    }

    void groupNamesLeaveTheAppEditorsAreas()
    {
        QFETCH(int, type);
        SimDaliGateway *line = gateway(Dali::isRoomController(type));
        line->addDevice(1, 0, 1);
        line->groupComment[0] = "Hall";
        line->groupComment[2] = "Bed";
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_area(id,area_id,subnet_id,device_id,area_no,area_remark,scene_type) values"
            "(907,707,1,2,3,'AppG3dmx',2),(908,708,1,2,1,'Entrance',1)")));
        const QString all = QStringLiteral("select id,area_id,area_no,area_remark,scene_type from tbl_project_area "
                                           "order by area_no,scene_type");
        device->setReply(0xEFFD, firmwareText(1.0f));
        Group1Probe page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, type));
        QCOMPARE(page.lineEditComment[2]->text(), QStringLiteral("Bed"));
        QCOMPARE(messages(said), QStringList());
        // Group 3's area of scene type 1 was missing: it comes new (the next
        // free id and area_id).
        const QString read = QStringLiteral("908|708|1|Entrance|1\n909|1|3|Bed|1\n907|707|3|AppG3dmx|2");
        QCOMPARE(sqlite(all), read);
        const NameSaves saves = saveNameThrice(page, 3, QStringLiteral("Lobby"), all);
        QCOMPARE(saves.rows, (QStringList{read, "908|708|1|Entrance|1\n909|1|3|Lobby|1\n907|707|3|AppG3dmx|2",
                                          "908|708|1|Entrance|1\n907|707|3|AppG3dmx|2"}));
        QCOMPARE(saves.sent, (QList<QByteArray>{char(3) + commentBytes("Lobby"), char(3) + commentBytes("")}));
        QCOMPARE(saves.said, (QStringList{"Success!", "Success!", "Success!"}));
    }

    // Two rows of group 1's area (which the app editor never makes): a name
    // typed for it stops the Save before anything is sent, naming both rows.
    void twoRowsOfOneGroupStopTheSave()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        line->groupComment[0] = "Hall";
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_area(id,area_id,subnet_id,device_id,area_no,area_remark,scene_type) values"
            "(40,500,1,2,1,'Hall',1),(41,501,1,2,1,'Hall 2',1)")));
        const QString all = QStringLiteral("select id,area_id,area_no,area_remark,scene_type from tbl_project_area "
                                           "order by id");
        const QString seeded = sqlite(all);
        device->setReply(0xEFFD, firmwareText(1.0f));
        Group1Probe page;
        QVERIFY(open(page, 7081));
        QCOMPARE(sqlite(all), seeded);
        PageFixture::typeInto(page.lineEditComment[0], QStringLiteral("Lobby"));
        page.checkBoxGroup[3]->setChecked(true);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(said),
                 QStringList{"Nothing was saved: the project holds tbl_project_area rows 40, 41 of one thing."});
        QCOMPARE(sent(device, 0xF00C), QList<QByteArray>());
        QCOMPARE(sent(device, 0x2000), QList<QByteArray>());
        QCOMPARE(sqlite(all), seeded);
        QCOMPARE(TestEnv::takeRefusals(), QStringList());
    }

    // The app editor's area 'Upstairs' (area_id 501, group 2, which holds
    // addresses 1 and 2) whose group name reads empty stays whole through
    // the read and through Saves that leave its name alone; a name the user
    // clears takes its area out.
    void emptyGroupNameKeepsItsArea()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        line->addDevice(2, 0, 2);
        line->slot[0].groups = 0x0002;
        line->slot[1].groups = 0x0002;
        line->groupComment[0] = "Hall";
        const QString all = QStringLiteral("select id,area_id,subnet_id,device_id,area_no,area_remark,scene_type "
                                           "from tbl_project_area order by id");
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_area(id,area_id,subnet_id,device_id,area_no,area_remark,scene_type) values"
            "(40,500,1,2,1,'Hall',1),(41,501,1,2,2,'Upstairs',1)")));
        const QString seeded = QStringLiteral("40|500|1|2|1|Hall|1\n41|501|1|2|2|Upstairs|1");
        device->setReply(0xEFFD, firmwareText(1.0f));
        Group1Probe page;
        QVERIFY(open(page, 7081));
        QCOMPARE(page.lineEditComment[1]->text(), QString());
        QCOMPARE(sqlite(all), seeded);
        const NameSaves saves = saveNameThrice(page, 1, QStringLiteral("Lobby"), all);
        QCOMPARE(saves.rows, (QStringList{seeded, "40|500|1|2|1|Lobby|1\n41|501|1|2|2|Upstairs|1",
                                          "41|501|1|2|2|Upstairs|1"}));
        QCOMPARE(saves.sent, (QList<QByteArray>{char(1) + commentBytes("Lobby"), char(1) + commentBytes("")}));
        QCOMPARE(saves.said, (QStringList{"Success!", "Success!", "Success!"}));
    }

    // A group comment read failing alone leaves that group's comment and the
    // later ones (not read) empty and taking no input; the memberships and
    // the comments read before it stay the user's.
    void failedGroupCommentTakesNoInput_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("tenth") << 10;
    }

    void failedGroupCommentTakesNoInput()
    {
        QFETCH(int, group);
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        device->setReply(0xEFFD, firmwareText(1.0f));
        device->setSilentWhen(0xF00A, [group](const QByteArray &content) { return uchar(content.at(0)) == group; });
        Group1Probe page;
        page.show();
        QVERIFY(open(page, 7081));
        QVERIFY(takesInput(page.checkBoxGroup[0]));
        for (int g = 1; g <= 16; ++g) {
            ThreadLineEdit *edit = page.lineEditComment[size_t(g - 1)];
            QVERIFY2(takesInput(edit) == (g < group), qPrintable(QString::number(g)));
            if (g >= group)
                QCOMPARE(edit->text(), QString());
        }
    }

    // A group comment read tries ten times before it says it timed out.
    void groupCommentTries()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        device->setSilentWhen(0xF00A, [](const QByteArray &content) { return uchar(content.at(0)) == 2; });
        device->setReply(0xEFFD, firmwareText(1.0f));
        Group1Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7081));
        QCOMPARE(messages(spy), QStringList{"Get 2th Group Comment (Time Out)!"});
        QCOMPARE(sent(device, 0xF00A, hex("01")).size(), 1);
        QCOMPARE(sent(device, 0xF00A, hex("02")).size(), 10);
        QVERIFY(sent(device, 0xF00A, hex("03")).isEmpty());
    }

    // A read stopped at channel k is no read of the block: none of the
    // channels before it is shown, Save is refused, nothing is sent, and
    // every project light (those of the channels read, those never reached,
    // the room controller's relays) stays as it was.
    void channelCommentRows_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("tenth") << 10;
    }

    void channelCommentRows()
    {
        QFETCH(int, channel);
        SimDaliGateway *line = gateway(true);
        for (int c = 1; c <= 12; ++c) {
            line->addDevice(c, c == 3 ? 3 : 0, c);
            line->slot[c - 1].comment = "L" + QByteArray::number(c);
            workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,"
                                                "subnet_id,device_id,channel,room_id) values(?,1,'old',1,2,?,1)"),
                                 {c, c});
        }
        for (int c = 71; c <= 78; ++c)
            workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,"
                                                "subnet_id,device_id,channel,room_id) values(?,1,'relay',1,2,?,1)"),
                                 {c, c});
        QVERIFY(PageFixture::nameRooms({{1, QStringLiteral("Hall")}}));
        device->setSilentWhen(0xF00E, [channel](const QByteArray &content) { return uchar(content.at(0)) == channel; });
        device->setReply(0xEFFD, firmwareText(1.0f));
        DaliChannelCommentTemplate1 page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 33102));
        QCOMPARE(messages(spy), QStringList{QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(channel)});
        QCOMPARE(page.table()->rowCount(), 0);
        const QString lights = QStringLiteral("select * from tbl_project_light order by id");
        const QString before = sqlite(lights);
        spy.clear();
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(sqlite(lights), before);
        QCOMPARE(sqlite(QStringLiteral("select light_remark,light_type from tbl_project_light where channel=3")),
                 QStringLiteral("old|1"));
    }

    // The comments the user edited are written, not those whose text differs
    // from the read, each as the code of the text its cell holds: one typed
    // away and back to what it shows too, whatever bytes the read held;
    // one left alone is not sent.
    void channelCommentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QList<QByteArray>>("written");
        const QByteArray bedroom = char(2) + QByteArray("Bedroom").leftJustified(20, '\0');
        QTest::newRow("cut character, typed back")
            << QByteArray("Hall\xE9", 5) << true
            << QList<QByteArray>{char(1) + QByteArray("Hall\xEF\xBF\xBD").leftJustified(20, '\0'), bedroom};
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Hall\0Oak", 8) << true
            << QList<QByteArray>{char(1) + QByteArray("Hall").leftJustified(20, '\0'), bedroom};
        QTest::newRow("cut character, left alone") << QByteArray("Hall\xE9", 5) << false << QList<QByteArray>{bedroom};
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Hall\0Oak", 8) << false << QList<QByteArray>{bedroom};
    }

    void channelCommentByTheUsersMark()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, typedBack);
        QFETCH(QList<QByteArray>, written);
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 0, 1);
        line->addDevice(2, 0, 2);
        line->slot[0].comment = stored;
        line->slot[1].comment = "Bed";
        DaliChannelCommentTemplate0 page;
        QVERIFY(open(page, 7080));
        const QString shown = page.table()->item(0, 1)->text();
        page.show();
        if (typedBack) {
            QLineEdit *editor = PageFixture::typeIntoCell(page.table(), 0, 1, QStringLiteral("X"));
            QVERIFY(editor);
            PageFixture::typeInto(editor, shown);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QLineEdit *other = PageFixture::typeIntoCell(page.table(), 1, 1, QStringLiteral("Bedroom"));
        QVERIFY(other);
        QTest::keyClick(other, Qt::Key_Return);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(page.table()->item(0, 1)->text(), shown);
        QCOMPARE(sent(device, 0xF010), written);
    }

    // A room on a channel without a device stops the save before anything changes.
    void channelWithoutDevice()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(1, 2, 1);
        workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,"
                                            "subnet_id,device_id,channel,room_id) values(1,1,'x',1,2,2,3)"));
        line->slot[1].comment = "Lost";
        line->slot[0].comment = "Here";
        DaliChannelCommentTemplate0 page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7080));
        QCOMPARE(page.table()->rowCount(), 64);
        page.show();
        QLineEdit *editor = PageFixture::typeIntoCell(page.table(), 0, 1, QStringLiteral("Desk"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"There are no devices associated with the channel no.2!"});
        QVERIFY(sent(device, 0xF010).isEmpty());
        QCOMPARE(sqlite(QStringLiteral("select light_remark,room_id from tbl_project_light")), QStringLiteral("x|3"));
    }

    // The homepage and a room are two places: a channel shows its room
    // light's room, not its homepage tile's (a lower id), and one with a
    // tile alone shows "N/A"; a comment edited renames the room light alone.
    void channelRoomBesideItsTile()
    {
        deskAndWall();
        QVERIFY(PageFixture::nameRooms({{0, QStringLiteral("Home")}, {3, QStringLiteral("Hall")}}));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,room_id) "
            "values(5,21,1,'Lamp tile',1,2,1,0),(7,12,1,'Lamp',1,2,1,3),(8,22,1,'Wall tile',1,2,2,0)")));
        DaliChannelCommentTemplate0 page;
        QVERIFY(open(page, 7080));
        QCOMPARE(PageFixture::rows(page.table()).at(0), (QStringList{"1", "Desk", "Hall"}));
        QCOMPARE(PageFixture::rows(page.table()).at(1), (QStringList{"2", "Wall", "N/A"}));
        QLineEdit *editor = PageFixture::typeIntoCell(page.table(), 0, 1, QStringLiteral("Door"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(sqlite(QStringLiteral("select id,room_id,light_remark from tbl_project_light order by id")),
                 QStringLiteral("5|0|Lamp tile\n7|3|Door\n8|0|Wall tile"));
    }

    // A Save keeps the lights the project has on the channels: untouched,
    // nothing goes out, every column stays (id, icons, the app's own
    // settings, the remark the app editor gave) and the Save says so; one
    // comment edited changes that light's remark only.
    void channelCommentSaveKeepsLights()
    {
        deskAndWall();
        QVERIFY(PageFixture::nameRooms({{3, QStringLiteral("Hall")}}));
        for (const char *values : {"(7,12,1,'Lamp',1,2,1,'light_09_on',40,6,3,9,'v7',3)",
                                   "(8,13,1,'Spot',1,2,2,'light_04_on',70,8,1,7,'v5',3)"})
            workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,"
                                                "subnet_id,device_id,channel,icon_name_of_light_on,brightness,us_id,"
                                                "fade,original_type,version,room_id) values")
                                 + QLatin1String(values));
        DaliChannelCommentTemplate0 page;
        QVERIFY(open(page, 7080));
        QCOMPARE(PageFixture::rows(page.table()).at(0), (QStringList{"1", "Desk", "Hall"}));
        const QString lights = QStringLiteral("select * from tbl_project_light order by id");
        const QString before = sqlite(lights);
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"The data has not been changed!"});
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(sqlite(lights), before);
        QLineEdit *editor = PageFixture::typeIntoCell(page.table(), 1, 1, QStringLiteral("Door"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xF010).size(), 1);
        QCOMPARE(sqlite(lights), QString(before).replace(QStringLiteral("|Spot|"), QStringLiteral("|Door|")));
        // Saved: the same Save again has nothing to send.
        spy.clear();
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"The data has not been changed!"});
        QVERIFY(device->requests().isEmpty());
        // A room picked alone moves that light and sends no comment.
        QVERIFY(PageFixture::nameRooms({{4, QStringLiteral("Den")}}));
        PageFixture::clickCell(page.table(), 0, 1);
        auto *rooms = qobject_cast<QComboBox *>(page.table()->cellWidget(0, 2));
        QVERIFY(rooms);
        QCOMPARE(rooms->itemText(2), QStringLiteral("Den"));
        PageFixture::pick(rooms, 2);
        spy.clear();
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QVERIFY(sent(device, 0xF010).isEmpty());
        QCOMPARE(sqlite(QStringLiteral("select light_id,room_id,light_remark from tbl_project_light order by id")),
                 QStringLiteral("12|4|Lamp\n13|3|Door"));
    }

    // The control page's comment: cut to 20 bytes at a character boundary,
    // sent as cut, and the light row holds what was sent.
    void controlComment()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(4, 3, 4);
        line->held = {{3, 4, 3}};
        QVERIFY(PageFixture::nameRooms({{2, QStringLiteral("Bed")}}));
        ControlProbe page;
        QVERIFY(open(page, 7081));
        page.deviceButton(3)->click();
        QVERIFY(waitIdle(&page));
        PageFixture::typeInto(page.lineEditComment, QString(7, QChar(0x4E03)));
        QCOMPARE(page.lineEditComment->text(), QString(6, QChar(0x4E03)));
        page.comboBoxRoom->setCurrentIndex(1);
        emit page.comboBoxRoom->activated(1);
        QVERIFY(click(page, QStringLiteral("Save")));
        const QByteArray six = QString(6, QChar(0x4E03)).toUtf8();
        QCOMPARE(sent(device, 0xF010), QList<QByteArray>{char(4) + commentBytes(six)});
        QCOMPARE(sqlite(QStringLiteral("select light_type,us_id,room_id,channel from tbl_project_light")),
                 QStringLiteral("6|104|2|4"));
        QCOMPARE(sqlite(QStringLiteral("select light_remark from tbl_project_light")), QString(6, QChar(0x4E03)));
    }

    // A room picked and saved is the window's room of the light from then
    // on: a later Save of the comment alone leaves the light's row where it
    // stands (moved meanwhile by another window), as a fresh window's does;
    // an untouched Save after that changes no row.
    void controlRoomSavedIsTheRoomHeld()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(4, 3, 4);
        line->held = {{3, 4, 3}};
        QVERIFY(PageFixture::nameRooms({{2, QStringLiteral("Bed")}, {5, QStringLiteral("Hall")}}));
        const QString rows = QStringLiteral("select light_type,us_id,room_id,channel,light_remark from tbl_project_light");
        ControlProbe page;
        QVERIFY(open(page, 7081));
        page.deviceButton(3)->click();
        QVERIFY(waitIdle(&page));
        PageFixture::pick(page.comboBoxRoom, page.comboBoxRoom->findText(QStringLiteral("Bed")));
        PageFixture::typeInto(page.lineEditComment, QStringLiteral("Lamp"));
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sqlite(rows), QStringLiteral("6|104|2|4|Lamp"));
        // Another window moves the light meanwhile.
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_light set room_id=5")));
        PageFixture::typeInto(page.lineEditComment, QStringLiteral("Desk"));
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sqlite(rows), QStringLiteral("6|104|5|4|Desk"));
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sqlite(rows), QStringLiteral("6|104|5|4|Desk"));
        QCOMPARE(sent(device, 0xF010), (QList<QByteArray>{char(4) + commentBytes("Lamp"), char(4) + commentBytes("Desk"),
                                                          char(4) + commentBytes("Desk")}));
    }

    // The control page's comment read as bytes no text gives again: left
    // alone (a room picked) it goes back as the bytes read, 0xFF fill and
    // all; typed away and back to what it shows, as the code of that text.
    void controlCommentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("cut character, typed back")
            << QByteArray("Hall\xE9", 5) << true << QByteArray("Hall\xEF\xBF\xBD").leftJustified(20, '\0');
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Hall\0Oak", 8) << true << QByteArray("Hall").leftJustified(20, '\0');
        QTest::newRow("cut character, left alone")
            << QByteArray("Hall\xE9", 5) << false << QByteArray("Hall\xE9").leftJustified(20, char(0xFF));
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Hall\0Oak", 8) << false << QByteArray("Hall\0Oak", 8).leftJustified(20, char(0xFF));
    }

    void controlCommentByTheUsersMark()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, typedBack);
        QFETCH(QByteArray, written);
        SimDaliGateway *line = gateway(false);
        line->addDevice(4, 3, 4);
        line->held = {{3, 4, 3}};
        line->slot[3].comment = stored;
        QVERIFY(PageFixture::nameRooms({{2, QStringLiteral("Bed")}}));
        ControlProbe page;
        QVERIFY(open(page, 7081));
        page.deviceButton(3)->click();
        QVERIFY(waitIdle(&page));
        const QString shown = page.lineEditComment->text();
        if (typedBack) {
            PageFixture::typeInto(page.lineEditComment, QStringLiteral("X"));
            PageFixture::typeInto(page.lineEditComment, shown);
        }
        PageFixture::pick(page.comboBoxRoom, 1);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(page.lineEditComment->text(), shown);
        QCOMPARE(sent(device, 0xF010), QList<QByteArray>{char(4) + written});
    }

    // The colour test of a colour-temperature device: range from the
    // channel information, the value shown, and what Send sends.
    void channelTest()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(4, 2, 4);
        line->slot[3].level = 253;
        line->slot[3].mirek = 0x00FA;
        line->held = {{3, 4, 2}};
        ControlProbe page;
        QVERIFY(open(page, 7081));
        page.deviceButton(3)->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.lineEditColorTemperature->text(), QStringLiteral("4000"));
        // Untouched values go back as read: 253 shows 99 %, which would send 252.
        QCOMPARE(page.sliderBrightness->value(), 99);
        QVERIFY(click(page, QStringLiteral("Send")));
        QCOMPARE(sent(device, 0x2004, hex("0b")), QList<QByteArray>{hex("0B 04 FD 02 20 00 FA")});
        device->clearRequests();
        QCOMPARE(page.sliderColorTemperature->value(), 34);
        // Moved by the user and back: touched, it goes out as the code of 4000 K.
        PageFixture::slideTo(page.sliderColorTemperature, 50);
        QCOMPARE(page.lineEditColorTemperature->text(), QStringLiteral("4600"));
        PageFixture::slideTo(page.sliderColorTemperature, 34);
        QCOMPARE(page.lineEditColorTemperature->text(), QStringLiteral("4000"));
        PageFixture::slideTo(page.sliderBrightness, 50);
        QVERIFY(click(page, QStringLiteral("Send")));
        QCOMPARE(sent(device, 0x2004, hex("0b")), QList<QByteArray>{hex("0B 04 80 02 20 00 FA")});
    }

    // The channel test of an RGBW device read as level 150 % and white 150 %
    // (0x96), past their sliders' 100: both numbers say 150 and an untouched
    // Send sends both back; a key or a wheel turn at a slider's end makes that
    // one the slider's 100, said and sent, the rest as read.
    void rgbwChannelTestPastTheSliders_data()
    {
        levelAndWhitePastTheSliders("sentState", hex("0B 04"), hex("03 80 01 02 03"));
    }

    void rgbwChannelTestPastTheSliders()
    {
        QFETCH(int, touched);
        QFETCH(int, key);
        SimDaliGateway *line = gateway(false);
        line->addDevice(4, 3, 4);
        line->slot[3].level = 0x96;
        const int rgbw[4] = {1, 2, 3, 0x96};
        std::copy(rgbw, rgbw + 4, line->slot[3].rgbw);
        line->held = {{3, 4, 3}};
        ControlProbe page;
        QVERIFY(open(page, 7081));
        page.deviceButton(3)->click();
        QVERIFY(waitIdle(&page));
        const QList<ThreadSlider *> sliders{page.sliderBrightness, page.sliderWhite};
        const auto said = [&page] { return QStringList{page.lineEditBrightness->text(), page.lineEditWhite->text()}; };
        QCOMPARE(page.sliderBrightness->value(), 100);
        QCOMPARE(page.sliderWhite->value(), 100);
        QCOMPARE(said(), (QStringList{"150", "150"}));
        if (touched >= 0) {
            PageFixture::pressSlider(sliders.at(touched), Qt::Key(key));
            QCOMPARE(sliders.at(touched)->value(), 100);
        }
        QFETCH(QStringList, shown);
        QTRY_COMPARE(said(), shown);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Send")));
        QTEST(sent(device, 0x2004, hex("0b")).value(0), "sentState");
        QCOMPARE(said(), shown);
    }

    // The channel test's colour past the swatch's 100 goes back as read, and
    // the swatch says it as read; one within its reach is only painted.
    void rgbwChannelTestColourPastTheSwatch_data()
    {
        QTest::addColumn<QByteArray>("colour"); // red, green, blue, white
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("sentState");
        QTest::newRow("red 150") << hex("96 14 01 05") << "150 20 1" << hex("0B 04 32 03 80 96 14 01 05");
        QTest::newRow("blue 200") << hex("00 64 c8 05") << "0 100 200" << hex("0B 04 32 03 80 00 64 c8 05");
        QTest::newRow("within") << hex("64 14 01 05") << "" << hex("0B 04 32 03 80 64 14 01 05");
    }

    void rgbwChannelTestColourPastTheSwatch()
    {
        QFETCH(QByteArray, colour);
        SimDaliGateway *line = gateway(false);
        line->addDevice(4, 3, 4);
        line->slot[3].level = 0x32;
        for (int i = 0; i < 4; ++i)
            line->slot[3].rgbw[i] = uchar(colour.at(i));
        line->held = {{3, 4, 3}};
        ControlProbe page;
        QVERIFY(open(page, 7081));
        page.deviceButton(3)->click();
        QVERIFY(waitIdle(&page));
        QTEST(page.labelRgbColor->text(), "said");
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Send")));
        QTEST(sent(device, 0x2004, hex("0b")).value(0), "sentState");
        QTEST(page.labelRgbColor->text(), "said");
        // Put back by the user's tick, the swatch is black and says nothing.
        PageFixture::clickBox(page.checkBoxRgbw);
        QCOMPARE(page.labelRgbColor->text(), QString());
    }

    // Which sub-page a type, firmware and channel kind call for.
    void scenePageChoice()
    {
        const struct { int type; float version; int kind; int page; } cases[] = {
            {7080, 1.9f, 2, 0}, {7080, 2.0f, 2, 1}, {7080, 2.0f, 3, 0}, {7080, 2.0f, 0, 0},
            {7081, 3.05f, 3, 2}, {7081, 3.06f, 3, 4}, {7081, 1.0f, 2, 3}, {7081, 1.0f, 0, 2},
            {32977, 1.06f, 3, 2}, {32977, 1.07f, 3, 4}, {33100, 1.0f, 3, 4}, {33102, 1.0f, 1, 2}};
        for (const auto &c : cases)
            QCOMPARE(DaliSceneDlg::subPageFor(c.type, c.version, c.kind), c.page);
    }

    // Older 7080s: no channel information query, frames below 1.2, and a
    // channel that does not answer sends no scene frame.
    void sceneFramesOnOlderGateways()
    {
        olderLine(2, 2)->slot[1].scenes[0] = 0x80;
        SceneProbe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 7080));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Scene!"});
        QCOMPARE(sent(device, 0x2000), QList<QByteArray>{hex("01 91")});
        spy.clear();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{DevicePage::notReadYet});
        page.spinBoxAddress->setValue(2);
        QVERIFY(waitIdle(&page));
        QVERIFY(sent(device, 0x2004).isEmpty());
        QCOMPARE(sent(device, 0x2000).size(), 1 + 1 + 16);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        const QList<QByteArray> frames = sent(device, 0x2000);
        // Presence, then scene 1 stored from the DTR, the others removed; each twice.
        QCOMPARE(frames.mid(0, 4), (QList<QByteArray>{hex("03 91"), hex("A3 80"), hex("03 40"), hex("03 40")}));
        QCOMPARE(frames.size(), 1 + 3 + 15 * 2);
        QCOMPARE(frames.last(), hex("03 5F"));
    }

    // On an older gateway a scene level's frame answered without its
    // backward frame is a failed read: said, no level shown, the Save refused.
    void aSceneLevelWithoutItsFrameIsAFailedRead_data()
    {
        QTest::addColumn<int>("scene");   // from 0
        QTest::newRow("scene 1") << 0;
        QTest::newRow("scene 16") << 15;
    }

    void aSceneLevelWithoutItsFrameIsAFailedRead()
    {
        QFETCH(int, scene);
        // The query of scene N's level is 0xB0 + N.
        olderLine(2, 2, 0xB0 + scene)->slot[1].scenes[0] = 0x80;
        SceneProbe page;
        QVERIFY(open(page, 7080));
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.spinBoxAddress->setValue(2);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Scene!"});
        for (ThreadLineEdit *edit : widgetsOf<ThreadLineEdit>(page.subPage(0)))
            QCOMPARE(edit->text(), QString());
        spy.clear();
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{DevicePage::notReadYet});
        QVERIFY(sent(device, 0x2000).isEmpty());
    }

    // The parameters read frame by frame show once every frame came: one
    // answered without its backward frame part-way shows none of them.
    void parametersCutPartWayShowNothing()
    {
        olderLine(6, 0x060606, 0xC2);   // the random address's high byte, the ninth value
        ParameterProbe page;
        QVERIFY(open(page, 7080));
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.spinBoxAddress->setValue(6);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Parameter!"});
        for (const auto *edit : page.lineEditParameter)
            QCOMPARE(edit->text(), QString());
    }

    // An unchanged save sends exactly what was read; a touched scene alone is encoded anew.
    void levelScenesRoundTrip()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 0, 5);
        line->slot[4].scenes[0] = 0xFD;
        line->slot[4].scenes[1] = 0x00;
        device->setReply(0xEFFD, firmwareText(1.5f));
        SceneProbe page;
        QVERIFY(open(page, 7080));
        page.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.shownSubPage(), 0);
        QByteArray levels = hex("FD 00") + QByteArray(14, char(0xFF));
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("05")), QList<QByteArray>{hex("05 05") + levels});
        QList<ThreadSlider *> sliders = widgetsOf<ThreadSlider>(page.subPage(0));
        sliders.at(1)->setValue(50);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        levels[1] = char(128);
        QCOMPARE(sent(device, 0x2004, hex("05")), QList<QByteArray>{hex("05 05") + levels});
        sliders.at(1)->setValue(1);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        levels[1] = char(4);
        QCOMPARE(sent(device, 0x2004, hex("05")), QList<QByteArray>{hex("05 05") + levels});
    }

    // A key or a wheel turn at a scene slider's end moves nothing, but the
    // scene is touched: it goes out as the level its slider shows (arcs 1 and
    // 2 show 0 %, which is arc 0), not as the arc level read; arc 254 shows
    // 100 % and goes as 254. A scene read as 255 is in no scene: "OFF", its
    // box clear and its slider off, so no key or wheel reaches it and it goes
    // back as 255.
    void sceneLevelTouchedAtItsEnd_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        for (const int held : {1, 2}) {
            for (const auto &key : PageFixture::keysPastEnd(false))
                QTest::addRow("%s at 0 %% over arc %d", key.first, held) << held << int(key.second) << "0%" << 0;
        }
        for (const auto &key : PageFixture::keysPastEnd(true)) {
            QTest::addRow("%s at 100 %% over arc 254", key.first) << 254 << int(key.second) << "100%" << 254;
            QTest::addRow("%s over no scene (255)", key.first) << 255 << int(key.second) << "OFF" << 255;
        }
    }

    void sceneLevelTouchedAtItsEnd()
    {
        QFETCH(int, held);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 0, 5);
        line->slot[4].scenes[1] = char(held);
        device->setReply(0xEFFD, firmwareText(1.5f));
        SceneProbe page;
        QVERIFY(open(page, 7080));
        page.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&page));
        ThreadSlider *slider = widgetsOf<ThreadSlider>(page.subPage(0)).at(1);
        const int at = slider->value();
        QVERIFY(at == slider->minimum() || at == slider->maximum());
        PageFixture::pressSlider(slider, Qt::Key(key));
        QCOMPARE(slider->value(), at);
        QByteArray levels = QByteArray(16, char(0xFF));
        levels[1] = char(saved);
        // What the key set off has run.
        QCoreApplication::processEvents();
        const QLineEdit *level = widgetsOf<ThreadLineEdit>(page.subPage(0)).at(1);
        QCOMPARE(level->text(), shown);
        QCOMPARE(widgetsOf<ThreadCheckBox>(page.subPage(0)).at(1)->isChecked(), held != 0xFF);
        device->clearRequests();
        QVERIFY(click(page, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("05")), QList<QByteArray>{hex("05 05") + levels});
        QCOMPARE(slider->value(), at);
        QCOMPARE(level->text(), shown);
    }

    void colourScenesRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("7080 colour temperature") << 7080 << 2.0f << 2 << 1 << record("20 80 00 FA")
                                                 << record("FF 40 FF FF");
        QTest::newRow("7081 colour temperature") << 7081 << 1.0f << 2 << 3 << record("20 FD 01 2C")
                                                 << record("FF 40 FF FF 07");
        QTest::newRow("7081 rgbw") << 7081 << 3.06f << 3 << 4 << record("80 64 32 0A 00 64") << record("FF 96 01 02");
    }

    void colourScenesRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, kind, 5);
        line->slot[4].records[0] = first;
        line->slot[4].records[1] = second;
        if (kind == 3)
            line->slot[4].settings = hex("96 01 02 03 04 FF FF FF FF FF");
        const QByteArray settings = line->slot[4].settings;
        device->setReply(0xEFFD, firmwareText(version));
        SceneProbe scenes;
        QSignalSpy spy(&scenes, &MyDialog::signalsMessage);
        QVERIFY(open(scenes, type));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QCOMPARE(scenes.shownSubPage(), page);
        QCOMPARE(sent(device, 0x2004, hex("0e 05")).size(), 1);
        device->clearRequests();
        spy.clear();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        const QByteArray info = QByteArray(1, 0x0F) + char(5) + char(kind) + char(kind == 2 ? 0x20 : 0x80);
        QCOMPARE(sent(device, 0x2004, hex("0f")), QList<QByteArray>{info + settings});
        const QList<QByteArray> blocks = sent(device, 0x2004, hex("0d"));
        QCOMPARE(blocks.size(), 4);
        QCOMPARE(blocks.at(0), hex("0D 05 00") + char(kind) + first + second + line->slot[4].records[2]
                                   + line->slot[4].records[3]);
        QVERIFY(sent(device, 0xF026).isEmpty());
    }

    // A colour channel's information or setting one byte short of its colour
    // is no whole record: the read fails.
    void colourRecordsCutShort_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("subFunction");
        QTest::newRow("7080 colour temperature information") << 7080 << 2.0f << 2 << 0x0E;
        QTest::newRow("7081 colour temperature information") << 7081 << 1.0f << 2 << 0x0E;
        QTest::newRow("7081 rgbw information") << 7081 << 3.06f << 3 << 0x0E;
        QTest::newRow("7081 colour temperature setting") << 7081 << 1.0f << 2 << 0x0A;
        QTest::newRow("7081 rgbw setting") << 7081 << 3.06f << 3 << 0x0A;
    }

    void colourRecordsCutShort()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(int, kind);
        QFETCH(int, subFunction);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, kind, 5);
        line->shortSubFunction = subFunction;
        device->setReply(0xEFFD, firmwareText(version));
        SceneProbe scenes;
        QSignalSpy spy(&scenes, &MyDialog::signalsMessage);
        QVERIFY(open(scenes, type));
        spy.clear();
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QVERIFY(messages(spy).contains(QStringLiteral("Failed To Get Scene!")));
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QVERIFY(sent(device, 0x2004, hex("0f")).isEmpty());
    }

    // The RGBW power-on level held as 150 % shows at its slider's 100: a key
    // or a wheel turn there touches it, so it goes out as the 100 shown.
    void colourLevelTouchedAtItsEnd_data()
    {
        QTest::addColumn<int>("key");
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::newRow(key.first) << int(key.second);
    }

    void colourLevelTouchedAtItsEnd()
    {
        QFETCH(int, key);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 3, 5);
        line->slot[4].settings = hex("96 01 02 03 04 FF FF FF FF FF");
        device->setReply(0xEFFD, firmwareText(3.06f));
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QCOMPARE(scenes.shownSubPage(), 4);
        ThreadSlider *powerOn = widgetsOf<ThreadSlider>(scenes.subPage(4)).at(0);
        QCOMPARE(powerOn->value(), 100);
        PageFixture::pressSlider(powerOn, Qt::Key(key));
        QCOMPARE(powerOn->value(), 100);
        // What the key set off has run.
        QCoreApplication::processEvents();
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("0f")),
                 QList<QByteArray>{hex("0f 05 03 80") + hex("64 01 02 03 04 FF FF FF FF FF")});
    }

    // An RGBW Power On read as level 150 % and white 150 % (0x96), both past
    // their sliders' 100: the numbers beside the sliders say 150 and an
    // untouched Save sends both back; a key or a wheel turn at a slider's end
    // makes that one the slider's 100, said and sent.
    void colourValuesPastTheSlidersAreShownAsRead_data()
    {
        levelAndWhitePastTheSliders("powerOn", QByteArray(), hex("01 02 03"));
    }

    void colourValuesPastTheSlidersAreShownAsRead()
    {
        QFETCH(int, touched);
        QFETCH(int, key);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 3, 5);
        line->slot[4].settings = hex("96 01 02 03 96 FF FF FF FF FF");
        device->setReply(0xEFFD, firmwareText(3.06f));
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QCOMPARE(scenes.shownSubPage(), 4);
        const QList<ThreadSlider *> sliders = widgetsOf<ThreadSlider>(scenes.subPage(4)).mid(0, 2);
        const QList<ThreadLineEdit *> numbers = widgetsOf<ThreadLineEdit>(scenes.subPage(4)).mid(0, 2);
        const auto said = [&numbers] { return QStringList{numbers.at(0)->text(), numbers.at(1)->text()}; };
        QCOMPARE(sliders.at(0)->value(), 100);
        QCOMPARE(sliders.at(1)->value(), 100);
        QCOMPARE(said(), (QStringList{"150", "150"}));
        if (touched >= 0) {
            PageFixture::pressSlider(sliders.at(touched), Qt::Key(key));
            QCOMPARE(sliders.at(touched)->value(), 100);
        }
        QFETCH(QStringList, shown);
        QTRY_COMPARE(said(), shown);
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QFETCH(QByteArray, powerOn);
        QCOMPARE(sent(device, 0x2004, hex("0f")),
                 QList<QByteArray>{hex("0f 05 03 80") + powerOn + hex("FF FF FF FF FF")});
        QCOMPARE(said(), shown);
    }

    // A read of the address that fails leaves nothing of the last one: the
    // sub-page of a channel not read, no level, no range to move; the next
    // good read brings the channel's sub-page and range back.
    void failedReadShowsNoScenes()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 2, 5);
        SceneProbe scenes;
        QVERIFY(open(scenes, 7080));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        const QList<ThreadSlider *> range = widgetsOf<ThreadSlider>(scenes.subPage(1)).mid(0, 2);
        const auto texts = [&](int sub) {
            QStringList out;
            for (ThreadLineEdit *edit : widgetsOf<ThreadLineEdit>(scenes.subPage(sub))) {
                if (!edit->text().isEmpty())
                    out << edit->text();
            }
            return out;
        };
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(scenes.shownSubPage(), 1);
            QVERIFY(range.at(0)->isEnabled() && range.at(1)->isEnabled());
            QCOMPARE(texts(1).mid(0, 2), (QStringList{"2700", "6500"}));
            QVERIFY(texts(1).contains(QStringLiteral("MASK")));
            device->setBehaviour(0x2004, SimDevice::Behaviour::Silent);
            QSignalSpy spy(&scenes, &MyDialog::signalsMessage);
            QVERIFY(click(scenes, QStringLiteral("Read")));
            device->setBehaviour(0x2004, SimDevice::Behaviour::Answer);
            QVERIFY(!messages(spy).isEmpty());
            QCOMPARE(scenes.shownSubPage(), 0);
            QCOMPARE(texts(0), QStringList());
            QCOMPARE(texts(1), QStringList());
            QVERIFY(!range.at(0)->isEnabled() && !range.at(1)->isEnabled());
            QVERIFY(click(scenes, QStringLiteral("Read")));
        }
    }

    // A scene comment read failing alone (the tenth, after the levels and
    // nine comments came) is a failed read of the scenes: no tick, slider or
    // text of them shows a value or takes input.
    void failedSceneCommentTakesNoInput()
    {
        commentedScenes({"Hall", "Bed"});
        models.last()->slot[0].scenes[0] = 0x80;
        models.last()->slot[0].scenes[1] = 0xFD;
        SceneProbe scenes;
        scenes.QWidget::show();
        QVERIFY(open(scenes, 7081));
        QCOMPARE(scenes.shownSubPage(), 2);
        QWidget *sub = scenes.subPage(2);
        const QList<ThreadSlider *> sliders = widgetsOf<ThreadSlider>(sub);
        QVERIFY(std::any_of(sliders.cbegin(), sliders.cend(), [](ThreadSlider *s) { return s->isEnabled(); }));
        device->setSilentWhen(0xF024, [](const QByteArray &content) { return uchar(content.at(0)) == 10; });
        QSignalSpy said(&scenes, &MyDialog::signalsMessage);
        QVERIFY(click(scenes, QStringLiteral("Read")));
        QVERIFY(messages(said).contains(QStringLiteral("Failed To Get Scene!")));
        QVector<QWidget *> held;
        for (QCheckBox *box : sub->findChildren<QCheckBox *>())
            held << box;
        for (ThreadSlider *slider : sliders)
            held << slider;
        for (ThreadLineEdit *edit : sub->findChildren<ThreadLineEdit *>()) {
            QVERIFY(edit->text().isEmpty() || edit->text() == QLatin1String("MASK"));
            held << edit;
        }
        for (QWidget *widget : held)
            QVERIFY2(!takesInput(widget), widget->metaObject()->className());
        for (ThreadSlider *slider : sliders)
            QCOMPARE(slider->value(), 0);
    }

    // The range: the minimum stays 100 K below the maximum.
    void colourTemperatureRange()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 2, 5);
        SceneProbe scenes;
        QVERIFY(open(scenes, 7080));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QList<ThreadSlider *> sliders = widgetsOf<ThreadSlider>(scenes.subPage(1));
        QList<ThreadLineEdit *> texts = widgetsOf<ThreadLineEdit>(scenes.subPage(1));
        QCOMPARE(texts.at(0)->text(), QStringLiteral("2700"));
        QCOMPARE(texts.at(1)->text(), QStringLiteral("6500"));
        sliders.at(0)->setValue(100);
        QCOMPARE(texts.at(0)->text(), QStringLiteral("6400"));
        QCOMPARE(sliders.at(0)->value(), 97);
        sliders.at(0)->setValue(0);
        sliders.at(1)->setValue(0);
        QCOMPARE(texts.at(1)->text(), QStringLiteral("2800"));
        QCOMPARE(sliders.at(1)->value(), 2);
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        // 2700 K and 2800 K as mirek.
        QCOMPARE(sent(device, 0x2004, hex("0f")).value(0).mid(4, 4), hex("01 72 01 65"));
    }

    // A range read past the sliders' reach, 390 mirek (2500 K, under the
    // slider's 2700 K) to 150 mirek (6600 K, over its 6500 K): untouched,
    // both ends go back as read; an end touched at the slider's end by a key
    // or a wheel turn goes as the slider's kelvin (2700 K is 370 mirek,
    // 6500 K 153) and the other end still as read.
    void colourTemperatureRangeTouchedAtOneEnd_data()
    {
        QTest::addColumn<int>("end");     // -1 untouched, 0 the minimum, 1 the maximum
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("range");
        QTest::newRow("untouched") << -1 << 0 << QStringList{"2500", "6600"} << hex("01 86 00 96");
        for (const auto &key : PageFixture::keysPastEnd(false))
            QTest::addRow("minimum %s", key.first)
                << 0 << int(key.second) << QStringList{"2700", "6600"} << hex("01 72 00 96");
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::addRow("maximum %s", key.first)
                << 1 << int(key.second) << QStringList{"2500", "6500"} << hex("01 86 00 99");
    }

    void colourTemperatureRangeTouchedAtOneEnd()
    {
        QFETCH(int, end);
        QFETCH(int, key);
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 2, 5);
        line->slot[4].settings = hex("01 86 00 96 FE 00 FA 80 01 2C");
        SceneProbe scenes;
        QVERIFY(open(scenes, 7080));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QList<ThreadSlider *> sliders = widgetsOf<ThreadSlider>(scenes.subPage(1));
        QList<ThreadLineEdit *> texts = widgetsOf<ThreadLineEdit>(scenes.subPage(1));
        QCOMPARE(texts.at(0)->text(), QStringLiteral("2500"));
        QCOMPARE(texts.at(1)->text(), QStringLiteral("6600"));
        QCOMPARE(sliders.at(0)->value(), 0);
        QCOMPARE(sliders.at(1)->value(), 100);
        if (end >= 0) {
            PageFixture::pressSlider(sliders.at(end), Qt::Key(key));
            QCOMPARE(sliders.at(end)->value(), end ? 100 : 0);
        }
        QFETCH(QStringList, shown);
        QTRY_COMPARE(texts.at(end >= 0 ? end : 0)->text(), shown.at(end >= 0 ? end : 0));
        QCOMPARE((QStringList{texts.at(0)->text(), texts.at(1)->text()}), shown);
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QTEST(sent(device, 0x2004, hex("0f")).value(0).mid(4, 4), "range");
    }

    // Power On and System Failure of a colour-temperature channel from the
    // channel information: level at content[13], mirek at content[14..15],
    // then level and mirek at [16..18]; an untouched save sends them back.
    void powerOnAndFailureSettings()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 2, 5);
        line->slot[4].settings = hex("01 72 00 99 FE 00 FA 80 01 2C");
        SceneProbe scenes;
        QVERIFY(open(scenes, 7080));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QCOMPARE(scenes.shownSubPage(), 1);
        const auto boxTexts = [&scenes](const QString &title) {
            QStringList texts;
            for (QGroupBox *box : scenes.subPage(1)->findChildren<QGroupBox *>()) {
                if (box->title() == title) {
                    for (ThreadLineEdit *edit : box->findChildren<ThreadLineEdit *>())
                        texts << edit->text();
                }
            }
            return texts;
        };
        // 250 mirek is 4000 K, 300 mirek 3300 K.
        QCOMPARE(boxTexts(QStringLiteral("Power On")), (QStringList{"100", "4000"}));
        QCOMPARE(boxTexts(QStringLiteral("System Failure")), (QStringList{"50", "3300"}));
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("0f")), QList<QByteArray>{hex("0F 05 02 20 01 72 00 99 FE 00 FA 80 01 2C")});
    }

    // Send puts the Channel Test on the channel; a range beyond 10000 mirek
    // (12000: 83 K) is said as the kelvin it names and goes back as read.
    void colourChannelTest()
    {
        SimDaliGateway *line = gateway(false);
        line->addDevice(5, 2, 5);
        line->slot[4].level = 254;
        line->slot[4].mirek = 0x00FA;
        line->slot[4].settings = hex("2E E0 00 99 FF FF FF FF FF FF");
        device->setReply(0xEFFD, firmwareText(1.0f));
        SceneProbe scenes;
        QSignalSpy spy(&scenes, &MyDialog::signalsMessage);
        QVERIFY(open(scenes, 7081));
        scenes.spinBoxAddress->setValue(5);
        QVERIFY(waitIdle(&scenes));
        QCOMPARE(scenes.shownSubPage(), 3);
        QList<ThreadLineEdit *> texts = widgetsOf<ThreadLineEdit>(scenes.subPage(3));
        QCOMPARE(texts.at(0)->text(), QStringLiteral("83"));
        device->clearRequests();
        spy.clear();
        QVERIFY(click(scenes, QStringLiteral("Send")));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2004, hex("0b")), QList<QByteArray>{hex("0B 05 FE 02 20 00 FA")});
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0x2004, hex("0f")).value(0).mid(4, 4), hex("2E E0 00 99"));
    }

    // Scene comments: changed ones are written and become the gateway's
    // scenes in the project; those left alone add no row; a comment that
    // times out ends it.
    void sceneCommentRows()
    {
        commentedScenes({"Hall", "Bed", "Desk", "Door"});
        workDatabase.execDML(QStringLiteral("delete from tbl_project_scene"));
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        QCOMPARE(scenes.shownSubPage(), 2);
        QList<ThreadLineEdit *> edits = commentEdits(scenes.subPage(2));
        QCOMPARE(edits.size(), 16);
        QCOMPARE(edits.at(2)->text(), QStringLiteral("Desk"));
        PageFixture::typeInto(edits.at(0), QStringLiteral("Hall2"));
        PageFixture::typeInto(edits.at(1), QString());
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0xF026), (QList<QByteArray>{char(1) + commentBytes("Hall2"), char(2) + commentBytes("")}));
        QCOMPARE(sqlite(QStringLiteral("select scene_no,scene_remark,scene_type,area_no from tbl_project_scene "
                                       "order by scene_no")),
                 QStringLiteral("1|Hall2|1|0"));

        workDatabase.execDML(QStringLiteral("delete from tbl_project_scene"));
        device->setSilentWhen(0xF026, [](const QByteArray &content) { return uchar(content.at(0)) == 3; });
        PageFixture::typeInto(edits.at(0), QStringLiteral("Hall3"));
        PageFixture::typeInto(edits.at(2), QStringLiteral("Desk2"));
        QSignalSpy spy(&scenes, &MyDialog::signalsMessage);
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(messages(spy), QStringList{"Failed To Save Scene!"});
        QCOMPARE(sqlite(QStringLiteral("select scene_no,scene_remark from tbl_project_scene order by scene_no")),
                 QStringLiteral("1|Hall3"));
    }

    // The app editor's scene 'Preset' (scene_id 701, scene 5) whose comment
    // reads empty stays whole through a Save that leaves that comment
    // alone; a comment the user clears takes its scene out.
    void emptySceneCommentKeepsItsScene()
    {
        commentedScenesWithRows({"Hall", "Bed"}, "(60,700,1,2,0,1,'Hall',1),(61,701,1,2,0,5,'Preset',1)");
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        QList<ThreadLineEdit *> edits = commentEdits(scenes.subPage(2));
        QCOMPARE(edits.size(), 16);
        QCOMPARE(edits.at(4)->text(), QString());
        QCOMPARE(sqlite(seededScenes), QStringLiteral("60|700|1|2|0|1|Hall|1\n61|701|1|2|0|5|Preset|1"));

        QSignalSpy said(&scenes, &MyDialog::signalsMessage);
        PageFixture::typeInto(edits.at(1), QStringLiteral("Bed2"));
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sqlite(seededScenes), QStringLiteral("60|700|1|2|0|1|Hall|1\n61|701|1|2|0|5|Preset|1"));
        QCOMPARE(sqlite(sceneNumbers), QStringLiteral("1|Hall\n2|Bed2\n5|Preset"));

        PageFixture::typeInto(edits.at(0), QString());
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0xF026), QList<QByteArray>{char(1) + commentBytes("")});
        QCOMPARE(sqlite(seededScenes), QStringLiteral("61|701|1|2|0|5|Preset|1"));
        QCOMPARE(sqlite(sceneNumbers), QStringLiteral("2|Bed2\n5|Preset"));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
    }

    // A scene's remark is the app editor's name of it: an untouched Save
    // keeps it (id and all) where it differs from the gateway's comment, and
    // adds no row for a scene the project lacks (Desk); an edited comment
    // becomes the remark.
    void sceneRemarkFollowsOnlyAnEditedComment()
    {
        commentedScenesWithRows({"Hall", "Bed", "Desk"},
                                "(60,700,1,2,0,1,'Entrance',1),(61,701,1,2,0,2,'Master bedroom',1)");
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        QList<ThreadLineEdit *> edits = commentEdits(scenes.subPage(2));
        QCOMPARE(edits.size(), 16);
        QCOMPARE(edits.at(0)->text(), QStringLiteral("Hall"));
        QSignalSpy said(&scenes, &MyDialog::signalsMessage);
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sqlite(seededScenes),
                 QStringLiteral("60|700|1|2|0|1|Entrance|1\n61|701|1|2|0|2|Master bedroom|1"));
        QCOMPARE(sqlite(sceneNumbers), QStringLiteral("1|Entrance\n2|Master bedroom"));

        PageFixture::typeInto(edits.at(1), QStringLiteral("Bed2"));
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sqlite(seededScenes), QStringLiteral("60|700|1|2|0|1|Entrance|1\n61|701|1|2|0|2|Bed2|1"));
        QCOMPARE(sqlite(sceneNumbers), QStringLiteral("1|Entrance\n2|Bed2"));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
    }

    // Twelve scenes named on the gateway, none of them in the project (only
    // another gateway's scene stands): an untouched Save writes no comment
    // and leaves the scene table as it was; a comment typed adds the row of
    // its scene alone.
    void untouchedSaveAddsNoScene()
    {
        QList<QByteArray> names;
        for (int scene = 1; scene <= 12; ++scene)
            names << QByteArray("Scene ") + QByteArray::number(scene);
        commentedScenesWithRows(names, "(60,700,1,9,0,1,'Other',1)");
        const QString table = QStringLiteral("select * from tbl_project_scene order by id");
        const QString before = sqlite(table);
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        QList<ThreadLineEdit *> edits = commentEdits(scenes.subPage(2));
        QCOMPARE(edits.size(), 16);
        QCOMPARE(edits.at(11)->text(), QStringLiteral("Scene 12"));
        QSignalSpy said(&scenes, &MyDialog::signalsMessage);
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xF026), QList<QByteArray>());
        QCOMPARE(sqlite(table), before);

        PageFixture::typeInto(edits.at(4), QStringLiteral("Dinner"));
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0xF026), QList<QByteArray>{char(5) + commentBytes("Dinner")});
        QCOMPARE(sqlite(QStringLiteral("select subnet_id,device_id,scene_no,scene_remark,scene_type from "
                                       "tbl_project_scene order by id")),
                 QStringLiteral("1|9|1|Other|1\n1|2|5|Dinner|1"));
    }

    // A scene comment the user typed again as it shows is written as the
    // code of its text (zeros after it, not the 0xFF fill read); one left
    // alone is not, one typed anew goes as its text.
    void sceneCommentsGoOutByTheUsersMarks()
    {
        commentedScenes({"Hall", "Bed", "Desk"});
        SceneProbe scenes;
        QVERIFY(open(scenes, 7081));
        QList<ThreadLineEdit *> edits = commentEdits(scenes.subPage(2));
        QCOMPARE(edits.at(0)->text(), QStringLiteral("Hall"));
        PageFixture::typeInto(edits.at(0), QStringLiteral("Hall"));
        PageFixture::typeInto(edits.at(2), QStringLiteral("Lamp"));
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0xF026), (QList<QByteArray>{char(1) + QByteArray("Hall").leftJustified(20, '\0'),
                                                          char(3) + commentBytes("Lamp")}));
        // Saved, the marks are off: a save again writes no comment.
        device->clearRequests();
        QVERIFY(click(scenes, QStringLiteral("Save")));
        QCOMPARE(sent(device, 0xF026), QList<QByteArray>());
    }

    void levelsAndColours()
    {
        const struct { int percent; int level; } levels[] = {{0, 0}, {1, 4}, {50, 128}, {100, 254}};
        for (const auto &l : levels)
            QCOMPARE(Dali::levelFromPercent(l.percent), l.level);
        QCOMPARE(Dali::percentFromLevel(254), 100);
        QCOMPARE(Dali::percentFromLevel(127), 50);
        QCOMPARE(Dali::percentFromLevel(1), 0);
        QCOMPARE(Dali::kelvinFromMirek(370), 2700);
        QCOMPARE(Dali::kelvinFromMirek(153), 6500);
        QCOMPARE(Dali::mirekFromKelvin(4000), 250);
        QCOMPARE(Dali::kelvinFromPosition(33, 2700, 6500), 4000);
        QCOMPARE(Dali::encodeComment(QStringLiteral("ab")), commentBytes("ab"));
        QCOMPARE(Dali::decodeComment(QByteArray("Hall") + QByteArray(16, char(0xFF))), QStringLiteral("Hall"));
        QCOMPARE(Dali::lightTypeFor(7080, 3), 1);
        QCOMPARE(Dali::lightTypeFor(7081, 3), 6);
        QCOMPARE(Dali::lightTypeFor(33102, 2), 8);
        QCOMPARE(Dali::lightTypeFor(33102, 0), 1);
    }
};

QTEST_MAIN(TestDaliPages)
#include "tst_dalipages.moc"
