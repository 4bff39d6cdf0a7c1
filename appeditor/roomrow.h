#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// The homepage tables that hold one row per room (weather station, energy
// meter, security module) and are written when the homepage editor is left.
using RoomRowColumns = QVector<QPair<QString, QVariant>>;

// Keeps the room's one row of table in the working database: without
// complete input the row goes; else its columns are updated, or a new row
// gets them, the columns of newRowOnly and the room. Runs inside the
// caller's transaction; false when a statement failed.
bool keepRoomRow(const QString &table, int room, bool complete, const RoomRowColumns &columns,
                 const RoomRowColumns &newRowOnly = {});
