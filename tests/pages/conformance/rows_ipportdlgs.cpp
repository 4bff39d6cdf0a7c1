// The row dialogs of the IP-port gateway's translation tables, the SMS
// dialogs and the push alarm's app address dialog. Each edits the table its
// page read and writes each row the user changed on its own; the page's read
// is its record, so each row is the page's reads shown in the dialog's table.
#include "rows_ipportdlgs.h"

#include "commandtypes.h"
#include "familyrows.h"
#include "generalrows.h"
#include "ipportcbus.h"
#include "ipportenergymeterparameterdlg.h"
#include "ipportrowdialogs.h"
#include "openedbypage.h"
#include "pushalarmappdlg.h"
#include "rows75b.h"
#include "rows_dalipanel.h"
#include "rows_dialogs76.h"
#include "rows_energy.h"
#include "rows_ipport.h"
#include "rows_misc75.h"
#include "smsdialogs.h"
#include "threadtablewidget.h"

#include <QPushButton>

#include <type_traits>

namespace Conformance {

namespace {

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

// Only the reads of the table a dialog edits show there: the others show
// nothing in it.
void showingNothingElse(Row &r)
{
    for (Read &one : r.reads) {
        if (!one.fieldsDeclared)
            one.showingNothing();
    }
}

// A comment, a phone number or an SMS text of "Kz" at offset of a record.
Read &withKz(Read &read, int offset)
{
    return read.withFixed(offset, 'K').withFixed(offset + 1, 'z').withFixed(offset + 2, 0);
}

// What a translation-table page hands its row dialogs: its table, the write
// and (for the serial strings of a bus command) the command's index.
template <typename Dialog>
void takeGatewayRows(const Dialog &opened, Dialog &self)
{
    self.srcTable = opened.srcTable;
    self.operationCode = opened.operationCode;
    if constexpr (std::is_same_v<Dialog, IPPortSBUSRSCommandDlg>)
        self.keyIndex = opened.keyIndex;
}

// A row dialog of a translation table of the type-1201 gateway, opened by
// the page's button: each row edited goes out under code as the record of
// the read it shows, after the status and the indices its keys name; the
// gateway answers with the status and the first index.
struct GatewayDialog
{
    const char *dialog;
    const char *pageClass;
    const char *button;
    const char *group;
    quint16 code;
    QVector<int> rows;   // the reads each dialog row shows
    std::function<void(QWidget *, bool)> edit;
};

template <typename Dialog>
Row gatewayDialog(const GatewayDialog &d)
{
    const QString group = QLatin1String(d.group);
    Row r = readsOfPage(pageRow(ipPortTableRows(), QLatin1String(d.pageClass)), QLatin1String(d.dialog), group);
    const QString pageClass = QLatin1String(d.pageClass);
    const QString button = QLatin1String(d.button);
    r.make = [pageClass, button] {
        return new OpenedByPage<Dialog>(pageClass, button, takeGatewayRows<Dialog>,
                                        [](Dialog &self) { self.loadRows(); });
    };
    Save rows = editedRows(group, {}, d.edit);
    for (int read : d.rows) {
        const QByteArray keys = r.reads.at(read).key;
        rows.writes << write(d.code, keys, read)
                           .range(1 + keys.size())
                           .answeredWith(QByteArray(1, char(0xF8)) + keys.left(1));
    }
    r.saves << rows;
    // The first master row, its comment and its first detail row, then
    // the second master row.
    r.spoiledReads = {0, 1, 2, 10};
    // The dialog shows only the table it edits: of the page's records, those
    // of the other table show nothing here.
    for (Read &one : r.reads)
        one.showingNothing();
    return r;
}

// The comments of the serial commands (0xE418 [N]: status, N, 20 bytes of
// UTF-8 text), written as 0xE41A [N, 20 bytes].
Row commentDialog()
{
    Row r = gatewayDialog<IPPortCommentDlg>({"IPPortCommentDlg", "IPPortRS232ToSBUSDlg", "Comment", "Modify Comment",
                                             0xE41A, {1, 3, 5, 7, 9}, typeIntoFirstRow(1)});
    // The first comment reads "Kz" (the text ends at its zero byte).
    withKz(r.reads[1], 2);
    // Each comment, the first "Kz" and its zero alone (nothing after them
    // shows); the commands show nothing in this dialog.
    r.reads[1].showing({textAt(2, 3)});
    for (int read : {3, 5, 7, 9})
        r.reads[read].showing({textAt(2, 20)});
    r.shows << Shown{QStringLiteral("Modify Comment"), QStringLiteral("Kz")};
    return r;
}

// The serial commands of type 1201 (0xE410 [N]: status, N, enable (1:
// "Valid"), format (1: "HEX"), 50 data bytes, the length), written as
// 0xE412 [N, enable, format, data, length].
Row serialCommandDialog()
{
    Row r = gatewayDialog<IPPortRSCommandDlg>({"IPPortRSCommandDlg", "IPPortRS232ToSBUSDlg", "RS232...",
                                               "Modify Command", 0xE412, {0, 2, 4, 6, 8}, stepTableCombo(2)});
    // The first command valid, in HEX: its five data bytes 4 to 8 of the
    // odd pattern as hexadecimal pairs.
    r.reads[0].withFixed(2, 1).withFixed(3, 1);
    // The table of the page's serial commands, with their comments: the
    // first as its hexadecimal bytes, the others enable, format (ASCII in
    // the pattern) and text.
    r.reads[0].showing({numberAt(4), numberAt(5), numberAt(6), numberAt(7), numberAt(8)});
    for (int read : {2, 4, 6, 8})
        r.reads[read].showing({choiceAt(2), choiceAt(3), textAt(4, 5)});
    for (int read : {1, 3, 5, 7, 9})
        r.reads[read].showing({textAt(2, 20)});
    const QString group = QStringLiteral("Modify Command");
    r.shows << Shown{group, QStringLiteral("Valid")} << Shown{group, QStringLiteral("HEX")}
            << Shown{group, QStringLiteral("EE,13,38,5D,82")};
    return r;
}

// The bus commands of a bus-to-serial table (0xE420 [N]: status, N, kind
// (0x58: a universal switch), switch number, switch status), written as
// 0xE422 [N, kind, number, status].
Row busCommandDialog()
{
    Row r = gatewayDialog<IPPortSBUSCommandDlg>({"IPPortSBUSCommandDlg", "IPPortSBUSToRS232Dlg", "Kez-BUS...",
                                                 "Modify Command", 0xE422, {0, 2, 4, 6, 8}, typeIntoFirstRow(3)});
    // The page's bus commands with their comments: kind (0x58: a universal
    // switch), switch number and status.
    for (int read : {0, 2, 4, 6, 8})
        r.reads[read].showing({choiceAt(2, 0x58), numberAt(3), numberAt(4)});
    for (int read : {1, 3, 5, 7, 9})
        r.reads[read].showing({textAt(2, 20)});
    // The odd pattern's first command: kind 0xA4, number 201, status 238.
    const QString group = QStringLiteral("Modify Command");
    r.shows << Shown{group, QStringLiteral("Invalid Switch")} << Shown{group, QStringLiteral("201")}
            << Shown{group, QStringLiteral("238")};
    return r;
}

// The serial strings of the first bus command on type 1201 (0xE424 [key,
// N]: status, key, N, time code, format (1: "HEX"), 50 data bytes, the
// length), written as 0xE426 [key, N, time, format, data, length].
Row serialStringDialog()
{
    Row r = gatewayDialog<IPPortSBUSRSCommandDlg>({"IPPortSBUSRSCommandDlg", "IPPortSBUSToRS232Dlg", "RS232 Command",
                                                   "Modify Command", 0xE426, {10, 11, 12, 13, 14},
                                                   stepTableCombo(1)});
    // The first string after 500 ms (code 3), in HEX: data bytes 5 to 9.
    r.reads[10].withFixed(3, 3).withFixed(4, 1);
    // The serial strings of the first bus command: the first as its
    // hexadecimal bytes, the others time, format and text.
    r.reads[10].showing({numberAt(5), numberAt(6), numberAt(7), numberAt(8), numberAt(9)});
    for (int read : {11, 12, 13, 14})
        r.reads[read].showing({choiceAt(3), choiceAt(4), textAt(5, 5)});
    const QString group = QStringLiteral("Modify Command");
    r.shows << Shown{group, QStringLiteral("500ms")} << Shown{group, QStringLiteral("HEX")}
            << Shown{group, QStringLiteral("13,38,5D,82,A7")};
    r.spoiledReads = {0, 1, 10, 11};
    return r;
}

void takeCBusEditor(const IPPortCBUSCommandDlg &opened, IPPortCBUSCommandDlg &self)
{
    self.pageTable = opened.pageTable;
    self.addMode = opened.addMode;
    self.pageRow = opened.pageRow;
}

// The C-Bus page's first row picked, and "Edit".
void editingFirstCommand(MyDialog *page)
{
    auto *cbus = qobject_cast<IPPortCBUSDlg *>(page);
    if (!cbus || cbus->commandTable->rowCount() == 0)
        return;
    cbus->commandTable->selectRow(0);
    cbus->editButton->click();
}

// The gateway's C-Bus group commands, two pages of two 8-byte records (type,
// subnet, device, Prm1 to Prm4, group number), shown sorted by group: the
// first row is page 1's first record. Its editor writes the command as
// 0x2024 [0xBF, 0, 1, 1, type, subnet, device, Prm1 to Prm4, group],
// answered with those four bytes and the status.
Row cBusCommandDialog()
{
    const QString group = QStringLiteral("Modify Commands");
    Row r = readsOfPage(pageRow(panelPageRows(), QStringLiteral("IPPortCBUSDlg")),
                        QStringLiteral("IPPortCBUSCommandDlg"), group);
    r.make = [] {
        return new OpenedByPage<IPPortCBUSCommandDlg>(QStringLiteral("IPPortCBUSDlg"), editingFirstCommand,
                                                      takeCBusEditor,
                                                      [](IPPortCBUSCommandDlg &self) { self.initCommand(); });
    };
    Save one = editedRows(group, {write(0x2024, bytes("BF000101"), 0).range(2, 10).answeredWith(bytes("BF000101F8"))},
                          typeIntoFirstRow(2));
    // A good save closes the editor without a word; the page's table shows
    // the command saved.
    one.silentSuccess = true;
    r.saves << one;
    // The editor shows the page's first row, the lowest group: the other
    // three records come with group 255, so the first record stays first
    // whatever its own group, and its command and group show.
    r.reads[0].withFixed(2 + 8 + 7, 0xFF);
    r.reads[1].withFixed(2 + 7, 0xFF).withFixed(2 + 8 + 7, 0xFF).showingNothing();
    QVector<FieldAt> first = commandFields(typeFirst(Numbering::General)) + QVector<FieldAt>{numberAt(7)};
    for (FieldAt &field : first)
        field.offset += 2;
    r.reads[0].showing(first);
    // The first record of the odd pattern: subnet 201, device 238, group 167.
    r.shows << Shown{group, QStringLiteral("167")} << Shown{group, QStringLiteral("201")}
            << Shown{group, QStringLiteral("238")};
    return r;
}

template <typename Dialog>
void takeSmsTable(const Dialog &opened, Dialog &self)
{
    self.srcTable = opened.srcTable;
}

// The SMS commands of the SMS module, 1 to 5 (0x2024 [0xAA, number - 1]
// echoed, the status, then the enable flag and 32 text bytes), then the bus
// commands of the first (0xDC2B [0, 0]: status, entry, page, the page count,
// the record count and 8-byte records, the first numbered 0 so that the
// page shows it). The dialog writes an edited command as 0x2024 [0xAB,
// number - 1, enable, text], answered with the sub-command, the number and
// the status.
Row smsCommandDialog()
{
    const QString group = QStringLiteral("Modify Command");
    Row r{QStringLiteral("SMSCommandDlg"), 32935, {}, {}};
    for (int n = 1; n <= 5; ++n)
        r.reads << read(0x2024, bytes("AA") + one(n - 1), 1 + 32, group,
                        QStringLiteral("Failed To Get %1th SMS Command!").arg(n), bytes("F8"));
    withKz(r.reads[0], 1);
    // Each command's enable flag and text (the first "Kz", whose zero ends
    // it). The bus commands are the page's: the dialog shows none of them.
    r.reads[0].showing({choiceAt(0), textAt(1, 3)});
    for (int n = 1; n < 5; ++n)
        r.reads[n].showing({choiceAt(0), textAt(1, 32)});
    r.reads << read(0xDC2B, bytes("0000"), 2 + 2 * 8, group, QStringLiteral("Failed To Get Kez-BUS Command!"),
                    bytes("F8 00 00"))
                   .keyNotEchoed()
                   .withFixed(0, 1)
                   .list(1, 2, 8)
                   .withFixed(2, 0)
                   .showingNothing();
    r.make = [] {
        return new OpenedByPage<SMSCommandDlg>(QStringLiteral("SMSToSBUSDlg"), QStringLiteral("SMS..."),
                                               takeSmsTable<SMSCommandDlg>,
                                               [](SMSCommandDlg &self) { self.loadSmsCommandTable(); });
    };
    Save rows = editedRows(group, {}, typeIntoFirstRow(2));
    for (int n = 1; n <= 5; ++n)
        rows.writes << write(0x2024, bytes("AB") + one(n - 1), n - 1);
    r.saves << rows;
    r.spoiledReads = {0, 1, 5};
    // The first command: enabled (0x5A), its text "Kz".
    r.shows << Shown{group, QStringLiteral("Enable")} << Shown{group, QStringLiteral("Kz")};
    return r;
}

// The GSM module's message page, read as its row: its nine phone numbers
// (reads 2 to 10: [0xA8, index], the enable flag, 16 bytes of number, 20 of
// comment) and twenty SMS texts (reads 11 to 30: [0xAC, index], the enable
// flag, 32 bytes of text), opened by a double click on the table of group.
template <typename Dialog>
Row gsmTableDialog(const char *dialog, const char *table, const char *group, void (Dialog::*load)())
{
    Row r = readsOfPage(pageRow(gsmMessageRows(), QStringLiteral("MessageTemplate4")), QLatin1String(dialog),
                        QLatin1String(group));
    const QString opener = QLatin1String(table);
    r.make = [opener, load] {
        return new OpenedByPage<Dialog>(QStringLiteral("MessageTemplate4"), doubleClickingFirstRow(opener),
                                        takeSmsTable<Dialog>, [load](Dialog &self) { (self.*load)(); });
    };
    return r;
}

// The phone numbers go out as 0x2024 [0xA9, index, enable, 16 bytes of
// number, 32 bytes of comment]: the 20 read, then zeros.
Row phoneNumberDialog()
{
    const QString group = QStringLiteral("Modify SMS Phone NO");
    Row r = gsmTableDialog<SMSPhoneNODlg>("SMSPhoneNODlg", "SMS Phone NO", "Modify SMS Phone NO",
                                          &SMSPhoneNODlg::loadPhoneNOTable);
    Save rows = editedRows(group, {}, typeIntoFirstRow(2));
    for (int i = 0; i < 9; ++i)
        rows.writes << write(0x2024, bytes("A9") + one(i), 2 + i).padded(12);
    r.saves << rows;
    withKz(r.reads[2], 1);
    withKz(r.reads[2], 17);
    // Each number's enable flag, number and comment (the first: "Kz" both).
    r.reads[2].showing({choiceAt(0), textAt(1, 3), textAt(17, 3)});
    for (int read = 3; read <= 10; ++read)
        r.reads[read].showing({choiceAt(0), textAt(1, 16), textAt(17, 20)});
    showingNothingElse(r);
    r.spoiledReads = {2, 3, 11};
    // The first number: enabled (0x5A), number and comment "Kz".
    r.shows << Shown{group, QStringLiteral("Enable")} << Shown{group, QStringLiteral("Kz")};
    return r;
}

// The SMS texts go out as 0x2024 [0xAD, index, enable, 32 bytes of text].
Row smsContentDialog()
{
    const QString group = QStringLiteral("Modify SMS Cotent");
    Row r = gsmTableDialog<SMSContentDlg>("SMSContentDlg", "SMS Content", "Modify SMS Cotent",
                                          &SMSContentDlg::loadSmsContentTable);
    Save rows = editedRows(group, {}, typeIntoFirstRow(2));
    for (int i = 0; i < 20; ++i)
        rows.writes << write(0x2024, bytes("AD") + one(i), 11 + i);
    r.saves << rows;
    withKz(r.reads[11], 1);
    // Each text's enable flag and text (the first: "Kz").
    r.reads[11].showing({choiceAt(0), textAt(1, 3)});
    for (int read = 12; read <= 30; ++read)
        r.reads[read].showing({choiceAt(0), textAt(1, 32)});
    showingNothingElse(r);
    r.spoiledReads = {2, 11, 12};
    // The first text: enabled (0x5A), "Kz".
    r.shows << Shown{group, QStringLiteral("Enable")} << Shown{group, QStringLiteral("Kz")};
    return r;
}

void takeApps(const PushAlarmAppDlg &opened, PushAlarmAppDlg &self)
{
    self.srcTable = opened.srcTable;
}

// The push alarm page's eight app addresses ([0x10, slot] echoed: status,
// subnet, device, 20 bytes of comment), opened by a double click on its
// table; an edited slot goes out as 0x201C [0x11, slot, status, subnet,
// device, comment].
Row pushAlarmAppDialog()
{
    const QString group = QStringLiteral("Modify External App Address Information");
    const Row page = pageRow(pushAlarmRows(0), QStringLiteral("PushAlarmTemplate0"));
    Row r = readsOfPage(page, QStringLiteral("PushAlarmAppDlg"), group);
    const QString table = page.reads.first().group;
    r.make = [table] {
        return new OpenedByPage<PushAlarmAppDlg>(QStringLiteral("PushAlarmTemplate0"), doubleClickingFirstRow(table),
                                                 takeApps);
    };
    Save rows = editedRows(group, {}, typeIntoFirstRow(2));
    for (int slot = 0; slot < 8; ++slot)
        rows.writes << write(0x201C, bytes("11") + one(slot), slot);
    r.saves << rows;
    r.spoiledReads = {0, 1, 8};
    // Each slot's status, subnet, device and comment.
    for (int slot = 0; slot < 8; ++slot)
        r.reads[slot].showing({choiceAt(0), numberAt(1), numberAt(2), textAt(3, 20)});
    showingNothingElse(r);
    // The first slot: status 0x5A ("Enable"), subnet 127, device 164.
    r.shows << Shown{group, QStringLiteral("Enable")} << Shown{group, QStringLiteral("127")}
            << Shown{group, QStringLiteral("164")};
    return r;
}

// Meter 1 of an IP-port gateway, read by the dialog itself: every request
// is 0x2010 [meter, sub-command], the reply repeating both before the status
// 0xF8. Its measurements (0x65: 36 float32be values), clock (0xCD: seven
// BCD bytes), system type and backlight (0xCB: type float, reserved word,
// minutes float), the month's two energy totals (0x67, 0x68: five floats
// each) and the tariff table (0xCF: eight records of number, minute and
// hour). The system type goes back as 0xCA [0, 0xCA, the 12 bytes read],
// the tariffs as 0xCE [0, 0xCE, the 24 bytes], the clock as 0xCC [0, 0xCC,
// the 7 bytes, 0x20], each answered with the meter, the sub-command and the
// status.
Row meterParameterDialog()
{
    const QByteArray f8 = bytes("F8");
    const QString basic = QStringLiteral("Basic Information");
    const QString clock = QStringLiteral("Date Time Of Logic Module");
    const QString system = QStringLiteral("System Type And Blackit Time");
    const QString energy = QStringLiteral("Energy Consumption");
    const QString tariff = QStringLiteral("Tariff");
    Row r{QStringLiteral("IPPortEnergyMeterParameterDlg"), 1201, {}, {}};
    r.make = [] { return new IPPortEnergyMeterParameterDlg; };
    r.reads << read(0x2010, bytes("0065"), 36 * 4, basic, QStringLiteral("Failed To Get Meter Basic Information!"), f8)
            << read(0x2010, bytes("00CD"), 7, clock, QStringLiteral("Failed To Get Device Time!"), f8)
            << read(0x2010, bytes("00CB"), 12, system, QStringLiteral("Failed To Get System Type And Blackit Time!"),
                    f8)
            << read(0x2010, bytes("0067"), 20, energy, QStringLiteral("Failed Get Energy Consumption!"), f8)
            << read(0x2010, bytes("0068"), 20, energy, QStringLiteral("Failed Get Energy Consumption!"), f8)
            << read(0x2010, bytes("00CF"), 8 * 3, tariff, QStringLiteral("Failed Get Tariff!"), f8);
    // Each tariff's number ("NC" for 0), start minute and hour (BCD).
    QVector<FieldAt> tariffFields;
    for (int offset = 0; offset < 8 * 3; ++offset)
        tariffFields << numberAt(offset);
    r.reads[5].showing(tariffFields);
    // The measurements are floats shown to one decimal, where a low byte
    // alone shows nothing: each comes with its top byte 0x4B (2^23, whole
    // units in the low bytes), and the other three show. Values 22, 25, 27,
    // 29, 32 and 34 are not shown.
    QVector<FieldAt> measurements;
    for (int value = 0; value < 36; ++value) {
        r.reads[0].withFixed(4 * value, 0x4B);
        if (!QVector<int>{22, 25, 27, 29, 32, 34}.contains(value))
            measurements << numberAt(4 * value + 1, 3);
    }
    r.reads[0].showing(measurements);
    // The clock's BCD fields: the second, minute, hour and year show as 1;
    // the day and month rest at the 1st of January and show as 2. The date
    // bytes may hold any code: a day the calendar lacks (00, 31 February, a
    // month 13) is shown as read and goes back so untouched. The weekday
    // byte, untouched, is told as read beside the date.
    r.reads[1].showing({FieldAt{0, 1, 0x01}, FieldAt{1, 1, 0x01}, FieldAt{2, 1, 0x01}, FieldAt{3, 1, 0x01},
                        FieldAt{4, 1, 0x02, false, 0x01}, FieldAt{5, 1, 0x02, false, 0x01}, FieldAt{6, 1, 0x01}});
    // The system type (named for 1.0 to 4.0) and the backlight minutes; the
    // word between them is not shown.
    r.reads[2].showing({floatHighFirstAt(0), floatHighFirstAt(8)});
    r.reads[3].showing(tariffCounters());
    r.reads[4].showing(tariffCounters());
    r.saves << save(clock, {write(0x2010, bytes("00CC"), 1)
                                .range(0, 7)
                                .followedBy(bytes("20"))
                                .answeredWith(bytes("00CCF8"))});
    // Meter 2 picked reads all of it again under its number.
    r.pickReads = underKey(r.reads, 0, 0x01);
    r.saves << save(system, {write(0x2010, bytes("00CA"), 2).answeredWith(bytes("00CAF8"))});
    Save tariffs = save(tariff, {write(0x2010, bytes("00CE"), 5).answeredWith(bytes("00CEF8"))});
    tariffs.before = pickFirstTariff;
    tariffs.edit = firstRowCellEdit(1, {QStringLiteral("T1"), QStringLiteral("T2")});
    r.saves << tariffs;
    // The odd pattern: "Phase Angle Phase 1:" is value 18 (4B E7 0C 31),
    // "Total System Power Factor:" value 31 (4B 6B 90 B5); the first tariff
    // is number 0x5A.
    r.shows << Shown{basic, QStringLiteral("label 15438005.0")}
            << Shown{basic, QStringLiteral("label 30283874.0(Degrees)")} << Shown{tariff, QStringLiteral("T90")};
    return r;
}

} // namespace

QVector<Row> ipPortDialogRows()
{
    return {commentDialog(),     serialCommandDialog(), busCommandDialog(), serialStringDialog(),
            cBusCommandDialog(), smsCommandDialog(),    phoneNumberDialog(), smsContentDialog(),
            pushAlarmAppDialog(), meterParameterDialog()};
}

} // namespace Conformance
