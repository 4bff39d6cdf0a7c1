// P6 over the user's hands while the device is slow to answer: a Save's
// held controls typed into while it waits, and a list typed into while
// the status of the item picked in it is read.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "cppsqlite3db.h"
#include "editlistctrl.h"
#include "globals.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

// The first Save of the group that sends a record, among the row's Saves
// and then its project Saves; false when there is none.
bool saveOfGroup(const Row &row, const QString &group, Save *found)
{
    for (const Save &one : row.saves + projectSavesOf(row)) {
        if (!one.command && one.group == group) {
            *found = one;
            return true;
        }
    }
    return false;
}

// Waits until the page's job asks the device something it holds; why the
// step has no place when it does not.
QString heldWhileRunning(MyDialog *page, HarnessDevice &device, const QString &noRequest)
{
    QElapsedTimer clock;
    clock.start();
    while (page->isThreadRunning() && device.heldCount() == 0 && clock.elapsed() < 10000)
        QTest::qWait(2);
    QApplication::processEvents();
    if (device.heldCount() == 0)
        return noRequest;
    if (!page->isThreadRunning())
        return QStringLiteral("the job ended while its request was held");
    return QString();
}

} // namespace

void Runner::heldBySave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.heldBySave.size(); ++i)
            QTest::addRow("%s %s held by its Save", qPrintable(row.pageClass),
                          qPrintable(row.heldBySave.at(i).group.isEmpty() ? QStringLiteral("Save")
                                                                          : row.heldBySave.at(i).group))
                << row.pageClass << i;
    }
}

// The user's edit of the first held control, then the Save at rest; then,
// on the same rows, the same edit and the Save while the device holds its
// write back, each held control typed into again until the device answers.
// What went out, the project's rows and what the page shows once the Save
// ended are those of the Save at rest.
void Runner::heldBySave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    const Row &row = rowNamed(page);
    const Row::HeldBySave &hold = row.heldBySave.at(index);
    pendingClass = page;
    pending = QStringLiteral("P6");
    Save pressed;
    QVERIFY2(saveOfGroup(row, hold.group, &pressed), qPrintable(QStringLiteral("no Save of \"%1\"").arg(hold.group)));
    const QStringList tables = keptTables(row);
    const ProjectTablesKept restored;
    // The rooms a room control lists, where the row seeds none of its own.
    if (row.seedProject)
        row.seedProject();
    else
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room")) && seedRooms());
    const ProjectTablesKept seeded(QStringLiteral("kez_held"), false);
    struct Outcome
    {
        QStringList sent;
        QStringList said;
        QStringList shows;
        QMap<QString, QMap<qint64, QString>> rows;
        // Of sent, the records the device answered as it let go of them
        // (those held) end at released.
        int released = -1;
        // The classes of the controls that took the typing.
        QStringList typedDuring;
        QString why;
    };
    const auto saved = [&](bool holding) {
        Outcome out;
        seeded.putBack();
        OpenPage shown = begin(row, p6Pattern, Opening::Read);
        if (!shown) {
            out.why = QStringLiteral("the read did not end");
            return out;
        }
        const QList<QWidget *> controls = hold.controls(shown.get());
        Edited before;
        if (controls.isEmpty() || !editOne(controls.first(), before)) {
            out.why = QStringLiteral("its first held control takes no edit");
            return out;
        }
        const auto during = [&] {
            out.why = heldWhileRunning(shown.get(), *device, QStringLiteral("the Save sends no write to hold"));
            if (out.why.isEmpty()) {
                // As a user types: only into what takes input now.
                Parts::keysWait(false);
                for (QWidget *control : controls) {
                    Edited again;
                    if (control->isEnabled() && editOne(control, again))
                        out.typedDuring << QString::fromLatin1(control->metaObject()->className());
                }
                Parts::keysWait(true);
                QApplication::processEvents();
            }
            out.released = releaseWhenSettled(*device, out.why.isEmpty());
        };
        if (holding)
            device->holdWrites();
        out.sent = asText(press(shown.get(), pressed, &out.said, holding ? std::function<void()>(during)
                                                                         : std::function<void()>()));
        PageFixture::waitIdle(shown.get());
        // What the page took of the device's answer lands.
        QApplication::processEvents();
        out.rows = projectRowsIn(tables);
        // The page's groups, and the held controls wherever they stand.
        out.shows = Parts::pageShows(shown.get());
        for (QWidget *control : controls)
            showWidget(control, out.shows);
        return out;
    };
    const Outcome atRest = saved(false);
    QVERIFY2(atRest.why.isEmpty(), qPrintable(atRest.why));
    QVERIFY2(savedWell(pressed, atRest.said),
             qPrintable(QStringLiteral("at rest the Save said %1").arg(atRest.said.join(QStringLiteral(" | ")))));
    const Outcome slow = saved(true);
    if (!slow.why.isEmpty()) {
        held[page].insert(QStringLiteral("P6 held by save of ") + hold.group, slow.why);
        return;
    }
    QStringList faults;
    if (!savedWell(pressed, slow.said))
        faults << QStringLiteral("said %1").arg(slow.said.join(QStringLiteral(" | ")));
    faults << heldBesideRest(tables, slow.sent, slow.released, slow.rows, atRest.sent, atRest.rows);
    if (slow.shows != atRest.shows)
        faults << QStringLiteral("the page then shows %1").arg(differing(atRest.shows, slow.shows).join(QStringLiteral("; ")));
    const bool checked = checks(page, QStringLiteral("P6 held by save"), hold.group);
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, typed into (%2) while the device held the Save: %3")
                            .arg(hold.group, slow.typedDuring.join(QStringLiteral(", ")), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("held-by-save")] += 1;
    pendingRecords = 1;
}

void Runner::typedDuringPick_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pick");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.typedDuringPick.size(); ++i)
            QTest::addRow("%s %s typed during a pick's read", qPrintable(row.pageClass),
                          qPrintable(row.typedDuringPick.at(i).group))
                << row.pageClass << i;
    }
}

// Row picked of the list is read (its status) with the device holding the
// answer; meanwhile the list is enabled, and a text typed into the picked
// row's cell stays there once the read ended and goes out with the Save.
void Runner::typedDuringPick()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, pick);
    const Row &row = rowNamed(page);
    const Row::TypedDuringPick &picking = row.typedDuringPick.at(pick);
    pendingClass = page;
    pending = QStringLiteral("P6");
    Save pressed;
    QVERIFY2(saveOfGroup(row, picking.group, &pressed),
             qPrintable(QStringLiteral("no Save of \"%1\"").arg(picking.group)));
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY(shown);
    QWidget *box = Parts::groupNamed(shown.get(), picking.group);
    QTableWidget *table = box ? box->findChildren<QTableWidget *>().value(0) : nullptr;
    QVERIFY2(table && table->rowCount() > picking.picked,
             qPrintable(QStringLiteral("\"%1\" lists no row %2").arg(picking.group).arg(picking.picked)));
    const QString typed = QStringLiteral("Porch");
    QStringList faults;
    device->holdFromNow();
    PageFixture::clickCell(table, picking.picked, 0);
    const QString why = heldWhileRunning(shown.get(), *device, QStringLiteral("the pick reads nothing"));
    if (why.isEmpty()) {
        Parts::keysWait(false);
        if (!table->isEnabled())
            faults << QStringLiteral("the list is disabled while the picked row's status is read");
        else if (auto *editor = qobject_cast<QLineEdit *>(openCell(table, picking.picked, picking.column, shown.get()))) {
            focusOn(editor);
            PageFixture::typeInto(editor, typed);
            QTest::keyClick(editor, Qt::Key_Tab);
            if (qobject_cast<EditListCtrl *>(table))
                (void)QTest::qWaitFor([&] { return !table->cellWidget(picking.picked, picking.column); }, 2000);
        } else {
            faults << QStringLiteral("the picked row's cell opens no editor while its status is read");
        }
        Parts::keysWait(true);
        QApplication::processEvents();
        // Then another row picked while that read still runs.
        if (picking.pickedNext >= 0) {
            PageFixture::clickCell(table, picking.pickedNext, 0);
            QApplication::processEvents();
        }
    }
    const int answeredBefore = device->answeredInOrder().size();
    device->release();
    // What the release answered was asked while the first read ran.
    const int answeredHeld = device->answeredInOrder().size();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    if (!why.isEmpty()) {
        held[page].insert(QStringLiteral("P6 typed during a pick of ") + picking.group, why);
        return;
    }
    bool nextJudged = false;
    if (picking.pickedNext >= 0 && faults.isEmpty()) {
        const QList<HarnessDevice::Sent> answered = device->answeredInOrder();
        const auto isNext = [&](const HarnessDevice::Sent &one) {
            return one.operation == picking.nextOperation && one.content.startsWith(picking.nextKey);
        };
        int during = 0;
        int after = 0;
        for (int i = answeredBefore; i < answered.size(); ++i)
            (i < answeredHeld ? during : after) += isNext(answered.at(i)) ? 1 : 0;
        if (during > 0)
            faults << QStringLiteral("row %1, picked meanwhile, was read while the first read ran").arg(picking.pickedNext);
        else if (after == 0)
            faults << QStringLiteral("row %1, picked meanwhile, was not read once the first read ended")
                          .arg(picking.pickedNext);
        const QStringList shownNow = shownIn(Parts::groupNamed(shown.get(), picking.nextShown.group));
        if (!shownNow.contains(picking.nextShown.text))
            faults << QStringLiteral("row %1, picked meanwhile: \"%2\" shows no \"%3\" (%4)")
                          .arg(picking.pickedNext)
                          .arg(picking.nextShown.group, picking.nextShown.text, shownNow.join(QStringLiteral(", ")));
        nextJudged = true;
    }
    QStringList said;
    bool sentTyped = false;
    if (faults.isEmpty()) {
        const QTableWidgetItem *cell = table->item(picking.picked, picking.column);
        if (!cell || cell->text() != typed)
            faults << QStringLiteral("once the read ended the cell shows \"%1\"").arg(cell ? cell->text() : QString());
        for (const HarnessDevice::Sent &one : press(shown.get(), pressed, &said))
            sentTyped = sentTyped || one.content.contains(typed.toUtf8());
        if (!sentTyped)
            faults << QStringLiteral("the Save sent no \"%1\"; said %2").arg(typed, said.join(QStringLiteral(" | ")));
    }
    const bool checked = checks(page, QStringLiteral("P6 typed during a pick"), picking.group);
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, row %2 picked: %3")
                            .arg(picking.group)
                            .arg(picking.picked)
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("typed-during-pick")] += 1;
    if (nextJudged)
        steps[page][QStringLiteral("picked-next-read")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
