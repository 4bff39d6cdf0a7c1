#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// Small pages built as the product's are (a device combo, a key combo, a
// keyed block and a block of no key, declared to the page base), each with
// one fault of a kind the conformance steps exist for, and the sound page
// they are planted in. The harness's own test runs the steps over them.
namespace Planted {

enum class Fault {
    None,
    // The key whose read failed, picked again, reads nothing (the page
    // judges its own key read well whatever its read did).
    RepickReadsNothing,
    // A key picked while a job runs is dropped once the job has ended.
    PickDuringJobDropped,
    // The block of no key keeps a value over its failed read (an editor the
    // page fills from the record beside the block's own, never emptied).
    BlockKeptOverFailedRead,
    // The same in a table of the block's group (the record's values listed
    // in its cells), never emptied.
    TableKeptOverFailedRead,
    // A reply shorter than the record is shown as read (the block declared
    // to take one byte).
    ShortReplyShown,
    // The Save of the block of no key sends nothing and says nothing (the
    // page's own job under the Save's number).
    SaveDroppedSilently,
    // An edit of the level moves the channel combo to the other channel,
    // no pick and no read: the highlight leaves the key shown.
    HighlightMovedByEdit,
    // The device picked again after its read failed reads nothing (a device
    // combo the page wires itself, judging the device read well).
    DeviceRepickReadsNothing,
    // A channel picked well shows the name of the channel shown before, not
    // its own record's.
    KeyedTextKept,
    // A picture in the delay block that opens its chooser on a press,
    // watched by a filter of the page's on the whole application (ahead of
    // every hold), whatever the block's read is doing.
    PictureOpensWhileHeld,
    // Once the delay was saved the steps show the minutes sent (the row
    // rebuilt from the other editor), not the steps the device took.
    ShownOtherThanSaved,
    // A table in the delay block whose cell editor, left by Tab from the
    // row's last cell, moves the current row to the next.
    TabMovesRow,
    // The window's close over an edited delay asks whether to save it;
    // Escape closes it without a word.
    EscapeClosesUnasked,
    // A spin box of the delay block the record does not fill, given to the
    // user by a good read and left taking input over a failed one.
    InputLiveOverFailedRead,
    // The delay shown in minutes or seconds by a unit of the page's own,
    // its pick reading the delay again; a failed read leaves the delay
    // shown under the new unit.
    ReadingKeptUnderNewUnit,
    // The level record may come short down to seven bytes, but the page
    // takes six (the block declared to take so few): a reply below its
    // shortest is shown as read; a shorter one is refused.
    BelowShortestShown,
    // The same with the record's shortest at six bytes and five taken: a
    // reply cut by half is shown.
    HalfReplyShown,
    // selectorsFound (the census):
    // The channel combo's pick wired to the level read by the page itself,
    // the combo registered as a selector but not declared to the base.
    SelectorWiredByPage,
    // selectorsDuringJobs:
    // The channel combo left to take picks while a job runs; the pick the
    // base keeps for after the job is read under the channel read before.
    KeptPickReadUnderOldKey,
    // pageSelectors:
    // The same combo, no row selector, whose kept pick the page drops.
    KeptPickDropped,
    // roadsDuringJob:
    // The delay's Save given back by the page while its job runs.
    SaveLiveDuringJob,
    // A list of the delay block whose rows the page keeps from the user
    // while its job runs by a filter of its own, saying nothing.
    RowRefusedSilently,
    // waitingSave:
    // The window's close ends the page's job, a Save waiting its turn too.
    WaitingSaveEndedByClose,
    // pressAfterTypedPick: a scene number typed into the page's number field.
    // The scene block is keyed by the number last picked, not the one the
    // field shows: a Save pressed with a number typed and not left sends the
    // scene read under its own number.
    TypedSaveUnderRead,
    // The scene Save is refused for every scene but the first one (5), its
    // number typed and picked and its record read well.
    TypedSaveOnlyFirst,
    // highlightThroughEdits: the level's comment dialog, opened from the
    // channel and closed, moves the channel combo to the next channel, no
    // pick and no read.
    DialogMovesKey,
    // highlightThroughEdits: the same dialog's close leaves the combo on the
    // channel picked, but the level's Save then goes under the other one.
    DialogMovesSavedKey,
    // foreignReplies: the level block takes the channel byte its reply
    // leads with as a byte of its record: a reply under another channel is
    // shown as the channel's own, no failure said.
    ForeignKeyShown,
    // The same, the page checking the channel the reply names itself: it
    // says the read failed and shows the record all the same.
    ForeignKeySaidButShown,
    // pressedWhileHeld, each gesture on its own: a picture of the delay
    // block, watched by a filter of the page's on the whole application
    // (ahead of every hold), opens its chooser on a double-click, a context
    // menu, a wheel turn, a key, a drag or a mouse move over it.
    PictureOpensOnDoubleClick,
    PictureOpensOnContextMenu,
    PictureOpensOnWheel,
    PictureOpensOnKey,
    PictureOpensOnDrag,
    PictureOpensOnMouseMove,
    PictureOpensOnDrop,
    // The same picture turned by a wheel turn (the next picture shown), and
    // one whose press sends the delay.
    PictureTurnsWhileHeld,
    PicturePressWrites,
    // rowEndAndEscape: a table in the delay block whose editor, left by Tab
    // from the row's last cell that opens one, keeps the row, and left by
    // Backtab from its first moves to the row before.
    BacktabMovesRow,
    // A dialog (a window of its own) whose close and Escape close it over
    // an edit without a word: the edit is lost.
    DialogClosesUnasked,
    // roadsDuringJob: the list of RowRefusedSilently, whose own hold
    // refuses a row's double-click with the job's words and its click
    // without one.
    RowClickRefusedSilently,
    // roadsDuringJob: the page of HeldPictureOwnFilter taking a file
    // dropped on it while its job runs, by a filter of its own on the
    // whole application (ahead of the base's refusal).
    DropTakenDuringJob,
    // shownAsSent: the delay's steps on a slider of 0 to 10, beside a label
    // that shows the steps as the record brought them and follows the
    // slider's moves alone: a key at the slider's end, which moves nothing,
    // leaves the label on the record's 127 while the Save sends 10.
    SliderLabelKept,
    // pressedWhileHeld: a picture of the delay block that a filter of the
    // page's on the whole application flips over on a press, whatever the
    // block's read is doing (what a group shows by picture alone).
    PictureFlipsWhileHeld,
    // refusedSave: the delay's Save judged by a job of the page's own, which
    // wants a reply that carries a status byte but never looks at it: a
    // refused write is said as "Success!".
    RefusalSaidSuccess,
    // refusedSave: the Save's job says "Success!" on a status that says so
    // and nothing at all on a refusal.
    RefusalSaidNothing,
    // refusedSave: the Save's job takes any reply as success, a bare one
    // and one whose status byte refuses alike (its write's status never read).
    StatusByteIgnored,
    // refusedSave: the level's Save, whose reply leads with the status
    // instead of repeating the channel, never reads that status.
    StatusBeforeKeyIgnored,
    // refusedSave: the delay's Save, answered as most writes are (its key,
    // then the status), never reads the status.
    PlainStatusIgnored,
    // No fault of the page's: a picture of the delay block, given to the
    // user by a good read alone, whose own filter opens its chooser on a
    // double-click, a wheel turn or a context menu of it, as a page's
    // clickable picture does, with no hold of the page's own: the base's
    // hold of a disabled widget alone keeps it shut (pressedWhileHeld
    // passes it, the picture reached). Its filter opens the chooser on a
    // bare mouse move and a drop of a file too; and the page, which takes a
    // file dropped on it, leaves refusing that drop during its jobs to the
    // base.
    HeldPictureOwnFilter,
    // rowEndAndEscape: a list of the delay block whose cells open no
    // editor, its Tab and Backtab left to Qt's own: from a row's end cell
    // they move the highlight on to the neighbouring row.
    PlainTableTabMovesRow,
    // rowEndAndEscape: a dialog whose close and Escape ask about an edit,
    // and whose "Exit" closes it over one without a word.
    ExitClosesUnasked,
    // rowEndAndEscape: a dialog whose close asks whether to save with no
    // edit made.
    AsksWithNoEdit,
    // closingDuringSave: a dialog whose "Exit" stays enabled while its
    // jobs run and hides it there, the save going on unseen and unsaid.
    ExitHidesDuringSave,
    // shownAsSent: SliderLabelKept's steps shown by a painted button (no
    // text of its own, what it paints told in its description) instead of
    // a label.
    SliderPaintedKept,
    // rowEndAndEscape: a dialog that asks about an edit when its close is
    // called, and closes over it unasked when the window system closes it
    // (a spontaneous close event).
    SpontaneousCloseUnasked,
    // closingDuringSave: a dialog closed while its save runs, the save
    // refused, closes once the save has ended without asking about the
    // edit the save left unwritten.
    ClosedUnaskedAfterFailedSave,
    // No fault of the page's: the sound page shown as a tab of a device
    // window, whose roads rowEndAndEscape and closingDeviceWindow judge as
    // a tab page's.
    TabSound,
    // rowEndAndEscape: a tab page whose Escape closes the device window.
    TabEscapeClosesWindow,
    // rowEndAndEscape: a tab page that saves an edit unasked when its
    // device window closes.
    TabSavesOnClose,
    // rowEndAndEscape: a tab page that asks about an edit when its device
    // window's close is called, and nothing when the window system closes it.
    TabAsksOnCodeCloseOnly,
    // closingDeviceWindow: a tab page that ends its jobs when the window
    // system closes its device window, cutting a Save that runs.
    TabCutBySystemClose,
};

// The faults shown as tabs of a device window.
bool inTab(Fault fault);

// The row's class name of each page ("PlantedSound", "PlantedRepickReadsNothing", ...).
QString pageName(Fault fault);
QVector<Fault> faults();
// The operations the pages send, declared as reads or writes.
void declareOperations();
// The conformance row of a page, written out from what it shows.
Conformance::Row row(Fault fault);

} // namespace Planted
