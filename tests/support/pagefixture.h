#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Block;

class MyDialog;
class MyMainWindow;
class QGroupBox;
class QLabel;
class QObject;
class QAbstractButton;
class QAbstractSlider;
class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSignalSpy;
class QTableWidget;
class QWidget;
class SimDevice;

// What the page tests share: an isolated working folder whose database is
// the one the program's first start makes, jobs waited for, and the texts a
// page said.
namespace PageFixture {

// The words a press gets when its page's job runs and it cannot wait for it,
// written out here so that no test takes them from the code it judges.
inline const QString working = QStringLiteral("Working...,please wait for moment!");

// Isolates the test, builds the palettes, makes the working folder the
// program's (appDirPath, when none is set) and opens the program's working
// database there (TestEnv::openProgramDatabase) with the location list
// beside it; returns the working folder.
QString prepare();
// Rooms as the user named them in the app editor over the ones the first
// start makes (0, the homepage, and 1 to 5): the row of each room number
// renamed, a number the project lacks added. False when a write failed.
bool nameRooms(const QList<QPair<int, QString>> &rooms);
// The project's rooms as the user left them in the app editor: these named
// (nameRooms), every other room deleted; the homepage row stays.
bool projectRooms(const QList<QPair<int, QString>> &rooms);
// A page as a step may still touch it. A QPointer turns null only once
// QObject's own destructor runs, after the page's own: a page its window has
// begun to delete still looks alive through one. A held page stops being
// whole as soon as its tab is taken from its tab widget (the window deletes
// it later) or a widget holding it starts to go (a widget says so before
// its children are deleted).
class HeldPage
{
public:
    explicit HeldPage(MyDialog *page);
    bool whole() const;
    // The page while it is whole, else null.
    MyDialog *get() const;

private:
    struct State;
    std::shared_ptr<State> state;
};
// The pages of window (its tabs' pages and the dialogs in it), each held as
// it stands now; one already taken away is left out. Null: none.
QList<HeldPage> pagesOf(QWidget *window);
// A page that stands for a main window (a window judged as a page is: its
// hosted window named by the property "hostedWindow"): its window, else null.
MyMainWindow *hostedWindow(const MyDialog *page);
// Whether a job of the page runs, or one of the window it stands for.
bool jobRuns(const MyDialog *page);
// Waits until the page's job has ended and its queued calls have run; also
// true once the page is no longer whole (HeldPage), which is not touched
// again. The page must be whole when asked.
bool waitIdle(MyDialog *page);
// waitIdle for each page of window that is still whole when its turn comes:
// a page's job may end by taking other tabs away.
void waitIdleAll(QWidget *window);
// A shown dialog whose Save was just pressed, closed by its window once the
// device holds the save's first request of operation, then let go: what
// went otherwise than a close that waits for the save, goes when it has
// ended and asks nothing over it (empty: nothing).
QString closedDuringItsSave(MyDialog &dialog, SimDevice &device, quint16 operation);
// The user's Stop, pressed once the device holds one request of the page's
// job unanswered; the held request is then dropped and the job ends. False
// when no request was held or the job did not end.
bool stopWhileHeld(MyDialog *page, SimDevice *device);
// How waitIdle waits where every device the page talks to is simulated in
// this thread and answers at once: woken by each event (a request to send,
// a reply, a call from the job) instead of sleeping between looks, and a
// job's wait for a reply ended, as its time-out would end it, once it has
// lasted a little with quiet() true throughout; the windows are repainted
// once the job has ended rather than at each change it makes. quiet says every device has
// sent all it will (none holds, delays or has unread requests), so nothing
// more can come. Null: the plain waits, each running its time.
void waitOnEvents(std::function<bool()> quiet);

// The simulated device the General page tests read: subnet 1, device 2 of
// type at 127.0.0.2 on the test's own loopback bus (owned by owner), answering
// the frame's reads: the firmware (none when empty), the comment and the MAC
// 01 02 03 04 05 06 07 08. False when the bus did not open.
bool startGeneralDevice(SimDevice *&device, QObject *owner, quint16 type, const QByteArray &firmware,
                        const QByteArray &comment);
// The device gone and the bus closed.
void stopDevice(SimDevice *&device);
// The page shown at width x height for that device (1-2 of type) and read:
// refresh() and the job it starts waited for.
template<typename Page>
std::unique_ptr<Page> showAndRead(std::unique_ptr<Page> page, int type, int width = 1000, int height = 700)
{
    page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
    page->resize(width, height);
    page->show();
    page->refresh();
    waitIdle(page.get());
    return page;
}
QStringList messages(const QSignalSpy &spy);
// Every box answered with button (a QMessageBox::StandardButton) and every
// file dialog with path, until the responder is cleared; the texts asked
// since.
void answerAll(int button, const QString &path = QString());
QStringList askedTexts();

// A comment as a device keeps it: the text, then 0xFF fill to 20 bytes.
QByteArray deviceText(const QByteArray &text);
// Every row of a table as its cells' texts (empty for a cell without an item).
QList<QStringList> rows(const QTableWidget *table);
// One column of a table the same way.
QStringList column(const QTableWidget *table, int column);
// An opener's table holding these rows, for a dialog to copy.
std::unique_ptr<QTableWidget> sourceTable(const QList<QStringList> &rows);

// The rows a query of the working database gives, as the sqlite3 program prints them.
QString sqliteRows(const QString &sql);
// A General page's comment typed and saved; what the page said.
QStringList saveComment(MyDialog *page, const QString &text);

// The group of a page by its title, a button in it by its text, its line edits.
QGroupBox *group(QWidget *page, const QString &title);
QPushButton *button(QWidget *page, const QString &title, const QString &text = QStringLiteral("Save"));
QList<QLineEdit *> edits(QWidget *page, const QString &title);
// Whether a label in box shows text.
bool labelled(QWidget *box, const QString &text);
// The label in the grid cell just right of widget (a slider's value); null when none.
QLabel *labelBeside(QWidget *widget);
// The roads by which the user closes a dialog: "Escape" (a second one when an
// open cell editor took the first and the dialog stays unasked), "Exit"
// clicked, "window close". False when the dialog has no such road.
const QStringList &closeRoads();
bool closeBy(QWidget *dialog, const QString &road);

// What the block's editors show of a record: each text, ticked box and
// pick past the first item, as "field N: value"; empty when they show none.
QStringList valuesShown(const Block &block);
// What a combo shows: its item, or the code it says as read with no item
// current (its placeholder).
QString comboShows(const QComboBox *combo);

// A person typing text over what a line edit shows (all of it selected).
void typeInto(QLineEdit *edit, const QString &text);
// A person's click on a check box or radio button (on its indicator).
void clickBox(QAbstractButton *box);
// A person's click on the button of that text window shows (the last of
// them); false when it shows none.
bool clickShown(QWidget *window, const QString &text);
// A person picking item index of a combo box: its popup opened with the
// keyboard and the item clicked (the item already shown included).
void pick(QComboBox *combo, int index);
// A person stepping a spin box or slider up (steps > 0) or down with the arrow keys.
void step(QWidget *editor, int steps);
// A person moving a slider (or stepping a spin box) to value with the keys:
// Home, then Up one step at a time.
void slideTo(QAbstractSlider *slider, int value);
// A person's keys at the end of a line edit's text: End, then each
// character typed ('\b' a Backspace).
void typeAtEnd(QLineEdit *edit, const QString &keys);
// A person's key (Qt::Key(0): a wheel turn toward the end it stands at) on a
// slider with the focus, its window active.
void pressSlider(QAbstractSlider *slider, Qt::Key key);
// The keys and the wheel that push a slider at its maximum (or minimum)
// further, named: Right, Up, PageUp, End, wheel (Left, Down, PageDown, Home).
QList<QPair<const char *, Qt::Key>> keysPastEnd(bool maximum);
// The same on a spin box or time control (Qt::Key(0): a wheel turn up).
void pressSpin(QAbstractSpinBox *spin, Qt::Key key);
void stepTo(QAbstractSpinBox *spin, int value);

// A person's edit in place: the cell scrolled into view and double-clicked
// on the table's viewport, the line edit that opens over it emptied and text
// typed into it; the editor stays open. Null when no editor opened.
QLineEdit *typeIntoCell(QTableWidget *table, int row, int column, const QString &text);
// Only the double-click: the editor opens and nothing is typed.
QLineEdit *openCellEditor(QTableWidget *table, int row, int column);
// The editor opened, its text selected, text typed over it and Return
// pressed; true once the editor has closed.
bool retypeCell(QTableWidget *table, int row, int column, const QString &text);
// A person's click on a cell.
void clickCell(QTableWidget *table, int row, int column);
// A person's click on a column's header (a sortable list sorts by it).
void clickHeader(QTableWidget *table, int column);
// The header clicked presses times, each box it opens answered OK (a
// responder set before is cleared): the texts of the boxes, in order.
QStringList pressHeader(QTableWidget *table, int column, int presses);
// A person stepping one field of the open time editor over a cell to value.
void stepCellTime(QTableWidget *table, int row, int column, int field, int value);

} // namespace PageFixture
