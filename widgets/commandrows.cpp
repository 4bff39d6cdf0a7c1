#include "commandrows.h"

#include "commandtexts.h"
#include "threadtablewidget.h"

#include <QTableWidgetItem>

namespace {

// Appends the row at the end of the table; from a job the row count is read
// after the rows appended before, so rows keep their order.
void appendRow(ThreadTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    if (row < 0)
        return; // the job was asked to stop before the table answered
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

} // namespace

void appendCommandRow(ThreadTableWidget *table, const uchar *record, int numberOffset, bool useLabel,
                      const QString &label)
{
    if (!table || !record)
        return;
    appendRow(table, commandRowCells(record, numberOffset, useLabel, label));
}

void appendCommandRowPolicy3(ThreadTableWidget *table, const uchar *record, int numberOffset)
{
    if (!table || !record)
        return;
    appendRow(table, commandRowCellsPolicy3(record, numberOffset));
}
