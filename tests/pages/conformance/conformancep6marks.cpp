// P6 marks after a Save: what the user changed and saved is no more a change
// of the next Save; a value edited again goes out again.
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

void Runner::marksAfterSave_data()
{
    recordSaveCases(suite.rows, "", [](const Row &) { return true; });
}

// After a good save of one edit, an untouched Save sends the saved record
// again (it is the baseline now), or nothing where the Save sends only what
// changed. Then another tool changes what the device holds and the page reads
// it again: an untouched Save sends what a page that never saw the edit sends
// over those bytes (the edit's mark went with the save, and with the read).
void Runner::marksAfterSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    const Row &row = rowNamed(page);
    const Save &pressed = row.saves.at(save);
    const QString step = QStringLiteral("P6 marks after a save of ") + pressed.group;
    pendingClass = page;
    pending = QStringLiteral("P6");
    Save untouched = pressed;
    untouched.before = nullptr;
    // The other tool leaves the odd pattern with the row's held bytes:
    // values a widget shows otherwise than held (a text byte above 0x7F),
    // so a field or cell still marked edited after the save goes out as
    // shown. What a page that never saw the edit sends over them:
    const auto toOtherBytes = [this, &row] {
        device->reset(p6Pattern);
        device->setBytes(row.heldBytes);
    };
    QStringList fresh;
    {
        OpenPage other = begin(row, p6Pattern, Opening::Unread);
        toOtherBytes();
        QVERIFY(readAll(other.get(), row));
        fresh = onceEach(asText(press(other.get(), pressed)));
    }
    if (fresh.isEmpty() && !pressed.onlyChanged) {
        notCompared(page, step, QStringLiteral("an untouched Save over the odd bytes sends nothing"));
        pendingRecords = 0;
        return;
    }
    // The edit saved over all zeros, or all FF where that save is refused.
    OpenPage shown;
    QStringList said;
    QStringList savedFirst;
    Pattern savedOver = Pattern::Zeros;
    int savedSkip = 0;
    // The edit is the first that reaches the Save's write (a field of
    // another record of the group changes nothing it sends); failing that,
    // the group's first edit that saves.
    for (const bool reaching : {true, false}) {
        for (const Pattern pattern : {Pattern::Zeros, Pattern::Ones}) {
            for (int skip = 0; skip < (reaching ? 6 : 1) && savedFirst.isEmpty(); ++skip) {
                shown.reset();
                shown = begin(row, pattern, Opening::Read);
                QVERIFY(shown);
                savedOver = pattern;
                QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
                if (box && pressed.before) {
                    pressed.before(shown.get());
                    PageFixture::waitIdle(shown.get());
                }
                const QStringList asRead = pressed.onlyChanged ? QStringList() : expected(pressed);
                bool edited = box != nullptr;
                if (box && pressed.edit)
                    edited = skip == 0 && (pressed.edit(box, false), true);
                else if (box)
                    edited = Parts::editSkipping(box, skip);
                if (!edited)
                    break;
                const QStringList first = asText(press(shown.get(), untouched, &said));
                if (!first.isEmpty() && (!reaching || first != asRead)
                    && (said.contains(QStringLiteral("Success!")) || pressed.silentSuccess)) {
                    savedFirst = first;
                    savedSkip = skip;
                }
            }
            if (!savedFirst.isEmpty())
                break;
            shown.reset();
        }
        if (!savedFirst.isEmpty())
            break;
    }
    if (!shown) {
        notCompared(page, step, QStringLiteral("no edit of the group made a good save"));
        pendingRecords = 0;
        return;
    }
    // Right after the good save nothing on the page is the user's edit any
    // more: a Save of changed records sends nothing, a Save of the whole
    // record sends the saved one again.
    {
        if (pressed.before) {
            pressed.before(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        QStringList againSaid;
        const QStringList saved = onceEach(asText(press(shown.get(), untouched, &againSaid)));
        const QStringList wanted = pressed.onlyChanged ? QStringList() : onceEach(savedFirst);
        QVERIFY2(saved == wanted || !checks(page, QStringLiteral("P6 marks after a save"), pressed.group),
                 qPrintable(QStringLiteral("%1: saved over %2, pressed again untouched it sends [%3] (said %5), wanted [%4]")
                                .arg(step, patternName(savedOver), saved.join(", "), wanted.join(", "),
                                     againSaid.join(QStringLiteral(" | ")))));
        steps[page][QStringLiteral("saved-again")] += 1;
    }
    // The same edit saved over the odd record (texts shown), then the
    // selection moved away and back (another block shown, then the saved one
    // again): what the page shows and keeps is still the saved record, not
    // the one read before it.
    for (const Selector &selector : row.selectors) {
        // One edit saved, the selector moved away and back: what went out,
        // what an untouched Save then sends, and what the device holds of
        // the saved record (the bytes it holds fixed, as held).
        struct Moved
        {
            bool edited = false;
            bool judged = false;
            QList<HarnessDevice::Sent> wrote;
            QStringList saved, held, moved, said;
            int away = -1;
        };
        const auto moveAfter = [&](bool ownEdit, int skip, Moved &out) {
            OpenPage moving = begin(row, p6Pattern, Opening::Read);
            QVERIFY(moving);
            QWidget *box = Parts::groupNamed(moving.get(), pressed.group);
            if (box && pressed.before) {
                pressed.before(moving.get());
                PageFixture::waitIdle(moving.get());
            }
            out.edited = box && (ownEdit ? (pressed.edit(box, false), true) : Parts::editSkipping(box, skip));
            QStringList savedSaid;
            if (out.edited)
                out.wrote = press(moving.get(), untouched, &savedSaid);
            out.saved = onceEach(asText(out.wrote));
            if (out.saved.isEmpty() || !(savedSaid.contains(QStringLiteral("Success!")) || pressed.silentSuccess))
                return;
            out.held = pressed.onlyChanged ? QStringList() : onceEach(asText(asHeld(row, out.wrote)));
            QWidget *widget = Parts::selectorOf(moving.get(), selector);
            const int at = widget ? selectedItem(widget) : -1;
            if (at < 0 || !widget->isEnabled() || !widget->isVisible())
                return;
            out.away = at == selector.item ? (at > 0 ? at - 1 : at + 1) : selector.item;
            if (!pickItem(widget, out.away) || !PageFixture::waitIdle(moving.get()) || !pickItem(widget, at)
                || !PageFixture::waitIdle(moving.get()))
                return;
            if (pressed.before) {
                pressed.before(moving.get());
                PageFixture::waitIdle(moving.get());
            }
            out.moved = onceEach(asText(press(moving.get(), untouched, &out.said)));
            out.judged = true;
        };
        const auto wantedOf = [&pressed](const Moved &one) { return pressed.onlyChanged ? QStringList() : one.saved; };
        Moved tried;
        moveAfter(bool(pressed.edit), savedSkip, tried);
        if (QTest::currentTestFailed())
            return;
        if (!tried.judged)
            continue;
        // The device keeps no byte it holds fixed: a page that shows the
        // record again from the device (a lamp read again), or whose edit
        // there keyed another record (a schedule's channel), shows it as
        // held. The group's next edit that the device keeps whole is judged
        // in its place.
        if (tried.moved != wantedOf(tried) && tried.moved == tried.held) {
            bool found = false;
            for (int skip = savedSkip + 1; !pressed.edit && !found && skip < savedSkip + 6; ++skip) {
                Moved next;
                moveAfter(false, skip, next);
                if (QTest::currentTestFailed())
                    return;
                if (!next.edited)
                    break;
                bool whole = next.judged && next.held == next.saved;
                for (const HarnessDevice::Sent &one : next.wrote)
                    whole = whole && device->writeNamed(one.operation, one.content);
                if (whole) {
                    tried = next;
                    found = true;
                }
            }
            if (!found) {
                notCompared(page, step, QStringLiteral("an edit the device keeps whole, saved before the move"));
                continue;
            }
        }
        const QStringList wanted = wantedOf(tried);
        QVERIFY2(tried.moved == wanted || !checks(page, QStringLiteral("P6 marks after a move"), pressed.group),
                 qPrintable(QStringLiteral("%1: saved over odd, %2 moved to item %3 and back, pressed again "
                                           "untouched it sends [%4] (said %5), wanted [%6]")
                                .arg(step, selector.name)
                                .arg(tried.away)
                                .arg(tried.moved.join(", "), tried.said.join(QStringLiteral(" | ")), wanted.join(", "))));
        steps[page][QStringLiteral("saved-moved")] += 1;
    }
    toOtherBytes();
    QVERIFY(readAll(shown.get(), row));
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    const QStringList sent = onceEach(asText(press(shown.get(), untouched, &said)));
    QVERIFY2(sent == fresh || !checks(page, QStringLiteral("P6 marks after a save"), pressed.group),
             qPrintable(QStringLiteral("%1: saved, the device changed (%2) and read again, an untouched Save sends "
                                       "[%3] (said %5), a page that never saw the edit [%4]")
                            .arg(step, patternName(savedOver) + QStringLiteral(" -> odd"), sent.join(", "), fresh.join(", "),
                                 said.join(QStringLiteral(" | ")))));
    steps[page][QStringLiteral("marks-after-save")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
