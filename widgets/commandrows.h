#pragma once

#include <QtGlobal>

class QString;
class QTableWidgetItem;
class ThreadTableWidget;

// A command row keeps the bytes it was read with on its Type cell: the four
// parameters, and where the reader knew them the type, subnet and device
// bytes. A field the user did not change goes back as the byte held, also
// where no text can name it (a floor-heating function no list offers, an
// intensity above 100, a time past 59:59).
namespace RawCommand {
// The bytes held, -1 for one the row does not hold.
struct Held
{
    int type = -1;
    int subnet = -1;
    int device = -1;
    int p[4] = {-1, -1, -1, -1};
};

void keep(QTableWidgetItem *typeCell, quint8 p1, quint8 p2, quint8 p3, quint8 p4, int type = -1, int subnet = -1,
          int device = -1);
Held held(const QTableWidgetItem *typeCell);
// What a copy of the cell keeps (a dialog's copy of the page's row, and the
// page's row after the dialog saved it).
void copy(const QTableWidgetItem *from, QTableWidgetItem *to);
} // namespace RawCommand

// Appends one row of eight cells (number, type, subnet, device, p1..p4) for an
// 8-byte record (number, type, subnet, device, p1..p4) of policy 1, with the
// texts of commandRowCells (commandtexts.h). The number cell shows label when
// useLabel is set, else record[0] + numberOffset. Safe to call from a job: the
// row lands after every row appended before it.
void appendCommandRow(ThreadTableWidget *table, const uchar *record, int numberOffset, bool useLabel,
                      const QString &label);

// The same for the older record layout (number, subnet, device, p1..p4, type)
// whose types use policy 3.
void appendCommandRowPolicy3(ThreadTableWidget *table, const uchar *record, int numberOffset);
