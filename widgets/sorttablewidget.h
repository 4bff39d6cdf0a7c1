#pragma once

#include <QList>
#include <QTableWidget>
#include <QTimer>

// The table of the program's lists: whole-row single selection, no editing
// in place. A header press sorts the rows once (numbers as numbers) and
// sorting switches itself off again 100 ms later, so rows added afterwards
// stay where they are put. A key that moves the current row (Up, Down,
// PageUp, PageDown, Ctrl+Home, Ctrl+End, a typed letter finding a row) picks
// the row it reaches as a click does, so a page reads it as the user's pick,
// with Ctrl too; onto a cell without item it moves nothing. The viewport scrolls
// kinetically by touch; the mouse keeps its clicks, double-clicks and drag
// selection.
class SortTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit SortTableWidget(QWidget *parent = nullptr);
    SortTableWidget(int rows, int columns, QWidget *parent = nullptr);

    void setSortable(bool value);
    // Each selected row once, in the order the selection lists them.
    QList<int> selectedRows() const;
    // Sets the text of the cell's item, making the item where there is none.
    void setCellText(int row, int column, const QString &text);

    // Whether the last mouse press in the table was with the left button
    // (a row picked by the keyboard counts as a left click).
    bool leftButtonPressed = false;

signals:
    void listSectionClicked(int logicalIndex);

public slots:
    void sectionClicked(int logicalIndex);
    void slotCloseSorting();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Tab and Backtab step through the cells of the current row and stop at
    // its ends (the focus then leaves the table): a row is made current by
    // the user's pick alone, never by stepping past the end of the one shown.
    // A move to another row keeps the column (a page may pick by one).
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // In a table of several selected rows (the device list) Ctrl with a key
    // that moves the row (Ctrl+End, Ctrl+Home, Ctrl+PageDown, ...) selects
    // the row it reaches as the key alone does: Qt would move the current
    // row only, which is then picked while the one shown selected stays.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

    bool sortable = true;
    QTimer sortOffTimer;

private:
    void setUp();
    // The cell a key would move the current cell to; invalid for a key
    // that moves no cursor.
    QModelIndex cellOfKey(const QKeyEvent *event);
    // The cursor move of a key that moves the current cell; false for another key.
    static bool cursorActionOf(int key, CursorAction &action);
    // The current row, made so by the keyboard, picked: pressed and clicked
    // as a left click does, after the view moved there.
    void pickCurrentRow(int before);
    bool isNumericColumn(int column) const;
};
