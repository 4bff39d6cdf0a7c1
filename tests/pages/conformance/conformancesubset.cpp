// P6 over a Save that sends a part of what its table shows (a range typed
// above it names the blocks written): every edit the table shows goes out
// with its block, or the Save is refused with words and the edit goes out
// with the next Save; never "Success!" for an edit left unsent.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagefixture.h"
#include "pagehands.h"

#include "mydialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

// The range typed (no Confirm: the table still shows every row read) and
// the rows edited; a row past the table's count counts from its end.
struct SubsetCase
{
    const char *name;
    int from;
    int to;
    QVector<int> edited;
};

const SubsetCase subsetCases[] = {
    {"range 100 to 200, row 6 edited", 100, 200, {6}},
    {"range 300 to 200 (backwards), row 6 edited", 300, 200, {6}},
    {"range 1 to 10, the last row edited", 1, 10, {-1}},
    {"range 100 to 200, rows 6 and 150 edited", 100, 200, {6, 150}},
};

// Whether a write of the block holding row (1-based) carries value for it
// (-1: any value).
bool sentWith(const QList<HarnessDevice::Sent> &sent, const Row::SubsetSave &subset, int row, int value)
{
    const int block = (row - 1) / subset.blockSize;
    const int at = 1 + (row - 1) % subset.blockSize;
    for (const HarnessDevice::Sent &one : sent) {
        if (one.operation == subset.operation && one.content.size() > at && uchar(one.content.at(0)) == block
            && (value < 0 || uchar(one.content.at(at)) == value))
            return true;
    }
    return false;
}

} // namespace

void Runner::subsetSaves_data()
{
    addEntryCases(suite.rows, [](const Row &row) { return row.subsetSaves.size(); }, subsetCases);
}

void Runner::subsetSaves()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, entry);
    QFETCH(int, kind);
    const Row &row = rowNamed(page);
    const Row::SubsetSave &part = row.subsetSaves.at(entry);
    const SubsetCase &c = subsetCases[kind];
    pendingClass = page;
    pending = QStringLiteral("P6");
    const Save *pressed = recordSaveOf(row, part.group);
    QVERIFY2(pressed, qPrintable(QStringLiteral("no Save of %1").arg(part.group)));
    Save plain = *pressed;
    plain.before = nullptr;
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY(shown);
    QTableWidget *table = nullptr;
    for (QTableWidget *one : shown->findChildren<QTableWidget *>()) {
        if (one->isVisible() && one->rowCount() == part.rows)
            table = one;
    }
    if (!table) {
        notCompared(page, QStringLiteral("subset-saves"),
                    QStringLiteral("no table shows the %1 rows read").arg(part.rows));
        return;
    }
    // The edits first, each a number typed over the cell's.
    QVector<QPair<int, int>> edits;
    for (int edited : c.edited) {
        const int number = edited > 0 ? edited : part.rows + 1 + edited;
        auto *editor = qobject_cast<QLineEdit *>(openCell(table, number - 1, part.column, shown.get()));
        QVERIFY2(editor, qPrintable(QStringLiteral("row %1 opens no editor").arg(number)));
        const int was = editor->text().toInt();
        const int value = was > 1 ? was - 1 : was + 1;
        QPointer<QLineEdit> typed(editor);
        PageFixture::typeInto(editor, QString::number(value));
        QTest::keyClick(editor, Qt::Key_Return);
        // What goes is the number the editor holds: one read beyond its
        // range is shown as read, and a number typed from it is held to the
        // range.
        QTableWidgetItem *cell = table->item(number - 1, part.column);
        edits << qMakePair(number, typed ? typed->text().toInt() : cell ? cell->text().toInt() : value);
    }
    const QPair<QLineEdit *, QLineEdit *> range = part.range(shown.get());
    QVERIFY2(range.first && range.second, "no range fields");
    PageFixture::typeInto(range.first, QString::number(c.from));
    emit range.first->editingFinished();
    PageFixture::typeInto(range.second, QString::number(c.to));
    emit range.second->editingFinished();
    QStringList said;
    const QList<HarnessDevice::Sent> sent = press(shown.get(), plain, &said);
    QStringList faults;
    QVector<QPair<int, int>> waiting;
    for (const auto &edit : qAsConst(edits)) {
        if (!sentWith(sent, part, edit.first, edit.second))
            waiting << edit;
    }
    const QString whatSaid = said.join(QStringLiteral(" | "));
    // A Save said done sent every block of the range typed, each as the
    // table shows it (its first and last row).
    if (c.from <= c.to && said.contains(QStringLiteral("Success!"))) {
        const int last = qMin(c.to, part.rows);
        for (int first = c.from; first <= last; first = ((first - 1) / part.blockSize + 1) * part.blockSize + 1) {
            const int end = qMin(((first - 1) / part.blockSize + 1) * part.blockSize, part.rows);
            for (const int row : {((first - 1) / part.blockSize) * part.blockSize + 1, end}) {
                QTableWidgetItem *cell = table->item(row - 1, part.column);
                bool number = false;
                const int value = cell ? cell->text().toInt(&number) : 0;
                if (number ? !sentWith(sent, part, row, value) : !sentWith(sent, part, row, -1))
                    faults << QStringLiteral("\"Success!\" with the block of row %1 (in the range typed) not sent as "
                                             "shown (%2)")
                                  .arg(row)
                                  .arg(value);
            }
        }
    }
    if (!waiting.isEmpty()) {
        QStringList rows;
        for (const auto &edit : qAsConst(waiting))
            rows << QString::number(edit.first);
        if (said.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("\"Success!\" with row(s) %1 unsent (sent %2)")
                          .arg(rows.join(QStringLiteral(", ")), asText(sent).join(QStringLiteral(", ")));
        else if (said.isEmpty())
            faults << QStringLiteral("row(s) %1 unsent and nothing said").arg(rows.join(QStringLiteral(", ")));
        // A Save refused keeps the edits for the next one, over every row.
        PageFixture::typeInto(range.first, QStringLiteral("1"));
        emit range.first->editingFinished();
        PageFixture::typeInto(range.second, QString::number(part.rows));
        emit range.second->editingFinished();
        QStringList saidAgain;
        const QList<HarnessDevice::Sent> again = press(shown.get(), plain, &saidAgain);
        for (const auto &edit : qAsConst(waiting)) {
            if (!sentWith(again, part, edit.first, edit.second))
                faults << QStringLiteral("row %1's edit to %2, still shown, went out with no later Save over rows 1 to "
                                         "%3 either (it said %4)")
                              .arg(edit.first)
                              .arg(edit.second)
                              .arg(part.rows)
                              .arg(saidAgain.join(QStringLiteral(" | ")));
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1: %2; said %3").arg(QLatin1String(c.name), faults.join(QStringLiteral("; ")), whatSaid)));
    steps[page][QStringLiteral("subset-saves")] += edits.size();
    pendingRecords = 1;
}

} // namespace Conformance
