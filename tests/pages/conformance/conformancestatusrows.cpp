// P6 over a status report the page's own widget takes into its thing's
// project row: over that row alone it is set; over two rows of the thing
// both are left, and the writer refuses nothing.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "projectwrites.h"

#include "buspeer.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "testenv.h"

#include <QApplication>
#include <QtTest>

namespace Conformance {

using namespace P6;

// One case is made for each page and entry. Only the entry's index travels in the data, so the
// test body must look it up in the same list again.
void Runner::statusOverTwoRows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.statusOverTwoRows.size(); ++i)
            QTest::addRow("%s status report over two rows of %s", qPrintable(row.pageClass),
                          qPrintable(row.statusOverTwoRows.at(i).table))
                << row.pageClass << i;
    }
}

void Runner::statusOverTwoRows()
{
    // With no case added, QtTest still runs the body once without data, and QFETCH would then
    // abort, so the skip has to come first.
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    const Row &row = rowNamed(page);
    const Row::StatusOverTwoRows &report = row.statusOverTwoRows.at(index);
    const QString step = QStringLiteral("P6 status report over two rows");
    pendingClass = page;
    pending = QStringLiteral("P6");
    const QStringList tables{report.table};
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    if (row.seedProject)
        row.seedProject();
    QVERIFY(readAll(shown.get(), row));
    // Heard as the page hears the device's reports, from the device's address.
    const auto sent = [&](const QByteArray &content) {
        QVERIFY(BusPeer::deliver(report.operation, content, 1, 2));
        // Whatever the delivery left queued runs here, so the rows read next already hold its
        // effect.
        QApplication::processEvents();
    };
    const auto before = projectRowsIn(tables).value(report.table);
    QVERIFY2(before.contains(report.row), qPrintable(QStringLiteral("no row %1 seeded").arg(report.row)));
    sent(report.first);
    const auto overOne = projectRowsIn(tables).value(report.table);
    // A report that leaves its only row alone would leave two rows alone as well, so the
    // comparison below would prove nothing and the case ends uncompared.
    if (overOne.value(report.row) == before.value(report.row)) {
        notCompared(page, step, QStringLiteral("the report over the thing's one row changed nothing of it"));
        pendingRecords = 0;
        return;
    }
    // The second row comes only after the first report has been seen to write, and the statement
    // must add exactly one row.
    QVERIFY(workDatabase.execDML(report.copy));
    const auto overTwo = projectRowsIn(tables).value(report.table);
    QVERIFY2(overTwo.size() == overOne.size() + 1, "the copy added no row");
    // Taken before the second report, so that earlier refusals are not blamed on it; they are
    // judged by themselves at the end.
    const QStringList refusedBefore = TestEnv::takeRefusals();
    sent(report.second);
    QStringList faults;
    const QStringList refused = TestEnv::takeRefusals();
    if (!refused.isEmpty())
        faults << QStringLiteral("the writer refused: %1").arg(refused.join(QStringLiteral("; ")));
    const auto after = projectRowsIn(tables).value(report.table);
    int compared = 0;
    // The walk goes over the rows from before the report, so a row since deleted reads as an empty
    // string and counts as changed.
    for (auto it = overTwo.cbegin(); it != overTwo.cend(); ++it, ++compared) {
        if (after.value(it.key()) != it.value())
            faults << QStringLiteral("%1 was %2, now %3").arg(report.table, it.value(), after.value(it.key()));
    }
    // Every Save pressed untouched over the two rows: it writes no row of
    // the thing, so they are no reason to refuse it, and both stay.
    for (const Save &one : row.saves) {
        if (one.command)
            continue;
        Save plain = one;
        plain.before = nullptr;
        // Read anew for each Save, so that a change is blamed on the Save that made it and not
        // again on those after it.
        const auto was = projectRowsIn(tables).value(report.table);
        QStringList said;
        press(shown.get(), plain, &said);
        for (const QString &line : qAsConst(said)) {
            if (line.startsWith(QLatin1String("Nothing was saved")))
                faults << QStringLiteral("%1 untouched was refused over the two rows: %2").arg(one.group, line);
        }
        const auto now = projectRowsIn(tables).value(report.table);
        for (auto it = was.cbegin(); it != was.cend(); ++it, ++compared) {
            if (now.value(it.key()) != it.value())
                faults << QStringLiteral("%1 untouched: %2 was %3, now %4").arg(one.group, report.table, it.value(),
                                                                               now.value(it.key()));
        }
    }
    const bool checked = checks(page, QStringLiteral("P6 project rows"));
    // Earlier refusals fail the case whatever checks() returned, while the faults gathered above
    // fail it only where checks() returned true.
    QVERIFY2(refusedBefore.isEmpty(), qPrintable(refusedBefore.join(QStringLiteral("; "))));
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("a status report over two rows of one thing: %1").arg(faults.join(QStringLiteral("; ")))));
    // Two rows and two Saves without a command give 2 + 2 * 2 = 6 comparisons. Differences that
    // checks() let pass are counted too.
    steps[page][QStringLiteral("status-over-two-rows")] += compared;
    pendingRecords = 1;
}

} // namespace Conformance
