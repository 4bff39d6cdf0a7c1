// A keyed selector picked while job 1's read of the key shown waits for its
// reply: once the reads end the page shows the picked key's record, its
// reads having gone out under the picked key, and an edit saved then goes to
// the picked key with the picked key's record, as after the pick at rest; or
// the pick was refused and the page still shows the key it read, whole.
// Never the shown key's record under the picked key's name.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

namespace Conformance {

using namespace P6;

namespace {

// Job 1's first read of a group of keyed (the key shown's record); -1: none.
int shownKeysRead(const Row &row, const QStringList &keyed)
{
    for (int i = 0; i < row.reads.size(); ++i) {
        if (inJobOne(row.reads.at(i)) && keyed.contains(row.reads.at(i).group))
            return i;
    }
    return -1;
}

// Whether a selector holds the item pickItem counts.
bool holdsItem(QWidget *widget, int item)
{
    if (QButtonGroup *group = declaredGroupOf(widget))
        return item < group->buttons().size();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return item < combo->count();
    if (auto *table = qobject_cast<QTableWidget *>(widget))
        return item < table->rowCount() && table->item(item, 0);
    if (auto *list = qobject_cast<QListWidget *>(widget))
        return item < list->count();
    return false;
}

} // namespace

void Runner::pickDuringKeyedRead_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    // Held: job 1's read of the key shown, or the read of the key shown
    // picked back after the pick.
    QTest::addColumn<bool>("pickedBack");
    QTest::addColumn<QString>("name");
    for (const Row &row : qAsConst(suite.rows)) {
        if (row.pickReads.isEmpty())
            continue;
        // The row's selectors, then those the page registers beside them
        // (-1 - i: its registered selector i).
        QVector<QPair<int, QString>> picks;
        for (int i = 0; i < row.selectors.size(); ++i) {
            const Selector &one = row.selectors.at(i);
            if (!one.devices && one.noPick.isEmpty())
                picks << qMakePair(i, one.name);
        }
        picks += registeredPicks(row);
        for (const auto &pick : qAsConst(picks)) {
            const QByteArray name = pick.second.toLocal8Bit();
            QTest::addRow("%s %s during the shown key's read", qPrintable(row.pageClass), name.constData())
                << row.pageClass << pick.first << false << pick.second;
            QTest::addRow("%s %s during the read of the shown key picked back", qPrintable(row.pageClass),
                          name.constData())
                << row.pageClass << pick.first << true << pick.second;
        }
    }
}

void Runner::pickDuringKeyedRead()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(bool, pickedBack);
    QFETCH(QString, name);
    const Row &row = rowNamed(page);
    Selector picked;
    if (selector >= 0) {
        picked = row.selectors.at(selector);
    } else {
        picked.registered = -1 - selector;
        picked.name = name;
    }
    const QString step = QStringLiteral("P6 %1 picked during the %2")
                             .arg(picked.name, pickedBack ? QStringLiteral("read of the shown key picked back")
                                                          : QStringLiteral("shown key's read"));
    pendingClass = page;
    pending = QStringLiteral("P6");
    if (picked.before) {
        notCompared(page, step, QStringLiteral("the pick needs the user's picks before it, which job 1 refuses"));
        return;
    }
    const auto opened = [this, &row](Opening opening) {
        OpenPage page = begin(row, p6Pattern, Opening::Unread, true);
        FailedState::keysApart(*device, row);
        if (page && opening == Opening::Read && !readAll(page.get(), row))
            page.reset();
        return page;
    };
    // Each record Save, its group edited as the user edits it, pressed:
    // what it sent.
    const auto editedSaves = [this, &row](MyDialog *shown) {
        QStringList sent;
        for (const Save &one : row.saves) {
            if (one.command)
                continue;
            QWidget *box = Parts::groupNamed(shown, one.group);
            if (box && box->isEnabled()) {
                if (one.edit) {
                    one.edit(box, false);
                } else {
                    Edited state;
                    markTicked(box);
                    editFirst(box, state, 0, nullptr, Parts::selectorsOn(shown, row));
                }
            }
            Save plain = one;
            plain.before = nullptr;
            sent << onceEach(asText(press(shown, plain))) << device->unknown() << QStringLiteral("|");
        }
        return sent;
    };
    // The key shown, read whole; then the pick at rest: what it asked, what
    // the page then shows and what its Saves send.
    QStringList shownRead;
    QStringList atRest;
    QStringList askedAtRest;
    QStringList savedAtRest;
    // The groups the pick at rest read.
    QStringList keyed;
    // The item the page shows first (the key shown).
    int first = -1;
    {
        OpenPage shown = opened(Opening::Read);
        QVERIFY(shown);
        shownRead = Parts::pageShows(shown.get());
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY2(widget, qPrintable(QStringLiteral("no selector %1").arg(picked.name)));
        first = selectedItem(widget);
        // Another item than the one shown (a registered selector may rest on
        // its second item).
        if (first == picked.item && picked.registered >= 0)
            picked.item = 0;
        device->clear();
        if (!widget->isEnabled() || selectedItem(widget) == picked.item || !pickItem(widget, picked.item)) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 at rest (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        QVERIFY(PageFixture::waitIdle(shown.get()));
        for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
            const int index = device->readIndexOf(one.operation, one.content);
            if (index >= row.reads.size()) {
                askedAtRest << asText({one});
                keyed << row.pickReads.at(index - row.reads.size()).group;
            }
        }
        atRest = Parts::pageShows(shown.get());
        savedAtRest = editedSaves(shown.get());
    }
    if (askedAtRest.isEmpty()) {
        notCompared(page, step, QStringLiteral("the pick at rest asks no read only a pick makes"));
        return;
    }
    // The same pick made while job 1's read of the key shown is held, or
    // the read of the key shown picked back once the item was picked.
    OpenPage shown = opened(pickedBack ? Opening::Read : Opening::Unread);
    QVERIFY(shown);
    if (pickedBack) {
        QWidget *widget = selectorIn(shown.get(), picked);
        if (first < 0 || !widget || !pickItem(widget, picked.item) || !PageFixture::waitIdle(shown.get())) {
            notCompared(page, step, QStringLiteral("the key shown cannot be picked back"));
            return;
        }
        device->holdFromNow();
        Parts::keysWait(false);
        const bool back = pickItem(widget, first);
        Parts::keysWait(true);
        if (!back) {
            device->release();
            PageFixture::waitIdle(shown.get());
            notCompared(page, step, QStringLiteral("the key shown cannot be picked back"));
            return;
        }
    } else {
        const int keyedRead = shownKeysRead(row, keyed);
        if (keyedRead < 0) {
            notCompared(page, step, QStringLiteral("job 1 reads no record of the groups the pick reads"));
            return;
        }
        if (keyedRead > 0)
            device->holdAfter(keyedRead - 1);
        else
            device->holdFromNow();
        shown->refresh();
    }
    waitForHeld(shown.get(), *device);
    QWidget *widget = selectorIn(shown.get(), picked);
    QString why;
    if (device->heldCount() == 0 || !shown->isThreadRunning())
        why = QStringLiteral("the job holds no read of the key shown");
    else if (!widget)
        why = QStringLiteral("the selector is not shown while the job runs");
    bool took = false;
    // What the selector shows while the job runs: the key being read, before
    // the pick and after it (a pick kept for later moves no highlight).
    int reading = -1;
    int afterPick = -1;
    if (why.isEmpty() && widget->isEnabled()) {
        reading = selectedItem(widget);
        device->clear();
        Parts::keysWait(false);
        took = pickItem(widget, picked.item);
        Parts::keysWait(true);
        QApplication::processEvents();
        widget = selectorIn(shown.get(), picked);
        afterPick = widget ? selectedItem(widget) : -1;
        // The user's pick was made where the selector holds the item (a spin
        // box steps to it one pick at a time: one put back stops the steps).
        took = took || afterPick == picked.item || (!qobject_cast<QSpinBox *>(widget) && holdsItem(widget, picked.item));
        if (!took && !picked.refusedWhileBusy)
            why = QStringLiteral("the selector holds no item %1 while the key shown is read").arg(picked.item);
    }
    device->release();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    // Judged before any Read button is pressed: those read the key the
    // selector shows themselves, whether or not the pick was kept.
    widget = selectorIn(shown.get(), picked);
    const int ended = widget ? selectedItem(widget) : -1;
    QStringList asked;
    for (const HarnessDevice::Sent &one : device->answeredInOrder())
        asked << asText({one});
    for (const Read &read : row.reads) {
        if (!read.button.isEmpty())
            clickRead(shown.get(), read);
    }
    if (!why.isEmpty()) {
        held[page].insert(step, why);
        return;
    }
    QStringList faults;
    if (took && afterPick != reading)
        faults << QStringLiteral("while the job ran the selector showed item %1, not the key being read (%2)")
                      .arg(afterPick)
                      .arg(reading);
    // Only a selector that takes no pick while a job runs (disabled, or
    // declared so) may leave the pick unread; any other pick is kept and
    // read once the job ends.
    const bool refused = !took || picked.refusedWhileBusy;
    const bool stands = took && ended == picked.item;
    const QStringList now = Parts::pageShows(shown.get());
    if (stands || !refused) {
        if (ended != picked.item)
            faults << QStringLiteral("once the job ended the selector shows item %1, not the pick (%2)")
                          .arg(ended)
                          .arg(picked.item);
        QStringList missing;
        for (const QString &one : qAsConst(askedAtRest)) {
            if (!asked.contains(one))
                missing << one;
        }
        if (!missing.isEmpty())
            faults << QStringLiteral("the picked key's reads never went (%1; asked [%2])")
                          .arg(missing.join(QStringLiteral(", ")), asked.join(QStringLiteral(", ")));
        if (now != atRest)
            faults << QStringLiteral("the page ends showing otherwise than the pick at rest: %1")
                          .arg(differing(atRest, now).join(QStringLiteral("; ")));
        const QStringList saved = editedSaves(shown.get());
        if (saved != savedAtRest)
            faults << QStringLiteral("edited, the Saves send [%1], after the pick at rest [%2]")
                          .arg(saved.join(QStringLiteral(", ")), savedAtRest.join(QStringLiteral(", ")));
    } else {
        // A pick refused leaves the selector on the key read.
        if (ended != first)
            faults << QStringLiteral("the pick was refused, but the selector shows item %1, not the key read (%2)")
                          .arg(ended)
                          .arg(first);
        if (now != shownRead)
            faults << QStringLiteral("the pick was refused, but the page shows otherwise than the key it read: %1")
                          .arg(differing(shownRead, now).join(QStringLiteral("; ")));
    }
    QVERIFY2(faults.isEmpty() || !checks(page, QStringLiteral("P6 pick during the shown key's read"), picked.name),
             qPrintable(QStringLiteral("%1 (%2): %3")
                            .arg(step, refused ? QStringLiteral("refused") : QStringLiteral("kept"),
                                 faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("pick-during-keyed-read")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance

namespace Conformance {

void Runner::roadsDuringJob_data()
{
    QTest::addColumn<QString>("page");
    // -1: job 1 held; else the selector whose pick back to the key shown
    // is held (after its item was picked).
    QTest::addColumn<int>("selector");
    for (const Row &row : qAsConst(suite.rows)) {
        int jobOne = 0;
        for (const Read &one : row.reads)
            jobOne += inJobOne(one) ? 1 : 0;
        if (jobOne > 1)
            QTest::addRow("%s during job 1", qPrintable(row.pageClass)) << row.pageClass << -1;
        for (int i = 0; i < row.selectors.size(); ++i) {
            const Selector &one = row.selectors.at(i);
            if (!one.devices && one.noPick.isEmpty() && !one.before && !row.pickReads.isEmpty())
                QTest::addRow("%s during the read of %s picked back", qPrintable(row.pageClass), qPrintable(one.name))
                    << row.pageClass << i;
        }
    }
}

// Job 1 held at its last read: each row of the page's tables and lists
// double-clicked and given Enter, as a user reaches a button's action by its
// other roads; with job 1 held, also each view's and the page's context menu
// asked for as a right click does, Enter on each control that takes focus,
// and each button that acts (a push or tool button, no choice) found held
// (disabled), or else clicked and faulted. None opens a dialog (on a list
// read in part), none sends a request, and none cuts the read: once it ends,
// it says no interruption.
namespace {

// A button that acts left enabled during its page's job: held out only for
// one shown to act on nothing of the job, by its group and text.
const QString heldCheck = QStringLiteral("P6 buttons held during a job");

} // namespace

void Runner::roadsDuringJob()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    const Row &row = rowNamed(page);
    const QString step = QStringLiteral("P6 roads during a job");
    pendingClass = page;
    pending = QStringLiteral("P6");
    int last = -1;
    int before = -1;
    for (int i = 0; i < row.reads.size(); ++i) {
        if (inJobOne(row.reads.at(i))) {
            before = last;
            last = i;
        }
    }
    OpenPage shown = begin(row, p6Pattern, selector < 0 ? Opening::Unread : Opening::Read, true);
    QVERIFY(shown);
    QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
    if (selector < 0) {
        device->holdAfter(before);
        shown->refresh();
    } else {
        const Selector &picked = row.selectors.at(selector);
        QWidget *widget = selectorIn(shown.get(), picked);
        const int first = widget ? selectedItem(widget) : -1;
        if (first < 0 || !pickItem(widget, picked.item) || !PageFixture::waitIdle(shown.get())) {
            notCompared(page, step, QStringLiteral("the key shown cannot be picked back"));
            return;
        }
        // Held after the pick back's first reply: its list stands in part.
        device->holdAfterRequests(1);
        Parts::keysWait(false);
        pickItem(widget, first);
        Parts::keysWait(true);
    }
    waitForHeld(shown.get(), *device);
    if (device->heldCount() == 0 || !shown->isThreadRunning()) {
        device->release();
        PageFixture::waitIdle(shown.get());
        notCompared(page, step, QStringLiteral("the job holds no read before its last"));
        return;
    }
    QStringList opened;
    QTimer poll;
    answerModals(poll, [&opened](QWidget *modal) {
        opened << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
        return false;
    });
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    const int writesBefore = device->writes().size();
    const int strangersBefore = device->unknown().size();
    const QSet<QWidget *> selectors = Parts::selectorsOn(shown.get(), row);
    const auto isSelector = [&selectors, &shown](QWidget *widget) {
        for (QWidget *up = widget; up && up != shown.get(); up = up->parentWidget()) {
            if (selectors.contains(up))
                return true;
        }
        return false;
    };
    QStringList acted;
    // The buttons that act and stood enabled while the job ran.
    QStringList unheld;
    // A road that sent a request: named by what was reached.
    int heard = writesBefore + strangersBefore;
    const auto sentBy = [&](const QString &road) {
        const int now = device->writes().size() + device->unknown().size();
        if (now != std::exchange(heard, now))
            acted << road;
    };
    int reached = 0;
    // A road refused must say why: the job's words, each time.
    QStringList silent;
    QStringList clickedSilently;
    // A drop the job's words did not refuse.
    QStringList dropsTaken;
    const auto waitSaid = [&said] {
        return int(PageFixture::messages(said).count(QStringLiteral("Working...,please wait for moment!")));
    };
    Parts::keysWait(false);
    for (QAbstractItemView *view : shown->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model || model->rowCount() == 0 || model->columnCount() == 0
            || qobject_cast<QComboBox *>(view->parentWidget()))
            continue;
        const QRect cell = view->visualRect(model->index(0, 0));
        if (!cell.isValid())
            continue;
        // A row of a table no selector clicked alone: the base refuses it
        // with the job's words (or a cell edits in place).
        if (view->isEnabled() && !isSelector(view)) {
            const int wordsBeforeClick = waitSaid();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QApplication::processEvents();
            const QWidget *editor = QApplication::focusWidget();
            const bool editsInPlace = editor && editor != view->viewport() && view->viewport()->isAncestorOf(editor);
            const QString road = QStringLiteral("a click on a row of %1").arg(FailedState::placeOf(view, shown.get()));
            const int actedBefore = acted.size();
            sentBy(road);
            if (!editsInPlace && acted.size() == actedBefore && waitSaid() == wordsBeforeClick)
                clickedSilently << road;
            ++reached;
        }
        const int wordsBefore = waitSaid();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // A cell that edits in place during the job took the click: no refusal.
        const QWidget *focus = QApplication::focusWidget();
        const bool editing = focus && focus != view->viewport() && view->viewport()->isAncestorOf(focus);
        QTest::keyClick(view, Qt::Key_Return);
        QApplication::processEvents();
        const QString road = QStringLiteral("a row of %1").arg(FailedState::placeOf(view, shown.get()));
        const int actedBefore = acted.size();
        sentBy(road);
        if (!editing && acted.size() == actedBefore && waitSaid() == wordsBefore)
            silent << road;
        ++reached;
    }
    if (selector < 0 && shown->isThreadRunning()) {
        // A right click's menu, on each view and on the page itself; a menu
        // that opens is closed and named.
        const auto menuAsked = [&](QWidget *on, const QPoint &at, const QString &road) {
            QTimer menus;
            QObject::connect(&menus, &QTimer::timeout, [&opened, &road] {
                if (QWidget *menu = QApplication::activePopupWidget()) {
                    opened << QStringLiteral("a menu on ") + road;
                    menu->close();
                }
            });
            menus.start(10);
            const int openedBefore = opened.size();
            const int wordsBefore = waitSaid();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
            QApplication::sendEvent(on, &event);
            menus.stop();
            QApplication::processEvents();
            const int actedBefore = acted.size();
            sentBy(road);
            if (opened.size() == openedBefore && acted.size() == actedBefore && waitSaid() == wordsBefore)
                silent << QStringLiteral("a right click on ") + road;
            ++reached;
        };
        for (QAbstractItemView *view : shown->findChildren<QAbstractItemView *>()) {
            if (view->isVisible() && !qobject_cast<QComboBox *>(view->parentWidget()))
                menuAsked(view->viewport(), view->viewport()->rect().center(),
                          QStringLiteral("%1").arg(FailedState::placeOf(view, shown.get())));
        }
        menuAsked(shown.get(), QPoint(4, 4), QStringLiteral("the page"));
        // A file dropped on each widget that takes drops, the page too: the
        // drop refused with the job's words, as any action then.
        QList<QWidget *> takingDrops{shown.get()};
        takingDrops << shown->findChildren<QWidget *>();
        for (QWidget *target : qAsConst(takingDrops)) {
            if (!target->acceptDrops() || !target->isVisible() || !target->isEnabled() || isSelector(target)
                || !shown->isThreadRunning())
                continue;
            const int wordsBefore = waitSaid();
            const int dropped = dropFiles(target);
            QApplication::processEvents();
            const QString road = QStringLiteral("a drop on %1")
                                     .arg(target == shown.get() ? QStringLiteral("the page")
                                                                : FailedState::placeOf(target, shown.get()));
            sentBy(road);
            if (dropped > 0 && waitSaid() < wordsBefore + dropped)
                dropsTaken << road;
            ++reached;
        }
        // Enter on each control that takes focus (a view had its own above).
        for (QWidget *control : shown->findChildren<QWidget *>()) {
            if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
                || qobject_cast<QAbstractItemView *>(control) || isSelector(control)
                || qobject_cast<QAbstractItemView *>(control->parentWidget()))
                continue;
            control->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(control, Qt::Key_Return);
            QApplication::processEvents();
            sentBy(QStringLiteral("Enter on %1").arg(FailedState::placeOf(control, shown.get())));
            ++reached;
        }
        // Each button that acts (push or tool, no choice, no selector) is
        // held while the job runs; one left enabled is clicked too, and its
        // click must do nothing.
        for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || button->isCheckable() || isSelector(button)
                || qobject_cast<QTabBar *>(button->parentWidget()) || button->objectName().startsWith(QLatin1String("qt_")))
                continue;
            ++reached;
            if (!button->isEnabled())
                continue;
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            const QString name = QStringLiteral("\"%1\" (%2)")
                                     .arg(text.isEmpty() ? button->toolTip() : text,
                                          FailedState::placeOf(button, shown.get()));
            if (checks(page, heldCheck, groupOf(button) + QLatin1Char('/') + (text.isEmpty() ? button->toolTip() : text)))
                unheld << name;
            button->click();
            QApplication::processEvents();
            sentBy(QStringLiteral("a click on %1").arg(name));
            if (!shown->isVisible() || !shown->isThreadRunning()) {
                acted << QStringLiteral("a click on %1 ended the job or the page").arg(name);
                break;
            }
        }
    }
    Parts::keysWait(true);
    const bool requested = device->writes().size() + device->unknown().size() != writesBefore + strangersBefore;
    device->release();
    PageFixture::waitIdle(shown.get());
    poll.stop();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!windows.contains(window) && window->isVisible() && window != shown->window()) {
            opened << QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') + window->windowTitle();
            window->close();
        }
    }
    if (reached == 0) {
        notCompared(page, step, QStringLiteral("no table, list, menu, control or button to reach while the job runs"));
        return;
    }
    QStringList faults;
    if (!opened.isEmpty())
        faults << QStringLiteral("a dialog opened while the job ran: %1").arg(opened.join(QStringLiteral(", ")));
    if (requested || !acted.isEmpty())
        faults << QStringLiteral("an action ran while the job ran: %1")
                      .arg(acted.isEmpty() ? QStringLiteral("a request sent") : acted.join(QStringLiteral(", ")));
    for (const QString &one : PageFixture::messages(said)) {
        if (one.contains(QLatin1String("interrupted"), Qt::CaseInsensitive))
            faults << QStringLiteral("the job was cut: %1").arg(one);
    }
    if (!silent.isEmpty())
        faults << QStringLiteral("refused without a word: %1").arg(silent.join(QStringLiteral(", ")));
    if (!clickedSilently.isEmpty())
        faults << QStringLiteral("a row clicked was refused without the job's words: %1")
                      .arg(clickedSilently.join(QStringLiteral(", ")));
    if (!dropsTaken.isEmpty())
        faults << QStringLiteral("a file was dropped without the job's words refusing it: %1")
                      .arg(dropsTaken.join(QStringLiteral(", ")));
    if (!unheld.isEmpty())
        faults << QStringLiteral("a button that acts stood enabled while the job ran: %1")
                      .arg(unheld.join(QStringLiteral(", ")));
    QVERIFY2(faults.isEmpty() || !checks(page, step, QString()),
             qPrintable(QStringLiteral("its roads to an action taken during the job: %1")
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("roads-during-job")] += reached;
    pendingRecords = 1;
}

} // namespace Conformance
