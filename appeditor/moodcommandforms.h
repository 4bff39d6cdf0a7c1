#pragma once

#include "moodcommandrows.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What one parameter row of a mood command shows and which bytes it packs.
struct MoodParamForm
{
    enum Kind { None, Number, Pair, Time, Slider, List, TwoChoice, Fixed };
    Kind kind = None;
    QString hint;
    // Number and pair: the largest value the field keeps.
    int bound = 255;
    // List and two-choice entries (a fixed text is items[0]); a list's
    // values and reference [index]es stand beside its items.
    QStringList items;
    QVector<int> values;
    QVector<int> indexes;
    // The first parameter byte (0 for prm1) the form writes.
    int byte = 0;
    // Only the Prm2 row of a panel command without function hides its caption.
    bool captionHidden = false;
    // An operation list whose text is no entry leaves its byte and the bytes
    // after it 0.
    bool stopsWhenUnmatched = false;
};

// A row of the command types (tbl_fnt_type, policy 1).
struct MoodCommandType
{
    int index = 0;
    int flag = 0;
    int value = 0;
    QString item;
};

namespace MoodCommandForms {
enum : int { UnknownType = -1 };

QVector<MoodCommandType> types();
// The Type list: every type but dim up and dim down, in [index] order.
QStringList typeListItems();
// The [index] of the type named item; 0 when there is none.
int typeIndexOf(const QString &item);
// The type of a stored command (85 and 89 with prm1 255 are the broadcast
// forms); UnknownType when no listed type matches.
int typeIndexOfCommand(const MoodCommandRow &row);
QString typeItem(int typeIndex);
int typeValue(int typeIndex);

// The four parameter rows of a type; choices[k] is the choice the list (or
// two-choice) of row k stands at, as the [index] of its entry (position for a
// two-choice); missing choices count as 0.
QVector<MoodParamForm> formsFor(int typeIndex, const QVector<int> &choices);

// What a form shows of the stored bytes: decimal text for numbers, pairs and
// sliders, "m:s" for a time, the entry's text for lists, the fixed text.
QString shownValue(const MoodParamForm &form, const MoodCommandRow &row);
// A slider's level as its hint shows it: the number, then the percent sign.
QString intensityHint(int value);
// The hint a form shows for the stored bytes (a slider carries its level).
QString shownHint(const MoodParamForm &form, const MoodCommandRow &row);
// The entry of a list or two-choice form that names the stored byte; -1
// when none names it (a byte past the list).
int entryOf(const MoodParamForm &form, const MoodCommandRow &row);
// The choice a list or two-choice form makes with text current; 0 otherwise.
int choiceOf(const MoodParamForm &form, const QString &text);
// Writes the form's bytes from what it shows; false when an operation list's
// text is no entry (its bytes stay 0, and so do those of the rows after it).
bool pack(const MoodParamForm &form, const QString &shown, MoodCommandRow &row);

// A whole command read the way the forms lay it out: the type, the four
// forms and what each shows.
struct Decoded
{
    int typeIndex = 0;
    QVector<MoodParamForm> forms;
    QStringList shown;
};
Decoded decode(const MoodCommandRow &row);
// Decodes with the type given rather than the stored one.
Decoded decodeAs(int typeIndex, const MoodCommandRow &row);
// A command from what the four rows show; subnet, device and command id are
// left 0 for the caller.
MoodCommandRow encode(int typeIndex, const QStringList &shown);
} // namespace MoodCommandForms
