/*
 * Turns the texts of one command row into the bytes a device stores, and picks the cell editor for
 * each of the four parameter columns, 4 to 7. The type text is resolved to a kind through kindOf,
 * and that kind selects the branch in parameterEditor, encodeCommand and parameterBytes, so these
 * three have to agree on which column feeds which byte. Choices depend on each other from left to
 * right: the text in column 4 decides what column 5 offers, and so on. Reference tables are
 * searched by policy and item text; their [index] selects a branch, while their value is what goes
 * into a byte. The variants under Vocabularies hold the differences between device families and
 * are passed in as constants.
 */
#include "commandvocabulary.h"

#include "queryhelpers.h"
#include "textnumbers.h"

#include <QCoreApplication>

namespace {

using K = CommandKind;

// Policy 1 is read by [index] (two pairs of its types share a value), the
// others by value.
struct KindKey
{
    int policy;
    int key;
    CommandKind kind;
};

// The same key means different kinds under different policies: key 7 is Panel under policy 1 but
// Curtain under 2 and 3. Key 0 is Invalid under 1 and 2 but Scene under 3, so a type text without
// a row becomes a Scene there.
const KindKey kindKeys[] = {
    {1, 0, K::Invalid}, {1, 1, K::Scene}, {1, 2, K::Sequence}, {1, 3, K::Universal}, {1, 4, K::SingleChannel},
    {1, 5, K::Curtain}, {1, 6, K::Sms}, {1, 7, K::Panel}, {1, 8, K::BroadcastScene}, {1, 9, K::BroadcastChannel},
    {1, 10, K::Security}, {1, 11, K::Audio}, {1, 12, K::UpbChannel}, {1, 13, K::UpbScene}, {1, 14, K::ModbusCoil},
    {1, 15, K::ModbusRegister}, {1, 16, K::DimUp}, {1, 17, K::DimDown}, {1, 18, K::HsbRgb},
    {2, 0, K::Invalid}, {2, 1, K::Sequence}, {2, 2, K::Universal}, {2, 3, K::Scene}, {2, 4, K::SingleChannel},
    {2, 5, K::BroadcastScene}, {2, 6, K::BroadcastChannel}, {2, 7, K::Curtain}, {2, 12, K::Infrared},
    {2, 13, K::Sms}, {2, 14, K::Panel}, {2, 18, K::Audio}, {2, 19, K::Reverse}, {2, 20, K::Security},
    {2, 112, K::UpbChannel}, {2, 113, K::UpbScene},
    {3, 0, K::Scene}, {3, 1, K::Sequence}, {3, 2, K::Universal}, {3, 3, K::Invalid}, {3, 4, K::SingleChannel},
    {3, 5, K::BroadcastScene}, {3, 6, K::BroadcastChannel}, {3, 7, K::Curtain}, {3, 11, K::BroadcastCurtain},
    {3, 13, K::Sms}, {3, 14, K::Panel}, {3, 17, K::Security}, {3, 18, K::Audio}, {3, 19, K::Reverse},
    {3, 112, K::UpbChannel}, {3, 113, K::UpbScene},
};

// The list items and the comparisons in Row::is both pass through this one translation context. A
// cell is therefore recognised only while the language that filled it is still the active one.
QString word(const char *text)
{
    return QCoreApplication::translate("CommandTableDialog", text);
}

// Off comes first so that the list position equals the bit sent, though the encoder compares the
// text and not the position.
QStringList offOn() { return {word("Off"), word("On")}; }

const QString comp2 = QStringLiteral("tbl_comp2_item");
const QString comp3 = QStringLiteral("tbl_comp3_item");
const QString prm1 = QStringLiteral("tbl_fnt_prm1");

// Used with [index] values of the reference tables. The sets in the editor functions and in the
// encoders below mirror each other, so a change to one needs the same change in its partner.
bool in(int value, std::initializer_list<int> set)
{
    for (int v : set) {
        if (v == value)
            return true;
    }
    return false;
}

// Both ends are included.
bool between(int value, int low, int high) { return value >= low && value <= high; }

CellEditor listOf(const QString &table, int policy, const QString &hint = QString())
{
    return CellEditor::list(referenceItems(table, policy), hint);
}

const QString switchStatus = QStringLiteral("(Switch Status)");
const QString temperatureHint = QStringLiteral("(Temperature)");

// The editor of a panel AC function's setting, chosen by the function's
// [index] in tbl_comp2_item policy 13 (Prm3 of 25 to 33, Prm4 of 37).
CellEditor acFunctionSetting(int function, bool riseReduceKept)
{
    // The encoding partner is encodeAcSetting, which uses the same case numbers and the same
    // policies 3, 4 and 5 of tbl_comp2_item.
    switch (function) {
    case 0: return CellEditor::list(offOn(), switchStatus);
    case 1: return listOf(comp2, 3, temperatureHint);
    case 2: return listOf(comp2, 4, QStringLiteral("(FAN Speed)"));
    case 3: return listOf(comp2, 5, QStringLiteral("(Mode)"));
    case 4:
    // Where riseReduceWithoutPrm3 is set, functions 4 and 5 carry no setting: the cell is not
    // offered as a number, and the encoder writes 0 for it.
    case 5: return riseReduceKept ? CellEditor::kept() : CellEditor::number(0, 255);
    default: return CellEditor::kept();
    }
}

// Handles columns 5 to 7; column 4, the panel function itself, is served by parameterEditor. The
// function found from column 4 selects the branch, and for the AC and FH functions the text of the
// column to the left selects again.
CellEditor panelEditor(const CommandVocabulary &vocabulary, const CommandContext &context, int column,
                       const RowChoices &choices)
{
    // A text without a row gives 0, which none of the branches below match, so the later columns
    // come out as not available.
    const int function = referenceIndex(prm1, 2, choices.text[4]);
    // These functions need panelAllowed. encodePanel makes the same test, and then writes the
    // function byte but none of the bytes after it.
    const bool gated = function >= 25 && function <= 38;
    if (gated && !context.panelAllowed)
        return CellEditor::kept();
    if (column == 5) {
        if (in(function, {1, 2, 3, 11, 12, 13, 20}))
            return CellEditor::list(offOn(), switchStatus);
        // The hint begins with the degree sign, outside the parentheses, so it stays in the text
        // that cellValueOf returns; encodePanel cuts it off separately.
        if (in(function, {4, 7, 8, 19, 23, 24}))
            return CellEditor::number(0, 255, QStringLiteral("\u00b0C(Temperature)"));
        if (function == 5)
            return listOf(comp2, 4, QStringLiteral("(FAN Speed)"));
        if (function == 6)
            return listOf(comp2, 5, QStringLiteral("(Mode)"));
        if (in(function, {9, 10}))
            return CellEditor::number(1, 5);
        if (function == 14)
            return CellEditor::slider(QStringLiteral("(Intensity %)"));
        if (between(function, 15, 18))
            return CellEditor::number(1, 255);
        if (function == 21)
            return listOf(comp2, 6);
        if (function == 22)
            return CellEditor::number(1, 30);
        if (between(function, 25, 33))
            return listOf(comp2, 13);
        if (between(function, 34, 36))
            return listOf(comp2, 14);
        if (function == 37)
            return CellEditor::number(0, 255, QStringLiteral("(AC NO.)"));
        if (function == 38)
            return CellEditor::number(0, 255, QStringLiteral("(FH NO.)"));
        return CellEditor::notAvailable();
    }
    if (column == 6) {
        if (between(function, 15, 18))
            return CellEditor::list({word("Invalid"), word("Valid")});
        if (between(function, 25, 33))
            return acFunctionSetting(referenceIndex(comp2, 13, choices.text[5]), vocabulary.riseReduceWithoutPrm3);
        // Policy 14 agrees with policy 13 on entries 0 (switch) and 1 (temperature) only as far as
        // they are used here; higher entries take no setting.
        if (between(function, 34, 36)) {
            const int setting = referenceIndex(comp2, 14, choices.text[5]);
            return setting == 0 ? CellEditor::list(offOn(), switchStatus)
                : setting == 1  ? listOf(comp2, 3, temperatureHint)
                                : CellEditor::kept();
        }
        if (function == 37)
            return listOf(comp2, 13);
        if (function == 38)
            return listOf(comp2, 15);
        return CellEditor::notAvailable();
    }
    // Function 37 spends column 5 on the AC number, so its AC function sits in column 6 and the
    // setting in column 7, one column later than for functions 25 to 33. Entries 4 and 5 are plain
    // numbers here whatever the vocabulary says.
    if (function == 37)
        return acFunctionSetting(referenceIndex(comp2, 13, choices.text[6]), false);
    if (function == 38) {
        const int setting = referenceIndex(comp2, 15, choices.text[6]);
        return setting == 0 ? CellEditor::list(offOn(), switchStatus)
            : setting == 1  ? listOf(comp2, 3, temperatureHint)
            : setting <= 3  ? CellEditor::number(0, 255)
                            : CellEditor::kept();
    }
    return CellEditor::notAvailable();
}

// Serves columns 5 to 7 in the same left-to-right way as panelEditor. The branch numbers are
// [index] values of tbl_fnt_prm1 policy 3 and are repeated in encodeAudio and parameterBytes.
CellEditor audioEditor(const CommandVocabulary &vocabulary, int column, const RowChoices &choices)
{
    const int function = referenceIndex(prm1, 3, choices.text[4]);
    const QString zone = QStringLiteral("(ZONE NO.)");
    if (column == 5) {
        switch (function) {
        case 0: return listOf(comp2, 8);
        case 1: return listOf(comp2, 9);
        case 2: return listOf(comp2, 10);
        case 3: return listOf(comp2, 11);
        case 4: return listOf(comp2, 12);
        case 5: return CellEditor::number(0, 255);
        default: return CellEditor::kept();
        }
    }
    if (column == 6) {
        switch (function) {
        case 0:
        case 3: return CellEditor::number(0, 255, zone, vocabulary.audioZoneWarns);
        // Only play kinds 2 and 5 take a number. Its lower limit comes from the vocabulary:
        // families that store the number times 60 also accept 0.
        case 2: {
            const int kind = referenceIndex(comp2, 10, choices.text[5]);
            return kind == 2 || kind == 5 ? CellEditor::number(vocabulary.playListMin, 255)
                                          : CellEditor::notAvailable();
        }
        case 4: {
            const int kind = referenceIndex(comp2, 12, choices.text[5]);
            return kind == 0 ? listOf(comp3, 3) : kind <= 2 ? listOf(comp3, 2) : CellEditor::kept();
        }
        // Too large for one byte, so encodeAudio spreads it over P3 and P4: 999 becomes 3 and 231.
        case 5: return CellEditor::number(1, 999);
        default: return CellEditor::notAvailable();
        }
    }
    // Column 7 is in use for just one path: function 4, kind 0, and a zone function whose [index]
    // leaves 2 or 3 when divided by 4. The first group picks from policy 4 of tbl_comp3_item, the
    // second from policy 5.
    if (function == 4 && referenceIndex(comp2, 12, choices.text[5]) == 0) {
        const int zoneFunction = referenceIndex(comp3, 3, choices.text[6]);
        if (in(zoneFunction, {2, 6, 10, 14}))
            return listOf(comp3, 4);
        if (in(zoneFunction, {3, 7, 11, 15}))
            return listOf(comp3, 5);
    }
    return CellEditor::notAvailable();
}

CellEditor upbSceneEditor(const CommandVocabulary &vocabulary, int column, const RowChoices &choices)
{
    // Read from the list position, not from the text as in the other editors: 0 is Scene and 1 is
    // Go To Level, in the order of the list offered for column 5.
    const int operation = choices.position[5];
    if (column == 5)
        return CellEditor::list({word("Scene"), word("Go To Level")});
    if (column == 6) {
        if (operation == 0)
            return CellEditor::list({word("Deactivate"), word("Activate")});
        return operation == 1 ? CellEditor::number(0, 100, QStringLiteral("(Level)")) : CellEditor::kept();
    }
    // Without upbFadeAlways the fade is offered only once column 5 holds one of its two entries.
    return vocabulary.upbFadeAlways || operation == 0 || operation == 1
        ? CellEditor::number(0, 15, QStringLiteral("(Fade)"))
        : CellEditor::kept();
}

// --- encoding --------------------------------------------------------------

struct Row
{
    // A reference, so the list given to encodeCommand must outlive the Row. QStringList::value
    // returns an empty string past the end, which lets a short row be read without a bounds check.
    const QStringList &texts;
    QString value(int column) const { return cellValueOf(texts.value(column)); }
    int number(int column) const { return cellNumber(texts.value(column)); }
    // A text that does not match, including an empty one, counts as false; callers turn that into
    // the byte for the opposite choice.
    bool is(int column, const char *text) const { return value(column) == word(text); }
    // The value column of the table/policy row whose item is the cell (0 without one).
    int valueIn(int column, const QString &table, int policy) const
    {
        return queryInt(QStringLiteral("select value from %1 where policy=? and item=?").arg(table),
                        QStringLiteral("value"), {policy, value(column)});
    }
    // [index] and value of that row; false without one.
    bool rowIn(int column, const QString &table, int policy, int *index, int *rowValue) const
    {
        // The table name is put into the SQL text because a bound parameter cannot stand for an
        // identifier; policy and item are bound.
        const QString sql = QStringLiteral("select [index],value from %1 where policy=? and item=?").arg(table);
        const QVariantList values = {policy, value(column)};
        // The existence test comes first because queryInt gives 0 both for a missing row and for a
        // stored 0. On failure the two outputs keep what the caller had in them.
        if (!queryExists(sql, values))
            return false;
        *index = queryInt(sql, QStringLiteral("index"), values);
        *rowValue = queryInt(sql, QStringLiteral("value"), values);
        return true;
    }
};

// High byte first: 300 becomes 1 and 44. The value has to lie between 0 and 65535 for both halves
// to fit a byte.
void setWord(int *high, int *low, int value)
{
    *high = value / 256;
    *low = value % 256;
}

// P3 (and for 37 P4) of a panel AC function from the cell at column.
void encodeAcSetting(const Row &row, int setting, int column, bool riseReduceZero, int *out)
{
    // The setting is an [index] of tbl_comp2_item policy 13. For numbers above 5 the output is
    // left alone, so the byte keeps its initial value.
    switch (setting) {
    case 0: *out = row.is(column, "On") ? 1 : 0; break;
    case 1: *out = row.valueIn(column, comp2, 3); break;
    case 2: *out = row.valueIn(column, comp2, 4); break;
    case 3: *out = row.valueIn(column, comp2, 5); break;
    case 4:
    case 5: *out = riseReduceZero ? 0 : row.number(column); break;
    default: break;
    }
}

// Fills p[0] with the function's value and the rest by the function's [index], following the
// branches of panelEditor. Bytes that a function does not use are not touched.
void encodePanel(const CommandVocabulary &vocabulary, const CommandContext &context, const Row &row, int *p)
{
    int function = 0;
    if (!row.rowIn(4, prm1, 2, &function, &p[0]))
        return;
    if (function >= 25 && function <= 38 && !context.panelAllowed)
        return;
    int index = 0;
    int value = 0;
    if (in(function, {1, 2, 3, 11, 12, 13, 20})) {
        p[1] = row.is(5, "On") ? 1 : 0;
    } else if (in(function, {4, 7, 8, 19, 23, 24})) {
        // A cell of 25°C(Temperature) loses its hint in value() and becomes 25°C, then section
        // keeps the 25. A cell without the degree sign passes through whole.
        p[1] = TextNumbers::leadingInt(row.value(5).section(QStringLiteral("\u00b0C"), 0, 0));
    } else if (function == 5 || function == 6 || function == 21) {
        p[1] = row.valueIn(5, comp2, function == 5 ? 4 : function == 6 ? 5 : 6);
    } else if (in(function, {9, 10, 14, 22})) {
        p[1] = row.number(5);
    } else if (between(function, 15, 18)) {
        p[1] = row.number(5);
        p[2] = row.is(6, "Valid") ? 1 : 0;
    } else if (between(function, 25, 33)) {
        // The setting is encoded only if the AC function was found, since its [index] says how to
        // read column 6.
        if (row.rowIn(5, comp2, 13, &index, &value)) {
            p[1] = value;
            encodeAcSetting(row, index, 6, vocabulary.riseReduceWithoutPrm3, &p[2]);
        }
    } else if (between(function, 34, 36)) {
        if (row.rowIn(5, comp2, 14, &index, &value)) {
            p[1] = value;
            // The limit is needed because encodeAcSetting would take 2 and above as fan speed,
            // mode and so on, which holds for policy 13 but not for policy 14.
            if (index <= 1)
                encodeAcSetting(row, index, 6, false, &p[2]);
        }
    } else if (function == 37) {
        p[1] = row.number(5);
        if (row.rowIn(6, comp2, 13, &index, &value)) {
            p[2] = value;
            encodeAcSetting(row, index, 7, false, &p[3]);
        }
    } else if (function == 38) {
        // Function 38 uses policy 15, where entries 0 and 1 are switch and temperature and entries
        // 2 and 3 are plain numbers, as in column 7 of panelEditor.
        p[1] = row.number(5);
        if (row.rowIn(6, comp2, 15, &index, &value)) {
            p[2] = value;
            if (index <= 1)
                encodeAcSetting(row, index, 7, false, &p[3]);
            else if (index <= 3)
                p[3] = row.number(7);
        }
    }
}

// An unknown function text leaves all four bytes at their initial values. Otherwise p[0] is the
// function's value, and its [index] selects how the remaining columns are read.
void encodeAudio(const CommandVocabulary &vocabulary, const Row &row, int *p)
{
    int function = 0;
    if (!row.rowIn(4, prm1, 3, &function, &p[0]))
        return;
    int index = 0;
    int value = 0;
    switch (function) {
    case 0:
    case 3:
        p[1] = row.valueIn(5, comp2, function == 0 ? 8 : 11);
        p[2] = row.number(6);
        break;
    case 1:
        p[1] = row.valueIn(5, comp2, 9);
        break;
    case 2:
        // p[1] is written by the lookup itself, so it is set for every play kind found; the number
        // follows only for kinds 2 and 5. With playListTimes60 a cell of 5 is stored as 300,
        // giving P3 = 1 and P4 = 44; without it P3 is simply 5.
        if (row.rowIn(5, comp2, 10, &index, &p[1]) && (index == 2 || index == 5)) {
            if (vocabulary.playListTimes60)
                setWord(&p[2], &p[3], row.number(6) * 60);
            else
                p[2] = row.number(6);
        }
        break;
    case 4:
        if (!row.rowIn(5, comp2, 12, &index, &p[1]))
            break;
        // The index variable is reused: after a successful lookup it holds the zone function from
        // column 6, no longer the kind from column 5. If the lookup fails it is still 0, so the
        // branch for kinds 1 and 2 is not entered by mistake.
        if (index == 0 && row.rowIn(6, comp3, 3, &index, &value)) {
            p[2] = value;
            if (in(index, {2, 6, 10, 14}))
                p[3] = row.valueIn(7, comp3, 4);
            else if (in(index, {3, 7, 11, 15}))
                p[3] = row.valueIn(7, comp3, 5);
        } else if (index == 1 || index == 2) {
            p[2] = row.valueIn(6, comp3, 2);
        }
        break;
    case 5:
        p[1] = row.number(5);
        setWord(&p[2], &p[3], row.number(6));
        break;
    default:
        break;
    }
}

} // namespace

// --- vocabulary ------------------------------------------------------------

CommandKind CommandVocabulary::kindOf(const QString &typeText) const
{
    // Policy 1 searches its keys by [index], the others by value, to match how kindKeys is filled.
    const QString column = policy == 1 ? QStringLiteral("index") : QStringLiteral("value");
    const int key = queryInt(QStringLiteral("select [index],value from tbl_fnt_type where policy=? and item=?"),
                             column, {policy, typeText});
    // A text that names no type reads as key 0, as the stored tables do.
    for (const KindKey &entry : kindKeys) {
        // A family can switch off a kind it has no rule for. The type byte is still written by
        // encodeCommand, but the row then encodes no parameters.
        if (entry.policy == policy && entry.key == key)
            return withoutRule.contains(entry.kind) ? CommandKind::NoRule : entry.kind;
    }
    // Reached when the type exists in the database with a key that kindKeys does not list for this
    // policy.
    return CommandKind::NoRule;
}

// The byte sent is always the value column, also under policy 1, where kindOf goes by [index].
int CommandVocabulary::typeValue(const QString &typeText) const
{
    return queryInt(QStringLiteral("select value from tbl_fnt_type where policy=? and item=?"),
                    QStringLiteral("value"), {policy, typeText});
}

namespace Vocabularies {

// The order of these definitions matters: zigbee and gatewayKey copy general, and remoteKey copies
// zigbee, so each source has to be initialised above its copy. Constants at namespace scope in
// another source file cannot rely on these being ready during their own initialisation.
const CommandVocabulary general = [] {
    CommandVocabulary v;
    v.keyModeFixesIntensity = true;
    return v;
}();

const CommandVocabulary zigbee = [] {
    CommandVocabulary v = general;
    v.audioZoneWarns = false;
    return v;
}();

const CommandVocabulary gatewayKey = [] {
    CommandVocabulary v = general;
    v.sequenceHint = "(Sequence NO.)";
    return v;
}();

const CommandVocabulary remoteKey = [] {
    CommandVocabulary v = zigbee;
    v.sequenceHint = "(Sequence NO.)";
    return v;
}();

const CommandVocabulary cbus = CommandVocabulary();

// Starts from the plain defaults and not from general, so key modes do not fix the intensity here.
const CommandVocabulary acControl = [] {
    CommandVocabulary v;
    v.upbChannelMin = 0;
    v.audioZoneWarns = false;
    v.riseReduceWithoutPrm3 = true;
    return v;
}();

// The common base of the input families; the policy selects both the type numbering and the set of
// keys in kindKeys. playListTimes60 changes the encoding and the byte mask as well as going with a
// lower limit of 0.
static CommandVocabulary inputs(int policy)
{
    CommandVocabulary v;
    v.policy = policy;
    v.universalSeconds = false;
    v.curtainMax = 255;
    v.upbChannelMin = 0;
    v.upbLevelWarns = false;
    v.audioZoneWarns = false;
    v.playListMin = 0;
    v.playListTimes60 = true;
    v.upbFadeAlways = false;
    return v;
}

const CommandVocabulary digitalInput = inputs(2);

// These three kinds stay in the numbering of policy 2 but become NoRule, so their parameter cells
// are kept and encode nothing.
const CommandVocabulary motionSensor = [] {
    CommandVocabulary v = inputs(2);
    v.withoutRule = {CommandKind::Security, CommandKind::UpbChannel, CommandKind::UpbScene};
    return v;
}();

const CommandVocabulary sensorFunction = inputs(3);

} // namespace Vocabularies

// --- editors ---------------------------------------------------------------

CellEditor CellEditor::fixed(const QString &text, int min, int max, const QString &hint)
{
    CellEditor e;
    e.form = Fixed;
    e.text = text;
    e.min = min;
    e.max = max;
    e.hint = hint;
    return e;
}

// The limits describe what the cell accepts; the encoders here read the number back without
// checking them again.
CellEditor CellEditor::number(int min, int max, const QString &hint, bool warn)
{
    CellEditor e;
    e.form = Text;
    e.min = min;
    e.max = max;
    e.hint = hint;
    e.warn = warn;
    return e;
}

CellEditor CellEditor::list(const QStringList &items, const QString &hint)
{
    CellEditor e;
    e.form = List;
    e.items = items;
    e.hint = hint;
    return e;
}

CellEditor CellEditor::slider(const QString &hint)
{
    CellEditor e;
    e.form = Slider;
    e.max = 100;
    e.hint = hint;
    return e;
}

// The text in minutes and seconds is turned back into seconds by runningSeconds.
CellEditor CellEditor::time()
{
    CellEditor e;
    e.form = Time;
    e.hint = QStringLiteral("(Running Time(mm:ss))");
    return e;
}

// Expects a column from 4 to 7. The choices must reflect the row as it stands now, because Panel,
// Audio and UpbScene read the columns to the left to decide on this one.
CellEditor parameterEditor(const CommandVocabulary &vocabulary, const CommandContext &context, CommandKind kind,
                           int column, const RowChoices &choices)
{
    using E = CellEditor;
    const E na = E::notAvailable();
    const E time = E::time();
    const E intensity = E::slider(QStringLiteral("(Intensity %)"));
    const int at = column - 4;
    // The arguments are all built before one is chosen, so lists from the database are queried
    // even when another column is asked for. A column outside 4 to 6 falls through to the last
    // argument.
    auto pick = [at](const E &a, const E &b, const E &c, const E &d) { return at == 0 ? a : at == 1 ? b : at == 2 ? c : d; };
    switch (kind) {
    case K::Invalid:
        return pick(E::number(0, 255), E::number(0, 255), na, na);
    case K::Scene:
        return pick(E::number(1, 48, "(Area NO.)"), E::number(0, 255, "(Scene NO.)"), na, na);
    case K::Sequence:
        return pick(E::number(1, 48, "(Area NO.)"), E::number(0, 99, QString::fromLatin1(vocabulary.sequenceHint)), na, na);
    case K::Universal:
        return pick(E::number(1, 255, "(Switch NO.)"), listOf(comp2, 1, switchStatus),
                    vocabulary.universalSeconds ? E::number(0, 60, "(Second)") : na, na);
    case K::SingleChannel: {
        // In key modes 3 and 5 the intensity is a fixed 0. encodeCommand does not look at the key
        // mode and takes the intensity from the cell text, so that text has to hold the 0.
        const bool fixedLevel = vocabulary.keyModeFixesIntensity && (context.keyMode == 3 || context.keyMode == 5);
        return pick(E::number(1, 240, "(Channel NO.)"),
                    fixedLevel ? E::fixed(QStringLiteral("0"), 0, 100, "(Intensity %)") : intensity, time, na);
    }
    case K::Curtain:
        return pick(E::number(1, vocabulary.curtainMax, "(Switch NO.)"), listOf(comp2, 2, switchStatus), na, na);
    case K::Sms:
        return pick(listOf(prm1, 1), E::number(1, 24, "(NO.)"), na, na);
    case K::BroadcastScene:
        // The fixed word is for display only: encodeCommand writes 255 as P1 without reading the
        // cell, and does the same for BroadcastChannel.
        return pick(E::fixed(word("All Areas")), E::number(0, 255, "(Scene NO.)"), na, na);
    case K::BroadcastChannel:
        return pick(E::fixed(word("All Channels")), intensity, time, na);
    case K::Security:
        return pick(E::number(1, 255, "(Area NO.)"), listOf(comp2, 7), na, na);
    case K::UpbChannel:
        return pick(E::number(1, 250, "(UID)"), E::number(vocabulary.upbChannelMin, 255, "(Channel NO.)"),
                    E::number(0, 100, "(Level)", vocabulary.upbLevelWarns), E::number(0, 15, "(Fade)"));
    case K::ModbusCoil:
        return pick(E::number(0, 9999, "(Address NO.)"), E::list(offOn(), switchStatus), na, na);
    case K::ModbusRegister:
        return pick(E::number(0, 9999, "(Address NO.)"), E::number(0, 65535), na, na);
    case K::DimUp:
    case K::DimDown:
        return pick(E::number(1, 255, "(Channel NO.)"), E::slider(QStringLiteral("(Percent %)")), na, na);
    case K::HsbRgb:
        return pick(E::number(1, 255, "(Channel NO.)"), E::number(0, 255, "(Level)"), E::number(0, 255, "(Hue)"),
                    E::number(0, 255, "(Time)"));
    case K::Infrared:
        return pick(E::number(1, 255, "(Group NO.)"), E::number(0, 255, "(Group Value)"),
                    listOf(comp3, 6, QStringLiteral("(Resend Times)")), na);
    case K::Reverse:
        return pick(E::number(0, 255), na, time, na);
    case K::BroadcastCurtain:
        return pick(E::number(0, 255), E::number(0, 255), na, na);
    case K::Panel:
        if (column == 4) {
            // Without panelAllowed the list stops at functions whose value is 24 or less, so the
            // gated ones cannot be picked; panelEditor covers rows that already contain one.
            return context.panelAllowed
                ? listOf(prm1, 2)
                : E::list([] {
                      QStringList items;
                      queryStringList(QStringLiteral("select item from tbl_fnt_prm1 where policy=2 and value<=24 "
                                                     "order by [index] asc"),
                                      QStringLiteral("item"), items);
                      return items;
                  }());
        }
        return panelEditor(vocabulary, context, column, choices);
    case K::Audio:
        return column == 4 ? listOf(prm1, 3) : audioEditor(vocabulary, column, choices);
    case K::UpbScene:
        return column == 4 ? E::number(1, 250, "(Scene ID)") : upbSceneEditor(vocabulary, column, choices);
    case K::NoRule:
        // The general numbering still marks the later parameters unused.
        return vocabulary.policy == 1 && column >= 6 ? na : E::kept();
    }
    return E::kept();
}

QString addressHint(CommandKind kind, int column)
{
    // The two Modbus kinds give the subnet and device columns another meaning, hence their own
    // hints. Column 2 gets the first hint and whatever else is asked for gets the second.
    if (kind != K::ModbusCoil && kind != K::ModbusRegister)
        return QString();
    return column == 2 ? QStringLiteral("(IPPort DevID)") : QStringLiteral("(Modbus DevID)");
}

// Reads columns 0 to 7 in order: number, type, subnet, device and the four parameters. Bytes that
// the kind does not use keep the initial values of CommandFields.
CommandFields encodeCommand(const CommandVocabulary &vocabulary, const CommandContext &context,
                            const QStringList &rowTexts)
{
    const Row row{rowTexts};
    CommandFields fields;
    fields.number = TextNumbers::leadingInt(rowTexts.value(0));
    const QString typeText = rowTexts.value(1);
    fields.type = vocabulary.typeValue(typeText);
    fields.subnet = row.number(2);
    fields.device = row.number(3);
    int *p = fields.p;
    const CommandKind kind = vocabulary.kindOf(typeText);
    switch (kind) {
    case K::Invalid:
    case K::Scene:
    case K::Sequence:
    case K::BroadcastCurtain:
    case K::DimUp:
    case K::DimDown:
        p[0] = row.number(4);
        p[1] = row.number(5);
        break;
    case K::Universal:
        p[0] = row.number(4);
        p[1] = row.valueIn(5, comp2, 1);
        // The cell is skipped for families without seconds, whose editor shows it as not
        // available.
        if (vocabulary.universalSeconds)
            p[2] = row.number(6);
        break;
    case K::SingleChannel:
    case K::BroadcastChannel:
        p[0] = kind == K::BroadcastChannel ? 255 : row.number(4);
        p[1] = row.number(5);
        // The running time is one 16-bit number of seconds over P3 and P4: 10:00 is 600, stored as
        // 2 and 88. Column 7 is therefore not read.
        setWord(&p[2], &p[3], runningSeconds(rowTexts.value(6)));
        break;
    case K::Reverse:
        p[0] = row.number(4);
        // P2 is skipped because column 5 is not available for this kind.
        setWord(&p[2], &p[3], runningSeconds(rowTexts.value(6)));
        break;
    case K::Curtain:
        p[0] = row.number(4);
        p[1] = row.valueIn(5, comp2, 2);
        break;
    case K::Sms:
        p[0] = row.valueIn(4, prm1, 1);
        p[1] = row.number(5);
        break;
    case K::Panel:
        encodePanel(vocabulary, context, row, p);
        break;
    case K::BroadcastScene:
        p[0] = 255;
        p[1] = row.number(5);
        break;
    case K::Security:
        p[0] = row.number(4);
        p[1] = row.valueIn(5, comp2, 7);
        break;
    case K::Audio:
        encodeAudio(vocabulary, row, p);
        break;
    case K::UpbChannel:
    case K::HsbRgb:
        for (int i = 0; i < 4; ++i)
            p[i] = row.number(4 + i);
        break;
    case K::UpbScene: {
        // Both tests have a default side: a text other than Scene is taken as Go To Level, and
        // with Scene a text other than Deactivate is taken as Activate.
        const bool scene = row.is(5, "Scene");
        p[0] = row.number(4);
        p[1] = scene ? 0 : 1;
        p[2] = scene ? (row.is(6, "Deactivate") ? 0 : 1) : row.number(6);
        p[3] = row.number(7);
        break;
    }
    case K::ModbusCoil:
        // The address runs up to 9999 and needs two bytes, so P1 and P2 both come from column 4
        // and the value in column 5 moves on to P3.
        setWord(&p[0], &p[1], row.number(4));
        p[2] = row.is(5, "On") ? 1 : 0;
        break;
    case K::ModbusRegister:
        setWord(&p[0], &p[1], row.number(4));
        setWord(&p[2], &p[3], row.number(5));
        break;
    case K::Infrared:
        p[0] = row.number(4);
        p[1] = row.number(5);
        // The table value is multiplied by 60 before it is split, so a value of 5 gives 300,
        // stored as 1 and 44.
        setWord(&p[2], &p[3], row.valueIn(6, comp3, 6) * 60);
        break;
    case K::NoRule:
        break;
    }
    return fields;
}

// Returns a mask in which bit 0 stands for P1 and bit 3 for P4, and 0 for a column that owns no
// byte. It has to follow the layout of encodeCommand: a ModbusRegister row gives 0b0011 for column
// 4 and 0b1100 for column 5.
int parameterBytes(const CommandVocabulary &vocabulary, CommandKind kind, int column, const QStringList &rowTexts)
{
    if (column < 4 || column > 7)
        return 0;
    const int own = 1 << (column - 4);
    constexpr int p1p2 = 0b0011;
    constexpr int p3 = 0b0100;
    constexpr int p3p4 = 0b1100;
    switch (kind) {
    case K::SingleChannel:
    case K::BroadcastChannel:
    case K::Reverse:
    case K::Infrared:
        // The running time (or the resend times) in seconds, high byte first.
        return column == 6 ? p3p4 : column == 7 ? 0 : own;
    case K::ModbusCoil:
        return column == 4 ? p1p2 : column == 5 ? p3 : 0;
    case K::ModbusRegister:
        return column == 4 ? p1p2 : column == 5 ? p3p4 : 0;
    case K::Audio: {
        // Audio is the one kind whose layout depends on the row itself, so the function in column
        // 4 has to be looked up before column 6 can be answered.
        const int function = referenceIndex(prm1, 3, cellValueOf(rowTexts.value(4)));
        if (column == 6 && (function == 5 || (function == 2 && vocabulary.playListTimes60)))
            return p3p4;
        return own;
    }
    default:
        return own;
    }
}

// --- helpers ---------------------------------------------------------------

QStringList referenceItems(const QString &table, int policy)
{
    QStringList items;
    queryStringList(QStringLiteral("select item from %1 where policy=? order by [index] asc").arg(table),
                    QStringLiteral("item"), items, {policy});
    return items;
}

// An item that is not found gives 0, the same as the first entry, so an empty cell makes the
// editors offer what entry 0 would. The encoders use Row::rowIn where that difference matters.
int referenceIndex(const QString &table, int policy, const QString &item)
{
    return queryInt(QStringLiteral("select [index] from %1 where policy=? and item=?").arg(table),
                    QStringLiteral("index"), {policy, item});
}

// Strips the hint that follows a value: 12(Area NO.) becomes 12. The cut is at the first opening
// parenthesis, so an item whose own name contains a pair of them would be shortened and no longer
// match its table row.
QString cellValueOf(const QString &text)
{
    if (text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')')))
        return text.left(text.indexOf(QLatin1Char('(')));
    return text;
}

int cellNumber(const QString &text)
{
    return TextNumbers::leadingInt(cellValueOf(text));
}

// The hint has to go first because it contains parentheses and a colon of its own. For
// 02:30(Running Time(mm:ss)) the scan sees 02:30 and the result is 2 * 60 + 30 = 150.
int runningSeconds(const QString &text)
{
    int values[2] = {0, 0};
    TextNumbers::scanIntegers(cellValueOf(text), {QString(), QStringLiteral(":"), QString()}, values, 2);
    return values[0] * 60 + values[1];
}
