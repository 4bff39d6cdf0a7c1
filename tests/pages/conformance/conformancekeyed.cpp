// P6 over a keyed block whose read failed: the page was read well under one
// key, the user picks another whose read fails (the device silent, or its
// reply one byte short), types into the Save's group and saves. Nothing goes
// out, to either key, the Save says why, and no project row changes.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "projectwrites.h"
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
    // Each record Save edited as the user would, then pressed; what it sent
    // (what the row does not declare, a write under another key, too).
    const auto editedSaves = [this, &row](MyDialog *shown) {
        QVector<QStringList> sent;
        for (const Save &one : recordSaves(row)) {
            Save plain = one;
            plain.before = nullptr;
            QWidget *box = Parts::groupNamed(shown, one.group);
            bool roomPicked = false;
            bool made = false;
            for (const int attempt : {2, 3, 4}) {
                if (box && !made && box->isEnabled())
                    made = editOwnedBy(box, one, attempt, &roomPicked);
            }
            QStringList out = asText(press(shown, plain));
            sent << (out << device->unknown());
        }
        return sent;
    };
    // The Saves the pick keys: edited alike on a page read anew, they send
    // otherwise once the pick was made well (each read's record is its own).
    QVector<bool> keyed;
    QVector<QStringList> before;
    // What the good pick asked (the reads a row declares for it).
    QStringList pickAsked;
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        before = editedSaves(shown.get());
    }
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY2(widget, qPrintable(QStringLiteral("no selector %1").arg(picked.name)));
        // Another item than the one shown (a registered selector may rest on
        // its second item).
        if (selectedItem(widget) == picked.item && picked.registered >= 0)
            picked.item = 0;
        if (!widget->isEnabled() || !widget->isVisible() || selectedItem(widget) == picked.item) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 on the page at rest (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        device->clear();
        QSignalSpy goodSpy(shown.get(), &MyDialog::signalsMessage);
        if (!pickItem(widget, picked.item)) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        QVERIFY(PageFixture::waitIdle(shown.get()));
        // The good pick read well: every request it made is a read the row
        // declares (else the device leaves it unanswered and the pick's
        // record is never compared), and none of them failed.
        const QStringList undeclared = device->unknown();
        for (const HarnessDevice::Sent &one : device->answeredInOrder())
            pickAsked << QString::asprintf("%04X %s", one.operation, one.content.toHex(' ').constData());
        QStringList failedWords;
        for (const QString &one : PageFixture::messages(goodSpy)) {
            for (const QVector<Read> *reads : {&row.reads, &row.pickReads}) {
                for (const Read &declared : *reads) {
                    if (!declared.failed.isEmpty() && one == declared.failed && !failedWords.contains(one))
                        failedWords << one;
                }
            }
        }
        QVERIFY2((undeclared.isEmpty() && failedWords.isEmpty()) || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well did not read well: %2")
                                .arg(picked.name,
                                     undeclared.isEmpty()
                                         ? QStringLiteral("it said %1").arg(failedWords.join(QStringLiteral(" | ")))
                                         : QStringLiteral("declare the read of %1 among the row's pick reads")
                                               .arg(undeclared.join(QStringLiteral(", "))))));
        const QVector<QStringList> after = editedSaves(shown.get());
        for (int i = 0; i < before.size(); ++i)
            keyed << (!after.at(i).isEmpty() && after.at(i) != before.at(i));
    }
    if (!keyed.contains(true)) {
        notCompared(page, step, QStringLiteral("no Save sends otherwise after a good pick"));
        return;
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
    QVERIFY(shown);
    QWidget *widget = selectorIn(shown.get(), picked);
    QVERIFY(widget);
    const auto rowsBefore = projectRowsIn(tables);
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    device->clear();
    if (failing == int(Failing::Silent)) {
        device->silenceFromNow();
    } else {
        device->spoilEveryRead(Spoil::CutByOne);
    }
    const int asked = device->requestCount();
    const bool took = pickItem(widget, picked.item);
    PageFixture::waitIdle(shown.get());
    // A read the pick made that failed: one the silent device held, or one
    // of the row's it cut (its fixed answers come whole).
    const bool read = failing == int(Failing::Silent) ? device->heldCount() > 0 || device->requestCount() > asked
                                                       : !device->failedReads().isEmpty();
    // The groups whose records only a pick reads (the row's pick reads),
    // none of which the pick read well, hold nothing of the key picked; a
    // group read whole in job 1 (a list whose record the editor asks again)
    // holds what its list shows and may save.
    QStringList unread;
    for (const Read &one : row.pickReads) {
        if (!unread.contains(one.group))
            unread << one.group;
    }
    for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
        const int index = device->readIndexOf(one.operation, one.content);
        if (index >= row.reads.size() && !device->failedReads().contains(index))
            unread.removeAll(row.pickReads.at(index - row.reads.size()).group);
    }
    // The silent device stays silent for what it was asked meanwhile.
    device->dropHeld();
    device->release();
    device->spoilEveryRead(Spoil::None);
    QVERIFY2(took, qPrintable(QStringLiteral("%1 took no pick over a failing read").arg(picked.name)));
    if (!read) {
        notCompared(page, step, QStringLiteral("the pick made no read that failed"));
        return;
    }
    const QStringList saidByPick = PageFixture::messages(spy);
    QStringList faults;
    // A failed read always says so.
    if (saidByPick.isEmpty())
        faults << QStringLiteral("the pick's failed read said nothing");
    int compared = 0;
    // A Save pressed over the failed read (made: the user's edit stands in
    // it): it sends nothing, and says why without "Success!" or that nothing
    // changed.
    const auto refusedOver = [&](const Save &one, bool made, const QString &what) {
        Save plain = one;
        plain.before = nullptr;
        device->clear();
        QStringList said;
        QStringList sent = asText(press(shown.get(), plain, &said));
        sent << device->unknown();
        QStringList wrong;
        if (!sent.isEmpty())
            wrong << QStringLiteral("sent %1").arg(sent.join(QStringLiteral(", ")));
        if (said.contains(QStringLiteral("Success!")))
            wrong << QStringLiteral("said \"Success!\"");
        else if (said.isEmpty() && made)
            wrong << QStringLiteral("said nothing");
        // The edit stands: a refusal that says nothing changed misleads.
        else if (made && said.contains(QStringLiteral("The data has not been changed!")))
            wrong << QStringLiteral("said the data had not changed over the edit");
        if (!wrong.isEmpty())
            faults << QStringLiteral("%1 %2: %3; said %4")
                          .arg(one.group, what, wrong.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")));
        ++compared;
    };
    // A Save writes a record of a group only a pick reads: its own group's,
    // or a group's whose record it mirrors (a tab's one Save among the
    // selectors).
    const auto writesUnread = [&row, &unread](const Save &one) {
        if (unread.contains(one.group))
            return true;
        for (const Write &each : one.writes) {
            if (each.mirrors >= 0 && each.mirrors < row.reads.size() && unread.contains(row.reads.at(each.mirrors).group))
                return true;
        }
        return false;
    };
    const QVector<Save> saves = recordSaves(row);
    for (int i = 0; i < saves.size(); ++i) {
        if (!keyed.at(i) || !writesUnread(saves.at(i)))
            continue;
        QWidget *box = Parts::groupNamed(shown.get(), saves.at(i).group);
        bool roomPicked = false;
        bool made = false;
        for (const int attempt : {2, 3, 4}) {
            if (box && !made && box->isEnabled())
                made = editOwnedBy(box, saves.at(i), attempt, &roomPicked);
        }
        refusedOver(saves.at(i), made, made ? QStringLiteral("Save (edited)") : QStringLiteral("Save (nothing to edit)"));
    }
    // A Save beside the selector that keeps the project rows of what it
    // picks (a heater's name and room): over the failed read it is refused
    // likewise, and changes no row (judged with the rows below).
    for (const Save &one : projectSavesOf(row)) {
        if (selector < 0 || one.group != picked.group)
            continue;
        QWidget *box = Parts::groupNamed(shown.get(), one.group);
        if (!box || !box->isEnabled() || !one.edit)
            continue;
        one.edit(box, false);
        refusedOver(one, true, QStringLiteral("project Save (edited)"));
    }
    // A pick that keys a Save is read under its own key: the row declares
    // those reads, or no failed read of them is ever tried.
    QVERIFY2(compared > 0 || !row.pickReads.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
             qPrintable(QStringLiteral("%1 keys a Save, but the row declares no read only a pick makes: declare the "
                                       "reads it asked (%2) among the row's pick reads")
                            .arg(picked.name, pickAsked.join(QStringLiteral(", ")))));
    if (compared == 0)
        notCompared(page, step, QStringLiteral("no Save keyed by the pick stands in a group only a pick reads"));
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
