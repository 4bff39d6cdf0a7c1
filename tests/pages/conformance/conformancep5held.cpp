// P5 over a row's held bytes: each field re-entered as shown, and a pick of
// another item, re-code nothing the user did not touch; a text cell typed
// away and back goes out.
#include "conformancerunner.h"

#include "heldout.h"
#include "projectwrites.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"
#include "conformancep6parts.h"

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
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

namespace {

// Changes a field to another value the user can type: a text's characters
// beyond ASCII typed as plain letters (a device's text need not be one the
// page takes typed), any other value as editOne changes it.
bool plainOther(QWidget *widget, Edited &state)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (edit && editable(edit)) {
        QString plain = edit->text();
        for (QChar &character : plain) {
            if (character.unicode() > 0x7E)
                character = QLatin1Char('e');
        }
        if (plain != edit->text() && accepts(edit, plain)) {
            state = Edited{edit, edit->text(), -1, false, 0};
            typeInto(edit, plain);
            return edit->text() == plain;
        }
    }
    return editOne(widget, state);
}

// The user opens a table cell's line editor: a list's cell picked (a job
// the pick starts waited for, as the user waits), then F2; another table's
// cell clicked, unless its row's editors are open. Null when it opens no
// line editor that takes input.
QLineEdit *cellEditor(QTableWidget *table, int row, int column, MyDialog *page)
{
    auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
    if (!editor && qobject_cast<EditListCtrl *>(table)) {
        PageFixture::clickCell(table, row, column);
        PageFixture::waitIdle(page);
        QApplication::setActiveWindow(table->window());
        table->setFocus();
        QTest::keyClick(table, Qt::Key_F2);
        editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
    } else if (!editor) {
        editor = qobject_cast<QLineEdit *>(openCell(table, row, column, page));
    }
    return editor && editable(editor) ? editor : nullptr;
}

// All of the editor's text selected, text typed over it and the cell left
// with Tab (Enter would press the window's first button).
void typeAndLeave(QTableWidget *table, int row, int column, QLineEdit *editor, const QString &text, MyDialog *page)
{
    focusOn(editor);
    PageFixture::typeInto(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    // A list's editor goes right after and leaves its text in the cell.
    if (qobject_cast<EditListCtrl *>(table))
        QTest::qWaitFor([table, row, column] { return !table->cellWidget(row, column); }, 2000);
    PageFixture::waitIdle(page);
}

// What a table cell shows: its open editor's text, else its own.
QString cellText(QTableWidget *table, int row, int column)
{
    if (auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column)))
        return editor->text();
    const QTableWidgetItem *item = table->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

} // namespace

namespace {

// Whether sent ("XXXX hh hh ..") is read with the field of a text typed back
// to what it shows coded anew: the text's bytes and its end as read, then
// zeros in place of whatever the read held after that end, every other byte
// as read.
bool codedOverRead(const QString &sent, const QString &read, const QByteArray &text)
{
    const QStringList out = sent.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList in = read.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (out.size() != in.size() || out.isEmpty() || out.first() != in.first())
        return false;
    QByteArray was;
    QByteArray now;
    for (int i = 1; i < in.size(); ++i) {
        was += char(in.at(i).toInt(nullptr, 16));
        now += char(out.at(i).toInt(nullptr, 16));
    }
    // No end of it in the read (it fills its field): the code is the read.
    if (was.indexOf(text + '\0') < 0)
        return out == in;
    int last = -1;
    for (int at = 0; at < was.size(); ++at) {
        if (was.at(at) != now.at(at))
            last = at;
    }
    // Each place the text stands in the read, its end a NUL: one of them is
    // the field typed back.
    for (int from = was.indexOf(text + '\0'); from >= 0; from = was.indexOf(text + '\0', from + 1)) {
        const int end = from + text.size();
        if (last >= 0 && last <= end)
            continue;
        bool zeros = true;
        for (int at = end + 1; zeros && at <= last; ++at)
            zeros = now.at(at) == '\0';
        // The read held something right after the text's end: the code
        // sends a zero there.
        const bool filled = end + 1 >= was.size() || was.at(end + 1) == '\0' || now.at(end + 1) == '\0';
        if (zeros && filled)
            return true;
    }
    return false;
}

// Whether sent is read with the field of a string its length counts (no
// NUL ends it) typed back coded anew: its bytes as read, then zeros up to
// the last byte that differs, every other byte as read; the read held
// something right after the string, the code a zero there.
bool countedOverRead(const QString &sent, const QString &read, const QByteArray &bytes)
{
    const QStringList out = sent.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList in = read.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (bytes.isEmpty() || out.size() != in.size() || out.isEmpty() || out.first() != in.first())
        return false;
    QByteArray was;
    QByteArray now;
    for (int i = 1; i < in.size(); ++i) {
        was += char(in.at(i).toInt(nullptr, 16));
        now += char(out.at(i).toInt(nullptr, 16));
    }
    int first = -1;
    int last = -1;
    for (int at = 0; at < was.size(); ++at) {
        if (was.at(at) != now.at(at)) {
            first = first < 0 ? at : first;
            last = at;
        }
    }
    for (int from = was.indexOf(bytes); from >= 0; from = was.indexOf(bytes, from + 1)) {
        const int end = from + bytes.size();
        if (end >= now.size() || now.at(end) != '\0' || (first >= 0 && first < end))
            continue;
        bool zeros = true;
        for (int at = end; zeros && at <= last; ++at)
            zeros = now.at(at) == '\0';
        if (zeros)
            return true;
    }
    return false;
}

// The bytes a hex string's text stands for ("0D,0A"); empty when it is none.
QByteArray hexTextBytes(const QString &text)
{
    QByteArray bytes;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 16);
        if (!ok || part.trimmed().size() != 2 || value < 0 || value > 0xFF)
            return QByteArray();
        bytes += char(value);
    }
    return bytes;
}

} // namespace

// Over the odd record with a plain text in each text a read of the Save
// declares, each text cell of the group's in-place tables (of its first and
// its last row) typed to another text, then back to what it showed, and
// Save: the text is the user's, so its row's record goes out as read but
// for the text's field, the code of the text; no other row's record changes (a Save of
// changed records sends no other, one of whole records sends the others as
// read).
void Runner::typedBack(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString step = QStringLiteral("P5 typed back of ") + pressed.group;
    QVector<Row::HeldBytes> texts = row.heldBytes;
    const auto plainText = [](int read) { return QStringLiteral("Text %1").arg(read); };
    for (const Write &write : pressed.writes + pressed.typedTexts) {
        const Read *read = write.mirrors >= 0 ? &row.reads.at(write.mirrors) : nullptr;
        if (!read || read->fieldsPerItem)
            continue;
        for (const FieldAt &field : read->fields) {
            if (field.text) {
                const QByteArray plain = plainText(write.mirrors).toLatin1();
                texts << Row::HeldBytes{write.mirrors, field.offset, plain.leftJustified(field.width, '\0', true)};
            }
        }
    }
    const auto opened = [&]() { return beginWith(row, texts); };
    // The text cells, by table, row and column.
    struct Cell
    {
        int table;
        int row;
        int column;
    };
    QVector<Cell> cells;
    {
        OpenPage first = opened();
        QVERIFY(first);
        QWidget *box = groupToEdit(first.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        const QList<QTableWidget *> tables = box->findChildren<QTableWidget *>();
        for (int t = 0; t < tables.size(); ++t) {
            QTableWidget *table = tables.at(t);
            if (!inPlace(table))
                continue;
            QVector<int> rows{0};
            if (table->rowCount() > 1)
                rows << table->rowCount() - 1;
            for (const int at : qAsConst(rows)) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QString text = cellText(table, at, column);
                    if (text.isEmpty() || !wordsNoNumber(text))
                        continue;
                    // Only a cell the user types into; its editor then left
                    // with Escape.
                    if (QLineEdit *editor = cellEditor(table, at, column, first.get())) {
                        cells << Cell{t, at, column};
                        QTest::keyClick(editor, Qt::Key_Escape);
                        PageFixture::waitIdle(first.get());
                    }
                }
            }
        }
    }
    if (cells.isEmpty())
        return;
    QTimer warnings;
    closeWarnings(warnings);
    int compared = 0;
    for (const Cell &cell : qAsConst(cells)) {
        OpenPage on = opened();
        QVERIFY(on);
        QWidget *box = groupToEdit(on.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        QTableWidget *table = box->findChildren<QTableWidget *>().value(cell.table);
        QVERIFY2(table && inPlace(table), qPrintable(pressed.group));
        const QStringList held = expected(pressed);
        const QString shown = cellText(table, cell.row, cell.column);
        QLineEdit *editor = cellEditor(table, cell.row, cell.column, on.get());
        const QString other = editor ? otherText(editor) : QString();
        if (other.isNull()) {
            notCompared(page, step, QStringLiteral("a text cell's line editor takes no other text"));
            continue;
        }
        typeAndLeave(table, cell.row, cell.column, editor, other, on.get());
        const QString away = cellText(table, cell.row, cell.column);
        editor = away == shown ? nullptr : cellEditor(table, cell.row, cell.column, on.get());
        if (!editor) {
            notCompared(page, step, QStringLiteral("a text cell takes no other text and back"));
            continue;
        }
        typeAndLeave(table, cell.row, cell.column, editor, shown, on.get());
        if (cellText(table, cell.row, cell.column) != shown) {
            notCompared(page, step, QStringLiteral("a text cell's editor cannot hold what it showed"));
            continue;
        }
        QStringList said;
        QStringList sent = asText(press(on.get(), pressed, &said));
        for (const HarnessDevice::Sent &answered : device->answered()) {
            for (const Write &typed : pressed.typedTexts) {
                if (typed.operation == answered.operation && answered.content.startsWith(typed.key))
                    sent << asText({answered});
            }
        }
        // That row's record as read: of a Save of changed records with a
        // write a row, the row's own write; of another, the one it sends.
        QStringList wanted = held;
        if (pressed.onlyChanged)
            wanted = held.size() == table->rowCount() ? QStringList{held.at(cell.row)} : pairedHeld(sent, held);
        for (const Write &typed : pressed.typedTexts) {
            if (plainText(typed.mirrors) == shown)
                wanted << QString::asprintf("%04X ", typed.operation)
                              + QString::fromLatin1(device->expectedWrite(typed).toHex(' '));
        }
        // Typed back to exactly what the read showed, the text goes out as
        // its code: the record as read, zeros after the text's end in its
        // field (a string its length counts ended there, a hex string's
        // code its bytes).
        const QByteArray hexBytes = hexTextBytes(shown);
        bool coded = sent.size() == wanted.size();
        for (int i = 0; coded && i < sent.size(); ++i)
            coded = codedOverRead(sent.at(i), wanted.at(i), shown.toUtf8())
                    || countedOverRead(sent.at(i), wanted.at(i), shown.toUtf8())
                    || countedOverRead(sent.at(i), wanted.at(i), hexBytes);
        const bool good = (pressed.onlyChanged ? sent.size() == 1 : !sent.isEmpty()) && coded;
        const QString what = QStringLiteral("cell %1,%2 typed \"%3\" and back to \"%4\"")
                                 .arg(cell.row)
                                 .arg(cell.column)
                                 .arg(away, shown);
        QVERIFY2(good || !checks(page, QStringLiteral("P5 typed back"), pressed.group),
                 qPrintable(QStringLiteral("%1, %2: sent [%3], that row's record as read [%4]; said %5")
                                .arg(pressed.group, what, sent.join(QStringLiteral(", ")),
                                     wanted.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")))));
        ++compared;
    }
    steps[page][QStringLiteral("typed-back")] += compared;
}

// P5: a line editor of the Save's group showing a text a read brought, its
// field holding bytes after the text's end, typed to another text and back
// to what it showed: the Save sends the code of that text (zeros after its
// end), never the read's bytes.
void Runner::typedBackLines(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString step = QStringLiteral("P5 typed back of ") + pressed.group;
    QVector<Row::HeldBytes> texts;
    QStringList plains;
    // A text stored over several writes is one field, judged whole by the
    // steps that join them: a text planted in each part is no text it holds.
    QVector<int> splitWrites;
    for (const Save::SplitText &split : pressed.splitTexts)
        splitWrites << split.writes;
    for (int w = 0; w < pressed.writes.size(); ++w) {
        const Write &write = pressed.writes.at(w);
        const Read *read = write.mirrors >= 0 ? &row.reads.at(write.mirrors) : nullptr;
        if (!read || read->fieldsPerItem || splitWrites.contains(w))
            continue;
        for (const FieldAt &field : read->fields) {
            const QByteArray plain = QStringLiteral("Line %1").arg(write.mirrors).toLatin1();
            if (!field.text || field.keepsAfterNul || plain.size() + 2 > field.width)
                continue;
            // The text, its end, then bytes the device keeps past it.
            texts << Row::HeldBytes{write.mirrors, field.offset,
                                    (plain + '\0').leftJustified(field.width, 'Z', true)};
            plains << QString::fromLatin1(plain);
        }
    }
    if (texts.isEmpty())
        return;
    const auto opened = [&]() { return beginWith(row, texts); };
    QVector<FieldKey> lines;
    {
        OpenPage first = opened();
        QVERIFY(first);
        QWidget *box = groupToEdit(first.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        for (QLineEdit *edit : box->findChildren<QLineEdit *>()) {
            if (plains.contains(edit->text()) && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
                && !ownedText(edit) && !overCell(edit))
                lines << keyOf(box, edit);
        }
    }
    int compared = 0;
    for (const FieldKey &key : qAsConst(lines)) {
        OpenPage on = opened();
        QVERIFY(on);
        QWidget *box = groupToEdit(on.get(), pressed);
        auto *edit = box ? qobject_cast<QLineEdit *>(fieldAt(box, key)) : nullptr;
        QVERIFY2(edit, qPrintable(pressed.group));
        const QString shown = edit->text();
        const QString other = otherText(edit);
        if (other.isNull()) {
            notCompared(page, step, QStringLiteral("a text's line editor takes no other text"));
            continue;
        }
        typeInto(edit, other);
        PageFixture::waitIdle(on.get());
        typeInto(edit, shown);
        PageFixture::waitIdle(on.get());
        if (edit->text() != shown) {
            notCompared(page, step, QStringLiteral("a text's line editor cannot hold what it showed"));
            continue;
        }
        const QStringList held = expected(pressed);
        QStringList said;
        const QStringList sent = asText(press(on.get(), pressed, &said));
        // A Save of changed records: the records it sent, each as read.
        const QStringList wanted = pressed.onlyChanged ? pairedHeld(sent, held) : held;
        bool coded = sent.size() == wanted.size() && !sent.isEmpty();
        for (int i = 0; coded && i < sent.size(); ++i)
            coded = codedOverRead(sent.at(i), wanted.at(i), shown.toUtf8());
        QVERIFY2(coded || !checks(page, QStringLiteral("P5 typed back"), pressed.group),
                 qPrintable(QStringLiteral("%1, \"%2\" typed \"%3\" and back: sent [%4], the record as read [%5] "
                                           "(the text's code goes out, zeros after its end); said %6")
                                .arg(pressed.group, shown, other, sent.join(QStringLiteral(", ")),
                                     wanted.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")))));
        ++compared;
    }
    steps[page][QStringLiteral("typed-back-lines")] += compared;
}

OpenPage Runner::beginHeld(const Row &row)
{
    return beginWith(row, row.heldBytes);
}

OpenPage Runner::beginWith(const Row &row, const QVector<Row::HeldBytes> &bytes)
{
    OpenPage page = begin(row, Pattern::Odd, Opening::Unread);
    device->setBytes(bytes);
    if (!readAll(page.get(), row))
        page.reset();
    return page;
}

// Over the row's held bytes, each field of the Save's group re-entered as it
// shows them, then Save, against the same value entered over the zeros
// record: a Save refused on one side and sent on the other, or refused with
// other words, is a value judged by the record it was read from. And once
// another value was saved, the field put back as the read showed it goes
// out as it did re-entered right after the read.
void Runner::heldAsShown(const Row &row, const Save &pressed)
{
    if (!pressed.command) {
        typedBack(row, pressed);
        if (QTest::currentTestFailed())
            return;
        typedBackLines(row, pressed);
        if (QTest::currentTestFailed())
            return;
    }
    bool writesHeld = false;
    for (const Write &write : pressed.writes) {
        for (const Row::HeldBytes &set : row.heldBytes)
            writesHeld = writesHeld || write.mirrors == set.read;
    }
    if (!writesHeld || pressed.command)
        return;
    const QString &page = row.pageClass;
    // What a Save did: sent, or refused with words (nothing sent, no
    // success said).
    struct Outcome
    {
        QStringList sent;
        QString refusal;
    };
    const auto saveOn = [&](MyDialog *on) {
        QStringList said;
        Outcome out;
        out.sent = asText(press(on, pressed, &said));
        if (out.sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!")))
            out.refusal = said.join(QStringLiteral(" | "));
        return out;
    };
    // A refusal is the entry's own when the page's untouched Save before it
    // did not say it: one the pattern's other values bring (a zeros record
    // no Save takes) tells nothing of the field.
    const auto ownRefusal = [](const Outcome &before, const Outcome &after) {
        return !after.refusal.isEmpty() && after.refusal != before.refusal;
    };
    const auto describe = [](const Outcome &one) {
        return one.refusal.isEmpty() ? QStringLiteral("sent [%1]").arg(one.sent.join(QStringLiteral(", ")))
                                     : QStringLiteral("refused: %1").arg(one.refusal);
    };
    // The fields a user can re-enter, by their place among the group's widgets.
    QVector<FieldKey> fields;
    {
        OpenPage first = beginHeld(row);
        QVERIFY(first);
        QWidget *box = groupToEdit(first.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (reenterable(widget))
                fields << keyOf(box, widget);
        }
    }
    // Each field on pages of its own, so that no other field's entry
    // refuses its Save.
    const auto fieldOn = [&pressed](MyDialog *on, const FieldKey &at) -> QWidget * {
        return fieldAt(on ? groupToEdit(on, pressed) : nullptr, at);
    };
    int compared = 0;
    for (const FieldKey &at : qAsConst(fields)) {
        // Re-entered as it shows the held bytes, then Save.
        OpenPage asHeld = beginHeld(row);
        QVERIFY(asHeld);
        QWidget *field = fieldOn(asHeld.get(), at);
        QVERIFY2(field, qPrintable(pressed.group));
        const QString what = QString::fromLatin1(field->metaObject()->className());
        const Outcome heldBefore = saveOn(asHeld.get());
        if (QString why; !asShown(field, &why)) {
            notCompared(page, QStringLiteral("P5 typed as shown of ") + pressed.group,
                        QStringLiteral("over held bytes ") + why);
            continue;
        }
        PageFixture::waitIdle(asHeld.get());
        const QVariant value = enteredValue(field);
        const Outcome shown = saveOn(asHeld.get());
        asHeld.reset();

        // Another value saved, then the field put back as the read showed it:
        // it goes out as re-entered right after the read.
        if (!pressed.onlyChanged) {
            OpenPage saved = beginHeld(row);
            QVERIFY(saved);
            QWidget *again = fieldOn(saved.get(), at);
            QVERIFY2(again, qPrintable(pressed.group));
            Edited state;
            markTicked(groupOfSave(saved.get(), pressed));
            const QString setBack = QStringLiteral("P3 set back over held bytes of ") + pressed.group;
            if (!plainOther(again, state))
                notCompared(page, setBack, QStringLiteral("a %1 takes no other value").arg(what));
            else {
                QStringList said;
                const QStringList other = asText(press(saved.get(), pressed, &said));
                const bool good = !other.isEmpty()
                                  && (pressed.silentSuccess ? said.isEmpty() : said.contains(QStringLiteral("Success!")));
                if (!good)
                    notCompared(page, setBack, QStringLiteral("another value's Save is not a good one"));
                else {
                    editBack(state);
                    PageFixture::waitIdle(saved.get());
                    const Outcome back = saveOn(saved.get());
                    QVERIFY2((back.sent == shown.sent && back.refusal == shown.refusal)
                                 || !checks(page, QStringLiteral("P3 set back"), pressed.group),
                             qPrintable(QStringLiteral("%1, over held bytes (%2 showing %3): put back after a save "
                                                       "of another value %4; re-entered right after the read %5")
                                            .arg(pressed.group, what, value.toString(), describe(back),
                                                 describe(shown))));
                    ++compared;
                }
            }
        }

        // The same value entered over the zeros record, then Save.
        OpenPage zeros = begin(row, Pattern::Zeros, Opening::Read);
        QVERIFY(zeros);
        QWidget *zeroField = fieldOn(zeros.get(), at);
        QVERIFY2(zeroField, qPrintable(pressed.group));
        const Outcome zerosBefore = saveOn(zeros.get());
        if (!enterValue(zeroField, value)) {
            notCompared(page, QStringLiteral("P5 typed as shown of ") + pressed.group,
                        QStringLiteral("over held bytes, then: ") + notEntered(zeroField, value));
            continue;
        }
        PageFixture::waitIdle(zeros.get());
        const Outcome entered = saveOn(zeros.get());
        const bool shownRefused = ownRefusal(heldBefore, shown);
        const bool enteredRefused = ownRefusal(zerosBefore, entered);
        const bool differ = (shownRefused && !entered.sent.isEmpty()) || (enteredRefused && !shown.sent.isEmpty())
                            || (shownRefused && enteredRefused && shown.refusal != entered.refusal);
        QVERIFY2(!differ || !checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                 qPrintable(QStringLiteral("%1, over held bytes (%2 showing %3): re-entered as shown %4; entered "
                                           "over zeros %5")
                                .arg(pressed.group, what, value.toString(), describe(shown), describe(entered))));
        // Both sent: the bytes the entry changed over zeros carry, as shown,
        // the same code (what a field shows is what goes out, whatever the
        // device held there).
        if (!shown.sent.isEmpty() && !entered.sent.isEmpty() && !pressed.onlyChanged
            && zerosBefore.sent.size() == entered.sent.size() && shown.sent.size() == entered.sent.size()) {
            QStringList wrong;
            const QVector<QPair<int, int>> places = differingPlaces(entered.sent, zerosBefore.sent);
            for (const auto &place : places) {
                if (place.first < shown.sent.size() && !computedByte(row, pressed, shown.sent.at(place.first), place.second)
                    && byteAt(shown.sent, place) != byteAt(entered.sent, place))
                    wrong << QStringLiteral("byte %1 of write %2: %3 as shown, %4 entered over zeros")
                                 .arg(place.second - 1)
                                 .arg(place.first + 1)
                                 .arg(byteAt(shown.sent, place), byteAt(entered.sent, place));
            }
            if (places.size() <= 2)
                QVERIFY2(wrong.isEmpty() || !checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                         qPrintable(QStringLiteral("%1, over held bytes (%2 showing %3): not the code of what it "
                                                   "shows: %4; as shown [%5], over zeros [%6]")
                                        .arg(pressed.group, what, value.toString(), wrong.join(", "),
                                             shown.sent.join(", "), entered.sent.join(", "))));
        }
        ++compared;
    }
    steps[page][QStringLiteral("held-bytes")] += compared;
}

namespace {

// What an editor is, as a user tells one from another: its kind and what it
// offers (a combo's items, a range, a validator's bounds), not the value it
// shows. No editor: a cell showing its text alone.
QString lookOf(QWidget *editor)
{
    if (!editor)
        return QStringLiteral("none");
    QStringList out{QString::fromLatin1(editor->metaObject()->className())};
    QList<QWidget *> parts{editor};
    parts << editor->findChildren<QWidget *>();
    for (QWidget *part : qAsConst(parts)) {
        if (auto *combo = qobject_cast<QComboBox *>(part)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            out << QStringLiteral("items ") + items.join(QLatin1Char('|'));
        } else if (auto *spin = qobject_cast<QSpinBox *>(part)) {
            out << QStringLiteral("spin %1..%2 %3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->suffix());
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(part)) {
            out << QStringLiteral("range %1..%2").arg(slider->minimum()).arg(slider->maximum());
        } else if (auto *edit = qobject_cast<QLineEdit *>(part)) {
            QString rule = QStringLiteral("line %1 %2").arg(edit->maxLength()).arg(edit->inputMask());
            if (auto *number = qobject_cast<const QIntValidator *>(edit->validator()))
                rule += QStringLiteral(" %1..%2").arg(number->bottom()).arg(number->top());
            else if (auto *pattern = qobject_cast<const QRegExpValidator *>(edit->validator()))
                rule += QLatin1Char(' ') + pattern->regExp().pattern();
            else if (auto *expression = qobject_cast<const QRegularExpressionValidator *>(edit->validator()))
                rule += QLatin1Char(' ') + expression->regularExpression().pattern();
            out << rule;
        }
    }
    return out.join(QStringLiteral("; "));
}

// A cell of a row whose editors are open, as the user sees it: its editor,
// the value shown, and whether the page counts it as the user's.
struct CellSeen
{
    QString look;
    QStringList value;
    bool marked = false;
};

CellSeen cellSeen(QTableWidget *table, int row, int column)
{
    CellSeen seen;
    QWidget *editor = table->cellWidget(row, column);
    seen.look = lookOf(editor);
    if (editor) {
        showWidget(editor, seen.value);
        for (QWidget *part : editor->findChildren<QWidget *>())
            showWidget(part, seen.value);
    } else if (QTableWidgetItem *cell = table->QTableWidget::item(row, column)) {
        seen.value << cell->text();
    }
    if (auto *multi = qobject_cast<MultiListCtrl *>(table))
        seen.marked = multi->cellEdited(row, column);
    else if (auto *list = qobject_cast<EditListCtrl *>(table))
        seen.marked = list->cellEdited(row, column);
    else
        seen.marked = EditedCells::isEdited(table, row, column);
    return seen;
}

// A neighbour of a pick whose editor the pick left as it was: marked, it
// shows another value (one the pick set, the user's choice too); a cell
// unmarked shows what it showed (its bytes go out as held). (A field may
// show another item's record unmarked: a combo that also picks what the
// group shows.) What is wrong, or empty.
QString fieldKept(const QString &what, const QStringList &then, const QStringList &now, bool marked, bool cell)
{
    if (marked && now == then)
        return QStringLiteral("%1 marked, its editor and value as they were (%2)")
            .arg(what, now.join(QStringLiteral(", ")));
    if (cell && !marked && now != then)
        return QStringLiteral("%1 shows %2, unmarked, its editor as it was, where it showed %3")
            .arg(what, now.join(QStringLiteral(", ")), then.join(QStringLiteral(", ")));
    return QString();
}

// The value a byte of a write sent carries, as the row declares the record
// it mirrors: the declared field's place in fields (its index), -1 for a
// byte no declared field covers, -2 where the row declares nothing of it (a
// write to another device, of no read, a key, padding or tail byte).
int unitOf(const Row &row, const QVector<PlacedField> &fields, const HarnessDevice &device, const QString &sent,
           int place)
{
    const QStringList parts = sent.split(QLatin1Char(' '));
    if (parts.value(0).startsWith(QLatin1String("to")))
        return -2;
    const QByteArray content = QByteArray::fromHex(parts.mid(1).join(QString()).toLatin1());
    const Write *write = device.writeNamed(parts.value(0).toUShort(nullptr, 16), content);
    if (!write || write->mirrors < 0 || !row.reads.at(write->mirrors).fieldsDeclared)
        return -2;
    const Read &read = row.reads.at(write->mirrors);
    int at = place - 1 - write->key.size();
    if (at < 0)
        return -2;
    int offset = -1;
    for (int i = write->from; i < (write->to < 0 ? read.length : write->to) && offset < 0; ++i) {
        if (!write->omitted.contains(i) && at-- == 0)
            offset = i;
    }
    if (offset < 0)
        return -2;
    // A run sent again in another place carries its source's value.
    for (const Write::Copy &copy : write->copied) {
        if (offset >= copy.to && offset < copy.to + copy.length)
            offset = copy.from + offset - copy.to;
    }
    for (int i = 0; i < fields.size(); ++i) {
        const PlacedField &one = fields.at(i);
        if (one.read == write->mirrors && offset >= one.at && offset < one.at + one.field.width)
            return i;
    }
    return -1;
}

// How many values a Save's bytes that differ from those held belong to: the
// fields the row declares them in, or the runs of neighbouring bytes of one
// write (a value of two bytes may span two declared ones), the fewer. A run
// that each of several writes carries alike, in the same place, is one value
// the Save repeats in each record. The widest run goes to widest (0: the
// bytes are one declared value).
int valuesChanged(const Row &row, const HarnessDevice &device, const QStringList &sent,
                  const QVector<QPair<int, int>> &places, int *widest)
{
    const QVector<PlacedField> fields = placedFields(row);
    // Each run: its write, first place and the bytes sent there.
    struct Run
    {
        int write;
        int from;
        QStringList bytes;
        bool declared = true;
    };
    QVector<Run> runs;
    QSet<int> declared;
    for (const auto &place : places) {
        const int unit = unitOf(row, fields, device, sent.value(place.first), place.second);
        if (unit >= 0)
            declared << unit;
        const bool joins = !runs.isEmpty() && runs.last().write == place.first
                           && runs.last().from + runs.last().bytes.size() == place.second;
        if (!joins)
            runs << Run{place.first, place.second, {}};
        runs.last().bytes << byteAt(sent, place);
        runs.last().declared = runs.last().declared && unit >= 0;
    }
    QSet<QString> alike;
    QSet<QString> undeclared;
    *widest = 0;
    for (const Run &run : qAsConst(runs)) {
        const QString signature = QStringLiteral("%1 %2").arg(run.from).arg(run.bytes.join(QLatin1Char(' ')));
        alike << signature;
        if (!run.declared)
            undeclared << signature;
        *widest = qMax(*widest, int(run.bytes.size()));
    }
    const int byFields = int(declared.size()) + int(undeclared.size());
    if (undeclared.isEmpty() && declared.size() <= 1)
        *widest = 0;
    return qMin(int(alike.size()), byFields);
}

// The bytes in which two lists of writes differ, a few of them, as a
// message says them.
QString placesSaid(const QStringList &sent, const QStringList &held, const QVector<QPair<int, int>> &places)
{
    QStringList out;
    for (const auto &place : places) {
        if (out.size() == 12) {
            out << QStringLiteral("...");
            break;
        }
        const QString was = held.size() == sent.size() ? byteAt(held, place) : QStringLiteral("?");
        out << QStringLiteral("write %1 (%2) byte %3: %4 -> %5")
                   .arg(place.first + 1)
                   .arg(sent.value(place.first).section(QLatin1Char(' '), 0, 0))
                   .arg(place.second - 1)
                   .arg(was, byteAt(sent, place));
    }
    return out.join(QStringLiteral(", "));
}

// The project's rooms seeded for one step where the table holds none, and
// taken away after it.
class RoomsSeeded
{
public:
    explicit RoomsSeeded(bool wanted)
        : seeded(wanted && roomCount() == 0 && seedRooms())
    {
    }
    ~RoomsSeeded()
    {
        if (seeded)
            workDatabase.execDML(QStringLiteral("delete from tbl_project_room"));
    }
    RoomsSeeded(const RoomsSeeded &) = delete;
    RoomsSeeded &operator=(const RoomsSeeded &) = delete;

private:
    static int roomCount()
    {
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select count(*) from tbl_project_room"));
        return query.next() ? query.value(0).toInt() : -1;
    }
    const bool seeded;
};

} // namespace

namespace {

// The group's empty text fields the user can type into, each given a text
// it takes (a letter, else a digit); how many.
int typeIntoEmptyFields(QWidget *group)
{
    int typed = 0;
    for (QLineEdit *line : group->findChildren<QLineEdit *>()) {
        if (!line->text().isEmpty() || !line->isEnabled() || line->isReadOnly() || !line->isVisibleTo(group)
            || qobject_cast<QAbstractSpinBox *>(line->parentWidget()) || qobject_cast<QComboBox *>(line->parentWidget()))
            continue;
        QString text = QStringLiteral("K");
        int at = 0;
        if (line->validator() && line->validator()->validate(text, at) != QValidator::Acceptable)
            text = QStringLiteral("1");
        PageFixture::typeInto(line, text);
        typed += line->text().isEmpty() ? 0 : 1;
    }
    return typed;
}

} // namespace

// A pick of another item (a combo of the group, a combo cell of its tables'
// first rows) over the odd record and the row's held bytes, then Save: the
// bytes the user did not touch go out as read. Only the picked value's own
// bytes may change, those of the fields and cells the page marked as the
// user's because the pick gave them another editor, and checksums. A cell
// whose editor the pick left as it was keeps what it shows and stays
// unmarked. Bytes are told to values by the fields the row declares; where
// it declares none (most tables), by runs: the changed records differ in
// one run of at most four bytes, and one more run for each marked value.
void Runner::picksOther(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString check = QStringLiteral("P5 picks other");
    const QString step = check + QStringLiteral(" of ") + pressed.group;
    if (pressed.command || !checks(page, check, pressed.group))
        return;
    // Rooms to pick in a room combo, as the project holds them.
    const RoomsSeeded rooms(!row.seedProject || row.roomsForHands);
    OpenPage shown = beginHeld(row);
    QVERIFY(shown);
    QWidget *box = groupToEdit(shown.get(), pressed);
    QVERIFY2(box, qPrintable(pressed.group));
    QHash<const Write *, QString> saved;
    QStringList lastSent;
    const auto reopen = [&] {
        // (The page goes first: two of one dialog on one device answer each other.)
        saved.clear();
        lastSent.clear();
        shown.reset();
        shown = beginHeld(row);
        box = shown ? groupToEdit(shown.get(), pressed) : nullptr;
        return box != nullptr;
    };
    const auto refusal = [](const QStringList &sent, const QStringList &said) {
        return sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
    };
    // The bytes that differ from those held, checksums left out; false when
    // the Save sends other records than those held.
    const auto changed = [&](const QStringList &sent, const QStringList &held, QVector<QPair<int, int>> *places) {
        *places = pressed.onlyChanged ? changedPlaces(sent, held) : differingPlaces(sent, held);
        if ((pressed.onlyChanged && places->isEmpty() && !sent.isEmpty())
            || (!pressed.onlyChanged && (sent.size() != held.size() || (places->isEmpty() && sent != held))))
            return false;
        places->erase(std::remove_if(places->begin(), places->end(),
                                     [&](const QPair<int, int> &place) {
                                         return computedByte(row, pressed, sent.at(place.first), place.second);
                                     }),
                      places->end());
        return true;
    };
    // After a good save, what it sent is the page's baseline for those
    // records (the device answers some bytes fixed, whatever it was sent):
    // a Save of every record in the order of its writes, one of changed
    // records by the write each names alone.
    const auto baseline = [&] {
        QStringList held = expected(pressed);
        if (!pressed.onlyChanged)
            return lastSent.size() == held.size() ? lastSent : held;
        int at = 0;
        for (const Write &write : pressed.writes) {
            if (write.asked)
                continue;
            if (saved.contains(&write) && at < held.size())
                held[at] = saved.value(&write);
            ++at;
        }
        return held;
    };
    const auto writeOfSent = [&](const QString &one) -> const Write * {
        const QStringList parts = one.split(QLatin1Char(' '));
        const QByteArray content = QByteArray::fromHex(parts.mid(1).join(QString()).toLatin1());
        const quint16 operation = parts.value(0).toUShort(nullptr, 16);
        if (parts.value(0).startsWith(QLatin1String("to")))
            return nullptr;
        int naming = 0;
        for (const Write &write : pressed.writes)
            naming += !write.asked && write.operation == operation && content.startsWith(write.key) ? 1 : 0;
        return naming == 1 ? device->writeNamed(operation, content) : nullptr;
    };
    // The project tables the Save keeps: a pick of a project column (a
    // room) reaches a row, which changes in place.
    QStringList tables = row.projectTables;
    for (const QString &table : projectTablesWrittenBy(page)) {
        if (!tables.contains(table))
            tables << table;
    }
    // Judges one pick's Save; what went wrong, or empty.
    const auto judge = [&](const QString &what, int marked, QStringList *notMade) -> QString {
        const QStringList held = baseline();
        QStringList said;
        const auto rowsBefore = P6::projectRowsIn(tables);
        QStringList sent = asText(press(shown.get(), pressed, &said));
        // Refused for a field the page needs beside the pick (a name to a
        // room picked): the user types into the group's empty fields, as
        // told, and saves again.
        if (refusal(sent, said)) {
            const int typed = typeIntoEmptyFields(box);
            if (typed > 0) {
                marked += typed;
                said.clear();
                sent = asText(press(shown.get(), pressed, &said));
            }
        }
        bool rowReached = false;
        const QStringList beyond =
            P6::beyondOneEdit(tables, rowsBefore, P6::projectRowsIn(tables), P6::OneEdit{}, &rowReached);
        if (!beyond.isEmpty())
            return QStringLiteral("%1, picked another item (%2): project rows beyond the pick: %3; said %4")
                .arg(pressed.group, what, beyond.join(QStringLiteral("; ")), said.join(QStringLiteral(" | ")));
        if (said.contains(QStringLiteral("Success!")) && !sent.isEmpty()) {
            lastSent = sent;
            for (const QString &one : sent) {
                if (const Write *write = writeOfSent(one))
                    saved.insert(write, one);
            }
            // Saved again untouched, a Save of changed records has nothing
            // left to send and says so; it never succeeds at sending
            // nothing.
            if (pressed.onlyChanged) {
                QStringList againSaid;
                const QStringList again = asText(press(shown.get(), pressed, &againSaid));
                const bool told = againSaid == QStringList{MyDialog::nothingToSave()};
                if (!again.isEmpty() || !told)
                    return QStringLiteral("%1, picked another item (%2) and saved, then saved again untouched: sent "
                                          "[%3], said %4")
                        .arg(pressed.group, what, again.join(QStringLiteral(", ")),
                             againSaid.join(QStringLiteral(" | ")));
            }
        }
        if (refusal(sent, said)) {
            *notMade << QStringLiteral("the pick's Save is refused: \"%1\"").arg(said.join(QStringLiteral(" | ")));
            return QString();
        }
        QVector<QPair<int, int>> places;
        const bool good = said.contains(QStringLiteral("Success!")) || pressed.silentSuccess;
        // A pick of a project column alone (a room): the Save may send the
        // records as held, and its row changed in place is what it reached.
        if (sent.isEmpty() && rowReached && good) {
            steps[page][QStringLiteral("picks-other")] += 1;
            return QString();
        }
        if (sent.isEmpty() || !changed(sent, held, &places)) {
            *notMade << (sent.isEmpty() ? QStringLiteral("the pick's Save sends nothing")
                                        : QStringLiteral("the pick's Save sends other records than those held"));
            return QString();
        }
        int widest = 0;
        const int values = valuesChanged(row, *device, sent, places, &widest);
        // A pick whose value reaches no byte (a project column beside the
        // record) shows nothing of how the Save codes it, but its row.
        if (values == 0) {
            if (rowReached && good)
                steps[page][QStringLiteral("picks-other")] += 1;
            else
                *notMade << QStringLiteral("the pick's value reaches no byte of the Save and no project row");
            return QString();
        }
        steps[page][QStringLiteral("picks-other")] += 1;
        // (A choice's own bytes: one or two; a sign coded into each byte of
        // its coordinate, or a unit into a value's: up to four.)
        if (values <= 1 + marked && (marked > 0 || widest <= 4))
            return QString();
        return QStringLiteral("%1, picked another item (%2): %3 values changed, %4 marked by the page as rebuilt: "
                              "%5; said %6")
            .arg(pressed.group, what)
            .arg(values)
            .arg(marked)
            .arg(placesSaid(sent, pressed.onlyChanged ? pairedHeld(sent, held) : held, places),
                 said.join(QStringLiteral(" | ")));
    };
    // Whether a widget is, holds or stands in the picked one.
    const auto ofPicked = [](QWidget *widget, QWidget *picked) {
        return widget == picked || picked->isAncestorOf(widget) || widget->isAncestorOf(picked);
    };

    // A selector's pick shows another item's record (read then or before):
    // no value of this one.
    const auto selector = [&](QWidget *widget) {
        for (const Selector &one : row.selectors) {
            if (Parts::selectorOf(shown.get(), one) == widget)
                return true;
        }
        return P6::registeredIn(shown.get()).contains(widget);
    };
    // The group's combos, each picked to its next item on the page the last
    // pick's Save left (its record the baseline then).
    QVector<FieldKey> combos;
    for (QComboBox *combo : box->findChildren<QComboBox *>()) {
        if (!overCell(combo) && editable(combo) && combo->currentIndex() >= 0 && !selector(combo))
            combos << keyOf(box, combo);
    }
    int picked = 0;
    for (const FieldKey &key : qAsConst(combos)) {
        auto *combo = qobject_cast<QComboBox *>(fieldAt(box, key));
        if (!combo || !editable(combo) || combo->currentIndex() < 0)
            continue;
        const int was = combo->currentIndex();
        const int requests = device->requestCount();
        struct FieldSeen
        {
            QPointer<QWidget> widget;
            QString look;
            QStringList value;
            bool marked;
        };
        QVector<FieldSeen> before;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (reenterable(widget) && !ofPicked(widget, combo) && !overCell(widget)) {
                QStringList value;
                showWidget(widget, value);
                before << FieldSeen{widget, lookOf(widget), value, UserMark::isMarked(widget)};
            }
        }
        pick(combo, was + 1 < combo->count() ? was + 1 : was - 1);
        PageFixture::waitIdle(shown.get());
        if (combo->currentIndex() == was)
            continue;
        QStringList notMade;
        // A pick that reads (a selector) shows another item's record: no
        // value of this one.
        if (device->requestCount() != requests) {
            notCompared(page, step, QStringLiteral("a combo whose pick reads another record"));
            QVERIFY(reopen());
            continue;
        }
        // The fields the pick rebuilt: those the page marked as the user's,
        // and those it showed anew (a mode that gives them), whose bytes go
        // out as they show from then on.
        QSet<QWidget *> takingInput;
        for (const FieldSeen &then : qAsConst(before))
            takingInput << then.widget.data();
        int marked = 0;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (ofPicked(widget, combo) || overCell(widget))
                continue;
            marked += UserMark::isMarked(widget) || (reenterable(widget) && !takingInput.contains(widget)) ? 1 : 0;
        }
        const QString what = QString::fromLatin1(combo->metaObject()->className()) + QLatin1Char(' ') + combo->currentText();
        QStringList kept;
        for (const FieldSeen &then : qAsConst(before)) {
            if (!then.widget || then.marked || lookOf(then.widget) != then.look)
                continue;
            QStringList value;
            showWidget(then.widget, value);
            kept << fieldKept(QString::fromLatin1(then.widget->metaObject()->className()), then.value, value,
                              UserMark::isMarked(then.widget), false);
        }
        kept.removeAll(QString());
        QVERIFY2(kept.isEmpty() || !checks(page, check, pressed.group),
                 qPrintable(QStringLiteral("%1, picked another item (%2): %3")
                                .arg(pressed.group, what, kept.join(QStringLiteral("; ")))));
        const QString failure = judge(what, marked, &notMade);
        QVERIFY2(failure.isEmpty() || !checks(page, check, pressed.group), qPrintable(failure));
        for (const QString &why : qAsConst(notMade))
            notCompared(page, step, why);
        if (!notMade.isEmpty())
            QVERIFY(reopen());
        ++picked;
    }

    // The combo cells of each in-place table's first row, on a page of
    // their own.
    if (combos.isEmpty() && box->findChildren<MultiListCtrl *>().isEmpty()) {
        notCompared(page, step, QStringLiteral("the group has no combo and no in-place table"));
        return;
    }
    const int tableCount = int(box->findChildren<MultiListCtrl *>().size());
    if (tableCount > 0)
        QVERIFY(reopen());
    QTimer warnings;
    closeWarnings(warnings);
    for (int t = 0; t < tableCount; ++t) {
        auto *table = box->findChildren<MultiListCtrl *>().value(t);
        if (!table || !inPlace(table))
            continue;
        for (int column = 0; column < table->columnCount(); ++column) {
            // The row's editors open once (a Save closes them): a click
            // while they are open opens nothing new.
            bool open = false;
            for (int other = 0; other < table->columnCount(); ++other)
                open = open || table->cellWidget(0, other);
            QWidget *opened = open ? table->cellWidget(0, column) : openCell(table, 0, column, shown.get());
            auto *combo = qobject_cast<QComboBox *>(opened);
            if (!combo || !editable(combo) || combo->currentIndex() < 0)
                continue;
            QVector<CellSeen> before;
            for (int other = 0; other < table->columnCount(); ++other)
                before << cellSeen(table, 0, other);
            const int was = combo->currentIndex();
            const int requests = device->requestCount();
            const QString what = QStringLiteral("%1 cell 0,%2 \"%3\"")
                                     .arg(QString::fromLatin1(table->metaObject()->className()))
                                     .arg(column)
                                     .arg(combo->currentText());
            // The next item down that gives a later cell a pick of its own
            // (a command type with a choice among its parameters), so that
            // this cell's pick is followed by one in a cell it rebuilt; else
            // the next item.
            const auto laterPick = [&] {
                for (int other = column + 1; other < table->columnCount(); ++other) {
                    auto *later = qobject_cast<QComboBox *>(table->cellWidget(0, other));
                    if (later && later->count() >= 2)
                        return true;
                }
                return false;
            };
            bool found = false;
            for (int item = was + 1; item < combo->count() && !found; ++item) {
                pick(combo, item);
                PageFixture::waitIdle(shown.get());
                found = combo->currentIndex() == item && laterPick();
            }
            if (!found)
                pick(combo, was + 1 < combo->count() ? was + 1 : was - 1);
            PageFixture::waitIdle(shown.get());
            if (combo->currentIndex() == was)
                continue;
            if (device->requestCount() != requests) {
                notCompared(page, step, QStringLiteral("a cell whose pick reads another record"));
                QVERIFY(reopen());
                table = box->findChildren<MultiListCtrl *>().value(t);
                QVERIFY(table);
                continue;
            }
            // A cell whose editor stays keeps what it shows and stays
            // unmarked; one given another editor may be marked. A type
            // picked gives every cell after it a new meaning (a command's
            // parameters): those may be rebuilt and marked whatever their
            // editor.
            const QTableWidgetItem *header = table->horizontalHeaderItem(column);
            const bool typePicked = header && header->text().contains(QStringLiteral("Type"), Qt::CaseInsensitive);
            // Held out for the Save, or for a pick in this column only.
            const auto cellChecks = [&] {
                return checks(page, check, pressed.group)
                       && checks(page, check + QStringLiteral(" in the column ") + (header ? header->text() : QString()),
                                 pressed.group);
            };
            int marked = 0;
            QStringList kept;
            for (int other = 0; other < table->columnCount(); ++other) {
                if (other == column)
                    continue;
                const CellSeen now = cellSeen(table, 0, other);
                const CellSeen &then = before.at(other);
                marked += now.marked && !then.marked ? 1 : 0;
                if (now.look != then.look || (typePicked && other > column))
                    continue;
                if (!then.marked)
                    kept << fieldKept(QStringLiteral("cell 0,%1").arg(other), then.value, now.value, now.marked, true);
            }
            kept.removeAll(QString());
            QVERIFY2(kept.isEmpty() || !cellChecks(),
                     qPrintable(QStringLiteral("%1, picked another item (%2): %3")
                                    .arg(pressed.group, what, kept.join(QStringLiteral("; ")))));
            QStringList notMade;
            const QString failure = judge(what, marked, &notMade);
            QVERIFY2(failure.isEmpty() || !cellChecks(), qPrintable(failure));
            for (const QString &why : qAsConst(notMade))
                notCompared(page, step, why);
            if (!notMade.isEmpty()) {
                QVERIFY(reopen());
                table = box->findChildren<MultiListCtrl *>().value(t);
                QVERIFY(table);
            }
            ++picked;
        }
    }
    if (picked == 0)
        notCompared(page, step, QStringLiteral("no combo of the group, nor of its tables' first rows, takes another item"));
}

} // namespace Conformance
