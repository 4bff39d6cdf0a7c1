#pragma once

#include <QString>
#include <QTime>
#include <QVector>

#include <functional>

class QDate;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

// A value read past a spin box's or time control's reach is shown as it
// came until the user touches the editor: a spin box widens its range to
// hold the number (its own range comes back at the first key, wheel turn or
// press, which moves the number to the nearest end: the user's change, sent
// as shown); a time control, which has no time past 23:59, says the read
// text until then and shows its minimum once touched. A read in reach
// puts the editor's own range back. The editor's range is the
// one it had when first shown so. From any thread: run on the editor's, in
// call order.
namespace SpinReach {

void showRead(QSpinBox *spin, int value);
// A read that is no number (a BCD byte 0x5A) is said as asRead until the
// user touches the box; it then holds its minimum (the user's change, sent
// as shown) and the key acts on that.
void showRead(QSpinBox *spin, const QString &asRead);
// Boxes that together show one value (an hour and its minute): with any
// number past its box's reach every box shows its number as read, and the
// first touch of any takes all their ranges back and marks them all.
void showRead(const QVector<QSpinBox *> &spins, const QVector<int> &values);
// asRead: the text of a time the control cannot hold (shown when time is invalid).
void showRead(QTimeEdit *edit, const QTime &time, const QString &asRead);
// The same for a date edit: a date no calendar has (or one it cannot reach)
// is said as asRead, and the first touch moves it to touched (its minimum
// when null), the date it then holds (the user's change, sent as shown).
void showRead(QDateEdit *edit, const QDate &date, const QString &asRead, const QDate &touched = QDate());
// A line edit is never capped while a read fills it: the text is shown as
// it came (a number past the range its page keeps) until the user's first
// key that changes it, a paste or a drop; then touched runs, and the page's
// own cap acts on what the edit holds from then on.
void showRead(QLineEdit *edit, const QString &text, std::function<void()> touched = {});
// GUI thread: whether edit shows a read's fill the user has not changed
// since (its page's cap leaves the text alone meanwhile).
bool showsRead(const QLineEdit *edit);
// GUI thread: a page action of the user's fills edit (a copy from another
// row): the read's fill is over, the page's cap acts on what lands.
void endRead(QLineEdit *edit);

} // namespace SpinReach
