// P6: what a job running under the user's hands must not lose. A selector
// picked while job 1 or a Save runs (its replies held) is refused, or the
// page ends showing the read of what was picked (another device picked in a
// device combo: its own records, and every Save goes to it); a dialog
// closed while its Save runs lets the Save end (or sends nothing more and
// says what was not written), and its opener then shows what the device
// holds; a Save leaves the project rows it does not change as they are,
// ids and every column.
#include "conformancep6parts.h"
#include "conformancedevice.h"
#include "placesheld.h"

#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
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
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

#include <map>

#include <memory>

namespace Conformance {

namespace P6 {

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

QVector<QWidget *> registeredIn(QWidget *page)
{
    auto *dialog = qobject_cast<MyDialog *>(page);
    if (!dialog)
        return {};
    auto *devicePage = qobject_cast<DevicePage *>(page);
    QVector<QWidget *> out = devicePage ? devicePage->registeredSelectors() : dialog->declaredSelectors();
    // A group of radios declared stands for itself by its first button.
    for (QButtonGroup *group : dialog->declaredButtonGroups()) {
        if (!group->buttons().isEmpty())
            out << group->buttons().first();
    }
    return out;
}

void clickChoice(QAbstractButton *button)
{
    // Where the button takes a click: its mark and text, not the room its
    // layout stretched it over.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element =
        qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect;
    QRect at = button->style()->subElementRect(element, &option, button);
    if (!at.isValid() || !button->rect().intersects(at))
        at = button->rect();
    QApplication::setActiveWindow(button->window());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at.intersected(button->rect()).center());
}

QButtonGroup *declaredGroupOf(const QWidget *widget)
{
    auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || !button->group())
        return nullptr;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *dialog = qobject_cast<const MyDialog *>(up))
            return dialog->declaredButtonGroups().contains(button->group()) ? button->group() : nullptr;
    }
    return nullptr;
}

bool sameSelector(const QWidget *one, const QWidget *other)
{
    if (one == other)
        return one != nullptr;
    QButtonGroup *group = declaredGroupOf(one);
    return group && group == declaredGroupOf(other);
}

QSet<QWidget *> withGroupsWhole(const QSet<QWidget *> &selectors)
{
    QSet<QWidget *> out = selectors;
    for (QWidget *one : selectors) {
        if (QButtonGroup *group = declaredGroupOf(one)) {
            for (QAbstractButton *button : group->buttons())
                out << button;
        }
    }
    return out;
}

// The selector a row names: the group's combos, then tables, then lists,
// then spin boxes (a number that picks what is read, such as an address).
QWidget *selectorIn(QWidget *page, const Selector &selector)
{
    if (selector.registered >= 0)
        return registeredIn(page).value(selector.registered);
    if (!selector.radio.isEmpty()) {
        for (QRadioButton *radio : page->findChildren<QRadioButton *>()) {
            if (radio->text() == selector.radio)
                return radio;
        }
        return nullptr;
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
    if (QButtonGroup *group = declaredGroupOf(widget))
        return group->checkedButton() ? group->buttons().indexOf(group->checkedButton()) : -1;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentIndex();
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return spin->value() - spin->minimum();
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        bool number = false;
        const int shown = edit->text().toInt(&number);
        return number ? shown - 1 : -1;
    }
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
    // A number field: its number typed over what it shows, and Enter.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (item < 0 || edit->isReadOnly())
            return false;
        if (selectedItem(edit) == item)
            return true;
        focusOn(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(item + 1));
        QTest::keyClick(edit, Qt::Key_Return);
        return selectedItem(edit) == item;
    }
    // A declared group's radio at the place item, clicked.
    if (QButtonGroup *group = declaredGroupOf(widget)) {
        QAbstractButton *button = group->buttons().value(item);
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        clickChoice(button);
        return true;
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

bool pickAgain(QWidget *widget, int item)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return pickInPopup(combo, item);
    if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QLineEdit *>(widget)) {
        if (selectedItem(widget) != item)
            return false;
        focusOn(widget);
        QTest::keyClick(widget, Qt::Key_Return);
        return true;
    }
    return pickItem(widget, item);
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
    if (QButtonGroup *group = declaredGroupOf(widget)) {
        QAbstractButton *button = group->buttons().value(item);
        if (button && !button->isVisibleTo(page))
            return QStringLiteral("the page does not show its radio %1").arg(item);
        if (button && !button->isEnabled())
            return QStringLiteral("its radio %1 is disabled").arg(item);
        count = group->buttons().size();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget))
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
                                                   const std::function<QString(const QString &)> &where)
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

int releaseWhenSettled(HarnessDevice &device, bool settle)
{
    QElapsedTimer settling;
    settling.start();
    if (settle) {
        do
            QApplication::processEvents();
        while ((busSocket.replyWaitRunning() == 0 || device.unread()) && settling.elapsed() < 2000);
    }
    device.release();
    return int(device.writes().size());
}

QStringList heldBesideRest(const QStringList &tables, const QStringList &sent, int released,
                           const QMap<QString, QMap<qint64, QString>> &rows, const QStringList &restSent,
                           const QMap<QString, QMap<qint64, QString>> &restRows)
{
    QStringList faults;
    const int held = released < 0 ? 0 : released;
    if (onceEach(sent.mid(0, held)) + sent.mid(held) != restSent)
        faults << QStringLiteral("sent [%1] (the first %2 as the device let go of them), at rest [%3]")
                      .arg(sent.join(QStringLiteral(", ")))
                      .arg(held)
                      .arg(restSent.join(QStringLiteral(", ")));
    const QStringList changed = tablesChanged(tables, restRows, rows);
    if (!changed.isEmpty())
        faults << QStringLiteral("project rows beside those at rest: %1").arg(changed.join(QStringLiteral("; ")));
    return faults;
}

QStringList changedRowsOf(const QStringList &changed)
{
    QStringList out;
    for (const QString &one : changed) {
        const QString id = QRegularExpression(QStringLiteral("[ :]id=(\\d+),")).match(one).captured(1);
        if (!id.isEmpty())
            out << one.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + id;
    }
    return out;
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
        if (!takenByOwn)
            out << QStringLiteral("was ") + one;
    }
    for (const QString &one : now) {
        if (!was.contains(one))
            out << QStringLiteral("now ") + one;
    }
    return out;
}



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

// The rooms the project holds the page's shown things in (its device's rows
// of the tables) that no table of the page shows.
QStringList roomsNotShown(QWidget *page, const QStringList &tables)
{
    QSet<QString> shown;
    for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *item = table->item(row, column))
                    shown << item->text();
                if (auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, column)))
                    shown << combo->currentText();
            }
        }
    }
    QStringList out;
    for (const QString &table : tables) {
        const QString unshown = unshownWhere(table);
        if (unshown.isEmpty() || table == QLatin1String("tbl_project_room"))
            continue;
        QSqlQuery query = workDatabase.execQuery(
            // The unshown rows' filter names the table's own columns alone.
            QStringLiteral("select distinct r.room_name from (select * from %1 where subnet_id=1 and device_id=2 "
                           "and not (%2)) t join tbl_project_room r on r.room_id=t.room_id")
                .arg(table, unshown));
        while (query.next()) {
            const QString room = query.value(0).toString();
            if (!shown.contains(room) && !out.contains(room))
                out << room;
        }
    }
    return out;
}

// The state of the page's choices (ticks, radios, combos): an edit that
// moves one may be the user's removal of a thing (a channel unticked, a
// light made a curtain); a typed value or a step never is.
QStringList choicesOn(QWidget *page, bool groupWide)
{
    // A choice in a table's cell is its row's.
    const auto inTable = [](QWidget *widget) {
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<QAbstractItemView *>(up))
                return true;
        }
        return false;
    };
    QStringList out;
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        // A tick is one thing's (a channel's, a pair's enable).
        if (groupWide && (inTable(button) || !button->autoExclusive()))
            continue;
        if (button->isCheckable())
            out << QString::number(quintptr(button)) + (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        if (!groupWide || !inTable(combo))
            out << QString::number(quintptr(combo)) + QStringLiteral(" ") + QString::number(combo->currentIndex());
    }
    return out;
}

void OneEdit::madeOver(QWidget *page, const QStringList &choices, const QStringList &groupChoices)
{
    mayRemove = !roomPicked && choicesOn(page) != choices;
    manyThings = mayRemove && choicesOn(page, true) != groupChoices;
}

void OneEdit::saidOver(const QStringList &said)
{
    takenNames.clear();
    takenNumber = -1;
    static const QRegularExpression taken(
        QStringLiteral("^The project's .+? \"(.*)\" under number (\\d+) was removed: the device took its number\\.$"));
    for (const QString &words : said) {
        const QRegularExpressionMatch match = taken.match(words);
        if (!match.hasMatch())
            continue;
        takenNames = match.captured(1).split(QStringLiteral("\", \""));
        takenNumber = match.captured(2).toInt();
    }
}


// Whether the Save went through: it said "Success!" (a dialog that closes on
// a good save: nothing) and no failure beside it.
bool savedWell(const Save &pressed, const QStringList &said)
{
    for (const QString &one : said) {
        if (one.contains(QLatin1String("ail")) || one.contains(QLatin1String("not")))
            return false;
    }
    return said.contains(QStringLiteral("Success!")) || (pressed.silentSuccess && said.isEmpty());
}

const Save *recordSaveOf(const Row &row, const QString &group)
{
    const Save *found = nullptr;
    for (const QVector<Save> *saves : {&row.saves, &row.projectSaves}) {
        for (const Save &one : *saves) {
            if (!found && one.group == group && !one.command)
                found = &one;
        }
    }
    return found;
}

void addEntryCases(const QVector<Row> &rows, const std::function<int(const Row &row)> &entries,
                   const QStringList &names)
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("kind");
    for (const Row &row : rows) {
        for (int i = 0; i < entries(row); ++i) {
            for (int k = 0; k < names.size(); ++k)
                QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(names.at(k))) << row.pageClass << i << k;
        }
    }
}

// The thing a row is of, by the columns that tell one thing of a device
// from another: its address and number (a channel, and a curtain's first
// channel alike; an AC, area, scene, zone or switch number).
QMap<QString, QString> thingOf(const QString &row)
{
    static const QVector<QPair<QString, QString>> telling{
        {QStringLiteral("subnet_id"), QStringLiteral("subnet")},
        {QStringLiteral("device_id"), QStringLiteral("device")},
        {QStringLiteral("channel"), QStringLiteral("channel")},
        {QStringLiteral("switch_no"), QStringLiteral("channel")},
        {QStringLiteral("air_conditioner_no"), QStringLiteral("ac")},
        {QStringLiteral("area_no"), QStringLiteral("area")},
        {QStringLiteral("scene_no"), QStringLiteral("scene")},
        {QStringLiteral("zone_no"), QStringLiteral("zone")},
        {QStringLiteral("universal_switch_no"), QStringLiteral("switch")}};
    const QMap<QString, QString> columns = columnsOf(row);
    QMap<QString, QString> out;
    for (const auto &one : telling) {
        if (columns.contains(one.first))
            out.insert(one.second, columns.value(one.first));
    }
    return out;
}

// Two rows are of one thing where every column telling things apart that
// both have holds the same value (a table without a number names the
// device's one thing of its kind).
bool oneThing(const QMap<QString, QString> &a, const QMap<QString, QString> &b)
{
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (b.contains(it.key()) && b.value(it.key()) != it.value())
            return false;
    }
    return true;
}

namespace {

// The columns that say whose thing a row of a table where one thing holds a
// room is: its device, its zone.
QStringList heldOwner(const QString &table)
{
    QStringList out;
    if (roomHeldBy(table).isEmpty())
        return out;
    for (const QString &column : ownerColumns(table)) {
        if (column != QLatin1String("remark") && column != QLatin1String("music_type"))
            out << column;
    }
    return out;
}

QStringList whose(const QMap<QString, QString> &columns, const QStringList &owner)
{
    QStringList out;
    for (const QString &column : owner)
        out << columns.value(column);
    return out;
}

} // namespace

namespace {

// Whether the gone row stood in the place (its room, its type) of a row the
// Save changed or added: it gave that place up to the page's thing.
bool placeTaken(const QString &table, const QString &gone, const QMap<qint64, QString> &before,
                const QMap<qint64, QString> &after)
{
    const QStringList place = roomHeldBy(table).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (place.isEmpty())
        return false;
    const QMap<QString, QString> columns = columnsOf(gone);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) == it.value())
            continue;
        const QMap<QString, QString> taker = columnsOf(it.value());
        bool same = true;
        for (const QString &column : place)
            same = same && taker.value(column) == columns.value(column);
        if (same)
            return true;
    }
    return false;
}

} // namespace

QVector<QPair<int, QString>> ownSelectors(MyDialog *shown, const Row &row)
{
    QVector<QPair<int, QString>> out;
    const QVector<QWidget *> registered = registeredIn(shown);
    for (int i = 0; i < registered.size(); ++i) {
        // A radio group is one selector, however many of its buttons the
        // page registers: taken at its first place.
        bool named = std::any_of(registered.cbegin(), registered.cbegin() + i,
                                 [&](QWidget *one) { return sameSelector(one, registered.at(i)); });
        for (const Selector &one : row.selectors)
            named = named || sameSelector(selectorIn(shown, one), registered.at(i));
        if (!named)
            out << qMakePair(i, groupOf(registered.at(i)));
    }
    return out;
}

QVector<QPair<int, QString>> registeredPicks(const Row &row, bool readingOnly)
{
    QVector<QPair<int, QString>> picks;
    // A dialog as its page opens it, with the selectors it declares.
    std::unique_ptr<MyDialog> built(row.make ? row.make() : PageRegistry::create(row.pageClass, nullptr));
    for (const auto &own : built ? ownSelectors(built.get(), row) : QVector<QPair<int, QString>>()) {
        QWidget *widget = registeredIn(built.get()).value(own.first);
        if (readingOnly && !built->declaredSelectors().contains(widget) && !declaredGroupOf(widget))
            continue;
        picks << qMakePair(-1 - own.first, QStringLiteral("registered %1 in \"%2\"").arg(own.first).arg(own.second));
    }
    return picks;
}

QString deviceOf(const QMap<QString, QString> &columns)
{
    const QString zoneDevice = columns.value(QStringLiteral("zone_device_id"));
    if (!zoneDevice.isEmpty() && zoneDevice != QLatin1String("0"))
        return columns.value(QStringLiteral("zone_subnet_id")) + QLatin1Char('-') + zoneDevice;
    return columns.value(QStringLiteral("subnet_id")) + QLatin1Char('-') + columns.value(QStringLiteral("device_id"));
}

QStringList gaveUpRoom(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                       const QMap<QString, QMap<qint64, QString>> &now)
{
    QStringList owners;
    for (const QString &table : tables) {
        const QMap<qint64, QString> before = was.value(table);
        const QMap<qint64, QString> after = now.value(table);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()) && placeTaken(table, it.value(), before, after))
                owners << deviceOf(columnsOf(it.value()));
        }
    }
    owners.removeDuplicates();
    return owners;
}

QString givenUpWordsWrong(const QString &said, const QStringList &owners)
{
    static const QRegularExpression sentence(
        QStringLiteral("(?:^| )(?:[^.|]* of )?(\\d+-\\d+) gave up the (?:room [^.|]+|homepage)\\."));
    QStringList wrong;
    QStringList named;
    for (const QString &message : said.split(QStringLiteral(" | "))) {
        if (!message.contains(QStringLiteral(" gave up the ")))
            continue;
        QString rest = message;
        auto found = sentence.globalMatch(message);
        while (found.hasNext()) {
            const QRegularExpressionMatch one = found.next();
            named << one.captured(1);
            if (!owners.contains(one.captured(1)))
                wrong << QStringLiteral("\"%1\" names %2, whose rows stayed").arg(one.captured(0).trimmed(), one.captured(1));
            rest.remove(one.captured(0));
        }
        if (!rest.trimmed().isEmpty())
            wrong << QStringLiteral("\"%1\" is no message of places given up alone").arg(message);
    }
    for (const QString &owner : owners) {
        if (!named.contains(owner))
            wrong << QStringLiteral("the rows of %1 went, not said").arg(owner);
    }
    return wrong.join(QStringLiteral("; "));
}

// What a Save after one edit did to the rows beyond what the edit may: a row
// deleted and inserted again, a row gone where the edit removed nothing or
// of another thing than the one the edit changed, an app editor's column (a
// remark, but after a text typed) changed. reached: the edit changed a row
// in place, added one, or removed the rows of the thing it changed.
QStringList beyondOneEdit(const QStringList &tables, const QMap<QString, QMap<qint64, QString>> &was,
                          const QMap<QString, QMap<qint64, QString>> &now, const OneEdit &edit, bool *reached)
{
    QStringList out;
    // The things whose rows the edit changed in place or added, and the rows
    // it removed (each "table: row").
    QVector<QMap<QString, QString>> touched;
    QStringList removed;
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
        // No row becomes another thing's: whose it is never changes.
        const QStringList owner = heldOwner(table);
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
            if (!owner.isEmpty() && whose(columns, owner) != whose(columnsNow, owner)) {
                out << QStringLiteral("%1 row %2 became another thing's: %3 -> %4")
                           .arg(table)
                           .arg(it.key())
                           .arg(whose(columns, owner).join(QLatin1Char(',')),
                                whose(columnsNow, owner).join(QLatin1Char(',')));
                continue;
            }
            touched << thingOf(it.value());
            for (const QString &column : qAsConst(kept)) {
                if (columns.value(column) != columnsNow.value(column))
                    out << QStringLiteral("%1 changed %2: %3 -> %4 in %5")
                               .arg(table, column, columns.value(column), columnsNow.value(column), it.value());
            }
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key())) {
                ++added;
                touched << thingOf(it.value());
            }
        }
        *reached = *reached || added > 0;
        // Where one thing holds a room, another's row there gave it up to
        // the thing the user put in it (the Save names it: see gaveUpRoom).
        if (edit.roomPicked)
            gone.erase(std::remove_if(gone.begin(), gone.end(),
                                      [&](const QString &one) { return placeTaken(table, one, before, after); }),
                       gone.end());
        // A row named as gone under the number the Save gave its device went
        // with the number the user typed.
        if (const AppEditorColumns *own = appEditorColumns(table); own && edit.takenNumber >= 0)
            gone.erase(std::remove_if(gone.begin(), gone.end(),
                                      [&](const QString &one) {
                                          // The device's number: a curtain's switch, else the channel.
                                          const QMap<QString, QString> columns = columnsOf(one);
                                          const QString number = columns.value(
                                              QStringLiteral("switch_no"), columns.value(QStringLiteral("channel")));
                                          return number == QString::number(edit.takenNumber)
                                                 && edit.takenNames.contains(columns.value(own->remark));
                                      }),
                       gone.end());
        if (!gone.isEmpty() && added > 0)
            out << QStringLiteral("%1: %2 rows deleted and %3 inserted again: gone %4")
                       .arg(table)
                       .arg(gone.size())
                       .arg(added)
                       .arg(gone.join(QStringLiteral("; ")));
        else if (!gone.isEmpty() && !edit.mayRemove)
            out << QStringLiteral("%1 gone, though the edit removed nothing: %2")
                       .arg(table, gone.join(QStringLiteral("; ")));
        else
            for (const QString &one : qAsConst(gone))
                removed << table + QStringLiteral(": ") + one;
    }
    // A place one thing holds alone is the page's thing's alone once the
    // user put it there: what stood there gave it up.
    if (edit.roomPicked)
        out << placesLeftShared(tables, was, now);
    if (removed.isEmpty())
        return out;
    // A choice moved lets go the rows of the thing it was for: one thing,
    // the one whose other rows it changed (a pick that turns every channel
    // into something else may let each go).
    QStringList others;
    const QMap<QString, QString> first = thingOf(removed.first().section(QStringLiteral(": "), 1));
    for (const QString &one : qAsConst(removed)) {
        const QMap<QString, QString> thing = thingOf(one.section(QStringLiteral(": "), 1));
        bool ours = edit.manyThings || oneThing(thing, first);
        bool beside = touched.isEmpty() || edit.manyThings;
        for (const auto &changed : qAsConst(touched))
            beside = beside || oneThing(thing, changed);
        if (!ours || !beside)
            others << one;
    }
    if (others.isEmpty())
        *reached = true;
    else
        out << QStringLiteral("gone, rows of another thing than the one the edit changed: ")
                   + others.join(QStringLiteral("; "));
    return out;
}

// The room of a thing sharing part of its key with another (a second kind
// with a remote of the same type) picked and saved by save: its own rows
// move, one of each table at most; the other's stay. What went otherwise
// (empty: nothing); picked: a room could be picked; moved: rows changed.
QString sharedKeyRoomMoved(QWidget *box, const Save &pressed, const QStringList &tables,
                           QMap<QString, QMap<qint64, QString>> *standing, const std::function<QString()> &save,
                           bool *picked, int *moved, int *takenOver)
{
    *moved = 0;
    *takenOver = 0;
    *picked = pressed.sharedKeyRoom(box);
    if (!*picked)
        return QString();
    const QString said = save();
    const auto afterEdit = projectRowsIn(tables);
    QStringList faults;
    // Another device's rows in the room picked give it up, the Save naming
    // whose they were; they are not the moved thing's.
    const QStringList gave = gaveUpRoom(tables, *standing, afterEdit);
    const QString givenUp = givenUpWordsWrong(said, gave);
    if (!givenUp.isEmpty())
        faults << QStringLiteral("the room picked: ") + givenUp;
    *takenOver += gave.size();
    for (const QString &table : tables) {
        QStringList one = rowsChanged(standing->value(table), afterEdit.value(table));
        for (auto it = standing->value(table).cbegin(); it != standing->value(table).cend(); ++it) {
            if (!afterEdit.value(table).contains(it.key())
                && placeTaken(table, it.value(), standing->value(table), afterEdit.value(table)))
                one.removeAll(QStringLiteral("gone: ") + it.value());
        }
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

// A case (page, save) for each record Save of the rows taken, its tag the
// class, the Save's group and suffix; with projectSaves, also for each of the
// row's project Saves (save -1 - its place).
void recordSaveCases(const QVector<Row> &rows, const char *suffix, const std::function<bool(const Row &)> &takes,
                     bool projectSaves)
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

} // namespace P6

QString p6Steps(const QMap<QString, int> &steps)
{
    QStringList done;
    for (const QString &step :
         {QStringLiteral("selectors"), QStringLiteral("page-selectors"), QStringLiteral("closes"),
          QStringLiteral("project-rows"), QStringLiteral("unnamed-codes"), QStringLiteral("unnamed-code-edits"),
          QStringLiteral("rows-kept"), QStringLiteral("moved-room-kept"), QStringLiteral("zeros-saved"), QStringLiteral("shared-key-rooms"), QStringLiteral("no-room"),
          QStringLiteral("rooms-gone"), QStringLiteral("two-rows-refused"),
          QStringLiteral("two-rows-read"), QStringLiteral("two-rows-beside"), QStringLiteral("taken-over"), QStringLiteral("places-held"),
          QStringLiteral("homepage-unticked"), QStringLiteral("homepage-ticked-over"), QStringLiteral("homepage-renamed-beside"),
          QStringLiteral("two-places"),
          QStringLiteral("renumbered"), QStringLiteral("renumbered-by-report"), QStringLiteral("split-by-restart"),
          QStringLiteral("saved-untouched"), QStringLiteral("curtain-over-light"), QStringLiteral("flag-tile-beside-room"),
          QStringLiteral("flag-displaces-another"), QStringLiteral("read-again"),
          QStringLiteral("pair-beside-two-shutter-rows"), QStringLiteral("keyed-read-again"),
          QStringLiteral("homepage-beside-room"), QStringLiteral("held-by-save"), QStringLiteral("window-beside-save"),
          QStringLiteral("own-tab-during-save"), QStringLiteral("own-close-during-save"),
          QStringLiteral("stop-during-save"), QStringLiteral("stop-names-compared"), QStringLiteral("waiting-save"),
          QStringLiteral("stop-in-dialog"), QStringLiteral("closes-named"), QStringLiteral("closes-refused"),
          QStringLiteral("moved-with-dialog"),
          QStringLiteral("homepage-note-kept"),
          QStringLiteral("read-cut-said"), QStringLiteral("read-ended-beside"), QStringLiteral("typed-during-pick"),
          QStringLiteral("picked-next-read"), QStringLiteral("read-left"), QStringLiteral("keyed-read-failed"),
          QStringLiteral("failed-state"), QStringLiteral("failed-cells"), QStringLiteral("failed-alike"),
          QStringLiteral("failed-picked-again"), QStringLiteral("pick-during-keyed-read"),
          QStringLiteral("device-read-failed"), QStringLiteral("block-read-failed"), QStringLiteral("actions-filled"),
          QStringLiteral("roads-during-job"),
          QStringLiteral("homepage-picks"), QStringLiteral("homepage-limit"), QStringLiteral("subset-saves"),
          QStringLiteral("status-over-two-rows"), QStringLiteral("shared-remote-whole"),
          QStringLiteral("marks-after-save"), QStringLiteral("saved-again"), QStringLiteral("saved-moved"),
          QStringLiteral("selectors-found"), QStringLiteral("highlight-kept"), QStringLiteral("press-after-typed-pick")}) {
        if (steps.contains(step))
            done << QStringLiteral("%1 %2").arg(step).arg(steps.value(step));
    }
    return done.isEmpty() ? QString() : QStringLiteral("(%1)").arg(done.join(QStringLiteral(", ")));
}

namespace Parts {

QWidget *selectorOf(QWidget *page, const Selector &selector)
{
    return P6::selectorIn(page, selector);
}

QSet<QWidget *> selectorsOn(QWidget *page, const Row &row)
{
    QSet<QWidget *> out;
    for (const Selector &one : row.selectors) {
        if (QWidget *found = P6::selectorIn(page, one))
            out << found;
    }
    for (QWidget *one : P6::registeredIn(page))
        out << one;
    return P6::withGroupsWhole(out);
}

} // namespace Parts

} // namespace Conformance
