#pragma once

#include <QString>
#include <QVector>

// The light rows of the app project a page or dialog of this program put on
// the homepage itself (a light moved there from its room, or made there),
// told apart from the tiles the app editor makes there: such a light is the
// device's, and goes back to a room picked later as the same row, its id
// and the app editor's columns kept, where a tile stays on the homepage.
// Kept beside the rows in the program's own note table
// (zigbeeRowDevicesTable), written inside the Save's transaction. A note
// names its row by id, address and light id: a row gone, moved to another
// address or given again to another light is no note (a device's address
// change takes the notes at its address along with its rows).
namespace HomepageLightNotes {

// The rows at the address put on the homepage so, lowest id first.
QVector<qint64> ofAddress(int subnetId, int deviceId);
// Row rowId at the address stands on the homepage as the program put it
// there (put), or has left it (its note goes). device: what names the
// light's device among the address's (a gateway's light), empty where the
// address is the device's own. False when a statement failed.
bool note(int subnetId, int deviceId, const QString &device, qint64 rowId, bool put);

// The note table, made where the working database lacks it.
bool ready();

} // namespace HomepageLightNotes
