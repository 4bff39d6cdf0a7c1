#pragma once

#include "conformancerow.h"

#include <functional>

#include <QByteArray>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class MyDialog;
class QComboBox;
class QLineEdit;
class QPoint;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

// The runner's hands and eyes: what a page shows, read widget by widget, and
// the user's keys, picks, steps and ticks that change it.
namespace Conformance {

// What one widget shows: its text, choice, tick or cells.
void showWidget(QWidget *widget, QStringList &out);

// What a group shows, widget by widget: the texts, choices, ticks and cells.
QStringList shownIn(QWidget *group);

// What a widget shows beside its text and value: its picture (by what it
// paints), the colours the page gave it, a view's items' ticks, pictures
// and colours and which of its rows is highlighted.
void markWidget(QWidget *widget, QStringList &out);
QStringList markedIn(QWidget *group);

// What markWidget tells of a widget, but the highlight of a view no
// selector of selectors is (nor its header's): a road's own click on a row
// of it makes that row current, a read or a Save may leave it so.
QStringList marksBesideHighlight(QWidget *widget, const QSet<QWidget *> &selectors);

// The words of a button that writes to the device.
bool writes(const QPushButton *button);

// The title of the group a widget stands in (empty: none).
QString groupOf(const QWidget *widget);

// Shown to the user once the tab or page holding it is picked: not hidden
// itself, nor any of its parents up to page other than a tab's page.
bool shownOn(const QWidget *widget, const QWidget *page);

// The shown, enabled push button of text (its & aside) in window, or null.
QPushButton *liveButton(QWidget *window, const QString &text);

// The page's shown buttons of text in groups titled group, in order.
QList<QPushButton *> buttonsLike(QWidget *page, const QString &group, const QString &text);

// The painted widgets standing in no group (a diagram canvas below the
// groups), by what they paint from.
QStringList paintedOutsideGroups(QWidget *page);

QStringList shownOnPage(QWidget *page);

// The group of a read or Save; no title: the untitled group, or else the
// dialog itself (a dialog whose record stands in no group of its own).
QWidget *groupIn(QWidget *page, const QString &title);

// Where a Save's values are edited on its page: its editedIn, else the
// group of its title.
QWidget *groupOfSave(QWidget *page, const Save &pressed);
// Whether a value entered is a text of letters, not a number.
bool wordsNoNumber(const QVariant &value);

// A Save's group on its page, in the mode its before picks there (the one in
// which the group's editors can be edited); null: no such group.
QWidget *groupToEdit(MyDialog *page, const Save &pressed);

// Changes the first editable widget of a group that takes another value
// (back: puts it as it was). False when the group has none. Every change is
// made as a user makes it: keys typed, picked, stepped, ticked.
struct Edited
{
    QWidget *widget = nullptr;
    QString text;
    int index = -1;
    bool checked = false;
    // The key that stepped a spin box, slider or combo away (its opposite
    // steps back).
    int key = 0;
};

bool accepts(QLineEdit *edit, QString text);

// A line edit that is the text of a combo or spin box is edited with it.
bool ownedText(const QWidget *widget);

void focusOn(QWidget *widget);
// A user passing through widgets on the way elsewhere: each focused, a spin
// box's, time edit's or line edit's cursor moved (Home, End, Left, Right: no
// step) and the widget left by Tab. No value is touched so.
void passThrough(const QVector<QWidget *> &widgets);

// Selects all of a line edit's text and types text over it (an empty text:
// the selection deleted); then leaves it as Tab would.
void typeInto(QLineEdit *edit, const QString &text);

// The page a widget stands on, or null.
MyDialog *pageOf(QWidget *widget);

// A key pressed on a widget that has the focus; a job it starts (a pick
// that reads another item) ends before the user goes on.
void keyOn(QWidget *widget, int key);
// A drag by the left button on widget from from by by: the press, three
// moves with the button held, the release.
void dragOn(QWidget *widget, const QPoint &from, const QPoint &by);

// The user's pick of an item of a combo, with the keys that walk its items
// (each step is the user's pick, as the popup reports it).
void pick(QComboBox *combo, int index);

// Other texts the line edit takes, in the order tried (a number one up or
// down; the last character changed, then the first: a text a read showed
// past the field's bytes is cut back to them when typed, and its last
// character with it).
QStringList otherTexts(QLineEdit *edit);

// The first of them; null when there is none.
QString otherText(QLineEdit *edit);

// What a spin box or slider shows, to tell whether a key moved it.
QString valueOf(QWidget *widget);

// Steps a spin box or slider by key, up or else down; the key that moved it
// (0: none did).
int stepAway(QWidget *widget);

int opposite(int key);

// Whether editOne would find something to change in widget.
bool editable(QWidget *widget);

// Changes widget to another value it takes (a number one up or down, a
// text with its last character changed, the next item, the other tick, a
// step). False when it is no editable field or takes no other value.
bool editOne(QWidget *widget, Edited &state);

// Edits the first editable widget of the group after skip others, besides
// those of besides (a page's selectors); the widget's place among the
// group's widgets goes to at.
bool editFirst(QWidget *group, Edited &state, int skip, int *at = nullptr, const QSet<QWidget *> &besides = {});

void editBack(const Edited &state);

// Whether asShown finds an input in widget.
bool reenterable(QWidget *widget);

// The user re-enters what a field shows: its own text typed over it, another
// item picked and then the shown one, a step up and down, a tick twice, a
// slider moved away and back. False when the field takes no input; then why
// says what the field did instead (a value its widget cannot hold, read from
// the device, is the usual cause, and no fault).
bool asShown(QWidget *widget, QString *why = nullptr);

// Whether a widget stands over a table's cell (an in-place editor).
bool overCell(const QWidget *widget);

// Radios remember which one was ticked before the edit.
void markTicked(QWidget *group);

// The editors of a group (reachable: only those a user can reach now): its
// tables and the fields a user types into, picks, steps or ticks.
int editorsIn(QWidget *box, bool reachable = false);

// A field found by what it is, not by its place among all the group's
// widgets (a busy indicator a page makes while it reads shifts those): its
// class and its place among the group's widgets of that class.
struct FieldKey
{
    QByteArray kind;
    int nth = -1;
};

FieldKey keyOf(QWidget *group, QWidget *field);

QWidget *fieldAt(QWidget *group, const FieldKey &key);

// The value a field shows, as enterValue takes it.
QVariant enteredValue(QWidget *widget);

// Enters value into a field that shows another one, as the user does (a
// text or number typed, an item picked, a tick, a slider stepped). False
// when it already shows it or cannot take it (a read-only text, one a combo
// or spin box owns, an empty one, one showing bytes no letter codes).
bool enterValue(QWidget *widget, const QVariant &value);

// Why enterValue took no value into widget.
QString notEntered(QWidget *widget, const QVariant &value);

// A table whose cells the user edits in place, as it stands now.
bool inPlace(QTableWidget *table);

// The user opens a table cell's in-place editor: a MultiListCtrl cell
// clicked (its row's editors open), an EditListCtrl cell double-clicked.
// Null when the cell opens no editor that takes input.
QWidget *openCell(QTableWidget *table, int row, int column, MyDialog *page);

// Files dropped on the widget's middle as the window system hands a drop
// over (to the nearest widget under the point that takes drops): one of
// each kind the program takes by a drop. How many drops were made (a file
// whose drag was refused is not dropped).
int dropFiles(QWidget *widget);

// While timer runs, each message a step's clicks open (a warning) is closed
// as the user closes it.
void closeWarnings(QTimer &timer);

// While timer runs, each modal dialog a click opens is given to answer,
// and closed unanswered where it takes none (returns false); the dialog a
// page opens for the runner (DialogOpening) is left to it.
void answerModals(QTimer &timer, const std::function<bool(QWidget *modal)> &answer);

// Held while a page opens its dialog for the runner (OpenedByPage): that
// dialog is the case's own, no warning, and closeWarnings leaves it open.
class DialogOpening
{
public:
    DialogOpening();
    ~DialogOpening();
    DialogOpening(const DialogOpening &) = delete;
    DialogOpening &operator=(const DialogOpening &) = delete;
    static bool underWay();
};

} // namespace Conformance
