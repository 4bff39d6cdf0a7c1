#pragma once

#include "acprojectrow.h"
#include "acstatus.h"

#include "deviceliststore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The app project's rows of a Zigbee gateway's devices: a light, curtain,
// homepage sensor or AC row is keyed by the gateway's address and the
// device's number. Each save runs in one transaction through the project-row
// writer, as a Save of what the user changed on it: the device's own row is
// moved with its id when the device's number changed, the room, remark and
// type are set in place only where the user changed them (the app editor's
// ids, icons, brightness, fade, condition and remark are kept), a missing row
// is inserted, and the rows go only when the user picked no room. False says
// nothing changed.
//
// Whose row it is lasts in the project and the device's own list: a row
// under a number is the row of the device listed under it. A device that
// gives its number up (255, unused) leaves its rows under the number it held,
// where it finds them again when it takes it back; rows never stand two under
// one number by a report. The rows reports and saves moved for a device are
// also noted by their ids in the working database, beside the rows, so a
// device that left its number takes its own rows to the next and the two
// halves of a swap move both rows at once, with the program restarted
// between them or not.
namespace ZigbeeProjectRows {

// The kinds of a device's row: a light (by channel), a homepage sensor (by
// zone), a curtain (by curtain NO.), an AC (by AC NO.).
enum class RowKind { Light, Sensor, Curtain, AirConditioner };

// The rooms a device can be put in, headed by "N/A" with -1; withHomepage
// also offers room 0 (and orders by room id, else by row order).
void roomChoices(const QString &noneText, bool withHomepage, QStringList &names, QList<int> &ids);

// What every save takes: the gateway, the device's number before and after
// the save, its room and its comment, and which of them the user changed.
struct DeviceRow
{
    int subnetId = 0;
    int deviceId = 0;
    int oldNumber = 0;
    int newNumber = 0;
    int roomId = -1;              // -1: no room; picked so, the rows go
    QString remark;
    bool roomPicked = false;      // the user picked the room (or ticked the homepage)
    bool commentEdited = false;   // the user edited the comment: the remark follows it
    bool homepageOffered = false; // room 0 is among the rooms: a tile alone is the row shown
    QString device;               // what names the device (projectDeviceKey); empty: unknown
};

// The light's room, -1 when the project has no row for it. A light with a
// room row and a homepage tile (room 0) under one channel is in its room: a
// light dialog shows and keeps the room row, and the tile stays; a room
// picked for a tile alone adds a room row beside it, but the light a dialog
// itself put on the homepage (from a room, or new) goes to the room picked
// as it is, its id and the app editor's columns kept.
int lightRoom(int subnetId, int deviceId, int channel);
struct LightRow : DeviceRow
{
    int lightType = 0;            // 0 on/off, 1 dimmer, 6 colour, 8 colour temperature
};
bool saveLight(const LightRow &row);

// The curtain's room and type (0, or 2 with position feedback); false when
// the project has no row for it.
bool curtainRow(int subnetId, int deviceId, int number, int &roomId, int &curtainType);
struct CurtainRow : DeviceRow
{
    int curtainType = 0;
    bool typePicked = false;
};
bool saveCurtain(const CurtainRow &row);

// A security device on the homepage (room 0); a row of it in a room is the
// app editor's, and its dialog neither shows nor removes it.
bool homepageSensorExists(int subnetId, int deviceId, int zone);
// Its room is the homepage (0) or none.
struct SensorRow : DeviceRow
{
    QString iconName;
};
bool saveHomepageSensor(const SensorRow &row);

// A gateway AC among a room's two AC places (air_conditioner_no 0 and 1).
int airConditionerRoom(int subnetId, int deviceId, int channel);
struct AirConditionerRow : DeviceRow
{
    AcStatus status;
    int deviceType = 0;
    // What of status was read (AcKnown): a new row takes that alone.
    unsigned known = AcKnownAll;
};
bool saveAirConditioner(const AirConditionerRow &row);
// What a read or save of the unit changes in its row: the unit's own
// status, which the row follows (afterSave: the user saved it, else it was
// read). Only a row the project has is updated.
enum AirConditionerColumns : unsigned { AcUnit = 1, AcFunction = 2, AcLimits = 4, AcOriginalType = 8 };
bool updateAirConditioner(int subnetId, int deviceId, int channel, const AcStatus &status, int deviceType,
                          unsigned columns, bool afterSave);

// What a Save that writes the device's rows of kind is refused with before
// anything is sent: the project holds two or more of its own rows in one
// place under the number it holds (two room rows, two homepage rows, two AC
// rows), which one the user means cannot be told, and "N/A" would take both;
// a dialog that only moves such rows with the number is refused alike. A
// light's room row and its homepage tile are two places. The message names
// them; empty when each place holds one at most.
QString rowsOfOneDevice(const BusAddress &owner, RowKind kind, const QString &device, int number);

// The device's own number changed as its gateway or converter reported it
// (device names it, see projectDeviceKey; listed: every device of the kind
// the owner lists and its number now): its own rows of kind (a light's room
// row and tile alike) move from the old number to the new one with their ids,
// every other column and the mood steps that name them, as a read that
// removes and overwrites nothing. Its own are the rows remembered for it,
// else those under the old number no other device's are; while a device
// listed under the same number has no rows remembered, whose they are cannot
// be told and nothing moves. Nothing moves onto a number another row stands
// under, unless that row moves away in the same write (a swap); while the
// device listed there has not yet been reported away, or the rows there are
// those of a listed device that left the number without them, the move
// waits for it. Under 255 (unused) the rows stay where they are. False: the
// rows could not be moved, also each time rows whose device could not be
// told stand under the old number.
bool renumbered(const BusAddress &owner, RowKind kind, const QString &device, const QHash<QString, int> &listed,
                int oldNumber, int newNumber);

// The owner's devices are gone (its network disbanded): so are the rows its
// reports and saves moved for them.
void forgetMovedRows(const BusAddress &owner);

// The owner's lists are read afresh: rows whose device could not be told
// are the rows of the device listed under their number again.
void forgetUntoldRows(const BusAddress &owner);

// The rows of no listed device that stood under the number the calling
// thread's last save gave its device, and went with that save (their
// remarks, else their ids); taken once. Only a save whose write went
// through removed them.
struct RemovedByNumber
{
    QStringList names;
    int number = -1;
};
RemovedByNumber takeRemovedByNumber();

// The model identifiers of code 1206 that have icons of their own.
extern const char *const sensor04ModelId;
extern const char *const sensor07ModelId;
// The homepage icon of a security device by its model code and identifier;
// the sensor dialog's devices (1204 and like) have a rule of their own.
QString zoneIconName(int modelCode, const QString &modelId);
QString sensorIconName(int modelCode);

// The rows of the app project that name a Zigbee device's number on its
// gateway or converter: lights by channel, sensors by zone, curtains by
// switch number, air conditioners by AC number. Deleted devices take theirs
// with them, all in one transaction of the project-row writer.
class Deletes
{
public:
    struct Row
    {
        RowKind kind;
        int number;
        QString device;           // projectDeviceKey of the deleted device
        QStringList sharing;      // the devices still listed under its number
    };

    void add(RowKind kind, int number, const QString &device, const QStringList &sharing = {})
    {
        rows << Row{kind, number, device, sharing};
    }
    bool isEmpty() const { return rows.isEmpty(); }

    // Deletes the devices' own rows (worker or GUI thread): those
    // remembered for them, else those under their numbers, but none of a
    // number another listed device shares whose rows cannot be told; false, with nothing deleted, when a statement failed or the
    // writer refused.
    bool remove(const BusAddress &gateway) const;

private:
    QVector<Row> rows;
};

} // namespace ZigbeeProjectRows
