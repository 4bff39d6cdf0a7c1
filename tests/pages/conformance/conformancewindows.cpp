// P6 with another device's window beside the page: opened, its tab switched
// and closed while the page's Save (a command too) waits for the device's
// answer to a write, the Save ends as at rest (the same writes, the same
// project rows, "Success!"): that window's jobs wait for the write and its
// close and tab switch end its own jobs alone; a third window opened then
// and left open reads only once the Save has ended. Opened while the page
// reads, its start cuts the read, which says so, or lets it end as at rest.
// The page's own device window, its tab switched or it closed while the
// Save's write is held, lets the Save end as at rest too.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "tabsets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

// The other device: one the harness device does not answer as (its window's
// reads go unanswered), of a type whose window has two tabs.
constexpr int otherDevice = 60;
constexpr int otherType = 306;
// The device of the window left open while the Save writes.
constexpr int waitingDevice = 61;

const QString windowBeside = QStringLiteral("P6 another window during a save");
const QString ownWindow = QStringLiteral("P6 its own window during a save");

// What goes on while the Save's write is held: another device's window, or
// the page's own window's tab switched to another, or that window closed.
enum class Beside { OtherWindow, OwnTab, OwnClose };
const QString readCut = QStringLiteral("P6 another window during a read");

QPointer<MainPlatform> openOther(int device = otherDevice)
{
    return MainPlatform::openFor(1, device, otherType, QStringLiteral("1-%1-X").arg(device), QStringLiteral("X"),
                                 QString());
}

// The other window closed and gone; whatever went otherwise, said.
QString closeOther(QPointer<MainPlatform> &other)
{
    if (!other)
        return QStringLiteral("the other window went before its close");
    other->close();
    QApplication::processEvents();
    const bool shown = other && other->isVisible();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (shown)
        return QStringLiteral("the other window, closed, stayed open");
    return other ? QStringLiteral("the other window, closed, was not deleted") : QString();
}

// A Save that opens a dialog writing in a job of its own, while the click
// waits for that dialog.
bool writesInItsDialog(const Row &row, const Save &save)
{
    return bool(save.answer) && TabSets::pageClasses().contains(row.pageClass)
           && !row.pageClass.endsWith(QLatin1String("Dlg"));
}

} // namespace

void Runner::otherWindowDuringSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("beside");
    const QStringList tabPages = TabSets::pageClasses();
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            const QByteArray tag = (row.pageClass + QLatin1Char(' ') + saveTag(row, i)).toUtf8();
            QTest::addRow("%s another window during the save", tag.constData())
                << row.pageClass << i << int(Beside::OtherWindow);
            // A device window's tab, whose Save writes in its own job (a
            // modal the Save opens holds the window's tabs meanwhile).
            if (!tabPages.contains(row.pageClass) || row.saves.at(i).answer)
                continue;
            QTest::addRow("%s its tab switched during the save", tag.constData())
                << row.pageClass << i << int(Beside::OwnTab);
            QTest::addRow("%s its window closed during the save", tag.constData())
                << row.pageClass << i << int(Beside::OwnClose);
        }
    }
}

// The Save after one edit, at rest; then, on the same rows, the same edit
// and the Save with its first write held, while another device's window is
// opened (its first tab's read starts), turned to its second tab and
// closed, and a third device's window opened and left open; then the device
// answers. A command's writes are sent as its row sets it up, unedited. Or,
// the page a tab of its device window beside another tab, that window's tab
// switched to the other, or the window closed, while the write is held.
void Runner::otherWindowDuringSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(int, beside);
    const Beside mode = Beside(beside);
    const QString check = mode == Beside::OtherWindow ? windowBeside : ownWindow;
    onSaveCase(QStringLiteral("P6"), check, [&](const Row &row, const Save &save, const QString &step) {
        const QString page = row.pageClass;
        const QStringList tables = keptTables(row);
        const ProjectTablesKept restored;
        // The row's seed over tables it alone fills, or the rooms to pick.
        for (const QString &table : row.projectTables + QStringList{QStringLiteral("tbl_project_room")})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
        if (row.seedProject)
            row.seedProject();
        else
            QVERIFY(seedRooms());
        const ProjectTablesKept seeded(QStringLiteral("kez_beside"), false);
        const auto closeAll = qScopeGuard([] { MainPlatform::closeAll(); });
        struct Outcome
        {
            QStringList sent;
            QStringList said;
            QMap<QString, QMap<qint64, QString>> rows;
            int released = -1;
            QString why;
            QStringList faults;
            // The waiting window and what it had asked while the Save held
            // its write (-1: not opened).
            QPointer<MainPlatform> waiting;
            int waiterAsked = -1;
        };
        // skip: the editable fields passed over before the one edited.
        const auto saved = [&](bool beside, int skip) {
            Outcome out;
            seeded.putBack();
            OpenPage opened = begin(row, p6Pattern, Opening::Read);
            if (!opened) {
                out.why = QStringLiteral("the read did not end");
                return out;
            }
            // Its own window: the device window, the page a tab of it
            // beside an empty one, its tab switch armed as the page's
            // firmware read arms it.
            MyDialog *const shown = opened.get();
            std::unique_ptr<MainPlatform> own;
            if (mode != Beside::OtherWindow) {
                own = deviceWindowFor(opened.release(), row);
                own->addPageTab(new MyDialog, QStringLiteral("Other"));
                emit shown->tabWidgetChanged(QString(), 0.0f);
                QApplication::processEvents();
            }
            Save pressed = save;
            if (pressed.before) {
                pressed.before(shown);
                PageFixture::waitIdle(shown);
            }
            pressed.before = nullptr;
            if (QWidget *box = Parts::groupNamed(shown, pressed.group)) {
                if (pressed.edit)
                    pressed.edit(box, false);
                else if (!pressed.command && !Parts::editSkipping(box, skip) && skip > 0)
                    out.why = QStringLiteral("no field left to edit");
                QApplication::processEvents();
            }
            if (!out.why.isEmpty())
                return out;
            // The other window, once the job that writes (the page's, or
            // that of the dialog its Save opens) waits for its held write.
            const auto besideHeld = [&](MyDialog *saving) {
                if (own) {
                    if (mode == Beside::OwnTab) {
                        own->tabWidget->setCurrentIndex(1);
                    } else {
                        own->close();
                        QApplication::processEvents();
                        if (!own->isVisible())
                            out.faults << QStringLiteral("its window, closed, went at once");
                    }
                    QApplication::processEvents();
                    if (!saving->isThreadRunning())
                        out.faults << QStringLiteral("the Save's job had ended before the device answered its write");
                    out.released = releaseWhenSettled(*device);
                    return;
                }
                QPointer<MainPlatform> other = openOther();
                QApplication::processEvents();
                if (!other || other->tabWidget->count() < 2) {
                    out.faults << QStringLiteral("the other device's window opened with fewer than two tabs");
                } else {
                    other->tabWidget->setCurrentIndex(1);
                    QApplication::processEvents();
                }
                const QString closed = closeOther(other);
                if (!closed.isEmpty())
                    out.faults << closed;
                out.waiting = openOther(waitingDevice);
                QApplication::processEvents();
                out.waiterAsked = device->requestsFor(waitingDevice);
                if (!saving->isThreadRunning())
                    out.faults << QStringLiteral("the Save's job had ended before the device answered its write");
                out.released = releaseWhenSettled(*device);
            };
            // A dialog the Save opens runs modally inside the press: it is
            // watched for its held write from within.
            const bool inDialog = writesInItsDialog(row, save);
            bool heldInDialog = false;
            QTimer watch;
            if (beside && save.answer) {
                connect(&watch, &QTimer::timeout, &watch, [&] {
                    auto *dialog = qobject_cast<MyDialog *>(QApplication::activeModalWidget());
                    if (heldInDialog || !dialog || device->heldCount() == 0 || !dialog->isThreadRunning())
                        return;
                    heldInDialog = true;
                    watch.stop();
                    besideHeld(dialog);
                });
                watch.start(2);
            }
            // Else the page's own job writes, once the dialog (if any) closed.
            const auto during = [&] {
                if (heldInDialog) {
                    device->release();
                    return;
                }
                QElapsedTimer clock;
                clock.start();
                while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
                    QTest::qWait(2);
                QApplication::processEvents();
                if (device->heldCount() == 0)
                    out.why = inDialog ? QStringLiteral("neither the dialog the Save opens nor the page held a write")
                                       : QStringLiteral("the Save sends no write to hold");
                else if (!shown->isThreadRunning())
                    out.why = QStringLiteral("the Save's job ended while its write was held");
                if (out.why.isEmpty())
                    besideHeld(shown);
                device->release();
            };
            if (beside)
                device->holdWrites();
            out.sent = asText(press(shown, pressed, &out.said, beside ? std::function<void()>(during)
                                                                             : std::function<void()>()));
            watch.stop();
            PageFixture::waitIdle(shown);
            QApplication::processEvents();
            out.rows = projectRowsIn(tables);
            // Closed during a Save that went through, the window goes once it ended.
            if (own && mode == Beside::OwnClose && beside) {
                for (int i = 0; i < 4; ++i)
                    QTest::qWait(5);
                if (own->isVisible() && savedWell(save, out.said))
                    out.faults << QStringLiteral("its window, closed during the Save, stays open once it ended");
            }
            // The window left open reads once the Save has ended.
            if (out.waiterAsked >= 0) {
                if (out.waiterAsked > 0)
                    out.faults << QStringLiteral("device 1-%1's window, opened while the Save's write was held, "
                                                 "read then")
                                      .arg(waitingDevice);
                else if (!QTest::qWaitFor([&] { return device->requestsFor(waitingDevice) > 0; }, 5000))
                    out.faults << QStringLiteral("device 1-%1's window, opened while the Save's write was held, "
                                                 "never read once the Save ended")
                                      .arg(waitingDevice);
                if (out.waiting) {
                    QPointer<MainPlatform> waiting = out.waiting;
                    const QString closed = closeOther(waiting);
                    if (!closed.isEmpty())
                        out.faults << closed;
                }
            }
            return out;
        };
        // The first field whose edit reaches a write the Save sends well,
        // as closingDuringSave finds it.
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
        QVERIFY2(atRest.why.isEmpty(), qPrintable(atRest.why));
        if (atRest.sent.isEmpty()) {
            notCompared(page, check, QStringLiteral("the Save after its edit sends no write at rest"));
            return;
        }
        if (!savedWell(save, atRest.said)) {
            notCompared(page, check, QStringLiteral("at rest the Save after its edit is refused"));
            return;
        }
        const Outcome beside = saved(true, skip);
        if (!beside.why.isEmpty()) {
            notCompared(page, check, beside.why);
            return;
        }
        QStringList faults = beside.faults;
        if (!savedWell(save, beside.said))
            faults << QStringLiteral("said %1").arg(beside.said.join(QStringLiteral(" | ")));
        faults << heldBesideRest(tables, beside.sent, beside.released, beside.rows, atRest.sent, atRest.rows);
        const QString what = mode == Beside::OtherWindow
                                 ? QStringLiteral("device 1-%1's window opened, its tab switched and closed").arg(otherDevice)
                             : mode == Beside::OwnTab ? QStringLiteral("its own window's tab switched")
                                                      : QStringLiteral("its own window closed");
        QVERIFY2(faults.isEmpty() || !checks(page, check, save.group),
                 qPrintable(QStringLiteral("%1: %2 while the Save's write was held: %3")
                                .arg(step, what, faults.join(QStringLiteral("; ")))));
        steps[page][mode == Beside::OtherWindow ? QStringLiteral("window-beside-save")
                    : mode == Beside::OwnTab    ? QStringLiteral("own-tab-during-save")
                                                : QStringLiteral("own-close-during-save")] += 1;
        pendingRecords = int(atRest.sent.size());
    });
}

void Runner::otherWindowDuringRead_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows))
        QTest::addRow("%s another window during its read", qPrintable(row.pageClass)) << row.pageClass;
}

// Job 1 read at rest, its requests counted; then read again with a request
// half-way held, another device's window opened (its read starts), closed,
// and the device answering again: the read, cut, says so (and read again
// shows what the read at rest showed), or ends showing that.
void Runner::otherWindowDuringRead()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P6");
    const auto closeAll = qScopeGuard([] { MainPlatform::closeAll(); });
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    int before = device->requestCount();
    shown->refresh();
    // A dialog read by the page that opens it reads within refresh, in no
    // job of its own that another's start could cut.
    const bool ownJob = shown->isThreadRunning();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    const int requests = device->requestCount() - before;
    const QStringList atRest = Parts::pageShows(shown.get());
    if (!ownJob) {
        notCompared(page, readCut, QStringLiteral("its read runs in no job of its own"));
        return;
    }
    if (requests < 1) {
        notCompared(page, readCut, QStringLiteral("job 1 sends no request"));
        return;
    }
    QSignalSpy messages(shown.get(), &MyDialog::signalsMessage);
    device->holdAfterRequests(requests / 2);
    shown->refresh();
    QElapsedTimer clock;
    clock.start();
    while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
        QTest::qWait(2);
    if (device->heldCount() == 0 || !shown->isThreadRunning()) {
        device->release();
        PageFixture::waitIdle(shown.get());
        notCompared(page, readCut, QStringLiteral("job 1 ended before its request was held"));
        return;
    }
    QPointer<MainPlatform> other = openOther();
    QApplication::processEvents();
    const QString closed = closeOther(other);
    device->release();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    QApplication::processEvents();
    const QStringList said = PageFixture::messages(messages);
    const bool saidCut = said.contains(MyDialog::interruptedByAnotherJob());
    const QStringList now = Parts::pageShows(shown.get());
    QStringList faults;
    if (!closed.isEmpty())
        faults << closed;
    if (!saidCut && now != atRest)
        faults << QStringLiteral("said %1 and shows otherwise than read at rest: %2")
                      .arg(said.isEmpty() ? QStringLiteral("nothing") : said.join(QStringLiteral(" | ")),
                           differing(atRest, now).mid(0, 4).join(QStringLiteral("; ")));
    // Read again, as the page asks, it shows what the device holds.
    if (saidCut && faults.isEmpty()) {
        shown->refresh();
        QVERIFY(PageFixture::waitIdle(shown.get()));
        const QStringList again = Parts::pageShows(shown.get());
        if (again != atRest)
            faults << QStringLiteral("cut, it said so, and read again it shows otherwise than read at rest: %1")
                          .arg(differing(atRest, again).mid(0, 4).join(QStringLiteral("; ")));
    }
    QVERIFY2(faults.isEmpty() || !checks(page, readCut),
             qPrintable(QStringLiteral("%1: device 1-%2's window opened while job 1's request %3 of %4 was held: %5")
                            .arg(page)
                            .arg(otherDevice)
                            .arg(requests / 2 + 1)
                            .arg(requests)
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][saidCut ? QStringLiteral("read-cut-said") : QStringLiteral("read-ended-beside")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
