// P6 with another device's window beside the page: opened, its tab switched
// and closed while the page's Save (a command too) waits for the device's
// answer to a write, the Save ends as at rest (the same writes, the same
// project rows, "Success!"): that window's jobs wait for the write and its
// close and tab switch end its own jobs alone; a third window opened then
// and left open reads only once the Save has ended. Opened while the page
// reads, its start cuts the read, which says so, or lets it end as at rest.
// The page's own window (its device window, or the AC information window
// its tab stands in), its tab switched or it closed while the Save's write
// is held, lets the Save end as at rest too; the tab switched to, a page
// that reads the window's device, reads only once the Save has ended and
// at the address the Save left, and shows how the Save ended; a window
// closed so passes the outcome to its opener. The page's Stop pressed while
// its Save's write is held ends that write at once (no further try of it),
// sends nothing after it and says what was not sent.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "conformancestopcompared.h"
#include "conformancewindowparts.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "airconditionerinfomainplatform.h"
#include "broadcastsocket.h"
#include "generalpage.h"
#include "globals.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "qtmaterialsnackbar.h"
#include "tabsets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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
enum class Beside { OtherWindow, OwnTab, OwnClose, Stop };
const QString stopped = QStringLiteral("P6 its Stop during a save");
const QString stopNames = QStringLiteral("P6 its Stop names what was not sent");
const QString stopRows = QStringLiteral("P6 project rows after its Stop");
const QString noOtherTab = QStringLiteral("its window has no other tab");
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

// The General frame's address Save, tried moving the device: from 1-2 to
// 1-22, where it answers from then on too.
constexpr int movedTo = 22;
bool movesTheDevice(const Row &row, const Save &save)
{
    return row.pageClass == QLatin1String("GeneralPage") && save.group == QLatin1String("Modify Address");
}

void typeMovedAddress(MyDialog *page)
{
    const QList<QLineEdit *> fields = PageFixture::edits(page, QStringLiteral("Modify Address"));
    if (fields.size() < 2)
        return;
    PageFixture::typeInto(fields.at(0), QStringLiteral("1"));
    PageFixture::typeInto(fields.at(1), QString::number(movedTo));
}

// The firmware reads heard so far for the page's device at 1-2 and where the
// address Save moves it.
QPair<int, int> firmwareReads(const HarnessDevice &device)
{
    return qMakePair(device.requestsFor(2, 0xEFFD), device.requestsFor(movedTo, 0xEFFD));
}

} // namespace

namespace P6 {

// What a message bar showed: every message it brought up, and the one it shows.
QStringList barShowed(const QSignalSpy &spy, const QtMaterialSnackbar *bar)
{
    QStringList texts;
    for (const QList<QVariant> &signal : spy)
        texts << signal.at(0).toString();
    if (bar && !bar->currentMessage().isEmpty() && !texts.contains(bar->currentMessage()))
        texts << bar->currentMessage();
    return texts;
}

// The messages of said that no text of shown names (as "<where>: <message>").
QStringList unshownOf(const QStringList &said, const QStringList &shown, const QString &where)
{
    QStringList missing;
    for (const QString &message : said) {
        const bool found = std::any_of(shown.cbegin(), shown.cend(), [&](const QString &text) {
            return text.endsWith(QStringLiteral(": ") + message) && text.contains(where);
        });
        if (!found)
            missing << message;
    }
    return missing;
}

} // namespace P6

void Runner::otherWindowDuringSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("beside");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            const QByteArray tag = (row.pageClass + QLatin1Char(' ') + saveTag(row, i)).toUtf8();
            QTest::addRow("%s another window during the save", tag.constData())
                << row.pageClass << i << int(Beside::OtherWindow);
            // A Save that writes in the page's own job (a modal the Save
            // opens holds the window's tabs meanwhile), stopped; on a tab of
            // a window of pages, that window's tab switched and it closed.
            if (row.saves.at(i).answer)
                continue;
            QTest::addRow("%s its Stop during the save", tag.constData()) << row.pageClass << i << int(Beside::Stop);
            if (!inWindowOfPages(row))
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
    const QString check = mode == Beside::OtherWindow ? windowBeside : mode == Beside::Stop ? stopped : ownWindow;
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
        // The address Save of the frame moves the device, which answers there too.
        const bool moving = mode == Beside::OwnTab && movesTheDevice(row, save);
        const QVector<uchar> answeringAs = otherDevices;
        if (moving)
            otherDevices << uchar(movedTo);
        const auto answerAsBefore = qScopeGuard([&] { otherDevices = answeringAs; });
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
            // Stopped: the held write tried again once its wait ran out.
            bool triedAgain = false;
        };
        // The window's other tab and its firmware reads; the outcome shown
        // on it or with the window's opener, and where it should stand.
        QPair<int, int> readsFrom(-1, -1);
        int readWhileHeld = 0;
        QStringList showedElsewhere;
        QString shownWhere;
        bool keptOpen = false;
        // skip: the editable fields passed over before the one edited.
        // refuseAfter: the writes answered before the device refuses the rest (-1: none).
        // silentFirst: the device leaves every write unanswered, the first's
        // wait runs out.
        const auto saved = [&](bool beside, int skip, int refuseAfter = -1, bool silentFirst = false) {
            Outcome out;
            readsFrom = qMakePair(-1, -1);
            readWhileHeld = 0;
            showedElsewhere.clear();
            keptOpen = false;
            seeded.putBack();
            OpenPage opened = begin(row, p6Pattern, Opening::Read);
            if (!opened) {
                out.why = QStringLiteral("the read did not end");
                return out;
            }
            // Its own window: the device window, the page a tab of it beside
            // a General page of the device, its tab switch armed as the
            // page's firmware read arms it; or the AC information window
            // turned to the page's tab, beside its other tabs. The window is
            // opened from a page shown (its opener), which outlives it.
            MyDialog *shown = opened.get();
            std::unique_ptr<MyDialog> opener;
            std::unique_ptr<QMainWindow> own;
            QTabWidget *ownTabs = nullptr;
            int otherIndex = -1;
            if (mode == Beside::OwnTab || mode == Beside::OwnClose) {
                opener = std::make_unique<MyDialog>();
                opener->show();
                if (inAcInformationWindow(row)) {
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
                own->setParent(opener.get(), own->windowFlags());
                own->show();
                QApplication::processEvents();
                if (mode == Beside::OwnTab && otherIndex < 0) {
                    out.why = noOtherTab;
                    return out;
                }
            }
            const auto pageOf = [&](int index) -> MyDialog * {
                auto *area = index < 0 ? nullptr : qobject_cast<QScrollArea *>(ownTabs->widget(index));
                return area ? qobject_cast<MyDialog *>(area->widget()) : nullptr;
            };
            const QString ownTitle = own ? ownTabs->tabText(ownTabs->indexOf(ownTabs->currentWidget())) : QString();
            // Where the outcome goes once the page is out of sight.
            // Held: the Save's job may take the tab away.
            const PageFixture::HeldPage elsewhere(
                mode == Beside::OwnTab ? pageOf(otherIndex) : mode == Beside::OwnClose ? opener.get() : nullptr);
            std::unique_ptr<QSignalSpy> elsewhereShowed;
            if (elsewhere.get())
                elsewhereShowed = std::make_unique<QSignalSpy>(elsewhere.get()->messageBar(), &QtMaterialSnackbar::messageShown);
            Save pressed = save;
            if (moving)
                pressed.before = typeMovedAddress;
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
                if (mode == Beside::Stop) {
                    saving->stopByUser();
                    QApplication::processEvents();
                    // The held write's wait ends as its time-out would: a
                    // write Stop let go on is sent again now.
                    const int heldThen = device->heldCount();
                    for (int i = 0; i < 3 && saving->isThreadRunning(); ++i) {
                        if (const int wait = busSocket.replyWaitRunning())
                            busSocket.endReplyWait(wait);
                        QTest::qWait(10);
                    }
                    out.triedAgain = device->heldCount() > heldThen;
                    out.released = releaseWhenSettled(*device, false);
                    return;
                }
                if (own) {
                    if (mode == Beside::OwnTab) {
                        readsFrom = firmwareReads(*device);
                        ownTabs->setCurrentIndex(otherIndex);
                    } else {
                        own->close();
                        QApplication::processEvents();
                        if (!own->isVisible())
                            out.faults << QStringLiteral("its window, closed, went at once");
                    }
                    QApplication::processEvents();
                    if (!saving->isThreadRunning())
                        out.faults << QStringLiteral("the Save's job had ended before the device answered its write");
                    QElapsedTimer settling;
                    settling.start();
                    do
                        QApplication::processEvents();
                    while ((busSocket.replyWaitRunning() == 0 || device->unread()) && settling.elapsed() < 2000);
                    if (readsFrom.first >= 0) {
                        const QPair<int, int> now = firmwareReads(*device);
                        readWhileHeld = now.first - readsFrom.first + now.second - readsFrom.second;
                    }
                    out.released = releaseWhenSettled(*device, false);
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
            if (refuseAfter >= 0)
                device->refuseWritesAfter(refuseAfter);
            if (silentFirst) {
                device->holdWrites();
                device->dropHeld();
            }
            out.sent = asText(press(shown, pressed, &out.said, beside ? std::function<void()>(during)
                                                                             : std::function<void()>()));
            watch.stop();
            PageFixture::waitIdle(shown);
            QApplication::processEvents();
            // The tab switched to reads once the Save has ended, at the
            // device's address then, and shows how the Save ended.
            if (own && beside && mode == Beside::OwnTab) {
                MyDialog *other = pageOf(otherIndex);
                // Its read starts once the Save's job has ended, maybe later than that.
                if (other && readsFrom.first >= 0 && !inAcInformationWindow(row)) {
                    QTest::qWaitFor(
                        [&] {
                            const QPair<int, int> now = firmwareReads(*device);
                            return now.first + now.second > readsFrom.first + readsFrom.second;
                        },
                        3000);
                }
                if (other)
                    PageFixture::waitIdle(other);
                QApplication::processEvents();
                const bool moved = moving && savedWell(save, out.said);
                const QPair<int, int> now = firmwareReads(*device);
                const int atOld = readsFrom.first < 0 ? 0 : now.first - readsFrom.first;
                const int atNew = readsFrom.second < 0 ? 0 : now.second - readsFrom.second;
                if (!inAcInformationWindow(row)) {
                    if (readWhileHeld > 0)
                        out.faults << QStringLiteral("the tab switched to read while the Save's write was held");
                    else if ((moved ? atNew : atOld) == 0)
                        out.faults << QStringLiteral("the tab switched to never read once the Save ended");
                    if (moved && atOld > 0)
                        out.faults << QStringLiteral("the tab switched to read 1-2, which the Save moved to 1-%1")
                                          .arg(movedTo);
                }
            }
            if (elsewhereShowed && beside) {
                for (int i = 0; i < 4; ++i)
                    QTest::qWait(5);
                showedElsewhere = barShowed(*elsewhereShowed, elsewhere.get() ? elsewhere.get()->messageBar() : nullptr);
                shownWhere = ownTitle;
                // A window that did not close (its Save failed) keeps the outcome on the page.
                keptOpen = mode == Beside::OwnClose && own->isVisible();
            }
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
        if (atRest.why == noOtherTab) {
            notCompared(page, check, noOtherTab);
            return;
        }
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
        if (mode == Beside::Stop) {
            StopCompared compared =
                stopComparedWithRest(
                    beside.said, beside.rows, atRest.sent, atRest.rows,
                    [&](int refuseAfter) {
                        const Outcome refused = saved(false, skip, refuseAfter);
                        return qMakePair(refused.said, refused.rows);
                    },
                    [&] { return saved(false, skip, -1, true).rows; });
            // Each held out apart, the rest of the Stop judged still.
            if (!checks(page, stopNames, save.group))
                compared.unnamed.clear();
            if (!checks(page, stopRows, save.group))
                compared.rows.clear();
            faults << compared.unnamed << compared.saidAfter << compared.rows;
            if (compared.nameless > 0)
                notCompared(page, stopped, QStringLiteral("a write whose refusal names it in no words the harness "
                                                          "reads (\"Failed To ...!\", \"... (Time Out)!\")"));
            steps[page][QStringLiteral("stop-names-compared")] += compared.named;
            // Only the held write went, once; what was not sent is said.
            if (beside.triedAgain)
                faults << QStringLiteral("the held write was tried again after Stop");
            if (onceEach(beside.sent) != atRest.sent.mid(0, 1))
                faults << QStringLiteral("sent [%1] after Stop, [%2] at rest")
                              .arg(beside.sent.join(QStringLiteral(", ")), atRest.sent.join(QStringLiteral(", ")));
            const auto cut = std::find_if(beside.said.cbegin(), beside.said.cend(), [](const QString &text) {
                return text.startsWith(MyDialog::interruptedSave());
            });
            const QString notSent = QStringLiteral("Not Sent: ");
            if (cut == beside.said.cend())
                faults << QStringLiteral("stopped, it said %1").arg(beside.said.isEmpty() ? QStringLiteral("nothing")
                                                                                         : beside.said.join(" | "));
            else if (atRest.sent.size() > 1
                     && (!cut->contains(notSent) || cut->section(notSent, 1).trimmed().isEmpty()))
                faults << QStringLiteral("stopped before %1 more writes, it said \"%2\"")
                              .arg(atRest.sent.size() - 1)
                              .arg(*cut);
        } else if (!savedWell(save, beside.said)) {
            faults << QStringLiteral("said %1").arg(beside.said.join(QStringLiteral(" | ")));
        }
        if ((mode == Beside::OwnTab || mode == Beside::OwnClose)
            && !keptOpen) {
            const QStringList unshown = unshownOf(beside.said, showedElsewhere, shownWhere);
            if (!unshown.isEmpty())
                faults << QStringLiteral("\"%1\" shown %2 (it showed: %3)")
                              .arg(unshown.join(QStringLiteral(" | ")),
                                   mode == Beside::OwnTab ? QStringLiteral("nowhere on the tab switched to")
                                                          : QStringLiteral("nowhere with the window's opener"),
                                   showedElsewhere.isEmpty() ? QStringLiteral("nothing")
                                                             : showedElsewhere.join(QStringLiteral(" | ")));
        }
        if (mode != Beside::Stop)
            faults << heldBesideRest(tables, beside.sent, beside.released, beside.rows, atRest.sent, atRest.rows);
        const QString what = mode == Beside::OtherWindow
                                 ? QStringLiteral("device 1-%1's window opened, its tab switched and closed").arg(otherDevice)
                             : mode == Beside::OwnTab   ? QStringLiteral("its own window's tab switched")
                             : mode == Beside::OwnClose ? QStringLiteral("its own window closed")
                                                        : QStringLiteral("its Stop pressed");
        QVERIFY2(faults.isEmpty() || !checks(page, check, save.group),
                 qPrintable(QStringLiteral("%1: %2 while the Save's write was held: %3")
                                .arg(step, what, faults.join(QStringLiteral("; ")))));
        steps[page][mode == Beside::OtherWindow ? QStringLiteral("window-beside-save")
                    : mode == Beside::OwnTab    ? QStringLiteral("own-tab-during-save")
                    : mode == Beside::OwnClose  ? QStringLiteral("own-close-during-save")
                                                : QStringLiteral("stop-during-save")] += 1;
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
    const Row &row = rowOfCase(QStringLiteral("P6"));
    const QString &page = row.pageClass;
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
