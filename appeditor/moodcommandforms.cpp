/*
 * Translates a mood command between its stored form, a type and four parameter bytes, and the
 * texts of four editor rows. formsFor() describes the rows of a type; a later row may depend on
 * what an earlier one selects, so decodeAs() and encode() go from row 0 to row 3 and rebuild the
 * forms with the choices gathered so far. shownValue() and pack() are the two directions for one
 * row, and choiceOf() yields what later rows depend on. Types and list entries are queried from
 * reference tables, and a type's index is a different number from the command value that gets
 * stored.
 */
#include "moodcommandforms.h"

#include "queryhelpers.h"

#include <QCoreApplication>

namespace MoodCommandForms {
namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("MoodCommandForms", source);
}

// Text that is not a number becomes 0 instead of being dropped, so the entries keep their
// positions beside the other columns of the same rows.
QVector<int> intColumn(const QString &sql, const QString &column)
{
    QStringList texts;
    queryIntTextList(sql, column, texts);
    QVector<int> numbers;
    numbers.reserve(texts.size());
    for (const QString &number : qAsConst(texts))
        numbers.append(number.toInt());
    return numbers;
}

// bound travels with the form as the cap for whoever edits the value; pack() does not check it. A
// null hint gives an empty one.
MoodParamForm number(const char *hint, int bound, int byte)
{
    MoodParamForm form;
    form.kind = MoodParamForm::Number;
    form.hint = hint ? text(hint) : QString();
    form.bound = bound;
    form.byte = byte;
    return form;
}

// Covers two parameter bytes, byte and byte + 1, high part first: 999 is 3 and 231.
MoodParamForm pair(const char *hint, int bound, int byte)
{
    MoodParamForm form = number(hint, bound, byte);
    form.kind = MoodParamForm::Pair;
    return form;
}

// The seconds take two bytes in the same way as a pair, so byte may be 2 at most.
MoodParamForm time(int byte)
{
    MoodParamForm form;
    form.kind = MoodParamForm::Time;
    form.hint = text("(Running Time(mm:ss))");
    form.byte = byte;
    return form;
}

MoodParamForm slider(int byte)
{
    MoodParamForm form;
    form.kind = MoodParamForm::Slider;
    form.byte = byte;
    return form;
}

// A list of one policy of a reference table, in [index] order.
MoodParamForm list(const char *table, int policy, const char *hint, int byte)
{
    // Entry i of the three lists is one table row: items is what the user sees, values the byte
    // that is stored, indexes the number on which later rows depend.
    MoodParamForm form;
    form.kind = MoodParamForm::List;
    form.hint = hint ? text(hint) : QString();
    form.byte = byte;
    // All three queries share the condition and the order, which is what lines their results up.
    // The brackets are needed because index is an SQL keyword.
    const QString from = QStringLiteral(" from %1 where policy=%2 order by [index] asc").arg(QLatin1String(table)).arg(policy);
    queryStringList(QStringLiteral("select item") + from, QStringLiteral("item"), form.items);
    form.values = intColumn(QStringLiteral("select value") + from, QStringLiteral("value"));
    form.indexes = intColumn(QStringLiteral("select [index]") + from, QStringLiteral("index"));
    // The three reads come from one table; a short column would misplace values.
    const int rows = qMin(form.items.size(), qMin(form.values.size(), form.indexes.size()));
    form.items = form.items.mid(0, rows);
    form.values.resize(rows);
    form.indexes.resize(rows);
    return form;
}

MoodParamForm twoChoice(const char *first, const char *second, const char *hint, int byte)
{
    // The position is the stored value: 0 for the first text, 1 for the second. values and indexes
    // are not filled, as they serve List forms only.
    MoodParamForm form;
    form.kind = MoodParamForm::TwoChoice;
    form.items = QStringList{text(first), text(second)};
    form.hint = hint ? text(hint) : QString();
    form.byte = byte;
    return form;
}

MoodParamForm fixed(const char *shown, int byte)
{
    MoodParamForm form;
    form.kind = MoodParamForm::Fixed;
    form.items = QStringList{text(shown)};
    form.byte = byte;
    return form;
}

MoodParamForm operationList(int policy, int byte)
{
    MoodParamForm form = list("tbl_comp2_item", policy, nullptr, byte);
    // An unknown operation makes pack() return false, so encode() does not write an operand for
    // it.
    form.stopsWhenUnmatched = true;
    return form;
}

MoodParamForm switchStatus(int byte)
{
    return twoChoice(QT_TRANSLATE_NOOP("MoodCommandForms", "Off"), QT_TRANSLATE_NOOP("MoodCommandForms", "On"),
                     QT_TRANSLATE_NOOP("MoodCommandForms", "(Switch Status)"), byte);
}

MoodParamForm temperatureList(int byte)
{
    return list("tbl_comp2_item", 3, QT_TRANSLATE_NOOP("MoodCommandForms", "(Temperature)"), byte);
}

// What an AC, heat or floor-heat operation (policy 13, 14 or 15) sets.
MoodParamForm operationForm(int policy, int operation, int byte)
{
    // Operations 0 and 1 mean the same under all three policies; from 2 on the number has to be
    // read together with the policy.
    if (operation == 0)
        return switchStatus(byte);
    if (operation == 1)
        return temperatureList(byte);
    if (policy == 13) {
        if (operation == 2)
            return list("tbl_comp2_item", 4, QT_TRANSLATE_NOOP("MoodCommandForms", "(FAN Speed)"), byte);
        if (operation == 3)
            return list("tbl_comp2_item", 5, QT_TRANSLATE_NOOP("MoodCommandForms", "(Mode)"), byte);
        if (operation == 4 || operation == 5)
            return number(nullptr, 255, byte);
    }
    if (policy == 15 && (operation == 2 || operation == 3))
        return number(nullptr, 255, byte);
    // Operations without an operand land here, such as 2 under policy 14. The default form does
    // not carry byte.
    return MoodParamForm();
}

void panelForms(QVector<MoodParamForm> &f, int function, int second, int third)
{
    // function is the [index] of the entry chosen in row 0, not its stored value; second and third
    // are the choices of rows 1 and 2. f[0] is already set by formsFor() and is left alone.
    switch (function) {
    case 0:
        f[1].captionHidden = true;
        break;
    case 1: case 2: case 3: case 11: case 12: case 13: case 20:
        f[1] = switchStatus(1);
        break;
    case 4: case 7: case 8: case 19: case 23: case 24:
        f[1] = number(QT_TRANSLATE_NOOP("MoodCommandForms", "°C(Temperature)"), 255, 1);
        break;
    case 5:
        f[1] = list("tbl_comp2_item", 4, QT_TRANSLATE_NOOP("MoodCommandForms", "(FAN Speed)"), 1);
        break;
    case 6:
        f[1] = list("tbl_comp2_item", 5, QT_TRANSLATE_NOOP("MoodCommandForms", "(Mode)"), 1);
        break;
    case 9: case 10:
        f[1] = number(nullptr, 5, 1);
        break;
    case 14:
        f[1] = slider(1);
        break;
    case 15: case 16: case 17: case 18:
        f[1] = number(nullptr, 255, 1);
        f[2] = twoChoice(QT_TRANSLATE_NOOP("MoodCommandForms", "Invalid"), QT_TRANSLATE_NOOP("MoodCommandForms", "Valid"),
                         nullptr, 2);
        break;
    case 21:
        f[1] = list("tbl_comp2_item", 6, nullptr, 1);
        break;
    case 22:
        f[1] = number(nullptr, 30, 1);
        break;
    // Row 1 takes a unit number, which moves the operation to row 2 and its operand to row 3;
    // hence third, not second, selects the operand form.
    case 37:
        f[1] = number(QT_TRANSLATE_NOOP("MoodCommandForms", "(AC NO.)"), 255, 1);
        f[2] = operationList(13, 2);
        f[3] = operationForm(13, third, 3);
        break;
    case 38:
        f[1] = number(QT_TRANSLATE_NOOP("MoodCommandForms", "(FH NO.)"), 255, 1);
        f[2] = operationList(15, 2);
        f[3] = operationForm(15, third, 3);
        break;
    default:
        // Without a unit number the operation is in row 1, so second selects its operand in row 2.
        if (function >= 25 && function <= 33) {
            f[1] = operationList(13, 1);
            f[2] = operationForm(13, second, 2);
        } else if (function >= 34 && function <= 36) {
            f[1] = operationList(14, 1);
            f[2] = operationForm(14, second, 2);
        }
        break;
    }
}

void audioForms(QVector<MoodParamForm> &f, int function, int second, int third)
{
    const char *zone = QT_TRANSLATE_NOOP("MoodCommandForms", "(ZONE NO.)");
    switch (function) {
    case 0:
        f[1] = list("tbl_comp2_item", 8, nullptr, 1);
        f[2] = number(zone, 255, 2);
        break;
    case 1:
        f[1] = list("tbl_comp2_item", 9, nullptr, 1);
        break;
    case 2:
        f[1] = list("tbl_comp2_item", 10, nullptr, 1);
        if (second == 2 || second == 5)
            f[2] = number(nullptr, 255, 2);
        break;
    case 3:
        f[1] = list("tbl_comp2_item", 11, nullptr, 1);
        f[2] = number(zone, 255, 2);
        break;
    case 4:
        f[1] = list("tbl_comp2_item", 12, nullptr, 1);
        if (second == 0) {
            f[2] = list("tbl_comp3_item", 3, nullptr, 2);
            // The choice counts in groups of four, and the place within the group decides about
            // row 3: choices 2 and 6 get policy 4, choices 3 and 7 policy 5, the rest no list.
            if (third % 4 == 2)
                f[3] = list("tbl_comp3_item", 4, nullptr, 3);
            else if (third % 4 == 3)
                f[3] = list("tbl_comp3_item", 5, nullptr, 3);
        } else if (second == 1 || second == 2) {
            f[2] = list("tbl_comp3_item", 2, nullptr, 2);
        }
        break;
    case 5:
        f[1] = number(nullptr, 255, 1);
        f[2] = pair(nullptr, 999, 2);
        break;
    default:
        break;
    }
}

int rowByte(const MoodCommandRow &row, int byte)
{
    // Positions outside the four bytes read as 0. shownValue() relies on it: for a form at byte 3
    // it also asks for byte 4.
    return byte >= 0 && byte < 4 ? row.prm[byte] : 0;
}

void setByte(MoodCommandRow &row, int byte, int value)
{
    // Just the low eight bits are kept, which lets pack() pass a whole number for its low byte:
    // 999 stores 231. By the same masking 300 in a Number form becomes 44.
    if (byte >= 0 && byte < 4)
        row.prm[byte] = quint8(value & 0xFF);
}

} // namespace

QVector<MoodCommandType> types()
{
    const QString from = QStringLiteral(" from tbl_fnt_type where policy=1 order by [index] asc");
    QStringList items;
    queryStringList(QStringLiteral("select item") + from, QStringLiteral("item"), items);
    const QVector<int> indexes = intColumn(QStringLiteral("select [index]") + from, QStringLiteral("index"));
    const QVector<int> flags = intColumn(QStringLiteral("select flag") + from, QStringLiteral("flag"));
    const QVector<int> values = intColumn(QStringLiteral("select value") + from, QStringLiteral("value"));
    QVector<MoodCommandType> rows;
    // The shortest column decides, so a row is built only when all four of its fields were read.
    const int count = qMin(qMin(items.size(), indexes.size()), qMin(flags.size(), values.size()));
    for (int i = 0; i < count; ++i)
        rows.append({indexes[i], flags[i], values[i], items[i]});
    return rows;
}

QStringList typeListItems()
{
    QStringList items;
    for (const MoodCommandType &type : types()) {
        // Commands 117 and 118 are kept out of the list to choose from; typeIndexOfCommand()
        // reports them as unknown too.
        if (type.value != 117 && type.value != 118)
            items.append(type.item);
    }
    return items;
}

int typeIndexOf(const QString &item)
{
    for (const MoodCommandType &type : types()) {
        if (type.item == item)
            return type.index;
    }
    return 0;
}

int typeIndexOfCommand(const MoodCommandRow &row)
{
    // Types can share the values 85 and 89 and differ in flag: command 85 with first byte 255 is
    // looked up under flag 1, with first byte 12 under flag 0. 255 is what pack() writes for a
    // Fixed form.
    const int flag = (row.commandType == 85 || row.commandType == 89) && row.prm[0] == 255 ? 1 : 0;
    for (const MoodCommandType &type : types()) {
        if (type.value == row.commandType && type.flag == flag)
            return type.value == 117 || type.value == 118 ? UnknownType : type.index;
    }
    return UnknownType;
}

QString typeItem(int typeIndex)
{
    for (const MoodCommandType &type : types()) {
        if (type.index == typeIndex)
            return type.item;
    }
    return QString();
}

int typeValue(int typeIndex)
{
    for (const MoodCommandType &type : types()) {
        if (type.index == typeIndex)
            return type.value;
    }
    return 0;
}

namespace {

// A parameter form as data: how it is built, its hint (or what a fixed form
// shows), a number's cap or a list's policy, the first byte it writes, and a
// list's reference table.
struct FormSpec
{
    enum Build { None, Number, Pair, Time, Slider, List, Fixed, SwitchStatus };
    Build build = None;
    const char *text = nullptr;
    int bound = 0;
    int byte = 0;
    const char *table = "tbl_comp2_item";
};

MoodParamForm formOf(const FormSpec &spec)
{
    switch (spec.build) {
    case FormSpec::Number: return number(spec.text, spec.bound, spec.byte);
    case FormSpec::Pair: return pair(spec.text, spec.bound, spec.byte);
    case FormSpec::Time: return time(spec.byte);
    case FormSpec::Slider: return slider(spec.byte);
    case FormSpec::List: return list(spec.table, spec.bound, spec.text, spec.byte);
    case FormSpec::Fixed: return fixed(spec.text, spec.byte);
    case FormSpec::SwitchStatus: return switchStatus(spec.byte);
    case FormSpec::None: break;
    }
    return MoodParamForm();
}

const char *const area = QT_TRANSLATE_NOOP("MoodCommandForms", "(Area NO.)");
const char *const scene = QT_TRANSLATE_NOOP("MoodCommandForms", "(Scene NO.)");
const char *const channel = QT_TRANSLATE_NOOP("MoodCommandForms", "(Channel NO.)");
const char *const level = QT_TRANSLATE_NOOP("MoodCommandForms", "(Level)");
const char *const fade = QT_TRANSLATE_NOOP("MoodCommandForms", "(Fade)");
const char *const status = QT_TRANSLATE_NOOP("MoodCommandForms", "(Switch Status)");
const char *const address = QT_TRANSLATE_NOOP("MoodCommandForms", "(Address NO.)");
const char *const switchNo = QT_TRANSLATE_NOOP("MoodCommandForms", "(Switch NO.)");
const char *const functions = "tbl_fnt_prm1";

// The forms of the command types whose forms do not depend on what is chosen.
struct TypeForms
{
    int typeIndex;
    // Rows left out of an initialiser are FormSpec::None and keep the default form.
    FormSpec forms[4];
};
// Row and byte need not agree: type 14 has a pair in row 0 on bytes 0 and 1, so row 1 starts at
// byte 2. When adding an entry, no two of its forms may cover the same byte. Types 7, 11 and 13
// are absent because their rows depend on choices.
const TypeForms fixedTypeForms[] = {
    {0, {{FormSpec::Number, nullptr, 255, 0}, {FormSpec::Number, nullptr, 255, 1}}},
    {1, {{FormSpec::Number, area, 48, 0}, {FormSpec::Number, scene, 255, 1}}},
    {2,
     {{FormSpec::Number, area, 48, 0},
      {FormSpec::Number, QT_TRANSLATE_NOOP("MoodCommandForms", "(Sequene NO.)"), 99, 1}}},
    {3,
     {{FormSpec::Number, switchNo, 255, 0},
      {FormSpec::List, status, 1, 1},
      {FormSpec::Number, QT_TRANSLATE_NOOP("MoodCommandForms", "(Second)"), 60, 2}}},
    {4, {{FormSpec::Number, channel, 240, 0}, {FormSpec::Slider, nullptr, 0, 1}, {FormSpec::Time, nullptr, 0, 2}}},
    {5, {{FormSpec::Number, switchNo, 99, 0}, {FormSpec::List, status, 2, 1}}},
    {6,
     {{FormSpec::List, nullptr, 1, 0, functions},
      {FormSpec::Number, QT_TRANSLATE_NOOP("MoodCommandForms", "(NO.)"), 24, 1}}},
    {8,
     {{FormSpec::Fixed, QT_TRANSLATE_NOOP("MoodCommandForms", "All Areas"), 0, 0},
      {FormSpec::Number, scene, 255, 1}}},
    {9,
     {{FormSpec::Fixed, QT_TRANSLATE_NOOP("MoodCommandForms", "All Channels"), 0, 0},
      {FormSpec::Slider, nullptr, 0, 1},
      {FormSpec::Time, nullptr, 0, 2}}},
    {10, {{FormSpec::Number, area, 255, 0}, {FormSpec::List, nullptr, 7, 1}}},
    {12,
     {{FormSpec::Number, QT_TRANSLATE_NOOP("MoodCommandForms", "(UID)"), 250, 0},
      {FormSpec::Number, channel, 255, 1},
      {FormSpec::Number, level, 100, 2},
      {FormSpec::Number, fade, 15, 3}}},
    {14, {{FormSpec::Pair, address, 9999, 0}, {FormSpec::SwitchStatus, nullptr, 0, 2}}},
    {15, {{FormSpec::Pair, address, 9999, 0}, {FormSpec::Pair, nullptr, 65535, 2}}},
    {18,
     {{FormSpec::Number, channel, 255, 0},
      {FormSpec::Number, level, 255, 1},
      {FormSpec::Number, QT_TRANSLATE_NOOP("MoodCommandForms", "(Hue)"), 255, 2},
      {FormSpec::Number, QT_TRANSLATE_NOOP("MoodCommandForms", "(Time)"), 255, 3}}},
};

} // namespace

QVector<MoodParamForm> formsFor(int typeIndex, const QVector<int> &choices)
{
    // A choice not made yet counts as 0, which allows calls with fewer than four choices. Form k
    // must depend on choices before k only, because decodeAs() and encode() use it when just those
    // are known.
    auto choice = [&](int row) { return row < choices.size() ? choices[row] : 0; };
    QVector<MoodParamForm> f(4);
    for (int row = 0; row < 4; ++row)
        f[row].byte = row;
    for (const TypeForms &type : fixedTypeForms) {
        if (type.typeIndex != typeIndex)
            continue;
        for (int row = 0; row < 4; ++row) {
            if (type.forms[row].build != FormSpec::None)
                f[row] = formOf(type.forms[row]);
        }
        return f;
    }
    switch (typeIndex) {
    case 7:
        f[0] = list(functions, 2, nullptr, 0);
        panelForms(f, choice(0), choice(1), choice(2));
        break;
    case 11:
        f[0] = list(functions, 3, nullptr, 0);
        audioForms(f, choice(0), choice(1), choice(2));
        break;
    case 13:
        f[0] = number(QT_TRANSLATE_NOOP("MoodCommandForms", "(Scene ID)"), 250, 0);
        f[1] = twoChoice(QT_TRANSLATE_NOOP("MoodCommandForms", "Scene"),
                         QT_TRANSLATE_NOOP("MoodCommandForms", "Go To Level"), nullptr, 1);
        // The second row decides what byte 2 means: Scene makes it 0 or 1, Go To Level a number up
        // to 100.
        if (choice(1) == 0)
            f[2] = twoChoice(QT_TRANSLATE_NOOP("MoodCommandForms", "Deactivate"),
                             QT_TRANSLATE_NOOP("MoodCommandForms", "Activate"), nullptr, 2);
        else
            f[2] = number(level, 100, 2);
        f[3] = number(fade, 15, 3);
        break;
    default:
        break;
    }
    return f;
}

QString shownValue(const MoodParamForm &form, const MoodCommandRow &row)
{
    const int first = rowByte(row, form.byte);
    const int second = rowByte(row, form.byte + 1);
    switch (form.kind) {
    case MoodParamForm::Number:
    case MoodParamForm::Slider:
        return QString::number(first);
    case MoodParamForm::Pair:
        return QString::number(first * 256 + second);
    case MoodParamForm::Time: {
        const int seconds = first * 256 + second;
        // The seconds are not padded: 125 shows as 2:5, which pack() reads back as 125.
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
    }
    case MoodParamForm::List: {
        // A stored value absent from the list shows as the first entry, and an empty list gives an
        // empty text; entryOf() answers -1 for both.
        const int position = form.values.indexOf(first);
        return form.items.value(position < 0 ? 0 : position);
    }
    case MoodParamForm::TwoChoice:
        // Anything but 0 shows as the second text, while entryOf() accepts only 0 and 1.
        return form.items.value(first != 0 ? 1 : 0);
    case MoodParamForm::Fixed:
        return form.items.value(0);
    case MoodParamForm::None:
        break;
    }
    return QString();
}

QString intensityHint(int value)
{
    return QCoreApplication::translate("MoodCommandForms", "(Intensity %1%)").arg(value);
}

QString shownHint(const MoodParamForm &form, const MoodCommandRow &row)
{
    if (form.kind == MoodParamForm::Slider)
        return intensityHint(rowByte(row, form.byte));
    return form.hint;
}

// -1 means that the stored byte matches no entry, and also that the form has no entries to choose
// from.
int entryOf(const MoodParamForm &form, const MoodCommandRow &row)
{
    const int stored = rowByte(row, form.byte);
    if (form.kind == MoodParamForm::List)
        return form.values.indexOf(stored);
    if (form.kind == MoodParamForm::TwoChoice)
        return stored == 0 || stored == 1 ? stored : -1;
    return -1;
}

int choiceOf(const MoodParamForm &form, const QString &text)
{
    if (form.kind == MoodParamForm::List) {
        const int position = form.items.indexOf(text);
        // The [index] of the row is returned, not its position or value, since the forms are
        // selected by that number. Unmatched text counts as 0.
        return position < 0 ? 0 : form.indexes.value(position);
    }
    if (form.kind == MoodParamForm::TwoChoice)
        return text == form.items.value(1) ? 1 : 0;
    return 0;
}

// Writes the bytes of one row from its text. The result is false only for an unmatched List entry
// whose form has stopsWhenUnmatched; text that is no number is stored as 0.
bool pack(const MoodParamForm &form, const QString &shown, MoodCommandRow &row)
{
    switch (form.kind) {
    case MoodParamForm::Number:
    case MoodParamForm::Slider:
        setByte(row, form.byte, shown.toInt());
        break;
    case MoodParamForm::Pair: {
        const int value = shown.toInt();
        setByte(row, form.byte, value / 256);
        setByte(row, form.byte + 1, value);
        break;
    }
    case MoodParamForm::Time: {
        const QStringList parts = shown.split(QLatin1Char(':'));
        // "2:05" is 125 seconds. A missing part counts as 0, so "7" alone means 7 minutes, 420
        // seconds.
        const int seconds = parts.value(0).toInt() * 60 + parts.value(1).toInt();
        setByte(row, form.byte, seconds >> 8);
        setByte(row, form.byte + 1, seconds);
        break;
    }
    case MoodParamForm::List: {
        const int position = form.items.indexOf(shown);
        if (position < 0) {
            setByte(row, form.byte, 0);
            return !form.stopsWhenUnmatched;
        }
        setByte(row, form.byte, form.values.value(position));
        break;
    }
    case MoodParamForm::TwoChoice:
        setByte(row, form.byte, shown == form.items.value(1) ? 1 : 0);
        break;
    case MoodParamForm::Fixed:
        setByte(row, form.byte, 255);
        break;
    case MoodParamForm::None:
        break;
    }
    return true;
}

Decoded decodeAs(int typeIndex, const MoodCommandRow &row)
{
    Decoded decoded;
    decoded.typeIndex = typeIndex;
    QVector<int> choices;
    for (int k = 0; k < 4; ++k) {
        const QVector<MoodParamForm> forms = formsFor(typeIndex, choices);
        const QString shown = shownValue(forms[k], row);
        decoded.shown.append(shown);
        choices.append(choiceOf(forms[k], shown));
    }
    // The forms in the loop belong to one pass each, so the set handed out is built once more with
    // all choices known.
    decoded.forms = formsFor(typeIndex, choices);
    return decoded;
}

Decoded decode(const MoodCommandRow &row)
{
    const int typeIndex = typeIndexOfCommand(row);
    // An unknown command is displayed as type 0, and the result's typeIndex says 0 as well;
    // typeIndexOfCommand() tells the difference.
    return decodeAs(typeIndex == UnknownType ? 0 : typeIndex, row);
}

MoodCommandRow encode(int typeIndex, const QStringList &shown)
{
    MoodCommandRow row;
    row.commandType = quint8(typeValue(typeIndex));
    QVector<int> choices;
    for (int k = 0; k < 4; ++k) {
        const QVector<MoodParamForm> forms = formsFor(typeIndex, choices);
        // Stopping leaves the remaining bytes as a new row has them. Missing texts read as empty.
        // For type 15 the texts 999 and 300 give the bytes 3, 231, 1, 44.
        if (!pack(forms[k], shown.value(k), row))
            break;
        choices.append(choiceOf(forms[k], shown.value(k)));
    }
    return row;
}

} // namespace MoodCommandForms
