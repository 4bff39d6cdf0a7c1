/*
 * Appends command rows to a table and keeps each row's source bytes as hidden data on its Type
 * cell. Both append functions get their texts from outside and pass them with the bytes to
 * appendRow, which stores the bytes before the cells enter the table. RawCommand::held reads them
 * back later, and RawCommand::copy carries them from one cell to another.
 */
#include "commandrows.h"

#include "commandtexts.h"
#include "threadtablewidget.h"

#include <QStringList>
#include <QTableWidgetItem>

namespace {

constexpr int paramsRole = Qt::UserRole + 40;
constexpr int addressRole = Qt::UserRole + 41;
constexpr int typeRole = Qt::UserRole + 42;

// Appends the row at the end of the table; from a job the row count is read
// after the rows appended before, so rows keep their order.
// The Type cell keeps the bytes the row was read with.
void appendRow(ThreadTableWidget *table, const QStringList &cells, const uchar *params, int type, int subnet,
               int device)
{
    const int row = table->rowCount();
    if (row < 0)
        return; // the job was asked to stop before the table answered
    table->insertRow(row);
    QList<QTableWidgetItem *> items;
    for (const QString &cell : cells)
        items.append(new QTableWidgetItem(cell));
    // Index 1 is the Type cell only in a full row of eight, so a row of another length keeps no
    // bytes.
    if (items.size() == 8)
        RawCommand::keep(items.at(1), params[0], params[1], params[2], params[3], type, subnet, device);
    for (int column = 0; column < items.size(); ++column)
        table->setItem(row, column, items.at(column));
}

} // namespace

namespace RawCommand {

void keep(QTableWidgetItem *typeCell, quint8 p1, quint8 p2, quint8 p3, quint8 p4, int type, int subnet, int device)
{
    if (!typeCell)
        return;
    const char params[4] = {char(p1), char(p2), char(p3), char(p4)};
    typeCell->setData(paramsRole, QByteArray(params, 4));
    // An invalid value marks an unknown type, which held then reports as -1.
    typeCell->setData(typeRole, type >= 0 ? QVariant(type & 0xFF) : QVariant());
    // The address is kept as a pair or not at all: if either part is negative, neither is stored.
    typeCell->setData(addressRole, subnet >= 0 && device >= 0 ? QVariant(QVariantList{subnet & 0xFF, device & 0xFF})
                                                              : QVariant());
}

Held held(const QTableWidgetItem *typeCell)
{
    Held bytes;
    if (!typeCell)
        return bytes;
    const QByteArray params = typeCell->data(paramsRole).toByteArray();
    if (params.size() == 4) {
        // The uchar step undoes a signed char: a stored 0xFF comes back as 255, not as the -1 that
        // means "not held".
        for (int i = 0; i < 4; ++i)
            bytes.p[i] = uchar(params.at(i));
    }
    if (typeCell->data(typeRole).isValid())
        bytes.type = typeCell->data(typeRole).toInt();
    const QVariantList address = typeCell->data(addressRole).toList();
    if (address.size() == 2) {
        bytes.subnet = address.at(0).toInt();
        bytes.device = address.at(1).toInt();
    }
    return bytes;
}

void copy(const QTableWidgetItem *from, QTableWidgetItem *to)
{
    // A source without parameters leaves the target as it was. Otherwise all three roles are
    // copied, so an unknown type or address also replaces an older one in the target.
    if (!from || !to || !from->data(paramsRole).isValid())
        return;
    for (int role : {paramsRole, addressRole, typeRole})
        to->setData(role, from->data(role));
}

} // namespace RawCommand

void appendCommandRow(ThreadTableWidget *table, const uchar *record, int numberOffset, bool useLabel,
                      const QString &label)
{
    if (!table || !record)
        return;
    appendRow(table, commandRowCells(record, numberOffset, useLabel, label), record + 4, record[1], record[2],
              record[3]);
}

void appendCommandRowPolicy3(ThreadTableWidget *table, const uchar *record, int numberOffset)
{
    if (!table || !record)
        return;
    // Here the parameters start at byte 3 and the type is byte 7, against bytes 4 and 1 in
    // appendCommandRow.
    appendRow(table, commandRowCellsPolicy3(record, numberOffset), record + 3, record[7], record[1], record[2]);
}
