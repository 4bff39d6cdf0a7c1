// A value beyond a cell editor's reach, judged by the bytes: for a Save whose
// writes mirror records of declared fields (a list's first item too), each
// such field is held by the device at its field's own ends, every byte 0 and
// every byte FF (a text: letters to its full width), which no time control
// of 59:59, spin box or number column of a narrower range reaches. The cell
// that shows the field is the one of the group's tables that shows otherwise
// over the two. Over each end the field is held at:
//  - untouched, the Save sends the bytes read;
//  - the cell's editor opened as the user opens it (a click; where that
//    opens none over it, another item picked in a choice of its row that
//    the click opens: a channel put in the scene shows its state's editor)
//    and closed with Return,
//    nothing typed: the Save sends the bytes read (an editor that opens at
//    its own end and takes that as the user's value changes what goes);
//  - the editor opened and keyed at that end (Right, Up, PageUp, End; at the
//    bottom Left, Down, PageDown, Home), then Return: the editor was
//    touched, so what it shows goes. Where that sends another value than
//    the one read, the editor and the cell (no choice's, which may name two
//    codes alike) must show otherwise than before the key (one shown over
//    two values sent is one shown and another sent), the cell over the
//    bytes read must show otherwise than over the value the touch sent read
//    anew, and the cell after the touch shows what that value shows read
//    anew. A line editor no key moves is touched by its text retyped, an
//    editor made of line fields (a colour's level, hue and saturation) by
//    each field's text retyped.
//  - an editor that opens showing all its cell shows (its fields and their
//    separators) over the value the touch sent opens so over the bytes read
//    too: a time control opening at 60:13:5 under a cell of 109:13:5 shows
//    one value while the other goes. An editor of fields whose numbers are
//    its cell's over the value the touch sent shows the cell's numbers over
//    the bytes read too ("Level:255%;..." opening with its level at 100).
// A column whose rows open editors of other kinds (a row's kind picks its
// cell's editor) is judged once for each kind.
// The bytes are read by the row's fields from what went out; a field a Save
// of changed records does not send is as the device holds it.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "tablecells.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using P6::savedWell;

namespace {

// A declared field of a record the Save writes, where it stands in the
// record (a list's: in its first item).
struct CellField
{
    int read = 0;
    FieldAt at;
    int number = 0;
};

QVector<CellField> cellFields(const Row &row, const Save &save)
{
    QVector<CellField> out;
    QVector<int> taken;
    for (const Write &write : save.writes) {
        if (write.mirrors < 0 || write.mirrors >= row.reads.size() || write.asked || taken.contains(write.mirrors))
            continue;
        const Read &read = row.reads.at(write.mirrors);
        if (!read.fieldsDeclared || (read.countOffset >= 0 && !read.fieldsPerItem))
            continue;
        taken << write.mirrors;
        for (int f = 0; f < read.fields.size(); ++f) {
            FieldAt field = read.fields.at(f);
            if (field.floating != FieldAt::Float::None)
                continue;
            if (read.fieldsPerItem)
                field.offset += read.first;
            if (field.offset + field.width > read.length)
                continue;
            // A byte the device holds fixed cannot be held past a reach.
            bool fixed = false;
            for (const ByteAt &byte : read.fixed)
                fixed = fixed || (byte.first >= field.offset && byte.first < field.offset + field.width);
            if (read.countOffset >= field.offset && read.countOffset < field.offset + field.width)
                fixed = true;
            if (!fixed)
                out << CellField{write.mirrors, field, f};
        }
    }
    return out;
}

// The field's bytes at an end of its own: a number's every bit clear or
// set, a text its width of letters (none at the bottom: no text is shorter
// than empty).
QByteArray endOf(const FieldAt &field, bool top)
{
    if (field.text)
        return top ? QByteArray(field.width, 'W') : QByteArray();
    return QByteArray(field.width, top ? '\xff' : '\0');
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The widgets of a cell's editor a key at an end moves: the editor itself
// or its spin boxes, sliders and combos; a line edit of its own else, or the
// line edits it is made of (a colour's level, hue and saturation fields).
QVector<QWidget *> keyedIn(QWidget *editor)
{
    QVector<QWidget *> out;
    if (!editor)
        return out;
    const auto steps = [](QWidget *widget) {
        return qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)
               || qobject_cast<QComboBox *>(widget);
    };
    if (steps(editor))
        return {editor};
    for (QWidget *inside : editor->findChildren<QWidget *>()) {
        if (steps(inside) && inside->isEnabled() && inside->isVisibleTo(editor))
            out << inside;
    }
    if (out.isEmpty()) {
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            out << line;
            return out;
        }
        for (QLineEdit *field : editor->findChildren<QLineEdit *>()) {
            if (field->isEnabled() && !field->isReadOnly() && field->isVisibleTo(editor))
                out << field;
        }
    }
    return out;
}

// The numbers a text shows, in order: "Level:150%;Hue:12;Saturation:34;"
// and an editor's fields 150, 12 and 34 show the same.
QStringList numbersIn(const QString &text)
{
    QStringList out;
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text);
    while (found.hasNext())
        out << found.next().captured();
    return out;
}

// All an open editor shows, its parts left to right (a time control's
// fields and the separators between them: "109:13:5").
QString editorShows(QWidget *editor)
{
    QString text;
    if (!editor || editorText(editor, text))
        return text;
    QVector<QPair<int, QString>> parts;
    for (QWidget *inside : editor->findChildren<QWidget *>()) {
        QString one;
        if (!ownedText(inside) && inside->isVisibleTo(editor) && editorText(inside, one))
            parts << qMakePair(inside->mapTo(editor, QPoint()).x(), one);
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
    for (const auto &part : qAsConst(parts))
        text += part.second;
    return text;
}

} // namespace

bool Runner::writesCellFields(const Row &row, const Save &save)
{
    return !save.command && !cellFields(row, save).isEmpty();
}

int Runner::cellsBeyondReach(const Row &row, const Save &pressed, MyDialog *page,
                             const std::function<bool()> &readAgain, const QSet<QWidget *> &besides,
                             QStringList &faults)
{
    const auto tablesNow = [&] { return typedTables(groupOfSave(page, pressed), page, besides); };
    if (tablesNow().isEmpty())
        return 0;
    const QVector<CellField> fields = cellFields(row, pressed);
    QMap<int, QByteArray> rest;
    for (const CellField &one : fields)
        rest.insert(one.read, device->record(one.read));
    const auto hold = [&](const CellField &one, const QByteArray &bytes) {
        for (auto record = rest.cbegin(); record != rest.cend(); ++record) {
            for (int i = 0; i < record.value().size(); ++i)
                device->setByte(record.key(), i, uchar(record.value().at(i)));
        }
        for (int i = 0; i < one.at.width; ++i)
            device->setByte(one.read, one.at.offset + i, i < bytes.size() ? uchar(bytes.at(i)) : uchar(0));
    };
    const auto cellText = [&](int t, int r, int c) {
        QTableWidget *table = tablesNow().value(t);
        return table && r < table->rowCount() && c < table->columnCount() ? cellNow(table, r, c) : QString();
    };
    const auto fieldName = [&](const CellField &one) {
        return QStringLiteral("field %1 of %2").arg(one.number + 1).arg(readName(row.reads.at(one.read)));
    };

    const auto closeEditor = [&] {
        QWidget *focus = QApplication::focusWidget();
        if (focus && page->isAncestorOf(focus))
            QTest::keyClick(focus, Qt::Key_Return);
        PageFixture::waitIdle(page);
    };
    // A cell's editor opened as the user opens it: a click; where the click
    // opens none over it but opens a choice in another cell of its row (a
    // channel taking part in the scene or not), that choice's other items
    // picked in turn until one opens it ("Enable" shows the state's editor).
    QString road;
    const auto openAsUser = [&](QTableWidget *table, int r, int c) -> QWidget * {
        road.clear();
        QWidget *editor = openCell(table, r, c, page);
        if (editor || !table->inherits("MultiListCtrl"))
            return editor;
        for (int other = 0; other < table->columnCount(); ++other) {
            auto *choice = other == c ? nullptr : qobject_cast<QComboBox *>(table->cellWidget(r, other));
            for (int i = 0; choice && choice->isEnabled() && i < choice->count(); ++i) {
                if (i == choice->currentIndex())
                    continue;
                pick(choice, i);
                PageFixture::waitIdle(page);
                if (QWidget *over = table->cellWidget(r, c)) {
                    road = QStringLiteral("\"%1\" picked in cell %2,%3").arg(choice->itemText(i)).arg(r + 1).arg(other + 1);
                    return over;
                }
                choice = qobject_cast<QComboBox *>(table->cellWidget(r, other));
            }
        }
        return nullptr;
    };
    // The class of the editor a cell opens as the user opens it.
    const auto openedKind = [&](int t, int r, int c) {
        QTableWidget *table = tablesNow().value(t);
        QWidget *editor = table && r < table->rowCount() ? openAsUser(table, r, c) : nullptr;
        const QString kind = editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("no editor");
        if (editor)
            closeEditor();
        return kind;
    };

    // The cell that shows the field: the first that shows otherwise over
    // its two ends (each column of each table judged by one field, and by
    // one more for each other editor its rows open: a row's kind may pick
    // its cell's editor, a level's slider in one row, a colour's fields in
    // the next).
    struct Placed
    {
        CellField field;
        int table = 0;
        int row = 0;
        int column = 0;
    };
    QVector<Placed> placed;
    QSet<QPair<int, int>> columnsTaken;
    QMap<QPair<int, int>, QStringList> kindsTaken;
    const int mostTried = 24;
    int tried = 0;
    for (const CellField &one : fields) {
        if (tried++ >= mostTried)
            break;
        QVector<QVector<QStringList>> shown[2];
        for (const bool top : {false, true}) {
            hold(one, endOf(one.at, top));
            if (!readAgain()) {
                notCompared(row.pageClass, QStringLiteral("P5 beyond reach"),
                            QStringLiteral("the page did not read a field held at an end of its own"));
                return 0;
            }
            for (QTableWidget *table : tablesNow()) {
                QVector<QStringList> cells;
                for (int r = 0; table && r < table->rowCount(); ++r) {
                    QStringList line;
                    for (int c = 0; c < table->columnCount(); ++c)
                        line << (table->isColumnHidden(c) ? QString() : cellNow(table, r, c));
                    cells << line;
                }
                shown[top ? 1 : 0] << cells;
            }
        }
        bool found = false;
        for (int t = 0; !found && t < shown[0].size() && t < shown[1].size(); ++t) {
            for (int r = 0; !found && r < shown[0].at(t).size() && r < shown[1].at(t).size(); ++r) {
                for (int c = 0; !found && c < shown[0].at(t).at(r).size(); ++c) {
                    if (shown[0].at(t).at(r).at(c) == shown[1].at(t).at(r).value(c))
                        continue;
                    found = true;
                    const QPair<int, int> column = qMakePair(t, c);
                    if (!columnsTaken.contains(column)) {
                        columnsTaken.insert(column);
                        placed << Placed{one, t, r, c};
                        continue;
                    }
                    QStringList &kinds = kindsTaken[column];
                    if (kinds.isEmpty()) {
                        for (const Placed &before : qAsConst(placed)) {
                            if (before.table == t && before.column == c)
                                kinds << openedKind(t, before.row, c);
                        }
                    }
                    const QString kind = openedKind(t, r, c);
                    if (!kinds.contains(kind)) {
                        kinds << kind;
                        placed << Placed{one, t, r, c};
                    }
                }
            }
        }
    }

    if (placed.isEmpty()) {
        notCompared(row.pageClass, QStringLiteral("P5 beyond reach"),
                    QStringLiteral("no cell of %1 tables shows otherwise over a field's ends (%2 fields tried)")
                        .arg(tablesNow().size())
                        .arg(qMin(tried, mostTried)));
        return 0;
    }
    struct Click
    {
        bool well = false;
        QStringList said;
        QList<HarnessDevice::Sent> wrote;
        QByteArray went;
    };
    // The Save clicked; the field's bytes as they went (a Save of changed
    // records that sends no record of it leaves the device's).
    const auto click = [&](const CellField &one) {
        Click out;
        out.wrote = clickSave(page, pressed, &out.said);
        const bool unchanged = out.wrote.isEmpty() && out.said.join(QLatin1Char(' ')).contains(QLatin1String("not been changed"));
        out.well = unchanged || (savedWell(pressed, out.said) && !out.wrote.isEmpty());
        const QMap<int, uchar> record = recordsSent(*device, row, out.wrote, true).value(one.read);
        bool whole = true;
        for (int i = 0; i < one.at.width; ++i)
            whole = whole && record.contains(one.at.offset + i);
        if (whole && !record.isEmpty()) {
            for (int i = 0; i < one.at.width; ++i)
                out.went.append(char(record.value(one.at.offset + i)));
        } else {
            out.went = device->record(one.read).mid(one.at.offset, one.at.width);
        }
        return out;
    };
    const auto asHeldBytes = [](const FieldAt &field, const QByteArray &bytes) {
        QByteArray out = bytes.left(field.width);
        out.append(QByteArray(field.width - out.size(), '\0'));
        return out;
    };

    int judged = 0;
    for (const Placed &at : qAsConst(placed)) {
        const CellField &one = at.field;
        for (const bool top : {true, false}) {
            if (one.at.text && !top)
                continue;
            const QByteArray held = asHeldBytes(one.at, endOf(one.at, top));
            const QString end = top ? QStringLiteral("top") : QStringLiteral("bottom");
            QTableWidget *table = tablesNow().value(at.table);
            QString where = QStringLiteral("%1 held as [%2] at its %3 end, shown in cell %4,%5 (%6) of %7")
                                      .arg(fieldName(one), hex(held), end)
                                      .arg(at.row + 1)
                                      .arg(at.column + 1)
                                      .arg(table ? editorKind(table, at.row, at.column) : QString(),
                                           table ? QString::fromLatin1(table->metaObject()->className()) : QString());
            // Untouched.
            hold(one, held);
            if (!readAgain())
                return judged;
            const QString readShown = cellText(at.table, at.row, at.column);
            const Click untouched = click(one);
            if (!untouched.well) {
                notCompared(row.pageClass, QStringLiteral("P5 beyond reach"),
                            QStringLiteral("a cell's untouched Save did not go well"));
                continue;
            }
            if (untouched.went != held)
                faults << QStringLiteral("%1, showing [%2]: the untouched Save sent [%3] for it [%4]")
                              .arg(where, readShown, hex(untouched.went), asText(untouched.wrote).join(QStringLiteral(", ")));
            // Opened and closed untouched.
            hold(one, held);
            if (!readAgain())
                return judged;
            table = tablesNow().value(at.table);
            if (!table)
                continue;
            QWidget *editor = openAsUser(table, at.row, at.column);
            if (!editor) {
                notCompared(row.pageClass, QStringLiteral("P5 beyond reach"), QStringLiteral("a cell shown opens no editor"));
                continue;
            }
            if (!road.isEmpty())
                where += QStringLiteral(", its editor opened by ") + road;
            const QString openShown = cellText(at.table, at.row, at.column);
            closeEditor();
            const Click opened = click(one);
            if (opened.well && opened.went != held)
                faults << QStringLiteral("%1: its editor opened (showing [%2]) and closed with Return, nothing typed, "
                                         "its Save sent [%3] for it [%4]")
                              .arg(where, openShown, hex(opened.went), asText(opened.wrote).join(QStringLiteral(", ")));
            // Keyed at the end.
            hold(one, held);
            if (!readAgain())
                return judged;
            table = tablesNow().value(at.table);
            editor = table ? openAsUser(table, at.row, at.column) : nullptr;
            if (!editor) {
                notCompared(row.pageClass, QStringLiteral("P5 beyond reach"),
                            QStringLiteral("a cell shown opens no editor once read again"));
                continue;
            }
            const QString openAgain = cellText(at.table, at.row, at.column);
            const QString editorOver = editorShows(editor);
            // A choice may name two codes alike (a code of no item said as
            // the item "Invalid" is): its texts tell no two values apart.
            bool choice = false;
            // A line editor no key at an end moves: what it shows retyped
            // over itself, the user's touch of the value it shows.
            const QVector<QWidget *> keyedWidgets = keyedIn(editor);
            auto *line = keyedWidgets.size() == 1 ? qobject_cast<QLineEdit *>(keyedWidgets.first()) : nullptr;
            const QString lineShown = line ? line->text() : QString();
            QStringList fieldsShown;
            for (QWidget *widget : keyedWidgets) {
                choice = choice || qobject_cast<QComboBox *>(widget);
                focusOn(widget);
                if (auto *field = qobject_cast<QLineEdit *>(widget)) {
                    const QString text = field->text();
                    fieldsShown << text;
                    field->selectAll();
                    QTest::keyClicks(field, text);
                    continue;
                }
                for (const Qt::Key key : top ? QVector<Qt::Key>{Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End}
                                             : QVector<Qt::Key>{Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home})
                    QTest::keyClick(widget, key);
            }
            PageFixture::waitIdle(page);
            const QString keyedOpen = editorShows(editor);
            closeEditor();
            const QString keyedShown = cellText(at.table, at.row, at.column);
            const QString keys = line                    ? QStringLiteral("its text [%1] retyped").arg(lineShown)
                                 : !fieldsShown.isEmpty() ? QStringLiteral("its fields' texts [%1] retyped")
                                                                .arg(fieldsShown.join(QStringLiteral(", ")))
                                 : top ? QStringLiteral("keyed Right, Up, PageUp, End")
                                       : QStringLiteral("keyed Left, Down, PageDown, Home");
            const Click keyed = click(one);
            if (!keyed.well) {
                const bool told = !keyed.said.isEmpty() && !keyed.said.contains(QStringLiteral("Success!"));
                if (!told)
                    faults << QStringLiteral("%1: %2 in its editor, the Save sent [%3] and said \"%4\"")
                                  .arg(where, keys, asText(keyed.wrote).join(QStringLiteral(", ")),
                                       keyed.said.join(QStringLiteral(" | ")));
                else
                    notCompared(row.pageClass, QStringLiteral("P5 beyond reach"),
                                QStringLiteral("a cell keyed at its end refused its Save: ") + keyed.said.join(QStringLiteral(" | ")));
                continue;
            }
            ++judged;
            // The value the touch sent, read anew (the device holds it).
            if (!readAgain())
                return judged;
            const QString sentShown = cellText(at.table, at.row, at.column);
            table = tablesNow().value(at.table);
            QString sentReopened;
            QString editorOverSent;
            if (QWidget *again = table ? openAsUser(table, at.row, at.column) : nullptr) {
                editorOverSent = editorShows(again);
                closeEditor();
                sentReopened = cellText(at.table, at.row, at.column);
            }
            // An editor that opens showing its cell's text over the value
            // the touch sent shows it over the value read too.
            if (editorOverSent == sentShown && editorOver != readShown)
                faults << QStringLiteral("%1: the cell shows [%2] and its editor opens showing [%3], where over [%4] "
                                         "both show [%5]")
                              .arg(where, readShown, editorOver, hex(keyed.went), sentShown);
            // An editor of parts shows the numbers its cell shows, over the
            // value the touch sent and so over the value read.
            const QStringList sentNumbers = numbersIn(sentShown);
            if (editorOverSent != sentShown && !sentNumbers.isEmpty() && numbersIn(editorOverSent) == sentNumbers
                && numbersIn(editorOver) != numbersIn(readShown))
                faults << QStringLiteral("%1: the cell shows [%2] and its editor opens showing [%3], where over [%4] "
                                         "the cell shows [%5] and its editor the same numbers [%6]")
                              .arg(where, readShown, editorOver, hex(keyed.went), sentShown, editorOverSent);
            if (keyed.went != held && line && keyedShown == openAgain)
                faults << QStringLiteral("%1: its editor showed [%2] opened, and with %3 the cell shows [%4] and its "
                                         "Save sent [%5] where untouched it sends [%6]")
                              .arg(where, openAgain, keys, keyedShown, hex(keyed.went), hex(held));
            if (keyed.went != held && !choice && !line) {
                if (keyedOpen == editorOver)
                    faults << QStringLiteral("%1: its editor showed [%2] opened, and the same %3 there, whose Save "
                                             "sent [%4] where untouched it sends [%5]")
                                  .arg(where, editorOver, keys, hex(keyed.went), hex(held));
                if (readShown == sentShown)
                    faults << QStringLiteral("%1: the cell shows [%2] over it and the same over [%3], which its editor "
                                             "sent, %4: one shown, two sent")
                                  .arg(where, readShown, hex(keyed.went), keys);
            }
            if (keyedShown != sentReopened)
                faults << QStringLiteral("%1: %2 in its editor, the cell showed [%3] and its Save sent [%4] "
                                         "[%5], which read anew shows [%6]")
                              .arg(where, keys, keyedShown, hex(keyed.went), asText(keyed.wrote).join(QStringLiteral(", ")),
                                   sentReopened);
            if (!faults.isEmpty())
                return judged;
        }
    }
    // The device as the step found it.
    if (!fields.isEmpty()) {
        hold(fields.first(), rest.value(fields.first().read).mid(fields.first().at.offset, fields.first().at.width));
        readAgain();
    }
    return judged;
}

} // namespace Conformance
