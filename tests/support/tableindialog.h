#pragma once

#include <QDialog>
#include <QTableWidgetItem>
#include <QVBoxLayout>

// A dialog holding one table whose cells each show "r<row>c<column>": the
// dialog takes the keys its table's editors leave (Escape closes it).
template<typename Table>
struct TableInDialog
{
    TableInDialog(int rows, int columns) : list(new Table(columns))
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        list->setColumnCount(columns);
        list->setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                list->setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        }
    }

    QDialog dialog;
    Table *list;
};
