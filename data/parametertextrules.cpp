#include "parametertextrules.h"

#include "queryhelpers.h"

#include <QVector>

namespace ParameterTexts {

namespace {

const char *const NotAvailable = "N/A";

// A function code with the rule for the value that goes with it.
struct FunctionRule
{
    int function;
    TextRule rule;
};
using FunctionRules = QVector<FunctionRule>;

// What an AC function code does with its value (panel AC rows).
const FunctionRules &acFunctionRules()
{
    static const FunctionRules rules = {
        {3, onOff(Source::P1, "(Switch Status)")},
        {4, item(Source::P1, "tbl_comp2_item", 3, "(Temperature)")},
        {5, item(Source::P1, "tbl_comp2_item", 4, "(FAN Speed)")},
        {6, item(Source::P1, "tbl_comp2_item", 5, "(Mode)")},
        {9, number(Source::P1, "%d")},
        {10, number(Source::P1, "%d")},
    };
    return rules;
}

// The heating functions of the "Panel Heat" rows.
const FunctionRules &panelHeatFunctionRules()
{
    static const FunctionRules rules = {
        {20, onOff(Source::P1, "(Switch Status)")},
        {24, item(Source::P1, "tbl_comp2_item", 3, "(Temperature)")},
    };
    return rules;
}

// The floor-heating functions of the "Panel FH x" row.
const FunctionRules &floorHeatFunctionRules()
{
    static const FunctionRules rules = {
        {3, onOff(Source::P1, "(Switch Status)")},
        {4, item(Source::P1, "tbl_comp2_item", 3, "(Temperature)")},
        {9, number(Source::P1, "%d")},
        {10, number(Source::P1, "%d")},
    };
    return rules;
}

// Applies the rule of function to value; a function without a rule leaves
// the text as it was.
void applyFunctionRule(const FunctionRules &rules, int function, int value, QString *out)
{
    for (const FunctionRule &rule : rules) {
        if (rule.function == function) {
            applyRule(rule.rule, value, out);
            return;
        }
    }
}

// Panel-control functions, by the index of the function's tbl_fnt_prm1 row.
// p3 comes from p3Rule, or from p3Functions (function p2, value p3); p4 from
// p4Functions (function p3, value p4) when p3Rule found its row.
struct PanelFunction
{
    QVector<int> indexes;
    TextRule p2;
    TextRule p3;
    const FunctionRules *p3Functions;
    const FunctionRules *p4Functions;
};

const QVector<PanelFunction> &panelFunctions()
{
    static const QVector<PanelFunction> functions = {
        {{1, 2, 3, 11, 12, 13, 20}, onOff(Source::P2, "(Switch Status)"), keep(), nullptr, nullptr},
        {{4, 7, 8, 19, 23, 24}, number(Source::P2, "%d°C(Temperature)"), keep(), nullptr, nullptr},
        {{5}, item(Source::P2, "tbl_comp2_item", 4, "(FAN Speed)"), keep(), nullptr, nullptr},
        {{6}, item(Source::P2, "tbl_comp2_item", 5, "(Mode)"), keep(), nullptr, nullptr},
        {{9, 10, 22}, number(Source::P2, "%d"), keep(), nullptr, nullptr},
        {{14}, number(Source::P2, "%d(Intensity %%)"), keep(), nullptr, nullptr},
        {{15, 16, 17, 18}, number(Source::P2, "%d"), choice(Source::P3, "Valid", "Invalid", ""), nullptr, nullptr},
        {{21}, item(Source::P2, "tbl_comp2_item", 6), keep(), nullptr, nullptr},
        {{25, 26, 27, 28, 29, 30, 31, 32, 33}, item(Source::P2, "tbl_comp2_item", 13), keep(), &acFunctionRules(),
         nullptr},
        {{34, 35, 36}, item(Source::P2, "tbl_comp2_item", 14), keep(), &panelHeatFunctionRules(), nullptr},
        {{37}, number(Source::P2, "%d(AC NO.)"), item(Source::P3, "tbl_comp2_item", 13), nullptr,
         &acFunctionRules()},
        {{38}, number(Source::P2, "%d(FH NO.)"), item(Source::P3, "tbl_comp2_item", 15), nullptr,
         &floorHeatFunctionRules()},
    };
    return functions;
}

void set(QString *out, const char *text)
{
    if (out)
        *out = QString::fromUtf8(text);
}

// The index of the tbl_fnt_prm1 row of policy and value; false without a row.
bool functionIndex(int policy, int value, int *index)
{
    const QString sql = QStringLiteral("select [index] from tbl_fnt_prm1 where policy=? and value=?");
    const QVariantList values = {policy, value};
    if (!queryExists(sql, values))
        return false;
    *index = queryInt(sql, QStringLiteral("index"), values);
    return true;
}

void panelControlTexts(const Params &params, const Texts &texts)
{
    int function = 0;
    if (!functionIndex(2, params.p1, &function))
        return;
    for (const PanelFunction &entry : panelFunctions()) {
        if (!entry.indexes.contains(function))
            continue;
        applyRule(entry.p2, params.value(entry.p2.source), texts.column[1]);
        if (entry.p3Functions)
            applyFunctionRule(*entry.p3Functions, params.p2, params.p3, texts.column[2]);
        if (entry.p3.form != Form::Keep && (texts.column[2] || texts.column[3])) {
            // p4 depends on whether p3 names a function, also when p3 is not wanted.
            QString p3Text = texts.column[2] ? *texts.column[2] : QString();
            const bool found = applyRule(entry.p3, params.value(entry.p3.source), &p3Text);
            if (texts.column[2])
                *texts.column[2] = p3Text;
            if (found && entry.p4Functions)
                applyFunctionRule(*entry.p4Functions, params.p3, params.p4, texts.column[3]);
        }
        return;
    }
    // "Invalid" and any function without a rule.
    set(texts.column[1], NotAvailable);
}

// Audio-player functions, by function index (value less 1).
void audioPlayerTexts(int function, const Params &params, Numbering numbering, const Texts &texts)
{
    QString *p2Text = texts.column[1];
    QString *p3Text = texts.column[2];
    QString *p4Text = texts.column[3];
    const int p3p4 = params.value(Source::P3P4);
    switch (function) {
    case 0: // Source Control
        applyRule(item(Source::P2, "tbl_comp2_item", 8), params.p2, p2Text);
        applyRule(number(Source::P3, "%d(ZONE NO.)"), params.p3, p3Text);
        break;
    case 1: // Play Mode
        applyRule(item(Source::P2, "tbl_comp2_item", 9), params.p2, p2Text);
        break;
    case 2: // Play List/Radio Channel
        applyRule(item(Source::P2, "tbl_comp2_item", 10), params.p2, p2Text);
        if (params.p2 == 3 || params.p2 == 6) {
            // The other numberings keep the list or channel number times 60 in p3:p4.
            const int listNumber = numbering == Numbering::General ? params.p3 : p3p4 / 60;
            applyRule(number(Source::P3, "%d"), listNumber, p3Text);
        }
        break;
    case 3: // Play Control
        applyRule(item(Source::P2, "tbl_comp2_item", 11), params.p2, p2Text);
        applyRule(number(Source::P3, "%d(ZONE NO.)"), params.p3, p3Text);
        break;
    case 4: // Volume Control
        applyRule(item(Source::P2, "tbl_comp2_item", 12), params.p2, p2Text);
        if (params.p2 == 1) {
            applyRule(item(Source::P3, "tbl_comp3_item", 3), params.p3, p3Text);
            switch (params.p3) {
            case 3: case 13: case 23: case 33: // zone volume value
                applyRule(item(Source::P4, "tbl_comp3_item", 4), params.p4, p4Text);
                break;
            case 4: case 14: case 24: case 34: // zone mute
                applyRule(item(Source::P4, "tbl_comp3_item", 5), params.p4, p4Text);
                break;
            default:
                break;
            }
        } else if (numbering == Numbering::General) {
            if (params.p3 == 1)
                set(p3Text, "Reduce VOL");
            else if (params.p3 == 2)
                set(p3Text, "Raise VOL");
        } else {
            applyRule(item(Source::P3, "tbl_comp3_item", 2), params.p3, p3Text);
        }
        break;
    case 5: // Play Specify Song
        applyRule(number(Source::P2, "%d"), params.p2, p2Text);
        applyRule(number(Source::P3P4, "%d"), p3p4, p3Text);
        break;
    default:
        break;
    }
}

void upbSceneTexts(const Params &params, const Texts &texts)
{
    switch (params.p2) {
    case 0:
        set(texts.column[1], "Scene");
        if (params.p3 == 0)
            set(texts.column[2], "Deactivate");
        else if (params.p3 == 1)
            set(texts.column[2], "Activate");
        applyRule(number(Source::P4, "%d(Fade)"), params.p4, texts.column[3]);
        break;
    case 1:
        set(texts.column[1], "Go To Level");
        applyRule(number(Source::P3, "%d(Level)"), params.p3, texts.column[2]);
        applyRule(number(Source::P4, "%d(Fade)"), params.p4, texts.column[3]);
        break;
    default:
        break;
    }
}

} // namespace

int Params::value(Source source) const
{
    switch (source) {
    case Source::P1: return p1;
    case Source::P2: return p2;
    case Source::P3: return p3;
    case Source::P4: return p4;
    case Source::P1P2: return p1 * 256 + p2;
    case Source::P3P4: return p3 * 256 + p4;
    case Source::P3P4Div60: return (p3 * 256 + p4) / 60;
    }
    return 0;
}

bool lookupItem(const char *table, int policy, int value, QString *out)
{
    // The table name is one of the program's own; the values are bound.
    const QString sql = QStringLiteral("select item from %1 where policy=? and value=?").arg(QLatin1String(table));
    const QVariantList values = {policy, value};
    if (!queryExists(sql, values))
        return false;
    QString text;
    queryString(sql, QStringLiteral("item"), text, values);
    if (out)
        *out = text;
    return true;
}

bool applyRule(const TextRule &rule, int value, QString *out)
{
    if (!out)
        return false;
    const QString suffix = QString::fromUtf8(rule.text);
    switch (rule.form) {
    case Form::Keep:
        return false;
    case Form::Number:
        *out = QString::asprintf(rule.text, value);
        return true;
    case Form::Choice:
        if (rule.onValue >= 0 && value != 0 && value != rule.onValue)
            *out = QString::number(value) + suffix;
        else
            *out = QString::fromUtf8(value != 0 ? rule.onWord : rule.offWord) + suffix;
        return true;
    case Form::Item: {
        QString name;
        if (!lookupItem(rule.table, rule.policy, value, &name))
            return false;
        *out = name + suffix;
        return true;
    }
    case Form::Fixed:
        *out = suffix;
        return true;
    case Form::RunningTime:
        *out = QString::asprintf("%d:%d(Running Time(mm:ss))", value / 60, value % 60);
        return true;
    }
    return false;
}

void applyKindRule(const KindRule &rule, const Params &params, Numbering numbering, Texts texts)
{
    for (int column = 0; column < 4; ++column) {
        const TextRule &columnRule = rule.column[column];
        applyRule(columnRule, params.value(columnRule.source), texts.column[column]);
    }
    if (!texts.column[1] && !texts.column[2] && !texts.column[3])
        return; // the special rules write only p2..p4
    switch (rule.special) {
    case Special::PanelControl:
        panelControlTexts(params, texts);
        break;
    case Special::AudioPlayer: {
        int function = params.p1 - 1;
        // The general numbering takes the function from the p1 row, the
        // others from p1 itself.
        if (numbering == Numbering::General && !functionIndex(3, params.p1, &function))
            break;
        audioPlayerTexts(function, params, numbering, texts);
        break;
    }
    case Special::UpbScene:
        upbSceneTexts(params, texts);
        break;
    case Special::ModbusTarget:
    case Special::None:
        break;
    }
}

} // namespace ParameterTexts
