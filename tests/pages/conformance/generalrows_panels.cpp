// The General pages of the panels, switches and simple modules: manual
// programming, LED colours, LED luminance, keys and the small records.
#include "generalrows.h"

namespace Conformance {

namespace {

const QString manual = QStringLiteral("Manual Programming");
const QString colour = QStringLiteral("LED Color");
const QString luminance = QStringLiteral("LED Luminance Setting");
const QString showing = QStringLiteral("LED Showing Method");

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}

// Manual programming: one byte, no status ("Enable" ticked for 0); the save
// sends it back.
void manualProgramming(Row &row)
{
    row.reads << read(0x0280, QByteArray(), 1, manual, QStringLiteral("Failed To Get Manual Programming!"))
                     .showing({choiceAt(0)});
    row.saves << save(manual, {write(0x0282, QByteArray(), row.reads.size() - 1).answeredWith(QByteArray(1, char(0xF8)))});
}

// The LED colours: a state byte, then red, green and blue per button; the
// save sends the state as 0.
void ledColours(Row &row, int buttons, const QString &group = colour,
                const QString &failed = QStringLiteral("Failed To Get LED Color!"))
{
    // The state byte is not shown.
    row.reads << read(0xA138, QByteArray(), 1 + 3 * buttons, group, failed).showing(numbersAt(1, 1 + 3 * buttons));
    row.saves << save(group, {write(0xA136, QByteArray(), row.reads.size() - 1).zeroes(0).answeredWith(QByteArray(1, char(0xF8)))});
    PanelRows::coloursShown(row, group, buttons, true);
    // "On" picked in the state combo: the colours of that state.
    row.pickReads << askedWith(row.reads.last(), bytes("01"));
}

// The LED luminance record after its status byte, sent back whole; shown,
// its fields in the page's form of it.
void ledLuminance(Row &row, int length, const QVector<FieldAt> &shown,
                  const QString &failed = QStringLiteral("Failed To Get LED Luminance Setting!"))
{
    row.reads << read(0xE010, QByteArray(), length, luminance, failed, QByteArray(1, char(0xF8))).showing(shown);
    row.saves << save(luminance, {write(0xE012, QByteArray(), row.reads.size() - 1).answeredWith(QByteArray(1, char(0xF8)))});
}

void ledShowing(Row &row)
{
    // 2: an orange choice.
    row.reads << read(0xA105, QByteArray(), 1, showing, QStringLiteral("Failed To Get LED Showing Method!"))
                     .showing({choiceAt(0, 2)});
    row.saves << save(showing, {write(0xA107, QByteArray(), row.reads.size() - 1).answeredWith(QByteArray(1, char(0xF8)))});
}

// A record of the shared parameter operation: sub-command, status, record;
// the save sends the next sub-command and the record.
void parameter(Row &row, uchar sub, int length, const QString &group, const QString &failed,
               const QVector<FieldAt> &shown)
{
    row.reads << statusRead(0x2024, sub, length, group, failed).showing(shown);
    row.saves << save(group, {write(0x2024, key(uchar(sub + 1)), row.reads.size() - 1)});
}

Row made(const char *name, int type)
{
    Row row;
    row.pageClass = QString::fromLatin1(name);
    row.type = type;
    return row;
}

} // namespace

QVector<Row> panelGeneralRows()
{
    QVector<Row> rows;
    {
        Row row = made("GeneralTemplate1", 7090);
        manualProgramming(row);
        // "Enable" is ticked only for a byte 0; the pattern's is 90.
        row.shows << Shown{manual, QStringLiteral("tick 0")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate3", 32811);
        manualProgramming(row);
        const QString keys = QStringLiteral("Key Configuration");
        parameter(row, 0x42, 4, keys, QStringLiteral("Failed To Get Key Configuration!"),
                  {numberAt(0), numberAt(1), numberAt(2), numberAt(3)});
        // Key NO.1's area (byte 0) and Key NO.2's scene (byte 3).
        row.shows << Shown{keys, QStringLiteral("edit 90")} << Shown{keys, QStringLiteral("edit 201")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate11", 32855);
        // 3: mph.
        row.reads << statusRead(0x2020, 0x10, 1, QStringLiteral("Wind Speed Unit"), QStringLiteral("Failed To Get Wind Speed Unit!"))
                         .showing({choiceAt(0, 3)});
        row.saves << save(QStringLiteral("Wind Speed Unit"), {write(0x2020, key(0x11), 0)});
        // The odd pattern's unit code 0x5A (neither km/h nor mph) is said as
        // read beside the radios, none ticked.
        row.shows << Shown{QStringLiteral("Wind Speed Unit"), QStringLiteral("label 90")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate13", 32917);
        manualProgramming(row);
        ledColours(row, 2);
        parameter(row, 0x06, 2, QStringLiteral("Dimming Setting"), QStringLiteral("Failed To Get Dimming Setting!"),
                  {numberAt(0), numberAt(1)});
        ledLuminance(row, 7, fullLuminance());
        // The full luminance form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{luminance, QStringLiteral("tick 1")} << Shown{luminance, QStringLiteral("edit 56")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate15", 6010);
        manualProgramming(row);
        ledLuminance(row, 7, fullLuminance());
        // The full luminance form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{luminance, QStringLiteral("tick 1")} << Shown{luminance, QStringLiteral("edit 56")};
        rows << row;
    }
    for (const auto &named : {std::make_pair("GeneralTemplate35", 9110), std::make_pair("GeneralTemplate36", 9210)}) {
        Row row = made(named.first, named.second);
        manualProgramming(row);
        ledColours(row, 8);
        // The lock-screen delay, the manual lock, the reduce time, the
        // brightness and the touch chip (2: "GT9137").
        ledLuminance(row, 5, {choiceAt(0, 30), ticksAt(1), choiceAt(2, 30), numberAt(3), choiceAt(4, 2)});
        rows << row;
    }
    for (const auto &named : {std::make_pair("GeneralTemplate38", 7040), std::make_pair("GeneralTemplate73", 7070)}) {
        Row row = made(named.first, named.second);
        manualProgramming(row);
        ledShowing(row);
        // The MAX of three colours, their MIN, the dim time. The Save refuses
        // a MAX below its MIN ("Data is invalid,Please check the data
        // again!"), a record read so too: the MINs are 0 here.
        row.reads << read(0xE010, QByteArray(), 7, QStringLiteral("Indicator Intensity"),
                          QStringLiteral("Failed To Get Indicator Intensity!"))
                         .withFixed(3, 0)
                         .withFixed(4, 0)
                         .withFixed(5, 0)
                         .showing(numbersAt(0, 7));
        row.saves << save(QStringLiteral("Indicator Intensity"),
                          {write(0xE012, QByteArray(), row.reads.size() - 1).answeredWith(QByteArray(1, char(0xF8)))});
        row.saves.last().boxSetsField = QStringLiteral(
            "\"Dim All LED After\" is no byte of its own: checked after a read when the dim time is not 0, and "
            "unchecking it sets the seconds field to \"0\"; the seconds field is re-entered");
        // White's MAX (byte 0) and the dim time in seconds (byte 6).
        row.shows << Shown{QStringLiteral("Indicator Intensity"), QStringLiteral("edit 90")}
                  << Shown{QStringLiteral("Indicator Intensity"), QStringLiteral("edit 56")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate54", 33092);
        manualProgramming(row);
        // The full form's fields, then the default page.
        ledLuminance(row, 8, fullLuminance() + QVector<FieldAt>{choiceAt(7)});
        // The display form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{luminance, QStringLiteral("tick 1")} << Shown{luminance, QStringLiteral("edit 56")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate32", 32788);
        manualProgramming(row);
        ledShowing(row);
        // The lock-screen delay alone; the other four bytes are kept.
        ledLuminance(row, 5, {choiceAt(0, 30)});
        // Manual programming 0x5A is not 0: not allowed, "Enable" unticked;
        // the lock screen delay 0x5A (90 s) is none of the list: said as read.
        row.shows << Shown{manual, QStringLiteral("tick 0")} << Shown{luminance, QStringLiteral("combo -1 said 90")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate27", 32897);
        ledLuminance(row, 7, fullLuminance());
        // The display form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{luminance, QStringLiteral("tick 1")} << Shown{luminance, QStringLiteral("edit 56")};
        // 1: "Vertical".
        parameter(row, 0x96, 1, QStringLiteral("Screen Direction Setting"),
                  QStringLiteral("Failed To Get Screen Direction Setting!"), {choiceAt(0)});
        rows << row;
    }
    {
        Row row = made("GeneralTemplate26", 32807);
        // The reduce time and the brightness; bytes 0, 1 and 4 are kept.
        ledLuminance(row, 5, {choiceAt(2, 30), numberAt(3)});
        // The reduce-time form: the time byte 0xA4 (no code of its list:
        // said as read) and the brightness 0xC9 (above 100: shown as read).
        row.shows << Shown{luminance, QStringLiteral("combo -1 said 164")} << Shown{luminance, QStringLiteral("edit 201")};
        rows << row;
    }
    {
        Row row = made("GeneralTemplate31", 32787);
        ledShowing(row);
        // The dim time, the high and low limits and the colour, each as the
        // device holds it.
        row.reads << statusRead(0x2024, 0x5A, 6, QStringLiteral("Back Light Setting"),
                                QStringLiteral("Failed To Get Back Light Setting!"))
                         .showing({choiceAt(0, 30), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5)});
        row.saves << save(QStringLiteral("Back Light Setting"), {write(0x2024, key(0x5B), row.reads.size() - 1)});
        // The back light colour's red (byte 3) and blue (byte 5).
        row.shows << Shown{QStringLiteral("Back Light Setting"), QStringLiteral("edit 201")}
                  << Shown{QStringLiteral("Back Light Setting"), QStringLiteral("edit 19")};
        rows << row;
    }
    return rows;
}

} // namespace Conformance
