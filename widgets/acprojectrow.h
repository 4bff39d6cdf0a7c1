#pragma once

#include "acstatus.h"
#include "projectrowwriter.h"

// A unit's row of the project's air-conditioner table, by its address: a
// room's ACs hold places 0 and 1, its floor heats places 2 and 3.
ProjectRow airConditionerRow(int subnetId, int deviceId, int channel);
ProjectRow floorHeatRow(int subnetId, int deviceId, int channel);

// What a new AC row starts with: the unit's status as read, its device type.
ProjectRow &withAcStart(ProjectRow &row, const AcStatus &status, int deviceType);
