// P6 over a keyed block whose read failed: the page was read well under one
// key, the user picks another whose read fails (the device silent, or its
// reply one byte short), types into the Save's group and saves. Nothing goes
// out, to either key, the Save says why, and no project row changes.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "runnerparts.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

enum class Failing { Silent, Short };

// The record Saves of a row.
QVector<Save> recordSaves(const Row &row)
{
    QVector<Save> out;
    for (const Save &one : row.saves) {
        if (!one.command)
            out << one;
    }
    return out;
}

} // namespace

void Runner::keyedReadFailed_data()
{
    QTest::addColumn<QString>("page");
    // A selector of the row; -1 - i: the page's registered selector i.
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("failing");
    for (const Row &row : qAsConst(suite.rows)) {
        if (recordSaves(row).isEmpty())
            continue;
        QVector<QPair<int, QString>> picks;
        for (int i = 0; i < row.selectors.size(); ++i) {
            const Selector &one = row.selectors.at(i);
            if (!one.devices && one.noPick.isEmpty())
                picks << qMakePair(i, one.name);
        }
        if (!row.make) {
            std::unique_ptr<MyDialog> built(PageRegistry::create(row.pageClass, nullptr));
            for (const auto &own : built ? ownSelectors(built.get(), row) : QVector<QPair<int, QString>>())
                picks << qMakePair(-1 - own.first, QStringLiteral("registered %1 in \"%2\"").arg(own.first).arg(own.second));
        }
        for (const auto &pick : qAsConst(picks)) {
            const QByteArray name = pick.second.toLocal8Bit();
            QTest::addRow("%s %s, its read silent", qPrintable(row.pageClass), name.constData())
                << row.pageClass << pick.first << pick.second << int(Failing::Silent);
            QTest::addRow("%s %s, its reply short", qPrintable(row.pageClass), name.constData())
                << row.pageClass << pick.first << pick.second << int(Failing::Short);
        }
    }
}

// The Saves a pick keys are those that send otherwise once it was picked
// well: each edited alike and pressed before and after the pick. Then, on
// a page read anew, the pick made over a read that fails: each such Save,
// edited, sends nothing, says why, and changes no project row.
void Runner::keyedReadFailed()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(QString, group);
    QFETCH(int, failing);
    const Row &row = rowNamed(page);
    Selector picked;
    if (selector >= 0) {
        picked = row.selectors.at(selector);
    } else {
        picked.registered = -1 - selector;
        picked.name = group;
    }
    const QString step = QStringLiteral("P6 keyed read failed of ") + picked.name;
    pendingClass = page;
    pending = QStringLiteral("P6");
    const QStringList tables = keptTables(row);
    const ProjectTablesKept restored;
    // Each record Save pressed untouched; what it sent. Each read's record
    // is its own (apart), so a Save of another key's record sends otherwise.
    const auto untouchedSaves = [this, &row](MyDialog *shown) {
        QVector<QStringList> sent;
        for (const Save &one : recordSaves(row)) {
            Save plain = one;
            plain.before = nullptr;
            device->clear();
            sent << asText(press(shown, plain));
        }
        return sent;
    };
    QVector<bool> keyed;
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY2(widget, qPrintable(QStringLiteral("no selector %1").arg(picked.name)));
        if (!widget->isEnabled() || !widget->isVisible() || selectedItem(widget) == picked.item) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 on the page at rest (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        const QVector<QStringList> before = untouchedSaves(shown.get());
        if (!pickItem(widget, picked.item)) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        QVERIFY(PageFixture::waitIdle(shown.get()));
        const QVector<QStringList> after = untouchedSaves(shown.get());
        for (int i = 0; i < before.size(); ++i)
            keyed << (!before.at(i).isEmpty() && !after.at(i).isEmpty() && after.at(i) != before.at(i));
    }
    if (!keyed.contains(true)) {
        notCompared(page, step, QStringLiteral("no untouched Save sends otherwise after a good pick"));
        return;
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
    QVERIFY(shown);
    QWidget *widget = selectorIn(shown.get(), picked);
    QVERIFY(widget);
    const auto rowsBefore = projectRowsIn(tables);
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    if (failing == int(Failing::Silent)) {
        device->holdFromNow();
        device->dropHeld();
    } else {
        device->spoilEveryRead(Spoil::CutByOne);
    }
    const int asked = device->requestCount();
    const bool took = pickItem(widget, picked.item);
    PageFixture::waitIdle(shown.get());
    const bool read = device->heldCount() > 0 || device->requestCount() > asked;
    // The silent device stays silent for what it was asked meanwhile.
    device->dropHeld();
    device->release();
    device->spoilEveryRead(Spoil::None);
    QVERIFY2(took, qPrintable(QStringLiteral("%1 took no pick over a failing read").arg(picked.name)));
    if (!read) {
        notCompared(page, step, QStringLiteral("the pick reads nothing"));
        return;
    }
    const QStringList saidByPick = PageFixture::messages(spy);
    QStringList faults;
    // A failed read always says so.
    if (saidByPick.isEmpty())
        faults << QStringLiteral("the pick's failed read said nothing");
    const QVector<Save> saves = recordSaves(row);
    int compared = 0;
    for (int i = 0; i < saves.size(); ++i) {
        if (!keyed.at(i))
            continue;
        Save plain = saves.at(i);
        plain.before = nullptr;
        QWidget *box = Parts::groupNamed(shown.get(), plain.group);
        bool roomPicked = false;
        bool made = false;
        for (const int attempt : {2, 3, 4}) {
            if (box && !made && box->isEnabled())
                made = editOwnedBy(box, plain, attempt, &roomPicked);
        }
        device->clear();
        QStringList said;
        const QStringList sent = asText(press(shown.get(), plain, &said));
        QStringList wrong;
        if (!sent.isEmpty())
            wrong << QStringLiteral("sent %1").arg(sent.join(QStringLiteral(", ")));
        if (said.contains(QStringLiteral("Success!")))
            wrong << QStringLiteral("said \"Success!\"");
        else if (said.isEmpty() && made)
            wrong << QStringLiteral("said nothing");
        if (!wrong.isEmpty())
            faults << QStringLiteral("%1 Save (%2): %3; said %4")
                          .arg(plain.group, made ? QStringLiteral("edited") : QStringLiteral("nothing to edit"),
                               wrong.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")));
        ++compared;
    }
    const QStringList rows = tablesChanged(tables, rowsBefore, projectRowsIn(tables));
    if (!rows.isEmpty())
        faults << QStringLiteral("project rows %1").arg(rows.join(QStringLiteral("; ")));
    QVERIFY2(faults.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
             qPrintable(QStringLiteral("%1 picked over a failing read (it said %2): %3")
                            .arg(picked.name, saidByPick.join(QStringLiteral(" | ")), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("keyed-read-failed")] += compared;
    pendingRecords = 1;
}

} // namespace Conformance
