// P2 short or over-counted replies: a failed read shows nothing of its
// reply and lets no Save of it send.
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"
#include "conformancep6parts.h"
#include "tabsets.h"
#include "tabupdates.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "referencetables.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QSet>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

namespace {

// Cut to nothing first: what the group then shows is what every other
// failure of the read must show.
const QVector<Spoil> shortSpoils{Spoil::CutToNothing, Spoil::CutByOne, Spoil::CutByHalf, Spoil::CountPlusOne,
                                 Spoil::BelowShortest, Spoil::CountMinusOne};

// The first record of the list read belongs to: the earliest read of its
// operation under another key among the reads of its group right before it
// (a list read one record at a time, its records perhaps each read in
// several parts); -1: read begins none.
int firstRecordOfList(const Row &row, int read)
{
    // (Only where it fills a table: records of one operation beside each
    // other also carry separate settings, judged by the other steps.)
    const Read &record = row.reads.at(read);
    if (record.polled || record.bySave)
        return -1;
    int first = -1;
    for (int i = read - 1; i >= 0; --i) {
        const Read &before = row.reads.at(i);
        if (before.group != record.group || before.button != record.button || before.bySave)
            break;
        if (before.operation == record.operation && before.key != record.key)
            first = i;
    }
    return first;
}

// The rows and cells of every table of group.
QStringList tablesIn(QWidget *group)
{
    QStringList out;
    if (!group)
        return out;
    for (QTableWidget *table : group->findChildren<QTableWidget *>())
        showWidget(table, out);
    return out;
}

} // namespace

void Runner::shortReplies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("spoil");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            const Read &read = row.reads.at(i);
            for (Spoil spoil : row.spoils(i) ? shortSpoils : QVector<Spoil>()) {
                if (spoil == Spoil::CountPlusOne && read.countOffset < 0)
                    continue;
                if (spoil == Spoil::CountMinusOne && (read.countOffset < 0 || !read.countedBefore))
                    continue;
                // A read that may come short is also cut right below its
                // shortest, where the other cuts leave it whole enough.
                if (spoil == Spoil::BelowShortest
                    && (read.shortest <= 1 || read.shortest - 1 == read.length / 2 || read.shortest > read.length))
                    continue;
                const int left = spoil == Spoil::CutByOne ? read.length - 1
                                 : spoil == Spoil::CutByHalf ? read.length / 2
                                 : spoil == Spoil::CutToNothing ? 0
                                 : spoil == Spoil::BelowShortest ? read.shortest - 1
                                                               : read.length;
                if (spoil != Spoil::CountPlusOne && spoil != Spoil::CountMinusOne && read.shortest >= 0
                    && left >= read.shortest
                    && (read.wholeFailed.isEmpty() || left >= read.length))
                    continue;
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(read)),
                              qPrintable(spoilName(spoil)))
                    << row.pageClass << i << int(spoil);
            }
            // A read that may come empty, which no cut fails: no reply of its
            // own, and one byte of garbage in place of its status.
            if (!row.spoils(i) || read.shortest != 0 || read.bySave)
                continue;
            // (No reply of its own is waited out: the row's first such read
            // only, as the waits would add much time; and the last record of
            // a list read one record at a time, whose failure leaves none of
            // the records read before it.)
            bool first = true;
            for (int j = 0; j < i; ++j)
                first = first && !(row.spoils(j) && row.reads.at(j).shortest == 0 && !row.reads.at(j).bySave);
            const bool lastOfList = firstRecordOfList(row, i) >= 0
                                    && (i + 1 == row.reads.size() || firstRecordOfList(row, i + 1) < 0);
            first = first || lastOfList;
            for (Spoil spoil : {Spoil::OnlyForeign, Spoil::Garbage}) {
                if ((spoil == Spoil::Garbage && read.lead.isEmpty()) || (spoil == Spoil::OnlyForeign && !first))
                    continue;
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(read)),
                              qPrintable(spoilName(spoil)))
                    << row.pageClass << i << int(spoil);
            }
        }
    }
}

void Runner::shortReplies()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    QFETCH(int, spoil);
    const Row &row = rowNamed(page);
    const Read &spoiled = row.reads.at(read);
    // A read that may come empty failed by no reply or garbage: held out
    // where the page's keys are fixed rather than read (heldout.cpp).
    if ((Spoil(spoil) == Spoil::OnlyForeign || Spoil(spoil) == Spoil::Garbage)
        && !checks(page, QStringLiteral("P2 may come empty"), readName(spoiled)))
        return;
    pendingClass = page;
    pending = QStringLiteral("P2");
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    if (spoiled.bySave) {
        // The Save reads first: its read fails with its message and it writes nothing.
        const Save *saving = saveMirroring(row, read);
        QVERIFY2(saving && saving->edit, qPrintable(spoiled.group));
        QVERIFY(readAll(shown.get(), row));
        device->spoil(read, Spoil(spoil));
        saving->edit(groupIn(shown.get(), saving->group), false);
        QStringList result;
        const QStringList sent = asText(press(shown.get(), *saving, &result));
        QVERIFY2(saysFailed(spoiled, result), qPrintable(QStringLiteral("said: ") + result.join(" | ")));
        QVERIFY2(sent.isEmpty(), qPrintable(saving->group + QStringLiteral(" sent ") + sent.join(", ")));
        pendingRecords = 1;
        return;
    }
    QWidget *box = groupIn(shown.get(), spoiled.group);
    QVERIFY2(box, qPrintable(spoiled.group));
    // What the group shows once emptied, before any read of the page (a read
    // ahead of the frame's fails too).
    if (spoiled.early)
        device->spoil(read, Spoil::CutToNothing);
    device->stopAtFrame(true, read);
    // Twice, so that the page is emptied knowing what the spoiled read's
    // refresh knows (the firmware its frame read, which may set the limits
    // of what it shows).
    for (int refresh = 0; refresh < 2; ++refresh) {
        shown->refresh();
        QVERIFY(PageFixture::waitIdle(shown.get()));
    }
    const QStringList unread = shownIn(box);
    const QStringList unreadOutside = paintedOutsideGroups(shown.get());
    device->stopAtFrame(false);
    // The first read of its group must leave it as never read.
    bool firstOfGroup = true;
    for (int i = 0; i < read; ++i)
        firstOfGroup = firstOfGroup && row.reads.at(i).group != spoiled.group;
    // A record of a list read one record at a time (the reads right before
    // it in its group ask the same operation) into a table: cut there, the
    // group's tables must show what they show when the list's first record
    // comes empty, none of the rows read before it kept.
    const int listFirst = tablesIn(box).isEmpty() ? -1 : firstRecordOfList(row, read);
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    const auto failAt = [&](int index, Spoil how) {
        if (spoiled.button.isEmpty()) {
            device->spoil(index, how);
            shown->refresh();
            return PageFixture::waitIdle(shown.get());
        }
        if (!readAll(shown.get(), row))
            return false;
        spy.clear();
        device->spoil(index, how);
        return clickRead(shown.get(), row.reads.at(index));
    };
    const QPair<QString, int> listFailure(page, listFirst);
    if (listFirst >= 0 && !listUnshown.contains(listFailure)) {
        // (A record that may come empty fails by no reply of its own.)
        QVERIFY(failAt(listFirst, cutFailing(row.reads.at(listFirst))));
        listUnshown.insert(listFailure, tablesIn(box));
        spy.clear();
    }
    // The failure judged; when: said ahead of each verdict (a failure after
    // a good read). whole: the cut left the list standing, its reader failed.
    bool whole = false;
    // asked: judged only where the spoiled read was asked.
    bool unasked = false;
    const auto judgeFailure = [&](const QString &when, bool asked = false) {
        QVERIFY(failAt(read, Spoil(spoil)));
        if (asked && device->spoiledAnswers() == 0) {
            unasked = true;
            return;
        }
        // A dialog its page opens that the page's failed read opened no more
        // leaves the user no window: nothing of it is shown.
        const bool openedNothing = asked && shown->property("conformanceOpener").isValid() && !shown->isEnabled();
        // Cut no shorter than the list takes: the reader of the whole fails, the
        // list stands.
        const int left = Spoil(spoil) == Spoil::CutByOne ? spoiled.length - 1
                         : Spoil(spoil) == Spoil::CutByHalf ? spoiled.length / 2
                                                            : -1;
        const bool wholeOnly = !spoiled.wholeFailed.isEmpty() && spoiled.shortest >= 0 && left >= spoiled.shortest;
        const QStringList said = PageFixture::messages(spy);
        if (wholeOnly) {
            QVERIFY2(said.contains(spoiled.wholeFailed),
                     qPrintable(when + QStringLiteral("the reply cut short is not said as a failed read; said: ")
                                + said.join(" | ")));
            whole = true;
            return;
        }
        // No reply of its own at all is said as the wait that ran out.
        const bool waitedOut = Spoil(spoil) == Spoil::OnlyForeign
                               && std::any_of(said.cbegin(), said.cend(), [](const QString &one) {
                                      return one.endsWith(QLatin1String("(Time Out)!"));
                                  });
        QVERIFY2(saysFailed(spoiled, said) || waitedOut,
                 qPrintable(when + QStringLiteral("the reply cut short is not said as a failed read; said: ") + said.join(" | ")));
        if ((firstOfGroup || spoiled.listPage) && !openedNothing)
            QVERIFY2(shownIn(box) == unread,
                     qPrintable(when + QStringLiteral("the group shows [%1], never read it shows [%2]")
                                           .arg(shownIn(box).join(QStringLiteral(" | ")), unread.join(QStringLiteral(" | ")))));
        if (spoiled.paintedOutside && !openedNothing)
            QCOMPARE(paintedOutsideGroups(shown.get()), unreadOutside);
        if (listFirst >= 0 && !openedNothing) {
            const QStringList cut = tablesIn(box);
            QVERIFY2(cut == listUnshown.value(listFailure),
                     qPrintable(QStringLiteral("a list cut at its record %1 shows: %2; with its first record empty: %3")
                                    .arg(read - listFirst + 1)
                                    .arg(cut.join(QLatin1String(" | ")), listUnshown.value(listFailure).join(" | "))));
        }
        // However the read fails, the group shows what it shows when the reply
        // brings nothing: nothing of the spoiled reply.
        const QPair<QString, int> failure(page, read);
        // (A read that may come empty: its first failure shows it.)
        // (After a good read: as the first failure showed it.)
        const bool recorded = !asked && (Spoil(spoil) == Spoil::CutToNothing
                                         || (spoiled.shortest == 0 && !nothingShown.contains(failure)));
        if (recorded)
            nothingShown.insert(failure, shownIn(box));
        else if (nothingShown.contains(failure) && !openedNothing)
            QVERIFY2(shownIn(box) == nothingShown.value(failure),
                     qPrintable(when + QStringLiteral("the group shows [%1], with the reply empty it shows [%2]")
                                           .arg(shownIn(box).join(QStringLiteral(" | ")),
                                                nothingShown.value(failure).join(QStringLiteral(" | ")))));
        // Job 1 stops at the failure: what was read before still saves as read.
        int count = 0;
        for (const Save &save : row.saves) {
            bool mirrorsSpoiled = false;
            bool allBefore = true;
            for (const Write &write : save.writes) {
                mirrorsSpoiled = mirrorsSpoiled || write.mirrors == read;
                allBefore = allBefore && write.mirrors >= 0 && write.mirrors < read
                            && row.reads.at(write.mirrors).button.isEmpty() == spoiled.button.isEmpty();
            }
            if (mirrorsSpoiled) {
                // Edited first, so that a Save of changed records has one to send.
                QWidget *saveBox = groupIn(shown.get(), save.group);
                Edited state;
                if (saveBox)
                    markTicked(saveBox);
                const bool ownEdit = saveBox && save.editsAfterFailure && save.edit;
                if (ownEdit)
                    save.edit(saveBox, false);
                // A selector is no field of the record: a pick there reads
                // another key, and the Save after it is another case.
                const bool edited =
                    saveBox && !ownEdit && editFirst(saveBox, state, 0, nullptr, Parts::selectorsOn(shown.get(), row));
                QStringList result;
                const QList<HarnessDevice::Sent> wrote = press(shown.get(), save, &result);
                if (edited)
                    editBack(state);
                // A Save missing from a group that is there sends nothing either:
                // the row names a button the page lacks. (A group named by what
                // it shows is not there after a failed read.)
                QVERIFY2(!groupIn(shown.get(), save.group) || !result.value(0).startsWith(QLatin1String("no button ")),
                         qPrintable(result.value(0)));
                // A Save of changed records may send those of the reads that
                // came whole; never the record whose read failed.
                QList<HarnessDevice::Sent> refused = wrote;
                if (save.onlyChanged || save.savesItemsRead) {
                    refused.clear();
                    for (const HarnessDevice::Sent &one : wrote) {
                        bool other = false;
                        for (const Write &write : save.writes)
                            other = other || (write.operation == one.operation && !write.key.isEmpty()
                                              && one.content.startsWith(write.key) && write.mirrors != read
                                              && write.mirrors >= 0);
                        if (!other)
                            refused << one;
                    }
                }
                const QStringList sent = asText(refused);
                QVERIFY2(sent.isEmpty(), qPrintable(save.group + QStringLiteral(" sent ") + sent.join(", ")));
                QVERIFY2(save.savesItemsRead || wrote.size() > refused.size() || !result.contains(QStringLiteral("Success!")),
                         qPrintable(save.group));
                ++count;
            } else if (allBefore && !save.command && !spoiled.goesOn && spoiled.guardsSaves) {
                // The list the Save is guarded by was not read: it sends nothing.
                QVERIFY2(asText(press(shown.get(), save)).isEmpty(), qPrintable(save.group));
            } else if (allBefore && !save.command && !spoiled.goesOn) {
                const QStringList sent = asText(press(shown.get(), save));
                QCOMPARE(sent, save.onlyChanged ? QStringList() : expected(save));
            }
        }
    };
    judgeFailure(QString());
    if (QTest::currentTestFailed())
        return;
    if (whole) {
        pendingRecords = 1;
        return;
    }
    // A window's read failing after a good one is judged as its first
    // failure: read well, then the same read fails again (a read of a button
    // was already read well first). Once per read, by its own cut.
    const QString made = QString::fromLatin1(shown->metaObject()->className());
    const bool window = !P6::inWindowOfPages(row) && !TabSets::pageClasses().contains(made)
                        && !TabUpdates::pageClasses().contains(made);
    // (A polled live view keeps what it showed over a dropped reply.)
    if (window && spoiled.button.isEmpty() && !spoiled.polled && Spoil(spoil) == cutFailing(spoiled)) {
        device->spoil(-1, Spoil::None);
        QVERIFY(readAll(shown.get(), row));
        spy.clear();
        // (A window that keeps its record and never asks it again fails no read.)
        judgeFailure(QStringLiteral("read again after a good read: "), true);
        if (QTest::currentTestFailed())
            return;
        if (unasked)
            notCompared(page, QStringLiteral("P2 read again after a good read"),
                        QStringLiteral("%1 read again never asked").arg(readName(spoiled)));
    }
    pendingRecords = 1;
}

} // namespace Conformance
