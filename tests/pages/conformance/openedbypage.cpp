// The builders of the rows of dialogs that their pages open.
#include "openedbypage.h"

#include "familyrows.h"
#include "pagefixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>

#include <memory>

namespace Conformance {

// A double click on the first row of the page's table in group (none when
// the table is empty): the table of that many columns, or the widest (a
// tab's preview table beside it has one column).
std::function<void(MyDialog *)> doubleClickingFirstRow(const QString &group, int columns)
{
    return [group, columns](MyDialog *page) {
        QGroupBox *box = PageFixture::group(page, group);
        QTableWidget *table = nullptr;
        for (QTableWidget *found : box ? box->findChildren<QTableWidget *>() : QList<QTableWidget *>()) {
            if (columns > 0 ? found->columnCount() == columns : !table || found->columnCount() > table->columnCount())
                table = found;
        }
        if (table && table->rowCount() > 0 && table->item(0, 0))
            emit table->itemDoubleClicked(table->item(0, 0));
    };
}

// The row of a dialog whose records are those of its page's row: the page's
// reads, each shown in the dialog's group; the page's own Saves are not the
// dialog's.
Row readsOfPage(const Row &page, const QString &dialog, const QString &group)
{
    Row r{dialog, page.type, page.reads, {}};
    r.firmware = page.firmware;
    r.spoiledReads = page.spoiledReads;
    // The dialog shows the page's records its own way (some of them not at
    // all): it declares itself what each shows there.
    for (Read &read : r.reads) {
        read.group = group;
        read.fields.clear();
        read.fieldsDeclared = false;
        read.fieldsPerItem = false;
    }
    return r;
}

// A dialog shows of its row's reads those of the operations named: their
// fields (of each item of a list, when perItem), nothing of the page's
// others.
void showingOnly(Row &row, const QMap<quint16, QVector<FieldAt>> &shown, bool perItem)
{
    for (Read &read : row.reads) {
        if (!shown.contains(read.operation))
            read.showingNothing();
        else if (perItem)
            read.showingEachItem(shown.value(read.operation));
        else
            read.showing(shown.value(read.operation));
    }
}

Row pageRow(const QVector<Row> &rows, const QString &pageClass)
{
    for (const Row &row : rows) {
        if (row.pageClass == pageClass)
            return row;
    }
    qFatal("no row %s", qPrintable(pageClass));
}

QVector<Row> pageRows(const QVector<Row> &rows, const QStringList &pageClasses)
{
    QVector<Row> out;
    for (const QString &pageClass : pageClasses)
        out << pageRow(rows, pageClass);
    return out;
}

void showsOnly(Row &r, const QVector<ShownRead> &shown)
{
    for (Read &read : r.reads) {
        read.fieldsPerItem = false;
        read.showingNothing();
        for (const ShownRead &one : shown) {
            if (read.operation != one.operation || !read.key.startsWith(one.key))
                continue;
            if (one.eachItem)
                read.showingEachItem(one.fields);
            else
                read.showing(one.fields);
            break;
        }
    }
}

// The Save of a table dialog under its table: it sends only the records of
// the rows the user edited (edit makes one such edit), nothing untouched.
Save editedRows(const QString &group, QVector<Write> writes, std::function<void(QWidget *, bool)> edit)
{
    Save rows = save(group, std::move(writes));
    rows.onlyChanged = true;
    rows.buttonOutside = true;
    rows.edit = std::move(edit);
    return rows;
}

// Opens the first row's editors and types a number one off into the line
// edit of column (back: what it held).
std::function<void(QWidget *, bool)> typeIntoFirstRow(int column)
{
    auto was = std::make_shared<QString>();
    return [column, was](QWidget *group, bool back) {
        QWidget *editor = openFirstRowEditor(group, column);
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line && editor)
            line = editor->findChild<QLineEdit *>();
        if (!line)
            return;
        if (!back) {
            *was = line->text();
            const int value = was->toInt();
            PageFixture::typeInto(line, QString::number(value > 0 ? value - 1 : value + 1));
        } else {
            PageFixture::typeInto(line, *was);
        }
    };
}

} // namespace Conformance
