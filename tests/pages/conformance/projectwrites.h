#pragma once

#include "conformancedevice.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class MyDialog;

namespace Conformance {

// The project tables a page class's Saves write, beside those its row names
// (a Save that writes none of them is said so, not passed silently).
QStringList projectTablesWrittenBy(const QString &pageClass);

// Why a record Save of a class that keeps project rows keeps none itself (a
// value the device alone holds); empty: it may keep some.
QString keepsNoProjectRow(const QString &pageClass, const QString &group);

// The Saves whose edit, made again over two rows of one thing (each of the
// page's rows copied under another id), surely reaches them: one of their
// Saves must be refused before anything goes out. Elsewhere the step judges
// what each Save did and compares nothing where none reached the rows.
bool refusesTwoRowsOfOne(const QString &pageClass, const QString &group);

// A Save that keeps project rows and sends nothing to the device (a name
// and room, a comment and homepage entry beside the device combo): its edit
// types into the group's first free text field.
Save projectOnlySave(const QString &group);

// The Saves beside a row's record Saves that keep project rows: its
// projectSaves, and on a General page the frame's own comment Save (the
// device's room and homepage rows).
QVector<Save> projectSavesOf(const Row &row);

// The rooms the app editor made, ids and numbers off the lowest free: what a
// room choice lists.
bool seedRooms();

// The columns of a project table that the app editor owns and no device page
// writes: its numbers (light_id ...), other values (icons, brightness, fade,
// condition), and the mood table whose steps name a row by its number.
struct AppEditorColumns
{
    QString table;
    QString number;
    QStringList integers;
    QStringList texts;
    QString moodTable;
    // The name the app shows, which a page sets only from a comment typed.
    QString remark;
    // A number that is also a kind (an AC's place in its room), moved by the
    // app editor within that kind.
    QString swappedNumber;
    // The room of a thing the app editor moves to another room (empty: it
    // moves none): a Save whose edit picked no room leaves it there.
    QString room;
};
const AppEditorColumns *appEditorColumns(const QString &table);

// Rows of things no page of the device (subnet 1, device 2) shows, made by
// the app editor beside the page's in each table that has an address:
// another device's in each room the rows are put in, and the device's own
// of a channel, switch, area or scene past any device's count (40).
bool seedUnshown(const QStringList &tables);
// Beside the device's rows as they stand, rows sharing part of their key
// that are other things (a homepage tile beside a channel's room light, a
// room meter row beside the homepage one, another scene type's area, the
// player's other zone in the room): no read or Save of the page may change
// them. And in each room another player's and another zone's row, which
// give the room up (their rows go, the Save naming whose they were) where
// the user puts the page's player in it. False when a statement failed.
bool seedBesideTheDevicesRows(const QStringList &tables);

// The tables whose rows of room 0 are the homepage's and which a class's
// "Add To Homepage" box keeps (empty: the class has no such box). A thing
// there may have a room row too: another place, another thing.
QStringList homepageTablesOf(const QString &pageClass);
// Beside each of the device's (subnet 1, device 2) homepage rows of table,
// a room row of the same thing (room 3, the app editor's number and name),
// ids from firstId; their ids go to ids. False when a statement failed.
bool seedRoomRowsBesideHomepage(const QString &table, int firstId, QVector<qint64> *ids);

// What a Save's refusal of two rows of one thing (said) names of the rows of
// other things seedBesideTheDevicesRows put beside the page's (a homepage
// tile beside a room row is another place): "table rows a, b" where one is
// such a row; empty: none.
QString besideRowsTakenForOne(const QString &said);

// Whether the class lists each of its things with the room its room row
// names (a table cell): a homepage tile beside the row is another place,
// whose room it does not show.
bool listsRoomsOfThings(const QString &pageClass);

// The ids of the second rows of the page's things: above every row the
// project-row steps seed (the pages' allocators give the lowest free).
constexpr int secondFirstId = 20001;

// Beside each of the page's rows (its device's, none the page does not
// show) a copy under another id, the app editor's number moved: two rows of
// one thing, as the app editor never makes them. Each pair goes to pairs as
// "table rows a, b"; removeSecondRows takes the copies away. False when a
// statement failed.
bool seedSecondRows(const QStringList &tables, QStringList *pairs);
bool removeSecondRows(const QStringList &tables);
// The rows seedSecondRows copies, as they stand now: "table id" each.
QStringList rowsToCopy(const QStringList &tables);
// Of those, the rows of other things (another channel, switch, area,
// scene or flag than any an edit's row was or became) in the tables where
// the edit changed a row, but for rows in the room place it held or took;
// edited: those changes, as tablesChanged lists them. A table whose things
// differ by no number gives none: which of its rows a Save writes cannot be
// told from what changed. seedSecondRowsOf copies such rows, as
// seedSecondRows does.
QStringList rowsBesideEdited(const QStringList &tables, const QStringList &edited);
// The rows of rows ("table id") that stand no more put back as asRead
// holds them (projectRowsIn's reading), each said in back.
bool putBackAsRead(const QStringList &rows, const QMap<QString, QMap<qint64, QString>> &asRead, QStringList *back);
// One row of table as the project holds it, every column; empty: none.
QString projectRowText(const QString &table, int id);
// Where no other thing stands in a table the edit changed: a row of
// another thing of the device (the edited row's copy under the next free
// number) at anotherThingFirstId on, each said in seeded ("table row id
// (number=n)"); a table it cannot seed one in said in why. Gone with the
// second rows.
constexpr int anotherThingFirstId = 29001;
bool seedAnotherThing(const QStringList &tables, const QStringList &edited, QStringList *seeded, QStringList *why);
bool seedSecondRowsOf(const QStringList &rows, QStringList *pairs);

// The condition that finds those rows in a table, and a family seed's of
// the same kind (empty: the table has no address): no read or Save of the
// page may change one.
QString unshownWhere(const QString &table);

// The columns whose values one thing of a table holds alone (empty: none):
// a row of another thing there goes when the user puts the page's thing in
// its place.
QString roomHeldBy(const QString &table);
// The name of the room the first row of table where holds names ("N/A":
// no row, no room, or a room the project no longer has).
QString roomNamedBy(const QString &table, const QString &where);
// The columns that say whose a row of such a table is: no Save changes them
// (a row never becomes another thing's).
QStringList ownerColumns(const QString &table);

// Every row of the tables made as the app editor leaves it: its id moved off
// the lowest free, its number above any page's allocator, its own columns
// set, and a mood step naming it. False when a statement failed.
bool editAsTheAppEditor(const QStringList &tables);
// The app editor renames every row of the tables while a page shows them:
// the name the app shows (the remark) set to one of the editor's own.
// False when a statement failed.
bool renameAsTheAppEditor(const QStringList &tables);

// The app editor moves the page's own things that stand in a room to a room
// of its own (movedRoomName), which the page has not listed, while the page
// shows them where they stood; moved gets each row moved ("table id"). False
// when a statement failed.
bool moveAsTheAppEditor(const QStringList &tables, QStringList *moved);
extern const QString movedRoomName;
// The rows of moved that no longer stand in that room, with the room they
// name ("table id in room r"; "... gone" for a row that went).
QStringList notWhereMoved(const QStringList &moved);

// What a page's read may do to a table's rows, beside leaving them: set the
// page's own columns to what the device holds, add rows over the pattern
// that shows things the project has none of. A read removes no row; ids and
// the app editor's columns never change on a read.
struct ReadFollows
{
    QString table;
    QStringList deviceColumns;
    QVector<Pattern> addedOver;
    QString addedBecause;
};
QVector<ReadFollows> readFollows(const QString &pageClass);

// A code the page cannot name, or a named one that makes the page's thing
// something else (a mode that gives a channel no light), set in a read's
// record once the page's rows stand: the read after it leaves every row as
// it stands.
struct UnnamedCode
{
    quint16 operation;
    int offset;
    uchar code;
    // The user's pick of a named code over it, and the group whose Save
    // then sends it (none: only the Saves' own edits are made).
    std::function<void(MyDialog *page)> pick;
    QString pickSaved;
    // Tables of the things the pick makes into something else (every channel
    // a light under "On/Off Channel": a curtain is no thing that stays), whose
    // rows the picked Save may remove; every other row stays.
    QStringList pickTurns;
    // The read's key, where reads of the operation differ by it (empty: the
    // operation's first read).
    QByteArray key;
    // A comment typed over it, the code left as read, and saved by the
    // pick's Save: every row stays.
    std::function<void(MyDialog *page)> typed;
    // Under it the things are what the project holds (a mode that gives the
    // channels no part of their own): the page shows the room of each of
    // this table's (none: no room is shown).
    QString roomsAsHeld;
};
QVector<UnnamedCode> unnamedCodes(const QString &pageClass);

} // namespace Conformance
