#pragma once

#include "pagefixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <QtTest>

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

    // A Save button under the table; for the "focusless Save" ending one
    // that takes no focus (a tool button), so no editor is left by its click.
    QPushButton *addSave(const QString &ending)
    {
        auto *save = new QPushButton(QStringLiteral("Save"), &dialog);
        if (ending == QLatin1String("focusless Save"))
            save->setFocusPolicy(Qt::NoFocus);
        dialog.layout()->addWidget(save);
        return save;
    }

    QDialog dialog;
    Table *list;
};

// The roads by which a person ends the edit of a cell: Return, Tab, a click
// on another row, a click on Save with the editor still open, also on a Save
// that takes no focus.
inline QStringList editEndings()
{
    return {QStringLiteral("Return"), QStringLiteral("Tab"), QStringLiteral("row"), QStringLiteral("Save"),
            QStringLiteral("focusless Save")};
}

// Real keys over the editor's whole text (a null typed: none), then the
// edit ended as ending says ("row": a click on otherRow); a Save ending is
// the caller's click on its Save.
inline void typeAndEnd(QLineEdit *editor, QTableWidget *table, const QString &typed, const QString &ending,
                       int otherRow = 2)
{
    editor->setFocus();
    if (!typed.isNull()) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, typed);
    }
    if (ending == QLatin1String("Return"))
        QTest::keyClick(editor, Qt::Key_Return);
    else if (ending == QLatin1String("Tab"))
        QTest::keyClick(editor, Qt::Key_Tab);
    else if (ending == QLatin1String("row"))
        PageFixture::clickCell(table, otherRow, 0);
}
