// The user's hands as the window system delivers them (presses, releases,
// double-clicks, wheel turns, context menus and keys sent through the
// application on the page's active window) on a block while its read waits
// for its reply and over its failed read: nothing opens (no dialog, box or
// menu), nothing the group shows changes, nothing is written, and what the
// Save sends afterwards is what it sends after a read at rest. Judged on
// every held widget of the group (one that takes no input now) and on every
// widget there that is no input (a label or picture a page may watch),
// enabled or not: an enabled input is the typing steps' to judge.
//
// And what a page shows after a Save the device took: every value equals
// what the page shows once the same records are read again.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"
#include "shownparts.h"

#include "broadcastsocket.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "mymainwindow.h"
#include "tabledialogframe.h"
#include "pagefixture.h"
#include "userprompt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace Conformance {

using namespace P6;

namespace {

const QString pressedCheck = QStringLiteral("P5 pressed while held");
const QString shownCheck = QStringLiteral("P5 shown after save");

enum class Holding { DuringRead, OverFailedRead, OverSilentRead };

bool isInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// A widget a view shows over one of its cells (a cell widget or an open
// editor): its own, not part of the view.
bool overACell(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const auto *view = parent ? qobject_cast<const QAbstractItemView *>(parent->parentWidget()) : nullptr;
    return view && view->viewport() == parent;
}

// The input a widget is part of (a spin box's line edit, a view's
// viewport), or the widget itself; a label or picture inside a cell's
// widget belongs to no view (the view's hold is no hold of it).
const QWidget *inputOf(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (isInput(up))
            return up;
        if (up->isWindow() || overACell(up))
            break;
    }
    return widget;
}

// What the hands reach in a group: its shown leaves (a widget with no
// shown child), headers and scroll bars left out (they sort and scroll,
// no value); of those that belong to an input, only the held ones.
QVector<QPointer<QWidget>> reachedIn(QWidget *box, const QSet<QWidget *> &besides)
{
    QVector<QPointer<QWidget>> out;
    for (QWidget *widget : box->findChildren<QWidget *>()) {
        if (!widget->isVisible() || qobject_cast<QGroupBox *>(widget))
            continue;
        const bool leaf = std::none_of(widget->children().cbegin(), widget->children().cend(), [](QObject *child) {
            return child->isWidgetType() && static_cast<QWidget *>(child)->isVisible();
        });
        if (!leaf)
            continue;
        bool skipped = false;
        for (const QWidget *up = widget; up && up != box; up = up->parentWidget()) {
            if (qobject_cast<const QHeaderView *>(up) || qobject_cast<const QScrollBar *>(up)
                || besides.contains(const_cast<QWidget *>(up)))
                skipped = true;
        }
        const QWidget *input = inputOf(widget);
        if (skipped || (isInput(input) && input->isEnabled()))
            continue;
        out << widget;
    }
    return out;
}

QString nameOf(const QWidget *widget)
{
    const QWidget *input = inputOf(widget);
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(input))
        text = button->text();
    return QStringLiteral("%1%2%3")
        .arg(QString::fromLatin1(input->metaObject()->className()),
             text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text),
             input->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
}

// Whatever opens over the page while the hands work: a modal dialog, a
// popup or a new window, each noted and closed; a box or file dialog
// asked of the user.
class OpenedWatch : public QObject
{
public:
    explicit OpenedWatch(QWidget *page)
        : page(page), own(page->window()), asked(UserPrompt::asked().size())
    {
        page->installEventFilter(this);
        // A main window a page stands for: its own menu is the page's.
        if ((window = PageFixture::hostedWindow(pageOf(page))))
            window->installEventFilter(this);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                before << top;
        }
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { look(); });
        poll.start(5);
    }

    // What opened since the hands began, after the gesture being made.
    void look()
    {
        const auto note = [&](QWidget *opened) {
            // The page's own menu, its context menu passed up to the page as
            // an ignored one is: the page's, no widget's.
            if (qobject_cast<QMenu *>(opened) && pageMenu) {
                opened->close();
                return;
            }
            opens << QStringLiteral("%1 \"%2\"%3")
                         .arg(QString::fromLatin1(opened->metaObject()->className()), opened->windowTitle(),
                              cause.isEmpty() ? QString() : QStringLiteral(" after ") + cause);
            if (auto *dialog = qobject_cast<QDialog *>(opened))
                dialog->reject();
            else
                opened->close();
        };
        if (QWidget *popup = QApplication::activePopupWidget())
            note(popup);
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != own && !before.contains(modal))
            note(modal);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top != own && !before.contains(top) && !top->inherits("QTipLabel"))
                note(top);
        }
        const QList<UserPrompt::Request> now = UserPrompt::asked();
        for (int i = asked; i < now.size(); ++i)
            opens << QStringLiteral("asked \"%1\"%2")
                         .arg(now.at(i).text, cause.isEmpty() ? QString() : QStringLiteral(" after ") + cause);
        asked = now.size();
    }

    QStringList opens;
    QString cause;
    // The page itself got a context menu since the gesture began.
    bool pageMenu = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == page || (window && watched == window)) && event->type() == QEvent::ContextMenu)
            pageMenu = true;
        return false;
    }

private:
    QWidget *page;
    QPointer<QWidget> window;
    QWidget *own;
    QSet<QWidget *> before;
    int asked;
    QTimer poll;
};

void wheel(QWidget *widget, int steps)
{
    const QPointF at = widget->rect().center();
    QWheelEvent turn(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
}

// The mouse moved across the widget, buttons held so.
void moveOver(QWidget *widget, Qt::MouseButtons buttons)
{
    const QPoint from = widget->rect().center();
    for (const QPoint &by : {QPoint(0, 0), QPoint(6, 2), QPoint(14, 5), QPoint(24, 9)}) {
        const QPoint at = from + by;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
}

// A press, the mouse moved with the button held past the drag distance, a
// release where it went.
void drag(QWidget *widget)
{
    const QPoint from = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    moveOver(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + QPoint(24, 9));
}

// Every gesture on each widget reached, each noted by what opened after it;
// the first after which what shows changed goes to changedBy (a group of
// few widgets: shows tells what it shows).
void handsOn(const QVector<QPointer<QWidget>> &reached, OpenedWatch &watch, const std::function<QStringList()> &shows,
             QString *changedBy, QStringList *firstChange = nullptr)
{
    const bool eachTold = reached.size() <= 40;
    const QStringList atStart = eachTold ? shows() : QStringList();
    struct Gesture
    {
        const char *name;
        std::function<void(QWidget *)> make;
    };
    const QVector<Gesture> gestures{
        {"a click", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }},
        {"a double-click", [](QWidget *w) { QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }},
        {"a right click", [](QWidget *w) { QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, w->rect().center()); }},
        {"a context menu",
         [](QWidget *w) {
             QContextMenuEvent menu(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
             QApplication::sendEvent(w, &menu);
         }},
        {"a drag", [](QWidget *w) { drag(w); }},
        {"a mouse move", [](QWidget *w) { moveOver(w, Qt::NoButton); }},
        {"a drop", [](QWidget *w) { (void)dropFiles(w); }},
        {"a wheel turn down", [](QWidget *w) { wheel(w, -1); }},
        {"a wheel turn up", [](QWidget *w) { wheel(w, 1); }},
        {"Space", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Space); }},
        {"Down", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Down); }},
        {"Up", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }},
        {"a digit", [](QWidget *w) { QTest::keyClick(w, Qt::Key_5); }},
        {"Backspace", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Backspace); }},
    };
    for (const QPointer<QWidget> &widget : reached) {
        for (const Gesture &gesture : gestures) {
            if (!widget || !widget->isVisible())
                break;
            QApplication::setActiveWindow(widget->window());
            watch.pageMenu = false;
            watch.cause = QStringLiteral("%1 on %2").arg(QLatin1String(gesture.name), nameOf(widget));
            gesture.make(widget);
            QApplication::processEvents();
            watch.look();
            if (eachTold && changedBy->isEmpty()) {
                const QStringList now = shows();
                if (now != atStart) {
                    *changedBy = watch.cause;
                    if (firstChange)
                        *firstChange = now;
                }
            }
        }
    }
}

// What markedIn tells of a group, but the highlight of an enabled view
// that picks nothing the base reads: a press a held widget over one of its
// cells lets go on to the view is the view's own click on that row.
QStringList heldMarksIn(QWidget *group, const QSet<QWidget *> &besides)
{
    QStringList out;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        QStringList marks;
        markWidget(widget, marks);
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (auto *header = qobject_cast<QHeaderView *>(widget))
            view = qobject_cast<QAbstractItemView *>(header->parentWidget());
        if (view && view->isEnabled() && !besides.contains(view))
            marks.erase(std::remove_if(marks.begin(), marks.end(),
                                       [](const QString &line) { return line.startsWith(QLatin1String("highlight ")); }),
                        marks.end());
        out << marks;
    }
    return out;
}

bool activeWindow(MyDialog *page)
{
    QWidget *window = page->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The row's reads that fill what the user sees (a group, or the whole
// window where it has none) and that the device may fail: each with
// whether it is the first of its group and road (job 1 or a read button).
QVector<QPair<int, bool>> readsOfGroups(const Row &row)
{
    QVector<QPair<int, bool>> out;
    QSet<QString> seen;
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &one = row.reads.at(i);
        if (!row.spoils(i) || one.bySave || one.polled || one.early)
            continue;
        const QString road = one.group + QLatin1Char('\n') + one.button;
        out << qMakePair(i, !seen.contains(road));
        seen << road;
    }
    return out;
}

// What a read fills: its group, or the whole window where it has none.
QWidget *boxOf(QWidget *page, const QString &group)
{
    return group.isEmpty() ? page : Parts::groupNamed(page, group);
}

// No reply wait of the job running at hold() runs out while this lives;
// a job the hands start meanwhile keeps its own time-outs.
struct ReplyDeadlinesHeld
{
    ReplyDeadlinesHeld() = default;
    void hold() { BroadcastSocket::holdReplyDeadlines(true); }
    ~ReplyDeadlinesHeld() { BroadcastSocket::holdReplyDeadlines(false); }
    ReplyDeadlinesHeld(const ReplyDeadlinesHeld &) = delete;
    ReplyDeadlinesHeld &operator=(const ReplyDeadlinesHeld &) = delete;
};

bool mirrors(const Save &one, int read)
{
    return std::any_of(one.writes.cbegin(), one.writes.cend(), [read](const Write &write) { return write.mirrors == read; });
}

} // namespace

void Runner::pressedWhileHeld_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("holding");
    for (const Row &row : qAsConst(suite.rows)) {
        QSet<QString> silenced;
        for (const auto &[i, first] : readsOfGroups(row)) {
            const Read &one = row.reads.at(i);
            // Held while its reply waits (its wait kept from running out).
            QTest::addRow("%s %s, during its read", qPrintable(row.pageClass), qPrintable(readName(one)))
                << row.pageClass << i << int(Holding::DuringRead);
            if (one.shortest < 0 || one.length - 1 < one.shortest)
                QTest::addRow("%s %s, over its failed read", qPrintable(row.pageClass), qPrintable(readName(one)))
                    << row.pageClass << i << int(Holding::OverFailedRead);
            // The device gone silent: the page's wait runs out (at the
            // first read of each road, job 1 or a read button, as the wait
            // is long).
            if (first && !silenced.contains(one.button)) {
                silenced << one.button;
                QTest::addRow("%s %s, over its read left unanswered", qPrintable(row.pageClass),
                              qPrintable(readName(one)))
                    << row.pageClass << i << int(Holding::OverSilentRead);
            }
        }
    }
}

void Runner::pressedWhileHeld()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    QFETCH(int, holding);
    const Row &row = rowNamed(page);
    const Read &block = row.reads.at(read);
    const Holding how = Holding(holding);
    pendingClass = page;
    pending = QStringLiteral("P5");
    // The untouched Saves of the block's record, pressed after the hands.
    QVector<Save> saves;
    for (const Save &one : recordSaves(row)) {
        if (mirrors(one, read) && !one.command && !one.before && !one.onlyChanged)
            saves << one;
    }
    const auto pressSaves = [&](MyDialog *shown) {
        QStringList out;
        for (const Save &one : qAsConst(saves)) {
            QStringList said;
            out << one.group + QStringLiteral(": [") + asText(press(shown, one, &said)).join(QStringLiteral(", "))
                       + QStringLiteral("] ") + said.join(QStringLiteral(" | "));
        }
        return out;
    };

    // At rest: where the block's read stands among its job's requests, what
    // the group shows once read and what its Saves then send.
    OpenPage rest = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(rest);
    if (how == Holding::DuringRead && rest->property("conformanceOpener").isValid()) {
        notCompared(page, pressedCheck, QStringLiteral("the dialog's records are read by its page before it opens"));
        return;
    }
    const bool inJobOne = block.button.isEmpty();
    if (!inJobOne)
        QVERIFY(readAll(rest.get(), row));
    device->forgetHeard();
    if (inJobOne) {
        rest->refresh();
        QVERIFY(PageFixture::waitIdle(rest.get()));
    } else {
        QVERIFY(clickRead(rest.get(), block));
    }
    const int place = device->placeOfRead(read);
    if (inJobOne)
        QVERIFY(readAll(rest.get(), row));
    QWidget *restBox = boxOf(rest.get(), block.group);
    if (!restBox || place < 0) {
        notCompared(page, pressedCheck, QStringLiteral("%1 is no group of its own read by a request of its own")
                                            .arg(block.group));
        return;
    }
    QStringList restShows = shownIn(restBox);
    restShows.sort();
    device->clear();
    const QStringList restSaved = pressSaves(rest.get());
    rest.reset();

    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    QVERIFY(activeWindow(shown.get()));
    const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
    QStringList faults;
    int reachedCount = 0;
    const auto hands = [&](const QString &when) {
        QWidget *box = boxOf(shown.get(), block.group);
        if (!box)
            return;
        const QVector<QPointer<QWidget>> reached = reachedIn(box, besides);
        reachedCount += reached.size();
        // What the group shows once painted (a painted widget tells what it
        // painted last), in no order (a layout may reorder its widgets).
        const auto shownNow = [&] {
            QWidget *group = boxOf(shown.get(), block.group);
            if (!group)
                return QStringList();
            group->grab();
            // Pictures, ticks, colours and the highlight too: a press that
            // flips a switch's picture changes what the group shows.
            QStringList out = shownIn(group) + heldMarksIn(group, besides);
            out.sort();
            return out;
        };
        const QStringList was = shownNow();
        QString changedBy;
        QStringList firstChange;
        device->clear();
        Parts::keysWait(false);
        {
            OpenedWatch watch(shown.get());
            handsOn(reached, watch, shownNow, &changedBy, &firstChange);
            // What a gesture started is let end (not while a reply waits).
            if (how != Holding::DuringRead)
                PageFixture::waitIdle(shown.get());
            QApplication::processEvents();
            watch.cause.clear();
            watch.look();
            if (!watch.opens.isEmpty())
                faults << QStringLiteral("%1 opened %2").arg(when, watch.opens.join(QStringLiteral(", ")));
        }
        Parts::keysWait(true);
        QStringList now = shownNow();
        // What the first change showed, where the hands took it back since.
        if (now == was && !firstChange.isEmpty())
            now = firstChange;
        // A change one gesture made and the next took back (a switch's
        // picture flipped twice) is a change all the same.
        if (now != was || !changedBy.isEmpty()) {
            QStringList gone;
            QStringList came;
            for (const QString &line : was) {
                if (!now.contains(line))
                    gone << line;
            }
            for (const QString &line : now) {
                if (!was.contains(line))
                    came << line;
            }
            faults << QStringLiteral("%1 the group changed%4: [%2] became [%3]")
                          .arg(when, gone.join(QStringLiteral(", ")), came.join(QStringLiteral(", ")),
                               changedBy.isEmpty() ? QString() : QStringLiteral(" after ") + changedBy);
        }
        if (!device->writes().isEmpty())
            faults << QStringLiteral("%1 the hands wrote [%2]").arg(when, asText(device->writes()).join(QStringLiteral(", ")));
    };

    // The block read again, its request held unanswered (true once it is);
    // deadlines, when given, hold the waits of that read from its start.
    const auto holdingItsRequest = [&](ReplyDeadlinesHeld *deadlines) {
        device->forgetHeard();
        device->holdAfterRequests(place);
        if (inJobOne)
            shown->refresh();
        else if (QPushButton *reader = PageFixture::button(shown.get(), block.group, block.button))
            reader->click();
        if (deadlines)
            deadlines->hold();
        QElapsedTimer clock;
        clock.start();
        while (PageFixture::jobRuns(shown.get()) && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        QApplication::processEvents();
        return device->heldCount() > 0;
    };

    if (how == Holding::DuringRead) {
        if (!inJobOne)
            QVERIFY(readAll(shown.get(), row));
        // The page's wait does not run out while the hands work: how long
        // they take under load is no time-out of the page's.
        bool held = false;
        {
            ReplyDeadlinesHeld deadlinesHeld;
            held = holdingItsRequest(&deadlinesHeld) && PageFixture::jobRuns(shown.get());
            if (held)
                hands(QStringLiteral("while its read waited,"));
        }
        device->release();
        QVERIFY(PageFixture::waitIdle(shown.get()));
        if (!held) {
            notCompared(page, pressedCheck, QStringLiteral("the block's read ended before its reply was held"));
            return;
        }
        if (inJobOne)
            QVERIFY(readAll(shown.get(), row));
        // Once the reply landed the group is as read at rest, and its
        // untouched Saves send what they send then.
        QWidget *box = boxOf(shown.get(), block.group);
        QStringList landed = box ? shownIn(box) : QStringList();
        landed.sort();
        if (landed != restShows)
            faults << QStringLiteral("once the reply landed the group shows [%1], read at rest [%2]")
                          .arg(landed.join(QStringLiteral(", ")), restShows.join(QStringLiteral(", ")));
        device->clear();
        const QStringList saved = pressSaves(shown.get());
        if (saved != restSaved)
            faults << QStringLiteral("afterwards its Saves sent %1; after a read at rest %2")
                          .arg(saved.join(QStringLiteral("; ")), restSaved.join(QStringLiteral("; ")));
    } else if (how == Holding::OverSilentRead) {
        QVERIFY(readAll(shown.get(), row));
        device->clear();
        const bool held = holdingItsRequest(nullptr);
        // What was held and what still comes go unanswered: the wait runs out.
        device->dropHeld();
        PageFixture::waitIdle(shown.get());
        device->release();
        PageFixture::waitIdle(shown.get());
        if (!held) {
            notCompared(page, pressedCheck, QStringLiteral("the page never asked %1 again").arg(readName(block)));
            return;
        }
        hands(QStringLiteral("over its read left unanswered,"));
    } else {
        QVERIFY(readAll(shown.get(), row));
        device->clear();
        device->spoil(read, Spoil::CutByOne);
        if (block.button.isEmpty()) {
            QPushButton *own = nullptr;
            for (const QString &text : {QStringLiteral("Read"), QStringLiteral("Refresh")})
                own = own ? own : PageFixture::button(shown.get(), block.group, text);
            if (own) {
                own->click();
                PageFixture::waitIdle(shown.get());
            }
            // A Read of the group's that is another read's (a cell's own):
            // the page's Read.
            if (!own || device->spoiledAnswers() == 0)
                shown->refresh();
            PageFixture::waitIdle(shown.get());
        } else {
            QVERIFY(clickRead(shown.get(), block));
        }
        const bool failedThere = device->spoiledAnswers() > 0;
        device->spoil(-1, Spoil::None);
        if (!failedThere) {
            notCompared(page, pressedCheck, QStringLiteral("the page never asked %1 again").arg(readName(block)));
            return;
        }
        hands(QStringLiteral("over its failed read,"));
    }
    // Nothing reached, nothing judged: no pass.
    if (faults.isEmpty() && reachedCount == 0) {
        notCompared(page, pressedCheck, QStringLiteral("no widget of %1 is held or shows without taking input")
                                            .arg(block.group.isEmpty() ? QStringLiteral("the window") : block.group));
        return;
    }
    QVERIFY2(faults.isEmpty() || !checks(page, pressedCheck, block.group),
             qPrintable(QStringLiteral("%1 (%2 widgets reached): %3")
                            .arg(readName(block))
                            .arg(reachedCount)
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("pressed-while-held")] += reachedCount;
    pendingRecords = 1;
}

namespace {

// What the page's groups show beside their texts, group by group, in no
// order: pictures, item ticks, colours and a selector's highlight (an edit
// clicking a row of another view makes it current, which is no value).
QStringList marksOnPage(QWidget *page, const QSet<QWidget *> &selectors)
{
    QStringList out;
    const auto marksIn = [&](QWidget *group, const QString &title) {
        for (QWidget *widget : group->findChildren<QWidget *>()) {
            if (!shownOn(widget, page))
                continue;
            for (const QString &mark : marksBesideHighlight(widget, selectors))
                out << QStringLiteral("[%1] %2").arg(title, mark);
        }
    };
    const QList<QGroupBox *> boxes = page->findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        marksIn(box, box->title());
    // A dialog without groups shows its record on itself.
    if (boxes.isEmpty())
        marksIn(page, QString());
    out.sort();
    return out;
}

// The entries of was that now lacks, each as it went and what now adds.
QStringList marksDiffer(const QStringList &was, const QStringList &now)
{
    QStringList gone;
    QStringList added;
    ShownParts::goneAndAdded(was, now, &gone, &added);
    if (gone.isEmpty() && added.isEmpty())
        return {};
    return {QStringLiteral("marks [%1] where read again [%2]")
                .arg(gone.mid(0, 6).join(QStringLiteral(", ")), added.mid(0, 6).join(QStringLiteral(", ")))};
}

} // namespace

void Runner::shownAfterSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("edited");
    // Untouched over a record each declared choice of which comes alone at
    // its other item (-1: the odd pattern): read, by field.
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("field");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            const Save &one = row.saves.at(i);
            if (one.writes.isEmpty())
                continue;
            const QString name = one.group.isEmpty() ? one.button : one.group;
            // Each kind a command takes (a row's kind cell; a command Save:
            // else its group's first choice), picked and saved.
            QTest::addRow("%s %s, each kind picked", qPrintable(row.pageClass), qPrintable(name))
                << row.pageClass << i << true << -2 << -1;
            if (one.command)
                continue;
            if (!one.onlyChanged) {
                QTest::addRow("%s %s, untouched", qPrintable(row.pageClass), qPrintable(name))
                    << row.pageClass << i << false << -1 << -1;
                for (int read = 0; read < row.reads.size(); ++read) {
                    if (!mirrors(one, read))
                        continue;
                    for (const int field : FailedState::choiceFields(row, read))
                        QTest::addRow("%s %s, untouched, %s field %d alone", qPrintable(row.pageClass), qPrintable(name),
                                      qPrintable(readName(row.reads.at(read))), field + 1)
                            << row.pageClass << i << false << read << field;
                }
            }
            QTest::addRow("%s %s, edited", qPrintable(row.pageClass), qPrintable(name))
                << row.pageClass << i << true << -1 << -1;
        }
    }
}

void Runner::shownAfterSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(bool, edited);
    QFETCH(int, read);
    QFETCH(int, field);
    const Row &row = rowNamed(page);
    const Save &pressed = row.saves.at(save);
    pendingClass = page;
    pending = QStringLiteral("P5");
    if (pressed.command || read == -2) {
        commandKindsShown(row, pressed);
        return;
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    if (read >= 0)
        FailedState::choiceAlone(*device, row, read, field);
    QVERIFY(readAll(shown.get(), row));
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    const QStringList beforeEdit = shownOnPage(shown.get());
    const int requests = device->requestCount();
    if (edited && !editGroupOf(shown.get(), pressed, Parts::selectorsOn(shown.get(), row))) {
        notCompared(page, shownCheck, QStringLiteral("no edit of %1 could be made").arg(pressed.group));
        return;
    }
    PageFixture::waitIdle(shown.get());
    // An edit that read (a selector) shows another record.
    if (device->requestCount() != requests) {
        notCompared(page, shownCheck, QStringLiteral("the edit read another record"));
        return;
    }
    const QStringList afterEdit = shownOnPage(shown.get());
    Save plain = pressed;
    plain.before = nullptr;
    QStringList said;
    const QList<HarnessDevice::Sent> wrote = press(shown.get(), plain, &said);
    if (wrote.isEmpty() || !savedWell(plain, said)) {
        notCompared(page, shownCheck, QStringLiteral("the Save was no good one"));
        return;
    }
    // A value sent into bytes the device holds fixed does not read back.
    if (asText(asHeld(row, wrote)) != asText(wrote)) {
        notCompared(page, shownCheck, QStringLiteral("the Save wrote bytes the device holds fixed"));
        return;
    }
    PageFixture::waitIdle(shown.get());
    // Set up again as the read again is: what the Save closed (a table
    // row's editors) is opened again, what it left stays.
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    const QSet<QWidget *> selectors = Parts::selectorsOn(shown.get(), row);
    const QStringList afterSave = shownOnPage(shown.get());
    const QStringList marksAfterSave = marksOnPage(shown.get(), selectors);
    QVERIFY(readAll(shown.get(), row));
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    const QStringList readAgain = shownOnPage(shown.get());
    QStringList differ = marksDiffer(marksAfterSave, marksOnPage(shown.get(), selectors));
    for (int i = 0; i < qMax(afterSave.size(), readAgain.size()); ++i) {
        const QString &was = afterSave.value(i);
        if (was == readAgain.value(i))
            continue;
        // A text the user typed stays as typed until read again (a number
        // or an address then shown in the device's own form); one the Save
        // changed is compared.
        const bool typed = edited && beforeEdit.size() == afterSave.size() && afterEdit.size() == afterSave.size()
                           && was == afterEdit.value(i) && was != beforeEdit.value(i)
                           && (was.startsWith(QLatin1String("edit ")) || was.startsWith(QLatin1String("spin ")));
        if (!typed)
            differ << was + QStringLiteral(" -> ") + readAgain.value(i);
    }
    QVERIFY2(differ.isEmpty() || !checks(page, shownCheck, pressed.group),
             qPrintable(QStringLiteral("%1 saved%2 [%3]: after the Save the page shows otherwise than read again: %4")
                            .arg(pressed.group, edited ? QStringLiteral(" edited") : QString(),
                                 asText(wrote).join(QStringLiteral(", ")), differ.join(QStringLiteral(", ")))));
    steps[page][QStringLiteral("shown-after-save")] += 1;
    pendingRecords = wrote.size();
}

namespace {

const QString rowEndCheck = QStringLiteral("P5 Tab from a row's last editor");
const QString escapeCheck = QStringLiteral("P5 Escape asks as the close");
const QString noEditCheck = QStringLiteral("P5 a close with no edit asks nothing");
const QString tabRoadsCheck = QStringLiteral("P5 a tab page's roads over an edit");

enum class Road { TabFromRowEnd, EscapeOverEdit };

// The texts asked of the user since count were asked.
QStringList askedSince(int count)
{
    QStringList out;
    const QList<UserPrompt::Request> all = UserPrompt::asked();
    for (int i = count; i < all.size(); ++i)
        out << all.at(i).text;
    return out;
}

// The widget that has the keyboard on the page's window (the window itself:
// none of its own).
QWidget *keyboardOn(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// The dialogs whose close over an edit asks nothing, and why (empty: the
// dialog's roads are judged).
QString closeAsksNothing(const QString &pageClass)
{
    struct Kind
    {
        const char *reason;
        std::vector<const char *> names;
    };
    static const QVector<Kind> kinds{
        // The gateway's device dialogs share one frame, which Exit or the
        // window's close ends with no question; the page takes the record
        // copy back as it stands.
        {"a gateway device dialog: Exit or the window's close ends it with no question",
         {"KezCurtainDlg", "KezEnvironmentDlg", "KezLightColorDimmerDlg", "KezLightDimmerDlg", "KezLightOnOffDlg",
          "KezLightTemperatureDlg", "KezPowerManagementDlg", "KezSecurityAlarmDlg", "KezSecurityDlg",
          "KezSecurityLockDlg", "KezSecurityLockHarvaneDlg", "KezSecurityLockDlg on 0x80AF at 1.31",
          "KezSecurityLockHarvaneDlg on 0x80AF at 1.32", "KezSecuritySensorDlg", "KezTemperatureAirConditionerDlg"}},
        // An edit not saved by their own Save is dropped with them.
        {"closes with no question by design: an edit its own Save did not send goes with it",
         {"Channel8LimitDlg", "DigitalInputEnableDlg", "IPPortEnergyMeterParameterDlg", "IREmitterCommentDlg",
          "LogicTopoCommentDlg", "PageShowTemplate0", "PexaLockPageDlg", "PexaPageSettingDlg", "PexaPageShowDlg",
          "ZigbeeAreaSetupDlg", "ZigbeeChannelLinkingDlg", "ZigbeeCurtainDlg", "ZigbeeLightColorDimmerDlg",
          "ZigbeeLightDimmerDlg", "ZigbeeLightOnOffDlg", "ZigbeeLightTemperatureDlg",
          "ZigbeeRemoteKeyDlg given a number", "ZigbeeRemoteKeyDlg opened from its list", "ZigbeeSecuritySensorDlg"}},
        // Whether each should ask is still to be settled (reported, not passed).
        {"found closing over an edit unasked on every road; whether it should ask is not settled yet",
         {"AirConditionerInfoPage0", "AirConditionerInfoPage1", "AirConditionerInfoPage2", "AirConditionerInfoPage3",
          "AirConditionerInfoPage4", "DaliParameterDlg by frames", "DryInputSecurityTemplate1 of two contacts",
          "GeneralPage", "KezChannelLinkingDlg", "OrvelPagesLockDlg", "SolarTemplate0"}},
    };
    static const QMap<QString, QString> plain = [] {
        QMap<QString, QString> out;
        for (const Kind &kind : kinds) {
            for (const char *name : kind.names)
                out.insert(QLatin1String(name), QLatin1String(kind.reason));
        }
        return out;
    }();
    return plain.value(pageClass);
}

// A cell's editor opened as the user opens it (a click, then a
// double-click): the widget that then has the keyboard inside the table with
// the row current, or null (none opened, or the cell opened a window of the
// page's instead, closed again at once: opened).
QWidget *editorAt(MyDialog *page, QTableWidget *table, int row, int column, bool *opened)
{
    table->scrollTo(table->model()->index(row, column));
    const QRect cell = table->visualRect(table->model()->index(row, column));
    if (!cell.isValid())
        return nullptr;
    QApplication::setActiveWindow(table->window());
    OpenedWatch watch(page);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    PageFixture::waitIdle(page);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    PageFixture::waitIdle(page);
    watch.look();
    if (!watch.opens.isEmpty() || !page->isVisible()) {
        *opened = true;
        return nullptr;
    }
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == table || !table->isAncestorOf(editor) || table->currentRow() != row)
        return nullptr;
    return editor;
}

// Which rows of a view are highlighted: its current row and those selected.
QString highlightRows(const QAbstractItemView *view)
{
    QStringList rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows << QString::number(index.row() + 1);
    std::sort(rows.begin(), rows.end());
    return QStringLiteral("row %1 current, [%2] selected")
        .arg(view->currentIndex().row() + 1)
        .arg(rows.join(QStringLiteral(", ")));
}

// The row's end cell (the last shown column for Tab, the first for
// Backtab) clicked, then key pressed on the table up to the row's end and
// once past it: what the highlight moved to ("" where it stayed, "-" where
// the click made no cell of the row current or opened something).
QString keyFromRowEnd(MyDialog *page, QTableWidget *table, int row, Qt::Key key, bool fromRight)
{
    int column = -1;
    for (int i = 0; i < table->columnCount() && column < 0; ++i) {
        const int at = fromRight ? table->columnCount() - 1 - i : i;
        if (!table->isColumnHidden(at))
            column = at;
    }
    if (column < 0)
        return QStringLiteral("-");
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    const QRect rect = table->visualRect(cell);
    if (!rect.isValid())
        return QStringLiteral("-");
    QApplication::setActiveWindow(table->window());
    OpenedWatch watch(page);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    PageFixture::waitIdle(page);
    watch.look();
    if (!watch.opens.isEmpty() || !page->isVisible() || !table->isVisible() || table->currentRow() != row)
        return QStringLiteral("-");
    const QString before = highlightRows(table);
    for (int press = 0; press <= table->columnCount() && page->isVisible(); ++press) {
        const int was = table->currentColumn();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && (focus == table || table->isAncestorOf(focus)) ? focus : table, key);
        QApplication::processEvents();
        PageFixture::waitIdle(page);
        if (table->currentRow() != row || (press > 0 && table->currentColumn() == was))
            break;
    }
    watch.look();
    if (!page->isVisible())
        return QStringLiteral("-");
    const QString after = highlightRows(table);
    return after == before ? QString() : QStringLiteral("the highlight went from %1 to %2").arg(before, after);
}

} // namespace

int Runner::tabPageRoads(const Row &row, const Save &first, QStringList *faults)
{
    // The roads a user leaves a tab page by: the device window's close, as
    // the program's code and as the window system make it (a spontaneous
    // close event, which a closeEvent may tell apart), Escape on the page
    // and another tab picked.
    enum class TabRoad { Close, SystemClose, Escape, OtherTab };
    struct Outcome
    {
        QString road;
        QStringList asked;
        bool windowClosed = false;
        // The page still shown in its tab (Escape), its tab still there
        // (another tab picked).
        bool pageKept = true;
        QStringList sent;
    };
    const auto take = [&](TabRoad road, Outcome *out) {
        OpenPage read = readActive(row);
        if (!read)
            return false;
        MyDialog *page = read.release();
        std::unique_ptr<MainPlatform> window = P6::deviceWindowFor(page, row);
        // A second tab to pick, the tab switch armed as in a window built
        // for its device (the firmware report changes no tab of type 0).
        window->addPageTab(new QWidget(window.get()), QStringLiteral("Other"));
        window->tabWidgetChanged(QString::fromLatin1(row.firmware), 0.0f, 0, 0);
        const auto ended = qScopeGuard([&] {
            emit busSocket.threadStop();
            PageFixture::waitIdle(page);
            window.reset();
        });
        if (first.before) {
            first.before(page);
            PageFixture::waitIdle(page);
        }
        if (!editGroupOf(page, first, Parts::selectorsOn(page, row)))
            return false;
        QApplication::processEvents();
        PageFixture::waitIdle(page);
        device->clear();
        const int count = UserPrompt::asked().size();
        switch (road) {
        case TabRoad::Close:
            out->road = QStringLiteral("the device window's close");
            window->close();
            break;
        case TabRoad::SystemClose:
            out->road = QStringLiteral("the window system's close of the device window");
            if (!window->windowHandle())
                return false;
            window->windowHandle()->close();
            break;
        case TabRoad::Escape: {
            out->road = QStringLiteral("Escape");
            // On the page: on what has the keyboard there, or on the page.
            QApplication::setActiveWindow(window.get());
            const auto onPage = [page] {
                QWidget *focus = QApplication::focusWidget();
                return focus && page->isAncestorOf(focus) ? focus : static_cast<QWidget *>(page);
            };
            QTest::keyClick(onPage(), Qt::Key_Escape);
            QApplication::processEvents();
            // An editor open over a cell takes the first Escape.
            if (askedSince(count).isEmpty() && window->isVisible() && page->isVisible())
                QTest::keyClick(onPage(), Qt::Key_Escape);
            break;
        }
        case TabRoad::OtherTab:
            out->road = QStringLiteral("another tab picked");
            window->tabWidget->setCurrentIndex(1);
            break;
        }
        PageFixture::waitIdle(page);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        PageFixture::waitIdle(page);
        out->asked = askedSince(count);
        out->windowClosed = !window->isVisible();
        out->pageKept = road == TabRoad::OtherTab ? window->pageAt(0) == page : page->isVisible();
        out->sent = asText(device->writes());
        return true;
    };
    const auto quoted = [](const QStringList &asked) {
        return asked.isEmpty() ? QStringLiteral("nothing")
                               : QStringLiteral("\"%1\"").arg(asked.join(QStringLiteral("\" | \"")));
    };
    const auto state = [](const Outcome &one) {
        return one.windowClosed ? QStringLiteral("closed") : QStringLiteral("open");
    };
    QVector<Outcome> outcomes;
    for (const TabRoad road : {TabRoad::Close, TabRoad::SystemClose, TabRoad::Escape, TabRoad::OtherTab}) {
        Outcome out;
        if (take(road, &out))
            outcomes << out;
        else if (road == TabRoad::Close)
            return 0;
    }
    for (const Outcome &one : qAsConst(outcomes)) {
        // A page inside a tab never closes itself, nor its window.
        const bool leaves = one.road == QLatin1String("Escape") || one.road == QLatin1String("another tab picked");
        if (leaves && (one.windowClosed || !one.pageKept))
            *faults << QStringLiteral("%1 over an edit of %2 closed %3")
                           .arg(one.road, first.group,
                                one.windowClosed ? QStringLiteral("the device window") : QStringLiteral("the tab page"));
        // Nothing goes out unasked: no road saves behind the user's back.
        if (one.asked.isEmpty() && !one.sent.isEmpty())
            *faults << QStringLiteral("%1 over an edit of %2 asked nothing and sent [%3]")
                           .arg(one.road, first.group, one.sent.join(QStringLiteral(", ")));
    }
    // The window system's close does as the device window's close does.
    if (outcomes.size() > 1 && outcomes.at(1).road.startsWith(QLatin1String("the window system"))) {
        const Outcome &close = outcomes.at(0);
        const Outcome &system = outcomes.at(1);
        if (close.asked != system.asked || close.windowClosed != system.windowClosed
            || close.sent.isEmpty() != system.sent.isEmpty())
            *faults << QStringLiteral("over an edit of %1 %2 asked %3 and the window is %4; %5 asked %6 and the "
                                      "window is %7")
                           .arg(first.group, close.road, quoted(close.asked), state(close), system.road,
                                quoted(system.asked), state(system));
    }
    return outcomes.size();
}

void Runner::rowEndAndEscape_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("road");
    for (const Row &row : qAsConst(suite.rows)) {
        QTest::addRow("%s, Tab from a row's last editor", qPrintable(row.pageClass))
            << row.pageClass << int(Road::TabFromRowEnd);
        if (!recordSaves(row).isEmpty())
            QTest::addRow("%s, Escape over an edit", qPrintable(row.pageClass))
                << row.pageClass << int(Road::EscapeOverEdit);
    }
}

void Runner::rowEndAndEscape()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, road);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P5");
    QStringList faults;
    int judged = 0;
    if (Road(road) == Road::TabFromRowEnd) {
        OpenPage shown = readActive(row);
        QVERIFY(shown);
        const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
        // From the editor of a row's last cell that opens one Tab, from its
        // first Backtab: neither moves the current row (the first row's and
        // the last's, whose neighbour would be wrapped to). Where no cell of
        // the row opens one, the key on the table from the row's end cell:
        // the highlight stays, on every table.
        struct Key
        {
            Qt::Key key;
            const char *name;
            const char *end;
            bool fromRight;
        };
        const Key keys[] = {{Qt::Key_Tab, "Tab", "last", true}, {Qt::Key_Backtab, "Backtab", "first", false}};
        for (QTableWidget *table : shown->findChildren<QTableWidget *>()) {
            if (!table->isVisible() || !table->isEnabled() || table->rowCount() < 2 || table->columnCount() < 1
                || besides.contains(table))
                continue;
            for (const int at : {0, table->rowCount() - 1}) {
                for (const Key &key : keys) {
                    if (!shown->isVisible() || !table->isVisible() || at >= table->rowCount())
                        break;
                    bool dialogs = false;
                    QWidget *editor = nullptr;
                    int column = -1;
                    for (int i = 0; i < table->columnCount() && !editor && !dialogs; ++i) {
                        column = key.fromRight ? table->columnCount() - 1 - i : i;
                        if (!table->isColumnHidden(column))
                            editor = editorAt(shown.get(), table, at, column, &dialogs);
                    }
                    if (!editor && !dialogs && shown->isVisible()) {
                        // No cell of the row opens an editor: the key on the
                        // table itself, from the row's end cell clicked.
                        if (const QString moved = keyFromRowEnd(shown.get(), table, at, key.key, key.fromRight);
                            moved != QLatin1String("-")) {
                            ++judged;
                            if (!moved.isEmpty())
                                faults << QStringLiteral("%1 from row %2's %3 cell, clicked (%4): %5")
                                              .arg(QLatin1String(key.name))
                                              .arg(at + 1)
                                              .arg(QLatin1String(key.end))
                                              .arg(QString::fromLatin1(table->metaObject()->className()), moved);
                        }
                    }
                    if (!editor)
                        continue;
                    ++judged;
                    // The key again on what then has the keyboard, as a user
                    // goes on past the cells that open none, up to the row's end.
                    QWidget *on = editor;
                    for (int press = 0; press <= table->columnCount() && table->currentRow() == at; ++press) {
                        const int was = table->currentColumn();
                        QTest::keyClick(on, key.key);
                        QApplication::processEvents();
                        PageFixture::waitIdle(shown.get());
                        if (!shown->isVisible() || (press > 0 && table->currentColumn() == was))
                            break;
                        QWidget *focus = QApplication::focusWidget();
                        on = focus && (focus == table || table->isAncestorOf(focus)) ? focus : table;
                    }
                    if (!shown->isVisible())
                        break;
                    if (table->currentRow() != at)
                        faults << QStringLiteral("%1 from the editor of row %2's %3 cell that opens one (column %4, "
                                                 "%5 in %6) moved the current row to %7")
                                      .arg(QLatin1String(key.name))
                                      .arg(at + 1)
                                      .arg(QLatin1String(key.end))
                                      .arg(column + 1)
                                      .arg(QString::fromLatin1(editor->metaObject()->className()),
                                           QString::fromLatin1(table->metaObject()->className()))
                                      .arg(table->currentRow() + 1);
                    // Leave an editor still open as the user would, by Escape
                    // (on the table itself it would close the window).
                    QWidget *open = QApplication::focusWidget();
                    if (open && open != table && table->isAncestorOf(open)) {
                        QTest::keyClick(open, Qt::Key_Escape);
                        PageFixture::waitIdle(shown.get());
                    }
                }
            }
        }
        if (!judged) {
            notCompared(page, rowEndCheck, QStringLiteral("no table of two rows or more takes a click on a row's end cell"));
            return;
        }
        QVERIFY2(faults.isEmpty() || !checks(page, rowEndCheck),
                 qPrintable(faults.join(QStringLiteral("; "))));
    } else if (P6::isTabPage(row)) {
        // A tab page's roads are those of the device window holding it.
        const Save first = recordSaves(row).first();
        judged = tabPageRoads(row, first, &faults);
        if (!judged) {
            notCompared(page, tabRoadsCheck, QStringLiteral("no edit of %1 could be made").arg(first.group));
            return;
        }
        QVERIFY2(faults.isEmpty() || !checks(page, tabRoadsCheck, first.group),
                 qPrintable(faults.join(QStringLiteral("; "))));
        steps[page][QStringLiteral("tab-roads")] += judged;
    } else {
        const Save first = recordSaves(row).first();
        // The window read and, where edit, the first Save's group edited.
        bool anyRead = false;
        const auto opened = [&](OpenPage &shown, bool edit) {
            shown = readActive(row);
            if (!shown)
                return false;
            anyRead = true;
            if (!edit)
                return true;
            if (first.before) {
                first.before(shown.get());
                PageFixture::waitIdle(shown.get());
            }
            const bool made = editGroupOf(shown.get(), first, Parts::selectorsOn(shown.get(), row));
            // What the edit set going (a read of a key typed) ends first.
            QApplication::processEvents();
            PageFixture::waitIdle(shown.get());
            return made;
        };
        // Every road a user closes a window by: its close (the title bar's
        // button), Escape and the buttons that end it.
        struct ClosingRoad
        {
            QString name;
            QString button;
        };
        // The window's close twice: as the program's code closes it, and as
        // the window system does (a spontaneous close event, which a
        // closeEvent may tell apart).
        const QString systemClose = QStringLiteral("the window system's close");
        QVector<ClosingRoad> roads{{QStringLiteral("the window's close"), QString()},
                                   {systemClose, QString()},
                                   {QStringLiteral("Escape"), QString()}};
        for (const QString &text : {QStringLiteral("Exit"), QStringLiteral("Close"), QStringLiteral("Cancel")})
            roads << ClosingRoad{QStringLiteral("\"%1\" clicked").arg(text), text};
        const auto buttonOf = [](MyDialog *over, const QString &text) { return liveButton(over->window(), text); };
        struct Outcome
        {
            QString road;
            QString button;
            QStringList asked;
            bool closed = false;
            bool sent = false;
            // A table dialog holding the edit as its change.
            bool heldChanged = false;
        };
        // The buttons of the roads the window has, seen on its first opening.
        QSet<QString> present;
        bool seen = false;
        // A dialog (a window of its own, no tab of a device window): its
        // edit is its own, which no other window keeps.
        bool dialog = false;
        const auto take = [&](const ClosingRoad &road, bool edit, Outcome *out) {
            if (seen && !road.button.isEmpty() && !present.contains(road.button))
                return false;
            OpenPage over;
            if (!opened(over, edit))
                return false;
            if (!seen) {
                seen = true;
                dialog = over->window() == over.get();
                for (const ClosingRoad &other : qAsConst(roads)) {
                    if (!other.button.isEmpty() && buttonOf(over.get(), other.button))
                        present << other.button;
                }
            }
            const auto *table = qobject_cast<const TableDialogFrame *>(over.get());
            out->heldChanged = table && table->isChanged();
            device->clear();
            const int count = UserPrompt::asked().size();
            if (road.name == systemClose) {
                QWindow *handle = over->window()->windowHandle();
                if (!handle)
                    return false;
                handle->close();
            } else if (road.button.isEmpty() && road.name != QLatin1String("Escape")) {
                over->window()->close();
            } else if (road.button.isEmpty()) {
                QTest::keyClick(keyboardOn(over->window()), Qt::Key_Escape);
                QApplication::processEvents();
                // An editor open over a cell takes the first Escape.
                if (askedSince(count).isEmpty() && over->isVisible())
                    QTest::keyClick(keyboardOn(over->window()), Qt::Key_Escape);
            } else if (QPushButton *button = buttonOf(over.get(), road.button)) {
                // As a hand clicks it: the press takes the focus from an
                // editor still open, which ends its edit there.
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            } else {
                return false;
            }
            // A close put off until a job has ended comes queued.
            PageFixture::waitIdle(over.get());
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
            PageFixture::waitIdle(over.get());
            out->road = road.name;
            out->button = road.button;
            out->asked = askedSince(count);
            out->closed = !over->isVisible();
            out->sent = !device->writes().isEmpty();
            return true;
        };
        const auto quoted = [](const QStringList &asked) {
            return asked.isEmpty() ? QStringLiteral("nothing")
                                   : QStringLiteral("\"%1\"").arg(asked.join(QStringLiteral("\" | \"")));
        };
        QVector<Outcome> overEdit;
        for (const ClosingRoad &road : qAsConst(roads)) {
            Outcome out;
            if (take(road, true, &out))
                overEdit << out;
        }
        if (overEdit.isEmpty()) {
            QVERIFY(anyRead);
            notCompared(page, escapeCheck, QStringLiteral("no edit of %1 could be made").arg(first.group));
            return;
        }
        const auto asking = std::find_if(overEdit.cbegin(), overEdit.cend(),
                                         [](const Outcome &one) { return !one.asked.isEmpty(); });
        if (asking == overEdit.cend() && dialog && !closeAsksNothing(page).isEmpty()) {
            notCompared(page, escapeCheck, closeAsksNothing(page));
            return;
        }
        if (asking == overEdit.cend() && !dialog) {
            notCompared(page, escapeCheck, QStringLiteral("its close over an edit asks nothing"));
            return;
        }
        judged = overEdit.size();
        if (asking != overEdit.cend()) {
            // Every road closing over the edit asks as the first that asks:
            // one that closes unasked, or asks otherwise, is a fault.
            for (const Outcome &one : qAsConst(overEdit)) {
                if (one.asked == asking->asked || (one.asked.isEmpty() && !one.closed) || (one.asked.isEmpty() && one.sent))
                    continue;
                faults << QStringLiteral("%1 asked %2 and the window is %3")
                              .arg(one.road, quoted(one.asked),
                                   one.closed ? QStringLiteral("closed") : QStringLiteral("open"));
            }
            if (!faults.isEmpty())
                faults.prepend(QStringLiteral("over an edit of %1 %2 asks %3")
                                   .arg(first.group, asking->road, quoted(asking->asked)));
        } else {
            // Nothing asks: every road closing it over the edit keeps the
            // edit (the window stays, or the edit was sent).
            QStringList lost;
            QStringList changedLost;
            for (const Outcome &one : qAsConst(overEdit)) {
                if (one.closed && !one.sent)
                    (one.heldChanged ? changedLost : lost) << one.road;
            }
            if (!changedLost.isEmpty())
                faults << QStringLiteral("over an edit of %1, which the dialog holds as changed, %2 asked nothing "
                                         "and the window closed")
                              .arg(first.group, changedLost.join(QStringLiteral(", ")));
            if (!lost.isEmpty())
                faults << QStringLiteral("over an edit of %1 the dialog closed unasked, the edit neither kept nor "
                                         "sent, by %2")
                              .arg(first.group, lost.join(QStringLiteral(", ")));
        }
        QVERIFY2(faults.isEmpty() || !checks(page, escapeCheck, first.group),
                 qPrintable(faults.join(QStringLiteral("; "))));
        // With no edit, every road that closes over one (asking or not)
        // closes at once, asking nothing.
        QStringList asked;
        for (const Outcome &edited : qAsConst(overEdit)) {
            if (!edited.closed && edited.asked.isEmpty())
                continue;
            Outcome one;
            if (!take(ClosingRoad{edited.road, edited.button}, false, &one))
                continue;
            ++judged;
            if (!one.asked.isEmpty() || !one.closed)
                asked << QStringLiteral("%1 asked %2 and the window is %3")
                             .arg(one.road, quoted(one.asked),
                                  one.closed ? QStringLiteral("closed") : QStringLiteral("open"));
        }
        QVERIFY2(asked.isEmpty() || !checks(page, noEditCheck, first.group),
                 qPrintable(QStringLiteral("with no edit, %1").arg(asked.join(QStringLiteral("; ")))));
    }
    steps[page][QStringLiteral("row-end-and-escape")] += judged;
    pendingRecords = 1;
}

} // namespace Conformance
