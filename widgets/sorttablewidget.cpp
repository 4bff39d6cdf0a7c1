#include "sorttablewidget.h"

#include "userprompt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScroller>

SortTableWidget::SortTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setUp();
}

SortTableWidget::SortTableWidget(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    setUp();
}

void SortTableWidget::setUp()
{
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:blue;selection-color:white}"));

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SortTableWidget::sectionClicked);
    connect(&sortOffTimer, &QTimer::timeout, this, &SortTableWidget::slotCloseSorting);

    setSortingEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Kinetic scrolling by touch. A left-button drag gesture would take the
    // double-clicks (the flick recogniser never lets them reach the view, so
    // no row opened by double-click) and the drag that selects rows.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    installEventFilter(this);
}

void SortTableWidget::setSortable(bool value)
{
    sortable = value;
}

QList<int> SortTableWidget::selectedRows() const
{
    QList<int> rows;
    int previous = -1;
    const QList<QTableWidgetItem *> items = selectedItems();
    for (const QTableWidgetItem *item : items) {
        const int row = item->row();
        if (row != previous)
            rows.append(row);
        previous = row;
    }
    return rows;
}

bool SortTableWidget::isNumericColumn(int column) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem *cell = item(row, column);
        const QString text = cell ? cell->text() : QString();
        if (text.isEmpty())
            return false;
        for (const QChar ch : text) {
            const bool digit = ch.unicode() < 128 ? (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                                                  : ch.category() == QChar::Number_DecimalDigit;
            if (!digit)
                return false;
        }
    }
    return true;
}

void SortTableWidget::sectionClicked(int logicalIndex)
{
    if (!sortable) {
        UserPrompt::warning(this, tr("warning"), tr("The tableWidget doesn't support sorting!"), QMessageBox::Ok);
        return;
    }
    if (logicalIndex < 0 || rowCount() == 0)
        return;

    // Sorts by the indicator the press has just set on this column.
    setSortingEnabled(true);

    // A column of plain numbers gets number items, so it sorts as numbers.
    if (isNumericColumn(logicalIndex)) {
        for (int row = 0; row < rowCount(); ++row) {
            bool ok = false;
            const int value = item(row, logicalIndex)->text().toInt(&ok, 10);
            auto *number = new QTableWidgetItem;
            number->setData(Qt::DisplayRole, ok ? value : 0);
            setItem(row, logicalIndex, number);
        }
    }
    emit listSectionClicked(logicalIndex);
    sortOffTimer.stop();
    sortOffTimer.start(100);
}

void SortTableWidget::slotCloseSorting()
{
    sortOffTimer.stop();
    setSortingEnabled(false);
}

bool SortTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int row = currentRow();
        const int column = currentColumn();
        if (key == Qt::Key_Up && row - 1 >= 0 && column >= 0) {
            if (QTableWidgetItem *above = item(row - 1, column))
                emit itemClicked(above);
        } else if (key == Qt::Key_Down && column >= 0 && row + 1 < rowCount()) {
            if (QTableWidgetItem *below = item(row + 1, column))
                emit itemClicked(below);
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void SortTableWidget::mousePressEvent(QMouseEvent *event)
{
    leftButtonPressed = event->button() == Qt::LeftButton;
    QTableWidget::mousePressEvent(event);
}

QModelIndex SortTableWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QTableWidget::moveCursor(cursorAction, modifiers);
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return moved;
    const QModelIndex current = currentIndex();
    if (!current.isValid() || moved.row() != current.row())
        return current;
    return moved;
}

void SortTableWidget::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *cell = QTableWidget::item(row, column))
        cell->setText(text);
    else
        QTableWidget::setItem(row, column, new QTableWidgetItem(text));
}
