// The Zigbee gateway's device dialogs, each opened as its page opens it: a
// double click on the row of its record in the page's table of that kind. The
// page reads the record ([0x7B, category, number, 0xF8, the record from its
// address on]) and hands it over; the dialog's Save sends it back with the
// device save [0x7C, category, number, (send kind), comment 20, number, the
// kind's bytes] under operation 0x2024, answered with the four bytes again
// and the status 0xF8.
#include "rows_gwdialogs.h"

#include "familyrows.h"
#include "gatewaycurtaindialog.h"
#include "gatewaydevicedialog.h"
#include "gatewaydialogtable.h"
#include "gatewaykeydialogs.h"
#include "gatewaylists.h"
#include "gatewaylockdialog.h"
#include "gatewaysecuritydialogs.h"
#include "openedbypage.h"
#include "rows_outputs.h"
#include "pagefixture.h"
#include "threadwidgets.h"
#include "zigbeerowparts.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableWidget>

#include <cstring>
#include <memory>

namespace Conformance {

namespace {

// Offsets in the record the page reads (its wire form less the two bytes of
// the record number the reply leads with).
const int typeCodeAt = 16;
const int modelAt = 20;
const int commentAt = 52;
const int endpointAt = 72;
const int numberOffset = 73;
const int onlineAt = 74;

// The gateway's record number of the one device listed.
const int listed = 0x0101;

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(uchar(value)));
    return out;
}

template <typename Dialog>
void takeRecord(const Dialog &opened, Dialog &self)
{
    self.record = opened.record;
    self.setNumberList(opened.numberList());
}

// Before the page reads: its lists as never read, then a click on the
// category's radio button (which reads it).
std::function<void(MyDialog *)> pickingCategory(const QString &category)
{
    return [category](MyDialog *page) {
        emit page->resetDlgResource();
        for (QAbstractButton *radio : page->findChildren<QAbstractButton *>()) {
            if (radio->text() == category && radio->isCheckable())
                radio->click();
        }
    };
}

// A double click on the first row of the table the page shows.
void doubleClickingShownRow(MyDialog *page)
{
    for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
        if (!table->isHidden() && table->rowCount() > 0 && table->item(0, 0))
            emit table->itemDoubleClicked(table->item(0, 0));
    }
}

// The comment the rows' records carry, zero-padded to its 20 bytes (the
// page drops a trailing run of 0xFF of a comment), so that a comment shown a
// byte off would read otherwise.
const QByteArray hall = QByteArray("Hall").leftJustified(20, '\0');

// What a gateway dialog's row shares: the page's reads of the kind (record
// numbers, then the one record, its comment put in), the dialog made through
// the page, the lists read over the bus, and the page's unawaited
// join-window query.
template <typename Dialog>
Row deviceDialogRow(const char *name, const QString &category, QVector<Read> reads)
{
    Row r;
    r.pageClass = QString::fromLatin1(name);
    r.type = 32949;
    r.reads = std::move(reads);
    Read &record = r.reads.last();
    for (int i = 0; i < hall.size(); ++i)
        record.withFixed(commentAt + i, uchar(hall.at(i)));
    for (Read &read : r.reads)
        read.group = QString();
    // The page asks for the join window's state unawaited, as it reads.
    Save joinQuery = save(zigbeeDevicesGroup, {write(0x2024, bytesOf({0xF3}), -1).answeredWith(bytesOf({0xF3, 0, 0}))});
    joinQuery.command = true;
    r.saves << joinQuery;
    r.make = [category] {
        return new OpenedByPage<Dialog>(QStringLiteral("ZigbeeDeviceTemplate1"), doubleClickingShownRow,
                                        takeRecord<Dialog>, [](Dialog &self) { self.loadDeviceRecord(); },
                                        pickingCategory(category));
    };
    r.opened = [](MyDialog *dialog) {
        throughDomain(dialog);
        zigbeeGatewayLists().clear(ownDevice(dialog));
    };
    return r;
}

// What the frame shows of the record: the comment and the number (beside
// groups of the dialog's own, they stand in none).
QVector<FieldAt> frameFields()
{
    return {textAt(commentAt, 20), numberAt(numberOffset)};
}

// The comment and the number shown by a dialog whose frame stands in no group.
void showsFrame(Row &row, const char *number)
{
    row.shows << Shown{QString(), QStringLiteral("edit Hall")} << Shown{QString(), QLatin1String("edit ") + number};
}

// The device save of the frame: category and record number, the send kind
// when the dialog has one, then the comment and the number of the record
// (the endpoint between them left out), then the kind's bytes: up to `to`
// in the record, leaving out what lies between.
Write deviceSave(int category, int recordRead, QByteArray lead = QByteArray(), int to = numberOffset + 1,
                 QVector<int> skipped = {})
{
    Write out = write(0x2024, bytesOf({0x7C, category, listed >> 8, listed & 0xFF}) + lead, recordRead)
                    .range(commentAt, to)
                    .leavesOut(endpointAt)
                    .answeredWithItself(4, bytesOf({0xF8}));
    for (int offset : skipped)
        out.leavesOut(offset);
    return out;
}

// The indexes of all the row's reads: a failure of any leaves the dialog
// without its record.
QVector<int> everyRead(const Row &row)
{
    QVector<int> out;
    for (int i = 0; i < row.reads.size(); ++i)
        out << i;
    return out;
}

// The frame's Save: its button stands beside the comment and number, in no
// group of its own.
Save deviceDialogSave(QVector<Write> writes)
{
    Save out = save(QString(), std::move(writes));
    out.buttonOutside = true;
    return out;
}

// The security devices' reads: the record numbers of the kind, then the
// record of the type code given (four ASCII digits).
QVector<Read> securityReads(const char *typeCode)
{
    Read detail = gatewayDetail(0x12, listed, 100, "Security");
    detail.failed = QStringLiteral("Failed To Security Device Detail!");
    for (int i = 0; i < 4; ++i)
        detail.withFixed(typeCodeAt + i, uchar(typeCode[i]));
    return {numbersPage(0x12, 0, 1, {listed}), detail};
}

const QString security = QStringLiteral("Security Device");

// A zone, a siren or a door lock: the frame's 25 bytes, and what the kind
// adds after them.
template <typename Dialog>
Row securityRow(const char *name, const char *typeCode, const QByteArray &tail = QByteArray())
{
    Row r = deviceDialogRow<Dialog>(name, security, securityReads(typeCode));
    r.reads.last().showing(frameFields());
    r.saves << deviceDialogSave({deviceSave(0x12, 1).followedBy(tail)});
    // The zone number 0xE7 is above the range: the edit shows the device's 231.
    showsFrame(r, "231");
    return r;
}

// The sensor: the frame's 25 bytes, then its security setting (enable, zone
// kind, mode bits, delay), which the record keeps at 85-88.
Row sensorRow()
{
    Row r = deviceDialogRow<KezSecuritySensorDlg>("KezSecuritySensorDlg", security, securityReads("1204"));
    // A zone of the security modes (kind 0) with its delay on at 2X (0x82),
    // so that every box of the setting takes input. The enable and mode
    // bytes stay the pattern's (0xA3 and 0xED in the odd one): touched, they
    // go out as the codes of their boxes (1 and 0x0D).
    r.reads.last().withFixed(86, 0).withFixed(88, 0x82);
    // The frame; the setting's enable tick and mode ticks (zone kind and
    // delay fixed).
    r.reads.last().showing(frameFields() + QVector<FieldAt>{choiceAt(85), choiceAt(86), ticksAt(87), choiceAt(88)});
    QVector<int> between;
    for (int i = onlineAt; i < 85; ++i)
        between << i;
    const QString setting = QStringLiteral("Security Setting");
    r.saves << deviceDialogSave({deviceSave(0x12, 1, QByteArray(), 89, between)});
    // The same Save as the frame's: its comment and "Add To Homepage" keep
    // the sensor's homepage row, which the setting has no part in.
    r.projectSaves << r.saves.last();
    r.saves.last().group = setting;
    r.shows << Shown{setting, QStringLiteral("tick 1")} << Shown{setting, QStringLiteral("combo 1 Security Mode")}
            << Shown{setting, QStringLiteral("picked 2X")};
    return r;
}

// The siren's plain save: test code 0, flasher "No", duration 1 s. Each test
// is that save with its code: refused too before the record was handed over.
Row sirenRow()
{
    Row r = securityRow<KezSecurityAlarmDlg>("KezSecurityAlarmDlg", "1201", bytesOf({0, 0, 1}));
    const QString alarms = QStringLiteral("Audible And Visual Alarms");
    for (const char *test : {"Stop Test", "Burglar Test", "Fire Test", "Emergency Test", "Arming Test",
                             "Disarming Test"})
        r.buttons << Button{alarms, QString::fromLatin1(test), everyRead(r), {}, {}};
    return r;
}

// A lock's Test sends the chosen action to the lock of the record's zone:
// refused before the record was handed over.
Row lockTested(Row r)
{
    r.buttons << Button{QStringLiteral("Action"), QStringLiteral("Test"), everyRead(r), {}, {}};
    return r;
}

// A lock at zone 4, whose room row the app editor made (the lock offers no
// room): its Save keeps that row, moved with the zone typed.
Row lockInARoom(Row r)
{
    r.projectBytes << Row::HeldBytes{int(r.reads.size()) - 1, numberOffset, bytesOf({4})};
    r.seedProject = [] {
        seedStatements({"insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
                        "sensor_type,condition,icon_name) values(8013,3,73,1,2,4,'Front door',3,4,'sensor_02')"});
    };
    return r;
}

// The second kind's model identifier, with its terminator, in the record.
Row withSecondKindModel(Row r)
{
    Read &detail = r.reads.last();
    const QByteArray model = QByteArray("RH-4DL02R-LDF8") + '\0';
    for (int i = 0; i < model.size(); ++i)
        detail.withFixed(modelAt + i, uchar(model.at(i)));
    return r;
}

// The door lock of the second kind: model code 1203 with its model
// identifier, on a gateway of type 0x80B5.
Row secondLockRow()
{
    Row r = lockTested(securityRow<KezSecurityLockHarvaneDlg>("KezSecurityLockHarvaneDlg", "1203"));
    // The key's validity starts at the clock's time when the dialog is made:
    // one time for every case, so that what an unread dialog shows stays put.
    const auto opened = r.opened;
    r.opened = [opened](MyDialog *dialog) {
        opened(dialog);
        auto *lock = static_cast<KezSecurityLockHarvaneDlg *>(dialog);
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        lock->startEdit->setDateTime(start);
        lock->endEdit->setDateTime(start.addDays(30));
    };
    return withSecondKindModel(r);
}

// A door lock of the second kind's model on a gateway of type 0x80AF, whose
// firmware settles the kind: the second from 1.32 on, the first below.
Row lockOnOlderGateway(Row r, const char *firmware)
{
    r.pageClass += QStringLiteral(" on 0x80AF at ") + QLatin1String(firmware);
    r.type = 0x80AF;
    r.firmware = QByteArray("Kez V") + firmware;
    return withSecondKindModel(r);
}

// The curtain, read with the power-management and lighting lists (none
// here): Save sends kind 0, the comment, the number, then the level and the
// four modes, which the record keeps right after the online byte.
Row curtainRow()
{
    Row r = deviceDialogRow<KezCurtainDlg>(
        "KezCurtainDlg", QStringLiteral("Curtain Device"),
        {numbersPage(0x10, 0, 1, {}), numbersPage(0x11, 0, 1, {}), numbersPage(0x13, 0, 1, {listed}),
         gatewayDetail(0x13, listed, 89, "Curtain")});
    // The frame; the level after the online byte, then the run, calibrate,
    // work and LED modes (1: the second radio of each pair).
    r.reads.last().showing(frameFields()
                           + QVector<FieldAt>{numberAt(onlineAt + 1), choiceAt(onlineAt + 2), choiceAt(onlineAt + 3),
                                              choiceAt(onlineAt + 4), choiceAt(onlineAt + 5)});
    r.saves << deviceDialogSave({deviceSave(0x13, 3, bytesOf({0}), onlineAt + 6, {onlineAt})});
    // The level 0x31 (49 %); the curtain number 0xE7 is above the range, and
    // shows as the device's 231.
    const QString level = QStringLiteral("Curtain Level");
    r.shows << Shown{level, QStringLiteral("slider 49")} << Shown{level, QStringLiteral("label 49%")};
    showsFrame(r, "231");
    // The gateway's status report of this curtain: [0x73, category, number,
    // 0xF8], then the record from its address on (the level at content byte
    // 80), as the gateway holds it.
    r.report = Row::Report{0x2025, bytesOf({0x73, 0x13, listed >> 8, listed & 0xFF, 0xF8}), int(r.reads.size()) - 1};
    // Open sends the same save with the level 100: refused too before the
    // record was handed over.
    r.buttons << Button{level, QStringLiteral("Open"), everyRead(r), {}, {}};
    return r;
}

// A key of a scene switch, made with its record as the page hands it over
// (key 5, comment "Hall"): it reads the key's commands itself, 0x2024 [0xF1,
// record number, packet] echoed, then the status and [packets, m, m commands
// of 8 bytes: index, type, subnet, device, Prm1 to Prm4]. Save sends the
// device save of the record first, then, once a command was edited, the
// commands as read: [0xF2, record number, packet, packets, m, commands].
Row sceneSwitchRow()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r{QStringLiteral("KezSceneSwitchDlg"), 32949, {}, {}};
    r.reads << read(0x2024, bytesOf({0xF1, listed >> 8, listed & 0xFF, 0}), 2 + 2 * 8, commands,
                    QStringLiteral("Failed To Refresh Commands!"), bytesOf({0xF8}))
                   .withFixed(0, 1)
                   .list(1, 2, 8)
                   .showingEachItem(numberedCommandFields());
    // The device save carries the handed-over record, no read of the
    // dialog's: answered, and not one of the writes compared here.
    const QByteArray deviceRecord
        = bytesOf({0x7C, 0x15, listed >> 8, listed & 0xFF, 0}) + hall + bytesOf({5, 0});
    Save keys = editedRows(commands,
                           {write(0x2024, deviceRecord, -1).askedFirst().answeredWithItself(4, bytesOf({0xF8})),
                            write(0x2024, bytesOf({0xF2, listed >> 8, listed & 0xFF, 0}), 0)
                                .answeredWithItself(4, bytesOf({0xF8}))},
                           typeIntoFirstRow(3));
    r.saves << keys;
    // The odd pattern's first command: index 0xA4 (NO. 165), subnet 0xEE.
    r.shows << Shown{commands, QStringLiteral("165")} << Shown{commands, QStringLiteral("238")};
    r.make = [] { return new KezSceneSwitchDlg; };
    r.opened = [](MyDialog *dialog) {
        auto *key = static_cast<KezSceneSwitchDlg *>(dialog);
        key->firmwareVersion = 2.05f;
        SceneSwitchRecord record;
        record.recordNo = listed;
        record.keyNo = 5;
        std::memcpy(record.comment, hall.constData(), sizeof record.comment);
        key->record = record;
        key->loadDeviceRecord();
    };
    return r;
}

} // namespace

QVector<Row> gatewayDeviceDialogRows()
{
    Row environment = deviceDialogRow<KezEnvironmentDlg>(
        "KezEnvironmentDlg", QStringLiteral("Environment Device"),
        {numbersPage(0x17, 0, 1, {listed}), gatewayDetail(0x17, listed, 116, "Environment")});
    environment.reads.last().showing(frameFields());
    environment.saves << deviceDialogSave({deviceSave(0x17, 1)});
    // The environment number 0xE7 is above the range: the edit shows the device's 231.
    showsFrame(environment, "231");
    Row zone = securityRow<KezSecurityDlg>("KezSecurityDlg", "1207");
    onTheHomepage(zone, numberOffset);
    Row sensor = sensorRow();
    onTheHomepage(sensor, numberOffset);
    QVector<Row> rows{environment,
                      zone,
                      sirenRow(),
                      sensor,
                      lockInARoom(lockTested(securityRow<KezSecurityLockDlg>("KezSecurityLockDlg", "1203"))),
                      lockInARoom(secondLockRow()),
                      lockOnOlderGateway(lockTested(securityRow<KezSecurityLockDlg>("KezSecurityLockDlg", "1203")),
                                         "1.31"),
                      lockOnOlderGateway(secondLockRow(), "1.32"),
                      curtainRow()};
    // Each Save of the frame sends the comment and number of the press.
    for (Row &r : rows)
        identityHeldBySave(r, r.saves.last().group);
    return rows << sceneSwitchRow();
}

} // namespace Conformance
