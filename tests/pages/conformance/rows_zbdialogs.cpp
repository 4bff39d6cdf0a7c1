// The Zigbee converter's device dialogs, each opened by a double click on its
// row of the converter's device table: the converter page's reads of the
// kind are the dialog's record. Every device dialog saves with 0x2024
// [0x7C, record NO, comment 10, the user's number, the kind's bytes],
// answered with the three bytes and the status 0xF8. And the security tab's
// bypass dialog, handed the tab's entries.
#include "rows_zbdialogs.h"

#include "converterdevicedialogs.h"
#include "converterkeydialog.h"
#include "converterlists.h"
#include "openedbypage.h"
#include "pagefixture.h"
#include "rows_outputs.h"
#include "rows_zigbee.h"
#include "securitydialogs.h"
#include "threadwidgets.h"
#include "zigbeerowparts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QLineEdit>

#include <memory>

namespace Conformance {

namespace {

const quint16 zigbeeOperation = 0x2024;

// The records the converter lists, one of each kind a dialog needs: record
// NO 0x0101 for lights, 0x0201 curtains, 0x0301 sensors. Record bytes after
// the status: short address 0-1, comment 2-11, model 12-43, end point 44,
// device type 45, the user's number 46, then the kind's.
const int recordNo = 0x0101;
constexpr int commentAt = 2;
constexpr int typeAt = 45;
constexpr int numberOffset = 46;

// The page's reads, as the dialog shows them: on itself, in no group.
QVector<Read> inDialog(QVector<Read> reads)
{
    for (Read &one : reads)
        one.group.clear();
    return reads;
}

// The converter page's lights and curtains (read together while Lighting is
// checked): a light of type lightType and a curtain. Lights and curtains
// share one number range: the other device's number is fixed, so that the
// edited one's is never taken (lightNumber: the light's, for a curtain's
// row; -1: the curtain's, at 7).
QVector<Read> lightsAndCurtains(int lightType, int lightNumber)
{
    Read light = converterDetail(recordNo, 59, "Light").withFixed(typeAt, uchar(lightType));
    Read curtain = converterDetail(0x0201, 55, "Curtain").withFixed(typeAt, 0x41);
    if (lightNumber >= 0)
        light.withFixed(numberOffset, uchar(lightNumber));
    else
        curtain.withFixed(numberOffset, 7);
    return inDialog({numbersPage(0x10, 0, 1, {recordNo}), light, numbersPage(0x40, 0, 1, {0x0201}),
                     curtain});
}

// The user's gesture: the kind's radio (when not Lighting), a double click
// on the first row of its table (of columns columns). A page that read its
// kind before reads it again first, as "Read Status From Converter" does.
std::function<void(MyDialog *)> openingRow(const QString &radio, int columns)
{
    auto again = std::make_shared<bool>(false);
    return [radio, columns, again](MyDialog *page) {
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            if (!radio.isEmpty() && button->text() == radio && !button->isChecked())
                button->click();
        }
        PageFixture::waitIdle(page);
        if (*again) {
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
                if (button->text() == QLatin1String("Read Status From Converter"))
                    button->click();
            }
            PageFixture::waitIdle(page);
        }
        *again = true;
        doubleClickingFirstRow(zigbeeDevicesGroup, columns)(page);
    };
}

// The record the page handed over, and the numbers it checks against.
template <typename Dialog>
void takeRecord(const Dialog &opened, Dialog &self)
{
    self.record = opened.record;
    self.setNumberList(opened.numberList());
}

template <typename Dialog>
void loadRecord(Dialog &self)
{
    self.loadDeviceRecord();
}

// The Save's edit: a comment typed in place of the one shown; back: the
// one shown. (A number typed back to 0 would become 1 as editing ends.)
Save frameSave(QVector<Write> writes)
{
    Save out = save(QString(), std::move(writes));
    out.buttonOutside = true;
    auto was = std::make_shared<QString>();
    out.edit = [was](QWidget *group, bool back) {
        auto *dialog = qobject_cast<GatewayDeviceDialog *>(group->window());
        if (!dialog)
            return;
        QLineEdit *edit = dialog->commentEdit;
        if (!back)
            *was = edit->text();
        const QString typed = *was == QLatin1String("Hall 1") ? QStringLiteral("Hall 2") : QStringLiteral("Hall 1");
        PageFixture::typeInto(edit, back ? *was : typed);
        emit edit->textEdited(edit->text());
    };
    return out;
}

// The save of a record: the comment and the number, then the kind's bytes
// from tailFrom to tailTo (-1: none), then padding zeros.
Write recordSave(int number, int read, int tailFrom, int tailTo, int padding = 0)
{
    const QByteArray key = QByteArray(1, char(0x7C)) + char(number >> 8) + char(number);
    Write out = write(zigbeeOperation, key, read).range(commentAt, tailTo < 0 ? numberOffset + 1 : tailTo);
    for (int i = commentAt + 10; i < numberOffset; ++i)
        out.leavesOut(i);
    for (int i = numberOffset + 1; tailTo >= 0 && i < tailFrom; ++i)
        out.leavesOut(i);
    return out.padded(padding);
}

// The odd pattern's comment and number as every device dialog shows them:
// the UTF-8 text of bytes 2 to 11, and byte 46, 0, as a number.
QVector<Shown> frameShows()
{
    return {{QString(), QStringLiteral("edit ") + QString::fromUtf8(QByteArray::fromHex("a4c9ee13385d82a7ccf1"))},
            {QString(), QStringLiteral("edit 0")}};
}

// A light of type 0x11 to 0x14: its restore bytes (mode, state, level, hue
// or temperature, saturation at 54 to 58) go out after the number, the
// converter keeping them from firmware 1.3 on.
// What a device dialog shows of its record: the comment and the number
// (beside groups of the dialog's own, they stand in none).
QVector<FieldAt> frameFields()
{
    return {textAt(commentAt, 10), numberAt(numberOffset)};
}

// What a light dialog's groups show of its record by type: the power-on
// choice (0: "Restore Specify Value"), the sliders of the level and of the
// temperature, now and at power on. The on/off state and its power-on twin
// show only as the lamps' pictures, a colour dimmer's hue and saturation
// only as the swatches' colours.
QVector<FieldAt> lightFields(int type)
{
    QVector<FieldAt> out{choiceAt(54)};
    if (type >= 0x12)
        out << numberAt(49) << numberAt(56);
    if (type == 0x14)
        out << numberAt(50) << numberAt(57);
    return out;
}

template <typename Dialog>
Row lightRow(const char *name, int type)
{
    Row r{QString::fromLatin1(name), 32890, lightsAndCurtains(type, -1), {}};
    // The curtain's number is only checked against.
    r.reads[1].showing(frameFields() + lightFields(type));
    r.reads[3].showingNothing();
    // The curtains are read with the lights: the table shows neither when
    // they fail.
    r.reads[2].guardingSaves();
    r.reads[3].guardingSaves();
    r.make = [] {
        return new OpenedByPage<Dialog>(QStringLiteral("ZigbeeDeviceTemplate0"), openingRow(QString(), 13),
                                        takeRecord<Dialog>, loadRecord<Dialog>);
    };
    r.saves << frameSave({recordSave(recordNo, 1, 54, 59)});
    // Its control panel drives the lamp of the record handed over.
    r.pressedOverOpenersFailedList = true;
    // The record's values stand on the dialog itself and, once "Light
    // Restore" is picked, in its restore group; the control panel beside
    // them drives the light now.
    r.saves.last().editedIn = [](QWidget *page) -> QWidget * {
        auto *dialog = qobject_cast<ConverterLightDialog *>(page);
        if (!dialog)
            return page;
        QRadioButton *restore = dialog->lightRestoreRadio;
        if (restore->isVisibleTo(dialog) && !restore->isChecked()) {
            QApplication::setActiveWindow(dialog->window());
            QTest::mouseClick(restore, Qt::LeftButton);
        }
        return dialog;
    };
    r.shows = frameShows();
    // The switches act on the light now: commands of its number.
    for (const char *text : {"Turn On", "Turn Off"})
        r.unread << Unread{QStringLiteral("Light Control"), QString::fromLatin1(text),
                           QStringLiteral("switches the light now: a command of its number, no record read")};
    return r;
}

// The security tab "Security Bypass" of a Zigbee gateway: its record (0x012E
// [area 1]: auto bypass, then 16 entries of status, subnet, device and
// parameter), whose entries 1 to 8 the tab's table shows; a double click
// opens the dialog on them. An edited row goes out in the whole record,
// 0x0130 [area, auto bypass, the 64 entry bytes], answered with 0xF8.
Row zigbeeBypassDialog()
{
    const QString records = QStringLiteral("Modify Bypass");
    const Row tab = pageRow(zigbeeSecurityRows(), QStringLiteral("ZigbeeSecurityBypassDlg"));
    Row r = readsOfPage(tab, QStringLiteral("ZigbeeBypassCommandDlg"), records);
    // The entries the tab's table hands over; the auto bypass byte shows
    // on the tab only.
    r.reads[0].showing(bypassEntriesShown());
    const QString list = tab.reads.first().group;
    r.make = [list] {
        return new OpenedByPage<ZigbeeBypassCommandDlg>(
            QStringLiteral("ZigbeeSecurityBypassDlg"), doubleClickingFirstRow(list, 5),
            [](const ZigbeeBypassCommandDlg &opened, ZigbeeBypassCommandDlg &self) {
                self.srcTable = opened.srcTable;
                self.areaText = opened.areaText;
                self.autoBypass = opened.autoBypass;
                self.bypassEntries = opened.bypassEntries;
            },
            [](ZigbeeBypassCommandDlg &self) { self.loadCommands(); });
    };
    r.saves << editedRows(records, {write(0x0130, QByteArray(1, char(1)), 0).answeredWith(QByteArray(1, char(0xF8)))},
                          typeIntoFirstRow(3));
    // The odd pattern's entry 1: status 0x7F ("Enable"), subnet 0xA4, device 0xC9.
    r.shows << Shown{records, QStringLiteral("Enable")} << Shown{records, QStringLiteral("164")}
            << Shown{records, QStringLiteral("201")};
    return r;
}

// A remote key of the converter, key NO 1, as its table hands it over; the
// dialog reads the commands of its press kind itself: "Single Click" of key
// 1 is block 0x64 (0xDC2B [block, page] behind the status, the block and
// the page: the page count, n, n commands of 8 bytes: index, type, subnet,
// device, Prm1 to Prm4). Once a row was edited, the bottom Save writes the
// whole list: 0xDC2D [block, page 0, 1 page, n, the commands], answered
// with 0xF8.
Row remoteKeyDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r{QStringLiteral("ZigbeeRemoteKeyDlg"), 32890, {}, {}};
    r.reads << read(0xDC2B, QByteArray::fromHex("6400"), 2 + 2 * 8, commands,
                    QStringLiteral("Failed To Refresh Command!"), QByteArray::fromHex("F86400"))
                   .keyNotEchoed()
                   .withFixed(0, 1)
                   .list(1, 2, 8)
                   .showingEachItem(numberedCommandFields());
    r.make = [] { return new ZigbeeRemoteKeyDlg; };
    r.opened = [](MyDialog *page) {
        auto *dialog = static_cast<ZigbeeRemoteKeyDlg *>(page);
        dialog->firmwareVersion = 2.05f;
        dialog->record.recordNo[0] = 0x05;
        dialog->record.recordNo[1] = 0x01;
        dialog->record.keyNo = 1;
        dialog->loadDeviceRecord();
    };
    r.saves << editedRows(commands, {write(0xDC2D, QByteArray::fromHex("640001"), 0).range(1).answeredWith(
                                        QByteArray(1, char(0xF8)))},
                          typeIntoFirstRow(3));
    r.unread << Unread{QStringLiteral("Remote Key"), QStringLiteral("Save"),
                       QStringLiteral("saves the key's record (comment, key NO, wall or hand, combination) that the "
                                      "converter's table read and handed over; the dialog reads none of it")};
    // "Double Click" picked: its block (0x65) holds two pages of two
    // commands; the first comes as the converter holds it, then the second.
    Selector press;
    press.name = QStringLiteral("Double Click");
    press.radio = press.name;
    r.selectors << press;
    r.answers << Row::Answer{0xDC2B, QByteArray(),
                             QByteArray::fromHex("F86500020201593334010203040259333405060708")};
    r.pickReads << read(0xDC2B, QByteArray::fromHex("6501"), 2 + 2 * 8, commands,
                        QStringLiteral("Failed To Refresh Command!"), QByteArray::fromHex("F86501"))
                       .keyNotEchoed()
                       .withFixed(0, 2)
                       .list(1, 2, 8)
                       .showingEachItem(numberedCommandFields());
    // The odd pattern's first command: index 0xA4 (NO. 165), subnet 0xEE.
    r.shows << Shown{commands, QStringLiteral("165")} << Shown{commands, QStringLiteral("238")};
    return r;
}

// The remote key dialog as the converter's "Remote Key" list opens it.
class KeyOpenedFromItsList : public OpenedByPage<ZigbeeRemoteKeyDlg>
{
public:
    KeyOpenedFromItsList()
        : OpenedByPage(
            QStringLiteral("ZigbeeDeviceTemplate0"), openingRow(QStringLiteral("Remote Key"), 11),
            [](const ZigbeeRemoteKeyDlg &opened, ZigbeeRemoteKeyDlg &self) {
                self.firmwareVersion = opened.firmwareVersion;
                self.record = opened.record;
                self.otherKeys = opened.otherKeys;
            },
            loadRecord<ZigbeeRemoteKeyDlg>)
    {
    }
    // The converter's key list is the program's: left unread, so that a
    // dialog handed its key with no read of the list (the row above) never
    // stands on a read of it that failed here.
    ~KeyOpenedFromItsList() override { zigbeeConverterLists().remoteKeys.clear(BusAddress{subnetId, deviceId}); }
};

// The remote key dialog opened as the user opens it, by a double click on a
// key of the converter's "Remote Key" list (0x0501 and 0x0502): the record
// is the page's read of the first (0x0501: after the type its key NO at 46,
// battery, update time 48-51, wall or hand at 52, power source, combination
// at 54), saved by the key's own Save with 0x2024 [0x7C, record NO, comment 10, key NO, type,
// combination]. The key NO is past 16 in every pattern, so no command block
// is read: 255 where the pattern brings bytes, which its edit shows as 32
// (its cap), and 20 over zeros, where 32 typed has a code of its own.
Row remoteKeyFromItsList()
{
    const QString key = QStringLiteral("Remote Key");
    constexpr int keyNoAt = 46;
    Row r{QStringLiteral("ZigbeeRemoteKeyDlg opened from its list"), 32890, lightsAndCurtains(0x11, 7), {}};
    Read detail = converterDetail(0x0501, 55, "Remote Key").withFixed(typeAt, 0x51);
    // Put in over the pattern's own byte only (0 in the odd pattern too): a
    // key NO the dialog wrote stays. Zeros are a record of nothing but its
    // type, so that no one byte of the others decides the key NO. It is the
    // key's own number, no checksum: over zeros, 32 typed as the held 255
    // shows it has a code of its own, which typed as shown compares.
    detail.completedWithValue([](QByteArray &record) {
        if (record.at(keyNoAt) != 0)
            return;
        bool zeros = true;
        for (int i = 0; i < record.size(); ++i)
            zeros = zeros && (i == typeAt || record.at(i) == 0);
        record[keyNoAt] = char(zeros ? 20 : 255);
    });
    // The dialog shows the comment, the key NO (resting at 20, below its
    // cap, so that a moved byte shows), wall or hand and the combination;
    // the address, model, end point, battery, update time and power source
    // stand in the converter's table only.
    detail.showing({textAt(commentAt, 10), numberResting(keyNoAt, 20), choiceAt(52), choiceAt(54)});
    // Another key of the converter holds 32, the number the edit shows for
    // a held 255: the untouched Save of 255 stands beside it, as 255 is no
    // number. The dialog shows nothing of it; a failed read of it leaves
    // the list the number is judged by unread, and the key's Save refused.
    Read other = converterDetail(0x0502, 55, "Remote Key").withFixed(typeAt, 0x51).withFixed(keyNoAt, 32);
    other.showingNothing().guardingSaves();
    // The lights and curtains read before the key show nothing here.
    r.reads[1].showingNothing();
    r.reads[3].showingNothing();
    for (Read one : {numbersPage(0x50, 0, 1, {0x0501, 0x0502}), detail, other}) {
        one.group = key;
        r.reads << one;
    }
    r.spoiledReads = {4, 5, 6};
    // The lights and curtains are the page's lists: a dialog opened from
    // the key list is opened once they came, and fills nothing of them.
    r.openerOnlyReads = {0, 1, 2, 3};
    r.notices << zigbeeOperation;
    r.make = [] { return new KeyOpenedFromItsList; };
    r.saves << save(key, {recordSave(0x0501, 5, 52, 55).leavesOut(53)});
    // The key's Save (and the bottom one, below) sends the key as the press
    // took it: its comment, key NO, wall or hand and press kind stay held
    // until the Save ends.
    r.heldBySave << Row::HeldBySave{key, [](MyDialog *page) {
                                        QList<QWidget *> out;
                                        auto *dialog = dynamic_cast<ZigbeeRemoteKeyDlg *>(page);
                                        if (!dialog)
                                            return out;
                                        out << dialog->commentEdit << dialog->keyNoEdit << dialog->wallButton
                                            << dialog->handButton;
                                        for (QRadioButton *kind : dialog->pressButtons)
                                            out << kind;
                                        return out;
                                    }};
    r.unread << Unread{QString(), QStringLiteral("Save"),
                       QStringLiteral("the commands' Save stands disabled: a key past 16 has no commands, its record "
                                      "goes out by the key's own Save")};
    // The odd pattern's key NO 255, at its edit's cap; its type 0xDE.
    r.shows << Shown{key, QStringLiteral("edit 32")} << Shown{key, QStringLiteral("picked Hand")};
    return r;
}

// The key number the user gives a key the converter holds without one.
constexpr int givenKeyNo = 7;

// The remote key from its list, held without a number (255, in every
// pattern), which the user gives one of the keys with commands, and so
// enables the bottom Save. It had no commands to read, so none were: that
// Save sends the key record with the number given, as the commands were not
// edited.
Row remoteKeyGivenANumber()
{
    const QString key = QStringLiteral("Remote Key");
    constexpr int keyNoAt = 46;
    Row r = remoteKeyFromItsList();
    r.pageClass = QStringLiteral("ZigbeeRemoteKeyDlg given a number");
    Read &detail = r.reads[5];
    detail.completedValues = false;
    // A number the dialog wrote stays.
    detail.completedBy([](QByteArray &record) {
        if (record.at(keyNoAt) != char(givenKeyNo))
            record[keyNoAt] = char(0xFF);
    });
    // The number is the user's now: the read shows the rest.
    detail.showing({textAt(commentAt, 10), choiceAt(52), choiceAt(54)});
    r.make = [] { return new KeyOpenedFromItsList; };
    const Write record = recordSave(0x0501, 5, 52, 55).leavesOut(53).fixes(keyNoAt, givenKeyNo);
    Save bottom = save(key, {record});
    bottom.buttonOutside = true;
    // What enables it: the number typed, which its record then carries.
    bottom.before = [](MyDialog *page) {
        auto *dialog = dynamic_cast<ZigbeeRemoteKeyDlg *>(page);
        if (dialog && dialog->keyNoEdit->isEnabledTo(dialog) && dialog->isEnabled())
            PageFixture::typeInto(dialog->keyNoEdit, QString::number(givenKeyNo));
    };
    r.saves = {bottom};
    r.unread = {Unread{key, QStringLiteral("Save"),
                       QStringLiteral("the key's own Save, whose record the row of the key from its list compares; "
                                      "here the bottom Save sends it")}};
    // Read again once the converter holds the number, the key has its
    // commands' block: one page of none (0xDC2B [block, page 0]).
    const int block = ZigbeeRemoteKeyDlg::commandBlock(givenKeyNo, 0);
    r.answers << Row::Answer{0xDC2B, QByteArray(), QByteArray::fromHex("F8") + char(block) + QByteArray::fromHex("000100")};
    r.shows = {Shown{key, QStringLiteral("edit %1").arg(givenKeyNo)}, Shown{key, QStringLiteral("picked Hand")}};
    return r;
}

} // namespace

namespace {

// The converter's detail report of record NO number (read `read`'s record
// after [0x7B, number, 0xF8]) gives the device number 5 in place of the 1
// the page read; the dialog's Save then sends the 5 it took. The device's rows
// under 1 are the app editor's: its room row and its homepage tile, and
// the mood steps that name them.
Row::Renumber renumberedByReport(const QString &table, const QString &column, int number, int read,
                                 const QStringList &seed)
{
    Row::Renumber out{QString(), table, column, 1, 5,
                      Row::Report{0x2025, QByteArray(1, char(0x7B)) + char(number >> 8) + char(number) + char(0xF8), read},
                      numberOffset};
    out.saved = true;
    out.seed = [seed] { seedStatements(seed); };
    return out;
}

const QStringList appEditorLight{
    "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
    "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
    "values(41,51,1,'AppLamp',1,2,1,'light_09_on','light_09_off',40,6,3,0,9,'v7',3),"
    "(42,52,1,'AppTile',1,2,1,'light_05_on','light_05_off',50,0,0,0,9,'v7',0)",
    "insert into tbl_project_mood_light_status(id,mood_id,light_id,light_type,light_remark,subnet_id,device_id,"
    "channel,brightness,room_id) values(61,4,51,1,'AppLamp',1,2,1,70,3),(62,4,52,1,'AppTile',1,2,1,100,0)"};
const QStringList appEditorCurtain{
    "insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
    "switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,tuya_id,connect_stop,"
    "room_id) values(45,55,1,'AppBlind',1,2,1,0,0,'curtain_05',1,45,9,'v7','t1',1,3),"
    "(46,56,0,'AppTile',1,2,1,0,0,'curtain_01',0,0,9,'v7','t2',0,0)",
    "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,switch_no,"
    "percentage,room_id) values(65,4,55,1,1,2,1,60,3),(66,4,56,0,1,2,1,20,0)"};

} // namespace

QVector<Row> zigbeeConverterDialogRows()
{
    QVector<Row> rows;
    // The page asks for the join window's state at each refresh, unawaited.
    const auto joinWindowAsked = [](Row &r) { r.notices << zigbeeOperation; };
    for (Row r : {lightRow<ZigbeeLightOnOffDlg>("ZigbeeLightOnOffDlg", 0x11),
                  lightRow<ZigbeeLightDimmerDlg>("ZigbeeLightDimmerDlg", 0x12),
                  lightRow<ZigbeeLightColorDimmerDlg>("ZigbeeLightColorDimmerDlg", 0x13),
                  lightRow<ZigbeeLightTemperatureDlg>("ZigbeeLightTemperatureDlg", 0x14)}) {
        r.renumbers << renumberedByReport(QStringLiteral("tbl_project_light"), QStringLiteral("channel"), recordNo, 1,
                                          appEditorLight);
        r.homepageBoxes << Row::HomepageBox{QString(), QStringLiteral("tbl_project_light"), QStringLiteral("channel"), 1,
                                            1, numberOffset, appEditorLight.first()};
        // The on/off light's rooms offer the homepage, under its limit.
        if (r.pageClass == QLatin1String("ZigbeeLightOnOffDlg"))
            r.homepagePicks << Row::HomepagePick{QString(), 1, 0, 1, numberOffset};
        rows << r;
    }
    {
        // A curtain: comment and curtain NO, no bytes after them.
        Row r{QStringLiteral("ZigbeeCurtainDlg"), 32890, lightsAndCurtains(0x11, 7), {}};
        r.reads[1].showingNothing();
        r.reads[3].showing(frameFields());
        r.make = [] {
            return new OpenedByPage<ZigbeeCurtainDlg>(QStringLiteral("ZigbeeDeviceTemplate0"),
                                                      openingRow(QStringLiteral("Curtain"), 10),
                                                      takeRecord<ZigbeeCurtainDlg>, loadRecord<ZigbeeCurtainDlg>);
        };
        r.saves << frameSave({recordSave(0x0201, 3, -1, -1)});
        r.shows = frameShows();
        // Its curtain control drives the curtain of the record handed over.
        r.pressedOverOpenersFailedList = true;
        r.renumbers << renumberedByReport(QStringLiteral("tbl_project_curtain"), QStringLiteral("switch_no"), 0x0201, 3,
                                          appEditorCurtain);
        r.homepageBoxes << Row::HomepageBox{QString(), QStringLiteral("tbl_project_curtain"), QStringLiteral("switch_no"),
                                            1, 3, numberOffset, appEditorCurtain.first()};
        rows << r;
    }
    {
        // A contact switch (0x21): after the zone NO its function flag,
        // 24-hour kind, modes and delay (56 to 59), then a test code of four
        // zeros. Its setting is enabled (0x5A: touched, the tick would send
        // 1), of the security modes (kind 0) with the delay on at 2X (0x82),
        // so that the delay's multipliers, the dialog's only group, take
        // input in every pattern. The mode bits stay the pattern's.
        Row r{QStringLiteral("ZigbeeSecuritySensorDlg"), 32890, lightsAndCurtains(0x11, 7), {}};
        r.reads << inDialog({numbersPage(0x20, 0, 1, {0x0301}), converterDetail(0x0301, 61, "Security Sensor")
                                                                     .withFixed(typeAt, 0x21)
                                                                     .withFixed(56, 0x5A)
                                                                     .withFixed(57, 0)
                                                                     .withFixed(59, 0x82)});
        r.spoiledReads = {4, 5};
        // The lights' and curtains' numbers are only checked against; the
        // sensor shows its frame, flag, kind and mode ticks (in no group) and
        // the multipliers of its fixed delay.
        r.reads[1].showingNothing();
        r.reads[3].showingNothing();
        r.reads[5].showing(frameFields() + QVector<FieldAt>{choiceAt(56), choiceAt(57), ticksAt(58), choiceAt(59)});
        r.make = [] {
            return new OpenedByPage<ZigbeeSecuritySensorDlg>(
                QStringLiteral("ZigbeeDeviceTemplate0"), openingRow(QStringLiteral("Security Sensor"), 15),
                takeRecord<ZigbeeSecuritySensorDlg>, loadRecord<ZigbeeSecuritySensorDlg>);
        };
        r.saves << frameSave({recordSave(0x0301, 5, 56, 60, 4)});
        // The multipliers are edited themselves.
        r.saves.last().edit = nullptr;
        r.shows = frameShows();
        r.shows << Shown{QString(), QStringLiteral("picked 2X")};
        onTheHomepage(r, numberOffset);
        rows << r;
    }
    for (Row &r : rows) {
        joinWindowAsked(r);
        identityHeldBySave(r, QString());
    }
    rows << zigbeeBypassDialog() << remoteKeyDialog() << remoteKeyFromItsList() << remoteKeyGivenANumber();
    return rows;
}

} // namespace Conformance
