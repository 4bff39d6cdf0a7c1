// A page's device combo is a keyed selector: the page read well from device
// 1-2, then device 1-3 picked while the device is silent (or its replies
// come a byte below what the page needs: its shortest, or the whole). Nothing of 1-2 stays shown or takes input (each
// editor 1-3's records fill empty or disabled, no cell of 1-2's lists), and
// no Save or writing button of the page sends a record, to either device.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using namespace P6;

namespace {

// Whether a read the failing device spoiled was one that fails so: any read
// left silent, a cut only one that may not come short.
bool cutReachedANeededRead(const Row &row, const QVector<int> &failed, bool silent)
{
    if (silent)
        return true;
    for (int index : failed) {
        const Read &one = index < row.reads.size() ? row.reads.at(index) : row.pickReads.value(index - row.reads.size());
        if (one.shortest != 0)
            return true;
    }
    return false;
}

} // namespace

void Runner::deviceReadFailed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("silent");
    for (const Row &row : qAsConst(suite.rows)) {
        // A reply cut below its shortest fails only a read that may not come
        // empty; a page whose reads all may (a comment alone) has no short case.
        const bool cutFails = std::any_of(row.reads.cbegin(), row.reads.cend(), [](const Read &one) {
            return one.shortest != 0 && one.button.isEmpty();
        });
        for (int i = 0; i < row.selectors.size(); ++i) {
            if (!row.selectors.at(i).devices || !row.selectors.at(i).noPick.isEmpty())
                continue;
            QTest::addRow("%s %s, its read silent", qPrintable(row.pageClass),
                          qPrintable(row.selectors.at(i).name))
                << row.pageClass << i << true;
            if (cutFails)
                QTest::addRow("%s %s, its reply short", qPrintable(row.pageClass),
                              qPrintable(row.selectors.at(i).name))
                    << row.pageClass << i << false;
        }
    }
}

void Runner::deviceReadFailed()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(bool, silent);
    const Row &row = rowNamed(page);
    const Selector &picked = row.selectors.at(selector);
    const QString step = QStringLiteral("P6 device read failed of ") + picked.name;
    pendingClass = page;
    pending = QStringLiteral("P6");
    otherDevices = {3, 4};
    // What is no value of a device: the page's selectors and labels.
    const auto values = [](const QStringList &shown) {
        QStringList out;
        for (const QString &one : shown) {
            if (!one.startsWith(QLatin1String("label ")))
                out << one;
        }
        return out;
    };
    // Device 1-2 read, then 1-3 picked at rest: the editors 1-3's records
    // fill, and what 1-2 alone showed.
    QStringList filled;
    QStringList firstOnly;
    QMap<QString, QString> statesTwo;
    // The editors holding the same under both devices: over the failed read
    // they hold what the page holds never read (of replies cut short: read
    // only so), or take no input.
    QStringList alike;
    // Every radio, the page's selectors' too (a mode the page reads): under
    // each device read well, and never read.
    QMap<QString, QString> radiosOne;
    QMap<QString, QString> radiosTwo;
    QMap<QString, QString> radiosUnread;
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY2(widget, qPrintable(QStringLiteral("no selector %1").arg(picked.name)));
        if (!widget->isEnabled() || selectedItem(widget) == picked.item) {
            held[page].insert(step, QStringLiteral("the device combo takes no pick of item %1 at rest (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
        const QMap<QString, QString> one = FailedState::editorsOf(shown.get(), besides);
        radiosOne = FailedState::radiosOf(shown.get(), widget);
        const QStringList shownOne = values(Parts::pageShows(shown.get()));
        QVERIFY(pickItem(widget, picked.item));
        QVERIFY(PageFixture::waitIdle(shown.get()));
        statesTwo = FailedState::editorsOf(shown.get(), besides);
        radiosTwo = FailedState::radiosOf(shown.get(), widget);
        filled = FailedState::filledByKey(one, statesTwo);
        alike = FailedState::alikeByKey(one, statesTwo);
        firstOnly = shownOne;
        for (const QString &value : values(Parts::pageShows(shown.get())))
            firstOnly.removeOne(value);
    }
    // What the page shows never read (a range's bounds, boxes unticked, edits
    // empty): no device's value where the failed page shows it as often.
    QStringList atRest;
    QMap<QString, QString> statesUnread;
    {
        OpenPage unread = begin(row, p6Pattern, Opening::Unread, true);
        QVERIFY(unread);
        atRest = values(Parts::pageShows(unread.get()));
        const QSet<QWidget *> besides = Parts::selectorsOn(unread.get(), row);
        // Silent or short, the page as never read: a page refreshed under
        // the same short replies would show what they wrongly leave.
        statesUnread = FailedState::unreadStates(*device, unread.get(), besides);
        radiosUnread = FailedState::radiosOf(unread.get(), selectorIn(unread.get(), picked));
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
    QVERIFY(shown);
    QWidget *widget = selectorIn(shown.get(), picked);
    QVERIFY(widget);
    QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
    device->clear();
    device->forgetHeard();
    if (silent)
        device->silenceFromNow();
    else
        device->spoilEveryRead(Spoil::BelowNeeded);
    const bool took = pickItem(widget, picked.item);
    PageFixture::waitIdle(shown.get());
    device->dropHeld();
    device->release();
    device->spoilEveryRead(Spoil::None);
    QVERIFY2(took, qPrintable(QStringLiteral("%1 took no pick over a failing read").arg(picked.name)));
    if (selectedItem(widget) != picked.item) {
        notCompared(page, step, QStringLiteral("the page took the pick back: the first device stands, read well"));
        return;
    }
    QStringList faults;
    // The pick reads the device picked, and its failed read says so.
    const QStringList saidByPick = PageFixture::messages(said);
    if (device->requestsFor(3) == 0)
        faults << QStringLiteral("the pick sent the device picked no request");
    else if (saidByPick.contains(QStringLiteral("Success!")))
        faults << QStringLiteral("the failed read said \"Success!\"");
    else if (saidByPick.isEmpty() && cutReachedANeededRead(row, device->failedReads(), silent))
        faults << QStringLiteral("the failed read said nothing");
    const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
    int judged = 0;
    int cells = 0;
    const QStringList kept = FailedState::notEmptied(shown.get(), filled, besides, &judged, &cells);
    if (!kept.isEmpty())
        faults << QStringLiteral("editors the device's records fill still hold a value and take input: %1")
                      .arg(kept.join(QStringLiteral(", ")));
    // A radio left ticked with the first device's mode shows it, taking
    // input or not; and no editor the records fill takes input.
    int radiosJudged = 0;
    const QStringList radios =
        FailedState::radiosLeftTicked(shown.get(), widget, radiosOne, radiosTwo, radiosUnread, &radiosJudged);
    if (!radios.isEmpty())
        faults << QStringLiteral("radios still ticked as under a device read, never read clear: %1")
                      .arg(radios.join(QStringLiteral(", ")));
    const QStringList live = FailedState::takingInput(shown.get(), filled, besides);
    if (!live.isEmpty())
        faults << QStringLiteral("editors the device's records fill take input over the failed read: %1")
                      .arg(live.join(QStringLiteral(", ")));
    // Replies cut short fail the row's reads only: the frame's own (the MAC)
    // come whole from the device picked, alike for every device here, so
    // of a short cut only the editors of the row's groups are judged.
    QStringList alikeJudgedHere = alike;
    if (!silent) {
        QStringList rowGroups;
        for (const Read &one : row.reads + row.pickReads)
            rowGroups << one.group;
        alikeJudgedHere.clear();
        for (const QString &place : qAsConst(alike)) {
            QWidget *editor = FailedState::editorAt(shown.get(), place);
            if (editor && rowGroups.contains(groupOf(editor)))
                alikeJudgedHere << place;
        }
    }
    int alikeJudged = 0;
    const QStringList shownAlike =
        FailedState::notAsUnread(shown.get(), alikeJudgedHere, statesUnread, besides, &alikeJudged);
    if (!shownAlike.isEmpty())
        faults << QStringLiteral("editors alike under both devices hold what the page never read does not and take "
                                 "input: %1")
                      .arg(shownAlike.join(QStringLiteral(", ")));
    steps[page][QStringLiteral("failed-cells")] += cells;
    steps[page][QStringLiteral("failed-alike")] += alikeJudged;
    QStringList left;
    QStringList now = values(Parts::pageShows(shown.get()));
    for (const QString &one : qAsConst(atRest))
        now.removeOne(one);
    for (const QString &one : qAsConst(firstOnly)) {
        // A value the page's own clear puts there, held out by its text alone.
        if (now.removeOne(one) && checks(page, QStringLiteral("P6 device read failed, shown by its clear"), one))
            left << one;
    }
    if (!left.isEmpty())
        faults << QStringLiteral("the page still shows the first device's %1").arg(left.join(QStringLiteral(", ")));
    // Every Save and writing button pressed: none sends, to either device.
    int pressed = 0;
    for (const Save &one : row.saves) {
        if (one.command)
            continue;
        Save plain = one;
        plain.before = nullptr;
        QStringList saidBySave;
        const QStringList sent = asText(press(shown.get(), plain, &saidBySave));
        ++pressed;
        if (!sent.isEmpty() || saidBySave.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("%1 Save sent [%2], said %3")
                          .arg(one.group, sent.join(QStringLiteral(", ")), saidBySave.join(QStringLiteral(" | ")));
    }
    for (const Button &one : row.buttons) {
        QPushButton *button = buttonsLike(shown.get(), one.group, one.text).value(one.index);
        if (!button || !button->isVisible())
            continue;
        if (one.before)
            one.before(shown.get());
        PageFixture::waitIdle(shown.get());
        QTimer poll;
        answerModals(poll, one.answer);
        device->clear();
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        if (button->isEnabled())
            button->click();
        PageFixture::waitIdle(shown.get());
        poll.stop();
        ++pressed;
        const QStringList sent = asText(device->writes());
        if (!sent.isEmpty())
            faults << QStringLiteral("%1/%2 sent [%3], said %4")
                          .arg(one.group, one.text, sent.join(QStringLiteral(", ")),
                               PageFixture::messages(spy).join(QStringLiteral(" | ")));
    }
    // The device whose read failed, picked again from the same item once it
    // answers: it is read, and the page then shows what the pick at rest
    // showed.
    {
        device->clear();
        const int before = device->requestsFor(3);
        auto *combo = qobject_cast<QComboBox *>(widget);
        const bool again = combo && pickInPopup(combo, picked.item);
        PageFixture::waitIdle(shown.get());
        if (!again) {
            notCompared(page, step, QStringLiteral("picked again: the same item cannot be picked once more"));
        } else {
            if (device->requestsFor(3) == before)
                faults << QStringLiteral("the device whose read failed, picked again, was sent nothing");
            QStringList otherwise;
            const QMap<QString, QString> now = FailedState::editorsOf(shown.get(), besides);
            for (const QString &place : qAsConst(filled)) {
                if (now.contains(place) && now.value(place) != statesTwo.value(place))
                    otherwise << QStringLiteral("%1 (read well: %2)").arg(now.value(place), statesTwo.value(place));
            }
            if (!otherwise.isEmpty())
                faults << QStringLiteral("the device whose read failed, picked again, shows otherwise than picked "
                                         "at rest: %1")
                              .arg(otherwise.join(QStringLiteral(", ")));
            steps[page][QStringLiteral("failed-picked-again")] += 1;
        }
    }
    QVERIFY2(faults.isEmpty() || !checks(page, QStringLiteral("P6 device read failed"), picked.name),
             qPrintable(QStringLiteral("%1 picked over a failing read (%2): %3")
                            .arg(picked.name, silent ? QStringLiteral("silent") : QStringLiteral("short"),
                                 faults.join(QStringLiteral("; ")))));
    // Where no editor tells the two devices apart, why is said: the editors
    // alike under both were judged against the page never read, or the page
    // shows a device in no editor and is judged by what it shows alone.
    if (judged == 0)
        notCompared(page, step,
                    alikeJudged + radiosJudged > 0
                        ? QStringLiteral("no editor holds another value under the two devices: those alike under "
                                         "both judged against the page never read")
                    : pressed > 0 ? QStringLiteral("no editor holds a device's value: its Saves and what it shows "
                                                   "outside editors were judged")
                    : atRest.isEmpty() && firstOnly.isEmpty()
                        ? QStringLiteral("it shows a device's values in labels alone and has no Save: only what it "
                                         "said and its labels were judged")
                        : QStringLiteral("no editor holds a device's value and it has no Save: only what it shows "
                                         "outside editors was judged"));
    steps[page][QStringLiteral("device-read-failed")] += judged + alikeJudged + radiosJudged + pressed;
    pendingRecords = 1;
}

} // namespace Conformance
