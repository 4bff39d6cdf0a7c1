// P6 project rows kept: the app editor's rows (their ids, numbers and own
// columns moved off the page's) stay through the page's reads and Saves, a
// Save changes only the rows of what the user changed, and a record the
// device renumbered, or the user, moves its own row.
#include "conformancep6parts.h"

#include "conformancerunner.h"

#include "heldout.h"
#include "placesheld.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "devicepage.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "tabsets.h"
#include "userprompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <map>

namespace Conformance {

using namespace P6;

QStringList P6::keptTables(const Row &row)
{
    QStringList tables = row.projectTables;
    for (const QString &table : projectTablesWrittenBy(row.pageClass)) {
        if (!tables.contains(table))
            tables << table;
    }
    for (const QString &table : QStringList(tables)) {
        const AppEditorColumns *own = appEditorColumns(table);
        if (own && !own->moodTable.isEmpty() && !tables.contains(own->moodTable))
            tables << own->moodTable;
    }
    return tables;
}

namespace {

int rowCount(const QMap<QString, QMap<qint64, QString>> &rows)
{
    int count = 0;
    for (const auto &table : rows)
        count += table.size();
    return count;
}

// The rows of the page's own things (beside those of things it does not
// show).
int ownRowCount(const QStringList &tables)
{
    return rowCount(projectRowsIn(tables)) - rowCount(projectRowsIn(tables, unshownWhere));
}

// The name a room needs, typed where it stands empty in the room choice's
// line of its grid (a motor's name beside its room).
void nameBeside(QComboBox *combo)
{
    auto *grid = combo->parentWidget() ? qobject_cast<QGridLayout *>(combo->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(combo) : -1;
    if (at < 0)
        return;
    int line = 0;
    int column = 0;
    int lines = 0;
    int columns = 0;
    grid->getItemPosition(at, &line, &column, &lines, &columns);
    for (int c = 0; c < grid->columnCount(); ++c) {
        QLayoutItem *item = grid->itemAtPosition(line, c);
        auto *edit = item ? qobject_cast<QLineEdit *>(item->widget()) : nullptr;
        if (!edit || !edit->text().isEmpty() || !edit->isEnabled() || !edit->isVisible() || edit->isReadOnly())
            continue;
        PageFixture::typeInto(edit, QStringLiteral("Kez 1"));
        emit edit->textEdited(edit->text());
    }
}

} // namespace

// The user's pick of another room in the group's room choice (a combo
// listing the rooms the app editor made); false: the group has none. A Save
// of no group is the whole page's: its room choice may stand beside an
// untitled box that groupNamed finds first.
bool P6::pickAnotherRoom(QWidget *group, const Save &pressed)
{
    QWidget *in = pressed.group.isEmpty() ? group->window() : group;
    for (QComboBox *combo : in->findChildren<QComboBox *>()) {
        if (combo->findText(QStringLiteral("Kitchen")) < 0 || !combo->isEnabled() || !combo->isVisible())
            continue;
        const int was = combo->currentIndex();
        Parts::pressKey(combo, was + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        nameBeside(combo);
        return combo->currentIndex() != was;
    }
    return false;
}

namespace {

// Whether the group (a Save of no group: its page) offers a room to pick.
bool hasRoomChoice(QWidget *group, const Save &pressed)
{
    QWidget *in = pressed.group.isEmpty() ? group->window() : group;
    for (QComboBox *combo : in->findChildren<QComboBox *>()) {
        if (combo->findText(QStringLiteral("Kitchen")) >= 0 && combo->isEnabled() && combo->isVisible())
            return true;
    }
    return false;
}

// The names of the project's rooms.
QStringList projectRooms()
{
    QStringList rooms;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select room_name from tbl_project_room"));
    while (query.next())
        rooms << query.value(0).toString();
    return rooms;
}

// The first combo that fits in the first row of the group's visible tables,
// each table's row clicked by the user in turn (a click opens a cell's
// combo); null: none.
QComboBox *firstRowCombo(QWidget *group, const std::function<bool(QComboBox *)> &fits)
{
    for (QTableWidget *table : group->findChildren<QTableWidget *>()) {
        if (table->rowCount() == 0 || !table->isVisible() || !table->isEnabled())
            continue;
        PageFixture::clickCell(table, 0, 0);
        QApplication::processEvents();
        for (int column = 0; column < table->columnCount(); ++column) {
            auto *combo = qobject_cast<QComboBox *>(table->cellWidget(0, column));
            if (combo && fits(combo))
                return combo;
        }
    }
    return nullptr;
}

// The user's pick of another of the project's rooms in the first row of the
// group's table (a channel's room, a combo the row's click opens); false:
// the group's tables show none. fromNone: also where the row shows "N/A"
// (a thing in no room yet).
bool pickAnotherRoomInCells(QWidget *group, bool fromNone = false)
{
    const QStringList rooms = projectRooms();
    // Another room to pick: an item of the project's rooms it does not show.
    const auto other = [&rooms](QComboBox *combo) {
        for (int item = 0; item < combo->count(); ++item) {
            if (item != combo->currentIndex() && rooms.contains(combo->itemText(item)))
                return item;
        }
        return -1;
    };
    QComboBox *combo = firstRowCombo(group, [&](QComboBox *cell) {
        return cell->isEnabled() && (rooms.contains(cell->currentText()) || (fromNone && cell->currentIndex() == 0
                                                                             && cell->currentText() == QLatin1String("N/A")))
               && other(cell) >= 0;
    });
    return combo && pickItem(combo, other(combo));
}

// The user's tick of "Add To Homepage" where it stands unticked on the page
// (the flag that gives a sensor or a device its homepage row; it stands
// beside the groups whose Saves send it), or its untick where it stands
// ticked; false: none.
bool tickHomepage(QWidget *group, bool untick = false)
{
    QWidget *in = group->window();
    bool clicked = false;
    for (QCheckBox *box : in->findChildren<QCheckBox *>()) {
        if (box->text() != QLatin1String("Add To Homepage") || box->isChecked() != untick || !box->isEnabled()
            || !box->isVisible())
            continue;
        QApplication::setActiveWindow(box->window());
        QTest::mouseClick(box, Qt::LeftButton);
        clicked = clicked || box->isChecked() != untick;
    }
    return clicked;
}

// The group's longest free text field (a comment or name, beside the
// numbers); null: none.
QLineEdit *longestText(QWidget *group)
{
    // A number's field holds a validator.
    const auto textLike = [](QLineEdit *edit) { return (edit->validator() ? 0 : 1 << 20) + edit->maxLength(); };
    QLineEdit *longest = nullptr;
    for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
            || qobject_cast<QComboBox *>(edit->parentWidget()) || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            continue;
        if (!longest || textLike(edit) > textLike(longest))
            longest = edit;
    }
    return longest;
}

// The user's text typed into the group's longest free text field; false:
// none.
bool typeIntoLongestText(QWidget *group)
{
    QLineEdit *longest = longestText(group);
    if (!longest)
        return false;
    PageFixture::typeInto(longest, longest->text() == QLatin1String("Kez 1") ? QStringLiteral("Kez 2")
                                                                              : QStringLiteral("Kez 1"));
    emit longest->textEdited(longest->text());
    return true;
}

// A thing the homepage lists has a name: typed where none shows.
void nameWhereNoneShows(QWidget *group)
{
    const QLineEdit *name = longestText(group);
    if (name && name->text().isEmpty())
        typeIntoLongestText(group);
}

// A room picked and saved as done that moved no row (reached): a pick the
// page cannot keep (of a thing it shows off) is said, never "Success!".
bool roomPickLost(const OneEdit &made, const Save &pressed, const QStringList &said, bool reached)
{
    return made.roomPicked && !reached && savedWell(pressed, said);
}

// The parts of one thing standing, some missing (seeded so): a comment
// typed alone, then a room picked, each saved (save), change the rows that
// stand and add none. What went otherwise; a group offering no room is not
// the thing's, and tries neither.
QStringList partsKept(QWidget *group, const Save &pressed, const QStringList &tables, const std::function<void()> &save)
{
    if (!group || !hasRoomChoice(group, pressed))
        return {};
    QStringList out;
    for (const bool room : {false, true}) {
        const QString edit = room ? QStringLiteral("a room picked") : QStringLiteral("a comment typed alone");
        const auto was = projectRowsIn(tables);
        if (!(room ? pickAnotherRoom(group, pressed) : typeIntoLongestText(group))) {
            out << edit + QStringLiteral(": no such edit");
            continue;
        }
        save();
        const auto now = projectRowsIn(tables);
        bool changed = false;
        for (const QString &table : tables) {
            changed = changed || was.value(table) != now.value(table);
            if (was.value(table).keys() != now.value(table).keys())
                out << QStringLiteral("%1 over the parts standing: %2 %3")
                           .arg(edit, table, rowsChanged(was.value(table), now.value(table)).join(QStringLiteral("; ")));
        }
        if (!changed)
            out << edit + QStringLiteral(": no part standing changed");
    }
    return out;
}

// The row as the project-row steps' device answers it: with its project
// firmware, kept for the program's run (the device holds the row by
// reference).
const Row &projectRowOf(const Row &row)
{
    if (row.projectFirmware.isEmpty())
        return row;
    static std::map<QString, Row> kept;
    auto it = kept.find(row.pageClass);
    if (it == kept.end()) {
        Row copy = row;
        copy.firmware = row.projectFirmware;
        it = kept.emplace(row.pageClass, std::move(copy)).first;
    }
    return it->second;
}

// A column's value in a row as projectRowsIn writes it.
QString columnIn(const QString &row, const QString &column)
{
    return columnsOf(row).value(column);
}

// The ids of the page's device's rows of table whose column holds number.
QVector<qint64> rowsNumbered(const Row::Renumber &renumber, int number)
{
    QVector<qint64> out;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select id from %1 where subnet_id=1 and device_id=2 and %2=?").arg(renumber.table, renumber.column),
        {number});
    while (query.next())
        out << query.value(0).toLongLong();
    return out;
}

// 255: the number of a Zigbee device that holds none.
constexpr int unusedNumber = 0xFF;

// The mood steps of lights and curtains: each names its thing's row by the
// thing's id and its number.
const struct
{
    const char *moods;
    const char *rows;
    const char *thing;
    const char *number;
} moodKinds[] = {{"tbl_project_mood_light_status", "tbl_project_light", "light_id", "channel"},
                 {"tbl_project_mood_curtain_status", "tbl_project_curtain", "curtain_id", "switch_no"}};

// The mood steps of the page's device (1.2) whose light or curtain row
// stands under another number, or stands no more: "table id" of each,
// none when every step names its thing by its own number (a step follows
// its row, by the thing's id and the number alike, and goes with it).
QString moodStepsAstray()
{
    QStringList astray;
    for (const auto &kind : moodKinds) {
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select m.id from %1 m where m.subnet_id=1 and m.device_id=2 and not exists(select 1 "
                           "from %2 r where r.%3=m.%3 and r.subnet_id=1 and r.device_id=2 and r.%4=m.%4)")
                .arg(QLatin1String(kind.moods), QLatin1String(kind.rows), QLatin1String(kind.thing),
                     QLatin1String(kind.number)));
        while (query.next())
            astray << QStringLiteral("%1 %2").arg(QLatin1String(kind.moods), query.value(0).toString());
    }
    return astray.join(QStringLiteral(", "));
}

// The renumbered table's rows of ids (and the mood steps naming them) left
// under 255, as an older program left them when their devices gave their
// numbers up.
bool parkedUnderUnused(const Row::Renumber &number, const QVector<qint64> &rows)
{
    QStringList listed;
    for (qint64 id : rows)
        listed << QString::number(id);
    const QString in = listed.join(QLatin1Char(','));
    for (const auto &kind : moodKinds) {
        if (number.table != QLatin1String(kind.rows))
            continue;
        if (!workDatabase.execDML(
                QStringLiteral("update %1 set %4=%6 where subnet_id=1 and device_id=2 and exists(select 1 from %2 r "
                               "where r.id in (%5) and r.%3=%1.%3 and r.%4=%1.%4)")
                    .arg(QLatin1String(kind.moods), QLatin1String(kind.rows), QLatin1String(kind.thing),
                         QLatin1String(kind.number), in)
                    .arg(unusedNumber)))
            return false;
    }
    return workDatabase.execDML(
        QStringLiteral("update %1 set %2=%3 where id in (%4)").arg(number.table, number.column).arg(unusedNumber).arg(in));
}

// A mood step (its row as read before, moodRow) of the thing of one of the
// renumbered table's rows of ids, as they stood before.
bool moodOfRows(const QString &moodRow, const QVector<qint64> &rows, const Row::Renumber &number,
                const QMap<qint64, QString> &before)
{
    for (const auto &kind : moodKinds) {
        if (number.table != QLatin1String(kind.rows))
            continue;
        const QString thing = columnsOf(moodRow).value(QLatin1String(kind.thing));
        for (qint64 id : rows) {
            if (!thing.isEmpty() && columnsOf(before.value(id)).value(QLatin1String(kind.thing)) == thing)
                return true;
        }
    }
    return false;
}

// Row ids as a step prints them: "[21 22]".
QString ids(const QVector<qint64> &list)
{
    QStringList out;
    for (qint64 id : list)
        out << QString::number(id);
    return QStringLiteral("[%1]").arg(out.join(QLatin1Char(' ')));
}

// The table whose rows of room 0 are the homepage's meter: one row lists
// the meters it shows, and the rooms hold rows of the same meters apart.
const QString homepageMeters = QStringLiteral("tbl_project_power_meter");

// A row of the page's device (subnet 1, device 2), on the homepage (room 0)
// or in a room.
bool devicesRow(const QString &row, bool homepage)
{
    return columnIn(row, QStringLiteral("subnet_id")) == QLatin1String("1")
           && columnIn(row, QStringLiteral("device_id")) == QLatin1String("2")
           && (columnIn(row, QStringLiteral("room_id")) == QLatin1String("0")) == homepage;
}

// The rows of the tables that differ from was, but for those allowed to
// (their ids and rows as they were, and as they are: "" gone or new).
QStringList changedBut(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                       const QMap<QString, QMap<qint64, QString>> &now,
                       const std::function<bool(qint64 id, const QString &before, const QString &after)> &allowed)
{
    QStringList faults;
    for (const QString &table : tables) {
        QMap<qint64, QString> rows = was.value(table);
        const QMap<qint64, QString> nowRows = now.value(table);
        for (auto it = nowRows.cbegin(); it != nowRows.cend(); ++it)
            rows.insert(it.key(), rows.value(it.key()));
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QString after = nowRows.value(it.key());
            if (it.value() != after && !(table == homepageMeters && allowed(it.key(), it.value(), after)))
                faults << QStringLiteral("%1 was %2, now %3")
                              .arg(table, it.value().isEmpty() ? QStringLiteral("none") : it.value(),
                                   after.isEmpty() ? QStringLiteral("gone") : after);
        }
    }
    return faults;
}

// The homepage's meter unticked by the user and saved (save: what the page
// said), over its rows in rooms: its homepage row alone goes, the rooms'
// rows of the meter and every other row stay as they were. What went
// otherwise (empty: nothing); why it was not tried goes to untried.
QString homepageUnticked(QWidget *group, const QStringList &tables, const std::function<QString()> &save,
                         QString *untried)
{
    const auto was = projectRowsIn(tables);
    bool inRoom = false;
    for (const QString &one : was.value(homepageMeters))
        inRoom = inRoom || devicesRow(one, false);
    if (!inRoom || !tickHomepage(group, true)) {
        *untried = inRoom ? QStringLiteral("no homepage box stands ticked")
                          : QStringLiteral("no meter row of the device stands in a room");
        return QString();
    }
    const QString said = save();
    const auto now = projectRowsIn(tables);
    bool gone = false;
    const QStringList faults = changedBut(tables, was, now, [&](qint64, const QString &before, const QString &after) {
        const bool homepage = after.isEmpty() && devicesRow(before, true);
        gone = gone || homepage;
        return homepage;
    });
    if (faults.isEmpty() && !gone)
        *untried = QStringLiteral("the untick saved removed no homepage row: ") + said;
    return faults.isEmpty() ? QString()
                            : QStringLiteral("homepage unticked: %1; said %2").arg(faults.join(QStringLiteral("; ")), said);
}

// The meters a homepage meter row lists, "subnet-device-channel" each.
QStringList metersListed(const QString &row)
{
    const QStringList subnets = columnIn(row, QStringLiteral("subnet_id")).split(QLatin1Char('_'));
    const QStringList devices = columnIn(row, QStringLiteral("device_id")).split(QLatin1Char('_'));
    const QStringList channels = columnIn(row, QStringLiteral("channel")).split(QLatin1Char('_'));
    QStringList out;
    for (int i = 0; i < subnets.size(); ++i)
        out << QStringLiteral("%1-%2-%3").arg(subnets.at(i), devices.value(i), channels.value(i));
    return out;
}

// Whether the homepage row lists a meter of the page's device (1-2).
bool listsDevice(const QString &row)
{
    if (columnIn(row, QStringLiteral("room_id")) != QLatin1String("0"))
        return false;
    for (const QString &meter : metersListed(row)) {
        if (meter.startsWith(QLatin1String("1-2-")))
            return true;
    }
    return false;
}

// The homepage's meter, others' rows standing there (ids standing), ticked
// by the user and saved: the page's meter is listed in a row of its own or
// beside the others in the gateways' row; a standing row changed in place
// keeps its id, the app editor's columns and every meter it listed but one
// that gave its slot up, and a standing row that goes gave the homepage up:
// the Save names its device. A standing row the page's meter takes the
// homepage from (homepageTakenFrom) goes; any other stays, or lists the
// meter beside its own. No row becomes the page's meter's alone. What went
// otherwise (empty: nothing); why it was not tried goes to untried.
QString homepageTicked(QWidget *group, const QString &pageClass, const QStringList &tables,
                       const QVector<qint64> &standing, const std::function<QString()> &save, QString *untried)
{
    const auto was = projectRowsIn(tables);
    if (!tickHomepage(group)) {
        *untried = QStringLiteral("no homepage box stands unticked");
        return QString();
    }
    nameWhereNoneShows(group);
    const QString said = save();
    const auto now = projectRowsIn(tables);
    const QStringList editors = appEditorColumns(homepageMeters)->texts;
    const auto kept = [&editors](const QString &before, const QString &after) {
        for (const QString &column : editors) {
            if (columnIn(before, column) != columnIn(after, column))
                return false;
        }
        return true;
    };
    // Another device's meter is told by its address and channel, in the
    // sentence that says it gave the homepage up ("Meter 2 of 1-9 and ...
    // gave up the homepage.", "The meter of 1-9 gave up the homepage.").
    const auto named = [&said](const QString &meter) {
        const QString address = meter.section(QLatin1Char('-'), 0, 1);
        const QString channel = meter.section(QLatin1Char('-'), 2);
        const QString who = channel.isEmpty() || channel == QLatin1String("NULL") ? QStringLiteral("The meter of %1").arg(address)
                                              : QStringLiteral("Meter %1 of %2").arg(channel, address);
        const QRegularExpression sentence(QStringLiteral("(?<![0-9A-Za-z])%1(?![0-9])[^.!|]* gave up the homepage\\.")
                                              .arg(QRegularExpression::escape(who)));
        return sentence.match(said).hasMatch();
    };
    bool listed = false;
    const QStringList faults = changedBut(tables, was, now, [&](qint64 id, const QString &before, const QString &after) {
        if (!standing.contains(id)) {
            const bool mine = before.isEmpty() && devicesRow(after, true);
            listed = listed || mine;
            return mine;
        }
        if (after.isEmpty()) {
            for (const QString &meter : metersListed(before)) {
                if (!named(meter))
                    return false;
            }
            return true;
        }
        if (!kept(before, after) || !listsDevice(after))
            return false;
        for (const QString &meter : metersListed(before)) {
            if (!metersListed(after).contains(meter) && !named(meter))
                return false;
        }
        listed = true;
        return true;
    });
    QStringList stayed;
    const QMap<qint64, QString> homepage = was.value(homepageMeters);
    for (const qint64 id : standing) {
        const QString before = homepage.value(id);
        const QString after = now.value(homepageMeters).value(id);
        const bool taken = homepageTakenFrom(pageClass, before, homepage);
        if (taken && !after.isEmpty())
            stayed << QStringLiteral("row %1 still stands on the homepage, which the page's meter took: %2").arg(id).arg(after);
        else if (!taken && after.isEmpty())
            stayed << QStringLiteral("row %1 went, though the page's meter takes the homepage from no row beside a "
                                     "gateway's: was %2")
                          .arg(id)
                          .arg(before);
    }
    if (!stayed.isEmpty())
        return QStringLiteral("homepage ticked over rows %1: %2; said %3")
            .arg(ids(standing), (faults + stayed).join(QStringLiteral("; ")), said);
    if (faults.isEmpty() && !listed)
        *untried = QStringLiteral("the tick saved listed the meter nowhere: ") + said;
    return faults.isEmpty() ? QString()
                            : QStringLiteral("homepage ticked over rows %1: %2; said %3")
                                  .arg(ids(standing), faults.join(QStringLiteral("; ")), said);
}

// The ids the room rows beside the homepage rows take: above every other
// row (the page's own rows, added after the seeds of 8801 on, are moved up
// by a thousand).
const int roomRowsFirstId = 30001;

// Whether a Save went through: it said "Success!", or that an untouched
// Save had nothing to send.
bool wentThrough(const Save &pressed, const QString &said)
{
    return savedWell(pressed, said.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
           || said == QLatin1String("The data has not been changed!");
}

// The page's "Add To Homepage" that the user can work; null: none.
QCheckBox *homepageBox(QWidget *group)
{
    for (QCheckBox *box : group->window()->findChildren<QCheckBox *>()) {
        if (box->text() == QLatin1String("Add To Homepage") && box->isEnabled() && box->isVisible())
            return box;
    }
    return nullptr;
}

// The last box of that text on page that ticks (null: none).
QAbstractButton *checkableNamed(QWidget *page, const QString &text)
{
    QAbstractButton *check = nullptr;
    for (QAbstractButton *one : page->findChildren<QAbstractButton *>()) {
        if (one->text() == text && one->isCheckable())
            check = one;
    }
    return check;
}

// The gateway's meter combo beside group (null: none).
QComboBox *meterCombo(QWidget *group)
{
    QComboBox *meters = nullptr;
    for (QComboBox *combo : group->window()->findChildren<QComboBox *>()) {
        if (combo->findText(QStringLiteral("Energy Meter 2")) > 0 && combo->isEnabled())
            meters = combo;
    }
    return meters;
}

// The page group stands in.
MyDialog *pageOf(QWidget *group)
{
    MyDialog *page = nullptr;
    for (QWidget *up = group; up && !page; up = up->parentWidget())
        page = qobject_cast<MyDialog *>(up);
    return page;
}

// The page's meter listed on the homepage in a row of its own (ticked and
// saved where it stands unticked), another gateway's homepage row beside it
// (a higher id, one meter of 1-60), and the meter's comment typed and saved:
// the Save goes through, renames the page's meter in its own row and leaves
// the other gateway's row as it stood; so does an untick saved (the meter
// off the homepage), and a tick saved after it puts it back (in a row of
// its own, or beside the other's meters in that row). What went otherwise
// (empty: nothing);
// why it was not tried goes to untried.
QString homepageRenamedBeside(QWidget *group, const QStringList &tables,
                              const std::function<QString()> &save, const std::function<bool()> &read, QString *untried)
{
    const auto ownRow = [](const QMap<qint64, QString> &rows) {
        QList<qint64> own;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (columnIn(it.value(), QStringLiteral("type")) == QLatin1String("2") && listsDevice(it.value())
                && metersListed(it.value()).size() == 1)
                own << it.key();
        }
        return own;
    };
    if (!read())
        return QStringLiteral("homepage renamed beside another gateway's row: the read failed");
    if (tickHomepage(group)) {
        nameWhereNoneShows(group);
        save();
        if (!read())
            return QStringLiteral("homepage renamed beside another gateway's row: the read after the tick failed");
    }
    const QList<qint64> own = ownRow(projectRowsIn({homepageMeters}).value(homepageMeters));
    const QCheckBox *box = homepageBox(group);
    if (own.size() != 1 || !box || !box->isChecked()) {
        *untried = QStringLiteral("the page's meter stands in no homepage row of its own");
        return QString();
    }
    const qint64 other = 99001;
    if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(id,type,subnet_id,device_id,channel,"
                                             "degree,ladder,price_unit,power_meter_remark,room_id) values(?,2,'1','60',"
                                             "'1','degree_91','ladder_91','price_unit_91','Other_kez777_',0)"),
                              {other}))
        return QStringLiteral("homepage renamed beside another gateway's row: the seed failed");
    if (!read())
        return QStringLiteral("homepage renamed beside another gateway's row: the read failed");
    const auto was = projectRowsIn(tables);
    QLineEdit *comment = longestText(group);
    if (!comment || !typeIntoLongestText(group)) {
        *untried = QStringLiteral("the meter shows no comment to type");
        return QString();
    }
    const QString typed = comment->text();
    const QString said = save();
    const auto now = projectRowsIn(tables);
    QStringList faults;
    if (!said.split(QStringLiteral(" | ")).contains(QStringLiteral("Success!")))
        faults << QStringLiteral("the Save did not go through");
    if (now.value(homepageMeters).value(other) != was.value(homepageMeters).value(other))
        faults << QStringLiteral("the other gateway's row %1 was %2, now %3")
                      .arg(other)
                      .arg(was.value(homepageMeters).value(other), now.value(homepageMeters).value(other));
    const QString mine = now.value(homepageMeters).value(own.first());
    if (!columnIn(mine, QStringLiteral("power_meter_remark")).startsWith(typed))
        faults << QStringLiteral("the page's homepage row %1 does not carry the comment typed (%2): %3")
                      .arg(own.first())
                      .arg(typed, mine.isEmpty() ? QStringLiteral("gone") : mine);
    // The box worked and saved (what: the case's words): false where the box
    // already shows so; the rows it left go to judged, with the fault words.
    const auto boxSaved = [&](const char *what, bool tick,
                              const std::function<QString(const QMap<qint64, QString> &rows)> &judged) {
        QCheckBox *homepage = homepageBox(group);
        if (!homepage || homepage->isChecked() == tick) {
            faults << QStringLiteral("%1: the box shows %2")
                          .arg(QLatin1String(what), homepage ? QStringLiteral("so already") : QStringLiteral("no box"));
            return false;
        }
        PageFixture::clickBox(homepage);
        const QString saidNow = save();
        const QMap<qint64, QString> rows = projectRowsIn({homepageMeters}).value(homepageMeters);
        if (!saidNow.split(QStringLiteral(" | ")).contains(QStringLiteral("Success!")))
            faults << QStringLiteral("%1: said %2").arg(QLatin1String(what), saidNow);
        const QString wrong = judged(rows);
        if (!wrong.isEmpty())
            faults << QStringLiteral("%1: %2").arg(QLatin1String(what), wrong);
        return true;
    };
    const QString otherWas = was.value(homepageMeters).value(other);
    const auto otherChanged = [&otherWas, other](const QString &otherNow) {
        return QStringLiteral("the other gateway's row %1 was %2, now %3").arg(other).arg(otherWas, otherNow);
    };
    // The gateway's second meter ticked beside them, then unticked: it
    // joins the page's own row and leaves it again, the other gateway's row
    // byte-identical.
    const auto pageMetersIn = [](const QString &row) {
        int count = 0;
        for (const QString &meter : metersListed(row))
            count += meter.startsWith(QLatin1String("1-2-")) ? 1 : 0;
        return count;
    };
    QComboBox *meters = meterCombo(group);
    MyDialog *page = pageOf(group);
    if (meters && page && meters->currentIndex() == 0) {
        PageFixture::pick(meters, 1);
        PageFixture::waitIdle(page);
        for (const bool tick : {true, false}) {
            const bool worked = boxSaved(tick ? "meter 2 ticked beside" : "meter 2 unticked beside", tick,
                                         [&](const QMap<qint64, QString> &rows) {
                                             QStringList wrong;
                                             if (rows.value(other) != otherWas)
                                                 wrong << otherChanged(rows.value(other));
                                             if (pageMetersIn(rows.value(own.first())) != (tick ? 2 : 1))
                                                 wrong << QStringLiteral("the page's homepage row %1 is %2")
                                                              .arg(own.first())
                                                              .arg(rows.value(own.first()));
                                             return wrong.join(QStringLiteral("; "));
                                         });
            if (!worked)
                break;
        }
        PageFixture::pick(meters, 0);
        PageFixture::waitIdle(page);
    } else {
        faults << QStringLiteral("the page shows no meter combo to pick meter 2 in");
    }
    // Then unticked and saved, ticked and saved: the page's meter leaves the
    // homepage and comes back, the other gateway's row byte-identical; with
    // no homepage row of its own left, the tick may list the meter beside
    // the other gateway's in that row (the gateways' row), every meter it
    // listed kept.
    for (const bool tick : {false, true}) {
        const bool worked = boxSaved(tick ? "ticked again" : "unticked", tick, [&](const QMap<qint64, QString> &rows) {
            QStringList wrong;
            const QString otherNow = rows.value(other);
            bool besideKept = tick && listsDevice(otherNow);
            for (const QString &meter : metersListed(otherWas))
                besideKept = besideKept && metersListed(otherNow).contains(meter);
            if (otherNow != otherWas && !besideKept)
                wrong << otherChanged(otherNow);
            bool listed = false;
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                listed = listed || listsDevice(it.value());
            if (listed != tick)
                wrong << QStringLiteral("the page's meter %1 on the homepage")
                             .arg(listed ? QStringLiteral("stays") : QStringLiteral("is not"));
            return wrong.join(QStringLiteral("; "));
        });
        if (!worked)
            break;
    }
    return faults.isEmpty() ? QString()
                            : QStringLiteral("homepage renamed beside another gateway's row: %1; said %2")
                                  .arg(faults.join(QStringLiteral("; ")), said);
}

// The gateway's two meters in two homepage rows: a lower id listing another
// gateway's meter beside the page's meter 2, a higher one the page's meter 1
// alone. Each meter's box shows the row that lists it; an untouched Save
// goes through and changes no row; meter 1 unticked and saved leaves the
// lower row as it stood and lists meter 1 nowhere. What went otherwise
// (empty: nothing); why it was not tried goes to untried.
QString homepageInTwoRows(QWidget *group, const std::function<QString()> &save, const std::function<bool()> &read,
                          QString *untried)
{
    if (!read())
        return QStringLiteral("meters in two homepage rows: the read failed");
    if (tickHomepage(group)) {
        nameWhereNoneShows(group);
        save();
    }
    // Where the page's meter 1 stands, as its own tick listed it.
    QString own;
    const QMap<qint64, QString> listed = projectRowsIn({homepageMeters}).value(homepageMeters);
    for (const QString &one : listed) {
        if (columnIn(one, QStringLiteral("type")) == QLatin1String("2") && listsDevice(one)
            && metersListed(one).size() == 1)
            own = metersListed(one).constFirst();
    }
    if (own.isEmpty()) {
        *untried = QStringLiteral("the page's meter stands in no gateway homepage row of its own");
        return QString();
    }
    const int channel = own.section(QLatin1Char('-'), 2).toInt();
    const qint64 lower = 97000;
    const qint64 higher = 97001;
    const QString insert = QStringLiteral("insert into tbl_project_power_meter(id,type,subnet_id,device_id,channel,degree,"
                                          "ladder,price_unit,power_meter_remark,room_id) values(?,2,?,?,?,'degree_91',"
                                          "'ladder_91','price_unit_91',?,0)");
    if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_power_meter where room_id=0 and type=2"))
        || !workDatabase.execDML(insert, {lower, QStringLiteral("1_1"), QStringLiteral("60_2"),
                                          QStringLiteral("1_%1").arg(channel + 1), QStringLiteral("Far_kez777_Second")})
        || !workDatabase.execDML(insert, {higher, QStringLiteral("1"), QStringLiteral("2"), QString::number(channel),
                                          QStringLiteral("Mine_kez777_")}))
        return QStringLiteral("meters in two homepage rows: the seed failed");
    if (!read())
        return QStringLiteral("meters in two homepage rows: the read failed");
    const QMap<qint64, QString> was = projectRowsIn({homepageMeters}).value(homepageMeters);
    QStringList faults;
    const auto ticked = [&group] {
        const QCheckBox *box = homepageBox(group);
        return box && box->isChecked();
    };
    if (!ticked())
        faults << QStringLiteral("meter 1, listed alone in row %1, shows unticked").arg(higher);
    QString said = save();
    const auto gaveUp = [](const QString &words) { return words.contains(QLatin1String("gave up the homepage")); };
    if (!said.split(QStringLiteral(" | ")).contains(QStringLiteral("Success!")) || gaveUp(said))
        faults << QStringLiteral("saved untouched: said %1").arg(said);
    if (projectRowsIn({homepageMeters}).value(homepageMeters) != was)
        faults << QStringLiteral("saved untouched: the homepage rows were [%1], now [%2]")
                      .arg(QStringList(was.values()).join(QStringLiteral("; ")),
                           QStringList(projectRowsIn({homepageMeters}).value(homepageMeters).values())
                               .join(QStringLiteral("; ")));
    QComboBox *meters = meterCombo(group);
    MyDialog *page = pageOf(group);
    if (meters && page && meters->currentIndex() == 0) {
        PageFixture::pick(meters, 1);
        PageFixture::waitIdle(page);
        if (!ticked())
            faults << QStringLiteral("meter 2, listed in row %1, shows unticked").arg(lower);
        PageFixture::pick(meters, 0);
        PageFixture::waitIdle(page);
    }
    if (tickHomepage(group, true)) {
        said = save();
        const QMap<qint64, QString> now = projectRowsIn({homepageMeters}).value(homepageMeters);
        if (!said.split(QStringLiteral(" | ")).contains(QStringLiteral("Success!")) || gaveUp(said))
            faults << QStringLiteral("meter 1 unticked and saved: said %1").arg(said);
        if (now.value(lower) != was.value(lower))
            faults << QStringLiteral("meter 1 unticked and saved: row %1 was %2, now %3")
                          .arg(lower)
                          .arg(was.value(lower), now.value(lower));
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (metersListed(it.value()).contains(own) && columnIn(it.value(), QStringLiteral("room_id")) == QLatin1String("0"))
                faults << QStringLiteral("meter 1 unticked and saved: row %1 still lists it: %2").arg(it.key()).arg(it.value());
        }
    }
    return faults.isEmpty() ? QString()
                            : QStringLiteral("meters in two homepage rows: %1").arg(faults.join(QStringLiteral("; ")));
}

// The homepage and a room are two places of one thing (table's rows of room
// 0 the homepage's): over the device's homepage rows with a room row of each
// beside them, over the room rows alone and over the homepage rows alone
// (putBack: the rows as the app editor left them, with the homepage rows),
// each read (read) and saved (save, what the page said): the box shows
// whether a homepage row stands, an untouched Save goes through and changes
// no row, and the box worked and saved goes through and adds (a tick) or
// removes (an untick) one homepage row of the device alone: the room rows
// stay as they stood. The faults (empty: none); why a case was not tried
// goes to untried; compared counts the cases judged.
QStringList homepageAndRoom(QWidget *group, const QString &table, const Save &pressed,
                            const std::function<void()> &putBack, const std::function<bool()> &read,
                            const std::function<QString()> &save, QStringList *untried, int *compared)
{
    const QString homepageRows = QStringLiteral("subnet_id='1' and device_id='2' and room_id=0");
    const struct
    {
        const char *name;
        bool homepage;
        bool room;
    } places[] = {{"a room row beside the homepage row", true, true},
                  {"the room row alone", false, true},
                  {"the homepage row alone", true, false}};
    QStringList faults;
    for (const auto &place : places) {
        putBack();
        QVector<qint64> roomRows;
        if (!seedRoomRowsBesideHomepage(table, roomRowsFirstId, &roomRows)) {
            faults << QStringLiteral("%1: the room rows could not be seeded").arg(table);
            return faults;
        }
        if (roomRows.isEmpty()) {
            *untried << QStringLiteral("the device has no homepage row of %1").arg(table);
            return faults;
        }
        for (const qint64 id : qAsConst(roomRows)) {
            if (!place.room && !workDatabase.execDML(QStringLiteral("delete from %1 where id=?").arg(table), {id}))
                faults << QStringLiteral("%1: the room row %2 could not be taken away").arg(table).arg(id);
        }
        if (!place.homepage
            && !workDatabase.execDML(QStringLiteral("delete from %1 where %2").arg(table, homepageRows)))
            faults << QStringLiteral("%1: the homepage rows could not be taken away").arg(table);
        if (!read()) {
            faults << QStringLiteral("%1, %2: the read failed").arg(table, QLatin1String(place.name));
            continue;
        }
        const QCheckBox *box = homepageBox(group);
        if (!box) {
            *untried << QStringLiteral("no homepage box stands enabled over %1").arg(QLatin1String(place.name));
            continue;
        }
        const QString over = QStringLiteral("%1 over %2").arg(table, QLatin1String(place.name));
        if (box->isChecked() != place.homepage)
            faults << QStringLiteral("%1: \"Add To Homepage\" shows %2").arg(over, box->isChecked() ? "ticked" : "unticked");
        const auto asRead = projectRowsIn({table});
        const QString saidUntouched = save();
        const QStringList byUntouched = tablesChanged({table}, asRead, projectRowsIn({table}));
        if (!wentThrough(pressed, saidUntouched) || !byUntouched.isEmpty())
            faults << QStringLiteral("%1, saved untouched: project rows %2; said %3")
                          .arg(over, byUntouched.join(QStringLiteral("; ")), saidUntouched);
        // Ticked where none stands, unticked where it stands.
        const bool untick = box->isChecked();
        if (!tickHomepage(group, untick)) {
            *untried << QStringLiteral("the homepage box over %1 takes no click").arg(QLatin1String(place.name));
            continue;
        }
        if (!untick)
            nameWhereNoneShows(group);
        const auto before = projectRowsIn({table});
        const QString said = save();
        const auto after = projectRowsIn({table});
        const QStringList changed = rowsChanged(before.value(table), after.value(table));
        bool one = changed.size() == 1;
        for (auto it = before.value(table).cbegin(); it != before.value(table).cend() && one; ++it) {
            const QString now = after.value(table).value(it.key());
            if (now != it.value())
                one = untick && now.isEmpty() && devicesRow(it.value(), true);
        }
        for (auto it = after.value(table).cbegin(); it != after.value(table).cend() && one; ++it) {
            if (!before.value(table).contains(it.key()))
                one = !untick && devicesRow(it.value(), true);
        }
        if (!savedWell(pressed, said.split(QStringLiteral(" | "), Qt::SkipEmptyParts)) || !one)
            faults << QStringLiteral("%1, %2 and saved: project rows %3; said %4")
                          .arg(over, untick ? QStringLiteral("unticked") : QStringLiteral("ticked"),
                               changed.join(QStringLiteral("; ")), said);
        *compared += 1;
    }
    return faults;
}

// The homepage's security module, another module's homepage row standing
// there (id other), ticked by the user and saved: the page's module gets
// its own homepage row, the other's row goes and the Save names it ("The
// security module 1-22 gave up the homepage."); no row becomes the page's
// module's, and nothing else changes. What went otherwise (empty: nothing);
// why it was not tried goes to untried.
QString securityHomepageTicked(QWidget *group, const QStringList &tables, qint64 other,
                               const std::function<QString()> &save, QString *untried)
{
    const auto was = projectRowsIn(tables);
    if (!tickHomepage(group)) {
        *untried = QStringLiteral("no homepage box stands unticked");
        return QString();
    }
    nameWhereNoneShows(group);
    const QString said = save();
    const auto now = projectRowsIn(tables);
    // A homepage box of another thing (a health sensor's tile): not this step's.
    if (was.value(QStringLiteral("tbl_project_security")) == now.value(QStringLiteral("tbl_project_security"))) {
        *untried = QStringLiteral("the tick saved changed no security module row: ") + said;
        return QString();
    }
    QStringList faults;
    bool placed = false;
    for (const QString &table : tables) {
        QMap<qint64, QString> rows = was.value(table);
        const QMap<qint64, QString> nowRows = now.value(table);
        for (auto it = nowRows.cbegin(); it != nowRows.cend(); ++it)
            rows.insert(it.key(), rows.value(it.key()));
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QString after = nowRows.value(it.key());
            if (it.value() == after)
                continue;
            if (table == QLatin1String("tbl_project_security") && it.key() == other && after.isEmpty()
                && said.contains(QStringLiteral("The security module 1-22 gave up the homepage.")))
                continue;
            if (table == QLatin1String("tbl_project_security") && it.value().isEmpty() && devicesRow(after, true)) {
                placed = true;
                continue;
            }
            // A command target the remark typed makes is the page's too.
            if (table == QLatin1String("tbl_project_security_easy_command") && it.value().isEmpty())
                continue;
            faults << QStringLiteral("%1 was %2, now %3")
                          .arg(table, it.value().isEmpty() ? QStringLiteral("none") : it.value(),
                               after.isEmpty() ? QStringLiteral("gone") : after);
        }
    }
    if (faults.isEmpty() && !placed)
        *untried = QStringLiteral("the tick saved put the module nowhere: ") + said;
    return faults.isEmpty() ? QString()
                            : QStringLiteral("homepage ticked over module row %1: %2; said %3")
                                  .arg(other)
                                  .arg(faults.join(QStringLiteral("; ")), said);
}

// The tables emptied before a case seeds them, with the rooms to pick
// unless the row seeds its own.
bool emptiedForCase(const Row &row, const QStringList &tables)
{
    for (const QString &table : tables + QStringList{QStringLiteral("tbl_project_room")}) {
        if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(table)))
            return false;
    }
    return row.seedProject || seedRooms();
}

// The user's typing of the thing's new number and the Save (save): its row
// moves with its id, none stays under the old number, none comes new under
// the new one. What went otherwise (empty: nothing); why it was not tried
// goes to untried.
QString renumberedRows(MyDialog *shown, const Row::Renumber &renumber, const std::function<QString()> &save,
                       QString *untried)
{
    const QVector<qint64> was = rowsNumbered(renumber, renumber.from);
    QWidget *box = Parts::groupNamed(shown, renumber.group);
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : box ? box->findChildren<QLineEdit *>() : QList<QLineEdit *>()) {
        if (!field && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
            && edit->text() == QString::number(renumber.from))
            field = edit;
    }
    if (was.isEmpty() || !field) {
        *untried = was.isEmpty() ? QStringLiteral("no row stands under the number renumbered")
                                 : QStringLiteral("no field shows the number renumbered");
        return QString();
    }
    PageFixture::typeInto(field, QString::number(renumber.to));
    emit field->textEdited(field->text());
    const QString said = save();
    const QVector<qint64> left = rowsNumbered(renumber, renumber.from);
    const QVector<qint64> now = rowsNumbered(renumber, renumber.to);
    // The mood steps that name the thing follow its number.
    const QString astray = moodStepsAstray();
    if (left.isEmpty() && now == was && astray.isEmpty())
        return QString();
    return QStringLiteral("%1 renumbered %2 -> %3: ids %4 under %2 before; %5 under %2 and %6 under %3 after; "
                          "mood steps astray: %7; said %8")
        .arg(renumber.column)
        .arg(renumber.from)
        .arg(renumber.to)
        .arg(ids(was), ids(left), ids(now), astray, said);
}

// The first choice a read shows whose byte the device may set (no fixed
// byte, no count, none of the project's own bytes): its offset, -1 none. A
// choice is a one-byte field moved to a code (a number moves to 'A', ticks
// to FF).
int unnamedChoiceOf(const Read &read, const QVector<Row::HeldBytes> &kept, int index)
{
    if (read.fieldsPerItem)
        return -1;
    for (const FieldAt &field : read.fields) {
        if (field.text || field.width != 1 || field.floating != FieldAt::Float::None || field.other == 'A'
            || field.other == 0xFF || field.offset == read.countOffset)
            continue;
        bool free = true;
        for (const ByteAt &fixed : read.fixed)
            free = free && fixed.first != field.offset;
        for (const Row::HeldBytes &held : kept)
            free = free && !(held.read == index && field.offset >= held.offset
                             && field.offset < held.offset + held.bytes.size());
        if (free)
            return field.offset;
    }
    return -1;
}

} // namespace

namespace P6 {

// The user's "N/A" picked for a thing the group shows in one of the
// project's rooms (a combo of the group, or one in its table's first row):
// the thing leaves its room. False: no such combo.
bool pickNoRoom(QWidget *group, const Save &pressed)
{
    const QStringList rooms = projectRooms();
    const auto inRoom = [&rooms](QComboBox *combo) {
        return combo->isEnabled() && rooms.contains(combo->currentText()) && combo->findText(QStringLiteral("N/A")) >= 0;
    };
    QWidget *in = pressed.group.isEmpty() ? group->window() : group;
    for (QComboBox *combo : in->findChildren<QComboBox *>()) {
        if (combo->isVisible() && !qobject_cast<QTableWidget *>(combo->parentWidget()->parentWidget()) && inRoom(combo))
            return pickItem(combo, combo->findText(QStringLiteral("N/A")));
    }
    QComboBox *cell = firstRowCombo(in, inRoom);
    return cell && pickItem(cell, cell->findText(QStringLiteral("N/A")));
}

// One owned value touched, by attempt: 0 a room picked, 1 a room picked in
// the first row of the group's table, 2 the Save's own edit, 3 a text typed
// into the group's longest free text field (a comment or name), 4 the
// group's first editable field (which may switch the rest off, so it comes
// last). False: no such edit.
bool editOwnedBy(QWidget *group, const Save &pressed, int attempt, bool *roomPicked)
{
    *roomPicked = false;
    switch (attempt) {
    case 0:
        return *roomPicked = pickAnotherRoom(group, pressed);
    case 1:
        return *roomPicked = pickAnotherRoomInCells(group);
    case 2:
        if (pressed.edit)
            pressed.edit(group, false);
        return bool(pressed.edit);
    case 3:
        // A Save of no group: the dialog's own fields (a comment, a number).
        return typeIntoLongestText(pressed.group.isEmpty() ? group->window() : group);
    default:
        return !pressed.edit && Parts::editSomething(group);
    }
}

} // namespace P6

void Runner::projectRowsKept_data()
{
    recordSaveCases(
        suite.rows, " kept", [this](const Row &row) { return !keptTables(row).isEmpty(); },
        true);
}

// The page writes its rows; the app editor then moves their ids and numbers
// off the lowest free, gives them its own columns and names them in a mood;
// a page opened again reads and saves untouched: every table byte for byte;
// one value edited and saved: the rows stay in place, keeping their ids and
// every column the app editor gave them.
void Runner::projectRowsKept()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    const Row &row = projectRowOf(rowNamed(page));
    const Save pressed = save >= 0 ? row.saves.at(save) : projectSavesOf(row).at(-1 - save);
    const QString step = QStringLiteral("P6 project rows kept of ") + pressed.group;
    pendingClass = page;
    pending = QStringLiteral("P6");
    const QString keepsNone = keepsNoProjectRow(page, pressed.group);
    if (!keepsNone.isEmpty()) {
        notCompared(page, step, keepsNone);
        pendingRecords = 0;
        return;
    }
    const QStringList tables = keptTables(row);
    const ProjectTablesKept restored;
    QVERIFY(emptiedForCase(row, tables));
    const int seeded = rowCount(projectRowsIn(tables));
    const int seededOwn = ownRowCount(tables);
    Save untouched = pressed;
    untouched.before = nullptr;
    QStringList firstChanged;
    QStringList firstBeyond;
    {
        OpenPage first = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(first);
        // Beside the page's rows, those of things it does not show (put once
        // the page opened: its opening may empty the tables).
        QVERIFY(seedUnshown(tables));
        // The device holds the thing the rows are for (kept for the second
        // opening: no reset comes between).
        device->setBytes(row.projectBytes);
        QVERIFY(readAll(first.get(), row));
        if (row.projectSetUp) {
            row.projectSetUp(first.get());
            QVERIFY(PageFixture::waitIdle(first.get()));
            QVERIFY(readAll(first.get(), row));
            if (row.seededParts)
                firstBeyond << partsKept(Parts::groupNamed(first.get(), pressed.group), pressed, tables,
                                         [&] { press(first.get(), untouched); });
        }
        if (row.seedProject) {
            row.seedProject();
            QVERIFY(readAll(first.get(), row));
        }
        // The page's own rows: what its Save writes, untouched and then
        // with one edit.
        UnshownRows firstUnshown(tables);
        press(first.get(), pressed);
        firstChanged << firstUnshown.changed();
        // Then a room picked and the homepage ticked, as the user makes the
        // rows the app editor then edits (the edit left out, which may
        // untick what gives the row: a security enable); where that adds no
        // row (a record refused with an empty comment or name), its first
        // field typed into too.
        QWidget *box = Parts::groupNamed(first.get(), pressed.group);
        bool tookNoRow = false;
        for (const bool typed : {false, true}) {
            const int before = rowCount(projectRowsIn(tables));
            if (!box || (typed && before != seeded && !tookNoRow))
                break;
            if (typed && pressed.edit)
                pressed.edit(box, false);
            else if (typed)
                Parts::editSomething(box);
            const auto standingFirst = projectRowsIn(tables);
            const QStringList choices = choicesOn(first.get());
            const QStringList groupChoices = choicesOn(first.get(), true);
            // A room in the first row of the group's table where no
            // combo of the group offers one and nothing wrote a row yet
            // (a keypad message in no room keeps none).
            const bool picked = pickAnotherRoom(box, pressed)
                                || (ownRowCount(tables) == seededOwn && pickAnotherRoomInCells(box, true));
            const bool ticked = tickHomepage(box);
            if (typed || picked || ticked) {
                press(first.get(), untouched);
                firstChanged << firstUnshown.changed();
                // The rows standing when the room was picked (the app
                // editor's parts of the thing among them) change as one
                // edit allows: the rows it adds beside them are the page's.
                if (!typed) {
                    OneEdit made;
                    made.roomPicked = picked;
                    made.madeOver(first.get(), choices, groupChoices);
                    bool reachedFirst = false;
                    firstBeyond << beyondOneEdit(tables, standingFirst, projectRowsIn(tables), made, &reachedFirst);
                }
            }
            if (rowCount(projectRowsIn(tables)) > before)
                break;
            tookNoRow = picked || ticked;
        }
    }
    QVERIFY2(firstChanged.isEmpty() || !checks(page, QStringLiteral("P6 project rows"), pressed.group),
             qPrintable(QStringLiteral("%1, its rows written: rows the page does not show changed: %2")
                            .arg(pressed.group, firstChanged.join(QStringLiteral("; ")))));
    QVERIFY2(firstBeyond.isEmpty() || !checks(page, QStringLiteral("P6 project rows"), pressed.group),
             qPrintable(QStringLiteral("%1, its rows written with a room picked: project rows %2")
                            .arg(pressed.group, firstBeyond.join(QStringLiteral("; ")))));
    // The app editor's rows of the things whose rooms the page shows one at
    // a time, one in a room since gone from the project, on a page opened
    // anew (the tables put back after): read, each shows its row's room
    // ("N/A" where it is gone), and an untouched Save changes no row.
    if (row.thingRooms.seed) {
        const ProjectTablesKept beforeGone(QStringLiteral("kez_rooms_gone"));
        row.thingRooms.seed();
        UnshownRows unshownGone(tables);
        Row again = row;
        again.beforeOpen = nullptr;
        OpenPage opened(open(again));
        device->setBytes(row.projectBytes);
        QVERIFY(readAll(opened.get(), row));
        const bool judged = checks(page, QStringLiteral("P6 project rows"), pressed.group);
        const auto asReadGone = projectRowsIn(tables);
        QStringList wrong;
        const auto rooms = row.thingRooms.shown(opened.get());
        for (int thing = 0; thing < rooms.size(); ++thing) {
            if (rooms.at(thing).first != rooms.at(thing).second)
                wrong << QStringLiteral("thing %1 shows \"%2\", its row's room \"%3\"")
                             .arg(thing + 1)
                             .arg(rooms.at(thing).first, rooms.at(thing).second);
        }
        QVERIFY2(!rooms.isEmpty(), qPrintable(pressed.group + QStringLiteral(": no thing's room shows")));
        QVERIFY2(wrong.isEmpty() || !judged,
                 qPrintable(QStringLiteral("%1, a thing's room gone: %2").arg(pressed.group, wrong.join(QStringLiteral("; ")))));
        if (pressed.before) {
            pressed.before(opened.get());
            PageFixture::waitIdle(opened.get());
        }
        QStringList saidNow;
        press(opened.get(), untouched, &saidNow);
        const QStringList byGone = tablesChanged(tables, asReadGone, projectRowsIn(tables));
        QVERIFY2(byGone.isEmpty() || !judged,
                 qPrintable(QStringLiteral("%1, a thing's room gone, saved untouched: project rows %2; said %3")
                                .arg(pressed.group, byGone.join(QStringLiteral("; ")), saidNow.join(QStringLiteral(" | ")))));
        const QString lost = unshownGone.changedBy(pressed.group, QStringLiteral("a thing's room gone"));
        QVERIFY2(lost.isEmpty() || !judged, qPrintable(lost));
        if (savedWell(untouched, saidNow))
            steps[page][QStringLiteral("rooms-gone")] += rooms.size();
        else
            notCompared(page, step, QStringLiteral("the Save over a thing's room gone failed: %1")
                                        .arg(saidNow.join(QStringLiteral(" | "))));
    }
    // The page's own rows it wrote.
    const int rows = ownRowCount(tables) - seededOwn;
    if (rows <= 0) {
        notCompared(page, step, QStringLiteral("the Save writes no row of %1").arg(tables.join(QLatin1Char(' '))));
        pendingRecords = 0;
        return;
    }
    QVERIFY(editAsTheAppEditor(tables));
    // Taken before the page opens again: its read is compared too.
    const auto edited = projectRowsIn(tables);
    const ProjectTablesKept asEdited(QStringLiteral("kez_edited"), false);
    UnshownRows unshown(tables);
    const auto unshownKept = [&](const QString &after) { return unshown.changedBy(pressed.group, after); };
    // Opened again as the program opens it, but for what empties the
    // project before a case starts.
    Row again = row;
    again.beforeOpen = nullptr;
    // The device holds the thing the rows are for again: the first
    // opening's typed edit may have saved it away (a port's mode picked).
    device->setBytes(row.projectBytes);
    OpenPage shown(open(again));
    QStringList said;
    QVERIFY(readAll(shown.get(), row, &said));
    const bool checked = checks(page, QStringLiteral("P6 project rows"), pressed.group);
    const auto asRead = projectRowsIn(tables);
    // Each thing listed shows its room row's room, over a homepage tile of
    // it beside (a lower id).
    if (listsRoomsOfThings(page)) {
        const QStringList missing = roomsNotShown(shown.get(), tables);
        QVERIFY2(missing.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read over the homepage tiles beside: the rooms %2 show nowhere")
                                .arg(pressed.group, missing.join(QStringLiteral(", ")))));
    }
    const QStringList byRead = readBeyondDevice(page, p6Pattern, tables, edited, asRead);
    QVERIFY2(byRead.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, read: project rows %2").arg(pressed.group, byRead.join(QStringLiteral("; ")))));
    const QStringList ownAsRead = rowsToCopy(tables);
    {
        const QString lost = unshownKept(QStringLiteral("read"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
    }
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    press(shown.get(), untouched, &said);
    const auto afterSave = projectRowsIn(tables);
    const QStringList bySave = tablesChanged(tables, asRead, afterSave);
    QVERIFY2(bySave.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, saved untouched: project rows %2; said %3")
                            .arg(pressed.group, bySave.join(QStringLiteral("; ")), said.join(" | "))));
    {
        const QString lost = unshownKept(QStringLiteral("saved untouched"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
    }
    // The app editor moves the page's things to a room of its own while the
    // page shows them where they stood: a Save whose edit picks no room (a
    // name typed) leaves each in the room the app editor gave it, and the
    // page read again shows that room.
    {
        QStringList moved;
        QVERIFY(moveAsTheAppEditor(tables, &moved));
        QWidget *group = Parts::groupNamed(shown.get(), pressed.group);
        if (!moved.isEmpty() && group) {
            if (typeIntoLongestText(pressed.group.isEmpty() ? group->window() : group)) {
                QStringList saidNow;
                press(shown.get(), untouched, &saidNow);
                const QStringList left = notWhereMoved(moved);
                QVERIFY2(left.isEmpty() || !checked,
                         qPrintable(QStringLiteral("%1, a name typed, no room picked, the app editor's move of the "
                                                   "things to %2 undone: %3; said %4")
                                        .arg(pressed.group, movedRoomName, left.join(QStringLiteral("; ")),
                                             saidNow.join(QStringLiteral(" | ")))));
                if (savedWell(untouched, saidNow))
                    steps[page][QStringLiteral("moved-room-kept")] += moved.size();
                else
                    notCompared(page, step, QStringLiteral("the name typed over the app editor's move failed: %1")
                                                .arg(saidNow.join(QStringLiteral(" | "))));
            } else {
                notCompared(page, step, QStringLiteral("no name to type over the app editor's move of the rooms"));
            }
            // Read again, the page shows where the things stand now.
            QVERIFY(readAll(shown.get(), row));
            QStringList rooms;
            for (QComboBox *combo : group->findChildren<QComboBox *>()) {
                if (combo->findText(QStringLiteral("Kitchen")) >= 0)
                    rooms << combo->currentText();
            }
            QVERIFY2(rooms.isEmpty() || rooms.contains(movedRoomName) || !checked,
                     qPrintable(QStringLiteral("%1, read again after the app editor's move to %2: the page shows %3")
                                    .arg(pressed.group, movedRoomName, rooms.join(QStringLiteral(", ")))));
        }
    }
    // One owned value edited, until an edit reaches a row: the edited
    // thing's row changes in place (its id and the app editor's columns
    // kept), no row is deleted and inserted again, and a row goes only
    // where the edit moved a choice (a removal the user made). The app
    // editor renames the rows first, while the page shows them: an edit of
    // one thing takes no other thing's name back to what the page showed.
    QVERIFY(renameAsTheAppEditor(tables));
    QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
    QVERIFY(box);
    bool reached = false;
    int reachedBy = -1;
    QStringList editedRows;
    auto standing = projectRowsIn(tables);
    for (int attempt = 0; attempt < 5 && !reached; ++attempt) {
        const QStringList choices = choicesOn(shown.get());
        const QStringList groupChoices = choicesOn(shown.get(), true);
        OneEdit made;
        if (!editOwnedBy(box, pressed, attempt, &made.roomPicked))
            continue;
        made.madeOver(shown.get(), choices, groupChoices);
        press(shown.get(), untouched, &said);
        made.saidOver(said);
        const auto afterEdit = projectRowsIn(tables);
        const int placesBefore = placesHeldCompared();
        const QStringList byEdit = beyondOneEdit(tables, standing, afterEdit, made, &reached);
        steps[page][QStringLiteral("places-held")] += placesHeldCompared() - placesBefore;
        QVERIFY2(!roomPickLost(made, untouched, said, reached) || !checked,
                 qPrintable(QStringLiteral("%1, a room picked: no row changed; said %2")
                                .arg(pressed.group, said.join(QStringLiteral(" | ")))));
        QVERIFY2(byEdit.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, one edit (%2): project rows %3; said %4")
                                .arg(pressed.group, made.roomPicked ? QStringLiteral("a room picked")
                                                                    : QStringLiteral("a field"),
                                     byEdit.join(QStringLiteral("; ")), said.join(" | "))));
        const QString lost = unshownKept(made.roomPicked ? QStringLiteral("one edit (a room picked)")
                                                         : QStringLiteral("one edit (a field)"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        // Another device's row that gave up the room picked to the page's
        // thing: the user is told whose it was.
        const QStringList gave = gaveUpRoom(tables, standing, afterEdit);
        const QString words = said.join(QStringLiteral(" | "));
        // Another place of the thing (its homepage tile) is no second row of it.
        const QString besideNamed = besideRowsTakenForOne(words);
        QVERIFY2(besideNamed.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, one edit: refused over another thing's rows beside its own: %2")
                                .arg(pressed.group, besideNamed)));
        const QString givenUp = givenUpWordsWrong(words, gave);
        QVERIFY2(givenUp.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, a room picked: %2; said %3").arg(pressed.group, givenUp, words)));
        steps[page][QStringLiteral("taken-over")] += gave.size();
        if (reached) {
            reachedBy = attempt;
            editedRows = tablesChanged(tables, standing, afterEdit);
        }
        standing = afterEdit;
    }
    // Every step below runs all the same: a read or Save may lose rows
    // whether or not the user's edit could reach one.
    if (!reached)
        notCompared(page, step, QStringLiteral("no edit of the group changed a row"));
    if (!reached && (save < 0 || rowNamed(page).projectTables.isEmpty()))
        notCompared(page, QStringLiteral("P6 two rows of one thing of ") + pressed.group,
                    QStringLiteral("no edit of the group changed a row: none to make again over copies of its rows "
                                   "or beside copies of another thing's"));
    // Then each of the page's rows under a second id, the edits made again,
    // where the project-row cases do not (a Save beside the device combo, a
    // page whose rows only this case seeds).
    if (reached && (save < 0 || rowNamed(page).projectTables.isEmpty())) {
        twoRowsOfOneThing(shown.get(), box, pressed, tables, checked, unshown, page, ownAsRead, reachedBy, editedRows,
                          asRead);
        if (QTest::currentTestFailed())
            return;
        standing = projectRowsIn(tables);
    }
    // The edit that reached a row (else the group's first field) made and
    // saved over the rows a read left (asRead): judged as one edit, counted
    // as countAs where the Save went through and reached a row.
    const auto oneEditSaved = [&](const QString &after, const QMap<QString, QMap<qint64, QString>> &asRead,
                                  const QString &countAs) {
        QWidget *group = Parts::groupNamed(shown.get(), pressed.group);
        const QStringList choices = choicesOn(shown.get());
        const QStringList groupChoices = choicesOn(shown.get(), true);
        OneEdit made;
        if (!group || !editOwnedBy(group, pressed, reachedBy >= 0 ? reachedBy : 4, &made.roomPicked))
            return;
        made.madeOver(shown.get(), choices, groupChoices);
        QStringList saidNow;
        press(shown.get(), untouched, &saidNow);
        made.saidOver(saidNow);
        bool touched = false;
        const QStringList byEdit = beyondOneEdit(tables, asRead, projectRowsIn(tables), made, &touched);
        QVERIFY2(byEdit.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, %2, one edit: project rows %3; said %4")
                                .arg(pressed.group, after, byEdit.join(QStringLiteral("; ")),
                                     saidNow.join(QStringLiteral(" | ")))));
        QVERIFY2(!roomPickLost(made, untouched, saidNow, touched) || !checked,
                 qPrintable(QStringLiteral("%1, %2, a room picked: no row changed; said %3")
                                .arg(pressed.group, after, saidNow.join(QStringLiteral(" | ")))));
        if (!savedWell(untouched, saidNow))
            notCompared(page, step, QStringLiteral("the edit saved %1 failed: %2").arg(after, saidNow.join(QStringLiteral(" | "))));
        else if (!touched)
            notCompared(page, step, QStringLiteral("the edit saved %1 changed no row").arg(after));
        else
            steps[page][countAs] += 1;
    };
    for (const Row::RowsRoad &road : row.rowsRoads) {
        if (road.group != pressed.group)
            continue;
        QString unreached;
        int compared = 0;
        const QString fault = road.run(shown.get(), [&] {
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            return saidNow.join(QStringLiteral(" | "));
        }, &unreached, &compared);
        QVERIFY2(fault.isEmpty() || !checked, qPrintable(pressed.group + QStringLiteral(", ") + fault));
        // Its seeded rows stand from here on.
        unshown.restart();
        standing = projectRowsIn(tables);
        steps[page][road.name] += compared;
        if (!unreached.isEmpty())
            notCompared(page, step, road.name + QStringLiteral(": ") + unreached);
    }
    // Then the room of a thing sharing part of its key with another: its
    // own rows move, one of each table at most; the other's stay.
    if (pressed.sharedKeyRoom) {
        bool picked = false;
        int moved = 0;
        int takenOver = 0;
        const QString fault = sharedKeyRoomMoved(box, pressed, tables, &standing, [&] {
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            return saidNow.join(QStringLiteral(" | "));
        }, &picked, &moved, &takenOver);
        // The other device's rows in the room picked, named as they go.
        steps[page][QStringLiteral("taken-over")] += takenOver;
        QVERIFY2(picked, qPrintable(pressed.group + QStringLiteral(": no room could be picked for the thing sharing a key")));
        QVERIFY2(fault.isEmpty() || !checked,
                 qPrintable(pressed.group + QStringLiteral(", a shared key's room picked: ") + fault));
        const QString lost = unshownKept(QStringLiteral("a shared key's room picked"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        steps[page][QStringLiteral("shared-key-rooms")] += moved;
    }
    // The device then reads as from the factory (every thing off, blank,
    // disabled): the read removes no row and rewrites no column but the
    // device's own.
    {
        // An edit above may have let the thing's rows go (unticked): the
        // blank read is judged over the rows as the app editor left them.
        const auto now = projectRowsIn(tables);
        bool gone = false;
        for (const QString &table : tables) {
            for (const qint64 id : edited.value(table).keys())
                gone = gone || !now.value(table).contains(id);
        }
        if (gone) {
            asEdited.putBack();
            unshown.restart();
        }
        device->reset(Pattern::Zeros);
        const auto standing = projectRowsIn(tables);
        QVERIFY(readAll(shown.get(), row));
        const QStringList byZeros = readBeyondDevice(page, Pattern::Zeros, tables, standing, projectRowsIn(tables));
        QVERIFY2(byZeros.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read over zeros: project rows %2")
                                .arg(pressed.group, byZeros.join(QStringLiteral("; ")))));
        const QString lost = unshownKept(QStringLiteral("read over zeros"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        // Saved untouched, the blank the device showed is no edit of the
        // user's: no row changes. Then the edit that reached a row: the rows
        // of its thing alone change, the app editor's columns kept.
        if (pressed.before) {
            pressed.before(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        const auto asZeros = projectRowsIn(tables);
        QStringList saidNow;
        press(shown.get(), untouched, &saidNow);
        const auto zerosSaved = projectRowsIn(tables);
        const QStringList byZerosSave = tablesChanged(tables, asZeros, zerosSaved);
        QVERIFY2(byZerosSave.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read over zeros and saved untouched: project rows %2; said %3")
                                .arg(pressed.group, byZerosSave.join(QStringLiteral("; ")),
                                     saidNow.join(QStringLiteral(" | ")))));
        const QString lostBySave = unshownKept(QStringLiteral("read over zeros and saved untouched"));
        QVERIFY2(lostBySave.isEmpty() || !checked, qPrintable(lostBySave));
        oneEditSaved(QStringLiteral("after the read over zeros"), zerosSaved, QStringLiteral("zeros-saved"));
        if (QTest::currentTestFailed())
            return;
        const QString lostByEdit = unshownKept(QStringLiteral("read over zeros, one edit"));
        QVERIFY2(lostByEdit.isEmpty() || !checked, qPrintable(lostByEdit));
        device->reset(p6Pattern);
        device->setBytes(row.projectBytes);
        QVERIFY(readAll(shown.get(), row));
    }
    // A code no list names in each choice the page's reads show (its first
    // of each read, the project's own bytes kept): the read leaves every
    // row, and the Save after the edit that reached a row keeps the rows of
    // what stays, ids and the app editor's columns.
    for (int at = 0; at < row.reads.size(); ++at) {
        const int offset = unnamedChoiceOf(row.reads.at(at), row.projectBytes, at);
        if (offset < 0 || !inJobOne(row.reads.at(at)))
            continue;
        const QString where = QStringLiteral("code 7E at %1/%2").arg(row.reads.at(at).operation, 4, 16, QLatin1Char('0')).arg(offset);
        device->setByte(at, offset, 0x7E);
        const auto before = projectRowsIn(tables);
        QVERIFY(readAll(shown.get(), row));
        const auto asReadNow = projectRowsIn(tables);
        const QStringList byRead = readBeyondDevice(page, p6Pattern, tables, before, asReadNow);
        QVERIFY2(byRead.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read of %2: project rows %3").arg(pressed.group, where, byRead.join(QStringLiteral("; ")))));
        if (pressed.before) {
            pressed.before(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        oneEditSaved(QStringLiteral("after the read of ") + where, asReadNow, QStringLiteral("unnamed-code-edits"));
        if (QTest::currentTestFailed())
            return;
        const QString lost = unshownKept(QStringLiteral("after the read of ") + where);
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        steps[page][QStringLiteral("unnamed-codes")] += 1;
        device->reset(p6Pattern);
        device->setBytes(row.projectBytes);
        QVERIFY(readAll(shown.get(), row));
    }
    for (const Row::Renumber &number : row.renumbers) {
        if (number.group != pressed.group || number.report.operation)
            continue;
        QString untried;
        const QString fault = renumberedRows(shown.get(), number, [&] {
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            return saidNow.join(QStringLiteral(" | "));
        }, &untried);
        QVERIFY2(fault.isEmpty() || !checked, qPrintable(pressed.group + QStringLiteral(", ") + fault));
        const QString lost = unshownKept(QStringLiteral("renumbered"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        if (!untried.isEmpty())
            notCompared(page, step, untried);
        else
            steps[page][QStringLiteral("renumbered")] += 1;
    }
    // The homepage's meter over the rows as the app editor left them: the
    // user unticks it, then ticks it over another's row standing on the
    // homepage (another device's gateway meter, another panel's).
    if (tables.contains(homepageMeters)) {
        asEdited.putBack();
        QVERIFY(readAll(shown.get(), row));
        const auto saved = [&] {
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            return saidNow.join(QStringLiteral(" | "));
        };
        QString untried;
        const QString fault = homepageUnticked(box, tables, saved, &untried);
        QVERIFY2(fault.isEmpty() || !checked, qPrintable(pressed.group + QStringLiteral(", ") + fault));
        if (!untried.isEmpty())
            notCompared(page, step, untried);
        else
            steps[page][QStringLiteral("homepage-unticked")] += 1;
        // Each case: the rows standing on the homepage, lowest id first.
        struct Standing
        {
            int type;
            const char *subnet;
            const char *device;
            const char *channel;
            const char *remark;
        };
        const Standing gateways{2, "1", "21", "3", "Standing_kez777_"};
        // Both slots held by other gateways' meters: the page's meter takes
        // one of them, whose meter must be named.
        const Standing bothSlots{2, "1_1", "21_23", "3_4", "Standing_kez777_Second"};
        const Standing panels{0, "1", "22", nullptr, "Standing panel"};
        const QVector<QVector<Standing>> cases{{gateways}, {bothSlots}, {panels}, {panels, gateways}};
        const ProjectTablesKept unlisted(QStringLiteral("kez_unlisted"), false);
        for (const QVector<Standing> &others : cases) {
            unlisted.putBack();
            QVector<qint64> standing;
            for (const Standing &other : others) {
                standing << 8951 + standing.size();
                QVERIFY(workDatabase.execDML(
                    QStringLiteral("insert into tbl_project_power_meter(id,type,subnet_id,device_id,channel,degree,"
                                   "ladder,price_unit,power_meter_remark,room_id) values(?,?,?,?,?,'degree_91',"
                                   "'ladder_91','price_unit_91',?,0)"),
                    {standing.last(), other.type, QLatin1String(other.subnet), QLatin1String(other.device),
                     other.channel ? QVariant(QLatin1String(other.channel)) : QVariant(), QLatin1String(other.remark)}));
            }
            QVERIFY(readAll(shown.get(), row));
            untried.clear();
            const QString overOthers = homepageTicked(box, page, tables, standing, saved, &untried);
            QVERIFY2(overOthers.isEmpty() || !checked, qPrintable(pressed.group + QStringLiteral(", ") + overOthers));
            if (!untried.isEmpty())
                notCompared(page, step, untried);
            else
                steps[page][QStringLiteral("homepage-ticked-over")] += 1;
        }
        // Beside another gateway's row: the meter renamed; the gateway's
        // meters in two rows.
        const auto read = [&] { return readAll(shown.get(), row); };
        const QVector<QPair<QString, std::function<QString(QString *)>>> beside{
            {QStringLiteral("homepage-renamed-beside"),
             [&](QString *why) { return homepageRenamedBeside(box, tables, saved, read, why); }},
            {QStringLiteral("homepage-in-two-rows"), [&](QString *why) { return homepageInTwoRows(box, saved, read, why); }}};
        for (const auto &one : beside) {
            unlisted.putBack();
            untried.clear();
            const QString fault = one.second(&untried);
            QVERIFY2(fault.isEmpty() || !checked, qPrintable(pressed.group + QStringLiteral(", ") + fault));
            if (!untried.isEmpty())
                notCompared(page, step, untried);
            else
                steps[page][one.first] += 1;
        }
        unlisted.putBack();
    }
    // The homepage and a room are two places of the thing the homepage box
    // puts there: a room row beside its homepage row, and each alone.
    for (const QString &table : homepageTablesOf(page)) {
        if (!tables.contains(table))
            continue;
        QStringList untried;
        int compared = 0;
        const QStringList faults = homepageAndRoom(
            box, table, untouched, [&] { asEdited.putBack(); }, [&] { return readAll(shown.get(), row); },
            [&] {
                QStringList saidNow;
                press(shown.get(), untouched, &saidNow);
                return saidNow.join(QStringLiteral(" | "));
            },
            &untried, &compared);
        QVERIFY2(faults.isEmpty() || !checked,
                 qPrintable(pressed.group + QStringLiteral(", the homepage and a room: ") + faults.join(QStringLiteral("; "))));
        for (const QString &why : qAsConst(untried))
            notCompared(page, step, why);
        steps[page][QStringLiteral("two-places")] += compared;
    }
    // The homepage's security module over another module's homepage row.
    if (tables.contains(QStringLiteral("tbl_project_security"))) {
        const ProjectTablesKept unlisted(QStringLiteral("kez_security_unlisted"), false);
        unlisted.putBack();
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_security where room_id=0")));
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_security(id,room_id,subnet_id,device_id,area_no,unlock_pwd,"
                           "security_pwd) values(8961,0,1,22,3,1357,2468)")));
        QVERIFY(readAll(shown.get(), row));
        const auto saved = [&] {
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            return saidNow.join(QStringLiteral(" | "));
        };
        QString untried;
        const QString overOther = box ? securityHomepageTicked(box, tables, 8961, saved, &untried)
                                      : QString();
        QVERIFY2(overOther.isEmpty() || !checked, qPrintable(pressed.group + QStringLiteral(", ") + overOther));
        // Most pages keeping these tables have no module to put there.
        if (box && untried.isEmpty())
            steps[page][QStringLiteral("homepage-ticked-over")] += 1;
        unlisted.putBack();
    }
    steps[page][QStringLiteral("rows-kept")] += reached ? rows : 0;
    pendingRecords = rows;
}

void Runner::reportRenumbered_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("renumber");
    for (const Row &row : suite.rows) {
        for (int i = 0; i < row.renumbers.size(); ++i) {
            const Row::Renumber &number = row.renumbers.at(i);
            if (number.report.operation && number.partner.operation)
                QTest::addRow("%s %s %d->%d, %d->%d%s%s%s", qPrintable(row.pageClass), qPrintable(QString(number.table).remove(QStringLiteral("tbl_project_")) + QLatin1Char(' ') + number.column),
                              number.from, number.to, number.partnerFrom, number.partnerTo,
                              !number.deletePartner            ? ""
                              : number.deletedWithoutRestart ? ", the second deleted with no restart"
                                                             : ", the second deleted after a restart",
                              number.parked ? ", the rows left under 255" : "",
                              number.splitByRestart ? ", split by a restart" : "")
                    << row.pageClass << i;
            else if (number.report.operation)
                QTest::addRow("%s %s %d->%d", qPrintable(row.pageClass), qPrintable(QString(number.table).remove(QStringLiteral("tbl_project_")) + QLatin1Char(' ') + number.column), number.from,
                              number.to)
                    << row.pageClass << i;
        }
    }
}

// The rows as the app editor leaves them, the page read with the thing
// under its number, then the device's report of it under another (and the
// Save, where one writes the row): the thing's row stands under the new
// number with its id and every other column, none under the old one, and no
// other row changed.
void Runner::reportRenumbered()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, renumber);
    const Row &row = projectRowOf(rowNamed(page));
    const Row::Renumber &number = row.renumbers.at(renumber);
    const QString step = QStringLiteral("P6 renumbered by a report");
    pendingClass = page;
    pending = QStringLiteral("P6");
    const QStringList tables = keptTables(row);
    // The case ends with the case's own database (a restart loses the copies).
    ProjectTablesKept restored;
    QVERIFY(emptiedForCase(row, tables));
    // Two records reported in turn are two devices (where a list knows its
    // devices by their address, two records of one address would be one).
    OpenPage shown = begin(row, p6Pattern, Opening::Unread, bool(number.partner.operation));
    QVERIFY(shown);
    device->setBytes(row.projectBytes);
    device->setByte(number.report.record, number.offset, uchar(number.from));
    const bool partnered = number.partner.operation;
    if (partnered)
        device->setByte(number.partner.record, number.offset, uchar(number.partnerFrom));
    if (number.seed)
        number.seed();
    else if (row.seedProject)
        row.seedProject();
    QVERIFY(readAll(shown.get(), row));
    if (number.kindShown)
        number.kindShown(shown.get());
    const auto before = projectRowsIn(tables);
    const QVector<qint64> was = rowsNumbered(number, number.from);
    const QVector<qint64> partnerWas = partnered ? rowsNumbered(number, number.partnerFrom) : QVector<qint64>();
    if (was.isEmpty() || (partnered && partnerWas.isEmpty())) {
        notCompared(page, step, QStringLiteral("no row stands under the number renumbered"));
        pendingRecords = 0;
        return;
    }
    QStringList said;
    QStringList faults;
    // Where the row must stand, and stands: none under the other number.
    const auto standsUnder = [&](int at, int other, const QString &when) {
        const QVector<qint64> left = rowsNumbered(number, other);
        const QVector<qint64> now = rowsNumbered(number, at);
        if (!left.isEmpty() || now != was)
            faults << QStringLiteral("%1: ids %2 under %3 before; %4 under %3 and %5 under %6")
                          .arg(when, ids(was))
                          .arg(number.from)
                          .arg(ids(rowsNumbered(number, number.from)), ids(rowsNumbered(number, number.to)))
                          .arg(number.to);
    };
    // A case before this one that went through the domain leaves the
    // device's address known as the domain's, and the local bus each case
    // opens refuses what comes from it unasked: the report then goes
    // through the domain, as those cases' pages hear theirs.
    if (netStyle == 0 && busSocket.domainAddress() == QLatin1String("127.0.0.2")) {
        netStyle = 2;
        QVERIFY(busSocket.openNetwork());
        QVERIFY(QTest::qWaitFor([] { return busSocket.isNetworkOpen(); }, 5000));
    }
    // Each of these rows under at, by its id.
    const auto under = [&](const QVector<qint64> &rows, int at) {
        const QVector<qint64> now = rowsNumbered(number, at);
        return std::all_of(rows.cbegin(), rows.cend(), [&](qint64 id) { return now.contains(id); });
    };
    const auto holds = [&](const QVector<qint64> &rows, int at, const QString &when) {
        if (!under(rows, at))
            faults << QStringLiteral("%1: ids %2 not under %3 (under %4: %5)")
                          .arg(when, ids(rows))
                          .arg(at)
                          .arg(at)
                          .arg(ids(rowsNumbered(number, at)));
    };
    const auto reportOf = [&](const Row::Report &report, int to) {
        device->setByte(report.record, number.offset, uchar(to));
        device->sendReport(report);
    };
    // What the page says, across restarts.
    auto spoken = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
    const auto heard = [&] {
        for (const QList<QVariant> &one : qAsConst(*spoken))
            said << one.value(0).toString();
        spoken->clear();
    };
    // The program restarted: the page and every list it read gone, the
    // working database opened anew, the device's lists read again as it
    // holds them now. Only what the database holds lasts.
    const auto restarted = [&] {
        heard();
        spoken.reset();
        shown.reset();
        restored.lost();
        workDatabase.close();
        receiveDatabase.close();
        shown = open(row);
        if (!shown || !readAll(shown.get(), row))
            return false;
        if (number.kindShown)
            number.kindShown(shown.get());
        spoken = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
        return true;
    };
    // A device that gives its number up (255, unused) leaves its rows under
    // the number it held, where it finds them again.
    const auto rowsAt = [](int from, int to) { return to == unusedNumber ? from : to; };
    const int firstAt = rowsAt(number.from, number.to);
    const int partnerAt = rowsAt(number.partnerFrom, number.partnerTo);
    // The mood steps of a thing the user deleted stay as they were, naming it.
    QStringList ofDeleted;
    const auto moodsFollow = [&](const QString &when) {
        QStringList left = moodStepsAstray().split(QStringLiteral(", "), Qt::SkipEmptyParts);
        for (const QString &step : qAsConst(ofDeleted))
            left.removeAll(step);
        const QString astray = left.join(QStringLiteral(", "));
        if (!astray.isEmpty())
            faults << QStringLiteral("%1: mood steps under another number than their thing's, or of a thing gone: %2").arg(when, astray);
    };
    // Nor moves a row onto a number another row stands under: half a swap
    // reported waits under the number it held for the other half.
    const int firstWaits = partnered && number.to == number.partnerFrom ? number.from : firstAt;
    reportOf(number.report, number.to);
    // The report is taken as it comes: no job runs for it. Rows that stay
    // are given the time a move would take.
    (void)QTest::qWaitFor([&] { return under(was, number.to); }, 1000);
    if (!partnered) {
        standsUnder(number.to, number.from, QStringLiteral("after the report"));
        moodsFollow(QStringLiteral("after the report"));
    } else {
        // The other record's row waits for its own report.
        holds(was, firstWaits, QStringLiteral("after the first report"));
        holds(partnerWas, number.partnerFrom, QStringLiteral("after the first report"));
        if (number.splitByRestart)
            QVERIFY(restarted());
        reportOf(number.partner, number.partnerTo);
        (void)QTest::qWaitFor([&] { return under(partnerWas, number.partnerTo) && under(was, firstAt); }, 1000);
        holds(was, firstAt, QStringLiteral("after the second report"));
        holds(partnerWas, partnerAt, QStringLiteral("after the second report"));
        moodsFollow(QStringLiteral("after the second report"));
        // A swap's halves are taken silently, a restart between them or not.
        if (number.to == number.partnerFrom && number.partnerTo == number.from) {
            heard();
            if (!said.isEmpty())
                faults << QStringLiteral("the swap%1 said %2")
                              .arg(number.splitByRestart ? QStringLiteral(" split by a restart") : QString(),
                                   said.join(QStringLiteral(" | ")));
        }
        // Each dialog then saves its own device's rows, untouched.
        if (number.savedUntouched) {
            for (const int recordNo : {number.recordNo, number.partnerRecordNo}) {
                const QStringList saved = number.savedUntouched(shown.get(), recordNo);
                said << saved;
                if (saved != QStringList{QStringLiteral("Success!")})
                    faults << QStringLiteral("record %1's dialog, saved untouched, said %2")
                                  .arg(recordNo)
                                  .arg(saved.isEmpty() ? QStringLiteral("nothing") : saved.join(QStringLiteral(" | ")));
            }
            holds(was, firstAt, QStringLiteral("after the untouched Saves"));
            holds(partnerWas, partnerAt, QStringLiteral("after the untouched Saves"));
        }
        if (number.partnerTo == number.to) {
            // Both unused, then the program restarted: a new page on the
            // same database reads both records under 255, and each
            // reported back under its own number takes its own rows alone.
            if (number.parked) {
                shown.reset();
                QVERIFY(parkedUnderUnused(number, was + partnerWas));
            }
            // Where the first record's rows stand now.
            const int firstStands = number.parked ? unusedNumber : number.from;
            if (!number.deletedWithoutRestart)
                QVERIFY(restarted());
            const QString when = number.deletedWithoutRestart ? QStringLiteral("with no restart")
                                                              : QStringLiteral("after a restart");
            if (number.deletePartner) {
                heard();
                for (const auto &kind : moodKinds) {
                    if (number.table == QLatin1String(kind.rows)) {
                        const QMap<qint64, QString> steps = before.value(QLatin1String(kind.moods));
                        for (auto step = steps.cbegin(); step != steps.cend(); ++step) {
                            if (moodOfRows(step.value(), partnerWas, number, before.value(number.table)))
                                ofDeleted << QStringLiteral("%1 %2").arg(QLatin1String(kind.moods)).arg(step.key());
                        }
                    }
                }
                number.deletePartner(shown.get(), number.partnerRecordNo);
                PageFixture::waitIdle(shown.get());
                const int before = said.size();
                heard();
                const QStringList deleted = said.mid(before);
                if (!deleted.contains(QStringLiteral("Success!")))
                    faults << QStringLiteral("the partner's Delete %1 said %2").arg(when, deleted.join(QStringLiteral(" | ")));
                // Parked, the first's rows stand among the partner's,
                // which stay (whose they are cannot be told).
                if (!under(was, firstStands)
                    || (!number.parked && rowsNumbered(number, number.from) != was))
                    faults << QStringLiteral("the partner deleted %1: ids %2 under %3, %4 before")
                                  .arg(when, ids(rowsNumbered(number, firstStands)))
                                  .arg(firstStands)
                                  .arg(ids(was));
                // Else its rows go, as with no restart: none stays under
                // the number it held, which no device holds now.
                const QVector<qint64> partnerLeft = rowsNumbered(number, number.partnerFrom);
                if (number.parked ? !under(partnerWas, unusedNumber) : !partnerLeft.isEmpty())
                    faults << QStringLiteral("the partner deleted %1: ids %2 under %3, its own %4 before")
                                  .arg(when, ids(number.parked ? rowsNumbered(number, unusedNumber) : partnerLeft))
                                  .arg(number.parked ? unusedNumber : number.partnerFrom)
                                  .arg(ids(partnerWas));
                if (!number.parked) {
                    reportOf(number.report, number.from);
                    (void)QTest::qWaitFor([&] { return !under(was, number.from); }, 1000);
                    if (rowsNumbered(number, number.from) != was)
                        faults << QStringLiteral("reported back after the partner's Delete: ids %1 under %2, %3 before")
                                      .arg(ids(rowsNumbered(number, number.from)))
                                      .arg(number.from)
                                      .arg(ids(was));
                }
                moodsFollow(QStringLiteral("after the partner's Delete"));
            } else {
            reportOf(number.report, number.from);
            (void)QTest::qWaitFor([&] { return under(was, number.from); }, 1000);
            reportOf(number.partner, number.partnerFrom);
            (void)QTest::qWaitFor([&] { return under(partnerWas, number.partnerFrom); }, 1000);
            for (const auto &back : {qMakePair(number.from, was), qMakePair(number.partnerFrom, partnerWas)}) {
                if (rowsNumbered(number, back.first) != back.second)
                    faults << QStringLiteral("reported back after a restart: ids %1 under %2, %3 before")
                                  .arg(ids(rowsNumbered(number, back.first)))
                                  .arg(back.first)
                                  .arg(ids(back.second));
            }
            moodsFollow(QStringLiteral("reported back after a restart"));
            }
        }
    }
    if (number.saved) {
        for (const Save &one : row.saves + projectSavesOf(row)) {
            if (one.group != number.group || one.command)
                continue;
            if (one.edit)
                one.edit(Parts::groupNamed(shown.get(), one.group), false);
            press(shown.get(), one, &said);
            break;
        }
        // The number the device took stays: an untouched number goes as it is now.
        standsUnder(number.to, number.from, QStringLiteral("after the Save"));
    }
    heard();
    const bool checked = checks(page, QStringLiteral("P6 project rows"), number.group);
    // Beside the number, the moved row and every other keep each column.
    const auto after = projectRowsIn(tables);
    for (const QString &table : tables) {
        const QMap<qint64, QString> wasRows = before.value(table);
        const QMap<qint64, QString> nowRows = after.value(table);
        for (auto it = wasRows.cbegin(); it != wasRows.cend(); ++it) {
            QMap<QString, QString> wasColumns = columnsOf(it.value());
            QMap<QString, QString> nowColumns = columnsOf(nowRows.value(it.key()));
            const bool moved = table == number.table && (was.contains(it.key()) || partnerWas.contains(it.key()));
            // A mood step follows its thing's number (moodStepsAstray judges it).
            const AppEditorColumns *ofMoved = appEditorColumns(number.table);
            if (moved || (ofMoved && table == ofMoved->moodTable)) {
                wasColumns.remove(number.column);
                nowColumns.remove(number.column);
            }
            // The Save's edit is a comment typed, which the remark follows.
            const AppEditorColumns *own = appEditorColumns(table);
            if (moved && number.saved && own && !own->remark.isEmpty()) {
                wasColumns.remove(own->remark);
                nowColumns.remove(own->remark);
            }
            // The partner's rows go with its Delete (not those left under
            // 255, whose they are cannot be told), and so do their mood
            // steps: no mood keeps a step of a thing gone.
            if (!nowRows.contains(it.key()) && number.deletePartner && !number.parked && table == number.table
                && partnerWas.contains(it.key()))
                continue;
            if (number.deletePartner && !number.parked && ofMoved && table == ofMoved->moodTable
                && ofDeleted.contains(QStringLiteral("%1 %2").arg(table).arg(it.key()))) {
                if (nowRows.contains(it.key()))
                    faults << QStringLiteral("%1 kept %2 of the partner deleted").arg(table, nowRows.value(it.key()));
                continue;
            }
            if (!nowRows.contains(it.key()) || wasColumns != nowColumns)
                faults << QStringLiteral("%1 was %2, now %3").arg(table, it.value(), nowRows.value(it.key()));
        }
        for (auto it = nowRows.cbegin(); it != nowRows.cend(); ++it) {
            if (!wasRows.contains(it.key()))
                faults << QStringLiteral("%1 new: %2").arg(table, it.value());
        }
    }
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1 renumbered %2 -> %3 by a report: %4; said %5")
                            .arg(number.column)
                            .arg(number.from)
                            .arg(number.to)
                            .arg(faults.join(QStringLiteral("; ")), said.join(QStringLiteral(" | ")))));
    steps[page][QStringLiteral("renumbered-by-report")] += 1;
    if (number.splitByRestart)
        steps[page][QStringLiteral("split-by-restart")] += 1;
    if (number.savedUntouched)
        steps[page][QStringLiteral("saved-untouched")] += 2;
    pendingRecords = 1;
}

void Runner::homepageBesideRoomRow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("box");
    for (const Row &row : suite.rows) {
        for (int i = 0; i < row.homepageBoxes.size(); ++i)
            QTest::addRow("%s %s", qPrintable(row.pageClass),
                          qPrintable(row.homepageBoxes.at(i).box.isEmpty() ? QStringLiteral("room picked beside its tile")
                                                                           : row.homepageBoxes.at(i).box))
                << row.pageClass << i;
        for (int i = 0; i < row.homepageRefused.size(); ++i)
            QTest::addRow("%s %s ticked over a record off the homepage", qPrintable(row.pageClass),
                          qPrintable(row.homepageRefused.at(i).box))
                << row.pageClass << -1 - i;
    }
}

void Runner::homepageBesideRoomRow()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, box);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P6");
    // The row's first record Save pressed: what it said.
    const auto firstRecordSaved = [this, &row](MyDialog *shown) {
        QStringList said;
        for (const Save &one : row.saves) {
            if (!one.command) {
                press(shown, one, &said);
                break;
            }
        }
        return said;
    };
    if (box < 0) {
        const Row::HomepageRefused &off = row.homepageRefused.at(-1 - box);
        const QStringList tables = keptTables(row) + QStringList{off.table};
        const ProjectTablesKept restored;
        QVERIFY(emptiedForCase(row, tables));
        const QString homepageRows =
            QStringLiteral("select * from %1 where subnet_id=1 and device_id=2 and room_id=0 order by id").arg(off.table);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1 where subnet_id=1 and device_id=2 and room_id=0")
                                         .arg(off.table)));
        OpenPage shown = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(shown);
        device->setBytes(off.off);
        QVERIFY(readAll(shown.get(), row));
        QAbstractButton *check = checkableNamed(shown.get(), off.box);
        QVERIFY2(check, qPrintable(QStringLiteral("no box \"%1\"").arg(off.box)));
        QStringList faults;
        if (check->isChecked())
            faults << QStringLiteral("the box shows ticked with no homepage row");
        if (!check->isEnabled()) {
            notCompared(page, QStringLiteral("homepage-refused"), QStringLiteral("the box takes no tick over the record off"));
            return;
        }
        PageFixture::clickBox(check);
        const QStringList said = firstRecordSaved(shown.get());
        QApplication::processEvents();
        if (!said.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("ticked and saved: said %1").arg(said.join(QStringLiteral(" | ")));
        const QString put = PageFixture::sqliteRows(homepageRows);
        if (!put.isEmpty())
            faults << QStringLiteral("ticked and saved: homepage rows [%1]").arg(put);
        if (check->isChecked())
            faults << QStringLiteral("ticked and saved: the box stays ticked with no homepage row");
        const bool checked = checks(page, QStringLiteral("P6 project rows"), QString());
        QVERIFY2(faults.isEmpty() || !checked,
                 qPrintable(QStringLiteral("\"%1\" over a record off the homepage: %2")
                                .arg(off.box, faults.join(QStringLiteral("; ")))));
        steps[page][QStringLiteral("homepage-refused")] += 1;
        pendingRecords = 1;
        return;
    }
    const Row::HomepageBox &thing = row.homepageBoxes.at(box);
    const QStringList tables = keptTables(row) + QStringList{thing.table};
    const ProjectTablesKept restored;
    QVERIFY(emptiedForCase(row, tables));
    QVERIFY(workDatabase.execDML(thing.roomRow));
    const QString where = QStringLiteral(" from %1 where subnet_id=1 and device_id=2 and %2=%3")
                              .arg(thing.table, thing.column)
                              .arg(thing.number);
    const auto rowsOf = [&](const QString &rooms) {
        return PageFixture::sqliteRows(QStringLiteral("select *") + where + rooms + QStringLiteral(" order by id"));
    };
    const QString roomRow = rowsOf(QStringLiteral(" and room_id<>0"));
    QStringList faults;
    if (thing.box.isEmpty()) {
        const QString tile = rowsOf(QStringLiteral(" and room_id=0"));
        const QString roomIdsWere = PageFixture::sqliteRows(QStringLiteral("select id") + where
                                                            + QStringLiteral(" and room_id<>0 order by id"));
        QVERIFY2(!tile.isEmpty() && !roomRow.isEmpty(),
                 qPrintable(QStringLiteral("the thing stands in one place: [%1] [%2]").arg(tile, roomRow)));
        OpenPage shown = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(shown);
        device->setBytes(row.projectBytes);
        device->setByte(thing.read, thing.offset, uchar(thing.number));
        QVERIFY(readAll(shown.get(), row));
        // The room control: its first entry is "N/A"; the room after the
        // one shown is picked.
        QComboBox *rooms = nullptr;
        for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
            if (!rooms && combo->findText(QStringLiteral("N/A")) == 0 && combo->count() > 2)
                rooms = combo;
        }
        QVERIFY2(rooms, "no room to pick");
        const int picked = rooms->currentIndex() + 1 < rooms->count() ? rooms->currentIndex() + 1 : 1;
        const QString pickedName = rooms->itemText(picked);
        PageFixture::pick(rooms, picked);
        const QStringList said = firstRecordSaved(shown.get());
        const QString roomNow = rowsOf(QStringLiteral(" and room_id<>0"));
        const QString roomIds = QStringLiteral("select id") + where + QStringLiteral(" and room_id<>0 order by id");
        const QString pickedId = PageFixture::sqliteRows(
            QStringLiteral("select room_id from tbl_project_room where room_name='%1'").arg(pickedName));
        if (!said.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("room \"%1\" picked and saved: said %2").arg(pickedName, said.join(QStringLiteral(" | ")));
        if (rowsOf(QStringLiteral(" and room_id=0")) != tile)
            faults << QStringLiteral("room \"%1\" picked and saved: the homepage tile was %2, now %3")
                          .arg(pickedName, tile, rowsOf(QStringLiteral(" and room_id=0")));
        const QString movedTo = PageFixture::sqliteRows(QStringLiteral("select room_id") + where
                                                        + QStringLiteral(" and room_id<>0 order by id"));
        if (movedTo != pickedId || PageFixture::sqliteRows(roomIds) != roomIdsWere)
            faults << QStringLiteral("room \"%1\" (%2) picked and saved: the room row was %3, now %4")
                          .arg(pickedName, pickedId, roomRow, roomNow);
        const bool checked = checks(page, QStringLiteral("P6 project rows"), QString());
        QVERIFY2(faults.isEmpty() || !checked, qPrintable(faults.join(QStringLiteral("; "))));
        steps[page][QStringLiteral("homepage-beside-room")] += 1;
        pendingRecords = 1;
        return;
    }
    for (const bool tick : {true, false}) {
        OpenPage shown = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(shown);
        device->setBytes(row.projectBytes);
        device->setByte(thing.read, thing.offset, uchar(thing.number));
        QVERIFY(readAll(shown.get(), row));
        QAbstractButton *check = checkableNamed(shown.get(), thing.box);
        QVERIFY2(check, qPrintable(QStringLiteral("no box \"%1\"").arg(thing.box)));
        const QString when = tick ? QStringLiteral("ticked") : QStringLiteral("unticked");
        if (check->isChecked() == tick)
            faults << QStringLiteral("before it is %1 the box shows %2 over the room row %3")
                          .arg(when, check->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked"), roomRow);
        PageFixture::clickBox(check);
        const QStringList said = firstRecordSaved(shown.get());
        if (!said.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("%1 and saved: said %2").arg(when, said.join(QStringLiteral(" | ")));
        const QString homepage = rowsOf(QStringLiteral(" and room_id=0"));
        if (homepage.isEmpty() == tick)
            faults << QStringLiteral("%1 and saved: homepage rows [%2]").arg(when, homepage);
        if (rowsOf(QStringLiteral(" and room_id<>0")) != roomRow)
            faults << QStringLiteral("%1 and saved: the room row was %2, now %3")
                          .arg(when, roomRow, rowsOf(QStringLiteral(" and room_id<>0")));
    }
    const bool checked = checks(page, QStringLiteral("P6 project rows"), QString());
    QVERIFY2(faults.isEmpty() || !checked, qPrintable(faults.join(QStringLiteral("; "))));
    steps[page][QStringLiteral("homepage-beside-room")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
