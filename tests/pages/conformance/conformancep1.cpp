// P1 round trip: the untouched Saves after the reads, and each declared
// field shown by its own bytes.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "heldout.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"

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

// What one widget shows to a user who also opens its list and drags it: a
// combo's items beside the one picked (scene and area comments), a slider's
// bounds (an AC mode's limits).
void showWidgetFully(QWidget *widget, QStringList &out)
{
    showWidget(widget, out);
    // A list item shown only as its picture or tool tip says in its
    // accessible description what that shows (a lamp on, a channel's device).
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            const QString said = list->item(i)->data(Qt::AccessibleDescriptionRole).toString();
            if (!said.isEmpty())
                out << QStringLiteral("item %1 described %2").arg(i).arg(said);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        out << QStringLiteral("listed %1").arg(combo->count());
        for (int i = 0; i < combo->count(); ++i)
            out << QStringLiteral("item ") + combo->itemText(i);
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        if (!qobject_cast<QScrollBar *>(widget))
            out << QStringLiteral("bounds %1 %2").arg(slider->minimum()).arg(slider->maximum());
    }
}

QStringList shownFullyIn(QWidget *group)
{
    QStringList out;
    for (QWidget *widget : group->findChildren<QWidget *>())
        showWidgetFully(widget, out);
    return out;
}

bool inGroup(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QGroupBox *>(up))
            return true;
    }
    return false;
}

// All a page shows, for the fields check: each group's widgets in full, and
// beside groups every widget standing in none (a dialog's comment and number
// edits), not only the painted ones.
QStringList shownFullyOnPage(QWidget *page)
{
    QStringList out;
    for (QGroupBox *box : page->findChildren<QGroupBox *>())
        out << QStringLiteral("[%1]").arg(box->title()) << shownFullyIn(box);
    if (out.isEmpty())
        return shownFullyIn(page);
    out << QStringLiteral("[]");
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!qobject_cast<QGroupBox *>(widget) && !inGroup(widget))
            showWidgetFully(widget, out);
    }
    return out;
}

// Every project table of the working database.
QStringList everyProjectTable()
{
    QStringList tables;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select name from sqlite_master where type='table' and name like 'tbl_project_%'"));
    while (query.next())
        tables << query.value(0).toString();
    return tables;
}

} // namespace

void Runner::roundTrip_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pattern");
    for (const Row &row : qAsConst(suite.rows)) {
        for (Pattern pattern : patterns)
            QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(patternName(pattern)))
                << row.pageClass << int(pattern);
    }
}

void Runner::roundTrip()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, pattern);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P1");
    QStringList said;
    OpenPage shown = begin(row, Pattern(pattern), Opening::Read, false, &said);
    QVERIFY(shown);
    QVERIFY2(device->unknown().isEmpty(), qPrintable(QStringLiteral("asked outside the row: ") + device->unknown().join(", ")));
    // A read of the row that failed says so; none may.
    for (const Read &read : row.reads)
        QVERIFY2(!said.contains(read.failed), qPrintable(read.failed));
    int count = 0;
    // Beside the record Saves, the Saves that keep only project rows and
    // send nothing untouched.
    QVector<Save> untouched = row.saves;
    for (const Save &save : row.projectSaves) {
        if (save.onlyChanged)
            untouched << save;
    }
    const QStringList tables = everyProjectTable();
    for (const Save &save : qAsConst(untouched)) {
        if (save.command)
            continue;
        const QStringList wanted = save.onlyChanged ? QStringList() : expected(save);
        QStringList result;
        const auto rowsBefore = P6::projectRowsIn(tables);
        const QStringList sent = asText(press(shown.get(), save, &result));
        // What the user did not touch stays in the project as it stood.
        const QStringList rowsChanged = P6::tablesChanged(tables, rowsBefore, P6::projectRowsIn(tables));
        QVERIFY2(rowsChanged.isEmpty(), qPrintable(QStringLiteral("%1, saved untouched: project rows %2; said %3")
                                                       .arg(save.group, rowsChanged.join(QStringLiteral("; ")),
                                                            result.join(QStringLiteral(" | ")))));
        QVERIFY2(sent == wanted, qPrintable(QStringLiteral("%1: sent [%2], the read's [%3]; said %4")
                                                        .arg(save.group, sent.join(", "), wanted.join(", "),
                                                             (said + result).join(" | "))));
        // Untouched, a Save of changed records sends nothing and says so;
        // only a Save that sent something succeeds.
        const QString outcome = save.onlyChanged ? MyDialog::nothingToSave() : QStringLiteral("Success!");
        QVERIFY2(!save.onlyChanged || !result.contains(QStringLiteral("Success!")),
                 qPrintable(save.group + ": " + result.join(" | ")));
        QVERIFY2(result.contains(outcome),
                 qPrintable(save.group + ": " + result.join(" | ")));
        count += save.writes.size();
    }
    // The values the row names are where the page's description puts them.
    if (pattern == int(Pattern::Odd)) {
        QVERIFY2(!row.shows.isEmpty() || row.reads.isEmpty() || !checks(page, QStringLiteral("P1 shown values")),
                 qPrintable(QStringLiteral("the row names no value shown")));
        for (const Shown &value : row.shows) {
            // A value of no group: anywhere on the page (a dialog whose
            // record stands beside an untitled group of its own).
            QWidget *box = value.group.isEmpty() ? shown.get() : groupIn(shown.get(), value.group);
            QVERIFY2(box, qPrintable(value.group));
            QStringList there = shownIn(box);
            // A form of untitled groups (an item each): any shown one of them.
            for (QGroupBox *other : shown->findChildren<QGroupBox *>()) {
                if (other != box && other->title() == value.group && shownOn(other, shown.get()))
                    there << shownIn(other);
            }
            QVERIFY2(there.contains(value.text), qPrintable(QStringLiteral("%1 shows no \"%2\": %3")
                                                              .arg(value.group, value.text, there.join(" | "))));
            ++count;
        }
    }
    // The records compared, counted once over the patterns.
    pendingRecords = pattern == int(Pattern::Odd) ? count : 0;
}

namespace {

// A byte the device answers the same whatever the record holds.
bool keptByDevice(const Read &read, int offset)
{
    if (offset == read.countOffset)
        return true;
    for (const ByteAt &fixed : read.fixed) {
        if (fixed.first == offset)
            return true;
    }
    return false;
}

// The lines where two readings of a page differ, a few of them.
QString shownApart(const QStringList &was, const QStringList &now)
{
    QStringList out;
    for (int i = 0; i < qMax(was.size(), now.size()) && out.size() < 6; ++i) {
        if (was.value(i) != now.value(i))
            out << was.value(i) + QStringLiteral(" -> ") + now.value(i);
    }
    return out.join(QStringLiteral("; "));
}

} // namespace

void Runner::fieldsShown_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows)) {
        if (std::any_of(row.reads.cbegin(), row.reads.cend(), [](const Read &read) { return read.fieldsDeclared; }))
            QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
    }
}

void Runner::fieldsShown()
{
    // A suite may have no row that declares its fields.
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    if (!checks(page, QStringLiteral("P1 fields shown")))
        return;
    pendingClass = page;
    pending = QStringLiteral("P1");
    const QVector<PlacedField> fields = placedFields(row);
    for (const PlacedField &one : fields)
        QVERIFY2(one.at >= 0 && one.at + one.field.width <= row.reads.at(one.read).length,
                 qPrintable(QStringLiteral("%1: a field at %2 past the record").arg(readName(row.reads.at(one.read))).arg(one.at)));
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    using Bytes = QVector<std::tuple<int, int, uchar>>;
    QStringList said;
    // What the page shows of the odd pattern with these bytes changed.
    const auto showing = [&](const Bytes &changed) {
        device->reset(Pattern::Odd);
        for (const auto &[read, offset, value] : changed)
            device->setByte(read, offset, value);
        if (row.beforeOpen)
            row.beforeOpen();
        said.clear();
        if (!readAll(shown.get(), row, &said))
            return QStringList{QStringLiteral("the read did not end")};
        if (row.openedToShow) {
            row.openedToShow(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        return shownFullyOnPage(shown.get());
    };
    const auto within = [&fields](int read, int offset) {
        return std::any_of(fields.cbegin(), fields.cend(), [read, offset](const PlacedField &one) {
            return one.read == read && offset >= one.at && offset < one.at + one.field.width;
        });
    };
    QStringList faults;
    // Outside every field a byte shows nothing: a field moved there fails.
    const QStringList asRead = showing({});
    Bytes outside;
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &read = row.reads.at(i);
        const QByteArray pattern = patterned(Pattern::Odd, read.length);
        for (int offset = 0; read.fieldsDeclared && offset < read.length; ++offset) {
            if (!within(i, offset) && !keptByDevice(read, offset))
                outside << std::make_tuple(i, offset, uchar(pattern.at(offset) == 0 ? 'A' : 0));
        }
    }
    const QStringList outsideShown = showing(outside);
    if (outsideShown != asRead)
        faults << QStringLiteral("the bytes outside the fields change what is shown: %1; said %2")
                      .arg(shownApart(asRead, outsideShown), said.join(QStringLiteral(" | ")));
    // Every field zero (or at its rest): each first and last byte moved
    // alone shows.
    Bytes zeros;
    for (const PlacedField &one : fields) {
        for (int i = 0; i < one.field.width; ++i)
            zeros << std::make_tuple(one.read, one.at + i, one.field.restAt(i));
    }
    const QStringList zeroShown = showing(zeros);
    int moved = 0;
    for (const PlacedField &one : fields) {
        if (!one.moved)
            continue;
        const Read &read = row.reads.at(one.read);
        const QString name = QStringLiteral("%1 field %2..%3").arg(readName(read)).arg(one.at).arg(one.at + one.field.width - 1);
        const int last = one.at + one.field.width - 1;
        for (int i : one.field.movedBytes()) {
            const int offset = one.at + i;
            if (keptByDevice(read, offset))
                continue;
            // A text shows its last byte after the others (it ends at a zero).
            Bytes base = zeros;
            for (int before = one.at; one.field.text && before < offset; ++before)
                base << std::make_tuple(one.read, before, one.field.other);
            const QStringList still = one.field.text && offset > one.at ? showing(base) : zeroShown;
            const QStringList after = showing(base + Bytes{std::make_tuple(one.read, offset, one.field.other)});
            if (after == still)
                faults << name + (offset == one.at   ? QStringLiteral(": its first byte shows nothing")
                                  : offset == last ? QStringLiteral(": its last byte shows nothing")
                                                   : QStringLiteral(": its byte %1 shows nothing").arg(offset));
            ++moved;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    pendingRecords = moved;
}

} // namespace Conformance
