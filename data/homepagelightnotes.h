#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class CppSQLite3DB;

// The light rows of the app project a page or dialog of this program put on
// the homepage itself (a light moved there from its room, or made there),
// told apart from the tiles the app editor makes there: such a light is the
// device's, and goes back to a room picked later as the same row, its id
// and the app editor's columns kept, where a tile stays on the homepage.
// Kept beside the rows in the program's own note table
// (zigbeeRowDevicesTable), written inside the Save's transaction. A note
// names its row by id, address and light id, and lives as long as its row:
// the row deleted by whatever road (the app editor, a Delete, a project
// cleared), its note goes in the same statement, so an id given again to a
// later row finds none. Each note is marked as made so; an earlier
// release's notes lack the mark (its deletes left them, and a tile may have
// taken their ids since), so they move nothing and go. A device's address
// change takes the notes at its address along with its rows; a project
// saved keeps them in its file, and opened again they follow its rows to
// their new ids.
namespace HomepageLightNotes {

// The kind a homepage note takes in the note table, beside the kinds of the
// Zigbee rows moved for their devices.
constexpr int kind = 16;

// The rows at the address put on the homepage so, lowest id first.
QVector<qint64> ofAddress(int subnetId, int deviceId);
// Row rowId at the address stands on the homepage as the program put it
// there (put), or has left it (its note goes). device: what names the
// light's device among the address's (a gateway's light), empty where the
// address is the device's own. False when a statement failed.
bool note(int subnetId, int deviceId, const QString &device, qint64 rowId, bool put);

// The note table, made where the working database lacks it (or its mark),
// with what takes a row's notes along when the row is deleted.
bool ready();

// Inside the open of a project file: the notes the file holds of its light
// rows, each for the row copied from it (rowIds: the row's id in the file ->
// its id in the working database), only where the note names that row as
// it stands in the file and bears the mark, and only from a file whose
// trigger taking a row's notes along stands. False when a statement failed;
// fileReadable false as well when the file's notes could not be read to
// their end.
bool carry(CppSQLite3DB &file, const QHash<qint64, qint64> &rowIds, bool &fileReadable);

} // namespace HomepageLightNotes
