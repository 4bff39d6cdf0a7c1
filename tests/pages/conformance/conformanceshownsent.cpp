// What a widget shows is what its Save sends: after each road a user's
// hands take on the inputs of a Save's group (letters, "7x" and a number
// typed into each number cell of its tables and left by Return, Tab, a
// click on another row or the Save clicked with the editor still open;
// every slider and spin box taken to each end and keyed past it, a wheel
// turn there too; each item of a pick that presets other fields), the Save
// is clicked and the bytes it sent are read back by the page from a device
// holding them: every widget of the group, enabled or not, shows what it
// showed when the Save was clicked, by text and by mark (a picture, an
// item's tick or picture, a colour) (or the Save refuses with words and
// sends nothing); a status line the page asks beside the records (the
// Save names it) is no value of them. Under a preset pick, each declared field of the record
// moved alone either changes what the group shows or goes out as the same
// bytes: a group that shows one thing over two records never sends each
// record's own bytes.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "shownparts.h"
#include "pagehands.h"
#include "projectwrites.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "editlistctrl.h"
#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "userprompt.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using namespace P6;

// The comparisons and hands the steps over what a group shows share
// (shownparts.h).
namespace ShownParts {

const QString sentCheck = QStringLiteral("P5 shown as sent");

bool within(const QWidget *widget, const QWidget *parent)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up == parent)
            return true;
    }
    return false;
}

QTableWidget *tableOver(const QWidget *widget, const QWidget *group)
{
    for (QWidget *up = widget->parentWidget(); up && up != group; up = up->parentWidget()) {
        if (auto *table = qobject_cast<QTableWidget *>(up))
            return table;
    }
    return nullptr;
}

// What a cell shows: its item's text and tick, or, for the cell the user
// typed into, the editor standing over it while it is open. Another cell's
// editor, opened with its row, is no cell the road touched: it may show a
// held value otherwise than its bytes, and is not compared (null).
QString cellShows(QTableWidget *table, int row, int column, const QPoint &typed)
{
    const QTableWidgetItem *item = table->item(row, column);
    const QString tick = item && item->data(Qt::CheckStateRole).isValid()
                             ? QStringLiteral(" tick %1").arg(item->data(Qt::CheckStateRole).toInt())
                             : QString();
    QWidget *over = table->cellWidget(row, column);
    const bool editor = qobject_cast<QLineEdit *>(over) || qobject_cast<QComboBox *>(over)
                        || qobject_cast<QAbstractSpinBox *>(over);
    if (editor && typed != QPoint(column, row))
        return QString();
    if (auto *edit = qobject_cast<QLineEdit *>(over))
        return edit->text() + tick;
    if (auto *combo = qobject_cast<QComboBox *>(over))
        return combo->currentText() + tick;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(over))
        return spin->text() + tick;
    return (item ? item->text() : QString()) + tick;
}

// What the group shows, widget by widget and cell by cell, in no order (a
// read may rebuild a layout): each shown widget as the runner reads it, a
// table's cells as cellShows tells them; the cells not compared go to
// unseen.
// A status line the Save names is no value of its records: left out.
bool statusOf(const Save &save, const QWidget *widget)
{
    return save.showsStatus && save.showsStatus(widget);
}

QStringList shows(QWidget *group, QWidget *page, const Save &save, QTableWidget *typedIn, const QPoint &typed,
                  QStringList *unseen)
{
    QStringList out;
    if (!group)
        return out;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        if (!shownOn(widget, page) || tableOver(widget, group) || statusOf(save, widget))
            continue;
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            out << QStringLiteral("rows %1").arg(table->rowCount());
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    if (table->isColumnHidden(c))
                        continue;
                    const QString cell = QStringLiteral("cell %1,%2 ").arg(r + 1).arg(c + 1);
                    const QString text = cellShows(table, r, c, table == typedIn ? typed : QPoint(-1, -1));
                    if (text.isNull() && unseen)
                        *unseen << cell;
                    else if (!text.isNull())
                        out << cell + text;
                }
            }
            continue;
        }
        QStringList one;
        showWidget(widget, one);
        out << one;
    }
    out.sort();
    return out;
}

// What the widgets shows() reads show beside their texts: pictures, ticks
// of views' items, colours and a selector's highlight (a road's own click
// on a row of another view moves that view's highlight, which is no value).
QStringList marksShown(QWidget *group, QWidget *page, const Save &save, const QSet<QWidget *> &besides)
{
    QStringList out;
    for (QWidget *widget : group ? group->findChildren<QWidget *>() : QList<QWidget *>()) {
        if (!shownOn(widget, page) || tableOver(widget, group) || statusOf(save, widget))
            continue;
        for (const QString &mark : marksBesideHighlight(widget, besides))
            out << QStringLiteral("mark ") + mark;
    }
    out.sort();
    return out;
}

// Without the cells unseen.
QStringList without(QStringList entries, const QStringList &unseen)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString &entry) {
                                     return std::any_of(unseen.cbegin(), unseen.cend(), [&](const QString &cell) {
                                         return entry.startsWith(cell);
                                     });
                                 }),
                  entries.end());
    return entries;
}

void goneAndAdded(const QStringList &was, const QStringList &now, QStringList *gone, QStringList *added)
{
    *gone = was;
    for (const QString &entry : now) {
        if (!gone->removeOne(entry))
            *added << entry;
    }
}

// The entries one of two readings shows and the other does not: what a
// group shows of the bytes that alone differ between them.
QStringList fromFixedBytes(const QStringList &held, const QStringList &written)
{
    QStringList onlyHeld;
    QStringList onlyWritten;
    goneAndAdded(held, written, &onlyHeld, &onlyWritten);
    return onlyWritten + onlyHeld;
}

// Without each of the entries left out, every time it stands; a cell left
// out is left out by its place, whatever it shows there.
QStringList withoutEach(QStringList entries, const QStringList &leftOut)
{
    static const QRegularExpression cellPlace(QStringLiteral("^cell \\d+,\\d+ "));
    QStringList places;
    for (const QString &entry : leftOut) {
        const QRegularExpressionMatch place = cellPlace.match(entry);
        if (place.hasMatch())
            places << place.captured(0);
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString &entry) {
                                     const QRegularExpressionMatch place = cellPlace.match(entry);
                                     return leftOut.contains(entry) || (place.hasMatch() && places.contains(place.captured(0)));
                                 }),
                  entries.end());
    return entries;
}

// An edit's entry by the number it shows ("edit 0.0" as "edit 0"), where
// the Save weighs its edits so; any other entry as it stands.
QStringList byValue(QStringList entries, const Save &save)
{
    if (!save.decimalsByValue)
        return entries;
    const QString edit = QStringLiteral("edit ");
    for (QString &entry : entries) {
        bool number = false;
        const double value = entry.startsWith(edit) ? entry.mid(edit.size()).toDouble(&number) : 0;
        if (number)
            entry = edit + QString::number(value, 'g', 9);
    }
    entries.sort();
    return entries;
}

// The entries of was that now lacks and those now adds, side by side.
QString differences(const QStringList &shownWas, const QStringList &shownNow, const Save &save)
{
    QStringList gone;
    QStringList added;
    goneAndAdded(byValue(shownWas, save), byValue(shownNow, save), &gone, &added);
    if (gone.isEmpty() && added.isEmpty())
        return QString();
    return QStringLiteral("[%1] where the bytes read back show [%2]")
        .arg(gone.mid(0, 6).join(QStringLiteral(", ")), added.mid(0, 6).join(QStringLiteral(", ")));
}

// The visible widgets of the group by kind: a pick that hides some shows
// less of the record, which no comparison of fields can weigh.
QStringList kindsShown(QWidget *group, QWidget *page, const Save &save)
{
    QStringList out;
    for (QWidget *widget : group ? group->findChildren<QWidget *>() : QList<QWidget *>()) {
        if (shownOn(widget, page) && !tableOver(widget, group) && !statusOf(save, widget))
            out << QString::fromLatin1(widget->metaObject()->className());
    }
    out.sort();
    return out;
}

// The tables of a group a user edits: shown, enabled, with rows, no selector.
QVector<QTableWidget *> tablesIn(QWidget *group, QWidget *page, const QSet<QWidget *> &besides)
{
    QVector<QTableWidget *> out;
    for (QTableWidget *table : group ? group->findChildren<QTableWidget *>() : QList<QTableWidget *>()) {
        if (shownOn(table, page) && table->isEnabled() && table->rowCount() > 0 && !besides.contains(table))
            out << table;
    }
    return out;
}

// A number shown in a cell (a unit may follow it, "5(Second)").
bool numberCell(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\s*\\(.*\\)|\\s*[A-Za-z%\\x{00B0}].*)?$"));
    return number.match(text.trimmed()).hasMatch();
}

void wheelOn(QWidget *widget, int steps)
{
    const QPointF at = widget->rect().center();
    QWheelEvent turn(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
}

// The user takes a slider or spin box to an end: End or Home on a slider,
// the end typed into a spin box and taken with Return.
void toEnd(QWidget *widget, bool top)
{
    focusOn(widget);
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        QTest::keyClick(slider, top ? Qt::Key_End : Qt::Key_Home);
        return;
    }
    auto *edit = widget->findChild<QLineEdit *>();
    if (!edit)
        return;
    // The text selected first: a box holding a number read past its reach
    // has its own range back once touched, and its end is typed.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QString text;
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        text = QString::number(top ? spin->maximum() : spin->minimum());
    else if (auto *real = qobject_cast<QDoubleSpinBox *>(widget))
        text = QLocale().toString(top ? real->maximum() : real->minimum(), 'f', real->decimals());
    else if (auto *time = qobject_cast<QDateTimeEdit *>(widget))
        text = (top ? time->maximumDateTime() : time->minimumDateTime()).toString(time->displayFormat());
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // A date the edit would not take typed whole (a month by its name) is
    // stepped there section by section, the year first, as a user steps it.
    auto *time = qobject_cast<QDateTimeEdit *>(widget);
    if (!time || time->dateTime() == (top ? time->maximumDateTime() : time->minimumDateTime()))
        return;
    const int longestRun = 400;
    for (const QDateTimeEdit::Section section :
         {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection,
          QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection, QDateTimeEdit::SecondSection}) {
        if (!(time->displayedSections() & section))
            continue;
        time->setCurrentSection(section);
        for (int step = 0; step < longestRun; ++step) {
            const QDateTime before = time->dateTime();
            QTest::keyClick(time, top ? Qt::Key_Up : Qt::Key_Down);
            if (time->dateTime() == before)
                break;
        }
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

// Every key that would go past the end the widget stands at, and a wheel
// turn there.
void pastEnd(QWidget *widget, bool top)
{
    focusOn(widget);
    const QVector<Qt::Key> keys = top ? QVector<Qt::Key>{Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End}
                                      : QVector<Qt::Key>{Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home};
    for (const Qt::Key key : keys)
        QTest::keyClick(widget, key);
    wheelOn(widget, top ? 1 : -1);
}

QVector<QWidget *> steppers(QWidget *group, QWidget *page, const QSet<QWidget *> &besides, bool times)
{
    QVector<QWidget *> out;
    for (QWidget *widget : group ? group->findChildren<QWidget *>() : QList<QWidget *>()) {
        const bool kind = qobject_cast<QAbstractSlider *>(widget) || qobject_cast<QSpinBox *>(widget)
                          || qobject_cast<QDoubleSpinBox *>(widget) || (times && qobject_cast<QDateTimeEdit *>(widget));
        if (kind && !qobject_cast<QScrollBar *>(widget) && shownOn(widget, page) && widget->isEnabled()
            && !besides.contains(widget) && !tableOver(widget, group))
            out << widget;
    }
    return out;
}

// A dialog a road opens (a cell that opens its record's dialog) is closed as
// the user closes it, or answered as the Save says; the case's own window is left.
void setUpFor(MyDialog *page, const Save &pressed)
{
    if (pressed.before) {
        pressed.before(page);
        PageFixture::waitIdle(page);
    }
}

void answerRoadModals(QTimer &guard, const OpenPage &shown, const Save &pressed)
{
    answerModals(guard, [&shown, &pressed](QWidget *modal) {
        return (shown && modal == shown->window()) || (pressed.answer && pressed.answer(modal));
    });
}

} // namespace ShownParts

using namespace ShownParts;

void Runner::shownAsSent_data()
{
    addSaveCases("shown as sent", writesRecords);
}

void Runner::shownAsSent()
{
    onSaveCase(QStringLiteral("P5"), sentCheck, [this](const Row &row, const Save &pressed, const QString &step) {
        OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(shown);
        // A mode's own held bytes answered as held, with no preset the
        // device puts in over them: a preset shown over them must go.
        if (std::any_of(row.reads.cbegin(), row.reads.cend(), [](const Read &read) { return read.completedValues; })) {
            device->holdValuesAsSet(true);
            QVERIFY(readAll(shown.get(), row));
        }
        const auto setUp = [&](MyDialog *page) {
            if (pressed.before) {
                pressed.before(page);
                PageFixture::waitIdle(page);
            }
        };
        setUp(shown.get());
        QTimer guard;
        answerRoadModals(guard, shown, pressed);
        const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
        const auto group = [&] { return groupOfSave(shown.get(), pressed); };
        if (!group()) {
            notCompared(row.pageClass, sentCheck, QStringLiteral("no group %1 shown").arg(pressed.group));
            return;
        }
        QStringList faults;
        int judged = 0;
        int refused = 0;
        const auto click = [&](QStringList *said) { return clickSave(shown.get(), pressed, said); };
        // The page read again over what the device now holds.
        const auto readAgain = [&] {
            if (!readAll(shown.get(), row))
                return false;
            setUp(shown.get());
            return true;
        };
        // After a road: the Save clicked, the bytes read back; what the group
        // showed at the click (takenAtClick: once the click ended the editing)
        // and after it, against what they read back as. False: the road left
        // the page unread.
        const auto judge = [&](const QString &roadTaken, bool savedAsTyped, QTableWidget *typedIn = nullptr, int column = -1) {
            const QPoint typed(column, 0);
            PageFixture::waitIdle(shown.get());
            QApplication::processEvents();
            QStringList unseen;
            const auto seen = [&] {
                return shows(group(), shown.get(), pressed, typedIn, typed, &unseen)
                       + marksShown(group(), shown.get(), pressed, besides);
            };
            QString road = roadTaken;
            bool takenAtClick = savedAsTyped;
            QStringList before = takenAtClick ? QStringList() : seen();
            QStringList said;
            QList<HarnessDevice::Sent> wrote = click(&said);
            // A Save of the records changed alone, over a road that changed
            // nothing, sends nothing and says so: a field of its group is
            // edited first, and that Save judged.
            const auto changedNothing = [&] {
                return !said.isEmpty() && std::all_of(said.cbegin(), said.cend(), [](const QString &one) {
                    return one == MyDialog::nothingToSave();
                });
            };
            if (wrote.isEmpty() && changedNothing()) {
                if (!editGroupOf(shown.get(), pressed, besides)) {
                    notCompared(row.pageClass, sentCheck,
                                QStringLiteral("the Save changed nothing and no edit of its group could be made"));
                    return readAgain();
                }
                PageFixture::waitIdle(shown.get());
                QApplication::processEvents();
                road += QStringLiteral(", then its group edited");
                takenAtClick = false;
                before = seen();
                wrote = click(&said);
            }
            QApplication::processEvents();
            QStringList after = seen();
            if (!savedWell(pressed, said)) {
                // A Save refused with words is the user told.
                const bool told = !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
                if (told) {
                    ++refused;
                    if (qEnvironmentVariableIsSet("KEZ_SHOWN_SENT_TRACE"))
                        qInfo("%s: refused [%s] %s", qPrintable(road), qPrintable(asText(wrote).join(QStringLiteral(", "))),
                              qPrintable(said.join(QStringLiteral(" | "))));
                }
                else
                    faults << QStringLiteral("%1: the Save sent [%2] and said \"%3\"")
                                  .arg(road, asText(wrote).join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")));
                return readAgain();
            }
            // A dialog's Save that hands its record to its opener sends nothing.
            if (wrote.isEmpty()) {
                notCompared(row.pageClass, sentCheck, QStringLiteral("a Save that went well sent nothing"));
                return readAgain();
            }
            if (!readAgain())
                return false;
            const auto readBack = [&] {
                return without(shows(group(), shown.get(), pressed, nullptr, QPoint(-1, -1), &unseen)
                                   + marksShown(group(), shown.get(), pressed, besides),
                               unseen);
            };
            QStringList back = readBack();
            bool untold = false;
            // Bytes the device holds fixed over what the Save wrote: what
            // the page shows of them is read again from the bytes written,
            // and those entries alone are left out of the comparison.
            if (asText(asHeld(row, wrote)) != asText(wrote)) {
                device->answerFixedAsWritten(true);
                const bool readAsWritten = readAgain();
                const QStringList asWritten = readBack();
                device->answerFixedAsWritten(false);
                if (!readAgain() || !readAsWritten)
                    return false;
                const QStringList ofFixed = fromFixedBytes(back, asWritten);
                // A page that reads those bytes again from elsewhere (its
                // opener's record) shows nothing of them as written.
                untold = ofFixed.isEmpty();
                if (!untold)
                    notCompared(row.pageClass, sentCheck, QStringLiteral("entries shown from bytes the device holds fixed"));
                before = withoutEach(before, ofFixed);
                after = withoutEach(after, ofFixed);
                back = withoutEach(back, ofFixed);
            }
            const QString atClick = takenAtClick ? QString() : differences(without(before, unseen), back, pressed);
            const QString afterSave = differences(without(after, unseen), back, pressed);
            // Where those bytes show cannot be told then: a difference is
            // no fault the road can name.
            if (untold && (!atClick.isEmpty() || !afterSave.isEmpty())) {
                notCompared(row.pageClass, sentCheck,
                            QStringLiteral("the Save wrote bytes the device holds fixed, read again from elsewhere "
                                           "than the record written"));
                return true;
            }
            ++judged;
            if (!atClick.isEmpty() || !afterSave.isEmpty())
                faults << QStringLiteral("%1, the Save sent [%2]: %3")
                              .arg(road, asText(wrote).join(QStringLiteral(", ")),
                                   !atClick.isEmpty() ? QStringLiteral("the group showed ") + atClick
                                                      : QStringLiteral("after it the group shows ") + afterSave);
            return true;
        };

        QMap<int, QByteArray> initial;
        for (int i = 0; i < row.reads.size(); ++i)
            initial.insert(i, device->record(i));
        // Untouched.
        if (!judge(QStringLiteral("untouched"), false))
            QFAIL("the page did not read again");

        // Each number cell of each table's first row, typed and left.
        struct Leave
        {
            const char *name;
            int how;
        };
        const QVector<Leave> leaves{{"Return", 0}, {"Tab", 1}, {"a click on another row", 2},
                                    {"the Save clicked with the editor open", 3}};
        // The group's tables, found again after each road (a read may
        // build a table anew).
        const auto tablesNow = [&] { return tablesIn(group(), shown.get(), besides); };
        // The number columns, as the first row shows them before any editor opens.
        QVector<QPair<int, int>> numberColumns;
        const QVector<QTableWidget *> atRest = tablesNow();
        for (int t = 0; t < atRest.size(); ++t) {
            for (int column = 0; column < atRest.at(t)->columnCount(); ++column) {
                if (!atRest.at(t)->isColumnHidden(column) && numberCell(cellShows(atRest.at(t), 0, column, QPoint(-1, -1))))
                    numberColumns << qMakePair(t, column);
            }
        }
        for (const auto &place : qAsConst(numberColumns)) {
            const int t = place.first;
            const int column = place.second;
            {
                QTableWidget *table = tablesNow().value(t);
                if (!table || column >= table->columnCount())
                    continue;
                // Letters, "7x" and a number, each left by a road of its own,
                // the roads turned by the column so that each is taken.
                const QStringList texts{QStringLiteral("Q2"), QStringLiteral("7x"), QString(), QStringLiteral("Q2")};
                for (int i = 0; i < texts.size(); ++i) {
                    table = tablesNow().value(t);
                    if (!table || !shownOn(table, shown.get()))
                        break;
                    const Leave &leave = leaves.at((i + column) % leaves.size());
                    if (leave.how == 2 && table->rowCount() < 2)
                        continue;
                    QPointer<QWidget> editor = openCell(table, 0, column, shown.get());
                    auto *edit = qobject_cast<QLineEdit *>(editor.data());
                    if (qEnvironmentVariableIsSet("KEZ_SHOWN_SENT_TRACE"))
                        qInfo("cell 1,%d \"%s\": editor %s", column + 1, qPrintable(cellShows(table, 0, column, QPoint(-1, -1))),
                              editor ? editor->metaObject()->className() : "none");
                    if (!edit || !edit->isEnabled() || edit->isReadOnly()) {
                        if (i == 0)
                            notCompared(row.pageClass, sentCheck,
                                        QStringLiteral("a number cell opens no editor that takes text"));
                        break;
                    }
                    QString text = texts.at(i);
                    if (text.isEmpty())
                        text = otherText(edit);
                    if (text.isNull())
                        continue;
                    edit->setFocus(Qt::MouseFocusReason);
                    PageFixture::typeInto(edit, text);
                    if (leave.how == 0)
                        QTest::keyClick(edit, Qt::Key_Return);
                    else if (leave.how == 1)
                        QTest::keyClick(edit, Qt::Key_Tab);
                    else if (leave.how == 2) {
                        const QRect other = table->visualRect(table->model()->index(1, column));
                        QApplication::setActiveWindow(table->window());
                        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
                    }
                    for (int turn = 0; turn < 20 && leave.how != 3 && editor && editor->isVisible()
                                       && table->cellWidget(0, column) == editor && qobject_cast<EditListCtrl *>(table);
                         ++turn)
                        QTest::qWait(5);
                    const QString road = QStringLiteral("\"%1\" typed into cell 1,%2 of %3 and left by %4")
                                             .arg(text)
                                             .arg(column + 1)
                                             .arg(QString::fromLatin1(table->metaObject()->className()),
                                                  QLatin1String(leave.name));
                    if (!judge(road, leave.how == 3, table, column))
                        QFAIL("the page did not read again");
                }
            }
        }

        // Each slider and spin box at each end: taken there and saved, then
        // a page read over that end keyed past it.
        for (const bool top : {true, false}) {
            QVector<QWidget *> moved = steppers(group(), shown.get(), besides);
            if (moved.isEmpty())
                break;
            for (QWidget *widget : qAsConst(moved))
                toEnd(widget, top);
            if (!judge(QStringLiteral("every slider and spin box taken to its %1").arg(top ? "maximum" : "minimum"),
                       false))
                QFAIL("the page did not read again");
            // A page opened anew over the end as the device holds it: no
            // value the page kept of the hands before.
            shown.reset();
            shown = open(row);
            QVERIFY(readAll(shown.get(), row));
            setUp(shown.get());
            moved = steppers(group(), shown.get(), besides);
            for (QWidget *widget : qAsConst(moved))
                pastEnd(widget, top);
            if (!judge(QStringLiteral("every slider and spin box read at its %1, keyed %2 and turned by the wheel")
                           .arg(top ? QStringLiteral("maximum") : QStringLiteral("minimum"),
                                top ? QStringLiteral("Right, Up, PageUp, End") : QStringLiteral("Left, Down, PageDown, Home")),
                       false))
                QFAIL("the page did not read again");
        }

        // Each pick that presets other fields, item by item.
        QVector<QPointer<QComboBox>> combos;
        for (QComboBox *combo : group()->findChildren<QComboBox *>()) {
            if (shownOn(combo, shown.get()) && combo->isEnabled() && combo->count() > 1 && !besides.contains(combo)
                && !tableOver(combo, group()))
                combos << combo;
        }
        const QStringList kindsAtRead = kindsShown(group(), shown.get(), pressed);
        // The records as read, and whether each declared field, moved alone
        // there, changed what the group shows (asked once a pick presets).
        QMap<int, QByteArray> asRead;
        for (const Write &write : pressed.writes) {
            if (write.mirrors >= 0 && write.mirrors < row.reads.size())
                asRead.insert(write.mirrors, initial.value(write.mirrors));
        }
        QMap<QPair<int, int>, bool> showsAtRead;
        const auto movedAlone = [&](int read, const FieldAt &field, const QByteArray &over) {
            QStringList seen[2];
            bool readWell = true;
            for (int moved = 0; moved < 2; ++moved) {
                for (int i = 0; i < over.size(); ++i)
                    device->setByte(read, i, uchar(over.at(i)));
                for (int i = 0; i < field.width; ++i)
                    device->setByte(read, field.offset + i,
                                    moved && field.movedBytes().contains(i) ? field.other : field.restAt(i));
                readWell = readAgain() && readWell;
                seen[moved] = shows(group(), shown.get(), pressed);
            }
            return readWell && seen[0] != seen[1];
        };
        for (int c = 0; c < combos.size(); ++c) {
            QComboBox *combo = combos.at(c);
            if (!combo || !combo->isEnabled())
                continue;
            const int count = qMin(combo->count(), 12);
            bool presets = false;
            for (int item = 0; item < count; ++item) {
                combo = combos.at(c);
                if (!combo || !combo->isEnabled() || !shownOn(combo, shown.get()))
                    break;
                const QString itemText = combo->itemText(item);
                const QStringList was = shows(group(), shown.get(), pressed);
                pick(combo, item);
                PageFixture::waitIdle(shown.get());
                if (!combo || combo->currentIndex() != item)
                    continue;
                // Only a pick that changes what the rest of the group shows presets.
                QStringList others = shows(group(), shown.get(), pressed);
                QStringList before = was;
                others.erase(std::remove_if(others.begin(), others.end(),
                                            [&](const QString &e) { return e.startsWith(QLatin1String("combo ")); }),
                             others.end());
                before.erase(std::remove_if(before.begin(), before.end(),
                                            [&](const QString &e) { return e.startsWith(QLatin1String("combo ")); }),
                             before.end());
                presets = presets || others != before;
                if (!presets)
                    continue;
                const QString road = QStringLiteral("\"%1\" picked").arg(itemText);
                if (!judge(road, false))
                    QFAIL("the page did not read again");
                // Under the pick as the device now holds it: each declared
                // field moved alone shows, or goes out as the same bytes.
                if (kindsShown(group(), shown.get(), pressed) != kindsAtRead) {
                    notCompared(row.pageClass, sentCheck, QStringLiteral("a pick hides widgets of the group"));
                    continue;
                }
                for (const Write &write : pressed.writes) {
                    if (write.mirrors < 0 || write.mirrors >= row.reads.size())
                        continue;
                    const Read &record = row.reads.at(write.mirrors);
                    if (!record.fieldsDeclared || record.fieldsPerItem || record.countOffset >= 0)
                        continue;
                    const QByteArray held = device->record(write.mirrors);
                    for (int f = 0; f < record.fields.size(); ++f) {
                        const FieldAt &field = record.fields.at(f);
                        if (field.text || field.offset + field.width > held.size())
                            continue;
                        // A field that shows nowhere over the record as read
                        // is no value a preset stands over.
                        const QPair<int, int> place(write.mirrors, f);
                        if (!showsAtRead.contains(place)) {
                            showsAtRead.insert(place, movedAlone(write.mirrors, field, asRead.value(write.mirrors)));
                            for (int i = 0; i < held.size(); ++i)
                                device->setByte(write.mirrors, i, uchar(held.at(i)));
                        }
                        if (!showsAtRead.value(place))
                            continue;
                        QStringList seen[2];
                        QStringList sent[2];
                        bool read[2] = {false, false};
                        for (int moved = 0; moved < 2; ++moved) {
                            for (int i = 0; i < field.width; ++i)
                                device->setByte(write.mirrors, field.offset + i,
                                                moved && field.movedBytes().contains(i) ? field.other : field.restAt(i));
                            read[moved] = readAgain();
                            seen[moved] = shows(group(), shown.get(), pressed);
                            QStringList said;
                            sent[moved] = asText(click(&said));
                            if (!savedWell(pressed, said))
                                sent[moved].clear();
                        }
                        for (int i = 0; i < field.width; ++i)
                            device->setByte(write.mirrors, field.offset + i, uchar(held.at(field.offset + i)));
                        if (!read[0] || !read[1] || sent[0].isEmpty() || sent[1].isEmpty())
                            continue;
                        ++judged;
                        if (seen[0] == seen[1] && sent[0] != sent[1])
                            faults << QStringLiteral("under %1, field %2 of %3 held as %4 and as %5: the group shows "
                                                     "the same, the Save sends [%6] and [%7]")
                                          .arg(road)
                                          .arg(f + 1)
                                          .arg(readName(record))
                                          .arg(int(field.restAt(0)))
                                          .arg(int(field.other))
                                          .arg(sent[0].join(QStringLiteral(", ")), sent[1].join(QStringLiteral(", ")));
                    }
                    readAgain();
                }
            }
        }
        if (!judged) {
            notCompared(row.pageClass, sentCheck,
                        refused ? QStringLiteral("every Save refused with words") : QStringLiteral("no Save went well"));
            return;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, faults.mid(0, 4).join(QStringLiteral("; ")))));
        steps[row.pageClass][QStringLiteral("shown-as-sent")] += judged;
        pendingRecords = judged;
    });
}

QList<HarnessDevice::Sent> Runner::clickSave(MyDialog *page, const Save &save, QStringList *said)
{
    PageFixture::waitIdle(page);
    device->clear();
    QSignalSpy spy(page, &MyDialog::signalsMessage);
    QPushButton *button = Parts::saveButton(page, save);
    if (!button)
        return {};
    QTimer poll;
    Parts::answerWhileSaving(poll, save);
    QApplication::setActiveWindow(button->window());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    PageFixture::waitIdle(page);
    poll.stop();
    *said = PageFixture::messages(spy);
    return device->writes();
}

void Runner::commandKindsShown(const Row &row, const Save &pressed)
{
    const QString check = QStringLiteral("P5 shown after save");
    if (!checks(row.pageClass, check, pressed.group))
        return;
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY(shown);
    const auto setUp = [&] { setUpFor(shown.get(), pressed); };
    setUp();
    QTimer guard;
    answerRoadModals(guard, shown, pressed);
    const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
    const auto group = [&] { return groupOfSave(shown.get(), pressed); };
    if (!group()) {
        notCompared(row.pageClass, check, QStringLiteral("no group %1 shown").arg(pressed.group));
        return;
    }
    // Where the kind is picked: the first cell of the first row of the
    // group's tables whose editor is a choice, else the group's first choice.
    QPoint cell(-1, -1);
    int tableAt = -1;
    int kinds = 0;
    const auto tables = [&] { return tablesIn(group(), shown.get(), besides); };
    for (int t = 0; t < tables().size() && tableAt < 0; ++t) {
        QTableWidget *table = tables().at(t);
        // A command table: its row's editors open on a click.
        if (!qobject_cast<MultiListCtrl *>(table))
            continue;
        for (int column = 0; column < table->columnCount() && tableAt < 0; ++column) {
            if (table->isColumnHidden(column))
                continue;
            if (auto *combo = qobject_cast<QComboBox *>(openCell(table, 0, column, shown.get()))) {
                if (combo->isEnabled() && combo->count() > 1) {
                    tableAt = t;
                    cell = QPoint(column, 0);
                    kinds = combo->count();
                }
            }
        }
    }
    const auto groupCombo = [&]() -> QComboBox * {
        for (QComboBox *combo : group() ? group()->findChildren<QComboBox *>() : QList<QComboBox *>()) {
            if (shownOn(combo, shown.get()) && combo->isEnabled() && combo->count() > 1 && !besides.contains(combo)
                && !tableOver(combo, group()))
                return combo;
        }
        return nullptr;
    };
    if (tableAt < 0) {
        QVERIFY(readAll(shown.get(), row));
        setUp();
        if (!pressed.command) {
            notCompared(row.pageClass, check, QStringLiteral("no table row of %1 picks a kind").arg(pressed.group));
            return;
        }
        if (QComboBox *combo = groupCombo())
            kinds = combo->count();
    }
    QStringList faults;
    int judged = 0;
    const auto judgeSave = [&](const QString &road) {
        QStringList said;
        const QList<HarnessDevice::Sent> wrote = clickSave(shown.get(), pressed, &said);
        if (wrote.isEmpty() || !savedWell(pressed, said) || asText(asHeld(row, wrote)) != asText(wrote)) {
            QVERIFY(readAll(shown.get(), row));
            setUp();
            return;
        }
        QApplication::processEvents();
        QStringList unseen;
        const QStringList after = shows(group(), shown.get(), pressed, nullptr, QPoint(-1, -1), &unseen)
                                  + marksShown(group(), shown.get(), pressed, besides);
        QVERIFY(readAll(shown.get(), row));
        setUp();
        const QStringList back = without(shows(group(), shown.get(), pressed, nullptr, QPoint(-1, -1), &unseen)
                                             + marksShown(group(), shown.get(), pressed, besides),
                                         unseen);
        ++judged;
        const QString differ = differences(without(after, unseen), back, pressed);
        if (!differ.isEmpty())
            faults << QStringLiteral("%1, saved [%2]: after the Save the page shows otherwise than read again: %3")
                          .arg(road, asText(wrote).join(QStringLiteral(", ")), differ);
    };
    if (!kinds) {
        // No kind to pick: the group's own edit.
        if (!editGroupOf(shown.get(), pressed, besides)) {
            notCompared(row.pageClass, check, QStringLiteral("no kind to pick and no edit of %1 could be made").arg(pressed.group));
            return;
        }
        judgeSave(QStringLiteral("its group edited"));
    }
    for (int kind = 0; kind < qMin(kinds, 12); ++kind) {
        QComboBox *combo = nullptr;
        if (tableAt >= 0) {
            QTableWidget *table = tables().value(tableAt);
            if (!table)
                break;
            combo = qobject_cast<QComboBox *>(openCell(table, cell.y(), cell.x(), shown.get()));
        } else {
            combo = groupCombo();
        }
        if (!combo || !combo->isEnabled() || kind >= combo->count())
            break;
        const QString name = combo->itemText(kind);
        pick(combo, kind);
        PageFixture::waitIdle(shown.get());
        if (QWidget *focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Return);
        PageFixture::waitIdle(shown.get());
        judgeSave(QStringLiteral("\"%1\" picked").arg(name));
    }
    if (!judged) {
        notCompared(row.pageClass, check, QStringLiteral("no kind picked was saved well"));
        return;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2: %3").arg(check, pressed.group, faults.mid(0, 3).join(QStringLiteral("; ")))));
    steps[row.pageClass][QStringLiteral("shown-after-save")] += judged;
    pendingRecords = judged;
}

namespace {

const QString refusedCheck = QStringLiteral("P5 refused save told");

// Every row of the tables, as text, in order of id.
QStringList rowsOf(const QStringList &tables)
{
    QStringList out;
    for (const QString &table : tables) {
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from %1 order by 1").arg(table));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            out << table + QLatin1Char(' ') + values.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Whether a write's answer, as its row declares it, carries a status byte
// the page reads (the default answer does, after the key; a row whose Part
// reads none says so).
bool givesStatus(const Write &write)
{
    if (write.statusUnread)
        return false;
    if (write.echoBytes >= -1)
        return write.afterEcho.startsWith(char(0xF8));
    return write.statusAt() >= 0;
}

// Whether any write of the Save is answered with a status the page can read.
bool givesStatus(const Save &save)
{
    return std::any_of(save.writes.cbegin(), save.writes.cend(),
                       [](const Write &write) { return !write.asked && givesStatus(write); });
}

} // namespace

void Runner::refusedSave_data()
{
    addSaveCases("refused", [](const Row &row, int save) { return !row.saves.at(save).writes.isEmpty(); });
}

void Runner::refusedSave()
{
    onSaveCase(QStringLiteral("P5"), refusedCheck, [this](const Row &row, const Save &pressed, const QString &step) {
        OpenPage shown = begin(row, p6Pattern, Opening::Read);
        QVERIFY(shown);
        // Set up for the Save, with an edit of its group so that a Save of
        // changed records has one to send.
        const auto edited = [&] {
            if (pressed.before) {
                pressed.before(shown.get());
                PageFixture::waitIdle(shown.get());
            }
            if (!pressed.command)
                editGroupOf(shown.get(), pressed, Parts::selectorsOn(shown.get(), row));
            PageFixture::waitIdle(shown.get());
        };
        edited();
        QStringList tables = row.projectTables;
        for (const QString &table : projectTablesWrittenBy(row.pageClass)) {
            if (!tables.contains(table))
                tables << table;
        }
        // Whether the page reads a status from the Save's replies: answered
        // with no status byte, it tells no success (the reply is short).
        {
            Save plain = pressed;
            plain.before = nullptr;
            QStringList said;
            device->answerWritesBare(true);
            const QList<HarnessDevice::Sent> wrote = press(shown.get(), plain, &said);
            device->answerWritesBare(false);
            // Only where the row's writes are answered with no status at all
            // is a bare reply a success; where one gives the status byte,
            // its refusal is judged whatever the bare reply did.
            if (!wrote.isEmpty() && savedWell(plain, said) && !givesStatus(pressed)) {
                notCompared(row.pageClass, refusedCheck,
                            QStringLiteral("no status of its writes' replies is read (any reply is a success)"));
                return;
            }
            // The page as the bare replies left it: read again, edited again.
            QVERIFY(readAll(shown.get(), row));
            edited();
        }
        const QStringList rowsBefore = rowsOf(tables);
        const int askedBefore = UserPrompt::asked().size();
        Save plain = pressed;
        plain.before = nullptr;
        QStringList said;
        device->refuseWrites(true);
        const QList<HarnessDevice::Sent> wrote = press(shown.get(), plain, &said);
        device->refuseWrites(false);
        for (int i = askedBefore; i < UserPrompt::asked().size(); ++i)
            said << UserPrompt::asked().at(i).text;
        if (wrote.isEmpty()) {
            notCompared(row.pageClass, refusedCheck, QStringLiteral("the Save sent nothing to refuse"));
            return;
        }
        QStringList faults;
        if (said.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("it said \"Success!\"");
        else if (said.isEmpty())
            faults << (pressed.silentSuccess ? QStringLiteral("it said nothing, as its good Save does")
                                             : QStringLiteral("it said nothing"));
        const QStringList rowsAfter = rowsOf(tables);
        if (rowsAfter != rowsBefore) {
            QStringList gone = rowsBefore;
            QStringList added;
            for (const QString &one : rowsAfter) {
                if (!gone.removeOne(one))
                    added << one;
            }
            faults << QStringLiteral("project rows changed: [%1] became [%2]")
                          .arg(gone.mid(0, 3).join(QStringLiteral("; ")), added.mid(0, 3).join(QStringLiteral("; ")));
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1: every write refused [%2], said \"%3\": %4")
                                .arg(step, asText(wrote).join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")),
                                     faults.join(QStringLiteral("; ")))));
        steps[row.pageClass][QStringLiteral("refused-save")] += 1;
        pendingRecords = wrote.size();
    });
}

} // namespace Conformance
