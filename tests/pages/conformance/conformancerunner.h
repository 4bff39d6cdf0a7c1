#pragma once

#include "conformancedevice.h"
#include "conformancerow.h"

#include <QMap>
#include <QPair>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

#include <memory>

class MyDialog;
class QWidget;

namespace Conformance {

namespace P6 {
class UnshownRows;
}

// A page is closed as its window closes it: whatever job a press left running
// is joined before the page's members go.
struct ClosePage
{
    void operator()(MyDialog *page) const;
};
using OpenPage = std::unique_ptr<MyDialog, ClosePage>;

// The rows of one test program and the page classes it leaves out.
struct Suite
{
    QVector<Row> rows;
    QVector<Exemption> exemptions;
    // Seeds the program's working database (as its first start makes it)
    // with what the pages of the suite need beyond it, before each case.
    std::function<void()> prepareDatabase;
    // The steps (test functions) run over the rows; empty: every one. A
    // window that is no page of the program (a main window, see
    // hostedwindow.h) is judged by the steps that fit it.
    QStringList steps;
};

// Four properties for every row:
//  P1 round trip: after the reads, every Save pressed untouched sends, for
//     each write, the bytes of the read it mirrors, for each pattern;
//     and for the odd pattern, each value a read declares shows its own
//     bytes: the first and the last byte of each field moved alone change
//     what the page shows, the bytes outside every field change nothing;
//  P2 short or over-counted replies: for each read cut by one, by half, to
//     nothing, below the shortest record the page takes, or with a count one
//     higher than it carries, the read fails with its message, its group
//     shows nothing of the reply (what it shows when the reply is empty; the
//     first read of a group: nothing read at all), no Save of it sends, and
//     the Saves of the blocks read before it still send their records;
//  P3 second save: edit one field, Save, Save again untouched (the saved
//     record is the baseline), set it back, Save: that write is the read's,
//     and what the device then holds reads back and saves unchanged;
//  P4 foreign replies: a reply from another address, under another key or
//     with a bad CRC ahead of the true one changes nothing shown or saved;
//  P5 the user's hands: every editor of the Save's group opened and left
//     unchanged (each row of an in-place table clicked, a text typed into
//     its line editors taken back with Escape, double-clicked cell by cell,
//     walked with Up and Down; every field focused and left), the Save sends
//     the read's bytes (a Save of changed records: nothing, and says so);
//     then one field edited beside those rows changes no more than a field's
//     bytes; over a row's held bytes (values a widget shows otherwise than
//     held), each field re-entered as shown is refused or sent as the same
//     value entered over the zeros record is, and put back after a save of
//     another value it goes out as right after the read; a text cell of
//     an in-place table typed to another text and back to what it showed
//     goes out as its row's record read, and no other row's record
//     changes; a status report
//     the device sends between the user's edits and the Save (a row that
//     names one) changes nothing the Save sends; a pick of another item (a
//     combo of the group, a combo cell of its tables' first rows) over the
//     odd record and the held bytes re-codes nothing the user did not touch
//     and the page did not mark as rebuilt by it; and a
//     field typed into while job 1 still runs (its group shown,
//     a later reply pending) goes out; after a read cut by one (on a page
//     never read whole, and after a good read), every writing button of its
//     block sends nothing and says why, and then every enabled button of
//     its group (a dialog row: of the dialog) sends no write the cut left
//     without its read; every writing button the page shows is named by
//     its row; each limit pair a row declares, moved inverted by the
//     user's hands, is refused with its words (or sent in order), and
//     left alone over an inverted pair goes back as held; each bus number
//     it declares, typed as 255, is refused; letters typed into a number
//     field are not taken (what goes out is the code of what it shows) or
//     its Save is refused with words and sends nothing; a decimal comma
//     typed into a float field goes out as its number's bytes there alone,
//     and a number past a float's range is refused with words naming the
//     field (or not taken); a command control's
//     Config pressed over a held command the project cannot name sends it
//     back as held.
// Each test program is one Suite: CONFORMANCE_MAIN(function returning it).
class Runner : public QObject
{
    Q_OBJECT

public:
    explicit Runner(Suite suite, QObject *parent = nullptr);
    ~Runner() override;
    // What the cases' lists need (-datatags runs the _data functions alone,
    // and some open a page to list a case): the program's working database
    // and the pages, as initTestCase and init make them.
    void prepareForCaseLists();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // P6 (conformancep6.cpp): selectors picked and dialogs closed while a
    // job runs, and the project rows a Save leaves.
    void selectorsDuringJobs_data();
    void selectorsDuringJobs();
    void closingDuringSave_data();
    void closingDuringSave();
    // The window of pages (the device window, the AC information window)
    // closed while a page in it saves or reads (conformanceclosing.cpp).
    void closingDeviceWindow_data();
    void closingDeviceWindow();
    // Another device's window opened, its tab switched and closed while a
    // Save's write is held, or while job 1 reads (conformancewindows.cpp).
    void otherWindowDuringSave_data();
    void otherWindowDuringSave();
    void otherWindowDuringRead_data();
    void otherWindowDuringRead();
    // Another window's Save holding the worker while the page's Save waits
    // its turn, and the page's window's tab switched, closed or left alone
    // (conformancewaiting.cpp).
    void waitingSave_data();
    void waitingSave();
    // A dialog of the device open in its window while the device moves:
    // its next Save goes to the new address (conformancemoved.cpp).
    void movedWithDialog_data();
    void movedWithDialog();
    void projectRows_data();
    void projectRows();
    // The rows of every Save that writes a project
    // table kept as the app editor left them (and a thing whose room the
    // project no longer has shown in "N/A"); every selector the page
    // registers picked while a job runs; an untouched Save after another
    // tool changed the device sends what the device then holds.
    void projectRowsKept_data();
    void projectRowsKept();
    // P6 a thing put in a room over a read that stopped: its new rows hold
    // what was read whole and nothing in place of a value never read
    // (conformancestoppedrows.cpp).
    void newRowOverStoppedRead_data();
    void newRowOverStoppedRead();
    // P6 a dialog standing open while its page's list is read again and
    // fails: no press of it sends anything (conformanceopenover.cpp).
    void dialogOverFailedList_data();
    void dialogOverFailedList();
    // A thing the device renumbered and reported: its row moves with its
    // id and the app editor's columns, none stays under the old number.
    void reportRenumbered_data();
    void reportRenumbered();
    // A thing's "Add To Homepage" box over a row of it in a room (the app
    // editor's): the box shows the homepage row alone, its tick puts one
    // beside and its untick takes that one alone; every Save goes through.
    // Ticked over a record that keeps the thing off the homepage, it puts
    // no row there and ends clear.
    void homepageBesideRoomRow_data();
    void homepageBesideRoomRow();
    // A channel's room light and homepage tile standing: the homepage
    // picked for it is refused naming the tile or leaves both, a room
    // picked moves the room light alone; the homepage's limit of lights
    // counts what the Save leaves (conformancehomepage.cpp).
    void homepagePicks_data();
    void homepagePicks();
    // A light a page put on the homepage, its room picked again: the same
    // row back, also across the project saved and opened, the device's
    // address change, and the app editor's delete of it with a tile taking
    // its ids, which stays (conformancehomepage.cpp).
    void homepageNoteKept_data();
    void homepageNoteKept();
    // A Save of a range of its table (Row::subsetSaves): an edit outside
    // the range goes out, or the Save is refused and the edit goes out with
    // the next (conformancesubset.cpp).
    void subsetSaves_data();
    void subsetSaves();
    // A Save of a row's held controls (Row::heldBySave), typed into while
    // the device is slow to answer: what went out, the project's rows and
    // what the page then shows are those of the Save made at rest
    // (conformanceduring.cpp).
    void heldBySave_data();
    void heldBySave();
    // A status report over the one row of its thing, then over two
    // (Row::statusOverTwoRows, conformancestatusrows.cpp).
    void statusOverTwoRows_data();
    void statusOverTwoRows();
    // A window the page's canvas menu opens, as the program opens it: its
    // canvas pressed, moved, released and double-clicked during its save
    // acts on nothing (Row::canvasWindows, conformancecanvasduring.cpp).
    void canvasDuringSave_data();
    void canvasDuringSave();
    // A pin held past its widget's reach, opened in that window as the user
    // opens it: told and saved as read, its widget's end going once keyed
    // there (Row::pinsPastReach, conformancepinreach.cpp).
    void pinPastReach_data();
    void pinPastReach();
    // A slider that sends at once on its own key or wheel (Row::sentAtOnce):
    // over a value past its end, shown as read, a touch at the end sends the
    // end and its label follows (conformancesentatonce.cpp).
    void sentAtOnceAtEnd_data();
    void sentAtOnceAtEnd();
    // A list's pick read (Row::typedDuringPick): the list stays enabled
    // while it runs, and a text typed there goes out with the next Save.
    void typedDuringPick_data();
    void typedDuringPick();
    // A row action asked first, the device's lists read again by another
    // window under the question: Yes goes for what the lists hold, never
    // for the row as shown (Row::actedUnderQuestion, conformanceunderquestion.cpp).
    void actedUnderQuestion_data();
    void actedUnderQuestion();
    // A Save that moves the device (Row::moves), pressed again untouched
    // after a good move: nothing goes, and it says so as an untouched Save
    // does (conformancemovedagain.cpp).
    void movedSavedAgain_data();
    void movedSavedAgain();
    // A room picked and saved, the thing's row moved behind the window,
    // an untouched Save: the row stays (Row::roomMovedBehind,
    // conformanceroombehind.cpp).
    void roomMovedBehind_data();
    void roomMovedBehind();
    // P5 of each record Save: a field of its group typed while its block's
    // read waits for its reply takes no input, or goes out as typed (a
    // table's cell by the Save's own edit); at rest a Save refused and one
    // stopped during its write give back every editor they held
    // (conformancetypedearly.cpp).
    void typedBeforeReply_data();
    void typedBeforeReply();
    // P5 as the window system delivers input: a block's group pressed,
    // turned and keyed while its read waits and over its failed read
    // opens nothing, changes nothing and writes nothing; and what a page
    // shows after a Save the device took is what it shows read again
    // (conformancepressed.cpp).
    void pressedWhileHeld_data();
    void pressedWhileHeld();
    void shownAfterSave_data();
    void shownAfterSave();
    // What each widget of a Save's group shows after the user's roads over
    // its number cells, sliders, spin boxes and preset picks is what the
    // bytes its Save sent read back as (conformanceshownsent.cpp).
    void shownAsSent_data();
    void shownAsSent();
    // A Save whose writes the device refuses says so in words: never
    // "Success!", and no project row changes (conformanceshownsent.cpp).
    void refusedSave_data();
    void refusedSave();
    // Every key typed on every cell of a Save's tables: the program lives
    // and the cell shows what the Save sends (conformancekeysincells.cpp).
    void keysIntoCells_data();
    void keysIntoCells();
    // Two Saves of one field in one window, an untouched one and one after a
    // read: each as one Save from a window opened anew (conformancetwosaves.cpp).
    void twoSavesInOneWindow_data();
    void twoSavesInOneWindow();
    // A value held beyond each slider's, spin box's and time edit's reach,
    // saved untouched and touched at the end: what the group shows at the
    // click is what goes, by the row's fields (conformancebeyondreach.cpp).
    void beyondReach_data();
    void beyondReach();
    // Tab from the editor of a table row's last cell keeps the row; Escape
    // over an edit asks what the window's close asks.
    void rowEndAndEscape_data();
    void rowEndAndEscape();
    // What each read left (conformancereadleft.cpp): after job 1 and after
    // each block read, every project row seeded as the app editor leaves it
    // keeps its id, remark and every app-editor column, and none goes.
    void readLeavesRows_data();
    void readLeavesRows();
    // A picture a cell moves in chunks (conformancepicturecells.cpp): its
    // Read over a chunk cut short says the read failed; read whole, then
    // failing, its Write is refused with words and sends no chunk.
    void chunkedPictures_data();
    void chunkedPictures();
    // A keyed block read well under one key, then another key picked whose
    // read fails (silent, short), a field typed and the Save pressed:
    // nothing goes out and the Save says why; no project row changes
    // (conformancekeyed.cpp).
    void keyedReadFailed_data();
    void keyedReadFailed();
    // A keyed selector picked while job 1's read of the key shown is held:
    // the picked key read and saved as after the pick at rest, or the pick
    // refused (conformancepickduring.cpp).
    void pickDuringKeyedRead_data();
    void pickDuringKeyedRead();
    // Job 1 held: every table's and list's row double-clicked and given
    // Enter opens no dialog and cuts no read (conformancepickduring.cpp).
    void roadsDuringJob_data();
    void roadsDuringJob();
    // A row picked, its cells typed and left by Return, Tab or a click
    // elsewhere, each Save clicked: the highlight stays on the key picked;
    // a number typed into a selector field and not left, a Save clicked:
    // it sends or says why not (conformancehighlight.cpp).
    void highlightThroughEdits_data();
    void highlightThroughEdits();
    void pressAfterTypedPick_data();
    void pressAfterTypedPick();
    // The page's device combo picked over a failing read: nothing of the
    // other device stays shown, selectable or saved (conformancedevicefailed.cpp).
    void deviceReadFailed_data();
    void deviceReadFailed();
    // A block of no key read well, then read again by its Read button or the
    // page's Refresh while that read fails: its editors emptied or taking no
    // input, its Save refused (conformanceblockfailed.cpp).
    void blockReadFailed_data();
    void blockReadFailed();
    // A choice of the block's own (a unit) picked while the block's read
    // fails: no read-out of it shows a reading, under either choice
    // (conformanceblockfailed.cpp).
    void choicePickedOverFailedRead_data();
    void choicePickedOverFailedRead();
    // A list read well, then read again while that read fails: every road
    // from its first row that opened a window opens nothing, or a window
    // showing nothing and taking no input (conformancefailedlist.cpp).
    void windowFromFailedList_data();
    void windowFromFailedList();
    // A read of job 1 failed, then its button pressed with the device
    // answering whole: the read is made again and its group shows what it
    // shows read whole (Row::readsAgain, conformancereadagain.cpp).
    void readAgainAfterFailure_data();
    void readAgainAfterFailure();
    // Every button and combo that changes editors without a bus exchange:
    // each Save after it sends what it sends once the user re-entered those
    // editors as shown (conformancefilled.cpp).
    void actionsFill_data();
    void actionsFill();
    void pageSelectors_data();
    void pageSelectors();
    void marksAfterSave_data();
    void marksAfterSave();
    // P5: the combos, lists and spin boxes whose pick reads, registered or
    // not, refused while a job runs.
    void unregisteredSelectors_data();
    void unregisteredSelectors();
    // P6: every combo, table, list and tool button whose pick reads, found
    // on the page: declared to the page base and judged by a step, and every
    // selector declared found so (conformanceselectors.cpp).
    void selectorsFound_data();
    void selectorsFound();

    void everyClassIsARowOrExempt();
    void roundTrip_data();
    void roundTrip();
    void fieldsShown_data();
    void fieldsShown();
    void shortReplies_data();
    void shortReplies();
    void secondSave_data();
    void secondSave();
    void foreignReplies_data();
    void foreignReplies();
    void userHands_data();
    void userHands();
    // P5 of each limit pair a row declares: moved inverted by the user's
    // hands, and untouched over an inverted pair.
    void pairsInOrder_data();
    void pairsInOrder();
    // P5 of each row's bus numbers: 255 typed into one is refused.
    void busNumbersRefused_data();
    void busNumbersRefused();
    // P5 of each Save's number fields: letters typed into one are not
    // taken, or the Save is refused with words; a float's decimal comma and
    // a number past its range (conformancep5letters.cpp).
    void lettersInNumbers_data();
    void lettersInNumbers();
    // P5 of each command table with a command control: a held command the
    // project cannot name, its Config pressed untouched, goes back as held
    // (conformancep5config.cpp).
    void configKeepsCommand_data();
    void configKeepsCommand();
    // P5 of the key tables: each kind's row as read, typed into and left,
    // and a type picked back after a Save (conformancekeytables.cpp).
    void keyTableWords_data();
    void keyTableWords();
    void writingButtons_data();
    void writingButtons();
    void buttonsNamed_data();
    void buttonsNamed();

private:
    const Row &rowNamed(const QString &name) const;
    // The row of a case tagged by its page, the property it judges pending.
    const Row &rowOfCase(const QString &property);
    // A case of each Save taken (columns page and save), tagged with the
    // Save and then what.
    void addSaveCases(const char *what, const std::function<bool(const Row &row, int save)> &taken);
    // The Save of the running case of a page and a Save (columns page and
    // save), whose class the count of property gets; its row goes to row.
    const Save &saveOfCase(const QString &property, const Row *&row);
    // The running case of addSaveCases, whose class the count of property
    // gets: step runs with its row, its Save and the step's name (check of
    // the Save's group), unless the suite has no case or check is held out
    // for the Save.
    void onSaveCase(const QString &property, const QString &check,
                    const std::function<void(const Row &row, const Save &pressed, const QString &step)> &step);
    // P6: the selector picked during job 1, a Save or another pick's read
    // (During in conformancep6.cpp), its count added to the step countAs.
    void selectorDuring(const Row &row, const Selector &picked, int during, const QString &countAs);
    // The row's page opened on device 1-deviceNumber (another window's
    // device beside the page under test), its opening preparation on it.
    OpenPage open(const Row &row, uchar deviceNumber = 2);
    // A case's start: a new device for the row holding the pattern (apart:
    // each read's record its own), the page opened on it and read, or left
    // unread; null when its read did not end.
    enum class Opening { Read, Unread };
    OpenPage begin(const Row &row, Pattern pattern, Opening opening, bool apart = false, QStringList *said = nullptr);
    // begin over the odd pattern with the row's held bytes, read.
    OpenPage beginHeld(const Row &row);
    // The same with these bytes set over the odd pattern.
    OpenPage beginWith(const Row &row, const QVector<Row::HeldBytes> &bytes);
    // The row's page read with its keys' records apart, its window shown
    // and active (a click there moves the focus); null: not so.
    OpenPage readActive(const Row &row);
    // A tab page's roads over an edit of first's group, in the device window
    // holding it: the roads judged (0: no edit could be made); faults gets
    // what failed (conformancepressed.cpp).
    int tabPageRoads(const Row &row, const Save &first, QStringList *faults);
    // P5 and P3 over the row's held bytes, for a Save that writes them.
    void heldAsShown(const Row &row, const Save &pressed);
    // P6: before a page's read of the project-row steps, the device holding
    // the things the rows are for, the page set up for them, the row's seed
    // and the rows of things the page does not show. False: it failed.
    bool seededForRead(const Row &row, MyDialog *page, const QStringList &tables);
    // P6: the page's own rows each copied under a second id, the edits of
    // pressed made again and each saved: a Save goes through, or is refused
    // before anything goes out with "Nothing was saved: ..." naming two rows
    // of its thing, and at least one is; no row changes. The copies go after.
    // The page read again over the copies of pairs ("table rows a, b"):
    // what changed of the tables (empty: nothing), said under group.
    QString readOverCopies(MyDialog *page, const Row &row, const QStringList &tables, const QString &group,
                           const QStringList &pairs);
    // ownAsRead: the rows of the page's things the read left ("table id"),
    // asRead those tables as read (the rows the edits before took are put
    // back from it to be copied);
    // edited: those edit attempt reachedBy changed. First the copies of the
    // other things' rows alone, beside the edited one: the edit made again
    // goes through and leaves both rows of each.
    void twoRowsOfOneThing(MyDialog *page, QWidget *box, const Save &pressed, const QStringList &tables,
                           bool checked, P6::UnshownRows &unshown, const QString &pageClass,
                           const QStringList &ownAsRead, int reachedBy, const QStringList &edited,
                           const QMap<QString, QMap<qint64, QString>> &asRead);
    // P5: a text cell of an in-place table typed away and back goes out.
    void typedBack(const Row &row, const Save &pressed);
    // P5: a text's line editor typed away and back goes out as its code.
    void typedBackLines(const Row &row, const Save &pressed);
    // P5: a pick of another item re-codes nothing the user did not touch.
    void picksOther(const Row &row, const Save &pressed);
    // P5: a synchronised box ticked, its copy of a pick sent as the same
    // picks made by hand.
    void syncedCopies(const Row &row, const Save &pressed);
    // P5: a command Save's kinds, each picked in its group (a table's
    // kind cell, else its first choice) and saved: what the page then
    // shows is what it shows read again (conformanceshownsent.cpp).
    void commandKindsShown(const Row &row, const Save &pressed);
    // P5 beyond reach over the cells of the Save's tables
    // (conformancecellreach.cpp): each declared field a cell shows held past
    // its editor's reach; readAgain reads the page and sets it up again.
    // How many cells were judged; faults get what failed.
    int cellsBeyondReach(const Row &row, const Save &pressed, MyDialog *page, const std::function<bool()> &readAgain,
                         const QSet<QWidget *> &besides, QStringList &faults);
    // Whether the Save writes records whose fields the row declares, a
    // list's items too: fields a table's cells may show.
    static bool writesCellFields(const Row &row, const Save &save);
    // The Save clicked as a hand clicks it (taking the focus from an open
    // editor): what it sent; said gets its words.
    QList<HarnessDevice::Sent> clickSave(MyDialog *page, const Save &save, QStringList *said);
    // P5: each edit saved reads back as the group showed it at the Save.
    void readsBackAsShown(const Row &row, const Save &pressed);
    // Writes as the device reads them back once it kept them: the bytes of
    // their records it holds fixed (a record's key, a code the row keeps)
    // as it holds them, whatever went out there.
    QList<HarnessDevice::Sent> asHeld(const Row &row, QList<HarnessDevice::Sent> sent) const;
    bool readAll(MyDialog *page, const Row &row, QStringList *said = nullptr);
    bool clickRead(MyDialog *page, const Read &read);
    // Presses a Save and returns what it wrote; said gets its messages;
    // during runs right after the click, while the Save's job may still run.
    QList<HarnessDevice::Sent> press(MyDialog *page, const Save &save, QStringList *said = nullptr,
                                     const std::function<void()> &during = {});
    QStringList expected(const Save &save) const;
    // The same, each write that takes an item of a list (paged: its pages
    // in turn) taken from the item a table's row shows, counting the items
    // the device's records carry; the rows past them: as expected(save).
    QStringList expected(const Row &of, const Save &save, int row) const;
    static QStringList asText(const QList<HarnessDevice::Sent> &sent);
    void covered(const QString &pageClass, const QString &property, int records);
    // False, noted, when the check is held out for the class (heldout.h):
    // its premise does not fit the page, for the reason the entry gives.
    // save: the Save whose case it is (a check held out for some Saves of
    // a class only).
    bool checks(const QString &pageClass, const QString &check, const QString &save = QString());
    // A comparison a step could not make, with its reason: printed among
    // the held-out ones, each reason once per class and step with how
    // often it came.
    void notCompared(const QString &pageClass, const QString &step, const QString &why);
    void failedIn(const QString &pageClass, const QString &property);
    // The cut that fails a read (a read that may come empty: no reply of its own).
    static Spoil cutFailing(const Read &read);
    // After read was cut: every enabled button of its group (a dialog row:
    // of the dialog) pressed; what one sent that it may not goes to faults.
    // How many it pressed.
    int pressEveryButton(MyDialog *page, const Row &row, int cut, QStringList &faults);
    // The cases of the rows flagged: one per read of job 1 failed (its cut
    // that fails it), "CLASS READ words" (conformancestoppedrows.cpp).
    void jobOneReadCases(bool Row::*flagged, const char *words);

    Suite suite;
    std::unique_ptr<HarnessDevice> device;
    // Devices of subnet 1 the project lists beside the page's and the
    // device answers as too (a device combo picked), until the case ends.
    QVector<uchar> otherDevices;
    QMap<QString, QSet<QString>> ran;
    QMap<QString, QSet<QString>> failed;
    QMap<QString, int> records;
    QMap<QString, int> cases;
    // What each class's cases of a property compared.
    QMap<QString, QMap<QString, int>> comparedBy;
    QMap<QString, QMap<QString, QString>> held;
    // By class and step: why a comparison was not made, and how often.
    QMap<QString, QMap<QString, QMap<QString, int>>> uncompared;
    // How many editors, fields and buttons each step of P5 reached, by class.
    QMap<QString, QMap<QString, int>> steps;
    // By class: the registered selectors (by place among those registered)
    // a keyed-read case judged; a class present: the step ran for it.
    QMap<QString, QSet<int>> registeredJudged;
    // What a group shows after its read came back empty, by page and read.
    QMap<QPair<QString, int>, QStringList> nothingShown;
    // The tables of a list's group after the list's first record came empty.
    QMap<QPair<QString, int>, QStringList> listUnshown;
    // The Save of the running case: its tag and its group (none: empty).
    QPair<QString, QString> caseSave;
    // Set by a test function that reached its end.
    QString pending;
    QString pendingClass;
    int pendingRecords = 0;
};

int run(int argc, char **argv, Suite suite);

} // namespace Conformance

#define CONFORMANCE_MAIN(suiteFunction)                                                                                \
    int main(int argc, char **argv) { return Conformance::run(argc, argv, suiteFunction()); }
