#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The energy meters of the project in tbl_project_power_meter. The app's
// homepage (room 0) shows one meter row: a touch panel's meter (type 0,
// keyed by the panel's address) or up to two meters of a COM-port gateway
// (type 2), kept as two slots in one row: the remarks joined by the
// separator, the numbers of each column joined by "_".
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

struct Action
{
    enum Kind {
        DeleteHomepage,   // every row of room 0, whatever its type
        Insert,           // the homepage row
        Update,           // the homepage row set in place (its prices kept)
        DeleteMeter       // the type-2 rows with these numbers
    };
    Kind kind = Insert;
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
};

// After a successful save of meter: listed (Add To Homepage) and enabled as
// the form showed them.
Plan afterSave(const std::optional<HomepageRow> &row, const Meter &meter, bool listed, bool enabled);
// After a successful read of meter, whose enable byte is enabled.
Plan afterRead(const std::optional<HomepageRow> &row, const Meter &meter, bool enabled);

// The homepage row of type 2 in the working database, if any.
std::optional<HomepageRow> homepageRow();
// Runs the plan's actions in one transaction; false (nothing changed) when a statement failed.
bool apply(const Plan &plan);

// A touch panel's meter row, by the panel's address, in one transaction
// (listed: the panel's row, set in place or added, becomes the homepage
// meter with this comment and the other homepage rows go; else its row is
// removed). False when nothing changed.
bool replacePanelRow(int subnetId, int deviceId, bool listed, const QString &comment);
// The panel's homepage comment; false without a row.
bool panelComment(int subnetId, int deviceId, QString *comment);

// What the page says when a plan or a row could not be written.
inline QString notUpdated() { return QStringLiteral("The project could not be updated!"); }

} // namespace PowerMeterRows
