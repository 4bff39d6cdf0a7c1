#pragma once

#include <QString>
#include <QtGlobal>

class QStringList;
class QTableWidgetItem;
class ThreadTableWidget;

// A command row keeps the four parameters it was shown from: its Type cell
// holds them together with the texts of the row's columns 1 to 7 as shown. A
// row whose Type and parameter texts still read so goes back with those
// parameters, also where the texts cannot name them (a floor-heating
// function no list offers).
namespace RawCommand {
// Kept on the Type cell of a command row; type, when given, is the type
// byte the row was read with.
void keep(QTableWidgetItem *typeCell, quint8 p1, quint8 p2, quint8 p3, quint8 p4, const QStringList &texts,
          int type = -1);
// The kept parameters when the Type and parameter texts among texts (columns
// 1 to 7) are those they were shown as; the addresses may have changed.
bool take(const QTableWidgetItem *typeCell, const QStringList &texts, quint8 p[4]);
// The kept type byte when the Type text is the one it was shown as (a type
// the reference table lacks shows as another's text, so the text alone
// would write that other type).
bool takeType(const QTableWidgetItem *typeCell, const QString &typeText, int &type);
// What a copy of the cell keeps (a dialog's copy of the page's row).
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
