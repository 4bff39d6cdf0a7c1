#pragma once

#include <QString>
#include <QtGlobal>

class ThreadTableWidget;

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
