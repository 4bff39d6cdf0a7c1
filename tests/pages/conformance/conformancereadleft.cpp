// P6 over what a read leaves of the project: judged by the tables
// themselves, read by read, whatever the writer said of it.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "projectwrites.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace Conformance {

using namespace P6;

void Runner::readLeavesRows_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows)) {
        if (!keptTables(row).isEmpty())
            QTest::addRow("%s read", qPrintable(row.pageClass)) << row.pageClass;
    }
}

// The row's seed (where it has one), the rows of things the page does not
// show and those beside its own, all as the app editor leaves them (its ids, numbers,
// remarks and columns, a mood step naming each); then job 1, then each read
// of a button: after each, every row keeps its id, remark and app-editor
// columns byte for byte and none goes; only the columns the page takes
// from the device may follow it. Nor does a read say the project could not
// be updated: a write it tried beyond that was refused.
void Runner::readLeavesRows()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const Row &row = rowOfCase(QStringLiteral("P6"));
    const QString &page = row.pageClass;
    const QStringList tables = keptTables(row);
    const ProjectTablesKept restored;
    for (const QString &table : tables)
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    QVERIFY(seededForRead(row, shown.get(), tables));
    QVERIFY(editAsTheAppEditor(tables));
    int seeded = 0;
    auto standing = projectRowsIn(tables);
    for (const auto &table : qAsConst(standing))
        seeded += table.size();
    QVERIFY2(seeded > 0, "the seed put no row");
    QStringList faults;
    int judged = 0;
    // The seeded rows alone: what a read adds is no row the app editor left.
    const auto judge = [&](const QString &read, const QStringList &said) {
        // A read that tried more than it may and was stopped says so (a
        // write that could not be made, whatever it names), and a read
        // never refuses a Save nor gives another device's place away.
        for (const QString &words : said) {
            if (words.contains(QLatin1String("could not"), Qt::CaseInsensitive)
                || words.contains(QLatin1String("Nothing was saved")) || words.contains(QLatin1String(" gave up the ")))
                faults << QStringLiteral("%1 said: %2").arg(read, words);
        }
        auto now = projectRowsIn(tables);
        for (auto table = now.begin(); table != now.end(); ++table) {
            for (auto it = table->begin(); it != table->end();)
                it = standing.value(table.key()).contains(it.key()) ? it + 1 : table->erase(it);
        }
        const QStringList beyond = readBeyondDevice(page, p6Pattern, tables, standing, now);
        if (!beyond.isEmpty())
            faults << QStringLiteral("%1: %2").arg(read, beyond.join(QStringLiteral("; ")));
        standing = now;
        ++judged;
    };
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    shown->refresh();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    judge(QStringLiteral("job 1"), PageFixture::messages(spy));
    for (const Read &read : row.reads) {
        if (read.button.isEmpty())
            continue;
        spy.clear();
        QVERIFY2(clickRead(shown.get(), read), qPrintable(read.button));
        judge(read.button, PageFixture::messages(spy));
    }
    const bool checked = checks(page, QStringLiteral("P6 project rows"), QStringLiteral("read"));
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("over %1 rows as the app editor leaves them, %2")
                            .arg(seeded)
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("read-left")] += judged;
    pendingRecords = 1;
}

} // namespace Conformance
