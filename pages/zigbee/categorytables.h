#pragma once

#include "deviceliststore.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QLabel;
class QTableWidgetItem;
class ThreadRadioButton;
class ThreadTableWidget;

// One row of a device table, as shown: texts only, built from a record.
struct CategoryRow
{
    int recordNo = 0;
    bool online = false;
    QString comment;
    QString model;
    QString typeText;
    QString address;
    int endpoint = 0;
    int number = -1;           // the category's number; -1: the table has no number column
    QString stateText;         // rich text whose device texts are escaped
    // A table with columns of its own: the plain texts of columns 1 on
    // (the fields above but recordNo and online are then unused).
    QStringList cells;
};

// A selected row as a job takes it when it starts.
struct SelectedRow
{
    int recordNo = 0;
    QString address;
};

// The category tables of a Zigbee page: a radio button per category, one
// table per category of which only the checked one is visible, the green
// (new) and yellow (changing) row marks, the "(n)" count on a radio button,
// the press toggle that clears a selection. A row belongs to the record whose
// number is the row's first column, never to a position.
class CategoryTables : public QObject
{
    Q_OBJECT

public:
    struct Spec
    {
        QString radioText;       // "Power Management Device"; "(n)" follows for n new devices
        QString numberHeader;    // the seventh column; empty: none
        int numberWidth = 100;
        // Columns of the table's own, with their widths (the last one
        // stretches); empty: the gateway's columns with a State cell.
        QStringList columns = {};
        QVector<int> widths = {};
        // The first cell's icons by online state; empty: no icon.
        QString onlineIcon = {};
        QString offlineIcon = {};
    };

    CategoryTables(const QVector<Spec> &specs, QWidget *owner);

    int count() const { return specs.size(); }
    // The first checked category, -1 for none.
    int checked() const;
    ThreadRadioButton *radio(int index) const { return radios.at(index); }
    // The radio buttons, a category's index their id.
    QButtonGroup *buttons() const { return group; }
    ThreadTableWidget *table(int index) const { return tables.at(index); }
    QHBoxLayout *radioRow() const { return radioLayout; }
    // Every table in one cell of grid.
    void placeTables(QGridLayout *grid, int row, int column);

    // Shows the checked category's table, hides the others (and a hidden category's table).
    void showChecked();
    void setCategoryVisible(int index, bool visible);
    bool isCategoryVisible(int index) const;

    // Empties the table and builds it from rows in their order; new rows are
    // green, changing yellow (yellow wins); a non-zero newCount goes on the radio button.
    void rebuild(int index, const QVector<CategoryRow> &rows, const QVector<int> &newNumbers,
                 const QVector<int> &changingNumbers, int newCount);
    // One device's row, refreshed in place (or appended unless changing), then
    // marked. listedNo is the record NO. the device's row had (-1: row's own):
    // a report that gives a device a new number keeps one row, renumbered.
    void updateRow(int index, const CategoryRow &row, bool changing, int listedNo = -1);
    // The first row of recordNo, -1 without one.
    int rowOf(int index, int recordNo) const;
    int recordNoAt(int index, int row) const;
    // Sets the State label of recordNo's row, when it has one.
    void setStateText(int index, int recordNo, const QString &text);
    // Sets the columns a dialog can change: icon, comment, number, and the State when given.
    void refreshRow(int index, const CategoryRow &row, bool withState);

    void showNewCount(int index, int newCount);
    // The radio button's plain text and colour.
    void resetRadio(int index);
    // Gives the rows of recordNos the page's own colours.
    void clearMarks(int index, const QVector<int> &recordNos);
    void clearAll();
    // A category's table without rows (its read failed: it shows nothing of it).
    void empty(int index);
    // The clear buttons on one category's store: the new rows' colours and
    // the radio's count go and the new list empties; or the changing rows'.
    template <class Store>
    void clearNewMarks(int index, Store &store, const BusAddress &owner);
    template <class Store>
    void clearChangingMarks(int index, Store &store, const BusAddress &owner);

    QVector<SelectedRow> selectedRows(int index) const;

signals:
    void rowDoubleClicked(int index, int recordNo);
    void contextMenuWanted(int index);

private:
    void fillRow(int index, int row, const CategoryRow &data, bool fresh);
    void paintRow(int index, int row, const QColor &background, const QColor &text);
    void pressed(int index, QTableWidgetItem *item);
    // -1 for a table of its own columns (no State cell).
    int stateColumn(int index) const;
    bool hasOwnColumns(int index) const { return !specs.at(index).columns.isEmpty(); }
    QIcon iconOf(int index, bool online) const;

    QVector<Spec> specs;
    QVector<ThreadRadioButton *> radios;
    QVector<ThreadTableWidget *> tables;
    QVector<bool> visibleCategories;
    QButtonGroup *group;
    QHBoxLayout *radioLayout;
    QWidget *owner;
};

template <class Store>
void CategoryTables::clearNewMarks(int index, Store &store, const BusAddress &owner)
{
    QVector<int> numbers;
    for (const auto &record : store.newRecords(owner))
        numbers << record.recordNumber();
    clearMarks(index, numbers);
    store.clearNewRecords(owner);
    resetRadio(index);
}

template <class Store>
void CategoryTables::clearChangingMarks(int index, Store &store, const BusAddress &owner)
{
    clearMarks(index, store.changingNumbers(owner));
    store.clearChanging(owner);
}
