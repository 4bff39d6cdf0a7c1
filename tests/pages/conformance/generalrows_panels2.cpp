// The General pages of the panels with relays and dimmable button LEDs, the
// room controllers, the touch screens and the music panel: manual
// programming in either form, LED colours, the LED-limit luminance layout,
// the display records, the fan-speed colours and the server block.
#include "generalrows.h"

#include <QCheckBox>
#include <QHash>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString manual = QStringLiteral("Manual Programming");
const QString colour = QStringLiteral("LED Color");
const QString luminance = QStringLiteral("LED Luminance Setting");
const QString showing = QStringLiteral("LED Showing Method");

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}
QByteArray key(uchar a, uchar b)
{
    return key(a) + char(b);
}

Row made(const char *name, int type)
{
    Row row;
    row.pageClass = QString::fromLatin1(name);
    row.type = type;
    return row;
}

} // namespace

QVector<FieldAt> numbersAt(int first, int end)
{
    QVector<FieldAt> out;
    for (int offset = first; offset < end; ++offset)
        out << numberAt(offset);
    return out;
}

// The delays' first step is 30, the turn-off time's second 60; touch chip 3
// is "GT911".
QVector<FieldAt> fullLuminance()
{
    return {choiceAt(0, 30), ticksAt(1), choiceAt(2, 30), numberAt(3), choiceAt(4, 3), choiceAt(5, 60), numberAt(6)};
}

namespace PanelRows {

// A read whose record the Save of its group sends back under `writeOp`,
// answered by the status alone; changes (zeroes, fixes) apply to the write.
Write &sentBack(Row &row, const Read &read, quint16 writeOp, const QByteArray &writeKey)
{
    row.reads << read;
    Write back = write(writeOp, writeKey, row.reads.size() - 1);
    if (writeKey.isEmpty())
        back.answeredWith(f8);
    row.saves << save(read.group, {back});
    return row.saves.last().writes.last();
}

// Manual programming: one byte ("Enable", 0 when allowed) or the two flags
// of keys and relays; no status in the reply, the save sends it back.
void manualProgramming(Row &row, int flags)
{
    // One byte: "Enable" is ticked for 0; two flags: ticked when not 0 (the
    // relay box also where it is hidden).
    sentBack(row,
             read(0x0280, QByteArray(), flags, manual, QStringLiteral("Failed To Get Manual Programming!"))
                 .showing(flags == 1 ? QVector<FieldAt>{choiceAt(0)} : QVector<FieldAt>{ticksAt(0), ticksAt(1)}),
             0x0282);
}

// The LED colours after the state byte, one RGB per button; the request
// leads with the state, which the save sends as 0 ("Off" shown).
void ledColours(Row &row, int buttons)
{
    sentBack(row,
             read(0xA138, QByteArray(), 1 + 3 * buttons, colour, QStringLiteral("Failed To Get LED Color!"))
                 .showing(numbersAt(1, 1 + 3 * buttons)),
             0xA136)
        .zeroes(0);
    coloursShown(row, colour, buttons, true);
    // "On" picked in the state combo: the colours of that state.
    row.pickReads << askedWith(row.reads.last(), bytes("01"));
}

// A luminance or display record behind its status byte, sent back whole.
Write &statusRecord(Row &row, int length)
{
    return sentBack(row, read(0xE010, QByteArray(), length, luminance,
                              QStringLiteral("Failed To Get LED Luminance Setting!"), f8),
                    0xE012);
}

// The LED-limit layout: ten bytes of which the page keeps the dim time (4)
// and the high (7) and low (8) limits, each shown as the device holds it;
// the others go out as 0.
void ledLimits(Row &row)
{
    Write &back = statusRecord(row, 10);
    for (int unused : {0, 1, 2, 3, 5, 6, 9})
        back.zeroes(unused);
    row.reads.last().showing({choiceAt(4, 30), numberAt(7), numberAt(8)});
    // The low limit 130 (byte 8) lies above the high one 93 (byte 7): its
    // slider stands at the high one's 93 and its label says it as read.
    row.shows << Shown{luminance, QStringLiteral("slider 93")} << Shown{luminance, QStringLiteral("label 130")};
}

void coloursShown(Row &row, const QString &group, int buttons, bool stateFirst)
{
    // Red, green and blue of button n are record bytes 3n-2 to 3n after the
    // state byte (3n-3 to 3n-1 without it), each shown in decimal.
    static const QHash<int, QString> lastBlue{{1, QStringLiteral("201")}, {2, QStringLiteral("56")},
                                              {3, QStringLiteral("167")}, {4, QStringLiteral("22")},
                                              {6, QStringLiteral("244")}, {8, QStringLiteral("210")},
                                              {10, QStringLiteral("176")}};
    if (!stateFirst) {
        // Eight buttons from byte 0: the first red 90, the last blue (byte 23) 173.
        row.shows << Shown{group, QStringLiteral("edit 90")} << Shown{group, QStringLiteral("edit 173")};
        return;
    }
    row.shows << Shown{group, QStringLiteral("edit 127")};
    if (lastBlue.contains(buttons))
        row.shows << Shown{group, QStringLiteral("edit ") + lastBlue.value(buttons)};
}

void ledShowing(Row &row)
{
    // 3: a choice other than 0's on every page.
    sentBack(row, read(0xA105, QByteArray(), 1, showing, QStringLiteral("Failed To Get LED Showing Method!")).showing({choiceAt(0, 3)}),
             0xA107);
}

} // namespace PanelRows

using namespace PanelRows;

namespace {

// The push-button panels repeat the state first, and always carry eight
// buttons: the state is the key of read and save.
void echoedLedColours(Row &row)
{
    sentBack(row, read(0xA138, key(0x00), 24, colour, QStringLiteral("Failed To Get LED Color!")).showing(numbersAt(0, 24)),
             0xA136, key(0x00))
        .answeredWith(f8);
    // Typed as the user types: the generic edit of a colour at 255 is capped back.
    row.saves.last().edit = numberRetyped();
    coloursShown(row, colour, 8, false);
    // "On" picked in the state combo: the colours of that state.
    row.pickReads << underKey({row.reads.last()}, 0, 1);
}

// The display record of the AC and TFT panels: lock delay, reduce time,
// minimum, screen time, maximum; bytes 1 and 4 go out as 0.
void displayRecord(Row &row)
{
    statusRecord(row, 7).zeroes(1).zeroes(4);
    // The delays' first step is 30, the turn-off time's second 60.
    row.reads.last().showing({choiceAt(0, 30), choiceAt(2, 30), numberAt(3), choiceAt(5, 60), numberAt(6)});
    // The maximum brightness (byte 6).
    row.shows << Shown{luminance, QStringLiteral("edit 56")};
}

// The room controllers' fan-speed colours: Close, Low, Medium and High,
// behind the two sub-command bytes and the status.
void fanSpeedColours(Row &row)
{
    sentBack(row,
             read(0x2024, key(0x68, 0x1A), 12, QStringLiteral("Fan Speed Color"),
                  QStringLiteral("Failed To Get Fan Speed Color"), f8)
                 .showing(numbersAt(0, 12)),
             0x2024, key(0x68, 0x1B));
}

// The room controllers' server block: current address, server record,
// domain name and DNS server; the Save of the server sends the record, then
// the domain name.
void serverBlock(Row &row)
{
    const QString ip = QStringLiteral("IP Address");
    const int first = row.reads.size();
    row.reads << currentAddress(ip) << serverRecord(ip, QStringLiteral("Failed To Get Server Information!"))
              << domainName(ip) << dnsServer();
    row.saves << save(ip, {serverWrite(first + 1), write(0x2024, key(0xBD, 0x01), first + 2)});
    Save dns = save(QStringLiteral("DNS Server Information"), {write(0x2024, key(0xBD, 0x00), first + 3)});
    dns.answer = unlockDns;
    row.saves << dns;
    serverShown(row, ip, true);
}

void roomController(Row &row, int buttons)
{
    manualProgramming(row, 2);
    ledColours(row, buttons);
    fanSpeedColours(row);
    ledLimits(row);
    serverBlock(row);
}

} // namespace

QVector<Row> panelGeneralRows2()
{
    QVector<Row> rows;
    {
        Row row = made("GeneralTemplate14", 6000);
        manualProgramming(row, 1);
        ledColours(row, 4);
        // The percent of a single click and the long-press speed.
        sentBack(row, statusRead(0x2024, 0x06, 2, QStringLiteral("Dimming Setting"),
                                 QStringLiteral("Failed To Get Dimming Setting!"))
                          .showing({numberAt(0), numberAt(1)}),
                 0x2024, key(0x07));
        statusRecord(row, 7);
        row.reads.last().showing(fullLuminance());
        // The full luminance form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{luminance, QStringLiteral("tick 1")} << Shown{luminance, QStringLiteral("edit 56")};
        rows << row;
    }
    {
        // A type whose firmware has the backlight time.
        Row row = made("GeneralTemplate18", 32929);
        manualProgramming(row, 1);
        ledShowing(row);
        // The backlight time (30: its first step).
        sentBack(row, read(0x2024, key(0x68, 0x04), 1, luminance, QStringLiteral("Failed To Get LED Luminance Setting!"),
                           f8)
                          .showing({choiceAt(0, 30)}),
                 0x2024, key(0x68, 0x05));
        // The odd pattern: manual programming 0x5A (not 0: "Enable" off), the
        // backlight time 0x5A (no code of its list: said as read, 90).
        row.shows << Shown{manual, QStringLiteral("tick 0")} << Shown{luminance, QStringLiteral("combo -1 said 90")};
        rows << row;
    }
    {
        // Below 3.02: the five-byte record sent back as read.
        Row row = made("GeneralTemplate20", 32789);
        manualProgramming(row, 2);
        ledColours(row, 6);
        // The reduce time and the brightness; bytes 0, 1 and 4 are kept.
        statusRecord(row, 5);
        row.reads.last().showing({choiceAt(2, 30), numberAt(3)});
        rows << row;
    }
    for (const auto &named : {std::make_pair("GeneralTemplate29", 32875), std::make_pair("GeneralTemplate66", 32799)}) {
        Row row = made(named.first, named.second);
        manualProgramming(row, 2);
        ledColours(row, named.second == 32799 ? 1 : 8);
        ledLimits(row);
        rows << row;
    }
    {
        Row row = made("GeneralTemplate30", 32876);
        manualProgramming(row, 2);
        displayRecord(row);
        ledColours(row, 4);
        rows << row;
    }
    {
        // The unit that has every block: showing method, three colours
        // under the fixed state 1, the five-byte record and the card type.
        Row row = made("GeneralTemplate33", 32926);
        ledShowing(row);
        sentBack(row, read(0xA138, QByteArray(), 10, colour, QStringLiteral("Failed To Get LED Color!")).showing(numbersAt(1, 10)),
                 0xA136)
            .fixes(0, 0x01);
        row.saves.last().edit = numberRetyped();
        // Button 1's red (byte 1) and button 3's blue (byte 9).
        coloursShown(row, colour, 3, true);
        // The reduce time and the brightness; bytes 0, 1 and 4 are kept.
        statusRecord(row, 5);
        row.reads.last().showing({choiceAt(2, 30), numberAt(3)});
        // 1: only the programmed cards.
        sentBack(row, read(0x2024, key(0xA6), 1, QStringLiteral("Accept Card Type"),
                           QStringLiteral("Failed To Get Accept Card Type!"))
                          .showing({choiceAt(0)}),
                 0x2024, key(0xA7));
        rows << row;
    }
    // The six- and nine-gang panels keep the LED limits, the AC TFT panels
    // the display record.
    for (const auto &named : {std::make_pair("GeneralTemplate67", 32800), std::make_pair("GeneralTemplate68", 33057)}) {
        Row row = made(named.first, named.second);
        manualProgramming(row, 2);
        ledShowing(row);
        if (named.second == 32800)
            ledLimits(row);
        else
            displayRecord(row);
        rows << row;
    }
    {
        Row row = made("GeneralTemplate76", 33065);
        manualProgramming(row, 1);
        echoedLedColours(row);
        ledLimits(row);
        rows << row;
    }
    {
        // A type with the fan-speed colours from 1.07.
        Row row = made("GeneralTemplate60", 32795);
        roomController(row, 8);
        rows << row;
    }
    {
        Row row = made("GeneralTemplate62", 0x80D0);
        roomController(row, 10);
        rows << row;
    }
    {
        // The music panel: the full record, then the music zone (the audio
        // device's address, its kind and the zone), no status.
        Row row = made("GeneralTemplate16", 6020);
        manualProgramming(row, 1);
        statusRecord(row, 7);
        row.reads.last().showing(fullLuminance());
        // The full luminance form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{luminance, QStringLiteral("tick 1")} << Shown{luminance, QStringLiteral("edit 56")};
        // The audio device's subnet and device IDs, its kind (1: the audio
        // matrix) and the zone number.
        sentBack(row, read(0x1934, QByteArray(), 4, QStringLiteral("Music Zone Address"),
                           QStringLiteral("Failed To Get Music Zone Address!"))
                          .showing({numberAt(0), numberAt(1), choiceAt(2), numberAt(3)}),
                 0x1936);
        // The project-row steps find a player of a kind that has a room (the
        // audio matrix), so the zone's Save keeps its audio row.
        row.projectBytes << Row::HeldBytes{int(row.reads.size()) - 1, 2, QByteArray(1, char(1))};
        rows << row;
    }
    {
        // The TFT touch screen from 2.15 (the mood page): the colours of the
        // theme in use, sent with "Use" ticked and the main line again in
        // the third slot; the display record, whose save ends with a zero;
        // the list of main pictures, of any length.
        Row row = made("GeneralTemplate19", 32812);
        row.firmware = QByteArrayLiteral("Kez V2.20");
        manualProgramming(row, 1);
        // The theme and its three colours shown (the third slot, bytes 8 to
        // 10, is not); the theme in use (byte 1) only makes the page read
        // that theme, and "Use" is ticked after every read of it.
        // The device names the theme it shows as the one in use (byte 1), so
        // job 1 reads no other theme, also after a Save ticked "Use".
        sentBack(row, read(0xA138, QByteArray(), 14, QStringLiteral("Back Color Setting"),
                           QStringLiteral("Failed To Get Back Color Setting!"), f8)
                          .showing(QVector<FieldAt>{choiceAt(0)} + numbersAt(2, 8) + numbersAt(11, 14))
                          .completedBy([](QByteArray &record) { record[1] = record.at(0); }),
                 0xA136)
            .fixes(1, 0x01)
            .copies(5, 8, 3);
        // Theme 1 picked in the theme combo: its colours, under its own number.
        row.pickReads << askedWith(row.reads.last(), bytes("01")).withFixed(0, 1);
        // After the two theme bytes: the main back colour's red (byte 2) and
        // the menu line colour's blue (byte 13).
        row.shows << Shown{QStringLiteral("Back Color Setting"), QStringLiteral("edit 164")} << Shown{QStringLiteral("Back Color Setting"), QStringLiteral("edit 59")};
        // The colours are edited only on the user's own theme: the edit is "Use".
        row.saves.last().edit = [](QWidget *group, bool back) {
            if (auto *use = group->findChild<QCheckBox *>(); use && use->isChecked() != back)
                use->click();
        };
        statusRecord(row, 10).zeroes(9);
        // The jump page (102: "AirConditioner") and its delay, the LED
        // limits, the dim time (30 shows as 0 does), the display time, the
        // lock delay and the button limits, each as the device holds it.
        row.reads.last()
            .mayBeShort(9)
            .showing({choiceAt(0, 102), choiceAt(1, 30), numberAt(2), numberAt(3), choiceAt(4, 60), ticksAt(5),
                      choiceAt(6, 30), numberAt(7), numberAt(8)});
        row.reads.last().failed = QStringLiteral("Failed To LED Luminance Setting (Time Out)!");
        // The page keeps the main pictures for its dialog and shows none.
        row.reads << read(0xA146, key(0x21), 4, QStringLiteral("Pages Show"), QStringLiteral("Failed To Get Main Picture!"))
                         .mayBeShort(0)
                         .showingNothing();
        rows << row;
    }
    return rows;
}

} // namespace Conformance
