#pragma once

#include "acstatus.h"
#include "projectrowwriter.h"

// A unit's row of the project's air-conditioner table, by its address: a
// room's ACs hold places 0 and 1, its floor heats places 2 and 3.
ProjectRow airConditionerRow(int subnetId, int deviceId, int channel);
ProjectRow floorHeatRow(int subnetId, int deviceId, int channel);

// The unit's live status as its row keeps it: power, mode, fan speed, the
// four set points and the room temperature.
QVector<ProjectRow::Column> acStatusColumns(const AcStatus &status);

// What of a unit's status was read (or saved since): its unit, its
// function flags, its limits, its live status.
enum AcKnown : unsigned { AcKnownUnit = 1, AcKnownFunction = 2, AcKnownLimits = 4, AcKnownStatus = 8, AcKnownAll = 15 };

// What a new AC row starts with: the unit's status as read, its device type.
// Of the status only what is known: a column never read is left to the
// table (a zero there would say the unit holds °C, no mode, limits of 0).
ProjectRow &withAcStart(ProjectRow &row, const AcStatus &status, int deviceType, unsigned known = AcKnownAll);
