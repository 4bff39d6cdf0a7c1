// The main window's address management and device restore dialogs as a
// harness over devices that answer on loopback: each listed device and each
// address cell typed as no address, a Stop or a close while a device is
// taking its address, a move onto an address another listed device holds,
// the project rows that follow a moved device, a save one of whose steps
// fails and the save again, judged at every move, and a restore stopped while
// the device confirms its blocks; the main window's format and reset and a
// restore with a device window opened while their write is on its way; the
// gateway and rotary panel upgrades stopped, closed, or ended with their
// last answer in or lost. Each case runs on the program's own
// database as its first start makes it; a refusal of the project-row writer
// or a failed statement fails it.
#include "addresspeer.h"
#include "bootloaderpeer.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "busvaluetypes.h"
#include "cppsqlite3db.h"
#include "editlistctrl.h"
#include "eventhook.h"
#include "gatewaypeer.h"
#include "globals.h"
#include "kezquarnet.h"
#include "mainplatform.h"
#include "manageaddressdlg.h"
#include "menubackupdlg.h"
#include "menurestoredlg.h"
#include "mymainwindow.h"
#include "pagefixture.h"
#include "projectstorage.h"
#include "rotupgradedlg.h"
#include "runnershared.h"
#include "simbushub.h"
#include "simdevice.h"
#include "sorttablewidget.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingdatabase.h"
#include "zigbeegatewaydlg.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QHostAddress hubAddress(QStringLiteral("127.0.0.2"));
constexpr ushort macRead = 0xF003;
constexpr ushort addressByMac = 0xF005;
constexpr ushort blockCountWrite = 0xDC16;
constexpr ushort blockWrite = 0xDC1A;
constexpr ushort blockCountRead = 0xDC10;
constexpr ushort blockRead = 0xDC14;
constexpr quint16 listedType = 600;
constexpr quint16 restoredType = 0x0259;
constexpr ushort resetOperation = 0xA158;
// A device window's device, which no device answers as (its read waits),
// of a type whose window reads as it opens.
constexpr int windowDevice = 60;
constexpr quint16 windowType = 306;
// The devices the list shows, all of subnet 1 (the subnet the first start
// lists), and where each case moves them.
const int listedDevices[] = {5, 6, 7};
const int movedTo[] = {15, 16, 17};
constexpr int listedCount = 3;

const QString interrupted = QStringLiteral("The save was interrupted, please read the device again!");
// The question before a move onto a listed device's address, and the note
// of the moves answered No.
const QString askedListed = QStringLiteral("Device %1 would take the address %2, which another device of the list "
                                           "uses: the project rows of both devices would then be merged. Do you want "
                                           "to change it?");
const QString answeredNo = QStringLiteral("Not changed, as answered No: %1");

quint16 operationOf(const QByteArray &request)
{
    return request.size() > 22 ? quint16((uchar(request.at(21)) << 8) | uchar(request.at(22))) : 0;
}

QByteArray contentOf(const QByteArray &request)
{
    return request.mid(25, qMax(0, int(uchar(request.at(16))) - 11));
}

using Address = QPair<int, int>;

QString text(const Address &address)
{
    return QStringLiteral("%1-%2").arg(address.first).arg(address.second);
}

// The main window with its tool dialogs left to the test (a format's
// password dialog: accepted where the case asks).
class Window : public KezQuarnet
{
public:
    int dialogResult = QDialog::Rejected;

protected:
    void runToolDialog(QDialog &dialog) override { dialog.done(dialogResult); }
    void restartProgram() override {}
};

// The project tables that name a device by an address pair, and their
// pairs (a table of several pairs: the pairs' column prefixes).
struct AddressedTable
{
    QString table;
    QStringList prefixes;
};

QVector<AddressedTable> addressedTables()
{
    QVector<AddressedTable> out;
    for (const char *table :
         {"air_conditioner", "appliance", "area", "audio", "bms", "curtain", "health_sensor", "light",
          "mood_air_conditioner_status", "mood_audio_status", "mood_command", "mood_curtain_status",
          "mood_light_status", "network", "relay_shutters", "remote_control", "scene", "security",
          "security_easy_command", "sensor", "tv", "universal_switch"})
        out << AddressedTable{QStringLiteral("tbl_project_") + QLatin1String(table), {QString()}};
    out << AddressedTable{QStringLiteral("tbl_project_water_manager"),
                          {"water_meter_", "water_temp_", "water_tank_", "water_pump_"}};
    out << AddressedTable{QStringLiteral("tbl_project_weather"), {QString(), "server_"}};
    return out;
}

// The meter rows of the project, the homepage's (room 0) and the rooms':
// id, room, type, subnet texts, device texts.
struct MeterRow
{
    int id;
    int room;
    int type;
    QString subnets;
    QString devices;
};

const MeterRow seededMeters[] = {
    {9801, 0, 2, "1_1", "5_6"},   // the homepage lists the meters of 1-5 and 1-6
    {9802, 3, 0, "1", "5"},
    {9803, 4, 0, "1", "6"},
    {9804, 5, 2, "1_1", "6_7"},
    {9805, 6, 0, "1", "7"},
};

QString meterText(const MeterRow &row)
{
    return QStringLiteral("%1 room %2 type %3: %4 / %5").arg(row.id).arg(row.room).arg(row.type).arg(row.subnets,
                                                                                                      row.devices);
}

QStringList meterRows()
{
    QStringList rows;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral(
        "select id,room_id,type,subnet_id,device_id from tbl_project_power_meter where id>=9800 order by id"));
    while (query.next())
        rows << meterText({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                           query.value(3).toString(), query.value(4).toString()});
    return rows;
}

// The seeded meter rows with each listed device's places naming where
// that device stands (at: by listed device).
QStringList metersAt(const QVector<Address> &at)
{
    QStringList rows;
    for (const MeterRow &meter : seededMeters) {
        QStringList subnets;
        QStringList devices;
        for (const QString &device : meter.devices.split(QLatin1Char('_'))) {
            const int *listed = std::find(std::begin(listedDevices), std::end(listedDevices), device.toInt());
            const Address where = at.at(int(listed - std::begin(listedDevices)));
            subnets << QString::number(where.first);
            devices << QString::number(where.second);
        }
        rows << meterText({meter.id, meter.room, meter.type, subnets.join(QLatin1Char('_')),
                           devices.join(QLatin1Char('_'))});
    }
    return rows;
}

// Every column of the seeded rows of a table, as "id column=value ...".
QStringList rowsOf(const QString &table)
{
    QStringList rows;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from %1 where id>=9000 order by id").arg(table));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.record().fieldName(i) + QLatin1Char('=') + query.value(i).toString();
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

// The address a seeded row of a table names in each pair: rows 9000 + 10 t
// + d belong to listed device d (the second pair of a table of several to
// the next listed device), every other column a number of the app editor's.
QVector<Address> seededPairs(int pairs, int listed)
{
    QVector<Address> out;
    for (int p = 0; p < pairs; ++p)
        out << Address(1, listedDevices[(listed + (p % 2)) % listedCount]);
    return out;
}

bool seedTable(const AddressedTable &table, int tableIndex)
{
    QStringList columns;
    QSqlQuery info = workDatabase.execQuery(QStringLiteral("pragma table_info(%1)").arg(table.table));
    while (info.next())
        columns << info.value(1).toString();
    for (int listed = 0; listed < listedCount; ++listed) {
        const QVector<Address> pairs = seededPairs(table.prefixes.size(), listed);
        QStringList names;
        QVariantList values;
        for (const QString &column : qAsConst(columns)) {
            names << column;
            int pair = -1;
            bool device = false;
            for (int p = 0; p < table.prefixes.size() && pair < 0; ++p) {
                if (column == table.prefixes.at(p) + QLatin1String("subnet_id"))
                    pair = p;
                else if (column == table.prefixes.at(p) + QLatin1String("device_id"))
                    pair = p, device = true;
            }
            if (column == QLatin1String("id"))
                values << 9000 + 10 * tableIndex + listed;
            else if (pair >= 0)
                values << (device ? pairs.at(pair).second : pairs.at(pair).first);
            else
                values << 40 + names.size();
        }
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        if (!workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                      .arg(table.table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                  values))
            return false;
    }
    return true;
}

// What those rows hold after the devices of one save moved (each address
// of the map to its own new one, all at once): each pair that named a moved
// device names where that device went, nothing else changed.
QStringList rowsAfterMoves(const QStringList &before, const AddressedTable &table, const QMap<Address, Address> &moves)
{
    QStringList after;
    for (const QString &row : before) {
        QStringList values = row.split(QLatin1Char(' '));
        for (const QString &prefix : table.prefixes) {
            int s = -1;
            int d = -1;
            for (int i = 0; i < values.size(); ++i) {
                const QString name = values.at(i).section(QLatin1Char('='), 0, 0);
                if (name == prefix + QLatin1String("subnet_id"))
                    s = i;
                else if (name == prefix + QLatin1String("device_id"))
                    d = i;
            }
            if (s < 0 || d < 0)
                continue;
            const Address was(values.at(s).section(QLatin1Char('='), 1).toInt(),
                              values.at(d).section(QLatin1Char('='), 1).toInt());
            if (!moves.contains(was))
                continue;
            values[s] = prefix + QStringLiteral("subnet_id=%1").arg(moves.value(was).first);
            values[d] = prefix + QStringLiteral("device_id=%1").arg(moves.value(was).second);
        }
        after << values.join(QLatin1Char(' '));
    }
    return after;
}

// The same after one device moved.
QStringList rowsAfterMove(const QStringList &before, const AddressedTable &table, const Address &from,
                          const Address &to)
{
    return rowsAfterMoves(before, table, {{from, to}});
}

QStringList onlineAddresses()
{
    QStringList rows;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select subnet_id,dev_id from tbl_online order by subnet_id,dev_id"));
    while (query.next())
        rows << text(Address(query.value(0).toInt(), query.value(1).toInt()));
    return rows;
}

// Addresses of subnet 1 as tbl_online lists them, by device ID.
QStringList inAddressOrder(QStringList addresses)
{
    std::sort(addresses.begin(), addresses.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char('-'), 1).toInt() < b.section(QLatin1Char('-'), 1).toInt();
    });
    return addresses;
}

QString cell(const EditListCtrl *list, int row, int column)
{
    const QTableWidgetItem *item = list->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

int rowOfMac(const EditListCtrl *list, const QString &mac)
{
    for (int row = 0; row < list->QTableWidget::rowCount(); ++row) {
        if (cell(list, row, ManageAddressDlg::ColumnMac) == mac)
            return row;
    }
    return -1;
}

using PageFixture::answerAll;
using PageFixture::askedTexts;
using PageFixture::messages;

// A backup of 1-21 with two blocks of three bytes, written under name in
// the application folder; its path (empty: not written).
QString twoBlockBackup(const QString &name)
{
    const QString path = QDir(appDirPath).filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    out.write(QStringLiteral("[Base]\nSubnetID=1\nDeviceID=21\nDeviceType=%1\nTotalQTY=2\n[1]\n"
                             "LenOfFlashData=3\nFlagOfMemory=1\nStartAddress=256\nFlashData=1,2,3\n[2]\n"
                             "LenOfFlashData=3\nFlagOfMemory=2\nStartAddress=512\nFlashData=2,2,3\n")
                  .arg(restoredType)
                  .toUtf8());
    return path;
}

bool waitIdle(MyDialog &dialog)
{
    return PageFixture::waitIdle(&dialog);
}

// The device 1-21 that a backup or restore dialog reads or writes, alone
// on the bus.
struct MemoryDevice
{
    SimBusHub bus{hubAddress, TestEnv::busPort()};
    const QHostAddress address{QStringLiteral("127.0.0.20")};
    SimDevice device{address, TestEnv::busPort(), 1, 21, restoredType};

    MemoryDevice()
    {
        device.setReply(0x000E, QByteArray("remark"));
        bus.addDevice(address);
    }
};

// How an upgrade is ended (upgradeEnds): its Stop or its close (Yes) while
// a request mid-way waits; closed, the request answered while the close asks
// and Yes given once the run has ended behind the question; closed (Yes) as
// the run ends; left to end.
enum class UpgradeRoad { Stopped, Closed, ClosedEndingBehindQuestion, ClosedAsItEnds, LeftToEnd };

// An upgrade dialog opened from a window over the peer it upgrades: held,
// a request mid-way waits for its answer as long as the dialog runs; lost,
// the peer never gives the last answer the run waits for.
class UpgradeRun
{
public:
    virtual ~UpgradeRun() = default;
    // "gateway", "restarting gateway" (a file that restarts the gateway
    // application, reset at its end) or "rotary panel".
    static std::unique_ptr<UpgradeRun> over(const QString &upgrade, QWidget *opener, bool held, bool lost);

    virtual MyDialog *dialog() const = 0;
    virtual void start() = 0;
    virtual bool heldReached() const = 0;
    // The held request answered: the run goes on to its end.
    virtual void release() = 0;
    virtual void stop() = 0;
    virtual QString statusText() const = 0;
    // What went wrong as the run was set up, past its peer and its file
    // (empty: nothing).
    virtual QString setUpFault() const { return QString(); }

    bool ready = false;
    // Set as the last answer the run gets is given: from the dialog's next
    // queued call on, the run needs nothing more of the GUI thread.
    std::atomic<bool> lastIn{false};
};

// The rotary panel's restore of a five-page image; page 3 held, page 5 the
// last, its answer naming no page when lost.
class PanelRestore : public UpgradeRun
{
public:
    PanelRestore(QWidget *opener, bool held, bool lost)
        : panel(peers::rotaryPanel(busSocket.ownSubnetId(), busSocket.ownDeviceId()))
    {
        panel.acknowledge = [this, held, lost](int k) {
            if (k == 3 && held && !released) {
                heldAsked = true;
                return 0;
            }
            if (k == 5)
                lastIn = true;
            return k == 5 && lost ? 0 : k;
        };
        const QString path = QDir(appDirPath).filePath(QStringLiteral("panel.bin"));
        QFile out(path);
        ready = workDatabase.execDML(
                    QStringLiteral("insert or ignore into tbl_map_type(type,model) values(291,'Rot Panel')"))
                && socket.bind(hubAddress, TestEnv::busPort(), QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
                && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && out.write(peers::restoreImage(160, 0, 0x0123)) == 160;
        out.close();
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this] { peers::serveDatagrams(socket, panel); });
        restore = std::make_unique<ROTUpgradeDlg>();
        restore->targetSubnetId = 1;
        restore->targetDeviceId = 20;
        restore->initDialog();
        restore->operationType()->setCurrentIndex(1);
        restore->transferMode()->setCurrentIndex(0);
        restore->setRestorePath(path);
        restore->setParent(opener, restore->windowFlags());
    }

    MyDialog *dialog() const override { return restore.get(); }
    void start() override { restore->sendButton()->click(); }
    bool heldReached() const override { return heldAsked; }
    // Its next try is confirmed.
    void release() override { released = true; }
    void stop() override { restore->pushButtonStop_clicked(); }
    QString statusText() const override { return restore->statusText(); }

private:
    peers::SimBootLoader panel;
    bool heldAsked = false;
    bool released = false;
    QUdpSocket socket;
    std::unique_ptr<ROTUpgradeDlg> restore;
};

// The gateway's firmware upgrade in 21 acknowledged chunks, no daemon step;
// chunk 8 held. Restarting: an H5 file for an H5 gateway, reset at its end,
// the reset's answer the one lost; otherwise the last progress frame is.
class GatewayRun : public UpgradeRun
{
public:
    GatewayRun(QWidget *opener, bool restarting, bool held, bool lost)
    {
        gateway.silentFromChunk = held ? 7 : -1;
        gateway.lastProgressLost = lost && !restarting;
        gateway.resetAnswered = !(lost && restarting);
        upgrade = std::make_unique<ZigbeeGatewayDlg>(opener);
        GatewayPeer::prepare(*upgrade);
        // A held chunk waits for as long as the case needs.
        upgrade->replyTimeoutMs = 20000;
        upgrade->resetTimeoutMs = 20;
        GatewayPeer::StatusFields fields;
        fields.firmware = restarting ? "Kez ZB Gateway H5 V1.00" : "Kez ZB Gateway V1.03";
        fields.length = 165;
        fields.daemon = restarting ? "V1.00" : "V1.20";
        fields.firmwareAck = true;
        const QString path = QDir(appDirPath).filePath(restarting ? QStringLiteral("fw_H5.so") : QStringLiteral("fw.so"));
        QFile out(path);
        const QByteArray file = GatewayPeer::pattern(21 * 1024 - 100);
        ready = gateway.isListening() && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && out.write(file) == file.size() && BusPeer::deliver(GatewayPeer::statusFrame(fields));
        out.close();
        // Then the same gateway's frame cut after its firmware text, its
        // length word and check value those of what was sent (58 bytes and
        // the CRC, short of the 101 its record takes), naming another device:
        // the list keeps the gateway as its whole frame showed it, and says so.
        const auto rowShown = [this] {
            QStringList texts;
            for (int column = 0; column < upgrade->gatewayTable->columnCount(); ++column) {
                const QTableWidgetItem *cell = upgrade->gatewayTable->item(0, column);
                texts << (cell ? cell->text() : QString());
            }
            return texts;
        };
        const QStringList whole = rowShown();
        GatewayPeer::StatusFields other = fields;
        other.device = 81;
        other.length = 101;
        QByteArray cut = GatewayPeer::statusFrame(other).left(58);
        GatewayPeer::putWord(cut, 2, 60);
        cut = GatewayPeer::withCrc(cut + QByteArray(2, '\0'));
        QSignalSpy cutSaid(upgrade.get(), &MyDialog::signalsMessage);
        ready = ready && BusPeer::deliver(cut);
        const QStringList afterCut = rowShown();
        const QStringList cutWords = messages(cutSaid);
        if (afterCut != whole
            || cutWords != QStringList{QStringLiteral("A gateway's status frame arrived incomplete; the list was not changed.")})
            cutFault = QStringLiteral("a status frame cut to 60 of its 101 bytes left the gateway's row [%1] where its "
                                      "whole frame showed [%2], and said %3")
                           .arg(afterCut.join(QStringLiteral(", ")), whole.join(QStringLiteral(", ")),
                                cutWords.isEmpty() ? QStringLiteral("nothing") : cutWords.join(QStringLiteral(" | ")));
        upgrade->gatewayTable->selectRow(0);
        upgrade->pathLabel->setText(path);
        // The progress the last frame that comes shows: (step + 1) of the steps.
        const int lastShown = (gateway.steps - (gateway.lastProgressLost ? 1 : 0)) * 100 / gateway.steps;
        QObject::connect(upgrade->progressBar, &QProgressBar::valueChanged, upgrade.get(), [this, lastShown](int value) {
            if (value == lastShown)
                lastIn = true;
        });
    }

    MyDialog *dialog() const override { return upgrade.get(); }
    void start() override { upgrade->pushButtonUpgrade->click(); }
    bool heldReached() const override { return gateway.subCommands().count(4) == 8; }
    void release() override { gateway.answerHeld(); }
    void stop() override { upgrade->pushButtonStop->click(); }
    QString statusText() const override { return upgrade->statusLabel->text(); }
    QString setUpFault() const override { return cutFault; }

private:
    QString cutFault;
    GatewayPeer::SimGateway gateway;
    std::unique_ptr<ZigbeeGatewayDlg> upgrade;
};

std::unique_ptr<UpgradeRun> UpgradeRun::over(const QString &upgrade, QWidget *opener, bool held, bool lost)
{
    if (upgrade == QLatin1String("rotary panel"))
        return std::make_unique<PanelRestore>(opener, held, lost);
    return std::make_unique<GatewayRun>(opener, upgrade == QLatin1String("restarting gateway"), held, lost);
}

} // namespace

class ConformanceMainWindow : public QObject
{
    Q_OBJECT

    // What each step's cases compared: cases, and the devices or blocks judged.
    QMap<QString, int> cases;
    QMap<QString, int> compared;
    QString step;
    int judged = 0;
    // Moves the main window took onto an address where another device
    // stood (the road where a device still to move keeps its tbl_online row).
    int ontoAnother = 0;

    std::unique_ptr<SimBusHub> hub;
    // The listed devices' moves as they take them, and each time two answer
    // at one address.
    AddressPeer::Board board;
    std::vector<std::unique_ptr<AddressPeer>> peers;
    std::unique_ptr<Window> window;

    // The step of the running case; counted when the case reaches its end.
    void begin(const char *name)
    {
        step = QString::fromLatin1(name);
        judged = 0;
    }
    void reached(int count)
    {
        judged = count;
    }

    // The main window a memory dialog opens over, as its menu opens it, its
    // own start ended.
    bool mainWindowUp()
    {
        window = std::make_unique<Window>();
        return QTest::qWaitFor(
            [&] { return window->networkStatusText() == QLatin1String("Success") && !window->isThreadRunning(); },
            10000);
    }

    // A backup or restore of 1-21 started, and ended by its close or its
    // Stop once device holds one of its requests unanswered.
    static bool endedWhileHeld(DeviceMemoryDlg &dialog, SimDevice &device, bool closed)
    {
        dialog.subnetField()->setText(QStringLiteral("1"));
        dialog.deviceField()->setText(QStringLiteral("21"));
        dialog.pushButtonStart_clicked();
        if (!QTest::qWaitFor([&] { return device.heldCount() >= 1; }, 10000))
            return false;
        if (closed)
            dialog.close();
        else
            dialog.pushButtonStop_clicked();
        const bool idle = waitIdle(dialog);
        device.dropHeld();
        QCoreApplication::processEvents();
        return idle;
    }

    // A backup or restore dialog of 1-21 (closed: opened over the main
    // window, as its menu opens it), its file chosen (answered path), ended
    // while device holds a request: what it said of how it ended, in the
    // dialog or, once it has gone, with the main window.
    template<class Dialog>
    QStringList memoryEndedWhileHeld(void (Dialog::*choose)(), SimDevice &device, const QString &path, bool closed,
                                     bool &ended)
    {
        ended = !closed || mainWindowUp();
        if (!ended)
            return {};
        std::unique_ptr<QSignalSpy> saidInWindow;
        if (closed)
            saidInWindow = std::make_unique<QSignalSpy>(window.get(), &MyMainWindow::signalsMessage);
        answerAll(QMessageBox::Yes, path);
        Dialog dialog(window.get());
        dialog.show();
        (dialog.*choose)();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        ended = endedWhileHeld(dialog, device, closed)
                && (!closed || QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return closed ? messages(*saidInWindow) : messages(said);
    }

    // The listed devices, as a Search leaves them in tbl_online, and the
    // main window over them; at: each one's device ID on subnet 1 (two may
    // share one).
    bool startDevices(const QVector<int> &at = {listedDevices[0], listedDevices[1], listedDevices[2]})
    {
        hub = std::make_unique<SimBusHub>(hubAddress, TestEnv::busPort());
        for (int i = 0; i < listedCount; ++i) {
            peers.push_back(std::make_unique<AddressPeer>(i, Address(1, at.at(i)), listedType, &board));
            hub->addDevice(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i)));
            if (!workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,"
                                                     "remark,desc) values(1,1,?,?,?,'','','')"),
                                      {at.at(i), int(listedType), QStringLiteral("1-%1-").arg(at.at(i))}))
                return false;
        }
        window = std::make_unique<Window>();
        return QTest::qWaitFor([&] { return window->networkStatusText() == QLatin1String("Success")
                                            && !window->isThreadRunning(); },
                               10000);
    }

    // The dialog opened over the main window, listed by a Search that is
    // stopped once every device is in (rows of them), sorted by device ID.
    std::unique_ptr<ManageAddressDlg> openAddresses(int rows = listedCount)
    {
        auto dialog = std::make_unique<ManageAddressDlg>(window.get());
        dialog->resize(1400, 700);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return nullptr;
        dialog->subnetCombo()->setCurrentIndex(0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSearch")), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return dialog->addressList()->QTableWidget::rowCount() == rows; }, 10000))
            return nullptr;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonStop")), Qt::LeftButton);
        if (!waitIdle(*dialog) || dialog->addressList()->QTableWidget::rowCount() != rows)
            return nullptr;
        dialog->addressList()->sortItems(ManageAddressDlg::ColumnDevice);
        return dialog;
    }

    // Typed over a cell with the keys, then Return: false when no editor
    // opened.
    static bool type(EditListCtrl *list, int row, int column, const QString &typed)
    {
        QLineEdit *editor = PageFixture::typeIntoCell(list, row, column, typed);
        if (!editor)
            return false;
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    }

    // The DeviceID of each listed device typed where ids gives one (skip:
    // none); false when an editor did not open.
    bool typeDeviceIds(EditListCtrl *list, const QStringList &ids, const QString &skip = QString())
    {
        for (int i = 0; i < listedCount; ++i) {
            if (ids.at(i) != skip && !type(list, rowOfMac(list, peers.at(i)->macText()), ManageAddressDlg::ColumnDevice, ids.at(i)))
                return false;
        }
        return true;
    }

    // Where a listed device does not answer at the address moves took it to
    // (its own where none), or tbl_online does not list each where it answers.
    QString astrayOf(const QMap<Address, Address> &moves) const
    {
        QStringList astray;
        QStringList online;
        for (int i = 0; i < listedCount; ++i) {
            const Address was(1, listedDevices[i]);
            if (text(peers.at(i)->at) != text(moves.value(was, was)))
                astray << QStringLiteral("%1 answers at %2, not %3")
                              .arg(text(was), text(peers.at(i)->at), text(moves.value(was, was)));
            online << text(peers.at(i)->at);
        }
        if (onlineAddresses() != inAddressOrder(online))
            astray << QStringLiteral("tbl_online lists %1, the devices answer at %2")
                          .arg(onlineAddresses().join(QLatin1Char(' ')), inAddressOrder(online).join(QLatin1Char(' ')));
        return astray.join(QStringLiteral("; "));
    }

    // The dialog's Save pressed: its job ended and the main window followed
    // every move.
    bool pressSave(ManageAddressDlg &dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonSave")), Qt::LeftButton);
        return waitIdle(dialog) && windowFollowed();
    }

    // What the user sees in a cell: its editor, or the cell it left.
    static QString shown(EditListCtrl *list, int row, int column)
    {
        const auto *open = qobject_cast<QLineEdit *>(list->cellWidget(row, column));
        return open ? open->text() : cell(list, row, column);
    }

    // The main window has taken every address change the dialog announced.
    bool windowFollowed()
    {
        const bool idle = QTest::qWaitFor([&] { return !window->isThreadRunning(); }, 10000);
        QCoreApplication::processEvents();
        return idle;
    }

    // Rows of every addressed table for each listed device, and the meter
    // rows of seededMeters.
    static bool seedProject()
    {
        const QVector<AddressedTable> tables = addressedTables();
        for (int t = 0; t < tables.size(); ++t) {
            if (!seedTable(tables.at(t), t)) {
                qWarning("%s not seeded", qPrintable(tables.at(t).table));
                return false;
            }
        }
        for (const MeterRow &meter : seededMeters) {
            if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(id,room_id,type,subnet_id,"
                                                     "device_id,channel,power_meter_remark) values(?,?,?,?,?,?,?)"),
                                      {meter.id, meter.room, meter.type, meter.subnets, meter.devices,
                                       meter.type == 2 ? QStringLiteral("1_2") : QStringLiteral("1"),
                                       QStringLiteral("Meter %1").arg(meter.id)}))
                return false;
        }
        return true;
    }

    // The same, with each addressed table's rows as seeded.
    static bool seedProject(const QVector<AddressedTable> &tables, QMap<QString, QStringList> &seeded)
    {
        if (!seedProject())
            return false;
        for (const AddressedTable &table : tables)
            seeded[table.table] = rowsOf(table.table);
        return true;
    }

    int addressRequests() const
    {
        int count = 0;
        for (const auto &peer : peers)
            count += peer->sim.requestCount(addressByMac);
        return count;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        registerBusValueTypes();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        initProjectStorage();
    }

    void init()
    {
        TestEnv::openProgramDatabase();
        QVERIFY(TestEnv::openLoopbackBus(hubAddress.toString()));
        step.clear();
        judged = 0;
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        Conformance::failOnRefusalsAndSqlErrors();
        if (!step.isEmpty() && judged > 0 && !QTest::currentTestFailed()) {
            ++cases[step];
            compared[step] += judged;
        }
        window.reset();
        peers.clear();
        board = AddressPeer::Board();
        hub.reset();
        busSocket.closeSockets();
    }

    void cleanupTestCase()
    {
        for (const char *name : {"no-address", "stopped-save", "shared-address", "rows-follow", "moves-followed",
                                 "windows-open", "saved-again", "other-subnet", "restore-stopped",
                                 "backup-stopped", "upgrade-ends", "beside-a-window", "two-at-one-address",
                                 "waiting-behind", "device-list-keys"})
            std::printf("conformance mainwindow %s: %d cases, %d compared\n", name, cases.value(name),
                        compared.value(name));
        if (ontoAnother == 0)
            std::printf("conformance mainwindow saved-again: not compared: a move onto a device the save is still "
                        "to move away (the dialog moves that device first; only tst_mainwindow_project announces "
                        "one)\n");
        std::fflush(stdout);
    }

    // Each listed device's SubNetID and DeviceID cell typed 0 or 255, beside
    // a good move of the next device and with the current cell moved away:
    // the cell keeps what was typed, the Save refuses it with the address,
    // sends nothing and makes that cell current.
    void noAddressRefused_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString words = QStringLiteral("Invalid Device Address %1, Subnet ID And Device ID Must Be 1 To 254!");
        for (int listed = 0; listed < listedCount; ++listed) {
            for (const char *typed : {"0", "255"}) {
                const int device = listedDevices[listed];
                QTest::addRow("1-%d SubNetID %s", device, typed)
                    << listed << int(ManageAddressDlg::ColumnSubnet) << typed
                    << words.arg(QStringLiteral("%1-%2").arg(typed).arg(device));
                QTest::addRow("1-%d DeviceID %s", device, typed)
                    << listed << int(ManageAddressDlg::ColumnDevice) << typed << words.arg(QStringLiteral("1-") + typed);
            }
        }
    }

    void noAddressRefused()
    {
        QFETCH(int, listed);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        begin("no-address");
        QVERIFY(startDevices());
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        const int row = rowOfMac(list, peers.at(listed)->macText());
        const int other = rowOfMac(list, peers.at((listed + 1) % listedCount)->macText());
        QVERIFY(row >= 0 && other >= 0);
        QVERIFY(type(list, other, ManageAddressDlg::ColumnDevice, QString::number(movedTo[(listed + 1) % listedCount])));
        QVERIFY(type(list, row, column, typed));
        QCOMPARE(shown(list, row, column), typed);
        PageFixture::clickCell(list, other, ManageAddressDlg::ColumnModel);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        answerAll(QMessageBox::Yes);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSave")), Qt::LeftButton);
        QVERIFY(waitIdle(*dialog));
        QCOMPARE(messages(said), QStringList{refusal});
        QCOMPARE(addressRequests(), 0);
        QCOMPARE(shown(list, row, column), typed);
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(list->currentColumn(), column);
        QVERIFY(dialog->isListEdited());
        QVERIFY(!dialog->addressesChanged);
        QCOMPARE(onlineAddresses(), QStringList({"1-5", "1-6", "1-7"}));
        reached(1);
    }

    // Every listed device moved; Stop pressed, or the dialog closed, while
    // the device of one row has its request and has not answered yet. The
    // save ends once that device has answered, the same for a close (which
    // used to go on and send the rows left): each device that took its
    // address is followed by the list, tbl_online and its project rows, a
    // row left untried keeps its edit, its device got no request, and the
    // save says it was interrupted, naming the rows it did not send (in the
    // main window when the dialog was closed).
    void stoppedSave_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("inFlight");
        for (int listed = 0; listed < listedCount; ++listed) {
            QTest::addRow("Stop, 1-%d answering", listedDevices[listed]) << false << listed;
            QTest::addRow("close, 1-%d answering", listedDevices[listed]) << true << listed;
        }
    }

    void stoppedSave()
    {
        QFETCH(bool, close);
        QFETCH(int, inFlight);
        begin("stopped-save");
        const AddressedTable lights{QStringLiteral("tbl_project_light"), {QString()}};
        QVERIFY(seedTable(lights, 0));
        QVERIFY(startDevices());
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        for (int i = 0; i < listedCount; ++i)
            QVERIFY(type(list, rowOfMac(list, peers.at(i)->macText()), ManageAddressDlg::ColumnDevice,
                         QString::number(movedTo[i])));
        const QStringList lightsBefore = rowsOf(lights.table);
        peers.at(inFlight)->holdOwnRequest();
        answerAll(QMessageBox::No);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QSignalSpy saidInWindow(window.get(), &MyMainWindow::signalsMessage);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSave")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return peers.at(inFlight)->sim.heldCount() >= 1; }, 10000));
        if (close)
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonStop")), Qt::LeftButton);
        peers.at(inFlight)->sim.releaseHeld();
        QVERIFY(waitIdle(*dialog));
        QVERIFY(windowFollowed());

        // Stop and a close alike end the save after the row in flight: the
        // rows after it are not sent, and are named.
        const int taking = inFlight;
        QStringList online;
        QStringList unsent;
        QStringList lightsExpected = lightsBefore;
        for (int i = 0; i < listedCount; ++i) {
            const Address was(1, listedDevices[i]);
            const Address moved(1, movedTo[i]);
            const AddressPeer &peer = *peers.at(i);
            QCOMPARE(text(peer.at), text(i <= taking ? moved : was));
            QCOMPARE(peer.ownRequests() > 0, i <= taking);
            if (i > taking)
                unsent << text(was) + QStringLiteral(" To ") + text(moved);
            online << text(peer.at);
            lightsExpected = rowsAfterMove(lightsExpected, lights, was, peer.at);
            const int row = rowOfMac(list, peer.macText());
            QVERIFY(row >= 0);
            // Taken: the row shows the device where it is; untried: the edit.
            QCOMPARE(cell(list, row, ManageAddressDlg::ColumnDevice), QString::number(movedTo[i]));
            QCOMPARE(dialog->oldDevice(row), peer.at.second);
        }
        QCOMPARE(onlineAddresses(), inAddressOrder(online));
        QCOMPARE(rowsOf(lights.table), lightsExpected);
        // Closed, the dialog goes as the save ends: the main window says how
        // it ended and what was not sent.
        QCOMPARE(messages(close ? saidInWindow : said),
                 QStringList{unsent.isEmpty() ? QStringLiteral("Success!")
                                              : interrupted + QStringLiteral(" Not Sent: ")
                                                    + unsent.join(QStringLiteral(", "))});
        QCOMPARE(messages(close ? said : saidInWindow), QStringList());
        QCOMPARE(askedTexts(), QStringList());
        QCOMPARE(dialog->isVisible(), !close);
        QCOMPARE(dialog->isListEdited(), !unsent.isEmpty());
        reached(listedCount);
    }

    // A move that would leave its device on the address of a listed device
    // that stays, or of one moved there before it in the list, is asked
    // about first, naming both addresses; No cancels that move alone, keeps
    // its edit and says so, and the other moves go. A move onto an address
    // another listed device leaves in the same save is not asked, whichever
    // comes first in the list (it used to be, as though the rows would merge).
    void sharedAddressAsked_data()
    {
        QTest::addColumn<QStringList>("edits");   // DeviceID typed for 1-5, 1-6, 1-7; empty: untouched
        QTest::addColumn<QString>("question");    // empty: none
        QTest::addColumn<QString>("moved");       // the devices moved, as "1" per listed device
        QTest::addColumn<QString>("message");
        const QString &ask = askedListed;
        const QString &no = answeredNo;
        QTest::newRow("1-5 onto 1-6") << QStringList{"6", "", ""} << ask.arg("1-5", "1-6") << "000"
                                      << no.arg("1-5 To 1-6");
        QTest::newRow("1-6 onto 1-7") << QStringList{"", "7", ""} << ask.arg("1-6", "1-7") << "000"
                                      << no.arg("1-6 To 1-7");
        QTest::newRow("1-7 onto 1-5") << QStringList{"", "", "5"} << ask.arg("1-7", "1-5") << "000"
                                      << no.arg("1-7 To 1-5");
        QTest::newRow("1-5 onto 1-6, left later") << QStringList{"6", "20", ""} << QString() << "110" << "Success!";
        QTest::newRow("1-6 and 1-7 onto one free address")
            << QStringList{"", "30", "30"} << ask.arg("1-7", "1-30") << "010"
            << "The other addresses were changed. " + no.arg("1-7 To 1-30");
        QTest::newRow("1-7 onto 1-5, left before") << QStringList{"20", "", "5"} << QString() << "101" << "Success!";
        QTest::newRow("1-6 onto 1-5 and 1-7 onto 1-6, each left before")
            << QStringList{"20", "5", "6"} << QString() << "111" << "Success!";
    }

    void sharedAddressAsked()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, question);
        QFETCH(QString, moved);
        QFETCH(QString, message);
        begin("shared-address");
        QVERIFY(startDevices());
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        QVERIFY(typeDeviceIds(list, edits));
        answerAll(QMessageBox::No);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QVERIFY(pressSave(*dialog));
        QCOMPARE(askedTexts(), question.isEmpty() ? QStringList() : QStringList{question});
        QStringList online;
        for (int i = 0; i < listedCount; ++i) {
            const AddressPeer &peer = *peers.at(i);
            const bool sent = moved.at(i) == QLatin1Char('1');
            QCOMPARE(peer.ownRequests() > 0, sent);
            QCOMPARE(text(peer.at), text(Address(1, sent ? edits.at(i).toInt() : listedDevices[i])));
            online << text(peer.at);
            const int row = rowOfMac(list, peer.macText());
            QCOMPARE(cell(list, row, ManageAddressDlg::ColumnDevice),
                     edits.at(i).isEmpty() ? QString::number(listedDevices[i]) : edits.at(i));
        }
        QCOMPARE(onlineAddresses(), inAddressOrder(online));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(dialog->isListEdited(), !question.isEmpty());
        reached(listedCount);
    }

    // Two listed devices answer at 1-5 (the third at 1-7): moving the first
    // asks which of them the rows of 1-5 go with; Yes and No move it,
    // Cancel sends nothing; the other stays at 1-5.
    void twoAtOneAddressAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("Yes: the rows go with it") << int(QMessageBox::Yes) << true;
        QTest::newRow("No: the rows stay") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel: nothing is sent") << int(QMessageBox::Cancel) << false;
    }

    void twoAtOneAddressAsked()
    {
        QFETCH(int, answer);
        QFETCH(bool, sent);
        begin("two-at-one-address");
        QVERIFY(startDevices({5, 5, 7}));
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        const int row = rowOfMac(list, peers.at(0)->macText());
        QVERIFY(row >= 0);
        QVERIFY(type(list, row, ManageAddressDlg::ColumnDevice, QStringLiteral("15")));
        answerAll(QMessageBox::StandardButton(answer));
        QVERIFY(pressSave(*dialog));
        // The device as the list tells it apart: its model and MAC.
        const QString model = cell(list, row, ManageAddressDlg::ColumnModel);
        const QString device = (model.isEmpty() ? QString() : model + QLatin1Char(' ')) + peers.at(0)->macText();
        QCOMPARE(askedTexts(),
                 QStringList{QStringLiteral("2 listed devices answer at 1-5, and which of them the project rows of 1-5 "
                                            "belong to cannot be known. Shall the device %1, typed to 1-15, take them? "
                                            "Yes: they go with it. No: they stay at 1-5. Cancel: nothing is sent.")
                                 .arg(device)});
        QCOMPARE(peers.at(0)->ownRequests() > 0, sent);
        QCOMPARE(text(peers.at(0)->at), text(Address(1, sent ? 15 : 5)));
        QCOMPARE(text(peers.at(1)->at), text(Address(1, 5)));
        QCOMPARE(text(peers.at(2)->at), text(Address(1, 7)));
        reached(1);
    }

    // Each listed device moved by the dialog: every project row that names
    // it (each table's pair, the water manager's and the weather's several
    // pairs, the homepage meter row and the rooms' meter rows) names the new
    // address, keeps its id and every other column; no other device's row
    // changes.
    void projectRowsFollow_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<QStringList>("meters");
        QTest::newRow("1-5 to 1-15") << 0
                                     << QStringList{"9801 room 0 type 2: 1_1 / 15_6", "9802 room 3 type 0: 1 / 15",
                                                    "9803 room 4 type 0: 1 / 6", "9804 room 5 type 2: 1_1 / 6_7",
                                                    "9805 room 6 type 0: 1 / 7"};
        QTest::newRow("1-6 to 1-16") << 1
                                     << QStringList{"9801 room 0 type 2: 1_1 / 5_16", "9802 room 3 type 0: 1 / 5",
                                                    "9803 room 4 type 0: 1 / 16", "9804 room 5 type 2: 1_1 / 16_7",
                                                    "9805 room 6 type 0: 1 / 7"};
        QTest::newRow("1-7 to 1-17") << 2
                                     << QStringList{"9801 room 0 type 2: 1_1 / 5_6", "9802 room 3 type 0: 1 / 5",
                                                    "9803 room 4 type 0: 1 / 6", "9804 room 5 type 2: 1_1 / 6_17",
                                                    "9805 room 6 type 0: 1 / 17"};
    }

    void projectRowsFollow()
    {
        QFETCH(int, listed);
        QFETCH(QStringList, meters);
        begin("rows-follow");
        const QVector<AddressedTable> tables = addressedTables();
        QMap<QString, QStringList> before;
        QVERIFY(seedProject(tables, before));
        QVERIFY(startDevices());
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        QVERIFY(type(list, rowOfMac(list, peers.at(listed)->macText()), ManageAddressDlg::ColumnDevice,
                     QString::number(movedTo[listed])));
        answerAll(QMessageBox::No);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QVERIFY(pressSave(*dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(text(peers.at(listed)->at), text(Address(1, movedTo[listed])));
        int rows = 0;
        for (const AddressedTable &table : tables) {
            const QStringList expected = rowsAfterMove(before.value(table.table), table, Address(1, listedDevices[listed]),
                                                       Address(1, movedTo[listed]));
            QCOMPARE(rowsOf(table.table), expected);
            rows += expected.size();
        }
        QCOMPARE(meterRows(), meters);
        reached(rows + meters.size());
    }

    // Devices of one save that swap their addresses, move along a chain or
    // round a ring, with no question (their rows stay apart), a swap and a
    // ring through a free address: each device's rows follow it, every
    // table's pairs, the meter rows' places and the moods, all at once, and
    // tbl_online lists each device where it went. Each move used to take
    // every row of its old address, so a swap left both devices' rows and
    // tbl_online on one address.
    void movesFollowTheirDevice_data()
    {
        QTest::addColumn<QStringList>("edits");    // DeviceID typed for 1-5, 1-6, 1-7; empty: untouched
        QTest::addColumn<QStringList>("meters");   // the seeded meter rows after the save
        QTest::newRow("1-5 and 1-6 swapped")
            << QStringList{"6", "5", ""}
            << QStringList{"9801 room 0 type 2: 1_1 / 6_5", "9802 room 3 type 0: 1 / 6", "9803 room 4 type 0: 1 / 5",
                           "9804 room 5 type 2: 1_1 / 5_7", "9805 room 6 type 0: 1 / 7"};
        QTest::newRow("1-5 to 1-6, 1-6 to 1-20")
            << QStringList{"6", "20", ""}
            << QStringList{"9801 room 0 type 2: 1_1 / 6_20", "9802 room 3 type 0: 1 / 6", "9803 room 4 type 0: 1 / 20",
                           "9804 room 5 type 2: 1_1 / 20_7", "9805 room 6 type 0: 1 / 7"};
        QTest::newRow("1-5 to 1-20, 1-6 to 1-5")
            << QStringList{"20", "5", ""}
            << QStringList{"9801 room 0 type 2: 1_1 / 20_5", "9802 room 3 type 0: 1 / 20", "9803 room 4 type 0: 1 / 5",
                           "9804 room 5 type 2: 1_1 / 5_7", "9805 room 6 type 0: 1 / 7"};
        QTest::newRow("ring 1-5 to 1-6 to 1-7 to 1-5")
            << QStringList{"6", "7", "5"}
            << QStringList{"9801 room 0 type 2: 1_1 / 6_7", "9802 room 3 type 0: 1 / 6", "9803 room 4 type 0: 1 / 7",
                           "9804 room 5 type 2: 1_1 / 7_5", "9805 room 6 type 0: 1 / 5"};
    }

    void movesFollowTheirDevice()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, meters);
        begin("moves-followed");
        const QVector<AddressedTable> tables = addressedTables();
        QMap<QString, QStringList> before;
        QVERIFY(seedProject(tables, before));
        QVERIFY(startDevices());
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        QMap<Address, Address> moves;
        for (int i = 0; i < listedCount; ++i) {
            if (edits.at(i).isEmpty())
                continue;
            QVERIFY(type(list, rowOfMac(list, peers.at(i)->macText()), ManageAddressDlg::ColumnDevice, edits.at(i)));
            moves.insert(Address(1, listedDevices[i]), Address(1, edits.at(i).toInt()));
        }
        answerAll(QMessageBox::No);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QVERIFY(pressSave(*dialog));
        QCOMPARE(askedTexts(), QStringList());
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(astrayOf(moves), QString());
        int rows = 0;
        for (const AddressedTable &table : tables) {
            const QStringList expected = rowsAfterMoves(before.value(table.table), table, moves);
            QCOMPARE(rowsOf(table.table), expected);
            rows += expected.size();
        }
        QCOMPARE(meterRows(), meters);
        reached(rows + meters.size());
    }

    // The moved devices' windows open while the dialog saves: the main
    // window closes them as each device moves, and those closes end their
    // own pages' jobs alone: every move goes, "Success!", each device's
    // rows follow it and tbl_online lists each where it answers (a close
    // used to cut the save after its first move).
    void movesWithTheirWindowsOpen_data()
    {
        QTest::addColumn<QStringList>("edits");   // DeviceID typed for 1-5, 1-6, 1-7; empty: untouched
        QTest::newRow("1-5 and 1-6 swapped") << QStringList{"6", "5", ""};
        QTest::newRow("1-5 to 1-15, 1-6 to 1-16") << QStringList{"15", "16", ""};
    }

    void movesWithTheirWindowsOpen()
    {
        QFETCH(QStringList, edits);
        begin("windows-open");
        const AddressedTable lights{QStringLiteral("tbl_project_light"), {QString()}};
        QVERIFY(seedTable(lights, 0));
        const QStringList lightsBefore = rowsOf(lights.table);
        QVERIFY(startDevices());
        QList<QPointer<MainPlatform>> windows;
        QMap<Address, Address> moves;
        for (int i = 0; i < listedCount; ++i) {
            if (edits.at(i).isEmpty())
                continue;
            const int device = listedDevices[i];
            windows << MainPlatform::openFor(1, device, listedType, QStringLiteral("1-%1-").arg(device), QString(),
                                             QString(), window.get());
            moves.insert(Address(1, device), Address(1, edits.at(i).toInt()));
        }
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        QVERIFY(typeDeviceIds(list, edits));
        answerAll(QMessageBox::Yes);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QVERIFY(pressSave(*dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(astrayOf(moves), QString());
        QCOMPARE(rowsOf(lights.table), rowsAfterMoves(lightsBefore, lights, moves));
        QVERIFY(MainPlatform::openWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<MainPlatform> &closed : qAsConst(windows))
            QVERIFY(closed.isNull());
        reached(listedCount + lightsBefore.size());
    }

    // A save one of whose steps fails (the device misses its three tries,
    // or refuses), then saved again: a swap, a ring of three, a chain, and a
    // swap beside a move onto an address another device of the save takes.
    // At each move the main window takes, and each the devices take, no two
    // devices answer at one address, tbl_online lists each device where it
    // answers and nowhere else, and every seeded project row of a device
    // names where that device answers. A failure names the device left on
    // the free address it went through; the merge question comes only for
    // a move onto an address a device keeps, and No cancels that move alone.
    // A swap whose second write failed used to leave both devices at one
    // address; saved again, every row there went with the moved device.
    void failedAndSavedAgain_data()
    {
        QTest::addColumn<int>("failing");      // the listed device whose request fails in the first save; -1: none
        QTest::addColumn<int>("takenFirst");   // its own requests taken before that
        QTest::addColumn<bool>("refused");     // refused, else its three tries unanswered
        // One entry per save: DeviceID typed for 1-5, 1-6, 1-7 ("-": left as
        // the list shows it), the questions asked (empty: none), the message,
        // where each device then answers.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("standing");
        const QString &ask = askedListed;
        const QString &no = answeredNo;
        const QString timeOut = QStringLiteral("Change Device Address %1 To %2 (Time Out)!");
        const QString aside = QStringLiteral(" Device 1-5 now answers at 1-253.");
        QTest::newRow("swap, 1-6 misses its tries, saved again")
            << 1 << 0 << false << QStringList{"6 5 -", "- 5 -"} << QStringList{"", ""}
            << QStringList{timeOut.arg("1-6", "1-5") + aside, "Success!"}
            << QStringList{"1-253 1-6 1-7", "1-6 1-5 1-7"};
        QTest::newRow("swap, 1-6 misses its tries, saved again as left, then typed")
            << 1 << 0 << false << QStringList{"6 5 -", "- - -", "- 5 -"}
            << QStringList{"", ask.arg("1-253", "1-6"), ""}
            << QStringList{timeOut.arg("1-6", "1-5") + aside, no.arg("1-253 To 1-6"), "Success!"}
            << QStringList{"1-253 1-6 1-7", "1-253 1-6 1-7", "1-6 1-5 1-7"};
        QTest::newRow("swap beside 1-7 typed onto 1-6, saved again")
            << -1 << 0 << false << QStringList{"6 5 6", "- - -"}
            << QStringList{ask.arg("1-7", "1-6"), ask.arg("1-7", "1-6")}
            << QStringList{"The other addresses were changed. " + no.arg("1-7 To 1-6"), no.arg("1-7 To 1-6")}
            << QStringList{"1-6 1-5 1-7", "1-6 1-5 1-7"};
        QTest::newRow("ring, 1-7 misses its tries, saved again")
            << 2 << 0 << false << QStringList{"6 7 5", "- - 5"} << QStringList{"", ""}
            << QStringList{timeOut.arg("1-7", "1-5") + aside, "Success!"}
            << QStringList{"1-253 1-6 1-7", "1-6 1-7 1-5"};
        QTest::newRow("ring, 1-5 misses its second step, saved again")
            << 0 << 1 << false << QStringList{"6 7 5", "6 - -"} << QStringList{"", ""}
            << QStringList{timeOut.arg("1-253", "1-6") + aside, "Success!"}
            << QStringList{"1-253 1-7 1-5", "1-6 1-7 1-5"};
        QTest::newRow("chain, 1-6 refuses, saved again as left, then typed")
            << 1 << 0 << true << QStringList{"6 20 -", "- - -", "- 20 -"}
            << QStringList{"", ask.arg("1-5", "1-6"), ""}
            << QStringList{"Failed To Change Device Address 1-6 To 1-20", no.arg("1-5 To 1-6"), "Success!"}
            << QStringList{"1-5 1-6 1-7", "1-5 1-6 1-7", "1-6 1-20 1-7"};
        QTest::newRow("chain, 1-5 misses its tries after 1-6 moved, saved again")
            << 0 << 0 << false << QStringList{"6 20 -", "6 - -"} << QStringList{"", ""}
            << QStringList{timeOut.arg("1-5", "1-6"), "Success!"} << QStringList{"1-5 1-20 1-7", "1-6 1-20 1-7"};
    }

    void failedAndSavedAgain()
    {
        QFETCH(int, failing);
        QFETCH(int, takenFirst);
        QFETCH(bool, refused);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, said);
        QFETCH(QStringList, standing);
        begin("saved-again");
        const QVector<AddressedTable> tables = addressedTables();
        QMap<QString, QStringList> before;
        QVERIFY(seedProject(tables, before));
        QVERIFY(startDevices());
        if (failing >= 0 && refused)
            peers.at(failing)->refuseNext(1);
        else if (failing >= 0)
            peers.at(failing)->missNext(3, takenFirst);

        // Where the main window has each listed device, move by move, and
        // what it left astray at each moment.
        QVector<Address> known;
        for (const int device : listedDevices)
            known << Address(1, device);
        QStringList astray;
        int rows = 0;
        const auto judge = [&](const QString &moment) {
            QMap<Address, Address> moves;
            QStringList answering;
            for (int i = 0; i < listedCount; ++i) {
                if (answering.contains(text(known.at(i))))
                    astray << moment + QStringLiteral(": two devices at ") + text(known.at(i));
                answering << text(known.at(i));
                if (known.at(i) != Address(1, listedDevices[i]))
                    moves.insert(Address(1, listedDevices[i]), known.at(i));
            }
            const QStringList online = onlineAddresses();
            if (online != inAddressOrder(answering))
                astray << moment + QStringLiteral(": tbl_online lists ") + online.join(QLatin1Char(' '))
                              + QStringLiteral(", the devices answer at ") + answering.join(QLatin1Char(' '));
            for (const AddressedTable &table : tables) {
                const QStringList expected = rowsAfterMoves(before.value(table.table), table, moves);
                if (rowsOf(table.table) != expected)
                    astray << moment + QStringLiteral(": rows of ") + table.table + QStringLiteral(" astray");
                rows += expected.size();
            }
            const QStringList meters = metersAt(known);
            if (meterRows() != meters)
                astray << moment + QStringLiteral(": meter rows ") + meterRows().join(QStringLiteral(", "));
            rows += meters.size() + 1;
        };
        // Queued behind the main window's own take of each move.
        QObject watcher;
        connect(&busSocket, &BroadcastSocket::signalsUpdateAddress, &watcher,
                [&](int newSubnet, int newDevice, ushort, int oldSubnet, int oldDevice) {
                    const Address from(oldSubnet, oldDevice);
                    const int moved = known.indexOf(from);
                    if (moved < 0) {
                        astray << QStringLiteral("a move from %1, where no device answers").arg(text(from));
                        return;
                    }
                    ontoAnother += known.contains(Address(newSubnet, newDevice)) ? 1 : 0;
                    known[moved] = Address(newSubnet, newDevice);
                    judge(QStringLiteral("after %1 To %2").arg(text(from), text(known.at(moved))));
                });

        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        answerAll(QMessageBox::No);
        for (int save = 0; save < typed.size(); ++save) {
            const QStringList ids = typed.at(save).split(QLatin1Char(' '));
            QVERIFY(typeDeviceIds(list, ids, QStringLiteral("-")));
            const int asked = UserPrompt::asked().size();
            QSignalSpy saidNow(dialog.get(), &MyDialog::signalsMessage);
            QVERIFY(pressSave(*dialog));
            judge(QStringLiteral("save %1 ended").arg(save + 1));
            QCOMPARE(board.clashes.join(QStringLiteral("; ")), QString());
            QCOMPARE(astray.join(QStringLiteral("; ")), QString());
            QCOMPARE(QStringList(askedTexts().mid(asked)).join(QStringLiteral(" | ")), questions.at(save));
            QCOMPARE(messages(saidNow), QStringList{said.at(save)});
            QStringList at;
            for (const auto &peer : peers)
                at << text(peer->at);
            QCOMPARE(at.join(QLatin1Char(' ')), standing.at(save));
            QStringList followed;
            for (const Address &address : qAsConst(known))
                followed << text(address);
            QCOMPARE(followed.join(QLatin1Char(' ')), standing.at(save));
        }
        reached(rows);
    }

    // 1-5 typed 2-40, an address the list does not show but device C of
    // subnet 2 holds in tbl_online, in the project, or both: the Save asks
    // first, as for a listed device's address (it used to send under
    // "Success!", replace C's tbl_online row and merge the rows). No sends
    // nothing, says so and leaves C's rows and tbl_online as they were; Yes
    // moves 1-5 and its rows onto the address, as the question says. A free
    // address of subnet 2 is not asked about.
    void ontoAnotherSubnet_data()
    {
        QTest::addColumn<bool>("online");    // C stands in tbl_online
        QTest::addColumn<bool>("project");   // C has project rows
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("agree");
        for (const bool agree : {false, true}) {
            const char *answer = agree ? "Yes" : "No";
            QTest::addRow("C online and in the project, %s", answer) << true << true << "40" << agree;
            QTest::addRow("C online only, %s", answer) << true << false << "40" << agree;
            QTest::addRow("C in the project only, %s", answer) << false << true << "40" << agree;
        }
        QTest::newRow("a free address of subnet 2") << true << true << "41" << false;
    }

    void ontoAnotherSubnet()
    {
        QFETCH(bool, online);
        QFETCH(bool, project);
        QFETCH(QString, typed);
        QFETCH(bool, agree);
        begin("other-subnet");
        const AddressedTable lights{QStringLiteral("tbl_project_light"), {QString()}};
        QVERIFY(seedTable(lights, 0));
        const Address c(2, 40);
        const Address target(2, typed.toInt());
        if (project)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,light_remark,"
                                                        "subnet_id,device_id,channel,room_id) values(9900,77,'C',2,40,1,3)")));
        QVERIFY(startDevices());
        if (online)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,"
                                                        "remark,desc) values(1,2,40,?,'2-40-','','C','')"),
                                         {int(listedType)}));
        const QStringList lightsBefore = rowsOf(lights.table);
        const QStringList onlineBefore = onlineAddresses();
        std::unique_ptr<ManageAddressDlg> dialog = openAddresses();
        QVERIFY(dialog);
        EditListCtrl *list = dialog->addressList();
        const int row = rowOfMac(list, peers.at(0)->macText());
        QVERIFY(type(list, row, ManageAddressDlg::ColumnSubnet, QStringLiteral("2")));
        QVERIFY(type(list, row, ManageAddressDlg::ColumnDevice, typed));
        answerAll(agree ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QVERIFY(pressSave(*dialog));
        const bool held = target == c;
        const QString ask = QStringLiteral("Device 1-5 would take the address 2-40, which another device uses: the "
                                           "project rows of both devices would then be merged. Do you want to "
                                           "change it?");
        QCOMPARE(askedTexts(), held ? QStringList{ask} : QStringList());
        const bool sent = !held || agree;
        QCOMPARE(peers.at(0)->ownRequests() > 0, sent);
        // Every request is heard by every device.
        QCOMPARE(peers.at(1)->sim.requestCount(addressByMac), sent ? 1 : 0);
        QCOMPARE(messages(said), QStringList{sent ? QStringLiteral("Success!")
                                                  : QStringLiteral("Not changed, as answered No: 1-5 To 2-40")});
        QCOMPARE(text(peers.at(0)->at), text(sent ? target : Address(1, 5)));
        QCOMPARE(cell(list, row, ManageAddressDlg::ColumnSubnet) + QLatin1Char('-')
                     + cell(list, row, ManageAddressDlg::ColumnDevice),
                 text(target));
        QCOMPARE(dialog->isListEdited(), !sent);
        if (!sent) {
            QCOMPARE(rowsOf(lights.table), lightsBefore);
            QCOMPARE(onlineAddresses(), onlineBefore);
        } else {
            QCOMPARE(rowsOf(lights.table), rowsAfterMove(lightsBefore, lights, Address(1, 5), target));
            QStringList expected = {text(target), "1-6", "1-7"};
            if (online && !held)
                expected << text(c);
            std::sort(expected.begin(), expected.end());
            QStringList found = onlineAddresses();
            std::sort(found.begin(), found.end());
            QCOMPARE(found, expected);
        }
        reached(1 + lightsBefore.size());
    }

    // A restore of N blocks stopped while the device has the count, or
    // block n, unanswered: the restore says that this write went without
    // the device's answer and names the blocks that never went, n + 1 to N
    // (the count: every block), never a success; nothing after the one in
    // flight is sent. Closed instead (its question answered Yes), it ends
    // as the Stop does, and the main window it was opened over says so.
    void restoreStopped_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("held");   // 0: the count, n: block n
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closed");
        const QString count = QStringLiteral("Restore Stopped: TotalQTY Has Been Sent, The Device Has Not Confirmed It");
        const QString block = QStringLiteral("Restore Stopped: The [%1] Flash Data Has Been Sent, The Device Has Not "
                                             "Confirmed It");
        QTest::newRow("none, the count") << 0 << 0 << count + "!" << false;
        QTest::newRow("one, the count") << 1 << 0 << count + "; The [1] Flash Data Has Not Been Written!" << false;
        QTest::newRow("one, block 1") << 1 << 1 << block.arg(1) + "!" << false;
        QTest::newRow("three, the count") << 3 << 0 << count + "; The [1] To [3] Flash Data Have Not Been Written!"
                                          << false;
        QTest::newRow("three, block 1") << 3 << 1
                                        << block.arg(1) + "; The [2] To [3] Flash Data Have Not Been Written!" << false;
        QTest::newRow("three, block 2") << 3 << 2 << block.arg(2) + "; The [3] Flash Data Has Not Been Written!"
                                        << false;
        QTest::newRow("three, block 3") << 3 << 3 << block.arg(3) + "!" << false;
        QTest::newRow("three, block 2, closed") << 3 << 2 << block.arg(2) + "; The [3] Flash Data Has Not Been Written!"
                                                << true;
        QTest::newRow("none, the count, closed") << 0 << 0 << count + "!" << true;
    }

    void restoreStopped()
    {
        QFETCH(int, blocks);
        QFETCH(int, held);
        QFETCH(QString, message);
        QFETCH(bool, closed);
        begin("restore-stopped");
        MemoryDevice memory;
        SimDevice &device = memory.device;
        QList<int> confirmed;
        device.setResponder(blockCountWrite, [](const QByteArray &) { return QByteArray::fromHex("f8"); });
        device.setResponder(blockWrite, [&confirmed](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            confirmed << ((uchar(content.at(0)) << 8) | uchar(content.at(1)));
            return QByteArray::fromHex("f8") + content.left(2);
        });
        device.setHoldWhen([held](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (held == 0)
                return operationOf(request) == blockCountWrite;
            return operationOf(request) == blockWrite && ((uchar(content.at(0)) << 8) | uchar(content.at(1))) == held;
        });
        QString file = QStringLiteral("[Base]\nSubnetID=1\nDeviceID=21\nDeviceType=%1\nTotalQTY=%2\n")
                           .arg(restoredType)
                           .arg(blocks);
        for (int n = 1; n <= blocks; ++n)
            file += QStringLiteral("[%1]\nLenOfFlashData=3\nFlagOfMemory=%1\nStartAddress=%2\nFlashData=%1,2,3\n")
                        .arg(n)
                        .arg(n * 256);
        const QString path = QDir(appDirPath).filePath(QStringLiteral("stopped.sbd"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file.toUtf8());
        out.close();

        bool ended = false;
        const QStringList words = memoryEndedWhileHeld(&MenuRestoreDlg::pushButtonSelect_clicked, device, path, closed, ended);
        QVERIFY(ended);
        if (closed) {
            QVERIFY2(std::any_of(words.cbegin(), words.cend(), [&](const QString &text) { return text.endsWith(message); }),
                     qPrintable(QStringLiteral("closed during the restore, the main window said %1").arg(words.join(" | "))));
        } else {
            QCOMPARE(words, QStringList{message});
        }
        QList<int> before;
        for (int n = 1; n < held; ++n)
            before << n;
        QCOMPARE(confirmed, before);
        // Nothing after the write in flight went out.
        for (const QByteArray &request : device.requests()) {
            const QByteArray content = contentOf(request);
            if (operationOf(request) == blockWrite)
                QVERIFY(((uchar(content.at(0)) << 8) | uchar(content.at(1))) <= qMax(held, 0));
            if (held == 0)
                QVERIFY(operationOf(request) != blockWrite);
        }
        reached(1);
    }

    // A device backup of 1-21 ended by its Stop or by its close (answered
    // Yes) while a read of it waits: it says how it ended, in the dialog or,
    // once the dialog has gone, with the main window, never "Success!"; the
    // earlier file at its path stays as it was.
    void backupStopped_data()
    {
        QTest::addColumn<int>("held");   // 0: the count, n: block n
        QTest::addColumn<bool>("closed");
        // The words of the Stop: which blocks went unread, and the file kept.
        QTest::addColumn<QString>("message");
        QTest::newRow("the count") << 0 << false << "Backup Stopped: The Backup File Has Not Been Written!";
        QTest::newRow("block 2") << 2 << false
                                 << "Backup Stopped: The [2] To [3] Flash Data Have Not Been Read, The Backup File Has "
                                    "Not Been Written!";
        QTest::newRow("block 3") << 3 << false
                                 << "Backup Stopped: The [3] Flash Data Has Not Been Read, The Backup File Has Not Been "
                                    "Written!";
        QTest::newRow("block 2, closed")
            << 2 << true
            << "Backup Stopped: The [2] To [3] Flash Data Have Not Been Read, The Backup File Has Not Been Written!";
    }

    void backupStopped()
    {
        QFETCH(int, held);
        QFETCH(bool, closed);
        QFETCH(QString, message);
        begin("backup-stopped");
        MemoryDevice memory;
        SimDevice &device = memory.device;
        // Three blocks of three bytes, each led by its number, flag and start.
        device.setResponder(blockCountRead, [](const QByteArray &) { return QByteArray::fromHex("f80003"); });
        device.setResponder(blockRead, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            return content.left(2) + QByteArray::fromHex("01000100") + QByteArray("abc");
        });
        device.setHoldWhen([held](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (held == 0)
                return operationOf(request) == blockCountRead;
            return operationOf(request) == blockRead && content.size() >= 2
                   && ((uchar(content.at(0)) << 8) | uchar(content.at(1))) == held;
        });
        const QString path = QDir(appDirPath).filePath(QStringLiteral("stoppedbackup.sbd"));
        const QByteArray earlier("[Base]\nSubnetID=9\n");
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(earlier);
        }
        bool ended = false;
        const QStringList words = memoryEndedWhileHeld(&MenuBackupDlg::pushButtonSaveAs_clicked, device, path, closed, ended);
        QVERIFY(ended);
        // Said as the Stop it was, in the dialog or with the main window,
        // never as the read it cut.
        const bool asStopped = closed ? std::any_of(words.cbegin(), words.cend(),
                                                    [&](const QString &text) { return text.endsWith(message); })
                                      : words == QStringList{message};
        QVERIFY2(asStopped, qPrintable(QStringLiteral("%1 while %2 was read, the backup said %3 %4")
                                           .arg(closed ? QStringLiteral("closed") : QStringLiteral("stopped"),
                                                held == 0 ? QStringLiteral("the count")
                                                          : QStringLiteral("block %1").arg(held),
                                                words.isEmpty() ? QStringLiteral("nothing")
                                                                : words.join(QStringLiteral(" | ")),
                                                closed ? QStringLiteral("with the main window")
                                                       : QStringLiteral("in the dialog"))));
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), earlier);
        reached(1);
    }

    // The upgrade dialogs, each over the peer it upgrades and opened from a
    // window, on every road that ends an upgrade: a Stop or a close (Yes)
    // while a request mid-way waits for its answer, a close whose question
    // the run's end overtakes, a close (Yes) just as the run has ended, its
    // end not yet taken in, and the run left to end, with its last answer in
    // or lost. Each time the user is told what was and
    // was not sent, in the dialog or, once it has gone, in the window it was
    // opened from (named by the dialog): never silence, never "Success!"
    // over a failure.
    void upgradeEnds_data()
    {
        QTest::addColumn<QString>("upgrade");
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("lastLost");
        QTest::addColumn<QString>("words");
        const QString gatewayHeld = QStringLiteral(
            "Upgrade Stopped: After Chunk 7 Of 21 Of The Firmware File, The Gateway Holds Part Of An Image!");
        const QString panelHeld = QStringLiteral(
            "Restore Stopped: The [3] To [5] Packets Have Not Been Sent, The Panel Holds Part Of An Image!");
        QTest::newRow("gateway, stopped at chunk 8") << "gateway" << int(UpgradeRoad::Stopped) << false << gatewayHeld;
        QTest::newRow("gateway, closed at chunk 8") << "gateway" << int(UpgradeRoad::Closed) << false << gatewayHeld;
        QTest::newRow("gateway, closed at chunk 8, ending behind the question")
            << "gateway" << int(UpgradeRoad::ClosedEndingBehindQuestion) << false << "Success!";
        QTest::newRow("gateway, closed as it ends") << "gateway" << int(UpgradeRoad::ClosedAsItEnds) << false
                                                    << "Success!";
        QTest::newRow("gateway, closed as it ends, its last progress frame lost")
            << "gateway" << int(UpgradeRoad::ClosedAsItEnds) << true << "Get the firmware upgrading status (Time Out)!";
        QTest::newRow("gateway, its last progress frame lost")
            << "gateway" << int(UpgradeRoad::LeftToEnd) << true << "Get the firmware upgrading status (Time Out)!";
        QTest::newRow("restarting gateway, ended") << "restarting gateway" << int(UpgradeRoad::LeftToEnd) << false
                                                   << "Success!";
        QTest::newRow("restarting gateway, its reset unanswered")
            << "restarting gateway" << int(UpgradeRoad::LeftToEnd) << true << "Reset Device (Time Out)!";
        QTest::newRow("rotary panel, stopped at page 3") << "rotary panel" << int(UpgradeRoad::Stopped) << false
                                                         << panelHeld;
        QTest::newRow("rotary panel, closed at page 3") << "rotary panel" << int(UpgradeRoad::Closed) << false
                                                        << panelHeld;
        QTest::newRow("rotary panel, closed at page 3, ending behind the question")
            << "rotary panel" << int(UpgradeRoad::ClosedEndingBehindQuestion) << false << "Success!";
        QTest::newRow("rotary panel, closed as it ends")
            << "rotary panel" << int(UpgradeRoad::ClosedAsItEnds) << false << "Success!";
        QTest::newRow("rotary panel, its last page never confirmed")
            << "rotary panel" << int(UpgradeRoad::LeftToEnd) << true
            << "Initialization error,failed to write data of verification area,current packet no.5.";
    }

    void upgradeEnds()
    {
        QFETCH(QString, upgrade);
        QFETCH(int, road);
        QFETCH(bool, lastLost);
        QFETCH(QString, words);
        begin("upgrade-ends");
        MyMainWindow opener;
        opener.show();
        QSignalSpy told(&opener, &MyMainWindow::signalsMessage);
        const bool held = road == int(UpgradeRoad::Stopped) || road == int(UpgradeRoad::Closed)
                          || road == int(UpgradeRoad::ClosedEndingBehindQuestion);
        std::unique_ptr<UpgradeRun> run = UpgradeRun::over(upgrade, &opener, held, lastLost);
        QVERIFY2(run && run->ready, qPrintable(upgrade + QStringLiteral(": its peer or its file not set up")));
        QVERIFY2(run->setUpFault().isEmpty(), qPrintable(run->setUpFault()));
        MyDialog *dialog = run->dialog();
        dialog->show();
        answerAll(QMessageBox::Yes);
        QSignalSpy said(dialog, &MyDialog::signalsMessage);
        // As the opener shows words of a dialog that has gone: under its title.
        const QString title = upgrade == QLatin1String("rotary panel") ? QStringLiteral("ROT Upgrade")
                                                                      : QStringLiteral("Kez-QRN-VX-LDP");
        const QStringList toldAfterClose{title + QStringLiteral(": ") + words};
        QStringList toldAtClose;
        std::unique_ptr<CloseAsRunEnds> closing;
        if (road == int(UpgradeRoad::ClosedAsItEnds))
            closing = std::make_unique<CloseAsRunEnds>(dialog, run->lastIn, [&] { toldAtClose = messages(told); });
        run->start();
        switch (UpgradeRoad(road)) {
        case UpgradeRoad::Stopped:
        case UpgradeRoad::Closed:
        case UpgradeRoad::ClosedEndingBehindQuestion:
            QVERIFY(QTest::qWaitFor([&] { return run->heldReached(); }, 10000));
            if (road == int(UpgradeRoad::ClosedEndingBehindQuestion)) {
                UserPrompt::setResponder([&](const UserPrompt::Request &) {
                    run->release();
                    // Not ended by then: the close cuts it, and says so.
                    static_cast<void>(QTest::qWaitFor([&] { return !dialog->isThreadRunning(); }, 20000));
                    UserPrompt::Answer answer;
                    answer.button = QMessageBox::Yes;
                    return answer;
                });
            }
            if (road == int(UpgradeRoad::Stopped))
                run->stop();
            else
                dialog->close();
            QVERIFY(!dialog->isThreadRunning());
            QCoreApplication::processEvents();
            if (road == int(UpgradeRoad::Stopped)) {
                QCOMPARE(messages(said), QStringList{words});
                QCOMPARE(run->statusText(), words);
                QCOMPARE(messages(told), QStringList());
            } else {
                QVERIFY(!dialog->isVisible());
                QCOMPARE(messages(told), toldAfterClose);
            }
            break;
        case UpgradeRoad::ClosedAsItEnds:
            QVERIFY(QTest::qWaitFor([&] { return closing->closed; }, 20000));
            QVERIFY2(closing->runEnded && !closing->endTakenIn, "the run's end was taken in before the close");
            QVERIFY(!dialog->isVisible());
            QVERIFY2(toldAtClose == toldAfterClose,
                     qPrintable(QStringLiteral("closed (Yes) as the run ended: its opener was told %1, the dialog "
                                               "said %2")
                                    .arg(toldAtClose.isEmpty() ? QStringLiteral("nothing") : toldAtClose.join(" | "),
                                         messages(said).join(" | "))));
            break;
        case UpgradeRoad::LeftToEnd:
            QVERIFY(waitIdle(*dialog));
            QCOMPARE(messages(said), QStringList{words});
            QCOMPARE(messages(told), QStringList());
            break;
        }
        reached(1);
    }

    // The main window's format or reset of the device 1-21, or a restore of
    // it, while its write is on its way: a device window opened then (its
    // first tab's read starts) cuts nothing, the action ends as the device
    // answers, and the window's read runs once it has ended. (The Zigbee and
    // gateway upgrades, whose writes say so too, need a device that answers
    // as a boot loader and an image: not tried here.)
    // Or started while a device window reads (its device silent): the
    // action takes the bus, ends as the device answers and says so.
    void besideADeviceWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("format") << "format" << "Success!" << false;
        QTest::newRow("reset") << "reset" << "Success!" << false;
        QTest::newRow("restore, block 1 held") << "restore" << "Restore Flash Successfully!" << false;
        QTest::newRow("format during the window's read") << "format" << "Success!" << true;
        QTest::newRow("reset during the window's read") << "reset" << "Success!" << true;
        QTest::newRow("restore during the window's read") << "restore" << "Restore Flash Successfully!" << true;
    }

    void besideADeviceWindow()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(bool, windowFirst);
        begin("beside-a-window");
        const QHostAddress address(QStringLiteral("127.0.0.20"));
        hub = std::make_unique<SimBusHub>(hubAddress, TestEnv::busPort());
        SimDevice device(address, TestEnv::busPort(), 1, 21, restoredType);
        device.setReply(0x000E, QByteArray("remark"));
        hub->addDevice(address);
        device.setResponder(resetOperation, [](const QByteArray &request) {
            return contentOf(request) + QByteArray::fromHex("f8");
        });
        device.setResponder(blockCountWrite, [](const QByteArray &) { return QByteArray::fromHex("f8"); });
        device.setResponder(blockWrite, [](const QByteArray &request) {
            return QByteArray::fromHex("f8") + contentOf(request).left(2);
        });
        const bool restore = action == QLatin1String("restore");
        if (!windowFirst) {
            device.setHoldWhen([restore](const QByteArray &request) {
                return operationOf(request) == (restore ? blockWrite : resetOperation);
            });
        }
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,"
                                                    "remark,desc) values(1,1,21,?,'1-21-','','','')"),
                                     {int(restoredType)}));
        window = std::make_unique<Window>();
        QVERIFY(QTest::qWaitFor([&] { return window->networkStatusText() == QLatin1String("Success")
                                             && !window->isThreadRunning(); },
                                10000));
        window->dialogResult = QDialog::Accepted;
        std::unique_ptr<MenuRestoreDlg> dialog;
        QString path;
        if (restore) {
            path = twoBlockBackup(QStringLiteral("beside.sbd"));
            QVERIFY(!path.isEmpty());
        }
        answerAll(QMessageBox::Yes, path);
        const auto windowAsked = [&] {
            int count = 0;
            for (const QByteArray &request : device.requests())
                count += request.size() > 24 && uchar(request.at(23)) == 1 && uchar(request.at(24)) == windowDevice;
            return count;
        };
        const auto closeWindows = qScopeGuard([] { MainPlatform::closeAll(); });
        const auto openWindow = [&] {
            QPointer<MainPlatform> opened = MainPlatform::openFor(1, windowDevice, windowType,
                                                                  QStringLiteral("1-%1-X").arg(windowDevice),
                                                                  QStringLiteral("X"), QString());
            QCoreApplication::processEvents();
            return opened;
        };
        if (windowFirst) {
            QVERIFY(openWindow());
            QVERIFY2(QTest::qWaitFor([&] { return windowAsked() > 0; }, 5000), "the device window read nothing");
        }
        MyDialog *acting = nullptr;
        std::unique_ptr<QSignalSpy> said;
        if (restore) {
            dialog = std::make_unique<MenuRestoreDlg>();
            dialog->show();
            dialog->pushButtonSelect_clicked();
            dialog->subnetField()->setText(QStringLiteral("1"));
            dialog->deviceField()->setText(QStringLiteral("21"));
            acting = dialog.get();
            said = std::make_unique<QSignalSpy>(dialog.get(), &MyDialog::signalsMessage);
            dialog->pushButtonStart_clicked();
        } else {
            window->deviceList()->selectRow(0);
            said = std::make_unique<QSignalSpy>(window.get(), &MyMainWindow::signalsMessage);
            if (action == QLatin1String("format"))
                window->onContextMenuFormatToFactorySettings();
            else
                window->onContextMenuResetDevice();
        }
        const auto running = [&] { return acting ? acting->isThreadRunning() : window->isThreadRunning(); };
        if (windowFirst) {
            QVERIFY(QTest::qWaitFor([&] { return !running(); }, 20000));
            QCoreApplication::processEvents();
            QCOMPARE(messages(*said), QStringList{message});
            reached(1);
            return;
        }
        QVERIFY2(QTest::qWaitFor([&] { return device.heldCount() >= 1; }, 10000),
                 qPrintable(QStringLiteral("the %1 sent no write").arg(action)));
        QPointer<MainPlatform> other = openWindow();
        QVERIFY(other);
        QStringList faults;
        if (!running())
            faults << QStringLiteral("the %1 ended as the device window opened").arg(action);
        if (windowAsked() > 0)
            faults << QStringLiteral("the device window read while the %1's write was on its way").arg(action);
        device.releaseHeld();
        QVERIFY(QTest::qWaitFor([&] { return !running(); }, 20000));
        QCoreApplication::processEvents();
        if (messages(*said) != QStringList{message})
            faults << QStringLiteral("the %1 said %2").arg(action, messages(*said).join(QStringLiteral(" | ")));
        if (!QTest::qWaitFor([&] { return windowAsked() > 0; }, 5000))
            faults << QStringLiteral("the device window, opened during the %1, never read once it ended").arg(action);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        reached(1);
    }

    // A key that moves the device list's row, alone or with Ctrl, from a
    // row clicked: the row it reaches is picked, the one current and the
    // only one shown selected, and what acts on the selection takes the
    // device that row shows ("Delete Selected" answered Yes leaves the
    // others listed and stored). The highlight moves only by a pick.
    void deviceListKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("picked");
        // End and Home alone move along the row, so the row clicked stays picked.
        const struct {
            const char *name;
            Qt::Key key;
            int from;
            const char *alone;
            const char *withCtrl;
        } keys[] = {
            {"End", Qt::Key_End, 0, "5", "7"},           {"Home", Qt::Key_Home, 2, "7", "5"},
            {"PageDown", Qt::Key_PageDown, 0, "7", "7"}, {"PageUp", Qt::Key_PageUp, 2, "5", "5"},
            {"Down", Qt::Key_Down, 0, "6", "6"},         {"Up", Qt::Key_Up, 2, "6", "6"},
        };
        for (const auto &key : keys) {
            QTest::addRow("%s", key.name) << key.from << int(key.key) << int(Qt::NoModifier) << key.alone;
            QTest::addRow("Ctrl+%s", key.name) << key.from << int(key.key) << int(Qt::ControlModifier)
                                               << key.withCtrl;
        }
    }

    void deviceListKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, picked);
        begin("device-list-keys");
        hub = std::make_unique<SimBusHub>(hubAddress, TestEnv::busPort());
        for (const int device : listedDevices)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,"
                                                        "model,remark,desc) values(1,1,?,?,?,'','','')"),
                                         {device, int(listedType), QStringLiteral("1-%1-").arg(device)}));
        QVERIFY(mainWindowUp());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        SortTableWidget *list = window->deviceList();
        QCOMPARE(list->rowCount(), listedCount);
        const auto deviceAt = [&](int row) {
            const QTableWidgetItem *item = list->item(row, KezQuarnet::ColumnDevice);
            return item ? item->text() : QString();
        };
        QStringList listed;
        for (int row = 0; row < list->rowCount(); ++row)
            listed << deviceAt(row);
        QCOMPARE(listed, QStringList({"5", "6", "7"}));
        const QRect clicked = list->visualRect(list->model()->index(from, KezQuarnet::ColumnDevice));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, clicked.center());
        QCOMPARE(list->selectedRows(), QList<int>{from});
        QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QStringList faults;
        const QString current = deviceAt(list->currentRow());
        QStringList selected;
        for (const int row : list->selectedRows())
            selected << deviceAt(row);
        if (current != picked || selected != QStringList{picked})
            faults << QStringLiteral("the key left 1-%1 current and [%2] shown selected, where it reaches 1-%3")
                          .arg(current, selected.join(QStringLiteral(", ")), picked);
        answerAll(QMessageBox::Yes);
        window->onDeleteSelected();
        QStringList left = listed;
        left.removeOne(picked);
        QStringList after;
        for (int row = 0; row < list->rowCount(); ++row)
            after << deviceAt(row);
        QStringList stored;
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select dev_id from tbl_online order by dev_id"));
        while (query.next())
            stored << query.value(0).toString();
        if (after != left || stored != left)
            faults << QStringLiteral("\"Delete Selected\" left [%1] listed and [%2] stored, where the pick leaves [%3]")
                          .arg(after.join(QStringLiteral(", ")), stored.join(QStringLiteral(", ")),
                               left.join(QStringLiteral(", ")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        reached(1);
    }

    // The address Save, or the restore, pressed while the other of the two
    // dialogs has its write on the way: it waits its turn, sending nothing
    // meanwhile. Left alone or closed (the restore's close asked about and
    // answered No), its writes go once the other's save has ended, each
    // once, and it says how it ended where the user looks: on the dialog,
    // or in the main window it was opened over once it has gone. The
    // restore's close answered Yes ends it before its turn: nothing of it
    // goes, and the main window says so.
    void waitingBehindAnother_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        const QString restored = QStringLiteral("Restore Flash Successfully!");
        QTest::newRow("addresses, left alone") << false << false << int(QMessageBox::No) << "Success!";
        QTest::newRow("addresses, closed") << false << true << int(QMessageBox::No) << "Success!";
        QTest::newRow("restore, left alone") << true << false << int(QMessageBox::No) << restored;
        QTest::newRow("restore, closed, answered No") << true << true << int(QMessageBox::No) << restored;
        QTest::newRow("restore, closed, answered Yes")
            << true << true << int(QMessageBox::Yes)
            << "The save was stopped before its turn came: nothing of it has been sent!";
    }

    void waitingBehindAnother()
    {
        QFETCH(bool, restore);
        QFETCH(bool, close);
        QFETCH(int, answer);
        QFETCH(QString, message);
        begin("waiting-behind");
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,"
                                                    "remark,desc) values(1,1,21,?,'1-21-','','','')"),
                                     {int(restoredType)}));
        QVERIFY(startDevices());
        const QHostAddress address(QStringLiteral("127.0.0.20"));
        SimDevice device(address, TestEnv::busPort(), 1, 21, restoredType);
        device.setReply(0x000E, QByteArray("remark"));
        hub->addDevice(address);
        device.setResponder(blockCountWrite, [](const QByteArray &) { return QByteArray::fromHex("f8"); });
        device.setResponder(blockWrite, [](const QByteArray &request) {
            return QByteArray::fromHex("f8") + contentOf(request).left(2);
        });
        const QString path = twoBlockBackup(QStringLiteral("waiting.sbd"));
        QVERIFY(!path.isEmpty());
        // 1-21 is listed too, and keeps its address.
        std::unique_ptr<ManageAddressDlg> addresses = openAddresses(listedCount + 1);
        QVERIFY(addresses);
        for (int i = 0; i < listedCount; ++i)
            QVERIFY(type(addresses->addressList(), rowOfMac(addresses->addressList(), peers.at(i)->macText()),
                         ManageAddressDlg::ColumnDevice, QString::number(movedTo[i])));
        answerAll(QMessageBox::Yes, path);
        // The restore waiting is opened over the main window; the other
        // stands on its own, as a window beside it.
        auto restoring = std::make_unique<MenuRestoreDlg>(restore ? window.get() : nullptr);
        restoring->show();
        restoring->pushButtonSelect_clicked();
        restoring->subnetField()->setText(QStringLiteral("1"));
        restoring->deviceField()->setText(QStringLiteral("21"));
        MyDialog *waiting = restore ? static_cast<MyDialog *>(restoring.get()) : addresses.get();
        MyDialog *other = restore ? static_cast<MyDialog *>(addresses.get()) : restoring.get();
        const auto pressIn = [&](MyDialog *dialog) {
            if (dialog == restoring.get())
                restoring->pushButtonStart_clicked();
            else
                QTest::mouseClick(addresses->findChild<QPushButton *>(QStringLiteral("pushButtonSave")),
                                  Qt::LeftButton);
        };
        const auto restoreSent = [&] { return device.requestCount(blockCountWrite) + device.requestCount(blockWrite); };
        const auto movesSent = [&] {
            int count = 0;
            for (const auto &peer : peers)
                count += peer->ownRequests();
            return count;
        };
        // The other's write held: the restore's first block, or the move of 1-5.
        if (restore)
            peers.at(0)->holdOwnRequest();
        else
            device.setHoldWhen([](const QByteArray &request) {
                const QByteArray content = contentOf(request);
                return operationOf(request) == blockWrite && ((uchar(content.at(0)) << 8) | uchar(content.at(1))) == 1;
            });
        QSignalSpy saidInWindow(window.get(), &MyMainWindow::signalsMessage);
        QSignalSpy otherSaid(other, &MyDialog::signalsMessage);
        pressIn(other);
        QVERIFY2(QTest::qWaitFor([&] { return (restore ? peers.at(0)->sim.heldCount() : device.heldCount()) >= 1; },
                                 10000),
                 "the other dialog's save sent no write");

        QSignalSpy said(waiting, &MyDialog::signalsMessage);
        const QString title = waiting->windowTitle();
        pressIn(waiting);
        QStringList faults;
        QCoreApplication::processEvents();
        if (!waiting->isThreadRunning())
            faults << QStringLiteral("its job did not wait its turn");
        if ((restore ? restoreSent() : movesSent() - 1) > 0)
            faults << QStringLiteral("it sent while the other's write was on its way");
        if (close) {
            answerAll(QMessageBox::StandardButton(answer), path);
            waiting->close();
            QCoreApplication::processEvents();
        }
        if (restore)
            peers.at(0)->sim.releaseHeld();
        else
            device.releaseHeld();
        QVERIFY(QTest::qWaitFor([&] { return !waiting->isThreadRunning() && !other->isThreadRunning(); }, 20000));
        QVERIFY(windowFollowed());
        const bool gone = close && (!restore || answer == QMessageBox::Yes);
        if (gone)
            QTRY_VERIFY(!waiting->isVisible());
        QCoreApplication::processEvents();

        // Each write once: the count and both blocks, and a move of each device.
        const bool sends = !(restore && close && answer == QMessageBox::Yes);
        const bool restored = !restore || sends;
        const bool moved = restore || sends;
        const int count = device.requestCount(blockCountWrite);
        const int blocks = device.requestCount(blockWrite);
        if (count != (restored ? 1 : 0) || blocks != (restored ? 2 : 0))
            faults << QStringLiteral("the restore sent the count %1 times and %2 blocks").arg(count).arg(blocks);
        for (int i = 0; i < listedCount; ++i) {
            const Address to(1, moved ? movedTo[i] : listedDevices[i]);
            if (peers.at(i)->ownRequests() != (moved ? 1 : 0) || text(peers.at(i)->at) != text(to))
                faults << QStringLiteral("1-%1 was asked %2 times, answers at %3")
                              .arg(listedDevices[i])
                              .arg(peers.at(i)->ownRequests())
                              .arg(text(peers.at(i)->at));
        }
        if (waiting->isVisible() == gone)
            faults << (gone ? QStringLiteral("the dialog stayed") : QStringLiteral("the dialog went"));
        // Where the user looks: the dialog, or the main window it was
        // opened over; the other's word on the other.
        const QStringList onDialog = messages(said);
        const QStringList inWindow = messages(saidInWindow);
        // In the main window, under the dialog's title or as the dialog's own.
        const bool inWindowOnce = inWindow.size() == 1
                                  && (inWindow.first() == message
                                      || inWindow.first() == title + QStringLiteral(": ") + message);
        if (gone ? !inWindowOnce : onDialog != QStringList{message})
            faults << QStringLiteral("the dialog said %1, the main window %2")
                          .arg(onDialog.join(QStringLiteral(" | ")), inWindow.join(QStringLiteral(" | ")));
        const QString otherWord = restore ? QStringLiteral("Success!") : QStringLiteral("Restore Flash Successfully!");
        if (messages(otherSaid) != QStringList{otherWord})
            faults << QStringLiteral("the other dialog said %1").arg(messages(otherSaid).join(QStringLiteral(" | ")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        reached(1);
    }
};

QTEST_MAIN(ConformanceMainWindow)
#include "tst_conformance_mainwindow.moc"
