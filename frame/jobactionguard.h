#pragma once

class MyDialog;
class QWidget;

// While a page's job runs, its actions are refused whichever way they are
// reached: its buttons are held for the job, and a double-click, Enter on a
// table or a context menu inside the page does nothing either but say why,
// also on a table the page leaves usable for picks during the job; only a
// cell's own editor still opens there. One filter on the application sees
// these events for every page.
//
// No press, release, double-click, mouse move, wheel turn, context menu or
// key of a disabled widget (held for a job, inside a block being read or
// whose read failed, or disabled by its page) reaches the widget's own
// handlers or any filter on it: the same filter stops it first. Nor does a
// drag or drop over one, also where Qt hands it to an enabled widget
// around it; and a drop during a page's job is refused with the words any
// action then hears.
namespace JobActionGuard {

// Starts the filter, once (GUI thread; every MyDialog asks as it is made).
void watch();
// The page an input on widget belongs to: the nearest MyDialog at or above it
// in its window; null when there is none.
MyDialog *pageOf(QWidget *widget);
// A field its page disables as locked, a press on which asks to unlock it:
// that press still reaches the page's filter while no job of the page runs
// (its other inputs stay held).
void pressUnlocks(QWidget *field);

} // namespace JobActionGuard
