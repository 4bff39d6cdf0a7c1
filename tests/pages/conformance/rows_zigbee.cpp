// The Zigbee converter (device type 32890) and gateway (32949) tabs. Both list
// their devices by sub-commands of one operation: the record numbers of a
// kind page by page, then each record by its number; a page cut short or
// counting more numbers than it carries fails the whole list.
#include "rows_zigbee.h"
#include "familyrows.h"
#include "rows_outputs.h"
#include "pagefixture.h"
#include "zigbeerowparts.h"
#include "commandtypes.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "gatewaylists.h"
#include "converterlists.h"
#include "channellinkingdialog.h"
#include "gatewayacdialog.h"
#include "gatewaydevicedialog.h"
#include "gatewaylightdialogs.h"
#include "mydialog.h"
#include "threadwidgets.h"
#include "zigbeepageframe.h"
#include "zigbeeprojectrows.h"
#include "zigbeedevicetemplate0.h"
#include "zigbeedevicetemplate1.h"
#include "categorytables.h"
#include "threadtablewidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QTableWidget>
#include <QtTest>

#include <cstring>

namespace Conformance {

const QString zigbeeDevicesGroup =
    QStringLiteral("Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)");

namespace {

const quint16 zigbeeOperation = 0x2024;
const QString &devicesGroup = zigbeeDevicesGroup;

QByteArray key(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(uchar(value)));
    return out;
}

} // namespace

// One page of record numbers of a kind: the request's three bytes again
// (the page index in the place of a byte passed over), then [page, pages, n,
// n numbers high byte first].
Read numbersPage(int kind, int page, int pages, const QVector<int> &numbers)
{
    const QByteArray asked = key({0x7A, kind, page});
    Read out = read(zigbeeOperation, asked, 3 + 2 * numbers.size(), devicesGroup,
                    QStringLiteral("Failed To Get Record NO!"), asked)
                   .keyNotEchoed()
                   .withFixed(0, uchar(page))
                   .withFixed(1, uchar(pages))
                   .list(2, 3, 2)
                   // The numbers are the rows' "Record NO."; the device keeps them.
                   .showingEachItem({numberAt(0, 2)});
    for (int i = 0; i < numbers.size(); ++i)
        out.withFixed(3 + 2 * i, uchar(numbers.at(i) >> 8)).withFixed(4 + 2 * i, uchar(numbers.at(i)));
    return out;
}

// A gateway record by its number: [0x7B, category, number, 0xF8, the record
// from its address on]; size counts the number too.
Read gatewayDetail(int category, int number, int size, const char *kind)
{
    return read(zigbeeOperation, key({0x7B, number >> 8, number & 0xFF}), size - 2, devicesGroup,
                QStringLiteral("Failed To Get %1 Device Detail!").arg(QLatin1String(kind)),
                key({0x7B, category, number >> 8, number & 0xFF, 0xF8}))
        .keyNotEchoed();
}

namespace {

// The channel lists of the gateway's devices, one device of each kind, as
// the area and scene tabs read them (shown in group).
QVector<Read> channelLists(const QString &group)
{
    QVector<Read> out{numbersPage(0x10, 0, 1, {0x0101}), gatewayDetail(0x10, 0x0101, 102, "Power Management"),
                      numbersPage(0x11, 0, 1, {0x0201}), gatewayDetail(0x11, 0x0201, 93, "Lighting"),
                      numbersPage(0x13, 0, 1, {0x0301}), gatewayDetail(0x13, 0x0301, 89, "Curtain")};
    for (Read &one : out)
        one.group = group;
    return out;
}

// The same lists, where the tab's channels name one device each (at rest):
// a device shows only as the comment of the channel whose number it holds
// (its online byte only as the channel's icon, which no text says). The
// comment rests at "BBB...", so a channel named shows otherwise than one not
// named.
QVector<Read> namedChannelLists(const QString &group, const QVector<uchar> &named)
{
    QVector<Read> out = channelLists(group);
    for (int device = 0; device < 3; ++device)
        out[2 * device + 1].showing({FieldAt{52, 20, 'A', true, 'B'}, numberResting(73, named.at(device))});
    return out;
}

// The join-window query is sent unawaited; its report says closed.
Save joinWindowQuery()
{
    Save out = save(devicesGroup, {write(zigbeeOperation, key({0xF3}), -1).answeredWith(key({0xF3, 0, 0}))});
    out.command = true;
    return out;
}

} // namespace

// The gateway lists come over the bus (server or domain); on the local
// network they would come in frames of its own.
void throughDomain(MyDialog *)
{
    netStyle = 2;
    domainName = QStringLiteral("127.0.0.2");
    ipPortMac = QStringLiteral("127.0.0.2:6000:00-00-00-00-00-00-00-01");
    QVERIFY(busSocket.openNetwork());
    QVERIFY(QTest::qWaitFor([] { return busSocket.isNetworkOpen(); }, 5000));
}

BusAddress ownDevice(const MyDialog *page)
{
    return BusAddress{page->subnetId, page->deviceId};
}

void rereadingZigbeePages()
{
    zigbeeConverterLists().clear(BusAddress{1, 2});
    zigbeeGatewayLists().clear(BusAddress{1, 2});
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *page = qobject_cast<ZigbeeDevicePage *>(widget))
            emit page->resetDlgResource();
    }
}

QVector<FieldAt> numberedCommandFields()
{
    return QVector<FieldAt>{numberAt(0)} + commandFields(typeFirst(Numbering::General, 1));
}

QVector<FieldAt> bypassEntriesShown()
{
    QVector<FieldAt> out;
    for (int at = 1; at < 1 + 8 * 4; at += 4)
        out << choiceAt(at) << numberAt(at + 1) << numberAt(at + 2) << numberAt(at + 3);
    return out;
}

Read converterDetail(int number, int length, const char *kind)
{
    return read(zigbeeOperation, key({0x7B, number >> 8, number & 0xFF}), length, devicesGroup,
                QStringLiteral("Failed To Get Zigbee %1 Detail!").arg(QLatin1String(kind)), key({0xF8}));
}

namespace {

// The app editor's lights, curtain and sensor of the device's records (and
// of a channel it does not list, and of another device), which no read of
// the lists changes.
void seedZigbeeDeviceProject()
{
    const QString lights = QStringLiteral(
        "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
        "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) ");
    seedStatements({
        lights + "values(21,31,1,'AppLamp',1,2,1,'light_09_on','light_09_off',40,6,3,0,9,'v7',3)",
        lights + "values(22,32,1,'AppDesk',1,2,2,'light_08_on','light_08_off',30,5,2,0,9,'v7',3)",
        lights + "values(23,33,1,'AppBeyond',1,2,40,'light_07_on','light_07_off',20,4,1,0,9,'v7',3)",
        lights + "values(24,34,1,'AppOther',1,9,1,'light_06_on','light_06_off',10,3,1,0,9,'v7',3)",
        // The first light's homepage tile beside its room row.
        lights + "values(27,37,1,'AppTile',1,2,1,'light_05_on','light_05_off',50,0,0,0,9,'v7',0)",
        // Mood "Eve" names the lights and the curtain by their ids and numbers.
        "insert into tbl_project_mood_light_status(id,mood_id,light_id,light_type,light_remark,subnet_id,device_id,"
        "channel,brightness,room_id) values(61,4,31,1,'AppLamp',1,2,1,70,3),(62,4,32,1,'AppDesk',1,2,2,30,3),"
        "(63,4,37,1,'AppTile',1,2,1,100,0),(64,4,34,1,'AppOther',1,9,1,10,3)",
        "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,switch_no,"
        "percentage,room_id) values(65,4,35,1,1,2,1,60,3)",
        "insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
        "switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,tuya_id,connect_stop,"
        "room_id) values(25,35,1,'AppBlind',1,2,1,0,0,'curtain_05',1,45,9,'v7','t1',1,3)",
        "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,sensor_type,"
        "condition,icon_name) values(26,3,36,1,2,1,'AppDoor',7,1,'sensor_09')"});
}

// The same, and a second curtain of the device under curtain NO 2 with
// its mood step.
void seedTwoCurtains()
{
    seedZigbeeDeviceProject();
    seedStatements({"insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,"
                    "switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,"
                    "tuya_id,connect_stop,room_id) values(28,38,1,'AppShade',1,2,2,0,0,'curtain_04',0,30,9,'v7','t3',0,3)",
                    "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,"
                    "switch_no,percentage,room_id) values(68,4,38,1,1,2,2,40,3)"});
}

// The same, and a second security device of the device on the homepage
// under zone 2.
void seedTwoSensors()
{
    seedZigbeeDeviceProject();
    seedStatements({"insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
                    "sensor_type,condition,icon_name) values(29,0,39,1,2,2,'AppGate',3,0,'sensor_04')"});
}

// The page's kind of that name picked, and its list read.
std::function<void(MyDialog *)> picking(const char *kind)
{
    return [kind](MyDialog *page) {
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            if (button->text() == QLatin1String(kind))
                PageFixture::clickBox(button);
        }
        PageFixture::waitIdle(page);
    };
}

// Two records of a kind under 1 and 2 whose numbers the device swaps, a
// restart between the halves: report and partner are their reports (the
// number at offset of each), seed puts their rows, kindShown picks their
// kind where the page lists it apart.
Row::Renumber splitSwap(const QString &table, const QString &column, const Row::Report &report,
                        const Row::Report &partner, int offset, const std::function<void()> &seed,
                        const std::function<void(MyDialog *)> &kindShown = {})
{
    Row::Renumber out{QString(), table, column, 1, 2, report, offset};
    out.partner = partner;
    out.partnerFrom = 2;
    out.partnerTo = 1;
    out.splitByRestart = true;
    out.seed = seed;
    out.kindShown = kindShown;
    return out;
}

// The page's Delete of the record numbered recordNo: its row of the shown
// table selected, then remove, as the table menu's entry does.
template <class Page>
std::function<void(MyDialog *, int)> deletingRecord(void (Page::*remove)())
{
    return [remove](MyDialog *page, int recordNo) {
        auto *zigbee = qobject_cast<Page *>(page);
        if (!zigbee)
            return;
        auto *table = zigbee->categoryTables()->table(zigbee->categoryTables()->checked());
        table->clearSelection();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0) && table->item(row, 0)->text() == QString::number(recordNo))
                table->selectRow(row);
        }
        (zigbee->*remove)();
        PageFixture::waitIdle(page);
    };
}

// The device dialog of the record numbered recordNo, opened by a double
// click on its row of the shown table, saved untouched once what it reads
// as it opens has ended, and closed: what it said.
template <class Page>
std::function<QStringList(MyDialog *, int)> savingUntouched()
{
    return [](MyDialog *page, int recordNo) {
        auto *zigbee = qobject_cast<Page *>(page);
        if (!zigbee)
            return QStringList{QStringLiteral("no page")};
        auto *table = zigbee->categoryTables()->table(zigbee->categoryTables()->checked());
        QTableWidgetItem *item = nullptr;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0) && table->item(row, 0)->text() == QString::number(recordNo))
                item = table->item(row, 0);
        }
        if (!item)
            return QStringList{QStringLiteral("no row of record %1").arg(recordNo)};
        QStringList said{QStringLiteral("no dialog")};
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *dialog = qobject_cast<GatewayDeviceDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            said.clear();
            QSignalSpy spoken(dialog, &MyDialog::signalsMessage);
            // What the dialog reads as it opens ends first.
            PageFixture::waitIdle(dialog);
            if (dialog->saveButton && dialog->saveButton->isEnabled()) {
                dialog->saveButton->click();
                PageFixture::waitIdle(dialog);
            } else {
                said << QStringLiteral("its Save stands disabled");
            }
            for (const QList<QVariant> &one : qAsConst(spoken))
                said << one.value(0).toString();
            // Left as the Save left it, asking nothing about changes kept.
            dialog->done(QDialog::Rejected);
        });
        poll.start(5);
        emit table->itemDoubleClicked(item);
        poll.stop();
        PageFixture::waitIdle(page);
        return said;
    };
}

// Beside the row's last case (both records unused, the second deleted
// after a restart): the same with the rows left under 255 before it, and
// deleted with no restart; then the swap of case swap split by a restart
// between its halves, each record's dialog then saved untouched by
// untouched, its write (save, then the record NO) echoed and done.
void restartCases(Row &row, int swap, const std::function<QStringList(MyDialog *, int)> &untouched,
                  const QByteArray &save)
{
    row.renumbers << row.renumbers.last() << row.renumbers.last();
    row.renumbers[row.renumbers.size() - 2].parked = true;
    row.renumbers.last().deletedWithoutRestart = true;
    row.renumbers << row.renumbers.at(swap);
    Row::Renumber &split = row.renumbers.last();
    split.splitByRestart = true;
    split.savedUntouched = untouched;
    split.recordNo = 0x0101;
    split.partnerRecordNo = 0x0102;
    for (const int recordNo : {split.recordNo, split.partnerRecordNo})
        row.answers << Row::Answer{0x2024, save + key({recordNo >> 8, recordNo & 0xFF}), key({0xF8})};
}

// The channel links a light's "Channel Linking" window reads as it opens:
// [0x8A] echoed, the status, then 16 links of three bytes (enabled, channel
// A, channel B): the first links channels 1 and 2, the others are off.
Row::Answer channelLinks()
{
    QByteArray links(16 * 3, '\0');
    links[0] = char(1);
    links[1] = char(1);
    links[2] = char(2);
    return Row::Answer{0x2024, key({0x8A}), key({0xF8}) + links};
}

// The lists' project tables, seeded as the app editor leaves them.
void keepsZigbeeDevices(Row &row)
{
    row.projectTables = QStringList{QStringLiteral("tbl_project_light"), QStringLiteral("tbl_project_curtain"),
                                    QStringLiteral("tbl_project_sensor"), QStringLiteral("tbl_project_mood_light_status"),
                                    QStringLiteral("tbl_project_mood_curtain_status")};
    row.seedProject = seedZigbeeDeviceProject;
}

} // namespace

void onTheHomepage(Row &row, int offset)
{
    row.homepageBoxes << Row::HomepageBox{
        QStringLiteral("Add To Homepage"), QStringLiteral("tbl_project_sensor"), QStringLiteral("channel"), 3,
        int(row.reads.size()) - 1, offset,
        QStringLiteral("insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
                       "sensor_type,condition,icon_name) values(8013,4,73,1,2,3,'AppPorch',7,2,'sensor_02')")};
}

void identityHeldBySave(Row &row, const QString &group)
{
    row.heldBySave << Row::HeldBySave{group, [](MyDialog *page) {
                                          QList<QWidget *> out;
                                          auto *dialog = qobject_cast<GatewayDeviceDialog *>(page);
                                          if (!dialog)
                                              return out;
                                          out << dialog->commentEdit << dialog->numberEdit;
                                          // The controls of its project row: the room, the homepage box.
                                          for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
                                              if (combo->findText(QStringLiteral("N/A")) == 0)
                                                  out << combo;
                                          }
                                          for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
                                              if (box->text() == QLatin1String("Add To Homepage"))
                                                  out << box;
                                          }
                                          return out;
                                      }};
}

QVector<Row> zigbeeListRows()
{
    QVector<Row> rows;
    {
        // Lights are read with the curtains: record numbers on two pages of
        // one, each detail [0x7B, number, 0xF8, short address, comment 10,
        // model 32, end point, type, the kind's bytes].
        Row row;
        row.pageClass = QStringLiteral("ZigbeeDeviceTemplate0");
        row.type = 32890;
        const auto detail = converterDetail;
        // A light shows its short address, comment, model, end point,
        // channel, on/off, level, hue (a colour dimmer) or temperature (a
        // temperature light) and its power-on restore. The battery shows
        // only beside a power source of 3: the first light is battery
        // powered. The online byte is the first cell's icon, which the
        // harness does not read.
        const QVector<FieldAt> light{numberAt(0, 2), textAt(2, 10), textAt(12, 32), numberAt(44), choiceAt(45),
                                     numberAt(46), choiceAt(48), numberAt(49), numberAt(50), choiceAt(54, 1),
                                     choiceAt(55), numberAt(56), numberAt(57)};
        const QVector<FieldAt> curtain{numberAt(0, 2), textAt(2, 10), textAt(12, 32), numberAt(44), choiceAt(45, 0x40),
                                       numberAt(46), numberAt(49, 4), choiceResting(53, 3, 0), numberAt(54)};
        row.reads << numbersPage(0x10, 0, 2, {0x0101}) << numbersPage(0x10, 1, 2, {0x0102})
                  // A light from a converter that keeps the power-on restore bytes.
                  << detail(0x0101, 59, "Light")
                         .withFixed(45, 0x13)
                         .withFixed(52, 3)
                         .showing(light + QVector<FieldAt>{numberAt(53), numberAt(58)})
                  << detail(0x0102, 59, "Light").withFixed(45, 0x14).showing(light + QVector<FieldAt>{choiceAt(52, 3)})
                  << numbersPage(0x40, 0, 1, {0x0201, 0x0202})
                  // Read with the lights, the curtains fill their table only
                  // once "Curtain" is picked: the short address, comment,
                  // model, end point, device type (0x40: "Curtain"), curtain
                  // NO and update time; the battery beside a power source
                  // of 3. The two curtain status bytes show nothing.
                  << detail(0x0201, 55, "Curtain").withFixed(45, 0x40).showing(curtain)
                  << detail(0x0202, 55, "Curtain").withFixed(45, 0x40).showing(curtain);
        row.saves << joinWindowQuery();
        // A light's short address (its first two bytes: 90, 127) and its
        // end point after comment and model (byte 44: 182).
        row.shows << Shown{devicesGroup, QStringLiteral("90,127(0X5A7F)")} << Shown{devicesGroup, QStringLiteral("182")};
        // As the page's reset: the lists. Whose row it is lasts in the
        // working database, each case's own.
        row.opened = [](MyDialog *page) { zigbeeConverterLists().clear(ownDevice(page)); };
        row.beforeOpen = rereadingZigbeePages;
        keepsZigbeeDevices(row);
        // The converter's detail report of the first light, [0x7B, number,
        // 0xF8] and its record, gives it another channel (record byte 46).
        const auto lightReport = [](int number, int read) {
            return Row::Report{0x2025, key({0x7B, number >> 8, number & 0xFF, 0xF8}), read};
        };
        const QString lights = QStringLiteral("tbl_project_light");
        const QString channel = QStringLiteral("channel");
        row.renumbers << Row::Renumber{QString(), lights, channel, 1, 5, lightReport(0x0101, 2), 46};
        // The two lights' channels swapped, one report at a time; then both
        // reported unused (255).
        for (const int to : {2, 255, -255}) {
            Row::Renumber both{QString(), lights, channel, 1, qAbs(to), lightReport(0x0101, 2), 46};
            both.partner = lightReport(0x0102, 3);
            both.partnerFrom = 2;
            both.partnerTo = to == 2 ? 1 : qAbs(to);
            // Then, after the restart, the second light deleted.
            if (to < 0) {
                both.deletePartner = deletingRecord(&ZigbeeDeviceTemplate0::onDeleteSelected);
                both.partnerRecordNo = 0x0102;
            }
            row.renumbers << both;
        }
        // Light records 0x0101 and 0x0102; their dialogs save with [0x7C,
        // record NO].
        restartCases(row, 1, savingUntouched<ZigbeeDeviceTemplate0>(), key({0x7C}));
        // The two curtains' numbers swapped, a restart between the halves.
        row.renumbers << splitSwap(QStringLiteral("tbl_project_curtain"), QStringLiteral("switch_no"),
                                   lightReport(0x0201, 5), lightReport(0x0202, 6), 46, seedTwoCurtains);
        // The two security sensors' zones swapped, a restart between the
        // halves: read once "Security Sensor" is picked, records 0x0301
        // (zone 1, the app editor's row in a room) and 0x0302 (zone 2, its
        // homepage row).
        row.pickReads << numbersPage(0x20, 0, 1, {0x0301, 0x0302})
                      << converterDetail(0x0301, 61, "Security Sensor").withFixed(45, 0x21)
                      << converterDetail(0x0302, 61, "Security Sensor").withFixed(45, 0x21);
        const int sensorsAt = int(row.reads.size()) + 1;
        row.renumbers << splitSwap(QStringLiteral("tbl_project_sensor"), channel, lightReport(0x0301, sensorsAt),
                                   lightReport(0x0302, sensorsAt + 1), 46, seedTwoSensors, picking("Security Sensor"));
        // The page menu's Refresh reads the state of the kind shown: its
        // status entries, then its power entries, a page each of [0x73 or
        // 0x94, kind, FF, FF, page] echoed, then [pages, n, n entries]; an
        // entry leads with its record NO. A light's status entry is 16
        // bytes (the converter keeps the power-on restore), a curtain's 12,
        // a power entry 15.
        const auto statePage = [](int operation, int kind, int entry, const QVector<int> &numbers) {
            const QByteArray asked = key({operation, kind, 0xFF, 0xFF, 0x00});
            Read out = read(zigbeeOperation, asked, 2 + entry * numbers.size(), devicesGroup,
                            QStringLiteral("Failed To Get Status!"), asked)
                           .keyNotEchoed()
                           .withFixed(0, 1)
                           .list(1, 2, entry)
                           .showingNothing();
            for (int i = 0; i < numbers.size(); ++i)
                out.withFixed(2 + entry * i, uchar(numbers.at(i) >> 8)).withFixed(3 + entry * i, uchar(numbers.at(i)));
            return out;
        };
        row.pickReads << statePage(0x73, 0x10, 16, {0x0101, 0x0102}) << statePage(0x94, 0x10, 15, {0x0101, 0x0102})
                      << statePage(0x73, 0x40, 12, {0x0201, 0x0202}) << statePage(0x94, 0x40, 15, {0x0201, 0x0202});
        row.listsReadByPageMenu = QStringLiteral("Refresh");
        row.answers << channelLinks();
        // Its Delete: [0x74, record NO] echoed, done.
        row.answers << Row::Answer{0x2024, key({0x74, 0x01, 0x02}), key({0xF8})};
        // The curtain table is filled once "Curtain" is picked; back on
        // "Lighting" the next read fills the light table again.
        // The curtains' rows, read with the lights, open their windows too.
        row.listsShownBy = QStringList{QStringLiteral("Curtain")};
        row.openedToShow = [](MyDialog *page) {
            for (const char *kind : {"Curtain", "Lighting"}) {
                for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
                    if (button->text() == QLatin1String(kind))
                        PageFixture::clickBox(button);
                }
                PageFixture::waitIdle(page);
            }
        };
        rows << row;
    }
    {
        // Power management, lighting and curtain devices are read together;
        // each detail is [0x7B, category, number, 0xF8, the record from its
        // address on]: 102, 93 and 89 bytes with the number.
        Row row;
        row.pageClass = QStringLiteral("ZigbeeDeviceTemplate1");
        row.type = 32949;
        const auto detail = gatewayDetail;
        // A power management device's row (the record from its address on):
        // address, model, comment, end point, channel, then in its state the
        // state, consumption, voltage, current and active power (floats, low
        // byte first), the alarm bits and the update time. The type code
        // shows only by the name of a known code; the online byte is the
        // first cell's icon.
        QVector<FieldAt> power{textAt(0, 16),  textAt(20, 32), textAt(52, 20), numberAt(72),   numberAt(73),
                               floatAt(75),    floatAt(79),    floatAt(83),    floatAt(87),    choiceAt(91),
                               ticksAt(92),    numberAt(93, 2)};
        for (int offset = 95; offset < 100; ++offset)
            power << numberAt(offset);
        row.reads << numbersPage(0x10, 0, 2, {0x0101}) << numbersPage(0x10, 1, 2, {0x0102})
                  << detail(0x10, 0x0101, 102, "Power Management").showing(power)
                  << detail(0x10, 0x0102, 102, "Power Management").showing(power)
                  // The lights and curtains fill their tables only once their
                  // kind is picked: nothing of them shows here.
                  << numbersPage(0x11, 0, 1, {0x0201}) << detail(0x11, 0x0201, 93, "Lighting").showingNothing()
                  << numbersPage(0x13, 0, 1, {0x0301, 0x0302}) << detail(0x13, 0x0301, 89, "Curtain").showingNothing()
                  << detail(0x13, 0x0302, 89, "Curtain").showingNothing();
        row.saves << joinWindowQuery();
        // The lights' and curtains' rows, read with the power management
        // devices, open their windows too.
        row.listsShownBy = QStringList{QStringLiteral("Lighting Device"), QStringLiteral("Curtain Device")};
        row.answers << channelLinks();
        // The detail runs from the address on (offset 2): the end point at
        // offset 74 (record byte 72, 194) and the channel number at 75 (231).
        row.shows << Shown{devicesGroup, QStringLiteral("194")} << Shown{devicesGroup, QStringLiteral("231")};
        row.opened = [](MyDialog *page) {
            throughDomain(page);
            zigbeeGatewayLists().clear(ownDevice(page));
        };
        row.beforeOpen = rereadingZigbeePages;
        keepsZigbeeDevices(row);
        // The gateway's state report of a listed device, [0x73, category,
        // number, 0xF8] and the record from its address on, renumbers it
        // (its number at record byte 73): the plug and the light take
        // another channel, the curtain another curtain NO.
        const auto stateReport = [](int category, int number, int read) {
            return Row::Report{0x2025, key({0x73, category, number >> 8, number & 0xFF, 0xF8}), read};
        };
        const QString light = QStringLiteral("tbl_project_light");
        const QString channel = QStringLiteral("channel");
        row.renumbers << Row::Renumber{QString(), light, channel, 1, 5, stateReport(0x10, 0x0101, 2), 73}
                      << Row::Renumber{QString(), light, channel, 2, 6, stateReport(0x11, 0x0201, 5), 73}
                      << Row::Renumber{QString(), QStringLiteral("tbl_project_curtain"), QStringLiteral("switch_no"), 1,
                                       5, stateReport(0x13, 0x0301, 7), 73};
        // The two plugs' channels swapped, one report at a time; then both
        // reported unused (255), and back after a restart. The second plug
        // stands under 40, where no other device does (the light is under
        // 2: whose row stands there would be untold).
        for (const int to : {40, 255, -255}) {
            Row::Renumber both{QString(), light, channel, 1, qAbs(to), stateReport(0x10, 0x0101, 2), 73};
            both.partner = stateReport(0x10, 0x0102, 3);
            both.partnerFrom = 40;
            both.partnerTo = to == 40 ? 1 : qAbs(to);
            // Then, after the restart, the second plug deleted by its record NO.
            if (to < 0) {
                both.deletePartner = deletingRecord(&ZigbeeDeviceTemplate1::onDeleteSelectedByRecordNO);
                both.partnerRecordNo = 0x0102;
            }
            row.renumbers << both;
        }
        // Plug records 0x0101 and 0x0102; their dialogs save with [0x7C,
        // category, record NO].
        restartCases(row, 3, savingUntouched<ZigbeeDeviceTemplate1>(), key({0x7C, 0x10}));
        // The two curtains' numbers swapped, a restart between the halves:
        // the second stands under curtain NO 2 with its mood step.
        row.renumbers << splitSwap(QStringLiteral("tbl_project_curtain"), QStringLiteral("switch_no"),
                                   stateReport(0x13, 0x0301, 7), stateReport(0x13, 0x0302, 8), 73, seedTwoCurtains);
        // The two security devices' zones swapped, a restart between the
        // halves: read once "Security Device" is picked, records 0x0401
        // (zone 1, the app editor's row in a room) and 0x0402 (zone 2, its
        // homepage row).
        row.pickReads << numbersPage(0x12, 0, 1, {0x0401, 0x0402});
        for (const int recordNo : {0x0401, 0x0402}) {
            row.pickReads << gatewayDetail(0x12, recordNo, 100, "Security");
            row.pickReads.last().failed = QStringLiteral("Failed To Security Device Detail!");
        }
        const int sensorsAt = int(row.reads.size()) + 1;
        row.renumbers << splitSwap(QStringLiteral("tbl_project_sensor"), channel, stateReport(0x12, 0x0401, sensorsAt),
                                   stateReport(0x12, 0x0402, sensorsAt + 1), 73, seedTwoSensors,
                                   picking("Security Device"));
        // The two fan temperature devices' AC NOs swapped, a restart between
        // the halves: read once "Fan Temperature Device" is picked, records
        // 0x0501 (AC 1) and 0x0502 (AC 2), the app editor's rows of both.
        row.pickReads << numbersPage(0x14, 0, 1, {0x0501, 0x0502}) << gatewayDetail(0x14, 0x0501, 90, "Fan Temperature")
                      << gatewayDetail(0x14, 0x0502, 90, "Fan Temperature");
        const int acsAt = sensorsAt + 3;
        const auto seedTwoAcs = [] {
            seedZigbeeDeviceProject();
            seedStatements({"insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,"
                            "subnet_id,device_id,channel,status,mode,function,version,room_id) "
                            "values(31,0,2,'AppCool',1,2,1,1,2,'f1','v7',3),(32,1,2,'AppWarm',1,2,2,0,1,'f2','v6',3)"});
        };
        row.renumbers << splitSwap(QStringLiteral("tbl_project_air_conditioner"), channel,
                                   stateReport(0x14, 0x0501, acsAt), stateReport(0x14, 0x0502, acsAt + 1), 73, seedTwoAcs,
                                   picking("Fan Temperature Device"));
        // Each plug's dialog reads its power-on state as it opens: [0xF4,
        // record NO], answered "Restore To Off".
        for (const int recordNo : {0x0101, 0x0102})
            row.answers << Row::Answer{0x2024, key({0xF4, recordNo >> 8, recordNo & 0xFF}), key({0xF8, 0x00})};
        // Its Delete by record NO: [0x74] echoed, done.
        row.answers << Row::Answer{0x2024, key({0x74}), key({0xF8})};
        // The first plug deleted by its address (16 bytes of its text,
        // zero-filled) once asked, as the gateway comes to list another plug
        // under its record NO.
        Row::ActedUnderQuestion relisted;
        relisted.recordNo = 0x0101;
        relisted.read = 2;
        relisted.was = QByteArray("00AA").leftJustified(16, '\0');
        relisted.now = QByteArray("00CC").leftJustified(16, '\0');
        relisted.operation = zigbeeOperation;
        relisted.lead = key({0x74});
        relisted.act = deletingRecord(&ZigbeeDeviceTemplate1::onDeleteSelectedByAddress);
        row.actedUnderQuestion << relisted;
        // The same delete once asked, as another window of the gateway
        // deletes the first plug by its record NO: it is listed no more.
        Row::ActedUnderQuestion unlisted = relisted;
        unlisted.now = unlisted.was;
        unlisted.deletedBeside = deletingRecord(&ZigbeeDeviceTemplate1::onDeleteSelectedByRecordNO);
        row.actedUnderQuestion << unlisted;
        rows << row;
    }
    return rows;
}

QVector<Row> zigbeeSecurityRows()
{
    QVector<Row> rows;
    {
        // The delay setting of area 1 (siren used, siren, entry and exit
        // delay, reset, restart mode), the console address (enable, subnet,
        // device) after its status, then the commands of the first action
        // type, SIREN ON: [pages, n, n records of 8 bytes] after the status
        // and the echoed code and page. The Saves are refused while no
        // command was read.
        Row row;
        row.pageClass = QStringLiteral("ZigbeeSecurityBasicDlg");
        row.type = 32949;
        const QString delays = QStringLiteral(
            "Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further "
            "acconding to need. At any condition you can set 8 objectives at most.)");
        const QString console = QStringLiteral("Console Address");
        row.reads << read(0x0250, key({0x01}), 6, delays, QStringLiteral("Failed To Get Delay Setting!"))
                         .showing({choiceAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), choiceAt(5)})
                  << statusRead(zigbeeOperation, 0x81, 3, console, QStringLiteral("Get Console Address (Time Out)!"))
                         .guardingSaves()
                         .showing({choiceAt(0), numberAt(1), numberAt(2)})
                  << read(0xDC2B, key({0xF0, 0x00}), 2 + 2 * 8, QString(), QStringLiteral("Failed To Refresh Command!"),
                          key({0xF8, 0xF0, 0x00}))
                         .keyNotEchoed()
                         .withFixed(0, 1)
                         .list(1, 2, 8)
                         .guardingSaves()
                         .showingEachItem(numberedCommandFields());
        // The preview's second action (0xF1) picked reads its commands.
        Read second = row.reads.last();
        second.key = key({0xF1, 0x00});
        second.lead = key({0xF8, 0xF1, 0x00});
        row.pickReads << second;
        row.saves << save(delays, {write(0x0252, key({0x01}), 0).answeredWith(key({0xF8}))})
                  << save(console, {write(zigbeeOperation, key({0x82}), 1)});
        // After the siren's use, the siren delay (127) and the entry delay
        // (164); the console's device ID after enable and subnet (164).
        row.shows << Shown{delays, QStringLiteral("edit 127")} << Shown{delays, QStringLiteral("edit 164")}
                  << Shown{console, QStringLiteral("edit 164")};
        rows << row;
    }
    {
        // Area 1's bypass setting: Auto Bypass, then 16 entries of status,
        // subnet, device and parameter. Its only save is the Auto Bypass
        // click (no Save button), so the row has the reads.
        Row row;
        row.pageClass = QStringLiteral("ZigbeeSecurityBypassDlg");
        row.type = 32949;
        row.reads << read(0x012E, key({0x01}), 65,
                          QStringLiteral("When about to arm,this module will be checked if everyone is ok.for "
                                         "example,if windows are closed,you can select up to 16 devices for checking."),
                          QStringLiteral("Failed To Refresh Command!"))
                         .showing(QVector<FieldAt>{choiceAt(0)} + bypassEntriesShown());
        // After auto bypass: entry 1's status (127: "Enable"), subnet (164)
        // and device (201); entry 3's subnet at 10 (204).
        const QString entries = row.reads.at(0).group;
        row.shows << Shown{entries, QStringLiteral("164")} << Shown{entries, QStringLiteral("201")}
                  << Shown{entries, QStringLiteral("204")};
        rows << row;
    }
    {
        // The gateway's area tab: the channel lists of its devices (as the
        // gateway page reads them), the gateway's channels [m, m numbers],
        // the area configuration [limit, k, k channel counts], the comments
        // of areas 1 and 2, then area 1's channels [a byte not used, m, m
        // numbers]; the configuration replies carry a status after the echo.
        Row row;
        row.pageClass = QStringLiteral("AreaTemplate1");
        row.type = 32949;
        const QString areas = QStringLiteral("Area");
        const QString channels = QStringLiteral("Channels Of Current Area");
        row.reads << namedChannelLists(areas, {164, 201, 238});
        // The gateway's channels go to the area setup dialog, not to the tab;
        // the tab shows each area's channel count, its comment and area 1's
        // channels (the area limit is kept).
        row.reads << read(zigbeeOperation, key({0xF7, 0x04}), 4, areas, QStringLiteral("Failed To Get Channel Config!"),
                          key({0xF8}))
                         .list(0, 1, 1)
                         .showingNothing()
                  << read(zigbeeOperation, key({0xF7, 0x01}), 4, areas, QStringLiteral("Failed To Get Area Config!"),
                          key({0xF8}))
                         .list(1, 2, 1)
                         .showingEachItem({numberAt(0)})
                  << read(0xF00A, key({0x01}), 20, areas, QStringLiteral("Get 1th Area Comment (Time Out)!"))
                         .mayBeShort(0)
                         .showing({textAt(0, 20)})
                  << read(0xF00A, key({0x02}), 20, areas, QStringLiteral("Get 2th Area Comment (Time Out)!"))
                         .mayBeShort(0)
                         .showing({textAt(0, 20)})
                  // Area 1's three channels rest at those the devices hold.
                  << read(zigbeeOperation, key({0xF7, 0x02, 0x01}), 5, channels,
                          QStringLiteral("Failed To Get Area Channel Config!"), key({0xF7, 0x02, 0xF8}))
                         .keyNotEchoed()
                         .list(1, 2, 1)
                         .showing({numberResting(2, 164), numberResting(3, 201), numberResting(4, 238)});
        // The area configuration after the limit and the count: areas 1 and
        // 2 of 164 and 201 channels; area 1's channels after the unused byte
        // and the count: 164 first.
        row.shows << Shown{areas, QStringLiteral("164")} << Shown{areas, QStringLiteral("201")}
                  << Shown{channels, QStringLiteral("164")};
        // Area 2 picked reads its channels, as area 1's.
        row.pickReads << underKey({row.reads.last()}, 2, 2);
        row.opened = [](MyDialog *page) {
            throughDomain(page);
            zigbeeGatewayLists().clear(ownDevice(page));
        };
        // Each reading asks for the device records again.
        row.beforeOpen = [] { zigbeeGatewayLists().clear(BusAddress{1, 2}); };
        rows << row;
    }
    {
        // The gateway's scene tab: the channel lists of its devices, the area
        // configuration [a byte, N areas], the comments of areas 1 and 2, the
        // comments of scenes 1 to 3 of area 1, area 1's channels 1 to 3 [a
        // byte not used, m, m numbers], then each channel's entry in scene 1
        // [kind, action, level, hue, saturation, step] (a dimmer).
        Row row;
        row.pageClass = QStringLiteral("SceneTemplate2");
        row.type = 32949;
        const QString areas = QStringLiteral("Select Area");
        const QString scenes = QStringLiteral("Scene");
        const QString channels = QStringLiteral("Channels Of Current Scene (Each Channel Supports Up To 10 Scenes.)");
        row.reads << namedChannelLists(areas, {1, 2, 3});
        // The area limit is kept and the areas and channels are fixed: the
        // configurations show nothing else. The combo shows the areas'
        // comments, the scene list the scenes'; a dimmer's entry its action
        // (1 Enable) and level, not the hue, saturation and colour step.
        row.reads << read(zigbeeOperation, key({0xF7, 0x01}), 2, areas, QStringLiteral("Failed To Get Area Config!"),
                          key({0xF8}))
                         .withFixed(1, 2)
                         .showingNothing()
                  << read(0xF00A, key({0x01}), 20, areas, QStringLiteral("Get 1th Area Comment (Time Out)!"))
                         .mayBeShort(0)
                         .showing({textAt(0, 20)})
                  << read(0xF00A, key({0x02}), 20, areas, QStringLiteral("Get 2th Area Comment (Time Out)!"))
                         .mayBeShort(0)
                         .showing({textAt(0, 20)});
        for (int scene = 1; scene <= 3; ++scene)
            row.reads << read(0xF024, key({0x01, scene}), 20, scenes,
                              QStringLiteral("Get %1th Scene (Time Out)!").arg(scene))
                             .mayBeShort(0)
                             .showing({textAt(0, 20)});
        // Channels 1 to 3, one for each device.
        row.reads << read(zigbeeOperation, key({0xF7, 0x02, 0x01}), 5, channels,
                          QStringLiteral("Failed To Get Area Channel Config!"), key({0xF7, 0x02, 0xF8}))
                         .keyNotEchoed()
                         .list(1, 2, 1)
                         .withFixed(2, 1)
                         .withFixed(3, 2)
                         .withFixed(4, 3)
                         .showingNothing();
        for (int channel = 1; channel <= 3; ++channel)
            row.reads << read(zigbeeOperation, key({0xF7, 0x05, channel, 0x01, 0x01}), 6, channels,
                              QStringLiteral("Failed To Get %1th Channel Scene Config!").arg(channel),
                              key({0xF7, 0x05, 0xF8}))
                             .keyNotEchoed()
                             .withFixed(0, 1)
                             .showing({choiceAt(1), numberAt(2)});
        // Kind 1 a dimmer; action 0x7F, not 1: disabled.
        row.shows << Shown{channels, QStringLiteral("Dimmer")} << Shown{channels, QStringLiteral("Disable")};
        // Scene 2 of the scene list, area 2 of the area combo.
        row.selectors << Selector{scenes, QStringLiteral("scene list"), 0, 1, -1}
                      << Selector{areas, QStringLiteral("area combo"), 0, 1, -1};
        // Scene 2 picked reads each channel's entry in it; area 2 its scenes'
        // comments, its channels and their entries in its scene 1, as area 1's.
        const QVector<Read> entries = row.reads.mid(row.reads.size() - 3);
        const QVector<Read> sceneComments = readsOf(row.reads, 0xF024);
        row.pickReads << underKey(entries, 3, 2) << underKey(sceneComments, 0, 2)
                      << underKey({row.reads.at(row.reads.size() - 4)}, 2, 2) << underKey(entries, 4, 2);
        // The app editor's areas and scenes of the gateway and another
        // device, which its read leaves as they are.
        row.projectTables = QStringList{QStringLiteral("tbl_project_area"), QStringLiteral("tbl_project_scene")};
        row.seedProject = seedDmxSceneProject;
        row.opened = [](MyDialog *page) {
            throughDomain(page);
            zigbeeGatewayLists().clear(ownDevice(page));
        };
        // Each reading asks for the device records again.
        row.beforeOpen = [] { zigbeeGatewayLists().clear(BusAddress{1, 2}); };
        rows << row;
    }
    return rows;
}

// The Save of a gateway device dialog's frame: the comment and number of the
// record the opener's list hands over, which the dialog itself never reads.
// The dialog's Save of the record handed over (record NO 0x0401):
// [0x7C, category, record NO, send kind 0, comment 20, number, the kind's
// bytes], answered with its first four bytes and 0xF8. It keeps the device's
// project row; its edit types a comment (a room needs one).
static Save recordSave(const QString &group, DeviceCategory category)
{
    Save out = save(group, {write(zigbeeOperation, key({0x7C, uchar(category), 0x04, 0x01}), -1)
                                .answeredWithItself(4, key({0xF8}))});
    out.buttonOutside = group.isEmpty();
    out.edit = [](QWidget *group, bool) {
        if (auto *dialog = qobject_cast<GatewayDeviceDialog *>(group->window())) {
            PageFixture::typeInto(dialog->commentEdit, dialog->commentEdit->text() == QLatin1String("Hall 1")
                                                           ? QStringLiteral("Hall 2")
                                                           : QStringLiteral("Hall 1"));
            emit dialog->commentEdit->textEdited(dialog->commentEdit->text());
        }
    };
    return out;
}

static Unread frameSave(const QString &group)
{
    return Unread{group, QStringLiteral("Save"),
                  QStringLiteral("saves the device's comment and number from the record the gateway's list read "
                                 "and handed over; it writes nothing the dialog reads")};
}

QVector<Row> zigbeeDialogRows()
{
    QVector<Row> rows;
    {
        // The gateway's AC 1 (index 0): its unit, then after the status and
        // the index its nine control flags, its eight range bytes and its
        // status. The control save sends the index, the first eight flags
        // and a zero; the range save the index and all eight range bytes.
        Row row;
        row.pageClass = QStringLiteral("KezTemperatureAirConditionerDlg");
        row.type = 32949;
        const QByteArray index = key({0x00});
        const QByteArray accepted = key({0xF8, 0x00});
        const QString unit = QStringLiteral("Temperature Type");
        const QString control = QStringLiteral("AirConditioner Control");
        const QString range = QStringLiteral("Temperature Range");
        // The unit sets the bounds and unit texts the ranges and the status
        // show: its failure leaves them as never read; the range and status
        // reads are held to what their Saves send. The range read gives its
        // sliders the unit's ends as it starts: never read, the range stands
        // so over the unit and the control read.
        // The control's eight ticks (the ninth flag kept), the six range
        // limits (two bytes kept), and of the status the power, the mode
        // and fan speed (one byte's halves), the room temperature and the
        // set point of the mode shown. A set point shows only while the AC
        // is on (the power is fixed on) and in its own mode: the cool one
        // here; the heat, auto and dry set points stay unseen (bytes 3 and
        // 6 are not used).
        QVector<FieldAt> ticks;
        for (int at = 0; at < 8; ++at)
            ticks << choiceAt(at);
        row.reads << read(0xE120, QByteArray(), 1, unit, QStringLiteral("Failed To Get AC Temperature Type!"))
                         .showing({choiceAt(0)})
                  << read(0xE124, index, 9, control, QStringLiteral("Failed To Get AirConditioner Control Setting!"),
                          accepted)
                         .keyNotEchoed()
                         .showing(ticks)
                  << read(0x1900, index, 8, range, QStringLiteral("Failed To Get Temperature Range Value!"), accepted)
                         .keyNotEchoed()
                         .unreadAfterEarlier()
                         .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5)})
                  << read(0xE0EC, index, 9, range, QStringLiteral("Failed To Get AC Status!"),
                          accepted)
                         .keyNotEchoed()
                         .unreadAfterEarlier()
                         .withFixed(0, 1)
                         .showing({choiceAt(0), numberAt(1), choiceAt(2, 0x12), numberAt(4)});
        const QByteArray f8 = key({0xF8});
        Save ranges = save(range, {write(0x1902, index, 2).answeredWith(f8)});
        // A person's step of the cool low limit down, or at its minimum of
        // the high limit up (a low limit stops at its high one); back: the
        // step undone.
        ranges.edit = [](QWidget *group, bool back) {
            static QSlider *moved = nullptr;
            static int steps = 0;
            const auto sliders = group->findChildren<QSlider *>();
            if (sliders.size() < 2)
                return;
            if (back) {
                if (moved)
                    PageFixture::step(moved, -steps);
                return;
            }
            QSlider *low = sliders.value(0);
            moved = low->value() > low->minimum() ? low : sliders.value(1);
            steps = moved == low ? -1 : 1;
            PageFixture::step(moved, steps);
        };
        row.saves << save(unit, {write(0xE122, QByteArray(), 0).answeredWith(f8)})
                  << save(control, {write(0xE126, index, 1).range(0, 8).padded(1).answeredWith(f8)}) << ranges;
        row.unread << frameSave(QStringLiteral("AirConditioner"));
        // The range Save's cool, heat and auto pairs.
        for (int low = 0; low < 6; low += 2)
            row.pairs << temperaturePair(2, 2, low, low, low + 1);
        row.projectSaves << recordSave(QStringLiteral("AirConditioner"), DeviceCategory::fanTemperature);
        row.newRowOverStoppedRead = true;
        identityHeldBySave(row, QStringLiteral("AirConditioner"));
        // The unit 90, which no item names, said as read; the cool range's
        // low (90) and high (127).
        row.shows << Shown{unit, QStringLiteral("combo -1 said 90")}
                  << Shown{QStringLiteral("Cool Range"), QString::fromUtf8("label 90 \u00b0F")}
                  << Shown{QStringLiteral("Cool Range"), QString::fromUtf8("label 127 \u00b0F")};
        row.make = [] { return new KezTemperatureAirConditionerDlg; };
        row.opened = [](MyDialog *page) {
            auto *dialog = static_cast<KezTemperatureAirConditionerDlg *>(page);
            dialog->firmwareVersion = 2.05f;
            FanTemperatureRecord record;
            record.recordNo = 0x0401;
            record.acNo = 1;
            std::memcpy(record.comment, "Hall", 4);
            *dialog->recordAs<FanTemperatureRecord>() = record;
            dialog->loadDeviceRecord();
        };
        rows << row;
    }
    // The gateway's loads keep the value they return to at power on,
    // [0xF4, record NO, 0xF8, value]; the Save sends [0xF5, record NO, value].
    const auto lightRow = [](const char *name, std::function<MyDialog *()> make) {
        const bool powerManagement = qstrcmp(name, "KezPowerManagementDlg") == 0;
        Row row;
        row.pageClass = QString::fromLatin1(name);
        row.type = 32949;
        const QString group = QStringLiteral("Power On Status");
        // 0: "Restore To Off", 1: "Restore To On", 2: toggle, 0xFF: previous;
        // any other value is said as read, no radio ticked.
        row.reads << statusRead(zigbeeOperation, 0xF4, 1, group, QStringLiteral("Failed To Get Power On Status!"))
                         .showing({choiceAt(0, 1)});
        row.reads[0].key = key({0xF4, 0x04, 0x01});
        row.saves << save(group, {write(zigbeeOperation, key({0xF5, 0x04, 0x01}), 0)});
        row.unread << frameSave(QString());
        row.projectSaves << recordSave(QString(), powerManagement ? DeviceCategory::powerManagement
                                                                   : DeviceCategory::lighting);
        identityHeldBySave(row, QString());
        // 0x5A is none of the four: said as read (90) beside them.
        row.shows << Shown{group, QStringLiteral("label 90")} << Shown{group, QStringLiteral("tick 0")};
        row.make = std::move(make);
        row.opened = [](MyDialog *page) {
            auto *dialog = static_cast<GatewayDeviceDialog *>(page);
            dialog->firmwareVersion = 2.05f;
            // Light 1 "Hall", as the gateway's list holds it once saved.
            if (auto *record = dialog->recordAs<LightingRecord>()) {
                record->recordNo = 0x0401;
                record->channelNo = 1;
                std::memcpy(record->comment, "Hall", 4);
            }
            if (auto *record = dialog->recordAs<PowerManagementRecord>()) {
                record->recordNo = 0x0401;
                record->channelNo = 1;
                std::memcpy(record->comment, "Hall", 4);
            }
            dialog->loadDeviceRecord();
        };
        // The switches act on the light now: commands of its number.
        for (const char *text : {"Turn On", "Turn Off"})
            row.unread << Unread{QStringLiteral("Control"), QString::fromLatin1(text),
                                 QStringLiteral("switches the light now: a command of its number, no record read")};
        // The switch loads' rooms offer the homepage, under its limit.
        if (powerManagement || qstrcmp(name, "KezLightOnOffDlg") == 0)
            row.homepagePicks << Row::HomepagePick{QString(), 1, 0};
        return row;
    };
    rows << lightRow("KezPowerManagementDlg", [] { return new KezPowerManagementDlg; })
         << lightRow("KezLightOnOffDlg", [] { return new KezLightOnOffDlg; })
         << lightRow("KezLightDimmerDlg", [] { return new KezLightDimmerDlg; })
         << lightRow("KezLightColorDimmerDlg", [] { return new KezLightColorDimmerDlg; })
         << lightRow("KezLightTemperatureDlg", [] { return new KezLightTemperatureDlg; });
    // The channel links of a gateway or converter: 16 links of enable,
    // channel A and channel B after the status, saved whole under the
    // dialog's table.
    const auto linkingRow = [](const char *name, int type, std::function<MyDialog *()> make,
                               std::function<void(MyDialog *)> opened) {
        Row row;
        row.pageClass = QString::fromLatin1(name);
        row.type = type;
        // Each link's enable tick and its channels A and B.
        QVector<FieldAt> linkFields;
        for (int at = 0; at < 16 * 3; at += 3)
            linkFields << choiceAt(at) << numberAt(at + 1) << numberAt(at + 2);
        row.reads << statusRead(zigbeeOperation, 0x8A, 16 * 3, QString(),
                                QStringLiteral("Failed To Get Channel Linking!"))
                         .showing(linkFields);
        Save links = save(QString(), {write(zigbeeOperation, key({0x8B}), 0)});
        links.buttonOutside = true;
        row.saves << links;
        // Link 2's channel B (byte 5: 19) and link 3's channel A (byte 7: 93).
        row.shows << Shown{QString(), QStringLiteral("edit 19")} << Shown{QString(), QStringLiteral("edit 93")};
        row.make = std::move(make);
        row.opened = std::move(opened);
        return row;
    };
    rows << linkingRow("KezChannelLinkingDlg", 32949, [] { return new KezChannelLinkingDlg; },
                       [](MyDialog *page) { static_cast<KezChannelLinkingDlg *>(page)->initDevice(); })
         << linkingRow("ZigbeeChannelLinkingDlg", 32890, [] { return new ZigbeeChannelLinkingDlg; },
                       [](MyDialog *page) {
                           auto *dialog = static_cast<ZigbeeChannelLinkingDlg *>(page);
                           dialog->firmwareVersion = 2.05f;
                           dialog->initConverter();
                       });
    return rows;
}

QVector<Exemption> zigbeeExemptions()
{
    return {{QStringLiteral("ZigbeeLogDlg"),
             QStringLiteral("reads its log in long frames and saves nothing it reads (its dialogs send a password); "
                            "a page missing or cut fails the whole log in tst_zigbeesecurity")}};
}

} // namespace Conformance
