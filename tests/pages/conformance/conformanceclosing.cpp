// P6, the window of pages closed under a page's job: the window the program
// opens for a device (MainPlatform), holding the page as its tab, or the AC
// information window an AC page or a sensor page opens, turned to the page's
// tab. Closed while a Save's write is held, it stays until the Save has
// ended, asking nothing, and then goes; when that Save fails, the failure is
// said and the window stays on it. Closed while a read runs (the last
// request of job 1 and of each read button held, and one half-way through
// job 1), it goes at once and the page sends nothing more: on every tab, one
// without a Save too.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "runnerparts.h"

#include "airconditionerinfomainplatform.h"
#include "airconditionerinfopages.h"
#include "broadcastsocket.h"
#include "globals.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "tabsets.h"
#include "tabupdates.h"
#include "userprompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace Conformance {

namespace {

// The check's name in the held-out list.
const QString windowCloses = QStringLiteral("P6 closes the device window");

// Until the job has sent a request the device holds, or has ended. A job
// still running a minute on without sending it is stuck: stuck is set, for
// the case to fail by, where waiting on would hold it for ever.
bool heldOrEnded(HarnessDevice &device, MyDialog *page, bool &stuck)
{
    QElapsedTimer clock;
    clock.start();
    while (page->isThreadRunning() && device.heldCount() == 0 && clock.elapsed() < 60000)
        QTest::qWait(2);
    const bool held = device.heldCount() > 0 && page->isThreadRunning();
    stuck = !held && page->isThreadRunning();
    return held;
}

// A Save of a record that the page's own job writes: a modal the Save opens
// (a setting dialog, an unlock) writes in a job of its own, or holds the
// press until it has ended.
bool pagesOwn(const Save &save)
{
    return !save.command && !save.answer;
}

// What the window's queued close and the page's last updates do lands.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

QStringList failuresIn(QStringList said)
{
    said.removeAll(QStringLiteral("Success!"));
    return said;
}

} // namespace

bool P6::isTabPage(const Row &row)
{
    static const QStringList tabs = TabSets::pageClasses();
    return row.inTab || tabs.contains(row.pageClass);
}

bool P6::inAcInformationWindow(const Row &row)
{
    for (const QMetaObject *tab : {&AirConditionerInfoPage0::staticMetaObject, &AirConditionerInfoPage1::staticMetaObject,
                                   &AirConditionerInfoPage2::staticMetaObject, &AirConditionerInfoPage3::staticMetaObject,
                                   &AirConditionerInfoPage4::staticMetaObject}) {
        if (row.pageClass == QLatin1String(tab->className()))
            return true;
    }
    return false;
}

std::unique_ptr<AirConditionerInfoMainPlatform> P6::acInformationWindowFor(const DeviceContext &opener, const Row &row,
                                                                           QPointer<MyDialog> &page)
{
    for (const bool humidity : {false, true}) {
        auto window = std::make_unique<AirConditionerInfoMainPlatform>();
        window->setWindowModality(Qt::ApplicationModal);
        opener.handDeviceTo(*window);
        window->acNumber = 0;
        window->humidity = humidity;
        window->createPages();
        window->show();
        for (int index = 0; index < window->tabWidget->count(); ++index) {
            MyDialog *tab = window->pageAt(index);
            if (!tab || PageRegistry::classOf(tab) != row.pageClass)
                continue;
            window->tabWidget->setCurrentIndex(index);
            PageFixture::waitIdle(tab);
            page = tab;
            return window;
        }
    }
    return nullptr;
}

bool P6::inWindowOfPages(const Row &row)
{
    static const QStringList tabs =
        TabSets::pageClasses() + TabUpdates::pageClasses() + QStringList{QStringLiteral("GeneralPage")};
    return row.inTab || tabs.contains(row.pageClass) || inAcInformationWindow(row);
}

std::unique_ptr<MainPlatform> P6::deviceWindowFor(MyDialog *page, const Row &row)
{
    auto window = std::make_unique<MainPlatform>();
    window->subnetId = 1;
    window->deviceId = 2;
    window->deviceType = row.type;
    window->info = QStringLiteral("1-2-X");
    window->model = QStringLiteral("X");
    QWidget *host = page->window();
    for (QWidget *up = page->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->takeWidget();
            break;
        }
    }
    window->addPageTab(page, row.pageClass);
    // A page shown as a window of its own is its own host.
    if (host != page)
        delete host;
    // The page's firmware read adds or removes no tab beside the one tried.
    window->deviceType = 0;
    window->show();
    return window;
}

void Runner::closingDeviceWindow_data()
{
    QTest::addColumn<QString>("page");
    // Every tab: one that only reads, or saves through a dialog of its own,
    // is still closed during its reads.
    for (const Row &row : qAsConst(suite.rows)) {
        if (P6::isTabPage(row) || P6::inAcInformationWindow(row))
            QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
    }
}

void Runner::closingDeviceWindow()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const Row &row = rowOfCase(QStringLiteral("P6"));
    const QString &page = row.pageClass;
    OpenPage opened = begin(row, Pattern::Odd, Opening::Read);
    QVERIFY(opened);
    QPointer<MyDialog> shown;
    std::unique_ptr<QWidget> window;
    const bool deviceTab = P6::isTabPage(row);
    const QString windowName = deviceTab ? QStringLiteral("the device window") : QStringLiteral("the AC information window");
    if (deviceTab) {
        shown = opened.release();
        window = P6::deviceWindowFor(shown, row);
    } else {
        // Its own page of the row, read, stands for the opener: the window
        // gets the device and the firmware it read.
        DeviceContext read;
        opened->handDeviceTo(read);
        opened.reset();
        window = P6::acInformationWindowFor(read, row, shown);
        QVERIFY2(window, qPrintable(QStringLiteral("no tab of the AC information window holds %1").arg(page)));
        QVERIFY(readAll(shown, row));
    }
    // A question while the Save the close waits for still runs: none may come.
    bool closing = false;
    QStringList askedOverSave;
    UserPrompt::setResponder([&closing, &askedOverSave, &shown](const UserPrompt::Request &request) {
        if (closing && shown && shown->isThreadRunning())
            askedOverSave << request.text;
        UserPrompt::Answer reply;
        reply.button = QMessageBox::Yes;
        return reply;
    });
    const auto answeringYes = qScopeGuard([] {
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer reply;
            reply.button = QMessageBox::Yes;
            return reply;
        });
    });
    const auto endPage = qScopeGuard([&] {
        emit busSocket.threadStop();
        if (shown)
            PageFixture::waitIdle(shown);
    });

    // The requests of job 1 and of each read button, counted on a good read.
    QVector<int> jobRequests;
    QVector<int> jobReads;
    const auto countedRead = [&] {
        jobRequests.clear();
        jobReads.clear();
        int before = device->requestCount();
        shown->refresh();
        if (!PageFixture::waitIdle(shown))
            return false;
        jobRequests << device->requestCount() - before;
        jobReads << -1;
        for (int i = 0; i < row.reads.size(); ++i) {
            if (row.reads.at(i).button.isEmpty())
                continue;
            before = device->requestCount();
            if (!clickRead(shown, row.reads.at(i)))
                return false;
            jobRequests << device->requestCount() - before;
            jobReads << i;
        }
        return true;
    };

    // A Save pressed after an edit of its group; during runs once its
    // first write is held (false: the Save sent no write, or its job ran on
    // a minute without sending one: stuckInSave).
    int pressedSave = -1;
    bool stuckInSave = false;
    const auto saveStuck = [&](int index) {
        return QStringLiteral("%1: the Save's job ran a minute on without sending a write or ending")
            .arg(row.saves.at(index).group);
    };
    const auto pressHeld = [&](int index, QStringList *said, const std::function<void()> &during) {
        Save pressed = row.saves.at(index);
        if (pressed.before) {
            pressed.before(shown);
            PageFixture::waitIdle(shown);
        }
        pressed.before = nullptr;
        if (QWidget *box = Parts::groupNamed(shown, pressed.group)) {
            if (pressed.edit)
                pressed.edit(box, false);
            else
                Parts::editSomething(box);
            QApplication::processEvents();
        }
        bool held = false;
        device->holdWrites();
        press(shown, pressed, said, [&] {
            held = heldOrEnded(*device, shown, stuckInSave);
            closing = held;
            if (held)
                during();
            device->release();
        });
        PageFixture::waitIdle(shown);
        closing = false;
        settle();
        return held;
    };

    // Closed while the Save's write is held: the window stays until the
    // Save ends, then goes.
    QString group;
    bool stayed = false;
    QStringList said;
    const bool saves = std::any_of(row.saves.cbegin(), row.saves.cend(), pagesOwn);
    for (int i = 0; i < row.saves.size() && pressedSave < 0; ++i) {
        if (!pagesOwn(row.saves.at(i)))
            continue;
        if (pressHeld(i, &said, [&] {
                window->close();
                QApplication::processEvents();
                stayed = window->isVisible() && shown->isThreadRunning();
            }))
            pressedSave = i;
        QVERIFY2(!stuckInSave, qPrintable(saveStuck(i)));
    }
    if (pressedSave < 0 && saves)
        held[page].insert(windowCloses, QStringLiteral("no Save the page's own job runs sends a write"));
    if (pressedSave >= 0) {
        group = row.saves.at(pressedSave).group;
        caseSave = qMakePair(saveTag(row, pressedSave), group);
        QVERIFY2(stayed || !checks(page, windowCloses, group),
                 qPrintable(QStringLiteral("%1: %2 closed while the Save's write was held went at once, the Save cut off")
                                .arg(group, windowName)));
        QVERIFY2(failuresIn(said).isEmpty(), qPrintable(QStringLiteral("%1: said %2").arg(group, said.join(" | "))));
        QVERIFY2(!window->isVisible() || !checks(page, windowCloses, group),
                 qPrintable(QStringLiteral("%1: the Save ended with \"Success!\" and %2 closed during it stays open")
                                .arg(group, windowName)));

        // The same close as the window system makes it (a spontaneous close
        // event, which a closeEvent may tell apart).
        window->show();
        QVERIFY(countedRead());
        said.clear();
        stayed = false;
        const bool heldBySystem = pressHeld(pressedSave, &said, [&] {
            if (QWindow *handle = window->windowHandle())
                handle->close();
            QApplication::processEvents();
            stayed = window->isVisible() && shown->isThreadRunning();
        });
        QVERIFY2(!stuckInSave, qPrintable(saveStuck(pressedSave)));
        QVERIFY2(heldBySystem, qPrintable(QStringLiteral("%1: pressed again, the Save sent no write").arg(group)));
        QVERIFY2(stayed || !checks(page, windowCloses, group),
                 qPrintable(QStringLiteral("%1: %2 closed by the window system while the Save's write was held went "
                                           "at once, the Save cut off")
                                .arg(group, windowName)));
        QVERIFY2(failuresIn(said).isEmpty(), qPrintable(QStringLiteral("%1: said %2").arg(group, said.join(" | "))));
        QVERIFY2(!window->isVisible() || !checks(page, windowCloses, group),
                 qPrintable(QStringLiteral("%1: the Save ended with \"Success!\" and %2 closed by the window system "
                                           "during it stays open")
                                .arg(group, windowName)));

        // Closed while the write is held, and the write then fails: the
        // failure is said and the window stays on it. The device refuses it;
        // where the page takes a refusal for an answer, it goes silent.
        QStringList failures;
        for (const bool silent : {false, true}) {
            window->show();
            QVERIFY(countedRead());
            said.clear();
            const bool heldAgain = pressHeld(pressedSave, &said, [&] {
                window->close();
                QApplication::processEvents();
                if (!silent) {
                    device->refuseWrites(true);
                    return;
                }
                // Its retries go unanswered too, until the page gives up.
                QElapsedTimer clock;
                clock.start();
                while (shown->isThreadRunning() && clock.elapsed() < 60000) {
                    device->dropHeld();
                    QTest::qWait(5);
                }
                device->dropHeld();
            });
            device->refuseWrites(false);
            failures = failuresIn(said);
            QVERIFY2(!stuckInSave, qPrintable(saveStuck(pressedSave)));
            QVERIFY2(heldAgain, qPrintable(QStringLiteral("%1: pressed again, the Save sent no write").arg(group)));
            if (!failures.isEmpty())
                break;
        }
        QVERIFY2(!failures.isEmpty(),
                 qPrintable(QStringLiteral("%1: the write refused, then unanswered, and the Save said %2")
                                .arg(group, said.join(" | "))));
        QVERIFY2(window->isVisible() || !checks(page, windowCloses, group),
                 qPrintable(QStringLiteral("%1: %2 closed during the Save went when the Save failed (%3): the failure "
                                           "is shown to no one")
                                .arg(group, windowName, failures.join(" | "))));
        QVERIFY2(askedOverSave.isEmpty() || !checks(page, windowCloses, group),
                 qPrintable(QStringLiteral("%1: %2 closed while the Save ran asked \"%3\" over it")
                                .arg(group, windowName, askedOverSave.join(QStringLiteral("\" | \"")))));
    }

    // Closed while a read runs: the window goes at once, and the page
    // sends nothing more. The read buttons first, while job 1's read stands.
    window->show();
    QVERIFY(countedRead());
    const QVector<int> requests = jobRequests;
    const QVector<int> reads = jobReads;
    int closes = 0;
    for (int job = requests.size() - 1; job >= 0; --job) {
        const bool firstJob = reads.at(job) < 0;
        QVector<int> heldAt{requests.at(job) - 1};
        if (firstJob && requests.at(job) > 2)
            heldAt.prepend(requests.at(job) / 2);
        for (const int at : heldAt) {
            if (at < 0)
                continue;
            const QString during =
                firstJob ? QStringLiteral("job 1, request %1 of %2").arg(at + 1).arg(requests.at(job))
                         : QStringLiteral("the read of %1").arg(row.reads.at(reads.at(job)).button);
            window->show();
            device->holdAfterRequests(at);
            if (firstJob) {
                shown->refresh();
            } else {
                const Read &read = row.reads.at(reads.at(job));
                if (read.beforeClick)
                    read.beforeClick(shown);
                if (QPushButton *button = PageFixture::button(shown, read.group, read.button))
                    button->click();
            }
            bool stuck = false;
            const bool held = heldOrEnded(*device, shown, stuck);
            QVERIFY2(!stuck, qPrintable(QStringLiteral("%1: during %2 the job ran a minute on without sending the "
                                                       "request to hold or ending")
                                            .arg(page, during)));
            if (!held) {
                device->release();
                PageFixture::waitIdle(shown);
                notCompared(page, windowCloses, QStringLiteral("the read ended before its request was held"));
                continue;
            }
            const int answered = device->requestCount();
            const int heldThen = device->heldCount();
            window->close();
            QApplication::processEvents();
            const bool gone = !window->isVisible();
            device->release();
            QVERIFY(PageFixture::waitIdle(shown));
            settle();
            const int more = device->requestCount() - answered - heldThen;
            QVERIFY2(gone || !checks(page, windowCloses, group),
                     qPrintable(QStringLiteral("%1: %2 closed during %3 stayed, as for a save").arg(page, windowName, during)));
            QVERIFY2(more <= 0 || !checks(page, windowCloses, group),
                     qPrintable(QStringLiteral("%1: after %2 closed during %3, %4 more requests went out")
                                    .arg(page, windowName, during)
                                    .arg(more)));
            ++closes;
        }
    }
    steps[page][QStringLiteral("closes")] += (pressedSave >= 0 ? 1 : 0) + closes;
    pendingRecords = 1;
}

} // namespace Conformance
