// Every key typed on every cell of a Save's tables, whatever the cell's
// editor (a line edit, a combo, a time control, a slider or scroll bar, a
// spin box, a picture, a decimal cell): the cell clicked, the table given
// the focus with the cell current, then the key, and Return after it. The
// program stays alive: a key handed between a table and its editor until
// the stack runs out is caught by a guard over the application's key
// presses, which names the widgets the key went through. And the cell shows
// what its Save sends: after each key of every class the Save is clicked,
// the page reads the bytes sent back from the device that holds them, and
// the cell's editor, opened again, shows what it showed at the click (a
// picture told by its pixels). Where the row declares the fields of the
// records the Save mirrors, the bytes sent are also read by those fields:
// the device holds the record as it stood before the Save with only the
// fields the Save moved put in, and the cell shows what it showed at the
// click; a moved field that neither the cell nor another cell of its table
// reads back, sent as the code of one the cell does read, is the cell's
// value written where it is never read; so is a byte of such a record that
// no field holds (nothing shows it) moved by the Save. A Save before the
// first key and one after the second row's keys keep each judged Save to
// its own cell's fields. A list's fields are placed for each item it
// carries. Saves of
// records with no declared fields are counted as not judged by fields, and
// their group said "not compared"; Saves that moved no field (the records
// the device held sent again, read back whole) are counted apart.
//
// The first row of a Save's first table takes every printable key (letters,
// digits, punctuation, signs, space); the first row of its other tables and
// the second row of each take one key of each class, with F2, Return and
// Delete (the sanitizer build: one of each class everywhere). One of a class
// covers the class: a cell's editor takes a key by what it is (a letter a
// number cell refuses, a digit it takes, a sign or a mark it may take, a
// space a tick or a picture may act on, F2 and Delete open and clear), and
// a key that goes round between a table and its editor goes round whatever
// its letter. The Save is judged after a letter, a digit, a mark, a sign, a
// space, F2 and Delete on each cell of the first row.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "tablecells.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

const QString keysCheck = QStringLiteral("P5 keys into cells");

// A key press handed on and on (a table giving it to its editor, the editor
// leaving it to its parent, the table): counted over the key presses that
// stand inside one another, each a new event. Past the limit every further
// press is dropped, which ends the loop before the stack does, and the
// widgets the key went through are kept to be named.
class KeyLoopGuard : public QObject
{
public:
    KeyLoopGuard() { qApp->installEventFilter(this); }
    ~KeyLoopGuard() override { qApp->removeEventFilter(this); }

    // Before each key the user types.
    void arm()
    {
        events.clear();
        through.clear();
        tripped = false;
        base = reinterpret_cast<quintptr>(__builtin_frame_address(0));
    }

    bool tripped = false;
    QStringList through;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (tripped)
            return true;
        const quintptr here = reinterpret_cast<quintptr>(__builtin_frame_address(0));
        if (!events.contains(event)) {
            events << event;
            if (through.size() < 12)
                through << QString::fromLatin1(watched->metaObject()->className());
        }
        // Presses inside presses: a key typed is one, the copy a table hands
        // its editor another; a handful more is a widget's own forwarding.
        const bool deep = base > here && base - here > 512 * 1024;
        if (events.size() > 40 || deep) {
            tripped = true;
            return true;
        }
        return false;
    }

private:
    QSet<QEvent *> events;
    quintptr base = 0;
};

struct Typed
{
    int key;
    QString text;
    QString name;
};

// Every printable key, and the keys that open, take and clear a cell.
QVector<Typed> everyKey()
{
    QVector<Typed> out;
    for (char c = 0x20; c < 0x7F; ++c)
        out << Typed{0, QString(QLatin1Char(c)), c == ' ' ? QStringLiteral("Space") : QStringLiteral("\"%1\"").arg(c)};
    out << Typed{Qt::Key_F2, QString(), QStringLiteral("F2")} << Typed{Qt::Key_Return, QString(), QStringLiteral("Return")}
        << Typed{Qt::Key_Delete, QString(), QStringLiteral("Delete")};
    return out;
}

// One key of each class: letters (both cases), digits, punctuation, signs,
// space, and F2, Return and Delete.
QVector<Typed> oneOfEachClass()
{
    QVector<Typed> out;
    for (const char c : {'q', 'Z', '7', '0', '.', ',', ':', '/', '-', '+', ' '})
        out << Typed{0, QString(QLatin1Char(c)), c == ' ' ? QStringLiteral("Space") : QStringLiteral("\"%1\"").arg(c)};
    out << Typed{Qt::Key_F2, QString(), QStringLiteral("F2")} << Typed{Qt::Key_Return, QString(), QStringLiteral("Return")}
        << Typed{Qt::Key_Delete, QString(), QStringLiteral("Delete")};
    return out;
}

void typeOn(QWidget *widget, const Typed &typed)
{
    if (typed.key)
        QTest::keyClick(widget, Qt::Key(typed.key));
    else
        QTest::keyClick(widget, typed.text.at(0).toLatin1());
}

} // namespace

void Runner::keysIntoCells_data()
{
    addSaveCases("keys into cells", writesRecords);
}

void Runner::keysIntoCells()
{
    onSaveCase(QStringLiteral("P5"), keysCheck, [this](const Row &row, const Save &pressed, const QString &step) {
        OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(shown);
        const auto setUp = [&] {
            if (pressed.before) {
                pressed.before(shown.get());
                PageFixture::waitIdle(shown.get());
            }
        };
        setUp();
        QTimer guard;
        answerModals(guard, [&shown, &pressed](QWidget *modal) {
            return (shown && modal == shown->window()) || (pressed.answer && pressed.answer(modal));
        });
        const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
        const auto tablesNow = [&] { return typedTables(groupOfSave(shown.get(), pressed), shown.get(), besides); };
        if (tablesNow().isEmpty()) {
            notCompared(row.pageClass, keysCheck, QStringLiteral("no table in the group"));
            return;
        }
        KeyLoopGuard loop;
        QStringList faults;
        int typedKeys = 0;
        int judged = 0;
        int refused = 0;
        // The user's road to a key on a cell: the cell clicked, the table
        // holding the focus with the cell current (as Right and Left leave
        // it), the key; Return after it takes what it typed.
        const auto keyOnCell = [&](QTableWidget *table, int r, int c, const Typed &typed) {
            openCell(table, r, c, shown.get());
            if (!table || !shownOn(table, shown.get()))
                return false;
            table->setFocus(Qt::OtherFocusReason);
            table->setCurrentCell(r, c);
            const QString kind = editorKind(table, r, c);
            loop.arm();
            typeOn(table, typed);
            bool alive = !loop.tripped;
            if (alive && typed.key != Qt::Key_Return) {
                QWidget *focus = QApplication::focusWidget();
                loop.arm();
                typeOn(focus ? focus : table, Typed{Qt::Key_Return, QString(), QString()});
                alive = !loop.tripped;
            }
            ++typedKeys;
            if (!alive)
                faults << QStringLiteral("%1 typed on cell %2,%3 (%4) of %5: the key went round [%6 ...] until dropped")
                              .arg(typed.name)
                              .arg(r + 1)
                              .arg(c + 1)
                              .arg(kind, QString::fromLatin1(table->metaObject()->className()),
                                   loop.through.join(QStringLiteral(" > ")));
            PageFixture::waitIdle(shown.get());
            return alive;
        };
        // The records the Save mirrors whose fields the row declares, a
        // list's too (each item's fields in their places of the record):
        // the bytes sent are read by those fields.
        QVector<int> declared;
        QMap<int, QVector<FieldAt>> fieldsOf;
        QVector<Write> writes = pressed.writes;
        writes += pressed.typedTexts;
        for (const Write &write : qAsConst(writes)) {
            if (write.mirrors < 0 || write.mirrors >= row.reads.size() || write.asked || declared.contains(write.mirrors))
                continue;
            const QVector<FieldAt> fields = recordFields(row.reads.at(write.mirrors), device->record(write.mirrors).size());
            if (!fields.isEmpty()) {
                declared << write.mirrors;
                fieldsOf.insert(write.mirrors, fields);
            }
        }
        int byFields = 0;
        int notByFields = 0;
        // Saves that sent the records the device held: no field moved.
        int unmoved = 0;
        // The cell as a read leaves it, opened and left as the key's road
        // left it: clicked, Return.
        const auto cellShown = [&](int t, int r, int c, QString *text, QStringList *all = nullptr) {
            QTableWidget *table = tablesNow().value(t);
            if (!table || r >= table->rowCount() || c >= table->columnCount())
                return false;
            openCell(table, r, c, shown.get());
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Return);
            PageFixture::waitIdle(shown.get());
            table = tablesNow().value(t);
            if (!table)
                return false;
            *text = cellNow(table, r, c);
            if (all)
                *all = tableNow(table);
            return true;
        };
        const auto cellRead = [&](int t, int r, int c, QString *text, QStringList *all = nullptr) {
            if (!readAll(shown.get(), row))
                return false;
            setUp();
            return cellShown(t, r, c, text, all);
        };
        // The Save clicked over what the cell shows; the bytes it sent read
        // back, the cell opened again: it shows the same. Then the bytes
        // sent read by the row's declared fields: the device holding the
        // record as it was before the Save with only the fields the Save
        // moved put in, the cell shows what it showed at the click; and
        // without any one of them it shows otherwise (a field the cell
        // writes and never reads back).
        const auto judge = [&](int t, int r, int c, const Typed &typed) {
            QTableWidget *table = tablesNow().value(t);
            if (!table)
                return;
            const QString before = cellNow(table, r, c);
            const QStringList tableBefore = tableNow(table);
            QMap<int, QByteArray> heldBefore;
            for (const int read : qAsConst(declared))
                heldBefore.insert(read, device->record(read));
            QStringList said;
            const QList<HarnessDevice::Sent> wrote = clickSave(shown.get(), pressed, &said);
            if (!savedWell(pressed, said)) {
                if (!said.isEmpty() && !said.contains(QStringLiteral("Success!")))
                    ++refused;
                else
                    faults << QStringLiteral("%1 typed on cell %2,%3: the Save sent [%4] and said \"%5\"")
                                  .arg(typed.name)
                                  .arg(r + 1)
                                  .arg(c + 1)
                                  .arg(asText(wrote).join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")));
            }
            const bool compared = savedWell(pressed, said) && !wrote.isEmpty()
                                  && asText(asHeld(row, wrote)) == asText(wrote);
            if (!readAll(shown.get(), row)) {
                faults << QStringLiteral("%1 typed on cell %2,%3: the page did not read again").arg(typed.name).arg(r + 1).arg(c + 1);
                return;
            }
            setUp();
            if (!compared)
                return;
            QString back;
            if (!cellShown(t, r, c, &back))
                return;
            table = tablesNow().value(t);
            ++judged;
            if (back != before)
                faults << QStringLiteral("%1 typed on cell %2,%3 (%4) of %5, the Save sent [%6]: the cell showed [%7] "
                                         "where the bytes read back show [%8]")
                              .arg(typed.name)
                              .arg(r + 1)
                              .arg(c + 1)
                              .arg(editorKind(table, r, c), QString::fromLatin1(table->metaObject()->className()),
                                   asText(wrote).join(QStringLiteral(", ")), before, back);
            if (declared.isEmpty() || !faults.isEmpty()) {
                ++notByFields;
                return;
            }
            const QMap<int, QMap<int, uchar>> records = recordsSent(*device, row, wrote, true);
            QMap<int, QByteArray> heldSent;
            QVector<QPair<int, int>> moved;
            for (const int read : qAsConst(declared)) {
                heldSent.insert(read, device->record(read));
                QMap<int, uchar> was;
                const QByteArray &old = heldBefore.value(read);
                for (int i = 0; i < old.size(); ++i)
                    was.insert(i, uchar(old.at(i)));
                const QVector<FieldAt> &fields = fieldsOf.value(read);
                for (int f = 0; f < fields.size(); ++f) {
                    bool whole = false;
                    const quint32 went = codeIn(records.value(read), fields.at(f), &whole);
                    if (whole && went != codeIn(was, fields.at(f)))
                        moved << qMakePair(read, f);
                }
            }
            const auto hold = [&](int without, bool withMoved = true) {
                for (auto one = heldBefore.cbegin(); one != heldBefore.cend(); ++one) {
                    for (int i = 0; i < one.value().size(); ++i)
                        device->setByte(one.key(), i, uchar(one.value().at(i)));
                }
                for (int m = 0; withMoved && m < moved.size(); ++m) {
                    if (m == without)
                        continue;
                    const FieldAt field = fieldsOf.value(moved.at(m).first).at(moved.at(m).second);
                    for (int i = 0; i < field.width; ++i)
                        device->setByte(moved.at(m).first, field.offset + i,
                                        records.value(moved.at(m).first).value(field.offset + i));
                }
            };
            const auto fieldName = [&](const QPair<int, int> &place) {
                const Read &read = row.reads.at(place.first);
                if (!read.fieldsPerItem || read.fields.isEmpty())
                    return QStringLiteral("field %1 of %2").arg(place.second + 1).arg(readName(read));
                return QStringLiteral("field %1 of item %2 (byte %3) of %4")
                    .arg(place.second % read.fields.size() + 1)
                    .arg(place.second / read.fields.size() + 1)
                    .arg(fieldsOf.value(place.first).at(place.second).offset)
                    .arg(readName(read));
            };
            // A byte of a declared record that no field holds (nothing
            // shows it) moved by the Save: the key's value written where
            // nothing reads it back. The list's count, the bytes the device
            // carries fixed and those it computes are no values.
            for (const int read : qAsConst(declared)) {
                const Read &record = row.reads.at(read);
                const QByteArray &old = heldBefore.value(read);
                const QMap<int, uchar> sentHere = records.value(read);
                for (auto byte = sentHere.cbegin(); byte != sentHere.cend() && faults.isEmpty(); ++byte) {
                    const int at = byte.key();
                    bool inField = at == record.countOffset || at >= old.size();
                    for (const FieldAt &field : fieldsOf.value(read))
                        inField = inField || (at >= field.offset && at < field.offset + field.width);
                    for (const ByteAt &fixed : record.fixed)
                        inField = inField || fixed.first == at;
                    if (!inField && record.completed) {
                        QByteArray zeros(old.size(), '\0');
                        record.completed(zeros);
                        inField = zeros.at(at) != 0;
                    }
                    if (!inField && byte.value() != uchar(old.at(at)))
                        faults << QStringLiteral("%1 typed on cell %2,%3, the Save sent [%4]: byte %5 of %6, which no "
                                                 "field holds, went from %7 to %8: a byte the cell writes that "
                                                 "nothing reads back")
                                      .arg(typed.name)
                                      .arg(r + 1)
                                      .arg(c + 1)
                                      .arg(asText(wrote).join(QStringLiteral(", ")))
                                      .arg(at)
                                      .arg(readName(record))
                                      .arg(uchar(old.at(at)), 2, 16, QLatin1Char('0'))
                                      .arg(byte.value(), 2, 16, QLatin1Char('0'));
                }
            }
            if (!faults.isEmpty())
                return;
            // Nothing the fields hold moved and no record of another read
            // sent: the Save sent the records the device held, which the
            // read back above read whole. A record sent whose read declares
            // no fields was judged by the read back alone.
            if (moved.isEmpty()) {
                bool undeclaredSent = false;
                for (auto one = records.cbegin(); one != records.cend(); ++one)
                    undeclaredSent = undeclaredSent || (!declared.contains(one.key()) && !one.value().isEmpty());
                ++(undeclaredSent ? notByFields : unmoved);
                return;
            }
            QString shownByFields;
            hold(-1);
            if (!cellRead(t, r, c, &shownByFields)) {
                ++notByFields;
            } else {
                ++byFields;
                if (shownByFields != before)
                    faults << QStringLiteral("%1 typed on cell %2,%3, the Save sent [%4]: the cell showed [%5] where the "
                                             "fields it moved show [%6]")
                                  .arg(typed.name)
                                  .arg(r + 1)
                                  .arg(c + 1)
                                  .arg(asText(wrote).join(QStringLiteral(", ")), before, shownByFields);
            }
            // Over the record as it was before the Save: a cell that shows
            // there what it showed at the click (a code a combo shows as the
            // same choice) tells nothing without each field.
            QString asBefore;
            hold(-1, false);
            const bool tells = cellRead(t, r, c, &asBefore) && asBefore != before;
            // Each moved field held back alone: the cell, or another cell
            // of its table, shows otherwise where it reads the field back.
            // One read back by none that went out as the code of a field
            // the cell does read back is the cell's value written a second
            // time, somewhere it never reads it (a field a new command type
            // clears to 0 under a cell showing "N/A" is no copy).
            QVector<bool> readBack(moved.size(), true);
            for (int m = 0; m < moved.size() && tells; ++m) {
                QString without;
                QStringList tableWithout;
                hold(m);
                readBack[m] = !cellRead(t, r, c, &without, &tableWithout) || without != before
                              || tableWithout != tableBefore;
            }
            const auto codeOf = [&](int m) {
                const FieldAt field = fieldsOf.value(moved.at(m).first).at(moved.at(m).second);
                return qMakePair(field.width, codeIn(records.value(moved.at(m).first), field));
            };
            for (int m = 0; m < moved.size() && faults.isEmpty(); ++m) {
                bool copied = false;
                for (int k = 0; k < moved.size(); ++k)
                    copied = copied || (k != m && readBack.at(k) && codeOf(k) == codeOf(m));
                if (!readBack.at(m) && copied)
                    faults << QStringLiteral("%1 typed on cell %2,%3, the Save sent [%4]: %5 went as it was typed, and "
                                             "the cell shows [%6] without it too: a field the cell writes and no cell "
                                             "of its table reads back")
                                  .arg(typed.name)
                                  .arg(r + 1)
                                  .arg(c + 1)
                                  .arg(asText(wrote).join(QStringLiteral(", ")), fieldName(moved.at(m)), before);
            }
            // The device holds what the Save sent again, as the next key
            // starts from it.
            for (auto one = heldSent.cbegin(); one != heldSent.cend(); ++one) {
                for (int i = 0; i < one.value().size(); ++i)
                    device->setByte(one.key(), i, uchar(one.value().at(i)));
            }
            QString again;
            cellRead(t, r, c, &again);
        };
        const QVector<Typed> classes = oneOfEachClass();
#ifdef KEZ_SANITIZERS
        const QVector<Typed> every = classes;
#else
        const QVector<Typed> every = everyKey();
#endif
        const QStringList judgedAfter{QStringLiteral("\"q\""), QStringLiteral("\"7\""), QStringLiteral("\".\""),
                                      QStringLiteral("\"-\""), QStringLiteral("Space"), QStringLiteral("F2"),
                                      QStringLiteral("Delete")};
        // A Save before any key, so that the fields a Save writes of its
        // own (a record's number put in) stand as the device's record, and
        // a judged Save moves what the keys moved alone.
        const auto savedAndRead = [&](const QString &what) {
            QStringList said;
            clickSave(shown.get(), pressed, &said);
            if (!readAll(shown.get(), row))
                faults << QStringLiteral("%1 saved: the page did not read again").arg(what);
            setUp();
        };
        if (!declared.isEmpty())
            savedAndRead(QStringLiteral("the group untouched"));
        const int tables = tablesNow().size();
        for (int t = 0; t < tables && faults.isEmpty(); ++t) {
            QTableWidget *table = tablesNow().value(t);
            if (!table)
                continue;
            const int columns = table->columnCount();
            for (int c = 0; c < columns && faults.isEmpty(); ++c) {
                table = tablesNow().value(t);
                if (!table || table->isColumnHidden(c))
                    continue;
                // The first row: every key (of the first table), the Save
                // judged after one of each class.
                for (const Typed &typed : t == 0 ? every : classes) {
                    table = tablesNow().value(t);
                    if (!table || !keyOnCell(table, 0, c, typed))
                        break;
                    if (judgedAfter.contains(typed.name))
                        judge(t, 0, c, typed);
                    if (!faults.isEmpty())
                        break;
                }
                // The second row: one key of each class, then saved and read
                // again, so that the next cell's Save moves that cell's
                // fields alone.
                table = tablesNow().value(t);
                bool second = false;
                for (const Typed &typed : classes) {
                    table = tablesNow().value(t);
                    if (!faults.isEmpty() || !table || table->rowCount() < 2 || !keyOnCell(table, 1, c, typed))
                        break;
                    second = true;
                }
                if (second && faults.isEmpty())
                    savedAndRead(QStringLiteral("cell 2,%1").arg(c + 1));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, faults.mid(0, 4).join(QStringLiteral("; ")))));
        if (!judged) {
            notCompared(row.pageClass, keysCheck,
                        refused ? QStringLiteral("every Save refused with words") : QStringLiteral("no Save went well"));
        } else if (declared.isEmpty()) {
            notCompared(row.pageClass, keysCheck,
                        QStringLiteral("the cells' bytes not read by fields: %1 declares no fields of its records")
                            .arg(pressed.group));
        }
        steps[row.pageClass][QStringLiteral("keys-into-cells-by-fields")] += byFields;
        steps[row.pageClass][QStringLiteral("keys-into-cells-not-by-fields")] += notByFields;
        steps[row.pageClass][QStringLiteral("keys-into-cells-unmoved")] += unmoved;
        steps[row.pageClass][QStringLiteral("keys-into-cells")] += judged;
        steps[row.pageClass][QStringLiteral("keys-typed")] += typedKeys;
        pendingRecords = typedKeys;
    });
}

} // namespace Conformance
