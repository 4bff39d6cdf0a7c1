#pragma once

#include "threadtablewidget.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

class QKeyEvent;
class QLineEdit;

// A list table whose cells of one row at a time can be covered by editors,
// the kind of editor chosen column by column. An editor starts from the text
// of the cell it covers; when it is committed the editor goes and, if the
// user changed its value (typed, picked, stepped), that value goes into the
// cell as text in a fixed form and the cell is marked edited (cellEdited).
// An editor opened and committed without a change gives the cell back its
// own text, also where the editor could not show it (a number beyond the
// range, a time past its fields, a text longer than the column takes). While
// editors are open every change is reported with the column. What is typed
// into a line editor counts once committed (Return, focus out, the editor
// closed): cellWidgetTextCommitted, the cell marked; a text taken back with
// Escape is no edit and is never committed.
class MultiListCtrl : public ThreadTableWidget
{
    Q_OBJECT

public:
    static constexpr int maxColumns = 15;

    enum EditorKind {
        NoEditor = 0,
        LineEditEditor = 1,
        ComboBoxEditor = 2,
        ScrollBarEditor = 3,
        TimeCtrlEditor = 4,
        TimeCtrlExEditor = 5,
        SceneHSLEditor = 6,
        SceneTemperatureEditor = 7,
        KelvinScrollBarEditor = 8,
    };

    // columnCount: the columns that may be described, 1 to 15 (else 15).
    explicit MultiListCtrl(int columnCount);
    ~MultiListCtrl() override;

    // How the column's editors read, limit and write their values. maxLength
    // 0: a line edit holds a number within min..max (while typing a greater
    // one becomes max; when the edit ends an empty, non-numeric or smaller
    // text becomes min, so the cell shows the number that goes); 1 or more:
    // text of at
    // most that many UTF-8 bytes, or with textMode set a comma-separated list
    // of at most that many hexadecimal bytes. warn: explain each correction
    // of typed text in a warning box. Open editors are not touched.
    void setColumnEditor(int column, uchar warn, int min, int max, QString suffix, int maxLength, QString separator,
                         int min1, int max1, int min2, int max2, int min3, int max3, uchar textMode);

    // Makes row the edited row; opens nothing for kind 0 or when the column
    // already has an editor.
    void createCellEditor(int row, int column, int kind);
    // The column's editor writes its value into the cell it covers (row only
    // has to be a row of the table) and goes.
    void commitCellEditor(int row, int column);
    void closeRowEditors(int row);
    // Commits the editors of the edited row, if any.
    void closeOpenEditors() { closeRowEditors(editedRow); }
    int editingRow() const { return editedRow; }
    // The cell text, cut before the first "(" when it holds "(" and ")".
    QString cellValue(int row, int column) const;
    // Whether the user changed the cell's value through its editor (an open
    // editor counts as soon as it was changed). Code writing the cell's text
    // leaves the mark as it is: a page clears it when the table shows what
    // the device holds again, or marks a cell it changed on a user's choice.
    bool cellEdited(int row, int column) const;
    bool rowEdited(int row) const;
    void setCellEdited(int row, int column, bool edited);
    void clearEdited();
    // For an open line edit of the column only.
    void setColumnValidator(int column, const QString &pattern);
    // An open line editor holds text typed since it was last committed.
    bool holdsTyping() const;

    // Combo box editors; each does nothing unless the column has one open.
    void addComboItem(int column, const QString &text);
    void addComboItems(int column, const QStringList &items);
    // values[i] becomes the Qt::UserRole data of the box's item i.
    void addComboItemsWithData(int column, const QStringList &items, const QStringList &values);
    // Selects the item matching the cell (its text in any letter case, an
    // exact match first, or its Qt::UserRole data), else the first item, and
    // empties the cell under the box. What the box shows then is only shown:
    // unless the user chooses an item, closing the box gives the cell back
    // its own text.
    void selectComboItemByText(int row, int column);
    void selectComboItemByData(int row, int column);
    // The item the column's box shows counts as chosen: for a page that
    // rebuilt the box because the user changed what it depends on.
    void adoptComboItem(int column);
    // The same for the column's open editor of any kind: the value it shows
    // goes into the cell when it is committed.
    void adoptEditorValue(int column);
    int comboCurrentIndex(int column) const;
    QString comboCurrentText(int column) const;

signals:
    // Every change of an open line editor's text, as it is typed.
    void cellWidgetTextChanged(int column, QString value);
    // The user's typing committed: the edit a page answers (a mark, a copy
    // onto other rows). Before any editor of the row goes.
    void cellWidgetTextCommitted(int column, QString value);
    void cellWidgetTextEditingFinished(int column, QString value);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    // The user picked an item (the one shown too), after any index change.
    void cellWidgetComboBoxPicked(int column, int index);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTimeCtrlValueChanged(int column, QString value);
    void cellWidgetTimeCtrlExValueChanged(int column, QString value);
    void cellWidgetTemperatureValueChanged(int column, int level, int temperature);
    void cellWidgetHSLValueChanged(int column, int level, int hue, int saturation);
    void cellWidgetKelvinScrollBarValueChanged(int column, int value);

public slots:
    void textChanged(QString text);
    void editingFinished();
    void comboBoxIndexChanged(int currentIndex);
    void scrollBarValueChanged(int value);
    void timeCtrlValueChanged();
    void timeCtrlExValueChanged();
    void temperatureValueChanged(int level, int temperature);
    void hslValueChanged(int level, int hue, int saturation);
    void kelvinScrollBarValueChanged(int value);

protected:
    // The keyboard opens a cell's editor as a click does: F2 opens it as it
    // is, a typed character goes into it (over a line edit's whole text).
    void keyPressEvent(QKeyEvent *event) override;
    // Escape in a line editor cancels what was typed there: the cell shows
    // what it showed when opened, untouched, and the dialog stays open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ColumnDescriptor
    {
        // Cleared by itself should the table drop the editor with its row.
        QPointer<QWidget> editor;
        // The cell the editor covers; follows its row when rows move.
        QPersistentModelIndex cell;
        QString suffix;
        QString separator;
        int kind = NoEditor;
        // The cell's text when the editor opened: it goes back unless the
        // user changed the editor's value.
        QString openedText;
        bool userChanged = false;
        // A line editor's text typed and not yet committed.
        bool typing = false;
        uchar warn = 0;
        uchar textMode = 0;
        int min = 0;
        int max = 255;
        int maxLength = 0;
        int min1 = 0, max1 = 59;
        int min2 = 0, max2 = 59;
        int min3 = 0, max3 = 9;
    };

    bool validColumn(int column) const { return column >= 0 && column < columnTotal; }
    bool validRow(int row) const { return row >= 0 && row < rowCount(); }
    // The column whose open editor of that kind is sender, else -1.
    int columnOfEditor(const QObject *sender, int kind) const;
    // The same, and the editor's value now counts as the user's.
    int changedColumn(const QObject *sender, int kind);
    template<typename Editor>
    Editor *openEditor(int column, int kind) const;
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    QString cellTextWithoutSuffix(int row, int column) const;
    QWidget *makeEditor(int row, int column, int kind);
    QString editorText(const ColumnDescriptor &descriptor) const;
    void warnUser(const QString &message);
    void checkHexList(QLineEdit *editor, const ColumnDescriptor &descriptor, const QString &text);
    void selectComboItem(int row, int column, bool byData);
    // A number column's open line editor changed by the user takes the
    // number its text stands for (TextNumbers::finishedNumber).
    void finishNumber(int column);
    // Finishes the column's number, then reports its typing as committed,
    // if any.
    void commitTyping(int column);

    ColumnDescriptor columns[maxColumns];
    int columnTotal;
    int editedRow = -1;
    bool fillingCombo = false;
    // Set while a combo box is filled item by item: its first item is
    // reported, but is no choice of the user's.
    bool addingComboItem = false;
};
