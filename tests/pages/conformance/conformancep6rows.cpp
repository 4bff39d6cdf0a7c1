// P6 project rows: a Save leaves the project rows it does not change as they
// are, ids and every column; a read removes and overwrites none.
#include "conformancep6parts.h"

#include "conformancerunner.h"

#include "heldout.h"
#include "projectwrites.h"
#include "runnerparts.h"
#include "twoofone.h"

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

#include <algorithm>
#include <map>

namespace Conformance {

using namespace P6;

void Runner::projectRows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("pattern");
    for (const Row &row : qAsConst(suite.rows)) {
        if (row.projectTables.isEmpty())
            continue;
        for (int i = 0; i < row.saves.size(); ++i) {
            // Zeros: the first mode or option, the one most pages start in.
            for (const Pattern pattern : {Pattern::Zeros, p6Pattern}) {
                if (!row.saves.at(i).command)
                    QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(row.saves.at(i).group),
                                  qPrintable(patternName(pattern)))
                        << row.pageClass << i << int(pattern);
            }
        }
        // A page that only reads (its read keeps the rows): its read alone.
        for (const Pattern pattern : {Pattern::Zeros, p6Pattern}) {
            if (firstRecordSave(row) < 0)
                QTest::addRow("%s read %s", qPrintable(row.pageClass), qPrintable(patternName(pattern)))
                    << row.pageClass << -1 << int(pattern);
        }
    }
}

bool Runner::seededForRead(const Row &row, MyDialog *page, const QStringList &tables)
{
    // The device holds the things the rows are for (a contact enabled).
    device->setBytes(row.projectBytes);
    if (row.projectSetUp) {
        if (!readAll(page, row))
            return false;
        row.projectSetUp(page);
        if (!PageFixture::waitIdle(page))
            return false;
    }
    if (row.seedProject)
        row.seedProject();
    return seedUnshown(tables);
}

void Runner::projectRows()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(int, pattern);
    const Row &row = rowNamed(page);
    // No Save: the read's case, its rows judged as read.
    const Save pressed = save >= 0 ? row.saves.at(save) : Conformance::save(QStringLiteral("read"), {});
    pendingClass = page;
    pending = QStringLiteral("P6");
    const ProjectTablesKept restored;
    for (const QString &table : row.projectTables)
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    OpenPage shown = begin(row, Pattern(pattern), Opening::Unread);
    // The rows the app editor keeps beside the page's, then the page's read.
    QVERIFY(seededForRead(row, shown.get(), row.projectTables));
    UnshownRows unshown(row.projectTables);
    // Taken before the read: a read that rewrites a row is seen.
    const auto seeded = projectRowsIn(row.projectTables);
    QVERIFY(readAll(shown.get(), row));
    if (pressed.before) {
        pressed.before(shown.get());
        PageFixture::waitIdle(shown.get());
    }
    Save untouched = pressed;
    untouched.before = nullptr;
    const auto asRead = projectRowsIn(row.projectTables);
    const QStringList ownAsRead = rowsToCopy(row.projectTables);
    const bool checked = checks(page, QStringLiteral("P6 project rows"), pressed.group);
    if (row.seedProject) {
        const QStringList byRead = readBeyondDevice(page, Pattern(pattern), row.projectTables, seeded, asRead);
        QVERIFY2(byRead.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, read: project rows %2")
                                .arg(pressed.group, byRead.join(QStringLiteral("; ")))));
    }
    const auto unshownKept = [&](const QString &after) { return unshown.changedBy(pressed.group, after); };
    {
        const QString lost = unshownKept(QStringLiteral("read"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
    }
    int rows = 0;
    for (const auto &table : asRead)
        rows += table.size();
    if (rows == 0) {
        held[page].insert(QStringLiteral("P6 project rows of ") + pressed.group,
                          QStringLiteral("no project row stands once the page has read"));
        return;
    }
    // A page that only reads compares its rows as read; a Save's case only
    // once an edit of it reached a row.
    bool reached = save < 0;
    if (save >= 0) {
        QStringList said;
        press(shown.get(), untouched, &said);
        const auto afterSave = projectRowsIn(row.projectTables);
        const QStringList changed = tablesChanged(row.projectTables, asRead, afterSave);
        QVERIFY2(changed.isEmpty() || !checked,
                 qPrintable(QStringLiteral("%1, saved untouched: project rows %2; said %3")
                                .arg(pressed.group, changed.join(QStringLiteral("; ")), said.join(" | "))));
        {
            const QString lost = unshownKept(QStringLiteral("saved untouched"));
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        }
        // One edit: at most its own row of each table changes, in place. The
        // Save's own edit (else the group's first field) first, then a room
        // picked, one picked in the table's first row, a text typed, until
        // one reaches a row.
        QWidget *box = Parts::groupNamed(shown.get(), pressed.group);
        QVERIFY(box);
        auto standing = afterSave;
        bool edited = false;
        int reachedBy = -1;
        QStringList editedRows;
        bool roomPickTried = false;
        for (const int attempt : {pressed.edit ? 2 : 4, 0, 1, 3}) {
            const QStringList choices = choicesOn(shown.get());
            const QStringList groupChoices = choicesOn(shown.get(), true);
            OneEdit made;
            if (!editOwnedBy(box, pressed, attempt, &made.roomPicked))
                continue;
            edited = true;
            made.madeOver(shown.get(), choices, groupChoices);
            press(shown.get(), untouched, &said);
            const auto afterEdit = projectRowsIn(row.projectTables);
            for (const QString &table : row.projectTables) {
                const QStringList one = rowsChanged(standing.value(table), afterEdit.value(table));
                QVERIFY2(one.size() <= 1 || !checked,
                         qPrintable(QStringLiteral("%1, one edit: %2 rows of %3 changed: %4")
                                        .arg(pressed.group).arg(one.size()).arg(table, one.join(QStringLiteral("; ")))));
            }
            const QStringList byEdit = beyondOneEdit(row.projectTables, standing, afterEdit, made, &reached);
            QVERIFY2(byEdit.isEmpty() || !checked,
                     qPrintable(QStringLiteral("%1, one edit: project rows %2; said %3")
                                    .arg(pressed.group, byEdit.join(QStringLiteral("; ")), said.join(" | "))));
            {
                const QString lost = unshownKept(QStringLiteral("one edit"));
                QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
            }
            if (reached && reachedBy < 0) {
                reachedBy = attempt;
                editedRows = tablesChanged(row.projectTables, standing, afterEdit);
            }
            standing = afterEdit;
            // Where another edit reached a row first, a room is still picked:
            // a pick may build a thing's rows beside the ones standing.
            if (reached && (made.roomPicked || roomPickTried))
                break;
            roomPickTried = roomPickTried || attempt == 0 || attempt == 1;
        }
        if (!edited)
            notCompared(page, QStringLiteral("P6 project rows of ") + pressed.group,
                        QStringLiteral("no field of the group takes an edit"));
        else if (!reached)
            notCompared(page, QStringLiteral("P6 project rows of ") + pressed.group,
                        keepsNoProjectRow(page, pressed.group).isEmpty()
                            ? QStringLiteral("no edit of the group changed a row over ") + patternName(Pattern(pattern))
                            : keepsNoProjectRow(page, pressed.group));
        // Then each of the page's rows under a second id, the edits made
        // again: on every page whose Save an edit made reach a row.
        if (reachedBy >= 0) {
            twoRowsOfOneThing(shown.get(), box, pressed, row.projectTables, checked, unshown, page, ownAsRead,
                              reachedBy, editedRows, asRead);
            if (QTest::currentTestFailed())
                return;
            standing = projectRowsIn(row.projectTables);
        }
        const auto afterEdit = standing;
        // Then the room of a thing sharing part of its key with another: its
        // own rows move, one of each table at most; the other's stay.
        if (pressed.sharedKeyRoom) {
            auto standing = afterEdit;
            bool picked = false;
            int moved = 0;
            int takenOver = 0;
            const QString fault = sharedKeyRoomMoved(box, pressed, row.projectTables, &standing, [&] {
                QStringList saidNow;
                press(shown.get(), untouched, &saidNow);
                return saidNow.join(QStringLiteral(" | "));
            }, &picked, &moved, &takenOver);
            // The other device's rows in the room picked, named as they go.
            steps[page][QStringLiteral("taken-over")] += takenOver;
            // Over zeros the kinds read disabled, their rooms not shown.
            if (!picked)
                notCompared(page, QStringLiteral("P6 project rows of ") + pressed.group,
                            QStringLiteral("no room of the thing sharing a key shows over ") + patternName(Pattern(pattern)));
            QVERIFY2(fault.isEmpty() || !checked,
                     qPrintable(pressed.group + QStringLiteral(", a shared key's room picked: ") + fault));
            const QString lost = unshownKept(QStringLiteral("a shared key's room picked"));
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
            steps[page][QStringLiteral("shared-key-rooms")] += moved;
        }
        // Then "N/A" picked for a thing shown in a room: its room rows may
        // go, no other thing's (its homepage tile, put beside them now as
        // the app editor makes it, is another).
        {
            QVERIFY(seedBesideTheDevicesRows(row.projectTables));
            unshown.restart();
            const auto standing = projectRowsIn(row.projectTables);
            if (pickNoRoom(box, pressed)) {
                // The pick is one thing's choice, whichever widget holds it.
                OneEdit made;
                made.roomPicked = true;
                made.mayRemove = true;
                QStringList saidNow;
                press(shown.get(), untouched, &saidNow);
                // Another place of the thing (its homepage tile) is no second row of it.
                const QString besideNamed = besideRowsTakenForOne(saidNow.join(QStringLiteral(" | ")));
                QVERIFY2(besideNamed.isEmpty() || !checked,
                         qPrintable(QStringLiteral("%1, N/A picked: refused over another thing's rows beside its own: %2")
                                        .arg(pressed.group, besideNamed)));
                bool gone = false;
                const QStringList byEdit =
                    beyondOneEdit(row.projectTables, standing, projectRowsIn(row.projectTables), made, &gone);
                QVERIFY2(byEdit.isEmpty() || !checked,
                         qPrintable(QStringLiteral("%1, N/A picked: project rows %2; said %3")
                                        .arg(pressed.group, byEdit.join(QStringLiteral("; ")),
                                             saidNow.join(QStringLiteral(" | ")))));
                const QString lost = unshownKept(QStringLiteral("N/A picked"));
                QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
                steps[page][QStringLiteral("no-room")] += gone && savedWell(untouched, saidNow) ? 1 : 0;
            }
        }
    }
    // A page that only reads, read again over a copy of each row of its
    // things: it cannot tell which row is the thing's, so it leaves both.
    if (save < 0) {
        const QString step = QStringLiteral("P6 two rows of one thing of read");
        QStringList pairs;
        QVERIFY(seedSecondRows(row.projectTables, &pairs));
        QVERIFY(seedTwoOfOne(row.twoOfOne, &pairs));
        if (pairs.isEmpty()) {
            notCompared(page, step, QStringLiteral("no row of the page's things stands to copy"));
        } else {
            unshown.restart();
            const QString byRead = readOverCopies(shown.get(), row, row.projectTables, QStringLiteral("read"), pairs);
            QVERIFY2(byRead.isEmpty() || !checked, qPrintable(byRead));
            const QString lost = unshown.changedBy(QStringLiteral("read"), QStringLiteral("two rows of one thing"));
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
            steps[page][QStringLiteral("two-rows-read")] += 1;
            QVERIFY(removeSecondRows(row.projectTables));
            unshown.restart();
        }
        notCompared(page, step,
                    QStringLiteral("the page only reads: no Save to make beside copies of another thing's rows"));
    }
    // The device then holds a code the page cannot name, or a named one that
    // makes its thing something else (once a page, over the odd pattern):
    // its read leaves every row that stands, and so does
    // every Save made after it with one edit (the Save's own choice made
    // first: a mode picked to a named one; a field or comment typed).
    const QVector<UnnamedCode> codes =
        Pattern(pattern) == p6Pattern && save == firstRecordSave(row) ? unnamedCodes(page) : QVector<UnnamedCode>();
    for (const UnnamedCode &code : codes) {
        int read = 0;
        while (read < row.reads.size()
               && (row.reads.at(read).operation != code.operation || !row.reads.at(read).key.startsWith(code.key)))
            ++read;
        QVERIFY2(read < row.reads.size(), "the unnamed code's read is none of the row's");
        const QString at = QStringLiteral("code %1 at %2/%3")
                               .arg(code.code)
                               .arg(code.operation, 4, 16, QLatin1Char('0'))
                               .arg(code.offset);
        device->setByte(read, code.offset, code.code);
        const auto standing = projectRowsIn(row.projectTables);
        QVERIFY(readAll(shown.get(), row));
        const QStringList byRead =
            readBeyondDevice(page, Pattern(pattern), row.projectTables, standing, projectRowsIn(row.projectTables));
        QVERIFY2(byRead.isEmpty() || !checked,
                 qPrintable(QStringLiteral("read of %1: project rows %2").arg(at, byRead.join(QStringLiteral("; ")))));
        {
            const QString lost = unshownKept(QStringLiteral("read of ") + at);
            QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        }
        steps[page][QStringLiteral("unnamed-codes")] += 1;
        // Each Save with its own edit, then the pick of a named code saved.
        // (0: the Save's own edit; 1: the named code picked; 2: a comment
        // typed, the code left as read.)
        QVector<QPair<Save, int>> probes;
        for (const Save &one : row.saves) {
            if (!one.command)
                probes << qMakePair(one, 0);
            if (!one.command && code.pick && one.group == code.pickSaved)
                probes << qMakePair(one, 1);
            if (!one.command && code.typed && one.group == code.pickSaved)
                probes << qMakePair(one, 2);
        }
        for (const auto &probing : qAsConst(probes)) {
            const Save &probe = probing.first;
            const bool picking = probing.second == 1;
            const QString gesture = picking                  ? QStringLiteral("a named code picked")
                                    : probing.second == 2 ? QStringLiteral("a comment typed")
                                                          : QStringLiteral("one edit");
            // The rows as seeded and the code back on the device (a Save
            // before may have written others), read again.
            if (row.seedProject) {
                for (const QString &table : row.projectTables)
                    QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
                row.seedProject();
                QVERIFY(seedUnshown(row.projectTables));
                unshown.restart();
            }
            device->setByte(read, code.offset, code.code);
            QVERIFY(readAll(shown.get(), row));
            const auto before = projectRowsIn(row.projectTables);
            // Where the things are what the project holds, their rooms show.
            if (!code.roomsAsHeld.isEmpty()) {
                const QStringList missing = roomsNotShown(shown.get(), {code.roomsAsHeld});
                QVERIFY2(missing.isEmpty() || !checked,
                         qPrintable(QStringLiteral("read of %1: the page shows not the rooms the project holds its "
                                                   "things in: %2")
                                        .arg(at, missing.join(QStringLiteral(", ")))));
            }
            if (probe.before) {
                probe.before(shown.get());
                PageFixture::waitIdle(shown.get());
            }
            const QStringList choicesBefore = choicesOn(shown.get());
            const QStringList groupChoicesBefore = choicesOn(shown.get(), true);
            QWidget *group = Parts::groupNamed(shown.get(), probe.group);
            if (!group)
                continue;
            if (picking) {
                code.pick(shown.get());
                QApplication::processEvents();
            } else if (probing.second == 2) {
                code.typed(shown.get());
                QApplication::processEvents();
            } else if (probe.edit) {
                probe.edit(group, false);
            } else {
                Parts::editSomething(group);
            }
            Save plain = probe;
            plain.before = nullptr;
            QStringList probeSaid;
            press(shown.get(), plain, &probeSaid);
            const auto after = projectRowsIn(row.projectTables);
            // A row of a thing that stays keeps its id and the app editor's
            // columns. Over the named pick only what the pick makes into
            // something else may go (a light stays a light); an edit of the
            // Save's own may remove what it moved.
            OneEdit probed;
            if (!picking)
                probed.madeOver(shown.get(), choicesBefore, groupChoicesBefore);
            bool touched = false;
            QStringList staying = row.projectTables;
            QStringList turned;
            if (picking) {
                for (const QString &table : code.pickTurns) {
                    if (staying.removeAll(table) > 0)
                        turned << table;
                }
            }
            QStringList lost = beyondOneEdit(staying, before, after, probed, &touched);
            // What the pick makes a thing the project holds it as, it was:
            // its row stays as it stood, the page's own columns too.
            if (picking) {
                for (const QString &table : qAsConst(staying)) {
                    const QMap<qint64, QString> was = before.value(table);
                    const QMap<qint64, QString> now = after.value(table);
                    for (auto it = was.cbegin(); it != was.cend(); ++it) {
                        if (now.contains(it.key()) && now.value(it.key()) != it.value())
                            lost << QStringLiteral("%1 row the pick left what it was changed: %2 -> %3")
                                        .arg(table, it.value(), now.value(it.key()));
                    }
                }
            }
            if (!turned.isEmpty()) {
                OneEdit turning;
                turning.mayRemove = true;
                turning.manyThings = true;
                lost << beyondOneEdit(turned, before, after, turning, &touched);
            }
            QVERIFY2(lost.isEmpty() || !checked,
                     qPrintable(QStringLiteral("after the read of %1 (choices %2), %3 Save with %4: project "
                                               "rows %5; said %6")
                                    .arg(at, choicesOn(shown.get()) != choicesBefore ? QStringLiteral("moved")
                                                                                     : QStringLiteral("kept"),
                                         probe.group, gesture, lost.join(QStringLiteral("; ")),
                                         probeSaid.join(QStringLiteral(" | ")))));
            const QString unshownLost =
                unshownKept(QStringLiteral("after the read of %1, %2 Save with %3").arg(at, probe.group, gesture));
            QVERIFY2(unshownLost.isEmpty() || !checked, qPrintable(unshownLost));
            // Counted where the Save went through and reached a row.
            if (!savedWell(plain, probeSaid))
                notCompared(page, QStringLiteral("P6 unnamed code of ") + probe.group,
                            QStringLiteral("the Save with %1 failed: %2").arg(gesture, probeSaid.join(QStringLiteral(" | "))));
            else if (!touched)
                notCompared(page, QStringLiteral("P6 unnamed code of ") + probe.group,
                            keepsNoProjectRow(page, probe.group).isEmpty()
                                ? QStringLiteral("the Save with %1 changed no row").arg(gesture)
                                : keepsNoProjectRow(page, probe.group));
            else
                steps[page][QStringLiteral("unnamed-code-edits")] += 1;
        }
    }
    steps[page][QStringLiteral("project-rows")] += reached ? rows : 0;
    pendingRecords = rows;
}

QString Runner::readOverCopies(MyDialog *page, const Row &row, const QStringList &tables, const QString &group,
                               const QStringList &pairs)
{
    const auto doubled = projectRowsIn(tables);
    QStringList saidRead;
    if (!readAll(page, row, &saidRead))
        return QStringLiteral("%1, read over two rows of one thing (%2): the read did not end")
            .arg(group, pairs.join(QStringLiteral("; ")));
    const QStringList byRead = tablesChanged(tables, doubled, projectRowsIn(tables));
    if (byRead.isEmpty())
        return QString();
    return QStringLiteral("%1, read over two rows of one thing (%2): project rows %3; said %4")
        .arg(group, pairs.join(QStringLiteral("; ")), byRead.join(QStringLiteral("; ")),
             saidRead.join(QStringLiteral(" | ")));
}

void Runner::twoRowsOfOneThing(MyDialog *page, QWidget *box, const Save &pressed, const QStringList &tables,
                               bool checked, UnshownRows &unshown, const QString &pageClass,
                               const QStringList &ownAsRead, int reachedBy, const QStringList &edited,
                               const QMap<QString, QMap<qint64, QString>> &asRead)
{
    Save untouched = pressed;
    untouched.before = nullptr;
    const QString step = QStringLiteral("P6 two rows of one thing of ") + pressed.group;
    // The rows of the things the edit leaves alone copied, beside the
    // edited one: its Save goes through and changes neither row of each.
    // Where none stands, one is made beside the edited row.
    QStringList anotherSeeded;
    QStringList cannotSeed;
    if (rowsBesideEdited(tables, edited).isEmpty())
        QVERIFY(seedAnotherThing(tables, edited, &anotherSeeded, &cannotSeed));
    const QStringList beside = rowsBesideEdited(tables, edited);
    if (beside.isEmpty()) {
        notCompared(pageClass, step,
                    QStringLiteral("no other thing than the one the edit reached (%1) has a row in its tables, "
                                   "told apart by a number%2")
                        .arg(changedRowsOf(edited).join(QStringLiteral(", ")),
                             cannotSeed.isEmpty() ? QString() : QStringLiteral(", and none can be made: ")
                                                                    + cannotSeed.join(QStringLiteral("; "))));
        QVERIFY(removeSecondRows(tables));
    } else {
        QStringList besidePairs;
        QVERIFY(seedSecondRowsOf(beside, &besidePairs));
        unshown.restart();
        const auto doubled = projectRowsIn(tables);
        bool roomPicked = false;
        if (!editOwnedBy(box, pressed, reachedBy, &roomPicked)) {
            notCompared(pageClass, step, QStringLiteral("the edit that reached a row takes none again"));
        } else {
            QStringList saidNow;
            const QStringList sent = asText(press(page, untouched, &saidNow));
            const bool nothingNew = sent.isEmpty() && saidNow == QStringList{MyDialog::nothingToSave()};
            // Both rows of each thing beside, the copy and the one it copies.
            const auto now = projectRowsIn(tables);
            QStringList copied;
            for (const QString &pair : qAsConst(besidePairs)) {
                const QString table = pair.section(QLatin1Char(' '), 0, 0);
                for (const QString &id : pair.section(QStringLiteral(" rows "), 1).split(QStringLiteral(", "))) {
                    const QString was = doubled.value(table).value(id.toLongLong());
                    const QString is = now.value(table).value(id.toLongLong(), QStringLiteral("gone"));
                    if (is != was)
                        copied << QStringLiteral("%1 row %2: %3 -> %4").arg(table, id, was, is);
                }
            }
            // A Save the page refuses for a reason of its own (a name left
            // empty) names none of the rows beside.
            const QString words = saidNow.join(QStringLiteral(" | "));
            bool namesBeside = false;
            for (const QString &pair : qAsConst(besidePairs)) {
                for (const QString &id : pair.section(QStringLiteral(" rows "), 1).split(QStringLiteral(", ")))
                    namesBeside = namesBeside || words.contains(id);
            }
            const bool refusedOwn = sent.isEmpty() && !saidNow.contains(QStringLiteral("Success!")) && !namesBeside;
            QVERIFY2(((savedWell(untouched, saidNow) || nothingNew || refusedOwn) && copied.isEmpty()) || !checked,
                     qPrintable(QStringLiteral("%1, two rows of each thing beside the edited one (%2), edit %3 "
                                               "(it changed %7): sent %4; rows %5; said %6")
                                    .arg(pressed.group, besidePairs.join(QStringLiteral("; ")))
                                    .arg(reachedBy)
                                    .arg(sent.join(QLatin1Char(' ')), copied.join(QStringLiteral("; ")),
                                         saidNow.join(QStringLiteral(" | ")), changedRowsOf(edited).join(QStringLiteral(", ")))));
            if (savedWell(untouched, saidNow))
                steps[pageClass][QStringLiteral("two-rows-beside")] += besidePairs.size();
            else
                notCompared(pageClass, step,
                            QStringLiteral("the edit made again beside the copies %1: %2")
                                .arg(nothingNew ? QStringLiteral("sent nothing new") : QStringLiteral("was refused"),
                                     words));
        }
        const QString lost = unshown.changedBy(pressed.group, QStringLiteral("two rows of each thing beside the edited one"));
        QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
        QVERIFY(removeSecondRows(tables));
        unshown.restart();
    }
    QStringList pairs;
    QVERIFY(seedSecondRows(tables, &pairs));
    QVERIFY(seedTwoOfOne(rowNamed(pageClass).twoOfOne, &pairs));
    // The rows the edits saved before took (an AC unticked) put back as the
    // read left them, and copied: the edits made again reach them there.
    QStringList putBack;
    if (pairs.isEmpty()) {
        QVERIFY(putBackAsRead(ownAsRead, asRead, &putBack));
        QVERIFY(seedSecondRows(tables, &pairs));
    }
    if (pairs.isEmpty()) {
        // The edits saved before may have taken them (an AC unticked).
        notCompared(pageClass, step,
                    ownAsRead.isEmpty()
                        ? QStringLiteral("no row of the page's things stands to copy")
                        : QStringLiteral("no row of the page's things stands to copy: the edits saved before took "
                                         "those the read left (%1)")
                              .arg(ownAsRead.join(QStringLiteral(", "))));
        return;
    }
    unshown.restart();
    const auto doubled = projectRowsIn(tables);
    // A page whose read keeps its things' live state, read again over the
    // copies: it cannot tell which row is the thing's, so it leaves both.
    if (!readFollows(pageClass).isEmpty()) {
        const QString byRead = readOverCopies(page, rowNamed(pageClass), tables, pressed.group, pairs);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(byRead.isEmpty() || !checked, qPrintable(byRead));
        steps[pageClass][QStringLiteral("two-rows-read")] += 1;
    }
    bool refused = false;
    // Rows an earlier Save of the loop took out of a place it gave another
    // thing, named then: judged with that Save.
    QStringList givenUpBefore;
    // What the edits made again changed beside the copies: why none reached them.
    QStringList reachedElsewhere;
    // Each edit made again, what it was and how its Save ended.
    QStringList made;
    for (const int attempt : {pressed.edit ? 2 : 4, 0, 1, 3}) {
        bool roomPicked = false;
        if (refused || !editOwnedBy(box, pressed, attempt, &roomPicked))
            continue;
        QStringList saidNow;
        const QStringList sent = asText(press(page, untouched, &saidNow));
        const QString words = saidNow.join(QStringLiteral(" | "));
        made << QStringLiteral("edit %1 (%2) %3")
                    .arg(attempt)
                    .arg(roomPicked ? QStringLiteral("a room picked") : QStringLiteral("a field"),
                         sent.isEmpty() ? QStringLiteral("sent nothing") : QStringLiteral("went out"));
        refused = sent.isEmpty() && !saidNow.contains(QStringLiteral("Success!"))
                  && words.contains(QLatin1String("Nothing was saved: "))
                  && std::any_of(pairs.cbegin(), pairs.cend(),
                                 [&words](const QString &one) { return words.contains(one); });
        // An edit that reached nothing this time (a value set back to what
        // the device holds) may say so and send nothing.
        const bool nothingNew = sent.isEmpty() && saidNow == QStringList{MyDialog::nothingToSave()};
        // The rows of the page's things and their copies: what another
        // device's row became is the other steps' to judge.
        QStringList changed;
        for (const QString &one : tablesChanged(tables, doubled, projectRowsIn(tables))) {
            const QString id = QRegularExpression(QStringLiteral("id=(\\d+),")).match(one).captured(1);
            if (std::any_of(pairs.cbegin(), pairs.cend(), [&](const QString &pair) {
                    return one.startsWith(pair.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' '))
                           && pair.section(QStringLiteral(" rows "), 1).split(QStringLiteral(", ")).contains(id);
                }))
                changed << one;
        }
        for (const QString &before : qAsConst(givenUpBefore))
            changed.removeAll(before);
        for (const QString &one : tablesChanged(tables, doubled, projectRowsIn(tables))) {
            const QString where = QStringLiteral("%1 row %2").arg(
                one.section(QLatin1Char(':'), 0, 0),
                QRegularExpression(QStringLiteral("id=(\\d+),")).match(one).captured(1));
            if (!changed.contains(one) && !reachedElsewhere.contains(where))
                reachedElsewhere << where;
        }
        // Rows that gave their room up to the thing the Save placed there
        // (the page's player moved to another), each device named, are the
        // rule of the place, not a second row written as one.
        const bool gaveUp = std::all_of(changed.cbegin(), changed.cend(), [&words](const QString &one) {
            if (!one.contains(QLatin1String(" gone: ")))
                return false;
            const auto column = [&one](const char *name) {
                return QRegularExpression(QStringLiteral("[:,]%1=(\\d+)").arg(QLatin1String(name))).match(one).captured(1);
            };
            return words.contains(QStringLiteral("%1-%2 gave up the ").arg(column("subnet_id"), column("device_id")))
                   || words.contains(
                       QStringLiteral("%1-%2 gave up the ").arg(column("zone_subnet_id"), column("zone_device_id")));
        });
        if (gaveUp)
            givenUpBefore << changed;
        // A refusal after a byte went out is no Save gone through; a Save
        // beside the device combo sends nothing.
        // An edit made again that the page refuses for a reason of its own
        // (a name typed back to the blank the device held) writes nothing.
        const bool refusedOwn = sent.isEmpty() && !saidNow.contains(QStringLiteral("Success!"))
                                && !words.contains(QLatin1String("Nothing was saved: "))
                                && !words.contains(QLatin1String("project could not be updated"));
        if (refusedOwn)
            notCompared(pageClass, step, QStringLiteral("edit %1 made again was refused for a reason of its own: %2")
                                             .arg(attempt)
                                             .arg(words));
        QVERIFY2(((refused || nothingNew || refusedOwn || savedWell(untouched, saidNow)) && (changed.isEmpty() || gaveUp))
                     || !checked,
                 qPrintable(QStringLiteral("%1, two rows of one thing (%2), edit %3: sent %4; project rows %5; said %6")
                                .arg(pressed.group, pairs.join(QStringLiteral("; ")))
                                .arg(attempt)
                                .arg(sent.join(QLatin1Char(' ')), changed.join(QStringLiteral("; ")), words)));
    }
    // Where an edit made again surely reaches the copied rows, one Save is
    // refused; elsewhere every Save that went through changing no row (a
    // room already picked, a mode picked as it stands) compared nothing.
    const bool asked = refusesTwoRowsOfOne(pageClass, pressed.group);
    QVERIFY2(refused || !asked || !checked,
             qPrintable(pressed.group + QStringLiteral(", two rows of one thing: no edit's Save was refused")));
    if (!refused && !asked)
        notCompared(pageClass, QStringLiteral("P6 two rows of one thing of ") + pressed.group,
                    reachedElsewhere.isEmpty()
                        ? QStringLiteral("no edit made again reached the rows copied (%1): they changed no row "
                                         "(%2), the Saves writing none of the thing's")
                              .arg(pairs.join(QStringLiteral("; ")), made.join(QStringLiteral(", ")))
                        : QStringLiteral("no edit made again reached the rows copied (%1): they changed %2 (%3)")
                              .arg(pairs.join(QStringLiteral("; ")), reachedElsewhere.join(QStringLiteral(", ")),
                                   made.join(QStringLiteral(", "))));
    const QString lost = unshown.changedBy(pressed.group, QStringLiteral("two rows of one thing"));
    QVERIFY2(lost.isEmpty() || !checked, qPrintable(lost));
    steps[pageClass][QStringLiteral("two-rows-refused")] += refused ? 1 : 0;
    // The copies gone, the refused edit goes out as the steps after expect.
    QVERIFY(removeSecondRows(tables));
    press(page, untouched);
    unshown.restart();
}

} // namespace Conformance
