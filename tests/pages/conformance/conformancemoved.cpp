// P6 with a dialog of the device open in its device window while the device
// is moved (its address Save, as the General page tells the window): the
// dialog goes with it, and its next Save sends what it sends at rest, to
// the new address.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "runnerparts.h"

#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using namespace P6;

namespace {

const QString movedCheck = QStringLiteral("P6 a Save after its device moved");

// Where the address Save moves the device.
constexpr int movedTo = 22;

} // namespace

void Runner::movedWithDialog_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    for (const Row &row : qAsConst(suite.rows)) {
        // A dialog is a window of its own, opened from a page of the device's
        // window; a page shown as a tab (one a tab set names, or a row shown
        // so) goes with its window and is no such dialog.
        if (isTabPage(row))
            continue;
        for (int i = 0; i < row.saves.size(); ++i) {
            if (!row.saves.at(i).answer)
                QTest::addRow("%s %s moved while it is open", qPrintable(row.pageClass), qPrintable(saveTag(row, i)))
                    << row.pageClass << i;
        }
    }
}

void Runner::movedWithDialog()
{
    onSaveCase(QStringLiteral("P6"), movedCheck, [&](const Row &row, const Save &save, const QString &step) {
        const QString page = row.pageClass;
        const QVector<uchar> answeringAs = otherDevices;
        otherDevices << uchar(movedTo);
        const auto answerAsBefore = qScopeGuard([&] { otherDevices = answeringAs; });
        const auto closeAll = qScopeGuard([] { MainPlatform::closeAll(); });
        Save pressed = save;
        const auto before = pressed.before;
        pressed.before = nullptr;
        // A record that leads with its device's own address (subnet, then
        // device ID) goes out, moved, under the new one: the device knows
        // those writes by that address.
        Row movedRow = row;
        const QByteArray ownAddress("\x01\x02", 2);
        for (QVector<Save> *saves : {&movedRow.saves, &movedRow.projectSaves}) {
            for (Save &one : *saves) {
                for (Write &write : one.writes) {
                    if (write.key.startsWith(ownAddress))
                        write.key[1] = char(movedTo);
                }
            }
        }
        // moved: the device moved once the dialog was read.
        const auto saved = [&](bool moved, QStringList &said) -> QStringList {
            OpenPage shown = begin(moved ? movedRow : row, p6Pattern, Opening::Read);
            if (!shown)
                return {QStringLiteral("-")};
            QPointer<MainPlatform> window;
            if (moved) {
                // The device's window, the dialog a window of it.
                window = MainPlatform::openFor(1, 2, row.type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
                if (!window)
                    return {QStringLiteral("-")};
                shown->setParent(window, shown->windowFlags());
                shown->show();
                QApplication::processEvents();
                PageFixture::waitIdleAll(window);
                MainPlatform::updateAddress(1, movedTo, 1, 2);
                QApplication::processEvents();
                PageFixture::waitIdleAll(window);
            }
            if (before) {
                before(shown.get());
                PageFixture::waitIdle(shown.get());
            }
            if (QWidget *box = Parts::groupNamed(shown.get(), pressed.group)) {
                if (pressed.edit)
                    pressed.edit(box, false);
                else if (!pressed.command)
                    Parts::editSomething(box);
                QApplication::processEvents();
            }
            const QStringList sent = onceEach(asText(press(shown.get(), pressed, &said)));
            // Out of the window before it goes: the case closes the dialog itself.
            if (window && shown->parentWidget() == window)
                shown->setParent(nullptr, shown->windowFlags());
            return sent;
        };
        QStringList saidAtRest;
        const QStringList atRest = saved(false, saidAtRest);
        if (atRest.isEmpty() || atRest == QStringList{QStringLiteral("-")} || !savedWell(save, saidAtRest)) {
            notCompared(page, movedCheck, QStringLiteral("at rest the Save sends nothing or is refused"));
            return;
        }
        QStringList said;
        const QStringList sent = saved(true, said);
        // Each write of the Save at rest, to the new address (a record the
        // Save reads first is the new address's own).
        const QString there = QStringLiteral("to 1-%1 ").arg(movedTo);
        const bool allThere = std::all_of(sent.cbegin(), sent.cend(), [&](const QString &one) { return one.startsWith(there); });
        QStringList faults;
        if (sent.size() != atRest.size() || !allThere)
            faults << QStringLiteral("sent [%1], at rest [%2]")
                          .arg(sent.join(QStringLiteral(", ")), atRest.join(QStringLiteral(", ")));
        if (!savedWell(save, said))
            faults << QStringLiteral("said %1").arg(said.join(QStringLiteral(" | ")));
        QVERIFY2(faults.isEmpty() || !checks(page, movedCheck, save.group),
                 qPrintable(QStringLiteral("%1: its device moved to 1-%2 while it was open: %3")
                                .arg(step)
                                .arg(movedTo)
                                .arg(faults.join(QStringLiteral("; ")))));
        steps[page][QStringLiteral("moved-with-dialog")] += 1;
        pendingRecords = int(atRest.size());
    });
}

} // namespace Conformance
