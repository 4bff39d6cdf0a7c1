#pragma once

#include <QString>

class ProjectRow;

// A floor heater of the app project: its row in tbl_project_air_conditioner
// (numbers 2 and 3 of a room; AC units use 1), channel counted from 1.
namespace FloorHeaterRows {

// What the row keeps of the heater's live status; a page without a status
// widget leaves it empty (all 0, limits as empty text).
struct Status
{
    bool known = false;
    int power = 0;
    int setTemperature = 0;
    int unit = 0;
    int lowLimit = 0;
    int highLimit = 0;
    int roomTemperature = 0;
    int originalType = 0;
};

enum class Result { Saved, Removed, RoomFull, NameMissing, Failed };

// What the user changed by hand on the Save.
struct Edits
{
    bool room = false;
    bool name = false;
};

// The key of the heater's row, which save() sets: a Save checks it names
// one row at most before it writes.
ProjectRow key(int subnetId, int deviceId, int channel);
// The room the heater belongs to, -1 when it has no row.
int roomOf(int subnetId, int deviceId, int channel);
// Its name in that room, empty when there is none.
QString nameIn(int subnetId, int deviceId, int channel, int roomId);

// The heater's row after its Save, in one transaction: a room picked moves
// it into roomId (roomId < 0 removes it), a name typed renames it; what the
// user left alone stays as the project holds it. A heater the project lacks
// is added in the room and under the name shown. The row keeps its id, its
// number while it stays in the room and every column the app editor set;
// status only fills a new row. A failure keeps the old row.
Result save(int subnetId, int deviceId, int channel, int roomId, const QString &name, const Status &status,
            const Edits &edits);

} // namespace FloorHeaterRows
