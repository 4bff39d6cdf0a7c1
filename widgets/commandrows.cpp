#include "commandrows.h"

#include "commandtexts.h"
#include "threadtablewidget.h"

#include <QStringList>
#include <QTableWidgetItem>

namespace {

// Appends the row at the end of the table; from a job the row count is read
// after the rows appended before, so rows keep their order.
// The Type cell keeps the four parameters the row was shown from.
void appendRow(ThreadTableWidget *table, const QStringList &cells, const uchar *params, int type)
{
    const int row = table->rowCount();
    if (row < 0)
        return; // the job was asked to stop before the table answered
    table->insertRow(row);
    QList<QTableWidgetItem *> items;
    for (const QString &cell : cells)
        items.append(new QTableWidgetItem(cell));
    if (items.size() == 8)
        RawCommand::keep(items.at(1), params[0], params[1], params[2], params[3], cells.mid(1), type);
    for (int column = 0; column < items.size(); ++column)
        table->setItem(row, column, items.at(column));
}

constexpr int paramsRole = Qt::UserRole + 40;
constexpr int textsRole = Qt::UserRole + 41;
constexpr int typeRole = Qt::UserRole + 42;

} // namespace

namespace RawCommand {

void keep(QTableWidgetItem *typeCell, quint8 p1, quint8 p2, quint8 p3, quint8 p4, const QStringList &texts,
          int type)
{
    if (!typeCell)
        return;
    const char params[4] = {char(p1), char(p2), char(p3), char(p4)};
    typeCell->setData(paramsRole, QByteArray(params, 4));
    typeCell->setData(textsRole, texts);
    typeCell->setData(typeRole, type >= 0 ? QVariant(type) : QVariant());
}

bool takeType(const QTableWidgetItem *typeCell, const QString &typeText, int &type)
{
    if (!typeCell || !typeCell->data(typeRole).isValid())
        return false;
    const QStringList shown = typeCell->data(textsRole).toStringList();
    if (shown.isEmpty() || shown.first() != typeText)
        return false;
    type = typeCell->data(typeRole).toInt();
    return true;
}

bool take(const QTableWidgetItem *typeCell, const QStringList &texts, quint8 p[4])
{
    if (!typeCell)
        return false;
    const QByteArray params = typeCell->data(paramsRole).toByteArray();
    const QStringList shown = typeCell->data(textsRole).toStringList();
    // The Type and the four parameter texts; the addresses do not count.
    const auto parameterTexts = [](const QStringList &all) { return QStringList{all.value(0)} + all.mid(3); };
    if (params.size() != 4 || shown.size() != 7 || texts.size() != 7 || parameterTexts(shown) != parameterTexts(texts))
        return false;
    for (int i = 0; i < 4; ++i)
        p[i] = quint8(params.at(i));
    return true;
}

void copy(const QTableWidgetItem *from, QTableWidgetItem *to)
{
    if (!from || !to || !from->data(paramsRole).isValid())
        return;
    to->setData(paramsRole, from->data(paramsRole));
    to->setData(textsRole, from->data(textsRole));
    to->setData(typeRole, from->data(typeRole));
}

} // namespace RawCommand

void appendCommandRow(ThreadTableWidget *table, const uchar *record, int numberOffset, bool useLabel,
                      const QString &label)
{
    if (!table || !record)
        return;
    appendRow(table, commandRowCells(record, numberOffset, useLabel, label), record + 4, record[1]);
}

void appendCommandRowPolicy3(ThreadTableWidget *table, const uchar *record, int numberOffset)
{
    if (!table || !record)
        return;
    appendRow(table, commandRowCellsPolicy3(record, numberOffset), record + 3, record[7]);
}
