#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// Small pages for the steps that type every key into every cell and save
// twice in one window, or hold a cell past its editor's reach: each with one
// fault one of those steps exists for, and a sound one beside them.
namespace PlantedTwice {

enum class Fault {
    None,
    // keysIntoCells: a table of the delay block hands every key typed on it
    // to the frame standing over its current cell, which takes no key: the
    // frame leaves it to its parent, the table, which hands it again.
    KeyHandedBack,
    // twoSavesInOneWindow: the steps go out as typed once the user typed
    // them since the last Save, and else as the record read when the window
    // opened: an untouched Save after two saved edits sends the steps of
    // the first read.
    SecondSaveFromOpening,
    // keysIntoCells: the steps typed into a cell of the delay block's table
    // go out as its steps and, unread by the cell, as its minutes too; its
    // sound twin sends them as the steps alone.
    CellSound,
    CellWritesUnread,
    // keysIntoCells, over a list (a count, then an item of steps per
    // channel): the steps typed into the first item's cell go out as that
    // item's and, unread by any cell, as the second item's too; its sound
    // twin sends them as the first item's alone.
    ListCellSound,
    ListCellWritesUnread,
    // keysIntoCells: the steps typed into the cell go out as the steps and
    // as a third byte of the record, which nothing shows.
    CellWritesUnshownByte,
    // beyondReach: the steps in a cell whose editor takes 0 to 100; steps
    // read past 100 are shown and sent as 100, while its sound twin shows
    // and sends them as read until the user types there.
    CellClampsPastReach,
    CellReachSound,
    // beyondReach: the steps as the level of a colour cell ("Level:150%;
    // Hue:0;Saturation:0;") whose editor's fields take 0 to 100, 240 and
    // 240; the page opens the editor at its fields' ends over steps read
    // past 100, while the cell and its untouched Save keep them as read;
    // its sound twin opens the editor showing them as read.
    CellPartsOpenAtEnds,
    CellPartsSound,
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
// Each faulty page, the step that runs over it and that check's words.
QVector<Case> cases();
// The steps the sound page passes.
QStringList steps();
// The sound twins of the faulty pages, each with the step it passes.
QVector<Case> soundTwins();
Conformance::Row row(Fault fault);

} // namespace PlantedTwice
