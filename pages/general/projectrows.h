#pragma once

#include "projectrowwriter.h"

#include <QList>
#include <QString>
#include <QVector>

class QComboBox;

// The rows of the app project that the General pages keep in step with a
// device when its comment is saved, through the project-row writer: a row is
// found by its key and its page's columns set in place (its id and the app
// editor's columns stay), added only when missing, removed only when the
// device no longer has the thing or the user took its room or homepage tile
// away. Each rewrite runs in one transaction: it either happens whole or not
// at all, and false says it did not.
namespace ProjectRows {

// What the user changed of a thing a page keeps in the project (its room,
// remark, type). A row that stands takes only those columns; a new row takes
// them all. Nothing touched: nothing is written.
struct Touched
{
    bool room = false;
    bool remark = false;
    bool type = false;
    bool any() const { return room || remark || type; }
};

// The keys of the things the General pages keep (a new row's starting
// values with them): each names one thing of the project.
ProjectRow curtainRow(int subnetId, int deviceId);
ProjectRow securityHomepageRow(int subnetId, int deviceId);
// The homepage as the place of its one security module.
ProjectPlace homepageSecurityPlace();
ProjectRow securityTargetRow(int subnetId, int deviceId);
ProjectRow healthSensorTile(int subnetId, int deviceId);
ProjectRow messageRow(int subnetId, int deviceId, int messageNo);
// A plain player (kind 0) has no row: a row of no table.
ProjectRow audioRow(int kind, int subnetId, int deviceId, int zoneNo);
ProjectRow universalSwitchRow(int type, int subnetId, int deviceId);

// What a Save is refused with before it sends anything, when one of these
// keys names two rows of the project (the app editor cannot make them, so
// the page would not know which to change): the message naming them.
// Empty when each key names at most one row.
QString clash(const QList<ProjectRow> &keys);
// The same for rows a page found of one thing itself (the ids of table's
// rows it would write as one): empty for fewer than two.
QString clash(const QString &table, const QVector<qint64> &ids);

// The device's curtain (switch 1) in roomId, with its type and remark; a new
// one with a fresh curtain id. Removed when the room picked is below 0. Its
// homepage tile (room 0) is another place and stays.
bool rewriteCurtain(int subnetId, int deviceId, int roomId, int curtainType, const QString &remark,
                    const Touched &touched);

// The security module's homepage row (room 0; its rows in other rooms stay):
// without homepage it goes; with homepage the module becomes the homepage's
// one security module, in its own row (its PINs stay) or a new one with
// area 1 and the default PINs, and the other modules' homepage rows go
// (ProjectRowWriter::takeGivenUp() names them). With a remark the module is a
// target of commands under it (a new target with a fresh id), else not.
// Each part only when the user changed it (the box ticked, the remark).
bool rewriteSecurity(int subnetId, int deviceId, bool homepage, bool homepageEdited, const QString &remark,
                     bool remarkEdited);
// Whether the module is on the homepage ("Add To Homepage" ticks from it).
bool hasSecurityRow(int subnetId, int deviceId);

// A panel message as a universal switch of the panel (type 7, number 200 +
// messageNo) in roomId under remark; removed when roomId is below 0. The
// first message registered also creates the panel's "Clear All Message"
// switch (200) in its room; nothing changes or removes that one. A row that
// stands takes only what the user changed: the remark when the text was
// edited, the room (or its removal) when one was picked.
bool registerMessage(int subnetId, int deviceId, int messageNo, int roomId, const QString &remark,
                     bool remarkEdited, bool roomEdited);

// The audio player a panel drives, by its kind (0 player, 1 amplifier
// matrix, 2 zone server, 3 zone amplifier). The matrix is kept by its
// address, a zone player by address and zone: its row takes roomId, and goes
// when roomId is below 0. A room plays one audio source: the player's own
// row takes the room in place (its id and the app editor's columns stay),
// or is added; every other row of that room goes, whatever player or zone
// it was, and gaveUp names each. A plain player has no row: nothing
// changes; nor does anything when the user picked no room.
bool rewriteAudio(int kind, int subnetId, int deviceId, int zoneNo, int roomId, bool roomEdited,
                  QString *gaveUp = nullptr);

// A device as a universal switch of type (number 0) in roomId under remark,
// a new one with a fresh id. A room holds one switch of the type: another
// device's standing in the room picked goes, as an audio player's does
// (gaveUp says whose it was). Removed when the room picked is below 0.
bool rewriteUniversalSwitch(int type, int subnetId, int deviceId, int roomId, const QString &remark,
                            const Touched &touched, QString *gaveUp = nullptr);
// The room of such a switch; -1 when the device has none.
int universalSwitchRoom(int type, int subnetId, int deviceId);

// Fills combo with "N/A" (item data -1), then the project's rooms, each
// with its room id as item data.
void fillRoomCombo(QComboBox *combo);
// The health sensor's tile on the homepage (room 0) under remark, a new one
// with the smallest free sensor number; without homepage it goes. Its tiles
// in other rooms are the project editor's and stay. Each part only when the
// user changed it (the box ticked, the remark).
bool rewriteHealthSensor(int subnetId, int deviceId, bool homepage, bool homepageEdited, const QString &remark,
                         bool remarkEdited);
bool healthSensorOnHomepage(int subnetId, int deviceId);

// The name of room roomId; empty when the project has no such room.
QString roomName(int roomId);
// The room a panel message is registered in; -1 when it is not.
int messageRoom(int subnetId, int deviceId, int messageNo);
// The room an audio player of kind is registered in; -1 when it is not.
int audioRoom(int kind, int subnetId, int deviceId, int zoneNo);

// The light of a device's channel as a page shows it: its room (-1 "N/A"),
// comment and what the user changed of them.
struct LightRow
{
    int channel = 0;
    int lightType = 1;
    QString remark;
    int usId = 0;
    int roomId = -1;
    // False: the user left the comment (room) as shown, so the channel's
    // row keeps its remark (room).
    bool remarkEdited = false;
    bool roomEdited = false;
};
// The shown lights (shownLight) of a device's channels, each changed only in
// what the user changed: "N/A" picked removes the channel's shown row alone
// (a homepage tile of the channel is another thing and stays); a room
// picked or a comment typed changes that row in place (its id, icons and
// the app's own settings kept); a room picked for a channel without a shown
// row gets a new light with a fresh id. Lights of other channels stay.
// homepageIsRoom: the page offers the homepage (room 0) as a room; a room
// picked still moves the room light alone (placedLight), and the Save that
// homepageSaveRefusal refuses writes nothing (false).
bool rewriteLights(int subnetId, int deviceId, const QVector<LightRow> &lights, bool homepageIsRoom = false);
// The keys of the rows rewriteLights writes (the shown light of each light
// the user changed), for the check of two rows before a Save sends anything.
QList<ProjectRow> lightKeys(int subnetId, int deviceId, const QVector<LightRow> &lights, bool homepageIsRoom = false);

// A device's lights as the output pages show them: each light's shown rows
// take what the user changed (type, remark, room) in place, keeping their
// ids, icons and the app's own settings; "N/A" picked removes its shown rows
// alone. A colour light is four rows of one light id (the one a row of it
// has), rgb and channel 1 to 4; any other light one row, rgb 0. A part that
// has no row gets one only when the user changed the type, or picked the
// room of a light that has no row at all (a fresh light id then): a room
// picked moves the parts that stand, a comment alone changes them.
struct DeviceLight
{
    int channel = 1;
    int lightType = 0;   // 0 on/off, 1 dimmed, 2 colour
    QString remark;
    int roomId = 0;   // -1: "N/A"
    bool colour = false;
    // What the user touched: a row the light has takes only those; the
    // type (and a colour light's parts) only when the user changed the type.
    bool remarkEdited = false;
    bool roomEdited = false;
    bool typeChanged = false;
};
bool replaceLights(int subnetId, int deviceId, const QVector<DeviceLight> &lights, bool homepageIsRoom = false);
// The room of a device's shown light (of channel, or of any channel when
// channel is 0); -1 when the device has none.
int lightRoom(int subnetId, int deviceId, int channel, bool homepageIsRoom = false);
// The room of a device's colour light: of its first part by id (channels 1
// to 4) in a room; a row of another channel is another thing's. -1: none.
int colourLightRoom(int subnetId, int deviceId);

// The room a Save gives a channel's light: picked by the user (roomEdited)
// or left as shown.
struct RoomPick
{
    int channel = 0;
    int roomId = -1;
    bool roomEdited = false;
};
QVector<RoomPick> roomPicks(const QVector<LightRow> &lights);
// A colour light's parts never take the homepage: none of them is a pick here.
QVector<RoomPick> roomPicks(const QVector<DeviceLight> &lights);
// The homepage and a room are two places. Where the page offers the
// homepage as a room, a room light picked onto the homepage beside the
// channel's own homepage tile would make two homepage lights of the
// channel: such a Save is refused before it sends anything, with this text
// naming the tile; empty when no pick does so. (A room light picked onto
// the homepage where no tile stands moves there; the lights' rewrites
// refuse the case as well.)
QString homepageRefusal(int subnetId, int deviceId, const QVector<RoomPick> &picks, bool homepageIsRoom);
// How many homepage lights (room 0) the picks take off the homepage and put
// on it, counting the rows the Save writes alone (a tile it leaves stands).
struct HomepageChange
{
    int leaving = 0;
    int arriving = 0;
};
HomepageChange homepageChange(int subnetId, int deviceId, const QVector<RoomPick> &picks, bool homepageIsRoom);
// The homepage shows at most homepageLightLimit lights of the whole project:
// what a Save that would put one there past the limit is refused with.
QString homepageLimitText();
// Why the project refuses a Save of these picks, asked inside its job before
// its first byte goes to the device, on the project as the Saves before it
// left it (another window's that it waited behind among them): a room light
// picked beside the channel's homepage tile (homepageRefusal), or a light
// put on the homepage past its limit, counting what the Save leaves there (a
// light it takes off makes room). Empty: the Save may go. The lights'
// rewrites refuse the same before they write a row.
QString homepageSaveRefusal(int subnetId, int deviceId, const QVector<RoomPick> &picks, bool homepageIsRoom);

// A light's row on a device's channel, with the app editor's starting values
// (icons, zeros) for a new one.
ProjectRow lightRow(int subnetId, int deviceId, int channel);
// A channel's light as the pages show it: its room light, the first row by
// id in a room other than the homepage (the one lightRoom names), keyed by
// that id. The app editor may put one channel in a room and on the homepage
// too, and the homepage tile (room 0, a light id of its own) is another
// thing: it is the shown row only where the page offers the homepage as a
// room and the channel has no room light. Without a shown row: lightRow,
// finding no homepage tile.
ProjectRow shownLight(int subnetId, int deviceId, int channel, bool homepageIsRoom = false);
// The ids of a channel's homepage tiles (its rows in room 0), lowest first.
QVector<int> homepageTileIds(int subnetId, int deviceId, int channel);
// The row a Save writes for a channel's light: a room picked is the room
// light's (made where the channel has none; a homepage tile stays on the
// homepage, but the light a page itself put there, see HomepageLightNotes,
// goes back as the same row); the homepage picked, "N/A" or a comment go to
// the shown light.
ProjectRow placedLight(int subnetId, int deviceId, int channel, int roomId, bool roomEdited,
                       bool homepageIsRoom = false);
// The app editor's starting values of a new curtain row (icon, zeros),
// curtain_id among them.
ProjectRow &withCurtainStart(ProjectRow &row);

// The PINs a module gets on the homepage: settings "security" /
// "defaultUnlockPin" and "defaultSecurityPin", 7360 and 3916 when unset.
int defaultUnlockPin();
int defaultSecurityPin();

} // namespace ProjectRows
