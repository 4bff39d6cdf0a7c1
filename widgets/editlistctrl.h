#pragma once

#include "threadtablewidget.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

class QLineEdit;

// A list table whose chosen columns are edited in place: a double-click, F2,
// Return or a typed character puts a line edit over the cell, limited to the
// column's description (a number in a range, a two-digit hexadecimal byte,
// digits only, or text of limited UTF-8 length). The cell follows the typed
// text, and shortly after editing finishes (Return, Tab, the editor left) the
// line edit goes and its text stays in the cell, marked edited (cellEdited);
// the table keeps the focus the editor held and its current cell (the row
// shown stays the row shown). A value beyond the column's limits (a number
// or byte past its range, a longer text) opens as read, and Return or
// leaving ends its edit as for any other; an editor that goes without a
// change gives the cell back its own text. An editor
// belongs to the cell it was opened over: it writes there and nowhere else,
// also when rows move under it, and it is committed before the table is
// disabled (a job starts) or its column is described anew. A page that
// rewrites the cell under an open editor wins: the editor goes without
// writing back.
class EditListCtrl : public ThreadTableWidget
{
    Q_OBJECT

public:
    static constexpr int maxColumns = 15;

    // columnCount: the columns that may be described, 1 to 15 (else 15).
    explicit EditListCtrl(int columnCount);
    ~EditListCtrl() override;

    // Makes the column editable. maxLength 0: a number (hex set: a two-digit
    // hexadecimal byte; max negative: digits without upper bound); 1 or more:
    // text of at most that many UTF-8 bytes. numeric gives the number field a
    // validator. spare is kept but not used.
    void setColumnEditor(int column, uchar numeric, int min, int max, int maxLength, uchar spare, uchar hex);

    void openCellEditor(int row, int column);
    // An editor that opens with its text selected takes what is typed in
    // place of the value, not after it.
    void setTextSelectedOnOpen(bool selected) { selectOnOpen = selected; }
    // The editor over (row, column), if any: its text goes into that cell and
    // the editor goes; no signal. An editor over another row is left alone.
    void commitCellEditor(int row, int column);
    void closeRowEditors(int row);
    // Commits every open editor into its own cell.
    void closeEditors();

    // Whether the user changed the cell's value through its editor (an open
    // editor counts as soon as it was changed). Code writing the cell's text
    // leaves the mark as it is: a page clears it when the table shows what
    // the device holds again.
    bool cellEdited(int row, int column) const;
    bool rowEdited(int row) const;
    void setCellEdited(int row, int column, bool edited);
    void clearEdited();

signals:
    void listCtrlDataChanged(QString text, int column);

public slots:
    void cellDoubleClicked(int row, int column);
    void delayDestory();
    void textChanged(QString text);
    void editingFinished();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Escape in an editor cancels that cell's edit only: the cell gets back
    // its text, and the dialog around stays open. Tab ends the edit in place.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool selectOnOpen = false;
    struct ColumnDescriptor
    {
        // Cleared by itself should the table drop the editor with its row.
        QPointer<QLineEdit> editor;
        // The cell the editor covers; follows its row when rows move.
        QPersistentModelIndex cell;
        // The cell's text when the editor opened: it goes back unless the
        // user typed.
        QString openedText;
        bool userChanged = false;
        uchar numeric = 0;
        uchar editable = 0;
        uchar spare = 0;
        uchar hex = 0;
        int min = 0;
        int max = 255;
        int maxLength = 0;
    };

    bool validColumn(int column) const { return column >= 0 && column < columnTotal; }
    bool validRow(int row) const { return row >= 0 && row < rowCount(); }
    int columnOfEditor(const QObject *editor) const;
    // The row of the column's open editor, -1 without one.
    int editorRow(int column) const;
    void takeOutEditor(int column, bool writeBack);
    void cellsRewritten(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    QString correctedStartText(const ColumnDescriptor &descriptor, const QString &text) const;
    // The text a number column's cell takes once its edit ends, so that it
    // shows the number that goes: an empty, non-numeric or too small entry
    // becomes the minimum, a too large one the maximum; text columns as typed.
    QString finishedText(const ColumnDescriptor &descriptor, const QString &text) const;

    ColumnDescriptor columns[maxColumns];
    int columnTotal;
    int editedRow = -1;
    // Set while the control writes a cell itself.
    int writingCell = 0;
    // Set once the control is going: it tells nothing more.
    bool going = false;
    QTimer closeTimer;
};
