// P5 over a Save that moves the device (Row::moves): the address typed and
// saved, the device answering well, the fields then name where it stands;
// the Save pressed again with nothing typed sends no second move and says
// so as an untouched Save says.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "runnerparts.h"

#include "mydialog.h"

#include <QApplication>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

const QString movedAgainCheck = QStringLiteral("P5 a move saved again untouched");

} // namespace

// A case is a Save paired with a move of the same group, both passed as indices into the row. A
// row with two Saves in group A, one in B and a single move in A gives two cases.
void Runner::movedSavedAgain_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("move");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int m = 0; m < row.moves.size(); ++m) {
            for (int i = 0; i < row.saves.size(); ++i) {
                if (row.saves.at(i).group == row.moves.at(m).group)
                    QTest::addRow("%s %s moved, then saved again untouched", qPrintable(row.pageClass),
                                  qPrintable(saveTag(row, i)))
                        << row.pageClass << i << m;
            }
        }
    }
}

// One page stays open through two presses of the same Save: the first, with the address typed, has
// to go well before the second, with nothing typed, is judged.
void Runner::movedSavedAgain()
{
    // With no row added by the data function Qt still calls the test once, with a null tag; QFETCH
    // would then have nothing to fetch.
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(int, move);
    const Row &row = rowNamed(page);
    const Save &declared = row.saves.at(save);
    const Row::Move &moving = row.moves.at(move);
    caseSave = qMakePair(saveTag(row, save), declared.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    if (!checks(page, movedAgainCheck, declared.group))
        return;
    // otherDevices outlives this case, so it is put back as it stood. The guard does this on each
    // way out, including the early return a failing QVERIFY2 makes.
    const QVector<uchar> answeringAs = otherDevices;
    otherDevices << moving.answersAs;
    const auto answerAsBefore = qScopeGuard([&] { otherDevices = answeringAs; });
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY2(shown, "the read did not end");
    // A copy, because before changes between the presses while the suite's row has to stay as
    // declared.
    Save pressed = declared;
    pressed.before = moving.typeTo;
    QStringList saidFirst;
    const QStringList first = asText(press(shown.get(), pressed, &saidFirst));
    // What the move's end hands to the page lands before the next press.
    QApplication::processEvents();
    const QString where = QStringLiteral("\"%1\" of \"%2\"").arg(declared.button, declared.group);
    // A first press that sent nothing or was not saved well ends the case here, as the second
    // would then prove nothing about a move.
    QVERIFY2(!first.isEmpty() && savedWell(pressed, saidFirst),
             qPrintable(QStringLiteral("the address typed and %1 pressed: sent [%2], said %3: no good move to start from")
                            .arg(where, first.join(QStringLiteral(", ")), saidFirst.join(QStringLiteral(" | ")))));
    // With before cleared, the second press differs from the first only in the typing.
    pressed.before = nullptr;
    QStringList saidAgain;
    const QStringList again = asText(press(shown.get(), pressed, &saidAgain));
    // Both faults are gathered before the verdict, so one message can tell of a second send and of
    // wrong words together.
    QStringList faults;
    if (!again.isEmpty())
        faults << QStringLiteral("sent [%1]").arg(again.join(QStringLiteral(", ")));
    // The list's contains compares whole messages: untouchedSays inside a longer message does not
    // count.
    if (!saidAgain.contains(moving.untouchedSays))
        faults << QStringLiteral("said %1").arg(saidAgain.isEmpty() ? QStringLiteral("nothing")
                                                                    : QStringLiteral("\"%1\"").arg(saidAgain.join(
                                                                          QStringLiteral("\" | \""))));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2: after a good move (sent [%3]), %4 pressed again untouched %5, where "
                                       "an untouched Save sends nothing and says \"%6\"")
                            .arg(movedAgainCheck, declared.group, first.join(QStringLiteral(", ")), where,
                                 faults.join(QStringLiteral(" and ")), moving.untouchedSays)));
    // Reached only when both presses passed, so a failed case adds nothing to the step's count.
    steps[page][QStringLiteral("moved-saved-again")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
