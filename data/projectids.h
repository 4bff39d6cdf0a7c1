#pragma once

#include <QStringList>

// Numbers for new items of the app project, taken from the project tables of
// the working database. Each allocator returns the smallest number, counting
// up from its start, that no selected row holds yet; an empty table or a
// statement that cannot run gives the start itself. Nothing here writes, and
// nothing here reports: callers word their own refusals.

int nextFreeRoomId();             // rooms above 0 (room 0 is the homepage); from 1
int nextFreeLightId();            // lights with rgb 0 or 1 only; from 1
int nextFreeAirConditionerNo(int roomId); // a room's two air conditioners: 0 and 1
int nextFreeFloorHeatNo(int roomId);      // a room's two floor heats: 2 and 3
int nextFreeCurtainId();
int nextFreeUniversalSwitchId();
int nextFreeSensorId();
int nextFreeAreaId();
int nextFreeSceneId();
int nextFreeSecurityId();
int nextFreeMoodId();
int nextFreeHealthSensorId();
int nextFreeWaterManagerId();
int nextFreeBmsId();
// Homepage equipment (room 0) and room appliances (all rooms together) are
// numbered apart; both start at 1.
int nextFreeApplianceId(bool homepage);

// The rooms above 0 as an editor offers them, in id order: names and ids
// (decimal texts), headed by noneText with id -1.
// withRoomZero: room 0 (the homepage) is offered too, the rooms in room_id order.
void projectRoomChoices(const QString &noneText, QStringList &names, QStringList &ids, bool withRoomZero = false);

// A room holds two air conditioners and two floor heats. True while the room
// has a free number, or when this very unit (address and room) already holds
// one of them.
bool canAddAirConditionerToRoom(int subnetId, int deviceId, int channel, int roomId);
bool canAddFloorHeatToRoom(int subnetId, int deviceId, int channel, int roomId);

// The homepage shows at most this many lights.
constexpr int homepageLightLimit = 12;

// Whether a Save may take leaving homepage lights off the homepage and put
// arriving ones on it: what it leaves is within the limit, or it adds none
// (more than the limit may stand; a Save that adds none is no cause to
// refuse).
bool homepageLightsWithinLimit(int leaving, int arriving);

// Whether the homepage stays within its limit when one homepage light of a
// device moves from oldChannel to newChannel (or one is added), by the same
// rule; skip answers true at once.
bool homepageLightLimitAfterChange(int subnetId, int deviceId, int oldChannel, int newChannel, bool skip);
