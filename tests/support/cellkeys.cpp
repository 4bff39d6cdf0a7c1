#include "cellkeys.h"

#include "pagefixture.h"

#include <QApplication>
#include <QTableWidget>
#include <QtTest>

namespace {

// As the keyboard sends it: to the widget with the focus (the text a key
// types, "5" for Key_5, comes with it).
void keyOnFocus(QTableWidget *table, int key)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : table, Qt::Key(key));
}

} // namespace

QList<QPair<QString, int>> CellKeys::typedKeys()
{
    return {{QStringLiteral("digit"), Qt::Key_5},
            {QStringLiteral("letter"), Qt::Key_A},
            {QStringLiteral("space"), Qt::Key_Space},
            {QStringLiteral("F2"), Qt::Key_F2},
            {QStringLiteral("return"), Qt::Key_Return}};
}

QString CellKeys::typeAt(QTableWidget *table, int row, int column, int key)
{
    QApplication::setActiveWindow(table->window());
    table->setFocus(Qt::MouseFocusReason);
    PageFixture::clickCell(table, row, 0);
    QApplication::processEvents();
    for (int step = 0; step < column && table->currentColumn() < column; ++step)
        keyOnFocus(table, Qt::Key_Right);
    if (table->currentRow() != row || table->currentColumn() != column)
        return QStringLiteral("the current cell is %1,%2").arg(table->currentRow()).arg(table->currentColumn());
    keyOnFocus(table, key);
    QApplication::processEvents();
    return QString();
}

QString CellKeys::shownAfterLeaving(QTableWidget *table, int row, int column)
{
    PageFixture::clickCell(table, row == 0 ? 1 : 0, 0);
    QApplication::processEvents();
    const QTableWidgetItem *cell = table->item(row, column);
    return cell ? cell->text() : QString();
}
