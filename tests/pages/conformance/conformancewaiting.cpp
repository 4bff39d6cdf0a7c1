// P6 with a Save that waits its turn: another window's Save holds the worker
// with its first write unanswered; the page's edit is made and its Save
// pressed, which waits; then its own window's tab is switched, or the window
// closed, or nothing is done: its writes go once the other Save ends, after
// the other's, each once, as at rest, its project rows are written and its
// outcome is shown where the user sees it (the page, the tab switched to, the
// window's opener). A dialog is its own window, opened from its opener. Only
// the user's Stop drops the waiting Save, which then sends nothing and says
// so on the page.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "conformancewindowparts.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "airconditionerinfomainplatform.h"
#include "generalpage.h"
#include "globals.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "qtmaterialsnackbar.h"
#include "tabsets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using namespace P6;

namespace {

const QString waitingCheck = QStringLiteral("P6 a Save that waits its turn");

// The device of the other window, whose Save holds the worker.
constexpr uchar besideDevice = 3;

// The project rows of every device but the other window's, each without its
// id (the other Save may add rows first), in order.
QStringList rowsBesides(const QMap<QString, QMap<qint64, QString>> &rows)
{
    QStringList out;
    for (auto table = rows.cbegin(); table != rows.cend(); ++table) {
        for (const QString &row : table.value()) {
            QMap<QString, QString> columns = columnsOf(row);
            if (deviceOf(columns) == QStringLiteral("1-%1").arg(besideDevice))
                continue;
            columns.remove(QStringLiteral("id"));
            QStringList values;
            for (auto it = columns.cbegin(); it != columns.cend(); ++it)
                values << it.key() + QLatin1Char('=') + it.value();
            out << table.key() + QLatin1Char(' ') + values.join(QLatin1Char(','));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// What the page's own window does while its Save waits.
enum class Waiting { TabSwitched, WindowClosed, LeftAlone, Stopped };

const char *waitingName(Waiting mode)
{
    switch (mode) {
    case Waiting::TabSwitched: return "its tab switched while its Save waits";
    case Waiting::WindowClosed: return "its window closed while its Save waits";
    case Waiting::LeftAlone: return "left alone while its Save waits";
    case Waiting::Stopped: return "its Stop pressed while its Save waits";
    }
    return "";
}

} // namespace

void Runner::waitingSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("waiting");
    const QStringList pageTabs = TabSets::pageClasses();
    for (const Row &row : qAsConst(suite.rows)) {
        const bool tabbed = inWindowOfPages(row);
        // A page of a tab set that is no window of pages stands in no window
        // of its own here.
        if (!tabbed && pageTabs.contains(row.pageClass))
            continue;
        QVector<Waiting> modes{Waiting::WindowClosed, Waiting::LeftAlone, Waiting::Stopped};
        if (tabbed)
            modes.prepend(Waiting::TabSwitched);
        for (int i = 0; i < row.saves.size(); ++i) {
            for (const Waiting mode : qAsConst(modes))
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)), waitingName(mode))
                    << row.pageClass << i << int(mode);
        }
    }
}

void Runner::waitingSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(int, waiting);
    const Waiting mode = Waiting(waiting);
    onSaveCase(QStringLiteral("P6"), waitingCheck, [&](const Row &row, const Save &save, const QString &step) {
        const QString page = row.pageClass;
        const QStringList tables = keptTables(row);
        const ProjectTablesKept restored;
        for (const QString &table : row.projectTables + QStringList{QStringLiteral("tbl_project_room")})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
        if (row.seedProject)
            row.seedProject();
        else
            QVERIFY(seedRooms());
        const ProjectTablesKept seeded(QStringLiteral("kez_waiting"), false);
        const auto closeAll = qScopeGuard([] { MainPlatform::closeAll(); });
        struct Outcome
        {
            QStringList sent;
            QStringList said;
            // What the place the user looks at showed, and under which title.
            QStringList shown;
            QString shownUnder;
            bool windowStayed = false;
            // Its Save waited in a dialog it opened that stayed shown.
            bool onDialog = false;
            QMap<QString, QMap<qint64, QString>> rows;
            QString why;
            QStringList faults;
        };
        const auto edited = [&](MyDialog *shown, int skip, QString &why) {
            if (save.before) {
                save.before(shown);
                PageFixture::waitIdle(shown);
            }
            if (QWidget *box = Parts::groupNamed(shown, save.group)) {
                if (save.edit)
                    save.edit(box, false);
                else if (!save.command && !Parts::editSkipping(box, skip) && skip > 0)
                    why = QStringLiteral("no field left to edit");
                QApplication::processEvents();
            }
        };
        // waits: another window's Save holds the worker while this one is pressed.
        const auto saved = [&](bool waits, int skip) {
            Outcome out;
            seeded.putBack();
            OpenPage opened = begin(row, p6Pattern, Opening::Read);
            if (!opened) {
                out.why = QStringLiteral("the read did not end");
                return out;
            }
            // Its own window, opened from a page shown (its opener), as the
            // tab switch and close cases of a held write have it.
            auto opener = std::make_unique<MyDialog>();
            opener->show();
            MyDialog *openerOf = opener.get();
            MyDialog *shown = opened.get();
            std::unique_ptr<QMainWindow> own;
            QTabWidget *ownTabs = nullptr;
            int otherIndex = -1;
            // A dialog: its own window, a window of the page that opens it.
            QWidget *ownWindow = nullptr;
            QPointer<MyDialog> placedUnder;
            // Handed back before its opener goes: the opener may be the dialog's own.
            const auto unplaced = qScopeGuard([&placedUnder] {
                if (placedUnder)
                    placedUnder->setParent(nullptr, placedUnder->windowFlags());
            });
            if (!inWindowOfPages(row)) {
                if (auto *by = qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>()))
                    openerOf = by;
                openerOf->show();
                if (shown->parentWidget() != openerOf) {
                    placedUnder = shown;
                    shown->setParent(openerOf, shown->windowFlags() | Qt::Dialog);
                }
                shown->show();
                ownWindow = shown;
            } else if (inAcInformationWindow(row)) {
                DeviceContext read;
                opened->handDeviceTo(read);
                opened.reset();
                QPointer<MyDialog> tab;
                std::unique_ptr<AirConditionerInfoMainPlatform> window = acInformationWindowFor(read, row, tab);
                if (!window || !tab || !readAll(tab, row)) {
                    out.why = QStringLiteral("no tab of the AC information window holds the page, read");
                    return out;
                }
                shown = tab;
                ownTabs = window->tabWidget;
                otherIndex = ownTabs->count() < 2 ? -1 : ownTabs->currentIndex() == 0 ? 1 : 0;
                own = std::move(window);
            } else {
                std::unique_ptr<MainPlatform> window = deviceWindowFor(opened.release(), row);
                window->addPageTab(new GeneralPage, QStringLiteral("Other"));
                emit shown->tabWidgetChanged(QString(), 0.0f);
                ownTabs = window->tabWidget;
                otherIndex = ownTabs->count() - 1;
                own = std::move(window);
            }
            if (own) {
                own->setParent(opener.get(), own->windowFlags());
                own->show();
                ownWindow = own.get();
            }
            QApplication::processEvents();
            if (mode == Waiting::TabSwitched && otherIndex < 0) {
                out.why = QStringLiteral("its window has no other tab");
                return out;
            }
            const QString ownTitle = ownTabs ? ownTabs->tabText(ownTabs->indexOf(ownTabs->currentWidget()))
                                             : shown->windowTitle();
            const auto pageOf = [&](int index) -> MyDialog * {
                auto *area = index < 0 || !ownTabs ? nullptr : qobject_cast<QScrollArea *>(ownTabs->widget(index));
                return area ? qobject_cast<MyDialog *>(area->widget()) : nullptr;
            };
            // Held: the Saves' jobs may take the tab away.
            const PageFixture::HeldPage seenAt(mode == Waiting::TabSwitched    ? pageOf(otherIndex)
                                               : mode == Waiting::WindowClosed ? openerOf
                                                                               : shown);
            std::unique_ptr<QSignalSpy> seenShowed;
            if (seenAt.get())
                seenShowed = std::make_unique<QSignalSpy>(seenAt.get()->messageBar(), &QtMaterialSnackbar::messageShown);
            edited(shown, skip, out.why);
            if (!out.why.isEmpty())
                return out;
            Save pressed = save;
            pressed.before = nullptr;
            if (!waits) {
                out.sent = asText(press(shown, pressed, &out.said));
                out.rows = projectRowsIn(tables);
                return out;
            }
            // The other window: the same page of another device in a window
            // of its own, the same edit made, its Save's first write held.
            device->answerAlsoAs(otherDevices + QVector<uchar>{besideDevice});
            device->reset(p6Pattern);
            // Opened on its own device, without the row's preparation before
            // the opening, which readies device 1-2 afresh and would undo
            // what the page under test was read with (the preparation once
            // opened is the other page's own, on its device).
            Row besideRow = row;
            besideRow.beforeOpen = nullptr;
            OpenPage other = open(besideRow, besideDevice);
            if (!readAll(other.get(), row)) {
                out.why = QStringLiteral("the other window's read did not end");
                return out;
            }
            edited(other.get(), skip, out.why);
            if (!out.why.isEmpty())
                return out;
            QStringList otherSaid;
            // A Save that opens a dialog saves from it while it runs
            // modally: the other window's write is held inside its dialog,
            // and this Save waits inside its own, where the window's tab is
            // switched, the window closed or the dialog's Stop pressed.
            const auto dialogOf = [](QWidget *page) -> MyDialog * {
                auto *modal = qobject_cast<MyDialog *>(QApplication::activeModalWidget());
                for (QWidget *up = modal ? modal->parentWidget() : nullptr; up; up = up->parentWidget()) {
                    if (up == page)
                        return modal;
                }
                return nullptr;
            };
            bool acted = false;
            QPointer<MyDialog> waitingIn;
            // A dialog still shown once its window's tab was switched (or
            // left alone, or stopped) shows its words itself.
            std::unique_ptr<QSignalSpy> dialogShowed;
            QTimer inDialog;
            const auto act = [&] {
                acted = true;
                QApplication::processEvents();
                if (mode == Waiting::TabSwitched)
                    ownTabs->setCurrentIndex(otherIndex);
                else if (mode == Waiting::WindowClosed)
                    ownWindow->close();
                else if (mode == Waiting::Stopped)
                    (waitingIn ? waitingIn.data() : shown)->stopByUser();
                QApplication::processEvents();
                if (waitingIn) {
                    out.shownUnder = waitingIn->windowTitle();
                    out.onDialog = mode != Waiting::WindowClosed && waitingIn->isVisible();
                }
                if (out.onDialog) {
                    dialogShowed = std::make_unique<QSignalSpy>(waitingIn->messageBar(), &QtMaterialSnackbar::messageShown);
                    connect(waitingIn, &QDialog::finished, &inDialog,
                            [&] { out.shown = barShowed(*dialogShowed, waitingIn->messageBar()); });
                }
                releaseWhenSettled(*device);
            };
            connect(&inDialog, &QTimer::timeout, &inDialog, [&] {
                MyDialog *dialog = acted ? nullptr : dialogOf(shown);
                if (!dialog || !dialog->isThreadRunning())
                    return;
                inDialog.stop();
                waitingIn = dialog;
                act();
            });
            bool pressedBehind = false;
            // What the other window said, for a Save of it that held no write.
            QSignalSpy otherSpoke(other.get(), &MyDialog::signalsMessage);
            const auto pressBehind = [&] {
                pressedBehind = true;
                QElapsedTimer clock;
                clock.start();
                while ((save.answer || other->isThreadRunning()) && device->heldCount() == 0 && clock.elapsed() < 10000)
                    QTest::qWait(2);
                if (device->heldCount() == 0 || (!save.answer && !other->isThreadRunning())) {
                    out.why = QStringLiteral("the other window's Save held no write");
                    const QStringList spoke = PageFixture::messages(otherSpoke);
                    if (!spoke.isEmpty())
                        out.why += QStringLiteral(" (it said: %1)").arg(spoke.join(QStringLiteral("; ")));
                    device->release();
                    return;
                }
                // This Save pressed: it waits for the other's job. An edit
                // its dialog makes is made again for this page: the other's
                // dialog took it.
                if (save.answer && save.edit) {
                    if (QWidget *box = Parts::groupNamed(shown, save.group))
                        save.edit(box, false);
                }
                if (save.answer)
                    inDialog.start(5);
                press(shown, pressed, &out.said, [&] {
                    inDialog.stop();
                    if (!acted)
                        act();
                });
            };
            QTimer heldInDialog;
            connect(&heldInDialog, &QTimer::timeout, &heldInDialog, [&] {
                MyDialog *dialog = pressedBehind ? nullptr : dialogOf(other.get());
                if (!dialog || !dialog->isThreadRunning() || device->heldCount() == 0)
                    return;
                heldInDialog.stop();
                pressBehind();
            });
            device->holdWrites();
            if (save.answer)
                heldInDialog.start(5);
            press(other.get(), pressed, &otherSaid, [&] {
                heldInDialog.stop();
                if (!pressedBehind)
                    pressBehind();
            });
            PageFixture::waitIdle(other.get());
            PageFixture::waitIdle(shown);
            if (MyDialog *tab = pageOf(otherIndex))
                PageFixture::waitIdle(tab);
            for (int i = 0; i < 4; ++i)
                QTest::qWait(5);
            QApplication::processEvents();
            // As sent: a write of this Save sent twice is no write sent once.
            out.sent = asText(device->writes());
            if (out.onDialog && waitingIn)
                out.shown = barShowed(*dialogShowed, waitingIn->messageBar());
            else if (seenShowed && !out.onDialog)
                out.shown = barShowed(*seenShowed, seenAt.get() ? seenAt.get()->messageBar() : nullptr);
            if (out.shownUnder.isEmpty())
                out.shownUnder = ownTitle;
            out.windowStayed = mode == Waiting::WindowClosed && ownWindow->isVisible();
            out.rows = projectRowsIn(tables);
            return out;
        };
        // The first field whose edit reaches a write the Save sends well.
        Outcome atRest;
        int skip = 0;
        for (; skip < 6; ++skip) {
            atRest = saved(false, skip);
            if (!atRest.why.isEmpty() || save.edit || save.command
                || (!atRest.sent.isEmpty() && savedWell(save, atRest.said)))
                break;
        }
        if (skip > 0 && !atRest.why.isEmpty())
            atRest = saved(false, skip = 0);
        if (!atRest.why.isEmpty()) {
            notCompared(page, waitingCheck, atRest.why);
            return;
        }
        // A request the page sends itself as it reads (an unawaited query)
        // is no button the user presses: nothing waits its turn.
        if (save.command && atRest.sent.isEmpty() && atRest.said.value(0).startsWith(QLatin1String("no button "))) {
            notCompared(page, waitingCheck, QStringLiteral("the Save is no button of the page: a request the page sends "
                                                           "itself as it reads"));
            return;
        }
        if (atRest.sent.isEmpty() || !savedWell(save, atRest.said)) {
            notCompared(page, waitingCheck, QStringLiteral("at rest the Save after its edit sends nothing or is refused"));
            return;
        }
        const Outcome waited = saved(true, skip);
        if (!waited.why.isEmpty()) {
            notCompared(page, waitingCheck, waited.why);
            return;
        }
        // The other window's Save sends what this one does at rest (the same
        // edit of the same records), its first write before this Save was
        // pressed; this Save's writes come after it.
        QStringList faults = waited.faults;
        QStringList own;
        int otherLast = -1;
        int ownFirst = -1;
        for (int i = 0; i < waited.sent.size(); ++i) {
            if (waited.sent.at(i).startsWith(QStringLiteral("to 1-%1 ").arg(besideDevice))) {
                otherLast = i;
            } else {
                own << waited.sent.at(i);
                ownFirst = ownFirst < 0 ? i : ownFirst;
            }
        }
        if (ownFirst >= 0 && ownFirst < otherLast)
            faults << QStringLiteral("its writes went before the other window's Save ended");
        const bool went = own == atRest.sent;
        const bool none = own.isEmpty();
        if (mode == Waiting::Stopped) {
            // Stopped before its turn came: nothing of it goes, and it says so.
            if (!none)
                faults << QStringLiteral("stopped, it sent [%1]").arg(own.join(QStringLiteral(", ")));
            else if (!waited.said.contains(MyDialog::saveNotSent()))
                faults << QStringLiteral("stopped, it sent nothing and said %1")
                              .arg(waited.said.isEmpty() ? QStringLiteral("nothing") : waited.said.join(" | "));
        } else if (went) {
            if (!savedWell(save, waited.said))
                faults << QStringLiteral("its writes went, and it said %1")
                              .arg(waited.said.isEmpty() ? QStringLiteral("nothing") : waited.said.join(" | "));
            const QStringList rest = rowsBesides(atRest.rows);
            const QStringList now = rowsBesides(waited.rows);
            if (rest != now)
                faults << QStringLiteral("project rows otherwise than at rest: %1")
                              .arg(differing(rest, now).mid(0, 4).join(QStringLiteral("; ")));
        } else if (!none) {
            faults << QStringLiteral("sent [%1] to its device, at rest [%2]")
                          .arg(own.join(QStringLiteral(", ")), atRest.sent.join(QStringLiteral(", ")));
        } else {
            // The user pressed Save: a tab switched or a window closed drops none of it.
            faults << QStringLiteral("its Save sent nothing and said %1")
                          .arg(waited.said.isEmpty() ? QStringLiteral("nothing") : waited.said.join(" | "));
        }
        // Its words where the user looks.
        if (!waited.said.isEmpty() && !waited.windowStayed) {
            QStringList unshown;
            if (mode == Waiting::LeftAlone || mode == Waiting::Stopped || waited.onDialog) {
                for (const QString &message : waited.said) {
                    if (!waited.shown.contains(message))
                        unshown << message;
                }
            } else {
                unshown = unshownOf(waited.said, waited.shown, waited.shownUnder);
            }
            if (!unshown.isEmpty())
                faults << QStringLiteral("\"%1\" shown nowhere %2 (it showed: %3)")
                              .arg(unshown.join(QStringLiteral(" | ")),
                                   waited.onDialog                 ? QStringLiteral("on its dialog")
                                   : mode == Waiting::TabSwitched  ? QStringLiteral("on the tab switched to")
                                   : mode == Waiting::WindowClosed ? QStringLiteral("with the window's opener")
                                                                   : QStringLiteral("on the page"),
                                   waited.shown.isEmpty() ? QStringLiteral("nothing")
                                                          : waited.shown.join(QStringLiteral(" | ")));
        }
        QVERIFY2(faults.isEmpty() || !checks(page, waitingCheck, save.group),
                 qPrintable(QStringLiteral("%1: another window's Save held the worker, this Save pressed, %2: %3")
                                .arg(step, QLatin1String(waitingName(mode)), faults.join(QStringLiteral("; ")))));
        steps[page][QStringLiteral("waiting-save")] += 1;
        pendingRecords = int(atRest.sent.size());
    });
}

} // namespace Conformance
