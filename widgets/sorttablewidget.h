#pragma once

#include <QList>
#include <QTableWidget>
#include <QTimer>

// The table of the program's lists: whole-row single selection, no editing
// in place. A header press sorts the rows once (numbers as numbers) and
// sorting switches itself off again 100 ms later, so rows added afterwards
// stay where they are put. Up and Down report the row they move to as if it
// had been clicked. The viewport scrolls kinetically by touch; the mouse
// keeps its clicks, double-clicks and drag selection.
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

    // Whether the last mouse press in the table was with the left button.
    bool leftButtonPressed = false;

signals:
    void listSectionClicked(int logicalIndex);

public slots:
    void sectionClicked(int logicalIndex);
    void slotCloseSorting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Tab and Backtab step through the cells of the current row and stop at
    // its ends (the focus then leaves the table): a row is made current by
    // the user's pick alone, never by stepping past the end of the one shown.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

    bool sortable = true;
    QTimer sortOffTimer;

private:
    void setUp();
    bool isNumericColumn(int column) const;
};
