#pragma once

#include "projectrowwriter.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

class ProjectRow;

// The energy meters of the project in tbl_project_power_meter. The app's
// homepage (room 0) shows one meter row: a touch panel's meter (type 0,
// keyed by the panel's address) or up to two meters of a COM-port gateway
// (type 2), kept as two slots in one row: the remarks joined by the
// separator, the numbers of each column joined by "_". The app editor also
// gives rooms meter rows of their own (room_id above 0) naming the same
// meters: those are the rooms' and no page here writes them.
//
// What a save or read does to the gateway's row is a pure plan (the tests
// show it case by case); apply runs a plan in one transaction.
namespace PowerMeterRows {

const QString separator = QStringLiteral("_kez777_");

enum Type { PanelMeter = 0, GatewayMeter = 2 };

// A gateway's meter: its gateway's address and its channel (meter index + 1).
struct Meter
{
    int subnetId = 0;
    int deviceId = 0;
    int channel = 0;
    QString comment;
};

// The homepage row of type 2 as stored.
struct HomepageRow
{
    QString remark;
    QString subnetIds;
    QString deviceIds;
    QString channels;
};

// What the user changed on a Save, by their own hand since the meter was
// last read or saved: the homepage row changes only for these.
struct Edits
{
    bool homepage = false;   // "Add To Homepage" ticked or unticked
    bool enable = false;     // "Enable" ticked or unticked
    bool comment = false;    // the comment typed
};

struct Action
{
    enum Kind {
        Place,            // the homepage row made: the homepage's other meter rows give it up
        Update,           // the homepage row set in place (its prices kept)
        DeleteMeter       // the homepage row of type 2 with these numbers, which lists this meter alone
    };
    Kind kind = Place;
    QString remark;
    QString subnetIds;
    QString deviceIds;
    QString channels;
    bool operator==(const Action &other) const;
};

struct Plan
{
    enum Homepage { Keep, Set, Clear };
    QVector<Action> actions;
    // What becomes of the page's "Add To Homepage".
    Homepage homepage = Keep;
    // The gateway whose meter the Save placed: the row may gain or lose its
    // meters alone, and other meters leave it only as they give up the
    // homepage.
    int subnetId = 0;
    int deviceId = 0;
    // The homepage row the plan was made over, as it stood.
    std::optional<HomepageRow> held;
};

// After a successful save of meter: listed (Add To Homepage) and enabled as
// the form showed them, edits what the user changed. Untouched by the user,
// the homepage stays as the project holds it; a typed comment alone renames
// the meter's slot where it is shown.
Plan afterSave(const std::optional<HomepageRow> &row, const Meter &meter, bool listed, bool enabled,
               const Edits &edits);
// After a successful read of meter: "Add To Homepage" shows whether the row
// lists it, and the project is left as it is.
Plan afterRead(const std::optional<HomepageRow> &row, const Meter &meter);

// The meter's homepage row of type 2 in the working database: the one
// listing it, else one listing another meter of its gateway, else the first
// standing (which a meter placed may join); none without a row of type 2 on
// the homepage.
std::optional<HomepageRow> homepageRow(const Meter &meter);
// Runs a Save's plan in one transaction, under the cause of the rows its
// actions name; false (nothing changed) when a statement failed or the
// writer refused it.
bool apply(const Plan &plan);

// The keys of the rows apply(plan) sets, adds or removes: a Save checks them
// before it sends anything, since a key naming two rows is refused.
QList<ProjectRow> keysOf(const Plan &plan);

// A touch panel's homepage meter row (room 0, by the panel's address) after
// its comment Save, in one transaction. Listed: the panel's own row takes
// the comment in place, or is added; where the user ticked the box or the
// panel had no homepage row, the homepage's other meter rows give it up
// (ProjectRowWriter::takeGivenUp() names them). Not listed: the panel's homepage
// row goes. Only what the user ticked, unticked or typed is written (nothing
// at all without an edit); its rows in rooms stay. False when nothing changed.
bool savePanelRow(int subnetId, int deviceId, bool listed, const QString &comment, const Edits &edits);
// The key of the panel's own homepage row, which savePanelRow sets.
QList<ProjectRow> panelRowKeys(int subnetId, int deviceId);
// The panel's homepage comment; false without a homepage row.
bool panelComment(int subnetId, int deviceId, QString *comment);

// The homepage as the place of its one meter row: who a row standing there
// is, for the user ("Meter 1 of 1-10", "The meter of 1-30").
ProjectPlace homepagePlace();

// What the page says when a plan or a row could not be written (see
// ProjectRowWriter::failureText for the refused road).
inline QString notUpdated() { return QObject::tr("The project could not be updated!"); }

} // namespace PowerMeterRows
