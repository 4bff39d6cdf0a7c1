// P6 a thing put in a room over a read that stopped: the page opened, one
// read of job 1 failing (so that those after it are never asked), a comment
// typed, a room picked and the project Save pressed. The rows it makes anew
// are compared with those the same gestures make over a read whole: a
// column may differ only by being empty, a value never read left out; a
// value the device never gave (a zero in place of the unit) is a fault.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "projectwrites.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

const QString stoppedStep = QStringLiteral("P6 new rows over a stopped read");

// The rows of tables in now and not in was, by table, each by column
// (its id aside: the database numbers each case's rows anew).
QMap<QString, QVector<QMap<QString, QString>>> rowsAdded(const QStringList &tables,
                                                         const QMap<QString, QMap<qint64, QString>> &was,
                                                         const QMap<QString, QMap<qint64, QString>> &now)
{
    QMap<QString, QVector<QMap<QString, QString>>> out;
    for (const QString &table : tables) {
        const QMap<qint64, QString> after = now.value(table);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (was.value(table).contains(it.key()))
                continue;
            QMap<QString, QString> columns = columnsOf(it.value());
            columns.remove(QStringLiteral("id"));
            out[table] << columns;
        }
    }
    return out;
}

} // namespace

void Runner::jobOneReadCases(bool Row::*flagged, const char *words)
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    for (const Row &row : qAsConst(suite.rows)) {
        if (!(row.*flagged))
            continue;
        for (int i = 0; i < row.reads.size(); ++i) {
            const Read &one = row.reads.at(i);
            if (inJobOne(one) && cutFailing(one) != Spoil::OnlyForeign)
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(one)), words)
                    << row.pageClass << i;
        }
    }
}

void Runner::newRowOverStoppedRead_data()
{
    jobOneReadCases(&Row::newRowOverStoppedRead, "stopped");
}

void Runner::newRowOverStoppedRead()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P6");
    QVERIFY2(!row.projectSaves.isEmpty(), "the row has no project Save");
    const Save &pressed = row.projectSaves.first();
    Save untouched = pressed;
    untouched.before = nullptr;
    const QStringList tables = keptTables(row);
    const ProjectTablesKept restored;
    // The rows the Save makes with the read at stopped failing (-1: none);
    // said gets its words, how the read went.
    const auto putInRoom = [&](int stopped, QStringList *said, bool *failed) {
        QMap<QString, QVector<QMap<QString, QString>>> out;
        for (const QString &table : tables + QStringList{QStringLiteral("tbl_project_room")}) {
            if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(table)))
                return out;
        }
        if (row.seedProject)
            row.seedProject();
        else if (!seedRooms())
            return out;
        OpenPage shown = begin(row, p6Pattern, Opening::Unread);
        if (!shown)
            return out;
        device->setBytes(row.projectBytes);
        if (stopped >= 0)
            device->spoil(stopped, cutFailing(row.reads.at(stopped)));
        readAll(shown.get(), row);
        *failed = stopped >= 0 && device->spoiledAnswers() > 0;
        device->spoil(-1, Spoil::None);
        QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
        if (!box)
            return out;
        const auto before = projectRowsIn(tables);
        if (pressed.edit)
            pressed.edit(box, false);
        if (!pickAnotherRoom(box, pressed))
            return out;
        press(shown.get(), untouched, said);
        return rowsAdded(tables, before, projectRowsIn(tables));
    };
    QStringList saidWhole;
    bool unused = false;
    const auto whole = putInRoom(-1, &saidWhole, &unused);
    QVERIFY2(!whole.isEmpty(), qPrintable(QStringLiteral("read whole, a room picked and saved made no row; said %1")
                                              .arg(saidWhole.join(QStringLiteral(" | ")))));
    QStringList said;
    bool failed = false;
    const auto stopped = putInRoom(read, &said, &failed);
    const QString how = QStringLiteral("%1 %2").arg(readName(row.reads.at(read)), spoilName(cutFailing(row.reads.at(read))));
    QVERIFY2(failed, qPrintable(how + QStringLiteral(": the read was never asked")));
    if (stopped.isEmpty()) {
        notCompared(page, stoppedStep, QStringLiteral("over %1 the Save made no row").arg(how));
        return;
    }
    QStringList faults;
    for (auto table = stopped.cbegin(); table != stopped.cend(); ++table) {
        const auto &wholeRows = whole.value(table.key());
        for (int i = 0; i < table.value().size(); ++i) {
            const QMap<QString, QString> &columns = table.value().at(i);
            if (i >= wholeRows.size()) {
                faults << QStringLiteral("%1: a row read whole does not make").arg(table.key());
                continue;
            }
            for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
                const QString asWhole = wholeRows.at(i).value(column.key());
                // (projectRowsIn writes a column left empty as NULL.)
                const bool empty = column.value().isEmpty() || column.value() == QLatin1String("NULL");
                if (column.value() != asWhole && !empty)
                    faults << QStringLiteral("%1 %2=%3 where read whole it holds %4")
                                  .arg(table.key(), column.key(), column.value(), asWhole);
            }
        }
    }
    QVERIFY2(faults.isEmpty() || !checks(page, stoppedStep),
             qPrintable(QStringLiteral("a room saved over %1 (said %2): the new row holds values never read: %3")
                            .arg(how, said.join(QStringLiteral(" | ")), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("new-rows-over-stopped-reads")] += 1;
}

} // namespace Conformance
