// P5 the user's hands: editors opened and left, one edit, re-entries over
// zeros, typing during job 1, limit pairs and bus numbers.
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "referencetables.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QSet>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

namespace {

// Each pick, tick and typed value of the group changed once by the user's
// keys, one radio of each set; a slider is left as read (one that follows a
// live level takes the device's report). How many were changed.
int editEachValue(QWidget *group, MyDialog *page)
{
    int edits = 0;
    QSet<QObject *> sets;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        auto *radio = qobject_cast<QAbstractButton *>(widget);
        QObject *set = radio && radio->autoExclusive()
                           ? (radio->group() ? static_cast<QObject *>(radio->group()) : radio->parent())
                           : nullptr;
        Edited state;
        if (qobject_cast<QAbstractSlider *>(widget) || (set && sets.contains(set)) || !editOne(widget, state))
            continue;
        if (set)
            sets << set;
        PageFixture::waitIdle(page);
        ++edits;
    }
    return edits;
}

// What a group shows beside a row of a table whose cells are re-entered:
// that row left out (its editors open and close, and a cell re-entered
// shows the code of what its editor showed), the editors over cells too.
QStringList shownBesideRow(QWidget *group, QTableWidget *table, int row)
{
    QStringList out;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        if (overCell(widget))
            continue;
        if (widget != table) {
            showWidget(widget, out);
            continue;
        }
        out << QStringLiteral("rows %1").arg(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c)
                out << (r == row ? QStringLiteral("(re-entered)") : table->item(r, c) ? table->item(r, c)->text() : QString());
        }
    }
    return out;
}

// What a user does to a group without meaning to change a value: every row
// of an in-place table clicked (its editors open and close), Up and Down
// through the rows, every cell of an in-place list double-clicked and left
// with Return, and every field focused and left.
// Returns how many editors it opened (cells clicked, fields focused).
int handle(QWidget *box, MyDialog *page)
{
    int opened = 0;
    QApplication::setActiveWindow(page->window());
    for (MultiListCtrl *table : box->findChildren<MultiListCtrl *>()) {
        if (!table->isVisible() || !table->isEnabled())
            continue;
        opened += table->rowCount();
        const int column = table->columnCount() > 1 ? 1 : 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
                table->scrollToItem(cell);
            PageFixture::clickCell(table, row, column);
            PageFixture::waitIdle(page);
        }
        if (table->rowCount() < 2)
            continue;
        table->setFocus();
        table->setCurrentCell(table->rowCount() - 1, column);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            for (int step = 1; step < table->rowCount(); ++step) {
                QTest::keyClick(table, key);
                PageFixture::waitIdle(page);
            }
        }
    }
    for (EditListCtrl *table : box->findChildren<EditListCtrl *>()) {
        if (!table->isVisible() || !table->isEnabled())
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
                    table->scrollToItem(cell);
                const QRect rect = table->visualRect(table->model()->index(row, column));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                if (auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column))) {
                    QTest::keyClick(editor, Qt::Key_Return);
                    ++opened;
                }
                QTest::qWait(15);
            }
        }
        table->closeEditors();
    }
    for (QWidget *widget : box->findChildren<QWidget *>()) {
        const auto *box = qobject_cast<QAbstractButton *>(widget);
        const bool field = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget) || (box && box->isCheckable())
            || (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget));
        if (!field || !widget->isVisible() || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus
            || qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ++opened;
    }
    page->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    PageFixture::waitIdle(page);
    return opened;
}

// Each row of the group's in-place tables clicked, a text typed into each of
// its line editors and taken back with Escape. How many it typed into.
int typedAndEscaped(QWidget *box, MyDialog *page)
{
    int typed = 0;
    QApplication::setActiveWindow(page->window());
    for (MultiListCtrl *table : box->findChildren<MultiListCtrl *>()) {
        if (!table->isVisible() || !table->isEnabled())
            continue;
        const int column = table->columnCount() > 1 ? 1 : 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            PageFixture::clickCell(table, row, column);
            PageFixture::waitIdle(page);
            for (int c = 0; c < table->columnCount(); ++c) {
                auto *line = qobject_cast<QLineEdit *>(table->cellWidget(row, c));
                if (!line || !line->isVisible() || !line->isEnabled() || line->isReadOnly())
                    continue;
                focusOn(line);
                QTest::keyClicks(line, QStringLiteral("7"));
                QTest::keyClick(line, Qt::Key_Escape);
                PageFixture::waitIdle(page);
                ++typed;
            }
        }
    }
    page->setFocus(Qt::TabFocusReason);
    PageFixture::waitIdle(page);
    return typed;
}

// For a Save that sends only the records changed: each write sent is set
// beside the read's write of its operation and length closest to it. The
// span of the one that differs (0: none does); -1 when a write has no such
// read, or more than one differs.
int changedApart(const QStringList &sent, const QStringList &read)
{
    int span = 0;
    int differing = 0;
    for (const QString &one : sent) {
        int closest = -1;
        for (const QString &other : read) {
            const int apart = bytesApart({one}, {other});
            const int same = one == other ? 0 : -1;
            const int here = same == 0 ? 0 : apart;
            if (here >= 0 && (closest < 0 || here < closest))
                closest = here;
        }
        if (closest < 0)
            return -1;
        if (closest > 0) {
            ++differing;
            span = closest;
        }
    }
    return differing <= 1 ? span : -1;
}

// A field re-entered as shown: its place among its group's widgets, the
// value it showed and what the Save then sent.
struct Reentered
{
    int at = -1;
    QVariant value;
    QStringList sent;
    // A table cell: its row and column; at is then the table's place among
    // its group's tables.
    int row = -1;
    int column = -1;
    // A field: what it is, as it is found again on another page.
    FieldKey key;
    // The other fields its re-entry moved (a box shown past its reach taken
    // back by a touch of the box shown with it), as they showed at its Save.
    QVector<QPair<FieldKey, QVariant>> moved;
    // The cell's row, as shown, held a command type no item of its Type
    // list names: its cells' codes hang on that type, which no other record
    // can be given by hand.
    bool typeNamesNoItem = false;
};

// Whether the row's Type editor (the column headed "Type"; the row opened
// for it where it is not) holds a value no item of its list names.
bool typeNamesNoItem(QTableWidget *table, int row)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(column);
        if (!header || header->text() != QLatin1String("Type"))
            continue;
        if (!table->cellWidget(row, column) && qobject_cast<MultiListCtrl *>(table))
            PageFixture::clickCell(table, row, column);
        const auto *combo = qobject_cast<const QComboBox *>(table->cellWidget(row, column));
        return combo && combo->count() > 0 && combo->currentIndex() < 0;
    }
    return false;
}

// What the user sees of a group's fields: each field that takes input, with
// the value it shows.
using Screen = QVector<QPair<FieldKey, QVariant>>;

Screen screenOf(QWidget *group)
{
    Screen out;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        auto *radio = qobject_cast<QAbstractButton *>(widget);
        if (!reenterable(widget) || (radio && radio->autoExclusive() && !radio->isChecked()))
            continue;
        out << qMakePair(keyOf(group, widget), enteredValue(widget));
    }
    return out;
}

// The screen entered by the user into a group showing another record (twice
// over, as a pair rule may hold a value back until its partner moved). What
// could not be entered; empty: every field shows what the screen showed.
QString enterScreen(QWidget *group, const Screen &screen, MyDialog *page)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &one : screen) {
            QWidget *field = fieldAt(group, one.first);
            if (!field || enteredValue(field) == one.second)
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(field); edit && editable(edit))
                typeInto(edit, one.second.toString());
            else
                enterValue(field, one.second);
            PageFixture::waitIdle(page);
        }
    }
    for (const auto &one : screen) {
        QWidget *field = fieldAt(group, one.first);
        if (!field)
            return QStringLiteral("a %1 is not there").arg(QString::fromLatin1(one.first.kind));
        if (enteredValue(field) != one.second)
            return QStringLiteral("a %1 does not take %2").arg(QString::fromLatin1(one.first.kind), one.second.toString());
    }
    return QString();
}

// A cell's re-entry refused with words: the cell and the value it showed.
struct RefusedCell
{
    QString what;
    QString words;
    Reentered cell;
};

// A re-entry's Save refused with words, and the screen it was refused on.
struct RefusedScreen
{
    QString what;
    QString words;
    Screen screen;
};

// The user re-enters what a table cell shows in its in-place editor: a
// MultiListCtrl cell's editor re-entered as shown; an EditListCtrl cell's
// own text typed over it and Return. The value re-entered goes to value (as
// enterValue takes it). False when the cell opens no editor, or its
// MultiListCtrl line editor cannot hold what it shows (a text cut to the
// field's bytes, a number to its range): then what was typed is cancelled
// with Escape, as the user does, and the cell is left untouched.
bool cellAsShown(QTableWidget *table, int row, int column, MyDialog *page, QVariant *value, bool *picked = nullptr)
{
    QWidget *editor = openCell(table, row, column, page);
    auto *typed = qobject_cast<QLineEdit *>(editor);
    const bool list = qobject_cast<EditListCtrl *>(table) != nullptr;
    if (picked)
        *picked = qobject_cast<QComboBox *>(editor) != nullptr;
    if (editor && !typed) {
        if (!asShown(editor))
            return false;
        *value = enteredValue(editor);
        return true;
    }
    if (!typed || (!list && !editable(typed)))
        return false;
    const QString was = typed->text();
    focusOn(typed);
    PageFixture::typeInto(typed, was);
    if (!list && typed->text() != was) {
        QTest::keyClick(typed, Qt::Key_Escape);
        PageFixture::waitIdle(page);
        return false;
    }
    *value = typed->text();
    if (list)
        QTest::keyClick(typed, Qt::Key_Return);
    else
        QMetaObject::invokeMethod(typed, "editingFinished");
    PageFixture::waitIdle(page);
    return true;
}

// The user enters value into a table cell showing another one (its editor
// opened; an EditListCtrl cell then left with Return). False when the cell
// opens no editor, already shows value or cannot take it (why says which).
bool cellEntered(QTableWidget *table, int row, int column, MyDialog *page, const QVariant &value, QString *why)
{
    QWidget *editor = openCell(table, row, column, page);
    if (!editor) {
        *why = QStringLiteral("over zeros the cell opens no editor");
        return false;
    }
    const bool entered = enterValue(editor, value);
    if (!entered)
        *why = notEntered(editor, value);
    if (qobject_cast<EditListCtrl *>(table))
        QTest::keyClick(editor, Qt::Key_Return);
    PageFixture::waitIdle(page);
    return entered;
}

// Whether the writes sent differ from those of the read in one write only,
// within four bytes that are the IEEE single of the number typed (either
// byte order): one float field re-entered, not a neighbour re-coded.
bool typedFloat(const QStringList &sent, const QStringList &read, const Edited &state)
{
    bool number = false;
    const float typed = state.text.toFloat(&number);
    if (!qobject_cast<QLineEdit *>(state.widget) || !number || bytesApart(sent, read) < 1 || bytesApart(sent, read) > 4)
        return false;
    quint32 bits = 0;
    std::memcpy(&bits, &typed, sizeof bits);
    const uchar high[4] = {uchar(bits >> 24), uchar(bits >> 16), uchar(bits >> 8), uchar(bits)};
    const QVector<QPair<int, int>> places = differingPlaces(sent, read);
    const QStringList write = sent.value(places.first().first).split(QLatin1Char(' '));
    // Each window of four bytes over the run that differs.
    for (int start = places.last().second - 3; start <= places.first().second; ++start) {
        if (start < 1 || start + 4 > write.size())
            continue;
        bool highFirst = true;
        bool lowFirst = true;
        for (int i = 0; i < 4; ++i) {
            const uint byte = write.at(start + i).toUInt(nullptr, 16);
            highFirst = highFirst && byte == high[i];
            lowFirst = lowFirst && byte == high[3 - i];
        }
        if (highFirst || lowFirst)
            return true;
    }
    return false;
}

// The entries over zeros of fields that may show one value together: the
// bytes each changed, and what every re-entered field showed at its Save.
struct SharedValues
{
    struct Told
    {
        int entry = -1;
        QString failure;
        QVector<QVariant> showing;
    };
    QHash<int, QVector<QPair<int, int>>> places;
    QVector<Told> entries;

    void entered(int entry, const QVector<QPair<int, int>> &changed) { places.insert(entry, changed); }
    void told(int entry, const QString &failure, const QVector<QVariant> &showing)
    {
        entries << Told{entry, failure, showing};
    }
    // Each other field whose entry changed a byte of this one's showed at its
    // Save what it showed as read.
    bool fair(const Told &one, const QVector<Reentered> &reentered) const
    {
        const QVector<QPair<int, int>> own = places.value(one.entry);
        for (auto other = places.cbegin(); other != places.cend(); ++other) {
            const bool meets = std::any_of(own.cbegin(), own.cend(), [&](const QPair<int, int> &place) {
                return other.value().contains(place);
            });
            if (other.key() != one.entry && meets
                && one.showing.value(other.key()) != reentered.at(other.key()).value)
                return false;
        }
        return true;
    }
};

// The letters of one text sent: the longest run of the letter in each
// write (its bytes one after another, or each followed by a zero: a
// two-byte text), summed over the writes (a text split over records).
int lettersSent(const QStringList &sent, char letter)
{
    const QString code = QString::asprintf("%02x", uchar(letter));
    int total = 0;
    for (const QString &one : sent) {
        int longest = 0;
        const QStringList bytes = one.split(QLatin1Char(' '));
        for (const int step : {1, 2}) {
            int run = 0;
            for (int at = 1; at < bytes.size(); at += run ? step : 1) {
                const bool zeroAfter = step == 1 || bytes.value(at + 1) == QLatin1String("00");
                run = bytes.at(at).compare(code, Qt::CaseInsensitive) == 0 && zeroAfter ? run + 1 : 0;
                longest = qMax(longest, run);
            }
        }
        total += longest;
    }
    return total;
}

} // namespace

void Runner::userHands_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("pattern");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            if (row.saves.at(i).command)
                continue;
            for (Pattern pattern : patterns)
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)),
                              qPrintable(patternName(pattern)))
                    << row.pageClass << i << int(pattern);
        }
    }
}

void Runner::userHands()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(int, pattern);
    const Row &row = rowNamed(page);
    const Save &pressed = row.saves.at(save);
    caseSave = qMakePair(saveTag(row, save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    QStringList asRead;
    // The edit that reaches the Save's write (skip: the editable widgets
    // passed over first), as the second-save property finds it; -1: none.
    int reaching = -1;
    int reachingAt = -1;
    QStringList readShown;
    QVector<Reentered> reentered;
    QVector<RefusedScreen> refusedOnScreen;
    QVector<RefusedCell> refusedCells;
    // Nothing sent by a Save of changed records is said so; it never
    // succeeds at sending nothing.
    const auto toldNothing = [&pressed](const QStringList &sentNow, const QStringList &saidNow) {
        return !pressed.onlyChanged || !sentNow.isEmpty()
               || (!saidNow.contains(QStringLiteral("Success!")) && saidNow.contains(MyDialog::nothingToSave()));
    };
    {
        // A text typed into each line editor of its tables and taken back
        // with Escape is no edit either.
        OpenPage shown = begin(row, Pattern(pattern), Opening::Read);
        QVERIFY(shown);
        const QStringList held = pressed.onlyChanged ? QStringList() : expected(pressed);
        QWidget *box = groupToEdit(shown.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        if (const int escaped = typedAndEscaped(box, shown.get())) {
            QStringList said;
            const QStringList sent = asText(press(shown.get(), pressed, &said));
            const bool judged = checks(page, QStringLiteral("P5 editors escaped"), pressed.group);
            QVERIFY2((sent == held && toldNothing(sent, said)) || !judged,
                     qPrintable(QStringLiteral("%1, texts typed and taken back with Escape: sent [%2], the read's "
                                               "[%3]; said %4")
                                    .arg(pressed.group, sent.join(", "), held.join(", "), said.join(" | "))));
            steps[page][QStringLiteral("escaped")] += judged ? escaped : 0;
        }
    }
    {
        // Every editor opened and left: the read goes back as it came.
        OpenPage shown = begin(row, Pattern(pattern), Opening::Read);
        QVERIFY(shown);
        // What the device holds once read (a page may write a correction).
        asRead = pressed.onlyChanged ? QStringList() : expected(pressed);
        QWidget *box = groupToEdit(shown.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        readShown = shownIn(box);
        const int opened = handle(box, shown.get());
        // A group with editors of which none could be opened opened nothing:
        // its row picks (before) the mode that enables them.
        QVERIFY2(opened > 0 || editorsIn(box) == 0 || !checks(page, QStringLiteral("P5 editors opened"), pressed.group),
                 qPrintable(QStringLiteral("%1: none of its %2 editors could be opened")
                                .arg(pressed.group).arg(editorsIn(box))));
        steps[page][QStringLiteral("opened")] += opened;
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        QVERIFY2(sent == asRead || !checks(page, QStringLiteral("P5 editors opened"), pressed.group),
                 qPrintable(QStringLiteral("%1, editors opened: sent [%2], the read's [%3]; said %4")
                                                .arg(pressed.group, sent.join(", "), asRead.join(", "),
                                                     said.join(" | "))));
        QVERIFY2(toldNothing(sent, said) || !checks(page, QStringLiteral("P5 editors opened"), pressed.group),
                 qPrintable(QStringLiteral("%1, editors opened: sent nothing and said %2")
                                .arg(pressed.group, said.join(" | "))));
        // Typed as shown: each field re-entered as it shows; the Save sends
        // the code of what it shows, which changes the record in that field
        // only and reads back as shown.
        int typedAsShown = 0;
        QStringList recoded;
        // The cell being re-entered (its table, row and column; the value
        // its re-entry took), and whether its editor is a pick.
        Reentered cellPlace;
        bool cellPicked = false;
        // The record of the last good save of a re-entry (none yet: empty).
        QStringList lastSaved;
        // Of a Save of changed records: the writes of its good saves.
        QStringList changedSaved;
        // One re-entry (act; false: the field takes no input), then the
        // Save: the record changes in that field only, and the group
        // shows what it showed. A cell is told by its table (its editor
        // may be gone once the Save closed it) and its shown texts
        // without the open editors.
        const auto reenterOne = [&](MyDialog *onPage, QWidget *field, int at, const QString &what,
                                    const std::function<bool()> &act, const std::function<QStringList()> &showing,
                                    bool cell) {
            const QString check = cell ? QStringLiteral("P5 cells typed as shown") : QStringLiteral("P5 typed as shown");
            // A cell's row sends its own item of a list.
            const QStringList held = cell ? expected(row, pressed, cellPlace.row) : expected(pressed);
            // After a good save its record is the page's baseline too (it
            // differs from the device's where the device answers a byte
            // fixed, whatever it was sent).
            const QStringList saved = lastSaved;
            const QStringList savedChanges = changedSaved;
            const QStringList before = showing();
            const Screen screenBefore = cell ? Screen() : screenOf(box);
            const QPointer<QWidget> alive(field);
            if (!act())
                return false;
            PageFixture::waitIdle(onPage);
            // A widget that cannot hold the byte read shows its own value
            // once re-entered; the Save may show either.
            const QStringList shownReentered = showing();
            Screen movedAlong;
            if (!cell) {
                const FieldKey own = keyOf(box, field);
                for (const auto &now : screenOf(box)) {
                    const bool same = now.first.kind == own.kind && now.first.nth == own.nth;
                    const auto was = std::find_if(screenBefore.cbegin(), screenBefore.cend(), [&](const auto &one) {
                        return one.first.kind == now.first.kind && one.first.nth == now.first.nth;
                    });
                    if (!same && was != screenBefore.cend() && was->second != now.second)
                        movedAlong << now;
                }
            }
            const QStringList one = asText(press(onPage, pressed, &said));
            // A page that builds its editors anew after a save leaves the
            // re-entered one behind: what it held is no more to be asked.
            if (!alive) {
                notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                            QStringLiteral("the Save built the re-entered editor anew"));
                return false;
            }
            // A cell's value re-entered, picked again or typed as it shows,
            // is the user's touch: a Save saying there is nothing to send
            // dropped it (the dialogs that save their own way keep a flag of
            // their own, which such a pick must raise).
            // (An empty text typed back takes no keystroke: nothing to send.)
            if (cell && one.isEmpty() && said.contains(MyDialog::nothingToSave())
                && !cellPlace.value.toString().isEmpty() && checks(page, check, pressed.group)) {
                QTest::qVerify(false, "a re-entry is a change",
                               qPrintable(QStringLiteral("%1, typed as shown (%2): the Save sent nothing and said %3")
                                              .arg(pressed.group, what, said.join(" | "))),
                               __FILE__, __LINE__);
                return false;
            }
            // Refused with a word: right only where the values on the
            // screen break the rule it names. The fields as they show are
            // entered over the zeros record once the re-entries are done
            // (refusedOnScreen); a cell's re-entry is told by its words only.
            if (one.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"))) {
                const QString words = said.join(QStringLiteral(" | "));
                if (pattern == int(Pattern::Zeros))
                    notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                QStringLiteral("over zeros the re-entry's Save is refused: \"%1\"").arg(words));
                else if (cell)
                    refusedCells << RefusedCell{what, words, cellPlace};
                else
                    refusedOnScreen << RefusedScreen{what, words, screenOf(box)};
                return false;
            }
            // A Save of changed records that sends nothing for a re-entry
            // drops what the user entered: a value picked back goes out as
            // held. Only a field that takes no keystroke to show what it
            // shows (an empty text typed back) has nothing to send.
            if (pressed.onlyChanged && one.isEmpty()) {
                auto *typed = qobject_cast<QLineEdit *>(field);
                const bool nothingTyped = typed && typed->text().isEmpty();
                const bool emptyCell = cell && cellPlace.value.toString().isEmpty()
                                       && cellPlace.value.type() == QVariant::String;
                if (nothingTyped || emptyCell) {
                    notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                QStringLiteral("an empty text typed back takes no keystroke"));
                    return false;
                }
                // A room is the project's, not the device's: its Save writes
                // the project rows, which the project-row steps compare.
                auto *grid = cell ? qobject_cast<QTableWidget *>(field) : nullptr;
                const QTableWidgetItem *header = grid ? grid->horizontalHeaderItem(cellPlace.column) : nullptr;
                if (header && header->text().contains(QStringLiteral("Room"), Qt::CaseInsensitive)) {
                    notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                QStringLiteral("a room cell holds no byte of the device's records"));
                    return false;
                }
                if (!checks(page, check, pressed.group))
                    return false;
                // A widget whose own change sends nothing either is no value
                // of the Save's records (a box that copies an edit to other
                // rows): its re-entry has nothing to send.
                Edited once;
                if (!cell && editOne(field, once)) {
                    PageFixture::waitIdle(onPage);
                    QStringList saidOnce;
                    const QStringList changed = asText(press(onPage, pressed, &saidOnce));
                    editBack(once);
                    PageFixture::waitIdle(onPage);
                    // That Save may have written the project (a room picked):
                    // picked back, it is saved back, as the user would.
                    press(onPage, pressed, &saidOnce);
                    if (changed.isEmpty()) {
                        notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                    QStringLiteral("a %1 whose own change sends nothing either: no value of the "
                                                   "Save's records")
                                        .arg(what));
                        return false;
                    }
                }
                QTest::qVerify(false, "a re-entry reaches the Save",
                               qPrintable(QStringLiteral("%1, typed as shown (%2): the Save of changed records sent "
                                                         "nothing for the re-entered field; said %3")
                                              .arg(pressed.group, what, said.join(" | "))),
                               __FILE__, __LINE__);
                return false;
            }
            if (!pressed.onlyChanged && !one.isEmpty() && said.contains(QStringLiteral("Success!")))
                lastSaved = one;
            if (pressed.onlyChanged && !one.isEmpty() && said.contains(QStringLiteral("Success!")))
                changedSaved << one;
            if (pattern != int(Pattern::Zeros)) {
                reentered << (cell ? Reentered{cellPlace.at, cellPlace.value, one, cellPlace.row, cellPlace.column, {},
                                               {}, cellPlace.typeNamesNoItem}
                                   : Reentered{at, enteredValue(field), one, -1, -1, keyOf(box, field), movedAlong});
            }
            if (one != held) {
                QStringList there;
                if (!cell)
                    showWidget(field, there);
                recoded << QStringLiteral("%1 [%2] sent [%3]")
                               .arg(what, there.join(QStringLiteral(", ")), one.join(QStringLiteral(", ")));
            }
            Edited state;
            state.widget = field;
            if (auto *typed = qobject_cast<QLineEdit *>(field))
                state.text = typed->text();
            // A Save of changed records may rewrite records beside the
            // field's (a count of those it sends): each write is held to the
            // record it rewrites, and only the field's bytes may differ (its
            // own check, held out apart). A checksum the device computes
            // moves with any field; a cell showing a text that is no number
            // spans a text's bytes, its padding too.
            const QString fieldCheck =
                pressed.onlyChanged ? QStringLiteral("P5 changed records typed as shown") : check;
            const QStringList base = pressed.onlyChanged ? pairedHeld(one, held) : held;
            const int cellText = cell && wordsNoNumber(cellPlace.value) ? 64 : 0;
            const auto within = [&](const QStringList &other) {
                QStringList sentBytes = carriedOnce(pressed, one);
                QStringList otherBytes = carriedOnce(pressed, other);
                if (sentBytes.size() == otherBytes.size()) {
                    for (int i = 0; i < sentBytes.size(); ++i) {
                        QStringList x = sentBytes.at(i).split(QLatin1Char(' '));
                        QStringList y = otherBytes.at(i).split(QLatin1Char(' '));
                        for (int at = 1; at < x.size() && at < y.size(); ++at) {
                            if (computedByte(row, pressed, one.at(i), at))
                                x[at] = y[at] = QStringLiteral("..");
                        }
                        sentBytes[i] = x.join(QLatin1Char(' '));
                        otherBytes[i] = y.join(QLatin1Char(' '));
                    }
                }
                // A text stored over several writes is one field.
                return withinOneField(textsJoined(pressed, sentBytes), textsJoined(pressed, otherBytes),
                                      qMax(cellText, fieldWidth(state, asFields(pressed, one), asFields(pressed, other))));
            };
            // (A write of changed records is also held to the last one its
            // record's Save sent, the page's baseline then.)
            const bool inField = within(base) || (!saved.isEmpty() && within(saved))
                                 || (!savedChanges.isEmpty() && within(pairedHeld(one, held + savedChanges)))
                                 || typedFloat(one, base, state) || !checks(page, fieldCheck, pressed.group);
            // A pick (an item picked away and back) may rebuild the cells
            // beside it: those the user did not touch go out as read, in
            // a Save of changed records too.
            const bool pick = cell ? cellPicked : qobject_cast<QComboBox *>(field) != nullptr;
            if (pick && pressed.onlyChanged) {
                int apart = changedApart(one, held);
                // A checksum the device computes moves with any value: the
                // bytes that differ apart from it, where the writes pair up.
                if (one.size() == held.size()) {
                    QVector<QPair<int, int>> places = differingPlaces(one, held);
                    places.erase(std::remove_if(places.begin(), places.end(),
                                                [&](const QPair<int, int> &place) {
                                                    return computedByte(row, pressed, one.at(place.first), place.second);
                                                }),
                                 places.end());
                    if (places.isEmpty())
                        apart = 0;
                    else if (places.first().first == places.last().first)
                        apart = places.last().second - places.first().second + 1;
                }
                const bool kept = (apart >= 0 && apart <= 2) || !checks(page, check, pressed.group);
                if (!QTest::qVerify(kept, "a pick keeps the cells beside it",
                                    qPrintable(QStringLiteral("%1, typed as shown (%2): picked back, it sent [%3]; "
                                                              "the read's [%4]: what the user did not touch is not "
                                                              "the read's bytes; said %5")
                                                   .arg(pressed.group, what, one.join(", "), held.join(", "),
                                                        said.join(" | "))),
                                    __FILE__, __LINE__))
                    return false;
                steps[page][QStringLiteral("picks-kept")] += 1;
            }
            if (!QTest::qVerify(inField, "within one field",
                                qPrintable(QStringLiteral("%1, typed as shown (%2): sent [%3], held [%4]; said %5")
                                               .arg(pressed.group, what, one.join(", "), held.join(", "),
                                                    said.join(" | "))),
                                __FILE__, __LINE__))
                return false;
            // (A Save of changed records' bytes outside the field, told here.)
            if (pressed.onlyChanged && checks(page, fieldCheck, pressed.group))
                steps[page][QStringLiteral("changed-in-field")] += 1;
            const QStringList after = showing();
            QStringList moved;
            for (int i = 0; i < qMax(after.size(), before.size()); ++i) {
                if (after.value(i) != before.value(i) && after.value(i) != shownReentered.value(i))
                    moved << before.value(i) + QStringLiteral(" -> ") + after.value(i);
            }
            const bool stays = !said.contains(QStringLiteral("Success!")) || moved.isEmpty()
                               || !checks(page, check, pressed.group);
            QTest::qVerify(stays, "the group shows what it showed",
                           qPrintable(QStringLiteral("%1, typed as shown (%2): the group shows another value: "
                                                     "%3; sent [%4]")
                                          .arg(pressed.group, what, moved.join(", "), one.join(", "))),
                           __FILE__, __LINE__);
            return true;
        };
        {
            // Guarded: a Save may build the group's editors anew.
            const auto fieldsOf = [](QWidget *group) {
                QList<QPointer<QWidget>> out;
                for (QWidget *one : group->findChildren<QWidget *>())
                    out << one;
                return out;
            };
            QList<QPointer<QWidget>> widgets = fieldsOf(box);
            const QString fieldsStep = QStringLiteral("P5 typed as shown of ") + pressed.group;
            for (int place = 0; place < widgets.size(); ++place) {
                QWidget *field = widgets.at(place);
                if (!field)
                    continue;
                const QString what = QString::fromLatin1(field->metaObject()->className());
                if (qobject_cast<QCheckBox *>(field) && !pressed.boxSetsField.isEmpty()) {
                    notCompared(page, fieldsStep, pressed.boxSetsField);
                    continue;
                }
                bool tookNoEntry = false;
                QString why;
                const QStringList beforeEntry = shownIn(box);
                if (reenterOne(shown.get(), field, place, what,
                               [field, &tookNoEntry, &why] {
                                   const bool could = reenterable(field);
                                   tookNoEntry = could && !asShown(field, &why);
                                   return could && !tookNoEntry;
                               },
                               [&] { return shownIn(box); }, false))
                    ++typedAsShown;
                if (QTest::currentTestFailed())
                    return;
                if (!widgets.at(place))
                    continue;
                // A radio not ticked shows no value of its own, nor a combo
                // showing no item; any other field takes back what it shows.
                auto *radio = qobject_cast<QAbstractButton *>(field);
                auto *combo = qobject_cast<QComboBox *>(field);
                if (tookNoEntry && !(radio && radio->autoExclusive() && !radio->isChecked())
                    && !(combo && combo->currentIndex() < 0))
                    notCompared(page, fieldsStep, why);
                // A field that took no entry but was left showing another
                // value (a text its field refuses typed back) is touched: the
                // user leaves the page unsaved and opens it again, so the next
                // field's Save carries no more than that field.
                if (tookNoEntry && shownIn(box) != beforeEntry) {
                    shown = open(row);
                    QVERIFY(readAll(shown.get(), row));
                    box = groupToEdit(shown.get(), pressed);
                    QVERIFY2(box, qPrintable(pressed.group));
                    widgets = fieldsOf(box);
                }
            }
            // A group none of whose fields was re-entered says why.
            if (typedAsShown == 0 && !uncompared.value(page).contains(fieldsStep)
                && !held.value(page).contains(fieldsStep))
                notCompared(page, fieldsStep,
                            QStringLiteral("no field of the group takes back what it shows (none takes input: its "
                                           "values stand in lists, tables or buttons)"));
            // What was sent reads back as it was shown.
            if (typedAsShown > 0) {
                const QStringList reenteredShown = shownIn(box);
                QVERIFY(readAll(shown.get(), row));
                if (QWidget *again = groupOfSave(shown.get(), pressed))
                    box = again;
                const QStringList readBack = shownIn(box);
                QStringList differ;
                for (int i = 0; i < qMax(readBack.size(), readShown.size()); ++i) {
                    if (readBack.value(i) != readShown.value(i) && readBack.value(i) != reenteredShown.value(i))
                        differ << readShown.value(i) + QStringLiteral(" -> ") + readBack.value(i);
                }
                QVERIFY2(differ.isEmpty() || !checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                         qPrintable(pressed.group + QStringLiteral(", typed as shown: what was sent reads back "
                                                                   "as another value: ")
                                    + differ.join(", ") + QStringLiteral("; re-coded: ") + recoded.join("; ")));
                if (!pressed.onlyChanged)
                    asRead = expected(pressed);
            }
        }
        // Counted where the code of what it shows is told (over zeros), below.
        steps[page][QStringLiteral("typed-as-shown")] += 0;
        const QStringList heldRecords = expected(pressed);
        // One field edited beside them: only its bytes go out changed.
        bool tried = false;
        QStringList triedOn;
        for (int skip = 0; skip < 6 && reaching < 0; ++skip) {
            Edited state;
            markTicked(box);
            int at = -1;
            if (pressed.edit)
                pressed.edit(box, false);
            else if (!editFirst(box, state, skip, &at))
                break;
            const QStringList one = asText(press(shown.get(), pressed, &said));
            // Refused with a word (the pattern left another value of the
            // record invalid): the edit is not dropped unsaid.
            tried = tried || !(one.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!")));
            QStringList there;
            if (state.widget)
                showWidget(state.widget, there);
            triedOn << QStringLiteral("%1 [%2] sent [%3] said [%4]")
                           .arg(state.widget ? QString::fromLatin1(state.widget->metaObject()->className())
                                             : QStringLiteral("the row's edit"),
                                there.join(QStringLiteral(", ")), one.join(QStringLiteral(", ")),
                                said.join(QStringLiteral(" | ")));
            if (!one.isEmpty() && one != asRead) {
                reaching = skip;
                reachingAt = at;
                // A record changes in that field only: outside its bytes
                // (a number, choice or tick: two; a text: its width) it is
                // the read's byte for byte. (A Save of changed records: each
                // write beside the read's record it writes.)
                const QStringList held = pressed.onlyChanged ? heldRecords : asRead;
                const int width = fieldWidth(state, asFields(pressed, one), asFields(pressed, held));
                const int apart = pressed.onlyChanged ? changedApart(one, held)
                                                      : bytesApart(asFields(pressed, one), asFields(pressed, held));
                QVERIFY2((apart >= (pressed.onlyChanged ? 0 : 1) && apart <= width)
                             || !checks(page, QStringLiteral("P5 one edit"), pressed.group),
                         qPrintable(QStringLiteral("%1, one edit: sent [%2], the read's [%3]; said %4")
                                        .arg(pressed.group, one.join(", "), held.join(", "), said.join(" | "))));
            }
            if (pressed.edit)
                break;
            editBack(state);
            if (reaching >= 0)
                break;
        }
        // No edit made, or each refused with a word: nothing to compare.
        if (reaching < 0 && !tried)
            notCompared(page, QStringLiteral("P5 one edit of ") + pressed.group,
                        triedOn.isEmpty() ? QStringLiteral("no field of the group takes an edit")
                                          : QStringLiteral("each edit's Save is refused with a word"));
        // An edit that reaches no write: the Save drops what the user did.
        QVERIFY2(reaching >= 0 || !tried || !checks(page, QStringLiteral("P5 one edit"), pressed.group),
                 qPrintable(pressed.group + QStringLiteral(", one edit: no edit reached the write: ")
                            + triedOn.join(QStringLiteral("; "))));
        // (Taken before another page replaces the one they are on.)
        const QList<QTableWidget *> tables = box->findChildren<QTableWidget *>();
        // A text typed past its bytes stops within them at a whole character,
        // so what the field shows is what its Save sends: as many plain
        // letters as the field takes tell its bytes, and then as many
        // two-byte letters take at most those bytes. (Fields taking a number,
        // a mask or hidden text are left out, and one taking 40 letters
        // tells nothing.)
        if (checks(page, QStringLiteral("P5 typed past its bytes"), pressed.group)) {
            const auto textField = [](QLineEdit *edit) {
                bool number = false;
                edit->text().toDouble(&number);
                return editable(edit) && !number && !edit->validator() && edit->inputMask().isEmpty()
                       && edit->echoMode() == QLineEdit::Normal;
            };
            const QList<QLineEdit *> edits = box->findChildren<QLineEdit *>();
            if (std::any_of(edits.cbegin(), edits.cend(), textField)) {
                OpenPage probe = begin(row, Pattern(pattern), Opening::Read);
                QVERIFY(probe);
                QWidget *group = groupToEdit(probe.get(), pressed);
                QVERIFY2(group, qPrintable(pressed.group));
                int fields = 0;
                for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
                    if (!textField(edit))
                        continue;
                    typeInto(edit, QString(40, QLatin1Char('a')));
                    const int bytes = int(edit->text().toUtf8().size());
                    if (bytes == 0 || bytes >= 40) {
                        notCompared(page, QStringLiteral("P5 typed past its bytes of ") + pressed.group,
                                    bytes ? QStringLiteral("a text field takes 40 letters")
                                          : QStringLiteral("a text field takes no letters"));
                        continue;
                    }
                    // What the field then shows goes out whole: its letters
                    // fill its bytes in the Save's write.
                    if (pattern == int(Pattern::Odd)) {
                        QStringList said;
                        const QStringList sent = asText(press(probe.get(), pressed, &said));
                        const int sentLetters = lettersSent(sent, 'a');
                        if (sent.isEmpty() || sentLetters == 0) {
                            notCompared(page, QStringLiteral("P5 typed past its bytes of ") + pressed.group,
                                        sent.isEmpty() ? QStringLiteral("the Save after the typing sends nothing")
                                                       : QStringLiteral("the Save carries none of the field's letters "
                                                                        "(another Save's field)"));
                        } else {
                            QVERIFY2(sentLetters >= bytes || !checks(page, QStringLiteral("P5 typed past its bytes"),
                                                                     pressed.group),
                                     qPrintable(QStringLiteral("%1, typed past its bytes: a field showing %2 letters "
                                                               "sends %3 of them: %4")
                                                    .arg(pressed.group)
                                                    .arg(bytes)
                                                    .arg(sentLetters)
                                                    .arg(sent.join(QStringLiteral(" | ")).left(300))));
                            steps[page][QStringLiteral("past-bytes-sent")] += 1;
                        }
                    }
                    typeInto(edit, QString(40, QChar(0xE9)));
                    const QString typed = edit->text();
                    QVERIFY2(typed.toUtf8().size() <= bytes,
                             qPrintable(QStringLiteral("%1, typed past its bytes: a field of %2 letters shows %3 "
                                                       "two-byte letters (%4 bytes)")
                                            .arg(pressed.group)
                                            .arg(bytes)
                                            .arg(typed.size())
                                            .arg(typed.toUtf8().size())));
                    ++fields;
                }
                if (fields > 0)
                    steps[page][QStringLiteral("past-bytes")] += fields;
            }
        }
        // Each in-place cell of the first and the last row of the group's
        // tables, on a page of its own (an editor left open holds what the
        // user entered): opened by the user's hands and re-entered as shown;
        // what was sent reads back as it was shown, and a Save of changed
        // records pressed again untouched sends nothing more.
        if (std::any_of(tables.cbegin(), tables.cend(), inPlace)
            && checks(page, QStringLiteral("P5 cells typed as shown"), pressed.group)) {
            shown.reset();
            OpenPage cells = begin(row, Pattern(pattern), Opening::Read);
            QVERIFY(cells);
            lastSaved.clear();
            changedSaved.clear();
            QWidget *group = groupToEdit(cells.get(), pressed);
            QVERIFY2(group, qPrintable(pressed.group));
            // (Read without the editors over cells, which come and go.)
            const QStringList cellsShown = shownBesideRow(group, nullptr, -1);
            // What the group shows once the last re-entry is saved: the Save
            // closed the row's editors, which a later cell's click may open
            // again over the cells they cover (an editor opening on its own
            // bound shows the value the re-entry then sent).
            QStringList savedShown;
            int cellsAsShown = 0;
            // A warning a cell's editor raises (a value out of its range) is
            // closed as the user closes it.
            QTimer warnings;
            closeWarnings(warnings);
            const QList<QTableWidget *> groupTables = group->findChildren<QTableWidget *>();
            for (QTableWidget *table : groupTables) {
                if (!inPlace(table))
                    continue;
                const int last = table->rowCount() - 1;
                for (const int row : last > 0 ? QVector<int>{0, last} : QVector<int>{0}) {
                    // A row whose click opens no editor (a list that picks
                    // what another group reads) has no cell to re-enter.
                    if (qobject_cast<MultiListCtrl *>(table)) {
                        PageFixture::clickCell(table, row, table->columnCount() > 1 ? 1 : 0);
                        PageFixture::waitIdle(cells.get());
                        bool opens = false;
                        for (int column = 0; column < table->columnCount(); ++column)
                            opens = opens || table->cellWidget(row, column);
                        if (!opens)
                            continue;
                    }
                    for (int column = 0; column < table->columnCount(); ++column) {
                        const QString what = QStringLiteral("%1 cell %2,%3 \"%4\"")
                                                 .arg(QString::fromLatin1(table->metaObject()->className()))
                                                 .arg(row)
                                                 .arg(column)
                                                 .arg(table->item(row, column) ? table->item(row, column)->text() : QString());
                        cellPlace = Reentered{int(groupTables.indexOf(table)), QVariant(), {}, row, column};
                        cellPlace.typeNamesNoItem = typeNamesNoItem(table, row);
                        if (reenterOne(
                                cells.get(), table, -1, what,
                                [&] {
                                    return cellAsShown(table, row, column, cells.get(), &cellPlace.value, &cellPicked);
                                },
                                [&] { return shownBesideRow(group, table, row); }, true)) {
                            ++cellsAsShown;
                            savedShown = shownBesideRow(group, nullptr, -1);
                        }
                        if (QTest::currentTestFailed())
                            return;
                    }
                }
            }
            steps[page][QStringLiteral("typed-as-shown")] += 0;
            const QString check = QStringLiteral("P5 cells typed as shown");
            if (cellsAsShown == 0)
                notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                            QStringLiteral("no cell of the first and last rows takes back what it shows"));
            if (cellsAsShown > 0 && pressed.onlyChanged) {
                const QStringList again = asText(press(cells.get(), pressed, &said));
                QVERIFY2(again.isEmpty() || !checks(page, check, pressed.group),
                         qPrintable(QStringLiteral("%1, cells typed as shown: the Save pressed again untouched sent "
                                                   "[%2]; said %3")
                                        .arg(pressed.group, again.join(", "), said.join(" | "))));
            } else if (cellsAsShown > 0) {
                const QStringList reenteredShown = shownBesideRow(group, nullptr, -1);
                QVERIFY(readAll(cells.get(), row));
                if (QWidget *again = groupOfSave(cells.get(), pressed))
                    group = again;
                const QStringList readBack = shownBesideRow(group, nullptr, -1);
                QStringList differ;
                for (int i = 0; i < qMax(readBack.size(), cellsShown.size()); ++i) {
                    if (readBack.value(i) != cellsShown.value(i) && readBack.value(i) != reenteredShown.value(i)
                        && readBack.value(i) != savedShown.value(i))
                        differ << cellsShown.value(i) + QStringLiteral(" -> ") + readBack.value(i);
                }
                QVERIFY2(differ.isEmpty() || !checks(page, check, pressed.group),
                         qPrintable(pressed.group + QStringLiteral(", cells typed as shown: what was sent reads back "
                                                                   "as another value: ")
                                    + differ.join(", ") + QStringLiteral("; re-coded: ") + recoded.join("; ")));
            }
        }
    }
    // The item a cell's list already shows picked again, no index moving, in
    // a dialog of the table frame (those that save their own way keep a
    // changed flag of their own, which the pick must raise): the user's
    // choice, which the Save sends, never "The data has not been changed!".
    if (pattern == int(Pattern::Odd) && checks(page, QStringLiteral("P5 cells picked again"), pressed.group)) {
        const auto ofTheFrame = [](QObject *dialog) {
            if (dialog->inherits("TableDialogFrame"))
                return true;
            const QList<QObject *> inside = dialog->findChildren<QObject *>();
            return std::any_of(inside.cbegin(), inside.cend(),
                               [](QObject *one) { return one->inherits("TableDialogFrame"); });
        };
        int repicked = 0;
        // The cells of the first row whose editor is a list, found once.
        QVector<QPair<int, int>> lists;
        {
            OpenPage probe = begin(row, Pattern::Odd, Opening::Read);
            QVERIFY(probe);
            QWidget *group = ofTheFrame(probe.get()) ? groupToEdit(probe.get(), pressed) : nullptr;
            const QList<QTableWidget *> groupTables =
                group ? group->findChildren<QTableWidget *>() : QList<QTableWidget *>();
            for (int at = 0; at < groupTables.size(); ++at) {
                QTableWidget *table = groupTables.at(at);
                if (!qobject_cast<MultiListCtrl *>(table) || !inPlace(table))
                    continue;
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (qobject_cast<QComboBox *>(openCell(table, 0, column, probe.get())))
                        lists << qMakePair(at, column);
                }
            }
        }
        for (const auto &place : qAsConst(lists)) {
            OpenPage again = begin(row, Pattern::Odd, Opening::Read);
            QVERIFY(again);
            QWidget *group = groupToEdit(again.get(), pressed);
            QTableWidget *table = group ? group->findChildren<QTableWidget *>().value(place.first) : nullptr;
            auto *combo = table ? qobject_cast<QComboBox *>(openCell(table, 0, place.second, again.get())) : nullptr;
            if (!combo || combo->currentIndex() < 0)
                continue;
            const QString item = combo->currentText();
            const int index = combo->currentIndex();
            PageFixture::pick(combo, index);
            PageFixture::waitIdle(again.get());
            QStringList said;
            const QStringList sent = asText(press(again.get(), pressed, &said));
            ++repicked;
            QVERIFY2(!said.contains(MyDialog::nothingToSave()) && (!sent.isEmpty() || !said.contains("Success!")),
                     qPrintable(QStringLiteral("%1, row 1 column %2: \"%3\" picked again, the item it showed; the "
                                               "Save sent [%4] and said %5")
                                    .arg(pressed.group)
                                    .arg(place.second)
                                    .arg(item, sent.join(", "), said.join(" | "))));
        }
        if (!lists.isEmpty())
            steps[page][QStringLiteral("picked-again")] += repicked;
    }
    // A re-entry's Save refused with words is right only where the values on
    // the screen break the rule the words name: the screen entered over the
    // zeros record is refused with the same words there.
    for (const RefusedScreen &one : qAsConst(refusedOnScreen)) {
        const QString step = QStringLiteral("P5 typed as shown of ") + pressed.group;
        OpenPage zeros = begin(row, Pattern::Zeros, Opening::Read);
        QVERIFY(zeros);
        QWidget *box = groupToEdit(zeros.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        const QString notMade = enterScreen(box, one.screen, zeros.get());
        if (!notMade.isEmpty()) {
            notCompared(page, step, QStringLiteral("a re-entry refused, its screen over zeros: ") + notMade);
            continue;
        }
        QStringList said;
        const QStringList sent = asText(press(zeros.get(), pressed, &said));
        const bool refused = sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
        const QString words = refused ? said.join(QStringLiteral(" | ")) : QString();
        if (words == one.words) {
            steps[page][QStringLiteral("refusals-told")] += 1;
            continue;
        }
        if (sent.isEmpty()) {
            notCompared(page, step,
                        words.isEmpty() ? QStringLiteral("a re-entry refused, its screen over zeros sends nothing")
                                        : QStringLiteral("a re-entry refused, its screen over zeros is refused "
                                                         "otherwise: \"%1\"")
                                              .arg(words));
            continue;
        }
        QVERIFY2(!checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                 qPrintable(QStringLiteral("%1, typed as shown (%2): the Save is refused \"%3\", but the values the "
                                           "screen shows, entered over zeros, are sent [%4]")
                                .arg(pressed.group, one.what, one.words, sent.join(", "))));
    }
    // A cell's re-entry refused likewise: its rule may stand on values the
    // group does not show (the other limit, on the opener). So the cell is
    // first saved at another value, and then entered as it showed: a value
    // the screen's rule takes is sent now, where the held bytes refused it.
    for (const RefusedCell &one : qAsConst(refusedCells)) {
        const QString step = QStringLiteral("P5 cells typed as shown of ") + pressed.group;
        OpenPage again = begin(row, Pattern(pattern), Opening::Read);
        QVERIFY(again);
        QWidget *group = groupToEdit(again.get(), pressed);
        QVERIFY2(group, qPrintable(pressed.group));
        QTimer warnings;
        closeWarnings(warnings);
        auto *table = group->findChildren<QTableWidget *>().value(one.cell.at);
        QWidget *editor = table && one.cell.row < table->rowCount()
                              ? openCell(table, one.cell.row, one.cell.column, again.get())
                              : nullptr;
        Edited state;
        if (!editor || !editOne(editor, state)) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused: the cell takes no other value"));
            continue;
        }
        if (qobject_cast<QLineEdit *>(editor))
            QMetaObject::invokeMethod(editor, "editingFinished");
        if (qobject_cast<EditListCtrl *>(table))
            QTest::keyClick(editor, Qt::Key_Return);
        PageFixture::waitIdle(again.get());
        QStringList said;
        const QStringList other = asText(press(again.get(), pressed, &said));
        if (other.isEmpty() || !said.contains(QStringLiteral("Success!"))) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused: another value's Save is not a good one"));
            continue;
        }
        QString why;
        if (!cellEntered(table, one.cell.row, one.cell.column, again.get(), one.cell.value, &why)) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused, then: ") + why);
            continue;
        }
        const QStringList back = asText(press(again.get(), pressed, &said));
        const bool refused = back.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
        if (refused && said.join(QStringLiteral(" | ")) == one.words) {
            steps[page][QStringLiteral("refusals-told")] += 1;
            continue;
        }
        if (back.isEmpty()) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused, entered after another value's save "
                                                   "it sends nothing: \"%1\"")
                                        .arg(said.join(QStringLiteral(" | "))));
            continue;
        }
        QVERIFY2(!checks(page, QStringLiteral("P5 cells typed as shown"), pressed.group),
                 qPrintable(QStringLiteral("%1, typed as shown (%2 showing %3): re-entered, the Save is refused "
                                           "\"%4\"; the same value entered after another value's save is sent [%5]")
                                .arg(pressed.group, one.what, one.cell.value.toString(), one.words, back.join(", "))));
    }
    // A status report the device sends between the user's edits and the
    // Save, bringing what the device holds, changes none of them: the Save
    // sends what the same edits send on a page that had no report.
    if (row.report.operation && pattern == int(Pattern::Odd) && !pressed.command) {
        QStringList unreported;
        for (const bool reported : {false, true}) {
            OpenPage edited = begin(row, Pattern::Odd, Opening::Read);
            QVERIFY(edited);
            QWidget *box = groupToEdit(edited.get(), pressed);
            QVERIFY2(box, qPrintable(pressed.group));
            QVERIFY2(editEachValue(box, edited.get()) > 0,
                     qPrintable(pressed.group + QStringLiteral(": nothing to edit before the report")));
            if (reported) {
                QSignalSpy arrived(&busSocket, &BroadcastSocket::dataIsComming);
                device->sendReport();
                QTRY_VERIFY(!arrived.isEmpty());
                PageFixture::waitIdle(edited.get());
            }
            QStringList said;
            const QStringList sent = asText(press(edited.get(), pressed, &said));
            if (!reported) {
                QVERIFY2(!sent.isEmpty(), qPrintable(pressed.group + QStringLiteral(": the edits sent nothing; said ")
                                                     + said.join(" | ")));
                unreported = sent;
                continue;
            }
            steps[page][QStringLiteral("reported")] += 1;
            QVERIFY2(sent == unreported || !checks(page, QStringLiteral("P5 report kept"), pressed.group),
                     qPrintable(QStringLiteral("%1, edited, then a report: sent [%2], without the report [%3]; said %4")
                                    .arg(pressed.group, sent.join(", "), unreported.join(", "), said.join(" | "))));
        }
    }
    // The code of a value shown does not hang on the record it was read
    // from: the same value entered over the zeros record sends, in the
    // bytes it changes there, what it sent when re-entered as shown (a Save
    // of changed records: in each write, beside the record it rewrites).
    // The group's fields on one page, its cells on another. An entry that
    // tells nothing there (the field shows the value already, or its entry
    // changes no byte: the value is the zeros' own code) is tried over FF,
    // then over odd (not over the record it was shown from).
    // over: the record entered over; only: the entries judged (none: all;
    // the others are entered too, as a value shared with them hangs on what
    // they show). The entries judged that told nothing there go to
    // toldNothing, with why.
    const auto overRecord = [&](bool cells, Pattern over, const QSet<int> &only, QHash<int, QString> *toldNothing) {
        const QString overName = over == Pattern::Zeros ? QStringLiteral("zeros") : patternName(over);
        // The reasons name the record entered over.
        const auto there = [over, &overName](QString reason) {
            if (over != Pattern::Zeros && !reason.contains(QStringLiteral("over zeros")))
                return QStringLiteral("over %1: %2").arg(overName, reason);
            return reason.replace(QStringLiteral("over zeros"), QStringLiteral("over ") + overName);
        };
        OpenPage shown = begin(row, over, Opening::Read);
        QVERIFY(shown);
        QWidget *box = groupToEdit(shown.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        QTimer warnings;
        connect(&warnings, &QTimer::timeout, &warnings, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        if (cells)
            warnings.start(20);
        const QList<QTableWidget *> tables = box->findChildren<QTableWidget *>();
        const QString check = cells ? QStringLiteral("P5 cells typed as shown") : QStringLiteral("P5 typed as shown");
        const QString step = check + QStringLiteral(" of ") + pressed.group;
        const auto refusal = [](const QStringList &sent, const QStringList &said) {
            return sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
        };
        // The zeros record saved untouched first: a refusal it brings (a
        // record no Save takes) tells nothing of an entry; so does one an
        // earlier entry on this page brought.
        QStringList saidUntouched;
        const QStringList untouched = asText(press(shown.get(), pressed, &saidUntouched));
        bool refusedOnPage = refusal(untouched, saidUntouched);
        // A value shown by several fields (an hour and a minute in one word
        // of minutes): the code of one hangs on what the others show. So a
        // field's entry is told once all entries are made, and only when
        // each field whose entry met its bytes showed at its Save what it
        // showed as read.
        SharedValues shared;
        for (int entry = 0; entry < reentered.size(); ++entry) {
            const Reentered &one = reentered.at(entry);
            if ((one.row >= 0) != cells)
                continue;
            const bool judged = only.isEmpty() || only.contains(entry);
            if (cells && one.typeNamesNoItem) {
                if (judged)
                    notCompared(page, step,
                                there(QStringLiteral("as shown the row's type names no item of its list: over zeros "
                                                     "its cells mean what another type gives them")));
                continue;
            }
            const QStringList held = expected(pressed);
            QWidget *field = cells ? tables.value(one.at) : fieldAt(box, one.key);
            auto *table = qobject_cast<QTableWidget *>(field);
            QString why = QStringLiteral("over zeros the table has no such row");
            const bool entered = cells ? table && inPlace(table) && one.row < table->rowCount()
                                             && cellEntered(table, one.row, one.column, shown.get(), one.value, &why)
                                       : field && enterValue(field, one.value);
            if (!entered) {
                const QString reason = cells ? why : notEntered(field, one.value);
                if (judged && reason == QStringLiteral("over zeros the field already shows the value"))
                    toldNothing->insert(entry, QStringLiteral("the field already shows the value"));
                else if (judged)
                    notCompared(page, step, there(reason));
                continue;
            }
            // The fields its re-entry moved show at its Save what they
            // showed at the Save as shown: the code of this one hangs on them.
            const QString movedWhy = cells || one.moved.isEmpty() ? QString() : enterScreen(box, one.moved, shown.get());
            if (!movedWhy.isEmpty()) {
                QStringList saidMoved;
                press(shown.get(), pressed, &saidMoved);
                if (judged)
                    notCompared(page, step,
                                there(QStringLiteral("over zeros a value its re-entry moved is not entered: %1")
                                          .arg(movedWhy)));
                continue;
            }
            QStringList said;
            const QStringList sent = asText(press(shown.get(), pressed, &said));
            // Refused over zeros with words of its own: a check across
            // fields (a lowest limit over a highest one of zero) may say
            // so rightly; its words are told.
            if (refusal(sent, said)) {
                if (judged)
                    notCompared(page, step,
                                there(refusedOnPage || one.sent.isEmpty()
                                          ? QStringLiteral("over zeros the Save is refused before the entry")
                                          : QStringLiteral("sent as shown, refused over zeros: \"%1\"")
                                                .arg(said.join(QStringLiteral(" | ")))));
                refusedOnPage = true;
                continue;
            }
            // Nothing sent and a success said is a failure said as one.
            QVERIFY2(!judged || !sent.isEmpty() || pressed.onlyChanged || !said.contains(QStringLiteral("Success!"))
                         || !checks(page, check, pressed.group),
                     qPrintable(QStringLiteral("%1, typed as shown (%2): entered over %3 the Save sent nothing "
                                               "and said %4")
                                    .arg(pressed.group, one.value.toString(), overName, said.join(" | "))));
            QVector<QPair<int, int>> places = pressed.onlyChanged
                                                  ? changedPlaces(sent, held)
                                                  : differingPlaces(carriedOnce(pressed, sent), carriedOnce(pressed, held));
            // A text that is no number is told by its letters: the zeros
            // that end or pad it are no code of what it shows.
            const bool text = wordsNoNumber(one.value);
            // A checksum the device computes moves with any field.
            places.erase(std::remove_if(places.begin(), places.end(),
                                        [&](const QPair<int, int> &place) {
                                            return place.first >= sent.size()
                                                   || computedByte(row, pressed, sent.at(place.first), place.second)
                                                   || (text && byteAt(sent, place) == QLatin1String("00"));
                                        }),
                         places.end());
            if (!cells)
                shared.entered(entry, places);
            if (!judged)
                continue;
            // Only where the entry changed its own bytes there: one byte for a
            // tick (its bits only: ticks share bytes), two neighbours at most
            // for a number or choice. (An entry that also moved other values
            // there tells nothing of this field's code.)
            // A text: the bytes of its letters (two each at most), one
            // after another in one write.
            const bool tick =
                cells ? pressed.cellsShareBytes : qobject_cast<QAbstractButton *>(field) != nullptr;
            const bool nibble = !cells && places.size() == 1
                                && pressed.nibbleBytes.contains(places.first().second - 1);
            const int span = text ? qMax(2, 2 * int(one.value.toString().toUtf8().size())) : tick ? 1 : 2;
            QString notMade;
            if (one.sent.size() != sent.size())
                notMade = QStringLiteral("over zeros the Save sends another number of writes than as shown");
            else if (places.isEmpty())
                toldNothing->insert(entry, QStringLiteral("the entry changes no byte of the record"));
            else if ((!text && places.size() > span) || places.first().first != places.last().first
                     || places.last().second - places.first().second >= span)
                notMade = QStringLiteral("over zeros the entry changes bytes of other values too");
            if (!notMade.isEmpty())
                notCompared(page, step, there(notMade));
            if (!notMade.isEmpty() || places.isEmpty())
                continue;
            // The write as shown is one of the same operation and length.
            const QStringList shownWrite = one.sent.at(places.first().first).split(QLatin1Char(' '));
            const QStringList enteredWrite = sent.at(places.first().first).split(QLatin1Char(' '));
            if (shownWrite.size() != enteredWrite.size() || shownWrite.value(0) != enteredWrite.value(0)) {
                notCompared(page, step, QStringLiteral("as shown the write is of another operation or length"));
                continue;
            }
            // (A Save of changed records: each write beside the record it rewrites.)
            const QStringList base = pressed.onlyChanged ? pairedHeld(sent, held) : held;
            QStringList wrong;
            for (const auto &place : places) {
                const int shownByte = byteAt(one.sent, place).toInt(nullptr, 16);
                const int enteredByte = byteAt(sent, place).toInt(nullptr, 16);
                const int changed = enteredByte ^ byteAt(base, place).toInt(nullptr, 16);
                const int bits = tick     ? changed
                                 : nibble ? ((changed & 0xF0) ? 0xF0 : 0) | ((changed & 0x0F) ? 0x0F : 0)
                                          : 0xFF;
                // A line edit typed back to exactly what its read showed is
                // the user's too: the code of its text, never the read's bytes.
                if ((shownByte ^ enteredByte) & bits)
                    wrong << QStringLiteral("byte %1 of write %2: %3 as shown, %4 entered over %5")
                                 .arg(place.second - 1)
                                 .arg(place.first + 1)
                                 .arg(byteAt(one.sent, place), byteAt(sent, place), overName);
            }
            const QString what = cells ? QStringLiteral("%1 cell %2,%3")
                                             .arg(QString::fromLatin1(field->metaObject()->className()))
                                             .arg(one.row)
                                             .arg(one.column)
                                       : QString::fromLatin1(field->metaObject()->className());
            const QString failure =
                wrong.isEmpty() ? QString()
                                : QStringLiteral("%1, typed as shown (%2 showing %3): not the code of what it "
                                                 "shows: %4; as shown [%5], over %6 [%7]")
                                      .arg(pressed.group, what, one.value.toString(), wrong.join(", "),
                                           one.sent.join(", "), overName, sent.join(", "));
            if (cells) {
                steps[page][QStringLiteral("typed-as-shown")] += 1;
                QVERIFY2(failure.isEmpty() || !checks(page, check, pressed.group), qPrintable(failure));
                continue;
            }
            QVector<QVariant> showing;
            for (const Reentered &other : qAsConst(reentered))
                showing << (other.row < 0 && fieldAt(box, other.key) ? enteredValue(fieldAt(box, other.key)) : QVariant());
            shared.told(entry, failure, showing);
        }
        for (const SharedValues::Told &one : qAsConst(shared.entries)) {
            if (one.failure.isEmpty()) {
                steps[page][QStringLiteral("typed-as-shown")] += 1;
                continue;
            }
            if (!shared.fair(one, reentered)) {
                notCompared(page, step,
                            there(QStringLiteral("its bytes carry a value shown with other fields, which showed "
                                                 "otherwise over zeros at its Save")));
                continue;
            }
            steps[page][QStringLiteral("typed-as-shown")] += 1;
            QVERIFY2(!checks(page, check, pressed.group), qPrintable(one.failure));
        }
    };
    const auto anyReentered = [&](bool cells) {
        return std::any_of(reentered.cbegin(), reentered.cend(),
                           [cells](const Reentered &one) { return (one.row >= 0) == cells; });
    };
    // Over zeros, then what told nothing there over FF and odd; what told
    // nothing over every one says so.
    const auto entered = [&](bool cells) {
        QHash<int, QString> nothing;
        overRecord(cells, Pattern::Zeros, {}, &nothing);
        QStringList over{QStringLiteral("zeros")};
        for (const Pattern other : {Pattern::Ones, Pattern::Odd}) {
            if (QTest::currentTestFailed() || nothing.isEmpty() || other == Pattern(pattern))
                continue;
            const QList<int> tried = nothing.keys();
            nothing.clear();
            overRecord(cells, other, QSet<int>(tried.cbegin(), tried.cend()), &nothing);
            over << patternName(other);
        }
        const QString records = over.size() > 1 ? over.mid(0, over.size() - 1).join(QStringLiteral(", "))
                                                      + QStringLiteral(" and ") + over.last()
                                                : over.first();
        const QString step =
            (cells ? QStringLiteral("P5 cells typed as shown of ") : QStringLiteral("P5 typed as shown of "))
            + pressed.group;
        for (const QString &why : qAsConst(nothing))
            notCompared(page, step, QStringLiteral("over %1 %2").arg(records, why));
    };
    if (anyReentered(false)) {
        entered(false);
        if (QTest::currentTestFailed())
            return;
    }
    if (anyReentered(true)) {
        entered(true);
        if (QTest::currentTestFailed())
            return;
    }
    if (pattern == int(Pattern::Odd)) {
        heldAsShown(row, pressed);
        if (QTest::currentTestFailed())
            return;
        picksOther(row, pressed);
        if (QTest::currentTestFailed())
            return;
        syncedCopies(row, pressed);
        if (QTest::currentTestFailed())
            return;
        readsBackAsShown(row, pressed);
        if (QTest::currentTestFailed())
            return;
    }
    // Typed while job 1 runs: once the group shows its read, job 1's next
    // reply is held until the typing has landed; the field typed into is
    // the user's.
    bool inFirstJob = true;
    int lastRead = -1;
    for (const Write &write : pressed.writes) {
        inFirstJob = inFirstJob && write.mirrors >= 0 && row.reads.at(write.mirrors).button.isEmpty()
                     && !row.reads.at(write.mirrors).bySave;
        lastRead = qMax(lastRead, write.mirrors);
    }
    // The group's last read in job 1: its next reply is the one held.
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &one = row.reads.at(i);
        if (one.group == pressed.group && one.button.isEmpty() && !one.bySave)
            lastRead = qMax(lastRead, i);
    }
    if (pattern == int(Pattern::Odd) && (!inFirstJob || pressed.writes.isEmpty() || reaching < 0)) {
        // No place for the step, said with its reason.
        notCompared(page, QStringLiteral("P5 typed during job 1 of ") + pressed.group,
                    pressed.writes.isEmpty() ? QStringLiteral("the Save names no write")
                    : !inFirstJob           ? QStringLiteral("the Save writes a record job 1 does not read")
                                            : QStringLiteral("no edit of the group reaches the Save's write"));
    } else if (pattern == int(Pattern::Odd) && checks(page, QStringLiteral("P5 typed during job 1"), pressed.group)) {
        OpenPage shown = begin(row, Pattern(pattern), Opening::Unread);
        device->holdAfter(lastRead);
        shown->refresh();
        QElapsedTimer clock;
        clock.start();
        // Job 1 waits for the held reply; the group shows its read once it
        // shows what a whole read shows.
        while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        // What the read's reply posted to the group lands first.
        QApplication::processEvents();
        QTest::qWait(5);
        QWidget *box = groupOfSave(shown.get(), pressed);
        const bool running = shown->isThreadRunning() && device->heldCount() > 0;
        QString why;
        // Whether the job had asked its next request when it ended is a race
        // of the job's thread (a dialog whose reads its opener made): told
        // by the job alone, one reason.
        if (!shown->isThreadRunning())
            why = QStringLiteral("job 1 waits for no reply after the group's last read");
        else if (device->heldCount() == 0)
            why = QStringLiteral("job 1 asks nothing after the group's last read");
        else if (!running)
            why = QStringLiteral("job 1 ended while its next reply was held");
        else if (!box || shownIn(box) != readShown)
            why = QStringLiteral("the group does not show its read while job 1 waits for its next reply");
        Edited state;
        bool typed = false;
        if (why.isEmpty()) {
            markTicked(box);
            const QList<QWidget *> widgets = box->findChildren<QWidget *>();
            QWidget *field = pressed.edit ? nullptr : widgets.value(reachingAt);
            if (pressed.edit) {
                // The row's own edit cannot say it found nothing: it is
                // taken only where an editor of the group takes input now.
                typed = editorsIn(box, true) > 0;
                if (typed)
                    pressed.edit(box, false);
            } else {
                // The same field as above, or else the first that takes input
                // while job 1 runs (a ticked radio: another picked).
                Parts::keysWait(false);
                typed = (field && editOne(field, state)) || editFirst(box, state, 0);
                Parts::keysWait(true);
            }
            QApplication::processEvents();
            if (!typed)
                why = QStringLiteral("no field of the group takes input while job 1 runs");
        }
        device->release();
        QVERIFY(PageFixture::waitIdle(shown.get()));
        // A group read last in job 1 has no time in it to be typed into,
        // and one whose fields are disabled while job 1 runs takes no
        // input: the step has no place there, said with its reason.
        if (!why.isEmpty()) {
            held[page].insert(QStringLiteral("P5 typed during job 1 of ") + pressed.group, why);
            pendingRecords = pressed.writes.size();
            return;
        }
        // What the device holds before the Save (after it, it holds what was sent).
        const QStringList held = expected(pressed);
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        if (sent.isEmpty() || sent == held) {
            // Held out, the step is not counted as taken.
            QVERIFY2(!checks(page, QStringLiteral("P5 typed during job 1"), pressed.group),
                     qPrintable(QStringLiteral("%1, typed during job 1: sent [%2]; said %3")
                                    .arg(pressed.group, sent.join(", "), said.join(" | "))));
        } else {
            steps[page][QStringLiteral("during-job")] += 1;
        }
    }
    pendingRecords = pressed.writes.size();
}

void Runner::pairsInOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pair");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.pairs.size(); ++i)
            QTest::addRow("%s %s pair %d", qPrintable(row.pageClass), qPrintable(saveTag(row, row.pairs.at(i).save)),
                          i + 1)
                << row.pageClass << i;
    }
}

void Runner::pairsInOrder()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, pair);
    const Row &row = rowNamed(page);
    const Pair &limits = row.pairs.at(pair);
    const Save &pressed = row.saves.at(limits.save);
    caseSave = qMakePair(saveTag(row, limits.save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    const QString check = QStringLiteral("P5 pair in order");
    if (!checks(page, check, pressed.group))
        return;
    const auto refused = [](const QStringList &sent, const QStringList &said) {
        return sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
    };
    // A page over the zeros record with the pair (and the row's switches)
    // held; its pair's editors: the group's sliders, or else its combos.
    struct Editors
    {
        QAbstractSlider *lowSlider = nullptr;
        QAbstractSlider *highSlider = nullptr;
        QComboBox *lowCombo = nullptr;
        QComboBox *highCombo = nullptr;
    };
    const auto openHolding = [&](uchar low, uchar high, Editors &editors) {
        OpenPage shown = begin(row, Pattern::Zeros, Opening::Unread);
        for (const ByteAt &set : limits.with)
            device->setByte(limits.read, set.first, set.second);
        device->setByte(limits.read, limits.low, low);
        device->setByte(limits.read, limits.high, high);
        if (!readAll(shown.get(), row))
            shown.reset();
        QWidget *box = shown ? groupToEdit(shown.get(), pressed) : nullptr;
        if (!box) {
            shown.reset();
            return shown;
        }
        const QList<QAbstractSlider *> sliders = box->findChildren<QAbstractSlider *>();
        const QList<QComboBox *> combos = box->findChildren<QComboBox *>();
        if (!sliders.isEmpty()) {
            editors.lowSlider = sliders.value(limits.lowEditor);
            editors.highSlider = sliders.value(limits.highEditor);
        } else {
            editors.lowCombo = combos.value(limits.lowEditor);
            editors.highCombo = combos.value(limits.highEditor);
        }
        return shown;
    };
    const QString words = limits.words;
    int compared = 0;
    // Untouched over an inverted pair: sent as held, or refused where the
    // page judges the pair as it goes out, moved or not.
    {
        Editors editors;
        OpenPage shown = openHolding(limits.invertedLow, limits.invertedHigh, editors);
        QVERIFY2(shown, qPrintable(pressed.group + QStringLiteral(": the inverted pair was not read")));
        QVERIFY2((editors.lowSlider && editors.highSlider) || (editors.lowCombo && editors.highCombo),
                 qPrintable(pressed.group + QStringLiteral(": the pair's editors are not in the group")));
        // The editors named are the pair's: each shows its own byte where
        // its slider reaches it.
        for (const auto &one : {qMakePair(editors.lowSlider, limits.invertedLow),
                                qMakePair(editors.highSlider, limits.invertedHigh)}) {
            if (one.first && one.second >= one.first->minimum() && one.second <= one.first->maximum())
                QVERIFY2(one.first->value() == one.second,
                         qPrintable(QStringLiteral("%1: the pair's slider shows %2 for its byte %3")
                                        .arg(pressed.group)
                                        .arg(one.first->value())
                                        .arg(one.second)));
        }
        for (const auto &one : {qMakePair(editors.lowCombo, limits.invertedLow),
                                qMakePair(editors.highCombo, limits.invertedHigh)}) {
            if (one.first)
                QVERIFY2(one.first->currentText().contains(QString::number(one.second)),
                         qPrintable(QStringLiteral("%1: the pair's combo shows \"%2\" for its byte %3")
                                        .arg(pressed.group, one.first->currentText())
                                        .arg(one.second)));
        }
        const QStringList held = expected(pressed);
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        if (limits.refusedUntouched)
            QVERIFY2(sent.isEmpty() && said == QStringList{words},
                     qPrintable(QStringLiteral("%1, untouched over an inverted pair (%2 over %3): sent [%4]; said %5; "
                                               "the pair's refusal is \"%6\"")
                                    .arg(pressed.group)
                                    .arg(limits.invertedLow)
                                    .arg(limits.invertedHigh)
                                    .arg(sent.join(", "), said.join(" | "), words)));
        else
            QVERIFY2(sent == held && !said.contains(words),
                     qPrintable(QStringLiteral("%1, untouched over an inverted pair (%2 over %3): sent [%4], held "
                                               "[%5]; said %6: a pair left alone goes back as held")
                                    .arg(pressed.group)
                                    .arg(limits.invertedLow)
                                    .arg(limits.invertedHigh)
                                    .arg(sent.join(", "), held.join(", "), said.join(" | "))));
        ++compared;
    }
    // Moved by the user's hands so that the pair would go out inverted:
    // the high limit stepped down against a low one held past its reach,
    // the low limit stepped up against a high one held below its reach, or
    // (combos) the low limit picked at its last entry and the high one at
    // its first. Refused with the pair's words and nothing sent, or sent in
    // order with the limit the user left alone as held.
    bool sliders = false;
    int lowest = 0;
    int highest = 255;
    {
        Editors ranges;
        OpenPage probe = openHolding(limits.invertedHigh, limits.invertedLow, ranges);
        QVERIFY(probe);
        sliders = ranges.lowSlider != nullptr;
        if (sliders) {
            lowest = ranges.lowSlider->minimum();
            highest = ranges.highSlider->maximum();
        }
    }
    struct Move
    {
        bool highDown;
        uchar low;
        uchar high;
    };
    QVector<Move> moves;
    if (sliders) {
        if (highest < 255)
            moves << Move{true, uchar(highest + 1), uchar(highest + 1)};
        if (lowest > 0)
            moves << Move{false, uchar(lowest - 1), uchar(lowest - 1)};
        if (moves.isEmpty())
            notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                        QStringLiteral("each slider reaches every value of its byte"));
    } else {
        moves << Move{false, limits.invertedHigh, limits.invertedLow};
    }
    int refusals = 0;
    for (const Move &move : moves) {
        Editors editors;
        OpenPage shown = openHolding(move.low, move.high, editors);
        QVERIFY(shown);
        QString how;
        if (editors.lowSlider) {
            PageFixture::step(move.highDown ? static_cast<QWidget *>(editors.highSlider) : editors.lowSlider,
                              move.highDown ? -1 : 1);
            how = move.highDown ? QStringLiteral("the high limit stepped down under a low limit held at %1")
                                      .arg(move.low)
                                : QStringLiteral("the low limit stepped up over a high limit held at %1").arg(move.high);
        } else {
            pick(editors.lowCombo, editors.lowCombo->count() - 1);
            pick(editors.highCombo, 0);
            how = QStringLiteral("the low limit picked at \"%1\", the high one at \"%2\"")
                      .arg(editors.lowCombo->currentText(), editors.highCombo->currentText());
        }
        PageFixture::waitIdle(shown.get());
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        ++compared;
        if (refused(sent, said)) {
            QVERIFY2(said == QStringList{words},
                     qPrintable(QStringLiteral("%1, %2: refused with \"%3\"; the pair's refusal is \"%4\"")
                                    .arg(pressed.group, how, said.join(" | "), words)));
            ++refusals;
            continue;
        }
        const QByteArray record = device->record(limits.read);
        const uchar low = uchar(record.at(limits.low));
        const uchar high = uchar(record.at(limits.high));
        const bool leftAsHeld = !editors.lowSlider || (move.highDown ? low == move.low : high == move.high);
        QVERIFY2(!sent.isEmpty() && low <= high && leftAsHeld,
                 qPrintable(QStringLiteral("%1, %2: sent [%3], the device now holds %4 over %5; said %6: a pair "
                                           "moved inverted is refused with \"%7\" and sends nothing")
                                .arg(pressed.group, how, sent.join(", "))
                                .arg(low)
                                .arg(high)
                                .arg(said.join(" | "), words)));
    }
    steps[page][QStringLiteral("pairs")] += compared;
    steps[page][QStringLiteral("refusals-told")] += refusals;
    pendingRecords = compared;
}

void Runner::busNumbersRefused_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("numbers");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.busNumbers.size(); ++i)
            QTest::addRow("%s %s bus numbers %d", qPrintable(row.pageClass),
                          qPrintable(saveTag(row, row.busNumbers.at(i).save)), i + 1)
                << row.pageClass << i;
    }
}

void Runner::busNumbersRefused()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, numbers);
    const Row &row = rowNamed(page);
    const Row::BusNumbers &declared = row.busNumbers.at(numbers);
    const Save &pressed = row.saves.at(declared.save);
    caseSave = qMakePair(saveTag(row, declared.save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    if (!checks(page, QStringLiteral("P5 bus numbers refused"), pressed.group))
        return;
    // Over the zeros record each number holds a value of its own (100 on),
    // by which its line edit is found.
    OpenPage shown = begin(row, Pattern::Zeros, Opening::Unread);
    for (const ByteAt &set : declared.with)
        device->setByte(declared.read, set.first, set.second);
    for (int i = 0; i < declared.offsets.size(); ++i)
        device->setByte(declared.read, declared.offsets.at(i), uchar(100 + i));
    QVERIFY(shown && readAll(shown.get(), row));
    QWidget *box = groupToEdit(shown.get(), pressed);
    QVERIFY2(box, qPrintable(pressed.group));
    const QList<QLineEdit *> edits = box->findChildren<QLineEdit *>();
    int refusals = 0;
    for (int i = 0; i < declared.offsets.size(); ++i) {
        const QString value = QString::number(100 + i);
        QLineEdit *field = nullptr;
        for (QLineEdit *edit : edits) {
            if (edit->text() == value) {
                QVERIFY2(!field, qPrintable(QStringLiteral("%1: two fields show the bus number of byte %2")
                                                .arg(pressed.group)
                                                .arg(declared.offsets.at(i))));
                field = edit;
            }
        }
        QVERIFY2(field && editable(field), qPrintable(QStringLiteral("%1: no field shows the bus number of byte %2")
                                                           .arg(pressed.group)
                                                           .arg(declared.offsets.at(i))));
        typeInto(field, QStringLiteral("255"));
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        QVERIFY2(sent.isEmpty() && said == QStringList{declared.words},
                 qPrintable(QStringLiteral("%1, 255 typed as the bus number of byte %2: sent [%3]; said %4: a number "
                                           "that reaches every device is refused with \"%5\"")
                                .arg(pressed.group)
                                .arg(declared.offsets.at(i))
                                .arg(sent.join(", "), said.join(" | "), declared.words)));
        ++refusals;
        // Typed back, the next one is refused on its own.
        typeInto(field, value);
    }
    steps[page][QStringLiteral("refusals-told")] += refusals;
    pendingRecords = refusals;
}

} // namespace Conformance
