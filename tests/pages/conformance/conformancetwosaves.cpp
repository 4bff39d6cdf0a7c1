// Two Saves in one window: a field edited and saved, the same field edited
// again and saved, an untouched Save, the field set back to the value first
// read and saved, the page read again and the field edited once more and
// saved, then the thing's room taken away and given again, each saved. Each
// Save's bytes, words and the project rows after it are those one Save of
// the same shown values makes from a window opened anew over what the
// device and the project then hold: a window that builds a later Save from
// a copy made at its opening or its read (an old number, a read mode, a
// held value) sends, or leaves, what a fresh window does not.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace Conformance {

using namespace P6;

namespace {

const QString twoSavesCheck = QStringLiteral("P3 two saves in one window");

// What a Save left: its bytes, its words and the project rows after it.
struct Left
{
    // What the group showed at the Save's click.
    QStringList shown;
    QStringList sent;
    // It wrote bytes the device holds fixed (a key, a code the row keeps):
    // a window anew reads them otherwise than sent.
    bool heldFixed = false;
    QStringList said;
    QMap<QString, QMap<qint64, QString>> rows;
};

// A table whose cells the step types: one that picks nothing, or a list
// that picks by its rows whose first row is the one picked already (a
// comment typed there reads nothing anew).
bool typedWithoutPick(QTableWidget *table, const QSet<QWidget *> &selectors)
{
    return !selectors.contains(table) || table->currentRow() == 0;
}

} // namespace

void Runner::twoSavesInOneWindow_data()
{
    addSaveCases("two saves", writesRecords);
}

void Runner::twoSavesInOneWindow()
{
    onSaveCase(QStringLiteral("P3"), twoSavesCheck, [this](const Row &row, const Save &pressed, const QString &step) {
        const ProjectTablesKept restored;
        const ProjectTablesKept atStart(QStringLiteral("kez_two_saves"), false);
        const QStringList tables = keptTables(row);
        const auto setUp = [&](MyDialog *page) {
            if (pressed.before) {
                pressed.before(page);
                PageFixture::waitIdle(page);
            }
        };
        // A window opened anew over what the device holds now, read.
        const auto fresh = [&](OpenPage &shown) {
            shown.reset();
            shown = open(row);
            if (!readAll(shown.get(), row))
                return false;
            setUp(shown.get());
            return true;
        };
        // The case's start: a new device over the odd pattern, the project as
        // the case found it with the rows of the device's things seeded; where
        // the Save keeps a project row, a room picked and saved first gives
        // the thing its row, as the user makes it. Then a window anew.
        const auto startOver = [&](OpenPage &shown) {
            shown.reset();
            atStart.putBack();
            // The row's tables hold only what its seed puts there.
            for (const QString &table : row.projectTables)
                workDatabase.execDML(QStringLiteral("delete from %1").arg(table));
            shown = begin(row, Pattern::Odd, Opening::Unread);
            if (!shown || (!row.projectTables.isEmpty() && !seededForRead(row, shown.get(), row.projectTables))
                || !readAll(shown.get(), row))
                return false;
            setUp(shown.get());
            QWidget *box = groupOfSave(shown.get(), pressed);
            if (!tables.isEmpty() && box && pickAnotherRoom(box, pressed)) {
                QStringList said;
                press(shown.get(), pressed, &said);
            }
            return fresh(shown);
        };
        // A Save that went well, or an untouched one of a changed-records
        // window that sent nothing and said so: the window's later roads go on.
        const auto goesOn = [&](const Left &left) {
            return savedWell(pressed, left.said)
                   || (left.sent.isEmpty() && left.said == QStringList{QStringLiteral("The data has not been changed!")});
        };
        const auto saved = [&](MyDialog *page) {
            Left out;
            QWidget *group = groupOfSave(page, pressed);
            out.shown = group ? shownIn(group) : QStringList();
            out.shown.sort();
            const QList<HarnessDevice::Sent> wrote = press(page, pressed, &out.said);
            out.sent = asText(wrote);
            out.heldFixed = asText(asHeld(row, wrote)) != out.sent;
            out.rows = projectRowsIn(tables);
            return out;
        };
        // The fields tried, each by an edit a window anew makes again to the
        // same value: each field of the group in turn, each text cell of the
        // first row of its tables. (A Save's own edit steps from what its
        // window showed, which a window anew does not.)
        struct Field
        {
            QString name;
            // Makes edit 0 or 1 on the page, or 2: the value as read set
            // back; the first window's hands find the values (probing: true),
            // the windows anew enter them.
            std::function<bool(MyDialog *page, int edit, bool probing)> make;
        };
        QVector<Field> fields;
        for (int skip = 0; skip < 8; ++skip) {
            // Edits 0, 1 and 2 (the value read): each the field it is
            // entered in (a radio's own: a pick of another radio of its
            // group is the group's edit) and its value.
            auto values = std::make_shared<QVector<QPair<FieldKey, QVariant>>>(3);
            fields << Field{QStringLiteral("field %1 of the group").arg(skip + 1),
                            [&, skip, values](MyDialog *page, int edit, bool probing) {
                                QWidget *box = groupOfSave(page, pressed);
                                if (!box)
                                    return false;
                                markTicked(box);
                                Edited state;
                                if (probing && edit == 0) {
                                    if (!editFirst(box, state, skip, nullptr, Parts::selectorsOn(page, row)))
                                        return false;
                                    auto *radio = qobject_cast<QAbstractButton *>(state.widget);
                                    (*values)[0] = qMakePair(keyOf(box, state.widget), enteredValue(state.widget));
                                    (*values)[2] = qMakePair(keyOf(box, state.widget),
                                                             qobject_cast<QLineEdit *>(state.widget) ? QVariant(state.text)
                                                             : qobject_cast<QComboBox *>(state.widget) ? QVariant(state.index)
                                                             : radio ? QVariant(state.checked)
                                                                     : QVariant(state.text));
                                    if (radio && radio->autoExclusive()) {
                                        (*values)[2] = {};
                                        for (QAbstractButton *other : radio->parentWidget()->findChildren<QAbstractButton *>()) {
                                            if (other->property("conformanceWasTicked").toBool())
                                                (*values)[2] = qMakePair(keyOf(box, other), QVariant(true));
                                        }
                                    }
                                    return true;
                                }
                                QWidget *field = fieldAt(box, values->at(0).first);
                                if (probing) {
                                    auto *radio = qobject_cast<QAbstractButton *>(field);
                                    if (radio && radio->autoExclusive()) {
                                        // Another radio of the group: one the read did not tick, else that one.
                                        QAbstractButton *other = nullptr;
                                        for (QAbstractButton *one : radio->parentWidget()->findChildren<QAbstractButton *>()) {
                                            if (one == radio || !one->autoExclusive() || !one->isEnabled() || !one->isVisible())
                                                continue;
                                            if (!other || (keyOf(box, one).nth != values->at(2).first.nth
                                                           && keyOf(box, other).nth == values->at(2).first.nth))
                                                other = one;
                                        }
                                        if (!other)
                                            return false;
                                        (*values)[1] = qMakePair(keyOf(box, other), QVariant(true));
                                        return true;
                                    }
                                    const bool edited = field && editOne(field, state);
                                    if (!edited || enteredValue(field) == values->at(0).second)
                                        return false;
                                    (*values)[1] = qMakePair(values->at(0).first, enteredValue(field));
                                    return true;
                                }
                                const QPair<FieldKey, QVariant> &made = values->at(edit);
                                QWidget *into = made.first.kind.isEmpty() ? nullptr : fieldAt(box, made.first);
                                return into && enterValue(into, made.second);
                            }};
        }
        {
            QWidget *box = nullptr;
            OpenPage probe;
            QVERIFY2(startOver(probe), "the page did not read");
            box = groupOfSave(probe.get(), pressed);
            const QSet<QWidget *> besides = Parts::selectorsOn(probe.get(), row);
            const QList<QTableWidget *> found = box ? box->findChildren<QTableWidget *>() : QList<QTableWidget *>();
            QVector<QTableWidget *> typed;
            for (QTableWidget *table : found) {
                if (shownOn(table, probe.get()) && table->isEnabled() && table->rowCount() > 0
                    && typedWithoutPick(table, besides))
                    typed << table;
            }
            for (int t = 0; t < typed.size(); ++t) {
                for (int c = 0; c < qMin(typed.at(t)->columnCount(), 8); ++c) {
                    auto texts = std::make_shared<QStringList>();
                    auto wasRead = std::make_shared<QString>();
                    fields << Field{QStringLiteral("cell 1,%1 of table %2").arg(c + 1).arg(t + 1),
                                    [&, t, c, texts, wasRead](MyDialog *page, int edit, bool probing) {
                                        QWidget *group = groupOfSave(page, pressed);
                                        QVector<QTableWidget *> now;
                                        for (QTableWidget *table : group ? group->findChildren<QTableWidget *>()
                                                                         : QList<QTableWidget *>()) {
                                            if (shownOn(table, page) && table->isEnabled() && table->rowCount() > 0
                                                && typedWithoutPick(table, Parts::selectorsOn(page, row)))
                                                now << table;
                                        }
                                        QTableWidget *table = now.value(t);
                                        if (!table || c >= table->columnCount())
                                            return false;
                                        auto *line = qobject_cast<QLineEdit *>(openCell(table, 0, c, page));
                                        if (!line || !line->isEnabled() || line->isReadOnly())
                                            return false;
                                        if (probing) {
                                            if (edit == 0) {
                                                texts->clear();
                                                *wasRead = line->text();
                                            }
                                            const QString text = otherText(line);
                                            if (text.isNull() || texts->contains(text))
                                                return false;
                                            *texts << text;
                                        }
                                        if (edit != 2 && edit >= texts->size())
                                            return false;
                                        const QString typed = edit == 2 ? *wasRead : texts->at(edit);
                                        if (line->text() == typed)
                                            return false;
                                        line->setFocus(Qt::MouseFocusReason);
                                        PageFixture::typeInto(line, typed);
                                        if (line)
                                            QTest::keyClick(line, Qt::Key_Return);
                                        PageFixture::waitIdle(page);
                                        return true;
                                    }};
                }
            }
        }
        // The thing's room as the user gives it (a combo listing the
        // project's rooms): 3 takes it away ("N/A"), 4 gives it the room it
        // had; false: the window offers none.
        const auto roomTo = [&](MyDialog *page, int edit, QString &had) {
            QWidget *box = groupOfSave(page, pressed);
            QWidget *in = box && pressed.group.isEmpty() ? box->window() : box;
            for (QComboBox *combo : in ? in->findChildren<QComboBox *>() : QList<QComboBox *>()) {
                if (combo->findText(QStringLiteral("Kitchen")) < 0 || !combo->isEnabled() || !combo->isVisible())
                    continue;
                if (edit == 3 && had.isEmpty())
                    had = combo->currentText();
                const int item = combo->findText(edit == 3 ? QStringLiteral("N/A") : had);
                return item >= 0 && item != combo->currentIndex() && enterValue(combo, item);
            }
            return false;
        };
        int judged = 0;
        int reaching = 0;
        QStringList faults;
        for (int f = 0; f < fields.size() && reaching < 2 && faults.isEmpty(); ++f) {
            const Field &field = fields.at(f);
            // The values, found by the user's hands in a window of their own:
            // the field edited, then edited again.
            OpenPage shown;
            QVERIFY2(startOver(shown), "the page did not read");
            if (!field.make(shown.get(), 0, true))
                continue;
            const bool editsAgain = field.make(shown.get(), 1, true);
            // One window: those values entered and saved in turn.
            QVERIFY2(startOver(shown), "the page did not read");
            const QStringList asRead = expected(pressed);
            if (!field.make(shown.get(), 0, false))
                continue;
            // Each Save of the window: the edit it made (-1: none) and its road.
            QVector<QPair<int, QString>> made{{0, QStringLiteral("the edit saved")}};
            QVector<Left> inOne;
            const auto rowsBefore = projectRowsIn(tables);
            inOne << saved(shown.get());
            // An edit that sends the bytes read may still reach the write
            // through the rows the Save keeps (a curtain's type beside its
            // comment).
            const bool rowsReached = !tablesChanged(tables, rowsBefore, inOne.first().rows).isEmpty();
            if (qEnvironmentVariableIsSet("KEZ_TWO_SAVES_TRACE"))
                qInfo("%s: sent [%s], said [%s], as read [%s]", qPrintable(field.name),
                      qPrintable(inOne.first().sent.join(QStringLiteral(", "))),
                      qPrintable(inOne.first().said.join(QStringLiteral(" | "))), qPrintable(asRead.join(QStringLiteral(", "))));
            if (inOne.first().sent.isEmpty() || (inOne.first().sent == asRead && !rowsReached)
                || !savedWell(pressed, inOne.first().said))
                continue;
            ++reaching;
            if (!editsAgain || !field.make(shown.get(), 1, false)) {
                notCompared(row.pageClass, twoSavesCheck, QStringLiteral("a field that takes no second edit"));
                continue;
            }
            made << qMakePair(1, QStringLiteral("the same field edited again, saved"))
                 << qMakePair(-1, QStringLiteral("an untouched Save"));
            inOne << saved(shown.get()) << saved(shown.get());
            // Set back to the value first read with no read between: a window
            // that kept what that read brought sends it again.
            if (goesOn(inOne.last()) && field.make(shown.get(), 2, false)) {
                made << qMakePair(2, QStringLiteral("the field set back to the value read, saved"));
                inOne << saved(shown.get());
            }
            QVERIFY2(readAll(shown.get(), row), "the page did not read again");
            setUp(shown.get());
            if (goesOn(inOne.last()) && field.make(shown.get(), 0, false)) {
                made << qMakePair(0, QStringLiteral("the page read again, the field edited, saved"));
                inOne << saved(shown.get());
            }
            // Then the thing's room taken away and given again, each saved: a
            // row made again from what the window held at its opening shows.
            QString roomHad;
            for (const int edit : {3, 4}) {
                if (!goesOn(inOne.last()) || !roomTo(shown.get(), edit, roomHad))
                    break;
                made << qMakePair(edit, edit == 3 ? QStringLiteral("the room taken away, saved")
                                                  : QStringLiteral("the room given again, saved"));
                inOne << saved(shown.get());
            }
            // The same shown values, each saved from a window opened anew
            // over what the Save before left.
            QVERIFY2(startOver(shown), "the page did not read");
            // The field's value the one window shows at a room's Save: that
            // of the last edit of the field saved before it.
            int fieldShown = -1;
            for (int i = 0; i < made.size() && faults.isEmpty(); ++i) {
                if (i > 0)
                    QVERIFY2(fresh(shown), "the page did not read anew");
                const int edit = made.at(i).first;
                if (edit >= 0 && !(edit >= 3 ? roomTo(shown.get(), edit, roomHad) : field.make(shown.get(), edit, false))) {
                    notCompared(row.pageClass, twoSavesCheck, QStringLiteral("a value not entered in a window anew"));
                    break;
                }
                if (edit >= 0 && edit < 3)
                    fieldShown = edit;
                // A room's Save from a window anew is one of the same shown
                // values: where the row the room took away held the field's
                // value, the window anew shows it only as the user enters it.
                if (edit >= 3 && fieldShown >= 0) {
                    QWidget *group = groupOfSave(shown.get(), pressed);
                    QStringList now = group ? shownIn(group) : QStringList();
                    now.sort();
                    if (now != inOne.at(i).shown)
                        field.make(shown.get(), fieldShown, false);
                }
                const Left once = saved(shown.get());
                const Left &twice = inOne.at(i);
                if (qEnvironmentVariableIsSet("KEZ_TWO_SAVES_TRACE"))
                    qInfo("%s, road %d: in one window [%s], anew [%s]", qPrintable(field.name), i,
                          qPrintable(twice.sent.join(QStringLiteral(", "))), qPrintable(once.sent.join(QStringLiteral(", "))));
                ++judged;
                const QString where = QStringLiteral("%1 of %2, %3").arg(field.name, pressed.group, made.at(i).second);
                // Another showing at the click is no Save of the same values
                // (what a window shows after its Save is shownAfterSave's).
                if (twice.shown != once.shown) {
                    notCompared(row.pageClass, twoSavesCheck,
                                QStringLiteral("the window shows otherwise than a window anew at a Save"));
                    break;
                }
                if (twice.sent != once.sent || twice.said != once.said)
                    faults << QStringLiteral("%1: the window sent [%2] and said \"%3\" where a window opened anew sends "
                                             "[%4] and says \"%5\"")
                                  .arg(where, twice.sent.join(QStringLiteral(", ")), twice.said.join(QStringLiteral(" | ")),
                                       once.sent.join(QStringLiteral(", ")), once.said.join(QStringLiteral(" | ")));
                const QStringList rows = tablesChanged(tables, once.rows, twice.rows);
                if (!rows.isEmpty())
                    faults << QStringLiteral("%1: the project rows differ from a window opened anew's: %2")
                                  .arg(where, rows.mid(0, 4).join(QStringLiteral("; ")));
                // A Save refused leaves the window showing the user's edit,
                // which a window anew does not: no later road is the same.
                if (!goesOn(twice)) {
                    notCompared(row.pageClass, twoSavesCheck, QStringLiteral("a Save refused keeps the edit shown"));
                    break;
                }
                if (twice.heldFixed) {
                    notCompared(row.pageClass, twoSavesCheck, QStringLiteral("a Save wrote bytes the device holds fixed"));
                    break;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, faults.mid(0, 3).join(QStringLiteral("; ")))));
        if (!judged)
            notCompared(row.pageClass, twoSavesCheck,
                        reaching ? QStringLiteral("no second Save made") : QStringLiteral("no edit of the group reached the write"));
        steps[row.pageClass][QStringLiteral("two-saves")] += judged;
        pendingRecords = judged;
    });
}

} // namespace Conformance
