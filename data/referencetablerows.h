#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

// What the reference-table fillers share: one routine that replaces a table's
// rows, and the model code of a device type for the tables that repeat it.

// Empties table and inserts rows in order, each row's values bound to the
// listed columns, all in one transaction. A statement that fails is logged
// by the connection and skipped; the rest still goes in.
void refillReferenceTable(const QString &table, const QString &columns, const QVector<QVariantList> &rows);

// The model code that tbl_map_type gives type; empty for a type it lacks.
QString mapTypeModel(int type);
