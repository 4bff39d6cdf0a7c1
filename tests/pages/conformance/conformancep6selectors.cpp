// P6 selectors: one picked while job 1, a Save or another pick's read runs
// is refused, or the page ends showing the read of what was picked; the
// selectors a page has beside its row's, each picked so.
#include "conformancep6parts.h"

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

using namespace P6;

void P6::waitForHeld(MyDialog *page, const HarnessDevice &device)
{
    QElapsedTimer clock;
    clock.start();
    while (page->isThreadRunning() && device.heldCount() == 0 && clock.elapsed() < 10000)
        QTest::qWait(2);
    QApplication::processEvents();
}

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
        waitForHeld(shown.get(), *device);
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
            const int before = selectedItem(widget);
            const bool took = pickItem(widget, picked.item);
            // A selector declared to the dialog base stays on the key read
            // while the job runs: the base took the pick for after the job,
            // and what the page then shows and saves is judged as any.
            const bool kept = !took && selectedItem(widget) == before
                && (shown->declaredSelectors().contains(widget) || declaredGroupOf(widget));
            if (!took && !kept && !picked.refusedWhileBusy)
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

void Runner::pageSelectors_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("during");
    for (const Row &row : qAsConst(suite.rows)) {
        // The page as built, before anything is read: what it registers (a
        // dialog as its page opens it).
        std::unique_ptr<MyDialog> built(row.make ? row.make() : PageRegistry::create(row.pageClass, nullptr));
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
    // A radio group's pick made during a job is kept and read after it, as
    // the base keeps every selector's; the page's held selectors refuse it.
    {
        std::unique_ptr<MyDialog> built(row.make ? row.make() : PageRegistry::create(row.pageClass, nullptr));
        picked.refusedWhileBusy = !(built && declaredGroupOf(registeredIn(built.get()).value(selector)));
    }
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
