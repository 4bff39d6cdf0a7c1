#pragma once

// The vocabulary in which the parameter texts of every command numbering are
// written down as tables: each parameter column of a command kind is one
// TextRule; kinds whose later columns depend on a looked-up function name a
// Special. Used only by the parameter-text code.

#include <QString>
#include <QtGlobal>

namespace ParameterTexts {

enum class Form
{
    Keep,        // the text is not touched
    Number,      // text is a printf format for the value
    Choice,      // onWord when the value is not 0 (or is onValue), else offWord; then text
    Item,        // item of table/policy/value, then text; only when the row exists
    Fixed,       // text itself
    RunningTime, // "m:s(Running Time(mm:ss))" of the value in seconds
};

// Which bytes make the value of a rule.
enum class Source { P1, P2, P3, P4, P1P2, P3P4, P3P4Div60 };

struct TextRule
{
    Form form = Form::Keep;
    Source source = Source::P1;
    const char *text = "";
    const char *table = nullptr;
    int policy = 0;
    const char *onWord = nullptr;
    const char *offWord = nullptr;
    // A choice of two codes: any other value is said as read, then text.
    int onValue = -1;
};

constexpr TextRule keep() { return TextRule{}; }
constexpr TextRule number(Source source, const char *format)
{
    return TextRule{Form::Number, source, format, nullptr, 0, nullptr, nullptr};
}
constexpr TextRule choice(Source source, const char *onWord, const char *offWord, const char *suffix)
{
    return TextRule{Form::Choice, source, suffix, nullptr, 0, onWord, offWord};
}
constexpr TextRule onOff(Source source, const char *suffix) { return choice(source, "On", "Off", suffix); }
// Off is 0 and On is onValue; a code neither names is said as read.
constexpr TextRule onOffCodes(Source source, int onValue, const char *suffix)
{
    return TextRule{Form::Choice, source, suffix, nullptr, 0, "On", "Off", onValue};
}
constexpr TextRule item(Source source, const char *table, int policy, const char *suffix = "")
{
    return TextRule{Form::Item, source, suffix, table, policy, nullptr, nullptr};
}
constexpr TextRule fixed(const char *text) { return TextRule{Form::Fixed, Source::P1, text, nullptr, 0, nullptr, nullptr}; }
constexpr TextRule runningTime(Source source)
{
    return TextRule{Form::RunningTime, source, "", nullptr, 0, nullptr, nullptr};
}

// Later columns that follow from a function code rather than from the kind.
enum class Special
{
    None,
    PanelControl,  // p2..p4 by the panel function of p1
    AudioPlayer,   // p2..p4 by the audio function of p1
    UpbScene,      // p2..p4 by the UPB scene operation in p2
    ModbusTarget,  // the subnet and device texts name the Modbus addressing
};

struct KindRule
{
    int kind;
    TextRule column[4];
    Special special = Special::None;
};

struct Params
{
    quint8 p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    int value(Source source) const;
};

// The texts a rule set may write; a null entry is not wanted by the caller.
struct Texts
{
    QString *column[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Writes the rule's text for value into out (when out is set); true when the
// rule produced a text (for Item: when the row exists).
bool applyRule(const TextRule &rule, int value, QString *out);

// The item of the row of table with policy and value; false without a row.
bool lookupItem(const char *table, int policy, int value, QString *out);

// The numberings differ in how the audio functions keep two of their values.
enum class Numbering { General, InputsAndSensors };

// The kind's columns and its special rule, for the wanted texts only.
void applyKindRule(const KindRule &rule, const Params &params, Numbering numbering, Texts texts);

// The rule of kind in rules, null when the kind has none.
template<int N>
const KindRule *findKind(const KindRule (&rules)[N], int kind)
{
    for (const KindRule &rule : rules) {
        if (rule.kind == kind)
            return &rule;
    }
    return nullptr;
}

} // namespace ParameterTexts
