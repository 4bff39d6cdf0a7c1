// P6: what a job running under the user's hands must not lose. A selector
// picked while job 1 or a Save runs (its replies held) is refused, or the
// page ends showing the read of what was picked (another device picked in a
// device combo: its own records, and every Save goes to it); a dialog
// closed while its Save runs lets the Save end (or sends nothing more and
// says what was not written), and its opener then shows what the device
// holds; a Save leaves the project rows it does not change as they are,
// ids and every column.
#include "conformancerunner.h"

#include "heldout.h"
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

#include <map>

namespace Conformance {

namespace {

// P6 runs the odd pattern: its bytes tell records apart where 00 and FF do not.
const Pattern p6Pattern = Pattern::Odd;

// The writes as sent, a resend of one the device held counted once.
QStringList onceEach(const QStringList &sent)
{
    QStringList out;
    for (const QString &one : sent) {
        if (out.isEmpty() || out.last() != one)
            out << one;
    }
    return out;
}

// The lines where two readings of a page differ.
QStringList differing(const QStringList &was, const QStringList &now)
{
    QStringList out;
    for (int i = 0; i < qMax(was.size(), now.size()); ++i) {
        if (was.value(i) != now.value(i))
            out << was.value(i) + QStringLiteral(" -> ") + now.value(i);
        if (out.size() >= 8)
            break;
    }
    return out;
}

// The selector a row names: the group's combos, then tables, then lists,
// then spin boxes (a number that picks what is read, such as an address).
QWidget *selectorIn(QWidget *page, const Selector &selector)
{
    if (selector.registered >= 0) {
        auto *devicePage = qobject_cast<DevicePage *>(page);
        return devicePage ? devicePage->registeredSelectors().value(selector.registered) : nullptr;
    }
    QWidget *box = Parts::groupNamed(page, selector.group);
    if (!box)
        return nullptr;
    QList<QWidget *> found;
    for (QComboBox *combo : box->findChildren<QComboBox *>())
        found << combo;
    for (QTableWidget *table : box->findChildren<QTableWidget *>())
        found << table;
    for (QListWidget *list : box->findChildren<QListWidget *>())
        found << list;
    for (QSpinBox *spin : box->findChildren<QSpinBox *>())
        found << spin;
    return found.value(selector.index);
}

// A combo's item picked in its popup: the keys move the popup's highlight
// and Return takes it, one pick however far the item lies (a combo that
// starts a read on each pick and is refused while it runs takes no second
// step).
bool pickInPopup(QComboBox *combo, int item)
{
    QApplication::setActiveWindow(combo->window());
    combo->setFocus();
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    if (!view || !view->isVisible())
        return false;
    for (int step = 0; step < combo->count() && view->currentIndex().row() != item; ++step) {
        const int was = view->currentIndex().row();
        QTest::keyClick(view, item > was ? Qt::Key_Down : Qt::Key_Up);
        if (view->currentIndex().row() == was)
            break;
    }
    if (view->currentIndex().row() != item) {
        combo->hidePopup();
        return false;
    }
    QTest::keyClick(view, Qt::Key_Return);
    return combo->currentIndex() == item;
}

// The item a selector shows picked, as pickItem counts them; -1: none.
int selectedItem(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentIndex();
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return spin->value() - spin->minimum();
    if (auto *table = qobject_cast<QTableWidget *>(widget))
        return table->currentRow();
    if (auto *list = qobject_cast<QListWidget *>(widget))
        return list->currentRow();
    return -1;
}

// The user's pick of the selector's item: a key stepping a combo to the
// next item, its popup for one further off; a click on a table's or list's
// row; the keys stepping a spin box to its minimum + item. False when it
// holds no such item.
bool pickItem(QWidget *widget, int item)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (item < 0 || item >= combo->count())
            return false;
        if (combo->currentIndex() == item)
            return true;
        if (qAbs(combo->currentIndex() - item) > 1)
            return pickInPopup(combo, item);
        Parts::pressKey(combo, item > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        return combo->currentIndex() == item;
    }
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        const int value = spin->minimum() + item;
        if (item < 0 || value > spin->maximum())
            return false;
        for (int step = 0; step <= spin->maximum() - spin->minimum() && spin->value() != value; ++step) {
            const int was = spin->value();
            Parts::pressKey(spin, value > was ? Qt::Key_Up : Qt::Key_Down);
            if (spin->value() == was)
                return false;
        }
        return spin->value() == value;
    }
    // A radio or button that picks (monthly or annual): clicked.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (item != 1)
            return false;
        QApplication::setActiveWindow(button->window());
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    QAbstractItemView *view = qobject_cast<QAbstractItemView *>(widget);
    QModelIndex at;
    if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        if (item >= table->rowCount() || !table->item(item, 0))
            return false;
        at = table->model()->index(item, 0);
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        if (item >= list->count())
            return false;
        at = list->model()->index(item, 0);
    }
    if (!view || !at.isValid())
        return false;
    view->scrollTo(at);
    const QRect place = view->visualRect(at);
    QApplication::setActiveWindow(view->window());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    return true;
}

// Why a selector at rest took no pick of an item: hidden, disabled, or
// holding fewer items.
QString whyNoPick(QWidget *page, QWidget *widget, int item)
{
    if (!widget->isVisibleTo(page))
        return QStringLiteral("the page does not show it: its group or itself hidden for this device");
    if (!widget->isEnabled())
        return QStringLiteral("disabled");
    int count = -1;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        count = combo->count();
    else if (auto *table = qobject_cast<QTableWidget *>(widget))
        count = table->rowCount();
    else if (auto *list = qobject_cast<QListWidget *>(widget))
        count = list->count();
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        count = spin->maximum() - spin->minimum() + 1;
    if (count == 1 && item >= count)
        return QStringLiteral("it holds one item");
    if (count >= 0 && item >= count)
        return QStringLiteral("it holds %1 items").arg(count);
    return QStringLiteral("the pick did not take");
}

// The reads job 1 sends (not those of a button or a Save).
bool inJobOne(const Read &read)
{
    return read.button.isEmpty() && !read.bySave;
}

int firstRecordSave(const Row &row)
{
    for (int i = 0; i < row.saves.size(); ++i) {
        if (!row.saves.at(i).command)
            return i;
    }
    return -1;
}

// Every row of the project tables, by table, each with its id and every
// column, in the order of their ids.
// where: the condition a table's rows are taken by (none: every row).
QMap<QString, QMap<qint64, QString>> projectRowsIn(const QStringList &tables,
                                                   const std::function<QString(const QString &)> &where = {})
{
    QMap<QString, QMap<qint64, QString>> out;
    for (const QString &table : tables) {
        QMap<qint64, QString> &rows = out[table];
        const QString condition = where ? where(table) : QString();
        if (where && condition.isEmpty())
            continue;
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select rowid as kez_rowid, * from %1%2")
                                                     .arg(table, condition.isEmpty() ? QString()
                                                                                     : QStringLiteral(" where ") + condition));
        while (query.next()) {
            QStringList columns;
            const QSqlRecord record = query.record();
            for (int c = 1; c < record.count(); ++c)
                columns << record.fieldName(c) + QLatin1Char('=')
                               + (query.value(c).isNull() ? QStringLiteral("NULL") : query.value(c).toString());
            rows.insert(query.value(0).toLongLong(), columns.join(QLatin1Char(',')));
        }
    }
    return out;
}

// The rows that differ between two readings of a table: gone, new or changed.
QStringList rowsChanged(const QMap<qint64, QString> &was, const QMap<qint64, QString> &now)
{
    QStringList out;
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (!now.contains(it.key()))
            out << QStringLiteral("gone: ") + it.value();
        else if (now.value(it.key()) != it.value())
            out << QStringLiteral("changed: %1 -> %2").arg(it.value(), now.value(it.key()));
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!was.contains(it.key()))
            out << QStringLiteral("new: ") + it.value();
    }
    return out;
}

// Every row that differs between two readings of the tables, by table.
QStringList tablesChanged(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                          const QMap<QString, QMap<qint64, QString>> &now)
{
    QStringList changed;
    for (const QString &table : tables) {
        for (const QString &one : rowsChanged(was.value(table), now.value(table)))
            changed << table + QStringLiteral(" ") + one;
    }
    return changed;
}

// A row as projectRowsIn writes it, by column (column names are plain
// identifiers, so a comma in a value does not split it).
QMap<QString, QString> columnsOf(const QString &row)
{
    QMap<QString, QString> out;
    for (const QString &one : row.split(QRegularExpression(QStringLiteral(",(?=[a-z_0-9]+=)")))) {
        const int at = one.indexOf(QLatin1Char('='));
        out.insert(one.left(at), one.mid(at + 1));
    }
    return out;
}

// The rows of things the page does not show, each as "table: row" with its
// id and every column.
QStringList unshownRowsIn(const QStringList &tables)
{
    QStringList out;
    const auto rows = projectRowsIn(tables, unshownWhere);
    for (auto table = rows.cbegin(); table != rows.cend(); ++table) {
        for (const QString &row : table.value())
            out << table.key() + QStringLiteral(": ") + row;
    }
    return out;
}

// Whether the row (its columns as it stood) was taken over in place by the
// page's own thing: under its id, in its place (held: the page's rows
// there), it now names that thing, every column but whose it is kept.
bool takenOverInPlace(const QString &table, const QMap<QString, QString> &columns, const QStringList &place,
                      const QStringList &held, const QVariantList &values)
{
    if (place.isEmpty())
        return false;
    QVariantList bound = values;
    bound << columns.value(QStringLiteral("id"));
    QSqlQuery now = workDatabase.execQuery(
        QStringLiteral("select * from %1 where %2 and id=?").arg(table, held.join(QStringLiteral(" and "))), bound);
    if (!now.next())
        return false;
    const QStringList owner = ownerColumns(table);
    const QSqlRecord record = now.record();
    for (int c = 0; c < record.count(); ++c) {
        const QString value = now.value(c).isNull() ? QStringLiteral("NULL") : now.value(c).toString();
        if (!owner.contains(record.fieldName(c)) && columns.value(record.fieldName(c)) != value)
            return false;
    }
    return true;
}

// The rows of things the page does not show that differ from how they
// stood: each as it was and as it is now.
QStringList unshownChanged(const QStringList &was, const QStringList &tables)
{
    const QStringList now = unshownRowsIn(tables);
    QStringList out;
    for (const QString &one : was) {
        if (now.contains(one))
            continue;
        // Gone from a place the page's own thing now holds alone.
        const QString table = one.section(QStringLiteral(": "), 0, 0);
        const QMap<QString, QString> columns = columnsOf(one.section(QStringLiteral(": "), 1));
        const QStringList place = roomHeldBy(table).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList held{QStringLiteral("not (%1)").arg(unshownWhere(table))};
        QVariantList values;
        for (const QString &column : place) {
            held << column + QStringLiteral("=?");
            values << columns.value(column);
        }
        QSqlQuery gone = workDatabase.execQuery(QStringLiteral("select count(*) from %1 where id=?").arg(table),
                                                {columns.value(QStringLiteral("id"))});
        QSqlQuery own = workDatabase.execQuery(
            QStringLiteral("select count(*) from %1 where %2").arg(table, held.join(QStringLiteral(" and "))), values);
        const bool takenByOwn = !place.isEmpty() && gone.next() && gone.value(0).toInt() == 0 && own.next()
                                && own.value(0).toInt() > 0;
        if (!takenByOwn && !takenOverInPlace(table, columns, place, held, values))
            out << QStringLiteral("was ") + one;
    }
    for (const QString &one : now) {
        if (!was.contains(one))
            out << QStringLiteral("now ") + one;
    }
    return out;
}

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
// other case opens a page over its rows.
class ProjectTablesKept
{
public:
    ProjectTablesKept()
    {
        QSqlQuery query = workDatabase.execQuery(QStringLiteral(
            "select name from sqlite_master where type='table' and (name like 'tbl_project_%' or name='sqlite_sequence')"));
        while (query.next())
            tables << query.value(0).toString();
        for (const QString &table : qAsConst(tables))
            workDatabase.execDML(QStringLiteral("create temp table kez_kept_%1 as select * from %1").arg(table));
    }
    ~ProjectTablesKept()
    {
        for (const QString &table : qAsConst(tables)) {
            if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(table))
                || !workDatabase.execDML(QStringLiteral("insert into %1 select * from kez_kept_%1").arg(table)))
                qWarning("project table %s not put back", qPrintable(table));
            workDatabase.execDML(QStringLiteral("drop table kez_kept_%1").arg(table));
        }
    }

private:
    QStringList tables;
};

// What a read did to the rows beyond what it may: a column changed that is
// not one the page takes from the device (an id, an app editor's column are
// never), a row gone (a read removes nothing: the device showing a thing
// blank or off leaves it the user's), a row added but over the pattern that
// shows things the project lacks.
QStringList readBeyondDevice(const QString &pageClass, Pattern pattern, const QStringList &tables,
                             const QMap<QString, QMap<qint64, QString>> &was,
                             const QMap<QString, QMap<qint64, QString>> &now)
{
    const QVector<ReadFollows> follows = readFollows(pageClass);
    QStringList out;
    for (const QString &table : tables) {
        ReadFollows takes;
        for (const ReadFollows &one : follows) {
            if (one.table == table)
                takes = one;
        }
        QStringList never{QStringLiteral("id")};
        if (const AppEditorColumns *own = appEditorColumns(table))
            never << own->number << own->integers << own->texts << own->swappedNumber;
        const QMap<qint64, QString> before = was.value(table);
        const QMap<qint64, QString> after = now.value(table);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key())) {
                out << table + QStringLiteral(" gone: ") + it.value();
                continue;
            }
            const QMap<QString, QString> columns = columnsOf(it.value());
            const QMap<QString, QString> read = columnsOf(after.value(it.key()));
            for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
                const QString value = read.value(column.key());
                if (value != column.value()
                    && (never.contains(column.key()) || !takes.deviceColumns.contains(column.key())))
                    out << QStringLiteral("%1 changed %2: %3 -> %4 in %5")
                               .arg(table, column.key(), column.value(), value, it.value());
            }
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()) && !takes.addedOver.contains(pattern))
                out << table + QStringLiteral(" new: ") + it.value();
        }
    }
    return out;
}

// The state of the page's choices (ticks, radios, combos): an edit that
// moves one may be the user's removal of a thing (a channel unticked, a
// light made a curtain); a typed value or a step never is.
QStringList choicesOn(QWidget *page)
{
    QStringList out;
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            out << QString::number(quintptr(button)) + (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    for (QComboBox *combo : page->findChildren<QComboBox *>())
        out << QString::number(quintptr(combo)) + QStringLiteral(" ") + QString::number(combo->currentIndex());
    return out;
}

// The user's one edit, as the rows are judged after it.
struct OneEdit
{
    // A room picked: the row's remark is no edit of its.
    bool roomPicked = false;
    // A choice moved: a row may go with what it was for.
    bool mayRemove = false;
};

// What a Save after one edit did to the rows beyond what the edit may: a row
// deleted and inserted again, a row gone where the edit removed nothing, an
// app editor's column (a remark, but after a text typed) changed. reached:
// the edit changed a row.
QStringList beyondOneEdit(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                          const QMap<QString, QMap<qint64, QString>> &now, const OneEdit &edit, bool *reached)
{
    QStringList out;
    for (const QString &table : tables) {
        const QMap<qint64, QString> before = was.value(table);
        const QMap<qint64, QString> after = now.value(table);
        QStringList kept;
        if (const AppEditorColumns *own = appEditorColumns(table)) {
            kept << own->number << own->integers << own->texts;
            // A place in the room is the page's to give in another room.
            if (edit.roomPicked)
                kept << own->remark;
            else
                kept << own->swappedNumber;
        }
        kept.removeAll(QString());
        QStringList gone;
        int added = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key())) {
                gone << it.value();
                continue;
            }
            if (after.value(it.key()) == it.value())
                continue;
            *reached = true;
            const QMap<QString, QString> columns = columnsOf(it.value());
            const QMap<QString, QString> columnsNow = columnsOf(after.value(it.key()));
            for (const QString &column : qAsConst(kept)) {
                if (columns.value(column) != columnsNow.value(column))
                    out << QStringLiteral("%1 changed %2: %3 -> %4 in %5")
                               .arg(table, column, columns.value(column), columnsNow.value(column), it.value());
            }
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()))
                ++added;
        }
        *reached = *reached || added > 0 || (!gone.isEmpty() && edit.mayRemove);
        if (!gone.isEmpty() && added > 0)
            out << QStringLiteral("%1: %2 rows deleted and %3 inserted again: gone %4")
                       .arg(table)
                       .arg(gone.size())
                       .arg(added)
                       .arg(gone.join(QStringLiteral("; ")));
        else if (!gone.isEmpty() && !edit.mayRemove)
            out << QStringLiteral("%1 gone, though the edit removed nothing: %2")
                       .arg(table, gone.join(QStringLiteral("; ")));
    }
    return out;
}

// The room of a thing sharing part of its key with another (a second kind
// with a remote of the same type) picked and saved by save: its own rows
// move, one of each table at most; the other's stay. What went otherwise
// (empty: nothing); picked: a room could be picked; moved: rows changed.
QString sharedKeyRoomMoved(QWidget *box, const Save &pressed, const QStringList &tables,
                           QMap<QString, QMap<qint64, QString>> *standing, const std::function<QString()> &save,
                           bool *picked, int *moved)
{
    *moved = 0;
    *picked = pressed.sharedKeyRoom(box);
    if (!*picked)
        return QString();
    const QString said = save();
    const auto afterEdit = projectRowsIn(tables);
    QStringList faults;
    for (const QString &table : tables) {
        const QStringList one = rowsChanged(standing->value(table), afterEdit.value(table));
        *moved += one.size();
        if (one.size() > 1)
            faults << QStringLiteral("%1 rows of %2 changed: %3").arg(one.size()).arg(table, one.join(QStringLiteral("; ")));
    }
    OneEdit made;
    made.roomPicked = true;
    bool reached = false;
    faults << beyondOneEdit(tables, *standing, afterEdit, made, &reached);
    if (!reached)
        faults << QStringLiteral("no row moved");
    *standing = afterEdit;
    return faults.isEmpty() ? QString() : faults.join(QStringLiteral("; ")) + QStringLiteral("; said ") + said;
}

} // namespace

QString p6Steps(const QMap<QString, int> &steps)
{
    QStringList done;
    for (const QString &step :
         {QStringLiteral("selectors"), QStringLiteral("page-selectors"), QStringLiteral("closes"),
          QStringLiteral("project-rows"), QStringLiteral("unnamed-codes"), QStringLiteral("unnamed-code-edits"),
          QStringLiteral("rows-kept"), QStringLiteral("shared-key-rooms"), QStringLiteral("renumbered"),
          QStringLiteral("renumbered-by-report"),
          QStringLiteral("marks-after-save"), QStringLiteral("saved-again"), QStringLiteral("saved-moved")}) {
        if (steps.contains(step))
            done << QStringLiteral("%1 %2").arg(step).arg(steps.value(step));
    }
    return done.isEmpty() ? QString() : QStringLiteral("(%1)").arg(done.join(QStringLiteral(", ")));
}

// The jobs a selector is picked in: job 1, a Save's, and the read another
// pick of it started.
enum During { JobOne, ASave, AnotherPick };

void Runner::selectorsDuringJobs_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("during");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.selectors.size(); ++i) {
            const QByteArray held = row.selectors.at(i).name.toLocal8Bit();
            const char *name = held.constData();
            QTest::addRow("%s %s during job 1", qPrintable(row.pageClass), name) << row.pageClass << i << int(JobOne);
            if (firstRecordSave(row) >= 0)
                QTest::addRow("%s %s during a save", qPrintable(row.pageClass), name)
                    << row.pageClass << i << int(ASave);
            QTest::addRow("%s %s during another pick's read", qPrintable(row.pageClass), name)
                << row.pageClass << i << int(AnotherPick);
        }
    }
}

void Runner::selectorsDuringJobs()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(int, during);
    const Row &row = rowNamed(page);
    selectorDuring(row, row.selectors.at(selector), during, QStringLiteral("selectors"));
}

void Runner::selectorDuring(const Row &row, const Selector &picked, int during, const QString &countAs)
{
    const QString &page = row.pageClass;
    const QString step = QStringLiteral("P6 selector %1 during %2")
                             .arg(picked.name, during == JobOne  ? QStringLiteral("job 1")
                                               : during == ASave ? QStringLiteral("a save")
                                                                 : QStringLiteral("another pick's read"));
    pendingClass = page;
    pending = QStringLiteral("P6");
    if (picked.devices)
        otherDevices = {3, 4};
    const int saving = firstRecordSave(row);
    // What each record Save then sends.
    const auto saveAll = [this, &row](MyDialog *shown) {
        QStringList sent;
        for (const Save &one : row.saves) {
            if (!one.command)
                sent << onceEach(asText(press(shown, one))) << QStringLiteral("|");
        }
        return sent;
    };
    // The pick made on a page at rest: what the page then shows and saves.
    QStringList atRest;
    QStringList savedAtRest;
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        if (during == ASave)
            press(shown.get(), row.saves.at(saving));
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY2(widget, qPrintable(QStringLiteral("no selector %1 in %2").arg(picked.name, picked.group)));
        if (!picked.noPick.isEmpty()) {
            held[page].insert(step, picked.noPick);
            return;
        }
        const QStringList before = Parts::pageShows(shown.get());
        if (!widget->isEnabled() || !pickItem(widget, picked.item)) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 on the page at rest (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        QVERIFY(PageFixture::waitIdle(shown.get()));
        atRest = Parts::pageShows(shown.get());
        savedAtRest = saveAll(shown.get());
        // Another device picked at rest is read and saved: its own records
        // show, and every write goes to it.
        if (picked.devices && checks(page, QStringLiteral("P6 selectors"), picked.name)) {
            QVERIFY2(atRest != before, qPrintable(QStringLiteral("%1: the page picked at rest shows what the first "
                                                                 "device holds")
                                                      .arg(step)));
            const QString to = QStringLiteral("to 1-%1 ").arg(picked.item + 2);
            for (const QString &sent : qAsConst(savedAtRest))
                QVERIFY2(sent == QLatin1String("|") || sent.startsWith(to),
                         qPrintable(QStringLiteral("%1: picked at rest, a Save sends %2").arg(step, sent)));
        }
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Unread, true);
    QString why;
    bool disabled = false;
    bool tookWhileBusy = false;
    // Picked while the job waits for a held reply; the reply then comes.
    const auto pickWhileHeld = [&] {
        QElapsedTimer clock;
        clock.start();
        while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        QApplication::processEvents();
        QWidget *widget = selectorIn(shown.get(), picked);
        if (device->heldCount() == 0)
            why = during == ASave        ? QStringLiteral("the save sends no write to hold")
                  : during == AnotherPick ? QStringLiteral("another pick of the selector reads nothing")
                                          : QStringLiteral("job 1 asks nothing after the read held");
        else if (!shown->isThreadRunning())
            why = QStringLiteral("the job ended while its reply was held");
        else if (!widget)
            why = QStringLiteral("the selector is not shown while the job runs");
        else if (!widget->isEnabled())
            disabled = true;
        else {
            Parts::keysWait(false);
            const bool took = pickItem(widget, picked.item);
            if (!took && !picked.refusedWhileBusy)
                why = QStringLiteral("the selector holds no item %1 while the job runs").arg(picked.item);
            Parts::keysWait(true);
            QApplication::processEvents();
            tookWhileBusy = took && shown->isThreadRunning();
        }
        device->release();
    };
    if (during == ASave) {
        QVERIFY(readAll(shown.get(), row));
        device->holdWrites();
        press(shown.get(), row.saves.at(saving), nullptr, pickWhileHeld);
    } else if (during == AnotherPick) {
        // Another item picked first; its read is held while the item is picked.
        QVERIFY(readAll(shown.get(), row));
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY(widget);
        device->holdFromNow();
        Parts::keysWait(false);
        const bool other = pickItem(widget, picked.item + 1) || pickItem(widget, picked.item - 1);
        Parts::keysWait(true);
        if (!other)
            why = QStringLiteral("the selector holds no other item beside item %1").arg(picked.item);
        if (other && !shown->isThreadRunning())
            why = QStringLiteral("another pick of the selector starts no read");
        if (why.isEmpty())
            pickWhileHeld();
        device->release();
    } else {
        // Held after the selector's group was read: its items stand.
        int after = picked.heldAfter;
        for (int i = 0; picked.heldAfter < 0 && i < row.reads.size(); ++i) {
            if (row.reads.at(i).group == picked.group && inJobOne(row.reads.at(i)))
                after = i;
        }
        // A device combo holds its items before job 1 reads anything: its
        // first request is held.
        if (picked.devices && after < 0)
            device->holdFromNow();
        else
            device->holdAfter(after);
        shown->refresh();
        pickWhileHeld();
        for (const Read &read : row.reads) {
            if (!read.button.isEmpty())
                clickRead(shown.get(), read);
        }
    }
    QVERIFY(PageFixture::waitIdle(shown.get()));
    if (!why.isEmpty()) {
        held[page].insert(step, why);
        return;
    }
    QVERIFY2(!tookWhileBusy || !picked.refusedWhileBusy || !checks(page, QStringLiteral("P6 selectors"), picked.name),
             qPrintable(QStringLiteral("%1: the selector is enabled and took the pick of item %2 while the job ran")
                            .arg(step)
                            .arg(picked.item)));
    if (!disabled) {
        const QStringList now = Parts::pageShows(shown.get());
        QVERIFY2(now == atRest || !checks(page, QStringLiteral("P6 selectors"), picked.name),
                 qPrintable(QStringLiteral("%1: picked while the job ran, the page ends showing another read than "
                                           "the pick at rest: %2")
                                .arg(step, differing(atRest, now).join(QStringLiteral("; ")))));
        const QStringList saved = saveAll(shown.get());
        QVERIFY2(saved == savedAtRest || !checks(page, QStringLiteral("P6 selectors"), picked.name),
                 qPrintable(QStringLiteral("%1: the Saves then send [%2], after the pick at rest [%3]")
                                .arg(step, saved.join(", "), savedAtRest.join(", "))));
    }
    steps[page][countAs] += 1;
    pendingRecords = 1;
}

void Runner::closingDuringSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("escape");
    const QStringList pages = TabSets::pageClasses();
    for (const Row &row : qAsConst(suite.rows)) {
        // A dialog is a window of its own; a page stands in a tab. A dialog
        // the device window shows as a tab is closed with that window
        // (closingDeviceWindow), here only by Escape.
        const bool inTab = pages.contains(row.pageClass);
        if (inTab && !row.pageClass.endsWith(QLatin1String("Dlg")))
            continue;
        for (int i = 0; i < row.saves.size(); ++i) {
            if (row.saves.at(i).command)
                continue;
            for (const bool escape : inTab ? QVector<bool>{true} : QVector<bool>{true, false})
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)),
                              escape ? "Escape" : "window closed")
                    << row.pageClass << i << escape;
        }
    }
}

void Runner::closingDuringSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(bool, escape);
    const Row &row = rowNamed(page);
    caseSave = qMakePair(saveTag(row, save), row.saves.at(save).group);
    const QString step = QStringLiteral("P6 closed by %1 during a save").arg(escape ? "Escape" : "its window");
    // Held out by the way it was closed: Escape and the window's close are
    // taken by different paths.
    const QString closes = QStringLiteral("P6 closes by %1").arg(escape ? "Escape" : "its window");
    pendingClass = page;
    pending = QStringLiteral("P6");
    // The Save pressed after the edit that reaches its write, as P5's one
    // edit finds it (skip: the editable fields passed over), its choice made
    // first.
    Save pressed = row.saves.at(save);
    const auto before = pressed.before;
    pressed.before = nullptr;
    const auto edited = [&pressed, &before](MyDialog *shown, int skip) {
        if (before) {
            before(shown);
            PageFixture::waitIdle(shown);
        }
        QWidget *box = Parts::groupNamed(shown, pressed.group);
        if (!box)
            return false;
        bool made = true;
        if (pressed.edit)
            pressed.edit(box, false);
        else
            made = Parts::editSkipping(box, skip);
        QApplication::processEvents();
        return made;
    };
    QStringList whole;
    int skip = 0;
    // What the opener shows after the save left to end, where a byte the
    // harness device always answers the same (a fixed byte of the row) reads
    // back otherwise than it was written.
    QStringList openerAfter;
    for (int tried = 0; tried < 6; ++tried) {
        OpenPage shown = begin(row, p6Pattern, Opening::Read);
        QVERIFY(shown);
        const QStringList read = onceEach(expected(pressed));
        // No field to edit: the Save untouched, which sends its record too.
        if (!edited(shown.get(), tried) && tried > 0)
            break;
        const QStringList sent = onceEach(asText(press(shown.get(), pressed)));
        // An edit that reaches no write: the next field, but the first Save
        // that sent at all is kept.
        if (sent.isEmpty() || (sent == read && !pressed.edit && !whole.isEmpty()))
            continue;
        if (sent == read && !pressed.edit && whole.isEmpty()) {
            whole = sent;
            skip = tried;
            continue;
        }
        whole = sent;
        skip = tried;
        if (auto *opener = qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>())) {
            const QStringList shows = Parts::pageShows(opener);
            opener->refresh();
            QVERIFY(PageFixture::waitIdle(opener));
            if (Parts::pageShows(opener) != shows)
                openerAfter = shows;
        }
        break;
    }
    if (whole.isEmpty()) {
        held[page].insert(step + QStringLiteral(" of ") + pressed.group,
                          QStringLiteral("no edit of the group reaches a write of its Save"));
        return;
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY(shown);
    edited(shown.get(), skip);
    auto *opener = qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>());
    QWidget *window = shown->window();
    QString why;
    QStringList said;
    // While the write is held: the window still shows the dialog with its
    // save running, or the dialog said what was not written.
    bool stayed = false;
    QStringList saidWhileHeld;
    QSignalSpy messages(shown.get(), &MyDialog::signalsMessage);
    // The user leaving answers the dialog's "save it?" question No (a Yes
    // would press its Save again and keep it open): the dialog then goes at
    // once unless it waits for the save running.
    const auto answering = [](QMessageBox::StandardButton button) {
        UserPrompt::setResponder([button](const UserPrompt::Request &) {
            UserPrompt::Answer reply;
            reply.button = button;
            return reply;
        });
    };
    answering(QMessageBox::No);
    device->holdWrites();
    press(shown.get(), pressed, &said, [&] {
        QElapsedTimer clock;
        clock.start();
        while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        if (device->heldCount() == 0 || !shown->isThreadRunning()) {
            why = QStringLiteral("the save ended before its first write was held");
        } else {
            if (escape)
                QTest::keyClick(shown.get(), Qt::Key_Escape);
            else
                shown->close();
            // What the close did at once, and what it posted, lands.
            QApplication::processEvents();
            stayed = window->isVisible() && shown->isVisible() && shown->isThreadRunning();
            saidWhileHeld = PageFixture::messages(messages);
            saidWhileHeld.removeAll(QStringLiteral("Success!"));
        }
        device->release();
    });
    // A close the dialog put off until its save ended comes queued.
    QApplication::processEvents();
    const bool idle = PageFixture::waitIdle(shown.get());
    answering(QMessageBox::Yes);
    QVERIFY(idle);
    if (!why.isEmpty()) {
        held[page].insert(step + QStringLiteral(" of ") + pressed.group, why);
        return;
    }
    QVERIFY2(stayed || !saidWhileHeld.isEmpty() || !checks(page, closes, pressed.group),
             qPrintable(QStringLiteral("%1 of %2: closed while its write [%3] was held, and said nothing of what "
                                       "was not written")
                            .arg(step, pressed.group, whole.value(0))));
    const QStringList sent = onceEach(asText(device->writes()));
    const bool ended = sent == whole;
    QStringList failures = said;
    failures.removeAll(QStringLiteral("Success!"));
    // Cut, it says so: the writes sent are the save's first ones (the one
    // held reached the device, its answer not the page).
    const bool cut = sent.size() <= whole.size() && sent == whole.mid(0, sent.size()) && !failures.isEmpty();
    QVERIFY2(ended || cut || !checks(page, closes, pressed.group),
             qPrintable(QStringLiteral("%1 of %2: sent [%3], the whole save [%4]; said %5")
                            .arg(step, pressed.group, sent.join(", "), whole.join(", "), said.join(" | "))));
    // The opener shows what the device holds: reading it again changes nothing.
    if (opener) {
        const QStringList shows = Parts::pageShows(opener);
        opener->refresh();
        QVERIFY(PageFixture::waitIdle(opener));
        const QStringList read = openerAfter.isEmpty() ? Parts::pageShows(opener) : openerAfter;
        QVERIFY2(shows == read || !checks(page, closes, pressed.group),
                 qPrintable(QStringLiteral("%1 of %2: the opener shows another value than the device holds: %3")
                                .arg(step, pressed.group, differing(shows, read).join(QStringLiteral("; ")))));
    }
    steps[page][QStringLiteral("closes")] += 1;
    pendingRecords = 1;
}

void Runner::projectRows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("pattern");
    for (const Row &row : qAsConst(suite.rows)) {
        if (row.projectTables.isEmpty())
            continue;
        for (int i = 0; i < row.saves.size(); ++i) {
            // Zeros: the first mode or option, the one most pages start in.
            for (const Pattern pattern : {Pattern::Zeros, p6Pattern}) {
                if (!row.saves.at(i).command)
                    QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(row.saves.at(i).group),
                                  qPrintable(patternName(pattern)))
                        << row.pageClass << i << int(pattern);
            }
        }
        // A page that only reads (its read keeps the rows): its read alone.
        for (const Pattern pattern : {Pattern::Zeros, p6Pattern}) {
            if (firstRecordSave(row) < 0)
                QTest::addRow("%s read %s", qPrintable(row.pageClass), qPrintable(patternName(pattern)))
                    << row.pageClass << -1 << int(pattern);
        }
    }
}

void Runner::projectRows()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(int, pattern);
    const Row &row = rowNamed(page);
    // No Save: the read's case, its rows judged as read.
    const Save pressed = save >= 0 ? row.saves.at(save) : Conformance::save(QStringLiteral("read"), {});
    pendingClass = page;
    pending = QStringLiteral("P6");
    const ProjectTablesKept restored;
    for (const QString &table : row.projectTables)
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    OpenPage shown = begin(row, Pattern(pattern), Opening::Unread);
    if (row.projectSetUp) {
        QVERIFY(readAll(shown.get(), row));
        row.projectSetUp(shown.get());
        QVERIFY(PageFixture::waitIdle(shown.get()));
    }
    // The rows the app editor keeps beside the page's, then the page's read.
    if (row.seedProject)
        row.seedProject();
    QVERIFY(seedUnshown(row.projectTables));
    UnshownRows unshown(row.projectTables);
    // Taken before the read: a read that rewrites a row is seen.
    const auto seeded = projectRowsIn(row.projectTables);
    QVERIFY(readAll(shown.get(), row));
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    Save untouched = pressed;
    untouched.before = nullptr;
    const auto asRead = projectRowsIn(row.projectTables);
    const bool checked = checks(page, QStringLiteral("P6 project rows"), pressed.group);
    if (row.seedProject) {
        const QStringList byRead = readBeyondDevice(page, Pattern(pattern), row.projectTables, seeded, asRead);
        QVERIFY2(byRead.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read: project rows %2")
                                .arg(pressed.group, byRead.join(QStringLiteral("; ")))));
    }
    const auto unshownKept = [&](const QString &after) { return unshown.changedBy(pressed.group, after); };
    {
        const QString lost = unshownKept(QStringLiteral("read"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
    }
    int rows = 0;
    for (const auto &table : asRead)
        rows += table.size();
    if (rows == 0) {
        held[page].insert(QStringLiteral("P6 project rows of ") + pressed.group,
                          QStringLiteral("no project row stands once the page has read"));
        return;
    }
    // A page that only reads: its read alone, then the code it cannot name.
    if (save >= 0) {
        QStringList said;
        press(shown.get(), untouched, &said);
        const auto afterSave = projectRowsIn(row.projectTables);
        const QStringList changed = tablesChanged(row.projectTables, asRead, afterSave);
        QVERIFY2(changed.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, saved untouched: project rows %2; said %3")
                                .arg(pressed.group, changed.join(QStringLiteral("; ")), said.join(" | "))));
        {
            const QString lost = unshownKept(QStringLiteral("saved untouched"));
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        }
        // One edit: at most its own row of each table changes, in place.
        QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
        QVERIFY(box);
        const QStringList choices = choicesOn(shown.get());
        bool edited = true;
        if (pressed.edit)
            pressed.edit(box, false);
        else
            edited = Parts::editSomething(box);
        if (!edited)
            notCompared(page, QStringLiteral("P6 project rows of ") + pressed.group,
                        QStringLiteral("no field of the group takes an edit"));
        OneEdit made;
        made.mayRemove = choicesOn(shown.get()) != choices;
        press(shown.get(), untouched, &said);
        const auto afterEdit = projectRowsIn(row.projectTables);
        for (const QString &table : row.projectTables) {
            const QStringList one = rowsChanged(afterSave.value(table), afterEdit.value(table));
            QVERIFY2(one.size() <= 1 || !checked,
                     qPrintable(QStringLiteral("%1, one edit: %2 rows of %3 changed: %4")
                                    .arg(pressed.group).arg(one.size()).arg(table, one.join(QStringLiteral("; ")))));
        }
        bool reached = false;
        const QStringList byEdit = beyondOneEdit(row.projectTables, afterSave, afterEdit, made, &reached);
        QVERIFY2(byEdit.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, one edit: project rows %2; said %3")
                                .arg(pressed.group, byEdit.join(QStringLiteral("; ")), said.join(" | "))));
        {
            const QString lost = unshownKept(QStringLiteral("one edit"));
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        }
        // Then the room of a thing sharing part of its key with another: its
        // own rows move, one of each table at most; the other's stay.
        if (pressed.sharedKeyRoom) {
            auto standing = afterEdit;
            bool picked = false;
            int moved = 0;
            const QString fault = sharedKeyRoomMoved(box, pressed, row.projectTables, &standing, [&] {
                QStringList saidNow;
                press(shown.get(), untouched, &saidNow);
                return saidNow.join(QStringLiteral(" | "));
            }, &picked, &moved);
            // Over zeros the kinds read disabled, their rooms not shown.
            if (!picked)
                notCompared(page, QStringLiteral("P6 project rows of ") + pressed.group,
                            QStringLiteral("no room of the thing sharing a key shows over ") + patternName(Pattern(pattern)));
            QVERIFY2(fault.isEmpty() || !checked,
                     qPrintable(pressed.group + QStringLiteral(", a shared key's room picked: ") + fault));
            const QString lost = unshownKept(QStringLiteral("a shared key's room picked"));
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
            steps[page][QStringLiteral("shared-key-rooms")] += moved;
        }
    }
    // The device then holds a code the page cannot name (once a page, over
    // the odd pattern): its read leaves every row that stands, and so does
    // every Save made after it with one edit (the Save's own choice made
    // first: a mode picked to a named one; a field or comment typed).
    const QVector<UnnamedCode> codes =
        Pattern(pattern) == p6Pattern && save == firstRecordSave(row) ? unnamedCodes(page) : QVector<UnnamedCode>();
    for (const UnnamedCode &code : codes) {
        int read = 0;
        while (read < row.reads.size()
               && (row.reads.at(read).operation != code.operation || !row.reads.at(read).key.startsWith(code.key)))
            ++read;
        QVERIFY2(read < row.reads.size(), "the unnamed code's read is none of the row's");
        const QString at = QStringLiteral("code %1 at %2/%3")
                               .arg(code.code)
                               .arg(code.operation, 4, 16, QLatin1Char('0'))
                               .arg(code.offset);
        device->setByte(read, code.offset, code.code);
        const auto standing = projectRowsIn(row.projectTables);
        QVERIFY(readAll(shown.get(), row));
        const QStringList byRead =
            readBeyondDevice(page, Pattern(pattern), row.projectTables, standing, projectRowsIn(row.projectTables));
        QVERIFY2(byRead.isEmpty() || !checked,
                 qPrintable(QStringLiteral("read of %1: project rows %2").arg(at, byRead.join(QStringLiteral("; ")))));
        {
            const QString lost = unshownKept(QStringLiteral("read of ") + at);
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        }
        steps[page][QStringLiteral("unnamed-codes")] += 1;
        // Each Save with its own edit, then the pick of a named code saved.
        // (0: the Save's own edit; 1: the named code picked; 2: a comment
        // typed, the code left as read.)
        QVector<QPair<Save, int>> probes;
        for (const Save &one : row.saves) {
            if (!one.command)
                probes << qMakePair(one, 0);
            if (!one.command && code.pick && one.group == code.pickSaved)
                probes << qMakePair(one, 1);
            if (!one.command && code.typed && one.group == code.pickSaved)
                probes << qMakePair(one, 2);
        }
        for (const auto &probing : qAsConst(probes)) {
            const Save &probe = probing.first;
            const bool picking = probing.second == 1;
            const QString gesture = picking                  ? QStringLiteral("a named code picked")
                                    : probing.second == 2 ? QStringLiteral("a comment typed")
                                                          : QStringLiteral("one edit");
            // The rows as seeded and the code back on the device (a Save
            // before may have written others), read again.
            if (row.seedProject) {
                for (const QString &table : row.projectTables)
                    QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
                row.seedProject();
                QVERIFY(seedUnshown(row.projectTables));
                unshown.restart();
            }
            device->setByte(read, code.offset, code.code);
            QVERIFY(readAll(shown.get(), row));
            const auto before = projectRowsIn(row.projectTables);
            if (probe.before) {
                probe.before(shown.get());
                PageFixture::waitIdle(shown.get());
            }
            const QStringList choicesBefore = choicesOn(shown.get());
            QWidget *group = Parts::groupNamed(shown.get(), probe.group);
            if (!group)
                continue;
            if (picking) {
                code.pick(shown.get());
                QApplication::processEvents();
            } else if (probing.second == 2) {
                code.typed(shown.get());
                QApplication::processEvents();
            } else if (probe.edit) {
                probe.edit(group, false);
            } else {
                Parts::editSomething(group);
            }
            Save plain = probe;
            plain.before = nullptr;
            QStringList probeSaid;
            press(shown.get(), plain, &probeSaid);
            const auto after = projectRowsIn(row.projectTables);
            // A row of a thing that stays keeps its id and the app editor's
            // columns. Over the named pick only what the pick makes into
            // something else may go (a light stays a light); an edit of the
            // Save's own may remove what it moved.
            OneEdit probed;
            probed.mayRemove = !picking && choicesOn(shown.get()) != choicesBefore;
            bool touched = false;
            QStringList staying = row.projectTables;
            QStringList turned;
            if (picking) {
                for (const QString &table : code.pickTurns) {
                    if (staying.removeAll(table) > 0)
                        turned << table;
                }
            }
            QStringList lost = beyondOneEdit(staying, before, after, probed, &touched);
            // What the pick makes a thing the project holds it as, it was:
            // its row stays as it stood, the page's own columns too.
            if (picking) {
                for (const QString &table : qAsConst(staying)) {
                    const QMap<qint64, QString> was = before.value(table);
                    const QMap<qint64, QString> now = after.value(table);
                    for (auto it = was.cbegin(); it != was.cend(); ++it) {
                        if (now.contains(it.key()) && now.value(it.key()) != it.value())
                            lost << QStringLiteral("%1 row the pick left what it was changed: %2 -> %3")
                                        .arg(table, it.value(), now.value(it.key()));
                    }
                }
            }
            if (!turned.isEmpty()) {
                OneEdit turning;
                turning.mayRemove = true;
                lost << beyondOneEdit(turned, before, after, turning, &touched);
            }
            QVERIFY2(lost.isEmpty() || !checked,
                     qPrintable(QStringLiteral("after the read of %1 (choices %2), %3 Save with %4: project "
                                               "rows %5; said %6")
                                    .arg(at, choicesOn(shown.get()) != choicesBefore ? QStringLiteral("moved")
                                                                                     : QStringLiteral("kept"),
                                         probe.group, gesture, lost.join(QStringLiteral("; ")),
                                         probeSaid.join(QStringLiteral(" | ")))));
            const QString unshownLost =
                unshownKept(QStringLiteral("after the read of %1, %2 Save with %3").arg(at, probe.group, gesture));
            QVERIFY2(unshownLost.isEmpty() || !checked, qPrintable(unshownLost));
            steps[page][QStringLiteral("unnamed-code-edits")] += 1;
        }
    }
    steps[page][QStringLiteral("project-rows")] += rows;
    pendingRecords = rows;
}

} // namespace Conformance

namespace Conformance {

namespace {

// The tables a row's Saves write, with the mood tables whose steps name
// their rows.
QStringList keptTables(const Row &row)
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

int rowCount(const QMap<QString, QMap<qint64, QString>> &rows)
{
    int count = 0;
    for (const auto &table : rows)
        count += table.size();
    return count;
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

// The user's pick of another room in the group's room choice (a combo
// listing the rooms the app editor made); false: the group has none. A Save
// of no group is the whole page's: its room choice may stand beside an
// untitled box that groupNamed finds first.
bool pickAnotherRoom(QWidget *group, const Save &pressed)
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

// The user's pick of another of the project's rooms in the first row of the
// group's table (a channel's room, a combo the row's click opens); false:
// the group's tables show none.
bool pickAnotherRoomInCells(QWidget *group)
{
    QStringList rooms;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select room_name from tbl_project_room"));
    while (query.next())
        rooms << query.value(0).toString();
    for (QTableWidget *table : group->findChildren<QTableWidget *>()) {
        if (table->rowCount() == 0 || !table->isVisible() || !table->isEnabled())
            continue;
        PageFixture::clickCell(table, 0, 0);
        QApplication::processEvents();
        for (int column = 0; column < table->columnCount(); ++column) {
            auto *combo = qobject_cast<QComboBox *>(table->cellWidget(0, column));
            if (!combo || !combo->isEnabled() || !rooms.contains(combo->currentText()))
                continue;
            for (int item = 0; item < combo->count(); ++item) {
                if (item != combo->currentIndex() && rooms.contains(combo->itemText(item)))
                    return pickItem(combo, item);
            }
        }
    }
    return false;
}

// The user's tick of "Add To Homepage" where it stands unticked on the page
// (the flag that gives a sensor or a device its homepage row; it stands
// beside the groups whose Saves send it); false: none.
bool tickHomepage(QWidget *group)
{
    QWidget *in = group->window();
    bool ticked = false;
    for (QCheckBox *box : in->findChildren<QCheckBox *>()) {
        if (box->text() != QLatin1String("Add To Homepage") || box->isChecked() || !box->isEnabled()
            || !box->isVisible())
            continue;
        QApplication::setActiveWindow(box->window());
        QTest::mouseClick(box, Qt::LeftButton);
        ticked = ticked || box->isChecked();
    }
    return ticked;
}

// The user's text typed into the group's longest free text field (a
// comment or name, beside the numbers); false: none.
bool typeIntoLongestText(QWidget *group)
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
    if (!longest)
        return false;
    PageFixture::typeInto(longest, longest->text() == QLatin1String("Kez 1") ? QStringLiteral("Kez 2")
                                                                              : QStringLiteral("Kez 1"));
    emit longest->textEdited(longest->text());
    return true;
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
        return typeIntoLongestText(group);
    default:
        return !pressed.edit && Parts::editSomething(group);
    }
}

// A case (page, save) for each record Save of the rows taken, its tag the
// class, the Save's group and suffix; with projectSaves, also for each of the
// row's project Saves (save -1 - its place).
void recordSaveCases(const QVector<Row> &rows, const char *suffix, const std::function<bool(const Row &)> &takes,
                     bool projectSaves = false)
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    for (const Row &row : rows) {
        if (!takes(row))
            continue;
        for (int i = 0; i < row.saves.size(); ++i) {
            if (!row.saves.at(i).command)
                QTest::addRow("%s %s%s", qPrintable(row.pageClass), qPrintable(row.saves.at(i).group), suffix)
                    << row.pageClass << i;
        }
        const QVector<Save> kept = projectSaves ? projectSavesOf(row) : QVector<Save>();
        for (int i = 0; i < kept.size(); ++i)
            QTest::addRow("%s %s %s%s", qPrintable(row.pageClass), qPrintable(kept.at(i).group),
                          qPrintable(kept.at(i).button), suffix)
                << row.pageClass << -1 - i;
    }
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

// Row ids as a step prints them: "[21 22]".
QString ids(const QVector<qint64> &list)
{
    QStringList out;
    for (qint64 id : list)
        out << QString::number(id);
    return QStringLiteral("[%1]").arg(out.join(QLatin1Char(' ')));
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
    if (left.isEmpty() && now == was)
        return QString();
    return QStringLiteral("%1 renumbered %2 -> %3: ids %4 under %2 before; %5 under %2 and %6 under %3 after; said %7")
        .arg(renumber.column)
        .arg(renumber.from)
        .arg(renumber.to)
        .arg(ids(was), ids(left), ids(now), said);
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
    Save untouched = pressed;
    untouched.before = nullptr;
    int unshownSeeded = 0;
    QStringList firstChanged;
    {
        OpenPage first = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(first);
        // Beside the page's rows, those of things it does not show (put once
        // the page opened: its opening may empty the tables).
        const int beforeUnshown = rowCount(projectRowsIn(tables));
        QVERIFY(seedUnshown(tables));
        unshownSeeded = rowCount(projectRowsIn(tables)) - beforeUnshown;
        // The device holds the thing the rows are for (kept for the second
        // opening: no reset comes between).
        device->setBytes(row.projectBytes);
        QVERIFY(readAll(first.get(), row));
        if (row.projectSetUp) {
            row.projectSetUp(first.get());
            QVERIFY(PageFixture::waitIdle(first.get()));
            QVERIFY(readAll(first.get(), row));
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
            const bool picked = pickAnotherRoom(box, pressed);
            const bool ticked = tickHomepage(box);
            if (typed || picked || ticked) {
                press(first.get(), untouched);
                firstChanged << firstUnshown.changed();
            }
            if (rowCount(projectRowsIn(tables)) > before)
                break;
            tookNoRow = picked || ticked;
        }
    }
    QVERIFY2(firstChanged.isEmpty() || !checks(page, QStringLiteral("P6 project rows"), pressed.group),
             qPrintable(QStringLiteral("%1, its rows written: rows the page does not show changed: %2")
                            .arg(pressed.group, firstChanged.join(QStringLiteral("; ")))));
    const int rows = rowCount(projectRowsIn(tables)) - seeded - unshownSeeded;
    if (rows <= 0) {
        notCompared(page, step, QStringLiteral("the Save writes no row of %1").arg(tables.join(QLatin1Char(' '))));
        pendingRecords = 0;
        return;
    }
    QVERIFY(editAsTheAppEditor(tables));
    // Taken before the page opens again: its read is compared too.
    const auto edited = projectRowsIn(tables);
    UnshownRows unshown(tables);
    const auto unshownKept = [&](const QString &after) { return unshown.changedBy(pressed.group, after); };
    // Opened again as the program opens it, but for what empties the
    // project before a case starts.
    Row again = row;
    again.beforeOpen = nullptr;
    OpenPage shown(open(again));
    QStringList said;
    QVERIFY(readAll(shown.get(), row, &said));
    const bool checked = checks(page, QStringLiteral("P6 project rows"), pressed.group);
    const auto asRead = projectRowsIn(tables);
    const QStringList byRead = readBeyondDevice(page, p6Pattern, tables, edited, asRead);
    QVERIFY2(byRead.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, read: project rows %2").arg(pressed.group, byRead.join(QStringLiteral("; ")))));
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
    // One owned value edited, until an edit reaches a row: the edited
    // thing's row changes in place (its id and the app editor's columns
    // kept), no row is deleted and inserted again, and a row goes only
    // where the edit moved a choice (a removal the user made).
    QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
    QVERIFY(box);
    bool reached = false;
    int reachedBy = -1;
    auto standing = afterSave;
    for (int attempt = 0; attempt < 5 && !reached; ++attempt) {
        const QStringList choices = choicesOn(shown.get());
        OneEdit made;
        if (!editOwnedBy(box, pressed, attempt, &made.roomPicked))
            continue;
        made.mayRemove = !made.roomPicked && choicesOn(shown.get()) != choices;
        press(shown.get(), untouched, &said);
        const auto afterEdit = projectRowsIn(tables);
        const QStringList byEdit = beyondOneEdit(tables, standing, afterEdit, made, &reached);
        QVERIFY2(byEdit.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, one edit (%2): project rows %3; said %4")
                                .arg(pressed.group, made.roomPicked ? QStringLiteral("a room picked")
                                                                    : QStringLiteral("a field"),
                                     byEdit.join(QStringLiteral("; ")), said.join(" | "))));
        const QString lost = unshownKept(made.roomPicked ? QStringLiteral("one edit (a room picked)")
                                                         : QStringLiteral("one edit (a field)"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        standing = afterEdit;
        if (reached)
            reachedBy = attempt;
    }
    if (!reached) {
        notCompared(page, step, QStringLiteral("no edit of the group changed a row"));
        pendingRecords = 0;
        return;
    }
    // Then the room of a thing sharing part of its key with another: its
    // own rows move, one of each table at most; the other's stay.
    if (pressed.sharedKeyRoom) {
        bool picked = false;
        int moved = 0;
        const QString fault = sharedKeyRoomMoved(box, pressed, tables, &standing, [&] {
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            return saidNow.join(QStringLiteral(" | "));
        }, &picked, &moved);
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
        device->reset(Pattern::Zeros);
        const auto standing = projectRowsIn(tables);
        QVERIFY(readAll(shown.get(), row));
        const QStringList byZeros = readBeyondDevice(page, Pattern::Zeros, tables, standing, projectRowsIn(tables));
        QVERIFY2(byZeros.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read over zeros: project rows %2")
                                .arg(pressed.group, byZeros.join(QStringLiteral("; ")))));
        const QString lost = unshownKept(QStringLiteral("read over zeros"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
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
        QWidget *group = Parts::groupNamed(shown.get(), pressed.group);
        const QStringList choices = choicesOn(shown.get());
        OneEdit made;
        if (group && editOwnedBy(group, pressed, reachedBy, &made.roomPicked)) {
            made.mayRemove = !made.roomPicked && choicesOn(shown.get()) != choices;
            QStringList saidNow;
            press(shown.get(), untouched, &saidNow);
            bool touched = false;
            const QStringList byEdit = beyondOneEdit(tables, asReadNow, projectRowsIn(tables), made, &touched);
            QVERIFY2(byEdit.isEmpty() || !checked,
                     qPrintable(QStringLiteral("%1, after the read of %2, one edit: project rows %3; said %4")
                                    .arg(pressed.group, where, byEdit.join(QStringLiteral("; ")),
                                         saidNow.join(QStringLiteral(" | ")))));
            steps[page][QStringLiteral("unnamed-code-edits")] += 1;
        }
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
    steps[page][QStringLiteral("rows-kept")] += rows;
    pendingRecords = rows;
}

void Runner::reportRenumbered_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("renumber");
    for (const Row &row : suite.rows) {
        for (int i = 0; i < row.renumbers.size(); ++i) {
            const Row::Renumber &number = row.renumbers.at(i);
            if (number.report.operation)
                QTest::addRow("%s %s %d->%d", qPrintable(row.pageClass), qPrintable(number.column), number.from,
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
    const ProjectTablesKept restored;
    QVERIFY(emptiedForCase(row, tables));
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    device->setBytes(row.projectBytes);
    device->setByte(number.report.record, number.offset, uchar(number.from));
    if (number.seed)
        number.seed();
    else if (row.seedProject)
        row.seedProject();
    QVERIFY(readAll(shown.get(), row));
    const auto before = projectRowsIn(tables);
    const QVector<qint64> was = rowsNumbered(number, number.from);
    if (was.isEmpty()) {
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
    device->setByte(number.report.record, number.offset, uchar(number.to));
    device->sendReport(number.report);
    // The report is taken as it comes: no job runs for it.
    (void)QTest::qWaitFor([&] { return !rowsNumbered(number, number.to).isEmpty(); }, 1000);
    standsUnder(number.to, number.from, QStringLiteral("after the report"));
    if (number.saved) {
        for (const Save &one : row.saves + projectSavesOf(row)) {
            if (one.group != number.group || one.command)
                continue;
            if (one.edit)
                one.edit(Parts::groupNamed(shown.get(), one.group), false);
            press(shown.get(), one, &said);
            break;
        }
        standsUnder(number.from, number.to, QStringLiteral("after the Save"));
    }
    const bool checked = checks(page, QStringLiteral("P6 project rows"), number.group);
    // Beside the number, the moved row and every other keep each column.
    const auto after = projectRowsIn(tables);
    for (const QString &table : tables) {
        const QMap<qint64, QString> wasRows = before.value(table);
        const QMap<qint64, QString> nowRows = after.value(table);
        for (auto it = wasRows.cbegin(); it != wasRows.cend(); ++it) {
            QMap<QString, QString> wasColumns = columnsOf(it.value());
            QMap<QString, QString> nowColumns = columnsOf(nowRows.value(it.key()));
            const bool moved = table == number.table && was.contains(it.key());
            if (moved) {
                wasColumns.remove(number.column);
                nowColumns.remove(number.column);
            }
            // The Save's edit is a comment typed, which the remark follows.
            const AppEditorColumns *own = appEditorColumns(table);
            if (moved && number.saved && own && !own->remark.isEmpty()) {
                wasColumns.remove(own->remark);
                nowColumns.remove(own->remark);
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
    pendingRecords = 1;
}

} // namespace Conformance

namespace Conformance {

namespace {

// The title of the group a widget stands in (empty: none).
QString groupOf(QWidget *widget)
{
    for (QWidget *up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(up))
            return box->title();
    }
    return QString();
}

// The selectors a page registers that no selector of its row names, each
// with the group it stands in.
QVector<QPair<int, QString>> ownSelectors(MyDialog *shown, const Row &row)
{
    QVector<QPair<int, QString>> out;
    auto *page = qobject_cast<DevicePage *>(shown);
    if (!page)
        return out;
    const QVector<QWidget *> &registered = page->registeredSelectors();
    for (int i = 0; i < registered.size(); ++i) {
        bool named = false;
        for (const Selector &one : row.selectors)
            named = named || selectorIn(shown, one) == registered.at(i);
        if (!named)
            out << qMakePair(i, groupOf(registered.at(i)));
    }
    return out;
}

} // namespace

void Runner::pageSelectors_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("during");
    for (const Row &row : qAsConst(suite.rows)) {
        if (row.make)
            continue;
        // The page as built, before anything is read: what it registers.
        std::unique_ptr<MyDialog> built(PageRegistry::create(row.pageClass, nullptr));
        if (!built)
            continue;
        for (const auto &own : ownSelectors(built.get(), row)) {
            const QByteArray where = QStringLiteral("%1 in \"%2\"").arg(own.first).arg(own.second).toLocal8Bit();
            QTest::addRow("%s selector %s during job 1", qPrintable(row.pageClass), where.constData())
                << row.pageClass << own.first << own.second << int(JobOne);
            if (firstRecordSave(row) >= 0)
                QTest::addRow("%s selector %s during a save", qPrintable(row.pageClass), where.constData())
                    << row.pageClass << own.first << own.second << int(ASave);
            QTest::addRow("%s selector %s during another pick's read", qPrintable(row.pageClass), where.constData())
                << row.pageClass << own.first << own.second << int(AnotherPick);
        }
    }
}

// Each selector the page registers, which its row does not name, picked
// while a job runs: disabled, or the page ends as the pick at rest left it.
void Runner::pageSelectors()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(QString, group);
    QFETCH(int, during);
    const Row &row = rowNamed(page);
    Selector picked;
    picked.group = group;
    picked.name = QStringLiteral("registered %1 in \"%2\"").arg(selector).arg(group);
    picked.registered = selector;
    picked.refusedWhileBusy = true;
    // Job 1 held after its group was read (its items stand), else after its
    // first read.
    QVector<int> jobOne;
    for (int i = 0; i < row.reads.size(); ++i) {
        if (inJobOne(row.reads.at(i))) {
            jobOne << i;
            if (row.reads.at(i).group == group)
                picked.heldAfter = i;
        }
    }
    if (picked.heldAfter < 0 && jobOne.size() > 1)
        picked.heldAfter = jobOne.first();
    if (picked.heldAfter == jobOne.value(jobOne.size() - 1, -1) && jobOne.size() > 1)
        picked.heldAfter = jobOne.at(jobOne.size() - 2);
    selectorDuring(row, picked, during, QStringLiteral("page-selectors"));
}

} // namespace Conformance

namespace Conformance {

void Runner::marksAfterSave_data()
{
    recordSaveCases(suite.rows, "", [](const Row &) { return true; });
}

// After a good save of one edit, an untouched Save sends the saved record
// again (it is the baseline now), or nothing where the Save sends only what
// changed. Then another tool changes what the device holds and the page reads
// it again: an untouched Save sends what a page that never saw the edit sends
// over those bytes (the edit's mark went with the save, and with the read).
void Runner::marksAfterSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    const Row &row = rowNamed(page);
    const Save &pressed = row.saves.at(save);
    const QString step = QStringLiteral("P6 marks after a save of ") + pressed.group;
    pendingClass = page;
    pending = QStringLiteral("P6");
    Save untouched = pressed;
    untouched.before = nullptr;
    // The other tool leaves the odd pattern with the row's held bytes:
    // values a widget shows otherwise than held (a text byte above 0x7F),
    // so a field or cell still marked edited after the save goes out as
    // shown. What a page that never saw the edit sends over them:
    const auto toOtherBytes = [this, &row] {
        device->reset(p6Pattern);
        device->setBytes(row.heldBytes);
    };
    QStringList fresh;
    {
        OpenPage other = begin(row, p6Pattern, Opening::Unread);
        toOtherBytes();
        QVERIFY(readAll(other.get(), row));
        fresh = onceEach(asText(press(other.get(), pressed)));
    }
    if (fresh.isEmpty() && !pressed.onlyChanged) {
        notCompared(page, step, QStringLiteral("an untouched Save over the odd bytes sends nothing"));
        pendingRecords = 0;
        return;
    }
    // The edit saved over all zeros, or all FF where that save is refused.
    OpenPage shown;
    QStringList said;
    QStringList savedFirst;
    Pattern savedOver = Pattern::Zeros;
    int savedSkip = 0;
    // The edit is the first that reaches the Save's write (a field of
    // another record of the group changes nothing it sends); failing that,
    // the group's first edit that saves.
    for (const bool reaching : {true, false}) {
        for (const Pattern pattern : {Pattern::Zeros, Pattern::Ones}) {
            for (int skip = 0; skip < (reaching ? 6 : 1) && savedFirst.isEmpty(); ++skip) {
                shown.reset();
                shown = begin(row, pattern, Opening::Read);
                QVERIFY(shown);
                savedOver = pattern;
                QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
                if (box && pressed.before) {
                    pressed.before(shown.get());
                    PageFixture::waitIdle(shown.get());
                }
                const QStringList asRead = pressed.onlyChanged ? QStringList() : expected(pressed);
                bool edited = box != nullptr;
                if (box && pressed.edit)
                    edited = skip == 0 && (pressed.edit(box, false), true);
                else if (box)
                    edited = Parts::editSkipping(box, skip);
                if (!edited)
                    break;
                const QStringList first = asText(press(shown.get(), untouched, &said));
                if (!first.isEmpty() && (!reaching || first != asRead)
                    && (said.contains(QStringLiteral("Success!")) || pressed.silentSuccess)) {
                    savedFirst = first;
                    savedSkip = skip;
                }
            }
            if (!savedFirst.isEmpty())
                break;
            shown.reset();
        }
        if (!savedFirst.isEmpty())
            break;
    }
    if (!shown) {
        notCompared(page, step, QStringLiteral("no edit of the group made a good save"));
        pendingRecords = 0;
        return;
    }
    // Right after the good save nothing on the page is the user's edit any
    // more: a Save of changed records sends nothing, a Save of the whole
    // record sends the saved one again.
    {
        if (pressed.before) {
            pressed.before(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        QStringList againSaid;
        const QStringList saved = onceEach(asText(press(shown.get(), untouched, &againSaid)));
        const QStringList wanted = pressed.onlyChanged ? QStringList() : onceEach(savedFirst);
        QVERIFY2(saved == wanted || !checks(page, QStringLiteral("P6 marks after a save"), pressed.group),
                 qPrintable(QStringLiteral("%1: saved over %2, pressed again untouched it sends [%3] (said %5), wanted [%4]")
                                .arg(step, patternName(savedOver), saved.join(", "), wanted.join(", "),
                                     againSaid.join(QStringLiteral(" | ")))));
        steps[page][QStringLiteral("saved-again")] += 1;
    }
    // The same edit saved over the odd record (texts shown), then the
    // selection moved away and back (another block shown, then the saved one
    // again): what the page shows and keeps is still the saved record, not
    // the one read before it.
    for (const Selector &selector : row.selectors) {
        // One edit saved, the selector moved away and back: what went out,
        // what an untouched Save then sends, and what the device holds of
        // the saved record (the bytes it holds fixed, as held).
        struct Moved
        {
            bool edited = false;
            bool judged = false;
            QList<HarnessDevice::Sent> wrote;
            QStringList saved, held, moved, said;
            int away = -1;
        };
        const auto moveAfter = [&](bool ownEdit, int skip, Moved &out) {
            OpenPage moving = begin(row, p6Pattern, Opening::Read);
            QVERIFY(moving);
            QWidget *box = Parts::groupNamed(moving.get(), pressed.group);
            if (box && pressed.before) {
                pressed.before(moving.get());
                PageFixture::waitIdle(moving.get());
            }
            out.edited = box && (ownEdit ? (pressed.edit(box, false), true) : Parts::editSkipping(box, skip));
            QStringList savedSaid;
            if (out.edited)
                out.wrote = press(moving.get(), untouched, &savedSaid);
            out.saved = onceEach(asText(out.wrote));
            if (out.saved.isEmpty() || !(savedSaid.contains(QStringLiteral("Success!")) || pressed.silentSuccess))
                return;
            out.held = pressed.onlyChanged ? QStringList() : onceEach(asText(asHeld(row, out.wrote)));
            QWidget *widget = Parts::selectorOf(moving.get(), selector);
            const int at = widget ? selectedItem(widget) : -1;
            if (at < 0 || !widget->isEnabled() || !widget->isVisible())
                return;
            out.away = at == selector.item ? (at > 0 ? at - 1 : at + 1) : selector.item;
            if (!pickItem(widget, out.away) || !PageFixture::waitIdle(moving.get()) || !pickItem(widget, at)
                || !PageFixture::waitIdle(moving.get()))
                return;
            if (pressed.before) {
                pressed.before(moving.get());
                PageFixture::waitIdle(moving.get());
            }
            out.moved = onceEach(asText(press(moving.get(), untouched, &out.said)));
            out.judged = true;
        };
        const auto wantedOf = [&pressed](const Moved &one) { return pressed.onlyChanged ? QStringList() : one.saved; };
        Moved tried;
        moveAfter(bool(pressed.edit), savedSkip, tried);
        if (QTest::currentTestFailed())
            return;
        if (!tried.judged)
            continue;
        // The device keeps no byte it holds fixed: a page that shows the
        // record again from the device (a lamp read again), or whose edit
        // there keyed another record (a schedule's channel), shows it as
        // held. The group's next edit that the device keeps whole is judged
        // in its place.
        if (tried.moved != wantedOf(tried) && tried.moved == tried.held) {
            bool found = false;
            for (int skip = savedSkip + 1; !pressed.edit && !found && skip < savedSkip + 6; ++skip) {
                Moved next;
                moveAfter(false, skip, next);
                if (QTest::currentTestFailed())
                    return;
                if (!next.edited)
                    break;
                bool whole = next.judged && next.held == next.saved;
                for (const HarnessDevice::Sent &one : next.wrote)
                    whole = whole && device->writeNamed(one.operation, one.content);
                if (whole) {
                    tried = next;
                    found = true;
                }
            }
            if (!found) {
                notCompared(page, step, QStringLiteral("an edit the device keeps whole, saved before the move"));
                continue;
            }
        }
        const QStringList wanted = wantedOf(tried);
        QVERIFY2(tried.moved == wanted || !checks(page, QStringLiteral("P6 marks after a move"), pressed.group),
                 qPrintable(QStringLiteral("%1: saved over odd, %2 moved to item %3 and back, pressed again "
                                           "untouched it sends [%4] (said %5), wanted [%6]")
                                .arg(step, selector.name)
                                .arg(tried.away)
                                .arg(tried.moved.join(", "), tried.said.join(QStringLiteral(" | ")), wanted.join(", "))));
        steps[page][QStringLiteral("saved-moved")] += 1;
    }
    toOtherBytes();
    QVERIFY(readAll(shown.get(), row));
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    const QStringList sent = onceEach(asText(press(shown.get(), untouched, &said)));
    QVERIFY2(sent == fresh || !checks(page, QStringLiteral("P6 marks after a save"), pressed.group),
             qPrintable(QStringLiteral("%1: saved, the device changed (%2) and read again, an untouched Save sends "
                                       "[%3] (said %5), a page that never saw the edit [%4]")
                            .arg(step, patternName(savedOver) + QStringLiteral(" -> odd"), sent.join(", "), fresh.join(", "),
                                 said.join(QStringLiteral(" | ")))));
    steps[page][QStringLiteral("marks-after-save")] += 1;
    pendingRecords = 1;
}

namespace Parts {

QWidget *selectorOf(QWidget *page, const Selector &selector)
{
    return selectorIn(page, selector);
}

} // namespace Parts

} // namespace Conformance
