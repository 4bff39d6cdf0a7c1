#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QSqlRecord;

// The one writer of the app project's rows that device pages and dialogs
// keep (a light, curtain, sensor, AC, switch, audio zone, meter, area ...).
// A row is found by its key (subnet, device and the thing's number or
// channel), which names one thing: a put or update whose key matches more
// than one row fails and writes nothing. A page owns a few of its columns (room, comment, number, type):
// those are set in place, only where they hold another value, so the row
// keeps its id and every column the app editor owns (icons, brightness,
// fade, sensor condition, remark), and a save with nothing changed leaves
// the table byte for byte. A row is inserted only when missing, and deleted
// only when the device no longer has the thing; never deleted and inserted
// again, since the app editor's moods name rows by their numbers.
//
// The writer holds the rule itself: every write runs under its cause. A
// read of the device or a report it sends unasked may insert a missing row,
// set live status columns and move the row of a record the device itself
// renumbered; a Save may remove or change owned columns only of the things
// the user changed on it, each named with its device, and of other devices'
// things only as they give up a place the Save's thing takes. No owned
// column moves a row to another device, channel or zone (only a renumbering
// with movedFrom moves a row, and the address change of the main window
// moves all of a device's rows; the app editor's form reassigns a row
// it names). Anything else is refused: nothing of that
// write is written, and refusal() says which road was refused.
class ProjectRow
{
public:
    using Column = QPair<QString, QVariant>;

    explicit ProjectRow(const QString &table) : table(table) {}

    // A column that finds the row.
    ProjectRow &key(const QString &column, const QVariant &value);
    // A column this page owns: set in place where it differs, and given to a
    // new row.
    ProjectRow &owned(const QString &column, const QVariant &value);
    // A live status column (power, mode, set points the device reports): a
    // read may set it in place; a new row takes it too.
    ProjectRow &live(const QString &column, const QVariant &value);
    // A column only a new row takes (the app editor's starting icons, zeros).
    ProjectRow &fresh(const QString &column, const QVariant &value);
    // A number only a new row takes, asked of its allocator when the row is
    // inserted (so each insert sees the ones before it).
    ProjectRow &freshNumber(const QString &column, const std::function<QVariant()> &next);
    // The thing was renumbered: its row is found under the old value of this
    // key column and moved to the key's new value, keeping its id.
    ProjectRow &movedFrom(const QString &column, const QVariant &oldValue);
    // A where clause the key adds as it is (" and air_conditioner_no<=1"):
    // fixed program text only, never a value.
    ProjectRow &keyClause(const QString &clause);

    const QString table;
    QVector<Column> keys;
    QVector<Column> ownedColumns;
    QVector<Column> liveColumns;
    QVector<Column> freshColumns;
    QVector<QPair<QString, std::function<QVariant()>>> freshNumbers;
    QString movedColumn;
    QVariant movedOldValue;
    QString extraClause;

    // " where a=? and b=?..." and its values, with the key as it stands.
    QString where() const;
    QVariantList whereValues() const;
    QVariant keyValue(const QString &column) const;
};

// One thing the user changed on a Save (a channel whose room was picked, an
// area whose comment was typed): the project rows whose columns hold all of
// these values, and what the edit may do to them. A thing with a table
// names rows of that table alone; one without names the rows of every table
// that has its columns.
class ProjectThing
{
public:
    explicit ProjectThing(const QString &table = QString()) : table(table) {}
    // The thing a row's key names (its extra clause aside; a renumbered
    // row's under the old number and the new alike).
    static ProjectThing of(const ProjectRow &row);

    ProjectThing &column(const QString &column, const QVariant &value);
    // The device whose thing this is, where the thing's columns do not say
    // it: the thing reaches the rows of that device alone (by its address or
    // its audio zone's player). The homepage meter row lists the meters of
    // several gateways in its texts, and a Save may add or take out this
    // device's meters there alone.
    ProjectThing &ofDevice(int subnetId, int deviceId);
    // The edit may set this owned column (a typed comment its remark). A
    // thing naming none may set every owned column.
    ProjectThing &changes(const QString &column);
    // The edit may take the thing's rows away (its room taken, the thing
    // made absent, the user's Delete).
    ProjectThing &removable();
    // The edit may put the thing's rows on another device, channel or zone
    // (the app editor's form, where the user says which output a light or
    // curtain is): the columns it changes() alone, of its rows alone.
    ProjectThing &reassigns();

    QString table;
    QVector<ProjectRow::Column> columns;
    QStringList changedColumns;
    bool removes = false;
    bool moves = false;
    int deviceSubnet = -1;
    int deviceId = -1;
};

// A place that holds one thing of a kind: a room's audio source, a room's
// TV switch or remote of a type, the homepage's energy meter or security
// module. The thing the user puts there takes it in its own row (its id and
// the app editor's columns kept); the other things standing there (of the
// kind and place the page names, as its device's rules say) give it up, and
// each Save that takes one away says whose it was.
class ProjectPlace
{
public:
    // The rows of table in room roomId (0: the homepage).
    ProjectPlace(const QString &table, int roomId);
    // Of these, the rows of one kind only (type=4).
    ProjectPlace &kind(const QString &column, const QVariant &value);
    // Who a row standing there is, for the user ("Zone 1 of 1-42"); a row
    // that lists several things is told once for each thing taken out.
    ProjectPlace &describedBy(const std::function<QString(const QSqlRecord &)> &describe);

    QString table;
    int roomId = 0;
    QVector<ProjectRow::Column> columns;
    std::function<QString(const QSqlRecord &)> describe;

    QString where() const;
    QVariantList whereValues() const;
};

// Why a write happens. A read (also a report) is the default; a Save names
// the things the user changed; a deletion is the user's Delete or the device
// deleted, and may remove the rows of the things it names.
class WriteCause
{
public:
    enum class Kind { Read, Save, Deletion };

    static WriteCause read() { return WriteCause(Kind::Read); }
    static WriteCause save() { return WriteCause(Kind::Save); }
    static WriteCause deletion() { return WriteCause(Kind::Deletion); }

    WriteCause &changed(const ProjectThing &thing);
    // The one way a Save reaches another device's rows: placed (a thing
    // this cause names, of its own device) takes place, and the rows of
    // other things standing there may be removed (or, where a row lists
    // several, the others' entries taken out), each told as given up.
    WriteCause &places(const ProjectThing &placed, const ProjectPlace &place);

    Kind kind;
    QVector<ProjectThing> things;
    QVector<QPair<ProjectThing, ProjectPlace>> placings;

private:
    explicit WriteCause(Kind kind) : kind(kind) {}
};

namespace ProjectRowWriter {

// What put() did to the project.
// Found: the row stood (or moved) and its owned columns now hold their values.
enum class Outcome { Failed, Found, Inserted };

// Each of these runs inside the caller's transaction (see write()); a failed
// statement is false, and the caller's transaction rolls back.

// The row updated in place by its key, or inserted when missing. With
// movedFrom: a row under the old number moves to the new one (a row that
// stood at the new number is another thing's that the device replaced, and
// goes).
Outcome put(const ProjectRow &row);
// The key's row takes its owned columns in place, where they differ; a
// key that names no row is left so (a device's live status, which never
// makes a row of its own).
bool update(const ProjectRow &row);
// A device's live status, as update, into the key's one row: a key naming
// two rows (the read cannot tell which is the unit's) leaves both as they
// are, refusing nothing; the Save that would write them says so.
bool updateLive(const ProjectRow &row);
// Every row of the key goes: the device no longer has the thing.
bool remove(const ProjectRow &row);
// Whether the key names a row.
bool exists(const ProjectRow &row);
// The rows standing in place that are not own's (by own's key) go: the
// other things there give the place up to own. Only under a Save that
// places own's thing there (WriteCause::places), each told in takeGivenUp().
bool giveUp(const ProjectRow &own, const ProjectPlace &place);

// Runs steps in one transaction under cause: true only when every step and
// the commit succeeded; otherwise nothing of it is written. Without a cause
// the write is a read's. A put, update or remove outside write() is refused,
// and so is a Save's or a deletion's inside a ReadScope.
bool write(const WriteCause &cause, const std::function<bool()> &steps);
bool write(const std::function<bool()> &steps);

// What runs caps the cause, not what a caller says: while one stands on the
// calling thread (the page base holds it around the handling of a read's
// reply and of a report the device sends unasked), a write under a Save's or
// a deletion's cause is refused, however deep the code that asks for it.
// Scopes nest; a Save's job holds none.
class ReadScope
{
public:
    // what: the handler, as a refusal names it ("the reply of Get Firmware Version").
    explicit ReadScope(const QString &what);
    ~ReadScope();
    ReadScope(const ReadScope &) = delete;
    ReadScope &operator=(const ReadScope &) = delete;

private:
    QString outer;
};

// What the calling thread's last write that went through took from other
// devices' things through a place of its cause, as one text for the page's
// message ("Zone 1 of 1-42 gave up the room Bed."), and forgotten then;
// empty after any other write.
QString takeGivenUp();

// Why the calling thread's last write failed, when the writer refused it
// (which row, under which cause); empty after a write that went through or
// failed in SQL.
QString refusal();
// What a page says when its write failed: "The project could not be
// updated: ..." naming the refused road, else the page's own words.
QString failureText(const QString &pageWords);

// Told of every refusal, from whichever thread made it (tests fail on it).
// Empty: none is told.
void setRefusalWatcher(const std::function<void(const QString &)> &watcher);

} // namespace ProjectRowWriter
