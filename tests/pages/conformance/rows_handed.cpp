// The dialogs whose records their pages hand over, driven through the page
// that opens them; and every dialog of the sources that sends with no row,
// with why (the census finds them in the sources).
#include "rows_handed.h"

#include "commandtabledialogs.h"
#include "commandtypes.h"
#include "editpexapicturedlg.h"
#include "keymodedialogs.h"
#include "keyoptiondialogs.h"
#include "familyrows.h"
#include "openedbypage.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "securitydialogs.h"
#include "rows75b.h"
#include "rows_acother.h"
#include "rows_logiczb.h"
#include "rows_outputs.h"

#include <QCheckBox>
#include <QMap>
#include <QStringList>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

void takeFunctionEditor(const EditFunctionDlg &opened, EditFunctionDlg &self)
{
    self.srcTable = opened.srcTable;
    self.keyNo = opened.keyNo;
    self.commandNoOffset = opened.commandNoOffset;
    self.writeOpcode = opened.writeOpcode;
    self.recordLength = opened.recordLength;
    self.keyMode = opened.keyMode;
    self.checkReplyStatus = opened.checkReplyStatus;
    self.allowBroadcast = opened.allowBroadcast;
    self.allowAudio = opened.allowAudio;
    self.allowUPB = opened.allowUPB;
    self.prefixedWrite = opened.prefixedWrite;
    self.prefixByte = opened.prefixByte;
}

void takeSensorFunctionEditor(const EditSensorFunctionDlg &opened, EditSensorFunctionDlg &self)
{
    self.srcTable = opened.srcTable;
    self.keyNumber = opened.keyNumber;
    self.commandNumberOffset = opened.commandNumberOffset;
    self.operationCode = opened.operationCode;
    self.contentLength = opened.contentLength;
    self.keyInSecondByte = opened.keyInSecondByte;
}

void takeKeyTable(const ModeDialog &opened, ModeDialog &self)
{
    self.keyTable = opened.keyTable;
}

void takePictures(const EditPexaPictureDlg &opened, EditPexaPictureDlg &self)
{
    self.keyTable = opened.keyTable;
    self.pictureList = opened.pictureList;
    self.pictureGroup = opened.pictureGroup;
    self.pageIndex = opened.pageIndex;
    self.keysPerPage = opened.keysPerPage;
}

void takeComments(const EditCommentDlg &opened, EditCommentDlg &self)
{
    self.keyTable = opened.keyTable;
    self.keyIndexBase = opened.keyIndexBase;
    self.writeOpcode = opened.writeOpcode;
    self.checkReplyStatus = opened.checkReplyStatus;
}

void takeMotionCommands(const EditPIRCommandDlg &opened, EditPIRCommandDlg &self)
{
    self.srcTable = opened.srcTable;
    self.actionType = opened.actionType;
}

void takeSecurityCommands(const SecurityCommandDlg &opened, SecurityCommandDlg &self)
{
    self.srcTable = opened.srcTable;
    self.areaText = opened.areaText;
    self.statusText = opened.statusText;
    self.saveOpcode = opened.saveOpcode;
    self.extraValue = opened.extraValue;
    self.autoDialOutLayout = opened.autoDialOutLayout;
    self.vacationLayout = opened.vacationLayout;
}

void takeZigbeeCommands(const ZigbeeEditFunctionDlg &opened, ZigbeeEditFunctionDlg &self)
{
    self.srcTable = opened.srcTable;
    self.entryNumber = opened.entryNumber;
    self.keptRecords = opened.keptRecords;
    self.readComplete = opened.readComplete;
}

void takeBypass(const BypassCommandDlg &opened, BypassCommandDlg &self)
{
    self.srcTable = opened.srcTable;
    self.areaText = opened.areaText;
}

void takeVacation(const VacationCommandDlg &opened, VacationCommandDlg &self)
{
    self.srcTable = opened.srcTable;
    self.areaText = opened.areaText;
}

void takeInputCommands(const DigitalInputCommandDlg &opened, DigitalInputCommandDlg &self)
{
    self.srcTable = opened.srcTable;
    self.inputIndex = opened.inputIndex;
    self.inputFlag = opened.inputFlag;
    self.inputNumberText = opened.inputNumberText;
    self.inputStatusText = opened.inputStatusText;
}

// The key-setting page of the panel 7040, whose four keys the program's type
// table names: the key modes (0xE008, a byte per key;
// key 1 in mode 1, "Single On/Off", so the page reads one command and opens
// the editor), the comments (0xE004 [key]), then command 1 of key 1 (0xE000
// [1, 1] echoed: type, subnet, device, Prm1 to Prm4). The editor writes an
// edited row as the 10-byte record 0xE002 [key, number, type, subnet,
// device, Prm1 to Prm4, 0]; untouched, its Save sends nothing.
constexpr int settingKeys = 4;

Row keyPageFunctionDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r{QStringLiteral("EditFunctionDlg"), 7040, {}, {}};
    r.make = [] {
        return new OpenedByPage<EditFunctionDlg>(QStringLiteral("KeySettingTemplate0"), QStringLiteral("Command"),
                                                 takeFunctionEditor);
    };
    r.reads << read(0xE008, QByteArray(), settingKeys, commands, QStringLiteral("Get Key Mode (Time Out)!"))
                   .mayBeShort(0)
                   .withFixed(0, 1);
    for (int k = 1; k <= settingKeys; ++k)
        r.reads << read(0xE004, QByteArray(1, char(k)), 20, commands,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(k))
                       .mayBeShort(0);
    r.reads << read(0xE000, bytes("0101"), 7, commands, QStringLiteral("Failed To Get 1th Command!"));
    // Key 1's command (type first); the modes and comments are the page's.
    showingOnly(r, {{0xE000, commandFields(typeFirst(Numbering::General))}});
    // The command read follows the mode read and the keys' comments.
    // The key pages' command writes read no status.
    Save rows = editedRows(commands, {write(0xE002, bytes("0101"), settingKeys + 1).padded(1).anyAnswerSucceeds()},
                           typeIntoFirstRow(4));
    r.saves << rows;
    // The odd pattern's command targets subnet 0x7F and device 0xA4.
    r.shows << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
    return r;
}

// The key-setting page's comments: 0xE004 [key] echoed, then 20 bytes of
// comment (which may come short); the comment dialog writes an edited key's
// as 0xE006 [key, 20 bytes], answered with the status 0xF8.
Row keyPageCommentDialog()
{
    const QString comments = QStringLiteral("Modify Comment");
    Row r = keyPageFunctionDialog();
    r.pageClass = QStringLiteral("EditCommentDlg");
    r.make = [] {
        return new OpenedByPage<EditCommentDlg>(QStringLiteral("KeySettingTemplate0"), QStringLiteral("Comment"),
                                                takeComments);
    };
    for (Read &read : r.reads)
        read.group = comments;
    showingOnly(r, {{0xE004, {textAt(0, 20)}}});
    Save rows = editedRows(comments, {}, typeIntoFirstRow(1));
    for (int k = 1; k <= settingKeys; ++k)
        rows.writes << write(0xE006, QByteArray(1, char(k)), k).answeredWith(bytes("F8"));
    r.saves = {rows};
    // The page's four keys, each with the odd pattern's comment (5A 7F A4
    // ... 19 as UTF-8).
    r.shows = {{comments, QStringLiteral("rows %1").arg(settingKeys)},
               {comments, QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"))}};
    return r;
}

// The IR receiver of the sensors: twelve keys by index from 0, each its
// comment (0xD93A [index]: the index, then 20 bytes) and its mode (0xD940
// [index]: the index, then the mode; key 1 in mode 3, "Single Off", so the
// page reads one command), then command 1 of key 1 (0xD814 [0, 0, 0]
// echoed: subnet, device, Prm1 to Prm4, type).
Row sensorKeyPage(const QString &dialog, const QString &group)
{
    Row r{dialog, 309, {}, {}};
    for (int i = 0; i < 12; ++i) {
        r.reads << read(0xD93A, QByteArray(1, char(i)), 20, group,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(i + 1))
                       .mayBeShort(0)
                << read(0xD940, QByteArray(1, char(i)), 1, group, QStringLiteral("Failed To Get Key Mode!"));
    }
    r.reads[1].withFixed(0, 3);
    r.reads << read(0xD814, bytes("000000"), 7, group, QStringLiteral("Failed To Get 1th Command!"));
    r.spoiledReads = {0, 1, 3, 22, 23, 24};
    return r;
}

// The sensor's mode dialog writes each key whose mode was changed as 0xD942
// [index, mode], answered with the index and the status.
Row sensorModeDialog()
{
    const QString modes = QStringLiteral("Modify Mode");
    Row r = sensorKeyPage(QStringLiteral("EditSensorModeDlg"), modes);
    r.make = [] {
        return new OpenedByPage<EditSensorModeDlg>(QStringLiteral("IRReceiverTemplate1"), QStringLiteral("Mode"),
                                                   takeKeyTable);
    };
    Save rows = editedRows(modes, {}, stepTableCombo(2));
    for (int i = 0; i < 12; ++i)
        rows.writes << write(0xD942, QByteArray(1, char(i)), 2 * i + 1).answeredWith(QByteArray(1, char(i)) + char(0xF8));
    r.saves << rows;
    // Each key's comment and mode (1: another mode's name than 0's).
    showingOnly(r, {{0xD93A, {textAt(0, 20)}}, {0xD940, {choiceAt(0)}}});
    r.shows << Shown{modes, QStringLiteral("Single Off")};
    return r;
}

// The sensor's command editor writes an edited row as 0xD80A [0, key index,
// command number - 1, subnet, device, Prm1 to Prm4, type].
Row sensorFunctionDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r = sensorKeyPage(QStringLiteral("EditSensorFunctionDlg"), commands);
    r.make = [] {
        return new OpenedByPage<EditSensorFunctionDlg>(QStringLiteral("IRReceiverTemplate1"),
                                                       QStringLiteral("Command"), takeSensorFunctionEditor);
    };
    Save rows = editedRows(commands, {write(0xD80A, bytes("000000"), 24).anyAnswerSucceeds()}, typeIntoFirstRow(3));
    r.saves << rows;
    // Key 1's command (subnet first, type last).
    showingOnly(r, {{0xD814, commandFields(typeLast(Numbering::Older))}});
    // The odd pattern's command targets subnet 0x5A and device 0x7F.
    r.shows << Shown{commands, QStringLiteral("90")} << Shown{commands, QStringLiteral("127")};
    return r;
}

// Picks a picture for the first row's On cell as the gallery would (back:
// the one it showed).
std::function<void(QWidget *, bool)> pickFirstOnPicture()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        auto *dialog = qobject_cast<EditPexaPictureDlg *>(group->window());
        auto *table = group->findChild<QTableWidget *>();
        if (!dialog || !table || table->rowCount() == 0)
            return;
        QTableWidgetItem *on = table->item(0, EditPexaPictureDlg::columnOn);
        if (!back)
            *was = on ? on->text() : QString();
        dialog->pickPicture(0, EditPexaPictureDlg::columnOn,
                            back ? *was : (*was == QLatin1String("007.gif") ? QStringLiteral("008.gif")
                                                                           : QStringLiteral("007.gif")));
    };
}

// A light page's key page P1: first its pictures (0xA146 [1] echoed: for
// each key its Off and its On picture number, two bytes each, high byte
// first), then its keys as the key-setting page's. The picture dialog saves,
// once a picture was picked, the pairs in one 0xA148 [1, (Off, On) per key],
// answered with 0xF8: the first panel family's the six keys shown, the
// second's every key of its four pages of three (all pages' pictures come
// with page 1's read).
template <typename Dialog>
Row lightPagePictureDialog(const char *dialog, const char *pageClass, int type, int keys, int pictureBytes)
{
    const QString pictures = QStringLiteral("Modify Key Picture");
    Row r{QString::fromLatin1(dialog), type, {}, {}};
    r.make = [pageClass] {
        return new OpenedByPage<Dialog>(QString::fromLatin1(pageClass), QStringLiteral("Picture"), takePictures);
    };
    r.reads << read(0xA146, bytes("01"), pictureBytes, pictures, QStringLiteral("Failed To Get Key Picture!")).mayBeShort(0)
            << read(0xE008, QByteArray(), keys, pictures, QStringLiteral("Get Key Mode (Time Out)!"))
                   .mayBeShort(0)
                   .withFixed(0, 1);
    for (int k = 1; k <= keys; ++k)
        r.reads << read(0xE004, QByteArray(1, char(k)), 20, pictures,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(k))
                       .mayBeShort(0);
    r.reads << read(0xE000, bytes("0101"), 7, pictures, QStringLiteral("Failed To Get 1th Command!"));
    Save all =
        editedRows(pictures, {write(0xA148, bytes("01"), 0).answeredWith(bytes("F8"))}, pickFirstOnPicture());
    r.saves << all;
    r.spoiledReads = {0, 1, 2, keys + 2};
    // Each key's comment and its Off and On picture numbers (of page 1's
    // keys: the others' come with them, kept).
    QVector<FieldAt> numbers;
    for (int at = 0; at < 4 * qMin(keys, pictureBytes / 4); at += 2)
        numbers << numberAt(at, 2);
    showingOnly(r, {{0xA146, numbers}, {0xE004, {textAt(0, 20)}}});
    // The odd pattern's first key: Off 0x5A7F, On 0xA4C9.
    r.shows << Shown{pictures, QStringLiteral("23167.gif")} << Shown{pictures, QStringLiteral("42185.gif")};
    return r;
}

// The digital input page of a module of type 118 (its first input, status
// On): its command editor writes an edited row as 0xD21E [input - 1, status
// (0 only for Off), number - 1, type, subnet, device, Prm1 to Prm4],
// answered with the status 0xF8; the page's command read 0xD21C [0, 1, 0]
// brings type, subnet, device and Prm1 to Prm4.
Row digitalInputCommandDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r = readsOfPage(pageRow(digitalInputRows(), QStringLiteral("DigitalInputTemplate0")),
                        QStringLiteral("DigitalInputCommandDlg"), commands);
    r.make = [] {
        return new OpenedByPage<DigitalInputCommandDlg>(QStringLiteral("DigitalInputTemplate0"),
                                                        QStringLiteral("Command"), takeInputCommands);
    };
    int command = -1;
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0xD21C)
            command = i;
    }
    Save rows = editedRows(commands, {write(0xD21E, bytes("000100"), command).answeredWith(bytes("F8"))},
                           typeIntoFirstRow(3));
    r.saves << rows;
    // The command (type first); the page's other records are its own.
    showingOnly(r, {{0xD21C, commandFields(typeFirst(Numbering::Inputs))}});
    // The odd pattern's command targets subnet 0x7F and device 0xA4.
    r.shows << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
    return r;
}

// The ceiling motion sensor, action Motion: its commands 1 to 5 (0xD814
// [0, 0, index] echoed: subnet, device, Prm1 to Prm4, type), opened by a
// double click on the page's table; an edited row goes out as 0xD80A [0,
// action, number - 1, subnet, device, Prm1 to Prm4, type].
Row motionCommandDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r = readsOfPage(pageRow(otherDeviceRows(), QStringLiteral("OtherTemplate5")),
                        QStringLiteral("EditPIRCommandDlg"), commands);
    r.make = [] {
        return new OpenedByPage<EditPIRCommandDlg>(QStringLiteral("OtherTemplate5"),
                                                   doubleClickingFirstRow(QStringLiteral("Object Of Current Action Type")),
                                                   takeMotionCommands);
    };
    Save rows = editedRows(commands, {}, typeIntoFirstRow(3));
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0xD814)
            rows.writes << write(0xD80A, r.reads.at(i).key, i).anyAnswerSucceeds();
    }
    r.saves << rows;
    // The same Save with the subnet synchronised: what is typed into one
    // command's subnet is copied onto every other command, each as the
    // number it goes out as.
    Save synced = rows;
    synced.before = [](MyDialog *page) {
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (box->text() == QLatin1String("Synchronously Modify Subnet Id") && !box->isChecked())
                box->click();
        }
    };
    r.saves << synced;
    // The commands (subnet first, type last).
    showingOnly(r, {{0xD814, commandFields(typeLast(Numbering::Inputs))}});
    // The odd pattern's first command targets subnet 0x5A and device 0x7F.
    r.shows << Shown{commands, QStringLiteral("90")} << Shown{commands, QStringLiteral("127")};
    return r;
}

// The security module's "Alarm" tab, area 1, the first alarm type: its
// targets 1 to 8 (0x026C [area, action, number] echoed: type, subnet,
// device, Prm1 to Prm4), opened by a double click on the tab's table; an
// edited row goes out as 0x026E [area, action, number, type, subnet, device,
// Prm1 to Prm4], answered with the status 0xF8.
Row securityCommandDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    const Row tab = pageRow(securityModuleRows(), QStringLiteral("SecurityAlarmDlg"));
    Row r = readsOfPage(tab, QStringLiteral("SecurityCommandDlg"), commands);
    const QString list = tab.reads.first().group;
    r.make = [list] {
        return new OpenedByPage<SecurityCommandDlg>(QStringLiteral("SecurityAlarmDlg"), doubleClickingFirstRow(list),
                                                    takeSecurityCommands);
    };
    Save rows = editedRows(commands, {}, typeIntoFirstRow(3));
    for (int i = 0; i < r.reads.size(); ++i)
        rows.writes << write(0x026E, r.reads.at(i).key, i).answeredWith(bytes("F8"));
    r.saves << rows;
    // The targets (type first).
    showingOnly(r, {{0x026C, commandFields(typeFirst(Numbering::Inputs))}});
    // The odd pattern's first target: subnet 0x7F, device 0xA4.
    r.shows << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
    return r;
}

// The Zigbee converter's logic page, block 1, its commands in one page here
// (0xDC2B [index, page] behind the status: the page count, the commands in
// the page, 8 bytes each: index, type, subnet, device, Prm1 to Prm4). The
// command editor writes the whole list once a row was edited: 0xDC2D [entry,
// 0, 1, row count, 8 bytes a row], answered with the status 0xF8.
Row zigbeeCommandDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row page = pageRow(logicZigbeeRows(), QStringLiteral("LogicTemplate1"));
    QVector<Read> reads;
    for (const Read &read : qAsConst(page.reads)) {
        if (read.operation == 0xDC2B && read.key != bytes("0000"))
            continue;
        reads << read;
    }
    page.reads = reads;
    Row r = readsOfPage(page, QStringLiteral("ZigbeeEditFunctionDlg"), commands);
    r.beforeOpen = page.beforeOpen;
    r.gatewayFrame = page.gatewayFrame;
    int list = -1;
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0xDC2B) {
            list = i;
            r.reads[i].withFixed(0, 1);
        }
    }
    r.spoiledReads = {0, 2, list};
    r.make = [] {
        return new OpenedByPage<ZigbeeEditFunctionDlg>(QStringLiteral("LogicTemplate1"),
                                                       QStringLiteral("Modify Command"), takeZigbeeCommands);
    };
    Save rows = editedRows(commands, {write(0xDC2D, bytes("000001"), list).range(1).answeredWith(bytes("F8"))},
                           typeIntoFirstRow(3));
    r.saves << rows;
    // The commands of the list (number first: NO. one up, then type).
    showingOnly(r, {{0xDC2B, QVector<FieldAt>{numberAt(0)} + commandFields(typeFirst(Numbering::General, 1))}}, true);
    // The odd pattern's first command: index 0xA4 (NO. 165), subnet 0xEE.
    r.shows << Shown{commands, QStringLiteral("165")} << Shown{commands, QStringLiteral("238")};
    return r;
}

// The security module's "Bypass" tab, area 1: its records 1 to 8 (0x012E
// [area, record] behind the status: two bytes not read, then the record's
// status, subnet, device and parameter), opened by a double click on the
// tab's table; an edited record goes out as 0x0130 [area, record, status,
// subnet, device, parameter], answered with the status 0xF8.
Row bypassDialog()
{
    const QString records = QStringLiteral("Modify Bypass");
    const Row tab = pageRow(securityModuleRows(), QStringLiteral("SecurityBypassDlg"));
    Row r = readsOfPage(tab, QStringLiteral("BypassCommandDlg"), records);
    const QString list = tab.reads.at(1).group;
    r.make = [list] {
        return new OpenedByPage<BypassCommandDlg>(QStringLiteral("SecurityBypassDlg"), doubleClickingFirstRow(list),
                                                  takeBypass);
    };
    Save rows = editedRows(records, {}, typeIntoFirstRow(3));
    for (int i = 1; i < r.reads.size(); ++i)
        rows.writes << write(0x0130, r.reads.at(i).key, i).range(2).answeredWith(bytes("F8"));
    r.saves << rows;
    // Each record's status, subnet, device and parameter after the two
    // bytes not read; record 0 (Auto Bypass) is the tab's.
    showingOnly(r, {{0x012E, {choiceAt(2), numberAt(3), numberAt(4), numberAt(5)}}});
    r.reads[0].showingNothing();
    // The odd pattern's first record: subnet 0xC9, device 0xEE.
    r.shows << Shown{records, QStringLiteral("201")} << Shown{records, QStringLiteral("238")};
    return r;
}

// The security module's "Vacation" tab, area 1: its eight periods (0x0112
// [area, period] echoed: status, start and end as hour, minute and second),
// opened by a double click on the tab's period table; an edited period goes
// out as 0x0114 [area, period, status, start, end], answered with the status
// 0xF8.
Row vacationDialog()
{
    const QString periods = QStringLiteral("Modify Vacation");
    const Row tab = pageRow(securityModuleRows(), QStringLiteral("SecurityVacationDlg"));
    Row r = readsOfPage(tab, QStringLiteral("VacationCommandDlg"), periods);
    const QString list = tab.reads.first().group;
    r.make = [list] {
        return new OpenedByPage<VacationCommandDlg>(QStringLiteral("SecurityVacationDlg"),
                                                    doubleClickingFirstRow(list, 4), takeVacation);
    };
    Save rows = editedRows(periods, {}, stepTableCombo(3));
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0x0112)
            rows.writes << write(0x0114, r.reads.at(i).key, i).answeredWith(bytes("F8"));
    }
    r.saves << rows;
    // Each period's status, start and end; the On lists are the tab's.
    showingOnly(r, {{0x0112, {choiceAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5), numberAt(6)}}});
    // The tab's first period as copied: status 0x5A (not 0: "Enable"), start
    // 127:164:201 and end 238:19:56 (record bytes 1 to 6).
    r.shows << Shown{periods, QStringLiteral("Enable")} << Shown{periods, QStringLiteral("127:164:201")}
            << Shown{periods, QStringLiteral("238:19:56")};
    return r;
}

} // namespace

QVector<Row> handedRows()
{
    return {keyPageFunctionDialog(),
            keyPageCommentDialog(),
            sensorModeDialog(),
            sensorFunctionDialog(),
            lightPagePictureDialog<EditPexaPictureDlg>("EditPexaPictureDlg", "LightTemplate0", 9010, 6, 24),
            lightPagePictureDialog<EditOrvelPictureDlg>("EditOrvelPictureDlg", "LightTemplate1", 32812, 3, 48),
            digitalInputCommandDialog(),
            motionCommandDialog(),
            securityCommandDialog(),
            zigbeeCommandDialog(),
            bypassDialog(),
            vacationDialog()};
}

QVector<Exemption> handedExemptions()
{
    return {
        {QStringLiteral("ValveControlDlg"),
         QStringLiteral("no tab creates it; job 1 reads only the firmware and its Save buttons send nothing")},

        // Dialogs that send commands, no record read and saved back.
        {QStringLiteral("KezDisbindNetworkDlg"), QStringLiteral("sends the disband command; reads no record")},
        {QStringLiteral("ZigbeeDisbindNetworkDlg"), QStringLiteral("sends the disband command; reads no record")},
        {QStringLiteral("LogClearDlg"), QStringLiteral("sends the log clear behind its password; reads no record")},
        {QStringLiteral("LogPasswordDlg"), QStringLiteral("checks the log password on the device; saves no record")},
        {QStringLiteral("RestorePasswordModifyDlg"),
         QStringLiteral("sends a new restore password the user types; reads no record")},
        {QStringLiteral("IREmitterAutoDlg"),
         QStringLiteral("sends built-in code sets for the user to try and stores the one chosen with its comment; "
                        "reads no record")},
        {QStringLiteral("OTAUpgradeDlg"), QStringLiteral("sends a firmware image in frames; reads no record")},
        {QStringLiteral("ROTUpgradeDlg"),
         QStringLiteral("sends a firmware image in frames; reads only the panel's type, to check the image is "
                        "for it (a silent read sends nothing, another type asks first: tst_rotupgrade); its "
                        "upgrade stopped, closed or ended is judged by tst_conformance_mainwindow")},
        {QStringLiteral("ROTDeviceAddressConflictDlg"),
         QStringLiteral("searches for devices sharing an address and readdresses one; reads no record")},
    };
}

} // namespace Conformance
