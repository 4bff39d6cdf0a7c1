#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// Small pages for the steps that compare what a group shows with what its
// Save sends and with what a press while held leaves: each with one fault
// that one check of one step exists for.
namespace PlantedShown {

enum class Fault {
    // shownAsSent: a table of the delay block whose number cell takes any
    // text by a rule of the page's own (a text column); the Save sends the
    // number the page makes of it ("Q2" goes as 0), the cell keeps "Q2".
    CellKeepsLetters,
    // The same in an EditListCtrl.
    EditCellKeepsLetters,
    // shownAsSent: the steps on a spin box of 0 to 10, beside a label that
    // shows the steps as the record brought them and counts the keys that
    // step them by the page's own rule: a key past the spin box's end moves
    // the label while the spin box and its Save stay at the end.
    SpinLabelKept,
    // shownAsSent: a mode of the delay ("Preset") shows steps of its own
    // (3) over whatever the record holds, put in as a read's fill (no touch):
    // the Save sends the steps the device held, which the group never shows.
    PresetShownHeldSent,
    // shownAfterSave, each kind picked: a table row of the delay block picks
    // the delay's kind (a third byte) beside a status the page words from
    // the kind read; a Save leaves the old status beside the kind it sent.
    StatusKeptAfterSave,
    // The same, the status told by a picture only (its words stay), of the
    // kind, minutes and steps read: a Save leaves the old picture beside
    // what it sent.
    PictureKeptAfterSave,
    // blockReadFailed: a lamp beside the delay's editors, coloured from the
    // record on each read and left as it was over a failed one.
    LampKeptOverFailedRead,
    // pressedWhileHeld: a filter of the page's on the whole application
    // acts on a press in the delay block whatever its read is doing, and
    // changes only one kind of showing: an item's tick, a label's colours,
    // or a list's highlighted row.
    TickFlipsWhileHeld,
    ColourFlipsWhileHeld,
    HighlightMovesWhileHeld,
    // beyondReach: the steps on a slider of 0 to 100 beside a label of its
    // value, which a read beyond the slider's end (150) leaves at the
    // slider's end (100) while the Save sends the steps read.
    SliderEndShownHeldSent,
    // The same slider, its label showing the steps as read (also above the
    // slider's end) until a touch, a key or wheel turn at the end included:
    // the sound page the step passes.
    SliderShownAsRead,
    // The two slider pages again, their Save a command (the steps sent to
    // the device at once, laid out as the record read).
    SliderEndShownHeldSentByCommand,
    SliderShownAsReadByCommand,
    // The two slider pages again, the slider shown only while the mode
    // combo beside it shows "Fine".
    SliderEndShownHeldSentUnderMode,
    SliderShownAsReadUnderMode,
    // beyondReach: a slider of half steps (0 to 127) over the steps, beside
    // their number as read: steps 1 show at the slider's bottom, whose code
    // is 0; the page sends the slider's code untouched too.
    HalfStepsEndSentUntouched,
    // The same slider, its steps sent as read until a touch (a key or wheel
    // turn at an end included), which shows and sends the slider's: the
    // sound page the step passes.
    HalfStepsSentAsRead,
    // shownAsSent: a Save of the records changed alone: untouched it says
    // "The data has not been changed!" and sends nothing; edited, the
    // minutes go one more than their editor shows.
    ChangedSendsOther,
};

struct Case
{
    Fault fault;
    const char *step;
    // The words of the check that fails it.
    const char *because;
};

QString pageName(Fault fault);
QVector<Fault> faults();
// Each page, the step that runs over it and that check's words.
QVector<Case> cases();
Conformance::Row row(Fault fault);
// Whether the page's Save is a command.
bool byCommand(Fault fault);

} // namespace PlantedShown
