#pragma once

#include "conformancerow.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QPushButton;
class QTimer;
class QWidget;

// What the runner's steps share with the steps kept in files of their own
// (conformancerunner.cpp has them).
namespace Conformance::Parts {

// What a page or a group shows, widget by widget, as the runner reads it.
QStringList pageShows(QWidget *page);
QStringList groupShows(QWidget *group);
// The group of that title (none: the untitled group, or else the dialog).
QWidget *groupNamed(QWidget *page, const QString &title);
// The user's change of the group's first editable field; false: none.
bool editSomething(QWidget *group);
// The user's change of the group's editable field after skip others (as P5's
// one edit tries them); false: none.
bool editSkipping(QWidget *group, int skip);
// Whether a key pressed waits for the job it starts (off while the user
// acts during a job).
void keysWait(bool wait);
void pressKey(QWidget *widget, int key);
// The widget a row's selector names on a page (conformancep6.cpp); null:
// not there.
QWidget *selectorOf(QWidget *page, const Selector &selector);
// Every selector of a page: the row's and those the page registers (a pick
// there reads another key: no edit of a record).
QSet<QWidget *> selectorsOn(QWidget *page, const Row &row);
// The button a Save presses on its page; null: none shown there.
QPushButton *saveButton(QWidget *page, const Save &save);
// A dialog the Save opens, answered once it shows (poll runs until then:
// the dialog runs modally inside the click).
void answerWhileSaving(QTimer &poll, const Save &save);

} // namespace Conformance::Parts

namespace Conformance {

// A Save's name in a case's tag: its group, numbered where the row has
// several Saves of one group.
QString saveTag(const Row &row, int save);

// P6's counts of a class, as printed after it: "(selectors N, closes N, project-rows N)".
QString p6Steps(const QMap<QString, int> &steps);

} // namespace Conformance
