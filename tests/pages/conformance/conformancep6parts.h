#pragma once

// What the P6 steps, each in a file of its own, share (conformancep6.cpp
// has them).
#include "conformancerunner.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <memory>

class AirConditionerInfoMainPlatform;
class DeviceContext;
class MainPlatform;
class MyDialog;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QWidget;

namespace Conformance::P6 {

// P6 runs the odd pattern: its bytes tell records apart where 00 and FF do not.
inline constexpr Pattern p6Pattern = Pattern::Odd;

// The jobs a selector is picked in: job 1, a Save's, and the read another
// pick of it started.
enum During { JobOne, ASave, AnotherPick };

// The user's one edit, as the rows are judged after it.
struct OneEdit
{
    // A room picked: the row's remark is no edit of its.
    bool roomPicked = false;
    // A choice moved: the rows of what it was for may go.
    bool mayRemove = false;
    // The choice is the group's (a mode, a type): it is for every thing the
    // group shows, whose rows may go; a row's choice or a tick lets go the
    // rows of its one thing.
    bool manyThings = false;
    // The number a Save gave its device where a row of no listed device
    // stood, which that Save removed and named ("The project's ... under
    // number N was removed: the device took its number."): the names, and N
    // (-1: none). Such a row goes by the number the user typed.
    QStringList takenNames;
    int takenNumber = -1;
    // mayRemove and manyThings as the page stands now, its choices before
    // the edit being choices (choicesOn) and groupChoices (group-wide).
    void madeOver(QWidget *page, const QStringList &choices, const QStringList &groupChoices);
    // takenNames and takenNumber from what the Save said.
    void saidOver(const QStringList &said);
};

// Whether the Save went through: it said "Success!" (a dialog that closes on
// a good save: nothing) and no failure beside it.
bool savedWell(const Save &pressed, const QStringList &said);

// The writes as sent, a resend of one the device held counted once.
QStringList onceEach(const QStringList &sent);

// A row's Save of group that is no command (its first, its project Saves
// after its record Saves); null: none.
const Save *recordSaveOf(const Row &row, const QString &group);

// The cases of a step over entries of each row (columns page, entry and
// kind): a case per entry and name, tagged with the class and the name.
void addEntryCases(const QVector<Row> &rows, const std::function<int(const Row &row)> &entries,
                   const QStringList &names);
// The same, named by a table of cases that each carry a name.
template <typename Case, std::size_t N>
void addEntryCases(const QVector<Row> &rows, const std::function<int(const Row &row)> &entries,
                   const Case (&cases)[N])
{
    QStringList names;
    for (const Case &one : cases)
        names << QLatin1String(one.name);
    addEntryCases(rows, entries, names);
}

// Lets the device go once nothing of the waiting job is on its way (its
// job waits for the held answer, and the device has read every request it
// queued: sends leave from this thread), so what the device gets after the
// release the job sent after its answer (settle false: at once); the
// writes it had got then.
int releaseWhenSettled(HarnessDevice &device, bool settle = true);

// How a Save whose writes the device held until released (of sent, those
// up to released) went otherwise than at rest: its sends (a write resent
// while held is one send, one sent again once answered a second) and the
// project rows of tables it left.
QStringList heldBesideRest(const QStringList &tables, const QStringList &sent, int released,
                           const QMap<QString, QMap<qint64, QString>> &rows, const QStringList &restSent,
                           const QMap<QString, QMap<qint64, QString>> &restRows);

// The lines where two readings of a page differ.
QStringList differing(const QStringList &was, const QStringList &now);

// The selectors a page registers (a dialog on the dialog base: those it
// declares).
QVector<QWidget *> registeredIn(QWidget *page);
// The group of radios a widget is a button of, where its page declares the
// group a selector (its key: the button's place in the group); else null.
QButtonGroup *declaredGroupOf(const QWidget *widget);
// A radio or tick clicked where it takes the click, as the user clicks it.
void clickChoice(QAbstractButton *button);
// Whether two widgets are one selector: the same, or radios of one group.
bool sameSelector(const QWidget *one, const QWidget *other);
// selectors with every radio of each declared group among them.
QSet<QWidget *> withGroupsWhole(const QSet<QWidget *> &selectors);
// The selectors a page registers that no selector of its row names, each
// with the group it stands in.
QVector<QPair<int, QString>> ownSelectors(MyDialog *shown, const Row &row);
// The selectors a page of the row registers beside the row's, as a step's
// data takes them: -1 - i for its registered selector i, and its name.
// readingOnly: those declared with a read of their pick alone (not those
// registered only to be held during a job).
QVector<QPair<int, QString>> registeredPicks(const Row &row, bool readingOnly = false);

// The selector a row names: the group's combos, then tables, then lists,
// then spin boxes (a number that picks what is read, such as an address).
QWidget *selectorIn(QWidget *page, const Selector &selector);

// A combo's item picked in its popup: the keys move the popup's highlight
// and Return takes it, one pick however far the item lies (a combo that
// starts a read on each pick and is refused while it runs takes no second
// step).
bool pickInPopup(QComboBox *combo, int item);

// The item a selector shows picked, as pickItem counts them; -1: none.
int selectedItem(QWidget *widget);

// The user's pick of the selector's item: a key stepping a combo to the
// next item, its popup for one further off; a click on a table's or list's
// row; the keys stepping a spin box to its minimum + item; a number field's
// 1 + item typed and Enter. False when it holds no such item.
bool pickItem(QWidget *widget, int item);

// The item a selector shows picked once more as the user does: a combo's
// in its popup, Enter on a number shown, a row clicked again. False when
// it shows another item.
bool pickAgain(QWidget *widget, int item);

// Why a selector at rest took no pick of an item: hidden, disabled, or
// holding fewer items.
QString whyNoPick(QWidget *page, QWidget *widget, int item);

// Waits while page's job runs until the device holds one of its requests
// (at most ten seconds).
void waitForHeld(MyDialog *page, const HarnessDevice &device);

// The reads job 1 sends (not those of a button or a Save).
bool inJobOne(const Read &read);

int firstRecordSave(const Row &row);

// The user's pick of another room in the group's room choice (a combo
// listing the rooms the app editor made); false: the group has none.
bool pickAnotherRoom(QWidget *group, const Save &pressed);

// The tables a row's Saves write, with the mood tables whose steps name
// their rows.
QStringList keptTables(const Row &row);

// Every row of the project tables, by table, each with its id and every
// column, in the order of their ids.
// where: the condition a table's rows are taken by (none: every row).
QMap<QString, QMap<qint64, QString>> projectRowsIn(const QStringList &tables,
                                                   const std::function<QString(const QString &)> &where = {});

// The rows that differ between two readings of a table: gone, new or changed.
QStringList rowsChanged(const QMap<qint64, QString> &was, const QMap<qint64, QString> &now);

// Every row that differs between two readings of the tables, by table.
// The rows tablesChanged lists, each as "table id".
QStringList changedRowsOf(const QStringList &changed);
QStringList tablesChanged(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                          const QMap<QString, QMap<qint64, QString>> &now);

// What the Save's messages (" | " between them) say wrongly of the places
// given up, each message compared whole: a message that names a place given
// up holds such sentences alone ("The TVBOX of 1-9 gave up the room Loft."),
// each naming one of owners, and every owner is named. Empty: nothing.
QString givenUpWordsWrong(const QString &said, const QStringList &owners);

// A row as projectRowsIn writes it, by column (column names are plain
// identifiers, so a comma in a value does not split it).
QMap<QString, QString> columnsOf(const QString &row);
// The device a row is of ("1-9"): a zone's player where the row names one.
QString deviceOf(const QMap<QString, QString> &columns);

// The rows of things the page does not show, each as "table: row" with its
// id and every column.
QStringList unshownRowsIn(const QStringList &tables);

// The rows of things the page does not show that differ from how they
// stood: each as it was and as it is now.
QStringList unshownChanged(const QStringList &was, const QStringList &tables);

// What a read did to the rows beyond what it may: a column changed that is
// not one the page takes from the device (an id, an app editor's column are
// never), a row gone (a read removes nothing: the device showing a thing
// blank or off leaves it the user's), a row added but over the pattern that
// shows things the project lacks.
QStringList readBeyondDevice(const QString &pageClass, Pattern pattern, const QStringList &tables,
                             const QMap<QString, QMap<qint64, QString>> &was,
                             const QMap<QString, QMap<qint64, QString>> &now);

// The rooms the project holds the page's shown things in (its device's rows
// of the tables) that no table of the page shows.
QStringList roomsNotShown(QWidget *page, const QStringList &tables);

// The state of the page's choices (ticks, radios, combos): an edit that
// moves one may be the user's removal of a thing (a channel unticked, a
// light made a curtain); a typed value or a step never is.
// groupWide: only those that stand for the whole group (its radios and
// combos outside tables, a mode, a type), not a row's or one thing's tick.
QStringList choicesOn(QWidget *page, bool groupWide = false);

// What a Save after one edit did to the rows beyond what the edit may: a row
// deleted and inserted again, a row gone where the edit removed nothing or
// of another thing than the one the edit changed, an app editor's column (a
// remark, but after a text typed) changed. reached: the edit changed a row
// in place, added one, or removed the rows of the thing it changed.
QStringList beyondOneEdit(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                          const QMap<QString, QMap<qint64, QString>> &now, const OneEdit &edit, bool *reached);

// The rows of the tables where one thing holds a room (an audio player, a
// switch of a type) that went from the room the user put the page's thing
// in: whose each was, "subnet-device" (an audio zone's player).
QStringList gaveUpRoom(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                       const QMap<QString, QMap<qint64, QString>> &now);

// One owned value touched, by attempt: 0 a room picked, 1 a room picked in
// the first row of the group's table, 2 the Save's own edit, 3 a text typed
// into the group's longest free text field (a comment or name), 4 the
// group's first editable field. False: no such edit.
bool editOwnedBy(QWidget *group, const Save &pressed, int attempt, bool *roomPicked);
// The Save's own group edited as the user would (its own edit, a text
// typed, its first field but a selector); false: no edit could be made.
bool editGroupOf(MyDialog *page, const Save &one, const QSet<QWidget *> &selectors);
// The record Saves of a row.
QVector<Save> recordSaves(const Row &row);
// "N/A" picked for a thing the group shows in a room; false: none shows.
bool pickNoRoom(QWidget *group, const Save &pressed);

// The room of a thing sharing part of its key with another (a second kind
// with a remote of the same type) picked and saved by save: its own rows
// move, one of each table at most; the other's stay. What went otherwise
// (empty: nothing); picked: a room could be picked; moved: rows changed;
// takenOver: the other devices whose rows gave the room up, each named.
QString sharedKeyRoomMoved(QWidget *box, const Save &pressed, const QStringList &tables,
                           QMap<QString, QMap<qint64, QString>> *standing, const std::function<QString()> &save,
                           bool *picked, int *moved, int *takenOver);

// A case (page, save) for each record Save of the rows taken, its tag the
// class, the Save's group and suffix; with projectSaves, also for each of the
// row's project Saves (save -1 - its place).
void recordSaveCases(const QVector<Row> &rows, const char *suffix, const std::function<bool(const Row &)> &takes,
                     bool projectSaves = false);

// The rows of things the page does not show, each step judged from where
// the step before left them.
class UnshownRows
{
public:
    explicit UnshownRows(const QStringList &tables)
        : tables(tables)
    {
        restart();
    }
    // Judged from how they stand now (seeded again).
    void restart() { standing = unshownRowsIn(tables); }
    // What changed since the last step, each as it was and as it is now.
    QStringList changed()
    {
        const QStringList out = unshownChanged(standing, tables);
        restart();
        return out;
    }
    // The same as a fault of group's step after (empty: none).
    QString changedBy(const QString &group, const QString &after)
    {
        const QStringList out = changed();
        return out.isEmpty() ? QString()
                             : QStringLiteral("%1, %2: rows the page does not show changed: %3")
                                   .arg(group, after, out.join(QStringLiteral("; ")));
    }

private:
    QStringList tables;
    QStringList standing;
};

// Project tables as a case found them, put back however it ends, so no
// other case opens a page over its rows; or, under a name of its own, as
// they stood at one point of a case, put back when the case asks.
class ProjectTablesKept
{
public:
    explicit ProjectTablesKept(const QString &name = QStringLiteral("kez_kept"), bool backAtEnd = true)
        : name(name), backAtEnd(backAtEnd)
    {
        QSqlQuery query = workDatabase.execQuery(QStringLiteral(
            "select name from sqlite_master where type='table' and (name like 'tbl_project_%' or name='sqlite_sequence')"));
        while (query.next())
            tables << query.value(0).toString();
        for (const QString &table : qAsConst(tables))
            workDatabase.execDML(QStringLiteral("create temp table %2_%1 as select * from %1").arg(table, name));
    }
    ~ProjectTablesKept()
    {
        if (backAtEnd)
            putBack();
        for (const QString &table : qAsConst(tables))
            workDatabase.execDML(QStringLiteral("drop table %2_%1").arg(table, name));
    }
    // The working database was closed (the program restarted): the
    // copies went with its connection, nothing is put back.
    void lost() { tables.clear(); }
    void putBack() const
    {
        for (const QString &table : qAsConst(tables)) {
            if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(table))
                || !workDatabase.execDML(QStringLiteral("insert into %1 select * from %2_%1").arg(table, name)))
                qWarning("project table %s not put back", qPrintable(table));
        }
    }

private:
    QString name;
    bool backAtEnd;
    QStringList tables;
};

// The device window of the page's device with the page, already shown in a
// tab of the harness's own window, moved into it as its one tab
// (conformanceclosing.cpp).
std::unique_ptr<MainPlatform> deviceWindowFor(MyDialog *page, const Row &row);

// The pages the program shows as tabs of a device window: the tab sets'
// classes, and rows standing for one (conformanceclosing.cpp).
bool isTabPage(const Row &row);

// The pages the AC information window shows as its tabs.
bool inAcInformationWindow(const Row &row);

// The AC information window as its opener opens it on the device the
// opener read (AC 1; the humidity monitor's from a sensor page), turned to
// the tab of the row's page, which then lands in page. It is kept past its
// close (the opener has it deleted then), so that the case can look at it
// and show it again. Null when no tab holds the page (conformanceclosing.cpp).
std::unique_ptr<AirConditionerInfoMainPlatform> acInformationWindowFor(const DeviceContext &opener, const Row &row,
                                                                       QPointer<MyDialog> &page);

// Every class a window of pages shows as its tab: the device windows' tab
// sets and the tabs their firmware updates add, the General frame (the
// first tab of every General template) and the AC information window's.
bool inWindowOfPages(const Row &row);

} // namespace Conformance::P6
