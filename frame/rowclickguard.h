#pragma once

class QEvent;
class QObject;

// While a page's job runs, a row of one of its tables clicked is refused
// with the reason, as its double-click is: a table the page did not declare
// as a selector holds no pick for after the job, and its row would move
// under the page and be put back without a word. The refusal is said once
// for the click and the double-click it may begin. A declared selector
// keeps its pick; a table edited in place, its cell's editor.
namespace RowClickGuard {

// For the application's filter (GUI thread), ahead of its other rules: true
// when the event is the refused click's, taken here.
bool refuses(QObject *watched, QEvent *event);

} // namespace RowClickGuard
