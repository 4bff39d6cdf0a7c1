#pragma once

#include "sorttablewidget.h"
#include "threadsafe.h"

#include <QStringList>
#include <QVector>

// A program list table whose row and item operations may be called from a
// job. Called on the table's thread they are the table's own; from any other
// thread the setters are queued to the table's thread in call order, and the
// reads wait for the table's thread to answer after every call queued before
// them, so a job sees the rows it has just inserted.
class ThreadTableWidget : public ThreadSafe<SortTableWidget>
{
    Q_OBJECT

public:
    explicit ThreadTableWidget(QWidget *parent = nullptr);
    ThreadTableWidget(int rows, int columns, QWidget *parent = nullptr);

    // A list without rows: a column per header, the first columns as wide
    // as widths says, the last one stretching.
    static ThreadTableWidget *withColumns(const QStringList &headers, const QVector<int> &widths, QWidget *parent);
    // A cell a person reads but does not edit in place.
    static QTableWidgetItem *readOnlyItem(const QString &text);

    // -1 when a job is asked to stop before the table answered.
    int rowCount() const;
    // The item at the cell, null when there is none.
    QTableWidgetItem *item(int row, int column) const;

    void insertRow(int row);
    // Appends rows (each its items from the first column on) in one call,
    // so the table lays itself out once for them all. The table takes the
    // items; those of a table gone before the call runs are deleted.
    void appendRows(const QVector<QVector<QTableWidgetItem *>> &rows);
    // The table takes the item; one whose table is gone before the queued
    // call runs, or whose cell is outside the table, is deleted.
    void setItem(int row, int column, QTableWidgetItem *item);
    void setRowCount(int rows);
    // Empties the table as setRowCount(0) does, but a job goes on without
    // waiting for it: for a job that refills the table and whose reads of
    // it are queued behind the clear anyway.
    void clearRows();
    void removeRow(int row);
    // The table takes the widget (a late call for a gone table deletes it).
    void setCellWidget(int row, int column, QWidget *widget);
    // Removes and deletes the cell's widget; one holding the focus gives it
    // back to the table first.
    void removeCellWidget(int row, int column);
    void selectRow(int row);

protected:
    // A cell's widget about to go hands the focus it holds (itself or a
    // child of it) to the table, which keeps its current cell: hidden or
    // removed with the focus, the widget would pass it along the focus
    // chain, which the table takes as a Tab to its next cell.
    void takeFocusFrom(QWidget *cellWidget);

private:
    void placeItem(int row, int column, QTableWidgetItem *item);
    void placeRows(QVector<QVector<QTableWidgetItem *>> &rows);
};
